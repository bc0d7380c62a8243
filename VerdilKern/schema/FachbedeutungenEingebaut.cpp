// The built-in code lists 1.3 to 1.6: static rows, sorted by code, searched in
// place (no index to build, so concurrent first lookups need no lock). Texts are
// in the kernel's 8-bit form.

#include "schema/Fachbedeutungstabellen.h"

#include "AufzaehlungenDienste.h"

#include <array>
#include <cstddef>

namespace Verdil::Fachbedeutungstabellen {

namespace {

// The two texts per state, states 1 to 16 in order; an entry left out is empty.
struct Laenderwerte {
    char const* werte[32];
};

// A row as written here; the code goes into both of its columns.
struct Eintrag {
    char const* kennung;
    char const* datum;
    char const* ras;
    char const* bezeichnung;
    char const* symbolart;
    Laenderwerte laender;
};

constexpr char const* NichtNull(char const* s)
{
    return s != nullptr ? s : "";
}

constexpr int Vergleiche(char const* a, char const* b)
{
    for (;; ++a, ++b) {
        unsigned char const x = static_cast<unsigned char>(*a);
        unsigned char const y = static_cast<unsigned char>(*b);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == '\0')
            return 0;
    }
}

template <std::size_t N>
constexpr std::array<EingebauteZeile, N> Baue(Eintrag const (&eintraege)[N])
{
    std::array<EingebauteZeile, N> zeilen{};
    for (std::size_t i = 0; i < N; ++i) {
        Eintrag const& e = eintraege[i];
        char const** s = zeilen[i].spalten;
        s[sp_kennung] = NichtNull(e.kennung);
        s[sp_datum] = NichtNull(e.datum);
        s[sp_fachbedeutung] = NichtNull(e.kennung);
        s[sp_ras] = NichtNull(e.ras);
        s[sp_bezeichnung] = NichtNull(e.bezeichnung);
        s[sp_symbolart] = NichtNull(e.symbolart);
        for (int j = 0; j < 32; ++j)
            s[6 + j] = NichtNull(e.laender.werte[j]);
    }
    return zeilen;
}

// The search relies on the order: rows by code in strcmp order.
template <std::size_t N>
constexpr bool IstSortiert(std::array<EingebauteZeile, N> const& zeilen)
{
    for (std::size_t i = 1; i < N; ++i)
        if (Vergleiche(zeilen[i - 1].spalten[sp_kennung], zeilen[i].spalten[sp_kennung]) > 0)
            return false;
    return true;
}

// Catch-all rows of version 1.6: "1" where the state uses the code, "0" where not.
constexpr Laenderwerte kSonstiges16 = {{
    "1", "", "1", "", "1", "", "1", "", "1", "", "1", "", "1", "", "1", "",
    "1", "", "0", "", "1", "", "1", "", "1", "", "1", "", "1", "", "1", "",
}};

constexpr char kFliessrichtung[] = "Fließrichtungspfeil für Versorgungsleitungen";

constexpr Eintrag kEintraege13[] = {
    {"#000.1000", "25.10.01", "", "Festpunkt", "Punkt", {}},
    {"#115.1001", "09.09.02", "", kFliessrichtung, "Punkt", {{"Y39"}}},
    {"#120.1001", "25.10.01", "", "Schacht", "Punkt", {}},
    {"2100.0001", "25.10.01", "", "Bordsteinkante", "Linie", {}},
    {"99999.9999", "", "", "Sonstiges", "", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Punkt", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Linie", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Flaeche", {}},
};

constexpr Eintrag kEintraege14[] = {
    {"#000.1000", "25.10.01", "", "Festpunkt", "Punkt", {}},
    {"#115.1001", "09.09.02", "", kFliessrichtung, "Punkt", {{"Y39"}}},
    {"#120.1400", "01.06.04", "", "Schachtdeckel", "Punkt", {}},
    {"2100.0001", "25.10.01", "", "Bordsteinkante", "Linie", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Punkt", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Linie", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Flaeche", {}},
};

constexpr Eintrag kEintraege15[] = {
    {"#000.1000", "25.10.01", "", "Festpunkt", "Punkt", {}},
    {"#115.1001", "09.09.02", "", kFliessrichtung, "Punkt", {{"Y39"}}},
    {"2100.0001", "25.10.01", "", "Bordsteinkante", "Linie", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Punkt", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Linie", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Text", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Flaeche", {}},
};

// Codes of the form type name, a point, a code are those the domain objects of
// some types look up.
constexpr Eintrag kEintraege16[] = {
    {"#000.1000", "01.03.06", "", "Festpunkt (Lage)", "Punkt", {}},
    {"#000.8000",
     "01.03.06",
     "",
     "Geländepunkt",
     "Punkt",
     {{nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
       nullptr, nullptr, nullptr, "x"}}},
    {"#115.1001", "09.09.02", "", kFliessrichtung, "Punkt", {{"Y39"}}},
    {"2100.0001", "01.03.06", "", "Bordsteinkante", "Linie", {}},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Punkt", kSonstiges16},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Linie", kSonstiges16},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Text", kSonstiges16},
    {"99999.9999", "25.10.01", "", "Sonstiges", "Flaeche", kSonstiges16},
    {"Achse.1", "", "1", "Hauptachse", "", {}},
    {"Laengsschnittlinie.1", "", "1", "Gradiente", "", {}},
    {"Laengsschnittlinie.2", "", "2", "Geländehorizont", "", {}},
    {"Profillinie.1", "", "1", "Geländeprofil", "", {}},
    {"kreuzende_Bauwerke_o_baul_Anl.99", "", "99", "Sonstiges", "", {}},
};

constexpr auto kListe13 = Baue(kEintraege13);
constexpr auto kListe14 = Baue(kEintraege14);
constexpr auto kListe15 = Baue(kEintraege15);
constexpr auto kListe16 = Baue(kEintraege16);
static_assert(IstSortiert(kListe13) && IstSortiert(kListe14) && IstSortiert(kListe15) &&
                  IstSortiert(kListe16),
              "the built-in code lists must be sorted by code");

template <std::size_t N>
constexpr EingebauteListe Liste(std::array<EingebauteZeile, N> const& zeilen)
{
    return {zeilen.data(), N};
}

} // namespace

EingebauteListe GibEingebauteListe(eFbVersion art)
{
    switch (art) {
    case fbv_13:
        return Liste(kListe13);
    case fbv_14:
        return Liste(kListe14);
    case fbv_15:
        return Liste(kListe15);
    case fbv_16:
        return Liste(kListe16);
    default:
        return {nullptr, 0};
    }
}

} // namespace Verdil::Fachbedeutungstabellen
