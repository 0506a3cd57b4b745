#pragma once

// The dialog templates of the inspector's resource modules and the ids of
// their controls.
namespace RixDialog {
enum Id : unsigned {
    kInformationPane = 116,  // an information pane of the inspector window
    kTreePane = 118,         // the inspector window's tree pane
};
enum Control : unsigned {
    kViewSelector = 175,  // information pane: the view chooser
    kTreeControl = 181,   // tree pane: the drawing tree
};
}  // namespace RixDialog
