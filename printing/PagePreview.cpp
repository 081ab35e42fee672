/*
 * Shows a print document as a scrolling column of pages and gives the page in sight to assistive
 * tools. PageStack sizes itself to hold every page at the view's width, takes the paper's height
 * from its proportions, and paints only the pages the exposed area reaches; PagePreview sets that
 * width on each resize and follows the page across the middle of the view through the scroll bar's
 * signals. tellShownPage compares the "Page n of m" words with those last given, so the
 * description, the column's name and pageShown change only when they differ. PagePreviewAccessible
 * reads the page in sight afresh for each text query and maps characters back to the screen
 * through onScreen.
 */
#include "printing/PagePreview.h"

#include "platform/forms/AccessibleFactory.h"
#include "platform/print/PageReading.h"
#include "platform/print/PageRenderer.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace printing {

namespace {

// Grey around the paper, in pixels.
constexpr int gap = 12;

} // namespace

// The column of pages inside the scroll area.
class PageStack : public QWidget {
public:
    explicit PageStack(QWidget* parent) : QWidget(parent) {}

    void setDocument(const print::Document* document)
    {
        // The draw count starts again with each document; relayout fits the column to the new page
        // count.
        document_ = document;
        drawn_ = 0;
        relayout();
        update();
    }

    void setPaperWidth(int width)
    {
        // Never under 50 pixels: a viewport 60 wide gives 60 - 24 = 36, raised to 50.
        paperWidth_ = qMax(50, width);
        relayout();
    }

    int drawn() const { return drawn_; }
    int pageCount() const { return document_ ? int(document_->pages.size()) : 0; }
    const print::Document* document() const { return document_; }

    // The paper of the page at this index, in the column's pixels.
    QRect paperRect(int index) const { return {gap, gap + index * (paperHeight() + gap), paperWidth_, paperHeight()}; }
    // The page's twips in the column's pixels.
    QRect onPaper(int index, const QRect& twips) const
    {
        // Scale is pixels per twip from the paper's width: paper 600 pixels wide for 12000 twips
        // gives 0.05, so a run 1440 twips from the left edge lies 72 pixels into the paper.
        const QRect paper = paperRect(index);
        const print::PaperSize size = document_ ? document_->paper : print::PaperSize{};
        const double scale = double(paper.width()) / size.width;
        return QRectF(paper.left() + twips.left() * scale, paper.top() + twips.top() * scale, twips.width() * scale,
                      twips.height() * scale)
            .toAlignedRect();
    }

    // The page across this height of the column, from 0.
    int pageAt(int y) const { return qBound(0, (y - gap / 2) / (paperHeight() + gap), qMax(0, pageCount() - 1)); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // The exposed area goes grey first, so the gaps and the space past the last page stay
        // grey.
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        if (!document_ || document_->pages.empty())
            return;
        const int step = paperHeight() + gap;
        // Only the pages the exposed area reaches are drawn.
        const int first = qMax(0, (event->rect().top() - gap) / step);
        // A bottom of 2500 gives 2500 / 812 = 3, whose paper starts at 2448; never past the last
        // page.
        const int last = qMin(int(document_->pages.size()) - 1, event->rect().bottom() / step);
        for (int index = first; index <= last; ++index) {
            const QRect paper = paperRect(index);
            // A dark shadow 3 pixels down and right, then the paper over it.
            painter.fillRect(paper.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(paper, Qt::white);
            print::paintPage(painter, document_->pages[std::size_t(index)], document_->paper, paper);
            // Counts every page painted, repaints included; pagesDrawn reports this.
            ++drawn_;
        }
    }

private:
    int paperHeight() const
    {
        const print::PaperSize paper = document_ ? document_->paper : print::PaperSize{};
        // The paper keeps its shape: 10000 by 13000 twips at 600 pixels wide gives 780 pixels
        // tall.
        return qRound(double(paperWidth_) * paper.height / paper.width);
    }

    void relayout()
    {
        const int pages = document_ ? int(document_->pages.size()) : 0;
        // A gap above the first page, then each page with the gap below it; with no pages the
        // column is one gap tall.
        setFixedSize(paperWidth_ + 2 * gap, gap + pages * (paperHeight() + gap));
    }

    const print::Document* document_ = nullptr;
    int paperWidth_ = 600;
    int drawn_ = 0;
};

// The preview to assistive tools: named and described as the window gives
// it, with the page in sight as its text, read only, with a caret a screen
// reader may place and nothing to select. The text is read afresh at each
// question, so it follows the pages as they scroll.
class PagePreviewAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PagePreviewAccessible(PagePreview* preview) : QAccessibleWidget(preview, QAccessible::Client) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Read only and multi-line tell assistive tools the pages are text to read, not to edit.
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // Name and description come from the widget, as the window and tellShownPage set them.
    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = reading().text;
        startOffset = qBound(0, startOffset, int(all.size()));
        // An end of -1 means the end of the text; with 10 characters, (4, -1) gives characters 4
        // to 9, and an end before the start gives nothing.
        endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(reading().text.size()); }
    // The page in sight may be shorter than the one the caret was placed on, so the caret is held
    // within its text.
    int cursorPosition() const override { return qMin(caret_, characterCount()); }
    void setCursorPosition(int position) override { caret_ = qBound(0, position, characterCount()); }
    QRect characterRect(int offset) const override
    {
        const print::Page* page = preview()->shownPageContent();
        const print::PageReading read = reading();
        const print::PageReading::Piece* piece = read.pieceAt(offset);
        if (!page || !piece)
            return {};
        // Each character of a run is taken as an equal share of its width.
        const print::TextRun& run = page->runs[piece->run];
        // A run 1200 twips wide with 6 characters gives 200 each, so the character two past the
        // piece's start begins 400 twips along the run; a share of 0 still gives a rectangle 1
        // wide.
        const int share = run.width / qMax(1, piece->length);
        return preview()->onScreen(
            QRect(run.x + share * (offset - piece->offset), run.top, qMax(1, share), run.height));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const print::PageReading read = reading();
        // Every character's rectangle is tested in reading order, and the first holding the point
        // wins; -1 when none does.
        for (const print::PageReading::Piece& piece : read.pieces) {
            for (int offset = piece.offset; offset < piece.offset + piece.length; ++offset) {
                if (characterRect(offset).contains(point))
                    return offset;
            }
        }
        return -1;
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = offset;
        *endOffset = characterCount();
        return {};
    }
    // Nothing can be selected, so the selection calls report none and change nothing.
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

private:
    PagePreview* preview() const { return static_cast<PagePreview*>(widget()); }
    print::PageReading reading() const
    {
        const print::Page* page = preview()->shownPageContent();
        // With no page in sight the reading is empty and every offset query finds nothing.
        return page ? print::readPage(*page) : print::PageReading{};
    }

    int caret_ = 0;
};

PagePreview::PagePreview(QWidget* parent) : QScrollArea(parent), stack_(new PageStack(this))
{
    forms::installAccessibleFactory<PagePreview, PagePreviewAccessible>();
    setWidget(stack_);
    setAlignment(Qt::AlignHCenter);
    setBackgroundRole(QPalette::Dark);
    // Scrolling and a change of range, from a new document or a resize, can both move the page in
    // sight.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PagePreview::tellShownPage);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &PagePreview::tellShownPage);
}

void PagePreview::setDocument(const print::Document* document)
{
    stack_->setDocument(document);
    verticalScrollBar()->setValue(0);
    // Clearing the words last given makes the new document's first page be told.
    told_.clear(); // another document's first page is told even where the words are alike
    tellShownPage();
}

int PagePreview::pagesDrawn() const
{
    return stack_->drawn();
}

int PagePreview::shownPage() const
{
    if (stack_->pageCount() == 0)
        return 0;
    const QScrollBar* bar = verticalScrollBar();
    // Scrolled to the end, the last page counts as in sight even when the middle of the view is on
    // an earlier page; a view that cannot scroll has a maximum of 0 and is not taken as at its
    // end.
    if (bar->maximum() > 0 && bar->value() == bar->maximum())
        return stack_->pageCount();
    // The middle of the view in column pixels: value 1000 in a view 600 tall gives y 1300, page
    // index 1, shown as page 2.
    return stack_->pageAt(bar->value() + viewport()->height() / 2) + 1;
}

const print::Page* PagePreview::shownPageContent() const
{
    const int page = shownPage();
    return page == 0 ? nullptr : &stack_->document()->pages[std::size_t(page - 1)];
}

QRect PagePreview::onScreen(const QRect& twips) const
{
    const int page = shownPage();
    if (page == 0)
        return {};
    const QRect inColumn = stack_->onPaper(page - 1, twips);
    // The rectangle is in the column's pixels, so its corner is mapped from the column to the
    // screen.
    return QRect(stack_->mapToGlobal(inColumn.topLeft()), inColumn.size());
}

QString PagePreview::shownPageText() const
{
    const int page = shownPage();
    return page == 0 ? QString() : QStringLiteral("Page %1 of %2").arg(page).arg(stack_->pageCount());
}

// The column itself is named for the page too, so no part of the preview is
// read as an unnamed filler.
void PagePreview::tellShownPage()
{
    const QString text = shownPageText();
    // Scrolling within one page gives the same words, and nothing is told again.
    if (text == told_)
        return;
    told_ = text;
    setAccessibleDescription(text);
    stack_->setAccessibleName(text);
    emit pageShown(shownPage());
}

void PagePreview::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The paper takes the viewport's width less a gap on each side; relayout changes the column's
    // height and so the scroll range.
    stack_->setPaperWidth(viewport()->width() - 2 * gap);
    tellShownPage();
}

} // namespace printing
