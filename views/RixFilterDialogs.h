#pragma once
class RixDatabaseReactorFilter;
struct RixEditorReactorFilter;

// The filter dialogs the event logs run, which live in the window layer
// above the views: the module points these at them when it starts. Each
// edits the record given and returns whether the user ended it with OK;
// unset, no dialog runs and nothing changes.
struct RixFilterDialogs {
    static bool (*editEditorFilter)(RixEditorReactorFilter& filter);
    static bool (*editDatabaseFilter)(RixDatabaseReactorFilter& filter);
};
