#pragma once

#include "platform/core/RuntimeError.h"
#include "platform/data/BoundControl.h"
#include "platform/data/Recordset.h"
#include "platform/data/RecordsetObserver.h"
#include "platform/data/StoreFailure.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace data {

// The data control of a window: it points a cursor at the question database,
// shows the current row in its bound controls and stores what was changed in
// them before the cursor leaves the row. Moves made on recordset() directly
// behave exactly as moves made through the control.
//
// When the file refuses that store (read-only, full, in use by another
// program) the move still goes on: the row's changes are kept by the control
// and stored, by table and key, with the next store or move it makes or when
// it closes, whatever set it reads by then; they are back in the bound
// controls whenever the cursor returns to the row. Only a close the file
// still refuses gives them up, with an error the window reports.
//
// Changes are stored into the row as the control showed it: a row removed
// meanwhile, or (in a table without a key of its own) changed or replaced
// by another program, takes none of them (Recordset::editAsRead). They are
// given up rather than tried again, and the window is told (storeFailed,
// StoreFailure::givenUp; a close throws the error instead).
class DataControl : public QObject, private RecordsetObserver {
    Q_OBJECT
    Q_PROPERTY(QString connect READ connectString WRITE setConnect)
    Q_PROPERTY(QString databaseName READ databaseName WRITE setDatabaseName)
    Q_PROPERTY(QString recordSource READ recordSource WRITE setRecordSource)

public:
    explicit DataControl(QObject* parent = nullptr);
    ~DataControl() override;

    // Kept as the window's design gives it; every value opens the file alike.
    QString connectString() const { return connect_; }
    void setConnect(const QString& connect) { connect_ = connect; }

    QString databaseName() const { return databaseName_; }
    void setDatabaseName(const QString& path) { databaseName_ = path; }

    QString recordSource() const { return recordSource_; }
    void setRecordSource(const QString& source) { recordSource_ = source; }
    // The source of the set open now; a source set since waits for refresh.
    QString openSource() const { return openSource_; }

    // Stores pending bound changes (validation action 10), closes the old
    // set, opens the new one on its first row or on none, shows the bound
    // controls and signals reposition(). When the file is missing or the
    // source fails, throws RuntimeError and leaves no record set, with every
    // bound control empty; when another program holds the file, throws and
    // keeps the old set open where it stood, with its source.
    void refresh();

    // The open record set; error 91 when there is none.
    Recordset& recordset();
    bool hasRecordset() const { return recordset_.isOpen(); }
    // An open record set with at least one row.
    bool hasRecords() const { return hasRecordset() && recordset_.recordCount() > 0; }

    // Stores the texts of all bound controls into the current row (or the new
    // row being added) at once, without the validation event, and with them
    // the changes kept from earlier failed stores. A control whose text is
    // the stored value's (an empty one for a Null) writes nothing.
    void updateRecord();

    // Stores the values of these bound controls into the current row at once,
    // without the validation event, and with them the changes kept from
    // earlier failed stores: for a step that changes only some fields of a
    // stored row. The other bound controls keep their changes waiting, as
    // they were. Error 3021 without a stored row (also while one is added).
    void storeControls(const std::vector<BoundControl*>& controls);

    // Stores the changes waiting in the bound controls as leaving the row
    // for `action` would (validation first), and stays on the row: for work
    // that writes many rows at once and moves when it is done.
    void storePending(ValidateAction action) { settlePending(action); }

    // Whether leaving the row now would store or end something: a changed
    // bound control, a row being changed or added, or changes kept from an
    // earlier failed store. Work that only reads (and must write nothing)
    // stays on the row while this holds.
    bool hasWaitingChanges();

    // Stores the changes kept from earlier failed stores alone, waiting for
    // the file as long as a close does; throws, keeping them, while it
    // still refuses them.
    void storeKept();

    // The window unloads: pending bound changes, and changes kept from
    // earlier failed stores (also with no set open), are stored (validation
    // action 11) and the record set is closed. When they cannot be stored,
    // throws and stays open, the changes still kept.
    void close();

    // Rows whose changes a failed store left to be stored later.
    int unstoredRows() const { return int(unstored_.size()); }

    // An edit the window keeps for its own Save, while `waiting` says one
    // waits: no other step stores it. A move, refresh() or storePending()
    // that would store the row's changes then refuses with error 3426 and
    // `reason`, the cursor, its set and the boxes staying as they are. Only
    // the window's own stores take it (updateRecord(), storeControls());
    // deleting the row gives it up with the row, and the window guards its
    // own close.
    void holdEditsForSave(std::function<bool()> waiting, const QString& reason);

    // The control must stay alive while bound, or be unbound first.
    void bind(BoundControl* control);
    void unbind(BoundControl* control);

signals:
    // Raised before changed bound values are stored implicitly; `action` is a
    // ValidateAction number. Setting `save` to false drops the changes.
    void validate(int action, bool& save);
    // Raised after the cursor stands on another row, a new row, or none.
    void reposition();
    // Raised when storing the changes of the row being left failed, before
    // the control decides what becomes of the move (see StoreFailure). Not
    // raised by close(), which throws instead.
    void storeFailed(data::StoreFailure& failure);
    // Raised when the row the cursor came to could not be read because
    // another program holds the file: once per run of such refusals. Its
    // boxes show nothing until it is read.
    void readRefused(int number, const QString& description);

private:
    struct Binding {
        BoundControl* control = nullptr;
        QString fieldName;
        quint64 generation = 0;
        int field = -1;
    };

    void leavingRow(Recordset& recordset, ValidateAction action) override;
    void collectChanges(Recordset& recordset) override;
    void rowStored(Recordset& recordset) override;
    void rowChanged(Recordset& recordset) override;

    int fieldOf(Binding& binding);
    bool isWritable(Binding& binding);
    bool hasPendingChanges();
    bool differsFromStored(Binding& binding);
    // The changes of a row that a failed store left behind, by field name;
    // the file stays open for them.
    struct UnstoredRow {
        std::shared_ptr<Connection> connection;
        QString tableName;
        QString table; // Recordset::tableIdentity()
        qint64 key = -1;
        std::vector<std::pair<QString, QVariant>> values;
        Recordset::RowAsRead asRead; // the row as it was shown
    };

    void settlePending(ValidateAction action);
    void storeUnstored();
    void tellGivenUp(bool byThrowing);
    void keepCurrentChanges();
    void giveUpReplacedFiles();
    void restoreUnstored();
    void storeBound(bool allControls);
    void writeBound(const std::function<bool(Binding&)>& writes);
    void clearChangedFlags();
    bool rowIsReadable();
    void showControl(Binding& binding, bool readable);
    void showBound();
    void showUnreadRow();

    QString connect_;
    QString databaseName_;
    QString recordSource_;
    QString openSource_; // the source of the set open now
    Recordset recordset_;
    std::vector<Binding> bindings_;
    std::vector<UnstoredRow> unstored_;
    std::optional<platform::RuntimeError> givenUp_; // changes given up and not told yet
    bool storesFailing_ = false;
    std::function<bool()> editWaiting_; // holdEditsForSave
    QString editWaitingReason_;
    int failingNumber_ = 0;     // the error of the run of failed stores
    bool rowUnread_ = false;    // the current row's read was refused: its boxes show nothing of it
    bool readsRefused_ = false; // a refusal was told and no row was read since
};

} // namespace data
