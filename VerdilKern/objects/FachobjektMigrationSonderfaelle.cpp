// The special treatment of the migration: the frame of one call (the property
// P that takes the value), the fixed order in which the cases are tested, and
// what the cases share: key-table entries and new objects in the target
// dataset, counterparts found by identifier, and the values they read from
// and write into other objects. The cases themselves are in the group sources
// that objects/Migrationssonderfall.h lists.

#include "AlsText.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Aufzaehlungstexte.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "base/Zahlform.h"
#include "objects/Koordinatennamen.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationssonderfall.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace Verdil {

namespace K = Koordinatenname;
namespace M = Migrationsmeldung;
namespace N = Migrationsname;

namespace {

// Every first name a case tests, and the second names of the cases that take
// any first name.
constexpr char const* kErsteNamen[] = {
    "Schutzgebiet",
    "Strassenbaeume",
    "Baumgattung",
    "Verwaltungsebene",
    "Art_Baudienststelle",
    "Abschnitt",
    "Funktion_des_Astes",
    "Status_Eigenschaft",
    "Einbaumonat",
    "Bezugsmonat",
    "Berichtsmonat",
    "Monat_im_Jahr",
    "zentraler_Nullpunkt",
    "Nullpunktart",
    "auf_Abschnitt_oder_Ast",
    "bei_Strassenpunkt",
    "Bezugsrichtung",
    "Km_Richtung",
    "Anzahl_Fahrstreifen",
    "Verwaltungsbezirk",
    "Strassenbaudienststelle",
    "Baudienststelle",
    "Abschnitt_oder_Ast",
    "Knotennummer",
    "Seitenarm",
    "Funktion",
    "in_pos_ref_system",
    "in_coordinate_system",
    "in_coord_ref_system",
    "fachliche_Bedeutung",
    "Namensraum_Verfahren",
    "Station_von",
    "Station_bis",
    "Kilometrierung_von",
    "Kilometrierung_bis",
    "Blocknummer_von",
    "Blocknummer_bis",
    "beginnt_bei_SP",
    "endet_bei_SP",
    "beginnt_bei_Strassenelempkt",
    "endet_bei_Strassenelempkt",
    "auf_Strassenelement",
};
// The second names of cases 35, 36, 37 and 39, whose tests leave the first name open. A new case
// of that sort needs its name here, or KommtInFrage turns the call away before Entscheide reaches
// the case.
constexpr char const* kZweiteNamen[] = {"fachliche_Bedeutung", "hat_Zeitraum", "Namensraum_Verfahren"};

// The pairs of the network references of 2.020 (cases 40 to 43).
struct Paar {
    char const* erster;
    char const* zweiter;
};
// Each pair is (name1, name2) as Fuehre receives them. The station names appear in both
// directions, Kilometrierung and Blocknummer only as the first name, and the last pair is a
// property migrated under its own name.
constexpr Paar kStrassenpunktpaare[] = {
    {"Station_von", "beginnt_bei_SP"},
    {"Station_bis", "endet_bei_SP"},
    {"Kilometrierung_von", "beginnt_bei_SP"},
    {"Kilometrierung_bis", "endet_bei_SP"},
    {"Blocknummer_von", "beginnt_bei_SP"},
    {"Blocknummer_bis", "endet_bei_SP"},
    {"beginnt_bei_SP", "Station_von"},
    {"endet_bei_SP", "Station_bis"},
    {"auf_Abschnitt_oder_Ast", "auf_Abschnitt_oder_Ast"},
};
constexpr Paar kElementpunktpaare[] = {
    {"Station_von", "beginnt_bei_Strassenelempkt"}, {"Station_bis", "endet_bei_Strassenelempkt"},
    {"beginnt_bei_Strassenelempkt", "Station_von"}, {"endet_bei_Strassenelempkt", "Station_bis"},
    {"auf_Strassenelement", "auf_Strassenelement"},
};

// The order within a pair counts: ("Station_von", "beginnt_bei_SP") is found, ("Station_von",
// "endet_bei_SP") is not, so a start never meets an end.
template <std::size_t N>
bool IstPaar(Paar const (&paare)[N], Text const& erster, Text const& zweiter)
{
    for (Paar const& p : paare)
        if (p.erster == erster && p.zweiter == zweiter)
            return true;
    return false;
}

// A month name added to N::kMonatsfelder must also go into kErsteNamen, otherwise the filter stops
// the call before cases 9 and 10 can ask here.
bool IstMonatsfeld(Text const& name)
{
    for (char const* monat : N::kMonatsfelder)
        if (monat == name)
            return true;
    return false;
}

// The names a case tests: sorted, and a filter by first character and length
// that answers most other names without a search. Made once for the process.
template <std::size_t N_>
struct Namensfilter {
    // Views into the string literals of the list, which live as long as the process, so nothing is
    // copied. They must stay sorted for the binary search in Enthaelt.
    std::array<std::string_view, N_> namen{};
    // Indexed by the first byte of a name; bit n is set when a listed name with that first byte
    // has length n, and lengths from 63 up share bit 63. "Funktion" and "Funktion_des_Astes" set
    // bits 8 and 18 in the entry for 'F'.
    std::array<uint64_t, 256> laengen{};

    explicit Namensfilter(char const* const (&liste)[N_])
    {
        std::copy(std::begin(liste), std::end(liste), namen.begin());
        std::sort(namen.begin(), namen.end());
        // Reads name[0] unchecked, so the list must hold no empty name. The cast to unsigned char
        // keeps a byte above 127 from becoming a negative index.
        for (std::string_view name : namen)
            laengen[static_cast<unsigned char>(name[0])] |= uint64_t{1}
                << std::min<std::size_t>(name.size(), 63);
    }
    bool Enthaelt(Text const& text) const
    {
        std::string_view const name(text.c_str(), text.size());
        // The test for an empty name has to come first, as the next operand reads name[0]. The
        // limit of 63 keeps the shift within 64 bits, beyond which it would be undefined. With the
        // names above, "Farbe" (length 5) is refused here, while "Fahrbahn" (length 8) passes and
        // is refused by the search.
        if (name.empty() ||
            !(laengen[static_cast<unsigned char>(name[0])] &
              (uint64_t{1} << std::min<std::size_t>(name.size(), 63))))
            return false;
        return std::binary_search(namen.begin(), namen.end(), name);
    }
};

Namensfilter<std::size(kErsteNamen)> const& ErsteNamen()
{
    // Built on the first call and then shared; the language guarantees that concurrent first calls
    // construct it once. It is const afterwards, so reading it needs no lock.
    static Namensfilter<std::size(kErsteNamen)> const filter(kErsteNamen);
    return filter;
}

Namensfilter<std::size(kZweiteNamen)> const& ZweiteNamen()
{
    static Namensfilter<std::size(kZweiteNamen)> const filter(kZweiteNamen);
    return filter;
}

} // namespace

// ------------------------------------------------------------------ the entry

Eigenschaft const* Fachobjekt::SonderbehandlungMigration(Fachobjekt* zielobjekt, Text const& name1,
                                                         Text const& name2, AnyType& wert,
                                                         bool& uebernehmen) const
{
    // A call from outside a migration step: it counts as one that carries relations, and without a
    // set of reported texts Melde issues a message each time it arises.
    return Migrationsschritt::Sonderfall::Fuehre(*this, zielobjekt, name1, name2, wert, uebernehmen, true,
                                                 nullptr);
}

Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderbehandlung(Text const& name1, Text const& name2,
                                                                   AnyType& wert, bool& uebernehmen)
{
    // The cases that make objects once per target object make them in the
    // call that carries relations.
    return Sonderfall::Fuehre(m_Quelle, m_pZielobjekt, name1, name2, wert, uebernehmen, m_bPhase2, &m_Gemeldet);
}

Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Fuehre(Fachobjekt const& quelle,
                                                                     Fachobjekt* ziel, Text const& name1,
                                                                     Text const& name2, AnyType& wert,
                                                                     bool& uebernehmen, bool relationen,
                                                                     Menge<Text>* gemeldet)
{
    // Set before the first return, so the caller finds true even when no case applies. A null
    // result then means that no case took the value; only a returned property together with false
    // means that a case has done the writing itself.
    uebernehmen = true;
    if (!ziel || !KommtInFrage(name1, name2))
        return nullptr;
    // Stands after the null check and ahead of fall, so it is destroyed after fall and spans the
    // whole decision.
    FixMe halt(ziel);
    Sonderfall fall(quelle, *ziel, name1, name2, wert, uebernehmen, relationen, gemeldet);
    return fall.Entscheide();
}

bool Fachobjekt::Migrationsschritt::Sonderfall::KommtInFrage(Text const& name1, Text const& name2)
{
    // A necessary condition, not a sufficient one: a hit merely lets Entscheide run, which then
    // tests pairs, value type and versions. It spares the many other properties the schema lookup
    // for P.
    return ZweiteNamen().Enthaelt(name2) || ErsteNamen().Enthaelt(name1);
}

// ------------------------------------------------------------------ P and the order of the cases

Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Entscheide()
{
    // An object type or property the schema cannot give means no case applies.
    try {
        Version const& version = *m_Ziel.GibVersion();
        // The function of a branch is a special lookup: the target is in 1.014 and both names are
        // "Funktion", but P is taken from the type Funktion_des_Astes, not from the target's own
        // type. m_bFunktion records this, and case 26 depends on it.
        if (m_Name1 == m_Name2 && Migrationsdienste::IstVersion(version, 1, 14) && Erster(N::kFunktion)) {
            Objektart const* art = Objektart::Gib(Text(N::kFunktionDesAstes), &version);
            m_pP = Eigenschaft::Gib(Text(N::kFunktion), art);
            m_bFunktion = true;
        } else if (Erster(N::kVerwaltungsebene) || Erster(N::kArtBaudienststelle)) {
            // For these two the second name is no property but a label or a type name, for example
            // "Landkreis" from BelegeZusammenfuehrung. P must therefore be looked up by the first
            // name.
            m_pP = Eigenschaft::Gib(m_Name1, m_Ziel.GibObjektart());
        } else {
            unsigned int index = 0;
            m_pP = m_Ziel.GibObjektart()->FindeEigenschaft(m_Name2, index);
        }
    } catch (AusnahmeBehaelter const&) {
        m_pP = nullptr;
    } catch (Ausnahme const&) {
        m_pP = nullptr;
    }
    // From here on P is not null. PIst and the helpers of the cases dereference it without a check
    // of their own, so no case may be tested above this line.
    if (!m_pP)
        return nullptr;

    // The cases in their order; the first whose names and conditions hold
    // decides, also when its own further tests then fail.
    if (Erster(N::kSchutzgebiet) && (Zweiter(N::kArt) || Zweiter(N::kSchutzstatusSchutzgebiet)))
        return Tabellenvorgabe(Zweiter(N::kArt) ? N::kArtSchutzgebiet : N::kSchutzstatusSchutzgebiet, "00",
                               Migrationsmeldung::kUnbekannt); // 1
    if (Erster(N::kStrassenbaeume) && Zweiter(N::kArt))
        return Tabellenvorgabe(N::kArtStrassenbaeume, "1", Migrationsmeldung::kAllee); // 2
    if (Erster(N::kBaumgattung) && Zweiter(N::kBaumgattung))
        return Baumgattung(); // 3
    // Cases 4 and 5 test the first name alone, since the second is data. No later case can
    // therefore see a call with one of these first names.
    if (Erster(N::kVerwaltungsebene))
        return Verwaltungsebene(); // 4
    if (Erster(N::kArtBaudienststelle))
        return ArtBaudienststelle(); // 5
    if (Erster(N::kAbschnitt) && Zweiter(N::kSeitenarm))
        return Tabellenvorgabe(N::kSeitenarm, "0", Migrationsmeldung::kKeinSeitenarm); // 6
    if (Erster(N::kFunktionDesAstes) && Zweiter(N::kFunktion))
        return Tabellenvorgabe(N::kTabFunktionDesAstes, "00", Migrationsmeldung::kUnbekannt); // 7
    if (Erster(N::kStatusEigenschaft) && Zweiter(N::kBestandsstatus))
        return Bestandsstatus(); // 8
    bool const monat = IstMonatsfeld(m_Name1) && m_Name1 == m_Name2;
    // Cases 9 and 10 are the two directions of one change: a number becomes a key entry in 1.013,
    // a key entry becomes a number in 1.012. Unlike cases 11 and 12 they have no alternative for
    // an unset value.
    if (monat && Ist(typ_integer) && PIst(1, 13))
        return MonatAlsEintrag(); // 9
    if (monat && IstRelation() && PIst(1, 12))
        return MonatAlsZahl(); // 10
    if (Erster(N::kZentralerNullpunkt) && Zweiter(N::kNullpunktart) && (Unbelegt() || Ist(typ_boolean)) &&
        PIst(1, 9))
        return NullpunktAlsEintrag(); // 11
    if (Erster(N::kNullpunktart) && Zweiter(N::kZentralerNullpunkt) && (Unbelegt() || IstRelation()) &&
        PIst(1, 8))
        return NullpunktAlsWahrheitswert(); // 12
    if (Erster(N::kAufAbschnittOderAst) && Zweiter(N::kBeiStrassenpunkt) && PIst(1, 12))
        return StrassenpunktAnlegen(); // 13
    // Resolving the point needs exactly one reference. With none or several the condition fails,
    // no later case takes this pair, and the result is null.
    if (Erster(N::kBeiStrassenpunkt) && Zweiter(N::kAufAbschnittOderAst) && m_Wert.GibAnzahl() == 1 &&
        PIst(1, 11))
        return StrassenpunktAufloesen(); // 14
    // Cases 15 and 16 swap the two names and share one helper, which gets the table to go to with
    // its default key and label: "0" towards kKmRichtung, "R" towards kBezugsrichtung.
    if (Erster(N::kBezugsrichtung) && Zweiter(N::kKmRichtung) && (Unbelegt() || IstRelation()) && PIst(1, 14))
        return Richtung(N::kKmRichtung, "0", Migrationsmeldung::kUnbekannt); // 15
    if (Erster(N::kKmRichtung) && Zweiter(N::kBezugsrichtung) && (Unbelegt() || IstRelation()) && PIst(1, 13))
        return Richtung(N::kBezugsrichtung, "R", Migrationsmeldung::kInStationierungsrichtung); // 16
    if (Erster(N::kAnzahlFahrstreifen) &&
        (Zweiter(N::kFahrstreifen[0]) || Zweiter(N::kFahrstreifen[1]) || Zweiter(N::kFahrstreifen[2]))) {
        // This is a set integer of value 0, not an unset value. Pflichtwert assigns it only if P
        // is mandatory, and an optional count stays empty.
        AnyType null;
        null.Setze<int>(0);
        return Pflichtwert(null); // 17
    }
    bool const fehlt = (Erster(N::kVerwaltungsbezirk) || Erster(N::kStrassenbaudienststelle) ||
                        Erster(N::kBaudienststelle)) &&
        Zweiter(N::kName);
    if (fehlt || (Erster(N::kAbschnittOderAst) && Zweiter(N::kAbschnittsAstnummer))) {
        AnyType text;
        text.Setze<Text>(Text(Migrationsmeldung::kFehlt));
        return Pflichtwert(text); // 18, 21
    }
    // The number passed on steers Pflichteintrag: 19 and 20 take the second name as the table, 22
    // a fixed one, and the key is "L" for 20 but "0" for 19 and 22. Changing a number here changes
    // the entry that is made.
    if (Erster(N::kVerwaltungsbezirk) &&
        (Zweiter(N::kBaulastStrassenklasse) || Zweiter(N::kGemeindeFunktion)))
        return Pflichteintrag(19);
    if (Erster(N::kVerwaltungsbezirk) && Zweiter(N::kKreisart))
        return Pflichteintrag(20);
    if (Erster(N::kAbschnitt) && Zweiter(N::kGetrenntVerlaufendeFahrbahn))
        return Pflichteintrag(22);
    if (Erster(N::kKnotennummer) && Zweiter(N::kKnotenpunktNummer) && (Unbelegt() || Ist(typ_integer)) &&
        PIst(1, 14))
        return Knotenpunktnummer(); // 23
    // The same pair serves both directions. An unset value passes the type test of case 24 as well
    // as of case 25, so the version of P alone separates them: 1.014 gives an entry, 1.013 a truth
    // value.
    bool const seitenarm = Erster(N::kSeitenarm) && Zweiter(N::kSeitenarm);
    if (seitenarm && (Unbelegt() || Ist(typ_boolean)) && PIst(1, 14))
        return SeitenarmAlsEintrag(); // 24
    if (seitenarm && (Unbelegt() || IstRelation()) && PIst(1, 13))
        return SeitenarmAlsWahrheitswert(); // 25
    if (m_bFunktion && Zweiter(N::kFunktion) && (Unbelegt() || IstRelation()) && PIst(1, 14))
        return FunktionDesAstes(); // 26
    // The two reference system properties are treated alike: a text going to 1.015 becomes an
    // entry, an entry going to 1.014 becomes a name. The way back has the next number, so 27 pairs
    // with 28 and 29 with 30.
    for (int fall : {27, 29}) {
        char const* name = fall == 27 ? K::kInPosRefSystem : K::kInCoordinateSystem;
        bool const namen = Erster(name) && Zweiter(name);
        if (namen && Ist(typ_string) && PIst(1, 15))
            return NameAlsEintrag(fall); // 27, 29
        if (namen && IstRelation() && PIst(1, 14))
            return EintragAlsName(fall + 1); // 28, 30
    }
    if (Erster(N::kInCoordRefSystem) && Zweiter(K::kInCoordinateSystem) && IstRelation() && PIst(1, 15))
        return DatumUndSystem(); // 31
    bool const bezugssystem = Erster(N::kInCoordRefSystem) && Zweiter(N::kInCoordRefSystem);
    if (bezugssystem && PIst(2, 17) && IstRelation())
        return Bezugssystemobjekt(); // 32
    if (bezugssystem && PIst(2, 16) && IstRelation())
        return Bezugssystemeintrag(); // 33
    // Case 34 knows its property by the first name, case 35 by the second; the other name is free
    // in each. That is why this name stands in both filter lists.
    if (Erster(N::kFachlicheBedeutung) && Ist(typ_string) && PIst(1, 13))
        return BedeutungAlsEintrag(); // 34
    if (Zweiter(N::kFachlicheBedeutung) && IstRelation() && PIst(1, 12))
        return BedeutungAlsText(); // 35
    if (Zweiter(N::kHatZeitraum) && IstRelation() && PIst(1, 12))
        return Zeitraumobjekt(); // 36
    if (Zweiter(N::kHatZeitraum) && IstRelation() && PIst(1, 11))
        return Zeitraeume(); // 37
    if (Erster(N::kNamensraumVerfahren) && Ist(typ_string) && PIst(2, 19))
        return NamensraumAlsEintrag(); // 38
    // The way back is recognised by the version of the source type, 2.019, and not by that of P,
    // which is left open here.
    if (Zweiter(N::kNamensraumVerfahren) && IstRelation() && QuellartIst(2, 19))
        return NamensraumAlsText(); // 39
    bool const zahlOderBezug = Ist(typ_double) || IstRelation();
    // Road points first, then element points. The two tables have no pair in common, so the order
    // of the passes does not affect the result.
    for (bool element : {false, true}) {
        bool const paar = element ? IstPaar(kElementpunktpaare, m_Name1, m_Name2)
                                  : IstPaar(kStrassenpunktpaare, m_Name1, m_Name2);
        Punktart const& art = element ? Punktart::kElementpunkt : Punktart::kStrassenpunkt;
        if (paar && IstRelation() && PIst(2, 20))
            return Stationen(art); // 40, 42
        // Going back demands both ends, source type 2.020 and P 2.019, and accepts a number as
        // well as a reference. The way forward above looks at P alone and needs a reference.
        if (paar && zahlOderBezug && QuellartIst(2, 20) && PIst(2, 19))
            return Punkte(art); // 41, 43
    }
    return nullptr;
}

bool Fachobjekt::Migrationsschritt::Sonderfall::PIst(int haupt, int unter) const
{
    return Migrationsdienste::IstVersion(*m_pP->GibVersion(), haupt, unter);
}

bool Fachobjekt::Migrationsschritt::Sonderfall::QuellartIst(int haupt, int unter) const
{
    return Migrationsdienste::IstVersion(*m_Quelle.GibObjektart()->GibVersion(), haupt, unter);
}

Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Bezug(Fachobjekt* objekt)
{
    // Leaves m_bUebernehmen as it is, so the caller still has to write the reference into the
    // property.
    m_Wert.Setze<Fachobjekt*>(objekt);
    return m_pP;
}

Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Erledigt()
{
    // The case has already put its result where it belongs. P is returned all the same, as null
    // would tell the caller that no case applied; with false, BelegeZusammenfuehrung for one skips
    // its write.
    m_bUebernehmen = false;
    return m_pP;
}

// ------------------------------------------------------------------ new objects and counterparts

Objektart const* Fachobjekt::Migrationsschritt::Sonderfall::Instanzierbar(Text const& name,
                                                                          Version const& version)
{
    Objektart const* art = Objektart::Gib(name, &version);
    return art && art->IstInstanzierbar() ? art : nullptr;
}

Fachobjekt* Fachobjekt::Migrationsschritt::Sonderfall::NeuesObjekt(char const* art, Version const& version)
{
    Datenbestand* bestand = m_Ziel.GibDatenbestand();
    Objektart const* typ = bestand ? Instanzierbar(Text(art), version) : nullptr;
    // A type may be found whose own version differs from that of the dataset; no object is made of
    // it. Callers have to expect null for this, for a missing dataset and for a type that cannot
    // be instantiated.
    if (!typ || *typ->GibVersion() != bestand->GibVersion())
        return nullptr;
    return bestand->FuegeHinzu(typ);
}

Fachobjekt* Fachobjekt::Migrationsschritt::Sonderfall::Gegenstueck(Fachobjekt const* quellobjekt) const
{
    Datenbestand* bestand = m_Ziel.GibDatenbestand();
    if (!quellobjekt || !bestand)
        return nullptr;
    Text const kennung = quellobjekt->ObjektIdErfragen();
    // The link between the datasets is the identifier: the counterpart is the target object with
    // the same one. An object without an identifier has no counterpart, and no search is made for
    // it.
    return kennung.size() == 0 ? nullptr : bestand->Suche(kennung);
}

void Fachobjekt::Migrationsschritt::Sonderfall::Gegenstuecke(AnyType const& quelle, AnyType& ziel) const
{
    // Clears old content first, so every early return leaves an empty result. Source and result
    // must be different values, or the references would be gone before they are read.
    ziel.Loesche();
    if (quelle.GibTyp() != typ_fachobjekt || quelle.IstUnbelegt())
        return;
    // Carries the aggregation over before the first entry is added. A list of three references of
    // which one has a counterpart thus stays a list, with one entry; references without a
    // counterpart are dropped without a message.
    if (quelle.IstMehrwertig())
        ziel.SetzeTypUndAggregation(typ_leer, quelle.GibAggregation());
    AnyType::AnyEnumerator<Fachobjekt*>* partner = quelle.GibEnumerator<Fachobjekt*>();
    ObjektFreigabe freigabe(partner);
    for (; !partner->IstBeendet(); partner->Weiter())
        if (Fachobjekt* gegenstueck = Gegenstueck(partner->GibObjekt()))
            ziel.FuegeHinzu<Fachobjekt*>(gegenstueck);
}

// ------------------------------------------------------------------ values of other objects

AnyType const* Fachobjekt::Migrationsschritt::Sonderfall::Feld(Fachobjekt const* objekt, Text const& name)
{
    // A null object and an unknown property both give null, which Erstes and Lies accept, so calls
    // can be nested without checks in between.
    if (!objekt)
        return nullptr;
    unsigned int index = 0;
    Eigenschaft const* eigenschaft = objekt->GibObjektart()->FindeEigenschaft(name, index);
    return eigenschaft ? objekt->Gib(eigenschaft) : nullptr;
}

Fachobjekt* Fachobjekt::Migrationsschritt::Sonderfall::Erstes(AnyType const* wert)
{
    if (!wert || wert->GibTyp() != typ_fachobjekt || wert->IstUnbelegt())
        return nullptr;
    return wert->GibAnfangswert<Fachobjekt*>();
}

template <class T>
bool Fachobjekt::Migrationsschritt::Sonderfall::Lies(Fachobjekt const* objekt, Text const& name, T& wert)
{
    AnyType const* gelesen = Feld(objekt, name);
    // The type must match exactly; nothing is converted. On false the caller's variable keeps its
    // content, so a default set beforehand survives.
    if (!gelesen || gelesen->IstUnbelegt() || gelesen->GibTyp() != AnyType::TypVon<T>())
        return false;
    wert = gelesen->GibAnfangswert<T>();
    return true;
}
// The template body is in this source, so the group sources can link only against the types
// instantiated here. Reading another type from there needs a further line.
template bool Fachobjekt::Migrationsschritt::Sonderfall::Lies<Text>(Fachobjekt const*, Text const&, Text&);
template bool Fachobjekt::Migrationsschritt::Sonderfall::Lies<int>(Fachobjekt const*, Text const&, int&);
template bool Fachobjekt::Migrationsschritt::Sonderfall::Lies<double>(Fachobjekt const*, Text const&,
                                                                      double&);

bool Fachobjekt::Migrationsschritt::Sonderfall::LiesSchluessel(Fachobjekt const* eintrag, Text& text)
{
    // The name of the key property differs between tables, so the type of the entry supplies it.
    // The overload must fit the stored type: an integer key makes this one return false, and the
    // one for int has to be asked.
    return eintrag && Lies(eintrag, eintrag->GibObjektart()->GibKennungsname(), text);
}

bool Fachobjekt::Migrationsschritt::Sonderfall::LiesSchluessel(Fachobjekt const* eintrag, int& zahl)
{
    return eintrag && Lies(eintrag, eintrag->GibObjektart()->GibKennungsname(), zahl);
}

bool Fachobjekt::Migrationsschritt::Sonderfall::LiesLangtext(Fachobjekt const* eintrag, Text& text)
{
    return eintrag && Lies(eintrag, eintrag->GibObjektart()->GibLangtextname(), text);
}

void Fachobjekt::Migrationsschritt::Sonderfall::Belege(Fachobjekt* objekt, Text const& name,
                                                       AnyType const& wert)
{
    // An unset value never overwrites an existing one. An empty name is skipped too, because
    // BelegeEigene passes on whatever names the type gives.
    if (!objekt || name.size() == 0 || wert.IstUnbelegt())
        return;
    unsigned int index = 0;
    Eigenschaft const* eigenschaft = objekt->GibObjektart()->FindeEigenschaft(name, index);
    if (!eigenschaft || eigenschaft->IstImplizit())
        return;
    eTyp const soll = eigenschaft->GibTyp();
    AnyType gewandelt;
    AnyType const* geschrieben = &wert;
    // Only integer and text are converted into each other: "6" is written to an integer property
    // as 6, and 6 to a text property as "6". A text that does not read as a number, or any other
    // pair of types, leaves the property untouched.
    if (soll != wert.GibTyp()) {
        Text fehler;
        int zahl = 0;
        if (soll == typ_integer && wert.GibTyp() == typ_string &&
            Fachobjekt::WandleAusText(wert.GibAnfangswert<Text>(), zahl, fehler))
            gewandelt.Setze<int>(zahl);
        else if (soll == typ_string && wert.GibTyp() == typ_integer)
            gewandelt.Setze<Text>(AlsText(wert.GibAnfangswert<int>()));
        else
            return;
        geschrieben = &gewandelt;
    }
    objekt->Setze(eigenschaft, index, eigenschaft->GibName(), *geschrieben, true, false, false);
}

void Fachobjekt::Migrationsschritt::Sonderfall::Trage(Fachobjekt* objekt, Text const& name, AnyType const& wert,
                                                      Eigenschaft const* quelle)
{
    if (!objekt || wert.IstUnbelegt())
        return;
    unsigned int index = 0;
    Eigenschaft const* ziel = objekt->GibObjektart()->FindeEigenschaft(name, index);
    eTyp const s = wert.GibTyp();
    // If the object has no such property, t is set equal to s, and the call ends in Belege, which
    // does nothing. This also guarantees that ziel is not null in the message below.
    eTyp const t = ziel ? ziel->GibTyp() : s;
    if (t == s || wert.IstMehrwertig()) {
        Belege(objekt, name, wert);
        return;
    }
    AnyType gewandelt;
    // As the conversion of values: a text that does not read as a number, or
    // a number with no decimal form, warns.
    eMeldTyp schwere = mt_info;
    if (s == typ_double && t == typ_string) {
        schwere = mt_warnung;
        std::string const text = Zahlform::Dezimal(wert.GibAnfangswert<double>());
        if (!text.empty())
            gewandelt.Setze<Text>(Text(text.c_str()));
    } else if (s == typ_string && t == typ_double) {
        schwere = mt_warnung;
        double zahl = 0.0;
        if (Migrationsdienste::LiesAusText(wert.GibAnfangswert<Text>(), zahl))
            gewandelt.Setze<double>(zahl);
    }
    // The converted value already has the type of the property, so Belege writes it as it stands.
    // If it is still unset, the conversion failed or there is none for this pair, and the message
    // follows instead of a write.
    if (!gewandelt.IstUnbelegt()) {
        Belege(objekt, name, gewandelt);
        return;
    }
    // The message names the source property, preceded by the name of its origin if it has one;
    // without a source property it falls back on the target name.
    Text herkunft = quelle ? quelle->GibName() : name;
    if (quelle && quelle->GibHerkunft())
        herkunft = quelle->GibHerkunft()->GibName() + Text(M::kDoppelpunkt) + herkunft;
    Melde(M::kDieEigenschaft + herkunft + M::kZuAttributDesTyps + AlsText(t, ziel->GibAggregation()) +
              M::kQInVersion + objekt->GibVersion()->GibText(false) + M::kUndKannNichtVomTyp +
              AlsText(s, wert.GibAggregation()) + M::kQGewandeltWerden,
          schwere);
}

Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Quelleigenschaft(Text const& name) const
{
    unsigned int index = 0;
    // Null if the source type lacks the property. Trage accepts that for its last argument.
    return m_Quelle.GibObjektart()->FindeEigenschaft(name, index);
}

void Fachobjekt::Migrationsschritt::Sonderfall::Melde(Text const& text, eMeldTyp schwere) const
{
    // Within a migration step the set of reported texts limits repetition; without one, each call
    // reports.
    if (m_pGemeldet)
        Migrationsdienste::MeldeEinmal(*m_pGemeldet, text, schwere);
    else
        Umgebung::Melde(-1, text, schwere, pt_meldungen);
}

void Fachobjekt::Migrationsschritt::Sonderfall::BelegeEigene(Fachobjekt* eintrag, AnyType const& schluessel,
                                                             Text const& langtext)
{
    // Unlike BelegeFest, this reads the type before Belege can check for null, so the entry must
    // exist. The names come from the type, which suits tables whose key or long text is named
    // differently.
    Objektart const* art = eintrag->GibObjektart();
    Belege(eintrag, art->GibKennungsname(), schluessel);
    Belege(eintrag, art->GibLangtextname(), langtext);
}

void Fachobjekt::Migrationsschritt::Sonderfall::BelegeFest(Fachobjekt* eintrag, AnyType const& schluessel,
                                                           Text const& langtext)
{
    // Uses the two fixed names whatever the type calls its key. If the type lacks one of them,
    // Belege passes over it silently.
    Belege(eintrag, N::kKennung, schluessel);
    Belege(eintrag, N::kLangtext, langtext);
}

} // namespace Verdil
