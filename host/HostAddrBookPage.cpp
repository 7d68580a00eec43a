/*
 * Hosts the plug-in's window and reports size changes through resized(), so that the window can be
 * refitted. The message label stays hidden until ShowMissingPlugin stores a reason and shows it.
 * ApplyLanguage rebuilds the text from that stored reason, so a language switch keeps it.
 */
#include "HostAddrBookPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "HostLanguageTexts.h"

HostAddrBookPage::HostAddrBookPage(QWidget* parent)
    : QWidget(parent), m_plabelMissing(new QLabel(this))
{
    setObjectName(QStringLiteral("HostAddrBookPage"));
    auto* playout = new QVBoxLayout(this);
    m_plabelMissing->setAlignment(Qt::AlignCenter);
    m_plabelMissing->setWordWrap(true);
    // A reason may hold paths or loader messages; plain text keeps "<" or "&" in them from being
    // read as markup.
    m_plabelMissing->setTextFormat(Qt::PlainText);
    m_plabelMissing->hide();
    playout->addWidget(m_plabelMissing);
}

void HostAddrBookPage::ShowMissingPlugin(const QString& reason)
{
    m_strMissingReason = reason;
    ApplyLanguage();
    m_plabelMissing->show();
}

void HostAddrBookPage::ApplyLanguage()
{
    m_plabelMissing->setText(HostLanguageTexts::Text("IDS_HOST_PLUGIN_MISSING") +
                             QStringLiteral("\n\n") + m_strMissingReason);
}

void HostAddrBookPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized();
}
