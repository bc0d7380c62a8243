// The properties whose element holds the object it points to: the nested
// object is made in the owner's dataset and linked in the direction the
// version prescribes (old network before 1.012, new network from 1.012 on).

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Version.h"
#include "XMLAdapter.h"
#include "support/Halter.h"
#include "support/XMLAdapterZugriff.h"
#include "xml/DOMNode.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;
using P = XMLAdapterZugriff;

namespace {

// Each test drives the adapter's handling of one nested element without loading a whole document.
// Version sets up the version, the adapter's version and prefixes, and an empty dataset, so it has
// to run before Neu, Lies or Anzahl, which use them. Neu then makes the owner, Lies parses a tiny
// document and hands its element to the adapter together with the owner and the property name, and
// Bezuege and Anzahl read the result back from the owner and the dataset.
class VerschachtelteObjekteTest : public ::testing::Test {
protected:
    // Takes the minor number of a 1.x version: 11 gives 1.011 with the old network, 12 gives 1.012
    // with the new one. The dataset is created last because it takes the new version's pointer.
    void Version(int unter)
    {
        m_Version.reset(Version::Erzeuge(1, unter, 0));
        P::SetzeVersion(*m_Adapter, *m_Version);
        P::Praefixe(*m_Adapter);
        m_Bestand.reset(Datenbestand::Erzeuge(m_Version.get()));
    }
    Fachobjekt* Neu(char const* art)
    {
        return m_Bestand->FuegeHinzu(Objektart::Gib(Text(art), m_Version.get()));
    }
    XercesXML::DOMNode Element(std::string const& name)
    {
        // The first step down from the document reaches the wrapper w, the second the wanted
        // element, which is empty and inherits the namespace urn:t from w.
        XercesXML::Parser parser(true, false);
        return parser.parseString("<w xmlns=\"urn:t\"><" + name + "/></w>", "t.xml")
            .getFirstElementChild()
            .getFirstElementChild();
    }
    void Lies(Fachobjekt* eigner, char const* eigenschaft, char const* kind,
              Objektartfilter const* filter = nullptr)
    {
        P::Verschachtelt(*m_Adapter, eigner, Text(eigenschaft), Element(kind), filter);
    }
    // Flattens a property to a list, so that tests can count links whether it holds one object or
    // a set. A missing or unassigned value gives an empty list.
    static std::vector<Fachobjekt*> Bezuege(Fachobjekt const* f, char const* name)
    {
        std::vector<Fachobjekt*> aus;
        AnyType const* wert = f->Gib(Text(name));
        if (wert == nullptr || wert->IstUnbelegt())
            return aus;
        if (!wert->IstMehrwertig())
            aus.push_back(wert->Gib<Fachobjekt*>());
        else
            for (Fachobjekt* o : wert->Gib<Menge<Fachobjekt*>>())
                aus.push_back(o);
        return aus;
    }
    unsigned int Anzahl(char const* art) const { return m_Bestand->GibAnzahlObjekte(Text(art)); }

    // Qualified because the method Version hides the type's name in this class. Members are
    // destroyed in reverse order, so the dataset goes before the adapter and the version it was
    // created with.
    Halter<Verdil::Version> m_Version;
    Halter<XMLAdapter> m_Adapter{P::Erzeuge()};
    Halter<Datenbestand> m_Bestand;
};

} // namespace

TEST_F(VerschachtelteObjekteTest, NewNetwork_RoadPointLinksOnlyWhereTheOwnerTakesIt)
{
    Version(12);
    Fachobjekt* abschnitt = Neu("Teilabschnitt");
    // The property is passed with its prefix, as in a document, but read back from the object
    // without it.
    Lies(abschnitt, "viakat:beginnt_bei_SP", "Strassenpunkt");
    std::vector<Fachobjekt*> const punkte = Bezuege(abschnitt, "beginnt_bei_SP");
    ASSERT_EQ(punkte.size(), 1u);
    EXPECT_EQ(punkte[0]->GibDatenbestand(), m_Bestand.get());

    // Under the same property of another object the road point is made, but
    // stays unlinked.
    Lies(Neu("Strasse"), "viakat:beginnt_bei_SP", "Strassenpunkt");
    EXPECT_EQ(Anzahl("Strassenpunkt"), 2u);

    Fachobjekt* punktobjekt = Neu("Punktobjekt");
    // The property read and the property linked differ here: the element sits under
    // ist_Punktobjekt, while the link shows up in the owner's bei_Strassenpunkt.
    Lies(punktobjekt, "ist_Punktobjekt", "Strassenpunkt");
    EXPECT_EQ(Bezuege(punktobjekt, "bei_Strassenpunkt").size(), 1u);
}

TEST_F(VerschachtelteObjekteTest, OldNetwork_RoadPointClassFollowsTheProperty)
{
    Version(11);
    Fachobjekt* punktobjekt = Neu("Punktobjekt");
    Lies(punktobjekt, "viakat:bei_Strassenpunkt", "Strassenpunkt");
    // The element is named Strassenpunkt, yet the object made for this property is a
    // Strassenpunkt_PO.
    EXPECT_EQ(Anzahl("Strassenpunkt_PO"), 1u);
    EXPECT_EQ(Bezuege(punktobjekt, "bei_Strassenpunkt").size(), 1u);
    try {
        Lies(punktobjekt, "viakat:hat_Strecke", "Strassenpunkt");
        // Reached only when nothing was thrown, so a silently accepted property fails the test.
        ADD_FAILURE();
    } catch (PropertyNotAvailable const& a) {
        EXPECT_EQ(static_cast<unsigned int>(a.GibCode()), 0xA0492003u);
        EXPECT_EQ(a.GibMeldungstext().AlsString(),
                  std::string("Die Eigenschaft viakat:hat_Strecke fehlt in der Klasse Punktobjekt."));
    }
}

TEST_F(VerschachtelteObjekteTest, OldNetwork_SectionGetsTwoRoadPoints)
{
    Version(11);
    Fachobjekt* schicht = Neu("Schicht");
    Lies(schicht, "viakat:hat_Strecke", "Teilabschnitt");
    EXPECT_EQ(Anzahl("Teilabschnitt_SO"), 1u);
    // The section element is empty, so both road points come from the adapter: one linked as the
    // start, one as the end, as checked below.
    EXPECT_EQ(Anzahl("Strassenpunkt_TA"), 2u);
    std::vector<Fachobjekt*> const abschnitte = Bezuege(schicht, "hat_Strecke");
    ASSERT_EQ(abschnitte.size(), 1u);
    EXPECT_EQ(Bezuege(abschnitte[0], "beginnt_bei_SP").size(), 1u);
    EXPECT_EQ(Bezuege(abschnitte[0], "endet_bei_SP").size(), 1u);
    try {
        Lies(schicht, "viakat:unbekannt", "Teilabschnitt");
        ADD_FAILURE();
    } catch (PropertyNotAvailable const& a) {
        // An unknown property of a section carries a different code from the road point's
        // 0xA0492003 in the test above.
        EXPECT_EQ(static_cast<unsigned int>(a.GibCode()), 0xA0499005u);
    }
}

TEST_F(VerschachtelteObjekteTest, NewNetwork_SectionElementIsRefusedSoundly)
{
    Version(12);
    try {
        Lies(Neu("Schicht"), "viakat:hat_Strecke", "Teilabschnitt");
        ADD_FAILURE();
    } catch (PropertyNotAvailable const& a) {
        EXPECT_EQ(a.GibMeldungstext().AlsString(),
                  std::string("Ein Objekt der Klasse Teilabschnitt_SO konnte nicht erzeugt werden."));
    }
    // Only the Schicht is left, so the refused section leaves no object behind in the dataset.
    EXPECT_EQ(m_Bestand->GibAnzahl(), 1u);
}

TEST_F(VerschachtelteObjekteTest, LinksOfTheOtherNestedClasses)
{
    Version(12);
    Fachobjekt* strasse = Neu("Strasse");
    Lies(strasse, "viakat:hat_Strassenbezeichnung", "Strassenbezeichnung");
    EXPECT_EQ(Bezuege(strasse, "hat_Strassenbezeichnung").size(), 1u);
    Fachobjekt* netzteil = Neu("identisches_Netzteil");
    Lies(netzteil, "viakat:hat_Objekt_ID", "Objekt_ID");
    EXPECT_EQ(Bezuege(netzteil, "hat_Objekt_ID").size(), 1u);

    // The same call succeeded above without a filter; with one built from Objekt_ID, creating the
    // nested object is refused. The list is declared before the filter and so outlives it.
    Liste<Objektart const*> arten;
    arten.push_back(Objektart::Gib(Text("Objekt_ID"), m_Version.get()));
    Halter<Objektartfilter> filter(Objektartfilter::Erzeuge(&arten));
    try {
        Lies(netzteil, "viakat:hat_Objekt_ID", "Objekt_ID", filter.get());
        ADD_FAILURE();
    } catch (PropertyNotAvailable const& a) {
        EXPECT_EQ(static_cast<unsigned int>(a.GibCode()), 0xA0499005u);
        EXPECT_EQ(a.GibMeldungstext().AlsString(),
                  std::string("Ein Objekt der Klasse Objekt_ID konnte nicht erzeugt werden."));
    }
}
