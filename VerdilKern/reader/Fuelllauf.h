#pragma once
// What a worker's run of members keeps on its thread (XMLAdapter::Fuelllauf).

#include "Text.h"
#include "XMLAdapter.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Verdil {

struct XMLAdapter::Fuelllauf::Stand {
    XMLAdapter const* adapter = nullptr;

    // The last type asked about by RepariertGeometrieGemerkt, and its answer.
    Objektart const* repariertArt = nullptr;
    bool repariert = false;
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
};

} // namespace Verdil
