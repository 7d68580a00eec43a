/*
 * Declares the abstract interface through which other plug-ins reach the address book, and ties it
 * to its identifier so that qobject_cast can find it on a plug-in object.
 */
#ifndef IADDRBOOKUIPLUGIN_H
#define IADDRBOOKUIPLUGIN_H

#include <QList>
#include <QString>
#include <QtPlugin>

#include "HostInterfaceIds.h"

class QWidget;

// The kind of number a caller of the phonebook service asks the picker for.
enum FIELD_TYPE
{
    FIELD_TYPE_ALL = 0,
    FIELD_TYPE_MOBILE = 1,
    FIELD_TYPE_PHONE = 2,
    FIELD_TYPE_EMAIL = 3
};

class IAddrBookUIPlugin
{
public:
    // Virtual, so deleting through an interface pointer runs the implementing class's destructor.
    virtual ~IAddrBookUIPlugin() {}
    virtual bool SaveNumberToAddrBook(QString number, QWidget* parent) = 0;
    // The method returns nothing; count is passed by reference to carry a number back.
    virtual void SearchMobile(QString number, QString name, int& count, bool exact) = 0;
    virtual bool OpenNumSelectDlg(bool multi, FIELD_TYPE type, QList<QString>& numbers) = 0;
    virtual bool SaveNumberToSIM(QString number, QWidget* parent) = 0;
    virtual QString GetNumberHeadImage(QString number) = 0;
    virtual bool SaveEmail(QString address) = 0;
};

Q_DECLARE_INTERFACE(IAddrBookUIPlugin, HOST_IID_IAddrBookUIPlugin)

#endif
