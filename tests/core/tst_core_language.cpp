/*
 * Checks how Change finds texts and shortcut keys by id, falls back to English and switches
 * language, and how CommonUtils marks parentheses for right-to-left text. Most tests are tables: a
 * function ending in _data fills the rows, and its partner loads the row's language and compares
 * the results. The current language is shared by the whole process, so cleanup puts English back
 * after a row. One test bypasses Change and compares the .ts source files with each other.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QXmlStreamReader>
#include <QtTest>

#include "Change.h"
#include "CommonUtils.h"

namespace {
// Serves both as the module name for lookups and as the start of the language file names, as in
// AddrBookUIPlugin_ar.ts.
const QString kModule = QStringLiteral("AddrBookUIPlugin");

// The ids of a language source file with their texts.
QMap<QString, QString> textsOfLanguageFile(const QString& path)
{
    // A map sorts by id, so files that list the same ids in another order still give equal key
    // lists. If an id occurs twice, the last text wins.
    QMap<QString, QString> texts;
    QFile file(path);
    // A file that can't be opened gives an empty map, not an error, so the caller has to check for
    // that.
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader reader(&file);
    // Remembered from the message element until its translation element turns up further on, so
    // the id must be read first.
    QString id;
    // atEnd() is also true after an XML error. A broken file therefore gives just the texts read
    // before the error, which shows up later as missing ids.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("message"))
            id = reader.attributes().value(QLatin1String("id")).toString();
        else if (reader.name() == QLatin1String("translation"))
            texts.insert(id, reader.readElementText());
    }
    return texts;
}

// Switches the language test to its own application folder, whose language "xx"
// lacks most texts and keys, and back again.
class LanguageFolderSwitch
{
public:
    // The old value is saved in the initializer, before the body overwrites it. Only the folder
    // changes here; the caller still has to load a language from it.
    LanguageFolderSwitch() : m_previous(qgetenv("ADDRBOOK_APP_DIR"))
    {
        qputenv("ADDRBOOK_APP_DIR", CORE_LANGUAGE_APP_DIR);
    }
    ~LanguageFolderSwitch()
    {
        // The folder goes back first, so that English is then loaded from the usual place and not
        // from the test folder.
        qputenv("ADDRBOOK_APP_DIR", m_previous);
        Change::LoadLanguage(QStringLiteral("en"));
    }

private:
    QByteArray m_previous;
};
}  // namespace

class CoreLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each data row, also when the row failed, so a row that loaded Arabic
    // doesn't affect the next one.
    void cleanup() { QVERIFY(Change::LoadLanguage(QStringLiteral("en"))); }

    void textById_data();
    void textById();
    void textAndKey_data();
    void textAndKey();
    void missingTextsAndKeysComeFromEnglish_data();
    void missingTextsAndKeysComeFromEnglish();
    void everyLanguageHoldsTheEnglishIds_data();
    void everyLanguageHoldsTheEnglishIds();
    void rightToLeftLanguage();
    void unknownLanguageKeepsCurrent();
    void parenthesisCorrection_data();
    void parenthesisCorrection();
};

void CoreLanguageTest::textById_data()
{
    // Column names and types must match the QFETCH lines of the partner function, and each row
    // must stream its values in this order.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::newRow("english button") << "en" << "IDS_OK" << "OK";
    QTest::newRow("english caption id of the SDK") << "en" << "ID_STR_HOME_PHONE" << "Home";
    QTest::newRow("english placeholder kept") << "en" << "IDS_SIM" << "%s Card";
    // The blank at the end is part of the expected text, so trimming texts on load would break
    // this row.
    QTest::newRow("trailing blank kept") << "en" << "IDS_TOTAL_COUNT" << "Total: ";
    // An unknown id is returned as its own text. Callers can thus detect a missing text by
    // comparing it with the id.
    QTest::newRow("missing id comes back") << "en" << "IDS_NOT_THERE" << "IDS_NOT_THERE";
    QTest::newRow("empty id") << "en" << "" << "";
    QTest::newRow("arabic text") << "ar" << "IDS_CANCEL" << QString::fromUtf8("إلغاء");
    QTest::newRow("arabic caption id of the SDK") << "ar" << "ID_STR_EMAIL"
                                                  << QString::fromUtf8("البريد الإلكتروني");
    QTest::newRow("arabic node caption") << "ar" << "IDS_NV" << QString::fromUtf8("بطاقة البيانات");
    QTest::newRow("id missing everywhere comes back in arabic") << "ar" << "IDS_NOT_THERE"
                                                                << "IDS_NOT_THERE";
}

void CoreLanguageTest::textById()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(QString, text);
    QVERIFY(Change::LoadLanguage(language));
    QCOMPARE(Change::tr(id, kModule), text);
}

void CoreLanguageTest::textAndKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("hasKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("menu entry with key") << "en" << "IDS_PMMENU_ADD" << true << "New Contact"
                                         << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("plain key") << "en" << "IDS_PMMENU_DELETE" << true << "Delete"
                               << QKeySequence(Qt::Key_Delete);
    QTest::newRow("entry without key") << "en" << "IDS_PMMENU_DELETE_ALL" << false << "Delete All"
                                       << QKeySequence();
    QTest::newRow("missing id") << "en" << "IDS_NOT_THERE" << false << "IDS_NOT_THERE"
                                << QKeySequence();
    // Text and key are separate results: the text is Arabic while the key is the same Ctrl+N as in
    // English.
    QTest::newRow("arabic text, the english key") << "ar" << "IDS_PMMENU_ADD" << true
                                                  << QString::fromUtf8("جهة اتصال جديدة")
                                                  << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("arabic edit key") << "ar" << "IDS_PMMENU_DETAIL" << true
                                     << QString::fromUtf8("تحرير جهة الاتصال")
                                     << QKeySequence(Qt::CTRL | Qt::Key_E);
}

void CoreLanguageTest::textAndKey()
{
    QFETCH(QString, language);
    QFETCH(QString, id);
    QFETCH(bool, hasKey);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    QVERIFY(Change::LoadLanguage(language));
    QString gotText;
    // Starts with a key that no row expects, so rows without a key show that tr() empties the
    // output instead of leaving it alone.
    QKeySequence gotKey(Qt::Key_F12);
    QCOMPARE(Change::tr(id, kModule, gotText, gotKey), hasKey);
    QCOMPARE(gotText, text);
    QCOMPARE(gotKey, key);
}

void CoreLanguageTest::missingTextsAndKeysComeFromEnglish_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    // The rows cover what "xx" may have or lack. Text and key fall back independently:
    // IDS_PMMENU_DELETE keeps its own "xx-Delete" but takes the Delete key from English.
    QTest::newRow("own text") << "IDS_OK" << "xx-OK" << QKeySequence();
    QTest::newRow("text missing") << "IDS_CANCEL" << "Cancel" << QKeySequence();
    QTest::newRow("text and key missing") << "IDS_PMMENU_ADD" << "New Contact"
                                          << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("own text, key missing") << "IDS_PMMENU_DELETE" << "xx-Delete"
                                           << QKeySequence(Qt::Key_Delete);
    QTest::newRow("own text and key") << "IDS_PMMENU_SEND_MMS" << "xx-MMS"
                                      << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M);
    QTest::newRow("missing everywhere") << "IDS_NOT_THERE" << "IDS_NOT_THERE" << QKeySequence();
}

void CoreLanguageTest::missingTextsAndKeysComeFromEnglish()
{
    QFETCH(QString, id);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    // Must come before loading "xx", which exists only in the test folder. As a local object it
    // also restores the folder when a failing check returns early.
    LanguageFolderSwitch folder;
    QVERIFY(Change::LoadLanguage(QStringLiteral("xx")));
    QCOMPARE(Change::tr(id, kModule), text);
    QString gotText;
    QKeySequence gotKey;
    // The table has no column for the return value. An empty expected key stands for false.
    QCOMPARE(Change::tr(id, kModule, gotText, gotKey), !key.isEmpty());
    QCOMPARE(gotText, text);
    QCOMPARE(gotKey, key);
}

void CoreLanguageTest::everyLanguageHoldsTheEnglishIds_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(CORE_TRANSLATIONS_DIR));
    const QStringList files = folder.entryList({kModule + QStringLiteral("_*.ts")}, QDir::Files);
    // Guards against a wrong folder: an empty file list would give no rows, and nothing would be
    // compared.
    QVERIFY(files.contains(kModule + QStringLiteral("_ar.ts")));
    for (const QString& file : files) {
        // English is the reference, so comparing it with itself would prove nothing.
        if (file != kModule + QStringLiteral("_en.ts"))
            QTest::newRow(qPrintable(file)) << folder.filePath(file);
    }
}

// Same ids as English, a text for each, and the English shortcut keys.
void CoreLanguageTest::everyLanguageHoldsTheEnglishIds()
{
    QFETCH(QString, file);
    const QMap<QString, QString> english = textsOfLanguageFile(
        QDir(QStringLiteral(CORE_TRANSLATIONS_DIR)).filePath(kModule + QStringLiteral("_en.ts")));
    const QMap<QString, QString> language = textsOfLanguageFile(file);
    // Without this, two unreadable files would count as equal, since both maps would be empty.
    QVERIFY(!english.isEmpty());
    QCOMPARE(language.keys(), english.keys());
    for (auto it = language.cbegin(); it != language.cend(); ++it) {
        // Blank texts and texts that merely repeat the id count as untranslated. The id is printed
        // on failure to show which one it was.
        QVERIFY2(!it.value().trimmed().isEmpty() && it.value() != it.key(), qPrintable(it.key()));
        // Ids with this ending hold shortcut keys, which must stay the same in every language,
        // unlike the other texts.
        if (it.key().endsWith(QLatin1String("_KEY")))
            QCOMPARE(it.value(), english.value(it.key()));
    }
}

void CoreLanguageTest::rightToLeftLanguage()
{
    QVERIFY(!Change::IsRightToLeft());
    QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
    QVERIFY(Change::IsRightToLeft());
    QCOMPARE(Change::CurrentLanguage(), QStringLiteral("ar"));
    // Loading a language also turns the layout direction of the whole application, and loading
    // English has to turn it back.
    QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(Change::LoadLanguage(QStringLiteral("en")));
    QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    QVERIFY(Change::AvailableLanguages().contains(QStringLiteral("ar")));
}

void CoreLanguageTest::unknownLanguageKeepsCurrent()
{
    // Starts from Arabic and not English, so that a failed load which quietly fell back to English
    // would be noticed.
    QVERIFY(Change::LoadLanguage(QStringLiteral("ar")));
    // "xx" is unknown here because the application folder isn't switched in this test.
    QVERIFY(!Change::LoadLanguage(QStringLiteral("xx")));
    QVERIFY(!Change::LoadLanguage(QString()));
    QCOMPARE(Change::CurrentLanguage(), QStringLiteral("ar"));
    QCOMPARE(Change::tr(QStringLiteral("IDS_OK"), kModule), QString::fromUtf8("موافق"));
}

void CoreLanguageTest::parenthesisCorrection_data()
{
    // U+200F is the invisible right-to-left mark. It takes part in the comparison, so "Group (3)"
    // with 9 characters becomes 11 with a mark at each end.
    const QString rlm(QChar(0x200F));
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("corrected");
    QTest::newRow("left-to-right untouched") << "en" << "Local (12/500)" << "Local (12/500)";
    QTest::newRow("marked in right-to-left") << "ar" << "Group (3)" << rlm + "Group (3)" + rlm;
    QTest::newRow("no parenthesis") << "ar" << "Group" << "Group";
    // Correcting a text that already has its marks must leave it as it is, so repeated calls don't
    // pile up marks.
    QTest::newRow("not marked twice") << "ar" << rlm + "Group (3)" + rlm << rlm + "Group (3)" + rlm;
}

void CoreLanguageTest::parenthesisCorrection()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, corrected);
    QVERIFY(Change::LoadLanguage(language));
    // Changes its argument in place. The text is a local copy from QFETCH, so the table row isn't
    // touched.
    CommonUtils::ParanthesisCorrectionForHeAndAr(text);
    QCOMPARE(text, corrected);
}

// The application object made here is needed for the layout direction checks.
QTEST_MAIN(CoreLanguageTest)
#include "tst_core_language.moc"
