// The value of an attribute whose element type or unit differs between the
// two versions of a migration link: copied, scaled by the unit table, converted
// along the table of element-type pairs, or refused with a report. Nothing
// refused is ever written, and no number is written that its target type
// cannot hold.

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyWert.h"
#include "Aufzaehlungstexte.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationsschritt.h"

#include <cfloat>
#include <cmath>
#include <memory>

namespace Verdil {

namespace M = Migrationsmeldung;

namespace {

// Truncated toward zero, when the result is a 32-bit integer; NaN never is.
bool AlsGanzzahl(double x, int& ergebnis)
{
    if (!(x > -2147483649.0 && x < 2147483648.0))
        return false;
    ergebnis = static_cast<int>(x);
    return true;
}

// The nearest float, when the value lies within the floats (an infinity and
// NaN stay what they are).
bool AlsEinfach(double x, float& ergebnis)
{
    if (std::isfinite(x) && std::fabs(x) > static_cast<double>(FLT_MAX))
        return false;
    ergebnis = static_cast<float>(x);
    return true;
}

// Truncated toward zero, when the result is an unsigned 64-bit integer;
// from 2^63 on the conversion goes through the upper half.
bool AlsLangzahl(double x, unsigned long long& ergebnis)
{
    constexpr double kHaelfte = 9223372036854775808.0;
    if (!(x >= 0.0 && x < 2.0 * kHaelfte))
        return false;
    ergebnis = x >= kHaelfte ? static_cast<unsigned long long>(x - kHaelfte) + (1ull << 63)
                             : static_cast<unsigned long long>(x);
    return true;
}

// One number scaled by the factor into its own type.
bool Skaliere(int wert, double f, int& ergebnis)
{
    return AlsGanzzahl(static_cast<double>(wert) * f, ergebnis);
}
bool Skaliere(double wert, double f, double& ergebnis)
{
    ergebnis = wert * f;
    return true;
}
bool Skaliere(float wert, double f, float& ergebnis)
{
    return AlsEinfach(static_cast<double>(wert) * f, ergebnis);
}
bool Skaliere(unsigned long long wert, double f, unsigned long long& ergebnis)
{
    return AlsLangzahl(static_cast<double>(wert) * f, ergebnis);
}

// The value scaled into ziel, a single value or every element of a set or
// list (ziel then an empty set or list); false, with ziel undefined, when one
// element leaves its type.
template <class Z>
bool SkaliereWert(AnyWert const& wert, double f, AnyWert& ziel)
{
    Z skaliert{};
    if (!wert.IstMehrwertig()) {
        if (!Skaliere(wert.Gib<Z>(), f, skaliert))
            return false;
        ziel.Setze<Z>(skaliert);
        return true;
    }
    AnyWert::AnyEnumerator<Z>* elemente = wert.GibEnumerator<Z>();
    ObjektFreigabe freigabe(elemente);
    for (; !elemente->IstBeendet(); elemente->Weiter()) {
        if (!Skaliere(elemente->GibObjekt(), f, skaliert))
            return false;
        ziel.FuegeHinzu<Z>(skaliert);
    }
    return true;
}

} // namespace

Text Fachobjekt::Migrationsschritt::Kopf(Eigenschaft const* quelle, Eigenschaft const* ziel) const
{
    return M::kDieEigenschaft + quelle->GibHerkunft()->GibName() + M::kDoppelpunkt + quelle->GibName() +
        M::kZuAttributDesTyps + AlsText(ziel->GibTyp(), ziel->GibAggregation());
}

void Fachobjekt::Migrationsschritt::WandleWert(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                               unsigned int index, AnyWert const& wert)
{
    if (quelle->GibTyp() == ziel->GibTyp())
        WandleGleichenTyp(quelle, ziel, index, wert);
    else
        WandleAnderenTyp(quelle, ziel, index, wert);
}

void Fachobjekt::Migrationsschritt::WandleGleichenTyp(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                      unsigned int index, AnyWert const& wert)
{
    eTyp const t = ziel->GibTyp();
    eEinheitTyp const us = quelle->GibEinheit();
    eEinheitTyp const ut = ziel->GibEinheit();
    // The unit reports: "... des Typs "Tt", Einheit "Ut" in Version V und ..."
    auto einheiten = [&](char const* mitte, char const* ende) {
        return Kopf(quelle, ziel) + M::kQEinheitQ + AlsText(ut) + M::kQInVersion + V() + mitte +
            AlsText(quelle->GibTyp(), quelle->GibAggregation()) + M::kQEinheitQ + AlsText(us) + ende;
    };
    Wert skaliert;
    AnyWert const* getragen = &wert;
    if (us != ut) {
        if (t == typ_string || us == einh_Unbelegt || ut == einh_Unbelegt || t == typ_geometrie) {
            Melde(einheiten(M::kUndWirdVomTyp, M::kQGewandelt));
        } else {
            double const f = Umrechnungsfaktor(us, ut);
            bool skalierbar = f != -1.0;
            if (skalierbar && f != 1.0) {
                if (wert.IstMehrwertig())
                    skaliert.w.SetzeTypUndAggregation(typ_leer, wert.GibAggregation());
                switch (t) {
                case typ_integer:
                    skalierbar = SkaliereWert<int>(wert, f, skaliert.w);
                    break;
                case typ_double:
                    skalierbar = SkaliereWert<double>(wert, f, skaliert.w);
                    break;
                case typ_float:
                    skalierbar = SkaliereWert<float>(wert, f, skaliert.w);
                    break;
                case typ_longinteger:
                    skalierbar = SkaliereWert<unsigned long long>(wert, f, skaliert.w);
                    break;
                default:
                    skalierbar = false;
                    break;
                }
                getragen = &skaliert.w;
            } else if (t != typ_integer && t != typ_double && t != typ_float && t != typ_longinteger) {
                skalierbar = false;
            }
            if (!skalierbar) {
                Melde(einheiten(M::kUndKannNichtVomTyp, M::kQGewandeltWerden));
                return;
            }
            Melde(einheiten(M::kUndWirdVomTyp, M::kQGewandelt) + M::kUmrechnungfaktor +
                  AlsText(f, 0, 0xFFFFFFFFu, true, false));
        }
    }
    if (t != typ_geometrie) {
        Schreibe(ziel, index, *getragen);
        return;
    }
    // A record adopts the geometry it is given: it gets a copy of its own.
    eTyp const vt = getragen->GibTyp();
    if (vt == typ_fachobjekt)
        return; // references to geometry objects: resolved without phase 1
    std::unique_ptr<AnyType, Vernichter> eigene(
        Migrationsdienste::EigeneGeometrie(*getragen, m_pZiel->m_pMigrationstabelle.get()));
    if (!eigene) {
        Melde(einheiten(M::kUndKannNichtVomTyp, M::kQUebernommenWerden));
        return;
    }
    Schreibe(ziel, index, *eigene);
}

void Fachobjekt::Migrationsschritt::WandleAnderenTyp(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                     unsigned int index, AnyWert const& wert)
{
    eTyp const s = quelle->GibTyp();
    eTyp const t = ziel->GibTyp();
    Text const abgelehnt = Kopf(quelle, ziel) + M::kQInVersion + V() + M::kUndKannNichtVomTyp +
        AlsText(s, quelle->GibAggregation()) + M::kQGewandeltWerden;
    if (quelle->IstMehrwertig() || ziel->IstMehrwertig() || wert.IstMehrwertig()) {
        Melde(abgelehnt);
        return;
    }
    unsigned int const breite = ziel->GibLaenge();
    Wert neu;
    Text fehler, text;
    // The severity of a refusal: the conversions into text and the readings
    // of a text as anything but an integer warn.
    eMeldTyp schwere = mt_info;
    bool gelungen = false;
    auto alsText = [&](auto zahl) {
        schwere = mt_warnung;
        if ((gelungen = Fachobjekt::WandleInText(zahl, text, fehler, breite)))
            neu.w.Setze<Text>(text);
    };
    // An integer into a double (exact) or a float (nearest); false for any
    // other target.
    auto Zahl = [&](double x) {
        if (t == typ_double)
            neu.w.Setze<double>(x);
        else if (t == typ_float)
            neu.w.Setze<float>(static_cast<float>(x));
        return t == typ_double || t == typ_float;
    };
    auto ausText = [&](auto zahl, eMeldTyp fehlschwere) {
        schwere = fehlschwere;
        if ((gelungen = Migrationsdienste::LiesAusText(wert.Gib<Text>(), zahl)))
            neu.w.Setze<decltype(zahl)>(zahl);
    };
    switch (s) {
    case typ_integer:
        if (t == typ_string)
            alsText(wert.Gib<int>());
        else
            gelungen = Zahl(static_cast<double>(wert.Gib<int>()));
        break;
    case typ_double:
    case typ_float: {
        double const v = s == typ_double ? wert.Gib<double>() : static_cast<double>(wert.Gib<float>());
        int ganz = 0;
        float einfach = 0.0f;
        if (t == typ_integer) {
            if ((gelungen = AlsGanzzahl(v, ganz)))
                neu.w.Setze<int>(ganz);
        } else if (t == typ_float && s == typ_double) {
            if ((gelungen = AlsEinfach(v, einfach)))
                neu.w.Setze<float>(einfach);
        } else if (t == typ_double && s == typ_float) {
            neu.w.Setze<double>(v);
            gelungen = true;
        } else if (t == typ_string) {
            if (s == typ_double)
                alsText(v);
            else
                alsText(wert.Gib<float>());
        }
        break;
    }
    case typ_boolean:
        if (t == typ_string)
            alsText(wert.Gib<bool>());
        break;
    case typ_datum:
        if (t == typ_string) {
            schwere = mt_warnung;
            text = wert.Gib<Datum>().GibDatum(false);
            if ((gelungen = text.size() != 0)) {
                Melde(Kopf(quelle, ziel) + M::kQEinheitQ + AlsText(ziel->GibEinheit()) + M::kQInVersion + V() +
                      M::kUndWirdVomTyp + AlsText(s, quelle->GibAggregation()) + M::kQEinheitQ +
                      AlsText(quelle->GibEinheit()) + M::kQGewandelt);
                neu.w.Setze<Text>(text);
            }
        }
        break;
    case typ_string:
        if (t == typ_integer)
            ausText(int{0}, mt_info);
        else if (t == typ_double)
            ausText(double{0}, mt_warnung);
        else if (t == typ_float)
            ausText(float{0}, mt_warnung);
        else if (t == typ_boolean)
            ausText(bool{false}, mt_warnung);
        else if (t == typ_longinteger)
            ausText(0ull, mt_warnung);
        break;
    case typ_longinteger: {
        unsigned long long const v = wert.Gib<unsigned long long>();
        if (t == typ_integer) {
            // The low 32 bits: 4294967295 becomes -1.
            if ((gelungen = v <= 4294967295ull))
                neu.w.Setze<int>(static_cast<int>(static_cast<uint32_t>(v)));
        } else if (t == typ_string) {
            alsText(v);
        } else if (t == typ_float) {
            // Directly: through a double it could round twice.
            neu.w.Setze<float>(static_cast<float>(v));
            gelungen = true;
        } else {
            gelungen = Zahl(static_cast<double>(v));
        }
        break;
    }
    default:
        break;
    }
    if (!gelungen) {
        Migrationsdienste::MeldeEinmal(m_Gemeldet, abgelehnt, schwere);
        return;
    }
    Schreibe(ziel, index, neu.w);
}

} // namespace Verdil
