/*
 * Opens the real main window, collects the texts it holds and checks that they are in the loaded
 * language, with no raw text id among them. The helpers gather strings from widgets, menus and the
 * status bar; the tests compare those lists in Arabic and in English. The loaded language and
 * ADDRBOOK_APP_DIR belong to the whole process, so each test loads the language it needs before it
 * builds a window and puts the variable back right after StartPlugin. A change of language takes
 * two steps: Change::LoadLanguage, then a 320 notification that makes the window renew its texts.
 */
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "Change.h"
#include "HostDataFolder.h"
#include "HostMainWindow.h"
#include "HostNotificationNames.h"
#include "PluginTestEnvironment.h"

namespace {

// Every text the window and its menus show, with where it was found.
QStringList shownTexts(const QWidget* pwindow)
{
    QStringList listTexts;
    // The object name in front tells a failure message where the text sits. Empty texts are
    // dropped, so the size of the list counts real texts only.
    const auto add = [&listTexts](const QObject* pobject, const QString& strText) {
        if (!strText.isEmpty())
            listTexts << pobject->objectName() + QStringLiteral(": ") + strText;
    };
    // The search is recursive and ignores visibility, so texts on hidden pages are checked too.
    // The window itself is not among its own children.
    for (const QWidget* pwidget : pwindow->findChildren<QWidget*>()) {
        add(pwidget, pwidget->toolTip());
        add(pwidget, pwidget->windowTitle());
        if (const auto* pbutton = qobject_cast<const QAbstractButton*>(pwidget))
            add(pwidget, pbutton->text());
        if (const auto* plabel = qobject_cast<const QLabel*>(pwidget))
            add(pwidget, plabel->text());
        if (const auto* pbox = qobject_cast<const QGroupBox*>(pwidget))
            add(pwidget, pbox->title());
        if (const auto* ptree = qobject_cast<const QTreeWidget*>(pwidget)) {
            // The iterator visits nested items as well, whether or not their parents are expanded.
            // It takes a non-const tree, hence the cast; nothing is changed through it.
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(ptree)); *it; ++it) {
                for (int iColumn = 0; iColumn < (*it)->columnCount(); ++iColumn)
                    add(pwidget, (*it)->text(iColumn));
            }
        }
        if (const auto* ptable = qobject_cast<const QTableWidget*>(pwidget)) {
            for (int iColumn = 0; iColumn < ptable->columnCount(); ++iColumn) {
                // A column without a header item of its own gives null. Only the headers are read,
                // not the cells.
                if (const QTableWidgetItem* pitem = ptable->horizontalHeaderItem(iColumn))
                    add(pwidget, pitem->text());
            }
        }
        for (const QAction* paction : pwidget->actions()) {
            add(paction, paction->text());
            add(paction, paction->toolTip());
        }
    }
    for (const QMenu* pmenu : pwindow->findChildren<QMenu*>()) {
        for (const QAction* paction : pmenu->actions())
            add(paction, paction->text());
    }
    return listTexts;
}

// Returns the entries in which an id shows up where a translation should be. "label:
// IDS_HOST_CLEAR" is caught, while "GRID_1" is not, because the id must start at a word boundary.
// The object name in front of each text is searched along with it.
QStringList rawIdsAmong(const QStringList& listTexts)
{
    static const QRegularExpression rawId(QStringLiteral("\\bIDS?_[A-Za-z0-9_]+"));
    QStringList listRaw;
    for (const QString& strText : listTexts) {
        if (rawId.match(strText).hasMatch())
            listRaw << strText;
    }
    return listRaw;
}

// The status bar's transient message and the texts of the labels it keeps.
QStringList statusBarTexts(HostMainWindow& window)
{
    QStatusBar* pstatus = window.statusBar();
    QStringList listTexts{pstatus->currentMessage()};
    for (const QLabel* plabel : pstatus->findChildren<QLabel*>()) {
        // A status bar hides its ordinary widgets while a transient message shows and keeps only
        // the permanent ones. Leaving out hidden labels therefore makes the list reflect what a
        // user can read. isVisibleTo works even when the window is not on screen.
        if (plabel->isVisibleTo(pstatus))
            listTexts << plabel->text();
    }
    return listTexts;
}

} // namespace

// The host's window with the plug-in in it shows no language id in place of a text, in
// the language it starts in and after a change of language.
class TestHostWindow : public QObject
{
    Q_OBJECT

private:
    PluginTestEnvironment m_environment;

private slots:
    void initTestCase()
    {
        QVERIFY(m_environment.Prepare());
        HostDataFolder::Prepare();
    }

    void noRawIdInAnyLanguage()
    {
        // Loaded before the window exists, so this half covers texts set during construction; the
        // second half covers texts replaced in a live window.
        QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
        HostMainWindow window;
        window.resize(1000, 680);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.StartPlugin();
        QTreeWidget* ptree = window.findChild<QTreeWidget*>(QStringLiteral("AddrBookUIPlugin_TreeWidget"));
        QVERIFY2(ptree, "the plug-in's window was not embedded");
        // The tree may fill only once events are processed, so the check is repeated while the
        // event loop runs until it holds or times out.
        QTRY_VERIFY(ptree->topLevelItemCount() >= 3);
        QVERIFY(QApplication::layoutDirection() == Qt::RightToLeft);
        QStringList listTexts = shownTexts(&window);
        // Guards the next check, which would pass on an empty list without proving anything.
        QVERIFY(listTexts.size() > 20);
        QVERIFY2(rawIdsAmong(listTexts).isEmpty(), qPrintable(rawIdsAmong(listTexts).join(", ")));
        // Shows that Arabic texts are really in use; English ones would pass the search for raw
        // ids just as well.
        QVERIFY(listTexts.join(QLatin1Char('\n')).contains(QString::fromUtf8("بطاقة SIM")));

        // Back in English, as the Language menu does it.
        QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
        // Loading a language does not by itself renew the window's texts; this notification does.
        // The tree pointer found earlier is used again below, so the tree must survive the change.
        window.OnHostNotification(320, 0, 0);
        QTRY_VERIFY(ptree->topLevelItemCount() >= 3);
        listTexts = shownTexts(&window);
        QVERIFY2(rawIdsAmong(listTexts).isEmpty(), qPrintable(rawIdsAmong(listTexts).join(", ")));
        QVERIFY(listTexts.join(QLatin1Char('\n')).contains(QStringLiteral("SIM Card")));
        // Called while the window, and with it the embedded plug-in window, still exists.
        window.ShutdownPlugin();
    }

    // The host's own menu bar, menus, tabs and title are in the language, from the start and
    // after a change of language.
    void hostTextsFollowTheLanguage()
    {
        const auto hostTexts = [](const HostMainWindow& window) {
            // The title is added by hand, since the searches below return only the window's
            // children.
            QStringList listTexts{window.windowTitle()};
            const QTabWidget* ptabs = window.findChild<QTabWidget*>();
            for (int i = 0; ptabs && i < ptabs->count(); ++i)
                listTexts << ptabs->tabText(i);
            for (const QMenu* pmenu : window.findChildren<QMenu*>()) {
                listTexts << pmenu->title();
                for (const QAction* paction : pmenu->actions())
                    listTexts << paction->text();
            }
            for (const QAbstractButton* pbutton : window.findChildren<QAbstractButton*>())
                listTexts << pbutton->text();
            // Whole strings are compared later, so only a label's first line is kept and any
            // details after a line break do not get in the way.
            for (const QLabel* plabel : window.findChildren<QLabel*>())
                listTexts << plabel->text().section(u'\n', 0, 0);
            listTexts << window.statusBar()->currentMessage();
            return listTexts;
        };
        // The id is only the message printed on a failure; the comparison uses the Arabic text,
        // which must match an entry exactly.
        const QList<QPair<const char*, QString>> listArabic{
            {"IDS_HOST_TITLE", QString::fromUtf8("مضيف دفتر العناوين")},
            {"IDS_HOST_TAB_ADDRBOOK", QString::fromUtf8("دفتر العناوين")},
            {"IDS_HOST_TAB_NOTIFICATIONS", QString::fromUtf8("الإشعارات")},
            {"IDS_HOST_MENU_FILE", QString::fromUtf8("ملف")},
            {"IDS_HOST_MENU_DEVICE", QString::fromUtf8("الجهاز")},
            {"IDS_HOST_MENU_LANGUAGE", QString::fromUtf8("اللغة")},
            {"IDS_HOST_MENU_MESSAGES", QString::fromUtf8("الرسائل")},
            {"IDS_HOST_SIM_NONE", QString::fromUtf8("لا توجد بطاقة SIM")},
            {"IDS_HOST_CALLS_PERMITTED", QString::fromUtf8("مسموح بها")},
            {"IDS_HOST_CLEAR", QString::fromUtf8("مسح")},
            {"IDS_HOST_PLUGIN_MISSING", QString::fromUtf8("المكوّن الإضافي لدفتر العناوين غير متوفر، لذا هذه الصفحة فارغة.")},
            {"IDS_HOST_STATUS_NOT_LOADED", QString::fromUtf8("لم يتم تحميل المكوّن الإضافي لدفتر العناوين")}};

        QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
        HostMainWindow window;
        // A plug-in that cannot be loaded leaves the page's and the status bar's own texts.
        const QByteArray appDir = qgetenv("ADDRBOOK_APP_DIR");
        qputenv("ADDRBOOK_APP_DIR", "/nonexistent");
        window.StartPlugin();
        // Restored at once, before any check can leave the function early; otherwise later tests
        // would look for the plug-in in a folder that does not exist.
        qputenv("ADDRBOOK_APP_DIR", appDir);
        QStringList listTexts = hostTexts(window);
        for (const auto& text : listArabic)
            QVERIFY2(listTexts.contains(text.second), text.first);
        // One English text checked for absence, in case the menus show both languages side by
        // side.
        QVERIFY2(!listTexts.contains(QStringLiteral("&File")), qPrintable(listTexts.join(", ")));

        QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
        window.OnHostNotification(320, 0, 0);
        listTexts = hostTexts(window);
        for (const char* pszText : {"Address book host", "Address book", "Notifications", "&File",
                                    "&Quit", "&Device", "&Language", "&Messages", "New &SMS...",
                                    "No SIM card", "Permitted", "Card phonebook loaded", "Clear",
                                    "The address book plug-in is not available, so this page is empty."})
            QVERIFY2(listTexts.contains(QString::fromLatin1(pszText)), pszText);
        // The same list read the other way: after the change not one of the Arabic texts may be
        // left.
        for (const auto& text : listArabic)
            QVERIFY2(!listTexts.contains(text.second), text.first);
        // The notification also leaves its own transient message, which starts with the number
        // sent.
        QVERIFY2(window.statusBar()->currentMessage().startsWith(QLatin1String("Sent 320 (")),
                 qPrintable(window.statusBar()->currentMessage()));
    }

    // Whether the plug-in loaded stays in the status bar beside the transient messages,
    // through notifications and changes of language.
    void pluginStateStaysInTheStatusBar_data()
    {
        // Both rows run the same steps; the flag decides whether StartPlugin is pointed at a
        // folder without the plug-in.
        QTest::addColumn<bool>("bMissingPlugin");
        QTest::addColumn<QString>("strEnglish");
        QTest::addColumn<QString>("strArabic");
        QTest::newRow("not loaded") << true << QStringLiteral("Address book plug-in not loaded")
                                    << QString::fromUtf8("لم يتم تحميل المكوّن الإضافي لدفتر العناوين");
        QTest::newRow("loaded") << false << QStringLiteral("Address book plug-in loaded")
                                << QString::fromUtf8("تم تحميل المكوّن الإضافي لدفتر العناوين");
    }

    void pluginStateStaysInTheStatusBar()
    {
        QFETCH(bool, bMissingPlugin);
        QFETCH(QString, strEnglish);
        QFETCH(QString, strArabic);

        QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
        HostMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QByteArray appDir = qgetenv("ADDRBOOK_APP_DIR");
        if (bMissingPlugin)
            qputenv("ADDRBOOK_APP_DIR", "/nonexistent");
        window.StartPlugin();
        qputenv("ADDRBOOK_APP_DIR", appDir);
        QVERIFY2(statusBarTexts(window).contains(strEnglish), qPrintable(statusBarTexts(window).join(", ")));

        // Puts a transient message into the status bar, "Sent 787 (" and so on. The plug-in state
        // must still be readable beside it, which a label that gives way to messages would fail.
        window.OnHostNotification(HOST_NOTIFY_CALLS_PERMITTED, 0, 0);
        QVERIFY(window.statusBar()->currentMessage().startsWith(QLatin1String("Sent 787 (")));
        QVERIFY2(statusBarTexts(window).contains(strEnglish), qPrintable(statusBarTexts(window).join(", ")));

        QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
        window.OnHostNotification(HOST_NOTIFY_LANGUAGE, 0, 0);
        QVERIFY2(statusBarTexts(window).contains(strArabic), qPrintable(statusBarTexts(window).join(", ")));
        // The label has to be replaced, not joined by a second one in the new language.
        QVERIFY(!statusBarTexts(window).contains(strEnglish));
        window.ShutdownPlugin();
        // The language outlasts the window, so the test leaves English behind for whatever runs
        // next.
        QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
    }
};

QTEST_MAIN(TestHostWindow)
#include "tst_host_window.moc"
