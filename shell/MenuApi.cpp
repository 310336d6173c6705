// The menu routines of the user program's API.
#include "ekapi_export.h"
#include "platform/CallerText.h"
#include "shell/MenuTables.h"

using shell::MenuTables;
using platform::textFromCaller;

extern "C" {

int ekaddpulldown(const char* label)
{
    // Returns the new pulldown's number, 1 for the first. The label is converted by textFromCaller
    // before the tables see it.
    return MenuTables::instance().addPulldown(textFromCaller(label));
}
EKAPI_FORTRAN_ALIAS(ekaddpulldown)

int ekaddmenuitem(const int* pulldown, const char* label, const int* value)
{
    // Integer arguments arrive as pointers and are read once. A separator returns the current item
    // count unchanged.
    return MenuTables::instance().addMenuItem(*pulldown, textFromCaller(label), *value);
}
EKAPI_FORTRAN_ALIAS(ekaddmenuitem)

void ekclearpulldown(const int* pulldown)
{
    MenuTables::instance().clearPulldown(*pulldown);
}
EKAPI_FORTRAN_ALIAS(ekclearpulldown)

void ekremoveallpulldowns()
{
    // Removes every pulldown and the popup; numbering starts again from 1.
    MenuTables::instance().removeAllPulldowns();
}
EKAPI_FORTRAN_ALIAS(ekremoveallpulldowns)

int ekaddpopupitem(const char* label, const int* value)
{
    return MenuTables::instance().addPopupItem(textFromCaller(label), *value);
}
EKAPI_FORTRAN_ALIAS(ekaddpopupitem)

void ekclearpopup()
{
    MenuTables::instance().clearPopup();
}
EKAPI_FORTRAN_ALIAS(ekclearpopup)

void ekdisplaypopup()
{
    // Does nothing when no popup item has been added since the last clear. A pick is posted, not
    // handled here.
    MenuTables::instance().displayPopup();
}
EKAPI_FORTRAN_ALIAS(ekdisplaypopup)

} // extern "C"
