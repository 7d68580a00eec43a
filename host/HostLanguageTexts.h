#ifndef HOSTLANGUAGETEXTS_H
#define HOSTLANGUAGETEXTS_H

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;

// The host's own texts by language id: each is set from the language service when it is
// added and again by Apply after a change of language.
class HostLanguageTexts
{
public:
    static QString Text(const char* pszId);

    void Add(QAction* paction, const char* pszId);
    void Add(QMenu* pmenu, const char* pszId);
    void Add(QLabel* plabel, const char* pszId);
    void AddTab(QTabWidget* ptabs, QWidget* ppage, const char* pszId);
    void AddWindowTitle(QWidget* pwidget, const char* pszId);
    void Apply() const;

private:
    struct Entry
    {
        std::function<void(const QString&)> fnSet;
        const char* pszId;
    };
    void add(std::function<void(const QString&)> fnSet, const char* pszId);

    QList<Entry> m_listEntries;
};

#endif
