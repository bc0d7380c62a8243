// Geometry property values of UML-modelled documents.

#include "AnyType.h"
#include "reader/Adapterfixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;

namespace {

class XMLGeometriewerteTest : public VerdilTest::Adapterfixture {
protected:
    void SetUp() override
    {
        Adapterfixture::SetUp();
        Oeffne(2, 19);
        Namensraeume();
        m_pObjekt = Neu("UML_Geometrietest", "G");
    }
    void Lies(std::string const& xml)
    {
        P::Wert(*m_Adapter, m_pObjekt,
                Element("<w xmlns:gml=\"http://www.opengis.net/gml/3.2\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">" +
                        xml + "</w>")
                    .getFirstElementChild());
    }
    Fachobjekt* m_pObjekt = nullptr;
};

} // namespace

TEST_F(XMLGeometriewerteTest, MissingOrUnresolvableGeometryIsAWarningAndStoresNothing)
{
    std::string const vorspann = "Attribut Punkt bei Fachobjekt G (Objektart UML_Geometrietest): ";
    Fachobjekt* strasse = Neu("Strasse", "S");
    m_Adapter->LokaleXmlIdSetzen(strasse, Text("s1"), false);
    struct Fall {
        char const* xml;
        std::string warnung;
    } const faelle[] = {
        {"<Punkt/>", vorspann + "es ist kein eingebettetes Element und kein Verweis vorhanden. Erwartet wird eine "
                                "Geometrie."},
        {"<Punkt xlink:href=\"#fehlt\"/>",
         vorspann + "der Verweis \"#fehlt\" benennt kein gültiges Ziel. Erwartet wird eine Geometrie."},
        {"<Punkt xlink:href=\"#s1\"/>",
         vorspann + "der Verweis \"#s1\" benennt ein Fachobjekt vom Typ Strasse. Erwartet wird eine Geometrie."},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.xml);
        hoerer->meldungen.clear();
        Lies(f.xml);
        ASSERT_EQ(hoerer->meldungen.size(), 1u);
        EXPECT_EQ(hoerer->meldungen[0].text, f.warnung);
        EXPECT_TRUE(m_pObjekt->Gib(Text("Punkt"))->IstUnbelegt());
    }
}

TEST_F(XMLGeometriewerteTest, AnExpressVersionIgnoresGeometryElements)
{
    Oeffne(1, 15);
    Namensraeume();
    Fachobjekt* w = Neu("Wertetest", "W");
    P::Wert(*m_Adapter, w, Element("<Form/>"));
    EXPECT_TRUE(hoerer->meldungen.empty());
    EXPECT_TRUE(w->Gib(Text("Form"))->IstUnbelegt());
}

TEST_F(XMLGeometriewerteTest, AVersionWithPositionObjectsReadsEmbeddedGmlInPlace)
{
    Lies("<Punkt><gml:Point><gml:pos>3500000 5400000</gml:pos></gml:Point></Punkt>");
    EXPECT_FALSE(m_pObjekt->Gib(Text("Punkt"))->IstUnbelegt());
}
