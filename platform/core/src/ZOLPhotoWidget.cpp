#include "ZOLPhotoWidget.h"
#include "HostCoreLog.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

ZOLPhotoWidget::ZOLPhotoWidget(QWidget* parent)
    : QWidget(parent)
    , m_bMouseEnabled(false)
{
    setObjectName(QStringLiteral("ZOLPhotoWidget"));
    setAcceptDrops(false);
}

bool ZOLPhotoWidget::SetPixmap(const QString& path)
{
    m_strPath = path;
    m_pixmap = QPixmap();
    if (!path.isEmpty()) {
        QImageReader reader(path);
        // The widget shows a thumbnail: a photo of any size is decoded at most at this size,
        // so that neither its memory nor the reader's allocation limit depends on the file.
        const QSize sizeFile = reader.size();
        const QSize sizeShown(1024, 1024);
        if (sizeFile.isValid() && (sizeFile.width() > sizeShown.width() ||
                                   sizeFile.height() > sizeShown.height()))
            reader.setScaledSize(sizeFile.scaled(sizeShown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        const QImage image = reader.read();
        if (!image.isNull()) {
            m_pixmap = QPixmap::fromImage(image);
        } else {
            qCDebug(lcHostCore, "ZOLPhotoWidget: cannot read picture %s", qUtf8Printable(path));
        }
    }
    update();
    return !m_pixmap.isNull();
}

QString ZOLPhotoWidget::GetPixmapPath() const
{
    return m_strPath;
}

bool ZOLPhotoWidget::HasPixmap() const
{
    return !m_pixmap.isNull();
}

void ZOLPhotoWidget::SetMouseEnable(bool enable)
{
    m_bMouseEnabled = enable;
    setAcceptDrops(enable);
    setCursor(enable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool ZOLPhotoWidget::IsMouseEnabled() const
{
    return m_bMouseEnabled;
}

void ZOLPhotoWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(area, palette().base());
    if (!m_pixmap.isNull()) {
        const QPixmap scaled = m_pixmap.scaled(area.size(), Qt::KeepAspectRatio,
                                               Qt::SmoothTransformation);
        const QPoint origin(area.center().x() - scaled.width() / 2,
                            area.center().y() - scaled.height() / 2);
        painter.drawPixmap(origin, scaled);
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(area);
}

void ZOLPhotoWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event != nullptr && m_bMouseEnabled && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint())) {
        emit onClicked();
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

QString ZOLPhotoWidget::droppedPicturePath(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasUrls() || mime->urls().size() != 1) {
        return QString();
    }
    const QUrl url = mime->urls().constFirst();
    if (!url.isLocalFile()) {
        return QString();
    }
    const QString path = url.toLocalFile();
    const QByteArray format = QImageReader::imageFormat(path);
    return QFileInfo(path).isFile() && !format.isEmpty() ? path : QString();
}

void ZOLPhotoWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_bMouseEnabled && !droppedPicturePath(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void ZOLPhotoWidget::dropEvent(QDropEvent* event)
{
    const QString path = m_bMouseEnabled ? droppedPicturePath(event->mimeData()) : QString();
    if (path.isEmpty() || !SetPixmap(path)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    emit photoReset(path);
}
