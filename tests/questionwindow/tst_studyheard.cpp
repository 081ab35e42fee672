#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"
#include "support/AccessibleNews.h"

#include "platform/speech/SpeechEngine.h"
#include "questionwindow/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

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
        return QStringLiteral("%1%2 questions%3. %4")
            .arg(name.isEmpty() ? QString() : name + QStringLiteral(", "), w.txtCount->text(),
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
    // Don't Tell the score it shows there is heard.
    void theEndOfTheSet()
    {
        auto& w = openChapter(DontTell);
        fixture->moveTo(w, w.Data1->recordset().recordCount() - 1);
        auto heard = listen(w);
        const QString letter = w.txtAnswer->text();
        fixture->boxes.answer(forms::vbOK);
        option(w, letter)->setValue(true);
        QCOMPARE(toldAfter(*heard), QStringList{QStringLiteral("Score 100.")});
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
        QCOMPARE(toldAfter(*heard).mid(1), QStringList{"Session Has Been Saved"});
        w.mnuClear_Click();
        QCOMPARE(toldAfter(*heard).mid(2), QStringList{"Memory Cleared"});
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
