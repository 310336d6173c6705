/*
 * Tests the list box and file viewer through the C API, eklistboxdlg, ekfilelistboxdlg and
 * ektextdlg, with answers queued before each call. It also builds the dialog classes directly to
 * read the lines they show. Item arrays are fixed-size slots, and file lists come from files
 * written into the temporary directory. The checks cover the returned index, the caller's buffer
 * after a choice or a cancel, refused answers, how lines are trimmed and split, and the transcript
 * line each call writes.
 */
#include "DialogTestSupport.h"

#include "api/ekapi.h"
#include "dialogs/DialogListBox.h"
#include "dialogs/DialogText.h"
#include "platform/automation/AnswerQueue.h"

#include <QListWidget>

#include <cstring>
#include <string>
#include <vector>

using ListDialogs = DialogTest;

namespace {

// The caller's item array: `count` slots of `size` bytes, each text ended by
// a NUL and followed by blanks, as a FORTRAN caller fills them.
std::vector<char> itemArray(const std::vector<std::string>& texts, int size)
{
    // Blanks first, then each text with its NUL over the start of its slot; each text must be
    // shorter than size, or the copy runs into the next slot.
    std::vector<char> items(texts.size() * size_t(size), ' ');
    for (size_t i = 0; i < texts.size(); ++i)
        std::memcpy(items.data() + i * size_t(size), texts[i].c_str(), texts[i].size() + 1);
    return items;
}

QStringList lines(const QListWidget* list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

struct Caller {
    // Sentinel values, so a test can tell whether a call wrote the index or the 12-byte buffer at
    // all.
    int index = -7;
    std::string text = std::string(12, '?');
};

} // namespace

TEST_F(ListDialogs, ItemListReturnsTheNumberOfTheChosenItem)
{
    const std::vector<char> animals = itemArray({ "Dogs", "Cats", "Fish", "Horses" }, 30);
    const int size = 30;
    const int count = 4;
    const QString dialog = QStringLiteral("dialog \"Select from list\" \"Pick one\" -> ");
    struct Case {
        const char* name;
        std::vector<platform::ScriptAnswer> answers;
        int expected;
        QStringList expectedTranscript;
    };
    // Answers outside 1..4, here 5 and 0, are each refused with a transcript line and the dialog
    // waits for the next; cancel returns 0.
    const std::vector<Case> cases = {
        { "OK at once takes the first", { answer::ok() }, 1, { dialog + "1" } },
        { "Fish is the third", { answer::select(3) }, 3, { dialog + "3" } },
        { "no such line is refused",
          { answer::select(5), answer::select(0), answer::select(4) },
          4,
          { "refused \"Please choose a line between 1 and 4.\"", "refused \"Please choose a line between 1 and 4.\"",
            dialog + "4" } },
        { "escape gives 0", { answer::cancel() }, 0, { dialog + "cancel" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh transcript per case, so each compares only its own lines and no leftover answer
        // carries over.
        freshTranscript();
        for (const platform::ScriptAnswer& scripted : c.answers)
            platform::AnswerQueue::instance().add(scripted);
        EXPECT_EQ(eklistboxdlg("Pick one", animals.data(), &size, &count), c.expected);
        EXPECT_EQ(transcript(), c.expectedTranscript);
    }
}

TEST_F(ListDialogs, ItemSlotsAreReadToTheirEndAndNoFurther)
{
    {
        SCOPED_TRACE("largest item size");
        // 200 is the largest item size the call accepts; the argument checks reject 201.
        const std::vector<char> items = itemArray({ "first", "second" }, 200);
        const int size = 200;
        const int count = 2;
        queue({ answer::select(2) });
        EXPECT_EQ(eklistboxdlg("Wide", items.data(), &size, &count), 2);
    }
    {
        SCOPED_TRACE("slots without a NUL, followed by other bytes");
        // Two 4-byte slots with no NUL, then other bytes: each slot is read only to its size, so
        // the lines are "Dogs" and "Cats" and the X bytes never show.
        std::vector<char> items = { 'D', 'o', 'g', 's', 'C', 'a', 't', 's', 'X', 'X', 'X', 'X', '\0' };
        dialogs::ListRequest request;
        request.listItems = items.data();
        request.listItemSize = 4;
        request.listItemCount = 2;
        dialogs::DialogListBox dialog(request, QStringLiteral("p"));
        EXPECT_EQ(lines(dialog.listBox()), (QStringList { "Dogs", "Cats" }));
        // The first row starts current, which is why OK at once returns item 1.
        EXPECT_EQ(dialog.listBox()->currentRow(), 0);
    }
}

TEST_F(ListDialogs, FileListReturnsIndexAndBlankPaddedLine)
{
    const QByteArray longLine(150, 'L');
    const QByteArray animals = writeFile("animals.txt", "Dogs\nCats\nabc  \nHorses and ponies\n");
    const QByteArray wide = writeFile("wide.txt", longLine + "\nsecond\n");
    // The second line ends in a blank and a stray carriage return before CR LF; the list box drops
    // both, giving "two".
    const QByteArray crlf = writeFile("crlf.txt", "one\r\ntwo \r\r\n");
    const QByteArray empty = writeFile("empty.txt", "");
    struct Case {
        const char* name;
        QByteArray file;
        platform::ScriptAnswer answer;
        int expectedIndex;
        std::string expectedText; // the 12 bytes handed back
    };
    const std::vector<Case> cases = {
        { "third line, trailing blanks dropped", animals, answer::select(3), 3, "abc         " },
        { "a line longer than the buffer is cut", animals, answer::select(4), 4, "Horses and p" },
        { "a 150-character line is two list lines", wide, answer::select(3), 3, "second      " },
        { "second piece of the long line", wide, answer::select(2), 2, std::string(12, 'L') },
        { "carriage returns dropped", crlf, answer::select(2), 2, "two         " },
        { "empty file: index 0 and NONE", empty, answer::ok(), 0, "NONE        " },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshTranscript();
        queue({ c.answer });
        Caller caller;
        const int length = int(caller.text.size());
        // The buffer length goes in by pointer; the call writes exactly that many bytes, with no
        // NUL, when a line is chosen.
        ekfilelistboxdlg("Choose", c.file.constData(), &caller.index, caller.text.data(), &length);
        EXPECT_EQ(caller.index, c.expectedIndex);
        EXPECT_EQ(caller.text, c.expectedText);
    }
    // Only the empty-file case shows, because every case starts a fresh transcript; with no lines
    // the call hands back index 0 and "NONE".
    EXPECT_EQ(transcript(), QStringList { "dialog \"Select from list\" \"Choose\" -> 0 \"NONE\"" });
}

TEST_F(ListDialogs, CancelledFileListLeavesIndexAndBufferAlone)
{
    const QByteArray file = writeFile("animals.txt", "Dogs\nCats\n");
    // Each call takes the next queued answer in turn.
    queue({ answer::select(2), answer::cancel() });
    // The first answer is taken by this call...
    Caller chosen;
    const int length = 12;
    ekfilelistboxdlg("Choose", file.constData(), &chosen.index, chosen.text.data(), &length);
    EXPECT_EQ(chosen.index, 2);
    // ...the cancel by this one.
    Caller cancelled;
    ekfilelistboxdlg("Choose", file.constData(), &cancelled.index, cancelled.text.data(), &length);
    // A cancel writes neither argument, so both sentinels survive.
    EXPECT_EQ(cancelled.index, -7);
    EXPECT_EQ(cancelled.text, std::string(12, '?'));
    EXPECT_EQ(transcript(),
              (QStringList { "dialog \"Select from list\" \"Choose\" -> 2 \"Cats\"",
                             "dialog \"Select from list\" \"Choose\" -> cancel" }));
}

TEST_F(ListDialogs, ListBoxAndViewerTrimDifferently)
{
    // In text mode a CR LF pair is a line end for both; a carriage return of
    // its own is dropped by the list box and kept (and shown) by the viewer.
    const QByteArray file = writeFile("trim.txt", "  lead  \r\nstray \r\r\n \n\n");
    // The request names only a file, so the lines come from it.
    dialogs::ListRequest request;
    request.listFileName = file.constData();
    dialogs::DialogListBox listBox(request, QStringLiteral("p"));
    EXPECT_EQ(lines(listBox.listBox()), (QStringList { "  lead", "stray", " ", "" }));

    // The viewer keeps the stray carriage return, shown as the carriage-return symbol U+240D,
    // together with the blank before it.
    dialogs::DialogText viewer(file.constData());
    EXPECT_EQ(lines(viewer.listBox()), (QStringList { "  lead", QStringLiteral("stray \u240D"), " ", "" }));
    // The viewer selects nothing, unlike the list box, which starts on its first row.
    EXPECT_EQ(viewer.listBox()->selectedItems().size(), 0);
}

TEST_F(ListDialogs, ViewerClosesEitherWayAndNotesTheFile)
{
    const QByteArray file = writeFile("notes.txt", "one\ntwo\n");
    queue({ answer::ok(), answer::cancel() });
    ektextdlg(file.constData());
    ektextdlg(file.constData());
    // The viewer's transcript line carries the file's path where other dialogs have their prompt.
    const QString dialog = QStringLiteral("dialog \"List a file\" \"") + QString::fromUtf8(file) + "\" -> ";
    EXPECT_EQ(transcript(), (QStringList { dialog + "OK", dialog + "cancel" }));
}
