#pragma once
// Marks a symbol that the kernel exports although the header that declares it is
// private (the kernel's private headers hide their symbols). Building the kernel
// (VERDIL_KERN_BUILD) it gives default visibility; a host or facade that includes a
// header with it sees a plain declaration, which is all a shared library's user
// needs on this platform.

#if defined(VERDIL_KERN_BUILD)
#define VERDIL_EXPORT __attribute__((visibility("default")))
#else
#define VERDIL_EXPORT
#endif
