#ifndef ADDRBOOKUISERVICE_H
#define ADDRBOOKUISERVICE_H

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include "HostInterfaces.h"

class AddrBookDlg;
class QWidget;

// The process-wide object behind the plug-in object: owns the main window, builds it on
// first use, embeds it where the host asks, passes host notifications to it and serves
// the phonebook interface that other plug-ins get through QueryInterface(4097).
// GUI thread only.
class CAddrBookUIService : public QObject, public IAddrBookUIPlugin
{
    Q_OBJECT
    Q_INTERFACES(IAddrBookUIPlugin)

public:
    // The service, created (and initialised) on the first call.
    static CAddrBookUIService* instance();
    // The service when it exists; never creates it.
    static CAddrBookUIService* existingInstance();
    static void Destroy();

    bool Init();
    int constructDialog(QWidget* parent);
    bool createWindow(QWidget* parent);
    bool ShowWindow(QWidget* parent, QRect& rect);
    void FitSize(QRect& rect);
    void Hide();
    int DoModal();
    void unSDKRegisterEvent();
    int Notify(unsigned int id, unsigned int param1, unsigned int param2);

    bool SaveNumberToAddrBook(QString number, QWidget* parent) override;
    void SearchMobile(QString number, QString name, int& count, bool exact) override;
    bool OpenNumSelectDlg(bool multi, FIELD_TYPE type, QList<QString>& numbers) override;
    bool SaveNumberToSIM(QString number, QWidget* parent) override;
    QString GetNumberHeadImage(QString number) override;
    bool SaveEmail(QString address) override;

    // The main window once it has been built completely; null before, and while a build
    // that failed half-way is kept.
    AddrBookDlg* GetWindow() const;

private:
    friend class TestAddrBookUIService;

    CAddrBookUIService();
    ~CAddrBookUIService() override;
    Q_DISABLE_COPY(CAddrBookUIService)

    int buildWindow(QWidget* parent);
    bool ensureWindow();
    static bool isNetworkServiceUp();

    static CAddrBookUIService* m_pInstance;

    AddrBookDlg* m_pAddrBookDlg;
    bool m_bWindowBuilt;
};

#endif
