#pragma once
// The objects a merge fuses away, each with the object that stays for it. They
// stay alive until every group is fused; then one walk over the datasets turns
// each relation naming one of them to its survivor, and they are destroyed.
// Both are kept by handle: the page store may swap either out meanwhile.

#include "Datenbestand.h"
#include "PasIdentifizierer.h"

#include <map>
#include <vector>

namespace Verdil {

// Fused away -> survivor.
using Ersatzabbildung = std::map<PasIdentifizierer, PasIdentifizierer>;

class Datenbestand::Ersatztabelle {
public:
    // The objects of the receiving dataset are always walked.
    explicit Ersatztabelle(Datenbestand* empfaenger) : m_vecBestaende{empfaenger} {}
    Ersatztabelle(Ersatztabelle const&) = delete;
    Ersatztabelle& operator=(Ersatztabelle const&) = delete;

    // weg is fused into bleibt and goes at Vollziehe.
    void Trage(Fachobjekt* weg, Fachobjekt* bleibt);
    bool IstEnthalten(Fachobjekt const* objekt) const;
    bool IstLeer() const { return m_mapErsatz.empty(); }
    // Turns the relations of every object of the datasets concerned that name
    // an object fused away to its survivor (through a survivor that was fused
    // away in turn, to the last one), then destroys the objects fused away.
    // The table is empty afterwards.
    void Vollziehe();

private:
    Ersatzabbildung m_mapErsatz;
    std::vector<Datenbestand*> m_vecBestaende; // the datasets whose objects are walked
};

} // namespace Verdil
