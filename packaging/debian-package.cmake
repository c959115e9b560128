# Run by CPack before it builds the Debian package, for what Debian's packaging tools would do:
# - the staged changelog.gz becomes the same entries in the format of a Debian changelog, which is
#   what a package's changelog is, signed by the package's maintainer. CHANGELOG.md headings read
#   "## 1.0.0 (2026-12-15)"; each entry's text is kept, its list items as the changelog's items;
# - the program loses the compiler's notes that stripping leaves in, as dh_strip removes them.

# The day of the week of a date, for the RFC 2822 date in a trailer (Zeller's congruence).
function(weekday year month day out)
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR h "(${day} + (13 * (${month} + 1)) / 5 + ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400) % 7")
    set(names Sat Sun Mon Tue Wed Thu Fri)
    list(GET names ${h} name)
    set(${out} ${name} PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

function(trailer date out)
    string(REGEX MATCH "([0-9]+)-([0-9]+)-([0-9]+)" _ "${date}")
    set(year ${CMAKE_MATCH_1})
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    weekday(${year} ${month} ${day} name)
    math(EXPR index "${month} - 1")
    list(GET months ${index} month_name)
    set(${out}
        " -- ${CPACK_DEBIAN_PACKAGE_MAINTAINER}  ${name}, ${day} ${month_name} ${year} 00:00:00 +0000"
        PARENT_SCOPE)
endfunction()

file(STRINGS "${CPACK_SPIRALA_CHANGELOG}" lines ENCODING UTF-8)
set(debian "")
set(version "")
foreach(line IN LISTS lines)
    if(line MATCHES "^## ([^ ]+) \\(([0-9-]+)\\)")
        if(version)
            trailer(${date} sign)
            string(APPEND debian "\n${sign}\n\n")
        endif()
        set(version ${CMAKE_MATCH_1})
        set(date ${CMAKE_MATCH_2})
        string(APPEND debian "${CPACK_PACKAGE_NAME} (${version}) unstable; urgency=medium\n\n")
    elseif(NOT version OR line STREQUAL "")
        continue()
    elseif(line MATCHES "^- (.*)")
        string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  (.*)")
        string(APPEND debian "    ${CMAKE_MATCH_1}\n")
    else()
        string(APPEND debian "  * ${line}\n")
    endif()
endforeach()
trailer(${date} sign)
string(APPEND debian "\n${sign}\n")

file(GLOB_RECURSE found
    "${CPACK_TEMPORARY_DIRECTORY}/*/share/doc/${CPACK_PACKAGE_NAME}/changelog.gz")
if(NOT found)
    message(FATAL_ERROR "no staged changelog.gz to replace under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
get_filename_component(folder "${found}" DIRECTORY)
file(WRITE "${folder}/changelog" "${debian}")
execute_process(COMMAND gzip -9nf "${folder}/changelog" COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE programs "${CPACK_TEMPORARY_DIRECTORY}/*/bin/${CPACK_PACKAGE_NAME}")
foreach(program IN LISTS programs)
    execute_process(COMMAND ${CPACK_SPIRALA_OBJCOPY} --remove-section=.comment --remove-section=.note "${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
