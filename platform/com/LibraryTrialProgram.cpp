// The trial program: loads one library the way the program would, looks up
// the entry points the program asks of its libraries, makes the first calls
// the program makes (a control library registers itself, here into a store of
// the trial's own; the locale library gives a text) and unloads it again. It
// runs in a process of its own (see LibraryTrial.h), so a library damaged
// inside kills it and not the program.
//
//   drillbook-tryload --answer TOKEN [--held LIBRARY]... LIBRARY
//
// Its answer is a line on its output, each beginning "drillbook-tryload
// TOKEN", with the token the caller gave, so that the caller knows the
// answer for this trial's own and no other program's: "ready" once the
// trial itself is set up and the library is next, then "fit" when all went
// well (it ends with 0), "unfit" and the reason when it found the library
// unfit (it ends with 3), or "cannot" and the reason when it could not try
// it (it ends with 4). A fault inside the loader or the library ends it as
// it comes, after "ready".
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

constexpr int fit = 0;
constexpr int unfit = 3;
constexpr int cannot = 4;

const char* token = "";

void answer(const char* word, const char* what = nullptr, const char* detail = nullptr)
{
    std::fprintf(stdout, "drillbook-tryload %s %s%s%s%s\n", token, word, what ? " " : "", what ? what : "",
                 detail ? detail : "");
    std::fflush(stdout);
}

int refuse(const char* what, const char* detail)
{
    answer("unfit", what, detail);
    return unfit;
}

int cannotTry(const char* what, const char* detail)
{
    answer("cannot", what, detail);
    return cannot;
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
    if (at + 1 < argc && std::strcmp(argv[at], "--answer") == 0) {
        token = argv[at + 1];
        at += 2;
    }
    // What the program holds already, so that the library finds it as it
    // would there.
    while (at + 1 < argc && std::strcmp(argv[at], "--held") == 0) {
        if (!dlopen(argv[at + 1], RTLD_NOW | RTLD_GLOBAL))
            return cannotTry("the trial cannot load what the program holds: ", dlerror());
        at += 2;
    }
    if (at + 1 != argc || !*token)
        return cannotTry("the trial was asked wrongly", nullptr);
    const std::string store = makeStoreFolder();
    if (store.empty())
        return cannotTry("the trial has no folder for its store", nullptr);
    setenv("DRILLBOOK_CLASS_STORE", (store + "/classes.ini").c_str(), 1);

    answer("ready");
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
    answer("fit");
    // What the loaded libraries would do at the end of a process is not the
    // trial's to run.
    _exit(fit);
}
