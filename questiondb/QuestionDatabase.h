#pragma once

#include <QString>

#include <optional>

namespace questiondb {

// The question database lies in the program folder under this name; every
// window opens its cursors on it.
QString databasePath(const QString& programFolder);

// What is wrong with the question database at start: the message to show,
// and whether another program holds the file, which may let go of it soon.
struct DatabaseProblem {
    QString text;
    bool inUseElsewhere = false;
};

// Checks the question database at start. Returns the problem when the file
// is missing, is not a database, is damaged, is held by another program, or
// lacks a table or column the program uses (naming each). It changes nothing
// but an index that no longer matches its table, rebuilt from the table.
std::optional<DatabaseProblem> checkDatabase(const QString& programFolder);

// Whether answers can be stored into a usable question database: null when
// they can, otherwise why not. Changes nothing.
std::optional<QString> checkWritable(const QString& programFolder);

} // namespace questiondb
