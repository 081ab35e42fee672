#pragma once

// Another program in the middle of a store of its own on the bank, through a
// plain SQLite connection: the program's stores are refused ("currently
// locked") until done(), and, while it writes, its reads too.

#include <QString>
#include <QtGlobal>

#include <sqlite3.h>

namespace testsupport {

class OtherProgramStoring {
public:
    // Writing, it keeps readers out as well; reading, it keeps a store from
    // being committed.
    enum class Holds { Store, Write, Read };
    explicit OtherProgramStoring(const QString& path, Holds holds = Holds::Store)
    {
        sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr);
        const char* begin = holds == Holds::Write  ? "BEGIN EXCLUSIVE; UPDATE table1 SET Chapter = Chapter"
                            : holds == Holds::Read ? "BEGIN; SELECT count(*) FROM table1"
                                                   : "BEGIN IMMEDIATE";
        // A hold that did not take would make every test of it pass for nothing.
        char* error = nullptr;
        if (sqlite3_exec(db_, begin, nullptr, nullptr, &error) != SQLITE_OK)
            qFatal("the bank could not be held: %s", error);
    }
    ~OtherProgramStoring() { done(); }
    OtherProgramStoring(const OtherProgramStoring&) = delete;
    OtherProgramStoring& operator=(const OtherProgramStoring&) = delete;

    void done()
    {
        if (!db_)
            return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

} // namespace testsupport
