/*
 * Builds QMenu trees from a module's XML file. The constructor resolves the path and parses the
 * file once; CreateMenuBar then finds a menu by name in the parsed document, and fillMenu walks
 * its children recursively. Several menus can therefore come from one object. After a failed load
 * the object can still be called, but CreateMenuBar returns null.
 */
#include "QBuildMenu.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

#include "Change.h"
#include "CommonUtils.h"

namespace MENU {

namespace {
// An absolute file is used as it is. Otherwise module "Foo" and file "menu.xml" give
// "/plugins/Foo/menu.xml" below the library path.
QString resolvePath(const QString& module, const QString& file)
{
    if (QFileInfo(file).isAbsolute()) {
        return file;
    }
    return CommonUtils::GetPluginLibraryPath() + QStringLiteral("/plugins/") + module
           + QLatin1Char('/') + file;
}

// Relative icons are looked up beside the XML file, not in the working directory. An empty name
// stays empty, which fillMenu takes as no icon.
QString resolveIcon(const QString& icon, const QString& xmlPath)
{
    if (icon.isEmpty() || QFileInfo(icon).isAbsolute()) {
        return icon;
    }
    return QFileInfo(xmlPath).absoluteDir().filePath(icon);
}

// Only "false", in any case, and "0" disable an entry; a missing attribute or another word such as
// "no" leaves it enabled.
bool startsEnabled(const QDomElement& element)
{
    const QString value = element.attribute(QStringLiteral("enabled"), QStringLiteral("true"));
    return value.trimmed().toLower() != QLatin1String("false") && value.trimmed() != QLatin1String("0");
}
}  // namespace

QBuildMenu::QBuildMenu(const QString& module, const QString& file)
    : m_strModule(module)
    , m_strFilePath(resolvePath(module, file))
    , m_bLoaded(false)
{
    QFile xml(m_strFilePath);
    if (!xml.open(QIODevice::ReadOnly)) {
        qWarning("QBuildMenu: %s: cannot open %s", qUtf8Printable(module), qUtf8Printable(m_strFilePath));
        return;
    }
    QString error;
    int line = 0;
    if (!m_document.setContent(&xml, &error, &line)) {
        qWarning("QBuildMenu: %s line %d: %s", qUtf8Printable(m_strFilePath), line, qUtf8Printable(error));
        return;
    }
    // Reached only when the file was both opened and parsed; CreateMenuBar depends on this flag.
    m_bLoaded = true;
}

QBuildMenu::~QBuildMenu() = default;

bool QBuildMenu::IsLoaded() const
{
    return m_bLoaded;
}

QString QBuildMenu::FilePath() const
{
    return m_strFilePath;
}

// Searches only the direct children of the root element and takes the first match. Entries are
// appended to actions without clearing it, so one list can collect several menus. The result
// belongs to parent; without a parent the caller has to delete it.
QMenu* QBuildMenu::CreateMenuBar(const QString& menuName, QWidget* parent,
                                 QList<QActionInfo>* actions)
{
    if (!m_bLoaded) {
        return nullptr;
    }
    const QDomElement root = m_document.documentElement();
    for (QDomElement element = root.firstChildElement(QStringLiteral("menu")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("menu"))) {
        if (element.attribute(QStringLiteral("name")) != menuName) {
            continue;
        }
        QMenu* menu = new QMenu(parent);
        menu->setObjectName(m_strModule + QLatin1Char('_') + menuName);
        fillMenu(menu, element, actions);
        return menu;
    }
    qWarning("QBuildMenu: no menu %s in %s", qUtf8Printable(menuName), qUtf8Printable(m_strFilePath));
    return nullptr;
}

void QBuildMenu::fillMenu(QMenu* menu, const QDomElement& element, QList<QActionInfo>* actions)
{
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        const QString tag = child.tagName();
        if (tag == QLatin1String("separator")) {
            menu->addSeparator();
            continue;
        }
        if (tag != QLatin1String("action") && tag != QLatin1String("menu")) {
            continue;
        }
        const QString id = child.attribute(QStringLiteral("id"));
        QString text;
        QKeySequence key;
        // The translation supplies both text and shortcut; the shortcut is used for plain actions
        // only, not for submenus.
        const bool hasKey = Change::tr(id, m_strModule, text, key);
        QAction* action = nullptr;
        QMenu* subMenu = nullptr;
        if (tag == QLatin1String("menu")) {
            subMenu = new QMenu(text, menu);
            subMenu->setObjectName(id);
            // A submenu is handled through its menuAction, so the name, icon, enabled state and
            // list entry below are set the same way for both kinds.
            action = subMenu->menuAction();
            menu->addMenu(subMenu);
        } else {
            action = new QAction(text, menu);
            if (hasKey) {
                action->setShortcut(key);
            }
            menu->addAction(action);
        }
        action->setObjectName(id);
        const QString icon = resolveIcon(child.attribute(QStringLiteral("icon")), m_strFilePath);
        if (!icon.isEmpty()) {
            action->setIcon(QIcon(icon));
        }
        action->setEnabled(startsEnabled(child));
        if (actions != nullptr) {
            QActionInfo info;
            info.m_pAction = action;
            info.m_strId = id;
            info.m_strData = child.attribute(QStringLiteral("data"));
            actions->append(info);
        }
        if (subMenu != nullptr) {
            // The submenu's own action is already in the list, so a parent comes before its
            // children there.
            fillMenu(subMenu, child, actions);
        }
    }
}

}  // namespace MENU
