#include "KrvoIniFile.h"

#include <QStringList>

KrvoIniFile KrvoIniFile::Parse(const QByteArray& content)
{
    KrvoIniFile ini;
    QString section;
    const QStringList lines = QString::fromUtf8(content).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        ini.m_values.insert(id(section, line.left(equals).trimmed()), line.mid(equals + 1).trimmed());
    }
    return ini;
}

QString KrvoIniFile::id(const QString& section, const QString& key)
{
    return section.toLower() + QLatin1Char('/') + key.toLower();
}

QString KrvoIniFile::Text(const char* section, const char* key) const
{
    return m_values.value(id(QLatin1String(section), QLatin1String(key)));
}

int KrvoIniFile::Int(const char* section, const char* key, int fallback, bool (*valid)(int)) const
{
    bool ok = false;
    const int value = Text(section, key).toInt(&ok);
    return ok && valid(value) ? value : fallback;
}

bool KrvoIniFile::Bool(const char* section, const char* key, bool fallback) const
{
    const QString text = Text(section, key).toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no"))
        return false;
    return fallback;
}
