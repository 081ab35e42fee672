/*
 * Handles the option button's property state: resetting it, holding its five pictures, and the
 * setters that a container's property calls reach. Each setter checks the value, stores it in p_
 * and then calls changed(), which announces the property and redraws. Frame properties are looked
 * up through kFrameIds before the button's own ids. setValue clears the rest of the group before
 * it stores a selection, and fires Click unless suppressClick_ is set.
 */
#include "controls/optionbutton/CQv3dOptionCtrl.h"

#include "controls/base/PropExchange.h"
#include "controls/optionbutton/OptionWindowHooks.h"
#include "controls/optionbutton/Qv3doptClasses.h"
#include "controls/runtime/SingleByteText.h"
#include "platform/com/AutomationError.h"

#include <QAccessible>
#include <QShortcut>
#include <QWidget>

namespace qv3dopt {

using namespace com;

namespace {

Ptr<Picture> emptyPicture()
{
    return makePicture(PictureType::None);
}

// The frame's properties as this control numbers them.
constexpr controls::FrameIds kFrameIds{.borderColor = dispid::BorderColor,
                                       .fillColor = dispid::FillColor,
                                       .lightColor = dispid::LightColor,
                                       .shadowColor = dispid::ShadowColor,
                                       .textColor = dispid::TextColor,
                                       .alignment = dispid::Alignment,
                                       .bevelSize = dispid::BevelSize,
                                       .bevelStyle = dispid::BevelStyle,
                                       .borderStyle = dispid::BorderStyle,
                                       .fontStyle = dispid::FontStyle};

} // namespace

CQv3dOptionCtrl::CQv3dOptionCtrl() : CQvControl(eventsInterface)
{
    // All five picture holders start from one empty picture made here.
    picture_ = pictureChecked_ = pictureUnchecked_ = picturePressed_ = pictureGrayed_ = emptyPicture();
    // p_ is still value-initialised at this point, so the caption that the reset keeps is empty.
    ResetOptionProperties();
    suppressClick_ = false;
}

CQv3dOptionCtrl::~CQv3dOptionCtrl()
{
    // The window goes before the hooks that watch it.
    CQvControl::destroyWindow();
}

void CQv3dOptionCtrl::ResetOptionProperties()
{
    // The caption survives the reset. Every other property returns to its default, and the
    // booleans then default to TRUE (-1).
    const QByteArray caption = p_.caption;
    p_ = Properties{};
    p_.caption = caption;
    p_.autoSize = -1;
    p_.boxSize = 13;
    p_.borderColor = 0x80000006;
    p_.fillColor = 0x8000000F;
    p_.fontTransparent = -1;
    p_.lightColor = 0x80000014;
    p_.shadowColor = 0x80000010;
    p_.textColor = 0x80000012;
    picture_ = pictureChecked_ = pictureUnchecked_ = picturePressed_ = pictureGrayed_ = emptyPicture();
    mousePressed_ = false;
}

void CQv3dOptionCtrl::onResetState()
{
    // After the reset, a sited button takes its container's display name as its caption.
    // OnTextChanged then recomputes the mnemonic from the new caption.
    ResetOptionProperties();
    // A new button shows the name its container gave it.
    if (site())
        p_.caption = qvrun::singleByteText(site()->displayName());
    OnTextChanged();
}

QString CQv3dOptionCtrl::userTypeName() const
{
    return QString::fromLatin1(controlTypeName);
}

Ptr<Picture>& CQv3dOptionCtrl::pictureHolder(int id)
{
    // Any id outside the picture ids falls through to picture_. PictureGrayed and PictureGreyed
    // share one holder.
    switch (id) {
    case dispid::PictureChecked:
        return pictureChecked_;
    case dispid::PictureUnchecked:
        return pictureUnchecked_;
    case dispid::PicturePressed:
        return picturePressed_;
    case dispid::PictureGrayed:
    case dispid::PictureGreyed:
        return pictureGrayed_;
    default:
        return picture_;
    }
}

Ptr<Picture> CQv3dOptionCtrl::picture(int id)
{
    Ptr<Picture>& held = pictureHolder(id);
    // A missing or uninitialised picture is replaced in its holder, not just in the result, so
    // later reads find the empty picture.
    if (!held || held->type() == PictureType::Uninitialized)
        held = emptyPicture();
    return held;
}

void CQv3dOptionCtrl::setPicture(int id, Picture* picture, int announced)
{
    // A null picture is stored as an empty one. announced is the id passed to changed(), and it
    // may differ from id.
    pictureHolder(id) = picture ? Ptr<Picture>(picture) : emptyPicture();
    changed(announced);
}

void CQv3dOptionCtrl::changed(int id)
{
    // Only a Value change notifies assistive technology. The event reports that the checked state
    // changed.
    boundPropertyChanged(id);
    invalidate();
    if (id == dispid::Value && window()) {
        QAccessible::State checked;
        checked.checked = true;
        QAccessibleStateChangeEvent event(window(), checked);
        QAccessible::updateAccessibility(&event);
    }
}

void CQv3dOptionCtrl::setShort(int id, std::int16_t v)
{
    // The ranged setter checks, then stores, then announces. For example, WallPaper 3 lies outside
    // 0 to 2 and goes to refuse().
    auto ranged = [&](std::int16_t& member, int lowest, int highest) {
        if (!controls::within(v, lowest, highest))
            refuse();
        member = v;
        changed(id);
    };
    // Frame shorts are matched first; frameShort supplies each one's member and range.
    if (const auto frame = controls::frameShort(p_, kFrameIds, id))
        return ranged(*frame->member, frame->lowest, frame->highest);
    switch (id) {
    // MousePointer is checked by setMousePointer, then stored and redrawn without going through
    // changed().
    case dispid::MousePointer:
        // Checked before it is kept, and announced as itself.
        setMousePointer(v, id);
        p_.mousePointer = v;
        invalidate();
        return;
    case dispid::BoxSize:
        return ranged(p_.boxSize, 0, INT16_MAX);
    case dispid::WallPaper:
        return ranged(p_.wallPaper, 0, 2);
    case dispid::BoxAlignment:
        return ranged(p_.boxAlignment, 0, 1);
    case dispid::Group:
        return ranged(p_.group, 0, INT16_MAX);
    case dispid::DataStyle:
        return ranged(p_.dataStyle, 0, 1);
    default:
        // An id that is neither a frame short nor one of the button's shorts is reported as a
        // missing member.
        throw AutomationError{kMemberNotFound, {}, 0};
    }
}

void CQv3dOptionCtrl::setColor(int id, std::uint32_t v)
{
    // Only the frame's colours are settable here, and no colour value is range-checked.
    std::uint32_t* color = controls::frameColor(p_, kFrameIds, id);
    if (!color)
        throw AutomationError{kMemberNotFound, {}, 0};
    *color = v;
    changed(id);
}

void CQv3dOptionCtrl::setBool(int id, std::int32_t v)
{
    // Booleans are stored as given without a check. Any non-zero value reads as TRUE.
    switch (id) {
    case dispid::AutoSize:
        p_.autoSize = v;
        break;
    case dispid::FontTransparent:
        p_.fontTransparent = v;
        break;
    case dispid::Multiline:
        p_.multiline = v;
        break;
    case dispid::CheckBox2d:
        p_.checkBox2d = v;
        break;
    case dispid::DataStyleCaseSens:
        p_.dataStyleCaseSens = v;
        break;
    default:
        throw AutomationError{kMemberNotFound, {}, 0};
    }
    changed(id);
}

void CQv3dOptionCtrl::setValue(std::int16_t v)
{
    // A container's TRUE (-1) selects the button like 1.
    if (v == -1)
        v = 1;
    if (!controls::within(v, 0, 1))
        refuse();
    // Setting the current value again does nothing. For example, setValue(-1) on a selected button
    // becomes 1, matches p_.value, and fires no Click.
    if (v == p_.value)
        return;
    // The rest of the group is cleared before this button shows selected.
    if (v == 1)
        SelectInGroup(1);
    p_.value = v;
    changed(dispid::Value);
    // Click fires only for a selection, never for clearing.
    if (p_.value == 1 && !suppressClick_)
        fireSimple(event::Click);
}

void CQv3dOptionCtrl::setCaption(const QByteArray& caption)
{
    // Both texts are cut to kMaxTextLength bytes before they are stored.
    p_.caption = caption.left(controls::kMaxTextLength);
    OnTextChanged();
    changed(dispid::Caption);
}

void CQv3dOptionCtrl::setDataText(const QByteArray& text)
{
    p_.dataText = text.left(controls::kMaxTextLength);
    changed(dispid::DataText);
}

void CQv3dOptionCtrl::fireSimple(int id)
{
    fireEvent(id);
}

} // namespace qv3dopt
