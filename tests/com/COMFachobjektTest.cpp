// Domain objects through COM against their C twins, as tables of runs
// (Ablauf.h), over the sample catalogue's version 2.019; and the pin every
// method holds on its object for the call alone.

#include "Ablauf.h"
#include "COMProbe.h"
#include "support/FachobjektZugriff.h"
#include "support/Fassadenprobe.h"

#include <Fachobjekt.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;
using COMTest::Schritt;

// Table tests hand Lauf their own steps and leave the comparison of COM and C to PruefeAblauf;
// tests that need a raw handle, a block's layout or a pin count call m_pCom directly on objects
// made by Neu. In a table a step's place is its name: $n is the result of step n, counted from 0,
// and =n expects that earlier result again. Inserting or removing a step shifts each later $n and
// =n of the run.
class COMFachobjekt : public COMTest::VerdilCOMTest {
protected:
    // The steps every run starts with: $0 the version 2.019, $1 the type
    // Wertetest, $2 a new object of it in the standard dataset.
    static Ablauf Lauf(std::string name, std::vector<Schritt> schritte)
    {
        std::vector<Schritt> alle = {{"Version_Erzeuge_0", {"2", "19"}, "Version"},
                                     {"Objektart_Gib", {"Wertetest", "$0"}, "Objektart"},
                                     {"Fachobjekt_Erzeuge", {"$1"}, "Fachobjekt"}};
        // The prologue has to come first: it fills places 0 to 2, so the first step a test writes
        // is $3. In the run "a single value" the fourth own step frees $3, the value the first one
        // fetched.
        alle.insert(alle.end(), schritte.begin(), schritte.end());
        return {std::move(name), std::move(alle)};
    }

    // The checks are EXPECT because gtest's ASSERT macros return without a value and do not
    // compile in a function that returns one. A failed call is therefore reported, but the method
    // still runs on to its return.
    intptr_t Neu(char16_t const* art)
    {
        intptr_t exc = 0;
        // One version serves a whole test: the first call makes it and later calls reuse the
        // handle, so objects of separate calls share it.
        if (m_nVersion == 0) {
            EXPECT_EQ(m_pCom->CVersion_Erzeuge_0(&m_nVersion, &exc, 2, 19), S_OK);
        }
        // A BSTR carries its length in front of the characters, so a plain literal would not do.
        // By COM's rules an in-argument stays the caller's, hence the free after the call.
        BSTR name = SysAllocString(art);
        intptr_t typ = 0;
        EXPECT_EQ(m_pCom->CObjektart_Gib(&typ, &exc, name, m_nVersion), S_OK);
        SysFreeString(name);
        intptr_t objekt = 0;
        EXPECT_EQ(m_pCom->CFachobjekt_Erzeuge(&objekt, &exc, typ), S_OK);
        return objekt;
    }
    void TearDown() override { Vernichte(m_nVersion); }

    intptr_t m_nVersion = 0;
};

// Ownership shows in the order of the steps: the value 7 is freed right after Setze, and the
// object still answers 7. Containment looks at the aggregation as well as the elements: the single
// 3 is not contained in the set of 1 and 3, while the list 2,1 is contained in the list 1,2
// despite its order. Removal takes everything or nothing: with 3 already gone, removing 3 and 1 is
// refused, and 1 stays, as adding 3 again gives [1,3].
TEST_F(COMFachobjekt, ValuesAreSetReadAndClearedByName)
{
    // The binary run writes one character and later expects GibAnzahl to answer 1. By then the
    // value $7, the output $4 and the maker's handle $3 have been freed, so the count can only
    // come from what the object keeps. Freeing $2 has to stay the last step, since $12 and $13 are
    // lent from it.
    Ablauf const ablaeufe[] = {
        Lauf("a single value",
             {{"Fachobjekt_Gib", {"$2", "Ganz"}, "AnyType "},
              {"AnyType_GibTyp", {"$3"}, "10"},
              {"AnyType_GibAnzahl", {"$3"}, "0"},
              // The object's values are its own: freeing one leaves it alone.
              {"VerdilObjekt_Vernichte", {"$3"}, "ok"},
              {"AnyType_Erzeuge_int", {"7"}, "AnyType 7"},
              {"Fachobjekt_Setze", {"$2", "Ganz", "$7"}, "ok"},
              {"VerdilObjekt_Vernichte", {"$7"}, "ok"},
              {"Fachobjekt_Gib", {"$2", "Ganz"}, "AnyType 7"},
              {"VerdilObjekt_Vernichte", {"$10"}, "ok"},
              {"AnyType_Gib_int", {"$10"}, "7"},
              {"Fachobjekt_IstGeaendert", {"$2"}, "1"},
              // The empty single value clears, an empty set is refused.
              {"AnyType_Erzeuge_0", {}, "AnyType "},
              {"Fachobjekt_Setze", {"$2", "Ganz", "$14"}, "ok"},
              {"Fachobjekt_Gib", {"$2", "Ganz"}, "AnyType "},
              {"AnyType_GibTyp", {"$16"}, "10"},
              {"AnyType_Erzeuge_1", {"0"}, "*"},
              {"Fachobjekt_Setze", {"$2", "Ganz", "$18"}, "!A0493003"},
              {"Fachobjekt_Gib", {"$2", "Gibtsnicht"}, "!A0492003"},
              {"Fachobjekt_Setze", {"$2", "Gibtsnicht", "$14"}, "!A0492003"},
              {"Fachobjekt_IstEnthalten", {"$2", "Gibtsnicht", "$14"}, "!A0492003"},
              // Clearing a name the type lacks changes nothing.
              {"Fachobjekt_Loesche_0", {"$2", "Gibtsnicht"}, "ok"},
              {"AnyType_Erzeuge_double", {"2.5"}, "*"},
              {"Fachobjekt_Setze", {"$2", "Ganz", "$24"}, "!A0493003"}}),
        Lauf("sets and lists",
             {{"AnyType_Erzeuge_int_1", {"3", "0"}, "AnyType IntMenge[3]"},
              {"AnyType_FuegeHinzu_int", {"$3", "1"}, "ok"},
              {"Fachobjekt_Setze", {"$2", "Menge", "$3"}, "ok"},
              {"AnyType_Erzeuge_int", {"3"}, "AnyType 3"},
              // The aggregations differ: a single value is no set.
              {"Fachobjekt_IstEnthalten", {"$2", "Menge", "$6"}, "0"},
              {"Fachobjekt_IstEnthalten", {"$2", "Menge", "$3"}, "1"},
              {"AnyType_Erzeuge_double_1", {"1", "1"}, "*"},
              {"AnyType_FuegeHinzu_double", {"$9", "2"}, "ok"},
              {"Fachobjekt_Setze", {"$2", "Liste", "$9"}, "ok"},
              {"AnyType_Erzeuge_double_1", {"2", "1"}, "*"},
              {"AnyType_FuegeHinzu_double", {"$12", "1"}, "ok"},
              {"Fachobjekt_IstEnthalten", {"$2", "Liste", "$12"}, "1"},
              {"Fachobjekt_Loesche_1", {"$2", "Menge", "$6"}, "ok"},
              {"Fachobjekt_Gib", {"$2", "Menge"}, "AnyType IntMenge[1]"},
              {"Fachobjekt_Loesche_1", {"$2", "Menge", "$3"}, "!A0493003"},
              {"Fachobjekt_FuegeHinzu", {"$2", "Menge", "$6"}, "ok"},
              {"Fachobjekt_Gib", {"$2", "Menge"}, "AnyType IntMenge[1,3]"},
              {"Fachobjekt_Loesche_0", {"$2", "Menge"}, "ok"},
              {"Fachobjekt_Gib", {"$2", "Menge"}, "AnyType "},
              // A list of doubles for a set of integers.
              {"Fachobjekt_Setze", {"$2", "Menge", "$9"}, "!A0493003"}}),
        // Once its maker let it go, the object alone keeps the binary value: the
        // client it is lent to cannot free it, and it goes with the object.
        Lauf("a binary value the object alone keeps",
             {{"Binaerdaten_Erzeuge", {}, "Binaerdaten"},
              {"Binaerdaten_GibAusgabe", {"$3"}, "TextpufferAusgabe"},
              {"Ausgabe_SchreibeZeichen", {"$4", "86"}, "ok"},
              {"Ausgabe_Schliesse", {"$4"}, "ok"},
              {"AnyType_Erzeuge_Binaerdaten", {"$3"}, "*"},
              {"Fachobjekt_Setze", {"$2", "Daten", "$7"}, "ok"},
              {"VerdilObjekt_Vernichte", {"$7"}, "ok"},
              {"VerdilObjekt_Vernichte", {"$4"}, "ok"},
              {"VerdilObjekt_Vernichte", {"$3"}, "ok"},
              {"Fachobjekt_Gib", {"$2", "Daten"}, "*"},
              {"AnyType_Gib_Binaerdaten", {"$12"}, "Binaerdaten"},
              {"VerdilObjekt_Vernichte", {"$13"}, "!A0490003"},
              {"VerdilObjekt_Vernichte", {"$13"}, "!A0490003"},
              {"Binaerdaten_GibAnzahl", {"$13"}, "1"},
              {"Fachobjekt_Gib", {"$2", "Daten"}, "=12"},
              {"VerdilObjekt_Vernichte", {"$2"}, "ok"}}),
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// The user attribute starts at 18446744073709551615, the largest unsigned 64-bit number, so the
// first value set replaces it; after that the minimum wins: 7 then 5 gives 5, and 5 then 7 on a
// second object gives 5 too. In the filter run the last object is an Abschnitt and the filter is
// given Abschnitt_oder_Ast: HatTyp answers 1 but HatObjektart 0, because the latter wants the
// object's very own type.
TEST_F(COMFachobjekt, IdentityFlagsAttributesAndTypeTests)
{
    // In the identifier run =7 compares the text read after the second SetzeVIAKATID with the one
    // read after the first, so a second call must keep the identifier.
    Ablauf const ablaeufe[] = {
        Lauf("what an object tells of itself",
             {{"Fachobjekt_GibObjektartname", {"$2"}, "Wertetest"},
              {"Fachobjekt_GibObjektart", {"$2"}, "Objektart"},
              {"Fachobjekt_GibVersion", {"$2"}, "Version"},
              {"Version_GibText_0", {"$5"}, "2.019"},
              {"Fachobjekt_GibDatenbestand", {"$2"}, "Datenbestand"},
              {"Fachobjekt_IstNeu", {"$2"}, "1"},
              {"Fachobjekt_IstGeloescht", {"$2"}, "0"},
              {"Fachobjekt_IstReferenz", {"$2"}, "0"},
              {"Fachobjekt_GibInternId", {"$2"}, "0"},
              {"Fachobjekt_SetzeInternId", {"$2", "-1"}, "ok"},
              {"Fachobjekt_GibInternId", {"$2"}, "-1"},
              {"Fachobjekt_SetzeInternId", {"$2", "0"}, "ok"},
              {"Fachobjekt_GibEigenschaftsnamen", {"$2"}, "*"},
              {"Fachobjekt_GibKoordRefSys", {"$2"}, "*"},
              {"Fachobjekt_GibHoehensystem", {"$2"}, "*"}}),
        Lauf("the user attribute keeps its smallest value",
             {{"Fachobjekt_GibBenutzerattribut", {"$2"}, "18446744073709551615"},
              {"Fachobjekt_SetzeBenutzerattribut", {"$2", "7"}, "ok"},
              {"Fachobjekt_SetzeBenutzerattribut", {"$2", "5"}, "ok"},
              {"Fachobjekt_GibBenutzerattribut", {"$2"}, "5"},
              {"Fachobjekt_Erzeuge", {"$1"}, "Fachobjekt"},
              {"Fachobjekt_SetzeBenutzerattribut", {"$7", "5"}, "ok"},
              {"Fachobjekt_SetzeBenutzerattribut", {"$7", "7"}, "ok"},
              {"Fachobjekt_GibBenutzerattribut", {"$7"}, "5"}}),
        Lauf("filters, links and code lists of no object",
             {{"Fachobjekt_HatObjektart", {"$2", "0"}, "0"},
              {"Fachobjekt_HatTyp", {"$2", "0"}, "0"},
              {"Fachobjekt_Verknuepfe", {"$2", "0"}, "0"},
              {"Fachobjekt_Loese", {"$2", "0"}, "0"},
              {"Fachobjekt_GibFremdobjekte", {"$2"}, "0/102/1[]"},
              {"Fachobjekt_HatGueltigeFachbedeutung_0", {"$2", "0"}, "0"},
              {"Fachobjekt_HatGueltigeFachbedeutung_1", {"$2", "0", "alle"}, "0"},
              {"Objektartfilter_Erzeuge_0", {}, "Objektartfilter"},
              {"Objektartfilter_FuegeHinzu", {"$10", "$1"}, "ok"},
              {"Fachobjekt_HatObjektart", {"$2", "$10"}, "1"},
              {"Fachobjekt_HatTyp", {"$2", "$10"}, "1"},
              {"Objektart_Gib", {"Abschnitt_oder_Ast", "$0"}, "Objektart"},
              {"Objektart_Gib", {"Abschnitt", "$0"}, "Objektart"},
              {"Fachobjekt_Erzeuge", {"$15"}, "Fachobjekt"},
              {"Objektartfilter_Setze", {"$10", "0"}, "ok"},
              {"Objektartfilter_FuegeHinzu", {"$10", "$14"}, "ok"},
              {"Fachobjekt_HatTyp", {"$16", "$10"}, "1"},
              {"Fachobjekt_HatObjektart", {"$16", "$10"}, "0"}}),
        Lauf("an identifier drawn once",
             {{"Objektart_Gib", {"Strasse", "$0"}, "Objektart"},
              {"Fachobjekt_Erzeuge", {"$3"}, "Fachobjekt"},
              {"Fachobjekt_SetzeVIAKATID", {"$4"}, "ok"},
              {"Fachobjekt_Gib", {"$4", "VIAKAT_ID"}, "~"},
              {"AnyType_Gib_Text", {"$6"}, "~"},
              {"Fachobjekt_SetzeVIAKATID", {"$4"}, "ok"},
              {"Fachobjekt_Gib", {"$4", "VIAKAT_ID"}, "~"},
              {"AnyType_Gib_Text", {"$9"}, "=7"},
              // A type without the property is left alone.
              {"Fachobjekt_SetzeVIAKATID", {"$2"}, "ok"}}),
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Kopiere_1 accepts 0 as the dataset, whereas Wandle refuses 0 and the object's own dataset with
// the same code. Migration into 2.20 fails with the code a null version gets. Assimiliere takes
// values over: the second object holds 7 under Ganz, and after the call the first answers 7 as
// well; an argument of type Punkt is refused. Linienelement_3D can be looked up, so the failure
// there belongs to Fachobjekt_Erzeuge alone.
TEST_F(COMFachobjekt, CopiesMigrationAssimilationAndConversion)
{
    Ablauf const ablaeufe[] = {
        Lauf("copies and their datasets",
             {{"AnyType_Erzeuge_int", {"7"}, "AnyType 7"},
              {"Fachobjekt_Setze", {"$2", "Ganz", "$3"}, "ok"},
              {"Fachobjekt_Kopiere_0", {"$2"}, "Fachobjekt"},
              {"Fachobjekt_Gib", {"$5", "Ganz"}, "AnyType 7"},
              {"Fachobjekt_GibDatenbestand", {"$5"}, "Datenbestand"},
              {"Fachobjekt_Kopiere_1", {"$2", "0"}, "Fachobjekt"},
              {"Fachobjekt_Migriere_0", {"$2", "$0"}, "Fachobjekt"},
              {"Fachobjekt_Migriere_1", {"$2", "0", "0"}, "!A0492010 Ungültige Version (=null)"},
              {"Version_Erzeuge_0", {"2", "20"}, "Version"},
              {"Fachobjekt_Migriere_1", {"$2", "$11", "$7"}, "!A0492010"}}),
        Lauf("assimilation",
             {{"Fachobjekt_Erzeuge", {"$1"}, "Fachobjekt"},
              {"AnyType_Erzeuge_int", {"7"}, "AnyType 7"},
              {"Fachobjekt_Setze", {"$3", "Ganz", "$4"}, "ok"},
              {"Fachobjekt_Assimiliere", {"$2", "$3"}, "1"},
              {"Fachobjekt_Gib", {"$2", "Ganz"}, "AnyType 7"},
              {"Objektart_Gib", {"Punkt", "$0"}, "Objektart"},
              {"Fachobjekt_Erzeuge", {"$8"}, "Fachobjekt"},
              {"Fachobjekt_Assimiliere", {"$2", "$9"}, "!A0492001"}}),
        Lauf("conversion into no dataset and types that make no object",
             {{"Fachobjekt_Wandle", {"$2", "0"}, "!A0499010 Ziel-Datenbestand bei Wandlung darf nicht leer sein"},
              {"Fachobjekt_GibDatenbestand", {"$2"}, "Datenbestand"},
              {"Fachobjekt_Wandle", {"$2", "$4"}, "!A0499010"},
              {"Objektart_Gib", {"Linienelement_3D", "$0"}, "Objektart"},
              {"Fachobjekt_Erzeuge", {"$6"}, "!A0494010"}}),
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Into its own version an object migrates as itself; the copies of its values
// are the client's, empty ones left out unless the flag is 1.
TEST_F(COMFachobjekt, OwnVersionMigrationAndTheCopiesOfTheValues)
{
    intptr_t const objekt = Neu(u"Wertetest");
    intptr_t exc = 0;
    intptr_t selbst = 0;
    ASSERT_EQ(m_pCom->CFachobjekt_Migriere_0(objekt, &selbst, &exc, m_nVersion), S_OK);
    EXPECT_EQ(selbst, objekt);
    intptr_t sieben = 0;
    ASSERT_EQ(m_pCom->CAnyType_Erzeuge_int(&sieben, &exc, 7), S_OK);
    BSTR ganz = SysAllocString(u"Ganz");
    ASSERT_EQ(m_pCom->CFachobjekt_Setze(objekt, &exc, ganz, sieben), S_OK);
    SysFreeString(ganz);
    // Freed before the values are read, so the 7 met below can only be the object's own.
    Vernichte(sieben);
    // Fetches the copies and returns their texts: a null pointer picks GibEigenschaften_0, which
    // has no flag, anything else GibEigenschaften_1 with the flag pointed to. Texts outlive the
    // handles, so the callers can compare whole vectors, order included.
    auto werte = [&](int32_t* flagge) {
        intptr_t block = 0;
        HRESULT const hr = flagge == nullptr ? m_pCom->CFachobjekt_GibEigenschaften_0(objekt, &block, &exc)
                                             : m_pCom->CFachobjekt_GibEigenschaften_1(objekt, &block, &exc, *flagge);
        EXPECT_EQ(hr, S_OK);
        auto* c = reinterpret_cast<Collection*>(block);
        EXPECT_EQ(c->nTyp, 100);
        EXPECT_EQ(c->nArt, 2);
        std::vector<std::string> texte;
        for (int i = 0; i < c->nAnzahl; ++i) {
            // Each element is a handle the client has to free. It is described before it goes, and
            // the block goes last because the handles are read out of it.
            intptr_t const wert = static_cast<intptr_t*>(VerdilC_Elemente(c))[i];
            texte.push_back(COMTest::Beschreibung(reinterpret_cast<void*>(wert)));
            Vernichte(wert);
        }
        VernichteCollection(c);
        return texte;
    };
    std::vector<std::string> const alle = werte(nullptr);
    int32_t eins = 1, null = 0, minuseins = -1;
    EXPECT_EQ(werte(&eins), alle);
    std::vector<std::string> gesetzte;
    for (std::string const& t : alle)
        if (t != "AnyType ")
            gesetzte.push_back(t);
    // Guards the two comparisons below: if no value were empty, both lists would be equal and the
    // flag would have no visible effect.
    EXPECT_LT(gesetzte.size(), alle.size());
    EXPECT_EQ(werte(&null), gesetzte);
    EXPECT_EQ(werte(&minuseins), gesetzte);
}

// The domain object behind a handle the server handed out.
Verdil::Fachobjekt* Kern(intptr_t handle)
{
    // Reaches past the handle to the server's own object, so its pins can be read without a COM
    // call that would itself pin. The cast yields null when the handle stands for another kind of
    // object.
    return dynamic_cast<Verdil::Fachobjekt*>(VerdilTest::KernVon(reinterpret_cast<void*>(handle)));
}

// Every method pins its object for the call alone, on the way out of a failure
// too.
TEST_F(COMFachobjekt, APinLastsForTheCallAlone)
{
    intptr_t const objekt = Neu(u"Wertetest");
    intptr_t const anderes = Neu(u"Punkt");
    auto* kern = Kern(objekt);
    ASSERT_NE(kern, nullptr);
    intptr_t exc = 0;
    intptr_t wert = 0;
    BSTR name = SysAllocString(u"Gibtsnicht");
    // HRESULT is signed and a failure has its top bit set, so the result is cast before it is
    // compared with an unsigned code.
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CFachobjekt_Gib(objekt, &wert, &exc, name)), 0xA0492003u);
    Vernichte(exc);
    SysFreeString(name);
    EXPECT_FALSE(kern->IstFixiert());
    int32_t ja = 0;
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CFachobjekt_Assimiliere(objekt, &ja, &exc, anderes)), 0xA0492001u);
    Vernichte(exc);
    EXPECT_FALSE(kern->IstFixiert());
    EXPECT_FALSE(Kern(anderes)->IstFixiert());
    ASSERT_EQ(m_pCom->CFachobjekt_IstGueltig(objekt, &ja, &exc), S_OK);
    EXPECT_FALSE(kern->IstFixiert());

    // Assimilation pins its argument first: with both objects at the last pin
    // the count holds, the argument's pin is the one refused.
    intptr_t const gleichartig = Neu(u"Wertetest");
    auto* zweites = Kern(gleichartig);
    // This is the highest value of a 32-bit count: one more pin would wrap it to 0 and make a
    // pinned object look free.
    Verdil::FachobjektZugriff::SetzePins(kern, 0xFFFFFFFFu);
    Verdil::FachobjektZugriff::SetzePins(zweites, 0xFFFFFFFFu);
    // An argument of the same type keeps the mismatch code A0492001 out of play. Either pin would
    // fail here, so the code alone does not tell which was tried first; the object the exception
    // names does.
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CFachobjekt_Assimiliere(objekt, &ja, &exc, gleichartig)), 0xA0490004u);
    intptr_t genannt = 0;
    intptr_t inneres = 0;
    EXPECT_EQ(m_pCom->CAusnahme_GibObjekt(exc, &genannt, &inneres), S_OK);
    EXPECT_EQ(genannt, gleichartig);
    Vernichte(exc);
    // Neither count may move: taking back a pin that was never granted would leave 0xFFFFFFFE.
    EXPECT_EQ(Verdil::FachobjektZugriff::GibPins(kern), 0xFFFFFFFFu);
    EXPECT_EQ(Verdil::FachobjektZugriff::GibPins(zweites), 0xFFFFFFFFu);
    // The counts were written by hand, so no call will ever take these pins back; without the
    // reset both objects would stay pinned.
    Verdil::FachobjektZugriff::SetzePins(kern, 0);
    Verdil::FachobjektZugriff::SetzePins(zweites, 0);
}

} // namespace
