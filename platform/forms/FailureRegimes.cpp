/*
 * Runs program steps so that a thrown error is caught and handled by a chosen regime instead of
 * leaving the caller. runStatement is the one catch point for every regime: a
 * platform::RuntimeError gives its number and description, and any other exception gives number 0
 * and the text reportCurrentException returns for the step's place. bestEffort runs every
 * statement and counts and logs each failure. leaveOnError runs one step and stops at its first
 * throw. testOr turns a failed test into a fixed answer, and runOrTell shows the user a box for
 * numbered errors.
 */
#include "platform/forms/FailureRegimes.h"

#include "platform/core/Fault.h"
#include "platform/core/RuntimeError.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Log.h"

#include <QFileInfo>

namespace forms {

namespace {
// "frmMain_load.cpp:66": enough to find the step without the build's paths.
QString placeOf(const std::source_location& where)
{
    return QStringLiteral("%1:%2").arg(QFileInfo(QString::fromUtf8(where.file_name())).fileName()).arg(where.line());
}

// Runs one statement; on failure fills number and description.
bool runStatement(const Statement& statement, const std::source_location& where, int& number, QString& description)
{
    // RuntimeError is caught first so expected errors keep their number; every other exception is
    // given 0, which runOrTell uses to tell the two apart.
    try {
        statement();
        return true;
    } catch (const platform::RuntimeError& error) {
        number = error.number();
        description = error.description();
    } catch (...) {
        number = 0;
        description = platform::reportCurrentException(placeOf(where));
    }
    return false;
}

// The step goes on as if nothing happened, so this line is the one trace of
// a failure passed over (shown with drillbook.forms.debug=true).
void logPassedOver(const std::source_location& where, const QString& what, int number, const QString& description)
{
    qCDebug(formsLog).noquote() << QStringLiteral("%1 (%2): %3 passed over after error %4: %5")
                                       .arg(placeOf(where), QString::fromUtf8(where.function_name()), what)
                                       .arg(number)
                                       .arg(description);
}
} // namespace

Failures bestEffort(std::initializer_list<Statement> statements, std::source_location where)
{
    Failures failures;
    int index = 0;
    for (const Statement& statement : statements) {
        ++index;
        // The number and description are written only on failure, so after the loop they hold the
        // last failed statement's values even if later statements succeed.
        if (runStatement(statement, where, failures.lastNumber, failures.lastDescription))
            continue;
        ++failures.count;
        // The index counts from 1: a failing second statement of three is logged as "statement 2
        // of 3".
        logPassedOver(where, QStringLiteral("statement %1 of %2").arg(index).arg(statements.size()),
                      failures.lastNumber, failures.lastDescription);
    }
    if (failures.count == 0) {
        failures.lastNumber = 0;
        failures.lastDescription.clear();
    }
    return failures;
}

bool leaveOnError(const Statement& step, int* errorNumber, std::source_location where)
{
    int number = 0;
    QString description;
    // A fault also yields number 0, so only the return value says whether the step completed.
    const bool completed = runStatement(step, where, number, description);
    if (errorNumber)
        *errorNumber = completed ? 0 : number;
    return completed;
}

bool testOr(bool valueOnFailure, const std::function<bool()>& test, std::source_location where)
{
    // The result starts at the fallback, so a test that throws before assigning leaves
    // valueOnFailure: testOr(true, ...) with a throwing eof() gives true and the guarded branch
    // runs.
    bool result = valueOnFailure;
    int number = 0;
    QString description;
    if (!runStatement([&] { result = test(); }, where, number, description)) {
        logPassedOver(where, QStringLiteral("condition"), number,
                      description
                          + (valueOnFailure ? QStringLiteral("; taken as true") : QStringLiteral("; taken as false")));
    }
    return result;
}

bool runOrTell(const QString& consequence, const Statement& step, std::source_location where)
{
    int number = 0;
    QString description;
    if (runStatement(step, where, number, description))
        return true;
    // A fault (number 0) was reported where it was caught.
    if (number != 0)
        msgBox(QStringLiteral("%1\n\nError %2: %3").arg(consequence).arg(number).arg(description),
               vbOKOnly | vbExclamation, QStringLiteral("Brisolt Software"));
    // False is returned whether or not a box was shown.
    return false;
}

} // namespace forms
