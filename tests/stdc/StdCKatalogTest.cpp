// Object types, properties, object-type filters and binary data through the C
// functions, over the sample catalogue's version 2.019.

#include "Fehlercodes.h"
#include "StdCProbe.h"

#include "Ausgabe.h"
#include "Binaerdaten.h"
#include "Eingabe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

// Inside the probe's namespace, whose helpers come before the kernel's names
// that other tests of a unity batch bring in.
namespace StdCProbe {
namespace {

constexpr uint32_t kVersionVerschieden = 0xA0492010u;

class StdCKatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&version, exc, 2, 19), exc));
        ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&version1015, exc, 1, 15), exc));
    }

    void* Art(char const* name, void* v = nullptr) { return StdCProbe::Art(v ? v : version.get(), name); }
    void* E(char const* art, char const* name) { return Eigenschaft(version, art, name); }
    std::string Name(int32_t (*f)(void*, CText**, void**), void* h)
    {
        CText* t = nullptr;
        EXPECT_TRUE(Gelingt(f(h, &t, exc), exc));
        return Zeichen(t);
    }
    uint8_t Antwort(int32_t rc)
    {
        EXPECT_TRUE(Gelingt(rc, exc));
        return antwort;
    }
    // The names of the object types of a block, which is freed.
    std::vector<std::string> Arten(Collection*& block)
    {
        EXPECT_EQ(block->nTyp, 98);
        std::vector<std::string> namen;
        for (void* art : Elemente<void*>(block))
            namen.push_back(Name(Objektart_GibName, art));
        return namen;
    }
    // A list block of object types, as a host fills one.
    Collection* Liste(std::vector<void*> const& arten)
    {
        Collection* block = ErzeugeCollection(static_cast<int32_t>(arten.size()), 98, 2, 1);
        std::copy(arten.begin(), arten.end(), static_cast<void**>(VerdilC_Elemente(block)));
        return block;
    }

    Exc exc;
    Griff version, version1015;
    uint8_t antwort = 0xA5;
    Collection* block = nullptr;
};

// ------------------------------------------------------------ object types

TEST_F(StdCKatalog, AnObjectTypeIsTheCataloguesOneInstanceAndRefusesDestruction)
{
    void* strasse = Art("Strasse");
    EXPECT_EQ(Art("strasse"), strasse) << "the name is looked up without regard to case";
    EXPECT_EQ(Name(Objektart_GibName, strasse), "Strasse");
    EXPECT_EQ(Name(Objektart_GibSchemaname, strasse), "Netzschema");
    // Freeing a type, or its version, leaves both to the catalogue.
    EXPECT_EQ(VerdilObjekt_Vernichte(strasse, nullptr), 0);
    EXPECT_EQ(Name(Objektart_GibName, strasse), "Strasse");
    void* v = nullptr;
    ASSERT_TRUE(Gelingt(Objektart_GibVersion(strasse, &v, exc), exc));
    EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(v, exc), exc).code, 0xA0490003u);
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Version_GibText_1(v, &t, exc, 1), exc));
    EXPECT_EQ(Zeichen(t), "VIAKAT-2.019");
    EXPECT_EQ(Antwort(Objektart_IstGleich(strasse, &antwort, exc, Art("Strasse", version1015))), 0);
    EXPECT_EQ(Antwort(Objektart_IstGleich(strasse, &antwort, exc, strasse)), 1);
    EXPECT_EQ(Antwort(Objektart_IstGleich(strasse, &antwort, exc, nullptr)), 0);
    // A name the version lacks gives a type that is not there.
    void* keine = Art("Gibtsnicht");
    EXPECT_EQ(Antwort(Objektart_IstKonfiguriert(keine, &antwort, exc)), 0);
    int32_t oid = 0;
    ASSERT_TRUE(Gelingt(Objektart_GibOID(keine, &oid, exc), exc));
    EXPECT_EQ(oid, -1);
    void* objekt = reinterpret_cast<void*>(0x77);
    EXPECT_EQ(Scheitert(Objektart_GibInstanz(keine, &objekt, exc), exc).code, 0xA0492002u);
    EXPECT_EQ(objekt, reinterpret_cast<void*>(0x77));
}

TEST_F(StdCKatalog, ATypesFlagsAndGeometry)
{
    struct Fall {
        char const* art;
        int32_t (*flagge)(void*, uint8_t*, void**);
        uint8_t erwartet;
    } const faelle[] = {
        {"Strassenklasse", Objektart_IstSchluesseltabelle, 1}, {"Strassenklasse", Objektart_HatTextkennung, 1},
        {"Strassenklasse", Objektart_HatGanzzahlkennung, 0}, {"Testtabelle_Ganz", Objektart_HatGanzzahlkennung, 1},
        {"Punkt", Objektart_IstSchluesseltabelle, 0},      {"Konzept", Objektart_IstKonzeptionell, 1},
        {"Linienelement_3D", Objektart_IstInstanzierbar, 0}, {"Punkt", Objektart_IstInstanzierbar, 1},
        {"Punkt", Objektart_IstKonfiguriert, 1},           {"Festkomma3", Objektart_IstDatentyp, 1},
        {"Festkomma3", Objektart_IstFachdatentyp, 1},      {"Strasse", Objektart_IstDatentyp, 0},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(Antwort(f.flagge(Art(f.art), &antwort, exc)), f.erwartet) << f.art;
    for (char const* name : {"Punkt", "Strasse", "Punktobjekt"}) {
        void* art = Art(name);
        uint8_t jede = 0xA5;
        ASSERT_TRUE(Gelingt(Objektart_HatGeometrie_0(art, &jede, exc), exc));
        EXPECT_EQ(Antwort(Objektart_HatGeometrie_1(art, &antwort, exc, 0)), jede) << name;
        EXPECT_EQ(Antwort(Objektart_HatGeometrie_2(art, &antwort, exc, 0, 0x100)), jede) << name;
    }
    // The precision of a fixed real data type, selected by its type detail.
    void* festkomma = Art("Festkomma3");
    int32_t zahl = 0;
    ASSERT_TRUE(Gelingt(Objektart_GibTypkennzeichner_int(festkomma, &zahl, exc, 1), exc));
    EXPECT_EQ(zahl, 3);
    ASSERT_TRUE(Gelingt(Objektart_GibTypkennzeichner_eTyp(festkomma, &zahl, exc, 0), exc));
    EXPECT_EQ(zahl, 12);
    ASSERT_TRUE(Gelingt(Objektart_GibTypkennzeichner_int(festkomma, &zahl, exc, 4), exc));
    EXPECT_EQ(zahl, -1) << "a selector the answer type does not serve";
}

TEST_F(StdCKatalog, PropertiesSupertypesAndSubtypesOfAType)
{
    void* wertetest = Art("Wertetest");
    uint32_t alle = 0, ohne = 0, flagge = 0;
    ASSERT_TRUE(Gelingt(Objektart_GibAnzahlEigenschaften_0(wertetest, &alle, exc), exc));
    ASSERT_TRUE(Gelingt(Objektart_GibAnzahlEigenschaften_1(wertetest, &flagge, exc, 1), exc));
    ASSERT_TRUE(Gelingt(Objektart_GibAnzahlEigenschaften_1(wertetest, &ohne, exc, 0), exc));
    EXPECT_EQ(flagge, alle);
    EXPECT_LE(ohne, alle);
    ASSERT_TRUE(Gelingt(Objektart_GibEigenschaften_1(wertetest, &block, exc, 1), exc));
    EXPECT_EQ(block->nTyp, 99);
    std::vector<void*> const eigenschaften = Elemente<void*>(block);
    EXPECT_EQ(eigenschaften.size(), alle);
    // The enumerator walks the same properties in the same order.
    Griff walk;
    ASSERT_TRUE(Gelingt(Objektart_GibEigenschaften_0(wertetest, &walk, exc), exc));
    std::vector<void*> gegangen;
    uint8_t ende = 0;
    ASSERT_TRUE(Gelingt(EigenschaftEnumerator_Weiter(walk, exc), exc));
    while (Gelingt(EigenschaftEnumerator_IstBeendet(walk, &ende, exc), exc) && !ende) {
        void* e = nullptr;
        ASSERT_TRUE(Gelingt(EigenschaftEnumerator_GibObjekt_Eigenschaft(walk, &e, exc), exc));
        gegangen.push_back(e);
        // Any enumerator's step serves.
        ASSERT_TRUE(Gelingt(ObjektartEnumerator_Weiter(walk, exc), exc));
    }
    EXPECT_EQ(gegangen, eigenschaften);
    ASSERT_TRUE(Gelingt(EigenschaftEnumerator_ZumAnfang(walk, exc), exc));
    ASSERT_TRUE(Gelingt(EigenschaftEnumerator_IstBeendet(walk, &ende, exc), exc));
    EXPECT_EQ(ende, 0);

    ASSERT_TRUE(Gelingt(Objektart_GibBasisobjektarten(Art("Abschnitt"), &block, exc), exc));
    EXPECT_EQ(Arten(block), std::vector<std::string>{"Abschnitt_oder_Ast"});
    ASSERT_TRUE(Gelingt(Objektart_GibUnterobjektarten(Art("Abschnitt_oder_Ast"), &block, exc), exc));
    std::vector<std::string> unter = Arten(block);
    std::sort(unter.begin(), unter.end());
    EXPECT_EQ(unter, (std::vector<std::string>{"Abschnitt", "Ast"}));
    ASSERT_TRUE(Gelingt(Objektart_GibBasisobjektarten(Art("Konzept"), &block, exc), exc));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->nAnzahl, 0);
    EXPECT_EQ(block->nTyp, 98);
    VernichteCollection(block);

    // Every type of the version, by its enumerator.
    Griff arten;
    ASSERT_TRUE(Gelingt(Objektart_GibEnumerator(&arten, exc, version), exc));
    std::vector<std::string> namen;
    while (Gelingt(ObjektartEnumerator_IstBeendet(arten, &ende, exc), exc) && !ende) {
        void* art = nullptr;
        ASSERT_TRUE(Gelingt(ObjektartEnumerator_GibObjekt_Objektart(arten, &art, exc), exc));
        namen.push_back(Name(Objektart_GibName, art));
        ASSERT_TRUE(Gelingt(ObjektartEnumerator_Weiter(arten, exc), exc));
    }
    for (char const* name : {"Strasse", "Punkt", "Wertetest", "Strassenklasse"})
        EXPECT_NE(std::find(namen.begin(), namen.end(), name), namen.end()) << name;
}

TEST_F(StdCKatalog, KeyTablesHandOutTheirKeysAndNewEntries)
{
    void* klasse = Art("Strassenklasse");
    uint32_t laenge = 0;
    ASSERT_TRUE(Gelingt(Objektart_GibTabellenlaenge(klasse, &laenge, exc), exc));
    EXPECT_EQ(laenge, 5u);
    Griff kennungen;
    ASSERT_TRUE(Gelingt(Objektart_GibKennungen(klasse, &kennungen, exc), exc));
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_GibText(kennungen, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "TextListe[\"A\",\"B\",\"L\",\"K\",\"X\"]");
    // A new entry on every call, the caller's.
    Griff a, b;
    TextArg schluessel("A");
    ASSERT_TRUE(Gelingt(Objektart_GibEintrag_Text(klasse, &a, exc, schluessel), exc));
    ASSERT_TRUE(Gelingt(Objektart_GibEintrag_Text(klasse, &b, exc, schluessel), exc));
    EXPECT_NE(a.get(), b.get());
    void* langtext = nullptr;
    TextArg spalte("Langtext");
    ASSERT_TRUE(Gelingt(Fachobjekt_Gib(a, &langtext, exc, spalte), exc));
    ASSERT_TRUE(Gelingt(AnyType_Gib_Text(langtext, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "Bundesautobahn");
    Griff eins;
    ASSERT_TRUE(Gelingt(Objektart_GibEintrag_int(Art("Testtabelle_Ganz"), &eins, exc, 1), exc));
    // The entries as a value: the value and each entry are the caller's.
    Griff eintraege;
    ASSERT_TRUE(Gelingt(Objektart_GibEintraege(klasse, &eintraege, exc), exc));
    uint32_t anzahl = 0;
    ASSERT_TRUE(Gelingt(AnyType_GibAnzahl(eintraege, &anzahl, exc), exc));
    ASSERT_EQ(anzahl, 5u);
    std::vector<void*> objekte(anzahl);
    ASSERT_TRUE(Gelingt(AnyType_GibAlle_Fachobjekt(eintraege, exc, objekte.data()), exc));
    for (void* objekt : objekte)
        EXPECT_EQ(VerdilObjekt_Vernichte(objekt, nullptr), 0);
    // A key the table lacks, and no key table.
    TextArg fremd("Q");
    void* keiner = reinterpret_cast<void*>(0x77);
    EXPECT_NE(Scheitert(Objektart_GibEintrag_Text(klasse, &keiner, exc, fremd), exc).code, 0u);
    EXPECT_EQ(keiner, reinterpret_cast<void*>(0x77));
    EXPECT_EQ(Scheitert(Objektart_GibKennungen(Art("Punkt"), &keiner, exc), exc).code, 0xA0492006u);
    EXPECT_EQ(keiner, reinterpret_cast<void*>(0x77));
    // A free instance of a type.
    Griff punkt;
    ASSERT_TRUE(Gelingt(Objektart_GibInstanz(Art("Punkt"), &punkt, exc), exc));
    EXPECT_EQ(Name(Fachobjekt_GibObjektartname, punkt), "Punkt");
    void* bestand = reinterpret_cast<void*>(0x77);
    ASSERT_TRUE(Gelingt(Fachobjekt_GibDatenbestand(punkt, &bestand, exc), exc));
    EXPECT_EQ(bestand, nullptr);
}

// ------------------------------------------------------------ properties

TEST_F(StdCKatalog, APropertyIsFoundByNameOrGivesNone)
{
    void* ganz = E("Wertetest", "Ganz");
    EXPECT_EQ(Name(Eigenschaft_GibName, ganz), "Ganz");
    void* art = nullptr;
    ASSERT_TRUE(Gelingt(Eigenschaft_GibObjektart(ganz, &art, exc), exc));
    EXPECT_EQ(art, Art("Wertetest"));
    TextArg name("Ganz");
    void* mitVersion = nullptr;
    ASSERT_TRUE(Gelingt(Eigenschaft_Gib_1(&mitVersion, exc, name, Art("Wertetest"), version), exc));
    EXPECT_EQ(mitVersion, ganz);
    // A name the type lacks: 0 and no failure.
    TextArg fehlt("Gibtsnicht");
    void* keine = reinterpret_cast<void*>(0x77);
    ASSERT_TRUE(Gelingt(Eigenschaft_Gib_0(&keine, exc, fehlt, Art("Wertetest")), exc));
    EXPECT_EQ(keine, nullptr);
    // The version of another type is refused.
    keine = reinterpret_cast<void*>(0x77);
    Fehler const fremd = Scheitert(Eigenschaft_Gib_1(&keine, exc, name, Art("Wertetest"), version1015), exc);
    EXPECT_EQ(fremd.code, 0xA0492002u);
    EXPECT_NE(fremd.meldung.find("Wertetest"), std::string::npos) << fremd.meldung;
    EXPECT_EQ(keine, reinterpret_cast<void*>(0x77));
    // The catalogue keeps its definitions.
    EXPECT_EQ(VerdilObjekt_Vernichte(ganz, nullptr), 0);
    EXPECT_EQ(Name(Eigenschaft_GibName, ganz), "Ganz");
}

TEST_F(StdCKatalog, APropertysTypeAggregationCardinalityBoundsAndPattern)
{
    struct Fall {
        char const* name;
        int32_t typ;
        uint8_t mehrwertig, geordnet;
    } const faelle[] = {
        {"Ganz", 11, 0, 0}, {"Reell", 12, 0, 0}, {"Einfach", 13, 0, 0}, {"Lang", 21, 0, 0},
        {"Text_muster", 17, 0, 0}, {"Menge", 11, 1, 0}, {"Liste", 12, 1, 1}, {"r", 18, 1, 0},
    };
    for (Fall const& f : faelle) {
        void* e = E("Wertetest", f.name);
        int32_t typ = 0;
        ASSERT_TRUE(Gelingt(Eigenschaft_GibTyp(e, &typ, exc), exc));
        EXPECT_EQ(typ, f.typ) << f.name;
        EXPECT_EQ(Antwort(Eigenschaft_IstMehrwertig(e, &antwort, exc)), f.mehrwertig) << f.name;
        EXPECT_EQ(Antwort(Eigenschaft_IstGeordnet(e, &antwort, exc)), f.geordnet) << f.name;
    }
    ASSERT_TRUE(Gelingt(Eigenschaft_GibKardinalitaet(E("Wertetest", "Kard"), &block, exc), exc));
    EXPECT_EQ(block->nTyp, 11);
    EXPECT_EQ(Elemente<int32_t>(block), (std::vector<int32_t>{2, 5}));
    // Bounds as [bound, exclusive]; a missing bound is the type's extreme.
    ASSERT_TRUE(Gelingt(Eigenschaft_GibObergrenze_int(E("Wertetest", "Ganz"), &block, exc), exc));
    EXPECT_EQ(Elemente<int32_t>(block), (std::vector<int32_t>{10, 1}));
    ASSERT_TRUE(Gelingt(Eigenschaft_GibObergrenze_int(E("Wertetest", "Ganz_inkl"), &block, exc), exc));
    EXPECT_EQ(Elemente<int32_t>(block), (std::vector<int32_t>{10, 0}));
    ASSERT_TRUE(Gelingt(Eigenschaft_GibUntergrenze_int(E("Wertetest", "Ganz_inkl"), &block, exc), exc));
    EXPECT_EQ(Elemente<int32_t>(block), (std::vector<int32_t>{INT_MIN, 1}));
    ASSERT_TRUE(Gelingt(Eigenschaft_GibUntergrenze_double(E("Wertetest", "Reell"), &block, exc), exc));
    EXPECT_EQ(block->nTyp, 12);
    EXPECT_EQ(Elemente<double>(block), (std::vector<double>{-1.5, 1.0}));
    ASSERT_TRUE(Gelingt(Eigenschaft_GibObergrenze_UINT64(E("Wertetest", "Lang_offen"), &block, exc), exc));
    EXPECT_EQ(block->nTyp, 21);
    EXPECT_EQ(Elemente<uint64_t>(block), (std::vector<uint64_t>{UINT64_MAX, 1}));
    ASSERT_TRUE(Gelingt(Eigenschaft_GibObergrenze_float(E("Wertetest", "Einfach"), &block, exc), exc));
    EXPECT_EQ(block->nTyp, 13);
    EXPECT_EQ(Elemente<float>(block), (std::vector<float>{3.4028235e38f, 1.0f}));
    Collection* unveraendert = reinterpret_cast<Collection*>(0x77);
    Fehler const fehler = Scheitert(Eigenschaft_GibObergrenze_double(E("Wertetest", "Ganz"), &unveraendert, exc), exc);
    EXPECT_EQ(fehler.code, kTypUngueltig);
    EXPECT_EQ(fehler.meldung, "Eigenschaft Ganz: Einschränkung vom Datentyp double ist nicht möglich.");
    EXPECT_EQ(unveraendert, reinterpret_cast<Collection*>(0x77));

    uint32_t laenge = 0;
    ASSERT_TRUE(Gelingt(Eigenschaft_GibLaenge(E("Wertetest", "Text_laenge"), &laenge, exc), exc));
    EXPECT_EQ(laenge, 10u);
    ASSERT_TRUE(Gelingt(Eigenschaft_GibLaengeMin(E("Wertetest", "Text_laenge"), &laenge, exc), exc));
    EXPECT_EQ(laenge, 2u);
    EXPECT_EQ(Name(Eigenschaft_GibMuster, E("Wertetest", "Text_muster")), "[A-Z]{2}[0-9]+");

    // Values against the definition's own rules.
    void* ganz = E("Wertetest", "Ganz");
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_int(ganz, &antwort, exc, 9)), 1);
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_int(ganz, &antwort, exc, 10)), 0);
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_double(ganz, &antwort, exc, 1.0)), 0) << "another type";
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_UINT64(E("Wertetest", "Lang"), &antwort, exc, 0)), 1);
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_float(E("Wertetest", "Einfach"), &antwort, exc, 1.5f)), 1);
    void* muster = E("Wertetest", "Text_muster");
    TextArg passt("AB12"), passtNicht("ab"), leer("");
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_Text(muster, &antwort, exc, passt)), 1);
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_Text(muster, &antwort, exc, passtNicht)), 0);
    EXPECT_EQ(Antwort(Eigenschaft_IstZugelassen_Text(muster, &antwort, exc, leer)), 0);
}

TEST_F(StdCKatalog, RelationsTheirPartnersAndKeyTableColumns)
{
    void* relation = E("Strasse", "hat_Strassenbezugsobjekt");
    void* ziel = nullptr;
    ASSERT_TRUE(Gelingt(Eigenschaft_GibAssoziation(relation, &ziel, exc), exc));
    EXPECT_EQ(ziel, Art("Abschnitt_oder_Ast"));
    EXPECT_EQ(Name(Eigenschaft_GibInverse, relation), "zu_Strasse");
    void* partner = nullptr;
    ASSERT_TRUE(Gelingt(Eigenschaft_GibPartner(relation, &partner, exc), exc));
    EXPECT_EQ(partner, E("Abschnitt_oder_Ast", "zu_Strasse"));
    void* herkunft = nullptr;
    ASSERT_TRUE(Gelingt(Eigenschaft_GibHerkunft(relation, &herkunft, exc), exc));
    EXPECT_EQ(herkunft, Art("Strasse"));
    ASSERT_TRUE(Gelingt(Eigenschaft_GibAssoziation(E("Wertetest", "Ganz"), &ziel, exc), exc));
    EXPECT_EQ(ziel, nullptr);
    ASSERT_TRUE(Gelingt(Eigenschaft_GibVerbundeneEigenschaften(relation, &block, exc), exc));
    EXPECT_EQ(block->nTyp, 99);
    EXPECT_TRUE(Elemente<void*>(block).empty());

    // A long-text column of a key table translates its keys.
    void* spalte = E("Baulast_Strassenklasse", "Bezeichnung_BSK");
    EXPECT_EQ(Antwort(Eigenschaft_IstLangtext(spalte, &antwort, exc)), 1);
    EXPECT_EQ(Antwort(Eigenschaft_IstKennung(E("Baulast_Strassenklasse", "Schluessel_BSK"), &antwort, exc)), 1);
    Griff wert;
    TextArg eins("1");
    ASSERT_TRUE(Gelingt(Eigenschaft_GibTabellenwert_1(spalte, &wert, exc, eins), exc));
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_GibText(wert, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "\"Bund\"");
    Griff alle;
    ASSERT_TRUE(Gelingt(Eigenschaft_GibTabellenwerte(spalte, &alle, exc), exc));
    uint32_t anzahl = 0;
    ASSERT_TRUE(Gelingt(AnyType_GibAnzahl(alle, &anzahl, exc), exc));
    EXPECT_GE(anzahl, 2u);
}

// ------------------------------------------------------------ filters

TEST_F(StdCKatalog, AFilterOfAListItsInversionAndTheTypeHierarchy)
{
    void* strasse = Art("Strasse");
    void* abschnitt = Art("Abschnitt");
    void* ast = Art("Ast");
    Collection* liste = Liste({strasse, abschnitt});
    Griff filter;
    ASSERT_TRUE(Gelingt(Objektartfilter_Erzeuge_1(&filter, exc, liste), exc));
    uint32_t anzahl = 0;
    ASSERT_TRUE(Gelingt(Objektartfilter_GibAnzahl(filter, &anzahl, exc), exc));
    EXPECT_EQ(anzahl, 2u);
    struct Fall {
        void* art;
        uint8_t enthalten; // not inverted; the inverted filter answers the opposite
    } const faelle[] = {{strasse, 1}, {abschnitt, 1}, {ast, 0}};
    for (int32_t invertiert : {0, 1, 0x100}) {
        ASSERT_TRUE(Gelingt(Objektartfilter_Invertiere(filter, exc, invertiert), exc));
        uint8_t const umgekehrt = invertiert == 1 ? 1 : 0;
        EXPECT_EQ(Antwort(Objektartfilter_IstInvertiert(filter, &antwort, exc)), umgekehrt) << invertiert;
        for (Fall const& f : faelle) {
            EXPECT_EQ(Antwort(Objektartfilter_IstEnthalten(filter, &antwort, exc, f.art)), f.enthalten ^ umgekehrt);
            EXPECT_EQ(Antwort(Objektartfilter_PrueftObjektart(filter, &antwort, exc, f.art)), f.enthalten ^ umgekehrt);
        }
    }
    // The same block serves a second filter; it is unpacked once.
    void* const entpackt = EntpackeCollection(liste);
    Griff zweiter;
    ASSERT_TRUE(Gelingt(Objektartfilter_Erzeuge_0(&zweiter, exc), exc));
    EXPECT_EQ(Antwort(Objektartfilter_IstLeer(zweiter, &antwort, exc)), 1);
    ASSERT_TRUE(Gelingt(Objektartfilter_Setze(zweiter, exc, liste), exc));
    EXPECT_EQ(EntpackeCollection(liste), entpackt);
    ASSERT_TRUE(Gelingt(Objektartfilter_GibAnzahl(zweiter, &anzahl, exc), exc));
    EXPECT_EQ(anzahl, 2u);
    VernichteCollection(liste);
    EXPECT_EQ(Antwort(Objektartfilter_IstEnthalten(zweiter, &antwort, exc, abschnitt)), 1)
        << "the filter keeps its own entries";
    ASSERT_TRUE(Gelingt(Objektartfilter_Entferne(zweiter, exc, abschnitt), exc));
    ASSERT_TRUE(Gelingt(Objektartfilter_Entferne(zweiter, exc, nullptr), exc));
    EXPECT_EQ(Antwort(Objektartfilter_IstEnthalten(zweiter, &antwort, exc, abschnitt)), 0);
    ASSERT_TRUE(Gelingt(Objektartfilter_Setze(zweiter, exc, nullptr), exc));
    EXPECT_EQ(Antwort(Objektartfilter_IstLeer(zweiter, &antwort, exc)), 1);

    // A supertype lets its subtypes through the hierarchy check only.
    Griff obertyp;
    ASSERT_TRUE(Gelingt(Objektartfilter_Erzeuge_0(&obertyp, exc), exc));
    ASSERT_TRUE(Gelingt(Objektartfilter_FuegeHinzu(obertyp, exc, Art("Abschnitt_oder_Ast")), exc));
    ASSERT_TRUE(Gelingt(Objektartfilter_FuegeHinzu(obertyp, exc, nullptr), exc));
    EXPECT_EQ(Antwort(Objektartfilter_PrueftTyp(obertyp, &antwort, exc, ast)), 1);
    EXPECT_EQ(Antwort(Objektartfilter_PrueftObjektart(obertyp, &antwort, exc, ast)), 0);
    Griff kopie;
    ASSERT_TRUE(Gelingt(Objektartfilter_Kopiere(obertyp, &kopie, exc), exc));
    EXPECT_NE(kopie.get(), obertyp.get());
    EXPECT_EQ(Antwort(Objektartfilter_PrueftTyp(kopie, &antwort, exc, ast)), 1);
}

TEST_F(StdCKatalog, AFilterHoldsTypesOfOneVersionAndABlockOfTheOtherKindIsNone)
{
    void* alt = Art("Strasse", version1015);
    Collection* gemischt = Liste({Art("Strasse"), alt});
    void* filter = reinterpret_cast<void*>(0x77);
    Fehler const fehler = Scheitert(Objektartfilter_Erzeuge_1(&filter, exc, gemischt), exc);
    EXPECT_EQ(fehler.code, kVersionVerschieden);
    EXPECT_EQ(fehler.meldung, "Versionen dürfen sich nicht unterscheiden in Objektartfilter.");
    EXPECT_EQ(filter, reinterpret_cast<void*>(0x77));
    VernichteCollection(gemischt);
    Griff eins;
    ASSERT_TRUE(Gelingt(Objektartfilter_Erzeuge_0(&eins, exc), exc));
    ASSERT_TRUE(Gelingt(Objektartfilter_FuegeHinzu(eins, exc, Art("Strasse")), exc));
    EXPECT_EQ(Scheitert(Objektartfilter_FuegeHinzu(eins, exc, alt), exc).code, kVersionVerschieden);
    // A set block and no block both make an empty filter.
    Collection* menge = ErzeugeCollection(1, 98, 1, 1);
    static_cast<void**>(VerdilC_Elemente(menge))[0] = Art("Strasse");
    for (Collection* c : {menge, static_cast<Collection*>(nullptr)}) {
        Griff leer;
        ASSERT_TRUE(Gelingt(Objektartfilter_Erzeuge_1(&leer, exc, c), exc));
        EXPECT_EQ(Antwort(Objektartfilter_IstLeer(leer, &antwort, exc)), 1);
    }
    VernichteCollection(menge);
}

// ------------------------------------------------------------ binary data

TEST_F(StdCKatalog, BinaryDataIsWrittenThroughItsOutputAndReadThroughItsInput)
{
    Griff daten;
    ASSERT_TRUE(Gelingt(Binaerdaten_Erzeuge(&daten, exc), exc));
    uint32_t anzahl = 77;
    ASSERT_TRUE(Gelingt(Binaerdaten_GibAnzahl(daten, &anzahl, exc), exc));
    EXPECT_EQ(anzahl, 0u);
    Griff aus;
    ASSERT_TRUE(Gelingt(Binaerdaten_GibAusgabe(daten, &aus, exc), exc));
    auto* ausgabe = dynamic_cast<Verdil::Ausgabe*>(static_cast<Verdil::VerdilObjekt*>(aus.get()));
    ASSERT_NE(ausgabe, nullptr);
    for (int zeichen : {int{'V'}, int{'K'}, -1})
        ausgabe->SchreibeZeichen(zeichen);
    ausgabe->Schliesse();
    ASSERT_TRUE(Gelingt(Binaerdaten_GibAnzahl(daten, &anzahl, exc), exc));
    EXPECT_EQ(anzahl, 3u);
    void const* puffer = nullptr;
    ASSERT_TRUE(Gelingt(Binaerdaten_GibPuffer(daten, &puffer, exc), exc));
    EXPECT_EQ(std::string(static_cast<char const*>(puffer), 3), "VK\xFF");
    Griff kopie;
    ASSERT_TRUE(Gelingt(Binaerdaten_Kopiere(daten, &kopie, exc), exc));
    EXPECT_NE(kopie.get(), daten.get());
    // Both input forms read the same bytes.
    for (int form = 0; form < 2; ++form) {
        Griff ein;
        ASSERT_TRUE(Gelingt(form == 0 ? Binaerdaten_GibEingabe_0(kopie, &ein, exc)
                                      : Binaerdaten_GibEingabe_1(kopie, &ein, exc, 0x100),
                            exc));
        auto* eingabe = dynamic_cast<Verdil::Eingabe*>(static_cast<Verdil::VerdilObjekt*>(ein.get()));
        ASSERT_NE(eingabe, nullptr);
        std::string gelesen;
        while (!eingabe->IstBeendet())
            gelesen += static_cast<char>(eingabe->LiesZeichen());
        EXPECT_EQ(gelesen, "VK\xFF") << form;
    }
}

} // namespace
} // namespace StdCProbe
