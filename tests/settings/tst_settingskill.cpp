#include "support/FileQuery.h"
#include "support/KilledRun.h"
#include "support/ProgramFolder.h"
#include "support/SettingsWriterValues.h"

#include "appearance/SkinTable.h"
#include "appearance/frmSkin.h"
#include "platform/forms/App.h"
#include "platform/forms/ImageBox.h"
#include "platform/forms/TextBox.h"
#include "settings/Settings.h"
#include "settings/StoredText.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <optional>

using settingswriter::Kind;
using testsupport::RawDatabase;

namespace {

constexpr int Stores = 24;

// What the bank holds before the first store: values no store makes, and in
// the flags row the skin an older copy of the program kept there.
const QString startSkin = QStringLiteral("Sand");
const QStringList startFont = {"Start Font", "False", "False", "9"};
const QString startCanvas = QStringLiteral("123");
const QString olderCopysSkin = QStringLiteral("Leather");

void prepare(const QString& db)
{
    const RawDatabase raw(db, RawDatabase::Access::ReadWrite);
    raw.execute(QStringLiteral("UPDATE Table11 SET skin = '%1', fontmain = '%2', fontbold = '%3', fontItal = '%4', "
                               "fontsize = '%5', backcolor = '%6'")
                    .arg(startSkin, startFont[0], startFont[1], startFont[2], startFont[3], startCanvas));
    raw.execute(QStringLiteral("UPDATE Table13 SET skin = '%1'").arg(olderCopysSkin));
}

// What each kind of store leaves in the row: its fields' texts.
QStringList storedTexts(const QString& db, Kind kind)
{
    const char* fields = kind == Kind::Skin   ? "skin"
                         : kind == Kind::Font ? "fontmain, fontbold, fontItal, fontsize"
                                              : "backcolor";
    const QList<QVariantList> rows = RawDatabase(db).rows(QStringLiteral("SELECT %1 FROM Table11").arg(fields));
    QStringList texts;
    for (const QVariant& value : rows.value(0))
        texts << value.toString();
    return texts;
}

QStringList textsOf(Kind kind, std::optional<int> store)
{
    switch (kind) {
    case Kind::Skin: return {store ? settingswriter::skinOf(*store) : startSkin};
    case Kind::Font: return store ? settings::screenFontTexts(settingswriter::fontOf(*store)) : startFont;
    case Kind::Canvas: return {store ? QString::number(settingswriter::canvasOf(*store)) : startCanvas};
    }
    return {};
}

} // namespace

// A program storing settings (skins clicked in the chooser, fonts, canvas
// colours) is killed before random writes to the bank: every setting then
// holds what its last acknowledged store wrote, or, for the store the kill
// cut short, all of that store or none of it; the settings row stays one
// row, and the skin the windows paint is the one the chooser previews.
class tst_SettingsKill : public QObject {
    Q_OBJECT

    testsupport::ProgramFolder folder;
    QString prepared; // the sample bank with the starting values

private slots:
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        prepared = folder.filePath(QStringLiteral("prepared.mdb"));
        QVERIFY(QFile::copy(folder.databasePath(), prepared));
        prepare(prepared);
        QCOMPARE(storedTexts(prepared, Kind::Font), startFont);
    }

    void killedStoresLeaveWholeSettings()
    {
        const QString helper = QCoreApplication::applicationDirPath() + "/helper_settings_writer";
        QVERIFY2(QFileInfo::exists(helper), qPrintable(helper));
        constexpr int Rounds = 30;
        constexpr quint32 Seed = 20261214;
        QRandomGenerator random(Seed);
        const QString db = folder.databasePath();
        const QStringList arguments{folder.path(), "1", QString::number(Stores)};

        // One run to the end first: how many writes the stores take sets the
        // range of the kills.
        QVERIFY(QFile::remove(db) && QFile::copy(prepared, db));
        QString problem;
        const long long writes = testsupport::writesUntilAcked(helper, arguments, Stores, &problem);
        QVERIFY2(writes > 0, qPrintable(problem));
        for (const Kind kind : {Kind::Skin, Kind::Font, Kind::Canvas}) {
            int last = Stores;
            while (settingswriter::kindOf(last) != kind)
                --last;
            QCOMPARE(storedTexts(db, kind), textsOf(kind, last));
        }
        qDebug("%d stores took %lld writes", Stores, writes);

        int mendedByJournal = 0;
        for (int round = 0; round < Rounds; ++round) {
            const QString where = QStringLiteral("round %1 (seed %2)").arg(round).arg(Seed);
            QFile::remove(db + "-journal");
            QVERIFY(QFile::remove(db) && QFile::copy(prepared, db));
            const testsupport::KilledRun run = testsupport::runToWrite(helper, arguments, 1 + random.bounded(writes));
            QVERIFY2(run.problem.isEmpty(), qPrintable(run.problem + ", " + where));
            const QByteArray asKilled = testsupport::fileDigest(db);

            // The last acknowledged store of each kind, and the one in flight.
            std::optional<int> lastAcked[3];
            std::optional<int> inFlight;
            for (const QByteArray& line : run.lines) {
                const QList<QByteArray> words = line.split(' ');
                if (words.first() == "begin")
                    inFlight = words.at(1).toInt();
                if (words.first() == "acked") {
                    const int store = words.at(1).toInt();
                    lastAcked[int(settingswriter::kindOf(store))] = store;
                    inFlight.reset();
                }
            }

            // A connection that may write rolls back what the killed store left half done.
            const auto integrity = RawDatabase(db, RawDatabase::Access::ReadWrite).rows("PRAGMA integrity_check");
            QVERIFY2(integrity.first().first().toString() == "ok",
                     qPrintable(integrity.first().first().toString() + ", " + where));
            if (testsupport::fileDigest(db) != asKilled)
                ++mendedByJournal;
            QCOMPARE(testsupport::queryValue(db, "SELECT COUNT(*) FROM Table11").toInt(), 1);
            QCOMPARE(testsupport::queryValue(db, "SELECT skin FROM Table13").toString(), olderCopysSkin);
            for (const Kind kind : {Kind::Skin, Kind::Font, Kind::Canvas}) {
                const QStringList now = storedTexts(db, kind);
                const bool whole = now == textsOf(kind, lastAcked[int(kind)])
                                   || (inFlight && settingswriter::kindOf(*inFlight) == kind
                                       && now == textsOf(kind, inFlight));
                QVERIFY2(whole, qPrintable(QStringLiteral("%1 after store %2: ")
                                               .arg(int(kind))
                                               .arg(inFlight.value_or(-1))
                                           + now.join(QLatin1Char('|')) + ", " + where));
            }

            // The next start: the windows paint the skin the chooser previews.
            forms::App program(folder.path());
            const QString painted = settings::skinName();
            auto& chooser = forms::form<appearance::frmSkin>();
            QCOMPARE(chooser.txtSkin->text(), painted);
            const appearance::Skin* skin = appearance::findSkin(painted);
            QVERIFY2(skin, qPrintable(painted + ", " + where));
            QCOMPARE(chooser.fxSkin->picturePath(), program.file(skin->skinPicture));
        }
        QVERIFY2(mendedByJournal >= Rounds / 3,
                 qPrintable(QStringLiteral("only %1 of %2 kills left a store half written").arg(mendedByJournal).arg(Rounds)));
        qDebug("%d of %d kills left a store half written", mendedByJournal, Rounds);
    }
};

QTEST_MAIN(tst_SettingsKill)
#include "tst_settingskill.moc"
