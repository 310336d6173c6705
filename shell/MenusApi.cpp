// The menu routines of the user program's API.
#include "api/ekapi_routines.h"
#include "platform/text/CallerText.h"
#include "shell/MenuTables.h"

using platform::textFromCaller;
using shell::MenuTables;

namespace api {

int ekaddpulldown(const char* label)
{
    // Same table calls as the extern "C" routines, here in the api namespace.
    return MenuTables::instance().addPulldown(textFromCaller(label));
}

int ekaddmenuitem(const int* pulldown, const char* label, const int* value)
{
    // A label starting with SEPARATOR adds a separator and returns the count unchanged.
    return MenuTables::instance().addMenuItem(*pulldown, textFromCaller(label), *value);
}

void ekclearpulldown(const int* pulldown)
{
    // A number outside 1 to the current pulldown count is a fatal API error.
    MenuTables::instance().clearPulldown(*pulldown);
}

void ekremoveallpulldowns()
{
    MenuTables::instance().removeAllPulldowns();
}

int ekaddpopupitem(const char* label, const int* value)
{
    // A twenty-first popup item is a fatal API error.
    return MenuTables::instance().addPopupItem(textFromCaller(label), *value);
}

void ekclearpopup()
{
    MenuTables::instance().clearPopup();
}

void ekdisplaypopup()
{
    MenuTables::instance().displayPopup();
}

} // namespace api
