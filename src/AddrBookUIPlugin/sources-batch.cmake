# The main window's batch runs: results, progress and capacity; delete and remove from
# group; copy and move between the SIM and Local.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgBatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgDelete.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgCopyMove.cpp)
