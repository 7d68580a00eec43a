/*
 * Keeps widget texts in step with the loaded language. Each text is looked up by its id and set at
 * once, then remembered as a setter paired with that id, so Apply can look it up again later. The
 * Add methods differ only in the setter they build; each guards its widgets with QPointer, so the
 * entry of a destroyed widget stays in the list and does nothing.
 */
#include "HostLanguageTexts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>

#include "Change.h"

QString HostLanguageTexts::Text(const char* pszId)
{
    return Change::tr(QString::fromLatin1(pszId), QStringLiteral("AddrBookUIPlugin"));
}

// The id is stored as a bare pointer, not copied, so its characters must outlive this object, as
// string literals do.
void HostLanguageTexts::add(std::function<void(const QString&)> fnSet, const char* pszId)
{
    // Must come before the append, which moves the setter away.
    fnSet(Text(pszId));
    m_listEntries.append({std::move(fnSet), pszId});
}

void HostLanguageTexts::Add(QAction* paction, const char* pszId)
{
    QPointer<QAction> pguarded(paction);
    add([pguarded](const QString& strText) {
        if (pguarded)
            pguarded->setText(strText);
    }, pszId);
}

void HostLanguageTexts::Add(QMenu* pmenu, const char* pszId)
{
    QPointer<QMenu> pguarded(pmenu);
    add([pguarded](const QString& strText) {
        if (pguarded)
            pguarded->setTitle(strText);
    }, pszId);
}

void HostLanguageTexts::Add(QLabel* plabel, const char* pszId)
{
    QPointer<QLabel> pguarded(plabel);
    add([pguarded](const QString& strText) {
        if (pguarded)
            pguarded->setText(strText);
    }, pszId);
}

void HostLanguageTexts::AddTab(QTabWidget* ptabs, QWidget* ppage, const char* pszId)
{
    QPointer<QTabWidget> pguardedTabs(ptabs);
    QPointer<QWidget> pguardedPage(ppage);
    add([pguardedTabs, pguardedPage](const QString& strText) {
        // The index is looked up on each call, so the title still lands on the right page after
        // tabs are inserted or moved.
        if (pguardedTabs && pguardedPage)
            pguardedTabs->setTabText(pguardedTabs->indexOf(pguardedPage), strText);
    }, pszId);
}

void HostLanguageTexts::AddWindowTitle(QWidget* pwidget, const char* pszId)
{
    QPointer<QWidget> pguarded(pwidget);
    add([pguarded](const QString& strText) {
        if (pguarded)
            pguarded->setWindowTitle(strText);
    }, pszId);
}

void HostLanguageTexts::Apply() const
{
    // Entries run in the order they were added, so a widget added twice ends up with its later
    // text.
    for (const Entry& entry : m_listEntries)
        entry.fnSet(Text(entry.pszId));
}
