# The main window's reactions to the device's state, its host notifications and the
# sibling plug-ins it reaches.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgStatus.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgNotify.cpp)
