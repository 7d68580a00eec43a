/*
 * Tests CommonUtils::ShowMessage in two ways: through a hook that records the call and supplies
 * the answer, and with real message boxes on screen. ShowMessage blocks while a real box is open,
 * so pressWhenShown() has to be called first; its queued lambda runs inside the box's event loop,
 * notes what is shown and then dismisses the box. The notes go into locals of the test, which are
 * compared once ShowMessage has returned. The hook is shared by the whole process and is emptied
 * after every test.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "Change.h"
#include "CommonUtils.h"

// Answers the next message box by pressing the button with the given text.
static void pressWhenShown(const QString& buttonText, QString* seenTitle, QStringList* seenButtons,
                           QPoint* seenCentre = nullptr)
{
    // The zero timer fires only when an event loop next runs, which here is the loop of the modal
    // box. The lambda copies the pointers, so the variables behind them must live until the box
    // has closed.
    QTimer::singleShot(0, [=]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Without an active modal message box nothing is recorded or pressed, and the single shot
        // is not repeated.
        if (box == nullptr) {
            return;
        }
        *seenTitle = box->windowTitle();
        // Callers that don't check the position leave this null. The frame is included, as in the
        // geometry the result is compared with.
        if (seenCentre != nullptr) {
            *seenCentre = box->frameGeometry().center();
        }
        // The labels are collected before anything is pressed, because a click ends the box.
        for (QAbstractButton* button : box->buttons()) {
            seenButtons->append(button->text());
        }
        // The match is on the exact label. A text that no button carries falls through to the two
        // ways of leaving the box without a button.
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == buttonText) {
                button->click();
                return;
            }
        }
        // "reject" calls QDialog::reject() directly; any other unmatched text, such as "none",
        // closes the window instead.
        if (buttonText == QLatin1String("reject")) {
            box->reject();
        } else {
            box->close();  // the frame's close button
        }
    });
}

class CoreMessageBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // The expected labels and titles ("OK", "Cancel", "Error") are English, so this language has
    // to be loaded before any of them is compared.
    void initTestCase() { QVERIFY(Change::LoadLanguage(QStringLiteral("en"))); }
    // Qt Test runs this after each test function and each data row, so a hook left by one test
    // never answers the boxes of the next.
    void cleanup() { CommonUtils::SetMessageBoxHook({}); }

    void hookRecordsAndAnswers();
    void realBoxAnswers_data();
    void realBoxAnswers();
    void realBoxTitleAndPlace_data();
    void realBoxTitleAndPlace();
};

void CoreMessageBoxTest::hookRecordsAndAnswers()
{
    QList<MessageBoxCall> calls;
    // The hook refers to the local list, which is gone once this test returns; cleanup() removes
    // the hook before another test shows a message.
    CommonUtils::SetMessageBoxHook([&calls](const MessageBoxCall& call) {
        calls.append(call);
        return int(QMessageBox::Cancel);
    });
    // A non-null marker that is never dereferenced here. It proves that ShowMessage overwrites the
    // pointer with null when the hook answers and no box exists.
    QDialog* dialog = reinterpret_cast<QDialog*>(quintptr(1));
    const int answer = CommonUtils::ShowMessage(QMessageBox::Question, nullptr, QStringLiteral("Caption"),
                                                QStringLiteral("Delete?"), QStringLiteral("IDS_OK"),
                                                QStringLiteral("IDS_CANCEL"), QString(), false,
                                                Qt::WindowCloseButtonHint, &dialog);
    QCOMPARE(answer, int(QMessageBox::Cancel));
    QCOMPARE(dialog, nullptr);
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].icon, QMessageBox::Question);
    QCOMPARE(calls[0].caption, QStringLiteral("Caption"));
    QCOMPARE(calls[0].text, QStringLiteral("Delete?"));
    // The empty third id is left out, so two entries are recorded and not three.
    QCOMPARE(calls[0].buttons, QStringList({"IDS_OK", "IDS_CANCEL"}));
    QCOMPARE(calls[0].buttonTexts, QStringList({"OK", "Cancel"}));
    QCOMPARE(calls[0].modal, false);
}

void CoreMessageBoxTest::realBoxAnswers_data()
{
    // "press" holds a button label, or "none" or "reject" for leaving the box without pressing a
    // button.
    QTest::addColumn<QStringList>("buttonIds");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("shownTexts");
    // 1024 is the value of QMessageBox::Ok.
    QTest::newRow("ok") << QStringList{"IDS_OK"} << "OK" << 1024 << QStringList{"OK"};
    QTest::newRow("cancel of two") << QStringList{"IDS_OK", "IDS_CANCEL"} << "Cancel"
                                   << int(QMessageBox::Cancel) << QStringList{"OK", "Cancel"};
    QTest::newRow("closed without a choice") << QStringList{"IDS_OK", "IDS_CANCEL"} << "none"
                                             << int(QMessageBox::Cancel)
                                             << QStringList{"OK", "Cancel"};
    QTest::newRow("rejected") << QStringList{"IDS_OK", "IDS_CANCEL"} << "reject"
                              << int(QMessageBox::Cancel) << QStringList{"OK", "Cancel"};
    // With a single button, closing the box counts as pressing that button: the answer is 1024
    // although nothing was clicked.
    QTest::newRow("one button closed") << QStringList{"IDS_OK"} << "none" << 1024
                                       << QStringList{"OK"};
    // An id without a translation is shown as its own label. With IDS_OK in the same box, pressing
    // the unknown button answers Cancel.
    QTest::newRow("untranslated id gets a free role")
        << QStringList{"IDS_NOT_THERE", "IDS_OK"} << "IDS_NOT_THERE" << int(QMessageBox::Cancel)
        << QStringList{"IDS_NOT_THERE", "OK"};
}

void CoreMessageBoxTest::realBoxAnswers()
{
    QFETCH(QStringList, buttonIds);
    QFETCH(QString, press);
    QFETCH(int, answer);
    QFETCH(QStringList, shownTexts);
    QString title;
    QStringList seen;
    pressWhenShown(press, &title, &seen);
    // ShowMessage takes three ids, so shorter lists are padded with null strings: {"IDS_OK"}
    // becomes IDS_OK and two empty ids. Without this, index 1 would be out of range.
    buttonIds.resize(3);
    const int result = CommonUtils::ShowMessage(QMessageBox::Information, nullptr,
                                                QStringLiteral("Title"), QStringLiteral("Text"),
                                                buttonIds[0], buttonIds[1], buttonIds[2]);
    QCOMPARE(result, answer);
    QCOMPARE(title, QStringLiteral("Title"));
    // The box need not list its buttons in the order of the ids, so both lists are sorted and only
    // the set of labels counts.
    std::sort(seen.begin(), seen.end());
    std::sort(shownTexts.begin(), shownTexts.end());
    QCOMPARE(seen, shownTexts);
}

void CoreMessageBoxTest::realBoxTitleAndPlace_data()
{
    // "parent" says which widget is passed to ShowMessage: none, one never shown, or one on
    // screen. "centredOn" names the window whose centre is expected.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("centredOn");
    QTest::newRow("caption passed, no parent") << int(QMessageBox::Information) << "Title"
                                               << "none" << "Title" << "host";
    QTest::newRow("error without caption") << int(QMessageBox::Critical) << "" << "none" << "Error"
                                           << "host";
    // A question without a caption takes the same title as an information box.
    QTest::newRow("question without caption") << int(QMessageBox::Question) << "" << "none"
                                              << "Information" << "host";
    // A parent that is not on screen counts as no parent for the placing, so the main window is
    // expected.
    QTest::newRow("parent never shown") << int(QMessageBox::Critical) << "" << "hidden" << "Error"
                                        << "host";
    QTest::newRow("shown parent") << int(QMessageBox::Information) << "Title" << "shown"
                                  << "Title" << "parent";
}

// The title is the caller's caption or the translated caption of the box's kind, never the
// program's name; the box opens centred on the window it belongs to.
void CoreMessageBoxTest::realBoxTitleAndPlace()
{
    QFETCH(int, icon);
    QFETCH(QString, caption);
    QFETCH(QString, parent);
    QFETCH(QString, title);
    QFETCH(QString, centredOn);
    QWidget host;
    host.setGeometry(60, 70, 500, 400);
    host.show();
    host.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // This hands out a pointer to a local widget, so it has to be taken back before the function
    // ends.
    CommonUtils::SetMainWindow(&host);
    QWidget shownParent;
    // The two windows are placed so that their centres can't be confused: without frames they lie
    // at (309,269) and (529,279), 230 apart by Manhattan length, against a tolerance of 2.
    shownParent.setGeometry(380, 120, 300, 320);
    QDialog hiddenParent(&host);  // a shell dialog that is never shown
    QWidget* pparent = nullptr;
    if (parent == QLatin1String("shown")) {
        shownParent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shownParent));
        pparent = &shownParent;
    } else if (parent == QLatin1String("hidden")) {
        pparent = &hiddenParent;
    }

    QString seenTitle;
    QStringList seenButtons;
    QPoint seenCentre;
    pressWhenShown(QStringLiteral("OK"), &seenTitle, &seenButtons, &seenCentre);
    CommonUtils::ShowMessage(QMessageBox::Icon(icon), pparent, caption, QStringLiteral("Text"),
                             QStringLiteral("IDS_OK"));
    // Cleared ahead of the comparisons, because a failing QCOMPARE returns at once and host is
    // destroyed with the function.
    CommonUtils::SetMainWindow(nullptr);
    QCOMPARE(seenTitle, title);
    const QPoint expected = centredOn == QLatin1String("parent") ? shownParent.frameGeometry().center()
                                                                 : host.frameGeometry().center();
    // Halving odd sizes rounds the centre, so a small offset is accepted.
    QVERIFY2((seenCentre - expected).manhattanLength() <= 2,
             qPrintable(QStringLiteral("centre %1,%2").arg(seenCentre.x()).arg(seenCentre.y())));
}

// Real boxes need a QApplication, which this macro creates. The .moc include is required because
// the Q_OBJECT class is declared in a .cpp.
QTEST_MAIN(CoreMessageBoxTest)
#include "tst_core_messagebox.moc"
