#pragma once

// The kind of information a view shows, by which the main frame finds the
// panes that show it. The frame names this type FrameViewTypes.
enum RixFrameViewType {
    kSummaryView = 2,
    kRelationsView = 3,
    kPickSetView = 4,
    kDwgFilerView = 11,
    kObjectActivityView = 18,
    kEditorActivityView = 19,
    kEffectivePropertiesView = 30,
    kDifferencesView = 31
};
