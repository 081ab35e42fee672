/*
 * Shows a help file one topic at a time in a text browser, speaks the link that Tab reaches, and
 * walks back through the topics seen. showContents reloads the file and clears the history.
 * showTopic and goBack both render through display, which sets current_, the page HTML, the window
 * title and the browser's accessible name. updateActions runs after each change, so Back is
 * enabled only while the history holds an id and Contents only while the file has an index. Clicks
 * reach followLink because the browser opens no link itself.
 */
#include "platform/help/HelpViewer.h"

#include "platform/forms/Announcer.h"
#include "platform/forms/WindowKit.h"

#include <QAction>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>

namespace help {

namespace {

// The page, whose Tab moves from link to link: a link reached is told by its
// text, as the page shows it selected and nothing else says what it is.
class HelpPage : public QTextBrowser {
public:
    HelpPage(QWidget* parent, forms::Announcer& announcer) : QTextBrowser(parent), announcer_(announcer) {}

protected:
    bool focusNextPrevChild(bool next) override
    {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        // Only a link that Tab reaches is selected, so a selection here means focus has landed on
        // one. The text is read inside the callback, not now, so what is spoken is the selection
        // at that moment; an empty string is returned once it is gone.
        if (moved && hasFocus() && textCursor().hasSelection())
            announcer_.sayWhenDone(QStringLiteral("link"), [this] {
                return textCursor().hasSelection() ? textCursor().selectedText() + QStringLiteral(", link") : QString();
            });
        return moved;
    }

private:
    forms::Announcer& announcer_;
};

} // namespace

HelpViewer::HelpViewer(QWidget* parent) : QMainWindow(parent)
{
    forms::shapeWindow(*this, {"helpViewer", "Help", QSize(680, 600)});

    announcer_ = new forms::Announcer(*this);
    browser_ = new HelpPage(this, *announcer_);
    browser_->setObjectName(QStringLiteral("helpPage"));
    // Links are the viewer's to follow: "#id" names a page, not a place in this one.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    browser_->document()->setDocumentMargin(14);
    setCentralWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    auto* bar = addToolBar(QStringLiteral("Help"));
    bar->setObjectName(QStringLiteral("helpButtons"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    contents_ = bar->addAction(QStringLiteral("&Contents"), this, &HelpViewer::goToContents);
    back_ = bar->addAction(QStringLiteral("&Back"), this, &HelpViewer::goBack);
    back_->setShortcut(QKeySequence::Back);

    auto* leave = new QAction(this);
    leave->setShortcut(Qt::Key_Escape);
    connect(leave, &QAction::triggered, this, &QWidget::close);
    addAction(leave);

    updateActions();
}

HelpViewer::~HelpViewer() = default;

bool HelpViewer::showContents(const QString& helpFile, QWidget* near)
{
    // This is taken before show(), so only a window not yet on screen is placed; an open one stays
    // where the user moved it.
    const bool firstShow = !isVisible();
    // These are cleared before loading, so a failed load leaves no page current and no Back step
    // into the old file.
    history_.clear();
    current_.clear();
    const bool loaded = file_.load(helpFile);
    if (loaded)
        display(*file_.index());
    else
        displayProblem(file_.errorString());
    updateActions();

    if (firstShow) {
        // A hidden widget gives no useful place to centre on, so the whole screen area is used.
        const QWidget* anchor = near && near->isVisible() ? near : nullptr;
        forms::centreOn(*this, anchor ? anchor->frameGeometry() : forms::screenArea());
    }
    show();
    raise();
    activateWindow();
    return loaded;
}

bool HelpViewer::showTopic(const QString& id)
{
    const HelpTopic* page = file_.topic(id);
    if (!page)
        return false;
    // The page left is pushed only when it is a different one. Contents pressed on the contents
    // page adds no Back step; going from "index" to "#setup" gives a history of [index].
    if (!current_.isEmpty() && current_ != id)
        history_.append(current_);
    display(*page);
    updateActions();
    tellPage();
    return true;
}

void HelpViewer::followLink(const QUrl& link)
{
    // The help file's pages name each other by "#id"; it links nowhere else.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        showTopic(link.fragment());
}

void HelpViewer::goBack()
{
    if (history_.isEmpty())
        return;
    // The id is taken off even when the file no longer has that topic, so a stale entry cannot
    // block Back.
    const QString previous = history_.takeLast();
    if (const HelpTopic* page = file_.topic(previous)) {
        display(*page);
        tellPage();
    }
    updateActions();
}

void HelpViewer::goToContents()
{
    if (file_.index())
        showTopic(file_.index()->id);
}

void HelpViewer::display(const HelpTopic& page)
{
    current_ = page.id;
    browser_->setHtml(file_.pageHtml(page));
    const QString book = file_.title().isEmpty() ? QStringLiteral("Help") : file_.title();
    // With no book title and a page titled "Printing", this gives "Help - Printing"; the index
    // page shows the book name alone.
    setWindowTitle(page.id == QLatin1String(HelpFile::indexId) ? book : book + QStringLiteral(" - ") + page.title);
    browser_->setAccessibleName(page.title);
}

// The window's title changed with the page, which a screen reader does not
// read out; the page's own title is told instead.
void HelpViewer::tellPage()
{
    if (const HelpTopic* page = file_.topic(current_))
        announcer_->say(page->title);
}

void HelpViewer::displayProblem(const QString& problem)
{
    setWindowTitle(QStringLiteral("Help"));
    browser_->setHtml(QStringLiteral("<h2>Help is not available</h2><p>%1</p>").arg(problem.toHtmlEscaped()));
    browser_->setAccessibleName(QStringLiteral("Help is not available"));
}

void HelpViewer::updateActions()
{
    back_->setEnabled(!history_.isEmpty());
    contents_->setEnabled(file_.index() != nullptr);
}

} // namespace help
