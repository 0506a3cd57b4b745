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
    kDatabaseReactorFilter = 126,  // the object activity log's filter
    kEditorReactorFilter = 128,    // the editor activity log's filter
    kDocumentFilterPage = 238,     // list filters: the drawings page
    kObjectFilterPage = 240,       // list filters: the objects page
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
    // Object activity filter: the log boxes, one per event in bit order,
    // the message boxes likewise, the list filters button and summary.
    kLogAppended = 192,
    kLogUnAppended = 193,
    kLogReAppended = 194,
    kLogOpenedForModify = 195,
    kLogModified = 196,
    kLogErased = 197,
    kLogSysVarWillChange = 198,
    kLogSysVarChanged = 199,
    kLogProxyResurrection = 200,
    kLogGoodbye = 201,
    kListFilters = 203,
    kMessageAppended = 206,
    kMessageUnAppended = 209,
    kMessageReAppended = 212,
    kMessageOpenedForModify = 215,
    kMessageModified = 218,
    kMessageErased = 221,
    kMessageSysVarWillChange = 224,
    kMessageSysVarChanged = 226,
    kMessageProxyResurrection = 228,
    kMessageGoodbye = 230,
    kListFilterSummary = 255,
    // Editor activity filter: one box per category, in bit order.
    kEditorCommands = 205,
    kEditorLisp = 208,
    kEditorDxf = 211,
    kEditorOpenClose = 214,
    kEditorDatabase = 217,
    kEditorInsert = 220,
    kEditorWblock = 223,
    kEditorDeepClone = 225,
    kEditorSysVars = 227,
    kEditorXrefs = 229,
    kEditorUndo = 231,
    kEditorOther = 233,
    kEditorDocuments = 235,
    // List filters, drawings page.
    kDocumentFilterActive = 241,
    kDocumentAdd = 243,
    kDocumentRemove = 244,
    kDocumentRemoveAll = 245,
    kDocumentsChosen = 246,
    kDocumentsOther = 247,
    kDocumentAddAll = 248,
    // List filters, objects page.
    kObjectFilterActive = 249,
    kObjectRemove = 250,
    kObjectAddPickSet = 251,
    kObjectSelect = 252,
    kObjectRemoveAll = 253,
    kObjectsChosen = 254,
};
}  // namespace RixDialog
