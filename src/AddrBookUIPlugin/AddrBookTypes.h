#ifndef ADDRBOOKTYPES_H
#define ADDRBOOKTYPES_H

#include <QHashFunctions>
#include <QList>
#include <QMetaType>
#include <QString>

#include "krvo_sdk.h"

// Signal and slot signatures spell the SDK's memory enumeration this way.
typedef _KRVO_EN_PHONEBOOK_MEMORY ADDRBOOK_TYPE;

// The window's tree uses these beside the SDK's memories and group ids.
constexpr int ADDRBOOK_MEMORY_NONE = 8;
constexpr int ADDRBOOK_GROUP_NONE = -1;

inline size_t qHash(_KRVO_EN_PHONEBOOK_MEMORY memory, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(memory), seed);
}

// The job of a worker thread and the window's current operation.
enum _ADDRBOOK_OPERATION_TYPE {
    ADDRBOOK_OPERATION_DELETE = 0,
    ADDRBOOK_OPERATION_REMOVE_FROM_GROUP = 1,
    ADDRBOOK_OPERATION_ADD = 2,
    ADDRBOOK_OPERATION_EDIT = 3,
    ADDRBOOK_OPERATION_EXPORT_SELECTED = 4,
    ADDRBOOK_OPERATION_EXPORT_ALL = 5,
    ADDRBOOK_OPERATION_IMPORT = 6,
    ADDRBOOK_OPERATION_COPY = 7,
    ADDRBOOK_OPERATION_MOVE = 8,
    ADDRBOOK_OPERATION_READ_TABLE = 9,
    ADDRBOOK_OPERATION_SEARCH_TABLE = 10,
    ADDRBOOK_OPERATION_PICKER_READ_NODES = 11,
    ADDRBOOK_OPERATION_PICKER_READ_GROUPS = 12,
    ADDRBOOK_OPERATION_PICKER_UNGROUPED = 13,
    ADDRBOOK_OPERATION_PICKER_READ_LOCAL = 14,
    ADDRBOOK_OPERATION_NONE = 15
};
typedef _ADDRBOOK_OPERATION_TYPE ADDRBOOK_OPERATION_TYPE;

// One contact: the SDK's record id (-1 before it is stored) and one value per field of
// its memory's profile, in profile order.
struct AddrBookRecord {
    int m_iID = -1;
    QList<QString> m_listData;
};

// One group of Local contacts.
struct AddrBookGroup {
    int m_iID = 0;
    int m_iParentID = 0;
    QString m_strName;
    int m_iMemberCount = 0;
};

// One field of a memory's profile as the SDK describes it.
struct AddrBookField {
    QString m_strKey;       // name used to get and set the value
    QString m_strType;      // "Name", "Mobile", "Number", ...
    QString m_strCaptionId; // language id of the caption
    QString m_strDenied;    // characters refused; "null" = none
    QString m_strAllowed;   // characters accepted; "null" = any
    bool m_bFlag = false;
    int m_iReserved1 = 0;
    int m_iReserved2 = 0;
    int m_iReserved3 = 0;
    int m_iMaxLen = 0;      // maximum length in characters
};

Q_DECLARE_METATYPE(AddrBookRecord)
Q_DECLARE_METATYPE(AddrBookGroup)
Q_DECLARE_METATYPE(AddrBookField)
Q_DECLARE_METATYPE(_KRVO_EN_PHONEBOOK_MEMORY)
Q_DECLARE_METATYPE(_ADDRBOOK_OPERATION_TYPE)

#endif
