#ifndef ADDRBOOKUIPLUGIN_H
#define ADDRBOOKUIPLUGIN_H

#include <QObject>
#include <QRect>
#include <QString>

#include "HostInterfaces.h"

// The address book's root object, the one thing the host holds of the plug-in. It keeps no
// state: every call that does real work goes to the phonebook service.
class CAddrBookUIPlugin : public QObject, public IUIPlugin, public INotify
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HOST_IID_IUIPlugin)
    Q_INTERFACES(IUIPlugin:IBasePlugin INotify)

public:
    CAddrBookUIPlugin();
    ~CAddrBookUIPlugin() override;

    bool ShowWindow(QWidget* parent, QRect& rect) override;
    int DoModal() override;
    void Hide() override;
    void FitSize(QRect& rect) override;
    bool IsReady() override;
    bool ChangeLang(QString const& lang) override;
    bool Init() override;
    int GetPluginType() override;
    QString GetCLSID() override;
    int GetVersion() override;
    QString GetPluginName() override;
    bool IsAllowRelease() override;
    bool QueryInterface(int id, QObject** out) override;
    void UnSDKRegisterEvent() override;
    void Release() override;
    int GetLastError() override;
    void OnDestroy() override;
    int Notify(unsigned int id, unsigned int param1, unsigned int param2) override;
};

// Qt 4's loader compared this text with its own build before it used a plug-in.
extern "C" Q_DECL_EXPORT const char* qt_plugin_query_verification_data();

#endif
