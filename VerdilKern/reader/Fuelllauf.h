#pragma once
// What a worker's run of members keeps on its thread (XMLAdapter::Fuelllauf).

#include "Text.h"
#include "XMLAdapter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Verdil {

struct XMLAdapter::Fuelllauf::Stand {
    XMLAdapter const* adapter = nullptr;

    // The types RepariertGeometrieGemerkt answered for, and its answers.
    std::vector<std::pair<Objektart const*, bool>> repariert;
    // The last srsName BezugssystemeVon answered, and its entry of the
    // adapter's table (whose entries stay where they are).
    Text srs;
    Bezugssysteme const* systeme = nullptr;
    // The systems KompaktePositionswerte found stored for a pair.
    struct Kompakt {
        std::pair<eKoordRefSys, eKoordRefSys> paar;
        char hoehensystem;
        uint16_t koordRefSys;
    };
    std::vector<Kompakt> kompakt;
    // The noted entries taken (VorgemerktNehmen), to go at the run's end.
    struct Genommen {
        std::string id;
        Objektart const* art;
        Datenbestand* bestand;
        Kennungseintrag const* eintrag;
    };
    std::vector<Genommen> genommen;
    // The counts of geometry derived directly and from recordings.
    unsigned direkt = 0;
    unsigned ausAufzeichnung = 0;
    // The objects ZaehleErzeugte counted as made, by statistics and type.
    struct Zaehlung {
        Statistik* statistik;
        Sonderart art;
        std::size_t anzahl;
    };
    std::vector<Zaehlung> zaehlungen;

    void Zaehle(Statistik* statistik, Erzeugte const* erzeugte, std::size_t n);
    // Adds the counts to their statistics, under the statistics' lock.
    void GibZaehlungenAb();
};

} // namespace Verdil
