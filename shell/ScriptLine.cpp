#include "shell/ScriptLine.h"

#include <QStringList>

#include <algorithm>

namespace shell {

namespace {

// Reads a quoted text starting after its opening quote; returns the index
// after the closing quote, or -1 when there is none.
qsizetype readQuoted(const QString& line, qsizetype i, QString& text)
{
    while (i < line.size()) {
        if (line[i] == QLatin1Char('"')) {
            if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                text += QLatin1Char('"');
                i += 2;
                continue;
            }
            return i + 1;
        }
        text += line[i++];
    }
    return -1;
}

// Splits a line into its words; `end` becomes where its command ends (at a
// comment or the end of the line).
std::optional<QList<ScriptWord>> splitLine(const QString& line, qsizetype& end)
{
    QList<ScriptWord> words;
    qsizetype i = 0;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('#')) {
            break;
        } else if (c == QLatin1Char('"')) {
            ScriptWord word { QString(), true };
            i = readQuoted(line, i + 1, word.text);
            if (i < 0)
                return std::nullopt;
            words << word;
        } else {
            ScriptWord word;
            while (i < line.size() && !line[i].isSpace() && line[i] != QLatin1Char('"'))
                word.text += line[i++];
            words << word;
        }
    }
    end = std::min(i, line.size());
    return words;
}

} // namespace

std::optional<QList<ScriptLine>> parseScript(const QString& text, QString* error, int* errorLine)
{
    QList<ScriptLine> lines;
    const QStringList rawLines = text.split(QLatin1Char('\n'));
    for (int n = 0; n < rawLines.size(); ++n) {
        QString raw = rawLines[n];
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        qsizetype end = 0;
        const std::optional<QList<ScriptWord>> words = splitLine(raw, end);
        if (!words) {
            *error = QStringLiteral("unterminated quoted text");
            *errorLine = n + 1;
            return std::nullopt;
        }
        if (!words->isEmpty())
            lines << ScriptLine { n + 1, *words, raw.left(end).trimmed() };
    }
    return lines;
}

} // namespace shell
