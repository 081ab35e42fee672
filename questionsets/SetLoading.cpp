/*
 * Builds the query text each set loader hands the question set. Chapter titles go through the
 * quoting helper, and a level becomes a condition on FF. The whole-bank marker picks a named field
 * list over the whole table rather than a chapter filter. Random sets sort by Rnd(id), so each run
 * orders the rows afresh, and the tests keep the first `count` rows with a Top clause. For
 * example, chapterQuery("Captain's Duties") quotes the title with its quote doubled, so the
 * apostrophe stays inside the string.
 */
#include "questionsets/SetLoading.h"

#include "platform/data/Quoting.h"
#include "settings/Markers.h"

namespace questionsets {

using data::sqlText;

QString chapterQuery(const QString& title)
{
    return QStringLiteral("SELECT * FROM table1 where Chapter=") + sqlText(title);
}

QString levelText(Level level)
{
    // Anything but Level::One gives the level-two text, Both included, so callers pass only One or
    // Two; the shown callers check for Both first.
    return level == Level::One ? markers::levelOne : markers::levelTwo;
}

Level levelOf(const QString& route)
{
    // Matches the whole route text: "1" gives One, "2" gives Two, and any other text, empty
    // included, gives Both.
    if (route == markers::levelOne)
        return Level::One;
    if (route == markers::levelTwo)
        return Level::Two;
    return Level::Both;
}

QString orderQuery(const QString& marker)
{
    // Every marker except the whole-bank one is taken as a chapter title.
    if (marker != markers::wholeBank)
        return chapterQuery(marker);
    return QStringLiteral("SELECT id, elephant, call, question, answer,a,b,c,d, picture, memo, qnum, x, FF, picbox, "
                          "snoop, A1, B1, C1, D1, page, photo, chapter FROM table1 ");
}

QString randomizeQuery(const QString& marker)
{
    if (marker != markers::wholeBank)
        return chapterQuery(marker) + QStringLiteral("ORDER BY Rnd(id);");
    return QStringLiteral("SELECT id, elephant, call, d_strip1, question, answer,a,b,c,d, picture, memo, qnum, x, FF, "
                          "picbox, snoop, A1, B1, C1, D1, page, photo, chapter FROM table1 ORDER BY Rnd(id);");
}

QString inRandomOrder(const QString& query)
{
    return query + QStringLiteral(" ORDER BY Rnd(id);");
}

QString resetLevelsQuery(const QString& marker)
{
    // Both branches list every level, so the level filter no longer narrows the set.
    if (marker != markers::wholeBank)
        return QStringLiteral("SELECT * FROM table1 where chapter=") + sqlText(marker);
    // The whole bank is named by the bare table, with no SELECT, as the record source.
    return QStringLiteral("table1 ");
}

QString resetChapterQuery(const QString& chapter)
{
    return QStringLiteral("SELECT * FROM table1 where Chapter =  ") + sqlText(chapter) + QLatin1Char(' ');
}

QString currentChapterTestQuery(int count, const QString& chapter, Level level)
{
    const QString top = QStringLiteral("SELECT Top ") + QString::number(count);
    // With no level filter only the chapter restricts the rows; for example, a count of 25 gives
    // "SELECT Top 25  * FROM table1 where chapter=... ORDER BY Rnd(id);".
    if (level == Level::Both)
        return top + QStringLiteral("  * FROM table1 where chapter=") + sqlText(chapter)
               + QStringLiteral(" ORDER BY Rnd(id);");
    return top + QStringLiteral("  * FROM table1 where FF = '") + levelText(level) + QStringLiteral("'  And chapter=")
           + sqlText(chapter) + QStringLiteral("ORDER BY Rnd(id);");
}

QString entireBankTestQuery(int count, Level level)
{
    // Without a level filter the bank test selects a named field list; with one it selects every
    // field of the rows at that level.
    if (level == Level::Both)
        return QStringLiteral("SELECT TOP  ") + QString::number(count)
               + QStringLiteral(" id, call, question, snoop, d_strip1, answer,a,b,c,d,E, picture, qnum, x, picbox, "
                                "memo, Elephant, FF, page, chapter FROM table1 ORDER BY Rnd(id);");
    return QStringLiteral("SELECT Top ") + QString::number(count) + QStringLiteral("  * FROM table1 where FF = '")
           + levelText(level) + QStringLiteral("' ORDER BY Rnd(id);");
}

} // namespace questionsets
