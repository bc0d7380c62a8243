// The domain object's conversion through a registered converter and its
// migration into another schema version: the walk along the version chain and
// the frame of one link (the stages of Migrationsschritt, in their order).

#include "Fachobjekt.h"

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "LockingConditional.h"
#include "Menge.h"
#include "Objekthalter.h"
#include "ObjektWandler.h"
#include "Objektart.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationsschritt.h"

#include <atomic>
#include <memory>
#include <vector>

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;

namespace {

using Versionshalter = std::unique_ptr<Version, Vernichter>;

Versionshalter Nachbar(Version const& v, int richtung)
{
    return Versionshalter(richtung > 0 ? v.GibNachfolgerversion() : v.GibVorlaeuferversion());
}

// Every identifier that a target dataset refused since the process started;
// while there was none, phase 2 need not ask whether its object's was one.
std::atomic<unsigned int> g_nVerweigerteKennungen{0};

} // namespace

void Fachobjekt::Wandle(Datenbestand* ziel) const
{
    auto* selbst = const_cast<Fachobjekt*>(this);
    if (!ziel)
        throw FehlerLesen(Text(M::kWandlungOhneZiel), at_FehlerInhalt, mt_fehler, selbst);
    if (ziel == m_pDatenbestand)
        throw FehlerLesen(Text(M::kWandlungInSich), at_FehlerInhalt, mt_fehler, selbst);
    if (ObjektWandler* wandler = m_pObjektart->GibObjektWandler())
        wandler->Wandle(this, ziel);
}

Fachobjekt* Fachobjekt::Migriere(Version const* version, Datenbestand* ziel) const
{
    Menge<Text> gemeldet;
    return Migriere(version, ziel, gemeldet, 3);
}

// ------------------------------------------------------------------ the chain

Fachobjekt* Fachobjekt::Migriere(Version const* version, Datenbestand* ziel, Menge<Text>& gemeldet,
                                 int durchgang) const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Fachobjekt");
    FixMe halt(this);
    if (!version)
        throw VersionUngueltig(Text(M::kVersionNull), at_VersionFalsch, mt_fehler, nullptr);
    Migrationsdienste::PruefeBekannt(*version);
    if (!ziel)
        ziel = Datenbestand::GibStandardbestand(version);
    else if (ziel->GibVersion() != *version)
        throw VersionVerschieden(M::kBestandVersion + ziel->GibVersion().GibText(false) +
                                     M::kUnpassendZurVersion + version->GibText(false),
                                 at_VersionFalsch, mt_fehler, ziel);
    Version const& eigene = *m_pObjektart->GibVersion();
    if (eigene == *version)
        return const_cast<Fachobjekt*>(this);
    int const richtung = eigene < *version ? 1 : -1;
    // A version of another model, or one off the chain, is never reached: no
    // link is made for it.
    if (!Migrationsdienste::FuehrtZu(eigene, *version, richtung)) {
        Migrationsdienste::MeldeEinmal(gemeldet, Migrationsdienste::KeineKette(eigene, *version), mt_warnung);
        return nullptr;
    }
    // The intermediate datasets go when the call ends, whatever way it ends;
    // an exception that names something in them must not carry it out.
    std::vector<std::unique_ptr<Datenbestand, Vernichter>> zwischen;
    try {
        Fachobjekt const* objekt = this;
        for (Versionshalter schritt = Nachbar(eigene, richtung); schritt && objekt;
             schritt = Nachbar(*schritt, richtung)) {
            FixMe objekthalt(objekt);
            Datenbestand* schrittziel = ziel;
            if (*schritt != *version) {
                zwischen.emplace_back(Datenbestand::Erzeuge(schritt.get()));
                schrittziel = zwischen.back().get();
                schrittziel->m_bFortschritt = false;
            }
            objekt = objekt->Migriere(schrittziel, schritt.get(), richtung, gemeldet, durchgang);
            if (schrittziel == ziel)
                return const_cast<Fachobjekt*>(objekt);
        }
        // A link carried nothing over (it said why).
        return nullptr;
    } catch (AusnahmeBehaelter const& fehler) {
        if (fehler.GibAusnahme())
            Migrationsdienste::WirfWeiter(*fehler.GibAusnahme(), m_pDatenbestand, ziel);
        throw;
    } catch (Ausnahme const& fehler) {
        Migrationsdienste::WirfWeiter(fehler, m_pDatenbestand, ziel);
    }
}

// ------------------------------------------------------------------ one link

Fachobjekt* Fachobjekt::Migriere(Datenbestand* ziel, Version const* version, int richtung, Menge<Text>& gemeldet,
                                 int durchgang) const
{
    // The values of source and target are read and written unlocked below:
    // the value section is taken once for the whole object.
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    FixMe halt(this);
    Migrationsschritt schritt(*this, ziel, *version, richtung, gemeldet, durchgang);
    return schritt.Fuehre();
}

Fachobjekt::Migrationsschritt::Migrationsschritt(Fachobjekt const& quelle, Datenbestand* ziel,
                                                 Version const& version, int richtung, Menge<Text>& gemeldet,
                                                 int durchgang)
    : m_Quelle(quelle), m_Quellart(*quelle.m_pObjektart), m_pZiel(ziel), m_Version(version),
      m_nRichtung(richtung), m_Gemeldet(gemeldet), m_bPhase1((durchgang & 1) != 0),
      m_bPhase2((durchgang & 2) != 0), m_strArtname(m_Quellart.GibName())
{
}

Fachobjekt* Fachobjekt::Migrationsschritt::Fuehre()
{
    if (!LoeseObjektartAuf())
        return nullptr;
    if (!FindeOderErzeugeZielobjekt())
        return nullptr;
    // A reference object carries its identifier and nothing else.
    if (m_pZielobjekt->IstReferenz())
        return m_pZielobjekt;

    SchluesselDerDienststellen();
    bool const modellwechsel =
        m_Quellart.GibVersion()->GibModellierung() != m_pZielart->GibVersion()->GibModellierung();
    if (modellwechsel && (m_bPhase1 || (m_bPhase2 && Umgebung::m_bExpressGeometrie)))
        WechsleGeometriemodell();
    UebertrageEigenschaften();
    if (!m_bPhase2)
        return m_pZielobjekt;
    if (Umgebung::m_bExpressGeometrie && m_Quellart.GibVersion()->GibModellierung() == mod_uml &&
        m_pZielart->GibVersion()->GibModellierung() == mod_express)
        UebergibGeometrieobjekte();
    Pflichtvorbelegungen();
    return m_pZielobjekt;
}

Text const& Fachobjekt::Migrationsschritt::V()
{
    if (!m_Versionstext)
        m_Versionstext.emplace(m_Version.GibText(false));
    return *m_Versionstext;
}

void Fachobjekt::Migrationsschritt::Melde(Text const& text)
{
    Migrationsdienste::MeldeEinmal(m_Gemeldet, text);
}

// ------------------------------------------------------------------ the target object

Text Fachobjekt::Migrationsschritt::VergibKennung(Fachobjekt const* objekt)
{
    Text kennung = Text(N::kFachobjekt) + N::kPunkt + AlsText(objekt->GibIdentifizierer());
    const_cast<Fachobjekt*>(objekt)->ObjektIdSetzen(kennung);
    return kennung;
}

bool Fachobjekt::Migrationsschritt::FindeOderErzeugeZielobjekt()
{
    m_strKennung = m_Quelle.ObjektIdErfragen();
    if (!m_bPhase1) {
        m_pZielobjekt = m_pZiel->Suche(m_strKennung);
        // An identifier the target refused in phase 1 names another object there.
        if (!m_pZielobjekt) {
            Melde(M::kFachobjektMitId + m_strKennung + M::kNichtImZiel);
            return false;
        }
        if (g_nVerweigerteKennungen.load(std::memory_order_relaxed) != 0 &&
            m_Gemeldet.find(M::kFachobjektMitId + m_strKennung + M::kNichtEindeutig) != m_Gemeldet.end()) {
            Melde(M::kFachobjektMitId + m_strKennung + M::kRelationenNichtUebertragen);
            m_pZielobjekt = nullptr;
            return false;
        }
        m_Zielhalt.emplace(m_pZielobjekt);
        return true;
    }
    // The object is made and named in one step; the catalogue has made sure
    // the type may have objects.
    if (m_strKennung.size() == 0)
        m_strKennung = VergibKennung(&m_Quelle);
    // A key-table entry that a special case made for an object carried before
    // this one is the entry itself: it takes the source's values.
    // (The type is configured: the resolution asked it.)
    if (m_pZielart->m_bSchluesseltabelle) {
        Fachobjekt* eintrag = m_pZiel->Suche(m_strKennung);
        if (eintrag && eintrag->GibObjektart() == m_pZielart && !m_Quelle.IstReferenz()) {
            m_pZielobjekt = eintrag;
            m_Zielhalt.emplace(eintrag);
            return true;
        }
    }
    Fachobjekt* neu = nullptr;
    bool const eingetragen = Fachobjekt::ErzeugeBenannt(m_pZielart, m_pZiel, m_strKennung, neu);
    m_pZielobjekt = neu;
    m_Zielhalt.emplace(neu);
    // Room for as many values as the source holds: written in the type's
    // order, the records then never grow one by one.
    neu->ReserviereWerte(m_Quelle.m_nWerte);
    if (!eingetragen) {
        // Another object of the target holds the identifier: the relations of
        // this one would reach that one in phase 2.
        g_nVerweigerteKennungen.fetch_add(1, std::memory_order_relaxed);
        Melde(M::kFachobjektMitId + m_strKennung + M::kNichtEindeutig);
    }
    if (m_Quelle.IstReferenz()) {
        neu->SetzeReferenz(true);
        return true;
    }
    if (m_eZusammenfuehrung != zf_keine)
        BelegeZusammenfuehrung();
    return true;
}

} // namespace Verdil
