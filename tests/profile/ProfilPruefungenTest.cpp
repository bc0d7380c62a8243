// The admission checks of a profile read from the good profile file.

#include "ProfilProbe.h"

#include "AnyType.h"
#include "AufzaehlungenKoordRefSys.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "FblVersion.h"
#include "ObjektFreigabe.h"
#include "Objekthalter.h"
#include "Objektart.h"
#include "schema/Eintragsdienste.h"

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Fange;

namespace {

// Keeps each object that a test makes through Neu or Eintrag in one list and destroys them after
// the test, so a test can create objects inline, even inside a call expected to throw, without
// releasing them itself.
class ProfilPruefungen : public GuterProfilTest {
protected:
    void TearDown() override
    {
        // Runs before the base TearDown because that one destroys the profile and the version
        // whose object types these objects were made from.
        for (Fachobjekt* o : objekte)
            o->Vernichte();
        GuterProfilTest::TearDown();
    }
    // The returned object belongs to the list, so a test must not destroy it. The type name has to
    // exist in the version, since the result of Art is dereferenced unchecked.
    Fachobjekt* Neu(char const* art)
    {
        objekte.push_back(Art(art)->GibInstanz());
        return objekte.back();
    }
    template <class T>
    Fachobjekt* Eintrag(char const* tabelle, T const& kennung)
    {
        // The type of the key selects the lookup: Text("A") asks for a Text key, 7 for an int key.
        objekte.push_back(Art(tabelle)->GibEintrag<T>(kennung));
        return objekte.back();
    }
    static void Setze(Fachobjekt* o, char const* name, AnyType* wert)
    {
        ObjektFreigabe frei(wert);
        // The setter installed by the fixture reads the content out of wert and writes it into the
        // object's own AnyType. It knows int, lists of int, Text and Fachobjekt*; a value of
        // another type sets nothing and raises no error, so extend SetzeWert before using one
        // here.
        GibEintragsdienste()->Setze(o, Text(name), wert);
    }
    int Anzahl(std::string const& teil) const
    {
        int n = 0;
        // Adds 0 or 1 per reported line, so a line that holds the text twice still counts once.
        for (std::string const& z : meldungen->m_vZeilen)
            n += z.find(teil) != std::string::npos;
        return n;
    }

    std::vector<Fachobjekt*> objekte;
};

} // namespace

TEST_F(ProfilPruefungen, Objektart_PackagesSelectionAndExclusion)
{
    struct Fall {
        char const* art;
        bool zugelassen;
    } const faelle[] = {
        {"Fremddatenbestand", false}, // excluded
        {"Baudienststelle", true},    // its package allows all
        {"Strasse", true},            // selected
        {"Netzknoten", false},        // package selects only some
        {"Strassenklasse", true},
        {"Wertetest", true},
        {"direct_position", false}, // package not named
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(profil->IstZugelassen<Objektart const*>(Art(f.art)), f.zugelassen) << f.art;
    // A null type is refused with false, not with an exception.
    EXPECT_FALSE(profil->IstZugelassen<Objektart const*>(nullptr));
}

TEST_F(ProfilPruefungen, Werte_BoundsDecimalsAndPatterns)
{
    auto ganz = [&](char const* e, int w) { return profil->IstZugelassen<int>(w, E("Wertetest", e)); };
    // Both ends of the range are probed from inside and outside: 0 and 9 pass, -1 and 10 fail.
    EXPECT_FALSE(ganz("Ganz", -1));
    EXPECT_TRUE(ganz("Ganz", 0));
    EXPECT_TRUE(ganz("Ganz", 9));
    EXPECT_FALSE(ganz("Ganz", 10));
    // Here the lower end is exclusive and the upper one inclusive: 5 fails although it is the
    // bound itself, 50 passes, 51 fails.
    EXPECT_FALSE(ganz("Ganz100", 5));
    EXPECT_TRUE(ganz("Ganz100", 50));
    EXPECT_FALSE(ganz("Ganz100", 51));
    auto reell = [&](double w) { return profil->IstZugelassen<double>(w, E("Wertetest", "Reell")); };
    // 1.23 has no exact double representation and must still count as two decimal places, while
    // 1.234 has one too many. 100.6 has just one place, so it is the upper bound that refuses it.
    EXPECT_TRUE(reell(1.23));
    EXPECT_FALSE(reell(1.234));
    EXPECT_TRUE(reell(100.5));
    EXPECT_FALSE(reell(100.6));
    auto einfach = [&](float w) { return profil->IstZugelassen<float>(w, E("Wertetest", "Einfach")); };
    EXPECT_TRUE(einfach(2.0f));
    EXPECT_FALSE(einfach(2.5f));
    EXPECT_FALSE(einfach(1.5f)); // no decimal places allowed
    EXPECT_FALSE(profil->IstZugelassen<unsigned long long>(2, E("Wertetest", "Lang_offen")));
    EXPECT_TRUE(profil->IstZugelassen<unsigned long long>(3, E("Wertetest", "Lang_offen")));
    auto text = [&](char const* w) {
        return profil->IstZugelassen<Text>(Text(w), E("Wertetest", "Text_muster"));
    };
    EXPECT_TRUE(text("AB1"));
    // The pattern has to cover the whole text: AB12 begins with the valid AB1 and is still
    // refused.
    EXPECT_FALSE(text("AB12"));
    EXPECT_FALSE(text("ab1"));
    // A long text cannot exhaust the stack of the pattern engine.
    EXPECT_FALSE(profil->IstZugelassen<Text>(Text(std::string(200000, 'A')), E("Wertetest", "Text_muster")));
    // The wrong element type, or no property.
    EXPECT_FALSE(profil->IstZugelassen<int>(1, E("Wertetest", "Reell")));
    EXPECT_FALSE(profil->IstZugelassen<int>(1, static_cast<Eigenschaft const*>(nullptr)));
}

TEST_F(ProfilPruefungen, Ziele_AndKeyEntriesOfRelations)
{
    Eigenschaft const* relation = E("Strasse", "hat_Strassenbezugsobjekt");
    EXPECT_TRUE(profil->IstZugelassen<Objektart const*>(Art("Abschnitt"), relation));
    EXPECT_FALSE(profil->IstZugelassen<Objektart const*>(Art("Abschnitt_oder_Ast"), relation));
    // Strasse is admitted as a type on its own, yet not as a target of this relation, so the two
    // checks are independent.
    EXPECT_FALSE(profil->IstZugelassen<Objektart const*>(Art("Strasse"), relation));
    // Asking for a relation target with a property that is no relation throws, whereas a value of
    // the wrong element type merely yields false.
    VerdilTest::ErwarteAusnahme<TypUngueltig>(
        [&] { profil->IstZugelassen<Objektart const*>(Art("Abschnitt"), E("Wertetest", "Ganz")); },
        0xA0493000u, mt_fehler, "Profil, Methode IstZugelassen: Eigenschaft ist keine Relation.");

    Eigenschaft const* klasse = E("Strasse", "Strassenklasse");
    EXPECT_TRUE(profil->IstZugelassen<Fachobjekt const*>(Eintrag("Strassenklasse", Text("A")), klasse));
    EXPECT_FALSE(profil->IstZugelassen<Fachobjekt const*>(Eintrag("Strassenklasse", Text("X")), klasse));
    EXPECT_FALSE(profil->IstZugelassen<Fachobjekt const*>(Eintrag("Strassenklasse", Text("L")), klasse));
    VerdilTest::ErwarteAusnahme<TypUngueltig>(
        [&] { profil->IstZugelassen<Fachobjekt const*>(Neu("Wertetest"), klasse); }, 0xA0493000u, mt_fehler,
        "Profil, Methode IstZugelassen: Fachobjekt ist kein Schlüsseltabellenobjekt.");
}

TEST_F(ProfilPruefungen, ReferenzsystemeUndFachbedeutungen)
{
    EXPECT_TRUE(profil->IstZugelassen<eKoordRefSys>(krs_ETRS89_UTM33));
    EXPECT_FALSE(profil->IstZugelassen<eKoordRefSys>(krs_DHDN_3GK2));
    FblVersion* bayern = FblVersion::Erzeuge(2, 1, Text("Bayern"));
    FblVersion* hessen = FblVersion::Erzeuge(3, 0, Text("Hessen"));
    EXPECT_TRUE(profil->IstZugelassen<FblVersion*>(bayern));
    EXPECT_FALSE(profil->IstZugelassen<FblVersion*>(hessen));
    EXPECT_FALSE(profil->IstZugelassen<FblVersion*>(nullptr));
    // These two are not in the object list, so the test releases them itself. The EXPECT checks
    // above do not leave the test early, so this point is reached even when one fails.
    bayern->Vernichte();
    hessen->Vernichte();
    Objekthalter<AnyType> zahl(AnyType::Erzeuge<int>(1));
    EXPECT_FALSE(profil->IstZugelassen<AnyType*>(zahl.get()));
}

TEST_F(ProfilPruefungen, Fachobjekt_EachKindOfViolationIsReportedOnce)
{
    Fachobjekt* objekt = Neu("Wertetest");
    // Created as multi-valued, so a single element is still a list and the setter takes its list
    // branch.
    AnyType* kard = AnyType::Erzeuge(true);
    kard->FuegeHinzu<int>(4);
    Setze(objekt, "Kard", kard);                                             // 1 value, profile wants 3..5
    Setze(objekt, "Text_laenge", AnyType::Erzeuge<Text>(Text("abc123456"))); // longer than 8
    Setze(objekt, "Text_muster", AnyType::Erzeuge<Text>(Text("AB99")));      // pattern of the profile
    Setze(objekt, "Ganz100", AnyType::Erzeuge<int>(5));                      // lower bound 5 exclusive
    // Filled so that it adds no report of its own; the last check of this test accepts just one
    // cardinality line, the one for Kard.
    Setze(objekt, "Pflicht", AnyType::Erzeuge<Text>(Text("da")));
    // The object refers to this entry by pointer. The entry joins the list after the object and is
    // therefore destroyed after it.
    Setze(objekt, "Tabelle", AnyType::Erzeuge<Fachobjekt*>(Eintrag("Testtabelle_Ganz", 7)));

    // One call has to produce all the reports counted below, so checking must go on after the
    // first violation.
    EXPECT_FALSE(profil->IstZugelassen<Fachobjekt*>(objekt));
    EXPECT_EQ(
        Anzahl("Eigenschaft Kard - Kardinalitaet (3...5) nicht eingehalten. Die vorhandene Anzahl ist 1"), 1);
    EXPECT_EQ(Anzahl("Attribut [Text_laenge] - Maximale Stringlaenge im Profil 8 wird überschritten durch "
                     "vorhandene Länge 9"),
              1);
    EXPECT_EQ(
        Anzahl("Attribut [Text_muster] - Wert AB99 entspricht nicht dem Muster im Profil [A-Z]{2}[0-9]"), 1);
    // The brackets in the message show which end counts: in (5 50] the 5 is excluded and the 50
    // included.
    EXPECT_EQ(Anzahl("Attribut [Ganz100] - Der zulässige Wertebereich im Profil (5 50] wird verletzt durch "
                     "vorhandenen Wert 5"),
              1);
    EXPECT_EQ(Anzahl("der Schlüssel [7] ist im verwendeten Profil nicht erlaubt."), 1);
    EXPECT_EQ(Anzahl("Kardinalitaet"), 1);
}

TEST_F(ProfilPruefungen, Fachobjekt_RefusedTypeIsReportedAndItsPropertiesNotChecked)
{
    Fachobjekt* objekt = Neu("Fremddatenbestand");
    EXPECT_FALSE(profil->IstZugelassen<Fachobjekt*>(objekt));
    EXPECT_EQ(Anzahl("Profil [Testprofil 2.019] - die Objektart ist im verwendeten Profil nicht erlaubt."),
              1);
    EXPECT_EQ(Anzahl("Kardinalitaet"), 0);
    EXPECT_FALSE(profil->IstZugelassen<Fachobjekt const*>(nullptr));
}

TEST_F(ProfilPruefungen, Fachobjekt_TextShorterThanTheProfileAllows)
{
    Fachobjekt* objekt = Neu("Wertetest");
    Setze(objekt, "Pflicht", AnyType::Erzeuge<Text>(Text("da")));
    // Three values sit exactly on the lower limit of 3..5, so Kard stays silent and the short text
    // remains the sole violation.
    AnyType* kard = AnyType::Erzeuge(true);
    for (int i = 0; i < 3; ++i)
        kard->FuegeHinzu<int>(i);
    Setze(objekt, "Kard", kard);
    Setze(objekt, "Text_laenge", AnyType::Erzeuge<Text>(Text("ab")));
    EXPECT_FALSE(profil->IstZugelassen<Fachobjekt*>(objekt));
    EXPECT_EQ(Anzahl("Minimale Stringlaenge im Profil 3 wird unterschritten durch vorhandene Länge 2"), 1);
    // Stricter than counting a text: any further report fails the test. This works because the
    // fixture clears the lines written while the profile was read.
    EXPECT_EQ(meldungen->m_vZeilen.size(), 1u);
}

TEST_F(ProfilPruefungen, StandardProfile_AdmitsEverything)
{
    // The type, the reference system and Netzknoten used below are all refused by the test
    // profile, so their acceptance comes from the standard profile.
    Profil* standard = Profil::GibStandardprofil(version);
    Fachobjekt* objekt = Neu("Fremddatenbestand");
    EXPECT_TRUE(standard->IstZugelassen<Fachobjekt*>(objekt));
    EXPECT_TRUE(standard->IstZugelassen<Objektart const*>(Art("Netzknoten")));
    EXPECT_TRUE(standard->IstZugelassen<eKoordRefSys>(krs_DHDN_3GK2));
    // The standard profile gives 2..5 here, while the test profile narrows the same property to
    // 3..5.
    EXPECT_EQ(standard->GibKardinalitaet(E("Wertetest", "Kard")), std::make_pair(2u, 5u));
    // The fixture releases only its own profile, so this one is released here.
    standard->Vernichte();
    EXPECT_TRUE(meldungen->m_vZeilen.empty());
}
