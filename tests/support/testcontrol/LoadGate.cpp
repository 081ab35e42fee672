// Loading the test control may be made to wait, so that a test can show
// what its trials do with libraries that take long to load: with
// loadGateFolder set, loading leaves a mark named after the library's file
// in that folder, then waits until the folder holds loadGateCount marks (the
// marks of copies of the library loaded at the same time, or one a test
// makes). A load that waits in vain for loadGateSeconds ends its process.
#include "support/testcontrol/TestClasses.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <dlfcn.h>

namespace {

void waitAtTheGate()
{
    const char* folder = std::getenv(testcontrol::loadGateFolder);
    if (!folder || !*folder)
        return;
    const char* count = std::getenv(testcontrol::loadGateCount);
    const char* seconds = std::getenv(testcontrol::loadGateSeconds);
    const long wanted = count ? std::atol(count) : 1;
    const long patience = seconds ? std::atol(seconds) : 30;

    Dl_info own{};
    if (dladdr(reinterpret_cast<void*>(&waitAtTheGate), &own) == 0 || !own.dli_fname)
        std::abort();
    std::string mark = own.dli_fname;
    for (char& c : mark)
        if (c == '/')
            c = '_';
    std::ofstream(std::filesystem::path(folder) / mark).put('\n');

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(patience);
    while (std::chrono::steady_clock::now() < until) {
        std::error_code error;
        long marks = 0;
        for (auto it = std::filesystem::directory_iterator(folder, error);
             !error && it != std::filesystem::directory_iterator(); it.increment(error))
            ++marks;
        if (marks >= wanted)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::abort();
}

[[maybe_unused]] const bool waited = (waitAtTheGate(), true);

} // namespace
