// The picture album of a set printed: each record's texts with its picture
// from the program's pictures folder, shown in the preview.

#include "printing/PictureAlbum.h"

#include "platform/core/Paths.h"
#include "platform/forms/App.h"
#include "platform/forms/Hourglass.h"
#include "platform/print/PrintControl.h"
#include "printing/PreviewDocument.h"
#include "printing/PrintSettings.h"
#include "printing/PrintedRows.h"
#include "printing/QuestionSetPrint.h"
#include "questionsets/QuestionSet.h"

namespace printing {

void printPictureAlbum(questionsets::QuestionSet& set)
{
    PackageResult result;
    // A bank another program holds is told as such: the print settings
    // and the records are read from it.
    if (!composedUnlessHeld(QStringLiteral("The picture album was not made"), [&] {
            const forms::Hourglass busy;
            const SetTitle title = setTitleParts(set, set.chapter());
            const QString programFolder = forms::App::current().path();
            std::vector<AlbumQuestion> questions;
            for (PrintedRecord& record : readSetRecords(set)) {
                const QString& name = record.pictureName;
                questions.push_back(
                    {std::move(record.question),
                     name.isEmpty() ? QString()
                                    : platform::joinProgramPath(programFolder, QStringLiteral("pictures/") + name)});
            }
            AlbumPictures pictures;
            result = composePictureAlbum(printDocument(), questions, storedPrintSettings(), title, pictures);
        }))
        return;
    if (toldComposed(result))
        showDocument(constructedTestPackage, Return::toCaller);
}

} // namespace printing
