#include "questionsets/QuestionSet.h"

#include "platform/core/Errors.h"
#include "platform/data/DataControl.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "settings/Markers.h"

#include <algorithm>

namespace questionsets {

QuestionSet::QuestionSet(const Parts& parts, SetDisplay& display) : parts_(parts), display_(display) {}

QString QuestionSet::recordSource() const
{
    return parts_.cursor->recordSource();
}

bool QuestionSet::hasRecords() const
{
    return parts_.cursor->hasRecords();
}

void QuestionSet::setCaption(const QString& caption)
{
    parts_.status->panel(markers::chapterPanel)->setText(caption);
}

QString QuestionSet::marker() const
{
    return parts_.marker->text();
}

void QuestionSet::setMarker(const QString& marker)
{
    parts_.marker->setText(marker);
}

// The pick, the verdict and the counted-once flag belong to the question
// they were given on: whatever set comes next starts on a question not yet
// answered, whose answer counts.
void QuestionSet::setQuery(const QString& recordSource)
{
    parts_.cursor->setRecordSource(recordSource);
    parts_.cursor->refresh();
    display_.startFreshQuestion();
    display_.setChanged();
}

void QuestionSet::randomRequery(const QString& randomQuery)
{
    setQuery(randomQuery);
}

// The count and the last number are read where they lie: a trip to the
// last record and back would fill every box twice with records nobody sees,
// and a screen reader would be sent the news of each.
void QuestionSet::countStep()
{
    countInPlace();
    toFirstRecordIfElsewhere();
}

void QuestionSet::markStep()
{
    markInPlace();
    toFirstRecordIfElsewhere();
}

// A set on its first record (as a new set opens) is not read again.
void QuestionSet::toFirstRecordIfElsewhere()
{
    if (hasRecords() && parts_.cursor->recordset().absolutePosition() != 0)
        parts_.cursor->recordset().moveFirst();
}

void QuestionSet::countInPlace()
{
    const int count = hasRecords() ? parts_.cursor->recordset().recordCount() : 0;
    parts_.count->setText(QString::number(count));
}

void QuestionSet::markInPlace()
{
    if (!hasRecords()) {
        parts_.lastMark->setText(QString());
        return;
    }
    const data::Recordset& records = parts_.cursor->recordset();
    const QVariant last = records.valueAt(records.recordCount() - 1, QStringLiteral("Call"));
    parts_.lastMark->setText(last.isNull() ? QString() : last.toString());
}

void QuestionSet::displayRecord()
{
    display_.recordDisplay();
}

bool QuestionSet::emptySetTest() const
{
    return parts_.chapter->text().isEmpty();
}

// Reading by place makes no move, so nothing waiting in the boxes is stored:
// what reads the set (the printed products) writes nothing to the bank.
std::vector<QuestionSet::Row> QuestionSet::rows(const QStringList& fields) const
{
    std::vector<Row> rows;
    if (!hasRecords())
        return rows;
    const data::Recordset& records = parts_.cursor->recordset();
    QStringList selected;
    for (const QString& field : fields)
        selected << (records.hasField(field) ? field : QString());
    const int count = records.recordCount();
    rows.reserve(size_t(count));
    for (int index = 0; index < count; ++index) {
        Row row(fields.size());
        try {
            for (qsizetype f = 0; f < selected.size(); ++f) {
                if (!selected[f].isEmpty())
                    row[f] = records.valueAt(index, selected[f]);
            }
        } catch (const platform::RuntimeError& error) {
            if (error.number() != platform::errors::recordDeleted.number)
                throw;
            row = Row(fields.size());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

QuestionSet::Shown QuestionSet::shown() const
{
    Shown now{recordSource(),
              parts_.cursor->hasRecordset() ? parts_.cursor->openSource() : QString(),
              parts_.marker->text(),
              parts_.count->text(),
              parts_.lastMark->text(),
              parts_.route->text(),
              parts_.status->panel(markers::chapterPanel)->text(),
              review_};
    if (parts_.cursor->hasRecordset())
        now.place = parts_.cursor->recordset().absolutePosition();
    return now;
}

void QuestionSet::putBack(const Shown& before)
{
    parts_.marker->setText(before.marker);
    parts_.count->setText(before.count);
    parts_.lastMark->setText(before.lastMark);
    parts_.route->setText(before.route);
    setCaption(before.caption);
    review_ = before.review;
    try {
        // The set that was read is read again, and a source that waited
        // unread beside it (the hub's chapter) waits again.
        const QString read = before.openSource.isEmpty() ? before.source : before.openSource;
        if (!parts_.cursor->hasRecordset() || parts_.cursor->openSource() != read)
            setQuery(read);
        parts_.cursor->setRecordSource(before.source);
        // A walk the refusal stopped halfway goes back to the record shown.
        data::Recordset& records = parts_.cursor->recordset();
        if (before.place >= 0 && records.recordCount() > 0 && records.absolutePosition() != before.place)
            records.moveTo(std::min(before.place, records.recordCount() - 1));
    } catch (const platform::RuntimeError&) {
        // Still refused: the next step that reads the set says so.
    }
}

bool QuestionSet::changesWaiting() const
{
    return parts_.cursor->hasWaitingChanges();
}

void QuestionSet::toFirstRecord()
{
    if (hasRecords())
        parts_.cursor->recordset().moveFirst();
}

void QuestionSet::rememberReview(const QString& query)
{
    review_ = query;
}

// Any loader that replaced the record source since, through the set or
// not, has replaced the review with it.
QString QuestionSet::reviewShown() const
{
    const QString source = recordSource();
    if (review_.isEmpty() || (source != review_ && source != inRandomOrder(review_)))
        return {};
    return review_;
}

void QuestionSet::settleNewSet()
{
    countStep();
    markStep();
    displayRecord();
}

QString QuestionSet::chapter() const
{
    return parts_.chapter->text();
}

QString QuestionSet::route() const
{
    return parts_.route->text();
}

void QuestionSet::setRoute(const QString& route)
{
    parts_.route->setText(route);
}

void QuestionSet::setAnswerMode(const QString& code)
{
    parts_.answerMode->setText(code);
}

} // namespace questionsets
