#ifndef NEWCONTACTTEXTEDIT_H
#define NEWCONTACTTEXTEDIT_H

#include <QTextEdit>

#include "AddrBookTypes.h"

// The remarks editor of the contact form, with a copy of the remarks field.
class NewContactTextEdit : public QTextEdit
{
public:
    explicit NewContactTextEdit(QWidget* parent = nullptr) : QTextEdit(parent) {}

    void setFieldInfo(const AddrBookField& field) { m_fieldInfo = field; }
    const AddrBookField& fieldInfo() const { return m_fieldInfo; }

private:
    AddrBookField m_fieldInfo;
};

#endif
