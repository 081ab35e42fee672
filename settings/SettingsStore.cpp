#include "settings/SettingsStore.h"

#include "platform/core/RuntimeError.h"
#include "platform/data/Connection.h"
#include "platform/data/ValueConversion.h"
#include "platform/forms/App.h"
#include "questiondb/QuestionDatabase.h"

namespace settings {

Store::Store(QString databasePath, QObject* parent) : QObject(parent), databasePath_(std::move(databasePath))
{
    setObjectName(QStringLiteral("settingsStore"));
}

Store::~Store() = default;

namespace {

QString tableOf(Row row)
{
    return row == Row::Settings ? QStringLiteral("Table11") : QStringLiteral("Table13");
}

// Stores the fields through the cursor's open edit or new row; a store that
// fails drops the edit, so the cursor reads the row as stored.
void storeEdited(data::Recordset& cursor, const Fields& fields)
{
    try {
        for (const auto& [name, value] : fields)
            cursor.field(name).setValue(value);
        cursor.update();
    } catch (const platform::RuntimeError&) {
        if (cursor.editMode() != data::Recordset::EditNone)
            cursor.cancelUpdate();
        throw;
    }
}

} // namespace

data::Recordset& Store::opened(Row row)
{
    data::Recordset& cursor = cursorOf(row);
    if (cursor.isOpen())
        return cursor;
    cursor.open(data::Connection::open(databasePath_), tableOf(row));
    if (!cursor.hasCurrentRecord()) {
        // A file that will not take the row now (locked, read-only) reads as
        // nothing chosen; the first write tries again and tells its reason.
        try {
            makeRow(row, {});
        } catch (const platform::RuntimeError&) {}
    }
    return cursor;
}

void Store::makeRow(Row row, const Fields& fields)
{
    data::Recordset& cursor = cursorOf(row);
    const std::shared_ptr<data::Connection> bank = data::Connection::open(databasePath_);
    {
        data::Connection::WriteTransaction store(*bank);
        // Read again under the write lock: another copy of the program on
        // the same bank may have made the row meanwhile, and a table keeps one.
        cursor.open(bank, tableOf(row));
        if (cursor.hasCurrentRecord()) {
            cursor.edit();
            storeEdited(cursor, fields);
        } else {
            Fields values = defaultRow(row);
            values.insert(values.end(), fields.begin(), fields.end());
            cursor.addNew();
            storeEdited(cursor, values);
        }
        store.commit();
    }
    // Stands on the row now stored; a cursor that cannot open again now
    // opens at its next use.
    try {
        cursor.open(bank, tableOf(row));
    } catch (const platform::RuntimeError&) {
        cursor.close();
    }
}

QString Store::text(Row row, const QString& field)
{
    try {
        return read(row, field);
    } catch (const platform::RuntimeError&) {
        return {};
    }
}

QString Store::read(Row row, const QString& field)
{
    data::Recordset& cursor = opened(row);
    if (!cursor.hasCurrentRecord())
        return {};
    return data::displayText(cursor.field(field).value());
}

void Store::write(Row row, const Fields& fields)
{
    data::Recordset& cursor = opened(row);
    if (!cursor.hasCurrentRecord()) {
        makeRow(row, fields);
        return;
    }
    cursor.edit();
    storeEdited(cursor, fields);
}

Store& store()
{
    forms::App& program = forms::App::current();
    if (auto* found = program.findChild<Store*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new Store(questiondb::databasePath(program.path()), &program); // owned by the App
}

} // namespace settings
