# The photo editor with its crop painter, and the number chooser.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookPictureReader.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookPictureReader.cpp
  ${CMAKE_CURRENT_LIST_DIR}/zolphotopainter.h
  ${CMAKE_CURRENT_LIST_DIR}/zolphotopainter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photoeditor.h
  ${CMAKE_CURRENT_LIST_DIR}/photoeditor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChoosePhoneNumber.h
  ${CMAKE_CURRENT_LIST_DIR}/ChoosePhoneNumber.cpp)
