#include "platform/forms/PictureControl.h"

#include "platform/forms/AccessibleFactory.h"
#include "platform/forms/MouseArgs.h"
#include "platform/forms/TitleDrop.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>

namespace forms {

namespace {

// A picture is named for what it is: the window's name for the box with the
// title of the file it shows, or the note that says why no picture shows.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureControl* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* box = static_cast<const PictureControl*>(widget());
        if (!box->note().isEmpty())
            return box->note();
        const QString name = box->accessibleName();
        if (!box->hasPicture())
            return name.isEmpty() ? name : name + QStringLiteral(": none");
        if (box->picturePath().isEmpty())
            return name;
        const QString title = QFileInfo(box->picturePath()).completeBaseName();
        return name.isEmpty() ? title : name + QStringLiteral(": ") + title;
    }
};

constexpr Qt::Alignment pictureAlignment = Qt::AlignLeft | Qt::AlignTop;

// A JPEG ends with its end-of-image marker after its last scan; neither
// marker can stand inside a scan's coded data.
bool jpegIsWhole(const QByteArray& bytes)
{
    const qsizetype lastScan = bytes.lastIndexOf(QByteArrayView("\xFF\xDA"));
    return lastScan >= 0 && bytes.lastIndexOf(QByteArrayView("\xFF\xD9")) > lastScan;
}

// The picture the bytes hold, or a null image when they hold none or only
// part of one: the readers hand back what they could read of a file cut
// short (the rest grey), and the JPEG reader does so without an error.
QImage wholePicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    QImage image;
    if (!reader.read(&image) || (format == "jpeg" && !jpegIsWhole(bytes)))
        return QImage();
    return image;
}

} // namespace

PictureControl::PictureControl(QWidget* parent) : QLabel(parent)
{
    installAccessibleFactory<PictureControl, PictureAccessible>();
    setAlignment(pictureAlignment);
}

bool PictureControl::display(const QByteArray& bytes, const QString& path)
{
    const QImage loaded = bytes.isEmpty() ? QImage() : wholePicture(bytes);
    if (loaded.isNull()) {
        showNothing();
        return false;
    }
    picture_ = QPixmap::fromImage(loaded);
    bytes_ = bytes;
    path_ = path;
    setAlignment(pictureAlignment);
    setPixmap(picture_);
    renamed();
    return true;
}

// Only a picture that loaded counts as a new value for the data control: a
// missing file shows an empty box but never wipes the stored picture.
bool PictureControl::setPicture(const QString& path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        showNothing();
        return false;
    }
    const bool loaded = display(file.readAll(), path);
    dataChanged_ = dataChanged_ || loaded;
    return loaded;
}

bool PictureControl::setPictureData(const QByteArray& bytes)
{
    const bool loaded = display(bytes, QString());
    dataChanged_ = dataChanged_ || loaded;
    return loaded;
}

void PictureControl::showDrawnPicture(const QImage& image)
{
    picture_ = QPixmap::fromImage(image);
    path_.clear();
    note_.clear();
    setPixmap(picture_);
    renamed();
}

void PictureControl::clearPicture()
{
    showNothing();
    bytes_.clear();
    dataChanged_ = true;
}

void PictureControl::showNote(const QString& text)
{
    showNothing();
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    // On its own background, so the words read over any picture behind the box.
    setAutoFillBackground(true);
    setText(text);
    note_ = text;
    renamed();
}

// Shows an empty box; the value for the data control stays the last picture
// that loaded.
void PictureControl::showNothing()
{
    picture_ = QPixmap();
    path_.clear();
    note_.clear();
    QLabel::clear();
    setAlignment(pictureAlignment);
    setAutoFillBackground(false);
    renamed();
}

void PictureControl::renamed()
{
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void PictureControl::showFieldValue(const QVariant& value)
{
    if (value.isValid() && !value.isNull())
        display(value.toByteArray(), QString());
    else
        showNothing();
    bytes_ = (value.isValid() && !value.isNull()) ? value.toByteArray() : QByteArray();
    dataChanged_ = false;
}

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    const MouseArgs args = mouseArgsOf(*event);
    emit mouseDown(args.button, args.shift, args.x, args.y);
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit click();
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit dblClick();
}

void PictureControl::setAcceptsTitleDrops(bool on)
{
    acceptsTitleDrops_ = on;
    setAcceptDrops(on);
}

void PictureControl::dragEnterEvent(QDragEnterEvent* event)
{
    answerTitleDrag(*event, acceptsTitleDrops_);
}

void PictureControl::dragMoveEvent(QDragMoveEvent* event)
{
    answerTitleDrag(*event, acceptsTitleDrops_);
}

void PictureControl::dropEvent(QDropEvent* event)
{
    if (const std::optional<QString> title = takeDroppedTitle(*event, acceptsTitleDrops_))
        emit dragDrop(*title);
}

} // namespace forms
