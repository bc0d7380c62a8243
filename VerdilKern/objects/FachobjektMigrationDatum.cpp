// Dates that change their form between two versions: an "ASB_Datum" object
// (year, a month entry, day) read into a date or a year, and a date or a year
// made into such an object with the month entry it needs. A month entry is
// the key-table object "Monat.<number>" of the target dataset, made once and
// shared by every date of that month.

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "AnyWert.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationsschritt.h"

#include <cstdlib>

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;

namespace {

// The single value of the object's property of that name when it has the
// element type (one element of a set or list counts as one); null otherwise
// (no such property, another type, unset, several).
AnyWert const* Teil(Fachobjekt const* objekt, char const* name, eTyp typ)
{
    unsigned int index = 0;
    Eigenschaft const* eigenschaft = objekt->GibObjektart()->FindeEigenschaft(Text(name), index);
    if (!eigenschaft)
        return nullptr;
    AnyWert const* wert = objekt->GibInhalt(Text(name));
    if (wert->GibAnzahl() != 1 || wert->GibTyp() != typ)
        return nullptr;
    return wert;
}

// Sets the date part; a refusal is logged as a warning every time.
template <class F>
void SetzeTeil(F&& setze, char const* warnung)
{
    try {
        setze();
    } catch (DatumUngueltig const& fehler) {
        Umgebung::Melde(-1, warnung + fehler.GibMeldungstext(), mt_warnung, pt_meldungen);
    }
}

} // namespace

void Fachobjekt::Migrationsschritt::LiesDatumsobjekt(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                     AnyWert const& wert)
{
    // One date object, also as the one element of a set or list.
    Fachobjekt* datum = !wert.IstMehrwertig() ? wert.Gib<Fachobjekt*>()
        : wert.GibAnzahl() == 1               ? wert.GibAnfangswert<Fachobjekt*>()
                                              : nullptr;
    if (!datum) {
        // Several dates, or one that refers to nothing: no date to read.
        Melde(Kopf(quelle, ziel) + M::kQInVersion + V() + M::kUndKannNichtVomTyp +
              AlsText(quelle->GibTyp(), quelle->GibAggregation()) + M::kQGewandeltWerden);
        return;
    }
    FixMe halt(datum);
    Datum d;
    if (AnyWert const* jahr = Teil(datum, N::kJahr, typ_integer))
        SetzeTeil([&] { d.Jahr(jahr->GibAnfangswert<int>()); }, M::kJahresangabe);
    Wert neu;
    if (ziel->GibTyp() == typ_integer) {
        neu.w.Setze<int>(d.Jahr());
    } else {
        int monat = 0;
        bool hatMonat = false;
        if (AnyWert const* eintrag = Teil(datum, N::kMonat, typ_fachobjekt)) {
            if (Fachobjekt* m = eintrag->GibAnfangswert<Fachobjekt*>()) {
                FixMe monatshalt(m);
                if (AnyWert const* kennung = Teil(m, N::kKennung, typ_string)) {
                    monat = std::atoi(kennung->GibAnfangswert<Text>().c_str());
                    hatMonat = true;
                }
            }
        } else if (AnyWert const* text = Teil(datum, N::kMonat, typ_string)) {
            monat = std::atoi(text->GibAnfangswert<Text>().c_str());
            hatMonat = true;
        }
        if (hatMonat)
            SetzeTeil([&] { d.Monat(monat); }, M::kMonatsangabe);
        if (AnyWert const* tag = Teil(datum, N::kTag, typ_integer))
            SetzeTeil([&] { d.Tag(tag->GibAnfangswert<int>()); }, M::kTagesangabe);
        neu.w.Setze<Datum>(d);
    }
    Schreibe(ziel->GibName(), neu.w);
    Melde(M::kDieEigenschaft + quelle->GibHerkunft()->GibName() + M::kDoppelpunkt + quelle->GibName() +
          M::kWirdAufAttribut + ziel->GibName() + M::kUmgestelltInVersion + V() + M::kFuerObjektart + m_strArtname);
}

void Fachobjekt::Migrationsschritt::ErzeugeDatumsobjekt(Eigenschaft const* quelle, Eigenschaft const* ziel,
                                                        AnyWert const& wert)
{
    Datenbestand* bestand = m_pZielobjekt->GibDatenbestand();
    Fachobjekt* datum = bestand->FuegeHinzu(ziel->GibAssoziation());
    FixMe halt(datum);
    auto setze = [](Fachobjekt* objekt, char const* name, AnyWert const& teil) {
        unsigned int index = 0;
        if (Eigenschaft const* e = objekt->GibObjektart()->FindeEigenschaft(Text(name), index))
            objekt->Setze(e, index, e->GibName(), teil, true, false, false);
    };
    Wert teil;
    if (quelle->GibTyp() == typ_integer) {
        teil.w.Setze<int>(wert.Gib<int>());
        setze(datum, N::kJahr, teil.w);
    } else {
        Datum const d = wert.Gib<Datum>();
        teil.w.Setze<int>(d.Jahr());
        setze(datum, N::kJahr, teil.w);
        int const m = d.Monat();
        Text const kennung = Text(N::kMonat) + N::kPunkt + AlsText(m);
        Fachobjekt* eintrag = bestand->Suche(kennung);
        if (!eintrag) {
            Objektart const* monate = Objektart::Gib(Text(N::kMonat), m_pZielobjekt->GibVersion());
            eintrag = bestand->FuegeHinzu(monate);
            FixMe eintragshalt(eintrag);
            eintrag->ObjektIdSetzen(kennung);
            // The key is a text in the versions whose dates are objects; an
            // integer key takes the number.
            unsigned int index = 0;
            Eigenschaft const* schluessel = monate->FindeEigenschaft(Text(N::kKennung), index);
            if (schluessel && schluessel->GibTyp() == typ_integer)
                teil.w.Setze<int>(m);
            else
                teil.w.Setze<Text>(AlsText(m));
            setze(eintrag, N::kKennung, teil.w);
            teil.w.Setze<Text>(Text(m >= 1 && m <= 12 ? M::kMonatsnamen[m - 1] : M::kFalscherMonat));
            setze(eintrag, N::kLangtext, teil.w);
        }
        teil.w.Setze<Fachobjekt*>(eintrag);
        setze(datum, N::kMonat, teil.w);
        teil.w.Setze<int>(d.Tag());
        setze(datum, N::kTag, teil.w);
    }
    teil.w.Setze<Fachobjekt*>(datum);
    Schreibe(ziel->GibName(), teil.w);
    Melde(M::kDieEigenschaft + quelle->GibHerkunft()->GibName() + M::kDoppelpunkt + quelle->GibName() +
          M::kZuDatentyp + V() + M::kUndWirdVomTyp + AlsText(quelle->GibTyp(), quelle->GibAggregation()) +
          M::kQEinheitQ + AlsText(quelle->GibEinheit()) + M::kQGewandelt);
}

} // namespace Verdil
