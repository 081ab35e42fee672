/*
 * Tests the help menu: where the help file path is built from a program folder, how InitHelp or
 * loading the table of contents binds a help file and owner window, and how ShowHelpContents opens
 * a single HelpViewer at the index. Each test first builds a ProgramFixture, which supplies the
 * program folder holding TARNIV.HLP, the app and a record of message boxes; the help binding and
 * viewer are global state, and a fresh fixture starts with neither. Viewer tests follow links,
 * back history, Escape and screen reader announcements. File tests load TARNIV.HLP directly
 * through HelpFile to check its topics and links, and unreadable files must be reported inside the
 * viewer rather than in a box.
 */
#include "support/ProgramFixture.h"

#include "contents/frmContents.h"
#include "helpmenu/HelpBinding.h"
#include "platform/help/HelpFile.h"
#include "platform/help/HelpViewer.h"
#include "platform/forms/Announcer.h"

#include <QAccessible>
#include <QAction>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QtTest>

using helpmenu::helpViewer;

class tst_Help : public QObject {
    Q_OBJECT

private slots:
    // Each row expects TARNIV.HLP after at most one separator: a folder already ending in one,
    // such as "/opt/drillbook/" or "C:\\", gets none added, and blanks in the folder are kept as
    // given, never trimmed.
    void helpFileSitsInTheProgramFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << "/opt/drillbook" << "/opt/drillbook/TARNIV.HLP";
        QTest::newRow("root") << "/" << "/TARNIV.HLP";
        QTest::newRow("trailing separator") << "/opt/drillbook/" << "/opt/drillbook/TARNIV.HLP";
        QTest::newRow("drive root") << "C:\\" << "C:\\TARNIV.HLP";
        // The folder ends in a blank, and the expected path puts the file name straight after that
        // blank with no separator.
        QTest::newRow("blank after the separator") << "/media/usb/ " << "/media/usb/ TARNIV.HLP";
        QTest::newRow("blank inside the name") << "/home/pat/fire study" << "/home/pat/fire study/TARNIV.HLP";
    }
    void helpFileSitsInTheProgramFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        QCOMPARE(helpmenu::helpFilePath(folder), expected);
    }

    void initHelpBindsTheProgramsHelpFile()
    {
        testsupport::ProgramFixture program;
        // The fixture alone binds nothing, so the file is an empty string until InitHelp runs.
        QCOMPARE(helpmenu::boundHelpFile(), QString());
        QWidget owner;
        helpmenu::InitHelp(&owner);
        QCOMPARE(helpmenu::boundHelpFile(), program.folder.path() + QStringLiteral("/TARNIV.HLP"));
        QCOMPARE(helpmenu::boundHelpWindow(), &owner);
        // The fixture's folder really holds the help file, which the viewer and file tests below
        // rely on.
        QVERIFY(QFileInfo::exists(helpmenu::boundHelpFile()));
    }

    void tableOfContentsBindsHelpWhenItLoads()
    {
        testsupport::ProgramFixture program;
        // Asking the app for the form loads it, and that load alone binds help to the form without
        // any InitHelp call here.
        contents::frmContents& home = program.app.form<contents::frmContents>();
        QCOMPARE(helpmenu::boundHelpWindow(), &home);
        QCOMPARE(helpmenu::boundHelpFile(), program.folder.path() + QStringLiteral("/TARNIV.HLP"));
    }

    void aNewRunStartsUnbound()
    {
        {
            // The first fixture, its owner and the open viewer all end at the closing brace before
            // the second fixture starts.
            testsupport::ProgramFixture first;
            QWidget owner;
            helpmenu::InitHelp(&owner);
            QVERIFY(helpmenu::ShowHelpContents());
        }
        testsupport::ProgramFixture second;
        QCOMPARE(helpmenu::boundHelpFile(), QString());
        QCOMPARE(helpViewer(), nullptr);
    }

    void contentsOpenAtTheIndex()
    {
        testsupport::ProgramFixture program;
        QWidget owner;
        helpmenu::InitHelp(&owner);
        QVERIFY(helpmenu::ShowHelpContents());
        help::HelpViewer* viewer = helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->currentTopic(), QStringLiteral("index"));
        QCOMPARE(viewer->windowTitle(), QStringLiteral("drillbook Help"));
        QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("The five answer modes")));

        // Asking again after wandering off comes back to the index, in the same window.
        viewer->followLink(QUrl(QStringLiteral("#scoring")));
        QCOMPARE(viewer->currentTopic(), QStringLiteral("scoring"));
        QVERIFY(helpmenu::ShowHelpContents());
        QCOMPARE(helpViewer(), viewer);
        QCOMPARE(viewer->currentTopic(), QStringLiteral("index"));
        // Showing the contents again clears the history rather than adding the index to it, so
        // Back has nowhere to go.
        QVERIFY(!viewer->backAction()->isEnabled());
        // The fixture records message boxes; any box it did not expect is reported through
        // problems().
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }

    void linksLeadBetweenPages()
    {
        testsupport::ProgramFixture program;
        QVERIFY(helpmenu::ShowHelpContents());
        help::HelpViewer& viewer = *helpViewer();

        // History after these links runs index, answer-modes, reading-mode.
        viewer.followLink(QUrl(QStringLiteral("#answer-modes")));
        QCOMPARE(viewer.currentTopic(), QStringLiteral("answer-modes"));
        QVERIFY(viewer.windowTitle().endsWith(QStringLiteral("The five answer modes")));
        viewer.followLink(QUrl(QStringLiteral("#reading-mode")));
        QCOMPARE(viewer.currentTopic(), QStringLiteral("reading-mode"));

        // A link to no page leaves the page as it is.
        viewer.followLink(QUrl(QStringLiteral("#no-such-page")));
        QCOMPARE(viewer.currentTopic(), QStringLiteral("reading-mode"));

        // The unknown link added nothing to the history, so one step back reaches answer-modes.
        viewer.goBack();
        QCOMPARE(viewer.currentTopic(), QStringLiteral("answer-modes"));
        // Unlike ShowHelpContents, the Contents action adds the index to the history, after index
        // and answer-modes.
        viewer.contentsAction()->trigger();
        QCOMPARE(viewer.currentTopic(), QStringLiteral("index"));
        // Trace: answer-modes, then index, then a third Back with nothing left leaves the index in
        // place and Back disabled.
        viewer.goBack();
        QCOMPARE(viewer.currentTopic(), QStringLiteral("answer-modes"));
        viewer.goBack();
        viewer.goBack();
        QCOMPARE(viewer.currentTopic(), QStringLiteral("index"));
        QVERIFY(!viewer.backAction()->isEnabled());
    }

    // Escape closes the help, whichever part of it has the focus; the menu
    // opens it again.
    void escapeClosesTheHelp()
    {
        testsupport::ProgramFixture program;
        QVERIFY(helpmenu::ShowHelpContents());
        help::HelpViewer& viewer = *helpViewer();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        // Tab moves the browser's selection onto the first link while focus stays in the browser.
        QTest::keyClick(viewer.browser(), Qt::Key_Tab); // onto a link
        QVERIFY(viewer.browser()->textCursor().hasSelection());
        // The key goes to whichever widget holds focus, so the test does not depend on the browser
        // keeping it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!viewer.isVisible());
        // Reopening shows the same hidden viewer again instead of building a new one.
        QVERIFY(helpmenu::ShowHelpContents());
        QVERIFY(viewer.isVisible());
    }

    // The page is read under its title; Tab reaches its links one by one, each
    // told by its text, and Enter follows the link reached, telling the title
    // of the page it brings, as Back does.
    void aScreenReaderHearsLinksAndPages()
    {
        testsupport::ProgramFixture program;
        QVERIFY(helpmenu::ShowHelpContents());
        help::HelpViewer& viewer = *helpViewer();
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        auto* announcer = viewer.findChild<forms::Announcer*>();
        QVERIFY(announcer);
        // A settle time of zero makes announcements come at once; the QTRY checks still wait for
        // the queued signal.
        announcer->setSettleTime(std::chrono::milliseconds(0));
        QSignalSpy heard(announcer, &forms::Announcer::told);
        QTextBrowser* page = viewer.browser();
        QCOMPARE(QApplication::focusWidget(), page);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(page);
        const QString indexTitle = viewer.file().index()->title;
        // The browser's accessible name is the title of the page shown, here the index.
        QCOMPARE(reader->text(QAccessible::Name), indexTitle);

        QStringList links;
        // Each Tab selects the next link and should add exactly one announcement, its text
        // followed by ", link".
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(page, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), page);
            links << page->textCursor().selectedText();
            QVERIFY(!links.last().isEmpty());
            QTRY_COMPARE(heard.size(), i + 1);
            QCOMPARE(heard.last().first().toString(), links.last() + QStringLiteral(", link"));
        }
        // The two Tabs must reach two different links, not the same one twice.
        QVERIFY(links.first() != links.last());

        QTest::keyClick(page, Qt::Key_Return);
        QVERIFY(viewer.currentTopic() != QLatin1String("index"));
        // Return follows the second selected link; its page title is both the third announcement
        // and the new accessible name.
        const QString title = viewer.file().topic(viewer.currentTopic())->title;
        QTRY_COMPARE(heard.size(), 3);
        QCOMPARE(heard.last().first().toString(), title);
        QCOMPARE(reader->text(QAccessible::Name), title);

        viewer.goBack();
        // Going back announces the index title as the fourth message.
        QTRY_COMPARE(heard.size(), 4);
        QCOMPARE(heard.last().first().toString(), indexTitle);
    }

    void helpFileHoldsTheChaptersTheCandidateNeeds_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("index") << "index" << QStringList{QStringLiteral("Choose a topic")};
        QTest::newRow("answer modes") << "answer-modes"
                                      << QStringList{QStringLiteral("Use Answer Button"), QStringLiteral("Bypass Answer Button"),
                                                     QStringLiteral("Turbo Answer"),
                                                     QStringLiteral("Don't Tell Me How I'm Doing"),
                                                     QStringLiteral("Flash Card Mode")};
        QTest::newRow("reading mode") << "reading-mode"
                                      << QStringList{QStringLiteral("Nuvaa Reads Test And Gives You Time To Answer")};
        QTest::newRow("drill sets") << "review-sets"
                                    << QStringList{QStringLiteral("Drill Questions Saved In Elephant Mode"),
                                                   QStringLiteral("Display All Incorrectly Answered Questions")};
        QTest::newRow("starting") << "starting" << QStringList{QStringLiteral("The Entire Test")};
        QTest::newRow("printing") << "printing" << QStringList{QStringLiteral("answer sheet"), QStringLiteral("flash cards")};
        QTest::newRow("terminology") << "terminology" << QStringList{QStringLiteral("Terminology")};
        QTest::newRow("banks") << "banks" << QStringList{QStringLiteral("Show Chapter Palette")};
    }
    void helpFileHoldsTheChaptersTheCandidateNeeds()
    {
        QFETCH(QString, topic);
        QFETCH(QStringList, mentions);
        testsupport::ProgramFixture program;
        help::HelpFile file;
        QVERIFY2(file.load(program.folder.path() + QStringLiteral("/TARNIV.HLP")), qPrintable(file.errorString()));
        const help::HelpTopic* page = file.topic(topic);
        QVERIFY2(page, qPrintable(topic));
        // Phrases are looked for in the plain text of the topic's HTML, so markup between words
        // cannot hide them.
        QTextDocument text;
        text.setHtml(page->html);
        for (const QString& mention : mentions)
            QVERIFY2(text.toPlainText().contains(mention), qPrintable(mention));
    }

    void everyLinkOfTheHelpFileFindsItsPage()
    {
        testsupport::ProgramFixture program;
        help::HelpFile file;
        QVERIFY(file.load(program.folder.path() + QStringLiteral("/TARNIV.HLP")));
        // Captures every href value; each must be a fragment "#id" naming an existing topic.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
        QStringList linkedFromIndex;
        for (const help::HelpTopic& page : file.topics()) {
            auto links = link.globalMatch(page.html);
            while (links.hasNext()) {
                const QString target = links.next().captured(1);
                QVERIFY2(target.startsWith(QLatin1Char('#')), qPrintable(page.id + QStringLiteral(": ") + target));
                QVERIFY2(file.topic(target.mid(1)), qPrintable(page.id + QStringLiteral(" links to ") + target));
                // Targets linked from the index are gathered to check that every other topic can
                // be reached straight from the contents.
                if (page.id == QLatin1String("index"))
                    linkedFromIndex << target.mid(1);
            }
        }
        // The contents reach every page.
        for (const help::HelpTopic& page : file.topics()) {
            if (page.id != QLatin1String("index"))
                QVERIFY2(linkedFromIndex.contains(page.id), qPrintable(page.id));
        }
    }

    void unreadableHelpFileIsReportedByTheViewer_data()
    {
        // An empty value means the shipped file is removed and nothing is written in its place.
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("no contents page") << QByteArray("<html><body><h1 id=\"start\">Start</h1><p>Hello</p></body></html>");
        // QByteArrayLiteral keeps the zero bytes; constructing QByteArray from a plain char
        // pointer would stop at the first zero.
        QTest::newRow("not a document") << QByteArrayLiteral("\x00\x01\x02\x03 plain bytes");
    }
    void unreadableHelpFileIsReportedByTheViewer()
    {
        QFETCH(QByteArray, content);
        testsupport::ProgramFixture program;
        const QString path = program.folder.path() + QStringLiteral("/TARNIV.HLP");
        // The fixture ships the help file, so removing it has to succeed before the row's content
        // is written.
        QVERIFY(QFile::remove(path));
        if (!content.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QWidget owner;
        helpmenu::InitHelp(&owner);
        // The call reports failure yet still shows the viewer, with no topic, a message naming the
        // file, and Contents disabled.
        QVERIFY(!helpmenu::ShowHelpContents());
        help::HelpViewer* viewer = helpViewer();
        QVERIFY(viewer && viewer->isVisible());
        QCOMPARE(viewer->currentTopic(), QString());
        QVERIFY(viewer->browser()->toPlainText().contains(QStringLiteral("TARNIV.HLP")));
        QVERIFY(!viewer->contentsAction()->isEnabled());
        // The program itself shows no box.
        QVERIFY2(program.boxes.ok(), qPrintable(program.boxes.problems()));
    }
};

QTEST_MAIN(tst_Help)
#include "tst_help.moc"
