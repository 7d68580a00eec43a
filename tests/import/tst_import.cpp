// The window's CSV export and its CSV and Outlook import, run through the phonebook
// service against the simulated device. File dialogs, message boxes and the mapping
// dialog are answered by the test.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <numeric>

#include "AddrBookEditDlg.h"
#include "AddrBookFieldMapDlg.h"
#include "AddrBookTableWidget.h"
#include "AddrBookWaitingDlg.h"
#include "AddrBookWindowTestFixture.h"
#include "PBTreeWidget.h"
#include "ZOLEamilLineEdit.h"
#include "ZOLNewContactLineEdit.h"

namespace {

// The rows of a CSV file the SDK wrote (UTF-8 with a byte-order mark, CRLF, no quoting
// needed for the test's values).
QList<QStringList> readCsv(const QString& strPath)
{
    QFile file(strPath);
    // A missing file gives no rows at all, while a file with only a header gives one. Callers that
    // use value(0) get an empty row in the first case instead of an assertion.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString strText = QString::fromUtf8(file.readAll());
    // A mark left in the text would become part of the first cell, and the comparison of the
    // header with "Name" would fail.
    if (strText.startsWith(QChar(0xFEFF)))
        strText.remove(0, 1);
    QList<QStringList> listRows;
    // The text after the final CRLF is empty and must not count as a row. Empty cells inside a
    // line are kept, so "a,,b" still has three columns and the positions stay right.
    for (const QString& strLine : strText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        listRows.append(strLine.split(QChar(u',')));
    return listRows;
}

QStringList firstColumn(const QList<QStringList>& listRows)
{
    QStringList listValues;
    // Starts at 1 because row 0 is the header. A file of a single line therefore gives an empty
    // list, which the refused-replacement test relies on.
    for (int r = 1; r < listRows.size(); ++r)
        listValues.append(listRows.at(r).value(0));
    return listValues;
}

bool writeFile(const QString& strPath, const QByteArray& content)
{
    QFile file(strPath);
    // Opened without the text flag, so CRLF and NUL bytes reach the disk unchanged on each
    // platform. Opening also truncates, so nothing of an earlier, longer file remains.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The plug-in's log lines (category "addrbook") while it lives, from any thread; its debug
// lines only when asked for, as they are off by default.
class LogRecorder
{
public:
    explicit LogRecorder(bool bDebug)
    {
        // Rules take effect for the whole process, so they are set before the handler goes in and
        // dropped again by the destructor.
        if (bDebug)
            QLoggingCategory::setFilterRules(QStringLiteral("addrbook.debug=true"));
        // The message handler is a plain function without an object, so the lines are static and
        // outlive a recorder. They are emptied here, before record() is installed and can add to
        // them from another thread. Only one recorder may live at a time, since a second would
        // clear the first one's lines.
        s_listLines.clear();
        s_pfnPrevious = qInstallMessageHandler(record);
    }
    ~LogRecorder()
    {
        // Restores whichever handler was active before. The empty rule string below removes all
        // rules set through setFilterRules(), not just the one for this category.
        qInstallMessageHandler(s_pfnPrevious);
        QLoggingCategory::setFilterRules(QString());
    }

    static QStringList Lines(QtMsgType enType)
    {
        // Other threads may still be logging while a test reads, so the list is walked under the
        // same lock that record() takes. The caller gets its own copy.
        const QMutexLocker locker(&s_mutex);
        QStringList listLines;
        for (const auto& line : std::as_const(s_listLines)) {
            if (line.first == enType)
                listLines.append(line.second);
        }
        return listLines;
    }

private:
    static void record(QtMsgType enType, const QMessageLogContext& context, const QString& strMessage)
    {
        // Messages of other categories are dropped here, not passed on to the previous handler, so
        // they are missing from the test's output while a recorder lives. qstrcmp() also copes
        // with a message that has no category.
        if (qstrcmp(context.category, "addrbook") != 0)
            return;
        const QMutexLocker locker(&s_mutex);
        s_listLines.append({enType, strMessage});
    }

    static inline QMutex s_mutex;
    static inline QList<QPair<QtMsgType, QString>> s_listLines;
    static inline QtMessageHandler s_pfnPrevious = nullptr;
};

} // namespace

// Drives the window's own slots and answers whatever they open. buildWindow() hooks the file
// dialogs, init() hooks the message boxes, and a timer answers the mapping dialog from inside its
// event loop. An import test sets m_strFileAnswer, calls answerMapping(), triggers the import and
// then calls waitForImport(), because the contacts are stored by a batch that goes on after the
// slot has returned. Results are read back through the logic, so they show what was stored and not
// merely what the table displays.
class TestAddrBookImport : public QObject, public AddrBookWindowTestFixture
{
    Q_OBJECT

private:
    QTemporaryDir m_dirFiles;
    QList<MessageBoxCall> m_listMessages;
    // Given to each box of a test, whatever it asks. init() sets it back to OK.
    int m_iMessageAnswer = QMessageBox::Ok;
    // Its size is also the number of file dialogs asked for, which shows whether an action got
    // that far.
    QList<bool> m_listFileDialogs; // true for a save dialog
    // Returned for open and save dialogs alike. An empty string stands for a cancelled dialog.
    QString m_strFileAnswer;
    // Answers the mapping dialog once it runs: OK (true) or Cancel (false).
    QTimer m_timerMapping;
    bool m_bMappingOk = true;
    int m_iMappingDialogs = 0;
    // When set, the source name mapped onto each destination field before OK ("" for none).
    QStringList m_listMapping;

    // The window, its file dialogs answered by the test.
    AddrBookDlg* buildWindow()
    {
        if (!AddrBookWindowTestFixture::buildWindow())
            return nullptr;
        // The hook reads m_strFileAnswer when a dialog is due, so a test may choose the file after
        // the window is built. It belongs to this window and has to be set again for each new one.
        m_pWindow->m_fnFileDialogHook = [this](bool bSave) {
            m_listFileDialogs.append(bSave);
            return m_strFileAnswer;
        };
        return m_pWindow;
    }

    bool showNode(QTreeWidgetItem* pitem)
    {
        // Emits the tree's click signal instead of only changing the current item, so the node is
        // shown through the window's own click handling. The table may be read only after the wait
        // below.
        emit m_pWindow->m_ptreePhonebook->itemClicked(pitem, 0);
        return waitForFill();
    }

    QString filePath(const QString& strName) const { return m_dirFiles.filePath(strName); }

    // Has to be called before the action that opens the mapping dialog. That dialog holds the
    // calling slot until it is answered, so an answer given after the slot's call would come too
    // late.
    void answerMapping(bool bOk)
    {
        m_bMappingOk = bOk;
        m_timerMapping.start();
    }

    void onMappingTimer()
    {
        // The timer keeps firing until the dialog is both created and running as the active modal
        // widget, because mapFields() searches that widget for the table. If no dialog comes,
        // cleanup() stops the timer.
        if (!m_pWindow || !m_pWindow->m_pFieldMapDlg || !QApplication::activeModalWidget())
            return;
        // Stopped before answering, since the OK handler may process events. A further tick in
        // there could answer the same dialog twice and raise the count.
        m_timerMapping.stop();
        ++m_iMappingDialogs;
        if (!m_listMapping.isEmpty())
            mapFields(m_listMapping);
        if (m_bMappingOk)
            m_pWindow->m_pFieldMapDlg->OnButtonClickedOK();
        else
            m_pWindow->m_pFieldMapDlg->OnButtonClickedCancel();
    }

    // Maps the fields as a user would by dragging, row by row of the destination table.
    void mapFields(const QStringList& listSources)
    {
        QWidget* pDialog = QApplication::activeModalWidget();
        FieldMapTable2Widget* pTable = pDialog ? pDialog->findChild<FieldMapTable2Widget*>() : nullptr;
        // A failing check leaves only this helper. The failure is recorded, but the caller goes on
        // and still answers the dialog, so the test does not hang.
        QVERIFY(pTable);
        // Rows beyond the end of the list keep what the dialog pre-mapped. A list of two names on
        // Local thus decides the name and the mobile number and leaves the other five fields
        // alone.
        for (int r = 0; r < listSources.size(); ++r) {
            QVERIFY(pTable->item(r, 1));
            // Column 1 holds the mapped source name. An unmapped field is shown as a single blank
            // rather than as an empty text.
            pTable->item(r, 1)->setText(listSources.at(r).isEmpty() ? QStringLiteral(" ")
                                                                    : listSources.at(r));
        }
    }

    static QList<QStringList> storedRecords(_KRVO_EN_PHONEBOOK_MEMORY enType)
    {
        QList<AddrBookRecord> listRecords;
        AddrBookLogic::Instance()->GetRecordInGroup(listRecords, enType, 0);
        // Sorting by ID makes the result independent of the order the logic returns. The tests
        // compare the contacts in the order in which they were added.
        std::sort(listRecords.begin(), listRecords.end(),
                  [](const AddrBookRecord& a, const AddrBookRecord& b) { return a.m_iID < b.m_iID; });
        QList<QStringList> listValues;
        for (const AddrBookRecord& record : std::as_const(listRecords)) {
            QStringList listRecord;
            for (const QString& strValue : record.m_listData)
                listRecord.append(strValue.isNull() ? QStringLiteral("") : strValue);
            listValues.append(listRecord);
        }
        return listValues;
    }

    static QByteArray utf16WithBom(const QString& strText)
    {
        // These two bytes mark little-endian text. utf16() gives the units in the machine's own
        // byte order, so mark and text agree on a little-endian machine. Each unit takes two
        // bytes, hence the doubled size.
        QByteArray bytes("\xFF\xFE");
        bytes.append(reinterpret_cast<const char*>(strText.utf16()), strText.size() * 2);
        return bytes;
    }

    // Until the import's batch has ended and the shown node was read again.
    bool waitForImport()
    {
        // qWaitFor() keeps processing events, which the batch needs to deliver its results to the
        // window. After 20 seconds the wait gives up and the calling test fails instead of
        // hanging.
        if (!QTest::qWaitFor([&]() { return !m_pWindow->m_bOperationRunning; }, 20000))
            return false;
        return waitForFill();
    }

    QStringList tableColumn(int iColumn) const
    {
        QStringList listValues;
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // A cell without an item counts as empty text, so a partly filled row shows up as a failed
        // comparison and not as a crash.
        for (int r = 0; r < ptable->rowCount(); ++r)
            listValues.append(ptable->item(r, iColumn) ? ptable->item(r, iColumn)->text() : QString());
        return listValues;
    }

    int recordCount(_KRVO_EN_PHONEBOOK_MEMORY enType) const
    {
        int iCapacity = 0;
        // Starts at -1 so that a call that leaves the value unset cannot pass for an empty memory.
        int iUsed = -1;
        AddrBookLogic::Instance()->GetAddrCapacity(enType, iCapacity, iUsed);
        return iUsed;
    }

    QString writeCsv(const QString& strName, const QByteArray& content)
    {
        const QString strPath = filePath(strName);
        // A failed write returns an empty path. Used as the file answer, that acts like a
        // cancelled dialog, so the test fails at its later checks.
        return writeFile(strPath, content) ? strPath : QString();
    }

    bool progressDialogShown() const
    {
        for (QWidget* pwidget : QApplication::topLevelWidgets()) {
            // Accepts any visible top-level dialog, not just the progress dialog, so a mapping
            // dialog left open would be noticed too.
            if (pwidget->inherits("QDialog") && pwidget->isVisible())
                return true;
        }
        return false;
    }

    // The captions and texts of the boxes shown, as "caption|text".
    QStringList messages() const
    {
        QStringList listTexts;
        for (const MessageBoxCall& call : m_listMessages)
            listTexts.append(call.caption + QLatin1Char('|') + call.text);
        return listTexts;
    }

    QString message(const char* pszCaptionId, const char* pszTextId) const
    {
        // Looks the texts up with the window's own tr(), so the comparison holds whatever text the
        // lookup returns for an ID.
        return m_pWindow->tr(QString::fromLatin1(pszCaptionId)) + QLatin1Char('|')
               + m_pWindow->tr(QString::fromLatin1(pszTextId));
    }

    void selectRows(int iFirst, int iLast)
    {
        AddrBookTableWidget* ptable = m_pWindow->m_ptableContacts;
        // Adds to the present selection instead of replacing it, so two calls leave two separate
        // ranges. The range covers all columns, which makes the rows fully selected.
        ptable->setRangeSelected(
            QTableWidgetSelectionRange(iFirst, 0, iLast, ptable->columnCount() - 1), true);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(setUpWindowTests());
        QVERIFY(m_dirFiles.isValid());
        // Short, because each mapping dialog stays open until the next tick.
        m_timerMapping.setInterval(5);
        connect(&m_timerMapping, &QTimer::timeout, this, &TestAddrBookImport::onMappingTimer);
    }

    void init()
    {
        // The window state is reset before the test's own records of dialogs and boxes.
        // m_listMapping is not touched here, so a test that sets it also empties it again once its
        // import is over.
        resetWindowTest();
        m_listMessages.clear();
        m_iMessageAnswer = QMessageBox::Ok;
        m_listFileDialogs.clear();
        m_strFileAnswer.clear();
        m_iMappingDialogs = 0;
        // Records each box and answers it at once, since a real one would wait for a user. The
        // hook is looked up outside the window and therefore has to be removed again in cleanup().
        CommonUtils::SetMessageBoxHook([this](const MessageBoxCall& call) {
            m_listMessages.append(call);
            return m_iMessageAnswer;
        });
    }

    void cleanup()
    {
        // Stopped first, so that no late tick reaches into the window while the test is being
        // taken down.
        m_timerMapping.stop();
        CommonUtils::SetMessageBoxHook({});
        endWindowTest();
    }

    void completesTheFileName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("completed");
        // The rows fix when ".csv" is appended. A name without a dot gets it, and so does one with
        // four letters after the dot: "list.data" becomes "list.data.csv". An extension of one or
        // three letters is left alone.
        QTest::newRow("no dot") << "contacts" << "contacts.csv";
        QTest::newRow("csv") << "contacts.csv" << "contacts.csv";
        QTest::newRow("other three letters") << "contacts.txt" << "contacts.txt";
        QTest::newRow("long extension") << "list.data" << "list.data.csv";
        QTest::newRow("short name with dot") << "a.b" << "a.b";
        QTest::newRow("dot in a folder only") << "/tmp/v.1/ab" << "/tmp/v.1/ab.csv";
        // In "/tmp/x.d/a" the dot is the fourth character from the end, just where it stands in
        // "list.csv". It belongs to the folder, so the name still has to be completed.
        QTest::newRow("folder dot four from the end") << "/tmp/x.d/a" << "/tmp/x.d/a.csv";
        QTest::newRow("path with extension") << "/tmp/x.d/list.csv" << "/tmp/x.d/list.csv";
    }

    void completesTheFileName()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, completed);
        QCOMPARE(AddrBookDlg::CompleteCsvFileName(chosen), completed);
    }

    // Local: Anna, Ben, Carol, Dave shown in this order; the selection is made as two
    // ranges (rows 2 to 3, then row 0), which are written last range first.
    void exportsSelectedOrAllRows_data()
    {
        QTest::addColumn<int>("memory");
        QTest::addColumn<bool>("selectedOnly");
        QTest::addColumn<QStringList>("expected");
        const QStringList listAll{"Anna", "Ben", "Carol", "Dave"};
        QTest::newRow("local all") << int(PB_MEM_LOCAL) << false << listAll;
        QTest::newRow("local selected")
            << int(PB_MEM_LOCAL) << true << QStringList{"Anna", "Carol", "Dave"};
        QTest::newRow("sim all") << int(PB_MEM_SIM) << false << listAll;
        QTest::newRow("sim selected")
            << int(PB_MEM_SIM) << true << QStringList{"Anna", "Carol", "Dave"};
    }

    void exportsSelectedOrAllRows()
    {
        QFETCH(int, memory);
        QFETCH(bool, selectedOnly);
        QFETCH(QStringList, expected);
        // The test table stores plain integers, which need no metatype registration, so the memory
        // is cast back here.
        const auto enMemory = static_cast<_KRVO_EN_PHONEBOOK_MEMORY>(memory);
        for (const char* pszName : {"Anna", "Ben", "Carol", "Dave"})
            QVERIFY(m_env.AddRecord(enMemory, {QString::fromLatin1(pszName), "0123"}) >= 0);
        QVERIFY(buildWindow());
        // The local node is already shown once the window is built. Only the SIM has to be chosen.
        if (enMemory == PB_MEM_SIM)
            QVERIFY(showNode(m_pWindow->m_pitemSimRoot));
        QCOMPARE(m_pWindow->m_ptableContacts->rowCount(), 4);

        // The name has no extension on purpose, so the file is expected under the completed name.
        // Memory and selection are part of it, which gives each row of the table its own file.
        m_strFileAnswer = filePath(QStringLiteral("export-%1-%2").arg(memory).arg(selectedOnly));
        // A file already there under the completed name would bring up the question whether to
        // replace it, and the check for a single message would fail.
        QFile::remove(m_strFileAnswer + QStringLiteral(".csv"));
        if (selectedOnly) {
            selectRows(2, 3);
            selectRows(0, 0);
            m_pWindow->OnClickExportSelectedContacts();
        } else {
            m_pWindow->OnClickExportAllContacts();
        }

        // Exactly one dialog was asked for, and it was a save dialog.
        QCOMPARE(m_listFileDialogs, QList<bool>{true});
        QCOMPARE(messages(),
                 QStringList{message("IDS_PROMPT_CAPTION", "IDS_SMS_EXPORTSUCCESS_COUNT")});
        QCOMPARE(m_listMessages.first().icon, QMessageBox::Information);
        QCOMPARE(m_listMessages.first().buttons, QStringList{"IDS_OK"});
        const QList<QStringList> listRows = readCsv(m_strFileAnswer + QStringLiteral(".csv"));
        QVERIFY(!listRows.isEmpty());
        QCOMPARE(listRows.first().value(0), QStringLiteral("Name"));
        QCOMPARE(firstColumn(listRows), expected);
        // The second column keeps its leading zero, so the number was written as text. Row 1
        // exists, as the names were compared just before.
        QCOMPARE(listRows.at(1).value(1), QStringLiteral("0123"));
    }

    void cancelledSaveDialogWritesNothing()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "1"});
        QVERIFY(buildWindow());
        // The folder is shared by all tests of the run, so the listing before the export is the
        // reference, not an empty folder.
        const QStringList listBefore = QDir(m_dirFiles.path()).entryList(QDir::Files);
        m_strFileAnswer = QString();
        m_pWindow->OnClickExportAllContacts();
        QCOMPARE(m_listFileDialogs.size(), 1);
        QVERIFY(m_listMessages.isEmpty());
        QCOMPARE(QDir(m_dirFiles.path()).entryList(QDir::Files), listBefore);
    }

    // The save dialog confirmed "old"; that "old.csv" already exists has to be asked.
    void completedNameThatExistsIsReplacedOnlyWhenConfirmed_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("confirmed") << int(QMessageBox::Ok) << true;
        QTest::newRow("refused") << int(QMessageBox::Cancel) << false;
    }

    void completedNameThatExistsIsReplacedOnlyWhenConfirmed()
    {
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "1"});
        QVERIFY(buildWindow());
        const QString strTarget = filePath(QStringLiteral("old.csv"));
        QVERIFY(writeFile(strTarget, "keep me\r\n"));

        // Answers "old" while only "old.csv" exists, so the clash appears only after the window
        // has completed the name.
        m_strFileAnswer = filePath(QStringLiteral("old"));
        m_iMessageAnswer = answer;
        m_pWindow->OnClickExportAllContacts();

        QVERIFY(!m_listMessages.isEmpty());
        QCOMPARE(m_listMessages.first().icon, QMessageBox::Question);
        QCOMPARE(m_listMessages.first().buttons, (QStringList{"IDS_OK", "IDS_CANCEL"}));
        QVERIFY(m_listMessages.first().text.contains(QStringLiteral("old.csv")));
        // A confirmed replacement shows two boxes, the question and then the success message. A
        // refusal ends after the question.
        QCOMPARE(m_listMessages.size(), replaced ? 2 : 1);
        // In the refused case the file still has its single line. firstColumn() takes that for the
        // header and returns nothing, so the line itself is compared below.
        QCOMPARE(firstColumn(readCsv(strTarget)), replaced ? QStringList{"Anna"} : QStringList{});
        if (!replaced)
            QCOMPARE(readCsv(strTarget).value(0), QStringList{"keep me"});
    }

    // A chosen name the dialog itself confirmed is written without a second question.
    void chosenNameIsWrittenWithoutAsking()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "1"});
        QVERIFY(buildWindow());
        m_strFileAnswer = filePath(QStringLiteral("chosen.csv"));
        // The file exists under exactly the chosen name, so no completion takes place and the
        // success message must be the only box.
        QVERIFY(writeFile(m_strFileAnswer, "old\r\n"));
        m_pWindow->OnClickExportAllContacts();
        QCOMPARE(messages(),
                 QStringList{message("IDS_PROMPT_CAPTION", "IDS_SMS_EXPORTSUCCESS_COUNT")});
        QCOMPARE(firstColumn(readCsv(m_strFileAnswer)), QStringList{"Anna"});
    }

    void failedWriteShowsTheErrorAndKeepsTheFile_data()
    {
        QTest::addColumn<bool>("sdkFault");
        QTest::newRow("sdk fails") << true;
        QTest::newRow("record gone") << false;
    }

    void failedWriteShowsTheErrorAndKeepsTheFile()
    {
        QFETCH(bool, sdkFault);
        const int iId = m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "1"});
        QVERIFY(buildWindow());
        m_strFileAnswer = filePath(QStringLiteral("failed.csv"));
        QVERIFY(writeFile(m_strFileAnswer, "old\r\n"));
        // The export is made to fail in two ways. Either the SDK call reports an error once, or
        // the contact is deleted through the logic after the window has listed it, so a shown row
        // has no stored record any more.
        if (sdkFault)
            KRVO_Sim_SetFault("KRVO_PBSrv_ExportToFile", KRVO_ERR_FAILED, 1);
        else
            QCOMPARE(AddrBookLogic::Instance()->DelRecord(PB_MEM_LOCAL, iId), 0);

        m_pWindow->OnClickExportAllContacts();

        QCOMPARE(messages(),
                 QStringList{message("IDS_ERROR_CAPTION", "IDS_SMS_EXPORTFAILURE_COUNT")});
        // The earlier content has to survive both failures: a failed export may not leave the
        // chosen file empty or half written.
        QCOMPARE(readCsv(m_strFileAnswer).value(0), QStringList{"old"});
    }

    void fieldMapHasOneEntryPerField_data()
    {
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<int>("fields");
        QTest::addColumn<QList<int>>("map");
        // The answer holds one source name per destination field, and the map holds that name's
        // position among the sources, or -1. Here "Name" is source 1, the blank is unmapped and
        // "Phone" is source 0, which gives 1, -1, 0. The two entries beyond the three fields are
        // ignored.
        QTest::newRow("mapped and unmapped")
            << QStringList{"Name", " ", "Phone", "", ""} << QStringList{"Phone", "Name"} << 3
            << QList<int>{1, -1, 0};
        // "Phone" stands at positions 1 and 2, and the later one wins, so the map is 0, 2.
        QTest::newRow("same name twice: the later column")
            << QStringList{"Name", "Phone", ""} << QStringList{"Name", "Phone", "Phone"} << 2
            << QList<int>{0, 2};
        // The second source has an empty name, as do the filler entries at the end of the answer.
        // They must not be paired: "Mobile" still maps to position 2.
        QTest::newRow("empty source name matches no filler row")
            << QStringList{"Name", "Mobile", "", "", ""} << QStringList{"Name", "", "Mobile"} << 2
            << QList<int>{0, 2};
        QTest::newRow("more fields than filler rows")
            << QStringList{" ", " ", " "} << QStringList{"A"} << 3 << QList<int>{-1, -1, -1};
    }

    void fieldMapHasOneEntryPerField()
    {
        QFETCH(QStringList, answer);
        QFETCH(QStringList, sources);
        QFETCH(int, fields);
        QFETCH(QList<int>, map);
        QCOMPARE(AddrBookDlg::FieldMapFromAnswer(answer, sources, fields), map);
    }

    // The dialog pre-maps the columns named like the memory's field keys.
    void importsCsvIntoTheShownNode_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("mobiles");
        QTest::newRow("local")
            << "Local" << QByteArray("Name,mobile,Email\r\nAnna,111,a@b.org\r\nBen,222,\r\n")
            << QStringList{"Anna", "Ben"} << QStringList{"111", "222"};
        // The SIM takes 14 characters of the 26-letter name, from "A" to "n". A name that is too
        // long is shortened and the contact is still stored.
        QTest::newRow("sim cuts the name")
            << "SIM" << QByteArray("Name,mobile\r\nAbcdefghijklmnopqrstuvwxyz,333\r\n")
            << QStringList{"Abcdefghijklmn"} << QStringList{"333"};
        // Both columns match the mobile field and the later one is used, the rule that
        // fieldMapHasOneEntryPerField() checks directly.
        QTest::newRow("two columns of one name: the later one")
            << "Local" << QByteArray("Name,mobile,mobile\r\nAnna,111,999\r\n")
            << QStringList{"Anna"} << QStringList{"999"};
        // The nameless column still counts as a position. If it were skipped, the mobile field
        // would receive "x" instead of 444.
        QTest::newRow("a column without name")
            << "Local" << QByteArray("Name,,mobile\r\nAnna,x,444\r\n")
            << QStringList{"Anna"} << QStringList{"444"};
        QTest::newRow("group")
            << "Family" << QByteArray("Name,mobile\r\nGina,555\r\n")
            << QStringList{"Gina"} << QStringList{"555"};
    }

    void importsCsvIntoTheShownNode()
    {
        QFETCH(QString, node);
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, names);
        QFETCH(QStringList, mobiles);
        // The group has to exist before the window is built, as its node is looked up in the
        // finished tree.
        if (node == QLatin1String("Family"))
            QVERIFY(m_env.AddGroup(QStringLiteral("Family"), 0) > 0);
        QVERIFY(buildWindow());
        // The two roots come from the window's own pointers. A group is found by its text at any
        // depth, and value(0) gives null if there is none, which the check below catches.
        QTreeWidgetItem* pitemNode = node == QLatin1String("SIM") ? m_pWindow->m_pitemSimRoot
                                     : node == QLatin1String("Local")
                                         ? m_pWindow->m_pitemLocalRoot
                                         : m_pWindow->m_ptreePhonebook
                                               ->findItems(node, Qt::MatchExactly | Qt::MatchRecursive)
                                               .value(0);
        QVERIFY(pitemNode);
        if (pitemNode != m_pWindow->m_pitemLocalRoot)
            QVERIFY(showNode(pitemNode));
        // A group has no memory of its own. Its contacts are counted in the local one.
        const auto enMemory = node == QLatin1String("SIM") ? PB_MEM_SIM : PB_MEM_LOCAL;

        m_strFileAnswer = writeCsv(QStringLiteral("import.csv"), csv);
        answerMapping(true);
        m_pWindow->OnClickImport();
        QVERIFY(waitForImport());

        QCOMPARE(m_listFileDialogs, QList<bool>{false});
        QCOMPARE(m_iMappingDialogs, 1);
        QCOMPARE(m_listMessages.size(), 1);
        // The summary ends with the number of contacts stored, so comparing the end of the text is
        // enough here.
        QVERIFY(m_listMessages.first().text.endsWith(QString::number(names.size())));
        QCOMPARE(recordCount(enMemory), int(names.size()));
        // The import reads the shown node again. That must not move the selection away from the
        // node the contacts were imported into.
        QCOMPARE(m_pWindow->m_ptreePhonebook->currentItem(), pitemNode);
        QCOMPARE(tableColumn(0), names);
        QCOMPARE(tableColumn(1), mobiles);
        QVERIFY(!progressDialogShown());
    }

    // Files in the shapes that address books and spreadsheets export, mapped field by field
    // (Local: Name, mobile, work, homePhone, Email, remark, image). Numbers written for
    // people lose their blanks, hyphens, dots, parentheses and slashes; what is still no
    // number is refused; control characters other than tab and line breaks are dropped.
    void importsWhatExportersWrite_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("mapping");
        QTest::addColumn<QList<QStringList>>("stored");
        // Last names are left unmapped, so only "Jean" is stored. A number may lose characters but
        // keeps a leading plus: "(030) 123-4567" becomes "0301234567". The literal is split after
        // the byte-order mark because the "F" of "First" would otherwise be read as part of the
        // hexadecimal escape; digits after an escape need the same split further down.
        QTest::newRow("desktop mail client, UTF-8 with BOM")
            << QByteArray("\xEF\xBB\xBF" "First Name,Last Name,Mobile Phone,Business Phone,E-mail Address\r\n"
                          "Jean,Dupont,+33 6 12 34 56 78,,jean@example.fr\r\n"
                          "Karl,Berg,0171 555 66 77,(030) 123-4567,\r\n"
                          "Lise,Hansen,+47 22.11.22.33,,lise@example.no\r\n"
                          "Mia,Roth,,030/123 456,\r\n")
            << QStringList{"First Name", "Mobile Phone", "Business Phone", "", "E-mail Address"}
            << QList<QStringList>{{"Jean", "+33612345678", "", "", "jean@example.fr", "", ""},
                                  {"Karl", "01715556677", "0301234567", "", "", "", ""},
                                  {"Lise", "+4722112233", "", "", "lise@example.no", "", ""},
                                  {"Mia", "", "030123456", "", "", "", ""}};
        // A row without a name is still a contact as long as another mapped column holds
        // something. "0 30 / 44 55" shows blanks and a slash removed together, giving "0304455".
        QTest::newRow("web address book, a nameless row")
            << QByteArray("Name,Given Name,Phone 1 - Type,Phone 1 - Value,E-mail 1 - Value\r\n"
                          "Anna Weber,Anna,Mobile,+49 170 1234567,anna@example.de\r\n"
                          ",,Mobile,(0151) 222-333,\r\n"
                          "Ben Ott,Ben,Work,0 30 / 44 55,\r\n")
            << QStringList{"Name", "Phone 1 - Value", "", "", "E-mail 1 - Value"}
            << QList<QStringList>{{"Anna Weber", "+491701234567", "", "", "anna@example.de", "", ""},
                                  {"", "0151222333", "", "", "", "", ""},
                                  {"Ben Ott", "0304455", "", "", "", "", ""}};
        // Neither the encoding nor the separator is told to the import; both have to be recognised
        // from the file. The non-ASCII name shows whether the text was decoded correctly.
        QTest::newRow("mail program, UTF-16 with tabs")
            << utf16WithBom(QString::fromUtf8("First Name\tLast Name\tWork Phone\tMobile Number\tPrimary Email\r\n"
                                              "Zoë\tLang\t+41 44 123 45 67\t079 123 45 67\tzoe@example.ch\r\n"))
            << QStringList{"First Name", "Mobile Number", "Work Phone", "", "Primary Email"}
            << QList<QStringList>{{QString::fromUtf8("Zoë"), "0791234567", "+41441234567", "", "zoe@example.ch", "", ""}};
        // The quotes keep the semicolon inside the note from splitting it. The sixth entry of the
        // mapping is the remark field.
        QTest::newRow("spreadsheet with semicolons")
            << QByteArray("Name;Mobile;Notes\r\nOla;0151 234 567;\"first; second\"\r\n")
            << QStringList{"Name", "Mobile", "", "", "", "Notes"}
            << QList<QStringList>{{"Ola", "0151234567", "", "", "", "first; second", ""}};
        // Spreadsheets group digits with no-break and narrow no-break spaces; digits of
        // another script are stored as the ASCII digits the host dials.
        QTest::newRow("spreadsheet with no-break spaces and arabic-indic digits")
            << QByteArray("Name,Mobile,Business Phone\r\n"
                          "Lise,+47\xC2\xA0" "22\xC2\xA0" "11\xC2\xA0" "22\xC2\xA0" "33,"
                          "0 30\xE2\x80\xAF" "12\r\n"
                          "Omar,\xD9\xA0\xD9\xA1\xD9\xA7\xD9\xA1 \xD9\xA5\xD9\xA5,\r\n")
            << QStringList{"Name", "Mobile", "Business Phone"}
            << QList<QStringList>{{"Lise", "+4722112233", "03012", "", "", "", ""},
                                  {"Omar", "017155", "", "", "", "", ""}};
        // "call me" has no digit left after cleaning, so Pia is refused. The row after her is
        // still imported, so one bad contact does not end the run.
        QTest::newRow("no number after cleaning: only that contact refused")
            << QByteArray("Name,Mobile\r\nPia,call me\r\nRon,112\r\n")
            << QStringList{"Name", "Mobile"}
            << QList<QStringList>{{"Ron", "112", "", "", "", "", ""}};
        // The control characters vanish from the name, the number and the note, while the tab and
        // the CRLF inside the quotes stay. The quoted line break does not end the row either.
        QTest::newRow("control characters dropped")
            << QByteArray("Name,Mobile,Notes\r\nBe\x01n,1\x7f" "12,\"tab\there\r\nline\x1b\"\r\n")
            << QStringList{"Name", "Mobile", "", "", "", "Notes"}
            << QList<QStringList>{{"Ben", "112", "", "", "", "tab\there\r\nline", ""}};
    }

    void importsWhatExportersWrite()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, mapping);
        QFETCH(QList<QStringList>, stored);
        QVERIFY(buildWindow());
        m_strFileAnswer = writeCsv(QStringLiteral("exported.csv"), csv);
        m_listMapping = mapping;
        answerMapping(true);
        m_pWindow->OnClickImport();
        QVERIFY(waitForImport());
        // Emptied before the comparisons, because a failing one returns from the test and the next
        // row would inherit this mapping.
        m_listMapping.clear();
        QCOMPARE(m_iMappingDialogs, 1);
        QCOMPARE(storedRecords(PB_MEM_LOCAL), stored);
    }

    // An import starts only once the pending edit is saved or dropped: kept, no file is
    // asked for and nothing is added; dropped, the import runs.
    void importWaitsForAnEditNotSaved_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("outlook"); // from the Outlook client, else from a CSV file
        QTest::newRow("edit kept") << true << false;
        QTest::newRow("edit dropped") << false << false;
        QTest::newRow("edit kept, Outlook") << true << true;
        QTest::newRow("edit dropped, Outlook") << false << true;
    }
    void importWaitsForAnEditNotSaved()
    {
        QFETCH(bool, keep);
        QFETCH(bool, outlook);
        QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"}) >= 0);
        const QString strClientFile = writeCsv(QStringLiteral("edit-outlook.csv"),
                                               "First Name,Mobile Phone\r\nKarl,1\r\n");
        // The client is set up before the window is built, since its toolbar button is expected to
        // be enabled from the start.
        QCOMPARE(KRVO_Sim_SetOutlookContactsFile("Outlook", strClientFile.toUtf8().constData()),
                 KRVO_OK);
        QVERIFY(buildWindow());
        // Making the cell current brings Anna into the form, which the check below confirms is
        // ready for editing.
        m_pWindow->m_ptableContacts->setCurrentCell(0, 0);
        AddrBookEditDlg* pForm = m_pWindow->m_pdlgContactForm;
        QVERIFY(pForm->Editable());
        pForm->SetEditContactName(QStringLiteral("Annie"));
        // The changed name cannot be saved while this fault is active, so the window has to ask
        // what to do with the edit. Cancel keeps it in the form, OK drops it.
        QCOMPARE(KRVO_Sim_SetFault("KRVO_PBSrv_UpdateAddrRec", 1, -1), 0);
        m_iMessageAnswer = keep ? int(QMessageBox::Cancel) : int(QMessageBox::Ok);
        m_strFileAnswer = writeCsv(QStringLiteral("edit.csv"), "First Name\r\nKarl\r\n");
        m_listMapping = QStringList{"First Name"};
        // The mapping dialog is expected only when the edit is dropped. With the edit kept, the
        // import has to end before it.
        if (!keep)
            answerMapping(true);

        if (outlook) {
            // The Outlook import pre-maps its own fields, so the mapping meant for the CSV file
            // must not be applied.
            m_listMapping.clear();
            QAbstractButton* pButton = m_pWindow->m_pbuttonGroupToolBar->button(9008);
            QVERIFY(pButton && pButton->isEnabled());
            pButton->click();
        } else {
            m_pWindow->OnClickImport();
        }
        if (!keep)
            QVERIFY(waitForImport());
        m_timerMapping.stop();
        m_listMapping.clear();
        // The fault is removed before the records are read back, so that the checks run on a
        // device that works normally.
        KRVO_Sim_ClearFaults();

        QCOMPARE(m_listMessages.value(0).icon, QMessageBox::Question);
        // Only the CSV import with a dropped edit reaches a file dialog. Outlook contacts need no
        // file from the user.
        QCOMPARE(m_listFileDialogs.size(), keep || outlook ? 0 : 1);
        QStringList listNames;
        for (const QStringList& listValues : storedRecords(PB_MEM_LOCAL))
            listNames.append(listValues.value(0));
        listNames.sort();
        // "Annie" is expected in neither case, as the edit was never stored. Karl is added only
        // when the edit was dropped.
        QCOMPARE(listNames, keep ? QStringList{"Anna"} : QStringList({"Anna", "Karl"}));
        QCOMPARE(pForm->Editable(), keep);
    }

    // A work number written for people is stored as digits, so the form can save the
    // contact again after an edit.
    void importedWorkNumberSurvivesAnEdit()
    {
        QVERIFY(buildWindow());
        m_strFileAnswer = writeCsv(QStringLiteral("work.csv"),
                                   "First Name,Business Phone\r\nKarl,(030) 123-4567\r\n");
        // The entries follow the order of the local fields, so the third one is the work number
        // and the mobile number stays unmapped.
        m_listMapping = QStringList{"First Name", "", "Business Phone"};
        answerMapping(true);
        m_pWindow->OnClickImport();
        QVERIFY(waitForImport());
        m_listMapping.clear();
        const QList<QStringList> listStored = storedRecords(PB_MEM_LOCAL);
        QCOMPARE(listStored.size(), 1);
        QCOMPARE(listStored.first().value(2), QStringLiteral("0301234567"));

        QList<AddrBookRecord> listRecords;
        QCOMPARE(AddrBookLogic::Instance()->GetRecordInGroup(listRecords, PB_MEM_LOCAL, 0), 0);
        AddrBookEditDlg* pForm = m_pWindow->m_pdlgContactForm;
        // Loads the stored record into the form as it came from the memory, so the form checks the
        // number exactly as the import wrote it.
        pForm->SetEditContactDetails(listRecords.first());
        pForm->SetEditContactName(QStringLiteral("Karl Berg"));
        pForm->OnButtonClickedOK();
        QVERIFY(pForm->LastSaveSucceeded());
        QCOMPARE(storedRecords(PB_MEM_LOCAL).first().value(0), QStringLiteral("Karl Berg"));
        // A number the form refused would have brought up a second box.
        QVERIFY(m_listMessages.size() == 1); // the import's summary only
    }

    // Whatever a contact holds, the file the export writes imports back in full.
    void exportedFileImportsInFull()
    {
        const QString strBell = QStringLiteral("Bell") + QChar(u'\x01');
        // Written straight into the memory, past the cleaning that an import does, so the control
        // characters really are in the stored names when the export runs.
        QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, {strBell, "111"}) >= 0);
        QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, {QStringLiteral("Del") + QChar(u'\x7f'), "222"}) >= 0);
        QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, {"Plain", "333"}) >= 0);
        QVERIFY(buildWindow());
        m_strFileAnswer = filePath(QStringLiteral("roundtrip.csv"));
        QFile::remove(m_strFileAnswer);
        m_pWindow->OnClickExportAllContacts();
        QCOMPARE(messages(), QStringList{message("IDS_PROMPT_CAPTION", "IDS_SMS_EXPORTSUCCESS_COUNT")});

        // The file answer is left as it is, so the open dialog now returns the file just exported.
        // The messages are emptied to separate the import's from the export's.
        m_listMessages.clear();
        answerMapping(true);
        m_pWindow->OnClickImport();
        QVERIFY(waitForImport());
        QCOMPARE(m_iMappingDialogs, 1);
        QStringList listNames;
        for (const QStringList& listRecord : storedRecords(PB_MEM_LOCAL))
            listNames.append(listRecord.value(0));
        // Sorted by ID, the three originals come first and the three imported copies follow. The
        // copies have lost the control characters, but none of the contacts is missing.
        QCOMPARE(listNames, (QStringList{strBell, QStringLiteral("Del") + QChar(u'\x7f'), "Plain",
                                         "Bell", "Del", "Plain"}));
    }

    // A contact being edited in the right-hand form is saved before the import asks for
    // its file, even when the import then ends at a cancelled file dialog.
    void pendingEditIsSavedBeforeTheImport()
    {
        // The ID is kept so that the same record can be read before and after the edit.
        const int iId = m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"});
        QVERIFY(buildWindow());
        AddrBookEditDlg* pForm = m_pWindow->m_pdlgContactForm;
        QVERIFY(pForm);
        AddrBookRecord record;
        record.m_iID = iId;
        QCOMPARE(AddrBookLogic::Instance()->GetRecord(PB_MEM_LOCAL, iId, record.m_listData), 0);
        pForm->SetEditContactDetails(record);
        pForm->SetEditContactName(QStringLiteral("Annabel"));
        QVERIFY(pForm->Editable());

        // Ends the import at the file dialog. Anything stored afterwards can therefore only come
        // from saving the edit.
        m_strFileAnswer = QString();
        m_pWindow->OnClickImport();

        QList<QString> listStored;
        // Read from the memory and not from the form or the table, which could show the new name
        // without it having been saved.
        QCOMPARE(AddrBookLogic::Instance()->GetRecord(PB_MEM_LOCAL, iId, listStored), 0);
        QCOMPARE(listStored.value(0), QStringLiteral("Annabel"));
        QVERIFY(!pForm->Editable());
        // No table row may still count as being edited, or a later action could take the saved
        // contact for an open edit.
        QCOMPARE(m_pWindow->m_iEditedRow, -1);
        QCOMPARE(m_listFileDialogs.size(), 1);
    }

    void cancelledMappingStoresNothing()
    {
        QVERIFY(buildWindow());
        m_strFileAnswer = writeCsv(QStringLiteral("cancel.csv"), "Name,mobile\r\nAnna,1\r\n");
        answerMapping(false);
        m_pWindow->OnClickImport();
        // Checked without waiting: cancelling the mapping ends the slot before a batch is started,
        // so the running flag must already be off.
        QCOMPARE(m_iMappingDialogs, 1);
        QVERIFY(m_listMessages.isEmpty());
        QVERIFY(!m_pWindow->m_bOperationRunning);
        QVERIFY(!m_pWindow->m_pWaitingDlg);
        QVERIFY(!progressDialogShown());
        QCOMPARE(recordCount(PB_MEM_LOCAL), 0);
    }

    // A cancelled file dialog ends silently; a chosen file that cannot be read is a
    // failed import, and one with more columns than an address book has says so.
    void unreadableOrNoFileEndsBeforeTheMapping_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("failureText"); // the message's text id; empty: none
        QTest::newRow("dialog cancelled") << QString() << QString();
        QTest::newRow("missing file") << "missing.csv" << "IDS_SMS_IMPORTFAILURE_COUNT";
        QTest::newRow("binary file") << "binary.csv" << "IDS_SMS_IMPORTFAILURE_COUNT";
        QTest::newRow("file above 16 MiB") << "large.csv" << "IDS_SMS_IMPORTFAILURE_COUNT";
        QTest::newRow("more columns than an address book has") << "wide.csv" << "IDS_IMPORT_TOO_MANY_COLUMNS";
    }

    void unreadableOrNoFileEndsBeforeTheMapping()
    {
        QFETCH(QString, file);
        QFETCH(QString, failureText);
        QVERIFY(buildWindow());
        // The length is passed because the data contains NUL bytes, and without it the array would
        // end at the first one. The ten bytes are the nine characters and the literal's closing
        // NUL.
        QVERIFY(writeFile(filePath(QStringLiteral("binary.csv")), QByteArray("\0\1\2\3\0name", 10)));
        // The first line has 250,001 columns, and the 2000 short rows after it have one each.
        // Refusing the file must come before anything is set up per column and row.
        QVERIFY(writeFile(filePath(QStringLiteral("wide.csv")),
                          QByteArray("a,").repeated(250000) + "a\r\n" + QByteArray("x\r\n").repeated(2000)));
        if (file == QLatin1String("large.csv")) {
            QByteArray large("Name,mobile\r\nAnna,");
            // Fills the file with digits to exactly 16,777,216 bytes. The line end added next
            // takes it two bytes above the limit.
            large += QByteArray(16 * 1024 * 1024 - large.size(), '1');
            large += "\r\n";
            QVERIFY(writeFile(filePath(file), large));
        }
        m_strFileAnswer = file.isEmpty() ? QString() : filePath(file);
        // Armed although no mapping dialog is expected. Should one open, it is answered and
        // counted, and the test fails instead of blocking.
        answerMapping(true);
        m_pWindow->OnClickImport();
        QCOMPARE(m_listFileDialogs.size(), 1);
        QCOMPARE(m_iMappingDialogs, 0);
        // The cancelled dialog has no text ID and must show no box, while each refused file must
        // show exactly one.
        QCOMPARE(messages(), failureText.isEmpty()
                                 ? QStringList{}
                                 : QStringList{message("IDS_ERROR_CAPTION", failureText.toLatin1().constData())});
        QCOMPARE(recordCount(PB_MEM_LOCAL), 0);
        QVERIFY(!progressDialogShown());
    }

    // The names of a usual header come with one reading of the file; longer ones take a
    // second call with the size the SDK asks for.
    void headerIsReadOnce_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("usual header") << QByteArray("Name,mobile\r\nAnna,1\r\n") << 1
                                      << QStringList{"Name", "mobile"};
        // The name is 71,681 bytes long, one letter and 70 KiB of filler, which is more than the
        // first call has room for.
        const QByteArray longName = "N" + QByteArray(70 * 1024, 'x');
        QTest::newRow("names longer than the first buffer") << longName + ",mobile\r\nAnna,1\r\n" << 2
                                                            << QStringList{QString::fromLatin1(longName), "mobile"};
        // The quote is never closed, so the file is refused. That must not be mistaken for a
        // buffer that is too small: one call, no names.
        QTest::newRow("refused file") << QByteArray("\"Name,mobile\r\n") << 1 << QStringList{};
    }

    void headerIsReadOnce()
    {
        QFETCH(QByteArray, csv);
        QFETCH(int, calls);
        QFETCH(QStringList, names);
        QVERIFY(buildWindow());
        const QString strPath = writeCsv(QStringLiteral("header.csv"), csv);
        QList<QString> listNames;
        // The calls are counted by their debug lines, so the recorder has to switch those on. It
        // is created after the window, which keeps the lines of the start out of the list.
        const LogRecorder recorder(true);
        m_pWindow->getFileFieldDescription(strPath, listNames);
        QCOMPARE(LogRecorder::Lines(QtDebugMsg).filter(QStringLiteral("Calling KRVO_PBSrv_GetFileFieldDescription")).size(),
                 calls);
        QCOMPARE(QStringList(listNames), names);
    }

    // The end of a record or group set is no failure, nor is an Outlook client that is not
    // installed: a start or an import over empty or filled memories warns of nothing; a walk
    // or a check that fails still does.
    void walksEndWithoutWarnings_data()
    {
        QTest::addColumn<bool>("contacts");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<bool>("import");
        QTest::addColumn<QString>("warning"); // a part of the walk's warning; empty: none
        QTest::newRow("start over empty memories") << false << QByteArray() << false << QString();
        QTest::newRow("start over contacts and a group") << true << QByteArray() << false << QString();
        QTest::newRow("import") << false << QByteArray() << true << QString();
        // The fault set below is a bad handle, whose code the log line shows as 4. The text pins
        // both the failing call and its result.
        QTest::newRow("a walk that fails") << false << QByteArray("KRVO_PBSrv_AddrGroupSet_MoveFirst") << false
                                           << "KRVO_PBSrv_AddrGroupSet_MoveFirst () returned 4";
        QTest::newRow("an Outlook check that fails")
            << false << QByteArray("KRVO_PBSrv_IsOutlookInstalled") << false
            << "KRVO_PBSrv_IsOutlookInstalled () returned 4";
    }

    void walksEndWithoutWarnings()
    {
        QFETCH(bool, contacts);
        QFETCH(QByteArray, fault);
        QFETCH(bool, import);
        QFETCH(QString, warning);
        if (contacts) {
            QVERIFY(m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "111"}) >= 0);
            QVERIFY(m_env.AddRecord(PB_MEM_SIM, {"Ben", "222"}) >= 0);
            QVERIFY(m_env.AddGroup(QStringLiteral("Family"), 0) > 0);
        }
        // Set before the window is built, because the group walk and the Outlook check belong to
        // its start. The fault is meant for one call only.
        if (!fault.isEmpty())
            KRVO_Sim_SetFault(fault.constData(), KRVO_ERR_BAD_HANDLE, 1);
        // Has to exist before the window for the same reason. Debug lines are not needed, as only
        // warnings are examined.
        const LogRecorder recorder(false);
        QVERIFY(buildWindow());
        if (import) {
            m_strFileAnswer = writeCsv(QStringLiteral("import.csv"), "Name,mobile\r\nAnna,1\r\n");
            answerMapping(true);
            m_pWindow->OnClickImport();
            QVERIFY(waitForImport());
            // Shows that the import really ran, so that a lack of warnings means something.
            QCOMPARE(recordCount(PB_MEM_LOCAL), 1);
        }
        // Other warnings of the test's set-up (no host to notify) are no concern here.
        const QStringList listWarnings = LogRecorder::Lines(QtWarningMsg)
                                             .filter(QRegularExpression(QStringLiteral("Set_Move|IsOutlookInstalled")));
        if (warning.isEmpty())
            QCOMPARE(listWarnings, QStringList{});
        else
            QVERIFY2(!listWarnings.filter(warning).isEmpty(), qPrintable(listWarnings.join(u'\n')));
    }

    void failedSdkImportShowsOneFailureAndNoProgress()
    {
        QVERIFY(buildWindow());
        m_strFileAnswer = writeCsv(QStringLiteral("fault.csv"), "Name,mobile\r\nAnna,1\r\n");
        // Hits the import itself, not the reading of the header, so the mapping dialog still
        // appears first.
        KRVO_Sim_SetFault("KRVO_PBSrv_ImportFromFile", KRVO_ERR_FAILED, 1);
        answerMapping(true);
        m_pWindow->OnClickImport();
        QCOMPARE(m_iMappingDialogs, 1);
        QCOMPARE(messages(),
                 QStringList{message("IDS_ERROR_CAPTION", "IDS_SMS_IMPORTFAILURE_COUNT")});
        QCOMPARE(m_listMessages.first().icon, QMessageBox::Information);
        // Both the window's pointer and the visible dialogs are checked, as progress may neither
        // stay on the screen nor remain referenced after a failure.
        QVERIFY(!m_pWindow->m_pWaitingDlg);
        QVERIFY(!progressDialogShown());
        QCOMPARE(recordCount(PB_MEM_LOCAL), 0);
    }

    // A header without contacts gives the logic no records to read: a failed import.
    void fileWithoutContactsLeavesNoProgress()
    {
        QVERIFY(buildWindow());
        m_strFileAnswer = writeCsv(QStringLiteral("header.csv"), "Name,mobile\r\n");
        answerMapping(true);
        m_pWindow->OnClickImport();
        // The header alone is enough for the mapping to be offered. The failure shows only when
        // the contacts are read.
        QCOMPARE(m_iMappingDialogs, 1);
        QCOMPARE(messages(),
                 QStringList{message("IDS_ERROR_CAPTION", "IDS_SMS_IMPORTFAILURE_COUNT")});
        QVERIFY(!m_pWindow->m_bOperationRunning);
        QVERIFY(!m_pWindow->m_pWaitingDlg);
        QVERIFY(!progressDialogShown());
    }

    // A file of the kinds of rows named, numbered in file order: g a contact the memory
    // takes; n one whose number holds no digit, e one whose e-mail address has no '@' (Local
    // refuses both; the SIM has no e-mail field and takes the latter); 0 one with nothing in
    // the mapped columns, which no memory takes.
    static QByteArray mixedRows(const QString& strKinds)
    {
        QByteArray csv("Name,mobile,Email,Other\r\n");
        for (int i = 1; i <= strKinds.size(); ++i) {
            const QByteArray n = QByteArray::number(i);
            switch (strKinds.at(i - 1).unicode()) {
            case u'g':
                csv += "Good" + n + ",10" + n + ",g" + n + "@example.org,\r\n";
                break;
            case u'n':
                csv += "NoNumber" + n + ",call me,,\r\n";
                break;
            case u'e':
                csv += "BadMail" + n + ",20" + n + ",no-at-sign,\r\n";
                break;
            default:
                // Only the column "Other" is filled, which has no destination field, so nothing of
                // this row reaches the memory.
                csv += ",,,other " + n + "\r\n";
                break;
            }
        }
        return csv;
    }

    // A destination with less room than the file has contacts: the run stops at the contact
    // that fills it and says how many made it; one with room for all, or a cancelled run,
    // ends with the summary of every row read and the contacts stored. Refused rows count in
    // the total, never against the room. The batch is handed no more records at a time than
    // the memory can still take, and, unless cancelled, tries every record made for it.
    void importIntoLittleRoom_data()
    {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("cancelAfter"); // results before Cancel is clicked, 0 for never
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("tried");
        QTest::addColumn<bool>("filled");
        // Rows 1, 5 and 6 are the first three that Local takes, so they fill the room for three.
        // That makes six rows tried, and the good row 7 is never reached.
        QTest::newRow("refused rows among the first, memory fills")
            << "Local" << 3 << 0 << "gn0eggg" << 0 << QStringList{"Good1", "Good5", "Good6"} << 6 << true;
        // Two of the four places are taken, which leaves room for rows 4 and 6. The four refused
        // rows before row 6 are tried but use up no room.
        QTest::newRow("contacts already there, refused rows first")
            << "Local" << 4 << 2 << "nn0gngg" << 0 << QStringList{"Good4", "Good6"} << 6 << true;
        // The memory becomes full with the very last row. The message still has to say that it is
        // full, although no contact was left out.
        QTest::newRow("the last row fills the memory")
            << "Local" << 3 << 0 << "n0ggeg" << 0 << QStringList{"Good3", "Good4", "Good6"} << 6 << true;
        QTest::newRow("room for one")
            << "Local" << 1 << 0 << "ggggg" << 0 << QStringList{"Good1"} << 1 << true;
        // Five rows were read and two stored, with one place of the ten taken before. The summary
        // names five and two.
        QTest::newRow("room for all, refused rows counted in the total")
            << "Local" << 10 << 1 << "gne0g" << 0 << QStringList{"Good1", "Good5"} << 5 << false;
        // More rows are refused than there is room for. The run has to go on through all six,
        // since none of them takes a place.
        QTest::newRow("only refused rows")
            << "Local" << 2 << 0 << "ne0nn0" << 0 << QStringList{} << 6 << false;
        // The record in flight when Cancel is clicked is still stored; after the last record
        // handed to the batch none is in flight, and no more are handed.
        QTest::newRow("cancelled after two refused rows")
            << "Local" << 10 << 0 << "nngggg" << 2 << QStringList{"Good3"} << 3 << false;
        // With room for two, only the two refused rows are handed over at first. Cancel comes
        // after the second result, so the good row 3 is never tried.
        QTest::newRow("cancelled after the last row handed")
            << "Local" << 2 << 0 << "nngggg" << 2 << QStringList{} << 2 << false;
        QTest::newRow("group: refused rows, memory fills")
            << "Family" << 3 << 0 << "gn0egg" << 0 << QStringList{"Good1", "Good5", "Good6"} << 6 << true;
        // One of the three places is taken. Rows 3 and 5 fill the rest, the latter because the SIM
        // ignores its e-mail address.
        QTest::newRow("sim: refused numbers, e-mail not a sim field")
            << "SIM" << 3 << 1 << "n0gnegg" << 0 << QStringList{"Good3", "BadMail5"} << 5 << true;
        QTest::newRow("sim: room for all")
            << "SIM" << 5 << 0 << "gn0g" << 0 << QStringList{"Good1", "Good4"} << 4 << false;
    }

    void importIntoLittleRoom()
    {
        QFETCH(QString, node);
        QFETCH(int, capacity);
        QFETCH(int, existing);
        QFETCH(QString, kinds);
        QFETCH(int, cancelAfter);
        QFETCH(QStringList, stored);
        QFETCH(int, tried);
        QFETCH(bool, filled);
        const _KRVO_EN_PHONEBOOK_MEMORY enMemory = node == QLatin1String("SIM") ? PB_MEM_SIM : PB_MEM_LOCAL;
        const int iGroupId = node == QLatin1String("Family") ? m_env.AddGroup(node, 0) : 0;
        // These contacts are added before the capacity is lowered, and their "Old" prefix keeps
        // them apart from the imported ones.
        for (int i = 1; i <= existing; ++i)
            QVERIFY(m_env.AddRecord(enMemory, {QStringLiteral("Old%1").arg(i), "9"}) >= 0);
        QCOMPARE(KRVO_Sim_SetCapacity(enMemory, capacity), KRVO_OK);
        QVERIFY(buildWindow());
        if (enMemory == PB_MEM_SIM)
            QVERIFY(showNode(m_pWindow->m_pitemSimRoot));
        else if (iGroupId > 0)
            QVERIFY(showNode(groupNode(node)));

        // What the batch is handed each time it starts, and how many records it tried.
        QMutex mutex;
        QList<int> listHanded;
        std::atomic<int> iTried{0};
        AddrBookThread* pWorker = &m_pWindow->m_threadOperation;
        // started() is emitted in the new thread, and the direct connection runs this code there,
        // at the moment the batch begins. A queued call could read the count later, when it may
        // have changed. The lock protects the list shared with the test.
        connect(pWorker, &QThread::started, this, [&]() {
            const QMutexLocker locker(&mutex);
            listHanded.append(pWorker->GetRecordCount());
        }, Qt::DirectConnection);
        // Counted where the signal is emitted, which may be another thread, hence the atomic
        // counter.
        connect(pWorker, &AddrBookThread::addResult, this, [&]() { ++iTried; },
                Qt::DirectConnection);
        int iResults = 0;
        // Connected without a direct type, so this code runs in the test's own thread, where a
        // user's click would arrive. A cancelAfter of 0 never matches, because the counter is at
        // least 1 when compared.
        connect(pWorker, &AddrBookThread::addResult, this, [&]() {
            if (++iResults == cancelAfter)
                AddrBookWaitingDlg::GetWaitingDlgInstance(m_pWindow)->OnCancelClicked();
        });

        m_strFileAnswer = writeCsv(QStringLiteral("little-room.csv"), mixedRows(kinds));
        answerMapping(true);
        m_pWindow->OnClickImport();
        QVERIFY(waitForImport());

        QStringList listNames;
        for (const QStringList& listValues : storedRecords(enMemory)) {
            // Contacts that were there before the import are left out of the comparison.
            if (!listValues.value(0).startsWith(QLatin1String("Old")))
                listNames.append(listValues.value(0));
        }
        QCOMPARE(listNames, stored);
        if (iGroupId > 0) {
            QList<AddrBookRecord> listMembers;
            // Being stored is not enough for a group import: the new contacts also have to be
            // members of the group that was shown.
            QCOMPARE(AddrBookLogic::Instance()->GetRecordInGroup(listMembers, PB_MEM_LOCAL, iGroupId), 0);
            QStringList listMemberNames;
            for (const AddrBookRecord& member : std::as_const(listMembers))
                listMemberNames.append(member.m_listData.value(0));
            // Members are compared by name, and the expected names in the table are already in
            // alphabetical order.
            listMemberNames.sort();
            QCOMPARE(listMemberNames, stored);
        }
        const QString strImported = QString::number(stored.size());
        // A filled memory gets its own text with only the stored count. Each other end, a
        // cancelled one included, names all rows of the file and the stored count: for "gne0g"
        // that is 5 and 2.
        const QString strText = filled ? m_pWindow->tr(QStringLiteral("IDS_IMPORT_DEVICEFULL")) + strImported
                                       : m_pWindow->tr(QStringLiteral("IDS_IMPORT_TOTAL_NUMBER"))
                                             + QString::number(kinds.size())
                                             + m_pWindow->tr(QStringLiteral("IDS_IMPORT_IMPORTED_NUMBER"))
                                             + strImported;
        QCOMPARE(messages(), QStringList{m_pWindow->tr(QStringLiteral("IDS_PROMPT_CAPTION")) + QLatin1Char('|')
                                         + strText});
        // For a filled memory this proves that the run stopped at the contact that filled it,
        // without trying the rows behind it.
        QCOMPARE(iTried.load(), tried);
        QVERIFY(!progressDialogShown());

        const QMutexLocker locker(&mutex);
        QVERIFY(!listHanded.isEmpty());
        const int iMostHanded = *std::max_element(listHanded.cbegin(), listHanded.cend());
        // No batch may be larger than the room there was at the start, for example two records
        // with a capacity of 4 and two old contacts.
        QVERIFY2(iMostHanded <= capacity - existing,
                 qPrintable(QStringLiteral("handed %1 for room %2").arg(iMostHanded).arg(capacity - existing)));
        // Without a cancel, the sizes of all batches add up to the records tried, so no record was
        // handed over in vain or twice. A cancelled run may leave some untried.
        if (cancelAfter == 0)
            QCOMPARE(std::accumulate(listHanded.cbegin(), listHanded.cend(), 0), tried);
    }

    void fullMemoryRefusesBothImports()
    {
        m_env.AddRecord(PB_MEM_LOCAL, {"Anna", "1"});
        // One record and room for one: the memory is full before the window is built, and the
        // window has to notice that at its start.
        QCOMPARE(KRVO_Sim_SetCapacity(PB_MEM_LOCAL, 1), KRVO_OK);
        QVERIFY(buildWindow());
        QVERIFY(!m_pWindow->m_bNewContactAllowed);
        m_strFileAnswer = writeCsv(QStringLiteral("full.csv"), "Name,mobile\r\nBen,2\r\n");
        answerMapping(true);
        m_pWindow->OnClickImport();
        // Called directly, as the test is about the import itself and not about whether its button
        // is enabled. Both imports have to return before any dialog or box.
        m_pWindow->ImportOutlookRecords(QStringLiteral("Outlook"));
        QVERIFY(m_listFileDialogs.isEmpty());
        QCOMPARE(m_iMappingDialogs, 0);
        QVERIFY(m_listMessages.isEmpty());
        QCOMPARE(recordCount(PB_MEM_LOCAL), 1);
    }

    // The client's contacts come in the destination's own field order; the dialog offers
    // the destination's captions as the source and pre-maps each onto itself.
    void importsOutlookContacts_data()
    {
        QTest::addColumn<bool>("express");
        QTest::newRow("outlook") << false;
        QTest::newRow("outlook express") << true;
    }

    void importsOutlookContacts()
    {
        QFETCH(bool, express);
        const char* pszClient = express ? "Outlook Express" : "Outlook";
        const QString strContacts = writeCsv(
            QStringLiteral("outlook.csv"),
            "First Name,Last Name,Mobile Phone,E-mail Address\r\nOlga,Berg,777,o@b.org\r\n");
        // Names the simulated client that owns the contacts, so each row of the table has only its
        // own client installed.
        QCOMPARE(KRVO_Sim_SetOutlookContactsFile(pszClient, strContacts.toUtf8().constData()),
                 KRVO_OK);
        QVERIFY(buildWindow());
        const QString strAction = express ? QStringLiteral("IDS_PMMENU_IMPORT_FROM_MOE")
                                          : QStringLiteral("IDS_PMMENU_IMPORT_FROM_MOO");
        // The same import is offered by a menu action and a toolbar button. Both have to be
        // enabled, and the button is the one used below.
        QAction* pAction = m_pWindow->getAction(strAction, m_pWindow->m_listTableMenuActions);
        QVERIFY(pAction);
        // An installed client is offered from the start, without a click before.
        QVERIFY(pAction->isEnabled());
        QAbstractButton* pButton = m_pWindow->m_pbuttonGroupToolBar->button(express ? 9007 : 9008);
        QVERIFY(pButton);
        QVERIFY(pButton->isEnabled());

        answerMapping(true);
        pButton->click();
        // The click returns once the mapping is answered, while the storing goes on in the batch.
        QVERIFY(waitForImport());

        QVERIFY(express ? m_pWindow->m_bOutlookExpressInstalled : m_pWindow->m_bOutlookInstalled);
        QCOMPARE(m_iMappingDialogs, 1);
        QCOMPARE(m_listMessages.size(), 1);
        QCOMPARE(recordCount(PB_MEM_LOCAL), 1);
        // First and last name arrive joined in the one name field. The expected values come from
        // the pre-mapping alone, since m_listMapping is empty here.
        QCOMPARE(tableColumn(0), QStringList{"Olga Berg"});
        QCOMPARE(tableColumn(1), QStringList{"777"});
    }

    // A client gone since the window offered it: the flag is cleared and the toolbar button
    // goes off, without a message. A disabled menu action makes the slot do nothing at all.
    void outlookButtonFollowsTheClient_data()
    {
        QTest::addColumn<bool>("actionEnabled");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<bool>("buttonAfter");
        QTest::newRow("not installed") << true << false << false << false;
        QTest::newRow("action disabled") << false << true << true << true;
    }

    void outlookButtonFollowsTheClient()
    {
        QFETCH(bool, actionEnabled);
        QFETCH(bool, installed);
        QFETCH(bool, flagAfter);
        QFETCH(bool, buttonAfter);
        const QString strContacts = writeCsv(QStringLiteral("o.csv"),
                                             "First Name,Mobile Phone\r\nOla,1\r\n");
        // The client is there while the window is built, which the checks of button and flag below
        // confirm. Only then is it taken away for the first row.
        KRVO_Sim_SetOutlookContactsFile("Outlook", strContacts.toUtf8().constData());
        QVERIFY(buildWindow());
        QVERIFY(m_pWindow->m_pbuttonGroupToolBar);
        QAbstractButton* pButton = m_pWindow->m_pbuttonGroupToolBar->button(9008);
        QVERIFY(pButton);
        QVERIFY(pButton->isEnabled());
        QVERIFY(m_pWindow->m_bOutlookInstalled);
        if (!installed)
            KRVO_Sim_SetOutlookContactsFile("Outlook", "");
        QAction* pAction = m_pWindow->getAction(QStringLiteral("IDS_PMMENU_IMPORT_FROM_MOO"),
                                                m_pWindow->m_listTableMenuActions);
        QVERIFY(pAction);
        // In the second row the client is still installed, but the action is off. The slot has to
        // return before it checks the client, so flag and button stay as they were.
        pAction->setEnabled(actionEnabled);

        // Cancel is prepared only in case a mapping dialog opens against expectation. It would be
        // counted and closed instead of holding up the test.
        answerMapping(false);
        // The slot is called directly, because a click would depend on the button's state, which
        // is part of what is checked afterwards.
        m_pWindow->OnBnClickedBtnMOO();

        QCOMPARE(m_pWindow->m_bOutlookInstalled, flagAfter);
        QCOMPARE(pButton->isEnabled(), buttonAfter);
        QCOMPARE(m_iMappingDialogs, 0);
        QVERIFY(m_listMessages.isEmpty());
    }
};

// Provides main() with an application object, which the widgets need. The moc output is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestAddrBookImport)
#include "tst_import.moc"
