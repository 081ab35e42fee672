#include "platform/hosting/ControlLibraries.h"

#include "platform/com/ClassStore.h"
#include "platform/com/LibraryCheck.h"
#include "platform/com/LibraryTrial.h"
#include "platform/com/Registration.h"
#include "platform/hosting/Log.h"
#include "platform/hosting/OptionButtons.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTimer>

#include <atomic>
#include <optional>
#include <thread>

namespace hosting {

namespace {

struct Shipped {
    const char* library;
    const char* loss;
    com::Guid control; // the class the windows make of it
};

constexpr Shipped shipped[] = {
    {"QVINDAT.so", "the date-input control", dateInputClass},
    {"QV3DOPT.so", "the option buttons", optionButtonClass},
};

// The library the controls load for their error texts; they work without it.
constexpr auto localeLibrary = "QVLOCALE.so";

constexpr auto notShown = "its controls are not shown.";

const Shipped* shippedAs(const QString& name)
{
    for (const Shipped& library : shipped)
        if (name == QLatin1String(library.library))
            return &library;
    return nullptr;
}

// Why registering failed: the store's own trouble when it has one, since
// the library answers only that it failed.
QString whyNotRegistered(com::Result r, const QString& error)
{
    if (!error.isEmpty())
        return error;
    const com::ClassStore store;
    if (r == com::kRegistrationFailed) {
        if (const auto why = store.whyNotWritable())
            return QStringLiteral("the class store %1 cannot be written: %2").arg(store.path(), *why);
    }
    return QStringLiteral("it answered 0x%1").arg(quint32(r), 8, 16, QLatin1Char('0'));
}

// Whether the windows will find the library's control: the store, as this
// run reads it, names this very file for its class.
bool controlsFound(const Shipped* library, const QString& path)
{
    if (!library)
        return false;
    const auto record = com::ClassStore().find(library->control);
    return record && QFileInfo(record->library) == QFileInfo(path);
}

void passOver(QList<PassedOver>& passedOver, PassedOver library, const QString& outcome)
{
    qCWarning(hostingLog).noquote() << library.reason + QStringLiteral("; ") + outcome;
    passedOver.append(std::move(library));
}

// A shipped library this folder passes over, by its record in the store. A
// record from an earlier start of the program in another folder would lead
// the windows to that folder's library, while the user is told the controls
// are not shown: the classes of that library are taken out of the store (its
// own program registers them again at its next start). What the store then
// names for the control, when it still names another file.
std::optional<QString> forgetOtherFolders(const Shipped* library, const QString& path)
{
    if (!library)
        return std::nullopt;
    com::ClassStore store;
    const auto record = store.find(library->control);
    if (!record || QFileInfo(record->library) == QFileInfo(path))
        return std::nullopt;
    for (const com::Guid& clsid : store.classesServedBy(record->library))
        store.remove(clsid);
    const auto left = com::ClassStore().find(library->control);
    if (!left || QFileInfo(left->library) == QFileInfo(path))
        return std::nullopt;
    return left->library;
}

// A library of the folder passed over: its controls are not shown, and
// not taken from another folder either, or the log says where from.
void passOverShipped(QList<PassedOver>& passedOver, const Shipped* library, const QString& path, PassedOver passed)
{
    if (const auto elsewhere = forgetOtherFolders(library, path)) {
        passed.reason += QStringLiteral("; the class store %1 names %2 instead and cannot be changed")
                             .arg(com::ClassStore().path(), *elsewhere);
        passOver(passedOver, std::move(passed), QStringLiteral("its controls are taken from %1.").arg(*elsewhere));
        return;
    }
    passOver(passedOver, std::move(passed), QLatin1String(notShown));
}

// The files the start tries: the named libraries and the locale library.
QStringList libraryPaths(const QString& folder, const QStringList& names)
{
    QStringList paths;
    for (const QString& name : names + QStringList{QLatin1String(localeLibrary)}) {
        const QString path = QDir(folder).absoluteFilePath(name);
        if (QFileInfo(path).isFile())
            paths.append(path);
    }
    return paths;
}

// The trials of the start on a thread of their own; the registration itself
// runs on the owner's thread once they are done, from the verdicts they left.
class TrialRun final : public QObject {
public:
    TrialRun(QObject* context, const QString& folder, std::function<void(const QList<PassedOver>&)> done)
        : QObject(context), folder_(folder), done_(std::move(done))
    {
        const QStringList paths = libraryPaths(folder_, shippedControlLibraries());
        worker_ = std::thread([this, paths] {
            com::tryLibraries(paths, com::trialBound, &stop_);
            QMetaObject::invokeMethod(
                this, [this] { finish(); }, Qt::QueuedConnection);
        });
    }
    ~TrialRun() override
    {
        stop_ = true;
        if (worker_.joinable())
            worker_.join();
    }

private:
    void finish()
    {
        worker_.join();
        const QList<PassedOver> passedOver = registerControlLibraries(folder_);
        // In an event of its own, so a box it opens runs on a plain event loop.
        QTimer::singleShot(0, parent(), [done = std::move(done_), passedOver] { done(passedOver); });
        deleteLater();
    }

    QString folder_;
    std::function<void(const QList<PassedOver>&)> done_;
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

} // namespace

QStringList shippedControlLibraries()
{
    QStringList names;
    for (const Shipped& library : shipped)
        names << QString::fromLatin1(library.library);
    return names;
}

QList<PassedOver> registerControlLibraries(const QString& folder, const QStringList& names)
{
    QList<PassedOver> passedOver;
    com::tryLibraries(libraryPaths(folder, names));
    if (const auto problem = com::trialProgramProblem()) {
        const QString program = com::trialProgramPath();
        passOver(passedOver,
                 {QFileInfo(program).fileName(), QStringLiteral("the trial of the control libraries"),
                  QStringLiteral("the trial program %1 cannot try them (%2); they are used without it")
                      .arg(program, *problem)},
                 QStringLiteral("only their headers are checked."));
    }
    for (const QString& name : names) {
        const Shipped* library = shippedAs(name);
        const QString loss =
            library ? QString::fromLatin1(library->loss) : QStringLiteral("the controls of %1").arg(name);
        const QString path = QDir(folder).absoluteFilePath(name);
        if (!QFileInfo(path).isFile()) {
            passOverShipped(passedOver, library, path,
                            {name, loss, QStringLiteral("%1 is not in the program folder %2").arg(name, folder)});
            continue;
        }
        QString error;
        const com::Result r = com::registerLibrary(path, &error);
        if (com::succeeded(r))
            continue;
        const QString why = whyNotRegistered(r, error);
        // A library that loaded but whose records the store could not keep:
        // this run may still read them (an earlier start left the file), and
        // the windows make what it reads, so the log says that.
        if (error.isEmpty() && controlsFound(library, path)) {
            qCWarning(hostingLog).noquote()
                << QStringLiteral("%1 could not be registered for good (%2); its controls are shown in this run only.")
                       .arg(name, why);
            continue;
        }
        passOverShipped(passedOver, library, path,
                        {name, loss, QStringLiteral("%1 could not be registered (%2)").arg(name, why)});
    }
    const QString locale = QDir(folder).absoluteFilePath(QLatin1String(localeLibrary));
    if (QFileInfo(locale).isFile()) {
        if (const auto damaged = com::damagedLibrary(locale))
            passOver(passedOver,
                     {QLatin1String(localeLibrary), QStringLiteral("the texts of the controls' error messages"),
                      QStringLiteral("%1 cannot be loaded (%2)").arg(QLatin1String(localeLibrary), *damaged)},
                     QStringLiteral("the controls work without it, and each error they report reads "
                                    "\"QVLOCALE.DLL Not Found\"."));
    }
    return passedOver;
}

void registerControlLibrariesBeside(QObject* context, const QString& folder,
                                    std::function<void(const QList<PassedOver>&)> done)
{
    new TrialRun(context, folder, std::move(done));
}

} // namespace hosting
