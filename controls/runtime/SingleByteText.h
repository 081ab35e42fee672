#pragma once

#include "controls/runtime/RuntimeExport.h"

#include <QByteArray>
#include <QStringView>

namespace qvrun {

// A text from outside (set through a property, pasted, a container's name)
// in the controls' single-byte form, the Western code page. A space of any
// width becomes a plain space, since the code page holds none of the wide
// ones and a control must see the blanks around a text as blanks: the
// date-input control reads its parts by position and passes blanks over.
// Tabs, line breaks and the no-break space are the code page's own; any
// other character it cannot hold becomes what the code page puts in its
// place.
QVRUN_EXPORT QByteArray singleByteText(QStringView text);

} // namespace qvrun
