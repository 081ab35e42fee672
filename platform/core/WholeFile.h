#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Puts bytes in place of the file at path through a new file beside it that
// takes the old one's place only once every byte has reached the disk (see
// FileBeside). A write the disk refuses (a full disk, a size limit) leaves
// the old file as it was, and a write that is killed leaves nothing the next
// write of the path does not clear. Returns why it failed, in the system's
// words, or an empty string once the new file is in place.
QString replaceWholeFile(const QString& path, const QByteArray& bytes);

} // namespace platform
