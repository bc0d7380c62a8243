#pragma once
// How values cross IVerdilCOM, for every method alike.
//
// - Booleans cross as 32-bit integers. In, only 1 is true: 0, 2 and -1 (the true
//   of desktop run times, VARIANT_TRUE) are false, as clients of this interface
//   have always found it. Out, 1 or 0.
// - Handles are a kernel object's address as intptr_t: the address of its
//   VerdilObjekt part, for an exception that of its Ausnahme. An incoming handle
//   is checked against the live objects and the class the method needs.
// - Texts are BSTRs. A kernel text's bytes map to UTF-16 units of the same value
//   (Latin-1) and back, never through the C runtime's locale. A BSTR is read up
//   to its first zero unit, a null BSTR is the empty text, and a BSTR holding a
//   unit the kernel's single-byte texts cannot hold (above U+00FF) becomes the
//   empty text as a whole; that is kept so, as clients have always found it. A
//   kernel text of n characters becomes a BSTR of n units, zero units standing
//   for whatever followed a zero byte. (Under the wide text kind, wide characters
//   map to UTF-16 and back directly.)

#include <Ausnahme.h>
#include <Text.h>
#include <VerdilObjekt.h>

#include "platform/com/Bstr.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Verdil::COM {

inline bool AlsBool(int32_t wert)
{
    return wert == 1;
}

inline int32_t AlsI4(bool wert)
{
    return wert ? 1 : 0;
}

// The handle of an object (0 for null).
template <class T>
intptr_t AlsHandle(T const* objekt)
{
    if constexpr (std::is_base_of_v<Ausnahme, T>)
        return reinterpret_cast<intptr_t>(static_cast<Ausnahme const*>(objekt));
    else
        return reinterpret_cast<intptr_t>(static_cast<VerdilObjekt const*>(objekt));
}

// The object part of the live kernel object a handle designates (either address
// of an exception), or null. Reads nothing that is not a live kernel object.
VerdilObjekt* SucheObjekt(intptr_t handle) noexcept;
// The same, checked: a null, freed or foreign handle throws AbbruchFehler
// 0xA0490001, without an object.
VerdilObjekt* PruefeHandle(intptr_t handle);
// An object of another class than the method needs: TypUngueltig 0xA0493003
// with that object.
[[noreturn]] void WirfFalscheKlasse(VerdilObjekt* objekt);

// The object of class T (const-qualified or not) that the handle designates,
// checked as PruefeHandle does and then for its class.
template <class T>
T* GibObjekt(intptr_t handle)
{
    VerdilObjekt* objekt = PruefeHandle(handle);
    if constexpr (std::is_same_v<std::remove_cv_t<T>, VerdilObjekt>) {
        return objekt;
    } else {
        // An object of the class itself, the common case, without the search of
        // dynamic_cast.
        if constexpr (!std::is_abstract_v<T>)
            if (typeid(*objekt) == typeid(T))
                return static_cast<T*>(objekt);
        if (T* gesucht = dynamic_cast<T*>(objekt))
            return gesucht;
        WirfFalscheKlasse(objekt);
    }
}

// A new kernel text from the BSTR, which stays the caller's.
Text BSTRAlsText(BSTR text);
// A new BSTR of the text, the caller's to free with SysFreeString; std::bad_alloc
// when memory runs out.
BSTR TextAlsBSTR(Text const& text);
// The same into *ziel; what *ziel held before is not freed.
void TextAlsBSTR(Text const& text, BSTR* ziel);

} // namespace Verdil::COM
