// Plain property values from property elements.

#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datum.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;

namespace {

// Reads property elements into a test object and checks the typed value it holds afterwards, or
// the exception or message that a refused value causes. SetUp opens version 2.19, binds the
// namespaces and makes the object; Lies then parses a string and hands the element to the adapter,
// and Gelesen fetches the result. Reads within a test add up on the same object: a single value is
// replaced, while a set or list grows, so the order of the calls matters.
class XMLWerteTest : public VerdilTest::Adapterfixture {
protected:
    void SetUp() override
    {
        // The order counts: the base fixture comes first, then the version and the namespaces, and
        // Neu last, since it needs the class Wertetest from the opened version.
        Adapterfixture::SetUp();
        Oeffne(2, 19);
        Namensraeume();
        m_pObjekt = Neu("Wertetest", "W");
    }
    // Reads the element (written without namespace, or with its own) into the object.
    void Lies(std::string const& xml, Fachobjekt* objekt = nullptr)
    {
        // Without an object given, the value goes to m_pObjekt.
        P::Wert(*m_Adapter, objekt != nullptr ? objekt : m_pObjekt, Element(xml));
    }
    // Looks at m_pObjekt alone; a value read into another object has to be asked of that object.
    AnyType const* Gelesen(char const* name) const { return m_pObjekt->Gib(Text(name)); }

    Fachobjekt* m_pObjekt = nullptr;
};

} // namespace

TEST_F(XMLWerteTest, BooleansAreTrueForOneOrTrueWithBlanksAround)
{
    // Spaces around the word are dropped but line breaks are not, and case counts. Whatever is not
    // recognised, the empty text included, gives false and no error.
    struct Fall {
        char const* inhalt;
        bool wahr;
    } const faelle[] = {{"1", true},     {"  1 ", true}, {"true", true},   {" true ", true}, {"false", false},
                        {"TRUE", false}, {"0", false},   {"\n1\n", false}, {"", false}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        Lies(std::string("<Wahr>") + f.inhalt + "</Wahr>");
        EXPECT_EQ(Gelesen("Wahr")->Gib<bool>(), f.wahr);
    }
}

TEST_F(XMLWerteTest, NumbersReadTheirLongestLeadingNumber)
{
    // The property's type decides where the number ends: "1e3" is 1 for the integer, which stops
    // at the "e", and 1000 for Reell. Text without a leading number gives 0 and no error.
    struct Fall {
        char const* element;
        char const* inhalt;
        double wert;
    } const faelle[] = {
        {"Ganz100", "12abc", 12}, {"Ganz100", "abc", 0},  {"Ganz100", "1e3", 1},     {"Ganz100", " 7", 7},
        {"Reell", "1e3", 1000},   {"Reell", "2.5x", 2.5}, {"Einfach", "0.25", 0.25}, {"Einfach", "x", 0},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.element) + " " + f.inhalt);
        Lies(std::string("<") + f.element + ">" + f.inhalt + "</" + f.element + ">");
        AnyType const* wert = Gelesen(f.element);
        // The value has to be fetched as the type it is stored in; the result is then widened to
        // double for one common comparison.
        double const gelesen = wert->GibTyp() == typ_integer ? wert->Gib<int>()
            : wert->GibTyp() == typ_float                    ? wert->Gib<float>()
                                                             : wert->Gib<double>();
        // Exact comparison works because 2.5 and 0.25 have an exact binary form, in float as well.
        EXPECT_EQ(gelesen, f.wert);
    }
}

TEST_F(XMLWerteTest, SetsAndListsReceiveEveryElement)
{
    for (char const* zahl : {"3", "5", "3"})
        Lies(std::string("<Menge>") + zahl + "</Menge>");
    // Three reads, two elements: the second 3 is already in the set.
    EXPECT_EQ(Gelesen("Menge")->GibAnzahl(), 2u);
    for (char const* zahl : {"1.5", "2.5", "1.5"})
        Lies(std::string("<Liste>") + zahl + "</Liste>");
    // The list keeps the repeated 1.5 and the order of reading, so position 1, counted from 0,
    // holds 2.5.
    EXPECT_EQ(Gelesen("Liste")->GibAnzahl(), 3u);
    EXPECT_EQ(Gelesen("Liste")->GibBei<double>(1), 2.5);
}

TEST_F(XMLWerteTest, TextsDatesAndIgnoredTypes)
{
    // Without a declaration XML counts as UTF-8; this one makes the bytes of the literal
    // windows-1252, and the same literal has to come back.
    Lies("<?xml version=\"1.0\" encoding=\"windows-1252\"?><Pflicht>Bundesstraße 7</Pflicht>");
    EXPECT_EQ(Gelesen("Pflicht")->Gib<Text>().AlsString(), "Bundesstraße 7");
    Lies("<Tag>2003-05-01</Tag>");
    Datum const tag = Gelesen("Tag")->Gib<Datum>();
    EXPECT_EQ(tag.Jahr(), 2003);
    EXPECT_EQ(tag.Monat(), 5);
    // An ISO time needs its "T".
    EXPECT_TRUE(Fange<Ausnahme>([&] { Lies("<Tag>2003-05-01 12:00:00</Tag>"); }).gefangen);
    // Coordinates carry nothing in a property element.
    Lies("<Lage>1 2 3</Lage>");
    EXPECT_TRUE(Gelesen("Lage")->IstUnbelegt());
}

TEST_F(XMLWerteTest, BinaryValuesAreDecodedOrReportedAndLeftEmpty)
{
    // The first 0 stands before the data and is no half of a byte: 0ABFF is 0, then AB and FF,
    // hence two bytes.
    Lies("<Daten>0ABFF</Daten>");
    Binaerdaten* daten = Gelesen("Daten")->Gib<Binaerdaten*>();
    ASSERT_NE(daten, nullptr);
    ASSERT_EQ(daten->GibAnzahl(), 2u);
    EXPECT_EQ(daten->GibPuffer()[0], 0xAB);
    EXPECT_EQ(daten->GibPuffer()[1], 0xFF);
    // The form the writer gives, in double quotes.
    Lies("<Daten>\"00AFF\"</Daten>");
    daten = Gelesen("Daten")->Gib<Binaerdaten*>();
    ASSERT_NE(daten, nullptr);
    ASSERT_EQ(daten->GibAnzahl(), 2u);
    EXPECT_EQ(daten->GibPuffer()[0], 0x0A);
    EXPECT_EQ(daten->GibPuffer()[1], 0xFF);
    Lies("<Daten>xyz</Daten>");
    // A value that cannot be decoded throws nothing. It removes the bytes of the read before and
    // leaves one message.
    EXPECT_TRUE(Gelesen("Daten")->IstUnbelegt());
    EXPECT_EQ(Meldungen("Daten hat ein ungültiges Format in der XML-Quelle"), 1);
    // One quote alone is no enclosing pair.
    Lies("<Daten>\"00AFF</Daten>");
    EXPECT_TRUE(Gelesen("Daten")->IstUnbelegt());
}

TEST_F(XMLWerteTest, BinaryValuesKeepEveryByteAndOnlyTheObjectHoldsThem)
{
    // NUL and bytes above 0x7F are data, not text; the reader keeps no share
    // of what it stored.
    Lies("<Daten>00080FF4100</Daten>");
    Binaerdaten* daten = Gelesen("Daten")->Gib<Binaerdaten*>();
    ASSERT_NE(daten, nullptr);
    // The length is passed along because the data begins with a NUL, at which a plain C string
    // would end.
    std::string const bytes(reinterpret_cast<char const*>(daten->GibPuffer()), daten->GibAnzahl());
    // 0, then 00 80 FF 41 00. The count 5 is needed here too, or the literal would give an empty
    // string.
    EXPECT_EQ(bytes, std::string("\x00\x80\xFF\x41\x00", 5));
    // One share is the property's own; a second would mean that the reader had not let go of its
    // share.
    EXPECT_EQ(daten->GibAnteile(), 1u);
    EXPECT_EQ(daten->GibText().AlsString(), "Binaerdaten: \"00080FF4100\"");
}

TEST_F(XMLWerteTest, NamesThatDescribeNoPropertyAreRefused)
{
    // The local name Ganz does exist in the class, but the prefix leads to a namespace the adapter
    // has not bound, so the name is refused before anything is stored.
    ErwarteAusnahme<PropertyNotAvailable>([&] { Lies("<x:Ganz xmlns:x=\"urn:x\">1</x:Ganz>"); }, 0xA0499001u,
                                          mt_fehler, "Die Eigenschaft x:Ganz fehlt in der Klasse Wertetest.");
    // A name without a prefix gets as far as the class and fails there, hence the other exception
    // type and code.
    EXPECT_EQ(Fange<EigenschaftFehlt>([&] { Lies("<Gibtsnicht>1</Gibtsnicht>"); }).code, 0xA0492003u);
    EXPECT_TRUE(Gelesen("Ganz")->IstUnbelegt());
}

TEST_F(XMLWerteTest, KeyTableLongTextsLandInTheTablesOwnProperty)
{
    Fachobjekt* baum = Neu("Baumgattung", "Baumgattung.000");
    // The element name is the general one, while the value lands in deutscher_Name, the property
    // this table has for its long text.
    Lies("<Langtext>Baum (allgemein)</Langtext>", baum);
    EXPECT_EQ(baum->Gib(Text("deutscher_Name"))->Gib<Text>().AlsString(), "Baum (allgemein)");
    Lies("<Kennung>000</Kennung>", baum);
    EXPECT_EQ(baum->Gib(Text("Kennung"))->Gib<Text>().AlsString(), "000");
    // An enumeration keeps the key its element carries; an empty key element,
    // as older versions write one beside the long text, leaves it unset
    // without a word.
    Fachobjekt* auswahl = Neu("Aufzaehlung", "Aufzaehlung.r");
    Lies("<Kennung>r</Kennung>", auswahl);
    ASSERT_FALSE(auswahl->Gib(Text("Kennung"))->IstUnbelegt());
    EXPECT_EQ(auswahl->Gib(Text("Kennung"))->Gib<Text>().AlsString(), "r");
    Fachobjekt* leer = Neu("Aufzaehlung", "Aufzaehlung.g");
    // Emptied so that the check at the end sees just the messages of the next read.
    hoerer->meldungen.clear();
    Lies("<Kennung/>", leer);
    EXPECT_TRUE(leer->Gib(Text("Kennung"))->IstUnbelegt());
    EXPECT_TRUE(hoerer->meldungen.empty());
}

TEST_F(XMLWerteTest, ALookupFollowsTheBindingsOfTheAdapterThatAsks)
{
    // The same name read again, of the same type, finds the same property;
    // once its prefix names another namespace, or another adapter binds it
    // otherwise, it names what the bindings say now.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Fange<PropertyNotAvailable>([&] { Lies("<v:Ganz xmlns:v=\"urn:v\">1</v:Ganz>"); }).code,
                  0xA0499001u);
    ASSERT_TRUE(Gelesen("Ganz")->IstUnbelegt());
    Liste<Text> v;
    v.push_back(Text("v"));
    // The name has failed twice by now. Once v is bound to ns_viakat it has to be found, so a
    // failed lookup may not be remembered beyond a change of the bindings.
    m_Adapter->NamespaceSetzen(ns_viakat, false, v, static_cast<char const*>(nullptr));
    // Two rounds, so that the first lookup under the new binding and its repetition are both
    // covered.
    for (char const* inhalt : {"2", "3"}) {
        Lies(std::string("<v:Ganz xmlns:v=\"urn:v\">") + inhalt + "</v:Ganz>");
        EXPECT_EQ(Gelesen("Ganz")->Gib<int>(), std::stoi(inhalt));
    }
    // The reverse case: a lookup that succeeded must not outlive its binding. The 4 is refused and
    // the 3 stays.
    m_Adapter->NamespaceSetzen(ns_xlink, false, v, static_cast<char const*>(nullptr));
    EXPECT_EQ(Fange<PropertyNotAvailable>([&] { Lies("<v:Ganz xmlns:v=\"urn:v\">4</v:Ganz>"); }).code, 0xA0499001u);
    EXPECT_EQ(Gelesen("Ganz")->Gib<int>(), 3);
    VerdilTest::Halter<XMLAdapter> anderer(P::Erzeuge());
    // A second adapter shares neither version nor bindings with the first and needs both before it
    // can read.
    P::SetzeVersion(*anderer, *m_Version);
    anderer->NamespaceSetzen(ns_viakat, false, v, static_cast<char const*>(nullptr));
    P::Wert(*anderer, m_pObjekt, Element("<v:Ganz xmlns:v=\"urn:v\">5</v:Ganz>"));
    EXPECT_EQ(Gelesen("Ganz")->Gib<int>(), 5);
    // The first adapter still has v on ns_xlink, so the hit the other one just had for the same
    // name may not help it.
    EXPECT_EQ(Fange<PropertyNotAvailable>([&] { Lies("<v:Ganz xmlns:v=\"urn:v\">6</v:Ganz>"); }).code, 0xA0499001u);
}
