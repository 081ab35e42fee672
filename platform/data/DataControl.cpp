#include "platform/data/DataControl.h"

#include "platform/core/Errors.h"
#include "platform/data/Connection.h"
#include "platform/data/ValueConversion.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace data {

namespace errors = platform::errors;

namespace {

// Detaches the control from its cursor while it stores the changes of the
// row being left, so that the store raises no row events of its own (the
// move, close or refresh that follows raises them).
class DetachedObserver {
public:
    DetachedObserver(Recordset& recordset, RecordsetObserver* observer) : recordset_(recordset), observer_(observer)
    {
        recordset_.setObserver(nullptr);
    }
    ~DetachedObserver() { recordset_.setObserver(observer_); }
    DetachedObserver(const DetachedObserver&) = delete;
    DetachedObserver& operator=(const DetachedObserver&) = delete;

private:
    Recordset& recordset_;
    RecordsetObserver* observer_;
};

// While stores keep failing, a move tries the file once without waiting for
// another program to let go of it, so that walking on never freezes the
// window; the first try of a run, and a try the user asked for, wait.
class Patience {
public:
    Patience(Recordset& recordset, bool wait) : connection_(recordset.connection())
    {
        if (connection_ && !wait)
            connection_->waitWhenBusy(false);
        else
            connection_ = nullptr;
    }
    ~Patience()
    {
        if (connection_)
            connection_->waitWhenBusy(true);
    }
    Patience(const Patience&) = delete;
    Patience& operator=(const Patience&) = delete;

private:
    Connection* connection_;
};

// The file could not take the store now, whatever the values: it may take
// them later, once it is writable, has room or is free again.
bool refusedByFile(int number)
{
    return number == errors::readOnly.number || number == errors::diskFull.number || number == errors::locked.number
           || number == errors::cannotOpen.number;
}

// The row is not the row the changes were made to any more: removed, or
// changed or replaced by another program. They are never stored.
bool rowNotAsShown(int number)
{
    return number == errors::recordDeleted.number || number == errors::rowChangedElsewhere.number;
}

} // namespace

DataControl::DataControl(QObject* parent) : QObject(parent)
{
    recordset_.setObserver(this);
}

DataControl::~DataControl()
{
    // Nothing is stored here: the window stores pending changes through
    // close() when it unloads, while its controls still exist.
    recordset_.setObserver(nullptr);
}

Recordset& DataControl::recordset()
{
    if (!recordset_.isOpen())
        throw errors::objectNotSet();
    return recordset_;
}

void DataControl::refresh()
{
    if (recordset_.isOpen()) {
        try {
            settlePending(ValidateAction::Close);
        } catch (const platform::RuntimeError&) {
            // What waits on the row could not leave it: the set stays, with
            // its source.
            recordSource_ = openSource_;
            throw;
        }
    }
    try {
        // Taken before the old set closes, so that a refresh on the same file
        // keeps the file open rather than opening it again.
        const std::shared_ptr<Connection> connection = Connection::open(databaseName_);
        recordset_.open(connection, recordSource_);
    } catch (const platform::RuntimeError& error) {
        // Another program holds the file: the set read last is still open
        // (a new one is listed before the old closes) and stays the set,
        // whole, with what waits in its boxes.
        if (error.number() == errors::locked.number && recordset_.isOpen()) {
            recordSource_ = openSource_;
            restoreUnstored();
            throw;
        }
        recordset_.close();
        showBound();
        throw;
    }
    openSource_ = recordSource_;
    showBound();
    restoreUnstored();
    emit reposition();
}

// Changes kept from earlier failed stores go with it, whatever set they were
// made in: a store the file takes is the moment they were promised.
void DataControl::updateRecord()
{
    if (!recordset().hasCurrentRecord())
        throw errors::noCurrentRecord();
    storeUnstored();
    storeBound(true);
    tellGivenUp(false);
}

void DataControl::storeKept()
{
    storeUnstored();
    tellGivenUp(true);
}

void DataControl::storeControls(const std::vector<BoundControl*>& controls)
{
    if (!recordset().hasCurrentRecord() || recordset_.editMode() == Recordset::EditAdd)
        throw errors::noCurrentRecord();
    const auto chosen = [&](const Binding& binding) {
        return std::find(controls.begin(), controls.end(), binding.control) != controls.end();
    };
    // Detached, the store takes no other control's change with it, and
    // leaves their changes marked.
    const DetachedObserver detached(recordset_, this);
    storeUnstored();
    writeBound(chosen);
    for (Binding& binding : bindings_) {
        if (chosen(binding))
            binding.control->setDataChanged(false);
    }
    tellGivenUp(false);
}

// Kept changes are stored also when no set is open any more.
void DataControl::close()
{
    settlePending(ValidateAction::Unload);
    recordset_.close();
}

void DataControl::holdEditsForSave(std::function<bool()> waiting, const QString& reason)
{
    editWaiting_ = std::move(waiting);
    editWaitingReason_ = reason;
}

void DataControl::bind(BoundControl* control)
{
    if (!control)
        return;
    Binding binding;
    binding.control = control;
    bindings_.push_back(binding);
    showControl(bindings_.back(), rowIsReadable());
}

void DataControl::unbind(BoundControl* control)
{
    bindings_.erase(std::remove_if(bindings_.begin(), bindings_.end(),
                                   [control](const Binding& binding) { return binding.control == control; }),
                    bindings_.end());
}

// --- bindings -----------------------------------------------------------

int DataControl::fieldOf(Binding& binding)
{
    if (!recordset_.isOpen())
        return -1;
    const QString name = binding.control->dataField();
    if (binding.generation != recordset_.generation() || binding.fieldName != name) {
        binding.fieldName = name;
        binding.generation = recordset_.generation();
        binding.field = recordset_.fieldIndex(name);
    }
    return binding.field;
}

// A control bound to a field the source lacks is never written, nor is the
// key the database assigns.
bool DataControl::isWritable(Binding& binding)
{
    const int field = fieldOf(binding);
    return field >= 0 && !recordset_.column(field).isRowKey;
}

bool DataControl::hasPendingChanges()
{
    if (!recordset_.isOpen() || !recordset_.hasCurrentRecord())
        return false;
    return std::any_of(bindings_.begin(), bindings_.end(),
                       [this](Binding& binding) { return binding.control->dataChanged() && isWritable(binding); });
}

bool DataControl::hasWaitingChanges()
{
    if (!recordset_.isOpen())
        return false;
    return recordset_.editMode() != Recordset::EditNone || hasPendingChanges() || !unstored_.empty();
}

// A box shows a Null as nothing: unless it was changed to an empty picture
// (which is stored as such), its nothing is the Null, not a new value.
bool DataControl::differsFromStored(Binding& binding)
{
    const QVariant stored = recordset_.fieldAt(fieldOf(binding)).value();
    const QVariant shown = binding.control->boundValue();
    if (stored.typeId() == QMetaType::QByteArray || shown.typeId() == QMetaType::QByteArray) {
        const QByteArray shownBytes = shown.toByteArray();
        if (stored.isNull())
            return !shownBytes.isEmpty() || binding.control->dataChanged();
        return stored.toByteArray() != shownBytes;
    }
    return displayText(stored) != displayText(shown);
}

// Writes bound values into the edit buffer and stores the row: the changed
// controls, or (for updateRecord) every control whose text differs from the
// stored value. A value the code wrote through the field itself wins.
void DataControl::storeBound(bool allControls)
{
    // What the boxes are compared with must be the row's own.
    if (allControls && rowUnread_)
        showUnreadRow();
    writeBound(
        [&](Binding& binding) { return allControls ? differsFromStored(binding) : binding.control->dataChanged(); });
    clearChangedFlags();
}

// Stores the row with the values of the writable controls `writes` picks.
void DataControl::writeBound(const std::function<bool(Binding&)>& writes)
{
    const bool startsEdit = recordset_.editMode() == Recordset::EditNone;
    if (startsEdit)
        recordset_.editAsRead();
    try {
        for (Binding& binding : bindings_) {
            if (isWritable(binding) && !recordset_.isFieldSet(binding.field) && writes(binding))
                recordset_.fieldAt(binding.field).setValue(binding.control->boundValue());
        }
        recordset_.update();
    } catch (const platform::RuntimeError&) {
        // The row stays as stored and the boxes keep their changes, so the
        // caller can correct them and leave the row again.
        if (startsEdit && recordset_.editMode() == Recordset::EditInProgress)
            recordset_.cancelUpdate();
        throw;
    }
}

void DataControl::clearChangedFlags()
{
    for (Binding& binding : bindings_)
        binding.control->setDataChanged(false);
}

// Before the cursor leaves the row: validation, then store or drop. Changes
// kept from earlier failed stores go first, in the same attempt.
void DataControl::settlePending(ValidateAction action)
{
    bool storeCurrent = hasPendingChanges();
    // An edit waiting for the window's Save leaves the row only with it.
    if (storeCurrent && action != ValidateAction::Delete && action != ValidateAction::Unload && editWaiting_
        && editWaiting_())
        throw errors::actionCancelled(editWaitingReason_);
    if (storeCurrent) {
        bool save = true;
        emit validate(int(action), save);
        if (!save)
            clearChangedFlags();
        // A row deleted takes its changes with it, and showing the row the
        // cursor comes to clears them; a delete the file refuses leaves them
        // waiting, still to be stored.
        if (!save || action == ValidateAction::Delete)
            storeCurrent = false;
    }
    if (!storeCurrent && unstored_.empty())
        return;

    const DetachedObserver detached(recordset_, this);
    bool retried = false;
    for (;;) {
        try {
            const Patience patience(recordset_, !storesFailing_ || retried || action == ValidateAction::Unload);
            storeUnstored();
            if (storeCurrent)
                storeBound(false);
            storesFailing_ = false;
            tellGivenUp(action == ValidateAction::Unload);
            return;
        } catch (const platform::RuntimeError& error) {
            // The row is not the one the changes were made to: they are given
            // up, told, and the move goes on.
            if (rowNotAsShown(error.number())) {
                clearChangedFlags();
                if (!givenUp_)
                    givenUp_ = error;
                tellGivenUp(action == ValidateAction::Unload);
                return;
            }
            if (action == ValidateAction::Unload)
                throw;
            StoreFailure failure;
            failure.number = error.number();
            failure.description = error.description();
            // A failure of another kind than the run's is news too: changes
            // promised for later may now be given up.
            failure.firstInARow = !storesFailing_ || retried || error.number() != failingNumber_;
            failingNumber_ = error.number();
            // A new row has no key to keep its values by: it stays on screen.
            const bool existingRow = recordset_.editMode() != Recordset::EditAdd;
            failure.keptForLater = refusedByFile(error.number()) && existingRow;
            failure.givenUp = error.number() == errors::fileReplaced.number && existingRow;
            storesFailing_ = true;
            emit storeFailed(failure);
            if (failure.retry) {
                retried = true;
                continue;
            }
            tellGivenUp(false);
            if (failure.givenUp) {
                giveUpReplacedFiles();
                return;
            }
            if (!failure.keptForLater)
                throw;
            if (storeCurrent)
                keepCurrentChanges();
            return;
        }
    }
}

// Stores the kept changes by file, table and key, whatever set the cursor
// reads now, oldest first; stops at the first failure, keeping what is left.
// Changes whose row is not as it was shown are given up, to be told.
void DataControl::storeUnstored()
{
    for (auto it = unstored_.begin(); it != unstored_.end();) {
        try {
            Recordset::storeInto(*it->connection, it->tableName, it->key, it->values, it->asRead);
        } catch (const platform::RuntimeError& error) {
            if (!rowNotAsShown(error.number()))
                throw;
            if (!givenUp_)
                givenUp_ = error;
        }
        it = unstored_.erase(it);
    }
}

// Once per store: the window hears of the changes given up by a
// StoreFailure, or a close by the error it throws.
void DataControl::tellGivenUp(bool byThrowing)
{
    if (!givenUp_)
        return;
    const platform::RuntimeError error = *std::exchange(givenUp_, std::nullopt);
    if (byThrowing)
        throw error;
    StoreFailure failure;
    failure.number = error.number();
    failure.description = error.description();
    failure.givenUp = true;
    emit storeFailed(failure);
}

// A file replaced under the program takes no store any more: the changes
// waiting for it, on screen or kept, are dropped, so that the user, told
// they are given up, can go on rather than be held on the row.
void DataControl::giveUpReplacedFiles()
{
    clearChangedFlags();
    std::erase_if(unstored_, [](const UnstoredRow& row) { return row.connection->replaced(); });
}

// The current row's changes, from the edit buffer and the changed bound
// controls, join what is kept for the row; the controls count as unchanged.
void DataControl::keepCurrentChanges()
{
    const qint64 key = recordset_.currentKey();
    if (key < 0)
        return;
    std::vector<std::pair<QString, QVariant>> values;
    for (int field = 0; field < recordset_.fieldCount(); ++field) {
        if (recordset_.isFieldSet(field))
            values.emplace_back(recordset_.column(field).name, recordset_.fieldAt(field).value());
    }
    for (Binding& binding : bindings_) {
        if (binding.control->dataChanged() && isWritable(binding) && !recordset_.isFieldSet(binding.field))
            values.emplace_back(recordset_.column(binding.field).name, binding.control->boundValue());
    }
    clearChangedFlags();

    const QString table = recordset_.tableIdentity();
    auto kept = std::find_if(unstored_.begin(), unstored_.end(),
                             [&](const UnstoredRow& row) { return row.table == table && row.key == key; });
    if (kept == unstored_.end()) {
        unstored_.push_back(UnstoredRow{
            recordset_.connection()->shared_from_this(), recordset_.tableName(), table, key, {}, recordset_.asRead()});
        kept = unstored_.end() - 1;
    }
    for (auto& [name, value] : values) {
        auto same = std::find_if(kept->values.begin(), kept->values.end(), [&](const auto& entry) {
            return entry.first.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (same != kept->values.end())
            same->second = std::move(value);
        else
            kept->values.emplace_back(std::move(name), std::move(value));
    }
}

// Back on a row with kept changes: the bound controls show them again, as
// changed, so that leaving the row stores them (or keeps them once more).
// A row that no longer holds what was shown when they were made keeps them
// out of its boxes: they stay kept, and their store is refused and told.
void DataControl::restoreUnstored()
{
    const qint64 key = recordset_.currentKey();
    if (key < 0 || unstored_.empty())
        return;
    const QString table = recordset_.tableIdentity();
    auto kept = std::find_if(unstored_.begin(), unstored_.end(),
                             [&](const UnstoredRow& row) { return row.table == table && row.key == key; });
    if (kept == unstored_.end())
        return;
    try {
        if (!recordset_.holds(kept->asRead))
            return;
    } catch (const platform::RuntimeError&) {
        return; // not read now: the store compares it with the file
    }
    std::erase_if(kept->values, [&](const std::pair<QString, QVariant>& entry) {
        bool shown = false;
        for (Binding& binding : bindings_) {
            if (!isWritable(binding)
                || recordset_.column(binding.field).name.compare(entry.first, Qt::CaseInsensitive) != 0)
                continue;
            binding.control->showFieldValue(entry.second);
            binding.control->setDataChanged(true);
            shown = true;
        }
        return shown;
    });
    if (kept->values.empty())
        unstored_.erase(kept);
}

// --- showing ------------------------------------------------------------

bool DataControl::rowIsReadable()
{
    if (!recordset_.isOpen() || !recordset_.hasCurrentRecord() || recordset_.editMode() == Recordset::EditAdd)
        return false;
    std::vector<int> shown;
    for (Binding& binding : bindings_) {
        if (fieldOf(binding) >= 0)
            shown.push_back(binding.field);
    }
    try {
        recordset_.cacheFields(shown);
    } catch (const platform::RuntimeError& error) {
        if (error.number() != errors::recordDeleted.number)
            throw;
        return false;
    }
    return true;
}

void DataControl::showControl(Binding& binding, bool readable)
{
    const int field = fieldOf(binding);
    binding.control->showFieldValue(readable && field >= 0 ? recordset_.fieldAt(field).value() : QVariant());
    binding.control->setDataChanged(false);
}

// A row the file refused to read (another program holding it) shows empty
// boxes rather than those of the row before, which a store could otherwise
// write into it; it is read again before anything compares the boxes with it.
void DataControl::showBound()
{
    bool readable = false;
    try {
        readable = rowIsReadable();
    } catch (const platform::RuntimeError& error) {
        for (Binding& binding : bindings_)
            showControl(binding, false);
        rowUnread_ = true;
        if (error.number() == errors::locked.number && !readsRefused_) {
            readsRefused_ = true;
            emit readRefused(error.number(), error.description());
        }
        throw;
    }
    rowUnread_ = false;
    readsRefused_ = false;
    for (Binding& binding : bindings_)
        showControl(binding, readable);
}

// The row is read once the file lets it be: the boxes typed into since keep
// what was typed, the others show the stored values. Throws while refused.
void DataControl::showUnreadRow()
{
    const bool readable = rowIsReadable();
    rowUnread_ = false;
    readsRefused_ = false;
    for (Binding& binding : bindings_) {
        if (!binding.control->dataChanged())
            showControl(binding, readable);
    }
}

// --- cursor events ------------------------------------------------------

void DataControl::leavingRow(Recordset&, ValidateAction action)
{
    settlePending(action);
}

void DataControl::collectChanges(Recordset&)
{
    for (Binding& binding : bindings_) {
        if (binding.control->dataChanged() && isWritable(binding) && !recordset_.isFieldSet(binding.field))
            recordset_.fieldAt(binding.field).setValue(binding.control->boundValue());
    }
}

void DataControl::rowStored(Recordset&)
{
    clearChangedFlags();
}

void DataControl::rowChanged(Recordset&)
{
    showBound();
    restoreUnstored();
    emit reposition();
}

} // namespace data
