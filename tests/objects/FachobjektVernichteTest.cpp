/*
 * Checks what destroying a Fachobjekt does to the objects it is related to. The fixture defines
 * two types with mutually inverse properties, and the tests write both sides of a relation
 * straight into the value records, so a side can be left out or made to contradict the other.
 * After the destruction they look at the partner's values, its change marks and the warnings
 * collected by the listener. Objects from Neu are destroyed in TearDown, so a test that destroys
 * one by a direct call has to take it out of objekte itself.
 */
#include "support/KatalogPruefer.h"
#include "support/Mithoerer.h"

#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Koordinate.h"
#include "Menge.h"
#include "PasIdentifizierer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

// A road refers to partner objects by a single reference, a set and a list;
// each partner holds the inverse relation in the matching form.
class FachobjektVernichteTest : public MitMithoerer {
protected:
    void SetUp() override
    {
        MitMithoerer::SetUp();
        // Both types must exist before the first property is added, because each relation below
        // carries a pointer to the partner type.
        strasse = katalog.ErzeugeArt("Strasse");
        partner = katalog.ErzeugeArt("Partner");
        // The fifth entry names the property on the partner type that points back. Einzel and
        // ZurStrasse name each other, as do Mehrere with InStrassen and Folge with InFolge, and
        // both halves of a pair use the same aggregation.
        KatalogPruefer::FuegeHinzu(strasse,
                                   {"Einzel", typ_fachobjekt, agg_ohne, imp_schema, "ZurStrasse", partner});
        KatalogPruefer::FuegeHinzu(strasse,
                                   {"Mehrere", typ_fachobjekt, agg_menge, imp_schema, "InStrassen", partner});
        KatalogPruefer::FuegeHinzu(strasse,
                                   {"Folge", typ_fachobjekt, agg_liste, imp_schema, "InFolge", partner});
        KatalogPruefer::FuegeHinzu(strasse, {"Name", typ_string});
        KatalogPruefer::FuegeHinzu(partner,
                                   {"ZurStrasse", typ_fachobjekt, agg_ohne, imp_schema, "Einzel", strasse});
        KatalogPruefer::FuegeHinzu(partner,
                                   {"InStrassen", typ_fachobjekt, agg_menge, imp_schema, "Mehrere", strasse});
        KatalogPruefer::FuegeHinzu(partner,
                                   {"InFolge", typ_fachobjekt, agg_liste, imp_schema, "Folge", strasse});
    }
    void TearDown() override
    {
        // Runs before the base fixture is taken down. Warnings raised by these destructions are
        // not examined, so tests may leave one-sided relations behind. The pointers stay in the
        // vector, which is harmless because gtest builds a new fixture for each test.
        for (Fachobjekt* objekt : objekte)
            objekt->Vernichte();
        MitMithoerer::TearDown();
    }

    Fachobjekt* Neu(Objektart const* art)
    {
        objekte.push_back(FachobjektZugriff::Erzeuge(art));
        return objekte.back();
    }
    // Destroys one object made by Neu.
    void Vernichte(Fachobjekt* objekt)
    {
        // Taken out first, otherwise TearDown would destroy the same object a second time.
        std::erase(objekte, objekt);
        objekt->Vernichte();
    }
    // Gives the value inside the object's own record for writing. This goes past the setter, so
    // the inverse side stays as it is and the test has to write it separately. Use the reference
    // at once, since adding another record can move the records.
    static AnyType& Satz(Fachobjekt* objekt, char const* name)
    {
        return FachobjektZugriff::GibSatz(objekt, Text(name)).m_Wert;
    }
    // Writes one side of a set relation only. A target given twice ends up in the set once, unlike
    // in SetzeListe, which keeps order and repetitions.
    static void SetzeMenge(Fachobjekt* objekt, char const* name, std::vector<Fachobjekt*> const& ziele)
    {
        Menge<Fachobjekt*> menge;
        for (Fachobjekt* ziel : ziele)
            menge.insert(ziel);
        Satz(objekt, name).Setze<Menge<Fachobjekt*>>(menge);
    }
    static void SetzeListe(Fachobjekt* objekt, char const* name, std::vector<Fachobjekt*> const& ziele)
    {
        Liste<Fachobjekt*> liste;
        for (Fachobjekt* ziel : ziele)
            liste.push_back(ziel);
        Satz(objekt, name).Setze<Liste<Fachobjekt*>>(liste);
    }
    // Brings a relation of any form into one vector so that tests can compare it directly. An
    // unset value gives an empty vector, so a test that must tell unset from an empty container
    // asks IstUnbelegt instead.
    static std::vector<Fachobjekt*> Elemente(Fachobjekt* objekt, char const* name)
    {
        std::vector<Fachobjekt*> ergebnis;
        AnyType const* wert = objekt->Gib(Text(name));
        // Order is asked before multiplicity, so an ordered value is read as Liste even if it also
        // counts as multi-valued.
        if (wert->IstGeordnet()) {
            for (Fachobjekt* element : wert->Gib<Liste<Fachobjekt*>>())
                ergebnis.push_back(element);
        } else if (wert->IstMehrwertig()) {
            for (Fachobjekt* element : wert->Gib<Menge<Fachobjekt*>>())
                ergebnis.push_back(element);
        } else if (!wert->IstUnbelegt()) {
            ergebnis.push_back(wert->Gib<Fachobjekt*>());
        }
        return ergebnis;
    }
    // Sets the whole flag word to zero, not just the change marker, so that Marken afterwards
    // shows only what the destruction itself has set.
    static void LoescheMarken(Fachobjekt* objekt) { FachobjektZugriff::SetzeFlaggen(objekt, 0); }
    static uint16_t Marken(Fachobjekt* objekt) { return FachobjektZugriff::GibFlaggen(objekt); }

    // Returns the texts of the messages collected so far and checks type and number of each on the
    // way. A message that is not a plain warning therefore fails the test even where its text
    // matches.
    std::vector<std::string> Warnungen() const
    {
        std::vector<std::string> texte;
        for (Mithoerer::Eintrag const& eintrag : hoerer->meldungen) {
            EXPECT_EQ(eintrag.typ, mt_warnung);
            EXPECT_EQ(eintrag.nummer, -1);
            texte.push_back(eintrag.text);
        }
        return texte;
    }

    KatalogPruefer katalog;
    Objektart* strasse = nullptr;
    Objektart* partner = nullptr;
    std::vector<Fachobjekt*> objekte;
};

// Builds the expected warning for an inverse that does not contain the destroyed object. The first
// type is fixed as Strasse, so it fits only when a road is destroyed; eigenschaft is the road's
// property, not the partner's.
std::string NichtGefunden(char const* eigenschaft, char const* partnerart)
{
    return std::string("Bei einem Fachobjekt mit Objektart Strasse wurde zur Eigenschaft ") + eigenschaft +
        " die inverse Relation im Partnerobjekt mit Objektart " + partnerart + " nicht gefunden.";
}

} // namespace

TEST_F(FachobjektVernichteTest, Vernichte_TakesTheObjectOutOfSingleSetAndListInverses)
{
    Fachobjekt* s = Neu(strasse);
    Fachobjekt* andere = Neu(strasse);
    Fachobjekt* einzel = Neu(partner);
    Fachobjekt* menge = Neu(partner);
    Fachobjekt* nurS = Neu(partner);
    Fachobjekt* folge = Neu(partner);

    Satz(s, "Einzel").Setze<Fachobjekt*>(einzel);
    SetzeMenge(s, "Mehrere", {menge, nurS});
    SetzeListe(s, "Folge", {folge});
    Satz(einzel, "ZurStrasse").Setze<Fachobjekt*>(s);
    SetzeMenge(menge, "InStrassen", {s, andere});
    SetzeMenge(nurS, "InStrassen", {s});
    // The object stands in the list twice, around the bystander. Both entries have to go, which
    // turns {s, andere, s} into {andere}.
    SetzeListe(folge, "InFolge", {s, andere, s});
    for (Fachobjekt* p : {einzel, menge, nurS, folge})
        LoescheMarken(p);

    Vernichte(s);

    EXPECT_TRUE(Warnungen().empty());
    EXPECT_TRUE(einzel->Gib(Text("ZurStrasse"))->IstUnbelegt());
    EXPECT_EQ(Elemente(menge, "InStrassen"), std::vector<Fachobjekt*>{andere});
    // Losing its last element makes the property unset; no empty set is left behind.
    EXPECT_TRUE(nurS->Gib(Text("InStrassen"))->IstUnbelegt());
    EXPECT_EQ(Elemente(folge, "InFolge"), std::vector<Fachobjekt*>{andere});
    // Only the change marker: the partners were not changed by a setter.
    for (Fachobjekt* p : {einzel, menge, nurS, folge})
        EXPECT_EQ(Marken(p), Fachobjekt::kVeraendert);
}

TEST_F(FachobjektVernichteTest, Vernichte_ListOfTheObjectOnlyBecomesUnset)
{
    Fachobjekt* s = Neu(strasse);
    Fachobjekt* folge = Neu(partner);
    SetzeListe(s, "Folge", {folge});
    // Removing both entries leaves nothing, and as with the set the property must then read as
    // unset rather than as an empty list.
    SetzeListe(folge, "InFolge", {s, s});

    Vernichte(s);

    EXPECT_TRUE(Warnungen().empty());
    EXPECT_TRUE(folge->Gib(Text("InFolge"))->IstUnbelegt());
}

TEST_F(FachobjektVernichteTest, Vernichte_MissingPartnerIsReportedAndTheOthersAreStillCleaned)
{
    Fachobjekt* s = Neu(strasse);
    Fachobjekt* weg = Neu(partner);
    Fachobjekt* da = Neu(partner);
    Satz(s, "Einzel").Setze<Fachobjekt*>(weg);
    SetzeMenge(s, "Mehrere", {da});
    SetzeMenge(da, "InStrassen", {s});
    // The partner has no inverse record, so its destruction leaves the reference in s untouched
    // and adds no warning. When s follows, Einzel leads to an object that is gone, and Mehrere
    // must still be cleaned.
    Vernichte(weg);

    Vernichte(s);

    EXPECT_EQ(Warnungen(),
              std::vector<std::string>{"Der Relationspartner zur Eigenschaft Einzel bei Fachobjekt mit "
                                       "Objektart Strasse fehlt."});
    EXPECT_TRUE(da->Gib(Text("InStrassen"))->IstUnbelegt());
}

TEST_F(FachobjektVernichteTest, Vernichte_InconsistentPartnersAreReportedOnce)
{
    struct Fall {
        char const* name;
        // Builds the partner side; s is the object to destroy, andere a bystander.
        std::function<void(Fachobjekt* s, Fachobjekt* p, Fachobjekt* andere)> baue;
        // The road's property that is to hold p; it selects the branch in the loop that writes the
        // road's side.
        char const* relation;
        std::vector<std::string> warnungen;
    };
    std::string const falscherTyp =
        std::string("Datentyp zur Eigenschaft ZurStrasse bei Fachobjekt mit Objektart "
                    "Partner hat den falschen Typ ") +
        AlsText(typ_integer).AlsString() + ", erwartet wird " + AlsText(typ_fachobjekt).AlsString();
    // A missing record, a reference to another road and a container without s all count as not
    // found. A value of another type is reported with its type instead, and an emptied record
    // falls under this too, as typ_leer, although a record that never existed does not. A
    // coordinate in place of the reference passes without a warning.
    std::vector<Fall> const faelle = {
        {"no record in the partner",
         [](Fachobjekt*, Fachobjekt*, Fachobjekt*) {},
         "Einzel",
         {NichtGefunden("Einzel", "Partner")}},
        {"single points elsewhere",
         [](Fachobjekt*, Fachobjekt* p, Fachobjekt* andere) {
             Satz(p, "ZurStrasse").Setze<Fachobjekt*>(andere);
         },
         "Einzel",
         {NichtGefunden("Einzel", "Partner")}},
        {"set without the object",
         [](Fachobjekt*, Fachobjekt* p, Fachobjekt* andere) { SetzeMenge(p, "InStrassen", {andere}); },
         "Mehrere",
         {NichtGefunden("Mehrere", "Partner")}},
        {"list without the object",
         [](Fachobjekt*, Fachobjekt* p, Fachobjekt* andere) { SetzeListe(p, "InFolge", {andere}); },
         "Folge",
         {NichtGefunden("Folge", "Partner")}},
        {"wrong element type",
         [](Fachobjekt*, Fachobjekt* p, Fachobjekt*) { Satz(p, "ZurStrasse").Setze<int>(3); },
         "Einzel",
         {falscherTyp}},
        {"relation held as coordinate",
         [](Fachobjekt*, Fachobjekt* p, Fachobjekt*) {
             Satz(p, "ZurStrasse").Setze<Koordinate>(Koordinate());
         },
         "Einzel",
         {}},
        {"emptied record",
         [](Fachobjekt*, Fachobjekt* p, Fachobjekt*) { Satz(p, "ZurStrasse").Loesche(); },
         "Einzel",
         {std::string("Datentyp zur Eigenschaft ZurStrasse bei Fachobjekt mit Objektart Partner hat den "
                      "falschen Typ ") +
          AlsText(typ_leer).AlsString() + ", erwartet wird " + AlsText(typ_fachobjekt).AlsString()}},
    };
    for (Fall const& fall : faelle) {
        // Destroying p and andere at the end of a case can itself raise warnings, as p may still
        // refer to andere. They must not be counted for the next case.
        hoerer->meldungen.clear();
        Fachobjekt* s = Neu(strasse);
        Fachobjekt* p = Neu(partner);
        Fachobjekt* andere = Neu(strasse);
        if (std::string(fall.relation) == "Einzel")
            Satz(s, "Einzel").Setze<Fachobjekt*>(p);
        else if (std::string(fall.relation) == "Mehrere")
            SetzeMenge(s, "Mehrere", {p});
        else
            SetzeListe(s, "Folge", {p});
        fall.baue(s, p, andere);

        Vernichte(s);

        EXPECT_EQ(Warnungen(), fall.warnungen) << fall.name;
        Vernichte(p);
        Vernichte(andere);
    }
}

TEST_F(FachobjektVernichteTest, Vernichte_ListRelationWithSetInverseWithoutTheObjectIsSilent)
{
    Objektart* gruppe = katalog.ErzeugeArt("Gruppe");
    KatalogPruefer::FuegeHinzu(strasse,
                               {"Gruppen", typ_fachobjekt, agg_liste, imp_schema, "Mitglieder", gruppe});
    KatalogPruefer::FuegeHinzu(gruppe,
                               {"Mitglieder", typ_fachobjekt, agg_menge, imp_schema, "Gruppen", strasse});
    Fachobjekt* s = Neu(strasse);
    Fachobjekt* g = Neu(gruppe);
    Fachobjekt* andere = Neu(strasse);
    SetzeListe(s, "Gruppen", {g});
    // The group does not know s, yet no warning is expected: with a list on one side and a set on
    // the other the mismatch is passed over, while the cases with equal forms on both sides report
    // it.
    SetzeMenge(g, "Mitglieder", {andere});

    Vernichte(s);

    EXPECT_TRUE(Warnungen().empty());
    EXPECT_EQ(Elemente(g, "Mitglieder"), std::vector<Fachobjekt*>{andere});
}

TEST_F(FachobjektVernichteTest, Vernichte_PartnerTypeWithoutTheInverseIsReported)
{
    // The partner type has just an unrelated property, so the inverse name Zurueck cannot be
    // resolved there. The warning is the same as for a partner whose inverse lacks the object.
    Objektart* fremd = katalog.ErzeugeArt("Fremd", {{"Irgendwas", typ_integer}});
    KatalogPruefer::FuegeHinzu(strasse, {"Zu", typ_fachobjekt, agg_ohne, imp_schema, "Zurueck", fremd});
    Fachobjekt* s = Neu(strasse);
    Fachobjekt* f = Neu(fremd);
    Satz(s, "Zu").Setze<Fachobjekt*>(f);

    Vernichte(s);

    EXPECT_EQ(Warnungen(), std::vector<std::string>{NichtGefunden("Zu", "Fremd")});
}

TEST_F(FachobjektVernichteTest, Vernichte_SwappedOutObjectLeavesItsPartnersAlone)
{
    Fachobjekt* s = Neu(strasse);
    Fachobjekt* einzel = Neu(partner);
    Satz(s, "Einzel").Setze<Fachobjekt*>(einzel);
    Satz(einzel, "ZurStrasse").Setze<Fachobjekt*>(s);
    LoescheMarken(einzel);
    // The test calls the object's own Vernichte below, so it has to leave the list by hand.
    std::erase(objekte, s);
    FachobjektZugriff::SetzeFlagge(s, Fachobjekt::kAusgelagert, true);

    s->Vernichte();

    EXPECT_TRUE(Warnungen().empty());
    // Neither the change marker nor the reference may be touched: swapping an object out does not
    // end its relations.
    EXPECT_EQ(Marken(einzel), 0);
    EXPECT_FALSE(einzel->Gib(Text("ZurStrasse"))->IstUnbelegt());
    // The partner still holds the handle; clear it before the partner goes.
    Satz(einzel, "ZurStrasse").Loesche();
}

TEST_F(FachobjektVernichteTest, Vernichte_SwappedOutObjectKeepsItsProxyInTheIdentifierTable)
{
    Fachobjekt* s = Neu(strasse);
    std::erase(objekte, s);
    s->Referenziere();
    // Read while the object exists; after the destruction the number is the only way left to reach
    // its entry.
    uint64_t const nummer = s->GibIdentifizierer();
    FachobjektZugriff::SetzeFlagge(s, Fachobjekt::kAusgelagert, true);

    s->Vernichte();

    VerdilObjekt* vertreter = VerdilObjekt::SucheIdentifizierer(nummer);
    // Stops the test here, since the following lines use the pointer.
    ASSERT_NE(vertreter, nullptr);
    EXPECT_EQ(vertreter->GibKlassenname().AlsString(), "ObjektVertreter");
    // The test's reference was the last: the proxy goes with it.
    vertreter->Dereferenziere();
    EXPECT_EQ(VerdilObjekt::SucheIdentifizierer(nummer), nullptr);
}

TEST_F(FachobjektVernichteTest, Vernichte_RefusedDestructionLeavesPartnersAndStoreIntact)
{
    Fachobjekt* s = Neu(strasse);
    Fachobjekt* einzel = Neu(partner);
    Satz(s, "Einzel").Setze<Fachobjekt*>(einzel);
    Satz(einzel, "ZurStrasse").Setze<Fachobjekt*>(s);
    FachobjektZugriff::Schuetze(s, true);

    EXPECT_THROW(s->Vernichte(), ObjektGesichert);

    EXPECT_EQ(einzel->Gib(Text("ZurStrasse"))->Gib<Fachobjekt*>(), s);
    // The way through the identifier and back must still give the same object, so the refused call
    // has not removed it from the store.
    EXPECT_EQ(static_cast<Fachobjekt*>(PasIdentifizierer(s)), s);
    // The object is still in objekte; with the protection left on, the call in TearDown would be
    // refused as well.
    FachobjektZugriff::Schuetze(s, false);
}
