/*
 * Builds the "Chapter Palette" window from a design measured in twips: a window that stays above
 * the program's other windows, a scrolling canvas of the design's size, and the skin background
 * covering it. Table rows then create the two cursors, the hidden boxes, the four buttons and the
 * title box, each wired to its frmQ step. Next come the chapter list, with its drag picture and
 * click, double-click and press handlers, and the two picture targets that take dropped titles.
 * "&Save" and "&Delete" start disabled, as do both drop targets.
 */
#include "editing/frmQ.h"

#include "appearance/SkinBackground.h"
#include "appearance/art/ChapterDragPicture.h"
#include "appearance/art/PalettePictures.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowKit.h"

#include <QPixmap>

namespace editing {

namespace {

// The client area of the design, in twips.
constexpr int designWidth = 3000;
constexpr int designHeight = 3375;

} // namespace

frmQ::frmQ()
{
    // The design's twip size converted once and used for both the window's client area and the
    // scrolling canvas.
    const QSize design = forms::rectFromTwips(0, 0, designWidth, designHeight).size();
    // Above every window of the program, so titles can be dragged from it
    // onto the chapter buttons whichever window is in front.
    forms::shapeWindow(*this, {"frmQ", "Chapter Palette", design, forms::Start::AsPlaced, true,
                               Qt::Window | Qt::WindowStaysOnTopHint});
    QWidget& canvas = *forms::makeScrollingCanvas(*this, design);

    FXImage1 = new appearance::SkinBackground(&canvas);
    FXImage1->setObjectName(QStringLiteral("FXImage1"));
    forms::coverCanvas(canvas, *FXImage1);

    using W = frmQ;
    static const forms::CursorDesign<W> cursors[] = {
        {&W::Data1, "Data1", "Access"},
        {&W::Data2, "Data2", "Access"},
    };
    // The cursors are built before the hidden boxes, because txtKo2's row binds that box to
    // Data1's Chapter field.
    forms::buildCursors(*this, cursors);
    static const forms::HiddenBoxDesign<W> hidden[] = {
        {&W::txtKo2, "txtKo2", "", &W::Data1, "Chapter"},
        {&W::txtLook, "txtLook", "txtLook"},
        {&W::txtLocate, "txtLocate", "txtLocate"},
    };
    forms::buildHiddenBoxes(*this, hidden);

    // clang-format off
    static const forms::ButtonDesign<W> buttons[] = {
        {&W::cmdNew, "cmdNew", "&Add New", {60, 60, 930, 375}, &W::cmdNew_Click},
        {&W::cmdSave, "cmdSave", "&Save", {1035, 60, 930, 375}, &W::cmdSave_Click, "", "", forms::Disabled},
        // Escape removes the chapter while the button is enabled.
        {&W::cmdDelete, "cmdDelete", "&Delete", {2010, 60, 930, 375}, &W::cmdDelete_Click, "", "",
         forms::Disabled | forms::Cancel},
        {&W::cmdExit, "cmdExit", "&Cancel", {1035, 2895, 930, 375}, &W::cmdExit_Click},
    };
    // clang-format on
    forms::buildButtons(*this, canvas, buttons);

    // clang-format off
    static const forms::BoxDesign<W> boxes[] = {
        {&W::txtChapter, "txtChapter", "Chapter title", {60, 495, 2880, 345}, nullptr, nullptr,
         forms::TextBox::SingleLine, forms::Locked},
    };
    // clang-format on
    forms::buildBoxes(*this, canvas, boxes);
    // The title box starts in its not-typing look: black text on the palette's base colour, which
    // the next line replaces with white.
    showTyping(false);
    txtChapter->setBackColor(0xFFFFFF);
    connect(txtChapter, &forms::TextBox::keyPress, this, &W::txtChapter_KeyPress);
    connect(txtChapter, &forms::TextBox::edited, this, &W::txtChapter_Edited);

    lstA = new forms::ListBox(&canvas);
    lstA->setObjectName(QStringLiteral("lstA"));
    lstA->setAccessibleName(QStringLiteral("Chapter titles"));
    forms::setGeometryTwips(*lstA, 60, 900, 2880, 1890);
    lstA->setDragIcon(QPixmap::fromImage(art::chapterDragPicture()));
    connect(lstA, &forms::ListBox::click, this, &W::lstA_Click);
    connect(lstA, &forms::ListBox::dblClick, this, &W::lstA_DblClick);
    connect(lstA, &forms::ListBox::mouseDown, this, &W::lstA_MouseDown);

    // Each row gives the member to fill, the picture, the left edge in twips, the tooltip that
    // also serves as the accessible name, and the drop step; both targets share a top of 2850 and
    // a 480-twip square.
    const struct {
        forms::PictureBox* W::*member;
        const char* name;
        QImage picture;
        int left;
        const char* toolTip;
        void (W::*dragDrop)(const QString&);
    } targets[] = {
        {&W::Waste, "Waste", art::wasteBasketPicture(), 60, "Delete Only The Button Caption, Keep All Questions.",
         &W::Waste_DragDrop},
        {&W::Image1, "Image1", art::chapterRemovalPicture(), 2460,
         "Delete The Button Caption And All The Questions For This Chapter.  Use With Care!", &W::Image1_DragDrop},
    };
    for (const auto& row : targets) {
        auto* picture = new forms::PictureBox(&canvas);
        picture->setObjectName(QString::fromLatin1(row.name));
        picture->setToolTip(QString::fromUtf8(row.toolTip));
        picture->setAccessibleName(QString::fromUtf8(row.toolTip));
        forms::setGeometryTwips(*picture, row.left, 2850, 480, 480);
        picture->showDrawnPicture(row.picture);
        picture->setEnabled(false); // the load step offers them
        picture->setAcceptsTitleDrops(true);
        connect(picture, &forms::PictureControl::dragDrop, this, row.dragDrop);
        // Stores the new picture through the member pointer, so the loop fills Waste and then
        // Image1.
        this->*row.member = picture;
    }

    // Tab order by object name, starting at "&Cancel".
    forms::setTabOrder(*this, {"cmdExit", "lstA", "cmdNew", "cmdDelete", "txtChapter", "cmdSave"});
}

frmQ::~frmQ() = default;

} // namespace editing
