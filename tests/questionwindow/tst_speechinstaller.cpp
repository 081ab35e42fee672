/*
 * Tests the window that starts the speech setup programs for the chosen system: the
 * choice-to-program mapping on its own, the window's look when opened, and what one click on its
 * button does with no choice, with runnable programs and with one that cannot start, plus the
 * route to it from the contents window's File menu. Each test gets a fresh ProgramFixture with the
 * contents window loaded. Small programs written into the fixture's folder leave a
 * "<name>.started" file when run, and the stored AgentInstall flag is read straight from the
 * database, so each test sees what the click started and recorded.
 */
#include "support/FileQuery.h"
#include "support/MarkingTool.h"
#include "support/ProgramFixture.h"

#include "contents/frmContents.h"
#include "platform/data/DataControl.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "questionwindow/frmLoadNuvia.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using questionwindow::frmLoadNuvia;
using questionwindow::SystemChoice;

// Lets SystemChoice be a column type for QTest::addColumn and QFETCH in the data-driven tests
// below.
Q_DECLARE_METATYPE(SystemChoice)

namespace {

// The only box a successful install should show.
const QString restart = QStringLiteral("Please Restart This Program - Thank You!");
// The critical box shown when the button is clicked with neither option set.
const QString chooseFirst = QStringLiteral("You must first choose your operating system");

} // namespace

class tst_SpeechInstaller : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramFixture> program;

    // The setup programs of the test's folder: each leaves "<name>.started".
    void writeInstallers(const QStringList& names)
    {
        // A failed QVERIFY here returns from this helper only; the calling test goes on but is
        // already marked failed.
        for (const QString& name : names)
            QVERIFY(!testsupport::writeMarkingTool(program->folder.path(), name, name + QStringLiteral(".started"))
                         .isEmpty());
    }
    bool started(const QString& name) const
    {
        // The marker exists only once the named program has actually run; nothing here deletes it,
        // so each test relies on its own fresh folder.
        return QFile::exists(program->folder.filePath(name + QStringLiteral(".started")));
    }
    QString storedFlag() const
    {
        // Read straight from the database, not through settings, so a test sees what was written
        // to disk; the tests expect "No" or "Yes".
        return testsupport::queryValue(program->databasePath(), QStringLiteral("SELECT AgentInstall FROM Table13"))
            .toString();
    }
    frmLoadNuvia& openInstaller(SystemChoice choice)
    {
        // With SystemChoice::None no option is clicked, so the form opens as it first shows.
        frmLoadNuvia& installer = program->app.form<frmLoadNuvia>();
        installer.Show();
        // The user clicks the option's round mark.
        forms::OptionButton* option = choice == SystemChoice::WindowsXP      ? installer.Option1
                                      : choice == SystemChoice::OlderWindows ? installer.Option2
                                                                             : nullptr;
        if (option) {
            // The click lands six pixels in at mid-height, on the round mark itself rather than
            // the caption.
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            // Wrapped in a lambda because QVERIFY's failure return cannot leave a function
            // returning a reference; a failure still marks the test failed.
            [&] { QVERIFY(option->value()); }();
        }
        return installer;
    }

private slots:
    void init()
    {
        // A new fixture per test, so flags, boxes and marker files never carry over from one test
        // to the next.
        program = std::make_unique<testsupport::ProgramFixture>();
        program->app.form<contents::frmContents>();
    }
    void cleanup()
    {
        // Checked before the fixture goes, so unexpected or unanswered message boxes fail the test
        // that caused them.
        QVERIFY2(program->boxes.ok(), qPrintable(program->boxes.problems()));
        program.reset();
    }

    void speechInstallers_data()
    {
        QTest::addColumn<SystemChoice>("choice");
        QTest::addColumn<QStringList>("installers");
        // No choice means no programs at all, not a default set.
        QTest::newRow("none") << SystemChoice::None << QStringList();
        // QCOMPARE on lists checks order too: TruVoice must come first for both systems.
        QTest::newRow("Windows XP") << SystemChoice::WindowsXP
                                    << QStringList({QStringLiteral("\\TruVoice.exe"), QStringLiteral("\\SPchapi.exe")});
        QTest::newRow("older Windows") << SystemChoice::OlderWindows
                                       << QStringList({QStringLiteral("\\TruVoice.exe"), QStringLiteral("\\MSagent.exe")});
    }
    void speechInstallers()
    {
        QFETCH(SystemChoice, choice);
        QFETCH(QStringList, installers);
        QCOMPARE(questionwindow::speechInstallers(choice), installers);
    }

    void opensWithNoChoice()
    {
        // None opens the form untouched, to see the state a user first meets.
        frmLoadNuvia& installer = openInstaller(SystemChoice::None);
        QCOMPARE(installer.windowTitle(), QStringLiteral("Install Agent Files"));
        QVERIFY(!installer.Option1->value());
        QVERIFY(!installer.Option2->value());
        QCOMPARE(installer.Option2->caption(), QStringLiteral("Windows 95, 98, NT, 2000,98 SE, Windows ME"));
        QVERIFY(installer.Text1->text().startsWith(
            QStringLiteral("In order for Nuvia the animated agent to work properly on \r\n")));
        QVERIFY(installer.Text1->text().endsWith(QStringLiteral("restart the software.\r\n")));
        // Six line breaks: the text is six lines, each ending in CR LF.
        QCOMPARE(installer.Text1->text().count(QStringLiteral("\r\n")), 6);
        // All six lines are seen at once, with no scroll bar beside them.
        auto* box = qobject_cast<QPlainTextEdit*>(installer.Text1->editor());
        QVERIFY(box);
        // The layout and scroll bar settle only once the window is shown, so both checks below
        // wait for it.
        QVERIFY(QTest::qWaitForWindowExposed(&installer));
        QVERIFY(!box->verticalScrollBar()->isVisible());
        QTextCursor lastLine = box->document()->find(QStringLiteral("restart the software."));
        QVERIFY(!lastLine.isNull());
        // The last line's bottom lies inside the viewport, so all six lines are visible without
        // scrolling.
        QVERIFY(box->cursorRect(lastLine).bottom() < box->viewport()->height());
    }

    void withoutAChoiceNothingHappens()
    {
        // All three programs exist, so nothing starting here is owed to the missing choice, not to
        // missing files.
        writeInstallers({QStringLiteral("TruVoice"), QStringLiteral("SPchapi"), QStringLiteral("MSagent")});
        // A prepared OK reply for the one box expected, so the click does not block.
        program->boxes.answer(forms::vbOK);
        frmLoadNuvia& installer = openInstaller(SystemChoice::None);
        QTest::mouseClick(installer.Command1, Qt::LeftButton);
        QCOMPARE(program->boxes.shown().size(), 1);
        QCOMPARE(program->boxes.shown().first().text, chooseFirst);
        QCOMPARE(program->boxes.shown().first().title, QStringLiteral("Brisolt Speaks"));
        QCOMPARE(program->boxes.shown().first().icon, int(forms::vbCritical));
        // The window stays loaded and visible for the user to choose and try again.
        QVERIFY(program->app.isLoaded<frmLoadNuvia>());
        QVERIFY(installer.isVisible());
        QCOMPARE(storedFlag(), QStringLiteral("No"));
    }

    void install_data()
    {
        QTest::addColumn<SystemChoice>("choice");
        QTest::addColumn<QString>("flagBefore");
        QTest::addColumn<QStringList>("startedPrograms");
        QTest::addColumn<QString>("notStarted");
        QTest::newRow("Windows XP") << SystemChoice::WindowsXP << "No"
                                    << QStringList({QStringLiteral("TruVoice"), QStringLiteral("SPchapi")})
                                    << "MSagent";
        QTest::newRow("older Windows") << SystemChoice::OlderWindows << "No"
                                       << QStringList({QStringLiteral("TruVoice"), QStringLiteral("MSagent")})
                                       << "SPchapi";
        // Starting from "Yes" shows that an earlier install does not stop the programs running
        // again.
        QTest::newRow("again, after an install") << SystemChoice::WindowsXP << "Yes"
                                                 << QStringList({QStringLiteral("TruVoice"), QStringLiteral("SPchapi")})
                                                 << "MSagent";
    }
    // Both programs start, the flag is stored at once, the window goes and
    // the user is asked to restart; the next opening has no choice made.
    void install()
    {
        QFETCH(SystemChoice, choice);
        QFETCH(QString, flagBefore);
        QFETCH(QStringList, startedPrograms);
        QFETCH(QString, notStarted);
        // The flag is written before the window opens, so the click's write is what the check
        // below sees.
        settings::store().write(settings::Row::Flags, {{QStringLiteral("AgentInstall"), flagBefore}});
        writeInstallers({QStringLiteral("TruVoice"), QStringLiteral("SPchapi"), QStringLiteral("MSagent")});
        program->boxes.answer(forms::vbOK);

        frmLoadNuvia& installer = openInstaller(choice);
        QTest::mouseClick(installer.Command1, Qt::LeftButton);

        QCOMPARE(storedFlag(), QStringLiteral("Yes"));
        // The settings layer agrees with the database column read just above.
        QCOMPARE(settings::agentInstalled(), std::optional(true));
        QVERIFY(!program->app.isLoaded<frmLoadNuvia>());
        QCOMPARE(program->boxes.shown().size(), 1);
        QCOMPARE(program->boxes.shown().first().text, restart);
        QCOMPARE(program->boxes.shown().first().title, QStringLiteral("Brisolt Speaks"));
        // Retried until timeout, since a started program may leave its marker after the click
        // returns.
        for (const QString& name : startedPrograms)
            QTRY_VERIFY2(started(name), qPrintable(name));
        // The other system's program must not run.
        QVERIFY(!started(notStarted));

        // Pending events run before reopening, so the second opening is checked after the window
        // closed.
        QCoreApplication::processEvents();
        frmLoadNuvia& fresh = openInstaller(SystemChoice::None);
        QVERIFY(!fresh.Option1->value());
        QVERIFY(!fresh.Option2->value());
    }

    void unstartableInstaller_data()
    {
        QTest::addColumn<SystemChoice>("choice");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("broken");   // the program that cannot start
        QTest::addColumn<QString>("state");    // "missing", "not runnable", "folder"
        QTest::addColumn<QString>("firstRuns"); // started before the failure, or ""
        // TruVoice is missing, so the step fails before anything runs.
        QTest::newRow("first missing") << SystemChoice::WindowsXP << QStringList({QStringLiteral("SPchapi")})
                                       << "TruVoice" << "missing" << "";
        // TruVoice runs, then the step stops at the missing SPchapi.
        QTest::newRow("second missing") << SystemChoice::WindowsXP << QStringList({QStringLiteral("TruVoice")})
                                        << "SPchapi" << "missing" << "TruVoice";
        QTest::newRow("second of the older choice missing")
            << SystemChoice::OlderWindows << QStringList({QStringLiteral("TruVoice"), QStringLiteral("SPchapi")})
            << "MSagent" << "missing" << "TruVoice";
        // TruVoice exists but cannot run, so MSagent after it never starts.
        QTest::newRow("first not runnable") << SystemChoice::OlderWindows
                                            << QStringList({QStringLiteral("MSagent")}) << "TruVoice"
                                            << "not runnable" << "";
        QTest::newRow("second a folder") << SystemChoice::WindowsXP << QStringList({QStringLiteral("TruVoice")})
                                         << "SPchapi" << "folder" << "TruVoice";
    }
    // The step ends at the program that cannot start, with a message naming
    // it; the flag stays "No" and the window stays for another try.
    void unstartableInstaller()
    {
        QFETCH(SystemChoice, choice);
        QFETCH(QStringList, present);
        QFETCH(QString, broken);
        QFETCH(QString, state);
        QFETCH(QString, firstRuns);
        writeInstallers(present);
        const QString brokenPath = program->folder.filePath(broken);
        // The file is written without an execute bit, so it exists but cannot run; "missing"
        // writes nothing at that path.
        if (state == QLatin1String("not runnable")) {
            QFile file(brokenPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\n");
        } else if (state == QLatin1String("folder")) {
            // A folder takes the program's path, so the name exists but is not a file.
            QVERIFY(QDir().mkpath(brokenPath));
        }
        program->boxes.answer(forms::vbOK);

        frmLoadNuvia& installer = openInstaller(choice);
        QTest::mouseClick(installer.Command1, Qt::LeftButton);

        QCOMPARE(program->boxes.shown().size(), 1);
        const forms::ShownBox& box = program->boxes.shown().first();
        // The box must name the full path of the program that failed.
        QVERIFY2(box.text.contains(brokenPath), qPrintable(box.text));
        QCOMPARE(box.icon, int(forms::vbCritical));
        QCOMPARE(storedFlag(), QStringLiteral("No"));
        // The settings layer reports the flag as false, not unset.
        QCOMPARE(settings::agentInstalled(), std::optional(false));
        QVERIFY(program->app.isLoaded<frmLoadNuvia>());
        // When the broken program comes second, the first one still ran before the failure.
        if (!firstRuns.isEmpty())
            QTRY_VERIFY(started(firstRuns));
        else
            QVERIFY(!started(present.first()));
    }

    // The table of contents' File menu offers the installer whatever the flag holds.
    void theFileMenuOpensTheInstaller_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("not installed") << "No";
        QTest::newRow("installed") << "Yes";
    }
    void theFileMenuOpensTheInstaller()
    {
        QFETCH(QString, flag);
        auto& contentsWindow = program->app.form<contents::frmContents>();
        // The flag is written before the click, so both rows show the menu ignores it.
        settings::store().write(settings::Row::Flags, {{QStringLiteral("AgentInstall"), flag}});
        // Emitting the item's click runs its handler as a menu choice would.
        emit contentsWindow.mnuLoadNuvia->click();
        QVERIFY(program->app.isLoaded<frmLoadNuvia>());
        QVERIFY(program->app.form<frmLoadNuvia>().isVisible());
    }
};

QTEST_MAIN(tst_SpeechInstaller)
#include "tst_speechinstaller.moc"
