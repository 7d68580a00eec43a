// The batch progress dialog: its singleton, the step protocol the window drives, Cancel.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include "AddrBookWaitingDlg.h"
#include "Change.h"

namespace {

// The dialog's parts, found through its layout rows: message, counter, bar, button.
struct WaitingDlgParts
{
    // A part that was not found stays null. The pointers own nothing and dangle once the dialog is
    // destroyed, so tests that go that far search the window again or use a QPointer.
    QDialog* pDialog = nullptr;
    QFrame* pFrame = nullptr;
    QLabel* pMessage = nullptr;
    QLabel* pCounter = nullptr;
    QProgressBar* pBar = nullptr;
    QPushButton* pCancel = nullptr;
};

// Each row of the dialog is a layout of its own, and its first item must be the widget. A missing
// layout, a row out of range, an empty row or a leading spacer all give null.
QWidget* rowWidget(QLayout* pLayout, int iRow)
{
    QLayoutItem* pRow = pLayout ? pLayout->itemAt(iRow) : nullptr;
    if (!pRow || !pRow->layout() || !pRow->layout()->itemAt(0))
        return nullptr;
    return pRow->layout()->itemAt(0)->widget();
}

WaitingDlgParts partsOf(QWidget& parent)
{
    WaitingDlgParts parts;
    // The frame is the one part found by name; the dialog is its parent, and the rest follows from
    // the row order. If rows are swapped, the casts give null instead of a wrong widget.
    parts.pFrame = parent.findChild<QFrame*>(QStringLiteral("AddrBook_WaitingDialogFrame"));
    if (!parts.pFrame)
        return parts;
    parts.pDialog = qobject_cast<QDialog*>(parts.pFrame->parentWidget());
    if (!parts.pDialog)
        return parts;
    QLayout* pLayout = parts.pDialog->layout();
    parts.pMessage = qobject_cast<QLabel*>(rowWidget(pLayout, 0));
    parts.pCounter = qobject_cast<QLabel*>(rowWidget(pLayout, 1));
    parts.pBar = qobject_cast<QProgressBar*>(rowWidget(pLayout, 2));
    parts.pCancel = qobject_cast<QPushButton*>(rowWidget(pLayout, 3));
    return parts;
}

// Counts the paint events of a widget and its children.
class PaintCounter : public QObject
{
public:
    // Only children that exist now are watched; widgets added later are not counted.
    explicit PaintCounter(QWidget* pWidget)
    {
        pWidget->installEventFilter(this);
        for (QWidget* pChild : pWidget->findChildren<QWidget*>())
            pChild->installEventFilter(this);
    }
    int m_iPaints = 0;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_iPaints;
        // The event is passed on, so counting does not stop the widgets from painting.
        return QObject::eventFilter(pObject, pEvent);
    }
};

} // namespace

class TestAddrBookWaitingDlg : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QWidget> m_pWindow;

    // The first call in a test creates the instance below the window. Later calls in the tests
    // pass nullptr, which works because an existing instance ignores the parent argument.
    WaitingDlgParts start(const QString& strTitle, int iTotal)
    {
        AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow.get())->ShowAnimation(strTitle, iTotal);
        return partsOf(*m_pWindow);
    }

private slots:
    void init()
    {
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->resize(800, 600);
        m_pWindow->show();
    }

    void cleanup()
    {
        // The instance is shared by the whole program, so it has to go here or the next test would
        // start with this one's state and parent.
        AddrBookWaitingDlg::Destroy();
        m_pWindow.reset();
    }

    void oneInstanceUntilDestroyed()
    {
        QWidget otherParent;
        QPointer<AddrBookWaitingDlg> pFirst = AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow.get());
        QVERIFY(pFirst);
        // The parent only counts at creation: a second call with another one returns the same
        // object, still below the first window.
        QCOMPARE(AddrBookWaitingDlg::GetWaitingDlgInstance(&otherParent), pFirst.data());
        QCOMPARE(pFirst->parentWidget(), m_pWindow.get());
        QVERIFY(!pFirst->isVisible());

        WaitingDlgParts parts = partsOf(*m_pWindow);
        QVERIFY(parts.pDialog);
        QPointer<QDialog> pDialog = parts.pDialog;
        AddrBookWaitingDlg::Destroy();
        // No event loop runs between Destroy() and these checks, so both objects must be deleted
        // at once and not by deleteLater().
        QVERIFY(!pFirst);
        QVERIFY(!pDialog);
        AddrBookWaitingDlg::Destroy(); // nothing left to destroy

        // This instance belongs to the local otherParent, which deletes it at the end of the test.
        // The Destroy() in cleanup() then finds nothing left.
        QPointer<AddrBookWaitingDlg> pSecond = AddrBookWaitingDlg::GetWaitingDlgInstance(&otherParent);
        QVERIFY(pSecond);
        QCOMPARE(pSecond->parentWidget(), &otherParent);
    }

    void parentDeletedBeforeDestroy()
    {
        auto pParent = std::make_unique<QWidget>();
        QPointer<AddrBookWaitingDlg> pOld = AddrBookWaitingDlg::GetWaitingDlgInstance(pParent.get());
        // Qt deletes the instance as a child of its parent, without any call to Destroy(). The
        // singleton has to notice this too, or the next request would return a dangling pointer.
        pParent.reset();
        QVERIFY(!pOld);
        // A fresh instance, not the deleted one.
        AddrBookWaitingDlg* pNew = AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow.get());
        QCOMPARE(pNew->parentWidget(), m_pWindow.get());
        pNew->ShowAnimation(QStringLiteral("again"), 2);
        QVERIFY(partsOf(*m_pWindow).pDialog->isVisible());
    }

    void layoutAndTexts()
    {
        // Getting the instance builds the whole dialog but does not show it; only ShowAnimation()
        // does. The sizes must therefore be right before the first show.
        AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow.get());
        WaitingDlgParts parts = partsOf(*m_pWindow);
        QVERIFY(parts.pDialog && parts.pMessage && parts.pCounter && parts.pBar && parts.pCancel);
        QCOMPARE(parts.pDialog->size(), QSize(410, 160));
        QCOMPARE(parts.pFrame->geometry(), QRect(0, 0, 410, 160));
        QVERIFY(parts.pDialog->windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(parts.pCancel->text(), Change::tr("IDS_BUTTON_CANCEL", "AddrBookUIPlugin"));
        QCOMPARE(parts.pCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(parts.pBar->size(), QSize(340, 23));
        QVERIFY(!parts.pBar->isTextVisible());
        QVERIFY(!parts.pDialog->isVisible());
    }

    void showAnimation_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("counter");
        QTest::newRow("five items") << 5 << "0/5";
        // Without items the counter stays empty instead of reading "0/0". The bar's range becomes
        // 0 to 0, which Qt draws as a busy indicator.
        QTest::newRow("no items") << 0 << "";
    }

    void showAnimation()
    {
        QFETCH(int, total);
        QFETCH(QString, counter);
        WaitingDlgParts parts = start(QStringLiteral("Deleting contacts..."), total);
        QVERIFY(parts.pDialog->isVisible());
        QCOMPARE(parts.pDialog->windowModality(), Qt::ApplicationModal);
        QCOMPARE(parts.pMessage->text(), QStringLiteral("Deleting contacts..."));
        QCOMPARE(parts.pCounter->text(), counter);
        QCOMPARE(parts.pBar->minimum(), 0);
        QCOMPARE(parts.pBar->maximum(), total);
        QCOMPARE(parts.pBar->value(), 0);
        QVERIFY(parts.pCancel->isEnabled());
    }

    // k reports of a job of n items, as the window's result slot makes them.
    void progress_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("bar");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("cancelEnabled");
        QTest::newRow("one of one") << 1 << 1 << "1/1" << 1 << false << false;
        // The bar runs one step behind the counter until the end: reports 1, 2 and 3 of 3 set it
        // to 0, 1 and 3. The last report fills it, disables Cancel and hides the dialog.
        QTest::newRow("first of three") << 3 << 1 << "1/3" << 0 << true << true;
        QTest::newRow("second of three") << 3 << 2 << "2/3" << 1 << true << true;
        QTest::newRow("last of three") << 3 << 3 << "3/3" << 3 << false << false;
    }

    void progress()
    {
        QFETCH(int, total);
        QFETCH(int, reports);
        QFETCH(QString, counter);
        QFETCH(int, bar);
        QFETCH(bool, visible);
        QFETCH(bool, cancelEnabled);
        WaitingDlgParts parts = start(QStringLiteral("Copying contacts..."), total);
        AddrBookWaitingDlg* pDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr);
        for (int k = 1; k <= reports; ++k) {
            pDlg->UpDateProgress(k, total);
            // Asked after each report, as the owner of a job does. Without a cancel the question
            // has no side effect, and the instance lives on.
            QVERIFY(!pDlg->GetProgressDlgCancelStatus());
        }
        QCOMPARE(parts.pCounter->text(), counter);
        QCOMPARE(parts.pBar->value(), bar);
        QCOMPARE(parts.pDialog->isVisible(), visible);
        QCOMPARE(parts.pCancel->isEnabled(), cancelEnabled);
        // The message is emptied when the job ends, so a finished dialog does not keep the old
        // text.
        QCOMPARE(parts.pMessage->text().isEmpty(), !visible);
        // The instance survives the end of the job until the window destroys it.
        QCOMPARE(AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr), pDlg);
    }

    // The step that ends the job closes the dialog: a paint of it before would not be seen.
    void closingStepPaintsNothing()
    {
        WaitingDlgParts parts = start(QStringLiteral("Copying contacts..."), 2);
        // A window that is not exposed gets no paint events, and a count of zero would then prove
        // nothing.
        QVERIFY(QTest::qWaitForWindowExposed(parts.pDialog));
        AddrBookWaitingDlg* pDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr);
        pDlg->UpDateProgress(1, 2);
        // Installed after the first report, so that only paints made during the closing step are
        // counted.
        PaintCounter counter(parts.pDialog);
        pDlg->UpDateProgress(2, 2);
        QCOMPARE(counter.m_iPaints, 0);
        QCOMPARE(parts.pCounter->text(), QStringLiteral("2/2"));
        QVERIFY(!parts.pDialog->isVisible());
    }

    void preparationPhaseEmptiesCounter()
    {
        WaitingDlgParts parts = start(QStringLiteral("Moving contacts..."), 4);
        // Totals of zero empty the "0/4" that ShowAnimation() wrote, while the dialog stays open
        // for the steps still to come.
        AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr)->UpDateLabel(0, 0);
        QCOMPARE(parts.pCounter->text(), QString());
        QVERIFY(parts.pDialog->isVisible());
    }

    void closeRefusedWhileBusy()
    {
        WaitingDlgParts parts = start(QStringLiteral("busy"), 3);
        // Escape and close() take different ways through QDialog: the key leads to reject(), the
        // call to a close event. Both have to be refused while the job runs, and close() reports
        // that by returning false.
        QTest::keyClick(parts.pDialog, Qt::Key_Escape);
        QVERIFY(parts.pDialog->isVisible());
        QVERIFY(!parts.pDialog->close());
        QVERIFY(parts.pDialog->isVisible());

        AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr)->CloseWaitingDialog();
        QVERIFY(!parts.pDialog->isVisible());
        // CloseWaitingDialog() also lifts the refusal: shown again by hand, without a job, the
        // dialog can be closed normally.
        parts.pDialog->show();
        QVERIFY(parts.pDialog->close());
        QVERIFY(!parts.pDialog->isVisible());
    }

    void secondShowKeepsPlaceAndResets()
    {
        WaitingDlgParts parts = start(QStringLiteral("first"), 3);
        AddrBookWaitingDlg* pDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr);
        pDlg->UpDateProgress(1, 3);
        parts.pDialog->move(17, 23);
        // Read back instead of assuming (17, 23), because the platform may place the window a
        // little differently.
        const QPoint pos = parts.pDialog->pos();
        // Called while the first job is still open. The dialog keeps its place, but message,
        // counter and bar start over.
        pDlg->ShowAnimation(QStringLiteral("second"), 4);
        QCOMPARE(parts.pDialog->pos(), pos);
        QCOMPARE(parts.pMessage->text(), QStringLiteral("second"));
        QCOMPARE(parts.pCounter->text(), QStringLiteral("0/4"));
        QCOMPARE(parts.pBar->value(), 0);
        QCOMPARE(parts.pBar->maximum(), 4);
        // The counting starts again: two reports leave the bar at 1.
        pDlg->UpDateProgress(1, 4);
        pDlg->UpDateProgress(2, 4);
        QCOMPARE(parts.pBar->value(), 1);
    }

    void cancel_data()
    {
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Cancel button") << true;
        QTest::newRow("window cancels the job") << false;
    }

    void cancel()
    {
        QFETCH(bool, byButton);
        WaitingDlgParts parts = start(QStringLiteral("Deleting contacts..."), 5);
        QPointer<AddrBookWaitingDlg> pDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr);
        pDlg->UpDateProgress(1, 5);
        if (byButton)
            QTest::mouseClick(parts.pCancel, Qt::LeftButton);
        else
            pDlg->OnCancelClicked();
        QVERIFY(!parts.pDialog->isVisible());
        // Cancelling only hides the dialog and remembers the request. The object must survive,
        // because the owner still has to ask it.
        QVERIFY(pDlg); // nothing is stopped or destroyed until the owner asks

        // A result already in flight still reports its step before the owner asks.
        pDlg->UpDateProgress(2, 5);
        // This question has a side effect: when it answers true, it also destroys the instance. A
        // caller must not touch its pointer afterwards, which is why the test holds a QPointer.
        QVERIFY(pDlg->GetProgressDlgCancelStatus());
        QVERIFY(!pDlg);
        // parts.pDialog dangles by now, so the window is searched for the frame instead.
        QVERIFY(!m_pWindow->findChild<QFrame*>(QStringLiteral("AddrBook_WaitingDialogFrame")));
    }

    void showAgainClearsCancel()
    {
        WaitingDlgParts parts = start(QStringLiteral("first"), 2);
        QPointer<AddrBookWaitingDlg> pDlg = AddrBookWaitingDlg::GetWaitingDlgInstance(nullptr);
        // The cancel is never collected by a question. If it outlived the next ShowAnimation(),
        // the new job would be taken for cancelled and its dialog destroyed at the first question.
        pDlg->OnCancelClicked();
        pDlg->ShowAnimation(QStringLiteral("second"), 2);
        QVERIFY(parts.pDialog->isVisible());
        QVERIFY(!pDlg->GetProgressDlgCancelStatus());
        QVERIFY(pDlg);
    }
};

QTEST_MAIN(TestAddrBookWaitingDlg)
#include "tst_waitingdlg.moc"
