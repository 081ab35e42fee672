// Which library files may reach the dynamic loader: one whose headers are
// whole but whose inside is damaged would kill the process that loads it,
// so it is tried in a process of its own first and refused with its reason.
#include "platform/com/ClassStore.h"
#include "platform/com/LibraryCheck.h"
#include "platform/com/Registration.h"
#include "support/LibraryDamage.h"
#include "support/TestContainer.h"
#include "support/testcontrol/TestClasses.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace com;

class tst_LibraryCheck : public QObject {
    Q_OBJECT

private slots:
    void aLibraryDamagedInsideIsRefusedWithItsReason_data();
    void aLibraryDamagedInsideIsRefusedWithItsReason();
    void librariesThatDoNotFinishLoadingAreStoppedTogether();
};

void tst_LibraryCheck::aLibraryDamagedInsideIsRefusedWithItsReason_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<quint32>("seed");

    for (const char* section : {".dynamic", ".rela.dyn", ".dynsym"})
        for (const quint32 seed : {1u, 2u, 3u})
            QTest::addRow("%s, seed %u", section, seed) << QString::fromLatin1(section) << seed;
}

void tst_LibraryCheck::aLibraryDamagedInsideIsRefusedWithItsReason()
{
    QFETCH(QString, section);
    QFETCH(quint32, seed);

    testsupport::TestContainer container;
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("libdamaged.so"));
    QVERIFY(QFile::copy(QStringLiteral(DRILLBOOK_TEST_CONTROL), copy));
    QVERIFY(testsupport::overwriteSection(copy, qPrintable(section), seed));
    QFile file(copy);
    QVERIFY(!damagedHeaders(file)); // the headers are as whole as before

    const auto damage = damagedLibrary(copy);
    QVERIFY(damage);
    QVERIFY(!damage->isEmpty());
    // Registering asks the library itself, so it must not come that far.
    QString why;
    QCOMPARE(registerLibrary(copy, &why), kLibraryNotLoaded);
    QCOMPARE(why, *damage);
    QVERIFY(!ClassStore(container.storePath()).find(testcontrol::counterClass));
}

// Copies of a library whose loading does not end are tried together and
// stopped at the one bound: each is found unfit with that reason, and the
// trial program, which answered that it was loading them, is not at fault.
void tst_LibraryCheck::librariesThatDoNotFinishLoadingAreStoppedTogether()
{
    testsupport::TestContainer container;
    QTemporaryDir folder;
    QTemporaryDir gate;
    QStringList copies;
    for (const char* name : {"a.so", "b.so", "c.so", "d.so"}) {
        copies << folder.filePath(QLatin1String(name));
        QVERIFY(QFile::copy(QStringLiteral(DRILLBOOK_TEST_CONTROL), copies.last()));
    }
    // More marks than there are copies: none of them finishes loading.
    const testcontrol::ScopedLoadGate waiting(gate.path(), 99, 60);

    tryLibraries(copies, std::chrono::seconds(3));

    QVERIFY(!trialProgramProblem());
    for (const QString& copy : std::as_const(copies)) {
        const auto damage = damagedLibrary(copy);
        QVERIFY(damage);
        QVERIFY2(damage->contains(QRegularExpression(
                     QStringLiteral("^loading it does not end: it was stopped after \\d+\\.\\d seconds$"))),
                 qPrintable(*damage));
    }
}

QTEST_MAIN(tst_LibraryCheck)
#include "tst_librarycheck.moc"
