#include "support/FailOnFault.h"
#include "support/FileQuery.h"
#include "support/ProgramFixture.h"
#include "support/ProgramFolder.h"
#include "support/WriteProtection.h"

#include "contents/frmContents.h"
#include "contents/frmContentsBank.h"
#include "platform/core/Errors.h"
#include "platform/core/RuntimeError.h"
#include "platform/data/Connection.h"
#include "platform/data/Recordset.h"
#include "platform/forms/App.h"
#include "platform/forms/ScreenSize.h"
#include "questionwindow/frmMain.h"
#include "settings/Settings.h"
#include "settings/StoredText.h"

#include <QApplication>
#include <QtTest>

#include <functional>
#include <optional>

using contents::frmContents;
using contents::frmContents2;
using contents::frmContents3;
using forms::form;
using settings::AnswerMode;
using testsupport::queryValue;

namespace {

using Write = std::function<void()>;
using Read = std::function<QVariant()>;

template <class T>
QVariant optionalValue(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

QVariant modeValue(const std::optional<AnswerMode>& mode)
{
    return mode ? QVariant(int(*mode)) : QVariant();
}

QVariant fontValue(const settings::ScreenFont& font)
{
    return settings::screenFontTexts(font);
}

QString stored(const QString& databasePath, const QString& table, const QString& field)
{
    return queryValue(databasePath, QStringLiteral("SELECT \"%1\" FROM %2").arg(field, table)).toString();
}

// Nothing of the windows is there: no window was made, none is on screen.
void verifyNoWindow(const forms::App& program)
{
    QVERIFY(!program.isLoaded<frmContents>());
    QVERIFY(!program.isLoaded<questionwindow::frmMain>());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

} // namespace

class tst_SettingsStore : public QObject {
    Q_OBJECT

    // Font name, bold, italic, size, font colour, canvas colour.
    QStringList storedTextStyle()
    {
        QStringList style;
        for (const char* field : {"fontmain", "fontbold", "fontItal", "fontsize", "fontcolor", "backcolor"})
            style << stored(fixture->databasePath(), "Table11", QString::fromLatin1(field));
        return style;
    }
    // The reset's font with the colours of storeAStyleOfTheUsersOwn.
    const QStringList resetStyle = {"MS Sans Serif", "False", "False", "8", "255", "65535"};
    void storeAStyleOfTheUsersOwn()
    {
        settings::saveFontColor(255);
        settings::saveCanvasColor(65535);
        settings::saveScreenFont({QStringLiteral("DejaVu Serif"), true, true, 14});
    }

private slots:
    void cleanup() { fixture.reset(); }

    // Every setting is written and read with no window loaded, is in the
    // file as soon as the writer returns, and reads the same from a fresh
    // store on that file, as the next start of the program has. Each value
    // differs from the sample's own.
    void eachSettingRoundTrips_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Write>("write");
        QTest::addColumn<Read>("read");
        QTest::addColumn<QVariant>("value");
        const Read mode = [] { return modeValue(settings::answerMode()); };
        const Read font = [] { return fontValue(settings::screenFont().orDefault()); };
        const Write dejaVu = [] { settings::saveScreenFont({QStringLiteral("DejaVu Serif"), true, false, 10.5}); };
        const QVariant dejaVuTexts = QStringList({"DejaVu Serif", "True", "False", "10.5"});

        QTest::newRow("answer mode: flash cards")
            << "Table11" << "State" << "Flash" << Write([] { settings::saveAnswerMode(AnswerMode::FlashCard); })
            << mode << QVariant(int(AnswerMode::FlashCard));
        QTest::newRow("answer mode: read aloud")
            << "Table11" << "State" << "Nuvia" << Write([] { settings::saveAnswerMode(AnswerMode::ReadAloud); })
            << mode << QVariant(int(AnswerMode::ReadAloud));
        QTest::newRow("answer mode: hide score")
            << "Table11" << "State" << "Dont" << Write([] { settings::saveAnswerMode(AnswerMode::HideScore); })
            << mode << QVariant(int(AnswerMode::HideScore));
        QTest::newRow("skin") << "Table11" << "skin" << "Marble" << Write([] { settings::saveSkin("Marble"); })
                              << Read([] { return QVariant(settings::skinName()); }) << QVariant("Marble");
        QTest::newRow("balloon hidden")
            << "Table11" << "balloon" << "no" << Write([] { settings::saveBalloonShown(false); })
            << Read([] { return optionalValue(settings::balloonShown()); }) << QVariant(false);
        QTest::newRow("pictures hidden")
            << "Table11" << "Images" << "no" << Write([] { settings::saveImagesShown(false); })
            << Read([] { return optionalValue(settings::imagesShown()); }) << QVariant(false);
        QTest::newRow("speech installed")
            << "Table13" << "AgentInstall" << "Yes" << Write([] { settings::saveAgentInstalled(); })
            << Read([] { return optionalValue(settings::agentInstalled()); }) << QVariant(true);
        QTest::newRow("font name") << "Table11" << "fontmain" << "DejaVu Serif" << dejaVu << font << dejaVuTexts;
        QTest::newRow("font bold") << "Table11" << "fontbold" << "True" << dejaVu << font << dejaVuTexts;
        QTest::newRow("font size") << "Table11" << "fontsize" << "10.5" << dejaVu << font << dejaVuTexts;
        QTest::newRow("font reset") << "Table11" << "fontmain" << "MS Sans Serif" << Write([dejaVu] {
            dejaVu();
            settings::resetScreenFonts();
        }) << font << QVariant(QStringList({"MS Sans Serif", "False", "False", "8"}));
        QTest::newRow("font colour") << "Table11" << "fontcolor" << "255" << Write([] { settings::saveFontColor(255); })
                                     << Read([] { return optionalValue(settings::fontColor()); }) << QVariant(255);
        QTest::newRow("canvas colour")
            << "Table11" << "backcolor" << "12632256" << Write([] { settings::saveCanvasColor(12632256); })
            << Read([] { return optionalValue(settings::canvasColor()); }) << QVariant(12632256);
    }
    void eachSettingRoundTrips()
    {
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(Write, write);
        QFETCH(Read, read);
        QFETCH(QVariant, value);
        const testsupport::FailOnFault faults;
        const testsupport::ProgramFolder folder;
        QVERIFY(stored(folder.databasePath(), table, field) != text);
        QVERIFY(read.operator bool());
        {
            forms::App program(folder.path());
            QVERIFY(read() != value);
            write();
            QCOMPARE(stored(folder.databasePath(), table, field), text);
            QCOMPARE(read(), value);
            verifyNoWindow(program);
        }
        forms::App again(folder.path());
        QCOMPARE(read(), value);
        verifyNoWindow(again);
    }

    // A row written by hand or by another program: texts that are no value
    // choose nothing, and the font keeps the default's value where a field
    // does not read.
    void oddTextsChooseNothing()
    {
        const testsupport::FailOnFault faults;
        const testsupport::ProgramFolder folder;
        testsupport::executeSql(folder.databasePath(),
                                "UPDATE Table11 SET State = 'flash', balloon = 'Yes', Images = NULL, "
                                "fontmain = '', fontbold = 'yes', fontsize = '-4', fontcolor = 'txtFontcolor', "
                                "backcolor = '16777216'");
        testsupport::executeSql(folder.databasePath(), "UPDATE Table13 SET AgentInstall = 'no'");
        forms::App program(folder.path());
        QCOMPARE(settings::answerMode(), std::nullopt);
        QCOMPARE(settings::balloonShown(), std::nullopt);
        QCOMPARE(settings::imagesShown(), std::nullopt);
        QCOMPARE(settings::agentInstalled(), std::nullopt);
        QCOMPARE(fontValue(settings::screenFont().orDefault()),
                 QVariant(QStringList({"MS Sans Serif", "False", "False", "8"})));
        QCOMPARE(settings::screenFont().name, std::nullopt);
        QCOMPARE(settings::screenFont().bold, std::nullopt);
        QCOMPARE(settings::fontColor(), std::nullopt);
        QCOMPARE(settings::canvasColor(), std::nullopt);
        verifyNoWindow(program);
    }

    // A bank without a settings row gets it with the defaults as soon as the
    // store opens it, or with the first store when the file could not take
    // it then (locked by another program): from then on every setting reads
    // and stores as in any bank, and each row stays one row.
    void aMissingRowIsMadeWithTheDefaults_data()
    {
        QTest::addColumn<QString>("deletion");
        QTest::addColumn<bool>("lockedAtOpening");
        QTest::newRow("both rows") << "DELETE FROM Table11; DELETE FROM Table13" << false;
        QTest::newRow("the settings row") << "DELETE FROM Table11" << false;
        QTest::newRow("the flags row") << "DELETE FROM Table13" << false;
        QTest::newRow("both rows, locked at opening") << "DELETE FROM Table11; DELETE FROM Table13" << true;
    }
    void aMissingRowIsMadeWithTheDefaults()
    {
        QFETCH(QString, deletion);
        QFETCH(bool, lockedAtOpening);
        const testsupport::FailOnFault faults;
        const testsupport::ProgramFolder folder;
        testsupport::executeSql(folder.databasePath(), deletion);
        const QString db = folder.databasePath();
        const auto count = [&](const char* table) {
            return queryValue(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
        };
        forms::App program(folder.path());
        {
            std::optional<testsupport::RawDatabase> otherProgram;
            if (lockedAtOpening) {
                otherProgram.emplace(db, testsupport::RawDatabase::Access::ReadWrite);
                otherProgram->execute("BEGIN EXCLUSIVE");
            }
            settings::answerMode();
            settings::agentInstalled();
        }
        if (!lockedAtOpening) {
            QCOMPARE(count("Table11"), 1);
            QCOMPARE(count("Table13"), 1);
            if (deletion.contains(QLatin1String("Table11"))) {
                QCOMPARE(settings::skinName(), QString()); // no skin: every window keeps its own look
                QCOMPARE(settings::answerMode(), AnswerMode::UseAnswer);
                QCOMPARE(settings::balloonShown(), true);
                QCOMPARE(settings::imagesShown(), true);
                QCOMPARE(fontValue(settings::screenFont().orDefault()), fontValue(settings::defaultScreenFont()));
                QCOMPARE(settings::screenFont().name, settings::defaultScreenFont().name);
                QCOMPARE(settings::fontColor(), 0);
                QCOMPARE(settings::canvasColor(), 0xFFFFFF);
            }
            if (deletion.contains(QLatin1String("Table13")))
                QCOMPARE(settings::agentInstalled(), false); // test bank 1 offers the installer
        }

        settings::saveSkin(QStringLiteral("Marble"));
        settings::saveAnswerMode(AnswerMode::Turbo);
        settings::saveScreenFont({QStringLiteral("DejaVu Serif"), true, false, 12});
        settings::saveCanvasColor(255);
        settings::saveAgentInstalled();

        QCOMPARE(count("Table11"), 1);
        QCOMPARE(count("Table13"), 1);
        QCOMPARE(stored(db, "Table11", "skin"), QStringLiteral("Marble"));
        QCOMPARE(stored(db, "Table11", "State"), QStringLiteral("Turbo"));
        QCOMPARE(stored(db, "Table11", "fontmain"), QStringLiteral("DejaVu Serif"));
        QCOMPARE(stored(db, "Table11", "backcolor"), QStringLiteral("255"));
        QCOMPARE(stored(db, "Table13", "AgentInstall"), QStringLiteral("Yes"));
        // A made row holds the defaults in the fields no store has written,
        // also when the first store made it.
        if (deletion.contains(QLatin1String("Table11"))) {
            QCOMPARE(stored(db, "Table11", "balloon"), QStringLiteral("yes"));
            QCOMPARE(stored(db, "Table11", "Images"), QStringLiteral("yes"));
            QCOMPARE(stored(db, "Table11", "fontcolor"), QStringLiteral("0"));
        }
        verifyNoWindow(program);
    }

    // Where the row cannot be made, a setting reads as nothing chosen, and a
    // store fails with the file's own reason, never as a row that is not
    // there, storing nothing.
    void aRowThatCannotBeMadeRefusesWithItsReason_data()
    {
        QTest::addColumn<bool>("database");
        QTest::addColumn<int>("error");
        QTest::newRow("rows deleted, the bank read-only") << true << int(platform::errors::readOnly.number);
        QTest::newRow("no database") << false << int(platform::errors::fileNotFound.number);
    }
    void aRowThatCannotBeMadeRefusesWithItsReason()
    {
        QFETCH(bool, database);
        QFETCH(int, error);
        const testsupport::FailOnFault faults;
        const testsupport::ProgramFolder folder(database);
        if (database)
            testsupport::executeSql(folder.databasePath(), "DELETE FROM Table11; DELETE FROM Table13");
        std::optional<testsupport::WriteProtection> readOnly;
        if (database)
            readOnly.emplace(folder.databasePath());
        forms::App program(folder.path());
        QCOMPARE(settings::skinName(), QString());
        QCOMPARE(settings::answerMode(), std::nullopt);
        QCOMPARE(settings::agentInstalled(), std::nullopt);
        QCOMPARE(settings::screenFont().name, std::nullopt);
        const std::function<void()> writers[] = {
            [] { settings::saveSkin(QStringLiteral("Marble")); },
            [] { settings::saveCanvasColor(255); },
            [] { settings::saveScreenFont(settings::defaultScreenFont()); },
            [] { settings::saveAgentInstalled(); },
        };
        for (const auto& write : writers) {
            try {
                write();
                QFAIL("a store without its row passed");
            } catch (const platform::RuntimeError& refused) {
                QCOMPARE(refused.number(), error);
            }
        }
        readOnly.reset();
        if (database) {
            QCOMPARE(queryValue(folder.databasePath(), "SELECT COUNT(*) FROM Table11").toInt(), 0);
            QCOMPARE(queryValue(folder.databasePath(), "SELECT COUNT(*) FROM Table13").toInt(), 0);
        }
        verifyNoWindow(program);
    }

    // A store another cursor of the program makes on the row reads at once.
    void storeOfAnotherCursorReadsAtOnce()
    {
        const testsupport::FailOnFault faults;
        const testsupport::ProgramFolder folder;
        forms::App program(folder.path());
        QCOMPARE(settings::skinName(), QStringLiteral("Water"));
        data::Recordset other;
        other.open(data::Connection::open(folder.databasePath()), QStringLiteral("Table11"));
        other.edit();
        other.field(QStringLiteral("skin")).setValue(QStringLiteral("Dune"));
        other.update();
        QCOMPARE(settings::skinName(), QStringLiteral("Dune"));
    }

    // The screen size is measured by the main table of contents at each
    // activation and kept for the run only: the next start measures again.
    void screenSizeIsKeptForTheRun()
    {
        fixture = std::make_unique<testsupport::ProgramFixture>();
        QVERIFY(!settings::screenSize().isValid());
        settings::saveScreenSize(QSize(1280, 1024));
        QCOMPARE(settings::screenSize(), QSize(1280, 1024));
        form<frmContents>().Show();
        QCOMPARE(settings::screenSize(), forms::primaryScreenSize());
        QCOMPARE(form<frmContents>().txtRes->text(), forms::screenSizeText(forms::primaryScreenSize()));
        fixture->app.end();
        testsupport::ProgramFolder copy(false);
        QVERIFY(QFile::copy(fixture->databasePath(), copy.databasePath()));
        fixture.reset();
        forms::App again(copy.path());
        QVERIFY(!settings::screenSize().isValid());
    }

    void resetScreenFontsKeepsColours()
    {
        fixture = std::make_unique<testsupport::ProgramFixture>();
        storeAStyleOfTheUsersOwn();
        settings::resetScreenFonts();
        QCOMPARE(storedTextStyle(), resetStyle);
    }

    // The menu item stores the default font and shows it in the question
    // window at once, however far that window has come; colours stay.
    void resetScreenFontsMenu_data()
    {
        QTest::addColumn<int>("questionWindow"); // 0 not loaded, 1 hidden, 2 shown
        QTest::newRow("not loaded") << 0;
        QTest::newRow("hidden") << 1;
        QTest::newRow("shown") << 2;
    }
    void resetScreenFontsMenu()
    {
        QFETCH(int, questionWindow);
        fixture = std::make_unique<testsupport::ProgramFixture>();
        storeAStyleOfTheUsersOwn();
        auto& contents = form<frmContents>(); // loaded, not shown: showing it would load the question window
        if (questionWindow > 0) {
            auto& question = form<questionwindow::frmMain>();
            QCOMPARE(question.txtA->fontName(), QStringLiteral("DejaVu Serif")); // the load took the stored style
            if (questionWindow == 2)
                question.Show();
        }
        QCOMPARE(fixture->app.isLoaded<questionwindow::frmMain>(), questionWindow > 0);

        contents.mnuResetFonts->trigger();

        QCOMPARE(storedTextStyle(), resetStyle);
        auto& question = form<questionwindow::frmMain>();
        QCOMPARE(question.isVisible(), questionWindow == 2);
        for (forms::TextBox* box :
             {question.txtQuestion, question.txtA, question.txtB, question.txtC, question.txtD, question.txtNotes}) {
            QCOMPARE(box->fontName(), QStringLiteral("MS Sans Serif"));
            QVERIFY(!box->fontBold());
            QVERIFY(!box->fontItalic());
            QCOMPARE(box->fontSize(), 8.0);
            QCOMPARE(box->foreColor(), 255);
            QCOMPARE(box->backColor(), 65535);
        }
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
    }

    // A skin stored while the tables of contents are loaded reaches each of
    // them when it comes to the front.
    void eachContentsWindowTakesTheStoredSkin()
    {
        fixture = std::make_unique<testsupport::ProgramFixture>();
        form<frmContents>().Show();
        form<frmContents2>().Show();
        form<frmContents3>().Show();
        settings::saveSkin(QStringLiteral("Blue Brick"));
        form<frmContents>().Show();
        QCOMPARE(form<frmContents>().txtSkin->text(), QStringLiteral("Blue Brick"));
        form<frmContents2>().Show();
        QCOMPARE(form<frmContents2>().txtSkin->text(), QStringLiteral("Blue Brick"));
        form<frmContents3>().Show();
        QCOMPARE(form<frmContents3>().txtSkin->text(), QStringLiteral("Blue Brick"));
        QCOMPARE(stored(fixture->databasePath(), "Table11", "skin"), QStringLiteral("Blue Brick"));
    }

    // The windows loaded when the settings change, the question window
    // included, never store a copy of theirs over them, not when one of
    // them unloads nor when the program ends.
    void windowsNeverStoreAStaleCopy()
    {
        fixture = std::make_unique<testsupport::ProgramFixture>();
        form<frmContents>().Show();
        form<frmContents2>();
        form<frmContents3>();
        form<questionwindow::frmMain>();
        settings::saveBalloonShown(false);
        settings::saveSkin(QStringLiteral("Sand"));
        settings::saveAnswerMode(AnswerMode::Turbo);
        QVERIFY(form<frmContents2>().Unload());
        fixture->app.end();
        QCOMPARE(stored(fixture->databasePath(), "Table11", "balloon"), QStringLiteral("no"));
        QCOMPARE(stored(fixture->databasePath(), "Table11", "skin"), QStringLiteral("Sand"));
        QCOMPARE(stored(fixture->databasePath(), "Table11", "State"), QStringLiteral("Turbo"));
    }

private:
    std::unique_ptr<testsupport::ProgramFixture> fixture;
};

QTEST_MAIN(tst_SettingsStore)
#include "tst_settingsstore.moc"
