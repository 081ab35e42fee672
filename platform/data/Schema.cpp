#include "platform/data/Schema.h"

#include <sqlite3.h>

#include <algorithm>

namespace data {

int TableInfo::columnIndex(QStringView wanted) const
{
    // A linear scan that returns the first match, so of two names that differ only in case the
    // earlier column wins.
    for (int i = 0; i < int(columns.size()); ++i) {
        if (wanted.compare(columns[i].name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool TableInfo::hasOwnKey() const
{
    return std::any_of(columns.begin(), columns.end(), [](const ColumnInfo& column) { return column.isRowKey; });
}

QByteArray quoteIdentifier(const QString& name)
{
    QByteArray quoted = name.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

int fieldTypeForDeclaration(const QString& declaredType)
{
    // The checks run in order and the first match wins: "BIGINT" gives LongType, and "LONGTEXT"
    // gives MemoType because it is tested before "TEXT". "VARCHAR(20)" matches only CHAR and gives
    // TextType; an empty or unknown declaration also gives TextType.
    const QString type = declaredType.toUpper();
    if (type.contains(QLatin1String("INT")))
        return LongType;
    if (type.contains(QLatin1String("LONGTEXT")) || type.contains(QLatin1String("MEMO"))
        || type.contains(QLatin1String("CLOB")))
        return MemoType;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("TEXT")))
        return TextType;
    if (type.contains(QLatin1String("BLOB")))
        return LongBinaryType;
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
        || type.contains(QLatin1String("DOUB")))
        return DoubleType;
    return TextType;
}

std::unique_ptr<TableInfo> loadTableInfo(sqlite3* db, const QString& name)
{
    sqlite3_stmt* stmt = nullptr;
    // The table name is bound as a parameter rather than placed in the SQL text, so quotes in it
    // need no escaping.
    if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_info(?1)", -1, &stmt, nullptr) != SQLITE_OK)
        return nullptr;
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(stmt, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);

    auto table = std::make_unique<TableInfo>();
    table->name = name;
    table->quotedName = quoteIdentifier(name);
    int keyColumns = 0;
    int integerKey = -1;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ColumnInfo column;
        column.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        const QString declared = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
        column.quotedName = quoteIdentifier(column.name);
        column.type = fieldTypeForDeclaration(declared);
        // The pk value is the column's 1-based place in the primary key, or 0 when the column is
        // not part of it.
        if (sqlite3_column_int(stmt, 2) > 0) {
            ++keyColumns;
            // Only an exact "INTEGER" declaration counts; "INT" or "BIGINT" does not.
            if (declared.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
                integerKey = int(table->columns.size());
        }
        table->columns.push_back(std::move(column));
    }
    sqlite3_finalize(stmt);
    if (table->columns.empty())
        return nullptr;
    // Only a lone INTEGER PRIMARY KEY is the row's own key (an alias of rowid).
    if (keyColumns == 1 && integerKey >= 0)
        table->columns[integerKey].isRowKey = true;
    return table;
}

} // namespace data
