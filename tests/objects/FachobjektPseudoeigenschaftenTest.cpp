// What an object of a dataset carries beside its type's properties (the user
// attribute, the links to foreign objects), the generated "VIAKAT_ID", the
// re-writing of relations that a symbol object stands for, and the data file
// its dataset names.

#include "support/Katalogobjekte.h"
#include "support/Txt.h"

#include "AufzaehlungenDienste.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Metadaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Katalogobjekte;
using VerdilTest::Txt;

namespace {

class FachobjektPseudoeigenschaftenTest : public Katalogobjekte {
protected:
    // Stands in for a foreign object: the links keep only its address.
    Fremdobjekt* Fremd(int i) { return reinterpret_cast<Fremdobjekt*>(&m_aFremde[i]); }
    // The addresses the object's links hold, in set order.
    static std::vector<unsigned long long> Verknuepfungen(Fachobjekt const* objekt)
    {
        std::vector<unsigned long long> adressen;
        if (AnyType const* wert = FachobjektZugriff::Suche(objekt, 0xFFFE))
            for (unsigned long long a : wert->Gib<Menge<unsigned long long>>())
                adressen.push_back(a);
        return adressen;
    }
    unsigned long long Adresse(int i) { return reinterpret_cast<unsigned long long>(Fremd(i)); }

    long m_aFremde[2] = {};
};

} // namespace

TEST_F(FachobjektPseudoeigenschaftenTest, Benutzerattribut_AnswersTheSmallestValueEverSet)
{
    struct Fall {
        std::vector<unsigned long long> gesetzt;
        unsigned long long erwartet;
    };
    std::vector<Fall> const faelle = {
        {{}, 0xFFFFFFFFFFFFFFFFull},
        {{7}, 7},
        {{7, 3}, 3},
        {{3, 7}, 3},
    };
    for (Fall const& f : faelle) {
        Fachobjekt* strasse = NeuImBestand("Strasse");
        for (unsigned long long w : f.gesetzt)
            strasse->SetzeBenutzerattribut(w);
        EXPECT_EQ(strasse->GibBenutzerattribut(), f.erwartet) << f.gesetzt.size();
        // Neither a change of the object's data nor a property of its type.
        EXPECT_EQ(strasse->IstGeaendert(), false);
        EXPECT_FALSE(strasse->HatEigenschaft(Text("{Benutzerattribut}")));
    }
}

TEST_F(FachobjektPseudoeigenschaftenTest, Verknuepfe_KeepsEachForeignObjectOnceAndLoeseTakesItOut)
{
    Fachobjekt* strasse = NeuImBestand("Strasse");
    EXPECT_FALSE(strasse->Verknuepfe(nullptr));
    EXPECT_FALSE(strasse->Loese(nullptr));
    EXPECT_EQ(FachobjektZugriff::GibWerte(strasse), nullptr);

    EXPECT_TRUE(strasse->Verknuepfe(Fremd(0)));
    EXPECT_TRUE(strasse->Verknuepfe(Fremd(0)));
    EXPECT_TRUE(strasse->Verknuepfe(Fremd(1)));
    std::vector<unsigned long long> beide = {Adresse(0), Adresse(1)};
    std::sort(beide.begin(), beide.end());
    EXPECT_EQ(Verknuepfungen(strasse), beide);

    EXPECT_TRUE(strasse->Loese(Fremd(0)));
    EXPECT_EQ(Verknuepfungen(strasse), std::vector<unsigned long long>{Adresse(1)});
    // A link that is not there is no error.
    EXPECT_TRUE(strasse->Loese(Fremd(0)));
    EXPECT_EQ(Verknuepfungen(strasse), std::vector<unsigned long long>{Adresse(1)});
    // The links do not travel with a copy.
    Fachobjekt* kopie = strasse->Kopiere(Bestand());
    EXPECT_TRUE(Verknuepfungen(kopie).empty());
}

TEST_F(FachobjektPseudoeigenschaftenTest, SetzeVIAKATID_GivesAGuidOnlyWhereThereIsNoIdentifier)
{
    Text const name("VIAKAT_ID");
    Fachobjekt* neu = NeuImBestand("Strasse");
    neu->SetzeVIAKATID();
    std::string const guid = Txt(neu->Gib(name)->Gib<Text>());
    ASSERT_EQ(guid.size(), 32u);
    for (char c : guid)
        EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << guid;
    // Called again, and on another object: kept, and another one.
    neu->SetzeVIAKATID();
    EXPECT_EQ(Txt(neu->Gib(name)->Gib<Text>()), guid);
    Fachobjekt* zweite = NeuImBestand("Strasse");
    zweite->SetzeVIAKATID();
    EXPECT_NE(Txt(zweite->Gib(name)->Gib<Text>()), guid);

    // An identifier the object has stays, an empty one too.
    for (char const* vorhanden : {"DE-1234", ""}) {
        Fachobjekt* mit = NeuImBestand("Strasse");
        mit->Setze(name, WertPtr(AnyType::Erzeuge<Text>(Text(vorhanden))).get());
        mit->SetzeVIAKATID();
        EXPECT_EQ(Txt(mit->Gib(name)->Gib<Text>()), vorhanden);
    }

    // A type without the property is left alone.
    Fachobjekt* ohne = NeuImBestand("Strassenbezeichnung");
    ASSERT_FALSE(ohne->HatEigenschaft(name));
    ohne->SetzeVIAKATID();
    EXPECT_EQ(FachobjektZugriff::GibWerte(ohne), nullptr);
}

TEST_F(FachobjektPseudoeigenschaftenTest, GibVersionHatObjektartAndHatTypAnswerForTheType)
{
    Fachobjekt* strasse = NeuImBestand("Strasse");
    EXPECT_EQ(*strasse->GibVersion(), *m_Version);
    EXPECT_FALSE(strasse->HatObjektart(nullptr));
    EXPECT_FALSE(strasse->HatTyp(nullptr));
}

TEST_F(FachobjektPseudoeigenschaftenTest, FachobjektEinsetzen_WritesTheRoadsRelationsAgain)
{
    VersionHalter express(Version::Erzeuge(1, 15, 0));
    Fachobjekt* symbol = NeuImBestand("Strasse_Symbol", express.get());
    Fachobjekt* strasse = NeuImBestand("Strasse", express.get());
    Fachobjekt* bezeichnung = NeuImBestand("Strassenbezeichnung", express.get());
    Text const hin("hat_Strassenbezeichnung"), zurueck("von_Strasse");
    strasse->Setze(hin, Bezug(bezeichnung).get());
    ASSERT_EQ(bezeichnung->Gib(zurueck)->GibAnzahl(), 1u);
    // Taking the road out of the partner leaves the road's own relation.
    bezeichnung->Loesche(zurueck, Bezug(strasse).get());
    ASSERT_TRUE(bezeichnung->Gib(zurueck)->IstUnbelegt());

    FachobjektZugriff::FachobjektEinsetzen(symbol, strasse);
    EXPECT_EQ(bezeichnung->Gib(zurueck)->GibAnzahl(), 1u);
    EXPECT_TRUE(bezeichnung->IstEnthalten(zurueck, Bezuege(false, {strasse}).get()));
    EXPECT_EQ(strasse->Gib(hin)->GibAnzahl(), 1u);

    // A type that stands for nothing, and no object, change nothing.
    bezeichnung->Loesche(zurueck, Bezug(strasse).get());
    FachobjektZugriff::FachobjektEinsetzen(bezeichnung, strasse);
    FachobjektZugriff::FachobjektEinsetzen(symbol, nullptr);
    EXPECT_TRUE(bezeichnung->Gib(zurueck)->IstUnbelegt());
}

TEST_F(FachobjektPseudoeigenschaftenTest, Metadaten_AreTheDatasetsOwnCopyAndNameItsDataFile)
{
    Datenbestand* bestand = Bestand();
    EXPECT_TRUE(bestand->GibMetadaten().GibDateiname().AlsString().empty());
    EXPECT_TRUE(bestand->GibMetadaten().Gib(md_author).empty());

    Metadaten* gelesen = Metadaten::Erzeuge();
    gelesen->Setze(md_author, Text("Amt"));
    gelesen->SetzeDateiname(Text("/ablage/netz.xml"));
    bestand->SetzeMetadaten(*gelesen);
    bestand->SetzeMetadaten(bestand->GibMetadaten());
    gelesen->Loesche();
    gelesen->Vernichte();

    EXPECT_EQ(Txt(bestand->GibMetadaten().GibDateiname()), "/ablage/netz.xml");
    ASSERT_EQ(bestand->GibMetadaten().Gib(md_author).size(), 1u);
    EXPECT_EQ(Txt(bestand->GibMetadaten().Gib(md_author).front()), "Amt");

    EXPECT_EQ(Txt(FachobjektZugriff::GibDatendatei(NeuImBestand("Strasse"))), "/ablage/netz.xml");
    EXPECT_EQ(Txt(FachobjektZugriff::GibDatendatei(Neu("Strasse"))), "");
}
