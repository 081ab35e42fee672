// The main table of contents' own activation steps: the background's display
// mode follows the skin, and the screen is measured again for the question
// window, which lays itself out by it.

#include "contents/frmContents.h"

#include "appearance/SkinBackground.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/ScreenSize.h"
#include "settings/Markers.h"
#include "settings/Settings.h"

namespace contents {

void frmContents::activateOwnParts()
{
    forms::bestEffort({
        [&] { fxBack->setDisplayMode(txtSkin->text() == markers::nantucketTwoSkin ? 2 : 3); },
        [&] {
            settings::saveScreenSize(forms::primaryScreenSize());
            txtRes->setText(forms::screenSizeText(settings::screenSize()));
        },
    });
}

} // namespace contents
