// References to domain objects by XLink, embedded element and content text.

#include "Ausnahmen.h"
#include "Menge.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;
using VerdilTest::Fange;

namespace {

// Hands single relation elements to the adapter and checks which object the relation holds
// afterwards. The tests open a document of a chosen version with OeffneDokument, make objects with
// Neu, read XML into one of them and look at the relation through Gib and Objekte. A target can be
// named by xlink:href or content text, or stand embedded in the element. When no target is found,
// the relation stays unset or a read throws ObjectToUriNotAvailable or PropertyNotAvailable, with
// the code and text given here.
class XMLVerweiseTest : public VerdilTest::Adapterfixture {
protected:
    void Lies(Fachobjekt* objekt, std::string const& xml) { LiesEigenschaft(objekt, xml); }
};

} // namespace

TEST_F(XMLVerweiseTest, AFragmentReferenceNamesAnObjectReadEarlier)
{
    OeffneDokument(1, 15);
    Fachobjekt* quelle = Neu("Wertetest", "W");
    Fachobjekt* ziel = Neu("Wertetest_Ziel", "Z");
    // The id is stored without the "#" that the href carries, and it has to be known before Lies
    // runs: the fragment is looked up during the read.
    m_Adapter->LokaleXmlIdSetzen(ziel, Text("z1"), false);
    Lies(quelle, "<r xlink:href=\"#z1\"/>");
    EXPECT_EQ(Objekte(quelle->Gib(Text("r"))), std::vector<Fachobjekt*>{ziel});
    // The partner's side holds the inverse.
    EXPECT_EQ(Objekte(ziel->Gib(Text("s"))), std::vector<Fachobjekt*>{quelle});
}

TEST_F(XMLVerweiseTest, AnUnresolvedOptionalReferenceIsDroppedUnlessReportsAreAsked)
{
    OeffneDokument(1, 15);
    Fachobjekt* quelle = Neu("Wertetest", "W");
    // By default a reference without a target is dropped in silence, so this case has to run
    // before the switch below is turned on.
    Lies(quelle, "<r xlink:href=\"urn:x-viakat:object:fehlt\"/>");
    EXPECT_TRUE(quelle->Gib(Text("r"))->IstUnbelegt());
    EXPECT_TRUE(hoerer->meldungen.empty());
    m_Adapter->MessageRelationMissing(true);
    ErwarteAusnahme<ObjectToUriNotAvailable>(
        [&] { Lies(quelle, "<r xlink:href=\"urn:x-viakat:object:fehlt\"/>"); }, 0xA0499002u, mt_fehler,
        "Der Verweis r zu URI urn:x-viakat:object:fehlt konnte nicht aufgelöst werden.");
    // A fragment that names nothing is unresolved as well.
    ErwarteAusnahme<ObjectToUriNotAvailable>([&] { Lies(quelle, "<r xlink:href=\"#fehlt\"/>"); }, 0xA0499002u,
                                             mt_fehler, "Der Verweis r zu URI #fehlt konnte nicht aufgelöst werden.");
}

TEST_F(XMLVerweiseTest, AUrnOfASymbolClassMakesTheSymbolObjectOnce)
{
    OeffneDokument(1, 15);
    Fachobjekt* a1 = Neu("Abschnitt", "A1");
    Fachobjekt* a2 = Neu("Abschnitt", "A2");
    Lies(a1, "<gehoert_zu_Strasse xlink:href=\"urn:x-viakat:object:Strasse_Symbol.B1\"/>");
    // The blanks around the URN must not become part of the identifier, or a second symbol object
    // would arise beside that of a1.
    Lies(a2, "<gehoert_zu_Strasse xlink:href=\" urn:x-viakat:object:Strasse_Symbol.B1 \"/>");
    std::vector<Fachobjekt*> const z1 = Objekte(a1->Gib(Text("gehoert_zu_Strasse")));
    ASSERT_EQ(z1.size(), 1u);
    EXPECT_EQ(z1[0]->GibObjektart()->GibName().AlsString(), "Strasse_Symbol");
    EXPECT_EQ(z1[0]->GibObjektId().AlsString(), "Strasse_Symbol.B1");
    EXPECT_EQ(Objekte(a2->Gib(Text("gehoert_zu_Strasse"))), z1);
    // The symbol object made while reading belongs to the dataset, like the objects made by Neu.
    EXPECT_EQ(z1[0]->GibDatenbestand(), m_Bestand.get());
    // A class that is no symbol class leaves the reference unresolved.
    Fachobjekt* a3 = Neu("Abschnitt", "A3");
    // Nothing is thrown here because this test leaves MessageRelationMissing off.
    Lies(a3, "<gehoert_zu_Strasse xlink:href=\"urn:x-viakat:object:Strasse.B1\"/>");
    EXPECT_TRUE(a3->Gib(Text("gehoert_zu_Strasse"))->IstUnbelegt());
}

TEST_F(XMLVerweiseTest, AContentTextNamesASymbolicObjectInExpressVersions)
{
    OeffneDokument(1, 15);
    Fachobjekt* a1 = Neu("Abschnitt", "A1");
    Fachobjekt* a2 = Neu("Abschnitt", "A2");
    // The text gives no class, so the relation's target class supplies it: B1 becomes the
    // identifier Strasse.B1 with the Kennung B1.
    Lies(a1, "<gehoert_zu_Strasse>B1</gehoert_zu_Strasse>");
    // A class name already in front is not added again; this must lead to the same object, not to
    // Strasse.Strasse.B1.
    Lies(a2, "<gehoert_zu_Strasse>Strasse.B1</gehoert_zu_Strasse>");
    std::vector<Fachobjekt*> const z = Objekte(a1->Gib(Text("gehoert_zu_Strasse")));
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0]->GibObjektId().AlsString(), "Strasse.B1");
    EXPECT_EQ(z[0]->Gib(Text("Kennung"))->Gib<Text>().AlsString(), "B1");
    EXPECT_EQ(Objekte(a2->Gib(Text("gehoert_zu_Strasse"))), z);
    // An empty element changes nothing.
    Fachobjekt* a3 = Neu("Abschnitt", "A3");
    Lies(a3, "<gehoert_zu_Strasse/>");
    EXPECT_TRUE(a3->Gib(Text("gehoert_zu_Strasse"))->IstUnbelegt());
}

TEST_F(XMLVerweiseTest, ADomainIdentifierNeedsAnInstantiableClassWithOne)
{
    OeffneDokument(2, 19);
    Fachobjekt* strasse = Neu("Strasse", "S");
    // This throws although MessageRelationMissing is never called here: an identifier without a
    // class is reported in any case.
    ErwarteAusnahme<ObjectToUriNotAvailable>(
        [&] { Lies(strasse, "<hat_Strassenbezugsobjekt>X1</hat_Strassenbezugsobjekt>"); }, 0xA0499002u, mt_fehler,
        "Für das Objekt zur Fachkennung X1 ist keine Objektklasse angegeben.");
    // With a class given the check goes one step further and refuses Abschnitt, because it has no
    // identifier that X1 could be.
    ErwarteAusnahme<ObjectToUriNotAvailable>(
        [&] {
            Lies(strasse,
                 "<hat_Strassenbezugsobjekt Objektklasse=\"Abschnitt\">X1</hat_Strassenbezugsobjekt>");
        },
        0xA0499002u, mt_fehler, "Die Objektart Abschnitt besitzt keine Fachkennung (X1) und ist daher ungültig.");
    EXPECT_TRUE(strasse->Gib(Text("hat_Strassenbezugsobjekt"))->IstUnbelegt());
}

TEST_F(XMLVerweiseTest, AnEmbeddedObjectNeedsAConceptualTarget)
{
    OeffneDokument(1, 15);
    Fachobjekt* quelle = Neu("Wertetest", "W");
    // Naming the right target class does not help: r does lead to Wertetest_Ziel, yet embedding it
    // is refused, with a code of its own.
    ErwarteAusnahme<PropertyNotAvailable>([&] { Lies(quelle, "<r><Wertetest_Ziel/></r>"); }, 0xA0499005u,
                                          mt_fehler,
                                          "Ein eingebettetes Objekt zur Eigenschaft r konnte nicht erzeugt werden.");
}

TEST_F(XMLVerweiseTest, AnEmbeddedGmlPointBecomesTheRelatedPointObject)
{
    OeffneDokument(1, 14);
    Fachobjekt* objekt = Neu("allgemeines_Punktobjekt", "P");
    // The outer w just declares the gml prefix; getFirstElementChild passes on the relation
    // element inside it.
    P::Wert(*m_Adapter, objekt,
            Element("<w xmlns:gml=\"http://www.opengis.net/gml\"><dargestellt_von_Punkt><gml:Point>"
                    "<gml:pos>3500000 5400000 12</gml:pos></gml:Point>"
                    "</dargestellt_von_Punkt></w>")
                .getFirstElementChild());
    std::vector<Fachobjekt*> const punkte = Objekte(objekt->Gib(Text("dargestellt_von_Punkt")));
    ASSERT_EQ(punkte.size(), 1u);
    // The relation holds a domain object of class Punkt made for the geometry, not the bare
    // geometry.
    EXPECT_EQ(punkte[0]->GibObjektart()->GibName().AlsString(), "Punkt");
}
