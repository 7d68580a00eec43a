/*
 * Builds a separate top-level window that names the number being called; its button just closes
 * it.
 */
#include "HostCallWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

HostCallWindow::HostCallWindow(const QString& kind, const QString& number, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    // The creator keeps no pointer, so closing by button or title bar must also free the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HostCallWindow"));
    setWindowTitle(tr("%1 call").arg(kind));
    auto* playout = new QVBoxLayout(this);
    auto* plabel = new QLabel(this);
    // Keeps markup characters in the number literal.
    plabel->setTextFormat(Qt::PlainText);
    plabel->setText(tr("Calling %1 ...").arg(number));
    playout->addWidget(plabel);
    auto* pbuttonHangUp = new QPushButton(tr("Hang up"), this);
    playout->addWidget(pbuttonHangUp, 0, Qt::AlignCenter);
    connect(pbuttonHangUp, &QPushButton::clicked, this, &QWidget::close);
    resize(260, 100);
}
