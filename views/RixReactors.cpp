/*
 * Defines the shared reactor pointers, which are null from load, before any dynamic initializer
 * can read them.
 */
#include "views/RixReactors.h"

RixAcEditorReactor* RixReactors::editor = nullptr;
RixAcEditorReactorCommandClosed* RixReactors::commandClosed = nullptr;
RixDocumentReactor* RixReactors::document = nullptr;
RixDocumentReactorOpenClose* RixReactors::documentOpenClose = nullptr;
RixDatabaseReactorAppendDelete* RixReactors::appendDelete = nullptr;
