// A symbolic load of a document: the members of the types the symbol filter
// selects become objects of their symbol types once their keys are complete;
// one whose key stays incomplete to the end of its version is tried once more
// there, stays as it was, and the log says that not all were treated.

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Umgebung.h"
#include "Version.h"
#include "objects/Freigabegift.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Halter.h"
#include "support/PasIdentifiziererZugriff.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

class XMLSymbolischesLadenTest : public VerdilTest::Leserfixture {
protected:
    // Released objects are poisoned: an object freed while its fill still
    // uses it fails here, not only under a sanitizer.
    void SetUp() override
    {
        Leserfixture::SetUp();
        Umgebung::Objekt();
        m_nPoolVorher = Umgebung::m_nPagePoolSize;
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher, kStufeFreigabegift);
    }
    void TearDown() override
    {
        m_Bestand.reset();
        m_Leser.reset();
        m_Eingabe.reset();
        PasIdentifiziererZugriff::Neustart(m_nPoolVorher);
        Leserfixture::TearDown();
    }
    unsigned m_nPoolVorher = 0;
    // The members loaded with roads selected for symbols.
    Datenbestand* LadeSymbolisch(std::string const& mitglieder, unsigned threads = 0)
    {
        Umgebung::m_nNumThreads = threads;
        Leser(VerdilTest::ExpressDokument(15, "<schema_identifiers>VIAKAT 1.015</schema_identifiers>", mitglieder));
        P::Fadenweise(*m_Leser, threads != 0);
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

// On the loading thread and on workers alike, where the fill of the member
// still holds the object that its symbol replaces: the object goes once the
// fill has let it go, and the dataset holds the symbols and what waits alone.
TEST_F(XMLSymbolischesLadenTest, CompleteKeysMakeSymbolsAndIncompleteOnesAreReportedAtTheEnd)
{
    struct Fall {
        char const* name;
        char const* erste; // the first road's identifier, the second's is B2
        char const* art;   // what the first becomes
        int nichtAlle;
    } const faelle[] = {
        {"every key complete", "B1", "Strasse_Symbol", 0},
        {"an incomplete key stays as it was", "B??", "Strasse", 1},
    };
    for (Fall const& f : faelle) {
        for (unsigned threads : {0u, 4u}) {
            SCOPED_TRACE(std::string(f.name) + ", " + std::to_string(threads) + " threads");
            hoerer->meldungen.clear();
            Datenbestand* b = LadeSymbolisch(std::string("<viakatObjekt><Strasse gml:id=\"") + f.erste +
                                                 "\"/></viakatObjekt>\n"
                                                 "<viakatObjekt><Strasse gml:id=\"B2\"/></viakatObjekt>\n",
                                             threads);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(Art(f.erste), f.art);
            EXPECT_EQ(Art("B2"), "Strasse_Symbol");
            EXPECT_EQ(b->GibAnzahl(), 2u);
            EXPECT_EQ(Meldungen(kNichtAlle), f.nichtAlle);
        }
    }
}
