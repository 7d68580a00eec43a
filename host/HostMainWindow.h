#ifndef HOSTMAINWINDOW_H
#define HOSTMAINWINDOW_H

#include <QList>
#include <QMainWindow>
#include <QString>

#include "HostAddrBookPlugin.h"
#include "HostLanguageTexts.h"

class HostAddrBookPage;
class HostDeviceMenu;
class HostLanguageMenu;
class HostNotifyLogPane;
class HostSiblingPlugins;
class QLabel;
class QTabWidget;

// The host's main frame: the address-book page with the plug-in's window, the
// notifications page, and the Device, Language and Messages menus.
class HostMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit HostMainWindow(QWidget* parent = nullptr);
    ~HostMainWindow() override;

    // Loads the plug-in and embeds its window; call once the window is shown.
    void StartPlugin();
    // Unregisters the plug-in's SDK callbacks and destroys it; safe to call twice.
    void ShutdownPlugin();

    void ShowAddrBookPage();
    bool ShowPluginPage(const QString& pluginName);

public slots:
    void OnHostNotification(unsigned int id, unsigned int param1, unsigned int param2);

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnPageChanged(int iIndex);

private:
    void createMenus();
    void applyLanguage();
    void bringToFront();
    bool pickNumbersFromAddrBook(QList<QString>& numbers);

    HostAddrBookPlugin m_plugin;
    QTabWidget* m_ptabPages;
    HostAddrBookPage* m_ppageAddrBook;
    HostNotifyLogPane* m_ppaneNotifications;
    HostSiblingPlugins* m_pSiblings;
    HostDeviceMenu* m_pmenuDevice;
    HostLanguageMenu* m_pmenuLanguage;
    HostLanguageTexts m_texts;
    QLabel* m_plabelPluginState; // whether the plug-in loaded, for as long as the host runs
    int m_iLastPage;
};

#endif
