/*
 * Implements the DialogTest fixture. SetUp makes the run scripted and opens a transcript file in
 * the test's own temporary directory. queue feeds answers to the process-wide answer queue, and
 * transcript reads back the lines written so far. The answer functions build one scripted answer
 * of each kind. Because the queue and transcript are shared instances, TearDown clears the queue
 * and repoints the transcript so nothing carries into the next test.
 */
#include "DialogTestSupport.h"
#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/Transcript.h"

#include <QFile>

void DialogTest::SetUp()
{
    // Without the directory, every transcript and file path below would point nowhere.
    ASSERT_TRUE(m_dir.isValid());
    platform::RunMode::instance().setScripted(true);
    freshTranscript();
}

void DialogTest::freshTranscript()
{
    // Clearing first means answers one case left unused are not taken by the next.
    platform::AnswerQueue::instance().clear();
    ASSERT_TRUE(platform::Transcript::instance().open(m_dir.filePath(QStringLiteral("transcript.txt"))));
}

void DialogTest::TearDown()
{
    platform::AnswerQueue::instance().clear();
    // Point the transcript away from the directory that is about to go.
    platform::Transcript::instance().open(QStringLiteral("/dev/null"));
}

void DialogTest::queue(std::initializer_list<platform::ScriptAnswer> answers)
{
    for (const platform::ScriptAnswer& scripted : answers)
        platform::AnswerQueue::instance().add(scripted);
}

QStringList DialogTest::transcript() const
{
    // Flushing first puts buffered lines in the file before it is read.
    platform::Transcript::instance().flush();
    QFile file(m_dir.filePath(QStringLiteral("transcript.txt")));
    // An unreadable transcript gives an empty list, so the comparison fails rather than the test
    // crashing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SkipEmptyParts drops the empty piece after the final newline and any blank lines.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QByteArray DialogTest::pathOf(const QString& name) const
{
    // encodeName gives the path in the local 8-bit encoding that the C API's char pointers take.
    return QFile::encodeName(m_dir.filePath(name));
}

QByteArray DialogTest::writeFile(const QString& name, const QByteArray& contents) const
{
    QFile file(m_dir.filePath(name));
    // EXPECT rather than ASSERT, since this function returns a value; the path is returned even if
    // the write failed.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
    return pathOf(name);
}

namespace answer {

platform::ScriptAnswer text(const QString& text)
{
    platform::ScriptAnswer scripted;
    scripted.kind = platform::ScriptAnswer::Kind::Text;
    scripted.text = text;
    return scripted;
}

platform::ScriptAnswer select(int line)
{
    platform::ScriptAnswer scripted;
    scripted.kind = platform::ScriptAnswer::Kind::Select;
    scripted.number = line;
    return scripted;
}

platform::ScriptAnswer ok()
{
    platform::ScriptAnswer scripted;
    scripted.kind = platform::ScriptAnswer::Kind::Button;
    // A button answer names its button by text.
    scripted.text = QStringLiteral("OK");
    return scripted;
}

platform::ScriptAnswer cancel()
{
    platform::ScriptAnswer scripted;
    scripted.kind = platform::ScriptAnswer::Kind::Cancel;
    return scripted;
}

} // namespace answer
