// One rule for every store, swept over the commands of every window that
// reads or writes the bank, each given from one of five states of the
// question window while a second connection holds the bank in one of three
// ways or leaves it free: nothing written that the user did not ask for,
// nothing lost that the program promised to keep, nothing read past what
// waits on screen.
//
// The states before the command: nothing waiting; a wrong answer picked and
// judged on the question shown, its marks not yet stored; such a pick kept
// by the window after the bank refused the move past it; an edit waiting for
// Save; a saved session loaded again. A row is a command, a state and a hold.
// Each runs on a fresh copy of the sample folder, one program at a time: the
// runs a row is compared with (the free run, Next and End alone, the same
// pick stored when it was made) are made before it starts or after it ends.
//
// Every row is checked so:
//  1. The step is refused and told in a box, or done whole (the window and
//     what it read as after the free step); no run-time error reaches the
//     user bare.
//  2. Held, the bank's file does not change.
//  3. Refused, the window is as before.
//  4. Released, Next and End leave the bank as the free step did, or, for a
//     refused step, as Next and End alone leave it.
//  5. An edit waiting for Save is stored by Save alone, and while it waits
//     the window shows it on the question it was typed on.
//  6. A pick waiting on screen or kept counts wherever marks are read (the
//     reviews, the reports, the saved session), as it would once stored.
//  7. A waiting or kept pick reaches the bank once it is free, on its own
//     question, as it would have had it been stored when made; or the user
//     was offered Retry and told it is given up.
// And every way of ending a window with an edit waiting for its Save stores
// none of it; and every command, given while another copy of the program
// saved its session over the one this copy loaded, leaves that copy's rows
// as it stored them and tells the pick it can no longer store.
//
// The table holds 87 commands x 5 states x 4 holds, less the 4 rows where
// an edit waiting for Save leaves no pick to keep: 1736 rows; with the 87
// commands given on a session replaced and the 16 ways of ending with an
// edit waiting, 1839 cases in all. ctest runs it as one entry for each state
// ("replaced" for the session another copy replaced) and each third of the
// commands, side by side (DRILLBOOK_SWEEP_STATES names the states a run
// takes, e.g. "pick,kept"; DRILLBOOK_SWEEP_PART the part, e.g. "2/3"; none
// set: every row). Rows that fail today for a fault mended apart from the
// sweep are listed with the check they fail and the fault (knownFault).

#include "support/AnotherCopy.h"
#include "support/FileQuery.h"
#include "support/OtherProgramStoring.h"
#include "support/QuestionWindowFixture.h"
#include "support/SpellingAnswers.h"
#include "support/TestContainer.h"

#include "../platform/print/PageText.h"
#include "appearance/frmSkin.h"
#include "contents/ContentsTestWindows.h"
#include "contents/frmContents.h"
#include "editing/frmBank.h"
#include "editing/frmQ.h"
#include "editing/frmStrips.h"
#include "editing/frmThesaurus.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/ToolButton.h"
#include "platform/forms/Toolbar.h"
#include "platform/hosting/ControlLibraries.h"
#include "platform/print/PrintControl.h"
#include "platform/spell/SpellChecker.h"
#include "printing/PreviewDocument.h"
#include "printing/frmID.h"
#include "printing/frmPackage.h"
#include "printing/frmSearch.h"
#include "questionsets/QuestionSet.h"
#include "questionsets/frmSelect.h"
#include "questionwindow/frmMain.h"
#include "settings/Markers.h"

#include <QApplication>
#include <QPointer>
#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

#include <functional>
#include <map>
#include <optional>

using questionwindow::frmMain;
using testsupport::QuestionWindowFixture;

namespace {

const QString chapter = QStringLiteral("Fire Behavior");
// What the edit state types into the question box; no store may hold it but Save's.
const QString waitingEdit = QStringLiteral(" typed but never saved");

// Another program on the bank, through a connection of its own.
class BankHold {
public:
    enum Kind { Free, Writing, Reading, Reserved };
    static QString name(Kind kind)
    {
        switch (kind) {
        case Writing:
            return QStringLiteral("held exclusive with a write");
        case Reading:
            return QStringLiteral("held by a reader");
        case Reserved:
            return QStringLiteral("held reserved");
        default:
            return QStringLiteral("free");
        }
    }

    BankHold(const QString& path, Kind kind)
    {
        if (kind != Free)
            other_.emplace(path, kind == Writing ? Holds::Write : kind == Reading ? Holds::Read : Holds::Store);
    }

    void release() { other_.reset(); }

private:
    using Holds = testsupport::OtherProgramStoring::Holds;
    std::optional<testsupport::OtherProgramStoring> other_;
};

// The state of the question window a command is given from. The last two
// are no rows of their own: they are what a waiting or kept pick is
// compared with, the same pick stored at once with the bank free.
enum class Before { Nothing, Pick, Kept, Edit, Session, PickStored, KeptStored };

struct State {
    Before before;
    const char* key; // as DRILLBOOK_SWEEP_STATES names it
    const char* name;
};

const std::vector<State>& sweptStates()
{
    static const std::vector<State> states = {
        {Before::Nothing, "nothing", "nothing waiting"},   {Before::Pick, "pick", "a pick waiting"},
        {Before::Kept, "kept", "a pick kept"},             {Before::Edit, "edit", "an edit waiting"},
        {Before::Session, "session", "a loaded session"},
    };
    return states;
}

// Every row of every table, as SQLite reads it from the file.
QStringList bankRows(const QString& path)
{
    const testsupport::RawDatabase bank(path);
    QStringList dump;
    // The keyword search's index is built from table1 when a search needs it:
    // what it holds is no store of the user's.
    const auto tables = bank.rows(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'table1_search%' ORDER BY name"));
    for (const QVariantList& table : tables) {
        const QString name = table.first().toString();
        const QString query = QStringLiteral("SELECT * FROM \"%1\"").arg(name);
        // Some tables keep no row number; the rows are compared as a sorted list.
        QStringList lines;
        const auto rows = bank.rows(query);
        for (const QVariantList& row : rows) {
            QStringList cells;
            for (const QVariant& cell : row)
                cells.append(cell.isNull() ? QStringLiteral("<null>") : cell.toString());
            lines.append(name + QStringLiteral(": ") + cells.join(QLatin1Char('|')));
        }
        lines.sort();
        dump += lines;
    }
    return dump;
}

// The table a set's marks are stored in: the saved session's, for a session
// loaded, else the questions'.
QString marksTable(frmMain& w)
{
    return w.Data1->recordSource().startsWith(QLatin1String("Table12"), Qt::CaseInsensitive) ? QStringLiteral("Table12")
                                                                                            : QStringLiteral("table1");
}

// The marks a pick leaves on its question, found by its database number:
// the letter (the saved session keeps none), the wrong mark and the drill mark.
QStringList marksOf(const QString& path, const QString& table, const QString& call)
{
    const QString fields = table == QLatin1String("table1") ? QStringLiteral("Snoop, x, Elephant")
                                                             : QStringLiteral("X, Elephant");
    const auto rows = testsupport::RawDatabase(path).rows(
        QStringLiteral("SELECT %1 FROM %2 WHERE Call = %3").arg(fields, table).arg(call.toLongLong()));
    if (rows.isEmpty())
        return {QStringLiteral("<no such question>")};
    QStringList marks;
    for (const QVariant& cell : rows.first())
        marks << (cell.isNull() ? QStringLiteral("<null>") : cell.toString());
    return marks;
}

// The marks a wrong pick of `letter` leaves, as `table` keeps them.
QStringList wrongPickMarks(const QString& table, const QString& letter)
{
    QStringList marks{QString(markers::answeredWrong), QString(markers::drillMarked)};
    if (table == QLatin1String("table1"))
        marks.prepend(letter);
    return marks;
}

// The rows of `bank` but the question `call`'s in `table`, where its
// database number stands second (after the ID) in the questions' rows and
// first in the saved session's.
QStringList withoutQuestion(QStringList bank, const QString& table, const QString& call)
{
    const int at = table == QLatin1String("table1") ? 1 : 0;
    bank.removeIf([&](const QString& line) {
        return line.startsWith(table + QStringLiteral(": ")) &&
               line.mid(table.size() + 2).split(QLatin1Char('|')).value(at) == call;
    });
    return bank;
}

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What the user can see of a window: caption, and each menu item's caption
// with its enabled, checked and shown states.
QStringList menusOf(const QWidget& window)
{
    QStringList seen{QStringLiteral("caption ") + window.windowTitle()};
    for (const forms::Menu* item : window.findChildren<forms::Menu*>()) {
        if (item->isSeparator())
            continue;
        seen.append(QStringLiteral("menu %1 %2%3%4")
                        .arg(item->caption(), item->enabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                             item->checked() ? QStringLiteral(" checked") : QString(),
                             item->visible() ? QString() : QStringLiteral(" hidden")));
    }
    return seen;
}

// The question window as the user sees it, and the other windows on screen.
QStringList look(const QPointer<frmMain>& window)
{
    if (!window)
        return {QStringLiteral("the question window is gone")};
    frmMain& w = *window;
    QStringList seen = menusOf(w);
    seen << QStringLiteral("set ") + w.Data1->recordSource() << QStringLiteral("count ") + w.txtCount->text()
         << QStringLiteral("mark ") + w.txtMark->text() << QStringLiteral("marker ") + w.txtQ->text()
         << QStringLiteral("levels ") + w.txtRoute->text()
         << QStringLiteral("record %1 / %2 / %3").arg(w.txtCall->text(), w.txtNum->text(), w.txtQuestion->text())
         << QStringLiteral("chapter panel ") + w.Status->panel(QString(markers::chapterPanel))->text()
         << QStringLiteral("mode ") + w.Status->panel(QString(markers::statePanel))->text()
         << QStringLiteral("answer mode ") + w.txtBe->text();
    // The other windows in the order of their names: the toolkit keeps its
    // windows in no order of its own.
    std::map<QString, QStringList> windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<forms::Form*>(top);
        if (!form || form == &w || !form->isVisible())
            continue;
        QStringList& shown = windows[form->objectName()];
        shown << QStringLiteral("window ") + form->objectName() << menusOf(*form);
        for (const forms::CommandButton* button : form->findChildren<forms::CommandButton*>())
            shown << QStringLiteral("button %1 %2%3")
                         .arg(button->objectName(), button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                              button->isHidden() ? QStringLiteral(" hidden") : QString());
        for (const forms::TextBox* box : form->findChildren<forms::TextBox*>())
            if (!box->objectName().contains(QStringLiteral("Time")) && !box->objectName().contains(QStringLiteral("Date")))
                shown << QStringLiteral("box %1 %2").arg(box->objectName(), box->text());
    }
    for (const auto& [name, shown] : windows)
        seen << shown;
    // Each run has a program folder of its own.
    const QString folder = forms::App::current().path();
    for (QString& line : seen)
        line.replace(folder, QStringLiteral("<folder>"));
    return seen;
}

// A question the bank could not give while held shows empty boxes and is
// read again by the next move: the window is as `expected` but for that.
bool sameButUnread(const QStringList& expected, const QStringList& actual)
{
    const QString unread = QStringLiteral("record  /  / ");
    if (!actual.contains(unread) || expected.size() != actual.size())
        return false;
    for (int i = 0; i < expected.size(); ++i)
        if (expected.at(i) != actual.at(i) && actual.at(i) != unread)
            return false;
    return true;
}

// A window showing a set in a drawn order, but for the question it stands on
// and the last question's number, which the order decides.
QStringList drawnInOrder(QStringList window, bool randomOrder)
{
    if (randomOrder)
        window.removeIf([](const QString& line) {
            return line.startsWith(QLatin1String("record ")) || line.startsWith(QLatin1String("mark "));
        });
    return window;
}

// The lines of `actual` that differ from `expected`, for a failure's text.
QString differences(const QStringList& expected, const QStringList& actual)
{
    QStringList lines;
    for (const QString& line : expected)
        if (!actual.contains(line))
            lines << QStringLiteral("- ") + line.left(1000);
    for (const QString& line : actual)
        if (!expected.contains(line))
            lines << QStringLiteral("+ ") + line.left(1000);
    if (lines.size() > 12)
        lines = lines.mid(0, 12) << QStringLiteral("... %1 more").arg(lines.size() - 12);
    return lines.join(QLatin1Char('\n'));
}

// A box that tells a refusal: it names the other program's hold, or it
// says, in the words every refused step uses, what was not done and why.
bool namesRefusal(const QString& text)
{
    static const QRegularExpression refused(QStringLiteral("^[^\\n]* (was|were) not [^\\n:]*: "));
    return text.contains(QStringLiteral("in use by another program")) ||
           text.contains(QStringLiteral("currently locked")) || refused.match(text).hasMatch();
}

// A box that gives up changes the program kept, after offering to try again.
bool givesUpAfterRetry(const forms::ShownBox& box)
{
    return box.buttons == forms::vbRetryCancel && box.answer == QVariant(forms::vbCancel) &&
           box.text.contains(QStringLiteral("not stored"));
}

// One command the user gives: how it is given, the boxes it asks and how
// they are answered, and what is made ready for it with the bank free.
using Step = std::function<void(QuestionWindowFixture&, frmMain&)>;
using Script = std::function<void(forms::ScriptedDialogs&)>;
// What a command read of the marks, as the user is shown it (or as the file
// holds it, for a saved session), read once the bank is free again.
using Reads = std::function<QStringList(QuestionWindowFixture&)>;
struct Command {
    QString name;
    Step give;
    Script answers = {};
    Step prepare = {};
    Reads reads = {};
    // Written into the sample bank before the program starts.
    QString seed = {};
    // The one command that stores an edit waiting for Save.
    bool savesTheEdit = false;
    // The set it shows is in an order the database engine draws: a run that
    // wrote more before it draws another order.
    bool randomOrder = false;
    // It replaces the saved session with the set shown, as the user asked.
    bool savesASession = false;
};

void menu(forms::Menu* item)
{
    item->trigger();
}
void press(forms::CommandButton& button)
{
    if (button.isEnabled())
        emit button.click();
}
Script yes()
{
    return [](forms::ScriptedDialogs& boxes) { boxes.answer(forms::vbYes); };
}
Script no()
{
    return [](forms::ScriptedDialogs& boxes) { boxes.answer(forms::vbNo); };
}
Script typed(const QString& text)
{
    return [text](forms::ScriptedDialogs& boxes) { boxes.answer(text); };
}
Step unlocked()
{
    return [](QuestionWindowFixture&, frmMain& w) { menu(w.mnuUnlock); };
}
// A window the question window opens, made ready with the bank free.
template <class W>
Step opened(void (frmMain::*open)())
{
    return [open](QuestionWindowFixture&, frmMain& w) {
        (w.*open)();
        forms::form<W>();
    };
}
template <class W>
Step on(const std::function<void(W&)>& step)
{
    return [step](QuestionWindowFixture&, frmMain&) { step(forms::form<W>()); };
}
// Steps made one after another.
Step both(const Step& first, const Step& second)
{
    return [first, second](QuestionWindowFixture& f, frmMain& w) {
        first(f, w);
        second(f, w);
    };
}
// Typed as the user types, so the window sees the edit begin.
void typeInto(forms::TextBox& box, const QString& text)
{
    box.setFocus();
    QTest::keyClick(box.editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(box.editor(), text);
}
void pickListed(forms::ListBox& list, int index)
{
    if (index < list.listCount())
        list.setListIndex(index);
}
// The entry of `list` that reads `text` made current, as a press does.
void pickListed(forms::ListBox& list, const QString& text)
{
    for (int i = 0; i < list.listCount(); ++i)
        if (list.list(i) == text)
            list.setListIndex(i);
}
// Questions answered wrongly and moved past with the bank free: the score
// board counts them and their rows keep the wrong and drill marks.
void answerWrongly(frmMain& w, int questions)
{
    forms::OptionButton* options[] = {w.optA, w.optB, w.optC, w.optD};
    for (int i = 0; i < questions; ++i) {
        options[w.txtAnswer->text() == QLatin1String("A") ? 1 : 0]->click();
        press(*w.cmdAnswer);
        press(*w.cmdNext);
    }
}
// A wrong answer picked and judged on the question shown, which is not left:
// its marks wait in the boxes. The letter picked.
QString pickWrongly(frmMain& w)
{
    const bool aIsRight = w.txtAnswer->text() == QLatin1String("A");
    (aIsRight ? w.optB : w.optA)->click();
    press(*w.cmdAnswer);
    return aIsRight ? QStringLiteral("B") : QStringLiteral("A");
}
// A session saved with the bank free, loaded again, and its board changed
// since: a refused save must not leave that board to a later store.
void sessionLoadedThenAnswered(QuestionWindowFixture& f, frmMain& w)
{
    f.boxes.answer(forms::vbYes);
    menu(w.mnuSaveThisSession);
    menu(w.mnuLastSession);
    answerWrongly(w, 1);
}
// The same with the saved session never loaded again.
void sessionSavedThenAnswered(QuestionWindowFixture& f, frmMain& w)
{
    f.boxes.answer(forms::vbYes);
    menu(w.mnuSaveThisSession);
    answerWrongly(w, 1);
}

// ---- What the commands that read marks read --------------------------------------------------
// The calls of the set the question window shows; a review that found
// nothing closes the window.
QStringList setRead(QuestionWindowFixture&)
{
    if (!forms::App::current().isLoaded<frmMain>())
        return {QStringLiteral("the question window closed")};
    QStringList calls;
    for (const auto& row : forms::form<frmMain>().questionSet().rows({QStringLiteral("Call")}))
        calls << row.value(0).toString();
    return calls;
}
// The composed print document, as a reader takes its lines; the times of
// the run differ from run to run.
QStringList documentRead(QuestionWindowFixture&)
{
    const print::PrintControl& document = printing::printDocument();
    QStringList lines = printtest::documentLines(document.document(), document.layout());
    lines.removeIf([](const QString& line) { return line.contains(QStringLiteral("Time:")); });
    return lines;
}
// The saved session, as the file holds it.
QStringList sessionRead(QuestionWindowFixture& f)
{
    QStringList rows = bankRows(f.databasePath()).filter(QRegularExpression(QStringLiteral("^Table12: ")));
    return rows;
}

// The chapter palette shown over the table of contents of `bank`, with
// `title` chosen in its list when one is named.
Step paletteOver(int bank, const QString& title = {})
{
    return [bank, title](QuestionWindowFixture&, frmMain&) {
        contentstest::contentsWindow(bank).Show();
        editing::frmQ& palette = forms::form<editing::frmQ>();
        palette.Show();
        if (!title.isEmpty()) {
            pickListed(*palette.lstA, title);
            palette.lstA_Click();
        }
    };
}
// The package window with a product chosen.
Step packageWith(const std::function<void(printing::frmPackage&)>& choose)
{
    return [choose](QuestionWindowFixture& f, frmMain& w) {
        opened<printing::frmPackage>(&frmMain::mnuBuild_Click)(f, w);
        choose(forms::form<printing::frmPackage>());
    };
}

const std::vector<Command>& commands()
{
    using F = QuestionWindowFixture;
    using editing::frmBank;
    using editing::frmStrips;
    using printing::frmID;
    using printing::frmPackage;
    using printing::frmSearch;
    using appearance::frmSkin;
    using contents::frmContents;
    using editing::frmQ;
    using editing::frmThesaurus;
    using questionsets::frmSelect;
    static const std::vector<Command> table = {
        // ---- The question window: Questions -------------------------------
        {"Display Level 1 Questions Only", [](F&, frmMain& w) { menu(w.mnuFF1); }},
        {"Display Level 2 Questions Only", [](F&, frmMain& w) { menu(w.mnuFF2); }},
        {"Reset To Display Both Levels", [](F&, frmMain& w) { menu(w.mnuReset); }},
        {"Display Incorrectly Answered Questions - By Chapter", [](F&, frmMain& w) { menu(w.mnuX); }, {}, {}, setRead},
        {"Display All Incorrectly Answered Questions", [](F&, frmMain& w) { menu(w.mnuX2); }, {}, {}, setRead},
        {"Clear Memory", [](F&, frmMain& w) { menu(w.mnuClear); }, yes()},
        {"Drill Questions Saved In Elephant Mode", [](F&, frmMain& w) { menu(w.mnuElephant1); }, {}, {}, setRead},
        {"Reset Database", [](F&, frmMain& w) { menu(w.mnuResetDatabase); }, yes()},
        {"Clear Elephant Mode Memory", [](F&, frmMain& w) { menu(w.mnuMemory); }, yes()},
        {.name = "Create Random Test From Current Chapter",
         .give = [](F&, frmMain& w) { menu(w.mnuCurrent); },
         .answers = typed("5"),
         .randomOrder = true},
        {.name = "Create Random Test From Entire Test Bank",
         .give = [](F&, frmMain& w) { menu(w.mnuEntire); },
         .answers = typed("5"),
         .randomOrder = true},
        {"Order Questions", [](F&, frmMain& w) { menu(w.mnuOrder); }},
        {.name = "Randomize Questions", .give = [](F&, frmMain& w) { menu(w.mnuRand); }, .randomOrder = true},
        {"View Notes Palette", [](F&, frmMain& w) { menu(w.mnuAddNotes); }},
        // ---- Options ---------------------------------------------------------
        {"Search Questions For Keywords", [](F&, frmMain& w) { menu(w.mnuKwed); }, typed("fire")},
        {"Search For A Specific Chapter Question Number", [](F&, frmMain& w) { menu(w.mnuChapterNumSearch); },
         typed("3")},
        {"Search For A Specific Database Question Number", [](F&, frmMain& w) { menu(w.mnuDatabaseNum); }, typed("3")},
        {"Reset Chapter", [](F&, frmMain& w) { menu(w.mnuResetChapter); }},
        {.name = "Save This Session",
         .give = [](F&, frmMain& w) { menu(w.mnuSaveThisSession); },
         .answers = yes(),
         .reads = sessionRead,
         .savesASession = true},
        {"Load Last Saved Session", [](F&, frmMain& w) { menu(w.mnuLastSession); }},
        {"Clear Snoop Memory On Exit", [](F&, frmMain& w) { menu(w.mnuRecord); }},
        {"Use Answer Button", [](F&, frmMain& w) { menu(w.mnuUse); }, {}, [](F&, frmMain& w) { menu(w.mnuBypass); }},
        {"Bypass Answer Button", [](F&, frmMain& w) { menu(w.mnuBypass); }},
        {"Turbo Answer", [](F&, frmMain& w) { menu(w.mnuSpeed); }},
        {"Don't Tell Me How I'm Doing", [](F&, frmMain& w) { menu(w.mnuTell); }},
        {"Flash Card Mode", [](F&, frmMain& w) { menu(w.mnuFlash); }},
        // ---- Moves and answers -------------------------------------------------
        {"Next", [](F&, frmMain& w) { press(*w.cmdNext); }},
        {"Previous", [](F&, frmMain& w) { press(*w.cmdPrevious); }, {}, [](F&, frmMain& w) { press(*w.cmdNext); }},
        {"Last", [](F&, frmMain& w) { press(*w.cmdLast); }},
        {"Pick C and Next",
         [](F&, frmMain& w) {
             w.optC->click();
             press(*w.cmdNext);
         }},
        {"Answer", [](F&, frmMain& w) { press(*w.cmdAnswer); }, {}, [](F&, frmMain& w) { w.optB->click(); }},
        {"Clear Snoop", [](F&, frmMain& w) { press(*w.cmdSnoop); }},
        // ---- Editing -------------------------------------------------------------
        {"Unlock Questions", [](F&, frmMain& w) { menu(w.mnuUnlock); }},
        {"Lock Questions", [](F&, frmMain& w) { menu(w.mnuLock); }, {}, unlocked()},
        {"Save an edit", [](F&, frmMain& w) { press(*w.cmdSave); }, {},
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             typeInto(*w.txtQuestion, QStringLiteral(" reworded while held"));
         },
         {},
         {},
         true},
        {"New", [](F&, frmMain& w) { press(*w.cmdNew); }, {}, unlocked()},
        {"Delete", [](F&, frmMain& w) { press(*w.cmdDelete); }, yes(), unlocked()},
        {"Re-Label Chapter Title", [](F&, frmMain& w) { menu(w.mnuRelabel); }, typed("Fire Science"), unlocked()},
        {"Re-Number Chapter Numbers", [](F&, frmMain& w) { menu(w.mnuReNumChap); }, yes(), unlocked()},
        // ---- The toolbar -----------------------------------------------------------
        {"Toolbar New", [](F&, frmMain& w) { w.tbToolBar_ButtonClick(QStringLiteral("New")); }, yes()},
        {"Toolbar Find", [](F&, frmMain& w) { w.tbToolBar_ButtonClick(QStringLiteral("Find")); }, typed("fire")},
        // ---- Commands given on marks and picks made first ---------------------------------
        {"Clear Elephant Mode Memory, drill marks made", [](F&, frmMain& w) { menu(w.mnuMemory); }, yes(),
         [](F&, frmMain& w) { answerWrongly(w, 2); }},
        {"Save This Session, loaded then answered", [](F&, frmMain& w) { menu(w.mnuSaveThisSession); }, {},
         sessionLoadedThenAnswered},
        {"Save This Session, saved then answered", [](F&, frmMain& w) { menu(w.mnuSaveThisSession); }, {},
         sessionSavedThenAnswered},
        {"Next, a pick made", [](F&, frmMain& w) { press(*w.cmdNext); }, {}, [](F&, frmMain& w) { w.optC->click(); }},
        // ---- The windows it opens ------------------------------------------------------
        {"Enter User Information", [](F&, frmMain& w) { menu(w.mnuUser); }},
        {"Build Test Package", [](F&, frmMain& w) { menu(w.mnuBuild); }},
        {"Change Skin", [](F&, frmMain& w) { menu(w.mnuSkin); }},
        {"Add Picture To Question", [](F&, frmMain& w) { menu(w.mnuAddPicture); }, {}, unlocked()},
        {"Terminology", [](F&, frmMain& w) { press(*w.cmdTerms); }},
        {"Transport", [](F&, frmMain& w) { press(*w.cmdAdd); }, {}, unlocked()},
        // ---- The hub -----------------------------------------------------------------------
        {"Hub: Show Both Banks", on<frmBank>([](frmBank& hub) { hub.optBoth_Click(); }), {},
         opened<frmBank>(&frmMain::cmdAdd_Click)},
        {"Hub: Transport Question",
         on<frmBank>([](frmBank& hub) { press(*hub.Command1); }), {},
         [](F& f, frmMain& w) {
             opened<frmBank>(&frmMain::cmdAdd_Click)(f, w);
             frmBank& hub = forms::form<frmBank>();
             hub.optBoth_Click();
             pickListed(*hub.List1, 1);
             hub.List1_Click();
         }},
        // ---- The users window ---------------------------------------------------------------
        {"Users: Next", on<frmID>([](frmID& id) { press(*id.cmdNext); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: New", on<frmID>([](frmID& id) { press(*id.cmdNew); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: Save an edit", on<frmID>([](frmID& id) { press(*id.cmdSave); }), {},
         [](F& f, frmMain& w) {
             opened<frmID>(&frmMain::mnuUser_Click)(f, w);
             typeInto(*forms::form<frmID>().txtLast, QStringLiteral("-Nakamura"));
         }},
        {"Users: Delete", on<frmID>([](frmID& id) { press(*id.cmdDelete); }), yes(),
         opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: Reset", on<frmID>([](frmID& id) { press(*id.cmdReset); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: OK", on<frmID>([](frmID& id) { press(*id.cmdOK); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: pick a name",
         on<frmID>([](frmID& id) {
             pickListed(*id.List1, 0);
             id.List1_Click();
         }),
         {}, opened<frmID>(&frmMain::mnuUser_Click)},
        // ---- The terminology window ------------------------------------------------------------
        // The term is typed while the bank is free: Get alone meets the hold.
        {"Terminology: Get", on<frmSearch>([](frmSearch& t) { press(*t.cmdGet); }), {},
         [](QuestionWindowFixture& f, frmMain& w) {
             opened<frmSearch>(&frmMain::cmdTerms_Click)(f, w);
             forms::form<frmSearch>().Text1->setText(QStringLiteral("Fire"));
         }},
        {"Terminology: pick a term",
         on<frmSearch>([](frmSearch& t) {
             pickListed(*t.List1, 1);
             t.List1_Click();
         }),
         {}, opened<frmSearch>(&frmMain::cmdTerms_Click)},
        // ---- The pictures window ----------------------------------------------------------------
        {"Pictures: pick a picture",
         on<frmStrips>([](frmStrips& s) {
             if (s.File1->listCount() > 0)
                 s.File1->setListIndex(0);
         }),
         {},
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             opened<frmStrips>(&frmMain::mnuAddPic_Click)(f, w);
         }},
        {"Pictures: Delete Image", on<frmStrips>([](frmStrips& s) { press(*s.Command4); }), yes(),
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             opened<frmStrips>(&frmMain::mnuAddPic_Click)(f, w);
         }},
        {"Pictures: OK", on<frmStrips>([](frmStrips& s) { press(*s.Command1); }), {},
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             opened<frmStrips>(&frmMain::mnuAddPic_Click)(f, w);
         }},
        // ---- The package window ------------------------------------------------------------------
        {"Package: Change Font", on<frmPackage>([](frmPackage& p) { press(*p.cmdFont); }),
         [](forms::ScriptedDialogs& boxes) { boxes.chooseFont({QStringLiteral("DejaVu Serif"), 14, true, false}); },
         opened<frmPackage>(&frmMain::mnuBuild_Click)},
        {"Package: Change Font Color", on<frmPackage>([](frmPackage& p) { press(*p.Command6); }),
         [](forms::ScriptedDialogs& boxes) { boxes.chooseColor(0xFF0000); }, opened<frmPackage>(&frmMain::mnuBuild_Click)},
        {"Package: Custom", on<frmPackage>([](frmPackage& p) { p.optCustom_Click(); }), {},
         opened<frmPackage>(&frmMain::mnuBuild_Click)},
        {"Package: Exit", on<frmPackage>([](frmPackage& p) { press(*p.cmdCancel); }), {},
         opened<frmPackage>(&frmMain::mnuBuild_Click)},
        // ---- The skin chooser -----------------------------------------------------------------------
        {"Skin: pick a skin",
         on<frmSkin>([](frmSkin& s) {
             pickListed(*s.List1, 3);
             s.List1_Click();
         }),
         {}, opened<frmSkin>(&frmMain::mnuSkin_Click)},
        // ---- The font and colour choosers of the table of contents ------------------------------------
        {"Change Screen Fonts", on<frmContents>([](frmContents& c) { menu(c.mnuChangeFonts); }),
         [](forms::ScriptedDialogs& boxes) { boxes.chooseFont({QStringLiteral("DejaVu Serif"), 14, true, false}); },
         on<frmContents>([](frmContents&) {})},
        {"Reset Screen Fonts", on<frmContents>([](frmContents& c) { menu(c.mnuResetFonts); }), {},
         on<frmContents>([](frmContents&) {})},
        {"Change Font Color", on<frmContents>([](frmContents& c) { menu(c.mnuChangeFontColor); }),
         [](forms::ScriptedDialogs& boxes) { boxes.chooseColor(0xFF0000); }, on<frmContents>([](frmContents&) {})},
        {"Change Canvas Color", on<frmContents>([](frmContents& c) { menu(c.mnuChangeCanvas); }),
         [](forms::ScriptedDialogs& boxes) { boxes.chooseColor(0x00FF00); }, on<frmContents>([](frmContents&) {})},
        // ---- Leaving the question window ----------------------------------------------------------
        {"Exit", [](F&, frmMain& w) { press(*w.cmdExit); }},
        // ---- The table of contents and the chapter palette -----------------------------------------
        {"Contents: a chapter button", [](F&, frmMain&) { contentstest::chapterButton(2, 3)->press(); }, {},
         [](F&, frmMain&) { contentstest::contentsWindow(2).Show(); }},
        {"Palette: Add New and Save", on<frmQ>([](frmQ& q) { q.cmdSave_Click(); }), {},
         both(paletteOver(1),
              on<frmQ>([](frmQ& q) {
                  q.cmdNew_Click();
                  QTest::keyClicks(q.txtChapter->editor(), QStringLiteral("Pump Operations"));
              }))},
        {"Palette: Delete a chapter", on<frmQ>([](frmQ& q) { q.cmdDelete_Click(); }), yes(),
         paletteOver(1, QStringLiteral("Ventilation"))},
        {"Palette: clear a caption",
         on<frmQ>([](frmQ& q) { q.Waste_DragDrop(QStringLiteral("Wildland Fire Fighting")); }), {},
         paletteOver(2, QStringLiteral("Wildland Fire Fighting"))},
        // ---- The multi-chapter test ------------------------------------------------------------------
        {.name = "Multiple Chapters: Create",
         .give = on<frmSelect>([](frmSelect& s) { s.cmdCreate_Click(); }),
         .prepare =
             [](F&, frmMain& w) {
                 menu(w.mnuMultiple);
                 frmSelect& s = forms::form<frmSelect>();
                 for (const QString& title : {chapter, QStringLiteral("Ventilation")}) {
                     pickListed(*s.List1, title);
                     s.List2_DragDrop(title);
                 }
                 s.txtNum->setText(QStringLiteral("5"));
             },
         .randomOrder = true},
        // ---- The print products, composed into the preview's document ---------------------------------
        {.name = "Package: Quick Report",
         .give = on<frmPackage>([](frmPackage& p) { press(*p.Command1); }),
         .answers = no(),
         .prepare = opened<frmPackage>(&frmMain::mnuBuild_Click),
         .reads = documentRead},
        {.name = "Package: Test Results",
         .give = on<frmPackage>([](frmPackage& p) { press(*p.Command5); }),
         .prepare = packageWith([](frmPackage& p) { p.chkResults->QAbstractButton::click(); }),
         .reads = documentRead},
        {"Package: Test With Answers", on<frmPackage>([](frmPackage& p) { press(*p.Command5); }), {},
         packageWith([](frmPackage& p) { p.opt2->QAbstractButton::click(); })},
        {"Package: Flash Cards", on<frmPackage>([](frmPackage& p) { press(*p.Command5); }), {},
         packageWith([](frmPackage& p) { p.optside1->QAbstractButton::click(); })},
        {"Package: Picture Album", on<frmPackage>([](frmPackage& p) { press(*p.cmdPicture2); }), {},
         opened<frmPackage>(&frmMain::mnuBuild_Click)},
        // ---- The language aids -------------------------------------------------------------------------
        // The first word of the question chosen for the thesaurus, and its
        // replacement typed, with the bank free: Replace alone meets the hold.
        {"Thesaurus: Replace", on<frmThesaurus>([](frmThesaurus& t) { press(*t.Command1); }), {},
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             // The key takes the selection of the box that had the focus last.
             QTest::qWaitForWindowActive(&w);
             w.txtQuestion->setFocus(Qt::OtherFocusReason);
             QTest::qWaitFor([&] { return w.txtQuestion->editor()->hasFocus(); });
             w.txtQuestion->setSelStart(0);
             w.txtQuestion->setSelLength(int(w.txtQuestion->text().indexOf(QLatin1Char(' '))));
             w.tbToolBar->button(QStringLiteral("Fonts"))->click();
             forms::form<frmThesaurus>().TextBox->setText(QStringLiteral("Blaze"));
         }},
        // A word of the chapter's second question misspelt; the spelling
        // dialog changes it to its first suggestion.
        {.name = "Spell Check",
         .give =
             [](F&, frmMain& w) {
                 // The misspelt word is changed, any other word the
                 // dictionary lacks passed over.
                 testsupport::SpellingAnswers answers;
                 answers.dialog(spell::SpellChecker::Change);
                 for (int i = 0; i < 20; ++i)
                     answers.dialog(spell::SpellChecker::Ignore);
                 w.tbToolBar_ButtonClick(QStringLiteral("Spell Check"));
             },
         .seed = QStringLiteral("UPDATE table1 SET Memo = 'Check teh coupling.' WHERE ID = (SELECT ID FROM table1 "
                                "WHERE Chapter = 'Fire Behavior' ORDER BY rowid LIMIT 1 OFFSET 1)")},
    };
    return table;
}

// Rows that fail today for a fault whose mend is made apart from the sweep:
// the check each fails and the fault, so the sweep names the rows the mend
// must turn and stays green meanwhile. A listed row that passes fails the
// sweep: its entry goes once the fault is mended.
struct KnownFault {
    int check;
    const char* fault;
};

std::optional<KnownFault> knownFault(const QString& command, Before before, BankHold::Kind hold)
{
    struct Rows {
        Before before;
        QStringList commands;
        QList<BankHold::Kind> holds;
        int check;
        const char* fault;
    };
    // None today: every fault the sweep has found is mended.
    static const std::vector<Rows> rows = {};
    for (const Rows& row : rows)
        if (row.before == before && row.holds.contains(hold) && row.commands.contains(command))
            return KnownFault{row.check, row.fault};
    return std::nullopt;
}

// What a run of a row left: the window before and after the command, the
// boxes it showed, what it read, and the bank once Next and End ran.
struct Outcome {
    QString problem; // the run could not be made as the row asks
    QString bareError;
    QStringList before;
    QStringList window;
    QList<forms::ShownBox> boxes; // shown by the command, then by Next and End
    QStringList told;             // the command's boxes that tell a refusal
    bool fileChangedWhileHeld = false;
    QStringList storedUnasked; // free: what the command stored of an edit waiting
    QString editShown;         // where an edit waiting stands after the command, when not where it was typed
    QStringList reads;
    QStringList bank;
    // The question picked, kept or edited (its database number), the table
    // its marks go to, the letter picked, and the marks on that question at
    // the end.
    QString id;
    QString table;
    QString letter;
    QStringList marks;

    bool givenUpAfterRetry() const
    {
        return std::any_of(boxes.begin(), boxes.end(), givesUpAfterRetry);
    }
    QString boxTexts() const
    {
        QStringList texts;
        for (const forms::ShownBox& box : boxes)
            texts << box.text.left(160);
        return texts.join(QStringLiteral(" || "));
    }
};

} // namespace

class tst_HeldBank : public QObject {
    Q_OBJECT

    // The runs rows are compared with, each made once: by command and state.
    std::map<std::pair<int, Before>, Outcome> whole_;
    std::map<std::pair<QString, Before>, Outcome> untouched_;

    static void answerAny(forms::ScriptedDialogs& boxes, const Script& answers)
    {
        boxes.dialogs().clearScript();
        if (answers)
            answers(boxes);
        // Any other box is dismissed: Cancel where it offers it, else its one button.
        for (int i = 0; i < 12; ++i)
            boxes.answer(forms::vbCancel);
    }

    // Runs a step as the program runs a command: a run-time error escaping
    // it would reach the user bare.
    static QString run(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const platform::RuntimeError& error) {
            return QStringLiteral("Run-time error '%1': %2").arg(error.number()).arg(error.description());
        }
        return {};
    }

    static frmMain& openChapter(QuestionWindowFixture& f)
    {
        frmMain& w = f.openChapter(chapter);
        w.Show();
        return w;
    }

    // Next, then File > End, with every box dismissed: the boxes they
    // showed. The record of boxes shown starts afresh with them, so a
    // command's own boxes are to be taken before.
    static QList<forms::ShownBox> nextAndEnd(QuestionWindowFixture& f, const QPointer<frmMain>& w)
    {
        answerAny(f.boxes, {});
        if (w)
            run([&] { press(*w->cmdNext); });
        run([&] { f.app.end(); });
        return f.boxes.shown();
    }

    // The program's loop runs, as it does after every command: windows a
    // step unloaded are destroyed.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The question window put in the state `before`, with the bank free but
    // for the refused move that leaves a pick kept. What went wrong making
    // it, or nothing.
    static QString makeState(Before before, QuestionWindowFixture& f, frmMain& w, Outcome& o)
    {
        switch (before) {
        case Before::Nothing:
            return {};
        case Before::Session:
            f.boxes.answer(forms::vbYes);
            menu(w.mnuSaveThisSession);
            menu(w.mnuLastSession);
            return f.boxes.ok() ? QString() : QStringLiteral("the session was not loaded: ") + f.boxes.problems();
        case Before::Edit:
            o.id = w.txtCall->text();
            menu(w.mnuUnlock);
            typeInto(*w.txtQuestion, waitingEdit);
            return w.cmdSave->isEnabled() && w.txtQuestion->text().endsWith(waitingEdit)
                       ? QString()
                       : QStringLiteral("no edit waits for Save");
        default:
            break;
        }
        o.id = w.txtCall->text();
        o.table = marksTable(w);
        o.letter = pickWrongly(w);
        if (w.txtSnoop->text() != o.letter || !w.questionSet().changesWaiting())
            return QStringLiteral("no pick waits on the question shown");
        if (before == Before::Pick)
            return {};
        if (before == Before::Kept) {
            BankHold hold(f.databasePath(), BankHold::Reserved);
            answerAny(f.boxes, {});
            press(*w.cmdNext);
            hold.release();
            return w.Data1->unstoredRows() == 1 && w.txtCall->text() != o.id
                       ? QString()
                       : QStringLiteral("the refused move kept no pick: ") + f.boxes.problems();
        }
        press(*w.cmdNext);
        if (before == Before::PickStored)
            press(*w.cmdPrevious);
        if (w.questionSet().changesWaiting() || marksOf(f.databasePath(), o.table, o.id) != wrongPickMarks(o.table, o.letter))
            return QStringLiteral("the pick was not stored by the move");
        if (before == Before::PickStored && w.txtCall->text() != o.id)
            return QStringLiteral("Previous did not come back to the question picked");
        return {};
    }

    // One run of a row on a fresh program: the command given from `before`
    // while the bank is held as `hold`, or not given at all. No other
    // program runs in the process while it does.
    static Outcome runRow(const Command& command, Before before, BankHold::Kind hold, bool given = true)
    {
        Outcome o;
        if (forms::App::exists()) {
            o.problem = QStringLiteral("another program runs in this process");
            return o;
        }
        QuestionWindowFixture f;
        if (!command.seed.isEmpty())
            testsupport::executeSql(f.databasePath(), command.seed);
        frmMain& w = openChapter(f);
        // A session is loaded as the chapter opens; the other states are made
        // on what the command was made ready with.
        if (before == Before::Session)
            o.problem = makeState(before, f, w, o);
        if (command.prepare)
            command.prepare(f, w);
        if (before != Before::Session && o.problem.isEmpty())
            o.problem = makeState(before, f, w, o);
        if (!o.problem.isEmpty())
            return o;
        const QPointer<frmMain> window(&w);
        o.before = look(window);
        const QByteArray digest = fileDigest(f.databasePath());

        BankHold held(f.databasePath(), hold);
        if (given) {
            answerAny(f.boxes, command.answers);
            testsupport::seedDatabaseRandom(20261213);
            const qsizetype shown = f.boxes.shown().size();
            o.bareError = run([&] { command.give(f, w); });
            settle();
            o.window = look(window);
            o.boxes = f.boxes.shown().mid(shown);
            for (const forms::ShownBox& box : o.boxes)
                if (namesRefusal(box.text))
                    o.told << box.text;
            // The program shows a run-time error that escapes a command in a box of its own.
            if (namesRefusal(o.bareError))
                o.told << o.bareError;
            if (hold != BankHold::Free)
                o.fileChangedWhileHeld = fileDigest(f.databasePath()) != digest;
            else if (before == Before::Edit)
                o.storedUnasked = bankRows(f.databasePath()).filter(waitingEdit);
            if (before == Before::Edit && window && forms::App::current().isLoaded<frmMain>() &&
                window->cmdSave->isEnabled() &&
                (window->txtCall->text() != o.id || !window->txtQuestion->text().contains(waitingEdit)))
                o.editShown = QStringLiteral("the window waits for Save on question %1 showing \"%2\"; the edit was "
                                             "typed on question %3")
                                  .arg(window->txtCall->text(), window->txtQuestion->text(), o.id);
        }
        held.release();
        if (given && command.reads)
            o.reads = command.reads(f);
        o.boxes += nextAndEnd(f, window);
        o.bank = bankRows(f.databasePath());
        if (!o.letter.isEmpty())
            o.marks = marksOf(f.databasePath(), o.table, o.id);
        return o;
    }

    const Outcome& whole(int command, Before before)
    {
        const auto key = std::make_pair(command, before);
        if (!whole_.count(key))
            whole_[key] = runRow(commands()[command], before, BankHold::Free);
        return whole_[key];
    }

    // What Next and End alone store, after the command was made ready.
    const Outcome& untouched(const Command& command, Before before)
    {
        const auto key = std::make_pair(command.prepare || !command.seed.isEmpty() ? command.name : QString(), before);
        if (!untouched_.count(key))
            untouched_[key] = runRow(command, before, BankHold::Free, false);
        return untouched_[key];
    }

    std::unique_ptr<testsupport::TestContainer> controls_;

    // The states a run takes, as DRILLBOOK_SWEEP_STATES names them; none
    // named, every one.
    static QStringList ourStates()
    {
        return qEnvironmentVariable("DRILLBOOK_SWEEP_STATES").split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
    // Whether the command `i` falls in the part of the commands this run
    // takes: "k/n" takes every n-th from the k-th.
    static bool ourPart(int i)
    {
        const QStringList part = qEnvironmentVariable("DRILLBOOK_SWEEP_PART", QStringLiteral("1/1")).split('/');
        const int parts = std::max(1, part.value(1).toInt());
        return i % parts == part.value(0).toInt() - 1;
    }

private slots:
    // The option buttons of the hub and the package window come from their
    // control library, as the program's start registers it.
    void initTestCase()
    {
        controls_ = std::make_unique<testsupport::TestContainer>();
        QVERIFY(hosting::registerControlLibraries(QFileInfo(QStringLiteral(DRILLBOOK_QV3DOPT)).absolutePath(),
                                                  {QStringLiteral("QV3DOPT.so")})
                    .isEmpty());
    }
    void cleanupTestCase() { controls_.reset(); }

    void aCommandOnAHeldBank_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("hold");
        const QStringList named = ourStates();
        for (int s = 0; s < int(sweptStates().size()); ++s) {
            if (!named.isEmpty() && !named.contains(QLatin1String(sweptStates()[s].key)))
                continue;
            for (int i = 0; i < int(commands().size()); ++i) {
                if (!ourPart(i))
                    continue;
                // An edit waiting for Save holds every move: no pick is kept past it.
                if (sweptStates()[s].before == Before::Kept && commands()[i].savesTheEdit)
                    continue;
                for (const BankHold::Kind hold : {BankHold::Free, BankHold::Writing, BankHold::Reading, BankHold::Reserved})
                    QTest::addRow("%s, %s, %s", qPrintable(commands()[i].name), sweptStates()[s].name,
                                  qPrintable(BankHold::name(hold)))
                        << i << s << int(hold);
            }
        }
    }
    void aCommandOnAHeldBank()
    {
        QFETCH(int, command);
        QFETCH(int, state);
        QFETCH(int, hold);
        const Command& c = commands()[command];
        const Before before = sweptStates()[state].before;
        const Outcome& free = whole(command, before);
        QVERIFY2(free.problem.isEmpty(), qPrintable(free.problem));
        const Outcome fresh = hold == BankHold::Free ? Outcome() : runRow(c, before, BankHold::Kind(hold));
        const Outcome& o = hold == BankHold::Free ? free : fresh;
        QVERIFY2(o.problem.isEmpty(), qPrintable(o.problem));
        const std::optional<KnownFault> known = knownFault(c.name, before, BankHold::Kind(hold));
        const auto expectFailureOf = [&](int check) {
            if (known && known->check == check)
                QEXPECT_FAIL("", known->fault, Abort);
        };

        // A step whose whole run shows nothing here is judged by its word:
        // refused when it told the refusal. Done whole, it also read what the
        // free step read.
        const QStringList freeWindow = drawnInOrder(free.window, c.randomOrder);
        const QStringList window = drawnInOrder(o.window, c.randomOrder);
        const bool completed =
            hold == BankHold::Free ||
            (free.window == o.before ? o.told.isEmpty()
                                     : (window == freeWindow || (!o.told.isEmpty() && sameButUnread(freeWindow, window))) &&
                                           o.reads == free.reads);
        const bool refused = !completed && !o.told.isEmpty() &&
                             (o.window == o.before || sameButUnread(o.before, o.window));

        // 1. Told, or whole; never a run-time error reaching the user bare.
        expectFailureOf(1);
        QVERIFY2(o.bareError.isEmpty() && (completed || !o.told.isEmpty()),
                 qPrintable(!o.bareError.isEmpty()
                                ? QStringLiteral("1. a run-time error reached the user bare: ") + o.bareError
                                : QStringLiteral("1. neither refused in a box nor done whole; boxes: ") + o.boxTexts() +
                                      QStringLiteral("\nthe window against the whole step's:\n") +
                                      differences(free.window, o.window) +
                                      QStringLiteral("\nwhat it read against the whole step's:\n") +
                                      differences(free.reads, o.reads)));
        // 2. Held, the file is untouched.
        expectFailureOf(2);
        QVERIFY2(!o.fileChangedWhileHeld, "2. the bank's file changed while it was held");

        // 5. An edit waiting for Save is stored by Save alone, and waits on
        // the question it was typed on.
        if (before == Before::Edit) {
            const QStringList stored = o.bank.filter(waitingEdit);
            QString wrong;
            if (!o.storedUnasked.isEmpty() && !c.savesTheEdit)
                wrong = QStringLiteral("the command stored an edit nobody saved:\n") + o.storedUnasked.join('\n');
            else if (!o.editShown.isEmpty())
                wrong = o.editShown;
            else if (!stored.isEmpty() && !(c.savesTheEdit && completed))
                wrong = QStringLiteral("Next and End after the command stored an edit nobody saved:\n") +
                        stored.join('\n');
            expectFailureOf(5);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("5. ") + wrong));
        }

        // 6. What reads the marks counts the pick waiting on screen, or kept
        // for a later store, as it counts the same pick stored, whenever the
        // step went on.
        if ((before == Before::Pick || before == Before::Kept) && c.reads && !refused) {
            const Outcome& stored =
                whole(command, before == Before::Pick ? Before::PickStored : Before::KeptStored);
            QVERIFY2(stored.problem.isEmpty(), qPrintable(stored.problem));
            expectFailureOf(6);
            QVERIFY2(o.reads == stored.reads,
                     qPrintable(QStringLiteral("6. what the command read differs from the same pick stored:\n") +
                                differences(stored.reads, o.reads)));
        }

        // 7. A waiting or kept pick reaches its own question once the bank is
        // free: refused, as Next and End alone store it; done, as the step
        // leaves the same pick stored when it was made (a kept one) or as the
        // free step leaves it (a waiting one). Or the user was offered Retry
        // and told it is given up.
        if ((before == Before::Kept || before == Before::Pick) && !o.givenUpAfterRetry()) {
            QStringList wanted = wrongPickMarks(o.table, o.letter);
            if (completed && before == Before::Pick) {
                wanted = free.marks;
            } else if (completed) {
                const Outcome& stored = whole(command, Before::KeptStored);
                QVERIFY2(stored.problem.isEmpty(), qPrintable(stored.problem));
                wanted = stored.marks;
            }
            expectFailureOf(7);
            QVERIFY2(o.marks == wanted,
                     qPrintable(QStringLiteral("7. the %1 pick on question %2 ended as %3, not %4; boxes: %5")
                                    .arg(before == Before::Kept ? QStringLiteral("kept") : QStringLiteral("waiting"),
                                         o.id, o.marks.join('|'), wanted.join('|'), o.boxTexts())));
        }

        // 3. The window as before, or as after the whole step.
        expectFailureOf(3);
        QVERIFY2(completed || o.window == o.before || (!o.told.isEmpty() && sameButUnread(o.before, o.window)),
                 qPrintable(QStringLiteral("3. refused, the window changed:\n") + differences(o.before, o.window) +
                            QStringLiteral("\nboxes: ") + o.boxTexts()));

        // 4. Released, Next and End store what the step promised, no more. A
        // waiting or kept pick the user was offered Retry for and told is
        // given up is left out of the comparison: check 7 judges it.
        if (hold != BankHold::Free) {
            const Outcome& expected = completed ? free : untouched(c, before);
            QVERIFY2(expected.problem.isEmpty(), qPrintable(expected.problem));
            const bool givenUp = (before == Before::Kept || before == Before::Pick) && o.givenUpAfterRetry();
            const QStringList bank = givenUp ? withoutQuestion(o.bank, o.table, o.id) : o.bank;
            const QStringList wanted = givenUp ? withoutQuestion(expected.bank, o.table, o.id) : expected.bank;
            expectFailureOf(4);
            QVERIFY2(bank == wanted,
                     qPrintable(QStringLiteral("4. the bank differs from %1:\n")
                                    .arg(completed ? QStringLiteral("the whole step's")
                                                   : QStringLiteral("Next and End alone")) +
                                differences(wanted, bank) + QStringLiteral("\nboxes: ") + o.boxTexts()));
        }
    }

    // Another copy of the program saves its session while this one shows the
    // session it loaded, with a pick waiting. Whatever command this copy is
    // given then, and Next and End after it, the other copy's rows keep what
    // it stored, unless the user asks this copy to save its own session in
    // their place; the pick, whose row is gone, is told as not stored; and no
    // run-time error reaches the user bare.
    void aSessionReplacedUnderTheLoadedOne_data()
    {
        QTest::addColumn<int>("command");
        if (!ourStates().isEmpty() && !ourStates().contains(QLatin1String("replaced")))
            return;
        for (int i = 0; i < int(commands().size()); ++i)
            if (ourPart(i))
                QTest::addRow("%s", qPrintable(commands()[i].name)) << i;
    }
    void aSessionReplacedUnderTheLoadedOne()
    {
        if (!QTest::currentDataTag())
            QSKIP("a run of other states");
        QFETCH(int, command);
        const Command& c = commands()[command];
        QVERIFY2(!forms::App::exists(), "another program runs in this process");
        QuestionWindowFixture f;
        if (!c.seed.isEmpty())
            testsupport::executeSql(f.databasePath(), c.seed);
        frmMain& w = openChapter(f);
        Outcome o;
        QString problem = makeState(Before::Session, f, w, o);
        if (problem.isEmpty() && c.prepare)
            c.prepare(f, w);
        if (problem.isEmpty())
            problem = makeState(Before::Pick, f, w, o);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        if (o.table != QLatin1String("Table12"))
            QSKIP("the command is made ready on a set other than the loaded session");
        const QPointer<frmMain> window(&w);

        QCOMPARE(testsupport::saveSessionAsAnotherCopy(f.folder.path(), QStringLiteral("2")), QString());
        const QString everything = QStringLiteral("SELECT rowid, * FROM Table12 ORDER BY rowid");
        const QList<QVariantList> theirs = testsupport::RawDatabase(f.databasePath()).rows(everything);
        QVERIFY(!theirs.isEmpty());

        answerAny(f.boxes, c.answers);
        const qsizetype shown = f.boxes.shown().size();
        const QString bareError = run([&] { c.give(f, w); });
        settle();
        QList<forms::ShownBox> boxes = f.boxes.shown().mid(shown);
        boxes += nextAndEnd(f, window);
        QStringList texts;
        for (const forms::ShownBox& box : boxes)
            texts << box.text.left(160);

        QVERIFY2(bareError.isEmpty(), qPrintable(QStringLiteral("a run-time error reached the user bare: ") + bareError));
        if (c.savesASession)
            return;
        QVERIFY2(testsupport::RawDatabase(f.databasePath()).rows(everything) == theirs,
                 qPrintable(QStringLiteral("the other copy's saved session changed; boxes: ") + texts.join(" || ")));
        QVERIFY2(std::any_of(boxes.begin(), boxes.end(),
                             [](const forms::ShownBox& box) {
                                 return box.text.contains(QLatin1String("not stored")) ||
                                        box.text.contains(QLatin1String("could not be saved"));
                             }),
                 qPrintable(QStringLiteral("the pick was given up untold; boxes: ") + texts.join(" || ")));
    }

    // A window with an edit waiting for its Save, ended each way the user or
    // the system ends it: the edit is never stored.
    void anEditWaitingIsNeverStoredByTheEnd_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("ending");
        for (const char* edit : {"question reworded", "new question", "user renamed", "new user"})
            for (const char* ending : {"File > End", "Exit", "close box", "SIGTERM"})
                QTest::addRow("%s, %s", edit, ending) << QString::fromLatin1(edit) << QString::fromLatin1(ending);
    }
    void anEditWaitingIsNeverStoredByTheEnd()
    {
        QFETCH(QString, edit);
        QFETCH(QString, ending);
        QuestionWindowFixture f;
        frmMain& w = openChapter(f);
        forms::Form* window = &w;
        forms::Menu* end = w.mnuEnd;
        // A button is pressed as a user presses it: a disabled one does nothing.
        std::function<void()> exit = [&w] { press(*w.cmdExit); };
        const bool usersWindow = edit.contains(QLatin1String("user"));
        if (usersWindow) {
            menu(w.mnuUser);
            printing::frmID& id = forms::form<printing::frmID>();
            window = &id;
            exit = [&id] { press(*id.cmdOK); };
        } else {
            menu(w.mnuUnlock);
        }
        const QStringList pristine = bankRows(f.databasePath());

        answerAny(f.boxes, {});
        if (edit == QLatin1String("question reworded")) {
            typeInto(*w.txtQuestion, QStringLiteral(" reworded, never saved"));
        } else if (edit == QLatin1String("new question")) {
            w.cmdNew->click();
            typeInto(*w.txtQuestion, QStringLiteral("A new question, never saved"));
        } else {
            auto& id = forms::form<printing::frmID>();
            if (edit == QLatin1String("new user"))
                id.cmdNew->click();
            typeInto(*id.txtLast, QStringLiteral("Nakamura"));
        }

        QString bareError;
        if (ending == QLatin1String("File > End"))
            bareError = run([&] { menu(end); });
        else if (ending == QLatin1String("Exit"))
            bareError = run(exit);
        else if (ending == QLatin1String("close box"))
            bareError = run([&] { window->close(); });
        else
            bareError = run([&] { f.app.end(forms::App::Ending::BySignal); });
        QVERIFY2(bareError.isEmpty(), qPrintable(bareError));

        const QStringList bank = bankRows(f.databasePath());
        // The users window's close box stores its row: that is its way out.
        if (usersWindow && ending == QLatin1String("close box")) {
            const QString stored = differences(pristine, bank);
            QVERIFY2(bank != pristine && stored.contains(QLatin1String("Nakamura")), qPrintable(stored));
            for (const QString& line : stored.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                QVERIFY2(line.contains(QLatin1String("Table5: ")), qPrintable(line));
            return;
        }
        QVERIFY2(bank == pristine, qPrintable(QStringLiteral("the end stored what nobody saved:\n") +
                                              differences(pristine, bank)));
    }
};

QTEST_MAIN(tst_HeldBank)
#include "tst_heldbank.moc"
