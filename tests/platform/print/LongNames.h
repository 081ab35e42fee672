#pragma once

// The rows of a file written under names as long as the file system takes
// (255 bytes) and one byte longer, with the given ending of four letters: "name", "bytes"
// (its length as the system spells it) and "refusal" (empty where the name
// is taken). The longest names make the name of the new file beside the
// target be cut, also where the cut falls inside a letter of several bytes.

#include <QString>
#include <QTest>

namespace printtest {

inline void longNameRows(const QString& ending)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<QString>("refusal");
    const auto ascii = [&](int bytes) { return QString(bytes - ending.size(), u'a') + ending; };
    for (int bytes : {10, 248, 249, 252, 255})
        QTest::addRow("%d bytes", bytes) << ascii(bytes) << bytes << QString();
    // 'x' then two-byte letters: the cut for the new name falls inside one.
    QTest::newRow("255 bytes, two-byte letters")
        << QStringLiteral("x") + QString(125, QChar(0x00FC)) + ending << 255 << QString();
    QTest::newRow("255 bytes, three-byte letters")
        << QString(83, QChar(0x20AC)) + QStringLiteral("ab") + ending << 255 << QString();
    QTest::newRow("256 bytes") << ascii(256) << 256 << QStringLiteral("File name too long");
    QTest::newRow("256 bytes, two-byte letters")
        << QStringLiteral("xy") + QString(125, QChar(0x00FC)) + ending << 256 << QStringLiteral("File name too long");
}

} // namespace printtest
