#ifndef CHANGE_H
#define CHANGE_H

#include <QKeySequence>
#include <QString>
#include <QStringList>

#include "HostCoreGlobal.h"

// Language texts by id. Each module has one compiled id-based translation per
// language: <app>/translations/<module>_<language>.qm. The shortcut key of an
// id is the text of the companion id "<id>_KEY" in portable form ("Ctrl+N").
// A text or key that the current language lacks is taken from English.
class HOSTCORE_EXPORT Change
{
public:
    // The text of id, or the id itself when neither the language nor English
    // has a text for it.
    static QString tr(const QString& id, const QString& module);
    // Fills text (as above) and key; true when the id has a shortcut key.
    static bool tr(const QString& id, const QString& module, QString& text, QKeySequence& key);

    // Switches every module to the language ("en", "ar", ...); false when the
    // module "AddrBookUIPlugin" has no file for it (the language stays unchanged).
    // Also sets the application's layout direction to the language's.
    static bool LoadLanguage(const QString& language);
    static QString CurrentLanguage();
    static bool IsRightToLeft();
    // Languages for which translations/AddrBookUIPlugin_<language>.qm exists.
    static QStringList AvailableLanguages();
};

#endif
