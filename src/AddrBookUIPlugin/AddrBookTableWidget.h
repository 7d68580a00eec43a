#ifndef ADDRBOOKTABLEWIDGET_H
#define ADDRBOOKTABLEWIDGET_H

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTableWidget>

#include <functional>

class QDrag;
class QMimeData;

// The contact table: turns mouse and key input into signals for the window and drags the
// selected contacts onto the phonebook tree.
class AddrBookTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit AddrBookTableWidget(QWidget* parent = nullptr);

    // The drag payload's formats.
    static const char* const MIME_STRING_IDS;
    static const char* const MIME_COLOR_DATA;

    // "Text/stringids" of the current selection: each selected row's record id followed by
    // "-1", in range order and from top to bottom within a range.
    QString selectedIdsText() const;
    // The payload of a contact drag with the ids text of the last press.
    QMimeData* createContactMimeData() const;
    QString GetSelectedIds() const { return m_strSelectedIds; }
    // Whether the data is the payload of the contact drag this table is running.
    bool IsRunningDrag(const QMimeData* pMimeData) const;

    // Runs a contact drag in place of QDrag::exec when set (a platform without a drag loop,
    // such as the offscreen one, ends every drag at once).
    std::function<void(QDrag* pDrag)> m_fnDragLoop;

signals:
    void emptyAreaRightClicked(bool bIsRightClicked);
    void mouseDoubleClicked();
    void editContact();
    void newContact();
    void deleteContact();
    void showHideSearchControl();
    void sendMessage();
    void makeCall();
    void dragTargetChanged(QWidget* pwidgetTarget);
    // A contact drag started by this table has ended, dropped or not.
    void contactDragEnded();
    void importMOE();
    void importMOO();

public slots:
    void OnDragTargetChanged(QWidget* pwidgetTarget);
    void OnShortKeyEditContact();
    void OnShortKeyDelContact();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isInLeadingHalf(const QPoint& point, const QTableWidgetItem* pitem) const;
    void startContactDrag();
    static void nudgeMainWindowHover();

    QPoint m_pointPressPos;
    QString m_strSelectedIds;
    QPointer<QDrag> m_pdragRunning;
};

#endif
