/*
 * Wraps a prepared SQLite statement that belongs to a Connection. A move passes the statement on
 * and leaves the source holding nothing. Destruction or move-assignment hands the statement and
 * its SQL text back to the connection through recycle. Values are bound from QVariants by their
 * type, and step throws the connection's error. Columns are read back as QVariants whose type
 * follows the stored value.
 */
#include "platform/data/Statement.h"

#include "platform/data/Connection.h"

#include <sqlite3.h>

#include <limits>

namespace data {

Statement::Statement(std::shared_ptr<Connection> owner, QByteArray sql, sqlite3_stmt* stmt)
    : owner_(std::move(owner)), sql_(std::move(sql)), stmt_(stmt)
{}

Statement::Statement(Statement&& other) noexcept
    : owner_(std::move(other.owner_)), sql_(std::move(other.sql_)), stmt_(other.stmt_)
{
    // The moved-from object then gives nothing back when it is destroyed.
    other.stmt_ = nullptr;
}

Statement& Statement::operator=(Statement&& other) noexcept
{
    if (this != &other) {
        // The statement held now is handed back before the other one is taken over.
        giveBack();
        owner_ = std::move(other.owner_);
        sql_ = std::move(other.sql_);
        stmt_ = other.stmt_;
        other.stmt_ = nullptr;
    }
    return *this;
}

Statement::~Statement()
{
    giveBack();
}

void Statement::giveBack() noexcept
{
    // Without both a statement and an owner nothing is handed back. Either way this object holds
    // no statement afterwards.
    if (stmt_ && owner_)
        owner_->recycle(sql_, stmt_);
    stmt_ = nullptr;
    owner_.reset();
}

void Statement::bind(int index, const QVariant& value)
{
    // A null QVariant binds SQL NULL whatever its type.
    if (value.isNull()) {
        sqlite3_bind_null(stmt_, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    // Booleans are stored as the integers 1 and 0.
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt_, index, value.toLongLong());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt_, index, value.toDouble());
        break;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob64(stmt_, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    // Any other type, a QDate for instance, is bound as text through toString.
    default:
        bindText(index, value.toString());
        break;
    }
}

void Statement::bindInt64(int index, qint64 value)
{
    sqlite3_bind_int64(stmt_, index, value);
}

void Statement::bindText(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the temporary utf8 array may go once the
    // call returns.
    sqlite3_bind_text64(stmt_, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool Statement::step()
{
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The error is built before the reset, and the reset leaves the statement ready to be stepped
    // or recycled again after the throw.
    const auto error = owner_->errorFor(rc, sqlite3_stmt_readonly(stmt_) != 0);
    sqlite3_reset(stmt_);
    throw error;
}

void Statement::reset()
{
    sqlite3_reset(stmt_);
}

QVariant Statement::column(int index) const
{
    switch (sqlite3_column_type(stmt_, index)) {
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(stmt_, index);
        // Integers that fit an int come back as int: 5 gives an int, and 3000000000 gives a
        // qint64.
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return QVariant(int(number));
        return QVariant(number);
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt_, index));
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt_, index)));
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, index));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(stmt_, index)));
    }
    default:
        // SQL NULL gives an invalid QVariant.
        return QVariant();
    }
}

qint64 Statement::columnInt64(int index) const
{
    return sqlite3_column_int64(stmt_, index);
}

} // namespace data
