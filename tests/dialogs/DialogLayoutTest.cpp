/*
 * Builds each dialog class directly and checks its look. It checks the title, a fixed size, and
 * whether a close box shows. It expects exactly one button, a default OK, a read-only prompt field
 * and an editable value field where there is one. Every direct child control must lie within the
 * client area without overlapping another. A second test checks that the list box's font gives
 * narrow and wide letters the same advance.
 */
#include "DialogTestSupport.h"

#include "dialogs/DialogInteger.h"
#include "dialogs/DialogListBox.h"
#include "dialogs/DialogReal.h"
#include "dialogs/DialogString.h"
#include "dialogs/DialogText.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <memory>
#include <vector>

using DialogLayout = DialogTest;

TEST_F(DialogLayout, TemplatesLookLikeTidyDesktopDialogs)
{
    // The list and text dialogs read this two-line file; the request names only the file.
    const QByteArray file = writeFile("lines.txt", "one\ntwo\n");
    dialogs::ListRequest request;
    request.listFileName = file.constData();
    struct Case {
        QString caption;
        std::function<std::unique_ptr<QDialog>()> make;
        bool closeBox;
        int fields; // line edits: the prompt, and the value where there is one
    };
    // Only the string and text dialogs have a close box; the list box has one line edit, the
    // prompt, and the viewer none.
    const std::vector<Case> cases = {
        { "Enter an integer value", [] { return std::make_unique<dialogs::DialogInteger>("p", 1, 0, 2); }, false, 2 },
        { "Enter a real value", [] { return std::make_unique<dialogs::DialogReal>("p", 1.f, 0.f, 2.f); }, false, 2 },
        { "Type text", [] { return std::make_unique<dialogs::DialogString>("p", platform::CallerText { "t" }, 5); },
          true, 2 },
        { "Select from list", [&] { return std::make_unique<dialogs::DialogListBox>(request, "p"); }, false, 1 },
        { "List a file", [&] { return std::make_unique<dialogs::DialogText>(file.constData()); }, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        const std::unique_ptr<QDialog> dialog = c.make();
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint), c.closeBox);

        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        ASSERT_EQ(buttons.size(), 1);
        EXPECT_EQ(buttons.front()->text(), "OK");
        EXPECT_TRUE(buttons.front()->isDefault());

        const QList<QLineEdit*> fields = dialog->findChildren<QLineEdit*>();
        ASSERT_EQ(fields.size(), c.fields);
        // Takes the first line edit as the prompt and the last as the value, relying on the order
        // findChildren returns them in.
        if (c.fields > 0) {
            EXPECT_TRUE(fields.front()->isReadOnly()); // the prompt
            EXPECT_EQ(fields.front()->text(), "p");
        }
        if (c.fields > 1)
            EXPECT_FALSE(fields.back()->isReadOnly());

        // Every control lies inside the dialog, and none overlaps another.
        const QRect client(QPoint(0, 0), dialog->minimumSize());
        // Direct children only, because nested widgets have geometry in their parent's
        // coordinates, not in the dialog's client rectangle starting at 0, 0.
        const QList<QWidget*> controls = dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(client.contains(controls[i]->geometry())) << controls[i]->metaObject()->className();
            // Starting j at i + 1 compares each pair once and never a control with itself.
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()));
        }
    }
}

TEST_F(DialogLayout, SelectFromListUsesAFixedPitchFont)
{
    // Two 3-byte slots, "ii" and "WW", each ended by a NUL.
    const std::vector<char> items = { 'i', 'i', '\0', 'W', 'W', '\0' };
    dialogs::ListRequest request;
    request.listItems = items.data();
    request.listItemSize = 3;
    request.listItemCount = 2;
    dialogs::DialogListBox dialog(request, QStringLiteral("p"));
    const QFontMetrics metrics(dialog.listBox()->font());
    // Only a fixed-pitch font gives two narrow letters the same width as two wide ones.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("ii")), metrics.horizontalAdvance(QStringLiteral("WW")));
}
