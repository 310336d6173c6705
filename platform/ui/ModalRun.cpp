#include "platform/ui/ModalRun.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace platform {

namespace {

int g_modalRuns = 0;

struct ModalAnswers {
    QString caption;
    QString noCancel;
    AnswerHandler answerWith;
};

void feedNextAnswer(QPointer<QDialog> dialog, const ModalAnswers& answers)
{
    if (!dialog || !dialog->isVisible())
        return;
    Automation& automation = Automation::instance();
    std::optional<ScriptAnswer> answer = automation.takeAnswer();
    if (!answer) {
        automation.record(QStringLiteral("unanswered ") + Automation::quoted(answers.caption));
        // Cancelled, it would hand the user program an answer it can never get.
        if (!answers.noCancel.isEmpty())
            automation.endRunForWantOfAnswer(
                0, automation.scripted()
                       ? QStringLiteral("no answer is queued for \"%1\", and %2").arg(answers.caption, answers.noCancel)
                       : QStringLiteral("nobody can answer \"%1\", and it has no Cancel or OK").arg(answers.caption));
        if (automation.unattended())
            automation.reportUnattended(QStringLiteral("nobody can answer \"%1\": it was cancelled").arg(answers.caption));
        dialog->reject();
        return;
    }
    if (answer->kind == ScriptAnswer::Kind::Cancel) {
        if (!answers.noCancel.isEmpty())
            automation.endRunForWantOfAnswer(answer->line, answers.noCancel);
        dialog->reject();
    } else {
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
    if (Automation::instance().scripted() || Automation::instance().unattended()) {
        QPointer<QDialog> guarded(&dialog);
        const ModalAnswers answers{caption, noCancel, answerWith};
        QTimer::singleShot(0, &dialog, [guarded, answers] { feedNextAnswer(guarded, answers); });
    }
    ++g_modalRuns;
    const int result = dialog.exec();
    --g_modalRuns;
    // A script that held still for the dialog goes on.
    Automation::instance().wakeScript();
    return result;
}

bool modalRunActive()
{
    return g_modalRuns > 0;
}

void refuseEntry(QWidget* owner, const QString& message)
{
    Automation& automation = Automation::instance();
    if (automation.scripted()) {
        automation.record(QStringLiteral("refused ") + Automation::quoted(message));
        return;
    }
    QMessageBox::warning(owner, QStringLiteral("EkAPI"), message);
}

} // namespace platform
