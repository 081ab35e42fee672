/*
 * Tests the terminology window against a fresh program fixture per test, which supplies the
 * database path and the scripted message and input boxes. Each test seeds Table7 in init, sets the
 * clipboard and the window's txtClip marker before showing it, and queues box answers before the
 * action that asks for them. Lookups are checked against rows read straight from the database.
 * Printouts are checked through printing::printDocument(), laid out into lines by documentLines.
 * Cleanup fails any test whose scripted boxes report problems.
 */
#include "../platform/print/PageText.h"

#include "support/FileQuery.h"
#include "support/ProgramFixture.h"

#include "contents/frmContents.h"
#include "helpmenu/frmAbout.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/Hourglass.h"
#include "platform/print/PrintControl.h"
#include "printing/PreviewDocument.h"
#include "printing/frmPrint.h"
#include "printing/frmSearch.h"
#include "questionwindow/frmMain.h"
#include "widgets/XP_ProgressBar.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QtTest>

using forms::form;
using printing::frmPrint;
using printing::frmSearch;
using testsupport::executeSql;
using testsupport::queryValue;

namespace {

// Shorthand for the window as form<> hands it out; openWith and the opener tests reach it only
// through this.
frmSearch& terms() { return form<frmSearch>(); }

// The window's notice is the clipboard text followed by this suffix, so "hose" gives "hose does
// not appear in your Terminology Library."
const QString notFound = QStringLiteral(" does not appear in your Terminology Library.");
// Compared whole, so the two spaces after the full stop must match exactly.
const QString sorryText = QStringLiteral("Sorry The word you typed in is not in your database.  Please try another word.");

// Copies List1's entries in list order, so an index into the result is the same index setListIndex
// takes.
QStringList listed(const frmSearch& w)
{
    QStringList entries;
    for (int i = 0; i < w.List1->listCount(); ++i)
        entries << w.List1->list(i);
    return entries;
}

// The numbered entries of the preview's document, as "n) text".
QStringList numberedLines()
{
    const print::PrintControl& document = printing::printDocument();
    // Anchored at the start: a line "3) Wye  -" is kept, while a header or a definition that only
    // contains "3) " is not.
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\) "));
    QStringList lines;
    // The lines come from the document laid out as printed, so numbering is checked on what a page
    // would show.
    for (const QString& line : printtest::documentLines(document.document(), document.layout()))
        if (numbered.match(line).hasMatch())
            lines << line.trimmed();
    return lines;
}

bool previewShown()
{
    // Both must hold: a preview that is loaded but hidden does not count as shown.
    return forms::App::current().isLoaded<frmPrint>() && form<frmPrint>().isVisible();
}

} // namespace

// The terminology window: its list, finding as the user types, lookups by
// click, Enter and clipboard, its openers, and its three printouts.
class tst_frmSearch : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramFixture> fixture;

    QString db() const { return fixture->databasePath(); }
    forms::ScriptedDialogs& boxes() { return fixture->boxes; }

    // A field of the row of a term spelled exactly so.
    QString stored(const char* field, const QString& term) const
    {
        // Doubling each quote keeps a term such as "x' OR '1'='1" as literal text; COLLATE BINARY
        // keeps "Wye" and "wye" apart. The field name is pasted in unescaped, so callers pass
        // fixed column names only.
        return queryValue(db(), QStringLiteral("SELECT %1 FROM Table7 WHERE Terms = '%2' COLLATE BINARY")
                                    .arg(QLatin1String(field), QString(term).replace(u'\'', QStringLiteral("''"))))
            .toString();
    }
    QString definitionOf(const QString& term) const { return stored("Def", term); }
    int termCount() const
    {
        // Skips the row inserted with a NULL term, which the window does not list either.
        return queryValue(db(), QStringLiteral("SELECT COUNT(*) FROM Table7 WHERE Terms IS NOT NULL")).toInt();
    }
    QStringList shownTexts() const
    {
        QStringList texts;
        // Every box shown so far in this test, oldest first.
        for (const forms::ShownBox& box : fixture->boxes.shown())
            texts << box.text;
        return texts;
    }

    // Opens the window hidden with the marker and clipboard given, then shows it.
    frmSearch& openWith(const QString& marker, const QString& clipboard)
    {
        // Both are set before Show because showing reads the marker to decide whether to look the
        // clipboard up.
        forms::clipboard::setText(clipboard);
        terms().txtClip->setText(marker);
        terms().Show();
        return terms();
    }

private slots:
    void init()
    {
        // A new fixture each test keeps the inserted rows and queued answers from carrying over.
        fixture = std::make_unique<testsupport::ProgramFixture>();
        // Beside the sample's terms: one that a shorter word begins, one with
        // an apostrophe, a twin of "Wye" in other letter case, a term that
        // breaks a query built by pasting it in, and a row without a term.
        executeSql(db(), "INSERT INTO Table7 (Terms, Def, Chapter) VALUES ('hose line', 'A line of hose.', 'Hose'), "
                         "('Fireman''s carry', 'Over the shoulders.', 'Rescue'), ('wye', 'The small one.', 'Hose'), "
                         "('x'' OR ''1''=''1', 'Odd.', 'Odd'), (NULL, 'No term.', 'Odd')");
        // A test that does not set the clipboard starts with it empty.
        forms::clipboard::clear();
    }
    void cleanup()
    {
        // If this fails, the reset below is skipped, but the next init replaces the fixture
        // anyway.
        QVERIFY2(fixture->boxes.ok(), qPrintable(fixture->boxes.problems()));
        fixture.reset();
    }

    void listsEveryTermInOrder();
    void typingFindsTheFirstTermThatBegins_data();
    void typingFindsTheFirstTermThatBegins();
    void clickingEitherTwinShowsItsOwnDefinition();
    void aLookupRefusedByAHeldBankIsToldOnce();
    void screenReaderHearsTheTermAndItsMeaning();
    void theMeaningShowsWhereTheFocusIs();
    void firstKeyIntoTheEmptyBoxIsLowerCase_data();
    void firstKeyIntoTheEmptyBoxIsLowerCase();
    void enter_data();
    void enter();
    void activation_data();
    void activation();
    void browsingOpenersLookUpOnlyOnTheirFirstShowing_data();
    void browsingOpenersLookUpOnlyOnTheirFirstShowing();
    void termsKeyLooksUpTheSelectedText_data();
    void termsKeyLooksUpTheSelectedText();
    void testCounts_data();
    void testCounts();
    void glossaryListsEveryTermAndKeepsTheWindowInSight();
    void leavingATestsPreviewShowsTheWindowAgain();
};

void tst_frmSearch::listsEveryTermInOrder()
{
    const QStringList entries = listed(terms());
    // Equal to the count of non-NULL terms: the NULL row is absent from the list.
    QCOMPARE(int(entries.size()), termCount());
    QVERIFY(entries.size() > 100);
    // Order is checked ignoring letter case; the message names the first entry out of order.
    for (int i = 1; i < entries.size(); ++i)
        QVERIFY2(QString::compare(entries[i - 1], entries[i], Qt::CaseInsensitive) <= 0, qPrintable(entries[i]));
    QVERIFY(entries.contains(QStringLiteral("Fireman's carry")));
    // The twins sit side by side, "Wye" first.
    QVERIFY(entries.indexOf(QStringLiteral("Wye")) + 1 == entries.indexOf(QStringLiteral("wye")));
}

void tst_frmSearch::typingFindsTheFirstTermThatBegins_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");
    // "f" finds "Figure eight on a bight" and not "Fireman's carry", since it comes first in list
    // order.
    QTest::newRow("one letter") << "f" << "Figure eight on a bight";
    QTest::newRow("beginning") << "fog" << "Fog nozzle";
    // Typing matches regardless of letter case.
    QTest::newRow("capitals") << "HOSE" << "hose line";
    QTest::newRow("apostrophe") << "fireman'" << "Fireman's carry";
    // "wy" stops on "Wye", the first of the twins in the list.
    QTest::newRow("twins: the first") << "wy" << "Wye";
    QTest::newRow("quote trick") << "x' or" << "x' OR '1'='1";
    // With no match, the list text and both labels are empty.
    QTest::newRow("nothing begins so") << "zzz" << "";
}

void tst_frmSearch::typingFindsTheFirstTermThatBegins()
{
    QFETCH(QString, typed);
    QFETCH(QString, found);
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    // Setting the text alone runs the search; no key press is needed.
    w.Text1->setText(typed);
    QCOMPARE(w.List1->text(), found);
    QCOMPARE(w.lblWord->caption(), found);
    QCOMPARE(w.lblDef->caption(), found.isEmpty() ? QString() : definitionOf(found));
    // Keeps the check above from passing on two empty strings when a found term has a definition.
    QVERIFY(found.isEmpty() || !w.lblDef->caption().isEmpty());
}

void tst_frmSearch::clickingEitherTwinShowsItsOwnDefinition()
{
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    for (const QString& twin : {QStringLiteral("wye"), QStringLiteral("Wye")}) {
        // indexOf matches exact case, so each twin is selected in its own right.
        w.List1->setListIndex(int(listed(w).indexOf(twin)));
        QCOMPARE(w.lblWord->caption(), twin);
        QCOMPARE(w.lblDef->caption(), definitionOf(twin));
        QCOMPARE(w.txtChapter->text(), stored("Chapter", twin));
    }
    // The loop ends on "Wye", whose definition is not wye's "The small one.", so the label follows
    // the last selection.
    QVERIFY(w.lblDef->caption() != QLatin1String("The small one."));
}

// Typing and Get on a bank another program holds: the refusal is told once
// for the run, the term and meaning shown stay together as they were, and
// once the bank is free Get shows the meaning.
void tst_frmSearch::aLookupRefusedByAHeldBankIsToldOnce()
{
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    w.List1->setListIndex(int(listed(w).indexOf(QStringLiteral("wye"))));
    QCOMPARE(w.lblDef->caption(), QStringLiteral("The small one."));

    // A second read-write connection. BEGIN EXCLUSIVE with a no-op update holds the lock, so the
    // window's reads are refused. It is optional so it can be closed partway through.
    std::optional<testsupport::RawDatabase> other(std::in_place, db(), testsupport::RawDatabase::Access::ReadWrite);
    other->execute("BEGIN EXCLUSIVE; UPDATE Table7 SET Def = Def");
    // Only one OK is queued, though both the typing and Get are refused; a second box would find
    // no answer.
    boxes().answer(forms::vbOK);
    w.Text1->setText(QStringLiteral("x' or"));
    w.cmdGet_Click();
    QCOMPARE(shownTexts().size(), 1);
    QVERIFY2(shownTexts().first().contains(QStringLiteral("in use by another program")), qPrintable(shownTexts().first()));
    // The refused lookups leave the earlier term and its meaning in place together.
    QCOMPARE(w.lblWord->caption(), QStringLiteral("wye"));
    QCOMPARE(w.lblDef->caption(), QStringLiteral("The small one."));
    QCOMPARE(w.txtMeaning->text(), QStringLiteral("The small one."));

    // Rolling back and closing the connection frees the bank before Get tries again.
    other->execute("ROLLBACK");
    other.reset();
    w.cmdGet_Click();
    QCOMPARE(w.lblWord->caption(), QStringLiteral("x' OR '1'='1"));
    QCOMPARE(w.lblDef->caption(), QStringLiteral("Odd."));
    // Still one box: the lookup that succeeds shows none.
    QCOMPARE(shownTexts().size(), 1);
}

// The term and its definition are read out under the names of their roles:
// a screen reader hears the meaning, not only "Definition".
void tst_frmSearch::screenReaderHearsTheTermAndItsMeaning()
{
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    // Queried once and reused for every typed term below.
    QAccessibleInterface* term = QAccessible::queryAccessibleInterface(w.lblWord);
    QAccessibleInterface* meaning = QAccessible::queryAccessibleInterface(w.lblDef);
    QVERIFY(term && meaning);
    // "zzz" finds nothing, so the meaning's text must come out empty.
    for (const QString& typed : {QStringLiteral("wye"), QStringLiteral("Fireman's carry"), QStringLiteral("zzz")}) {
        w.Text1->setText(typed);
        const QString found = w.List1->text();
        QCOMPARE(term->text(QAccessible::Name), QStringLiteral("Term"));
        QCOMPARE(term->text(QAccessible::Description), found);
        QCOMPARE(meaning->text(QAccessible::Name), QStringLiteral("Definition"));
        // A screen reader reads a label by its name alone; the meaning, a
        // Tab stop, is read as a read-only field: its name, then its text,
        // and once (no description repeating it).
        QCOMPARE(meaning->role(), QAccessible::EditableText);
        QVERIFY(meaning->state().readOnly);
        QAccessibleTextInterface* shown = meaning->textInterface();
        QVERIFY(shown);
        QCOMPARE(shown->text(0, shown->characterCount()), found.isEmpty() ? QString() : definitionOf(found));
        QVERIFY(meaning->text(QAccessible::Description).isEmpty());
    }
    QCOMPARE(term->role(), QAccessible::StaticText); // no Tab stop: a label as before
    QVERIFY(!term->textInterface());

    // Typing tells the term it ends on, once it pauses: not every term found
    // on the way, each read over the one before.
    QTRY_VERIFY(w.announcer->pending().isEmpty());
    {
        // The keys come 50 ms apart, inside the 200 ms settle time, so only "fir" should be told,
        // about 200 ms after the last key. The 300 ms wait after it shows that no late second
        // message follows.
        w.announcer->setSettleTime(std::chrono::milliseconds(200));
        QTest::qWait(250); // the window's appearance has settled
        QSignalSpy typing(w.announcer, &forms::Announcer::told);
        for (const QString& typed : {QStringLiteral("f"), QStringLiteral("fi"), QStringLiteral("fir")}) {
            w.Text1->setText(typed);
            QTest::qWait(50);
        }
        QTRY_COMPARE(typing.size(), 1);
        QTest::qWait(300);
        QCOMPARE(typing.size(), 1);
        // The message is the term, ". ", then its definition, for the term the typing ended on.
        QCOMPARE(typing.first().first().toString(), w.List1->text() + QStringLiteral(". ") + definitionOf(w.List1->text()));
    }

    // Get Meaning tells the meaning it shows, and Tab reaches it after Get.
    QTRY_VERIFY(w.announcer->pending().isEmpty()); // what the typing above told is not listened for
    QSignalSpy heard(w.announcer, &forms::Announcer::told);
    w.List1->setListIndex(int(listed(w).indexOf(QStringLiteral("wye"))));
    w.cmdGet_Click();
    QTRY_COMPARE(heard.size(), 1);
    QCOMPARE(heard.first().first().toString(), QStringLiteral("wye. ") + definitionOf(QStringLiteral("wye")));
    w.Show();
    w.cmdGet->setFocus();
    // Tab order runs cmdGet, then the meaning, then cmdCancel.
    QTest::keyClick(w.cmdGet, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.lblDef);
    QAccessibleTextInterface* shown = meaning->textInterface();
    QVERIFY(shown);
    QCOMPARE(shown->text(0, shown->characterCount()), definitionOf(QStringLiteral("wye")));
    QTest::keyClick(w.lblDef, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdCancel);
}

// The meaning, a Tab stop for a screen reader's sake, shows a sighted user
// that the focus is on it, as the buttons around it do: a frame around it,
// clear of its text, which stays where it was, untouched; leaving it takes
// the frame away and shows the meaning as before.
void tst_frmSearch::theMeaningShowsWhereTheFocusIs()
{
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    // The window must be active before the focus and the grabbed pixels reflect what the user
    // sees.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Text1->setText(QStringLiteral("hose"));
    QVERIFY(!w.lblDef->caption().isEmpty());
    w.cmdGet->setFocus(Qt::TabFocusReason);
    QWidget* around = w.lblDef->parentWidget();
    const QRect place = w.lblDef->geometry();
    // Three pixels beyond the label on every side; a label at (10,10) sized 100x20 gives an area
    // at (7,7) sized 106x26.
    const QRect area = place.adjusted(-3, -3, 3, 3);
    const QImage before = around->grab(area).toImage();
    const QImage label = around->grab(place).toImage();
    QTest::keyClick(w.cmdGet, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.lblDef);
    // The area changes while the label's own rectangle stays identical, so the frame is drawn
    // outside the text.
    QVERIFY(around->grab(area).toImage() != before);
    QCOMPARE(around->grab(place).toImage(), label);
    QTest::keyClick(w.lblDef, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.cmdCancel);
    // Leaving restores the area pixel for pixel.
    QCOMPARE(around->grab(area).toImage(), before);
}

void tst_frmSearch::firstKeyIntoTheEmptyBoxIsLowerCase_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("typed");
    // Only the first key into an empty box is lowered: 'H' becomes 'h', while 'O' after "h" stays
    // a capital.
    QTest::newRow("capital into the empty box") << "" << int('H') << int('h');
    QTest::newRow("capital after a letter") << "h" << int('O') << int('O');
    QTest::newRow("small letter") << "" << int('h') << int('h');
}

void tst_frmSearch::firstKeyIntoTheEmptyBoxIsLowerCase()
{
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(int, typed);
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    w.Text1->setText(before);
    // The handler takes the key by reference and may rewrite it; the test reads back what it left.
    w.Text1_KeyPress(key);
    QCOMPARE(key, typed);
}

void tst_frmSearch::enter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("sorry");
    QTest::addColumn<QString>("word");
    QTest::newRow("as the list spells it") << "Wye" << false << "Wye";
    // Typing "wye" selects "Wye", yet Enter looks up "wye" because the box spells it exactly.
    QTest::newRow("the twin typing does not select") << "wye" << false << "wye";
    // Case counts for Enter: "WYE" spells neither twin, so the sorry box appears.
    QTest::newRow("other letter case") << "WYE" << true << "preset";
    QTest::newRow("only the beginning") << "Fog" << true << "preset";
    QTest::newRow("apostrophe") << "Fireman's carry" << false << "Fireman's carry";
    // An empty box gives no box, and both labels end up empty.
    QTest::newRow("empty box, nothing selected") << "" << false << "";
}

// Enter looks the selected term up when the box spells it exactly;
// otherwise it says the word is not there and changes nothing.
void tst_frmSearch::enter()
{
    QFETCH(QString, typed);
    QFETCH(bool, sorry);
    QFETCH(QString, word);
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    w.Text1->setText(typed);
    // Presetting both labels makes "changes nothing" visible: rows expecting "preset" prove
    // neither label was touched.
    w.lblWord->setCaption(QStringLiteral("preset"));
    w.lblDef->setCaption(QStringLiteral("preset"));
    if (sorry)
        boxes().answer(forms::vbOK);
    // 13 is Enter; the handler sets the key to 0 afterwards, so the keystroke goes no further.
    int key = 13;
    w.Text1_KeyPress(key);
    QCOMPARE(key, 0);
    QCOMPARE(shownTexts(), sorry ? QStringList{sorryText} : QStringList());
    QCOMPARE(w.lblWord->caption(), word);
    QCOMPARE(w.lblDef->caption(), word == QLatin1String("preset") ? word : definitionOf(word));
}

void tst_frmSearch::activation_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<QString>("caption");
    const QString got = QStringLiteral("Get Meaning");
    // The caption the window keeps when a lookup ends in the notice.
    const QString design = QStringLiteral("&Get Definifion");
    // The marker decides the lookup: "txtClip" and "Dog" look up, "Cat" does not, and "cat" does,
    // because the comparison is case-sensitive.
    QTest::newRow("fresh window looks up") << "txtClip" << "Flashover" << "Flashover" << false << got;
    QTest::newRow("key's marker") << "Dog" << "Fireman's carry" << "Fireman's carry" << false << got;
    // Unlike Enter, the clipboard lookup finds "Flashover" from "FLASHOVER" without any notice.
    QTest::newRow("other letter case") << "Dog" << "FLASHOVER" << "FLASHOVER" << false << got;
    // Only a beginning of a term is not found: "hose" gives the notice.
    QTest::newRow("only a beginning") << "Dog" << "hose" << "hose" << true << design;
    QTest::newRow("quote trick") << "Dog" << "zz' OR '1'='1" << "zz' OR '1'='1" << true << design;
    // An empty clipboard gives no notice and an empty meaning.
    QTest::newRow("empty clipboard") << "Dog" << "" << "" << false << got;
    QTest::newRow("browsing") << "Cat" << "Flashover" << "preset" << false << got;
    QTest::newRow("marker is case-sensitive") << "cat" << "Overhaul" << "Overhaul" << false << got;
}

void tst_frmSearch::activation()
{
    QFETCH(QString, marker);
    QFETCH(QString, clipboard);
    QFETCH(QString, word);
    QFETCH(bool, notice);
    QFETCH(QString, caption);
    // Set before showing, so the browsing row can see that no lookup happened.
    terms().lblWord->setCaption(QStringLiteral("preset"));
    if (notice)
        boxes().answer(forms::vbOK);
    frmSearch& w = openWith(marker, clipboard);
    QCOMPARE(shownTexts(), notice ? QStringList{clipboard + notFound} : QStringList());
    QCOMPARE(w.lblWord->caption(), word);
    // For rows that looked up, the box holds the clipboard text and the definition label mirrors
    // txtMeaning.
    if (word != QLatin1String("preset")) {
        QCOMPARE(w.Text1->text(), clipboard);
        QCOMPARE(w.lblDef->caption(), notice ? QString() : w.txtMeaning->text());
        // The definition is empty exactly when the notice was shown or the clipboard was empty.
        QCOMPARE(w.lblDef->caption().isEmpty(), notice || clipboard.isEmpty());
    }
    QCOMPARE(w.cmdGet->caption(), caption);
    QVERIFY(w.isVisible());
}

void tst_frmSearch::browsingOpenersLookUpOnlyOnTheirFirstShowing_data()
{
    QTest::addColumn<int>("opener");
    QTest::newRow("contents menu") << 0;
    QTest::newRow("question window button") << 1;
}

// A freshly loaded window still holds its design marker while the opening
// shows it, so that showing looks the clipboard up; the marker written
// afterwards keeps later activations from looking up again.
void tst_frmSearch::browsingOpenersLookUpOnlyOnTheirFirstShowing()
{
    QFETCH(int, opener);
    const auto open = [&] {
        if (opener == 0)
            form<contents::frmContents>().mnuTerminology_Click();
        else
            form<questionwindow::frmMain>().cmdTerms_Click();
    };
    forms::clipboard::setText(QStringLiteral("Flashover"));
    open();
    frmSearch& w = terms();
    // After the first opening, the marker reads "Cat", so later showings do not look up.
    QCOMPARE(w.txtClip->text(), QStringLiteral("Cat"));
    QCOMPARE(w.lblWord->caption(), QStringLiteral("Flashover"));

    forms::clipboard::setText(QStringLiteral("Overhaul"));
    // Another window comes between the openings, so the second open reactivates the window, with
    // the clipboard now "Overhaul".
    form<helpmenu::frmAbout>().Show();
    open();
    QVERIFY(w.isVisible());
    QCOMPARE(w.lblWord->caption(), QStringLiteral("Flashover"));
    QCOMPARE(w.cmdGet->caption(), QStringLiteral("Get Meaning"));
}

void tst_frmSearch::termsKeyLooksUpTheSelectedText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("word");
    QTest::newRow("question") << "Question" << "Halyard";
    QTest::newRow("answer C") << "C" << "Halyard";
    QTest::newRow("notes") << "Notes" << "Halyard";
    QTest::newRow("no field marked") << "" << "";
}

void tst_frmSearch::termsKeyLooksUpTheSelectedText()
{
    QFETCH(QString, field);
    QFETCH(QString, word);
    questionwindow::frmMain& main = form<questionwindow::frmMain>();
    // Every field gets "Halyard rope" with its first seven characters, "Halyard", selected, so
    // whichever field the marker names yields the same word.
    for (forms::TextBox* box : {main.txtQuestion, main.txtA, main.txtB, main.txtC, main.txtD, main.txtNotes}) {
        box->setText(QStringLiteral("Halyard rope"));
        box->setSelStart(0);
        box->setSelLength(7);
    }
    // The main window's marker names the field to take; empty names none.
    main.txtClip->setText(field);
    // Seeded so the check below shows the clipboard was overwritten, and emptied when no field is
    // named.
    forms::clipboard::setText(QStringLiteral("left over"));
    main.tbToolBar_ButtonClick(QStringLiteral("Terms"));
    frmSearch& w = terms();
    QVERIFY(w.isVisible());
    // The toolbar opening writes "Dog", a marker that makes the showing look up.
    QCOMPARE(w.txtClip->text(), QStringLiteral("Dog"));
    QCOMPARE(forms::clipboard::text(), word);
    QCOMPARE(w.lblWord->caption(), word);
    QCOMPARE(w.lblDef->caption(), word.isEmpty() ? QString() : definitionOf(word));
}

void tst_frmSearch::testCounts_data()
{
    QTest::addColumn<bool>("jeopardy");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("questions"); // -1: as many as there are terms
    for (const bool jeopardy : {false, true}) {
        const char* test = jeopardy ? "jeopardy" : "written";
        // Neither "" nor "0" is refused, and neither prints; "-2" and "abc" are refused with a
        // second box, and "5000" is capped at the number of terms.
        QTest::addRow("%s, nothing", test) << jeopardy << "" << false << 0;
        QTest::addRow("%s, 0", test) << jeopardy << "0" << false << 0;
        QTest::addRow("%s, -2", test) << jeopardy << "-2" << true << 0;
        QTest::addRow("%s, abc", test) << jeopardy << "abc" << true << 0;
        QTest::addRow("%s, 3", test) << jeopardy << "3" << false << 3;
        QTest::addRow("%s, more than the terms", test) << jeopardy << "5000" << false << -1;
    }
}

// A count that is no positive whole number prints nothing (saying why,
// unless it was cancelled); a count prints that many questions, at most
// every term once, and a key for the same terms in the same order.
void tst_frmSearch::testCounts()
{
    QFETCH(bool, jeopardy);
    QFETCH(QString, answer);
    QFETCH(bool, refused);
    QFETCH(int, questions);
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    // The first answer goes to the count prompt; the OK, when queued, answers the refusal.
    boxes().answer(answer);
    if (refused)
        boxes().answer(forms::vbOK);
    jeopardy ? w.mnuJeopardy_Click() : w.mnuPrintRandom_Click();

    QCOMPARE(boxes().shown().first().text,
             QStringLiteral("Enter Number Of Questions You Would Like Included In This Terminology."));
    QCOMPARE(boxes().shown().first().title, QStringLiteral("Create Random Test From "));
    QCOMPARE(boxes().shown().size(), refused ? 2 : 1);
    // After printing, neither the hourglass nor the progress bar is left showing.
    QVERIFY(!forms::hourglassShown());
    QVERIFY(!w.ProgressBar1->isVisible());
    const int expected = questions < 0 ? termCount() : questions;
    QCOMPARE(previewShown(), expected > 0);
    // The window hides while a test's preview is up and stays in sight when nothing printed.
    QCOMPARE(w.isVisible(), expected == 0);
    if (expected == 0) {
        // Either no preview is loaded, or the one loaded was not opened from here.
        QVERIFY(!forms::App::current().isLoaded<frmPrint>()
                || form<frmPrint>().txtRoute->text() != QLatin1String("Terms"));
        return;
    }
    QCOMPARE(form<frmPrint>().txtRoute->text(), QStringLiteral("Terms"));
    QCOMPARE(form<frmPrint>().FXLabel1->caption(), jeopardy ? QStringLiteral("It's Jeopardy! The Answer Is...")
                                                            : QStringLiteral("Print Terminology Test"));

    // Questions and key: numbered 1..n each, for the same terms in order.
    const QStringList lines = numberedLines();
    // Questions first, then the key: "3" gives six numbered lines, three of each.
    QCOMPARE(int(lines.size()), 2 * expected);
    const QStringList asked = lines.mid(0, expected);
    const QStringList key = lines.mid(expected);
    QStringList askedTerms;
    for (int i = 0; i < expected; ++i) {
        const QString number = QString::number(i + 1) + QStringLiteral(") ");
        QVERIFY2(asked[i].startsWith(number), qPrintable(asked[i]));
        QVERIFY2(key[i].startsWith(number), qPrintable(key[i]));
        // Jeopardy keys hold the term; written questions end in "  -", so "2) Wye  -" gives "Wye".
        const QString term = jeopardy ? key[i].mid(number.size()).trimmed()
                                      : asked[i].mid(number.size()).chopped(QStringLiteral("  -").size());
        askedTerms << term;
    }
    askedTerms.removeDuplicates();
    // Removing duplicates leaves the count unchanged only if every term was asked once.
    QCOMPARE(int(askedTerms.size()), expected);
    if (!jeopardy) {
        // For the first five, the key's text after ")", cut to 20 characters, must begin the
        // definition of the term asked at that number.
        for (int i = 0; i < expected && i < 5; ++i)
            QVERIFY2(definitionOf(askedTerms[i]).startsWith(key[i].mid(key[i].indexOf(u')') + 1).trimmed().left(20)),
                     qPrintable(askedTerms[i]));
    }
    // The key starts a page of its own.
    const print::Document& document = printing::printDocument().document();
    // At least two pages, since the key starts a page of its own.
    QVERIFY(document.pages.size() >= 2);
}

void tst_frmSearch::glossaryListsEveryTermAndKeepsTheWindowInSight()
{
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    w.mnuPrintGlossary_Click();
    QVERIFY(previewShown());
    // Unlike a test, the glossary leaves the window visible.
    QVERIFY(w.isVisible());
    QCOMPARE(form<frmPrint>().FXLabel1->caption(), QStringLiteral("Print Terminology Glossary"));
    QCOMPARE(form<frmPrint>().txtRoute->text(), QStringLiteral("Terms"));
    // Glossary entries are not numbered.
    QVERIFY(numberedLines().isEmpty());
    const print::PrintControl& document = printing::printDocument();
    const QString text = printtest::documentLines(document.document(), document.layout()).join(u'\n');
    // Entries read "term  -  definition"; both twins appear, each with its own meaning.
    for (const QString& term : {QStringLiteral("Accelerant  -  "), QStringLiteral("Fireman's carry  -  "),
                                QStringLiteral("Wye  -  "), QStringLiteral("wye  -  The small one.")})
        QVERIFY2(text.contains(term), qPrintable(term));
    // Alphabetical: "Accelerant" comes before "Wye".
    QVERIFY(text.indexOf(QStringLiteral("Accelerant")) < text.indexOf(QStringLiteral("Wye  -")));
    // The row without a term is left out, along with its definition.
    QVERIFY(!text.contains(QStringLiteral("No term.")));
    // Every page carries the same header.
    for (const print::Page& page : document.document().pages)
        QCOMPARE(page.header, QStringLiteral("Raze Verudev E/RE Drillmate Version 4.1"));
}

void tst_frmSearch::leavingATestsPreviewShowsTheWindowAgain()
{
    frmSearch& w = openWith(QStringLiteral("Cat"), QString());
    boxes().answer(QStringLiteral("2"));
    w.mnuPrintRandom_Click();
    // The window hides while the test's preview is shown.
    QVERIFY(!w.isVisible());
    boxes().answer(forms::vbNo); // "Save File Before Exit??"
    form<frmPrint>().cmdExit_Click();
    // Exiting unloads the preview, and the window comes back into sight.
    QVERIFY(!forms::App::current().isLoaded<frmPrint>());
    QVERIFY(terms().isVisible());
}

QTEST_MAIN(tst_frmSearch)
#include "tst_frmsearch.moc"
