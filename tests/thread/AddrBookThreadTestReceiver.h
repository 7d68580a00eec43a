#ifndef ADDRBOOKTHREADTESTRECEIVER_H
#define ADDRBOOKTHREADTESTRECEIVER_H

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

#include "AddrBookThread.h"
#include "CommonUtils.h"

// Stands in for the window and the picker on the GUI thread: takes every signal of a
// worker, frees the heap copies it carries, answers each with SetSlotExecutionStatus() the
// way the window does, and writes down what arrived.
class AddrBookThreadTestReceiver : public QObject
{
    Q_OBJECT

public:
    struct BatchResult {
        bool bOk = false;
        int iId = -1; // delResult: the record id; add and move: the copy's new id
        QList<QString> listData;
    };

    explicit AddrBookThreadTestReceiver(AddrBookThread* pthread) : m_pthread(pthread)
    {
        connect(pthread, &AddrBookThread::delResult, this, &AddrBookThreadTestReceiver::OnDelResult);
        connect(pthread, &AddrBookThread::addResult, this, &AddrBookThreadTestReceiver::OnAddResult);
        connect(pthread, &AddrBookThread::moveResult, this,
                &AddrBookThreadTestReceiver::OnMoveResult);
        connect(pthread, &AddrBookThread::addContacts, this,
                &AddrBookThreadTestReceiver::OnAddContacts);
        connect(pthread, &AddrBookThread::signalAddSimOrNvTreeNodes, this,
                &AddrBookThreadTestReceiver::OnAddSimOrNvTreeNode);
        connect(pthread, &AddrBookThread::signalAddGroupsToTree, this,
                &AddrBookThreadTestReceiver::OnAddGroupToTree);
        connect(pthread, &AddrBookThread::signalAddContactGroups, this,
                &AddrBookThreadTestReceiver::OnAddContactGroup);
        connect(pthread, &AddrBookThread::signalAddContactsToTree, this,
                &AddrBookThreadTestReceiver::OnAddContactToTree);
        connect(pthread, &QThread::finished, this, &AddrBookThreadTestReceiver::OnFinished);
    }

    // Called in the result slot of batch record i before the worker is woken.
    std::function<void(int)> m_fnBeforeAnswer;

    QList<BatchResult> m_listResults;
    // Read jobs, in arrival order: "row <memory> <id> <group> <row> <columns>",
    // "node <memory> <id> <node> <index>", "group <name>", "member <group name> <id>",
    // "ungrouped <index>".
    QStringList m_listEvents;
    // Addresses of the groups handed back by signalAddContactGroups.
    QList<quintptr> m_listGroupAddresses;
    bool m_bFinished = false;
    int m_iSignals = 0;

public slots:
    void OnDelResult(bool bOk, int iRecordId) { answerBatch(bOk, iRecordId, QList<QString>()); }

    void OnAddResult(bool bOk, quintptr record) { answerBatch(bOk, record); }

    void OnMoveResult(bool bOk, quintptr record) { answerBatch(bOk, record); }

    void OnAddContacts(int enType, quintptr record, int iGroupId, int iRow, int iColumnCount)
    {
        ++m_iSignals;
        AddrBookRecord* precord = reinterpret_cast<AddrBookRecord*>(record);
        m_listEvents << QStringLiteral("row %1 %2 %3 %4 %5")
                            .arg(enType)
                            .arg(precord ? precord->m_iID : -2)
                            .arg(iGroupId)
                            .arg(iRow)
                            .arg(iColumnCount);
        delete precord;
    }

    void OnAddSimOrNvTreeNode(int enType, quintptr record, quintptr node, int iIndex)
    {
        ++m_iSignals;
        AddrBookRecord* precord = reinterpret_cast<AddrBookRecord*>(record);
        m_listEvents << QStringLiteral("node %1 %2 %3 %4")
                            .arg(enType)
                            .arg(precord ? precord->m_iID : -2)
                            .arg(node)
                            .arg(iIndex);
        m_pthread->SetSlotExecutionStatus();
        delete precord;
    }

    void OnAddGroupToTree(int /*enType*/, quintptr group)
    {
        ++m_iSignals;
        AddrBookGroup* pgroup = reinterpret_cast<AddrBookGroup*>(group);
        m_listEvents << QStringLiteral("group %1").arg(pgroup ? pgroup->m_strName : "null");
        m_pthread->SetSlotExecutionStatus();
        delete pgroup;
    }

    void OnAddContactGroup(int /*enType*/, quintptr group, quintptr record)
    {
        ++m_iSignals;
        // The group is the caller's own object: read, never freed here.
        const AddrBookGroup* pgroup = reinterpret_cast<const AddrBookGroup*>(group);
        AddrBookRecord* precord = reinterpret_cast<AddrBookRecord*>(record);
        m_listGroupAddresses << group;
        m_listEvents << QStringLiteral("member %1 %2")
                            .arg(pgroup ? pgroup->m_strName : "null")
                            .arg(precord ? precord->m_iID : -2);
        m_pthread->SetSlotExecutionStatus();
        delete precord;
    }

    void OnAddContactToTree(int iIndex)
    {
        ++m_iSignals;
        m_listEvents << QStringLiteral("ungrouped %1").arg(iIndex);
        m_pthread->SetSlotExecutionStatus();
    }

    void OnFinished() { m_bFinished = true; }

private:
    void answerBatch(bool bOk, quintptr record)
    {
        AddrBookRecord* precord = reinterpret_cast<AddrBookRecord*>(record);
        answerBatch(bOk, precord ? precord->m_iID : -2,
                    precord ? precord->m_listData : QList<QString>());
        delete precord;
    }

    void answerBatch(bool bOk, int iId, const QList<QString>& listData)
    {
        ++m_iSignals;
        m_listResults.append(BatchResult{bOk, iId, listData});
        if (m_fnBeforeAnswer)
            m_fnBeforeAnswer(static_cast<int>(m_listResults.count()) - 1);
        m_pthread->SetSlotExecutionStatus();
    }

    AddrBookThread* m_pthread;
};

#endif
