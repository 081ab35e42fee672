/*
 * Checks the start-up splash from several sides: that firing its timer hands over to the table of
 * contents once, where the title picture on the table of contents lands for chosen screen sizes,
 * that a missing or broken start-up sound never blocks the start, and how the style control and
 * start-up picture look. SplashOn overrides the measured screen, so a test can fake a screen size
 * without a real display of that size. Each test builds its own ProgramFixture; the tests that
 * call contents::startUp first set up a TestContainer and add the folder's control libraries.
 */
#include "support/ProgramFixture.h"
#include "support/TestContainer.h"

#include "contents/StartUp.h"
#include "contents/frmContents.h"
#include "contents/frmSplash.h"
#include "platform/forms/ImageBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Twips.h"
#include "platform/media/WavePlayer.h"
#include "widgets/XPStyle.h"

#include <QApplication>
#include <QStyle>
#include <QtTest>

using contents::frmContents;
using contents::frmSplash;

namespace {

// A start on a screen of a chosen size: the splash measures this one.
template <int Width, int Height>
class SplashOn : public frmSplash {
protected:
    // The size comes from the template arguments, so each screen size is its own splash type and
    // app.form gives it a separate form.
    QSize screenSize() const override { return {Width, Height}; }
};

// Only the five sizes used by the tests below are mapped; any other size stops the whole test run
// through qFatal rather than falling back to the real screen.
frmSplash& startSplashOn(forms::App& app, const QSize& screen)
{
    if (screen == QSize(1024, 768))
        return app.form<SplashOn<1024, 768>>();
    if (screen == QSize(800, 600))
        return app.form<SplashOn<800, 600>>();
    if (screen == QSize(1280, 1024))
        return app.form<SplashOn<1280, 1024>>();
    if (screen == QSize(768, 1024))
        return app.form<SplashOn<768, 1024>>();
    if (screen == QSize(1024, 600))
        return app.form<SplashOn<1024, 600>>();
    qFatal("no splash for this screen");
}

} // namespace

class tst_Splash : public QObject {
    Q_OBJECT

private slots:
    // The timer is fired by hand instead of waiting out its 12500 ms, so the test checks the
    // interval and the running state first, then drives the hand-over itself.
    void handsOverToTheTableOfContentsOnce()
    {
        const testsupport::TestContainer store; // the start registers the folder's control libraries
        testsupport::ProgramFixture program;
        QVERIFY(program.folder.addControlLibraries());
        QVERIFY(contents::startUp(program.app));
        frmSplash& splash = program.app.form<frmSplash>();
        QCOMPARE(program.app.activeForm(), &splash);
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.Timer1->interval(), 12500);
        QVERIFY(splash.Timer1->isRunning());

        // The QPointer becomes null only once the splash object is deleted, which tells a
        // destroyed splash apart from one that is merely unloaded.
        QPointer<frmSplash> gone(&splash);
        splash.Timer1->fire();

        // The hand-over waits for the control libraries' trials.
        QTRY_VERIFY_WITH_TIMEOUT(!program.app.isLoaded<frmSplash>(), 30000);
        frmContents& contents = program.app.form<frmContents>();
        QCOMPARE(program.app.activeForm(), &contents);
        QVERIFY(contents.isVisible());
        QVERIFY(!program.app.isLoaded<frmSplash>());
        QTRY_VERIFY(gone.isNull()); // destroyed once control is back in the event loop
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    // The size text keeps a leading blank, and the expected left edge is 2160 twips only on 800 x
    // 600; every other listed screen expects 3000.
    void titlePictureIsPlacedForTheKnownScreens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("sizeText");
        QTest::addColumn<bool>("contentsLoaded");
        QTest::addColumn<int>("leftTwips");
        QTest::newRow("1024 x 768") << QSize(1024, 768) << " 1024 x 768" << true << 3000;
        QTest::newRow("800 x 600") << QSize(800, 600) << " 800 x 600" << true << 2160;
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << " 1280 x 1024" << false << 3000;
        QTest::newRow("768 x 1024, turned") << QSize(768, 1024) << " 768 x 1024" << false << 3000;
        QTest::newRow("1024 x 600") << QSize(1024, 600) << " 1024 x 600" << false << 3000;
    }
    void titlePictureIsPlacedForTheKnownScreens()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, sizeText);
        QFETCH(bool, contentsLoaded);
        QFETCH(int, leftTwips);
        testsupport::ProgramFixture program;

        frmSplash& splash = startSplashOn(program.app, screen);
        QCOMPARE(splash.txtRes->text(), sizeText);
        // The rest of the load step waits for the picture to be on screen.
        QVERIFY(!program.app.isLoaded<frmContents>());
        // An empty wave file name before Show, and a filled one after it, marks the point at which
        // the rest of the load step has run.
        QVERIFY(splash.Wav1->fileName().isEmpty());
        splash.Show();
        QTRY_VERIFY(!splash.Wav1->fileName().isEmpty());
        // Only the two known screens touch the table of contents during the load step.
        QCOMPARE(program.app.isLoaded<frmContents>(), contentsLoaded);

        // For the three screens that leave the table of contents unloaded, the title is still
        // expected at 3000 twips left and 240 twips top.
        const forms::ImageBox& title = *program.app.form<frmContents>().FXImage1;
        QCOMPARE(forms::toTwips(title.x()), leftTwips);
        QCOMPARE(forms::toTwips(title.y()), 240);
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    // A hand-over that comes before the picture was ever painted still
    // places the title and starts the sound first, and only once.
    void aHandOverBeforeThePictureIsShownFinishesTheLoadFirst()
    {
        testsupport::ProgramFixture program;
        frmSplash& splash = startSplashOn(program.app, QSize(800, 600));
        QVERIFY(!program.app.isLoaded<frmContents>());
        // The timer fires before Show, so the picture was never painted; the hand-over must still
        // run the whole load step itself.
        splash.Timer1->fire();

        frmContents& contents = program.app.form<frmContents>();
        QCOMPARE(program.app.activeForm(), &contents);
        QCOMPARE(forms::toTwips(contents.FXImage1->x()), 2160);
        QCOMPARE(forms::toTwips(contents.FXImage1->y()), 240);
        QVERIFY(!splash.Wav1->fileName().isEmpty());
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    void screenSizeTextOfThisScreen()
    {
        testsupport::ProgramFixture program;
        const frmSplash& splash = program.app.form<frmSplash>();
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        // Same format as the data rows above: a blank, then width, " x ", height, taken from the
        // real primary screen.
        QCOMPARE(splash.txtRes->text(), QStringLiteral(" %1 x %2").arg(screen.width()).arg(screen.height()));
        QVERIFY(!splash.txtRes->isVisible());
    }

    void startUpSoundNeverStopsTheStart_data()
    {
        QTest::addColumn<QString>("sound");
        QTest::newRow("sample sound") << "sample";
        QTest::newRow("missing") << "missing";
        QTest::newRow("not a wave file") << "text";
        QTest::newRow("a folder of that name") << "folder";
    }
    // For every case except "sample", sound2.wav is deleted first; "text" then writes a short
    // non-wave file in its place, and "folder" creates a directory with that name.
    void startUpSoundNeverStopsTheStart()
    {
        QFETCH(QString, sound);
        const testsupport::TestContainer store;
        testsupport::ProgramFixture program;
        QVERIFY(program.folder.addControlLibraries());
        const QString path = program.folder.path() + QStringLiteral("/sound2.wav");
        if (sound != QLatin1String("sample"))
            QVERIFY(QFile::remove(path));
        if (sound == QLatin1String("text")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("RIFF? no, just words\n");
        } else if (sound == QLatin1String("folder")) {
            QVERIFY(QDir(program.folder.path()).mkdir(QStringLiteral("sound2.wav")));
        }

        QVERIFY(contents::startUp(program.app));
        frmSplash& splash = program.app.form<frmSplash>();
        QTRY_VERIFY(!splash.Wav1->fileName().isEmpty());
        // The player still points at the expected path in all four cases; only the sample and the
        // text file count as playable, while the missing file and the folder do not.
        QCOMPARE(QFileInfo(splash.Wav1->fileName()).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
        QCOMPARE(splash.Wav1->hasPlayableFile(), sound == QLatin1String("sample") || sound == QLatin1String("text"));

        // Whatever happened to the sound, firing the timer must still lead to the table of
        // contents being the active form.
        splash.Timer1->fire();
        QTRY_VERIFY_WITH_TIMEOUT(!program.app.isLoaded<frmSplash>(), 30000);
        QCOMPARE(program.app.activeForm(), &program.app.form<frmContents>());
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    void styleControlKeepsItsSizeAndAppliesTheLook_data()
    {
        QTest::addColumn<QSize>("offered");
        QTest::newRow("larger") << QSize(300, 200);
        QTest::newRow("smaller") << QSize(10, 10);
        QTest::newRow("empty") << QSize(0, 0);
    }
    // Whether the offered size is larger, smaller or empty, the style control stays 810 by 810
    // twips, and both it and the whole application use the Fusion style.
    void styleControlKeepsItsSizeAndAppliesTheLook()
    {
        QFETCH(QSize, offered);
        testsupport::ProgramFixture program;
        XPStyle& style = *program.app.form<frmSplash>().XPStyle1;
        style.resize(offered);
        QCOMPARE(forms::toTwips(style.width()), 810);
        QCOMPARE(forms::toTwips(style.height()), 810);
        QCOMPARE(style.appliedStyle().toLower(), QStringLiteral("fusion"));
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
    }

    void startUpPictureIsDrawn()
    {
        testsupport::ProgramFixture program;
        const frmSplash& splash = program.app.form<frmSplash>();
        // The picture must be at least as wide and tall as the central widget, the caption must be
        // "Form1", and the window must have no frame.
        QVERIFY(splash.FXImage1->hasPicture());
        // It covers the whole client area.
        QVERIFY(splash.FXImage1->width() >= splash.centralWidget()->width());
        QVERIFY(splash.FXImage1->height() >= splash.centralWidget()->height());
        QCOMPARE(splash.caption(), QStringLiteral("Form1"));
        QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    }
};

QTEST_MAIN(tst_Splash)
#include "tst_splash.moc"
