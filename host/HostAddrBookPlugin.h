#ifndef HOSTADDRBOOKPLUGIN_H
#define HOSTADDRBOOKPLUGIN_H

#include <QObject>
#include <QPluginLoader>
#include <QString>

class IUIPlugin;
class INotify;
class QWidget;

// The host's hold on the address-book plug-in: loads the library with Qt's plug-in loader,
// finds its interfaces by interface cast and drives it through its lifecycle.
class HostAddrBookPlugin : public QObject
{
    Q_OBJECT

public:
    explicit HostAddrBookPlugin(QObject* parent = nullptr);
    ~HostAddrBookPlugin() override;

    // <app>/plugins/libAddrBookUIPlugin.so
    static QString LibraryPath();

    // Loads the library and runs the plug-in's Init. False (see ErrorString) when the
    // library or one of its interfaces is missing.
    bool Load();
    bool IsLoaded() const;
    QString ErrorString() const;
    // The plug-in's root object, for QueryInterface; null when not loaded.
    IUIPlugin* UIPlugin() const;

    // Embeds the plug-in's window in the page at the page's full size.
    bool ShowIn(QWidget* page);
    void FitTo(QWidget* page);
    void Hide();
    int Notify(unsigned int id, unsigned int param1, unsigned int param2);
    // UnSDKRegisterEvent, then OnDestroy; the plug-in stays loaded but inactive.
    void Shutdown();

signals:
    void notified(unsigned int id, unsigned int param1, unsigned int param2);

private:
    QPluginLoader m_loader;
    IUIPlugin* m_pUIPlugin;
    INotify* m_pNotify;
    QString m_strError;
    bool m_bShutDown;
};

#endif
