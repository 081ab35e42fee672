#include "support/FileQuery.h"
#include "support/KeysHeard.h"
#include "support/ProgramFolder.h"
#include "support/ScreenReader.h"

#include <QProcess>
#include <QtTest>

using testsupport::KeysHeard;
using testsupport::ScreenReader;

namespace {

const QString questionWindow = QStringLiteral("Fire Fighter Test Preparation");
const QString chapter = QStringLiteral("Fire Behavior");

} // namespace

// A blind candidate edits the bank, moves through the users and reads a
// printed report with the keyboard and a real screen reader, and hears what
// each step does where the focus shows nothing of it: the lock going either
// way, the edit holding the window, the spelling menu that opens under a
// word typed and takes the next keys, the blank question New opens, the
// question a delete leaves, the user a move shows, and the lines of the page
// in the print preview, read by the screen reader's own reading keys->
class tst_ScreenReaderEdits : public QObject {
    Q_OBJECT

    // Each study has a screen reader and a program folder of its own.
    std::unique_ptr<ScreenReader> reader;
    std::unique_ptr<KeysHeard> keys;
    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<QProcess> program;

    // For a failure's report: everything said since the last key.
    mutable QByteArray said_;
    const char* said() const
    {
        said_ = keys->saidSinceKey().join(" | ").toUtf8();
        return said_.constData();
    }

private slots:
    // The program on the sample bank, with the chapter open, the keys on
    // its first choice.
    void init()
    {
        reader = std::make_unique<ScreenReader>();
        if (!reader->unavailable().isEmpty())
            QSKIP(qPrintable("no screen reader on this machine: " + reader->unavailable()));
        keys = std::make_unique<KeysHeard>(*reader);
        folder = std::make_unique<testsupport::ProgramFolder>();
        QVERIFY(folder->isValid());
        QVERIFY(folder->addProgram());
        program = std::make_unique<QProcess>();
        QVERIFY2(KeysHeard::startProgram(*reader, *folder, *program), qPrintable(program->errorString()));
        QVERIFY2(keys->heard(QStringLiteral("Table Of Contents frame"), 120) >= 0, said());
        QVERIFY(reader->pointAt(600, 400));
        QVERIFY2(keys->pressUntil(QStringLiteral("Tab"), chapter + QStringLiteral(" push button"), 40), said());
        QVERIFY2(keys->pressAndHear(QStringLiteral("space"), questionWindow + QStringLiteral(" frame"), 120), said());
        reader->waitForQuiet(1500, 60);
    }
    void cleanup()
    {
        if (program)
            KeysHeard::stopProgram(*reader, *program, QTest::currentTestFailed());
        program.reset();
        folder.reset();
        keys.reset();
        reader.reset();
    }

    void aBlindCandidateEditsWithKeys()
    {
        // The lock is heard as the status bar shows it.
        QVERIFY2(keys->pressAndHear("ctrl+u", "Questions Unlocked"), said());

        // Typing into the question holds the window until Save, and is told
        // so; a misspelt word opens the spelling menu, which takes the next
        // keys, and is told with the word and the first suggestion.
        QVERIFY2(keys->pressUntil("shift+Tab", "Question text", 4), said());
        QVERIFY(reader->press("ctrl+End"));
        reader->waitForQuiet(1500, 60);
        QVERIFY(keys->type({"space", "r", "e", "c", "i", "e", "v", "e", "space"}));
        QVERIFY2(keys->heard("Editing. First, Back, Next, Last, Exit, New and Delete are off until Save.", 60) >= 0,
                 said());
        QVERIFY2(keys->heard("Suggestions menu. recieve, not in dictionary. First suggestion: receive.", 60) >= 0,
                 said());
        // Escape leaves the word as typed.
        keys->markNow();
        QVERIFY(reader->press("Escape"));
        reader->waitForQuiet(1500, 60);

        // Save ends the edit; Delete, Yes, tells the question now shown.
        QVERIFY2(keys->pressUntil("Tab", "Save question push button", 20), said());
        QVERIFY2(keys->pressAndHear("space", "New question push button"), said());
        // The chapter's first question goes; its second takes its place.
        const QStringList chapterQuestions = testsupport::queryColumn(
            folder->databasePath(),
            QStringLiteral("SELECT Question FROM table1 WHERE Chapter = '%1' ORDER BY rowid").arg(chapter));
        const int nextNumber =
            testsupport::queryValue(
                folder->databasePath(),
                QStringLiteral("SELECT QNUM FROM table1 WHERE Chapter = '%1' ORDER BY rowid DESC").arg(chapter))
                .toInt()
            + 1;
        QVERIFY2(keys->pressAndHear("Tab", "Delete question push button"), said());
        QVERIFY2(keys->pressAndHear("space", "Do You Really Want To Delete This Question?"), said());
        reader->waitForQuiet(1500, 60);
        keys->markNow();
        QVERIFY(reader->press("Return"));
        QVERIFY2(keys->heard(chapterQuestions.value(1), 60) >= 0, said());
        QVERIFY(keys->windowBack(questionWindow));

        // New opens a blank question with the cursor in its question box.
        QVERIFY2(keys->pressUntil("shift+Tab", "New question push button", 4), said());
        QVERIFY2(keys->pressAndHear(
                     "space", QStringLiteral("New question %1 in %2, database number").arg(nextNumber).arg(chapter)),
                 said());
        QVERIFY2(keys->heard("Question, blank.") >= 0, said());
        QVERIFY2(keys->heard("Editing. First, Back, Next, Last, Exit, New and Delete are off until Save.") >= 0,
                 said());

        QVERIFY2(keys->pressAndHear("ctrl+l", "Questions Locked"), said());
    }

    void aBlindCandidateMovesThroughUsersAndReadsTheReport()
    {
        const QStringList users = testsupport::queryColumn(
            folder->databasePath(), QStringLiteral("SELECT first || ' ' || last FROM Table5 ORDER BY rowid"));
        QVERIFY(users.size() >= 2);

        // A move in the users window tells the user it shows.
        QVERIFY2(keys->openMenu("alt+f", "Enter User Information"), said());
        QVERIFY2(keys->pressAndHear("Return", "User Information frame"), said());
        reader->waitForQuiet(1500, 60);
        QVERIFY2(keys->pressUntil("Tab", ">Next> push button", 20), said());
        QVERIFY2(keys->pressAndHear("space", users.at(1)), said());
        keys->markNow();
        QVERIFY(reader->press("alt+o"));
        reader->waitForQuiet(1500, 60);
        QVERIFY(keys->windowBack(questionWindow));

        // The quick report of the chapter, in the preview: the screen
        // reader's say-all reads its page, the score among its lines.
        QVERIFY2(keys->pressAndHear("ctrl+b", "Build A Test Package frame", 60), said());
        reader->waitForQuiet(1500, 60);
        QVERIFY2(keys->pressUntil("Tab", "Quick Report push button", 20), said());
        QVERIFY2(keys->pressAndHear("space", "Include Page References?"), said());
        reader->waitForQuiet(1500, 60);
        QVERIFY2(keys->pressAndHear("n", "Brisolt Print Preview frame", 120), said());
        reader->waitForQuiet(1500, 60);
        QVERIFY2(keys->pressAndHear("Tab", "Page 1 of 1"), said());
        reader->waitForQuiet(1500, 60);
        QVERIFY2(keys->pressAndHear("KP_Add", "Your Score Is: 0"), said());
        QVERIFY2(keys->heard("Here are the questions you answered incorrectly with their correct answers", 60) >= 0,
                 said());
    }
};

QTEST_GUILESS_MAIN(tst_ScreenReaderEdits)
#include "tst_screenreaderedits.moc"
