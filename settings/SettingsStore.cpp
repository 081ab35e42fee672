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

data::Recordset& Store::opened(Row row)
{
    data::Recordset& cursor = row == Row::Settings ? settingsRow_ : flagsRow_;
    if (!cursor.isOpen())
        cursor.open(data::Connection::open(databasePath_),
                    row == Row::Settings ? QStringLiteral("Table11") : QStringLiteral("Table13"));
    return cursor;
}

QString Store::text(Row row, const QString& field)
{
    try {
        data::Recordset& cursor = opened(row);
        if (!cursor.hasCurrentRecord())
            return {};
        return data::displayText(cursor.field(field).value());
    } catch (const platform::RuntimeError&) {
        return {};
    }
}

void Store::write(Row row, const std::vector<std::pair<QString, QVariant>>& fields)
{
    data::Recordset& cursor = opened(row);
    cursor.edit();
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

Store& store()
{
    forms::App& program = forms::App::current();
    if (auto* found = program.findChild<Store*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    return *new Store(questiondb::databasePath(program.path()), &program); // owned by the App
}

} // namespace settings
