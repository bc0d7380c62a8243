// The two bridges of the SQL storage, driven as the storage will drive them:
// the export walk over a dataset in the order of a type list, and the import of
// rows and relations into a dataset, recorded here by a small in-memory table
// of rows instead of a database.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "DBExporteur.h"
#include "DBImporteur.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using Testhilfe::Mitschrift;
using VerdilTest::Fange;
using VerdilTest::Halter;

namespace {

using WertPtr = Halter<AnyType>;

class Bruecke : public ::testing::Test {
protected:
    Fachobjekt* Neu(char const* art, char const* id)
    {
        Fachobjekt* o = bestand->FuegeHinzu(Objektart::Gib(Text(art), version.get()));
        o->SetzeObjektId(Text(id));
        return o;
    }
    Objektart const* Art(char const* name) const { return Objektart::Gib(Text(name), version.get()); }

    Halter<Version> version{Version::Erzeuge(2, 19, 0)};
    Halter<Datenbestand> bestand{Datenbestand::Erzeuge(version.get())};
};

// ------------------------------------------------------------------ export walk

class Exportlauf : public Bruecke {
protected:
    void SetUp() override
    {
        Neu("Migrationstest", "M1");
        Neu("Sortierziel", "S1");
        Neu("Migrationstest", "M2");
    }
    // The identifiers in walk order; within one type the dataset's order is
    // that of the handles, so each run of one type is sorted.
    static std::vector<std::string> Lauf(Enumerator* e)
    {
        std::vector<std::string> ids;
        for (; !e->IstBeendet(); e->Weiter())
            ids.push_back(e->GibObjekt<Fachobjekt const*>()->GibObjektId().AlsString());
        for (auto anfang = ids.begin(); anfang != ids.end();) {
            auto ende =
                std::find_if(anfang, ids.end(), [&](std::string const& id) { return id[0] != (*anfang)[0]; });
            std::sort(anfang, ende);
            anfang = ende;
        }
        return ids;
    }
    std::vector<std::string> Lauf(std::vector<char const*> const& arten, bool mitListe = true)
    {
        Liste<Objektart const*> liste;
        for (char const* a : arten)
            liste.push_back(Art(a));
        Halter<DBExporteur> exporteur(DBExporteur::Erzeuge(bestand.get()));
        Halter<Enumerator> e(exporteur->GibEnumerator(mitListe ? &liste : nullptr));
        return Lauf(e.get());
    }
};

TEST_F(Exportlauf, WalksTheListedTypesInListOrder)
{
    using V = std::vector<std::string>;
    struct Fall {
        std::vector<char const*> arten;
        bool mitListe;
        V erwartet;
    } const faelle[] = {
        {{}, false, {"M1", "M2", "S1"}},
        {{}, true, {"M1", "M2", "S1"}},
        {{"Sortierziel", "Migrationstest"}, true, {"S1", "M1", "M2"}},
        // Types without objects are skipped, also at the front.
        {{"Wertetest", "Wertetest_Ziel", "Migrationstest"}, true, {"M1", "M2"}},
        {{"Sortierziel", "Sortierziel"}, true, {"S1", "S1"}},
        {{"Wertetest"}, true, {}},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(Lauf(f.arten, f.mitListe), f.erwartet);
}

TEST_F(Exportlauf, FreshWeiterStandsOnTheFirstObjectAndZumAnfangStartsAgain)
{
    Liste<Objektart const*> liste;
    liste.push_back(Art("Sortierziel"));
    liste.push_back(Art("Migrationstest"));
    Halter<DBExporteur> exporteur(DBExporteur::Erzeuge(bestand.get(), false));
    Halter<Enumerator> e(exporteur->GibEnumerator(&liste));
    // The list is copied and the exporter may go first.
    liste.clear();
    exporteur.reset();
    e->Weiter();
    EXPECT_EQ(e->GibObjekt<Fachobjekt*>()->GibObjektId(), Text("S1"));
    e->Weiter();
    EXPECT_EQ(e->GibObjekt<Fachobjekt*>()->GibObjektartname(), Text("Migrationstest"));
    e->ZumAnfang();
    EXPECT_EQ(Lauf(e.get()), (std::vector<std::string>{"S1", "M1", "M2"}));
    EXPECT_EQ(e->GibObjekt<Fachobjekt*>(), nullptr);
}

TEST_F(Exportlauf, WithoutDatasetEndsAtOnceAndRefusesOtherTypes)
{
    Halter<DBExporteur> exporteur(DBExporteur::Erzeuge(nullptr));
    EXPECT_EQ(exporteur->GibKlassenname(), Text("DBExporteur"));
    Halter<Enumerator> e(exporteur->GibEnumerator(nullptr));
    EXPECT_EQ(e->GibKlassenname(), Text("ExportEnumerator"));
    EXPECT_TRUE(e->IstBeendet());
    EXPECT_EQ(e->GibObjekt<Fachobjekt*>(), nullptr);
    auto g = Fange<TypUngueltig>([&] { e->GibObjekt<Text>(); });
    EXPECT_EQ(g.code, 0xA0493000u);
    EXPECT_EQ(g.text, "ExportEnumerator: Datentyp wird nicht unterstützt.");
    EXPECT_EQ(g.objekt, e.get());
}

// ------------------------------------------------------------------ import bridge

// What a database reader hands the importer: one call per column value and per
// relation row, as the storage's reader makes them (one prefix for all rows).
class Import : public Bruecke {
protected:
    template <class K, class W>
    void Zeile(K const& schluessel, char const* art, char const* eigenschaft, W const& wert, bool kt = false,
               bool erzeugen = true)
    {
        WertPtr s(AnyType::Erzeuge<K>(schluessel));
        WertPtr w(AnyType::Erzeuge<W>(wert));
        importeur->Uebernimm(praefix, s.get(), Text(art), Text(eigenschaft), w.get(), kt, erzeugen);
    }
    template <class K>
    void Relation(K const& q, char const* qart, char const* eigenschaft, K const& z, char const* zart,
                  bool erzeugen = true)
    {
        WertPtr qs(AnyType::Erzeuge<K>(q));
        WertPtr zs(AnyType::Erzeuge<K>(z));
        importeur->Verknuepfe(praefix, qs.get(), Text(qart), Text(eigenschaft), praefix, zs.get(), Text(zart),
                              erzeugen);
    }
    Fachobjekt* Objekt(char const* id) const { return bestand->Suche(Text(id)); }
    static std::vector<Fachobjekt*> Partner(Fachobjekt const* o, char const* eigenschaft)
    {
        std::vector<Fachobjekt*> p;
        AnyType const* w = o->Gib(Text(eigenschaft));
        if (!w->IstUnbelegt())
            for (Fachobjekt* x : w->Gib<Menge<Fachobjekt*>>())
                p.push_back(x);
        return p;
    }

    Text praefix{"P"};
    Halter<DBImporteur> importeur{DBImporteur::Erzeuge(bestand.get())};
};

TEST_F(Import, TwoValuesOfOneRowMakeOneObjectNeitherNewNorChanged)
{
    Zeile<int, int>(4, "Migrationstest", "Ganz", 7);
    Zeile<int, Text>(4, "Migrationstest", "Text", Text("vier"));
    ASSERT_EQ(bestand->GibAnzahl(), 1u);
    Fachobjekt* o = Objekt("P.4");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Gib(Text("Ganz"))->Gib<int>(), 7);
    EXPECT_EQ(o->Gib(Text("Text"))->Gib<Text>(), Text("vier"));
    EXPECT_FALSE(o->IstNeu());
    EXPECT_FALSE(o->IstGeaendert());
    EXPECT_FALSE(o->IstReferenz());
    // An integer key numbers the object; a text key does not.
    EXPECT_EQ(o->GibInternId(), 4u);
    Zeile<Text, int>(Text("x"), "Migrationstest", "Ganz", 1);
    EXPECT_EQ(Objekt("P.x")->GibInternId(), 0u);
    EXPECT_EQ(importeur->GibKlassenname(), Text("DBImporteur"));
}

TEST_F(Import, RelationToAnUnreadRowMakesAPlaceholderThatItsOwnRowCompletes)
{
    // A list relation without an inverse: the placeholder holds no value.
    Relation<int>(1, "Wertetest", "Sortiert", 2, "Sortierziel");
    Fachobjekt* ziel = Objekt("P.2");
    ASSERT_NE(ziel, nullptr);
    EXPECT_TRUE(ziel->IstReferenz());
    EXPECT_FALSE(ziel->IstNeu());
    EXPECT_EQ(Objekt("P.1")->Gib(Text("Sortiert"))->GibAnfangswert<Fachobjekt*>(), ziel);
    EXPECT_FALSE(Objekt("P.1")->IstReferenz());
    EXPECT_FALSE(Objekt("P.1")->IstGeaendert());
    Zeile<int, double>(2, "Sortierziel", "Wert", 5.0);
    EXPECT_FALSE(ziel->IstReferenz());
    EXPECT_EQ(importeur->Verflechte(), 0u);
}

// The same on the row path: the row of the placeholder's own table, handed
// over at once, completes it; a row that only fills an implicit property makes
// a new object a placeholder and leaves one as it is, as the values handed over
// one by one do.
TEST_F(Import, ARowHandedOverAtOnceCompletesAPlaceholderUnlessItFillsOnlyAnImplicitProperty)
{
    auto reihe = [&](int schluessel, char const* art, char const* eigenschaft, AnyType* wert) {
        WertPtr s(AnyType::Erzeuge<int>(schluessel));
        WertPtr w(wert);
        Text const name(eigenschaft);
        unsigned int index = 0;
        Objektart const* typ = Art(art);
        Eigenschaft const* e = typ->FindeEigenschaft(name, index);
        ASSERT_NE(e, nullptr);
        DBImporteur::Zeilenwert zeile{&name, e, index, w.get()};
        importeur->UebernimmZeile(praefix, s.get(), typ, &zeile, 1);
    };
    Relation<int>(1, "Wertetest", "Sortiert", 2, "Sortierziel");
    ASSERT_TRUE(Objekt("P.2")->IstReferenz());
    reihe(2, "Sortierziel", "Wert", AnyType::Erzeuge<double>(5.0));
    EXPECT_FALSE(Objekt("P.2")->IstReferenz());
    EXPECT_EQ(Objekt("P.2")->Gib(Text("Wert"))->Gib<double>(), 5.0);

    unsigned int index = 0;
    Eigenschaft const* implizit = Art("Geowandel_A")->FindeEigenschaft(Text("GeoPunkt"), index);
    ASSERT_NE(implizit, nullptr);
    ASSERT_TRUE(implizit->IstImplizit());
    auto punkt = [] {
        return AnyType::Erzeuge<Geometrie*>(GeoPunkt::Erzeuge(1.5, 2.5, 0.0f, krs_undefiniert, krs_undefiniert));
    };
    reihe(8, "Geowandel_A", "GeoPunkt", punkt());
    ASSERT_NE(Objekt("P.8"), nullptr);
    EXPECT_TRUE(Objekt("P.8")->IstReferenz());
    WertPtr s9(AnyType::Erzeuge<int>(9));
    WertPtr w9(punkt());
    importeur->Uebernimm(praefix, s9.get(), Text("Geowandel_A"), Text("GeoPunkt"), w9.get(), false, true);
    EXPECT_TRUE(Objekt("P.9")->IstReferenz());
}

TEST_F(Import, RelationKeepsTheInverseInStep)
{
    Relation<int>(1, "Migrationstest", "r", 2, "Migrationstest");
    Fachobjekt* ziel = Objekt("P.2");
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(Partner(Objekt("P.1"), "r"), std::vector<Fachobjekt*>{ziel});
    EXPECT_EQ(Partner(ziel, "s"), std::vector<Fachobjekt*>{Objekt("P.1")});
    EXPECT_FALSE(ziel->IstGeaendert());
}

// A link the target's type refuses (it has no inverse of that name) leaves no
// placeholder of the target: the refused row made nothing of its own.
TEST_F(Import, ARefusedLinkTakesThePlaceholderOfItsTargetWithIt)
{
    Zeile<int, int>(1, "Migrationstest", "Ganz", 1);
    EXPECT_THROW(Relation<int>(1, "Migrationstest", "r", 2, "Sortierziel"), EigenschaftFehlt);
    EXPECT_EQ(Objekt("P.2"), nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 1u);
    EXPECT_TRUE(Partner(Objekt("P.1"), "r").empty());
    EXPECT_FALSE(Objekt("P.1")->IstReferenz());
    // A target that was there stays.
    Zeile<int, double>(3, "Sortierziel", "Wert", 5.0);
    EXPECT_THROW(Relation<int>(1, "Migrationstest", "r", 3, "Sortierziel"), EigenschaftFehlt);
    EXPECT_NE(Objekt("P.3"), nullptr);
}

// A target the database turned out not to hold: the link to its placeholder
// comes out on both sides, with an inverse and without, and the placeholder
// goes for good, without a word; an object a row made, or a placeholder its
// row completed, keeps its links and stays.
TEST_F(Import, APlaceholderOfAMissingRowGoesWithItsLinksAndNothingElseDoes)
{
    auto const verwirf = [&](int z, char const* zart) {
        WertPtr zs(AnyType::Erzeuge<int>(z));
        return importeur->Verwirf(praefix, zs.get(), Text(zart));
    };
    Zeile<int, int>(1, "Wertetest", "Ganz", 1);
    Zeile<int, int>(4, "Migrationstest", "Ganz", 4);
    Relation<int>(1, "Wertetest", "Sortiert", 2, "Sortierziel");
    Relation<int>(4, "Migrationstest", "r", 5, "Migrationstest");
    Relation<int>(4, "Migrationstest", "r", 6, "Migrationstest");
    Zeile<int, double>(7, "Sortierziel", "Wert", 5.0);
    Relation<int>(1, "Wertetest", "Sortiert", 7, "Sortierziel");
    Relation<int>(1, "Wertetest", "Sortiert", 8, "Sortierziel");
    Zeile<int, double>(8, "Sortierziel", "Wert", 6.0);
    ASSERT_EQ(bestand->GibAnzahl(), 7u);

    Mitschrift m;
    EXPECT_TRUE(verwirf(2, "Sortierziel"));
    EXPECT_TRUE(verwirf(5, "Migrationstest"));
    EXPECT_FALSE(verwirf(7, "Sortierziel"));
    EXPECT_FALSE(verwirf(8, "Sortierziel"));
    EXPECT_FALSE(verwirf(5, "Migrationstest"));
    EXPECT_FALSE(verwirf(9, "Sortierziel"));
    EXPECT_EQ(Objekt("P.2"), nullptr);
    EXPECT_EQ(Objekt("P.5"), nullptr);
    EXPECT_EQ(bestand->GibAnzahl(), 5u);
    std::vector<Fachobjekt*> sortiert;
    for (Fachobjekt* o : Objekt("P.1")->Gib(Text("Sortiert"))->Gib<Liste<Fachobjekt*>>())
        sortiert.push_back(o);
    EXPECT_EQ(sortiert, (std::vector<Fachobjekt*>{Objekt("P.7"), Objekt("P.8")}));
    EXPECT_EQ(Partner(Objekt("P.4"), "r"), std::vector<Fachobjekt*>{Objekt("P.6")});
    EXPECT_EQ(Partner(Objekt("P.6"), "s"), std::vector<Fachobjekt*>{Objekt("P.4")});
    for (char const* id : {"P.1", "P.4"}) {
        EXPECT_FALSE(Objekt(id)->IstGeaendert()) << id;
        EXPECT_FALSE(Objekt(id)->IstNeu()) << id;
    }
    EXPECT_TRUE(m->m_vEintraege.empty()) << m->m_vEintraege.front().text;
    EXPECT_EQ(importeur->Verflechte(), 0u);
}

TEST_F(Import, LinkFromATypeWithoutInstancesWaitsUntilBothEndsExist)
{
    Relation<int>(5, "Migrationstest_Basis", "r", 6, "Migrationstest");
    EXPECT_TRUE(bestand->IstLeer());
    Zeile<int, int>(5, "Migrationstest", "Ganz", 1);
    Zeile<int, int>(6, "Migrationstest", "Ganz", 2);
    Mitschrift m;
    EXPECT_EQ(importeur->Verflechte(), 0u);
    EXPECT_EQ(Partner(Objekt("P.5"), "r"), std::vector<Fachobjekt*>{Objekt("P.6")});
    EXPECT_TRUE(m->m_vEintraege.empty());
    // A second run makes nothing twice and reports nothing.
    EXPECT_EQ(importeur->Verflechte(), 0u);
    EXPECT_EQ(Partner(Objekt("P.5"), "r").size(), 1u);
}

TEST_F(Import, WaitingLinkWithAMissingEndFailsOncePerEntry)
{
    Relation<int>(5, "Migrationstest_Basis", "r", 6, "Migrationstest");
    Zeile<int, int>(5, "Migrationstest", "Ganz", 1);
    Mitschrift m;
    EXPECT_EQ(importeur->Verflechte(), 2u);
    std::vector<std::string> zeilen;
    for (Testhilfe::Eintrag const& e : m->m_vEintraege)
        zeilen.push_back(e.text);
    EXPECT_EQ(zeilen,
              (std::vector<std::string>{"Verflechte: Verknüpfung \"P.5\" : \"P.6\" scheitert",
                                        "Verflechte: Verknüpfung \"P.6\" : \"P.5\" scheitert"}));
}

TEST_F(Import, RowsOfTwoTablesWithTheSameKeyStayTwoObjects)
{
    // Both tables number their rows from 1, and one prefix serves all rows.
    Zeile<int, int>(1, "Migrationstest", "Ganz", 11);
    Zeile<int, double>(1, "Sortierziel", "Wert", 2.5);
    Zeile<int, Text>(1, "Migrationstest", "Text", Text("eins"));
    Zeile<int, double>(1, "Sortierziel", "Wert", 3.5);
    ASSERT_EQ(bestand->GibAnzahl(), 2u);
    Fachobjekt* m = Objekt("P.1");
    Fachobjekt* s = Objekt("P.Sortierziel.1");
    ASSERT_NE(m, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m->GibObjektartname(), Text("Migrationstest"));
    EXPECT_EQ(m->Gib(Text("Text"))->Gib<Text>(), Text("eins"));
    EXPECT_EQ(s->GibObjektartname(), Text("Sortierziel"));
    // A relation names each end by its own type.
    Relation<int>(1, "Wertetest", "Sortiert", 1, "Sortierziel");
    WertPtr liste(AnyType::Erzeuge(true));
    EXPECT_EQ(Objekt("P.Wertetest.1")->Gib(Text("Sortiert"))->GibAnfangswert<Fachobjekt*>(), s);
}

TEST_F(Import, MissingObjectsAndPropertiesAreRefusedWithTheirMessages)
{
    auto g = Fange<FehlerEintragen>([&] { Zeile<int, int>(3, "Migrationstest", "Ganz", 1, false, false); });
    EXPECT_EQ(g.code, 0xA0499005u);
    EXPECT_EQ(g.schwere, mt_warnung);
    EXPECT_EQ(g.text, "Fachobjekt P.3 existiert nicht.");
    EXPECT_EQ(g.objekt, importeur.get());
    g = Fange<FehlerEintragen>([&] { Relation<int>(3, "Migrationstest", "r", 4, "Migrationstest", false); });
    EXPECT_EQ(g.text, "Fachobjekt P.3 existiert nicht.");

    auto e = Fange<EigenschaftFehlt>([&] { Zeile<int, int>(3, "Migrationstest", "Unbekannt", 1); });
    EXPECT_EQ(e.code, 0xA0492003u);
    EXPECT_EQ(e.text,
              "Die Eigenschaft Unbekannt wurde nicht gefunden für Objektart Migrationstest in Version "
              "VIAKAT-2.019");
    // The object made by the call stays.
    EXPECT_NE(Objekt("P.3"), nullptr);

    WertPtr leer(AnyType::Erzeuge());
    auto l = Fange<FehlerLesen>([&] {
        importeur->Uebernimm(praefix, leer.get(), Text("Migrationstest"), Text("Ganz"), leer.get(), false,
                             true);
    });
    EXPECT_EQ(l.code, 0xA0499010u);
}

// A row handed over at once ends as its values handed over one by one: on a
// new object, on a placeholder a relation made (holding an inverse value), on
// an object that goes by its typed identifier, on one a link waits for, with
// a value given twice for a set, a read-only property and geometry.
TEST_F(Import, ARowHandedOverAtOnceEndsAsItsValuesOneByOne)
{
    Halter<Datenbestand> zeilenweise(Datenbestand::Erzeuge(version.get()));
    Halter<DBImporteur> zweiter(DBImporteur::Erzeuge(zeilenweise.get()));
    struct Wert {
        char const* eigenschaft;
        std::function<AnyType*()> mache;
    };
    auto ganz = [](int x) { return [x] { return AnyType::Erzeuge<int>(x); }; };
    auto menge = [](int a, int b) {
        return [a, b] {
            AnyType* w = AnyType::Erzeuge<int>(a, false);
            w->FuegeHinzu<int>(b);
            return w;
        };
    };
    auto text = [](char const* t) { return [t] { return AnyType::Erzeuge<Text>(Text(t)); }; };
    auto punkt = [] {
        return AnyType::Erzeuge<Geometrie*>(GeoPunkt::Erzeuge(1.5, 2.5, 0.0f, krs_undefiniert, krs_undefiniert));
    };
    std::vector<Wert> const werte = {{"Ganz", ganz(5)},       {"Menge", menge(3, 1)},  {"Menge", menge(2, 3)},
                                     {"NurLesen", text("n")}, {"Pflicht", text("p")}, {"Form", punkt}};
    // The same steps on both datasets; the rows once value by value, once at
    // once.
    for (bool aufEinmal : {false, true}) {
        DBImporteur* imp = aufEinmal ? zweiter.get() : importeur.get();
        auto relation = [&](int q, char const* qart, char const* rolle, int z, char const* zart) {
            WertPtr qs(AnyType::Erzeuge<int>(q));
            WertPtr zs(AnyType::Erzeuge<int>(z));
            imp->Verknuepfe(praefix, qs.get(), Text(qart), Text(rolle), praefix, zs.get(), Text(zart), true);
        };
        auto zeile = [&](int schluessel, char const* art, std::vector<Wert> const& liste) {
            WertPtr s(AnyType::Erzeuge<int>(schluessel));
            Objektart const* typ = Art(art);
            std::vector<Text> namen;
            std::vector<AnyType*> gemacht;
            for (Wert const& w : liste) {
                namen.push_back(Text(w.eigenschaft));
                gemacht.push_back(w.mache());
            }
            if (aufEinmal) {
                std::vector<DBImporteur::Zeilenwert> uebergabe;
                for (std::size_t i = 0; i < liste.size(); ++i) {
                    unsigned int index = 0;
                    Eigenschaft const* e = typ->FindeEigenschaft(namen[i], index);
                    uebergabe.push_back({&namen[i], e, index, gemacht[i]});
                }
                imp->UebernimmZeile(praefix, s.get(), typ, uebergabe.data(), uebergabe.size());
            } else {
                for (std::size_t i = 0; i < liste.size(); ++i)
                    imp->Uebernimm(praefix, s.get(), Text(art), namen[i], gemacht[i], false, true);
            }
            // The objects took the geometry over.
            for (AnyType* w : gemacht)
                w->Vernichte();
        };
        relation(20, "Wertetest_Ziel", "s", 2, "Wertetest");
        zeile(1, "Wertetest", werte);
        zeile(2, "Wertetest", werte);
        zeile(3, "Sortierziel", {{"Wert", [] { return AnyType::Erzeuge<double>(0.5); }}});
        zeile(3, "Wertetest", werte);
        relation(5, "Migrationstest_Basis", "r", 6, "Migrationstest");
        zeile(5, "Migrationstest", {{"Ganz", ganz(1)}, {"Text", text("fuenf")}});
        zeile(6, "Migrationstest", {{"Ganz", ganz(2)}});
        EXPECT_EQ(imp->Verflechte(), 0u);
    }
    // Every object: what it is, its flags, and each value.
    auto abzug = [](Datenbestand const* b) {
        std::vector<std::string> zeilen;
        Halter<Datenbestand::FachobjektEnumerator> e(b->GibEnumerator(nullptr));
        for (; !e->IstBeendet(); e->Weiter()) {
            Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
            std::string z = o->GibObjektId().AlsString() + " " + o->GibObjektartname().AlsString() + " " +
                std::to_string(o->GibInternId()) + (o->IstReferenz() ? " R" : "") + (o->IstNeu() ? " N" : "") +
                (o->IstGeaendert() ? " G" : "");
            for (Text const& name : o->GibEigenschaftsnamen()) {
                // The kernel's running number of the object differs anyway.
                if (name == Text("Verdilnummer"))
                    continue;
                AnyType const* w = o->Gib(name);
                std::string wert = w->IstUnbelegt() ? "-" : w->GibText().AlsString();
                if (!w->IstUnbelegt() && w->GibTyp() == typ_fachobjekt)
                    wert = std::to_string(w->GibAnzahl());
                z += " " + name.AlsString() + "=" + wert;
            }
            zeilen.push_back(z);
        }
        std::sort(zeilen.begin(), zeilen.end());
        return zeilen;
    };
    std::vector<std::string> const einzeln = abzug(bestand.get());
    EXPECT_EQ(einzeln.size(), 7u);
    EXPECT_EQ(abzug(zeilenweise.get()), einzeln);
}

TEST_F(Import, KeyTableValueFindsTheEntryByTableNameThenByPrefix)
{
    Neu("Testtabelle_Ganz", "Testtabelle_Ganz.1");
    Zeile<Text, int>(Text("12"), "Testtabelle_Ganz", "Kennung", 12);
    Zeile<int, Text>(7, "Wertetest", "Tabelle", Text("1"), true);
    EXPECT_EQ(Objekt("P.7")->Gib(Text("Tabelle"))->Gib<Fachobjekt*>(), Objekt("Testtabelle_Ganz.1"));
    Zeile<int, Text>(7, "Wertetest", "Tabelle", Text("12"), true);
    EXPECT_EQ(Objekt("P.7")->Gib(Text("Tabelle"))->Gib<Fachobjekt*>(), Objekt("P.12"));
    EXPECT_FALSE(Objekt("P.7")->IstGeaendert());
    auto g = Fange<FehlerEintragen>([&] { Zeile<int, Text>(7, "Wertetest", "Tabelle", Text("99"), true); });
    EXPECT_EQ(g.text, "Schlüsseltabellenobjekt P.99 existiert nicht.");
}

} // namespace
