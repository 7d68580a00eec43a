#ifndef ADDRBOOKUICOMMON_H
#define ADDRBOOKUICOMMON_H

#include <QObject>
#include <QString>

#include "AddrBookTypes.h"

// Captions of the SIM and card-memory tree nodes, with the card word taken from the
// host's settings. Static members only; never instantiated.
class AddrBookUICommon : public QObject
{
    Q_OBJECT

public:
    static QString GetUserIdentityByString();
    static QString GetSIMText();
    static QString GetNodeText(ADDRBOOK_TYPE enType);

    static QString m_sstrUserIdentity;

private:
    AddrBookUICommon() = delete;
};

#endif
