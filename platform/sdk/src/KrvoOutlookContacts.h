#ifndef KRVO_OUTLOOK_CONTACTS_H
#define KRVO_OUTLOOK_CONTACTS_H

#include "KrvoCsvTable.h"
#include "KrvoProfiles.h"

#include <QString>

#include <string>
#include <vector>

// The contacts of an Outlook client: a CSV export with Outlook's English column names,
// in a file the device configuration names. Each contact comes out in the order of the
// destination profile's fields: the table's columns are the profile's fields.
class KrvoOutlookContacts {
public:
    // The configured file of "Outlook" or "Outlook Express"; empty for any other client.
    static QString ContactsFile(const QString& client);
    static bool IsInstalled(const QString& client);
    static int Read(const QString& client, const std::vector<KrvoFieldSpec>& profile,
                    KrvoCsvTable& contacts);
};

#endif
