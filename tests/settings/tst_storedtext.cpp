/*
 * Tests the text-to-value conversions behind the settings rows; each test fetches, through QFETCH
 * by column name, the rows its _data function adds. Answer-mode words must match exactly and must
 * also come back from answerModeWord. Yes/no texts go through storedChoice with the on and off
 * markers. The four font fields go through storedScreenFont and then orDefault, and colours go
 * through storedColor. The tests pass in only strings and enums, so every case is a plain input
 * and expected output.
 */
#include "settings/Markers.h"
#include "settings/StoredText.h"

#include <QtTest>

using settings::AnswerMode;

// QTest columns and QFETCH need a registered metatype for each column type, so every optional type
// used in a data table is declared here.
Q_DECLARE_METATYPE(std::optional<AnswerMode>)
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<int>)

// How the texts of the settings rows read as values, odd texts included: a
// row written by hand, by an older run or left empty reads as "nothing
// chosen" (or the default font), never as a wrong choice.
class tst_StoredText : public QObject {
    Q_OBJECT

private slots:
    void answerModeWords_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<std::optional<AnswerMode>>("mode");
        QTest::newRow("Use") << "Use" << std::optional(AnswerMode::UseAnswer);
        QTest::newRow("Bypass") << "Bypass" << std::optional(AnswerMode::Bypass);
        QTest::newRow("Turbo") << "Turbo" << std::optional(AnswerMode::Turbo);
        QTest::newRow("Dont") << "Dont" << std::optional(AnswerMode::HideScore);
        QTest::newRow("Nuvia") << "Nuvia" << std::optional(AnswerMode::ReadAloud);
        QTest::newRow("Flash") << "Flash" << std::optional(AnswerMode::FlashCard);
        // Matching is case-sensitive: "Flash" gives a mode but "flash" reads as nothing chosen.
        QTest::newRow("other letter case") << "flash" << std::optional<AnswerMode>();
        // A single letter is not a word, so it reads as nothing chosen rather than as Use.
        QTest::newRow("the mode code, not the word") << "U" << std::optional<AnswerMode>();
        QTest::newRow("placeholder") << "txtState" << std::optional<AnswerMode>();
        QTest::newRow("empty") << "" << std::optional<AnswerMode>();
    }
    void answerModeWords()
    {
        QFETCH(QString, word);
        QFETCH(std::optional<AnswerMode>, mode);
        // The check in the other direction runs only for rows with a mode, because an empty
        // optional has no word to write.
        QCOMPARE(settings::answerModeOfWord(word), mode);
        // Every mode writes the word it is read from.
        if (mode)
            QCOMPARE(QString(settings::answerModeWord(*mode)), word);
    }

    void choices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<bool>>("choice");
        QTest::newRow("yes") << "yes" << std::optional(true);
        QTest::newRow("no") << "no" << std::optional(false);
        // storedChoice neither folds case nor trims, so "Yes" and "no " both read as nothing
        // chosen, unlike the colour texts.
        QTest::newRow("other letter case") << "Yes" << std::optional<bool>();
        QTest::newRow("blank after") << "no " << std::optional<bool>();
        QTest::newRow("placeholder") << "txtBalloon" << std::optional<bool>();
        QTest::newRow("empty") << "" << std::optional<bool>();
    }
    void choices()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<bool>, choice);
        QCOMPARE(settings::storedChoice(text, markers::settingOn, markers::settingOff), choice);
    }

    // The stored style read back for a dialog: a field that does not read
    // keeps the default font's value.
    void storedScreenFont_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<double>("size");
        QTest::newRow("as stored") << QStringList({"Arial", "True", "False", "10.5"}) << "Arial" << true << false << 10.5;
        // Unlike answer words and choices, the bold and italic words are read in any letter case.
        QTest::newRow("words in any case") << QStringList({"Arial", "false", "TRUE", "12"}) << "Arial" << false << true
                                           << 12.0;
        // The name field is not checked, so a placeholder stays as the name, while bold and size
        // that do not read take the defaults false and 8.
        QTest::newRow("placeholders") << QStringList({"txtFont", "txtFontBold", "txtFontItal", "txtFontsize"})
                                      << "txtFont" << false << false << 8.0;
        // Only an empty name falls back to the default font's name.
        QTest::newRow("empty") << QStringList({"", "", "", ""}) << "MS Sans Serif" << false << false << 8.0;
        // A size of 0 counts as no size and takes the default 8.
        QTest::newRow("no size") << QStringList({"Arial", "True", "True", "0"}) << "Arial" << true << true << 8.0;
        // Numbers also read for bold and italic: -1 gives true and 0 gives false.
        QTest::newRow("numbers for bold and italic") << QStringList({"Arial", "-1", "0", "9"}) << "Arial" << true << false
                                                     << 9.0;
        QTest::newRow("negative size") << QStringList({"Arial", "False", "False", "-4"}) << "Arial" << false << false
                                       << 8.0;
        // The windows take sizes up to 2160 points; a larger one would refuse
        // every dialog and window that took it.
        QTest::newRow("the largest size") << QStringList({"Arial", "False", "False", "2160"}) << "Arial" << false
                                          << false << 2160.0;
        // The limit is inclusive: 2160 is kept, and anything above it, even by half a point, falls
        // back to 8.
        QTest::newRow("past the largest size") << QStringList({"Arial", "False", "False", "2160.5"}) << "Arial" << false
                                               << false << 8.0;
        QTest::newRow("a hundred thousand") << QStringList({"Arial", "False", "False", "100000"}) << "Arial" << false
                                            << false << 8.0;
        // A size beyond every int falls back to 8 instead of overflowing.
        QTest::newRow("past every int") << QStringList({"Arial", "False", "False", "1e308"}) << "Arial" << false
                                        << false << 8.0;
    }
    void storedScreenFont()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(double, size);
        const settings::ScreenFont font = settings::storedScreenFont(fields).orDefault();
        QCOMPARE(font.name, name);
        QCOMPARE(font.bold, bold);
        QCOMPARE(font.italic, italic);
        QCOMPARE(font.size, size);
    }

    // What a font is written as reads back as that font.
    void screenFontTexts_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<QString>("sizeText");
        // Whole sizes are written without a decimal point, as "8" and not "8.0".
        QTest::newRow("whole") << 8.0 << "8";
        QTest::newRow("half") << 10.5 << "10.5";
        QTest::newRow("single precision") << 11.1 << "11.1";
    }
    void screenFontTexts()
    {
        QFETCH(double, size);
        QFETCH(QString, sizeText);
        const settings::ScreenFont font{QStringLiteral("DejaVu Serif"), true, false, size};
        const QStringList texts = settings::screenFontTexts(font);
        QCOMPARE(texts, QStringList({"DejaVu Serif", "True", "False", sizeText}));
        const settings::ScreenFont back = settings::storedScreenFont(texts).orDefault();
        QCOMPARE(back.name, font.name);
        QCOMPARE(back.bold, font.bold);
        QCOMPARE(back.italic, font.italic);
        // The sizes are compared as float, so a size like 11.1 that passes through single
        // precision on the way still matches.
        QCOMPARE(float(back.size), float(font.size));
    }

    void storedColor_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<std::optional<int>>("color");
        QTest::newRow("red") << "255" << std::optional(255);
        QTest::newRow("white") << "16777215" << std::optional(0xFFFFFF);
        QTest::newRow("black") << "0" << std::optional(0);
        // Blanks around a colour are trimmed before it is read.
        QTest::newRow("blanks around") << " 65535 " << std::optional(65535);
        QTest::newRow("placeholder") << "txtFontcolor" << std::optional<int>();
        QTest::newRow("negative") << "-1" << std::optional<int>();
        // 16777216 is one past 0xFFFFFF, so the accepted range is 0 to 0xFFFFFF inclusive.
        QTest::newRow("past white") << "16777216" << std::optional<int>();
        QTest::newRow("empty") << "" << std::optional<int>();
    }
    void storedColor()
    {
        QFETCH(QString, field);
        QFETCH(std::optional<int>, color);
        QCOMPARE(settings::storedColor(field), color);
    }
};

// QTEST_MAIN creates the application object and runs each private slot, calling its _data function
// first.
QTEST_MAIN(tst_StoredText)
#include "tst_storedtext.moc"
