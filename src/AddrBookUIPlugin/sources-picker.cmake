# The number picker other plug-ins open through the phonebook service.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/SCDelegate.h
  ${CMAKE_CURRENT_LIST_DIR}/SC_Hash_Group_Node.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookSelectContactsDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookSelectContactsDlg.cpp)
