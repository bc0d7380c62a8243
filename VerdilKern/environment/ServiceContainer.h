#pragma once
// The process-wide tables of coordinate reference systems: the name of a system
// (an "EPSG:" name, a URN of "urn:adv:crs:" or a display name), its numeric code
// and the catalogue's pair of datum and zone texts; and the grid files assigned
// to pairs of systems. Tables 1 to 4 are filled from built-in content; no lock:
// they are written only at start-up and shut-down.

#include "AufzaehlungenKoordRefSys.h"
#include "Text.h"
#include "VerdilExport.h"
#include "VerdilRoot.h"

#include <map>
#include <utility>

// Declared outside the hidden region: a first declaration there would hide the
// exported classes.
namespace Verdil {
class Geometrie;
class Koordinate;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Exported for the environment's white-box tests of its tables.
class VERDIL_EXPORT ServiceContainer : public VerdilRoot {
public:
    using DatumZone = std::pair<Text, Text>;
    using Systempaar = std::pair<eKoordRefSys, eKoordRefSys>;

    ServiceContainer();
    virtual ~ServiceContainer();
    ServiceContainer(ServiceContainer const&) = delete;
    ServiceContainer& operator=(ServiceContainer const&) = delete;

    // Fills tables 1 to 4 unless table 1 holds entries already; table 5 is kept.
    void Initialisiere();
    // Empties all five tables.
    void Leere();

    // Datum and zone of a name of table 1; on a miss both stay as they were.
    void GibDatumZone(Text const& name, Text& datum, Text& zone) const;
    // The code of a name of table 4, else of "urn:adv:crs:" + name, else 0.
    void GibKoordRefSys(Text const& name, eKoordRefSys& krs) const;
    // The first name of the pair that begins with the prefix, else the last name
    // of the pair, else the empty text.
    void GibName(Text const& datum, Text const& zone, Text& name, Text const& praefix) const;

    // The name of one horizontal or height system, empty when it has none.
    Text GibNameZuCode(eKoordRefSys krs) const;
    // The srsName of a position: the horizontal name, and "*" with the height
    // system's URN when it has one; empty when the horizontal system has no name.
    Text GibSrsName(eKoordRefSys krs, eKoordRefSys hoehe) const;
    // The srsName of a geometry's systems when a geometry is given, else of the
    // coordinate's, else none (empty); either may be null. Built with the
    // geometry (ServiceContainerSrsName.cpp in geometry/).
    Text GibSrsName(Koordinate const* koordinate, Geometrie const* geometrie) const;
    // Both codes of a srsName text; 0 for a part that names no system.
    void WandleSrsName(Text const& srsName, eKoordRefSys& krs, eKoordRefSys& hoehe) const;

    // Table 5: grid-file lists ("a,b") per pair of systems.
    std::map<Systempaar, Text>& Gitterdateien() { return m_mapGitterdateien; }

    // Sizes of tables 1 to 5.
    std::size_t GibAnzahl(int tabelle) const;

private:
    std::map<Text, DatumZone> m_mapNameDatumZone;
    std::multimap<DatumZone, Text> m_mapDatumZoneName;
    std::map<eKoordRefSys, Text> m_mapCodeUrn;
    std::map<Text, eKoordRefSys> m_mapNameCode;
    std::map<Systempaar, Text> m_mapGitterdateien;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
