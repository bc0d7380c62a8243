#pragma once
// Bytes of the object file built by hand from its layout (little-endian), and
// the readings of values the page store tests compare.

#include "support/PasPruefer.h"

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Binaerdaten.h"
#include "Liste.h"
#include "Menge.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Verdil::PasSatzbau {

// A reference-system code as the records store it.
inline eKoordRefSys Krs(int n)
{
    return static_cast<eKoordRefSys>(n);
}

// The number's bytes, lowest first.
template <class T>
std::string Zahl(T wert)
{
    auto u = static_cast<std::make_unsigned_t<T>>(wert);
    std::string s;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        s += static_cast<char>(static_cast<unsigned char>(u >> (8 * i)));
    return s;
}

inline std::string Wort64(uint64_t w)
{
    return Zahl<uint64_t>(w);
}

inline std::string Double(double wert)
{
    uint64_t bits;
    std::memcpy(&bits, &wert, sizeof bits);
    return Zahl(bits);
}

inline std::string Float(float wert)
{
    uint32_t bits;
    std::memcpy(&bits, &wert, sizeof bits);
    return Zahl(bits);
}

// A length of 32 bits, then the bytes.
inline std::string MitLaenge(std::string const& bytes)
{
    return Zahl<uint32_t>(static_cast<uint32_t>(bytes.size())) + bytes;
}

// One value record: property index, state byte, type, aggregation, element
// count, then the element encodings as given.
inline std::string Satz(uint16_t index, uint8_t typ, uint8_t aggregation,
                        std::vector<std::string> const& elemente, char zustand = '1')
{
    std::string s = Zahl(index);
    s += zustand;
    s += static_cast<char>(typ);
    s += static_cast<char>(aggregation);
    s += Zahl<uint32_t>(static_cast<uint32_t>(elemente.size()));
    for (std::string const& e : elemente)
        s += e;
    return s;
}

// n reference elements naming slots 101 and up of page 1.
inline std::vector<std::string> Referenzen(unsigned int n)
{
    std::vector<std::string> ids;
    for (unsigned int i = 1; i <= n; ++i)
        ids.push_back(
            Wort64(PasIdentifiziererZugriff::Identifizierer(1, static_cast<uint16_t>(100 + i), 0x30)));
    return ids;
}

// The identifiers a reference value holds, unresolved, in its order.
inline std::vector<uint64_t> Kennungen(AnyType const& wert)
{
    std::vector<uint64_t> ergebnis;
    if (wert.IstMehrwertig() && !wert.IstGeordnet()) {
        for (PasIdentifizierer const& h : wert.Gib<Menge<PasIdentifizierer>>())
            ergebnis.push_back(PasIdentifiziererZugriff::GibWert(h));
    } else if (wert.IstGeordnet()) {
        for (PasIdentifizierer const& h : wert.Gib<Liste<PasIdentifizierer>>())
            ergebnis.push_back(PasIdentifiziererZugriff::GibWert(h));
    } else {
        ergebnis.push_back(PasIdentifiziererZugriff::GibWert(wert.Gib<PasIdentifizierer>()));
    }
    return ergebnis;
}

inline std::vector<bool> Schalter(AnyType const& wert)
{
    std::vector<bool> ergebnis;
    for (bool b : wert.Gib<Liste<bool>>())
        ergebnis.push_back(b);
    return ergebnis;
}

inline std::string Bytes(Binaerdaten const* b)
{
    return std::string(reinterpret_cast<char const*>(b->GibPuffer()), b->GibAnzahl());
}

} // namespace Verdil::PasSatzbau
