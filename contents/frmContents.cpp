/*
 * Builds the main table of contents from a fixed design handed to ContentsWindow, then adds what
 * only this window carries: two cursors, three hidden boxes, the title picture and five extra File
 * and Options items. The constructor only makes controls and binds handlers; Form_Load then turns
 * on help for every window and opens the cursors on Table3 and Table6. The splash window may later
 * move the title picture, so FXImage1 stays public.
 */
#include "contents/frmContents.h"

#include "appearance/art/TitlePicture.h"
#include "helpmenu/HelpBinding.h"
#include "platform/forms/Twips.h"
#include "questiondb/Cursors.h"

namespace contents {

using questiondb::openCursor;

namespace {

// Bank 1's layout: 20 chapter buttons in 10 rows starting at top 134, with no Exit caption colour
// of its own, and the entire-test button leaves the palette open.
const ContentsDesign design = {
    .shape = {"frmContents", "Table Of Contents", QSize(1024, 768), forms::Start::FittedToScreen},
    .bank = 1,
    .chapterCount = 20,
    .chapterRows = 10,
    .top = 134,
    .testBank2 = {"Test Bank 2", "Test Bank 2"},
    .testBank3 = {"Text Bank 3", "Test bank 3"},
    .bankPanel = "Test Bank #1",
    .thirdPanel = {"", "Corvix 318 - Raze Verudev E/RE Drillmate 4.1", "", "", 5},
    .exitCaptionColor = std::nullopt,
    .entireTestClosesPalette = false,
};

} // namespace

frmContents::frmContents() : ContentsWindow(design)
{
    using Self = frmContents;
    // Static, so each table is built once and shared by every construction; each entry binds a
    // member pointer to its object name.
    static const forms::CursorDesign<Self> cursors[] = {
        {&Self::Data1, "Data1", "Access"},
        {&Self::Data2, "Data2", "Access"},
    };
    forms::buildCursors(*this, cursors);

    // txtSkin and txtRes are filled at each activation.
    static const forms::HiddenBoxDesign<Self> hidden[] = {
        {&Self::txtK, "txtK", "txtK"},
        {&Self::txtRes, "txtRes"},
        {&Self::txtSkin, "txtSkin", "txtSkin"},
    };
    forms::buildHiddenBoxes(*this, hidden);

    // The canvas is made before the picture and the buttons because both are placed on it.
    QWidget* canvas = buildCanvas();
    FXImage1 = new forms::ImageBox(canvas);
    FXImage1->setObjectName(QStringLiteral("FXImage1"));
    FXImage1->setAccessibleName(QStringLiteral("drillbook"));
    // Left 3000, top 240, 7200 by 1440 twips; the splash keeps top 240 and sets left 3000 or 2160
    // for its two known screen sizes.
    forms::setGeometryTwips(*FXImage1, 3000, 240, 7200, 1440);
    FXImage1->setStretch(true);
    // The picture is drawn at the box's current size, so it must follow the geometry call.
    FXImage1->showDrawnPicture(art::titlePicture(FXImage1->size()));
    buildButtons(*canvas);

    // The speech item heads File; the font and colour items stand in the middle of Options.
    buildContentsMenus<Self>(
        *this,
        {
            {"mnuLoadNuvia", "Load Agent Programs", &Self::mnuLoadNuvia, &Self::mnuLoadNuvia_Click},
            {"-"},
        },
        {
            {"mnuChangeFonts", "Change Screen Fonts", &Self::mnuChangeFonts, &Self::mnuChangeFonts_Click},
            {"mnuResetFonts", "Reset Screen Fonts", &Self::mnuResetFonts, &Self::mnuResetFonts_Click},
            {"-"},
            {"mnuChangeFontColor", "Change Font Color", &Self::mnuChangeFontColor, &Self::mnuChangeFontColor_Click},
            {"mnuChangeCanvas", "Change Canvas Color", &Self::mnuChangeCanvas, &Self::mnuChangeCanvas_Click},
            {"-"},
        });
}

frmContents::~frmContents() = default;

void frmContents::Form_Load()
{
    // Help requests of every window go through this one.
    helpmenu::InitHelp(this);
    // Titles and print settings: the cursors stay open all run.
    openCursor(*Data1, QStringLiteral("Table3"));
    // Data2 is opened second, on the print settings table.
    openCursor(*Data2, QStringLiteral("Table6"));
}

} // namespace contents
