# Packs the portable program folder into a tarball whose one top folder has the tarball's name.
# The same folder gives the same bytes: members sorted by name, owned by 0:0, modes from the
# files' kind rather than the umask, every time SOURCE_DATE_EPOCH's when it is set, and no time
# in the gzip header.
# Usage: cmake -DGAME=... -DICON=... -DREADME=... -DLICENSE=... -DNEWS=... -DTARBALL=... -DSTAGE=... -P tarball.cmake
get_filename_component(name ${TARBALL} NAME)
string(REGEX REPLACE "\\.tar\\.gz$" "" name ${name})
set(folder ${STAGE}/${name})
file(REMOVE_RECURSE ${STAGE})
file(MAKE_DIRECTORY ${folder})
file(COPY ${GAME}/ponipuramu ${GAME}/kelo ${README} ${LICENSE} ${NEWS} DESTINATION ${folder})
file(COPY_FILE ${ICON} ${folder}/ponipuramu.png)
execute_process(COMMAND strip ${folder}/ponipuramu COMMAND_ERROR_IS_FATAL ANY)
set(times)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(times --mtime=@$ENV{SOURCE_DATE_EPOCH})
endif()
execute_process(COMMAND tar --create --format=gnu --sort=name --owner=0 --group=0 --numeric-owner
                        --mode=u+rwX,go=rX ${times} ${name}
                COMMAND gzip -9 --no-name
                WORKING_DIRECTORY ${STAGE} OUTPUT_FILE ${TARBALL} COMMAND_ERROR_IS_FATAL ANY)
