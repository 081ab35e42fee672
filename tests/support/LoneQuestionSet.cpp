/*
 * Builds a question set with no window: boxes on a bare widget, four bound by field name to the
 * data control, and a QuestionSet given the control, its boxes and this object as display. Members
 * are built in declaration order, so owner and cursor exist before any box or the set uses them.
 */
#include "LoneQuestionSet.h"

#include "settings/Markers.h"

namespace testsupport {

namespace {

// Only boxes given a control get a field name and a binding; the rest stay unbound.
forms::TextBox* boxOn(QWidget& owner, data::DataControl* cursor = nullptr, const QString& field = {})
{
    auto* box = new forms::TextBox(&owner);
    if (cursor) {
        box->setDataField(field);
        cursor->bind(box);
    }
    return box;
}

} // namespace

LoneQuestionSet::LoneQuestionSet(const QString& databasePath)
    : call(boxOn(owner, &cursor, QStringLiteral("Call"))), chapter(boxOn(owner, &cursor, QStringLiteral("Chapter"))),
      question(boxOn(owner, &cursor, QStringLiteral("Question"))), snoop(boxOn(owner, &cursor, QStringLiteral("Snoop"))),
      marker(boxOn(owner)), count(boxOn(owner)), lastMark(boxOn(owner)), route(boxOn(owner)), answerMode(boxOn(owner)),
      status(new forms::StatusBar(&owner)),
      set({&cursor, call, chapter, marker, count, lastMark, route, answerMode, status}, *this)
{
    status->addPanel(QString(markers::chapterPanel));
    // The database path is set after the set is built, so the set needs no open bank yet; load()
    // then gives it its query.
    cursor.setDatabaseName(databasePath);
}

void LoneQuestionSet::load(const QString& recordSource)
{
    set.setQuery(recordSource);
}

} // namespace testsupport
