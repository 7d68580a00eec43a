// The contact table widget (mouse, keys, drag payload), its sort item, and how the view
// delegates draw numbers.
#include <QColor>
#include <QHeaderView>
#include <QItemDelegate>
#include <QMimeData>
#include <QPainter>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "AddrBookTableWidget.h"
#include "ChoosePhoneNumber.h"
#include "SCDelegate.h"
#include "TableDelegate.h"
#include "TableRowData.h"
#include "UITableItem.h"

// Exercises the contact table with synthetic mouse and key events, and the delegates by comparing
// rendered images pixel for pixel. Qt Test runs a slot once per row of the table built by the slot
// with the same name plus _data, and QFETCH reads that row's columns by name. Tests that need a
// table build it with fill, may choose rows with select, and finish by deleting the row records
// themselves. The records must outlive the last call that reads ids from the table.
class TestAddrBookTableWidget : public QObject
{
    Q_OBJECT

private:
    // One name column, one row per id.
    static void fill(AddrBookTableWidget& table, const QList<int>& listIds)
    {
        table.setColumnCount(1);
        table.setRowCount(listIds.size());
        table.setSelectionBehavior(QAbstractItemView::SelectRows);
        table.setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Each item gets its own heap record holding the id, so a later freeRowData can delete
        // them one by one without deleting twice. setItem hands the item itself to the table, but
        // the record stays the test's to delete.
        for (int r = 0; r < listIds.size(); ++r) {
            UITableItem* pitem = new UITableItem(QStringLiteral("name %1").arg(r));
            TableRowData* pData = new TableRowData;
            pData->iRecordId = listIds.at(r);
            SetTableRowData(pitem, pData);
            table.setItem(r, 0, pitem);
        }
    }

    static void freeRowData(AddrBookTableWidget& table)
    {
        // Deletes only the records and leaves the items in place, so nothing may read row data
        // from the table afterwards. It expects an item with a record, or a null one, in column 0
        // of each row.
        for (int r = 0; r < table.rowCount(); ++r)
            delete GetTableRowData(table.item(r, 0));
    }

    static void select(AddrBookTableWidget& table, const QList<int>& listRows)
    {
        // setRangeSelected adds to what is already selected, so old selections are cleared first.
        // Each listed row is added as a range of its own, in list order.
        table.clearSelection();
        for (int r : listRows)
            table.setRangeSelected(QTableWidgetSelectionRange(r, 0, r, 0), true);
    }

    // One centred cell with the text, drawn by the delegate in a view of that direction.
    static QImage drawCell(QAbstractItemDelegate& delegate, const QString& strText,
                           Qt::LayoutDirection enDirection)
    {
        // The model takes over the item, and both live only for this call.
        QStandardItemModel model(1, 1);
        QStandardItem* pitem = new QStandardItem(strText);
        pitem->setTextAlignment(Qt::AlignCenter);
        model.setItem(0, 0, pitem);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 160, 20);
        option.direction = enDirection;
        option.font = QApplication::font();
        option.fontMetrics = QFontMetrics(option.font);
        option.palette = QApplication::palette();
        // Enabled only, without selection, focus or hover, so that text and direction decide the
        // picture.
        option.state = QStyle::State_Enabled;
        option.textElideMode = Qt::ElideRight;
        QImage image(option.rect.size(), QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels. Without the fill, two drawings of the same cell
        // could differ where the delegate paints nothing.
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0, 0));
        return image;
    }

private slots:
    // In a right-to-left view a number is drawn as in a left-to-right one, its "+" in front;
    // any other text is drawn in the view's direction as the plain delegate draws it.
    void delegatesDrawNumbersLeftToRight_data()
    {
        QTest::addColumn<int>("delegate"); // 0 contact table, 1 picker table, 2 number chooser
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        // Four texts for each of three delegates give twelve rows; the index in front keeps their
        // names distinct. The last text also holds a plus and a digit, so finding those characters
        // somewhere is not enough to make a text a number.
        for (int iDelegate = 0; iDelegate < 3; ++iDelegate) {
            const QByteArray name = QByteArray::number(iDelegate);
            QTest::newRow(name + ": plus and digits") << iDelegate << "+49171" << true;
            QTest::newRow(name + ": written with blanks") << iDelegate << "+49 171 2345" << true;
            QTest::newRow(name + ": star and hash") << iDelegate << "*31#" << true;
            QTest::newRow(name + ": a name") << iDelegate << QString::fromUtf8("آنا +1") << false;
        }
    }

    void delegatesDrawNumbersLeftToRight()
    {
        QFETCH(int, delegate);
        QFETCH(QString, text);
        QFETCH(bool, number);
        TableDelegate delegateTable;
        SCDelegate delegatePicker;
        GridDelegate delegateChooser;
        // The order must match the delegate indices used in the data table.
        QAbstractItemDelegate* const apDelegates[] = {&delegateTable, &delegatePicker, &delegateChooser};
        QAbstractItemDelegate& tested = *apDelegates[delegate];
        QItemDelegate plain;
        // A number is compared with the same delegate's left-to-right drawing, so its own styling
        // cancels out. Other text is compared with a plain QItemDelegate drawing right to left.
        const QImage imageRightToLeft = drawCell(tested, text, Qt::RightToLeft);
        if (number)
            QVERIFY(imageRightToLeft == drawCell(tested, text, Qt::LeftToRight));
        else
            QVERIFY(imageRightToLeft == drawCell(plain, text, Qt::RightToLeft));
    }

    void sortOrder_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("less");
        // Case decides only between texts that are otherwise equal, with the capital first.
        // "Banana" against "apple" rules out plain character code order, where B (66) would come
        // before a (97). Equal texts must give false, as std::sort needs a strict ordering.
        QTest::newRow("Apple < apple") << "Apple" << "apple" << true;
        QTest::newRow("apple !< Apple") << "apple" << "Apple" << false;
        QTest::newRow("apple < banana") << "apple" << "banana" << true;
        QTest::newRow("Banana !< apple") << "Banana" << "apple" << false;
        QTest::newRow("equal") << "Apple" << "Apple" << false;
    }

    void sortOrder()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, less);
        QCOMPARE(UITableItem(left) < UITableItem(right), less);
    }

    void sortingAList()
    {
        QList<UITableItem*> listItems = {new UITableItem("banana"), new UITableItem("apple"),
                                         new UITableItem("Apple")};
        // The lambda compares the items themselves; sorting the bare pointers would order them by
        // address.
        std::sort(listItems.begin(), listItems.end(),
                  [](const UITableItem* a, const UITableItem* b) { return *a < *b; });
        QStringList listTexts;
        for (UITableItem* pitem : listItems)
            listTexts.append(pitem->text());
        // The texts are copied out first, so the items can be freed before QCOMPARE, which returns
        // from the slot on failure.
        qDeleteAll(listItems);
        QCOMPARE(listTexts, (QStringList{"Apple", "apple", "banana"}));
    }

    void selectedIds_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QString>("expected");
        // Each selected id is followed by "-1" with no separator between entries: 12 and 17 give
        // "12-1" and "17-1", joined as "12-117-1". Rows count from 0, so rows 5, 6 and 9 of the
        // second case hold ids 6, 7 and 10.
        QTest::newRow("12 and 17") << QList<int>{12, 5, 17} << QList<int>{0, 2} << "12-117-1";
        QTest::newRow("two ranges in range order")
            << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << QList<int>{5, 6, 9} << "6-17-110-1";
        QTest::newRow("nothing selected") << QList<int>{3} << QList<int>{} << "";
    }

    void selectedIds()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, rows);
        QFETCH(QString, expected);
        AddrBookTableWidget table;
        fill(table, ids);
        select(table, rows);
        QCOMPARE(table.selectedIdsText(), expected);
        freeRowData(table);
    }

    void selectedIdsStopAtARowWithoutData()
    {
        AddrBookTableWidget table;
        fill(table, {12, 5, 17});
        delete GetTableRowData(table.item(1, 0));
        // Clearing the role keeps the table from reading the record just deleted.
        table.item(1, 0)->setData(Qt::UserRole, QVariant());
        select(table, {0, 1, 2});
        // All three rows are selected, yet 17 is missing too: the text ends at the first row
        // without a record. Skipping that row would have given "12-117-1".
        QCOMPARE(table.selectedIdsText(), QStringLiteral("12-1"));
        // Row 1 has no record left, so the other two are deleted singly.
        delete GetTableRowData(table.item(0, 0));
        delete GetTableRowData(table.item(2, 0));
    }

    // Only a left press in the leading half of a cell takes the ids for a drag.
    void pressTakesTheIdsForADrag_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("expected");
        // The cell is 120 pixels wide, so its middle is at 60, and 10 and 110 lie clearly on
        // either side. Right to left, the leading half is the right one.
        QTest::newRow("left half") << false << 10 << "12-117-1";
        QTest::newRow("right half") << false << 110 << "";
        QTest::newRow("right to left, right half") << true << 110 << "12-117-1";
        QTest::newRow("right to left, left half") << true << 10 << "";
    }

    void pressTakesTheIdsForADrag()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(int, x);
        QFETCH(QString, expected);
        // Set before the table is built, so that it is laid out in this direction from the start.
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        AddrBookTableWidget table;
        // With no frame or headers and a column as wide as the table, viewport x is also the x
        // within the cell.
        table.setFrameShape(QFrame::NoFrame);
        table.resize(120, 100);
        table.horizontalHeader()->hide();
        table.verticalHeader()->hide();
        fill(table, {12, 17});
        table.setColumnWidth(0, 120);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Row 0 selected, then a shift press on row 1 selects both.
        table.setCurrentCell(0, 0);
        const QPoint point(x, table.rowViewportPosition(1) + 5);
        QTest::mousePress(table.viewport(), Qt::LeftButton, Qt::ShiftModifier, point);
        // Both rows are selected whichever half was pressed; only the ids taken for the drag
        // differ. They must reflect the selection after the press, since row 1 joins it only then.
        QCOMPARE(table.selectedItems().size(), 2);
        QCOMPARE(table.GetSelectedIds(), expected);
        // The caller owns the returned object. Both formats are present even when no ids were
        // taken, and then the id text is empty.
        std::unique_ptr<QMimeData> pMime(table.createContactMimeData());
        QCOMPARE(pMime->formats().size(), 2);
        QCOMPARE(pMime->data("Text/stringids"), expected.toLatin1());
        const QByteArray baColour = pMime->data("Text/colordata");
        QVERIFY(!baColour.isEmpty());
        // QVariant turns the bytes into a QColor by reading them as a colour name, so the payload
        // has to be text of that kind.
        QVERIFY(QVariant(baColour).value<QColor>().isValid());
        QTest::mouseRelease(table.viewport(), Qt::LeftButton, Qt::ShiftModifier, point);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        freeRowData(table);
    }

    void clickBelowTheRows_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("right");
        QTest::newRow("right button") << Qt::RightButton << true;
        QTest::newRow("left button") << Qt::LeftButton << false;
    }

    void clickBelowTheRows()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, right);
        AddrBookTableWidget table;
        fill(table, {1});
        table.resize(200, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QSignalSpy spy(&table, &AddrBookTableWidget::emptyAreaRightClicked);
        QTest::mouseClick(table.viewport(), button, Qt::NoModifier, QPoint(10, 150));
        // The signal comes for either button, and its bool argument tells whether it was the right
        // one.
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toBool(), right);
        // Drops the first signal, so that the next count covers only the click on the cell. That
        // click is delayed by 1000 ms to keep it apart from the first.
        spy.clear();
        QTest::mouseClick(table.viewport(), button, Qt::NoModifier,
                          table.visualItemRect(table.item(0, 0)).center(), 1000);
        QCOMPARE(spy.size(), 0);
        freeRowData(table);
    }

    void importKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("outlookExpress");
        QTest::addColumn<int>("outlook");
        // The last two columns are the expected signal counts. The same letters without Ctrl must
        // emit neither signal.
        QTest::newRow("Ctrl+S") << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier) << 1 << 0;
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0 << 1;
        QTest::newRow("S") << int(Qt::Key_S) << Qt::KeyboardModifiers() << 0 << 0;
        QTest::newRow("O") << int(Qt::Key_O) << Qt::KeyboardModifiers() << 0 << 0;
    }

    void importKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, outlookExpress);
        QFETCH(int, outlook);
        AddrBookTableWidget table;
        fill(table, {1, 2, 3});
        // Names beginning with the letters, so that keyboard search would move the cursor.
        table.item(2, 0)->setText("Sam");
        table.item(1, 0)->setText("Olga");
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Starts on row 0, whose name begins with neither letter, so a jump to "Olga" or "Sam"
        // would show.
        table.setCurrentCell(0, 0);
        QSignalSpy spyMoe(&table, &AddrBookTableWidget::importMOE);
        QSignalSpy spyMoo(&table, &AddrBookTableWidget::importMOO);
        QTest::keyClick(&table, Qt::Key(key), modifiers);
        QCOMPARE(spyMoe.size(), outlookExpress);
        QCOMPARE(spyMoo.size(), outlook);
        // Holds for the plain letters too: they start no import and do not move the cursor either.
        QCOMPARE(table.currentRow(), 0);
        freeRowData(table);
    }
};

// Supplies main with a QApplication, which the widgets and fonts need. The moc include below is
// required because a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAddrBookTableWidget)
#include "tst_window_widgets.moc"
