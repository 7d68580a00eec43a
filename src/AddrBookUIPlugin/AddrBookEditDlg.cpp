/*
 * Builds the contact form for one phonebook memory, loads a record into it, checks the edited
 * values and hands them to AddrBookLogic to store. InitDialog has to run first, because it obtains
 * the logic object and creates the widgets that the other methods test for. The mobile, work,
 * e-mail and picture widgets live as long as the form, while the name, remarks and configurable
 * editors are rebuilt by setEditMode when the memory changes. Field order is the shared contract:
 * m_listFieldIds and the record's value list are walked by the same index, and widgetFor turns
 * that index into an editor. Saving runs from SaveEdit through readRecordInfo to saveContact,
 * which adds or updates depending on m_enOperType.
 */
#include "AddrBookEditDlg.h"

#include <QFile>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QTextStream>
#include <QVBoxLayout>

#include "AddrBookLog.h"
#include "AddrBookLogic.h"
#include "AddrBookNewContactExtendDialog.h"
#include "AddrBookPictureReader.h"
#include "AddrBookSdkText.h"
#include "Change.h"
#include "CommonUtils.h"
#include "NewContactLineEdit.h"
#include "NewContactTextEdit.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"
#include "ZOLPhotoWidget.h"
#include "krvo_sdk.h"
#include "photoeditor.h"

namespace {

const char MODULE_NAME[] = "AddrBookUIPlugin";
// These ids do two jobs: widgetFor compares them with the profile's caption ids to find the editor
// of a field, and retranslateCaptions falls back on them when a field carries no caption id.
// Changing one therefore changes which editor a value is loaded into, not just a label.
const char CAPTION_NAME[] = "ID_STR_NAME";
const char CAPTION_MOBILE[] = "ID_STR_MOBILE_PHONE";
const char CAPTION_WORK[] = "ID_STR_BUSINESS_PHONE";
const char CAPTION_EMAIL[] = "ID_STR_EMAIL";
const char CAPTION_IMAGE[] = "ID_STR_IMAGE";
const char CAPTION_NOTES[] = "ID_STR_NOTES";
// The literal text "null" in an allowed or denied character list means that there is no such list.
// It has to be tested with isNull() before the list is used, or its letters would be taken as
// characters.
const char NO_RESTRICTION[] = "null";

const int FORM_WIDTH = 410;
const int CAPTION_FONT_SIZE = 9;

void logLine(const char* pszFile, const char* pszFunction, const char* pszText)
{
    qCDebug(lcAddrBook, "%s: %s: %s %s", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(pszFile), pszFunction, pszText);
}

QFont captionFont()
{
    return QFont(QStringLiteral("Arial"), CAPTION_FONT_SIZE, QFont::DemiBold);
}

QFont thinCaptionFont()
{
    QFont font(QStringLiteral("Helvetica Neue"), CAPTION_FONT_SIZE, QFont::DemiBold);
    font.setStyleName(QStringLiteral("Thin"));
    return font;
}

bool isNull(const QString& strChars)
{
    return strChars == QLatin1String(NO_RESTRICTION);
}

// Works on its own copy and removes each occurrence: "01230" without "03" gives "12".
QString withoutChars(QString strText, const QString& strRemoved)
{
    for (const QChar ch : strRemoved)
        strText.remove(ch);
    return strText;
}

// Empty text passes whatever the list holds, so an optional field left blank is accepted by this
// test.
bool onlyCharsOf(const QString& strText, const QString& strChars)
{
    for (const QChar ch : strText) {
        if (!strChars.contains(ch))
            return false;
    }
    return true;
}

// Takes every item out of the layout (and out of its nested layouts), so that widgets
// deleted afterwards leave no item behind that still points at them.
void emptyLayout(QLayout* pLayout)
{
    if (!pLayout)
        return;
    // takeAt hands over ownership of the item and returns null once the layout is empty, which
    // ends the loop. Deleting a widget's item does not delete the widget itself, so the callers
    // still have to delete their widgets.
    while (QLayoutItem* pItem = pLayout->takeAt(0)) {
        // A nested layout is its own layout item, so pChild and pItem are the same object. It is
        // emptied first and then deleted once, through pChild.
        if (QLayout* pChild = pItem->layout()) {
            emptyLayout(pChild);
            delete pChild;
        } else {
            delete pItem;
        }
    }
}

} // namespace

// These are macros so that __FILE__, __func__ and __LINE__ expand where they are used. Inside a
// helper function they would name the helper instead of the method that reports.
#define ADDRBOOK_ARG_NULL() AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__)
#define ADDRBOOK_LOG_LINE(text) logLine(__FILE__, __func__, text)

// Leaves the form unbuilt. The id -1 for the group and the operation "none" hold until InitDialog
// stores the caller's values; a save with the operation "none" would store nothing.
AddrBookEditDlg::AddrBookEditDlg()
    : QWidget(nullptr), m_pHolder(nullptr), m_pGridLayout(nullptr), m_pVBoxLayout(nullptr),
      m_pLabelName(nullptr), m_pLabelRemarks(nullptr), m_pLogic(nullptr), m_pName(nullptr),
      m_pPhotoEditor(nullptr), m_pRemarks(nullptr), m_iRemarksMaxLen(0), m_iMobileIndex(1),
      m_pBtnOK(nullptr), m_pBtnCancel(nullptr), m_pBtnLayout(nullptr),
      m_enMemType(PB_MEM_LOCAL), m_enOperType(ADDRBOOK_OPERATION_NONE), m_iGroupId(-1),
      m_iFieldCursor(0), m_bLastSaveStored(false)
{
}

AddrBookEditDlg::~AddrBookEditDlg()
{
    AddrBookLog::Enter(__FILE__, __func__);
    releasePhotoEditor();
    // The main widget takes the mobile, work, e-mail and picture widgets with it; the holder
    // with the other widgets and the layouts, and the validators, are the form's children.
    delete m_pMainWidget.data();
    // The pointer is read through data() because it turns null when the dialog has already been
    // destroyed by its parent; the delete then does nothing.
    delete m_pExtendDlg.data();
    AddrBookLog::Exit(__FILE__, __func__);
}

AddrBookNewContactExtendDialog* AddrBookEditDlg::GetExtendDialog() const
{
    return m_pExtendDlg.data();
}

// Hides QObject::tr inside this class: the argument is a string id looked up among this module's
// texts, not a source text to translate.
QString AddrBookEditDlg::tr(const QString& strId) const
{
    return Change::tr(strId, QString::fromLatin1(MODULE_NAME));
}

// ---- building ----

void AddrBookEditDlg::InitDialog(QWidget* parent, int iGroupId, _KRVO_EN_PHONEBOOK_MEMORY enMem,
                                 _ADDRBOOK_OPERATION_TYPE enOperation)
{
    AddrBookLog::Enter(__FILE__, __func__);
    // A second call keeps the existing form, with its memory, operation and group unchanged.
    // Switching the memory of a built form goes through setEditMode.
    if (m_pMainWidget) {
        ADDRBOOK_LOG_LINE("the form is built already");
        return;
    }
    // Comes before anything is built, because the field creators refuse to work without the logic
    // object and getDialogHeight falls back on fixed heights.
    m_pLogic = AddrBookLogic::Instance();
    m_pMainWidget = new QWidget(nullptr);
    m_pExtendDlg = new AddrBookNewContactExtendDialog(parent, Qt::WindowCloseButtonHint,
                                                      ExtendDialog::WidgetTypeDialog, false);

    // The order matters: createCommonUIElements stores the memory type and makes the holder and
    // the grid that the field creators use, and createFixedWidgets needs the main widget as
    // parent.
    if (!m_pMainWidget || !createCommonUIElements(enMem) || !createFixedWidgets())
        return;
    m_enOperType = enOperation;
    m_iGroupId = iGroupId;
    m_pExtendDlg->AddMainWidget(m_pMainWidget);
    m_pMainWidget->setContentsMargins(0, 0, 0, 0);
    m_pMainWidget->setObjectName(QStringLiteral("AddrBookUIPlugin_New_Edit_Local_Dlg"));
    m_pExtendDlg->setWindowModality(Qt::ApplicationModal);
    m_pExtendDlg->setFixedSize(FORM_WIDTH, getDialogHeight(enMem));
    m_pExtendDlg->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                                 | Qt::WindowCloseButtonHint);
    m_pGridLayout->setColumnMinimumWidth(0, 155);
    m_listFieldIds.clear();
    if (!getFieldInfoCreateFields(enMem))
        return;

    connect(m_pBtnOK, &QPushButton::clicked, this, &AddrBookEditDlg::OnButtonClickedOK);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &AddrBookEditDlg::OnButtonClickedCancel);
    m_pBtnLayout->addWidget(m_pBtnOK);
    m_pBtnLayout->addWidget(m_pBtnCancel);
    m_pBtnLayout->setAlignment(Qt::AlignRight);
    // A form without edits has nothing to save, so OK starts disabled and OnTextChangedInAnyField
    // enables it. The record id -1 marks a form without a stored contact, which SetLanguage uses
    // to decide about the name placeholder.
    m_pBtnOK->setEnabled(false);
    m_AddrBookRec.m_iID = -1;
    if (m_pName) {
        m_pName->deselect();
        m_pName->end(false);
    }
    AddrBookLog::Exit(__FILE__, __func__);
}

QWidget* AddrBookEditDlg::GetMainWidget()
{
    AddrBookLog::Enter(__FILE__, __func__);
    return m_pMainWidget;
}

bool AddrBookEditDlg::createCommonUIElements(_KRVO_EN_PHONEBOOK_MEMORY enMem)
{
    m_enMemType = enMem;
    // The fields that are not displayed still need an owner: a holder that is never shown.
    m_pHolder = new QWidget(this);
    m_pHolder->hide();
    m_pVBoxLayout = new QVBoxLayout(m_pHolder);
    m_pGridLayout = new QGridLayout();
    m_pBtnOK = new QPushButton(tr(QStringLiteral("IDS_BUTTON_OK")), m_pHolder);
    m_pBtnCancel = new QPushButton(tr(QStringLiteral("IDS_BUTTON_CANCEL")), m_pHolder);
    m_pBtnLayout = new QHBoxLayout();
    if (!m_pVBoxLayout || !m_pGridLayout || !m_pBtnOK || !m_pBtnCancel || !m_pBtnLayout) {
        ADDRBOOK_LOG_LINE("Fail Exit:either of the objects creation failed");
        return false;
    }
    // Adding the grid and the button row to the outer layout gives them an owner: the outer layout
    // belongs to the holder, so they are freed together with it.
    m_pVBoxLayout->addLayout(m_pGridLayout);
    m_pVBoxLayout->addLayout(m_pBtnLayout);
    m_pBtnOK->setObjectName(QStringLiteral("AddrBookUIPlugin_New_Edit_Dlg_OK_Button"));
    m_pBtnCancel->setObjectName(QStringLiteral("AddrBookUIPlugin_New_Edit_Dlg_OK_Button"));
    return true;
}

// Reads the profile of the memory and creates one editor per field. The fields and their caption
// ids are two lists matched by index, and m_listFieldIds is kept afterwards as the order in which
// record values are loaded and read. A memory without fields is a success with nothing built;
// otherwise the first field that cannot be created stops the loop.
bool AddrBookEditDlg::getFieldInfoCreateFields(_KRVO_EN_PHONEBOOK_MEMORY enMem)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    AddrBookLogic::vecfield listFields;
    m_pLogic->GetAllFields(listFields, enMem);
    m_pLogic->GetFieldNames(enMem, m_listFieldIds);
    hideFixedWidgetsWithoutField(listFields);
    if (listFields.isEmpty())
        return true;

    // Starts a new build pass, so that the first mobile, work or e-mail field of this profile may
    // claim the fixed widget again. Without it a rebuild would leave those widgets with the rules
    // of the previous memory.
    m_listFixedBuilt.clear();
    // Counts grid rows rather than fields. Each creator advances it by the rows it reserves: one
    // for most, two for the remarks, none for the picture.
    int iRow = 0;
    for (int i = 0; i < listFields.size(); ++i) {
        const AddrBookField& field = listFields.at(i);
        if (field.m_strType == QLatin1String("Mobile")) {
            m_iMobileIndex = i;
        } else if (field.m_strType == QLatin1String("Number")) {
            m_listNumberIndex.append(i);
            m_listNumberIds.append(field.m_strCaptionId);
        }
        if (!createFields(field, m_listFieldIds.value(i), iRow))
            return false;
    }
    return true;
}

// Picks the creator by the field's key. Name, mobile, work and e-mail match in any case, but
// "remark" and "image" must match exactly, so a key spelled "Remark" gets an ordinary line editor.
// Any unknown key is a configurable field. The choice has to agree with widgetFor, which finds the
// editor again by caption id instead of by key.
bool AddrBookEditDlg::createFields(const AddrBookField& field, const QString& strCaptionId,
                                   int& iRow)
{
    const QString& strKey = field.m_strKey;
    if (strKey.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0)
        return createNameField(field, strCaptionId, iRow);
    if (strKey.compare(QLatin1String("Mobile"), Qt::CaseInsensitive) == 0)
        return createMobNumField(field, strCaptionId, iRow);
    if (strKey.compare(QLatin1String("work"), Qt::CaseInsensitive) == 0)
        return createWorkNumField(field, strCaptionId, iRow);
    if (strKey.compare(QLatin1String("Email"), Qt::CaseInsensitive) == 0)
        return createEmailField(field, strCaptionId, iRow);
    if (strKey == QLatin1String("remark"))
        return createRemarksField(field, strCaptionId, iRow);
    if (strKey == QLatin1String("image"))
        return createImageField(field, strCaptionId, iRow);
    return createConfigEditField(field, strCaptionId, iRow);
}

// Stores the field on the editor, because newValidator, fieldOf and retranslateCaptions later read
// the rules and the caption id back from there. It must therefore run before a validator is
// installed. Setting the maximum length also cuts text that is already too long.
void AddrBookEditDlg::prepareEditor(QLineEdit* pEditor, const AddrBookField& field)
{
    if (NewContactLineEdit* pContactEdit = qobject_cast<NewContactLineEdit*>(pEditor))
        pContactEdit->setFieldInfo(field);
    pEditor->setContextMenuPolicy(Qt::NoContextMenu);
    pEditor->setMaxLength(field.m_iMaxLen);
}

bool AddrBookEditDlg::createNameField(const AddrBookField& field, const QString& strCaptionId,
                                      int& iRow)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    // A second name field replaces the first editor.
    delete m_pLabelName;
    delete m_pName;
    m_pLabelName = new QLabel(tr(strCaptionId), m_pHolder);
    m_pName = new NewContactLineEdit(m_pHolder);
    prepareEditor(m_pName, field);
    // Set before the signals are connected, so that showing the placeholder does not count as an
    // edit and enable OK.
    showNamePlaceholder();
    connect(m_pName, &QLineEdit::textChanged, this, &AddrBookEditDlg::OnTextChangedInAnyField);
    connect(m_pName, &QLineEdit::textChanged, this, &AddrBookEditDlg::onChangeName);
    // Exactly one of the two name rules acts: onChangeName returns at once for a SIM, where this
    // slot also limits the coded length. The memory type must be up to date before the editor is
    // created, or the wrong rule would be connected.
    if (m_enMemType == PB_MEM_SIM)
        connect(m_pName, &QLineEdit::textChanged, this, &AddrBookEditDlg::OnNameTextChanged);
    ++iRow;
    return true;
}

bool AddrBookEditDlg::createMobNumField(const AddrBookField& field, const QString& strCaptionId,
                                        int& iRow)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    if (!m_pLabelMobileNum || !m_pMobileNum) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    // A second mobile field shares the first one's editor and keeps its rules.
    if (!fixedWidgetFree(QStringLiteral("mobile")))
        return true;
    m_pLabelMobileNum->setText(tr(strCaptionId));
    prepareEditor(m_pMobileNum, field);
    // A validator installed for the previous memory gives way to this memory's.
    if (m_pMobileNum->validator())
        installValidator(m_pMobileNum, m_pNumValidator);
    ++iRow;
    return true;
}

// Builds the pattern for the work number. With the allowed characters "+0123456789" and a maximum
// of 20 the pattern is "[+]{0,1}[0123456789]{0,20}": one optional leading plus, then up to 20
// digits. The plus is not part of that count, but the editor's own maximum length still caps the
// whole text at 20.
bool AddrBookEditDlg::createWorkValidator(const AddrBookField& field)
{
    // The work number takes the Local profile's characters whatever the form's memory.
    QString strAllowed;
    m_pLogic->GetRegExpForNewContactDlg(PB_MEM_LOCAL, strAllowed, field.m_strKey);
    // The plus is already covered by the optional leading part of the pattern. Left in the list,
    // it would also be accepted in the middle of a number.
    strAllowed.remove(QLatin1Char('+'));
    const QValidator* pOld = m_pOfficeNum->validator();
    if (isNull(strAllowed)) {
        m_pOfficeNum->setValidator(nullptr);
        delete pOld;
        return true;
    }

    const QString strExpression = QStringLiteral("[+]{0,1}[") + NewContactLineEdit::BracketEscaped(strAllowed)
        + QStringLiteral("]{0,") + QString::number(field.m_iMaxLen) + QLatin1Char('}');
    QRegularExpressionValidator* pValidator =
        new QRegularExpressionValidator(QRegularExpression(strExpression), this);
    if (!pValidator) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    // The new validator goes in before the old one is deleted, so that the editor does not point
    // at a deleted object in between. QLineEdit does not own its validator, which is why the old
    // one is deleted by hand.
    m_pOfficeNum->setValidator(pValidator);
    delete pOld;
    m_pNumValidator = pValidator;
    return true;
}

bool AddrBookEditDlg::createWorkNumField(const AddrBookField& field, const QString& strCaptionId,
                                         int& iRow)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    if (!m_pLabelOfficeNum || !m_pOfficeNum) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    if (!fixedWidgetFree(QStringLiteral("work")))
        return true;
    m_pLabelOfficeNum->setText(tr(strCaptionId));
    prepareEditor(m_pOfficeNum, field);
    if (!createWorkValidator(field))
        return false;
    ++iRow;
    return true;
}

bool AddrBookEditDlg::createEmailField(const AddrBookField& field, const QString& strCaptionId,
                                       int& iRow)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    if (!m_pLabelEmailAddr || !m_pEmailAddr) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    if (!fixedWidgetFree(QStringLiteral("email")))
        return true;
    m_pLabelEmailAddr->setText(tr(strCaptionId));
    // The field is stored on the e-mail widget, from which fieldOf and retranslateCaptions read
    // it, and also on its inner line editor if there is one.
    m_pEmailAddr->setFieldInfo(field);
    if (ZOLNewContactLineEdit* pInline = m_pEmailAddr->lineEdit())
        pInline->setFieldInfo(field);
    m_pEmailAddr->setCustomMaxLength(field.m_iMaxLen);
    ++iRow;
    return true;
}

// The mobile, work, e-mail and picture widgets exist whatever the profile holds: the window
// shows the main widget before any profile may have been read.
bool AddrBookEditDlg::createFixedWidgets()
{
    m_pLabelMobileNum = new QLabel(m_pMainWidget);
    m_pLabelMobileNum->setGeometry(13, 7, 153, 17);
    m_pLabelMobileNum->setContentsMargins(0, 0, 0, 0);
    m_pLabelMobileNum->setFont(captionFont());
    m_pMobileNum = new NewContactLineEdit(m_pMainWidget);
    m_pMobileNum->setObjectName(QStringLiteral("AddrBookEditDlg_pMobileNum"));
    m_pMobileNum->setGeometry(13, 32, 153, 17);
    m_pMobileNum->setContentsMargins(0, 0, 0, 0);
    // The fixed editors start read-only; setEditable opens them, which SetEditContactDetails does
    // whenever a contact is loaded.
    m_pMobileNum->setReadOnly(true);
    m_pMobileNum->setNumberField(true);
    m_pMobileNum->setContextMenuPolicy(Qt::NoContextMenu);
    // The fixed widgets are connected here once and are not rebuilt with the memory. Connecting
    // them again in the field creators would make each slot run several times for one change.
    connect(m_pMobileNum.data(), &QLineEdit::editingFinished, this, &AddrBookEditDlg::onEditFinished);
    connect(m_pMobileNum.data(), &QLineEdit::textChanged, this, &AddrBookEditDlg::OnTextChangedInAnyField);

    m_pLabelOfficeNum = new QLabel(m_pMainWidget);
    m_pLabelOfficeNum->setGeometry(13, 60, 153, 17);
    m_pLabelOfficeNum->setContentsMargins(0, 0, 0, 0);
    m_pLabelOfficeNum->setFont(thinCaptionFont());
    m_pOfficeNum = new NewContactLineEdit(m_pMainWidget);
    m_pOfficeNum->setObjectName(QStringLiteral("AddrBookEditDlg_pOfficeNum"));
    m_pOfficeNum->setGeometry(13, 83, 153, 17);
    m_pOfficeNum->setContentsMargins(0, 0, 0, 0);
    m_pOfficeNum->setReadOnly(true);
    m_pOfficeNum->setNumberField(true);
    m_pOfficeNum->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pOfficeNum.data(), &QLineEdit::editingFinished, this, &AddrBookEditDlg::onEditFinished);
    connect(m_pOfficeNum.data(), &QLineEdit::textChanged, this, &AddrBookEditDlg::OnTextChangedInAnyField);

    m_pLabelEmailAddr = new QLabel(m_pMainWidget);
    // placeLocalWidgets repeats the work and e-mail coordinates used here, because a USIM moves
    // the e-mail pair. A change to the layout has to be made in both places.
    m_pLabelEmailAddr->setGeometry(13, 112, 153, 17);
    m_pLabelEmailAddr->setContentsMargins(0, 0, 0, 0);
    m_pLabelEmailAddr->setFont(captionFont());
    m_pEmailAddr = new ZOLEamilLineEdit(m_pMainWidget);
    m_pEmailAddr->setObjectName(QStringLiteral("AddrBookEditDlg_pEmailAddr"));
    m_pEmailAddr->setCustomContextMenuPolicy(Qt::NoContextMenu);
    m_pEmailAddr->setCustomGeometry(5, 128, 172, 30);
    m_pEmailAddr->setCustomContentsMargins(12, 0, 0, 0);
    m_pEmailAddr->setCustomReadOnly(true);
    // Stays hidden until placeLocalWidgets, or placeSimWidgets for a USIM, shows it.
    m_pEmailAddr->hide();
    m_pLabelEmailAddr->hide();

    m_pPhoto = new ZOLPhotoWidget(m_pMainWidget);
    m_pPhoto->setGeometry(181, 7, 102, 152);
    m_pPhoto->setContentsMargins(0, 0, 0, 0);
    connect(m_pPhoto.data(), &ZOLPhotoWidget::onClicked, this, &AddrBookEditDlg::onPictureMouseClicked);
    connect(m_pPhoto.data(), &ZOLPhotoWidget::photoReset, this, &AddrBookEditDlg::OnPhotoSelected);
    connect(m_pPhoto.data(), &ZOLPhotoWidget::photoRefused, this, &AddrBookEditDlg::OnPhotoRefused);
    return true;
}

// A fixed widget whose field the memory lacks is not offered.
void AddrBookEditDlg::hideFixedWidgetsWithoutField(const QList<AddrBookField>& listFields)
{
    // The case sensitivity passed for each key mirrors the comparison in createFields. If the two
    // differed, a widget could be hidden although its field was built into it.
    auto has = [&](const char* pszKey, Qt::CaseSensitivity enCase) {
        for (const AddrBookField& field : listFields) {
            if (field.m_strKey.compare(QLatin1String(pszKey), enCase) == 0)
                return true;
        }
        return false;
    };
    // This list and listHas are matched by position, so an entry added to one needs its partner at
    // the same place in the other. The picture has no label, hence the null. The loop can only
    // hide; showing a widget again is the job of the place methods, which run earlier in
    // setEditMode.
    const QList<QPair<QWidget*, QWidget*>> listPairs{
        {m_pLabelMobileNum, m_pMobileNum}, {m_pLabelOfficeNum, m_pOfficeNum},
        {m_pLabelEmailAddr, m_pEmailAddr}, {nullptr, m_pPhoto}};
    const bool listHas[] = {has("Mobile", Qt::CaseInsensitive), has("work", Qt::CaseInsensitive),
                            has("Email", Qt::CaseInsensitive), has("image", Qt::CaseSensitive)};
    for (int i = 0; i < listPairs.size(); ++i) {
        if (listHas[i])
            continue;
        if (listPairs.at(i).first)
            listPairs.at(i).first->hide();
        if (listPairs.at(i).second)
            listPairs.at(i).second->hide();
    }
}

// Returns true the first time a key is asked for in a build pass and false afterwards, so asking
// also claims the widget. For a profile with two mobile fields, the first one sets caption, length
// and rules, and the second leaves them alone.
bool AddrBookEditDlg::fixedWidgetFree(const QString& strKey)
{
    if (m_listFixedBuilt.contains(strKey))
        return false;
    m_listFixedBuilt.append(strKey);
    return true;
}

bool AddrBookEditDlg::createRemarksField(const AddrBookField& field, const QString& strCaptionId,
                                         int& iRow)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    // A profile with a second remarks field replaces the first pair, so the old label and editor
    // leave the grid before they are deleted.
    if (m_pGridLayout && m_pLabelRemarks)
        m_pGridLayout->removeWidget(m_pLabelRemarks);
    if (m_pGridLayout && m_pRemarks)
        m_pGridLayout->removeWidget(m_pRemarks);
    delete m_pLabelRemarks;
    delete m_pRemarks;
    m_pLabelRemarks = new QLabel(tr(strCaptionId), m_pHolder);
    m_pRemarks = new NewContactTextEdit(m_pHolder);
    m_pRemarks->setFieldInfo(field);
    m_pRemarks->setContextMenuPolicy(Qt::NoContextMenu);
    // QTextEdit has no maximum length of its own, so the limit is kept here and enforced by
    // OnTextChanged.
    m_iRemarksMaxLen = field.m_iMaxLen;
    m_pRemarks->setTabChangesFocus(true);
    m_pRemarks->setAcceptRichText(false);
    if (m_pGridLayout) {
        // The label takes one row and the editor the next, across both columns. That is why the
        // row counter moves on by two.
        m_pGridLayout->addWidget(m_pLabelRemarks, iRow, 0);
        m_pGridLayout->addWidget(m_pRemarks, iRow + 1, 0, 1, 2);
    }
    connect(m_pRemarks, &QTextEdit::textChanged, this, &AddrBookEditDlg::OnTextChanged);
    iRow += 2;
    return true;
}

bool AddrBookEditDlg::createImageField(const AddrBookField& /*field*/,
                                       const QString& /*strCaptionId*/, int& /*iRow*/)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    // The picture widget is made with the form; its path comes with each contact.
    if (!m_pPhoto) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    return true;
}

// Creates a line editor for a field that has no dedicated widget. The label and the editor share
// one grid cell, one above the other. The editor is appended to m_listFieldItems in profile order,
// and widgetFor depends on that order to pair configurable editors with their values.
bool AddrBookEditDlg::createConfigEditField(const AddrBookField& field,
                                            const QString& strCaptionId, int& iRow)
{
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    QLabel* pLabel = new QLabel(tr(strCaptionId), m_pHolder);
    NewContactLineEdit* pEditor = new NewContactLineEdit(m_pHolder);
    prepareEditor(pEditor, field);
    if (!pLabel || !m_pGridLayout) {
        delete pLabel;
        delete pEditor;
        return false;
    }
    QVBoxLayout* pRowLayout = new QVBoxLayout();
    pRowLayout->addWidget(pLabel);
    pRowLayout->addWidget(pEditor);
    m_pGridLayout->addLayout(pRowLayout, iRow, 0);

    _AddrBookFieldItem item;
    item.pLabel = pLabel;
    item.pLineEdit = pEditor;
    item.strType = field.m_strType;
    m_listFieldItems.append(item);
    connect(pEditor, &QLineEdit::editingFinished, this, &AddrBookEditDlg::onEditFinished);
    connect(pEditor, &QLineEdit::textChanged, this, &AddrBookEditDlg::OnTextChangedInAnyField);
    ++iRow;
    return true;
}

// For the Local memory the height follows the profile: 86 to start with, 128 for a field of type
// "Remaik", 24 for any other, and 30 at the end. Five fields with one of that type give 86 + 4 *
// 24 + 128 + 30 = 340. An empty profile gives 86 + 30 = 116. Other memories have a fixed height,
// and without the logic object there are fixed values for both cases.
int AddrBookEditDlg::getDialogHeight(_KRVO_EN_PHONEBOOK_MEMORY enMem)
{
    if (!m_pLogic)
        return enMem == PB_MEM_LOCAL ? 364 : 145;
    if (enMem != PB_MEM_LOCAL)
        return 195;
    AddrBookLogic::vecfield listFields;
    m_pLogic->GetAllFields(listFields, PB_MEM_LOCAL);
    if (listFields.isEmpty())
        return 116;
    int iHeight = 86;
    for (const AddrBookField& field : std::as_const(listFields))
        iHeight += field.m_strType == QLatin1String("Remaik") ? 128 : 24;
    return iHeight + 30;
}

void AddrBookEditDlg::ChangeWidgetSkinFromQss(QWidget* pWidget, QString strObjectName)
{
    if (!pWidget) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    // The name is set before the style sheet, because rules in the sheet can select a widget by
    // its object name. It changes even when the skin file cannot be read; the widget then keeps
    // the style it had.
    pWidget->setObjectName(strObjectName);
    QFile file(CommonUtils::GetPluginLibraryPath() + QStringLiteral("/skin/IDS_SKIN_DEFAULT.qss"));
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    QString strStyle;
    // readLine drops the line ends and the lines are joined directly, so the skin file must not
    // depend on a line break to separate two words.
    while (!stream.atEnd())
        strStyle += stream.readLine();
    pWidget->setStyleSheet(strStyle);
}

QString AddrBookEditDlg::getUserDataPath()
{
    qCDebug(lcAddrBook, "%s: %s: %s: Calling KRVO_GetUserDataDirectory ()",
            AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__);
    char16_t* pszPath = nullptr;
    const long lResult = KRVO_GetUserDataDirectory(&pszPath);
    qCDebug(lcAddrBook, "%s: %s: %s: KRVO_GetUserDataDirectory () retVal=%ld",
            AddrBookLog::Now().constData(), AddrBookLog::BaseName(__FILE__), __func__, lResult);
    // The text is taken over whatever the result was, and the result is tested afterwards. A
    // failed call yields an empty path.
    const QString strPath = AddrBookSdkText::Take(pszPath);
    return lResult == 0 ? strPath : QString();
}

// ---- memory modes ----

void AddrBookEditDlg::showMobile()
{
    if (m_pLabelMobileNum)
        m_pLabelMobileNum->show();
    if (m_pMobileNum)
        m_pMobileNum->show();
}

// Arranges the fixed widgets for a SIM or USIM. Both checks come before the first change, so a
// false result means that the form looks and behaves as before and setEditMode can simply stop.
bool AddrBookEditDlg::placeSimWidgets()
{
    int iSimType = 0;
    if (ADDRBOOK_SDK(KRVO_DevSrv_GetSimType, &iSimType) != 0) {
        ADDRBOOK_LOG_LINE("GetSimType Failed...");
        return false;
    }
    if (!m_pLabelOfficeNum || !m_pOfficeNum || !m_pLabelEmailAddr || !m_pEmailAddr || !m_pPhoto) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    // The memory changes only once the SIM can be read: a failed read keeps the previous
    // memory together with its fields.
    m_enMemType = PB_MEM_SIM;
    showMobile();
    m_pLabelOfficeNum->hide();
    m_pOfficeNum->hide();
    const bool bUsim = iSimType == KRVO_SIM_USIM;
    if (bUsim) {
        // With the work number hidden, the e-mail pair moves up into its place: from y 112 and 128
        // to y 60 and 76. placeLocalWidgets moves it back.
        m_pLabelEmailAddr->setGeometry(13, 60, 153, 17);
        m_pEmailAddr->setCustomGeometry(5, 76, 172, 30);
        m_pLabelEmailAddr->show();
        m_pEmailAddr->show();
    } else {
        m_pLabelEmailAddr->hide();
        m_pEmailAddr->hide();
    }
    m_pPhoto->setEnabled(false);
    m_pPhoto->SetMouseEnable(false);
    ChangeWidgetSkinFromQss(m_pMainWidget, bUsim ? QStringLiteral("AddrBookUIPlugin_New_Edit_USIM_Dlg")
                                                 : QStringLiteral("AddrBookUIPlugin_New_Edit_SIM_Dlg"));
    return true;
}

// Undoes whatever a SIM or a leaner profile left behind: positions, hidden widgets and the
// disabled picture. It shows all the fixed widgets, and the field build that follows hides those
// the profile lacks.
bool AddrBookEditDlg::placeLocalWidgets()
{
    if (!m_pLabelOfficeNum || !m_pOfficeNum || !m_pLabelEmailAddr || !m_pEmailAddr || !m_pPhoto) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    showMobile();
    m_pLabelOfficeNum->setGeometry(13, 60, 153, 17);
    m_pOfficeNum->setGeometry(13, 83, 153, 17);
    m_pLabelOfficeNum->show();
    m_pOfficeNum->show();
    m_pLabelEmailAddr->setGeometry(13, 112, 153, 17);
    m_pEmailAddr->setCustomGeometry(5, 128, 172, 30);
    m_pLabelEmailAddr->show();
    m_pEmailAddr->show();
    // Enables only the widget. Whether a click on the picture is accepted is decided by
    // setEditable, and for the Local memory alone.
    m_pPhoto->setEnabled(true);
    m_pPhoto->show();
    ChangeWidgetSkinFromQss(m_pMainWidget, QStringLiteral("AddrBookUIPlugin_New_Edit_Local_Dlg"));
    return true;
}

void AddrBookEditDlg::deleteRebuiltFields()
{
    // The grid holds only the rebuilt rows: the remarks and the configurable fields.
    emptyLayout(m_pGridLayout);
    // The pointers are set to null because the creators delete the old editor before making a new
    // one, and other methods use null as the sign that a field does not exist.
    delete m_pLabelName;
    m_pLabelName = nullptr;
    delete m_pName;
    m_pName = nullptr;
    delete m_pLabelRemarks;
    m_pLabelRemarks = nullptr;
    delete m_pRemarks;
    m_pRemarks = nullptr;
    for (const _AddrBookFieldItem& item : std::as_const(m_listFieldItems)) {
        delete item.pLabel;
        delete item.pLineEdit;
        // The validator's parent is the form, not the editor, so deleting the editor does not free
        // it.
        delete item.pValidator;
    }
    m_listFieldItems.clear();
    m_listNumberIndex.clear();
    m_listNumberIds.clear();
    m_listFieldIds.clear();
}

// Switches a built form to another memory. The order is fixed: first place and show the fixed
// widgets and store the memory type, then drop the old fields, then build the new ones, which
// hides widgets without a field. Hiding before placing would be undone again. The rebuilt editors
// hold no contact, so the values have to be loaded afterwards, and setRegEx installs validators on
// the new name and configurable editors.
void AddrBookEditDlg::setEditMode(_KRVO_EN_PHONEBOOK_MEMORY enMem)
{
    ADDRBOOK_LOG_LINE("Enter...");
    if (enMem == PB_MEM_SIM) {
        if (!placeSimWidgets())
            return;
    } else {
        m_enMemType = enMem;
        // The card's number and e-mail fields take the places they have for Local, whatever
        // memory was shown before; its profile decides which of them are offered.
        if ((enMem == PB_MEM_LOCAL || enMem == PB_MEM_ME) && !placeLocalWidgets())
            return;
    }

    deleteRebuiltFields();
    if (getFieldInfoCreateFields(enMem))
        ADDRBOOK_LOG_LINE("Leave...");
    else
        ADDRBOOK_LOG_LINE("getFieldInfoCreateFields fail...");
}

// Covers the fixed editors only; the name, remarks and configurable editors are not touched. The
// picture follows for the Local memory alone, so a SIM form keeps the mouse setting that
// placeSimWidgets gave it.
void AddrBookEditDlg::setEditable(bool bEditable)
{
    if (!m_pMobileNum) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_pMobileNum->setReadOnly(!bEditable);
    if (!m_pOfficeNum) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_pOfficeNum->setReadOnly(!bEditable);
    if (!m_pEmailAddr) {
        ADDRBOOK_ARG_NULL();
        return;
    }
    m_pEmailAddr->setCustomReadOnly(!bEditable);
    if (m_enMemType == PB_MEM_LOCAL) {
        if (!m_pPhoto) {
            ADDRBOOK_ARG_NULL();
            return;
        }
        m_pPhoto->SetMouseEnable(bEditable);
    }
}

// The mobile editor stands for the whole form, since setEditable changes it first.
bool AddrBookEditDlg::Editable()
{
    if (!m_pMobileNum) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    return !m_pMobileNum->isReadOnly();
}

void AddrBookEditDlg::SetLanguage()
{
    // Runs before the check of the widgets, so an open photo editor changes its language even when
    // the form has no fields yet.
    languagePhotoEditor();
    if (!m_pLabelName || !m_pName || !m_pLabelMobileNum || !m_pLabelOfficeNum)
        return;
    retranslateCaptions();
    // Only the placeholder of a form without a contact is a text of the language, and only
    // while the name editor still shows it: a name typed meanwhile is the user's.
    if (m_AddrBookRec.m_iID < 0 && m_pName->text() == m_strNamePlaceholder)
        showNamePlaceholder();
}

void AddrBookEditDlg::showNamePlaceholder()
{
    m_pName->setText(tr(QStringLiteral("IDS_ADD_RECORD_INFO")));
    // As the name rules leave it.
    m_strNamePlaceholder = m_pName->text();
}

// Every caption by its field's caption id, as the fields were built with them.
void AddrBookEditDlg::retranslateCaptions()
{
    const auto setCaption = [this](QLabel* pLabel, const AddrBookField& field, const char* pszId) {
        if (pLabel)
            pLabel->setText(tr(field.m_strCaptionId.isEmpty() ? QLatin1String(pszId)
                                                              : field.m_strCaptionId));
    };
    setCaption(m_pLabelName, m_pName->fieldInfo(), CAPTION_NAME);
    setCaption(m_pLabelMobileNum, m_pMobileNum->fieldInfo(), CAPTION_MOBILE);
    setCaption(m_pLabelOfficeNum, m_pOfficeNum->fieldInfo(), CAPTION_WORK);
    if (m_pEmailAddr)
        setCaption(m_pLabelEmailAddr, m_pEmailAddr->fieldInfo(), CAPTION_EMAIL);
    if (m_pRemarks)
        setCaption(m_pLabelRemarks, m_pRemarks->fieldInfo(), CAPTION_NOTES);
    for (const _AddrBookFieldItem& item : std::as_const(m_listFieldItems)) {
        if (item.pLineEdit)
            setCaption(item.pLabel, item.pLineEdit->fieldInfo(), "");
    }
    if (m_pBtnOK)
        m_pBtnOK->setText(tr(QStringLiteral("IDS_BUTTON_OK")));
    if (m_pBtnCancel)
        m_pBtnCancel->setText(tr(QStringLiteral("IDS_BUTTON_CANCEL")));
}

// ---- loading and resetting a contact ----

void AddrBookEditDlg::setRemarksText(const QString& strText)
{
    if (!m_pRemarks)
        return;
    // The limit falls back on the last accepted remarks: start from this contact's own
    // text, so that a long stored remark is cut instead of replaced by another contact's.
    m_strLastRemarks = strText.left(qMax(m_iRemarksMaxLen, 0));
    m_pRemarks->setPlainText(strText);
}

// Finds the editor of a field by its caption id. A field that matches no known id, or whose known
// editor does not exist, takes the next configurable editor and moves the cursor. Callers must
// therefore start the cursor at 0 and ask for each index in order. With a name, a mobile and two
// configurable fields, indexes 2 and 3 get items 0 and 1, but asking for index 3 alone would
// return item 0.
AddrBookEditDlg::FieldWidget AddrBookEditDlg::widgetFor(int iFieldIndex, int& iConfigCursor) const
{
    const QString strId = m_listFieldIds.value(iFieldIndex);
    FieldWidget widget;
    if (strId == QLatin1String(CAPTION_NAME) && m_pName)
        widget = {FieldWidget::Line, m_pName};
    else if (strId == QLatin1String(CAPTION_MOBILE) && m_pMobileNum)
        widget = {FieldWidget::Line, m_pMobileNum};
    else if (strId == QLatin1String(CAPTION_WORK) && m_pOfficeNum)
        widget = {FieldWidget::Line, m_pOfficeNum};
    else if (strId == QLatin1String(CAPTION_EMAIL) && m_pEmailAddr)
        widget.enKind = FieldWidget::Email;
    else if (strId == QLatin1String(CAPTION_IMAGE))
        widget.enKind = FieldWidget::Image;
    else if (strId == QLatin1String(CAPTION_NOTES) && m_pRemarks)
        widget.enKind = FieldWidget::Notes;
    else if (iConfigCursor < m_listFieldItems.size())
        widget = {FieldWidget::Line, m_listFieldItems.at(iConfigCursor++).pLineEdit};
    // A line without an editor is reported as None, so callers may use pLine without a check
    // whenever the kind is Line.
    if (widget.enKind == FieldWidget::Line && !widget.pLine)
        widget.enKind = FieldWidget::None;
    return widget;
}

void AddrBookEditDlg::setFieldValue(const FieldWidget& widget, const QString& strValue)
{
    switch (widget.enKind) {
    case FieldWidget::Line:
        // Setting text emits textChanged just as typing does, so the input rules run on loaded
        // values too and OK may become enabled. SetEditContactDetails disables it again for that
        // reason.
        widget.pLine->setText(strValue);
        break;
    case FieldWidget::Email:
        m_pEmailAddr->setCustomText(strValue);
        break;
    case FieldWidget::Image:
        // The path is kept apart from the picture widget, because saving uses this string. It
        // stays in the record even if showPicture does not find the file in the photo folder.
        m_strImagePath = strValue;
        showPicture(strValue);
        break;
    case FieldWidget::Notes:
        setRemarksText(strValue);
        break;
    case FieldWidget::None:
        break;
    }
}

QString AddrBookEditDlg::fieldValue(const FieldWidget& widget) const
{
    switch (widget.enKind) {
    case FieldWidget::Line:
        return widget.pLine->text();
    case FieldWidget::Email:
        return m_pEmailAddr->custtext();
    case FieldWidget::Image:
        return m_strImagePath;
    case FieldWidget::Notes:
        return m_pRemarks->toPlainText();
    case FieldWidget::None:
        break;
    }
    return QString();
}

AddrBookField AddrBookEditDlg::fieldOf(const FieldWidget& widget) const
{
    switch (widget.enKind) {
    case FieldWidget::Line:
        return widget.pLine->fieldInfo();
    case FieldWidget::Email:
        return m_pEmailAddr->fieldInfo();
    case FieldWidget::Notes:
        return m_pRemarks->fieldInfo();
    // Picture and missing widgets carry no rules here and yield a default field, so
    // readContactRecord handles both before it asks for one.
    case FieldWidget::Image:
    case FieldWidget::None:
        break;
    }
    return AddrBookField();
}

// Nothing of the contact shown before stays behind, also where the next one has no value.
void AddrBookEditDlg::clearEditors()
{
    int iCursor = 0;
    for (int i = 0; i < m_listFieldIds.size(); ++i)
        setFieldValue(widgetFor(i, iCursor), QString());
    // The loop above reaches only editors the current profile has. The fixed ones are cleared
    // directly as well, because isBlankContact reads them even while they are hidden: a work
    // number left over from a Local contact would make an empty SIM contact look filled.
    for (NewContactLineEdit* pEditor : {m_pName, m_pMobileNum.data(), m_pOfficeNum.data()}) {
        if (pEditor)
            pEditor->clear();
    }
    if (m_pEmailAddr)
        m_pEmailAddr->setCustomText(QString());
    m_strImagePath.clear();
    showPicture(QString());
}

// A picture is loaded only from a regular file in the user-data photo folder: a path that
// names a pipe or a device would block the window while the file is read.
void AddrBookEditDlg::showPicture(const QString& strPath)
{
    if (!m_pPhoto)
        return;
    m_pPhoto->SetPixmap(m_pLogic ? m_pLogic->picturePathInPhotoFolder(strPath) : QString());
}

// Loads a record by position: value i goes to the editor of field i. A record shorter than the
// profile leaves the remaining editors empty. The record is kept whole, because updateRecord later
// needs its id.
void AddrBookEditDlg::SetEditContactDetails(AddrBookRecord record)
{
    m_AddrBookRec = record;
    setEditable(true);
    clearEditors();

    int iCursor = 0;
    for (int i = 0; i < m_listFieldIds.size(); ++i) {
        // Called before the size check, so that the cursor for configurable editors advances for
        // each field, with or without a value.
        const FieldWidget widget = widgetFor(i, iCursor);
        if (i < record.m_listData.size())
            setFieldValue(widget, record.m_listData.at(i));
    }
    if (m_pBtnOK)
        m_pBtnOK->setEnabled(false);
    // Taken last and read back from the editors, since length limits and name rules may have
    // altered the stored values. Comparing with the raw record would report a change the user did
    // not make.
    m_listLoadedValues = EditedValues();
}

void AddrBookEditDlg::RestoreEdit(const AddrBookRecord& recordEdited, const QList<QString>& listLoaded)
{
    SetEditContactDetails(recordEdited);
    // Has to follow the load, which has just taken the edited values as the baseline. With the
    // earlier baseline back in place, the restored text still counts as changed.
    m_listLoadedValues = listLoaded;
}

// Starts a record without an id: the name shows the placeholder, the mobile and e-mail fields take
// the arguments, and the other fields become empty. Each value is read back from its editor, so
// the record holds what the editor accepted rather than what was passed in.
void AddrBookEditDlg::ResetRecordInfo(QString strNumber, QString strEmail)
{
    m_AddrBookRec.m_iID = -1;
    m_AddrBookRec.m_listData.clear();
    int iCursor = 0;
    for (int i = 0; i < m_listFieldIds.size(); ++i) {
        const QString& strId = m_listFieldIds.at(i);
        const FieldWidget widget = widgetFor(i, iCursor);
        if (widget.enKind == FieldWidget::None)
            continue;
        QString strValue;
        // The editor is compared as well as the id, because widgetFor can return a configurable
        // editor for a name id when there is no name editor.
        if (strId == QLatin1String(CAPTION_NAME) && widget.pLine == m_pName)
            strValue = tr(QStringLiteral("IDS_ADD_RECORD_INFO"));
        else if (strId == QLatin1String(CAPTION_MOBILE) && widget.pLine == m_pMobileNum)
            strValue = strNumber;
        else if (widget.enKind == FieldWidget::Email)
            strValue = strEmail;
        setFieldValue(widget, strValue);
        if (widget.pLine && widget.pLine == m_pName)
            m_strNamePlaceholder = m_pName->text();
        m_AddrBookRec.m_listData.append(fieldValue(widget));
    }
    m_listLoadedValues = EditedValues();
}

// Stores a new contact at once, without the checks of SaveEdit. The operation is ADD only for this
// one call and EDIT afterwards, so a later save updates the record whose id addRecord has kept.
// Both flags are tested because saveContact also returns true when the phonebook refused the
// values.
bool AddrBookEditDlg::CreateEmptyContact(QString strNumber, QString strEmail)
{
    ResetRecordInfo(strNumber, strEmail);
    m_enOperType = ADDRBOOK_OPERATION_ADD;
    const bool bSaved = saveContact() && m_bLastSaveStored;
    m_enOperType = ADDRBOOK_OPERATION_EDIT;
    return bSaved;
}

// Reads the editors in field order and leaves out fields without a widget. Its result can be
// compared with m_listLoadedValues, which comes from the same method, to tell whether anything was
// edited.
QList<QString> AddrBookEditDlg::EditedValues() const
{
    QList<QString> listValues;
    int iCursor = 0;
    for (int i = 0; i < m_listFieldIds.size(); ++i) {
        const FieldWidget widget = widgetFor(i, iCursor);
        if (widget.enKind != FieldWidget::None)
            listValues.append(fieldValue(widget));
    }
    return listValues;
}

void AddrBookEditDlg::SetEditContactName(QString strName)
{
    if (!m_pName)
        ADDRBOOK_ARG_NULL();
    else
        m_pName->setText(strName);
    ADDRBOOK_LOG_LINE("End");
}

AddrBookRecord AddrBookEditDlg::GetNewRecordInfo()
{
    // Returns the record as it was last loaded or collected by readRecordInfo. Text typed since
    // then is not in it.
    AddrBookLog::Enter(__FILE__, __func__);
    return m_AddrBookRec;
}

// ---- picture ----

void AddrBookEditDlg::OnPhotoSelected(QString strPath)
{
    qCDebug(lcAddrBook, "%s: %s: %s name = %s", AddrBookLog::Now().constData(),
            AddrBookLog::BaseName(__FILE__), __func__, qUtf8Printable(strPath));
    // The path is stored before the signal is emitted, so that a receiver that saves at once
    // already finds the new picture.
    m_strImagePath = strPath;
    showPicture(strPath);
    emit signalSaveImage();
}

// The photo widget reads with the image reader's default allocation limit, below the photo
// editor's: a file the editor can read was refused by the widget for its size.
void AddrBookEditDlg::OnPhotoRefused(const QString& strPath)
{
    QImage image;
    AddrBookPictureReader::Result enResult = AddrBookPictureReader::Read(strPath, image);
    // A successful read here means that the file itself is fine and only its size kept the photo
    // widget from showing it, so the message says too large.
    if (enResult == AddrBookPictureReader::PICTURE_READ)
        enResult = AddrBookPictureReader::PICTURE_TOO_LARGE;
    PhotoEditor::ShowRefusedPicture(enResult, strPath);
}

void AddrBookEditDlg::onPictureMouseClicked()
{
    openPhotoEditor();
}

// ---- shell ----

void AddrBookEditDlg::OnButtonClickedCancel()
{
    AddrBookLog::Enter(__FILE__, __func__);
    if (!m_pExtendDlg)
        return;
    m_pExtendDlg->reject();
    m_pExtendDlg->close();
    // The result 1 stands for a cancelled dialog; SaveEdit sets 0 after a stored save.
    m_pExtendDlg->m_iResult = 1;
}

void AddrBookEditDlg::onEditFinished()
{
}

void AddrBookEditDlg::OnPhoneDeleteClicked()
{
}

// ---- input rules ----

QString AddrBookEditDlg::getQRegExpStr(QString strAllowed, QString strDenied, QString strMaxLen)
{
    QString strExpression = QStringLiteral("[+]{0,1}");
    strAllowed.remove(QLatin1Char('+'));
    const QString strCount = QStringLiteral("]{0,") + strMaxLen + QLatin1Char('}');
    if (strMaxLen == QLatin1String("0"))
        strExpression += QStringLiteral("[null]{0,0}");
    else if (!isNull(strAllowed) && isNull(strDenied))
        strExpression += QLatin1Char('[') + NewContactLineEdit::BracketEscaped(strAllowed) + strCount;
    else if (!isNull(strAllowed))
        strExpression += QLatin1Char('[') + NewContactLineEdit::BracketEscaped(withoutChars(strAllowed, strDenied)) + strCount;
    else if (isNull(strDenied))
        strExpression += QStringLiteral("[null") + strCount;
    else
        strExpression += QStringLiteral("[^") + NewContactLineEdit::BracketEscaped(strDenied) + strCount;
    return strExpression;
}

void AddrBookEditDlg::installValidator(NewContactLineEdit* pEditor,
                                       QPointer<QRegularExpressionValidator>& pStored)
{
    // The old validator is fetched first, replaced in the editor and then deleted, so the editor
    // does not refer to a deleted object. When the field has no restriction the new validator is
    // null, which removes the check from the editor.
    const QValidator* pOld = pEditor->validator();
    QRegularExpressionValidator* pValidator = newValidator(pEditor->fieldInfo());
    pEditor->setValidator(pValidator);
    if (pOld != pValidator)
        delete pOld;
    pStored = pValidator;
}

// Returns null when neither list restricts anything. The validator becomes a child of the form, so
// one that is replaced has to be deleted explicitly or it stays until the form is destroyed.
QRegularExpressionValidator* AddrBookEditDlg::newValidator(const AddrBookField& field)
{
    if (isNull(field.m_strAllowed) && isNull(field.m_strDenied))
        return nullptr;
    const QString strExpression =
        getQRegExpStr(field.m_strAllowed, field.m_strDenied, QString::number(field.m_iMaxLen));
    return new QRegularExpressionValidator(QRegularExpression(strExpression), this);
}

// Needs the editors to be built, since the rules come from the field stored on each of them. The
// work number is left out because createWorkValidator has already given it a pattern of its own.
void AddrBookEditDlg::setRegEx()
{
    if (m_pName)
        installValidator(m_pName, m_pNameValidator);
    if (m_pMobileNum)
        installValidator(m_pMobileNum, m_pNumValidator);
    for (_AddrBookFieldItem& item : m_listFieldItems) {
        if (!item.pLineEdit)
            continue;
        QPointer<QRegularExpressionValidator> pValidator;
        installValidator(item.pLineEdit, pValidator);
        item.pValidator = pValidator;
    }
}

QString AddrBookEditDlg::removeChar(QString strText)
{
    return strText.remove(QLatin1Char(';'));
}

// Compares the name's length as the SDK codes it, which can differ from its number of characters,
// with the name editor's maximum. If the SDK call fails, the plain character count is used. A
// length equal to the maximum still fits.
bool AddrBookEditDlg::IsContextOverLong(QString strText)
{
    const int iMax = m_pName ? m_pName->maxLength() : 0;
    const QString strSetting =
        CommonUtils::GetSettings(QStringLiteral("customize"), QStringLiteral("pbnamecode")).trimmed();
    // The SDK takes the length as a short, so longer text is clamped to SHRT_MAX; a plain
    // conversion of 40000 would turn negative.
    short sCoded = short(qMin<qsizetype>(strText.length(), SHRT_MAX));
    const int iResult = ADDRBOOK_SDK(KRVO_PBSrv_PBContentCodingJudge, AddrBookSdkText::ToSdk(strText),
                                     int(strText.length()), 1,
                                     strSetting == QLatin1String("all"), &sCoded);
    const int iCoded = iResult == 0 ? sCoded : int(strText.length());
    return iMax < iCoded;
}

void AddrBookEditDlg::onChangeName(QString strName)
{
    if (m_enMemType == PB_MEM_SIM || !m_pName)
        return;
    const QString strClean = removeChar(strName);
    // setText emits textChanged again and so calls this slot once more. For "a;b" the first call
    // sets "ab", the nested call finds nothing to change, and the recursion ends. Without the
    // comparison it would not stop, and the cursor would jump on each keystroke.
    if (strClean != m_pName->text())
        m_pName->setText(strClean);
}

// The name rule for a SIM: cuts the end of the name until its coded length fits, then removes
// semicolons. With a limit of 14 and one unit per character, a name of 16 characters loses two in
// two passes. The loop ends at the latest when the name is empty. As in onChangeName, the text is
// set only if it differs, which stops the recursion.
bool AddrBookEditDlg::OnNameTextChanged(QString strText)
{
    QString strName = strText;
    while (!strName.isEmpty() && IsContextOverLong(strName)) {
        // Never keep half of a surrogate pair.
        const bool bPair = strName.size() >= 2 && strName.back().isLowSurrogate()
            && strName.at(strName.size() - 2).isHighSurrogate();
        strName.chop(bPair ? 2 : 1);
    }
    const QString strClean = removeChar(strName);
    if (m_pName && strClean != m_pName->text())
        m_pName->setText(strClean);
    return true;
}

void AddrBookEditDlg::OnTextChanged()
{
    AddrBookLog::Enter(__FILE__, __func__);
    if (!m_pRemarks)
        return;
    QString strText = m_pRemarks->toPlainText();
    OnTextChangedInAnyField(strText);
    // Text over the limit is undone as a whole, not cut: with a limit of 5 and "abcd" present,
    // pasting "xyz" brings back "abcd". setPlainText calls this slot again with the shorter text,
    // which passes. It also moves the cursor to the start, so the cursor is put back at the end.
    if (strText.length() > m_iRemarksMaxLen) {
        m_pRemarks->setPlainText(m_strLastRemarks);
        QTextCursor cursor = m_pRemarks->textCursor();
        cursor.movePosition(QTextCursor::End);
        m_pRemarks->setTextCursor(cursor);
        strText = m_strLastRemarks;
    }
    // Remembers the text that was accepted, which is what the next input over the limit falls back
    // on.
    m_strLastRemarks = strText;
    AddrBookLog::Exit(__FILE__, __func__);
}

bool AddrBookEditDlg::isFieldEmpty(QLineEdit* pLineEdit)
{
    // A missing editor counts as empty, so profiles without that field need no special case.
    return !pLineEdit || pLineEdit->text().trimmed().isEmpty();
}

bool AddrBookEditDlg::isConfigFieldEmpty()
{
    for (const _AddrBookFieldItem& item : std::as_const(m_listFieldItems)) {
        if (!isFieldEmpty(item.pLineEdit))
            return false;
    }
    return true;
}

bool AddrBookEditDlg::isRemarksEmpty()
{
    return !m_pRemarks || m_pRemarks->toPlainText().trimmed().isEmpty();
}

// Ignores the text it is given and looks at the name, mobile, configurable and remarks editors
// instead, which lets many editors share this one slot. Blanks count as empty.
void AddrBookEditDlg::OnTextChangedInAnyField(QString /*strText*/)
{
    if (!m_pBtnOK)
        return;
    const bool bAllEmpty = isFieldEmpty(m_pName) && isFieldEmpty(m_pMobileNum)
        && isConfigFieldEmpty() && isRemarksEmpty();
    m_pBtnOK->setEnabled(!bAllEmpty);
}

// ---- validation and saving ----

void AddrBookEditDlg::showError(const QString& strCaption, const QString& strText)
{
    CommonUtils::ShowMessage(QMessageBox::Critical, m_pExtendDlg, strCaption, strText,
                             QStringLiteral("IDS_OK"), QString(), QString(), true,
                             Qt::WindowCloseButtonHint, nullptr, QString(), true);
}

void AddrBookEditDlg::OnButtonClickedOK()
{
    AddrBookLog::Enter(__FILE__, __func__);
    QString strRefusal;
    // SaveEdit can fail without a text, for example when a widget or the logic object does not
    // exist. Those cases are logged and no message is shown.
    if (!SaveEdit(strRefusal) && !strRefusal.isEmpty())
        showError(tr(QStringLiteral("IDS_ERROR_CAPTION")), strRefusal);
    AddrBookLog::Exit(__FILE__, __func__);
}

// Checks the form, stores it and closes the dialog on success. On failure the dialog stays open,
// and strRefusal holds the message for the user, or nothing if the cause is internal. The caller
// shows the message, so the method can also be used without the OK button.
bool AddrBookEditDlg::SaveEdit(QString& strRefusal)
{
    strRefusal.clear();
    const int iCode = limitEmailAddress(m_pEmailAddr ? m_pEmailAddr->custtext() : QString());
    if (iCode == -1) {
        // Not a refusal: the address is dropped and the rest of the contact saved.
        showError(QString(), tr(QStringLiteral("IDS_ILLEGAL_EMAIL")));
        if (m_pEmailAddr)
            m_pEmailAddr->setCustomText(QString());
    } else if (iCode == -2) {
        ADDRBOOK_LOG_LINE("EMAIL_CHARACTER_INVALID");
        strRefusal = tr(QStringLiteral("IDS_ILLEGAL_CHARACTER_EMAIL"));
        return false;
    }

    if (!m_pName || !m_pMobileNum || !m_pOfficeNum || !m_pEmailAddr) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    // Comes after the e-mail check on purpose: a contact whose only content was a dropped e-mail
    // address is blank by now and is refused.
    if (isBlankContact()) {
        ADDRBOOK_LOG_LINE("IsValidContact Return false");
        strRefusal = tr(QStringLiteral("IDS_UNSUCCESS"));
        return false;
    }
    // Leaves the value list empty when a field breaks its rules, so the following test for an
    // empty list is also the test for invalid input.
    readRecordInfo();
    if (m_AddrBookRec.m_listData.isEmpty()) {
        ADDRBOOK_LOG_LINE("m_AddrBookRec.m_listData.size() is zero ");
        strRefusal = tr(QStringLiteral("IDS_UNSUCCESS"));
        return false;
    }
    // False means that no save was attempted because there is no logic object. A refusal by the
    // phonebook shows in m_bLastSaveStored instead.
    if (!saveContact())
        return false;
    if (!m_bLastSaveStored) {
        // The phonebook refused the values: the edit was not stored.
        strRefusal = tr(QStringLiteral("IDS_UNSUCCESS"));
        return false;
    }
    if (m_pExtendDlg) {
        m_pExtendDlg->accept();
        m_pExtendDlg->m_iResult = 0;
    }
    // The stored values become the new baseline, so the form counts as unchanged after a save.
    m_listLoadedValues = EditedValues();
    return true;
}

// Name, mobile, work and e-mail all empty or blank; the other fields do not count.
bool AddrBookEditDlg::isBlankContact() const
{
    return m_pName->text().trimmed().isEmpty() && m_pMobileNum->text().trimmed().isEmpty()
           && m_pOfficeNum->text().trimmed().isEmpty()
           && m_pEmailAddr->custtext().trimmed().isEmpty();
}

// Applies the same blank test as SaveEdit but shows the message itself, so a caller need not
// report the failure again.
bool AddrBookEditDlg::IsValidContact()
{
    if (!m_pName || !m_pMobileNum || !m_pOfficeNum || !m_pEmailAddr) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    if (isBlankContact()) {
        showError(tr(QStringLiteral("IDS_ERROR_CAPTION")), tr(QStringLiteral("IDS_UNSUCCESS")));
        ADDRBOOK_LOG_LINE("IsValidContact Returing false");
        return false;
    }
    ADDRBOOK_LOG_LINE("IsValidContact Returing true");
    return true;
}

// Collects the values of all fields or none: the first invalid one stops the loop and the list is
// emptied, so a half-read record cannot be saved. The flag starts as false, so a profile in which
// no field gets checked also yields an empty list.
void AddrBookEditDlg::readRecordInfo()
{
    bool bValid = false;
    m_AddrBookRec.m_listData.clear();
    // widgetFor counts configurable editors with this cursor across the calls of
    // readContactRecord, so each pass has to start at 0.
    m_iFieldCursor = 0;
    for (int i = 0; i < m_listFieldIds.size(); ++i) {
        if (!readContactRecord(i, bValid))
            break;
    }
    if (!bValid)
        m_AddrBookRec.m_listData.clear();
}

bool AddrBookEditDlg::readContactRecord(int iFieldIndex, bool& bValid)
{
    const FieldWidget widget = widgetFor(iFieldIndex, m_iFieldCursor);
    if (widget.enKind == FieldWidget::None)
        return true;
    if (widget.enKind == FieldWidget::Image) {
        // The picture path is added without a check, and bValid keeps the result of the fields
        // before it.
        m_AddrBookRec.m_listData.append(m_strImagePath);
        return true;
    }
    // An unacceptable address is cleared in the editor before its value is read, so the contact is
    // saved with an empty e-mail and the form shows the same.
    if (widget.enKind == FieldWidget::Email && limitEmailAddress(fieldValue(widget)) != 0)
        m_pEmailAddr->setCustomText(QString());
    QString strValue = fieldValue(widget);
    const AddrBookField field = fieldOf(widget);

    // A number field follows the writer's own rule, so that what is accepted here is stored:
    // a number as people write it, stored or pasted, is saved as its digits. The editor
    // shows what is saved, so that it holds the values the phonebook then has.
    if (AddrBookLogic::IsPhoneField(field)) {
        strValue = AddrBookLogic::StripNumberFormatting(strValue);
        if (widget.enKind == FieldWidget::Line && widget.pLine->text() != strValue)
            widget.pLine->setText(strValue);
        // For a number, a negative maximum means no length limit. The length is measured after the
        // formatting has been stripped, so separators do not use it up.
        bValid = (field.m_iMaxLen < 0 || strValue.length() <= field.m_iMaxLen)
            && AddrBookLogic::IsValidPhoneValue(field, strValue);
    } else {
        bValid = checkSaveData(strValue, field.m_strAllowed, field.m_strDenied, field.m_iMaxLen);
    }
    if (!bValid)
        return false;
    m_AddrBookRec.m_listData.append(strValue);
    return true;
}

// Checks a value that is not a number against the field's length and character lists. With both
// lists present, the denied characters are taken out of the allowed ones: allowed "0123" and
// denied "3" accept "012" and refuse "013". With neither list only the length counts.
bool AddrBookEditDlg::checkSaveData(QString strText, QString strAllowed, QString strDenied,
                                    int iMaxLen)
{
    if (strText.length() > iMaxLen)
        return false;
    const bool bAllowed = !isNull(strAllowed);
    const bool bDenied = !isNull(strDenied);
    if (bAllowed && bDenied)
        return onlyCharsOf(strText, withoutChars(strAllowed, strDenied));
    if (bAllowed)
        return onlyCharsOf(strText, strAllowed);
    if (bDenied) {
        for (const QChar ch : std::as_const(strText)) {
            if (strDenied.contains(ch))
                return false;
        }
    }
    return true;
}

int AddrBookEditDlg::limitEmailAddress(QString strAddress)
{
    // The result 0 means acceptable. Without the logic object the answer is -1, which SaveEdit
    // treats as an address to drop.
    return m_pLogic ? m_pLogic->IsValidEmail(strAddress) : -1;
}

// Returns the position of the first mobile field whose value is empty, or -1. The search stops at
// the shorter of the profile and the record, so a record with fewer values is not read past its
// end.
int AddrBookEditDlg::emptyMobileIndex(_KRVO_EN_PHONEBOOK_MEMORY enMem) const
{
    AddrBookLogic::vecfield listFields;
    m_pLogic->GetAllFields(listFields, enMem);
    const int iCount = qMin(listFields.size(), m_AddrBookRec.m_listData.size());
    for (int i = 0; i < iCount; ++i) {
        if (listFields.at(i).m_strType == QLatin1String("Mobile")
            && m_AddrBookRec.m_listData.at(i).isEmpty())
            return i;
    }
    return -1;
}

bool AddrBookEditDlg::addRecord()
{
    int iNewId = 0;
    int iResult = m_pLogic->AddRecord(m_enMemType, m_AddrBookRec.m_listData, iNewId);
    if (m_enMemType == PB_MEM_SIM && iResult != 0) {
        // A SIM may refuse a contact without a number: it is stored with "+" instead, while
        // the form keeps the empty number it shows.
        const int i = emptyMobileIndex(PB_MEM_SIM);
        if (i >= 0) {
            m_AddrBookRec.m_listData[i] = QStringLiteral("+");
            iResult = m_pLogic->AddRecord(PB_MEM_SIM, m_AddrBookRec.m_listData, iNewId);
            // Empties the number again whether or not the retry worked, so the record in memory
            // matches the form and not the "+" that was sent.
            m_AddrBookRec.m_listData[i].clear();
        }
    }
    // Only a stored Local contact with a real id joins a group; for the other memories the group
    // id is not used.
    if (iNewId >= 1 && iResult == 0 && m_enMemType == PB_MEM_LOCAL)
        m_pLogic->AddAddrToGroup(PB_MEM_LOCAL, iNewId, m_iGroupId);
    // A refused add leaves no record behind, which the window tells by the id -1.
    m_AddrBookRec.m_iID = iResult == 0 ? iNewId : -1;
    return iResult == 0;
}

bool AddrBookEditDlg::updateRecord()
{
    int iResult = m_pLogic->UpdateRecord(m_enMemType, m_AddrBookRec.m_iID, m_AddrBookRec.m_listData);
    // The same fallback as in addRecord: a refused update with an empty mobile number is tried
    // once more with "+". If no mobile field is empty, the first refusal stands.
    if (m_enMemType == PB_MEM_SIM && iResult != 0) {
        const int i = emptyMobileIndex(PB_MEM_SIM);
        if (i >= 0) {
            m_AddrBookRec.m_listData[i] = QStringLiteral("+");
            iResult = m_pLogic->UpdateRecord(PB_MEM_SIM, m_AddrBookRec.m_iID, m_AddrBookRec.m_listData);
            m_AddrBookRec.m_listData[i].clear();
        }
    }
    return iResult == 0;
}

// Returns whether a save could be attempted, not whether it worked; the outcome is in
// m_bLastSaveStored. That flag is cleared first, so an operation that is neither add nor edit
// reports nothing stored.
bool AddrBookEditDlg::saveContact()
{
    AddrBookLog::Enter(__FILE__, __func__);
    if (!m_pLogic) {
        ADDRBOOK_ARG_NULL();
        return false;
    }
    m_bLastSaveStored = false;
    if (m_enOperType == ADDRBOOK_OPERATION_ADD)
        m_bLastSaveStored = addRecord();
    else if (m_enOperType == ADDRBOOK_OPERATION_EDIT)
        m_bLastSaveStored = updateRecord();
    AddrBookLog::Exit(__FILE__, __func__);
    return true;
}

// ---- photo editor ----

void AddrBookEditDlg::openPhotoEditor()
{
    // The shared editor is fetched and set up on the first use and kept for later clicks.
    // Connecting savename inside this block matters: done on each click, one saved picture would
    // call OnPhotoSelected several times.
    if (!m_pPhotoEditor) {
        m_pPhotoEditor = PhotoEditor::GetInstance();
        if (!m_pPhotoEditor) {
            ADDRBOOK_ARG_NULL();
            return;
        }
        m_pPhotoEditor->InitWindow(this);
        m_pPhotoEditor->SetDefaultDir(getUserDataPath());
        m_pPhotoEditor->SetWindowTitle(tr(QStringLiteral("IDS_PLUGIN_NAME")));
        if (m_pPhoto)
            connect(m_pPhotoEditor, &PhotoEditor::savename, this, &AddrBookEditDlg::OnPhotoSelected);
    }
    m_pPhotoEditor->Exec();
}

void AddrBookEditDlg::languagePhotoEditor()
{
    if (m_pPhotoEditor)
        m_pPhotoEditor->SetLanguage();
}

void AddrBookEditDlg::releasePhotoEditor()
{
    // Releases the shared instance only if this form has obtained it, and forgets the pointer so
    // that a second call does not release it twice.
    if (!m_pPhotoEditor)
        return;
    PhotoEditor::ReleaseInstance();
    m_pPhotoEditor = nullptr;
}
