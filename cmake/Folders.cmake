# The target of a folder: "ui/common" is lumivane_ui_common.
function(lumivane_target folder result)
    string(REPLACE "/" "_" name "lumivane_${folder}")
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# Makes the static library of one folder of src/, which may call the folders named after USES.
function(lumivane_library folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
    lumivane_target(${folder} target)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${target} STATIC ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    # Ninja runs moc again only for files that it has seen, and would miss a header that the glob has just found.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    foreach(used IN LISTS arg_USES)
        lumivane_target(${used} library)
        target_link_libraries(${target} PUBLIC ${library})
    endforeach()
endfunction()
