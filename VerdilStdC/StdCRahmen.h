#pragma once
// The frame that every exported operation function of the C interface runs in, and
// the conversions between C values and kernel values that the wrappers use.
//
// A wrapper is one call of Rahmen with a lambda that converts the inputs, makes the
// kernel call and writes the result. The frame clears pExc, arms the processor-fault
// translator for the calling thread, runs the lambda and turns whatever leaves it
// into a code and an exception handle: AusnahmeBehaelter, Ausnahme,
// structured_exception and, last, anything else as AbbruchFehler 0xA0490001. The
// frame is inline, so that a call costs no more than the checks it makes; its one
// catch-all hands the exception to MeldeFehler, where the ordered clauses live once.
//
// The conversions refuse what they cannot use safely before any kernel code runs:
// a handle that is null, not a live kernel object or of another class, a text
// buffer or collection the interface did not hand out, a null out-parameter. They
// throw the kernel's AbbruchFehler, which the frame hands on like any failure.

#include "VerdilStdC.h"

#include "AufzaehlungenBasis.h"
#include "Fassadenhilfen.h"
#include "StdCVerpackung.h"
#include "platform/LebendeObjekte.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <type_traits>

#define VERDILC_EXPORT __attribute__((visibility("default")))

class structured_exception;

namespace Verdil {
class Ausnahme;
class Datum;
class Fachobjekt;
class Koordinate;
} // namespace Verdil

namespace Verdil::StdC {

// The code of AbbruchFehler, which stands for every failure that is no kernel
// exception of its own.
inline constexpr uint32_t kAbbruchcode = 0xA0490001u;

// Arms the processor-fault translator for the calling thread; Rahmen calls it on
// the thread's first call of the interface.
void ArmeThread() noexcept;
// Read on every call: plain data with the static TLS model, one load from the
// thread pointer.
extern __attribute__((tls_model("initial-exec"), visibility("hidden"))) constinit thread_local bool t_bArmiert;

// Called inside a catch clause: hands the exception in flight out through pExc
// (frees it when pExc is null) and returns its code. The clauses stand in their
// order here: AusnahmeBehaelter, Ausnahme, structured_exception (a processor
// fault, which becomes an AbbruchFehler naming pObj as the caller gave it), and
// anything else as AbbruchFehler 0xA0490001.
int32_t MeldeFehler(void** pExc, void const* pObj) noexcept;

// Clears *pExc (a null pExc is allowed), arms the thread and runs the body;
// returns 0, or the code of the failure that left it.
template <class F>
inline int32_t Rahmen(void** pExc, void const* pObj, F&& koerper) noexcept
{
    if (!t_bArmiert)
        ArmeThread();
    try {
        if (pExc != nullptr)
            *pExc = nullptr;
    } catch (...) {
        // pExc itself is not writable: there is no way to hand anything out.
        return static_cast<int32_t>(kAbbruchcode);
    }
    try {
        koerper();
        return 0;
    } catch (...) {
        return MeldeFehler(pExc, pObj);
    }
}

// The exception handed out for a processor fault: the class named (AbbruchFehler
// for null) made through the exception factory with the fault's text, a line feed
// and its stack trace when one was recorded ("<Meldung fehlt>" for a null fault).
// Owned by the caller.
Ausnahme* BaueAbbruchFehler(char const* klasse, structured_exception const* fehler, uint32_t code, eMeldTyp schwere,
                            VerdilObjekt* objekt);

// ------------------------------------------------------------ handles in

// The live object a handle designates (for an exception handle its VerdilObjekt
// part, for a domain object's handle the object, resolved); AbbruchFehler naming
// the class for null and for a dead or foreign handle.
VerdilObjekt* LebendesObjekt(void const* handle, char const* klasse);
[[noreturn]] void WirfFalscheKlasse(VerdilObjekt const* objekt, void const* handle, char const* klasse);

// The handle as a T, with the class test both facades share (Fassadenhilfen.h).
// A domain object's handle is resolved: the object comes back into memory when
// the store swapped it out, and the caller pins it before anything else reaches
// the store.
template <class T>
[[gnu::always_inline]] inline T* Objekt(void const* handle, char const* klasse)
{
    // A live object's handle is its VerdilObjekt part; the rest (a domain
    // object's, which is no object's address, null, an exception given as a
    // whole, a dead handle) takes the slow way.
    VerdilObjekt* objekt = Plattform::LebendeObjekte::Enthaelt(handle)
                               ? static_cast<VerdilObjekt*>(const_cast<void*>(handle))
                               : LebendesObjekt(handle, klasse);
    T* gesucht = Fassade::AlsKlasse<T>(objekt);
    if (gesucht == nullptr)
        WirfFalscheKlasse(objekt, handle, klasse);
    return gesucht;
}

template <class T>
T* ObjektOderNull(void const* handle, char const* klasse)
{
    return handle == nullptr ? nullptr : Objekt<T>(handle, klasse);
}

// Any object or exception handle, as its VerdilObjekt part.
VerdilObjekt* Basis(void const* handle);
VerdilObjekt* BasisOderNull(void const* handle);
// An exception handle (the exception as a whole, or its VerdilObjekt part).
Ausnahme* AusnahmeVon(void const* handle);

// ------------------------------------------------------------ results out

// A result out-parameter that is null is refused before the call.
[[noreturn]] void WirfZielNull();
inline void Ziel(void const* ziel)
{
    if (ziel == nullptr)
        WirfZielNull();
}
// A text out-parameter: not null, and its variable holds 0 or a live buffer.
void Textziel(CText* const* ziel);

// The handle of a kernel object: the address of its VerdilObjekt part, for an
// exception the exception itself, for a domain object the form that names it
// whatever the page store does (Fassadenhilfen.h); a handle a call gives as
// such stays as it is.
inline void* Handle(VerdilObjekt const* objekt)
{
    return const_cast<VerdilObjekt*>(objekt);
}
void* Handle(Ausnahme const* ausnahme);
inline void* Handle(Fachobjekt const* objekt)
{
    return Fassade::HandleVon(objekt);
}
inline void* Handle(void* handle)
{
    return handle;
}
template <class T>
void* Handle(T const* objekt)
{
    return Handle(static_cast<VerdilObjekt const*>(objekt));
}

// New heap copies of values the kernel gives by value; owned by the caller.
Datum* Kopie(Datum const& datum);
Koordinate* Kopie(Koordinate const& koordinate);

// ------------------------------------------------------------ texts

// The kernel text of a CText: its characters up to the first zero byte, at most
// its capacity. AbbruchFehler for null and for a buffer the interface did not make.
Text TextAusCText(CText const* text);
// Copies the text into the caller's buffer variable: its buffer is reused when the
// capacity holds the text, else freed and replaced; a variable holding 0 gets a
// new buffer. Length n, at most n narrow characters, a zero byte at [n].
void TextAlsCText(Text const& text, CText** ziel);

} // namespace Verdil::StdC
