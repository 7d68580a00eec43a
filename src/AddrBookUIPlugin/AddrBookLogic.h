#ifndef ADDRBOOKLOGIC_H
#define ADDRBOOKLOGIC_H

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

#include <functional>

#include "AddrBookTypes.h"
#include "AddrBookUICommon.h"

class AddrBookImportedRecords;

// The one road to the device SDK: field profiles, records, groups, capacity, import and
// export, validation, and the SDK's events turned into signals. A process-wide singleton.
//
// Results: 0 success, 1 failure, -1 a field-count or capacity problem, 18 a group name
// already used under the same parent.
class AddrBookLogic : public QObject
{
    Q_OBJECT

public:
    typedef QList<AddrBookField> vecfield;

    static AddrBookLogic* Instance();
    static void Destroy();

    // SDK events
    void RegisterCallbacks();
    void unSDKRegisterEvent();
    static int OnDeviceMgrInitEvent(int event, void* data);

    // Device state
    bool GetSystemModeStatus();
    bool IsSimValidForPB();
    bool GetSortPreserve();
    void ClearDeviceInfo();

    // Field profiles
    int GetAllFields(QList<AddrBookField>& listFields, _KRVO_EN_PHONEBOOK_MEMORY enType);
    void GetFieldNames(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<QString>& listNames);
    void GetPhoneFieldLangID(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<QString>& listIds);
    int GetMobileIndex();
    void GetRegExpForNewContactDlg(_KRVO_EN_PHONEBOOK_MEMORY enType, QString& strAllowed,
                                   QString strKey);
    int GetAllFieldsForOutlook(QList<QString>& listKeys, _KRVO_EN_PHONEBOOK_MEMORY enType);
    // A negative maximum means no limit.
    void GetFieldString(QString& strOut, QString strValue, int iMaxLen,
                        _KRVO_EN_PHONEBOOK_MEMORY enType);

    // Records
    int GetRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, QList<QString>& listValues);
    // The same with the memory's fields read before: a list of records asks for them once.
    int GetRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, const vecfield& listFields,
                  QList<QString>& listValues);
    int AddRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, QList<QString> listValues, int& iNewId);
    int UpdateRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId,
                     const QList<QString>& listValues);
    int DelRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const int& iRecordId);
    int GetRecordInGroup(QList<AddrBookRecord>& listRecords, _KRVO_EN_PHONEBOOK_MEMORY enType,
                         int iGroupId);
    int getRecordInRoot(QList<AddrBookRecord>& listRecords, _KRVO_EN_PHONEBOOK_MEMORY enType,
                        int iGroupId, QList<AddrBookField> listFields);
    int getRecordsFromRecList(_KRVO_EN_PHONEBOOK_MEMORY enType, void* hRecordSet,
                              QList<AddrBookRecord>& listRecords);
    QString GetRecordImage(_KRVO_EN_PHONEBOOK_MEMORY enType, QString strNumber);
    int GetAddrRecordCount(_KRVO_EN_PHONEBOOK_MEMORY enType);
    int GetAddrCapacity(_KRVO_EN_PHONEBOOK_MEMORY enType, int& iCapacity, int& iUsed);

    // Record values
    bool createAddrRecSetValues(_KRVO_EN_PHONEBOOK_MEMORY enType, void*& hRecord,
                                QList<QString> listValues, QList<AddrBookField> listFields,
                                int& iNonEmptyCount);
    bool isValidPhoneNum(QString strValue);
    // A number field: its type is "Mobile" or "Number", or its key names a phone.
    static bool IsPhoneField(const AddrBookField& field);
    // The one rule for a number field, kept by the writer and the contact form alike: every
    // character is a digit, + * #, or one the field's profile allows (the pause characters).
    static bool IsValidPhoneValue(const AddrBookField& field, const QString& strValue);
    // The one clean-up of a number, applied by the writer, the contact form and the import:
    // without its blanks (every Unicode space), hyphens, dots, parentheses and slashes, and
    // with decimal digits of any script as ASCII digits. What else it holds stays, for the
    // number rule to refuse.
    static QString StripNumberFormatting(QString strValue);
    // 0 acceptable, -1 no '@', -2 a character outside ASCII
    int IsValidEmail(QString strValue);
    // The number rule of the picture look-ups: the stored number holds the last 8 characters
    // of the number asked for and is itself part of it; nothing matches an empty number.
    static bool numberMatches(const QString& strStored, const QString& strNumber);
    // strPath when it names a regular file inside the user-data "photo/" folder, else "".
    QString picturePathInPhotoFolder(const QString& strPath);

    // Groups (Local memory only). The caller owns and deletes the groups of GetGroups.
    int GetGroups(QList<AddrBookGroup*>& listGroups, _KRVO_EN_PHONEBOOK_MEMORY enType);
    int GetGroupInfo(_KRVO_EN_PHONEBOOK_MEMORY enType, AddrBookGroup& group);
    // iOwnGroupId: a group that may hold the name without a clash (the one being renamed).
    int IsGroupAlreadyExists(_KRVO_EN_PHONEBOOK_MEMORY enType, QString strName, int iParentId,
                             int iOwnGroupId = -1);
    int AddGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, QString strName, int iParentId, int& iNewId);
    int UpdateGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId, QString strNewName,
                    int iParentId);
    int DelGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iGroupId);
    int AddAddrToGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, int iGroupId);
    int RemoveAddrFromGroup(_KRVO_EN_PHONEBOOK_MEMORY enType, int iRecordId, int iGroupId);

    // Import and export. A field map holds one entry per field of the destination
    // profile: a source column, or -1 for none.
    int ExportToFile(QString strPath, const QList<int>& listRecordIds,
                     _KRVO_EN_PHONEBOOK_MEMORY enType);
    int ImportFromFile(QString strPath, const QList<int>& listFieldMap,
                       QList<AddrBookRecord>& listRecords, _KRVO_EN_PHONEBOOK_MEMORY enType);
    int ImportFromOutlook(QString strClient, const QList<int>& listFieldMap,
                          QList<AddrBookRecord>& listRecords, _KRVO_EN_PHONEBOOK_MEMORY enType);
    // The same imports, their contacts left in the SDK's set for TakeImportedRecords: 0 with
    // the set in records (any set it held before is released), else 1.
    int ImportFromFile(QString strPath, const QList<int>& listFieldMap,
                       AddrBookImportedRecords& records, _KRVO_EN_PHONEBOOK_MEMORY enType);
    int ImportFromOutlook(QString strClient, const QList<int>& listFieldMap,
                          AddrBookImportedRecords& records, _KRVO_EN_PHONEBOOK_MEMORY enType);
    // The next at most iMax records of the import (at least one), in source order, as the
    // whole import makes them: listRecords is cleared first. 0, or 1 when the set is empty
    // or cannot be read (listRecords keeps what was read before).
    int TakeImportedRecords(AddrBookImportedRecords& records, int iMax,
                            QList<AddrBookRecord>& listRecords);
    bool IsOutlookInstalled(QString strClient);

    // Registers the plug-in's own types with Qt's meta-type system (done by Instance()).
    static void RegisterMetaTypes();

    // The one walk over a record set, from its current record on, for the logic and the
    // workers alike: fnGoOn is asked before each record; fnRecord gets the record (its id
    // and one value per field, in profile order) and returns whether to go on. The walk
    // ends there, at the set's end or at the first SDK failure. Returns 0 or that failure.
    static int WalkRecordSet(void* hRecordSet, const vecfield& listFields,
                             const std::function<bool()>& fnGoOn,
                             const std::function<bool(AddrBookRecord&&)>& fnRecord);
    // One value per field of a single record, appended in profile order; 0 or the SDK's
    // failure.
    static int ReadRecordValues(void* hRecord, const vecfield& listFields,
                                QList<QString>& listValues);

signals:
    void signalSimStatus(bool bUsable);
    void signalNetStatus(bool bUp);
    void signalDeviceConnected(bool bConnected);
    void signalAddrBookSimReady();
    void signalAddrBookDeviceReady();

private:
    AddrBookLogic();
    ~AddrBookLogic() override;
    Q_DISABLE_COPY(AddrBookLogic)

    int handleEvent(int event);
    void emitDeviceInitFinished();
    void emitRadioSwitchChanged();

    bool lookUpProfile(_KRVO_EN_PHONEBOOK_MEMORY enType, vecfield& listFields);
    void storeProfile(_KRVO_EN_PHONEBOOK_MEMORY enType, const vecfield& listFields, int iSimType);
    void setMobileIndex(int iMobileIndex);
    void dropSimProfileUnlessFor(int iSimType);
    void dropSimProfile();
    int walkRecordSet(void* hRecordSet, const vecfield& listFields,
                      QList<AddrBookRecord>& listRecords);
    void cutNamesToCoding(_KRVO_EN_PHONEBOOK_MEMORY enType, const vecfield& listFields,
                          QList<AddrBookRecord>& listRecords);
    int openImportedRecords(const char* pszSdkName, int iSdkResult,
                            AddrBookImportedRecords& records, _KRVO_EN_PHONEBOOK_MEMORY enType);
    int readAllImportedRecords(AddrBookImportedRecords& records, QList<AddrBookRecord>& listRecords);
    void prepareImportedRecords(_KRVO_EN_PHONEBOOK_MEMORY enType, const vecfield& listFields,
                                QList<AddrBookRecord>& listRecords);
    bool isFieldMapForProfile(const QList<int>& listFieldMap, _KRVO_EN_PHONEBOOK_MEMORY enType);
    bool cutValue(const AddrBookField& field, QString& strValue);

    static AddrBookLogic* m_pInstance;
    static QMutex m_mutexInstance;

    QMutex m_mutexProfiles;
    QHash<_KRVO_EN_PHONEBOOK_MEMORY, vecfield> m_hashProfiles;
    // The SIM type the cached SIM profile was read for; -1 when unknown.
    int m_iSimTypeOfProfile = -1;
    int m_iMobileIndex;
};

#endif
