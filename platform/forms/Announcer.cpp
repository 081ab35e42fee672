#include "platform/forms/Announcer.h"

#include "platform/forms/AccessibleFactory.h"
#include "platform/forms/NewsSent.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace forms {

namespace {

// One announcement: no size, no paint, no focus, no mouse; to assistive
// tools a notification whose name is what it tells.
class Notice : public QWidget {
    Q_OBJECT
public:
    Notice(QWidget* window, const QString& text) : QWidget(window), text_(text)
    {
        setObjectName(QStringLiteral("notice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }
    QString text() const { return text_; }

private:
    QString text_;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Notice*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

using namespace std::chrono_literals;

// A run of news longer than this fills the screen reader's queue to where
// it starts thinning it out; what is said after it waits until it was read.
constexpr int floodSize = 30;
// Roughly how long a screen reader takes to read one item of news on a busy
// machine, and the longest pause any flood is given.
constexpr std::chrono::milliseconds perNews{5};
constexpr std::chrono::milliseconds longestPause{4000};
// A screen reader that has asked nothing for this long has read all it was
// sent; it asks as it reads each item.
constexpr std::chrono::milliseconds readerQuiet{200};
// A long step's progress notice holds the step no longer than this while the
// screen reader reads it.
constexpr std::chrono::milliseconds progressReadingMax{1500};
// Whatever the news does, a step's words wait no longer than this.
constexpr std::chrono::milliseconds longestWait{8000};
// How often a tell held by a box in front looks whether it has gone.
constexpr std::chrono::milliseconds boxPoll{100};
// How long a notice told stays once a later one was told: a screen reader
// on a busy machine reads its news seconds late, and a notice gone by then
// is read with no words.
constexpr std::chrono::milliseconds noticeLife{30000};

} // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window)
{
    installAccessibleFactory<Notice, NoticeAccessible>();
    news::watch();
    // The keys and clicks go to the window's controls and menus, not to the
    // window itself.
    qApp->installEventFilter(this);
}

void Announcer::setSettleTime(std::chrono::milliseconds settle)
{
    settle_ = settle;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (watched == &window_)
            startSettling();
        break;
    case QEvent::WindowDeactivate:
        if (watched == &window_)
            forgetArrival();
        break;
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (inWindow(watched))
            stepBegins();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The window's controls and its menus, which open as windows of their own;
// a box in front is a step of its own, its keys part of the step that
// opened it.
bool Announcer::inWindow(const QObject* object) const
{
    for (; object; object = object->parent()) {
        if (object == &window_)
            return true;
        if (qobject_cast<const QDialog*>(object))
            return false;
    }
    return false;
}

// A key is delivered to each control it passes on its way up; counting it
// more than once does no harm, as only a later step matters.
void Announcer::stepBegins()
{
    ++step_;
    hurried_ = settle_ > 0ms && (news::sinceLast() < readingTime(news::lastRun()) || news::sinceAsked() < readerQuiet);
}

void Announcer::wordsOfThisStep()
{
    if (wordsStep_ == step_)
        return;
    wordsStep_ = step_;
    if (pending_.empty())
        return;
    std::erase_if(pending_, [](const Part& part) { return !part.lasting; });
    // The bound on the wait is the newer step's own.
    if (waiting_.isValid())
        waiting_.start();
}

void Announcer::settleFirst()
{
    settleAfterStep_ = true;
    tellWhenDone();
}

void Announcer::say(const QString& text)
{
    if (text.isEmpty())
        return;
    wordsOfThisStep();
    pending_.push_back({QString(), text, {}});
    tellWhenDone();
}

void Announcer::sayLasting(const QString& text)
{
    if (text.isEmpty())
        return;
    wordsOfThisStep();
    pending_.push_back({QString(), text, {}, true});
    tellWhenDone();
}

void Announcer::sayWhenDone(const QString& key, std::function<QString()> words)
{
    wordsOfThisStep();
    auto same = std::find_if(pending_.begin(), pending_.end(), [&](const Part& part) { return part.key == key; });
    if (same != pending_.end())
        same->words = std::move(words);
    else
        pending_.push_back({key, QString(), std::move(words)});
    tellWhenDone();
}

void Announcer::tellWhenDone()
{
    if (telling_)
        return;
    telling_ = true;
    QMetaObject::invokeMethod(this, &Announcer::tell, Qt::QueuedConnection);
}

void Announcer::sayOnArrival(const QString& key, std::function<QString()> words)
{
    arrivalKey_ = key;
    arrival_ = std::move(words);
    std::erase_if(pending_, [&](const Part& part) { return !key.isEmpty() && part.key == key; });
    QMetaObject::invokeMethod(this, &Announcer::describeArrival, Qt::QueuedConnection);
}

// Set before the window system reports the window in front, so the screen
// reader finds the words when it reads the window.
void Announcer::describeArrival()
{
    if (!arrival_)
        return;
    const QString text = arrival_();
    arrival_ = nullptr;
    if (text.isEmpty() || !window_.isVisible())
        return;
    // What the step also said under the same key, or the arrival holds, is
    // heard with it.
    std::erase_if(pending_, [&](const Part& part) {
        return (!arrivalKey_.isEmpty() && part.key == arrivalKey_)
               || text.contains(part.words ? part.words() : part.text);
    });
    if (!describing_)
        description_ = window_.accessibleDescription();
    window_.setAccessibleDescription(text);
    describing_ = true;
    emit told(text);
}

void Announcer::forgetArrival()
{
    if (!describing_)
        return;
    describing_ = false;
    window_.setAccessibleDescription(description_);
}

QString Announcer::pending() const
{
    QStringList texts;
    for (const Part& part : pending_)
        texts.append(part.words ? part.words() : part.text);
    // A part heard within another (the question a move brought, within the
    // notice of the new set) is left out; of two alike, the first is said.
    QStringList told;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        bool heard = texts[i].isEmpty();
        for (qsizetype j = 0; j < texts.size() && !heard; ++j) {
            if (j != i && texts[j].contains(texts[i]))
                heard = texts[j].size() > texts[i].size() || j < i;
        }
        if (!heard)
            told.append(texts[i]);
    }
    return told.join(QLatin1Char(' '));
}

void Announcer::startSettling()
{
    settling_ = true;
    settleStart_.start();
}

// How long a screen reader takes to read a run of news, at least the
// settle time, and never more than the longest pause.
std::chrono::milliseconds Announcer::readingTime(int run) const
{
    return std::min(settle_ + perNews * run, std::max(longestPause, settle_));
}

// What the screen reader was sent before is read first: after the window
// appeared, or a step that changed the whole set, after any step that sent a
// flood, and after a step that began while the screen reader was still
// reading (keys pressed faster than it reads), the words wait until the news
// has paused for as long as reading what was sent takes, and at least the
// settle time since the appearance or the step's end, and until the screen
// reader has stopped asking about what it reads. Bounded, so a stream of
// news that never pauses delays them only so long.
std::chrono::milliseconds Announcer::settleWait() const
{
    using std::chrono::milliseconds;
    if (settle_ <= 0ms)
        return 0ms;
    const int run = news::lastRun();
    if ((!settling_ && !hurried_ && run <= floodSize) || milliseconds(waiting_.elapsed()) >= longestWait)
        return 0ms;
    const milliseconds pause = readingTime(run);
    milliseconds since = news::sinceLast();
    if (settling_)
        since = std::min(since, milliseconds(settleStart_.elapsed()));
    const milliseconds asked = news::sinceAsked();
    return std::max(since >= pause ? 0ms : pause - since, asked >= readerQuiet ? 0ms : readerQuiet - asked);
}

// A box the step opened in front of the window (a message of its own) is
// read first; what the window says waits for the window to be in front.
bool Announcer::boxInFront() const
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != &window_ && !window_.isAncestorOf(modal);
}

// A window out of sight tells nothing: what it would say belongs to no
// window the user is in.
void Announcer::tell()
{
    if (std::exchange(settleAfterStep_, false))
        startSettling();
    if (!waiting_.isValid())
        waiting_.start();
    if (boxInFront()) {
        behindBox_ = true;
        QTimer::singleShot(boxPoll, this, &Announcer::tell);
        return;
    }
    // The window's return from behind the box is news of its own.
    if (std::exchange(behindBox_, false))
        startSettling();
    if (const std::chrono::milliseconds wait = settleWait(); wait > 0ms) {
        QTimer::singleShot(wait, this, &Announcer::tell);
        return;
    }
    waiting_.invalidate();
    settling_ = false;
    hurried_ = false;
    describeArrival(); // first, as it stands for some of what is pending
    const QString text = pending();
    pending_.clear();
    telling_ = false;
    if (text.isEmpty() || !window_.isVisible())
        return;
    showNotice(text);
}

// The step goes on at once and answers the screen reader only between its
// blocks of work, while the screen reader reads a notice only by asking about
// it: the notice would be read when the step is over. So the step lets the
// screen reader ask until it has stopped, for a short while at most.
void Announcer::tellProgress(const QString& text)
{
    if (text.isEmpty() || !window_.isVisible() || boxInFront())
        return;
    showNotice(text);
    if (!QAccessible::isActive())
        return;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < progressReadingMax.count()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        if (waited.elapsed() >= readerQuiet.count() && news::sinceAsked() >= readerQuiet)
            return;
        QThread::msleep(5);
    }
}

void Announcer::showNotice(const QString& text)
{
    forgetArrival();
    retireNotices();
    auto* notice = new Notice(&window_, text);
    told_.push_back({notice, {}});
    told_.back().since.start();
    // Appearing is what the screen reader reads.
    notice->show();
    emit told(text);
}

// The notices told long enough ago go as a new one comes.
void Announcer::retireNotices()
{
    std::erase_if(told_, [](Told& told) {
        if (told.notice && told.since.elapsed() < noticeLife.count())
            return false;
        delete told.notice.data();
        return true;
    });
}

} // namespace forms

#include "Announcer.moc"
