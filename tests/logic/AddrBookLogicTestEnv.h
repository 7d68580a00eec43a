#ifndef ADDRBOOKLOGICTESTENV_H
#define ADDRBOOKLOGICTESTENV_H

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "AddrBookLogic.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

// A simulated device and host settings in a temporary folder, and a fresh logic object
// (with an empty profile cache) for every test.
class AddrBookLogicTestEnv
{
public:
    bool SetUp()
    {
        if (!m_dir.isValid())
            return false;
        qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(m_dir.path()).filePath("host").toUtf8());
        return KRVO_Sim_SetDataDirectory(QDir(m_dir.path()).filePath("sdk").toUtf8().constData())
            == KRVO_OK;
    }

    // Before every test: empty phonebooks, the default device, no faults.
    void Reset()
    {
        AddrBookLogic::Destroy();
        KRVO_Sim_ClearFaults();
        KRVO_Sim_ResetAll();
        KRVO_Sim_WaitForEvents();
        KRVO_Sim_ResetTransactionCounts();
        CommonUtils::SetShuttingDown(false);
        QFile::remove(CommonUtils::GetSettingsFilePath());
    }

    void TearDown()
    {
        KRVO_Sim_ClearFaults();
        AddrBookLogic::Destroy();
    }

    QString Path() const { return m_dir.path(); }

    static QString UserDataDirectory()
    {
        char16_t* pszPath = nullptr;
        if (KRVO_GetUserDataDirectory(&pszPath) != KRVO_OK)
            return QString();
        const QString strPath = QString::fromUtf16(pszPath);
        delete[] pszPath;
        return strPath;
    }

    // Begins and ends of SDK transactions on the memory since the last Reset balance.
    static bool TransactionsBalanced(int iMemory)
    {
        int iBegins = 0;
        int iEnds = 0;
        KRVO_Sim_GetTransactionCounts(iMemory, &iBegins, &iEnds);
        return iBegins == iEnds;
    }

    static int Begins(int iMemory)
    {
        int iBegins = 0;
        int iEnds = 0;
        KRVO_Sim_GetTransactionCounts(iMemory, &iBegins, &iEnds);
        return iBegins;
    }

private:
    QTemporaryDir m_dir;
};

#endif
