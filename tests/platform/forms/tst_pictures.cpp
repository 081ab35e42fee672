/*
 * Tests the forms PictureBox and ImageBox controls: loading pictures from a file path or from
 * bytes, refusing unusable ones, showing and storing bound field values with their changed flag,
 * stretching, and mouse events. init() runs before every test and writes a fresh 8 by 6 red PNG
 * into a new temporary directory. The helpers build solid PNG bytes, a busy pattern picture in a
 * chosen format, and read the color shown at pixel (1, 1).
 */
#include "platform/forms/ImageBox.h"
#include "platform/forms/PictureBox.h"

#include <QBuffer>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace forms;

namespace {
// Encodes a solid RGB32 image as PNG in memory; the default 8 by 6 size is what pictureFromFile
// expects back.
QByteArray pngBytes(const QColor& color, QSize size = QSize(8, 6))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A picture whose coded data makes most of the file, so that a cut falls
// inside it rather than in the headers.
QByteArray patternBytes(const char* format)
{
    // The 160 by 120 size is what wholeJpegShows checks after loading.
    QImage image(160, 120, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 7) ^ (y * 13), (x * y) & 0xff, (x + 3 * y) & 0xff));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Truncate replaces any file already at the path, so a test can rewrite the same name.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Pixel (1, 1) lies inside even the smallest test picture, and each picture is one color, so this
// one pixel gives the color shown.
QColor shownColor(const PictureControl& box)
{
    return box.picture().toImage().pixelColor(1, 1);
}
} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, so each one gets its own directory and red.png; assigning a
    // new QTemporaryDir deletes the previous one and its files.
    void init();

    void pictureFromFile();
    void unusablePicturesShowNothing_data();
    void unusablePicturesShowNothing();
    void wholeJpegShows_data();
    void wholeJpegShows();
    void boundPictureShowsStoredBytes();
    void loadingByCodeMarksTheBoxChanged();
    void failedLoadNeverWipesTheStoredPicture();
    void clearingByCodeIsStoredAsEmpty();
    void imageBoxStretches();
    void mouseSteps();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString redPath_;
};

void PicturesTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    redPath_ = dir_->filePath(QStringLiteral("red.png"));
    QFile file(redPath_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pngBytes(Qt::red));
}

void PicturesTest::pictureFromFile()
{
    PictureBox box;
    QVERIFY(box.setPicture(redPath_));
    QVERIFY(box.hasPicture());
    QCOMPARE(box.picture().size(), QSize(8, 6));
    QCOMPARE(shownColor(box), QColor(Qt::red));
    QCOMPARE(box.picturePath(), redPath_);
}

// The rows cover a missing file, a text file, an empty path, and a JPEG and a PNG kept only to
// three quarters of their length.
void PicturesTest::unusablePicturesShowNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << "missing.jpg";
    QTest::newRow("not a picture") << "notes.txt";
    QTest::newRow("no name") << "";
    // The readers hand back the part they could read, the rest grey.
    QTest::newRow("JPEG cut short") << "cut.jpg";
    QTest::newRow("PNG cut short") << "cut.png";
}

void PicturesTest::unusablePicturesShowNothing()
{
    QFETCH(QString, name);
    writeFile(dir_->filePath(QStringLiteral("notes.txt")), "not a picture");
    for (const char* format : {"jpg", "png"}) {
        const QByteArray whole = patternBytes(format);
        // Keeps the first three quarters of the bytes: a 1000-byte file would keep 750.
        writeFile(dir_->filePath(QStringLiteral("cut.") + QLatin1String(format)), whole.left(whole.size() * 3 / 4));
    }

    ImageBox box;
    // A red picture is loaded first so the test sees a failed load clear what was shown, not just
    // show nothing.
    QVERIFY(box.setPicture(redPath_));
    // An empty name passes a null QString instead of the directory path joined with nothing.
    QVERIFY(!box.setPicture(name.isEmpty() ? QString() : dir_->filePath(name)));
    QVERIFY(!box.hasPicture());
    QVERIFY(box.pixmap().isNull()); // the old picture is gone from the screen
    QCOMPARE(box.picturePath(), QString());
}

// A JPEG is whole when its end marker follows its last scan, whatever
// comes after it.
void PicturesTest::wholeJpegShows_data()
{
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("as written") << QByteArray();
    QTest::newRow("bytes after its end") << QByteArray("trailing bytes");
}

void PicturesTest::wholeJpegShows()
{
    QFETCH(QByteArray, after);
    const QString path = dir_->filePath(QStringLiteral("whole.jpg"));
    // Trailing bytes after the picture must still let it load at its full 160 by 120.
    writeFile(path, patternBytes("jpg") + after);
    ImageBox box;
    QVERIFY(box.setPicture(path));
    QCOMPARE(box.picture().size(), QSize(160, 120));
}

// Bytes shown from a bound field display without marking the box changed, and boundValue returns
// them as given; a null value clears the picture and stores as empty.
void PicturesTest::boundPictureShowsStoredBytes()
{
    PictureBox box;
    box.setDataField(QStringLiteral("picture"));
    const QByteArray stored = pngBytes(Qt::blue);
    box.showFieldValue(stored);
    QCOMPARE(shownColor(box), QColor(Qt::blue));
    QVERIFY(!box.dataChanged());
    QCOMPARE(box.boundValue().toByteArray(), stored);

    box.showFieldValue(QVariant()); // a row without a picture
    QVERIFY(!box.hasPicture());
    QVERIFY(!box.dataChanged());
    QVERIFY(box.boundValue().toByteArray().isEmpty());
}

// Loading by path or by bytes marks the box changed; after the path load boundValue equals
// pngBytes(Qt::red), the exact bytes init wrote to the file.
void PicturesTest::loadingByCodeMarksTheBoxChanged()
{
    PictureBox box;
    box.showFieldValue(pngBytes(Qt::blue));
    QVERIFY(box.setPicture(redPath_));
    QVERIFY(box.dataChanged());
    QCOMPARE(box.boundValue().toByteArray(), pngBytes(Qt::red));

    box.showFieldValue(QVariant());
    QVERIFY(box.setPictureData(pngBytes(Qt::green)));
    QVERIFY(box.dataChanged());
    QCOMPARE(shownColor(box), QColor(Qt::green));
}

// Both failed loads return false and leave the changed flag and the stored bytes as they were.
void PicturesTest::failedLoadNeverWipesTheStoredPicture()
{
    PictureBox box;
    const QByteArray stored = pngBytes(Qt::blue);
    box.showFieldValue(stored);
    QVERIFY(!box.setPicture(dir_->filePath(QStringLiteral("gone.jpg"))));
    QVERIFY(!box.setPictureData(QByteArray("garbage")));
    QVERIFY(!box.dataChanged());
    QCOMPARE(box.boundValue().toByteArray(), stored);

    // Stored bytes that are no picture show nothing but stay as stored.
    box.showFieldValue(QByteArray("OLE header"));
    QVERIFY(!box.hasPicture());
    QCOMPARE(box.boundValue().toByteArray(), QByteArray("OLE header"));
}

// Clearing by code counts as an edit: the box is changed and stores empty bytes.
void PicturesTest::clearingByCodeIsStoredAsEmpty()
{
    PictureBox box;
    box.showFieldValue(pngBytes(Qt::blue));
    box.clearPicture();
    QVERIFY(box.dataChanged());
    QVERIFY(box.boundValue().toByteArray().isEmpty());
}

void PicturesTest::imageBoxStretches()
{
    ImageBox box;
    box.resize(80, 60);
    box.setStretch(true);
    QVERIFY(box.stretch());
    QVERIFY(box.setPicture(redPath_));
    box.setStretch(false);
    QVERIFY(!box.hasScaledContents());
}

// mouseDown carries button, shift state and position in twips, at 15 twips per pixel here: right
// is 2 and Shift 1, so a click at (10, 20) gives {2, 1, 150, 300}.
void PicturesTest::mouseSteps()
{
    PictureBox box;
    box.resize(100, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy downs(&box, &PictureControl::mouseDown);
    QSignalSpy clicks(&box, &PictureControl::click);
    QSignalSpy doubles(&box, &PictureControl::dblClick);
    QTest::mouseClick(&box, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
    QCOMPARE(downs.count(), 1);
    QCOMPARE(downs.first(), QList<QVariant>({2, 1, 150, 300})); // right, Shift, twips
    QCOMPARE(clicks.count(), 0); // only the left button clicks
    QTest::mouseClick(&box, Qt::LeftButton, Qt::ControlModifier, QPoint(1, 2));
    QCOMPARE(clicks.count(), 1);
    // Left is 1 and Ctrl 2, and (1, 2) becomes 15 and 30 twips.
    QCOMPARE(downs.last(), QList<QVariant>({1, 2, 15, 30}));
    QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(1, 2));
    QCOMPARE(doubles.count(), 1);
}

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
