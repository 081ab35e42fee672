// The set menus that reload the current chapter or the whole question table:
// in stored or random order, as a random test of a chosen size, or after the
// level filter was cleared.

#include "questionsets/SetMenus.h"

#include "platform/data/DataControl.h"
#include "platform/forms/App.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Hourglass.h"
#include "questiondb/QuestionDatabase.h"
#include "questionsets/CountPrompt.h"
#include "questionsets/QuestionSet.h"
#include "questionsets/SetLoading.h"
#include "settings/Markers.h"

#include <optional>

namespace questionsets {

namespace {

// The markers of sets that are no chapter: a review's, the double click's,
// and the empty one a draw that found no question leaves.
bool namesAChapter(const QString& marker)
{
    return !marker.isEmpty() && marker != markers::drillSet && marker != markers::chapterWrong
           && marker != markers::unlockedByNumber;
}

enum class Order { Stored, Random };

// The query that draws the set on screen again in `order`: the marker's
// chapter, the whole bank, or the review shown. None for a set that names no
// chapter and is no review (a search's or a test's after a review, a draw
// that found nothing): taken for a chapter, its title would show an empty
// window.
std::optional<QString> redrawQuery(const QuestionSet& set, Order order)
{
    const QString marker = set.marker();
    if (marker == markers::wholeBank || namesAChapter(marker))
        return order == Order::Random ? randomizeQuery(marker) : orderQuery(marker);
    const QString review = set.reviewShown();
    if (review.isEmpty())
        return std::nullopt;
    return order == Order::Random ? inRandomOrder(review) : review;
}

void refuseRedraw()
{
    forms::msgBox(QStringLiteral("The questions shown cannot be ordered or randomized. Please choose a chapter first."),
                  forms::vbOKOnly + forms::vbExclamation, QStringLiteral("Brisolt Speaks"));
}

} // namespace

bool showInOrder(QuestionSet& set)
{
    const std::optional<QString> query = redrawQuery(set, Order::Stored);
    if (!query) {
        refuseRedraw();
        return false;
    }
    set.setQuery(*query);
    set.countStep();
    set.markStep();
    set.setCaption(QStringLiteral("Questions Ordered"));
    return true;
}

bool showRandomized(QuestionSet& set)
{
    const std::optional<QString> query = redrawQuery(set, Order::Random);
    if (!query) {
        refuseRedraw();
        return false;
    }
    forms::Hourglass busy;
    set.setCaption(QStringLiteral("Questions Randomized"));
    set.setCaption(QStringLiteral("Questions Have Been Randomized"));
    set.randomRequery(*query);
    set.countStep();
    set.markStep();
    return true;
}

void drawChapterTest(QuestionSet& set)
{
    // The caption stays even when the user cancels.
    set.setCaption(QStringLiteral("Random Test - Current Chapter"));
    const std::optional<int> count = askQuestionCount();
    if (!count)
        return;
    set.randomRequery(currentChapterTestQuery(*count, set.chapter(), set.level()));
    // The chapter of the test's first record; empty when the draw found none.
    set.setMarker(set.chapter());
    set.countStep();
    set.markStep();
}

void drawBankTest(QuestionSet& set)
{
    const std::optional<int> count = askQuestionCount();
    if (!count)
        return;
    set.setCaption(QStringLiteral("All Questions Randomized"));
    set.randomRequery(entireBankTestQuery(*count, set.level()));
    set.setMarker(markers::wholeBank);
    set.countStep();
    set.markStep();
}

// The resets count and mark the set they load, as every other load does:
// the count and the last question belong to the set on screen, not to a
// random test shown before.

void resetLevels(QuestionSet& set)
{
    set.setRoute(QString());
    set.setQuery(resetLevelsQuery(set.marker()));
    set.countStep();
    set.markStep();
    set.setCaption(QStringLiteral("Levels Have Been Reset"));
}

void resetChapter(QuestionSet& set)
{
    set.setQuery(resetChapterQuery(set.chapter()));
    set.countStep();
    set.markStep();
    set.setCaption(QStringLiteral("Chapter Has Been Reset"));
}

void resetToBank(QuestionSet& set)
{
    set.cursor().setDatabaseName(questiondb::databasePath(forms::App::current().path()));
    set.setQuery(QStringLiteral("Table1"));
    set.countStep();
    set.markStep();
    set.setCaption(QStringLiteral("Questions Reset"));
}

} // namespace questionsets
