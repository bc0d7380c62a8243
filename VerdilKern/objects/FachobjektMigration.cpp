// The domain object's conversion through a registered converter and its
// migration into another schema version: one step to the neighbouring version
// (or a copy within one version), and the walk along the version chain.

#include "Fachobjekt.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "AusnahmeBehaelter.h"
#include "Datenbestand.h"
#include "LockingConditional.h"
#include "Menge.h"
#include "ObjektWandler.h"
#include "Objektart.h"
#include "SyncContainer.h"
#include "Version.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationsschritte.h"

#include <memory>
#include <vector>

namespace Verdil {

namespace M = Migrationsmeldung;

namespace {

struct Vernichter {
    void operator()(VerdilObjekt* objekt) const { objekt->Vernichte(); }
};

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

Fachobjekt* Fachobjekt::Migriere(Datenbestand* ziel, Version const* version, int richtung,
                                 Menge<Text>& gemeldet, int durchgang) const
{
    FixMe halt(this);
    if ((durchgang & 1) && m_strObjektId.size() == 0)
        const_cast<Fachobjekt*>(this)->ObjektIdSetzen(KlassennamenErfragen(false) + "." +
                                                      AlsText(GibIdentifizierer()));
    Migrationsschritt schritt =
        richtung == 0 ? &Migrationsschritte::Identitaet : Migrationsschritte::Gib(GibObjektartname());
    if (!schritt) {
        Migrationsschritte::MeldeEinmal(
            gemeldet, M::kDieObjektart + GibObjektartname() + M::kKeinSchritt + version->GibText(false));
        return nullptr;
    }
    Fachobjekt* gegenstueck = nullptr;
    for (int bit : {1, 2}) {
        if (!(durchgang & bit))
            continue;
        gegenstueck = schritt(Migrationsauftrag{this, ziel, version, richtung, &gemeldet, bit});
        if (!gegenstueck)
            return nullptr;
    }
    return gegenstueck;
}

Fachobjekt* Fachobjekt::Migriere(Version const* version, Datenbestand* ziel, Menge<Text>& gemeldet,
                                 int durchgang) const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Fachobjekt");
    if (!version)
        throw VersionUngueltig(Text(M::kVersionNull), at_VersionFalsch, mt_fehler, nullptr);
    if (!ziel)
        ziel = Datenbestand::GibStandardbestand(version);
    else if (ziel->GibVersion() != *version)
        throw VersionVerschieden(M::kBestandVersion + ziel->GibVersion().GibText(false) +
                                     M::kUnpassendZurVersion + version->GibText(false),
                                 at_VersionFalsch, mt_fehler, ziel);
    Version const& eigene = *m_pObjektart->GibVersion();
    if (eigene == *version)
        return Migriere(ziel, version, 0, gemeldet, durchgang);
    int const richtung = eigene < *version ? 1 : -1;
    // The intermediate datasets go when the call ends, whatever way it ends;
    // an exception that names something in them must not carry it out.
    std::vector<std::unique_ptr<Datenbestand, Vernichter>> zwischen;
    try {
        Fachobjekt const* objekt = this;
        std::unique_ptr<Version, Vernichter> schritt(richtung > 0 ? eigene.GibNachfolgerversion()
                                                                  : eigene.GibVorlaeuferversion());
        while (schritt && objekt && (richtung > 0 ? *schritt <= *version : *schritt >= *version)) {
            Datenbestand* schrittziel = ziel;
            if (*schritt != *version) {
                zwischen.emplace_back(Datenbestand::Erzeuge(schritt.get()));
                schrittziel = zwischen.back().get();
                schrittziel->m_bFortschritt = false;
            }
            objekt = objekt->Migriere(schrittziel, schritt.get(), richtung, gemeldet, durchgang);
            if (schrittziel == ziel)
                return const_cast<Fachobjekt*>(objekt);
            schritt.reset(richtung > 0 ? schritt->GibNachfolgerversion() : schritt->GibVorlaeuferversion());
        }
        return nullptr;
    } catch (AusnahmeBehaelter const& fehler) {
        if (fehler.GibAusnahme())
            Migrationsschritte::WirfWeiter(*fehler.GibAusnahme(), m_pDatenbestand, ziel);
        throw;
    } catch (Ausnahme const& fehler) {
        Migrationsschritte::WirfWeiter(fehler, m_pDatenbestand, ziel);
    }
}

} // namespace Verdil
