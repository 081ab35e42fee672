/*
 * Gives every QLineEdit of the program an accessible interface of its own, built by a factory that
 * Qt asks for each object and that answers only for line edits. The interface reads and writes the
 * editor directly: offsets are positions in the editor's text, and edits replace the whole text
 * through setText. The selection it reports passes through selectionTold, which asks the enclosing
 * TextBox, when there is one, whether the highlight is only the focus mark.
 */
#include "platform/forms/LineEditAccessible.h"

#include "platform/forms/TextBox.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace forms {

namespace {
// The editor's direct parent decides; a null editor or any other parent gives nullptr.
TextBox* boxOf(const QObject* editor)
{
    return editor ? qobject_cast<TextBox*>(editor->parent()) : nullptr;
}

// Returns nullptr for any object that is not a QLineEdit, leaving it to other factories and Qt's
// defaults.
QAccessibleInterface* editorFactory(const QString&, QObject* object)
{
    auto* editor = qobject_cast<QLineEdit*>(object);
    return editor ? new LineEditAccessible(editor) : nullptr;
}
} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::editor() const
{
    return static_cast<QLineEdit*>(widget());
}

bool LineEditAccessible::selectionTold() const
{
    // No selected text means nothing to tell; otherwise it is told unless the editor sits in a
    // TextBox that calls it the focus highlight.
    if (!editor()->hasSelectedText())
        return false;
    const TextBox* box = boxOf(editor());
    return !box || !box->selectionIsFocusHighlight();
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    // A password field gives the masked characters it shows, never the typed text.
    if (t == QAccessible::Value)
        return editor()->echoMode() == QLineEdit::Normal ? editor()->text() : editor()->displayText();
    const QString told = QAccessibleWidget::text(t);
    // An empty field describes itself by the hint it shows.
    if (told.isEmpty() && t == QAccessible::Description)
        return editor()->placeholderText();
    return told;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    editor()->setText(text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (editor()->isReadOnly())
        state.readOnly = true;
    else
        state.editable = true;
    if (editor()->echoMode() != QLineEdit::Normal)
        state.passwordEdit = true;
    state.selectableText = true;
    return state;
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Each interface is cast to its own base so the returned pointer lands on the right subobject
    // of the multiple inheritance.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

// The text has one look throughout: one run of no attributes. A run of no
// characters, as the toolkit's own line edit reports, makes a screen reader
// leave the last character of the field unread.
QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

int LineEditAccessible::cursorPosition() const
{
    return editor()->cursorPosition();
}

// Measured from the caret, which the editor places for its scrolling and
// alignment.
QRect LineEditAccessible::characterRect(int offset) const
{
    // Empty for an offset past the end and for every field that does not echo normally, so neither
    // gets a rectangle.
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return QRect();
    const QFontMetrics metrics(editor()->font());
    const QRect caret = editor()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretAt = editor()->cursorPosition();
    const QString all = editor()->text();
    // With the caret at 5, offset 8 lies right of it by the width of characters 5 to 7; offset 2
    // lies left of it by the width of characters 2 to 4.
    const int x = offset >= caretAt ? caret.x() + metrics.horizontalAdvance(all.mid(caretAt, offset - caretAt))
                                    : caret.x() - metrics.horizontalAdvance(all.mid(offset, caretAt - offset));
    QRect rect(x, caret.y(), metrics.horizontalAdvance(character), metrics.height());
    // Tools expect screen coordinates.
    rect.moveTo(editor()->mapToGlobal(rect.topLeft()));
    return rect;
}

int LineEditAccessible::selectionCount() const
{
    return selectionTold() ? 1 : 0;
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const
{
    return editor()->cursorPositionAt(editor()->mapFromGlobal(point));
}

void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only index 0 exists, and only while the selection is told.
    if (selectionIndex != 0 || !selectionTold())
        return;
    *startOffset = editor()->selectionStart();
    *endOffset = *startOffset + int(editor()->selectedText().size());
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    // Masked text is never handed out, in whole or in part.
    if (startOffset > endOffset || editor()->echoMode() != QLineEdit::Normal)
        return QString();
    return editor()->text().mid(startOffset, endOffset - startOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        editor()->deselect();
}

void LineEditAccessible::setCursorPosition(int position)
{
    editor()->setCursorPosition(position);
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        editor()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(editor()->text().size());
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // Moving the caret to the end and then to the start makes the editor scroll both into view
    // where it can, leaving the caret at the start.
    editor()->setCursorPosition(endIndex);
    editor()->setCursorPosition(startIndex);
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // Each edit rebuilds the text and sets it whole, so the caret and any selection are the
    // editor's to reset.
    editor()->setText(editor()->text().remove(startOffset, endOffset - startOffset));
}

void LineEditAccessible::insertText(int offset, const QString& text)
{
    editor()->setText(editor()->text().insert(offset, text));
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    editor()->setText(editor()->text().replace(startOffset, endOffset - startOffset, text));
}

void installLineEditAccessibility()
{
    QAccessible::installFactory(editorFactory);
}

} // namespace forms
