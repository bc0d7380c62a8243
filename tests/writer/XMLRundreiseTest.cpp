// The whole round trip: a document loaded, written and loaded again gives the
// same dataset, value by value, for the EXPRESS-modelled and the UML-modelled
// versions, whether the writer sorts its members or not, writes plain or gzip,
// or the streaming generator writes dataset by dataset or object by object; the
// written document's digest checks and it validates against a permissive
// schema of its namespaces.

#include "AufzaehlungenDienste.h"
#include "Geometrie.h"
#include "AufzaehlungenUmgebung.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "DateiAusgabe.h"
#include "XMLAusgabeGenerator.h"
#include "XMLAdapter.h"
#include "XMLAusgabeKonverter.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Bestandsabzug.h"
#include "support/Katalogpfade.h"
#include "xml/Parser.h"
#include "xml/XercesXML.h"

#include <gtest/gtest.h>

#include <fstream>
#include <algorithm>
#include <iterator>
#include <regex>
#include <sstream>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Values of several kinds, text that needs escaping, a list, and relations in
// both directions whatever the order of the members.
std::string Mitglieder(char const* mitglied, std::string const& geometrie = std::string())
{
    std::string const auf = std::string("<") + mitglied + ">", zu = std::string("</") + mitglied + ">\n";
    return auf +
        "<Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>a&lt;b&amp;c&gt;&quot;d'</Pflicht>"
        "<Reell>2.5</Reell><Wahr>1</Wahr><Kard>3</Kard><Kard>4</Kard><r xlink:href=\"#z1\"/></Wertetest>" +
        zu + auf + "<Wertetest_Ziel gml:id=\"z1\"><t>Ziel M&#252;nchen</t></Wertetest_Ziel>" + zu + auf +
        "<Wertetest gml:id=\"w2\"><Ganz100>7</Ganz100><Pflicht>q</Pflicht><Kard>1</Kard><Kard>2</Kard>"
        "</Wertetest>" +
        zu + (geometrie.empty() ? std::string() : auf + geometrie + zu);
}

// A member with a point geometry, of a UML-modelled version.
std::string const kGeometrie =
    "<UML_Geometrietest gml:id=\"g1\"><Punkt><gml:Point gml:id=\"p1\">"
    "<gml:pos>3500000.5 5400000.25</gml:pos></gml:Point></Punkt></UML_Geometrietest>";

// How a document is written: by the writer in a member order, or by the
// streaming generator a dataset or an object at a time.
enum class Weg { Konverter, Bestandsweise, Objektweise };

struct Schreibart {
    char const* name;
    Weg weg;
    eSort sortierung;
    bool gzip;
};

Schreibart const kSchreibarten[] = {
    {"dataset order", Weg::Konverter, sort_ohne, false},
    {"sorted", Weg::Konverter, sort_alphanumerisch, false},
    {"gzip", Weg::Konverter, sort_ohne, true},
    {"sorted gzip", Weg::Konverter, sort_alphanumerisch, true},
    {"generator by dataset", Weg::Bestandsweise, sort_ohne, false},
    {"generator by object", Weg::Objektweise, sort_ohne, false},
    {"generator by object, gzip", Weg::Objektweise, sort_ohne, true},
};

// A key table before 1.013, its entry as a key value after the members and a
// member that refers to it.
std::string const kSchluessel =
    "<viakatObjekt><Strassenbezeichnung gml:id=\"sb1\"><Strassenklasse xlink:href=\"#Strassenklasse.1\"/>"
    "<Strassennummer>7</Strassennummer></Strassenbezeichnung></viakatObjekt>\n"
    "<viakatKeyValue><Strassenklasse id=\"Strassenklasse.1\"><Langtext>Bundesautobahn</Langtext>"
    "<Kennung>1</Kennung></Strassenklasse></viakatKeyValue>\n";

// Point objects of an EXPRESS-modelled version with their geometry in place.
std::string const kPunkte =
    "<viakatObjekt><allgemeines_Punktobjekt gml:id=\"o1\"><dargestellt_von_Punkt><gml:Point>"
    "<gml:pos>3500000.5 5400000.25</gml:pos></gml:Point></dargestellt_von_Punkt></allgemeines_Punktobjekt>"
    "</viakatObjekt>\n"
    "<viakatObjekt><allgemeines_Punktobjekt gml:id=\"o2\"><dargestellt_von_Punkt><gml:Point>"
    "<gml:pos>3500010.0 5400001.5</gml:pos></gml:Point></dargestellt_von_Punkt></allgemeines_Punktobjekt>"
    "</viakatObjekt>\n";

// The key of a key-table entry or a symbol; empty when it has none.
std::string Schluessel(Fachobjekt const* o)
{
    Text const name = XMLAdapter::KennungPropZuKeytable(o->GibObjektart());
    AnyType const* k = o->HatEigenschaft(name) ? o->Gib(name) : nullptr;
    if (k == nullptr || k->IstUnbelegt())
        return std::string();
    return (k->GibTyp() == typ_string ? k->Gib<Text>() : k->GibText()).AlsString();
}

// Key-table entries and symbols named by their type and key: the writer gives
// an entry the identifier of its type and key, and writes a reference to a
// symbol as the symbol's key, from which the reader makes it again under a
// name of its own.
// An identifier the reader numbered ("TYPE:n") comes back in the form the
// writer makes of it for the document ("TYPE_n"); both read "TYPE:n" here.
std::string Schluesselkennung(Fachobjekt const* o)
{
    Objektart const* art = o->GibObjektart();
    std::string const typ = art->GibName().AlsString();
    if (art->IstSchluesseltabelle() || art->IstSymbol())
        return typ + "[" + Schluessel(o) + "]";
    std::string id = o->GibObjektId().AlsString();
    if (id.size() > typ.size() + 1 && id.compare(0, typ.size(), typ) == 0 && id[typ.size()] == '_' &&
        id.find_first_not_of("0123456789", typ.size() + 1) == std::string::npos)
        id[typ.size()] = ':';
    return id;
}

std::vector<std::string> Abzug(Datenbestand const* bestand)
{
    return VerdilTest::BestandsabzugOhneNummern(bestand, Schluesselkennung);
}

// A key-table entry read from a written document carries the identifier of
// its type and key; the entries of line functions and tangent joins are never
// written, the reader makes them from the geometry.
void PruefeSchluesselIds(Datenbestand const* bestand)
{
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt const* o = e->GibObjekt<Fachobjekt*>();
        Text const art = o->GibObjektart()->GibName();
        if (o->GibObjektart()->IstSchluesseltabelle() && art != Text("Linienfunktion") &&
            art != Text("tangentialer_Anschluss")) {
            EXPECT_EQ(o->GibObjektId().AlsString(), o->GibObjektart()->GibName().AlsString() + "." + Schluessel(o));
        }
    }
    e->Vernichte();
}

class XMLRundreiseTest : public VerdilTest::Leserfixture {
protected:
    // Loads the document, with threads off so that messages come in order.
    Datenbestand* LadeText(std::string const& text, char const* name)
    {
        std::string const pfad = m_Ordner.Pfad() + "/" + name;
        std::ofstream(pfad, std::ios::binary) << text;
        return LadeDatei(pfad);
    }
    Datenbestand* LadeDatei(std::string const& pfad)
    {
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        m_Eingabe.reset(DateiEingabe::Erzeuge(Text(pfad)));
        m_Leser.reset(XMLEingabeKonverter::Erzeuge(m_Eingabe.get()));
        m_Leser->ValidiereSchema(false);
        P::Fadenweise(*m_Leser, false);
        m_Leser->ErzeugeReferenzierteObjekte(false);
        Datenbestand* bestand = Lade();
        EXPECT_TRUE(m_Leser->GibLadefehler().AlsString().empty()) << m_Leser->GibLadefehler().AlsString();
        return bestand;
    }

    // Writes the dataset as the way says; the path of the written file.
    std::string SchreibeDatei(Datenbestand* bestand, Schreibart const& art)
    {
        std::string pfad = m_Ordner.Pfad() + "/geschrieben.xml";
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
            if (art.weg == Weg::Konverter) {
                Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->SetzeSortierung(art.sortierung);
                schreiber->Komprimiere(art.gzip);
                schreiber->Entlade(bestand);
            } else {
                Halter<XMLAusgabeGenerator> generator(XMLAusgabeGenerator::Erzeuge(ausgabe.get()));
                generator->Komprimiere(art.gzip);
                if (art.weg == Weg::Bestandsweise) {
                    generator->Entlade(bestand, false);
                } else {
                    generator->Oeffne(&bestand->GibVersion());
                    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
                    for (; !e->IstBeendet(); e->Weiter())
                        generator->Entlade(e->GibObjekt<Fachobjekt*>(), false);
                    e->Vernichte();
                }
                generator->Schliesse();
            }
        }
        if (art.gzip)
            pfad += ".gz";
        return pfad;
    }

    // The digest comment at the end of the file checks.
    static void PruefeDigest(std::string const& pfad)
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(pfad)));
        Text gefunden, berechnet;
        EXPECT_TRUE(eingabe->VergleichePruefsumme(gefunden, berechnet))
            << gefunden.AlsString() << " / " << berechnet.AlsString();
        EXPECT_EQ(gefunden.AlsString().size(), 64u);
    }

    // Validates the file against the permissive schema of each namespace the
    // version's documents use; a validity error fails the parse. With members
    // named, the GML namespace is checked against our strict GML 3.2 fragment,
    // and those members and their properties are declared (open) in the base
    // namespace, so that the check reaches the geometry inside them.
    void PruefeSchema(std::string const& pfad, Version const& version,
                      std::vector<std::string> const& elemente = std::vector<std::string>())
    {
        bool const streng = !elemente.empty();
        std::ifstream vorlage(std::string(Testhilfe::kSchreiberDaten) + "/data/permissiv.xsd");
        std::stringstream inhalt;
        inhalt << vorlage.rdbuf();
        bool const uml = version.GibModellierung() != 0;
        std::string const basis =
            VerdilTest::Basisnamensraum(version.GibHauptversion(), version.GibUnterversion());
        std::vector<std::string> namensraeume = {
            basis, uml ? "http://www.opengis.net/gml/3.2" : "http://www.opengis.net/gml"};
        if (uml) {
            namensraeume.push_back(basis + "/viakat-basis");
            namensraeume.push_back(basis + "/viakat-typen");
        }
        std::string orte;
        int n = 0;
        for (std::string const& ns : namensraeume) {
            if (streng && ns == "http://www.opengis.net/gml/3.2") {
                orte += (orte.empty() ? "" : " ") + ns + " " + std::string(Testhilfe::kSchreiberDaten) +
                    "/data/gml32-geometrie.xsd";
                continue;
            }
            std::string xsd = inhalt.str();
            for (std::size_t p; (p = xsd.find("@NAMENSRAUM@")) != std::string::npos;)
                xsd.replace(p, 12, ns);
            if (streng && ns == basis) {
                std::string deklarationen;
                for (std::string const& e : elemente)
                    deklarationen += "<xs:element name=\"" + e + "\" type=\"p:Offen\"/>";
                xsd.insert(xsd.rfind("</xs:schema>"), deklarationen);
            }
            std::string const datei = m_Ordner.Pfad() + "/schema" + std::to_string(++n) + ".xsd";
            std::ofstream(datei, std::ios::binary) << xsd;
            orte += (orte.empty() ? "" : " ") + ns + " " + datei;
        }
        XercesXML::initializeSystem(XercesXML::kLocalCodePage);
        {
            XercesXML::Parser parser(false, false);
            parser.setExternalSchemaLocation(orte);
            EXPECT_NO_THROW(parser.parse(pfad)) << orte;
        }
        XercesXML::terminateSystem();
    }
    // The writer's document of the dataset, as a file beside the loaded one.
    std::string Schreibe(Datenbestand* bestand)
    {
        std::string const pfad = m_Ordner.Pfad() + "/geschrieben.xml";
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->Entlade(bestand);
        }
        std::ifstream datei(pfad, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>());
    }
};

} // namespace

// Geometry values of every kind, as a document of a UML-modelled version holds
// them; the multiple ones with one member, whose order the reader does not keep.
std::string const kGeometrien =
    "<UML_Geometrietest gml:id=\"g2\">"
    "<Punkt><gml:Point gml:id=\"p1\" srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:pos>3500000.5 5400000.25</gml:pos>"
    "</gml:Point></Punkt>"
    "<Kurve><gml:Curve gml:id=\"c1\" srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:segments>"
    "<gml:LineStringSegment><gml:posList srsDimension=\"2\">0 0 10 0</gml:posList></gml:LineStringSegment>"
    "<gml:Arc><gml:posList srsDimension=\"2\">10 0 15 5 20 0</gml:posList></gml:Arc>"
    "</gml:segments></gml:Curve></Kurve>"
    "<Flaeche><gml:Polygon gml:id=\"f1\" srsName=\"urn:adv:crs:ETRS89_UTM32\"><gml:exterior><gml:LinearRing>"
    "<gml:posList srsDimension=\"2\">0 0 10 0 10 10 0 10 0 0</gml:posList></gml:LinearRing></gml:exterior>"
    "<gml:interior><gml:LinearRing><gml:posList srsDimension=\"2\">2 2 3 2 3 3 2 2</gml:posList></gml:LinearRing>"
    "</gml:interior></gml:Polygon></Flaeche>"
    "<MultiPunkt><gml:MultiPoint gml:id=\"mp1\" srsName=\"urn:adv:crs:ETRS89_UTM32\">"
    "<gml:pointMember><gml:Point gml:id=\"p2\"><gml:pos>1 2</gml:pos></gml:Point></gml:pointMember>"
    "</gml:MultiPoint></MultiPunkt>"
    "<MultiKurve><gml:MultiCurve gml:id=\"mc1\" srsName=\"urn:adv:crs:ETRS89_UTM32\">"
    "<gml:curveMember><gml:LineString gml:id=\"l1\"><gml:posList srsDimension=\"2\">0 0 1 1</gml:posList>"
    "</gml:LineString></gml:curveMember>"
    "</gml:MultiCurve></MultiKurve>"
    "<MultiFlaeche><gml:MultiSurface gml:id=\"ms1\" srsName=\"urn:adv:crs:ETRS89_UTM32\">"
    "<gml:surfaceMember><gml:Polygon gml:id=\"f2\"><gml:exterior><gml:LinearRing>"
    "<gml:posList srsDimension=\"2\">0 0 1 0 1 1 0 0</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon>"
    "</gml:surfaceMember></gml:MultiSurface></MultiFlaeche>"
    "</UML_Geometrietest>";

// Written with the default settings, the geometry of a UML-modelled version is
// GML 3.2 a strict schema accepts: every geometry element carries its gml:id.
// Loaded again, the dataset is the same.
TEST_F(XMLRundreiseTest, TheGeometryOfAUmlDocumentIsStrictGml32AndLoadsBackTheSame)
{
    std::string const text = VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                                     "<gml:featureMember>" + kGeometrien + "</gml:featureMember>\n");
    Datenbestand* erster = LadeText(text, "geometrie.xml");
    ASSERT_NE(erster, nullptr);
    std::vector<std::string> const vorher = Abzug(erster);
    std::string const pfad = SchreibeDatei(erster, kSchreibarten[0]);
    PruefeSchema(pfad, erster->GibVersion(),
                 {"UML_Geometrietest", "Punkt", "Kurve", "Flaeche", "MultiPunkt", "MultiKurve", "MultiFlaeche"});
    std::ifstream datei(pfad, std::ios::binary);
    std::string const geschrieben((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    for (char const* element : {"Point", "Curve", "Polygon", "MultiPoint", "MultiCurve", "MultiSurface"})
        EXPECT_NE(geschrieben.find(std::string("<gml:") + element + " gml:id=\""), std::string::npos)
            << element << "\n" << geschrieben;
    Datenbestand* zweiter = LadeDatei(pfad);
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(Abzug(zweiter), vorher);
}

TEST_F(XMLRundreiseTest, ALoadedDocumentWrittenAndLoadedAgainHoldsTheSameDataset)
{
    struct Fall {
        char const* name;
        std::string text;
    } const faelle[] = {
        {"1.015",
         VerdilTest::ExpressDokument(
             15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers><relRep>beidseitig</relRep>",
             Mitglieder("viakatObjekt"))},
        {"2.019",
         VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                 Mitglieder("gml:featureMember", kGeometrie))},
        {"1.007",
         VerdilTest::ExpressDokument(7, "<schema_identifiers>VIAKAT 1.007</schema_identifiers>",
                                     kSchluessel)},
        {"1.015",
         VerdilTest::ExpressDokument(15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>", kPunkte)},
        // A key table whose key property is not called Kennung.
        {"2.019",
         VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                 "<gml:featureMember><Verwaltungsbezirk gml:id=\"vb1\"><Name>Kreis</Name>"
                                 "<Baulast_Strassenklasse>1</Baulast_Strassenklasse><Kreisart>L</Kreisart>"
                                 "<Verwaltungsebene>4</Verwaltungsebene></Verwaltungsbezirk></gml:featureMember>\n")},
    };
    for (Fall const& f : faelle) {
        for (Schreibart const& art : kSchreibarten) {
            SCOPED_TRACE(std::string(f.name) + ", " + art.name);
            Datenbestand* erster = LadeText(f.text, "dokument.xml");
            ASSERT_NE(erster, nullptr);
            std::vector<std::string> const vorher = Abzug(erster);
            EXPECT_GE(vorher.size(), 2u);
            std::string const pfad = SchreibeDatei(erster, art);
            PruefeDigest(pfad);
            PruefeSchema(pfad, erster->GibVersion());
            if (art.sortierung == sort_alphanumerisch && !art.gzip &&
                f.text.find("\"w2\"") != std::string::npos) {
                std::ifstream datei(pfad, std::ios::binary);
                std::string const text((std::istreambuf_iterator<char>(datei)),
                                       std::istreambuf_iterator<char>());
                std::size_t const w2 = text.find("\"w2\""), z1 = text.find("\"z1\"");
                EXPECT_LT(w2, z1) << "members in the order of their identifiers\n" << text;
            }
            Datenbestand* zweiter = LadeDatei(pfad);
            ASSERT_NE(zweiter, nullptr);
            EXPECT_EQ(zweiter->GibVersion().GibText(false).AlsString(), f.name);
            EXPECT_EQ(Abzug(zweiter), vorher);
        }
    }
}

// A point value read in place leaves no point object behind for the writer to
// add as a member of its own, so the value alone goes through.
TEST_F(XMLRundreiseTest, AUmlGeometryValueSurvivesTheTrip)
{
    std::string const text =
        VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                Mitglieder("gml:featureMember", kGeometrie));
    Datenbestand* erster = LadeText(text, "dokument.xml");
    ASSERT_NE(erster, nullptr);
    std::vector<std::string> const vorher = VerdilTest::Bestandsabzug(erster);
    std::string alles;
    for (std::string const& z : vorher)
        alles += z + "\n";
    ASSERT_NE(alles.find("Punkt="), std::string::npos) << alles;
    Datenbestand* zweiter = LadeText(Schreibe(erster), "zweites.xml");
    ASSERT_NE(zweiter, nullptr);
    EXPECT_EQ(VerdilTest::Bestandsabzug(zweiter), vorher);
}

// A placeholder stands for a missing value: written where a mandatory list
// has too few values, it reads back as no value, so the list stays as short
// as it was.
TEST_F(XMLRundreiseTest, PlaceholdersOfMissingValuesReadBackAsMissing)
{
    struct Fall {
        char const* name;
        char const* kard;      // the list's elements in the document
        char const* kommentar; // what the writer notes
        int platzhalter;
    } const faelle[] = {
        {"list missing", "", "Eigenschaft Kard fehlt", 2},
        {"one value of two", "<Kard>3</Kard>", "Eigenschaft Kard: 1 Wert(e) zuwenig", 1},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string const text = VerdilTest::ExpressDokument(
            15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>",
            std::string("<viakatObjekt><Wertetest gml:id=\"w1\"><Ganz100>5</Ganz100><Pflicht>p</Pflicht>") +
                f.kard + "</Wertetest></viakatObjekt>\n");
        Datenbestand* erster = LadeText(text, "dokument.xml");
        ASSERT_NE(erster, nullptr);
        std::vector<std::string> const vorher = Abzug(erster);
        std::string const geschrieben = Schreibe(erster);
        EXPECT_NE(geschrieben.find(std::string("<!-- ") + f.kommentar + " -->"), std::string::npos) << geschrieben;
        int n = 0;
        for (std::size_t p = geschrieben.find("Kard>-0</"); p != std::string::npos;
             p = geschrieben.find("Kard>-0</", p + 1))
            ++n;
        EXPECT_EQ(n, f.platzhalter) << geschrieben;
        Datenbestand* zweiter = LadeText(geschrieben, "zweites.xml");
        ASSERT_NE(zweiter, nullptr);
        EXPECT_EQ(Abzug(zweiter), vorher);
    }
}

// Each loadable sample document of the catalogue, written plain and sorted
// gzip, and by the streaming generator, and loaded again.
TEST_F(XMLRundreiseTest, EachSampleDocumentSurvivesTheTrip)
{
    std::string const dokumente = Testhilfe::kBeispieldokumente;
    struct Fall {
        std::string pfad;
        // Why the case cannot pass yet; empty when it does.
        char const* offen;
        // Why the streaming generator cannot write it alike yet; empty when it can.
        char const* generator;
    } const faelle[] = {
        {dokumente + "/test.xml", "", ""},
        {dokumente + "/min-1007.xml", "", ""},
        {dokumente + "/netz-1009.xml", "", ""},
        {dokumente + "/netz-1015.xml", "", ""},
        {dokumente + "/netz-2016.xml", "", ""},
        {dokumente + "/multi.xml", "", ""},
        {dokumente + "/wfs-2019.xml", "", ""},
        {std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml", "", ""},
    };
    std::string offen;
    for (Fall const& f : faelle) {
        if (*f.offen != '\0') {
            offen += "\n" + f.pfad + ": " + f.offen;
            continue;
        }
        for (Schreibart const& art : kSchreibarten) {
            // The writer plain in dataset order and sorted gzip; the generator each way.
            bool const gewaehlt = art.weg == Weg::Konverter ? (art.sortierung == sort_ohne) != art.gzip
                                                            : *f.generator == '\0';
            if (!gewaehlt)
                continue;
            SCOPED_TRACE(f.pfad + ", " + art.name);
            Datenbestand* erster = LadeDatei(f.pfad);
            ASSERT_NE(erster, nullptr);
            std::vector<std::string> const vorher = Abzug(erster);
            std::string const version = erster->GibVersion().GibText(false).AlsString();
            std::string const pfad = SchreibeDatei(erster, art);
            PruefeDigest(pfad);
            PruefeSchema(pfad, erster->GibVersion());
            Datenbestand* zweiter = LadeDatei(pfad);
            ASSERT_NE(zweiter, nullptr);
            EXPECT_EQ(zweiter->GibVersion().GibText(false).AlsString(), version);
            EXPECT_EQ(Abzug(zweiter), vorher);
            PruefeSchluesselIds(zweiter);
        }
    }
    if (!offen.empty())
        GTEST_SKIP() << "Not yet written and loaded again alike:" << offen;
}


// A shared geometry is written once, in full, and referenced after by a
// property that carries only xlink:href: that property reads back as the same
// geometry as the full one, on the first load and after the writer's trip
// with shared geometry referenced (the load gives each property a geometry of
// its own, so the trip writes both in full).
TEST_F(XMLRundreiseTest, AGeometryPropertyHoldingOnlyALinkReadsBackAsTheFullGeometry)
{
    struct Fall {
        char const* eigenschaft;
        char const* gml; // with the id "geo1"
    } const faelle[] = {
        {"Punkt", "<gml:Point gml:id=\"geo1\" srsName=\"EPSG:25832\"><gml:pos>3500000.5 5400000.25</gml:pos>"
                  "</gml:Point>"},
        {"Kurve", "<gml:LineString gml:id=\"geo1\" srsName=\"EPSG:25832\"><gml:posList>1 2 3 4 5 7</gml:posList>"
                  "</gml:LineString>"},
    };
    auto wkt = [](Datenbestand* bestand, char const* id, char const* eigenschaft) {
        Fachobjekt* o = bestand->Suche(Text(id));
        if (o == nullptr)
            return std::string("(kein Objekt)");
        AnyType const* wert = o->Gib(Text(eigenschaft));
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
            return std::string("(keine Geometrie)");
        Geometrie const* g = wert->Gib<Geometrie*>();
        return g->GibWKT().AlsString() + " @" + std::to_string(g->GibKoordRefSys(false));
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.eigenschaft);
        std::string const e = f.eigenschaft;
        std::string const text = VerdilTest::UmlDokument(
            19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
            "<gml:featureMember><UML_Geometrietest gml:id=\"g1\"><" + e + ">" + f.gml + "</" + e +
                "></UML_Geometrietest></gml:featureMember>\n<gml:featureMember><UML_Geometrietest gml:id=\"g2\"><" +
                e + " xlink:href=\"#geo1\"/></UML_Geometrietest></gml:featureMember>\n");
        Datenbestand* erster = LadeText(text, "dokument.xml");
        ASSERT_NE(erster, nullptr);
        std::string const voll = wkt(erster, "g1", f.eigenschaft);
        ASSERT_NE(voll.find(" @"), std::string::npos) << voll;
        EXPECT_EQ(wkt(erster, "g2", f.eigenschaft), voll);

        std::string const pfad = m_Ordner.Pfad() + "/geteilt.xml";
        {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            bool const vorher = Umgebung::GibEinstellung<bool>(es_ReferenzGeometrie);
            Umgebung::SetzeEinstellung<bool>(es_ReferenzGeometrie, true);
            schreiber->Entlade(erster);
            Umgebung::SetzeEinstellung<bool>(es_ReferenzGeometrie, vorher);
        }
        Datenbestand* zweiter = LadeDatei(pfad);
        ASSERT_NE(zweiter, nullptr);
        EXPECT_EQ(wkt(zweiter, "g1", f.eigenschaft), voll);
        EXPECT_EQ(wkt(zweiter, "g2", f.eigenschaft), voll);
    }
}

// An enumeration entry that the catalogue does not list goes out once, as a
// member under its identifier, which the reference links; the copy inside the
// reference carries no identifier, so that the document gives each once.
// Loaded again, the entry keeps its key. (The streaming generator embeds key
// tables: it writes the key alone.)
TEST_F(XMLRundreiseTest, AnEnumerationEntryIsWrittenOnceUnderItsIdentifierAndKeepsItsKey)
{
    std::string const text = VerdilTest::UmlDokument(
        19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
        "<gml:featureMember><Wertetest gml:id=\"w1\"><Pflicht>p</Pflicht><Kard>1</Kard><Kard>2</Kard>"
        "<Auswahl xlink:href=\"#a1\"/></Wertetest></gml:featureMember>\n"
        "<gml:featureMember><Aufzaehlung gml:id=\"a1\"><Kennung>Partner 5</Kennung></Aufzaehlung>"
        "</gml:featureMember>\n");
    auto kennung = [](Datenbestand* bestand) {
        Fachobjekt* w = bestand != nullptr ? bestand->Suche(Text("w1")) : nullptr;
        AnyType const* auswahl = w != nullptr ? w->Gib(Text("Auswahl")) : nullptr;
        if (auswahl == nullptr || auswahl->IstUnbelegt())
            return std::string("(keine Auswahl)");
        AnyType const* k = auswahl->Gib<Fachobjekt*>()->Gib(Text("Kennung"));
        return k->IstUnbelegt() ? std::string("(keine Kennung)") : k->Gib<Text>().AlsString();
    };
    Datenbestand* erster = LadeText(text, "aufzaehlung.xml");
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(kennung(erster), "Partner 5");
    std::vector<std::string> const vorher = Abzug(erster);
    for (Schreibart const& art : kSchreibarten) {
        if (art.weg != Weg::Konverter)
            continue;
        SCOPED_TRACE(art.name);
        std::string const pfad = SchreibeDatei(erster, art);
        if (!art.gzip) {
            std::ifstream datei(pfad, std::ios::binary);
            std::string const geschrieben((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
            std::regex const kennzeichnung("gml:id=\"a1\"");
            EXPECT_EQ(std::distance(std::sregex_iterator(geschrieben.begin(), geschrieben.end(), kennzeichnung),
                                    std::sregex_iterator()),
                      1)
                << geschrieben;
            EXPECT_NE(geschrieben.find("xlink:href=\"#a1\""), std::string::npos) << geschrieben;
        }
        Datenbestand* zweiter = LadeDatei(pfad);
        ASSERT_NE(zweiter, nullptr);
        EXPECT_EQ(kennung(zweiter), "Partner 5");
        EXPECT_EQ(Abzug(zweiter), vorher);
        // The loaded dataset is written again by the next way.
        erster = LadeText(text, "aufzaehlung.xml");
    }
}
