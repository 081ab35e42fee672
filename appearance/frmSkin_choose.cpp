// Loading the chooser on the stored skin and showing it once that is read,
// a click that stores and previews a skin, and Exit.

#include "appearance/frmSkin.h"

#include "appearance/SkinBackground.h"
#include "appearance/SkinTable.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/ImageBox.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/ShowOnceRead.h"
#include "platform/forms/TextBox.h"
#include "settings/Settings.h"

namespace appearance {

using forms::bestEffort;

namespace {

// The chooser's own background until a skin is clicked, whatever is stored.
const QLatin1String chooserBackground("\\images\\paper2.jpg");

QString programFile(QLatin1String relative)
{
    return forms::App::current().file(relative);
}

} // namespace

// No entry is selected: the preview shows the skin every window paints, if
// it is a skin of the table. The settings are its one home, whatever an
// older copy of the program left in the flags row beside them. A row that
// cannot be read leaves the preview empty and the chooser still offers every
// skin; showSkins reads the row again.
void frmSkin::Form_Load()
{
    bestEffort({
        [&] { showStored(settings::skinName()); },
        [&] {
            for (const QString& name : skinNames())
                List1->addItem(name);
        },
        [&] { FXImage1->setPictureFile(programFile(chooserBackground)); },
    });
}

// A chooser showing no skin where one is painted would pass for a bank
// without one, and every pick would be refused while the file is held.
void frmSkin::showSkins()
{
    forms::showOnceRead(*this, QStringLiteral("The skin window was not opened"),
                        [&] { showStored(settings::readSkinName()); });
}

void frmSkin::showStored(const QString& name)
{
    txtSkin->setText(name);
    if (const Skin* skin = findSkin(name))
        fxSkin->setPicture(programFile(skin->skinPicture));
}

// The pick is stored at once, so the user need not find Exit for the choice
// to count, and only then previewed: the chooser never shows a skin the
// other windows will not paint.
void frmSkin::List1_Click()
{
    const QString name = List1->text();
    const Skin* skin = findSkin(name);
    if (!skin || !storePick(name))
        return;
    fxSkin->setPicture(programFile(skin->skinPicture));
    FXImage1->setPictureFile(programFile(skin->windowBackground));
}

// What the chooser holds is in the settings already: each pick was stored
// when it was clicked, and a refused one was told then, once.
void frmSkin::Command1_Click()
{
    Unload();
}

bool frmSkin::storePick(const QString& name)
{
    try {
        settings::saveSkin(name);
    } catch (const platform::RuntimeError& error) {
        forms::msgBox(QStringLiteral("The skin could not be saved.\n\n%1").arg(error.description()),
                      forms::vbOKOnly | forms::vbExclamation, QStringLiteral("Brisolt Software"));
        return false;
    }
    txtSkin->setText(name);
    return true;
}

} // namespace appearance
