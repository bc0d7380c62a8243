#pragma once
// Visibility of the kernel's symbols. The classes of the public headers are
// exported as they are; a private header wraps its declarations in
// VERDIL_PRIVAT_BEGINN and VERDIL_PRIVAT_ENDE, which hide them when the kernel is
// built (VERDIL_KERN_BUILD), and marks with VERDIL_EXPORT the few symbols that stay
// exported all the same (those the tests call). A program that includes these
// headers sees plain declarations: on this platform a shared library's user needs
// nothing more.

#if defined(VERDIL_KERN_BUILD)
#define VERDIL_EXPORT        __attribute__((visibility("default")))
#define VERDIL_PRIVAT_BEGINN _Pragma("GCC visibility push(hidden)")
#define VERDIL_PRIVAT_ENDE   _Pragma("GCC visibility pop")
#else
#define VERDIL_EXPORT
#define VERDIL_PRIVAT_BEGINN
#define VERDIL_PRIVAT_ENDE
#endif
