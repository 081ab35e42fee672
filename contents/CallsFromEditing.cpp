// The editing windows' calls into the tables of contents
// (editing/ContentsCalls.h).

#include "editing/ContentsCalls.h"

#include "contents/ChapterButtons.h"
#include "contents/ChapterHandOver.h"
#include "contents/frmContentsBank.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/Qv3dLabel.h"

using contents::ContentsWindow;
using contents::contentsWindow;

// Every chapter button's caption from the bank's table of contents, in the order the buttons are
// held.
QStringList editing::chapterCaptions(int bank)
{
    QStringList captions;
    for (const forms::Qv3dLabel* button : contentsWindow(bank).chapters->all())
        captions.append(button->caption());
    return captions;
}

void editing::openChapterFromPalette(const QString& title)
{
    // Always goes through bank 1's window: its txtK and openChapter serve the title picked on the
    // palette.
    contents::openPressed(*contentsWindow(1).txtK, title, [&] { return contents::openChapter(title); });
}

void editing::loadBank(int bank)
{
    // contentsWindow is called only for what it does on the way; its result is dropped.
    contentsWindow(bank);
}

int editing::clearBankTitle(int bank, const QString& title, bool readUnread)
{
    // When asked to, titles not read yet are read first, so clearStoredTitle has a row to search.
    // The count it returns is the number of buttons that carried the title.
    ContentsWindow& window = contentsWindow(bank);
    if (readUnread && !window.Data1->hasRecordset())
        window.Data1->refresh();
    return window.chapters->clearStoredTitle(title);
}

void editing::readBankTitlesAgain(int bank)
{
    ContentsWindow& window = contentsWindow(bank);
    // A refresh that fails is handled by bestEffort rather than thrown back to the editing window.
    forms::bestEffort({[&] { window.Data1->refresh(); }});
}
