// Profiles through the C functions: the standard profile of a version, which
// answers from the catalogue, and the good profile file of the profile tests with
// a profile of data-type members beside it: what they allow, their restrictions
// of properties and object types, their key tables, reference systems and
// code-list versions, the objects they lend, and the failures of an outdated
// profile.

#include "Fehlercodes.h"
#include "StdCProbe.h"

#include "AufzaehlungenUmgebung.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Profil.h"
#include "Enumerator.h"
#include "Umgebung.h"
#include "Version.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Inside the probe's namespace, whose helpers come before the kernel's names
// that other tests of a unity batch bring in.
namespace StdCProbe {
namespace {

// The codes are unsigned because their top bit is set: 0xA0499001 does not fit the int32_t that
// the functions return. Scheitert casts the returned value to uint32_t, so Fehler::code can be
// compared with these constants directly.
constexpr uint32_t kProfilFehler = 0xA0499001u;
constexpr uint32_t kFehlerLesen = 0xA0490009u;

// Read in binary mode, so the copy in the test's directory has the same bytes, line ends included.
// A path that cannot be opened gives an empty text and reports nothing here.
std::string Datei(std::string const& pfad)
{
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << ein.rdbuf();
    return inhalt.str();
}

// A profile directory with the good file and the data-type profile, the
// directory the profile path names while a test runs.
class StdCProfil : public ::testing::Test {
protected:
    // The order matters: the files are written before es_Profile names their directory, and the
    // path is set before the profile is made, since setting it afterwards would outdate gut.
    // Version 2, 19 is the "2.019" in the names of both profiles. When an ASSERT fails here,
    // GoogleTest skips the test body but still runs TearDown.
    void SetUp() override
    {
        using namespace Verdil;
        Umgebung::SetzeEinstellung<Text>(es_XMLSchema, Text(Testhilfe::kSchemaVerzeichnis));
        Umgebung::SetzeEinstellung<bool>(es_XMLSchemavalidierung, true);
        ordner.Schreibe("gut.xml", Datei(std::string(Testhilfe::kProfildaten) + "/gut.xml"));
        ordner.Schreibe("datentyp.xml", Datei(std::string(Testhilfe::kProfildaten) + "/datentyp.xml"));
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text());
        Umgebung::SetzeEinstellung<Text>(es_Profile, Text(ordner.Pfad().c_str()));
        ASSERT_TRUE(Gelingt(Version_Erzeuge_0(&version, exc, 2, 19), exc));
        ASSERT_TRUE(Gelingt(Profil_GibStandardprofil(&standard, exc, version), exc));
        TextArg name("Testprofil 2.019");
        ASSERT_TRUE(Gelingt(Profil_Erzeuge(&gut, exc, name, version), exc));
    }
    // The setting is made through a static function and would outlive the fixture, so the path is
    // cleared for the tests that follow. TearDown runs before the members are destroyed: the Griff
    // of gut frees its profile after the path has changed and still expects 0, so an outdated
    // profile must remain destroyable. The two schema settings keep their values.
    void TearDown() override { Verdil::Umgebung::SetzeEinstellung<Verdil::Text>(Verdil::es_Profile, Verdil::Text()); }

    // The member hides the free function of the same name, so the call must be qualified. The
    // result is lent by the catalogue and must not go into a Griff, which would try to free it.
    void* Art(char const* name) { return StdCProbe::Art(version, name); }
    void* E(char const* art, char const* name) { return Eigenschaft(version, art, name); }
    // Meant for calls that write to the member antwort: the argument, and with it the call, is
    // evaluated first, then the body checks rc and exc and reads the member. After a failed call
    // the value returned is whatever the member held, beside the reported failure. EXPECT_TRUE is
    // used because GoogleTest's ASSERT macros need a function returning void.
    uint8_t Antwort(int32_t rc)
    {
        EXPECT_TRUE(Gelingt(rc, exc));
        return antwort;
    }
    // Like Antwort, but through the member block. The parameter code is the expected nTyp, and T
    // must have the width that goes with it: 11 with int32_t, 12 with double, 13 with float, 21
    // with uint64_t, 101 with handles. A null block gives an empty vector, so an expected empty
    // result covers both no block and a block without elements. Elemente frees the block and sets
    // the member to null for the next call.
    template <class T>
    std::vector<T> Paar(int32_t rc, int code)
    {
        EXPECT_TRUE(Gelingt(rc, exc));
        if (block == nullptr)
            return {};
        EXPECT_EQ(block->nTyp, code);
        EXPECT_EQ(block->nArt, 2);
        return Elemente<T>(block);
    }
    // The names of the object types an enumerator walks.
    std::vector<std::string> Arten(void* e)
    {
        std::vector<std::string> namen;
        uint8_t ende = 0;
        // The enumerator stands on its first object from the start, so the loop asks for the end
        // before it reads and advances last. A failed IstBeendet ends the loop as well. The type
        // handles are lent and stay unfreed; the name texts are freed in Zeichen.
        while (Gelingt(ObjektartEnumerator_IstBeendet(e, &ende, exc), exc) && !ende) {
            void* art = nullptr;
            EXPECT_TRUE(Gelingt(ObjektartEnumerator_GibObjekt_Objektart(e, &art, exc), exc));
            CText* t = nullptr;
            EXPECT_TRUE(Gelingt(Objektart_GibName(art, &t, exc), exc));
            namen.push_back(Zeichen(t));
            EXPECT_TRUE(Gelingt(ObjektartEnumerator_Weiter(e, exc), exc));
        }
        return namen;
    }

    // Members are destroyed in reverse order of declaration: gut and standard go before the
    // version they were made with, and the directory goes last.
    Verdil::Testhilfe::Ordner ordner;
    // One variable serves call after call. Gelingt frees it when a call has failed and Scheitert
    // frees it after an expected failure, so the next call finds it null. An exception left in it
    // would make Gelingt report the next call as failed even with code 0.
    Exc exc;
    Griff version, standard, gut;
    // Neither 0 nor 1, so a first call that reports success without writing its answer fails the
    // comparison. Later calls start from the previous answer unless the test sets the value again.
    uint8_t antwort = 0xA5;
    Collection* block = nullptr;
};

TEST_F(StdCProfil, TheStandardProfileAnswersFromTheCatalogue)
{
    EXPECT_EQ(Antwort(Profil_IstStandardprofil(standard, &antwort, exc)), 1);
    // Not being valid does not make this profile unusable: the queries below succeed on it. Code
    // that needs to know whether a named profile was found must therefore tell the standard
    // profile apart first.
    EXPECT_EQ(Antwort(Profil_IstGueltig(standard, &antwort, exc)), 0);
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Profil_GibName(standard, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "Standardprofil 2.019");
    ASSERT_TRUE(Gelingt(Profil_GibDateiname(standard, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "");

    // Every instantiable type, no abstract one.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Objektart_0(standard, &antwort, exc, Art("Punkt"))), 1);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Objektart_0(standard, &antwort, exc, Art("Linienelement_3D"))), 0);
    // A null type is answered with 0 in this form. The form that also takes a relation treats a
    // null type as a failure.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Objektart_0(standard, &antwort, exc, nullptr)), 0);
    // Values within the catalogue's own bounds: Ganz is [0, 10).
    void* ganz = E("Wertetest", "Ganz");
    // The values lie on both sides of each bound: 0 and 9 are the least and greatest integers in
    // [0, 10), -1 and 10 the nearest ones outside.
    struct Fall {
        int32_t wert;
        uint8_t zugelassen;
    } const faelle[] = {{0, 1}, {9, 1}, {10, 0}, {-1, 0}};
    for (Fall const& f : faelle)
        EXPECT_EQ(Antwort(Profil_IstZugelassen_int_0(standard, &antwort, exc, f.wert, ganz)), f.zugelassen) << f.wert;
    // A missing property, or one of another data type, is a plain "no" when a value is checked:
    // the call succeeds and answers 0. The queries for bounds, lengths and patterns fail for the
    // same argument.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_int_0(standard, &antwort, exc, 5, nullptr)), 0);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_int_0(standard, &antwort, exc, 5, E("Wertetest", "Text_muster"))), 0);
    // A bound is a pair of the value and a flag, where 1 means that the value itself is excluded:
    // {10, 1} reads "below 10" and {0, 0} reads "from 0 on". A cardinality pair has no flag, it is
    // minimum and maximum, with 2147483647, the largest int32_t, as the open maximum.
    EXPECT_EQ(Paar<int32_t>(Profil_GibObergrenze_int_0(standard, &block, exc, ganz), 11),
              (std::vector<int32_t>{10, 1}));
    EXPECT_EQ(Paar<int32_t>(Profil_GibUntergrenze_int_0(standard, &block, exc, ganz), 11),
              (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Paar<int32_t>(Profil_GibKardinalitaet_0(standard, &block, exc, E("Wertetest", "Kard")), 11),
              (std::vector<int32_t>{2, 5}));
    EXPECT_EQ(Paar<int32_t>(Profil_GibKardinalitaet_1(standard, &block, exc, Art("Strasse")), 11),
              (std::vector<int32_t>{0, 2147483647}));
    uint32_t laenge = 0;
    ASSERT_TRUE(Gelingt(Profil_GibLaenge_0(standard, &laenge, exc, E("Wertetest", "Text_laenge")), exc));
    EXPECT_EQ(laenge, 10u);
    ASSERT_TRUE(Gelingt(Profil_GibLaengeMin_0(standard, &laenge, exc, E("Wertetest", "Text_laenge")), exc));
    EXPECT_EQ(laenge, 2u);
    ASSERT_TRUE(Gelingt(Profil_GibMuster_0(standard, &t, exc, E("Wertetest", "Text_muster")), exc));
    EXPECT_EQ(Zeichen(t), "[A-Z]{2}[0-9]+");
    // No code-list versions and reference systems: everything is allowed.
    EXPECT_TRUE(Paar<void*>(Profil_GibFblVersionen(standard, &block, exc), 101).empty());
    EXPECT_TRUE(Paar<int32_t>(Profil_GibKoordRefSys(standard, &block, exc), 97).empty());
}

TEST_F(StdCProfil, ARestrictionOfAnotherTypeIsRefusedAndMakesNoBlock)
{
    // The functions share one signature, so a table can hold them. The last argument is a property
    // for the forms ending in _0 and an enumerator for the one ending in _1; being void*, both
    // fit, and the null of the last two cases stands for either.
    struct Fall {
        int32_t (*funktion)(void*, Collection**, void**, void*);
        char const* eigenschaft; // of Wertetest; null: none
        char const* meldung;
    } const faelle[] = {
        {Profil_GibObergrenze_int_0, "Reell", "Eigenschaft Reell: Einschränkung vom Datentyp int ist nicht möglich."},
        {Profil_GibUntergrenze_UINT64_0, "Ganz",
         "Eigenschaft Ganz: Einschränkung vom Datentyp long int ist nicht möglich."},
        {Profil_GibObergrenze_double_0, nullptr,
         "Eigenschaft <fehlt>: Einschränkung vom Datentyp double ist nicht möglich."},
        {Profil_GibUntergrenze_float_1, nullptr, "Eigenschaft-Enumerator: Intervallgrenze (float) kann nicht bestimmt werden."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.meldung);
        // An address that is only compared and not read through. If it is still there after the
        // failure, the function has left its result variable alone; a null start value could not
        // tell "untouched" from "set to null".
        Collection* unveraendert = reinterpret_cast<Collection*>(0x77);
        void* e = f.eigenschaft ? E("Wertetest", f.eigenschaft) : nullptr;
        // The message names the data type the function asks about, not that of the property: the
        // UINT64 query on the int property Ganz complains of "long int". A missing property
        // appears as "<fehlt>".
        Fehler const fehler = Scheitert(f.funktion(gut, &unveraendert, exc, e), exc);
        EXPECT_EQ(fehler.code, kTypUngueltig);
        EXPECT_EQ(fehler.meldung, f.meldung);
        EXPECT_EQ(unveraendert, reinterpret_cast<Collection*>(0x77));
    }
    uint32_t laenge = 77;
    // The standard profile refuses a mismatched query just as the loaded one does, and 77 shows
    // that the length was not written.
    Fehler const fehler = Scheitert(Profil_GibLaenge_0(standard, &laenge, exc, E("Wertetest", "Ganz")), exc);
    EXPECT_EQ(fehler.code, kTypUngueltig);
    EXPECT_EQ(fehler.meldung, "Eigenschaft Ganz: Länge ist mit Datentyp nicht verträglich.");
    EXPECT_EQ(laenge, 77u);
    CText* t = nullptr;
    EXPECT_EQ(Scheitert(Profil_GibMuster_0(standard, &t, exc, nullptr), exc).meldung,
              "Eigenschaft <fehlt>: Muster ist mit Datentyp nicht verträglich.");
    EXPECT_EQ(t, nullptr);
}

TEST_F(StdCProfil, ALoadedProfileNarrowsBoundsLengthsPatternsAndCardinalities)
{
    EXPECT_EQ(Antwort(Profil_IstStandardprofil(gut, &antwort, exc)), 0);
    EXPECT_EQ(Antwort(Profil_IstGueltig(gut, &antwort, exc)), 1);
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Profil_GibDateiname(gut, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), ordner.Pfad() + "/gut.xml");

    EXPECT_EQ(Paar<int32_t>(Profil_GibObergrenze_int_0(gut, &block, exc, E("Wertetest", "Ganz")), 11),
              (std::vector<int32_t>{10, 1}));
    // Together the two pairs say 5 < x <= 50: the lower bound 5 has flag 1, the upper bound 50 has
    // flag 0. The value checks of the next test agree: 5 is refused, 6 admitted, 51 refused.
    EXPECT_EQ(Paar<int32_t>(Profil_GibUntergrenze_int_0(gut, &block, exc, E("Wertetest", "Ganz100")), 11),
              (std::vector<int32_t>{5, 1}));
    EXPECT_EQ(Paar<int32_t>(Profil_GibObergrenze_int_0(gut, &block, exc, E("Wertetest", "Ganz100")), 11),
              (std::vector<int32_t>{50, 0}));
    // Comparing floating-point values exactly is sound here, since 100.5 and 2.5 have exact binary
    // representations.
    EXPECT_EQ(Paar<double>(Profil_GibObergrenze_double_0(gut, &block, exc, E("Wertetest", "Reell")), 12),
              (std::vector<double>{100.5, 0.0}));
    EXPECT_EQ(Paar<float>(Profil_GibObergrenze_float_0(gut, &block, exc, E("Wertetest", "Einfach")), 13),
              (std::vector<float>{2.5f, 1.0f}));
    // Unsigned 64-bit elements are eight bytes wide.
    EXPECT_EQ(Paar<uint64_t>(Profil_GibObergrenze_UINT64_0(gut, &block, exc, E("Wertetest", "Lang_offen")), 21),
              (std::vector<uint64_t>{18000000000000000000ull, 0}));
    // The upper bound above, 18000000000000000000, exceeds the largest signed 64-bit value,
    // 9223372036854775807, so reading these pairs as a signed type would turn it negative.
    EXPECT_EQ(Paar<uint64_t>(Profil_GibUntergrenze_UINT64_0(gut, &block, exc, E("Wertetest", "Lang_offen")), 21),
              (std::vector<uint64_t>{3, 0}));
    uint32_t laenge = 0;
    // Both ends of the length move inwards: the catalogue gives 2 to 10, this profile 3 to 8.
    ASSERT_TRUE(Gelingt(Profil_GibLaenge_0(gut, &laenge, exc, E("Wertetest", "Text_laenge")), exc));
    EXPECT_EQ(laenge, 8u);
    ASSERT_TRUE(Gelingt(Profil_GibLaengeMin_0(gut, &laenge, exc, E("Wertetest", "Text_laenge")), exc));
    EXPECT_EQ(laenge, 3u);
    ASSERT_TRUE(Gelingt(Profil_GibMuster_0(gut, &t, exc, E("Wertetest", "Text_muster")), exc));
    EXPECT_EQ(Zeichen(t), "[A-Z]{2}[0-9]");
    // Cardinalities of a type's objects and of a property's values.
    EXPECT_EQ(Paar<int32_t>(Profil_GibKardinalitaet_1(gut, &block, exc, Art("Strasse")), 11),
              (std::vector<int32_t>{1, 3}));
    // Without a type there is no restriction to look up, and the answer is the open range instead
    // of a failure.
    EXPECT_EQ(Paar<int32_t>(Profil_GibKardinalitaet_1(gut, &block, exc, nullptr), 11),
              (std::vector<int32_t>{0, 2147483647}));
    std::vector<int32_t> const kard = Paar<int32_t>(Profil_GibKardinalitaet_0(gut, &block, exc, E("Wertetest", "Kard")), 11);
    ASSERT_EQ(kard.size(), 2u);
    // The catalogue's minimum for Kard is 2; the profile raises it to 3.
    EXPECT_EQ(kard[0], 3);
    EXPECT_EQ(Paar<int32_t>(Profil_GibKardinalitaet_0(gut, &block, exc, E("Wertetest", "Menge")), 11)[1], 0);
    // Each pair is a block of its own.
    Collection* a = nullptr;
    Collection* b = nullptr;
    ASSERT_TRUE(Gelingt(Profil_GibKardinalitaet_1(gut, &a, exc, Art("Strasse")), exc));
    ASSERT_TRUE(Gelingt(Profil_GibKardinalitaet_1(gut, &b, exc, Art("Strasse")), exc));
    EXPECT_NE(a, b);
    // The first block is freed before the second is read, so the values of b cannot depend on
    // memory that belongs to a.
    VernichteCollection(a);
    EXPECT_EQ(Elemente<int32_t>(b), (std::vector<int32_t>{1, 3}));
}

TEST_F(StdCProfil, ALoadedProfileAdmitsValuesWithinItsOwnAndTheCataloguesRules)
{
    // The value checks differ in the type of their value argument, so each case wraps its call in
    // a std::function with the value already bound. The loop then supplies only what is common:
    // profile, answer, exception variable and property.
    struct Fall {
        char const* eigenschaft;
        std::function<int32_t(void*, uint8_t*, void**, void*)> pruefe;
        uint8_t zugelassen;
        char const* was;
    };
    auto ganz = [](int32_t w) {
        return [w](void* p, uint8_t* r, void** x, void* e) { return Profil_IstZugelassen_int_0(p, r, x, w, e); };
    };
    auto reell = [](double w) {
        return [w](void* p, uint8_t* r, void** x, void* e) { return Profil_IstZugelassen_double_0(p, r, x, w, e); };
    };
    auto einfach = [](float w) {
        return [w](void* p, uint8_t* r, void** x, void* e) { return Profil_IstZugelassen_float_0(p, r, x, w, e); };
    };
    auto lang = [](uint64_t w) {
        return [w](void* p, uint8_t* r, void** x, void* e) { return Profil_IstZugelassen_UINT64_0(p, r, x, w, e); };
    };
    // The lambda keeps only the pointer, which is enough because the cases pass string literals.
    // The interface's text buffer is made inside the call and freed when the call returns, so no
    // case holds a buffer while the table exists.
    auto text = [](char const* w) {
        return [w](void* p, uint8_t* r, void** x, void* e) {
            TextArg t(w);
            return Profil_IstZugelassen_Text_0(p, r, x, t, e);
        };
    };
    Fall const faelle[] = {
        {"Ganz", ganz(9), 1, "9 < 10"},         {"Ganz", ganz(10), 0, "10 excluded"},
        {"Ganz100", ganz(5), 0, "5 excluded"},  {"Ganz100", ganz(6), 1, "6 > 5"},
        {"Ganz100", ganz(51), 0, "51 > 50"},    {"Reell", reell(100.5), 1, "100.5 included"},
        {"Reell", reell(100.51), 0, "over 100.5"}, {"Reell", reell(-1.0), 0, "the catalogue's -1.5 < x"},
        {"Einfach", einfach(2.0f), 1, "2 < 2.5"}, {"Einfach", einfach(2.5f), 0, "2.5 excluded"},
        {"Lang_offen", lang(2), 0, "2 < 3"},    {"Lang_offen", lang(3), 1, "3 included"},
        {"Text_muster", text("AB1"), 1, "pattern"}, {"Text_muster", text("A1"), 0, "pattern"},
        // A value's check asks for pattern, not length: objects are checked for that.
        {"Text_laenge", text("a"), 1, "shorter than 3"}, {"Text_laenge", text("abc"), 1, "3 to 8"},
        {"Text_laenge", ganz(3), 0, "a text property"},
    };
    for (Fall const& f : faelle) {
        // Set again before each case, because the member still holds the 0 or 1 of the case
        // before; a check that wrote nothing could otherwise pass by luck.
        antwort = 0xA5;
        ASSERT_TRUE(Gelingt(f.pruefe(gut, &antwort, exc, E("Wertetest", f.eigenschaft)), exc)) << f.was;
        EXPECT_EQ(antwort, f.zugelassen) << f.eigenschaft << ": " << f.was;
    }
    // The text the caller hands in stays as it was.
    TextArg muster("AB1");
    // The buffer is still owned by muster after the call, which is why its characters and its
    // length can be read here and why its destructor frees it.
    ASSERT_TRUE(Gelingt(Profil_IstZugelassen_Text_0(gut, &antwort, exc, muster, E("Wertetest", "Text_muster")), exc));
    EXPECT_STREQ(static_cast<CText*>(muster)->zeichen, "AB1");
    EXPECT_EQ(static_cast<CText*>(muster)->nLaenge, 3u);
}

TEST_F(StdCProfil, ALoadedProfileAdmitsTypesRelationTargetsReferenceSystemsAndCodeLists)
{
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Objektart_0(gut, &antwort, exc, Art("Strasse"))), 1);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Objektart_0(gut, &antwort, exc, Art("Fremddatenbestand"))), 0);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Eigenschaft(gut, &antwort, exc, E("Strasse", "Bezeichnung"))), 1);
    void* relation = E("Strasse", "hat_Strassenbezugsobjekt");
    // Abschnitt is one of the relation's targets enumerated below. Abschnitt_oder_Ast is not in
    // that list and is refused, though it is a type the catalogue knows.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Objektart_1(gut, &antwort, exc, Art("Abschnitt"), relation)), 1);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Objektart_1(gut, &antwort, exc, Art("Abschnitt_oder_Ast"), relation)), 0);
    uint8_t unveraendert = 0xA5;
    Fehler const ohne = Scheitert(Profil_IstZugelassen_Objektart_1(gut, &unveraendert, exc, nullptr, relation), exc);
    EXPECT_EQ(ohne.code, kTypUngueltig);
    EXPECT_EQ(ohne.meldung, "Profil, Methode IstZugelassen: Objektart ist nicht angegeben.");
    EXPECT_EQ(unveraendert, 0xA5);

    // The allowed targets of the relation, as an enumerator and as a count.
    Griff ziele;
    // The & of a Griff is overloaded and gives the address of the handle inside it, so the
    // function writes straight into the owner. The Griff should be empty at that moment, since a
    // handle it already held would be overwritten without being freed.
    ASSERT_TRUE(Gelingt(Profil_GibObjektarten_1(gut, &ziele, exc, relation), exc));
    EXPECT_EQ(Arten(ziele), (std::vector<std::string>{"Abschnitt", "Ast"}));
    uint32_t anzahl = 0;
    ASSERT_TRUE(Gelingt(Profil_GibAnzahlObjektarten_1(gut, &anzahl, exc, relation), exc));
    EXPECT_EQ(anzahl, 2u);
    Griff alle;
    ASSERT_TRUE(Gelingt(Profil_GibObjektarten_0(gut, &alle, exc), exc));
    std::vector<std::string> const arten = Arten(alle);
    ASSERT_TRUE(Gelingt(Profil_GibAnzahlObjektarten_0(gut, &anzahl, exc), exc));
    // The count and the walk must agree, as callers may size a buffer by one and fill it by the
    // other.
    EXPECT_EQ(anzahl, arten.size());
    EXPECT_NE(std::find(arten.begin(), arten.end(), "Strasse"), arten.end());
    EXPECT_EQ(std::find(arten.begin(), arten.end(), "Fremddatenbestand"), arten.end());
    // The property form needs a relation. Bezeichnung is an admitted property of Strasse but has
    // no target types, so the call fails instead of counting 0.
    Fehler const keine =
        Scheitert(Profil_GibAnzahlObjektarten_1(gut, &anzahl, exc, E("Strasse", "Bezeichnung")), exc);
    EXPECT_EQ(keine.meldung, "Profil, Methode GibAnzahlObjektarten: Eigenschaft ist keine Relation.");

    // Reference systems in the profile's order.
    EXPECT_EQ(Paar<int32_t>(Profil_GibKoordRefSys(gut, &block, exc), 97), (std::vector<int32_t>{25833, 31467, 25832}));
    Griff erlaubt, fremd;
    ASSERT_TRUE(Gelingt(Koordinate_Erzeuge_2(&erlaubt, exc, 3500000.0, 5800000.0, 31467), exc));
    ASSERT_TRUE(Gelingt(Koordinate_Erzeuge_2(&fremd, exc, 7.0, 51.0, 4326), exc));
    // The coordinate is judged by its reference system: 31467 is in the profile's list, 4326 is
    // not. The standard profile has an empty list, which means no restriction, and so admits the
    // 4326 coordinate below.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Koordinate(gut, &antwort, exc, erlaubt)), 1);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Koordinate(gut, &antwort, exc, fremd)), 0);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Koordinate(gut, &antwort, exc, nullptr)), 0);
    Griff punkt;
    ASSERT_TRUE(Gelingt(GeoPunkt_Erzeuge_1(&punkt, exc, erlaubt), exc));
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Geometrie(gut, &antwort, exc, punkt)), 1);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Koordinate(standard, &antwort, exc, fremd)), 1);

    // Code-list versions, lent by the profile, in its order.
    ASSERT_TRUE(Gelingt(Profil_GibFblVersionen(gut, &block, exc), exc));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->nTyp, 101);
    // Elemente frees the block, but the handles copied out of it stay usable in the loop below:
    // the block carries the handles, the profile owns the versions. None of them may be put into a
    // Griff.
    std::vector<void*> const versionen = Elemente<void*>(block);
    std::vector<std::string> texte;
    for (void* v : versionen) {
        CText* t = nullptr;
        ASSERT_TRUE(Gelingt(FblVersion_GibText(v, &t, exc), exc));
        texte.push_back(Zeichen(t));
        EXPECT_EQ(Antwort(Profil_IstZugelassen_FblVersion(gut, &antwort, exc, v)), 1);
    }
    EXPECT_EQ(texte, (std::vector<std::string>{"Fachbedeutungen Bayern 2.1", "Fachbedeutungen 1.6"}));
    Griff hessen;
    TextArg land("Hessen");
    // Unlike the versions lent above, this one is made by the caller, so a Griff frees it.
    ASSERT_TRUE(Gelingt(FblVersion_Erzeuge_1(&hessen, exc, 3, 0, land), exc));
    EXPECT_EQ(Antwort(Profil_IstZugelassen_FblVersion(gut, &antwort, exc, hessen)), 0);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_FblVersion(standard, &antwort, exc, hessen)), 1);
}

TEST_F(StdCProfil, KeyTablesGiveTheAllowedKeysAndLendTheirEntries)
{
    void* klasse = Art("Strassenklasse");
    Griff kennungen;
    // The keys come as a value owned by the caller, while the entries they name are lent by the
    // profile.
    ASSERT_TRUE(Gelingt(Profil_GibKennungen_0(gut, &kennungen, exc, klasse), exc));
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_GibText(kennungen, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "TextListe[\"A\",\"B\"]");
    uint32_t anzahl = 0;
    ASSERT_TRUE(Gelingt(Profil_GibAnzahlEintraege_0(gut, &anzahl, exc, klasse), exc));
    EXPECT_EQ(anzahl, 2u);
    // The standard profile allows every key of the table.
    ASSERT_TRUE(Gelingt(Profil_GibAnzahlEintraege_0(standard, &anzahl, exc, klasse), exc));
    EXPECT_EQ(anzahl, 5u);
    // No key table, or none at all: no keys.
    for (void* art : {Art("Punkt"), static_cast<void*>(nullptr)}) {
        // 77 proves that 0 is really written. Both arguments succeed with a count of 0 and an
        // unset value, so "no key table" needs no error handling in the caller.
        anzahl = 77;
        ASSERT_TRUE(Gelingt(Profil_GibAnzahlEintraege_0(gut, &anzahl, exc, art), exc));
        EXPECT_EQ(anzahl, 0u);
        Griff leer;
        ASSERT_TRUE(Gelingt(Profil_GibKennungen_0(gut, &leer, exc, art), exc));
        uint8_t unbelegt = 0;
        ASSERT_TRUE(Gelingt(AnyType_IstUnbelegt(leer, &unbelegt, exc), exc));
        EXPECT_EQ(unbelegt, 1);
    }

    // An entry is lent: the same handle twice, and freeing it is refused.
    TextArg a("A");
    void* eintrag = nullptr;
    void* nochmal = nullptr;
    ASSERT_TRUE(Gelingt(Profil_GibEintrag_Text(gut, &eintrag, exc, klasse, a), exc));
    ASSERT_TRUE(Gelingt(Profil_GibEintrag_Text(gut, &nochmal, exc, klasse, a), exc));
    EXPECT_EQ(eintrag, nochmal);
    // The refusal leaves the entry intact: it is read right below and compared and checked again
    // further on.
    EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(eintrag, exc), exc).code, kGesichert);
    void* langtext = nullptr;
    TextArg spalte("Langtext");
    ASSERT_TRUE(Gelingt(Fachobjekt_Gib(eintrag, &langtext, exc, spalte), exc));
    ASSERT_TRUE(Gelingt(AnyType_Gib_Text(langtext, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "Bundesautobahn");
    // A key the profile excludes from a table it does not extend.
    TextArg x("X");
    void* keiner = reinterpret_cast<void*>(0x77);
    Fehler const fehler = Scheitert(Profil_GibEintrag_Text(gut, &keiner, exc, klasse, x), exc);
    EXPECT_EQ(fehler.code, kProfilFehler);
    // Tests for a prefix: rfind with position 0 can match only at the start, so what follows the
    // key in the message is left open.
    EXPECT_EQ(fehler.meldung.rfind("Kennung nicht zugelassen: X", 0), 0u) << fehler.meldung;
    EXPECT_EQ(keiner, reinterpret_cast<void*>(0x77));
    keiner = reinterpret_cast<void*>(0x77);
    // With no type at all the call succeeds and writes null over the start value, whereas the
    // excluded key above is a failure that leaves it alone. A caller has to check for both.
    ASSERT_TRUE(Gelingt(Profil_GibEintrag_int(gut, &keiner, exc, nullptr, 1), exc));
    EXPECT_EQ(keiner, nullptr);
    // The entries as a value: its elements are the lent entries.
    Griff eintraege;
    ASSERT_TRUE(Gelingt(Profil_GibEintraege_0(gut, &eintraege, exc, klasse), exc));
    void* erstes = nullptr;
    // The first element is the very handle that asking for key "A" gave, so the value refers to
    // the profile's entries and not to copies.
    ASSERT_TRUE(Gelingt(AnyType_GibBei_Fachobjekt(eintraege, &erstes, exc, 0), exc));
    EXPECT_EQ(erstes, eintrag);
    Griff narrowed;
    ASSERT_TRUE(Gelingt(Profil_GibEintraege_1(gut, &narrowed, exc, klasse, E("Strasse", "Strassenklasse")), exc));
    ASSERT_TRUE(Gelingt(Profil_GibAnzahlEintraege_1(gut, &anzahl, exc, klasse, E("Strasse", "Strassenklasse")), exc));
    EXPECT_EQ(anzahl, 2u);

    // A key-table entry as the value of a property.
    void* relation = E("Strasse", "Strassenklasse");
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Fachobjekt_1(gut, &antwort, exc, eintrag, relation)), 1);
    Griff kreis;
    TextArg k("K");
    // This entry comes from the object type, not from the profile, and is owned by the caller. Its
    // key "K" exists in the table but is not among the profile's A and B, so gut refuses it and
    // the standard profile admits it.
    ASSERT_TRUE(Gelingt(Objektart_GibEintrag_Text(klasse, &kreis, exc, k), exc));
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Fachobjekt_1(gut, &antwort, exc, kreis, relation)), 0);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Fachobjekt_1(standard, &antwort, exc, kreis, relation)), 1);
}

// The enumerator forms ask about the member at the position of a walk over a
// data-type property's members that the same profile made; the forms of the
// key-table queries that take a walk deliver what their property forms do.
TEST_F(StdCProfil, TheEnumeratorFormsAnswerForTheMemberOfTheWalk)
{
    Griff datentyp;
    TextArg name("Datentypprofil");
    ASSERT_TRUE(Gelingt(Profil_Erzeuge(&datentyp, exc, name, version), exc));
    EXPECT_EQ(Antwort(Profil_IstGueltig(datentyp, &antwort, exc)), 1);
    void* baustein = E("Datentyptest", "Baustein");
    uint32_t anzahl = 0;
    ASSERT_TRUE(Gelingt(Profil_GibAnzahlEigenschaften_1(datentyp, &anzahl, exc, baustein), exc));
    EXPECT_EQ(anzahl, 2u);
    Griff walk;
    ASSERT_TRUE(Gelingt(Profil_GibEigenschaften_1(datentyp, &walk, exc, baustein), exc));
    // A new walk over a data-type property does not yet stand on a member: the first step leads to
    // "erstes", the second to the integer member. Without this step the queries below would ask
    // about the wrong position.
    ASSERT_TRUE(Gelingt(EigenschaftEnumerator_Weiter(walk, exc), exc));
    void* erstes = nullptr;
    ASSERT_TRUE(Gelingt(EigenschaftEnumerator_GibObjekt_Eigenschaft(walk, &erstes, exc), exc));
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Eigenschaft_GibName(erstes, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "erstes");
    EXPECT_EQ(Paar<int32_t>(Profil_GibKardinalitaet_2(datentyp, &block, exc, walk), 11), (std::vector<int32_t>{1, 1}));
    uint32_t laenge = 0;
    ASSERT_TRUE(Gelingt(Profil_GibLaenge_1(datentyp, &laenge, exc, walk), exc));
    EXPECT_EQ(laenge, 4u);
    ASSERT_TRUE(Gelingt(Profil_GibLaengeMin_1(datentyp, &laenge, exc, walk), exc));
    EXPECT_EQ(laenge, 2u);
    TextArg passend("abc");
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Text_1(datentyp, &antwort, exc, passend, walk)), 1);
    // A text for the integer member.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_int_1(datentyp, &antwort, exc, 1, walk)), 0);
    // The same walk handle now stands for the second member, so the same kinds of query give other
    // answers: its range is [0, 10), with 9 inside and 10 outside.
    ASSERT_TRUE(Gelingt(EigenschaftEnumerator_Weiter(walk, exc), exc));
    EXPECT_EQ(Paar<int32_t>(Profil_GibObergrenze_int_1(datentyp, &block, exc, walk), 11), (std::vector<int32_t>{10, 1}));
    EXPECT_EQ(Paar<int32_t>(Profil_GibUntergrenze_int_1(datentyp, &block, exc, walk), 11), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Antwort(Profil_IstZugelassen_int_1(datentyp, &antwort, exc, 9, walk)), 1);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_int_1(datentyp, &antwort, exc, 10, walk)), 0);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_int_1(datentyp, &antwort, exc, 9, nullptr)), 0);
    // Another profile refuses the walk.
    Collection* unveraendert = nullptr;
    // A walk is bound to the profile that made it. The message names IstZugelassen although a
    // cardinality was asked for, so a caller should go by the code, not by the method named in the
    // text.
    Fehler const fremd = Scheitert(Profil_GibKardinalitaet_2(gut, &unveraendert, exc, walk), exc);
    EXPECT_EQ(fremd.code, kTypUngueltig);
    EXPECT_EQ(fremd.meldung, "Profil, Methode IstZugelassen: Enumerator ist nicht für das befragte Profil definiert");
    EXPECT_EQ(unveraendert, nullptr);

    // The key-table forms with a walk: with none they answer for the whole table,
    // a walk of this profile is looked up, a type's walk has no member to ask for.
    void* klasse = Art("Strassenklasse");
    anzahl = 77;
    ASSERT_TRUE(Gelingt(Profil_GibAnzahlEintraege_2(gut, &anzahl, exc, klasse, nullptr), exc));
    EXPECT_EQ(anzahl, 2u);
    Griff kennungen;
    ASSERT_TRUE(Gelingt(Profil_GibKennungen_2(gut, &kennungen, exc, klasse, nullptr), exc));
    ASSERT_TRUE(Gelingt(AnyType_GibText(kennungen, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "TextListe[\"A\",\"B\"]");
    Griff typwalk;
    // This walk starts from an object type, the earlier one from a property. Only the latter has a
    // root property under which a key-table restriction can be looked up, hence the failure below.
    ASSERT_TRUE(Gelingt(Profil_GibEigenschaften_0(gut, &typwalk, exc, Art("Strasse")), exc));
    anzahl = 77;
    Fehler const ohneWurzel = Scheitert(Profil_GibAnzahlEintraege_2(gut, &anzahl, exc, klasse, typwalk), exc);
    EXPECT_EQ(ohneWurzel.code, kFehlerLesen);
    EXPECT_EQ(ohneWurzel.meldung, "Enumerator besitzt keine Wurzel-Eigenschaft");
    EXPECT_EQ(anzahl, 77u);
    void* keine = reinterpret_cast<void*>(0x77);
    EXPECT_EQ(Scheitert(Profil_GibKennungen_2(gut, &keine, exc, klasse, typwalk), exc).code, kFehlerLesen);
    EXPECT_EQ(keine, reinterpret_cast<void*>(0x77));
}

TEST_F(StdCProfil, DatasetsAndObjectsAreAdmittedAndTheObjectIsNotLeftPinned)
{
    using namespace Verdil;
    // A handle is the address of the VerdilObjekt part, so the void* goes back through
    // VerdilObjekt* before it is cast down to Version*, and the dataset's pointer is cast up
    // before it becomes a handle. Casting between void* and the derived class directly would be
    // wrong wherever the two addresses differ.
    VerdilTest::Halter<Datenbestand> bestand(Datenbestand::Erzeuge(static_cast<Version*>(static_cast<VerdilObjekt*>(version.get()))));
    void* dataset = static_cast<VerdilObjekt*>(bestand.get());
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Datenbestand(gut, &antwort, exc, dataset)), 1);
    Objektart const* strasse = Objektart::Gib(Text("Strasse"), &bestand->GibVersion());
    std::vector<Fachobjekt*> strassen;
    for (int i = 0; i < 4; ++i)
        strassen.push_back(bestand->FuegeHinzu(strasse));
    // Four Strasse objects, the profile allows three.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Datenbestand(gut, &antwort, exc, dataset)), 0);
    // The standard profile sets no maximum for Strasse, its cardinality being 0 to 2147483647, so
    // the same four objects are admitted.
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Datenbestand(standard, &antwort, exc, dataset)), 1);
    void* objekt = static_cast<VerdilObjekt*>(strassen.front());
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Fachobjekt_0(gut, &antwort, exc, objekt)), 0);
    // Looked at after a refusal here and after an admission below, so a pin must be released
    // whichever way the answer falls.
    EXPECT_FALSE(strassen.front()->IstFixiert());
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Fachobjekt_0(standard, &antwort, exc, objekt)), 1);
    EXPECT_FALSE(strassen.front()->IstFixiert());
    EXPECT_EQ(Antwort(Profil_IstZugelassen_Fachobjekt_0(gut, &antwort, exc, nullptr)), 0);
    // A failing check leaves no pin either.
    uint8_t unveraendert = 0xA5;
    Fehler const fehler =
        Scheitert(Profil_IstZugelassen_Fachobjekt_1(gut, &unveraendert, exc, objekt, E("Strasse", "Strassenklasse")), exc);
    EXPECT_EQ(fehler.code, kTypUngueltig);
    EXPECT_EQ(fehler.meldung, "Profil, Methode IstZugelassen: Fachobjekt ist kein Schlüsseltabellenobjekt.");
    EXPECT_EQ(unveraendert, 0xA5);
    EXPECT_FALSE(strassen.front()->IstFixiert());
    // A value of objects: each is checked.
    Griff wert;
    // Declared after bestand, so the value is destroyed before the dataset whose object it was
    // made from.
    ASSERT_TRUE(Gelingt(AnyType_Erzeuge_Fachobjekt_1(&wert, exc, objekt, 1), exc));
    EXPECT_EQ(Antwort(Profil_IstZugelassen_AnyType(gut, &antwort, exc, wert)), 0);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_AnyType(standard, &antwort, exc, wert)), 1);
    EXPECT_EQ(Antwort(Profil_IstZugelassen_AnyType(gut, &antwort, exc, nullptr)), 0);
}

TEST_F(StdCProfil, WhatAProfileLendsRefusesDestructionAndStaysUsable)
{
    void* eigene = nullptr;
    ASSERT_TRUE(Gelingt(Profil_GibVersion(gut, &eigene, exc), exc));
    // The version is lent and therefore held in a plain pointer: the destructor of a Griff expects
    // the destruction to succeed, and here it is refused.
    EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(eigene, exc), exc).code, kGesichert);
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Version_GibText_0(eigene, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "2.019");
    ASSERT_TRUE(Gelingt(Profil_GibFblVersionen(gut, &block, exc), exc));
    // Elemente has already freed the block when the loop starts; the vector it returned lives
    // until the loop ends.
    for (void* v : Elemente<void*>(block)) {
        EXPECT_EQ(Scheitert(VerdilObjekt_Vernichte(v, exc), exc).code, kGesichert);
        EXPECT_EQ(Antwort(Profil_IstZugelassen_FblVersion(gut, &antwort, exc, v)), 1);
    }
}

TEST_F(StdCProfil, AChangedProfilePathOutdatesAProfileButNotAStandardProfile)
{
    // The path is the same text that SetUp set. Setting it is enough to outdate the profiles made
    // before, whether or not the value differs.
    Verdil::Umgebung::SetzeEinstellung<Verdil::Text>(Verdil::es_Profile, Verdil::Text(ordner.Pfad().c_str()));
    uint8_t unveraendert = 0xA5;
    // An outdated profile does not answer 0, it fails. A caller that only looks at the answer
    // would read its own start value, here 0xA5.
    Fehler const fehler = Scheitert(Profil_IstGueltig(gut, &unveraendert, exc), exc);
    EXPECT_EQ(fehler.code, kProfilFehler);
    EXPECT_EQ(fehler.meldung,
              "Profilpfad wurde verändert, das Profil ist nicht mehr benutzbar. Bitte legen Sie das Profil neu an.");
    EXPECT_EQ(unveraendert, 0xA5);
    void* arten = reinterpret_cast<void*>(0x77);
    EXPECT_EQ(Scheitert(Profil_GibObjektarten_0(gut, &arten, exc), exc).code, kProfilFehler);
    EXPECT_EQ(arten, reinterpret_cast<void*>(0x77));
    // Its stored fields still answer, a standard profile goes on working.
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(Profil_GibName(gut, &t, exc), exc));
    EXPECT_EQ(Zeichen(t), "Testprofil 2.019");
    EXPECT_EQ(Antwort(Profil_IstStandardprofil(gut, &antwort, exc)), 0);
    Griff alle;
    ASSERT_TRUE(Gelingt(Profil_GibObjektarten_0(standard, &alle, exc), exc));
    // Made again, it is usable.
    Griff neu;
    TextArg name("Testprofil 2.019");
    // The way back is a new profile under the same name; gut itself is only freed at the end.
    ASSERT_TRUE(Gelingt(Profil_Erzeuge(&neu, exc, name, version), exc));
    EXPECT_EQ(Antwort(Profil_IstGueltig(neu, &antwort, exc)), 1);
}

TEST_F(StdCProfil, TheProfilesOfThePathAndTheAddedFiles)
{
    Griff pfad;
    ASSERT_TRUE(Gelingt(Profil_GibProfilpfad(&pfad, exc), exc));
    CText* t = nullptr;
    ASSERT_TRUE(Gelingt(AnyType_GibText(pfad, &t, exc), exc));
    // The setting was given without a final slash; the list of directories shows it with one.
    EXPECT_EQ(Zeichen(t), "TextListe[\"" + ordner.Pfad() + "/\"]");
    // Every profile of both files.
    Griff profile;
    ASSERT_TRUE(Gelingt(Profil_GibProfile(&profile, exc), exc));
    std::vector<std::string> namen;
    uint8_t ende = 0;
    while (Gelingt(Enumerator_IstBeendet(profile, &ende, exc), exc) && !ende) {
        // The object is fetched through the kernel's enumerator and cast up to VerdilObjekt* to
        // become a handle. The caller owns the profile it gets, so the Griff frees it at the end
        // of each pass, after its name has been copied.
        Griff p(static_cast<Verdil::VerdilObjekt*>(
            static_cast<Verdil::Enumerator*>(static_cast<Verdil::VerdilObjekt*>(profile.get()))
                ->GibObjekt<Verdil::Profil*>()));
        ASSERT_TRUE(Gelingt(Profil_GibName(p, &t, exc), exc));
        namen.push_back(Zeichen(t));
        ASSERT_TRUE(Gelingt(Enumerator_Weiter(profile, exc), exc));
    }
    // Sorted so that the comparison does not depend on the order in which the files are read.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{"Datentypprofil", "Testprofil 1.015", "Testprofil 2.019"}));
    // A file added alone is found; a missing one is ignored, so is removing one
    // that was not added.
    Verdil::Testhilfe::Ordner anderer;
    // The content of datentyp.xml under another file name: the profile is found by the name
    // written in the file, not by the name of the file.
    std::string const datei =
        anderer.Schreibe("extra.xml", Datei(std::string(Verdil::Testhilfe::kProfildaten) + "/datentyp.xml"));
    // The path must be cleared first, because its directory also holds datentyp.xml and would
    // supply the profile without the added file.
    Verdil::Umgebung::SetzeEinstellung<Verdil::Text>(Verdil::es_Profile, Verdil::Text());
    TextArg extra(datei);
    TextArg fehlt(anderer.Pfad() + "/fehlt.xml");
    ASSERT_TRUE(Gelingt(Profil_SetzeProfildatei(exc, extra), exc));
    ASSERT_TRUE(Gelingt(Profil_SetzeProfildatei(exc, fehlt), exc));
    ASSERT_TRUE(Gelingt(Profil_EntferneProfildatei(exc, fehlt), exc));
    Griff gefunden;
    TextArg name("Datentypprofil");
    ASSERT_TRUE(Gelingt(Profil_Erzeuge(&gefunden, exc, name, version), exc));
    EXPECT_EQ(Antwort(Profil_IstGueltig(gefunden, &antwort, exc)), 1);
    // TearDown resets only the path, so the added file has to be taken out here.
    ASSERT_TRUE(Gelingt(Profil_EntferneProfildatei(exc, extra), exc));
    Griff ohne;
    // Making a profile whose name is found nowhere succeeds; only IstGueltig tells, by answering
    // 0. Callers must ask it after Profil_Erzeuge and not rely on the return code.
    ASSERT_TRUE(Gelingt(Profil_Erzeuge(&ohne, exc, name, version), exc));
    EXPECT_EQ(Antwort(Profil_IstGueltig(ohne, &antwort, exc)), 0);
}

} // namespace
} // namespace StdCProbe
