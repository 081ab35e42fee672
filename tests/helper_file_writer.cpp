// Starts writing a file beside its target and is killed in the middle, as a
// program killed while it saves or prints to a file would be: the bytes
// written so far are on the disk in the new file, which is never put in
// place.
//
//   helper_file_writer <target> <bytes>
//
// It ends by SIGKILL once the bytes are written; an exit code says it could
// not get that far.

#include "platform/core/FileBeside.h"

#include <QByteArray>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: helper_file_writer <target> <bytes>\n");
        return 2;
    }
    platform::FileBeside file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes(qsizetype(std::atoll(argv[2])), 'x');
    if (file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s\n", qPrintable(file.failure()));
        return 1;
    }
    ::kill(::getpid(), SIGKILL);
    return 1;
}
