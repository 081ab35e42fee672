#pragma once

#include "platform/print/DisplayList.h"

#include <QString>

#include <vector>

namespace print {

// A page's text as a reader takes it, for assistive tools that read a
// printed page aloud: its lines in reading order, one after the other, each
// ended by a line break but the last. The runs of one line are joined, with
// a blank where a gap on paper parts them (the cells of a table row); the
// page's header is read first and its footer last, though the page closes
// with them. A page without text reads as nothing.
struct PageReading {
    // Where the text of one run of the page begins in `text`.
    struct Piece {
        std::size_t run; // index into the page's runs
        int offset;
        int length;
    };

    QString text;
    std::vector<Piece> pieces; // in the order of their offsets

    // The piece holding the character at `offset`; null for a blank or a
    // line break put in between runs, or an offset outside the text.
    const Piece* pieceAt(int offset) const;
};

PageReading readPage(const Page& page);

} // namespace print
