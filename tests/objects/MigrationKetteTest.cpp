// A migration across several links gives what the links give one by one:
// the same objects with the same values and relations, and the same reports.

#include "Eigenschaft.h"
#include "objects/Migrationsprobe.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {


// Objects of 1.014 that change on the way to 2.017: renamed properties and
// types, a merged office, a relation to a type that goes.
void Fuelle(Datenbestand* b)
{
    Fachobjekt* m = Neu(b, "Migrationstest", "M");
    Fachobjekt* n = Neu(b, "Migrationstest", "N");
    Setze<int>(m, "Ganz", 5);
    Setze<double>(m, "Reell", 0.5);
    Setze<Text>(m, "von_Hindernis", Text("Baum"));
    Setze<Text>(n, "Knotenpunktsform", Text("T"));
    Verbinde(m, "r", {n});
    Verbinde(n, "r", {m, n});
    Fachobjekt* amt = Neu(b, "Amt", "A");
    Setze<Text>(amt, "Schluessel_Amt", Text("04"));
    Setze<Text>(amt, "Name", Text("Amt"));
    Verbinde(m, "Verweis", {Neu(b, "Auslaufend", "X")});
    Setze<Text>(Neu(b, "Horizont", "H"), "Horizontkennzahl", Text("7"));
}

TEST(MigrationKette, SeveralLinksAtOnceEqualTheLinksOneByOne)
{
    int const schritte[][2] = {{1, 14}, {1, 15}, {2, 16}, {2, 17}};
    Halter<Version> erste = V(1, 14), letzte = V(2, 17);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(erste.get()));
    Fuelle(quelle.get());

    Halter<Datenbestand> amStueck(Datenbestand::Erzeuge(letzte.get()));
    std::vector<std::string> meldungenAmStueck;
    {
        Mitschrift m;
        Datenbestand::Migriere(quelle.get(), letzte.get(), amStueck.get());
        meldungenAmStueck = Schrittmeldungen(m);
    }

    Halter<Datenbestand> stand(Datenbestand::Erzeuge(erste.get()));
    Fuelle(stand.get());
    std::vector<std::string> meldungenEinzeln;
    for (auto const& [haupt, unter] : schritte) {
        Halter<Version> v = V(haupt, unter);
        if (*v == stand->GibVersion())
            continue;
        Halter<Datenbestand> naechster(Datenbestand::Erzeuge(v.get()));
        Mitschrift m;
        Datenbestand::Migriere(stand.get(), v.get(), naechster.get());
        for (std::string const& z : Schrittmeldungen(m))
            meldungenEinzeln.push_back(z);
        stand = std::move(naechster);
    }
    std::sort(meldungenEinzeln.begin(), meldungenEinzeln.end());
    meldungenEinzeln.erase(std::unique(meldungenEinzeln.begin(), meldungenEinzeln.end()), meldungenEinzeln.end());

    EXPECT_EQ(Abzug(amStueck.get()), Abzug(stand.get()));
    EXPECT_EQ(meldungenAmStueck, meldungenEinzeln);
    // The things the links decide on show in the result.
    EXPECT_EQ(Wert(amStueck->Suche(Text("M")), "ist_Hindernis"), "\"Baum\"");
    EXPECT_EQ(Wert(amStueck->Suche(Text("N")), "Knotenpunktform"), "\"T\"");
    EXPECT_EQ(amStueck->Suche(Text("A"))->GibObjektartname().AlsString(), "Baudienststelle");
    EXPECT_EQ(Wert(amStueck->Suche(Text("A")), "Schluessel"), "\"04\"");
    EXPECT_EQ(amStueck->Suche(Text("X")), nullptr);
    EXPECT_EQ(Partner(amStueck->Suche(Text("N")), "r"), (std::vector<std::string>{"M", "N"}));

    // One object on its own takes the same way.
    Halter<Datenbestand> einzeln(Datenbestand::Erzeuge(letzte.get()));
    Fachobjekt* neu = quelle->Suche(Text("M"))->Migriere(letzte.get(), einzeln.get());
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Wert(neu, "ist_Hindernis"), "\"Baum\"");
    EXPECT_EQ(Wert(neu, "Reell"), Wert(amStueck->Suche(Text("M")), "Reell"));
}

} // namespace
