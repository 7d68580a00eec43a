/*
 * Shows notifications as lines of a list, with a button that clears them. The list widget is the
 * only store: AddEntry appends to it and Entries reads the lines back from it, so after a clear
 * Entries is empty too.
 */
#include "HostNotifyLogPane.h"

#include <QListWidget>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include "HostLanguageTexts.h"
#include "HostNotificationNames.h"

HostNotifyLogPane::HostNotifyLogPane(QWidget* parent)
    : QWidget(parent), m_plistEntries(new QListWidget(this)), m_pbuttonClear(new QPushButton(this))
{
    setObjectName(QStringLiteral("HostNotifyLogPane"));
    auto* playout = new QVBoxLayout(this);
    playout->addWidget(m_plistEntries);
    connect(m_pbuttonClear, &QPushButton::clicked, m_plistEntries, &QListWidget::clear);
    playout->addWidget(m_pbuttonClear, 0, Qt::AlignRight);
    ApplyLanguage();
}

// Only the button has a translated text; lines already in the list stay as they were written.
void HostNotifyLogPane::ApplyLanguage()
{
    m_pbuttonClear->setText(HostLanguageTexts::Text("IDS_HOST_CLEAR"));
}

void HostNotifyLogPane::AddEntry(const QString& channel, unsigned int id, unsigned int param1,
                                 unsigned int param2)
{
    // Each arg call fills the lowest placeholders left, so the calls must follow the numbering:
    // time and channel take %1 and %2, then id, name and the two parameters take %3 to %6.
    // Parameters 1 and 0 end the line with "param1=1 param2=0".
    const QString strLine = QStringLiteral("%1  %2  %3 (%4)  param1=%5 param2=%6")
                                .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")),
                                     channel)
                                .arg(id)
                                .arg(HostNotificationName(id))
                                .arg(param1)
                                .arg(param2);
    m_plistEntries->addItem(strLine);
    // Brings the newest line into view even if the user had scrolled up.
    m_plistEntries->scrollToBottom();
}

QStringList HostNotifyLogPane::Entries() const
{
    QStringList listEntries;
    for (int i = 0; i < m_plistEntries->count(); ++i)
        listEntries << m_plistEntries->item(i)->text();
    return listEntries;
}
