# The plug-in's entry object and its phonebook service.
list(APPEND ADDRBOOK_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookUIPlugin.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookUIPlugin.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookUIService.h
  ${CMAKE_CURRENT_LIST_DIR}/AddrBookUIService.cpp)

# The build key in the loader's verification text describes the toolchain the plug-in is
# built with: processor, system, compiler and configuration.
string(TOLOWER "${CMAKE_SYSTEM_NAME}" ADDRBOOK_BUILDKEY_OS)
string(REGEX MATCH "^[0-9]+" ADDRBOOK_BUILDKEY_COMPILER_MAJOR "${CMAKE_CXX_COMPILER_VERSION}")
# Qt's build keys name the compilers by their drivers (g++-4, not gnu-4).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(ADDRBOOK_BUILDKEY_COMPILER "g++")
else()
  string(TOLOWER "${CMAKE_CXX_COMPILER_ID}" ADDRBOOK_BUILDKEY_COMPILER)
endif()
set(ADDRBOOK_PLUGIN_BUILD_KEY
  "${CMAKE_SYSTEM_PROCESSOR} ${ADDRBOOK_BUILDKEY_OS} ${ADDRBOOK_BUILDKEY_COMPILER}-${ADDRBOOK_BUILDKEY_COMPILER_MAJOR} full-config")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/AddrBookUIPlugin.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "ADDRBOOK_PLUGIN_BUILD_KEY=\"${ADDRBOOK_PLUGIN_BUILD_KEY}\"")
