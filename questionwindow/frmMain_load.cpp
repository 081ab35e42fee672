// The question window's load step: menu and toolbar states, the character,
// the balloon and picture options, the cursors, the first row's video and
// the text style of the question area. Every statement is attempted on its
// own: the window loads whatever fails.

#include "questionwindow/frmMain.h"

#include "platform/forms/App.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/media/MediaPlayer.h"
#include "platform/speech/CharacterControl.h"
#include "platform/spell/SpellChecker.h"
#include "questiondb/Cursors.h"
#include "settings/Markers.h"
#include "settings/Settings.h"

#include <optional>

namespace questionwindow {

using forms::bestEffort;
using forms::testOr;

void frmMain::Form_Load()
{
    // The character starts in use; the answer-button mode and the stored
    // order are active until a mode or order menu changes them.
    bestEffort({
        [&] { mnuUseNuvia->setVisible(false); },
        [&] { mnuHideNuvia->setVisible(true); },
        [&] { mnuUse->setEnabled(false); },
        [&] { mnuOrder->setEnabled(false); },
    });

    // The main dictionary and the user's word list; a missing file leaves
    // the checker without it.
    bestEffort({
        [&] { VSSpell1->setMainDictionary(forms::App::current().file(QStringLiteral("\\VSSP_AE.DCT"))); },
        [&] { VSSpell1->setUserDictionary(forms::App::current().file(QStringLiteral("\\dictionary.DCT"))); },
    });

    // The format keys wait for the edit lock.
    for (const char* key : {"Bold", "Italic", "Underline", "Align Left", "Center", "Align Right"})
        bestEffort({[&] { tbToolBar->button(QString::fromLatin1(key))->setEnabled(false); }});

    bestEffort(
        {[&] { Agent1->load(markers::characterName, forms::App::current().file(QStringLiteral("\\tamsel.acs"))); }});

    // Balloon and presentation pictures: the item on offer is the opposite of
    // the stored choice; any other stored text leaves both items offered.
    const std::optional<bool> balloonShown = settings::balloonShown();
    const std::optional<bool> imagesShown = settings::imagesShown();
    if (balloonShown == true) {
        bestEffort({
            [&] { mnuShowBalloon->setVisible(false); },
            [&] { mnuHideBalloon->setVisible(true); },
            [&] { Agent1->character(markers::characterName).setBalloonStyle(speech::Character::balloonShownStyle); },
        });
    } else if (balloonShown == false) {
        bestEffort({
            [&] { mnuShowBalloon->setVisible(true); },
            [&] { mnuHideBalloon->setVisible(false); },
            [&] { Agent1->character(markers::characterName).setBalloonStyle(speech::Character::balloonHiddenStyle); },
        });
    }
    if (imagesShown == true) {
        bestEffort({
            [&] { mnuImagesShow[1]->setVisible(true); },
            [&] { mnuImagesShow[0]->setVisible(false); },
        });
    } else if (imagesShown == false) {
        bestEffort({
            [&] { mnuImagesShow[0]->setVisible(true); },
            [&] { mnuImagesShow[1]->setVisible(false); },
        });
    }

    // The whole question table is the set until a loader replaces it.
    bestEffort({
        [&] { questiondb::openCursor(*Data1, QStringLiteral("Table1")); },
        [&] { questiondb::openCursor(*Data2, QStringLiteral("Table1")); },
        [&] { questiondb::openCursor(*Data3, QStringLiteral("Table8")); },
        [&] { questiondb::openCursor(*Data4, QStringLiteral("Table5")); },
        [&] { questiondb::openCursor(*Data5, QStringLiteral("Table12")); },
    });

    // The first row's video. The file list starts in the program folder, so
    // the path is the one the record display composes later. The frame is
    // hidden whatever the row holds: the window is not shown yet, so a video
    // is offered only by the record display ("Show Video"), and a frame on
    // screen would play it at once. Without a video the buttons go too (the
    // design hides them already).
    bestEffort({
        [&] { txtVideo->setText(fileListPath(QStringLiteral("Video"), txtVideo1->text())); },
        [&] { Video->setFileName(txtVideo->text()); },
        [&] { fraVideo->setVisible(false); },
    });
    if (testOr(false, [&] { return txtVideo1->text().isEmpty(); })) {
        bestEffort({
            [&] { cmdShowVideo->setVisible(false); },
            [&] { cmdHideVideo->setVisible(false); },
        });
    }

    // Text style of the question area, one value at a time: a value that
    // does not read leaves that one property as designed.
    const settings::StoredFont font = settings::screenFont();
    const std::optional<int> foreColor = settings::fontColor();
    const std::optional<int> backColor = settings::canvasColor();
    for (forms::TextBox* box : {txtQuestion, txtA, txtB, txtC, txtD, txtNotes}) {
        if (font.name)
            bestEffort({[&] { box->setFontName(*font.name); }});
        if (font.bold)
            bestEffort({[&] { box->setFontBold(*font.bold); }});
        if (font.italic)
            bestEffort({[&] { box->setFontItalic(*font.italic); }});
        if (font.size)
            bestEffort({[&] { box->setFontSize(*font.size); }});
        if (foreColor)
            bestEffort({[&] { box->setForeColor(*foreColor); }});
        if (backColor)
            bestEffort({[&] { box->setBackColor(*backColor); }});
    }
    if (backColor) {
        bestEffort({[&] { back->setBackColor(*backColor); }});
        for (forms::OptionButton* option : {optA, optB, optC, optD})
            bestEffort({[&] { option->setBackColor(*backColor); }});
    }
    if (foreColor) {
        for (forms::OptionButton* option : {optA, optB, optC, optD})
            bestEffort({[&] { option->setForeColor(*foreColor); }});
        for (int index = 0; index < 4; ++index)
            bestEffort({[&] { lblA[index]->setForeColor(*foreColor); }});
    }

    // The questions start locked; the first answer to the first question counts.
    bestEffort({
        [&] { mnuLock->setEnabled(false); },
        [&] { mnuUnlock->setEnabled(true); },
        [&] { txtAlreadyAnswered->setText(markers::notYetCounted); },
    });
}

} // namespace questionwindow
