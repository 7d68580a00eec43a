/*
 * Gives SDK tests a throwaway data folder and turns the SDK's handles, result codes and allocated
 * texts into plain Qt values. SdkTestFolder must be created first, since it points the simulator
 * at the folder the other calls then work on. Helpers that create a record handle also release it,
 * while WalkSet() leaves its set to the caller.
 */
#ifndef SDK_TEST_FOLDER_H
#define SDK_TEST_FOLDER_H

#include "krvo_sdk.h"
#include "krvo_sim_control.h"

#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A fresh data folder for each test, so every test starts from a new simulated device.
class SdkTestFolder {
public:
    SdkTestFolder()
    {
        // Faults outlive the test that set them, so leftovers go before the first SDK call that
        // matters.
        KRVO_Sim_ClearFaults();
        QVERIFY(m_dir.isValid());
        QCOMPARE(KRVO_Sim_SetDataDirectory(m_dir.path().toUtf8().constData()), int(KRVO_OK));
    }
    QString Path(const QString& name = QString()) const { return name.isEmpty() ? m_dir.path() : m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

inline std::u16string U16(const QString& text)
{
    return text.toStdU16String();
}

// Takes an SDK text and frees it.
inline QString TakeText(char16_t* text)
{
    const QString result = text ? QString::fromUtf16(text) : QString();
    delete[] text;
    return result;
}

using SdkValues = QMap<QString, QString>;

inline int AddRecord(int memory, const SdkValues& values, int* newId = nullptr)
{
    KRVO_HANDLE record = nullptr;
    int result = KRVO_PBSrv_CreateAddrRecord(memory, &record);
    if (result != KRVO_OK)
        return result;
    // Stops at the first value the SDK refuses; the record is then not added, but its handle is
    // still released below.
    for (auto it = values.begin(); it != values.end() && result == KRVO_OK; ++it)
        result = KRVO_PBSrv_AddrRecord_SetValue(record, it.key().toLatin1().constData(), U16(it.value()).c_str());
    int id = 0;
    if (result == KRVO_OK)
        result = KRVO_PBSrv_AddAddrRec(record, &id);
    KRVO_PBSrv_AddrRecord_Release(record);
    if (newId)
        *newId = id;
    return result;
}

inline QString RecordValue(int memory, int id, const char* key)
{
    KRVO_HANDLE record = nullptr;
    if (KRVO_PBSrv_GetAddrRecord(id, memory, &record) != KRVO_OK)
        return QStringLiteral("<no record>");
    char16_t* value = nullptr;
    const int result = KRVO_PBSrv_AddrRecord_GetValue(record, key, &value);
    // The text is a separate allocation, so it can be read after the record is gone.
    KRVO_PBSrv_AddrRecord_Release(record);
    return result == KRVO_OK ? TakeText(value) : QStringLiteral("<no value>");
}

// Walks a record set: each record as its id and the values of the given keys.
struct WalkedRecord {
    int id;
    QStringList values;
};
inline QList<WalkedRecord> WalkSet(KRVO_HANDLE set, const QList<QByteArray>& keys)
{
    QList<WalkedRecord> out;
    for (int r = KRVO_PBSrv_AddrRecordSet_MoveFirst(set); r == KRVO_OK; r = KRVO_PBSrv_AddrRecordSet_MoveNext(set)) {
        // Stands for an id that was not filled in; -1 would not do, because imported records
        // report it.
        WalkedRecord record{-2, {}};
        KRVO_PBSrv_AddrRecordSet_GetID(set, &record.id);
        for (const QByteArray& key : keys) {
            char16_t* value = nullptr;
            record.values << (KRVO_PBSrv_AddrRecordSet_GetValue(set, key.constData(), &value) == KRVO_OK
                                  ? TakeText(value) : QStringLiteral("<no value>"));
        }
        out << record;
    }
    return out;
}

inline int MemorySize(int memory)
{
    int used = -1;
    return KRVO_PBSrv_GetSize(memory, &used) == KRVO_OK ? used : -1;
}

#endif
