// "Clear Elephant Mode Memory" on the synthetic banks of 10 000 and 100 000
// questions laid into a program folder as its question database, one
// question in a hundred marked for drill before every run:
//   ClearDrillMarks_Window - the command as it is: the marks of the whole
//                            table cleared in one store, then the whole table
//                            shown from its first question;
//   ClearDrillMarks_Walk   - the way the command went before, kept here to be
//                            timed beside it: the whole table opened and walked
//                            question by question, every marked one stored on
//                            its own;
//   ClearDrillMarks_Raw    - the same clear through SQLite itself: one UPDATE
//                            in one transaction.
// Each case runs on its own copy of the bank. The window needs a GUI: without
// a platform given, the run is headless.

#include "BenchBanks.h"
#include "BenchWindows.h"

#include "platform/forms/Hourglass.h"
#include "questiondb/Cursors.h"
#include "settings/Markers.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>

namespace {

using benchbanks::banks;
using benchbanks::RawBank;
using benchwindows::checkBoxes;
using benchwindows::Program;
using benchwindows::RawCopy;
using benchwindows::startProgram;
using benchwindows::startRawCopy;
using questionwindow::frmMain;

const char* const kMarkSome = "UPDATE table1 SET Elephant = 'X' WHERE rowid % 100 = 0";
const char* const kMarked = "SELECT count(*) FROM table1 WHERE Elephant = 'X'";

// Marks the bank for the next run, outside the time measured.
void markForRun(benchmark::State& state, sqlite3* bank)
{
    state.PauseTiming();
    sqlite3_exec(bank, kMarkSome, nullptr, nullptr, nullptr);
    state.ResumeTiming();
}

// The command's steps before it stored in one go: the whole table opened,
// every question shown in turn and a marked one stored on its own, then the
// last question's number and the count.
void clearByWalking(frmMain& window)
{
    questiondb::openCursor(*window.Data1, QStringLiteral("Table1"));
    const forms::Hourglass busy;
    data::Recordset& records = window.Data1->recordset();
    records.moveFirst();
    while (!records.eof()) {
        if (window.txtElephant->text() == markers::drillMarked) {
            window.txtElephant->setText(markers::drillCleared);
            window.Data1->updateRecord();
        }
        records.moveNext();
    }
    records.moveLast();
    window.txtMark->setText(window.txtCall->text());
    window.questionSet().countStep();
}

void ClearDrillMarks(benchmark::State& state, bool walking)
{
    const std::unique_ptr<Program> program = startProgram(state);
    if (!program)
        return;
    const RawBank other(program->folder.path() + QStringLiteral("/qbk54.mdb"));
    frmMain& window = program->showWindow();
    for (auto _ : state) {
        markForRun(state, other.handle());
        if (walking) {
            clearByWalking(window);
        } else {
            program->boxes.answer(forms::vbYes);
            window.mnuMemory_Click();
        }
    }
    if (other.count(kMarked) != 0)
        state.SkipWithError("the drill marks were not cleared");
    checkBoxes(state, *program);
}

void ClearDrillMarks_Window(benchmark::State& state)
{
    ClearDrillMarks(state, false);
}

void ClearDrillMarks_Walk(benchmark::State& state)
{
    ClearDrillMarks(state, true);
}

void ClearDrillMarks_Raw(benchmark::State& state)
{
    const std::unique_ptr<RawCopy> copy = startRawCopy(state);
    if (!copy)
        return;
    sqlite3* bank = copy->bank->handle();
    sqlite3_stmt* stmt = nullptr;
    for (auto _ : state) {
        markForRun(state, bank);
        sqlite3_exec(bank, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(bank, "UPDATE table1 SET Elephant = ' ' WHERE Elephant = 'X'", -1, &stmt, nullptr);
        sqlite3_step(stmt);
        sqlite3_finalize(stmt);
        sqlite3_exec(bank, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (copy->bank->count(kMarked) != 0)
        state.SkipWithError("the drill marks were not cleared");
}

} // namespace

BENCHMARK(ClearDrillMarks_Window)->Apply(banks);
BENCHMARK(ClearDrillMarks_Walk)->Apply(banks);
BENCHMARK(ClearDrillMarks_Raw)->Apply(banks);

int main(int argc, char** argv)
{
    return benchwindows::run(argc, argv);
}
