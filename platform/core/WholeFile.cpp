#include "platform/core/WholeFile.h"

#include "platform/core/FileBeside.h"

namespace platform {

QString replaceWholeFile(const QString& path, const QByteArray& bytes)
{
    FileBeside file(path);
    if (!file.failure().isEmpty())
        return file.failure();
    // The file takes every byte or refuses with the system's reason; once
    // refused, it is never put in place.
    if (file.write(bytes) != bytes.size() || !file.putInPlace())
        return file.failure();
    return QString();
}

} // namespace platform
