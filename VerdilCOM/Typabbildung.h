#pragma once
// How values cross IVerdilCOM, for every method alike.
//
// - Booleans cross as 32-bit integers. In, only 1 is true: 0, 2 and -1 (the true
//   of desktop run times, VARIANT_TRUE) are false, as clients of this interface
//   have always found it. Out, 1 or 0.
// - Handles are a kernel object's address as intptr_t: the address of its
//   VerdilObjekt part, for an exception that of its Ausnahme; a domain object's
//   is the form that names it whatever the page store does with it
//   (Fassadenhilfen.h), resolved for each call. An incoming handle is checked
//   against the live objects and the class the method needs; a null, freed or
//   foreign handle and one of another class fail alike, with the AbbruchFehler
//   0xA0490001 that the C interface gives for them.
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

#include "Fassadenhilfen.h"
#include "platform/LebendeObjekte.h"
#include "platform/com/Bstr.h"

#include <cstdint>
#include <type_traits>

namespace Verdil {
class Datum;
class Fachobjekt;
class Koordinate;
} // namespace Verdil

namespace Verdil::COM {

inline bool AlsBool(int32_t wert)
{
    return wert == 1;
}

inline int32_t AlsI4(bool wert)
{
    return wert ? 1 : 0;
}

// The handle of an object (0 for null); a handle a call gives as such stays as
// it is.
template <class T>
intptr_t AlsHandle(T const* objekt)
{
    if constexpr (std::is_base_of_v<Ausnahme, T>)
        return reinterpret_cast<intptr_t>(static_cast<Ausnahme const*>(objekt));
    else
        return reinterpret_cast<intptr_t>(static_cast<VerdilObjekt const*>(objekt));
}
inline intptr_t AlsHandle(Fachobjekt const* objekt)
{
    return reinterpret_cast<intptr_t>(Fassade::HandleVon(objekt));
}
inline intptr_t AlsHandle(void* handle)
{
    return reinterpret_cast<intptr_t>(handle);
}

// The object part of the live kernel object a handle designates (either address
// of an exception), or null. Reads nothing that is not a live kernel object; a
// domain object's handle, which names an object the store may first have to
// read back, is the caller's as it is (the object a fault names).
VerdilObjekt* SucheObjekt(intptr_t handle) noexcept;
// The same, checked, and a domain object's handle resolved: a null, freed or
// foreign handle throws AbbruchFehler 0xA0490001, without an object.
VerdilObjekt* PruefeHandle(intptr_t handle);
// An object of another class than the method needs: AbbruchFehler 0xA0490001
// with that object, the code the C interface gives for it too.
[[noreturn]] void WirfFalscheKlasse(VerdilObjekt* objekt);

// The object of class T (const-qualified or not) that the handle designates,
// checked as PruefeHandle does and then for its class, with the class test the C
// interface makes (Fassadenhilfen.h).
template <class T>
[[gnu::always_inline]] inline T* GibObjekt(intptr_t handle)
{
    void const* adresse = reinterpret_cast<void const*>(handle);
    // A live object's handle is its VerdilObjekt part; the rest (a domain
    // object's, which is no object's address, null, an exception given as a
    // whole, a dead handle) takes the slow way.
    VerdilObjekt* objekt = Plattform::LebendeObjekte::Enthaelt(adresse)
                               ? static_cast<VerdilObjekt*>(const_cast<void*>(adresse))
                               : PruefeHandle(handle);
    if constexpr (std::is_same_v<std::remove_cv_t<T>, VerdilObjekt>) {
        return objekt;
    } else {
        T* gesucht = Fassade::AlsKlasse<T>(objekt);
        if (gesucht == nullptr)
            WirfFalscheKlasse(objekt);
        return gesucht;
    }
}

// The same where the method takes 0 as no object.
template <class T>
T* GibObjektOderNull(intptr_t handle)
{
    return handle == 0 ? nullptr : GibObjekt<T>(handle);
}

// New heap copies of a date or coordinate the kernel gives by value, as every
// kernel object is made; the client owns them and frees them with
// CVerdilObjekt_Vernichte.
Datum* Kopie(Datum const& datum);
Koordinate* Kopie(Koordinate const& koordinate);

// A new kernel text from the BSTR, which stays the caller's.
Text BSTRAlsText(BSTR text);
// A new BSTR of the text, the caller's to free with SysFreeString; std::bad_alloc
// when memory runs out.
BSTR TextAlsBSTR(Text const& text);
// The same into *ziel; what *ziel held before is not freed.
void TextAlsBSTR(Text const& text, BSTR* ziel);

} // namespace Verdil::COM
