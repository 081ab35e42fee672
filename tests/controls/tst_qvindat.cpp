// The date-input control as its container sees it: loaded by class id from
// its library, its properties' values when new, their range checks and the
// errors they raise.
#include "controls/dateinput/QvindatClasses.h"
#include "platform/com/Registration.h"
#include "support/TestContainer.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

using namespace com;
using testsupport::TestContainer;
using testsupport::TestSite;

// Registers com::Variant with Qt's meta-type system so it can be a QTest data column;
// aNewControl_data stores expected values in it and QFETCH in aNewControl reads them back.
Q_DECLARE_METATYPE(com::Variant)

class tst_Qvindat : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void registersAndUnloads();
    void aNewControl_data();
    void aNewControl();
    void rangeChecks_data();
    void rangeChecks();
    void withoutTheLocaleLibrary();
    void language();
    void languageShowsTheSameDateInNewNames();
    void textFromOutside_data();
    void arrowKeysStepTheMonth();
    void spinButtonRepeatsWhileHeld();
    void textFromOutside();
    void dateFormatToItsOwnValueDoesNothing();
    void formatChangesKeepTheCentury_data();
    void formatChangesKeepTheCentury();
    void fontMembersAreRunTimeOnly();
    void selectionStaysInTheText();
    void painting();

private:
    // Reads one property of control_ by name through testsupport::propertyOf and returns the
    // Variant the control reports, so tests compare it whole against an expected Variant.
    Variant get(const char* name);

    // Rebuilt in each init and destroyed last in cleanup; registersAndUnloads inspects its loader
    // and store, and it records the events the control fires for count(), events() and onEvent.
    std::unique_ptr<TestContainer> container_;
    // The control made in init through the container with its events interface, so the container
    // receives its events; cleanup drops it before the container.
    Ptr<Dispatch> control_;
    // Site handed to the control in init; tests clear and read its changed list of DispIds to see
    // which properties the control reported, and fontMembersAreRunTimeOnly switches its runMode.
    Ptr<TestSite> site_;
};

// Builds a fresh control for each test: the library is registered before its class id is looked
// up, and the site is attached last so reports from later puts land in site_->changed.
void tst_Qvindat::init()
{
    container_ = std::make_unique<TestContainer>();
    // The create on the next line looks the class id up in the store, so this registration must
    // succeed first.
    QCOMPARE(registerLibrary(QStringLiteral(DRILLBOOK_QVINDAT)), kOk);
    control_ = container_->create(qvindat::controlClass, qvindat::eventsInterface);
    QVERIFY(control_);
    site_ = make<TestSite>();
    // Attaching the site is what lets the tests read the control's change reports from
    // site_->changed.
    Ptr<Control>::query(control_.get())->setSite(site_.get());
}

// Reverses init: the variable set by withoutTheLocaleLibrary is removed so the next init does not
// see it, the site is detached, and the control is released before the container that loaded its
// library.
void tst_Qvindat::cleanup()
{
    qunsetenv("DRILLBOOK_QVLOCALE");
    // registersAndUnloads resets control_ itself, so the site is detached here only when the
    // control still answers for Control.
    if (auto hosted = Ptr<Control>::query(control_.get()))
        hosted->setSite(nullptr);
    control_.reset();
    container_.reset();
}

Variant tst_Qvindat::get(const char* name)
{
    return testsupport::propertyOf(control_.get(), name);
}

// Follows the library's whole life: the record for the class id, creation by program id, the
// library staying loaded while an object of it lives, its release once none is left, then
// unregistering.
void tst_Qvindat::registersAndUnloads()
{
    const auto record = container_->loader().store().find(qvindat::controlClass);
    QVERIFY(record);
    QCOMPARE(record->progId, QStringLiteral("QVINDAT.QvindatCtrl.1"));
    QCOMPARE(record->typeName, QStringLiteral("QvDateInput Control"));
    // Compared as a raw number from the record; the test pins the exact flags without naming them.
    QCOMPARE(record->miscStatus, 0x20191u);
    // Creating by program id must resolve to the registered class; the returned pointer is a
    // temporary released at the end of this statement.
    QVERIFY(container_->loader().create<Dispatch>(QStringLiteral("QVINDAT.QvindatCtrl.1")));

    // control_ still holds an object of the library, so nothing is freed and the count is 0.
    QCOMPARE(container_->loader().freeUnusedLibraries(), 0);
    // Same order as cleanup: detach the site, drop the control, then let the container release
    // what it holds; after that freeUnusedLibraries frees the one library and returns 1.
    Ptr<Control>::query(control_.get())->setSite(nullptr);
    control_.reset();
    container_->releaseAll();
    QCOMPARE(container_->loader().freeUnusedLibraries(), 1);
    QCOMPARE(unregisterLibrary(QStringLiteral(DRILLBOOK_QVINDAT)), kOk);
    // After unregistering, the program id no longer maps to a class in the store.
    QVERIFY(!container_->loader().store().classOfProgId(QStringLiteral("QVINDAT.QvindatCtrl.1")));
}

// Each row names a property and the i2, i4 or string Variant a fresh control returns for it. The
// colours have the top bit set, so the unsigned hex literal is passed through std::int32_t and
// becomes the negative int32 the control reports.
void tst_Qvindat::aNewControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Variant>("expected");

    QTest::newRow("AutoHScroll") << "AutoHScroll" << Variant::i4(1);
    QTest::newRow("BorderStyle") << "BorderStyle" << Variant::i2(1);
    QTest::newRow("BorderColor") << "BorderColor" << Variant::i4(std::int32_t(0x80000006));
    QTest::newRow("FillColor") << "FillColor" << Variant::i4(std::int32_t(0x8000000F));
    QTest::newRow("LightColor") << "LightColor" << Variant::i4(std::int32_t(0x80000005));
    QTest::newRow("ShadowColor") << "ShadowColor" << Variant::i4(std::int32_t(0x80000010));
    QTest::newRow("TextColor") << "TextColor" << Variant::i4(std::int32_t(0x80000008));
    QTest::newRow("Indent") << "Indent" << Variant::i2(2);
    QTest::newRow("MaxDay") << "MaxDay" << Variant::i2(31);
    QTest::newRow("MaxYear") << "MaxYear" << Variant::i2(9999);
    QTest::newRow("MinDay") << "MinDay" << Variant::i2(1);
    QTest::newRow("MinYear") << "MinYear" << Variant::i2(0);
    QTest::newRow("SpinDelay") << "SpinDelay" << Variant::i4(500);
    QTest::newRow("SpinSpeed") << "SpinSpeed" << Variant::i4(100);
    QTest::newRow("SpinChange") << "SpinChange" << Variant::i4(1);
    QTest::newRow("CaretVisible") << "CaretVisible" << Variant::i4(1);
    QTest::newRow("Language") << "Language" << Variant::string(QStringLiteral("WWW"));
    // Separator is reported as a number: 47 is the character code of '/', the separator in the
    // default Text of the last row.
    QTest::newRow("Separator") << "Separator" << Variant::i2(47);
    QTest::newRow("ReadOnly") << "ReadOnly" << Variant::i4(0);
    // The expected text is today's date in MM/dd/yyyy, taken when the data is built.
    QTest::newRow("Text is today")
        << "Text" << Variant::string(QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
}

// The row's name is turned into Latin-1 because get takes a C string; the whole Variant is
// compared.
void tst_Qvindat::aNewControl()
{
    QFETCH(QString, name);
    QFETCH(Variant, expected);
    QCOMPARE(get(name.toLatin1().constData()), expected);
}

// Each row pairs a value the property must refuse with one it must take. Rows are named by
// property and refused value, so MaxDay and LanguageNumber each get two distinct rows ("MaxDay 0",
// "MaxDay 32"). The accepted value need not sit next to the refused one: MousePointer refuses 16
// yet takes 99, and MaxYear refuses 10000 but takes 0.
void tst_Qvindat::rangeChecks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("accepted");

    const std::pair<const char*, std::array<int, 2>> cases[] = {
        {"Alignment", {3, 2}},     {"BevelSize", {-1, 0}},   {"BevelStyle", {5, 4}},    {"BorderStyle", {-1, 2}},
        {"Spin", {3, 1}},          {"Indent", {-1, 10}},     {"FontStyle", {5, 0}},     {"CaretStyle", {3, 2}},
        {"CaretVAlign", {-1, 1}},  {"VAlignment", {3, 2}},   {"DateFormat", {8, 7}},    {"SpinDelay", {-1, 0}},
        {"SpinSpeed", {-5, 50}},   {"SpinChange", {-1, 7}},  {"MaxDay", {0, 30}},       {"MaxDay", {32, 31}},
        {"MaxMonth", {0, 11}},     {"MaxYear", {10000, 0}},  {"MinDay", {32, 0}},       {"MinMonth", {13, 0}},
        {"MinYear", {-1, 9999}},   {"MousePointer", {16, 99}}, {"LanguageNumber", {18, 17}},
        {"LanguageNumber", {-1, 0}},
    };
    for (const auto& [name, values] : cases)
        QTest::addRow("%s %d", name, values[0]) << QString::fromLatin1(name) << values[0] << values[1];
}

// The refused put must fail with the control's "Invalid property value" error, leave the property
// as it was and report nothing to the site; the accepted put must then succeed and read back as
// the same number.
void tst_Qvindat::rangeChecks()
{
    QFETCH(QString, name);
    QFETCH(int, refused);
    QFETCH(int, accepted);

    const Variant before = get(name.toLatin1().constData());
    // Cleared after reading the old value so only reports caused by the refused put can reach the
    // check below.
    site_->changed.clear();
    ErrorInfo info;
    // Both values go in as i4 even where the property reports i2, so the control itself has to
    // convert or refuse the number.
    QCOMPARE(putProperty(control_.get(), name, Variant::i4(refused), &info), kException);
    QCOMPARE(info.code, com::result(0x800A017C));
    QCOMPARE(info.description, QStringLiteral("Invalid property value"));
    // The container sees the exact error fields; withoutTheLocaleLibrary shows a different code
    // with a helpContext of 0.
    QCOMPARE(info.helpContext, -1);
    QCOMPARE(get(name.toLatin1().constData()), before);
    QVERIFY(site_->changed.empty());

    QCOMPARE(putProperty(control_.get(), name, Variant::i4(accepted)), kOk);
    // toI4 turns whichever integer Variant the property returns into an int32, so i2 and i4
    // properties are checked the same way against accepted.
    std::int32_t now = 0;
    QCOMPARE(get(name.toLatin1().constData()).toI4(&now), kOk);
    QCOMPARE(now, accepted);
}

// lonely is created after the locale library path is pointed at a file that does not exist;
// control_ from init was made before that. Putting MaxMonth on lonely fails with a
// library-not-found error, not the "Invalid property value" of rangeChecks, while reading MaxMonth
// still works and gives 12.
void tst_Qvindat::withoutTheLocaleLibrary()
{
    qputenv("DRILLBOOK_QVLOCALE", "/nowhere/QVLOCALE.so");
    // No events interface is asked for, unlike init; this control is used only for its properties.
    auto lonely = container_->create(qvindat::controlClass);
    QVERIFY(lonely);
    ErrorInfo info;
    QCOMPARE(putProperty(lonely.get(), QStringLiteral("MaxMonth"), Variant::i2(13), &info), kException);
    QCOMPARE(info.code, com::result(0x800A0035));
    QCOMPARE(info.description, QStringLiteral("QVLOCALE.DLL Not Found"));
    QCOMPARE(info.helpContext, 0);
    Variant month;
    QCOMPARE(getProperty(lonely.get(), QStringLiteral("MaxMonth"), &month), kOk);
    QCOMPARE(month, Variant::i2(12));
}

// Language takes a three-letter code in any case and reads back in capitals, kept in step with
// LanguageNumber in both directions.
void tst_Qvindat::language()
{
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Language"), Variant::string(QStringLiteral("deu"))), kOk);
    // "deu" sets LanguageNumber to 2 and reads back as "DEU".
    QCOMPARE(get("LanguageNumber"), Variant::i2(2));
    QCOMPARE(get("Language"), Variant::string(QStringLiteral("DEU")));
    // A text that is no code changes neither property.
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Language"), Variant::string(QStringLiteral("xyz"))), kOk);
    QCOMPARE(get("LanguageNumber"), Variant::i2(2));
    QCOMPARE(get("Language"), Variant::string(QStringLiteral("DEU")));

    // Without a window there are no names to show the date in again.
    site_->changed.clear();
    QCOMPARE(putProperty(control_.get(), QStringLiteral("LanguageNumber"), Variant::i2(8)), kOk);
    QCOMPARE(get("Language"), Variant::string(QStringLiteral("FRA")));
    // The site hears of LanguageNumber alone although Language now reads "FRA"; with a window,
    // languageShowsTheSameDateInNewNames also sees Text and Language reported.
    QCOMPARE(site_->changed, (std::vector<DispId>{qvindat::dispid::LanguageNumber}));
}

// With a window, a language change shows the held date again in the new language: format 2 spells
// the month out, so 03/05/2001 reads "März 5, 2001" under language 2 and "Mars 5, 2001" under 8,
// and the site hears of LanguageNumber, Text and Language in that order.
void tst_Qvindat::languageShowsTheSameDateInNewNames()
{
    QWidget parent;
    QWidget* window = nullptr;
    // The window lives on a stack QWidget; destroyWindow at the end takes it down while parent
    // still exists.
    QCOMPARE(Ptr<Control>::query(control_.get())->createWindow(&parent, QRect(0, 0, 200, 24), &window), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("03/05/2001"))), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("DateFormat"), Variant::i2(2)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("LanguageNumber"), Variant::i2(2)), kOk);
    QCOMPARE(get("Text"), Variant::string(QStringLiteral("M\u00e4rz 5, 2001")));

    site_->changed.clear();
    QCOMPARE(putProperty(control_.get(), QStringLiteral("LanguageNumber"), Variant::i2(8)), kOk);
    QCOMPARE(get("Text"), Variant::string(QStringLiteral("Mars 5, 2001")));
    QCOMPARE(site_->changed, (std::vector<DispId>{qvindat::dispid::LanguageNumber, qvindat::dispid::Text,
                                                  qvindat::dispid::Language}));
    Ptr<Control>::query(control_.get())->destroyWindow();
}

// Columns: the text put from outside, the value the InvalidSetText handler writes into its cancel
// argument, an optional replacement it writes into the second argument, the text that must then
// show, and how many InvalidSetText events fire. The test first sets 01/02/2000 and MaxYear 2050,
// so 2101 is out of bounds and cancelled rows fall back to 01/02/2000.
void tst_Qvindat::textFromOutside_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<short>("cancel");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("refusals");

    QTest::newRow("a date") << "04/17/2001" << short(0) << QString() << "04/17/2001" << 0;
    QTest::newRow("a year past MaxYear, cancelled") << "04/17/2101" << short(1) << QString() << "01/02/2000" << 1;
    // With cancel 0 and a replacement, the replacement is shown in place of the refused text,
    // still after one InvalidSetText.
    QTest::newRow("a year past MaxYear, replaced") << "04/17/2101" << short(0) << "05/01/2001" << "05/01/2001" << 1;
    // Any non-zero cancel keeps the old text; -1 here works like the 1 of the MaxYear row.
    QTest::newRow("31 April, cancelled") << "04/31/2001" << short(-1) << QString() << "01/02/2000" << 1;
    // A lone day digit set from outside is the day, not the tens of one.
    QTest::newRow("a day of one digit 1") << "4/1/2001" << short(0) << QString() << "04/01/2001" << 0;
    QTest::newRow("a day of one digit 3") << "1/3/2001" << short(0) << QString() << "01/03/2001" << 0;
    // Blanks around a text copied from elsewhere are passed over, not read
    // as a part: a tab before it used to shift every part into the next.
    QTest::newRow("a tab before") << "\t12/25/2001" << short(0) << QString() << "12/25/2001" << 0;
    QTest::newRow("a no-break space before") << "\u00A012/25/2001" << short(0) << QString() << "12/25/2001" << 0;
    QTest::newRow("a zero-width space before") << "\u200B12/25/2001" << short(0) << QString() << "12/25/2001" << 0;
    QTest::newRow("a byte-order mark before") << "\uFEFF12/25/2001" << short(0) << QString() << "12/25/2001" << 0;
    QTest::newRow("blanks after") << "12/25/2001\u00A0\t " << short(0) << QString() << "12/25/2001" << 0;
    // Spaces of every width, none of which the single-byte text holds, are
    // blanks too: an em space before a date used to be read as its month.
    const std::pair<const char*, char16_t> wideSpaces[] = {
        {"an em space", u'\u2003'},         {"an en space", u'\u2002'},     {"an ideographic space", u'\u3000'},
        {"a narrow no-break space", u'\u202F'}, {"a thin space", u'\u2009'},   {"a hair space", u'\u200A'},
        {"a medium mathematical space", u'\u205F'}, {"a line separator", u'\u2028'}, {"a next-line mark", u'\u0085'},
    };
    // Two rows per space: one before a date whose month and day are single digits, one with two
    // spaces before and one after a full date; row names are built from the space's description.
    for (const auto& [name, space] : wideSpaces) {
        QTest::addRow("%s before a lone day digit", name)
            << QString(QChar(space)) + QStringLiteral("3/4/2005") << short(0) << QString() << "03/04/2005" << 0;
        QTest::addRow("%s on both sides", name) << QString(2, QChar(space)) + QStringLiteral("12/25/2001") + QChar(space)
                                                << short(0) << QString() << "12/25/2001" << 0;
    }
}

// The known text and MaxYear are set before the events are cleared, so the counts below come from
// the put under test alone.
void tst_Qvindat::textFromOutside()
{
    QFETCH(QString, given);
    QFETCH(short, cancel);
    QFETCH(QString, replacement);
    QFETCH(QString, shown);
    QFETCH(int, refusals);

    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("01/02/2000"))), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("MaxYear"), Variant::i2(2050)), kOk);
    container_->clearEvents();
    // The handler answers InvalidSetText only, writing into the event's argument span, which is
    // how the control gets the container's answer; args[1] is written only when the row has a
    // replacement.
    container_->onEvent = [&](DispId id, std::span<Variant> args) {
        if (id != qvindat::event::InvalidSetText)
            return;
        args[0] = Variant::i2(cancel);
        if (!replacement.isEmpty())
            args[1] = Variant::string(replacement);
    };
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(given)), kOk);
    QCOMPARE(get("Text"), Variant::string(shown));
    QCOMPARE(container_->count(qvindat::event::InvalidSetText), refusals);
    // Change fires once for the new text unless the handler cancelled, in which case the old text
    // stays and no Change fires.
    QCOMPARE(container_->count(qvindat::event::Change), cancel != 0 ? 0 : 1);
}

// Putting DateFormat to 0, the value the test expects a new control to hold, must report nothing
// to the site and leave the control not dirty.
void tst_Qvindat::dateFormatToItsOwnValueDoesNothing()
{
    site_->changed.clear();
    QCOMPARE(putProperty(control_.get(), QStringLiteral("DateFormat"), Variant::i2(0)), kOk);
    QVERIFY(site_->changed.empty());
    QCOMPARE(Ptr<Control>::query(control_.get())->isDirty(), kFalse);
}

// Each row puts a four-digit date, then DateFormat values in order; some of these show a two-digit
// year, and the final text and CurrentYear must still carry the full year.
void tst_Qvindat::formatChangesKeepTheCentury_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("formats");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("year");

    QTest::newRow("two short formats, then back to four digits")
        << "03/05/1950" << QList<int>{6, 4, 0} << "03/05/1950" << 1950;
    // Format 6 then 5 shows "97", yet the weekday is that of 5 March 1997 and CurrentYear stays
    // 1997.
    QTest::newRow("the weekday of the whole year") << "03/05/1997" << QList<int>{6, 5} << "Wednesday, March 05, 97"
                                                    << 1997;
    QTest::newRow("a long date with its weekday, then four digits")
        << "03/05/1950" << QList<int>{5, 6, 3} << "Sunday, March 5, 1950" << 1950;
}

// Hosts the control in a window, puts the text, applies each format in turn and checks Text and
// CurrentYear after the last one; the window is destroyed before parent leaves scope.
void tst_Qvindat::formatChangesKeepTheCentury()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, formats);
    QFETCH(QString, shown);
    QFETCH(int, year);

    QWidget parent;
    QWidget* window = nullptr;
    QCOMPARE(Ptr<Control>::query(control_.get())->createWindow(&parent, QRect(0, 0, 200, 24), &window), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(text)), kOk);
    for (int format : formats)
        QCOMPARE(putProperty(control_.get(), QStringLiteral("DateFormat"), Variant::i2(std::int16_t(format))), kOk);
    QCOMPARE(get("Text"), Variant::string(shown));
    QCOMPARE(get("CurrentYear"), Variant::i2(std::int16_t(year)));
    Ptr<Control>::query(control_.get())->destroyWindow();
}

// Out of run mode, reading FontBold fails with its own error code while BackColor reads fine; once
// runMode is true, FontBold can be written and reads back true.
void tst_Qvindat::fontMembersAreRunTimeOnly()
{
    site_->runMode = false;
    Variant value;
    ErrorInfo info;
    QCOMPARE(getProperty(control_.get(), QStringLiteral("FontBold"), &value, &info), kException);
    QCOMPARE(info.code, com::result(0x800A018A));
    QCOMPARE(getProperty(control_.get(), QStringLiteral("BackColor"), &value), kOk);
    site_->runMode = true;
    QCOMPARE(putProperty(control_.get(), QStringLiteral("FontBold"), Variant::boolean(true)), kOk);
    QCOMPARE(get("FontBold"), Variant::boolean(true));
}

// SelStart and SelLength are clamped to the 10-character text: 50 reads as 10 and -3 as 0; from
// SelStart 3, SelLength 100 becomes 7 (10 - 3). A negative length selects backwards to the start:
// -100 from 3 gives SelStart 0 and "04/". Putting SelText replaces that selection.
void tst_Qvindat::selectionStaysInTheText()
{
    QWidget form;
    QWidget* window = nullptr;
    QCOMPARE(Ptr<Control>::query(control_.get())->createWindow(&form, QRect(0, 0, 120, 24), &window), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("04/17/2001"))), kOk);

    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelStart"), Variant::i4(50)), kOk);
    QCOMPARE(get("SelStart"), Variant::i4(10));
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelStart"), Variant::i4(-3)), kOk);
    QCOMPARE(get("SelStart"), Variant::i4(0));
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelStart"), Variant::i4(3)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelLength"), Variant::i4(100)), kOk);
    QCOMPARE(get("SelLength"), Variant::i4(7));
    QCOMPARE(get("SelText"), Variant::string(QStringLiteral("17/2001")));
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelLength"), Variant::i4(-100)), kOk);
    QCOMPARE(get("SelStart"), Variant::i4(0));
    QCOMPARE(get("SelText"), Variant::string(QStringLiteral("04/")));

    QCOMPARE(putProperty(control_.get(), QStringLiteral("SelText"), Variant::string(QStringLiteral("05/"))), kOk);
    QCOMPARE(get("Text"), Variant::string(QStringLiteral("05/17/2001")));
    Ptr<Control>::query(control_.get())->destroyWindow();
}

namespace {

// How many pixels of the picture have the colour, give or take the
// smoothing of the text's edges.
int pixelsOf(const QImage& image, const QRect& area, QRgb colour)
{
    // Counts pixels of area, bottom and right edges included, whose red, green and blue each lie
    // within 39 of colour; for qRgb(128,128,128), a pixel (100,100,140) counts but (88,128,128)
    // does not.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += std::abs(qRed(pixel) - qRed(colour)) < 40 && std::abs(qGreen(pixel) - qGreen(colour)) < 40
                && std::abs(qBlue(pixel) - qBlue(colour)) < 40;
        }
    return count;
}

} // namespace

// Draws the control with no window into a 100×20 image through drawTo and checks colours by
// region: textArea spans x 3..72 and spinStrip x 84..97, both y 3..16. The colour properties hold
// red in the low byte, so TextColor 0xFF0000 paints blue and BorderColor 0x0000FF paints red.
void tst_Qvindat::painting()
{
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("04/17/2001"))), kOk);
    // Spin 2 is the setting under which spinButtonRepeatsWhileHeld finds buttons at the right
    // edge; here it puts the triangles in spinStrip.
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Spin"), Variant::i2(2)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("BorderColor"), Variant::i4(0x0000FF)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("TextColor"), Variant::i4(0xFF0000)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("FillColor"), Variant::i4(0xFFFFFF)), kOk);
    auto draw = [&] {
        QImage picture(100, 20, QImage::Format_RGB32);
        QPainter painter(&picture);
        Ptr<Control>::query(control_.get())->drawTo(&painter, picture.rect());
        return picture;
    };
    const QRect textArea(3, 3, 70, 14);
    const QRect spinStrip(84, 3, 14, 14);

    QImage enabled = draw();
    // Screenshots, scaled four times, are written only when DRILLBOOK_SHOTS names a folder.
    if (!qEnvironmentVariableIsEmpty("DRILLBOOK_SHOTS"))
        enabled.scaled(400, 80).save(qEnvironmentVariable("DRILLBOOK_SHOTS") + QStringLiteral("/dateinput.png"));
    QVERIFY(pixelsOf(enabled, textArea, qRgb(0, 0, 255)) > 10); // the text, in TextColor
    QVERIFY(pixelsOf(enabled, spinStrip, qRgb(255, 0, 0)) > 10); // the triangles, in BorderColor
    QCOMPARE(pixelsOf(enabled, textArea, qRgb(128, 128, 128)), 0);

    // Disabled at run time: flat grey text, whatever the colour and style say.
    QCOMPARE(putProperty(control_.get(), QStringLiteral("FontStyle"), Variant::i2(1)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Enabled"), Variant::boolean(false)), kOk);
    QImage disabled = draw();
    // Disabled text must show grey and none of the blue TextColor.
    QVERIFY(pixelsOf(disabled, textArea, qRgb(128, 128, 128)) > 10);
    QCOMPARE(pixelsOf(disabled, textArea, qRgb(0, 0, 255)), 0);
    if (!qEnvironmentVariableIsEmpty("DRILLBOOK_SHOTS")) {
        disabled.scaled(400, 80).save(qEnvironmentVariable("DRILLBOOK_SHOTS") + QStringLiteral("/dateinput-disabled.png"));
    }
}

QTEST_MAIN(tst_Qvindat)
#include "tst_qvindat.moc"

namespace {

// The control's window on a parent, created through its container side.
struct HostedWindow {
    // Resizes the parent, creates the control's window on it at (10,10), 120×24, and shows the
    // parent so QTest key and mouse events reach a visible widget; createWindow's result is not
    // checked here, so callers verify window.
    explicit HostedWindow(Dispatch* control)
    {
        parent.resize(200, 60);
        Ptr<Control>::query(control)->createWindow(&parent, QRect(10, 10, 120, 24), &window);
        parent.show();
    }
    QWidget parent;
    QWidget* window = nullptr;
};

} // namespace

// Up on the month of 12/17/2001 rolls into January 2002 and Shift+Down brings it back; each step
// fires one Change and one Text report to the site.
void tst_Qvindat::arrowKeysStepTheMonth()
{
    HostedWindow hosted(control_.get());
    QVERIFY(hosted.window);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("12/17/2001"))), kOk);
    container_->clearEvents();
    site_->changed.clear();

    QTest::keyClick(hosted.window, Qt::Key_Up);
    QCOMPARE(get("Text"), Variant::string(QStringLiteral("01/17/2002")));
    QTest::keyClick(hosted.window, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(get("Text"), Variant::string(QStringLiteral("12/17/2001")));
    QCOMPARE(container_->count(qvindat::event::Change), 2);
    // Shift reports its own KeyDown; the arrow keys report theirs.
    const auto& events = container_->events();
    // Counts KeyDown events (-602) whose first argument is not 0x10, leaving the two arrow-key
    // events.
    QCOMPARE(std::count_if(events.begin(), events.end(),
                           [](const auto& e) { return e.id == -602 && e.args.at(0) != Variant::i2(0x10); }),
             2);
    // Searching from the back finds the last of them, the Down press, whose second argument must
    // be 1 as Shift was held.
    const auto& last = *std::find_if(events.rbegin(), events.rend(), [](const auto& e) { return e.id == -602 && e.args.at(0) != Variant::i2(0x10); });
    QCOMPARE(last.id, DispId(-602));
    QCOMPARE(last.args.at(0), Variant::i2(0x28));
    QCOMPARE(last.args.at(1), Variant::i2(1));
    QCOMPARE(std::count(site_->changed.begin(), site_->changed.end(), qvindat::dispid::Text), 2);
}

// With Spin 2, SpinDelay 300 and SpinSpeed 30, pressing the up button steps the month at once,
// waits out the delay, then repeats until release. If five steps were counted, the text reads
// "06/17/2001" (1 + 5, zero-padded).
void tst_Qvindat::spinButtonRepeatsWhileHeld()
{
    HostedWindow hosted(control_.get());
    QVERIFY(hosted.window);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Text"), Variant::string(QStringLiteral("01/17/2001"))), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Spin"), Variant::i2(2)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SpinDelay"), Variant::i4(300)), kOk);
    QCOMPARE(putProperty(control_.get(), QStringLiteral("SpinSpeed"), Variant::i4(30)), kOk);
    hosted.window->grab(); // painting places the buttons
    container_->clearEvents();

    // The up button is the upper half of the square at the right edge.
    const QPoint up(hosted.window->width() - 12, 6);
    QTest::mousePress(hosted.window, Qt::LeftButton, {}, up);
    QCOMPARE(get("Text"), Variant::string(QStringLiteral("02/17/2001")));
    QCOMPARE(container_->count(qvindat::event::Change), 1);
    QTest::qWait(100); // still within SpinDelay
    QCOMPARE(container_->count(qvindat::event::Change), 1);
    // Polls for up to 2 seconds until at least three repeated steps have followed the first.
    QTRY_VERIFY_WITH_TIMEOUT(container_->count(qvindat::event::Change) >= 4, 2000);
    QTest::mouseRelease(hosted.window, Qt::LeftButton, {}, up);
    const int steps = container_->count(qvindat::event::Change);
    // 120 ms is four SpinSpeed periods; no step may arrive after the release.
    QTest::qWait(120);
    QCOMPARE(container_->count(qvindat::event::Change), steps);
    QCOMPARE(get("Text"), Variant::string(QStringLiteral("%1/17/2001").arg(1 + steps, 2, 10, QLatin1Char('0'))));

    // Once Spin is 0 the button's old place does nothing at all.
    QCOMPARE(putProperty(control_.get(), QStringLiteral("Spin"), Variant::i2(0)), kOk);
    container_->clearEvents();
    QTest::mousePress(hosted.window, Qt::LeftButton, {}, up);
    QTest::mouseRelease(hosted.window, Qt::LeftButton, {}, up);
    QCOMPARE(container_->count(qvindat::event::Change), 0);
}
