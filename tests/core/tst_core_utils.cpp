/*
 * Covers the link maker, call and thread helpers of CommonUtils, the plug-in container in Startup,
 * and the dialog frame, photo widget and search edit. Most tests take their cases from a matching
 * _data() function. The installed container, the thread count, the shutdown flag and the main
 * window are shared by the whole process, so tests that change them put them back, for the
 * container through cleanup(). Drops are simulated by sending the drag and drop events straight to
 * the widget.
 */
#include <QImageWriter>
#include <QMimeData>
#include <QTemporaryDir>
#include <QDragEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

#include "CommonUtils.h"
#include "ExtendDialog.h"
#include "PhotoTestPictures.h"
#include "IVoiceCallService.h"
#include "SearchLineEdit.h"
#include "ZOLPhotoWidget.h"
#include "Startup.h"

// A voice-call plug-in that records the calls it is asked to place.
class FakeVoiceCall : public QObject, public IVoiceCallService
{
    Q_OBJECT
    Q_INTERFACES(IVoiceCallService)
public:
    // A refused call is recorded too, so a test can tell a call the plug-in turned down (one
    // entry) from one that never reached it (none).
    bool Call(const QString& number, int type) override
    {
        calls.append(qMakePair(number, type));
        return accept;
    }
    bool accept = true;
    QList<QPair<QString, int>> calls;
};

class CoreUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void hyperLinks_data();
    void hyperLinks();

    void containerLookup_data();
    void containerLookup();
    void containerForgetsDeletedPlugins();
    void noContainerInstalled();

    void makeCall_data();
    void makeCall();

    void threadCountFromManyThreads();
    void waitForThreadToStop();

    void frameWithOwnLayout();
    void frameWithMainWidget();
    void frameOpensCentred_data();
    void frameOpensCentred();

    void photoWidgetClick_data();
    void photoWidgetClick();
    void photoWidgetDrop_data();
    void photoWidgetDrop();
    void photoWidgetRefusedDrop_data();
    void photoWidgetRefusedDrop();
    void searchEditControlN_data();
    void searchEditControlN();
};

void CoreUtilsTest::cleanup()
{
    // The default container has to be reinstated first, since noContainerInstalled() leaves none
    // in place. Clearing it drops registrations that would otherwise carry over into the next row.
    Startup::SetPluginContainer(Startup::DefaultPluginContainer());
    Startup::DefaultPluginContainer()->Clear();
}

void CoreUtilsTest::hyperLinks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::newRow("plain text") << "Alice Smith" << "Alice Smith";
    // Text outside links is escaped as well, so the result can be used as HTML whatever the input
    // holds.
    QTest::newRow("markup is escaped") << "<b>x</b> & \"y\"" << "&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;";
    // The ampersand in the address is escaped in both the href and the visible text.
    QTest::newRow("http link") << "see http://example.com/a?b=1&c=2 now"
                               << "see <a href=\"http://example.com/a?b=1&amp;c=2\">"
                                  "http://example.com/a?b=1&amp;c=2</a> now";
    // The full stop ends the sentence and not the address, so it lands behind the closing tag.
    QTest::newRow("https link, sentence end") << "Go to https://example.org."
                                              << "Go to <a href=\"https://example.org\">https://example.org</a>.";
    QTest::newRow("mailto link") << "mailto:bob@example.com"
                                 << "<a href=\"mailto:bob@example.com\">mailto:bob@example.com</a>";
    QTest::newRow("scheme case ignored") << "HTTP://EXAMPLE.COM"
                                         << "<a href=\"HTTP://EXAMPLE.COM\">HTTP://EXAMPLE.COM</a>";
    QTest::newRow("link ends at a quote")
        << "\"http://a.b/\"><script>" << "&quot;<a href=\"http://a.b/\">http://a.b/</a>&quot;&gt;&lt;script&gt;";
    QTest::newRow("bare address is no link") << "bob@example.com www.example.com"
                                             << "bob@example.com www.example.com";
    QTest::newRow("other schemes are no links") << "javascript:alert(1) ftp://x.y file:///etc"
                                                << "javascript:alert(1) ftp://x.y file:///etc";
    // A scheme needs something behind it to become a link.
    QTest::newRow("scheme without address") << "http:// and mailto:" << "http:// and mailto:";
    // A scheme counts only at the start of a word.
    QTest::newRow("scheme inside a word") << "xhttp://a.b" << "xhttp://a.b";
    // The closing parenthesis has no opening partner inside the address, so it stays outside the
    // link.
    QTest::newRow("unbalanced closing parenthesis")
        << "(see http://a.b/x)" << "(see <a href=\"http://a.b/x\">http://a.b/x</a>)";
}

void CoreUtilsTest::hyperLinks()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QCOMPARE(CommonUtils::ParseAndCreateHyperLinks(text), html);
}

void CoreUtilsTest::containerLookup_data()
{
    QTest::addColumn<QString>("askedId");
    QTest::addColumn<int>("askedFlags");
    QTest::addColumn<bool>("found");
    // Asking with flags 0 applies no filter; the id alone decides.
    QTest::newRow("any flags") << HostPluginId::SMS << 0 << true;
    QTest::newRow("registered flags") << HostPluginId::SMS << HostPluginFlags::SMS << true;
    // The asked flags need only be contained in the registered ones: Loaded is found in a
    // registration made with HostPluginFlags::SMS, MMS is not.
    QTest::newRow("part of the flags") << HostPluginId::SMS << HostPluginFlags::Loaded << true;
    QTest::newRow("flag it lacks") << HostPluginId::SMS << HostPluginFlags::MMS << false;
    // Ids are compared without regard to case.
    QTest::newRow("id without case") << QString(HostPluginId::SMS).toLower() << 0 << true;
    QTest::newRow("other id") << HostPluginId::MMS << 0 << false;
    QTest::newRow("empty id") << QString() << 0 << false;
}

void CoreUtilsTest::containerLookup()
{
    QFETCH(QString, askedId);
    QFETCH(int, askedFlags);
    QFETCH(bool, found);
    // A bare QObject will do, because the lookup goes by id and flags and not by the object's
    // type.
    QObject sms;
    PluginContainer* container = Startup::GetPluginContainer();
    QVERIFY(container != nullptr);
    QVERIFY(container->RegisterPlugin(HostPluginId::SMS, &sms, HostPluginFlags::SMS));
    QCOMPARE(container->GetPlugin(askedId, askedFlags), found ? &sms : nullptr);
    // IsPluginLoaded takes no flags, so in the row "flag it lacks" it is true even though
    // GetPlugin has just returned null.
    QCOMPARE(container->IsPluginLoaded(askedId), askedId.compare(HostPluginId::SMS, Qt::CaseInsensitive) == 0);
    QCOMPARE(CommonUtils::IsPluginAvailable(askedId), container->IsPluginLoaded(askedId));
}

void CoreUtilsTest::containerForgetsDeletedPlugins()
{
    PluginContainer* container = Startup::GetPluginContainer();
    // A null object is refused and leaves no entry behind.
    QVERIFY(!container->RegisterPlugin(HostPluginId::MMS, nullptr, 0));
    auto* mms = new QObject;
    QVERIFY(container->RegisterPlugin(HostPluginId::MMS, mms, HostPluginFlags::MMS));
    QCOMPARE(container->PluginFlags(HostPluginId::MMS), HostPluginFlags::MMS);
    QCOMPARE(container->PluginIds(), QStringList{HostPluginId::MMS});
    // The object is deleted without being unregistered, so the container has to notice this by
    // itself; a stale entry would hand out a dangling pointer.
    delete mms;
    QVERIFY(!container->IsPluginLoaded(HostPluginId::MMS));
    QCOMPARE(container->GetPlugin(HostPluginId::MMS, 0), nullptr);
    QCOMPARE(container->PluginCount(), 0);
    // -1 stands for an id that is not registered, which keeps it apart from a plug-in registered
    // with flags 0.
    QCOMPARE(container->PluginFlags(HostPluginId::MMS), -1);
}

void CoreUtilsTest::noContainerInstalled()
{
    Startup::SetPluginContainer(nullptr);
    QCOMPARE(Startup::GetPluginContainer(), nullptr);
    // Both helpers must cope with a null container and answer false.
    QVERIFY(!CommonUtils::IsPluginAvailable(HostPluginId::VoiceCall));
    QVERIFY(!CommonUtils::MakeCall(QStringLiteral("123"), 0));
}

void CoreUtilsTest::makeCall_data()
{
    // "placed" is what MakeCall returns, "callsMade" how often the plug-in was asked. They differ
    // when the plug-in refuses: false, but one call.
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<int>("callsMade");
    QTest::newRow("placed") << true << true << "+4912345" << true << 1;
    QTest::newRow("refused by the plug-in") << true << false << "12345" << false << 1;
    // Some object is still registered under the voice-call id here, but one without the
    // IVoiceCallService interface.
    QTest::newRow("no voice-call plug-in") << false << true << "12345" << false << 0;
    // A number of nothing but blanks counts as empty, and the plug-in is not asked at all.
    QTest::newRow("empty number") << true << true << "  " << false << 0;
}

void CoreUtilsTest::makeCall()
{
    QFETCH(bool, registered);
    QFETCH(bool, accepts);
    QFETCH(QString, number);
    QFETCH(bool, placed);
    QFETCH(int, callsMade);
    FakeVoiceCall voiceCall;
    voiceCall.accept = accepts;
    QObject notACallPlugin;
    Startup::GetPluginContainer()->RegisterPlugin(HostPluginId::VoiceCall,
                                                  registered ? static_cast<QObject*>(&voiceCall)
                                                             : &notACallPlugin,
                                                  0);
    QCOMPARE(CommonUtils::MakeCall(number, 0), placed);
    QCOMPARE(voiceCall.calls.size(), callsMade);
    // The number must arrive unchanged. The guard keeps rows without a call from indexing an empty
    // list.
    if (callsMade > 0) {
        QCOMPARE(voiceCall.calls[0], qMakePair(number, 0));
    }
}

void CoreUtilsTest::threadCountFromManyThreads()
{
    // The count belongs to the whole process, so the test measures against its starting value.
    const int before = CommonUtils::ThreadCount();
    QSemaphore started;
    QSemaphore release;
    QList<QThread*> threads;
    for (int i = 0; i < 8; ++i) {
        threads.append(QThread::create([&]() {
            // Eight threads make 4000 balanced pairs between them. An update lost to a race would
            // show up as a total other than before + 8.
            for (int n = 0; n < 500; ++n) {
                CommonUtils::ThreadCountInc(QStringLiteral("run"), QStringLiteral("worker.cpp"));
                CommonUtils::ThreadCountDec(QStringLiteral("run"), QStringLiteral("worker.cpp"));
            }
            // One more count is held until the main thread has looked, which makes the expected
            // total exact.
            CommonUtils::ThreadCountInc(QStringLiteral("run"), QStringLiteral("worker.cpp"));
            started.release();
            release.acquire();
            CommonUtils::ThreadCountDec(QStringLiteral("run"), QStringLiteral("worker.cpp"));
        }));
        threads.last()->start();
    }
    // Returns once all eight threads have finished their loops and each holds its last count.
    started.acquire(8);
    QCOMPARE(CommonUtils::ThreadCount(), before + 8);
    // The eight threads are still parked, so the wait has to give up after 10 ms and report false.
    QVERIFY(!CommonUtils::WaitForAllThreadsToStop(10));
    release.release(8);
    QVERIFY(CommonUtils::WaitForAllThreadsToStop(10000));
    for (QThread* thread : threads) {
        // A thread lowers the count before its function has ended, so a count that has dropped
        // doesn't mean the thread is finished. Each one is waited for here, because deleting a
        // running QThread aborts the program.
        QVERIFY(CommonUtils::WaitForThreadToStop(thread, 10000));
        delete thread;
    }
    QCOMPARE(CommonUtils::ThreadCount(), before);
    CommonUtils::ThreadCountDec(QStringLiteral("run"), QStringLiteral("stray.cpp"));  // never below 0
    QCOMPARE(CommonUtils::ThreadCount(), before);
}

void CoreUtilsTest::waitForThreadToStop()
{
    // No thread counts as one that has stopped.
    QVERIFY(CommonUtils::WaitForThreadToStop(nullptr, 0));
    // A thread can't wait for its own end, so this has to return false and not hang.
    QVERIFY(!CommonUtils::WaitForThreadToStop(QThread::currentThread(), 0));
    QSemaphore release;
    // The thread stays blocked until the semaphore is released, so the 20 ms wait is certain to
    // time out and the long one to succeed.
    QThread* thread = QThread::create([&]() { release.acquire(); });
    thread->start();
    QVERIFY(!CommonUtils::WaitForThreadToStop(thread, 20));
    release.release();
    QVERIFY(CommonUtils::WaitForThreadToStop(thread, 10000));
    delete thread;

    QVERIFY(!CommonUtils::IsShuttingDown());
    // The flag is set in another thread to show that the change is seen here, once wait() has
    // confirmed that thread's end.
    QThread* setter = QThread::create([]() { CommonUtils::SetShuttingDown(true); });
    setter->start();
    QVERIFY(setter->wait(10000));
    delete setter;
    QVERIFY(CommonUtils::IsShuttingDown());
    // The flag is process-wide and would otherwise stay set for the tests that follow.
    CommonUtils::SetShuttingDown(false);
}

void CoreUtilsTest::frameWithOwnLayout()
{
    ExtendDialog frame(nullptr, Qt::WindowCloseButtonHint, 1, false);
    // QWidget ignores a second layout, so the frame must start without one for the caller's layout
    // to be taken.
    QVERIFY(frame.layout() == nullptr);
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral("x")));
    frame.setLayout(layout);
    QCOMPARE(frame.layout(), layout);
    QVERIFY(frame.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // Only a button hint was passed, yet the window must still be of dialog type.
    QCOMPARE(frame.windowType(), Qt::Dialog);
}

void CoreUtilsTest::frameWithMainWidget()
{
    // Created on the heap because the order in which frame and content are deleted is what is
    // tested.
    auto* frame = new ExtendDialog(nullptr, Qt::WindowCloseButtonHint, 1, false);
    auto* content = new QWidget;
    frame->AddMainWidget(content);
    QCOMPARE(frame->GetMainWidget(), content);
    // The frame becomes the parent of the content, and with that its owner.
    QCOMPARE(content->parentWidget(), frame);
    frame->setFixedSize(218, 73);
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // The content fills the frame to the edge; layout margins would make it smaller than 218 x 73.
    QCOMPARE(content->size(), QSize(218, 73));

    // The caller may delete its content widget before the frame...
    delete content;
    // The frame must drop its reference when the content goes first, or it would return a dangling
    // pointer.
    QCOMPARE(frame->GetMainWidget(), nullptr);
    // ...or leave it to the frame.
    QPointer<QWidget> second = new QWidget;
    frame->AddMainWidget(second);
    // In plain QWidget, setting the flags hides a visible window, and flags without a type would
    // make it an ordinary one. The frame has to stay visible and remain a dialog.
    frame->setWindowFlags(Qt::WindowCloseButtonHint);
    QCOMPARE(frame->windowType(), Qt::Dialog);
    QVERIFY(frame->isVisible());
    delete frame;
    // The QPointer turns null only if deleting the frame has deleted the content too.
    QVERIFY(second.isNull());
}

void CoreUtilsTest::frameOpensCentred_data()
{
    // "onParent" tells whether the frame is expected over its parent or over the main window.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("onParent");
    QTest::newRow("shown parent") << "shown" << true;
    QTest::newRow("parent never shown") << "hidden" << false;
    QTest::newRow("no parent") << "none" << false;
}

// Every show of a frame centres it on the window it belongs to: its parent's window
// when shown, else the active or main window; a change of flags keeps its place.
void CoreUtilsTest::frameOpensCentred()
{
    QFETCH(QString, parent);
    QFETCH(bool, onParent);
    QWidget host;
    host.setGeometry(40, 50, 520, 420);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    CommonUtils::SetMainWindow(&host);
    QWidget shownParent;
    // Placed so that its centre, (549,249) without frames, is far from the host's at (299,259); a
    // frame over the wrong window can't pass within the tolerance of 2.
    shownParent.setGeometry(400, 100, 300, 300);
    QWidget hiddenParent;
    QWidget* pparent = nullptr;
    if (parent == QLatin1String("shown")) {
        shownParent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shownParent));
        pparent = &shownParent;
    } else if (parent == QLatin1String("hidden")) {
        pparent = &hiddenParent;
    }
    const QPoint expected = onParent ? shownParent.frameGeometry().center()
                                     : host.frameGeometry().center();

    ExtendDialog frame(pparent, Qt::WindowCloseButtonHint, 1, false);
    frame.setFixedSize(200, 100);
    // Starts away from the centre, so the check passes only if show() itself moves the frame.
    frame.move(0, 0);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY((frame.frameGeometry().center() - expected).manhattanLength() <= 2);

    frame.move(5, 5);
    // The position is read back and not assumed to be (5,5), as the comparison is only about
    // whether the flag change moves the frame.
    const QPoint moved = frame.pos();
    frame.setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    QCOMPARE(frame.pos(), moved);
    // Hiding and showing counts as a new opening, so the place chosen by hand is given up for the
    // centre again.
    frame.hide();
    frame.show();
    QVERIFY((frame.frameGeometry().center() - expected).manhattanLength() <= 2);
    // Takes back the pointer to the local host before it is destroyed.
    CommonUtils::SetMainWindow(nullptr);
}

void CoreUtilsTest::photoWidgetClick_data()
{
    QTest::addColumn<bool>("mouseEnabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

void CoreUtilsTest::photoWidgetClick()
{
    QFETCH(bool, mouseEnabled);
    QFETCH(int, clicks);
    ZOLPhotoWidget photo;
    photo.resize(102, 152);
    photo.SetMouseEnable(mouseEnabled);
    // A file that can't be loaded returns false and leaves the widget without a picture. Clicks
    // must be reported in that state too.
    QVERIFY(!photo.SetPixmap(QStringLiteral("/nonexistent/picture.bmp")));
    QVERIFY(!photo.HasPixmap());
    QSignalSpy clicked(&photo, &ZOLPhotoWidget::onClicked);
    QTest::mouseClick(&photo, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // When enabled, the two clicks together may give only one signal; the expected count is 1, not
    // 2.
    QTest::mouseClick(&photo, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(clicked.size(), clicks);
}

void CoreUtilsTest::photoWidgetDrop_data()
{
    QTest::addColumn<QSize>("size"); // of the picture dropped; empty: a file that is none
    QTest::addColumn<bool>("taken");
    QTest::newRow("a small picture") << QSize(300, 200) << true;
    // 8000 x 6000 is 48 million pixels, or 192 million bytes when decoded at four bytes a pixel.
    QTest::newRow("a photo as today's phones take them") << QSize(8000, 6000) << true;
    QTest::newRow("not a picture") << QSize() << false;
}

// A JPEG dropped on the widget is shown and reported, however large: it is decoded at a
// reduced size.
void CoreUtilsTest::photoWidgetDrop()
{
    QFETCH(QSize, size);
    QFETCH(bool, taken);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("dropped.jpg"));
    // A default QSize is invalid and therefore empty, which selects the text file with a .jpg
    // name.
    if (size.isEmpty()) {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    } else {
        // One bit a pixel keeps even a large picture cheap to make.
        QImage image(size, QImage::Format_Mono);
        // A one-bit image stores indexes into these two colours, so fill(0) paints everything in
        // the first.
        image.setColorTable({qRgb(200, 40, 40), qRgb(40, 40, 200)});
        image.fill(0);
        QVERIFY(QImageWriter(strPath, "jpeg").write(image));
    }
    ZOLPhotoWidget photo;
    photo.resize(102, 152);
    photo.SetMouseEnable(true);
    photo.show();
    QSignalSpy reset(&photo, &ZOLPhotoWidget::photoReset);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(strPath)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&photo, &enter);
    // The decision falls when the drag enters: the text file is turned away despite its .jpg
    // suffix, so the content counts and not the name.
    QCOMPARE(enter.isAccepted(), taken);
    // A refused drag gets no drop event, as in a real drag.
    if (taken) {
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&photo, &drop);
        QVERIFY(drop.isAccepted());
    }
    // One drop must give exactly one signal, and a refused drag none.
    QCOMPARE(reset.size(), taken ? 1 : 0);
    QCOMPARE(photo.HasPixmap(), taken);
}

void CoreUtilsTest::photoWidgetRefusedDrop_data()
{
    QTest::addColumn<QByteArray>("content"); // of a file taken as a picture when dragged
    // Enough of the file is there to be taken for a picture on entering; that it can't be decoded
    // shows only at the drop.
    QTest::newRow("a cut-off PNG") << PhotoTestPictures::TruncatedPng();
    QTest::newRow("the headers of a 9000 x 9000 PNG") << PhotoTestPictures::PngHeaders(9000, 9000);
}

// A dropped file that looked like a picture but cannot be read is reported as refused, and the
// picture shown before stays.
void CoreUtilsTest::photoWidgetRefusedDrop()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString strShown = PhotoTestPictures::WriteQuadrants(QDir(dir.path()), "shown.png", 40, 30);
    const QString strDropped = PhotoTestPictures::WriteBytes(QDir(dir.path()), "dropped.png", content);
    QVERIFY(!strShown.isEmpty() && !strDropped.isEmpty());
    ZOLPhotoWidget photo;
    photo.resize(102, 152);
    photo.SetMouseEnable(true);
    // Gives the widget a picture to lose, so that the checks at the end mean something.
    QVERIFY(photo.SetPixmap(strShown));
    photo.show();
    QSignalSpy reset(&photo, &ZOLPhotoWidget::photoReset);
    QSignalSpy refused(&photo, &ZOLPhotoWidget::photoRefused);
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(strDropped)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&photo, &enter);
    // The file has to pass this first check, or the test would never reach the refusal at the
    // drop.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&photo, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(reset.size(), 0);
    QCOMPARE(refused.size(), 1);
    // The signal carries the path of the refused file as its first argument.
    QCOMPARE(refused.first().first().toString(), strDropped);
    QVERIFY(photo.HasPixmap());
    // The path must still match the picture on display and not the file that was refused.
    QCOMPARE(photo.GetPixmapPath(), strShown);
}

void CoreUtilsTest::searchEditControlN_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("text");
    // The shortcut is consumed: it emits the signal and types nothing.
    QTest::newRow("ctrl+n") << int(Qt::ControlModifier) << 1 << "";
    QTest::newRow("plain n types") << int(Qt::NoModifier) << 0 << "n";
    // The modifiers must match exactly; with Shift added there is neither a signal nor any text.
    QTest::newRow("ctrl+shift+n") << int(Qt::ControlModifier | Qt::ShiftModifier) << 0 << "";
}

void CoreUtilsTest::searchEditControlN()
{
    QFETCH(int, modifiers);
    QFETCH(int, emitted);
    QFETCH(QString, text);
    SearchLineEdit edit;
    QSignalSpy controlN(&edit, &SearchLineEdit::controlN);
    // The modifiers travel through the data table as an int and are turned back into flags here.
    QTest::keyClick(&edit, Qt::Key_N, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(controlN.size(), emitted);
    QCOMPARE(edit.text(), text);
}

// The widget tests need a full QApplication, so the variant without a GUI would not do.
QTEST_MAIN(CoreUtilsTest)
#include "tst_core_utils.moc"
