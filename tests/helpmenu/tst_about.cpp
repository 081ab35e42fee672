/*
 * Checks the about box: the version line built from three numbers, the captions it has once
 * loaded, and that OK unloads it so the next use starts from design values. It also checks how
 * System Info finds a tool through two keys written to registry.ini in the program folder, and
 * that a box appears when no tool starts. Further tests check that a screen reader reaches every
 * line, and that GetKeyValue empties its out value when a key or value is missing. Each test
 * builds its own ProgramFixture, and any box a step will show is answered through its scripted
 * boxes before that step runs.
 */
#include "support/MarkingTool.h"
#include "support/ProgramFixture.h"

#include "helpmenu/frmAbout.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Label.h"
#include "platform/registry/Registry.h"

#include <QAccessible>
#include <QSettings>
#include <QtTest>

using helpmenu::frmAbout;

namespace {

// A tool that leaves a mark beside itself when it is started.
QString writeMarkingTool(const QString& folder, const QString& name)
{
    // An empty result means the tool could not be written, which is why callers check isEmpty; the
    // mark is the file named started that systemInformation looks for in the tool's folder.
    return testsupport::writeMarkingTool(folder, name, QStringLiteral("started"));
}

// A null argument leaves its key out altogether, while an empty one is stored as an empty value,
// which the "first key empty" row depends on.
void writeStore(const QString& programFolder, const QString& path, const QString& toolsFolder)
{
    QSettings store(programFolder + QStringLiteral("/registry.ini"), QSettings::IniFormat);
    if (!path.isNull())
        store.setValue(frmAbout::systemInformationKey + QStringLiteral("/Path"), path);
    if (!toolsFolder.isNull())
        store.setValue(frmAbout::toolsLocationKey + QStringLiteral("/SystemInformation"), toolsFolder);
    // The store is flushed to disk here, before the about box is shown, so the form sees the keys
    // when it reads the same file.
    store.sync();
}

} // namespace

class tst_About : public QObject {
    Q_OBJECT

private slots:
    // Each number is printed in decimal with no padding and no trimming, so 2, 0, 0 gives Version
    // 2.0.0 and 10, 12, 7 gives Version 10.12.7.
    void versionText_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("expected");
        QTest::newRow("1.5.61") << 1 << 5 << 61 << "Version 1.5.61";
        QTest::newRow("zeros are not padded away") << 2 << 0 << 0 << "Version 2.0.0";
        QTest::newRow("two digits") << 10 << 12 << 7 << "Version 10.12.7";
    }
    void versionText()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, revision);
        QFETCH(QString, expected);
        QCOMPARE(helpmenu::versionText(major, minor, revision), expected);
    }

    // Loading alone, with no Show, fills the captions: the version label carries the build's
    // version macro, the title follows the dialogs' application title, and the form's own caption
    // stays empty.
    void loadShowsTitleAndThisBuildsVersion()
    {
        testsupport::ProgramFixture program;
        frmAbout& about = program.app.form<frmAbout>();
        QCOMPARE(about.lblVersion->caption(), QStringLiteral("Version " DRILLBOOK_VERSION));
        QCOMPARE(about.lblTitle->caption(), program.app.dialogs().applicationTitle());
        QCOMPARE(about.caption(), QString());
        QCOMPARE(about.cmdOK->caption(), QStringLiteral("OK"));
        QCOMPARE(about.cmdSysInfo->caption(), QStringLiteral("&System Info..."));
    }

    // OK unloads the form rather than hiding it, so the caption changed after Show is gone once
    // form<frmAbout>() loads a fresh one.
    void okUnloadsAndTheNextShowLoadsAgain()
    {
        testsupport::ProgramFixture program;
        frmAbout& about = program.app.form<frmAbout>();
        about.Show();
        about.lblVersion->setCaption(QStringLiteral("changed"));
        QTest::mouseClick(about.cmdOK, Qt::LeftButton);
        QVERIFY(!program.app.isLoaded<frmAbout>());
        QCOMPARE(program.app.form<frmAbout>().lblVersion->caption(), QStringLiteral("Version " DRILLBOOK_VERSION));
    }

    // The tool is written either under the name the first key points at or as
    // frmAbout::systemInformationProgram in the folder the second key names. A set first key is
    // used even when it leads nowhere: the last row finds no start although the tool sits in that
    // folder.
    void systemInformation_data()
    {
        QTest::addColumn<QString>("path");        // value of the first key; null: absent
        QTest::addColumn<QString>("toolsFolder"); // value of the second key; null: absent
        QTest::addColumn<QString>("toolIn");      // where the test puts the tool: "path", "tools", ""
        QTest::addColumn<bool>("started");
        QTest::newRow("no store") << QString() << QString() << "" << false;
        QTest::newRow("first key names the program") << "@tool/sysinfo-viewer" << QString() << "path" << true;
        QTest::newRow("second key names its folder") << QString() << "@tool" << "tools" << true;
        QTest::newRow("first key wins") << "@tool/sysinfo-viewer" << "@elsewhere" << "path" << true;
        QTest::newRow("second key, folder without it") << QString() << "@tool" << "" << false;
        QTest::newRow("first key, program missing") << "@tool/sysinfo-viewer" << QString() << "" << false;
        QTest::newRow("first key empty") << "" << QString() << "" << false;
        QTest::newRow("first key, folder not a program") << "@tool" << QString() << "tools" << false;
    }
    void systemInformation()
    {
        QFETCH(QString, path);
        QFETCH(QString, toolsFolder);
        QFETCH(QString, toolIn);
        QFETCH(bool, started);
        testsupport::ProgramFixture program;
        QTemporaryDir tools;
        const QString toolFolder = tools.path() + QStringLiteral("/tool");
        QDir().mkpath(toolFolder);
        // Turns the placeholders into paths under the temporary folder; the folder that @elsewhere
        // becomes is never created.
        const auto place = [&](QString value) {
            value.replace(QStringLiteral("@tool"), toolFolder);
            value.replace(QStringLiteral("@elsewhere"), tools.path() + QStringLiteral("/elsewhere"));
            return value;
        };
        if (toolIn == QLatin1String("path"))
            QVERIFY(!writeMarkingTool(toolFolder, QStringLiteral("sysinfo-viewer")).isEmpty());
        else if (toolIn == QLatin1String("tools"))
            QVERIFY(!writeMarkingTool(toolFolder, frmAbout::systemInformationProgram).isEmpty());
        // With both keys absent, nothing is written to registry.ini.
        if (!path.isNull() || !toolsFolder.isNull())
            writeStore(program.folder.path(), path.isNull() ? QString() : place(path),
                       toolsFolder.isNull() ? QString() : place(toolsFolder));

        // The answer is queued before the click that shows the box; when the tool should start,
        // none is queued, so a box shown anyway would go unanswered.
        if (!started)
            program.boxes.answer(forms::vbOK);
        frmAbout& about = program.app.form<frmAbout>();
        about.Show();
        QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);

        if (started) {
            // QTRY_VERIFY polls, because the tool leaves its mark some time after the click has
            // returned.
            QTRY_VERIFY(QFile::exists(toolFolder + QStringLiteral("/started")));
            QVERIFY(program.boxes.shown().isEmpty());
        } else {
            // A failure shows exactly one plain OK box with no icon, titled with the application
            // title.
            QCOMPARE(program.boxes.shown().size(), 1);
            const forms::ShownBox& box = program.boxes.shown().first();
            QCOMPARE(box.text, QStringLiteral("System Information Is Unavailable At This Time"));
            QCOMPARE(box.title, program.app.dialogs().applicationTitle());
            QCOMPARE(box.buttons, int(forms::vbOKOnly));
            QCOMPARE(box.icon, 0);
            QVERIFY(!QFile::exists(toolFolder + QStringLiteral("/started")));
        }
        // The about box stays open either way.
        QVERIFY(program.app.isLoaded<frmAbout>());
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    // The name, version and notice reach a screen reader: the box opens on
    // OK with the name and version as its description, and Tab goes on from
    // the buttons to each line, read as a read-only field named for its role.
    void aScreenReaderReadsEveryLine()
    {
        testsupport::ProgramFixture program;
        frmAbout& about = program.app.form<frmAbout>();
        about.Show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        // Focus starts on OK, so the first Tab in the loop below reaches System Info and the last
        // one comes back round to OK.
        QCOMPARE(QApplication::focusWidget(), about.cmdOK);
        const QString arrival = QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Description);
        QVERIFY2(arrival.contains(about.lblTitle->caption()) && arrival.contains(about.lblVersion->caption()),
                 qPrintable(arrival));

        // The order in which Tab is expected to move; an empty role marks a button, for which only
        // focus is checked.
        const QList<std::pair<QWidget*, QString>> stops = {
            {about.cmdSysInfo, {}},
            {about.lblTitle, QStringLiteral("Program")},
            {about.lblVersion, QStringLiteral("Version")},
            {about.lblDescription, QStringLiteral("About")},
            {about.lblDisclaimer, QStringLiteral("Notice")},
            {about.cmdOK, {}},
        };
        for (const auto& [control, role] : stops) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), control);
            if (role.isEmpty())
                continue;
            // The static_cast holds only because every row with a role names one of the form's
            // Label members.
            auto* line = static_cast<forms::Label*>(control);
            QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(line);
            QCOMPARE(reader->role(), QAccessible::EditableText);
            QVERIFY(reader->state().readOnly && reader->state().focused);
            QCOMPARE(reader->text(QAccessible::Name), role);
            QAccessibleTextInterface* shown = reader->textInterface();
            QVERIFY(shown);
            // The text interface must give back the whole caption when read from 0 to
            // characterCount.
            QCOMPARE(shown->text(0, shown->characterCount()), line->caption());
            QVERIFY(!line->caption().isEmpty());
        }
    }

    // GetKeyValue returns whether the value was found and overwrites its out argument either way:
    // with the stored text when present, with an empty string when the key or the value name is
    // absent.
    void keyValueIsClearedWhenAbsent()
    {
        testsupport::ProgramFixture program;
        writeStore(program.folder.path(), QStringLiteral("/usr/bin/viewer"), QString());
        const registry::Registry root = registry::Registry::ofProgramFolder(program.folder.path());
        frmAbout& about = program.app.form<frmAbout>();

        QString value = QStringLiteral("left over");
        QVERIFY(about.GetKeyValue(root, frmAbout::systemInformationKey, QStringLiteral("Path"), value));
        QCOMPARE(value, QStringLiteral("/usr/bin/viewer"));
        value = QStringLiteral("left over");
        QVERIFY(!about.GetKeyValue(root, frmAbout::toolsLocationKey, QStringLiteral("SystemInformation"), value));
        QCOMPARE(value, QString());
        value = QStringLiteral("left over");
        // Folder is never written, so this call covers a key that exists but lacks the value asked
        // for.
        QVERIFY(!about.GetKeyValue(root, frmAbout::systemInformationKey, QStringLiteral("Folder"), value));
        QCOMPARE(value, QString());
    }
};

QTEST_MAIN(tst_About)
#include "tst_about.moc"
