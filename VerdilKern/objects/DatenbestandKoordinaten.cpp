// The reference and height systems of a dataset: the traversal over the
// geometries and coordinates of all its objects, the queries and
// initialisations on it, and the transformation with its notices.

#include "Datenbestand.h"

#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Transformierer.h"
#include "Umgebung.h"

#include <memory>
#include "objects/Bezugshalt.h"
#include "objects/Koordinatennamen.h"
#include "objects/Koordinatentraversierung.h"
#include "objects/Objektmeldungen.h"

namespace Verdil {

using namespace Objektmeldung;
namespace K = Koordinatenname;
using T = Koordinatentraversierung;

namespace {

// The notice function the dataset installs in the grid-based transformer.
void MeldeTransformation(eKoordRefSys quelle, eKoordRefSys ziel, Text const& gitterdatei)
{
    // The branches are tried in order, so an undefined or mixed source counts as an initialisation
    // before the two systems are compared at all.
    Text text;
    if (quelle == krs_undefiniert)
        text = kInitialisiereKrs + AlsText(ziel) + kKlammerZu;
    else if (quelle == krs_verschieden)
        text = kInitialisiereHoehe + AlsText(ziel) + kKlammerZu;
    else if (quelle != ziel && IstHoehensystem(quelle) && IstHoehensystem(ziel))
        text = kAendereHoehe + AlsText(quelle) + kNachKlammer + AlsText(ziel) + kKlammerZu;
    else if (quelle != ziel) {
        // Reached when the systems differ and at least one of them is not a height system. The
        // grid file is named only here, and only when its name is not empty.
        text = kTransformiereKrs + AlsText(quelle) + kNachKlammer + AlsText(ziel) + kKlammerZu;
        if (gitterdatei.size() != 0)
            text = text + kGitterdatei + gitterdatei + kKlammerZu;
    } else {
        // Source and target are equal, so nothing changed and no notice goes out.
        return;
    }
    Umgebung::Melde(-1, text, mt_info, pt_meldungen);
}

} // namespace

// Matches on the class name, so a transformer of another class keeps its message channel as it is.
// The pointer is used unchecked; a caller that may hold null has to test it first, as
// InitialisiereKoordRefSys does.
void Datenbestand::InstalliereMeldungen(Transformierer* transformierer)
{
    if (transformierer->GibKlassenname() == Text("OGRTransformierer"))
        transformierer->SetzeMeldungskanal(false, &MeldeTransformation);
}

// A pure query: no transformer is needed, and the answer is folded from the objects. It is
// krs_undefiniert when no visited object reports a system and krs_verschieden when the fold finds
// them mixed.
eKoordRefSys Datenbestand::GibKoordRefSys() const
{
    return Traversiere(nullptr, krs_undefiniert, KoordRefSysErfragen, true);
}

eKoordRefSys Datenbestand::GibHoehensystem() const
{
    // A version that fails this test gets krs_undefiniert without a single object being visited.
    if (!Koordinatentraversierung::AbVersion(m_Version, 2, 16))
        return krs_undefiniert;
    return Traversiere(nullptr, krs_undefiniert, HoehensystemErfragen, true);
}

void Datenbestand::InitialisiereKoordRefSys(eKoordRefSys krs)
{
    // krs_verschieden is refused separately because it stands for a mixed query result, not for a
    // system that could be assigned. The check comes before the traversal, so a refused call
    // leaves every object untouched.
    if (!IstKoordRefSys(krs) || krs == krs_verschieden)
        throw KoordinatensystemUngueltig(kDasKoordinatensystem + AlsText(krs) + kKeineGueltigeAngabe,
                                         at_SRSUnbekannt, mt_warnung, this);
    Transformierer* transformierer = Umgebung::GibTransformierer();
    // The initialisation also runs without a transformer; only the notices depend on one.
    if (transformierer != nullptr)
        InstalliereMeldungen(transformierer);
    Traversiere(transformierer, krs, Initialisieren, true);
}

void Datenbestand::InitialisiereHoehensystem(eKoordRefSys hoehe)
{
    if (!IstHoehensystem(hoehe) || hoehe == krs_verschieden)
        throw KoordinatensystemUngueltig(kDasHoehensystem + AlsText(hoehe) + kKeineGueltigeAngabe,
                                         at_SRSUnbekannt, mt_warnung, this);
    // The final false tells the objects that the code is a height system; InitialisiereKoordRefSys
    // runs the same operation with true.
    Traversiere(nullptr, hoehe, Initialisieren, false);
}

void Datenbestand::Transformiere(eKoordRefSys ziel)
{
    Transformierer* transformierer = T::GibZieltransformierer(ziel, this);
    InstalliereMeldungen(transformierer);
    Traversiere(transformierer, ziel, Transformieren, true);
}

// One walk serves queries and changes. Although const, it alters the objects when initialising or
// transforming. The code matters only for those two operations, since the queries hand
// krs_undefiniert to the objects instead.
eKoordRefSys Datenbestand::Traversiere(Transformierer const* transformierer, eKoordRefSys code,
                                       GeoOperation operation, bool istKoordRefSys) const
{
    // EXPRESS-modelled versions keep coordinates in point objects only; their
    // other objects carry derived geometry, which a transformation outdates.
    bool const express = m_Version.GibModellierung() == mod_express;
    Text const punkt(K::kPunkt);
    Text const position(K::kDirectPosition);
    struct Abgeleitet {
        char const* name;
        eGeoTyp typ;
    };
    // Pairs each derived property with the geometry type that decides whether an object type has
    // it; the transformation branch walks this table.
    static constexpr Abgeleitet kAbgeleitet[] = {{K::kGeoPunkt, geo_punkt},
                                                 {K::kGeoLinie, geo_linie},
                                                 {K::kGeoFlaeche, geo_flaeche},
                                                 {K::kGeoVolumen, geo_volumen}};

    eKoordRefSys gesammelt = krs_undefiniert;
    // The enumerator is released through Vernichte on every way out, including the early return
    // for mixed systems and an exception from an object.
    std::unique_ptr<FachobjektEnumerator, void (*)(FachobjektEnumerator*)> e(
        GibEnumerator(nullptr), [](FachobjektEnumerator* x) { x->Vernichte(); });
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* objekt = e->GibObjekt<Fachobjekt*>();
        // Pinned while visited, with what its geometry reaches: the page store
        // may swap out unpinned objects.
        Bezugshalt halt(objekt);
        Text const art = objekt->GibObjektart()->GibName();
        // Under EXPRESS only the two point types pass; under any other modelling every object
        // does.
        bool const zugelassen = !express || art == punkt || art == position;
        bool gefunden = false;
        switch (operation) {
        case KoordRefSysErfragen:
        case HoehensystemErfragen:
            if (!zugelassen)
                break;
            {
                // The returned system counts only if the object set gefunden. One without
                // coordinates therefore cannot pull the collected result towards krs_undefiniert.
                eKoordRefSys const c =
                    objekt->Traversiere(transformierer, krs_undefiniert, operation, istKoordRefSys, gefunden);
                if (gefunden)
                    T::Falte(gesammelt, c);
            }
            // A mixed result is taken as final, which spares visiting the remaining objects.
            if (gesammelt == krs_verschieden)
                return gesammelt;
            break;
        case Initialisieren:
            if (zugelassen)
                objekt->Traversiere(transformierer, code, operation, istKoordRefSys, gefunden);
            break;
        case Transformieren: {
            // Passes a literal true, so istKoordRefSys has no influence on a transformation.
            if (zugelassen)
                objekt->Traversiere(transformierer, code, operation, true, gefunden);
            if (!express)
                break;
            // Reached for every object of an EXPRESS version, including those not admitted above,
            // because their derived geometry rests on points that are being transformed.
            Objektart const* typ = objekt->GibObjektart();
            // Derived values are read-only to callers; their records are
            // emptied directly, to be derived afresh.
            auto leere = [&](char const* name) {
                unsigned int index = 0;
                // A type lacking the property is passed over. The index is only there because the
                // lookup demands it.
                if (Eigenschaft const* definition = typ->FindeEigenschaft(Text(name), index))
                    objekt->LoescheWertOhneProtokoll(definition);
            };
            bool geloescht = false;
            for (Abgeleitet const& a : kAbgeleitet) {
                if (typ->HatGeometrie(a.typ, false)) {
                    leere(a.name);
                    geloescht = true;
                }
            }
            // The general geometry and the bounding box are emptied once, after the specific ones.
            // A type with geo_linie and geo_flaeche loses kGeoLinie, kGeoFlaeche, kGeometrie and
            // kBoundingBox; a type with none of the four geometry types loses nothing.
            if (geloescht) {
                leere(K::kGeometrie);
                leere(K::kBoundingBox);
            }
            break;
        }
        }
    }
    // Only the queries have a result; the changing operations return krs_undefiniert.
    return operation == KoordRefSysErfragen || operation == HoehensystemErfragen ? gesammelt
                                                                                 : krs_undefiniert;
}

} // namespace Verdil
