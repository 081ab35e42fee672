#pragma once

#include "platform/print/DisplayList.h"

#include <QScrollArea>

namespace printing {

class PageStack;

// The pages of a print document one below the other, each as white paper
// the width of the view. A page is drawn only while it is in sight, so a
// document of thousands of pages shows its first page as fast as a short
// one.
//
// To assistive tools it tells the page in sight, "Page 2 of 7", as its
// description, kept in step as the pages scroll (by keys too), and gives
// that page's text, its lines in reading order, for a screen reader's
// reading keys to read.
class PagePreview : public QScrollArea {
    Q_OBJECT
public:
    explicit PagePreview(QWidget* parent = nullptr);

    // Shows the document, from its first page; it must outlive the preview
    // or be replaced before it goes. Null shows nothing.
    void setDocument(const print::Document* document);

    // How many times a page was drawn since the document was set.
    int pagesDrawn() const;

    // The page in sight, counted from 1: the one across the middle of the
    // view, or the last once the view is scrolled to the end; 0 with no
    // pages. And the words for it, "" with no pages.
    int shownPage() const;
    QString shownPageText() const;
    // The page in sight; null with no pages.
    const print::Page* shownPageContent() const;
    // Where a rectangle of that page (in twips) lies on the screen.
    QRect onScreen(const QRect& twips) const;

signals:
    // The page in sight is another one, or the same number of another document.
    void pageShown(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void tellShownPage();

    PageStack* stack_;
    QString told_; // the page's words last given
};

} // namespace printing
