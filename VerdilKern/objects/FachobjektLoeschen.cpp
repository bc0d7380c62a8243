// Removing values from properties, testing a property's value, and the report
// of numbers outside their property's range.

#include "Fachobjekt.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "AufzaehlungenDienste.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "PasIdentifizierer.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "objects/Binaeranteile.h"
#include "objects/Objektmeldungen.h"

#include <limits>

namespace Verdil {

using namespace Objektmeldung;

// Relations are removed by page identifier (below).
template <>
void Fachobjekt::LoescheWert<Fachobjekt*>(Text const& name, AnyWert& aktuell, Fachobjekt* const& objekt);

// ------------------------------------------------------------------ removing

void Fachobjekt::Loesche(Text const& name, AnyWert const* wert)
{
    unsigned int index = 0;
    Eigenschaft const* definition = m_pObjektart->FindeEigenschaft(name, index);
    if (definition == nullptr)
        return;
    // A derived geometry only caches what the type's rules give; the rules
    // release it from the objects they took it from, so that it is held once.
    // It takes no transaction record: the next read derives it anew.
    eImplizit const art = definition->GibImplizit();
    if (wert == nullptr && art >= imp_geometrie && art <= imp_geovolumen) {
        LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Fachobjekt");
        LoescheWertOhneProtokoll(definition);
        return;
    }
    if (wert != nullptr) {
        Loesche(name, wert, true, nullptr);
    } else {
        AnyWert const leer;
        Loesche(name, &leer, true, nullptr);
    }
}

void Fachobjekt::Loesche(Text const& name, AnyWert const* wert, bool protokoll, Eigenschaft const* definition)
{
    LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Fachobjekt");
    if (protokoll)
        ZeichneAuf(akt_loeschen, name, wert);
    if (wert->IstMehrwertig())
        throw TypUngueltig(kAggregateBeiLoeschung + AlsText(wert->GibTyp(), wert->GibAggregation()),
                           at_TypUnpassend, mt_fehler, this);
    if (wert->GibTyp() == typ_leer) {
        Setze(name, wert);
        return;
    }

    // Refused before anything is taken out: a property this write may not
    // change keeps its value.
    unsigned int index = 0;
    Eigenschaft const* schreibbar = definition;
    if (schreibbar == nullptr)
        schreibbar = m_pObjektart->FindeEigenschaft(name, index);
    else
        index = static_cast<unsigned int>(schreibbar->GibIndex());
    PruefeSchreibbar(schreibbar, name);

    AnyWert const* gelesen = nullptr;
    if (definition != nullptr) {
        bool const erzwungen = false;
        gelesen = Gib(name, definition, index, erzwungen);
    } else {
        gelesen = GibInhalt(name);
    }
    eTyp const ct = gelesen->GibTyp();
    eTyp const vt = wert->GibTyp();
    if (ct != vt) {
        if (ct == typ_leer)
            return;
        throw TypUngueltig(kTypenUnvertraeglich + AlsText(ct, gelesen->GibAggregation()) +
                               kGeloeschtWerdenSoll + AlsText(vt, wert->GibAggregation()),
                           at_TypUnpassend, mt_fehler, this);
    }
    // Stored values are changed where they lie: the record's own value, never
    // the shared empty one (that one is of type 10 and left above).
    AnyWert& gespeichert = const_cast<AnyWert&>(*gelesen);
    switch (ct) {
    case typ_integer:
        LoescheWert<int>(name, gespeichert, wert->Gib<int>());
        break;
    case typ_double:
        LoescheWert<double>(name, gespeichert, wert->Gib<double>());
        break;
    case typ_float:
        LoescheWert<float>(name, gespeichert, wert->Gib<float>());
        break;
    case typ_boolean:
        LoescheWert<bool>(name, gespeichert, wert->Gib<bool>());
        break;
    case typ_datum:
        LoescheWert<Datum>(name, gespeichert, wert->Gib<Datum>());
        break;
    case typ_koordinate:
        LoescheWert<Koordinate>(name, gespeichert, wert->Gib<Koordinate>());
        break;
    case typ_string:
        LoescheWert<Text>(name, gespeichert, wert->Gib<Text>());
        break;
    case typ_fachobjekt:
        LoescheWert<Fachobjekt*>(name, gespeichert, wert->Gib<Fachobjekt*>());
        break;
    case typ_binaerdaten: {
        // The value taken out leaves with the record's share of it.
        Binaeranteile const anteile(gespeichert, true);
        LoescheWert<Binaerdaten*>(name, gespeichert, wert->Gib<Binaerdaten*>());
        break;
    }
    case typ_longinteger:
        LoescheWert<unsigned long long>(name, gespeichert, wert->Gib<unsigned long long>());
        break;
    default:
        throw TypUngueltig(kTypBeiLoeschung + AlsText(ct, gelesen->GibAggregation()), at_TypUnpassend,
                           mt_fehler, this);
    }

    // Writing the value back marks the object changed and records the write;
    // a single value that went is already written as the empty value.
    AnyWert const* zurueck = definition != nullptr ? Gib(name, definition, index, false) : GibInhalt(name);
    if (zurueck->GibTyp() == typ_leer)
        return;
    // The removal is recorded already (above): the write-back records nothing.
    if (definition != nullptr)
        Setze(definition, index, definition->GibName(), *zurueck, false, true, true);
    else
        Setze(name, *zurueck, true, false, true);
}

template <class T>
void Fachobjekt::LoescheWert(Text const& name, AnyWert& aktuell, T const& wert)
{
    switch (aktuell.GibAggregation()) {
    case agg_ohne:
        if (aktuell.Gib<T>() == wert) {
            AnyWert const leer;
            Setze(name, leer, true, false, true);
        }
        break;
    case agg_menge:
        // The set's own equality: floating point within the precision bound.
        aktuell.Loesche<T>(wert);
        break;
    case agg_liste: {
        // Exact equality, every occurrence; AnyWert::Loesche takes one at a time.
        unsigned int vorher = aktuell.GibAnzahl();
        for (;;) {
            aktuell.Loesche<T>(wert);
            unsigned int const nachher = aktuell.GibAnzahl();
            if (nachher == vorher)
                break;
            vorher = nachher;
        }
        break;
    }
    default:
        break;
    }
}

// A relation holds page identifiers: the object is found by its identifier.
template <>
void Fachobjekt::LoescheWert<Fachobjekt*>(Text const& name, AnyWert& aktuell, Fachobjekt* const& objekt)
{
    PasIdentifizierer const gesucht(objekt);
    switch (aktuell.GibAggregation()) {
    case agg_ohne:
        if (aktuell.Gib<PasIdentifizierer>() == gesucht) {
            AnyWert const leer;
            Setze(name, &leer);
        }
        break;
    case agg_menge:
        aktuell.Fach<Menge<PasIdentifizierer>>().erase(gesucht);
        break;
    case agg_liste: {
        Liste<PasIdentifizierer>& liste = aktuell.Fach<Liste<PasIdentifizierer>>();
        for (auto stelle = liste.find(liste.begin(), liste.end(), gesucht); stelle != liste.end();
             stelle = liste.find(liste.begin(), liste.end(), gesucht))
            liste.erase(stelle);
        break;
    }
    default:
        break;
    }
}

// ------------------------------------------------------------------ testing

bool Fachobjekt::IstEnthalten(Text const& name, AnyWert const* wert) const
{
    LockingConditional sperre(SyncContainer::Objekt()->GibFachobjektSperre(), 1, __LINE__, "Fachobjekt");
    AnyWert const* gespeichert = GibInhalt(name);
    return wert != nullptr && *gespeichert == *wert;
}

// ------------------------------------------------------------------ range reports

namespace {

template <class T>
Text Zahltext(T const& wert)
{
    if constexpr (std::is_same_v<T, double>)
        return AlsText(wert, 0, 0xFFFFFFFFu, true, false);
    else
        return AlsText(wert);
}

} // namespace

template <class T>
void Fachobjekt::MeldeWertebereich(Eigenschaft const* eigenschaft, T const& wert) const
{
    std::pair<T, bool> const unten = eigenschaft->GibUntergrenze<T>();
    std::pair<T, bool> const oben = eigenschaft->GibObergrenze<T>();
    Text bereich(unten.second ? "(" : "[");
    bereich +=
        unten.first == std::numeric_limits<T>::lowest() ? Text(kOhneUntergrenze) : Zahltext(unten.first);
    bereich += Text(" ");
    bereich += oben.first == std::numeric_limits<T>::max() ? Text(kOhneObergrenze) : Zahltext(oben.first);
    bereich += Text(oben.second ? ")" : "]");
    Fehlermeldung(kAttValueRange, eigenschaft->GibName().c_str(), Zahltext(wert).c_str(), bereich.c_str());
}

#define VERDIL_LOESCHEWERT(T) template void Fachobjekt::LoescheWert<T>(Text const&, AnyWert&, T const&);
VERDIL_LOESCHEWERT(int)
VERDIL_LOESCHEWERT(double)
VERDIL_LOESCHEWERT(float)
VERDIL_LOESCHEWERT(bool)
VERDIL_LOESCHEWERT(Datum)
VERDIL_LOESCHEWERT(Koordinate)
VERDIL_LOESCHEWERT(Text)
VERDIL_LOESCHEWERT(Binaerdaten*)
VERDIL_LOESCHEWERT(unsigned long long)
#undef VERDIL_LOESCHEWERT

template void Fachobjekt::MeldeWertebereich<int>(Eigenschaft const*, int const&) const;
template void Fachobjekt::MeldeWertebereich<unsigned long long>(Eigenschaft const*,
                                                                unsigned long long const&) const;
template void Fachobjekt::MeldeWertebereich<float>(Eigenschaft const*, float const&) const;
template void Fachobjekt::MeldeWertebereich<double>(Eigenschaft const*, double const&) const;

} // namespace Verdil
