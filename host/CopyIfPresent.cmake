# cmake -DSOURCE=<file> -DDESTINATION=<file> -P CopyIfPresent.cmake
# Copies SOURCE to DESTINATION when SOURCE exists; otherwise does nothing.
if(EXISTS "${SOURCE}")
  get_filename_component(destinationDir "${DESTINATION}" DIRECTORY)
  file(MAKE_DIRECTORY "${destinationDir}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}" ONLY_IF_DIFFERENT)
endif()
