/*
 * Shows every message, input, file, printer, font and colour box, either as a real Qt dialog or,
 * in scripted mode, from a queue of answers. A style integer is decoded by masks into buttons,
 * icon and default button, and each box's cancel answer is derived from these. In scripted mode,
 * each request builds a ShownBox and takes the next queued answer of the matching type through
 * takeScripted. It then records the box, unexpected when no fitting answer was waiting. The free
 * functions forward to the current module and stop the program when none is set.
 */
#include "platform/forms/Dialogs.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/MessageText.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <optional>

namespace forms {

namespace {

Dialogs*& currentDialogs()
{
    // A single pointer shared by current(), setCurrent() and the destructor; the module does not
    // own what it points to.
    static Dialogs* current = nullptr;
    return current;
}

// The answers a box offers, in the order its buttons stand.
QList<int> offeredAnswers(int style)
{
    // Any buttons value not listed, including OK alone, gives a single OK answer.
    switch (style & msgBoxButtonsMask) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

int defaultButtonNumber(int style)
{
    // A default field of 1 gives button 2. On an OK-only box, which offers one answer, that is out
    // of range and falls back to button 1.
    const int number = ((style & msgBoxDefaultMask) >> 8) + 1;
    return number <= offeredAnswers(style).size() ? number : 1;
}

int defaultAnswer(int style)
{
    // The fallback above keeps this index within the offered answers.
    return offeredAnswers(style)[defaultButtonNumber(style) - 1];
}

QMessageBox::StandardButton standardButtonFor(int answer)
{
    // vbOK and any value not listed map to Ok.
    switch (answer) {
    case vbCancel:
        return QMessageBox::Cancel;
    case vbAbort:
        return QMessageBox::Abort;
    case vbRetry:
        return QMessageBox::Retry;
    case vbIgnore:
        return QMessageBox::Ignore;
    case vbYes:
        return QMessageBox::Yes;
    case vbNo:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

// A word too long for any line (a keyword of hundreds of letters, a long
// path) would widen the box to the screen's limit and still be cut there.
// The box's text is shown by a MessageText in its label's place, which
// breaks such a word at the line's end and leaves the text as it is; the
// hidden label keeps it too, as the box's text() that assistive technology
// reads from the box itself.
void showTextBreakingLongWords(QMessageBox& box)
{
    // The label is found by its object name. If it is missing or not in a grid layout, the box
    // keeps its own text display.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    const int index = label && grid ? grid->indexOf(label) : -1;
    if (index < 0)
        return; // laid out otherwise: the label shows the text as it wraps it
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // The cell and spans are read so that the replacement takes exactly the label's place.
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    auto* shown = new MessageText(label->text(), &box);
    shown->setAlignment(label->alignment());
    shown->setContentsMargins(label->contentsMargins());
    shown->setMargin(label->margin());
    shown->setSelectable(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    label->hide();
    shown->stackUnder(label); // read before the buttons, where the label stood
    grid->addWidget(shown, row, column, rowSpan, columnSpan);
    // A box grows with its text up to half the screen, at most 500 pixels,
    // and wraps the text beyond that; the text's lines stop where the box
    // would, after the icon and the margins beside them.
    const int boxLimit = qMin(box.screen()->availableGeometry().width() / 2, 500);
    // Example: a screen 1920 pixels wide gives a box limit of min(960, 500) = 500. If the box's
    // hint is 620 and the text's hint is 400, the icon and margins take 220, so lines stop at 280.
    shown->setLineLimit(boxLimit - (box.sizeHint().width() - shown->sizeHint().width()));
}

QMessageBox::Icon iconFor(int style)
{
    // Any icon value not listed shows no icon.
    switch (style & msgBoxIconMask) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

Dialogs::~Dialogs()
{
    // Destroying a module that is not current leaves the current one in place.
    if (currentDialogs() == this)
        currentDialogs() = nullptr;
}

Dialogs* Dialogs::current()
{
    return currentDialogs();
}

void Dialogs::setCurrent(Dialogs* dialogs)
{
    currentDialogs() = dialogs;
}

QString Dialogs::applicationTitle() const
{
    return applicationTitle_.isEmpty() ? QCoreApplication::applicationName() : applicationTitle_;
}

int Dialogs::cancelAnswer(int style)
{
    // Boxes with a Cancel button answer Cancel; OK alone answers OK; Yes/No
    // and Abort/Retry/Ignore have no way out but their default button.
    const QList<int> offered = offeredAnswers(style);
    // For Yes/No with its default field at 1, the answer is vbNo, because defaultAnswer picks
    // button 2.
    if (offered.contains(vbCancel))
        return vbCancel;
    if (offered.size() == 1)
        return offered.front();
    return defaultAnswer(style);
}

int Dialogs::msgBox(const QString& text, int style)
{
    return msgBox(text, style, applicationTitle());
}

int Dialogs::msgBox(const QString& text, int style, const QString& title)
{
    // Outside scripted mode, the box is really shown and its answer comes from the user.
    if (!scripted_)
        return showMessageBox(text, style, title);
    ShownBox box;
    box.kind = ShownBox::Kind::Message;
    box.title = title;
    box.text = text;
    box.buttons = style & msgBoxButtonsMask;
    box.icon = style & msgBoxIconMask;
    box.defaultButton = defaultButtonNumber(style);
    // The style is passed along so that the scripted answer can be checked against this box's
    // buttons.
    return answerScripted(std::move(box), style);
}

namespace {

// What a scripted answer was meant for, for the report of a mismatch.
const char* dialogMeant(const Dialogs::Answer& answer)
{
    // The index follows the order of the Answer variant's alternatives. A new alternative needs
    // its own case here, or it is reported as a colour dialog.
    switch (answer.index()) {
    case 0:
        return "a message box";
    case 1:
        return "an input box";
    case 2:
        return "a file dialog";
    case 3:
        return "a printer dialog";
    case 4:
        return "a font dialog";
    default:
        return "a colour dialog";
    }
}

} // namespace

template <class T>
std::optional<T> Dialogs::takeScripted(ShownBox& box)
{
    if (answers_.empty()) {
        box.expected = false;
        box.problem = QStringLiteral("no scripted answer left");
        return std::nullopt;
    }
    if (!std::holds_alternative<T>(answers_.front())) {
        // Left in the queue: it belongs to a box still to come.
        box.expected = false;
        box.problem =
            QStringLiteral("the next scripted answer is for %1").arg(QLatin1String(dialogMeant(answers_.front())));
        return std::nullopt;
    }
    // The answer is moved out before the pop, since front() is invalid afterwards.
    T answer = std::get<T>(std::move(answers_.front()));
    answers_.pop_front();
    return answer;
}

int Dialogs::answerScripted(ShownBox box, int style)
{
    // The box starts from its cancel answer, so an empty queue, a mistyped answer or an answer
    // that is not one of its buttons all give what Escape would. An int answer that is not a
    // button is still taken off the queue.
    int answer = cancelAnswer(style);
    if (const std::optional<int> scripted = takeScripted<int>(box)) {
        if (offeredAnswers(style).contains(*scripted)) {
            answer = *scripted;
        } else {
            box.expected = false;
            box.problem = QStringLiteral("scripted answer %1 is not a button of this box").arg(*scripted);
        }
    }
    box.answer = answer;
    record(std::move(box));
    return answer;
}

QString Dialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (!scripted_)
        return showInputBox(prompt, title, defaultText);
    ShownBox box;
    box.kind = ShownBox::Kind::Input;
    box.title = title;
    box.text = prompt;
    box.buttons = vbOKCancel;
    box.defaultText = defaultText;
    return answerScriptedInput(std::move(box));
}

QString Dialogs::answerScriptedInput(ShownBox box)
{
    // With no fitting answer, the input box returns "", as a cancelled one does.
    QString answer;
    if (std::optional<QString> scripted = takeScripted<QString>(box))
        answer = *scripted;
    box.answer = answer;
    record(std::move(box));
    return answer;
}

QString FileRequest::savedPath(const QString& chosen) const
{
    // In Open mode, or with no required suffix, the name is returned unchanged. A Save of "report"
    // with suffix "qfx" gives "report.qfx".
    if (mode != Mode::Save || requiredSuffix.isEmpty())
        return chosen;
    const QString ending = QLatin1Char('.') + requiredSuffix;
    return chosen.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
}

QString Dialogs::fileDialog(const FileRequest& request)
{
    if (!scripted_)
        return showFileDialog(request);
    ShownBox box;
    box.kind = ShownBox::Kind::File;
    box.title = request.mode == FileRequest::Mode::Save ? QStringLiteral("Save As") : QStringLiteral("Open");
    box.text = request.filter;
    box.buttons = vbOKCancel;
    box.defaultText = request.fileName;
    QString path;
    // A cancelled, missing or mistyped answer leaves the path empty. The suffix is added only to a
    // non-empty path, so a cancel still returns "".
    if (const std::optional<FileAnswer> scripted = takeScripted<FileAnswer>(box); scripted && scripted->accepted)
        path = scripted->path;
    if (!path.isEmpty())
        path = request.savedPath(path);
    box.answer = path;
    record(std::move(box));
    return path;
}

bool Dialogs::printDialog(QPrinter& printer, int pageCount)
{
    if (!scripted_)
        return showPrintDialog(printer, pageCount);
    ShownBox box;
    box.kind = ShownBox::Kind::Printer;
    box.title = QStringLiteral("Print");
    box.buttons = vbOKCancel;
    const std::optional<PrintAnswer> scripted = takeScripted<PrintAnswer>(box);
    // scripted may be empty. Only an accepted choice touches the printer.
    const bool accepted = scripted && scripted->accepted;
    if (accepted)
        applyPrintChoice(printer, scripted->choice);
    // The copies are recorded as scripted, while applyPrintChoice sets the printer to at least 1.
    box.answer = accepted ? scripted->choice.copies : 0;
    record(std::move(box));
    return accepted;
}

std::optional<FontChoice> Dialogs::fontDialog(const QString& title, const FontChoice& initial)
{
    if (!scripted_)
        return showFontDialog(title, initial);
    ShownBox box;
    box.kind = ShownBox::Kind::Font;
    box.title = title;
    box.buttons = vbOKCancel;
    box.defaultText = initial.name;
    std::optional<FontChoice> chosen;
    if (const std::optional<FontAnswer> scripted = takeScripted<FontAnswer>(box); scripted && scripted->accepted)
        chosen = scripted->font;
    box.answer = chosen ? chosen->name : QString();
    record(std::move(box));
    return chosen;
}

std::optional<int> Dialogs::colorDialog(int initial)
{
    if (!scripted_)
        return showColorDialog(initial);
    ShownBox box;
    box.kind = ShownBox::Kind::Color;
    box.title = QStringLiteral("Color");
    box.buttons = vbOKCancel;
    // The initial colour is recorded as decimal text.
    box.defaultText = QString::number(initial);
    std::optional<int> chosen;
    if (const std::optional<ColorAnswer> scripted = takeScripted<ColorAnswer>(box); scripted && scripted->accepted)
        chosen = scripted->color;
    // -1 records a cancelled or unexpected colour dialog.
    box.answer = chosen.value_or(-1);
    record(std::move(box));
    return chosen;
}

void Dialogs::clearScript()
{
    // Both the queue and the record are emptied, so a test starting afresh sees neither old
    // answers nor old boxes.
    answers_.clear();
    shown_.clear();
}

QList<ShownBox> Dialogs::unexpected() const
{
    QList<ShownBox> result;
    for (const ShownBox& box : shown_) {
        if (!box.expected)
            result.append(box);
    }
    return result;
}

int Dialogs::showMessageBox(const QString& text, int style, const QString& title)
{
    // The box opens over the active window, which is also the window it blocks.
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText); // the text shows as written, "<" and all
    box.setText(text);
    box.setIcon(iconFor(style));
    const QList<int> offered = offeredAnswers(style);
    QList<QAbstractButton*> buttons;
    for (int answer : offered)
        buttons.append(box.addButton(standardButtonFor(answer)));
    // addButton with a standard button returns a QPushButton, kept in the list as its base class.
    // The index is in range because of defaultButtonNumber's fallback.
    box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultButtonNumber(style) - 1]));
    // cancelAnswer always returns one of the offered answers (Cancel, the single answer or the
    // default one), so indexOf finds its button.
    box.setEscapeButton(buttons[offered.indexOf(cancelAnswer(style))]);
    showTextBreakingLongWords(box);
    box.exec();
    const int clicked = int(buttons.indexOf(box.clickedButton()));
    // When no button of this box was clicked, the cancel answer is returned.
    return clicked >= 0 ? offered[clicked] : cancelAnswer(style);
}

QString Dialogs::showInputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(prompt);
    // The prompt is shown as plain text, as the message box's text is.
    if (auto* label = dialog.findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(defaultText);
    // A cancel and an empty typed text both return "".
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

namespace {
Dialogs& requireCurrent(const QString& text)
{
    Dialogs* dialogs = Dialogs::current();
    // qFatal ends the program; the text names the box that was asked for.
    if (!dialogs)
        qFatal("A box was asked for with no dialog module set: %s", qPrintable(text));
    return *dialogs;
}
} // namespace

int msgBox(const QString& text, int style)
{
    return requireCurrent(text).msgBox(text, style);
}

int msgBox(const QString& text, int style, const QString& title)
{
    return requireCurrent(text).msgBox(text, style, title);
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    return requireCurrent(prompt).inputBox(prompt, title, defaultText);
}

QString fileDialog(const FileRequest& request)
{
    // The filter stands for the box in the fatal message.
    return requireCurrent(request.filter).fileDialog(request);
}

bool printDialog(QPrinter& printer, int pageCount)
{
    return requireCurrent(QStringLiteral("the printer dialog")).printDialog(printer, pageCount);
}

std::optional<FontChoice> fontDialog(const QString& title, const FontChoice& initial)
{
    return requireCurrent(QStringLiteral("the font dialog")).fontDialog(title, initial);
}

std::optional<int> colorDialog(int initial)
{
    return requireCurrent(QStringLiteral("the colour dialog")).colorDialog(initial);
}

void beep()
{
    QApplication::beep();
}

} // namespace forms
