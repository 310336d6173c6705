/*
 * Runs dialogs modally. In scripted or unattended runs it feeds queued answers to a dialog one per
 * event-loop turn until it closes. A zero-delay timer starts the feeding once exec is running, and
 * each refused answer schedules the next. A counter tells the script driver a dialog is still up.
 */
#include "platform/ui/ModalRun.h"
#include "platform/automation/AnswerQueue.h"
#include "platform/automation/RunMode.h"
#include "platform/automation/ScriptDriver.h"
#include "platform/automation/Transcript.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

// A count rather than a flag, so a dialog opened from within another keeps modalRunActive true
// until the outer one returns.
int g_modalRuns = 0;

struct ModalAnswers {
    QString caption;
    QString noCancel;
    AnswerHandler answerWith;
};

void feedNextAnswer(QPointer<QDialog> dialog, const ModalAnswers& answers)
{
    // The guarded pointer turns null if the dialog was destroyed before the timer fired.
    if (!dialog || !dialog->isVisible())
        return;
    RunMode& mode = RunMode::instance();
    std::optional<ScriptAnswer> answer = AnswerQueue::instance().take();
    // An empty queue means nobody can answer. A dialog Escape cannot end stops the run instead of
    // returning a cancel.
    if (!answer) {
        Transcript::instance().record(QStringLiteral("unanswered ") + Transcript::quoted(answers.caption));
        // Cancelled, it would hand the user program an answer it can never get.
        if (!answers.noCancel.isEmpty())
            mode.endRunForWantOfAnswer(
                0,
                mode.scripted()
                    ? QStringLiteral("no answer is queued for \"%1\", and %2").arg(answers.caption, answers.noCancel)
                    : QStringLiteral("nobody can answer \"%1\", and it has no Cancel or OK").arg(answers.caption));
        if (mode.unattended())
            mode.reportUnattended(QStringLiteral("nobody can answer \"%1\": it was cancelled").arg(answers.caption));
        dialog->reject();
        return;
    }
    // A dialog that Escape cannot end is also rejected, after endRunForWantOfAnswer.
    if (answer->kind == ScriptAnswer::Kind::Cancel) {
        if (!answers.noCancel.isEmpty())
            mode.endRunForWantOfAnswer(answer->line, answers.noCancel);
        dialog->reject();
    } else {
        // The handler either closes the dialog or reports a script error and leaves it open, which
        // the check below picks up.
        answers.answerWith(*answer);
    }
    // Still open: the answer was refused, so the next one gets its turn.
    if (dialog && dialog->isVisible())
        QTimer::singleShot(0, dialog, [dialog, answers] { feedNextAnswer(dialog, answers); });
}

} // namespace

int runModal(QDialog& dialog, const QString& caption, const AnswerHandler& answerWith)
{
    return runModal(dialog, caption, QString(), answerWith);
}

int runModal(QDialog& dialog, const QString& caption, const QString& noCancel, const AnswerHandler& answerWith)
{
    // Unattended, nobody answers either: the dialog is cancelled at once.
    if (RunMode::instance().scripted() || RunMode::instance().unattended()) {
        QPointer<QDialog> guarded(&dialog);
        const ModalAnswers answers { caption, noCancel, answerWith };
        // The zero delay lets the first answer arrive only after exec has started its loop.
        QTimer::singleShot(0, &dialog, [guarded, answers] { feedNextAnswer(guarded, answers); });
    }
    ++g_modalRuns;
    const int result = dialog.exec();
    --g_modalRuns;
    // A script that held still for the dialog goes on.
    platform::wakeScript();
    return result;
}

bool modalRunActive()
{
    return g_modalRuns > 0;
}

void refuseEntry(QWidget* owner, const QString& message)
{
    // Outside a scripted run the refusal is shown as a warning box titled EkAPI.
    if (RunMode::instance().scripted()) {
        Transcript::instance().record(QStringLiteral("refused ") + Transcript::quoted(message));
        return;
    }
    QMessageBox::warning(owner, QStringLiteral("EkAPI"), message);
}

} // namespace platform
