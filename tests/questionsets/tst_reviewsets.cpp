/*
 * Qt Test cases that drive the question window's drill menu and its two wrong-answer review menus
 * against the fixture's copy of the sample bank. Each test gets a fresh fixture, and most first
 * seed x and Elephant marks with direct SQL through rememberAnswers. Next, choose triggers the
 * menu action, and the test checks the set the window shows against a WHERE condition, along with
 * its marker in txtQ, its caption and its route. Other cases cover an empty review closing the
 * window, redrawing a review by randomize and order, refusing to redraw a replaced review, and
 * reviewing an answer given moments before.
 */
#include "support/FileQuery.h"
#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"

#include "platform/data/Quoting.h"
#include "platform/forms/Hourglass.h"
#include "questionsets/SetLoading.h"
#include "questionwindow/frmMain.h"

#include <QtTest>

using questionwindow::frmMain;
using namespace questionsets;

using namespace testsupport::sample;

namespace {
// The exact text every review must show when no record qualifies; nothingToReview compares it
// character for character.
const QString brilliant =
    QStringLiteral("You Are Simply Brilliant! \nGuess What? You have no questions answered incorrectly!");

// The three menu-driven sets under test; choose maps each value to its menu action.
enum Review { Drill, ChapterWrong, AllWrong };

} // namespace

// Registering the enum lets QTest::addColumn<Review> and QFETCH carry it through the data tables.
Q_DECLARE_METATYPE(Review)

// The drill set and the two reviews of wrongly answered questions, chosen
// from the question window's menu, on a copy of the sample bank whose
// records remember some answers.
class tst_ReviewSets : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;


    // Triggers the menu action of the review, as a user's menu pick would; the switch has no
    // default, so a value outside the three triggers nothing.
    static void choose(frmMain& w, Review review)
    {
        switch (review) {
        case Drill: w.mnuElephant1->trigger(); break;
        case ChapterWrong: w.mnuX->trigger(); break;
        case AllWrong: w.mnuX2->trigger(); break;
        }
    }

    // Wrong answers and drill marks over both levels and three chapters,
    // beside right answers and cleared marks that no review shows.
    void rememberAnswers()
    {
        // Builds and runs one UPDATE on the copied bank. The chapter goes through data::sqlText,
        // so "Captain's Duties" gets its apostrophe doubled, while the number is pasted between
        // quotes as given, which the literal callers below allow.
        const auto mark = [&](const QString& chapter, const QString& number, const QString& set) {
            testsupport::executeSql(fixture->databasePath(), "UPDATE table1 SET " + set + " WHERE Chapter="
                                                                 + data::sqlText(chapter) + " AND QNUM='" + number + "'");
        };
        // x='N' and Elephant=' ' are the right answer and the cleared mark that no review may
        // show. Water Supply 10 carries a drill mark without x='Y', so only the drill review picks
        // it up.
        mark(hose, "2", "x='Y', Elephant='X'");  // level 1
        mark(hose, "3", "x='N'");
        mark(hose, "14", "x='Y', Elephant=' '"); // level 2
        mark(captains, "3", "x='Y'");             // level 1
        mark(captains, "6", "x='Y', Elephant='X'"); // level 2
        mark("Ventilation", "1", "x='Y', Elephant='X'");
        mark("Water Supply", "10", "Elephant='X'");
    }

private slots:
    // A new fixture per data row keeps the marks written by rememberAnswers and executeSql from
    // reaching the next row; cleanup drops it.
    void init() { fixture = std::make_unique<testsupport::QuestionWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    // Each row opens the whole bank, sets a marker and route, and stands on a chapter. It then
    // expects the review's condition, the marker the review leaves in txtQ, and its caption.
    void reviews_data()
    {
        QTest::addColumn<Review>("review");
        QTest::addColumn<QString>("marker");   // the set shown before
        QTest::addColumn<QString>("onChapter"); // the record on screen
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("newMarker");
        QTest::addColumn<QString>("newCaption");
        const QString drill = "Elephant Questions";
        const QString byChapter = "Incorrectly Answered Questions";
        const QString all = "All Incorrectly Answered Questions";
        // The drill and all-wrong reviews leave the marker "Sneeze", while the chapter review
        // leaves "YAYAYA".
        QTest::newRow("drill, both levels") << Drill << hose << hose << "" << "Elephant='X'" << "Sneeze" << drill;
        // The route holding the text "txtRoute" must act like an empty route, giving both levels.
        QTest::newRow("drill, design text: both levels")
            << Drill << hose << hose << "txtRoute" << "Elephant='X'" << "Sneeze" << drill;
        QTest::newRow("drill, level 1") << Drill << hose << hose << "1" << "Elephant='X' AND FF='1'" << "Sneeze" << drill;
        QTest::newRow("drill, level 2") << Drill << hose << hose << "2" << "Elephant='X' AND FF='2'" << "Sneeze" << drill;
        QTest::newRow("chapter, both levels")
            << ChapterWrong << hose << hose << "" << "x='Y' AND Chapter='Fire Hose'" << "YAYAYA" << byChapter;
        QTest::newRow("chapter, level 2")
            << ChapterWrong << hose << hose << "2" << "x='Y' AND Chapter='Fire Hose' AND FF='2'" << "YAYAYA" << byChapter;
        QTest::newRow("chapter with a quote")
            << ChapterWrong << captains << captains << "" << "x='Y' AND Chapter='Captain''s Duties'" << "YAYAYA"
            << byChapter;
        // With the whole-bank marker "Snore", the chapter comes from the record on screen
        // (Captain's Duties), so it cannot come from the marker.
        QTest::newRow("chapter of the record on screen in the whole bank")
            << ChapterWrong << "Snore" << captains << "1" << "x='Y' AND Chapter='Captain''s Duties' AND FF='1'"
            << "YAYAYA" << byChapter;
        QTest::newRow("all, both levels") << AllWrong << hose << hose << "" << "x='Y'" << "Sneeze" << all;
        QTest::newRow("all, level 1") << AllWrong << "Snore" << captains << "1" << "x='Y' AND FF='1'" << "Sneeze" << all;
        QTest::newRow("all, level 2") << AllWrong << hose << hose << "2" << "x='Y' AND FF='2'" << "Sneeze" << all;
    }
    void reviews()
    {
        QFETCH(Review, review);
        QFETCH(QString, marker);
        QFETCH(QString, onChapter);
        QFETCH(QString, route);
        QFETCH(QString, condition);
        QFETCH(QString, newMarker);
        QFETCH(QString, newCaption);
        // Marks must be written before the set opens, so that the set sees them.
        rememberAnswers();
        auto& w = fixture->openCountedSet(QStringLiteral("table1 "));
        w.questionSet().setMarker(marker);
        w.txtRoute->setText(route);
        auto& records = w.Data1->recordset();
        // Steps the recordset to the first record of onChapter, which becomes the chapter of the
        // chapter review.
        while (w.txtChapter->text() != onChapter)
            records.moveNext();

        choose(w, review);
        fixture->verifyNoBoxes();
        // The hourglass shown during the query must be gone once the review is loaded.
        QVERIFY(!forms::hourglassShown());
        // Guards the row itself: the condition has to match at least one stored record, so that
        // verifySetIs never compares two empty sets.
        QVERIFY(fixture->storedNumber("SELECT count(*) FROM table1 WHERE " + condition) > 0);
        fixture->verifySetIs(w, condition);
        QCOMPARE(w.txtQ->text(), newMarker);
        QCOMPARE(fixture->setCaptionOf(w), newCaption);
        // The review reads the route but leaves it as it was.
        QCOMPARE(w.txtRoute->text(), route);
    }

    // Nothing to review: the same words from all three, under their own
    // titles, and the question window closes.
    void nothingToReview_data()
    {
        QTest::addColumn<Review>("review");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("marked"); // the bank remembers answers
        QTest::addColumn<QString>("title");
        // The chapter review titles its box "Brisolt", and the other two use "Brisolt Software".
        QTest::newRow("drill, nothing marked") << Drill << "" << false << "Brisolt Software";
        QTest::newRow("chapter, nothing marked") << ChapterWrong << "" << false << "Brisolt";
        QTest::newRow("all, nothing marked") << AllWrong << "" << false << "Brisolt Software";
        // Marks of the other level do not count.
        QTest::newRow("drill, marks of level 1 only") << Drill << "2" << true << "Brisolt Software";
        QTest::newRow("chapter, marks of level 2 only") << ChapterWrong << "1" << true << "Brisolt";
        QTest::newRow("all, marks of level 1 only") << AllWrong << "2" << true << "Brisolt Software";
    }
    void nothingToReview()
    {
        QFETCH(Review, review);
        QFETCH(QString, route);
        QFETCH(bool, marked);
        QFETCH(QString, title);
        const QString chapter = "Ventilation";
        // Clearing every level 2 mark and every other chapter leaves only Ventilation's level 1
        // marks. Each route then asks for the other level, so nothing qualifies.
        if (marked) {
            // Only Ventilation's level 1 question keeps its marks; for the
            // chapter review that question becomes level 2.
            rememberAnswers();
            testsupport::executeSql(fixture->databasePath(),
                                    "UPDATE table1 SET x=NULL, Elephant=NULL WHERE FF='2' OR Chapter<>'Ventilation'");
            if (review == ChapterWrong)
                testsupport::executeSql(fixture->databasePath(), "UPDATE table1 SET FF='2' WHERE Chapter='Ventilation'");
        }
        auto& w = fixture->showChapter(chapter);
        w.txtRoute->setText(route);
        // Queues the OK answer for the message box before the menu is triggered, since the box
        // comes up during the trigger.
        fixture->boxes.answer(forms::vbOK);
        choose(w, review);
        fixture->verifyNoBoxes();
        const auto& box = fixture->boxes.shown().last();
        QCOMPARE(box.text, brilliant);
        QCOMPARE(box.title, title);
        QCOMPARE(box.buttons, int(forms::vbOKOnly));
        QCOMPARE(box.icon, int(forms::vbExclamation));
        QVERIFY(!forms::hourglassShown());
        // After an empty review the question window is no longer loaded.
        QVERIFY(!fixture->app.isLoaded<frmMain>());
    }

    // "Randomize Questions" and "Order Questions" on a review draw the same
    // review again, in the other order, and again after that; they never
    // take its marker for a chapter title.
    void aReviewIsRedrawnInEitherOrder_data()
    {
        QTest::addColumn<Review>("review");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("condition");
        QTest::newRow("drill") << Drill << "" << "Elephant='X'";
        QTest::newRow("drill, level 2") << Drill << "2" << "Elephant='X' AND FF='2'";
        QTest::newRow("chapter") << ChapterWrong << "" << "x='Y' AND Chapter='Fire Hose'";
        QTest::newRow("all") << AllWrong << "" << "x='Y'";
        QTest::newRow("all, level 1") << AllWrong << "1" << "x='Y' AND FF='1'";
    }
    void aReviewIsRedrawnInEitherOrder()
    {
        QFETCH(Review, review);
        QFETCH(QString, route);
        QFETCH(QString, condition);
        rememberAnswers();
        auto& w = fixture->openChapter(hose);
        w.txtRoute->setText(route);
        choose(w, review);
        // The marker the review left, which each Order must bring back.
        const QString marker = w.txtQ->text();
        QStringList stored = testsupport::queryColumn(fixture->databasePath(),
                                                      "SELECT ID FROM table1 WHERE " + condition + " ORDER BY rowid");
        // More than one record is needed for randomizing to have something to reorder.
        QVERIFY(stored.size() > 1);

        // Two rounds show that a review can be redrawn again after it has been redrawn once.
        for (int round = 0; round < 2; ++round) {
            w.mnuRand_Click();
            QCOMPARE(fixture->setCaptionOf(w), QStringLiteral("Questions Have Been Randomized"));
            QVERIFY(!w.mnuRand->enabled());
            QVERIFY(w.mnuOrder->enabled());
            QStringList drawn = fixture->setColumn(w, "ID");
            QCOMPARE(w.txtCount->text(), QString::number(stored.size()));
            // The marked question is the Call of the last record drawn.
            QCOMPARE(w.txtMark->text(), fixture->setCalls(w).constLast());
            // Randomized order is unpredictable, so only the sorted IDs are compared with the
            // stored ones.
            drawn.sort();
            QStringList expected = stored;
            expected.sort();
            QCOMPARE(drawn, expected);

            w.mnuOrder_Click();
            QCOMPARE(fixture->setCaptionOf(w), QStringLiteral("Questions Ordered"));
            QVERIFY(w.mnuRand->enabled());
            QVERIFY(!w.mnuOrder->enabled());
            // Ordering must bring back exactly the review's records and its marker. The marker is
            // never read as a chapter title.
            fixture->verifySetIs(w, condition);
            QCOMPARE(w.txtQ->text(), marker);
        }
        fixture->verifyNoBoxes();
    }

    // Once another set has replaced the review (here a level set, which
    // keeps the review's marker), there is no review to draw again and the
    // marker names no chapter: the menus say so and the set stays.
    void aReplacedReviewIsNotRedrawn_data()
    {
        QTest::addColumn<bool>("randomize");
        QTest::newRow("Randomize Questions") << true;
        QTest::newRow("Order Questions") << false;
    }
    // The all-wrong review followed by the level 1 set keeps "Sneeze" as the marker, but the set
    // is no longer a review.
    void aReplacedReviewIsNotRedrawn()
    {
        QFETCH(bool, randomize);
        rememberAnswers();
        auto& w = fixture->openChapter(hose);
        choose(w, AllWrong);
        w.mnuFF1_Click();
        QCOMPARE(w.txtQ->text(), QStringLiteral("Sneeze"));
        // Snapshot of the set, count, mark, caption and menu state, which the refused redraw must
        // leave untouched.
        const QStringList before = fixture->setColumn(w, "ID");
        QVERIFY(!before.isEmpty());
        const QString count = w.txtCount->text();
        const QString mark = w.txtMark->text();
        const QString caption = fixture->setCaptionOf(w);
        const bool orderEnabled = w.mnuOrder->enabled();
        // The one expected message box is answered with OK in advance.
        fixture->boxes.answer(forms::vbOK);
        if (randomize)
            w.mnuRand_Click();
        else
            w.mnuOrder_Click();
        fixture->verifyNoBoxes();
        // Only the refusal box is shown, with no prompt before it.
        QCOMPARE(fixture->boxes.shown().size(), 1);
        const forms::ShownBox box = fixture->boxes.shown().constLast();
        QCOMPARE(box.text,
                 QStringLiteral("The questions shown cannot be ordered or randomized. Please choose a chapter first."));
        QCOMPARE(box.title, QStringLiteral("Brisolt Speaks"));
        QCOMPARE(box.icon, int(forms::vbExclamation));
        QCOMPARE(fixture->setColumn(w, "ID"), before);
        QCOMPARE(w.txtCount->text(), count);
        QCOMPARE(w.txtMark->text(), mark);
        QCOMPARE(fixture->setCaptionOf(w), caption);
        QCOMPARE(w.mnuOrder->enabled(), orderEnabled);
        QVERIFY(!forms::hourglassShown());
    }

    // A question answered wrongly a moment ago is in the reviews at once:
    // its marks reach the record before the review reads the table.
    void aWrongAnswerJustGivenIsReviewed_data()
    {
        QTest::addColumn<Review>("review");
        QTest::newRow("drill") << Drill;
        QTest::newRow("chapter") << ChapterWrong;
        QTest::newRow("all") << AllWrong;
    }
    // No rememberAnswers here, so the only marks in the bank come from the answer given in this
    // test.
    void aWrongAnswerJustGivenIsReviewed()
    {
        QFETCH(Review, review);
        auto& w = fixture->openChapter(hose);
        w.mnuUse_Click();
        fixture->moveTo(w, 4);
        const QString id = w.txtReturn->text();
        // The first letter that is not the correct one.
        (w.txtAnswer->text() == QLatin1String("A") ? w.optB : w.optA)->setValue(true);
        w.cmdAnswer_Click();
        // txtX showing "Y" means the wrong answer was recorded on the form before the review runs.
        QCOMPARE(w.txtX->text(), QStringLiteral("Y"));
        choose(w, review);
        fixture->verifyNoBoxes();
        // The review must hold exactly the question just answered. For the drill, this also shows
        // that answering wrongly set its drill mark.
        QCOMPARE(fixture->setColumn(w, "ID"), QStringList{id});
        QCOMPARE(w.txtCount->text(), QStringLiteral("1"));
    }
};

// QTEST_MAIN builds the application and runs the private slots. Because Q_OBJECT is declared in
// this .cpp, the moc output has to be included at the end.
QTEST_MAIN(tst_ReviewSets)
#include "tst_reviewsets.moc"
