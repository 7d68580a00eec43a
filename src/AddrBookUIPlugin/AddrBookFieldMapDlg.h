#ifndef ADDRBOOKFIELDMAPDLG_H
#define ADDRBOOKFIELDMAPDLG_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTableWidget>

#include "AddrBookTypes.h"

class ExtendDialog;
class QDrag;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QMimeData;
class QPushButton;

// The list of source field names: the drag source of the mapping dialog. Every press
// reports a selection change; a drag starts once the pointer has moved the usual distance.
class FieldMapTable1Widget : public QTableWidget
{
    Q_OBJECT

public:
    explicit FieldMapTable1Widget(QWidget* parent = nullptr);

    // The text a drag carries: the selected names, joined without separator.
    QString DragText() const;
    // The data of a drag from this list: the text, marked as coming from this very list.
    QMimeData* NewDragData() const;
    static const char* const SOURCE_FORMAT;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPoint m_posPress;
    // The toolkit deletes a finished drag together with its data.
    QPointer<QDrag> m_pDrag;
    QPointer<QMimeData> m_pMimeData;
};

// The destination fields and the source names mapped to them. It takes drops from its
// source list only, and a drop maps the name onto the field row it lands on.
class FieldMapTable2Widget : public QTableWidget
{
    Q_OBJECT

public:
    explicit FieldMapTable2Widget(QWidget* parent = nullptr);

    // Drops are taken from this list only.
    void SetDragSource(QWidget* pSource) { m_pDragSource = pSource; }
    void SetSourceNames(const QList<QString>& listNames) { m_listSourceNames = listNames; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool acceptsDrag(const QDropEvent* event) const;
    // The field row's mapping cell under the pointer, or null (filler row, no row).
    QTableWidgetItem* mappingItemAt(const QPoint& pos) const;

    QPointer<QWidget> m_pDragSource;
    QList<QString> m_listSourceNames;
};

// The modal dialog in which the user decides which source column of an import feeds which
// field of the destination memory. One object per run; the caller deletes it.
class AddrBookFieldMapDlg : public QObject
{
    Q_OBJECT

public:
    AddrBookFieldMapDlg();
    ~AddrBookFieldMapDlg() override;

    void InitDialog(QWidget* parent, _KRVO_EN_PHONEBOOK_MEMORY enMemory, QString strSourceName);
    void SetRowCount(int iTable, int iRows);
    void SetRowHeight(int iTable, int iHeight);
    void SetFirstTableInfo(QList<QString> listNames);
    void SetSecondTableInfo(QList<QString> listNames, _KRVO_EN_PHONEBOOK_MEMORY enMemory);
    // -1 without a frame, 1 after OK, 0 after Cancel.
    int Exec();
    // Per row of the destination table: the mapped source name, " " for an unmapped field,
    // "" for a row beyond the memory's fields.
    QList<QString> GetFieldMapData();

    static QString tr(const QString& strId);

public slots:
    void OnButtonClickedOK();
    void OnButtonClickedCancel();
    void OnItemSelectionChanged();

private:
    bool createCommonUIElements(_KRVO_EN_PHONEBOOK_MEMORY enMemory, const QString& strSourceName);
    QString memoryText(_KRVO_EN_PHONEBOOK_MEMORY enMemory) const;
    void setTableProperties(QTableWidget* pTable);
    void setupFirstTable();
    void setupSecondTable();
    void placeWidgets();
    void constructTableWidgetItem(QTableWidget* pTable, int iRow, int iColumn, const QString& strText);
    void clearFirstTable();
    void clearSecondTable();
    void clearTable(QTableWidget* pTable);

    _KRVO_EN_PHONEBOOK_MEMORY m_enMemory;
    // The content widget holds the grid and every widget of the dialog.
    QPointer<QWidget> m_pContentWidget;
    QPointer<ExtendDialog> m_pFrame;
    QPointer<QGridLayout> m_pGridLayout;
    QPointer<QLabel> m_pTipsLabel;
    QPointer<QLabel> m_pBlankLabel;
    QPointer<QLabel> m_pSourceLabel;
    QPointer<QLabel> m_pMemoryLabel;
    QPointer<FieldMapTable1Widget> m_pTable1;
    QPointer<FieldMapTable2Widget> m_pTable2;
    QPointer<QPushButton> m_pOKButton;
    QPointer<QPushButton> m_pCancelButton;
    QPointer<QHBoxLayout> m_pButtonRow;
    QList<QString> m_listFieldMapData;
};

#endif
