#pragma once

#include "support/ScreenReader.h"

#include <QProcess>
#include <QStringList>

namespace testsupport {

class ProgramFolder;

// Letters and digits only, in lower case: a screen reader adds and drops
// stops and spaces of its own.
QString plainWords(const QString& words);

// A program driven by keys on a screen reader's desktop, and what the
// screen reader says after each key: the study of a blind user at the
// keyboard. Every wait is on what the screen reader has done, never a fixed
// time, so a busy machine only makes it slower.
class KeysHeard {
public:
    explicit KeysHeard(const ScreenReader& reader) : reader_(reader) {}

    // The program from its folder on the screen reader's desktop. Its
    // speech components count as installed, so a chapter button opens its
    // chapter rather than their installer.
    static bool startProgram(const ScreenReader& reader, ProgramFolder& folder, QProcess& program);
    // Ends it; after a failure, tells what the screen reader dropped and
    // spoke last.
    static void stopProgram(const ScreenReader& reader, QProcess& program, bool failed);

    // What is heard from here on counts for the next checks.
    void markNow() { mark_ = int(reader_.spoken().size()); }
    // The key, then up to `seconds` for an utterance that holds `words`.
    bool pressAndHear(const QString& key, const QString& words, int seconds = 60);
    // An utterance holding `words` since the last key; its index, or -1.
    int heard(const QString& words, int seconds = 15) const;
    // Presses the key until the screen reader names what it landed on; it
    // presses again only once the screen reader has done all the key brought.
    bool pressUntil(const QString& key, const QString& words, int times);
    // A menu opened by its access key, heard by the item it opens on. On a
    // busy machine the toolkit's hand-over of a key to the screen reader can
    // run out of time and lose the key, so a key that brought nothing at all
    // is pressed once more, as a user would.
    bool openMenu(const QString& key, const QString& words);
    // Keys typed one after the other, as xdotool names them.
    bool type(const QStringList& keys);
    // Without a window manager nothing gives a window the keys back when a
    // box in front of it closes; this does, as a window manager would, and
    // waits until the screen reader has read the return.
    bool windowBack(const QString& title);
    // Everything said since the last key, once the screen reader has done
    // all it was sent.
    QStringList saidSinceKey() const;
    // How many utterances since the last key hold `words`.
    int countHeard(const QString& words) const;

private:
    const ScreenReader& reader_;
    int mark_ = 0;
};

} // namespace testsupport
