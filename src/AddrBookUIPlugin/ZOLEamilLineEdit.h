#ifndef ZOLEAMILLINEEDIT_H
#define ZOLEAMILLINEEDIT_H

#include <QLabel>
#include <QPointer>

#include "AddrBookTypes.h"

class QMouseEvent;
class ZOLNewContactLineEdit;

// The e-mail address of a contact: a label that shows it as plain text and, on a double-click,
// an inline editor on the same rectangle. The address is always read from the editor.
class ZOLEamilLineEdit : public QLabel
{
    Q_OBJECT

public:
    explicit ZOLEamilLineEdit(QWidget* parent = nullptr);
    ~ZOLEamilLineEdit() override;

    void setFieldInfo(const AddrBookField& field) { m_fieldInfo = field; }
    const AddrBookField& fieldInfo() const { return m_fieldInfo; }
    ZOLNewContactLineEdit* lineEdit() const { return m_pLineEdit; }

    void setCustomText(const QString& strText);
    QString custtext() const;
    void setCustomReadOnly(bool bReadOnly);
    void setCustomMaxLength(int iMaxLen);
    void setCustomContextMenuPolicy(Qt::ContextMenuPolicy policy);
    void setCustomParent(QWidget* parent);
    void setCustomGeometry(int x, int y, int w, int h);
    void setCustomContentsMargins(int left, int top, int right, int bottom);

public slots:
    void OnShowMyLineEdit();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    AddrBookField m_fieldInfo;
    // A sibling, not a child: its parent may delete it first.
    QPointer<ZOLNewContactLineEdit> m_pLineEdit;
};

#endif
