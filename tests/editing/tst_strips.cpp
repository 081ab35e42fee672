#include "support/FileQuery.h"
#include "support/QuestionWindowFixture.h"
#include "support/SampleChapters.h"
#include "support/TestContainer.h"
#include "support/WriteProtection.h"

#include "appearance/art/PreviewPicture.h"
#include "editing/frmStrips.h"
#include "platform/com/Dispatch.h"
#include "platform/hosting/ControlHost.h"
#include "platform/hosting/ControlLibraries.h"
#include "platform/media/MediaPlayer.h"
#include "questionwindow/frmMain.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using editing::frmStrips;
using questionwindow::frmMain;
using testsupport::executeSql;
using testsupport::queryValue;

namespace {

// The captain's chapter: its third question has a picture, the others none;
// none has a video.
constexpr int withPicture = 2;
constexpr int lastQuestion = 7;

enum class Opening { PictureItem, VideoItem, CameraKey };
enum class Change { PickPicture, PickVideo, DeleteImage, DeleteVideo };

bool samePicture(const QPixmap& shown, const QImage& expected)
{
    return !shown.isNull()
           && shown.toImage().convertToFormat(QImage::Format_RGB32) == expected.convertToFormat(QImage::Format_RGB32);
}

bool writePicture(const QString& path, const QColor& color)
{
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(color);
    return image.save(path, "JPG");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

Q_DECLARE_METATYPE(Opening)
Q_DECLARE_METATYPE(Change)

// "Edit Screen Images" beside the question window: what the question
// record keeps of a picture or video chosen there, what both windows show,
// and how a choice that cannot be kept leaves everything as it was.
class tst_Strips : public QObject {
    Q_OBJECT

    // The option button "Lead 1" comes from its control library, as in the
    // program folder.
    std::unique_ptr<testsupport::TestContainer> container;
    std::unique_ptr<testsupport::QuestionWindowFixture> fixture;

    QString pictures() const { return fixture->folder.filePath(QStringLiteral("pictures")); }
    QString videos() const { return fixture->folder.filePath(QStringLiteral("Video")); }

    // Moves with the window's own buttons, whose record display loads the
    // question's picture.
    static void moveTo(frmMain& w, int index)
    {
        w.cmdFirst_Click();
        for (int i = 0; i < index; ++i)
            w.cmdNext_Click();
    }

    // The captain's chapter on the question window, standing on a question.
    frmMain& captainsAt(int index)
    {
        frmMain& w = fixture->showChapter(testsupport::sample::captains);
        moveTo(w, index);
        return w;
    }

    frmStrips& open(frmMain& w, Opening how = Opening::PictureItem)
    {
        switch (how) {
        case Opening::PictureItem:
            emit w.mnuAddPicture->click();
            break;
        case Opening::VideoItem:
            emit w.mnuAddVideo->click();
            break;
        case Opening::CameraKey:
            w.tbToolBar_ButtonClick(QStringLiteral("Camera"));
            break;
        }
        return forms::form<frmStrips>();
    }

    static void pick(forms::FileListBox& list, const QString& name)
    {
        for (int i = 0; i < list.listCount(); ++i) {
            if (list.list(i) == name) {
                list.setListIndex(i);
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("%1 is not listed").arg(name)));
    }

    QString stored(const QString& call, const QString& field) const
    {
        return queryValue(fixture->databasePath(),
                          QStringLiteral("SELECT %1 FROM table1 WHERE Call = %2").arg(field, call))
            .toString();
    }

    // The one box shown so far says this.
    void verifyToldOnce(const QString& words) const
    {
        QCOMPARE(fixture->boxes.shown().size(), 1);
        const QString text = fixture->boxes.shown().first().text;
        QVERIFY2(text.contains(words), qPrintable(text));
        fixture->verifyNoBoxes();
    }

private slots:
    void init()
    {
        container = std::make_unique<testsupport::TestContainer>();
        QVERIFY(hosting::registerControlLibraries(QFileInfo(QStringLiteral(DRILLBOOK_QV3DOPT)).absolutePath())
                    .isEmpty());
        fixture = std::make_unique<testsupport::QuestionWindowFixture>();
        QVERIFY(writeFile(QDir(videos()).filePath(QStringLiteral("drill.mpg")), "a clip"));
        QVERIFY(writeFile(QDir(videos()).filePath(QStringLiteral("Pump.WMV")), "a clip"));
    }
    void cleanup()
    {
        fixture.reset();
        container.reset();
    }

    // ---- Opening ----------------------------------------------------------

    // The option button sits among the window's labels, boxes and buttons:
    // a click selects it and the window goes on.
    void theLeadOptionTakesAClick()
    {
        frmStrips& s = open(captainsAt(0), Opening::CameraKey);
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QVERIFY2(s.optLead1->controlWindow(), qPrintable(s.optLead1->problem()));
        QTest::mouseClick(s.optLead1->controlWindow(), Qt::LeftButton, {}, QPoint(8, s.optLead1->height() / 2));
        com::Variant value;
        QCOMPARE(com::getProperty(s.optLead1->object(), QStringLiteral("Value"), &value), com::kOk);
        bool selected = false;
        QCOMPARE(value.toBool(&selected), com::kOk);
        QVERIFY(selected);
        QVERIFY(s.isVisible());
        fixture->verifyNoBoxes();
        // A screen reader is told what its caption does not say; the caption
        // drawn stays.
        QCOMPARE(QAccessible::queryAccessibleInterface(s.optLead1->controlWindow())->text(QAccessible::Name),
                 QStringLiteral("Lead 1, an option that changes nothing"));
        com::Variant caption;
        QCOMPARE(com::getProperty(s.optLead1->object(), QStringLiteral("Caption"), &caption), com::kOk);
        QString drawn;
        QCOMPARE(caption.toText(&drawn), com::kOk);
        QCOMPARE(drawn, QStringLiteral("Lead 1"));
    }

    // Tab goes through every control of the page shown, in the design's
    // order, and comes round to the tabs again; Shift+Tab goes back the
    // same way.
    void tabReachesEveryControlOfThePage_data()
    {
        QTest::addColumn<Opening>("how");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Picture") << Opening::PictureItem
                                 << QStringList{"SSTab2", "Dir1", "File1", "txtFile1", "txtFileName", "Command4",
                                                "optLead1", "Command1"};
        QTest::newRow("Video") << Opening::VideoItem
                               << QStringList{"SSTab2", "Dir2", "File2", "txtFile4", "txtFileName2", "Command12",
                                              "optLead1", "Command1"};
    }
    void tabReachesEveryControlOfThePage()
    {
        QFETCH(Opening, how);
        QFETCH(QStringList, order);
        frmStrips& s = open(captainsAt(withPicture), how);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QVERIFY2(s.optLead1->controlWindow(), qPrintable(s.optLead1->problem()));
        // The control of the design that holds the focus: a box's editor,
        // the tabs' bar and the option button's window are parts of one.
        const auto focused = [&] {
            for (QWidget* at = QApplication::focusWidget(); at && at != &s; at = at->parentWidget()) {
                if (order.contains(at->objectName()))
                    return at->objectName();
            }
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        };
        s.SSTab2->setFocus();
        QCOMPARE(focused(), order.first());
        for (Qt::KeyboardModifiers way : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
            // Every place Tab stops at until the tabs come round again: the
            // controls of the design and nothing between them.
            QStringList met{focused()};
            for (int step = 0; step < 3 * order.size(); ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, way);
                met << focused();
                if (focused() == order.first())
                    break;
            }
            QStringList expected = order;
            if (way == Qt::ShiftModifier)
                std::reverse(expected.begin() + 1, expected.end());
            QCOMPARE(met, expected + QStringList{order.first()});
        }
    }

    void opensOnTheTabOfItsWay_data()
    {
        QTest::addColumn<Opening>("how");
        QTest::addColumn<int>("tab");
        QTest::newRow("Add Picture To Question") << Opening::PictureItem << 0;
        QTest::newRow("Add Video To Question") << Opening::VideoItem << 1;
        QTest::newRow("toolbar Camera") << Opening::CameraKey << 0;
    }
    void opensOnTheTabOfItsWay()
    {
        QFETCH(Opening, how);
        QFETCH(int, tab);
        frmMain& w = captainsAt(withPicture);
        frmStrips& s = open(w, how);
        QVERIFY(s.isVisible());
        QCOMPARE(forms::App::current().activeForm(), &s);
        QCOMPARE(s.SSTab2->tab(), tab);

        // Its activation took over the question shown and the two folders.
        QVERIFY(QDir(s.Dir1->path()) == QDir(pictures()));
        QVERIFY(QDir(s.File1->path()) == QDir(pictures()));
        QVERIFY(QDir(s.File2->path()) == QDir(videos()));
        QVERIFY(s.File1->findItems(QStringLiteral("hydrant.jpg"), Qt::MatchExactly).size() == 1);
        // The sample's own clips and the two written above.
        QCOMPARE(s.File2->listCount(), 4);
        QVERIFY(s.File2->findItems(QStringLiteral("drill.mpg"), Qt::MatchExactly).size() == 1);
        QCOMPARE(s.txtFile1->text(), QStringLiteral("truss.jpg"));
        QCOMPARE(s.txtFileName2->text(), w.txtVideo->text());
        QCOMPARE(s.txtFile4->text(), QString());
        QVERIFY(samePicture(s.Image1->picture(), w.FXImage1->picture().toImage()));
        fixture->verifyNoBoxes();
    }

    // A question without a picture leaves the preview as the last one showed it.
    void previewKeepsItsPictureOnAQuestionWithoutOne()
    {
        frmMain& w = captainsAt(0);
        frmStrips& s = open(w);
        QVERIFY(samePicture(s.Image1->picture(), art::emptyPreviewPicture()));

        w.Show();
        moveTo(w, withPicture);
        s.Show();
        const QImage truss = w.FXImage1->picture().toImage();
        QVERIFY(samePicture(s.Image1->picture(), truss));

        w.Show();
        moveTo(w, withPicture + 1);
        s.Show();
        QCOMPARE(s.txtFile1->text(), QString());
        QVERIFY(samePicture(s.Image1->picture(), truss));
    }

    // ---- Choosing a picture ----------------------------------------------------

    // The arrow keys walk the picture list, each key storing its picture on
    // the question at once: the list keeps its place, so the next key goes
    // on from the picture stored and a screen reader reads that picture, and
    // the picture stored is told.
    void theKeysWalkThePictureList()
    {
        frmMain& w = captainsAt(0);
        const QString call = w.txtCall->text();
        frmStrips& s = open(w);
        QVERIFY(QTest::qWaitForWindowActive(&s));
        s.announcer->setSettleTime(std::chrono::milliseconds(0));
        QSignalSpy told(s.announcer, &forms::Announcer::told);
        s.File1->setFocus();
        QTRY_VERIFY(s.File1->hasFocus());
        QTest::keyClick(s.File1, Qt::Key_Down);
        const int first = s.File1->currentRow();
        QVERIFY2(first >= 0, "the list lost its place as the picture was stored");
        QVERIFY(s.File1->listCount() > first + 3);
        for (int key = 0; key < 3; ++key) {
            if (key > 0)
                QTest::keyClick(s.File1, Qt::Key_Down);
            const QString name = s.File1->list(first + key);
            QCOMPARE(s.File1->currentRow(), first + key);
            QCOMPARE(s.File1->fileName(), name);
            QCOMPARE(stored(call, QStringLiteral("d_strip1")), name);
            QTRY_COMPARE(told.size(), key + 1);
            QCOMPARE(told.last().first().toString(), name + QStringLiteral(" is the question's picture now."));
        }
        fixture->verifyNoBoxes();
    }

    void choosingAPictureStoresItOnTheQuestionShown_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("first question") << 0;
        QTest::newRow("question with a picture") << withPicture;
        QTest::newRow("last question") << lastQuestion;
    }
    void choosingAPictureStoresItOnTheQuestionShown()
    {
        QFETCH(int, index);
        frmMain& w = captainsAt(index);
        const QString call = w.txtCall->text();
        frmStrips& s = open(w);
        pick(*s.File1, QStringLiteral("hydrant.jpg"));

        QCOMPARE(stored(call, QStringLiteral("d_strip1")), QStringLiteral("hydrant.jpg"));
        QCOMPARE(stored(call, QStringLiteral("picbox")), QStringLiteral("2"));
        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(w.txtFile1->text(), QStringLiteral("hydrant.jpg"));
        QCOMPARE(s.txtFile1->text(), QStringLiteral("hydrant.jpg"));
        QCOMPARE(QFileInfo(s.txtFileName->text()), QFileInfo(QDir(pictures()).filePath(QStringLiteral("hydrant.jpg"))));
        QCOMPARE(QFileInfo(w.FXImage1->picturePath()), QFileInfo(s.txtFileName->text()));
        QVERIFY(w.FXImage1->hasPicture());
        QVERIFY(samePicture(s.Image1->picture(), w.FXImage1->picture().toImage()));
        // The copies reading aloud uses follow the record as any move leaves them.
        QCOMPARE(w.txtQuestion2->text(), w.txtQuestion->text());
        fixture->verifyNoBoxes();
    }

    // Choosing a picture stores the picture alone: a question typed and not
    // saved waits in its box for the question window's own Save, and no
    // field nobody touched is written (the stored picture stays Null).
    void choosingAPictureLeavesAnUnsavedQuestionWaiting()
    {
        frmMain& w = captainsAt(0);
        const QString call = w.txtCall->text();
        const QString question = stored(call, QStringLiteral("Question"));
        const QString typed = QStringLiteral("Reworded and not saved yet");
        const QString pictureIsNull = QStringLiteral("SELECT picture IS NULL FROM table1 WHERE Call = %1").arg(call);
        QVERIFY(queryValue(fixture->databasePath(), pictureIsNull).toBool());
        w.mnuUnlock_Click();
        w.txtQuestion->setText(typed);
        frmStrips& s = open(w);
        pick(*s.File1, QStringLiteral("hydrant.jpg"));

        QCOMPARE(stored(call, QStringLiteral("d_strip1")), QStringLiteral("hydrant.jpg"));
        QCOMPARE(stored(call, QStringLiteral("Question")), question);
        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(w.txtQuestion->text(), typed);
        QVERIFY(w.txtQuestion->dataChanged());

        s.Command1_Click();
        w.cmdSave_Click();
        QCOMPARE(stored(call, QStringLiteral("Question")), typed);
        QCOMPARE(stored(call, QStringLiteral("d_strip1")), QStringLiteral("hydrant.jpg"));
        QVERIFY(queryValue(fixture->databasePath(), pictureIsNull).toBool());
        fixture->verifyNoBoxes();
    }

    // A picture from another folder is brought into the picture folder under
    // a name no other picture there has, and the lists go back to that folder.
    void aPictureFromElsewhereIsCopiedUnderAFreeName()
    {
        QTemporaryDir camera;
        const QString source = camera.filePath(QStringLiteral("hydrant.jpg"));
        QVERIFY(writePicture(source, Qt::blue));
        QFile bankOwn(QDir(pictures()).filePath(QStringLiteral("hydrant.jpg")));
        QVERIFY(bankOwn.open(QIODevice::ReadOnly));
        const QByteArray bankBytes = bankOwn.readAll();
        bankOwn.close();

        frmMain& w = captainsAt(0);
        const QString call = w.txtCall->text();
        frmStrips& s = open(w);
        s.Dir1->setPath(camera.path());
        QVERIFY(QDir(s.File1->path()) == QDir(camera.path()));
        pick(*s.File1, QStringLiteral("hydrant.jpg"));

        const QString copy = QStringLiteral("hydrant (2).jpg");
        QCOMPARE(stored(call, QStringLiteral("d_strip1")), copy);
        QVERIFY(QDir(s.Dir1->path()) == QDir(pictures()));
        QVERIFY(s.File1->findItems(copy, Qt::MatchExactly).size() == 1);
        QVERIFY(bankOwn.open(QIODevice::ReadOnly));
        QCOMPARE(bankOwn.readAll(), bankBytes);
        QImage copied(QDir(pictures()).filePath(copy));
        QVERIFY(!copied.isNull());
        QVERIFY(qBlue(copied.pixel(3, 3)) > 200);
        QCOMPARE(QFileInfo(w.FXImage1->picturePath()), QFileInfo(QDir(pictures()).filePath(copy)));
        fixture->verifyNoBoxes();
    }

    void aPictureThatCannotBeBroughtInIsRefused()
    {
        QTemporaryDir camera;
        QVERIFY(writePicture(camera.filePath(QStringLiteral("ladder.jpg")), Qt::green));
        frmMain& w = captainsAt(0);
        const QString call = w.txtCall->text();
        frmStrips& s = open(w);
        s.Dir1->setPath(camera.path());
        const QStringList before = QDir(pictures()).entryList(QDir::Files);
        fixture->boxes.answer(forms::vbOK);
        {
            testsupport::WriteProtection closed(pictures());
            pick(*s.File1, QStringLiteral("ladder.jpg"));
        }
        verifyToldOnce(QStringLiteral("could not be copied"));
        QCOMPARE(stored(call, QStringLiteral("d_strip1")), QString());
        QCOMPARE(w.txtFile1->text(), QString());
        QCOMPARE(s.txtFile1->text(), QString());
        QCOMPARE(QDir(pictures()).entryList(QDir::Files), before);
    }

    void aFileThatIsNoPictureIsRefused()
    {
        QVERIFY(writeFile(QDir(pictures()).filePath(QStringLiteral("notes.jpg")), "Bring the halligan."));
        frmMain& w = captainsAt(withPicture);
        const QString call = w.txtCall->text();
        frmStrips& s = open(w);
        const QPixmap preview = s.Image1->picture();
        fixture->boxes.answer(forms::vbOK);
        pick(*s.File1, QStringLiteral("notes.jpg"));

        verifyToldOnce(QStringLiteral("\"notes.jpg\" is not a picture"));
        QCOMPARE(stored(call, QStringLiteral("d_strip1")), QStringLiteral("truss.jpg"));
        QCOMPARE(w.txtFile1->text(), QStringLiteral("truss.jpg"));
        QCOMPARE(s.txtFile1->text(), QStringLiteral("truss.jpg"));
        QVERIFY(samePicture(s.Image1->picture(), preview.toImage()));
    }

    // ---- Choosing a video and "&OK" -------------------------------------------------

    // On the set's first question, where the question window stands again
    // when it is back in front.
    void choosingAVideoStoresItAndOkOffersIt()
    {
        frmMain& w = captainsAt(0);
        const QString call = w.txtCall->text();
        frmStrips& s = open(w, Opening::VideoItem);
        QVERIFY(w.cmdShowVideo->isHidden());
        pick(*s.File2, QStringLiteral("drill.mpg"));

        QCOMPARE(stored(call, QStringLiteral("Video")), QStringLiteral("drill.mpg"));
        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(s.txtFile4->text(), QStringLiteral("drill.mpg"));
        const QFileInfo clip(QDir(videos()).filePath(QStringLiteral("drill.mpg")));
        QCOMPARE(QFileInfo(s.txtFileName2->text()), clip);
        // The player gets the video just chosen, not the one the record had.
        QCOMPARE(QFileInfo(w.txtVideo->text()), clip);
        QCOMPARE(w.Video->fileName(), w.txtVideo->text());

        s.Command1_Click();
        QVERIFY(!w.cmdShowVideo->isHidden());
        QVERIFY(!forms::App::current().isLoaded<frmStrips>());
        fixture->verifyNoBoxes();
    }

    void okWithoutAChoiceLeavesShowVideoAsItWas()
    {
        frmMain& w = captainsAt(1);
        frmStrips& s = open(w, Opening::VideoItem);
        s.Command1_Click();
        QVERIFY(w.cmdShowVideo->isHidden());
        QVERIFY(!forms::App::current().isLoaded<frmStrips>());
    }

    // ---- The two delete commands -----------------------------------------------------

    void deleteImageAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("Yes") << int(forms::vbYes) << true;
        QTest::newRow("No") << int(forms::vbNo) << false;
        QTest::newRow("Cancel") << int(forms::vbCancel) << false;
    }
    void deleteImageAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        frmMain& w = captainsAt(withPicture);
        w.cmdShow_Click();
        const QString call = w.txtCall->text();
        frmStrips& s = open(w);
        fixture->boxes.answer(answer);
        s.Command4_Click();

        QCOMPARE(fixture->boxes.shown().size(), 1);
        const forms::ShownBox& box = fixture->boxes.shown().first();
        QCOMPARE(box.text, QStringLiteral("Do You Really Want To Delete This Image?"));
        QCOMPARE(box.title, QStringLiteral("Brisolt"));
        QCOMPARE(box.buttons, int(forms::vbYesNoCancel));
        fixture->verifyNoBoxes();

        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(stored(call, QStringLiteral("d_strip1")), deleted ? QString() : QStringLiteral("truss.jpg"));
        QCOMPARE(stored(call, QStringLiteral("picbox")), deleted ? QStringLiteral("1") : QStringLiteral("2"));
        QCOMPARE(w.FXImage1->isHidden(), deleted);
        QCOMPARE(QFileInfo(s.Image1->picturePath()) == QFileInfo(QDir(pictures()).filePath(QStringLiteral("blank.jpg"))),
                 deleted);
        // The window's own picture boxes keep their texts.
        QCOMPARE(s.txtFile1->text(), QStringLiteral("truss.jpg"));
        // A deleted picture is offered no more, also once this window is
        // closed and the question window is active again.
        for (int back = 0; back < 2; ++back) {
            if (back) {
                s.Command1_Click();
                w.Show();
            }
            QVERIFY(w.cmdShow->isHidden());
            QCOMPARE(w.cmdHide->isHidden(), deleted);
        }
    }

    // Without a question, on the last one too: the move forward reaches the
    // end and the move back returns.
    void deleteVideoAsksNothing()
    {
        const QString lastCall = fixture->callsOf(testsupport::sample::captains).at(lastQuestion);
        executeSql(fixture->databasePath(), QStringLiteral("UPDATE table1 SET Video = 'drill.mpg' WHERE Call = %1").arg(lastCall));
        frmMain& w = captainsAt(lastQuestion);
        QCOMPARE(w.txtVideo1->text(), QStringLiteral("drill.mpg"));
        frmStrips& s = open(w, Opening::VideoItem);
        QVERIFY(!s.txtFileName2->text().isEmpty());
        QVERIFY(!w.cmdShowVideo->isHidden());
        s.Command12_Click();

        fixture->verifyNoBoxes();
        QCOMPARE(fixture->boxes.shown().size(), 0);
        QCOMPARE(stored(lastCall, QStringLiteral("Video")), QString());
        QCOMPARE(w.txtCall->text(), lastCall);
        QCOMPARE(w.txtVideo1->text(), QString());
        QCOMPARE(s.txtFile4->text(), QString());
        QCOMPARE(s.txtFileName2->text(), QString());
        QCOMPARE(w.txtVideo->text(), QString());
        QCOMPARE(w.Video->fileName(), QString());
        s.Command1_Click();
        w.Show();
        QVERIFY(w.cmdShowVideo->isHidden());
        QVERIFY(w.cmdHideVideo->isHidden());
    }

    // ---- Changes that cannot be kept ------------------------------------------------

    // The bank refuses the store: the user is told, and the record, the
    // question window's boxes and this window stay as they were - also after
    // the question window moves on, which stores what its boxes hold.
    void aRefusedStoreIsToldAndPutsEverythingBack_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("picture chosen") << Change::PickPicture;
        QTest::newRow("video chosen") << Change::PickVideo;
        QTest::newRow("Delete Image") << Change::DeleteImage;
        QTest::newRow("Delete Video") << Change::DeleteVideo;
    }
    void aRefusedStoreIsToldAndPutsEverythingBack()
    {
        QFETCH(Change, change);
        const QString call = fixture->callsOf(testsupport::sample::captains).at(withPicture);
        executeSql(fixture->databasePath(), QStringLiteral("UPDATE table1 SET Video = 'drill.mpg' WHERE Call = %1").arg(call));
        frmMain& w = captainsAt(withPicture);
        w.cmdShow_Click();
        frmStrips& s = open(w);
        const QString fullVideoPath = w.txtVideo->text();
        executeSql(fixture->databasePath(),
                   QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON table1 "
                                  "BEGIN SELECT RAISE(ABORT, 'the bank is closed for changes'); END"));

        switch (change) {
        case Change::PickPicture:
            fixture->boxes.answer(forms::vbOK);
            pick(*s.File1, QStringLiteral("hydrant.jpg"));
            break;
        case Change::PickVideo:
            fixture->boxes.answer(forms::vbOK);
            pick(*s.File2, QStringLiteral("Pump.WMV"));
            break;
        case Change::DeleteImage:
            fixture->boxes.answer(forms::vbYes).answer(forms::vbOK);
            s.Command4_Click();
            break;
        case Change::DeleteVideo:
            fixture->boxes.answer(forms::vbOK);
            s.Command12_Click();
            break;
        }
        const QString told = fixture->boxes.shown().last().text;
        QVERIFY2(told.contains(QStringLiteral("could not be stored")) && told.contains(QStringLiteral("Error 3022")),
                 qPrintable(told));
        fixture->verifyNoBoxes();

        QCOMPARE(w.txtCall->text(), call);
        QCOMPARE(w.txtFile1->text(), QStringLiteral("truss.jpg"));
        QCOMPARE(w.txtPicBox->text(), QStringLiteral("2"));
        QCOMPARE(w.txtVideo1->text(), QStringLiteral("drill.mpg"));
        QCOMPARE(w.txtVideo->text(), fullVideoPath);
        QCOMPARE(w.Video->fileName(), fullVideoPath);
        QVERIFY(!w.FXImage1->isHidden());
        QVERIFY(QFileInfo(w.FXImage1->picturePath()).fileName() == QStringLiteral("truss.jpg"));
        QCOMPARE(s.txtFile1->text(), QStringLiteral("truss.jpg"));
        QCOMPARE(s.txtFile4->text(), QString());

        executeSql(fixture->databasePath(), QStringLiteral("DROP TRIGGER refuse"));
        w.cmdNext_Click();
        w.cmdPrevious_Click();
        QCOMPARE(stored(call, QStringLiteral("d_strip1")), QStringLiteral("truss.jpg"));
        QCOMPARE(stored(call, QStringLiteral("picbox")), QStringLiteral("2"));
        QCOMPARE(stored(call, QStringLiteral("Video")), QStringLiteral("drill.mpg"));
    }

    // Nothing is written where the question window has no question whose
    // picture can be kept; the user is told why.
    void aQuestionThatCannotTakeAPictureIsRefused_data()
    {
        QTest::addColumn<QString>("recordSource");
        QTest::addColumn<bool>("entering");
        QTest::addColumn<QString>("words");
        QTest::newRow("empty set") << "SELECT * FROM table1 WHERE Chapter = 'No Such Chapter'" << false
                                   << "There is no question";
        QTest::newRow("set without the picture field")
            << "SELECT id, call, qnum, chapter, question, picbox FROM table1 WHERE Call = 5" << false
            << "do not carry their pictures";
        QTest::newRow("new question being entered") << "SELECT * FROM table1 WHERE Call = 5" << true
                                                     << "Save the new question first";
    }
    void aQuestionThatCannotTakeAPictureIsRefused()
    {
        QFETCH(QString, recordSource);
        QFETCH(bool, entering);
        QFETCH(QString, words);
        frmMain& w = fixture->loadSet(recordSource);
        if (entering)
            w.Data1->recordset().addNew();
        const int rows = fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1"));
        const int named = fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1 WHERE d_strip1 = 'hydrant.jpg'"));
        frmStrips& s = open(w);
        fixture->boxes.answer(forms::vbOK);
        pick(*s.File1, QStringLiteral("hydrant.jpg"));

        verifyToldOnce(words);
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1")), rows);
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1 WHERE d_strip1 = 'hydrant.jpg'")),
                 named);
        QCOMPARE(s.txtFile1->text(), QString());
        if (entering)
            QCOMPARE(w.Data1->recordset().editMode(), int(data::Recordset::EditAdd));
    }

    // After the user left the question window, a choice here must not load
    // it again on the whole bank and change a question nobody sees.
    void aClosedQuestionWindowIsNotOpenedAgain()
    {
        frmMain& w = captainsAt(0);
        frmStrips& s = open(w);
        w.cmdExit_Click();
        QVERIFY(!forms::App::current().isLoaded<frmMain>());
        const int named = fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1 WHERE d_strip1 = 'hydrant.jpg'"));
        fixture->boxes.answer(forms::vbOK);
        pick(*s.File1, QStringLiteral("hydrant.jpg"));
        verifyToldOnce(QStringLiteral("There is no question"));
        QVERIFY(!forms::App::current().isLoaded<frmMain>());
        QCOMPARE(fixture->storedNumber(QStringLiteral("SELECT COUNT(*) FROM table1 WHERE d_strip1 = 'hydrant.jpg'")),
                 named);
        s.Command1_Click();
        QVERIFY(!forms::App::current().isLoaded<frmMain>());
    }
};

QTEST_MAIN(tst_Strips)
#include "tst_strips.moc"
