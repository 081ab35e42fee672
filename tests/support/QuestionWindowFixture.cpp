/*
 * Gives the question window's tests ways to open a set as the other windows would, move through
 * and read its records, and read or change the bank through connections of their own. Every
 * opening step builds on loadSet, which takes the window from forms::form, sets its query and
 * zeroes the announcer's settle time; the chapter variants then add marker, caption, count and
 * mark in that order. Reads through the window walk Data1's record set and put the current record
 * back, while reads of the file go through queryColumn and queryValue on databasePath.
 */
#include "QuestionWindowFixture.h"

#include "FileQuery.h"

#include "platform/data/Quoting.h"
#include "platform/forms/Announcer.h"
#include "platform/speech/CharacterFile.h"
#include "questionsets/SetLoading.h"
#include "questionwindow/frmMain.h"
#include "settings/Markers.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

namespace testsupport {

using questionwindow::frmMain;

frmMain& QuestionWindowFixture::loadSet(const QString& recordSource)
{
    auto& window = forms::form<frmMain>();
    window.questionSet().setQuery(recordSource);
    // No screen reader here is flooded by the window's appearance: a step's
    // words are told as soon as the step ends.
    window.announcer->setSettleTime(std::chrono::milliseconds(0));
    return window;
}

frmMain& QuestionWindowFixture::showChapter(const QString& chapter)
{
    auto& window = loadSet(questionsets::chapterQuery(chapter));
    window.Show();
    return window;
}

frmMain& QuestionWindowFixture::openCountedSet(const QString& recordSource)
{
    auto& window = loadSet(recordSource);
    window.questionSet().countStep();
    window.questionSet().markStep();
    return window;
}

frmMain& QuestionWindowFixture::openChapter(const QString& chapter)
{
    auto& window = loadSet(questionsets::chapterQuery(chapter));
    window.questionSet().setMarker(chapter);
    window.questionSet().setCaption(chapter);
    window.questionSet().countStep();
    window.questionSet().markStep();
    return window;
}

frmMain& QuestionWindowFixture::showChapterForEditing(const QString& chapter, bool unlocked)
{
    frmMain& w = openChapter(chapter);
    w.Show();
    // A window that never becomes active only warns, so the test still goes on.
    if (!QTest::qWaitForWindowActive(&w))
        qWarning("the question window is not active");
    // Unlocking goes through the menu action, the way a user would do it.
    if (unlocked)
        w.mnuUnlock->trigger();
    return w;
}

void QuestionWindowFixture::moveTo(frmMain& window, int index)
{
    auto& records = window.Data1->recordset();
    // Always starts from the first record, so index 2 means two moveNext calls whatever record was
    // current before.
    records.moveFirst();
    for (int i = 0; i < index; ++i)
        records.moveNext();
}

QStringList QuestionWindowFixture::setColumn(frmMain& window, const QString& field)
{
    QStringList values;
    // No record set, or one with no records, returns an empty list before anything moves.
    if (!window.Data1->hasRecordset() || window.Data1->recordset().recordCount() == 0)
        return values;
    auto& records = window.Data1->recordset();
    // The position is restored through moveTo afterwards; a negative position is clamped to 0, the
    // first record.
    const int current = records.absolutePosition();
    for (records.moveFirst(); !records.eof(); records.moveNext())
        values.append(records.field(field).value().toString());
    moveTo(window, std::max(current, 0));
    return values;
}

QString QuestionWindowFixture::setCaptionOf(frmMain& window)
{
    return window.Status->panel(markers::chapterPanel)->text();
}

void QuestionWindowFixture::verifySetIs(frmMain& window, const QString& condition) const
{
    const QStringList expected =
        queryColumn(databasePath(), QStringLiteral("SELECT ID FROM table1 WHERE %1 ORDER BY rowid").arg(condition));
    // What the window shows before anything moves through the set.
    const QString shownId = window.txtReturn->text();
    // The reading-aloud copies are compared only when the set has rows.
    if (!expected.isEmpty()) {
        QCOMPARE(window.txtQuestion2->text(), window.txtQuestion->text());
        QCOMPARE(window.txtAnswer2->text(), window.txtAnswer->text());
    }
    QCOMPARE(window.txtCount->text(), QString::number(expected.size()));
    const QString mark = window.txtMark->text();

    QCOMPARE(setColumn(window, QStringLiteral("ID")), expected);
    const QStringList calls = setColumn(window, QStringLiteral("Call"));
    // The mark is the last row's Call: calls 5, 9 and 12 expect mark 12, and an empty set expects
    // an empty mark.
    QCOMPARE(mark, calls.isEmpty() ? QString() : calls.last());
    QCOMPARE(shownId, expected.isEmpty() ? QString() : expected.first());
}

QStringList QuestionWindowFixture::setCalls(frmMain& window)
{
    return setColumn(window, QStringLiteral("Call"));
}

void QuestionWindowFixture::verifyNoBoxes() const
{
    QVERIFY2(boxes.ok(), qPrintable(boxes.problems()));
}

int QuestionWindowFixture::storedNumber(const QString& sql) const
{
    return queryValue(databasePath(), sql).toInt();
}

QStringList QuestionWindowFixture::callsOf(const QString& chapter) const
{
    // The chapter is quoted with data::sqlText before it goes into the condition.
    return queryColumn(databasePath(), QStringLiteral("SELECT Call FROM table1 WHERE Chapter=%1 ORDER BY rowid")
                                           .arg(data::sqlText(chapter)));
}

void QuestionWindowFixture::storeSetting(const QString& field, const QString& value)
{
    executeSql(databasePath(), QStringLiteral("UPDATE Table11 SET \"%1\" = '%2'").arg(field, value));
}

void QuestionWindowFixture::withCharacter()
{
    // Writes the character to tamsel.acs in the folder, the same path withoutCharacter removes.
    speech::writeCharacterFile(folder.path() + QStringLiteral("/tamsel.acs"), speech::nuviaCharacter());
}

void QuestionWindowFixture::withoutCharacter()
{
    QFile::remove(folder.path() + QStringLiteral("/tamsel.acs"));
}

void chooseMode(questionwindow::frmMain& window, Mode mode)
{
    // Each mode calls the menu item's click handler directly instead of triggering its action.
    switch (mode) {
    case Use: window.mnuUse_Click(); break;
    case Bypass: window.mnuBypass_Click(); break;
    case Turbo: window.mnuSpeed_Click(); break;
    case DontTell: window.mnuTell_Click(); break;
    case Flash: window.mnuFlash_Click(); break;
    }
}

} // namespace testsupport
