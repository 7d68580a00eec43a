#ifndef ADDRBOOKEDITDLG_H
#define ADDRBOOKEDITDLG_H

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "AddrBookTypes.h"

class AddrBookLogic;
class AddrBookNewContactExtendDialog;
class NewContactLineEdit;
class NewContactTextEdit;
class PhotoEditor;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class QVBoxLayout;
class ZOLEamilLineEdit;
class ZOLPhotoWidget;

// One configurable row of the contact form: a profile field without a place of its own.
struct _AddrBookFieldItem {
    QLabel* pLabel = nullptr;
    NewContactLineEdit* pLineEdit = nullptr;
    QRegularExpressionValidator* pValidator = nullptr;
    QString strType;
};

// The contact form: one editor per field of a memory's profile, the contact it shows, and
// its checks and saving through the logic. Only the mobile, work, e-mail and picture
// widgets sit on the main widget that the window shows; the name, remarks and other
// fields take part in loading, reading and saving without being displayed.
class AddrBookEditDlg : public QWidget
{
    Q_OBJECT
    // Read access to the form's editors for its tests.
    friend class AddrBookEditDlgProbe;

public:
    AddrBookEditDlg();
    ~AddrBookEditDlg() override;

    // Building and modes
    void InitDialog(QWidget* parent, int iGroupId, _KRVO_EN_PHONEBOOK_MEMORY enMem,
                    _ADDRBOOK_OPERATION_TYPE enOperation);
    QWidget* GetMainWidget();
    void setEditMode(_KRVO_EN_PHONEBOOK_MEMORY enMem);
    void setEditable(bool bEditable);
    bool Editable();
    void SetLanguage();

    // The contact
    bool CreateEmptyContact(QString strNumber, QString strEmail);
    void ResetRecordInfo(QString strNumber, QString strEmail);
    void SetEditContactDetails(AddrBookRecord record);
    void SetEditContactName(QString strName);
    AddrBookRecord GetNewRecordInfo();
    // Whether the last add or update reached the phonebook.
    bool LastSaveSucceeded() const { return m_bLastSaveStored; }
    // The values the editors hold now, in profile order, as a save reads them but unchecked.
    QList<QString> EditedValues() const;
    // The contact's values as the editors held them once it was loaded, reset or saved: the
    // form's own form of the stored contact (a remark's "\r\n" reads back as "\n").
    QList<QString> LoadedValues() const { return m_listLoadedValues; }
    // The user changed something since the contact was loaded, reset or saved.
    bool HasChanges() const { return EditedValues() != m_listLoadedValues; }
    // Shows an edit again after the form was rebuilt, still counted against listLoaded.
    void RestoreEdit(const AddrBookRecord& recordEdited, const QList<QString>& listLoaded);
    // Checks and stores the edit as OnButtonClickedOK does, but hands back why it was refused
    // ("" when it was stored) instead of showing it; true when the phonebook took it.
    bool SaveEdit(QString& strRefusal);

    // Input rules
    void setRegEx();
    QString getQRegExpStr(QString strAllowed, QString strDenied, QString strMaxLen);
    QString removeChar(QString strText);
    bool IsContextOverLong(QString strText);
    bool isFieldEmpty(QLineEdit* pLineEdit);
    bool isConfigFieldEmpty();
    bool isRemarksEmpty();

    // Validation and saving
    bool IsValidContact();
    void readRecordInfo();
    bool readContactRecord(int iFieldIndex, bool& bValid);
    bool checkSaveData(QString strText, QString strAllowed, QString strDenied, int iMaxLen);
    int limitEmailAddress(QString strAddress);
    bool saveContact();

    // For the window: its setEmailVisible shows and hides this widget.
    ZOLEamilLineEdit* GetEmailWidget() const { return m_pEmailAddr; }
    _KRVO_EN_PHONEBOOK_MEMORY GetMemType() const { return m_enMemType; }
    AddrBookNewContactExtendDialog* GetExtendDialog() const;

signals:
    void signalSaveImage();

public slots:
    void OnButtonClickedOK();
    void OnButtonClickedCancel();
    void OnTextChanged();
    void OnTextChangedInAnyField(QString strText);
    bool OnNameTextChanged(QString strText);
    void onEditFinished();
    void OnPhoneDeleteClicked();
    void OnPhotoSelected(QString strPath);
    void OnPhotoRefused(const QString& strPath);
    void onPictureMouseClicked();
    void onChangeName(QString strName);

private:
    QString tr(const QString& strId) const;

    bool createCommonUIElements(_KRVO_EN_PHONEBOOK_MEMORY enMem);
    bool getFieldInfoCreateFields(_KRVO_EN_PHONEBOOK_MEMORY enMem);
    bool createFields(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createNameField(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createMobNumField(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createWorkNumField(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createEmailField(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createRemarksField(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createImageField(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createConfigEditField(const AddrBookField& field, const QString& strCaptionId, int& iRow);
    bool createWorkValidator(const AddrBookField& field);
    void prepareEditor(QLineEdit* pEditor, const AddrBookField& field);
    int getDialogHeight(_KRVO_EN_PHONEBOOK_MEMORY enMem);
    void ChangeWidgetSkinFromQss(QWidget* pWidget, QString strObjectName);
    QString getUserDataPath();

    // Where the value of one profile field lives in the form.
    struct FieldWidget {
        enum Kind { None, Line, Email, Image, Notes } enKind = None;
        NewContactLineEdit* pLine = nullptr;
    };
    // The widget of field iFieldIndex, by its caption id; a field without a fixed widget of
    // its own takes the configurable row at iConfigCursor, which then advances.
    FieldWidget widgetFor(int iFieldIndex, int& iConfigCursor) const;
    void setFieldValue(const FieldWidget& widget, const QString& strValue);
    QString fieldValue(const FieldWidget& widget) const;
    AddrBookField fieldOf(const FieldWidget& widget) const;
    void clearEditors();
    void showPicture(const QString& strPath);

    bool createFixedWidgets();
    bool fixedWidgetFree(const QString& strKey);
    void showMobile();
    void installValidator(NewContactLineEdit* pEditor, QPointer<QRegularExpressionValidator>& pStored);
    void hideFixedWidgetsWithoutField(const QList<AddrBookField>& listFields);
    bool placeSimWidgets();
    bool placeLocalWidgets();
    void deleteRebuiltFields();
    void setRemarksText(const QString& strText);
    void showNamePlaceholder();
    void retranslateCaptions();
    QRegularExpressionValidator* newValidator(const AddrBookField& field);
    int emptyMobileIndex(_KRVO_EN_PHONEBOOK_MEMORY enMem) const;
    bool addRecord();
    bool updateRecord();
    void showError(const QString& strCaption, const QString& strText);
    bool isBlankContact() const;
    void openPhotoEditor();
    void languagePhotoEditor();
    void releasePhotoEditor();

    // Widgets on the main widget are guarded: the window's pane, which holds the main
    // widget, may be destroyed before the form. Every other widget and layout belongs to
    // the never-shown holder, a child of the form.
    QPointer<QWidget> m_pMainWidget;
    QWidget* m_pHolder;
    QPointer<AddrBookNewContactExtendDialog> m_pExtendDlg;
    QGridLayout* m_pGridLayout;
    QVBoxLayout* m_pVBoxLayout;
    QList<_AddrBookFieldItem> m_listFieldItems;
    QLabel* m_pLabelName;
    QPointer<QLabel> m_pLabelMobileNum;
    QPointer<QLabel> m_pLabelOfficeNum;
    QPointer<QLabel> m_pLabelEmailAddr;
    QLabel* m_pLabelRemarks;
    AddrBookLogic* m_pLogic;
    NewContactLineEdit* m_pName;
    QPointer<NewContactLineEdit> m_pMobileNum;
    QPointer<NewContactLineEdit> m_pOfficeNum;
    QPointer<ZOLEamilLineEdit> m_pEmailAddr;
    QPointer<ZOLPhotoWidget> m_pPhoto;
    PhotoEditor* m_pPhotoEditor;
    QString m_strImagePath;
    NewContactTextEdit* m_pRemarks;
    QList<QString> m_listFieldIds;
    int m_iRemarksMaxLen;
    int m_iMobileIndex;
    QList<int> m_listNumberIndex;
    QList<QString> m_listNumberIds;
    QPushButton* m_pBtnOK;
    QPushButton* m_pBtnCancel;
    QHBoxLayout* m_pBtnLayout;
    QPointer<QRegularExpressionValidator> m_pNameValidator;
    QPointer<QRegularExpressionValidator> m_pNumValidator;
    AddrBookRecord m_AddrBookRec;
    _KRVO_EN_PHONEBOOK_MEMORY m_enMemType;
    _ADDRBOOK_OPERATION_TYPE m_enOperType;
    int m_iGroupId;
    QString m_strLastRemarks;
    // The placeholder as the name editor last showed it.
    QString m_strNamePlaceholder;
    int m_iFieldCursor;
    // The keys of the fixed widgets that a field of the current build has taken.
    QList<QString> m_listFixedBuilt;
    bool m_bLastSaveStored;
    QList<QString> m_listLoadedValues;
};

#endif
