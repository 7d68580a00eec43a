#ifndef ADDRBOOKTESTDRAG_H
#define ADDRBOOKTESTDRAG_H

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidgetItem>

#include <functional>

#include "AddrBookDlg.h"
#include "AddrBookTableWidget.h"
#include "PBTreeWidget.h"

// Contact drags from the window's table onto its tree. The offscreen platform ends every
// drag at once, so the table's drag loop is replaced by the test's steps, which send the
// tree the events a drag over it brings, with the data of the drag the table started.
namespace AddrBookTestDrag {

inline void sendMouse(QWidget* pViewport, QEvent::Type enType, const QPoint& point,
                      Qt::MouseButton enButton, Qt::MouseButtons buttons,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(enType, point, pViewport->mapToGlobal(point), enButton, buttons, modifiers);
    QCoreApplication::sendEvent(pViewport, &event);
}

// A press in the leading half of the row's name cell.
inline QPoint pressPoint(AddrBookTableWidget* ptable, int iRow)
{
    const QRect rect = ptable->visualItemRect(ptable->item(iRow, 0));
    return QPoint(rect.left() + 2, rect.center().y());
}

// Drags rows iFirst to iLast of the window's table as the mouse does: a click on the first,
// a Shift+press on the last, then a move past the drag distance. fnDuring runs while the drag
// lasts, with its data.
inline void DragRows(AddrBookDlg* pWindow, int iFirst, int iLast,
                     const std::function<void(const QMimeData*)>& fnDuring)
{
    AddrBookTableWidget* ptable = pWindow->GetContactTable();
    QWidget* pViewport = ptable->viewport();
    const QPoint pointFirst = pressPoint(ptable, iFirst);
    sendMouse(pViewport, QEvent::MouseButtonPress, pointFirst, Qt::LeftButton, Qt::LeftButton);
    sendMouse(pViewport, QEvent::MouseButtonRelease, pointFirst, Qt::LeftButton, Qt::NoButton);
    const QPoint pointLast = pressPoint(ptable, iLast);
    if (iLast != iFirst)
        sendMouse(pViewport, QEvent::MouseButtonPress, pointLast, Qt::LeftButton, Qt::LeftButton,
                  Qt::ShiftModifier);
    else
        sendMouse(pViewport, QEvent::MouseButtonPress, pointLast, Qt::LeftButton, Qt::LeftButton);
    ptable->m_fnDragLoop = [&fnDuring](QDrag* pDrag) { fnDuring(pDrag->mimeData()); };
    sendMouse(pViewport, QEvent::MouseMove,
              pointLast + QPoint(0, QApplication::startDragDistance() + 4), Qt::NoButton,
              Qt::LeftButton);
    if (pWindow->GetContactTable() == ptable)
        ptable->m_fnDragLoop = {};
}

inline QPoint CentreOf(PBTreeWidget* ptree, QTreeWidgetItem* pitem)
{
    return ptree->visualItemRect(pitem).center();
}

inline bool Enter(PBTreeWidget* ptree, const QPoint& point, const QMimeData* pData)
{
    QDragEnterEvent event(point, Qt::CopyAction | Qt::MoveAction, pData, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(ptree->viewport(), &event);
    return event.isAccepted();
}

inline bool Move(PBTreeWidget* ptree, const QPoint& point, const QMimeData* pData)
{
    QDragMoveEvent event(point, Qt::CopyAction | Qt::MoveAction, pData, Qt::LeftButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(ptree->viewport(), &event);
    return event.isAccepted();
}

inline bool Drop(PBTreeWidget* ptree, const QPoint& point, const QMimeData* pData,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QDropEvent event(point, Qt::CopyAction | Qt::MoveAction, pData, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(ptree->viewport(), &event);
    return event.isAccepted();
}

inline void Leave(PBTreeWidget* ptree)
{
    QDragLeaveEvent event;
    QCoreApplication::sendEvent(ptree->viewport(), &event);
}

// Enters the tree over the node, hovers over it and drops there.
inline void DropOnto(PBTreeWidget* ptree, QTreeWidgetItem* pitem, const QMimeData* pData,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPoint point = CentreOf(ptree, pitem);
    Enter(ptree, point, pData);
    Move(ptree, point, pData);
    Drop(ptree, point, pData, modifiers);
}

} // namespace AddrBookTestDrag

#endif
