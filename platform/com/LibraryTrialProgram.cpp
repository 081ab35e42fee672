// The trial program: loads one library the way the program would, looks up
// the entry points the program asks of its libraries, makes the first calls
// the program makes (a control library registers itself, here into a store of
// the trial's own; the locale library gives a text) and unloads it again. It
// runs in a process of its own (see LibraryTrial.h), so a library damaged
// inside kills it and not the program.
//
//   drillbook-tryload [--held LIBRARY]... LIBRARY
//
// Ends with 0 when all went well, with 3 and the reason on its output when
// it found the library unfit; a fault inside the loader or the library ends
// it as it comes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

// What the program and the control base look up in the libraries they load.
constexpr const char* entryPoints[] = {"DllGetClassObject",   "DllCanUnloadNow", "DllRegisterServer",
                                       "DllUnregisterServer", "QvGetLocale",     "QvLoadString"};

using ServerCall = std::int32_t (*)();
using LocaleOffset = int (*)();
using LocaleText = int (*)(int, char*, int);

constexpr int unfit = 3;

int refuse(const char* what, const char* detail)
{
    std::fprintf(stdout, "%s%s\n", what, detail ? detail : "");
    std::fflush(stdout);
    return unfit;
}

// A folder of the trial's own for the store its registration writes, and
// its removal.
std::string makeStoreFolder()
{
    const char* temporary = std::getenv("TMPDIR");
    std::string folder = std::string(temporary && *temporary ? temporary : "/tmp") + "/drillbook-tryload-XXXXXX";
    if (!mkdtemp(folder.data()))
        return {};
    return folder;
}

void removeFolder(const std::string& folder)
{
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                unlink((folder + "/" + entry->d_name).c_str());
        }
        closedir(listing);
    }
    rmdir(folder.c_str());
}

} // namespace

// Under the address sanitizer, a fault of the library still ends the trial
// with its signal, as it would end the program.
extern "C" const char* __asan_default_options()
{
    return "handle_segv=0:handle_sigbus=0:handle_abort=0:handle_sigfpe=0:handle_sigill=0";
}

int main(int argc, char** argv)
{
    int at = 1;
    // What the program holds already, so that the library finds it as it
    // would there.
    while (at + 1 < argc && std::strcmp(argv[at], "--held") == 0) {
        if (!dlopen(argv[at + 1], RTLD_NOW | RTLD_GLOBAL))
            return refuse("it could not be tried, since the trial cannot load what the program holds: ", dlerror());
        at += 2;
    }
    if (at + 1 != argc)
        return refuse("it could not be tried: the trial was asked wrongly", nullptr);
    const std::string store = makeStoreFolder();
    if (store.empty())
        return refuse("it could not be tried: the trial has no folder for its store", nullptr);
    setenv("DRILLBOOK_CLASS_STORE", (store + "/classes.ini").c_str(), 1);

    void* library = dlopen(argv[at], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        removeFolder(store);
        return refuse("the loader refuses it: ", dlerror());
    }
    void* found[std::size(entryPoints)] = {};
    for (std::size_t i = 0; i < std::size(entryPoints); ++i) {
        found[i] = dlsym(library, entryPoints[i]);
        Dl_info where{};
        if (found[i] && dladdr(found[i], &where) == 0) {
            removeFolder(store);
            return refuse("its table of symbols is damaged, an entry point lies in no library: ", entryPoints[i]);
        }
    }
    // What they answer is not the trial's business, only that they answer.
    if (found[1])
        reinterpret_cast<ServerCall>(found[1])();
    if (found[2])
        reinterpret_cast<ServerCall>(found[2])();
    if (found[4] && found[5]) {
        char text[256] = {};
        reinterpret_cast<LocaleText>(found[5])(380 + reinterpret_cast<LocaleOffset>(found[4])(), text, sizeof text);
    }
    removeFolder(store);
    if (dlclose(library) != 0)
        return refuse("it cannot be unloaded: ", dlerror());
    // What the loaded libraries would do at the end of a process is not the
    // trial's to run.
    std::fflush(stdout);
    _exit(0);
}
