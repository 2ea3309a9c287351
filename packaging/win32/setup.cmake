# Makes the Windows installer: a stripped copy of the program, the script filled in, makensis.
# Usage: cmake -DPROGRAM=... -DKELO=... -DICON=... -DMARKER=... -DLICENSE=... -DREADME=... -DSTRIP=... -DSTAGE=...
#              -DSETUP_EXE=... -DPROJECT_VERSION=... -DPUBLISHER=... -DCOPYRIGHT=...
#              -P setup.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY_FILE ${PROGRAM} ${STAGE}/ponipuramu.exe)
execute_process(COMMAND ${STRIP} ${STAGE}/ponipuramu.exe COMMAND_ERROR_IS_FATAL ANY)
set(PROGRAM ${STAGE}/ponipuramu.exe)
file(COPY_FILE ${LICENSE} ${STAGE}/LICENSE.txt)
set(LICENSE ${STAGE}/LICENSE.txt)
# The pictures one by one in the order of their names (file(GLOB) sorts them), so that the
# installer lays them out the same whatever order the folder lists them in.
file(GLOB pictures ${KELO}/*.kelo)
list(JOIN pictures "\"\n    File \"" PICTURE_FILES)
set(PICTURE_FILES "    File \"${PICTURE_FILES}\"")
# Apps & features shows the size in KiB.
set(bytes 0)
foreach(file ${PROGRAM} ${MARKER} ${LICENSE} ${README} ${pictures})
    file(SIZE ${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR SIZE_KB "(${bytes} + 1023) / 1024")
configure_file(${CMAKE_CURRENT_LIST_DIR}/setup.nsi.in ${STAGE}/setup.nsi @ONLY)
execute_process(COMMAND makensis -V2 -WX -INPUTCHARSET UTF8 ${STAGE}/setup.nsi COMMAND_ERROR_IS_FATAL ANY)
