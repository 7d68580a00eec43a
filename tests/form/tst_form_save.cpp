// The contact form's checks and saving through the logic into the SDK.
#include "AddrBookFormTestEnv.h"
#include "AddrBookTestRawRecord.h"

// Drives the contact form the way a user would and checks what reaches the phonebook. A typical
// test makes a form with MakeForm, loads a stored contact into it, changes editors through
// AddrBookEditDlgProbe and saves with OnButtonClickedOK, CreateEmptyContact or SaveEdit. It then
// compares the stored values, the recorded message boxes and the shell result. Refusals are staged
// with KRVO_Sim_SetFault, which takes the SDK function to fail, the error and a count, and has to
// be called before the save it should hit. The tests share m_env, which init() resets before each
// test function and data row.
class tst_FormSave : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    // Qt Test calls this before each data row too, so the tests can compare absolute numbers, such
    // as one message box or one stored contact, without subtracting what an earlier row left.
    void init() { m_env.Reset(); }
    void cleanupTestCase() { m_env.TearDown(); }

    void editIsCheckedAndStored_data();
    void editIsCheckedAndStored();
    void newLocalContactJoinsGroup_data();
    void newLocalContactJoinsGroup();
    void newContactKeepsHandedValues_data();
    void newContactKeepsHandedValues();
    void simRetriesWithPlus_data();
    void simRetriesWithPlus();
    void formattedNumberIsSavedAsDigits_data();
    void formattedNumberIsSavedAsDigits();
    void refusedAddLeavesNoId();
    void refusedUpdateIsReported();
    void cancelEndsShell();
    void changesCountAgainstTheLoadedContact_data();
    void changesCountAgainstTheLoadedContact();
    void saveEditHandsBackTheRefusal_data();
    void saveEditHandsBackTheRefusal();

private:
    // A stored Local contact loaded into an editable form.
    int loadStoredContact(AddrBookEditDlg& form, _KRVO_EN_PHONEBOOK_MEMORY enMem,
                          const QList<QPair<QString, QString>>& listValues);

    AddrBookFormTestEnv m_env;
};

// Returns the id of the stored contact, or -1 when the phonebook refused it, so callers must check
// for an id above 0 before going on. It can't use QVERIFY itself, because that macro leaves with a
// plain return and this method has to return an int.
int tst_FormSave::loadStoredContact(AddrBookEditDlg& form, _KRVO_EN_PHONEBOOK_MEMORY enMem,
                                    const QList<QPair<QString, QString>>& listValues)
{
    AddrBookRecord record;
    record.m_listData = AddrBookFormTestEnv::Values(enMem, listValues);
    // AddRecord fills in m_iID. The form must be given the record after that, since the id is what
    // lets a later save update this contact.
    if (AddrBookLogic::Instance()->AddRecord(enMem, record.m_listData, record.m_iID) != 0)
        return -1;
    form.SetEditContactDetails(record);
    return record.m_iID;
}

void tst_FormSave::editIsCheckedAndStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mobile");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("storedEmail");

    QTest::newRow("valid") << "Ann" << "0123" << "" << "" << "ann@example.org" << "" << ""
                           << true << "ann@example.org";
    // The save goes through although a box is shown: the contact is stored with an empty e-mail.
    // An empty caption next to a message means that the box itself has no caption.
    QTest::newRow("e-mail without at sign is dropped")
        << "Ann" << "0123" << "" << "" << "nobody" << "" << "IDS_ILLEGAL_EMAIL" << true << "";
    // Unlike an address without an at sign, this one refuses the whole contact, so the old values
    // must stay stored.
    QTest::newRow("accented e-mail stops the save")
        << "Ann" << "0123" << "" << "" << QString::fromUtf8("jos\u00e9@example.org")
        << "IDS_ERROR_CAPTION" << "IDS_ILLEGAL_CHARACTER_EMAIL" << false << "";
    // The home number is valid here, yet neither it nor the remark is enough to make a contact
    // when name, mobile and e-mail are empty.
    QTest::newRow("only remark and configurable field")
        << "" << "" << "0456" << "note" << "" << "IDS_ERROR_CAPTION" << "IDS_UNSUCCESS" << false << "";
    // Name and mobile are fine, so the letters in the home number alone refuse the contact.
    QTest::newRow("value outside its field")
        << "Ann" << "0123" << "12ab" << "" << "" << "IDS_ERROR_CAPTION" << "IDS_UNSUCCESS" << false << "";
    // The number rule of the writer: the profile's pause characters are a number.
    QTest::newRow("pause characters in the mobile")
        << "Ann" << "123p45W6" << "" << "" << "" << "" << "" << true << "";
    // A number is saved as its digits; its blanks are no reason to refuse the contact.
    QTest::newRow("blank in a home number") << "Ann" << "0123" << "12 34" << "" << "" << "" << ""
                                            << true << "";
    // Three blanks would pass a plain test for an empty string. With no other value filled in, the
    // form has to refuse the contact just as if the name were empty.
    QTest::newRow("name with blanks only counts as empty")
        << "   " << "" << "" << "" << "" << "IDS_ERROR_CAPTION" << "IDS_UNSUCCESS" << false << "";
}

// Overwrites a stored contact with the row's values, presses OK and expects either the new values
// stored and the shell ended, or the old contact untouched and the shell still open.
void tst_FormSave::editIsCheckedAndStored()
{
    QFETCH(QString, name);
    QFETCH(QString, mobile);
    QFETCH(QString, home);
    QFETCH(QString, remark);
    QFETCH(QString, email);
    QFETCH(QString, caption);
    QFETCH(QString, message);
    QFETCH(bool, stored);
    QFETCH(QString, storedEmail);

    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    // The values the phonebook must still hold after a refused save. They have to stay the same as
    // those handed to loadStoredContact below, or the refused rows fail for the wrong reason.
    const QList<QString> listBefore =
        AddrBookFormTestEnv::Values(PB_MEM_LOCAL, {{"ID_STR_NAME", "Old"}, {"ID_STR_MOBILE_PHONE", "9"}});
    const int iId = loadStoredContact(*pForm, PB_MEM_LOCAL, {{"ID_STR_NAME", "Old"}, {"ID_STR_MOBILE_PHONE", "9"}});
    QVERIFY(iId > 0);
    probe.Name()->setText(name);
    probe.Mobile()->setText(mobile);
    // The home number has no probe method of its own; it is the first of the form's configurable
    // rows.
    probe.Rows().first().pLineEdit->setText(home);
    probe.Remarks()->setPlainText(remark);
    probe.Email()->setCustomText(email);

    pForm->OnButtonClickedOK();

    // Exactly one box for a row with a message, none otherwise. Comparing the size first also
    // keeps first() below from being called on an empty list.
    QCOMPARE(m_env.m_listMessages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const MessageBoxCall& call = m_env.m_listMessages.first();
        QCOMPARE(call.icon, QMessageBox::Critical);
        QCOMPARE(call.caption, caption.isEmpty() ? QString() : AddrBookFormTestEnv::Tr(qPrintable(caption)));
        QCOMPARE(call.text, AddrBookFormTestEnv::Tr(qPrintable(message)));
        QCOMPARE(call.buttons, QStringList{"IDS_OK"});
        QCOMPARE(call.parent, static_cast<QWidget*>(pForm->GetExtendDialog()));
    }
    const QList<QString> listStored = AddrBookFormTestEnv::Stored(PB_MEM_LOCAL, iId);
    // Index 0 is the name, 1 the mobile and 4 the e-mail. Home number and remark are not compared
    // here; that numbers are saved as digits is checked in formattedNumberIsSavedAsDigits.
    if (stored) {
        QCOMPARE(listStored.value(0), name);
        QCOMPARE(listStored.value(1), mobile);
        QCOMPARE(listStored.value(4), storedEmail);
        QCOMPARE(probe.ShellResult(), 0);
        QVERIFY(pForm->LastSaveSucceeded());
    } else {
        // The whole list is compared, so a save that wrote some fields before it was refused would
        // fail here too.
        QCOMPARE(listStored, listBefore);
        // -1 is what the shell result holds before the form has ended, so a refused save leaves
        // the form open. A stored contact ends it with 0 and cancelling with 1.
        QCOMPARE(probe.ShellResult(), -1);
    }
    // An accented address stays in the editor for the user to correct.
    if (message == "IDS_ILLEGAL_CHARACTER_EMAIL")
        QCOMPARE(probe.Email()->custtext(), email);
}

void tst_FormSave::newLocalContactJoinsGroup_data()
{
    QTest::addColumn<bool>("inGroup");
    QTest::newRow("group") << true;
    QTest::newRow("no group") << false;
}

// Creates a contact from a number, with and without a group, then saves the same form again to
// show that it has remembered the new id.
void tst_FormSave::newLocalContactJoinsGroup()
{
    QFETCH(bool, inGroup);
    int iGroupId = -1;
    // AddGroup writes the new id to iGroupId. Without a group it stays -1, and the form is made
    // with that value.
    if (inGroup)
        QCOMPARE(AddrBookLogic::Instance()->AddGroup(PB_MEM_LOCAL, "Friends", 0, iGroupId), 0);
    auto pForm = AddrBookFormTestEnv::MakeForm(PB_MEM_LOCAL, iGroupId);

    QVERIFY(pForm->CreateEmptyContact(QStringLiteral("0123"), QString()));
    const AddrBookRecord record = pForm->GetNewRecordInfo();
    QVERIFY(record.m_iID >= 1);
    QCOMPARE(AddrBookFormTestEnv::Stored(PB_MEM_LOCAL, record.m_iID).value(1), QStringLiteral("0123"));
    if (inGroup) {
        QList<AddrBookRecord> listMembers;
        // The group was made in this test, so the new contact must be its only member.
        QCOMPARE(AddrBookLogic::Instance()->GetRecordInGroup(listMembers, PB_MEM_LOCAL, iGroupId), 0);
        QCOMPARE(listMembers.size(), 1);
        QCOMPARE(listMembers.first().m_iID, record.m_iID);
    }

    // Later saves of the form update the new record instead of adding another.
    pForm->setEditable(true);
    pForm->SetEditContactName(QStringLiteral("Ann"));
    pForm->OnButtonClickedOK();
    // Had the form lost the id after CreateEmptyContact, OK would have added a second contact and
    // the count would be 2.
    QCOMPARE(AddrBookFormTestEnv::StoredCount(PB_MEM_LOCAL), 1);
    QCOMPARE(AddrBookFormTestEnv::Stored(PB_MEM_LOCAL, record.m_iID).value(0), QStringLiteral("Ann"));
}

void tst_FormSave::newContactKeepsHandedValues_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("simType");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("email");
    QTest::newRow("Local number") << int(PB_MEM_LOCAL) << int(KRVO_SIM_SIM) << "+4930123" << "";
    QTest::newRow("Local e-mail") << int(PB_MEM_LOCAL) << int(KRVO_SIM_SIM) << "" << "a@b.c";
    QTest::newRow("SIM number") << int(PB_MEM_SIM) << int(KRVO_SIM_SIM) << "0123" << "";
    QTest::newRow("USIM e-mail") << int(PB_MEM_SIM) << int(KRVO_SIM_USIM) << "" << "a@b.c";
}

// Creates a contact from a number or an e-mail address and expects it unchanged both in the form's
// record and in the phonebook, in Local and on the card.
void tst_FormSave::newContactKeepsHandedValues()
{
    QFETCH(int, memory);
    QFETCH(int, simType);
    QFETCH(QString, number);
    QFETCH(QString, email);
    // The e-mail row on the card uses a USIM and the number row a plain SIM. The type is set
    // before the form is made for that memory.
    QCOMPARE(KRVO_Sim_SetSimType(simType), KRVO_OK);
    const auto enMem = _KRVO_EN_PHONEBOOK_MEMORY(memory);
    auto pForm = AddrBookFormTestEnv::MakeForm(enMem);

    QVERIFY(pForm->CreateEmptyContact(number, email));
    const AddrBookRecord record = pForm->GetNewRecordInfo();
    QVERIFY(record.m_iID >= 1);
    // Nobody typed a name, so the form must supply the translated IDS_ADD_RECORD_INFO as a
    // placeholder. Values() lays the three fields out for the memory in question, so the same
    // comparison serves Local and the card.
    const QList<QString> listExpected = AddrBookFormTestEnv::Values(
        enMem, {{"ID_STR_NAME", AddrBookFormTestEnv::Tr("IDS_ADD_RECORD_INFO")},
                {"ID_STR_MOBILE_PHONE", number}, {"ID_STR_EMAIL", email}});
    QCOMPARE(record.m_listData, listExpected);
    QCOMPARE(AddrBookFormTestEnv::Stored(enMem, record.m_iID), listExpected);
}

void tst_FormSave::simRetriesWithPlus_data()
{
    QTest::addColumn<bool>("update");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("stored");
    QTest::newRow("add, retry stored") << false << 1 << true;
    QTest::newRow("add, retry refused") << false << 2 << false;
    QTest::newRow("update, retry stored") << true << 1 << true;
    QTest::newRow("update, retry refused") << true << 2 << false;
}

// A SIM save with an empty number that the card refuses is tried once more with "+" as the number.
// With one refusal the first call fails and the retry is stored as "+"; with two the retry fails
// as well and the save counts as refused.
void tst_FormSave::simRetriesWithPlus()
{
    QFETCH(bool, update);
    QFETCH(int, refusals);
    QFETCH(bool, stored);
    auto pForm = AddrBookFormTestEnv::MakeForm(PB_MEM_SIM);
    AddrBookEditDlgProbe probe(*pForm);
    const char* pszFunction = update ? "KRVO_PBSrv_UpdateAddrRec" : "KRVO_PBSrv_AddAddrRec";

    int iId = -1;
    if (update) {
        iId = loadStoredContact(*pForm, PB_MEM_SIM, {{"ID_STR_NAME", "Old"}, {"ID_STR_MOBILE_PHONE", "9"}});
        QVERIFY(iId > 0);
        probe.Name()->setText(QStringLiteral("Ann"));
        // The retry depends on the number being empty, so the stored "9" is removed from the
        // editor before the save.
        probe.Mobile()->clear();
        // The count covers calls of this one SDK function. It is 1 to fail just the first try and
        // 2 to fail the retry too.
        QCOMPARE(KRVO_Sim_SetFault(pszFunction, KRVO_ERR_FAILED, refusals), KRVO_OK);
        pForm->OnButtonClickedOK();
    } else {
        QCOMPARE(KRVO_Sim_SetFault(pszFunction, KRVO_ERR_FAILED, refusals), KRVO_OK);
        QCOMPARE(pForm->CreateEmptyContact(QString(), QString()), stored);
        // Read only after the creation, because the id is known then. A refused add must leave -1
        // here.
        iId = pForm->GetNewRecordInfo().m_iID;
    }

    QCOMPARE(pForm->LastSaveSucceeded(), stored);
    // The form's values keep the empty number it shows, whatever the retry gave.
    QCOMPARE(pForm->GetNewRecordInfo().m_listData.value(1), QString());
    if (stored) {
        QVERIFY(iId >= 1);
        QCOMPARE(AddrBookFormTestEnv::Stored(PB_MEM_SIM, iId).value(1), QStringLiteral("+"));
        QVERIFY(m_env.m_listMessages.isEmpty());
    } else if (update) {
        // Both tries failed, so the number from before the edit is still stored, and the two
        // refusals together give the user a single box.
        QCOMPARE(AddrBookFormTestEnv::Stored(PB_MEM_SIM, iId).value(1), QStringLiteral("9"));
        QCOMPARE(m_env.m_listMessages.size(), 1);
    } else {
        QCOMPARE(iId, -1);
        QCOMPARE(AddrBookFormTestEnv::StoredCount(PB_MEM_SIM), 0);
    }
}

// A number that people wrote for reading, stored by another program or pasted, never stops
// a save: it is saved as its digits, and the editor shows what was saved.
void tst_FormSave::formattedNumberIsSavedAsDigits_data()
{
    QTest::addColumn<QString>("storedWork");
    QTest::addColumn<QString>("typedMobile"); // empty: the mobile is left as stored
    QTest::addColumn<QString>("savedWork");
    QTest::addColumn<QString>("savedMobile");
    QTest::newRow("stored work number with blanks, only the name changed")
        << "+47 22 11 22 33" << "" << "+4722112233" << "0171";
    QTest::newRow("stored work number with no-break spaces")
        << QString::fromUtf8("+47\u00A022\u00A011\u00A022\u00A033") << "" << "+4722112233" << "0171";
    QTest::newRow("pasted mobile with hyphens and brackets")
        << "0301234" << "(030) 555-12 34" << "0301234" << "0305551234";
}

// Loads a contact whose number is written with separators, changes the name and perhaps the
// mobile, and saves. For example "(030) 555-12 34" must be stored as "0305551234", while a leading
// "+" is kept: "+47 22 11 22 33" becomes "+4722112233".
void tst_FormSave::formattedNumberIsSavedAsDigits()
{
    QFETCH(QString, storedWork);
    QFETCH(QString, typedMobile);
    QFETCH(QString, savedWork);
    QFETCH(QString, savedMobile);
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    AddrBookRecord record;
    // Added through AddrBookTestRawRecord instead of loadStoredContact, because the case needs the
    // separators still in the phonebook when the form loads the contact.
    record.m_iID = AddrBookTestRawRecord::Add(
        PB_MEM_LOCAL, {{"Name", "Ann"}, {"mobile", "0171"}, {"work", storedWork}});
    QVERIFY(record.m_iID > 0);
    // The values are read back from the phonebook, so the form is given what is really stored and
    // not what the test meant to store.
    record.m_listData = AddrBookFormTestEnv::Stored(PB_MEM_LOCAL, record.m_iID);
    pForm->SetEditContactDetails(record);
    probe.Name()->setText(QStringLiteral("Ann Lee"));
    if (!typedMobile.isEmpty())
        probe.Mobile()->setText(typedMobile);

    pForm->OnButtonClickedOK();

    QCOMPARE(m_env.m_listMessages.size(), 0);
    QVERIFY(pForm->LastSaveSucceeded());
    const QList<QString> listStored = AddrBookFormTestEnv::Stored(PB_MEM_LOCAL, record.m_iID);
    QCOMPARE(listStored.value(0), QStringLiteral("Ann Lee"));
    QCOMPARE(listStored.value(1), savedMobile);
    QCOMPARE(listStored.value(2), savedWork);
    // The work number was not touched by the user, yet its editor must show the digits after the
    // save as well.
    QCOMPARE(probe.Work()->text(), savedWork);
    QCOMPARE(probe.Mobile()->text(), savedMobile);
    // After a save the form's values and the stored contact must be the same list; otherwise the
    // form would differ from the phonebook without any edit.
    QCOMPARE(pForm->EditedValues(), listStored);
}

void tst_FormSave::refusedAddLeavesNoId()
{
    // The window tells a stored contact from a refused one by its id.
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_AddAddrRec", KRVO_ERR_FULL, -1), KRVO_OK);
    // The refusal has to show in three places: the return value, the id of -1 and an empty
    // phonebook.
    QVERIFY(!pForm->CreateEmptyContact(QStringLiteral("0123"), QString()));
    QCOMPARE(pForm->GetNewRecordInfo().m_iID, -1);
    QCOMPARE(AddrBookFormTestEnv::StoredCount(PB_MEM_LOCAL), 0);
}

// Edits the name of a Local contact, lets the phonebook refuse the update and expects one box, an
// open form and the old name still stored.
void tst_FormSave::refusedUpdateIsReported()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    const int iId = loadStoredContact(*pForm, PB_MEM_LOCAL, {{"ID_STR_NAME", "Old"}});
    QVERIFY(iId > 0);
    probe.Name()->setText(QStringLiteral("New"));
    // One refusal is enough here. The contact has no mobile number, and a second try as on the SIM
    // would succeed and store "New", so this also shows that a Local update is not retried with
    // "+".
    QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", KRVO_ERR_STORAGE, 1), KRVO_OK);
    pForm->OnButtonClickedOK();

    QVERIFY(!pForm->LastSaveSucceeded());
    QCOMPARE(m_env.m_listMessages.size(), 1);
    QCOMPARE(m_env.m_listMessages.first().text, AddrBookFormTestEnv::Tr("IDS_UNSUCCESS"));
    QCOMPARE(probe.ShellResult(), -1);
    QCOMPARE(AddrBookFormTestEnv::Stored(PB_MEM_LOCAL, iId).value(0), QStringLiteral("Old"));
}

void tst_FormSave::cancelEndsShell()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    // Checked before cancelling, so the 1 below is known to come from the cancel.
    QCOMPARE(probe.ShellResult(), -1);
    pForm->OnButtonClickedCancel();
    QCOMPARE(probe.ShellResult(), 1);
}

// The form counts as changed only against what its editors held once the contact was
// loaded: what an editor makes of a stored value on its own is no change.
void tst_FormSave::changesCountAgainstTheLoadedContact_data()
{
    QTest::addColumn<QString>("storedRemark");
    QTest::addColumn<QString>("typedRemark"); // null: untouched
    QTest::addColumn<QString>("typedName");   // null: untouched
    QTest::addColumn<bool>("changed");
    // A plain text editor hands its text back with "\n" alone. Comparing it with the stored "\r\n"
    // would report a change that nobody made.
    const QString strCrLf = QStringLiteral("line one\r\nline two");
    QTest::newRow("Windows line ends, untouched") << strCrLf << QString() << QString() << false;
    QTest::newRow("Windows line ends, same text typed")
        << strCrLf << QStringLiteral("line one\nline two") << QString() << false;
    QTest::newRow("Windows line ends, remark changed")
        << strCrLf << QStringLiteral("line one") << QString() << true;
    QTest::newRow("remark over the limit, untouched") << QString(250, QLatin1Char('r')) << QString()
                                                       << QString() << false;
    // The empty remark is written as "", which is not null, while QString() is null and means that
    // the editor is left alone.
    QTest::newRow("name handed in unchanged") << "" << QString() << QStringLiteral("Old") << false;
    QTest::newRow("name handed in changed") << "" << QString() << QStringLiteral("New") << true;
}

// Loads a contact, applies the row's edits and compares HasChanges(). Setting a value equal to the
// loaded one, such as the name "Old" over "Old", must not count.
void tst_FormSave::changesCountAgainstTheLoadedContact()
{
    QFETCH(QString, storedRemark);
    QFETCH(QString, typedRemark);
    QFETCH(QString, typedName);
    QFETCH(bool, changed);
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    QVERIFY(loadStoredContact(*pForm, PB_MEM_LOCAL,
                              {{"ID_STR_NAME", "Old"}, {"ID_STR_NOTES", storedRemark}}) > 0);
    // Must hold for each row before any edit, including those whose remark the editor changes
    // while loading it.
    QVERIFY(!pForm->HasChanges());
    // Tests for null and not for empty, so a row could also stand for a user who clears the
    // remark.
    if (!typedRemark.isNull())
        probe.Remarks()->setPlainText(typedRemark);
    if (!typedName.isNull())
        pForm->SetEditContactName(typedName);
    QCOMPARE(pForm->HasChanges(), changed);

    // Saved, the form holds the stored contact again.
    if (changed) {
        QString strRefusal;
        // A successful save has to move the point of comparison to the saved values; otherwise the
        // form would go on reporting the same edit as unsaved.
        QVERIFY(pForm->SaveEdit(strRefusal));
        QVERIFY(!pForm->HasChanges());
    }
}

// The window asks the user itself: the form hands back why a save was refused and shows
// no box for it; a dropped address without an at sign is still told at once.
void tst_FormSave::saveEditHandsBackTheRefusal_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("phonebookRefuses");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("box");
    QTest::newRow("stored") << "" << false << true << "" << "";
    QTest::newRow("phonebook refuses") << "" << true << false << "IDS_UNSUCCESS" << "";
    QTest::newRow("accented e-mail") << QString::fromUtf8("jos\u00e9@example.org") << false << false
                                     << "IDS_ILLEGAL_CHARACTER_EMAIL" << "";
    QTest::newRow("e-mail without at sign") << "nobody" << false << true << "" << "IDS_ILLEGAL_EMAIL";
}

// Saves with SaveEdit and checks the two ways of telling the user apart: a refusal comes back in
// strRefusal without a box, while the dropped address gives a box although the contact is saved
// and strRefusal stays empty.
void tst_FormSave::saveEditHandsBackTheRefusal()
{
    QFETCH(QString, email);
    QFETCH(bool, phonebookRefuses);
    QFETCH(bool, saved);
    QFETCH(QString, refusal);
    QFETCH(QString, box);
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    const int iId = loadStoredContact(*pForm, PB_MEM_LOCAL, {{"ID_STR_NAME", "Old"}});
    QVERIFY(iId > 0);
    probe.Name()->setText(QStringLiteral("New"));
    probe.Email()->setCustomText(email);
    if (phonebookRefuses)
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", KRVO_ERR_STORAGE, 1), KRVO_OK);

    // Starts with text in it, so the test fails if a successful save doesn't clear the string and
    // the caller would read an old refusal.
    QString strRefusal = QStringLiteral("left over");
    QCOMPARE(pForm->SaveEdit(strRefusal), saved);

    QCOMPARE(strRefusal, refusal.isEmpty() ? QString() : AddrBookFormTestEnv::Tr(qPrintable(refusal)));
    QCOMPARE(m_env.m_listMessages.size(), box.isEmpty() ? 0 : 1);
    if (!box.isEmpty())
        QCOMPARE(m_env.m_listMessages.first().text, AddrBookFormTestEnv::Tr(qPrintable(box)));
    // The name tells whether the update arrived: "New" after a save, "Old" after either kind of
    // refusal.
    QCOMPARE(AddrBookFormTestEnv::Stored(PB_MEM_LOCAL, iId).value(0),
             saved ? QStringLiteral("New") : QStringLiteral("Old"));
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The moc output is
// included below it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_FormSave)
#include "tst_form_save.moc"
