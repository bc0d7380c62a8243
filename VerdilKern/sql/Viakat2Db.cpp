// The writer engine's construction, its defaults, the shortening of generated
// names, the names of the storage layout, the numbers of the run's objects and
// the small helpers its steps share.

#include "sql/Viakat2Db.h"

#include "Abbruchsignal.h"
#include "AlsText.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "Objektart.h"
#include "Textwerkzeuge.h"
#include "TextwerkzeugeListen.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

Viakat2Db::Viakat2Db()
{
    SetzeVorgaben();
}

Viakat2Db::Viakat2Db(bool ersetzen)
{
    // The defaults come first in each constructor; called later, SetzeVorgaben would overwrite the
    // arguments.
    SetzeVorgaben();
    m_bErsetzen = ersetzen;
}

Viakat2Db::Viakat2Db(DbMetadaten* metadaten, Text const& kodierung, bool ersetzen)
{
    SetzeVorgaben();
    m_pDbMetadaten = metadaten;
    // An empty encoding means that the default of SetzeVorgaben stays.
    if (kodierung.size() != 0)
        m_strKodierung = kodierung;
    m_bErsetzen = ersetzen;
}

Viakat2Db::Viakat2Db(DbMetadaten* metadaten, Text const& kodierung, Profil* profil, bool profilAnwenden,
                     bool ersetzen)
{
    SetzeVorgaben();
    m_pDbMetadaten = metadaten;
    if (kodierung.size() != 0)
        m_strKodierung = kodierung;
    m_pProfil = profil;
    m_bProfilAnwenden = profilAnwenden;
    m_bErsetzen = ersetzen;
}

Viakat2Db::Viakat2Db(DbMetadaten* metadaten, int auftrag, int, FblVersion const* fblVersion, int koordRefSys,
                     Text const& kategorie)
{
    SetzeVorgaben();
    m_pDbMetadaten = metadaten;
    m_nAuftrag = auftrag;
    // Without a version object the text member is left as it is.
    if (fblVersion != nullptr)
        m_strFbVersion = fblVersion->GibText();
    // The reference system is kept only as its enumeration text; m_nEpsg stays at the default
    // 25832.
    m_strOrigCrs = AlsText(static_cast<eKoordRefSys>(koordRefSys));
    m_strKategorie = kategorie;
}

Viakat2Db::Viakat2Db(Tabellen const& tabellen, Profil* profil, bool profilAnwenden, bool sammeltransaktionen,
                     Text const& kodierung, int epsg, int auftrag)
{
    SetzeVorgaben();
    m_Tabellen = tabellen;
    m_pProfil = profil;
    m_bProfilAnwenden = profilAnwenden;
    m_bSammeltransaktionen = sammeltransaktionen;
    // The encoding is taken over even when empty, unlike in the constructors with metadata and
    // encoding.
    m_strKodierung = kodierung;
    m_nEpsg = epsg;
    m_nAuftrag = auftrag;
}

Viakat2Db::~Viakat2Db() = default;

void Viakat2Db::SetzeVorgaben()
{
    // Only the parameters are emptied among the collections; m_Nummern, m_Tabellen and
    // m_ReduzierteObjektarten are not touched.
    m_Parameter.clear();
    m_pDbMetadaten = nullptr;
    m_pProfil = nullptr;
    m_bProfilAnwenden = false;
    m_bVerbose = false;
    m_bFremdschluessel = false;
    m_bReduzierteGeometrie = true;
    m_bGenerischeGeometrie = false;
    m_bExpress = true;
    m_bUeberschreiben = true;
    m_bAbgebrochen = false;
    m_bErsetzen = false;
    m_bTransaktionen = true;
    m_bSammeltransaktionen = true;
    m_bPrimaerschluessel = true;
    m_bSpaltenindizes = true;
    m_bRaeumlicherIndex = true;
    m_bViakatIdIndex = true;
    m_strKodierung = Text(N::kClientKodierung);
    m_nEpsg = 25832;
    m_nAuftrag = 0;
    m_bTransformieren = true;
    // Heute hands out an object that must be released with Vernichte, so its value is copied
    // first. The date is that of this call, not of its later use.
    Datum* heute = Datum::Heute();
    m_Heute = *heute;
    heute->Vernichte();
    m_bDirektePositionen = false;
    m_nMaxBezeichnerlaenge = 63;
    m_bFehlgeschlagen = false;
}

Text Viakat2Db::KuerzeBezeichner(Text const& bezeichner) const
{
    uint32_t const n = bezeichner.size();
    uint32_t const m = m_nMaxBezeichnerlaenge;
    // Names below the limit stay. From the limit on, the first and last halves are joined and the
    // middle is dropped: with 63 the half is 31, so 70 characters shrink to 62. Keeping the end
    // preserves suffixes that tell generated names apart.
    if (n < m)
        return bezeichner;
    uint32_t const haelfte = m / 2;
    return bezeichner.substr(0, haelfte) + bezeichner.substr(n - haelfte);
}

uint64_t Viakat2Db::GibNummer(Fachobjekt const* objekt) const
{
    // 0 stands for both a null object and one without a number in this run.
    if (objekt == nullptr)
        return 0;
    auto const eintrag = m_Nummern.find(objekt->GibIdentifizierer());
    return eintrag != m_Nummern.end() ? eintrag->second : 0;
}

bool Viakat2Db::SchrittAbgebrochen(Fortschrittswaechter* waechter, double fortschritt, Abbruchsignal* abbruch)
{
    // Progress is reported before the signal is asked, so a cancelled step is still reported. The
    // cast cuts off decimals: 99.9 is reported as 99.
    MeldeFortschritt(waechter, static_cast<int>(fortschritt), ft_schritt);
    if (abbruch == nullptr)
        return false;
    // The flag takes the latest answer of the signal; without a signal it keeps its value and the
    // result is false.
    m_bAbgebrochen = abbruch->Empfange();
    return m_bAbgebrochen;
}

bool Viakat2Db::IstReduzierteObjektart(Text const& name) const
{
    // With the reduction switched off every type passes; switched on, only the listed names do.
    return !m_bReduzierteGeometrie || m_ReduzierteObjektarten.count(name) != 0;
}

// ------------------------------------------------------------ names of the layout

Text GibVersionssuffix(DbMetadaten const* metadaten, Version const* version)
{
    // A version is appended when there is no metadata object or when it reports the old format;
    // otherwise the type name stands alone.
    if (version == nullptr || (metadaten != nullptr && !metadaten->getAltesFormat()))
        return Text();
    // The dots go because they would separate schema and table: a version text 7.1 becomes _71.
    return Text("_") + version->GibText(false).replace(Text("."), Text());
}

Text GibRohenTabellennamen(DbMetadaten const* metadaten, Objektart const* art)
{
    if (art == nullptr)
        return Text();
    return art->GibName() + GibVersionssuffix(metadaten, art->GibVersion());
}

Text GibTabellenname(DbMetadaten const* metadaten, Objektart const* art)
{
    if (art == nullptr)
        return Text();
    // Without metadata the raw name is returned, neither quoted nor prefixed;
    // GibQualifiziertenNamen would still quote it where needed.
    if (metadaten == nullptr)
        return GibRohenTabellennamen(nullptr, art);
    return GibQualifiziertenNamen(metadaten, GibRohenTabellennamen(metadaten, art));
}

// ------------------------------------------------------------ the types the selections walk

void SammleUnterobjektarten(Objektart const* art, std::map<Text, Unterobjektart>& arten)
{
    // A name already in the map ends the descent. A type reached over several paths is therefore
    // entered once, and a map filled beforehand hides the subtypes of its entries.
    if (art == nullptr || arten.count(art->GibName()) != 0)
        return;
    // The type enters itself before its subtypes, so the check above also stops a cycle. Types
    // that cannot be instantiated are kept too, with the flag false.
    arten.emplace(art->GibName(), Unterobjektart{art, art->IstInstanzierbar()});
    for (Objektart const* unter : art->GibUnterobjektarten())
        SammleUnterobjektarten(unter, arten);
}

void SammleBasisobjektarten(Objektart const* art, std::vector<Text>& namen)
{
    if (art == nullptr)
        return;
    // A vector is searched instead of using a set because the order of discovery is kept.
    for (Text const& name : namen)
        if (name == art->GibName())
            return;
    // The type precedes its bases, and each base is followed to its root before the next: A with
    // bases B and C, both derived from D, gives A, B, D, C.
    namen.push_back(art->GibName());
    for (Objektart const* basis : art->GibBasisobjektarten())
        SammleBasisobjektarten(basis, namen);
}

// ------------------------------------------------------------ dates

Datum LiesDatumstext(Text const& text)
{
    Liste<Text> teile;
    bool jahrZuerst = true;
    // The hyphen is tested first and means year, month, day; dots mean day, month, year and are
    // turned into hyphens for the same split.
    if (text.find(Text("-")) != Text::npos) {
        teile = split(text, Text("-"));
    } else if (text.find(Text(".")) != Text::npos) {
        teile = split(text.replace(Text("."), Text("-")), Text("-"));
        jahrZuerst = false;
    }
    // A text with neither separator leaves the list empty and is refused here as well.
    if (teile.size() < 3)
        throw DatumUngueltig(Text(M::kDatumUngueltig) + text, at_DatumFalsch, mt_warnung, nullptr);
    std::vector<Text> t;
    for (Text const& teil : teile)
        t.push_back(teil);
    int const erste = _atoNum<int>(t.front().c_str());
    int const monat = _atoNum<int>(t[1].c_str());
    int const letzte = _atoNum<int>(t.back().c_str());
    // The month is in the middle either way; only the outer parts change places, so Gib receives
    // the year first.
    return jahrZuerst ? Datum::Gib(erste, monat, letzte) : Datum::Gib(letzte, monat, erste);
}

Datum GibVortag(Datum const& datum)
{
    // Plus returns a new object that has to be released; the copy must be made before Vernichte.
    Datum* vortag = datum.Plus(-1);
    Datum const kopie = *vortag;
    vortag->Vernichte();
    return kopie;
}

// ------------------------------------------------------------ reference systems

Bezugssystemeintrag const* GibBezugssystem(int epsg)
{
    // The table is static, so the returned pointer stays valid after the call and the caller must
    // not release it.
    struct Eintrag {
        int epsg;
        Bezugssystemeintrag werte;
    };
    // The keys are those of the catalogue's key tables of datums and systems.
    static Eintrag const kTabelle[] = {
        {31466, {"DHDN", "3GK2", "1", "1"}},     {31467, {"DHDN", "3GK3", "1", "2"}},
        {31468, {"DHDN", "3GK4", "1", "3"}},     {31469, {"DHDN", "3GK5", "1", "4"}},
        {2397, {"42-83", "3GK3", "2", "2"}},     {2398, {"42-83", "3GK4", "2", "3"}},
        {2399, {"42-83", "3GK5", "2", "4"}},     {28462, {"42-83", "6GK2", "2", "5"}},
        {28463, {"42-83", "6GK3", "2", "6"}},    {4326, {"WGS84", "LatLon", "4", "9"}},
        {4979, {"WGS84", "LatLonH", "4", "9"}},  {4258, {"ETRS89", "LatLon", "5", "9"}},
        {4937, {"ETRS89", "LatLonH", "5", "9"}}, {25832, {"ETRS89", "UTM32", "5", "7"}},
        {25833, {"ETRS89", "UTM33", "5", "8"}},
    };
    // An unlisted code yields nullptr, which callers have to expect. The last two texts identify a
    // system only together: 31467 and 2397 both end in 2 and differ in the key before it, 1 and 2.
    for (Eintrag const& eintrag : kTabelle)
        if (eintrag.epsg == epsg)
            return &eintrag.werte;
    return nullptr;
}

} // namespace Verdil
