#include "platform/forms/Announcer.h"

#include "platform/forms/AccessibleFactory.h"
#include "platform/forms/NewsSent.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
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
// Whatever the news does, a step's words wait no longer than this.
constexpr std::chrono::milliseconds longestWait{8000};
// How often a tell held by a box in front looks whether it has gone.
constexpr std::chrono::milliseconds boxPoll{100};

} // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window)
{
    installAccessibleFactory<Notice, NoticeAccessible>();
    news::watch();
    window_.installEventFilter(this);
}

void Announcer::setSettleTime(std::chrono::milliseconds settle)
{
    settle_ = settle;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
        startSettling();
    if (watched == &window_ && event->type() == QEvent::WindowDeactivate)
        forgetArrival();
    return QObject::eventFilter(watched, event);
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
    pending_.push_back({QString(), text, {}});
    tellWhenDone();
}

void Announcer::sayWhenDone(const QString& key, std::function<QString()> words)
{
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

// What the screen reader was sent before is read first: after the window
// appeared, or a step that changed the whole set, and after any step that
// sent a flood, the words wait until the news has paused for as long as the
// screen reader needs to read what was sent, and at least the settle time
// since the appearance or the step's end. Bounded, so a stream of news that
// never pauses delays them only so long.
std::chrono::milliseconds Announcer::settleWait() const
{
    using std::chrono::milliseconds;
    if (settle_ <= 0ms)
        return 0ms;
    const int run = news::lastRun();
    if ((!settling_ && run <= floodSize) || milliseconds(waiting_.elapsed()) >= longestWait)
        return 0ms;
    const milliseconds pause = std::min(settle_ + perNews * run, std::max(longestPause, settle_));
    milliseconds since = news::sinceLast();
    if (settling_)
        since = std::min(since, milliseconds(settleStart_.elapsed()));
    return since >= pause ? 0ms : pause - since;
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
    describeArrival(); // first, as it stands for some of what is pending
    const QString text = pending();
    pending_.clear();
    telling_ = false;
    if (text.isEmpty() || !window_.isVisible())
        return;
    forgetArrival();
    delete previous_.data();
    previous_ = last_;
    auto* notice = new Notice(&window_, text);
    last_ = notice;
    // Appearing is what the screen reader reads.
    notice->show();
    emit told(text);
}

} // namespace forms

#include "Announcer.moc"
