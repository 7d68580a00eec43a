# The contact form and its line-edit widgets.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookEditDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookEditDlg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookNewContactExtendDialog.h
  ${CMAKE_CURRENT_LIST_DIR}/NewContactLineEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/NewContactLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZOLNewContactLineEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/ZOLNewContactLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ZOLEamilLineEdit.h
  ${CMAKE_CURRENT_LIST_DIR}/ZOLEamilLineEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewContactTextEdit.h)
