# The product stands on floors: each is the library of one folder and links, and includes, only
# the floors it stands on. floor() records a floor in the table; add_floor() makes its library;
# write_floors() writes the table for the check that reads every include (tests/floors).

# NAME is the library, FOLDER its folder from the source root, ON the floors right below it.
function(floor name folder)
    cmake_parse_arguments(PARSE_ARGV 2 floor "" "" "ON")
    # What a floor may include: its own folder and everything that its floors may include.
    set(reach ${folder})
    foreach(lower IN LISTS floor_ON)
        get_property(lower_reach GLOBAL PROPERTY ponipuramu_floor_reach_${lower})
        if(NOT lower_reach)
            message(FATAL_ERROR "floor ${name} stands on ${lower}, which is not a floor below it")
        endif()
        list(APPEND reach ${lower_reach})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set_property(GLOBAL PROPERTY ponipuramu_floor_on_${name} ${floor_ON})
    set_property(GLOBAL PROPERTY ponipuramu_floor_reach_${name} ${reach})
    list(JOIN reach " " line)
    set_property(GLOBAL APPEND_STRING PROPERTY ponipuramu_floors "${line}\n")
endfunction()

# The library of the floor NAME from the sources given, linked to the floors it stands on.
function(add_floor name)
    get_property(on GLOBAL PROPERTY ponipuramu_floor_on_${name})
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${on})
endfunction()

# One line a floor: its folder, then every folder it may include.
function(write_floors file)
    get_property(floors GLOBAL PROPERTY ponipuramu_floors)
    file(CONFIGURE OUTPUT ${file} CONTENT "${floors}")
endfunction()
