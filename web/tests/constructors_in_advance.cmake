# The page's core starts with its static constructors already run, as the link ran them; a
# constructor that calls the page would leave them all to the page's start. Without that, the
# core's script calls them by the name emscripten gives them.
foreach(page IN ITEMS "${PAGE}" "${TEST_PAGE}")
    file(READ "${page}" text)
    string(FIND "${text}" "__wasm_call_ctors" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${page} runs the core's static constructors as it starts")
    endif()
endforeach()
message(STATUS "spirala.html and its test build have run the core's constructors in advance")
