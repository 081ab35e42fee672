/*
 * Helpers for looking up a word in a thesaurus. They cut a selection down to word spans, with and
 * without edge apostrophes, and make a lowercase key with straight apostrophes. They read the
 * "(class)" prefix of a definition and pick among listed stems the one whose ending fits its parts
 * of speech. They strip a trailing note from a synonym and fit the synonym's capitals into the
 * looked-up text.
 */
#include "platform/thesaurus/LookupWord.h"

namespace thesaurus {

namespace {

bool isApostrophe(QChar c)
{
    // The straight apostrophe plus the left and right single quotation marks.
    return c == QLatin1Char('\'') || c == QChar(0x2018) || c == QChar(0x2019);
}

// Characters a word may start or end with.
bool keepsAtEdge(QChar c, bool apostrophes)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || (apostrophes && isApostrophe(c));
}

WordSpan trimmed(const QString& text, WordSpan span, bool apostrophes)
{
    // Example: "'hello'" as {0,7} stays {0,7} with apostrophes kept and becomes {1,5} without
    // them. A span with no kept character ends with length 0.
    qsizetype start = span.start;
    qsizetype end = span.start + span.length;
    while (start < end && !keepsAtEdge(text.at(start), apostrophes))
        ++start;
    while (end > start && !keepsAtEdge(text.at(end - 1), apostrophes))
        --end;
    return {start, end - start};
}

bool hasLetterOrDigit(QStringView text)
{
    for (QChar c : text) {
        if (c.isLetterOrNumber())
            return true;
    }
    return false;
}

// The ending `word` adds to `stem`, spelled as if the stem were kept whole:
// "carried" on "carry" is "ied", "baking" on "bake" "ing", "running" on
// "run" "ing". Empty when the word does not start with the stem.
QString endingOn(const QString& word, const QString& stem)
{
    const QString w = lookupKey(word);
    const QString s = lookupKey(stem);
    // A word shorter than the stem less one letter cannot carry it. A word equal to the stem gives
    // an empty ending.
    if (s.isEmpty() || w.size() <= s.size() - 1)
        return {};
    if (w.startsWith(s)) {
        QString ending = w.mid(s.size());
        // A doubled last consonant ("running", "stopped") belongs to the ending.
        if (ending.size() > 2 && ending.at(0) == s.back() && !QStringLiteral("aeiou").contains(s.back()))
            ending.remove(0, 1);
        return ending;
    }
    const QString kept = s.chopped(1);
    // "carried" on "carry": kept is "carr", the word starts with "carri", and the ending is "ied".
    // "baking" on "bake" keeps "bak" and gives "ing".
    if (s.endsWith(QLatin1Char('y')) && w.startsWith(kept + QLatin1Char('i')))
        return w.mid(kept.size());
    if (s.endsWith(QLatin1Char('e')) && w.startsWith(kept))
        return w.mid(kept.size());
    return {};
}

// The parts of speech an inflectional ending makes a word of; none for an
// ending that makes a word of another class ("-ers", "-ness", "-ly").
QStringList inflectedClasses(const QString& ending)
{
    static const QList<std::pair<QStringList, QStringList>> table = {
        {{"s", "es", "ies"}, {"noun", "verb"}},
        {{"'s", "s'"}, {"noun"}},
        {{"d", "ed", "ied", "ing"}, {"verb"}},
        {{"r", "er", "ier", "st", "est", "iest"}, {"adj", "adv"}},
    };
    // An empty or unlisted ending matches no row and yields no classes.
    for (const auto& [endings, classes] : table) {
        if (endings.contains(ending))
            return classes;
    }
    return {};
}

} // namespace

QString partOfSpeech(const QString& definition)
{
    if (!definition.startsWith(QLatin1Char('(')))
        return {};
    const qsizetype close = definition.indexOf(QLatin1Char(')'));
    // "(noun) a thing" gives "noun". "()" or a definition with no ")" gives an empty string.
    return close > 1 ? definition.mid(1, close - 1) : QString();
}

qsizetype preferredStem(const QString& word, const QList<ListedStem>& listed)
{
    // Stems are tried in list order. The first whose ending names a class it lists wins: "runs" on
    // "run" gives "s", so a "run" listed as a verb is taken.
    for (qsizetype i = 0; i < listed.size(); ++i) {
        for (const QString& wordClass : inflectedClasses(endingOn(word, listed[i].stem))) {
            if (listed[i].partsOfSpeech.contains(wordClass))
                return i;
        }
    }
    qsizetype longest = -1;
    for (qsizetype i = 0; i < listed.size(); ++i) {
        // The strict ">" lets the earlier of equally long stems win. An empty list returns -1.
        if (longest < 0 || listed[i].stem.size() > listed[longest].stem.size())
            longest = i;
    }
    return longest;
}

QList<WordSpan> wordSpans(const QString& text)
{
    QList<WordSpan> spans;
    const WordSpan outer = trimmed(text, {0, text.size()}, true);
    if (!hasLetterOrDigit(QStringView(text).mid(outer.start, outer.length)))
        return spans;
    spans.append(outer);
    // The outer span keeps edge apostrophes and the inner one drops them. "'tis" yields "'tis" and
    // then "tis". Punctuation-only text yields no span.
    const WordSpan inner = trimmed(text, outer, false);
    if (inner != outer && hasLetterOrDigit(QStringView(text).mid(inner.start, inner.length)))
        spans.append(inner);
    return spans;
}

QString lookupKey(QStringView word)
{
    QString key = word.toString().toLower();
    for (QChar& c : key) {
        if (isApostrophe(c))
            c = QLatin1Char('\'');
    }
    return key;
}

QString plainSynonym(const QString& entry)
{
    QString word = entry.trimmed();
    if (word.endsWith(QLatin1Char(')'))) {
        // "fast (adj)" becomes "fast". An open > 0 check keeps an entry that is wholly "(...)"
        // unchanged.
        const qsizetype open = word.lastIndexOf(QLatin1String(" ("));
        if (open > 0)
            word.truncate(open);
    }
    return word.trimmed();
}

QString fitToLookedUp(const QString& lookedUp, WordSpan span, const QString& synonym)
{
    const QStringView word = QStringView(lookedUp).mid(span.start, span.length);
    int letters = 0;
    int capitals = 0;
    bool firstIsCapital = false;
    for (QChar c : word) {
        if (!c.isLetter())
            continue;
        if (letters == 0)
            firstIsCapital = c.isUpper();
        ++letters;
        if (c.isUpper())
            ++capitals;
    }
    QString fitted = synonym;
    // Only letters count. "FAST" gives an all-capitals synonym, while a single capital such as "I"
    // only capitalises the synonym's first letter.
    if (letters > 1 && capitals == letters)
        fitted = synonym.toUpper();
    else if (firstIsCapital && !fitted.isEmpty())
        fitted[0] = fitted.at(0).toUpper();
    // The text before and after the span is kept as it was, so surrounding punctuation survives
    // the replacement.
    return lookedUp.left(span.start) + fitted + lookedUp.mid(span.start + span.length);
}

} // namespace thesaurus
