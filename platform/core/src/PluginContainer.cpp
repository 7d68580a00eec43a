/*
 * Keeps plug-in objects under their ids and finds them again by id and capability flags. Ids are
 * compared without regard to case or surrounding spaces, and the map is used under one mutex. An
 * entry whose object pointer has become null counts as not loaded, but stays in the map until it
 * is removed, replaced or cleared.
 */
#include "PluginContainer.h"

#include <QMutexLocker>

PluginContainer::PluginContainer() = default;

PluginContainer::~PluginContainer() = default;

QString PluginContainer::keyOf(const QString& pluginId)
{
    return pluginId.trimmed().toUpper();
}

bool PluginContainer::RegisterPlugin(const QString& pluginId, QObject* plugin, int flags)
{
    const QString key = keyOf(pluginId);
    if (key.isEmpty() || plugin == nullptr) {
        return false;
    }
    QMutexLocker locker(&m_mutex);
    Entry entry;
    entry.id = pluginId.trimmed();
    entry.object = plugin;
    entry.flags = flags;
    // Registering an id again replaces the object and flags stored before.
    m_entries.insert(key, entry);
    return true;
}

bool PluginContainer::UnregisterPlugin(const QString& pluginId)
{
    QMutexLocker locker(&m_mutex);
    return m_entries.remove(keyOf(pluginId)) > 0;
}

QStringList PluginContainer::PluginIds() const
{
    QMutexLocker locker(&m_mutex);
    QStringList ids;
    for (const Entry& entry : m_entries) {
        if (!entry.object.isNull()) {
            ids.append(entry.id);
        }
    }
    ids.sort(Qt::CaseInsensitive);
    return ids;
}

bool PluginContainer::IsPluginLoaded(const QString& pluginId) const
{
    // Flags of 0 pass the test in GetPlugin for any entry.
    return GetPlugin(pluginId, 0) != nullptr;
}

int PluginContainer::PluginFlags(const QString& pluginId) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_entries.constFind(keyOf(pluginId));
    if (it == m_entries.constEnd() || it->object.isNull()) {
        // Tells a missing plug-in from one registered with flags 0.
        return -1;
    }
    return it->flags;
}

int PluginContainer::PluginCount() const
{
    // PluginIds takes the lock and leaves out entries without an object.
    return PluginIds().size();
}

void PluginContainer::Clear()
{
    QMutexLocker locker(&m_mutex);
    m_entries.clear();
}

QObject* PluginContainer::GetPlugin(const QString& pluginId, int flags) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_entries.constFind(keyOf(pluginId));
    if (it == m_entries.constEnd() || it->object.isNull()) {
        return nullptr;
    }
    // All requested bits must be present: flags 0x1001 satisfy a request for 0x0001 but not one
    // for 0x0011.
    if ((it->flags & flags) != flags) {
        return nullptr;
    }
    return it->object.data();
}
