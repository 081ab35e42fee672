#include "platform/print/PrintControl.h"

#include "platform/core/Errors.h"
#include "platform/core/FileBeside.h"
#include "platform/core/Units.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/SavedTestFile.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace print {

void PrintControl::save(const QString& path) const
{
    saveSavedTest(path, document());
}

void PrintControl::load(const QString& path)
{
    replaceDocument(loadSavedTest(path));
}

namespace {

// The pages chosen in the print dialog; each copy is the whole range.
struct PrintRun {
    int first = 1;
    int last = 1;
    int copies = 1;
};

// Reads the chosen pages and copies, and tells the printer to make one copy,
// so no copy is printed twice over.
PrintRun chosenRun(const Document& document, QPrinter& printer)
{
    const int pages = int(document.pages.size());
    PrintRun run{1, pages, qMax(1, printer.copyCount())};
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        run.first = printer.fromPage();
        run.last = qMin(printer.toPage() > 0 ? printer.toPage() : pages, pages);
    }
    if (run.first > run.last)
        throw platform::errors::printerError(QStringLiteral("the chosen pages are not in the document"));
    printer.setCopyCount(1);
    return run;
}

// Paints the run on the device, page by page. After each step, failure()
// says why the device cannot go on (empty while it can); a step the device
// refuses without a reason is named by its own words.
template <class Failure>
void paintRun(const Document& document, QPagedPaintDevice& device, const PrintRun& run, const Failure& failure)
{
    QPainter painter;
    const auto stopIf = [&](bool refused, const QString& step) {
        const QString why = failure();
        if (!refused && why.isEmpty())
            return;
        if (painter.isActive())
            painter.end();
        throw platform::errors::printerError(why.isEmpty() ? step : why);
    };
    device.setPageSize(QPageSize(QSizeF(document.paper.width / double(platform::twipsPerInch),
                                        document.paper.height / double(platform::twipsPerInch)),
                                 QPageSize::Inch, QString(), QPageSize::FuzzyMatch));
    device.setPageMargins(QMarginsF(0, 0, 0, 0));
    stopIf(!painter.begin(&device), QStringLiteral("the printer cannot start printing"));
    bool firstPage = true;
    for (int copy = 0; copy < run.copies; ++copy) {
        for (int index = run.first; index <= run.last; ++index) {
            if (!firstPage)
                stopIf(!device.newPage(), QStringLiteral("the printer cannot start a new page"));
            firstPage = false;
            paintPage(painter, document.pages[std::size_t(index - 1)], document.paper,
                      device.pageLayout().fullRectPixels(device.logicalDpiX()));
        }
    }
    stopIf(!painter.end(), QStringLiteral("the printer cannot finish printing"));
}

// The pages go to a new file beside the chosen one, which takes its place
// only once it is whole: a full disk leaves an earlier file of that name as
// it was, and the user is told which file and why, whichever step the disk
// refused, and what became of the name.
void printToPdf(const Document& document, QPrinter& printer, const QString& target)
{
    const PrintRun run = chosenRun(document, printer);
    platform::FileBeside file(target);
    const auto failure = [&]() -> QString {
        if (file.failure().isEmpty())
            return QString();
        const QString left = file.replacesFile() ? QStringLiteral("the earlier file of that name was left as it was")
                                                 : QStringLiteral("no file of that name was made");
        return QStringLiteral("the PDF file '%1' could not be written (%2); %3").arg(target, file.failure(), left);
    };
    if (!file.failure().isEmpty())
        throw platform::errors::printerError(failure());
    QPdfWriter writer(&file);
    writer.setResolution(printer.resolution());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    writer.setPageLayout(printer.pageLayout());
    paintRun(document, writer, run, failure);
    if (!file.putInPlace())
        throw platform::errors::printerError(failure());
}

} // namespace

void printDocument(const Document& document, QPrinter& printer)
{
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (!target.isEmpty())
        return printToPdf(document, printer, target);
    const PrintRun run = chosenRun(document, printer);
    printer.setFullPage(true);
    paintRun(document, printer, run, [] { return QString(); });
}

} // namespace print
