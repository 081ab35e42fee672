/*
 * Calls one registration export of a library: the library is checked, loaded on its own, the
 * export called once, and the library unloaded before the result returns.
 */
#include "platform/com/Registration.h"

#include "platform/com/ClassFactory.h"
#include "platform/com/LibraryCheck.h"
#include "platform/com/PrintableText.h"

#include <QFile>

#include <dlfcn.h>

namespace com {

namespace {

Result callExport(const QString& library, const char* name, QString* error)
{
    // When damagedLibrary gives a reason, the library is not loaded at all and that reason is the
    // error.
    if (const auto damaged = damagedLibrary(library)) {
        if (error)
            *error = *damaged;
        return kLibraryNotLoaded;
    }
    void* handle = dlopen(QFile::encodeName(library).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        if (error)
            *error = printableText(dlerror());
        return kLibraryNotLoaded;
    }
    // Missing export gives kEntryPointMissing; otherwise the export's own result comes back
    // unchanged.
    Result outcome = kEntryPointMissing;
    if (auto entry = reinterpret_cast<RegisterServerEntry>(dlsym(handle, name)))
        outcome = entry();
    else if (error)
        *error = library + QStringLiteral(": no ") + QLatin1String(name);
    dlclose(handle);
    return outcome;
}

} // namespace

Result registerLibrary(const QString& library, QString* error)
{
    return callExport(library, "DllRegisterServer", error);
}

Result unregisterLibrary(const QString& library, QString* error)
{
    return callExport(library, "DllUnregisterServer", error);
}

} // namespace com
