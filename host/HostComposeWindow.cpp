/*
 * Shows recipients and text in editable fields and lets a caller-supplied picker change the
 * recipients. The recipient field itself holds the list as one ";"-separated string; there is no
 * second copy to keep in step. OnPickRecipients splits that string, hands the numbers to the
 * picker and joins the result back into the field.
 */
#include "HostComposeWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

HostComposeWindow::HostComposeWindow(const QString& kind, NumberPicker picker, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_fnPicker(std::move(picker)),
      m_peditRecipients(new QLineEdit(this)),
      m_peditText(new QPlainTextEdit(this)),
      m_plabelStatus(new QLabel(this))
{
    // The window frees itself on close, so a pointer kept elsewhere dangles after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HostComposeWindow"));
    setWindowTitle(tr("New %1").arg(kind));
    resize(420, 300);

    auto* playout = new QVBoxLayout(this);
    auto* pform = new QFormLayout();
    auto* prowRecipients = new QHBoxLayout();
    prowRecipients->addWidget(m_peditRecipients, 1);
    auto* pbuttonPick = new QPushButton(tr("Pick recipients..."), this);
    pbuttonPick->setObjectName(QStringLiteral("HostComposePickButton"));
    // An empty std::function converts to false, which greys the button out when no picker was
    // given.
    pbuttonPick->setEnabled(static_cast<bool>(m_fnPicker));
    prowRecipients->addWidget(pbuttonPick);
    pform->addRow(tr("To:"), prowRecipients);
    pform->addRow(tr("Text:"), m_peditText);
    playout->addLayout(pform);
    m_plabelStatus->setTextFormat(Qt::PlainText);
    m_plabelStatus->setText(tr("This %1 stand-in shows what it was given; it sends nothing.")
                                .arg(kind));
    playout->addWidget(m_plabelStatus);
    auto* pbuttonClose = new QPushButton(tr("Close"), this);
    playout->addWidget(pbuttonClose, 0, Qt::AlignRight);

    connect(pbuttonPick, &QPushButton::clicked, this, &HostComposeWindow::OnPickRecipients);
    connect(pbuttonClose, &QPushButton::clicked, this, &QWidget::close);
}

void HostComposeWindow::SetRecipients(const QString& recipients)
{
    m_peditRecipients->setText(recipients);
}

void HostComposeWindow::SetText(const QString& text)
{
    m_peditText->setPlainText(text);
}

QString HostComposeWindow::Recipients() const
{
    return m_peditRecipients->text();
}

QString HostComposeWindow::Text() const
{
    return m_peditText->toPlainText();
}

QList<QString> HostComposeWindow::SplitRecipients(const QString& recipients)
{
    QList<QString> listNumbers;
    // SkipEmptyParts drops "" but not blanks, hence the second test after trimming: "123; ;456;"
    // splits into "123", " " and "456", and yields "123" and "456".
    const QStringList listParts = recipients.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& strPart : listParts) {
        const QString strNumber = strPart.trimmed();
        if (!strNumber.isEmpty())
            listNumbers.append(strNumber);
    }
    return listNumbers;
}

void HostComposeWindow::OnPickRecipients()
{
    // The slot is public and can be called without the button; calling an empty std::function
    // would throw.
    if (!m_fnPicker)
        return;
    // The picker works on a local list, so when it returns false the field keeps what the user
    // typed, whatever was done to the list.
    QList<QString> listNumbers = SplitRecipients(Recipients());
    if (!m_fnPicker(listNumbers)) {
        m_plabelStatus->setText(tr("No recipients were picked."));
        return;
    }
    SetRecipients(QStringList(listNumbers).join(QLatin1Char(';')));
    m_plabelStatus->setText(tr("%n recipient(s) picked.", nullptr, int(listNumbers.size())));
}
