/*
 * Lists the available languages as an exclusive group, loads the one chosen, keeps it in the
 * settings and announces it by notification. RestoreLanguage reads the same setting back, so both
 * sides share the group and key names below.
 */
#include "HostLanguageMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QLocale>

#include "Change.h"
#include "CommonUtils.h"
#include "HostNotificationNames.h"

namespace {
const char kSettingsGroup[] = "host";
const char kSettingsKey[] = "language";
}

HostLanguageMenu::HostLanguageMenu(QWidget* parent)
    : QMenu(parent), m_pgroupLanguages(new QActionGroup(this))
{
    m_texts.Add(this, "IDS_HOST_MENU_LANGUAGE");
    const QString strCurrent = Change::CurrentLanguage();
    const QStringList listLanguages = Change::AvailableLanguages();
    for (const QString& strLanguage : listLanguages) {
        const QLocale locale(strLanguage);
        // Qt may have no native name for a code; the code then stands alone. Otherwise "de"
        // becomes "Deutsch (de)".
        const QString strName = locale.nativeLanguageName().isEmpty()
                                    ? strLanguage
                                    : QStringLiteral("%1 (%2)").arg(locale.nativeLanguageName(),
                                                                    strLanguage);
        QAction* paction = addAction(strName);
        paction->setCheckable(true);
        // The slot needs the bare code, which the visible label no longer is.
        paction->setData(strLanguage);
        paction->setChecked(strLanguage == strCurrent);
        m_pgroupLanguages->addAction(paction);
    }
    // Without language files there is no text to take, so this one stays as written.
    if (listLanguages.isEmpty())
        addAction(tr("No language files installed"))->setEnabled(false);
    connect(m_pgroupLanguages, &QActionGroup::triggered, this, &HostLanguageMenu::OnLanguageChosen);
}

void HostLanguageMenu::OnLanguageChosen(QAction* paction)
{
    const QString strLanguage = paction->data().toString();
    // A language that fails to load is not saved, so the setting keeps the last one that worked.
    if (!Change::LoadLanguage(strLanguage)) {
        qWarning("language %s could not be loaded", qUtf8Printable(strLanguage));
        return;
    }
    CommonUtils::SetSettings(QLatin1String(kSettingsGroup), QLatin1String(kSettingsKey), strLanguage);
    // Sent after the load, so that listeners fetch their texts in the new language.
    emit hostNotification(HOST_NOTIFY_LANGUAGE, 0, 0);
}

// Returns false both when no language was kept and when loading fails; just the failure is logged.
// It moves no check mark and sends no notification: the constructor ticks the language that is
// current when the menu is built, so a later restore does not show there.
bool HostLanguageMenu::RestoreLanguage()
{
    const QString strLanguage =
        CommonUtils::GetSettings(QLatin1String(kSettingsGroup), QLatin1String(kSettingsKey));
    if (strLanguage.isEmpty())
        return false;
    if (!Change::LoadLanguage(strLanguage)) {
        qWarning("the kept language %s could not be loaded", qUtf8Printable(strLanguage));
        return false;
    }
    return true;
}
