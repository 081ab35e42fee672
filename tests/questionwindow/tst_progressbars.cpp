// The progress bar of each window that carries one, as the window's design
// gives it: its size, style, text, colour and font, and a place that leaves
// the window's other controls clear.

#include "support/ProgramFixture.h"

#include "platform/forms/App.h"
#include "printing/frmPackage.h"
#include "printing/frmSearch.h"
#include "questionwindow/frmMain.h"
#include "widgets/XP_ProgressBar.h"

#include <QtTest>

#include <functional>

namespace {

using BarOf = std::function<XP_ProgressBar*()>;

// The controls beside the bar that it covers, by name. The picture that
// fills the whole canvas behind everything is not one of them.
QStringList coveredBy(const XP_ProgressBar& bar)
{
    const QWidget* canvas = bar.parentWidget();
    QStringList covered;
    for (const QWidget* other : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == &bar || other->isHidden() || other->geometry() == canvas->rect())
            continue;
        if (other->geometry().intersects(bar.geometry()))
            covered << other->objectName();
    }
    return covered;
}

} // namespace

class ProgressBarsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ProgramFixture> program;

private slots:
    void init() { program = std::make_unique<testsupport::ProgramFixture>(); }
    void cleanup() { program.reset(); }

    void barCarriesTheWindowsDesign_data();
    void barCarriesTheWindowsDesign();
};

void ProgressBarsTest::barCarriesTheWindowsDesign_data()
{
    QTest::addColumn<BarOf>("barOf");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("scrolling");
    QTest::addColumn<bool>("showText");
    QTest::newRow("question window") << BarOf([] { return forms::form<questionwindow::frmMain>().ProgressBar1; })
                                     << QSize(201, 9) << 0 << false;
    QTest::newRow("terminology") << BarOf([] { return forms::form<printing::frmSearch>().ProgressBar1; })
                                 << QSize(377, 17) << 0 << false;
    QTest::newRow("test package") << BarOf([] { return forms::form<printing::frmPackage>().ProgressBar1; })
                                  << QSize(649, 17) << 9 << true;
}

void ProgressBarsTest::barCarriesTheWindowsDesign()
{
    QFETCH(BarOf, barOf);
    QFETCH(QSize, size);
    QFETCH(int, scrolling);
    QFETCH(bool, showText);
    XP_ProgressBar& bar = *barOf();

    QCOMPARE(bar.objectName(), QStringLiteral("ProgressBar1"));
    QCOMPARE(bar.size(), size);
    QCOMPARE(bar.Scrolling(), scrolling);
    QCOMPARE(bar.ShowText(), showText);
    // The design's blue, not the system's highlight.
    QCOMPARE(bar.Color(), gdi::rgb(49, 106, 197));

    // The design's face by its name, whatever face the system draws it in.
    const QFont font = bar.Font();
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pointSizeF(), 8.25);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic());

    // The rest of the design: a plain hatch, the whole percent range, filling
    // from the left, at 0 and with no picture.
    gdi::PropertyBag design;
    bar.UserControl_WriteProperties(design);
    QCOMPARE(design.readProperty(QStringLiteral("BrushStyle"), 4), QVariant(0));
    QCOMPARE(bar.Min(), 0);
    QCOMPARE(bar.Max(), 100);
    QCOMPARE(bar.Orientation(), 0);
    QCOMPARE(bar.Value(), 0);
    QVERIFY(bar.Image().isNull());

    // Whole inside its window and over none of the window's other controls.
    QVERIFY(bar.parentWidget()->rect().contains(bar.geometry()));
    QCOMPARE(coveredBy(bar), QStringList());
}

QTEST_MAIN(ProgressBarsTest)
#include "tst_progressbars.moc"
