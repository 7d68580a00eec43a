#ifndef QBUILDMENU_H
#define QBUILDMENU_H

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

#include "HostCoreGlobal.h"

class QAction;
class QMenu;
class QWidget;

namespace MENU {

// One entry of a built menu: its action, its language id and the entry's
// "data" attribute from Config.xml ("" when absent).
struct QActionInfo
{
    QAction* m_pAction = nullptr;
    QString m_strId;
    QString m_strData;
};

// Builds menus from the <menu name="..."> elements of a plug-in's Config.xml.
class HOSTCORE_EXPORT QBuildMenu
{
public:
    // file: a name inside <app>/plugins/<module>/ or an absolute path.
    QBuildMenu(const QString& module, const QString& file);
    ~QBuildMenu();

    bool IsLoaded() const;
    QString FilePath() const;
    // The menu (parent: parent) with one QActionInfo per entry, sub-menus
    // listed before their entries. Null when no such menu exists.
    QMenu* CreateMenuBar(const QString& menuName, QWidget* parent, QList<QActionInfo>* actions);

private:
    void fillMenu(QMenu* menu, const QDomElement& element, QList<QActionInfo>* actions);

    QString m_strModule;
    QString m_strFilePath;
    QDomDocument m_document;
    bool m_bLoaded;
};

}  // namespace MENU

#endif
