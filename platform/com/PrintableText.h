#pragma once

#include <QByteArray>
#include <QString>

namespace com {

// What another process or the dynamic loader said, fit to be shown in a box
// and read out to a screen reader: one line of printable characters, each
// run of control characters, bytes that are no text and other unprintable
// characters one "?", cut at `most` characters. A damaged file's names and
// a damaged program's words reach the user as such bytes.
QString printableText(const QByteArray& said, qsizetype most = 200);

} // namespace com
