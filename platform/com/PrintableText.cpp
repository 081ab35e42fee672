/*
 * Decodes the bytes as UTF-8, turns each character into itself, a space or a "?", then squeezes
 * the spaces and cuts the line to `most`.
 */
#include "platform/com/PrintableText.h"

namespace com {

QString printableText(const QByteArray& said, qsizetype most)
{
    const QString decoded = QString::fromUtf8(said);
    QString shown;
    bool lastWasMark = false;
    for (const QChar c : decoded) {
        const bool printable = c.isPrint() && c != QChar::ReplacementCharacter && !c.isSurrogate();
        const QChar put = printable ? c : (c.isSpace() ? QLatin1Char(' ') : QLatin1Char('?'));
        // Only a "?" standing for an unprintable character joins the run before it; a "?" in the
        // text itself is kept.
        if (put == QLatin1Char('?') && !printable && lastWasMark)
            continue;
        lastWasMark = put == QLatin1Char('?') && !printable;
        shown += put;
    }
    shown = shown.simplified();
    if (shown.size() > most)
        shown = shown.left(most - 1).trimmed() + QChar(0x2026);
    return shown;
}

} // namespace com
