#pragma once

#include "contents/ContentsWindow.h"
#include "platform/forms/ImageBox.h"

namespace contents {

// The main table of contents: the program's home window and the table of
// contents of test bank 1. It owns the cursors on the chapter titles and the
// print settings row for the whole run, and closing it ends the program. What
// the user chose is not its own: it reads the settings face (settings/).
//
// Its code is spread over files by behaviour: the design (frmContents.cpp),
// its own activation steps (frmContents_activate.cpp) and its own buttons and
// menus (frmContents_commands.cpp); what every table of contents shares is in
// ContentsWindow, the chapter buttons' steps in ChapterButtons.
class frmContents : public ContentsWindow {
    Q_OBJECT
public:
    frmContents();
    ~frmContents() override;

    // ---- Cursors -------------------------------------------------------------
    // Data1 (Table3) holds the bank 1 chapter titles.
    data::DataControl* Data2; // Table6: print settings row

    // ---- Hidden boxes ----------------------------------------------------------
    // The screen-size text, " 1024 x 768", of the measure each activation
    // takes and leaves in the settings face for the question window.
    forms::TextBox* txtRes;

    // ---- Pictures ------------------------------------------------------------------
    forms::ImageBox* FXImage1; // the title picture; the start-up window places it

    // ---- Menus: the font, colour and speech items only the home window carries ------
    forms::Menu* mnuLoadNuvia;       // "Load Agent Programs"
    forms::Menu* mnuChangeFonts;     // "Change Screen Fonts"
    forms::Menu* mnuResetFonts;      // "Reset Screen Fonts"
    forms::Menu* mnuChangeFontColor; // "Change Font Color"
    forms::Menu* mnuChangeCanvas;    // "Change Canvas Color"

    // ---- Handlers ------------------------------------------------------------------
    void cmdTestBank2_Click() override;
    void cmdTestBank3_Click() override;
    void mnuLoadNuvia_Click();
    void mnuEnd_Click() override;
    void mnuChangeFonts_Click();
    void mnuResetFonts_Click();
    void mnuChangeFontColor_Click();
    void mnuChangeCanvas_Click();
    void mnuContents_Click() override;

protected:
    void Form_Load() override;
    void activateOwnParts() override;
};

} // namespace contents
