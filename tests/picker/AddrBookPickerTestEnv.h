/*
 * Prepares the simulated phonebooks for a picker test and turns what the open picker shows into
 * plain strings for comparison. Reset() comes first in a test, the fill helpers next, and then the
 * opened picker is read through Find(). The reading helpers look widgets up by object name on each
 * call and keep no state, so a missing picker shows as null, an empty list or a marker text.
 */
#ifndef ADDRBOOKPICKERTESTENV_H
#define ADDRBOOKPICKERTESTENV_H

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include "AddrBookLogic.h"
#include "AddrBookLogicTestEnv.h"
#include "AddrBookTestPhonebook.h"
#include "Change.h"
#include "CommonUtils.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

// The logic tests' environment with the logic's SDK callbacks registered, and helpers to
// fill the phonebooks and to read what an open picker shows.
class AddrBookPickerTestEnv : public AddrBookLogicTestEnv
{
public:
    // Before every test: empty phonebooks, the default device, no faults, no settings.
    AddrBookLogic* Reset()
    {
        // The callbacks are taken off before the base class resets and registered again
        // afterwards, so the reset's own changes do not reach the logic through them.
        AddrBookLogic::Instance()->unSDKRegisterEvent();
        AddrBookLogicTestEnv::Reset();
        AddrBookLogic* plogic = AddrBookLogic::Instance();
        plogic->RegisterCallbacks();
        return plogic;
    }

    void TearDown()
    {
        AddrBookLogic::Instance()->unSDKRegisterEvent();
        AddrBookLogicTestEnv::TearDown();
    }

    // For a local record the values are name, mobile, work and home number; trailing ones may be
    // left out. Callers take a result above 0 as success.
    static int AddRecord(_KRVO_EN_PHONEBOOK_MEMORY enType, const QList<QString>& listValues)
    {
        return AddrBookTestPhonebook::AddRecord(enType, listValues);
    }

    static int AddGroup(const QString& strName, int iParentId)
    {
        return AddrBookTestPhonebook::AddGroup(strName, iParentId);
    }

    static bool Join(int iRecordId, int iGroupId)
    {
        return AddrBookLogic::Instance()->AddAddrToGroup(PB_MEM_LOCAL, iRecordId, iGroupId) == 0;
    }

    static QString T(const char* pszId)
    {
        return Change::tr(QString::fromLatin1(pszId), QStringLiteral("AddrBookUIPlugin"));
    }

    template <typename Widget>
    static Widget* Find(const char* pszObjectName)
    {
        // Searches the widgets of the whole application and takes the first match, so a test
        // should have one picker at a time. The cast skips a widget of that name but another
        // class.
        const QList<QWidget*> listWidgets = QApplication::allWidgets();
        for (QWidget* pwidget : listWidgets) {
            if (pwidget->objectName() == QLatin1String(pszObjectName)) {
                if (Widget* pfound = qobject_cast<Widget*>(pwidget))
                    return pfound;
            }
        }
        return nullptr;
    }

    static QTreeWidget* Tree() { return Find<QTreeWidget>("AddrBookUIPlugin_selectContacts_treeContacts"); }
    static QTableWidget* Table() { return Find<QTableWidget>("AddrBookUIPlugin_selectContacts_tableContacts"); }

    // The tree as text: "a{b{c,d},e}"; a checked node is marked with "*".
    static QString Dump(QTreeWidgetItem* pitem)
    {
        QString strText = pitem->text(0);
        // A node without a check box has no data for this role, which reads as 0, the same as
        // unchecked.
        if (pitem->data(0, Qt::CheckStateRole).toInt() == Qt::Checked)
            strText += QLatin1Char('*');
        if (pitem->childCount() == 0)
            return strText;
        QStringList listChildren;
        for (int i = 0; i < pitem->childCount(); ++i)
            listChildren.append(Dump(pitem->child(i)));
        return strText + QLatin1Char('{') + listChildren.join(QLatin1Char(',')) + QLatin1Char('}');
    }

    static QString DumpTree()
    {
        QTreeWidget* ptree = Tree();
        if (!ptree)
            return QStringLiteral("<no tree>");
        QStringList listTop;
        for (int i = 0; i < ptree->topLevelItemCount(); ++i)
            listTop.append(Dump(ptree->topLevelItem(i)));
        // With "|" between the memories, tests can cut one out with section('|', n, n).
        return listTop.join(QLatin1Char('|'));
    }

    // The item at a path of display texts separated by "/".
    static QTreeWidgetItem* Item(const QString& strPath)
    {
        QTreeWidget* ptree = Tree();
        if (!ptree)
            return nullptr;
        // Starts at the invisible root, so top-level nodes are matched like deeper ones. The texts
        // include counts, as in "G1(2)"; of equal siblings the first is taken.
        QTreeWidgetItem* pitem = ptree->invisibleRootItem();
        for (const QString& strPart : strPath.split(QLatin1Char('/'))) {
            QTreeWidgetItem* pnext = nullptr;
            for (int i = 0; i < pitem->childCount() && !pnext; ++i) {
                if (pitem->child(i)->text(0) == strPart)
                    pnext = pitem->child(i);
            }
            if (!pnext)
                return nullptr;
            pitem = pnext;
        }
        return pitem;
    }

    // What the user's click on an item's check box does.
    static bool Click(const QString& strPath, Qt::CheckState enState)
    {
        QTreeWidgetItem* pitem = Item(strPath);
        if (!pitem)
            return false;
        // The state is set before the signal, because itemClicked() carries only the item and the
        // column; a handler has to find the new state in the item.
        pitem->setCheckState(0, enState);
        emit pitem->treeWidget()->itemClicked(pitem, 0);
        return true;
    }

    // Rows of the chosen-numbers table as "name;type;number".
    static QStringList Rows()
    {
        QStringList listRows;
        QTableWidget* ptable = Table();
        if (!ptable)
            return listRows;
        for (int iRow = 0; iRow < ptable->rowCount(); ++iRow) {
            QStringList listCells;
            for (int iColumn = 0; iColumn < 3; ++iColumn) {
                const QTableWidgetItem* pitem = ptable->item(iRow, iColumn);
                listCells.append(pitem ? pitem->text() : QStringLiteral("<none>"));
            }
            listRows.append(listCells.join(QLatin1Char(';')));
        }
        return listRows;
    }
};

#endif
