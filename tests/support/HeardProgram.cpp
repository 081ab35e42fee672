/*
 * Starts the program of a prepared folder in the screen reader's environment and turns its keys
 * into checks on speech. Every press stores in mark_ how many utterances were spoken before it.
 * heard, pressUntil, openMenu and saidSinceKey then look only at utterances from that index on,
 * with both sides reduced through plain. The process lives as long as the object.
 */
#include "support/HeardProgram.h"

#include "support/FileQuery.h"

namespace testsupport {

HeardProgram::HeardProgram(ScreenReader& reader, ProgramFolder& folder) : reader_(reader)
{
    // Nothing is written or started when the folder cannot be laid out; failure_ then tells the
    // test to stop.
    if (!folder.isValid() || !folder.addProgram()) {
        failure_ = QStringLiteral("the program folder could not be laid out");
        return;
    }
    // The database is changed before the start, so the program reads the new value when it opens
    // it.
    RawDatabase(folder.databasePath(), RawDatabase::Access::ReadWrite)
        .execute("UPDATE Table13 SET AgentInstall = 'Yes'");
    QProcessEnvironment environment = reader.programEnvironment(folder.programEnvironment());
    // On an X display the system's keyboard library trips the sanitizers'
    // strict string checks inside itself.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS").replace("strict_string_checks=1", ""));
    program_.setProcessEnvironment(environment);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(folder.filePath("drillbook"), {});
    if (!program_.waitForStarted())
        failure_ = program_.errorString();
}

HeardProgram::~HeardProgram()
{
    // The program is killed whether or not it started, and the wait lets it end before program_
    // goes.
    program_.kill();
    program_.waitForFinished();
}

QString HeardProgram::report() const
{
    const QStringList spoken = reader_.spoken();
    return QStringLiteral("What the screen reader dropped or was told:\n") + reader_.eventsDropped().join('\n')
           + QStringLiteral("\nWhat it spoke last:\n") + spoken.mid(spoken.size() - 30).join('\n');
}

QString HeardProgram::plain(const QString& words)
{
    QString kept;
    // For example "Fire Hose." becomes "firehose".
    for (QChar c : words) {
        if (c.isLetterOrNumber())
            kept += c.toLower();
    }
    return kept;
}

bool HeardProgram::press(const QString& key)
{
    // The mark is taken before the key goes out, so speech that follows at once already counts.
    mark_ = int(reader_.spoken().size());
    return reader_.press(key);
}

bool HeardProgram::pressAndHear(const QString& key, const QString& words, int seconds)
{
    return press(key) && heard(words, seconds) >= 0;
}

bool HeardProgram::pressUntil(const QString& key, const QString& words, int times)
{
    const QString wanted = plain(words);
    for (int i = 0; i < times; ++i) {
        if (!press(key))
            return false;
        if (reader_.waitForOrIdle(
                mark_, [&](const QString& said) { return plain(said).contains(wanted); }, 1500, 60)
            >= 0)
            return true;
    }
    return false;
}

bool HeardProgram::openMenu(const QString& key, const QString& words)
{
    if (!press(key))
        return false;
    const QString wanted = plain(words);
    if (reader_.waitForOrIdle(
            mark_, [&](const QString& said) { return plain(said).contains(wanted); }, 5000, 60)
        >= 0)
        return true;
    // This second press goes straight to the reader, not through press, so mark_ stays at the
    // first key and speech from either press counts. It is sent only when nothing at all was said.
    if (saidSinceKey().isEmpty() && !reader_.press(key))
        return false;
    return heard(words, 60) >= 0;
}

int HeardProgram::heard(const QString& words, int seconds) const
{
    const QString wanted = plain(words);
    return reader_.waitFor(
        mark_, [&](const QString& said) { return plain(said).contains(wanted); }, seconds);
}

QStringList HeardProgram::saidSinceKey() const
{
    reader_.waitForQuiet(1500, 60);
    return reader_.spoken().mid(mark_);
}

} // namespace testsupport
