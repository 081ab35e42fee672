#pragma once

#include <QString>

// What the printing windows ask of the question window beyond its set (the
// set itself they read through questionsets::questionWindow()). Each call
// loads the question window, hidden, when it is not loaded yet, but for
// refreshQuestionWindowUsers and storeQuestionWindowMarks. Defined with the window
// (questionwindow/frmMain_reports.cpp and frmMain_users.cpp), so printing
// never names it.
namespace printing {

struct ScoreSummary;

// The score board and the times of the run on the question window.
ScoreSummary questionWindowScore();

// The users window's OK: the chosen user's last name in the user box.
void showQuestionWindowUser(const QString& lastName);
// A user stored: the question window's users cursor reads its table again,
// when the window is loaded.
void refreshQuestionWindowUsers();

// Before a report reads the picks from the bank: the marks of the question
// the question window shows are stored in place, as leaving it would store
// them, when the window is loaded. False, the user told `notDone` and why,
// when the bank did not take them; the report is then not made.
bool storeQuestionWindowMarks(const QString& notDone);

} // namespace printing
