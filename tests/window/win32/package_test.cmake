# Builds the zip of the program folder with CPack and checks what a player unpacks from it: the
# program, its pictures and the licence.
# Usage: cmake -DBUILD=<build folder> -DNAME=<package name> -DPICTURES=ON|OFF -P package_test.cmake
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G ZIP --config ${BUILD}/CPackConfig.cmake
                WORKING_DIRECTORY ${BUILD} RESULT_VARIABLE built OUTPUT_QUIET)
if(NOT built EQUAL 0)
    message(FATAL_ERROR "cpack failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar tf ${BUILD}/${NAME}.zip OUTPUT_VARIABLE listing
                RESULT_VARIABLE listed)
if(NOT listed EQUAL 0)
    message(FATAL_ERROR "cannot read ${NAME}.zip")
endif()
set(wanted ${NAME}/ponipuramu.exe ${NAME}/LICENSE.txt)
if(PICTURES)
    list(APPEND wanted ${NAME}/kelo/dead.kelo ${NAME}/kelo/end.kelo ${NAME}/kelo/mf000.kelo ${NAME}/kelo/mf921.kelo)
endif()
foreach(file IN LISTS wanted)
    string(FIND "${listing}" "${file}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${NAME}.zip lacks ${file}:\n${listing}")
    endif()
endforeach()
string(REGEX MATCHALL "[^\n]+" entries "${listing}")
foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^${NAME}/(ponipuramu\\.exe|LICENSE\\.txt|kelo/|kelo/[a-z0-9]+\\.kelo)$")
        message(FATAL_ERROR "${NAME}.zip holds ${entry}, which the program folder does not")
    endif()
endforeach()
