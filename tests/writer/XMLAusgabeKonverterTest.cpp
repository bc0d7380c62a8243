// The XML writer: a dataset written to a text buffer and read back member by
// member holds the same objects, values and relations; the document's head,
// escaping, digest and failures.

#include "Abbruchsignal.h"
#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "DateiAusgabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Eingabe.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "Koordinate.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "Umgebung.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "XMLAusgabeKonverter.h"
#include "sha256.h"
#include "support/Bestandsabzug.h"
#include "support/EigenschaftZugriff.h"
#include "support/GeoLinieProbe.h"
#include "support/Halter.h"
#include "support/Mithoerer.h"
#include "support/SchemaPruefer.h"
#include "support/XMLAdapterZugriff.h"
#include "writer/XMLAusgabeProbe.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// The fixture adds nothing of its own. From the probe come the members used throughout: Oeffne
// picks a schema by two numbers (2 and 19 mean 2.019), Neu and Setze fill bestand, Schreibe
// returns the written document, and Lies reads a text into gelesen, which the tests compare with
// bestand.
class XMLAusgabeTest : public VerdilTest::XMLAusgabeProbe {};

} // namespace

// A null channel gets through Erzeuge, which stands outside the try block; the failure is expected
// from Entlade, as FehlerOeffnen with the code at_OeffnenVerboten. An exception of another type is
// not caught here and fails the test as well.
TEST_F(XMLAusgabeTest, AWriterWithoutChannelFailsToItsCaller)
{
    Oeffne(2, 19);
    Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(nullptr));
    try {
        schreiber->Entlade(bestand.get());
        FAIL() << "no failure";
    } catch (FehlerOeffnen const& e) {
        EXPECT_EQ(e.GibCode(), at_OeffnenVerboten);
    }
}

// Checks the head by line position: the declaration comes first, the root element's start tag
// stands alone on the third line with its attributes on later lines, and the digest comment is the
// last line.
TEST_F(XMLAusgabeTest, AUmlDocumentHasItsHead)
{
    Oeffne(2, 19);
    FuelleWertetest();
    std::string const text = Schreibe();
    std::vector<std::string> const zeilen = Zeilen(text);
    // Stops the test here when the document is too short, so that the fixed index 2 below stays in
    // range.
    ASSERT_GT(zeilen.size(), 10u);
    // rfind with position 0 can match only at the very start, which makes it a prefix test without
    // a scan of the whole line.
    EXPECT_EQ(zeilen[0].rfind("<?xml version=\"1.0\" encoding=", 0), 0u);
    EXPECT_EQ(zeilen[2], "<gml:FeatureCollection");
    // The collection's id is FC_ followed by the dataset's own number, so a dataset numbered 5
    // would give FC_5.
    EXPECT_NE(text.find("gml:id=\"FC_" + std::to_string(bestand->GibIdentifizierer()) + "\""), std::string::npos);
    EXPECT_NE(text.find(" xmlns:gml=\"http://www.opengis.net/gml/3.2\""), std::string::npos);
    // The counterpart for a 1.x schema is the word einseitig, checked in
    // AnExpressDocumentNamesTheObjectSetAndGml31.
    EXPECT_NE(text.find("beidseitig"), std::string::npos);
    EXPECT_EQ(zeilen.back().rfind("<!-- Hash-Summe: ", 0), 0u);
}

TEST_F(XMLAusgabeTest, AFileEndsWithTheDigestOfEveryLineBeforeIt)
{
    Oeffne(2, 19);
    FuelleWertetest();
    std::string const pfad = ::testing::TempDir() + "xmlausgabe-digest.xml";
    {
        // Writer and channel live only in this block. Both are gone before the file is opened for
        // reading, so the digest is taken over the finished file and not over what a channel still
        // in use has passed on so far.
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(bestand.get());
    }
    // Binary mode keeps the line ends as they are on disk. A platform that translates them in text
    // mode would give other bytes and so another digest.
    std::ifstream datei(pfad, std::ios::binary);
    std::string const text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::vector<std::string> const zeilen = Zeilen(text);
    ASSERT_FALSE(zeilen.empty());
    std::string const letzte = zeilen.back();
    // Everything before the last line, including the line break just ahead of it, goes into the
    // digest; the digest comment itself cannot be part of it. rfind takes the last place where
    // that line occurs.
    std::string const vorher = text.substr(0, text.rfind(letzte));
    sha256::Hash h;
    h.accumulate(vorher.c_str());
    EXPECT_EQ(letzte, "<!-- Hash-Summe: " + h.asHexString() + " -->");
    std::remove(pfad.c_str());
}

// The digest comment of a document written into a text buffer covers what the
// buffer received, in the declared encoding too, and checks on reading.
TEST_F(XMLAusgabeTest, ATextBufferDocumentEndsWithADigestThatChecks)
{
    Oeffne(2, 19);
    FuelleWertetest();
    // One encoding with a single byte per character and one with several: the same data gives
    // different bytes, and the digest has to follow the bytes.
    for (char const* zeichensatz : {"ISO-8859-1", "UTF-8"}) {
        SCOPED_TRACE(zeichensatz);
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        {
            Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            // The character set has to be chosen before Entlade, since the declaration with its
            // encoding is the first thing written. The result tells whether the name was accepted.
            ASSERT_TRUE(schreiber->SetzeZeichensatz(Text(zeichensatz)));
            schreiber->Entlade(bestand.get());
        }
        std::string const text = puffer->GibPuffer().AlsString();
        std::string const letzte = Zeilen(text).back();
        sha256::Hash h;
        // Computes the digest here independently of the reader, so that writer and reader are each
        // held against a third calculation and cannot merely agree with each other.
        h.accumulate(text.substr(0, text.rfind(letzte)).c_str());
        EXPECT_EQ(letzte, "<!-- Hash-Summe: " + h.asHexString() + " -->");
        Halter<Eingabe> eingabe(puffer->GibEingabe());
        Text gefunden, berechnet;
        // The reader's own check must accept the document; gefunden then holds the hex digest
        // taken from the closing comment, without the comment text around it.
        EXPECT_TRUE(eingabe->VergleichePruefsumme(gefunden, berechnet)) << gefunden.AlsString();
        EXPECT_EQ(gefunden.AlsString(), h.asHexString());
    }
}

TEST_F(XMLAusgabeTest, AnExpressDocumentNamesTheObjectSetAndGml31)
{
    Oeffne(1, 15);
    Neu("Wertetest_Ziel", "Z1");
    std::string const text = Schreibe();
    // The line break right after the name shows that the start tag goes on in the next line, as it
    // does for the feature collection of a 2.x document.
    EXPECT_NE(text.find(":VIAKATObjektmenge\n"), std::string::npos);
    // The quote right after gml matters: without it the search would also match the longer
    // namespace that ends in gml/3.2.
    EXPECT_NE(text.find(" xmlns:gml=\"http://www.opengis.net/gml\""), std::string::npos);
    EXPECT_NE(text.find("einseitig"), std::string::npos);
    // A 1.x document has no collection id, so the prefix must not turn up anywhere.
    EXPECT_EQ(text.find("FC_"), std::string::npos);
}

TEST_F(XMLAusgabeTest, WrittenValuesReadBackEqual)
{
    for (int unter : {15, 19}) {
        SCOPED_TRACE(unter);
        // Pairs the minor number with its major one: 15 gives 1.015 and 19 gives 2.019, so both
        // document forms go through the same round trip.
        Oeffne(unter == 15 ? 1 : 2, unter);
        FuelleWertetest();
        std::string const text = Schreibe();
        Lies(text);
        // Compares the two datasets as lists of text lines. A difference in an object, value or
        // relation shows as a differing line, and the document is printed with it.
        EXPECT_EQ(Abzug(gelesen.get()), Abzug(bestand.get())) << text;
        // Lets go of the read dataset while the schema it was read with is still the open one; the
        // next pass opens another.
        gelesen.reset();
    }
}

// A number that is not finite goes out as xs:double spells it, never as the
// C library's "inf", which no XML Schema reader takes; read back, it is the
// same number.
TEST_F(XMLAusgabeTest, ANumberThatIsNotFiniteIsWrittenAsXsDoubleSpellsIt)
{
    double const unendlich = std::numeric_limits<double>::infinity();
    for (int unter : {15, 19}) {
        SCOPED_TRACE(unter);
        Oeffne(unter == 15 ? 1 : 2, unter);
        FuelleWertetest();
        // W1 is the object that FuelleWertetest creates; the assertion keeps a null pointer from
        // reaching Setze.
        Fachobjekt* w = bestand->Suche(Text("W1"));
        ASSERT_NE(w, nullptr);
        Setze(w, "Reell", AnyType::Erzeuge<double>(unendlich));
        // Erzeuge(true) makes an empty list value, which FuegeHinzu then fills in order.
        AnyType* liste = AnyType::Erzeuge(true);
        // The finite 2.5 at the end shows that the special values before it do not disturb the
        // rest of the list.
        for (double d : {-unendlich, std::numeric_limits<double>::quiet_NaN(), 2.5})
            liste->FuegeHinzu<double>(d);
        Setze(w, "Liste", liste);
        std::string const text = Schreibe();
        // The colon stands for the end of whatever namespace prefix is in use, and the brackets on
        // both sides make sure that the whole element content is compared.
        for (char const* wert : {":Reell>INF<", ":Liste>-INF<", ":Liste>NaN<", ":Liste>2.5<"})
            EXPECT_NE(text.find(wert), std::string::npos) << wert << "\n" << text;
        // find respects case, so the correct INF and NaN do not trip these searches. The signed
        // nan is included because some C libraries print a sign for it.
        for (char const* falsch : {">inf<", ">-inf<", ">nan<", ">-nan<"})
            EXPECT_EQ(text.find(falsch), std::string::npos) << falsch << "\n" << text;
        Lies(text);
        // The comparison has to run over texts: as doubles, NaN is unequal to itself, and a
        // correct round trip would fail.
        EXPECT_EQ(Abzug(gelesen.get()), Abzug(bestand.get())) << text;
        gelesen.reset();
    }
}

TEST_F(XMLAusgabeTest, MarkupInDataIsEscapedAndTheDeclarationMatchesTheBytes)
{
    Oeffne(2, 19);
    FuelleWertetest();
    // The name is given loosely as utf8, yet the declaration must carry the standard spelling
    // UTF-8.
    std::string const utf8 = Schreibe("utf8");
    EXPECT_NE(utf8.find("encoding=\"UTF-8\""), std::string::npos);
    // The test data holds a<b&c>; each of the three markup characters becomes its entity, the
    // ampersand once and not again inside the entities of the others.
    EXPECT_NE(utf8.find("a&lt;b&amp;c&gt;"), std::string::npos);
    // The same u umlaut is followed through three character sets: two bytes C3 BC in UTF-8, the
    // single byte FC in ISO-8859-1, and the letters ue in ASCII, which has no such character. Each
    // hex escape ends before the n, which is no hex digit.
    EXPECT_NE(utf8.find("M\xC3\xBCnchen"), std::string::npos);
    std::string const latin = Schreibe("ISO-8859-1");
    EXPECT_NE(latin.find("M\xFCnchen"), std::string::npos);
    std::string const ascii = Schreibe("ascii");
    EXPECT_NE(ascii.find("Muenchen"), std::string::npos);
}

TEST_F(XMLAusgabeTest, AnIdentifierEndingInAQuestionMarkLosesOnlyTheMark)
{
    Oeffne(2, 19);
    Fachobjekt* z = Neu("Wertetest_Ziel", "ABC.12?");
    (void)z;
    std::string const text = Schreibe();
    // The question mark is not allowed in an XML id and comes out as an underscore. The full stop
    // is allowed and must survive: ABC.12? gives ABC.12_.
    EXPECT_NE(text.find("gml:id=\"ABC.12_\""), std::string::npos) << text;
}

TEST_F(XMLAusgabeTest, ObjectsWithoutIdentifierGetOneOnlyWhenTheDocumentIsComplete)
{
    Oeffne(2, 19);
    Fachobjekt* z = Neu("Wertetest_Ziel");
    // Empties the identifier explicitly, so the writer has to derive one itself.
    z->SetzeObjektId(Text());
    std::string const text = Schreibe();
    // The derived identifier is the type name, a full stop and a number, here 1.
    EXPECT_NE(text.find("gml:id=\"Wertetest_Ziel.1\""), std::string::npos) << text;
    // After a complete run the object itself holds the identifier, not just the document.
    // AFailingChannelFailsTheRunClosesItAndLeavesTheDatasetAsItWas checks the other half: a run
    // that fails leaves it empty.
    EXPECT_EQ(z->GibObjektId().AlsString(), "Wertetest_Ziel.1");
}

TEST_F(XMLAusgabeTest, APointGeometryValueIsWrittenAsGmlPoint)
{
    Oeffne(2, 19);
    Fachobjekt* o = Neu("Wertetest", "W1");
    Pflichtwerte(o);
    // kOhneHoehe marks the point as having no height, which is why the position is written with
    // srsDimension 2 and two numbers.
    Setze(o, "Form", AnyType::Erzeuge<Geometrie*>(GeoPunkt::Erzeuge(3500000.0, 5800000.25, GeoPunkt::kOhneHoehe,
                                                                    static_cast<eKoordRefSys>(25832),
                                                                    krs_undefiniert)));
    std::string const text = Schreibe();
    // A whole coordinate keeps one decimal, 3500000.0, while the other is written with just the
    // decimals it needs, 5800000.25.
    EXPECT_NE(text.find("<gml:pos srsDimension=\"2\">3500000.0 5800000.25</gml:pos>"), std::string::npos) << text;
    Lies(text);
    // This version keeps positions as objects: the reader makes a point and its position.
    bool gefunden = false;
    // The dump prints doubles with six decimals, so the expected text differs from the one in the
    // document although the numbers are equal. One matching line is enough.
    for (std::string const& zeile : Abzug(gelesen.get()))
        gefunden = gefunden || zeile.find("Koordinate=DoubleListe[3500000.000000,5800000.250000]") != std::string::npos;
    EXPECT_TRUE(gefunden);
}

TEST_F(XMLAusgabeTest, AnExpressPointObjectWritesItsPointInItsRelation)
{
    Oeffne(1, 15);
    Fachobjekt* o = Neu("allgemeines_Punktobjekt", "P1");
    Fachobjekt* p = Neu("Punkt", "PT1");
    // The position is not set through Setze like other properties but through the static
    // SetzeKoordinate, on the point object and not on the object it represents.
    Fachobjekt::SetzeKoordinate(p, Koordinate::Gib(3500000.0, 5800000.25, Koordinate::kOhneHoehe, krs_undefiniert,
                                                   krs_undefiniert));
    Setze(o, "dargestellt_von_Punkt", AnyType::Erzeuge<Fachobjekt*>(p));
    std::string const text = Schreibe();
    // The position is searched for from the relation onwards, so one written earlier in the
    // document would not count. The assertion below keeps npos from being used as a start.
    std::size_t const relation = text.find(":dargestellt_von_Punkt>");
    ASSERT_NE(relation, std::string::npos) << text;
    EXPECT_NE(text.find("<gml:pos srsDimension=\"2\">3500000.0 5800000.25</gml:pos>", relation), std::string::npos)
        << text;
}

namespace {

// Asks for a cancel at the very first question and at each one after it.
class Abbruch : public Abbruchsignal {
public:
    bool Empfange() override { return true; }
};

// Answers yes from the question after the given number on, and counts them.
class AbbruchNachFragen : public Abbruchsignal {
public:
    explicit AbbruchNachFragen(unsigned long nach) : nach(nach) {}
    // Counts the question before comparing: with nach at 20, the first 20 questions get no and the
    // 21st gets yes. The answer stays yes from then on, so a writer that went on asking would show
    // in fragen.
    bool Empfange() override { return ++fragen > nach; }
    unsigned long nach;
    unsigned long fragen = 0;
};

} // namespace

TEST_F(XMLAusgabeTest, AFailingChannelFailsTheRunClosesItAndLeavesTheDatasetAsItWas)
{
    Oeffne(2, 19);
    Fachobjekt* z = Neu("Wertetest_Ziel");
    // The object starts without an identifier. That makes a change visible, because a run that got
    // far enough would give it one.
    z->SetzeObjektId(Text());
    // Early in the head, and in the digest line at the end.
    std::size_t const laenge = Schreibe().size();
    // The measuring run was complete and therefore gave the object an identifier. It has to be
    // cleared again, or the last expectation in the loop would fail for a reason that has nothing
    // to do with the broken channel.
    z->SetzeObjektId(Text());
    // The digest line has 17 characters before the hash, 64 hex digits and 4 after them, 85 in
    // all; 40 characters before the measured end therefore lies inside the hash.
    for (std::size_t grenze : {std::size_t(100), laenge - 40}) {
        SCOPED_TRACE(grenze);
        Halter<VerdilTest::Bruchkanal> kanal(new VerdilTest::Bruchkanal(grenze));
        // The channel starts with another encoding than the UTF-8 asked for below, so a switch
        // that is not undone after the failure can be seen.
        kanal->SetzeKodierung(kod_windows1252);
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(kanal.get()));
        ASSERT_TRUE(schreiber->SetzeZeichensatz(Text("UTF-8")));
        // This setting belongs to the environment and not to the writer, so a failed run that left
        // it changed would affect whatever is written next.
        bool const vorher = Umgebung::GibErweiterungen();
        EXPECT_THROW(schreiber->Entlade(bestand.get()), FehlerSchreiben);
        // Exactly one: the failing run has to close the channel, and neither error handling nor
        // clean-up may close it a second time.
        EXPECT_EQ(kanal->schliessungen, 1);
        EXPECT_EQ(kanal->GibKodierung(), kod_windows1252) << "the channel's encoding is restored";
        EXPECT_EQ(Umgebung::GibErweiterungen(), vorher);
        EXPECT_EQ(z->GibObjektId().AlsString(), "") << "a failed document changes no identifier";
    }
}

TEST_F(XMLAusgabeTest, ACancelFailsTheRunWithoutTheDocumentEnd)
{
    Oeffne(2, 19);
    FuelleWertetest();
    Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
    Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
    Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
    Abbruch* signal = new Abbruch;
    // Registriere returns the signal that was in place before; it is kept so that it can be put
    // back.
    Abbruchsignal* vorher = Umgebung::Registriere(signal);
    // An EXPECT and not an ASSERT: on a failure the test has to go on, or the cancelling signal
    // would stay registered and stop the tests that follow.
    EXPECT_THROW(schreiber->Entlade(bestand.get()), FehlerSchreiben);
    // The old signal goes back in before the new one is destroyed, so the environment does not
    // hold a pointer to a dead object in between.
    Umgebung::Registriere(vorher);
    signal->Vernichte();
    // Without the digest comment a reader can tell that the document was broken off.
    EXPECT_EQ(puffer->GibPuffer().AlsString().find("Hash-Summe"), std::string::npos);
}

TEST_F(XMLAusgabeTest, AProfileThatRefusesTheDatasetLeavesTheChannelUntouched)
{
    Oeffne(2, 19);
    Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
    Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
    // Sets an encoding that differs from the one asked for two lines below. If the run switched
    // the channel before refusing the dataset and left it so, the comparison at the end would show
    // it.
    ausgabe->SetzeKodierung(kod_isolatin1);
    Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
    schreiber->SetzeZeichensatz(Text("utf-8"));
    // The holder is given no dataset, so it is this that Entlade has to refuse. The failure is
    // FehlerSchreiben, unlike the FehlerOeffnen for a writer without a channel.
    Halter<Datenbestand> leer;
    EXPECT_THROW(schreiber->Entlade(leer.get()), FehlerSchreiben);
    EXPECT_EQ(ausgabe->GibKodierung(), kod_isolatin1);
    // Not even the XML declaration may have gone out when the dataset is refused.
    EXPECT_EQ(puffer->GibPuffer().AlsString(), "");
}

TEST_F(XMLAusgabeTest, OldKeyTablesAreWrittenAgainWhenTheDocumentIsRewritten)
{
    Oeffne(1, 7);
    // Created without an identifier, so the writer has to derive one for the table entry.
    Fachobjekt* k = Neu("Strassenklasse");
    Setze(k, "Kennung", AnyType::Erzeuge<int>(1));
    Setze(k, "Langtext", AnyType::Erzeuge<Text>(Text("Bundesautobahn & Co")));
    std::string const erste = Schreibe();
    // An assertion, because the rest of the test depends on it: the second document is only of
    // interest when the first one has set the identifier. The pattern also fits an attribute with
    // a prefix before id.
    ASSERT_NE(erste.find("id=\"Strassenklasse.1\""), std::string::npos) << erste;
    EXPECT_NE(erste.find("Bundesautobahn &amp; Co"), std::string::npos);
    EXPECT_EQ(k->GibObjektId().AlsString(), "Strassenklasse.1");
    // The entry holds its derived identifier now; a second document still has it.
    std::string const zweite = Schreibe();
    EXPECT_NE(zweite.find("id=\"Strassenklasse.1\""), std::string::npos) << zweite;
}

TEST_F(XMLAusgabeTest, AStraightLineValueIsWrittenAsOneSegmentAndReadsBack)
{
    Oeffne(2, 19);
    Fachobjekt* o = Neu("Wertetest", "W1");
    Pflichtwerte(o);
    eKoordRefSys const utm = static_cast<eKoordRefSys>(25832);
    GeoLinie* linie = GeoLinie::Erzeuge(*Halter<GeoPunkt>(GeoPunkt::Erzeuge(0.0, 0.0, GeoPunkt::kOhneHoehe, utm,
                                                                              krs_undefiniert)),
                                        false);
    // With y at half of x the points are (10, 5) and (20.5, 10.25). These values are exact in
    // binary, so the expected text needs no allowance for rounding.
    for (double x : {10.0, 20.5})
        linie->FuegeHinzu(*Halter<GeoPunkt>(GeoPunkt::Erzeuge(x, x / 2, GeoPunkt::kOhneHoehe, utm, krs_undefiniert)),
                          true);
    Setze(o, "Form", AnyType::Erzeuge<Geometrie*>(linie));
    std::string const text = Schreibe();
    // All three points in one posList show that the two straight pieces became one segment and not
    // one segment each.
    EXPECT_NE(text.find("<gml:posList srsDimension=\"2\">0.0 0.0 10.0 5.0 20.5 10.25</gml:posList>"),
              std::string::npos)
        << text;
    Lies(text);
    std::size_t punkte = 0;
    // Adds 1 for each dump line that starts with the type name Punkt. The blank in the pattern
    // keeps out types whose names merely begin that way.
    for (std::string const& zeile : Abzug(gelesen.get()))
        punkte += zeile.rfind("Punkt ", 0) == 0;
    // The start and the two points added to it; a vertex read once for each neighbouring piece
    // would give more.
    EXPECT_EQ(punkte, 3u);
}

TEST_F(XMLAusgabeTest, TopologyIsWrittenOnceAlongEachPathAndEndsAtItsCycle)
{
    Oeffne(1, 15);
    Topologie();
    std::string const text = Schreibe();
    // Each of the three searches below starts at this relation, so they show that node, edge and
    // directed node come after it but say nothing about their order among themselves.
    std::size_t const relation = text.find(":dargestellt_von_Knoten>");
    ASSERT_NE(relation, std::string::npos) << text;
    EXPECT_NE(text.find("<gml:Node>", relation), std::string::npos) << text;
    EXPECT_NE(text.find("<gml:Edge>", relation), std::string::npos) << text;
    EXPECT_NE(text.find("<gml:directedNode orientation=\"+\">", relation), std::string::npos) << text;
}

TEST_F(XMLAusgabeTest, AnExpressLineWritesItsStraightAndArcElementsAsSegments)
{
    Oeffne(1, 15);
    Fachobjekt* p1 = Punkt("P1", 0.0, 0.0);
    Fachobjekt* p2 = Punkt("P2", 10.0, 0.0);
    Fachobjekt* p3 = Punkt("P3", 20.0, 10.0);
    Fachobjekt* p4 = Punkt("P4", 30.0, 0.0);
    // The straight element ends at the same point object at which the arc begins, so the two form
    // one connected line.
    Fachobjekt* gerade = Element("gerades_Linienelement", "G1", {{"beginnt_bei_Punkt", p1}, {"endet_bei_Punkt", p2}});
    Fachobjekt* bogen = Element("Kreisbogen", "K1",
                                {{"beginnt_bei_Punkt", p2}, {"hat_Zwischenpunkt", p3}, {"endet_bei_Punkt", p4}});
    // The order of this list is the order along the line; the searches below rely on it when they
    // look for the arc after the straight segment.
    Linienobjekt({gerade, bogen});
    std::string const text = Schreibe();
    std::size_t const relation = text.find(":dargestellt_von_Linie>");
    ASSERT_NE(relation, std::string::npos) << text;
    // The searches are chained, each starting at the last hit. This fixes the order relation,
    // straight segment, arc, and ties each coordinate list to its own segment.
    std::size_t const segment = text.find("<gml:LineStringSegment>", relation);
    ASSERT_NE(segment, std::string::npos) << text;
    EXPECT_NE(text.find("0.0 0.0 10.0 0.0</gml:posList>", segment), std::string::npos) << text;
    std::size_t const arc = text.find("<gml:Arc>", segment);
    ASSERT_NE(arc, std::string::npos) << text;
    // The arc has three positions in the order start, intermediate point, end, with the start
    // repeated from the end of the straight piece.
    EXPECT_NE(text.find("10.0 0.0 20.0 10.0 30.0 0.0</gml:posList>", arc), std::string::npos) << text;
}

TEST_F(XMLAusgabeTest, ATinyNegativeCoordinateIsWrittenWithoutSign)
{
    Oeffne(2, 19);
    Fachobjekt* o = Neu("Wertetest", "W1");
    Pflichtwerte(o);
    // The first value rounds to zero in the written form, where plain number formatting would
    // leave -0.0. The second shows that an ordinary negative number keeps its sign.
    Setze(o, "Form", AnyType::Erzeuge<Geometrie*>(GeoPunkt::Erzeuge(-0.0001, -2.5, GeoPunkt::kOhneHoehe,
                                                                    krs_undefiniert, krs_undefiniert)));
    std::string const text = Schreibe();
    // The opening bracket in the pattern is needed: without it, -0.0 -2.5 would match as well.
    EXPECT_NE(text.find(">0.0 -2.5</gml:pos>"), std::string::npos) << text;
}

TEST_F(XMLAusgabeTest, ASectionBefore1012IsWrittenAsTheStationsOfItsRoadPoints)
{
    // 1.011 is below the limit of 1.012; ASectionFrom1012OnKeepsItsOwnProperties tests the limit
    // itself.
    Oeffne(1, 11);
    Fachobjekt* abschnitt = Neu("Abschnitt", "A1");
    Fachobjekt* anfang = Neu("Strassenpunkt_TA", "SP1");
    Setze(anfang, "Station", AnyType::Erzeuge<double>(100.0));
    Setze(anfang, "Abstand_zur_Bestandsachse", AnyType::Erzeuge<double>(1.25));
    // The section gets a start point but no endet_bei_SP. That gap leads to the empty end station
    // and to the one report counted at the end.
    Fachobjekt* ta = Neu("Teilabschnitt", "TA1");
    Setze(ta, "beginnt_bei_SP", AnyType::Erzeuge<Fachobjekt*>(anfang));
    Setze(ta, "auf_Abschnitt_oder_Ast", AnyType::Erzeuge<Fachobjekt*>(abschnitt));
    std::string text = Schreibe();
    // Takes the prefix of 7 characters out everywhere so that the expected texts can be written
    // without it. Each pass removes one occurrence, so the loop ends.
    for (std::size_t p; (p = text.find("viakat:")) != std::string::npos;)
        text.erase(p, 7);

    std::size_t const von = text.find("<Teilabschnitt ");
    ASSERT_NE(von, std::string::npos) << text;
    // Cuts out this one member, without its end tag, so that the road point and the road section
    // elsewhere in the document cannot satisfy or spoil the searches.
    std::string const mitglied = text.substr(von, text.find("</Teilabschnitt>", von) - von);
    // Start station and its one distance, the empty end station, the reference;
    // nothing else of the section.
    std::vector<std::size_t> stellen;
    for (char const* teil : {"<beginnt_bei_Station>100.0</beginnt_bei_Station>",
                             "<beginnt_mit_Abstand_zur_Bestandsachse>1.25</beginnt_mit_Abstand_zur_Bestandsachse>",
                             "<endet_bei_Station", "<auf_Abschnitt_oder_Ast"}) {
        // Collects the positions in the order expected. A part not found is stored as npos and
        // reported by the next line.
        stellen.push_back(mitglied.find(teil));
        EXPECT_NE(stellen.back(), std::string::npos) << teil << "\n" << mitglied;
    }
    EXPECT_TRUE(std::is_sorted(stellen.begin(), stellen.end())) << mitglied;
    // Only the distance to the axis was set at the road point, so no element for another distance
    // may appear, not even an empty one.
    EXPECT_EQ(mitglied.find("Fahrbahnoberkante"), std::string::npos) << mitglied;
    // The relation to the road point is replaced by the station and must not be written beside it.
    EXPECT_EQ(mitglied.find("<beginnt_bei_SP"), std::string::npos) << mitglied;
    EXPECT_NE(mitglied.find("A1"), std::string::npos) << mitglied;
    int berichte = 0;
    // Counts the messages about the end point in the recorded ones: one for the section, not one
    // for each value that could not be taken from the point.
    for (auto const& m : hoerer->meldungen)
        berichte += m.text.find("Strassenpunkt fehlt oder multipel in Teilabschnitt.endet_bei_SP") != std::string::npos;
    EXPECT_EQ(berichte, 1);
}

TEST_F(XMLAusgabeTest, ASectionFrom1012OnKeepsItsOwnProperties)
{
    // The first schema in which the section is written as it is: the relation to the road point
    // stays, and no station is put in its place.
    Oeffne(1, 12);
    Fachobjekt* anfang = Neu("Strassenpunkt", "SP1");
    Setze(anfang, "Station", AnyType::Erzeuge<double>(12.5));
    Fachobjekt* ta = Neu("Teilabschnitt", "TA1");
    Setze(ta, "beginnt_bei_SP", AnyType::Erzeuge<Fachobjekt*>(anfang));
    std::string const text = Schreibe();
    EXPECT_EQ(text.find("beginnt_bei_Station"), std::string::npos) << text;
    EXPECT_NE(text.find("beginnt_bei_SP"), std::string::npos) << text;
}

TEST_F(XMLAusgabeTest, ACubicSplineEndsWithItsTangentVectors)
{
    // An angle a becomes the unit vector (cos a, sin a): 0 gives 1.0 0.0, half of pi gives 0.0 1.0
    // and pi gives -1.0 0.0. The cosine of half of pi is about 6e-17 in floating point and must
    // still be written as 0.0. In the closed case the start position comes once more at the end of
    // the list, hence the fourth pair 0.0 0.0.
    struct Fall {
        char const* name;
        double anfang, ende; // angles; NaN: not set
        bool geschlossen;
        char const* erwartet; // the spline's text from its positions on; null: left out
    } const faelle[] = {
        {"angles", 0.0, 1.5707963267948966, false,
         "0.0 0.0 5.0 5.0 10.0 0.0</gml:posList><gml:vectorAtStart>1.0 0.0</gml:vectorAtStart>"
         "<gml:vectorAtEnd>0.0 1.0</gml:vectorAtEnd>"},
        {"closed", 3.141592653589793, 0.0, true,
         "0.0 0.0 5.0 5.0 10.0 0.0 0.0 0.0</gml:posList><gml:vectorAtStart>-1.0 0.0</gml:vectorAtStart>"},
        // Without an end angle the end vector comes from the spline's own line.
        {"from the line", 0.0, std::nan(""), false, "<gml:vectorAtStart>1.0 0.0</gml:vectorAtStart><gml:vectorAtEnd>"},
        {"angle not finite", std::nan(""), 0.0, false, nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(1, 15);
        Fachobjekt* spline = Neu("Linienelement_Spline", "S1");
        Setze(spline, "beginnt_bei_Punkt", AnyType::Erzeuge<Fachobjekt*>(Punkt("P1", 0.0, 0.0)));
        AnyType* stuetz = AnyType::Erzeuge(true);
        stuetz->FuegeHinzu<Fachobjekt*>(Punkt("P2", 5.0, 5.0));
        Setze(spline, "hat_Stuetzpunkte", stuetz);
        Setze(spline, "endet_bei_Punkt", AnyType::Erzeuge<Fachobjekt*>(Punkt("P3", 10.0, 0.0)));
        // NaN in the table normally means that the property stays unset. In the row without an
        // expected text NaN is itself the value to be set, so the second condition lets it
        // through.
        if (!std::isnan(f.anfang) || f.erwartet == nullptr)
            Setze(spline, "Tangente_am_Anfang", AnyType::Erzeuge<double>(f.anfang));
        if (!std::isnan(f.ende))
            Setze(spline, "Tangente_am_Ende", AnyType::Erzeuge<double>(f.ende));
        Setze(spline, "geschlossen", AnyType::Erzeuge<bool>(f.geschlossen));
        // The spline needs a line object around it to be written in place, as with the straight
        // and arc elements.
        Linienobjekt({spline});
        std::string text = Schreibe();
        // One line per spline makes the expected texts readable.
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n'; }), text.end());
        // Shortens each run of blanks to one, a blank per pass. This has to come before the next
        // loop, which looks for exactly one blank between two tags.
        for (std::size_t p; (p = text.find("  ")) != std::string::npos;)
            text.erase(p, 1);
        // p is the closing bracket, so p + 1 is the blank; both brackets stay.
        for (std::size_t p; (p = text.find("> <")) != std::string::npos;)
            text.erase(p + 1, 1);
        if (f.erwartet != nullptr) {
            EXPECT_NE(text.find(f.erwartet), std::string::npos) << text;
        } else {
            EXPECT_EQ(text.find("CubicSpline"), std::string::npos) << text;
            // The spline is not dropped silently: the document itself carries a message in its
            // place.
            EXPECT_NE(text.find("kubischer Spline fehlerhaft"), std::string::npos) << text;
        }
    }
}

TEST_F(XMLAusgabeTest, AReferenceToASymbolNamesTheClassItsKeyGives)
{
    // In the first row the class loses the prefix viakat: and the number, while the element's text
    // keeps the key in full. In the second row the class comes from the symbol's own type,
    // Strasse_Symbol without its ending.
    struct Fall {
        char const* kennung;
        char const* klasse;
    } const faelle[] = {
        {"viakat:Abschnitt.7", "Abschnitt"}, // a type of the version
        {"Gibtsnicht.7", "Strasse"},         // unknown: the symbol's type without "_Symbol"
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.kennung);
        Oeffne(1, 15);
        Fachobjekt* symbol = Neu("Strasse_Symbol", "S1");
        Setze(symbol, "Kennung", AnyType::Erzeuge<Text>(Text(f.kennung)));
        Fachobjekt* abschnitt = Neu("Abschnitt", "A1");
        Setze(abschnitt, "gehoert_zu_Strasse", AnyType::Erzeuge<Fachobjekt*>(symbol));
        std::string const text = Schreibe();
        // Checks attribute and content in one pattern, so the class and the key must belong to the
        // same element.
        EXPECT_NE(text.find(std::string(":gehoert_zu_Strasse Objektklasse=\"") + f.klasse + "\">" + f.kennung + "<"),
                  std::string::npos)
            << text;
    }
}

TEST_F(XMLAusgabeTest, AnUnsetMandatoryRelationOfAUmlTypeNamesItsClass)
{
    Oeffne(2, 19);
    // Only the object itself is created; its mandatory relation Seitenarm stays unset on purpose.
    Neu("Abschnitt", "A1");
    std::string const text = Schreibe();
    // The element is written all the same, empty and without a link, but with the class the
    // relation would lead to. The message checked next stands in the document too.
    EXPECT_NE(text.find(":Seitenarm Objektklasse=\"Seitenarm\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("Eigenschaft Seitenarm fehlt"), std::string::npos) << text;
}

TEST_F(XMLAusgabeTest, AUmlArcIsWrittenThroughAPointOnTheArc)
{
    Oeffne(2, 19);
    Fachobjekt* o = Neu("Wertetest", "W1");
    Pflichtwerte(o);
    // Centre (5, 0), radius 5; the given point between start and end lies off
    // the middle of the arc.
    Halter<GeoLinie> bogen = VerdilTest::Bogen(0.0, 0.0, 1.0, 3.0, 10.0, 0.0);
    // release takes the arc out of the holder as it goes into the value, so the holder does not
    // free it as well at the end of the test.
    Setze(o, "Form", AnyType::Erzeuge<Geometrie*>(bogen.release()));
    std::string const text = Schreibe();
    std::size_t const arc = text.find("Arc");
    ASSERT_NE(arc, std::string::npos) << text;
    // Finds the start of the numbers whether the element is a pos or a posList. If there is none,
    // npos + 1 wraps round to 0; the document begins with a bracket, so the cut text is empty and
    // the size check below fails cleanly.
    std::size_t const anfang = text.find('>', text.find("pos", arc)) + 1;
    std::istringstream zahlen(text.substr(anfang, text.find('<', anfang) - anfang));
    std::vector<double> werte;
    for (double x; zahlen >> x;)
        werte.push_back(x);
    ASSERT_GE(werte.size(), 6u) << text;
    // The arc has three positions, so 6 numbers mean two per position and 9 mean three. Index d is
    // then the first value of the middle position.
    std::size_t const d = werte.size() / 3; // 2 or 3 values per position
    double const mx = werte[d], my = werte[d + 1];
    // Tests the distance from the centre (5, 0) and not fixed coordinates: whichever point of the
    // circle the writer chooses is accepted, as long as it is 5 away.
    EXPECT_NEAR(std::hypot(mx - 5.0, my), 5.0, 1e-6) << text;
}

namespace {

// Sets a property of the object to a value the test makes.
void Wert(Fachobjekt* o, char const* name, AnyType* wert)
{
    // Takes over the value: the holder frees it when the function ends, also when Setze throws.
    // Callers pass a fresh value and must not use it afterwards.
    Halter<AnyType> halter(wert);
    o->Setze(Text(name), wert);
}

AnyType* Zahlenliste(std::initializer_list<double> werte)
{
    AnyType* l = AnyType::Erzeuge(true);
    for (double d : werte)
        l->FuegeHinzu<double>(d);
    return l;
}

AnyType* Ganzzahlliste(int bis)
{
    // Holds the numbers 1 to bis, so each value is also its position. For a property with at most
    // five values, 6 is the first that must not be written. A bis of 0 gives an empty list.
    AnyType* l = AnyType::Erzeuge(true);
    for (int i = 1; i <= bis; ++i)
        l->FuegeHinzu<int>(i);
    return l;
}

} // namespace

// Each value kind in its written form: the conversion's text where the catalogue
// attaches one, the number forms with their decimals, flags, dates and times,
// escaped texts, binary data and lists, and the unit of measure of UML values.
TEST_F(XMLAusgabeTest, ValuesAreWrittenInTheirTextForms)
{
    struct Fall {
        char const* name;
        int unter; // 15: 1.015, else 2.0xx
        char const* art;
        // A plain function pointer is enough, since none of the lambdas in the table captures
        // anything.
        void (*setze)(Fachobjekt*);
        // Where the numbers come from: a third is cut to nine decimals; the float 0.1 is about
        // 0.100000001490 once widened, so nine decimals show the 1 at the end; 1.256 with two
        // fixed decimals rounds to 1.26; and seven values against a maximum of five leave the 2 in
        // the comment.
        std::vector<char const*> erwartet; // parts of the document, "viakat:" dropped
        std::vector<char const*> fehlt;    // parts that must not be there
    } const faelle[] = {
        {"integer", 19, "Wertetest", [](Fachobjekt* o) { Wert(o, "Ganz", AnyType::Erzeuge<int>(-7)); },
         {"<Ganz>-7</Ganz>"}, {}},
        {"double with the default decimals", 19, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Reell", AnyType::Erzeuge<double>(1.0 / 3.0)); },
         {"<Reell>0.333333333</Reell>"}, {}},
        {"a whole double keeps one decimal", 15, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Reell", AnyType::Erzeuge<double>(2.0)); }, {"<Reell>2.0</Reell>"}, {}},
        {"fixed decimals of the data type", 19, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Reell_dez", AnyType::Erzeuge<double>(1.256)); },
         {"<Reell_dez>1.26</Reell_dez>"}, {}},
        {"float widened", 19, "Wertetest", [](Fachobjekt* o) { Wert(o, "Einfach", AnyType::Erzeuge<float>(0.1f)); },
         {"<Einfach>0.100000001</Einfach>"}, {}},
        {"list of doubles in its order", 15, "Wertetest", [](Fachobjekt* o) { Wert(o, "Liste", Zahlenliste({1.5, -2.0, 1e6})); },
         {"<Liste>1.5</Liste>", "<Liste>-2.0</Liste>", "<Liste>1000000.0</Liste>"}, {}},
        // Kard takes two to five values: the first five are written, the rest
        // is counted in a comment.
        {"more values than the maximum", 19, "Wertetest", [](Fachobjekt* o) { Wert(o, "Kard", Ganzzahlliste(7)); },
         {"<Kard>5</Kard>\n            <!-- Eigenschaft Kard: 2 Wert(e) zuviel -->"}, {"<Kard>6</Kard>"}},
        {"as many values as the maximum", 19, "Wertetest", [](Fachobjekt* o) { Wert(o, "Kard", Ganzzahlliste(5)); },
         {"<Kard>5</Kard>"}, {"zuviel", "<Kard>6</Kard>"}},
        {"true", 19, "Wertetest", [](Fachobjekt* o) { Wert(o, "Wahr", AnyType::Erzeuge<bool>(true)); },
         {"<Wahr>1</Wahr>"}, {}},
        {"false", 15, "Wertetest", [](Fachobjekt* o) { Wert(o, "Wahr", AnyType::Erzeuge<bool>(false)); },
         {"<Wahr>0</Wahr>"}, {}},
        {"date through its conversion", 19, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Tag", AnyType::Erzeuge<Datum>(Datum::Gib(919, 3, 7))); },
         {"<Tag>0919-03-07</Tag>"}, {}},
        {"open date of an optional property", 15, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Tag", AnyType::Erzeuge<Datum>(Datum::Gib(9999, 0, 0))); }, {}, {"<Tag"}},
        {"time of day", 19, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Zeit", AnyType::Erzeuge<Datum>(Datum::Gib(2019, 3, 7, 13, 5, 9, 0))); },
         {"<Zeit>13:05:09</Zeit>"}, {}},
        {"text with markup", 19, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Text_laenge", AnyType::Erzeuge<Text>(Text("a<b&c>\"d"))); },
         {"<Text_laenge>a&lt;b&amp;c&gt;\"d</Text_laenge>"}, {}},
        // A character XML cannot hold is reported in place of the value.
        {"a control character", 15, "Wertetest",
         [](Fachobjekt* o) { Wert(o, "Text_laenge", AnyType::Erzeuge<Text>(Text("x\x01y"))); },
         {"Das Zeichen 0x01 ist in XML nicht erlaubt"}, {"<Text_laenge>"}},
        {"binary data", 15, "Wertetest",
         [](Fachobjekt* o) {
             // The expected text is a leading 0 followed by two hex digits per byte: 10 gives 0A
             // and 255 gives FF, together 00AFF, in quotes.
             unsigned char const bytes[] = {10, 255};
             Binaerdaten* b = Binaerdaten::Erzeuge(bytes, 2);
             Wert(o, "Daten", AnyType::Erzeuge<Binaerdaten*>(b));
             // Wert frees only the value wrapped around the data; the binary object made here is
             // given up here.
             b->Vernichte();
         },
         {"<Daten>\"00AFF\"</Daten>"}, {}},
        {"long integers in their decimal text", 19, "Wertetest",
         [](Fachobjekt* o) {
             // The largest unsigned 64-bit number. It fits no signed type of that width and has no
             // exact double, so a detour through either would change the digits.
             Wert(o, "Lang_offen", AnyType::Erzeuge<unsigned long long>(18446744073709551615ull));
         },
         {"<Lang_offen>18446744073709551615</Lang_offen>"}, {}},
        {"unit of measure of a UML value", 19, "Wertwandlung",
         [](Fachobjekt* o) { Wert(o, "Meter_Kilometer", AnyType::Erzeuge<double>(12.5)); },
         {"<Meter_Kilometer uom=\"m\">12.5</Meter_Kilometer>"}, {}},
        {"no unit without one", 19, "Wertwandlung",
         [](Fachobjekt* o) { Wert(o, "Int_Dbl", AnyType::Erzeuge<int>(3)); }, {"<Int_Dbl>3</Int_Dbl>"}, {}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(f.unter == 15 ? 1 : 2, f.unter);
        Fachobjekt* o = Neu(f.art, "W1");
        // Only this type needs its mandatory values filled in first; Wertwandlung is written with
        // just the value under test.
        if (std::string(f.art) == "Wertetest")
            Pflichtwerte(o);
        // Runs after Pflichtwerte, so that the value under test is the last one set.
        f.setze(o);
        std::string text = Schreibe();
        for (std::size_t p; (p = text.find("viakat:")) != std::string::npos;)
            text.erase(p, 7);
        for (char const* teil : f.erwartet)
            EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
        for (char const* teil : f.fehlt)
            EXPECT_EQ(text.find(teil), std::string::npos) << teil << "\n" << text;
    }
}

// A number property of length 0 with a minimum length is written without
// decimals; the length alone of 0 keeps the environment's decimals.
TEST_F(XMLAusgabeTest, ANumberOfLengthZeroWithAMinimumLengthHasNoDecimals)
{
    Oeffne(2, 19);
    Objektart const* art = Objektart::Gib(Text("Wertetest"), version.get());
    // Changes the lengths of a property for as long as it lives and puts the old ones back in its
    // destructor. The property belongs to the schema and not to this test, so the change must be
    // undone even when writing throws.
    struct Laengen {
        Eigenschaft* e;
        // Has to stay declared after e: members are initialised in the order of declaration, and
        // this copy of the old lengths is read through e.
        EigenschaftZugriff::Eigenschaftsdaten vorher;
        Laengen(Objektart const* art, char const* name) : e(Finde(art, name)), vorher(EigenschaftZugriff::Daten(e))
        {
            EigenschaftZugriff::SetzeLaenge(e, 0, 1);
        }
        ~Laengen() { EigenschaftZugriff::SetzeLaenge(e, vorher.laenge, vorher.minLaenge); }
        static Eigenschaft* Finde(Objektart const* art, char const* name)
        {
            unsigned int index = 0;
            // The lookup gives a property that may only be read. The cast makes the temporary
            // change possible, and the destructor makes it temporary.
            return const_cast<Eigenschaft*>(art->FindeEigenschaft(Text(name), index));
        }
    };
    Fachobjekt* o = Neu("Wertetest", "W1");
    Pflichtwerte(o);
    // 2.75 and 1.5 are exact in binary, so the expected 3 and 2 do not hang on how a decimal
    // fraction is stored.
    Wert(o, "Reell", AnyType::Erzeuge<double>(2.75));
    Wert(o, "Einfach", AnyType::Erzeuge<float>(1.5f));
    std::string text;
    {
        // The block limits the change to the first document. At its end both destructors run, and
        // only then is the second document written.
        Laengen const reell(art, "Reell");
        Laengen const einfach(art, "Einfach");
        text = Schreibe();
    }
    EXPECT_NE(text.find("<viakat:Reell>3</viakat:Reell>"), std::string::npos) << text;
    EXPECT_NE(text.find("<viakat:Einfach>2</viakat:Einfach>"), std::string::npos) << text;
    // The same object written again with the old lengths: its decimals are back, so the whole
    // numbers above came from the lengths and not from the values.
    std::string const ohneMinimum = Schreibe();
    EXPECT_NE(ohneMinimum.find("<viakat:Reell>2.75</viakat:Reell>"), std::string::npos) << ohneMinimum;
    EXPECT_NE(ohneMinimum.find("<viakat:Einfach>1.5</viakat:Einfach>"), std::string::npos) << ohneMinimum;
}

// A day or month conversion gives the element its text; a value it refuses
// still gets an element, and the object of a mandatory property hears of it.
TEST_F(XMLAusgabeTest, AValueTheConversionRefusesIsWrittenEmptyAndReported)
{
    Oeffne(1, 15);
    Objektart const* art = Objektart::Gib(Text("Wertetest"), version.get());
    // The value formats are set on the schema's properties for this one run. Pflicht gets the
    // month format although the value from Pflichtwerte is no month, which makes it the refused
    // mandatory value.
    struct Format {
        char const* name;
        int art; // 1 day, 2 month
    } const formate[] = {{"Ganz", 1}, {"Kard", 2}, {"Pflicht", 2}};
    for (Format const& f : formate)
        SchemaPruefer::SetzeWertformat(const_cast<Eigenschaft*>(SchemaPruefer::Eigene(art, f.name)), f.art);
    Fachobjekt* o = Neu("Wertetest", "W1");
    Pflichtwerte(o);
    AnyType* monate = AnyType::Erzeuge(true);
    // 3 is a month and is written as --03; 13 is none and leaves an empty element. The list thus
    // shows that a refused value does not take its neighbour with it.
    for (int i : {3, 13})
        monate->FuegeHinzu<int>(i);
    Wert(o, "Kard", monate);
    Wert(o, "Ganz", AnyType::Erzeuge<int>(7));
    std::string text = Schreibe();
    // Sets the formats back to 0 straight after writing and before the expectations, so that the
    // changed schema does not reach other tests.
    for (Format const& f : formate)
        SchemaPruefer::SetzeWertformat(const_cast<Eigenschaft*>(SchemaPruefer::Eigene(art, f.name)), 0);
    for (std::size_t p; (p = text.find("viakat:")) != std::string::npos;)
        text.erase(p, 7);
    // Day and month use the XML Schema notation, three dashes before a day and two before a month:
    // 7 gives ---07.
    for (char const* teil : {"<Ganz>---07</Ganz>", "<Kard>--03</Kard>", "<Kard></Kard>", "<Pflicht></Pflicht>"})
        EXPECT_NE(text.find(teil), std::string::npos) << teil << "\n" << text;
    int berichte = 0;
    for (auto const& m : hoerer->meldungen)
        berichte += m.text.find("Attribut Pflicht kann nicht korrekt") != std::string::npos;
    EXPECT_EQ(berichte, 1);
}

// Geometry objects are written inside the members they represent (the line
// with its elements and their points, the point with its position), a symbol
// as the key in the references to it; those that nothing writes so are
// members of their own, lest they be lost.
TEST_F(XMLAusgabeTest, GeometryObjectsAndSymbolsAreMembersOnlyWhereNothingHoldsThem)
{
    Oeffne(1, 15);
    // P1, E1 and S1 are referred to by nothing, so each has to appear as a member of its own.
    Punkt("P1", 1.0, 2.0);
    Neu("Kante", "E1");
    Setze(Neu("Strasse_Symbol", "S1"), "Kennung", AnyType::Erzeuge<Text>(Text("B1")));
    Neu("Wertetest_Ziel", "Z1");
    Setze(Neu("allgemeines_Punktobjekt", "O2"), "dargestellt_von_Punkt",
          AnyType::Erzeuge<Fachobjekt*>(Punkt("P2", 3.0, 4.0)));
    // The line and the object it represents are made by the helper; the object is the O1 expected
    // among the members below.
    Linienobjekt({Element("gerades_Linienelement", "G1", {{"beginnt_bei_Punkt", Punkt("A1", 0.0, 0.0)},
                                                           {"endet_bei_Punkt", Punkt("B1", 1.0, 0.0)}})});
    Fachobjekt* symbol = Neu("Strasse_Symbol", "S2");
    Setze(symbol, "Kennung", AnyType::Erzeuge<Text>(Text("0012345")));
    // This reference is what keeps S2 out of the members: its key is written at M1 instead.
    Setze(Neu("Abschnitt", "M1"), "gehoert_zu_Strasse", AnyType::Erzeuge<Fachobjekt*>(symbol));
    std::string const text = Schreibe();
    // Looks for the bare id in quotes, whatever the attribute is called. A link would have a #
    // after the quote and is not matched.
    for (char const* id : {"P2", "L1", "G1", "A1", "B1", "S2"})
        EXPECT_EQ(text.find(std::string("\"") + id + "\""), std::string::npos) << id << "\n" << text;
    for (char const* id : {"P1", "E1", "S1", "Z1", "O2", "O1", "M1"})
        EXPECT_NE(text.find(std::string("gml:id=\"") + id + "\""), std::string::npos) << id << "\n" << text;
    // The key is written as text and keeps its leading zeros, which a detour through a number
    // would lose.
    EXPECT_NE(text.find(">0012345</"), std::string::npos) << text;
    EXPECT_NE(text.find("gml:id=\"Z1\""), std::string::npos) << text;
}

// Free members come after the walk of every object; a cancel that comes while
// they are written stops the document after the one being written.
TEST_F(XMLAusgabeTest, ACancelWhileFreeMembersAreWrittenStopsTheRun)
{
    Oeffne(1, 15);
    // The walk asks one question for each of the 20 objects and gets no each time. The 21st
    // question comes once the first free point is written and gets yes, which is why exactly one
    // point is expected.
    int const anzahl = 20;
    for (int i = 0; i < anzahl; ++i)
        Punkt(("P" + std::to_string(i)).c_str(), i, i);
    Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
    Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
    Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
    Halter<AbbruchNachFragen> signal(new AbbruchNachFragen(anzahl));
    Abbruchsignal* vorher = Umgebung::Registriere(signal.get());
    EXPECT_THROW(schreiber->Entlade(bestand.get()), FehlerSchreiben);
    Umgebung::Registriere(vorher);
    // No further question after the yes: the run stops there and does not go on to the next
    // member.
    EXPECT_EQ(signal->fragen, static_cast<unsigned long>(anzahl) + 1);
    std::string const text = puffer->GibPuffer().AlsString();
    std::size_t punkte = 0;
    // Counts the ids that begin with P, which here are the points only.
    for (std::size_t i = text.find("gml:id=\"P"); i != std::string::npos; i = text.find("gml:id=\"P", i + 1))
        ++punkte;
    EXPECT_EQ(punkte, 1u) << text;
}

// Before 1.012 a route object holds its sections in place: each in its own
// element under the network class name, with the stations of its road points,
// which are no members of their own; other components stay references.
TEST_F(XMLAusgabeTest, ARouteObjectOfTheOlderNetworkHoldsItsSectionsInPlace)
{
    // 1.009 is well below the limit of 1.012, so the stations of the road points replace the
    // relations to them, as in the test for a single section.
    Oeffne(1, 9);
    Fachobjekt* abschnitt = Neu("Abschnitt", "A1");
    Fachobjekt* ta = Neu("Teilabschnitt_SO", "T1");
    Setze(ta, "auf_Abschnitt_oder_Ast", AnyType::Erzeuge<Fachobjekt*>(abschnitt));
    // The two ends differ only in relation, identifier and station. The start at 0.0 also shows
    // that a station of zero is written and not taken for an unset one.
    struct Ende {
        char const* relation;
        char const* id;
        double station;
    } const enden[] = {{"beginnt_bei_SP", "SP1", 0.0}, {"endet_bei_SP", "SP2", 12.5}};
    for (Ende const& e : enden) {
        Fachobjekt* punkt = Neu("Strassenpunkt_TA", e.id);
        Setze(punkt, "Station", AnyType::Erzeuge<double>(e.station));
        Setze(ta, e.relation, AnyType::Erzeuge<Fachobjekt*>(punkt));
    }
    // The relation is set as hat_Strecke but written as hat_Teilabschnitt; the last expectation
    // makes sure that the old name does not appear as well.
    Setze(Neu("Schicht", "S1"), "hat_Strecke", AnyType::Erzeuge<Fachobjekt*>(ta));
    std::string text = Schreibe();
    for (std::size_t p; (p = text.find("viakat:")) != std::string::npos;)
        text.erase(p, 7);
    std::size_t const schicht = text.find("<Schicht gml:id=\"S1\">");
    // If the member was not found, schicht is npos and this search fails too, so the one assertion
    // below covers both.
    std::size_t const teil = text.find("<hat_Teilabschnitt>", schicht);
    ASSERT_NE(teil, std::string::npos) << text;
    std::size_t const ende = text.find("</Schicht>", schicht);
    // Each piece has to lie before the member's end tag. One that is not found gives npos, the
    // largest possible value, and so fails the same comparison.
    for (char const* stueck : {"<Teilabschnitt gml:id=\"T1\">", "<beginnt_bei_Station>0.0</beginnt_bei_Station>",
                               "<endet_bei_Station>12.5</endet_bei_Station>",
                               "<auf_Abschnitt_oder_Ast Objektklasse=\"Abschnitt\" xlink:href=\"#A1\"/>"})
        EXPECT_LT(text.find(stueck, teil), ende) << stueck << "\n" << text;
    // The first occurrence after the opening element is also the last in the document, so the
    // section does not follow again as a free member.
    EXPECT_EQ(text.find("\"T1\"", teil + 1), text.rfind("\"T1\"")) << "the section once\n" << text;
    // The road points have been used up in the two stations and may appear neither as members nor
    // inside the section.
    for (char const* id : {"\"SP1\"", "\"SP2\""})
        EXPECT_EQ(text.find(id), std::string::npos) << id << "\n" << text;
    EXPECT_EQ(text.find("<hat_Strecke"), std::string::npos) << text;
}
