/*
 * Builds the thesaurus panel and carries a typed word through to a chosen synonym. setWord clears
 * the control through setText, finds the word's places with wordSpans, opens the installed file on
 * first need through haveFile, and lets lookUp try each place as typed before its stems. Each
 * meaning's row in the first list matches its synonyms' row in synonymsOfMeaning_, so showMeaning
 * can fill the second list when the current meaning changes. Every pick (a click, Enter, a lone
 * selection, or pickSynonym) goes through synonymPicked, which fits the synonym into text_ at
 * found_ and raises wordChosen.
 */
#include "platform/thesaurus/ThesaurusControl.h"

#include "platform/thesaurus/ThesaurusFile.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>

namespace thesaurus {

ThesaurusControl::ThesaurusControl(QWidget* parent, QString programFolder)
    : QWidget(parent), programFolder_(std::move(programFolder))
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);

    wordLabel_ = new QLabel(this);
    wordLabel_->setObjectName(QStringLiteral("word"));
    // Plain text, so a typed word is shown as typed and never rendered as rich text.
    wordLabel_->setTextFormat(Qt::PlainText);
    QFont bold = wordLabel_->font();
    bold.setBold(true);
    wordLabel_->setFont(bold);

    auto* meaningsTitle = new QLabel(QStringLiteral("Meanings:"), this);
    auto* synonymsTitle = new QLabel(QStringLiteral("Synonyms:"), this);
    meaningList_ = new QListWidget(this);
    meaningList_->setObjectName(QStringLiteral("meanings"));
    meaningList_->setAccessibleName(QStringLiteral("Meanings"));
    synonymList_ = new QListWidget(this);
    synonymList_->setObjectName(QStringLiteral("synonyms"));
    synonymList_->setAccessibleName(QStringLiteral("Synonyms"));
    meaningsTitle->setBuddy(meaningList_);
    synonymsTitle->setBuddy(synonymList_);

    noticeLabel_ = new QLabel(this);
    noticeLabel_->setObjectName(QStringLiteral("notice"));
    noticeLabel_->setTextFormat(Qt::PlainText);
    noticeLabel_->setWordWrap(true);

    // Row 0 holds the word across both columns, rows 1 and 2 the titles over their lists, row 3
    // the notice across.
    grid->addWidget(wordLabel_, 0, 0, 1, 2);
    grid->addWidget(meaningsTitle, 1, 0);
    grid->addWidget(synonymsTitle, 1, 1);
    grid->addWidget(meaningList_, 2, 0);
    grid->addWidget(synonymList_, 2, 1);
    grid->addWidget(noticeLabel_, 3, 0, 1, 2);

    // Clearing the meanings emits row -1, which showMeaning ignores past clearing the synonyms.
    connect(meaningList_, &QListWidget::currentRowChanged, this, &ThesaurusControl::showMeaning);
    // A click picks a synonym, and so does Enter on the one the keys reached.
    connect(synonymList_, &QListWidget::itemClicked, this, &ThesaurusControl::synonymPicked);
    connect(synonymList_, &QListWidget::itemActivated, this, &ThesaurusControl::synonymPicked);
    // Assistive technology picks by selecting a synonym.
    connect(synonymList_, &QListWidget::itemSelectionChanged, this, &ThesaurusControl::synonymSelected);
}

ThesaurusControl::~ThesaurusControl() = default;

void ThesaurusControl::setText(const QString& text)
{
    text_ = text;
    // The span and the synonym rows belong to the last lookup; resetting them keeps a later pick
    // from using those of an earlier word.
    found_ = {};
    synonymsOfMeaning_.clear();
    wordLabel_->setText(text);
    meaningList_->clear();
    synonymList_->clear();
    noticeLabel_->clear();
}

void ThesaurusControl::setWord(const QString& word)
{
    setText(word);
    const QList<WordSpan> spans = wordSpans(word);
    // A text of only blanks and marks, such as "  ... ", gives no span and gets this notice before
    // any file is opened.
    if (spans.isEmpty()) {
        noticeLabel_->setText(QStringLiteral("Type a word to look up."));
        return;
    }
    if (!haveFile()) {
        noticeLabel_->setText(QStringLiteral("No thesaurus is installed."));
        return;
    }
    const QList<Meaning> meanings = lookUp(word, spans);
    if (meanings.isEmpty()) {
        noticeLabel_->setText(QStringLiteral("No synonyms found for \"%1\".").arg(word.trimmed()));
        return;
    }
    for (const Meaning& meaning : meanings) {
        // Row i of the meanings and entry i of synonymsOfMeaning_ describe the same meaning.
        meaningList_->addItem(plainSynonym(meaning.definition));
        synonymsOfMeaning_.append(meaning.synonyms);
    }
    // The list was just cleared, so moving from row -1 to 0 emits currentRowChanged and
    // showMeaning lists the first meaning's synonyms.
    meaningList_->setCurrentRow(0);
}

// The form as typed first; only when no place of the word is listed, the
// dictionary forms of each place (the one of the word's own class, see
// preferredStem), with a word on which form was found.
QList<Meaning> ThesaurusControl::lookUp(const QString& word, const QList<WordSpan>& spans)
{
    // Each place is tried as typed, best first; the first the file lists wins, and its span is
    // where the synonym will be fitted.
    for (const WordSpan& span : spans) {
        QList<Meaning> meanings = file_->lookup(lookupKey(QStringView(word).mid(span.start, span.length)));
        if (!meanings.isEmpty()) {
            found_ = span;
            return meanings;
        }
    }
    // Without a stemmer only the typed forms are tried.
    if (!stemmer_)
        return {};
    for (const WordSpan& span : spans) {
        const QString typed = word.mid(span.start, span.length);
        QList<ListedStem> listed;
        QList<QList<Meaning>> meaningsOf;
        // Stems the file lacks are dropped; listed and meaningsOf grow together, so the index
        // preferredStem returns picks both the stem and its meanings.
        for (const QString& stem : stemmer_(typed)) {
            QList<Meaning> meanings = file_->lookup(lookupKey(stem));
            if (meanings.isEmpty())
                continue;
            ListedStem entry{stem, {}};
            for (const Meaning& meaning : std::as_const(meanings))
                entry.partsOfSpeech.append(partOfSpeech(meaning.definition));
            listed.append(entry);
            meaningsOf.append(std::move(meanings));
        }
        // With no listed stem this is -1 and the next place is tried.
        const qsizetype chosen = preferredStem(typed, listed);
        if (chosen < 0)
            continue;
        const QString& stem = listed.at(chosen).stem;
        found_ = span;
        // The label shows the stem while text_ keeps the typed text, so the synonym still replaces
        // the typed form at found_.
        wordLabel_->setText(stem);
        noticeLabel_->setText(QStringLiteral("\"%1\" is not listed; showing \"%2\".").arg(typed, stem));
        return meaningsOf.at(chosen);
    }
    return {};
}

bool ThesaurusControl::haveFile()
{
    // The file is opened once; a failed open is remembered too, leaving file_ null and haveFile
    // false without another search.
    if (!fileTried_) {
        fileTried_ = true;
        file_ = ThesaurusFile::openInstalled(programFolder_);
    }
    return file_ != nullptr;
}

void ThesaurusControl::showMeaning(int row)
{
    synonymList_->clear();
    // Rows outside the stored meanings (-1 after a clear) leave the synonym list empty.
    if (row >= 0 && row < synonymsOfMeaning_.size())
        synonymList_->addItems(synonymsOfMeaning_.at(row));
}

void ThesaurusControl::synonymPicked(QListWidgetItem* item)
{
    // pickSynonym passes a null item for a row the list does not have.
    if (!item)
        return;
    // The note after the synonym is dropped, then the synonym takes the word's capitals and the
    // text around found_.
    chosenWord_ = fitToLookedUp(text_, found_, plainSynonym(item->text()));
    emit wordChosen();
}

// The keys and the mouse select as they move the current synonym, and the
// current one moves only after the selection has changed; what the lists
// look like once that is done tells a selection of its own, made by
// assistive technology, from one that moved with the keys or the mouse.
void ThesaurusControl::synonymSelected()
{
    // Further changes before the queued check runs are covered by that one check.
    if (selectionToCheck_)
        return;
    selectionToCheck_ = true;
    currentAtSelection_ = synonymList_->currentRow();
    // Queued, so the check runs after the keys or the mouse have moved the current row that came
    // with the selection.
    QMetaObject::invokeMethod(this, &ThesaurusControl::takeSelectedSynonym, Qt::QueuedConnection);
}

void ThesaurusControl::takeSelectedSynonym()
{
    selectionToCheck_ = false;
    // A current row that moved means the selection came with the keys or the mouse; a click is
    // already taken through itemClicked.
    if (synonymList_->currentRow() != currentAtSelection_)
        return;
    const QList<QListWidgetItem*> selected = synonymList_->selectedItems();
    // Only a single selected synonym counts as a pick.
    if (selected.size() == 1)
        synonymPicked(selected.front());
}

QStringList ThesaurusControl::meanings() const
{
    QStringList texts;
    for (int i = 0; i < meaningList_->count(); ++i)
        texts.append(meaningList_->item(i)->text());
    return texts;
}

QStringList ThesaurusControl::synonyms() const
{
    QStringList texts;
    for (int i = 0; i < synonymList_->count(); ++i)
        texts.append(synonymList_->item(i)->text());
    return texts;
}

QString ThesaurusControl::notice() const
{
    return noticeLabel_->text();
}

void ThesaurusControl::pickMeaning(int row)
{
    meaningList_->setCurrentRow(row);
}

void ThesaurusControl::pickSynonym(int row)
{
    // The selection this moves comes with a move of the current row, as with the keys, so the pick
    // below is the only one.
    synonymList_->setCurrentRow(row);
    synonymPicked(synonymList_->item(row));
}

} // namespace thesaurus
