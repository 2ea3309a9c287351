# Packs the portable program folder into a tarball whose one top folder has the tarball's name.
# Usage: cmake -DGAME=... -DICON=... -DREADME=... -DTARBALL=... -DSTAGE=... -P tarball.cmake
get_filename_component(name ${TARBALL} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" name ${name})
set(folder ${STAGE}/${name})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${folder})
file(COPY ${GAME}/ponipuramu ${GAME}/kelo ${README} DESTINATION ${folder})
file(COPY_FILE ${ICON} ${folder}/ponipuramu.png)
execute_process(COMMAND strip ${folder}/ponipuramu COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar czf ${TARBALL} ${name} WORKING_DIRECTORY ${STAGE}
                COMMAND_ERROR_IS_FATAL ANY)
