/*
 * Turns a class id or ProgID into a live object. The ClassStore supplies the record naming the
 * library, and load maps that library with dlopen once damagedLibrary has vetted the file. The
 * library's DllGetClassObject export then yields a ClassFactory, which createInstance asks for the
 * wanted interface. Loaded libraries stay in libraries_ under their absolute path until
 * freeUnusedLibraries closes those whose DllCanUnloadNow returns kOk; the destructor also does
 * this.
 */
#include "platform/com/ClassLoader.h"

#include "platform/com/LibraryCheck.h"
#include "platform/com/PrintableText.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace com {

ClassLoader::ClassLoader(ClassStore store) : store_(std::move(store)) {}

ClassLoader::~ClassLoader()
{
    // Only idle libraries are closed: code of a library whose objects still
    // live elsewhere must stay mapped.
    freeUnusedLibraries();
}

// Gives the kept Library for `path`, loading it first when needed. A failed load leaves `*out`
// untouched and puts the reason in lastLoadError_. A relative path misses the first lookup and is
// found, or kept, under its absolute form.
Result ClassLoader::load(const QString& path, Library** out)
{
    // The store keeps absolute paths, so a loaded library is found by its
    // path as it stands.
    if (auto found = libraries_.find(path); found != libraries_.end()) {
        *out = &found->second;
        return kOk;
    }
    const QString key = QFileInfo(path).absoluteFilePath();
    if (auto found = libraries_.find(key); found != libraries_.end()) {
        *out = &found->second;
        return kOk;
    }
    // The file may have been damaged since it was registered.
    if (const auto damaged = damagedLibrary(key)) {
        lastLoadError_ = key + QStringLiteral(": ") + *damaged;
        return kLibraryNotLoaded;
    }
    // RTLD_NOW resolves every symbol now, so a missing symbol fails here with dlerror's words
    // rather than at a later call. RTLD_LOCAL keeps this library's symbols from resolving
    // libraries loaded later.
    void* handle = dlopen(QFile::encodeName(key).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        lastLoadError_ = printableText(dlerror());
        return kLibraryNotLoaded;
    }
    Library library;
    library.handle = handle;
    // DllCanUnloadNow may be absent, and such a library is never closed by freeUnusedLibraries.
    // Without DllGetClassObject no class can be served, so the library is closed again at once and
    // not kept.
    library.getClassObject = reinterpret_cast<GetClassObjectEntry>(dlsym(handle, "DllGetClassObject"));
    library.canUnloadNow = reinterpret_cast<CanUnloadNowEntry>(dlsym(handle, "DllCanUnloadNow"));
    if (!library.getClassObject) {
        lastLoadError_ = key + QStringLiteral(": no DllGetClassObject");
        dlclose(handle);
        return kEntryPointMissing;
    }
    *out = &libraries_.emplace(key, library).first->second;
    return kOk;
}

// Nulls `*out` before any lookup, so every failing path leaves it null. The factory is asked of
// the library named by the class's record, for ClassFactory::iid.
Result ClassLoader::classFactory(const Guid& clsid, ClassFactory** out)
{
    if (!out)
        return kNullPointer;
    *out = nullptr;
    const auto record = store_.find(clsid);
    if (!record)
        return kClassNotRegistered;
    Library* library = nullptr;
    if (const Result r = load(record->library, &library); failed(r))
        return r;
    void* factory = nullptr;
    const Result r = library->getClassObject(&clsid, &ClassFactory::iid, &factory);
    if (failed(r))
        return r;
    *out = static_cast<ClassFactory*>(factory);
    return kOk;
}

Result ClassLoader::createInstance(const Guid& clsid, const Guid& iid, void** out)
{
    if (!out)
        return kNullPointer;
    *out = nullptr;
    Ptr<ClassFactory> factory;
    if (const Result r = classFactory(clsid, reinterpret_cast<ClassFactory**>(factory.out())); failed(r))
        return r;
    return factory->createInstance(nullptr, iid, out);
}

Result ClassLoader::createInstance(const QString& progId, const Guid& iid, void** out)
{
    if (!out)
        return kNullPointer;
    *out = nullptr;
    const auto clsid = store_.classOfProgId(progId);
    if (!clsid)
        return kClassNotRegistered;
    return createInstance(*clsid, iid, out);
}

int ClassLoader::freeUnusedLibraries()
{
    int unloaded = 0;
    for (auto it = libraries_.begin(); it != libraries_.end();) {
        const Library& library = it->second;
        // Only a library whose DllCanUnloadNow returns kOk is closed. erase hands back the next
        // entry, so the walk goes on without skipping one.
        if (library.canUnloadNow && library.canUnloadNow() == kOk) {
            dlclose(library.handle);
            it = libraries_.erase(it);
            ++unloaded;
        } else {
            ++it;
        }
    }
    return unloaded;
}

bool ClassLoader::isLoaded(const QString& library) const
{
    // The path is made absolute as load keys it, so a relative path given here matches a library
    // loaded through its absolute one.
    return libraries_.count(QFileInfo(library).absoluteFilePath()) == 1;
}

} // namespace com
