// The internal driver keeps allocations reachable only from its own static data; once the
// library is unloaded LeakSanitizer reports them as lost. These tests do not test
// unloading, so the test program keeps every library it opens loaded until it exits.

#include <dlfcn.h>

extern "C" void* dlopen(const char* file, int flags)
{
    static auto real = reinterpret_cast<void* (*)(const char*, int)>(::dlsym(RTLD_NEXT, "dlopen"));
    return real(file, flags | RTLD_NODELETE);
}
