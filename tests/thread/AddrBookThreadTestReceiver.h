#ifndef ADDRBOOKTHREADTESTRECEIVER_H
#define ADDRBOOKTHREADTESTRECEIVER_H

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>

#include "AddrBookThread.h"
#include "CommonUtils.h"

// Stands in for the window and the picker on the GUI thread: takes every signal of a
// worker, frees the heap copies of the batch results, answers each with SetSlotExecutionStatus() the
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
    // Blocks of table rows received.
    int m_iBlocks = 0;

public slots:
    void OnDelResult(bool bOk, int iRecordId) { answerBatch(bOk, iRecordId, QList<QString>()); }

    void OnAddResult(bool bOk, quintptr record) { answerBatch(bOk, record); }

    void OnMoveResult(bool bOk, quintptr record) { answerBatch(bOk, record); }

    // One event per record of the block, as the rows are numbered in the read.
    void OnAddContacts(int enType, const QList<AddrBookRecord>& listRecords, int iGroupId,
                       int iFirstRow, int iColumnCount)
    {
        ++m_iSignals;
        ++m_iBlocks;
        for (int i = 0; i < listRecords.size(); ++i) {
            m_listEvents << QStringLiteral("row %1 %2 %3 %4 %5")
                                .arg(enType)
                                .arg(listRecords.at(i).m_iID)
                                .arg(iGroupId)
                                .arg(iFirstRow + i)
                                .arg(iColumnCount);
        }
    }

    void OnAddSimOrNvTreeNode(int enType, const AddrBookRecord& record, quintptr node, int iIndex)
    {
        ++m_iSignals;
        m_listEvents << QStringLiteral("node %1 %2 %3 %4")
                            .arg(enType)
                            .arg(record.m_iID)
                            .arg(node)
                            .arg(iIndex);
        m_pthread->SetSlotExecutionStatus();
    }

    void OnAddGroupToTree(int /*enType*/, const AddrBookGroup& group)
    {
        ++m_iSignals;
        m_listEvents << QStringLiteral("group %1").arg(group.m_strName);
        m_pthread->SetSlotExecutionStatus();
    }

    void OnAddContactGroup(int /*enType*/, quintptr group, const AddrBookRecord& record)
    {
        ++m_iSignals;
        // The group is the caller's own object: read, never freed here.
        const AddrBookGroup* pgroup = reinterpret_cast<const AddrBookGroup*>(group);
        m_listGroupAddresses << group;
        m_listEvents << QStringLiteral("member %1 %2")
                            .arg(pgroup ? pgroup->m_strName : "null")
                            .arg(record.m_iID);
        m_pthread->SetSlotExecutionStatus();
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
