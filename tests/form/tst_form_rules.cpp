// The contact form's input rules: expressions and validators, the number key filter, the
// name rules with the SDK's coding judge, the remarks limit, the value check and OK.
#include "AddrBookFormTestEnv.h"

#include <QRegularExpressionValidator>

// Checks the rules that decide what a user can enter into the contact form and when OK becomes
// available. The expression and value checks are called directly on a form that was not
// initialised, as they work from their arguments alone. The other tests build a form for a memory
// through the shared environment, reach its editors through a probe, and put in text by key
// presses, by setting it or by loading a record. The way matters, because typed, inserted and
// loaded text are limited by different rules.
class tst_FormRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init() { m_env.Reset(); }
    void cleanupTestCase() { m_env.TearDown(); }

    void expressionOfField_data();
    void expressionOfField();
    void validatorsFromProfile_data();
    void validatorsFromProfile();
    void numberKeyFilter_data();
    void numberKeyFilter();
    void localNameLosesSemicolons();
    void simNameFitsCodedLength_data();
    void simNameFitsCodedLength();
    void remarksStayWithinLimit();
    void longStoredRemarkIsCutNotReplaced();
    void valueCheck_data();
    void valueCheck();
    void okFollowsCountedFields_data();
    void okFollowsCountedFields();

private:
    AddrBookFormTestEnv m_env;
};

// The text null stands for a list that is not given. In the expected expressions a plus is
// optional in front and is not counted in the length, so a limit of 3 still accepts +123.
void tst_FormRules::expressionOfField_data()
{
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("denied");
    QTest::addColumn<QString>("maxLen");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QStringList>("accepted");
    QTest::addColumn<QStringList>("refused");

    // The plus is taken out of the allowed characters, because the leading part covers it. So 1+2
    // is refused although a plus is in the list.
    QTest::newRow("allowed only") << "12+*#" << "null" << "20" << "[+]{0,1}[12*#]{0,20}"
                                  << QStringList{"", "+12*#", "2121"} << QStringList{"3", "1+2"};
    // The refused number has 15 characters, one more than the limit of 14.
    QTest::newRow("denied only") << "null" << ";" << "14" << "[+]{0,1}[^;]{0,14}"
                                 << QStringList{"Ann Lee", "+x"} << QStringList{"a;b", "123456789012345"};
    QTest::newRow("plus and three digits") << "+123" << "null" << "3" << "[+]{0,1}[123]{0,3}"
                                           << QStringList{"+123", "321"} << QStringList{"+1231", "1234"};
    // With a length of 0 nothing but the optional plus is left, whatever characters are allowed.
    QTest::newRow("no length") << "abc" << "null" << "0" << "[+]{0,1}[null]{0,0}"
                               << QStringList{"", "+"} << QStringList{"a", "++"};
    // A character in both lists is denied: abc without b leaves the set ac.
    QTest::newRow("denied taken from allowed") << "abc" << "b" << "5" << "[+]{0,1}[ac]{0,5}"
                                               << QStringList{"acca"} << QStringList{"abc"};
    QTest::newRow("no restriction") << "null" << "null" << "9" << "[+]{0,1}[null]{0,9}"
                                    << QStringList{} << QStringList{};
    // Characters that mean something inside brackets stand for themselves.
    QTest::newRow("hyphen allowed, not a range") << "a-c" << "null" << "3" << "[+]{0,1}[a\\-c]{0,3}"
                                                 << QStringList{"a-c", "c"} << QStringList{"b"};
    QTest::newRow("caret allowed, not a negation") << "^1" << "null" << "2" << "[+]{0,1}[\\^1]{0,2}"
                                                   << QStringList{"^1"} << QStringList{"2"};
    QTest::newRow("bracket and backslash denied") << "null" << "]\\" << "4" << "[+]{0,1}[^\\]\\\\]{0,4}"
                                                  << QStringList{"ab"} << QStringList{"a]", "a\\"};
}

void tst_FormRules::expressionOfField()
{
    QFETCH(QString, allowed);
    QFETCH(QString, denied);
    QFETCH(QString, maxLen);
    QFETCH(QString, expression);
    QFETCH(QStringList, accepted);
    QFETCH(QStringList, refused);

    AddrBookEditDlg form;
    QCOMPARE(form.getQRegExpStr(allowed, denied, maxLen), expression);
    // The expression has to cover the whole text. Unanchored, its parts that may repeat zero times
    // would match an empty piece of any text, and no refusal could be seen.
    const QRegularExpression regExp(QRegularExpression::anchoredPattern(expression));
    for (const QString& strText : accepted)
        QVERIFY2(regExp.match(strText).hasMatch(), qPrintable(strText));
    for (const QString& strText : refused)
        QVERIFY2(!regExp.match(strText).hasMatch(), qPrintable(strText));
}

void tst_FormRules::validatorsFromProfile_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<bool>("nameValidator");
    QTest::addColumn<bool>("rowValidator");
    // The name has no validator in any of the three memories; its rules are applied by other
    // means. SIM has no configurable row, so the last column is not used there.
    QTest::newRow("Local") << int(PB_MEM_LOCAL) << false << true;
    QTest::newRow("SIM") << int(PB_MEM_SIM) << false << false;
    QTest::newRow("NV") << int(PB_MEM_ME) << false << true;
}

void tst_FormRules::validatorsFromProfile()
{
    QFETCH(int, memory);
    QFETCH(bool, nameValidator);
    QFETCH(bool, rowValidator);
    auto pForm = AddrBookFormTestEnv::MakeForm(_KRVO_EN_PHONEBOOK_MEMORY(memory));
    AddrBookEditDlgProbe probe(*pForm);
    // The work number has its own validator from the first build, with Local's characters.
    QVERIFY(probe.Work()->validator());
    // Sets the remaining validators from the profile. The work number is checked before this call
    // because it must not depend on it.
    pForm->setRegEx();

    QCOMPARE(probe.Name()->validator() != nullptr, nameValidator);
    const QValidator* pMobile = probe.Mobile()->validator();
    QVERIFY(pMobile);
    // Kept in a variable because validate() takes the text and the position by reference and may
    // change them.
    QString strText = QStringLiteral("+12*#pW");
    int iPos = 0;
    QCOMPARE(pMobile->validate(strText, iPos), QValidator::Acceptable);
    strText = QStringLiteral("12a");
    // Invalid, not Intermediate: no further typing could turn the text into a match, so a line
    // edit would refuse the key.
    QCOMPARE(pMobile->validate(strText, iPos), QValidator::Invalid);
    strText = QStringLiteral("1+2");
    QCOMPARE(pMobile->validate(strText, iPos), QValidator::Invalid);
    if (!probe.Rows().isEmpty()) {
        const _AddrBookFieldItem& row = probe.Rows().first();
        QCOMPARE(row.pValidator != nullptr, rowValidator);
        // The row keeps a pointer to the validator its editor uses. The two must be the same
        // object, or both null.
        QCOMPARE(row.pLineEdit->validator(), row.pValidator);
    }
}

void tst_FormRules::numberKeyFilter_data()
{
    QTest::addColumn<int>("memory");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The letter a, the space and the capital N are dropped, while plus, digits, #, p, * and w
    // pass. The SIM row shows that a capital P passes too, and keeps its case.
    QTest::newRow("Local mobile") << int(PB_MEM_LOCAL) << "mobile" << "+12a N#p*w3" << "+12#p*w3";
    QTest::newRow("Local work") << int(PB_MEM_LOCAL) << "work" << "0x9;8" << "098";
    QTest::newRow("SIM mobile") << int(PB_MEM_SIM) << "mobile" << "5nP-6" << "5P6";
    QTest::newRow("Local name takes letters") << int(PB_MEM_LOCAL) << "name" << "N 1" << "N 1";
}

void tst_FormRules::numberKeyFilter()
{
    QFETCH(int, memory);
    QFETCH(QString, editor);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    auto pForm = AddrBookFormTestEnv::MakeForm(_KRVO_EN_PHONEBOOK_MEMORY(memory));
    AddrBookEditDlgProbe probe(*pForm);
    // A read-only line edit ignores key presses, so without this call the number editors would
    // stay empty.
    pForm->setEditable(true);
    NewContactLineEdit* pEditor = editor == "mobile" ? probe.Mobile()
        : editor == "work"                           ? probe.Work()
                                                     : probe.Name();
    pEditor->clear();
    // Sends one key event per character, which is what the filter sees. Setting the text would go
    // past it.
    QTest::keyClicks(pEditor, typed);
    QCOMPARE(pEditor->text(), expected);
}

// A semicolon has to be removed on both ways into the name: when the form sets it and when the
// user types it.
void tst_FormRules::localNameLosesSemicolons()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    pForm->SetEditContactName(QStringLiteral("Jo;hn;"));
    QCOMPARE(probe.Name()->text(), QStringLiteral("John"));
    probe.Name()->clear();
    QTest::keyClicks(probe.Name(), QStringLiteral("a;b"));
    QCOMPARE(probe.Name()->text(), QStringLiteral("ab"));
}

void tst_FormRules::simNameFitsCodedLength_data()
{
    QTest::addColumn<QString>("nameCode");
    QTest::addColumn<bool>("judgeFails");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // The SIM name holds 14 coded bytes: 14 GSM characters, or 6 in UCS-2 (1 + 2 per unit).
    const QString strLatin = QStringLiteral("ABCDEFGHIJKLMN");
    // Eight letters need 1 + 2 * 8 = 17 bytes. Six take 13 and fit, while a seventh would make 15,
    // more than the 14 available.
    const QString strCyrillic = QString::fromUtf8("ЖЖЖЖЖЖЖЖ");
    QTest::newRow("GSM fits") << "" << false << strLatin << strLatin;
    QTest::newRow("UCS-2 cut") << "" << false << strCyrillic << strCyrillic.left(6);
    // The setting all forces UCS-2 even on plain Latin text, so 14 letters that would fit as GSM
    // are cut to 6. Spaces around the word are ignored, and another word changes nothing.
    QTest::newRow("all codes UCS-2") << "all" << false << strLatin << strLatin.left(6);
    QTest::newRow("all with spaces") << "  all " << false << strLatin << strLatin.left(6);
    QTest::newRow("other setting") << "gsm" << false << strLatin << strLatin;
    QTest::newRow("semicolon removed") << "" << false << "A;B" << "AB";
    // Without a judgement only the number of characters counts, and 8 is within 14.
    QTest::newRow("failed judgement: plain length") << "" << true << strCyrillic << strCyrillic;
    // ABCDE takes 11 bytes and the first emoji, a pair of two units, would bring it to 15. Cutting
    // at six units would leave half a pair, so the name ends after E.
    QTest::newRow("surrogate pair kept whole") << "" << false
        << QString::fromUtf8("ABCDE\U0001F600\U0001F600\U0001F600") << QStringLiteral("ABCDE");
}

void tst_FormRules::simNameFitsCodedLength()
{
    QFETCH(QString, nameCode);
    QFETCH(bool, judgeFails);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // Written before the form is built, so that it is in place by the time the name is checked.
    CommonUtils::SetSettings(QStringLiteral("customize"), QStringLiteral("pbnamecode"), nameCode);
    auto pForm = AddrBookFormTestEnv::MakeForm(PB_MEM_SIM);
    AddrBookEditDlgProbe probe(*pForm);
    if (judgeFails)
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_PBContentCodingJudge", KRVO_ERR_FAILED, -1), KRVO_OK);

    pForm->SetEditContactName(name);
    QCOMPARE(probe.Name()->text(), expected);
}

// An insertion that would pass the limit of 200 is refused as a whole, not shortened to the part
// that fits.
void tst_FormRules::remarksStayWithinLimit()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    pForm->setEditable(true);
    NewContactTextEdit* pRemarks = probe.Remarks();
    const QString strFits(150, QLatin1Char('a'));
    pRemarks->setPlainText(strFits);
    // 150 + 60 = 210, so none of the 60 characters may stay.
    pRemarks->insertPlainText(QString(60, QLatin1Char('b')));

    QCOMPARE(pRemarks->toPlainText(), strFits);
    // Undoing the insertion must leave the cursor at the end of the text, or the user would go on
    // typing somewhere else.
    QCOMPARE(pRemarks->textCursor().position(), strFits.size());
    // Brings the text to exactly 200, which is still allowed.
    pRemarks->insertPlainText(QString(50, QLatin1Char('c')));
    QCOMPARE(pRemarks->toPlainText().size(), 200);
}

// Stored text is treated differently from typed text. If a long remark were refused like a long
// insertion, the first contact's note would stay on screen under the second contact.
void tst_FormRules::longStoredRemarkIsCutNotReplaced()
{
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    AddrBookRecord first;
    first.m_listData = {"Ann", "1", "", "", "", "first contact's note", ""};
    pForm->SetEditContactDetails(first);
    AddrBookRecord second;
    // 202 characters, of which the last two, y and z, have to go.
    const QString strLong = QString(200, QLatin1Char('x')) + QStringLiteral("yz");
    second.m_listData = {"Bob", "2", "", "", "", strLong, ""};
    pForm->SetEditContactDetails(second);
    QCOMPARE(probe.Remarks()->toPlainText(), strLong.left(200));
}

void tst_FormRules::valueCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QString>("denied");
    QTest::addColumn<int>("maxLen");
    QTest::addColumn<bool>("passes");
    QTest::newRow("longer than field") << "12345" << "null" << "null" << 4 << false;
    QTest::newRow("exactly the length") << "1234" << "null" << "null" << 4 << true;
    QTest::newRow("allowed characters") << "+12#" << "0123456789+#" << "null" << 10 << true;
    QTest::newRow("outside allowed") << "12a" << "0123456789" << "null" << 10 << false;
    // The denied list wins over the allowed one, so # fails although it is in both.
    QTest::newRow("allowed minus denied") << "1#" << "0123456789#" << "#" << 10 << false;
    QTest::newRow("denied character") << "a;b" << "null" << ";" << 10 << false;
    QTest::newRow("case sensitive") << "P" << "p" << "null" << 10 << false;
    QTest::newRow("empty passes") << "" << "1" << "null" << 0 << true;
    // The length is compared even for an empty text: 0 is not more than 0, but it is more than -1.
    QTest::newRow("empty, negative length") << "" << "null" << "null" << -1 << false;
}

void tst_FormRules::valueCheck()
{
    QFETCH(QString, text);
    QFETCH(QString, allowed);
    QFETCH(QString, denied);
    QFETCH(int, maxLen);
    QFETCH(bool, passes);
    AddrBookEditDlg form;
    QCOMPARE(form.checkSaveData(text, allowed, denied, maxLen), passes);
}

// Name, mobile, the configurable row and remarks each enable OK on their own. Work and e-mail do
// not, and a name of spaces counts as empty.
void tst_FormRules::okFollowsCountedFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("name") << "name" << "Ann" << true;
    QTest::newRow("blank name") << "name" << "   " << false;
    QTest::newRow("mobile") << "mobile" << "1" << true;
    QTest::newRow("configurable") << "row" << "2" << true;
    QTest::newRow("remarks") << "remarks" << "x" << true;
    QTest::newRow("work alone") << "work" << "3" << false;
    QTest::newRow("e-mail alone") << "email" << "a@b.c" << false;
}

void tst_FormRules::okFollowsCountedFields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    auto pForm = AddrBookFormTestEnv::MakeForm();
    AddrBookEditDlgProbe probe(*pForm);
    AddrBookRecord blank;
    // Creates seven empty strings, one for each Local field, so that the form starts with no
    // placeholder in the name.
    blank.m_listData = QList<QString>(7);
    pForm->SetEditContactDetails(blank);
    // Guards the rows that expect true: OK has to be off first, so the single text set below must
    // be what turns it on.
    QVERIFY(!probe.Ok()->isEnabled());

    if (field == "name")
        probe.Name()->setText(text);
    else if (field == "mobile")
        probe.Mobile()->setText(text);
    else if (field == "work")
        probe.Work()->setText(text);
    else if (field == "row")
        probe.Rows().first().pLineEdit->setText(text);
    else if (field == "remarks")
        probe.Remarks()->setPlainText(text);
    else
        probe.Email()->setCustomText(text);
    QCOMPARE(probe.Ok()->isEnabled(), enabled);
}

// Supplies main() with the application object that widgets need before they can be created.
QTEST_MAIN(tst_FormRules)
#include "tst_form_rules.moc"
