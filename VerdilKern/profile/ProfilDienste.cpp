#include "profile/ProfilDienste.h"

#include "Eigenschaft.h"
#include "profile/ProfilIntern.h"

#include "Ausnahmen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "ProfilEnumerator.h"
#include "environment/Profilpfaddienste.h"
#include "profile/Profilmeldungen.h"
#include "objects/Profilpruefdienste.h"
#include "schema/Profildienste.h"
#include "schema/Enumeratortypen.h"
#include "values/Katalogenumeratoren.h"

namespace Verdil {

namespace {

constexpr Profilpfaddienste kFuerUmgebung{
    &Profil::MeldeProfilpfadAenderung,
};

constexpr Profildienste kFuerKatalogUndBestaende{
    [](Profil const* profil) { return profil->GibVersion(); },
    [](Profil const* profil, Objektart const* art) { return profil->IstZugelassen(art); },
    [](Profil const* profil, Datenbestand* bestand) { profil->TrageBenutzerEin(bestand); },
    [](Profil const* profil, Datenbestand* bestand) { profil->TrageBenutzerAus(bestand); },
    [](Profil const* profil, Eigenschaft const* eigenschaft) {
        return profil->IstZugelassen<Eigenschaft const*>(eigenschaft);
    },
    [](Profil const* profil, Eigenschaft const* eigenschaft, std::vector<Eigenschaft const*>& ziel) {
        if (Profil::Eigenschaftsvorgabe const* satz = ProfilIntern::Vorgabe(*profil, eigenschaft);
            satz && satz->unter)
            for (Profil::Eigenschaftsvorgabe const& mitglied : *satz->unter)
                if (mitglied.eigenschaft != nullptr)
                    ziel.push_back(mitglied.eigenschaft);
    },
};

constexpr Profilpruefdienste kFuerPruefung{
    [](Profil const* profil) { return profil->GibName(); },
    [](Profil const* profil, Objektart const* art) { return profil->GibKardinalitaet(art); },
    [](Profil const* profil, FblVersion* version) { return profil->IstZugelassen<FblVersion*>(version); },
    [](Profil const* profil, Fachobjekt const* objekt) {
        return profil->IstZugelassen<Fachobjekt const*>(objekt);
    },
    [](Profil const* profil, Fachobjekt const* objekt, Eigenschaft const* schluessel) {
        return profil->IstZugelassen<Fachobjekt const*>(objekt, schluessel);
    },
};

// The current element of one of the profile enumerators.
template <class T>
T LiesProfilenumerator(Enumerator const* enumerator)
{
    if (auto const* e = dynamic_cast<Profil::ObjektartEnumerator const*>(enumerator))
        return e->GibObjekt<T>();
    if (auto const* e = dynamic_cast<Profil::ProfilEnumerator const*>(enumerator))
        return e->GibObjekt<T>();
    throw TypUngueltig(enumerator->GibKlassenname() + Text(Profilmeldung::kDatentypNichtUnterstuetzt),
                       at_TypUnbekannt, mt_fehler, const_cast<Enumerator*>(enumerator));
}

} // namespace

void RegistriereProfildienste()
{
    GibProfilpfaddienste().Setze(&kFuerUmgebung);
    GibProfildienste().Setze(&kFuerKatalogUndBestaende);
    GibProfilpruefdienste().Setze(&kFuerPruefung);
#define VERDIL_PROFILLESER(T) SetzeProfilEnumeratorLeser<T>(&LiesProfilenumerator<T>);
    VERDIL_SCHEMA_ENUMERATORTYPEN(VERDIL_PROFILLESER)
#undef VERDIL_PROFILLESER
}

} // namespace Verdil
