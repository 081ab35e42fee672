/*
 * Reads a chapter's question numbers from its recordset, either by walking the cursor back to the
 * last numbered row or by reading every row in place.
 */
#include "editing/ChapterCount.h"

#include "editing/NewRecordNumbers.h"
#include "platform/data/Recordset.h"
#include "platform/forms/TextBox.h"

namespace editing {

std::optional<qint64> lastNumberedQuestion(data::Recordset& chapterRows, const forms::TextBox& number)
{
    std::optional<qint64> lastNumbered;
    if (chapterRows.recordCount() > 0) {
        // Rows "3" then "" give 3 after one step back; the box follows the cursor.
        chapterRows.moveLast();
        // A last question without a number defers to the one before it.
        while (!chapterRows.bof() && !(lastNumbered = questionNumberValue(number.text())))
            chapterRows.movePrevious();
    }
    return lastNumbered;
}

QStringList questionNumbers(const data::Recordset& chapterRows)
{
    QStringList numbers;
    for (int row = 0; row < chapterRows.recordCount(); ++row)
        numbers << chapterRows.valueAt(row, QStringLiteral("QNUM")).toString();
    return numbers;
}

} // namespace editing
