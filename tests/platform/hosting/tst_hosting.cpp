// The program's side of the control libraries: registering the libraries of
// its folder at start, missing and broken ones included, and a place on a
// window that makes its control by class id and loads the design's
// properties, or stays empty and says why.
#include "controls/dateinput/QvindatClasses.h"
#include "controls/optionbutton/Qv3doptClasses.h"
#include "platform/com/ClassStore.h"
#include "platform/com/Dispatch.h"
#include "platform/com/Persist.h"
#include "platform/hosting/ControlHost.h"
#include "platform/hosting/ControlLibraries.h"
#include "platform/hosting/HostSite.h"
#include "platform/com/ClassLoader.h"
#include "platform/com/LibraryTrial.h"
#include "support/FullDisk.h"
#include "support/LibraryDamage.h"
#include "support/TestContainer.h"
#include "support/testcontrol/TestClasses.h"

#include <QAccessible>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace com;
using testsupport::TestContainer;

namespace {

QString programFolder() { return QFileInfo(QStringLiteral(DRILLBOOK_QVINDAT)).absolutePath(); }

// A copy of a library of the program folder in `folder` under `name`.
bool copyLibrary(const QString& library, const QString& folder, const QString& name)
{
    return QFile::copy(QDir(programFolder()).filePath(library), QDir(folder).filePath(name));
}

bool copyAllLibraries(const QString& folder)
{
    bool copied = true;
    for (const char* name : {"QVINDAT.so", "QV3DOPT.so", "QVRUN32.so", "QVLOCALE.so"})
        copied = copyLibrary(QLatin1String(name), folder, QLatin1String(name)) && copied;
    return copied;
}

// Whether every character of a text a box shows can be shown and read out.
bool printable(const QString& text)
{
    for (const QChar c : text)
        if (!c.isPrint() || c == QChar::ReplacementCharacter)
            return false;
    return true;
}

// An environment variable set for the span of a test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name))
    {
        had_ = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray before_;
    bool had_ = false;
};

} // namespace

class tst_Hosting : public QObject {
    Q_OBJECT

private slots:
    void registersTheFoldersLibraries_data();
    void registersTheFoldersLibraries();
    void damagedLibrariesArePassedOverWithTheirReason_data();
    void damagedLibrariesArePassedOverWithTheirReason();
    void aStoreThatCannotBeWrittenIsNamed_data();
    void aStoreThatCannotBeWrittenIsNamed();
    void aBrokenTrialProgramIsToldAndBlamesNoLibrary_data();
    void aBrokenTrialProgramIsToldAndBlamesNoLibrary();
    void theLibrariesAreTriedSideBySide();
    void aLibraryPassedOverIsNotTakenFromAnotherFolder_data();
    void aLibraryPassedOverIsNotTakenFromAnotherFolder();
    void aHostMakesItsControlByClassId();
    void aHostListensOnlyToEventsTheControlRaises();
    void aHostStaysEmptyWhenItCannotMakeTheControl_data();
    void aHostStaysEmptyWhenItCannotMakeTheControl();
    void aSiteListsOnlyThePlacesBesideIt();
};

void tst_Hosting::registersTheFoldersLibraries_data()
{
    QTest::addColumn<QString>("lay");        // what lies in the folder as QVINDAT.so
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("logged");    // the line about QVINDAT.so, as a pattern

    QTest::newRow("the library") << "QVINDAT.so" << true << "";
    QTest::newRow("missing") << "" << false << "QVINDAT.so is not in the program folder .*; its controls are not shown";
    QTest::newRow("not a library") << "text" << false << "QVINDAT.so could not be registered \\(.+\\)";
    QTest::newRow("a library without the export") << "QVLOCALE.so" << false
                                                   << "QVINDAT.so could not be registered \\(.*no DllRegisterServer\\)";
}

void tst_Hosting::registersTheFoldersLibraries()
{
    QFETCH(QString, lay);
    QFETCH(bool, registered);
    QFETCH(QString, logged);

    TestContainer container;
    QTemporaryDir folder;
    if (lay == QLatin1String("text")) {
        QFile file(folder.filePath(QStringLiteral("QVINDAT.so")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("This is not a shared library.\n");
    } else if (!lay.isEmpty()) {
        // The control library finds the runtime and the locale library beside it.
        QVERIFY(copyLibrary(lay, folder.path(), QStringLiteral("QVINDAT.so")));
        QVERIFY(copyLibrary(QStringLiteral("QVRUN32.so"), folder.path(), QStringLiteral("QVRUN32.so")));
        QVERIFY(copyLibrary(QStringLiteral("QVLOCALE.so"), folder.path(), QStringLiteral("QVLOCALE.so")));
    }
    if (!logged.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(logged));

    const QList<hosting::PassedOver> passedOver =
        hosting::registerControlLibraries(folder.path(), {QStringLiteral("QVINDAT.so")});

    QCOMPARE(passedOver.isEmpty(), registered);
    if (!logged.isEmpty())
        QVERIFY2(QString(passedOver.first().reason + QStringLiteral("; its controls are not shown"))
                     .contains(QRegularExpression(logged)),
                 qPrintable(passedOver.first().reason));
    const auto record = ClassStore(container.storePath()).find(qvindat::controlClass);
    QCOMPARE(record.has_value(), registered);
    if (registered) {
        QCOMPARE(QFileInfo(record->library).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        QVERIFY(container.loader().create<Dispatch>(qvindat::controlClass));
    }
}

// A library cut short, made for another computer or damaged inside (random
// bytes over its dynamic section) would be mapped by the loader all the same
// and kill the program at start; each is named with its reason instead. The
// runtime is loaded with both control libraries, so its damage passes both
// over; the controls work without the locale library, so its damage passes
// over only the library itself.
void tst_Hosting::damagedLibrariesArePassedOverWithTheirReason_data()
{
    QTest::addColumn<QString>("damaged");
    QTest::addColumn<QString>("how"); // "cut N" (bytes kept), "machine" or "inside"
    QTest::addColumn<QStringList>("passedOver");
    QTest::addColumn<QString>("reason");

    const QString cutShort = QStringLiteral("it is cut short: .* at byte \\d+, but the file has only %1 bytes");
    const QString inside = QStringLiteral("(loading it ends the process|the loader refuses it|its table of symbols).*");
    for (const QString& library : {QStringLiteral("QVINDAT.so"), QStringLiteral("QV3DOPT.so"), QStringLiteral("QVRUN32.so")}) {
        const QStringList passedOver = library == QLatin1String("QVRUN32.so")
                                           ? QStringList{QStringLiteral("QVINDAT.so"), QStringLiteral("QV3DOPT.so")}
                                           : QStringList{library};
        const QString beside = library == QLatin1String("QVRUN32.so") ? QStringLiteral("QVRUN32.so beside it is damaged: ")
                                                                      : QString();
        for (const int keep : {1000, 4096, 65536})
            QTest::addRow("%s cut at %d bytes", qPrintable(library), keep)
                << library << QStringLiteral("cut %1").arg(keep) << passedOver << beside + cutShort.arg(keep);
        QTest::addRow("%s for another computer", qPrintable(library))
            << library << "machine" << passedOver << beside + QStringLiteral("it is made for another kind of computer");
        QTest::addRow("%s damaged inside", qPrintable(library)) << library << "inside" << passedOver << beside + inside;
    }
    QTest::newRow("QVLOCALE.so damaged inside") << "QVLOCALE.so" << "inside" << QStringList{"QVLOCALE.so"} << inside;
}

void tst_Hosting::damagedLibrariesArePassedOverWithTheirReason()
{
    QFETCH(QString, damaged);
    QFETCH(QString, how);
    QFETCH(QStringList, passedOver);
    QFETCH(QString, reason);

    TestContainer container;
    QTemporaryDir folder;
    for (const QString& name : {QStringLiteral("QVINDAT.so"), QStringLiteral("QV3DOPT.so"), QStringLiteral("QVRUN32.so"),
                                QStringLiteral("QVLOCALE.so")})
        QVERIFY(copyLibrary(name, folder.path(), name));
    if (how == QLatin1String("inside")) {
        QVERIFY(testsupport::overwriteSection(folder.filePath(damaged), ".dynamic", 29));
    } else {
        QFile file(folder.filePath(damaged));
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (how.startsWith(QLatin1String("cut "))) {
            const int keep = how.mid(4).toInt();
            QVERIFY(file.size() > keep);
            QVERIFY(file.resize(keep));
        } else {
            // The header's machine field, two bytes after the type.
            QVERIFY(file.seek(18));
            QVERIFY(file.write(QByteArray("\x28\x00", 2)) == 2); // 32-bit ARM
        }
    }
    const QString said = damaged == QLatin1String("QVLOCALE.so") ? QStringLiteral(" cannot be loaded \\(")
                                                                 : QStringLiteral(" could not be registered \\(");
    for (const QString& name : passedOver)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QLatin1Char('^') + name + said + reason));

    const QList<hosting::PassedOver> passed =
        hosting::registerControlLibraries(folder.path(), {QStringLiteral("QVINDAT.so"), QStringLiteral("QV3DOPT.so")});

    QCOMPARE(passed.size(), passedOver.size());
    for (int i = 0; i < passed.size(); ++i) {
        QCOMPARE(passed[i].library, passedOver[i]);
        QVERIFY2(passed[i].reason.contains(QRegularExpression(QLatin1Char('^') + passedOver[i] + said + reason)),
                 qPrintable(passed[i].reason));
        QVERIFY2(printable(passed[i].reason), qPrintable(passed[i].reason));
    }
    // The other library, when whole, still serves its controls, and so do
    // both without their locale library.
    const ClassStore store(container.storePath());
    QCOMPARE(store.find(qvindat::controlClass).has_value(), !passedOver.contains(QStringLiteral("QVINDAT.so")));
    QCOMPARE(store.find(qv3dopt::controlClass).has_value(), !passedOver.contains(QStringLiteral("QV3DOPT.so")));
    if (damaged == QLatin1String("QVLOCALE.so")) {
        qputenv("DRILLBOOK_QVLOCALE", QFile::encodeName(folder.filePath(damaged)));
        QVERIFY(container.loader().create<Dispatch>(qvindat::controlClass));
        QVERIFY(container.loader().create<Dispatch>(qv3dopt::controlClass));
        qunsetenv("DRILLBOOK_QVLOCALE");
    }
}

// A store that cannot be written keeps the libraries from registering; the
// log and the start's box name the store and the system's reason. Where the
// store's file was there before, this run still reads what was to be written
// into it: the control shows, and the log says so rather than the opposite.
void tst_Hosting::aStoreThatCannotBeWrittenIsNamed_data()
{
    QTest::addColumn<bool>("fullFilesystem");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("storeBefore"); // a store file from an earlier start
    QTest::addColumn<bool>("shown");
    QTest::newRow("a folder in its place") << false << QStringLiteral("it is a folder") << false << false;
    for (const bool before : {false, true}) {
        QTest::addRow("full file system, %s", before ? "a store before" : "no store before")
            << true << QStringLiteral("No space left on device") << before << before;
        QTest::addRow("file size limit, %s", before ? "a store before" : "no store before")
            << false << QStringLiteral("File too large") << before << before;
    }
}

void tst_Hosting::aStoreThatCannotBeWrittenIsNamed()
{
    QFETCH(bool, fullFilesystem);
    QFETCH(QString, reason);
    QFETCH(bool, storeBefore);
    QFETCH(bool, shown);

    testsupport::RefusingDisk disk(fullFilesystem);
    if (!disk.ready())
        QSKIP(qPrintable(disk.whyNot()));
    const QString storePath = disk.filePath(QStringLiteral("classes.ini"));
    const QByteArray previousStore = qgetenv(ClassStore::pathVariable);
    qputenv(ClassStore::pathVariable, QFile::encodeName(storePath));
    const auto restore = qScopeGuard([&] { qputenv(ClassStore::pathVariable, previousStore); });
    QTemporaryDir earlier;
    if (storeBefore) {
        // Registered from another folder at an earlier start.
        for (const QString& name : {QStringLiteral("QVINDAT.so"), QStringLiteral("QVRUN32.so")})
            QVERIFY(copyLibrary(name, earlier.path(), name));
        QVERIFY(hosting::registerControlLibraries(earlier.path(), {QStringLiteral("QVINDAT.so")}).isEmpty());
    }
    if (reason == QLatin1String("it is a folder"))
        QVERIFY(QDir().mkpath(storePath));
    else
        QVERIFY(disk.refuse(64));

    const QString why = QStringLiteral("QVINDAT.so could not be registered%1 \\(the class store %2 cannot be written: %3\\)")
                            .arg(shown ? QStringLiteral(" for good") : QString(),
                                 QRegularExpression::escape(storePath), reason);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QLatin1Char('^') + why
                                            + (shown ? QStringLiteral("; its controls are shown in this run only")
                                                     : QStringLiteral("; its controls are not shown"))));
    const QList<hosting::PassedOver> passed =
        hosting::registerControlLibraries(programFolder(), {QStringLiteral("QVINDAT.so")});

    QCOMPARE(passed.isEmpty(), shown);
    if (!shown) {
        QCOMPARE(passed.first().library, QStringLiteral("QVINDAT.so"));
        QCOMPARE(passed.first().loss, QStringLiteral("the date-input control"));
        QVERIFY2(passed.first().reason.contains(QRegularExpression(why)), qPrintable(passed.first().reason));
    }
    // What the log says is what a window finds.
    com::ClassLoader loader{ClassStore(storePath)};
    QCOMPARE(bool(loader.create<Dispatch>(qvindat::controlClass)), shown);
    disk.allow();
}

// The trial program itself missing, cut short, damaged in its texts, or
// something else in its place that gives no trial's answer: the user is
// told once that the trial program cannot try the libraries, naming it, in
// printable words; no library is blamed for it, and the libraries, whose
// headers are whole, are used.
void tst_Hosting::aBrokenTrialProgramIsToldAndBlamesNoLibrary_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("missing") << "missing";
    QTest::newRow("cut short") << "cut short";
    for (const int seed : {1, 2, 3})
        QTest::addRow("random bytes over its texts, seed %d", seed) << QStringLiteral("rodata %1").arg(seed);
    QTest::newRow("a script that ends with 0") << "#!/bin/sh\nexit 0\n";
    QTest::newRow("a script with garbled words") << "#!/bin/sh\nprintf '\\001\\033[2J\\377\\376garbled\\n'\nexit 3\n";
    QTest::newRow("a script with the answer of another trial")
        << "#!/bin/sh\necho 'drillbook-tryload 00000000000000000000000000000000 ready'\n"
           "echo 'drillbook-tryload 00000000000000000000000000000000 fit'\nexit 0\n";
}

void tst_Hosting::aBrokenTrialProgramIsToldAndBlamesNoLibrary()
{
    QFETCH(QString, how);

    TestContainer container;
    QTemporaryDir folder;
    QVERIFY(copyAllLibraries(folder.path()));
    QTemporaryDir elsewhere;
    const QString trial = elsewhere.filePath(QStringLiteral("drillbook-tryload"));
    if (how != QLatin1String("missing")) {
        QVERIFY(QFile::copy(com::trialProgramPath(), trial));
        QFile file(trial);
        if (how == QLatin1String("cut short")) {
            QVERIFY(file.open(QIODevice::ReadOnly));
            const quint64 loaded = testsupport::loadedEnd(file.readAll());
            file.close();
            QVERIFY(loaded > 0);
            QVERIFY(file.resize(qint64(loaded / 2)));
        } else if (how.startsWith(QLatin1String("rodata "))) {
            QVERIFY(testsupport::overwriteSection(trial, ".rodata", how.mid(7).toUInt()));
        } else {
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(how.toUtf8());
            file.close();
        }
    }
    const ScopedVariable placed(com::trialProgramVariable, QFile::encodeName(trial));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^the trial program .*drillbook-tryload")));

    const QList<hosting::PassedOver> passed =
        hosting::registerControlLibraries(folder.path(), {QStringLiteral("QVINDAT.so"), QStringLiteral("QV3DOPT.so")});

    QCOMPARE(passed.size(), 1);
    QCOMPARE(passed.first().library, QStringLiteral("drillbook-tryload"));
    QVERIFY2(passed.first().reason.startsWith(QStringLiteral("the trial program %1 cannot try them (").arg(trial)),
             qPrintable(passed.first().reason));
    QVERIFY2(printable(passed.first().reason), qPrintable(passed.first().reason));
    QVERIFY2(printable(passed.first().loss), qPrintable(passed.first().loss));
    for (const char* library : {"QVINDAT.so", "QV3DOPT.so", "QVRUN32.so", "QVLOCALE.so"})
        QVERIFY2(!passed.first().reason.contains(QLatin1String(library)), qPrintable(passed.first().reason));
    // Both controls are made from this folder.
    QVERIFY(container.loader().create<Dispatch>(qvindat::controlClass));
    QVERIFY(container.loader().create<Dispatch>(qv3dopt::controlClass));
    QVERIFY(container.loader().isLoaded(folder.filePath(QStringLiteral("QVINDAT.so"))));
    QVERIFY(container.loader().isLoaded(folder.filePath(QStringLiteral("QV3DOPT.so"))));
}

// Libraries whose loading takes long are tried side by side, not one after
// another: each of these copies of the test control finishes loading only
// once all of them are loading at the same time, and gives up after a while.
void tst_Hosting::theLibrariesAreTriedSideBySide()
{
    TestContainer container;
    QTemporaryDir folder;
    QTemporaryDir gate;
    const QStringList names{QStringLiteral("A.so"), QStringLiteral("B.so"), QStringLiteral("C.so"),
                            QStringLiteral("D.so")};
    for (const QString& name : names)
        QVERIFY(QFile::copy(QStringLiteral(DRILLBOOK_TEST_CONTROL), folder.filePath(name)));
    const testcontrol::ScopedLoadGate waiting(gate.path(), int(names.size()), 10);

    const QList<hosting::PassedOver> passed = hosting::registerControlLibraries(folder.path(), names);

    QStringList reasons;
    for (const hosting::PassedOver& library : passed)
        reasons << library.reason;
    QVERIFY2(passed.isEmpty(), qPrintable(reasons.join(QLatin1Char('\n'))));
    QVERIFY(ClassStore(container.storePath()).find(testcontrol::counterClass));
}

// A library of this folder that is passed over is not taken from another
// folder whose library an earlier start left in the user's class store:
// what the box says of it holds.
void tst_Hosting::aLibraryPassedOverIsNotTakenFromAnotherFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("missing") << "missing";
    QTest::newRow("not a library") << "text";
    QTest::newRow("cut short") << "cut short";
    QTest::newRow("damaged inside") << "inside";
}

void tst_Hosting::aLibraryPassedOverIsNotTakenFromAnotherFolder()
{
    QFETCH(QString, how);

    TestContainer container;
    QTemporaryDir earlier;
    QVERIFY(copyAllLibraries(earlier.path()));
    QVERIFY(hosting::registerControlLibraries(earlier.path()).isEmpty());
    QTemporaryDir folder;
    QVERIFY(copyAllLibraries(folder.path()));
    const QString library = folder.filePath(QStringLiteral("QVINDAT.so"));
    if (how == QLatin1String("missing")) {
        QVERIFY(QFile::remove(library));
    } else if (how == QLatin1String("text")) {
        QFile file(library);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("This is not a shared library.\n");
    } else if (how == QLatin1String("cut short")) {
        QVERIFY(QFile::resize(library, 4096));
    } else {
        QVERIFY(testsupport::overwriteSection(library, ".dynamic", 29));
    }
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QVINDAT.so .*; its controls are not shown")));

    const QList<hosting::PassedOver> passed = hosting::registerControlLibraries(folder.path());

    QCOMPARE(passed.size(), 1);
    QCOMPARE(passed.first().library, QStringLiteral("QVINDAT.so"));
    com::ClassLoader loader{ClassStore(container.storePath())};
    QVERIFY(!loader.create<Dispatch>(qvindat::controlClass));
    QVERIFY(!loader.isLoaded(earlier.filePath(QStringLiteral("QVINDAT.so"))));
    // The other control comes from this folder, as before.
    QVERIFY(loader.create<Dispatch>(qv3dopt::controlClass));
    QVERIFY(loader.isLoaded(folder.filePath(QStringLiteral("QV3DOPT.so"))));
}

void tst_Hosting::aHostMakesItsControlByClassId()
{
    TestContainer container;
    QVERIFY(hosting::registerControlLibraries(programFolder()).isEmpty());

    // The design's properties: a new control's, but for its Text.
    auto designed = container.loader().create<Dispatch>(qvindat::controlClass);
    QVERIFY(designed);
    QCOMPARE(Ptr<PersistStream>::query(designed.get())->initNew(), kOk);
    QCOMPARE(putProperty(designed.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("12/24/1999"))), kOk);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    QCOMPARE(Ptr<PersistStream>::query(designed.get())->save(&stream, true), kOk);
    stream.seek(0);

    QWidget window;
    window.resize(300, 100);
    auto* host = new hosting::ControlHost(&window);
    host->setObjectName(QStringLiteral("QvDateInput1"));
    host->setAccessibleName(QStringLiteral("Date"));
    host->setGeometry(10, 20, 120, 24);
    window.show();
    QVERIFY(host->create(qvindat::controlClass, &stream));

    QVERIFY(host->problem().isEmpty());
    QVERIFY(host->object());
    Variant value;
    QCOMPARE(getProperty(host->object(), QStringLiteral("Text"), &value), kOk);
    QString text;
    value.toText(&text);
    QCOMPARE(text, QStringLiteral("12/24/1999"));
    // The control's window fills its place and follows it.
    QVERIFY(host->controlWindow());
    QCOMPARE(host->controlWindow()->parentWidget(), host);
    QCOMPARE(host->controlWindow()->geometry(), QRect(0, 0, 120, 24));
    host->resize(150, 30);
    QCOMPARE(host->controlWindow()->geometry(), QRect(0, 0, 150, 30));
    // The control's window takes the focus, so it carries the place's name
    // for a screen reader, not the name the window's code knows it by.
    QCOMPARE(QAccessible::queryAccessibleInterface(host->controlWindow())->text(QAccessible::Name),
             QStringLiteral("Date"));
}

void tst_Hosting::aHostListensOnlyToEventsTheControlRaises()
{
    TestContainer container;
    QWidget window;
    auto* host = new hosting::ControlHost(&window);
    host->setObjectName(QStringLiteral("QvDateInput1"));
    const Guid noSuchEvents{0x4C2B7AFF, 0x1D3E, 0x4F60, {0xA0, 0x51, 0x19, 0x99, 0x04, 0x17, 0x20, 0xFF}};
    bool raised = false;
    // An empty place has nothing to listen to.
    QVERIFY(!host->onEvent(noSuchEvents, -600, [&] { raised = true; }));

    QVERIFY(hosting::registerControlLibraries(programFolder()).isEmpty());
    QVERIFY(host->create(qvindat::controlClass, nullptr));
    QVERIFY(!host->onEvent(noSuchEvents, -600, [&] { raised = true; }));
    QVERIFY(!raised);
}

void tst_Hosting::aHostStaysEmptyWhenItCannotMakeTheControl_data()
{
    QTest::addColumn<QString>("library"); // registered before, or none
    QTest::addColumn<QString>("clsid");
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QString>("reason");

    const QString dateInput = qvindat::controlClass.toString();
    const QString counter = testcontrol::counterClass.toString();
    const QString refuser = testcontrol::refuserClass.toString();
    const QString qvindat = QStringLiteral(DRILLBOOK_QVINDAT);
    const QString test = QStringLiteral(DRILLBOOK_TEST_CONTROL);

    QTest::newRow("not registered") << "" << dateInput << QByteArray() << "is not registered";
    QTest::newRow("its library is gone") << "gone" << dateInput << QByteArray() << "could not be made";
    QTest::newRow("its library was cut short since") << "cut short" << dateInput << QByteArray()
                                                     << "it is cut short";
    QTest::newRow("the class refuses") << test << refuser << QByteArray() << "could not be made";
    QTest::newRow("no control") << test << counter << QByteArray() << "is no control";
    QTest::newRow("properties of another kind") << qvindat << dateInput << QByteArray("\x02\x00\x01\x00junk", 8)
                                                << "its properties could not be read";
}

void tst_Hosting::aHostStaysEmptyWhenItCannotMakeTheControl()
{
    QFETCH(QString, library);
    QFETCH(QString, clsid);
    QFETCH(QByteArray, properties);
    QFETCH(QString, reason);

    TestContainer container;
    QTemporaryDir folder;
    if (library == QLatin1String("gone") || library == QLatin1String("cut short")) {
        // Registered from a folder that was emptied or damaged since.
        QVERIFY(copyLibrary(QStringLiteral("QVINDAT.so"), folder.path(), QStringLiteral("QVINDAT.so")));
        QVERIFY(copyLibrary(QStringLiteral("QVRUN32.so"), folder.path(), QStringLiteral("QVRUN32.so")));
        QVERIFY(hosting::registerControlLibraries(folder.path(), {QStringLiteral("QVINDAT.so")}).isEmpty());
        if (library == QLatin1String("gone"))
            QVERIFY(QFile::remove(folder.filePath(QStringLiteral("QVINDAT.so"))));
        else
            QVERIFY(QFile::resize(folder.filePath(QStringLiteral("QVINDAT.so")), 4096));
    } else if (!library.isEmpty()) {
        QVERIFY(hosting::registerControlLibraries(QFileInfo(library).absolutePath(),
                                                  {QFileInfo(library).fileName()})
                    .isEmpty());
    }
    const Guid guid = *Guid::parse(clsid);
    QBuffer stream(&properties);
    stream.open(QIODevice::ReadOnly);

    QWidget window;
    auto* host = new hosting::ControlHost(&window);
    host->setObjectName(QStringLiteral("QvDateInput1"));
    host->setGeometry(0, 0, 100, 20);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QvDateInput1: .*") + reason));
    QVERIFY(!host->create(guid, &stream));

    QVERIFY2(host->problem().contains(reason), qPrintable(host->problem()));
    QVERIFY(!host->object());
    QVERIFY(!host->controlWindow());
    QVERIFY(host->children().isEmpty());
}

// A window's controls share their parent with labels, boxes and empty
// places. A control asking its site for its neighbours, or for its own tab
// index, hears of the places that hold a control and of nothing else.
void tst_Hosting::aSiteListsOnlyThePlacesBesideIt()
{
    TestContainer container;
    QVERIFY(hosting::registerControlLibraries(programFolder()).isEmpty());
    QWidget window;
    new QLabel(QStringLiteral("Lead"), &window);
    auto* first = new hosting::ControlHost(&window);
    first->setObjectName(QStringLiteral("QvDateInput1"));
    new QLineEdit(&window);
    auto* empty = new hosting::ControlHost(&window);
    empty->setObjectName(QStringLiteral("QvDateInput2"));
    auto* second = new hosting::ControlHost(&window);
    second->setObjectName(QStringLiteral("QvDateInput3"));
    new QLabel(QStringLiteral("Trail"), &window);
    QVERIFY(first->create(qvindat::controlClass, nullptr));
    QVERIFY(second->create(qvindat::controlClass, nullptr));
    QVERIFY(!empty->object());

    const Ptr<hosting::HostSite> site(new hosting::HostSite(*second));
    std::vector<Ptr<Unknown>> listed;
    QCOMPARE(site->enumObjects(0, &listed), kOk);
    QCOMPARE(listed.size(), size_t(2));
    QCOMPARE(listed[0].get(), static_cast<Unknown*>(first->object()));
    QCOMPARE(listed[1].get(), static_cast<Unknown*>(second->object()));

    Dispatch* extended = nullptr;
    QCOMPARE(site->extendedControl(&extended), kOk);
    const Ptr<Dispatch> held = Ptr<Dispatch>::adopt(extended);
    Variant index;
    QCOMPARE(getProperty(extended, QStringLiteral("TabIndex"), &index), kOk);
    std::int16_t tabIndex = -1;
    QCOMPARE(index.toI2(&tabIndex), kOk);
    QCOMPARE(tabIndex, std::int16_t(1));
}

QTEST_MAIN(tst_Hosting)
#include "tst_hosting.moc"
