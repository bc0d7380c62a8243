// A symbolic load of a document: the members of the types the symbol filter
// selects become objects of their symbol types once their keys are complete;
// one whose key stays incomplete to the end of its version is tried once more
// there, stays as it was, and the log says that not all were treated.

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Version.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Halter.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class XMLSymbolischesLadenTest : public VerdilTest::Leserfixture {
protected:
    // The members loaded with roads selected for symbols.
    Datenbestand* LadeSymbolisch(std::string const& mitglieder)
    {
        Leser(VerdilTest::ExpressDokument(15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>", mitglieder));
        Halter<Version> version(Version::Erzeuge(1, 15, 0));
        Liste<Objektart const*> arten;
        arten.push_back(Objektart::Gib(Text("Strasse"), version.get()));
        Halter<Objektartfilter> filter(Objektartfilter::Erzeuge(&arten));
        m_Bestand.reset(m_Leser->Lade(nullptr, filter.get()));
        return m_Bestand.get();
    }
    std::string Art(char const* id) const
    {
        Fachobjekt* o = m_Bestand->Suche(Text(id));
        return o != nullptr ? o->GibObjektartname().AlsString() : "";
    }
    static constexpr char kNichtAlle[] = "Symbolisches Laden: Es konnten nicht alle Fachobjekte bearbeitet werden.";
};

} // namespace

TEST_F(XMLSymbolischesLadenTest, CompleteKeysMakeSymbolsAndNothingIsLeftWaiting)
{
    ASSERT_NE(LadeSymbolisch("<viakatObjekt><Strasse gml:id=\"B1\"/></viakatObjekt>\n"
                             "<viakatObjekt><Strasse gml:id=\"B2\"/></viakatObjekt>\n"),
              nullptr);
    EXPECT_EQ(Art("B1"), "Strasse_Symbol");
    EXPECT_EQ(Art("B2"), "Strasse_Symbol");
    EXPECT_EQ(Meldungen(kNichtAlle), 0);
}

TEST_F(XMLSymbolischesLadenTest, AnIncompleteKeyAtTheVersionsEndIsReported)
{
    ASSERT_NE(LadeSymbolisch("<viakatObjekt><Strasse gml:id=\"B??\"/></viakatObjekt>\n"
                             "<viakatObjekt><Strasse gml:id=\"B2\"/></viakatObjekt>\n"),
              nullptr);
    EXPECT_EQ(Art("B??"), "Strasse") << "an object whose key is incomplete stays";
    EXPECT_EQ(Art("B2"), "Strasse_Symbol");
    EXPECT_EQ(Meldungen(kNichtAlle), 1);
}
