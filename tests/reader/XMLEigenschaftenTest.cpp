// Property access under document names: derived names, GML and XLink names and
// the newer network names on the older model.

#include "AnyType.h"
#include "Ausnahmen.h"
#include "Menge.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::Fange;
using VerdilTest::Halter;

namespace {

// Tests choose their own version, as many names behave differently before and from 1.12, and some
// tests open a second one on the way.
class XMLEigenschaftenTest : public VerdilTest::Adapterfixture {
protected:
    // The prefixes are registered after each opening, so names such as "gml:id" resolve in the
    // version just opened.
    void OeffneDokument(int haupt, int unter)
    {
        Oeffne(haupt, unter);
        Namensraeume();
    }
    // The objects of a relation value.
    static std::vector<Fachobjekt*> Objekte(AnyType const* wert)
    {
        // A value that holds no objects gives an empty list, so a wrong type shows as a failed
        // comparison and not as a failed access.
        std::vector<Fachobjekt*> objekte;
        if (wert->GibTyp() != typ_fachobjekt)
            return objekte;
        // A relation may hold one object or a set, and each form has to be read as its own type.
        if (!wert->IstMehrwertig()) {
            objekte.push_back(wert->Gib<Fachobjekt*>());
            return objekte;
        }
        // The set is kept in a variable so that the iterators below stay valid for the whole loop.
        Menge<PasIdentifizierer> const menge = wert->Gib<Menge<PasIdentifizierer>>();
        for (auto it = menge.begin(); it != menge.end(); ++it)
            objekte.push_back(*it);
        return objekte;
    }
};

} // namespace

// A value given under a newer name is looked up directly on the object under the older one, so the
// check does not depend on the adapter's own way of reading names back.
TEST_F(XMLEigenschaftenTest, NewerNetworkNamesLandInTheOlderModelBefore1012)
{
    OeffneDokument(1, 11);
    Fachobjekt* schicht = Neu("Schicht", "S");
    Fachobjekt* abschnitt = Neu("Teilabschnitt_SO", "T");
    P::H(*m_Adapter, schicht, "hat_Teilabschnitt", *Wert<Fachobjekt*>(abschnitt));
    EXPECT_EQ(Objekte(schicht->Gib(Text("hat_Strecke"))), std::vector<Fachobjekt*>{abschnitt});

    Fachobjekt* bereich = Neu("Netzbereich", "N");
    P::H(*m_Adapter, bereich, "enthaelt_Teilabschnitt", *Wert<Fachobjekt*>(abschnitt));
    EXPECT_EQ(Objekte(bereich->Gib(Text("enthaelt_Netzbereichskomp"))), std::vector<Fachobjekt*>{abschnitt});

    // A Strecke_SO has no link back to its stretch objects.
    Fachobjekt* strecke = Neu("Strecke_SO", "ST");
    P::S(*m_Adapter, strecke, "zu_Streckenobjekt", *Wert<Fachobjekt*>(schicht));
    // The link is dropped without an error: the property exists but remains empty.
    EXPECT_TRUE(strecke->Gib(Text("zu_Streckenobjekt"))->IstUnbelegt());
}

// In this model the section stores no stations. The name is split into an end and a property:
// "beginnt" or "endet" chooses the road point, the rest names the property there. A station that
// arrives before its point is linked is therefore lost, which makes the order of the steps below
// matter.
TEST_F(XMLEigenschaftenTest, StationsOfAnOldSectionAreKeptAtItsRoadPoints)
{
    OeffneDokument(1, 11);
    Fachobjekt* abschnitt = Neu("Teilabschnitt", "T");
    // No begin point yet: nothing happens, nothing is reported.
    P::S(*m_Adapter, abschnitt, "beginnt_bei_Station", *Wert<double>(12.5));
    EXPECT_TRUE(hoerer->meldungen.empty());

    Fachobjekt* anfang = Neu("Strassenpunkt_TA", "P1");
    Fachobjekt* ende = Neu("Strassenpunkt_TA", "P2");
    // The points are linked directly on the object, so that the two values below have somewhere to
    // go.
    abschnitt->Setze(Text("beginnt_bei_SP"), Wert<Fachobjekt*>(anfang).get());
    abschnitt->Setze(Text("endet_bei_SP"), Wert<Fachobjekt*>(ende).get());
    P::S(*m_Adapter, abschnitt, "beginnt_bei_Station", *Wert<double>(12.5));
    P::S(*m_Adapter, abschnitt, "endet_mit_Abstand_zur_Bestandsachse", *Wert<double>(-3.0));
    EXPECT_EQ(anfang->Gib(Text("Station"))->Gib<double>(), 12.5);
    // "endet_mit_" chose the end point and the remainder named the property; the negative distance
    // is kept as given.
    EXPECT_EQ(ende->Gib(Text("Abstand_zur_Bestandsachse"))->Gib<double>(), -3.0);

    // Read back, a name the older type lacks stands for the object itself.
    auto gelesen = Leer();
    EXPECT_TRUE(P::E(*m_Adapter, abschnitt, "beginnt_bei_Station", *gelesen));
    // The result is the section and not 12.5, although the start point holds that value by now. A
    // caller has to follow the object further itself.
    EXPECT_EQ(gelesen->Gib<Fachobjekt*>(), abschnitt);

    // Set does nothing for the section's other names; add adds normally.
    Halter<AnyType> tag(AnyType::Erzeuge<Datum>(Datum::Gib(2001, 2, 3)));
    P::S(*m_Adapter, abschnitt, "gueltig_von", *tag);
    EXPECT_TRUE(abschnitt->Gib(Text("gueltig_von"))->IstUnbelegt());
    P::H(*m_Adapter, abschnitt, "gueltig_von", *tag);
    EXPECT_FALSE(abschnitt->Gib(Text("gueltig_von"))->IstUnbelegt());
}

// The four names share one meaning when the identifier is set but part ways when a value is added:
// fid and kid are then refused as missing properties, while the two GML names are ignored. In
// neither case may the identifier change.
TEST_F(XMLEigenschaftenTest, IdentifierNamesSetTheObjectIdentifierOnlyWhenSet)
{
    OeffneDokument(1, 15);
    struct Fall {
        char const* name;
        bool alsEigenschaft; // added, the name reaches the object as a property name
    } const faelle[] = {{"fid", true}, {"kid", true}, {"gml:id", false}, {"gml32:id", false}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Fachobjekt* strasse = Neu("Strasse", "alt");
        P::S(*m_Adapter, strasse, f.name, *Wert<Text>(Text("neu")));
        EXPECT_EQ(strasse->GibObjektId().AlsString(), "neu");
        // Added, the name is an ordinary name: a base name the type lacks, or a
        // GML name outside the GML property names, which is ignored.
        if (f.alsEigenschaft)
            EXPECT_TRUE(
                Fange<EigenschaftFehlt>([&] { P::H(*m_Adapter, strasse, f.name, *Wert<Text>(Text("x"))); }).gefangen);
        else
            P::H(*m_Adapter, strasse, f.name, *Wert<Text>(Text("x")));
        EXPECT_EQ(strasse->GibObjektId().AlsString(), "neu");
        // Renamed so that no object from an earlier round still carries "neu" when the next one is
        // given it.
        strasse->SetzeObjektId(Text("weg"));
    }
}

TEST_F(XMLEigenschaftenTest, GmlNamesGoThroughTheGmlPropertyNamesAndOtherNamespacesNowhere)
{
    OeffneDokument(1, 15);
    Fachobjekt* strasse = Neu("Strasse", "S");
    // "Point" is no property name; an unregistered prefix and a WFS name are ignored.
    for (char const* name : {"gml:Point", "unbekannt:Bezeichnung", "xlink:href", "gml:name"})
        P::S(*m_Adapter, strasse, name, *Wert<Text>(Text("x")));
    // A GML property name is mapped, and the type's refusal names the mapped name.
    auto g = Fange<EigenschaftFehlt>([&] { P::S(*m_Adapter, strasse, "gml:pointProperty", *Wert<Text>(Text("x"))); });
    // The text has to contain the mapped name GeoPunkt. This shows that pointProperty was
    // translated before the object refused it, since Strasse has no such property.
    EXPECT_NE(g.text.find("GeoPunkt"), std::string::npos) << g.text;
    // A base name the type lacks is refused by the object.
    EXPECT_TRUE(Fange<EigenschaftFehlt>([&] { P::S(*m_Adapter, strasse, "Gibtsnicht", *Wert<Text>(Text("x"))); })
                    .gefangen);
}

// The value returned for a name may differ from what the object stores: a Strecke_SO shows its
// class as "Strecke", and the link is "urn:" followed by the URN namespace and the identifier. The
// names kid and Kennung are not found, because they belong to entries of key tables.
TEST_F(XMLEigenschaftenTest, DerivedNamesAreReadAsADocumentShowsThem)
{
    OeffneDokument(1, 11);
    Fachobjekt* strecke = Neu("Strecke_SO", "ST.1");
    // One value is reused for all cases, so its content counts only after a successful read.
    auto wert = Leer();
    struct Fall {
        char const* name;
        char const* text; // null: not found
    } const faelle[] = {
        {"fid", "ST.1"},
        {"gml:id", "ST.1"},
        {"Objektklasse", "Strecke"},
        {"kid", nullptr},
        {"Kennung", nullptr},
        {"xlink:href", "urn:x-viakat:object:ST.1"},
        {"unbekannt:Station", nullptr},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        bool const gefunden = P::E(*m_Adapter, strecke, f.name, *wert);
        EXPECT_EQ(gefunden, f.text != nullptr);
        if (f.text != nullptr) {
            EXPECT_EQ(wert->Gib<Text>().AlsString(), f.text);
            EXPECT_TRUE(P::Pr(*m_Adapter, strecke, f.name, *Wert<Text>(Text(f.text))));
            // A different text must not match, so the check above cannot pass merely because the
            // name was found.
            EXPECT_FALSE(P::Pr(*m_Adapter, strecke, f.name, *Wert<Text>(Text("anders"))));
        }
    }
}

// For entries of key tables the roles are swapped: kid gives the identifier and fid is not found,
// the opposite of an ordinary object. The identifier is the whole "Strassenklasse.A", the key only
// the "A" within it.
TEST_F(XMLEigenschaftenTest, KeyTableEntriesShowKeyAndClass)
{
    OeffneDokument(1, 15);
    Fachobjekt* klasse = Neu("Strassenklasse", "Strassenklasse.A");
    P::Kennung(*m_Adapter, klasse, "A");
    P::Langtext(*m_Adapter, klasse, "Bundesautobahn");
    auto wert = Leer();
    ASSERT_TRUE(P::E(*m_Adapter, klasse, "kid", *wert));
    EXPECT_EQ(wert->Gib<Text>().AlsString(), "Strassenklasse.A");
    ASSERT_TRUE(P::E(*m_Adapter, klasse, "Kennung", *wert));
    EXPECT_EQ(wert->Gib<Text>().AlsString(), "A");
    EXPECT_FALSE(P::E(*m_Adapter, klasse, "fid", *wert));
    EXPECT_EQ(klasse->Gib(Text("Langtext"))->Gib<Text>().AlsString(), "Bundesautobahn");
}

// The key of this table is an integer, so the text is converted. Reading stops at the first
// character that is not a digit, so "12abc" gives 12; no digits at all give 0. A number too large
// for int is held at the maximum, so "99999999999" gives 2147483647 rather than a wrapped value.
TEST_F(XMLEigenschaftenTest, IntegerKeysTakeTheLeadingNumber)
{
    OeffneDokument(1, 15);
    struct Fall {
        char const* kennung;
        int wert;
    } const faelle[] = {{"1", 1}, {"12abc", 12}, {"abc", 0}, {"99999999999", 2147483647}};
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.kennung);
        Fachobjekt* funktion = Neu("Linienfunktion");
        P::Kennung(*m_Adapter, funktion, f.kennung);
        EXPECT_EQ(funktion->Gib(Text("Kennung"))->Gib<int>(), f.wert);
    }
    // Not a key table: nothing happens.
    Fachobjekt* strasse = Neu("Strasse", "S");
    P::Kennung(*m_Adapter, strasse, "1");
    // A null object must be tolerated as well. These two calls only have to return without an
    // exception.
    P::Kennung(*m_Adapter, nullptr, "1");
}

// In 1.11 a missing name is not an error but answers with the object itself, so a successful read
// does not prove that the property exists. From 1.12 the same request throws.
TEST_F(XMLEigenschaftenTest, ANameTheTypeLacksIsTheObjectItselfOnlyInTheOlderModel)
{
    OeffneDokument(1, 11);
    Fachobjekt* strasse = Neu("Strasse", "S");
    auto wert = Leer();
    EXPECT_TRUE(P::E(*m_Adapter, strasse, "Gibtsnicht", *wert));
    EXPECT_EQ(wert->Gib<Fachobjekt*>(), strasse);
    OeffneDokument(1, 12);
    // Made after the change, so that the request really concerns an object of version 1.12.
    Fachobjekt* neu = Neu("Strasse", "S2");
    EXPECT_EQ(Fange<EigenschaftFehlt>([&] { P::E(*m_Adapter, neu, "Gibtsnicht", *wert); }).code, 0xA0492003u);
}

// One stored relation holds components of different classes, and the name used for reading selects
// the class. If no component of that class is present, the read reports not found instead of
// returning an empty set.
TEST_F(XMLEigenschaftenTest, ComponentsOfANetworkAreaAreReadByClass)
{
    OeffneDokument(1, 15);
    Fachobjekt* bereich = Neu("Netzbereich", "N");
    Fachobjekt* s1 = Neu("Strecke", "S1");
    Fachobjekt* s2 = Neu("Strecke", "S2");
    Fachobjekt* innen = Neu("Netzbereich", "N2");
    // The area is placed between the two stretches, so that filtering by class cannot be mistaken
    // for taking the first or last entries.
    for (Fachobjekt* f : {s1, innen, s2})
        bereich->FuegeHinzu(Text("enthaelt_Netzbereichskomp"), Wert<Fachobjekt*>(f).get());
    auto wert = Leer();
    ASSERT_TRUE(P::E(*m_Adapter, bereich, "enthaelt_Strecke", *wert));
    std::vector<Fachobjekt*> strecken = Objekte(wert.get());
    EXPECT_EQ(strecken.size(), 2u);
    // Searched one by one, since the order within the set is not relied on.
    EXPECT_NE(std::find(strecken.begin(), strecken.end(), s1), strecken.end());
    EXPECT_NE(std::find(strecken.begin(), strecken.end(), s2), strecken.end());
    ASSERT_TRUE(P::E(*m_Adapter, bereich, "enthaelt_Netzbereich", *wert));
    EXPECT_EQ(Objekte(wert.get()), std::vector<Fachobjekt*>{innen});
    EXPECT_FALSE(P::E(*m_Adapter, bereich, "enthaelt_Teilabschnitt", *wert));
}

// The counterpart of the 1.11 tests: here gueltig_von is really set on the section, and the start
// point can be read as an object.
TEST_F(XMLEigenschaftenTest, ASectionFrom1012OnReadsItsOwnPropertiesAsUsual)
{
    OeffneDokument(1, 15);
    Fachobjekt* abschnitt = Neu("Teilabschnitt", "T");
    Halter<AnyType> tag(AnyType::Erzeuge<Datum>(Datum::Gib(2001, 2, 3)));
    P::S(*m_Adapter, abschnitt, "gueltig_von", *tag);
    Fachobjekt* punkt = Neu("Strassenpunkt", "P");
    P::S(*m_Adapter, abschnitt, "beginnt_bei_SP", *Wert<Fachobjekt*>(punkt));
    // The station is written to the point directly. Reading it below through the section then
    // shows that the name follows beginnt_bei_SP to the point and returns 7.25, not the section
    // itself as in 1.11.
    punkt->Setze(Text("Station"), Wert<double>(7.25).get());
    auto wert = Leer();
    ASSERT_TRUE(P::E(*m_Adapter, abschnitt, "gueltig_von", *wert));
    EXPECT_EQ(wert->Gib<Datum>().Jahr(), 2001);
    ASSERT_TRUE(P::E(*m_Adapter, abschnitt, "beginnt_bei_SP", *wert));
    EXPECT_EQ(wert->Gib<Fachobjekt*>(), punkt);
    ASSERT_TRUE(P::E(*m_Adapter, abschnitt, "beginnt_bei_Station", *wert));
    EXPECT_EQ(wert->Gib<double>(), 7.25);
}

// Returning the old value lets a caller switch a message for a while and restore it afterwards.
// Both switches start off, and setting one to the value it already has changes nothing, as the
// last call shows.
TEST_F(XMLEigenschaftenTest, MessageSwitchesAnswerTheirPreviousValue)
{
    Oeffne(1, 15);
    EXPECT_FALSE(m_Adapter->MessageRelationMissing(true));
    EXPECT_TRUE(m_Adapter->MessageRelationMissing(false));
    EXPECT_FALSE(m_Adapter->MessageOptionalRelationMissing(true));
    EXPECT_TRUE(m_Adapter->MessageOptionalRelationMissing(true));
}
