#pragma once

#include "platform/forms/Form.h"

namespace appearance {
class SkinBackground;
}
namespace forms {
class CommandButton;
class ImageBox;
class ListBox;
class TextBox;
} // namespace forms

namespace appearance {

// "Change Interface Skin": the user picks one of the offered skins, sees its
// picture and background at once, and the pick is stored at once, so every
// window of the program paints it the next time it becomes active.
class frmSkin : public forms::Form {
    Q_OBJECT
public:
    frmSkin();

    forms::TextBox* txtSkin;              // the stored skin, taken from the settings at load and kept with each pick
    forms::ListBox* List1;                // the offered skins, in the table's order
    forms::ImageBox* fxSkin;              // the picked skin's own picture
    appearance::SkinBackground* FXImage1; // the chooser's background
    forms::CommandButton* Command1;       // "E&xit"

    // Shows the chooser on the skin the settings hold; while another
    // program holds the file, so that the skin every window paints cannot
    // be read, says so and is not shown.
    void showSkins();

    void List1_Click();
    void Command1_Click();

protected:
    void Form_Load() override;

private:
    // The name as the stored skin, and its picture in the preview when it
    // is a skin of the table.
    void showStored(const QString& name);
    // Stores the name as the skin of every window; false, after telling
    // the user, when the row cannot be written.
    bool storePick(const QString& name);
};

} // namespace appearance
