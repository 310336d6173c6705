#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace shell {

// One word of a script line; texts in double quotes keep their blanks, and a
// double quote inside them is written twice.
struct ScriptWord {
    QString text;
    bool quoted = false;
};

struct ScriptLine {
    int number = 0; // 1-based line of the script file
    QList<ScriptWord> words;
    QString text; // the command as written, without its comment and outer blanks
};

// Splits a script into its command lines: one command a line, `#` starting a
// comment outside quotes, blank lines skipped. On a malformed line (an
// unterminated quote) returns nothing and sets `error` and `errorLine`.
std::optional<QList<ScriptLine>> parseScript(const QString& text, QString* error, int* errorLine);

} // namespace shell
