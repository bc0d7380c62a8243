// Curve properties of a UML-modelled document loaded whole: every curve form
// GML allows, with and without a declared dimension.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "reader/XMLEingabeKonverterPruefer.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;

namespace {

class XMLKurvenwerteTest : public VerdilTest::Leserfixture {
protected:
    // The object g1 of UML_Geometrietest with the geometry in the property.
    Fachobjekt* LadeMit(char const* eigenschaft, std::string const& gml)
    {
        hoerer->meldungen.clear();
        Leser(VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                      std::string("<gml:featureMember><UML_Geometrietest gml:id=\"g1\"><") +
                                          eigenschaft + ">" + gml + "</" + eigenschaft +
                                          "></UML_Geometrietest></gml:featureMember>\n"));
        Datenbestand* bestand = Lade();
        return bestand != nullptr ? bestand->Suche(Text("g1")) : nullptr;
    }
    // The WKT of the property's line, empty when it holds none.
    static std::string Wkt(Fachobjekt* objekt, char const* eigenschaft)
    {
        AnyType const* wert = objekt->Gib(Text(eigenschaft));
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
            return std::string();
        return wert->Gib<Geometrie*>()->GibWKT().AlsString();
    }
};

// -99999 is the WKT's mark of a position without height.
std::string const kEben = "LINESTRING (1 2 -99999,3 4 -99999)";
std::string const kRaum = "LINESTRING (1 2 3,4 5 6)";

} // namespace

TEST_F(XMLKurvenwerteTest, EveryCurveFormOfGmlFillsACurveProperty)
{
    struct Fall {
        char const* was;
        std::string gml;
        std::string wkt;
    } const faelle[] = {
        {"line string, posList without srsDimension",
         "<gml:LineString gml:id=\"l1\" srsName=\"EPSG:25832\"><gml:posList>1 2 3 4</gml:posList></gml:LineString>",
         kEben},
        {"line string, posList with srsDimension",
         "<gml:LineString gml:id=\"l1\" srsName=\"EPSG:25832\"><gml:posList srsDimension=\"2\">1 2 3 4</gml:posList>"
         "</gml:LineString>",
         kEben},
        {"line string declaring the dimension for its posList",
         "<gml:LineString gml:id=\"l1\" srsName=\"EPSG:25832\" srsDimension=\"3\"><gml:posList>1 2 3 4 5 6"
         "</gml:posList></gml:LineString>",
         kRaum},
        {"line string of pos elements",
         "<gml:LineString gml:id=\"l1\" srsName=\"EPSG:25832\"><gml:pos>1 2</gml:pos><gml:pos>3 4</gml:pos>"
         "</gml:LineString>",
         kEben},
        {"line string without id",
         "<gml:LineString srsName=\"EPSG:25832\"><gml:posList>1 2 3 4</gml:posList></gml:LineString>", kEben},
        {"line string in a system with heights",
         "<gml:LineString srsName=\"urn:adv:crs:ETRS89_UTM32*DE_DHHN92_NH\"><gml:posList>1 2 3 4 5 6</gml:posList>"
         "</gml:LineString>",
         kRaum},
        {"curve, posList without srsDimension",
         "<gml:Curve gml:id=\"l1\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment><gml:posList>1 2 3 4"
         "</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve>",
         kEben},
        {"curve declaring the dimension",
         "<gml:Curve gml:id=\"l1\" srsName=\"EPSG:25832\" srsDimension=\"3\"><gml:segments><gml:LineStringSegment>"
         "<gml:posList>1 2 3 4 5 6</gml:posList></gml:LineStringSegment></gml:segments></gml:Curve>",
         kRaum},
        {"curve, posList with srsDimension",
         "<gml:Curve gml:id=\"l1\" srsName=\"EPSG:25832\"><gml:segments><gml:LineStringSegment>"
         "<gml:posList srsDimension=\"3\">1 2 3 4 5 6</gml:posList></gml:LineStringSegment></gml:segments>"
         "</gml:Curve>",
         kRaum},
        {"multi curve of a line string",
         "<gml:MultiCurve srsName=\"EPSG:25832\"><gml:curveMember><gml:LineString gml:id=\"l1\"><gml:posList>1 2 3 4"
         "</gml:posList></gml:LineString></gml:curveMember></gml:MultiCurve>",
         kEben},
        {"multi curve declaring the dimension for a curve",
         "<gml:MultiCurve srsName=\"EPSG:25832\" srsDimension=\"3\"><gml:curveMember><gml:Curve gml:id=\"l1\">"
         "<gml:segments><gml:LineStringSegment><gml:posList>1 2 3 4 5 6</gml:posList></gml:LineStringSegment>"
         "</gml:segments></gml:Curve></gml:curveMember></gml:MultiCurve>",
         kRaum},
    };
    for (char const* eigenschaft : {"Kurve", "MultiKurve"}) {
        for (Fall const& f : faelle) {
            SCOPED_TRACE(std::string(eigenschaft) + ": " + f.was);
            Fachobjekt* objekt = LadeMit(eigenschaft, f.gml);
            ASSERT_NE(objekt, nullptr);
            EXPECT_EQ(Meldungen("Fehler bei Initialisierung"), 0);
            EXPECT_EQ(Wkt(objekt, eigenschaft), f.wkt);
        }
    }
}

TEST_F(XMLKurvenwerteTest, AnInvalidDeclaredDimensionFailsTheObject)
{
    for (char const* dimension : {"4", "1"}) {
        SCOPED_TRACE(dimension);
        Fachobjekt* objekt =
            LadeMit("Kurve", std::string("<gml:LineString srsName=\"EPSG:25832\" srsDimension=\"") + dimension +
                                 "\"><gml:posList>1 2 3 4</gml:posList></gml:LineString>");
        ASSERT_NE(objekt, nullptr);
        EXPECT_EQ(Meldungen(std::string("posList element enthält ungültige Dimension: \"") + dimension + "\""), 1);
        EXPECT_EQ(Meldungen("Fehler bei Initialisierung"), 1);
        EXPECT_EQ(Wkt(objekt, "Kurve"), "");
    }
}
