/*
 * Gives the contact form's tests a clean logic environment, ready-built forms and a view of the
 * form's members. A test calls Reset() first, which also installs a message box hook that records
 * each box in m_listMessages and answers Ok, so that no box waits for a user. TearDown() removes
 * the hook again. The static helpers build a form for a memory, arrange values in the order of its
 * profile and read stored records back for comparison.
 */
#ifndef ADDRBOOKFORMTESTENV_H
#define ADDRBOOKFORMTESTENV_H

#include <memory>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "AddrBookEditDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookLogicTestEnv.h"
#include "AddrBookNewContactExtendDialog.h"
#include "Change.h"
#include "CommonUtils.h"
#include "NewContactLineEdit.h"
#include "NewContactTextEdit.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"
#include "ZOLPhotoWidget.h"
#include "krvo_sdk.h"
#include "krvo_sim_control.h"

// The form's editors, read by its tests.
class AddrBookEditDlgProbe
{
public:
    // Keeps only a reference, so the form must outlive the probe. Each accessor reads the form's
    // member anew and therefore shows its current state.
    explicit AddrBookEditDlgProbe(AddrBookEditDlg& form) : m_form(form) {}

    NewContactLineEdit* Name() const { return m_form.m_pName; }
    NewContactLineEdit* Mobile() const { return m_form.m_pMobileNum; }
    NewContactLineEdit* Work() const { return m_form.m_pOfficeNum; }
    ZOLEamilLineEdit* Email() const { return m_form.m_pEmailAddr; }
    QLabel* EmailCaption() const { return m_form.m_pLabelEmailAddr; }
    QLabel* WorkCaption() const { return m_form.m_pLabelOfficeNum; }
    NewContactTextEdit* Remarks() const { return m_form.m_pRemarks; }
    ZOLPhotoWidget* Photo() const { return m_form.m_pPhoto; }
    QPushButton* Ok() const { return m_form.m_pBtnOK; }
    const QList<_AddrBookFieldItem>& Rows() const { return m_form.m_listFieldItems; }
    const QList<QString>& FieldIds() const { return m_form.m_listFieldIds; }
    const QList<QString>& NumberIds() const { return m_form.m_listNumberIds; }
    int MobileIndex() const { return m_form.m_iMobileIndex; }
    // -99 means that the form has no extend dialog around it, which keeps that case apart from a
    // result the dialog has stored.
    int ShellResult() const { return m_form.m_pExtendDlg ? m_form.m_pExtendDlg->m_iResult : -99; }
    int ShellHeight() const { return m_form.m_pExtendDlg ? m_form.m_pExtendDlg->height() : -1; }
    QString ImagePath() const { return m_form.m_strImagePath; }

private:
    AddrBookEditDlg& m_form;
};

// The logic tests' environment, and message boxes answered with Ok and recorded.
class AddrBookFormTestEnv : public AddrBookLogicTestEnv
{
public:
    void Reset()
    {
        AddrBookLogicTestEnv::Reset();
        m_listMessages.clear();
        CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
            m_listMessages.append(call);
            return int(QMessageBox::Ok);
        });
    }

    void TearDown()
    {
        // The hook holds a pointer to this environment, so it must be gone before the environment
        // is.
        CommonUtils::SetMessageBoxHook({});
        AddrBookLogicTestEnv::TearDown();
    }

    // A form built as the window builds its right pane: for Local, read-only, shown
    // for Local, then switched to the memory.
    static std::unique_ptr<AddrBookEditDlg> MakeForm(_KRVO_EN_PHONEBOOK_MEMORY enMem = PB_MEM_LOCAL,
                                                     int iGroupId = -1)
    {
        auto pForm = std::make_unique<AddrBookEditDlg>();
        pForm->InitDialog(nullptr, iGroupId, PB_MEM_LOCAL, ADDRBOOK_OPERATION_EDIT);
        pForm->setEditable(false);
        pForm->setEditMode(PB_MEM_LOCAL);
        if (enMem != PB_MEM_LOCAL)
            pForm->setEditMode(enMem);
        return pForm;
    }

    static QList<AddrBookField> Fields(_KRVO_EN_PHONEBOOK_MEMORY enMem)
    {
        QList<AddrBookField> listFields;
        AddrBookLogic::Instance()->GetAllFields(listFields, enMem);
        return listFields;
    }

    // Values in profile order from (caption id, value) pairs; the others empty.
    static QList<QString> Values(_KRVO_EN_PHONEBOOK_MEMORY enMem,
                                 const QList<QPair<QString, QString>>& listPairs)
    {
        // Pairs are matched by caption id, so their order is free. If an id occurs twice the last
        // value wins, and a pair whose field the memory lacks is dropped. For fields name, mobile
        // and e-mail, a single e-mail pair "x" gives "", "", "x".
        QList<QString> listValues;
        for (const AddrBookField& field : Fields(enMem)) {
            QString strValue;
            for (const auto& pair : listPairs) {
                if (pair.first == field.m_strCaptionId)
                    strValue = pair.second;
            }
            listValues.append(strValue);
        }
        return listValues;
    }

    static QList<QString> Stored(_KRVO_EN_PHONEBOOK_MEMORY enMem, int iId)
    {
        QList<QString> listValues;
        // An empty list means that the record could not be read.
        if (AddrBookLogic::Instance()->GetRecord(enMem, iId, listValues) != 0)
            return {};
        return listValues;
    }

    static int StoredCount(_KRVO_EN_PHONEBOOK_MEMORY enMem)
    {
        // Stays -1 if the call writes no count, so that this is not mistaken for an empty memory.
        int iUsed = -1;
        KRVO_PBSrv_GetSize(enMem, &iUsed);
        return iUsed;
    }

    static QString Tr(const char* pszId)
    {
        return Change::tr(QString::fromLatin1(pszId), QStringLiteral("AddrBookUIPlugin"));
    }

    // In the order the boxes came up. Only Reset() empties the list.
    QList<MessageBoxCall> m_listMessages;
};

#endif
