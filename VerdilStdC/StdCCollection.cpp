#include "StdCCollection.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "StdCMeldungen.h"
#include "StdCRahmen.h"
#include "StdCTexte.h"
#include "structured_exception.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Verdil::StdC {

namespace {

// Room for elements beyond the first: the allocation width of the code. Booleans
// take 4 although an element is one byte, as the block sizes always were.
std::size_t GibAllokationsbreite(int code) noexcept
{
    return code == 14 ? 4 : GibElementbreite(code);
}

// Releases the element objects a block owns: its dates, coordinates and texts.
// Each is checked first: the host may have put anything into a slot.
void BefreieElemente(Collection* block, std::size_t groesse) noexcept
{
    int const code = block->nTyp;
    if (code != 15 && code != 16 && code != 17)
        return;
    std::size_t const anzahl =
        std::min<std::size_t>(block->nAnzahl > 0 ? block->nAnzahl : 0, (groesse - kCollectionKopf) / 8);
    for (std::size_t i = 0; i < anzahl; ++i) {
        unsigned char* slot = GibElement(block, i, 8);
        void* element = nullptr;
        std::memcpy(&element, slot, sizeof element);
        if (element == nullptr)
            continue;
        if (code == 17) {
            BefreieText(static_cast<CText*>(element));
        } else if (VerdilObjekt::IstLebend(element)) {
            auto* objekt = static_cast<VerdilObjekt*>(element);
            bool const passt = code == 15 ? dynamic_cast<Datum*>(objekt) != nullptr
                                          : dynamic_cast<Koordinate*>(objekt) != nullptr;
            if (passt) {
                try {
                    objekt->Vernichte();
                } catch (...) {
                    // A protected element stays; the block goes all the same.
                }
            }
        }
        std::memset(slot, 0, sizeof element);
    }
}

} // namespace

std::size_t GibElementbreite(int code) noexcept
{
    switch (code) {
    case 11: case 13: case 97: case 104: case 105:
        return 4;
    case 14:
        return 1;
    case 12: case 21: case 103: case 106:
    case 15: case 16: case 17: case 18: case 19: case 20:
    case 98: case 99: case 100: case 101: case 102:
        return 8;
    default:
        return 0;
    }
}

Collection* NeueCollection(int32_t anzahl, int32_t code, int32_t art, bool nullen)
{
    auto const kurz = static_cast<int16_t>(code);
    std::size_t const breite = GibAllokationsbreite(kurz);
    std::size_t const weitere = anzahl > 1 ? static_cast<std::size_t>(anzahl) - 1 : 0;
    std::size_t const groesse = kCollectionKopf + 8 + breite * weitere;
    auto* block = static_cast<Collection*>(std::malloc(groesse));
    if (block == nullptr)
        throw std::bad_alloc();
    block->nAnzahl = anzahl;
    block->nTyp = kurz;
    block->nArt = static_cast<int16_t>(art);
    block->pBehaelter = nullptr;
    std::size_t const element = GibElementbreite(kurz);
    if (nullen && anzahl > 0 && element != 0)
        std::memset(GibElement(block, 0, element), 0, element * static_cast<std::size_t>(anzahl));
    try {
        Pufferregister::TrageEin(block, Pufferregister::Art::Collection, groesse);
    } catch (...) {
        std::free(block);
        throw;
    }
    return block;
}

void BefreieCollection(Collection* block) noexcept
{
    Pufferregister::Eintrag eintrag;
    if (block == nullptr || !Pufferregister::Entferne(block, Pufferregister::Art::Collection, eintrag))
        return;
    // By element code, whatever the kind: a block of another kind owns its
    // elements all the same.
    BefreieElemente(block, eintrag.nGroesse);
    if (eintrag.pBehaelter != nullptr) {
        try {
            eintrag.pLoesche(eintrag.pBehaelter);
        } catch (...) {
            // The kernel could not release the container; the block goes regardless.
        }
    }
    std::free(block);
}

Pufferregister::Eintrag PruefeCollection(Collection const* block)
{
    Pufferregister::Eintrag eintrag;
    if (block == nullptr || !Pufferregister::Finde(block, Pufferregister::Art::Collection, eintrag))
        throw AbbruchFehler(Text(Meldung::kCollectionUnbekannt), at_FatalerFehler, mt_abbruch, nullptr);
    return eintrag;
}

std::size_t GibElementanzahl(Collection const* block, Pufferregister::Eintrag const& eintrag)
{
    std::size_t const anzahl = block->nAnzahl > 0 ? static_cast<std::size_t>(block->nAnzahl) : 0;
    std::size_t const breite = GibElementbreite(block->nTyp);
    if (breite != 0 && kCollectionKopf + anzahl * breite > eintrag.nGroesse)
        throw UnerlaubterBereich(Text(Meldung::kCollectionAnzahl1) + Text(std::to_string(anzahl).c_str()) +
                                     Text(Meldung::kCollectionAnzahl2) +
                                     Text(std::to_string(block->nTyp).c_str()) + Text(Meldung::kCollectionAnzahl3),
                                 at_IndexFalsch, mt_fehler, nullptr);
    return anzahl;
}

} // namespace Verdil::StdC

using namespace Verdil;
using namespace Verdil::StdC;

extern "C" {

VERDILC_EXPORT Collection* ErzeugeCollection(int32_t nAnzahl, int32_t nCode, int32_t nArt, int32_t bNullen)
{
    // The whole values are tested, not the 16 bits the header keeps of them.
    bool const code = nCode >= 0 && nCode <= INT16_MAX && GibElementbreite(nCode) != 0;
    if (nAnzahl < 0 || !code || (nArt != 1 && nArt != 2))
        return nullptr;
    try {
        return NeueCollection(nAnzahl, nCode, nArt, (bNullen & 0xFF) != 0);
    } catch (...) {
        return nullptr;
    }
}

VERDILC_EXPORT void VernichteCollection(Collection* pCollection)
{
    ArmeUebersetzer();
    try {
        BefreieCollection(pCollection);
    } catch (...) {
        // An element whose destruction faulted; the rest is left to the host.
    }
}

} // extern "C"
