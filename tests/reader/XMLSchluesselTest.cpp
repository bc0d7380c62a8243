// References to key-table entries by URN, embedded entry element and bare key.

#include "Ausnahmen.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;
using VerdilTest::ErwarteAusnahme;

namespace {

class XMLSchluesselTest : public VerdilTest::Adapterfixture {
protected:
    void Lies(Fachobjekt* objekt, std::string const& xml) { LiesEigenschaft(objekt, xml); }
    // Gives the entry only if the property names exactly one. None and several both give null, so
    // the callers' check for null also catches an entry added twice.
    Fachobjekt* Eintrag(Fachobjekt* objekt, char const* name)
    {
        std::vector<Fachobjekt*> const eintraege = Objekte(objekt->Gib(Text(name)));
        return eintraege.size() == 1 ? eintraege[0] : nullptr;
    }
};

} // namespace

TEST_F(XMLSchluesselTest, ABareKeyFindsOrMakesOneEntryPerKey)
{
    OeffneDokument(2, 19);
    Fachobjekt* s1 = Neu("Strassenbezeichnung", "S1");
    Fachobjekt* s2 = Neu("Strassenbezeichnung", "S2");
    // The two keys differ by a leading blank, which is dropped: both objects must arrive at the
    // key A.
    Lies(s1, "<Strassenklasse>A</Strassenklasse>");
    Lies(s2, "<Strassenklasse> A</Strassenklasse>");
    Fachobjekt* a = Eintrag(s1, "Strassenklasse");
    ASSERT_NE(a, nullptr);
    // The identifier is made of the table's type, a dot and the key.
    EXPECT_EQ(a->GibObjektId().AlsString(), "Strassenklasse.A");
    EXPECT_EQ(a->GibDatenbestand(), m_Bestand.get());
    EXPECT_EQ(a->Gib(Text("Kennung"))->Gib<Text>().AlsString(), "A");
    // Compares pointers: the second reference must yield the very same object, not an equal one.
    EXPECT_EQ(Eintrag(s2, "Strassenklasse"), a);
}

TEST_F(XMLSchluesselTest, AUrnMakesAnEntryOnlyForAKeyTheTableHolds)
{
    OeffneDokument(1, 15);
    Fachobjekt* element = Neu("Linie_Flaechenelement", "L");
    // The last part of the URN names the table and the key, Linienfunktion and 1; the key is then
    // stored as a number.
    Lies(element, "<bei_Linienfunktion xlink:href=\"urn:x-viakat:object:Linienfunktion.1\"/>");
    Fachobjekt* eins = Eintrag(element, "bei_Linienfunktion");
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(eins->Gib(Text("Kennung"))->Gib<int>(), 1);
    // The entry lies in the dataset, where the next reference to the key finds it.
    EXPECT_EQ(eins->GibDatenbestand(), m_Bestand.get());
    Fachobjekt* zweites = Neu("Linie_Flaechenelement", "L2");
    Lies(zweites, "<bei_Linienfunktion xlink:href=\"urn:x-viakat:object:Linienfunktion.1\"/>");
    EXPECT_EQ(Eintrag(zweites, "bei_Linienfunktion"), eins);
    // Three ways to miss: 12345678901 exceeds the largest 32-bit value, 2147483647; +1 would read
    // as 1 in a plain number conversion but is not accepted as the key 1; and the last one has
    // another namespace.
    for (char const* verweis : {"urn:x-viakat:object:Linienfunktion.12345678901",
                                "urn:x-viakat:object:Linienfunktion.+1", "urn:anders:Linienfunktion.1"}) {
        SCOPED_TRACE(verweis);
        Fachobjekt* anderes = Neu("Linie_Flaechenelement");
        // Without an entry the reading of the property fails, and the message names both the
        // property and the URN.
        ErwarteAusnahme<ObjectToUriNotAvailable>(
            [&] { Lies(anderes, std::string("<bei_Linienfunktion xlink:href=\"") + verweis + "\"/>"); }, 0xA0499002u,
            mt_fehler,
            std::string("Der Schlüsseltabellen-Verweis bei_Linienfunktion zu URI ") + verweis +
                " konnte nicht aufgelöst werden.");
    }
}

TEST_F(XMLSchluesselTest, AnEmbeddedEntryElementMakesTheEntryWithItsTexts)
{
    OeffneDokument(1, 15);
    Fachobjekt* bezeichnung = Neu("Strassenbezeichnung", "S");
    // The outer element is the property and the inner one the entry, whose type happens to have
    // the same name. The key in Kennung also forms the identifier, Strassenklasse.L.
    Lies(bezeichnung, "<Strassenklasse><Strassenklasse><Kennung>L</Kennung><Langtext>Landesstrasse</Langtext>"
                      "</Strassenklasse></Strassenklasse>");
    Fachobjekt* l = Eintrag(bezeichnung, "Strassenklasse");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->GibObjektId().AlsString(), "Strassenklasse.L");
    EXPECT_EQ(l->Gib(Text("Langtext"))->Gib<Text>().AlsString(), "Landesstrasse");
    // A second element with the same key finds the same entry.
    Fachobjekt* zweite = Neu("Strassenbezeichnung", "S2");
    // Gives the key alone, without Langtext, so the match can rest only on Kennung.
    Lies(zweite, "<Strassenklasse><Strassenklasse><Kennung>L</Kennung></Strassenklasse></Strassenklasse>");
    EXPECT_EQ(Eintrag(zweite, "Strassenklasse"), l);
    // A class the version does not know is reported, and its entry cannot be made.
    EXPECT_EQ(VerdilTest::Fange<NichtInVIAKATVersion>([&] {
                  // The unknown name stands in the place of the inner element, where the type of
                  // the entry is read.
                  Lies(zweite, "<Strassenklasse><Gibtsnicht><Kennung>L</Kennung></Gibtsnicht></Strassenklasse>");
              }).code,
              0xA0492002u);
    // The message naming the class comes in addition to the exception caught above.
    EXPECT_EQ(Meldungen("Objektart Gibtsnicht wurde nicht gefunden."), 1);
}
