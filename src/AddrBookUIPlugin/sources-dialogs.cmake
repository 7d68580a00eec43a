# The batch progress dialog and the import's field-mapping dialog.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookWaitingDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookWaitingDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookFieldMapDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookFieldMapDlg.cpp)
