#include "platform/forms/Announcer.h"
#include "platform/forms/NewsSent.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <QWidget>

#include <functional>

using forms::Announcer;
using namespace std::chrono_literals;

namespace {

// The window's notifications as assistive tools find them: what each one
// tells, oldest first.
QStringList notices(const QWidget& window)
{
    QStringList told;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
        if (accessible && accessible->role() == QAccessible::Notification)
            told << accessible->text(QAccessible::Name);
    }
    return told;
}

// News of `items` controls sent to assistive tools just now, as a step's
// changes send it: handed to the handler Qt sends its news through, which
// with no screen reader on the test's platform Qt never calls itself.
void newsSent(QWidget& about, int items)
{
    const QAccessible::UpdateHandler handler = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(handler);
    for (int i = 0; handler && i < items; ++i) {
        QAccessibleEvent event(&about, QAccessible::NameChanged);
        handler(&event);
    }
}

QStringList toldTexts(const QSignalSpy& told)
{
    QStringList texts;
    for (const QList<QVariant>& one : told)
        texts << one.first().toString();
    return texts;
}

// A window with a Next button whose click is a step, and its announcer.
struct StepWindow {
    explicit StepWindow(std::chrono::milliseconds settle)
        : next(new QPushButton(QStringLiteral("Next"), &window)), announcer(window), told(&announcer, &Announcer::told)
    {
        announcer.setSettleTime(settle);
    }
    void onNext(std::function<void()> step) { QObject::connect(next, &QPushButton::clicked, &announcer, std::move(step)); }

    QWidget window;
    QPushButton* next;
    Announcer announcer;
    QSignalSpy told;
};

} // namespace

// What a window tells a screen reader beside the focus: each step's words
// reach it once, as a notification that appears when the step is over, and
// nothing of it shows on screen or takes the keyboard.
class AnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    // A verdict and the question a step moved on to are one announcement:
    // a second one would cut the first off while it is read.
    void partsOfAStepAreToldOnceWhenItEnds()
    {
        QWidget window;
        Announcer announcer(window);
        QSignalSpy told(&announcer, &Announcer::told);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        announcer.say(QStringLiteral("Correct. Score 100."));
        announcer.say(QString());
        announcer.say(QStringLiteral("What does IDLH stand for?"));
        QCOMPARE(announcer.pending(), QStringLiteral("Correct. Score 100. What does IDLH stand for?"));
        QVERIFY(notices(window).isEmpty()); // the step is not over yet

        QTRY_COMPARE(toldTexts(told), QStringList{QStringLiteral("Correct. Score 100. What does IDLH stand for?")});
        QTest::qWait(20);
        QCOMPARE(told.size(), 1);
        QCOMPARE(notices(window), QStringList{QStringLiteral("Correct. Score 100. What does IDLH stand for?")});
        QCOMPARE(announcer.pending(), QString());
    }

    // The same words twice are two announcements, each a notification that
    // appears anew.
    void everyStepIsToldAgain()
    {
        QWidget window;
        Announcer announcer(window);
        QSignalSpy told(&announcer, &Announcer::told);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList steps{"Incorrect. Score 0.", "Incorrect. Score 0.", "Turbo Answer", "Using Answer Button"};
        for (int i = 0; i < steps.size(); ++i) {
            announcer.say(steps[i]);
            QTRY_COMPARE(told.size(), i + 1);
        }
        QCOMPARE(toldTexts(told), steps);
    }

    // A screen reader on a busy machine reads a notification's words seconds
    // after it appeared, and one gone by then is read as a notification with
    // no words: every notice told stays, with its words, while a later one is
    // told.
    void aNoticeStaysWhileTheReaderMayReadIt()
    {
        QWidget window;
        Announcer announcer(window);
        announcer.setSettleTime(0ms);
        QSignalSpy told(&announcer, &Announcer::told);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList questions{"What is a Class A fire?", "What is a Class B fire?", "What is a Class C fire?",
                                    "What is a Class D fire?"};
        for (const QString& question : questions) {
            announcer.say(question);
            QTRY_VERIFY(!told.isEmpty() && told.last().first().toString() == question);
        }
        QCOMPARE(toldTexts(told), questions);
        QCOMPARE(notices(window), questions);
    }

    // A step is what a key or a click in the window sets off; the words of
    // a step not yet told give way to a later step's: keys pressed on before
    // the window settled are told where they ended, once.
    void aLaterStepsWordsReplaceWordsNotYetTold_data()
    {
        QTest::addColumn<bool>("clicks");
        QTest::newRow("keys") << false;
        QTest::newRow("clicks") << true;
    }
    void aLaterStepsWordsReplaceWordsNotYetTold()
    {
        QFETCH(bool, clicks);
        StepWindow w(400ms);
        int question = 0;
        w.onNext([&] {
            ++question;
            w.announcer.say(QStringLiteral("Correct."));
            w.announcer.say(QStringLiteral("Question %1").arg(question));
        });
        w.window.show(); // what is said now waits for the window to settle
        w.next->setFocus();
        for (int i = 0; i < 5; ++i) {
            if (clicks)
                QTest::mouseClick(w.next, Qt::LeftButton);
            else
                QTest::keyClick(w.next, Qt::Key_Space);
        }
        QCOMPARE(question, 5);
        QTRY_COMPARE(toldTexts(w.told), QStringList{QStringLiteral("Correct. Question 5")});
        QTest::qWait(450);
        QCOMPARE(w.told.size(), 1);
        QCOMPARE(notices(w.window), QStringList{QStringLiteral("Correct. Question 5")});
    }

    // Words of a state the window entered (an edit holding it until Save)
    // outlast a later step's words, which are told after them, while words
    // of the same earlier step that are not lasting give way as ever.
    void lastingWordsOutlastALaterStep()
    {
        StepWindow w(400ms);
        int step = 0;
        w.onNext([&] {
            if (++step == 1) {
                w.announcer.say(QStringLiteral("Question 1"));
                w.announcer.sayLasting(QStringLiteral("Editing."));
            } else {
                w.announcer.say(QStringLiteral("Suggestions menu."));
            }
        });
        w.window.show();
        w.next->setFocus();
        QTest::keyClick(w.next, Qt::Key_Space);
        QTest::keyClick(w.next, Qt::Key_Space);
        QTRY_COMPARE(toldTexts(w.told), QStringList{QStringLiteral("Editing. Suggestions menu.")});
    }

    // A box the step opens is part of the step: what the step says before
    // and after the box is one announcement, whatever keys the box took.
    void aBoxInFrontIsPartOfItsStep()
    {
        StepWindow w(0ms);
        w.onNext([&] {
            w.announcer.say(QStringLiteral("Incorrect."));
            QDialog box(&w.window);
            auto* ok = new QPushButton(QStringLiteral("OK"), &box);
            connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
            QTimer::singleShot(50, &box, [&] {
                ok->setFocus();
                QTest::keyClick(ok, Qt::Key_Space);
            });
            box.exec();
            w.announcer.say(QStringLiteral("Score 0."));
        });
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.next->setFocus();
        QTest::keyClick(w.next, Qt::Key_Space);
        QTRY_COMPARE(toldTexts(w.told), QStringList{QStringLiteral("Incorrect. Score 0.")});
    }

    // Keys pressed faster than a screen reader reads the news they bring
    // are told where they end: the first at once, as the news before it was
    // read, then nothing until the keys pause for as long as reading the
    // last step's news takes, and then the last step's words, once. A
    // screen reader reads every notification it gets, in turn.
    void keysFasterThanTheReaderAreToldWhereTheyEnd()
    {
        // Long enough that a busy test machine does not pause between keys.
        StepWindow w(1500ms);
        int question = 0;
        w.onNext([&] {
            newsSent(w.window, 20); // the boxes the move fills
            w.announcer.say(QStringLiteral("Question %1").arg(++question));
        });
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.next->setFocus();
        w.announcer.say(QStringLiteral("Question 0")); // told once the window has settled
        QTRY_COMPARE(w.told.size(), 1);

        for (int i = 0; i < 10; ++i) {
            QTest::keyClick(w.next, Qt::Key_Space);
            QTest::qWait(50);
        }
        QElapsedTimer sinceLastKey;
        sinceLastKey.start();
        QTRY_COMPARE(w.told.size(), 3);
        QCOMPARE(toldTexts(w.told), (QStringList{"Question 0", "Question 1", "Question 10"}));
        QVERIFY2(sinceLastKey.elapsed() >= 1000, qPrintable(QString::number(sinceLastKey.elapsed())));
        QTest::qWait(500);
        QCOMPARE(w.told.size(), 3);
    }

    // A screen reader reading what it was sent asks the program about it
    // as it goes: the words of a step that began while it was still asking
    // wait until it has stopped, however little news the step sent.
    void wordsWaitWhileTheReaderIsStillAsking()
    {
        StepWindow w(300ms);
        w.onNext([&] { w.announcer.say(QStringLiteral("Question 2")); });
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.next->setFocus();
        w.announcer.say(QStringLiteral("Question 1"));
        QTRY_COMPARE(w.told.size(), 1);

        // Still asking for 0.6 s after the key.
        int asks = 0;
        QTimer asking;
        connect(&asking, &QTimer::timeout, &w.announcer, [&] {
            forms::news::asked();
            if (++asks == 12)
                asking.stop();
        });
        forms::news::asked();
        asking.start(50);
        QElapsedTimer sinceKey;
        sinceKey.start();
        QTest::keyClick(w.next, Qt::Key_Space);
        QTRY_COMPARE(w.told.size(), 2);
        QVERIFY(!asking.isActive());
        QVERIFY2(sinceKey.elapsed() >= 700, qPrintable(QString::number(sinceKey.elapsed())));
        QCOMPARE(w.told.last().first().toString(), QStringLiteral("Question 2"));
    }

    // A window that has just appeared or come back to the front floods a
    // screen reader with news of its controls, and a notice inside that
    // flood is dropped: what the window says then is told once it settled.
    void whatIsSaidAsTheWindowAppearsWaitsUntilItSettles()
    {
        QWidget window;
        Announcer announcer(window);
        announcer.setSettleTime(400ms);
        QSignalSpy told(&announcer, &Announcer::told);
        QElapsedTimer sinceShown;
        sinceShown.start();
        window.show();
        announcer.say(QStringLiteral("What are the three layers of a turnout coat?"));
        QTest::qWait(200);
        QCOMPARE(told.size(), 0);
        QVERIFY(notices(window).isEmpty());
        QTRY_COMPARE(toldTexts(told), QStringList{QStringLiteral("What are the three layers of a turnout coat?")});
        QVERIFY2(sinceShown.elapsed() >= 400, qPrintable(QString::number(sinceShown.elapsed())));

        // Coming back to the front is a flood of its own.
        QEvent activated(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activated);
        announcer.say(QStringLiteral("Correct."));
        announcer.say(QStringLiteral("Score 100."));
        QTest::qWait(200);
        QCOMPARE(told.size(), 1);
        QTRY_COMPARE(told.size(), 2);
        QCOMPARE(told.last().first().toString(), QStringLiteral("Correct. Score 100."));
    }

    // A new set floods the screen reader for as long as its step fills the
    // boxes: what the step says waits for the window to settle after the
    // step's end, however long the step ran.
    void aNewSetIsToldOnceTheWindowSettledAfterTheStep()
    {
        QWidget window;
        Announcer announcer(window);
        announcer.setSettleTime(300ms);
        QSignalSpy told(&announcer, &Announcer::told);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(350); // the appearance has settled

        QElapsedTimer sinceStart;
        sinceStart.start();
        announcer.settleFirst();
        announcer.say(QStringLiteral("Last Save Session Loaded, 16 questions."));
        QThread::msleep(400); // the step walks its set to the question it resumes on
        QElapsedTimer sinceStepEnd;
        QTimer::singleShot(0, [&] { sinceStepEnd.start(); });
        QTRY_COMPARE(told.size(), 1);
        QVERIFY2(sinceStepEnd.elapsed() >= 300, qPrintable(QString::number(sinceStepEnd.elapsed())));
        QVERIFY(sinceStart.elapsed() >= 700);
    }

    // What a window opens on is read with the window, before its focused
    // control: the window's description holds it from the end of the step
    // until the window goes to the back or tells anything else, and the
    // step's notice under the same key is not told beside it.
    void whatAWindowOpensOnIsReadWithIt()
    {
        QWidget window;
        window.setAccessibleDescription(QStringLiteral("Study window"));
        Announcer announcer(window);
        announcer.setSettleTime(0ms);
        QSignalSpy told(&announcer, &Announcer::told);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto description = [&] {
            return QAccessible::queryAccessibleInterface(&window)->text(QAccessible::Description);
        };

        QString shown = QStringLiteral("Fire Behavior, 16 questions.");
        announcer.sayWhenDone(QStringLiteral("set"), [&] { return shown; });
        announcer.sayOnArrival(QStringLiteral("set"), [&] { return shown + QStringLiteral(" Using Answer Button."); });
        shown = QStringLiteral("Fire Behavior, 15 questions.");     // worked out when the step is over
        announcer.sayWhenDone(QStringLiteral("set"), [&] { return shown; }); // asked again later in the step
        QCOMPARE(description(), QStringLiteral("Study window"));
        QTRY_COMPARE(toldTexts(told), QStringList{QStringLiteral("Fire Behavior, 15 questions. Using Answer Button.")});
        QCOMPARE(description(), QStringLiteral("Fire Behavior, 15 questions. Using Answer Button."));
        QTest::qWait(20);
        QCOMPARE(told.size(), 1);
        QVERIFY(notices(window).isEmpty());

        // Going to the back gives the window its own description again.
        QEvent deactivated(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivated);
        QCOMPARE(description(), QStringLiteral("Study window"));

        // So does the next thing it tells.
        announcer.sayOnArrival(QStringLiteral("set"), [] { return QStringLiteral("Level 1, 9 questions."); });
        QTRY_COMPARE(description(), QStringLiteral("Level 1, 9 questions."));
        announcer.say(QStringLiteral("Correct. Score 100."));
        QTRY_COMPARE(notices(window), QStringList{QStringLiteral("Correct. Score 100.")});
        QCOMPARE(description(), QStringLiteral("Study window"));
    }

    void takesNoRoomAndNoKeys()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Next"), &window);
        button->setGeometry(10, 10, 80, 30);
        Announcer announcer(window);
        QSignalSpy told(&announcer, &Announcer::told);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        button->setFocus();
        const QImage before = window.grab().toImage();

        announcer.say(QStringLiteral("What are the three layers of a turnout coat?"));
        QTRY_COMPARE(told.size(), 1);
        QWidget* notice = nullptr;
        for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child != button)
                notice = child;
        }
        QVERIFY(notice);
        QVERIFY(notice->isVisible());
        QVERIFY(notice->size().isEmpty());
        QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(window.grab().toImage(), before);
    }

    // A window out of sight belongs to no step the user is in.
    void aHiddenWindowTellsNothing()
    {
        QWidget window;
        Announcer announcer(window);
        QSignalSpy told(&announcer, &Announcer::told);
        announcer.say(QStringLiteral("Correct."));
        QTest::qWait(20);
        QCOMPARE(told.size(), 0);
        QVERIFY(notices(window).isEmpty());
        QCOMPARE(announcer.pending(), QString());
    }
};

QTEST_MAIN(AnnouncerTest)
#include "tst_announcer.moc"
