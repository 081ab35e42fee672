#include "platform/forms/Announcer.h"

#include "platform/forms/AccessibleFactory.h"

#include <QAccessibleWidget>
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

} // namespace

Announcer::Announcer(QWidget& window) : QObject(&window), window_(window)
{
    installAccessibleFactory<Notice, NoticeAccessible>();
    window_.installEventFilter(this);
}

void Announcer::setSettleTime(std::chrono::milliseconds settle)
{
    settle_ = settle;
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_ && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate))
        settled_.setRemainingTime(settle_);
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

// A window out of sight tells nothing: what it would say belongs to no
// window the user is in.
void Announcer::tell()
{
    if (std::exchange(settleAfterStep_, false))
        settled_.setRemainingTime(settle_);
    if (!settled_.hasExpired()) {
        QTimer::singleShot(std::chrono::ceil<std::chrono::milliseconds>(settled_.remainingTimeAsDuration()), this,
                           &Announcer::tell);
        return;
    }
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
