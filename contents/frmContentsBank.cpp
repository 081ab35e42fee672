/*
 * Builds the table of contents of user banks II and III from one shared design function, picking
 * the design by bank number. Each window gets one cursor on Table3, two hidden boxes, the chapter
 * buttons and no extra menu items. contentsWindow maps a bank number to its single window, which
 * forms::form loads on first use.
 */
#include "contents/frmContentsBank.h"

#include "contents/frmContents.h"
#include "platform/forms/App.h"
#include "questiondb/Cursors.h"

namespace contents {

using questiondb::openCursor;

namespace {

// Both user banks: 21 chapters from the top, and Exit in an orange that reads
// on the dark texture of "Water" as well as on the light ones.
constexpr ContentsDesign userBank(forms::WindowShape shape, int bank, WindowButtonCaptions otherBank,
                                  const char* bankPanel)
{
    // Every user bank shows 21 chapters in 11 rows from top 24, and its first bank button always
    // leads to the main bank.
    return {
        .shape = shape,
        .bank = bank,
        .chapterCount = 21,
        .chapterRows = 11,
        .top = 24,
        .testBank2 = {"Main Test Bank", "Main Test Bank"},
        .testBank3 = otherBank,
        .bankPanel = bankPanel,
        .thirdPanel = {"User", "", "Current User", "", 5},
        .exitCaptionColor = 0x0070F0, // red 240, green 112, blue 0
        .entireTestClosesPalette = true,
    };
}

const ContentsDesign& design(int bank)
{
    static const ContentsDesign bankII =
        userBank({"frmContents2", "Test Bank II", QSize(1024, 768), forms::Start::FittedToScreen}, 2,
                 {"Text Bank 3", "Test Bank 3"}, "Test Bank #2");
    static const ContentsDesign bankIII =
        userBank({"frmContents3", "Test Bank III", QSize(1024, 768), forms::Start::FittedToScreen}, 3,
                 {"Text Bank 2", "Test Bank 2"}, "Test Bank #3");
    // Any number but 2 yields bank III's design.
    return bank == 2 ? bankII : bankIII;
}

} // namespace

frmContentsBank::frmContentsBank(int bank) : ContentsWindow(design(bank))
{
    using Self = frmContentsBank;
    static const forms::CursorDesign<Self> cursors[] = {
        {&Self::Data1, "Data1", "Access"},
    };
    forms::buildCursors(*this, cursors);

    // txtSkin is filled at each activation.
    static const forms::HiddenBoxDesign<Self> hidden[] = {
        {&Self::txtK, "txtK", "txtK"},
        {&Self::txtSkin, "txtSkin", "txtSkin"},
    };
    forms::buildHiddenBoxes(*this, hidden);

    buildButtons(*buildCanvas());
    // The empty lists add nothing to File or Options.
    buildContentsMenus<Self>(*this, {}, {});
}

frmContentsBank::~frmContentsBank() = default;

void frmContentsBank::Form_Load()
{
    // Bank II and bank III both open Table3; what tells their chapter titles apart is the fields
    // the buttons are bound to.
    openCursor(*Data1, QStringLiteral("Table3"));
}

ContentsWindow& contentsWindow(int bank)
{
    switch (bank) {
    case 1:
        // Bank 1 is the main window, not a frmContentsBank.
        return forms::form<frmContents>();
    case 2:
        return forms::form<frmContents2>();
    default:
        return forms::form<frmContents3>();
    }
}

} // namespace contents
