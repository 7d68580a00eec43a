// The contact form's building from the SDK's field profiles and its memory modes.
#include "AddrBookFormTestEnv.h"

#include <sys/stat.h>

#include <QDir>
#include <QHBoxLayout>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include "PhotoTestPictures.h"
#include "photoeditor.h"

// Builds real contact forms against an SDK whose SIM type and failures the tests can set, and
// checks which widgets, limits, texts and record values the form ends up with. Most tests take a
// form from MakeForm, wrap it in a probe that reaches its inner widgets, then switch the memory,
// load a record or emit a widget's signal. The results are read from the probe and from the record
// the form hands back. One environment serves all the tests and is reset before each of them,
// which is why SIM types and faults are set without being undone. The language and the application
// folder, in contrast, are put back by the tests that change them.
class tst_FormModes : public QObject
{
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the test functions, so none of them runs against an
    // environment that did not come up.
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    // Qt Test calls this before each data row as well as before each function, so rows of one
    // table do not see each other's changes.
    void init() { m_env.Reset(); }
    void cleanupTestCase() { m_env.TearDown(); }

    void buildsFieldsPerMemory_data();
    void buildsFieldsPerMemory();
    void emptyProfileBuildsNothing();
    void switchingKeepsOneRowPerField();
    void unreadableSimTypeKeepsPreviousMemory();
    void editableState_data();
    void editableState();
    void loadsAndReadsBackEveryField();
    void shortRecordClearsOtherEditors();
    void resetsForNewContact();
    void pictureChoiceAsksForSave();
    void refusedPictureDropSaysWhy_data();
    void refusedPictureDropSaysWhy();
    void pictureClickOpensPhotoEditor();
    void outlivesItsDisplayedWidgets();
    void reusedEditorsTakeEachMemorysLimits_data();
    void reusedEditorsTakeEachMemorysLimits();
    void languageChangeKeepsTheUsersName_data();
    void languageChangeKeepsTheUsersName();
    void pictureOnlyFromThePhotoFolder_data();
    void pictureOnlyFromThePhotoFolder();
    void styleFollowsMemory();

private:
    // Also collects the message boxes the form raises, in m_listMessages, so a test can examine
    // them after the call that caused them has returned.
    AddrBookFormTestEnv m_env;
};

// Fields counts what the memory's profile gives the form, rows only the configurable number
// editors among them. For Local the 7 fields are name, mobile, work, home, e-mail, remarks and
// picture, and home is the single row.
void tst_FormModes::buildsFieldsPerMemory_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("simType");
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("workShown");
    QTest::addColumn<bool>("emailShown");
    QTest::addColumn<QRect>("emailRect");
    QTest::addColumn<bool>("photoEnabled");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("nameMaxLen");

    // The e-mail place where a work number stands above it. The SIM row passes it only to fill the
    // column, because the rectangle is compared only where e-mail is shown.
    const QRect local(5, 128, 172, 30);
    QTest::newRow("Local") << int(PB_MEM_LOCAL) << int(KRVO_SIM_SIM) << 7 << 1 << true << true
                           << local << true << "AddrBookUIPlugin_New_Edit_Local_Dlg" << 48;
    QTest::newRow("SIM") << int(PB_MEM_SIM) << int(KRVO_SIM_SIM) << 2 << 0 << false << false
                         << local << false << "AddrBookUIPlugin_New_Edit_SIM_Dlg" << 14;
    // Same memory value as the SIM row: only the SIM type set beforehand tells them apart. The
    // work number is hidden here, and e-mail sits 52 pixels higher than in Local, at 76 instead of
    // 128.
    QTest::newRow("USIM") << int(PB_MEM_SIM) << int(KRVO_SIM_USIM) << 3 << 0 << false << true
                          << QRect(5, 76, 172, 30) << false << "AddrBookUIPlugin_New_Edit_USIM_Dlg" << 14;
    // The card memory puts its number and e-mail widgets where Local has them.
    QTest::newRow("NV") << int(PB_MEM_ME) << int(KRVO_SIM_SIM) << 5 << 1 << true << true << local
                        << true << "AddrBookUIPlugin_New_Edit_Local_Dlg" << 30;
}

void tst_FormModes::buildsFieldsPerMemory()
{
    QFETCH(int, memory);
    QFETCH(int, simType);
    QFETCH(int, fields);
    QFETCH(int, rows);
    QFETCH(bool, workShown);
    QFETCH(bool, emailShown);
    QFETCH(QRect, emailRect);
    QFETCH(bool, photoEnabled);
    QFETCH(QString, objectName);
    QFETCH(int, nameMaxLen);

    // Has to precede MakeForm, because the form picks its SIM or USIM fields while it is being
    // built.
    QCOMPARE(KRVO_Sim_SetSimType(simType), KRVO_OK);
    // The memory travels through the data table as an int, which Qt's meta-type system knows
    // already, and gets its enum type back here.
    auto pForm = AddrBookFormTestEnv::MakeForm(_KRVO_EN_PHONEBOOK_MEMORY(memory));
    AddrBookEditDlgProbe probe(*pForm);

    QCOMPARE(probe.FieldIds().size(), fields);
    QCOMPARE(probe.Rows().size(), rows);
    QVERIFY(probe.Name());
    QCOMPARE(probe.Name()->maxLength(), nameMaxLen);
    // The test does not show the window, so isVisible() would be false for all of these widgets.
    // isHidden() reports whether the widget itself was hidden, which is what the form decides per
    // memory.
    QCOMPARE(!probe.Work()->isHidden(), workShown);
    QCOMPARE(!probe.Email()->isHidden(), emailShown);
    QCOMPARE(!probe.EmailCaption()->isHidden(), emailShown);
    if (emailShown) {
        QCOMPARE(probe.Email()->geometry(), emailRect);
        // The e-mail widget and its line edit have separate geometries that must agree. Moving
        // only one of them on a change of memory would fail here.
        QCOMPARE(probe.Email()->lineEdit()->geometry(), emailRect);
    }
    QCOMPARE(probe.Photo()->isEnabled(), photoEnabled);
    // Local and the card memory share a name, while SIM and USIM have one each. Style sheet rules
    // select the main widget by this name, so a changed name loses its styling.
    QCOMPARE(pForm->GetMainWidget()->objectName(), objectName);
    QCOMPARE(probe.Mobile()->parentWidget(), pForm->GetMainWidget());
    QCOMPARE(probe.Mobile()->objectName(), QStringLiteral("AddrBookEditDlg_pMobileNum"));
    QVERIFY(probe.Mobile()->isNumberField());
    // The name is edited in the window's table: its editor is not on the main widget.
    QVERIFY(!pForm->GetMainWidget()->isAncestorOf(probe.Name()));
    QVERIFY(!probe.Name()->isVisible());
}

// Makes the profile query fail before InitDialog, so the form has to come up without any field. It
// must still be usable: the main widget exists, and pressing OK neither crashes nor stores a
// contact.
void tst_FormModes::emptyProfileBuildsNothing()
{
    QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_GetProfile", KRVO_ERR_FAILED, -1), KRVO_OK);
    AddrBookEditDlg form;
    form.InitDialog(nullptr, -1, PB_MEM_LOCAL, ADDRBOOK_OPERATION_EDIT);
    AddrBookEditDlgProbe probe(form);
    QVERIFY(form.GetMainWidget());
    // Unlike the fixed widgets below, the name editor is made only for a field of the profile, so
    // code that uses it must expect null.
    QVERIFY(!probe.Name());
    // The fixed widgets exist whatever the profile holds, hidden without their fields.
    QVERIFY(probe.Mobile() && probe.Mobile()->isHidden());
    QVERIFY(probe.Work() && probe.Work()->isHidden());
    QVERIFY(probe.Email() && probe.Email()->isHidden());
    QVERIFY(probe.Photo() && probe.Photo()->isHidden());
    // What is left of Local's height, 86 + 128 + 6 * 24 + 30 = 388, when no field adds to it: 86 +
    // 30 = 116.
    QCOMPARE(probe.ShellHeight(), 116);
    // Without editors there is no edit to be in, and nothing to save.
    QVERIFY(!form.Editable());
    // Called directly, as a click would do, to show that the handler copes with missing editors.
    form.OnButtonClickedOK();
    QCOMPARE(AddrBookFormTestEnv::StoredCount(PB_MEM_LOCAL), 0);
}

// Walks one form through several memories and counts after each step. A row left over from the
// memory before, or added a second time, would make the counts too high.
void tst_FormModes::switchingKeepsOneRowPerField()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    // The Local height: a remarks field, six others.
    QCOMPARE(probe.ShellHeight(), 86 + 128 + 6 * 24 + 30);
    // Work and home both count as number fields, although only home is a configurable row. That is
    // why the loop expects 2 here for Local and the card memory but just 1 row.
    QCOMPARE(probe.NumberIds(), QList<QString>({"ID_STR_BUSINESS_PHONE", "ID_STR_HOME_PHONE"}));
    // Position 0 is the name. The same order rules the values of a record's m_listData, where the
    // mobile number is the second entry.
    QCOMPARE(probe.MobileIndex(), 1);

    // Local directly after Local checks that choosing the current memory again adds nothing. The
    // steps through SIM, which has no rows, check that a removed row comes back exactly once.
    const QList<QPair<_KRVO_EN_PHONEBOOK_MEMORY, int>> listSteps = {
        {PB_MEM_ME, 1}, {PB_MEM_SIM, 0}, {PB_MEM_LOCAL, 1}, {PB_MEM_LOCAL, 1}, {PB_MEM_ME, 1},
        {PB_MEM_SIM, 0}, {PB_MEM_LOCAL, 1}};
    for (const auto& step : listSteps) {
        pForm->setEditMode(step.first);
        QCOMPARE(probe.Rows().size(), step.second);
        QCOMPARE(probe.FieldIds().size(), AddrBookFormTestEnv::Fields(step.first).size());
        QCOMPARE(probe.NumberIds().size(), step.first == PB_MEM_SIM ? 0 : 2);
    }
}

// A switch that cannot find out the SIM type must leave the form whole in its old memory, not half
// changed.
void tst_FormModes::unreadableSimTypeKeepsPreviousMemory()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    // Set only after the form is built as Local, so that it is the switch to SIM below that meets
    // the failure.
    QCOMPARE(KRVO_Sim_SetFault("KRVO_DevSrv_GetSimType", KRVO_ERR_FAILED, 1), KRVO_OK);
    pForm->setEditMode(PB_MEM_SIM);

    // setEditMode is used here without a result, so the refusal shows only in the memory type and
    // fields staying Local's.
    QCOMPARE(pForm->GetMemType(), PB_MEM_LOCAL);
    QCOMPARE(probe.FieldIds().size(), 7);
    QVERIFY(!probe.Work()->isHidden());
    // A new contact still goes where the fields came from.
    QVERIFY(pForm->CreateEmptyContact(QStringLiteral("555"), QString()));
    QCOMPARE(AddrBookFormTestEnv::StoredCount(PB_MEM_LOCAL), 1);
    // Checked as well as Local's count, since a form that remembered the requested memory would
    // have written the contact to the card.
    QCOMPARE(AddrBookFormTestEnv::StoredCount(PB_MEM_SIM), 0);
}

void tst_FormModes::editableState_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<bool>("photoMouse");
    QTest::newRow("Local") << int(PB_MEM_LOCAL) << true;
    QTest::newRow("SIM") << int(PB_MEM_SIM) << false;
}

// A built form starts read-only, is opened for editing and closed again. Mobile, work and e-mail
// are sampled in one state or the other, and the photo's mouse handling is followed separately.
void tst_FormModes::editableState()
{
    QFETCH(int, memory);
    QFETCH(bool, photoMouse);
    auto pForm = AddrBookFormTestEnv::MakeForm(_KRVO_EN_PHONEBOOK_MEMORY(memory));
    AddrBookEditDlgProbe probe(*pForm);
    QVERIFY(!pForm->Editable());
    QVERIFY(probe.Mobile()->isReadOnly());
    QVERIFY(probe.Email()->lineEdit()->isReadOnly());

    pForm->setEditable(true);
    QVERIFY(pForm->Editable());
    QVERIFY(!probe.Work()->isReadOnly());
    QVERIFY(!probe.Email()->lineEdit()->isReadOnly());
    // Being editable is not enough for the photo: SIM has no picture, so its photo widget stays
    // deaf to the mouse while the other editors open up.
    QCOMPARE(probe.Photo()->IsMouseEnabled(), photoMouse);

    pForm->setEditable(false);
    QVERIFY(!pForm->Editable());
    QVERIFY(!probe.Photo()->IsMouseEnabled());
}

// Takes a record through the form and back. The values have to reach the right editors, and
// reading the editors has to give the same list in the same order.
void tst_FormModes::loadsAndReadsBackEveryField()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    AddrBookRecord record;
    record.m_iID = 12;
    // The order is that of Local's fields: name, mobile, work, home, e-mail, remarks, picture. The
    // fourth value, 0789, therefore appears in the first configurable row.
    record.m_listData = {"Ann", "0123", "0456", "0789", "ann@example.org", "likes tea", "/tmp/a.bmp"};
    pForm->SetEditContactDetails(record);

    // Loading a contact opens the form for editing by itself; there is no setEditable call in this
    // test.
    QVERIFY(pForm->Editable());
    // Filling the editors from a record does not count as a change by the user, so there is
    // nothing to confirm yet.
    QVERIFY(!probe.Ok()->isEnabled());
    QCOMPARE(probe.Name()->text(), QStringLiteral("Ann"));
    QCOMPARE(probe.Rows().at(0).pLineEdit->text(), QStringLiteral("0789"));
    QCOMPARE(probe.Email()->custtext(), QStringLiteral("ann@example.org"));
    QCOMPARE(probe.Remarks()->toPlainText(), QStringLiteral("likes tea"));
    QCOMPARE(probe.ImagePath(), QStringLiteral("/tmp/a.bmp"));

    // Collects the editors' contents into the record that GetNewRecordInfo returns. Without this
    // call the comparison could pass on the list that was put in, without the editors being read.
    pForm->readRecordInfo();
    const AddrBookRecord read = pForm->GetNewRecordInfo();
    QCOMPARE(read.m_iID, 12);
    QCOMPARE(read.m_listData, record.m_listData);
}

// Loads a full contact and then one with fewer values than the form has fields, as a record may
// end before the last field.
void tst_FormModes::shortRecordClearsOtherEditors()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    AddrBookRecord full;
    full.m_listData = {"Ann", "0123", "0456", "0789", "", "", ""};
    pForm->SetEditContactDetails(full);
    AddrBookRecord shortRecord;
    // Just 2 of the 7 values, so work, home and the rest have no entry and must be emptied by the
    // form.
    shortRecord.m_listData = {"Bob", "999"};
    pForm->SetEditContactDetails(shortRecord);

    // Nothing of the contact shown before stays in the editors the short record leaves out.
    QCOMPARE(probe.Name()->text(), QStringLiteral("Bob"));
    QCOMPARE(probe.Mobile()->text(), QStringLiteral("999"));
    QCOMPARE(probe.Work()->text(), QString());
    QCOMPARE(probe.Rows().at(0).pLineEdit->text(), QString());
}

// The number goes to the mobile field and the address to e-mail, the second and fifth values. The
// name gets the placeholder text and the others become empty.
void tst_FormModes::resetsForNewContact()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookRecord record;
    record.m_iID = 4;
    record.m_listData = {"Ann", "0123", "0456", "0789", "a@b.c", "note", "/tmp/a.bmp"};
    pForm->SetEditContactDetails(record);
    pForm->ResetRecordInfo(QStringLiteral("777"), QStringLiteral("x@y.z"));

    // A reset form holds no stored contact: a save after it cannot update the one before.
    const AddrBookRecord reset = pForm->GetNewRecordInfo();
    // The id 4 of the loaded contact has to be gone. With it still there, saving the new contact
    // would overwrite the old one.
    QCOMPARE(reset.m_iID, -1);
    QCOMPARE(reset.m_listData, QList<QString>({AddrBookFormTestEnv::Tr("IDS_ADD_RECORD_INFO"), "777",
                                               "", "", "x@y.z", "", ""}));
}

// A newly chosen picture must do two things: announce itself once through signalSaveImage, and
// become the path that the next read of the form returns.
void tst_FormModes::pictureChoiceAsksForSave()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    QSignalSpy spy(pForm.get(), &AddrBookEditDlg::signalSaveImage);
    // Emitting the widget's own signal stands in for the user's choice. The file need not exist,
    // because only the path is checked.
    emit probe.Photo()->photoReset(QStringLiteral("/tmp/new.bmp"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(probe.ImagePath(), QStringLiteral("/tmp/new.bmp"));
    pForm->readRecordInfo();
    // Index 6 is the picture, the last of Local's seven values.
    QCOMPARE(pForm->GetNewRecordInfo().m_listData.value(6), QStringLiteral("/tmp/new.bmp"));
}

// The text depends on what the photo editor's reader makes of the refused file. A damaged file is
// unreadable; one that is too big, or that this reader can open although the widget could not, is
// reported as too large. At 4 bytes a pixel, 9000 x 9000 would take 324,000,000 bytes decoded,
// while the test file holds little more than headers.
void tst_FormModes::refusedPictureDropSaysWhy_data()
{
    QTest::addColumn<QByteArray>("content"); // of the file the photo widget refused
    QTest::addColumn<QString>("textId");
    QTest::newRow("cut-off PNG") << PhotoTestPictures::TruncatedPng() << "IDS_PHOTO_UNREADABLE";
    // Too large for the photo editor's reader to decode whole.
    QTest::newRow("9000 x 9000 PNG headers") << PhotoTestPictures::PngHeaders(9000, 9000)
                                             << "IDS_PHOTO_TOO_LARGE";
    // The widget reads within a smaller allocation limit than the photo editor does.
    QTest::newRow("read by the photo editor") << PhotoTestPictures::PngBytes(40, 30) << "IDS_PHOTO_TOO_LARGE";
}

// A dropped file the photo widget could not read is named in an error box saying why; the
// contact's picture is unchanged.
void tst_FormModes::refusedPictureDropSaysWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, textId);
    QTemporaryDir dir;
    // An empty path means the file could not be written, which must not be mistaken for a refusal
    // by the form.
    const QString strPath = PhotoTestPictures::WriteBytes(QDir(dir.path()), "dropped.png", content);
    QVERIFY(!strPath.isEmpty());
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    pForm->setEditable(true);
    QSignalSpy spy(pForm.get(), &AddrBookEditDlg::signalSaveImage);
    emit probe.Photo()->photoRefused(strPath);
    // The count comes first because a failed QCOMPARE leaves the function, and first() on an empty
    // list is undefined.
    QCOMPARE(m_env.m_listMessages.size(), 1);
    const MessageBoxCall& call = m_env.m_listMessages.first();
    QCOMPARE(call.icon, QMessageBox::Critical);
    QCOMPARE(call.caption, AddrBookFormTestEnv::Tr("IDS_ERROR_CAPTION"));
    // The translated text carries a %s that the form fills with the path, written with the
    // platform's own separators.
    QCOMPARE(call.text, AddrBookFormTestEnv::Tr(qPrintable(textId))
                            .replace(QLatin1String("%s"), QDir::toNativeSeparators(strPath)));
    QCOMPARE(call.buttons, QStringList{"IDS_OK"});
    // A refused file must not start a save, and the path must not reach the contact either.
    QCOMPARE(spy.count(), 0);
    QVERIFY(probe.ImagePath().isEmpty());
}

// Follows a picture from the click on the photo, through the modal editor, to the contact, and
// then checks that the editor goes away with the form.
void tst_FormModes::pictureClickOpensPhotoEditor()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    pForm->setEditable(true);
    QSignalSpy spy(pForm.get(), &AddrBookEditDlg::signalSaveImage);
    // Written by the timer's function while this one waits. The timer has to be started before the
    // click is emitted, because that emit returns only after the editor is closed.
    bool bOpened = false;
    // The editor runs modally: close it from inside its loop.
    QTimer::singleShot(0, [&bOpened]() {
        PhotoEditor* pEditor = PhotoEditor::m_pInstance;
        bOpened = pEditor && pEditor->GetFrame() && pEditor->GetFrame()->isVisible();
        if (pEditor && pEditor->GetFrame())
            pEditor->GetFrame()->close();
    });
    emit probe.Photo()->onClicked();
    QVERIFY(bOpened);

    // Closing the frame ended the modal loop but did not destroy the editor, so its signals can
    // still be used.
    PhotoEditor* pEditor = PhotoEditor::m_pInstance;
    QVERIFY(pEditor);
    QCOMPARE(pEditor->GetDefaultDir(), AddrBookFormTestEnv::UserDataDirectory());
    // Plays the editor's report of a finished picture. The outcome must match that of a picture
    // chosen on the widget: one save request and the new path.
    emit pEditor->savename(QStringLiteral("/tmp/cropped.bmp"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(probe.ImagePath(), QStringLiteral("/tmp/cropped.bmp"));

    // The editor must not outlive its form, and the static pointer has to be cleared with it.
    // Otherwise the next form would find a pointer to a destroyed editor.
    pForm.reset();
    QVERIFY(!PhotoEditor::m_pInstance);
}

void tst_FormModes::outlivesItsDisplayedWidgets()
{
    // The window places the main widget in its pane and may destroy the pane, and the
    // shell's parent, before the form.
    auto* pWindow = new QWidget;
    // Created without an owner, because this test decides the order of destruction itself: the
    // window first, the form last.
    auto* pForm = new AddrBookEditDlg;
    pForm->InitDialog(pWindow, -1, PB_MEM_LOCAL, ADDRBOOK_OPERATION_EDIT);
    auto* pPane = new QWidget(pWindow);
    auto* pLayout = new QHBoxLayout(pPane);
    // Adding the widget to the layout makes the pane its parent, so it now dies with the pane and
    // not with the form.
    pLayout->addWidget(pForm->GetMainWidget());
    QCOMPARE(pForm->GetMainWidget()->parentWidget(), pPane);

    delete pWindow;
    // The form has to notice that the widget is gone. A plain stored pointer would still be
    // non-null here and would dangle.
    QVERIFY(!pForm->GetMainWidget());
    QVERIFY(!pForm->Editable());
    // Both this switch and the form's destructor must cope with widgets that are already
    // destroyed, without touching or deleting them again.
    pForm->setEditMode(PB_MEM_LOCAL);
    delete pForm;
}

// A change of memory renames the main widget and reloads the skin, so that rules written for the
// new name take effect.
void tst_FormModes::styleFollowsMemory()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    QWidget* pMain = pForm->GetMainWidget();
    // A recognisable sheet to start from: if the switch did not apply the skin, the red rule would
    // still be there.
    pMain->setStyleSheet(QStringLiteral("QWidget { color: red; }"));

    // The skin is read from the application folder, its lines joined.
    QTemporaryDir appDir;
    QVERIFY(QDir(appDir.path()).mkpath(QStringLiteral("skin")));
    QFile skin(QDir(appDir.path()).filePath(QStringLiteral("skin/IDS_SKIN_DEFAULT.qss")));
    QVERIFY(skin.open(QIODevice::WriteOnly | QIODevice::Text));
    // The line break lies between the brace and the space before color, so joining the lines
    // leaves exactly one space, as the comparison below expects.
    skin.write("#AddrBookUIPlugin_New_Edit_SIM_Dlg {\n color: blue; }\n");
    skin.close();
    const QByteArray appDirBefore = qgetenv("ADDRBOOK_APP_DIR");
    qputenv("ADDRBOOK_APP_DIR", appDir.path().toUtf8());
    pForm->setEditMode(PB_MEM_SIM);
    QCOMPARE(pMain->objectName(), QStringLiteral("AddrBookUIPlugin_New_Edit_SIM_Dlg"));
    QCOMPARE(pMain->styleSheet(), QStringLiteral("#AddrBookUIPlugin_New_Edit_SIM_Dlg { color: blue; }"));

    // Without a skin file only the name changes.
    QVERIFY(skin.remove());
    pForm->setEditMode(PB_MEM_LOCAL);
    // Put back before the final comparisons, because a failed QCOMPARE returns at once and later
    // tests would then look for skins in this temporary folder.
    qputenv("ADDRBOOK_APP_DIR", appDirBefore);
    QCOMPARE(pMain->objectName(), QStringLiteral("AddrBookUIPlugin_New_Edit_Local_Dlg"));
    // The sheet for SIM stays although the name is Local's again: a missing skin file does not
    // clear the style already set.
    QCOMPARE(pMain->styleSheet(), QStringLiteral("#AddrBookUIPlugin_New_Edit_SIM_Dlg { color: blue; }"));
}

// The test functions defined further down run too, since Qt Test goes by the slots declared in the
// class. The moc file has to be included here because the Q_OBJECT class lives in a source file.
QTEST_MAIN(tst_FormModes)
#include "tst_form_modes.moc"

// The mobile, work and e-mail widgets are built once and serve every memory: each switch
// gives them that memory's field, limit and rules.
void tst_FormModes::reusedEditorsTakeEachMemorysLimits_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<int>("mobileMax");
    QTest::addColumn<int>("emailMax");
    // An e-mail limit of -1 marks a memory without an e-mail field, for which the e-mail checks
    // are skipped.
    QTest::newRow("SIM") << int(PB_MEM_SIM) << 20 << -1;
    QTest::newRow("USIM") << int(PB_MEM_SIM) << 20 << 40;
    QTest::newRow("card") << int(PB_MEM_ME) << 40 << 64;
}

void tst_FormModes::reusedEditorsTakeEachMemorysLimits()
{
    QFETCH(int, memory);
    QFETCH(int, mobileMax);
    QFETCH(int, emailMax);
    // The limit 40 occurs only in the USIM row, so it doubles as the sign for that SIM type. The
    // other rows run with a plain SIM.
    QCOMPARE(KRVO_Sim_SetSimType(emailMax == 40 ? KRVO_SIM_USIM : KRVO_SIM_SIM), KRVO_OK);
    KRVO_Sim_WaitForEvents();
    auto pForm = AddrBookFormTestEnv::MakeForm(_KRVO_EN_PHONEBOOK_MEMORY(memory));
    AddrBookEditDlgProbe probe(*pForm);
    pForm->setEditable(true);

    QCOMPARE(probe.Mobile()->maxLength(), mobileMax);
    // The limit is kept twice, in the line edit and in the field description attached to it. Both
    // have to follow the memory, or later checks would use the old field's length.
    QCOMPARE(probe.Mobile()->fieldInfo().m_iMaxLen, mobileMax);
    probe.Mobile()->clear();
    // 25 digits lie between the two limits: SIM and USIM stop at 20, while the card memory with
    // its 40 takes them all.
    QTest::keyClicks(probe.Mobile(), QString(25, QLatin1Char('1')));
    QCOMPARE(probe.Mobile()->text().size(), qMin(25, mobileMax));
    if (emailMax > 0) {
        QCOMPARE(probe.Email()->lineEdit()->maxLength(), emailMax);
        QCOMPARE(probe.Email()->fieldInfo().m_iMaxLen, emailMax);
    }

    // And back to Local's.
    pForm->setEditMode(PB_MEM_LOCAL);
    // After SIM the limit must grow again from 20 to 40, and editors hidden for the smaller memory
    // must reappear.
    QCOMPARE(probe.Mobile()->maxLength(), 40);
    QCOMPARE(probe.Email()->lineEdit()->maxLength(), 100);
    QVERIFY(!probe.Mobile()->isHidden());
    QVERIFY(!probe.Work()->isHidden());
}

// A language change gives the captions, the buttons and a placeholder still shown the new
// language's texts; a name typed, cleared or loaded stays as it is.
void tst_FormModes::languageChangeKeepsTheUsersName_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("name");
    // The expected name is left empty because this row compares with the placeholder in the
    // current language instead.
    QTest::newRow("placeholder still shown") << false << false << "";
    QTest::newRow("name typed for a new contact") << false << true << "Bob";
    // An emptied name counts as the user's choice. Putting the placeholder back would undo it.
    QTest::newRow("name of a new contact cleared") << false << true << "";
    QTest::newRow("loaded contact") << true << false << "Ann";
}

void tst_FormModes::languageChangeKeepsTheUsersName()
{
    QFETCH(bool, loaded);
    QFETCH(bool, typed);
    QFETCH(QString, name);
    // Runs on each way out, including the early return of a failed check, so that later tests find
    // English texts.
    const auto restoreLanguage = qScopeGuard([] { Change::LoadLanguage(QStringLiteral("en")); });
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    if (loaded) {
        AddrBookRecord record;
        record.m_iID = 3;
        record.m_listData = {name, "0123", "", "", "", "", ""};
        pForm->SetEditContactDetails(record);
    } else {
        pForm->ResetRecordInfo(QString(), QString());
        if (typed)
            probe.Name()->setText(name);
    }
    // Fetched now because Tr gives the text of the language loaded at the time of the call.
    const QString strEnglish = AddrBookFormTestEnv::Tr("IDS_ADD_RECORD_INFO");

    QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
    // Loading a language does not by itself alter the texts already set on the widgets; the form
    // applies them in this call.
    pForm->SetLanguage();

    const bool bPlaceholder = !loaded && !typed;
    QCOMPARE(probe.Name()->text(), bPlaceholder ? AddrBookFormTestEnv::Tr("IDS_ADD_RECORD_INFO") : name);
    // Makes sure the two languages differ here. With equal texts the placeholder check above would
    // pass even if nothing had been updated.
    QVERIFY(AddrBookFormTestEnv::Tr("IDS_ADD_RECORD_INFO") != strEnglish);
    QCOMPARE(probe.WorkCaption()->text(), AddrBookFormTestEnv::Tr("ID_STR_BUSINESS_PHONE"));
    QCOMPARE(probe.EmailCaption()->text(), AddrBookFormTestEnv::Tr("ID_STR_EMAIL"));
    QCOMPARE(probe.Rows().first().pLabel->text(), AddrBookFormTestEnv::Tr("ID_STR_HOME_PHONE"));
    QCOMPARE(probe.Ok()->text(), AddrBookFormTestEnv::Tr("IDS_BUTTON_OK"));

    // And back: the placeholder follows again, the user's name still stays.
    QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
    pForm->SetLanguage();
    QCOMPARE(probe.Name()->text(), bPlaceholder ? strEnglish : name);
    QCOMPARE(probe.EmailCaption()->text(), QStringLiteral("E-mail"));
}

// A picture value names a file: only a regular one in the photo folder is loaded. A pipe
// would block the window until someone wrote to it; the path itself stays the contact's.
void tst_FormModes::pictureOnlyFromThePhotoFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("shown");
    QTest::newRow("picture in the photo folder") << "photo" << true;
    QTest::newRow("picture elsewhere") << "elsewhere" << false;
    QTest::newRow("pipe in the photo folder") << "fifo" << false;
    QTest::newRow("missing file") << "missing" << false;
}

void tst_FormModes::pictureOnlyFromThePhotoFolder()
{
    QFETCH(QString, kind);
    QFETCH(bool, shown);
    char16_t* pszUserData = nullptr;
    QCOMPARE(KRVO_GetUserDataDirectory(&pszUserData), 0);
    // The folder name is appended without a separator, so the SDK's directory is expected to end
    // with one.
    const QString strPhotoDir = QString::fromUtf16(pszUserData) + QStringLiteral("photo");
    // The SDK hands over a buffer that the caller has to free. fromUtf16 has copied the text by
    // now.
    delete[] pszUserData;
    QVERIFY(QDir().mkpath(strPhotoDir));
    QTemporaryDir dirElsewhere;
    // A valid picture is used both inside and outside the photo folder, so that only the place can
    // explain why one is shown and the other is not.
    QImage image(98, 125, QImage::Format_RGB32);
    image.fill(Qt::red);
    QString strPath;
    if (kind == QLatin1String("photo")) {
        strPath = strPhotoDir + QStringLiteral("/a.bmp");
        QVERIFY(image.save(strPath, "BMP"));
    } else if (kind == QLatin1String("elsewhere")) {
        strPath = dirElsewhere.filePath(QStringLiteral("a.bmp"));
        QVERIFY(image.save(strPath, "BMP"));
    } else if (kind == QLatin1String("fifo")) {
        strPath = strPhotoDir + QStringLiteral("/pipe.bmp");
        // A pipe left by an interrupted run would make mkfifo fail, since it does not replace an
        // existing file.
        QFile::remove(strPath);
        QCOMPARE(::mkfifo(QFile::encodeName(strPath).constData(), 0600), 0);
    } else {
        strPath = strPhotoDir + QStringLiteral("/none.bmp");
    }

    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    AddrBookRecord record;
    record.m_iID = 3;
    record.m_listData = {"Ann", "0123", "", "", "", "", strPath};
    // Must return in all four cases. If the form opened the pipe for reading, the test would hang
    // on this line.
    pForm->SetEditContactDetails(record);

    QCOMPARE(probe.Photo()->HasPixmap(), shown);
    // The path is kept even when no picture is shown, so saving the contact does not lose a file
    // that is merely out of reach.
    QCOMPARE(pForm->GetNewRecordInfo().m_listData.value(6), strPath);
    if (kind == QLatin1String("fifo"))
        QFile::remove(strPath);
}
