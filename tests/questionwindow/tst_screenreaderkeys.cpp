#include "support/HeardProgram.h"
#include "support/ProgramFolder.h"
#include "support/ScreenReader.h"

#include <QtTest>

using testsupport::HeardProgram;
using testsupport::ScreenReader;

// A blind candidate works the windows that once needed the mouse with keys
// alone, and a real screen reader tells what each key did: a chapter moved
// into the multi-chapter test by Space, and the test made from it; the
// toolbar reached by its key, each button named as the keys reach it, the
// thesaurus opened from it and left by Escape.
class tst_ScreenReaderKeys : public QObject {
    Q_OBJECT

    // The program on the screen reader's desktop, on the chapter the
    // candidate studies, the question window heard.
    bool openChapter()
    {
        ScreenReader& reader = *reader_;
        HeardProgram& program = *program_;
        if (!program.failure().isEmpty() || program.heard("Table Of Contents frame", 120) < 0
            || !reader.pointAt(600, 400))
            return false;
        if (!program.pressUntil("Tab", "Fire Behavior push button", 40))
            return false;
        if (!program.pressAndHear("space", "Fire Fighter Test Preparation frame", 120))
            return false;
        reader.waitForQuiet(1500, 60);
        return true;
    }

    // Everything heard since the last key, for a failure's message; also
    // written to the test's log, to show what a step was heard as.
    static const char* said(const HeardProgram& program)
    {
        static QByteArray words;
        words = program.saidSinceKey().join(" | ").toUtf8();
        qInfo("heard: %s", words.constData());
        return words.constData();
    }
    std::unique_ptr<ScreenReader> reader_;
    std::unique_ptr<testsupport::ProgramFolder> folder_;
    std::unique_ptr<HeardProgram> program_;

private slots:
    // Each study starts its own screen reader and program, on a folder of its own.
    void init()
    {
        reader_ = std::make_unique<ScreenReader>();
        if (!reader_->unavailable().isEmpty())
            QSKIP(qPrintable("no screen reader on this machine: " + reader_->unavailable()));
        folder_ = std::make_unique<testsupport::ProgramFolder>();
        program_ = std::make_unique<HeardProgram>(*reader_, *folder_);
    }
    void cleanup()
    {
        if (program_ && QTest::currentTestFailed())
            qWarning().noquote() << program_->report();
        program_.reset();
        folder_.reset();
        reader_.reset();
    }

    void aChapterMovedBySpaceMakesATest()
    {
        QVERIFY2(openChapter(), qPrintable(program_->failure() + said(*program_)));
        auto& reader = *reader_;
        auto& program = *program_;

        // The menu opens on its first item offered; the window opens on the
        // chapters.
        QVERIFY2(program.openMenu("alt+q", "Unlock Questions"), said(program));
        QVERIFY(program.pressUntil("Down", "Create Random Test - Multiple Chapters", 30));
        QVERIFY2(program.pressAndHear("Return", "Create A Random Test From Multiple Chapters frame", 60),
                 said(program));
        reader.waitForQuiet(1500, 30);
        QVERIFY2(program.pressUntil("Tab", "Available Chapters", 12), said(program));
        QVERIFY2(program.pressUntil("Down", "Ventilation", 30), said(program));

        // Space moves the chapter the keys stand on, and says where it went
        // and how many the test now draws from.
        QVERIFY2(
            program.pressAndHear("space", "Ventilation moved to Chapters To Include In Random Test. Chapter Count 1."),
            said(program));

        // The number of questions, then Enter makes the test: the question
        // window comes back on it.
        QVERIFY2(program.pressUntil("Tab", "Number of questions", 12), said(program));
        QVERIFY(program.press("5"));
        QVERIFY2(program.pressAndHear("Return", "Random Test - Multiple Chapters", 60), said(program));
        QVERIFY2(!reader.windowShown("Create A Random Test From Multiple Chapters"), said(program));
    }

    void theThesaurusIsLeftByEscape()
    {
        QVERIFY2(openChapter(), qPrintable(program_->failure() + said(*program_)));
        auto& reader = *reader_;
        auto& program = *program_;

        // F6 takes the keys into the toolbar, on its first button; the
        // arrows name each button they reach.
        QVERIFY2(program.pressAndHear("F6", "New Test - Clears Score Box push button"), said(program));
        QVERIFY2(program.pressAndHear("Right", "Open Saved Test To Print push button"), said(program));
        QVERIFY2(program.pressUntil("Right", "Thesaurus push button", 25), said(program));
        QVERIFY2(program.pressAndHear("Return", "BrisoltThesaurus frame", 60), said(program));
        reader.waitForQuiet(1500, 30);

        // Escape leaves it, as its close box does, and the question window
        // it came from is heard again.
        QVERIFY2(program.pressAndHear("Escape", "Fire Fighter Test Preparation frame", 60), said(program));
        QVERIFY2(!reader.windowShown(" BrisoltThesaurus"), said(program));
    }
};

QTEST_GUILESS_MAIN(tst_ScreenReaderKeys)
#include "tst_screenreaderkeys.moc"
