/*
 * An about box showing the program's emblem, title, version, a description and a notice, with OK
 * and "System Info...". The constructor lays everything out in twips with placeholder captions.
 * Form_Load then puts in the real title and version and gives the window the accessible
 * description read as it opens. "System Info..." goes to StartSysInfo, which asks the program
 * folder's registry for a system information program through GetKeyValue and starts it apart from
 * this window, or says it is unavailable.
 */
#include "helpmenu/frmAbout.h"

#include "appearance/art/Emblem.h"
#include "platform/forms/App.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/ImageBox.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowKit.h"
#include "platform/registry/Registry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QProcess>

namespace helpmenu {

// Registry key names StartSysInfo looks in; the third is the file name it joins to a tools folder.
const QString frmAbout::systemInformationKey = QStringLiteral("SystemInformation");
const QString frmAbout::toolsLocationKey = QStringLiteral("SharedToolsLocation");
const QString frmAbout::systemInformationProgram = QStringLiteral("systeminfo");

// Builds the version line from three numbers: 2, 1 and 7 give "Version 2.1.7".
QString versionText(int major, int minor, int revision)
{
    return QStringLiteral("Version %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString programVersionText()
{
    // The three numbers come from the build's DRILLBOOK_VERSION macros.
    return versionText(DRILLBOOK_VERSION_MAJOR, DRILLBOOK_VERSION_MINOR, DRILLBOOK_VERSION_PATCH);
}

namespace {

// A filled line one pixel high in the given colour. Left and width are twips, but top is already
// in pixels, so a caller can place a second line exactly one pixel lower.
QFrame* ruleLine(QWidget* parent, const QColor& colour, int top)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setGeometry(forms::toPixels(120), top, forms::toPixels(6240), 1);
    return line;
}

// Each line is a Tab stop named for its role, read as a read-only field
// (its name, then the text it shows): read by its text alone, as static text
// in a window that is no dialog, a screen reader never reaches it.
forms::Label* label(QWidget* parent, const char* name, const char* role, int left, int top, int width, int height)
{
    auto* control = new forms::Label(parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setAccessibleName(QString::fromLatin1(role));
    control->setFocusPolicy(Qt::TabFocus);
    forms::setGeometryTwips(*control, left, top, width, height);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

} // namespace

frmAbout::frmAbout()
{
    // A fixed tool window whose title bar carries no text.
    forms::shapeWindow(*this, {"frmAbout", "", forms::rectFromTwips(0, 0, 6480, 3840).size(),
                               forms::Start::CentredOnScreen, true,
                               Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                   | Qt::MSWindowsFixedSizeDialogHint});
    setAccessibleName(QStringLiteral("About"));

    // A plain widget serves as the canvas, with no scrolling and no background picture.
    auto* canvas = new QWidget(this);
    setCentralWidget(canvas);

    FXImage2 = new forms::ImageBox(canvas);
    FXImage2->setObjectName(QStringLiteral("FXImage2"));
    forms::setGeometryTwips(*FXImage2, 240, 240, 1020, 1020);
    // Drawn at the box's current size, so the geometry above must be set first.
    FXImage2->showDrawnPicture(art::emblemPicture(FXImage2->size()));

    lblTitle = label(canvas, "lblTitle", "Program", 1440, 210, 4800, 480);
    QFont titleFont = lblTitle->font();
    // The title is bold and 1.6 times the label's size: an 8-point font becomes 12.8 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setCaption(QStringLiteral("Application Title"));

    lblVersion = label(canvas, "lblVersion", "Version", 1440, 720, 4800, 300);
    lblVersion->setCaption(QStringLiteral("Version"));

    lblDescription = label(canvas, "lblDescription", "About", 1440, 1065, 4800, 1260);
    lblDescription->setWordWrap(true);
    lblDescription->setCaption(QStringLiteral(
        "Study and test preparation for Fire Fighter I and II certification: question banks by chapter, "
        "answer modes, drill and review sets and printed tests. Sealed with this release's question banks."));

    // A grey line with a white one directly under it, both at 2460 twips, kept in Line1 under 0
    // and 1.
    Line1.add(0, ruleLine(canvas, QColor(128, 128, 128), forms::toPixels(2460)));
    Line1.add(1, ruleLine(canvas, QColor(255, 255, 255), forms::toPixels(2460) + 1));

    lblDisclaimer = label(canvas, "lblDisclaimer", "Notice", 240, 2640, 4260, 1020);
    lblDisclaimer->setWordWrap(true);
    lblDisclaimer->setCaption(
        QStringLiteral("The program, its question banks and its help are the work of the drillbook authors. "
                       "Questions are for study only; check your department's procedures. Updated with this version."));
    QFont small = lblDisclaimer->font();
    // The notice is smaller, at 0.85 times: 10 points become 8.5.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    lblDisclaimer->setFont(small);

    using Self = frmAbout;
    // clang-format off
    static const forms::ButtonDesign<Self> buttons[] = {
        {&Self::cmdOK, "cmdOK", "OK", {4740, 2640, 1500, 375}, &Self::cmdOK_Click, "", "", forms::Default | forms::Cancel},
        {&Self::cmdSysInfo, "cmdSysInfo", "&System Info...", {4740, 3120, 1500, 375}, &Self::cmdSysInfo_Click},
    };
    // clang-format on
    forms::buildButtons(*this, *canvas, buttons);
    // The box opens on OK, as it did; the lines follow the buttons.
    // clang-format off
    forms::setTabOrder(*this, {"cmdOK", "cmdSysInfo", "lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"});
    // clang-format on
    cmdOK->setFocus();
}

void frmAbout::Form_Load()
{
    lblVersion->setCaption(programVersionText());
    // The title comes from the current Dialogs when there is one, else from the Qt application
    // name.
    lblTitle->setCaption(forms::Dialogs::current() ? forms::Dialogs::current()->applicationTitle()
                                                   : QCoreApplication::applicationName());
    // Read with the window as it opens, before OK, so the name and version
    // are heard without a Tab.
    setAccessibleDescription(lblTitle->caption() + QStringLiteral(", ") + lblVersion->caption());
}

void frmAbout::cmdOK_Click()
{
    Unload();
}

void frmAbout::cmdSysInfo_Click()
{
    StartSysInfo();
}

// Two places are tried in order. First, the Path value under systemInformationKey names the
// program. Only when that value is absent, the SystemInformation value under toolsLocationKey
// names a folder, and "systeminfo" joined to it (folder "C:/tools" gives "C:/tools/systeminfo") is
// used if it is an existing file. A Path value that exists but is empty skips the second place and
// ends in the message.
void frmAbout::StartSysInfo()
{
    const registry::Registry root = registry::Registry::ofProgramFolder(forms::App::current().path());
    QString program;
    QString folder;
    bool found = GetKeyValue(root, systemInformationKey, QStringLiteral("Path"), program);
    if (!found && GetKeyValue(root, toolsLocationKey, QStringLiteral("SystemInformation"), folder)) {
        const QString candidate = folder + QLatin1Char('/') + systemInformationProgram;
        if (QFileInfo(candidate).isFile()) {
            program = candidate;
            found = true;
        }
    }
    // Started on its own, in its own window; the about box does not wait for it.
    if (found && !program.isEmpty() && QProcess::startDetached(program, {}))
        return;
    // Reached when no program was found, when its name is empty, or when it could not be started.
    forms::msgBox(QStringLiteral("System Information Is Unavailable At This Time"), forms::vbOKOnly);
}

// On a miss valueText is cleared, so the caller never reads an earlier text; the result says
// whether the value exists.
bool frmAbout::GetKeyValue(const registry::Registry& root, const QString& keyPath, const QString& valueName,
                           QString& valueText)
{
    const std::optional<QString> value = root.value(keyPath, valueName);
    if (!value) {
        valueText.clear();
        return false;
    }
    valueText = *value;
    return true;
}

} // namespace helpmenu
