// The frame of the special treatment, called as the migration worker calls
// it: the flag set first, the property P that takes the value (found by the
// lookups of its own for "Funktion" and the two attributes of merged types),
// and the fixed order of the cases, in which the first case whose names and
// conditions hold decides, also when its further tests then fail.

#include "objects/Migrationsprobe.h"
#include "support/KatalogPruefer.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using VerdilTest::Halter;

namespace {

// One call: the source object, a target object of the type in its own
// dataset of the target version, the two names and the value.
struct Aufruf {
    char const* name;
    int von, nach;
    char const* quellart;
    char const* zielart;
    char const* name1;
    char const* name2;
    std::function<void(AnyType&, Datenbestand*)> wert; // fills the value; null: empty
    char const* ergebnis;                              // "type.property" of the result, or null
    char const* danach;                                // the value's text afterwards
};

void Rufe(Aufruf const& a)
{
    SCOPED_TRACE(a.name);
    Halter<Version> von = V(a.von / 100, a.von % 100), nach = V(a.nach / 100, a.nach % 100);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(von.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(nach.get()));
    Fachobjekt* q = Neu(quelle.get(), a.quellart, "Q");
    Fachobjekt* z = Neu(ziel.get(), a.zielart, "Z");
    Halter<AnyType> wert(AnyType::Erzeuge());
    if (a.wert)
        a.wert(*wert, quelle.get());
    bool uebernehmen = false;
    Eigenschaft const* p =
        FachobjektZugriff::Sonderbehandlung(q, z, Text(a.name1), Text(a.name2), *wert, uebernehmen);
    EXPECT_TRUE(uebernehmen);
    EXPECT_EQ(p ? p->GibObjektart()->GibName().AlsString() + "." + p->GibName().AlsString()
                : std::string("-"),
              a.ergebnis ? a.ergebnis : "-");
    EXPECT_EQ(wert->IstUnbelegt() ? std::string("-") : wert->GibText().AlsString(), a.danach);
    // A declining call makes nothing in the target.
    if (!p) {
        EXPECT_EQ(ziel->GibAnzahl(), 1u);
    }
}

TEST(MigrationSonderfaelle, TheFrameFindsThePropertyThatTakesTheValue)
{
    Aufruf const faelle[] = {
        // The lookup of its own: "Funktion" of "Funktion_des_Astes" on 1.014,
        // whatever the target object's type.
        {"branch function of 1.014", 113, 114, "Ast", "Ast", "Funktion", "Funktion", nullptr,
         "Funktion_des_Astes.Funktion", "-"},
        // Elsewhere "Funktion" is looked up in the target's type: 1.013's
        // branch has one, which no case takes; the test type has none.
        {"branch function of 1.013", 112, 113, "Ast", "Ast", "Funktion", "Funktion", nullptr, nullptr, "-"},
        {"no function", 112, 113, "Migrationstest", "Migrationstest", "Funktion", "Funktion", nullptr,
         nullptr, "-"},
        // The level is looked up under its own name: a type without it gives
        // nothing, though the second name is one of its properties.
        {"level without attribute", 216, 217, "Migrationstest", "Migrationstest", "Verwaltungsebene", "Ganz",
         nullptr, nullptr, "-"},
        // A pair no case tests.
        {"no case", 219, 220, "Migrationstest", "Migrationstest", "Ganz", "Ganz",
         [](AnyType& w, Datenbestand*) { w.Setze<int>(5); }, nullptr, "5"},
        // The month pair whose version does not hold falls through to nothing:
        // P of 1.014, or a number where 1.012 wants an entry.
        {"month, wrong version", 113, 114, "Messung", "Messung", "Einbaumonat", "Einbaumonat",
         [](AnyType& w, Datenbestand*) { w.Setze<int>(4); }, nullptr, "4"},
        {"month, number for an entry", 113, 112, "Messung", "Messung", "Einbaumonat", "Einbaumonat",
         [](AnyType& w, Datenbestand*) { w.Setze<int>(4); }, nullptr, "4"},
        // Case 1's names hold, its table does not: no later case is tried.
        {"protected area, other table", 216, 217, "Strassenbaeume", "Strassenbaeume", "Schutzgebiet", "Art",
         nullptr, nullptr, "-"},
        // Case 40 with a reference to nothing has nothing to carry.
        {"empty point reference", 219, 220, "Teilabschnitt", "Teilabschnitt", "beginnt_bei_SP", "Station_von",
         [](AnyType& w, Datenbestand* b) {
             Fachobjekt* p = Neu(b, "Strassenpunkt", "P");
             w.Setze<Fachobjekt*>(p);
             p->Vernichte();
         },
         nullptr, ""},
    };
    for (Aufruf const& a : faelle)
        Rufe(a);
}

TEST(MigrationSonderfaelle, WithoutATargetObjectNoCaseApplies)
{
    Halter<Version> v17 = V(2, 17);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v17.get()));
    Fachobjekt* q = Neu(quelle.get(), "Schutzgebiet", "Q");
    Halter<AnyType> wert(AnyType::Erzeuge());
    bool uebernehmen = false;
    EXPECT_EQ(FachobjektZugriff::Sonderbehandlung(q, nullptr, Text("Schutzgebiet"), Text("Art"), *wert,
                                                  uebernehmen),
              nullptr);
    EXPECT_TRUE(uebernehmen);
    EXPECT_TRUE(wert->IstUnbelegt());
}

// Case 38 needs a table of text keys: with integer keys the text makes no
// entry.
TEST(MigrationSonderfaelle, ANamespaceMakesNoEntryInATableOfIntegerKeys)
{
    Aufruf const fall{"integer keys",
                      217,
                      219,
                      "Zeitraumtest",
                      "Zeitraumtest",
                      "Namensraum_Verfahren",
                      "Namensraum_Verfahren",
                      [](AnyType& w, Datenbestand*) { w.Setze<Text>(Text("urn:v")); },
                      nullptr,
                      "\"urn:v\""};
    Rufe(fall);
}

} // namespace
