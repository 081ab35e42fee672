/*
 * Recordset is a keyset cursor over one SQLite table or query. open() translates the record
 * source, lists the keys of its rows in set order in keys_ and attaches the row cache rows_, which
 * reads field values by key when the cursor needs them. Every move first calls leave(), which lets
 * the observer (the data control) store or end the row's changes, then places the cursor and calls
 * notifyRowChanged(); NotifyGuard stops these calls from nesting. Changes are made with edit() or
 * addNew(), then setFieldValue(), then update() or cancelUpdate(); they wait in buffer_ until
 * then. For a table without a key of its own, tracksReads_ makes the cursor remember the first
 * value read of each field, so that a store or removal can require the row to still hold them.
 */
#include "platform/data/Recordset.h"

#include "platform/core/Errors.h"
#include "platform/data/Connection.h"
#include "platform/data/KeyList.h"
#include "platform/data/ValueConversion.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

namespace data {

namespace errors = platform::errors;

namespace {

// Keeps observer calls from nesting: what a data control does while it
// handles one event (storing bound values on a move) raises no other.
class NotifyGuard {
public:
    // The earlier value is kept, so a nested guard puts back true rather than false when it ends.
    explicit NotifyGuard(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~NotifyGuard() { flag_ = previous_; }
    NotifyGuard(const NotifyGuard&) = delete;
    NotifyGuard& operator=(const NotifyGuard&) = delete;

private:
    // Refers to the recordset's notifying_ flag, which must outlive the guard.
    bool& flag_;
    bool previous_;
};

// The translator checks names and shapes; what SQLite still refuses (an
// operator without its operand, say) is a syntax error of the caller's text.
Statement prepareQuery(Connection& connection, const QByteArray& sql, const QString& callerText)
{
    try {
        return connection.prepare(sql);
    } catch (const platform::RuntimeError& error) {
        // Only an engine failure from prepare is turned into a syntax error quoting the caller's
        // text; any other error passes through unchanged.
        if (error.number() == errors::engineFailure.number)
            throw errors::syntaxError(callerText.trimmed());
        throw;
    }
}

// A row of a table without a key of its own is the row read only while it
// holds what was read of it: the engine may give its rowid to a new row once
// it is removed. That is looked at only when another program stored
// something in the file since the read (the stores of this process are the
// user's own); called inside the store. The condition compares every field
// read, byte for byte, binding the values read from parameter `first` on.
QByteArray heldAsRead(Connection& connection, const TableInfo& table, const Recordset::RowAsRead& read, int first,
                      std::vector<const QVariant*>& bound)
{
    QByteArray condition;
    // Returns no condition when nothing was read, or when the file's external version is still the
    // one the row was read at, meaning no other program stored anything since.
    if (read.values.empty() || connection.externalVersion() == read.version)
        return condition;
    for (const auto& [name, value] : read.values) {
        const int index = table.columnIndex(name);
        // A field that was read but that the table no longer has is skipped.
        if (index < 0)
            continue;
        // IS makes a Null match a Null, and COLLATE BINARY ignores the column's own collation.
        // With first 5, the first value is bound as ?5, the next as ?6.
        condition += " AND " + table.columns[size_t(index)].quotedName + " IS ?"
                     + QByteArray::number(qsizetype(first) + qsizetype(bound.size())) + " COLLATE BINARY";
        bound.push_back(&value);
    }
    return condition;
}

// A store or removal that met no row holding what was read: 3167 when no row
// has the key any more, 3197 when the row changed or another took its key.
platform::RuntimeError notTheRowRead(Connection& connection, const TableInfo& table, qint64 key)
{
    // This looks up the key alone, without the condition, so a remaining row means it changed or
    // was replaced (3197), and no row means it was removed (3167).
    Statement find = connection.prepare("SELECT 1 FROM " + table.quotedName + " WHERE rowid = ?1");
    find.bindInt64(1, key);
    const bool there = find.step();
    find.reset();
    return there ? errors::rowChangedElsewhere() : errors::recordDeleted();
}

qint64 highestKey(Connection& connection, const TableInfo& table)
{
    // max() always returns one row, even for an empty table.
    Statement highest = connection.prepare("SELECT max(rowid) FROM " + table.quotedName);
    highest.step();
    const qint64 key = highest.columnInt64(0);
    highest.reset();
    return key;
}

// One row's fields in one store; 3167 when no row has the key, and for a
// row that must still hold what was read, 3197 when it does not.
void writeRow(Connection& connection, const TableInfo& table, qint64 key,
              const std::vector<std::pair<const ColumnInfo*, const QVariant*>>& values,
              const Recordset::RowAsRead& asRead)
{
    // With nothing to write there is no transaction, and the row is not checked at all.
    if (values.empty())
        return;
    QByteArray assignments;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            assignments += ", ";
        // With two values this builds "a = ?1, b = ?2"; the key is then ?3, and the condition's
        // values start at ?4.
        assignments += values[i].first->quotedName + " = ?" + QByteArray::number(qsizetype(i + 1));
    }
    Connection::WriteTransaction transaction(connection);
    const int keyParameter = int(values.size() + 1);
    std::vector<const QVariant*> held;
    const QByteArray condition = heldAsRead(connection, table, asRead, keyParameter + 1, held);
    Statement change = connection.prepare("UPDATE " + table.quotedName + " SET " + assignments + " WHERE rowid = ?"
                                          + QByteArray::number(keyParameter) + condition);
    for (size_t i = 0; i < values.size(); ++i)
        change.bind(int(i + 1), *values[i].second);
    change.bindInt64(keyParameter, key);
    for (size_t i = 0; i < held.size(); ++i)
        change.bind(keyParameter + 1 + int(i), *held[i]);
    change.step();
    // No changed row and no condition can only mean the key is gone. With a condition,
    // notTheRowRead() tells which of the two cases happened. commit() is reached only when a row
    // changed.
    if (connection.changedRows() == 0)
        throw held.empty() ? errors::recordDeleted() : notTheRowRead(connection, table, key);
    transaction.commit();
}

} // namespace

Recordset::~Recordset() = default;

// The new set is listed before the old one closes, so that a source the
// file refuses (another program holding it, a query it cannot run) leaves
// the set read last open where it stood.
void Recordset::open(std::shared_ptr<Connection> connection, const QString& recordSource)
{
    // The source is translated before anything closes, so a source that cannot be translated
    // throws with the old set still open.
    TranslatedQuery query = translateRecordSource(recordSource, *connection);
    Keyset keys;
    // A source without a table has no keys to list: the set closes, then opens with no rows.
    if (!query.table)
        close();
    if (query.table) {
        // One read of the file lists the keys and reads the first rows ahead.
        const Connection::ReadTransaction reading(*connection);
        if (query.wholeTable) {
            keys.openTable(*connection, *query.table, query.keysetSql);
        } else {
            Statement keyset = prepareQuery(*connection, query.keysetSql, recordSource);
            for (int i = 0; i < query.parameters.size(); ++i)
                keyset.bindText(i + 1, query.parameters[i]);
            std::vector<qint64> listed;
            while (keyset.step())
                listed.push_back(keyset.columnInt64(0));
            keyset.reset();
            keys.assign(std::move(listed));
        }
        // The old set closes only once the new keys are listed, so a failure above leaves it where
        // it stood.
        close();
        rows_.attach(connection, query.table, query.columns);
        rows_.readAhead(keys);
    }
    connection_ = std::move(connection);
    query_ = std::move(query);
    keys_ = std::move(keys);
    // tracksReads_ is set after query_ is moved in and before placeOn(), so that forgetRead()
    // sizes read_ to the new set's columns.
    tracksReads_ = query_.table && !query_.table->hasOwnKey();
    forward_ = true;
    open_ = true;
    // generation_ changes with every open.
    ++generation_;
    // An empty set starts after the last row, so eof() and bof() are both true; otherwise the
    // cursor starts on row 0.
    placeOn(keys_.empty() ? Place::AfterLast : Place::OnRow, 0);
}

void Recordset::close()
{
    open_ = false;
    editMode_ = EditNone;
    editAsRead_ = false;
    buffer_.clear();
    // tracksReads_ is cleared before placeOn(), so that forgetRead() does not size read_ from the
    // cleared query. close() tells the observer nothing.
    tracksReads_ = false;
    keys_.clear();
    rows_.detach();
    query_ = TranslatedQuery();
    connection_.reset();
    noMatch_ = false;
    placeOn(Place::AfterLast);
}

void Recordset::requireOpen() const
{
    if (!open_)
        throw errors::objectNotSet();
}

const TableInfo& Recordset::requireTable() const
{
    requireOpen();
    // An open set without a table (see open) answers 3021 to any step that needs a table.
    if (!query_.table)
        throw errors::noCurrentRecord();
    return *query_.table;
}

const ColumnInfo& Recordset::column(int field) const
{
    // field is a position in the set's columns; query_.columns maps it to the index of the table
    // column.
    return query_.table->columns[query_.columns[field]];
}

// What was read of the row the cursor leaves says nothing of the next.
void Recordset::placeOn(Place place, int index)
{
    place_ = place;
    index_ = index;
    // A move always drops the remembered reads, so a held check compares only values read on the
    // new row.
    if (tracksReads_)
        forgetRead();
}

// --- moves -------------------------------------------------------------

void Recordset::leave(ValidateAction action)
{
    // The observer stores or ends the row's changes first. Any edit still open afterwards is
    // dropped, which also returns an addNew() to the row it started from.
    if (observer_ && !notifying_) {
        NotifyGuard guard(notifying_);
        observer_->leavingRow(*this, action);
    }
    if (editMode_ != EditNone)
        dropEdit();
}

void Recordset::notifyRowChanged()
{
    if (observer_ && !notifying_) {
        NotifyGuard guard(notifying_);
        observer_->rowChanged(*this);
    }
}

void Recordset::moveFirst()
{
    requireOpen();
    leave(ValidateAction::MoveFirst);
    // leave() comes before this check, so even an empty set stores or ends pending changes before
    // it throws 3021.
    if (keys_.empty())
        throw errors::noCurrentRecord();
    forward_ = true;
    placeOn(Place::OnRow, 0);
    notifyRowChanged();
}

void Recordset::moveLast()
{
    requireOpen();
    leave(ValidateAction::MoveLast);
    if (keys_.empty())
        throw errors::noCurrentRecord();
    forward_ = false;
    // forward_ records the direction of travel, which is passed to rows_.load when rows are read.
    placeOn(Place::OnRow, keys_.size() - 1);
    notifyRowChanged();
}

void Recordset::moveNext()
{
    requireOpen();
    leave(ValidateAction::MoveNext);
    const int count = keys_.size();
    int next = 0;
    switch (place_) {
    case Place::AfterLast:
        throw errors::noCurrentRecord();
    case Place::BeforeFirst:
        if (count == 0)
            throw errors::noCurrentRecord();
        next = 0;
        break;
    case Place::OnRow:
        next = index_ + 1;
        break;
    case Place::OnDeleted:
        // With keys 0..4 and row 2 deleted, index 2 now names the row that was 3, which is the
        // next row.
        next = index_; // the row after the removed one took its index
        break;
    }
    forward_ = true;
    // Passing the end leaves index_ at count, after the last row.
    placeOn(next < count ? Place::OnRow : Place::AfterLast, next);
    notifyRowChanged();
}

void Recordset::movePrevious()
{
    requireOpen();
    leave(ValidateAction::MovePrevious);
    const int count = keys_.size();
    int previous = 0;
    switch (place_) {
    case Place::BeforeFirst:
        throw errors::noCurrentRecord();
    case Place::AfterLast:
        if (count == 0)
            throw errors::noCurrentRecord();
        previous = count - 1;
        break;
    case Place::OnRow:
    case Place::OnDeleted:
        // From a deleted row, index_ - 1 is the row before it; -1 places the cursor before the
        // first row.
        previous = index_ - 1;
        break;
    }
    forward_ = false;
    placeOn(previous >= 0 ? Place::OnRow : Place::BeforeFirst, previous);
    notifyRowChanged();
}

void Recordset::moveTo(int index)
{
    requireOpen();
    // The observer sees MoveNext. Changes are stored or ended before the range check, so a bad
    // index still leaves the row.
    leave(ValidateAction::MoveNext);
    if (index < 0 || index >= int(keys_.size()))
        throw errors::noCurrentRecord();
    forward_ = true;
    placeOn(Place::OnRow, index);
    notifyRowChanged();
}

bool Recordset::eof() const
{
    // While a row is being added the cursor is not at the end, even though place_ is after the
    // last row.
    return place_ == Place::AfterLast && editMode_ != EditAdd;
}

bool Recordset::bof() const
{
    if (editMode_ == EditAdd)
        return false;
    // An empty open set is placed after the last row, so it also reports bof().
    return place_ == Place::BeforeFirst || (place_ == Place::AfterLast && keys_.empty());
}

int Recordset::recordCount() const
{
    return keys_.size();
}

double Recordset::percentPosition() const
{
    if (place_ != Place::OnRow || keys_.empty())
        return 0.0;
    // For example, index 0 of 4 rows gives 25, and the last row gives 100.
    return (double(index_) + 1.0) * 100.0 / double(keys_.size());
}

qint64 Recordset::currentKey() const
{
    // Returns -1 while a row is added and whenever the cursor is off a row.
    return place_ == Place::OnRow && editMode_ != EditAdd ? keys_.at(index_) : -1;
}

QString Recordset::tableIdentity() const
{
    if (!open_ || !query_.table)
        return QString();
    // The file path joined to the table name tells apart tables with the same name in different
    // files.
    return connection_->path() + QLatin1Char('\n') + query_.table->name;
}

QString Recordset::tableName() const
{
    return open_ && query_.table ? query_.table->name : QString();
}

int Recordset::absolutePosition() const
{
    return place_ == Place::OnRow ? index_ : -1;
}

bool Recordset::hasCurrentRecord() const
{
    return open_ && (editMode_ == EditAdd || place_ == Place::OnRow);
}

// --- reading -----------------------------------------------------------

int Recordset::currentIndex() const
{
    // A removed row answers 3167; any other place off a row answers 3021.
    if (place_ == Place::OnDeleted)
        throw errors::recordDeleted();
    if (place_ != Place::OnRow)
        throw errors::noCurrentRecord();
    return index_;
}

void Recordset::loadCurrentRow(std::span<const int> fields) const
{
    // A false load means the key no longer has a row in the file.
    if (!rows_.load(keys_, currentIndex(), fields, forward_))
        throw errors::recordDeleted();
    noteRead(fields);
}

// The first value read of each field is the one the row is shown with.
void Recordset::noteRead(std::span<const int> fields) const
{
    if (!tracksReads_)
        return;
    // The first value read is kept; later reads of the same field do not replace it.
    for (int field : fields) {
        std::optional<QVariant>& read = read_[size_t(field)];
        if (read)
            continue;
        read = rows_.value(index_, field);
        // The oldest version among the fields read is kept. With field A read at version 3 and
        // field B at 5, readVersion_ is 3, so a store by another program at 4 makes the held check
        // compare both fields.
        readVersion_ = std::min(readVersion_, rows_.readAt(field));
    }
}

void Recordset::forgetRead()
{
    read_.assign(query_.columns.size(), std::nullopt);
    // The maximum version stands for nothing read yet.
    readVersion_ = std::numeric_limits<quint64>::max();
}

Recordset::RowAsRead Recordset::asRead() const
{
    RowAsRead read;
    // An empty RowAsRead adds no condition in heldAsRead() and always passes holds().
    if (!tracksReads_ || place_ != Place::OnRow)
        return read;
    read.version = readVersion_;
    for (int field = 0; field < fieldCount(); ++field) {
        if (read_[size_t(field)])
            read.values.emplace_back(column(field).name, *read_[size_t(field)]);
    }
    return read;
}

// Reads the current values of the fields in read and compares them. Fields the set no longer has
// are skipped, and a removed row throws 3167 from loadCurrentRow().
bool Recordset::holds(const RowAsRead& read)
{
    requireOpen();
    if (read.values.empty())
        return true;
    std::vector<int> fields;
    std::vector<const QVariant*> expected;
    for (const auto& [name, value] : read.values) {
        if (const int field = fieldIndex(name); field >= 0) {
            fields.push_back(field);
            expected.push_back(&value);
        }
    }
    loadCurrentRow(fields);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (rows_.value(index_, fields[i]) != *expected[i])
            return false;
    }
    return true;
}

QVariant Recordset::fieldValue(int field) const
{
    requireOpen();
    // A field not set on a new row reads as Null.
    if (editMode_ == EditAdd)
        return buffer_[size_t(field)].value_or(QVariant());
    // During an edit a value already set wins over the stored one.
    if (editMode_ == EditInProgress && buffer_[size_t(field)])
        return *buffer_[size_t(field)];
    loadCurrentRow(std::span<const int>(&field, 1));
    return rows_.value(index_, field);
}

QVariant Recordset::valueAt(int index, const QString& name) const
{
    requireOpen();
    const int field = fieldIndex(name);
    if (field < 0)
        throw errors::itemNotFound();
    // Reads a row other than the current one without moving the cursor or noting any read.
    if (index < 0 || index >= keys_.size())
        throw errors::noCurrentRecord();
    if (!rows_.load(keys_, index, std::span<const int>(&field, 1), forward_))
        throw errors::recordDeleted();
    return rows_.value(index, field);
}

void Recordset::cacheFields(const std::vector<int>& fields) const
{
    requireOpen();
    // A row being added has nothing stored to load.
    if (editMode_ == EditAdd || fields.empty())
        return;
    loadCurrentRow(fields);
}

int Recordset::fieldIndex(const QString& name) const
{
    if (!query_.table)
        return -1;
    for (int i = 0; i < fieldCount(); ++i) {
        // Names match without regard to case; the first match wins.
        if (column(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool Recordset::hasField(const QString& name) const
{
    return fieldIndex(name) >= 0;
}

Field Recordset::field(const QString& name)
{
    requireOpen();
    const int index = fieldIndex(name);
    if (index < 0)
        throw errors::itemNotFound();
    return Field(this, index);
}

Field Recordset::fieldAt(int index)
{
    requireOpen();
    if (index < 0 || index >= fieldCount())
        throw errors::itemNotFound();
    return Field(this, index);
}

QList<Field> Recordset::fields()
{
    requireOpen();
    QList<Field> all;
    for (int i = 0; i < fieldCount(); ++i)
        all.append(Field(this, i));
    return all;
}

bool Recordset::isFieldSet(int field) const
{
    // buffer_ holds values only while an edit or add is open.
    return editMode_ != EditNone && buffer_[size_t(field)].has_value();
}

// --- changing ----------------------------------------------------------

void Recordset::setFieldValue(int field, const QVariant& value)
{
    requireOpen();
    if (editMode_ == EditNone)
        throw errors::updateWithoutEdit();
    const ColumnInfo& info = column(field);
    // The row's key column cannot be written.
    if (info.isRowKey)
        throw errors::fieldNotUpdatable(info.name);
    // The value is converted to the column type here, so a conversion error surfaces at assignment
    // and not at update().
    buffer_[size_t(field)] = toStoredValue(value, info.type);
}

void Recordset::addNew()
{
    requireTable();
    leave(ValidateAction::AddNew);
    // update() and cancelUpdate() return to this place through dropEdit().
    savedPlace_ = place_;
    savedIndex_ = index_;
    buffer_.assign(query_.columns.size(), std::nullopt);
    editMode_ = EditAdd;
    notifyRowChanged();
}

void Recordset::edit()
{
    requireTable();
    // Calling edit() during an add drops the new row first and returns to the row before it.
    if (editMode_ == EditAdd)
        dropEdit();
    // Loads no fields but throws 3167 if the current row is gone.
    loadCurrentRow({}); // a row removed by another cursor cannot be edited
    buffer_.assign(query_.columns.size(), std::nullopt);
    editMode_ = EditInProgress;
    // editAsRead() sets the flag only after edit() clears it.
    editAsRead_ = false;
}

void Recordset::editAsRead()
{
    edit();
    editAsRead_ = true;
}

void Recordset::dropEdit()
{
    // Only an add moves the cursor back, and placeOn() also forgets the reads.
    if (editMode_ == EditAdd)
        placeOn(savedPlace_, savedIndex_);
    editMode_ = EditNone;
    editAsRead_ = false;
    buffer_.clear();
}

void Recordset::cancelUpdate()
{
    requireOpen();
    if (editMode_ == EditNone)
        throw errors::updateWithoutEdit();
    const bool wasAdding = editMode_ == EditAdd;
    dropEdit();
    // Only a cancelled add moves the cursor, so only then is the observer told.
    if (wasAdding)
        notifyRowChanged();
}

void Recordset::update()
{
    requireOpen();
    if (editMode_ == EditNone)
        throw errors::updateWithoutEdit();
    if (observer_ && !notifying_) {
        NotifyGuard guard(notifying_);
        // The observer copies its bound values into buffer_ here, before the store.
        observer_->collectChanges(*this);
    }
    const bool adding = editMode_ == EditAdd;
    if (adding) {
        // The new key goes at the end of the keyset whatever the set's order; dropEdit() then
        // returns to the row that was current before addNew().
        keys_.append(insertRow());
        dropEdit(); // back on the row that was current before addNew
    } else {
        updateRow();
        // The edit ends only after updateRow() succeeds; if it throws, the edit and its buffer
        // stay open.
        editMode_ = EditNone;
        editAsRead_ = false;
        buffer_.clear();
    }
    if (observer_ && !notifying_) {
        NotifyGuard guard(notifying_);
        observer_->rowStored(*this);
    }
    if (adding)
        notifyRowChanged();
}

qint64 Recordset::insertRow()
{
    const TableInfo& table = *query_.table;
    QByteArray names;
    QByteArray marks;
    std::vector<const QVariant*> values;
    // Only fields that were set are written; with none set the row takes the table's defaults.
    for (int i = 0; i < fieldCount(); ++i) {
        if (!buffer_[size_t(i)])
            continue;
        if (!values.empty()) {
            names += ", ";
            marks += ", ";
        }
        names += column(i).quotedName;
        marks += '?' + QByteArray::number(qsizetype(values.size() + 1));
        values.push_back(&*buffer_[size_t(i)]);
    }
    const QByteArray sql = values.empty()
                               ? "INSERT INTO " + table.quotedName + " DEFAULT VALUES"
                               : "INSERT INTO " + table.quotedName + " (" + names + ") VALUES (" + marks + ")";
    Connection::WriteTransaction transaction(*connection_);
    Statement insert = connection_->prepare(sql);
    for (size_t i = 0; i < values.size(); ++i)
        insert.bind(int(i + 1), *values[i]);
    insert.step();
    // The new key is read before commit, inside the same transaction.
    const qint64 key = connection_->lastInsertKey();
    transaction.commit();
    return key;
}

void Recordset::updateRow()
{
    const qint64 key = keys_.at(currentIndex());
    std::vector<std::pair<const ColumnInfo*, const QVariant*>> values;
    for (int i = 0; i < fieldCount(); ++i) {
        if (buffer_[size_t(i)])
            values.emplace_back(&column(i), &*buffer_[size_t(i)]);
    }
    // The row must still hold what was read only when the edit was opened by editAsRead().
    writeRow(*connection_, *query_.table, key, values, editAsRead_ ? asRead() : RowAsRead());
    // The row holds what this store wrote; the next store compares with it.
    if (tracksReads_) {
        for (int i = 0; i < fieldCount(); ++i) {
            // Only fields already read take the stored values; fields never read stay unread.
            if (buffer_[size_t(i)] && read_[size_t(i)])
                read_[size_t(i)] = *buffer_[size_t(i)];
        }
    }
}

void Recordset::storeInto(Connection& connection, const QString& tableName, qint64 key,
                          const std::vector<std::pair<QString, QVariant>>& values, const RowAsRead& asRead)
{
    const TableInfo* table = connection.findTable(tableName);
    // A table that no longer exists answers 3167, as a removed row would.
    if (!table)
        throw errors::recordDeleted();
    std::vector<QVariant> stored;
    std::vector<const ColumnInfo*> columns;
    stored.reserve(values.size());
    for (const auto& [name, value] : values) {
        const int index = table->columnIndex(name);
        // Fields the table lacks, and its key column, are skipped.
        if (index < 0 || table->columns[size_t(index)].isRowKey)
            continue;
        columns.push_back(&table->columns[size_t(index)]);
        stored.push_back(toStoredValue(value, columns.back()->type));
    }
    std::vector<std::pair<const ColumnInfo*, const QVariant*>> assignments;
    for (size_t i = 0; i < columns.size(); ++i)
        assignments.emplace_back(columns[i], &stored[i]);
    // A table with a key of its own ignores asRead, as writeRow() would for an edit not opened as
    // read.
    writeRow(connection, *table, key, assignments, table->hasOwnKey() ? RowAsRead() : asRead);
}

void Recordset::deleteRow()
{
    requireTable();
    // Deleting a row being added gives it up; the stored row current before
    // addNew was not asked for.
    if (editMode_ == EditAdd) {
        // A new row was never stored, so the file is not touched.
        dropEdit();
        notifyRowChanged();
        return;
    }
    // The key is taken before leave(), so a cursor off a row throws before the observer is told.
    const qint64 key = keys_.at(currentIndex());
    leave(ValidateAction::Delete);
    // This is read after leave(): if the observer stored the row, updateRow() has already replaced
    // the read values with the stored ones.
    const RowAsRead read = asRead();
    Connection::WriteTransaction transaction(*connection_);
    std::vector<const QVariant*> held;
    // The held values start at ?2 because the key is ?1.
    const QByteArray condition = heldAsRead(*connection_, *query_.table, read, 2, held);
    Statement remove =
        connection_->prepare("DELETE FROM " + query_.table->quotedName + " WHERE rowid = ?1" + condition);
    remove.bindInt64(1, key);
    for (size_t i = 0; i < held.size(); ++i)
        remove.bind(2 + int(i), *held[i]);
    remove.step();
    if (connection_->changedRows() == 0)
        throw held.empty() ? errors::recordDeleted() : notTheRowRead(*connection_, *query_.table, key);
    transaction.commit();
    keys_.erase(index_);
    // The cursor stays at the same index, placed on a removed row; moveNext() and movePrevious()
    // continue from there.
    placeOn(Place::OnDeleted, index_);
}

void Recordset::removeAll()
{
    const TableInfo& table = requireTable();
    if (editMode_ == EditAdd)
        dropEdit();
    leave(ValidateAction::Delete);
    Connection::WriteTransaction transaction(*connection_);
    // A whole table is emptied at once rather than row by row; a set chosen
    // by a condition alone is deleted by that condition, which walks its index
    // once instead of listing the keys and seeking every row by its key.
    const bool byCondition = !query_.wholeTable && !query_.rowCondition.isEmpty();
    Statement remove = connection_->prepare(
        query_.wholeTable ? "DELETE FROM " + table.quotedName
        : byCondition     ? "DELETE FROM " + table.quotedName + " WHERE " + query_.rowCondition
                          : "DELETE FROM " + table.quotedName + " WHERE rowid IN (" + query_.keysetSql + ")");
    // A condition alone binds only its own parameters; the keyset query binds all of them.
    const int bound = byCondition ? query_.rowConditionParameters : int(query_.parameters.size());
    for (int i = 0; i < bound; ++i)
        remove.bindText(i + 1, query_.parameters[i]);
    remove.step();
    transaction.commit();
    // Every key and cached row is dropped, the cursor goes after the last row, and the observer is
    // told.
    keys_.clear();
    rows_.clear();
    placeOn(Place::AfterLast);
    notifyRowChanged();
}

qint64 Recordset::highestTableKey()
{
    return highestKey(*connection_, requireTable());
}

void Recordset::copyRowsInto(const QString& table, const std::vector<CopiedColumn>& columns, qint64 keysAbove)
{
    const TableInfo& source = requireTable();
    const TableInfo* target = connection_->findTable(table);
    if (!target)
        throw errors::tableNotFound(table);

    // The keys go in as one JSON array, walked in its order: the cross join
    // keeps the array outermost, so rows are written in the set's order
    // without sorting them.
    const QByteArray list = jsonKeyList(keys());

    QByteArray names;
    QByteArray values;
    std::vector<QVariant> fixed;
    for (const CopiedColumn& copied : columns) {
        const int into = target->columnIndex(copied.name);
        if (into < 0)
            throw errors::itemNotFound();
        if (!names.isEmpty()) {
            names += ", ";
            values += ", ";
        }
        names += target->columns[size_t(into)].quotedName;
        if (copied.value) {
            fixed.push_back(toStoredValue(*copied.value, target->columns[size_t(into)].type));
            // Fixed values are numbered from ?2 because ?1 is the key list; with two fixed values
            // they become ?2 and ?3, and firstKeyParameter is 4.
            values += '?' + QByteArray::number(qsizetype(fixed.size() + 1));
        } else if (const int field = fieldIndex(copied.name); field >= 0) {
            values += "s." + column(field).quotedName;
        } else {
            // A column neither given a value nor present in the set gets Null.
            values += "NULL";
        }
    }
    Connection::WriteTransaction transaction(*connection_);
    // Keys of their own, from above both the given key and the table's
    // rows, follow the set's order as the engine's would.
    const int firstKeyParameter = int(fixed.size() + 2);
    // k.key is the position in the array, starting at 0. With keysAbove 10 and the target's
    // highest key 7, the base is 11, so the copied rows get keys 11, 12, 13 and so on.
    if (keysAbove > 0) {
        names = "rowid, " + names;
        values = "?" + QByteArray::number(firstKeyParameter) + " + k.key, " + values;
    }
    Statement insert = connection_->prepare("INSERT INTO " + target->quotedName + " (" + names + ") SELECT " + values
                                            + " FROM json_each(?1) AS k CROSS JOIN " + source.quotedName
                                            + " AS s ON s.rowid = k.value");
    insert.bindText(1, QString::fromLatin1(list));
    for (size_t i = 0; i < fixed.size(); ++i)
        insert.bind(int(i + 2), fixed[i]);
    if (keysAbove > 0)
        insert.bindInt64(firstKeyParameter, std::max(keysAbove, highestKey(*connection_, *target)) + 1);
    insert.step();
    transaction.commit();
}

void Recordset::findFirst(const QString& criterion)
{
    const TableInfo& table = requireTable();
    // The criterion is translated before leave(), so a criterion that fails translation throws
    // with the row's changes untouched.
    const TranslatedCondition condition = translateCondition(criterion, table);
    leave(ValidateAction::Find);

    Statement search = prepareQuery(
        *connection_, "SELECT rowid FROM " + table.quotedName + " WHERE (" + condition.sql + ")", criterion);
    for (int i = 0; i < condition.parameters.size(); ++i)
        search.bindText(i + 1, condition.parameters[i]);
    std::unordered_set<qint64> hits;
    // Every matching row of the table is collected; keys_.findFirst() then takes the first of them
    // in the set's order.
    while (search.step())
        hits.insert(search.columnInt64(0));

    if (const int found = keys_.findFirst(hits); found >= 0) {
        noMatch_ = false;
        forward_ = true;
        placeOn(Place::OnRow, found);
        notifyRowChanged();
        return;
    }
    // With no match the cursor stays where it was and only noMatch_ records the miss, but leave()
    // has already stored or ended the row's changes.
    noMatch_ = true;
}

} // namespace data
