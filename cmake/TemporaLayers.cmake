# Link-level layering: a program must not reach, through any chain of libraries, a
# target defined in a folder it may not use. Checked at configure time, so a wrong
# target_link_libraries fails the build before anything compiles.

function(_tempora_linked_targets target out)
    set(seen ${${out}})
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(NOT libraries)
        set(${out} ${seen} PARENT_SCOPE)
        return()
    endif()
    foreach(library IN LISTS libraries)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        if(TARGET ${library} AND NOT library IN_LIST seen)
            get_target_property(imported ${library} IMPORTED)
            if(NOT imported)
                list(APPEND seen ${library})
                _tempora_linked_targets(${library} seen)
            endif()
        endif()
    endforeach()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# tempora_forbid_links(TARGET folder...): fails when TARGET links a target whose source
# folder is one of `folder` (relative to the project) or below it.
function(tempora_forbid_links target)
    set(linked "")
    _tempora_linked_targets(${target} linked)
    foreach(library IN LISTS linked)
        get_target_property(dir ${library} SOURCE_DIR)
        file(RELATIVE_PATH dir ${PROJECT_SOURCE_DIR} ${dir})
        foreach(forbidden IN LISTS ARGN)
            if(dir STREQUAL forbidden OR dir MATCHES "^${forbidden}/")
                message(FATAL_ERROR "${target} links ${library} from ${dir}, which it may not use")
            endif()
        endforeach()
    endforeach()
endfunction()
