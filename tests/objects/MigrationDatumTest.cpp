// Dates between 2.016, which holds them as "ASB_Datum" objects with a month
// entry, and 2.017, which holds a date and a year: read on the way up in phase
// 2, made on the way down in phase 1, with one month entry per month.

#include "Datum.h"
#include "Menge.h"
#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"

#include <optional>

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

// The fixture gives each test an empty dataset in both versions. The tests that go up fill alt,
// while those that go down make their own source and target.
class MigrationDatum : public ::testing::Test {
protected:
    // An "ASB_Datum" of 2.016 with the parts given (none for a missing one);
    // the month as an entry with that key.
    Fachobjekt* Datumsobjekt(std::optional<int> jahr, std::optional<char const*> monat, std::optional<int> tag)
    {
        // The number goes up with each call, so two date objects in one dataset get different
        // identifiers, such as D1 and D2. The month entry uses the number of its date object.
        Fachobjekt* d = Neu(alt.get(), "ASB_Datum", ("D" + std::to_string(++m_nNummer)).c_str());
        // This asks whether a year was given, not whether it is nonzero: a year of 0 is stored as
        // 0, and only std::nullopt leaves the property unset.
        if (jahr)
            Setze<int>(d, "Jahr", *jahr);
        // The key is stored as text without a check, so a row can also use keys that are no month,
        // such as "13" or "Mai".
        if (monat) {
            Fachobjekt* m = Neu(alt.get(), "Monat", ("M" + std::to_string(m_nNummer)).c_str());
            Setze<Text>(m, "Kennung", Text(*monat));
            Verbinde(d, "Monat", {m});
        }
        if (tag)
            Setze<int>(d, "Tag", *tag);
        return d;
    }
    Halter<Version> v16 = V(2, 16), v17 = V(2, 17);
    // The datasets are made from the versions above. Members are initialised in the order of their
    // declaration, so the versions must stay first.
    Halter<Datenbestand> alt{Datenbestand::Erzeuge(v16.get())};
    Halter<Datenbestand> neu{Datenbestand::Erzeuge(v17.get())};
    int m_nNummer = 0;
};

TEST_F(MigrationDatum, ADateObjectBecomesADateOrAYear)
{
    struct Fall {
        std::optional<int> jahr;
        std::optional<char const*> monat;
        std::optional<int> tag;
        std::string freigabe;
        std::string baujahr;
        std::vector<std::string> warnungen;
    } const faelle[] = {
        {2015, "3", 17, "17.03.2015", "2015", {}},
        // Refused parts stay 0; the value is still stored.
        {0, "3", 17, "17.03.0000", "0",
         {"warnung: Ungültige Jahresangabe in ASB_Datum: Ungültige Jahresangabe, erlaubt ist 1 bis 9998."}},
        {2015, "13", 17, "17.00.2015", "2015",
         {"warnung: Ungültige Monatsangabe in ASB_Datum: Ungültige Monatsangabe, erlaubt ist 1 bis 12."}},
        {2015, "Mai", 17, "17.00.2015", "2015",
         {"warnung: Ungültige Monatsangabe in ASB_Datum: Ungültige Monatsangabe, erlaubt ist 1 bis 12."}},
        // The day has no range.
        {2015, "3", 45, "45.03.2015", "2015", {}},
        {2015, "3", std::nullopt, "00.03.2015", "2015", {}},
    };
    for (Fall const& fall : faelle) {
        SCOPED_TRACE(fall.freigabe);
        // Each row starts with new datasets, since each uses the identifier "T" again and the full
        // message list is compared.
        alt.reset(Datenbestand::Erzeuge(v16.get()));
        neu.reset(Datenbestand::Erzeuge(v17.get()));
        Fachobjekt* o = Neu(alt.get(), "Datumstest", "T");
        // Each property gets a date object of its own with the same parts. Freigabe reads all
        // three parts and Baujahr just the year, so month "13" gives one warning, while year 0
        // gives two.
        Verbinde(o, "Freigabe", {Datumsobjekt(fall.jahr, fall.monat, fall.tag)});
        Verbinde(o, "Baujahr", {Datumsobjekt(fall.jahr, fall.monat, fall.tag)});
        Mitschrift m;
        Datenbestand::Migriere(alt.get(), v17.get(), neu.get());
        Fachobjekt const* t = neu->Suche(Text("T"));
        ASSERT_NE(t, nullptr);
        AnyType const* freigabe = t->Gib(Text("Freigabe"));
        // The type is checked first because the next line reads the value as a Datum.
        ASSERT_EQ(freigabe->GibTyp(), typ_datum);
        EXPECT_EQ(freigabe->Gib<Datum>().GibDatum(false).AlsString(), fall.freigabe);
        EXPECT_EQ(Wert(t, "Baujahr"), fall.baujahr);
        std::vector<std::string> erwartet = {
            "Die Eigenschaft Datumstest:Freigabe wird auf das Attribut Freigabe umgestellt in Version 2.017 für "
            "Objektart Datumstest",
            "Die Eigenschaft Datumstest:Baujahr wird auf das Attribut Baujahr umgestellt in Version 2.017 für "
            "Objektart Datumstest",
            "Die Objektart ASB_Datum ist nicht instanzierbar in Version 2.017"};
        // A warning for the date's year, and one for the year's own.
        for (std::string const& w : fall.warnungen)
            erwartet.push_back(w);
        // Comparing an empty optional with 0 gives false. A row with year 0 must list its year
        // warning first, because front() is what gets repeated.
        if (fall.jahr == 0)
            erwartet.push_back(fall.warnungen.front());
        // The whole list is compared, so an extra message fails the test as well as a missing one.
        // The sorting takes the order of the messages out of the comparison.
        EXPECT_EQ(Schrittmeldungen(m), Sortiert(erwartet));
    }
}

TEST_F(MigrationDatum, PhaseOneReadsNoDateObject)
{
    Fachobjekt* o = Neu(alt.get(), "Datumstest", "T");
    Verbinde(o, "Freigabe", {Datumsobjekt(2015, "3", 17)});
    Menge<Text> gemeldet;
    // The fourth argument is the direction, 1 for up and -1 for down, and the last one is the
    // phase. The object itself is made in phase 1, but its date is still unset.
    Fachobjekt* t = FachobjektZugriff::Migriere(o, neu.get(), v17.get(), 1, gemeldet, 1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Wert(t, "Freigabe"), "-");
}

TEST_F(MigrationDatum, ADateOrAYearBecomesADateObjectWithItsMonthEntry)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v17.get()));
    // A and B share the month of March but not the year or day, which separates what is shared,
    // the month entry, from what is not, the date object.
    Fachobjekt* a = Neu(quelle.get(), "Datumstest", "A");
    Fachobjekt* b = Neu(quelle.get(), "Datumstest", "B");
    Fachobjekt* c = Neu(quelle.get(), "Datumstest", "C");
    Halter<Datum> maerz5(Datum::Erzeuge(2015, 3, 5)), maerz9(Datum::Erzeuge(1999, 3, 9));
    Setze<Datum>(a, "Freigabe", *maerz5);
    Setze<Datum>(b, "Freigabe", *maerz9);
    Setze<Datum>(c, "Freigabe", Datum());
    // No range test for the year of a date object.
    Setze<int>(a, "Baujahr", 12345);
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
    // A month entry that is there already is taken as it is.
    Fachobjekt* vorhanden = Neu(ziel.get(), "Monat", "Monat.0");
    // The text marks the entry. Had the migration made or overwritten Monat.0, its long text would
    // be "<falsch>".
    Setze<Text>(vorhanden, "Langtext", Text("schon da"));
    Mitschrift m;
    Datenbestand::Migriere(quelle.get(), v16.get(), ziel.get());

    // Gives the date object of a property and its month entry, or a null pointer where the month
    // is unset.
    auto teile = [&](char const* id, char const* eigenschaft) {
        Fachobjekt* o = ziel->Suche(Text(id));
        // ASSERT_NE cannot be used here: it returns without a value, and this lambda returns a
        // pair.
        EXPECT_NE(o, nullptr);
        Fachobjekt* d = o->Gib(Text(eigenschaft))->Gib<Fachobjekt*>();
        EXPECT_EQ(d->GibObjektartname().AlsString(), "ASB_Datum");
        Fachobjekt* monat = d->Gib(Text("Monat"))->IstUnbelegt() ? nullptr : d->Gib(Text("Monat"))->Gib<Fachobjekt*>();
        return std::make_pair(d, monat);
    };
    auto [da, ma] = teile("A", "Freigabe");
    auto [db, mb] = teile("B", "Freigabe");
    auto [dc, mc] = teile("C", "Freigabe");
    EXPECT_NE(da, db);
    EXPECT_EQ(Wert(da, "Jahr"), "2015");
    EXPECT_EQ(Wert(da, "Tag"), "5");
    EXPECT_EQ(Wert(db, "Jahr"), "1999");
    // One entry per month, shared by both March dates.
    ASSERT_NE(ma, nullptr);
    EXPECT_EQ(ma, mb);
    EXPECT_EQ(ma->GibObjektId().AlsString(), "Monat.3");
    EXPECT_EQ(Wert(ma, "Kennung"), "\"3\"");
    EXPECT_EQ(Wert(ma, "Langtext"), "\"März\"");
    // The undetermined date: year, month and day 0, the entry that was there.
    EXPECT_EQ(Wert(dc, "Jahr"), "0");
    EXPECT_EQ(Wert(dc, "Tag"), "0");
    EXPECT_EQ(mc, vorhanden);
    EXPECT_EQ(Wert(mc, "Langtext"), "\"schon da\"");
    auto [dj, mj] = teile("A", "Baujahr");
    EXPECT_EQ(Wert(dj, "Jahr"), "12345");
    // A bare year fills only the year of the date object, so there is no month entry at all,
    // unlike the undetermined date, which gets Monat.0.
    EXPECT_EQ(mj, nullptr);

    // Three objects carry Freigabe, yet the message is expected once. The two blanks after
    // "Datentyp" belong to the text.
    EXPECT_EQ(Anzahl(m, "Die Eigenschaft Datumstest:Freigabe wird zu einem Datentyp  in Version 2.016 und wird vom "
                        "Typ \"Datum\", Einheit \"Datum\" gewandelt."),
              1);
    EXPECT_EQ(Anzahl(m, "Die Eigenschaft Datumstest:Baujahr wird zu einem Datentyp  in Version 2.016 und wird vom "
                        "Typ \"Integer\", Einheit \"Jahr\" gewandelt."),
              1);
}

TEST_F(MigrationDatum, AMonthOutsideTheYearIsFalse)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v17.get()));
    Fachobjekt* a = Neu(quelle.get(), "Datumstest", "A");
    Halter<Datum> tag(Datum::Erzeuge(2015, 3, 5));
    Setze<Datum>(a, "Freigabe", *tag);
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
    // Migrating a single object also makes the date object and its month entry, with no run over
    // the whole dataset.
    Fachobjekt* t = a->Migriere(v16.get(), ziel.get());
    ASSERT_NE(t, nullptr);
    // Twelve names; the month entry of the undetermined date was made above.
    Fachobjekt* d = t->Gib(Text("Freigabe"))->Gib<Fachobjekt*>();
    EXPECT_EQ(Wert(d->Gib(Text("Monat"))->Gib<Fachobjekt*>(), "Langtext"), "\"März\"");
    // A second, empty target is used, so no Monat.0 is there to be taken over and the entry for
    // month 0 has to be made, with "<falsch>" as its name.
    Halter<Datenbestand> zweites(Datenbestand::Erzeuge(v16.get()));
    Setze<Datum>(a, "Freigabe", Datum());
    Fachobjekt* u = a->Migriere(v16.get(), zweites.get());
    Fachobjekt* leer = u->Gib(Text("Freigabe"))->Gib<Fachobjekt*>()->Gib(Text("Monat"))->Gib<Fachobjekt*>();
    EXPECT_EQ(leer->GibObjektId().AlsString(), "Monat.0");
    EXPECT_EQ(Wert(leer, "Langtext"), "\"<falsch>\"");
}

TEST_F(MigrationDatum, PhaseTwoMakesNoDateObject)
{
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v17.get()));
    Fachobjekt* a = Neu(quelle.get(), "Datumstest", "A");
    Setze<int>(a, "Baujahr", 2000);
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v16.get()));
    // Phase 2 works on the target object with the same identifier, so the test puts it there by
    // hand; the call must return this very object.
    Fachobjekt* t = Neu(ziel.get(), "Datumstest", "A");
    Menge<Text> gemeldet;
    EXPECT_EQ(FachobjektZugriff::Migriere(a, ziel.get(), v16.get(), -1, gemeldet, 2), t);
    EXPECT_EQ(Wert(t, "Baujahr"), "-");
    // The count covers the objects that would not show up on A: neither a date object nor a month
    // entry may have been added.
    EXPECT_EQ(ziel->GibAnzahl(), 1u);
}

} // namespace
