#pragma once
// One call of the special treatment of the migration
// (Fachobjekt::SonderbehandlungMigration): the property P of the target
// object's type that takes the value, found at entry, then the cases tested in
// their fixed order; the first whose names and conditions hold decides. A case
// hands the value back in the form P takes, and makes the key-table entries
// and auxiliary objects that form needs in the target dataset.
//
// The cases are grouped by subject, each group in a source of its own:
//   FachobjektMigrationSonderfaelle.cpp     the frame, the order, key-table entries
//   FachobjektMigrationVerwaltung.cpp       district levels and office kinds
//   FachobjektMigrationVorbelegungen.cpp    defaults of properties the source cannot fill
//   FachobjektMigrationSchluesselwerte.cpp  plain values and key-table entries turned into each other
//   FachobjektMigrationBezugssysteme.cpp    coordinate reference systems
//   FachobjektMigrationNetzbezuege.cpp      points, stretches, periods, the branch function
//
// Lives on the caller's stack for one call. The source object and every object
// of the source dataset are only read; everything a case makes belongs to the
// target dataset.

#include "AnyType.h"
#include "AufzaehlungenBasis.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Text.h"
#include "objects/Migrationsschritt.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct Fachobjekt::Migrationsschritt::Sonderfall {
    // relationen: the call carries relations (the phase-2 bit), or is not part
    // of a phased run. gemeldet: the run's set of reported texts, null for a
    // call outside a run.
    Sonderfall(Fachobjekt const& quelle, Fachobjekt& ziel, Text const& name1, Text const& name2,
               AnyType& wert, bool& uebernehmen, bool relationen, Menge<Text>* gemeldet)
        : m_Quelle(quelle),
          m_Ziel(ziel),
          m_Name1(name1),
          m_Name2(name2),
          m_Wert(wert),
          m_bUebernehmen(uebernehmen),
          m_bRelationen(relationen),
          m_pGemeldet(gemeldet)
    {
    }

    // The whole call: uebernehmen is set to true first; null for a null target
    // object and when no case applies, else P.
    static Eigenschaft const* Fuehre(Fachobjekt const& quelle, Fachobjekt* ziel, Text const& name1,
                                     Text const& name2, AnyType& wert, bool& uebernehmen, bool relationen,
                                     Menge<Text>* gemeldet);
    // P, then the cases in their order; null when no case applies.
    Eigenschaft const* Entscheide();
    // Whether any case tests a pair like this one: most pairs that reach the
    // routine are none, and they need neither P nor the order.
    static bool KommtInFrage(Text const& name1, Text const& name2);

    Fachobjekt const& m_Quelle;
    Fachobjekt& m_Ziel;
    Text const& m_Name1;
    Text const& m_Name2;
    AnyType& m_Wert;
    bool& m_bUebernehmen;
    bool const m_bRelationen;
    Menge<Text>* const m_pGemeldet;
    Eigenschaft const* m_pP = nullptr;
    // P is "Funktion" of "Funktion_des_Astes", found by the lookup of its own.
    bool m_bFunktion = false;

    // ------------------------------------------------------------ the tests of the order
    bool Erster(char const* name) const { return name == m_Name1; }
    bool Zweiter(char const* name) const { return name == m_Name2; }
    bool PIst(int haupt, int unter) const;
    bool QuellartIst(int haupt, int unter) const;
    bool IstRelation() const { return m_Wert.GibTyp() == typ_fachobjekt; }
    bool Ist(eTyp typ) const { return !m_Wert.IstUnbelegt() && m_Wert.GibTyp() == typ; }
    bool Unbelegt() const { return m_Wert.IstUnbelegt(); }

    // ------------------------------------------------------------ the outcomes
    // The value becomes a single relation to the object; P takes it.
    Eigenschaft const* Bezug(Fachobjekt* objekt);
    // P is settled and nothing is to be stored: a case that wrote its results
    // itself, or one whose objects an earlier call of the run made already.
    Eigenschaft const* Erledigt();

    // ------------------------------------------------------------ the cases
    // By group, with the numbers of the order. District level and office
    // kind (4, 5).
    Eigenschaft const* Verwaltungsebene();
    Eigenschaft const* ArtBaudienststelle();
    // Defaults: an entry whatever P (1, 2, 6, 7; 3; 8), a plain value (17, 18,
    // 21) or an entry (19, 20, 22) for a mandatory P only.
    Eigenschaft const* Tabellenvorgabe(char const* tabelle, char const* schluessel, char const* langtext);
    Eigenschaft const* Baumgattung();
    Eigenschaft const* Bestandsstatus();
    Eigenschaft const* Pflichtwert(AnyType const& vorgabe);
    Eigenschaft const* Pflichteintrag(int fall);
    // Plain values and entries: months (9, 10), zero-point kinds (11, 12),
    // directions (15, 16), node numbers (23), side branches (24, 25), code
    // meanings (34, 35), namespaces (38, 39).
    Eigenschaft const* MonatAlsEintrag();
    Eigenschaft const* MonatAlsZahl();
    Eigenschaft const* NullpunktAlsEintrag();
    Eigenschaft const* NullpunktAlsWahrheitswert();
    Eigenschaft const* Richtung(char const* tabelle, char const* schluessel, char const* langtext);
    Eigenschaft const* Knotenpunktnummer();
    Eigenschaft const* SeitenarmAlsEintrag();
    Eigenschaft const* SeitenarmAlsWahrheitswert();
    Eigenschaft const* BedeutungAlsEintrag();
    Eigenschaft const* BedeutungAlsText();
    Eigenschaft const* NamensraumAlsEintrag();
    Eigenschaft const* NamensraumAlsText();
    // The key of the entry the value refers to, as text; "99" becomes "9999"
    // with sammelwert. Null when there is no entry of a key table with a key.
    Eigenschaft const* SchluesselAlsText(bool sammelwert);
    // Reference systems: names and entries (27 to 30, fall 27 or 29 for the
    // name, 28 or 30 for the entry), the 2.016 form to 1.015 (31), to 2.017
    // (32) and back (33).
    Eigenschaft const* NameAlsEintrag(int fall);
    Eigenschaft const* EintragAlsName(int fall);
    Eigenschaft const* DatumUndSystem();
    Eigenschaft const* Bezugssystemobjekt();
    Eigenschaft const* Bezugssystemeintrag();
    // Road points (13, 14), the branch function (26), periods (36, 37).
    Eigenschaft const* StrassenpunktAnlegen();
    Eigenschaft const* StrassenpunktAufloesen();
    Eigenschaft const* FunktionDesAstes();
    Eigenschaft const* Zeitraumobjekt();
    Eigenschaft const* Zeitraeume();
    // The network references of 2.020: stations from the points (40, 42) and
    // points from the stations (41, 43).
    struct Punktart {
        char const* art;     // the type of a new point
        char const* strecke; // the point's and the target object's reference to the stretch
        char const* beginn;  // the target object's references to its two points
        char const* ende;
        bool auchKilometrierung; // the points carry "Kilometrierung" and "Blocknummer" too
        static Punktart const kStrassenpunkt;
        static Punktart const kElementpunkt;
    };
    Eigenschaft const* Stationen(Punktart const& art);
    Eigenschaft const* Punkte(Punktart const& art);

    // ------------------------------------------------------------ key-table entries and new objects
    // The entry "tabelle.schluessel" of the target dataset; when missing, made
    // with that identifier and filled by fuelle (called with the new entry,
    // pinned). Null when the target version has no such table to make it of.
    template <class F>
    Fachobjekt* Schluesseleintrag(Text const& tabelle, Text const& schluessel, F&& fuelle)
    {
        Datenbestand* bestand = m_Ziel.GibDatenbestand();
        if (!bestand)
            return nullptr;
        Text const kennung = tabelle + Text(".") + schluessel;
        if (Fachobjekt* gefunden = bestand->Suche(kennung))
            return gefunden;
        Objektart const* art = Instanzierbar(tabelle, bestand->GibVersion());
        if (!art)
            return nullptr;
        Fachobjekt* neu = nullptr;
        Fachobjekt::ErzeugeBenannt(art, bestand, kennung, neu);
        FixMe halt(neu);
        fuelle(neu);
        return neu;
    }
    // A new object of the type in the target dataset; null when the version
    // has no instantiable type of that name.
    Fachobjekt* NeuesObjekt(char const* art, Version const& version);
    static Objektart const* Instanzierbar(Text const& name, Version const& version);
    // The object of the target dataset under the source object's identifier.
    Fachobjekt* Gegenstueck(Fachobjekt const* quellobjekt) const;
    // The counterparts of the objects a relation value refers to, as a value
    // of the same aggregation; empty when none has one.
    void Gegenstuecke(AnyType const& quelle, AnyType& ziel) const;

    // ------------------------------------------------------------ values of other objects
    // The object's value of the property; null when its type has none.
    static AnyType const* Feld(Fachobjekt const* objekt, Text const& name);
    static AnyType const* Feld(Fachobjekt const* objekt, char const* name)
    {
        return Feld(objekt, Text(name));
    }
    // The first object a relation value refers to; null for another value.
    static Fachobjekt* Erstes(AnyType const* wert);
    // The property's (first) value when it is set and of the element type of
    // T (Text, int or double).
    template <class T>
    static bool Lies(Fachobjekt const* objekt, Text const& name, T& wert);
    // The key and the long text of an entry through its type's own key and
    // long-text properties.
    static bool LiesSchluessel(Fachobjekt const* eintrag, Text& text);
    static bool LiesSchluessel(Fachobjekt const* eintrag, int& zahl);
    static bool LiesLangtext(Fachobjekt const* eintrag, Text& text);
    // The key table the relation leads to, when it is one with a long-text
    // property; that property in lang.
    static Objektart const* Schluesseltabelle(Eigenschaft const* relation, Eigenschaft const*& lang);
    // The long text the catalogue gives the key in that long-text property;
    // empty when it gives none.
    static Text Uebersetzt(Eigenschaft const* lang, AnyType const& schluessel);
    // The key as text, an integer key in decimal digits.
    static bool SchluesselAlsText(Fachobjekt const* eintrag, Text& text);
    // The value is there and set.
    static bool Belegt(AnyType const* wert) { return wert && !wert->IstUnbelegt(); }
    // The station and the distances a point carries, copied where the source
    // object holds them.
    static void KopiereLage(Fachobjekt const* von, Fachobjekt* nach);
    // Writes the value when the object's type has the property and it takes
    // the element type (a key given as text goes into an integer key as its
    // number, and the reverse); any other value is left out.
    static void Belege(Fachobjekt* objekt, Text const& name, AnyType const& wert);
    template <class T>
    static void Belege(Fachobjekt* objekt, Text const& name, T const& wert)
    {
        AnyType w;
        w.Setze<T>(wert);
        Belege(objekt, name, w);
    }
    template <class T>
    static void Belege(Fachobjekt* objekt, char const* name, T const& wert)
    {
        Belege(objekt, Text(name), wert);
    }
    // Writes the value of the source property quelle (of another object, or
    // the source object's) on the object in the element type of its property:
    // a number into a text as its plain decimal form, a text into a number or
    // truth value as the migration reads one. A value that cannot be carried
    // is reported as the conversion of values reports it and left out.
    void Trage(Fachobjekt* objekt, Text const& name, AnyType const& wert, Eigenschaft const* quelle);
    // The source object's property of the name, or null.
    Eigenschaft const* Quelleigenschaft(Text const& name) const;
    // Reports the text once per run; outside a run every time.
    void Melde(Text const& text, eMeldTyp schwere) const;
    // The entry's own key and long text (a new entry's, key first).
    static void BelegeEigene(Fachobjekt* eintrag, AnyType const& schluessel, Text const& langtext);
    // The fixed "Kennung" and "Langtext".
    static void BelegeFest(Fachobjekt* eintrag, AnyType const& schluessel, Text const& langtext);
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
