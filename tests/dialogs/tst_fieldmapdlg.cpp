// The import's field-mapping dialog: its tables, the pre-mapping by the destination
// memory's profile, dragging names, clearing them and the answer.
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "AddrBookFieldMapDlg.h"
#include "AddrBookLogic.h"
#include "AddrBookUICommon.h"
#include "Change.h"
#include "ExtendDialog.h"
#include "krvo_sim_control.h"

namespace {

// Passed with each text() lookup, so the expected captions come from this module's string table.
const QString MODULE = QStringLiteral("AddrBookUIPlugin");

// Expected captions are looked up at run time instead of being written out, so a reworded
// translation does not break the tests. A few tests still compare literal English texts, which
// proves that the lookup really translates.
QString text(const QString& strId)
{
    return Change::tr(strId, MODULE);
}

QStringList columnTexts(const QTableWidget* pTable, int iColumn)
{
    QStringList listTexts;
    for (int r = 0; r < pTable->rowCount(); ++r) {
        const QTableWidgetItem* pItem = pTable->item(r, iColumn);
        listTexts.append(pItem ? pItem->text() : QStringLiteral("<none>"));
    }
    return listTexts;
}

// A mapping of the local memory's seven fields followed by the caller's four filler rows.
QStringList localAnswer(const QStringList& listFieldRows)
{
    QStringList listAnswer = listFieldRows;
    // Seven field rows plus four empty ones make the eleven rows that open() asks for. A list that
    // already has eleven entries comes back unchanged.
    while (listAnswer.size() < 11)
        listAnswer.append(QString());
    return listAnswer;
}

// Only "Mobile" and "E-mail" match a local field, so the pre-mapping fills rows 1 and 4. "First"
// and "Office" match nothing and are left for the drag tests.
const QStringList CSV_NAMES = {"First", "Mobile", "E-mail", "Office"};

} // namespace

class TestAddrBookFieldMapDlg : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Declared before the dialog, so the dialog is destroyed first even without cleanup(). The
    // dialog's frame is a descendant of this window, and the dialog removes it when it goes.
    std::unique_ptr<QWidget> m_pWindow;
    std::unique_ptr<AddrBookFieldMapDlg> m_pDlg;

    // Set up as the import does it.
    void open(_KRVO_EN_PHONEBOOK_MEMORY enMemory, const QStringList& listNames)
    {
        m_pDlg = std::make_unique<AddrBookFieldMapDlg>();
        m_pDlg->InitDialog(m_pWindow.get(), enMemory, QStringLiteral("contacts.csv"));
        // Table 1 is the source list and table 2 the destination. Row counts and heights are set
        // before the names, because names beyond the eleventh append rows that must take the
        // height given here.
        m_pDlg->SetRowCount(1, 11);
        m_pDlg->SetRowCount(2, 11);
        m_pDlg->SetRowHeight(1, 15);
        m_pDlg->SetRowHeight(2, 15);
        // Both tables get the same names: the first lists them, the second matches them against
        // the captions and keys of the memory's fields and fills in the hits.
        m_pDlg->SetFirstTableInfo(listNames);
        m_pDlg->SetSecondTableInfo(listNames, enMemory);
    }

    // Searched below the window on each call and never kept, so it gives null once the dialog has
    // removed its frame. The two tables are found the same way.
    ExtendDialog* frame() const { return m_pWindow->findChild<ExtendDialog*>(); }
    FieldMapTable1Widget* table1() const { return m_pWindow->findChild<FieldMapTable1Widget*>(); }
    FieldMapTable2Widget* table2() const { return m_pWindow->findChild<FieldMapTable2Widget*>(); }

    // Sends the drag's enter, move and drop to the destination row; true when the drop was
    // taken. (The offscreen platform runs no drag loop of its own.)
    static bool dropOnRow(FieldMapTable2Widget* pTable, QMimeData* pMimeData, int iRow)
    {
        // Column 1 holds the mapping. visualRect() answers in viewport coordinates, which is why
        // the events go to the viewport and not to the table itself.
        const QPoint pos = pTable->visualRect(pTable->model()->index(iRow, 1)).center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        // Enter, move and drop follow the order of a real drag. Each is an event of its own, and
        // only the drop's accepted flag is returned; a drop event starts out ignored, so true
        // means that the table took it.
        QDragEnterEvent enter(pos, actions, pMimeData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTable->viewport(), &enter);
        QDragMoveEvent move(pos, actions, pMimeData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTable->viewport(), &move);
        QDropEvent dropEvent(QPointF(pos), actions, pMimeData, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(pTable->viewport(), &dropEvent);
        return dropEvent.isAccepted();
    }

    // A drop that did not come from the dialog's source list, as another application's.
    static bool foreignDrop(FieldMapTable2Widget* pTable, const QString& strText, int iRow)
    {
        // Carries plain text only. No drag is running in either helper, so the mime data is all
        // that sets this drop apart from one made by dragAndDrop(). It can live on the stack
        // because the events are sent synchronously.
        QMimeData mimeData;
        mimeData.setText(strText);
        return dropOnRow(pTable, &mimeData, iRow);
    }

    // Shows the dialog (not modal) as the user sees it.
    bool show()
    {
        frame()->show();
        // Row positions and hit tests are only meaningful once the window is exposed, so callers
        // verify this result before they send mouse events.
        return QTest::qWaitForWindowExposed(frame());
    }

    // Presses on source row iSource where the user sees it, and drops what that drag carries
    // onto destination row iRow.
    bool dragAndDrop(int iSource, int iRow)
    {
        FieldMapTable1Widget* pSource = table1();
        // The row must be in view first: visualRect() of a row outside it lies outside the
        // viewport, and the press would miss. Row 12 at 15 pixels a row starts 180 pixels below
        // row 0.
        pSource->scrollTo(pSource->model()->index(iSource, 0));
        const QPoint posFrom = pSource->visualRect(pSource->model()->index(iSource, 0)).center();
        // NewDragData() takes no row, so this press has to select the one whose name the drag will
        // carry.
        QTest::mousePress(pSource->viewport(), Qt::LeftButton, Qt::NoModifier, posFrom);
        QTest::mouseRelease(pSource->viewport(), Qt::LeftButton, Qt::NoModifier, posFrom);
        // The test owns the drag data here, since no QDrag takes it over. It is freed after the
        // synchronous drop has been handled.
        std::unique_ptr<QMimeData> pMimeData(pSource->NewDragData());
        return dropOnRow(table2(), pMimeData.get(), iRow);
    }

    // Exec() blocks in its own event loop, so the answer is queued beforehand and runs as soon as
    // that loop starts. The callback has to end the dialog, or Exec() does not return.
    int execAnswering(const std::function<void()>& answer)
    {
        QTimer::singleShot(0, this, answer);
        return m_pDlg->Exec();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Both data directories lie below the temporary one and are set before the first test
        // creates any logic, so records from elsewhere cannot change the results.
        qputenv("ADDRBOOK_HOST_DATA_DIR", QDir(m_dir.path()).filePath("host").toUtf8());
        QCOMPARE(KRVO_Sim_SetDataDirectory(QDir(m_dir.path()).filePath("sdk").toUtf8().constData()), KRVO_OK);
    }

    void init()
    {
        // The logic goes before the simulator is reset, so it does not see the reset. Waiting for
        // the events keeps those of one test from reaching the next.
        AddrBookLogic::Destroy();
        KRVO_Sim_ResetAll();
        KRVO_Sim_WaitForEvents();
        m_pWindow = std::make_unique<QWidget>();
    }

    void cleanup()
    {
        // The dialog goes before the window. In the other order the window would delete the frame
        // while the dialog still exists.
        m_pDlg.reset();
        m_pWindow.reset();
        AddrBookLogic::Destroy();
    }

    // QtTest calls a data function once, before init() runs for its rows. The SIM and card texts
    // are therefore read before that reset, not after it.
    void frameAndTexts_data()
    {
        QTest::addColumn<_KRVO_EN_PHONEBOOK_MEMORY>("memory");
        QTest::addColumn<QString>("memoryText");
        QTest::newRow("local") << PB_MEM_LOCAL << text("IDS_LOCAL_PHONEBOOKUI");
        QTest::newRow("sim") << PB_MEM_SIM << AddrBookUICommon::GetSIMText();
        QTest::newRow("card") << PB_MEM_ME << AddrBookUICommon::GetNodeText(PB_MEM_ME);
    }

    void frameAndTexts()
    {
        QFETCH(_KRVO_EN_PHONEBOOK_MEMORY, memory);
        QFETCH(QString, memoryText);
        open(memory, CSV_NAMES);
        QVERIFY(frame());
        // A literal, unlike the texts compared through text(): it fails if the translation is
        // missing, where two equal lookups would still agree.
        QCOMPARE(frame()->windowTitle(), QStringLiteral("Match Fields"));
        QCOMPARE(frame()->size(), QSize(390, 367));
        QCOMPARE(frame()->windowModality(), Qt::ApplicationModal);
        QStringList listLabels;
        // The labels are identified by their text alone, so their order and object names are free
        // to change.
        for (QLabel* pLabel : frame()->findChildren<QLabel*>())
            listLabels.append(pLabel->text());
        QVERIFY(listLabels.contains(text("IDS_MAP_TIPSINFO")));
        QVERIFY(listLabels.contains(QStringLiteral("contacts.csv")));
        QVERIFY(listLabels.contains(memoryText));
        // An empty expected text would be found in any empty label, and the check above would then
        // prove nothing.
        QVERIFY(!memoryText.isEmpty());
        for (QLabel* pLabel : frame()->findChildren<QLabel*>()) {
            // A file name may contain markup characters. With the label's default automatic
            // format, a name such as "<b>a</b>.csv" would be shown in bold instead of as written.
            if (pLabel->text() == QLatin1String("contacts.csv"))
                QCOMPARE(pLabel->textFormat(), Qt::PlainText);
        }

        auto* pOK = frame()->findChild<QPushButton*>(QStringLiteral("AddrUIplugin_FieldMapokbtn"));
        auto* pCancel = frame()->findChild<QPushButton*>(QStringLiteral("AddrUIplugin_FieldMapCancelbtn"));
        QVERIFY(pOK && pCancel);
        QCOMPARE(pOK->text(), QStringLiteral("OK"));
        QCOMPARE(pCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(table1()->horizontalHeaderItem(0)->text(), text("IDS_ADDR_FROM_VALUE"));
        QCOMPARE(table2()->horizontalHeaderItem(0)->text(), text("IDS_ADDR_TO_FIELD"));
        QCOMPARE(table2()->horizontalHeaderItem(1)->text(), text("IDS_ADDR_TO_FROM"));
    }

    // The expected row count is the larger of eleven and the number of names: 4 names leave 11
    // rows, 13 names give 13.
    void sourceTable_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty source") << QStringList() << 11;
        QTest::newRow("four names") << CSV_NAMES << 11;
        QStringList listMany;
        for (int i = 0; i < 13; ++i)
            listMany.append(QStringLiteral("column %1").arg(i));
        QTest::newRow("more names than rows") << listMany << 13;
    }

    void sourceTable()
    {
        QFETCH(QStringList, names);
        QFETCH(int, rows);
        open(PB_MEM_LOCAL, names);
        QCOMPARE(table1()->rowCount(), rows);
        for (int r = 0; r < rows; ++r) {
            const QTableWidgetItem* pItem = table1()->item(r, 0);
            // Filler rows hold an item too, with empty text and disabled, so a row without a name
            // offers nothing to drag.
            QVERIFY(pItem);
            const bool bName = r < names.size();
            QCOMPARE(pItem->text(), bName ? names.at(r) : QString());
            QCOMPARE(bool(pItem->flags() & Qt::ItemIsEnabled), bName);
            QCOMPARE(int(pItem->textAlignment()), 0xC4);
            // Rows appended beyond the caller's eleven get the same height.
            QCOMPARE(table1()->rowHeight(r), 15);
        }
    }

    // The destination rows come from the simulated device's real profiles.
    void destinationTable_data()
    {
        QTest::addColumn<_KRVO_EN_PHONEBOOK_MEMORY>("memory");
        QTest::addColumn<int>("simType");
        QTest::addColumn<QStringList>("captionIds");
        QTest::newRow("local") << PB_MEM_LOCAL << int(KRVO_SIM_SIM)
                               << QStringList{"ID_STR_NAME", "ID_STR_MOBILE_PHONE", "ID_STR_BUSINESS_PHONE",
                                              "ID_STR_HOME_PHONE", "ID_STR_EMAIL", "ID_STR_NOTES", "ID_STR_IMAGE"};
        QTest::newRow("card") << PB_MEM_ME << int(KRVO_SIM_SIM)
                              << QStringList{"ID_STR_NAME", "ID_STR_MOBILE_PHONE", "ID_STR_BUSINESS_PHONE",
                                             "ID_STR_HOME_PHONE", "ID_STR_EMAIL"};
        // A USIM has three fields, so rows 3 to 10 must be fillers. The other two rows pass a
        // plain SIM, as their memories are not on the card being switched.
        QTest::newRow("usim") << PB_MEM_SIM << int(KRVO_SIM_USIM)
                              << QStringList{"ID_STR_NAME", "ID_STR_MOBILE_PHONE", "ID_STR_EMAIL"};
    }

    void destinationTable()
    {
        QFETCH(_KRVO_EN_PHONEBOOK_MEMORY, memory);
        QFETCH(int, simType);
        QFETCH(QStringList, captionIds);
        QCOMPARE(KRVO_Sim_SetSimType(simType), KRVO_OK);
        // The SIM type must have taken effect before open(), which fills the destination rows from
        // the memory's profile.
        KRVO_Sim_WaitForEvents();
        open(memory, QStringList());
        QCOMPARE(table2()->rowCount(), 11);
        for (int r = 0; r < 11; ++r) {
            const bool bField = r < captionIds.size();
            QCOMPARE(table2()->item(r, 0)->text(), bField ? text(captionIds.at(r)) : QString());
            // A single space marks a field without a mapping, an empty string a filler row. Code
            // that reads the column has to keep the two apart.
            QCOMPARE(table2()->item(r, 1)->text(), bField ? QStringLiteral(" ") : QString());
            QCOMPARE(bool(table2()->item(r, 1)->flags() & Qt::ItemIsEditable), bField);
            QCOMPARE(bool(table2()->item(r, 1)->flags() & Qt::ItemIsEnabled), bField);
            QCOMPARE(table2()->rowHeight(r), 15);
        }
        // If the lookup gave back the id itself, the caption comparisons above would pass on
        // untranslated ids.
        QVERIFY(text(captionIds.first()) != captionIds.first()); // translated
    }

    // Local fields: Name, Mobile, Work, Home, E-mail, Notes, Picture; keys Name, mobile, work,
    // homePhone, Email, remark, image.
    void preMapping_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("mapped");
        // The cell takes the source's spelling, not the field's: "NAME" matches the caption Name
        // and is shown as "NAME".
        QTest::newRow("captions in any case")
            << QStringList{"NAME", "mobile", "e-mail"}
            << QStringList{"NAME", "mobile", " ", " ", "e-mail", " ", " "};
        // The order of the source names does not matter: "work" comes last but fills row 2, and
        // "HOMEPHONE" comes first but fills row 3.
        QTest::newRow("keys in any case")
            << QStringList{"HOMEPHONE", "Remark", "IMAGE", "work"}
            << QStringList{" ", " ", "work", "HOMEPHONE", " ", "Remark", "IMAGE"};
        // Captions and keys compete for the same cell. "Notes" matches row 5 by caption, then
        // "remark" matches it by key and replaces it, just as "name" replaces "Name" in row 0.
        QTest::newRow("later match wins")
            << QStringList{"Name", "Notes", "name", "remark"}
            << QStringList{"name", " ", " ", " ", " ", "remark", " "};
        // Only whole names count, with no synonyms: "Cell" does not find the mobile field.
        QTest::newRow("nothing matches")
            << QStringList{"First", "Office", "Cell"}
            << QStringList{" ", " ", " ", " ", " ", " ", " "};
    }

    void preMapping()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, mapped);
        open(PB_MEM_LOCAL, names);
        QCOMPARE(columnTexts(table2(), 1), localAnswer(mapped));
    }

    // A press alone, or one that moves less than the drag distance, maps nothing.
    void clickWithoutDragMapsNothing()
    {
        open(PB_MEM_LOCAL, CSV_NAMES);
        QVERIFY(show());
        FieldMapTable1Widget* pSource = table1();
        const QPoint pos = pSource->visualRect(pSource->model()->index(1, 0)).center();
        QTest::mousePress(pSource->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        // A move by (1, 1) has a Manhattan length of 2, well below Qt's usual drag distance of 10.
        QTest::mouseMove(pSource->viewport(), pos + QPoint(1, 1));
        QTest::mouseRelease(pSource->viewport(), Qt::LeftButton, Qt::NoModifier, pos + QPoint(1, 1));
        QCOMPARE(pSource->DragText(), QStringLiteral("Mobile"));
        // These are the values the pre-mapping already gave, so the click has added nothing.
        QCOMPARE(columnTexts(table2(), 1), localAnswer({" ", "Mobile", " ", " ", "E-mail", " ", " "}));
        // DragText() follows the selection, not the last press, and is empty when no row is
        // selected.
        pSource->clearSelection();
        QCOMPARE(pSource->DragText(), QString());
    }

    // The drop maps at once, on the row it lands on; a filler row takes nothing. Also after
    // the source list was scrolled, and with rows beyond the first eleven.
    void dragMapsAtTheDrop_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("scrolled");
        // Doubles as the expected outcome: an empty text means that the drop is refused and the
        // filler cell stays empty.
        QTest::addColumn<QString>("cell");
        QTest::newRow("onto a field row") << 3 << 2 << false << "Office";
        QTest::newRow("onto a filler row") << 3 << 8 << false << "";
        QTest::newRow("after scrolling the source list") << 12 << 0 << true << "column 12";
    }

    void dragMapsAtTheDrop()
    {
        QFETCH(int, source);
        QFETCH(int, row);
        QFETCH(bool, scrolled);
        QFETCH(QString, cell);
        // Four names and "column 4" to "column 13" make 14, three more than the prepared rows. The
        // number in a name equals its row, so source 12 is "column 12".
        QStringList listNames = CSV_NAMES;
        for (int i = listNames.size(); i < 14; ++i)
            listNames.append(QStringLiteral("column %1").arg(i));
        open(PB_MEM_LOCAL, listNames);
        QVERIFY(show());
        if (scrolled) {
            table1()->scrollToBottom();
            QCoreApplication::processEvents();
        }
        // Every row keeps the height it was given, the appended ones too.
        for (int r = 0; r < table1()->rowCount(); ++r)
            QCOMPARE(table1()->rowHeight(r), 15);
        QCOMPARE(dragAndDrop(source, row), !cell.isEmpty());
        QCOMPARE(table2()->item(row, 1)->text(), cell);
        // An accepted drop also makes its row current, so pressing Delete right afterwards would
        // clear that same mapping.
        if (!cell.isEmpty())
            QCOMPARE(table2()->currentRow(), row);
    }

    // Text dragged in from elsewhere is no mapping, whether it names a source or not.
    void foreignDropIsRefused_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::newRow("a source name") << "Office";
        QTest::newRow("any text") << "Office; rm -rf";
    }

    void foreignDropIsRefused()
    {
        QFETCH(QString, dropped);
        open(PB_MEM_LOCAL, CSV_NAMES);
        QVERIFY(show());
        // Row 2 is an unmapped field row, and it accepts "Office" when the source list supplies
        // it. The refusal can thus only come from the origin of the data.
        QVERIFY(!foreignDrop(table2(), dropped, 2));
        QCOMPARE(table2()->item(2, 1)->text(), QStringLiteral(" "));
    }

    void deleteClearsMapping()
    {
        open(PB_MEM_LOCAL, CSV_NAMES);
        QCOMPARE(table2()->item(1, 1)->text(), QStringLiteral("Mobile"));
        // The current cell is the caption in column 0, yet Delete clears the mapping in column 1:
        // the key acts on the row.
        table2()->setCurrentCell(1, 0);
        QTest::keyClick(table2(), Qt::Key_Delete);
        QCOMPARE(table2()->item(1, 1)->text(), QStringLiteral(" "));
        // A filler row cannot become current, so Delete never touches one.
        table2()->setCurrentCell(9, 0);
        QCOMPARE(table2()->currentRow(), 1);
    }

    // One click on OK, made where the user sees the button, closes the dialog.
    void answerAfterOK()
    {
        open(PB_MEM_LOCAL, CSV_NAMES);
        QVERIFY(show());
        QVERIFY(dragAndDrop(0, 0));  // "First" -> Name
        QVERIFY(dragAndDrop(3, 2));  // "Office" -> Work
        table2()->setCurrentCell(1, 0);
        QTest::keyClick(table2(), Qt::Key_Delete); // Mobile unmapped again
        // Mapping in the tables is not yet an answer; the data stays empty until OK is pressed.
        QVERIFY(m_pDlg->GetFieldMapData().isEmpty());
        // The frame was shown without blocking for the drags. It is hidden so that Exec() can show
        // it again as a modal dialog.
        frame()->hide();

        const int iResult = execAnswering([this]() {
            auto* pOK = frame()->findChild<QPushButton*>(QStringLiteral("AddrUIplugin_FieldMapokbtn"));
            // The click goes to the window at the button's position, so Qt chooses the receiving
            // widget as it does for a user. childAt() first checks that nothing covers the button.
            const QPoint pos = pOK->mapTo(frame(), pOK->rect().center());
            QCOMPARE(frame()->childAt(pos), pOK);
            QTest::mouseClick(frame()->windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
        });
        QCOMPARE(iResult, 1);
        // Dragged, cleared and pre-mapped rows come back together: a cleared or unmapped field as
        // a space, the four fillers as empty strings.
        QCOMPARE(m_pDlg->GetFieldMapData(),
                 localAnswer({"First", " ", "Office", " ", "E-mail", " ", " "}));
        QVERIFY(!frame()->isVisible());
    }

    void cancelledExec_data()
    {
        QTest::addColumn<bool>("closeFrame");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("frame closed") << true;
    }

    void cancelledExec()
    {
        QFETCH(bool, closeFrame);
        open(PB_MEM_LOCAL, CSV_NAMES);
        const int iResult = execAnswering([this, closeFrame]() {
            if (closeFrame)
                frame()->close();
            else
                QTest::mouseClick(
                    frame()->findChild<QPushButton*>(QStringLiteral("AddrUIplugin_FieldMapCancelbtn")),
                    Qt::LeftButton);
        });
        // Cancelling and closing the frame give the same 0. OK gives 1, and a dialog without a
        // frame gives -1.
        QCOMPARE(iResult, 0);
        // The pre-mapping had already filled two rows, but a cancelled dialog hands none of it
        // over.
        QVERIFY(m_pDlg->GetFieldMapData().isEmpty());
        QVERIFY(!frame()->isVisible());
    }

    void withoutFrame()
    {
        // InitDialog() is never called, so there is no frame and no table. The setters must then
        // do nothing, and Exec() must return at once instead of waiting.
        AddrBookFieldMapDlg dlg;
        QCOMPARE(dlg.Exec(), -1);
        dlg.SetRowCount(1, 11);
        dlg.SetRowHeight(2, 15);
        dlg.SetFirstTableInfo(CSV_NAMES);
        dlg.SetSecondTableInfo(CSV_NAMES, PB_MEM_LOCAL);
        QVERIFY(dlg.GetFieldMapData().isEmpty());
    }

    void deletingTheDialogRemovesTheFrame()
    {
        open(PB_MEM_LOCAL, CSV_NAMES);
        // A QPointer turns null when its object is deleted. The window is still alive at that
        // moment, so the frame can only have been removed by the dialog.
        QPointer<ExtendDialog> pFrame = frame();
        QVERIFY(pFrame);
        m_pDlg.reset();
        QVERIFY(!pFrame);
    }
};

QTEST_MAIN(TestAddrBookFieldMapDlg)
#include "tst_fieldmapdlg.moc"
