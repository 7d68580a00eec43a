#ifndef PLUGINTESTENVIRONMENT_H
#define PLUGINTESTENVIRONMENT_H

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWidget>

#include "CommonUtils.h"
#include "krvo_sim_control.h"

// A private host data folder and simulated device for one test program, and message boxes
// answered with Ok without a person.
class PluginTestEnvironment
{
public:
    bool Prepare()
    {
        if (!m_dir.isValid())
            return false;
        qputenv("ADDRBOOK_HOST_DATA_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("host"))));
        const QByteArray device = QFile::encodeName(m_dir.filePath(QStringLiteral("device")));
        qputenv("KRVO_DATA_DIR", device);
        if (KRVO_Sim_SetDataDirectory(device.constData()) != 0)
            return false;
        CommonUtils::SetMessageBoxHook([](const MessageBoxCall&) { return int(QMessageBox::Ok); });
        return true;
    }

    // Address book windows alive in the application, built completely or not.
    static int AddrBookWindowCount()
    {
        int iCount = 0;
        const QWidgetList listWidgets = QApplication::allWidgets();
        for (const QWidget* pwidget : listWidgets) {
            if (pwidget->inherits("AddrBookDlg"))
                ++iCount;
        }
        return iCount;
    }

private:
    QTemporaryDir m_dir;
};

#endif
