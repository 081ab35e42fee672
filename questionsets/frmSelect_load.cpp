// The multi-chapter test window's load step, which lists the chapters of the
// chapter list, and its activation step, which paints the current skin.

#include "questionsets/frmSelect.h"

#include "appearance/CurrentSkin.h"
#include "appearance/SkinTable.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/ShowOnceRead.h"
#include "questiondb/Cursors.h"

namespace questionsets {

using forms::bestEffort;

// A chapter list the file refuses now is read when the window is shown.
void frmSelect::Form_Load()
{
    bestEffort({[&] { readChapters(); }});
}

void frmSelect::showChapters()
{
    forms::showOnceRead(*this, QStringLiteral("The multi-chapter test window was not opened"), [&] { readChapters(); });
}

void frmSelect::readChapters()
{
    if (chaptersRead_)
        return;
    showAvailable(chapterTitles());
    chaptersRead_ = true;
}

// A row without a title names no chapter a test could draw from. The whole
// list is read before any list changes, so a refused read leaves both lists
// as they were.
QStringList frmSelect::chapterTitles()
{
    if (Data1->hasRecordset())
        Data1->refresh();
    else
        questiondb::openCursor(*Data1, QStringLiteral("Table4"));
    QStringList titles;
    auto& rows = Data1->recordset();
    while (!rows.eof()) {
        if (!txtChapter->text().isEmpty())
            titles.append(txtChapter->text());
        rows.moveNext();
    }
    return titles;
}

void frmSelect::showAvailable(const QStringList& titles)
{
    List1->clear();
    for (const QString& title : titles)
        List1->addItem(title);
}

// A name that is no skin leaves the window as it looks now.
void frmSelect::Form_Activate()
{
    const appearance::Skin* skin = appearance::paintCurrentSkin(*fxBack);
    if (!skin)
        return;
    bestEffort({[&] {
        for (forms::Label* label : {Label1, Label2, Label3, Label4})
            label->setForeColor(skin->labelColor);
    }});
}

} // namespace questionsets
