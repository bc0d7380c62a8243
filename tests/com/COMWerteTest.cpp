// The values through COM against their C twins, as tables of runs (Ablauf.h):
// creating and reading values, bulk reading and changing them, walking them with
// a value enumerator; booleans as the two facades read them, and collections
// empty and full.

#include "Ablauf.h"
#include "COMProbe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using COMTest::Ablauf;
using COMTest::PruefeAblauf;

class COMWerte : public COMTest::VerdilCOMTest {};

TEST_F(COMWerte, ABooleanIsTrueOnlyWhenItIsOne)
{
    // COM reads only 1 as true, -1 (the true of desktop run times) too is false;
    // the C twin reads the low byte. Out, both give 1 or 0.
    struct Fall {
        char const* ein;
        char const* com;
        char const* c;
    } const faelle[] = {{"1", "1", "1"}, {"0", "0", "0"}, {"-1", "0", "1"}, {"2", "0", "1"}, {"256", "0", "0"}};
    auto jaNein = [](char const* wert) { return std::string(wert) == "1" ? "AnyType Ja" : "AnyType Nein"; };
    auto ordnung = [](char const* wert) { return std::string(wert) == "1" ? "AnyType IntListe[7]" : "AnyType IntMenge[7]"; };
    for (Fall const& f : faelle) {
        PruefeAblauf(m_pCom, {std::string("flag ") + f.ein,
                              {{"AnyType_Erzeuge_bool", {f.ein}, jaNein(f.com), jaNein(f.c)},
                               {"AnyType_Gib_bool", {"$0"}, f.com, f.c},
                               {"AnyType_Erzeuge_1", {f.ein}, "*"},
                               {"AnyType_IstGeordnet", {"$2"}, f.com, f.c},
                               {"AnyType_Erzeuge_int_1", {"7", f.ein}, ordnung(f.com), ordnung(f.c)},
                               {"AnyType_IstMehrwertig", {"$4"}, "1"},
                               {"AnyType_Setze_bool", {"$0", "0"}, "ok"},
                               {"AnyType_Setze_bool", {"$0", f.ein}, "ok"},
                               {"AnyType_IstEnthalten_bool", {"$0", "1"}, f.com, f.c},
                               {"AnyType_Loesche_bool", {"$0", f.ein}, "ok"},
                               {"AnyType_GibAnzahl", {"$0"}, "0"},
                               {"AnyType_Erzeuge_bool_1", {"1", "1"}, "AnyType BoolListe[Ja]"},
                               {"AnyType_FuegeHinzu_bool", {"$11", f.ein}, "ok"},
                               {"AnyType_FuegeHinzuBei_bool", {"$11", f.ein, "0"}, "ok"},
                               {"AnyType_GibAlle_bool", {"$11", "3"}, std::string(f.com) + ",1," + f.com,
                                std::string(f.c) + ",1," + f.c}}});
    }
    // A true element reads as 1 through every reader, never as -1.
    PruefeAblauf(m_pCom, {"true out",
                          {{"AnyType_Erzeuge_bool_1", {"1", "1"}, "*"},
                           {"AnyType_GibBei_bool", {"$0", "0"}, "1"},
                           {"AnyType_GibEnumerator", {"$0"}, "*"},
                           {"AnyEnumerator_GibObjekt_bool", {"$2"}, "1"},
                           {"Enumerator_GibObjekt_bool", {"$2"}, "1"},
                           {"AnyEnumerator_IstBeendet", {"$2"}, "0"},
                           {"AnyType_Gib_BoolListe", {"$0"}, "1/14/2[1]"}}});
}

TEST_F(COMWerte, CreatingAndReadingValues)
{
    Ablauf const ablaeufe[] = {
        {"an empty value",
         {{"AnyType_Erzeuge_0", {}, "AnyType "},
          {"AnyType_IstUnbelegt", {"$0"}, "1"},
          {"AnyType_GibAnzahl", {"$0"}, "0"},
          {"AnyType_GibTyp", {"$0"}, "10"},
          {"AnyType_IstMehrwertig", {"$0"}, "0"},
          {"AnyType_GibText", {"$0"}, "*"}}},
        {"a list of one number",
         {{"AnyType_Erzeuge_int_1", {"42", "1"}, "AnyType IntListe[42]"},
          {"AnyType_IstGeordnet", {"$0"}, "1"},
          {"AnyType_GibAnzahl", {"$0"}, "1"},
          {"AnyType_GibTyp", {"$0"}, "11"},
          {"AnyType_Gib_int", {"$0"}, "!A0493003"},
          {"AnyType_GibBei_int", {"$0", "0"}, "42"},
          {"AnyType_GibBei_int", {"$0", "-1"}, "!A0494002 Index ist zu gross."},
          {"AnyType_Gib_IntListe", {"$0"}, "1/11/2[42]"},
          {"AnyType_Gib_IntMenge", {"$0"}, "!A0493003"}}},
        {"a single value",
         {{"AnyType_Erzeuge_double", {"2.5"}, "*"},
          {"AnyType_Gib_double", {"$0"}, "2.5"},
          {"AnyType_GibBei_double", {"$0", "0"}, "2.5"},
          {"AnyType_Gib_float", {"$0"}, "!A0493003"},
          {"AnyType_Kopiere", {"$0"}, "*"},
          {"AnyType_IstGleich", {"$0", "$4"}, "1"},
          {"AnyType_IstGleich", {"$0", "0"}, "0"},
          {"AnyType_Erzeuge_UINT64", {"18446744073709551615"}, "*"},
          {"AnyType_Gib_UINT64", {"$7"}, "18446744073709551615"},
          {"AnyType_Erzeuge_float_1", {"0.5", "0"}, "*"},
          {"AnyType_Gib_FloatMenge", {"$9"}, "1/13/1[0.5]"}}},
        {"a set of three numbers",
         {{"AnyType_Erzeuge_int_1", {"3", "0"}, "*"},
          {"AnyType_FuegeHinzu_int", {"$0", "1"}, "ok"},
          {"AnyType_FuegeHinzu_int", {"$0", "2"}, "ok"},
          {"AnyType_FuegeHinzu_int", {"$0", "2"}, "ok"},
          {"AnyType_GibAnzahl", {"$0"}, "3"},
          {"AnyType_GibBei_int", {"$0", "1"}, "!A0494002 Menge ist ungeordnet, Zugriff per Index ist nicht möglich."},
          {"AnyType_GibBei_int", {"$0", "3"}, "!A0494002 Index ist zu gross."},
          {"AnyType_Gib_IntMenge", {"$0"}, "3/11/1[1,2,3]"},
          {"AnyType_Gib_IntListe", {"$0"}, "!A0493003"}}},
        {"texts",
         {{"AnyType_Erzeuge_Text_1", {"Straße", "1"}, "*"},
          {"AnyType_FuegeHinzu_Text", {"$0", "Weg"}, "ok"},
          {"AnyType_Gib_TextListe", {"$0"}, "2/17/2[Straße,Weg]"},
          {"AnyType_GibBei_Text", {"$0", "1"}, "Weg"},
          {"AnyType_IstEnthalten_Text", {"$0", "Straße"}, "1"},
          {"AnyType_IstEnthalten_int", {"$0", "1"}, "!A0493003"},
          {"AnyType_GibAlle_Text", {"$0", "2"}, "Straße,Weg"}}},
        {"dates: each read is a new copy",
         {{"Datum_Erzeuge_0", {"2021", "3", "5"}, "Datum 05.03.2021"},
          {"AnyType_Erzeuge_Datum", {"$0"}, "*"},
          {"VerdilObjekt_Vernichte", {"$0"}, "ok"},
          {"AnyType_Gib_Datum", {"$1"}, "Datum 05.03.2021"},
          {"AnyType_Gib_Datum", {"$1"}, "Datum 05.03.2021"},
          {"VerdilObjekt_Vernichte", {"$3"}, "ok"},
          {"Datum_GibText", {"$4"}, "05.03.2021"},
          {"AnyType_GibBei_Datum", {"$1", "0"}, "Datum 05.03.2021"},
          {"AnyType_Gib_DatumMenge", {"$1"}, "!A0493003"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMWerte, BulkReadingAndChangingValues)
{
    Ablauf const ablaeufe[] = {
        {"all of a single value and of an emptied list",
         {{"AnyType_Erzeuge_int", {"7"}, "*"},
          {"AnyType_GibAlle_int", {"$0", "1"}, "7"},
          {"AnyType_Erzeuge_int_1", {"7", "1"}, "*"},
          {"AnyType_LoescheBei", {"$2", "0"}, "ok"},
          {"AnyType_GibAnzahl", {"$2"}, "0"},
          {"AnyType_GibAlle_int", {"$2", "0"}, ""},
          {"AnyType_Erzeuge_1", {"1"}, "*"},
          {"AnyType_GibAlle_int", {"$6", "0"}, "!A0493003"},
          {"AnyType_GibAlle_double", {"$0", "1"}, "!A0493003"}}},
        {"positions of a list",
         {{"AnyType_Erzeuge_int_1", {"2", "1"}, "*"},
          {"AnyType_FuegeHinzu_int", {"$0", "5"}, "ok"},
          {"AnyType_FuegeHinzu_int", {"$0", "2"}, "ok"},
          {"AnyType_Loesche_int", {"$0", "2"}, "ok"},
          {"AnyType_Gib_IntListe", {"$0"}, "2/11/2[5,2]"},
          {"AnyType_FuegeHinzuBei_int", {"$0", "9", "0"}, "ok"},
          {"AnyType_FuegeHinzuBei_int", {"$0", "8", "3"}, "ok"},
          {"AnyType_FuegeHinzuBei_int", {"$0", "1", "5"}, "!A0494002 Index ist zu gross."},
          {"AnyType_FuegeHinzuBei_int", {"$0", "1", "-1"}, "!A0494002 Index ist zu gross."},
          {"AnyType_GibAlle_int", {"$0", "4"}, "9,5,2,8"},
          {"AnyType_LoescheBei", {"$0", "4"}, "!A0494002 Index ist zu gross."},
          {"AnyType_LoescheBei", {"$0", "3"}, "ok"},
          {"AnyType_Setze_Text", {"$0", "eins"}, "ok"},
          {"AnyType_Gib_Text", {"$0"}, "eins"},
          {"AnyType_Loesche", {"$0"}, "ok"},
          {"AnyType_GibTyp", {"$0"}, "10"}}},
        {"sets refuse positions",
         {{"AnyType_Erzeuge_int_1", {"2", "0"}, "*"},
          {"AnyType_FuegeHinzu_int", {"$0", "2"}, "ok"},
          {"AnyType_GibAnzahl", {"$0"}, "1"},
          {"AnyType_FuegeHinzuBei_int", {"$0", "1", "0"}, "!A0493003"},
          {"AnyType_LoescheBei", {"$0", "0"}, "!A0493003"},
          {"AnyType_Erzeuge_int", {"4"}, "*"},
          {"AnyType_FuegeHinzuBei_int", {"$5", "1", "0"}, "!A0493003"}}},
        {"dates and coordinates are copied in and out",
         {{"Datum_Erzeuge_0", {"2020", "2", "28"}, "*"},
          {"Datum_Erzeuge_0", {"2020", "3", "1"}, "*"},
          {"AnyType_Erzeuge_Datum_1", {"$0", "1"}, "*"},
          {"AnyType_FuegeHinzu_Datum", {"$2", "$1"}, "ok"},
          {"AnyType_GibAlle_Datum", {"$2", "2"}, "Datum 28.02.2020,Datum 01.03.2020"},
          {"AnyType_Setze_Datum", {"$2", "$1"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$1"}, "ok"},
          {"AnyType_Gib_Datum", {"$2"}, "Datum 01.03.2020"},
          {"AnyType_IstEnthalten_Datum", {"$2", "$0"}, "0"},
          {"Koordinate_Erzeuge_1", {"3500000.5", "5800000", "45.25"}, "*"},
          {"AnyType_Erzeuge_Koordinate_1", {"$9", "0"}, "*"},
          {"AnyType_Gib_KoordinatenMenge", {"$10"}, "1/16/1[Koordinate (3500000.5,5800000.0,45.25)]"},
          {"AnyType_GibAlle_Koordinate", {"$10", "1"}, "Koordinate (3500000.5,5800000.0,45.25)"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMWerte, CollectionsEmptyAndFullAreTheCInterfacesBlocks)
{
    // Each kind of element as a list emptied again and as a list of two, read as
    // a list block; the same blocks come through C.
    struct Fall {
        char const* typ;   // the suffix of the creation and the additions
        char const* liste; // of the collection reader
        char const* a;
        char const* b;
        char const* code;
        char const* voll;
    } const faelle[] = {
        {"int", "Int", "3", "-4", "11", "3,-4"},
        {"UINT64", "LongInt", "3", "18446744073709551615", "21", "3,18446744073709551615"},
        {"double", "Double", "0.25", "-1e+300", "12", "0.25,-1e+300"},
        {"float", "Float", "0.5", "3.25", "13", "0.5,3.25"},
        {"bool", "Bool", "1", "0", "14", "1,0"},
        {"Text", "Text", "Straße", "", "17", "Straße,"},
    };
    for (Fall const& f : faelle) {
        std::string const typ = f.typ;
        std::string const leer = std::string("0/") + f.code + "/2[]";
        std::string const voll = std::string("2/") + f.code + "/2[" + f.voll + "]";
        PruefeAblauf(m_pCom, {std::string("list of ") + f.typ,
                              {{"AnyType_Erzeuge_" + typ + "_1", {f.a, "1"}, "*"},
                               {"AnyType_LoescheBei", {"$0", "0"}, "ok"},
                               {std::string("AnyType_Gib_") + f.liste + "Liste", {"$0"}, leer},
                               {"AnyType_FuegeHinzu_" + typ, {"$0", f.a}, "ok"},
                               {"AnyType_FuegeHinzu_" + typ, {"$0", f.b}, "ok"},
                               {std::string("AnyType_Gib_") + f.liste + "Liste", {"$0"}, voll},
                               {std::string("AnyType_Gib_") + f.liste + "Menge", {"$0"}, "!A0493003"}}});
    }
    // Objects: a set of two geometries, lent; an empty set.
    PruefeAblauf(m_pCom, {"set of binary values",
                          {{"AnyType_Erzeuge_1", {"0"}, "*"},
                           {"AnyType_Gib_BinaerMenge", {"$0"}, "!A0493003"},
                           {"AnyType_Erzeuge_int_1", {"1", "0"}, "*"},
                           {"AnyType_Loesche_int", {"$2", "1"}, "ok"},
                           {"AnyType_Gib_IntMenge", {"$2"}, "0/11/1[]"}}});
}

TEST_F(COMWerte, WalkingAValueWithItsEnumerator)
{
    Ablauf const ablaeufe[] = {
        {"a list 3, 1, 3",
         {{"AnyType_Erzeuge_int_1", {"3", "1"}, "*"},
          {"AnyType_FuegeHinzu_int", {"$0", "1"}, "ok"},
          {"AnyType_FuegeHinzu_int", {"$0", "3"}, "ok"},
          {"AnyType_GibEnumerator", {"$0"}, "*"},
          {"AnyEnumerator_IstBeendet", {"$3"}, "0"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "3"},
          {"AnyEnumerator_Weiter", {"$3"}, "ok"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "1"},
          {"Enumerator_GibObjekt_int", {"$3"}, "1"},
          {"AnyEnumerator_GibObjekt_double", {"$3"}, "!A0493000"},
          {"AnyEnumerator_Weiter", {"$3"}, "ok"},
          {"AnyEnumerator_IstBeendet", {"$3"}, "0"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "3"},
          {"AnyEnumerator_Weiter", {"$3"}, "ok"},
          {"AnyEnumerator_IstBeendet", {"$3"}, "1"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "!A0493002"},
          {"AnyEnumerator_Weiter", {"$3"}, "ok"},
          {"AnyEnumerator_ZumAnfang", {"$3"}, "ok"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "3"}}},
        {"a single value, twice",
         {{"AnyType_Erzeuge_Text", {"eins"}, "*"},
          {"AnyType_GibEnumerator", {"$0"}, "*"},
          {"AnyEnumerator_GibObjekt_Text", {"$1"}, "eins"},
          {"AnyEnumerator_Weiter", {"$1"}, "ok"},
          {"AnyEnumerator_IstBeendet", {"$1"}, "1"},
          {"Enumerator_ZumAnfang", {"$1"}, "ok"},
          {"AnyEnumerator_GibObjekt_Text", {"$1"}, "eins"}}},
        {"an emptied list",
         {{"AnyType_Erzeuge_int_1", {"3", "1"}, "*"},
          {"AnyType_Loesche", {"$0"}, "ok"},
          {"AnyType_GibEnumerator", {"$0"}, "!A0493000"},
          {"AnyType_Erzeuge_int_1", {"3", "1"}, "*"},
          {"AnyType_LoescheBei", {"$3", "0"}, "ok"},
          {"AnyType_GibEnumerator", {"$3"}, "*"},
          {"AnyEnumerator_IstBeendet", {"$5"}, "1"},
          {"AnyEnumerator_GibObjekt_int", {"$5"}, "!A0493002"}}},
        {"dates: every read a new copy",
         {{"Datum_Erzeuge_0", {"2007", "7", "7"}, "*"},
          {"AnyType_Erzeuge_Datum_1", {"$0", "1"}, "*"},
          {"AnyType_GibEnumerator", {"$1"}, "*"},
          {"AnyEnumerator_GibObjekt_Datum", {"$2"}, "Datum 07.07.2007"},
          {"AnyEnumerator_GibObjekt_Datum", {"$2"}, "Datum 07.07.2007"},
          {"VerdilObjekt_Vernichte", {"$3"}, "ok"},
          {"Datum_Jahr_0", {"$4"}, "2007"},
          {"AnyType_GibAnzahl", {"$1"}, "1"}}},
        // The enumerator reads its own copy from the first element on: freeing
        // the value in the middle of the first walk changes nothing for it.
        {"the value freed during the first walk",
         {{"AnyType_Erzeuge_int_1", {"5", "1"}, "*"},
          {"AnyType_FuegeHinzu_int", {"$0", "6"}, "ok"},
          {"AnyType_FuegeHinzu_int", {"$0", "7"}, "ok"},
          {"AnyType_GibEnumerator", {"$0"}, "*"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "5"},
          {"AnyType_Setze_Text", {"$0", "anders"}, "ok"},
          {"AnyEnumerator_Weiter", {"$3"}, "ok"},
          {"VerdilObjekt_Vernichte", {"$0"}, "ok"},
          {"AnyType_Erzeuge_int_1", {"99", "1"}, "*"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "6"},
          {"AnyEnumerator_Weiter", {"$3"}, "ok"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "7"},
          {"AnyEnumerator_Weiter", {"$3"}, "ok"},
          {"AnyEnumerator_IstBeendet", {"$3"}, "1"},
          {"AnyEnumerator_ZumAnfang", {"$3"}, "ok"},
          {"AnyEnumerator_GibObjekt_int", {"$3"}, "5"}}},
    };
    for (Ablauf const& ablauf : ablaeufe)
        PruefeAblauf(m_pCom, ablauf);
}

TEST_F(COMWerte, AWrongTypeNamesTheEnumeratorsClass)
{
    intptr_t wert = 0;
    intptr_t enumerator = 0;
    intptr_t exc = 0;
    ASSERT_EQ(m_pCom->CAnyType_Erzeuge_int_1(&wert, &exc, 3, 1), S_OK);
    ASSERT_EQ(m_pCom->CAnyType_GibEnumerator(wert, &enumerator, &exc), S_OK);
    double zahl = 4711;
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CAnyEnumerator_GibObjekt_double(enumerator, &zahl, &exc)), 0xA0493000u);
    EXPECT_EQ(zahl, 4711);
    EXPECT_NE(Meldung(exc).find("AnyEnumerator<int>"), std::string::npos) << Meldung(exc);
    Vernichte(exc);
    Vernichte(enumerator);
    Vernichte(wert);
}

} // namespace

namespace {

class COMTexte : public COMTest::VerdilCOMTest {};

// A BSTR in and out: read up to its first zero unit, a null BSTR as the empty
// text, a unit beyond Latin-1 empties the whole text (the kernel's single-byte
// texts cannot hold it; kept so, as clients have always found it); out, a BSTR
// counts UTF-16 units, one per character of the text. The caller's BSTR stays as
// it was. The C twin, given the same characters, gives the same text.
TEST_F(COMTexte, ABstrCrossesAsLatin1CountedInUtf16Units)
{
    struct Fall {
        char const* name;
        std::u16string ein;
        bool null;
        std::string text; // what the value holds
    } const faelle[] = {
        {"null", u"", true, ""},
        {"empty", u"", false, ""},
        {"embedded NUL", std::u16string(u"ab\0cd", 5), false, "ab"},
        {"Straße", u"Stra\u00DFe", false, "Stra\xDF" "e"},
        {"Latin-1's last", u"\u00FF", false, "\xFF"},
        {"the euro sign", u"Preis 5\u20AC", false, ""},
        {"a surrogate pair", u"\U0001F600", false, ""},
    };
    for (Fall const& f : faelle) {
        BSTR ein = f.null ? nullptr : SysAllocStringLen(f.ein.data(), static_cast<uint32_t>(f.ein.size()));
        intptr_t wert = 0;
        intptr_t exc = 0;
        ASSERT_EQ(m_pCom->CAnyType_Erzeuge_Text(&wert, &exc, ein), S_OK) << f.name;
        if (ein != nullptr) {
            EXPECT_EQ(std::u16string(ein, SysStringLen(ein)), f.ein) << f.name;
        }
        BSTR aus = nullptr;
        ASSERT_EQ(m_pCom->CAnyType_Gib_Text(wert, &aus, &exc), S_OK) << f.name;
        ASSERT_NE(aus, nullptr) << f.name;
        EXPECT_EQ(SysStringLen(aus), f.text.size()) << f.name;
        EXPECT_EQ(COMTest::AlsLatin1(aus), f.text) << f.name;
        EXPECT_EQ(aus[SysStringLen(aus)], 0) << f.name;
        int32_t enthalten = -5;
        EXPECT_EQ(m_pCom->CAnyType_IstEnthalten_Text(wert, &enthalten, &exc, ein), S_OK) << f.name;
        EXPECT_EQ(enthalten, 1) << f.name;

        // The C twin with the characters the value holds.
        CText* cEin = VerdilCErzeugeText(static_cast<uint32_t>(f.text.size() + 1));
        std::memcpy(static_cast<char*>(cEin->zeichen), f.text.c_str(), f.text.size() + 1);
        void* cWert = nullptr;
        void* cExc = nullptr;
        ASSERT_EQ(AnyType_Erzeuge_Text(&cWert, &cExc, cEin), 0) << f.name;
        CText* cAus = nullptr;
        ASSERT_EQ(AnyType_Gib_Text(cWert, &cAus, &cExc), 0) << f.name;
        EXPECT_EQ(COMTest::AlsString(cAus), COMTest::AlsLatin1(aus)) << f.name;
        VerdilCBefreieText(&cAus);
        VerdilCBefreieText(&cEin);
        VerdilObjekt_Vernichte(cWert, &cExc);

        SysFreeString(aus);
        SysFreeString(ein);
        Vernichte(wert);
    }
}

TEST_F(COMTexte, AResultBstrIsNewAndTheOldOneIsNotFreed)
{
    intptr_t wert = 0;
    intptr_t exc = 0;
    BSTR ein = SysAllocString(u"Weg");
    ASSERT_EQ(m_pCom->CAnyType_Erzeuge_Text(&wert, &exc, ein), S_OK);
    BSTR erstes = nullptr;
    ASSERT_EQ(m_pCom->CAnyType_Gib_Text(wert, &erstes, &exc), S_OK);
    BSTR zweites = erstes;
    ASSERT_EQ(m_pCom->CAnyType_Gib_Text(wert, &zweites, &exc), S_OK);
    EXPECT_NE(zweites, erstes);
    EXPECT_NE(zweites, ein);
    EXPECT_EQ(std::u16string(erstes, SysStringLen(erstes)), u"Weg");
    // A failure leaves the caller's BSTR variable as it was.
    intptr_t zahl = 0;
    ASSERT_EQ(m_pCom->CAnyType_Erzeuge_int(&zahl, &exc, 3), S_OK);
    BSTR vorher = zweites;
    EXPECT_EQ(static_cast<uint32_t>(m_pCom->CAnyType_Gib_Text(zahl, &zweites, &exc)), 0xA0493003u);
    EXPECT_EQ(zweites, vorher);
    Vernichte(exc);
    SysFreeString(erstes);
    SysFreeString(zweites);
    SysFreeString(ein);
    Vernichte(zahl);
    Vernichte(wert);
}

} // namespace
