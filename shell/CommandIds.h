#pragma once

// Command ids of the File menu, the shortcuts and the user's menus.
namespace cmd {
enum : int {
    FileNew = 57600,
    FileOpen = 57601,
    FileSave = 57603,
    FileSaveAs = 57604,
    FilePrintSetup = 57606,
    FilePrint = 57607,
    FilePrintDirect = 57608,
    FilePrintPreview = 57609,
    RecentFile1 = 57616, // .. RecentFile1 + 3
    EditCopy = 57634,
    EditCut = 57635,
    EditPaste = 57637,
    EditUndo = 57643,
    AppAbout = 57664,
    AppExit = 57665,
    NextPane = 57680,
    PrevPane = 57681,

    UserFirst = 33000, // ids routed to the menu dispatch
    UserLast = 33999,
    PulldownBlock = 25, // ids per pulldown: 33000 + 25 * pulldown + item
    PopupBase = 33300,  // popup item k: 33300 + k
};

constexpr int kRecentFileCount = 4;
} // namespace cmd
