#include "UITableItem.h"

#include <QByteArray>
#include <QStringEncoder>

bool UITableItem::operator<(const QTableWidgetItem& other) const
{
    const QString strThis = data(Qt::DisplayRole).toString();
    const QString strOther = other.data(Qt::DisplayRole).toString();

    QStringEncoder encoder(QStringConverter::System);
    if (!encoder.isValid()) {
        int iResult = QString::compare(strThis, strOther, Qt::CaseInsensitive);
        if (iResult == 0)
            iResult = QString::compare(strThis, strOther, Qt::CaseSensitive);
        return iResult < 0;
    }

    QByteArray baThis = encoder.encode(strThis.toLower());
    QByteArray baOther = encoder.encode(strOther.toLower());
    if (baThis == baOther) {
        baThis = encoder.encode(strThis);
        baOther = encoder.encode(strOther);
    }
    // Compared as C strings, as the system's byte order of texts.
    return qstrcmp(baThis.constData(), baOther.constData()) < 0;
}
