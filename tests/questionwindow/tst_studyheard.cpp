#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"
#include "support/AccessibleNews.h"
#include "support/FileQuery.h"

#include "platform/data/SearchIndex.h"
#include "platform/speech/SpeechEngine.h"
#include "questionwindow/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <deque>
#include <map>

using questionwindow::frmMain;

namespace {

const QString safety = QStringLiteral("Firefighter Safety and Protective Equipment");
const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

using testsupport::Mode;
using enum testsupport::Mode;
enum Way { Check, LetterKey, Pick };

QString accessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The objects Qt's news to assistive tools tells the focus went to, while
// a screen reader listens (on a platform that has one).
class FocusNews {
public:
    FocusNews() : before_(QAccessible::installUpdateHandler(&heard)) { focused_ = &focused; }
    ~FocusNews()
    {
        QAccessible::installUpdateHandler(before_);
        focused_ = nullptr;
    }
    FocusNews(const FocusNews&) = delete;
    FocusNews& operator=(const FocusNews&) = delete;

    QList<QObject*> focused;

private:
    static void heard(QAccessibleEvent* event)
    {
        if (focused_ && event->type() == QAccessible::Focus)
            focused_->append(event->object());
    }
    static inline QList<QObject*>* focused_ = nullptr;
    QAccessible::UpdateHandler before_;
};

// Answers the boxes a step shows for real, each in its turn: an input box
// with the text given, a message box with the button given. Each box is
// answered a while after it appears, so that what the window does behind an
// open box has had its time; `atAnswers` notes how much the window had told
// by the moment each message box was answered.
class RealBoxes {
public:
    RealBoxes(forms::Dialogs& dialogs, const QSignalSpy& heard, QList<QVariant> answers)
        : dialogs_(dialogs), heard_(heard), answers_(answers.begin(), answers.end())
    {
        dialogs_.setScripted(false);
        watch_.setInterval(5);
        QObject::connect(&watch_, &QTimer::timeout, [this] { answerOpen(); });
        watch_.start();
    }
    ~RealBoxes() { dialogs_.setScripted(true); }

    QList<qsizetype> atAnswers;
    bool allUsed() const { return answers_.empty(); }

private:
    void answerOpen()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (box != open_) {
            open_ = box;
            seen_.start();
        }
        if (!box || seen_.elapsed() < 60)
            return;
        const QVariant answer = answers_.empty() ? QVariant() : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            input->setTextValue(answer.toString());
            answer.isValid() ? input->accept() : input->reject();
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            atAnswers << heard_.count();
            QAbstractButton* button = message->button(QMessageBox::StandardButton(answer.toInt()));
            button ? button->click() : message->reject();
        }
        open_ = nullptr;
    }

    forms::Dialogs& dialogs_;
    const QSignalSpy& heard_;
    std::deque<QVariant> answers_;
    QTimer watch_;
    QPointer<QWidget> open_;
    QElapsedTimer seen_;
};

} // namespace

// What a screen reader hears of the question window's study loop: the
// verdict and the score after every way of answering, the question every
// move brings, a change of answer mode, each choice with its answer's text
// at one Tab stop of its own, and what a question's picture is.
class tst_StudyHeard : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    frmMain& openChapter(Mode mode)
    {
        auto& w = fixture->openChapter(safety);
        w.Show();
        if (!QTest::qWaitForWindowExposed(&w))
            qWarning("the question window did not show");
        testsupport::chooseMode(w, mode);
        QCoreApplication::processEvents(); // what opening told is not what this test listens for
        return w;
    }

    static forms::OptionButton* option(frmMain& w, const QString& letter)
    {
        forms::OptionButton* options[] = {w.optA, w.optB, w.optC, w.optD};
        return options[QString("ABCD").indexOf(letter)];
    }
    static QString wrongLetter(frmMain& w)
    {
        for (const QString& letter : letters) {
            if (letter != w.txtAnswer->text())
                return letter;
        }
        return {};
    }
    // Everything the window told a screen reader, once the steps are over.
    static QStringList toldAfter(const QSignalSpy& heard)
    {
        QTest::qWait(30);
        QStringList texts;
        for (const QList<QVariant>& one : heard)
            texts << one.first().toString();
        return texts;
    }
    static std::unique_ptr<QSignalSpy> listen(frmMain& w)
    {
        return std::make_unique<QSignalSpy>(w.announcer, &forms::Announcer::told);
    }
    // What a set is heard as: its name as the status bar shows it, its count,
    // the answer mode when the window opens on it, and its first question.
    static QString setHeard(frmMain& w, bool withMode = false)
    {
        const QString name = w.Status->panel(1)->text();
        return QStringLiteral("%1%2 question%3%4. %5")
            .arg(name.isEmpty() ? QString() : name + QStringLiteral(", "), w.txtCount->text(),
                 w.txtCount->text() == "1" ? QString() : QStringLiteral("s"),
                 withMode ? QStringLiteral(", ") + w.Status->panel(5)->text() : QString(), w.txtQuestion->text());
    }
    static QString opening(frmMain& w) { return setHeard(w, true); }

private slots:
    void initTestCase() { speech::SpeechEngine::forApplication().setPace(speech::Pace::Instant); }
    void init()
    {
        fixture = std::make_unique<testsupport::QuestionWindowFixture>();
        fixture->withoutCharacter();
    }
    void cleanup() { fixture.reset(); }

    void everyWayOfAnsweringIsHeard_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("way");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("told"); // %1 the correct letter, %2 the next question, %3 the answer's text
        QTest::newRow("check, right") << int(Use) << int(Check) << true << "Correct. Score 100.";
        QTest::newRow("check, wrong") << int(Use) << int(Check) << false
                                      << "Incorrect. The correct answer is %1. Score 0.";
        QTest::newRow("letter key, right") << int(Use) << int(LetterKey) << true << "Correct. Score 100.";
        QTest::newRow("letter key, wrong") << int(Use) << int(LetterKey) << false
                                           << "Incorrect. The correct answer is %1. Score 0.";
        QTest::newRow("bypass, right") << int(Bypass) << int(Pick) << true << "Correct. Score 100.";
        QTest::newRow("bypass, wrong") << int(Bypass) << int(Pick) << false
                                       << "Incorrect. The correct answer is %1. Score 0.";
        // The Turbo box shows the verdict alone, and the set moves on at once.
        QTest::newRow("turbo, right") << int(Turbo) << int(Pick) << true << "Correct. Score 100. %2";
        QTest::newRow("turbo, wrong") << int(Turbo) << int(Pick) << false << "Incorrect. Score 0. %2";
        // Don't Tell shows neither verdict nor score: only the next question.
        QTest::newRow("don't tell, right") << int(DontTell) << int(Pick) << true << "%2";
        QTest::newRow("don't tell, wrong") << int(DontTell) << int(Pick) << false << "%2";
        QTest::newRow("flash card turned") << int(Flash) << int(Check) << true << "Answer %1: %3.";
    }
    void everyWayOfAnsweringIsHeard()
    {
        QFETCH(int, mode);
        QFETCH(int, way);
        QFETCH(bool, right);
        QFETCH(QString, told);
        auto& w = openChapter(Mode(mode));
        fixture->moveTo(w, 2);
        const QString correct = w.txtAnswer->text();
        const QString answerText = w.Data1->recordset().field(correct).value().toString();
        const QString nextQuestion = testsupport::QuestionWindowFixture::setColumn(w, "Question").at(3);
        const QString letter = right ? correct : wrongLetter(w);
        auto heard = listen(w);

        if (way == Pick) {
            option(w, letter)->setValue(true);
        } else if (way == LetterKey) {
            int key = letter.at(0).toLower().unicode();
            w.moveButton_KeyPress(key);
        } else {
            if (mode != Flash)
                option(w, letter)->setValue(true);
            w.cmdAnswer_Click();
        }

        told.replace("%1", correct).replace("%2", nextQuestion).replace("%3", answerText);
        QCOMPARE(toldAfter(*heard), QStringList{told});
    }

    // The question is told after every move that brings another; a move
    // that stays tells nothing.
    void movesTellTheQuestionTheyBring_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("move");
        QTest::addColumn<int>("to"); // -1: no move
        QTest::newRow("next") << 2 << "next" << 3;
        QTest::newRow("back") << 2 << "back" << 1;
        QTest::newRow("first") << 4 << "first" << 0;
        QTest::newRow("last") << 0 << "last" << -2;
        QTest::newRow("back on the first") << 0 << "back" << -1;
        QTest::newRow("first on the first") << 0 << "first" << -1;
    }
    void movesTellTheQuestionTheyBring()
    {
        QFETCH(int, from);
        QFETCH(QString, move);
        QFETCH(int, to);
        auto& w = openChapter(Use);
        const QStringList questions = testsupport::QuestionWindowFixture::setColumn(w, "Question");
        fixture->moveTo(w, from);
        auto heard = listen(w);

        if (move == "next")
            w.cmdNext_Click();
        else if (move == "back")
            w.cmdPrevious_Click();
        else if (move == "first")
            w.cmdFirst_Click();
        else
            w.cmdLast_Click();

        const QStringList expected =
            to == -1 ? QStringList() : QStringList{to == -2 ? questions.last() : questions.at(to)};
        QCOMPARE(toldAfter(*heard), expected);
    }

    // Past the last question the box says so and the question stays; in
    // Don't Tell the board it reveals there is heard whole, in the words of
    // a peek at it.
    void theEndOfTheSet()
    {
        auto& w = openChapter(DontTell);
        fixture->moveTo(w, w.Data1->recordset().recordCount() - 1);
        auto heard = listen(w);
        const QString letter = w.txtAnswer->text();
        fixture->boxes.answer(forms::vbOK);
        option(w, letter)->setValue(true);
        QCOMPARE(toldAfter(*heard), QStringList{QStringLiteral("Correct 1, incorrect 0, total 1. Score 100.")});
        for (forms::TextBox* board : {w.txtCorrect, w.txtIncorrect, w.txtTotal, w.txtScore})
            QVERIFY(board->isVisible());
        fixture->verifyNoBoxes();
    }

    // A pick by key that the window judges at once is told by its verdict
    // or the question it moves on to, with no word of the choice selected;
    // nor is the choice heard cleared for the next question. A pick the
    // Answer button judges later is heard selected.
    void aPickJudgedAtOnceIsToldByWhatItDid_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("selectionHeard");
        QTest::newRow("use") << int(Use) << true;
        QTest::newRow("bypass") << int(Bypass) << false;
        QTest::newRow("turbo") << int(Turbo) << false;
        QTest::newRow("don't tell") << int(DontTell) << false;
    }
    void aPickJudgedAtOnceIsToldByWhatItDid()
    {
        QFETCH(int, mode);
        QFETCH(bool, selectionHeard);
        auto& w = openChapter(Mode(mode));
        fixture->moveTo(w, 2);
        forms::OptionButton* pick = option(w, wrongLetter(w));
        pick->setFocus();
        auto heard = listen(w);
        const testsupport::AccessibleNews news;
        QList<bool> selections; // whether the news flowed at each change of the choice
        connect(pick, &QAbstractButton::toggled, pick, [&] { selections << news.flowing(); });

        QTest::keyClick(pick, Qt::Key_Space);
        if (!selectionHeard)
            QVERIFY(!toldAfter(*heard).isEmpty()); // the verdict, or the question it moved on to
        if (pick->value()) // not moved on by itself yet
            w.cmdNext_Click();
        QVERIFY(!pick->value());
        // Selected, then cleared for the next question.
        QCOMPARE(selections, (QList<bool>{selectionHeard, false}));
    }

    // Opening a set puts the focus on its first choice and reads the
    // question; on a flash card, where no choice shows, the focus is on the
    // question itself.
    void openingReadsTheQuestion_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("choices shown") << "Use";
        QTest::newRow("flash card") << "Flash";
    }
    void openingReadsTheQuestion()
    {
        QFETCH(QString, mode);
        fixture->storeSetting(QStringLiteral("State"), mode);
        auto& w = fixture->openChapter(safety);
        auto heard = listen(w);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(toldAfter(*heard), QStringList{opening(w)});
        QVERIFY(opening(w).startsWith(safety + QStringLiteral(", ")));
        // Read with the window as it comes to the front, before the focus.
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Description), opening(w));
        QCOMPARE(w.focusWidget(), mode == "Use" ? static_cast<QWidget*>(w.optA) : w.txtQuestion->editor());
    }

    // The status bar's mode is heard when it changes, not when the window
    // shows the mode it had.
    void aNewAnswerModeIsHeard()
    {
        auto& w = fixture->openChapter(safety);
        auto heard = listen(w);
        w.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QStringList opened{opening(w)}; // the set and its question, the mode it opens in among them
        QCOMPARE(toldAfter(*heard), opened);
        w.mnuSpeed_Click();
        w.mnuSpeed_Click();
        QCOMPARE(toldAfter(*heard), opened + QStringList{"Turbo Answer"});
        // The mode items are choices, the one in use checked, with no mark drawn.
        for (forms::Menu* item : {w.mnuUse, w.mnuBypass, w.mnuSpeed, w.mnuTell, w.mnuReadNuvia, w.mnuFlash}) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(item->action());
            QCOMPARE(read->role(), QAccessible::MenuItem);
            QCOMPARE(read->text(QAccessible::Name), item->caption());
            QVERIFY(read->state().checkable);
            QCOMPARE(bool(read->state().checked), item == w.mnuSpeed);
            QVERIFY(!item->action()->isCheckable());
        }
        w.mnuFlash_Click();
        QTest::qWait(20);
        w.mnuUse_Click();
        QCOMPARE(toldAfter(*heard), opened + QStringList({"Turbo Answer", "Flash Card Mode", "Using Answer Button"}));
        w.mnuUse_Click();
        QCOMPARE(toldAfter(*heard).size(), 4);
    }

    // Every change of the set is heard once, as the window shows it: its
    // name, how many questions it holds and its first question. A change
    // that finds nothing is told by its box alone.
    void aNewSetIsHeard_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("name");
        // Clearing the drill marks shows the whole bank, named for the step.
        QTest::newRow("elephant memory cleared") << "mnuMemory" << "Elephant Memory Cleared";
        QTest::newRow("level 1") << "mnuFF1" << "Level 1 Questions Displayed";
        QTest::newRow("both levels again") << "mnuReset" << "";
        QTest::newRow("in random order") << "mnuRand" << "";
        QTest::newRow("the chapter again") << "mnuResetChapter" << "";
        QTest::newRow("the last saved session") << "mnuLastSession" << "Last Save Session Loaded";
    }
    void aNewSetIsHeard()
    {
        QFETCH(QString, step);
        QFETCH(QString, name);
        auto& w = openChapter(Use);
        if (step == "mnuLastSession") {
            fixture->boxes.answer(forms::vbYes);
            w.mnuSaveThisSession_Click();
            QTest::qWait(30); // what saving said is not listened for here
        }
        if (step == "mnuMemory")
            fixture->boxes.answer(forms::vbYes);
        fixture->moveTo(w, 2);
        auto heard = listen(w);
        const std::map<QString, void (frmMain::*)()> steps{{"mnuFF1", &frmMain::mnuFF1_Click},
                                                           {"mnuReset", &frmMain::mnuReset_Click},
                                                           {"mnuRand", &frmMain::mnuRand_Click},
                                                           {"mnuResetChapter", &frmMain::mnuResetChapter_Click},
                                                           {"mnuLastSession", &frmMain::mnuLastSession_Click},
                                                           {"mnuMemory", &frmMain::mnuMemory_Click}};
        (w.*steps.at(step))();
        const QStringList told = toldAfter(*heard);
        QCOMPARE(told, QStringList{setHeard(w)});
        if (!name.isEmpty())
            QCOMPARE(w.Status->panel(1)->text(), name);
        QVERIFY(!w.txtQuestion->text().isEmpty());
        fixture->verifyNoBoxes();
    }

    // A number search that finds nothing asks whether to search again over
    // the chapter it shows then. Nothing is told over that box; once it is
    // gone, the set then shown is told as every new set is: the chapter's
    // after No, the question found by a second search after Yes.
    void aMissedNumberSearchTellsTheSetShownAfterItsBox_data()
    {
        QTest::addColumn<QList<QVariant>>("answers");
        QTest::addColumn<int>("count"); // -1: the chapter's
        QTest::newRow("search no more") << QList<QVariant>{"999", int(QMessageBox::No)} << -1;
        QTest::newRow("search again") << QList<QVariant>{"999", int(QMessageBox::Yes), "3"} << 1;
    }
    void aMissedNumberSearchTellsTheSetShownAfterItsBox()
    {
        QFETCH(QList<QVariant>, answers);
        QFETCH(int, count);
        auto& w = openChapter(Use);
        const int chapterCount = w.txtCount->text().toInt();
        if (count < 0)
            count = chapterCount;
        w.mnuFF1_Click(); // a set of another size than the chapter's
        QTest::qWait(30);
        QVERIFY(w.txtCount->text().toInt() != chapterCount);
        auto heard = listen(w);
        RealBoxes boxes(fixture->boxes.dialogs(), *heard, answers);

        w.mnuChapterNumSearch_Click();

        const QStringList told = toldAfter(*heard);
        QVERIFY(boxes.allUsed());
        QCOMPARE(boxes.atAnswers, QList<qsizetype>{0}); // nothing over the box
        QCOMPARE(w.txtCount->text().toInt(), count);
        QCOMPARE(told, QStringList{setHeard(w)});
        QVERIFY(told.first().startsWith(QStringLiteral("Question Number Search, %1 question").arg(count)));
    }

    // A step that walks or refills the set sends a screen reader the news of
    // where it ends, as a sighted user sees it change, and none of the
    // questions it passes over: each box on screen takes the step's text once
    // at most, and the set's record is shown once. A flood of news about
    // every question on the way makes the screen reader drop what the step
    // then tells.
    void aStepSendsNewsOfWhereItEndsOnly_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("showings"); // the most times the set's record is shown; -1: not counted
        QTest::newRow("level 2") << "mnuFF2" << 1;
        QTest::newRow("the last saved session, resumed late") << "mnuLastSession" << 2; // the set, then where it resumes
        QTest::newRow("a chapter number search") << "mnuChapterNumSearch" << 1;
        QTest::newRow("clear memory") << "mnuClear" << 1;
        QTest::newRow("clear elephant mode memory") << "mnuMemory" << 1;
        // Past the last question the set stays where it is.
        QTest::newRow("turbo on the last question") << "turboLast" << -1;
    }
    void aStepSendsNewsOfWhereItEndsOnly()
    {
        QFETCH(QString, step);
        QFETCH(int, showings);
        auto& w = openChapter(step == "turboLast" ? Turbo : Use);
        if (step == "mnuLastSession") {
            // A run saved with eight questions answered resumes on the eighth.
            for (forms::TextBox* board : {w.txtCorrect, w.txtTotal})
                board->setText(QStringLiteral("8"));
            fixture->boxes.answer(forms::vbYes);
            w.mnuSaveThisSession_Click();
            QTest::qWait(30);
        }
        const int last = w.Data1->recordset().recordCount() - 1;
        fixture->moveTo(w, step == "turboLast" ? last : 2);
        QCoreApplication::processEvents();

        // Every change of a box's text on screen goes out as news.
        QMap<QString, QStringList> texts;
        for (forms::TextBox* box : w.findChildren<forms::TextBox*>()) {
            if (!box->isVisible())
                continue;
            const QString name = box->objectName();
            if (auto* line = qobject_cast<QLineEdit*>(box->editor()))
                connect(line, &QLineEdit::textChanged, &w, [&texts, name](const QString& text) { texts[name] << text; });
            else if (auto* area = qobject_cast<QPlainTextEdit*>(box->editor()))
                connect(area, &QPlainTextEdit::textChanged, &w, [&texts, name, area] {
                    if (texts[name].isEmpty() || texts[name].last() != area->toPlainText())
                        texts[name] << area->toPlainText();
                });
        }
        QSignalSpy shown(w.Data1, &data::DataControl::reposition);
        auto heard = listen(w);

        if (step == "mnuFF2") {
            w.mnuFF2_Click();
        } else if (step == "mnuLastSession") {
            w.mnuLastSession_Click();
        } else if (step == "mnuChapterNumSearch") {
            fixture->boxes.answer(QStringLiteral("12"));
            w.mnuChapterNumSearch_Click();
        } else if (step == "mnuClear") {
            w.mnuClear_Click();
        } else if (step == "mnuMemory") {
            fixture->boxes.answer(forms::vbYes);
            w.mnuMemory_Click();
        } else {
            fixture->boxes.answer(forms::vbOK);
            option(w, wrongLetter(w))->setValue(true);
        }
        const QStringList told = toldAfter(*heard);

        for (auto box = texts.cbegin(); box != texts.cend(); ++box)
            QVERIFY2(box.value().size() <= 1, qPrintable(box.key() + " showed " + box.value().join(" | ")));
        if (showings >= 0)
            QVERIFY2(shown.size() <= showings, qPrintable(QString::number(shown.size())));
        QCOMPARE(told.size(), 1);
        if (step == "mnuLastSession")
            QCOMPARE(w.txtNum->text(), QStringLiteral("8"));
        if (step == "turboLast") {
            QCOMPARE(w.Data1->recordset().absolutePosition(), last);
            QCOMPARE(told, QStringList{QStringLiteral("Incorrect. Score 0.")});
        }
        fixture->verifyNoBoxes();
    }

    // What appears where the focus is not is told: the score peeked at, the
    // saved session, the memory cleared.
    void stepResultsAreHeard()
    {
        auto& w = openChapter(DontTell);
        auto heard = listen(w);
        fixture->boxes.answer(forms::vbYes).answer(forms::vbOK);
        w.cmdScore_Click();
        QCOMPARE(toldAfter(*heard), QStringList{"Correct 0, incorrect 0, total 0. Score 0."});
        fixture->boxes.answer(forms::vbYes);
        w.mnuSaveThisSession_Click();
        QCOMPARE(toldAfter(*heard).mid(1), QStringList{"Session Has Been Saved."});
        w.mnuClear_Click();
        QCOMPARE(toldAfter(*heard).mid(2), QStringList{"Memory Cleared"});
        fixture->verifyNoBoxes();
    }

    // Saving a new session starts it from its first question, where the
    // window then stands: that question is heard with the saving, as a move
    // tells it.
    void savingTellsTheQuestionItMovesTo()
    {
        auto& w = openChapter(Use);
        const QStringList questions = testsupport::QuestionWindowFixture::setColumn(w, "Question");
        fixture->moveTo(w, 3);
        auto heard = listen(w);
        fixture->boxes.answer(forms::vbYes);
        w.mnuSaveThisSession_Click();
        QCOMPARE(w.txtQuestion->text(), questions.first());
        QCOMPARE(toldAfter(*heard), QStringList{QStringLiteral("Session Has Been Saved. ") + questions.first()});
        fixture->verifyNoBoxes();
    }

    // A pressed button that gives way to its partner hands it the focus,
    // whose news tells its name; a neighbour that a second key press would
    // start ("Presentation of all questions") never gets it in silence.
    // Without a character nothing reads, so the read button comes straight
    // back under the focus.
    void aButtonThatGivesWayHandsOnItsFocus_data()
    {
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("partner");
        QTest::newRow("show your score") << "cmdScore" << "cmdCheat";
        QTest::newRow("hide your score again") << "cmdCheat" << "cmdScore";
        QTest::newRow("show picture") << "cmdShow" << "cmdHide";
        QTest::newRow("hide picture") << "cmdHide" << "cmdShow";
        QTest::newRow("read question aloud, nothing reads") << "cmdNuvia" << "cmdNuvia";
    }
    void aButtonThatGivesWayHandsOnItsFocus()
    {
        QFETCH(QString, pressed);
        QFETCH(QString, partner);
        auto& w = openChapter(pressed == "cmdNuvia" ? Use : DontTell); // where the button can be pressed
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        fixture->moveTo(w, 7); // a question with a picture
        w.cmdNext_Click();
        w.cmdPrevious_Click();
        if (pressed == "cmdCheat") {
            fixture->boxes.answer(forms::vbYes).answer(forms::vbOK);
            w.cmdScore_Click();
        }
        if (pressed == "cmdHide")
            w.cmdShow_Click();
        auto* button = w.findChild<QWidget*>(pressed);
        auto* taking = w.findChild<QWidget*>(partner);
        QVERIFY(button && taking && button->isVisible());
        button->setFocus();
        QCOMPARE(QApplication::focusWidget(), button);
        if (pressed == "cmdScore")
            fixture->boxes.answer(forms::vbYes).answer(forms::vbOK);
        FocusNews news;

        QTest::keyClick(button, Qt::Key_Space);

        QVERIFY(taking->isVisible());
        QCOMPARE(QApplication::focusWidget(), taking);
        QVERIFY(!w.cmdReadAll->hasFocus());
        if (QAccessible::isActive())
            QCOMPARE(news.focused.value(news.focused.size() - 1), taking);
        fixture->verifyNoBoxes();
    }

    // A keyword search that finds nothing, searched again and given up,
    // leaves an empty set: the choices then read the empty boxes, not the
    // answers of the question shown before. A pick there is judged as a
    // click on it is, and heard as the window shows it.
    void anEmptySetsChoicesReadNoAnswers()
    {
        auto& w = openChapter(Use);
        QStringList before; // the answers of the question shown before
        for (forms::TextBox* answer : {w.txtA, w.txtB, w.txtC, w.txtD})
            before << answer->text();
        QCOMPARE(w.optA->accessibleDescription(), before.first());
        fixture->boxes.answer(QStringLiteral("zzqxw")).answer(forms::vbYes).answer(QString());
        w.mnuKwed_Click();
        QCOMPARE(w.txtQuestion->text(), QString());
        const std::pair<forms::OptionButton*, forms::TextBox*> choices[] = {
            {w.optA, w.txtA}, {w.optB, w.txtB}, {w.optC, w.txtC}, {w.optD, w.txtD}};
        for (auto [choice, answer] : choices) {
            QCOMPARE(answer->text(), QString());
            QCOMPARE(choice->accessibleDescription(), QString());
            const QString read = QAccessible::queryAccessibleInterface(choice)->text(QAccessible::Description);
            for (const QString& old : before)
                QVERIFY2(!read.contains(old), qPrintable(read));
        }
        auto heard = listen(w);
        w.optA->setFocus();
        QTest::keyClick(w.optA, Qt::Key_Space);
        w.cmdAnswer_Click();
        QCOMPARE(toldAfter(*heard), QStringList{QStringLiteral("Incorrect. Score 0.")});
        QCOMPARE(w.txtSA->text(), QStringLiteral("Incorrect"));
        fixture->verifyNoBoxes();
    }

    // Each choice is one stop that tells its letter and its answer's text;
    // the answer boxes beside them are stops again once they can be edited.
    void eachChoiceIsOneStopWithItsAnswer()
    {
        auto& w = openChapter(Use);
        QTRY_COMPARE(QApplication::focusWidget(), w.optA); // where the study starts

        QList<QWidget*> stops{w.optA};
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            stops << QApplication::focusWidget();
        }
        QCOMPARE(stops, (QList<QWidget*>{w.optA, w.optB, w.optC, w.optD, w.cmdAnswer, w.cmdNext}));
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.optC);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.txtQuestion->editor());

        const std::pair<forms::OptionButton*, forms::TextBox*> choices[] = {
            {w.optA, w.txtA}, {w.optB, w.txtB}, {w.optC, w.txtC}, {w.optD, w.txtD}};
        for (auto [choice, answer] : choices) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(choice);
            QCOMPARE(read->text(QAccessible::Description), answer->text());
            QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Choose answer ") + choice->objectName().back());
        }
        w.cmdNext_Click();
        QCOMPARE(QAccessible::queryAccessibleInterface(w.optB)->text(QAccessible::Description), w.txtB->text());

        w.mnuUnlock_Click();
        w.optA->setFocus();
        QTest::keyClick(w.optA, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.txtA->editor());
    }

    // The first keyword search of a large bank builds its index for
    // seconds: a screen reader hears how far it got, at each quarter passed,
    // in a few steps, and then the set found.
    void aFirstSearchTellsItsProgressInAFewSteps()
    {
        const int rows = 6 * data::searchIndexBlockRows;
        testsupport::executeSql(fixture->databasePath(),
                                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                               "INSERT INTO table1 (Call, QNUM, Chapter, FF, Question, Memo) "
                                               "SELECT 20000 + i, i, 'Grown', '1', 'Grown question ' || i || '?', "
                                               "CASE WHEN i % 97 = 0 THEN 'a Nozzle note ' || i END FROM n")
                                    .arg(rows));
        auto& w = openChapter(Use);
        auto heard = listen(w);
        fixture->boxes.answer(QStringLiteral("nozzle"));
        w.mnuKwed_Click();
        QStringList told = toldAfter(*heard);
        fixture->verifyNoBoxes();

        QVERIFY2(!told.isEmpty() && told.takeLast() == setHeard(w), qPrintable(told.join(" | ")));
        QCOMPARE(told.size(), 3);
        static const QRegularExpression progress(QStringLiteral("^Preparing the keyword search, (\\d+) percent\\.$"));
        for (int quarter = 1; quarter <= 3; ++quarter) {
            const QRegularExpressionMatch match = progress.match(told.value(quarter - 1));
            QVERIFY2(match.hasMatch(), qPrintable(told.join(" | ")));
            QCOMPARE(match.captured(1).toInt() / 25, quarter);
        }
    }

    // A question's picture is named by its file, or by the note that says
    // why it cannot be shown.
    void thePictureSaysWhatItIs_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file at all
        QTest::addColumn<QString>("name");
        QTest::newRow("shown") << QByteArray("keep") << "Question picture: scba";
        QTest::newRow("damaged") << QByteArray("\xFF\xD8 not a picture")
                                 << "The picture cannot be shown: the file \"scba.jpg\" is damaged.";
        QTest::newRow("missing") << QByteArray()
                                 << "The picture cannot be shown: the file \"scba.jpg\" is missing.";
    }
    void thePictureSaysWhatItIs()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        const QString path = fixture->folder.filePath(QStringLiteral("pictures/scba.jpg"));
        if (file.isEmpty()) {
            QVERIFY(QFile::remove(path));
        } else if (file != "keep") {
            QFile damaged(path);
            QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
            damaged.write(file);
        }
        auto& w = openChapter(Use);
        fixture->moveTo(w, 7);
        QCOMPARE(w.txtFile1->text(), QStringLiteral("scba.jpg"));
        w.cmdNext_Click();
        w.cmdPrevious_Click();
        w.cmdShow_Click();
        QCOMPARE(QAccessible::queryAccessibleInterface(w.FXImage1)->role(), QAccessible::Graphic);
        QCOMPARE(accessibleName(w.FXImage1), name);
        QCOMPARE(accessibleName(w.Picture1), QStringLiteral("Stored picture of question 8: none"));
    }
};

QTEST_MAIN(tst_StudyHeard)
#include "tst_studyheard.moc"
