# Local groups in the tree, the tree's name editor and the usage report file.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TreeDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/TreeDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgGroups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgUsageReport.cpp)
