#include "ExtendDialog.h"

#include <QLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "CommonUtils.h"

ExtendDialog::ExtendDialog(QWidget* parent, Qt::WindowFlags flags, int widgetType, bool resizable)
    : QDialog(parent, flags)
    , m_iWidgetType(widgetType)
    , m_bResizable(resizable)
{
    setObjectName(QStringLiteral("ExtendDialog"));
    setSizeGripEnabled(resizable);
    // No layout is set here: callers that lay out the frame themselves call
    // setLayout, the others hand over one widget with AddMainWidget.
}

ExtendDialog::~ExtendDialog() = default;

void ExtendDialog::AddMainWidget(QWidget* widget)
{
    if (widget == nullptr) {
        qWarning("ExtendDialog::AddMainWidget: no widget");
        return;
    }
    if (m_pMainWidget && m_pMainWidget != widget && layout() != nullptr) {
        layout()->removeWidget(m_pMainWidget);
        m_pMainWidget->hide();
    }
    m_pMainWidget = widget;
    QLayout* frameLayout = layout();
    if (frameLayout == nullptr) {
        frameLayout = new QVBoxLayout(this);
        // The content widget fills the frame; callers size the frame themselves.
        frameLayout->setContentsMargins(0, 0, 0, 0);
        frameLayout->setSpacing(0);
    }
    if (frameLayout->indexOf(widget) < 0) {
        frameLayout->addWidget(widget);
    }
    widget->show();
}

QWidget* ExtendDialog::GetMainWidget() const
{
    return m_pMainWidget.data();
}

int ExtendDialog::GetWidgetType() const
{
    return m_iWidgetType;
}

void ExtendDialog::setWindowTitle(const QString& title)
{
    QDialog::setWindowTitle(title);
}

void ExtendDialog::setWindowFlags(Qt::WindowFlags flags)
{
    // Without a window type the frame stays a dialog; a hidden frame keeps
    // its visibility, a shown one is shown again (Qt hides it on a change).
    if ((flags & Qt::WindowType_Mask) == 0) {
        flags |= Qt::Dialog;
    }
    const bool wasVisible = isVisible();
    QDialog::setWindowFlags(flags);
    if (wasVisible) {
        m_bKeepPlace = true;
        show();
        m_bKeepPlace = false;
    }
}

void ExtendDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // By now the frame has its size; a window manager's own show (spontaneous),
    // a re-show after a change of flags and a frame embedded as a child widget
    // keep their place.
    if (isWindow() && !event->spontaneous() && !m_bKeepPlace) {
        CommonUtils::MoveCentre(this);
    }
}
