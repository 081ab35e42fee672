#pragma once

#include "platform/data/DataControl.h"
#include "platform/forms/Announcer.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "questionsets/QuestionSet.h"

#include <QStringList>

#include <optional>

namespace appearance {
class SkinBackground;
}
namespace platform {
class RuntimeError;
}

namespace questionsets {

// "Create A Random Test From Multiple Chapters": the user drags chapter
// titles from the chapter list into the test's list (at most 24), or moves
// them there by Space or Enter, picks a
// level, may give a title, types the number of questions and creates the
// test, which replaces the question window's set with a random draw from
// those chapters. The window keeps its choices while it is loaded, hidden or
// not; Cancel unloads it and the next opening starts afresh.
//
// Its code: the design (frmSelect.cpp), loading and the skin
// (frmSelect_load.cpp), choosing chapters and options
// (frmSelect_choices.cpp) and creating the test (frmSelect_create.cpp).
class frmSelect : public forms::Form {
    Q_OBJECT
public:
    frmSelect();
    ~frmSelect() override;

    // ---- The chapter list -------------------------------------------------
    data::DataControl* Data1;   // Table4, the chapter list
    forms::TextBox* txtChapter; // hidden, bound to Data1's Chapter while the list is filled

    // ---- Choosing chapters ------------------------------------------------
    forms::Label* Label1;     // "Available Chapters"
    forms::ListBox* List1;    // chapters that can still be chosen
    forms::Label* Label2;     // "Chapters To Include In Random Test"
    forms::ListBox* List2;    // the chosen chapters, in the order they were dropped
    forms::Label* Label3;     // "Chapter Count"
    forms::TextBox* txtCount; // the number of chosen chapters, "0" to "24"
    forms::CommandButton* cmdClear;

    // ---- Title, level and size of the test ----------------------------------
    forms::CheckBox* chkTitle; // opens and closes the title box
    forms::TextBox* txtTitle;  // "Enter Test Title Here!" until the check box is first used
    forms::Frame* fraLevel;
    forms::OptionButton* opt1;   // "Level 1"
    forms::OptionButton* opt2;   // "Level 2"
    forms::OptionButton* optAll; // "Both Levels", the design's choice
    forms::Label* Label4;        // "Enter Number Of Questions ->"
    forms::TextBox* txtNum;      // the number of questions as typed; empty: asked for
    forms::CommandButton* cmdCreate;
    forms::CommandButton* cmdExit; // "&Cancel", also the Escape key

    appearance::SkinBackground* fxBack; // the skin's picture behind every control
    forms::Announcer* announcer;        // tells a chapter moved and the count

    // ---- Steps ----------------------------------------------------------------
    void List1_MouseDown(int button, int shift, int x, int y);
    void List2_MouseDown(int button, int shift, int x, int y);
    void List1_DragDrop(const QString& source);
    void List2_DragDrop(const QString& source);
    void List1_KeyPress(int& keyAscii);
    void List2_KeyPress(int& keyAscii);
    void cmdClear_Click();
    void chkTitle_Click();
    void txtNum_KeyPress(int& keyAscii);
    void cmdCreate_Click();
    void cmdExit_Click();

    // Shows the window on its chapter list; while another program holds the
    // bank the window is not opened and the user is told why.
    void showChapters();

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void designChapterLists(QWidget& canvas);
    void designTestOptions(QWidget& canvas);

    // The chapter list into List1, once: at load, or at the showing when
    // the file refused it then. Throws while the file refuses it.
    void readChapters();
    // Every title of the chapter list that is not empty, read afresh.
    QStringList chapterTitles();
    // List1 := these titles.
    void showAvailable(const QStringList& titles);
    // Moves `from`'s current entry to the end of `to` when it is the dragged
    // text; the count follows the chosen list, and the move is told.
    void moveCurrentEntry(forms::ListBox& from, forms::ListBox& to, const QString& source);
    // A key on a list that moves its entry drops it where `drop` does.
    void dragByKey(int& keyAscii, forms::ListBox& from, void (frmSelect::*drop)(const QString&));
    QStringList chosenChapters() const;
    // The number of questions: the number box, or asked for when it is
    // empty; none when the user cancelled or the number was refused.
    std::optional<int> numberOfQuestions();
    // Puts the question window back on its whole table after a failed draw.
    void recoverFromFailedDraw(bool setTouched);
    // Tells a draw another program's hold refused and puts the question
    // window's set back as it was `before` the draw touched it.
    void tellDrawRefused(const platform::RuntimeError& error, const std::optional<QuestionSet::Shown>& before);

    bool chaptersRead_ = false; // List1 holds the chapter list as read
};

} // namespace questionsets
