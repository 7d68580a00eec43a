// AddrBookDlg: the usage report "kpi-pb.dat" that the host's update agent collects.
#include "AddrBookDlg.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QTime>
#include <QXmlStreamWriter>

#include "AddrBookLog.h"
#include "AddrBookSdkText.h"
#include "krvo_sdk.h"

namespace {

const char* const REPORT_FOLDER = "OnlineUpdate/UpdateInfo";
const char* const REPORT_FILE_NAME = "kpi-pb.dat";
const char* const ITEM_PHONEBOOK = "PB01";
const char* const TAG_START_TIME = "LogStartTime";
const char* const TAG_REPORT_TYPE = "ReportType";
const char* const TAG_IN_USE = "PBisUsing";
constexpr int XML_INDENT = 4;

// The folder above the SDK's log folder, ending in "/"; empty when unknown.
QString reportBase()
{
    char16_t* pszLog = nullptr;
    if (ADDRBOOK_SDK(KRVO_GetLogDirectory, &pszLog) != 0) {
        // A failed call may still have allocated the buffer; deleting a null pointer does nothing.
        delete[] pszLog;
        return QString();
    }
    QString strBase = AddrBookSdkText::Take(pszLog);
    const int iLastSlash = strBase.lastIndexOf(QChar(u'/'));
    if (iLastSlash < 0)
        return QString();
    // The first cut drops the last slash and what follows, the second keeps everything up to the
    // slash before it: "/opt/app/log/" becomes "/opt/app/log" and then "/opt/app/". If no second
    // slash exists the result is empty.
    strBase.truncate(iLastSlash);
    strBase.truncate(strBase.lastIndexOf(QChar(u'/')) + 1);
    return strBase;
}

QString reportFolder()
{
    // An unknown base must stay empty: the folder name alone would be a relative path and end up
    // under the current directory.
    const QString strBase = reportBase();
    return strBase.isEmpty() ? QString() : strBase + QLatin1String(REPORT_FOLDER);
}

// The update agent reads the report; only its owner writes it.
void setReportPermissions(const QString& strFile)
{
    QFile::setPermissions(strFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ReadUser | QFileDevice::WriteUser
                                       | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

// The element is created by doc but not yet part of its tree; the caller has to insert it into the
// same document.
QDomElement textElement(QDomDocument& doc, const QString& strTag, const QString& strValue)
{
    QDomElement element = doc.createElement(strTag);
    element.appendChild(doc.createTextNode(strValue));
    return element;
}

// The file's first content. Written to a temporary file that replaces the target only when
// complete, so an interrupted write leaves no half document behind.
bool writeNewReport(const QString& strFile, const QString& strTime)
{
    QSaveFile file(strFile);
    // Where no temporary file can be created next to the target, Qt writes straight into the
    // target, and the replacement in one step no longer applies.
    file.setDirectWriteFallback(true);
    if (strFile.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcAddrBook, "Error open file: %s", qUtf8Printable(strFile));
        return false;
    }
    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Client"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writer.writeAttribute(QStringLiteral("entity"), QStringLiteral("agent"));
    writer.writeStartElement(QStringLiteral("Item"));
    writer.writeAttribute(QStringLiteral("itemname"), QLatin1String(ITEM_PHONEBOOK));
    writer.writeTextElement(QLatin1String(TAG_START_TIME), strTime);
    writer.writeTextElement(QLatin1String(TAG_REPORT_TYPE), QStringLiteral("2"));
    writer.writeTextElement(QLatin1String(TAG_IN_USE), QStringLiteral("1"));
    // Also closes the Item and Client elements, which are still open here.
    writer.writeEndDocument();
    // Nothing reaches the target before commit. After a writer error commit is skipped and the
    // temporary file is discarded.
    if (writer.hasError() || !file.commit()) {
        qCWarning(lcAddrBook, "Error open file: %s", qUtf8Printable(strFile));
        return false;
    }
    setReportPermissions(strFile);
    qCDebug(lcAddrBook, "The file is not exist,init write success!");
    return true;
}

// The caller treats the failures differently: Broken content is replaced by a new report, an
// Unreadable file ends the save.
enum class ReportRead { Read, Unreadable, Broken };

ReportRead readReport(const QString& strFile, QDomDocument& doc)
{
    QFile file(strFile);
    // Opened for writing too, so a file that may not be written is reported here, before any
    // change is worked out.
    if (!file.open(QIODevice::ReadWrite)) {
        qCWarning(lcAddrBook, "Error open file: %s", qUtf8Printable(strFile));
        return ReportRead::Unreadable;
    }
    setReportPermissions(strFile);
    QString strError;
    int iLine = 0;
    int iColumn = 0;
    if (!doc.setContent(file.readAll(), &strError, &iLine, &iColumn)) {
        qCWarning(lcAddrBook, "Error set file: %s: %s at %d:%d", qUtf8Printable(strFile),
                  qUtf8Printable(strError), iLine, iColumn);
        return ReportRead::Broken;
    }
    return ReportRead::Read;
}

// Whether the element is what textElement would make of strValue.
bool holdsOnly(const QDomElement& element, const QString& strValue)
{
    // For the value "1", an element with the single text "1" passes. An attribute, a second child
    // node or another text makes it fail, and setItemValue then replaces the element.
    const QDomNode text = element.firstChild();
    return element.attributes().isEmpty() && text.nodeType() == QDomNode::TextNode
           && text.nextSibling().isNull() && text.nodeValue() == strValue;
}

// False when the document already held the value as it would be set: nothing to write.
bool setItemValue(QDomDocument& doc, const QString& strItemName, const QString& strTag,
                  const QString& strValue, const QString& strTime)
{
    // Looks for the first element under the root whose itemname matches, and changes only that
    // one. Without a match a new Item is appended.
    QDomElement root = doc.documentElement();
    for (QDomElement item = root.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        if (item.attribute(QStringLiteral("itemname")) != strItemName)
            continue;
        // A missing tag is added, an equal one ends the search with nothing to write, and a
        // different one is replaced in its place.
        const QDomElement old = item.firstChildElement(strTag);
        if (old.isNull())
            item.appendChild(textElement(doc, strTag, strValue));
        else if (holdsOnly(old, strValue))
            return false;
        else
            item.replaceChild(textElement(doc, strTag, strValue), old);
        return true;
    }

    qCDebug(lcAddrBook, "The add item not exist,add a new item to the file!");
    QDomElement item = doc.createElement(QStringLiteral("Item"));
    item.setAttribute(QStringLiteral("itemname"), strItemName);
    // The same three fields that writeNewReport puts into a new file; the two places have to stay
    // in step.
    if (strItemName == QLatin1String(ITEM_PHONEBOOK)) {
        item.appendChild(textElement(doc, QLatin1String(TAG_START_TIME), strTime));
        item.appendChild(textElement(doc, QLatin1String(TAG_REPORT_TYPE), QStringLiteral("2")));
        item.appendChild(textElement(doc, QLatin1String(TAG_IN_USE), QStringLiteral("1")));
    } else {
        item.appendChild(textElement(doc, strTag, strValue));
    }
    root.appendChild(item);
    return true;
}

QByteArray reportContent(const QDomDocument& doc)
{
    QByteArray baContent;
    QTextStream stream(&baContent);
    doc.save(stream, XML_INDENT);
    // The stream buffers its output; without the flush the returned bytes could lack the end of
    // the document.
    stream.flush();
    return baContent;
}

bool writeReport(const QString& strFile, const QDomDocument& doc)
{
    const QByteArray baContent = reportContent(doc);
    // Replaced only once the new content is complete: a failed write keeps the old report.
    QSaveFile file(strFile);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcAddrBook, "Error write file: %s", qUtf8Printable(strFile));
        return false;
    }
    // A short write counts as a failure as well; commit is then not reached.
    if (file.write(baContent) != baContent.size() || !file.commit()) {
        qCWarning(lcAddrBook, "Error write file: %s", qUtf8Printable(strFile));
        return false;
    }
    // Set after each commit, which may have put a new file in place of the old one.
    setReportPermissions(strFile);
    return true;
}

} // namespace

QString AddrBookDlg::UsageReportFile()
{
    const QString strFolder = reportFolder();
    return strFolder.isEmpty() ? QString() : strFolder + QChar(u'/') + QLatin1String(REPORT_FILE_NAME);
}

// Returns true when the report holds the value, even if nothing had to be written, and false when
// it could not be created, read or saved.
bool AddrBookDlg::SavePBInfoForAgent(QString strItemName, QString strTag, QString strValue)
{
    ADDRBOOK_LOG_SCOPE();
    // Used only when a new file or a new phonebook item is made; an existing start time is kept.
    const QString strTime = QDate::currentDate().toString(Qt::ISODate) + QChar(u' ')
                            + QTime::currentTime().toString(Qt::TextDate);
    const QString strFolder = reportFolder();
    const QString strFile = UsageReportFile();

    // The result is not checked here: if the folder is still missing, opening the file fails and
    // is logged.
    if (!strFolder.isEmpty() && !QDir(strFolder).exists())
        QDir().mkpath(strFolder);

    // An empty path goes the same way on purpose: writeNewReport logs it and refuses.
    if (strFile.isEmpty() || !QFile::exists(strFile)) {
        if (!writeNewReport(strFile, strTime))
            return false;
    }

    // A report just created is read back as well, so that a different item or tag is still added
    // to it. For item PB01 with PBisUsing set to 1 the value is already there, and no second write
    // follows.
    QDomDocument doc;
    ReportRead enRead = readReport(strFile, doc);
    if (enRead == ReportRead::Broken) {
        // The agent cannot use a report that is not XML: it starts afresh.
        if (!writeNewReport(strFile, strTime))
            return false;
        enRead = readReport(strFile, doc);
    }
    if (enRead != ReportRead::Read)
        return false;
    // Every copy, drop and new group asks for the same report, and a rewrite costs a synced
    // file: a report that already holds the value is left as it is, whatever its layout.
    if (!setItemValue(doc, strItemName, strTag, strValue, strTime))
        return true;
    return writeReport(strFile, doc);
}
