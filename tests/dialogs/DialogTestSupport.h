#pragma once

#include "platform/automation/AnswerQueue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

// Drives the dialogs in-process as a script would: a scripted automation
// with its transcript in a fresh temporary directory, and answers queued
// before each call.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Forgets the answers and the transcript so far, for the next case of a table.
    void freshTranscript();

    static void queue(std::initializer_list<platform::ScriptAnswer> answers);
    QStringList transcript() const;

    // Writes a file into the temporary directory and returns its path.
    QByteArray writeFile(const QString& name, const QByteArray& contents) const;
    QByteArray pathOf(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

namespace answer {
platform::ScriptAnswer text(const QString& text);
platform::ScriptAnswer select(int line);
platform::ScriptAnswer ok();
platform::ScriptAnswer cancel();
} // namespace answer

#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
