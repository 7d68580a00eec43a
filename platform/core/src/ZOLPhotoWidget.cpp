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
    m_pixmap = path.isEmpty() ? QPixmap() : readThumbnail(path);
    update();
    return !m_pixmap.isNull();
}

// The widget shows a thumbnail: a picture larger than 1024 x 1024 is scaled down. Only a JPEG
// or a non-interlaced PNG is decoded at the reduced size; any other picture (an interlaced PNG,
// a BMP, a GIF) is decoded whole first, so one beyond the image reader's allocation limit
// (128 MB by default, some 33 million pixels at 32 bits) is not read at all.
QPixmap ZOLPhotoWidget::readThumbnail(const QString& path)
{
    QImageReader reader(path);
    const QSize sizeFile = reader.size();
    const QSize sizeShown(1024, 1024);
    if (sizeFile.isValid() && (sizeFile.width() > sizeShown.width() ||
                               sizeFile.height() > sizeShown.height()))
        reader.setScaledSize(sizeFile.scaled(sizeShown, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull()) {
        qCDebug(lcHostCore, "ZOLPhotoWidget: cannot read picture %s", qUtf8Printable(path));
        return QPixmap();
    }
    return QPixmap::fromImage(image);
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
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    const QPixmap pixmap = readThumbnail(path);
    if (pixmap.isNull()) {
        // The picture shown stays; the owner tells the user why the file was not taken.
        event->ignore();
        emit photoRefused(path);
        return;
    }
    m_strPath = path;
    m_pixmap = pixmap;
    update();
    event->acceptProposedAction();
    emit photoReset(path);
}
