// The hub's load and activation steps, the bank options that fill the
// chapter list, and the chapter click that proposes the copy's question
// number.
#include "editing/frmBank.h"

#include "appearance/CurrentSkin.h"
#include "appearance/SkinTable.h"
#include "editing/ChapterCount.h"
#include "editing/ContentsCalls.h"
#include "editing/NewRecordNumbers.h"
#include "editing/QuestionWindowCalls.h"
#include "platform/com/Dispatch.h"
#include "platform/core/RuntimeError.h"
#include "platform/data/Quoting.h"
#include "platform/forms/Appearance.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/StoreFailureReport.h"
#include "platform/hosting/ControlHost.h"
#include "questiondb/Cursors.h"
#include "questionsets/QuestionSet.h"
#include "settings/Markers.h"

#include <QScopedValueRollback>

namespace editing {

// The hub's cursor holds no question until a chapter is picked.
void frmBank::Form_Load()
{
    forms::bestEffort({
        [&] { questiondb::openCursor(*Data1, QString()); },
        [&] { listBanks({1}); },
    });
}

// Every bank is read before the list changes, so a bank the file refuses
// leaves it as it was.
void frmBank::listBanks(std::initializer_list<int> banks)
{
    QStringList captions;
    for (int bank : banks) {
        for (const QString& caption : chapterCaptions(bank)) {
            if (!caption.isEmpty())
                captions.append(caption);
        }
    }
    List1->clear();
    for (const QString& caption : captions)
        List1->addItem(caption);
}

// A bank option the file refuses (held by another program) is told in the
// words of every refused step, and the option shown chosen goes back to the
// one whose chapters the list keeps: putting it back selects it, which runs
// its Click, so that Click lists nothing.
void frmBank::listFor(hosting::ControlHost* option, std::initializer_list<int> banks)
{
    if (puttingBack_)
        return;
    try {
        listBanks(banks);
        listedBy_ = option;
    } catch (const platform::RuntimeError& error) {
        {
            const QScopedValueRollback putting(puttingBack_, true);
            hosting::ControlHost* back = listedBy_ ? listedBy_ : option;
            if (back && back->object())
                com::putProperty(back->object(), QStringLiteral("Value"), com::Variant::i2(listedBy_ ? 1 : 0));
        }
        forms::tellRefused(QStringLiteral("The chapters were not listed"), error,
                           QStringLiteral("The list shows the chapters it showed."));
    }
}

// The copy boxes follow the question the question window shows now; the
// chapter, its number, the list and the picture tick stay as the user left them.
void frmBank::Form_Activate()
{
    txtLook->setText(markers::hubIdle);
    // The captions lie on the skin's picture: they take its label colour,
    // so they read on the dark skins too.
    if (const appearance::Skin* skin = appearance::paintCurrentSkin(*FXImage1)) {
        for (forms::Label* label : findChildren<forms::Label*>())
            label->setForeColor(skin->labelColor);
        for (forms::Frame* frame : findChildren<forms::Frame*>())
            forms::setForeColorOf(*frame, skin->labelColor);
        chkPic->setForeColor(skin->labelColor);
    }
    const ShownQuestion question = shownQuestion();
    txtQuestion->setText(question.texts.question);
    txtA->setText(question.texts.a);
    txtB->setText(question.texts.b);
    txtC->setText(question.texts.c);
    txtD->setText(question.texts.d);
    txtAnswer->setText(question.texts.answer);
    // The whole picture, made small enough for the box and kept in its
    // proportions, rather than its top-left corner at full size.
    if (!question.picture.isNull())
        pic1->showDrawnPicture(question.picture.scaled(pic1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        pic1->clearPicture();
    txtNotes->setText(question.texts.notes);
    txtLevel->setText(question.texts.level);
    txtPicture->setText(question.texts.picture);
    txtVideo->setText(question.texts.video);
}

// A click on the option already chosen lists its bank again, once.
void frmBank::optTestBank1_Click()
{
    listFor(optTestBank1, {1});
}

void frmBank::optTestBank2_Click()
{
    listFor(optTestBank2, {2});
}

void frmBank::optTestBank3_Click()
{
    listFor(optTestBank3, {3});
}

// A title that two banks share is listed twice.
void frmBank::optBoth_Click()
{
    listFor(optBoth, {1, 2, 3});
}

// The chapter's query waits in the question window's cursor, unrefreshed,
// for a set emptied there to take it up. The proposed number follows the
// chapter's last numbered question in stored order (a chapter ending with 7
// after an earlier 12 goes on with 8, one without numbers starts at 1),
// unless a question of the chapter holds that number already.
void frmBank::List1_Click()
{
    txtLook->setText(markers::hubTransport);
    txtChapter->setText(List1->text());
    forms::leaveOnError([&] {
        questionsets::questionWindow().set.cursor().setRecordSource(hubChapterQuery(txtChapter->text()));
        txtNumber->setText(nextFreeQuestionNumber(chapterNumbers(txtChapter->text())));
        txtNumber->setFocus();
    });
}

QString frmBank::hubChapterQuery(const QString& chapter)
{
    return QStringLiteral("SELECT * FROM table1 where  Chapter = %1").arg(data::sqlText(chapter));
}

// Read from the file at the moment of asking: a transport a moment ago
// counts.
QStringList frmBank::chapterNumbers(const QString& chapter)
{
    Data1->setRecordSource(hubChapterQuery(chapter));
    Data1->refresh();
    return questionNumbers(Data1->recordset());
}

} // namespace editing
