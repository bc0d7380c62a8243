// The configuration of object types on their first query, read from the sample
// catalogue: meta and virtual properties, inherited definitions, data-type
// descriptors, key columns, value rules, the remembered failure and the lock.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogdatenbank.h"
#include "support/SchemaPruefer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <latch>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;

namespace {

using VersionHalter = VerdilTest::Halter<Version>;

class KonfigurationTest : public ::testing::Test {
protected:
    void SetUp() override { SchemaPruefer::VerwirfKatalog(); }
    void TearDown() override { Umgebung::SetzeNebenlaeufigkeit(false); }

    static VersionHalter V(int haupt, int unter) { return VersionHalter(Version::Erzeuge(haupt, unter, 0)); }
    static Eigenschaft const* E(char const* name, char const* art, Version const* v)
    {
        return Eigenschaft::Gib(Text(name), Objektart::Gib(Text(art), v));
    }
    static int Anzahl(Objektart const* art, char const* name)
    {
        int n = 0;
        for (Eigenschaft const* e : art->GibEigenschaften(true))
            n += e->GibName() == Text(name);
        return n;
    }
};

struct Metafall {
    int haupt, unter;
    char const* art;
    char const* name;
    eImplizit implizit;
    eTyp typ;
    bool nurLesbar;
};

TEST_F(KonfigurationTest, MetaPropertiesAreArtificialWithKindTypeAndWriteProtection)
{
    Metafall const faelle[] = {
        {1, 15, "Strasse", "InternId", imp_internid, typ_string, true},
        {1, 15, "Strasse", "Signatur", imp_signatur, typ_string, true},
        {1, 15, "Strasse", "Verdilnummer", imp_objektnr, typ_longinteger, true},
        {1, 15, "Strasse", "Fachkennung", imp_kennung, typ_string, true},
        {2, 19, "Strasse", "Fachkennung", imp_kennung, typ_string, false},
        {2, 19, "Strasse", "BoundingBox", imp_bbox, typ_geometrie, false},
        {2, 19, "Fremddatenbestand", "FileName", imp_filename, typ_string, false},
        {2, 19, "Fremddatenbestand", "InternId", imp_internid, typ_string, false},
    };
    for (Metafall const& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + "." + f.name);
        VersionHalter v = V(f.haupt, f.unter);
        Eigenschaft const* e = E(f.name, f.art, v.get());
        EXPECT_TRUE(e->IstKuenstlich());
        EXPECT_EQ(e->GibImplizit(), f.implizit);
        EXPECT_EQ(e->GibTyp(), f.typ);
        EXPECT_EQ(e->IstNurLesbar(), f.nurLesbar);
        EXPECT_EQ(e->GibObjektart(), Objektart::Gib(Text(f.art), v.get()));
        EXPECT_EQ(Anzahl(e->GibObjektart(), f.name), 1);
    }
}

TEST_F(KonfigurationTest, OnlyTheForeignDatasetCarriesTheFileName)
{
    VersionHalter v = V(2, 19);
    EXPECT_EQ(Anzahl(Objektart::Gib(Text("Fremddatenbestand"), v.get()), "FileName"), 1);
    EXPECT_EQ(Anzahl(Objektart::Gib(Text("Strasse"), v.get()), "FileName"), 0);
    // In an EXPRESS version the box comes with a related-objects rule, which
    // the built-in geometry rules give Strasse (and nothing gives Wertetest).
    VersionHalter e = V(1, 15);
    EXPECT_EQ(Anzahl(Objektart::Gib(Text("Strasse"), e.get()), "BoundingBox"), 1);
    EXPECT_EQ(Anzahl(Objektart::Gib(Text("Wertetest"), e.get()), "BoundingBox"), 0);
}

TEST_F(KonfigurationTest, TypeLookupIgnoresCaseAndGivesOneInstance)
{
    VersionHalter v = V(2, 19);
    Objektart const* art = Objektart::Gib(Text("strasse"), v.get());
    EXPECT_EQ(art, Objektart::Gib(Text("STRASSE"), v.get()));
    EXPECT_EQ(art->GibName(), Text("Strasse"));
    EXPECT_TRUE(art->IstKonfiguriert());
    VersionHalter alt = V(1, 15);
    EXPECT_NE(art, Objektart::Gib(Text("Strasse"), alt.get()));

    Objektart const* fremd = Objektart::Gib(Text("Gibtsnicht"), v.get());
    EXPECT_FALSE(fremd->IstKonfiguriert());
    EXPECT_EQ(fremd->GibOID(), -1);
    EXPECT_TRUE(fremd->GibEigenschaften(true).empty());
}

TEST_F(KonfigurationTest, InheritedPropertiesAreCopiedOnceIntoTheSubtype)
{
    VersionHalter v = V(2, 19);
    Objektart const* abschnitt = Objektart::Gib(Text("Abschnitt"), v.get());
    Objektart const* basis = Objektart::Gib(Text("Abschnitt_oder_Ast"), v.get());
    Eigenschaft const* laenge = Eigenschaft::Gib(Text("Laenge"), abschnitt);
    EXPECT_EQ(laenge->GibObjektart(), abschnitt);
    EXPECT_EQ(laenge->GibHerkunft(), basis);
    EXPECT_NE(laenge, Eigenschaft::Gib(Text("Laenge"), basis));
    EXPECT_EQ(laenge, Eigenschaft::Gib(Text("Laenge"), abschnitt));
    EXPECT_EQ(Anzahl(abschnitt, "Laenge"), 1);
    EXPECT_TRUE(Schema::IstUntertyp(abschnitt, basis, v.get()));
    EXPECT_FALSE(Schema::IstUntertyp(basis, abschnitt, v.get()));
}

TEST_F(KonfigurationTest, LookupFailuresNameTheirCause)
{
    VersionHalter v = V(2, 19);
    VersionHalter alt = V(1, 15);
    Objektart const* strasse = Objektart::Gib(Text("Strasse"), v.get());
    ErwarteAusnahme<VersionUngueltig>([&] { Eigenschaft::Gib(Text("Name"), nullptr, nullptr); }, 0xA0492010u,
                                      "Eigenschaft Name: Keine gültige Version angegeben.");
    ErwarteAusnahme<EigenschaftFehlt>(
        [&] { Eigenschaft::Gib(Text("bezeichnung"), strasse); }, 0xA0492003u,
        "Eigenschaft bezeichnung für die Objektart Strasse in der Version VIAKAT-2.019 "
        "wurde nicht gefunden.");
    ErwarteAusnahme<VersionVerschieden>([&] { Eigenschaft::Gib(Text("Bezeichnung"), strasse, alt.get()); },
                                        0xA0492002u,
                                        "Eigenschaft Bezeichnung für die Objektart Strasse: ungültige "
                                        "Versionsangabe VIAKAT-1.015");
}

TEST_F(KonfigurationTest, ADataTypeHasOneDescriptor)
{
    VersionHalter v = V(2, 19);
    Objektart const* text20 = Objektart::Gib(Text("Text20"), v.get());
    ASSERT_TRUE(text20->IstFachdatentyp());
    Liste<Eigenschaft const*> const alle = text20->GibEigenschaften(true);
    ASSERT_EQ(alle.size(), 1u);
    Eigenschaft const* d = alle.front();
    EXPECT_EQ(d->GibName(), Text("Deskriptor"));
    EXPECT_EQ(d->GibTyp(), typ_string);
    EXPECT_EQ(d->GibLaenge(), 20u);
    EXPECT_FALSE(d->HatVariableLaenge());
    EXPECT_TRUE(d->IstNurLesbar());
}

TEST_F(KonfigurationTest, KeyTablesNameTheirColumnsAndTranslateKeys)
{
    VersionHalter v = V(2, 19);
    Objektart const* tabelle = Objektart::Gib(Text("Testtabelle_Ganz"), v.get());
    EXPECT_TRUE(tabelle->IstSchluesseltabelle());
    EXPECT_TRUE(tabelle->HatGanzzahlkennung());
    EXPECT_FALSE(tabelle->HatTextkennung());
    EXPECT_EQ(tabelle->GibTabellenlaenge(), 3u);
    Eigenschaft const* kennung = Eigenschaft::Gib(Text("Kennung"), tabelle);
    Eigenschaft const* langtext = Eigenschaft::Gib(Text("Langtext"), tabelle);
    EXPECT_TRUE(kennung->IstKennung());
    EXPECT_TRUE(langtext->IstLangtext());
    EXPECT_FALSE(langtext->IstKennung());
    struct Fall {
        int schluessel;
        char const* text;
    } const faelle[] = {{1, "Eins"}, {12, "A"}, {7, "Sieben"}};
    for (Fall const& f : faelle) {
        VerdilTest::Halter<AnyType> wert(langtext->GibTabellenwert(f.schluessel));
        EXPECT_EQ(wert->Gib<Text>(), Text(f.text)) << f.schluessel;
    }
    ErwarteAusnahme<SchluesseltabelleGanzErforderlich>(
        [&] { VerdilTest::Halter<AnyType> w(langtext->GibTabellenwert(5)); }, 0xA0492005u,
        "Objektart Testtabelle_Ganz: zum Schlüssel 5 wurde in der Version 2.019 keine Übersetzung gefunden.");
    ErwarteAusnahme<SchluesseltabelleTextErforderlich>(
        [&] { VerdilTest::Halter<AnyType> w(langtext->GibTabellenwert(Text("A"))); }, 0xA0492005u,
        "Objektart Testtabelle_Ganz ist keine Schlüsseltabelle mit Textschlüsseln in der Version 2.019");
}

TEST_F(KonfigurationTest, ValueRulesHonourBoundKindsPatternsAndTypes)
{
    VersionHalter v = V(2, 19);
    Eigenschaft const* ganz = E("Ganz", "Wertetest", v.get());          // [0, 10)
    Eigenschaft const* inklusiv = E("Ganz_inkl", "Wertetest", v.get()); // <= 10
    Eigenschaft const* reell = E("Reell", "Wertetest", v.get());        // (-1.5, 1000]
    Eigenschaft const* muster = E("Text_muster", "Wertetest", v.get());
    struct Fall {
        Eigenschaft const* e;
        int wert;
        bool zugelassen;
    } const ganzfaelle[] = {{ganz, -1, false}, {ganz, 0, true},      {ganz, 9, true},
                            {ganz, 10, false}, {inklusiv, 10, true}, {inklusiv, 11, false}};
    for (Fall const& f : ganzfaelle)
        EXPECT_EQ(f.e->IstZugelassen(f.wert), f.zugelassen) << f.e->GibName().AlsString() << " " << f.wert;
    EXPECT_FALSE(reell->IstZugelassen(-1.5));
    EXPECT_TRUE(reell->IstZugelassen(1000.0));
    EXPECT_FALSE(reell->IstZugelassen(1000.5));
    EXPECT_TRUE(reell->IstZugelassen(std::nan("")));
    EXPECT_FALSE(reell->IstZugelassen(3)); // an int value on a double property
    EXPECT_TRUE(muster->IstZugelassen(Text("AB12")));
    EXPECT_FALSE(muster->IstZugelassen(Text("ab12")));

    EXPECT_EQ(ganz->GibUntergrenze<int>(), std::make_pair(0, false));
    EXPECT_EQ(ganz->GibObergrenze<int>(), std::make_pair(10, true));
    EXPECT_EQ(reell->GibUntergrenze<double>(), std::make_pair(-1.5, true));
    EXPECT_EQ(inklusiv->GibUntergrenze<int>(), std::make_pair(-2147483647 - 1, true));
    ErwarteAusnahme<TypUngueltig>([&] { ganz->GibObergrenze<float>(); }, 0xA0493000u,
                                  "Eigenschaft Ganz: Einschränkung vom Datentyp float ist nicht möglich.");
}

TEST_F(KonfigurationTest, AFailedConfigurationIsRememberedNotHalfAnswered)
{
    auto db = Katalogdatenbank::AusBeispiel("UPDATE Objektart SET Typ = 17 WHERE Name = 'Text20';");
    Katalogwechsel wechsel(db.Pfad());
    VersionHalter v = V(2, 19);
    Objektart const* text20 = Objektart::Gib(Text("Text20"), v.get());
    EXPECT_TRUE(Fange<Ausnahme>([&] { text20->GibKategorie(); }).gefangen);
    for (int versuch = 0; versuch < 2; ++versuch)
        ErwarteAusnahme<FehlerInitialisierung>(
            [&] { text20->GibEigenschaften(true); }, 0xA0492000u,
            "Objektart Text20 konnte nicht initialisiert werden für die Version VIAKAT-2.019");
}

TEST_F(KonfigurationTest, ThreadsAskingAtOnceShareOneConfiguration)
{
    Umgebung::SetzeNebenlaeufigkeit(true);
    VersionHalter v = V(2, 19);
    Objektart const* art = Objektart::Gib(Text("Wertetest"), v.get());
    constexpr int kFaeden = 8;
    std::vector<std::vector<Eigenschaft const*>> gesehen(kFaeden);
    std::latch start(kFaeden);
    std::vector<std::thread> faeden;
    for (int i = 0; i < kFaeden; ++i)
        faeden.emplace_back([&, i] {
            start.arrive_and_wait();
            for (Eigenschaft const* e : art->GibEigenschaften(true))
                gesehen[i].push_back(e);
        });
    for (std::thread& f : faeden)
        f.join();
    ASSERT_FALSE(gesehen[0].empty());
    for (int i = 1; i < kFaeden; ++i)
        EXPECT_EQ(gesehen[i], gesehen[0]) << i;
    EXPECT_EQ(Anzahl(art, "InternId"), 1);
}

} // namespace

namespace {

TEST_F(KonfigurationTest, TheFilterPassesTypesExactlyOrThroughTheirSupertypes)
{
    VersionHalter v = V(2, 19);
    VersionHalter alt = V(1, 15);
    Objektart const* basis = Objektart::Gib(Text("Abschnitt_oder_Ast"), v.get());
    Objektart const* abschnitt = Objektart::Gib(Text("Abschnitt"), v.get());
    VerdilTest::Halter<Objektartfilter> filter(Objektartfilter::Erzeuge(nullptr));
    EXPECT_TRUE(filter->IstLeer());
    filter->FuegeHinzu(basis);
    filter->FuegeHinzu(basis);
    EXPECT_EQ(filter->GibAnzahl(), 1u);
    EXPECT_TRUE(filter->PrueftTyp(abschnitt));
    EXPECT_FALSE(filter->PrueftObjektart(abschnitt));
    filter->Invertiere(true);
    EXPECT_FALSE(filter->PrueftTyp(abschnitt));
    EXPECT_TRUE(filter->PrueftObjektart(abschnitt));
    ErwarteAusnahme<VersionVerschieden>(
        [&] { filter->FuegeHinzu(Objektart::Gib(Text("Strasse"), alt.get())); }, 0xA0492010u,
        "Versionen dürfen sich nicht unterscheiden in Objektartfilter.");

    // A sixteenth entry grows the array; every entry stays found.
    VerdilTest::Halter<Objektartfilter> gross(Objektartfilter::Erzeuge(nullptr));
    std::vector<Objektart const*> arten;
    for (Objektart const* art = Schema::GibNaechsteObjektart(Text(), v.get()); art && arten.size() < 16;
         art = Schema::GibNaechsteObjektart(art->GibName(), v.get()))
        arten.push_back(art);
    ASSERT_EQ(arten.size(), 16u);
    for (Objektart const* art : arten)
        gross->FuegeHinzu(art);
    EXPECT_EQ(gross->GibAnzahl(), 16u);
    for (Objektart const* art : arten)
        EXPECT_TRUE(gross->IstEnthalten(art)) << art->GibName().AlsString();
    gross->Entferne(arten.front());
    EXPECT_EQ(gross->GibAnzahl(), 15u);
    EXPECT_FALSE(gross->IstEnthalten(arten.front()));
    EXPECT_TRUE(gross->IstEnthalten(arten.back()));
}

} // namespace
