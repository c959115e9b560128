# The core as the web build compiles it while the core's conversion still asks for the x87
# extended long double, which WebAssembly does not have (its long double is binary128): the
# conversion is compiled from a copy without that one assertion, and every file of the core gets
# interim/libc_bridge.h first. Once the core brings an extended type of its own, the assertion is
# gone and the copy is no longer made.
set(conversion ${PROJECT_SOURCE_DIR}/core/parse_real.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${conversion})
file(READ ${conversion} source)
set(x87_assertion "static_assert(std::numeric_limits<long double>::digits == 64,")
string(FIND "${source}" "${x87_assertion}" at)
if(at GREATER -1)
    string(REPLACE "${x87_assertion}" "static_assert(std::numeric_limits<long double>::digits >= 64,"
        source "${source}")
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/interim/parse_real.cpp)
    file(WRITE ${copy}.new "${source}")
    file(COPY_FILE ${copy}.new ${copy} ONLY_IF_DIFFERENT)
    set_source_files_properties(${conversion} DIRECTORY ${PROJECT_SOURCE_DIR}/core
        PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(core PRIVATE ${copy})
    target_include_directories(core PRIVATE ${PROJECT_SOURCE_DIR}/core)
endif()
target_compile_options(core PUBLIC -include ${CMAKE_CURRENT_SOURCE_DIR}/interim/libc_bridge.h)
