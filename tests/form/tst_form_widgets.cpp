// The contact form's line-edit widgets: keys, shortcuts and the e-mail link with its
// inline editor.
#include <QScopeGuard>

#include "AddrBookFormTestEnv.h"

// Checks the form's line editors mostly on their own, without a whole form around them. Key tests
// build an editor with makeEditor or directly, send it keys with QTest and look at its text,
// cursor and signals. The e-mail tests follow the pair of label and inline editor: a double click
// swaps the label for the editor, and losing the focus takes the text back to the label. The last
// test makes a complete form to check text direction. The number filter depends on whether the
// Local profile was read, so tests that rely on it must start from the state init() restores.
class tst_FormWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_env.SetUp()); }
    void init() { m_env.Reset(); }
    void cleanupTestCase() { m_env.TearDown(); }

    void upAndDownMoveTheCursor_data();
    void upAndDownMoveTheCursor();
    void ctrlShortcutsInEveryEditor_data();
    void ctrlShortcutsInEveryEditor();
    void numberFilterWithoutAllowedSet();
    void emailLabelShowsPlainText_data();
    void emailLabelShowsPlainText();
    void noKeysWhileShuttingDown_data();
    void noKeysWhileShuttingDown();
    void emailEditedInline();
    void emailLabelOwnsInlineEditor();
    void numberEditorsLeftToRight();

private:
    // The three kinds of line editor the form uses.
    static NewContactLineEdit* makeEditor(const QString& strKind, QWidget* parent);

    AddrBookFormTestEnv m_env;
};

// Any kind other than "inline" and "number" gives a plain editor. The parent owns the result, so
// callers must not delete it.
NewContactLineEdit* tst_FormWidgets::makeEditor(const QString& strKind, QWidget* parent)
{
    NewContactLineEdit* pEditor = strKind == "inline" ? new ZOLNewContactLineEdit(parent)
                                                      : new NewContactLineEdit(parent);
    pEditor->setNumberField(strKind == "number");
    return pEditor;
}

void tst_FormWidgets::upAndDownMoveTheCursor_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("selected");
    QTest::newRow("up") << int(Qt::Key_Up) << int(Qt::NoModifier) << 1 << "";
    QTest::newRow("down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 3 << "";
    QTest::newRow("shift up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << 1 << "b";
    QTest::newRow("shift down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 3 << "c";
}

// The cursor starts between "b" and "c" in "abcd". Up moves it left to 1 and Down right to 3; with
// Shift the character passed over is selected, "b" or "c". The text must not change in any case.
void tst_FormWidgets::upAndDownMoveTheCursor()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, cursor);
    QFETCH(QString, selected);
    NewContactLineEdit editor(nullptr);
    editor.setText(QStringLiteral("abcd"));
    editor.setCursorPosition(2);
    QTest::keyClick(&editor, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(editor.cursorPosition(), cursor);
    QCOMPARE(editor.selectedText(), selected);
    QCOMPARE(editor.text(), QStringLiteral("abcd"));
}

void tst_FormWidgets::ctrlShortcutsInEveryEditor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain") << "plain";
    QTest::newRow("number") << "number";
    QTest::newRow("inline e-mail") << "inline";
}

// Ctrl+N and Ctrl+F must each emit their signal once in each kind of editor, while the same
// letters without Ctrl are ordinary input.
void tst_FormWidgets::ctrlShortcutsInEveryEditor()
{
    QFETCH(QString, kind);
    // The number filter takes its characters from the Local profile, once it was read.
    AddrBookLogic::vecfield listFields;
    QCOMPARE(AddrBookLogic::Instance()->GetAllFields(listFields, PB_MEM_LOCAL), 0);
    QWidget parent;
    NewContactLineEdit* pEditor = makeEditor(kind, &parent);
    QSignalSpy spyNew(pEditor, &NewContactLineEdit::newContact);
    QSignalSpy spySearch(pEditor, &NewContactLineEdit::showHideSearchControl);

    QTest::keyClick(pEditor, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(pEditor, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(spyNew.count(), 1);
    QCOMPARE(spySearch.count(), 1);

    // Without Ctrl the letters are typed, except into a number editor: the Local mobile
    // field allows neither.
    QTest::keyClicks(pEditor, QStringLiteral("NF"));
    // Still 1, so the N typed without Ctrl did not ask for another contact.
    QCOMPARE(spyNew.count(), 1);
    QCOMPARE(pEditor->text(), kind == "number" ? QString() : QStringLiteral("NF"));
}

// Before the Local profile was read the filter knows no allowed characters: then it
// restricts nothing, rather than refusing every key.
void tst_FormWidgets::numberFilterWithoutAllowedSet()
{
    // Holds only while the profile is unread. ctrlShortcutsInEveryEditor runs earlier and reads
    // it, so this test depends on the reset in init() between the two.
    QVERIFY(NewContactLineEdit::IsNumberKeyAccepted(QStringLiteral("x"), Qt::Key_X));
    AddrBookLogic::vecfield listFields;
    QCOMPARE(AddrBookLogic::Instance()->GetAllFields(listFields, PB_MEM_LOCAL), 0);
    // The same key is now refused, while "p", a pause character of the profile, is still accepted.
    QVERIFY(!NewContactLineEdit::IsNumberKeyAccepted(QStringLiteral("x"), Qt::Key_X));
    QVERIFY(NewContactLineEdit::IsNumberKeyAccepted(QStringLiteral("p"), Qt::Key_P));
}

// An address is shown as the text it is: never a link to open, never markup.
void tst_FormWidgets::emailLabelShowsPlainText_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("address") << "ann@example.org";
    QTest::newRow("web address with an at sign") << "http://evil.example/@x";
    QTest::newRow("markup") << "<a href=\"http://evil.example\">a@b</a>";
}

// Sets an address and expects it back unchanged. The text format must be set explicitly, because a
// QLabel by default guesses from the text and would render the markup row as a link.
void tst_FormWidgets::emailLabelShowsPlainText()
{
    QFETCH(QString, address);
    QWidget parent;
    ZOLEamilLineEdit label(&parent);
    label.setCustomText(address);
    QCOMPARE(label.text(), address);
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QVERIFY(!label.openExternalLinks());
    QCOMPARE(label.custtext(), address);
}

void tst_FormWidgets::noKeysWhileShuttingDown_data()
{
    // Shares the rows of the shortcut test, so a kind of editor added there is covered here as
    // well.
    ctrlShortcutsInEveryEditor_data();
}

// While the program shuts down an editor must neither take text nor emit newContact. Digits are
// typed because a number editor would accept them too, so only the shutdown flag can keep the text
// empty.
void tst_FormWidgets::noKeysWhileShuttingDown()
{
    QFETCH(QString, kind);
    QWidget parent;
    NewContactLineEdit* pEditor = makeEditor(kind, &parent);
    QSignalSpy spyNew(pEditor, &NewContactLineEdit::newContact);
    CommonUtils::SetShuttingDown(true);
    QTest::keyClicks(pEditor, QStringLiteral("123"));
    QTest::keyClick(pEditor, Qt::Key_N, Qt::ControlModifier);
    // Cleared before the comparisons: a failing QCOMPARE returns at once and would leave the flag
    // set for the tests that follow.
    CommonUtils::SetShuttingDown(false);
    QCOMPARE(pEditor->text(), QString());
    QCOMPARE(spyNew.count(), 0);
}

// Takes an address through one round of editing: double click, typing, focus lost, and back to the
// label.
void tst_FormWidgets::emailEditedInline()
{
    QWidget parent;
    ZOLEamilLineEdit* pEmail = new ZOLEamilLineEdit(&parent);
    ZOLNewContactLineEdit* pInline = pEmail->lineEdit();
    QVERIFY(pInline);
    // The editor is a sibling of the label and not its child. As a child it would vanish together
    // with the label, which is hidden during editing.
    QCOMPARE(pInline->parentWidget(), &parent);
    pEmail->setCustomGeometry(5, 128, 172, 30);
    pEmail->setCustomText(QStringLiteral("old@example.org"));
    parent.show();
    pEmail->show();
    QVERIFY(pInline->isHidden());

    QTest::mouseDClick(pEmail, Qt::LeftButton);
    QVERIFY(pEmail->isHidden());
    QVERIFY(!pInline->isHidden());
    // setCustomGeometry was called on the label alone, so the editor must have been given the same
    // place.
    QCOMPARE(pInline->geometry(), pEmail->geometry());

    pInline->clear();
    QTest::keyClicks(pInline, QStringLiteral("new@example.org"));
    // The event is sent by hand, so the test does not depend on the window system giving the
    // window focus. sendEvent delivers it before returning and does not take ownership, so an
    // event on the stack will do.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(pInline, &focusOut);

    QVERIFY(pInline->isHidden());
    QVERIFY(!pEmail->isHidden());
    QCOMPARE(pEmail->custtext(), QStringLiteral("new@example.org"));
    QCOMPARE(pEmail->text(), CommonUtils::ParseAndCreateHyperLinks(QStringLiteral("new@example.org")));

    // A read-only inline editor opens but does not change.
    pEmail->setCustomReadOnly(true);
    QTest::mouseDClick(pEmail, Qt::LeftButton);
    QTest::keyClicks(pInline, QStringLiteral("x"));
    QCOMPARE(pEmail->custtext(), QStringLiteral("new@example.org"));
}

// Since the inline editor belongs to the label's parent, Qt does not delete it along with the
// label; the label has to do so. The QPointer turns null once the editor is gone.
void tst_FormWidgets::emailLabelOwnsInlineEditor()
{
    QWidget parent;
    ZOLEamilLineEdit* pEmail = new ZOLEamilLineEdit(&parent);
    QPointer<ZOLNewContactLineEdit> pInline = pEmail->lineEdit();
    delete pEmail;
    QVERIFY(pInline.isNull());

    // And a label whose inline editor went first with another parent does not touch it.
    auto* pOther = new QWidget;
    ZOLEamilLineEdit* pSecond = new ZOLEamilLineEdit(&parent);
    pSecond->lineEdit()->setParent(pOther);
    // Deletes the second label's editor before the label. Reading, setting and deleting afterwards
    // must all cope with the missing editor.
    delete pOther;
    QCOMPARE(pSecond->custtext(), QString());
    pSecond->setCustomText(QStringLiteral("a@b.c"));
    delete pSecond;
}

// Numbers are left-to-right text: in a right-to-left language the form's number editors stay
// left to right (the "+" in front), the name editor follows the language.
void tst_FormWidgets::numberEditorsLeftToRight()
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Restores the direction on each way out, including the early return of a failing QCOMPARE, so
    // that later tests don't run right to left.
    const auto restore = qScopeGuard([]() { QApplication::setLayoutDirection(Qt::LeftToRight); });
    auto pForm = AddrBookFormTestEnv::MakeForm(PB_MEM_LOCAL);
    AddrBookEditDlgProbe probe(*pForm);
    QVERIFY(probe.Name() && probe.Mobile() && probe.Work());
    QCOMPARE(probe.Name()->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(probe.Mobile()->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(probe.Work()->layoutDirection(), Qt::LeftToRight);
    int iOtherNumbers = 0;
    for (const _AddrBookFieldItem& item : probe.Rows()) {
        if (item.strType != QLatin1String("Number") || !item.pLineEdit)
            continue;
        QCOMPARE(item.pLineEdit->layoutDirection(), Qt::LeftToRight);
        ++iOtherNumbers;
    }
    // Guards the loop above: if no row matched the type "Number", its comparisons would never run
    // and the test would pass without checking anything.
    QCOMPARE(iOtherNumbers, 1); // the home number
}

QTEST_MAIN(tst_FormWidgets)
#include "tst_form_widgets.moc"

