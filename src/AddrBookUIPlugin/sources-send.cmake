# The main window's selection and preview, its message and business-card sends and its calls.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgSelection.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgSend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDlgCall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookDialString.h)
