// The library header reader under a fuzzer: the reader that decides whether
// a file may reach the dynamic loader at all. Built with libFuzzer where the
// compiler has it; elsewhere a small driver of its own feeds it libraries
// damaged at random, in their headers and anywhere else. Either way every
// input must be let through or refused with a reason, never crash, hang or
// read out of bounds.

#include "platform/com/LibraryCheck.h"
#include "support/LibraryDamage.h"
#include "support/RandomDamage.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    QStringList needed;
    com::damagedHeaders(file, &needed);
    return 0;
}

#ifndef DRILLBOOK_LIBFUZZER
namespace {

QByteArray libraryBytes(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "fuzz_libraryheaders: %s cannot be read\n", path);
        std::exit(1);
    }
    return file.readAll();
}

// Random bytes over a few of the bytes the reader looks at: the file header,
// the program headers, the dynamic section and the names it points to.
QByteArray headersDamaged(QByteArray bytes, QRandomGenerator& random)
{
    const qsizetype headerEnd = qMin<qsizetype>(bytes.size(), 4096);
    const auto dynamic = testsupport::sectionOf(bytes, ".dynamic");
    for (int i = 0, n = 1 + random.bounded(8); i < n; ++i) {
        qsizetype at = random.bounded(int(headerEnd));
        if (dynamic.second > 0 && random.bounded(2) == 0)
            at = qsizetype(dynamic.first + random.bounded(quint32(dynamic.second)));
        if (at < bytes.size())
            bytes[at] = char(random.bounded(256));
    }
    return bytes;
}

} // namespace

// fuzz_libraryheaders [rounds [seed]]: damages two libraries at random, rounds
// times, and reads the headers of each result.
int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 2000;
    QRandomGenerator random(argc > 2 ? quint32(std::atoi(argv[2])) : 1u);
    const QByteArray libraries[] = {libraryBytes(DRILLBOOK_QVLOCALE), libraryBytes(DRILLBOOK_TEST_CONTROL)};
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray& whole = libraries[round % 2];
        const QByteArray input =
            round % 3 == 0 ? testsupport::damagedAtRandom(whole, random) : headersDamaged(whole, random);
        QBuffer file;
        file.setData(input);
        QStringList needed;
        if (com::damagedHeaders(file, &needed))
            ++refused;
    }
    std::printf("fuzz_libraryheaders: %d damaged libraries read, %d refused\n", rounds, refused);
    return 0;
}
#endif
