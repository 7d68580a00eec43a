#ifndef ADDRBOOKLOGICTESTENV_H
#define ADDRBOOKLOGICTESTENV_H

#include <QDir>
#include <QtTest>

#include "AddrBookLogic.h"
#include "AddrBookTestFolders.h"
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
        return m_folders.SetUp();
    }

    // Before every test: empty phonebooks, the default device, no faults.
    void Reset()
    {
        AddrBookLogic::Destroy();
        AddrBookTestFolders::ResetDevice();
        KRVO_Sim_ResetTransactionCounts();
    }

    void TearDown()
    {
        KRVO_Sim_ClearFaults();
        AddrBookLogic::Destroy();
    }

    QString Path() const { return m_folders.Path(); }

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
    AddrBookTestFolders m_folders;
};

#endif
