// The C library hands a copy of 512 bytes or more to JavaScript; here the WebAssembly copies it
// itself, with the bulk-memory copy every current browser runs. The link can then run the static
// constructors in advance, which copy that much as they make the menu's first JSON: a call into
// JavaScript would stop it there.
#include <cstddef>

extern "C" __attribute__((target("bulk-memory"))) void *emscripten_memcpy_big(
    void *destination, const void *source, std::size_t size)
{
    __builtin_memcpy(destination, source, size);
    return destination;
}
