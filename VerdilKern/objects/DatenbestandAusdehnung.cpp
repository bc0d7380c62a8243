// The extent of domain objects and datasets: a box grown by each object's own
// geometry and by what its type's related-objects rule adds.

#include "Datenbestand.h"

#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "BoundingBox.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "PasIdentifizierer.h"
#include "Version.h"
#include "objects/Koordinatennamen.h"
#include "objects/Bezugshalt.h"
#include "schema/Regelsatz.h"

#include <memory>

namespace Verdil {

namespace {

// Grows the box by the two corners of a geometry; a geometry that fails is left out.
void Erweitere(BoundingBox& box, Geometrie const* g)
{
    if (g == nullptr || g->IstLeer())
        return;
    // The common simple geometry as numbers, without two corner points per object.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (g->GibHuelle(minX, minY, maxX, maxY)) {
        box.Erweitere(minX, minY, maxX, maxY, g->GibKoordRefSys(false), g->GibHoehensystem(false));
        return;
    }
    try {
        GeoPunkt unten, oben;
        g->BoundingBox(unten, oben);
        if (!unten.IstLeer())
            box += unten;
        if (!oben.IstLeer())
            box += oben;
    } catch (Ausnahme const& a) {
        (void)a.GibMeldungstext();
    }
}

} // namespace

void Fachobjekt::BoundingBoxErfragen(BoundingBox& box, Datum const& datum, Menge<PasIdentifizierer>* besucht)
{
    m_pObjektart->Konfiguriere();
    // The related objects are followed by address.
    Bezugshalt halt(this);
    // The related-objects rule of the object's type, when it has one.
    auto bezug = [&](Fachobjekt* objekt) {
        if (objekt == nullptr)
            return;
        Regelsatz const* regeln = objekt->GibObjektart()->GibRegelsatz();
        if (regeln != nullptr && regeln->bezug != nullptr)
            regeln->bezug(objekt, box, datum, besucht);
    };
    Version const& version = *m_pObjektart->GibVersion();
    if (version.GibModellierung() == mod_uml) {
        bool regel = false;
        for (Eigenschaft const* e : m_pObjektart->GibEigenschaften(true)) {
            // The extent rectangle is made from this box: it adds nothing to it.
            if (e->GibTyp() != typ_geometrie || e->GibImplizit() == imp_bbox)
                continue;
            if (e->IstKuenstlich()) {
                Fachmodell const* modell = version.GibFachdatenmodell();
                regel = modell != nullptr && modell->GibName() == Text(Koordinatenname::kVIAKAT);
                continue;
            }
            AnyWert const* wert = GibInhalt(e->GibName());
            if (wert->IstUnbelegt() || wert->IstMehrwertig())
                continue;
            try {
                if (wert->GibTyp() == typ_fachobjekt)
                    bezug(wert->Gib<Fachobjekt*>());
                else
                    Erweitere(box, wert->Gib<Geometrie*>());
            } catch (Ausnahme const& a) {
                (void)a.GibMeldungstext();
            }
        }
        if (regel)
            bezug(this);
        return;
    }
    Regelsatz const* regeln = m_pObjektart->GibRegelsatz();
    if (regeln == nullptr || regeln->bezug == nullptr)
        return;
    BoundingBox eigene;
    regeln->bezug(this, eigene, datum, besucht);
    if (!eigene.IstGueltig()) {
        for (Eigenschaft const* e : m_pObjektart->GibEigenschaften(true)) {
            if (e->GibTyp() != typ_geometrie || e->IstMehrwertig() || e->GibImplizit() == imp_bbox)
                continue;
            AnyWert const* wert = GibInhalt(e->GibName());
            if (wert->IstUnbelegt() || wert->IstMehrwertig() || wert->GibTyp() == typ_fachobjekt)
                continue;
            try {
                Geometrie const* g = wert->Gib<Geometrie*>();
                if (g != nullptr && g->GibGeometrietyp() != geo_rechteck)
                    Erweitere(eigene, g);
            } catch (Ausnahme const& a) {
                (void)a.GibMeldungstext();
            }
        }
    }
    if (eigene.IstGueltig())
        box += eigene;
}

GeoRechteck* Datenbestand::GibAusdehnung() const
{
    BoundingBox box;
    Menge<PasIdentifizierer> besucht;
    Objekthalter<Datum> heute(Datum::Heute());
    std::unique_ptr<FachobjektEnumerator, void (*)(FachobjektEnumerator*)> e(
        GibEnumerator(nullptr), [](FachobjektEnumerator* x) { x->Vernichte(); });
    for (; !e->IstBeendet(); e->Weiter()) {
        besucht.clear();
        // Kernel exceptions skip the object; a processor fault is no finding
        // about one object and goes to the caller.
        try {
            Fachobjekt* objekt = e->GibObjekt<Fachobjekt*>();
            FixMe halt(objekt);
            objekt->BoundingBoxErfragen(box, *heute, &besucht);
        } catch (Ausnahme const&) {
        }
    }
    if (!box.IstGueltig())
        return nullptr;
    GeoRechteck* rechteck = GeoRechteck::Erzeuge();
    rechteck->FuegeHinzu(
        GeoPunkt(box.GibMinX(), box.GibMinY(), GeoPunkt::kOhneHoehe, krs_undefiniert, krs_undefiniert));
    rechteck->FuegeHinzu(
        GeoPunkt(box.GibMaxX(), box.GibMaxY(), GeoPunkt::kOhneHoehe, krs_undefiniert, krs_undefiniert));
    return rechteck;
}

} // namespace Verdil
