#ifndef TOOLBARLOGIC_H
#define TOOLBARLOGIC_H

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QString>

#include "HostCoreGlobal.h"

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QWidget;
class SearchLineEdit;

// One <item> of the <toolbar> in a plug-in's Config.xml.
struct ToolItem
{
    int m_iId = 0;
    QString m_strTextId;     // language id of the button text ("" = icon only)
    QString m_strTipId;      // language id of the tooltip (defaults to the text id)
    QString m_strIcon;       // icon file, relative to the plug-in's folder
    bool m_bSearch = false;  // the item that opens the search
    bool m_bSeparator = false;
    bool m_bEnabled = true;  // initial state
    QString m_strPluginId;   // plug-in the button needs ("" = none); disabled without it
    QPointer<QAbstractButton> m_pButton;  // filled by CreateToolBar
};

class HOSTCORE_EXPORT ToolBarLogic
{
public:
    // Reads the toolbar items; hasSearch tells whether one carries the search flag.
    static bool GetXmlData(const QString& xmlPath, QList<ToolItem>& items, bool& hasSearch,
                           const QString& module);
    // Makes a tool button per item in a button group (ids = item ids), a row
    // layout on parent, a search field and a label at the row's end.
    static bool CreateToolBar(const QString& module, QWidget* parent, QList<ToolItem>& items,
                              QButtonGroup** buttonGroup, QHBoxLayout** layout,
                              SearchLineEdit** searchEdit, QLabel** label);
    static void EnableDisableItem(const QString& module, const QList<ToolItem>& items, int id,
                                  bool enable);
    // Mirrors the button icons for a right-to-left layout (and back).
    static void ChangeToolBarIconDirection(const QString& module, const QList<ToolItem>& items,
                                           bool rightToLeft, QLabel* label);
    // Deletes the buttons and the group; clears the items' button pointers.
    static void DestroyToolButtonGroup(QList<ToolItem>& items, QButtonGroup** buttonGroup);
    static QString GetObjectName(const QString& module);
    // Presence of a plug-in in the host's container.
    static bool getPlugin(const QString& pluginId);
    // Texts and tooltips again, after a language change.
    static void RetranslateToolBar(const QString& module, const QList<ToolItem>& items);
};

#endif
