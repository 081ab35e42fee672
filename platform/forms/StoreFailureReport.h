#pragma once

#include <QString>

namespace data {
struct StoreFailure;
}

namespace platform {
class RuntimeError;
}

namespace forms {

// What a window tells the user when a data control could not store the row
// it leaves: once per run of failures, with the error's number and text. A
// file in use by another program offers to try again at once; changes kept
// for a later move are promised as such, and changes given up are told so,
// as every refused step is (tellRefused).
void reportStoreFailure(data::StoreFailure& failure);

// What a window tells the user when the row a data control came to could not
// be read, the file being held by another program: its boxes stay empty
// until it is read.
void reportReadRefusal(int number, const QString& description);

// Why a step the file refused was not done, as a sentence for the box that
// says so: a file held by another program is told as such, whether it
// refused a read or a store, and so is a record removed since it was read.
QString refusalReason(const platform::RuntimeError& error);

// Tells in a box that a step the file refused was not done: "<notDone>: <why>
// <stays>", the reason in the words of refusalReason.
void tellRefused(const QString& notDone, const platform::RuntimeError& error, const QString& stays = {},
                 const QString& title = QStringLiteral("Brisolt Speaks"));

} // namespace forms
