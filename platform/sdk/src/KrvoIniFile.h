#ifndef KRVO_INI_FILE_H
#define KRVO_INI_FILE_H

#include <QByteArray>
#include <QHash>
#include <QString>

// The values of a hand-editable INI file: "[Section]" lines, "key=value" lines, and
// comment lines starting with ';' or '#'. Sections and keys match without regard to case.
class KrvoIniFile {
public:
    static KrvoIniFile Parse(const QByteArray& content);

    QString Text(const char* section, const char* key) const;
    int Int(const char* section, const char* key, int fallback, bool (*valid)(int)) const;
    bool Bool(const char* section, const char* key, bool fallback) const;

private:
    static QString id(const QString& section, const QString& key);
    QHash<QString, QString> m_values;
};

#endif
