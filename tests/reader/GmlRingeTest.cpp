// The rings of areas read from GML keep every segment and every curve
// member: an arc beside a straight segment in one curve, and the curves of
// several members, which make one ring end to end. Members that do not meet
// give no ring and say so. The same through the geometry objects of an
// EXPRESS-modelled version and the area values of a UML-modelled one.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Ordner.h"
#include "support/Txt.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

std::string Ringsegment(char const* positionen)
{
    return std::string("<gml:LineStringSegment><gml:posList srsDimension=\"2\">") + positionen +
           "</gml:posList></gml:LineStringSegment>";
}

std::string Bogen(char const* positionen)
{
    return std::string("<gml:Arc><gml:posList srsDimension=\"2\">") + positionen + "</gml:posList></gml:Arc>";
}

std::string Ringkurve(std::string const& segmente)
{
    return "<gml:curveMember><gml:Curve><gml:segments>" + segmente + "</gml:segments></gml:Curve></gml:curveMember>";
}

std::string Polygon(std::string const& glieder)
{
    return "<gml:Polygon srsName=\"EPSG:25832\"><gml:exterior><gml:Ring>" + glieder +
           "</gml:Ring></gml:exterior></gml:Polygon>";
}

// The arc's positions as the area's linear text densifies it.
std::string const kBogenNachWesten = "581040 5412000,581039.266967533 5412005.36506869,581020 5412020,"
                                     "581000.733032467 5412005.36506869,581000 5412000";

struct Ring {
    char const* was;
    std::string polygon;
    std::string wkt;
};

Ring const kRinge[] = {
    {"an arc, then a straight segment, in one curve",
     Polygon(Ringkurve(Bogen("581040 5412000 581020 5412020 581000 5412000") +
                       Ringsegment("581000 5412000 581040 5412000"))),
     "POLYGON ((" + kBogenNachWesten + ",581000 5412000,581040 5412000))"},
    {"a straight segment, then an arc, in one curve",
     Polygon(Ringkurve(Ringsegment("581000 5412000 581040 5412000") +
                       Bogen("581040 5412000 581020 5412020 581000 5412000"))),
     "POLYGON ((581000 5412000,581040 5412000," + kBogenNachWesten + "))"},
    {"two curve members of straight segments",
     Polygon(Ringkurve(Ringsegment("581000 5412000 581040 5412000 581040 5412040")) +
             Ringkurve(Ringsegment("581040 5412040 581000 5412000"))),
     "POLYGON ((581000 5412000,581040 5412000,581040 5412040,581040 5412040,581000 5412000))"},
    {"a straight member, then an arc member",
     Polygon(Ringkurve(Ringsegment("581000 5412000 581040 5412000")) +
             Ringkurve(Bogen("581040 5412000 581020 5412020 581000 5412000"))),
     "POLYGON ((581000 5412000,581040 5412000," + kBogenNachWesten + "))"},
    {"three members, the middle one running the other way",
     Polygon(Ringkurve(Ringsegment("581000 5412000 581040 5412000")) +
             Ringkurve(Ringsegment("581040 5412040 581040 5412000")) +
             Ringkurve(Ringsegment("581040 5412040 581000 5412000"))),
     "POLYGON ((581000 5412000,581040 5412000,581040 5412040,581040 5412040,581000 5412000))"},
};

class GmlRingeTest : public VerdilTest::Leserfixture {
protected:
    // The linear WKT of the area the member f1 derives, or what it has instead; the
    // load on that many threads.
    std::string Flaeche(std::string const& polygon, bool uml, unsigned threads = 0)
    {
        Testhilfe::Belegung<unsigned> faeden(Umgebung::m_nNumThreads, threads);
        std::string const inhalt = "<allgemeines_Flaechenobjekt gml:id=\"f1\"><dargestellt_von_Flaeche>" + polygon +
                                   "</dargestellt_von_Flaeche></allgemeines_Flaechenobjekt>";
        if (uml)
            Leser(VerdilTest::UmlDokument(19, "<schema_identifiers>VIAKAT 2.019</schema_identifiers>",
                                          "<gml:featureMember>" + inhalt + "</gml:featureMember>\n"));
        else
            Leser(VerdilTest::ExpressDokument(9, "<Version>1.009</Version>",
                                              "<viakatObjekt>" + inhalt + "</viakatObjekt>\n"));
        P::Fadenweise(*m_Leser, threads != 0);
        Datenbestand* bestand = Lade();
        if (bestand == nullptr)
            return "no dataset";
        Fachobjekt* objekt = bestand->Suche(Text("f1"));
        if (objekt == nullptr)
            return "no member";
        AnyType const* wert = objekt->Gib(Text(uml ? "dargestellt_von_Flaeche" : "GeoFlaeche"));
        if (wert == nullptr || wert->IstUnbelegt() || wert->GibTyp() != typ_geometrie)
            return "no geometry";
        return VerdilTest::Txt(wert->Gib<Geometrie*>()->GibLinearesWKT());
    }
};

} // namespace

TEST_F(GmlRingeTest, ARingKeepsEverySegmentAndEveryCurveMember)
{
    for (Ring const& r : kRinge)
        for (bool const uml : {false, true})
            for (unsigned const threads : {0u, 4u}) {
                SCOPED_TRACE(std::string(r.was) + (uml ? ", 2.019" : ", 1.009") + ", threads " +
                             std::to_string(threads));
                EXPECT_EQ(Flaeche(r.polygon, uml, threads), r.wkt);
                EXPECT_EQ(Meldungen("Liniengeometrie"), 0);
                hoerer->meldungen.clear();
            }
}

// Members that do not meet end to end are no one ring: the area is left
// without geometry, and the line-area element says why.
TEST_F(GmlRingeTest, MembersThatDoNotMeetGiveNoRingAndAreReported)
{
    std::string const polygon = Polygon(Ringkurve(Ringsegment("581000 5412000 581040 5412000")) +
                                        Ringkurve(Ringsegment("581050 5412040 581010 5412000")));
    for (bool const uml : {false, true}) {
        SCOPED_TRACE(uml ? "2.019" : "1.009");
        hoerer->meldungen.clear();
        std::string const wkt = Flaeche(polygon, uml);
        EXPECT_TRUE(wkt.empty() || wkt == "no geometry") << wkt;
        EXPECT_EQ(Meldungen("E_GeoRegion: Klasse Flaechenelement, Objekt besitzt keine (eindeutige) "
                            "Liniengeometrie (2 Linien)."),
                  1);
    }
}
