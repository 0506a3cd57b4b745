#pragma once

class RixAcEditorReactor;
class RixAcEditorReactorCommandClosed;
class RixDatabaseReactorAppendDelete;
class RixDocumentReactor;
class RixDocumentReactorOpenClose;

// The module's reactor singletons. The application makes them when the
// module starts and deletes them when it unloads; outside that time they
// are null.
struct RixReactors {
    static RixAcEditorReactor* editor;
    static RixAcEditorReactorCommandClosed* commandClosed;
    static RixDocumentReactor* document;
    static RixDocumentReactorOpenClose* documentOpenClose;
    static RixDatabaseReactorAppendDelete* appendDelete;
};
