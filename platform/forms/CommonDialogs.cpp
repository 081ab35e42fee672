// The file, printer, font and colour dialogs as the user sees them, and what
// a choice in them does to the printer.

#include "platform/forms/CommonDialogs.h"

#include "platform/forms/Dialogs.h"
#include "platform/gdi/Color.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace forms {

QString qtFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype at = 0; at + 1 < parts.size(); at += 2) {
        const QString description = parts[at].trimmed();
        QStringList patterns;
        for (const QString& pattern : parts[at + 1].split(QLatin1Char(';'))) {
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        }
        if (patterns.isEmpty())
            continue;
        const QString named = QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
        filters << (description.contains(named) ? description : (description + QLatin1Char(' ') + named).trimmed());
    }
    return filters.join(QStringLiteral(";;"));
}

void applyPrintChoice(QPrinter& printer, const PrintChoice& choice)
{
    printer.setCopyCount(qMax(1, choice.copies));
    if (choice.fromPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(choice.fromPage, qMax(choice.fromPage, choice.toPage));
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    if (!choice.outputFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(choice.outputFile);
    }
}

QString Dialogs::showFileDialog(const FileRequest& request)
{
    const bool save = request.mode == FileRequest::Mode::Save;
    QFileDialog dialog(QApplication::activeWindow(), save ? QStringLiteral("Save As") : QStringLiteral("Open"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name that gets its extension after the dialog closes is asked about
    // here, under the name that will be written; the dialog's own prompt
    // would ask about the name as typed.
    const bool completed = save && !request.requiredSuffix.isEmpty();
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt) || completed);
    dialog.setNameFilter(qtFileFilter(request.filter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return {};
        const QString path = request.savedPath(dialog.selectedFiles().value(0));
        if (!completed || !request.overwritePrompt || !QFileInfo::exists(path))
            return path;
        const auto replace = QMessageBox::warning(
            &dialog, dialog.windowTitle(),
            QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (replace == QMessageBox::Yes)
            return path;
        dialog.selectFile(QFileInfo(path).fileName());
    }
}

bool Dialogs::showPrintDialog(QPrinter& printer, int pageCount)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setMinMax(1, qMax(1, pageCount));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<FontChoice> Dialogs::showFontDialog(const QString& title, const FontChoice& initial)
{
    QFont start;
    if (!initial.name.isEmpty()) {
        start.setFamily(initial.name);
        if (initial.size > 0)
            start.setPointSizeF(initial.size);
        start.setBold(initial.bold);
        start.setItalic(initial.italic);
    }
    bool accepted = false;
    const QFont font = QFontDialog::getFont(&accepted, start, QApplication::activeWindow(), title);
    if (!accepted)
        return std::nullopt;
    return FontChoice{font.family(), font.pointSizeF(), font.bold(), font.italic()};
}

namespace {

// The dialog applies its HTML field only as the user types into it; a colour
// name that assistive technology set there is applied once the field has
// settled, when it names another colour than the one shown.
void applyHtmlFieldWhenSetWithoutKeys(QColorDialog& dialog)
{
    for (auto* field : dialog.findChildren<QLineEdit*>()) {
        // The number fields are spin boxes; their editors are no colour names.
        if (qobject_cast<QAbstractSpinBox*>(field->parentWidget()))
            continue;
        QObject::connect(field, &QLineEdit::textChanged, &dialog, [&dialog, field] {
            QMetaObject::invokeMethod(
                &dialog,
                [&dialog, field] {
                    QString name = field->text().trimmed();
                    if (!name.startsWith(QLatin1Char('#')))
                        name.prepend(QLatin1Char('#'));
                    const QColor named = QColor::fromString(name);
                    if (named.isValid() && named.rgb() != dialog.currentColor().rgb())
                        dialog.setCurrentColor(named);
                },
                Qt::QueuedConnection);
        });
    }
}

} // namespace

std::optional<int> Dialogs::showColorDialog(int initial)
{
    QColorDialog dialog(gdi::toQColor(gdi::ColorRef(initial)), QApplication::activeWindow());
    applyHtmlFieldWhenSetWithoutKeys(dialog);
    if (dialog.exec() != QDialog::Accepted || !dialog.selectedColor().isValid())
        return std::nullopt;
    return int(gdi::fromQColor(dialog.selectedColor()));
}

} // namespace forms
