#include "platform/hosting/ControlLibraries.h"

#include "platform/com/ClassStore.h"
#include "platform/com/LibraryCheck.h"
#include "platform/com/Registration.h"
#include "platform/hosting/Log.h"
#include "platform/hosting/OptionButtons.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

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
    for (const QString& name : names) {
        const Shipped* library = shippedAs(name);
        const QString loss =
            library ? QString::fromLatin1(library->loss) : QStringLiteral("the controls of %1").arg(name);
        const QString path = QDir(folder).absoluteFilePath(name);
        if (!QFileInfo(path).isFile()) {
            passOver(passedOver, {name, loss, QStringLiteral("%1 is not in the program folder %2").arg(name, folder)},
                     QLatin1String(notShown));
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
        passOver(passedOver, {name, loss, QStringLiteral("%1 could not be registered (%2)").arg(name, why)},
                 QLatin1String(notShown));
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

} // namespace hosting
