// Files written whole beside their targets (saved tests, word lists,
// character files, PDFs): what a killed write leaves, what the next write of
// the same target clears, and what it never touches.

#include "support/KilledRun.h"

#include "platform/core/FileBeside.h"
#include "platform/core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_FileBeside : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QDir folder_;

    QStringList folderHolds() const
    {
        return folder_.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

private slots:
    void init()
    {
        folder_ = QDir(dir_.path());
        for (const QString& name : folderHolds())
            QVERIFY(QFileInfo(folder_.filePath(name)).isDir() ? QDir(folder_.filePath(name)).removeRecursively()
                                                                : folder_.remove(name));
    }

    // A write killed half way leaves its new file beside the target, cut
    // short, and an earlier file of that name whole; the next write of that
    // target removes what was left, also where the name of the new file had
    // to be cut to fit.
    void killedWriteIsClearedByTheNextWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("earlier");
        const QString longest = QString(251, u'a') + QStringLiteral(".qfx");
        const QString twoByte = QStringLiteral("x") + QString(125, QChar(0x00FC)) + QStringLiteral(".qfx");
        QTest::newRow("new file") << QStringLiteral("test.qfx") << false;
        QTest::newRow("over an earlier file") << QStringLiteral("test.qfx") << true;
        QTest::newRow("255 bytes") << longest << true;
        QTest::newRow("255 bytes, two-byte letters") << twoByte << false;
    }
    void killedWriteIsClearedByTheNextWrite()
    {
        QFETCH(QString, name);
        QFETCH(bool, earlier);
        const QString path = folder_.filePath(name);
        if (earlier)
            QCOMPARE(platform::replaceWholeFile(path, "earlier"), QString());

        const QString problem = testsupport::killMidWrite(path, 200000);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QStringList left = folderHolds();
        left.removeOne(name);
        QCOMPARE(left.size(), 1);
        QCOMPARE(QFileInfo(folder_.filePath(left.first())).size(), 200000);
        QCOMPARE(QFileInfo::exists(path), earlier);
        if (earlier)
            QCOMPARE(testsupport::fileBytes(path), QByteArray("earlier"));

        QCOMPARE(platform::replaceWholeFile(path, "new"), QString());
        QCOMPARE(folderHolds(), QStringList{name});
        QCOMPARE(testsupport::fileBytes(path), QByteArray("new"));
    }

    // Only what a killed writer of this very target left is removed: files
    // of the user's with names like it, a folder or a link under such a
    // name, another target's leftover, and the new file of a writer still at
    // work are left as they are, and that writer still puts its file in place.
    void othersFilesAreLeftAlone()
    {
        const QString target = folder_.filePath(QStringLiteral("notes.txt"));
        const QStringList users{QStringLiteral("notes.txt.backup"), QStringLiteral("notes.txt.~dbkABC"),
                                QStringLiteral("notes.txt.~dbkABCDEFG"), QStringLiteral("notes.txt.~dbkABC-EF"),
                                QStringLiteral("notes.txt~dbkABCDEF"), QStringLiteral("other.txt.~dbkABCDEF")};
        for (const QString& name : users)
            QVERIFY(writeFile(folder_.filePath(name), "the user's"));
        QVERIFY(folder_.mkdir(QStringLiteral("notes.txt.~dbkFOLDER")));
        QVERIFY(writeFile(folder_.filePath(QStringLiteral("elsewhere")), "linked"));
        QVERIFY(QFile::link(folder_.filePath(QStringLiteral("elsewhere")),
                            folder_.filePath(QStringLiteral("notes.txt.~dbkLINKED"))));
        const QStringList before = folderHolds();

        platform::FileBeside atWork(target);
        QVERIFY(atWork.failure().isEmpty());
        QCOMPARE(atWork.write("at work"), qint64(7));
        QCOMPARE(folderHolds().size(), before.size() + 1);
        QCOMPARE(platform::replaceWholeFile(target, "new"), QString());
        QCOMPARE(testsupport::fileBytes(target), QByteArray("new"));
        QCOMPARE(folderHolds().size(), before.size() + 2);
        for (const QString& name : users)
            QCOMPARE(testsupport::fileBytes(folder_.filePath(name)), QByteArray("the user's"));

        QVERIFY(atWork.putInPlace());
        QCOMPARE(testsupport::fileBytes(target), QByteArray("at work"));
        QStringList after = before;
        after.append(QStringLiteral("notes.txt"));
        const QStringList holds = folderHolds();
        QCOMPARE(QSet<QString>(holds.begin(), holds.end()), QSet<QString>(after.begin(), after.end()));
        QVERIFY(QFileInfo(folder_.filePath(QStringLiteral("notes.txt.~dbkLINKED"))).isSymLink());
        QCOMPARE(testsupport::fileBytes(folder_.filePath(QStringLiteral("elsewhere"))), QByteArray("linked"));
    }

    // A target that is a link is written where it leads; the link stays.
    void linkedTargetStaysALink()
    {
        const QString real = folder_.filePath(QStringLiteral("words.dic"));
        const QString link = folder_.filePath(QStringLiteral("linked.dic"));
        QVERIFY(writeFile(real, "old"));
        QVERIFY(QFile::link(real, link));
        QCOMPARE(platform::replaceWholeFile(link, "new"), QString());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(testsupport::fileBytes(real), QByteArray("new"));
        QCOMPARE(folderHolds(), (QStringList{QStringLiteral("linked.dic"), QStringLiteral("words.dic")}));
    }
};

QTEST_GUILESS_MAIN(tst_FileBeside)
#include "tst_filebeside.moc"
