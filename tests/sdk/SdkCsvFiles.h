#ifndef SDK_CSV_FILES_H
#define SDK_CSV_FILES_H

#include "SdkTestFolder.h"

#include <QFile>
#include <QStringEncoder>

// Writing CSV files for the SDK to read, and reading them through its file calls.
inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray Encode(const char* encoding, const QString& text)
{
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// Imports into the given memory and walks the result.
inline int ImportFile(const QString& path, const int* map, int memory, const QList<QByteArray>& keys,
                      QList<WalkedRecord>& out)
{
    KRVO_HANDLE set = nullptr;
    const int result = KRVO_PBSrv_ImportFromFile(U16(path).c_str(), map, memory, &set);
    if (result == KRVO_OK) {
        out = WalkSet(set, keys);
        KRVO_PBSrv_AddrRecordSet_Release(set);
    }
    return result;
}

// The header names as KRVO_PBSrv_GetFileFieldDescription gives them; empty when it fails.
inline QString FieldDescription(const QString& path, int* result = nullptr)
{
    int size = 0;
    int r = KRVO_PBSrv_GetFileFieldDescription(U16(path).c_str(), nullptr, &size);
    QByteArray buffer;
    if (r == KRVO_ERR_MORE_DATA) {
        buffer.fill('\0', size);
        r = KRVO_PBSrv_GetFileFieldDescription(U16(path).c_str(), buffer.data(), &size);
    }
    if (result)
        *result = r;
    return r == KRVO_OK ? QString::fromUtf8(buffer.constData()) : QString();
}

#endif
