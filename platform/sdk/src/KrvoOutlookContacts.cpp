#include "KrvoOutlookContacts.h"

#include "KrvoCsvFile.h"
#include "KrvoSdkContext.h"
#include "krvo_sdk.h"

#include <QFileInfo>

#include <cstring>

namespace {
// Outlook's columns, by the profile key they fill.
struct ColumnForKey {
    const char* key;
    const char* column;
};
const ColumnForKey kColumns[] = {
    {"mobile", "Mobile Phone"}, {"work", "Business Phone"}, {"homePhone", "Home Phone"},
    {"Email", "E-mail Address"}, {"remark", "Notes"},
};

int columnOf(const KrvoCsvTable& table, const char* name)
{
    const QString wanted = QLatin1String(name);
    for (size_t i = 0; i < table.header.size(); ++i) {
        if (table.header[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QStringView valueAt(const KrvoCsvTable& table, size_t row, int column)
{
    return column >= 0 ? table.Cell(row, size_t(column)).trimmed() : QStringView();
}
}

QString KrvoOutlookContacts::ContactsFile(const QString& client)
{
    const KrvoDeviceState state = KrvoSdkContext::Instance().Device().State();
    if (client == QLatin1String("Outlook"))
        return state.outlookFile;
    if (client == QLatin1String("Outlook Express"))
        return state.outlookExpressFile;
    return QString();
}

bool KrvoOutlookContacts::IsInstalled(const QString& client)
{
    const QString path = ContactsFile(client);
    const QFileInfo info(path);
    return !path.isEmpty() && info.isFile() && info.isReadable();
}

int KrvoOutlookContacts::Read(const QString& client, const std::vector<KrvoFieldSpec>& profile,
                              KrvoCsvTable& contacts)
{
    if (!IsInstalled(client))
        return KRVO_ERR_NOT_INSTALLED;
    KrvoCsvTable table;
    const int result = KrvoCsvFile::Read(ContactsFile(client), table);
    if (result != KRVO_OK)
        return result;
    const int firstName = columnOf(table, "First Name");
    const int lastName = columnOf(table, "Last Name");
    std::vector<int> columns;
    bool anyKnown = firstName >= 0 || lastName >= 0;
    for (const KrvoFieldSpec& field : profile) {
        int column = -1;
        for (const ColumnForKey& entry : kColumns) {
            if (std::strcmp(entry.key, field.key) == 0)
                column = columnOf(table, entry.column);
        }
        anyKnown = anyKnown || column >= 0;
        columns.push_back(column);
    }
    if (!anyKnown)
        return KRVO_ERR_FILE;
    KrvoCsvTable laidOut;
    for (const KrvoFieldSpec& field : profile)
        laidOut.header.push_back(QString::fromLatin1(field.key));
    for (size_t row = 0; row < table.RowCount(); ++row) {
        for (size_t i = 0; i < profile.size(); ++i) {
            if (std::strcmp(profile[i].key, "Name") == 0) {
                QString name = valueAt(table, row, firstName).toString();
                name.append(QLatin1Char(' ')).append(valueAt(table, row, lastName));
                laidOut.AppendCell(QStringView(name).trimmed());
            } else {
                laidOut.AppendCell(valueAt(table, row, columns[i]));
            }
        }
        laidOut.EndRow();
    }
    contacts = std::move(laidOut);
    return KRVO_OK;
}
