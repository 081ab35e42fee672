#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

class QWidget;

namespace forms {

// Tells a screen reader what a window's step did that the focus does not
// show: a verdict, a score, the question a move brought. Qt here sends no
// announcement of its own, and a changed name or description of the focused
// control does not reach the screen reader as words; a notification that
// appears does. So each announcement is a notification of its own that
// appears in the window without taking any room on screen, and the one
// before it goes once a newer one has replaced it.
//
// What one step says in several parts (a verdict, then the question the
// step moved on to) is joined and told once, when the step is over: a second
// notification would cut the first one off while it is being read.
//
// A step is what one key or click in the window (or a menu of it) sets
// off. A step's words replace the words of an earlier step not yet told: a
// candidate who presses on before they were told wants to hear where the
// keys ended, not the questions passed on the way.
//
// A window that has just appeared or come to the front sends the screen
// reader news of all its controls at once; a screen reader that thins out
// such a flood drops the notifications in it. So what is said then is told
// once the window has settled. So are the words of a step that began before
// the screen reader could have read the news of the one before (keys pressed
// faster than it reads): a screen reader speaks every notification it gets,
// in turn, however stale. What a window opens on is better heard at once,
// before its focused control: that is said with its arrival, as the
// window's description, which a screen reader reads with the window's name.
//
// A notification told stays, unseen, while the screen reader may still read
// it: one that goes before it was read is read as a notification with no
// words.
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget& window);

    // The least pause, after the window appears or comes to the front or
    // after a step that settles first, before it tells anything; the pause
    // grows with the news the screen reader was sent (forms/NewsSent.h).
    // Tests of the steps' words, with no screen reader to flood, set it to
    // nothing, and then nothing waits.
    void setSettleTime(std::chrono::milliseconds settle);

    // The step changes most of what the window shows at once (a new set in
    // every box): like an appearing window it sends the screen reader a flood
    // of news, so what it says is told once the window has settled, counted
    // from the step's end: a step may go on filling the boxes for a while
    // (walking its set to the question it resumes on). A run of such steps
    // (keys typed, each looking up) tells once, when the run pauses.
    void settleFirst();

    // Adds to what is told when the current step is over; empty text adds
    // nothing. The words of an earlier step not yet told are dropped.
    void say(const QString& text);
    // The same for words of a state the window enters and keeps whatever the
    // next keys do (an edit holding it until Save): a later step's words are
    // added after them rather than dropping them.
    void sayLasting(const QString& text);
    // Adds words worked out when the step is over, from what the window shows
    // by then (a step may still change it after asking); a later call with
    // the same key in the same step replaces the earlier one where it stood.
    void sayWhenDone(const QString& key, std::function<QString()> words);
    // Words for the window coming to the front, worked out when the step is
    // over: its description until it goes to the back or tells anything
    // else, so that a later return does not read them again. They stand for
    // whatever the step said under the same key.
    void sayOnArrival(const QString& key, std::function<QString()> words);
    // How far a long step has got, told now, while the step goes on: the
    // screen reader hears it during the wait rather than after it. What the
    // step says besides is told as ever, when it is over.
    void tellProgress(const QString& text);
    // What the current step has said and not yet told. Words already said
    // in the step, alone or within a longer part of it, are said once.
    QString pending() const;

signals:
    // A notification with this text has just appeared, or the window's
    // arrival was given these words.
    void told(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepBegins();
    void wordsOfThisStep();
    bool inWindow(const QObject* object) const;
    void tellWhenDone();
    void tell();
    void startSettling();
    std::chrono::milliseconds readingTime(int run) const;
    std::chrono::milliseconds settleWait() const;
    bool boxInFront() const;
    void describeArrival();
    void forgetArrival();
    void showNotice(const QString& text);
    void retireNotices();

    struct Part {
        QString key; // empty for words given as they are
        QString text;
        std::function<QString()> words;
        bool lasting = false; // kept when a later step says something
    };

    struct Told {
        QPointer<QWidget> notice;
        QElapsedTimer since;
    };

    QWidget& window_;
    std::vector<Part> pending_;
    unsigned long long step_ = 0;      // keys and clicks in the window so far
    unsigned long long wordsStep_ = 0; // the step the pending words belong to
    bool hurried_ = false;             // the step began before the news was read
    bool telling_ = false;             // a tell waits for the step to end
    bool settleAfterStep_ = false;     // and then for the window to settle
    QString arrivalKey_;
    std::function<QString()> arrival_; // words for the arrival, once the step is over
    bool describing_ = false;          // the window's description holds them
    QString description_;              // the description they stand in for
    std::chrono::milliseconds settle_{300};
    bool settling_ = false;     // the window appeared, or a step settles first
    QElapsedTimer settleStart_; // since then
    QElapsedTimer waiting_;     // since the step's words first waited
    bool behindBox_ = false;    // they waited for a box in front to go
    std::vector<Told> told_;    // the notices, oldest first
};

} // namespace forms
