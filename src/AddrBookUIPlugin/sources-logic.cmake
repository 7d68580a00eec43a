# Phonebook logic: the SDK wrapper singleton and the node captions.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookTypes.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLog.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookSdkText.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookSdkHandle.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookTransaction.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLogic.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLogic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLogicProfiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLogicRecords.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLogicValues.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLogicGroups.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookLogicImport.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookImportedRecords.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookUICommon.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookUICommon.cpp)
