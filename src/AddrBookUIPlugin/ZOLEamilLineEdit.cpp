#include "ZOLEamilLineEdit.h"

#include "ZOLNewContactLineEdit.h"

ZOLEamilLineEdit::ZOLEamilLineEdit(QWidget* parent) : QLabel(parent, Qt::WindowFlags())
{
    hide();
    // The address is shown as it was typed: never as markup, never as a link to open.
    setTextFormat(Qt::PlainText);
    setOpenExternalLinks(false);
    setTextInteractionFlags(Qt::NoTextInteraction);
    m_pLineEdit = new ZOLNewContactLineEdit(parent);
    connect(m_pLineEdit.data(), &ZOLNewContactLineEdit::onHideMyLine, this,
            &ZOLEamilLineEdit::OnShowMyLineEdit);
}

ZOLEamilLineEdit::~ZOLEamilLineEdit()
{
    delete m_pLineEdit.data();
    m_pLineEdit = nullptr;
}

void ZOLEamilLineEdit::setCustomText(const QString& strText)
{
    setText(strText);
    if (m_pLineEdit)
        m_pLineEdit->setText(strText);
}

QString ZOLEamilLineEdit::custtext() const
{
    return m_pLineEdit ? m_pLineEdit->text() : QString();
}

void ZOLEamilLineEdit::setCustomReadOnly(bool bReadOnly)
{
    if (m_pLineEdit)
        m_pLineEdit->setReadOnly(bReadOnly);
}

void ZOLEamilLineEdit::setCustomMaxLength(int iMaxLen)
{
    if (m_pLineEdit)
        m_pLineEdit->setMaxLength(iMaxLen);
}

void ZOLEamilLineEdit::setCustomContextMenuPolicy(Qt::ContextMenuPolicy policy)
{
    setContextMenuPolicy(policy);
    if (m_pLineEdit)
        m_pLineEdit->setContextMenuPolicy(policy);
}

void ZOLEamilLineEdit::setCustomParent(QWidget* parent)
{
    setParent(parent);
    if (m_pLineEdit)
        m_pLineEdit->setParent(parent);
}

void ZOLEamilLineEdit::setCustomGeometry(int x, int y, int w, int h)
{
    setGeometry(x, y, w, h);
    if (m_pLineEdit)
        m_pLineEdit->setGeometry(x, y, w, h);
}

void ZOLEamilLineEdit::setCustomContentsMargins(int left, int top, int right, int bottom)
{
    setContentsMargins(left, top, right, bottom);
    if (m_pLineEdit)
        m_pLineEdit->setTextMargins(left, top, right, bottom);
}

void ZOLEamilLineEdit::OnShowMyLineEdit()
{
    if (m_pLineEdit)
        setCustomText(m_pLineEdit->text());
    show();
}

void ZOLEamilLineEdit::mouseDoubleClickEvent(QMouseEvent* /*event*/)
{
    hide();
    if (m_pLineEdit) {
        m_pLineEdit->setFocus(Qt::OtherFocusReason);
        m_pLineEdit->show();
    }
}
