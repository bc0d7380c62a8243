// The queries and enumerators of a profile read from the good profile file.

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

#include <limits>

using namespace Verdil;
using namespace Verdil::Testhilfe;
using VerdilTest::Fange;

namespace {

// Fixture of the query tests. The profile asked is the inherited profil; the class itself adds a
// helper that turns an enumerator of types into a list of names, so that a test can compare a
// whole walk, order included, with one vector.
class ProfilAbfragen : public GuterProfilTest {
protected:
    // Reads first and advances afterwards, so e must already stand on its first type when it is
    // handed over. The walk ends at the first null from GibObjekt, without asking IstBeendet. The
    // helper also takes e over: Vernichte is called at the end, so whatever a test wants to know
    // of the enumerator itself has to be asked before this call.
    std::vector<std::string> Namen(Enumerator* e) const
    {
        std::vector<std::string> namen;
        for (Objektart const* a = e->GibObjekt<Objektart const*>(); a != nullptr;
             e->Weiter(), a = e->GibObjekt<Objektart const*>())
            namen.push_back(a->GibName().AlsString());
        e->Vernichte();
        return namen;
    }
};

using Paar = std::pair<unsigned int, unsigned int>;
// The maximum the queries give where there is no upper limit. It is the largest value of a 32-bit
// signed int and is returned as a plain number, so a caller has to compare with it and gets no
// separate flag.
constexpr unsigned int kUnbegrenzt = 2147483647u;

} // namespace

TEST_F(ProfilAbfragen, Kardinalitaet_ProfileRecordElseCatalogue)
{
    // Each pair is minimum and maximum. Strasse has a record of its own and answers one to three,
    // Wertetest answers zero to unlimited.
    EXPECT_EQ(profil->GibKardinalitaet(Art("Strasse")), Paar(1, 3));
    EXPECT_EQ(profil->GibKardinalitaet(Art("Wertetest")), Paar(0, kUnbegrenzt));
    // The cast picks the overload for types, since a bare nullptr would fit the one for properties
    // just as well. A null type answers like an unrestricted one, zero to unlimited, whereas the
    // null property at the end of this test answers (0, 0).
    EXPECT_EQ(profil->GibKardinalitaet(static_cast<Objektart const*>(nullptr)), Paar(0, kUnbegrenzt));
    EXPECT_EQ(profil->GibKardinalitaet(E("Wertetest", "Kard")), Paar(3, 5));
    // An existing property can answer (0, 0) too, so the pair alone does not tell a caller whether
    // the property was null.
    EXPECT_EQ(profil->GibKardinalitaet(E("Wertetest", "Menge")), Paar(0, 0));
    EXPECT_EQ(profil->GibKardinalitaet(E("Wertetest", "Pflicht")), Paar(1, 1));
    EXPECT_EQ(profil->GibKardinalitaet(static_cast<Eigenschaft const*>(nullptr)), Paar(0, 0));
}

TEST_F(ProfilAbfragen, Kennungen_RestrictedTableListsExactlyTheSelectedInCatalogueOrder)
{
    // The value belongs to the caller, and ObjektFreigabe releases it at the end of the test, also
    // when an ASSERT leaves the test early.
    AnyType* kennungen = profil->GibKennungen(Art("Strassenklasse"));
    ObjektFreigabe frei(kennungen);
    std::vector<std::string> texte;
    for (Text const& t : kennungen->Gib<Liste<Text>>())
        texte.push_back(t.AlsString());
    // Comparing whole vectors checks the order as well as the selection: B before A would fail,
    // and so would a third identifier.
    EXPECT_EQ(texte, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(profil->GibAnzahlEintraege(Art("Strassenklasse")), 2u);

    AnyType* eintraege = profil->GibEintraege(Art("Strassenklasse"));
    ObjektFreigabe eintraegeFrei(eintraege);
    ASSERT_EQ(eintraege->GibAnzahl(), 2u);
    // Entries are handled differently from the AnyType values above: neither a nor b is released
    // here, and the last line expects the second query for B to give the same pointer as the
    // first. A caller must therefore not destroy an entry it was given.
    Fachobjekt* a = profil->GibEintrag<Text>(Art("Strassenklasse"), Text("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GibObjektId(), Text("Strassenklasse.A"));
    EXPECT_EQ(a->Gib(Text("Langtext"))->Gib<Text>(), Text("Bundesautobahn"));
    // An allowed identifier without entry of the profile comes from the catalogue.
    Fachobjekt* b = profil->GibEintrag<Text>(Art("Strassenklasse"), Text("B"));
    EXPECT_EQ(b->Gib(Text("Kennung"))->Gib<Text>(), Text("B"));
    EXPECT_EQ(profil->GibEintrag<Text>(Art("Strassenklasse"), Text("B")), b);
}

TEST_F(ProfilAbfragen, Kennungen_PropertyRecordNarrowsThePackage)
{
    AnyType* alle = profil->GibKennungen(Art("Testtabelle_Ganz"));
    ObjektFreigabe alleFrei(alle);
    EXPECT_EQ(alle->GibAnzahl(), 3u);
    // The same table asked through a property that refers to it. The table alone gives three
    // identifiers, while the record of the property Tabelle leaves two, 1 and 12. The list holds
    // int here and Text for Strassenklasse, so the type asked of Gib has to follow the identifier
    // type of the table.
    AnyType* eigene = profil->GibKennungen(Art("Testtabelle_Ganz"), E("Wertetest", "Tabelle"));
    ObjektFreigabe eigeneFrei(eigene);
    std::vector<int> zahlen;
    for (int n : eigene->Gib<Liste<int>>())
        zahlen.push_back(n);
    EXPECT_EQ(zahlen, (std::vector<int>{1, 12}));
    // Not a key table, or a refused one: an empty value.
    Objekthalter<AnyType> keine(profil->GibKennungen(Art("Wertetest")));
    // The answer is an object of type typ_leer and not a null pointer, so GibTyp can be called
    // without a check, and the holder still has something to release.
    EXPECT_EQ(keine->GibTyp(), typ_leer);
}

TEST_F(ProfilAbfragen, Eintrag_ExcludedIdentifierOfFixedTableIsRefused)
{
    // X is an identifier the selection of the profile leaves out. It is refused by an exception
    // whose text names both identifier and table, and not by a null result.
    VerdilTest::ErwarteAusnahme<ProfilFehler>(
        [&] { profil->GibEintrag<Text>(Art("Strassenklasse"), Text("X")); }, 0xA0499001u, mt_fehler,
        "Kennung nicht zugelassen: X für Objektart Strassenklasse");
    // A null type, by contrast, gives null and no exception, so a caller has to be ready for both
    // outcomes.
    EXPECT_EQ(profil->GibEintrag<Text>(nullptr, Text("A")), nullptr);
}

TEST_F(ProfilAbfragen, Erweiterbar_OnlyExtensibleTablesAndByTheSelection)
{
    // A fixed table and a null type both answer false; the null is not treated as an error.
    EXPECT_TRUE(profil->IstErweiterbar(Art("Testtabelle_Erw")));
    EXPECT_FALSE(profil->IstErweiterbar(Art("Strassenklasse")));
    EXPECT_FALSE(profil->IstErweiterbar(static_cast<Objektart const*>(nullptr)));
}

TEST_F(ProfilAbfragen, Grenzen_RecordBoundsWithTheirExclusiveness)
{
    // The pair is the bound and whether it is exclusive. For Ganz the lower bound (0, false)
    // admits 0 itself, while the upper bound (10, true) refuses 10, which makes 9 the largest
    // whole number allowed.
    EXPECT_EQ(profil->GibObergrenze<int>(E("Wertetest", "Ganz")), std::make_pair(10, true));
    EXPECT_EQ(profil->GibUntergrenze<int>(E("Wertetest", "Ganz")), std::make_pair(0, false));
    EXPECT_EQ(profil->GibUntergrenze<int>(E("Wertetest", "Ganz100")), std::make_pair(5, true));
    EXPECT_EQ(profil->GibObergrenze<int>(E("Wertetest", "Ganz100")), std::make_pair(50, false));
    EXPECT_EQ(profil->GibObergrenze<double>(E("Wertetest", "Reell")), std::make_pair(100.5, false));
    EXPECT_EQ(profil->GibObergrenze<float>(E("Wertetest", "Einfach")), std::make_pair(2.5f, true));
    // 18000000000000000000 lies above the largest signed 64-bit value, 9223372036854775807, but
    // still fits unsigned long long. The bound would be lost if it were read or kept as a signed
    // number on its way here.
    EXPECT_EQ(profil->GibObergrenze<unsigned long long>(E("Wertetest", "Lang_offen")),
              std::make_pair(18000000000000000000ULL, false));
    EXPECT_EQ(profil->GibUntergrenze<unsigned long long>(E("Wertetest", "Lang_offen")),
              std::make_pair(3ULL, false));
    // Without a record, the catalogue's bound.
    EXPECT_EQ(profil->GibObergrenze<int>(E("Wertetest", "Ganz_inkl")), std::make_pair(10, false));
    // The type asked for must be the property's own: double is refused for the integer Ganz,
    // although every int would fit into a double. A null enumerator is refused with the same
    // exception type and code, unlike the null arguments of GibKardinalitaet, which get a default
    // pair.
    VerdilTest::ErwarteAusnahme<TypUngueltig>(
        [&] { profil->GibObergrenze<double>(E("Wertetest", "Ganz")); }, 0xA0493000u, mt_fehler,
        "Eigenschaft Ganz: Einschränkung vom Datentyp double ist nicht möglich.");
    VerdilTest::ErwarteAusnahme<TypUngueltig>(
        [&] { profil->GibUntergrenze<int>(static_cast<Enumerator*>(nullptr)); }, 0xA0493000u, mt_fehler,
        "Eigenschaft-Enumerator: Intervallgrenze (int) kann nicht bestimmt werden.");
}

TEST_F(ProfilAbfragen, LaengeUndMuster_RecordElseCatalogue)
{
    // The two length queries serve text and floating-point properties alike. For Text_laenge they
    // give three to eight characters, for Reell the number is a count of decimal places. Wahr is
    // neither, so asking its length raises TypUngueltig, as does asking the integer Ganz for a
    // pattern.
    EXPECT_EQ(profil->GibLaenge(E("Wertetest", "Text_laenge")), 8u);
    EXPECT_EQ(profil->GibLaengeMin(E("Wertetest", "Text_laenge")), 3u);
    EXPECT_EQ(profil->GibLaenge(E("Wertetest", "Reell")), 2u);      // decimal places
    EXPECT_EQ(profil->GibLaengeMin(E("Wertetest", "Einfach")), 1u); // 0 places given
    EXPECT_EQ(profil->GibLaenge(E("Wertetest", "Text_fix")), 4u);   // catalogue
    EXPECT_EQ(profil->GibMuster(E("Wertetest", "Text_muster")), Text("[A-Z]{2}[0-9]"));
    VerdilTest::ErwarteAusnahme<TypUngueltig>([&] { profil->GibLaenge(E("Wertetest", "Wahr")); }, 0xA0493000u,
                                              mt_fehler,
                                              "Eigenschaft Wahr: Länge ist mit Datentyp nicht verträglich.");
    VerdilTest::ErwarteAusnahme<TypUngueltig>([&] { profil->GibMuster(E("Wertetest", "Ganz")); }, 0xA0493000u,
                                              mt_fehler,
                                              "Eigenschaft Ganz: Muster ist mit Datentyp nicht verträglich.");
}

TEST_F(ProfilAbfragen, Listen_ReferenceSystemsInFileOrderAndCodeListsOnce)
{
    std::vector<int> systeme;
    for (eKoordRefSys k : profil->GibKoordRefSys())
        systeme.push_back(static_cast<int>(k));
    EXPECT_EQ(systeme, (std::vector<int>{krs_ETRS89_UTM33, krs_DHDN_3GK3, krs_ETRS89_UTM32}));
    Liste<FblVersion*> const listen = profil->GibFblVersionen();
    // An ASSERT and not an EXPECT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(listen.size(), 2u);
    EXPECT_EQ(listen.front()->GibText(), Text("Fachbedeutungen Bayern 2.1"));
}

TEST_F(ProfilAbfragen, Objektarten_RelationTargetsAndAllowedTypes)
{
    Eigenschaft const* relation = E("Strasse", "hat_Strassenbezugsobjekt");
    EXPECT_EQ(Namen(profil->GibObjektarten(relation)), (std::vector<std::string>{"Abschnitt", "Ast"}));
    EXPECT_EQ(profil->GibAnzahlObjektarten(relation), 2u);
    Enumerator* arten = profil->GibObjektarten();
    // The class name has to be asked before Namen, which destroys the enumerator.
    EXPECT_EQ(arten->GibKlassenname(), Text("Profil::ObjektartEnumerator"));
    std::vector<std::string> const namen = Namen(arten);
    // Two types the profile admits and two it leaves out are looked up by name. The count is then
    // compared with the length of the walk, so both ways of asking have to agree without the full
    // list being written down here.
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Strasse"), namen.end());
    EXPECT_NE(std::find(namen.begin(), namen.end(), "Wertetest"), namen.end());
    EXPECT_EQ(std::find(namen.begin(), namen.end(), "Fremddatenbestand"), namen.end());
    EXPECT_EQ(std::find(namen.begin(), namen.end(), "Netzknoten"), namen.end());
    EXPECT_EQ(profil->GibAnzahlObjektarten(), namen.size());
    VerdilTest::ErwarteAusnahme<TypUngueltig>(
        [&] { profil->GibAnzahlObjektarten(E("Wertetest", "Ganz")); }, 0xA0493000u, mt_fehler,
        "Profil, Methode GibAnzahlObjektarten: Eigenschaft ist keine Relation.");
}

TEST_F(ProfilAbfragen, ProfilEnumerator_ListsEveryProfileOfTheFiles)
{
    // This enumerator stands on its first profile when it is created, hence the loop reads before
    // it advances.
    Objekthalter<Enumerator> profile(Profil::GibProfile());
    std::vector<std::string> namen;
    for (; !profile->IstBeendet(); profile->Weiter()) {
        Profil* p = profile->GibObjekt<Profil*>();
        namen.push_back(p->GibName().AlsString());
        // Read on its first query.
        EXPECT_TRUE(p->IstGueltig());
        // The profile got from GibObjekt belongs to the caller and is destroyed within the loop;
        // the enumerator goes on to the next one regardless.
        p->Vernichte();
    }
    EXPECT_EQ(namen, (std::vector<std::string>{"Testprofil 2.019", "Testprofil 1.015"}));
    // The walk has already ended at this point, so an unsupported type is reported as such even
    // when there is no current profile left.
    EXPECT_EQ(Fange<TypUngueltig>([&] { profile->GibObjekt<int>(); }).text,
              "Profil::ProfilEnumerator: Datentyp wird nicht unterstützt.");
    // This has to be the last step. Writing the path setting makes the enumerator unusable, and by
    // the same rule the profiles created before it, profil of the fixture included. The holder can
    // still destroy the enumerator.
    Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad()));
    EXPECT_EQ(Fange<ProfilFehler>([&] { profile->IstBeendet(); }).text,
              "Profilpfad wurde verändert, der Enumerator ist nicht mehr benutzbar.");
}
