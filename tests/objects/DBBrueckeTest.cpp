// The two bridges of the SQL storage, driven as the storage will drive them:
// the export walk over a dataset in the order of a type list, and the import of
// rows and relations into a dataset, recorded here by a small in-memory table
// of rows instead of a database.

#include "AnyType.h"
#include "DBExporteur.h"
#include "DBImporteur.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(Import, RelationKeepsTheInverseInStep)
{
    Relation<int>(1, "Migrationstest", "r", 2, "Migrationstest");
    Fachobjekt* ziel = Objekt("P.2");
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(Partner(Objekt("P.1"), "r"), std::vector<Fachobjekt*>{ziel});
    EXPECT_EQ(Partner(ziel, "s"), std::vector<Fachobjekt*>{Objekt("P.1")});
    EXPECT_FALSE(ziel->IstGeaendert());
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
