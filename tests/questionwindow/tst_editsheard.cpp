#include "support/FileQuery.h"
#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"
#include "support/SpellingAnswers.h"

#include "platform/speech/SpeechEngine.h"
#include "questionwindow/frmMain.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include <map>

using questionwindow::frmMain;
namespace sample = testsupport::sample;

namespace {

const QString editing = QStringLiteral("Editing. First, Back, Next, Last, Exit, New and Delete are off until Save.");

} // namespace

// What a screen reader hears of editing the bank in the question window,
// where the focus shows nothing of it: the lock going either way, the edit
// holding the window, the blank question New opens with the field that has
// the cursor, the question a delete leaves on screen, and the spelling menu
// that opens under the word typed and takes the next keys.
class tst_EditsHeard : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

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
        QTest::qWait(30); // what opening the chapter told is not listened for
        return std::make_unique<QSignalSpy>(w.announcer, &forms::Announcer::told);
    }
    frmMain& hose(bool unlocked) { return fixture->showChapterForEditing(sample::hose, unlocked); }
    static QString newQuestion(frmMain& w, const QString& field, const QString& text = QStringLiteral("blank"))
    {
        return QStringLiteral("New question %1 in %2, database number %3. %4, %5.")
            .arg(w.txtNum->text(), w.txtChapter->text(), w.txtCall->text(), field, text);
    }

private slots:
    void initTestCase() { speech::SpeechEngine::forApplication().setPace(speech::Pace::Instant); }
    void init()
    {
        fixture = std::make_unique<testsupport::QuestionWindowFixture>();
        fixture->withoutCharacter();
    }
    void cleanup() { fixture.reset(); }

    // The lock is told as the status bar shows it, whichever way goes to it.
    void theLockIsHeard_data()
    {
        QTest::addColumn<bool>("unlockedBefore");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("told");
        QTest::newRow("Unlock Questions") << false << "mnuUnlock"
                                          << "Questions Unlocked";
        QTest::newRow("the toolbar's unlocking key") << false << "Lock"
                                                     << "Questions Unlocked";
        QTest::newRow("double click on the database number") << false << "txtCall"
                                                             << "Questions Unlocked";
        QTest::newRow("Lock Questions") << true << "mnuLock"
                                        << "Questions Locked";
        QTest::newRow("the toolbar's locking key") << true << "Unlock"
                                                   << "Questions Locked";
    }
    void theLockIsHeard()
    {
        QFETCH(bool, unlockedBefore);
        QFETCH(QString, step);
        QFETCH(QString, told);
        frmMain& w = hose(unlockedBefore);
        auto heard = listen(w);
        if (step == "mnuUnlock")
            w.mnuUnlock->trigger();
        else if (step == "mnuLock")
            w.mnuLock->trigger();
        else if (step == "txtCall")
            w.txtCall_DblClick();
        else
            w.tbToolBar_ButtonClick(step);
        QCOMPARE(w.Status->panel(1)->text(), told);
        QCOMPARE(toldAfter(*heard), QStringList{told});
        fixture->verifyNoBoxes();
    }

    // The edit begins with the first change, and is told once: the buttons
    // it holds leave the Tab order. Locked, nothing is held or told.
    void theEditIsHeardAsItBegins_data()
    {
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QString>("way");
        QTest::newRow("typing into the question") << true << "type";
        QTest::newRow("leaving answer B") << true << "leave B";
        QTest::newRow("typing, locked") << false << "type";
        QTest::newRow("leaving answer B, locked") << false << "leave B";
    }
    void theEditIsHeardAsItBegins()
    {
        QFETCH(bool, unlocked);
        QFETCH(QString, way);
        frmMain& w = hose(unlocked);
        auto heard = listen(w);
        if (way == "type") {
            w.txtQuestion->setFocus();
            QTest::keyClicks(w.txtQuestion->editor(), QStringLiteral("Hose"));
        } else {
            w.txtB->setFocus();
            QTRY_VERIFY(w.txtB->editor()->hasFocus());
            QTest::keyClick(w.txtB->editor(), Qt::Key_Tab);
        }
        QCOMPARE(!w.cmdNext->isEnabled(), unlocked);
        QCOMPARE(toldAfter(*heard), unlocked ? QStringList{editing} : QStringList{});
        // Going on changes nothing more to tell.
        w.txtQuestion->setFocus();
        QTest::keyClicks(w.txtQuestion->editor(), QStringLiteral(" line"));
        QCOMPARE(toldAfter(*heard).size(), unlocked ? 1 : 0);
    }

    // New opens a blank question with the cursor in its question box: told
    // with its number, chapter and database number, and the edit it begins.
    void newIsHeardAsABlankQuestion()
    {
        frmMain& w = hose(true);
        auto heard = listen(w);
        w.cmdNew->setFocus();
        QTest::keyClick(w.cmdNew, Qt::Key_Space);
        QCOMPARE(w.txtQuestion->text(), QString());
        QCOMPARE(QApplication::focusWidget(), w.txtQuestion->editor());
        QCOMPARE(toldAfter(*heard), QStringList{newQuestion(w, QStringLiteral("Question")) + ' ' + editing});
        fixture->verifyNoBoxes();
    }

    // Delete tells the question it leaves on screen, as a move tells the
    // question it brings; a delete not confirmed tells nothing.
    void deleteTellsTheQuestionLeftShown_data()
    {
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shown"); // the question shown after it, as it was placed before; -1 none told
        QTest::newRow("a question in the middle") << 3 << int(forms::vbYes) << 2;
        QTest::newRow("the first question") << 0 << int(forms::vbYes) << 1;
        QTest::newRow("not confirmed") << 3 << int(forms::vbNo) << -1;
        QTest::newRow("cancelled") << 3 << int(forms::vbCancel) << -1;
    }
    void deleteTellsTheQuestionLeftShown()
    {
        QFETCH(int, at);
        QFETCH(int, answer);
        QFETCH(int, shown);
        frmMain& w = hose(true);
        const QStringList questions = testsupport::QuestionWindowFixture::setColumn(w, QStringLiteral("Question"));
        testsupport::QuestionWindowFixture::moveTo(w, at);
        auto heard = listen(w);
        fixture->boxes.answer(answer);
        w.cmdDelete_Click();
        if (shown >= 0)
            QCOMPARE(w.txtQuestion->text(), questions.at(shown));
        QCOMPARE(toldAfter(*heard), shown < 0 ? QStringList{} : QStringList{questions.at(shown)});
        fixture->verifyNoBoxes();
    }

    // A new question given up by Delete leaves the question shown before
    // New; the last question deleted from a chapter offers a first one,
    // blank but for its number, which has the cursor.
    void deleteTellsANewQuestionsEnd_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a new question given up") << "new";
        QTest::newRow("the chapter's last question") << "emptied";
    }
    void deleteTellsANewQuestionsEnd()
    {
        QFETCH(QString, kind);
        frmMain& w = [&]() -> frmMain& {
            if (kind == "new")
                return hose(true);
            // A chapter of one question.
            testsupport::executeSql(fixture->databasePath(),
                                    QStringLiteral("UPDATE table1 SET Chapter = 'Lone' WHERE Call = "
                                                   "(SELECT min(Call) FROM table1 WHERE Chapter = 'Fire Hose')"));
            return fixture->showChapterForEditing(QStringLiteral("Lone"), true);
        }();
        const QString before = w.txtQuestion->text();
        if (kind == "new")
            w.cmdNew_Click();
        auto heard = listen(w);
        fixture->boxes.answer(forms::vbYes);
        if (kind == "emptied")
            fixture->boxes.answer(forms::vbYes); // "No Records, Add Some?"
        w.cmdDelete_Click();
        if (kind == "new") {
            QCOMPARE(w.txtQuestion->text(), before);
            QCOMPARE(toldAfter(*heard), QStringList{before});
        } else {
            QCOMPARE(w.txtNum->text(), QStringLiteral("1"));
            QCOMPARE(QApplication::focusWidget(), w.txtNum->editor());
            QCOMPARE(
                toldAfter(*heard),
                QStringList{newQuestion(w, QStringLiteral("Question number"), QStringLiteral("1")) + ' ' + editing});
        }
        fixture->verifyNoBoxes();
    }

    // The spelling menu opens under the word and takes the keys typed next:
    // while it is open a screen reader is told the word, that it is not in
    // the dictionary, and the first suggestion.
    void theSpellingMenuIsHeardAsItOpens()
    {
        frmMain& w = hose(true);
        w.txtQuestion->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w.txtQuestion->editor()->hasFocus());
        w.txtQuestion->setText(QStringLiteral("Check the "));
        w.txtQuestion->setSelStart(int(w.txtQuestion->text().size()));
        QTest::keyClick(w.txtQuestion->editor(), Qt::Key_C);
        auto heard = listen(w);
        QStringList toldWhileOpen;
        connect(w.announcer, &forms::Announcer::told, this, [&](const QString& text) {
            if (QApplication::activePopupWidget())
                toldWhileOpen << text;
        });
        testsupport::SpellingAnswers answers;
        answers.popup(-1);
        QTest::keyClicks(w.txtQuestion->editor(), QStringLiteral("aptian "));
        QCoreApplication::processEvents();
        QVERIFY(answers.allUsed());
        QCOMPARE(answers.popupItems.value(0).value(1), QStringLiteral("captain"));
        const QStringList told{
            QStringLiteral("Suggestions menu. captian, not in dictionary. First suggestion: captain.")};
        QCOMPARE(toldAfter(*heard), told);
        QCOMPARE(toldWhileOpen, told);
    }
};

QTEST_MAIN(tst_EditsHeard)
#include "tst_editsheard.moc"
