#include "platform/print/PageReading.h"

#include <algorithm>
#include <limits>

namespace print {

namespace {

// Runs further apart than this on one line are parted by a blank: about a
// third of a blank of body text, less than any gap a table leaves between
// its cells and more than the rounding between pieces of one sentence.
constexpr int gapOfBlank = 40;

struct Line {
    int top = 0;
    std::vector<std::size_t> runs;
};

bool endsBlank(const QString& text)
{
    return !text.isEmpty() && text.back().isSpace();
}

bool startsBlank(const QString& text)
{
    return !text.isEmpty() && text.front().isSpace();
}

// The runs in the order they were composed, one line for each stretch of
// runs side by side at one height.
std::vector<Line> linesOf(const Page& page)
{
    std::vector<Line> lines;
    for (std::size_t i = 0; i < page.runs.size(); ++i) {
        const TextRun& run = page.runs[i];
        if (run.text.isEmpty())
            continue;
        const bool sameLine =
            !lines.empty() && lines.back().top == run.top && page.runs[lines.back().runs.back()].x <= run.x;
        if (!sameLine)
            lines.push_back({run.top, {}});
        lines.back().runs.push_back(i);
    }
    return lines;
}

// The page's header is composed last but stands above everything else: one
// of the last two lines (the header, the footer) that starts above every line
// composed before it is read first.
void headerFirst(std::vector<Line>& lines)
{
    for (std::size_t i = lines.size() >= 2 ? lines.size() - 2 : lines.size(); i < lines.size(); ++i) {
        if (i == 0)
            continue;
        int highest = std::numeric_limits<int>::max();
        for (std::size_t j = 0; j < i; ++j)
            highest = std::min(highest, lines[j].top);
        if (lines[i].top < highest) {
            std::rotate(lines.begin(), lines.begin() + std::ptrdiff_t(i), lines.begin() + std::ptrdiff_t(i) + 1);
            return;
        }
    }
}

} // namespace

const PageReading::Piece* PageReading::pieceAt(int offset) const
{
    const auto after = std::upper_bound(pieces.begin(), pieces.end(), offset,
                                        [](int at, const Piece& piece) { return at < piece.offset; });
    if (after == pieces.begin())
        return nullptr;
    const Piece& piece = *(after - 1);
    return offset < piece.offset + piece.length ? &piece : nullptr;
}

PageReading readPage(const Page& page)
{
    std::vector<Line> lines = linesOf(page);
    headerFirst(lines);
    PageReading reading;
    for (const Line& line : lines) {
        if (!reading.text.isEmpty())
            reading.text += QLatin1Char('\n');
        const TextRun* before = nullptr;
        for (std::size_t index : line.runs) {
            const TextRun& run = page.runs[index];
            if (before && run.x - (before->x + before->width) > gapOfBlank && !endsBlank(before->text)
                && !startsBlank(run.text))
                reading.text += QLatin1Char(' ');
            reading.pieces.push_back({index, int(reading.text.size()), int(run.text.size())});
            reading.text += run.text;
            before = &run;
        }
    }
    return reading;
}

} // namespace print
