#include "support/FileQuery.h"
#include "support/ProgramFolder.h"
#include "support/ScreenReader.h"

#include <QHash>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

using testsupport::ScreenReader;

namespace {

// Letters and digits only, in lower case: the screen reader adds and drops
// stops and spaces of its own.
QString plain(const QString& words)
{
    QString kept;
    for (QChar c : words) {
        if (c.isLetterOrNumber())
            kept += c.toLower();
    }
    return kept;
}

struct Question {
    QString text;
    QString answer; // the correct letter
    QString choices[4];
};

} // namespace

// A blind candidate studies a chapter with the keyboard and a real screen
// reader, and hears the chapter, its count and the answer mode with the
// question as the window opens, before the first choice; each choice with its
// answer's text once, the verdict and the score after Check, the next
// question after ">Next>", the same in Bypass and Turbo once the mode change
// itself was heard, with no word of a choice selected or cleared; every new
// set (a level set, both levels again, the questions answered wrongly) by its
// name, its count and its first question; and the score peeked at.
class tst_ScreenReader : public QObject {
    Q_OBJECT

    // Each study's own screen reader, program folder and program, from its
    // first word to its end.
    std::unique_ptr<ScreenReader> reader_;
    std::unique_ptr<testsupport::ProgramFolder> folder_;
    std::unique_ptr<QProcess> program_;
    QHash<QString, Question> bank; // by plain question text
    int mark = 0;                  // what was spoken before the last key
    int right = 0;
    int wrong = 0;

    // The key, then up to `seconds` for an utterance that holds `words`: a
    // screen reader on a busy machine may take many seconds to get to it.
    bool pressAndHear(const QString& key, const QString& words, int seconds = 60)
    {
        mark = int(reader_->spoken().size());
        return reader_->press(key) && heard(words, seconds) >= 0;
    }
    // A menu opened by its access key, heard by the item it opens on. On a
    // busy machine the toolkit's hand-over of a key to the screen reader
    // runs out of time (a tenth of a second) and the key can go astray, so a
    // key that brought nothing at all, once the screen reader has stood
    // still for seconds, is pressed once more, as a user would press it.
    bool openMenu(const QString& key, const QString& words)
    {
        mark = int(reader_->spoken().size());
        if (!reader_->press(key))
            return false;
        const QString wanted = plain(words);
        const auto holds = [&](const QString& said) { return plain(said).contains(wanted); };
        if (reader_->waitForOrIdle(mark, holds, 5000, 60) >= 0)
            return true;
        if (saidSinceKey().isEmpty() && !reader_->press(key))
            return false;
        return heard(words, 60) >= 0;
    }
    int heard(const QString& words, int seconds = 15) const
    {
        const QString wanted = plain(words);
        return reader_->waitFor(mark, [&](const QString& said) { return plain(said).contains(wanted); }, seconds);
    }
    // Presses the key until the screen reader names what it landed on; it
    // presses again only once the screen reader has done all the key brought
    // without naming it, however long a busy machine makes that.
    bool pressUntil(const QString& key, const QString& words, int times)
    {
        const QString wanted = plain(words);
        for (int i = 0; i < times; ++i) {
            mark = int(reader_->spoken().size());
            if (!reader_->press(key))
                return false;
            if (reader_->waitForOrIdle(mark, [&](const QString& said) { return plain(said).contains(wanted); }, 1500, 60)
                >= 0)
                return true;
        }
        return false;
    }
    // Without a window manager nothing gives the question window the keys
    // back when a box in front of it closes; the test does, as a window
    // manager would. Waits until the screen reader has read the return.
    void windowBack()
    {
        QVERIFY(reader_->focusWindow("Fire Fighter Test Preparation"));
        reader_->waitForQuiet(1500, 60);
    }
    // Everything said since the last key, once the screen reader has done
    // all it was sent.
    QStringList saidSinceKey() const
    {
        reader_->waitForQuiet(1500, 60);
        return reader_->spoken().mid(mark);
    }
    static int countHolding(const QStringList& said, const QString& words)
    {
        int count = 0;
        for (const QString& one : said)
            count += int(plain(one).contains(plain(words)));
        return count;
    }
    // A question of the bank, other than `except`, heard since the last key:
    // in a notice, whole, or read from its field, which the screen reader
    // reads from its first line, so a long question is heard to where its
    // line wraps.
    const Question* questionHeard(const Question* except, int seconds = 60) const
    {
        const auto holds = [](const QString& said, const Question& question) {
            const QString words = plain(said);
            const QString text = plain(question.text);
            return words.contains(text) || (words.size() >= 40 && text.startsWith(words));
        };
        const Question* found = nullptr;
        reader_->waitFor(
            mark,
            [&](const QString& said) {
                for (const Question& question : bank) {
                    if (&question != except && holds(said, question)) {
                        found = &question;
                        return true;
                    }
                }
                return false;
            },
            seconds);
        return found;
    }
    QString expectedVerdict(const Question& question, const QString& picked, bool letterShown)
    {
        const bool correct = picked == question.answer;
        (correct ? right : wrong) += 1;
        const long score = std::lround(std::floor(100.0 * right / (right + wrong) + 0.5));
        QString verdict = correct ? QStringLiteral("Correct.") : QStringLiteral("Incorrect.");
        if (!correct && letterShown)
            verdict += QStringLiteral(" The correct answer is %1.").arg(question.answer);
        return verdict + QStringLiteral(" Score %1.").arg(score);
    }
    // The choice heard once, with its letter and its answer's text.
    void verifyChoiceHeard(const Question& question, int index)
    {
        const QString letter(QChar(u'A' + index));
        const QStringList said = saidSinceKey();
        QVERIFY2(countHolding(said, question.choices[index]) == 1, qPrintable(said.join(" | ")));
        QVERIFY2(countHolding(said, "Choose answer " + letter) == 1, qPrintable(said.join(" | ")));
        QVERIFY2(countHolding(said, "Letter " + letter) == 0, qPrintable(said.join(" | ")));
    }
    void verifyHeardOnce(const QString& words)
    {
        QVERIFY2(heard(words, 20) >= 0, qPrintable("not heard: " + words + "\nheard: " + saidSinceKey().join(" | ")));
        const QStringList said = saidSinceKey();
        QVERIFY2(countHolding(said, words) == 1, qPrintable(said.join(" | ")));
    }
    void chooseMode(const QString& item, const QString& told)
    {
        // The menu opens on its first item.
        QVERIFY2(openMenu("alt+o", "Search Questions For Keywords"), qPrintable(saidSinceKey().join(" | ")));
        QVERIFY2(pressUntil("Down", item, 25), qPrintable("no menu item " + item));
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("Return"));
        verifyHeardOnce(told);
    }

    // A set menu's item chosen with keys (and the box it asks answered with
    // `confirm`); the new set is heard once, its words and a question of the
    // bank in one notice. `first` is that question.
    void hearNewSet(const QString& item, const QString& words, const Question** first = nullptr,
                    const QString& confirm = {})
    {
        QVERIFY2(openMenu("alt+q", "Questions"), qPrintable(saidSinceKey().join(" | ")));
        QVERIFY2(pressUntil("Down", item, 40), qPrintable("no menu item " + item));
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("Return"));
        if (!confirm.isEmpty()) {
            QVERIFY2(heard(confirm) >= 0, qPrintable(saidSinceKey().join(" | ")));
            reader_->waitForQuiet(1500, 60);
            mark = int(reader_->spoken().size());
            QVERIFY(reader_->press("Return"));
        }
        verifyHeardOnce(words);
        if (!confirm.isEmpty())
            windowBack();
        const QStringList said = reader_->spoken().mid(mark);
        const auto notice = std::find_if(said.begin(), said.end(),
                                         [&](const QString& one) { return plain(one).contains(plain(words)); });
        const auto question = notice == said.end() ? bank.end() : std::find_if(bank.begin(), bank.end(), [&](const Question& q) {
            return plain(*notice).contains(plain(words + " " + q.text));
        });
        QVERIFY2(question != bank.end(), qPrintable(said.join(" | ")));
        if (first)
            *first = &*question;
    }

    // The program from its folder on the screen reader's desktop. Its
    // speech components count as installed, so a chapter button opens its
    // chapter rather than their installer.
    bool startTheProgram()
    {
        testsupport::RawDatabase(folder_->databasePath(), testsupport::RawDatabase::Access::ReadWrite)
            .execute("UPDATE Table13 SET AgentInstall = 'Yes'");
        QProcessEnvironment environment = reader_->programEnvironment(folder_->programEnvironment());
        // On an X display the system's keyboard library trips the
        // sanitizers' strict string checks inside itself.
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS").replace("strict_string_checks=1", ""));
        program_->setProcessEnvironment(environment);
        program_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_->start(folder_->filePath("drillbook"), {});
        return program_->waitForStarted();
    }
    // The sample bank's questions, by their plain text.
    void readBank()
    {
        for (const QVariantList& row :
             testsupport::RawDatabase(folder_->databasePath()).rows("SELECT Question, Answer, A, B, C, D FROM table1")) {
            Question question{row[0].toString(), row[1].toString(), {}};
            for (int i = 0; i < 4; ++i)
                question.choices[i] = row[2 + i].toString();
            bank.insert(plain(question.text), question);
        }
    }
    // The bank's questions an utterance holds.
    int questionsIn(const QString& said) const
    {
        return int(std::count_if(bank.begin(), bank.end(),
                                 [&](const Question& question) { return plain(said).contains(plain(question.text)); }));
    }
    // The bank grown by 200 000 questions "Grown question 1?" and on, every
    // 997th with "Nozzle" in its notes, then the program started and its
    // keyword search given `keyword` by keys: `mark` is before the Return
    // that searches, the last key.
    void searchTheGrownBankFor(const QString& keyword)
    {
        testsupport::executeSql(folder_->databasePath(),
                                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
                                "INSERT INTO table1 (Call, QNUM, Chapter, FF, Question, Memo) "
                                "SELECT 20000 + i, i, 'Grown', '1', 'Grown question ' || i || '?', "
                                "CASE WHEN i % 997 = 0 THEN 'a Nozzle note ' || i END FROM n");
        QVERIFY2(startTheProgram(), qPrintable(program_->errorString()));
        openFireBehavior();
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(openMenu("alt+o", "Search Questions For Keywords"), qPrintable(saidSinceKey().join(" | ")));
        QVERIFY2(pressAndHear("Return", "Enter Keyword To Search Question Banks"),
                 qPrintable(saidSinceKey().join(" | ")));
        reader_->waitForQuiet(1500, 30);
        for (QChar key : keyword)
            QVERIFY(reader_->press(key));
        reader_->waitForQuiet(1500, 30);
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("Return"));
    }
    // From the program's start to the chapter Fire Behavior opened, by keys.
    void openFireBehavior()
    {
        QVERIFY2(heard("Table Of Contents frame", 120) >= 0, "the table of contents was not heard");
        QVERIFY(reader_->pointAt(600, 400));
        QVERIFY2(pressUntil("Tab", "Fire Behavior push button", 40), "no way to the chapter");
        QVERIFY(pressAndHear("space", "Fire Fighter Test Preparation frame", 120));
        reader_->waitForQuiet(1500, 60);
    }
    void stopProgram()
    {
        program_->kill();
        program_->waitForFinished();
        if (QTest::currentTestFailed()) {
            qWarning().noquote() << "What the screen reader dropped or was told:\n" + reader_->eventsDropped().join('\n');
            qWarning().noquote() << "What it spoke last:\n" + reader_->spoken().mid(reader_->spoken().size() - 30).join('\n');
        }
    }

private slots:
    // Each study hears its own screen reader from its first word.
    void init()
    {
        bank.clear();
        mark = 0;
        right = 0;
        wrong = 0;
        reader_ = std::make_unique<ScreenReader>();
        if (!reader_->unavailable().isEmpty())
            QSKIP(qPrintable("no screen reader on this machine: " + reader_->unavailable()));
        folder_ = std::make_unique<testsupport::ProgramFolder>();
        QVERIFY(folder_->isValid());
        QVERIFY(folder_->addProgram());
        program_ = std::make_unique<QProcess>();
    }
    // The program ends before its folder goes, and the screen reader last.
    void cleanup()
    {
        if (program_)
            stopProgram();
        program_.reset();
        folder_.reset();
        reader_.reset();
    }

    void aBlindCandidateStudiesWithKeys()
    {
        readBank();

        QVERIFY2(startTheProgram(), qPrintable(program_->errorString()));

        QVERIFY2(heard("Table Of Contents frame", 120) >= 0, "the table of contents was not heard");
        QVERIFY(reader_->pointAt(600, 400));
        const QString chapter = QStringLiteral("Fire Behavior");
        QVERIFY2(pressUntil("Tab", chapter + " push button", 40), "no way to the chapter");
        const int inChapter =
            testsupport::queryValue(folder_->databasePath(), "SELECT count(*) FROM table1 WHERE Chapter = 'Fire Behavior'")
                .toInt();

        // Opening the chapter reads its name, how many questions it holds,
        // the answer mode and the question the study starts with, before the
        // choice the focus is on.
        QVERIFY(pressAndHear("space", "Fire Fighter Test Preparation frame", 120));
        const Question* first = questionHeard(nullptr);
        QVERIFY2(first, qPrintable(saidSinceKey().join(" | ")));
        const int opening =
            heard(QStringLiteral("%1, %2 questions, Using Answer Button. ").arg(chapter).arg(inChapter) + first->text);
        QVERIFY2(opening >= 0, qPrintable(saidSinceKey().join(" | ")));
        const int firstChoice = heard("Choose answer A");
        QVERIFY2(firstChoice > opening, qPrintable(saidSinceKey().join(" | ")));

        // The study starts on the first choice, one stop with its letter and
        // its answer's text.
        QVERIFY2(heard("Choose answer A") >= 0, qPrintable(saidSinceKey().join(" | ")));
        verifyChoiceHeard(*first, 0);
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("space"));
        QVERIFY(pressUntil("Tab", "Check my answer push button", 6));
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("space"));
        const QString firstVerdict = expectedVerdict(*first, "A", true);
        verifyHeardOnce(firstVerdict);

        // The score's field reads its name, then its value, with no word of
        // a selection on the way in or out.
        QVERIFY(pressUntil("Tab", "Score read only text", 30));
        QVERIFY(pressAndHear("Tab", "Questions in this set read only text"));
        QVERIFY(pressAndHear("shift+Tab", "Score read only text"));
        {
            const QStringList said = saidSinceKey();
            const QString score = firstVerdict.section(QStringLiteral("Score "), 1).chopped(1);
            QVERIFY2(said.join(" | ").contains("Score read only text. | " + score + "."), qPrintable(said.join(" | ")));
            QVERIFY2(countHolding(said, "selected") == 0, qPrintable(said.join(" | ")));
        }

        // ">Next>" reads the next question.
        QVERIFY(pressUntil("Tab", "Next question push button", 40));
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("space"));
        const Question* second = questionHeard(first);
        QVERIFY2(second, qPrintable(saidSinceKey().join(" | ")));

        // Bypass: the pick is judged at once, and the set moves on by itself.
        chooseMode("Bypass Answer Button", "Bypassing Answer Button");
        if (QTest::currentTestFailed())
            return;
        // A wrong choice, so that the questions answered wrongly make a set.
        const QString wrongPick = second->answer == "D" ? QStringLiteral("C") : QStringLiteral("D");
        QVERIFY(pressUntil("shift+Tab", "Choose answer " + wrongPick, 6));
        verifyChoiceHeard(*second, wrongPick.at(0).unicode() - u'A');
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("space"));
        verifyHeardOnce(expectedVerdict(*second, wrongPick, true));
        const Question* third = questionHeard(second, 60);
        QVERIFY2(third, qPrintable(saidSinceKey().join(" | ")));
        {
            // The verdict says the pick was taken; the choice cleared for the
            // next question is no news either.
            const QStringList said = saidSinceKey();
            QVERIFY2(countHolding(said, "selected") == 0, qPrintable(said.join(" | ")));
        }

        // Turbo: the verdict and the next question in one breath.
        chooseMode("Turbo Answer", "Turbo Answer");
        if (QTest::currentTestFailed())
            return;
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("space"));
        const QString verdict = expectedVerdict(*third, wrongPick, false);
        const Question* fourth = questionHeard(third);
        QVERIFY2(fourth, qPrintable(saidSinceKey().join(" | ")));
        const QStringList said = saidSinceKey();
        QVERIFY2(countHolding(said, verdict) == 1, qPrintable(verdict + " in " + said.join(" | ")));
        QVERIFY2(countHolding(said, verdict + " " + fourth->text) == 1, qPrintable(said.join(" | ")));

        // Every new set is heard once: its name, its count and its first
        // question: a level set, both levels again, then the questions
        // answered wrongly.
        const int levelOne = testsupport::queryValue(folder_->databasePath(),
                                                     "SELECT count(*) FROM table1 WHERE FF = '1' AND Chapter = 'Fire Behavior'")
                                 .toInt();
        hearNewSet("Display Level 1 Questions Only",
                   QStringLiteral("Level 1 Questions Displayed, %1 questions.").arg(levelOne));
        hearNewSet("Reset To Display Both Levels", QStringLiteral("Levels Have Been Reset, %1 questions.").arg(inChapter));
        const int inReview = wrong;
        const Question* review = nullptr;
        hearNewSet("Display Incorrectly Answered Questions - By Chapter",
                   QStringLiteral("Incorrectly Answered Questions, %1 question%2.").arg(wrong).arg(wrong == 1 ? "" : "s"),
                   &review);
        if (QTest::currentTestFailed())
            return;

        // Turbo through the review to its last question: there the verdict
        // and the score are heard once the box saying it was the last has
        // gone, not lost behind it.
        for (int i = 1; i < inReview; ++i) {
            mark = int(reader_->spoken().size());
            QVERIFY(reader_->press("space"));
            const QString reviewed = expectedVerdict(*review, wrongPick, false);
            const Question* next = questionHeard(review);
            QVERIFY2(next, qPrintable(saidSinceKey().join(" | ")));
            QVERIFY2(countHolding(saidSinceKey(), reviewed + " " + next->text) == 1,
                     qPrintable(reviewed + " in " + saidSinceKey().join(" | ")));
            review = next;
        }
        QVERIFY2(pressAndHear("space", "This is the last question."), qPrintable(saidSinceKey().join(" | ")));
        const QString lastVerdict = expectedVerdict(*review, wrongPick, false);
        reader_->waitForQuiet(1500, 60);
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("Return"));
        verifyHeardOnce(lastVerdict);
        windowBack();

        // The score peeked at while it is hidden is heard.
        chooseMode("Don't Tell Me How I'm Doing", "Hiding Score");
        if (QTest::currentTestFailed())
            return;
        QVERIFY(pressUntil("Tab", "Show your score push button", 40));
        // The box's words run over several lines, which the log splits.
        QVERIFY2(pressAndHear("space", "alert Brisolt Speaks"), qPrintable(saidSinceKey().join(" | ")));
        QVERIFY2(pressAndHear("Return", "I Am Disappointed"), qPrintable(saidSinceKey().join(" | ")));
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("Return"));
        const long score = std::lround(std::floor(100.0 * right / (right + wrong) + 0.5));
        verifyHeardOnce(QStringLiteral("Correct %1, incorrect %2, total %3. Score %4.")
                            .arg(right)
                            .arg(wrong)
                            .arg(right + wrong)
                            .arg(score));
        if (QTest::currentTestFailed())
            return;
        windowBack();

        // Clearing the drill marks shows the whole bank: the step and the new
        // set are heard, and the screen reader answers the next key at once.
        const int inBank = testsupport::queryValue(folder_->databasePath(), "SELECT count(*) FROM table1").toInt();
        hearNewSet("Clear Elephant Mode Memory", QStringLiteral("Elephant Memory Cleared, %1 questions.").arg(inBank),
                   nullptr, "alert Brisolt Software");
        if (QTest::currentTestFailed())
            return;
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("Tab"));
        const qint64 answered = reader_->msUntilSpoken(mark, 30);
        QVERIFY2(answered >= 0 && answered <= 1000,
                 qPrintable(QStringLiteral("the Tab was spoken after %1 ms").arg(answered)));
    }

    // A blind candidate builds a printed test from the question window with
    // keys and reaches the preview's buttons by Tab: the pages tell the page
    // in sight, and Print is heard as a button.
    void aBlindCandidatePrintsWithKeys()
    {
        QVERIFY2(startTheProgram(), qPrintable(program_->errorString()));

        openFireBehavior();
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(pressAndHear("ctrl+b", "Build A Test Package frame", 60), qPrintable(saidSinceKey().join(" | ")));
        reader_->waitForQuiet(1500, 30);
        // The test without answers, then Build.
        QVERIFY2(pressUntil("Tab", "Test Without Answers", 4), qPrintable(saidSinceKey().join(" | ")));
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("space"));
        reader_->waitForQuiet(1500, 30);
        QVERIFY2(pressAndHear("alt+b", "Brisolt Print Preview frame", 120), qPrintable(saidSinceKey().join(" | ")));
        reader_->waitForQuiet(1500, 30);
        QVERIFY2(pressAndHear("Tab", "Page 1 of"), qPrintable(saidSinceKey().join(" | ")));
        QVERIFY2(pressUntil("Tab", "Print push button", 4), qPrintable(saidSinceKey().join(" | ")));
    }

    // A blind candidate flips through flash cards faster than the screen
    // reader of a busy machine keeps up with: after the last key the card on
    // screen is heard, once, with no run of the cards passed over, and no
    // notice is ever read without its words.
    void aBlindCandidateFlipsCardsFastOnABusyMachine()
    {
        readBank();
        QVERIFY2(startTheProgram(), qPrintable(program_->errorString()));

        openFireBehavior();
        if (QTest::currentTestFailed())
            return;

        // A random test of 60 questions of the whole bank, as flash cards.
        QVERIFY2(openMenu("alt+q", "Questions"), qPrintable(saidSinceKey().join(" | ")));
        QVERIFY2(pressUntil("Down", "Create Random Test From Entire Test Bank", 40), "no random test");
        QVERIFY2(pressAndHear("Return", "Enter Number Of Questions"), qPrintable(saidSinceKey().join(" | ")));
        reader_->waitForQuiet(1500, 30);
        QVERIFY(reader_->press("6") && reader_->press("0"));
        QVERIFY2(pressAndHear("Return", "All Questions Randomized, 60 questions"), qPrintable(saidSinceKey().join(" | ")));
        windowBack();
        chooseMode("Flash Card Mode", "Flash Card Mode");
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(pressUntil("Tab", "Next question push button", 40), qPrintable(saidSinceKey().join(" | ")));
        reader_->waitForQuiet(1500, 30);

        // Six busy loops beside the program while the keys go.
        std::vector<std::unique_ptr<QProcess>> loops;
        auto stopLoops = qScopeGuard([&] {
            for (const auto& loop : loops) {
                loop->kill();
                loop->waitForFinished();
            }
        });
        for (int i = 0; i < 6; ++i) {
            loops.push_back(std::make_unique<QProcess>());
            loops.back()->start(QStringLiteral("sh"), {"-c", "while :; do :; done"});
            QVERIFY(loops.back()->waitForStarted());
        }
        const int beforeKeys = int(reader_->spoken().size());
        for (int i = 0; i < 50; ++i) {
            QVERIFY(reader_->press("space"));
            QThread::msleep(300);
        }
        QElapsedTimer sinceLastKey;
        sinceLastKey.start();
        const int afterKeys = int(reader_->spoken().size());
        // Each card heard from now on, and when, until the screen reader has
        // done all it was sent.
        qint64 heardAfter = -1;
        const auto holdsQuestion = [&](const QString& said) { return questionsIn(said) > 0; };
        for (int from = afterKeys;;) {
            const int at = reader_->waitForOrIdle(from, holdsQuestion, 3000, 120);
            if (at < 0)
                break;
            heardAfter = sinceLastKey.elapsed();
            from = at + 1;
        }
        stopLoops.dismiss();
        for (const auto& loop : loops) {
            loop->kill();
            loop->waitForFinished();
        }
        const QStringList during = reader_->spoken().mid(beforeKeys, afterKeys - beforeKeys);
        const QStringList after = reader_->spoken().mid(afterKeys);
        qInfo().noquote() << QStringLiteral("Heard during the keys: %1 utterances, %2 questions; the last card %3 ms after "
                                            "the last key")
                                 .arg(during.size())
                                 .arg(std::accumulate(during.begin(), during.end(), 0,
                                                      [&](int sum, const QString& one) { return sum + questionsIn(one); }))
                                 .arg(heardAfter);

        // Every notice is read with its words.
        for (const QString& one : during + after)
            QVERIFY2(plain(one) != QLatin1String("notification"), qPrintable((during + after).join(" | ")));
        QVERIFY2(heardAfter >= 0, qPrintable("no card heard after the last key: " + after.join(" | ")));
        // The card on screen, as its question's field reads it.
        mark = int(reader_->spoken().size());
        QVERIFY2(pressUntil("shift+Tab", "Question read only text", 6), qPrintable(saidSinceKey().join(" | ")));
        const Question* shown = questionHeard(nullptr);
        QVERIFY2(shown, qPrintable(saidSinceKey().join(" | ")));
        // Heard once, alone, as the last card heard; at most one card passed
        // over is heard after the last key, never a run of them.
        QCOMPARE(countHolding(after, shown->text), 1);
        int others = 0;
        for (const QString& one : after)
            others += questionsIn(one) - int(plain(one).contains(plain(shown->text)));
        QVERIFY2(others <= 1, qPrintable(after.join(" | ")));
        const auto lastQuestion = std::find_if(after.rbegin(), after.rend(), [&](const QString& one) { return questionsIn(one) > 0; });
        QVERIFY(lastQuestion != after.rend());
        QCOMPARE(questionsIn(*lastQuestion), 1);
        QVERIFY2(plain(*lastQuestion).contains(plain(shown->text)), qPrintable(after.join(" | ")));
        QVERIFY2(heardAfter <= 15000, qPrintable(QStringLiteral("the last card was heard %1 ms after the last key").arg(heardAfter)));
    }

    // The first keyword search of a large bank builds its index for
    // seconds: the candidate hears how far it has got while it builds, not
    // every step at once when it is over, and then the questions found.
    void aBlindCandidateHearsALongSearchAsItGoes()
    {
        searchTheGrownBankFor("nozzle");
        if (QTest::currentTestFailed())
            return;
        QElapsedTimer sinceReturn;
        sinceReturn.start();
        QList<qint64> steps; // when each was heard
        qint64 found = -1;
        for (int from = mark; found < 0 && sinceReturn.elapsed() < 120000; QThread::msleep(20)) {
            const QStringList said = reader_->spoken();
            for (; from < said.size(); ++from) {
                const QString one = plain(said.at(from));
                if (one.contains(QLatin1String("preparingthekeywordsearch")))
                    steps.append(sinceReturn.elapsed());
                else if (one.contains(QLatin1String("keywordsearch")) && one.contains(QLatin1String("questions")))
                    found = sinceReturn.elapsed();
            }
        }
        const QString heard = saidSinceKey().join(" | ");
        QStringList when;
        for (qint64 at : steps)
            when.append(QString::number(at));
        qInfo().noquote() << QStringLiteral("The steps heard %1 ms after Return, the questions found %2 ms")
                                 .arg(when.join(", "))
                                 .arg(found);
        QVERIFY2(found >= 0, qPrintable(heard));
        QVERIFY2(steps.size() >= 2 && steps.size() <= 3, qPrintable(heard));
        // Heard while the index is built, long before it is done.
        QVERIFY2(found - steps.first() >= 1500, qPrintable(heard));
    }

    // Exit from a keyword search that left thousands of questions: the table
    // of contents is named soon after the key, not once the screen reader has
    // gone through news of each of the hundred and more controls the question
    // window took with it, asking the program about every one first. Named
    // 0.45 s after the key on a loaded machine; while that news went out,
    // 0.9 to 1.2 s there, and 2.6 to 4.4 s on a busier one.
    void aBlindCandidateHearsTheContentsSoonAfterALargeSearch()
    {
        // "12" is in the text of some 17 600 of the grown questions.
        searchTheGrownBankFor("12");
        if (QTest::currentTestFailed())
            return;
        const int found = reader_->waitFor(
            mark,
            [](const QString& said) {
                return plain(said).contains(QLatin1String("keywordsearch")) && plain(said).contains(QLatin1String("questions"));
            },
            120);
        QVERIFY2(found >= 0, qPrintable(saidSinceKey().join(" | ")));
        qInfo().noquote() << "The search:" << reader_->spoken().at(found);
        windowBack();

        const QString shownOrHidden = QStringLiteral("object:state-changed:showing");
        const int newsBefore = reader_->eventsReceived(shownOrHidden);
        mark = int(reader_->spoken().size());
        QVERIFY(reader_->press("alt+x"));
        QElapsedTimer sinceExit;
        sinceExit.start();
        const int named = heard("Table Of Contents frame", 60);
        const qint64 after = sinceExit.elapsed();
        const int news = reader_->eventsReceived(shownOrHidden) - newsBefore;
        qInfo().noquote() << QStringLiteral("The table of contents was named %1 ms after Exit, after %2 items of news "
                                            "of something shown or hidden")
                                 .arg(after)
                                 .arg(news);
        QVERIFY2(named >= 0, qPrintable(saidSinceKey().join(" | ")));
        // The question window and its notices, not each of its controls.
        QVERIFY2(news <= 10, qPrintable(QString::number(news)));
        QVERIFY2(after <= 1500, qPrintable(QStringLiteral("named %1 ms after Exit: ").arg(after)
                                           + saidSinceKey().join(" | ")));
    }
};

QTEST_GUILESS_MAIN(tst_ScreenReader)
#include "tst_screenreader.moc"
