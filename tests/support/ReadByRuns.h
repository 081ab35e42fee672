#pragma once

#include <QAccessible>
#include <QString>

#include <algorithm>

namespace testsupport {

// What a screen reader reads of a field as it arrives: it asks the field for
// its runs of one look from the first character on, joins the runs of one
// language, and reads the characters from the first run's start to the last
// run's end. A field that reports runs of no characters loses its last one.
inline QString readByRuns(QAccessibleTextInterface& text)
{
    const int count = text.characterCount();
    int first = -1;
    int last = 0;
    for (int offset = 0; offset < count;) {
        int start = 0;
        int end = 0;
        text.attributes(offset, &start, &end);
        if (first < 0)
            first = std::max(start, offset);
        last = end;
        offset = std::max(end, offset + 1);
    }
    return first < 0 ? QString() : text.text(first, last);
}

} // namespace testsupport
