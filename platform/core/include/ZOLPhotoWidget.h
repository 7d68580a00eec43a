#ifndef ZOLPHOTOWIDGET_H
#define ZOLPHOTOWIDGET_H

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "HostCoreGlobal.h"

class QMimeData;

// Shows a contact picture scaled into the widget, or an empty frame. While the
// mouse is enabled a left click emits onClicked() and dropping a picture file
// on it shows that picture and emits photoReset(path); a dropped file that cannot be read
// leaves the widget as it was and emits photoRefused(path).
class HOSTCORE_EXPORT ZOLPhotoWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZOLPhotoWidget(QWidget* parent = nullptr);

    // False when the file cannot be read as a picture (the widget is then empty).
    bool SetPixmap(const QString& path);
    QString GetPixmapPath() const;
    bool HasPixmap() const;
    void SetMouseEnable(bool enable);
    bool IsMouseEnabled() const;

signals:
    void onClicked();
    void photoReset(QString path);
    void photoRefused(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static QString droppedPicturePath(const QMimeData* mime);
    static QPixmap readThumbnail(const QString& path);

    QString m_strPath;
    QPixmap m_pixmap;
    bool m_bMouseEnabled;
};

#endif
