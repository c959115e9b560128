# The shipped page's core starts with its static constructors already run, as the link ran them;
# a constructor that calls the page would leave them all to the page's start.
file(READ "${PAGE}" text)
string(FIND "${text}" "__wasm_call_ctors" at)
if(NOT at EQUAL -1)
    message(FATAL_ERROR "${PAGE} runs the core's static constructors as it starts")
endif()
file(READ "${TEST_PAGE}" text)
string(FIND "${text}" "__wasm_call_ctors" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${TEST_PAGE}: the check finds no constructors even in the test build, "
        "whose hook calls the page")
endif()
message(STATUS "spirala.html's core has run its constructors in advance")
