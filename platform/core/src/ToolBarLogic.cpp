/*
 * Turns a module's toolbar XML into a list of ToolItem records and those into a row of buttons.
 * GetXmlData fills the list, and CreateToolBar stores each new button in its item. The calls for
 * enabling, icon direction, texts and removal then work on that same list, so the caller has to
 * keep it. Items without a button, such as separators, are passed over there.
 */
#include "ToolBarLogic.h"

#include <QButtonGroup>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

#include "Change.h"
#include "SearchLineEdit.h"
#include "Startup.h"

namespace {
// A missing attribute reads as false, as does any other word.
bool attributeIsTrue(const QDomElement& element, const QString& name)
{
    const QString value = element.attribute(name).trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("1")
           || value == QLatin1String("yes");
}

QString resolveIcon(const QString& icon, const QString& xmlPath)
{
    if (icon.isEmpty() || QFileInfo(icon).isAbsolute()) {
        return icon;
    }
    return QFileInfo(xmlPath).absoluteDir().filePath(icon);
}

// Reads the picture from its file on each call, so changing direction back and forth never mirrors
// an already mirrored image. An unreadable picture gives a null icon, and CreateToolBar then shows
// text only.
QIcon iconOf(const ToolItem& item, bool mirrored)
{
    if (item.m_strIcon.isEmpty()) {
        return QIcon();
    }
    const QImage image(item.m_strIcon);
    if (image.isNull()) {
        return QIcon();
    }
    return QIcon(QPixmap::fromImage(mirrored ? image.mirrored(true, false) : image));
}

void applyTexts(const QString& module, const ToolItem& item)
{
    if (item.m_pButton.isNull()) {
        return;
    }
    const QString text = item.m_strTextId.isEmpty() ? QString() : Change::tr(item.m_strTextId, module);
    // Without a tip of its own, a button shows its text as the tool tip.
    const QString tipId = item.m_strTipId.isEmpty() ? item.m_strTextId : item.m_strTipId;
    // This looks at the button's icon, so CreateToolBar has to set the icon before it calls
    // applyTexts. A button with an icon but no text to show keeps the text it has.
    if (item.m_pButton->icon().isNull() || !text.isEmpty()) {
        item.m_pButton->setText(text);
    }
    item.m_pButton->setToolTip(tipId.isEmpty() ? QString() : Change::tr(tipId, module));
}
}  // namespace

bool ToolBarLogic::GetXmlData(const QString& xmlPath, QList<ToolItem>& items, bool& hasSearch,
                              const QString& module)
{
    // Both results are reset first, and the failures below return before an item is added, so a
    // false result comes with an empty list.
    items.clear();
    hasSearch = false;
    QFile file(xmlPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("ToolBarLogic: %s: cannot open %s", qUtf8Printable(module), qUtf8Printable(xmlPath));
        return false;
    }
    QDomDocument document;
    QString error;
    int line = 0;
    if (!document.setContent(&file, &error, &line)) {
        qWarning("ToolBarLogic: %s: %s line %d: %s", qUtf8Printable(module),
                 qUtf8Printable(xmlPath), line, qUtf8Printable(error));
        return false;
    }
    // Only the first toolbar element directly below the root is read.
    const QDomElement toolbar = document.documentElement().firstChildElement(QStringLiteral("toolbar"));
    if (toolbar.isNull()) {
        qWarning("ToolBarLogic: %s: no toolbar in %s", qUtf8Printable(module), qUtf8Printable(xmlPath));
        return false;
    }
    for (QDomElement element = toolbar.firstChildElement(QStringLiteral("item")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("item"))) {
        bool idOk = false;
        ToolItem item;
        item.m_iId = element.attribute(QStringLiteral("id")).toInt(&idOk);
        // Separators need a numeric id too, as their type is read only after this check. A skipped
        // item does not make the call fail.
        if (!idOk) {
            qWarning("ToolBarLogic: %s: toolbar item without a numeric id skipped", qUtf8Printable(module));
            continue;
        }
        item.m_strTextId = element.attribute(QStringLiteral("text"));
        item.m_strTipId = element.attribute(QStringLiteral("tip"));
        item.m_strIcon = resolveIcon(element.attribute(QStringLiteral("icon")), xmlPath);
        item.m_bSearch = attributeIsTrue(element, QStringLiteral("search"));
        item.m_bSeparator = element.attribute(QStringLiteral("type")) == QLatin1String("separator");
        // A missing attribute means enabled, but a present one must be "true", "1" or "yes"; "on"
        // would disable the button.
        item.m_bEnabled = !element.hasAttribute(QStringLiteral("enabled"))
                          || attributeIsTrue(element, QStringLiteral("enabled"));
        item.m_strPluginId = element.attribute(QStringLiteral("plugin"));
        hasSearch = hasSearch || item.m_bSearch;
        items.append(item);
    }
    return true;
}

// Needs parent, buttonGroup and layout; searchEdit and label may be null. When it returns false,
// no button has been created and the output pointers are untouched.
bool ToolBarLogic::CreateToolBar(const QString& module, QWidget* parent, QList<ToolItem>& items,
                                 QButtonGroup** buttonGroup, QHBoxLayout** layout,
                                 SearchLineEdit** searchEdit, QLabel** label)
{
    if (parent == nullptr || buttonGroup == nullptr || layout == nullptr) {
        qWarning("ToolBarLogic::CreateToolBar: %s: missing argument", qUtf8Printable(module));
        return false;
    }
    QHBoxLayout* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    // The row becomes the parent's layout or is nested in its box layout, and is owned through it
    // from then on.
    if (parent->layout() == nullptr) {
        parent->setLayout(row);
    } else if (QBoxLayout* outer = qobject_cast<QBoxLayout*>(parent->layout())) {
        outer->addLayout(row);
    } else {
        // No layout has taken the row over yet, so it must be deleted by hand.
        delete row;
        qWarning("ToolBarLogic::CreateToolBar: %s: parent has a foreign layout", qUtf8Printable(module));
        return false;
    }

    QButtonGroup* group = new QButtonGroup(parent);
    // The buttons do not switch each other off; the group ties each one to its item id.
    group->setExclusive(false);
    const bool rightToLeft = parent->layoutDirection() == Qt::RightToLeft;
    for (ToolItem& item : items) {
        if (item.m_bSeparator) {
            row->addSpacing(8);
            continue;
        }
        QToolButton* button = new QToolButton(parent);
        // Module "Foo" and id 3 give the name "Foo_ToolBar_Button_3".
        button->setObjectName(GetObjectName(module) + QStringLiteral("_Button_")
                              + QString::number(item.m_iId));
        button->setAutoRaise(true);
        // A click on the toolbar leaves the keyboard focus where it was, for example in a text
        // field.
        button->setFocusPolicy(Qt::NoFocus);
        const QIcon icon = iconOf(item, rightToLeft);
        button->setIcon(icon);
        button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                                                 : Qt::ToolButtonTextUnderIcon);
        item.m_pButton = button;
        applyTexts(module, item);
        // The plug-in is looked up only now: one that is registered later does not enable the
        // button by itself.
        const bool pluginPresent = item.m_strPluginId.isEmpty() || getPlugin(item.m_strPluginId);
        button->setEnabled(item.m_bEnabled && pluginPresent);
        group->addButton(button, item.m_iId);
        row->addWidget(button);
    }

    QLabel* endLabel = new QLabel(parent);
    endLabel->setObjectName(GetObjectName(module) + QStringLiteral("_Label"));
    endLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // With the only stretch in the row, the label takes the spare width and keeps the buttons
    // together at the start.
    row->addWidget(endLabel, 1);

    *buttonGroup = group;
    *layout = row;
    if (label != nullptr) {
        *label = endLabel;
    }
    if (searchEdit != nullptr) {
        // The search field is not placed in the row: it waits, parentless and
        // not yet shown, for the search box that takes it over.
        SearchLineEdit* edit = new SearchLineEdit;
        edit->setObjectName(GetObjectName(module) + QStringLiteral("_SearchEdit"));
        *searchEdit = edit;
    }
    return true;
}

// Sets each button with this id and does nothing for an unknown id. The item's plug-in is not
// checked again, so a caller can enable a button whose plug-in is missing.
void ToolBarLogic::EnableDisableItem(const QString& module, const QList<ToolItem>& items, int id,
                                     bool enable)
{
    Q_UNUSED(module);
    for (const ToolItem& item : items) {
        if (item.m_iId == id && !item.m_pButton.isNull()) {
            item.m_pButton->setEnabled(enable);
        }
    }
}

// Reloads the icons in the wanted direction and realigns the label. The order of the buttons
// follows the parent's layout direction, which is not changed here.
void ToolBarLogic::ChangeToolBarIconDirection(const QString& module, const QList<ToolItem>& items,
                                              bool rightToLeft, QLabel* label)
{
    Q_UNUSED(module);
    for (const ToolItem& item : items) {
        if (item.m_pButton.isNull() || item.m_strIcon.isEmpty()) {
            continue;
        }
        item.m_pButton->setIcon(iconOf(item, rightToLeft));
    }
    if (label != nullptr) {
        label->setAlignment((rightToLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    }
}

// Deletes the buttons and the group, but leaves the items in the list with null buttons. The row,
// its spacings and the end label stay with the parent.
void ToolBarLogic::DestroyToolButtonGroup(QList<ToolItem>& items, QButtonGroup** buttonGroup)
{
    for (ToolItem& item : items) {
        delete item.m_pButton.data();
        item.m_pButton.clear();
    }
    if (buttonGroup != nullptr) {
        delete *buttonGroup;
        *buttonGroup = nullptr;
    }
}

QString ToolBarLogic::GetObjectName(const QString& module)
{
    return module + QStringLiteral("_ToolBar");
}

bool ToolBarLogic::getPlugin(const QString& pluginId)
{
    PluginContainer* container = Startup::GetPluginContainer();
    // Without an installed container each plug-in counts as missing, so items that name one start
    // disabled.
    return container != nullptr && container->IsPluginLoaded(pluginId);
}

// Fetches the texts and tips again by their ids; icons and enabled states stay as they are.
void ToolBarLogic::RetranslateToolBar(const QString& module, const QList<ToolItem>& items)
{
    for (const ToolItem& item : items) {
        applyTexts(module, item);
    }
}
