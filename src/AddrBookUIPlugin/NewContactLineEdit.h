#ifndef NEWCONTACTLINEEDIT_H
#define NEWCONTACTLINEEDIT_H

#include <QLineEdit>

#include "AddrBookTypes.h"

class QKeyEvent;

// One-line editor of a contact field. It carries a copy of the profile field it edits, so
// that the contact form can build its validator and check its value against that field.
// Up and Down move the cursor instead of leaving the editor; number editors drop typed
// characters that the Local mobile field does not allow.
class NewContactLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit NewContactLineEdit(QWidget* parent = nullptr);

    // A number editor is left to right, also in a right-to-left language.
    void setNumberField(bool bNumberField);
    bool isNumberField() const { return m_bNumberField; }
    void setFieldInfo(const AddrBookField& field);
    const AddrBookField& fieldInfo() const { return m_fieldInfo; }

    // The number editors' filter: whether a typed key text may reach a number editor.
    static bool IsNumberKeyAccepted(const QString& strKeyText, int iKey);
    // Characters as they stand inside a bracket expression, with \ ] [ ^ and - escaped.
    static QString BracketEscaped(const QString& strChars);

signals:
    void newContact();
    void showHideSearchControl();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_bNumberField;
    AddrBookField m_fieldInfo;
};

#endif
