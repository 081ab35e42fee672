#pragma once

#include <chrono>

namespace forms {

// What the program has sent to assistive tools: Qt's news of its controls
// (a text changed, a box shown, the focus moved), counted as it goes out. A
// screen reader reads that news in order and thins out a flood of it, so
// what the program says itself is worth telling only once the news before it
// has paused long enough to have been read. With no assistive tool listening
// Qt sends nothing, and nothing is counted.
namespace news {

// Starts counting; once per process is enough, later calls do nothing.
void watch();

// All the news sent since the count started.
long long sent();

// The news sent in the last run, one item following another within a short
// gap: the run going on, or the one before the pause.
int lastRun();

// How long ago the last news went out; a long time when none did.
std::chrono::milliseconds sinceLast();

// A screen reader reading its news asks the program about the controls the
// news is of (their names, states, texts) as it reads each item, and asks
// nothing once it has read all it was sent. Each request from assistive
// tools is noted here as it arrives (forms/AssistiveGuard.h sees them all).
void asked();

// How long ago assistive tools last asked; a long time when they never did.
std::chrono::milliseconds sinceAsked();

} // namespace news

} // namespace forms
