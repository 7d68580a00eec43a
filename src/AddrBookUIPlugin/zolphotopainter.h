#ifndef ZOLPHOTOPAINTER_H
#define ZOLPHOTOPAINTER_H

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QImage;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QPixmap;

// How the crop rectangle resizes.
enum eumScaleType
{
    SCALE_TYPE_FIXED = 0, // keeps the 98:125 proportion of a contact picture
    SCALE_TYPE_FREE = 1
};

// What a drag does.
enum eumMoveType
{
    MOVE_TYPE_TOP_LEFT = 0,
    MOVE_TYPE_TOP_RIGHT = 1,
    MOVE_TYPE_BOTTOM_LEFT = 2,
    MOVE_TYPE_BOTTOM_RIGHT = 3,
    MOVE_TYPE_CENTER = 4,
    MOVE_TYPE_LEFT = 5,
    MOVE_TYPE_RIGHT = 6,
    MOVE_TYPE_TOP = 7,
    MOVE_TYPE_BOTTOM = 8,
    MOVE_TYPE_NONE = 9
};

// Shows a picture scaled into a fixed area and lets the user place a crop rectangle on it.
// After every change the pixels under the rectangle are rendered into a 98 x 125 capture,
// which is reported with selectPixmapChange (the painter keeps owning it).
class ZOLPhotoPainter : public QWidget
{
    Q_OBJECT

public:
    // Indices of m_rectHandles.
    enum HandleIndex
    {
        HANDLE_TOP_LEFT = 0,
        HANDLE_TOP_RIGHT,
        HANDLE_BOTTOM_LEFT,
        HANDLE_BOTTOM_RIGHT,
        HANDLE_LEFT,
        HANDLE_RIGHT,
        HANDLE_TOP,
        HANDLE_BOTTOM,
        HANDLE_COUNT
    };

    explicit ZOLPhotoPainter(QWidget* parent = nullptr);
    ~ZOLPhotoPainter() override;

    static QRect DisplayArea();
    static QRectF DefaultCrop();

    // Loads the picture through AddrBookPictureReader, at most the size it allows.
    void setImagePath(const QString& strPath);
    // The picture read from strPath, already bounded; a null image shows nothing.
    void setImage(const QString& strPath, const QImage& image);
    void setScaleType(eumScaleType enType);
    void clear();
    void InitPaintRect();
    void capturePixmap();

    QString imagePath() const { return m_strImagePath; }
    // True while a picture with pixels is loaded.
    bool hasImage() const;
    QRectF cropRect() const { return m_rectCrop; }
    QRectF drawnRect() const { return m_rectDrawn; }
    QRect pictureRect() const { return m_rectPicture; }
    eumScaleType scaleType() const { return m_enScaleType; }
    eumMoveType moveType() const { return m_enMoveType; }
    QRectF handleRect(HandleIndex enIndex) const { return m_rectHandles[enIndex]; }
    const QPixmap* capture() const { return m_pCapture; }

signals:
    // Carries the painter's own capture, overwritten by the next one; null when the loaded
    // picture has no pixels (an unreadable file), so there is nothing to save.
    void selectPixmapChange(QPixmap* pixmap);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void calculatePaintRect(eumMoveType enType, QMouseEvent* event);
    void handleDragCenter(QMouseEvent* event);
    bool handleDragTop_Left_TopLeft(eumMoveType enType, QMouseEvent* event);
    bool handleDragTopRight(QMouseEvent* event);
    bool handleDragBottomLeft(QMouseEvent* event);
    bool handleDragBottom_Right_BottomRight(eumMoveType enType, QMouseEvent* event);

    QSizeF resetCropSize() const;
    QSizeF minimumFixedSize() const;
    bool resizeCrop(eumMoveType enType, const QPointF& ptPointer);
    void updateHandles();
    void updateCursorAndMoveType(const QPointF& ptPointer);
    void drawFrame(QPainter& painter) const;

    QString m_strImagePath;
    QPixmap* m_pPicture;
    QRectF m_rectCrop;
    QRect m_rectPicture;
    QRectF m_rectDrawn;
    bool m_bPressed;
    QPointF m_ptLastPos;
    QRectF m_rectHandles[HANDLE_COUNT];
    QPixmap* m_pCapture;
    eumScaleType m_enScaleType;
    eumMoveType m_enMoveType;
    int m_iTracking;
    int m_iMinWidth;
    int m_iMinHeight;
};

#endif
