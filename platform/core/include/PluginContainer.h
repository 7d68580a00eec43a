#ifndef PLUGINCONTAINER_H
#define PLUGINCONTAINER_H

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "HostCoreGlobal.h"

// The host's registry of plug-in objects by identifier (compared without case).
// A plug-in object that is deleted drops out by itself. Safe from any thread.
class HOSTCORE_EXPORT PluginContainer
{
public:
    PluginContainer();
    virtual ~PluginContainer();

    // Replaces an earlier registration of the same id. False for an empty id or null object.
    virtual bool RegisterPlugin(const QString& pluginId, QObject* plugin, int flags);
    virtual bool UnregisterPlugin(const QString& pluginId);
    virtual QStringList PluginIds() const;
    // Presence test.
    virtual bool IsPluginLoaded(const QString& pluginId) const;
    // The registered flags, -1 when absent.
    virtual int PluginFlags(const QString& pluginId) const;
    virtual int PluginCount() const;
    virtual void Clear();
    // Lookup: the object when present and registered with every bit of flags (0 = any).
    virtual QObject* GetPlugin(const QString& pluginId, int flags) const;

private:
    struct Entry
    {
        QString id;
        QPointer<QObject> object;
        int flags = 0;
    };
    static QString keyOf(const QString& pluginId);

    mutable QMutex m_mutex;
    QHash<QString, Entry> m_entries;
};

#endif
