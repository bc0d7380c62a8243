// Binary values, object-type filters, object types, properties and code lists
// through COM against their C twins, as tables of runs (Ablauf.h), over the
// sample catalogue's version 2.019; and what a client sees of the catalogue's
// own objects when it frees them.

#include "Ablauf.h"
#include "COMProbe.h"

#include <AufzaehlungenUmgebung.h>
#include <Text.h>
#include <Umgebung.h>

#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;
using COMTest::Schritt;

// Lauf builds the table runs, which work on step numbers. Gib and Version call the server
// directly, for tests that need real handles to compare, to put into blocks or to free themselves.
class COMSchema : public COMTest::VerdilCOMTest {
protected:
    // The steps every run starts with: $0 the version 2.019, $1 the version 1.015;
    // then the object types Strasse ($2), Abschnitt_oder_Ast ($3), Abschnitt ($4),
    // Ast ($5), Strasse of 1.015 ($6) and Wertetest ($7).
    static Ablauf Lauf(std::string name, std::vector<Schritt> schritte)
    {
        // These eight steps take the numbers 0 to 7, so a run's own first step is $8. Every step
        // takes a number, also one that answers "ok" or is refused: in "types, subtypes and
        // copies" the refused FuegeHinzu is step 16 and the copy is $23. Adding or removing a step
        // here, or inside a run, shifts each later "$n" and "=n" reference.
        std::vector<Schritt> alle = {{"Version_Erzeuge_0", {"2", "19"}, "Version"},
                                     {"Version_Erzeuge_0", {"1", "15"}, "Version"},
                                     {"Objektart_Gib", {"Strasse", "$0"}, "Objektart"},
                                     {"Objektart_Gib", {"Abschnitt_oder_Ast", "$0"}, "Objektart"},
                                     {"Objektart_Gib", {"Abschnitt", "$0"}, "Objektart"},
                                     {"Objektart_Gib", {"Ast", "$0"}, "Objektart"},
                                     {"Objektart_Gib", {"Strasse", "$1"}, "Objektart"},
                                     {"Objektart_Gib", {"Wertetest", "$0"}, "Objektart"}};
        // The steps are copied behind the common ones, so their order within the run stays as
        // written.
        alle.insert(alle.end(), schritte.begin(), schritte.end());
        return {std::move(name), std::move(alle)};
    }

    // The handle COM gives for a call with one text and one handle argument.
    intptr_t Gib(HRESULT (IVerdilCOM::*methode)(intptr_t*, intptr_t*, BSTR, intptr_t), char16_t const* name,
                 intptr_t handle)
    {
        // Stays 0 when the call fails without writing a result, so a caller that compares handles
        // sees 0 rather than a stray value.
        intptr_t ergebnis = 0;
        intptr_t exc = 0;
        // The BSTR belongs to this helper and is freed right after the call; the returned handle
        // does not depend on it.
        BSTR text = SysAllocString(name);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot stand in a function that returns one.
        EXPECT_EQ((m_pCom->*methode)(&ergebnis, &exc, text, handle), S_OK);
        SysFreeString(text);
        return ergebnis;
    }
    intptr_t Version(int32_t haupt, int32_t unter)
    {
        // The version made here is the client's own, so the test that asks for it has to free it
        // with Vernichte. A version read from an object type is lent instead and refuses that
        // call.
        intptr_t version = 0;
        intptr_t exc = 0;
        EXPECT_EQ(m_pCom->CVersion_Erzeuge_0(&version, &exc, haupt, unter), S_OK);
        return version;
    }
};

// A filter's answer is "found" turned round by the inverted flag. An empty filter finds nothing,
// so it answers 0 to each question and 1 once inverted, yet IstLeer stays 1, since inverting adds
// no types.
TEST_F(COMSchema, ObjectTypeFilters)
{
    // In a step with two expectations the first is for COM and the second for C; with one, it
    // holds for both. Invertiere sets the flag and does not toggle it: a second call with 1 leaves
    // it at 1. With Abschnitt_oder_Ast ($3) in the filter, its subtype Ast ($5) passes PrueftTyp
    // but neither PrueftObjektart nor IstEnthalten, which want the very type. Adding $3 twice and
    // then 0 leaves the count at 1. Kopiere carries the inverted flag over, and Setze with 0 keeps
    // it.
    Ablauf const ablaeufe[] = {
        Lauf("a new filter and its inversion",
             {{"Objektartfilter_Erzeuge_0", {}, "Objektartfilter"},
              {"Objektartfilter_IstLeer", {"$8"}, "1"},
              {"Objektartfilter_GibAnzahl", {"$8"}, "0"},
              {"Objektartfilter_PrueftTyp", {"$8", "$2"}, "0"},
              {"Objektartfilter_IstInvertiert", {"$8"}, "0"},
              {"Objektartfilter_Invertiere", {"$8", "1"}, "ok"},
              {"Objektartfilter_PrueftObjektart", {"$8", "$2"}, "1"},
              {"Objektartfilter_PrueftTyp", {"$8", "$2"}, "1"},
              {"Objektartfilter_IstEnthalten", {"$8", "$2"}, "1"},
              // Nothing is found for no type: the answer is the inverted flag.
              {"Objektartfilter_PrueftObjektart", {"$8", "0"}, "1"},
              {"Objektartfilter_PrueftTyp", {"$8", "0"}, "1"},
              {"Objektartfilter_IstEnthalten", {"$8", "0"}, "1"},
              {"Objektartfilter_IstLeer", {"$8"}, "1"},
              {"Objektartfilter_Invertiere", {"$8", "1"}, "ok"},
              {"Objektartfilter_IstInvertiert", {"$8"}, "1"},
              // Only 1 is true: -1 sets the flag to false; C reads the low byte.
              {"Objektartfilter_Invertiere", {"$8", "-1"}, "ok"},
              {"Objektartfilter_IstInvertiert", {"$8"}, "0", "1"},
              {"Objektartfilter_Invertiere", {"$8", "0"}, "ok"},
              {"Objektartfilter_IstEnthalten", {"$8", "0"}, "0"}}),
        Lauf("types, subtypes and copies",
             {{"Objektartfilter_Erzeuge_0", {}, "Objektartfilter"},
              {"Objektartfilter_FuegeHinzu", {"$8", "$3"}, "ok"},
              {"Objektartfilter_FuegeHinzu", {"$8", "$3"}, "ok"},
              {"Objektartfilter_FuegeHinzu", {"$8", "0"}, "ok"},
              {"Objektartfilter_GibAnzahl", {"$8"}, "1"},
              {"Objektartfilter_PrueftTyp", {"$8", "$5"}, "1"},
              {"Objektartfilter_PrueftObjektart", {"$8", "$5"}, "0"},
              {"Objektartfilter_IstEnthalten", {"$8", "$5"}, "0"},
              // A type of another version is refused and leaves the filter as it was.
              {"Objektartfilter_FuegeHinzu", {"$8", "$6"},
               "!A0492010 Versionen dürfen sich nicht unterscheiden in Objektartfilter."},
              {"Objektartfilter_GibAnzahl", {"$8"}, "1"},
              {"Objektartfilter_Entferne", {"$8", "0"}, "ok"},
              {"Objektartfilter_Entferne", {"$8", "$3"}, "ok"},
              {"Objektartfilter_IstLeer", {"$8"}, "1"},
              {"Objektart_GibUnterobjektarten", {"$3"}, "2/98/2[Objektart,Objektart]"},
              {"Objektartfilter_Invertiere", {"$8", "1"}, "ok"},
              {"Objektartfilter_Kopiere", {"$8"}, "Objektartfilter"},
              {"Objektartfilter_IstInvertiert", {"$23"}, "1"},
              {"Objektartfilter_Setze", {"$8", "0"}, "ok"},
              {"Objektartfilter_IstInvertiert", {"$8"}, "1"},
              {"Objektartfilter_IstLeer", {"$8"}, "1"}}),
    };
    // Each run counts its steps from 0 and makes its own versions and filters, so runs can be
    // added or reordered freely, unlike the steps inside one.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// A list of object types handed in: the block a method gave is the input of
// another, and it keeps its list for both.
TEST_F(COMSchema, AFilterOfTheSubtypesAnotherMethodListed)
{
    intptr_t const version = Version(2, 19);
    // Object types belong to the catalogue, so oberart and abschnitt are missing from the clean-up
    // at the end.
    intptr_t const oberart = Gib(&IVerdilCOM::CObjektart_Gib, u"Abschnitt_oder_Ast", version);
    intptr_t const abschnitt = Gib(&IVerdilCOM::CObjektart_Gib, u"Abschnitt", version);
    intptr_t exc = 0;
    intptr_t block = 0;
    // The result is a collection block passed as a number, not an object handle: it goes back
    // through VernichteCollection and not through Vernichte.
    ASSERT_EQ(m_pCom->CObjektart_GibUnterobjektarten(oberart, &block, &exc), S_OK);
    intptr_t filter = 0;
    ASSERT_EQ(m_pCom->CObjektartfilter_Erzeuge_1(&filter, &exc, block), S_OK);
    int32_t anzahl = 0;
    ASSERT_EQ(m_pCom->CObjektartfilter_GibAnzahl(filter, &anzahl, &exc), S_OK);
    // The two listed subtypes, which the table above reads as "2/98/2[Objektart,Objektart]"; the
    // supertype itself is not among them.
    EXPECT_EQ(anzahl, 2);
    intptr_t kopie = 0;
    ASSERT_EQ(m_pCom->CObjektartfilter_Kopiere(filter, &kopie, &exc), S_OK);
    ASSERT_EQ(m_pCom->CObjektartfilter_GibAnzahl(kopie, &anzahl, &exc), S_OK);
    EXPECT_EQ(anzahl, 2);
    int32_t ja = 0;
    // Abschnitt is asked of the copy, so this covers both the list reaching the first filter and
    // the copy taking its types along.
    ASSERT_EQ(m_pCom->CObjektartfilter_IstEnthalten(kopie, &ja, &exc, abschnitt), S_OK);
    EXPECT_EQ(ja, 1);
    // Another filter set from the same block; the filters keep their own types
    // once the block is gone.
    intptr_t zweiter = 0;
    ASSERT_EQ(m_pCom->CObjektartfilter_Erzeuge_0(&zweiter, &exc), S_OK);
    ASSERT_EQ(m_pCom->CObjektartfilter_Setze(zweiter, &exc, block), S_OK);
    // Has to come before the question below: asked while the block still exists, the filter could
    // answer from the block's list and the check would show nothing.
    VernichteCollection(reinterpret_cast<Collection*>(block));
    ASSERT_EQ(m_pCom->CObjektartfilter_PrueftObjektart(zweiter, &ja, &exc, abschnitt), S_OK);
    EXPECT_EQ(ja, 1);
    // Types of two versions in one block: no filter.
    intptr_t const altVersion = Version(1, 15);
    // Strasse of 1.015 is another type than Strasse of 2.019, although the names agree.
    intptr_t const alt = Gib(&IVerdilCOM::CObjektart_Gib, u"Strasse", altVersion);
    // Two elements with the code 98 and the kind 2, the same head as the list GibUnterobjektarten
    // gives, so only the mixed versions can cause the refusal. The handles are written straight
    // into the block's elements.
    Collection* gemischt = ErzeugeCollection(2, 98, 2, 1);
    static_cast<intptr_t*>(VerdilC_Elemente(gemischt))[0] = abschnitt;
    static_cast<intptr_t*>(VerdilC_Elemente(gemischt))[1] = alt;
    // A value that is neither 0 nor a handle, so the check after the call can tell an untouched
    // result from one that was set to 0.
    intptr_t keiner = 0x77;
    // HRESULT is signed and codes such as 0xA0492010 are negative in it; the cast lets them be
    // compared with the unsigned literal.
    EXPECT_EQ(static_cast<uint32_t>(
                  m_pCom->CObjektartfilter_Erzeuge_1(&keiner, &exc, reinterpret_cast<intptr_t>(gemischt))),
              0xA0492010u);
    EXPECT_EQ(keiner, 0x77);
    // The exception is the client's and must go before exc is used again, because the next method
    // clears the variable without freeing what it held.
    Vernichte(exc);
    // Setze keeps the types before the offending one.
    ASSERT_EQ(m_pCom->CObjektartfilter_Erzeuge_0(&keiner, &exc), S_OK);
    // Unlike the constructor, which gives no filter at all, Setze works on an existing one and
    // does not roll back: abschnitt at index 0 goes in, alt at index 1 is refused, and the count
    // below is 1.
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CObjektartfilter_Setze(keiner, &exc, reinterpret_cast<intptr_t>(gemischt))),
              0xA0492010u);
    Vernichte(exc);
    ASSERT_EQ(m_pCom->CObjektartfilter_GibAnzahl(keiner, &anzahl, &exc), S_OK);
    EXPECT_EQ(anzahl, 1);
    VernichteCollection(gemischt);
    // A block of another element type is refused; a block that says it is a
    // set is no list, whatever was unpacked from it, so the filter is empty.
    Collection* zahlen = ErzeugeCollection(1, 11, 2, 1);
    // Again a marker, to show that the refused call leaves the result alone.
    intptr_t unberuehrt = 0x77;
    // The block carries the element code 11, which the integer bounds in the Properties test carry
    // too ("2/11/2[10,1]"), where a list of object types has 98.
    EXPECT_EQ(static_cast<uint32_t>(
                  m_pCom->CObjektartfilter_Erzeuge_1(&unberuehrt, &exc, reinterpret_cast<intptr_t>(zahlen))),
              0xA0493003u);
    EXPECT_EQ(unberuehrt, 0x77);
    Vernichte(exc);
    VernichteCollection(zahlen);
    Collection* menge = ErzeugeCollection(1, 98, 2, 1);
    static_cast<intptr_t*>(VerdilC_Elemente(menge))[0] = abschnitt;
    // Unpacking has to happen while the block still says it is a list. Only then does the block
    // hold an unpacked list and claim to be a set at once, which is the case under test; with the
    // kind changed first, this state would not arise.
    ASSERT_NE(EntpackeCollection(menge), nullptr);
    menge->nArt = 1;
    intptr_t leer = 0;
    // This succeeds with an empty filter, where the wrong element code above was an error.
    ASSERT_EQ(m_pCom->CObjektartfilter_Erzeuge_1(&leer, &exc, reinterpret_cast<intptr_t>(menge)), S_OK);
    ASSERT_EQ(m_pCom->CObjektartfilter_GibAnzahl(leer, &anzahl, &exc), S_OK);
    EXPECT_EQ(anzahl, 0);
    VernichteCollection(menge);
    // By now keiner holds the real filter from Erzeuge_0 and no longer the marker 0x77. The list
    // names the filters and the two versions the test made; Vernichte expects S_OK for each, so a
    // lent handle that refuses to go must not be added here.
    for (intptr_t h : {leer, keiner, zweiter, kopie, filter, version, altVersion})
        Vernichte(h);
}

// The channels are objects of their own: the client frees each one, and freeing the value does not
// take them along.
TEST_F(COMSchema, BinaryValuesAndTheirChannels)
{
    // These runs do not go through Lauf, so $0 is the new value itself. In the first run $4 is the
    // input from GibEingabe_0, freed without having been read. In the second the value $0 goes
    // first, and the input $1 still gives its class name and can then be freed, as can the output
    // $2.
    Ablauf const ablaeufe[] = {
        {"a new value",
         {{"Binaerdaten_Erzeuge", {}, "Binaerdaten"},
          {"Binaerdaten_GibAnzahl", {"$0"}, "0"},
          {"Binaerdaten_Kopiere", {"$0"}, "Binaerdaten"},
          {"Binaerdaten_GibAnzahl", {"$2"}, "0"},
          {"Binaerdaten_GibEingabe_0", {"$0"}, "TextpufferEingabe"},
          {"Binaerdaten_GibEingabe_1", {"$0", "1"}, "TextpufferEingabe"},
          {"Binaerdaten_GibEingabe_1", {"$0", "0"}, "TextpufferEingabe"},
          // Making channels never fails on their account.
          {"Binaerdaten_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          {"Binaerdaten_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          // An input that never read goes without a word.
          {"VerdilObjekt_Vernichte", {"$4"}, "ok"}}},
        {"a value freed before its channels",
         {{"Binaerdaten_Erzeuge", {}, "Binaerdaten"},
          {"Binaerdaten_GibEingabe_0", {"$0"}, "TextpufferEingabe"},
          {"Binaerdaten_GibAusgabe", {"$0"}, "TextpufferAusgabe"},
          {"VerdilObjekt_Vernichte", {"$0"}, "ok"},
          {"VerdilObjekt_GibKlassenname", {"$1"}, "TextpufferEingabe"},
          {"VerdilObjekt_Vernichte", {"$1"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$2"}, "ok"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// Covers four sides of an object type: its description, a name unknown to the version, key tables
// with their entries, and the walk over a version's types.
TEST_F(COMSchema, ObjectTypes)
{
    // "=n" expects what step n gave. In the first run, steps 17 and 18 count the properties of $7
    // with the flag 1 and 0; step 19 passes -1 and expects "=18" from COM but "=17" from C. An
    // unknown name still gets a type that knows its name, but its counts and flags are 0, its OID
    // is -1, and instance and key requests end in A0492002. A missing table entry gives that code
    // too, while a type that is no key table gives A0492006.
    Ablauf const ablaeufe[] = {
        Lauf("names, versions and flags",
             {{"Objektart_Gib", {"strasse", "$0"}, "Objektart"},
              {"Objektart_GibName", {"$8"}, "Strasse"},
              {"Objektart_GibSchemaname", {"$8"}, "Netzschema"},
              {"Objektart_GibVersion", {"$8"}, "Version"},
              {"Version_GibText_1", {"$11", "1"}, "VIAKAT-2.019"},
              {"Objektart_IstGleich", {"$2", "$6"}, "0"},
              {"Objektart_IstGleich", {"$2", "$8"}, "1"},
              {"Objektart_IstGleich", {"$2", "0"}, "0"},
              {"Objektart_GibAnzahlEigenschaften_0", {"$7"}, "*"},
              {"Objektart_GibAnzahlEigenschaften_1", {"$7", "1"}, "=16"},
              {"Objektart_GibAnzahlEigenschaften_1", {"$7", "0"}, "*"},
              // Only 1 is true: -1 leaves out what 0 leaves out.
              {"Objektart_GibAnzahlEigenschaften_1", {"$7", "-1"}, "=18", "=17"},
              {"Objektart_HatGeometrie_0", {"$2"}, "*"},
              {"Objektart_HatGeometrie_1", {"$2", "0"}, "=20"},
              {"Objektart_HatGeometrie_2", {"$2", "0", "0"}, "=20"},
              {"Objektart_IstDatentyp", {"$2"}, "0"},
              {"Objektart_IstFachdatentyp", {"$2"}, "0"},
              {"Objektart_GibBasisobjektarten", {"$4"}, "1/98/2[Objektart]"},
              {"Objektart_GibBasisobjektarten", {"$2"}, "*"},
              {"Objektart_GibEigenschaften_1", {"$7", "1"}, "*"},
              {"Objektart_GibEigenschaften_0", {"$7"}, "EigenschaftEnumerator"},
              {"Objektart_GibKategorie", {"$7"}, "*"},
              {"Objektart_GibTypkennzeichner_eTypKategorie", {"$7", "5"}, "=29"},
              {"Objektart_GibTypkennzeichner_int", {"$7", "0"}, "-1"},
              {"Objektart_GibTypkennzeichner_eTyp", {"$7", "1"}, "10"},
              {"Objektart_GibOID", {"$7"}, "*"},
              {"Objektart_GibNetzbezug", {"$7"}, "*"},
              {"Objektart_Gib", {"Konzept", "$0"}, "Objektart"},
              {"Objektart_GibBasisobjektarten", {"$35"}, "0/98/2[]"}}),
        Lauf("a name the version does not define",
             {{"Objektart_Gib", {"Gibtsnicht", "$0"}, "Objektart"},
              {"Objektart_GibName", {"$8"}, "Gibtsnicht"},
              {"Objektart_IstKonfiguriert", {"$8"}, "0"},
              {"Objektart_IstAbstrakt", {"$8"}, "0"},
              {"Objektart_IstSchluesseltabelle", {"$8"}, "0"},
              {"Objektart_IstInstanzierbar", {"$8"}, "0"},
              {"Objektart_IstFachdatentyp", {"$8"}, "0"},
              {"Objektart_HatGeometrie_0", {"$8"}, "0"},
              {"Objektart_HatFachkennung", {"$8"}, "0"},
              {"Objektart_GibAnzahlEigenschaften_0", {"$8"}, "0"},
              {"Objektart_GibEigenschaften_1", {"$8", "1"}, "0/99/2[]"},
              {"Objektart_GibNetzbezug", {"$8"}, "0"},
              {"Objektart_GibOID", {"$8"}, "-1"},
              {"Objektart_GibBedingung", {"$8"}, ""},
              {"Objektart_GibInstanz", {"$8"}, "!A0492002"},
              {"Objektart_GibKennungen", {"$8"}, "!A0492002"},
              // The catalogue keeps the type it made: freeing it leaves it usable.
              {"VerdilObjekt_Vernichte", {"$8"}, "ok"},
              {"Objektart_GibName", {"$8"}, "Gibtsnicht"}}),
        Lauf("key tables and instances",
             {{"Objektart_Gib", {"Strassenklasse", "$0"}, "Objektart"},
              {"Objektart_GibTabellenlaenge", {"$8"}, "5"},
              {"Objektart_GibKennungen", {"$8"}, "AnyType TextListe[\"A\",\"B\",\"L\",\"K\",\"X\"]"},
              {"Objektart_HatTextkennung", {"$8"}, "1"},
              {"Objektart_HatGanzzahlkennung", {"$8"}, "0"},
              {"Objektart_GibEintrag_Text", {"$8", "A"}, "Fachobjekt"},
              {"Objektart_GibEintrag_Text", {"$8", "A"}, "Fachobjekt"},
              {"Fachobjekt_GibObjektartname", {"$13"}, "Strassenklasse"},
              {"Objektart_GibEintrag_Text", {"$8", "Q"}, "!A0492002"},
              {"Objektart_GibEintrag_int", {"$8", "1"}, "!A0492002"},
              {"Objektart_GibEintraege", {"$8"}, "*"},
              {"AnyType_GibAnzahl", {"$18"}, "5"},
              {"Objektart_Gib", {"Testtabelle_Ganz", "$0"}, "Objektart"},
              {"Objektart_GibEintrag_int", {"$20", "1"}, "Fachobjekt"},
              {"Objektart_GibEintraege", {"$20"}, "*"},
              {"Objektart_GibTabellenlaenge", {"$2"}, "!A0492006"},
              {"Objektart_GibKennungen", {"$2"}, "!A0492006"},
              {"Objektart_Gib", {"Punkt", "$0"}, "Objektart"},
              {"Objektart_GibInstanz", {"$25"}, "Fachobjekt"},
              {"Objektart_GibInstanz", {"$25"}, "Fachobjekt"},
              {"Fachobjekt_GibObjektartname", {"$27"}, "Punkt"}}),
        Lauf("walking the types of a version",
             {{"Objektart_GibEnumerator", {"$0"}, "ObjektartEnumerator"},
              {"ObjektartEnumerator_IstBeendet", {"$8"}, "0"},
              {"ObjektartEnumerator_GibObjekt_Objektart", {"$8"}, "Objektart"},
              {"Objektart_GibName", {"$10"}, "*"},
              {"ObjektartEnumerator_GibObjekt_Objektart", {"$8"}, "Objektart"},
              {"Objektart_GibName", {"$12"}, "=11"},
              {"ObjektartEnumerator_Weiter", {"$8"}, "ok"},
              {"ObjektartEnumerator_GibObjekt_Objektart", {"$8"}, "Objektart"},
              {"Objektart_GibName", {"$15"}, "*"},
              {"ObjektartEnumerator_ZumAnfang", {"$8"}, "ok"},
              {"ObjektartEnumerator_GibObjekt_Objektart", {"$8"}, "Objektart"},
              {"Objektart_GibName", {"$18"}, "=11"},
              // Any enumerator's stepping serves; a text enumerator yields no types.
              {"Enumerator_Weiter", {"$8"}, "ok"},
              {"Version_GibSchemaEnumerator", {"$0"}, "*"},
              {"ObjektartEnumerator_GibObjekt_Objektart", {"$21"}, "!A0493000"}}),
    };
    // In the last run reading does not advance the enumerator: steps 11 and 13 give the same name
    // with no Weiter between them, and after ZumAnfang step 19 gives it again.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// The catalogue's instances: one per name and version, which no client frees,
// configured or not.
TEST_F(COMSchema, AnObjectTypeIsOneInstanceThatFreeingLeavesAlone)
{
    // This version is the test's own; it serves each look-up below and is freed at the end.
    intptr_t const version = Version(2, 19);
    // The first name is configured in the sample catalogue, the second is not.
    for (char16_t const* name : {u"Strasse", u"Nochnichtda"}) {
        intptr_t const art = Gib(&IVerdilCOM::CObjektart_Gib, name, version);
        ASSERT_NE(art, 0);
        // The handles are compared, not the names: the second request must give the very same
        // object.
        EXPECT_EQ(Gib(&IVerdilCOM::CObjektart_Gib, name, version), art);
        // A marker to show that a successful call sets pExc to 0. Nothing frees the old value, so
        // it need not be a real handle.
        intptr_t exc = 0x77;
        // Reports success although the type stays; the calls after it show that the handle still
        // works and that the catalogue still gives the same one.
        EXPECT_EQ(m_pCom->CVerdilObjekt_Vernichte(art, &exc), S_OK);
        EXPECT_EQ(exc, 0);
        EXPECT_EQ(Klasse(art), "Objektart");
        EXPECT_EQ(Gib(&IVerdilCOM::CObjektart_Gib, name, version), art);
        // Its version is the type's own and refuses to go.
        intptr_t eigene = 0;
        ASSERT_EQ(m_pCom->CObjektart_GibVersion(art, &eigene, &exc), S_OK);
        // A lent version answers with an error and an exception to free, where the object type
        // above reports success and stays. Code that frees handles has to expect both.
        EXPECT_EQ(static_cast<uint32_t>(m_pCom->CVerdilObjekt_Vernichte(eigene, &exc)), 0xA0490003u);
        Vernichte(exc);
    }
    // The same name in another letter case is the same type.
    EXPECT_EQ(Gib(&IVerdilCOM::CObjektart_Gib, u"strasse", version),
              Gib(&IVerdilCOM::CObjektart_Gib, u"Strasse", version));
    // Only the version is freed, since the test owns none of the object types.
    Vernichte(version);
}

// Properties are looked up by name and type and belong to the catalogue like the types do, so
// freeing $8 reports "ok" and its name can still be read.
TEST_F(COMSchema, Properties)
{
    // A bound is a pair of value and flag. Ganz has the upper bound [10,1] and refuses 10 but
    // admits 9; Ganz_inkl has [10,0] and admits 10. Where no limit narrows the type, its extreme
    // value appears, such as 18446744073709551615 for Lang_offen. Testing a value of the wrong
    // type answers 0, as for an integer against Text_muster, but asking for a bound or pattern of
    // the wrong type is refused with A0493000. GibTabellenwerte on a relation gives an empty list
    // and no error.
    Ablauf const ablaeufe[] = {
        Lauf("looking a property up",
             {{"Eigenschaft_Gib_0", {"Ganz", "$7"}, "Eigenschaft"},
              {"Eigenschaft_Gib_1", {"Ganz", "$7", "$0"}, "Eigenschaft"},
              {"Eigenschaft_Gib_1", {"Ganz", "$7", "0"}, "Eigenschaft"},
              {"Eigenschaft_GibName", {"$8"}, "Ganz"},
              {"Eigenschaft_GibObjektart", {"$8"}, "Objektart"},
              {"Eigenschaft_GibVersion", {"$8"}, "Version"},
              // COM refuses a name the type lacks, where C gives no property.
              {"Eigenschaft_Gib_0", {"Gibtsnicht", "$7"},
               "!A0492003", "0"},
              {"Eigenschaft_Gib_1", {"Gibtsnicht", "$7", "$0"}, "!A0492003", "0"},
              {"Eigenschaft_Gib_1", {"Ganz", "$7", "$1"}, "!A0492002"},
              // The catalogue keeps its definitions.
              {"VerdilObjekt_Vernichte", {"$8"}, "ok"},
              {"Eigenschaft_GibName", {"$8"}, "Ganz"}}),
        Lauf("bounds and admission",
             {{"Eigenschaft_Gib_0", {"Ganz", "$7"}, "Eigenschaft"},
              {"Eigenschaft_Gib_0", {"Ganz_inkl", "$7"}, "Eigenschaft"},
              {"Eigenschaft_Gib_0", {"Lang_offen", "$7"}, "Eigenschaft"},
              {"Eigenschaft_Gib_0", {"Text_muster", "$7"}, "Eigenschaft"},
              {"Eigenschaft_Gib_0", {"Kard", "$7"}, "Eigenschaft"},
              {"Eigenschaft_GibObergrenze_int", {"$8"}, "2/11/2[10,1]"},
              {"Eigenschaft_GibObergrenze_int", {"$9"}, "2/11/2[10,0]"},
              {"Eigenschaft_GibUntergrenze_int", {"$9"}, "2/11/2[-2147483648,1]"},
              {"Eigenschaft_GibUntergrenze_UINT64", {"$10"}, "2/21/2[0,1]"},
              {"Eigenschaft_GibObergrenze_UINT64", {"$10"}, "2/21/2[18446744073709551615,1]"},
              {"Eigenschaft_GibObergrenze_double", {"$8"},
               "!A0493000 Eigenschaft Ganz: Einschränkung vom Datentyp double ist nicht möglich."},
              {"Eigenschaft_GibKardinalitaet", {"$12"}, "2/11/2[2,5]"},
              {"Eigenschaft_GibKardinalitaet", {"$8"}, "*"},
              {"Eigenschaft_IstZugelassen_int", {"$8", "100"}, "0"},
              {"Eigenschaft_IstZugelassen_int", {"$8", "10"}, "0"},
              {"Eigenschaft_IstZugelassen_int", {"$8", "9"}, "1"},
              {"Eigenschaft_IstZugelassen_int", {"$9", "10"}, "1"},
              {"Eigenschaft_IstZugelassen_int", {"$11", "1"}, "0"},
              {"Eigenschaft_IstZugelassen_double", {"$8", "1"}, "0"},
              {"Eigenschaft_IstZugelassen_Text", {"$11", "AB12"}, "1"},
              {"Eigenschaft_IstZugelassen_Text", {"$11", "ab"}, "0"},
              {"Eigenschaft_GibMuster", {"$11"}, "[A-Z]{2}[0-9]+"},
              {"Eigenschaft_GibMuster", {"$8"}, "!A0493000"}}),
        Lauf("relations and key-table columns",
             {{"Eigenschaft_Gib_0", {"hat_Strassenbezugsobjekt", "$2"}, "Eigenschaft"},
              {"Eigenschaft_GibAssoziation", {"$8"}, "Objektart"},
              {"Eigenschaft_GibInverse", {"$8"}, "zu_Strasse"},
              {"Eigenschaft_GibPartner", {"$8"}, "Eigenschaft"},
              {"Eigenschaft_GibName", {"$11"}, "zu_Strasse"},
              {"Eigenschaft_GibHerkunft", {"$8"}, "Objektart"},
              {"Eigenschaft_GibVerbundeneEigenschaften", {"$8"}, "0/99/2[]"},
              {"Eigenschaft_GibBedingungsName", {"$8"}, ""},
              {"Eigenschaft_GibSortierbedingung", {"$8"}, "0"},
              {"Objektart_Gib", {"Baulast_Strassenklasse", "$0"}, "Objektart"},
              {"Eigenschaft_Gib_0", {"Bezeichnung_BSK", "$17"}, "Eigenschaft"},
              {"Eigenschaft_IstLangtext", {"$18"}, "1"},
              {"Eigenschaft_GibTabellenwert_1", {"$18", "1"}, "AnyType \"Bund\""},
              {"Eigenschaft_GibTabellenwerte", {"$18"}, "*"},
              {"Eigenschaft_GibTabellenwerte", {"$8"}, "AnyType TextListe[]"}}),
        Lauf("walking the properties of a type",
             {{"Objektart_GibEigenschaften_0", {"$7"}, "EigenschaftEnumerator"},
              {"Objektart_GibEigenschaften_1", {"$7", "1"}, "*"},
              {"EigenschaftEnumerator_Weiter", {"$8"}, "ok"},
              {"EigenschaftEnumerator_IstBeendet", {"$8"}, "0"},
              {"EigenschaftEnumerator_GibObjekt_Eigenschaft", {"$8"}, "Eigenschaft"},
              {"Eigenschaft_GibName", {"$12"}, "*"},
              {"EigenschaftEnumerator_Weiter", {"$8"}, "ok"},
              {"EigenschaftEnumerator_GibObjekt_Eigenschaft", {"$8"}, "Eigenschaft"},
              {"Eigenschaft_GibName", {"$15"}, "*"},
              {"EigenschaftEnumerator_ZumAnfang", {"$8"}, "ok"},
              {"EigenschaftEnumerator_Weiter", {"$8"}, "ok"},
              {"EigenschaftEnumerator_GibObjekt_Eigenschaft", {"$8"}, "Eigenschaft"},
              {"Eigenschaft_GibName", {"$19"}, "=13"}}),
    };
    // In the last run both walks call Weiter once before reading, the second after ZumAnfang, so
    // step 20 must give the name read in step 13.
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

// The code lists: the built-in version 1.6, and the sample catalogue's list of
// Hessen 3.0 read from the code-list directory or from a file input.
TEST_F(COMSchema, CodeLists)
{
    // Each GibFblVersion call gives an object of its own: with $2 freed, $3 still gives its text.
    // An unknown or empty code is no error; its text reads "_undef", and the unknown code counts
    // as not valid. In the second run the version is $1, because the refused step before it took
    // the number 0; having no version and having one without a list both end in A0492003.
    Ablauf const ablaeufe[] = {
        {"a built-in list",
         {{"FblVersion_Erzeuge_1", {"1", "6", "Bayern"}, "FblVersion"},
          {"Fachbedeutungsliste_Erzeuge_0", {"$0"}, "Fachbedeutungsliste"},
          {"Fachbedeutungsliste_GibFblVersion", {"$1"}, "FblVersion"},
          {"Fachbedeutungsliste_GibFblVersion", {"$1"}, "FblVersion"},
          {"VerdilObjekt_Vernichte", {"$2"}, "ok"},
          {"FblVersion_GibText", {"$3"}, "*"},
          {"Fachbedeutungsliste_GibText_0", {"$1", "gibtsnicht", "1"}, "_undef"},
          {"Fachbedeutungsliste_IstGueltig_0", {"$1", "gibtsnicht", "1"}, "0"},
          {"Fachbedeutungsliste_GibText_0", {"$1", "", "1"}, "_undef"}}},
        {"no version and a missing file",
         {{"Fachbedeutungsliste_Erzeuge_0", {"0"}, "!A0492003"},
          {"FblVersion_Erzeuge_1", {"3", "1", "Hessen"}, "FblVersion"},
          {"Fachbedeutungsliste_Erzeuge_0", {"$1"}, "!A0492003"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

} // namespace
