// The question window's video player, on a short clip written for the test.
#include "data/tools/assets/mpeg1.h"
#include "platform/media/Backend.h"
#include "platform/media/MediaPlayer.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A clip of `frames` frames of one colour.
bool writeClip(const QString& path, int frames)
{
    const QSize size(64, 48);
    assets::mpeg1::Encoder encoder(size.width(), size.height());
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(220, 40, 30));
    for (int frame = 0; frame < frames; ++frame)
        encoder.addFrame(image);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(encoder.finish());
    return true;
}

} // namespace

class tst_MediaPlayer : public QObject {
    Q_OBJECT

private slots:
    // A video played to its end is reported ended once: the question window
    // moves its set on at each report, and the move gives the player the
    // next question's video (or hides it where there is none) from inside
    // the report. Played again, a video ends once again.
    void aVideoPlayedToItsEndEndsOnce_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("left as it is") << "none";
        QTest::newRow("the next question's video") << "other";
        QTest::newRow("the same video again") << "same";
        QTest::newRow("hidden: the next question has none") << "hide";
    }
    void aVideoPlayedToItsEndEndsOnce()
    {
        QFETCH(QString, next);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = dir.filePath(QStringLiteral("first.mpg"));
        const QString second = dir.filePath(QStringLiteral("second.mpg"));
        QVERIFY(writeClip(first, 12));
        QVERIFY(writeClip(second, 8));
        media::MediaPlayer player;
        player.resize(64, 48);
        QStringList ended;
        connect(&player, &media::MediaPlayer::playEnded, this, [&] {
            ended << player.fileName();
            if (ended.size() > 1)
                return;
            if (next == QLatin1String("other"))
                player.setFileName(second);
            else if (next == QLatin1String("same"))
                player.play();
            else if (next == QLatin1String("hide"))
                player.hide();
        });
        player.setFileName(first);
        player.show(); // a player on screen starts its file
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 10000);
        const QStringList expected = next == QLatin1String("other")  ? QStringList{first, second}
                                     : next == QLatin1String("same") ? QStringList{first, first}
                                                                     : QStringList{first};
        QTRY_VERIFY_WITH_TIMEOUT(ended.size() >= expected.size(), 10000);
        QTest::qWait(1000);
        QCOMPARE(ended, expected);
    }
};

int main(int argc, char* argv[])
{
    // The backend is chosen before the application makes any of it.
    media::chooseBackend();
    QApplication app(argc, argv);
    tst_MediaPlayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mediaplayer.moc"
