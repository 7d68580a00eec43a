# The main window's import from CSV files and Outlook clients, and its export to CSV files.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgImport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgExport.cpp)
