// Fuzz target of the C interface's unpacking of collection blocks that a host
// made and filled: EntpackeCollection and VernichteCollection over blocks whose
// header, count and elements come from the bytes, as a careless or hostile host
// could leave them (a count beyond the block, a changed code, texts without their
// zero byte or with a false capacity, handles that are stale, foreign or random).
//
// Bytes: code, kind, the count the block is made for, the count written over it,
// then per element a selector byte and its payload.
//
// Findings: a fault or sanitizer report; a container that a second call does not
// give again, that is not the block's, or that a failed call leaves attached; a
// container of a block whose count is negative; a list container with another
// number of elements than the block's count.

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Datum.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "VerdilStdC.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace Verdil;

int const kCodes[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 10, 0, 55};

struct Leser {
    uint8_t const* daten;
    std::size_t groesse;
    std::size_t pos = 0;

    uint8_t Byte() { return pos < groesse ? daten[pos++] : 0; }
    template <class T>
    T Wert()
    {
        T w{};
        unsigned char bytes[sizeof(T)] = {};
        for (auto& b : bytes)
            b = Byte();
        std::memcpy(&w, bytes, sizeof w);
        return w;
    }
    bool Ende() const { return pos >= groesse; }
};

// Everything the run made beside the block, freed after it unless the block took
// it over.
struct Vorrat {
    std::vector<VerdilObjekt*> objekte;
    std::vector<CText*> texte;
    ~Vorrat()
    {
        for (VerdilObjekt* o : objekte)
            if (VerdilObjekt::IstLebend(o))
                o->Vernichte();
        for (CText* t : texte)
            VerdilCBefreieText(&t);
    }
};

// The pointer an element slot gets: an object of the code's class, one of
// another class, a freed one, a text buffer, a foreign one, null or any address.
void* Zeiger(Leser& ein, Vorrat& vorrat, int code)
{
    switch (ein.Byte() % 7) {
    case 0:
        return nullptr;
    case 1: {
        VerdilObjekt* o = code == 16 ? static_cast<VerdilObjekt*>(Koordinate::Erzeuge(ein.Wert<double>(), 1.0, 2.0f,
                                                                                      eKoordRefSys{}, eKoordRefSys{}))
                                     : static_cast<VerdilObjekt*>(Datum::Erzeuge(2000, 1 + ein.Byte() % 12, 1));
        vorrat.objekte.push_back(o);
        return o;
    }
    case 2: {
        AnyType* w = AnyType::Erzeuge<int>(ein.Byte());
        vorrat.objekte.push_back(w);
        return w;
    }
    case 3: {
        Datum* d = Datum::Erzeuge(1999, 12, 31);
        void* h = static_cast<VerdilObjekt*>(d);
        d->Vernichte();
        return h;
    }
    case 4: {
        // A text of the bytes that follow: its capacity, then as many characters,
        // without a zero byte when the capacity is filled, the capacity field
        // perhaps raised.
        uint8_t const kapazitaet = ein.Byte() % 32;
        CText* t = VerdilCErzeugeText(kapazitaet);
        char* zeichen = t->zeichen;
        for (uint8_t i = 0; i < kapazitaet; ++i)
            zeichen[i] = static_cast<char>(ein.Byte());
        if (ein.Byte() & 1)
            zeichen[kapazitaet] = 'x';
        t->nLaenge = ein.Byte();
        vorrat.texte.push_back(t);
        return t;
    }
    case 5: {
        static CText fremd{4, 1, {'a', 0, 0, 0}};
        return &fremd;
    }
    default:
        return reinterpret_cast<void*>(ein.Wert<uintptr_t>());
    }
}

template <class C>
std::size_t Groesse(void* behaelter)
{
    return static_cast<C*>(behaelter)->size();
}

// The number of elements of the container of a block of that code and kind.
std::size_t Elemente(int code, int art, void* behaelter)
{
    auto welche = [&](auto muster) -> std::size_t {
        using T = decltype(muster);
        return art == 2 ? Groesse<Liste<T>>(behaelter) : Groesse<Menge<T>>(behaelter);
    };
    switch (code) {
    case 11: case 105: return welche(int{});
    case 12: case 103: return welche(double{});
    case 13: case 104: return welche(float{});
    case 14: return welche(bool{});
    case 15: return art == 2 ? Groesse<Liste<Datum>>(behaelter) : Groesse<Menge<Datum>>(behaelter);
    case 16: return art == 2 ? Groesse<Liste<Koordinate>>(behaelter) : Groesse<Menge<Koordinate>>(behaelter);
    case 17: return art == 2 ? Groesse<Liste<Text>>(behaelter) : Groesse<Menge<Text>>(behaelter);
    case 21: case 106: return welche(static_cast<unsigned long long>(0));
    case 97: return Groesse<Liste<eKoordRefSys>>(behaelter);
    default: return static_cast<std::size_t>(-1); // not counted here
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    Leser ein{daten, groesse};
    Vorrat vorrat;
    int const code = kCodes[ein.Byte() % (sizeof kCodes / sizeof kCodes[0])];
    int const art = ein.Byte() % 4;
    int const angelegt = ein.Byte() % 24;
    int const anzahl = static_cast<int8_t>(ein.Byte());
    // A block of a code outside the table, or of another kind, is one a host
    // made and then wrote its header over.
    bool const bekannt = code != 10 && code != 0 && code != 55;
    Collection* block = ErzeugeCollection(bekannt ? angelegt : std::min(angelegt, 1), bekannt ? code : 12, 2,
                                          ein.Byte() & 1);
    if (block == nullptr)
        return 0;
    block->nAnzahl = anzahl;
    block->nTyp = static_cast<int16_t>(code);
    block->nArt = static_cast<int16_t>(art);
    int const breite = code == 14 ? 1 : (code == 11 || code == 13 || code == 97 || code == 104 || code == 105) ? 4 : 8;
    // Only the slots the block was made for: what the interface refuses lies
    // beyond them, and the host writing there would be the host's own fault. A
    // code outside the table gets room for 8 bytes whatever its count.
    int const plaetze = bekannt ? angelegt : std::min(angelegt, 1);
    auto* elemente = static_cast<unsigned char*>(VerdilC_Elemente(block));
    for (int i = 0; i < plaetze && !ein.Ende(); ++i) {
        unsigned char* slot = elemente + i * breite;
        if (breite == 8 && code != 12 && code != 21 && code != 103 && code != 106) {
            void* p = Zeiger(ein, vorrat, code);
            std::memcpy(slot, &p, sizeof p);
        } else {
            for (int b = 0; b < breite; ++b)
                slot[b] = ein.Byte();
        }
    }
    void* behaelter = EntpackeCollection(block);
    if (behaelter != nullptr) {
        if (anzahl < 0 || EntpackeCollection(block) != behaelter || block->pBehaelter != behaelter)
            std::abort();
        std::size_t const n = Elemente(code, art, behaelter);
        std::size_t const erwartet = anzahl > 0 ? static_cast<std::size_t>(anzahl) : 0;
        if (n != static_cast<std::size_t>(-1) && (art == 2 ? n != erwartet : n > erwartet))
            std::abort();
    } else if (block->pBehaelter != nullptr) {
        std::abort();
    }
    VernichteCollection(block);
    return 0;
}
