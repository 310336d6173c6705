#pragma once

#include "shell/CommandIds.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class Menu;
}

namespace shell {

// True while a popup pick waits to be handed to EKMENU: it belongs to the
// command that showed the popup, so a script holds its next line until then.
bool popupPickPending();

// The user program's menus: up to 10 pulldowns after File, each with up to
// 20 items, and one popup of up to 20 items. Every item carries a value
// chosen by the user program, handed back to EKMENU when it is picked.
class MenuTables {
public:
    static constexpr int kMaxPulldowns = 10;
    static constexpr int kMaxItems = 20;

    static MenuTables& instance();

    int addPulldown(const QString& label);
    int addMenuItem(int pulldown, const QString& label, int value);
    void clearPulldown(int pulldown);
    void removeAllPulldowns();
    int addPopupItem(const QString& label, int value);
    void clearPopup();
    void displayPopup();

    // Turns a command id of 33000..33999 into pulldown, item and value and
    // calls EKMENU. Ids that no item carries are ignored.
    void dispatch(int commandId);

    // Back to the state of a fresh start, popup included.
    void reset();

    int pulldownCount() const { return m_pulldownCount; }
    int itemCount(int pulldown) const { return m_itemCounts[size_t(pulldown)]; }
    int itemValue(int pulldown, int item) const { return m_values[size_t(pulldown)][size_t(item - 1)]; }
    int popupCount() const { return m_popupCount; }
    int popupValue(int item) const { return m_popupValues[size_t(item - 1)]; }
    platform::Menu* popup() const { return m_popup.get(); }

private:
    void resetTables();
    void emptyPulldown(int pulldown);
    bool carriesItem(const cmd::UserCommand& command) const;

    int16_t m_pulldownCount = 0;
    std::array<int16_t, kMaxPulldowns + 1> m_itemCounts {};
    std::array<std::array<int32_t, kMaxItems + 1>, kMaxPulldowns + 1> m_values {};
    std::unique_ptr<platform::Menu> m_popup;
    int16_t m_popupCount = 0;
    std::array<int32_t, kMaxItems + 1> m_popupValues {};
};

} // namespace shell
