#pragma once

#include "support/ProgramFolder.h"
#include "support/ScreenReader.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// The program of a program folder running on a screen reader's desktop, and
// the keys a test presses to it with what the screen reader says after them.
// Its speech components count as installed, so a chapter button opens its
// chapter rather than their installer. It ends with this object.
class HeardProgram {
public:
    HeardProgram(ScreenReader& reader, ProgramFolder& folder);
    ~HeardProgram();
    HeardProgram(const HeardProgram&) = delete;
    HeardProgram& operator=(const HeardProgram&) = delete;

    // Empty once the program runs; else why it did not start.
    QString failure() const { return failure_; }

    // Letters and digits only, in lower case: the screen reader adds and
    // drops stops and spaces of its own.
    static QString plain(const QString& words);

    // What is heard is counted from the last key on.
    bool press(const QString& key);
    // The key, then up to `seconds` for an utterance that holds `words`: a
    // screen reader on a busy machine may take many seconds to get to it.
    bool pressAndHear(const QString& key, const QString& words, int seconds = 60);
    // Presses the key until the screen reader names what it landed on; it
    // presses again only once the screen reader has done all the key brought
    // without naming it, however long a busy machine makes that.
    bool pressUntil(const QString& key, const QString& words, int times);
    // A menu opened by its access key, heard by the item it opens on. On a
    // busy machine the toolkit's hand-over of a key to the screen reader
    // runs out of time and the key can go astray, so a key that brought
    // nothing at all, once the screen reader has stood still for seconds, is
    // pressed once more, as a user would press it.
    bool openMenu(const QString& key, const QString& words);
    // Up to `seconds` for an utterance since the last key that holds
    // `words`; its index in everything spoken, or -1.
    int heard(const QString& words, int seconds = 15) const;
    // Everything said since the last key, once the screen reader has done
    // all it was sent.
    QStringList saidSinceKey() const;
    // For a failure's report: what the screen reader dropped or was told,
    // and what it spoke last.
    QString report() const;

private:
    ScreenReader& reader_;
    QProcess program_;
    QString failure_;
    int mark_ = 0; // what was spoken before the last key
};

} // namespace testsupport
