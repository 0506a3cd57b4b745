// German resources of the inspector module: texts, menus, the window's
// pane templates and the version record.
#include "host/win32/ResourceData.h"
#include "host/win32/WindowStyles.h"

namespace {

// Menu item flags of the window layer.
constexpr unsigned kPopup = 0x0010;
constexpr unsigned kString = 0x0000;
constexpr unsigned kGrayed = 0x0001;
constexpr unsigned kSeparator = 0x0800;

// Sorted by id.
const RixStringResource kStrings[] = {
    {6, "Datenbank"},
    {7, "Farbe"},
    {8, "VonBlock"},
    {9, "VonLayer"},
    {10, "Layer"},
    {11, "Linientyp"},
    {12, "Linientypfaktor"},
    {13, "Linienstärke"},
    {14, "Vorgabe"},
    {15, "Sichtbarkeit"},
    {16, "Sichtbar"},
    {17, "Unsichtbar"},
    {18, "Ausdehnung"},
    {19, "Keine gültige Ausdehnung"},
    {20, "Ausdehnung Minimum"},
    {21, "Ausdehnung Maximum"},
    {23, "Besitzer"},
    {38, "Es gibt nichts zu löschen."},
    {40, "Verzeichnis benannter Objekte"},
    {45, "Blocktabelle"},
    {46, "Layertabelle"},
    {47, "Textstiltabelle"},
    {48, "Linientyptabelle"},
    {49, "Ansichtstabelle"},
    {50, "BKS-Tabelle"},
    {51, "Ansichtsfenstertabelle"},
    {52, "Tabelle registrierter Anwendungen"},
    {53, "Bemaßungsstiltabelle"},
    {54, "Erweiterungsverzeichnis"},
    {55, "Dokument"},
    {70, "Übersicht"},
    {71, "Beziehungen (erste Abfrage)"},
    {72, "Beziehungen (zweite Abfrage)"},
    {75, "RixProbix Zeichnungsinspektor"},
    {78, "Auswahlsatz"},
    {99, "Klasse"},
    {101, "Persistente Reaktoren"},
    {103, "Objekt"},
    {104, "Transiente Reaktoren"},
    {107, "Objektaktivität"},
    {131, "Editoraktivität"},
    {132, "Dokumenttitel"},
    {134, "Dokumentdatei"},
    {136, "Dokumentkontext"},
    {138, "Speicherformat"},
    {140, "Sperrmodus"},
    {141, "Eigener Sperrmodus"},
    {142, "Ungefähre Objektanzahl"},
    {143, "Mit der Originalsoftware gespeichert"},
    {144, "Dateiname"},
    {145, "Anzahl der Speicherungen"},
    {146, "Wartungsversion"},
    {147, "Zuletzt gespeichert als Version"},
    {148, "Zuletzt gespeichert als Wartungsversion"},
    {149, "Gelesener Dateiname"},
    {150, "Gelesene Dateiversion"},
    {151, "Gelesene Wartungsversion"},
    {152, "Gespeichert von Version"},
    {153, "Gespeichert von Wartungsversion"},
    {154, "Blockdefinition"},
    {155, "Blockname"},
    {156, "Einfügepunkt"},
    {157, "Drehung"},
    {158, "Normale"},
    {159, "Skalierfaktoren"},
    {168, "Ja"},
    {169, "Nein"},
    {279, "Ansichtsfenster zuerst zeichnen"},
    {280, "Name der Ploteinstellungen"},
    {281, "Papierformat"},
    {282, "Aktuelle Plotstiltabelle"},
    {283, "Benutzerdefinierter Plotmaßstab"},
    {284, "Plotursprung"},
    {285, "Papiergröße"},
    {286, "Papierränder"},
    {287, "Layoutname"},
    {288, "Registerreihenfolge"},
    {289, "Register ausgewählt"},
    {293, "Andere Objekte verweisen auf dieses Objekt. Trotzdem löschen?"},
};

// The object menu the framework offers for a drawing object.
const RixMenuItemResource kObjectMenu[] = {
    {0, "Inspektor", 0, kPopup},
    {256, "Untersuchen...", 1, kString},
    {259, "Klassenhierarchie...", 1, kString},
};

// The context menu of the event logs: popup 0 for the object activity
// log, popup 1 for the editor activity log.
const RixMenuItemResource kEventLogMenu[] = {
    {0, "Objektaktivität", 0, kPopup},
    {265, "Liste leeren", 1, kString},
    {266, "Filter...", 1, kString},
    {0, "Editoraktivität", 0, kPopup},
    {267, "Liste leeren", 1, kString},
    {268, "Filter...", 1, kString},
};

// The drawing tree's context menu (popup 0). The relations and the find
// commands wait for their dialogs and are grayed until then.
const RixMenuItemResource kTreeMenu[] = {
    {0, "Baum", 0, kPopup},
    {257, "Löschen", 1, kString},
    {0, nullptr, 1, kSeparator},
    {263, "Beziehungen (erste Abfrage)...", 1, kGrayed},
    {262, "Beziehungen (zweite Abfrage)...", 1, kGrayed},
    {264, "Beziehungen (dritte Abfrage)...", 1, kGrayed},
    {0, nullptr, 1, kSeparator},
    {269, "Objekt suchen...", 1, kGrayed},
};

// The inspector window's menu bar. Options and About wait for their dialogs.
const RixMenuItemResource kFrameMenu[] = {
    {0, "Datei", 0, kPopup},
    {283, "Baum schreiben...", 1, kString},
    {272, "Optionen...", 1, kGrayed},
    {0, nullptr, 1, kSeparator},
    {273, "Schließen", 1, kString},
    {0, "Verfolgung", 0, kPopup},
    {279, "Objektaktivität leeren", 1, kString},
    {280, "Filter der Objektaktivität...", 1, kString},
    {0, nullptr, 1, kSeparator},
    {281, "Editoraktivität leeren", 1, kString},
    {282, "Filter der Editoraktivität...", 1, kString},
    {0, "Hilfe", 0, kPopup},
    {270, "Info...", 1, kGrayed},
};

const RixMenuResource kMenus[] = {
    {105, kTreeMenu, sizeof kTreeMenu / sizeof kTreeMenu[0]},
    {112, kObjectMenu, sizeof kObjectMenu / sizeof kObjectMenu[0]},
    {125, kEventLogMenu, sizeof kEventLogMenu / sizeof kEventLogMenu[0]},
    {133, kFrameMenu, sizeof kFrameMenu / sizeof kFrameMenu[0]},
};

// The panes of the inspector window: an information pane (116) with its
// view selector above the view's window, and the tree pane (118).
constexpr unsigned kPaneStyle = DS_SETFONT | WS_CHILD;
const RixDialogControlResource kInformationPane[] = {
    {"COMBOBOX", "", 175, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 0, 150, 100},
};
const RixDialogControlResource kTreePane[] = {
    {"SysTreeView32", "", 181,
     WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
         TVS_SHOWSELALWAYS,
     0, 0, 0, 150, 150},
};
const RixDialogResource kDialogs[] = {
    {116, "", kPaneStyle, 0, 0, 150, 150, "MS Shell Dlg", 8, kInformationPane, 1},
    {118, "", kPaneStyle, 0, 0, 150, 150, "MS Shell Dlg", 8, kTreePane, 1},
};

const RixVersionResource kVersion = {
    "RixProbix",
    "RixProbix Zeichnungsinspektor",
    "4.5.0",
    "Copyright (C) 2026 RixProbix",
    "RixProbix",
    "4.5",
};

const RixResourceModule kModule = {
    kRixResourceMagic, kRixResourceFormat, "DEU",
    kStrings, sizeof kStrings / sizeof kStrings[0],
    kMenus, sizeof kMenus / sizeof kMenus[0],
    kDialogs, sizeof kDialogs / sizeof kDialogs[0],
    &kVersion,
};

}  // namespace

extern "C" const RixResourceModule* rixResourceModule() { return &kModule; }
