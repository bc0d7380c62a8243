// Whole documents loaded through the XML reader: the three passes, references
// whatever the order of the members, the counting run, the load diagnosis, the
// threaded filling and the failures a caller sees.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Fachobjekt.h"
#include "Menge.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Abbruchsignal.h"
#include "DateiAusgabe.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Ausnahmeprobe.h"
#include "support/Katalogpfade.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;
using VerdilTest::Gefangen;
using VerdilTest::Halter;
using VerdilTest::kKennung1015;
using VerdilTest::kKennung2019;

namespace {

// A member that refers forward to one read later, and the one it names.
std::string const kMitglieder1015 =
    "<viakatObjekt><Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>p</Pflicht><Reell>2.5</Reell>"
    "<r xlink:href=\"#z1\"/></Wertetest></viakatObjekt>\n"
    "<viakatObjekt><Wertetest_Ziel gml:id=\"z1\"><t>Ziel</t></Wertetest_Ziel></viakatObjekt>\n"
    "<viakatObjekt><Wertetest gml:id=\"w2\"><Ganz100>7</Ganz100><Pflicht>q</Pflicht></Wertetest></viakatObjekt>\n";

// The same three objects as in kMitglieder1015, but here z1 names w1 itself through s. In the
// other document that direction is absent, yet the test of both modellings expects s=w1 from it
// too, so there the load has to supply the inverse.
std::string const kMitglieder2019 =
    "<gml:featureMember><Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>p</Pflicht><Reell>2.5</Reell>"
    "<r xlink:href=\"#z1\"/></Wertetest></gml:featureMember>\n"
    "<gml:featureMember><Wertetest_Ziel gml:id=\"z1\"><t>Ziel</t><s xlink:href=\"#w1\"/></Wertetest_Ziel>"
    "</gml:featureMember>\n"
    "<gml:featureMember><Wertetest gml:id=\"w2\"><Ganz100>7</Ganz100><Pflicht>q</Pflicht></Wertetest>"
    "</gml:featureMember>\n";

// The objects of a relation value.
std::vector<Fachobjekt*> Objekte(AnyType const* wert)
{
    // Stays empty for a null pointer, an unset value or a value of another type, so callers can
    // loop over the result or compare its size without asking first.
    std::vector<Fachobjekt*> objekte;
    if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_fachobjekt)
        return objekte;
    // A relation to one object holds the pointer itself, one to several holds a set of
    // identifiers; asking for the wrong form would not fit the stored value.
    if (!wert->IstMehrwertig())
        return {wert->Gib<Fachobjekt*>()};
    // The set is kept in a local variable so that begin and end belong to the same set for the
    // whole loop.
    Menge<PasIdentifizierer> const menge = wert->Gib<Menge<PasIdentifizierer>>();
    for (auto it = menge.begin(); it != menge.end(); ++it)
        objekte.push_back(*it);
    return objekte;
}

// What a test compares of a loaded dataset: per object identifier the type and
// the values read.
std::map<std::string, std::string> Inhalt(Datenbestand* bestand)
{
    // An identifier that is not found gets no entry, so a lost object shows as a difference
    // between maps. Objects with other identifiers go unseen, which is why the tests compare
    // GibAnzahl as well.
    std::map<std::string, std::string> inhalt;
    for (char const* id : {"w1", "w2", "z1"}) {
        Fachobjekt* f = bestand->Suche(Text(id));
        if (f == nullptr)
            continue;
        std::string zeile = f->GibObjektartname().AlsString();
        // Member w1 becomes "Wertetest 5 p r=z1". Whatever is not a Wertetest is read as a
        // Wertetest_Ziel, with t and s, so a further type in the list of identifiers would need
        // its own branch.
        if (f->GibObjektartname() == Text("Wertetest")) {
            zeile += " " + std::to_string(f->Gib(Text("Ganz100"))->Gib<int>());
            zeile += " " + f->Gib(Text("Pflicht"))->Gib<Text>().AlsString();
            for (Fachobjekt* z : Objekte(f->Gib(Text("r"))))
                zeile += " r=" + z->GibObjektId().AlsString();
        } else {
            zeile += " " + f->Gib(Text("t"))->Gib<Text>().AlsString();
            for (Fachobjekt* z : Objekte(f->Gib(Text("s"))))
                zeile += " s=" + z->GibObjektId().AlsString();
        }
        inhalt[id] = zeile;
    }
    return inhalt;
}

class XMLLadenTest : public VerdilTest::Leserfixture {
protected:
    // A reader over the document with threads off (0) or n pool threads.
    XMLEingabeKonverter* LeserMit(std::string const& text, unsigned threads)
    {
        // The number of threads is a setting of the whole process and is set before the reader is
        // made; whether this reader fills by threads at all is switched on the reader itself. With
        // 0 both say off.
        Umgebung::m_nNumThreads = threads;
        XMLEingabeKonverter* leser = Leser(text);
        P::Fadenweise(*leser, threads != 0);
        // References resolve through the objects of pass 2, not through stand-ins.
        leser->ErzeugeReferenzierteObjekte(false);
        return leser;
    }
};

} // namespace

TEST_F(XMLLadenTest, ADocumentOfEachModellingLoadsWithReferencesInAnyOrder)
{
    struct Fall {
        // Serves twice: as the label of a failure and as the version text the loaded dataset must
        // report.
        char const* name;
        std::string text;
        std::map<std::string, std::string> erwartet;
    } const faelle[] = {
        {"1.015", VerdilTest::ExpressDokument(15, kKennung1015 + "<relRep>beidseitig</relRep>", kMitglieder1015),
         {{"w1", "Wertetest 5 p r=z1"}, {"w2", "Wertetest 7 q"}, {"z1", "Wertetest_Ziel Ziel s=w1"}}},
        {"2.019", VerdilTest::UmlDokument(19, kKennung2019, kMitglieder2019),
         {{"w1", "Wertetest 5 p r=z1"}, {"w2", "Wertetest 7 q"}, {"z1", "Wertetest_Ziel Ziel s=w1"}}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        // Both runs are held to the same expected map, so filling by threads may change neither a
        // value nor a reference.
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(threads);
            LeserMit(f.text, threads);
            Datenbestand* bestand = Lade();
            ASSERT_NE(bestand, nullptr);
            EXPECT_EQ(bestand->GibVersion().GibText(false).AlsString(), f.name);
            EXPECT_EQ(bestand->GibAnzahl(), 3u);
            EXPECT_EQ(Inhalt(bestand), f.erwartet);
            EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
            EXPECT_FALSE(m_Leser->IstAbgebrochen());
            // The object-type counts of the load answer the type queries.
            EXPECT_EQ(m_Leser->GibAnzahlObjekte(Text("Wertetest")), 2u);
            EXPECT_EQ(m_Leser->GibAnzahlObjekte(Text("Wertetest_Ziel")), 1u);
            // A name that no member carries answers 0 instead of failing.
            EXPECT_EQ(m_Leser->GibAnzahlObjekte(Text("Gibtsnicht")), 0u);
        }
    }
}

TEST_F(XMLLadenTest, TheDomModeLoadsTheSameAsTheSaxMode)
{
    std::string const text = VerdilTest::ExpressDokument(15, kKennung1015, kMitglieder1015);
    LeserMit(text, 0);
    // Inhalt copies everything into strings, so the map stays usable when the next load replaces
    // the dataset.
    std::map<std::string, std::string> const sax = Inhalt(Lade());
    LeserMit(text, 0);
    // The parse mode belongs to the reader, so it is set on the new one, between its making and
    // the load.
    P::Parsemethode(*m_Leser, false);
    EXPECT_EQ(Inhalt(Lade()), sax) << m_Leser->GibLadefehler().AlsString();
    EXPECT_EQ(m_Bestand->GibAnzahl(), 3u);
}

TEST_F(XMLLadenTest, CountingFillsTheTypeCountsWithoutMakingObjects)
{
    LeserMit(VerdilTest::ExpressDokument(15, kKennung1015, kMitglieder1015), 0);
    std::vector<std::string> arten;
    // Nothing has been loaded at this point: the question for the types itself sets off the
    // counting run.
    for (Text const& t : m_Leser->GibObjektarten())
        arten.push_back(t.AlsString());
    // Two members are of type Wertetest, but the type is listed once.
    EXPECT_EQ(arten, (std::vector<std::string>{"Wertetest", "Wertetest_Ziel"}));
    EXPECT_EQ(m_Leser->GibAnzahlObjekte(Text("Wertetest")), 2u);
    // Exactly one end of a counting log although types and number were both asked for: the second
    // question is answered from the counts of the first.
    EXPECT_EQ(Meldungen("Ende des Logs fuer Zaehlung der Objekte aus XML-Datei "), 1);
    EXPECT_EQ(Meldungen("Ende des Logs fuer Import von XML"), 0);
    // The reader loads afterwards all the same.
    EXPECT_EQ(Lade()->GibAnzahl(), 3u);
}

TEST_F(XMLLadenTest, TheLoadEndsWithItsDiagnosisTable)
{
    LeserMit(VerdilTest::ExpressDokument(15, kKennung1015,
                                         kMitglieder1015 + "<viakatObjekt><Unbekannt gml:id=\"u\"/></viakatObjekt>"),
             0);
    Lade();
    std::string const striche(90, '-');
    // The ruler of 90 dashes appears twice in the whole log, so a second table or a missing ruler
    // shows here.
    EXPECT_EQ(Meldungen(striche), 2);
    // A type the version does not know makes no object and no row.
    EXPECT_EQ(Meldungen("Es gab insgesamt 2 verschiedene Objektarten in der Importdatei."), 1);
    EXPECT_EQ(Meldungen("Objektart Unbekannt ist nicht konfiguriert"), 1);
    EXPECT_EQ(Meldungen("Objektart                                         Diagnose         Häufigkeit"), 1);
    std::string wertetest = "Wertetest";
    // Rebuilds the table row character by character: the name filled up to 49 characters, the
    // diagnosis with its leading blank to 19, then the count. A change to the column widths of the
    // table has to be made here and in the heading above.
    wertetest.resize(49, ' ');
    std::string erzeugt = " erzeugt ";
    erzeugt.resize(19, ' ');
    EXPECT_EQ(Meldungen(wertetest + erzeugt + "        2"), 1);
    // Two Wertetest and one Wertetest_Ziel. The member of type Unbekannt is reported by its own
    // message only and does not enter the line for unknown types, which stays at 0.
    EXPECT_EQ(Meldungen("Erzeugte Objekte:             3"), 1);
    EXPECT_EQ(Meldungen("Unbekannte Objektarten:       0"), 1);
    EXPECT_EQ(Meldungen("Ende des Logs fuer Import von XML " + m_strDatei), 1);
}

// The diagnosis counts what the dataset holds after the load: the geometry
// objects the reader makes for identified geometry elements of a written
// document, which the repair then destroys, are no made objects.
TEST_F(XMLLadenTest, TheDiagnosisCountsTheObjectsTheDatasetKeeps)
{
    std::string const beispiel = std::string(Verdil::Testhilfe::kBeispieldaten) + "/netz-2019.xml";
    std::string const geschrieben = m_Ordner.Unter("geschrieben.xml");
    std::ifstream quelle(beispiel, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as the declaration
    // of a function. The iterators take the bytes as they are, line ends and blanks included.
    std::string const text((std::istreambuf_iterator<char>(quelle)), std::istreambuf_iterator<char>());
    Leser(text);
    ASSERT_NE(Lade(), nullptr);
    {
        // The block ends the lives of the writer and the output before the file is opened again,
        // so that nothing of the document is still waiting to be written when it is read back.
        Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(geschrieben)));
        Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
        schreiber->Entlade(m_Bestand.get());
    }
    // The number of the first load is the measure for both documents: writing and reading back may
    // neither add nor lose an object.
    unsigned const anzahl = m_Bestand->GibAnzahl();
    std::ifstream wieder(geschrieben, std::ios::binary);
    std::string const zweiter((std::istreambuf_iterator<char>(wieder)), std::istreambuf_iterator<char>());
    for (std::string const* dokument : {&text, &zweiter}) {
        // Without this the line of the sample would still be in the log when the written document
        // gives the same line, and the count would be 2.
        hoerer->meldungen.clear();
        Leser(*dokument);
        ASSERT_NE(Lade(), nullptr);
        EXPECT_EQ(m_Bestand->GibAnzahl(), anzahl);
        EXPECT_EQ(Meldungen("Erzeugte Objekte:             " + std::to_string(anzahl)), 1)
            << (dokument == &text ? "the sample" : "the sample written back");
    }
}

TEST_F(XMLLadenTest, UnknownTypeNamesOfADocumentAreRefusedAndMakeNoCatalogueType)
{
    // The catalogue keeps every type it makes until shut-down: a document that
    // names ever new types must not grow it.
    auto name = [](char const* art, int i) { return std::string(art) + std::to_string(i); };
    struct Fall {
        char const* name;
        int version;
        char const* huelle;
    } const faelle[] = {{"1.015", 15, "viakatObjekt"}, {"2.019", 19, "gml:featureMember"}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(threads);
            // Version and thread count are part of the name, for example Fremdart1.015_0_7. Each
            // round thus brings names the process has not met, and the messages of earlier rounds,
            // which stay in the log, do not disturb the count of 1.
            std::string const art = std::string("Fremdart") + f.name + "_" + std::to_string(threads) + "_";
            std::string mitglieder = f.version == 15 ? kMitglieder1015 : kMitglieder2019;
            // The forty foreign members follow the three known ones, so the expected number of
            // objects stays 3.
            for (int i = 0; i < 40; ++i)
                mitglieder += std::string("<") + f.huelle + "><" + name(art.c_str(), i) + " gml:id=\"u" +
                              std::to_string(i) + "\"/></" + f.huelle + ">\n";
            std::string const text = f.version == 15
                                         ? VerdilTest::ExpressDokument(15, kKennung1015, mitglieder)
                                         : VerdilTest::UmlDokument(19, kKennung2019, mitglieder);
            LeserMit(text, threads);
            Datenbestand* bestand = Lade();
            ASSERT_NE(bestand, nullptr);
            EXPECT_EQ(bestand->GibAnzahl(), 3u);
            EXPECT_EQ(Meldungen("Objektart " + name(art.c_str(), 7) + " ist nicht konfiguriert"), 1);
            // Suche only looks a name up. A null result for all forty shows that neither the
            // reading nor the report of the unknown type entered one in the catalogue of this
            // version.
            for (int i = 0; i < 40; ++i)
                EXPECT_EQ(Objektart::Suche(Text(name(art.c_str(), i)), &bestand->GibVersion()), nullptr) << i;
        }
    }
}

TEST_F(XMLLadenTest, AFilteredTypeIsSkippedAndCountedNegatively)
{
    LeserMit(VerdilTest::ExpressDokument(15, kKennung1015, kMitglieder1015), 0);
    // Version 1.015, the one of the document: a type is looked up in the catalogue for a version,
    // so the filter needs the type of the same one.
    Halter<Version> v(Version::Erzeuge(1, 15, 0));
    Liste<Objektart const*> arten;
    // The filter names what is left out, not what is let in: with Wertetest_Ziel in it, w1 and w2
    // remain of the three members, although w1 refers to the one skipped.
    arten.push_back(Objektart::Gib(Text("Wertetest_Ziel"), v.get()));
    Halter<Objektartfilter> filter(Objektartfilter::Erzeuge(&arten));
    // Calls the reader directly in order to pass the filter, and puts the dataset into m_Bestand,
    // where the fixture keeps it.
    m_Bestand.reset(m_Leser->Lade(filter.get(), nullptr));
    EXPECT_EQ(m_Bestand->GibAnzahl(), 2u);
    EXPECT_EQ(Meldungen("Objektart \"Wertetest_Ziel\" wird wegen einer Filterangabe ignoriert."), 1);
    EXPECT_EQ(Meldungen("Ignorierte Objektarten:       1"), 1);
}

TEST_F(XMLLadenTest, AMemberThatFailsIsReportedAndTheLoadGoesOn)
{
    // With threads the two members go to the pool in one batch: the failure of
    // the first must not cost the second its values.
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        // The log runs on over both rounds, so the message is counted as a difference: the second
        // round finds the one of the first already there.
        int const vorher = Meldungen("Fehler bei Initialisierung, Klasse Wertetest, ObjektId: 'w1'.");
        LeserMit(VerdilTest::ExpressDokument(15, kKennung1015,
                                             "<viakatObjekt><Wertetest gml:id=\"w1\"><Pflicht>p</Pflicht>"
                                             "<Gibtsnicht>1</Gibtsnicht></Wertetest></viakatObjekt>"
                                             "<viakatObjekt><Wertetest gml:id=\"w2\"><Ganz100>7</Ganz100>"
                                             "<Pflicht>q</Pflicht></Wertetest></viakatObjekt>"),
                 threads);
        Datenbestand* bestand = Lade();
        // The failed member counts as well: its object stays in the dataset with the values it
        // got, and is not taken back.
        EXPECT_EQ(bestand->GibAnzahl(), 2u);
        Fachobjekt* w1 = bestand->Suche(Text("w1"));
        ASSERT_NE(w1, nullptr);
        // The object keeps what it could read.
        EXPECT_EQ(w1->Gib(Text("Pflicht"))->Gib<Text>().AlsString(), "p");
        Fachobjekt* w2 = bestand->Suche(Text("w2"));
        ASSERT_NE(w2, nullptr);
        EXPECT_EQ(w2->Gib(Text("Ganz100"))->Gib<int>(), 7);
        EXPECT_EQ(Meldungen("Fehler bei Initialisierung, Klasse Wertetest, ObjektId: 'w1'.") - vorher, 1);
    }
}

TEST_F(XMLLadenTest, ANonXmlFileIsARefusedRead)
{
    for (bool sax : {true, false}) {
        SCOPED_TRACE(sax);
        LeserMit("das ist kein XML", 0);
        P::Parsemethode(*m_Leser, sax);
        // Text that is not XML from its first character ends in an exception, unlike a document
        // that breaks off later, which gives a dataset and a load error. Both parse modes must
        // throw the same type with the same code.
        Gefangen const g = Fange<FehlerLesen>([&] { Lade(); });
        EXPECT_EQ(g.code, 0xA0490009u);
        // Finding the text at position 0 makes this a comparison of the beginning only; the
        // wording that follows may differ.
        EXPECT_EQ(g.text.rfind("Ausnahme beim Lesen von XML, Meldung: ", 0), 0u) << g.text;
    }
}

TEST_F(XMLLadenTest, ABrokenDocumentGivesWhatWasReadAndTheReason)
{
    // The document is complete up to the end of its root element; the open tag behind it is what
    // makes it malformed. The error therefore comes after all members have been read.
    LeserMit(VerdilTest::ExpressDokument(15, kKennung1015, kMitglieder1015) + "<kaputt", 0);
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);
    // The caller gets a dataset and no exception, so the load error is the way to learn that the
    // document was not read to its end.
    EXPECT_FALSE(m_Leser->GibLadefehler().AlsString().empty());
    EXPECT_EQ(Meldungen("Laden ist fehlgeschlagen. Grund: "), 1);
}

TEST_F(XMLLadenTest, TheRelationRepresentationOfTheHeaderIsReadInExpressVersionsOnly)
{
    // The first case also shows that upper case is accepted. The last one carries the value that
    // would give true in an Express version, and must still give false because 2.019 does not read
    // the element.
    struct Fall {
        std::string text;
        bool einseitig;
    } const faelle[] = {
        {VerdilTest::ExpressDokument(15, kKennung1015 + "<relRep>EINSEITIG</relRep>", ""), true},
        {VerdilTest::ExpressDokument(15, kKennung1015 + "<relRep>beidseitig</relRep>", ""), false},
        {VerdilTest::UmlDokument(19, kKennung2019 + "<relRep>einseitig</relRep>", ""), false},
    };
    for (Fall const& f : faelle) {
        // The member lists are empty: only the header matters, and the flag is looked at after the
        // load that reads it.
        LeserMit(f.text, 0);
        Lade();
        EXPECT_EQ(P::Einseitig(*m_Leser), f.einseitig);
    }
}

namespace {

// Says yes at the first question, so the load is cancelled as soon as it asks for the first time.
class Sofortabbruch : public Abbruchsignal {
public:
    bool Empfange() override { return true; }
};

} // namespace

TEST_F(XMLLadenTest, ACancelLeavesAnEmptiedDatasetAndSaysSo)
{
    LeserMit(VerdilTest::ExpressDokument(15, kKennung1015, kMitglieder1015), 0);
    Sofortabbruch* signal = new Sofortabbruch;
    // Registriere hands back the signal that was in force. It is put back before the own one is
    // destroyed, so that the environment does not keep a pointer to a destroyed object, also for
    // the tests that follow.
    Abbruchsignal* vorher = Umgebung::Registriere(signal);
    Datenbestand* bestand = Lade();
    Umgebung::Registriere(vorher);
    signal->Vernichte();
    EXPECT_TRUE(m_Leser->IstAbgebrochen());
    // The cancelled load still returns a dataset, not null, but one without objects, so a caller
    // cannot take part of a document for the whole.
    EXPECT_EQ(bestand->GibAnzahl(), 0u);
    EXPECT_EQ(Meldungen("Abbruch des XML-Imports durch Benutzer."), 1);
    // The same sentence goes to the log and to the load error, so a caller that sees only one of
    // them still learns of the cancel.
    EXPECT_EQ(m_Leser->GibLadefehler().AlsString(), "Abbruch des XML-Imports durch Benutzer.");
    // No end block after a cancel.
    EXPECT_EQ(Meldungen("Ende des Logs fuer Import von XML"), 0);
}

TEST_F(XMLLadenTest, TheFillingPassReadsOnAfterEachBlockRelease)
{
    // Block length 1 restarts the reader after every 15 members and seeks the
    // last one read by its identifier.
    std::string mitglieder;
    // Forty members make the reader start again after the 15th and the 30th, with a shorter block
    // at the end. The value equals the number in the identifier, so a member filled from its
    // neighbour would show.
    for (int i = 0; i < 40; ++i)
        mitglieder += "<viakatObjekt><Wertetest gml:id=\"w" + std::to_string(i) + "\"><Ganz100>" + std::to_string(i) +
                      "</Ganz100><Pflicht>p</Pflicht></Wertetest></viakatObjekt>\n";
    for (unsigned threads : {0u, 4u}) {
        SCOPED_TRACE(threads);
        LeserMit(VerdilTest::ExpressDokument(15, kKennung1015, mitglieder), threads);
        Halter<Version> v(Version::Erzeuge(1, 15, 0));
        // LadeIn fills a dataset that already exists, so it is made here with the version of the
        // document; the last argument is the block length.
        m_Bestand.reset(Datenbestand::Erzeuge(v.get()));
        P::LadeIn(*m_Leser, m_Bestand.get(), 1);
        ASSERT_EQ(m_Bestand->GibAnzahl(), 40u);
        // The number alone would not show a member skipped by the search after a restart: all
        // objects could be there and one still lack its value.
        for (int i = 0; i < 40; ++i) {
            Fachobjekt* f = m_Bestand->Suche(Text("w" + std::to_string(i)));
            ASSERT_NE(f, nullptr) << i;
            EXPECT_EQ(f->Gib(Text("Ganz100"))->Gib<int>(), i);
        }
        // A restart in mid-document must not be taken for a broken load.
        EXPECT_EQ(Meldungen("Laden ist fehlgeschlagen"), 0);
    }
}

TEST_F(XMLLadenTest, ThreadedFillingLosesNoObjectWhatTheConcurrencySwitchSays)
{
    // Workers move their objects into the dataset at once; without the
    // dataset's locks some of them were lost.
    std::string mitglieder;
    int const anzahl = 3000;
    for (int i = 0; i < anzahl; ++i)
        mitglieder += "<viakatObjekt><Wertetest gml:id=\"w" + std::to_string(i) +
                      "\"><Ganz100>1</Ganz100><Pflicht>p</Pflicht></Wertetest></viakatObjekt>\n";
    bool const vorher = Umgebung::GibNebenlaeufigkeit();
    // Switched off on purpose: the load with threads has to turn the locks on for itself and put
    // the switch back, as the check after it shows.
    Umgebung::SetzeNebenlaeufigkeit(false);
    LeserMit(VerdilTest::ExpressDokument(15, kKennung1015, mitglieder), 4);
    // 3000 small members give the four workers many moves into the dataset at the same time, so
    // that a lost one shows in the number.
    EXPECT_EQ(Lade()->GibAnzahl(), static_cast<unsigned>(anzahl));
    EXPECT_FALSE(Umgebung::GibNebenlaeufigkeit()) << "the switch is restored";
    // The switch belongs to the whole process, so later tests get the value it had before.
    Umgebung::SetzeNebenlaeufigkeit(vorher);
}

TEST_F(XMLLadenTest, ThreadedFillingInBatchesGivesTheDatasetOfTheLoadingThread)
{
    // Workers fill batches of members from documents they use alone: every
    // value and reference must come out as the loading thread reads it, in the
    // streaming mode and over the DOM of the whole document.
    int const paare = 700;
    std::string mitglieder;
    // Ganz100 repeats after a hundred pairs, while the texts and identifiers carry the full
    // number: pair 105 gives "5 p105 Ziel 105 r=z105" and cannot pass for pair 5. The target
    // follows its referrer, so the references point forward.
    for (int i = 0; i < paare; ++i) {
        std::string const n = std::to_string(i);
        mitglieder += "<viakatObjekt><Wertetest gml:id=\"w" + n + "\"><Ganz100>" + std::to_string(i % 100) +
                      "</Ganz100><Pflicht>p" + n + "</Pflicht><r xlink:href=\"#z" + n +
                      "\"/></Wertetest></viakatObjekt>\n<viakatObjekt><Wertetest_Ziel gml:id=\"z" + n + "\"><t>Ziel " +
                      n + "</t></Wertetest_Ziel></viakatObjekt>\n";
    }
    std::string const text = VerdilTest::ExpressDokument(15, kKennung1015, mitglieder);
    auto inhalt = [&](Datenbestand* bestand) {
        std::vector<std::string> zeilen;
        for (int i = 0; i < paare; ++i) {
            std::string const n = std::to_string(i);
            Fachobjekt* w = bestand->Suche(Text("w" + n));
            Fachobjekt* z = bestand->Suche(Text("z" + n));
            // A missing object gets a line of its own instead of none, so entry n stays pair n and
            // a difference points at the right pair.
            if (w == nullptr || z == nullptr) {
                zeilen.push_back("fehlt " + n);
                continue;
            }
            std::string zeile = std::to_string(w->Gib(Text("Ganz100"))->Gib<int>()) + " " +
                                w->Gib(Text("Pflicht"))->Gib<Text>().AlsString() + " " +
                                z->Gib(Text("t"))->Gib<Text>().AlsString();
            for (Fachobjekt* ziel : Objekte(w->Gib(Text("r"))))
                zeile += " r=" + ziel->GibObjektId().AlsString();
            zeilen.push_back(zeile);
        }
        return zeilen;
    };
    LeserMit(text, 0);
    std::vector<std::string> const erwartet = inhalt(Lade());
    // Pins one line of the reference load by hand. Otherwise two loads that are wrong in the same
    // way would agree and the test would pass.
    ASSERT_EQ(erwartet[5], "5 p5 Ziel 5 r=z5");
    for (bool sax : {true, false}) {
        SCOPED_TRACE(sax ? "SAX" : "DOM");
        LeserMit(text, 4);
        P::Parsemethode(*m_Leser, sax);
        Datenbestand* bestand = Lade();
        // The lines cover only the identifiers asked for; the total of 1400 finds objects too
        // many.
        EXPECT_EQ(bestand->GibAnzahl(), static_cast<unsigned>(2 * paare));
        EXPECT_EQ(inhalt(bestand), erwartet);
    }
}

TEST_F(XMLLadenTest, MembersOfANamespaceTheHeaderDoesNotNameGoIntoTheCallersDataset)
{
    // The identifiers name 1.014, the namespace 1.015: the members are the
    // namespace's, and the document is loaded as that version, not as an empty
    // dataset of the header's beside a dataset of theirs that no load returns.
    std::string const ganz = VerdilTest::ExpressDokument(15, kKennung1015, kMitglieder1015);
    // First the document whose header and namespace agree: its number of members is the measure
    // for the one where they differ.
    LeserMit(ganz, 0);
    unsigned const mitglieder = Lade()->GibAnzahl();
    ASSERT_EQ(mitglieder, 3u);
    std::string const kennung1014 = "<schema_identifiers>VIAKAT 1.014</schema_identifiers>";
    LeserMit(VerdilTest::ExpressDokument(15, kennung1014, kMitglieder1015), 0);
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);
    // The namespace decides against the header: the dataset returned is of version 1.015 although
    // the identifiers say 1.014, and no load error is set for it.
    EXPECT_EQ(bestand->GibVersion().GibText(false).AlsString(), "1.015");
    EXPECT_EQ(bestand->GibAnzahl(), mitglieder);
    EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
    // The reader may hold further datasets by prefix, or none. The loop only demands that the one
    // returned to the caller is not among them.
    for (auto const& [praefix, weiterer] : P::Bestaende(*m_Leser))
        EXPECT_NE(weiterer, bestand) << "the caller's dataset is not the reader's";
}

// A document may bind the version's namespace to two prefixes; its members are
// still one version's and are filled once.
TEST_F(XMLLadenTest, ANamespaceUnderTwoPrefixesFillsEachMemberOnce)
{
    std::string const ns = VerdilTest::Basisnamensraum(2, 19);
    // Written out by hand because the root binds the namespace twice, as the default and as v19.
    // Member w1 uses the default, w2 and z1 use the prefix, and the reference from w1 to z1
    // crosses from one to the other.
    std::string const text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FeatureCollection xmlns=\"" + ns + "\" xmlns:v19=\"" + ns +
        "\" xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        "gml:id=\"FC_1\">\n<VIAKATMetaDaten>" +
        kKennung2019 +
        "</VIAKATMetaDaten>\n"
        "<gml:featureMember><Wertetest gml:id=\"w1\"><Pflicht>p</Pflicht><Kard>1</Kard><Kard>2</Kard>"
        "<r xlink:href=\"#z1\"/></Wertetest></gml:featureMember>\n"
        "<gml:featureMember><v19:Wertetest gml:id=\"w2\"><v19:Pflicht>q</v19:Pflicht><v19:Kard>3</v19:Kard>"
        "<v19:Kard>4</v19:Kard></v19:Wertetest></gml:featureMember>\n"
        "<gml:featureMember><v19:Wertetest_Ziel gml:id=\"z1\"><v19:t>Ziel</v19:t></v19:Wertetest_Ziel>"
        "</gml:featureMember>\n</FeatureCollection>\n";
    for (bool sax : {false, true}) {
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(std::string(sax ? "SAX, " : "DOM, ") + std::to_string(threads));
            // The two messages expected 0 times at the end of the round are thus counted for this
            // load alone.
            hoerer->meldungen.clear();
            XMLEingabeKonverter* leser = LeserMit(text, threads);
            P::Parsemethode(*leser, sax);
            Datenbestand* bestand = Lade();
            ASSERT_NE(bestand, nullptr);
            EXPECT_EQ(bestand->GibAnzahl(), 3u);
            Fachobjekt* w1 = bestand->Suche(Text("w1"));
            Fachobjekt* w2 = bestand->Suche(Text("w2"));
            ASSERT_NE(w1, nullptr);
            ASSERT_NE(w2, nullptr);
            // A property with several values shows a double filling, where a single one would just
            // be overwritten: a second pass over the member would give four entries instead of
            // two.
            EXPECT_EQ(w1->Gib(Text("Kard"))->GibText().AlsString(), "IntListe[1,2]");
            EXPECT_EQ(w2->Gib(Text("Kard"))->GibText().AlsString(), "IntListe[3,4]");
            // The same holds for the reference: one entry, not one for each prefix.
            EXPECT_EQ(Objekte(w1->Gib(Text("r"))).size(), 1u);
            EXPECT_EQ(Meldungen("wird nicht gelesen"), 0);
            EXPECT_EQ(Meldungen("mehrere Objekte"), 0);
        }
    }
}

// A bare key fills the key property of its table, whatever that is named.
TEST_F(XMLLadenTest, ABareKeyFillsTheTablesOwnKeyProperty)
{
    XMLEingabeKonverter* leser = LeserMit(
        VerdilTest::UmlDokument(19, kKennung2019,
                                "<gml:featureMember><Verwaltungsbezirk gml:id=\"vb1\"><Name>Kreis</Name>"
                                "<Baulast_Strassenklasse>1</Baulast_Strassenklasse><Kreisart>L</Kreisart>"
                                "<Verwaltungsebene>4</Verwaltungsebene></Verwaltungsbezirk></gml:featureMember>\n"),
        0);
    (void)leser;
    // The elements Baulast_Strassenklasse and Verwaltungsebene hold only a key as text, yet both
    // are relations in the model: the load has to turn "1" and "4" into objects of the key tables.
    Datenbestand* bestand = Lade();
    ASSERT_NE(bestand, nullptr);
    EXPECT_EQ(Meldungen("Fehler bei Initialisierung"), 0);
    Fachobjekt* bezirk = bestand->Suche(Text("vb1"));
    ASSERT_NE(bezirk, nullptr);
    std::vector<Fachobjekt*> const baulast = Objekte(bezirk->Gib(Text("Baulast_Strassenklasse")));
    ASSERT_EQ(baulast.size(), 1u);
    // The key lies in a property with a name of its own, Schluessel_BSK, so a reader that relied
    // on one fixed name for all tables would leave it empty here.
    EXPECT_EQ(baulast[0]->Gib(Text("Schluessel_BSK"))->Gib<Text>().AlsString(), "1");
    // A second table, to show that the first is no special case; here it is enough that the key
    // leads to exactly one object.
    EXPECT_EQ(Objekte(bezirk->Gib(Text("Verwaltungsebene"))).size(), 1u);
}
