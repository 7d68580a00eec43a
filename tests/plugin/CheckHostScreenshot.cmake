# cmake -DHOST=<addrbook-host> -DWORK_DIR=<folder> -P CheckHostScreenshot.cmake
# Starts the host off-screen on an empty data folder with --screenshot and checks that it
# exits with 0 after writing a PNG file, having laid out its data folder.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(shot "${WORK_DIR}/screenshot.png")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=KRVO_DATA_DIR --unset=ADDRBOOK_APP_DIR
          QT_QPA_PLATFORM=offscreen ADDRBOOK_HOST_DATA_DIR=${WORK_DIR}/data
          ${HOST} --screenshot ${shot}
  RESULT_VARIABLE result
  OUTPUT_FILE "${WORK_DIR}/host.log"
  ERROR_FILE "${WORK_DIR}/host.log"
  TIMEOUT 90)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the host ended with ${result}; see ${WORK_DIR}/host.log")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "no screenshot at ${shot}")
endif()
file(READ "${shot}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${shot} is not a PNG file")
endif()
if(NOT EXISTS "${WORK_DIR}/data/device/device.ini")
  message(FATAL_ERROR "the simulated device did not use the host's data folder")
endif()
if(NOT IS_DIRECTORY "${WORK_DIR}/data/device/OnlineUpdate/UpdateInfo")
  message(FATAL_ERROR "the update agent's folder is missing after the first start")
endif()
