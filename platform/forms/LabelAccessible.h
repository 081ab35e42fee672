#pragma once

#include <QAccessibleWidget>

namespace forms {

class Label;

// Presents the program's labels to assistive tools. A label that the
// program answers clicks on (a flat label button, an answer's caption, a
// colour swatch) is a push button whose Press action clicks it; any other
// is static text. Which it is is asked each time, as a window may connect
// its click after the label was first presented.
//
// A label the window named for its role and made a Tab stop (a meaning shown
// beside its term) is read as a read-only field: its name, then the text it
// shows. Screen readers read a label by its name alone, so the text it shows
// would never be heard when the Tab reaches it.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(Label* label);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface, for a label read as a field: the text shown,
    // with no caret to move and nothing to select.
    void addSelection(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override { return 0; }
    QRect characterRect(int) const override { return {}; }
    int selectionCount() const override { return 0; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void selection(int, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    void removeSelection(int) override {}
    void setCursorPosition(int) override {}
    void setSelection(int, int, int) override {}
    int characterCount() const override;
    void scrollToSubstring(int, int) override {}

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    Label* label() const;
    bool readAsField() const;
};

// Registers the interface with Qt's accessibility; repeated calls are harmless.
void installLabelAccessibility();

} // namespace forms
