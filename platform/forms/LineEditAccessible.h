#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace forms {

// Presents every one-line editor of the program (a text box's, a dialog's
// field, a spelling word) to assistive tools as Qt's own line edit does,
// with two differences. Its text is one run of one look: Qt's own reports
// runs of no characters, and a screen reader then leaves the field's last
// character unread ("firr" for "firre"). And the highlight a Tab leaves on a
// locked text box (the whole text selected, to show where the focus is) is
// no selection the user made, so it is not told: a screen reader hears the
// field's name, its role and its value, and no "selected" on the way in nor
// "unselected" on the way out; a selection the user makes is told as usual.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit* editor);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    int cursorPosition() const override;
    QRect characterRect(int offset) const override;
    int selectionCount() const override;
    int offsetAtPoint(const QPoint& point) const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QString text(int startOffset, int endOffset) const override;
    void removeSelection(int selectionIndex) override;
    void setCursorPosition(int position) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int characterCount() const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* editor() const;
    bool selectionTold() const;
};

// Registers the interface with Qt's accessibility, for the line edits of
// every window the program shows; repeated calls are harmless.
void installLineEditAccessibility();

} // namespace forms
