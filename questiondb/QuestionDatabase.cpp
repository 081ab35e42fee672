#include "questiondb/QuestionDatabase.h"

#include "platform/core/Errors.h"
#include "platform/core/Paths.h"
#include "platform/core/RuntimeError.h"
#include "platform/data/Connection.h"
#include "platform/data/Schema.h"

#include <QStringList>

namespace questiondb {

namespace {

// Fields named by number: prefix1 to prefix<last>.
struct NumberedColumns {
    const char* prefix = nullptr;
    int last = 0;
};

struct NeededTable {
    const char* name;
    const char* columns; // separated by blanks
    NumberedColumns numbered[3] = {};
};

// Every table the program opens and every column of it that a window binds,
// a query names or a store fills. A bank without one of them would show empty
// boxes, or drop answers and settings, without a word, so it is refused at
// start. Table3 holds a title field per chapter button of the three banks.
const NeededTable neededTables[] = {
    {"table1", "ID Call QNUM Chapter FF Question A B C D E Answer Memo x Elephant Snoop picbox d_strip1 Video Page "
               "picture photo A1 B1 C1 D1"},
    {"Table3", "", {{"title", 20}, {"titlea", 21}, {"tb3", 21}}},
    {"Table4", "Chapter"},
    {"Table5", "first last company address city state zip phone fax email comments"},
    {"Table6", "font size color headerfont headersize headercolor headertitle"},
    {"Table7", "ID Terms Def Chapter"},
    {"Table8", "Session User QuestionNumbers Score Correct Incorrect Chapter"},
    {"Table11", "skin State Images balloon Bot fontmain fontbold fontItal fontsize fontcolor backcolor"},
    {"Table12", "Call Answer QNUM Question A B C D E Chapter X Memo Page FF Elephant Clone Right Wrong Score Total"},
    {"Table13", "AgentInstall"},
};

QStringList columnsOf(const NeededTable& table)
{
    QStringList columns = QString::fromLatin1(table.columns).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const NumberedColumns& numbered : table.numbered) {
        for (int number = 1; numbered.prefix && number <= numbered.last; ++number)
            columns.append(QString::fromLatin1(numbered.prefix) + QString::number(number));
    }
    return columns;
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(QLatin1Char('\'') + name + QLatin1Char('\''));
    return quoted.join(QStringLiteral(", "));
}

// A table the program uses that the bank lacks; where the bank holds
// something else under its name, the line says what.
QString noTable(data::Connection& bank, const QString& path, const QString& name)
{
    const QString line = QStringLiteral("The database '%1' has no table '%2'").arg(path, name);
    const QString kind = bank.objectKind(name);
    if (kind.isEmpty())
        return line + QLatin1Char('.');
    const bool vowel = QStringLiteral("aeiou").contains(kind.front());
    return line
           + QStringLiteral(": '%1' is %2 %3.").arg(name, vowel ? QStringLiteral("an") : QStringLiteral("a"), kind);
}

// One line per table that is missing or lacks columns; empty when the bank
// has all the program uses. Names match without regard to case.
QStringList missingParts(const QString& path)
{
    const auto bank = data::Connection::open(path);
    QStringList lines;
    for (const NeededTable& table : neededTables) {
        const QString name = QString::fromLatin1(table.name);
        const data::TableInfo* found = bank->findTable(name);
        if (!found) {
            lines.append(noTable(*bank, path, name));
            continue;
        }
        QStringList missing;
        for (const QString& column : columnsOf(table)) {
            if (found->columnIndex(column) < 0)
                missing.append(column);
        }
        if (!missing.isEmpty())
            lines.append(QStringLiteral("The table '%1' of the database '%2' has no %3 %4.")
                             .arg(name, path,
                                  missing.size() == 1 ? QStringLiteral("column") : QStringLiteral("columns"),
                                  quotedList(missing)));
    }
    return lines;
}

} // namespace

QString databasePath(const QString& programFolder)
{
    return platform::joinProgramPath(programFolder, QStringLiteral("qbk54.mdb"));
}

std::optional<DatabaseProblem> checkDatabase(const QString& programFolder)
{
    const auto problemOf = [](const platform::RuntimeError& error) {
        return DatabaseProblem{error.description(), error.number() == platform::errors::inUseElsewhere.number};
    };
    const QString path = databasePath(programFolder);
    if (auto error = data::Connection::examineFile(path))
        return problemOf(*error);
    try {
        const QStringList missing = missingParts(path);
        if (!missing.isEmpty())
            return DatabaseProblem{missing.join(QLatin1Char('\n'))};
    } catch (const platform::RuntimeError& error) {
        return problemOf(error);
    }
    return std::nullopt;
}

std::optional<QString> checkWritable(const QString& programFolder)
{
    return data::Connection::checkWritable(databasePath(programFolder));
}

} // namespace questiondb
