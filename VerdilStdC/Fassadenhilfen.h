#pragma once
// What the C interface and the COM server do alike, so that both facades hand out
// the same for the same row: the class test of an incoming handle, and the few
// conversions their generated functions call beyond the kernel's operations. A
// small static library (verdil_fassadenhilfen) that each facade links and keeps
// to itself; it depends on the kernel's public headers alone.

#include "VerdilObjekt.h"

#include <atomic>
#include <cstdint>
#include <cstring>

namespace Verdil {
class Ausnahme;
class Eigenschaft;
class Enumerator;
class Fachmodell;
class Geometrie;
class Objektart;
class Text;
class Version;
class VerdilObjekt;
class Fachobjekt;
class XMLAusgabeGenerator;
} // namespace Verdil

namespace Verdil::Fassade {

// The live object as a T, or null when it is of another class. The run-time type
// test is remembered per T (and per facade): an object whose table pointer is that
// of the last one that passed has the same dynamic type and the same VerdilObjekt
// subobject (Itanium C++ ABI: the table pointer is the first word of every
// polymorphic object, one table per class and subobject), so the static
// conversion gives what dynamic_cast gave. The pointer is only a key; the
// conversion itself is always a static_cast or dynamic_cast.
template <class T>
[[gnu::always_inline]] inline T* AlsKlasse(VerdilObjekt* objekt)
{
    static std::atomic<void const*> s_pBestanden{nullptr};
    void const* tabelle;
    std::memcpy(&tabelle, static_cast<void const*>(objekt), sizeof tabelle);
    if (tabelle == s_pBestanden.load(std::memory_order_relaxed))
        return static_cast<T*>(objekt);
    T* gesucht = dynamic_cast<T*>(objekt);
    if (gesucht != nullptr)
        s_pBestanden.store(tabelle, std::memory_order_relaxed);
    return gesucht;
}

// The element type of a collection block's code: the alias codes 103 to 106 name
// the types of 12, 13, 11 and 21.
constexpr int GibHauptcode(int code)
{
    switch (code) {
    case 103: return 12;
    case 104: return 13;
    case 105: return 11;
    case 106: return 21;
    default: return code;
    }
}

// The current version of the enumerator as a new Version owned by the caller: a
// version enumerator makes one on every call, a version any other enumerator lends
// is copied, so that the caller frees every version it receives.
Version* NeueVersion(Enumerator const* enumerator);

// The current geometry of the enumerator, lent: a value's enumerator lends the
// value's own geometry, a geometry's own enumerator the component it made for the
// position, which it keeps and frees at its next step (a Vernichte on it does
// nothing). The caller frees neither. Null when the enumerator gives none.
Geometrie* LeiheGeometrie(Enumerator const* enumerator);

// The property of that name of the type (in the version, null: the type's), or
// null when the type has none: the look-up of the interfaces answers a missing
// name with 0, where the kernel's throws EigenschaftFehlt. Its other failures
// (a type that cannot be configured, another version) reach the caller.
Eigenschaft const* EigenschaftOderNull(Text const& name, Objektart const* art, Version const* version);

// The domain model of that name, lent by the kernel, which keeps it: a model the
// schema database knows is the one its versions name, with its namespaces, also
// when it is asked for before any version (the version table is read first, so
// that no empty model of that name is registered before the table's); another is
// registered now.
Fachmodell* GibFachmodell(Text const& name);

// The handle under which both facades hand out a domain object: the form that
// names it whatever the page store does with it (Fachobjekt::GibHandle), so that
// the same object gives the same handle on every call; its address only for an
// object the store does not manage. Null for null.
void* HandleVon(Fachobjekt const* objekt);
// Whether the handle has the domain objects' form (no object's address has);
// Fachobjekt::AusHandle finds its object.
inline bool IstFachobjekthandle(void const* handle)
{
    return (reinterpret_cast<uintptr_t>(handle) & 1u) != 0;
}

// The handle under which both facades hand out the object with that number in the
// kernel's object table: an exception as a whole (the object table holds its
// VerdilObjekt part), a paged-out domain object's proxy as the domain object's
// handle, loaded again, any other object as itself; null when no object has the
// number.
void* SucheHandle(unsigned long long nummer);

// The object an exception names as a handle: a domain object that is still in
// memory in its handle's form, any other as it is recorded (a handle the caller
// gave, an address), 0 for none.
void* GenanntesObjekt(Ausnahme const* ausnahme);

// A new enumerator over the description lines of the object (VerdilObjekt::
// GibEnumerator); a domain object's lines are read now, while the call holds it,
// since the object need not be in memory when the caller reads them.
Enumerator* Beschreibung(VerdilObjekt* objekt);

// Writes one domain object into the generator's document, and destroys it
// afterwards when vernichten is set. The object is pinned for the call; when it is
// to be destroyed, the generator's own pin covers the write, since it lets go of
// that pin before the object goes and a pin of the caller would outlive it.
void EntladeObjekt(XMLAusgabeGenerator* generator, Fachobjekt* objekt, bool vernichten);

} // namespace Verdil::Fassade
