#ifndef EXTENDDIALOG_H
#define EXTENDDIALOG_H

#include <QDialog>
#include <QPointer>

#include "HostCoreGlobal.h"

class QVBoxLayout;

// The host's dialog frame. Callers either set a layout on it directly or hand
// it one content widget with AddMainWidget. The frame makes the content widget
// its child (so it goes with the frame), and a caller may delete it earlier.
// Each time it is shown it opens centred on the window it belongs to
// (CommonUtils::MoveCentre).
class HOSTCORE_EXPORT ExtendDialog : public QDialog
{
    Q_OBJECT
public:
    enum enWidgetType
    {
        WidgetTypePlain = 0,  // no frame margins
        WidgetTypeDialog = 1  // the standard dialog frame
    };

    ExtendDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowCloseButtonHint,
                 int widgetType = WidgetTypeDialog, bool resizable = false);
    ~ExtendDialog() override;

    void AddMainWidget(QWidget* widget);
    QWidget* GetMainWidget() const;
    int GetWidgetType() const;

    void setWindowTitle(const QString& title);
    void setWindowFlags(Qt::WindowFlags flags);

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_iWidgetType;
    bool m_bResizable;
    bool m_bKeepPlace = false;  // shown again after a change of flags
    QPointer<QWidget> m_pMainWidget;
};

#endif
