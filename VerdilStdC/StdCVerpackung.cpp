/*
 * Kernel containers are turned into flat Collection blocks for C callers, and such blocks back
 * into containers. Element<T> defines how one value lies in a slot; Packe and Baue walk the slots
 * with it, and the functions above them pick T from a type code and Liste or Menge from a kind (2
 * or 1). A container made from a block is recorded in Pufferregister together with its deleter,
 * code and kind, so later unpacking returns that same object. The templates let failures out as
 * exceptions for their C++ callers, while the extern "C" functions at the end turn them into null.
 */
#include "StdCVerpackung.h"

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fassadenvorlagen.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Fremdobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "StdCCollection.h"
#include "StdCMeldungen.h"
#include "StdCRahmen.h"
#include "StdCTexte.h"
#include "structured_exception.h"

#include <cstring>
#include <new>
#include <string>
#include <type_traits>

namespace Verdil::StdC {

namespace {

using Fassade::GibHauptcode;

// How one element of type T lies in a slot, both ways.
template <class T>
struct Element;

// Slots are raw bytes inside a block, so values go through memcpy: a cast to T* would break the
// aliasing rules and need an aligned slot. T must be trivially copyable, and its size fixes how
// many bytes of the slot are touched.
template <class T>
struct Zahl {
    static void Schreibe(unsigned char* slot, T const& wert) { std::memcpy(slot, &wert, sizeof wert); }
    static T Lies(unsigned char const* slot)
    {
        T wert;
        std::memcpy(&wert, slot, sizeof wert);
        return wert;
    }
};
template <>
struct Element<int> : Zahl<int32_t> {};
template <>
struct Element<double> : Zahl<double> {};
template <>
struct Element<float> : Zahl<float> {};
// On some 64-bit platforms uint64_t is unsigned long, a type distinct from unsigned long long. The
// specialization is therefore keyed on the kernel's type, and the slot holds the fixed 64-bit one.
template <>
struct Element<unsigned long long> {
    static void Schreibe(unsigned char* slot, unsigned long long wert)
    {
        uint64_t const w = wert;
        std::memcpy(slot, &w, sizeof w);
    }
    static unsigned long long Lies(unsigned char const* slot) { return Zahl<uint64_t>::Lies(slot); }
};
template <>
struct Element<bool> {
    static void Schreibe(unsigned char* slot, bool wert) { *slot = wert ? 1 : 0; }
    // Compared with zero instead of copied into a bool, because a C caller can store other values:
    // a byte of 2 reads as true, whereas a bool holding that bit pattern would be undefined
    // behaviour.
    static bool Lies(unsigned char const* slot) { return *slot != 0; }
};
template <>
struct Element<eKoordRefSys> {
    // The enum travels as a 32-bit integer, whatever its underlying type. Lies casts back without
    // a range check, so a number that names no enumerator reaches the container as it is.
    static void Schreibe(unsigned char* slot, eKoordRefSys wert) { Zahl<int32_t>::Schreibe(slot, wert); }
    static eKoordRefSys Lies(unsigned char const* slot) { return static_cast<eKoordRefSys>(Zahl<int32_t>::Lies(slot)); }
};

void* LiesZeiger(unsigned char const* slot)
{
    void* zeiger;
    std::memcpy(&zeiger, slot, sizeof zeiger);
    return zeiger;
}
void SchreibeZeiger(unsigned char* slot, void* zeiger)
{
    std::memcpy(slot, &zeiger, sizeof zeiger);
}

// Dates and coordinates: a new copy owned by the block going out, the object the
// slot designates (which the container copies) coming in.
template <class W>
struct Wertobjekt {
    // The copy is a heap object that nothing but the slot refers to once this returns.
    static void Schreibe(unsigned char* slot, W const& wert) { SchreibeZeiger(slot, Handle(wert.Kopiere())); }
    static W const& Lies(unsigned char const* slot);
};
template <>
Datum const& Wertobjekt<Datum>::Lies(unsigned char const* slot)
{
    // Objekt throws for a null handle, so an empty slot makes the whole unpacking fail, unlike the
    // lent objects further down, where 0 passes. The result refers to the caller's object, which
    // must live until FuegeHinzu has taken the value.
    return *Objekt<Datum>(LiesZeiger(slot), "Datum");
}
template <>
Koordinate const& Wertobjekt<Koordinate>::Lies(unsigned char const* slot)
{
    return *Objekt<Koordinate>(LiesZeiger(slot), "Koordinate");
}
template <>
struct Element<Datum> : Wertobjekt<Datum> {};
template <>
struct Element<Koordinate> : Wertobjekt<Koordinate> {};

template <>
struct Element<Text> {
    static void Schreibe(unsigned char* slot, Text const& wert)
    {
        // Starting from null makes TextAlsCText allocate a new buffer; an uninitialized pointer
        // would be checked as an existing buffer and refused. On the way in, a null slot is an
        // error and not an empty text, because TextAusCText throws for it.
        CText* text = nullptr;
        TextAlsCText(wert, &text);
        SchreibeZeiger(slot, text);
    }
    static Text Lies(unsigned char const* slot) { return TextAusCText(static_cast<CText const*>(LiesZeiger(slot))); }
};

// Domain objects: the object the identifier designates (read back when it was
// paged out), lent; coming in, the identifier of the object the handle designates.
template <>
struct Element<PasIdentifizierer> {
    static void Schreibe(unsigned char* slot, PasIdentifizierer const& wert)
    {
        // The conversion from the identifier yields the object pointer, which can be null; such an
        // element is written as 0, and Lies turns 0 back into an identifier made from a null
        // pointer.
        Fachobjekt* objekt = wert;
        SchreibeZeiger(slot, objekt != nullptr ? Handle(objekt) : nullptr);
    }
    static PasIdentifizierer Lies(unsigned char const* slot)
    {
        return PasIdentifizierer(ObjektOderNull<Fachobjekt>(LiesZeiger(slot), "Fachobjekt"));
    }
};

// Objects lent by their owners: the handle itself, checked coming in (0 passes)
// against the class K named N.
template <class P, class K, char const* N>
struct Leihobjekt {
    // The null test comes before Handle, so that no handle is derived from a null object. No copy
    // is made: the slot refers to the owner's object and is of use only while that object lives.
    static void Schreibe(unsigned char* slot, P wert) { SchreibeZeiger(slot, wert != nullptr ? Handle(wert) : nullptr); }
    static P Lies(unsigned char const* slot) { return ObjektOderNull<K>(LiesZeiger(slot), N); }
};
// The names are arrays with a fixed address because a string literal cannot be a template
// argument. They end up in the error text when a handle has the wrong class.
constexpr char kGeometrie[] = "Geometrie";
constexpr char kBinaerdaten[] = "Binaerdaten";
constexpr char kObjektart[] = "Objektart";
constexpr char kEigenschaft[] = "Eigenschaft";
constexpr char kAnyType[] = "AnyType";
constexpr char kFblVersion[] = "FblVersion";
constexpr char kFremdobjekt[] = "Fremdobjekt";
template <>
struct Element<Geometrie*> : Leihobjekt<Geometrie*, Geometrie, kGeometrie> {};
template <>
struct Element<Binaerdaten*> : Leihobjekt<Binaerdaten*, Binaerdaten, kBinaerdaten> {};
template <>
struct Element<Objektart const*> : Leihobjekt<Objektart const*, Objektart, kObjektart> {};
template <>
struct Element<Eigenschaft const*> : Leihobjekt<Eigenschaft const*, Eigenschaft, kEigenschaft> {};
template <>
struct Element<AnyType const*> : Leihobjekt<AnyType const*, AnyType, kAnyType> {};
template <>
struct Element<FblVersion*> : Leihobjekt<FblVersion*, FblVersion, kFblVersion> {};
template <>
struct Element<Fremdobjekt*> : Leihobjekt<Fremdobjekt*, Fremdobjekt, kFremdobjekt> {};

// Ties a container type to its element type, its kind number and its way of adding. kArt must
// agree with the numbers tested in EntpackeNachCode and VerpackeNachCode, since Entpacke compares
// it with the kind of the block before it casts.
template <class C>
struct Behaelterart;
template <class T>
struct Behaelterart<Liste<T>> {
    using Typ = T;
    static constexpr int kArt = 2;
    static void FuegeHinzu(Liste<T>& liste, T const& wert) { liste.push_back(wert); }
};
template <class T>
struct Behaelterart<Menge<T>> {
    using Typ = T;
    static constexpr int kArt = 1;
    static void FuegeHinzu(Menge<T>& menge, T const& wert) { menge.FuegeHinzu(wert); }
};

// Writes the container's elements into a new block; frees it on a failure.
template <class C>
Collection* Packe(int code, int art, C const& behaelter)
{
    using T = typename Behaelterart<C>::Typ;
    unsigned int const anzahl = behaelter.size();
    // The block keeps the code as given, not its main code, so that a later Entpacke sees the full
    // number.
    Collection* block = NeueCollection(static_cast<int32_t>(anzahl), code, art, true);
    try {
        // The stride comes from the block's type code and not from T. It has to cover what
        // Element<T> writes, for instance 4 bytes for int and 1 for bool, or neighbouring slots
        // would overlap; a new element type needs both to agree.
        std::size_t const breite = GibElementbreite(block->nTyp);
        std::size_t i = 0;
        // The second bound keeps the writes inside the block, which was sized from size()
        // beforehand: with a size of 3, a fourth element met by the iterator would be left out.
        for (auto it = behaelter.begin(); it != behaelter.end() && i < anzahl; ++it, ++i)
            Element<T>::Schreibe(GibElement(block, i, breite), *it);
    } catch (...) {
        BefreieCollection(block);
        throw;
    }
    return block;
}

// The container object lives on the kernel's heap, as the kernel's own do.
template <class C>
void LoescheBehaelter(void* behaelter)
{
    // Registered as a plain function pointer, so the type is recovered here from C. The destructor
    // and the release are separate steps that mirror the allocation and placement new in Baue; an
    // ordinary delete might pick another heap.
    static_cast<C*>(behaelter)->~C();
    VerdilRoot::operator delete(behaelter);
}

// Makes an empty container, fills it from the slots and hands it to the registry. If a step fails,
// the container is destroyed and the block stays not unpacked, so a later call starts again from
// the slots.
template <class C>
C* Baue(Collection* block, Pufferregister::Eintrag const& eintrag)
{
    using T = typename Behaelterart<C>::Typ;
    std::size_t const anzahl = GibElementanzahl(block, eintrag);
    std::size_t const breite = GibElementbreite(block->nTyp);
    void* speicher = VerdilRoot::operator new(sizeof(C));
    C* behaelter;
    try {
        behaelter = new (speicher) C();
    } catch (...) {
        // No object exists yet at this point, so only the raw memory is returned; LoescheBehaelter
        // would run a destructor on something never constructed.
        VerdilRoot::operator delete(speicher);
        throw;
    }
    try {
        for (std::size_t i = 0; i < anzahl; ++i)
            Behaelterart<C>::FuegeHinzu(*behaelter, Element<T>::Lies(GibElement(block, i, breite)));
        // Registration comes last in the guarded part. Until it succeeds the container belongs to
        // this function, and a refusal throws so that the clause below frees it; afterwards
        // nothing more can throw, so it is not freed here while the registry refers to it.
        if (!Pufferregister::SetzeBehaelter(block, behaelter, &LoescheBehaelter<C>, block->nTyp,
                                            Behaelterart<C>::kArt))
            throw AbbruchFehler(Text(Meldung::kCollectionUnbekannt), at_FatalerFehler, mt_abbruch, nullptr);
    } catch (...) {
        LoescheBehaelter<C>(behaelter);
        throw;
    }
    // The header field is for the holder of the block. The functions here take the container from
    // the registry entry, so a changed header field does not alter what they return.
    block->pBehaelter = behaelter;
    return behaelter;
}

std::string Zahltext(int wert)
{
    return std::to_string(wert);
}

// The container of a block, unpacked already or made now, as the code's type.
// Unknown codes and kinds give null; the caller checks the code beforehand.
void* EntpackeNachCode(Collection* block)
{
    Pufferregister::Eintrag const eintrag = PruefeCollection(block);
    // The slots are not read again: values changed in the block after the first unpacking do not
    // reach the container.
    if (eintrag.pBehaelter != nullptr)
        return eintrag.pBehaelter;
    // A negative count is a faulty block, not an empty one.
    if (block->nAnzahl < 0)
        return nullptr;
    int const art = block->nArt;
    int const code = GibHauptcode(block->nTyp);
    if (code == 10 || art == 0)
        return nullptr;
    // Codes 97 to 101 are accepted as lists only. Kind 1 with code 97 gives null, kind 1 with code
    // 102 builds a Menge, and kind 3 gives null for any code.
    bool const nurListe = code >= 97 && code <= 101;
    if (art != 2 && (nurListe || art != 1))
        return nullptr;
    bool const liste = art == 2;
// Both branches are cast to void* because Liste<T>* and Menge<T>* have no common type for the
// conditional operator. Whoever receives the pointer must know code and kind to cast it back.
#define VERDIL_STDC_BAUE(CODE, T)                                                                            \
    case CODE:                                                                                               \
        return liste ? static_cast<void*>(Baue<Liste<T>>(block, eintrag))                                    \
                     : static_cast<void*>(Baue<Menge<T>>(block, eintrag));
    switch (code) {
        VERDIL_STDC_BAUE(11, int)
        VERDIL_STDC_BAUE(12, double)
        VERDIL_STDC_BAUE(13, float)
        VERDIL_STDC_BAUE(14, bool)
        VERDIL_STDC_BAUE(15, Datum)
        VERDIL_STDC_BAUE(16, Koordinate)
        VERDIL_STDC_BAUE(17, Text)
        VERDIL_STDC_BAUE(18, PasIdentifizierer)
        VERDIL_STDC_BAUE(19, Geometrie*)
        VERDIL_STDC_BAUE(20, Binaerdaten*)
        VERDIL_STDC_BAUE(21, unsigned long long)
        VERDIL_STDC_BAUE(102, Fremdobjekt*)
    case 97:
        return Baue<Liste<eKoordRefSys>>(block, eintrag);
    case 98:
        return Baue<Liste<Objektart const*>>(block, eintrag);
    case 99:
        return Baue<Liste<Eigenschaft const*>>(block, eintrag);
    case 100:
        return Baue<Liste<AnyType const*>>(block, eintrag);
    case 101:
        return Baue<Liste<FblVersion*>>(block, eintrag);
    default:
        return nullptr;
    }
#undef VERDIL_STDC_BAUE
}

// Packs the container at the address as the code's Liste<T> or Menge<T>.
Collection* VerpackeNachCode(int code, int art, void const* behaelter)
{
// The address is cast on the word of the caller: code and kind must describe the object exactly,
// as nothing in it is checked. A kind other than 2 is read as Menge, which is why Verpacke lets
// only 1 and 2 through.
#define VERDIL_STDC_PACKE(CODE, T)                                                                           \
    case CODE:                                                                                               \
        return art == 2 ? Packe(code, art, *static_cast<Liste<T> const*>(behaelter))                        \
                        : Packe(code, art, *static_cast<Menge<T> const*>(behaelter));
    switch (GibHauptcode(code)) {
        VERDIL_STDC_PACKE(11, int)
        VERDIL_STDC_PACKE(12, double)
        VERDIL_STDC_PACKE(13, float)
        VERDIL_STDC_PACKE(14, bool)
        VERDIL_STDC_PACKE(15, Datum)
        VERDIL_STDC_PACKE(16, Koordinate)
        VERDIL_STDC_PACKE(17, Text)
        VERDIL_STDC_PACKE(18, PasIdentifizierer)
        VERDIL_STDC_PACKE(19, Geometrie*)
        VERDIL_STDC_PACKE(20, Binaerdaten*)
        VERDIL_STDC_PACKE(21, unsigned long long)
        VERDIL_STDC_PACKE(97, eKoordRefSys)
        VERDIL_STDC_PACKE(101, FblVersion*)
        VERDIL_STDC_PACKE(102, Fremdobjekt*)
    default:
        // Codes without a case, 98 to 100 among them, give a block with no elements that still
        // carries the requested code and kind. The container is not touched. Lists of those three
        // codes are packed by VerpackeListeNachCode.
        return NeueCollection(0, code, art, true);
    }
#undef VERDIL_STDC_PACKE
}

Collection* VerpackeListeNachCode(int code, void const* liste)
{
    // The code is compared as it stands, without GibHauptcode. Other codes, for instance 11, give
    // an empty list block with code 18 instead of the requested one.
    switch (code) {
    case 97: return Packe(code, 2, *static_cast<Liste<eKoordRefSys> const*>(liste));
    case 98: return Packe(code, 2, *static_cast<Liste<Objektart const*> const*>(liste));
    case 99: return Packe(code, 2, *static_cast<Liste<Eigenschaft const*> const*>(liste));
    case 100: return Packe(code, 2, *static_cast<Liste<AnyType const*> const*>(liste));
    case 101: return Packe(code, 2, *static_cast<Liste<FblVersion*> const*>(liste));
    case 102: return Packe(code, 2, *static_cast<Liste<Fremdobjekt*> const*>(liste));
    default: return NeueCollection(0, 18, 2, true);
    }
}

} // namespace

// Gives other source files access to Packe, which is local to this one. The definition is visible
// only here, so a container type works elsewhere only if it is instantiated below.
template <class C>
Collection* VerpackeAggregat(int code, int art, C const& behaelter)
{
    return Packe(code, art, behaelter);
}

template <class A, class B>
Collection* VerpackePaar(int code, std::pair<A, B> const& paar)
{
    // MitPaarliste presents the pair as a list for the length of the callback, and the block is
    // filled inside it. The list's element type needs an Element specialization; unsigned int has
    // none, so that pair must arrive as a list of another type.
    return Fassade::MitPaarliste(code, paar, [code](auto const& liste) { return Packe(code, 2, liste); });
}

template <class T>
Collection* VerpackeSchemaliste(int code, Liste<T> const& liste)
{
    return Packe(code, 2, liste);
}

template <class C>
C* Entpacke(Collection* block, int code)
{
    if (block == nullptr)
        return nullptr;
    Pufferregister::Eintrag const eintrag = PruefeCollection(block);
    // Once a container exists, the code and kind it was built with count, not the header, which
    // the holder of the block can overwrite. Only main codes are compared, but the message names
    // the full numbers.
    int const vorhanden = eintrag.pBehaelter != nullptr ? eintrag.nBehaelterCode : block->nTyp;
    if (GibHauptcode(vorhanden) != GibHauptcode(code))
        throw TypUngueltig(Text(Meldung::kCollectionTyp1) + Text(Zahltext(vorhanden).c_str()) +
                               Text(Meldung::kCollectionTyp2) + Text(Zahltext(code).c_str()),
                           at_TypUnpassend, mt_fehler, nullptr);
    int const art = eintrag.pBehaelter != nullptr ? eintrag.nBehaelterArt : block->nArt;
    // The two mismatches end differently: a wrong code throws TypUngueltig, a wrong kind returns
    // null. Asking for a Menge from a list block (kind 2 against kArt 1) therefore gives null,
    // which callers must tell apart from success.
    if (art != Behaelterart<C>::kArt)
        return nullptr;
    if (eintrag.pBehaelter != nullptr)
        return static_cast<C*>(eintrag.pBehaelter);
    // First use of the block: the container built here is the one later calls get.
    return Baue<C>(block, eintrag);
}

// The containers the interface hands out and takes in.
#define VERDIL_STDC_BEHAELTER(T)                                                                             \
    template Collection* VerpackeAggregat<Liste<T>>(int, int, Liste<T> const&);                              \
    template Collection* VerpackeAggregat<Menge<T>>(int, int, Menge<T> const&);                              \
    template Liste<T>* Entpacke<Liste<T>>(Collection*, int);                                                 \
    template Menge<T>* Entpacke<Menge<T>>(Collection*, int);
// Packing and unpacking for both kinds. A type added here needs an Element specialization, and a
// case in the code switches if the extern "C" functions are to handle it too.
VERDIL_STDC_BEHAELTER(int)
VERDIL_STDC_BEHAELTER(double)
VERDIL_STDC_BEHAELTER(float)
VERDIL_STDC_BEHAELTER(bool)
VERDIL_STDC_BEHAELTER(Datum)
VERDIL_STDC_BEHAELTER(Koordinate)
VERDIL_STDC_BEHAELTER(Text)
VERDIL_STDC_BEHAELTER(PasIdentifizierer)
VERDIL_STDC_BEHAELTER(Geometrie*)
VERDIL_STDC_BEHAELTER(Binaerdaten*)
VERDIL_STDC_BEHAELTER(unsigned long long)
VERDIL_STDC_BEHAELTER(eKoordRefSys)
VERDIL_STDC_BEHAELTER(FblVersion*)
VERDIL_STDC_BEHAELTER(Fremdobjekt*)
#undef VERDIL_STDC_BEHAELTER

#define VERDIL_STDC_SCHEMALISTE(T)                                                                           \
    template Collection* VerpackeSchemaliste<T>(int, Liste<T> const&);                                       \
    template Liste<T>* Entpacke<Liste<T>>(Collection*, int);
VERDIL_STDC_SCHEMALISTE(Objektart const*)
VERDIL_STDC_SCHEMALISTE(Eigenschaft const*)
VERDIL_STDC_SCHEMALISTE(AnyType const*)
#undef VERDIL_STDC_SCHEMALISTE
template Collection* VerpackeSchemaliste<eKoordRefSys>(int, Liste<eKoordRefSys> const&);
// Only the packing is named for these types: their Entpacke for Liste is already instantiated by
// VERDIL_STDC_BEHAELTER, and a second explicit instantiation of the same function is not allowed.
template Collection* VerpackeSchemaliste<FblVersion*>(int, Liste<FblVersion*> const&);
template Collection* VerpackeSchemaliste<Fremdobjekt*>(int, Liste<Fremdobjekt*> const&);

template Collection* VerpackePaar<unsigned int, unsigned int>(int, std::pair<unsigned int, unsigned int> const&);
template Collection* VerpackePaar<int, bool>(int, std::pair<int, bool> const&);
template Collection* VerpackePaar<double, bool>(int, std::pair<double, bool> const&);
template Collection* VerpackePaar<float, bool>(int, std::pair<float, bool> const&);
template Collection* VerpackePaar<unsigned long long, bool>(int, std::pair<unsigned long long, bool> const&);

} // namespace Verdil::StdC

using namespace Verdil;
using namespace Verdil::StdC;

extern "C" {

VERDILC_EXPORT Collection* Verpacke(int32_t nCode, int32_t nArt, void* pBehaelter)
{
    // Comes before the container is touched, so that a processor fault from a bad address can
    // arrive as an exception and end in the catch-all below. No exception may cross into a C
    // caller.
    ArmeUebersetzer();
    if (nCode == 10 || nArt == 0 || pBehaelter == nullptr)
        return nullptr;
    try {
        // A kind that is neither 0, 1 nor 2 still yields a block, empty and marked with that kind:
        // nArt 3 returns one without reading pBehaelter.
        if (nArt != 1 && nArt != 2)
            return NeueCollection(0, nCode, nArt, true);
        return VerpackeNachCode(nCode, nArt, pBehaelter);
    } catch (...) {
        return nullptr;
    }
}

VERDILC_EXPORT Collection* Verpacke_Liste(int32_t nCode, int32_t nArt, void* pListe)
{
    ArmeUebersetzer();
    // Unlike Verpacke, a kind other than 2 gives null here and no empty block.
    if (nArt != 2 || pListe == nullptr)
        return nullptr;
    try {
        return VerpackeListeNachCode(nCode, pListe);
    } catch (...) {
        return nullptr;
    }
}

// Null stands for several outcomes: no block, a code or kind that cannot be unpacked, or a failure
// such as a dead handle in a slot. A partly filled container is never returned, since Baue
// destroys it first.
VERDILC_EXPORT void* EntpackeCollection(Collection* pCollection)
{
    ArmeUebersetzer();
    if (pCollection == nullptr)
        return nullptr;
    try {
        return EntpackeNachCode(pCollection);
    } catch (...) {
        return nullptr;
    }
}

} // extern "C"
