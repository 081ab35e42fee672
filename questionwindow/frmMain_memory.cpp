// The memories kept in the question records - wrongly answered (x), marked
// for drill (Elephant), letter picked last (Snoop) - the commands that clear
// them, and the two ways out: Exit closes the window, End ends the program.

#include "questionwindow/frmMain.h"

#include "editing/frmBank.h"
#include "platform/data/Transaction.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/FailureRegimes.h"
#include "platform/forms/Hourglass.h"
#include "platform/speech/CharacterControl.h"
#include "questiondb/Cursors.h"
#include "settings/Markers.h"

namespace questionwindow {

namespace {
constexpr QLatin1StringView memoryPanel = markers::chapterPanel;
const QString lettersNotCleared = QStringLiteral("The letters picked were not cleared");

// The Snoop letters of the set's questions go.
void clearPicks(data::Recordset& records)
{
    records.writeRows(records.keys(), QStringLiteral("Snoop"), QString());
}
} // namespace

// A clear of many questions is one store, so the bank holds all of it or
// none; no question is shown on the way, so the boxes are filled once, where
// the step ends. The marks given the question shown are stored first, as a
// move would store them; an edit waiting for Save is no mark and is left to
// its Save, so nothing is cleared while one waits.
bool frmMain::clearInOneStore(const QString& notDone, const std::function<void(data::Recordset&)>& clear)
{
    if (refusedWhileEditWaits(notDone))
        return false;
    bool cleared = false;
    bool marksKept = false;
    changeSet(notDone, [&] {
        Data1->storePending(data::ValidateAction::MoveFirst);
        // Marks the bank did not take now are kept for a later move, which
        // would store them over the clear.
        marksKept = Data1->hasWaitingChanges();
        if (marksKept)
            return true;
        const forms::Hourglass busy;
        data::Recordset& records = Data1->recordset();
        data::Transaction store(records);
        clear(records);
        store.commit();
        cleared = true;
        return true;
    });
    if (marksKept)
        tellNotDone(notDone, QStringLiteral("The marks of the question shown could not be stored."));
    return cleared;
}

void frmMain::mnuClear_Click()
{
    if (Data1->hasRecords()
        && !clearInOneStore(QStringLiteral("The memory was not cleared"), [](data::Recordset& records) {
               records.writeRows(records.keys(), QStringLiteral("x"), QString(markers::answeredRight));
           }))
        return;
    // The set's first question as stored now; a read refused is told by the cursor.
    forms::bestEffort({[&] { questionSet().toFirstRecord(); }});
    questionSet().countInPlace();
    Status->panel(memoryPanel)->setText(QStringLiteral("Memory Cleared"));
    announcer->say(QStringLiteral("Memory Cleared"));
}

void frmMain::mnuMemory_Click()
{
    const int answer = forms::msgBox(
        QStringLiteral("This utility will clear all 'Drill Mode' memory records.  By performing this function all "
                       "questions will be marked as answered correctly. It will not erase the other utility that "
                       "keeps track of incorrectly answered questions. Those records will remain marked as "
                       "incorrectly answer until such time as you actually answer them correctly. This activity may "
                       "take a minute or two.  Are you sure you want to do this?"),
        forms::vbYesNo + forms::vbCritical, QStringLiteral("Brisolt Software"));
    if (answer == forms::vbNo)
        return;
    const QString notDone = QStringLiteral("The drill memory was not cleared");
    // The bank is reached through the set's cursor; without a set, through
    // the whole table the step ends on anyway.
    if (!Data1->hasRecordset())
        changeSet(notDone, [&] {
            questiondb::openCursor(*Data1, QStringLiteral("Table1"));
            return true;
        });
    // The drill marks of the whole table go, whatever the set shows.
    if (!Data1->hasRecordset() || !clearInOneStore(notDone, [](data::Recordset& records) {
            records.writeRows(records.tableKeysWhere(QStringLiteral("Elephant"), QString(markers::drillMarked)),
                              QStringLiteral("Elephant"), QString(markers::drillCleared));
        }))
        return;
    Status->panel(memoryPanel)->setText(QStringLiteral("Elephant Memory Cleared"));
    // So the whole table becomes the set, from its first question as stored
    // now; a read refused leaves the set it had and is told by the cursor.
    forms::bestEffort({[&] { questiondb::openCursor(*Data1, QStringLiteral("Table1")); }});
    // The set changed: its count, and its last number for "That was the
    // last question.", describe the whole table now.
    questionSet().markInPlace();
    questionSet().countInPlace();
    announcer->say(QStringLiteral("Elephant Memory Cleared"));
    // The whole table is a new set, told as every new set is: its name (the
    // step's), its count and its first question.
    setChanged();
}

void frmMain::cmdSnoop_Click()
{
    if (!Data1->hasRecords() || !clearInOneStore(lettersNotCleared, clearPicks))
        return;
    forms::bestEffort({[&] { questionSet().toFirstRecord(); }});
}

void frmMain::mnuRecord_Click()
{
    if (mnuRecord->checked()) {
        mnuRecord->setChecked(false);
        return;
    }
    forms::msgBox(QStringLiteral("By Checking this item you will be ensuring that all references to your previously "
                                 "answered questions will be erased from the database.  However, there will be a "
                                 "delay in exiting the program when accessing large question database banks. This "
                                 "will not effect databases that keep track of the questions you answered "
                                 "incorrectly."),
                  forms::vbOKOnly + forms::vbExclamation, QStringLiteral("Brisolt Speaks"));
    mnuRecord->setChecked(true);
    Status->panel(memoryPanel)->setText(QStringLiteral("Snoop Will Clear On Exit"));
}

void frmMain::cmdExit_Click()
{
    // A clear the bank refused keeps the window open, so Exit can clear the
    // letters once the bank is free.
    if (mnuRecord->checked() && Data1->hasRecords() && !clearInOneStore(lettersNotCleared, clearPicks))
        return;
    // Without speech components there is no character to silence.
    if (speech::Character* merlin = character()) {
        merlin->stop();
        merlin->hide();
    }
    // The hub copies the question shown here; left open without this window,
    // its next activation would load this window again on the whole bank and
    // transport a question nobody chose.
    if (forms::App::current().isLoaded<editing::frmBank>())
        forms::form<editing::frmBank>().Unload();
    // Closing stores the pending marks of the record on screen.
    Unload();
}

// Ends the program at once. The program's end stores what the windows' boxes
// still hold for existing records, so the marks of the question on screen
// are not lost.
void frmMain::mnuEnd_Click()
{
    forms::App::current().end();
}

} // namespace questionwindow
