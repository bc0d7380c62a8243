// Merging a value into a record for the element types held by value or by
// pointer (numbers, truth values, dates, coordinates, texts, geometry, binary
// data): replacing or adding, a single-valued property that becomes a set, and
// the refusal of a record whose content does not fit.

#include "Fachobjekt.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "AufzaehlungenBasis.h"
#include "Ausnahmen.h"
#include "Geometrie.h"
#include "Menge.h"
#include "Umgebung.h"
#include "objects/Objektmeldungen.h"

namespace Verdil {

using namespace Objektmeldung;

namespace {

// Hands each element of the value to f: a set or list in its order, else the
// single value (whose read refuses what is no single value of T).
template <class T, class F>
void FuerJedesElement(AnyWert const& wert, F&& f)
{
    if (!wert.IstMehrwertig()) {
        f(wert.Gib<T>());
        return;
    }
    if (wert.IstUnbelegt())
        return;
    if (wert.IstGeordnet()) {
        for (T const& element : wert.Gib<Liste<T>>())
            f(element);
    } else {
        for (T const& element : wert.Gib<Menge<T>>())
            f(element);
    }
}

} // namespace

template <class T>
void Fachobjekt::SetzeWert(Text const& name, eAggreg aggregation, bool hinzu, unsigned int position,
                           AnyWert const& wert)
{
    AnyWert& gespeichert = m_pWerte[position].Inhalt();
    eTyp const typ = gespeichert.GibTyp();
    eAggreg const art = gespeichert.GibAggregation();
    bool const belegt = typ != typ_leer;
    bool const passt = belegt && gespeichert.IstTypPassend<T>();
    // Checked before anything changes: the record keeps its content.
    auto pruefe = [&](bool zulaessig) {
        if (!zulaessig)
            throw TypUngueltig(kDatentypBeiEigenschaft + name + kUnpassendVorhanden + AlsText(typ, art) +
                                   kVerlangtWird + AlsText(wert.GibTyp(), wert.GibAggregation()),
                               at_TypUnpassend, mt_fehler, this);
    };

    // A single-valued property that became a set before is merged as a set.
    eAggreg const ziel = aggregation == agg_ohne && belegt && art == agg_menge ? agg_menge : aggregation;
    switch (ziel) {
    case agg_ohne: {
        pruefe(!belegt || (passt && art == agg_ohne));
        // A set or list given to an empty record is merged as below: its
        // values become the record's, one of them or a set of them.
        if (!belegt && !wert.IstMehrwertig()) {
            gespeichert.Setze<T>(wert.Gib<T>());
            break;
        }
        Text const vorher = gespeichert.GibText();
        Menge<T> kandidaten;
        // The record's own object may come back as the one candidate: it must
        // not be destroyed on the way, and the record owns it again afterwards.
        bool const pausiert = hinzu && gespeichert.BesitztInhalt();
        if (pausiert)
            gespeichert.UebernimmInhalt(false);
        try {
            if (hinzu && belegt)
                kandidaten.FuegeHinzu(gespeichert.Gib<T>());
            FuerJedesElement<T>(wert, [&](T const& element) { kandidaten.FuegeHinzu(element); });
            if (kandidaten.size() == 1)
                gespeichert.Setze<T>(*kandidaten.begin());
            else if (kandidaten.size() > 1)
                gespeichert.Setze<Menge<T>>(kandidaten);
        } catch (...) {
            if (pausiert)
                gespeichert.UebernimmInhalt(true);
            throw;
        }
        if (pausiert)
            gespeichert.UebernimmInhalt(true);
        if (kandidaten.size() > 1)
            Umgebung::Melde(-1,
                            GibObjektartname() + kEinwertigesAttribut + "\"" + name + "\"" + kVomTyp +
                                AlsText(AnyWert::TypVon<T>()) + kWirdMultipel +
                                (belegt ? vorher + "," : Text()) + wert.GibText(),
                            mt_info, pt_meldungen);
        break;
    }
    case agg_menge:
    case agg_liste: {
        pruefe(!belegt || (passt && art == ziel));
        if (!belegt || !hinzu) {
            // Built aside and stored at once: an owning record gives up only the
            // objects that do not come back.
            if (ziel == agg_menge) {
                Menge<T> neu;
                FuerJedesElement<T>(wert, [&](T const& element) { neu.FuegeHinzu(element); });
                gespeichert.Setze<Menge<T>>(neu);
            } else {
                Liste<T> neu;
                FuerJedesElement<T>(wert, [&](T const& element) { neu.push_back(element); });
                gespeichert.Setze<Liste<T>>(neu);
            }
        } else {
            FuerJedesElement<T>(wert, [&](T const& element) { gespeichert.FuegeHinzu<T>(element); });
        }
        break;
    }
    default:
        break;
    }
}

#define VERDIL_SETZEWERT(T)                                                                                  \
    template void Fachobjekt::SetzeWert<T>(Text const&, eAggreg, bool, unsigned int, AnyWert const&);
VERDIL_SETZEWERT(int)
VERDIL_SETZEWERT(double)
VERDIL_SETZEWERT(float)
VERDIL_SETZEWERT(bool)
VERDIL_SETZEWERT(Datum)
VERDIL_SETZEWERT(Koordinate)
VERDIL_SETZEWERT(Text)
VERDIL_SETZEWERT(Geometrie*)
VERDIL_SETZEWERT(Binaerdaten*)
VERDIL_SETZEWERT(unsigned long long)
#undef VERDIL_SETZEWERT

} // namespace Verdil
