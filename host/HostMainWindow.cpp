/*
 * Builds the main window and routes traffic between it, the address-book plug-in and the sibling
 * plug-ins. StartPlugin loads the plug-in, page changes show or hide its window, and notifications
 * from the menus are logged, shown in the status bar and passed on to it. The siblings reach back
 * through hooks that call this window. Closing the window and destroying it both shut the plug-in
 * down.
 */
#include "HostMainWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

#include "CommonUtils.h"
#include "HostAddrBookPage.h"
#include "HostDeviceMenu.h"
#include "HostInterfaces.h"
#include "HostLanguageMenu.h"
#include "HostMmsPlugin.h"
#include "HostNotificationNames.h"
#include "HostNotifyLogPane.h"
#include "HostSiblingPlugins.h"
#include "HostSmsPlugin.h"

namespace {

const char ADDRBOOK_PLUGIN_NAME[] = "AddrBookUIPlugin";

} // namespace

HostMainWindow::HostMainWindow(QWidget* parent)
    : QMainWindow(parent),
      m_ptabPages(new QTabWidget(this)),
      m_ppageAddrBook(new HostAddrBookPage()),
      m_ppaneNotifications(new HostNotifyLogPane()),
      m_pSiblings(nullptr),
      m_pmenuDevice(nullptr),
      m_pmenuLanguage(nullptr),
      m_plabelPluginState(new QLabel()),
      m_iLastPage(0)
{
    setObjectName(QStringLiteral("HostMainWindow"));
    m_texts.AddWindowTitle(this, "IDS_HOST_TITLE");
    resize(1000, 680);

    // The pages go in with empty titles, because AddTab finds a page by its index and so needs it
    // in the tab widget first.
    m_ptabPages->addTab(m_ppageAddrBook, QString());
    m_ptabPages->addTab(m_ppaneNotifications, QString());
    m_texts.AddTab(m_ptabPages, m_ppageAddrBook, "IDS_HOST_TAB_ADDRBOOK");
    m_texts.AddTab(m_ptabPages, m_ppaneNotifications, "IDS_HOST_TAB_NOTIFICATIONS");
    setCentralWidget(m_ptabPages);
    m_plabelPluginState->setObjectName(QStringLiteral("HostPluginState"));
    // A permanent widget, so the transient messages never cover it.
    statusBar()->addPermanentWidget(m_plabelPluginState);

    // The hooks can be handed out before the plug-in is loaded, since pickNumbers looks for it
    // only when it is called.
    HostSiblingPlugins::Hooks hooks;
    hooks.pickNumbers = [this](QList<QString>& numbers) { return pickNumbersFromAddrBook(numbers); };
    hooks.showMainFrame = [this]() { bringToFront(); };
    hooks.showPluginPage = [this](const QString& name) { return ShowPluginPage(name); };
    m_pSiblings = new HostSiblingPlugins(m_ppaneNotifications, hooks, this);

    createMenus();
    CommonUtils::SetMainWindow(this);

    // Connected after the pages are added: adding the first one makes it current and would
    // otherwise reach OnPageChanged. That page has index 0, which is where m_iLastPage starts.
    connect(m_ptabPages, &QTabWidget::currentChanged, this, &HostMainWindow::OnPageChanged);
    connect(m_ppageAddrBook, &HostAddrBookPage::resized, this,
            [this]() { m_plugin.FitTo(m_ppageAddrBook); });
}

HostMainWindow::~HostMainWindow()
{
    // Done in the body while the pages and sibling plug-ins still exist; the base class deletes
    // these children only afterwards.
    ShutdownPlugin();
    // Cleared only while it still names this window, so another window set in the meantime is
    // kept.
    if (CommonUtils::GetMainWindow() == this)
        CommonUtils::SetMainWindow(nullptr);
}

void HostMainWindow::createMenus()
{
    QMenu* pmenuFile = menuBar()->addMenu(QString());
    m_texts.Add(pmenuFile, "IDS_HOST_MENU_FILE");
    // The action is created without a text and gets it from Add, which also records it for the
    // next language change.
    m_texts.Add(pmenuFile->addAction(QString(), QKeySequence::Quit, this, &QWidget::close),
                "IDS_HOST_MENU_QUIT");

    m_pmenuDevice = new HostDeviceMenu(this);
    menuBar()->addMenu(m_pmenuDevice);
    connect(m_pmenuDevice, &HostDeviceMenu::hostNotification, this,
            &HostMainWindow::OnHostNotification);

    m_pmenuLanguage = new HostLanguageMenu(this);
    menuBar()->addMenu(m_pmenuLanguage);
    connect(m_pmenuLanguage, &HostLanguageMenu::hostNotification, this,
            &HostMainWindow::OnHostNotification);

    QMenu* pmenuMessages = menuBar()->addMenu(QString());
    m_texts.Add(pmenuMessages, "IDS_HOST_MENU_MESSAGES");
    m_texts.Add(pmenuMessages->addAction(QString(), this, [this]() {
        // Empty recipients and text open a blank message. The sibling is fetched through the
        // member on each click.
        m_pSiblings->Sms()->SendSMS(QString(), QString(), this);
    }), "IDS_HOST_MENU_NEW_SMS");
    m_texts.Add(pmenuMessages->addAction(QString(), this,
                                         [this]() { m_pSiblings->Mms()->SendMMS(QString()); }),
                "IDS_HOST_MENU_NEW_MMS");
}

// The host's own texts follow the language like the plug-in's.
void HostMainWindow::applyLanguage()
{
    // m_texts covers only what this class added itself. The pages and menus set their own texts,
    // so a new one with texts needs its own call here.
    m_texts.Apply();
    m_ppageAddrBook->ApplyLanguage();
    m_ppaneNotifications->ApplyLanguage();
    m_pmenuDevice->ApplyLanguage();
    m_pmenuLanguage->ApplyLanguage();
}

// When loading fails, the page shows the reason and the rest of the window goes on working without
// the plug-in.
void HostMainWindow::StartPlugin()
{
    if (!m_plugin.Load()) {
        m_ppageAddrBook->ShowMissingPlugin(m_plugin.ErrorString());
        m_texts.Add(m_plabelPluginState, "IDS_HOST_STATUS_NOT_LOADED");
        return;
    }
    // If the user is already on another page, the plug-in's window is left alone here, and
    // OnPageChanged shows it on the switch back.
    if (m_ptabPages->currentWidget() == m_ppageAddrBook)
        m_plugin.ShowIn(m_ppageAddrBook);
    m_texts.Add(m_plabelPluginState, "IDS_HOST_STATUS_LOADED");
}

void HostMainWindow::ShutdownPlugin()
{
    m_plugin.Shutdown();
}

void HostMainWindow::ShowAddrBookPage()
{
    m_ptabPages->setCurrentWidget(m_ppageAddrBook);
}

// The address book is the one plug-in with a page here; for another name the current page stays as
// it is.
bool HostMainWindow::ShowPluginPage(const QString& pluginName)
{
    if (pluginName != QLatin1String(ADDRBOOK_PLUGIN_NAME))
        return false;
    ShowAddrBookPage();
    return true;
}

void HostMainWindow::bringToFront()
{
    // A minimized window stays minimized on show() alone, so it is restored first.
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
    ShowAddrBookPage();
}

void HostMainWindow::OnHostNotification(unsigned int id, unsigned int param1, unsigned int param2)
{
    // Comes first so that the status message below is already in the new language.
    if (id == HOST_NOTIFY_LANGUAGE)
        applyLanguage();
    m_ppaneNotifications->AddEntry(QStringLiteral("to address book"), id, param1, param2);
    // The message goes after five seconds, while the permanent plug-in state label stays beside
    // it.
    statusBar()->showMessage(
        HostLanguageTexts::Text("IDS_HOST_STATUS_SENT").arg(id).arg(HostNotificationName(id)), 5000);
    m_plugin.Notify(id, param1, param2);
}

// Acts only when the address-book page is left or entered. With that page at index 0, going from 0
// to 1 hides the plug-in's window, and going from 1 to 0 shows it again. The signal carries just
// the new index, so the previous one is kept in m_iLastPage.
void HostMainWindow::OnPageChanged(int iIndex)
{
    const int iAddrBookPage = m_ptabPages->indexOf(m_ppageAddrBook);
    if (m_iLastPage == iAddrBookPage && iIndex != iAddrBookPage)
        m_plugin.Hide();
    else if (iIndex == iAddrBookPage && m_iLastPage != iAddrBookPage)
        m_plugin.ShowIn(m_ppageAddrBook);
    m_iLastPage = iIndex;
}

bool HostMainWindow::pickNumbersFromAddrBook(QList<QString>& numbers)
{
    IUIPlugin* pPlugin = m_plugin.UIPlugin();
    QObject* pService = nullptr;
    // Without a plug-in, or when the query fails, the answer is false and the list is not touched.
    if (!pPlugin || !pPlugin->QueryInterface(HOST_QUERY_ADDRBOOK_SERVICE, &pService))
        return false;
    // The cast gives null for a null or unrelated object, which the next line turns into false.
    auto* pAddrBook = qobject_cast<IAddrBookUIPlugin*>(pService);
    return pAddrBook && pAddrBook->OpenNumSelectDlg(true, FIELD_TYPE_MOBILE, numbers);
}

void HostMainWindow::closeEvent(QCloseEvent* event)
{
    // The plug-in goes first, while the window that holds it is still there and before the
    // application is told to quit.
    ShutdownPlugin();
    QMainWindow::closeEvent(event);
    // Compose and call windows of the stand-ins must not keep the host running.
    QCoreApplication::quit();
}
