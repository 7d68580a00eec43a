/*
 * Drives a ZOLPhotoPainter with synthetic mouse events and pictures written to a temporary folder,
 * then compares the crop, the drawn rectangle and the emitted captures with worked numbers. init()
 * gives each data row a new, shown painter, so the crop and the scale type start from their
 * defaults: (0, 0, 98, 125) and fixed proportion. A typical test loads a picture, drags the crop
 * to a known spot and then performs the drag or switch under test. A signal spy counts from the
 * point where it is created, so its position within a test matters.
 */
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "AddrBookPictureReader.h"
#include "PhotoTestPictures.h"
#include "zolphotopainter.h"

// Registers the enum with Qt's meta-type system, on which addColumn() and QFETCH rely; it has to
// stand before their first use with this type.
Q_DECLARE_METATYPE(eumScaleType)

// The crop painter: fitting pictures, the crop rectangle's moves and resizes, the capture.
class TestPhotoPainter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fitsPictureIntoDisplayArea_data();
    void fitsPictureIntoDisplayArea();
    void keepsCropThatFitsTheNewPicture();

    void dragsCrop_data();
    void dragsCrop();
    void fixedMinimumGrowsInProportion();
    void dragStartingOutsideCropChangesNothing();

    void chooseCursorAndMoveType_data();
    void chooseCursorAndMoveType();

    void switchesToFixedProportion_data();
    void switchesToFixedProportion();
    void refusesFixedProportionThatLeavesPicture();

    void capturesPixelsUnderCrop_data();
    void capturesPixelsUnderCrop();
    void capturesSubPixelCropOfSmallPicture();
    void unreadableFileGivesNoCapture_data();
    void unreadableFileGivesNoCapture();
    void withoutPictureDragsMakeNoCapture();
    void largePictureIsReadScaledDown_data();
    void largePictureIsReadScaledDown();

private:
    void load(const QString& strPath);
    void loadQuadrants(int iWidth, int iHeight);
    void move(const QPointF& pt, Qt::MouseButtons buttons = Qt::NoButton);
    void press(const QPointF& pt);
    void release(const QPointF& pt);
    // A drag as a user makes it: the first step stays on the point pressed.
    void drag(const QPointF& ptFrom, const QPointF& ptTo);
    void resizeFreeTo(const QRectF& rectCrop);

    // Holds the pictures the tests write; the folder and its content go when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    // Has no parent widget, so the test owns it: init() makes it and cleanup() deletes it.
    ZOLPhotoPainter* m_pPainter = nullptr;
};

void TestPhotoPainter::initTestCase()
{
    // The tests write their pictures here. A failure in initTestCase() makes Qt Test skip the test
    // functions.
    QVERIFY(m_dir.isValid());
}

void TestPhotoPainter::init()
{
    // Qt Test calls init() before each data row, not once per function, so no row sees the crop,
    // scale type or picture left by another.
    m_pPainter = new ZOLPhotoPainter(nullptr);
    m_pPainter->show();
    // show() only asks for the window; this waits until the window system has really shown it.
    QVERIFY(QTest::qWaitForWindowExposed(m_pPainter));
}

void TestPhotoPainter::cleanup()
{
    delete m_pPainter;
    m_pPainter = nullptr;
}

void TestPhotoPainter::load(const QString& strPath)
{
    m_pPainter->setImagePath(strPath);
}

// Writes a picture whose four quarters have different colours and loads it. The size is part of
// the file name, so two sizes used in one test have different paths.
void TestPhotoPainter::loadQuadrants(int iWidth, int iHeight)
{
    const QString strPath = PhotoTestPictures::WriteQuadrants(
        QDir(m_dir.path()), QStringLiteral("q%1x%2.png").arg(iWidth).arg(iHeight), iWidth, iHeight);
    // A failed check marks the test as failed but by default returns from this helper only, not
    // from the test that called it.
    QVERIFY(!strPath.isEmpty());
    load(strPath);
}

void TestPhotoPainter::move(const QPointF& pt, Qt::MouseButtons buttons)
{
    // A move belongs to no single button, so the event's button is NoButton and the held ones are
    // passed in buttons: none for hovering, the left one while dragging. sendEvent() delivers
    // directly, so the crop can be read as soon as the call returns.
    QMouseEvent event(QEvent::MouseMove, pt, m_pPainter->mapToGlobal(pt), Qt::NoButton, buttons,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(m_pPainter, &event);
}

void TestPhotoPainter::press(const QPointF& pt)
{
    // For a press, the buttons state already includes the button that went down.
    QMouseEvent event(QEvent::MouseButtonPress, pt, m_pPainter->mapToGlobal(pt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pPainter, &event);
}

void TestPhotoPainter::release(const QPointF& pt)
{
    // For a release, the button is still named but no longer part of the buttons state, hence
    // NoButton there.
    QMouseEvent event(QEvent::MouseButtonRelease, pt, m_pPainter->mapToGlobal(pt), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_pPainter, &event);
}

void TestPhotoPainter::drag(const QPointF& ptFrom, const QPointF& ptTo)
{
    // Hovering sets the move type, as chooseCursorAndMoveType() checks, so the pointer visits the
    // wanted part of the crop before the button goes down.
    move(ptFrom);
    press(ptFrom);
    move(ptFrom, Qt::LeftButton);
    // One jump covers the whole distance. A position the painter refuses therefore leaves the crop
    // at its start, with no allowed positions in between that could shift it part of the way.
    move(ptTo, Qt::LeftButton);
    release(ptTo);
}

// From the default crop (0, 0, 98, 125) on a 314 x 285 picture: the move to the wanted
// top-left corner, then the bottom-right handle to the wanted size.
void TestPhotoPainter::resizeFreeTo(const QRectF& rectCrop)
{
    // Only the free type allows any width and height. It stays set afterwards, so callers go on in
    // SCALE_TYPE_FREE.
    m_pPainter->setScaleType(SCALE_TYPE_FREE);
    const QRectF rectStart = m_pPainter->cropRect();
    // The offset between the two top-left corners is applied to the centre, where a drag moves the
    // whole crop. For a wanted (100, 50) the pointer goes from (49, 62.5) to (149, 112.5).
    drag(rectStart.center(), rectStart.center() + (rectCrop.topLeft() - rectStart.topLeft()));
    const QRectF rectMoved = m_pPainter->cropRect();
    // Two units inside the corner lies on the resize handle. The dragged corner lands on the
    // pointer, so the end point is the wanted corner itself. QRectF::bottomRight() is x + width
    // and y + height, without the minus one of QRect.
    drag(rectMoved.bottomRight() - QPointF(2, 2), rectCrop.bottomRight());
    QCOMPARE(m_pPainter->cropRect(), rectCrop);
}

// The expected rectangles come from scaling in proportion into the 314 x 285 display area, cutting
// the side that does not fill it to a whole number, and centring. For 400 x 200 the scale is
// 0.785, which gives 314 x 157 and a top of (285 - 157) / 2 = 64.
void TestPhotoPainter::fitsPictureIntoDisplayArea_data()
{
    QTest::addColumn<eumScaleType>("scaleType");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("drawn");
    QTest::addColumn<QRectF>("crop");

    const eumScaleType fixed = SCALE_TYPE_FIXED;
    const eumScaleType free = SCALE_TYPE_FREE;
    // 100 x 100 grows to 285 x 285 and leaves 29 units of width, 14.5 on each side. The crop has
    // its default size and starts at the drawn picture's top-left corner.
    QTest::newRow("square, centred at a half pixel") << fixed << QSize(100, 100) << QRectF(14.5, 0, 285, 285)
                                                     << QRectF(14.5, 0, 98, 125);
    // Half of 285 is 142.5, cut to 142; the left edge is (314 - 142) / 2 = 86.
    QTest::newRow("tall") << fixed << QSize(100, 200) << QRectF(86, 0, 142, 285) << QRectF(86, 0, 98, 125);
    QTest::newRow("wide") << fixed << QSize(400, 200) << QRectF(0, 64, 314, 157) << QRectF(0, 64, 98, 125);
    QTest::newRow("exactly the area") << fixed << QSize(314, 285) << QRectF(0, 0, 314, 285)
                                      << QRectF(0, 0, 98, 125);
    QTest::newRow("larger, same proportion") << fixed << QSize(628, 570) << QRectF(0, 0, 314, 285)
                                             << QRectF(0, 0, 98, 125);
    // Fixed: the largest 98:125 rectangle that fits; free: as much of 98 x 125 as fits.
    QTest::newRow("fixed: very wide") << fixed << QSize(1000, 100) << QRectF(0, 127, 314, 31)
                                      << QRectF(0, 127, 31 * 0.784, 31);
    // The height of 31.4 is cut to 31. The free crop gives up height only and stays 98 wide, where
    // the fixed one narrows to 31 x 0.784 = 24.304.
    QTest::newRow("free: very wide") << free << QSize(1000, 100) << QRectF(0, 127, 314, 31)
                                     << QRectF(0, 127, 98, 31);
    // The width of 28.5 is cut to 28. It limits the fixed crop, whose height becomes 28 / 0.784,
    // about 35.71.
    QTest::newRow("fixed: very tall") << fixed << QSize(100, 1000) << QRectF(143, 0, 28, 285)
                                      << QRectF(143, 0, 28, 28 / 0.784);
    QTest::newRow("free: very tall") << free << QSize(100, 1000) << QRectF(143, 0, 28, 285)
                                     << QRectF(143, 0, 28, 125);
    // The height would be 0.314, which cutting turns into 0. A side is kept at 1 or more, so there
    // is still something to draw and crop.
    QTest::newRow("fixed: a line keeps one pixel") << fixed << QSize(1000, 1) << QRectF(0, 142, 314, 1)
                                                   << QRectF(0, 142, 0.784, 1);
    QTest::newRow("free: a line keeps one pixel") << free << QSize(1000, 1) << QRectF(0, 142, 314, 1)
                                                  << QRectF(0, 142, 98, 1);
    // The same lower limit for the width: 0.285 becomes 1, centred at (314 - 1) / 2 = 156.5.
    QTest::newRow("fixed: a column keeps one pixel") << fixed << QSize(1, 1000) << QRectF(156.5, 0, 1, 285)
                                                     << QRectF(156.5, 0, 1, 1 / 0.784);
    QTest::newRow("free: a column keeps one pixel") << free << QSize(1, 1000) << QRectF(156.5, 0, 1, 285)
                                                    << QRectF(156.5, 0, 1, 125);
}

void TestPhotoPainter::fitsPictureIntoDisplayArea()
{
    QFETCH(eumScaleType, scaleType);
    QFETCH(QSize, size);
    QFETCH(QRectF, drawn);
    QFETCH(QRectF, crop);
    // Set before loading, because the load places the crop according to the scale type.
    m_pPainter->setScaleType(scaleType);
    loadQuadrants(size.width(), size.height());
    // The picture rectangle is in picture pixels; the drawn and the crop rectangle are in widget
    // coordinates.
    QCOMPARE(m_pPainter->pictureRect(), QRect(QPoint(0, 0), size));
    QCOMPARE(m_pPainter->drawnRect(), drawn);
    // QRectF compares with a tolerance, so expected values such as 31 * 0.784 need no rounding.
    QCOMPARE(m_pPainter->cropRect(), crop);
}

void TestPhotoPainter::keepsCropThatFitsTheNewPicture()
{
    loadQuadrants(314, 285);
    // This crop spans 70 to 170 in height and so lies within 64 to 221, where the next picture is
    // drawn.
    resizeFreeTo(QRectF(100, 70, 120, 100));
    loadQuadrants(400, 200); // drawn (0, 64, 314, 157): the crop lies inside
    QCOMPARE(m_pPainter->cropRect(), QRectF(100, 70, 120, 100));
}

void TestPhotoPainter::dragsCrop_data()
{
    QTest::addColumn<eumScaleType>("scaleType");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRectF>("crop");

    // The crop starts at (100, 50, 98, 125) on a 314 x 285 picture drawn over the whole area.
    const eumScaleType fixed = SCALE_TYPE_FIXED;
    const eumScaleType free = SCALE_TYPE_FREE;
    // Well inside the crop, so a drag from here moves the whole rectangle.
    const QPointF centre(149, 112);
    QTest::newRow("move inside") << fixed << centre << centre + QPointF(10, 10) << QRectF(110, 60, 98, 125);
    QTest::newRow("move to the picture's corner") << fixed << centre << centre + QPointF(-100, -50)
                                                  << QRectF(0, 0, 98, 125);
    // Both coordinates would leave the picture: 100 - 150 = -50 and 50 - 100 = -50. The crop stays
    // at its start and is not pushed into the corner.
    QTest::newRow("move diagonally past the picture stops") << fixed << centre << centre + QPointF(-150, -100)
                                                            << QRectF(100, 50, 98, 125);
    // Only the x part is refused; y still goes from 50 to 70.
    QTest::newRow("move past the left edge slides vertically") << fixed << centre << centre + QPointF(-150, 20)
                                                               << QRectF(100, 70, 98, 125);
    QTest::newRow("move past the top edge slides horizontally") << fixed << centre << centre + QPointF(20, -100)
                                                                << QRectF(120, 50, 98, 125);
    // The bottom would be at 50 + 200 + 125 = 375, past 285, so y stays while x moves to 70.
    QTest::newRow("move past the bottom edge slides horizontally") << free << centre << centre + QPointF(-30, 200)
                                                                   << QRectF(70, 50, 98, 125);

    // The dragged edge takes the pointer's position: 250 - 100 = 150 wide, although the drag began
    // 2 units inside the edge.
    QTest::newRow("free: right handle") << free << QPointF(196, 112) << QPointF(250, 112)
                                        << QRectF(100, 50, 150, 125);
    // The right edge at 198 is the anchor. Dragging past it neither flips nor empties the crop:
    // the width stops at the minimum of 10, so x is 188.
    QTest::newRow("free: left handle past the right edge") << free << QPointF(101, 112) << QPointF(260, 112)
                                                           << QRectF(188, 50, 10, 125);
    QTest::newRow("free: top handle") << free << QPointF(149, 51) << QPointF(149, 20) << QRectF(100, 20, 98, 155);
    QTest::newRow("free: bottom handle past the top edge") << free << QPointF(149, 173) << QPointF(149, 10)
                                                           << QRectF(100, 50, 98, 10);
    QTest::newRow("free: top-left handle") << free << QPointF(101, 51) << QPointF(90, 40)
                                           << QRectF(90, 40, 108, 135);
    QTest::newRow("free: top-right handle") << free << QPointF(196, 51) << QPointF(250, 30)
                                            << QRectF(100, 30, 150, 145);
    QTest::newRow("free: bottom-left handle") << free << QPointF(101, 173) << QPointF(50, 200)
                                              << QRectF(50, 50, 148, 150);
    QTest::newRow("free: bottom-right handle") << free << QPointF(196, 173) << QPointF(250, 200)
                                               << QRectF(100, 50, 150, 150);
    // The picture's edge itself is still allowed: 100 + 214 = 314 and 50 + 235 = 285.
    QTest::newRow("free: bottom-right handle onto the picture's edge") << free << QPointF(196, 173)
                                                                       << QPointF(314, 285)
                                                                       << QRectF(100, 50, 214, 235);
    // x = 330 lies outside the picture, so the whole resize is refused, including the height that
    // would have fitted.
    QTest::newRow("free: bottom-right handle past the picture") << free << QPointF(198, 175) << QPointF(330, 200)
                                                                << QRectF(100, 50, 98, 125);

    // The height follows the width: 147 / 0.784 = 187.5. The top-left corner stays.
    QTest::newRow("fixed: right handle, width leads") << fixed << QPointF(196, 112) << QPointF(247, 112)
                                                      << QRectF(100, 50, 147, 187.5);
    // The width is 198 - 149 = 49 and the height 62.5. The bottom edge at 175 stays, so the top
    // moves down to 112.5.
    QTest::newRow("fixed: left handle, top edge follows") << fixed << QPointF(101, 112) << QPointF(149, 112)
                                                          << QRectF(149, 112.5, 49, 62.5);
    // The width of 196 would fit, but it needs a height of 250, and 50 + 250 passes 285, so the
    // crop is left as it was.
    QTest::newRow("fixed: right handle past the picture") << fixed << QPointF(198, 112) << QPointF(296, 112)
                                                          << QRectF(100, 50, 98, 125);
    QTest::newRow("fixed: bottom handle, height leads") << fixed << QPointF(149, 173) << QPointF(149, 200)
                                                        << QRectF(100, 50, 117.6, 150);
    // The height of 75 gives a width of 58.8, measured from the right edge: 198 - 58.8 = 139.2.
    QTest::newRow("fixed: top handle, left edge follows") << fixed << QPointF(149, 51) << QPointF(149, 100)
                                                          << QRectF(139.2, 100, 58.8, 75);
    // The pointer spans 147 x 130. A width of 147 needs a height of 187.5, more than 130, so the
    // width decides.
    QTest::newRow("fixed: corner, width leads") << fixed << QPointF(196, 173) << QPointF(247, 180)
                                                << QRectF(100, 50, 147, 187.5);
    // The pointer spans 50 x 200. A height of 200 needs a width of 156.8, more than 50, so the
    // height decides.
    QTest::newRow("fixed: corner, height leads") << fixed << QPointF(196, 173) << QPointF(150, 250)
                                                 << QRectF(100, 50, 156.8, 200);
    // Below the minimum the crop becomes the smallest 98:125 rectangle, 10 wide.
    const qreal dMinHeight = 10 / 0.784;
    // The pointer leaves only 3 x 5 to the fixed corner (198, 175), so the crop becomes 10 x
    // 12.755 against that corner.
    QTest::newRow("fixed: top-left corner below 10 gives the smallest crop")
        << fixed << QPointF(101, 51) << QPointF(195, 170) << QRectF(188, 175 - dMinHeight, 10, dMinHeight);
    // The fixed corner is (100, 175). The pointer lies beyond it both ways, yet the crop stays
    // above and to the right of it.
    QTest::newRow("fixed: top-right corner past the anchor")
        << fixed << QPointF(196, 51) << QPointF(20, 260) << QRectF(100, 175 - dMinHeight, 10, dMinHeight);
}

void TestPhotoPainter::dragsCrop()
{
    QFETCH(eumScaleType, scaleType);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRectF, crop);

    loadQuadrants(314, 285);
    // Moves the default crop by (100, 50), which leaves room to resize it on all four sides.
    drag(QPointF(49, 62), QPointF(149, 112));
    QCOMPARE(m_pPainter->cropRect(), QRectF(100, 50, 98, 125));
    m_pPainter->setScaleType(scaleType);

    // Created only now, so that captures made while loading and placing the crop are not counted.
    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    drag(from, to);
    QCOMPARE(m_pPainter->cropRect(), crop);
    // Holds for the refused drags too: no row may end with a crop that reaches out of the drawn
    // picture.
    QVERIFY(m_pPainter->drawnRect().contains(m_pPainter->cropRect()));
    // crop is the row's expected rectangle, already found equal to the painter's, so this checks
    // that the row's own numbers keep 98:125.
    if (scaleType == SCALE_TYPE_FIXED)
        QCOMPARE(crop.width() / crop.height(), 0.784);
    // For rows that leave the crop in place, nothing is required of the capture.
    if (crop != QRectF(100, 50, 98, 125))
        QVERIFY(!spyCapture.isEmpty());
}

// From the smallest fixed crop, drags led by the height and by the width keep 98:125.
void TestPhotoPainter::fixedMinimumGrowsInProportion()
{
    loadQuadrants(314, 285);
    drag(QPointF(49, 62), QPointF(149, 112));
    drag(QPointF(101, 51), QPointF(195, 170));
    // The smallest crop is 10 x 12.755 and is held by the corner (198, 175), so its top is at
    // about 162.245.
    const qreal dTop = 175 - 10 / 0.784;
    QCOMPARE(m_pPainter->cropRect(), QRectF(188, dTop, 10, 10 / 0.784));

    // The bottom handle: the height leads.
    drag(QPointF(193, m_pPainter->cropRect().bottom() - 1), QPointF(193, dTop + 50));
    // A height of 50 gives a width of 39.2; the left edge at 188 and the top stay.
    QCOMPARE(m_pPainter->cropRect(), QRectF(188, dTop, 50 * 0.784, 50));

    // The right handle: the width leads.
    const QRectF rectCrop = m_pPainter->cropRect();
    const QPointF ptRight(rectCrop.right() - 1, rectCrop.center().y());
    drag(ptRight, ptRight + QPointF(30, 0));
    // The edge goes to the pointer, which began 1 unit inside it: 227.2 - 1 + 30 = 256.2. The
    // width is therefore 68.2, which is 29 more than before and not 30.
    const qreal dWidth = ptRight.x() + 30 - 188;
    QCOMPARE(m_pPainter->cropRect(), QRectF(188, dTop, dWidth, dWidth / 0.784));
}

void TestPhotoPainter::dragStartingOutsideCropChangesNothing()
{
    loadQuadrants(314, 285);
    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    // The crop ends at (98, 125), so the press grabs nothing, and neither the crop nor a capture
    // may follow the pointer.
    drag(QPointF(200, 200), QPointF(150, 150));
    QCOMPARE(m_pPainter->cropRect(), QRectF(0, 0, 98, 125));
    QCOMPARE(spyCapture.count(), 0);
}

void TestPhotoPainter::chooseCursorAndMoveType_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("moveType");

    // The crop is (100, 50, 98, 125).
    QTest::newRow("top-left") << QPointF(101, 51) << int(Qt::SizeFDiagCursor) << int(MOVE_TYPE_TOP_LEFT);
    QTest::newRow("top-right") << QPointF(196, 51) << int(Qt::SizeBDiagCursor) << int(MOVE_TYPE_TOP_RIGHT);
    QTest::newRow("bottom-left") << QPointF(101, 173) << int(Qt::SizeBDiagCursor) << int(MOVE_TYPE_BOTTOM_LEFT);
    QTest::newRow("bottom-right") << QPointF(196, 173) << int(Qt::SizeFDiagCursor)
                                  << int(MOVE_TYPE_BOTTOM_RIGHT);
    QTest::newRow("top") << QPointF(149, 51) << int(Qt::SizeVerCursor) << int(MOVE_TYPE_TOP);
    QTest::newRow("bottom") << QPointF(149, 173) << int(Qt::SizeVerCursor) << int(MOVE_TYPE_BOTTOM);
    QTest::newRow("right") << QPointF(196, 112) << int(Qt::SizeHorCursor) << int(MOVE_TYPE_RIGHT);
    QTest::newRow("left") << QPointF(101, 112) << int(Qt::SizeHorCursor) << int(MOVE_TYPE_LEFT);
    // The edge is at 198: 2 units inside it is still the handle, 4 units inside already moves the
    // whole crop.
    QTest::newRow("right frame line beside the right handle") << QPointF(194, 112) << int(Qt::SizeAllCursor)
                                                               << int(MOVE_TYPE_CENTER);
    QTest::newRow("inside") << QPointF(149, 112) << int(Qt::SizeAllCursor) << int(MOVE_TYPE_CENTER);
    // Outside the crop only the cursor changes. The move type is still the one from the drag that
    // placed the crop, which was the centre.
    QTest::newRow("outside keeps the move type") << QPointF(250, 250) << int(Qt::ArrowCursor)
                                                 << int(MOVE_TYPE_CENTER);
}

void TestPhotoPainter::chooseCursorAndMoveType()
{
    QFETCH(QPointF, point);
    QFETCH(int, cursor);
    QFETCH(int, moveType);

    loadQuadrants(314, 285);
    drag(QPointF(49, 62), QPointF(149, 112));
    // Hovers without a button, so the crop stays put and only the cursor and the move type are
    // chosen.
    move(point);
    QCOMPARE(int(m_pPainter->cursor().shape()), cursor);
    QCOMPARE(int(m_pPainter->moveType()), moveType);
}

void TestPhotoPainter::switchesToFixedProportion_data()
{
    QTest::addColumn<QRectF>("freeCrop");
    QTest::addColumn<QRectF>("fixedCrop");

    // 125 x 0.784 = 98, so the height can stay. In the next row 98 / 0.784 = 125, so the width
    // stays.
    QTest::newRow("too wide: the width shrinks") << QRectF(100, 50, 150, 125) << QRectF(100, 50, 98, 125);
    QTest::newRow("too high: the height shrinks") << QRectF(100, 50, 98, 200) << QRectF(100, 50, 98, 125);
    // 60.5 becomes 60, and 60 x 0.784 = 47.04 becomes 47.
    QTest::newRow("fractions are cut") << QRectF(100, 50, 80.5, 60.5) << QRectF(100, 50, 47, 60);
    // A height of 10 allows a width of 7.84, below the minimum of 10, so the crop becomes 10 x
    // 12.755 and ends up higher than it was.
    QTest::newRow("below 10: the smallest 98:125 crop") << QRectF(100, 50, 40, 10)
                                                        << QRectF(100, 50, 10, 10 / 0.784);
}

void TestPhotoPainter::switchesToFixedProportion()
{
    QFETCH(QRectF, freeCrop);
    QFETCH(QRectF, fixedCrop);

    loadQuadrants(314, 285);
    resizeFreeTo(freeCrop);
    // Created after the resize, so the one capture counted below is that of the switch.
    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    m_pPainter->setScaleType(SCALE_TYPE_FIXED);
    QCOMPARE(m_pPainter->scaleType(), SCALE_TYPE_FIXED);
    QCOMPARE(m_pPainter->cropRect(), fixedCrop);
    QCOMPARE(spyCapture.count(), 1);
}

void TestPhotoPainter::refusesFixedProportionThatLeavesPicture()
{
    loadQuadrants(1000, 20); // drawn 314 x 6: no 10 x 10 square fits
    m_pPainter->setScaleType(SCALE_TYPE_FREE);
    const QRectF rectCrop = m_pPainter->cropRect();
    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    // The smallest fixed crop is 12.755 high and cannot fit into 6, so the switch is refused as a
    // whole: the type, the crop and the capture stay as they were.
    m_pPainter->setScaleType(SCALE_TYPE_FIXED);
    QCOMPARE(m_pPainter->scaleType(), SCALE_TYPE_FREE);
    QCOMPARE(m_pPainter->cropRect(), rectCrop);
    QCOMPARE(spyCapture.count(), 0);
}

void TestPhotoPainter::capturesPixelsUnderCrop_data()
{
    QTest::addColumn<QPointF>("moveBy");
    QTest::addColumn<QColor>("colour");

    // A 200 x 200 picture drawn at (14.5, 0, 285, 285); the crop starts at its top-left.
    QTest::newRow("top-left quadrant") << QPointF(0, 0) << QColor(Qt::red);
    // The drawn quadrants meet at (157, 142.5). Moving by 170 puts the crop at 184.5 to 282.5,
    // fully in the right half; moving by 150 puts it at 150 to 275, fully in the lower half.
    QTest::newRow("top-right quadrant") << QPointF(170, 0) << QColor(Qt::green);
    QTest::newRow("bottom-left quadrant") << QPointF(0, 150) << QColor(Qt::blue);
    QTest::newRow("bottom-right quadrant") << QPointF(170, 150) << QColor(Qt::yellow);
}

void TestPhotoPainter::capturesPixelsUnderCrop()
{
    QFETCH(QPointF, moveBy);
    QFETCH(QColor, colour);

    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    loadQuadrants(200, 200);
    // Loading makes exactly one capture, before any drag.
    QCOMPARE(spyCapture.count(), 1);
    const QPointF ptCentre = m_pPainter->cropRect().center();
    drag(ptCentre, ptCentre + moveBy);

    // The drag can add captures, so the last emission is taken; it has to hand over the same
    // pixmap that capture() returns.
    QPixmap* pCapture = spyCapture.last().at(0).value<QPixmap*>();
    QCOMPARE(pCapture, m_pPainter->capture());
    // The capture has the crop's size on the widget, not its size in picture pixels, which is only
    // 98 / 1.425, about 68.8, wide.
    QCOMPARE(pCapture->size(), QSize(98, 125));
    const QImage image = pCapture->toImage();
    // Two opposite corners and the middle: a capture reaching into a neighbouring quadrant would
    // show another colour in at least one corner.
    for (const QPoint& pt : {QPoint(0, 0), QPoint(49, 62), QPoint(97, 124)})
        QCOMPARE(image.pixelColor(pt), colour);
}

void TestPhotoPainter::capturesSubPixelCropOfSmallPicture()
{
    // 20 x 20 pixels drawn 285 wide: the smallest crop covers less than one picture pixel,
    // which must still be that pixel, not the whole picture.
    loadQuadrants(20, 20);
    // Takes the crop from (14.5, 0) to (184.5, 150), inside the yellow quadrant.
    drag(QPointF(63, 62), QPointF(63 + 170, 62 + 150));
    // Pulls the top-left handle almost onto the opposite corner (282.5, 275), which gives the
    // smallest crop. At 14.25 units per picture pixel it covers about 0.7 x 0.9 pixels.
    drag(QPointF(185.5, 151), QPointF(280, 272));
    QCOMPARE(m_pPainter->cropRect().size(), QSizeF(10, 10 / 0.784));
    const QImage image = m_pPainter->capture()->toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(97, 124), QColor(Qt::yellow));
}

void TestPhotoPainter::unreadableFileGivesNoCapture_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");

    QTest::newRow("text named .png") << QByteArray("not a picture") << QStringLiteral("text.png");
    QTest::newRow("empty .bmp") << QByteArray() << QStringLiteral("empty.bmp");
    QTest::newRow("cut-off PNG") << PhotoTestPictures::TruncatedPng() << QStringLiteral("cut.png");
    // The empty name makes the test use a path at which no file was written.
    QTest::newRow("missing file") << QByteArray() << QString();
}

void TestPhotoPainter::unreadableFileGivesNoCapture()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);

    const QString strPath = name.isEmpty() ? QDir(m_dir.path()).filePath(QStringLiteral("none.png"))
                                           : PhotoTestPictures::WriteBytes(QDir(m_dir.path()), name, content);
    QVERIFY(!strPath.isEmpty());
    // A good picture is loaded first, so the test sees that a failing load drops it.
    loadQuadrants(200, 200);
    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    load(strPath);
    QVERIFY(!m_pPainter->hasImage());
    // Without a picture the whole display area counts as the drawn rectangle.
    QCOMPARE(m_pPainter->drawnRect(), QRectF(ZOLPhotoPainter::DisplayArea()));
    QCOMPARE(spyCapture.count(), 1);
    // The failed load still reports once, with a null pixmap, so a receiver has to check the
    // pointer before using it.
    QCOMPARE(spyCapture.at(0).at(0).value<QPixmap*>(), static_cast<QPixmap*>(nullptr));
    // The frame is still drawn over the empty picture.
    const QImage image = m_pPainter->grab().toImage();
    QCOMPARE(image.pixelColor(m_pPainter->cropRect().topLeft().toPoint() + QPoint(1, 1)), QColor(Qt::red));
}

void TestPhotoPainter::withoutPictureDragsMakeNoCapture()
{
    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    drag(QPointF(49, 62), QPointF(69, 82));
    QCOMPARE(m_pPainter->cropRect(), QRectF(20, 20, 98, 125));
    loadQuadrants(314, 285);
    // clear() drops the picture and its path but leaves the crop at (20, 20), where the next drag
    // picks it up.
    m_pPainter->clear();
    QVERIFY(m_pPainter->imagePath().isEmpty());
    QVERIFY(!m_pPainter->hasImage());
    // Taken after clear(), so only captures made by the following drag would raise the count.
    const int iCaptures = spyCapture.count();
    drag(QPointF(69, 82), QPointF(89, 102));
    QCOMPARE(m_pPainter->cropRect(), QRectF(40, 40, 98, 125));
    QCOMPARE(spyCapture.count(), iCaptures);
    m_pPainter->setScaleType(SCALE_TYPE_FREE);
    QCOMPARE(m_pPainter->scaleType(), SCALE_TYPE_FREE);
}

// However large the file's picture, the painter holds at most 2048 pixels each way, in the
// file's proportion, and crops from it as from any other picture.
void TestPhotoPainter::largePictureIsReadScaledDown_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("held");
    QTest::addColumn<QRectF>("drawn");
    // 6000 x 2048 / 8000 = 1536. Drawn, the height of 235.5 is cut to 235 and centred at (285 -
    // 235) / 2 = 25.
    QTest::newRow("8000 x 6000") << QSize(8000, 6000) << QSize(2048, 1536) << QRectF(0, 25, 314, 235);
    // 10 x 2048 / 20000 = 1.024, cut to 1; the drawn height would fall below 1 and is kept at 1.
    QTest::newRow("a line keeps one pixel") << QSize(20000, 10) << QSize(2048, 1) << QRectF(0, 142, 314, 1);
}

void TestPhotoPainter::largePictureIsReadScaledDown()
{
    QFETCH(QSize, size);
    QFETCH(QSize, held);
    QFETCH(QRectF, drawn);
    // Checks the reader's size rule alone first, so a wrong size shows before a file is written
    // and loaded.
    QCOMPARE(AddrBookPictureReader::BoundedSize(size), held);
    const QString strPath = PhotoTestPictures::WriteBytes(
        QDir(m_dir.path()), QStringLiteral("large.jpg"),
        PhotoTestPictures::RedJpeg(size.width(), size.height()));
    QVERIFY(!strPath.isEmpty());
    QSignalSpy spyCapture(m_pPainter, &ZOLPhotoPainter::selectPixmapChange);
    load(strPath);
    QVERIFY(m_pPainter->hasImage());
    QCOMPARE(m_pPainter->pictureRect(), QRect(QPoint(0, 0), held));
    QCOMPARE(m_pPainter->drawnRect(), drawn);
    QCOMPARE(spyCapture.count(), 1);
    QPixmap* pCapture = spyCapture.at(0).at(0).value<QPixmap*>();
    QVERIFY(pCapture);
    // JPEG is lossy, so the red is checked by limits and not by its exact value.
    const QColor colour = pCapture->toImage().pixelColor(49, 0);
    QVERIFY2(colour.red() > 200 && colour.blue() < 60, qPrintable(colour.name()));
}

QTEST_MAIN(TestPhotoPainter)
#include "tst_photo_painter.moc"
