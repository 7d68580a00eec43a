/*
 * Checks the toolbar and the context menu that ToolBarLogic and MENU::QBuildMenu make from the
 * configuration at CORE_CONFIG_XML. On the toolbar side GetXmlData fills a list of ToolItem,
 * CreateToolBar turns that list into buttons of a QButtonGroup keyed by item id, and the later
 * calls work on the same list. On the menu side CreateMenuBar returns a QMenu and also a flat list
 * of its actions, which the tests search by id. The tests parse and build afresh and share only
 * the current language held by Change, which must be English before texts are compared.
 */
#include <QAction>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "Change.h"
#include "QBuildMenu.h"
#include "SearchLineEdit.h"
#include "ToolBarLogic.h"

namespace {
const QString kModule = QStringLiteral("AddrBookUIPlugin");

// Keeps order and duplicates, so an index found here is also valid in the action list and a
// repeated id can be counted.
QStringList idsOf(const QList<MENU::QActionInfo>& actions)
{
    QStringList ids;
    for (const MENU::QActionInfo& info : actions) {
        ids.append(info.m_strId);
    }
    return ids;
}
}  // namespace

class CoreConfigTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the first test and skips the tests if it fails.
    void initTestCase() { QVERIFY(Change::LoadLanguage(QStringLiteral("en"))); }

    void toolbarItems();
    void toolbarFileErrors_data();
    void toolbarFileErrors();
    void toolbarButtons();
    void contextMenuEntries();
    void sendSubMenuHoldsItsEntries();
    void menuTextsAndKeys();
    void menuErrors();
};

void CoreConfigTest::toolbarItems()
{
    QList<ToolItem> items;
    bool hasSearch = false;
    QVERIFY(ToolBarLogic::GetXmlData(QStringLiteral(CORE_CONFIG_XML), items, hasSearch, kModule));
    QVERIFY(hasSearch);
    QList<int> ids;
    QList<int> searchIds;
    for (const ToolItem& item : items) {
        ids.append(item.m_iId);
        if (item.m_bSearch) {
            searchIds.append(item.m_iId);
        }
    }
    // Order counts here, and the separator 9004 and the search item 9006 are listed like the other
    // items.
    QCOMPARE(ids, QList<int>({9000, 9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008}));
    QCOMPARE(searchIds, QList<int>({9006}));
}

void CoreConfigTest::toolbarFileErrors_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("not xml") << QByteArray("<plugin><toolbar>");
    QTest::newRow("no toolbar") << QByteArray("<plugin><menu name=\"listview\"/></plugin>");
    QTest::newRow("missing file") << QByteArray();
}

void CoreConfigTest::toolbarFileErrors()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Config.xml"));
    // The "missing file" row has empty content, so nothing is written and the path points to a
    // file that doesn't exist.
    if (!content.isEmpty()) {
        // The file object lives only in this block. Its destructor flushes and closes the file
        // before GetXmlData opens the same path.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Both outputs start with the wrong values, one item and true, so the test fails if a failed
    // read leaves them untouched.
    QList<ToolItem> items{ToolItem()};
    bool hasSearch = true;
    QVERIFY(!ToolBarLogic::GetXmlData(path, items, hasSearch, kModule));
    QVERIFY(items.isEmpty());
    QVERIFY(!hasSearch);
}

void CoreConfigTest::toolbarButtons()
{
    QList<ToolItem> items;
    bool hasSearch = false;
    QVERIFY(ToolBarLogic::GetXmlData(QStringLiteral(CORE_CONFIG_XML), items, hasSearch, kModule));
    QWidget parent;
    QButtonGroup* group = nullptr;
    QHBoxLayout* layout = nullptr;
    SearchLineEdit* search = nullptr;
    QLabel* label = nullptr;
    QVERIFY(ToolBarLogic::CreateToolBar(kModule, &parent, items, &group, &layout, &search, &label));
    QVERIFY(group && layout && search && label);
    QCOMPARE(parent.layout(), layout);
    // Nine items less the separator make eight, so the search item counts as a button too, besides
    // its line edit.
    QCOMPARE(group->buttons().size(), 8);  // the separator 9004 has no button
    QVERIFY(group->button(9004) == nullptr);
    QCOMPARE(group->button(9000)->text(), QStringLiteral("New"));
    QCOMPARE(group->button(9000)->toolTip(), QStringLiteral("New Contact"));
    QVERIFY(!group->button(9008)->isEnabled());  // Config.xml starts the Outlook buttons disabled

    // The call gets the item list and not the group, so it must be the list that went through
    // CreateToolBar.
    ToolBarLogic::EnableDisableItem(kModule, items, 9008, true);
    QVERIFY(group->button(9008)->isEnabled());
    ToolBarLogic::EnableDisableItem(kModule, items, 9002, false);
    QVERIFY(!group->button(9002)->isEnabled());
    ToolBarLogic::EnableDisableItem(kModule, items, 1234, false);  // unknown id: no effect

    // The spy must exist before the click, as it records only later signals. A disabled button
    // would ignore click().
    QSignalSpy clicks(group, &QButtonGroup::idClicked);
    group->button(9005)->click();
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks[0][0].toInt(), 9005);

    // A QPointer turns null once its object is deleted. The check below therefore needs the button
    // gone when the call returns; a deletion left to the event loop would fail it.
    QPointer<QAbstractButton> button = group->button(9000);
    ToolBarLogic::DestroyToolButtonGroup(items, &group);
    QCOMPARE(group, nullptr);
    QVERIFY(button.isNull());
    ToolBarLogic::EnableDisableItem(kModule, items, 9000, true);  // after teardown: no button, no crash
    // An explicit delete works with or without a parent, because a QObject leaves its parent's
    // child list when destroyed.
    delete search;
}

void CoreConfigTest::contextMenuEntries()
{
    MENU::QBuildMenu builder(kModule, QStringLiteral(CORE_CONFIG_XML));
    QVERIFY(builder.IsLoaded());
    QWidget parent;
    QList<MENU::QActionInfo> actions;
    QMenu* menu = builder.CreateMenuBar(QStringLiteral("listview"), &parent, &actions);
    QVERIFY(menu != nullptr);
    // The parent owns the menu, so the test doesn't delete it.
    QCOMPARE(menu->parent(), &parent);
    const QStringList ids = idsOf(actions);
    const QStringList wanted = {
        "IDS_PMMENU_SEND", "IDS_PMMENU_SEND_MSG", "IDS_PMMENU_SEND_CARD", "IDS_PMMENU_SEND_MMS",
        "IDS_PMMENU_ADD", "IDS_PMMENU_DETAIL", "IDS_PMMENU_DELETE", "IDS_PMMENU_DELETE_ALL",
        "IDS_PMMENU_FIND", "IDS_PMMENU_REMFRGRP", "IDS_PMMENU_IMPORT_FROM_MOO",
        "IDS_PMMENU_IMPORT_FROM_MOE", "IDS_PMMENU_CALL", "IDS_PMMENU_VIDEO_CALL",
        "IDS_PMMENU_CALL_MOBILE", "IDS_PMMENU_CALL_WORK", "IDS_IMPORT_PHONEBOOK",
        "IDS_EXPORT_PHONEBOOKSEL", "IDS_EXPORT_PHONEBOOK", "IDS_PMMENU_COPY_TO",
        "IDS_PMMENU_MOVE_TO", "IDS_PMMENU_COPYALL_TO", "IDS_PMMENU_MOVEALL_TO",
        "IDS_PMMENU_COPYTO_SIM", "IDS_PMMENU_COPYALLTO_SIM", "IDS_PMMENU_MOVETO_SIM",
        "IDS_PMMENU_MOVEALLTO_SIM", "IDS_PMMENU_COPYTO_LOCAL", "IDS_PMMENU_COPYALLTO_LOCAL",
        "IDS_PMMENU_MOVETO_LOCAL", "IDS_PMMENU_MOVEALLTO_LOCAL"};
    // One hit for each wanted id plus equal sizes means the same set with nothing extra, in any
    // order. Sizes alone would miss one id listed twice in place of another.
    for (const QString& id : wanted) {
        QCOMPARE(ids.count(id), 1);
    }
    QCOMPARE(ids.size(), wanted.size());
    for (const MENU::QActionInfo& info : actions) {
        QVERIFY(info.m_pAction != nullptr);
    }
}

void CoreConfigTest::sendSubMenuHoldsItsEntries()
{
    MENU::QBuildMenu builder(kModule, QStringLiteral(CORE_CONFIG_XML));
    QWidget parent;
    QList<MENU::QActionInfo> actions;
    QMenu* menu = builder.CreateMenuBar(QStringLiteral("listview"), &parent, &actions);
    QVERIFY(menu);
    const QStringList ids = idsOf(actions);
    const int send = ids.indexOf(QStringLiteral("IDS_PMMENU_SEND"));
    const int mms = ids.indexOf(QStringLiteral("IDS_PMMENU_SEND_MMS"));
    // Also proves both ids exist: a missing one has index -1, which fails either send >= 0 or send
    // < mms. The indexing below relies on this.
    QVERIFY(send >= 0 && send < mms);
    QMenu* sendMenu = actions[send].m_pAction->menu();
    QVERIFY(sendMenu != nullptr);
    QVERIFY(sendMenu->actions().contains(actions[mms].m_pAction));
    // The flat action list holds nested entries as well, so only the menus themselves show at
    // which level an entry sits.
    QVERIFY(!menu->actions().contains(actions[mms].m_pAction));
    QCOMPARE(actions[mms].m_strData, QStringLiteral("8A8F7C8C-B6DE-41cb-9228-D78C95312E87"));
}

void CoreConfigTest::menuTextsAndKeys()
{
    MENU::QBuildMenu builder(kModule, QStringLiteral(CORE_CONFIG_XML));
    QWidget parent;
    QList<MENU::QActionInfo> actions;
    QVERIFY(builder.CreateMenuBar(QStringLiteral("listview"), &parent, &actions));
    for (const MENU::QActionInfo& info : actions) {
        QString text;
        QKeySequence key;
        // Looks up the text and key separately from the builder, with the same module name, to
        // compare them with what the action got.
        const bool hasKey = Change::tr(info.m_strId, kModule, text, key);
        QVERIFY2(text != info.m_strId, qPrintable(info.m_strId));  // every entry has an English text
        QCOMPARE(info.m_pAction->text(), text);
        // Entries that open a submenu are checked for their text only. For the others, no key in
        // the language means an empty shortcut.
        if (!info.m_pAction->menu()) {
            QCOMPARE(info.m_pAction->shortcut(), hasKey ? key : QKeySequence());
        }
    }
}

void CoreConfigTest::menuErrors()
{
    QWidget parent;
    QList<MENU::QActionInfo> actions;
    MENU::QBuildMenu builder(kModule, QStringLiteral(CORE_CONFIG_XML));
    // The file loads but has no menu of this name, so the result is null and the list stays empty.
    QCOMPARE(builder.CreateMenuBar(QStringLiteral("treeview"), &parent, &actions), nullptr);
    QVERIFY(actions.isEmpty());
    MENU::QBuildMenu missing(kModule, QStringLiteral("NoSuchConfig.xml"));
    QVERIFY(!missing.IsLoaded());
    // A builder whose file failed to load can still be called and gives null as well.
    QCOMPARE(missing.CreateMenuBar(QStringLiteral("listview"), &parent, &actions), nullptr);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CoreConfigTest)
#include "tst_core_config.moc"
