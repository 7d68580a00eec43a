#include "KrvoSdkContext.h"

#include "krvo_sdk.h"

#include <QDir>

namespace {
QString defaultFolder()
{
    const QByteArray fromEnvironment = qgetenv("KRVO_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return QString::fromLocal8Bit(fromEnvironment);
    return QDir::homePath() + QStringLiteral("/.local/share/krvo-sim");
}
}

KrvoSdkContext& KrvoSdkContext::Instance()
{
    static KrvoSdkContext instance;
    return instance;
}

void KrvoSdkContext::ensureOpen()
{
    if (m_bOpened.load(std::memory_order_acquire))
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_bOpened.load(std::memory_order_relaxed))
        openLocked(defaultFolder());
}

int KrvoSdkContext::openLocked(const QString& folder)
{
    m_bOpened.store(true, std::memory_order_release);
    m_folder = QDir::cleanPath(QDir(folder).absolutePath());
    m_store.Close();
    if (!QDir().mkpath(m_folder)) {
        m_device.Load(QString());
        return KRVO_ERR_STORAGE;
    }
    m_device.Load(m_folder + QStringLiteral("/device.ini"));
    return m_store.Open(QFile::encodeName(m_folder + QStringLiteral("/phonebook.db")).toStdString());
}

int KrvoSdkContext::SetDataDirectory(const QString& folder)
{
    if (folder.isEmpty())
        return KRVO_ERR_INVALID_ARG;
    std::lock_guard<std::mutex> lock(m_mutex);
    return openLocked(folder);
}

QString KrvoSdkContext::DataDirectory()
{
    ensureOpen();
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_folder;
}

QString KrvoSdkContext::SubFolder(const QString& name)
{
    const QString path = DataDirectory() + QLatin1Char('/') + name;
    if (!QDir().mkpath(path))
        return QString();
    return path + QLatin1Char('/');
}
