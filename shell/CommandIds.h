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

// A command id of the user's menus taken apart: item `item` of the popup,
// or of pulldown `pulldown` (which EKMENU gets as 0 for the popup).
struct UserCommand {
    bool popup = false;
    int pulldown = 0;
    int item = 0;
};

constexpr int pulldownCommandId(int pulldown, int item)
{
    return UserFirst + PulldownBlock * pulldown + item;
}

constexpr int popupCommandId(int item)
{
    return PopupBase + item;
}

// Every id above the popup's base is a popup item's; below it, each
// pulldown has its block of ids.
constexpr UserCommand decodeUserCommand(int commandId)
{
    if (commandId > PopupBase)
        return { true, 0, commandId - PopupBase };
    const int offset = commandId - UserFirst;
    return { false, offset / PulldownBlock, offset % PulldownBlock };
}

constexpr int kRecentFileCount = 4;
} // namespace cmd
