#pragma once

// The dialog templates of the inspector's resource modules and the ids of
// their controls.
namespace RixDialog {
enum Id : unsigned {
    kClassHierarchy = 110,  // the class hierarchy browser
    kShowRelations = 114,   // an object's relations as text
    kInformationPane = 116,  // an information pane of the inspector window
    kTreePane = 118,         // the inspector window's tree pane
    kFindString = 122,       // a list of names filtered by a typed pattern
    kOptions = 130,          // the display preferences
    kAbout = 137,            // the about box
    kDisplayReport = 139,    // the database report
    kFindObject = 236,       // find an object by its id or handle
};
enum Control : unsigned {
    kOk = 1,
    kCancel = 2,
    kDescriptionText = 173,  // class browser: the class's description; relations: the text
    kClassTree = 174,        // class browser: the class tree
    kViewSelector = 175,  // information pane: the view chooser
    kTreeControl = 181,   // tree pane: the drawing tree
    kFindObjectValue = 185,        // find object: the number typed
    kFindObjectDecimal = 187,      // find object: the number is decimal
    kFindStringPattern = 188,      // find string: the pattern
    kFindObjectHexadecimal = 189,  // find object: the number is hexadecimal
    kFindStringMatches = 190,      // find string: the candidates that match
    kFindClass = 191,              // class browser: the find button
    kOptionsObjects = 232,         // options: how object references are written
    kOptionsIntegers = 234,        // options: how integers are written
    kReportText = 237,             // report: the report's text
    kAboutVersion = 239,           // about: the version text
    kFindObjectById = 243,         // find object: the number is an object id
    kFindObjectByHandle = 244,     // find object: the number is a handle of the current drawing
    kAboutLink = 292,              // about: the link to the web page
};
}  // namespace RixDialog
