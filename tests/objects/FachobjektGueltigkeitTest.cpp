// Identifiers and validity of domain objects of the sample catalogue: the
// normalised identifier, the validity interval and the time filters, property
// access with a time filter, the type test, the splitting of relation and
// coordinate values, and generated GUID texts.

#include "AnyType.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Version.h"
#include "support/Ausnahmeprobe.h"
#include "support/Halter.h"
#include "support/Katalogobjekte.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Txt;

namespace {

using VersionHalter = VerdilTest::Katalogobjekte::VersionHalter;
using WertPtr = VerdilTest::Katalogobjekte::WertPtr;

class FachobjektGueltigkeitTest : public VerdilTest::Katalogobjekte {
protected:
    // A road valid from von to bis (0: not set).
    Fachobjekt* Strasse(int von, int bis)
    {
        Fachobjekt* f = Neu("Strasse");
        if (von != 0)
            f->Setze(Text("gueltig_von"), WertPtr(AnyType::Erzeuge<Datum>(D(von))).get());
        if (bis != 0)
            f->Setze(Text("gueltig_bis"), WertPtr(AnyType::Erzeuge<Datum>(D(bis))).get());
        return f;
    }
    // A date from its word yyyymmdd.
    static Datum D(int wort) { return Datum::Gib(wort / 10000, wort / 100 % 100, wort % 100); }
};

} // namespace

TEST_F(FachobjektGueltigkeitTest, NormId_TypeIntervalAndIdentifier)
{
    Fachobjekt* test = Neu("Wertetest");
    test->SetzeObjektId(Text("W-1"));
    EXPECT_EQ(Txt(FachobjektZugriff::NormIdErfragen(test, Datum())), "Wertetest_W-1");

    Fachobjekt* strasse = Strasse(20100501, 0);
    strasse->SetzeObjektId(Text("S-1"));
    EXPECT_EQ(Txt(FachobjektZugriff::Gueltigkeitsintervall(strasse)), "01.05.2010-offen");
    EXPECT_EQ(Txt(FachobjektZugriff::NormIdErfragen(strasse, Datum())), "Strasse_01.05.2010-offen_S-1");

    Fachobjekt* ohneAnfang = Strasse(0, 20201231);
    EXPECT_EQ(Txt(FachobjektZugriff::Gueltigkeitsintervall(ohneAnfang)), "unbekannt-31.12.2020");
    // An open interval has no text.
    Fachobjekt* offen = Strasse(0, 0);
    EXPECT_EQ(Txt(FachobjektZugriff::Gueltigkeitsintervall(offen)), "");

    // Without identifier text and object identifier: the object number in 19 digits.
    test->SetzeObjektId(Text(""));
    std::string nummer = std::to_string(test->GibIdentifizierer());
    nummer.insert(0, 19 - nummer.size(), '0');
    EXPECT_EQ(Txt(FachobjektZugriff::NormIdErfragen(test, Datum())), "Wertetest_" + nummer);
}

TEST_F(FachobjektGueltigkeitTest, NormId_IsTheDerivedSignature)
{
    Fachobjekt* strasse = Strasse(20100501, 0);
    strasse->SetzeObjektId(Text("S-2"));
    EXPECT_EQ(Txt(strasse->Gib(Text("Signatur"))->Gib<Text>()), "Strasse_01.05.2010-offen_S-2");
    // Derived again on every read.
    strasse->SetzeObjektId(Text("S-3"));
    EXPECT_EQ(Txt(strasse->Gib(Text("Signatur"))->Gib<Text>()), "Strasse_01.05.2010-offen_S-3");
}

struct Zeitfall {
    char const* name;
    int von, bis; // the object's interval (0: not set)
    int a, b;     // the query (0: unknown)
    bool erwartet;
};

class FachobjektZeitfilterTest : public FachobjektGueltigkeitTest,
                                 public ::testing::WithParamInterface<Zeitfall> {};

TEST_P(FachobjektZeitfilterTest, BoundsAreInclusiveAndUnknownBoundsOpen)
{
    Zeitfall const& f = GetParam();
    Fachobjekt* strasse = Strasse(f.von, f.bis);
    Datum const a = f.a ? D(f.a) : Datum();
    Datum const b = f.b ? D(f.b) : Datum();
    EXPECT_EQ(Fachobjekt::Zeitfilter(strasse, a, b), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FachobjektZeitfilterTest,
    ::testing::Values(Zeitfall{"AnfangAmEndeDerAbfrage", 20001231, 0, 20000101, 20001231, true},
                      Zeitfall{"AnfangNachDerAbfrage", 20010101, 0, 20000101, 20001231, false},
                      Zeitfall{"EndeVorDerAbfrage", 19990101, 19991231, 20000101, 20001231, false},
                      Zeitfall{"EndeAmAnfangDerAbfrage", 19990101, 20000101, 20000101, 20001231, true},
                      Zeitfall{"AbfrageOhneGrenzen", 20500101, 20510101, 0, 0, true},
                      Zeitfall{"AbfrageOhneEnde", 19500101, 19510101, 20000101, 0, false},
                      Zeitfall{"ObjektOhneGrenzen", 0, 0, 20000101, 20001231, true}),
    [](::testing::TestParamInfo<Zeitfall> const& info) { return std::string(info.param.name); });

TEST_F(FachobjektGueltigkeitTest, Zeitfilter_TypesWithoutHistoryAreAlwaysValidAndNullNever)
{
    Fachobjekt* test = Neu("Wertetest");
    EXPECT_TRUE(Fachobjekt::Zeitfilter(test, D(20000101), D(20000102)));
    EXPECT_FALSE(Fachobjekt::Zeitfilter(nullptr, Datum(), Datum()));
    Datum offen = Datum();
    DatumZugriff::SetzeOffen(offen);
    EXPECT_TRUE(FachobjektZugriff::Zeitfilter(Datum(), offen, D(20000101), offen));
    EXPECT_FALSE(FachobjektZugriff::Zeitfilter(D(20000102), offen, Datum(), D(20000101)));
}

TEST_F(FachobjektGueltigkeitTest, E_Eigenschaft_ValueAndWhetherItIsSetWithinTheQuery)
{
    Fachobjekt* strasse = Strasse(20100101, 0);
    WertPtr name(AnyType::Erzeuge<Text>(Text("A 7")));
    strasse->Setze(Text("Bezeichnung"), name.get());

    AnyType const* wert = nullptr;
    bool gesetzt = false;
    FachobjektZugriff::E_Eigenschaft(strasse, Text("Bezeichnung"), wert, gesetzt, D(20110101), D(20111231));
    ASSERT_NE(wert, nullptr);
    EXPECT_EQ(Txt(wert->Gib<Text>()), "A 7");
    EXPECT_TRUE(gesetzt);
    FachobjektZugriff::E_Eigenschaft(strasse, Text("Bezeichnung"), wert, gesetzt, D(20000101), D(20001231));
    EXPECT_FALSE(gesetzt);
    FachobjektZugriff::E_Eigenschaft(strasse, Text("VIAKAT_ID"), wert, gesetzt, Datum(), Datum());
    EXPECT_FALSE(gesetzt);

    // A name the type lacks: not set in a UML-modelled version, refused in an
    // EXPRESS-modelled one.
    FachobjektZugriff::E_Eigenschaft(strasse, Text("Fehlt"), wert, gesetzt, Datum(), Datum());
    EXPECT_EQ(wert, nullptr);
    EXPECT_FALSE(gesetzt);
    VersionHalter v1015(Version::Erzeuge(1, 15, 0));
    Fachobjekt* alt = Neu("Strasse", v1015.get());
    ErwarteAusnahme<EigenschaftFehlt>(
        [&] { FachobjektZugriff::E_Eigenschaft(alt, Text("Fehlt"), wert, gesetzt, Datum(), Datum()); },
        0xA0492003, mt_warnung,
        "Die Eigenschaft Fehlt wurde nicht gefunden für Objektart Strasse in Version VIAKAT-1.015");

    // P_Eigenschaft: set only for that very value object.
    AnyType const* eigener = strasse->Gib(Text("Bezeichnung"));
    FachobjektZugriff::P_Eigenschaft(strasse, Text("Bezeichnung"), eigener, gesetzt, Datum(), Datum());
    EXPECT_TRUE(gesetzt);
    FachobjektZugriff::P_Eigenschaft(strasse, Text("Bezeichnung"), name.get(), gesetzt, Datum(), Datum());
    EXPECT_FALSE(gesetzt);
}

TEST_F(FachobjektGueltigkeitTest, PruefeTyp_TheTypeOrOneItDerivesFrom)
{
    Fachobjekt* strasse = Neu("Strasse");
    EXPECT_TRUE(FachobjektZugriff::PruefeTyp(strasse, Text("Strasse")));
    EXPECT_TRUE(FachobjektZugriff::PruefeTyp(strasse, Text("historisches_Objekt")));
    EXPECT_FALSE(FachobjektZugriff::PruefeTyp(strasse, Text("Wertetest")));
    EXPECT_FALSE(FachobjektZugriff::PruefeTyp(strasse, static_cast<Objektart const*>(nullptr)));
}

TEST_F(FachobjektGueltigkeitTest, GibMengeUndListe_SplitARelationOrCoordinateValue)
{
    Fachobjekt* a = Neu("Wertetest_Ziel");
    Fachobjekt* b = Neu("Wertetest_Ziel");
    WertPtr menge(AnyType::Erzeuge(false));
    menge->FuegeHinzu<Fachobjekt*>(a);
    menge->FuegeHinzu<Fachobjekt*>(b);
    WertPtr liste(AnyType::Erzeuge(true));
    liste->FuegeHinzu<Fachobjekt*>(b);
    WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(a));
    WertPtr zahl(AnyType::Erzeuge<int>(1));

    Menge<PasIdentifizierer> const* m = nullptr;
    Liste<PasIdentifizierer> const* l = nullptr;
    Fachobjekt* objekt = b;
    FachobjektZugriff::GibMenge(menge.get(), m, objekt);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->size(), 2u);
    EXPECT_EQ(objekt, nullptr);
    FachobjektZugriff::GibListe(menge.get(), l, objekt);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(objekt, nullptr);
    FachobjektZugriff::GibListe(liste.get(), l, objekt);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->size(), 1u);
    FachobjektZugriff::GibMenge(einzeln.get(), m, objekt);
    EXPECT_EQ(m, nullptr);
    EXPECT_EQ(objekt, a);
    FachobjektZugriff::GibListe(zahl.get(), l, objekt);
    EXPECT_EQ(l, nullptr);
    EXPECT_EQ(objekt, nullptr);

    Koordinate const k = KoordinateZugriff::Neu(1.0, 2.0, 3.0f, 31467, 0);
    WertPtr punkt(AnyType::Erzeuge<Koordinate>(k));
    WertPtr punkte(AnyType::Erzeuge<Koordinate>(k, true));
    Menge<Koordinate> const* km = nullptr;
    Liste<Koordinate> const* kl = nullptr;
    Koordinate::KoordType const* satz = nullptr;
    FachobjektZugriff::GibMenge(punkt.get(), km, satz);
    EXPECT_EQ(km, nullptr);
    ASSERT_NE(satz, nullptr);
    EXPECT_EQ(satz->m_dX, 1.0);
    EXPECT_EQ(satz->m_dY, 2.0);
    FachobjektZugriff::GibListe(punkte.get(), kl, satz);
    ASSERT_NE(kl, nullptr);
    EXPECT_EQ(kl->size(), 1u);
    EXPECT_EQ(satz, nullptr);
}

TEST_F(FachobjektGueltigkeitTest, GibGUID_Version4TextWithOrWithoutHyphens)
{
    std::set<std::string> gesehen;
    for (int i = 0; i < 64; ++i) {
        std::string const text = Txt(FachobjektZugriff::GibGUID(false));
        ASSERT_EQ(text.size(), 36u) << text;
        for (std::size_t k : {8u, 13u, 18u, 23u})
            EXPECT_EQ(text[k], '-') << text;
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string("89ab").find(text[19]), std::string::npos) << text;
        EXPECT_EQ(text.find_first_not_of("0123456789abcdef-"), std::string::npos) << text;
        gesehen.insert(text);
    }
    EXPECT_EQ(gesehen.size(), 64u);
    std::string const kurz = Txt(FachobjektZugriff::GibGUID(true));
    EXPECT_EQ(kurz.size(), 32u);
    EXPECT_EQ(kurz.find('-'), std::string::npos);
}
