// The adapter's fixed vocabulary and the configurable element names.

#include "AufzaehlungenDienste.h"
#include "XMLAdapter.h"
#include "support/Halter.h"
#include "support/XMLAdapterZugriff.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Halter;
using P = XMLAdapterZugriff;

// Compares the adapter's name constants, its configurable element names and its qualified names
// with literal texts. The constants and the element names are static, so the tests share them, and
// a test that writes to them must leave them as they were. The qualified names depend on the
// namespace bindings of one adapter, which is why that test makes its own and binds it before
// asking.
TEST(XMLVokabularTest, TextAndStringTwinsHoldTheSameName)
{
    // Both twins are compared with a third, literal text, so a mistake common to the two still
    // shows.
    struct Fall {
        Text const* text;
        std::string const* zeichenkette;
        char const* erwartet;
    } const faelle[] = {
        {&XMLAdapter::m_str_Face, &XMLAdapter::m_stl_Face, "Face"},
        {&XMLAdapter::m_str_Kennung, &XMLAdapter::m_stl_Kennung, "Kennung"},
        {&XMLAdapter::m_str_Langtext, &XMLAdapter::m_stl_Langtext, "Langtext"},
        {&XMLAdapter::m_str_id, &XMLAdapter::m_stl_id, "id"},
        {&XMLAdapter::m_str_name, &XMLAdapter::m_stl_name, "name"},
        {&XMLAdapter::m_str_Point, &XMLAdapter::m_stl_Point, "Point"},
        {&XMLAdapter::m_str_LinearRing, &XMLAdapter::m_stl_LinearRing, "LinearRing"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        EXPECT_EQ(f.text->AlsString(), f.erwartet);
        EXPECT_EQ(*f.zeichenkette, f.erwartet);
    }
}

TEST(XMLVokabularTest, ConstantsWhoseTextIsNotTheirName)
{
    // The expected text is written out because it cannot be derived from the identifier:
    // m_str_gml_id, for one, holds a colon, "gml:id".
    struct Fall {
        Text const* text;
        char const* erwartet;
    } const faelle[] = {
        {&XMLAdapter::m_strUrn, "urn:"},
        {&XMLAdapter::m_str_gml_id, "gml:id"},
        {&XMLAdapter::m_str_x_viakat_object, "x-viakat:object"},
        {&XMLAdapter::m_str_viakat_object, "viakat:object"},
        {&XMLAdapter::m_str_whitespace, " \t\n\r"},
        {&XMLAdapter::m_str_einschliessende_Linie, "einschließende Linie"},
        {&XMLAdapter::m_str_ausschliessende_Linie, "ausschließende Linie"},
        {&XMLAdapter::m_str_0123456789, "0123456789"},
        {&XMLAdapter::m_str__abstrakt, "_abstrakt"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        EXPECT_EQ(f.text->AlsString(), f.erwartet);
    }
}

TEST(XMLVokabularTest, AForcedRunLeavesEveryConstantAsItWas)
{
    // A copy of the text, taken before the refill; a reference to the constant would be compared
    // with itself.
    std::string const vorher = XMLAdapter::m_str_dargestellt_von_Linie.AlsString();
    // The forced run comes first, so that the plain run after it meets a vocabulary filled twice.
    // Neither may append to a constant or empty it.
    P::FuelleVokabular(true);
    P::FuelleVokabular(false);
    EXPECT_EQ(XMLAdapter::m_str_dargestellt_von_Linie.AlsString(), vorher);
    EXPECT_EQ(XMLAdapter::m_str_ausschliessende_Linie.AlsString(), "ausschließende Linie");
    EXPECT_EQ(XMLAdapter::m_stl_posList, "posList");
}

TEST(XMLVokabularTest, KindsOutsideOneToNineAreNeitherSetNorNamed)
{
    Halter<XMLAdapter> a(P::Erzeuge());
    // The two values next to the valid range 1 to 9. The setter has to ignore them, so the getter
    // answers "<undefined>" and not "x".
    for (int art : {0, 10}) {
        SCOPED_TRACE(art);
        XMLAdapter::SetzeElementname(static_cast<eElementtyp>(art), Text("x"));
        EXPECT_EQ(XMLAdapter::GibElementname(static_cast<eElementtyp>(art)).AlsString(), "<undefined>");
    }
    // Checked after the refused writes: had 0 or 10 reached a neighbouring entry, one of these
    // nine standard names would now read "x".
    struct Fall {
        eElementtyp art;
        char const* standard;
    } const faelle[] = {
        {el_object, "viakatObjekt"},           {el_keyvalue, "viakatKeyValue"},
        {el_collection, "VIAKATObjektmenge"},  {el_metadata, "VIAKATMetaDaten"},
        {el_svcexcrep, "ServiceExceptionReport"}, {el_svcexc, "ServiceException"},
        {el_svcexccode, "code"},               {el_wfsfeaturecollection, "FeatureCollection"},
        {el_gmlfeaturemember, "featureMember"},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(XMLAdapter::GibElementname(f.art).AlsString(), f.standard);
    EXPECT_EQ(XMLAdapter::m_strOwsExcReport.AlsString(), "ExceptionReport");
    EXPECT_EQ(XMLAdapter::m_strOwsExcCode.AlsString(), "exceptionCode");
}

TEST(XMLVokabularTest, QualifiedNamesCarryTheBasePrefixUnlessItIsTheDefault)
{
    Halter<XMLAdapter> a(P::Erzeuge());
    Liste<Text> v;
    v.push_back(Text("v"));
    a->NamespaceSetzen(ns_viakat, false, v, "v");
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_Kennung).AlsString(), "v:Kennung");
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_dargestellt_von_Linie).AlsString(), "v:dargestellt_von_Linie");
    // The same adapter is bound anew, now as default namespace. The prefix "v" is still passed but
    // must vanish from the names, so a name built under the first binding may not be reused.
    a->NamespaceSetzen(ns_viakat, true, v, "v");
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_Kennung).AlsString(), "Kennung");
    EXPECT_EQ(a->GibQualifiziert(XMLAdapter::q_hat_Lage).AlsString(), "hat_Lage");
}
