/*
 * Drives a running program with keys and checks what the screen reader then says. A test calls
 * startProgram before the run and stopProgram after it. In between, markNow or a key method
 * records how many utterances exist. heard, countHeard and saidSinceKey then look only at
 * utterances after that mark, matched through holding on plainWords.
 */
#include "support/KeysHeard.h"

#include "support/FileQuery.h"
#include "support/ProgramFolder.h"

#include <QDebug>

#include <algorithm>

namespace testsupport {

QString plainWords(const QString& words)
{
    QString kept;
    for (QChar c : words) {
        if (c.isLetterOrNumber())
            kept += c.toLower();
    }
    return kept;
}

namespace {

auto holding(const QString& words)
{
    // The wanted words are reduced once, when the predicate is built, and captured by value; each
    // utterance is reduced when it is tested.
    return [wanted = plainWords(words)](const QString& said) { return plainWords(said).contains(wanted); };
}

} // namespace

bool KeysHeard::startProgram(const ScreenReader& reader, ProgramFolder& folder, QProcess& program)
{
    // The database is written before the start, since the program reads it when it opens it.
    RawDatabase(folder.databasePath(), RawDatabase::Access::ReadWrite)
        .execute(QStringLiteral("UPDATE Table13 SET AgentInstall = 'Yes'"));
    QProcessEnvironment environment = reader.programEnvironment(folder.programEnvironment());
    // On an X display the system's keyboard library trips the sanitizers'
    // strict string checks inside itself.
    environment.insert(
        QStringLiteral("ASAN_OPTIONS"),
        environment.value(QStringLiteral("ASAN_OPTIONS")).replace(QStringLiteral("strict_string_checks=1"), QString()));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(folder.filePath(QStringLiteral("drillbook")), {});
    return program.waitForStarted();
}

void KeysHeard::stopProgram(const ScreenReader& reader, QProcess& program, bool failed)
{
    program.kill();
    program.waitForFinished();
    if (failed) {
        // This prints only after a failure, so a passing run stays quiet; it shows at most the
        // last 30 utterances.
        qWarning().noquote() << "What the screen reader dropped or was told:\n" + reader.eventsDropped().join('\n');
        qWarning().noquote() << "What it spoke last:\n" + reader.spoken().mid(reader.spoken().size() - 30).join('\n');
    }
}

bool KeysHeard::pressAndHear(const QString& key, const QString& words, int seconds)
{
    markNow();
    return reader_.press(key) && heard(words, seconds) >= 0;
}

int KeysHeard::heard(const QString& words, int seconds) const
{
    return reader_.waitFor(mark_, holding(words), seconds);
}

bool KeysHeard::pressUntil(const QString& key, const QString& words, int times)
{
    for (int i = 0; i < times; ++i) {
        // The mark moves with every press, so a match left over from an earlier press does not
        // count for this one.
        markNow();
        if (!reader_.press(key))
            return false;
        if (reader_.waitForOrIdle(mark_, holding(words), 1500, 60) >= 0)
            return true;
    }
    return false;
}

bool KeysHeard::openMenu(const QString& key, const QString& words)
{
    markNow();
    if (!reader_.press(key))
        return false;
    if (reader_.waitForOrIdle(mark_, holding(words), 5000, 60) >= 0)
        return true;
    // The repeat goes through reader_.press without markNow, so speech from both presses counts.
    if (saidSinceKey().isEmpty() && !reader_.press(key))
        return false;
    return heard(words, 60) >= 0;
}

bool KeysHeard::type(const QStringList& keys)
{
    // There is one mark before the whole sequence, so a later saidSinceKey covers what every key
    // brought; a key that fails leaves the rest unpressed.
    markNow();
    for (const QString& key : keys) {
        if (!reader_.press(key))
            return false;
    }
    return true;
}

bool KeysHeard::windowBack(const QString& title)
{
    // The mark is not moved, so later checks still count from the last key.
    if (!reader_.focusWindow(title))
        return false;
    reader_.waitForQuiet(1500, 60);
    return true;
}

QStringList KeysHeard::saidSinceKey() const
{
    reader_.waitForQuiet(1500, 60);
    return reader_.spoken().mid(mark_);
}

int KeysHeard::countHeard(const QString& words) const
{
    const QStringList said = saidSinceKey();
    return int(std::count_if(said.begin(), said.end(), holding(words)));
}

} // namespace testsupport
