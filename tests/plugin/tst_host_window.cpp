#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include "Change.h"
#include "HostDataFolder.h"
#include "HostMainWindow.h"
#include "PluginTestEnvironment.h"

namespace {

// Every text the window and its menus show, with where it was found.
QStringList shownTexts(const QWidget* pwindow)
{
    QStringList listTexts;
    const auto add = [&listTexts](const QObject* pobject, const QString& strText) {
        if (!strText.isEmpty())
            listTexts << pobject->objectName() + QStringLiteral(": ") + strText;
    };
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
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(ptree)); *it; ++it) {
                for (int iColumn = 0; iColumn < (*it)->columnCount(); ++iColumn)
                    add(pwidget, (*it)->text(iColumn));
            }
        }
        if (const auto* ptable = qobject_cast<const QTableWidget*>(pwidget)) {
            for (int iColumn = 0; iColumn < ptable->columnCount(); ++iColumn) {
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
        QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
        HostMainWindow window;
        window.resize(1000, 680);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.StartPlugin();
        QTreeWidget* ptree = window.findChild<QTreeWidget*>(QStringLiteral("AddrBookUIPlugin_TreeWidget"));
        QVERIFY2(ptree, "the plug-in's window was not embedded");
        QTRY_VERIFY(ptree->topLevelItemCount() >= 3);
        QVERIFY(QApplication::layoutDirection() == Qt::RightToLeft);
        QStringList listTexts = shownTexts(&window);
        QVERIFY(listTexts.size() > 20);
        QVERIFY2(rawIdsAmong(listTexts).isEmpty(), qPrintable(rawIdsAmong(listTexts).join(", ")));
        QVERIFY(listTexts.join(QLatin1Char('\n')).contains(QString::fromUtf8("بطاقة SIM")));

        // Back in English, as the Language menu does it.
        QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
        window.OnHostNotification(320, 0, 0);
        QTRY_VERIFY(ptree->topLevelItemCount() >= 3);
        listTexts = shownTexts(&window);
        QVERIFY2(rawIdsAmong(listTexts).isEmpty(), qPrintable(rawIdsAmong(listTexts).join(", ")));
        QVERIFY(listTexts.join(QLatin1Char('\n')).contains(QStringLiteral("SIM Card")));
        window.ShutdownPlugin();
    }
};

QTEST_MAIN(TestHostWindow)
#include "tst_host_window.moc"
