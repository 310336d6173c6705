#pragma once

#include <QString>

#include <deque>
#include <optional>

namespace platform {

// One answer that a script queued for the next modal dialog or popup menu.
struct ScriptAnswer {
    enum class Kind { Button, Cancel, Text, Select, File, Colour, Popup, PopupNone };

    Kind kind = Kind::Cancel;
    QString text;   // button name, replacement text or file path
    int number = 0; // list line (1-based) or popup item
    int red = 0, green = 0, blue = 0;
    int line = 0; // the script line that queued it
};

// The answers that stand in for a person at modal dialogs, in the order the
// dialogs come. Without --script nothing is queued.
class AnswerQueue {
public:
    static AnswerQueue& instance();

    void add(const ScriptAnswer& answer) { m_answers.push_back(answer); }
    // Ahead of what is queued: the answer for a dialog the script's own
    // line opens at once.
    void addFirst(const ScriptAnswer& answer) { m_answers.push_front(answer); }
    std::optional<ScriptAnswer> take();
    // The answer that the next dialog would take, left where it is.
    std::optional<ScriptAnswer> next() const;
    void clear() { m_answers.clear(); }

private:
    std::deque<ScriptAnswer> m_answers;
};

} // namespace platform
