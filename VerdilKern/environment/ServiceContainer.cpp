/*
 * Translates between the names, numeric codes and datum and zone pairs of coordinate reference
 * systems. Initialisiere expands the static lists below into lookup tables and derives the reverse
 * tables from the forward ones, so its steps depend on their order. Names coming in pass through
 * OhneOgcUrn before the search, while GibNameZuCode picks the name going out by the configured
 * prefix. The static functions of Umgebung at the end forward to one container, which is made on
 * first use.
 */
#include "environment/ServiceContainer.h"

#include "Aufzaehlungstexte.h"
#include "Umgebung.h"
#include "environment/UmgebungIntern.h"
#include "services/Koordinatenstellen.h"

#include <string>

namespace Verdil {

namespace {

// One horizontal system with its catalogue pair. The enum value of code is itself the EPSG number,
// since EpsgName prints it as it is.
struct Hauptsystem {
    eKoordRefSys code;
    char const* datum;
    char const* zone;
    char const* urn; // null: the system has no URN
};

Hauptsystem const kHauptsysteme[] = {
    {krs_DHDN_3GK2, "DHDN", "3GK2", "urn:adv:crs:DE_DHDN_3GK2"},
    {krs_DHDN_3GK3, "DHDN", "3GK3", "urn:adv:crs:DE_DHDN_3GK3"},
    {krs_DHDN_3GK4, "DHDN", "3GK4", "urn:adv:crs:DE_DHDN_3GK4"},
    {krs_DHDN_3GK5, "DHDN", "3GK5", "urn:adv:crs:DE_DHDN_3GK5"},
    {krs_42_83_3GK3, "42-83", "3GK3", "urn:adv:crs:DE_42-83_3GK3"},
    {krs_42_83_3GK4, "42-83", "3GK4", "urn:adv:crs:DE_42-83_3GK4"},
    {krs_42_83_3GK5, "42-83", "3GK5", "urn:adv:crs:DE_42-83_3GK5"},
    {krs_42_83_6GK2, "42-83", "6GK2", "urn:adv:crs:DE_42-83_6GK2"},
    {krs_42_83_6GK3, "42-83", "6GK3", "urn:adv:crs:DE_42-83_6GK3"},
    {krs_WGS84_LatLon, "WGS84", "LatLon", "urn:adv:crs:WGS84_Lat-Lon"},
    {krs_WGS84_LatLonH, "WGS84", "LatLonH", "urn:adv:crs:WGS84_Lat-Lon-h"},
    {krs_ETRS89_LatLon, "ETRS89", "LatLon", "urn:adv:crs:ETRS89_Lat-Lon"},
    {krs_ETRS89_LatLonH, "ETRS89", "LatLonH", "urn:adv:crs:ETRS89_Lat-Lon-h"},
    {krs_ETRS89_UTM32, "ETRS89", "UTM32", "urn:adv:crs:ETRS89_UTM32"},
    {krs_ETRS89_UTM33, "ETRS89", "UTM33", "urn:adv:crs:ETRS89_UTM33"},
    {krs_RD_Amersfoort, "RD", "Amersfoort", nullptr},
};

// Height systems have no datum and zone pair and no "EPSG:" name here, so they enter tables 3 and
// 4 only.
struct Hoehensystem {
    eKoordRefSys code;
    char const* urn;
};

Hoehensystem const kHoehensysteme[] = {
    {krs_DHHN12_NOH, "urn:adv:crs:DE_DHHN12_NOH"},
    {krs_DHHN12_BW130, "urn:adv:crs:DE_DHHN12_BW130"},
    {krs_DHHN85_NOH, "urn:adv:crs:DE_DHHN85_NOH"},
    {krs_SNN76_NH, "urn:adv:crs:DE_SNN76_NH"},
    {krs_SNN56_NH, "urn:adv:crs:DE_SNN56_NH"},
    {krs_DHHN92_NH, "urn:adv:crs:DE_DHHN92_NH"},
    {krs_DHHN2016_NH, "urn:adv:crs:DE_DHHN2016_NH"},
    {krs_DHHN12_NOH_NKNI, "urn:adv:crs:DE_DHHN12_NOH_NKNI"},
    {krs_DHHN12_NOH_NKNII, "urn:adv:crs:DE_DHHN12_NOH_NKNII"},
    {krs_NIV60_NOH, "urn:adv:crs:DE_NIV60_NOH"},
    {krs_OKN_I_NOH, "urn:adv:crs:DE_OKN-I_NOH"},
    {krs_ALT_NN, "urn:adv:crs:DE_ALT_NN"},
    {krs_VORL_NOH_BY901, "urn:adv:crs:DE_VORL_NOH_BY901"},
};

// Zones 2 to 5 with 35 state-specific realisations each.
constexpr int kErsteLandeszone = 2;
constexpr int kLetzteLandeszone = 5;
constexpr int kLandesvarianten = 35;

Text EpsgName(eKoordRefSys code)
{
    return AlsKernText("EPSG:" + std::to_string(static_cast<int>(code)));
}

// The OGC's URN of an EPSG system. GDAL and QGIS read a position under an
// "EPSG:" name in the GIS order, longitude first, and under this form in the
// order of the EPSG definition, which for the geographic systems is the
// kernel's: latitude first.
constexpr char kOgcUrn[] = "urn:ogc:def:crs:EPSG::";

Text OgcUrn(eKoordRefSys code)
{
    return AlsKernText(kOgcUrn + std::to_string(static_cast<int>(code)));
}

// A geographic system's URN of the OGC as its "EPSG:" name; any other text as it is.
Text OhneOgcUrn(Text const& name)
{
    std::string const text = name.AlsString();
    std::string const praefix = kOgcUrn;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    if (text.rfind(praefix, 0) != 0)
        return name;
    std::string const ziffern = text.substr(praefix.size());
    // Only one to five digits reach std::stoi, which therefore can neither throw nor overflow.
    if (ziffern.empty() || ziffern.size() > 5 || ziffern.find_first_not_of("0123456789") != std::string::npos)
        return name;
    auto const code = static_cast<eKoordRefSys>(std::stoi(ziffern));
    // Only geographic codes are rewritten: "urn:ogc:def:crs:EPSG::" followed by such a number
    // becomes "EPSG:" and the number, the form the tables hold. The URN of a projected system
    // stays as it is.
    return IstGeographisch(code) ? EpsgName(code) : name;
}

// Returns a pointer into the static list, valid for the whole run, or null when the code is not a
// main system.
Hauptsystem const* SucheHauptsystem(eKoordRefSys code)
{
    for (Hauptsystem const& h : kHauptsysteme)
        if (h.code == code)
            return &h;
    return nullptr;
}

} // namespace

ServiceContainer::ServiceContainer()
{
    Initialisiere();
}

ServiceContainer::~ServiceContainer()
{
    Leere();
}

void ServiceContainer::Initialisiere()
{
    // Table 1 stands for the first four, which Leere empties together. Filling them a second time
    // would double the entries of table 2, as a multimap accepts equal keys.
    if (!m_mapNameDatumZone.empty())
        return;

    for (Hauptsystem const& h : kHauptsysteme) {
        DatumZone dz(Text(h.datum), Text(h.zone));
        m_mapNameDatumZone.emplace(EpsgName(h.code), dz);
        if (h.urn != nullptr)
            m_mapNameDatumZone.emplace(Text(h.urn), dz);
    }
    // The state-specific systems: their display name "DE_DHDN_3GK2_BE200" holds
    // the zone text from position 8 on and is the URN without its prefix.
    for (int zone = kErsteLandeszone; zone <= kLetzteLandeszone; ++zone)
        for (int index = 1; index <= kLandesvarianten; ++index) {
            // Zone 2 with index 1 gives krs_DHDN_Land + 201, zone 5 with index 35 gives
            // krs_DHDN_Land + 535; the four zones make 140 codes. GibNameZuCode relies on this
            // layout.
            auto code = static_cast<eKoordRefSys>(krs_DHDN_Land + 100 * zone + index);
            Text anzeige = AlsText(code);
            m_mapNameDatumZone.emplace(TextUrnPraefix() + anzeige,
                                       DatumZone(Text("DHDN"), anzeige.substr(8)));
        }

    // Walking table 1 in key order puts each "EPSG:" name before the URN of the
    // same pair: multimap insertion keeps that order among equal keys.
    for (auto const& [name, dz] : m_mapNameDatumZone)
        m_mapDatumZoneName.emplace(dz, name);

    for (Hauptsystem const& h : kHauptsysteme)
        if (h.urn != nullptr)
            m_mapCodeUrn.emplace(h.code, Text(h.urn));
    for (int zone = kErsteLandeszone; zone <= kLetzteLandeszone; ++zone)
        for (int index = 1; index <= kLandesvarianten; ++index) {
            auto code = static_cast<eKoordRefSys>(krs_DHDN_Land + 100 * zone + index);
            m_mapCodeUrn.emplace(code, TextUrnPraefix() + AlsText(code));
        }
    for (Hoehensystem const& h : kHoehensysteme)
        m_mapCodeUrn.emplace(h.code, Text(h.urn));

    // Table 3 must be complete by now, because table 4 takes all its URNs from it.
    for (auto const& [code, urn] : m_mapCodeUrn)
        m_mapNameCode.emplace(urn, code);
    // Main systems can also be found by "EPSG:" name and display name. State-specific and height
    // systems are entered under their URN alone, which is why GibKoordRefSys tries again with the
    // prefix added.
    for (Hauptsystem const& h : kHauptsysteme) {
        m_mapNameCode.emplace(EpsgName(h.code), h.code);
        m_mapNameCode.emplace(AlsText(h.code), h.code);
    }
}

// Afterwards every lookup misses until Initialisiere runs again. The grid files of table 5 do not
// come back with it, as they have no built-in content.
void ServiceContainer::Leere()
{
    m_mapNameDatumZone.clear();
    m_mapDatumZoneName.clear();
    m_mapCodeUrn.clear();
    m_mapNameCode.clear();
    m_mapGitterdateien.clear();
}

// Searches table 1, which holds "EPSG:" names and URNs but no bare display names. A caller can
// preset datum and zone and keep those values on a miss.
void ServiceContainer::GibDatumZone(Text const& name, Text& datum, Text& zone) const
{
    auto it = m_mapNameDatumZone.find(OhneOgcUrn(name));
    if (it == m_mapNameDatumZone.end())
        return;
    datum = it->second.first;
    zone = it->second.second;
}

void ServiceContainer::GibKoordRefSys(Text const& name, eKoordRefSys& krs) const
{
    auto it = m_mapNameCode.find(OhneOgcUrn(name));
    // The second attempt serves names given without their prefix: "DE_DHHN92_NH" is found as
    // "urn:adv:crs:DE_DHHN92_NH". Unlike GibDatumZone, a miss overwrites the result, with
    // krs_undefiniert.
    if (it == m_mapNameCode.end())
        it = m_mapNameCode.find(TextUrnPraefix() + name);
    krs = it != m_mapNameCode.end() ? it->second : krs_undefiniert;
}

void ServiceContainer::GibName(Text const& datum, Text const& zone, Text& name, Text const& praefix) const
{
    auto [anfang, ende] = m_mapDatumZoneName.equal_range(DatumZone(datum, zone));
    Text ergebnis;
    for (auto it = anfang; it != ende; ++it) {
        // Each pass overwrites the result, so the last name remains when none has the prefix. RD
        // with Amersfoort has only its "EPSG:" name and yields it even if a URN is asked for.
        ergebnis = it->second;
        if (ergebnis.find(praefix, 0) == 0)
            break;
    }
    name = ergebnis;
}

// Tries the kinds of system in turn: main systems by their pair, height systems by table 3, and
// state-specific ones by the zone text in their display name. The configured prefix matters only
// where a pair has several names.
Text ServiceContainer::GibNameZuCode(eKoordRefSys krs) const
{
    Text name;
    if (Hauptsystem const* h = SucheHauptsystem(krs)) {
        GibName(Text(h->datum), Text(h->zone), name,
                UmgebungIntern::LiesText(Umgebung::Texte().m_strSRSPrefix));
        // Applies only if the prefix choice ended at the "EPSG:" name; an "urn:adv:crs:" name is
        // kept. OhneOgcUrn reverses the step on reading, so the written name leads back to the
        // same code.
        if (IstGeographisch(krs) && name.starts_with(TextEpsgPraefix()))
            name = OgcUrn(krs);
        return name;
    }
    if (krs == krs_undefiniert || krs == krs_verschieden)
        return name;
    if (IstHoehensystem(krs)) {
        auto it = m_mapCodeUrn.find(krs);
        return it != m_mapCodeUrn.end() ? it->second : name;
    }
    // State-specific codes are measured from krs_DHDN_Land, others by their own value. The entered
    // state codes reach at most 535 and so pass the bound below; anything from 4096 up gets no
    // name.
    int n = krs >= krs_DHDN_Land ? krs - krs_DHDN_Land : static_cast<int>(krs);
    if (n >= 4096)
        return name;
    Text anzeige = AlsText(krs);
    // Requires "DHDN" right after a three-character start such as "DE_" and at least one character
    // from position 8 on. "DE_DHDN_3GK2_BE200" thus gives the zone "3GK2_BE200", the key under
    // which Initialisiere stored the URN.
    if (anzeige.size() > 8 && anzeige.find("DHDN", 3) == 3)
        GibName(Text("DHDN"), anzeige.substr(8), name,
                UmgebungIntern::LiesText(Umgebung::Texte().m_strSRSPrefix));
    return name;
}

Text ServiceContainer::GibSrsName(eKoordRefSys krs, eKoordRefSys hoehe) const
{
    if (krs == krs_undefiniert || krs == krs_verschieden || !IstKoordRefSys(krs))
        return Text();
    Text name = GibNameZuCode(krs);
    // A height that is undefined, of the wrong kind or nameless is dropped without notice, leaving
    // the horizontal name alone. A full result is
    // "urn:adv:crs:ETRS89_UTM32*urn:adv:crs:DE_DHHN2016_NH", which WandleSrsName splits again at
    // the star.
    if (name.size() != 0 && hoehe != krs_undefiniert && hoehe != krs_verschieden && IstHoehensystem(hoehe)) {
        Text hoehenname = GibNameZuCode(hoehe);
        if (hoehenname.size() != 0)
            name += Text("*") + hoehenname;
    }
    return name;
}

void ServiceContainer::WandleSrsName(Text const& srsName, eKoordRefSys& krs, eKoordRefSys& hoehe) const
{
    // Both results are reset first, so the early returns and failed lookups leave no old value
    // with the caller.
    krs = krs_undefiniert;
    hoehe = krs_undefiniert;
    if (srsName.size() == 0)
        return;
    // The text may consist of zero characters only, hence the second test for emptiness.
    Text text = srsName.trim('\0');
    if (text.size() == 0)
        return;
    uint32_t stern = text.find("*", 0);
    // With "urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH" the star is at 24: the first 24 characters are
    // the horizontal name, and the rest from 25 on gets the missing URN prefix before its lookup.
    Text horizontal = OhneOgcUrn(stern == Text::npos ? text : text.substr(0, stern));
    Text vertikal = stern == Text::npos ? Text() : text.substr(stern + 1);
    if (vertikal.size() != 0 && !vertikal.starts_with(TextUrnPraefix()))
        vertikal = TextUrnPraefix() + vertikal;

    auto it = m_mapNameCode.find(horizontal);
    // Table 4 mixes horizontal and height systems, so the kind is checked on both sides; a system
    // in the wrong half counts as undefined.
    if (it != m_mapNameCode.end())
        krs = IstKoordRefSys(it->second) ? it->second : krs_undefiniert;
    if (vertikal.size() != 0) {
        it = m_mapNameCode.find(vertikal);
        if (it != m_mapNameCode.end())
            hoehe = IstHoehensystem(it->second) ? it->second : krs_undefiniert;
    }
}

// The numbers follow the declaration order of the maps, and an unknown number gives 0. Freshly
// filled with distinct keys, table 1 holds 16 "EPSG:" names, 15 URNs and 140 state-specific URNs,
// 171 in all, and table 2 the same number.
std::size_t ServiceContainer::GibAnzahl(int tabelle) const
{
    switch (tabelle) {
    case 1:
        return m_mapNameDatumZone.size();
    case 2:
        return m_mapDatumZoneName.size();
    case 3:
        return m_mapCodeUrn.size();
    case 4:
        return m_mapNameCode.size();
    case 5:
        return m_mapGitterdateien.size();
    default:
        return 0;
    }
}

// ------------------------------------------------------ shared constant texts

// Each made on first use, after the first text of the process has read the
// configuration (which itself needs some of them).
#define VERDIL_TEXTKONSTANTE(Name, Wert)                                                                     \
    Text const& Name()                                                                                       \
    {                                                                                                        \
        Text::init();                                                                                        \
        static Text const text(Wert);                                                                        \
        return text;                                                                                         \
    }

VERDIL_TEXTKONSTANTE(TextUrnPraefix, "urn:adv:crs:")
VERDIL_TEXTKONSTANTE(TextEpsgPraefix, "EPSG:")
VERDIL_TEXTKONSTANTE(TextGeoPraefix, "e_geo")
VERDIL_TEXTKONSTANTE(TextSplinemeldung, "Aus den Randbedingungen kann kein Spline erzeugt werden")
VERDIL_TEXTKONSTANTE(TextKompakt, "Kompakt")
VERDIL_TEXTKONSTANTE(TextViakat, "VIAKAT")

#undef VERDIL_TEXTKONSTANTE

// ------------------------------------------------------ entry points of Umgebung

ServiceContainer& Umgebung::getServiceContainer()
{
    // The first text of the process reads the configuration, which fills the
    // container: let that happen before the container itself is made.
    Text::init();
    // The constructor fills the tables, and C++ makes other threads wait in their first call until
    // it has finished.
    static ServiceContainer container;
    return container;
}

// The two overloads differ on an unknown name: this one leaves datum and zone untouched, the other
// sets krs to krs_undefiniert.
void Umgebung::CODEnachSRS(Text const& name, Text& datum, Text& zone)
{
    getServiceContainer().GibDatumZone(name, datum, zone);
}

void Umgebung::CODEnachSRS(Text const& name, eKoordRefSys& krs)
{
    getServiceContainer().GibKoordRefSys(name, krs);
}

void Umgebung::WandleSrsName(Text const& srsName, eKoordRefSys& krs, eKoordRefSys& hoehe)
{
    getServiceContainer().WandleSrsName(srsName, krs, hoehe);
}

} // namespace Verdil
