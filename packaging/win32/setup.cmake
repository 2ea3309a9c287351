# Makes the Windows installer: a stripped copy of the program, the script filled in, makensis.
# Usage: cmake -DPROGRAM=... -DKELO=... -DICON=... -DMARKER=... -DSTRIP=... -DSTAGE=...
#              -DSETUP_EXE=... -DPROJECT_VERSION=... -DPUBLISHER=... -DCOPYRIGHT=...
#              -P setup.cmake
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${STAGE})
file(COPY_FILE ${PROGRAM} ${STAGE}/ponipuramu.exe)
execute_process(COMMAND ${STRIP} ${STAGE}/ponipuramu.exe COMMAND_ERROR_IS_FATAL ANY)
set(PROGRAM ${STAGE}/ponipuramu.exe)
# Apps & features shows the size in KiB.
file(GLOB pictures ${KELO}/*.kelo)
set(bytes 0)
foreach(file ${PROGRAM} ${MARKER} ${pictures})
    file(SIZE ${file} size)
    math(EXPR bytes "${bytes} + ${size}")
endforeach()
math(EXPR SIZE_KB "(${bytes} + 1023) / 1024")
configure_file(${CMAKE_CURRENT_LIST_DIR}/setup.nsi.in ${STAGE}/setup.nsi @ONLY)
execute_process(COMMAND makensis -V2 -WX -INPUTCHARSET UTF8 ${STAGE}/setup.nsi COMMAND_ERROR_IS_FATAL ANY)
