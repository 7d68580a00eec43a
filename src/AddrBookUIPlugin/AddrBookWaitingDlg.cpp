/*
 * Runs one frameless, application-modal progress dialog for batch jobs from a hidden controller
 * widget. ShowAnimation resets step, total and cancel flag and shows the dialog; each
 * UpDateProgress call then sets the counter text, moves the bar and advances the step, and the
 * call with done equal to total closes the dialog. Closing works through the busy flag:
 * CloseWaitingDialog has to clear it first, or the dialog ignores the close. Cancel takes the same
 * closing route and leaves a flag behind, which GetProgressDlgCancelStatus turns into the deletion
 * of the controller.
 */
#include "AddrBookWaitingDlg.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "AddrBookLog.h"
#include "Change.h"
#include "CommonUtils.h"

namespace {

const int DIALOG_WIDTH = 410;
const int DIALOG_HEIGHT = 160;
const Qt::Alignment CENTRED = Qt::AlignHCenter | Qt::AlignVCenter;

void logStep(const char* pszFunction, const char* pszWhat)
{
    qCDebug(lcAddrBook, "%s: %s: %s CloseWaitingDialog %s", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), pszFunction, pszWhat);
}

} // namespace

ABWaitingDlg::ABWaitingDlg(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_bBusy(false), m_pOuterFrame(nullptr)
{
}

ABWaitingDlg::~ABWaitingDlg()
{
    // The frame is also a Qt child of this dialog; deleting it here first takes it off the child
    // list, so it is not deleted twice.
    delete m_pOuterFrame;
    m_pOuterFrame = nullptr;
}

void ABWaitingDlg::CreateOuterFrame()
{
    // A second call keeps the first frame. Its geometry is copied once from the current size, so
    // the dialog has to be resized before this call, as initDialog does.
    if (m_pOuterFrame)
        return;
    m_pOuterFrame = new QFrame(this);
    m_pOuterFrame->setObjectName(QStringLiteral("AddrBook_WaitingDialogFrame"));
    m_pOuterFrame->setGeometry(0, 0, width(), height());
}

// QDialog's own handler closes a visible dialog through reject(), which is empty here, and would
// therefore refuse the close. This handler decides by the busy flag alone and does not call the
// base.
void ABWaitingDlg::closeEvent(QCloseEvent* event)
{
    if (!event)
        return;
    if (m_bBusy)
        event->ignore();
    else
        event->accept();
}

void ABWaitingDlg::reject()
{
    // Esc must not end a running job's dialog.
}

AddrBookWaitingDlg* AddrBookWaitingDlg::m_pInst = nullptr;

// The parent counts on the call that creates the controller; later calls get the existing object,
// whatever parent they pass.
AddrBookWaitingDlg* AddrBookWaitingDlg::GetWaitingDlgInstance(QWidget* parent)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pInst) {
        m_pInst = new AddrBookWaitingDlg(parent, Qt::WindowFlags());
        m_pInst->initDialog(parent);
    }
    return m_pInst;
}

void AddrBookWaitingDlg::Destroy()
{
    ADDRBOOK_LOG_SCOPE();
    if (m_pInst) {
        delete m_pInst;
        m_pInst = nullptr;
    }
}

// Hides QObject::tr inside this class, so that string ids are looked up through Change under the
// plug-in's name.
QString AddrBookWaitingDlg::tr(const QString& strId)
{
    return Change::tr(strId, QStringLiteral("AddrBookUIPlugin"));
}

AddrBookWaitingDlg::AddrBookWaitingDlg(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      m_pLayout(nullptr),
      m_iStep(0),
      m_iTotal(0),
      m_bCancelled(false)
{
    // Explicitly hidden, so that showing the parent again never shows the controller.
    hide();
}

AddrBookWaitingDlg::~AddrBookWaitingDlg()
{
    qCDebug(lcAddrBook, "%s: %s: %s~AddrBookWaitingDlg Enter", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__);
    // The parent may have deleted the dialog and its widgets before this runs. The guarded
    // pointers are then null and these deletes do nothing. The layout belongs to the dialog, so
    // its plain pointer is just dropped.
    delete m_pMessageLabel;
    delete m_pCounterLabel;
    delete m_pProgressBar;
    delete m_pCancelButton;
    delete m_pDialog;
    m_pLayout = nullptr;
    // Also reached when the parent widget deletes its children: the singleton must not
    // outlive the object it points to.
    if (m_pInst == this)
        m_pInst = nullptr;
    qCDebug(lcAddrBook, "%s: %s: %s~AddrBookWaitingDlg Exit", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__);
}

void AddrBookWaitingDlg::initDialog(QWidget* parent)
{
    ADDRBOOK_LOG_SCOPE();
    // The dialog is a child of the caller's widget, not of this controller, which is why the
    // destructor has to delete it explicitly.
    m_pDialog = new ABWaitingDlg(parent, Qt::Dialog);
    m_pDialog->SetBusy(false);
    m_pDialog->setMinimumSize(DIALOG_WIDTH, DIALOG_HEIGHT);
    m_pDialog->setMaximumSize(DIALOG_WIDTH, DIALOG_HEIGHT);
    m_pDialog->resize(DIALOG_WIDTH, DIALOG_HEIGHT);
    // Changing window flags hides a visible window, so this is done while the dialog is still
    // unshown.
    m_pDialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    m_pDialog->CreateOuterFrame();

    m_pLayout = new QVBoxLayout;
    m_pMessageLabel = new QLabel;
    m_pCounterLabel = new QLabel;
    m_pProgressBar = new QProgressBar;
    m_pCancelButton = new QPushButton;
    buildLayout();
}

void AddrBookWaitingDlg::buildLayout()
{
    if (!m_pLayout || !m_pMessageLabel || !m_pCounterLabel || !m_pProgressBar || !m_pCancelButton) {
        qCWarning(lcAddrBook, "%s: %s: %s Exit: either of the objects creation failed",
                  AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        return;
    }

    auto* pMessageRow = new QHBoxLayout;
    m_pMessageLabel->setAlignment(CENTRED);
    pMessageRow->addWidget(m_pMessageLabel);
    m_pLayout->addLayout(pMessageRow);

    auto* pCounterRow = new QHBoxLayout;
    pCounterRow->addWidget(m_pCounterLabel, 0, CENTRED);
    m_pLayout->addLayout(pCounterRow);

    auto* pBarRow = new QHBoxLayout;
    pBarRow->addWidget(m_pProgressBar, 0, CENTRED);
    m_pLayout->addLayout(pBarRow);

    auto* pButtonRow = new QHBoxLayout;
    m_pCancelButton->setFixedHeight(m_pCancelButton->sizeHint().height());
    pButtonRow->addWidget(m_pCancelButton, 0, CENTRED);
    m_pLayout->addLayout(pButtonRow);

    // Setting the layout makes the dialog the parent of the layout and of the widgets in its rows,
    // which were created without a parent.
    m_pDialog->setLayout(m_pLayout);
    m_pProgressBar->setAlignment(CENTRED);
    m_pProgressBar->setFixedSize(340, 23);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setMinimum(0);
    m_pProgressBar->setTextVisible(false);
    m_pCounterLabel->setAlignment(CENTRED);
    m_pCounterLabel->setFixedSize(220, 20);
    m_pLayout->setContentsMargins(0, 0, 0, 10);

    // The text is set here and not again, so a change of language reaches the button when a new
    // controller is built.
    m_pCancelButton->setText(tr(QStringLiteral("IDS_BUTTON_CANCEL")));
    connect(m_pCancelButton, &QPushButton::clicked, this, &AddrBookWaitingDlg::OnCancelClicked);
}

void AddrBookWaitingDlg::ShowAnimation(QString strText, int iTotal)
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_pProgressBar || !m_pMessageLabel || !m_pDialog)
        return;
    // Set before the dialog appears, so that a close request from the window system is refused
    // from the start.
    m_pDialog->SetBusy(true);
    if (m_pCancelButton)
        m_pCancelButton->setEnabled(true);
    // Clears a cancel left from the previous job, which would otherwise be read as a cancel of
    // this one.
    m_bCancelled = false;

    // A dialog that is still up from an earlier job keeps its place.
    if (m_pDialog->isHidden())
        CommonUtils::MoveCentre(m_pDialog);

    m_iStep = 0;
    m_iTotal = iTotal;
    m_pProgressBar->setUpdatesEnabled(true);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setMinimum(0);
    // A total of 0 gives the range 0 to 0, which Qt shows as a busy indicator; setCounter leaves
    // the counter blank in that case.
    m_pProgressBar->setMaximum(iTotal);

    UpDateLabel(0, iTotal);
    m_pMessageLabel->setText(strText);

    // Shown without an event loop of its own: the queued results of the worker keep
    // arriving while it is up.
    m_pDialog->setWindowModality(Qt::ApplicationModal);
    m_pDialog->show();
}

// Sets the text on each call but limits the painting. After a paint at 0 ms, calls at 20 and 40 ms
// change the text alone, and one at 60 ms paints and restarts the interval. The first and the last
// count are painted without waiting.
void AddrBookWaitingDlg::UpDateLabel(int iDone, int iTotal)
{
    if (!setCounter(iDone, iTotal))
        return;
    const bool bFirstOrLast = iDone == 0 || iDone == iTotal || !m_timerRepaint.isValid();
    if (bFirstOrLast || m_timerRepaint.elapsed() >= kRepaintIntervalMs)
        paintNow();
}

// Painting the counter and the bar for every record of a batch would cost more than the
// record: a new counter or value is painted with the dialog's repaint (paintNow), at most
// every kRepaintIntervalMs.
bool AddrBookWaitingDlg::setCounter(int iDone, int iTotal)
{
    if (!m_pCounterLabel || !m_pDialog)
        return false;
    const QString strCounter = iTotal != 0
        ? QString::number(iDone) + QLatin1Char('/') + QString::number(iTotal)
        : QString();
    // With updates off, setText causes no paint of its own; paintNow switches them on again.
    m_pCounterLabel->setUpdatesEnabled(false);
    m_pCounterLabel->setText(strCounter);
    return true;
}

void AddrBookWaitingDlg::paintNow()
{
    m_pCounterLabel->setUpdatesEnabled(true);
    if (m_pProgressBar)
        m_pProgressBar->setUpdatesEnabled(true);
    m_pDialog->repaint();
    m_timerRepaint.start();
}

void AddrBookWaitingDlg::UpDateProgress(int iDone, int iTotal)
{
    ADDRBOOK_LOG_SCOPE();
    if (iDone == iTotal) {
        if (m_pCancelButton)
            m_pCancelButton->setEnabled(false);
        // The last step closes the dialog (UpdateProgressBar): a paint of it would not be seen.
        setCounter(iDone, iDone);
        // Forces the closing condition in UpdateProgressBar. With a total of 3 the third call
        // arrives with the step at 2, and without this jump the dialog would stay open.
        m_iStep = m_iTotal;
    } else {
        UpDateLabel(iDone, iTotal);
    }
    logStep(__func__, "Called");
    UpdateProgressBar();
    logStep(__func__, "Finished");
}

void AddrBookWaitingDlg::UpdateProgressBar()
{
    ADDRBOOK_LOG_SCOPE();
    if (m_pProgressBar) {
        // Painted with the dialog's timed repaint (UpDateLabel).
        m_pProgressBar->setUpdatesEnabled(false);
        // The bar gets the step before it is advanced: with a total of 3, the calls for 1/3 and
        // 2/3 set 0 and 1, and the closing call sets 3.
        m_pProgressBar->setValue(m_iStep);
    }
    if (m_iTotal <= m_iStep && m_pMessageLabel) {
        m_pMessageLabel->setText(QString());
        logStep(__func__, "Called");
        CloseWaitingDialog();
        logStep(__func__, "finished");
    }
    // Also runs after CloseWaitingDialog has zeroed the step, which leaves 1; ShowAnimation sets
    // it back to 0 for the next job.
    m_iStep += 1;
}

void AddrBookWaitingDlg::CloseWaitingDialog()
{
    logStep(__func__, "eNTER");
    m_iStep = 0;
    m_iTotal = 0;
    if (m_pDialog) {
        // Must come before close(), because closeEvent ignores the request while the dialog is
        // busy.
        m_pDialog->SetBusy(false);
        m_pDialog->close();
    }
}

void AddrBookWaitingDlg::OnCancelClicked()
{
    ADDRBOOK_LOG_SCOPE();
    m_bCancelled = true;
    logStep(__func__, "Called");
    CloseWaitingDialog();
    logStep(__func__, "Finished");
}

// A cancel is reported once: the controller goes with the answer, and the next
// GetWaitingDlgInstance builds a new one whose flag is false.
bool AddrBookWaitingDlg::GetProgressDlgCancelStatus()
{
    ADDRBOOK_LOG_SCOPE();
    const bool bCancelled = m_bCancelled;
    if (!bCancelled)
        return false;
    // May delete this object: nothing of it is touched afterwards.
    Destroy();
    return true;
}
