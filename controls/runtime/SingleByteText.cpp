#include "controls/runtime/SingleByteText.h"

#include <QString>
#include <QStringEncoder>

namespace qvrun {

QByteArray singleByteText(QStringView text)
{
    QString plain = text.toString();
    for (QChar& c : plain) {
        // Only the spaces the code page lacks: its own blanks (the space, the
        // control blanks and the no-break space) stay as they are.
        if (c.isSpace() && c.unicode() > 0x20 && c.unicode() != 0xA0)
            c = QLatin1Char(' ');
    }
    QStringEncoder toSingleByte("Windows-1252");
    return toSingleByte(plain);
}

} // namespace qvrun
