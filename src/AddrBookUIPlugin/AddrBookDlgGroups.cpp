// AddrBookDlg: creating, renaming and deleting Local groups in the tree.
#include "AddrBookDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeWidgetItem>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "CommonUtils.h"
#include "PBTreeWidget.h"
#include "TreeNodeData.h"

namespace {

const char* const ICON_STRIP = "/plugins/AddrBookUIPlugin/addr_tre_images";
constexpr int ICON_FRAME_GROUP = 6;
const QSize NODE_SIZE_HINT(33, 22);
constexpr int GROUP_NAME_USED = 18;

// The name a group node stands for, as the phonebook holds it; its caption when the node
// carries no group.
QString storedGroupName(const QTreeWidgetItem* pitem)
{
    const TreeNodeData* pData = GetTreeNodeData(pitem);
    const AddrBookGroup* pGroup = pData ? pData->Group() : nullptr;
    return pGroup ? pGroup->m_strName : pitem->text(0);
}

int showPrompt(AddrBookDlg* pWindow, QMessageBox::Icon enIcon, const char* pszTextId,
               const QString& strButton2 = QString())
{
    return CommonUtils::ShowMessage(enIcon, pWindow, pWindow->tr(QStringLiteral("IDS_PROMPT_CAPTION")),
                                    pWindow->tr(QString::fromLatin1(pszTextId)),
                                    QStringLiteral("IDS_OK"), strButton2, QString(), true,
                                    Qt::WindowCloseButtonHint, nullptr);
}

// The caption the tree gives a group of that name.
QString groupCaption(QString strName)
{
    if (QApplication::layoutDirection() != Qt::LeftToRight)
        CommonUtils::ParanthesisCorrectionForHeAndAr(strName);
    return strName;
}

void setEditable(QTreeWidgetItem* pitem, bool bEditable)
{
    pitem->setFlags(bEditable ? pitem->flags() | Qt::ItemIsEditable
                              : pitem->flags() & ~Qt::ItemIsEditable);
}

} // namespace

#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)

void AddrBookDlg::OnNewGroupClicked()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptreePhonebook) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    auto enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE);
    int iGroupId = 0;
    QTreeWidgetItem* pitemCurrent = getGroupId(enType, iGroupId);
    m_iNewGroupParentId = iGroupId;
    m_bNewGroupPending = true;
    if (!pitemCurrent)
        return;

    const bool bLocalRoot = pitemCurrent->text(0).startsWith(tr(QStringLiteral("IDS_LOCAL_PHONEBOOKUI")))
                            && !pitemCurrent->parent()
                            && m_ptreePhonebook->indexOfTopLevelItem(pitemCurrent) >= 0;
    const TreeNodeData* pData = GetTreeNodeData(pitemCurrent);
    const bool bUnderGroup = m_ptreePhonebook->m_bSubGroupsAllowed && pData && pData->IsGroup();
    QTreeWidgetItem* pitemParent = pitemCurrent;
    if (!bLocalRoot && !bUnderGroup) {
        qCDebug(lcAddrBook, "%s: %s: %s pitemTreeWidgetParent is not the root node",
                AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
        pitemParent = pitemCurrent->parent();
        if (!pitemParent)
            return;
        // The group is stored under the node that will show it.
        m_iNewGroupParentId = 0;
        int iParentOfParent = 0;
        getGroupAndParentIds(enType, m_iNewGroupParentId, iParentOfParent, pitemParent);
    }

    m_strGroupNameBeforeEdit = QString();
    m_pitemNewGroupParent = pitemParent;

    QTreeWidgetItem* pitemNew = new QTreeWidgetItem(pitemParent);
    m_pitemEditedGroup = pitemNew;
    QIcon icon;
    getImageIconFromFile(QString::fromLatin1(ICON_STRIP), ICON_FRAME_GROUP, icon);
    pitemNew->setIcon(0, icon);
    pitemNew->setSizeHint(0, NODE_SIZE_HINT);
    setEditable(pitemNew, true);
    m_ptreePhonebook->setCurrentItem(pitemNew);
    pitemParent->setExpanded(true);
    m_ptreePhonebook->editItem(pitemNew, 0);
}

void AddrBookDlg::OnRenameGroupClicked()
{
    ADDRBOOK_LOG_SCOPE();
    if (!m_ptreePhonebook)
        return;
    QTreeWidgetItem* pitem = m_ptreePhonebook->currentItem();
    if (!pitem || pitem->text(0).isEmpty())
        return;

    m_strGroupNameBeforeEdit = pitem->text(0);
    // The whole name is edited, parentheses and all: the caption may be a corrected form.
    const QString strName = storedGroupName(pitem);

    pitem->setText(0, QString());
    setEditable(pitem, true);
    m_ptreePhonebook->editItem(pitem, 0);
    if (QLineEdit* pEditor = qobject_cast<QLineEdit*>(m_ptreePhonebook->itemWidget(pitem, 0))) {
        pEditor->setText(strName);
        pEditor->selectAll();
    }
    m_pitemEditedGroup = pitem;
}

void AddrBookDlg::OnEditorClosed(QWidget* editor)
{
    ADDRBOOK_LOG_SCOPE();
    if (!editor || !m_ptreePhonebook || !m_pitemEditedGroup)
        return;
    // Taken first: a message box below runs an event loop.
    QTreeWidgetItem* pitem = m_pitemEditedGroup;
    m_pitemEditedGroup = nullptr;
    const bool bRename = !m_strGroupNameBeforeEdit.isEmpty();
    const QLineEdit* pLineEdit = qobject_cast<QLineEdit*>(editor);
    QString strName = pLineEdit ? pLineEdit->text() : QString();

    if (strName.trimmed().isEmpty()) {
        showPrompt(this, QMessageBox::Information, "IDS_GROUP_NAME_NULL");
        if (bRename) {
            pitem->setText(0, m_strGroupNameBeforeEdit);
            setEditable(pitem, false);
            setCorrectTreeWidth();
        } else {
            removeTreeItem(m_pitemNewGroupParent, pitem);
            m_pitemLastClicked = m_pitemNewGroupParent;
            m_ptreePhonebook->setCurrentItem(m_pitemNewGroupParent);
        }
        return;
    }

    if (!saveGroupName(strName, pitem)) {
        // A new node is gone by now; a renamed one has its old caption back.
        if (bRename)
            setEditable(pitem, false);
        return;
    }
    if (m_bNewGroupPending) {
        SavePBInfoForAgent(QStringLiteral("PB01"), QStringLiteral("PBisUsing"), QStringLiteral("1"));
        m_bNewGroupPending = false;
    }
    pitem->setText(0, groupCaption(strName));
    setCorrectTreeWidth();
    setEditable(pitem, false);
}

bool AddrBookDlg::saveGroupName(QString& strName, QTreeWidgetItem* pitem)
{
    ADDRBOOK_LOG_SCOPE();
    if (!pitem || !m_ptreePhonebook)
        return false;

    if (!m_strGroupNameBeforeEdit.isEmpty()) {
        auto enType = PB_MEM_LOCAL;
        int iGroupId = 0;
        int iParentId = 0;
        getGroupAndParentIds(enType, iGroupId, iParentId, pitem);
        if (strName == storedGroupName(pitem))
            return true;
        // Stored without surrounding blanks: the caption and the node's record show the
        // name as stored at once.
        strName = strName.trimmed();
        if (strName == storedGroupName(pitem))
            return true;
        const int iResult = m_pLogic ? m_pLogic->UpdateGroup(PB_MEM_LOCAL, iGroupId, strName, iParentId)
                                     : 1;
        if (iResult == 0) {
            if (const TreeNodeData* pData = GetTreeNodeData(pitem)) {
                if (AddrBookGroup* pGroup = pData->Group())
                    pGroup->m_strName = strName;
            }
            return true;
        }
        if (iResult == GROUP_NAME_USED)
            showPrompt(this, QMessageBox::Information, "IDS_GROUP_NAME_REPEAT");
        pitem->setText(0, m_strGroupNameBeforeEdit);
        setTreeColumnWidth(pitem);
        return false;
    }

    // A new group's caption shows its name as stored, without surrounding blanks.
    strName = strName.trimmed();
    int iNewId = 0;
    const int iResult = m_pLogic ? m_pLogic->AddGroup(PB_MEM_LOCAL, strName, m_iNewGroupParentId, iNewId)
                                 : 1;
    if (iResult == 0) {
        AddrBookGroup* pGroup = new AddrBookGroup();
        pGroup->m_iID = iNewId;
        pGroup->m_iParentID = m_iNewGroupParentId;
        pGroup->m_strName = strName;
        pGroup->m_iMemberCount = 0;
        setTreeData(reinterpret_cast<quintptr>(pGroup), 0, false, Qt::AscendingOrder, pitem);
        QIcon icon;
        getImageIconFromFile(QString::fromLatin1(ICON_STRIP), ICON_FRAME_GROUP, icon);
        pitem->setIcon(0, icon);
        pitem->setSizeHint(0, NODE_SIZE_HINT);
        m_ptreePhonebook->setCurrentItem(m_pitemNewGroupParent);
        return true;
    }
    if (iResult == GROUP_NAME_USED)
        showPrompt(this, QMessageBox::Information, "IDS_GROUP_NAME_REPEAT");
    removeTreeItem(m_pitemNewGroupParent, pitem);
    m_pitemLastClicked = m_pitemNewGroupParent;
    m_ptreePhonebook->setCurrentItem(m_pitemNewGroupParent);
    return false;
}

void AddrBookDlg::OnDeleteGroupClicked()
{
    ADDRBOOK_LOG_SCOPE();
    const int iAnswer = showPrompt(this, QMessageBox::Question, "IDS_DELETE_GROUP",
                                   QStringLiteral("IDS_CANCEL"));
    if (iAnswer != QMessageBox::Ok)
        return;

    auto enType = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(ADDRBOOK_MEMORY_NONE);
    int iGroupId = 0;
    QTreeWidgetItem* pitem = getGroupId(enType, iGroupId);
    if (!m_pitemLocalRoot || !pitem || !m_pLogic)
        return;
    // A group the phonebook still holds keeps its node, and the user learns why.
    if (m_pLogic->DelGroup(enType, iGroupId) != 0) {
        qCWarning(lcAddrBook, "%s: %s: %s group %d was not deleted", AddrBookLog::Now().constData(),
                  AddrBookLog::BaseName(__FILE__), __func__, iGroupId);
        CommonUtils::ShowMessage(QMessageBox::Critical, this, tr(QStringLiteral("IDS_ERROR_CAPTION")),
                                 tr(QStringLiteral("IDS_DELETE_GROUP_FAILED")),
                                 QStringLiteral("IDS_OK"), QString(), QString(), true,
                                 Qt::WindowCloseButtonHint, nullptr);
        return;
    }

    QTreeWidgetItem* pitemParent = pitem->parent();
    removeTreeItem(pitemParent, pitem);
    if (pitemParent) {
        m_pitemLastClicked = nullptr;
        m_ptreePhonebook->setCurrentItem(pitemParent);
        OnTreeItemSelectionChanged();
    }
    setCorrectTreeWidth();
}

void AddrBookDlg::CloseEditor()
{
    ADDRBOOK_LOG_SCOPE();
    m_bClosingEditor = true;
    QTreeWidgetItem* pitemCurrent = m_ptreePhonebook ? m_ptreePhonebook->currentItem() : nullptr;
    if (pitemCurrent && pitemCurrent->parent()) {
        QTreeWidgetItem* pitemParent = pitemCurrent->parent();
        const int iChildCount = pitemParent->childCount();
        QWidget* pEditor = m_ptreePhonebook->itemWidget(pitemCurrent, 0);
        QTreeWidgetItem* pitemLastClicked = m_pitemLastClicked;
        // Moving the current node away commits the editor's text without showing Local.
        m_pitemLastClicked = m_pitemLocalRoot;
        m_ptreePhonebook->setCurrentItem(m_pitemLocalRoot);
        OnEditorClosed(pEditor);
        if (pitemParent->childCount() != iChildCount) {
            m_ptreePhonebook->setCurrentItem(m_pitemLocalRoot);
        } else {
            m_ptreePhonebook->setCurrentItem(pitemCurrent);
            // The table still shows what it showed before.
            if (m_pitemLastClicked == m_pitemLocalRoot)
                m_pitemLastClicked = pitemLastClicked;
        }
    }
    m_bClosingEditor = false;
}

void AddrBookDlg::OnShortKeyNewGroup()
{
    if (m_ptreePhonebook && m_ptreePhonebook->hasFocus())
        m_ptreePhonebook->OnShortKeyNewGroup();
}

void AddrBookDlg::OnShortKeyRenameGroup()
{
    if (m_ptreePhonebook && m_ptreePhonebook->hasFocus())
        m_ptreePhonebook->OnShortKeyRenameGroup();
}
