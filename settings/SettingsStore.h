#pragma once

#include "platform/data/Recordset.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace settings {

// The two one-row tables of the question database that hold what the user
// chose: the settings row (skin, answer mode, the character's balloon and
// pictures, the question window's fonts and colours) and the flags row (the
// speech components are installed).
enum class Row { Settings, Flags };

using Fields = std::vector<std::pair<QString, QVariant>>;

// The fields a row is made with where a bank has none (defined beside the
// fields' names, in Settings.cpp).
Fields defaultRow(Row row);

// The one store of the settings: cursors of its own on the two rows, opened
// on first use and kept for the run, so a setting is read and written
// without any window. Every write is one store of the row; every read gives
// the row as stored, also a store made by a window's own cursor on it.
// A bank without a row gets it with the defaults when the store opens it, or
// with the first write when the file would not take it then, so no setting
// ever fails for want of its row.
class Store : public QObject {
    Q_OBJECT
public:
    explicit Store(QString databasePath, QObject* parent = nullptr);
    ~Store() override;

    // The field's text; empty when it is Null or the row cannot be read (no
    // database, no table, no row), so such a row chooses nothing.
    QString text(Row row, const QString& field);
    // The field's text as text() gives it, but a row that cannot be read
    // throws RuntimeError instead of reading as nothing chosen; a bank
    // without the row still reads as nothing chosen.
    QString read(Row row, const QString& field);
    // Stores the fields (by name) into the row in one store, making the row
    // first where there is none. Throws RuntimeError when the row cannot be
    // opened or the store fails; the row then stays as it was.
    void write(Row row, const Fields& fields);

    // The screen size the main table of contents measured last; invalid
    // until it has. Measured anew every run, so never stored in a row.
    QSize screenSize;

private:
    data::Recordset& cursorOf(Row row) { return row == Row::Settings ? settingsRow_ : flagsRow_; }
    data::Recordset& opened(Row row);
    // Makes the missing row with the defaults and the fields, in one store.
    void makeRow(Row row, const Fields& fields);

    QString databasePath_;
    data::Recordset settingsRow_;
    data::Recordset flagsRow_;
};

// The running program's store, made on first use as a child of its App, so
// each program starts with a fresh one on its own folder.
Store& store();

} // namespace settings
