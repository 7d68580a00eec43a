/*
 * Drives the phone number chooser as a user would: a test opens the dialog with ShowPhoneNumDlg,
 * picks a table row, clicks a button found by object name, then reads what was recorded. Calls end
 * up in a fake service registered in the plug-in container, and message boxes in a hook that
 * answers Ok. A new chooser is made for each test, while the fake, the hook and the recorded lists
 * live as long as the test object and are reset in between. Closing a frame only schedules its
 * deletion, so tests flush deferred deletes before they expect a frame to be gone.
 */
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "ChoosePhoneNumber.h"
#include "Change.h"
#include "CommonUtils.h"
#include "ExtendDialog.h"
#include "HostInterfaceIds.h"
#include "IVoiceCallService.h"
#include "Startup.h"

// Stands in for the voice-call plug-in: records the calls and answers as told.
class FakeVoiceCall : public QObject, public IVoiceCallService
{
    Q_OBJECT
    Q_INTERFACES(IVoiceCallService)

public:
    bool Call(const QString& number, int type) override
    {
        // The request is recorded before the answer is given, so a refused call still shows up in
        // the list; the "call refused" row depends on this.
        m_listCalls.append(qMakePair(number, type));
        return m_bPlaces;
    }

    // Number and call type, in order of arrival.
    QList<QPair<QString, int>> m_listCalls;
    // The answer Call gives. False plays a service that was reached but placed nothing, which is a
    // different case from an unregistered plug-in.
    bool m_bPlaces = true;
};

// The number chooser: its table of a contact's numbers and the call placed on OK.
class TestPhotoChooser : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsNumbers_data();
    void listsNumbers();
    void okCallsSelectedNumber_data();
    void okCallsSelectedNumber();
    void closingDeletesFrame_data();
    void closingDeletesFrame();
    void showingAgainBuildsNewFrame();
    void showingWhileOpenClosesOldFrame();

private:
    QPushButton* button(const char* pszName) const;
    // Runs the deferred deletion of a closed frame.
    static void flushDeletes();

    // Owned here: init() creates it and cleanup() deletes it. A test that deletes it earlier must
    // also set it to null.
    ChoosePhoneNumber* m_pChooser = nullptr;
    // Registered by address, so it has to outlive its registration, which cleanup() ends.
    FakeVoiceCall m_voiceCall;
    // Outlives every dialog in the run, so a frame that disappears was deleted by the chooser and
    // not along with its parent.
    QWidget m_parent;
    QList<MessageBoxCall> m_listMessages;
    // Whether the chooser still had a frame when the latest message box came up.
    bool m_bFrameOpenAtMessage = false;
};

void TestPhotoChooser::initTestCase()
{
    CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
        m_listMessages.append(call);
        // Read at the moment of the message, because afterwards the frame is gone either way and
        // the order could no longer be told.
        m_bFrameOpenAtMessage = m_pChooser->GetFrame() != nullptr;
        return int(QMessageBox::Ok);
    });
}

void TestPhotoChooser::init()
{
    m_listMessages.clear();
    m_voiceCall.m_listCalls.clear();
    m_voiceCall.m_bPlaces = true;
    // Registered again for each data row, since a row may have taken the plug-in out.
    Startup::GetPluginContainer()->RegisterPlugin(HostPluginId::VoiceCall, &m_voiceCall, HostPluginFlags::Loaded);
    m_pChooser = new ChoosePhoneNumber();
}

void TestPhotoChooser::cleanup()
{
    delete m_pChooser;
    m_pChooser = nullptr;
    // Frames closed during the test may still wait for deletion; they go now, so nothing is
    // carried into the next test.
    flushDeletes();
    // Also runs after the row that has already unregistered the plug-in, so a second removal has
    // to be harmless.
    Startup::GetPluginContainer()->UnregisterPlugin(HostPluginId::VoiceCall);
}

void TestPhotoChooser::flushDeletes()
{
    // A deleteLater() request waits for the event loop, which a running test function does not
    // return to. The null receiver delivers the pending deletions of all objects.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPushButton* TestPhotoChooser::button(const char* pszName) const
{
    // Needs an open dialog: GetFrame() is null once the frame has closed.
    return m_pChooser->GetFrame()->findChild<QPushButton*>(QLatin1String(pszName));
}

void TestPhotoChooser::listsNumbers_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QStringList>("shownTypes");

    QTest::newRow("two numbers") << QStringList{"0123456", "+44 20 7946"} << QStringList{"Mobile", "Work"}
                                 << QStringList{"Mobile", "Work"};
    QTest::newRow("one number") << QStringList{"555"} << QStringList{"Mobile"} << QStringList{"Mobile"};
    QTest::newRow("no numbers") << QStringList() << QStringList() << QStringList();
    // The row count follows the numbers: with two numbers and one type, row 1 still appears and
    // its type cell is empty.
    QTest::newRow("fewer types than numbers") << QStringList{"1", "2"} << QStringList{"Mobile"}
                                              << QStringList{"Mobile", ""};
}

void TestPhotoChooser::listsNumbers()
{
    QFETCH(QStringList, numbers);
    QFETCH(QStringList, types);
    QFETCH(QStringList, shownTypes);

    m_pChooser->ShowPhoneNumDlg(&m_parent, numbers, types);
    ExtendDialog* pFrame = m_pChooser->GetFrame();
    QVERIFY(pFrame);
    QVERIFY(pFrame->isVisible());
    QCOMPARE(pFrame->objectName(), QStringLiteral("ChoosePhoneNumbere_ExtendedDlg"));
    QCOMPARE(pFrame->size(), QSize(305, 225));
    QCOMPARE(pFrame->windowModality(), Qt::ApplicationModal);
    QCOMPARE(pFrame->windowTitle(), Change::tr("IDS_ADDR_NUMDLG_TITLE", "AddrBookUIPlugin"));
    QVERIFY(pFrame->findChild<QWidget*>("ChoosePhoneNumber_WidgetMain"));
    QVERIFY(pFrame->findChild<QWidget*>("ChoosePhoneNumber_widgetButton"));

    QTableWidget* pTable = pFrame->findChild<QTableWidget*>("ChoosePhoneNumber_TableWidget");
    QCOMPARE(pTable, m_pChooser->GetTable());
    QCOMPARE(pTable->columnCount(), 2);
    QCOMPARE(pTable->horizontalHeaderItem(0)->text(), Change::tr("IDS_PHONE_TYPE", "AddrBookUIPlugin"));
    QCOMPARE(pTable->horizontalHeaderItem(1)->text(), Change::tr("IDS_PHONE_VALUE", "AddrBookUIPlugin"));
    QCOMPARE(pTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(pTable->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(pTable->rowCount(), numbers.size());
    for (int iRow = 0; iRow < numbers.size(); ++iRow) {
        QCOMPARE(pTable->item(iRow, 0)->text(), shownTypes.at(iRow));
        QCOMPARE(pTable->item(iRow, 1)->text(), numbers.at(iRow));
        QCOMPARE(pTable->item(iRow, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignBottom));
        QCOMPARE(pTable->rowHeight(iRow), 14);
    }
    // An empty table has no current cell. Otherwise the first row is preselected, so OK works
    // without a click in the table.
    if (!numbers.isEmpty()) {
        QCOMPARE(pTable->currentRow(), 0);
        QCOMPARE(pTable->currentColumn(), 0);
    }
    QCOMPARE(button("ChoosePhoneNumber_buttonOk")->text(), Change::tr("IDS_BUTTON_OK", "AddrBookUIPlugin"));
    QCOMPARE(button("ChoosePhoneNumber_buttonCancel")->text(),
             Change::tr("IDS_BUTTON_CANCEL", "AddrBookUIPlugin"));
    QCOMPARE(button("ChoosePhoneNumber_buttonCancel")->focusPolicy(), Qt::NoFocus);
}

void TestPhotoChooser::okCallsSelectedNumber_data()
{
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("voiceCall"); // 0 absent, 1 places calls, 2 refuses them
    QTest::addColumn<QString>("called");
    QTest::addColumn<bool>("failureShown");

    const QStringList listTwo = {"0123456", "0987654"};
    QTest::newRow("first row placed") << listTwo << 0 << 1 << "0123456" << false;
    QTest::newRow("second row placed") << listTwo << 1 << 1 << "0987654" << false;
    // The number is expected here although the call fails, because the service was asked; in the
    // next row nobody could be asked.
    QTest::newRow("call refused") << listTwo << 1 << 2 << "0987654" << true;
    QTest::newRow("no voice-call plug-in") << listTwo << 0 << 0 << QString() << true;
    // Row -1 leaves the selection alone. An empty table is no failure, so there is no message.
    QTest::newRow("no numbers: OK only closes") << QStringList() << -1 << 1 << QString() << false;
    // Only the dial characters 0-9 + * # p P w W reach the call.
    QTest::newRow("blanks, brackets and separators dropped")
        << QStringList{"+49 (30) 123;456,789"} << 0 << 1 << "+4930123456789" << false;
    // Only the hyphen and the blank are dropped: "*31#0800-1 p2W3" becomes "*31#08001p2W3".
    QTest::newRow("dial characters kept") << QStringList{"*31#0800-1 p2W3"} << 0 << 1 << "*31#08001p2W3"
                                          << false;
    // None of the three characters can be dialled, so the number shrinks to nothing. Unlike the
    // empty table this counts as a failed call.
    QTest::newRow("nothing to dial: no call") << QStringList{"n/a"} << 0 << 1 << QString() << true;
}

void TestPhotoChooser::okCallsSelectedNumber()
{
    QFETCH(QStringList, numbers);
    QFETCH(int, row);
    QFETCH(int, voiceCall);
    QFETCH(QString, called);
    QFETCH(bool, failureShown);

    if (voiceCall == 0)
        Startup::GetPluginContainer()->UnregisterPlugin(HostPluginId::VoiceCall);
    m_voiceCall.m_bPlaces = voiceCall == 1;
    m_pChooser->ShowPhoneNumDlg(&m_parent, numbers, QStringList(numbers.size(), QStringLiteral("Mobile")));
    // A QPointer turns null when its object is destroyed, which tells a deleted frame from one
    // that is merely closed.
    QPointer<ExtendDialog> pFrame = m_pChooser->GetFrame();
    // Column 1 here and column 0 in showingAgainBuildsNewFrame: the call goes by the row,
    // whichever cell is current.
    if (row >= 0)
        m_pChooser->GetTable()->setCurrentCell(row, 1);
    button("ChoosePhoneNumber_buttonOk")->click();

    // The chooser must let go of the frame at once, before the deferred deletion has run.
    QVERIFY(!m_pChooser->GetFrame());
    flushDeletes();
    QVERIFY(!pFrame);
    if (voiceCall != 0 && !called.isEmpty()) {
        QCOMPARE(m_voiceCall.m_listCalls.size(), 1);
        QCOMPARE(m_voiceCall.m_listCalls.first().first, called);
        QCOMPARE(m_voiceCall.m_listCalls.first().second, 0);
    } else {
        QVERIFY(m_voiceCall.m_listCalls.isEmpty());
    }
    QCOMPARE(m_listMessages.size(), failureShown ? 1 : 0);
    if (failureShown) {
        const MessageBoxCall& call = m_listMessages.first();
        QCOMPARE(call.icon, QMessageBox::Information);
        QCOMPARE(call.caption, Change::tr("IDS_PROMPT_CAPTION", "AddrBookUIPlugin"));
        QCOMPARE(call.text, Change::tr("IDS_STR_MAKECALLFAILED", "AddrBookUIPlugin"));
        QCOMPARE(call.buttons, QStringList{"IDS_OK"});
        QVERIFY(!call.modal);
        // The frame had been given up before the failure message appeared.
        QVERIFY(!m_bFrameOpenAtMessage);
    }
}

void TestPhotoChooser::closingDeletesFrame_data()
{
    QTest::addColumn<int>("how"); // 0 Cancel, 1 Escape, 2 the frame's close button

    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close button") << 2;
}

void TestPhotoChooser::closingDeletesFrame()
{
    QFETCH(int, how);
    m_pChooser->ShowPhoneNumDlg(&m_parent, {"123"}, {"Mobile"});
    QPointer<ExtendDialog> pFrame = m_pChooser->GetFrame();
    QVERIFY(pFrame);
    if (how == 0)
        button("ChoosePhoneNumber_buttonCancel")->click();
    else if (how == 1)
        QTest::keyClick(pFrame, Qt::Key_Escape);
    else
        pFrame->close();
    // Whichever way the frame closes, both accessors are null right away, ahead of the deletion.
    QVERIFY(!m_pChooser->GetFrame());
    QVERIFY(!m_pChooser->GetTable());
    flushDeletes();
    QVERIFY(!pFrame);
    QVERIFY(m_voiceCall.m_listCalls.isEmpty());
    QVERIFY(m_listMessages.isEmpty());
}

void TestPhotoChooser::showingAgainBuildsNewFrame()
{
    m_pChooser->ShowPhoneNumDlg(&m_parent, {"111"}, {"Mobile"});
    QPointer<ExtendDialog> pFirst = m_pChooser->GetFrame();
    button("ChoosePhoneNumber_buttonCancel")->click();
    flushDeletes();
    QVERIFY(!pFirst);

    m_pChooser->ShowPhoneNumDlg(&m_parent, {"222", "333"}, {"Mobile", "Work"});
    QPointer<ExtendDialog> pSecond = m_pChooser->GetFrame();
    QVERIFY(pSecond);
    QCOMPARE(m_pChooser->GetTable()->rowCount(), 2);
    m_pChooser->GetTable()->setCurrentCell(1, 0);
    button("ChoosePhoneNumber_buttonOk")->click();
    QCOMPARE(m_voiceCall.m_listCalls.size(), 1);
    QCOMPARE(m_voiceCall.m_listCalls.first().first, QStringLiteral("333"));

    // The chooser deletes a dialog that is still open.
    m_pChooser->ShowPhoneNumDlg(&m_parent, {"444"}, {"Mobile"});
    QPointer<ExtendDialog> pThird = m_pChooser->GetFrame();
    // No flush follows, so the destructor has to delete the open frame directly and not by
    // deleteLater().
    delete m_pChooser;
    // Keeps cleanup() from deleting the chooser a second time.
    m_pChooser = nullptr;
    QVERIFY(!pThird);
}

void TestPhotoChooser::showingWhileOpenClosesOldFrame()
{
    m_pChooser->ShowPhoneNumDlg(&m_parent, {"111"}, {"Mobile"});
    QPointer<ExtendDialog> pFirst = m_pChooser->GetFrame();
    m_pChooser->ShowPhoneNumDlg(&m_parent, {"222"}, {"Mobile"});
    QPointer<ExtendDialog> pSecond = m_pChooser->GetFrame();
    QVERIFY(pSecond && pSecond != pFirst);
    // Until the flush the old frame may still exist, but it must no longer be on screen.
    QVERIFY(!pFirst || !pFirst->isVisible());
    flushDeletes();
    QVERIFY(!pFirst);
    // The flush may take the old frame only; the new one stays open.
    QVERIFY(pSecond && pSecond->isVisible());
    // No row was chosen, so this calls the preselected first number.
    button("ChoosePhoneNumber_buttonOk")->click();
    QCOMPARE(m_voiceCall.m_listCalls.size(), 1);
    QCOMPARE(m_voiceCall.m_listCalls.first().first, QStringLiteral("222"));
}

QTEST_MAIN(TestPhotoChooser)
#include "tst_photo_chooser.moc"
