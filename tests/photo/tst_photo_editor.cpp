/*
 * Exercises the photo editor from importing a picture to the saved contact picture. Before each
 * test init() builds a form and a new editor instance, and the saved pictures of the previous test
 * are removed. A picture comes in through the file dialog or straight through the painter's
 * setImagePath; Apply then writes a file, emits savename and shows a message. A hook records the
 * message boxes, so outcomes are read from that list, the signal spy, the files on disk and the
 * frame's result, which is -1 until the frame closes and 2 afterwards.
 */
#include <QApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "AddrBookSdkText.h"
#include "Change.h"
#include "CommonUtils.h"
#include "PhotoTestPictures.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"
#include "photoeditor.h"
#include "zolphotopainter.h"

// The photo editor: import, crop mode, preview, saving the contact picture, closing.
class TestPhotoEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void buildsNamedWidgets();
    void importAndApply_data();
    void importAndApply();
    void unreadableImportKeepsPicture();
    void applyWithoutPictureRefuses();
    void failedSaveKeepsEditorOpen();
    void emptyDefaultDirSavesNothing();
    void applyNeverOverwritesPicture();
    void picturePath_data();
    void picturePath();
    void reopeningStartsWithoutPicture();
    void escapeClosesLikeCloseButton();
    void radioChoosesScaleType();
    void editorNeverShowsItself();
    void editorGoesWithItsParent();
    void mainWindowGoingFirstLeavesReleaseSafe();

private:
    QString importThroughDialog(const QString& strPath);
    QPushButton* button(const char* pszName) const;
    QStringList savedPictures() const;
    // The error box the editor shows; "%s" of its text names the path.
    void verifyError(const MessageBoxCall& call, const char* pszTextId, const QString& strPath = QString()) const;

    // Holds the input pictures as well as the simulator's data, and is removed from disk with the
    // test object.
    QTemporaryDir m_dir;
    // Ends with a slash, which initTestCase() checks, because the tests append "photo" to it
    // directly.
    QString m_strUserData;
    // Parent of the editor, so deleting it also destroys the instance.
    QWidget* m_pForm = nullptr;
    // Borrowed from the singleton and not deleted here; it ends with ReleaseInstance() or with the
    // form.
    PhotoEditor* m_pEditor = nullptr;
    QList<MessageBoxCall> m_listMessages;
};

void TestPhotoEditor::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Set before the user data path is asked for, so that the path belongs to the temporary
    // directory.
    QCOMPARE(KRVO_Sim_SetDataDirectory(QDir(m_dir.path()).filePath("sdk").toUtf8().constData()), KRVO_OK);
    char16_t* pszPath = nullptr;
    QCOMPARE(KRVO_GetUserDataDirectory(&pszPath), KRVO_OK);
    m_strUserData = AddrBookSdkText::Take(pszPath);
    QVERIFY(m_strUserData.endsWith('/'));
    CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
        m_listMessages.append(call);
        return int(QMessageBox::Ok);
    });
}

void TestPhotoEditor::init()
{
    // Lets savedPictures() start from zero, and lets applyNeverOverwritesPicture() create the
    // folder, since mkdir() fails on one that exists.
    QDir(m_strUserData + "photo").removeRecursively();
    m_listMessages.clear();
    m_pForm = new QWidget();
    // The contact form's order of calls.
    m_pEditor = PhotoEditor::GetInstance();
    // A second request must hand out the same object instead of building another.
    QCOMPARE(PhotoEditor::GetInstance(), m_pEditor);
    m_pEditor->InitWindow(m_pForm);
    m_pEditor->SetDefaultDir(m_strUserData);
    m_pEditor->SetWindowTitle(PhotoEditor::tr(QStringLiteral("IDS_PLUGIN_NAME")));
    // InitWindow() is what builds the frame; a new instance has none before it.
    QVERIFY(m_pEditor->GetFrame());
}

void TestPhotoEditor::cleanup()
{
    // Also covers tests in which the first instance is already gone and another took its place.
    // The editor goes before the form, which would otherwise delete it as a child.
    PhotoEditor::ReleaseInstance();
    // The static pointer must be cleared, or the next GetInstance() would return a destroyed
    // object.
    QVERIFY(!PhotoEditor::m_pInstance);
    delete m_pForm;
    m_pForm = nullptr;
    m_pEditor = nullptr;
}

QPushButton* TestPhotoEditor::button(const char* pszName) const
{
    return m_pEditor->GetFrame()->findChild<QPushButton*>(QLatin1String(pszName));
}

QStringList TestPhotoEditor::savedPictures() const
{
    // A folder that does not exist gives an empty list, so this can be asked before anything was
    // saved.
    return QDir(m_strUserData + "photo").entryList(QDir::Files);
}

void TestPhotoEditor::verifyError(const MessageBoxCall& call, const char* pszTextId,
                                  const QString& strPath) const
{
    // A failing check leaves only this function. QtTest records the failure, but the calling test
    // carries on with its next line.
    QCOMPARE(call.icon, QMessageBox::Critical);
    QCOMPARE(call.caption, Change::tr("IDS_ERROR_CAPTION", "AddrBookUIPlugin"));
    QString strText = Change::tr(pszTextId, "AddrBookUIPlugin");
    // Text and arguments have to agree: a text with "%s" needs a path, and one without it must not
    // be given any.
    QVERIFY2(strText.contains("%s") == !strPath.isEmpty(), pszTextId);
    strText.replace("%s", QDir::toNativeSeparators(strPath));
    QCOMPARE(call.text, strText);
    QCOMPARE(call.buttons, QStringList{"IDS_OK"});
}

// Clicks Import and answers the file dialog with the path; returns the dialog's caption.
QString TestPhotoEditor::importThroughDialog(const QString& strPath)
{
    QString strCaption;
    QTimer timer;
    // Clicking Import blocks until the modal dialog has closed, so the answer must come from a
    // timer that fires inside the dialog's own event loop.
    timer.setInterval(10);
    connect(&timer, &QTimer::timeout, [&]() {
        QFileDialog* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Ticks that arrive before the dialog is up are ignored; the timer tries again 10 ms
        // later.
        if (!pDialog)
            return;
        // Stopped before the dialog is answered, so that no later tick answers it again.
        timer.stop();
        strCaption = pDialog->windowTitle();
        // Typed as a user would: selectFile waits for the folder to be read.
        QLineEdit* pEdit = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(pEdit);
        pEdit->setText(strPath);
        // Called by name because accept() is protected in QFileDialog. It ends the dialog, and
        // with it the click() below.
        QMetaObject::invokeMethod(pDialog, "accept");
    });
    // Must run before the click. The lambda refers to local variables, which stay alive because
    // click() does not return until the dialog is done.
    timer.start();
    button("AddrBook_pButtonImport")->click();
    return strCaption;
}

void TestPhotoEditor::buildsNamedWidgets()
{
    AddrBookPhotoEditorDialog* pFrame = m_pEditor->GetFrame();
    QCOMPARE(pFrame->size(), QSize(523, 340));
    QCOMPARE(pFrame->windowModality(), Qt::ApplicationModal);
    QCOMPARE(pFrame->windowTitle(), Change::tr("IDS_PLUGIN_NAME", "AddrBookUIPlugin"));
    // Nothing has closed the frame yet.
    QCOMPARE(pFrame->GetResult(), -1);
    QVERIFY(pFrame->findChild<QWidget*>("AddrBook_PhotoEditor"));
    const QStringList listNames = {"AddrBook_pGrpBoxOriginal", "AddrBook_pGrpBoxFunction",
                                   "AddrBook_pGrpBoxIntercept", "AddrBook_pButtonImport",
                                   "AddrBook_pButtonApply", "AddrBookUIPlugin_pRadioFix",
                                   "AddrBookUIPlugin_pRadioFree", "AddrBook_pLabelPixmap"};
    for (const QString& strName : listNames)
        QVERIFY2(pFrame->findChild<QWidget*>(strName), qPrintable(strName));
    QVERIFY(pFrame->findChild<QRadioButton*>("AddrBookUIPlugin_pRadioFix")->isChecked());
    QCOMPARE(pFrame->findChild<QGroupBox*>("AddrBook_pGrpBoxOriginal")->title(),
             Change::tr("IDS_GROUP_BOX_ORIGINAL_IMAGE", "AddrBookUIPlugin"));
    QCOMPARE(button("AddrBook_pButtonApply")->text(), Change::tr("IDS_BTN_APPLY", "AddrBookUIPlugin"));
}

// The large rows differ in how they are decoded and not just in size. At four bytes a pixel, 8000
// x 6000 makes 192,000,000 bytes, 9000 x 9000 makes 324,000,000 and 16000 x 12000 makes
// 768,000,000; only the first is accepted, because its reader can scale while decoding.
void TestPhotoEditor::importAndApply_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: a 400 x 300 picture in the name's format
    QTest::addColumn<QString>("refusal");    // the message's text id; empty: imported

    QTest::newRow("PNG") << "picture.png" << QByteArray() << "";
    QTest::newRow("JPEG") << "picture.jpg" << QByteArray() << "";
    QTest::newRow("BMP") << "picture.bmp" << QByteArray() << "";
    // The content decides the format, so a wrong suffix alone is no reason to refuse a picture.
    QTest::newRow("PNG named .bmp") << "png-inside.bmp" << PhotoTestPictures::PngBytes(400, 300) << "";
    // Decoded whole it would pass the image reader's default limit; it is read scaled down.
    QTest::newRow("8000 x 6000 JPEG") << "large.jpg" << PhotoTestPictures::RedJpeg(8000, 6000) << "";
    QTest::newRow("text named .png") << "text.png" << QByteArray("just some text")
                                     << "IDS_PHOTO_UNREADABLE";
    // QByteArray("") is empty but not null, so this row really writes a file of zero bytes; a null
    // array would ask for the generated picture.
    QTest::newRow("empty .jpg") << "empty.jpg" << QByteArray("") << "IDS_PHOTO_UNREADABLE";
    QTest::newRow("cut-off PNG") << "cut.png" << PhotoTestPictures::TruncatedPng()
                                 << "IDS_PHOTO_UNREADABLE";
    // A format decoded whole, beyond the bound of its decode.
    QTest::newRow("16000 x 12000 BMP") << "huge.bmp" << PhotoTestPictures::BmpHeaders(16000, 12000)
                                       << "IDS_PHOTO_TOO_LARGE";
    // Its reader takes a reduced size but decodes the whole picture, at 32 bits, first.
    QTest::newRow("9000 x 9000 PNG") << "huge.png" << PhotoTestPictures::PngHeaders(9000, 9000)
                                     << "IDS_PHOTO_TOO_LARGE";
}

// Runs in two halves, import and then Apply. A refused import must leave the editor as if nothing
// had been chosen, so Apply then refuses as well.
void TestPhotoEditor::importAndApply()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, refusal);
    const bool saved = refusal.isEmpty();

    const QDir dirInput(m_dir.path());
    QString strInput;
    if (content.isNull())
        strInput = PhotoTestPictures::WriteQuadrants(dirInput, name, 400, 300);
    else
        strInput = PhotoTestPictures::WriteBytes(dirInput, name, content);
    QVERIFY(!strInput.isEmpty());

    QCOMPARE(importThroughDialog(strInput), Change::tr("Import Image", "AddrBookUIPlugin"));
    QLabel* pPreview = m_pEditor->GetFrame()->findChild<QLabel*>("AddrBook_pLabelPixmap");
    // The preview shows a picture exactly when the import was accepted.
    QCOMPARE(pPreview->pixmap().isNull(), !saved);
    if (saved) {
        QCOMPARE(m_pEditor->GetPainter()->imagePath(), strInput);
        QVERIFY(m_listMessages.isEmpty());
    } else {
        // Refused at once, naming the file and saying why; the painter never got it.
        QVERIFY(m_pEditor->GetPainter()->imagePath().isEmpty());
        QCOMPARE(m_listMessages.size(), 1);
        // Taken out of the list, so that the message from Apply is the only one left for the count
        // below.
        verifyError(m_listMessages.takeFirst(), qPrintable(refusal), strInput);
    }

    QSignalSpy spySaved(m_pEditor, &PhotoEditor::savename);
    button("AddrBook_pButtonApply")->click();
    QCOMPARE(m_listMessages.size(), 1);
    const MessageBoxCall& call = m_listMessages.first();
    // Messages from Apply about a missing picture or a success have no caption, unlike the errors
    // that verifyError() checks.
    QVERIFY(call.caption.isEmpty());
    QCOMPARE(call.buttons, QStringList{"IDS_OK"});
    if (!saved) {
        QCOMPARE(call.icon, QMessageBox::Critical);
        QCOMPARE(call.text, Change::tr("IDS_NO_IMAGE_IMPORT", "AddrBookUIPlugin"));
        QCOMPARE(spySaved.count(), 0);
        QVERIFY(savedPictures().isEmpty());
        // The refusal leaves the frame open.
        QCOMPARE(m_pEditor->GetFrame()->GetResult(), -1);
        return;
    }
    QCOMPARE(call.icon, QMessageBox::Information);
    QCOMPARE(call.text, Change::tr("IDS_MSG_SUCCESS", "AddrBookUIPlugin"));
    QCOMPARE(spySaved.count(), 1);
    const QString strSaved = spySaved.first().first().toString();
    static const QRegularExpression reName(
        QStringLiteral("^photo/\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{2}_\\d{3}\\.bmp$"));
    QVERIFY2(strSaved.startsWith(m_strUserData), qPrintable(strSaved));
    // With the user data directory cut off, what remains must look like
    // photo/2026_03_05_14_25_07_123.bmp: date, time and milliseconds.
    QVERIFY2(reName.match(strSaved.mid(m_strUserData.size())).hasMatch(), qPrintable(strSaved));
    QImageReader reader(strSaved);
    QCOMPARE(reader.format(), QByteArray("bmp"));
    const QImage image = reader.read();
    // The saved size is fixed and does not depend on the size or format of the input.
    QCOMPARE(image.size(), QSize(98, 125));
    // The default crop over the picture's top-left (red) quadrant; JPEG is near enough.
    const QColor colour = image.pixelColor(49, 62);
    // The pixel lies in the middle of the saved picture: 98 / 2 = 49, and 125 / 2 = 62 rounded
    // down.
    QVERIFY2(colour.red() > 200 && colour.green() < 60 && colour.blue() < 60, qPrintable(colour.name()));
    // Saving closed the frame and forgot the capture.
    QCOMPARE(m_pEditor->GetFrame()->GetResult(), 2);
    // The label can still be asked, because closing hides the frame without deleting it.
    QVERIFY(pPreview->pixmap().isNull());
    QVERIFY(!m_pEditor->GetPainter()->hasImage());
}

// A refused import leaves the picture imported before it, which Apply then saves.
void TestPhotoEditor::unreadableImportKeepsPicture()
{
    const QDir dirInput(m_dir.path());
    const QString strGood = PhotoTestPictures::WriteQuadrants(dirInput, "good.png", 200, 200);
    const QString strBad = PhotoTestPictures::WriteBytes(dirInput, "bad.png", "no picture");
    importThroughDialog(strGood);
    importThroughDialog(strBad);
    QCOMPARE(m_listMessages.size(), 1);
    verifyError(m_listMessages.takeFirst(), "IDS_PHOTO_UNREADABLE", strBad);
    // The failed import must not have replaced the path, since Apply works on what the painter
    // holds.
    QCOMPARE(m_pEditor->GetPainter()->imagePath(), strGood);
    QVERIFY(m_pEditor->GetPainter()->hasImage());

    QSignalSpy spySaved(m_pEditor, &PhotoEditor::savename);
    button("AddrBook_pButtonApply")->click();
    QCOMPARE(m_listMessages.size(), 1);
    QCOMPARE(m_listMessages.first().text, Change::tr("IDS_MSG_SUCCESS", "AddrBookUIPlugin"));
    QCOMPARE(spySaved.count(), 1);
    QCOMPARE(savedPictures().size(), 1);
}

void TestPhotoEditor::applyWithoutPictureRefuses()
{
    QSignalSpy spySaved(m_pEditor, &PhotoEditor::savename);
    button("AddrBook_pButtonApply")->click();
    QCOMPARE(m_listMessages.size(), 1);
    QCOMPARE(m_listMessages.first().icon, QMessageBox::Critical);
    // The message is raised without a parent window.
    QVERIFY(m_listMessages.first().parent == nullptr);
    QCOMPARE(spySaved.count(), 0);
    QCOMPARE(m_pEditor->GetFrame()->GetResult(), -1);
}

void TestPhotoEditor::failedSaveKeepsEditorOpen()
{
    // "photo" cannot be created below a plain file.
    const QString strFile = PhotoTestPictures::WriteBytes(QDir(m_dir.path()), "not-a-folder", "x");
    // The folder for the pictures would have to be not-a-folder/photo, whose parent is a file, so
    // creating it fails on any platform.
    m_pEditor->SetDefaultDir(strFile + "/");
    // Set on the painter directly, as the file dialog plays no part in this test.
    m_pEditor->GetPainter()->setImagePath(PhotoTestPictures::WriteQuadrants(QDir(m_dir.path()), "p.png", 50, 50));
    QSignalSpy spySaved(m_pEditor, &PhotoEditor::savename);
    button("AddrBook_pButtonApply")->click();
    QCOMPARE(m_listMessages.size(), 1);
    const MessageBoxCall& call = m_listMessages.first();
    // The error names the file that could not be written.
    const QStringList listPieces = Change::tr("IDS_PHOTO_SAVE_FAILED", "AddrBookUIPlugin").split("%s");
    // One "%s" splits the text into exactly two pieces, before and after the path. The file name
    // carries the time of saving, so it cannot be known beforehand and is cut out from between
    // them.
    QCOMPARE(listPieces.size(), 2);
    QVERIFY2(call.text.startsWith(listPieces.at(0)) && call.text.endsWith(listPieces.at(1)), qPrintable(call.text));
    const QString strNamed = call.text.mid(listPieces.at(0).size(),
                                           call.text.size() - listPieces.at(0).size() - listPieces.at(1).size());
    QVERIFY2(strNamed.startsWith(QDir::toNativeSeparators(strFile + "/photo/")) && strNamed.endsWith(".bmp"),
             qPrintable(strNamed));
    // verifyError() converts to native separators itself, so the path is turned back first.
    verifyError(call, "IDS_PHOTO_SAVE_FAILED", QDir::fromNativeSeparators(strNamed));
    QCOMPARE(spySaved.count(), 0);
    QCOMPARE(m_pEditor->GetFrame()->GetResult(), -1);
    // Picture and frame both survive the failure, so Apply can be pressed again.
    QVERIFY(m_pEditor->GetPainter()->hasImage());
}

void TestPhotoEditor::emptyDefaultDirSavesNothing()
{
    QTemporaryDir dirWork;
    QVERIFY(dirWork.isValid());
    const QString strOldCurrent = QDir::currentPath();
    // An empty folder setting could turn into a path relative to the current directory. Working in
    // an empty temporary one makes a stray "photo" folder visible.
    QVERIFY(QDir::setCurrent(dirWork.path()));
    m_pEditor->SetDefaultDir(QString());
    m_pEditor->GetPainter()->setImagePath(PhotoTestPictures::WriteQuadrants(QDir(m_dir.path()), "p.png", 50, 50));
    QSignalSpy spySaved(m_pEditor, &PhotoEditor::savename);
    button("AddrBook_pButtonApply")->click();
    // Restored before the checks, because a failing one returns at once and would leave the
    // process in a directory that is about to be removed.
    QDir::setCurrent(strOldCurrent);
    QCOMPARE(m_listMessages.size(), 1);
    verifyError(m_listMessages.first(), "IDS_PHOTO_NO_FOLDER");
    QCOMPARE(spySaved.count(), 0);
    QVERIFY(QDir(dirWork.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    QCOMPARE(m_pEditor->GetFrame()->GetResult(), -1);
    QVERIFY(m_pEditor->GetPainter()->hasImage());
}

void TestPhotoEditor::applyNeverOverwritesPicture()
{
    // Pictures already named for the coming two seconds, as after the clock was set back.
    QVERIFY(QDir(m_strUserData).mkdir("photo"));
    // Taken once, so the loop covers every name from this instant to 1999 ms later; a clash arises
    // when Apply falls inside that span.
    const QDateTime dtNow = QDateTime::currentDateTime();
    QStringList listTaken;
    for (int iMs = 0; iMs < 2000; ++iMs) {
        const QString strPath = m_pEditor->PicturePath(dtNow.addMSecs(iMs));
        QVERIFY(!PhotoTestPictures::WriteBytes(QDir(), strPath, "taken").isEmpty());
        listTaken.append(QFileInfo(strPath).fileName());
    }
    m_pEditor->GetPainter()->setImagePath(PhotoTestPictures::WriteQuadrants(QDir(m_dir.path()), "p.png", 50, 50));
    QSignalSpy spySaved(m_pEditor, &PhotoEditor::savename);
    button("AddrBook_pButtonApply")->click();
    QCOMPARE(spySaved.count(), 1);
    const QString strSaved = spySaved.first().first().toString();
    // Apply has to move on to a name outside the taken ones instead of giving up or reusing one.
    QVERIFY(!listTaken.contains(QFileInfo(strSaved).fileName()));
    QCOMPARE(QImage(strSaved).size(), QSize(98, 125));
    // The first of the taken files stands for the rest: its content must be unchanged.
    QFile fileTaken(m_pEditor->PicturePath(dtNow));
    QVERIFY(fileTaken.open(QIODevice::ReadOnly));
    QCOMPARE(fileTaken.readAll(), QByteArray("taken"));
}

void TestPhotoEditor::editorNeverShowsItself()
{
    m_pForm->show();
    // Showing a widget also shows its children unless they were hidden, so the form must really be
    // on screen for this check to mean something.
    QVERIFY(QTest::qWaitForWindowExposed(m_pForm));
    QVERIFY(!m_pEditor->isVisible());
}

void TestPhotoEditor::picturePath_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("path");

    const QDateTime dtAfternoon(QDate(2026, 3, 5), QTime(14, 25, 7, 123));
    // Hours run from 0 to 23, so 14:25:07.123 gives 14_25_07_123.
    QTest::newRow("afternoon") << "/data/user/" << dtAfternoon << "/data/user/photo/2026_03_05_14_25_07_123.bmp";
    // Adding 1000 ms moves the second from 07 to 08 and leaves the milliseconds at 123.
    QTest::newRow("same minute, other second") << "/data/user/" << dtAfternoon.addMSecs(1000)
                                               << "/data/user/photo/2026_03_05_14_25_08_123.bmp";
    QTest::newRow("same second, other millisecond") << "/data/user/" << dtAfternoon.addMSecs(1)
                                                    << "/data/user/photo/2026_03_05_14_25_07_124.bmp";
    QTest::newRow("early morning, zero-padded") << "/d/" << QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6))
                                                << "/d/photo/2026_01_02_03_04_05_006.bmp";
    QTest::newRow("folder without a separator gets one") << "/data/user" << dtAfternoon
                                                         << "/data/user/photo/2026_03_05_14_25_07_123.bmp";
    // The empty path is how a missing folder is told; a bare "photo/..." would land in the current
    // directory.
    QTest::newRow("no folder: no path") << "" << dtAfternoon << "";
}

void TestPhotoEditor::picturePath()
{
    QFETCH(QString, dir);
    QFETCH(QDateTime, time);
    QFETCH(QString, path);
    m_pEditor->SetDefaultDir(dir);
    QCOMPARE(m_pEditor->PicturePath(time), path);
}

void TestPhotoEditor::reopeningStartsWithoutPicture()
{
    const QString strInput = PhotoTestPictures::WriteQuadrants(QDir(m_dir.path()), "p.png", 200, 200);
    QSignalSpy spySaved(m_pEditor, &PhotoEditor::savename);
    QRadioButton* pFree = m_pEditor->GetFrame()->findChild<QRadioButton*>("AddrBookUIPlugin_pRadioFree");
    QLabel* pPreview = m_pEditor->GetFrame()->findChild<QLabel*>("AddrBook_pLabelPixmap");

    // First opening: import, switch to free, apply (which closes the frame).
    QTimer::singleShot(0, this, [&]() {
        m_pEditor->GetPainter()->setImagePath(strInput);
        pFree->click();
        button("AddrBook_pButtonApply")->click();
    });
    // Exec() blocks until the frame closes. The zero timer was queued before it and therefore
    // fires inside its event loop.
    QCOMPARE(m_pEditor->Exec(), 2);
    QCOMPARE(spySaved.count(), 1);
    QVERIFY(QFile::exists(spySaved.first().first().toString()));
    QVERIFY(!m_pEditor->GetFrame()->isVisible());

    // Second opening: no picture, no preview, the free mode still chosen; Apply refuses.
    bool bChecked = false;
    QTimer::singleShot(0, this, [&]() {
        // Collected in a flag and checked after Exec(), because a failing QVERIFY here would leave
        // only the lambda, with the frame still open.
        bChecked = pPreview->pixmap().isNull() && !m_pEditor->GetPainter()->hasImage() && pFree->isChecked()
            && m_pEditor->GetPainter()->scaleType() == SCALE_TYPE_FREE;
        // Drops the success message of the first opening, so the count below sees the refusal
        // alone.
        m_listMessages.clear();
        button("AddrBook_pButtonApply")->click();
        // The refused Apply leaves the frame open, so it must be closed here or Exec() would not
        // return.
        m_pEditor->GetFrame()->close();
    });
    // The result is 2 as well when nothing was saved; the unchanged spy count is what tells the
    // two openings apart.
    QCOMPARE(m_pEditor->Exec(), 2);
    QVERIFY(bChecked);
    QCOMPARE(m_listMessages.size(), 1);
    QCOMPARE(m_listMessages.first().text, Change::tr("IDS_NO_IMAGE_IMPORT", "AddrBookUIPlugin"));
    QCOMPARE(spySaved.count(), 1);
}

void TestPhotoEditor::escapeClosesLikeCloseButton()
{
    const QString strInput = PhotoTestPictures::WriteQuadrants(QDir(m_dir.path()), "p.png", 200, 200);
    QTimer::singleShot(0, this, [&]() {
        m_pEditor->GetPainter()->setImagePath(strInput);
        QTest::keyClick(m_pEditor->GetFrame(), Qt::Key_Escape);
    });
    QCOMPARE(m_pEditor->Exec(), 2);
    // Escape must forget the picture just as the close button does.
    QVERIFY(!m_pEditor->GetPainter()->hasImage());
    // The button outlives the closed frame's visit to the screen, and with the picture gone a
    // click on it can save nothing.
    button("AddrBook_pButtonApply")->click();
    QCOMPARE(m_listMessages.size(), 1);
    QCOMPARE(m_listMessages.first().icon, QMessageBox::Critical);
    QVERIFY(savedPictures().isEmpty());
}

void TestPhotoEditor::radioChoosesScaleType()
{
    AddrBookPhotoEditorDialog* pFrame = m_pEditor->GetFrame();
    QRadioButton* pFix = pFrame->findChild<QRadioButton*>("AddrBookUIPlugin_pRadioFix");
    QRadioButton* pFree = pFrame->findChild<QRadioButton*>("AddrBookUIPlugin_pRadioFree");
    m_pEditor->GetPainter()->setImagePath(PhotoTestPictures::WriteQuadrants(QDir(m_dir.path()), "p.png", 300, 300));
    pFree->click();
    QCOMPARE(m_pEditor->GetPainter()->scaleType(), SCALE_TYPE_FREE);
    pFix->click();
    QCOMPARE(m_pEditor->GetPainter()->scaleType(), SCALE_TYPE_FIXED);

    // A picture too thin for a 10 x 10 square keeps the free mode, and the radio says so.
    m_pEditor->GetPainter()->setImagePath(PhotoTestPictures::WriteQuadrants(QDir(m_dir.path()), "thin.png", 1000, 20));
    // The free mode is chosen first, so that the click on the fixed one asks for a real change.
    pFree->click();
    // Unscaled, a height of 20 would hold the square. It is too thin once shrunk: at a width below
    // 500 this 50 to 1 picture is less than 10 high.
    pFix->click();
    QCOMPARE(m_pEditor->GetPainter()->scaleType(), SCALE_TYPE_FREE);
    // The click had already checked the fixed button, so the editor must set the choice back to
    // match the painter.
    QVERIFY(pFree->isChecked());
}

void TestPhotoEditor::editorGoesWithItsParent()
{
    delete m_pForm;
    m_pForm = nullptr;
    // The instance must clear the static pointer even when its parent deletes it, without
    // ReleaseInstance().
    QVERIFY(!PhotoEditor::m_pInstance);
    m_pEditor = PhotoEditor::GetInstance();
    // This one has no parent, as InitWindow() is not called; cleanup() releases it.
    QVERIFY(m_pEditor);
    QVERIFY(!m_pEditor->GetFrame());
    // Without a frame Exec() returns -1 at once instead of waiting for a close that cannot come.
    QCOMPARE(m_pEditor->Exec(), -1);
}

void TestPhotoEditor::mainWindowGoingFirstLeavesReleaseSafe()
{
    // The instance from init() was set up without this main window. InitWindow() picks the frame's
    // parent, so the main window must be known before it runs.
    PhotoEditor::ReleaseInstance();
    QWidget* pMainWindow = new QWidget();
    CommonUtils::SetMainWindow(pMainWindow);
    m_pEditor = PhotoEditor::GetInstance();
    m_pEditor->InitWindow(m_pForm);
    // The frame belongs to the main window while the editor belongs to the form, so the two can be
    // destroyed in either order.
    QCOMPARE(m_pEditor->GetFrame()->parentWidget(), pMainWindow);
    // Takes the frame and its painter along, but not the editor.
    delete pMainWindow;
    // Cleared at once, so that later code does not get a pointer to the deleted window.
    CommonUtils::SetMainWindow(nullptr);
    QVERIFY(!m_pEditor->GetFrame());
    QVERIFY(!m_pEditor->GetPainter());
    // Must cope with having no widgets to retranslate. The release without a frame follows in
    // cleanup().
    m_pEditor->SetLanguage();
    QCOMPARE(m_pEditor->Exec(), -1);
}

QTEST_MAIN(TestPhotoEditor)
#include "tst_photo_editor.moc"
