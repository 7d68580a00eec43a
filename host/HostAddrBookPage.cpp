#include "HostAddrBookPage.h"

#include <QLabel>
#include <QVBoxLayout>

HostAddrBookPage::HostAddrBookPage(QWidget* parent)
    : QWidget(parent), m_plabelMissing(new QLabel(this))
{
    setObjectName(QStringLiteral("HostAddrBookPage"));
    auto* playout = new QVBoxLayout(this);
    m_plabelMissing->setAlignment(Qt::AlignCenter);
    m_plabelMissing->setWordWrap(true);
    m_plabelMissing->setTextFormat(Qt::PlainText);
    m_plabelMissing->hide();
    playout->addWidget(m_plabelMissing);
}

void HostAddrBookPage::ShowMissingPlugin(const QString& reason)
{
    m_plabelMissing->setText(tr("The address book plug-in is not available, so this page is "
                                "empty.\n\n%1").arg(reason));
    m_plabelMissing->show();
}

void HostAddrBookPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
