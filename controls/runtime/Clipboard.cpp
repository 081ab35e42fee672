#include "controls/runtime/Clipboard.h"

#include "controls/runtime/SingleByteText.h"
#include "controls/runtime/TextBuffer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace qvrun {

namespace {

// What a line shows nothing of: spaces of any width and the invisible marks
// (zero-width space, byte-order mark) a copy brings along.
bool isBlank(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Format;
}

// A control's text is one line: the first that holds more than blanks, so
// that blank lines before a copied value are passed over as other blanks are.
QString firstLineWithText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\r\n]"));
    const QStringList lines = text.split(lineBreak);
    for (const QString& line : lines) {
        if (!std::all_of(line.begin(), line.end(), isBlank))
            return line;
    }
    return lines.value(0);
}

} // namespace

void copySelection(const char* text, int caret, int selectionLength)
{
    if (!text || selectionLength == 0)
        return;
    if (selectionLength < 0) {
        caret += selectionLength;
        selectionLength = -selectionLength;
    }
    const int size = int(strnlen(text, kBufferChars));
    caret = std::clamp(caret, 0, size);
    selectionLength = std::min(selectionLength, size - caret);
    if (selectionLength <= 0)
        return;
    QStringDecoder fromSingleByte("Windows-1252");
    QGuiApplication::clipboard()->setText(fromSingleByte(QByteArrayView(text + caret, selectionLength)));
}

int pasteIntoBuffer(char* buffer, int caret, int selectionLength, int maximum)
{
    if (!buffer)
        return 0;
    QString pasted = firstLineWithText(QGuiApplication::clipboard()->text());
    QByteArray bytes = singleByteText(pasted);
    bytes.replace('\0', '?');
    // The selection goes; the room left is what the maximum allows.
    deleteSelection(buffer, caret, selectionLength);
    const int size = int(strnlen(buffer, kBufferChars));
    const int room = std::max(0, std::min(maximum, kBufferChars) - size);
    bytes.truncate(room);
    if (selectionLength < 0)
        caret += selectionLength;
    return insertText(buffer, std::clamp(caret, 0, size), 0, bytes.constData());
}

} // namespace qvrun
