#ifndef ADDRBOOKTESTPHONEBOOK_H
#define ADDRBOOKTESTPHONEBOOK_H

#include <QList>
#include <QString>

#include "AddrBookLogic.h"
#include "krvo_sdk.h"

// Phonebook contents written through the logic; -1 when the write fails.
namespace AddrBookTestPhonebook {

// The values are padded with empty ones to the memory's field count.
inline int AddRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const QList<QString>& listValues)
{
    QList<AddrBookField> listFields;
    AddrBookLogic::Instance()->GetAllFields(listFields, enType);
    QList<QString> listPadded = listValues;
    while (listPadded.size() < listFields.size())
        listPadded.append(QString());
    int iId = -1;
    if (AddrBookLogic::Instance()->AddRecord(enType, listPadded, iId) != 0)
        return -1;
    return iId;
}

inline int AddGroup(const QString& strName, int iParentId)
{
    int iId = -1;
    if (AddrBookLogic::Instance()->AddGroup(PB_MEM_LOCAL, strName, iParentId, iId) != 0)
        return -1;
    return iId;
}

} // namespace AddrBookTestPhonebook

#endif
