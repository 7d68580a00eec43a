/*
 * Lets the user drag and resize a crop rectangle over a picture scaled to fit a fixed widget, and
 * renders the pixels under it into a small capture. Loading goes through setImage, which has
 * InitPaintRect place the picture and fit the crop before capturePixmap samples it and emits the
 * signal. A mouse move picks an action from the handle rectangles, changes m_rectCrop in widget
 * coordinates, then captures and repaints. paintEvent refreshes those handle rectangles, so hit
 * testing relies on the last paint. m_rectDrawn both bounds the crop and gives the scale between
 * widget and picture pixels.
 */
#include "zolphotopainter.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "AddrBookLog.h"
#include "AddrBookPictureReader.h"

namespace {

// QRect takes both corner points as inclusive, so the area is 314 x 285 pixels.
const QRect kDisplayArea(QPoint(0, 0), QPoint(313, 284));
const QRectF kDefaultCrop(0, 0, 98, 125);
// Width over height of a contact picture, which the fixed mode keeps.
const qreal kFixedRatio = kDefaultCrop.width() / kDefaultCrop.height();
const int kHandleSize = 4;
// The right handle is one pixel narrower than the others.
const int kRightHandleWidth = 3;

// A corner handle passes two of these four edge tests, so resizeCrop takes both sizes from the
// pointer; an edge handle passes one and leaves the other size to the proportion or unchanged.
bool MovesLeftEdge(eumMoveType enType)
{
    return enType == MOVE_TYPE_TOP_LEFT || enType == MOVE_TYPE_BOTTOM_LEFT || enType == MOVE_TYPE_LEFT;
}

bool MovesRightEdge(eumMoveType enType)
{
    return enType == MOVE_TYPE_TOP_RIGHT || enType == MOVE_TYPE_BOTTOM_RIGHT || enType == MOVE_TYPE_RIGHT;
}

bool MovesTopEdge(eumMoveType enType)
{
    return enType == MOVE_TYPE_TOP_LEFT || enType == MOVE_TYPE_TOP_RIGHT || enType == MOVE_TYPE_TOP;
}

bool MovesBottomEdge(eumMoveType enType)
{
    return enType == MOVE_TYPE_BOTTOM_LEFT || enType == MOVE_TYPE_BOTTOM_RIGHT
        || enType == MOVE_TYPE_BOTTOM;
}

bool IsCorner(eumMoveType enType)
{
    return enType == MOVE_TYPE_TOP_LEFT || enType == MOVE_TYPE_TOP_RIGHT
        || enType == MOVE_TYPE_BOTTOM_LEFT || enType == MOVE_TYPE_BOTTOM_RIGHT;
}

// The corner that stays put while resizing: bottom-right for the top-left, left and top
// handles, bottom-left for top-right, top-right for bottom-left, top-left for the others.
bool AnchorsRight(eumMoveType enType)
{
    return enType == MOVE_TYPE_TOP_LEFT || enType == MOVE_TYPE_BOTTOM_LEFT || enType == MOVE_TYPE_LEFT
        || enType == MOVE_TYPE_TOP;
}

bool AnchorsBottom(eumMoveType enType)
{
    return enType == MOVE_TYPE_TOP_LEFT || enType == MOVE_TYPE_TOP_RIGHT || enType == MOVE_TYPE_LEFT
        || enType == MOVE_TYPE_TOP;
}

} // namespace

ZOLPhotoPainter::ZOLPhotoPainter(QWidget* parent)
    : QWidget(parent)
    , m_strImagePath()
    , m_pPicture(nullptr)
    , m_rectCrop(kDefaultCrop)
    , m_rectPicture(kDisplayArea)
    , m_rectDrawn(kDisplayArea)
    , m_bPressed(false)
    , m_ptLastPos(0, 0)
    , m_pCapture(new QPixmap(kDefaultCrop.size().toSize()))
    , m_enScaleType(SCALE_TYPE_FIXED)
    , m_enMoveType(MOVE_TYPE_NONE)
    , m_iTracking(1)
    , m_iMinWidth(10)
    , m_iMinHeight(10)
{
    // A new QPixmap has undefined content, so it is filled before capture() can hand it out.
    m_pCapture->fill(Qt::white);
    // Moves must arrive with no button held, because hovering sets the cursor, the move type and
    // m_ptLastPos before a press.
    setMouseTracking(true);
    // With the widget exactly as large as the display area, mouse positions can be compared with
    // the crop and drawn rectangles without mapping.
    setFixedSize(kDisplayArea.size());
}

ZOLPhotoPainter::~ZOLPhotoPainter()
{
    // The capture dies with the painter, so a pointer received from selectPixmapChange must not be
    // used after this.
    delete m_pPicture;
    delete m_pCapture;
}

QRect ZOLPhotoPainter::DisplayArea()
{
    return kDisplayArea;
}

QRectF ZOLPhotoPainter::DefaultCrop()
{
    return kDefaultCrop;
}

bool ZOLPhotoPainter::hasImage() const
{
    return m_pPicture && !m_pPicture->isNull();
}

void ZOLPhotoPainter::setImagePath(const QString& strPath)
{
    // An image that is still null after the read is passed on as well; setImage then replaces the
    // earlier picture and the signal carries null.
    QImage image;
    AddrBookPictureReader::Read(strPath, image);
    setImage(strPath, image);
}

void ZOLPhotoPainter::setImage(const QString& strPath, const QImage& image)
{
    m_strImagePath = strPath;
    delete m_pPicture;
    // A null image gives a null pixmap behind a non-null pointer. Later code tells the two apart:
    // no pointer means nothing was loaded, a null pixmap means the picture has no pixels.
    m_pPicture = new QPixmap(QPixmap::fromImage(image));
    // This must come before the capture, which converts the crop with the rectangles set here.
    InitPaintRect();
    capturePixmap();
    repaint();
}

void ZOLPhotoPainter::setScaleType(eumScaleType enType)
{
    // Only a change from free to fixed has to reshape the crop; every other call just stores the
    // mode.
    if (enType != SCALE_TYPE_FIXED || m_enScaleType != SCALE_TYPE_FREE) {
        m_enScaleType = enType;
        return;
    }
    int iWidth = int(m_rectCrop.width());
    int iHeight = 0;
    // The crop shrinks along its longer side, in whole pixels: 200 x 100 gives 200 * 125 / 98 =
    // 255 >= 100, so the height stays 100 and the width becomes 78. A crop of 50 x 200 gives 63 <
    // 200, so it becomes 50 x 63.
    if (iWidth * 125 / 98 >= m_rectCrop.height()) {
        iHeight = int(m_rectCrop.height());
        iWidth = 98 * iHeight / 125;
    } else {
        iHeight = iWidth * 125 / 98;
    }
    QSizeF sizeFitted(iWidth, iHeight);
    if (iWidth < m_iMinWidth || iHeight < m_iMinHeight)
        sizeFitted = minimumFixedSize();
    // The minimum size can be larger than the old crop: 10 x 10 is first fitted to 7 x 10 and then
    // raised to 10 x 12.76. If that crosses the picture's border, both the crop and the free mode
    // stay as they were.
    const QRectF rectFitted(m_rectCrop.topLeft(), sizeFitted);
    if (!m_rectDrawn.contains(rectFitted))
        return;
    m_rectCrop = rectFitted;
    m_enScaleType = enType;
    capturePixmap();
    repaint();
}

void ZOLPhotoPainter::clear()
{
    // The crop and scale type survive, and neither a signal nor a repaint is issued here.
    m_strImagePath = QString::fromLatin1("");
    delete m_pPicture;
    m_pPicture = nullptr;
}

void ZOLPhotoPainter::InitPaintRect()
{
    if (!m_pPicture) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return;
    }
    m_rectPicture = m_pPicture->rect();
    const int iWidth = m_rectPicture.width();
    const int iHeight = m_rectPicture.height();
    const int iAreaWidth = kDisplayArea.width();
    const int iAreaHeight = kDisplayArea.height();
    // A positive margin means the picture, scaled to full height, is narrower than the area. For
    // 600 x 800, 285 * 600 / 800 is 213, so the margin is 101 and the picture is drawn at x 50.5,
    // 213 wide.
    const int iMarginX = iHeight != 0 ? iAreaWidth - (iAreaHeight * iWidth / iHeight) : 0;
    if (iHeight != 0 && iMarginX > 0) {
        // Taller than the area: full height, centred horizontally; at least a pixel wide.
        const int iMargin = qMin(iMarginX, iAreaWidth - 1);
        m_rectDrawn = QRectF(iMargin / 2.0, 0, iAreaWidth - iMargin, iAreaHeight);
    } else {
        qCDebug(lcAddrBook, " image process NO.2");
        if (iWidth != 0) {
            // Here the width fills the area. For 800 x 600 the height is 314 * 600 / 800 = 235,
            // the margin 50, and the picture is drawn at y 25. The limit keeps very flat pictures
            // one pixel high, so the capture never divides by zero.
            const int iMarginY = qMin(iAreaHeight - (iAreaWidth * iHeight / iWidth), iAreaHeight - 1);
            m_rectDrawn = QRectF(0, iMarginY / 2.0, iAreaWidth, iAreaHeight - iMarginY);
        } else {
            // A picture without pixels has no proportion to keep, so it gets the whole area.
            m_rectDrawn = QRectF(kDisplayArea);
        }
    }
    // A crop that still fits is kept from the previous picture; otherwise it restarts at the drawn
    // picture's top-left corner.
    if (!m_rectDrawn.contains(m_rectCrop))
        m_rectCrop = QRectF(m_rectDrawn.topLeft(), resetCropSize());
}

// The crop a picture starts with: at most the default size; in fixed mode the largest
// rectangle of the contact picture's proportion that fits the drawn picture.
QSizeF ZOLPhotoPainter::resetCropSize() const
{
    if (m_enScaleType != SCALE_TYPE_FIXED) {
        return QSizeF(qMin(kDefaultCrop.width(), m_rectDrawn.width()),
                      qMin(kDefaultCrop.height(), m_rectDrawn.height()));
    }
    // For a picture drawn 314 x 50, the height limits the width to 50 * 0.784 = 39.2, giving a
    // crop of 39.2 x 50. On a very narrow picture the result can be below the minimum width, and
    // resizeCrop then refuses every resize because its minimum does not fit.
    const qreal dWidth = qMin(qMin(kDefaultCrop.width(), m_rectDrawn.width()),
                              m_rectDrawn.height() * kFixedRatio);
    return QSizeF(dWidth, dWidth / kFixedRatio);
}

// The smallest crop of the fixed mode: the minimum width, and the height that keeps the
// proportion (which is above the minimum height).
QSizeF ZOLPhotoPainter::minimumFixedSize() const
{
    // With a minimum width of 10 the height is 10 / 0.784, about 12.76.
    return QSizeF(m_iMinWidth, qMax<qreal>(m_iMinHeight, m_iMinWidth / kFixedRatio));
}

void ZOLPhotoPainter::capturePixmap()
{
    if (!m_pPicture) {
        AddrBookLog::ArgIsNull(__FILE__, __func__, __LINE__);
        return;
    }
    if (m_rectDrawn.width() == 0 || m_rectDrawn.height() == 0)
        return;
    // Transparent pictures must not show what an earlier capture left.
    m_pCapture->fill(Qt::white);
    if (m_pPicture->isNull()) {
        // Nothing to crop: tell the editor there is no picture to save.
        emit selectPixmapChange(nullptr);
        return;
    }
    const int iWidth = m_rectPicture.width();
    const int iHeight = m_rectPicture.height();
    // Converts the crop from widget to picture pixels. With an 800 x 600 picture drawn at (0, 25)
    // as 314 x 235, a 98 x 125 crop at (0, 25) becomes the source rectangle (0, 0, 249, 319).
    int iLeft = int((m_rectCrop.x() - int(m_rectDrawn.x())) * iWidth / m_rectDrawn.width());
    int iTop = int((m_rectCrop.y() - int(m_rectDrawn.y())) * iHeight / m_rectDrawn.height());
    int iCropWidth = int(iWidth * m_rectCrop.width() / m_rectDrawn.width());
    int iCropHeight = int(iHeight * m_rectCrop.height() / m_rectDrawn.height());
    // A rectangle narrower than a pixel of a small picture still takes one pixel (an empty
    // source rectangle would draw the whole picture), and none reaches past the picture.
    iLeft = qBound(0, iLeft, iWidth - 1);
    iTop = qBound(0, iTop, iHeight - 1);
    // The bounds rely on iLeft and iTop being limited first, which leaves at least one pixel to
    // the right and below.
    iCropWidth = qBound(1, iCropWidth, iWidth - iLeft);
    iCropHeight = qBound(1, iCropHeight, iHeight - iTop);

    QPainter painter(m_pCapture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The source is stretched to fill the whole capture, so a free crop of another proportion
    // comes out distorted.
    painter.drawPixmap(m_pCapture->rect(), *m_pPicture, QRect(iLeft, iTop, iCropWidth, iCropHeight));
    // Painting ends before the signal, so receivers get a finished pixmap that no painter is
    // using.
    painter.end();
    emit selectPixmapChange(m_pCapture);
}

void ZOLPhotoPainter::mousePressEvent(QMouseEvent* event)
{
    // The handles lie inside the crop, so this one test also accepts presses on them. The action
    // itself comes from the move events.
    if (m_rectCrop.contains(event->position()))
        m_bPressed = true;
}

void ZOLPhotoPainter::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    m_bPressed = false;
    // Lets the next move choose an action again.
    m_iTracking = 1;
}

void ZOLPhotoPainter::mouseMoveEvent(QMouseEvent* event)
{
    // The first move after a press chooses the action once more and then locks it until release.
    // Without the lock, a pointer slipping off a handle would turn a resize into a move.
    if (m_iTracking == 1) {
        updateCursorAndMoveType(event->position());
        if (m_bPressed)
            m_iTracking = 0;
    }
    calculatePaintRect(m_enMoveType, event);
    // Updated while hovering too, so the first step of a drag is measured from the last position
    // before it.
    m_ptLastPos = event->position();
}

void ZOLPhotoPainter::updateCursorAndMoveType(const QPointF& ptPointer)
{
    struct Target
    {
        HandleIndex enHandle;
        Qt::CursorShape enCursor;
        eumMoveType enMove;
    };
    static const Target kTargets[] = {
        {HANDLE_TOP_LEFT, Qt::SizeFDiagCursor, MOVE_TYPE_TOP_LEFT},
        {HANDLE_TOP_RIGHT, Qt::SizeBDiagCursor, MOVE_TYPE_TOP_RIGHT},
        {HANDLE_BOTTOM_LEFT, Qt::SizeBDiagCursor, MOVE_TYPE_BOTTOM_LEFT},
        {HANDLE_BOTTOM_RIGHT, Qt::SizeFDiagCursor, MOVE_TYPE_BOTTOM_RIGHT},
        {HANDLE_TOP, Qt::SizeVerCursor, MOVE_TYPE_TOP},
        {HANDLE_BOTTOM, Qt::SizeVerCursor, MOVE_TYPE_BOTTOM},
        {HANDLE_RIGHT, Qt::SizeHorCursor, MOVE_TYPE_RIGHT},
        {HANDLE_LEFT, Qt::SizeHorCursor, MOVE_TYPE_LEFT},
    };
    // Handles are tested before the crop, which contains them, and corners before edges. On a crop
    // 10 wide, the top handle spans 3 to 7 and overlaps the corners at 0 to 4 and 6 to 10, where
    // the corner wins.
    for (const Target& target : kTargets) {
        if (m_rectHandles[target.enHandle].contains(ptPointer)) {
            setCursor(target.enCursor);
            m_enMoveType = target.enMove;
            return;
        }
    }
    if (m_rectCrop.contains(ptPointer)) {
        setCursor(Qt::SizeAllCursor);
        m_enMoveType = MOVE_TYPE_CENTER;
        return;
    }
    // The move type is left alone, so a fast first move that leaves the crop after a press still
    // performs the action chosen while hovering.
    setCursor(Qt::ArrowCursor);
}

void ZOLPhotoPainter::calculatePaintRect(eumMoveType enType, QMouseEvent* event)
{
    if (!m_bPressed || enType == MOVE_TYPE_NONE)
        return;
    bool bChanged = false;
    switch (enType) {
    case MOVE_TYPE_TOP_LEFT:
    case MOVE_TYPE_LEFT:
    case MOVE_TYPE_TOP:
        bChanged = handleDragTop_Left_TopLeft(enType, event);
        break;
    case MOVE_TYPE_TOP_RIGHT:
        bChanged = handleDragTopRight(event);
        break;
    case MOVE_TYPE_BOTTOM_LEFT:
        bChanged = handleDragBottomLeft(event);
        break;
    case MOVE_TYPE_BOTTOM_RIGHT:
    case MOVE_TYPE_RIGHT:
    case MOVE_TYPE_BOTTOM:
        bChanged = handleDragBottom_Right_BottomRight(enType, event);
        break;
    case MOVE_TYPE_CENTER:
        handleDragCenter(event);
        bChanged = true;
        break;
    default:
        break;
    }
    if (bChanged) {
        capturePixmap();
        // An immediate repaint also moves the handle rectangles, so the next hit test matches the
        // new crop.
        repaint();
    }
}

void ZOLPhotoPainter::handleDragCenter(QMouseEvent* event)
{
    const QPointF ptDelta = event->position() - m_ptLastPos;
    const QRectF rectMoved = m_rectCrop.translated(ptDelta);
    if (m_rectDrawn.contains(rectMoved)) {
        m_rectCrop = rectMoved;
        return;
    }
    const bool bTopLeft = m_rectDrawn.contains(rectMoved.topLeft());
    const bool bTopRight = m_rectDrawn.contains(rectMoved.topRight());
    const bool bBottomLeft = m_rectDrawn.contains(rectMoved.bottomLeft());
    const bool bBottomRight = m_rectDrawn.contains(rectMoved.bottomRight());
    // Two corners inside mean that one border was crossed, and the crop may still slide along it.
    // With fewer inside, as when leaving through a corner, the step is dropped.
    const int iInside = int(bTopLeft) + int(bTopRight) + int(bBottomLeft) + int(bBottomRight);
    if (iInside != 2)
        return;
    QRectF rectSlid;
    // Both left or both right corners inside mean a side border was crossed, so only the vertical
    // part is applied. In a picture drawn to x 314, a crop at (200, 50), 98 wide, moved by (30, 5)
    // goes to (200, 55); it does not snap to the border.
    if ((bTopLeft && bBottomLeft) || (bTopRight && bBottomRight))
        rectSlid = m_rectCrop.translated(0, ptDelta.y());
    else if ((bTopLeft && bTopRight) || (bBottomLeft && bBottomRight))
        rectSlid = m_rectCrop.translated(ptDelta.x(), 0);
    else
        return;
    if (m_rectDrawn.contains(rectSlid))
        m_rectCrop = rectSlid;
}

bool ZOLPhotoPainter::handleDragTop_Left_TopLeft(eumMoveType enType, QMouseEvent* event)
{
    return resizeCrop(enType, event->position());
}

bool ZOLPhotoPainter::handleDragTopRight(QMouseEvent* event)
{
    return resizeCrop(MOVE_TYPE_TOP_RIGHT, event->position());
}

bool ZOLPhotoPainter::handleDragBottomLeft(QMouseEvent* event)
{
    return resizeCrop(MOVE_TYPE_BOTTOM_LEFT, event->position());
}

bool ZOLPhotoPainter::handleDragBottom_Right_BottomRight(eumMoveType enType, QMouseEvent* event)
{
    return resizeCrop(enType, event->position());
}

// One resize step: the dragged edges follow the pointer, then the proportion (fixed mode)
// and the minimum size are applied around the corner that does not move. The crop changes
// only when the result lies inside the drawn picture.
bool ZOLPhotoPainter::resizeCrop(eumMoveType enType, const QPointF& ptPointer)
{
    // Sizes are measured from the opposite edge to the pointer and turn negative once the pointer
    // passes that edge; the minimum below then applies, so the crop never flips over.
    qreal dWidth = m_rectCrop.width();
    qreal dHeight = m_rectCrop.height();
    if (MovesLeftEdge(enType))
        dWidth = m_rectCrop.right() - ptPointer.x();
    else if (MovesRightEdge(enType))
        dWidth = ptPointer.x() - m_rectCrop.left();
    if (MovesTopEdge(enType))
        dHeight = m_rectCrop.bottom() - ptPointer.y();
    else if (MovesBottomEdge(enType))
        dHeight = ptPointer.y() - m_rectCrop.top();

    if (m_enScaleType == SCALE_TYPE_FIXED) {
        const qreal dProportional = dWidth / kFixedRatio;
        // At a corner the side that gives the larger crop leads. From a 98 x 125 crop, dragging
        // bottom-right to 147 x 135 gives a proportional height of 187.5, which is not below 135,
        // so the result is 147 x 187.5.
        const bool bWidthLeads = enType == MOVE_TYPE_LEFT || enType == MOVE_TYPE_RIGHT
            || (IsCorner(enType) && dHeight <= dProportional);
        if (bWidthLeads)
            dHeight = dProportional;
        else
            dWidth = dHeight * kFixedRatio;
        if (dWidth < m_iMinWidth || dHeight < m_iMinHeight) {
            const QSizeF sizeMinimum = minimumFixedSize();
            dWidth = sizeMinimum.width();
            dHeight = sizeMinimum.height();
        }
    } else {
        if (dWidth <= m_iMinWidth)
            dWidth = m_iMinWidth;
        if (dHeight <= m_iMinHeight)
            dHeight = m_iMinHeight;
    }

    // Position follows from the final size, so the anchor corner holds even after the minimum was
    // applied. In fixed mode an edge handle therefore moves a second edge: pulling the left one
    // outward also raises the top.
    const qreal dLeft = AnchorsRight(enType) ? m_rectCrop.right() - dWidth : m_rectCrop.left();
    const qreal dTop = AnchorsBottom(enType) ? m_rectCrop.bottom() - dHeight : m_rectCrop.top();
    const QRectF rectResized(dLeft, dTop, dWidth, dHeight);
    // A step that goes too far is dropped whole rather than clamped, so a fast drag can stop short
    // of the border.
    if (!m_rectDrawn.contains(rectResized))
        return false;
    m_rectCrop = rectResized;
    return true;
}

void ZOLPhotoPainter::updateHandles()
{
    // Handles sit inside the crop's edges, where a press is accepted. The 2 subtracted for the
    // edge handles is half their size: a crop at (0, 25), 98 wide, has its top handle at x 47.
    const qreal x = m_rectCrop.x();
    const qreal y = m_rectCrop.y();
    const qreal w = m_rectCrop.width();
    const qreal h = m_rectCrop.height();
    const qreal s = kHandleSize;
    m_rectHandles[HANDLE_TOP_LEFT] = QRectF(x, y, s, s);
    m_rectHandles[HANDLE_TOP_RIGHT] = QRectF(x + w - s, y, s, s);
    m_rectHandles[HANDLE_BOTTOM_LEFT] = QRectF(x, y + h - s, s, s);
    m_rectHandles[HANDLE_BOTTOM_RIGHT] = QRectF(x + w - s, y + h - s, s, s);
    m_rectHandles[HANDLE_TOP] = QRectF(x + w / 2 - 2, y, s, s);
    m_rectHandles[HANDLE_BOTTOM] = QRectF(x + w / 2 - 2, y + h - s, s, s);
    m_rectHandles[HANDLE_LEFT] = QRectF(x, y + h / 2 - 2, s, s);
    m_rectHandles[HANDLE_RIGHT] = QRectF(x + w - kRightHandleWidth, y + h / 2 - 2, kRightHandleWidth, s);
}

void ZOLPhotoPainter::drawFrame(QPainter& painter) const
{
    const qreal x = m_rectCrop.x();
    const qreal y = m_rectCrop.y();
    const qreal w = m_rectCrop.width();
    const qreal h = m_rectCrop.height();
    // The lines are inset by 3 and 4 pixels so that they run along the inner sides of the handles.
    painter.drawLine(QPointF(x + 3, y + 3), QPointF(x + w - 4, y + 3));
    painter.drawLine(QPointF(x + 3, y + 3), QPointF(x + 3, y + h - 4));
    painter.drawLine(QPointF(x + w - 4, y + 3), QPointF(x + w - 4, y + h - 4));
    painter.drawLine(QPointF(x + 3, y + h - 4), QPointF(x + w - 4, y + h - 4));
}

void ZOLPhotoPainter::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_pPicture)
        return;
    QPainter painter(this);
    // Only the drawing is scaled; m_pPicture keeps its full resolution for the capture.
    painter.drawPixmap(m_rectDrawn, *m_pPicture, QRectF(m_rectPicture));
    const QColor colorRed(255, 0, 0, 255);
    QPen pen(colorRed);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(QBrush(colorRed, Qt::SolidPattern));
    // Must precede the loop, which fills the rectangles computed here.
    updateHandles();
    for (const QRectF& rectHandle : m_rectHandles)
        painter.fillRect(rectHandle, painter.brush());
    drawFrame(painter);
}
