#ifndef ADDRBOOKDLGTOOLBAR_H
#define ADDRBOOKDLGTOOLBAR_H

#include <QString>

class AddrBookSearchText;
class ExtendDialog;
class QKeySequence;
class QTableWidget;
class QWidget;
class SearchLineEdit;

// The pieces of the main window's toolbar that need no window state: tooltips with their
// shortcut keys, the small search dialog that takes the toolbar's search field over, and the
// in-place narrowing of the contact table by a search text.
class AddrBookDlgToolBar
{
public:
    // "text  (key)" when the language gives a key, else the text alone.
    static QString ToolTipText(const QString& strText, const QKeySequence& key, bool bHasKey);

    // The tooltip of a button from its language id, with its shortcut key.
    static QString ToolTipFor(const QString& strId);

    // Moves the search field into a new outer widget laid out for the search dialog; null
    // without a field.
    static QWidget* CreateSearchContent(SearchLineEdit* pSearchEdit);

    // The search dialog on the host's main window holding the given content, or null.
    static ExtendDialog* CreateSearchDialog(QWidget* pwidgetMain, QWidget* pwidgetContent);

    // Removes, with their cell records, the rows none of whose cells (hidden columns
    // included) matches the search text (AddrBookSearchText).
    static void RemoveRowsWithout(QTableWidget* ptable, const QString& strText);

    static bool RowContains(const QTableWidget* ptable, int iRow, const AddrBookSearchText& search);
};

#endif
