# The main window: phonebook tree, contact table and their widgets.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TreeNodeData.h
  ${CMAKE_CURRENT_LIST_DIR}/TableRowData.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgTree.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgTable.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PBTreeWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/PBTreeWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookTableWidget.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookTableWidget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UITableItem.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookTableCell.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookTableCell.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UITableItem.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookNumberLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookNumberLayout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/TableDelegate.cpp)
