/*
 * Defines the dialog hooks, null until assigned; test before calling.
 */
#include "views/RixFilterDialogs.h"

bool (*RixFilterDialogs::editEditorFilter)(RixEditorReactorFilter&) = nullptr;
bool (*RixFilterDialogs::editDatabaseFilter)(RixDatabaseReactorFilter&) = nullptr;
