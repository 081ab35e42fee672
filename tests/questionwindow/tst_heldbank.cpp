// One rule for every store, swept over the commands of every window that
// reads or writes the bank, each given while a second connection holds the
// bank in one of three ways: nothing written that the user did not ask for,
// nothing lost that the program promised to keep.
//
// Every command runs twice on fresh copies of the sample folder: once with
// the bank free (the whole step: what the window shows after it and what
// Next and End leave in the bank), once with the bank held. Held, the step
// is refused and told, with the window as before, or it completes whole,
// with the window as after the free run; the file does not change while it
// is held; once released, Next and End leave the bank as the free run did,
// or, for a refused step, as Next and End alone leave it. Every way of
// ending a window with an edit waiting for its Save stores none of it.

#include "support/FileQuery.h"
#include "support/OtherProgramStoring.h"
#include "support/QuestionWindowFixture.h"
#include "support/TestContainer.h"

#include "appearance/frmSkin.h"
#include "contents/frmContents.h"
#include "editing/frmBank.h"
#include "editing/frmStrips.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FileListBox.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/hosting/ControlLibraries.h"
#include "printing/frmID.h"
#include "printing/frmPackage.h"
#include "printing/frmSearch.h"
#include "questionwindow/frmMain.h"
#include "settings/Markers.h"

#include <QApplication>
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
        // Some tables keep no row number; the rows are compared as a sorted list.
        QStringList lines;
        const auto rows = bank.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(name));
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
QStringList look(frmMain& w)
{
    QStringList seen = menusOf(w);
    seen << QStringLiteral("set ") + w.Data1->recordSource() << QStringLiteral("count ") + w.txtCount->text()
         << QStringLiteral("mark ") + w.txtMark->text() << QStringLiteral("marker ") + w.txtQ->text()
         << QStringLiteral("levels ") + w.txtRoute->text()
         << QStringLiteral("record %1 / %2 / %3").arg(w.txtCall->text(), w.txtNum->text(), w.txtQuestion->text())
         << QStringLiteral("chapter panel ") + w.Status->panel(QString(markers::chapterPanel))->text()
         << QStringLiteral("mode ") + w.Status->panel(QString(markers::statePanel))->text()
         << QStringLiteral("answer mode ") + w.txtBe->text();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<forms::Form*>(top);
        if (!form || form == &w || !form->isVisible())
            continue;
        seen << QStringLiteral("window ") + form->objectName() << menusOf(*form);
        for (const forms::CommandButton* button : form->findChildren<forms::CommandButton*>())
            seen << QStringLiteral("button %1 %2%3")
                        .arg(button->objectName(), button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"),
                             button->isHidden() ? QStringLiteral(" hidden") : QString());
        for (const forms::TextBox* box : form->findChildren<forms::TextBox*>())
            if (!box->objectName().contains(QStringLiteral("Time")) && !box->objectName().contains(QStringLiteral("Date")))
                seen << QStringLiteral("box %1 %2").arg(box->objectName(), box->text());
    }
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

bool namesRefusal(const QString& text)
{
    return text.contains(QStringLiteral("in use by another program")) ||
           text.contains(QStringLiteral("currently locked"));
}

// One command the user gives: how it is given, the boxes it asks and how
// they are answered, and what is made ready for it with the bank free.
using Step = std::function<void(QuestionWindowFixture&, frmMain&)>;
using Script = std::function<void(forms::ScriptedDialogs&)>;
struct Command {
    QString name;
    Step give;
    Script answers = {};
    Step prepare = {};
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
// Questions answered wrongly and moved past with the bank free: the score
// board counts them and their rows keep the wrong and drill marks.
void answerWrongly(frmMain& w, int questions)
{
    forms::OptionButton* options[] = {w.optA, w.optB, w.optC, w.optD};
    for (int i = 0; i < questions; ++i) {
        options[w.txtAnswer->text() == QLatin1String("A") ? 1 : 0]->click();
        press(*w.cmdAnswer);
        w.cmdNext->click();
    }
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
    static const std::vector<Command> table = {
        // ---- The question window: Questions -------------------------------
        {"Display Level 1 Questions Only", [](F&, frmMain& w) { menu(w.mnuFF1); }},
        {"Display Level 2 Questions Only", [](F&, frmMain& w) { menu(w.mnuFF2); }},
        {"Reset To Display Both Levels", [](F&, frmMain& w) { menu(w.mnuReset); }},
        {"Display Incorrectly Answered Questions - By Chapter", [](F&, frmMain& w) { menu(w.mnuX); }},
        {"Display All Incorrectly Answered Questions", [](F&, frmMain& w) { menu(w.mnuX2); }},
        {"Clear Memory", [](F&, frmMain& w) { menu(w.mnuClear); }, yes()},
        {"Drill Questions Saved In Elephant Mode", [](F&, frmMain& w) { menu(w.mnuElephant1); }},
        {"Reset Database", [](F&, frmMain& w) { menu(w.mnuResetDatabase); }, yes()},
        {"Clear Elephant Mode Memory", [](F&, frmMain& w) { menu(w.mnuMemory); }, yes()},
        {"Create Random Test From Current Chapter", [](F&, frmMain& w) { menu(w.mnuCurrent); }, typed("5")},
        {"Create Random Test From Entire Test Bank", [](F&, frmMain& w) { menu(w.mnuEntire); }, typed("5")},
        {"Order Questions", [](F&, frmMain& w) { menu(w.mnuOrder); }},
        {"Randomize Questions", [](F&, frmMain& w) { menu(w.mnuRand); }},
        {"View Notes Palette", [](F&, frmMain& w) { menu(w.mnuAddNotes); }},
        // ---- Options ---------------------------------------------------------
        {"Search Questions For Keywords", [](F&, frmMain& w) { menu(w.mnuKwed); }, typed("fire")},
        {"Search For A Specific Chapter Question Number", [](F&, frmMain& w) { menu(w.mnuChapterNumSearch); },
         typed("3")},
        {"Search For A Specific Database Question Number", [](F&, frmMain& w) { menu(w.mnuDatabaseNum); }, typed("3")},
        {"Reset Chapter", [](F&, frmMain& w) { menu(w.mnuResetChapter); }},
        {"Save This Session", [](F&, frmMain& w) { menu(w.mnuSaveThisSession); }, yes()},
        {"Load Last Saved Session", [](F&, frmMain& w) { menu(w.mnuLastSession); }},
        {"Clear Snoop Memory On Exit", [](F&, frmMain& w) { menu(w.mnuRecord); }},
        {"Use Answer Button", [](F&, frmMain& w) { menu(w.mnuUse); }, {}, [](F&, frmMain& w) { menu(w.mnuBypass); }},
        {"Bypass Answer Button", [](F&, frmMain& w) { menu(w.mnuBypass); }},
        {"Turbo Answer", [](F&, frmMain& w) { menu(w.mnuSpeed); }},
        {"Don't Tell Me How I'm Doing", [](F&, frmMain& w) { menu(w.mnuTell); }},
        {"Flash Card Mode", [](F&, frmMain& w) { menu(w.mnuFlash); }},
        // ---- Moves and answers -------------------------------------------------
        {"Next", [](F&, frmMain& w) { w.cmdNext->click(); }},
        {"Previous", [](F&, frmMain& w) { w.cmdPrevious->click(); }, {}, [](F&, frmMain& w) { w.cmdNext->click(); }},
        {"Last", [](F&, frmMain& w) { w.cmdLast->click(); }},
        {"Pick C and Next",
         [](F&, frmMain& w) {
             w.optC->click();
             w.cmdNext->click();
         }},
        {"Answer", [](F&, frmMain& w) { w.cmdAnswer->click(); }, {}, [](F&, frmMain& w) { w.optB->click(); }},
        {"Clear Snoop", [](F&, frmMain& w) { w.cmdSnoop->click(); }},
        // ---- Editing -------------------------------------------------------------
        {"Unlock Questions", [](F&, frmMain& w) { menu(w.mnuUnlock); }},
        {"Lock Questions", [](F&, frmMain& w) { menu(w.mnuLock); }, {}, unlocked()},
        {"Save an edit", [](F&, frmMain& w) { w.cmdSave->click(); }, {},
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             typeInto(*w.txtQuestion, QStringLiteral(" reworded while held"));
         }},
        {"New", [](F&, frmMain& w) { w.cmdNew->click(); }, {}, unlocked()},
        {"Delete", [](F&, frmMain& w) { w.cmdDelete->click(); }, yes(), unlocked()},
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
        {"Next, a pick made", [](F&, frmMain& w) { w.cmdNext->click(); }, {}, [](F&, frmMain& w) { w.optC->click(); }},
        // ---- The windows it opens ------------------------------------------------------
        {"Enter User Information", [](F&, frmMain& w) { menu(w.mnuUser); }},
        {"Build Test Package", [](F&, frmMain& w) { menu(w.mnuBuild); }},
        {"Change Skin", [](F&, frmMain& w) { menu(w.mnuSkin); }},
        {"Add Picture To Question", [](F&, frmMain& w) { menu(w.mnuAddPicture); }, {}, unlocked()},
        {"Terminology", [](F&, frmMain& w) { w.cmdTerms->click(); }},
        {"Transport", [](F&, frmMain& w) { w.cmdAdd->click(); }, {}, unlocked()},
        // ---- The hub -----------------------------------------------------------------------
        {"Hub: Show Both Banks", on<frmBank>([](frmBank& hub) { hub.optBoth_Click(); }), {},
         opened<frmBank>(&frmMain::cmdAdd_Click)},
        {"Hub: Transport Question",
         on<frmBank>([](frmBank& hub) { hub.Command1->click(); }), {},
         [](F& f, frmMain& w) {
             opened<frmBank>(&frmMain::cmdAdd_Click)(f, w);
             frmBank& hub = forms::form<frmBank>();
             hub.optBoth_Click();
             pickListed(*hub.List1, 1);
             hub.List1_Click();
         }},
        // ---- The users window ---------------------------------------------------------------
        {"Users: Next", on<frmID>([](frmID& id) { id.cmdNext->click(); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: New", on<frmID>([](frmID& id) { id.cmdNew->click(); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: Save an edit", on<frmID>([](frmID& id) { id.cmdSave->click(); }), {},
         [](F& f, frmMain& w) {
             opened<frmID>(&frmMain::mnuUser_Click)(f, w);
             typeInto(*forms::form<frmID>().txtLast, QStringLiteral("-Nakamura"));
         }},
        {"Users: Delete", on<frmID>([](frmID& id) { id.cmdDelete->click(); }), yes(),
         opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: Reset", on<frmID>([](frmID& id) { id.cmdReset->click(); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: OK", on<frmID>([](frmID& id) { id.cmdOK->click(); }), {}, opened<frmID>(&frmMain::mnuUser_Click)},
        {"Users: pick a name",
         on<frmID>([](frmID& id) {
             pickListed(*id.List1, 0);
             id.List1_Click();
         }),
         {}, opened<frmID>(&frmMain::mnuUser_Click)},
        // ---- The terminology window ------------------------------------------------------------
        // The term is typed while the bank is free: Get alone meets the hold.
        {"Terminology: Get", on<frmSearch>([](frmSearch& t) { t.cmdGet->click(); }), {},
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
        {"Pictures: Delete Image", on<frmStrips>([](frmStrips& s) { s.Command4->click(); }), yes(),
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             opened<frmStrips>(&frmMain::mnuAddPic_Click)(f, w);
         }},
        {"Pictures: OK", on<frmStrips>([](frmStrips& s) { s.Command1->click(); }), {},
         [](F& f, frmMain& w) {
             unlocked()(f, w);
             opened<frmStrips>(&frmMain::mnuAddPic_Click)(f, w);
         }},
        // ---- The package window ------------------------------------------------------------------
        {"Package: Change Font", on<frmPackage>([](frmPackage& p) { p.cmdFont->click(); }),
         [](forms::ScriptedDialogs& boxes) { boxes.chooseFont({QStringLiteral("DejaVu Serif"), 14, true, false}); },
         opened<frmPackage>(&frmMain::mnuBuild_Click)},
        {"Package: Change Font Color", on<frmPackage>([](frmPackage& p) { p.Command6->click(); }),
         [](forms::ScriptedDialogs& boxes) { boxes.chooseColor(0xFF0000); }, opened<frmPackage>(&frmMain::mnuBuild_Click)},
        {"Package: Custom", on<frmPackage>([](frmPackage& p) { p.optCustom_Click(); }), {},
         opened<frmPackage>(&frmMain::mnuBuild_Click)},
        {"Package: Exit", on<frmPackage>([](frmPackage& p) { p.cmdCancel->click(); }), {},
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
    };
    return table;
}

// What a command left: the window after it, and the bank once Next and End ran.
struct Outcome {
    QStringList window;
    QStringList bank;
    QString bareError;
};

} // namespace

class tst_HeldBank : public QObject {
    Q_OBJECT

    // The free runs, made once for every hold.
    std::map<QString, Outcome> whole_;
    std::map<QString, QStringList> untouched_;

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

    // Next, then File > End, with every box dismissed.
    static void nextAndEnd(QuestionWindowFixture& f, frmMain& w)
    {
        answerAny(f.boxes, {});
        run([&] { w.cmdNext->click(); });
        run([&] { f.app.end(); });
    }

    Outcome freeRun(const Command& command)
    {
        QuestionWindowFixture f;
        frmMain& w = openChapter(f);
        if (command.prepare)
            command.prepare(f, w);
        answerAny(f.boxes, command.answers);
        testsupport::seedDatabaseRandom(20261213);
        Outcome outcome;
        outcome.bareError = run([&] { command.give(f, w); });
        outcome.window = look(w);
        nextAndEnd(f, w);
        outcome.bank = bankRows(f.databasePath());
        return outcome;
    }

    // What Next and End alone store, after the command was made ready.
    const QStringList& untouched(const Command& command)
    {
        const QString key = command.prepare ? command.name : QString();
        if (!untouched_.count(key)) {
            QuestionWindowFixture f;
            frmMain& w = openChapter(f);
            if (command.prepare)
                command.prepare(f, w);
            nextAndEnd(f, w);
            untouched_[key] = bankRows(f.databasePath());
        }
        return untouched_[key];
    }

    std::unique_ptr<testsupport::TestContainer> controls_;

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
        QTest::addColumn<int>("hold");
        for (int i = 0; i < int(commands().size()); ++i)
            for (const BankHold::Kind hold : {BankHold::Writing, BankHold::Reading, BankHold::Reserved})
                QTest::addRow("%s, %s", qPrintable(commands()[i].name), qPrintable(BankHold::name(hold))) << i << int(hold);
    }
    void aCommandOnAHeldBank()
    {
        QFETCH(int, command);
        QFETCH(int, hold);
        const Command& c = commands()[command];
        if (!whole_.count(c.name))
            whole_[c.name] = freeRun(c);
        const Outcome& whole = whole_[c.name];
        QVERIFY2(whole.bareError.isEmpty(), qPrintable(c.name + QStringLiteral(" on a free bank: ") + whole.bareError));

        QuestionWindowFixture f;
        frmMain& w = openChapter(f);
        if (c.prepare)
            c.prepare(f, w);
        const QStringList before = look(w);
        const QByteArray digest = fileDigest(f.databasePath());

        BankHold held(f.databasePath(), BankHold::Kind(hold));
        answerAny(f.boxes, c.answers);
        testsupport::seedDatabaseRandom(20261213);
        const QString bareError = run([&] { c.give(f, w); });
        const QStringList after = look(w);
        QStringList told;
        for (const forms::ShownBox& box : f.boxes.shown())
            if (namesRefusal(box.text))
                told << box.text;
        // The program shows a run-time error that escapes a command in a box of its own.
        if (namesRefusal(bareError))
            told << bareError;
        QVERIFY2(fileDigest(f.databasePath()) == digest, "the bank's file changed while it was held");
        // A step whose whole run shows nothing here is judged by its word:
        // refused when it told the refusal.
        const bool completed = whole.window == before
                                   ? told.isEmpty()
                                   : after == whole.window || (!told.isEmpty() && sameButUnread(whole.window, after));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        // 1. Told, or whole; never a run-time error reaching the user bare.
        QVERIFY2(bareError.isEmpty(), qPrintable(bareError));
        QVERIFY2(completed || !told.isEmpty(),
                 qPrintable(QStringLiteral("neither refused in a box nor done whole; boxes: ") +
                            [&] {
                                QStringList texts;
                                for (const forms::ShownBox& box : f.boxes.shown())
                                    texts << box.text.left(120);
                                return texts.join(QStringLiteral(" || "));
                            }() + QStringLiteral("\nthe window against the whole step's:\n") +
                            differences(whole.window, after)));
        // 3. The window as before, or as after the whole step.
        QVERIFY2(completed || after == before || (!told.isEmpty() && sameButUnread(before, after)),
                 qPrintable(QStringLiteral("refused, the window changed:\n") + differences(before, after)));

        // 4. Released, Next and End store what the step promised, no more.
        held.release();
        nextAndEnd(f, w);
        const QStringList& expected = completed ? whole.bank : untouched(c);
        const QStringList bank = bankRows(f.databasePath());
        QVERIFY2(bank == expected, qPrintable(QStringLiteral("the bank differs from %1:\n")
                                                  .arg(completed ? QStringLiteral("the whole step's")
                                                                 : QStringLiteral("Next and End alone"))
                                              + differences(expected, bank)));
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
