/*
 * Looks up texts by id in per-module Qt translators, which are loaded on first use and cached in
 * one process-wide state. Both tr overloads go through lookup, which tries the current language
 * and then English. LoadLanguage swaps the language and empties its cache, so the other modules
 * load their new files at their next lookup. One mutex guards the language and both caches; it is
 * not recursive, so code holding it must not call lookup or CurrentLanguage.
 */
#include "Change.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QSharedPointer>
#include <QTranslator>

#include "CommonUtils.h"

namespace {
const char kDefaultLanguage[] = "en";
const char kMainModule[] = "AddrBookUIPlugin";
const char kKeySuffix[] = "_KEY";

struct LanguageState
{
    QMutex mutex;
    QString language;  // empty until the first use
    // One translator per module for the current language, and one per module
    // for English, where a text or key the language lacks is taken from; a
    // null entry remembers that the module has no file for it.
    QHash<QString, QSharedPointer<QTranslator>> translators;
    // Survives a language switch, since the English texts stay valid whatever the current language
    // is.
    QHash<QString, QSharedPointer<QTranslator>> fallbacks;
};

LanguageState& state()
{
    static LanguageState instance;
    return instance;
}

QString translationsFolder()
{
    return CommonUtils::GetPluginLibraryPath() + QStringLiteral("/translations");
}

QString fileOf(const QString& module, const QString& language)
{
    return translationsFolder() + QLatin1Char('/') + module + QLatin1Char('_') + language
           + QStringLiteral(".qm");
}

QSharedPointer<QTranslator> loadTranslator(const QString& module, const QString& language)
{
    QSharedPointer<QTranslator> translator(new QTranslator);
    if (!translator->load(fileOf(module, language))) {
        qWarning("Change: no language file %s", qUtf8Printable(fileOf(module, language)));
        return QSharedPointer<QTranslator>();
    }
    return translator;
}

// Caller holds the mutex.
QSharedPointer<QTranslator> cachedTranslator(QHash<QString, QSharedPointer<QTranslator>>& cache,
                                             const QString& module, const QString& language)
{
    auto it = cache.find(module);
    // A failed load is stored as a null entry too, so a missing file is tried and warned about
    // once, not at every lookup. Entries are keyed by module alone, so one cache must never mix
    // languages.
    if (it == cache.end()) {
        it = cache.insert(module, loadTranslator(module, language));
    }
    return it.value();
}

QString translate(const QSharedPointer<QTranslator>& translator, const QString& id)
{
    if (translator.isNull()) {
        return QString();
    }
    // Id-based messages are stored without context, the id as source text.
    return translator->translate(nullptr, id.toUtf8().constData());
}

// The text of the id in the current language, else in English; empty when
// neither has it.
QString lookup(const QString& id, const QString& module)
{
    if (id.isEmpty()) {
        return QString();
    }
    LanguageState& s = state();
    QMutexLocker locker(&s.mutex);
    const QString english = QString::fromLatin1(kDefaultLanguage);
    if (s.language.isEmpty()) {
        s.language = english;
    }
    const QString text = translate(cachedTranslator(s.translators, module, s.language), id);
    // When the language is English already, the fallback would only load the same file again, so
    // an empty text is final here.
    if (!text.isEmpty() || s.language == english) {
        return text;
    }
    return translate(cachedTranslator(s.fallbacks, module, english), id);
}

bool isRightToLeftLanguage(const QString& language)
{
    // QLocale turns a name it does not know into the C locale, which counts as left-to-right.
    return QLocale(language).textDirection() == Qt::RightToLeft;
}
}  // namespace

QString Change::tr(const QString& id, const QString& module)
{
    const QString text = lookup(id, module);
    return text.isEmpty() ? id : text;
}

bool Change::tr(const QString& id, const QString& module, QString& text, QKeySequence& key)
{
    text = tr(id, module);
    if (id.isEmpty()) {
        key = QKeySequence();
        return false;
    }
    // Uses lookup, not tr: for a missing key tr would return the id itself, and "IDS_X_KEY" would
    // then be parsed as a shortcut. A text of blanks only counts as no key.
    const QString keyText = lookup(id + QLatin1String(kKeySuffix), module).trimmed();
    key = keyText.isEmpty() ? QKeySequence()
                            : QKeySequence::fromString(keyText, QKeySequence::PortableText);
    return !key.isEmpty();
}

bool Change::LoadLanguage(const QString& language)
{
    const QString wanted = language.trimmed();
    if (wanted.isEmpty()) {
        return false;
    }
    // Loaded before any state is touched, so a failure leaves the old language and its cache
    // intact.
    QSharedPointer<QTranslator> main = loadTranslator(QString::fromLatin1(kMainModule), wanted);
    if (main.isNull()) {
        return false;
    }
    {
        LanguageState& s = state();
        QMutexLocker locker(&s.mutex);
        s.language = wanted;
        // Without this, modules used before the switch would keep answering in the previous
        // language. The translator loaded above is put back at once, which saves a second read of
        // its file.
        s.translators.clear();
        s.translators.insert(QString::fromLatin1(kMainModule), main);
    }
    // Only a GUI application has a layout direction; the cast gives null for a console application
    // or none. The mutex is released by now, so code that reacts to the change can call tr without
    // a deadlock.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setLayoutDirection(isRightToLeftLanguage(wanted) ? Qt::RightToLeft
                                                                          : Qt::LeftToRight);
    }
    return true;
}

QString Change::CurrentLanguage()
{
    LanguageState& s = state();
    QMutexLocker locker(&s.mutex);
    return s.language.isEmpty() ? QString::fromLatin1(kDefaultLanguage) : s.language;
}

bool Change::IsRightToLeft()
{
    return isRightToLeftLanguage(CurrentLanguage());
}

QStringList Change::AvailableLanguages()
{
    const QString prefix = QString::fromLatin1(kMainModule) + QLatin1Char('_');
    QStringList languages;
    const QStringList files =
        QDir(translationsFolder()).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        // "AddrBookUIPlugin_ar.qm" loses its suffix and then the prefix, which leaves "ar".
        languages.append(QFileInfo(file).completeBaseName().mid(prefix.size()));
    }
    languages.sort();
    return languages;
}
