// "Transport Question" copies the question into the chosen chapter as a new
// record of the whole question table and shows it in the question window;
// "&Cancel" goes back to the question that was shown when "Transport" was
// pressed. The hub stays open behind the question window either way. A
// transport the file refuses is told, and adds nothing.
#include "editing/frmBank.h"

#include "editing/NewRecordNumbers.h"
#include "editing/QuestionWindowCalls.h"
#include "platform/core/Errors.h"
#include "platform/core/RuntimeError.h"
#include "platform/data/Recordset.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "questionsets/QuestionSet.h"
#include "settings/Markers.h"

#include <optional>

namespace editing {

namespace {

// Nothing of a refused transport waits to be stored later: the user is told
// that the copy was not made and that the question window is as it was.
void tellTransportRefused(const platform::RuntimeError& error, const QString& chapter)
{
    QString why = QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description());
    if (error.number() == platform::errors::locked.number)
        why = QStringLiteral("The question database is in use by another program. ") + why;
    forms::msgBox(QStringLiteral("The question was not transported into %1: %2 No question was added, and the "
                                 "questions shown stay as they were.")
                      .arg(chapter, why),
                  forms::vbOKOnly + forms::vbExclamation, QStringLiteral("Brisolt Speaks"));
}

} // namespace

// The copy takes a database number no other question holds (the largest of
// the table plus one), the picture mark only when the tick could be seen, a
// question number no question of the chapter holds, and the chapter and
// texts of the hub's boxes as they stand now.
void frmBank::Command1_Click()
{
    txtLook->setText(markers::hubTransport);
    const questionsets::SetWindow question = questionsets::questionWindow();
    const QString chapter = txtChapter->text();
    if (chapter.isEmpty() || chapter == QLatin1String("Select Chapter From List Below")) {
        forms::msgBox(QStringLiteral("You Must Click On A Custom Chapter Caption Below Before Adding A Question!"),
                      forms::vbOKOnly | forms::vbQuestion, QStringLiteral("Brisolt"));
    } else if (question.set.refusedWhileEditWaits(
                   QStringLiteral("The question was not transported into %1").arg(chapter))) {
        // The copy would become the question shown: the edit waiting on the
        // question shown stays there for its Save.
        return;
    } else {
        std::optional<platform::RuntimeError> refused;
        const bool ran = forms::leaveOnError([&] {
            try {
                const QuestionTexts texts{txtQuestion->text(), txtA->text(),      txtB->text(),     txtC->text(),
                                          txtD->text(),        txtAnswer->text(), txtNotes->text(), txtLevel->text(),
                                          txtPicture->text(),  txtVideo->text()};
                // A tick the user could not see (the question showed no picture)
                // does not mark the copy as showing one.
                const bool withPicture = chkPic->isVisibleTo(this) && chkPic->isChecked();
                // The number in the box may be one the chapter took since it was
                // proposed, by the transport before this one.
                const QString number = freeQuestionNumber(txtNumber->text(), chapterNumbers(chapter));
                addTransportedQuestion({texts, chapter, number, withPicture});
            } catch (const platform::RuntimeError& error) {
                refused = error;
                throw;
            }
        });
        if (!ran) {
            if (refused)
                tellTransportRefused(*refused, chapter);
            return;
        }
        // The box proposes the number of the next copy into this chapter.
        forms::bestEffort({[&] { txtNumber->setText(nextFreeQuestionNumber(chapterNumbers(chapter))); }});
        txtLook->setText(markers::hubTransport);
        question.window.Show();
    }
    forms::leaveOnError([&] { question.set.cursor().recordset().moveLast(); });
}

void frmBank::Command2_Click()
{
    txtLook->setText(markers::hubIdle);
    returnToRememberedQuestion();
    questionsets::questionWindow().window.Show();
}

} // namespace editing
