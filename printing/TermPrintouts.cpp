/*
 * Builds the terminology printouts' text and lays it into a Composer. composeTermPrintout sets one
 * column and the header, then applies the print settings and keeps the names of those replaced by
 * defaults. It then writes each row's question entry through writeEntry, which breaks the page
 * when the measured entry will not fit. The glossary ends there. The two tests add a page break
 * and write the answer key for the same rows, restarting the numbering and the progress from the
 * first row.
 */
#include "printing/TermPrintouts.h"

#include "platform/print/Composer.h"

namespace printing {

namespace {

// Line breaks in printed text are a lone carriage return.
const QString br = QStringLiteral("\r");

// The Jeopardy test's answer line follows these words.
const QString whatIs = QStringLiteral("What is ");

int designAnswerLine(TermPrintout printout)
{
    // The line's design length in underscores, which termAnswerLine may shorten to what fits.
    return printout == TermPrintout::jeopardyTest ? 82 : 87;
}

void startPage(print::Composer& composer)
{
    composer.writeLine(QStringLiteral(" "));
    composer.writeLine(QStringLiteral(" "));
}

// An entry never splits across pages; one that does not fit starts the next
// page below the same two blank paragraphs as the first. The Jeopardy key
// measures its entry without the last break, so an entry that just fits
// without it stays on the page.
void writeEntry(print::Composer& composer, const QString& paragraph, const QString& measured)
{
    composer.measureEntry(measured);
    // A new page starts when the measured need exceeds the room left (fitLimit minus fitUsed); an
    // entry that exactly fills the rest stays.
    if (composer.fitNeed() > composer.fitLimit() - composer.fitUsed()) {
        composer.breakPage();
        startPage(composer);
    }
    composer.writeLine(paragraph);
}

} // namespace

QString termPrintoutCaption(TermPrintout printout)
{
    switch (printout) {
    case TermPrintout::glossary:
        return glossaryCaption;
    case TermPrintout::writtenTest:
        return writtenTestCaption;
    case TermPrintout::jeopardyTest:
        break;
    }
    return jeopardyCaption;
}

QString termPrintoutHeader(const PrintSettings& settings)
{
    return settings.hasOwnTitle() ? settings.headerTitle : QStringLiteral("Raze Verudev E/RE Drillmate Version 4.1");
}

QString termQuestionEntry(TermPrintout printout, int number, const TermRow& row, int answerLine)
{
    const QString n = QString::number(number) + QStringLiteral(") ");
    // A negative answerLine, the default, takes the design length; zero gives an empty line.
    const QString line(answerLine < 0 ? designAnswerLine(printout) : answerLine, u'_');
    switch (printout) {
    case TermPrintout::glossary:
        // For example, term "Ohm" and definition "unit" give "Ohm  -  unit" followed by two
        // carriage returns, with no number.
        return row.term + QStringLiteral("  - ") + QStringLiteral(" ") + row.definition + br + br;
    case TermPrintout::writtenTest:
        return n + row.term + QStringLiteral("  - ") + br + br + line + br + br;
    case TermPrintout::jeopardyTest:
        break;
    }
    return n + row.definition + QStringLiteral("  - ") + br + br + whatIs + line + br + br;
}

int termAnswerLine(print::Composer& composer, TermPrintout printout)
{
    const QString lead = printout == TermPrintout::jeopardyTest ? whatIs : QString();
    return composer.fillCount(lead, u'_', designAnswerLine(printout));
}

QString termKeyEntry(TermPrintout printout, int number, const TermRow& row)
{
    const QString answer = printout == TermPrintout::jeopardyTest ? row.term : row.definition;
    return QString::number(number) + QStringLiteral(")     ") + answer + br + br;
}

QStringList composeTermPrintout(print::Composer& composer, TermPrintout printout, const std::vector<TermRow>& rows,
                                const PrintSettings& settings, const std::function<void(double percent)>& progress)
{
    // Percent of rows done: the 3rd of 4 rows gives 75.0. An empty rows vector never calls it,
    // since neither loop runs.
    const auto passed = [&](int number) {
        if (progress)
            progress(number * 100.0 / double(rows.size()));
    };
    composer.setColumnCount(1);
    composer.setHeaderText(termPrintoutHeader(settings));
    const QStringList replaced = applyPrintSettings(composer, settings);
    composer.startDocument();
    startPage(composer);

    // Measured once, after the settings have been applied, so every question gets the same line
    // length.
    const int answerLine = termAnswerLine(composer, printout);
    int number = 0;
    for (const TermRow& row : rows) {
        const QString entry = termQuestionEntry(printout, ++number, row, answerLine);
        writeEntry(composer, entry, entry);
        passed(number);
    }
    if (printout == TermPrintout::glossary) {
        composer.endDocument();
        return replaced;
    }

    composer.breakPage();
    composer.setColumnCount(1);
    startPage(composer);
    number = 0;
    for (const TermRow& row : rows) {
        const QString entry = termKeyEntry(printout, ++number, row);
        // chopped(1) drops the final carriage return for measuring only; the full entry is still
        // written.
        writeEntry(composer, entry, printout == TermPrintout::jeopardyTest ? entry.chopped(1) : entry);
        passed(number);
    }
    composer.endDocument();
    return replaced;
}

} // namespace printing
