#ifndef CHOOSEPHONENUMBER_H
#define CHOOSEPHONENUMBER_H

#include <QItemDelegate>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <functional>

#include "ExtendDialog.h"

// The chooser table's delegate: draws no focus frame and lays a number out left to right.
class GridDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    using QItemDelegate::QItemDelegate;

protected:
    void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                     const QString& text) const override;
};

// Lists the numbers of one contact with their types and calls the selected one on OK.
// Every ShowPhoneNumDlg builds a new frame, which deletes itself when it closes.
class ChoosePhoneNumber : public QObject
{
    Q_OBJECT

public:
    ChoosePhoneNumber();
    ~ChoosePhoneNumber() override;

    // numbers[i] is shown with its type types[i]; returns once the dialog is shown.
    void ShowPhoneNumDlg(QWidget* parent, const QStringList& numbers, const QStringList& types);
    void createPhoneNumDlg(QWidget* parent);
    void changeLang();

    // Asked when OK is pressed: whether a call may be placed now. Without it every OK calls.
    void SetCallAllowed(std::function<bool()> fnCallAllowed) { m_fnCallAllowed = std::move(fnCallAllowed); }

    // The open dialog, null when none is open.
    ExtendDialog* GetFrame() const { return m_pDlgFrame; }
    QTableWidget* GetTable() const { return m_pTableWidget; }

private slots:
    void onOkButtonClicked();
    void onCancelButtonClicked();

private:
    static QString tr(const QString& strId);
    void configureTable();
    void fillTable(const QStringList& numbers, const QStringList& types);
    void forgetDialog();

    // Guarded: the frame deletes itself, and its widgets with it, when it closes.
    QPointer<ExtendDialog> m_pDlgFrame;
    QPointer<QWidget> m_pWidgetMain;
    QPointer<QTableWidget> m_pTableWidget;
    QPointer<QPushButton> m_pButtonOk;
    // The two header items belong to the table and are reached through it.
    std::function<bool()> m_fnCallAllowed;
};

#endif
