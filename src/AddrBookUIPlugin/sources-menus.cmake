# The main window's context menu, toolbar with its search box, and keyboard shortcuts.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgMenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgToolBar.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgToolBar.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookSearchText.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgShortcuts.cpp)
