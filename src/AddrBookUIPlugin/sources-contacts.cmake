# The main window's contact creation and editing, and the service requests it serves.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgContacts.cpp)
