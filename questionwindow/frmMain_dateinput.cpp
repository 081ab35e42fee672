// The date-input control on the question window. It comes from its own
// control library, made by class id through the registration store, with the
// properties kept beside this window's design; the window never reads, sets
// or answers it. Without the library the place stays empty and the window
// works as before.
#include "questionwindow/frmMain.h"

#include "platform/forms/Twips.h"
#include "platform/hosting/ControlHost.h"
#include "platform/hosting/ControlLibraries.h"

#include <QFile>

namespace questionwindow {

namespace {

// Its properties as the design keeps them: AutoHScroll TRUE and the Text
// "04/17/2001", the rest as a new control has them.
constexpr auto designedProperties = ":/questionwindow/frmMain_QvDateInput1.bin";

} // namespace

void frmMain::designDateInput(QWidget& canvas)
{
    QvDateInput1 = new hosting::ControlHost(&canvas);
    QvDateInput1->setObjectName(QStringLiteral("QvDateInput1"));
    QvDateInput1->setAccessibleName(QStringLiteral("Date"));
    // Below the reading buttons, beside the reading pace: a place the
    // answers, the picture and the video never take.
    forms::setGeometryTwips(*QvDateInput1, forms::toTwips(296), forms::toTwips(598), forms::toTwips(112),
                            forms::toTwips(24));
    QFile properties(QString::fromLatin1(designedProperties));
    // Unopened, the stream reads as no control's and the place stays empty.
    properties.open(QIODevice::ReadOnly);
    QvDateInput1->create(hosting::dateInputClass, &properties);
}

} // namespace questionwindow
