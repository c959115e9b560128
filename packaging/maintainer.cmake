# The Debian package's maintainer, taken when the package is made, not when the build folder is
# configured: CPack reads this file (CPACK_PROJECT_CONFIG_FILE) each time it makes a package. A
# maintainer given to cpack (-D CPACK_DEBIAN_PACKAGE_MAINTAINER=…) or at configure
# (-DSPIRALA_MAINTAINER=…) stays; otherwise it is DEBFULLNAME and DEBEMAIL, as Debian's own tools
# read them, or else the local user at this machine. Where it is the local user and lintian would
# reject it, one line says so, and what to set. The Debian changelog of debian-package.cmake is
# signed with the same maintainer.
#
# Run as a script, cmake -P packaging/maintainer.cmake <build folder>, it only says so, for the
# package of a configured build folder: before a long build rather than after it.
# Included by the project (CMakeLists.txt), it only defines spirala_maintainer.

# The maintainer that the environment gives: "DEBFULLNAME <DEBEMAIL>" (DEBEMAIL may itself read
# "Name <address>", as for dch), DEBEMAIL alone, or else the local user's name and address at this
# machine's name. Sets <out> to it, and <out>_REJECTED to true where lintian would reject it:
# spirala_maintainer(<out>).
function(spirala_maintainer out)
    set(name "$ENV{DEBFULLNAME}")
    set(address "$ENV{DEBEMAIL}")
    if(address MATCHES "^(.*[^ ]) *<([^>]*)>$")
        if(NOT name)
            set(name "${CMAKE_MATCH_1}")
        endif()
        set(address "${CMAKE_MATCH_2}")
    endif()
    set(rejected FALSE)
    if(NOT address)
        execute_process(COMMAND id -un OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
        cmake_host_system_information(RESULT host QUERY FQDN)
        set(address "${user}@${host}")
        if(NOT name)
            set(name "${user}")
        endif()
        # lintian's root-in-contact, and its bogus-mail-host: a host is a domain name of two labels
        # or more (letters, digits and inner hyphens) whose last one is a real top-level domain.
        # Machines without a domain of their own have a single name, or one of the local network's
        # suffixes.
        string(REGEX MATCH "[^.]*$" top "${host}")
        string(TOLOWER "${top}" top)
        set(label "[A-Za-z0-9]([A-Za-z0-9-]*[A-Za-z0-9])?")
        if(user STREQUAL "root" OR name STREQUAL "root"
                OR NOT host MATCHES "^(${label}\\.)+${label}$"
                OR NOT top MATCHES "[a-z]"
                OR top MATCHES "^(localdomain|localnet|local|lan|home|internal|intranet|corp|private)$")
            set(rejected TRUE)
        endif()
    endif()
    if(name)
        set(maintainer "${name} <${address}>")
    else()
        set(maintainer "${address}")
    endif()
    set(${out} "${maintainer}" PARENT_SCOPE)
    set(${out}_REJECTED "${rejected}" PARENT_SCOPE)
endfunction()

get_property(role GLOBAL PROPERTY CMAKE_ROLE)
if(role STREQUAL "PROJECT")
    return()
endif()
if(role STREQUAL "SCRIPT")
    if(NOT EXISTS "${CMAKE_ARGV3}/CPackConfig.cmake")
        message(FATAL_ERROR "usage: cmake -P ${CMAKE_SCRIPT_MODE_FILE} <configured build folder>")
    endif()
    include("${CMAKE_ARGV3}/CPackConfig.cmake")
endif()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
    spirala_maintainer(CPACK_DEBIAN_PACKAGE_MAINTAINER)
    if(CPACK_DEBIAN_PACKAGE_MAINTAINER_REJECTED)
        message(NOTICE "The package's maintainer would be ${CPACK_DEBIAN_PACKAGE_MAINTAINER}, which "
            "lintian rejects: set DEBFULLNAME and DEBEMAIL, or configure with "
            "-DSPIRALA_MAINTAINER=\"Name <address>\".")
    endif()
endif()
