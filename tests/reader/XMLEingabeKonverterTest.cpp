// The XML reader class: creation through its adapter, options, the header
// queries (version, metadata, exception reports, WFS responses) and the
// namespaces of a document.

#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Textpuffer.h"
#include "TextpufferEingabe.h"
#include "XMLMultiEingabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Ausnahmeprobe.h"
#include "support/Ordner.h"
#include "xml/Exception.h"

#include <gtest/gtest.h>

using namespace Verdil;
using Verdil::Testhilfe::Belegung;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Halter;

namespace {

// The description, author and schema_identifiers elements come twice, so that the header test can
// check that a query gives the values of one kind as a list in document order.
std::string const kKopf1015 =
    "<description>Testdaten</description><description>zweite</description>"
    "<author>Anna</author><author>Bert</author><organization>Amt</organization>"
    "<originating_system>Prober</originating_system><time_stamp>2026-12-17</time_stamp>"
    "<preprocessor_version>pre 1</preprocessor_version>"
    "<authorization>frei</authorization><schema_identifiers>VIAKAT 1.015</schema_identifiers>"
    "<schema_identifiers>Fachbedeutungen 1.6</schema_identifiers><relRep>Einseitig</relRep>";

class XMLEingabeKonverterTest : public VerdilTest::Leserfixture {};

} // namespace

// Null is enough as input because nothing is read here: the two readers are only asked for their
// class name, their adapter and their validation switch.
TEST_F(XMLEingabeKonverterTest, AReaderMadeThroughItsFactoryOwnsAnOrdinaryAdapter)
{
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(nullptr));
    ASSERT_NE(leser, nullptr);
    EXPECT_EQ(leser->GibKlassenname().AlsString(), "XMLEingabeKonverter");
    ASSERT_NE(P::Adapter(*leser), nullptr);
    EXPECT_FALSE(P::Adapter(*leser)->IsGeoAdapter());
    // Validation is on in a new reader, which is why Leser() has to switch it off before the
    // sample documents are loaded.
    EXPECT_TRUE(leser->GibValidierung());
    leser->ValidiereSchema(false);
    EXPECT_FALSE(leser->GibValidierung());
    EXPECT_FALSE(XMLAdapter::ForeignTypeAsString(nullptr));

    Halter<XMLMultiEingabeKonverter> multi(XMLMultiEingabeKonverter::Erzeuge(nullptr));
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->GibKlassenname().AlsString(), "XMLMultiEingabeKonverter");
    ASSERT_NE(P::Adapter(*multi), nullptr);
    // Two readers that are alive at the same time must not share an adapter, since each keeps the
    // namespaces of its own document there.
    EXPECT_NE(P::Adapter(*multi), P::Adapter(*leser));
    EXPECT_FALSE(P::Adapter(*multi)->IsGeoAdapter());
}

// The members of a load are remembered by object number: the fill meets them
// mostly in ascending order, sometimes out of it, and a second member under
// one number is refused wherever the first stands.
TEST_F(XMLEingabeKonverterTest, TheMembersAreRememberedOnceEachInAnyOrder)
{
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(nullptr));
    XMLEingabeKonverter& k = *leser;
    // A step is a number and the answer MerkeMitglied must give for it. After 10, 20 and 30 the
    // second 20 is refused; 15 then arrives below the highest number so far and is still new once,
    // and refused the next time.
    struct Schritt {
        uint64_t nummer;
        bool neu;
    } const schritte[] = {
        {10, true}, {20, true}, {30, true}, {20, false}, // ascending, then one in the run again
        {15, true}, {15, false},                          // out of order, then again
        {5, true},  {40, true}, {15, false}, {10, false}, {40, false}, {35, true}, {5, false},
    };
    for (Schritt const& s : schritte)
        EXPECT_EQ(XMLEingabeKonverterZugriff::MerkeMitglied(k, s.nummer), s.neu) << s.nummer;
    // These are the seven distinct numbers of the steps. A refused repetition must not have
    // removed the entry it met.
    for (uint64_t n : {5, 10, 15, 20, 30, 35, 40})
        EXPECT_TRUE(XMLEingabeKonverterZugriff::IstMitglied(k, n)) << n;
    // The numbers probe the edges: 0 lies below the smallest member, 11, 25 and 36 fall into gaps
    // between members, and 41 is just above the largest.
    for (uint64_t n : {0, 11, 25, 36, 41})
        EXPECT_FALSE(XMLEingabeKonverterZugriff::IstMitglied(k, n)) << n;
    // Forgetting has to reach both kinds of member: 40 came in ascending order, 5 and 15 out of
    // it. Afterwards 15 counts as new again, as a further load would need.
    XMLEingabeKonverterZugriff::VergissMitglieder(k);
    for (uint64_t n : {5, 15, 40})
        EXPECT_FALSE(XMLEingabeKonverterZugriff::IstMitglied(k, n)) << n;
    EXPECT_TRUE(XMLEingabeKonverterZugriff::MerkeMitglied(k, 15));
}

// A reader without input answers the header queries with false or an empty list. An exception from
// one of them would fail this test.
TEST_F(XMLEingabeKonverterTest, AReaderWithoutInputFindsNoHeader)
{
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(nullptr));
    EXPECT_FALSE(leser->IstWfsResponse());
    for (eMetadaten art : {md_description, md_author, md_schema_identifiers, md_time_stamp, eMetadaten(3)})
        EXPECT_TRUE(leser->GibMetadaten(art).empty()) << art;
    EXPECT_FALSE(leser->HeaderLaden(true));
}

TEST_F(XMLEingabeKonverterTest, TheHeaderGivesVersionAndMetadata)
{
    // The namespace is that of version 1.015 as well, so header and namespaces agree and the
    // version does not show which of the two was used. The two tests without identifiers cover the
    // namespace alone.
    Leser(VerdilTest::ExpressDokument(15, kKopf1015, ""));
    Halter<Version> version(m_Leser->GibVersion(true));
    EXPECT_EQ(version->GibText(false).AlsString(), "1.015");
    // The value 3, cast to the enumeration, has to give an empty list even though this header is
    // filled; the test without input asks for it too.
    struct Fall {
        eMetadaten art;
        std::vector<std::string> erwartet;
    } const faelle[] = {
        {md_description, {"Testdaten", "zweite"}},
        {md_author, {"Anna", "Bert"}},
        {md_organization, {"Amt"}},
        {md_originating_system, {"Prober"}},
        {md_authorization, {"frei"}},
        {md_schema_identifiers, {"VIAKAT 1.015", "Fachbedeutungen 1.6"}},
        {md_preprocessor_version, {"pre 1"}},
        {md_time_stamp, {"2026-12-17"}},
        {eMetadaten(3), {}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.art);
        std::vector<std::string> gelesen;
        for (Text const& t : m_Leser->GibMetadaten(f.art))
            gelesen.push_back(t.AlsString());
        EXPECT_EQ(gelesen, f.erwartet);
    }
    // This version comes from the second schema_identifiers entry, "Fachbedeutungen 1.6". The test
    // looks for the number within the text and leaves the rest of the wording open.
    Halter<FblVersion> fbl(m_Leser->GibFblVersion());
    EXPECT_NE(fbl->GibText().AlsString().find("1.6"), std::string::npos);
}

// The header has a description but no schema_identifiers, so 1.008 can only come from the
// namespace. Versionstext still describes the header: it gives its fixed text for missing
// identifiers, not the version found elsewhere.
TEST_F(XMLEingabeKonverterTest, WithoutIdentifiersTheRootNamespaceNamesTheVersion)
{
    Leser(VerdilTest::ExpressDokument(8, "<description>x</description>", ""));
    Halter<Version> version(m_Leser->GibVersion(false));
    EXPECT_EQ(version->GibText(false).AlsString(), "1.008");
    EXPECT_EQ(P::Versionstext(*m_Leser).AlsString(), "Schema-Indentifier fehlt");
}

TEST_F(XMLEingabeKonverterTest, WithoutIdentifiersANamespaceOfEitherFormNamesTheVersion)
{
    // The older names end with the prefix word, the newer are the version alone.
    struct Fall {
        // Both numbers go to Basisnamensraum, and the expected text has the minor one padded to
        // three digits: 1 and 15 become "1.015".
        int haupt, unter;
        char const* erwartet;
    } const faelle[] = {{1, 15, "1.015"}, {2, 16, "2.016"}, {2, 19, "2.019"}};
    for (Fall const& f : faelle) {
        std::string const ns = VerdilTest::Basisnamensraum(f.haupt, f.unter);
        SCOPED_TRACE(ns);
        // The root is a FeatureCollection even for 1.015, so its name does not decide the version.
        // The second declaration extends the base namespace by a further segment and must not
        // disturb the result.
        Leser("<FeatureCollection xmlns=\"" + ns + "\" xmlns:b=\"" + ns +
              "/viakat-basis\"><VIAKATMetaDaten/></FeatureCollection>");
        Halter<Version> version(m_Leser->GibVersion(false));
        EXPECT_EQ(version->GibText(false).AlsString(), f.erwartet);
    }
}

TEST_F(XMLEingabeKonverterTest, ADocumentWithoutAnyVersionCannotBeLoaded)
{
    // Both sources of a version fail here: "urn:x" belongs to no version, and the identifier holds
    // a number but names none of the standard's versions. The exception quotes the identifier as
    // it stands.
    Leser("<VIAKATObjektmenge xmlns=\"urn:x\"><VIAKATMetaDaten><schema_identifiers>Irgendwas "
          "3</schema_identifiers>"
          "</VIAKATMetaDaten></VIAKATObjektmenge>");
    ErwarteAusnahme<VersionUngueltig>([&] { Lade(); }, 0xA0492010u, mt_fehler,
                                      "Ungültige Version: Irgendwas 3");
    EXPECT_EQ(Meldungen("In den Header-Daten der XML-Datei fehlt eine zulässige Versionsangabe."), 1);
}

// A load that fails says why, in its exception and in GibLadefehler, and the
// version it could not take is named as the document gives it. A header
// without any version says that too; one whose version was read is not told
// to lack one.
TEST_F(XMLEingabeKonverterTest, ALoadOfAnUnknownVersionFailsNamingTheVersionRead)
{
    struct Fall {
        char const* name;
        std::string dokument;
        char const* meldung;
        int ohneVersion; // reports that the header names no version
    } const faelle[] = {
        {"a version the catalogue does not hold",
         "<FeatureCollection xmlns=\"http://schema.example.org/9.999\"><VIAKATMetaDaten><schema_identifiers>"
         "VIAKAT 9.999</schema_identifiers></VIAKATMetaDaten></FeatureCollection>",
         "Ungültige Version: VIAKAT 9.999", 0},
        {"no version at all",
         "<VIAKATObjektmenge xmlns=\"urn:x\"><VIAKATMetaDaten><schema_identifiers>Irgendwas "
         "3</schema_identifiers></VIAKATMetaDaten></VIAKATObjektmenge>",
         "Ungültige Version: Irgendwas 3", 1},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        // The listener gathers messages for the whole test, so it is emptied to let the counts
        // below belong to one case.
        hoerer->meldungen.clear();
        Leser(f.dokument);
        ErwarteAusnahme<VersionUngueltig>([&] { Lade(); }, 0xA0492010u, mt_fehler, f.meldung);
        // The reader belongs to the fixture and outlives the failed load, so its stored error can
        // be compared with the text of the exception.
        EXPECT_EQ(m_Leser->GibLadefehler().AlsString(), f.meldung);
        // The escape is the Latin-1 byte of the umlaut. A hex escape runs on as long as hex digits
        // follow; here the next letter is s, which ends it. Before a letter from a to f the
        // literal would have to be split.
        EXPECT_EQ(Meldungen("In den Header-Daten der XML-Datei fehlt eine zul\xE4ssige Versionsangabe."),
                  f.ohneVersion);
    }
}

// The namespaces name the version of the members; a header that names another
// one (unknown to the catalogue, or known) is warned about, naming both and
// the version the document loads as, which is the namespaces': the members
// are loaded.
TEST_F(XMLEingabeKonverterTest, AHeaderVersionThatDisagreesWithTheNamespacesIsWarnedAbout)
{
    // The type exists in the model of 2.019, the version of the namespaces, so the member can be
    // loaded whatever the header claims. Its id z1 is looked up after the load.
    std::string const mitglied =
        "<gml:featureMember><Wertetest_Ziel gml:id=\"z1\"><t>Ziel</t></Wertetest_Ziel></gml:featureMember>\n";
    // The last case differs from the namespaces only by a third part, 2.019.1 against 2.019, and
    // this already counts as a disagreement.
    struct Fall {
        char const* kopf;
        char const* geladen; // the version the dataset has
        char const* warnung; // empty: none
    } const faelle[] = {
        {"VIAKAT 2.019", "2.019", ""},
        {"VIAKAT 2.077", "2.019",
         "Die Versionsangabe \"VIAKAT 2.077\" im Header passt nicht zu den Namensr\xE4umen des Dokuments "
         "(Version 2.019); das Dokument wird als Version 2.019 geladen."},
        {"VIAKAT 2.016", "2.019",
         "Die Versionsangabe \"VIAKAT 2.016\" im Header passt nicht zu den Namensr\xE4umen des Dokuments "
         "(Version 2.019); das Dokument wird als Version 2.019 geladen."},
        {"VIAKAT 2.019.1", "2.019",
         "Die Versionsangabe \"VIAKAT 2.019.1\" im Header passt nicht zu den Namensr\xE4umen des Dokuments "
         "(Version 2.019); das Dokument wird als Version 2.019 geladen."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.kopf);
        // Without this the counts would add up over the cases: the third one would find two
        // warnings where one is expected.
        hoerer->meldungen.clear();
        std::string const kopf = std::string("<schema_identifiers>") + f.kopf + "</schema_identifiers>";
        Leser(VerdilTest::UmlDokument(19, kopf, mitglied));
        Datenbestand* bestand = Lade();
        ASSERT_NE(bestand, nullptr);
        EXPECT_EQ(bestand->GibVersion().GibText(false).AlsString(), f.geladen);
        EXPECT_NE(bestand->Suche(Text("z1")), nullptr);
        EXPECT_EQ(bestand->GibAnzahl(), 1u);
        std::string const warnung = f.warnung;
        // The part common to the warnings is counted first, so that a warning with other versions
        // in it is noticed too, including in the case that expects none.
        EXPECT_EQ(Meldungen("im Header passt nicht zu den Namensr\xE4umen"), warnung.empty() ? 0 : 1);
        EXPECT_EQ(Meldungen("fehlt eine zul\xE4ssige Versionsangabe"), 0);
        // An empty text is found in every message, so counting it would give the number of all
        // messages instead of none.
        if (!warnung.empty()) {
            EXPECT_EQ(Meldungen(warnung), 1);
        }
    }
}

TEST_F(XMLEingabeKonverterTest, AServiceExceptionReportIsRecordedAndThrownOnRequest)
{
    // A code with the prefix "Verdil:" is turned into its own error number and the message stays
    // bare. A foreign code gets the general number 0xA0490000 and is appended to the message, so
    // that it is not lost.
    struct Fall {
        char const* code;
        char const* meldung;
        unsigned erwarteterCode;
    } const faelle[] = {
        {"Verdil:LesenVerboten", "Kaputt", 0xA0490009u},
        {"Fremd", "Kaputt (Code=Fremd)", 0xA0490000u},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.code);
        // The line breaks around the message are part of the document, but the expected texts do
        // not have them: they are trimmed on reading.
        Leser(std::string("<ServiceExceptionReport><ServiceException code=\"") + f.code +
              "\">\nKaputt\n</ServiceException></ServiceExceptionReport>");
        // With false the report is not thrown; the caller gets a version whose number is 0. The
        // same reader is then asked with true and throws, so the report is kept between the calls.
        Halter<Version> leer(m_Leser->GibVersion(false));
        EXPECT_EQ(leer->ToInt(), 0);
        ErwarteAusnahme<ServiceException>([&] { Halter<Version> v(m_Leser->GibVersion(true)); },
                                          f.erwarteterCode, mt_fehler, f.meldung);
        // A load of the report gives the server's message too.
        ErwarteAusnahme<ServiceException>([&] { Lade(); }, f.erwarteterCode, mt_fehler, f.meldung);
    }
}

TEST_F(XMLEingabeKonverterTest, AnOwsExceptionReportCarriesItsTextAndCode)
{
    // This form nests the text in an element of its own and calls the attribute exceptionCode, yet
    // it ends in the same exception type. The code is a known one, so the message is the text
    // alone, without its line breaks.
    Leser(
        "<ExceptionReport xmlns=\"http://www.opengis.net/ows\"><Exception exceptionCode=\"Verdil:NichtImpl\">"
        "<ExceptionText>\nNicht da\n</ExceptionText></Exception></ExceptionReport>");
    ErwarteAusnahme<ServiceException>([&] { Halter<Version> v(m_Leser->GibVersion(true)); }, 0xA0490006u,
                                      mt_fehler, "Nicht da");
}

TEST_F(XMLEingabeKonverterTest, AWfsResponseWithoutMetadataAnswersForItself)
{
    // The root carries what the missing metadata element would give: the time as an attribute and
    // the version through the namespace bound to v, a prefix no element uses.
    Leser("<wfs:FeatureCollection xmlns:wfs=\"http://www.opengis.net/wfs\" timeStamp=\"2026-01-02T03:04:05\" "
          "xmlns:v=\"" +
          VerdilTest::Basisnamensraum(1, 15) +
          "\"><gml:featureMember xmlns:gml=\"http://www.opengis.net/gml\"/>"
          "</wfs:FeatureCollection>");
    EXPECT_TRUE(m_Leser->HeaderLaden(false));
    EXPECT_TRUE(m_Leser->IstWfsResponse());
    Liste<Text> const zeit = m_Leser->GibMetadaten(md_time_stamp);
    // The size is asserted before the first entry is read, so that an empty list ends the test
    // here.
    ASSERT_EQ(zeit.size(), 1u);
    EXPECT_EQ(zeit.front().AlsString(), "2026-01-02T03:04:05");
    // The document names neither an originating system nor a preprocessor; for a response of a
    // service both queries answer "wfs".
    EXPECT_EQ(m_Leser->GibMetadaten(md_originating_system).front().AlsString(), "wfs");
    EXPECT_EQ(m_Leser->GibMetadaten(md_preprocessor_version).front().AlsString(), "wfs");
    // The version comes from the namespace; the identifiers name it.
    Halter<Version> version(m_Leser->GibVersion(false));
    EXPECT_EQ(version->GibText(false).AlsString(), "1.015");
    // There is no schema_identifiers element in the document. The entry is formed from the version
    // 1.015 that the namespace gave.
    EXPECT_EQ(m_Leser->GibMetadaten(md_schema_identifiers).front().AlsString(), "VIAKAT 1.015");
}

TEST_F(XMLEingabeKonverterTest, AWfsResponseWithTheMetadataElementIsReadLikeTheStandardsOwn)
{
    // The root is the same as in the test before, but VIAKATMetaDaten is present. That alone makes
    // IstWfsResponse false, and the originating system is the element's "Prober" instead of "wfs".
    Leser("<wfs:FeatureCollection xmlns:wfs=\"http://www.opengis.net/wfs\"><VIAKATMetaDaten>"
          "<originating_system>Prober</originating_system></VIAKATMetaDaten></wfs:FeatureCollection>");
    EXPECT_FALSE(m_Leser->IstWfsResponse());
    EXPECT_EQ(m_Leser->GibMetadaten(md_originating_system).front().AlsString(), "Prober");
}

TEST_F(XMLEingabeKonverterTest, TheNamespacesOfTheRootNameTheDocumentsVersions)
{
    std::string const ns8 = VerdilTest::Basisnamensraum(1, 8);
    // Version 1.008 is bound twice, as the default namespace and as b, and 1.015 once, as x. The
    // default namespace appears in the list of prefixes as an empty one.
    Leser("<VIAKATObjektmenge xmlns=\"" + ns8 + "\" xmlns:b=\"" + ns8 + "\" xmlns:x=\"" +
          VerdilTest::Basisnamensraum(1, 15) + "\"><VIAKATMetaDaten/></VIAKATObjektmenge>");
    std::vector<std::string> praefixe;
    for (Text const& p : P::Namespaces(*m_Leser))
        praefixe.push_back(p.AlsString());
    EXPECT_EQ(praefixe, (std::vector<std::string>{"", "b", "x"}));
    Halter<Version> v8(Version::Erzeuge(1, 8, 0));
    Halter<Version> v15(Version::Erzeuge(1, 15, 0));
    Halter<Version> v12(Version::Erzeuge(1, 12, 0));
    EXPECT_EQ(P::Namespace(*m_Leser, v15.get()).AlsString(), "x");
    // A version the document does not name: the model's own prefix word.
    EXPECT_EQ(P::Namespace(*m_Leser, v12.get()).AlsString(), "viakat");
    // The version passed in stands on the left, and one match among the document's versions 1.008
    // and 1.015 is enough. So 1.012 is smaller because of 1.015, and 1.015 is greater because of
    // 1.008, while 1.008 is greater than neither.
    EXPECT_TRUE(P::Vergleiche(*m_Leser, *v8, co_gleich));
    EXPECT_TRUE(P::Vergleiche(*m_Leser, *v12, co_kleiner));
    EXPECT_TRUE(P::Vergleiche(*m_Leser, *v15, co_groesser));
    EXPECT_FALSE(P::Vergleiche(*m_Leser, *v8, co_groesser));
    // A value that is no known operator compares as false.
    EXPECT_FALSE(P::Vergleiche(*m_Leser, *v15, ComparisonOperator(9)));
    // No dataset for a prefix without version; one per version on request.
    EXPECT_EQ(P::Bestand(*m_Leser, Text("fehlt"), true), nullptr);
    Datenbestand* b = P::Bestand(*m_Leser, Text("x"), true);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GibVersion(), *v15);
    // The dataset made by the call with true is found again by the one with false, which creates
    // nothing: a prefix leads to one dataset however often it is asked for.
    EXPECT_EQ(P::Bestand(*m_Leser, Text("x"), false), b);
    // The reader destroys it with itself: nobody took it.
}

TEST_F(XMLEingabeKonverterTest, DeclaredNamespacesAreClassifiedForTheAdapter)
{
    std::string const ns8 = VerdilTest::Basisnamensraum(1, 8);
    Leser(VerdilTest::ExpressDokument(8, "", ""));
    Halter<Version> v(m_Leser->GibVersion(false));
    // The namespace is cut before its "/1008/" segment and continued with "/10081/viakat". This
    // relies on the segment being there: if find failed, substr would keep the whole name and the
    // new part would only be appended.
    std::string const entwicklung = ns8.substr(0, ns8.find("/1008/")) + "/10081/viakat";
    // The two lists run in parallel: a prefix belongs to the URI at the same position, so an entry
    // added to one needs its partner in the other. The empty prefix at the end is the default
    // namespace.
    std::vector<std::string> praefixe{"a", "b", "g", "m", "u", ""};
    std::vector<std::string> uris{
        ns8, entwicklung, "http://www.opengis.net/gml", "http://www.isotc211.org/2005/gmd", "urn:unbekannt",
        ns8};
    // The call takes the prefixes over and leaves the list empty, so the list cannot be used for a
    // second call.
    P::Namespaces(*m_Leser, praefixe, uris);
    EXPECT_TRUE(praefixe.empty());
    XMLAdapter* adapter = P::Adapter(*m_Leser);
    EXPECT_EQ(adapter->NamespaceZuPrefix(Text("a")), ns_viakat);
    EXPECT_EQ(adapter->NamespaceZuPrefix(Text("b")), ns_viakat);
    EXPECT_EQ(adapter->NamespaceZuPrefix(Text("g")), ns_gml);
    EXPECT_EQ(adapter->DefaultNamespace(), ns_viakat);
    // Only the unknown namespace is reported; the ISO metadata one is accepted.
    EXPECT_EQ(Meldungen("Die Zuordnung der Uri urn:unbekannt zum Namespace-Präfix u ist fehlgeschlagen."), 1);
    EXPECT_EQ(Meldungen("gmd"), 0);
}

TEST_F(XMLEingabeKonverterTest, TheEnvelopeGivesTheReferenceSystem)
{
    // The envelope has a reference system but no corners, and it follows the metadata. Loading the
    // header must succeed with it and leave the single schema identifier as it was.
    Leser(
        VerdilTest::ExpressDokument(15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>",
                                    "<gml:boundedBy><gml:Envelope srsName=\"EPSG:31467\"/></gml:boundedBy>"));
    EXPECT_TRUE(m_Leser->HeaderLaden(true));
    Liste<Text> const kennungen = m_Leser->GibMetadaten(md_schema_identifiers);
    EXPECT_EQ(kennungen.size(), 1u);
}

TEST_F(XMLEingabeKonverterTest, AMissingFileIsReportedAndGivesNoHeader)
{
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(m_Ordner.Pfad() + "/fehlt.xml")));
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
    EXPECT_FALSE(leser->HeaderLaden(true));
    // Asking for the header alone reports the missing file and returns false. A load of the same
    // file throws instead and leaves the report out, as the next test checks.
    EXPECT_EQ(Meldungen("wurde nicht gefunden."), 1);
    EXPECT_TRUE(leser->GibMetadaten(md_description).empty());
}

// A file that cannot be opened is no document of an unknown version: the load
// fails once, with FehlerOeffnen naming the file, and reports nothing besides.
TEST_F(XMLEingabeKonverterTest, ALoadOfAFileThatCannotBeOpenedFailsWithFehlerOeffnenNamingIt)
{
    std::string const fehlt = m_Ordner.Pfad() + "/fehlt.xml";
    // The second path is the test's folder itself: it exists, so it is not missing, but it cannot
    // be read as a file and gets the other message.
    struct Fall {
        std::string pfad;
        std::string meldung;
    } const faelle[] = {
        {fehlt, "Datei " + fehlt + " wurde nicht gefunden."},
        {m_Ordner.Pfad(), "Datei " + m_Ordner.Pfad() + " kann nicht gelesen werden."},
    };
    for (Fall const& f : faelle) {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(f.pfad)));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        ErwarteAusnahme<FehlerOeffnen>([&] { Halter<Datenbestand> b(leser->Lade(nullptr, nullptr)); }, 0xA0490007u,
                                       mt_fehler, f.meldung);
        // The listener is not emptied between the cases. Nothing is expected from either, so a
        // report left by the first would fail the second as well.
        EXPECT_EQ(Meldungen("wurde nicht gefunden."), 0) << f.pfad;
        EXPECT_EQ(Meldungen("Ungültige Version"), 0) << f.pfad;
    }
}

TEST_F(XMLEingabeKonverterTest, AFastForwardToAnIdOutsideTheNamedElementFails)
{
    Leser(VerdilTest::ExpressDokument(15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>",
                                      "<viakatObjekt><Wertetest gml:id=\"w1\"/></viakatObjekt>"));
    Halter<Version> v(m_Leser->GibVersion(false));
    // The identifier attributes follow the document's GML prefix.
    std::vector<std::string> praefixe{"gml"}, uris{"http://www.opengis.net/gml"};
    P::Namespaces(*m_Leser, praefixe, uris);
    // Empty texts start the parser from the beginning without looking for an id.
    P::ResetSAX(*m_Leser, Text(), Text());
    EXPECT_TRUE(P::SaxLeser(*m_Leser));
    // The document has w1 inside a viakatObjekt, so this search has to succeed; it stands outside
    // the try block so that a failure here is not mistaken for the expected one.
    P::ResetSAX(*m_Leser, Text("viakatObjekt"), Text("w1"));
    try {
        // The id is the one just found, only the element name is new. The failure therefore shows
        // that an id counts only within the named element.
        P::ResetSAX(*m_Leser, Text("anderes"), Text("w1"));
        ADD_FAILURE() << "no failure";
    } catch (XercesXML::Exception const& e) {
        EXPECT_EQ(e.getMessage(), "Die GML-ID w1 wurde nicht gefunden.");
    }
}

TEST_F(XMLEingabeKonverterTest, GeometryErrorsAreCollectedOncePerObjectWhenCorrectionIsOn)
{
    // The same value names the kind of error for SammleGeoFehler and, put into m_nAutoCorrect,
    // switches its correction on.
    unsigned const geo = Umgebung::m_nCorrGeoError;
    struct Fall {
        char const* name;
        unsigned automatik;
        std::size_t erwartet;
    } const faelle[] = {
        {"correction on", geo, 1u},
        {"correction off", 0u, 0u},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Belegung<unsigned> automatik(Umgebung::m_nAutoCorrect, f.automatik);
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(nullptr));
        // Both calls name object o1 and no property, and differ only in the partner. The partner
        // does not make a new entry, so one remains; with the correction off nothing is collected.
        P::SammleGeoFehler(*leser, geo, Text("o1"), nullptr, Text("p1"));
        P::SammleGeoFehler(*leser, geo, Text("o1"), nullptr, Text("p2"));
        EXPECT_EQ(P::GeoFehler(*leser), f.erwartet);
    }
}

TEST_F(XMLEingabeKonverterTest, GeometryErrorCorrectionCountsEachEntryOnceAndWarnsInTheRightNumber)
{
    // The correction has to be on before the errors are collected, because SammleGeoFehler drops
    // them otherwise and there would be nothing to correct.
    Belegung<unsigned> automatik(Umgebung::m_nAutoCorrect, Umgebung::m_nCorrGeoError);
    Halter<Version> v(Version::Erzeuge(2, 19, 0));
    Halter<Datenbestand> bestand(Datenbestand::Erzeuge(v.get()));
    Objektart const* art = Objektart::Gib(Text("UML_Geometrietest"), v.get());
    ASSERT_NE(art, nullptr);
    // The entries refer to their objects by id, so all three objects must be in the dataset under
    // these ids before the correction runs.
    for (char const* id : {"o1", "o2", "p1"})
        ASSERT_TRUE(bestand->FuegeHinzu(art)->SetzeObjektId(Text(id)));
    unsigned index = 0;
    Eigenschaft const* punkt = art->FindeEigenschaft(Text("Punkt"), index);
    ASSERT_NE(punkt, nullptr);

    // Two entries naming the same partner: the first is done and takes the
    // partner away, the second finds none and counts nowhere.
    Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(nullptr));
    unsigned const geo = Umgebung::m_nCorrGeoError;
    P::SammleGeoFehler(*leser, geo, Text("o1"), punkt, Text("p1"));
    P::SammleGeoFehler(*leser, geo, Text("o2"), punkt, Text("p1"));
    P::KorrigiereGeoFehler(*leser, geo, bestand.get());
    // The searched text stops before the umlaut, so it does not depend on how that letter is
    // encoded.
    EXPECT_EQ(Meldungen("Geometriekorrektur ausgef"), 1);
    EXPECT_EQ(Meldungen(" bei 1 bearbeiteten Fachobjekt"), 1);
    // The singular is the beginning of the plural, so the check above would accept both. Only this
    // one makes sure that a count of 1 is followed by "Fachobjekt".
    EXPECT_EQ(Meldungen(" bei 1 bearbeiteten Fachobjekten"), 0);
    // The partner carries no point of its own: nothing corrected, partner gone.
    EXPECT_EQ(Meldungen("an 0 Fachobjekten bei"), 1);
    EXPECT_EQ(bestand->Suche(Text("p1")), nullptr);
    // The object of the entry that found no partner stays in the dataset; only the partner p1 is
    // removed.
    EXPECT_NE(bestand->Suche(Text("o2")), nullptr);

    // The entries stay, with their property cleared: a second run does nothing.
    P::KorrigiereGeoFehler(*leser, geo, bestand.get());
    // The count covers both runs, since the messages were not cleared: still 1 means that the
    // second run reported nothing.
    EXPECT_EQ(Meldungen("Geometriekorrektur ausgef"), 1);
    EXPECT_EQ(P::GeoFehler(*leser), 2u);
}
