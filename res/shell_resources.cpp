// The application shell's resource table, everything the framework looks up by id: menu and
// accelerator table 128 (the main window's menu bar and keys), the string table, icons 128 and
// 129, the version block and the registrar script 102.
#include "res/shell_resources.h"

#include "platform/shell/command_ids.h"
#include "res/registry_script.h"
#include "res/shell_resource_ids.h"
#include "res/version_numbers.h"

namespace {

// The main window's menu bar and keys.
constexpr MenuItemResource kFileMenu[] = {
    {MenuItemKind::kSeparator, nullptr, 0},
    {MenuItemKind::kCommand, "E&xit", ID_APP_EXIT},
};

constexpr MenuItemResource kMenuBar[] = {
    {MenuItemKind::kPopup, "&File", 0, kFileMenu},
    {MenuItemKind::kCommand, "Calculate", ID_OPEN_CALCULATOR},
    {MenuItemKind::kCommand, "&About ravune...", ID_APP_ABOUT},
};

// clang-format off
constexpr AcceleratorEntry kMainKeys[] = {
    {"Ctrl+N",        ID_FILE_NEW},
    {"Ctrl+O",        ID_FILE_OPEN},
    {"Ctrl+S",        ID_FILE_SAVE},
    {"Ctrl+Z",        ID_EDIT_UNDO},
    {"Ctrl+X",        ID_EDIT_CUT},
    {"Ctrl+C",        ID_EDIT_COPY},
    {"Ctrl+V",        ID_EDIT_PASTE},
    {"Alt+Backspace", ID_EDIT_UNDO},
    {"Shift+Del",     ID_EDIT_CUT},
    {"Ctrl+Ins",      ID_EDIT_COPY},
    {"Shift+Ins",     ID_EDIT_PASTE},
    {"F6",            ID_NEXT_PANE},
    {"Shift+F6",      ID_PREV_PANE},
};
// clang-format on

// The document string, the application's title and idle message, the prompts of the standard
// commands ("status bar text\ntool tip") and the names of the status indicators. Without a
// status bar or a toolbar only 128 and 57344 are ever read.
// clang-format off
constexpr StringResource kStrings[] = {
    {IDR_MAINFRAME, "ravune\n\nRavune\n\n\nRavune.Document\nRavune Document"},
    {57344, "ravune"},
    {57345, "Ready"},

    {57600, "Start a new document\nNew"},
    {57601, "Open a document from a file\nOpen"},
    {57602, "Close the document\nClose"},
    {57603, "Save the document\nSave"},
    {57604, "Save the document under another name\nSave As"},

    {57616, "Open this recent document"},
    {57617, "Open this recent document"},
    {57618, "Open this recent document"},
    {57619, "Open this recent document"},
    {57620, "Open this recent document"},
    {57621, "Open this recent document"},
    {57622, "Open this recent document"},
    {57623, "Open this recent document"},
    {57624, "Open this recent document"},
    {57625, "Open this recent document"},
    {57626, "Open this recent document"},
    {57627, "Open this recent document"},
    {57628, "Open this recent document"},
    {57629, "Open this recent document"},
    {57630, "Open this recent document"},
    {57631, "Open this recent document"},
    {57632, "Remove the selection\nDelete"},
    {57633, "Remove everything\nDelete All"},
    {57634, "Copy the selection to the clipboard\nCopy"},
    {57635, "Move the selection to the clipboard\nCut"},
    {57636, "Look for a text\nFind"},
    {57637, "Insert what the clipboard holds\nPaste"},

    {57640, "Do the last action again\nRepeat"},
    {57641, "Replace a text by another\nReplace"},
    {57642, "Select the whole document\nSelect All"},
    {57643, "Take back the last action\nUndo"},
    {57644, "Do again what was taken back\nRedo"},

    {57653, "Split the window into panes\nSplit"},

    {57664, "Show the program's name, version and copyright\nAbout"},
    {57665, "Quit the program\nExit"},

    {57680, "Go to the next pane\nNext Pane"},
    {57681, "Go back to the previous pane\nPrevious Pane"},

    {59136, "EXT"},
    {59137, "CAP"},
    {59138, "NUM"},
    {59139, "SCRL"},
    {59140, "OVR"},
    {59141, "REC"},
};
// clang-format on

// Icon 128 is the program's, icon 129 a document's (present and used nowhere); each as a 32x32
// and a 16x16 picture in 16 colours, kept in the program as Qt resources.
constexpr IconImage kProgramIcon[] = {
    {32, RAVUNE_PROGRAM_ICON_32},
    {16, ":/icons/icon128_16.xpm"},
};
constexpr IconImage kDocumentIcon[] = {
    {32, ":/icons/icon129_32.xpm"},
    {16, ":/icons/icon129_16.xpm"},
};

constexpr IconResource kIcons[] = {
    {IDR_MAINFRAME, kProgramIcon},
    {IDR_RAVUNETYPE, kDocumentIcon},
};

// File and product version 1.0.0.1 in the string block "040904B0" (U.S. English, Unicode).
constexpr VersionString kVersionStrings[] = {
    {"CompanyName", ""},
    {"FileDescription", "ravune MFC Application"},
    {"FileVersion", RAVUNE_VERSION_COMMAS},
    {"InternalName", "ravune"},
    {"LegalCopyright", "Copyright (C) the Ravune developers"},
    {"LegalTrademarks", ""},
    {"OriginalFilename", "ravune.EXE"},
    {"ProductName", "ravune Application"},
    {"ProductVersion", RAVUNE_VERSION_COMMAS},
};

constexpr VersionResource kVersionBlock = {
    {RAVUNE_VERSION_MAJOR, RAVUNE_VERSION_MINOR, RAVUNE_VERSION_PATCH, RAVUNE_VERSION_BUILD},
    {RAVUNE_VERSION_MAJOR, RAVUNE_VERSION_MINOR, RAVUNE_VERSION_PATCH, RAVUNE_VERSION_BUILD},
    "040904B0",
    kVersionStrings,
};

const MenuResource kMenus[] = {{IDR_MAINFRAME, kMenuBar}};
const AcceleratorResource kAccelerators[] = {{IDR_MAINFRAME, kMainKeys}};
const RegistryScriptResource kRegistryScripts[] = {{IDR_RAVUNE, kRavuneRegistryScript}};

}  // namespace

const ModuleResources kRavuneResources = {
    .menus = kMenus,
    .accelerators = kAccelerators,
    .strings = kStrings,
    .icons = kIcons,
    .registryScripts = kRegistryScripts,
    .version = &kVersionBlock,
    .desktopEntry = "org.ravune.Ravune",
};
