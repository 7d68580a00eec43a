#ifndef ADDRBOOKWAITINGDLG_H
#define ADDRBOOKWAITINGDLG_H

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>

class QCloseEvent;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The visible progress dialog. While a job runs (busy) it refuses to be closed, and Esc
// never closes it: only its controller closes it.
class ABWaitingDlg : public QDialog
{
public:
    ABWaitingDlg(QWidget* parent, Qt::WindowFlags flags);
    ~ABWaitingDlg() override;

    void CreateOuterFrame();
    void SetBusy(bool bBusy) { m_bBusy = bBusy; }
    bool IsBusy() const { return m_bBusy; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool m_bBusy;
    QFrame* m_pOuterFrame;
};

// The process-wide controller of the batch progress dialog: a hidden child of the widget
// it is first asked for with. The window drives it from the GUI thread, one step per
// processed record; Cancel only closes the dialog and raises a flag that the window asks
// for (GetProgressDlgCancelStatus) before it stops its worker.
class AddrBookWaitingDlg : public QWidget
{
    Q_OBJECT

public:
    static AddrBookWaitingDlg* GetWaitingDlgInstance(QWidget* parent);
    static void Destroy();

    void ShowAnimation(QString strText, int iTotal);
    void UpDateLabel(int iDone, int iTotal);
    void UpDateProgress(int iDone, int iTotal);
    // True when the job was cancelled; the singleton (normally this object) is then deleted.
    bool GetProgressDlgCancelStatus();
    // Cancel was pressed (or asked for) since the dialog was last shown; deletes nothing.
    bool IsCancelled() const { return m_bCancelled; }

    static QString tr(const QString& strId);

public slots:
    void CloseWaitingDialog();
    void UpdateProgressBar();
    void OnCancelClicked();

private:
    AddrBookWaitingDlg(QWidget* parent, Qt::WindowFlags flags);
    ~AddrBookWaitingDlg() override;

    void initDialog(QWidget* parent);
    void buildLayout();
    // The counter's new text, painted later; false without a counter or dialog.
    bool setCounter(int iDone, int iTotal);
    void paintNow();

    static AddrBookWaitingDlg* m_pInst;

    QPointer<ABWaitingDlg> m_pDialog;
    QVBoxLayout* m_pLayout;
    QPointer<QLabel> m_pMessageLabel;
    QPointer<QLabel> m_pCounterLabel;
    QPointer<QProgressBar> m_pProgressBar;
    int m_iStep;
    int m_iTotal;
    QPointer<QPushButton> m_pCancelButton;
    bool m_bCancelled;
    // Since the dialog was last painted at once.
    QElapsedTimer m_timerRepaint;
    static constexpr qint64 kRepaintIntervalMs = 50;
};

#endif
