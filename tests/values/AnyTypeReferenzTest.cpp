// References to domain objects in property values (type 18): held as page-store
// identifiers, resolved on every read, null where the object is gone; the
// unresolved identifier readers and setters; ownership on clearing; the
// enumerators over references.

#include "AnyType.h"

#include "GeometrieEnumerator.h"
#include "GeoPunkt.h"
#include "PasIdentifizierer.h"
#include "TextEnumerator.h"
#include "support/AnyEnumeratorProbe.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

// The elements of a set or list, in its order.
template <class C>
auto Inhalt(C const& c)
{
    std::vector<std::remove_cvref_t<decltype(*c.begin())>> werte;
    for (auto it = c.begin(); it != c.end(); ++it)
        werte.push_back(*it);
    return werte;
}

class AnyTypeReferenz : public ::testing::Test {
protected:
    static Fachobjekt* F(int i) { return Probe<Fachobjekt*>::Wert(i); }

    // A further object, for a test that removes it.
    Fachobjekt* Neu(char const* id) { return m_Proben.Neu(id); }

    // A set (false) or list (true) of references to the objects, in this order.
    static WertPtr Container(bool liste, std::vector<Fachobjekt*> const& objekte)
    {
        WertPtr v(AnyType::Erzeuge(liste));
        for (Fachobjekt* f : objekte)
            v->FuegeHinzu<Fachobjekt*>(f);
        return v;
    }

    FachobjektProben m_Proben;
};

TEST_F(AnyTypeReferenz, ARemovedObjectReadsAsNullButKeepsItsIdentifier)
{
    Fachobjekt* weg = Neu("weg");
    PasIdentifizierer const kennung(weg);
    WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(weg));
    EXPECT_EQ(einzeln->GibTyp(), typ_fachobjekt);
    EXPECT_EQ(einzeln->Gib<Fachobjekt*>(), weg);
    EXPECT_EQ(Txt(einzeln->GibText()), "weg");

    weg->Vernichte();
    EXPECT_EQ(einzeln->Gib<Fachobjekt*>(), nullptr);
    EXPECT_EQ(einzeln->GibAnfangswert<Fachobjekt*>(), nullptr);
    EXPECT_EQ(einzeln->GibBei<Fachobjekt*>(0), nullptr);
    EXPECT_TRUE(einzeln->IstEnthalten<Fachobjekt*>(nullptr));
    EXPECT_EQ(Txt(einzeln->GibText()), "");
    EXPECT_EQ(einzeln->GibAnzahl(), 1u);
    // The identifier itself stays, unresolved.
    EXPECT_TRUE(einzeln->Gib<PasIdentifizierer>() == kennung);
    EXPECT_FALSE(einzeln->Gib<PasIdentifizierer>() == PasIdentifizierer());
}

TEST_F(AnyTypeReferenz, AListWithAnUnresolvableMiddleReadsNullInTheMiddle)
{
    Fachobjekt* mitte = Neu("mitte");
    PasIdentifizierer const kennung(mitte);
    WertPtr liste = Container(true, {F(0), mitte, F(2)});
    mitte->Vernichte();

    std::vector<Fachobjekt*> const erwartet = {F(0), nullptr, F(2)};
    EXPECT_EQ(Inhalt(liste->Gib<Liste<Fachobjekt*>>()), erwartet);
    Fachobjekt* alle[3] = {};
    liste->GibAlle<Fachobjekt*>(alle);
    EXPECT_EQ(std::vector<Fachobjekt*>(alle, alle + 3), erwartet);
    EXPECT_EQ(liste->GibBei<Fachobjekt*>(1), nullptr);
    EXPECT_EQ(liste->GibBei<Fachobjekt*>(2), F(2));
    EXPECT_EQ(Txt(liste->GibText()), "FachobjektListe[F1,,F3]");

    // The identifiers are handed out whether or not their objects exist.
    std::vector<PasIdentifizierer> const kennungen = Inhalt(liste->Gib<Liste<PasIdentifizierer>>());
    ASSERT_EQ(kennungen.size(), 3u);
    EXPECT_TRUE(kennungen[0] == PasIdentifizierer(F(0)));
    EXPECT_TRUE(kennungen[1] == kennung);
    EXPECT_TRUE(kennungen[2] == PasIdentifizierer(F(2)));

    // The walk reads null for the gone object and goes on.
    Enumerator* e = liste->GibEnumerator();
    EXPECT_EQ(Txt(e->GibKlassenname()), "AnyEnumerator<Fachobjekt*>");
    std::vector<Fachobjekt*> gelesen;
    for (; !e->IstBeendet(); e->Weiter())
        gelesen.push_back(e->GibObjekt<Fachobjekt*>());
    EXPECT_EQ(gelesen, erwartet);
    e->Vernichte();
}

TEST_F(AnyTypeReferenz, ASetReadsAllUnresolvableReferencesAsOneNullElement)
{
    Fachobjekt* a = Neu("a");
    Fachobjekt* b = Neu("b");
    WertPtr menge = Container(false, {a, F(1), b});
    a->Vernichte();
    b->Vernichte();
    EXPECT_EQ(menge->GibAnzahl(), 3u);
    EXPECT_EQ(Inhalt(menge->Gib<Menge<Fachobjekt*>>()), (std::vector<Fachobjekt*>{nullptr, F(1)}));
    EXPECT_EQ(Inhalt(menge->Gib<Menge<PasIdentifizierer>>()).size(), 3u);
}

TEST_F(AnyTypeReferenz, ASetTakesAnObjectOnceAListTwice)
{
    WertPtr menge = Container(false, {F(1), F(1)});
    WertPtr liste = Container(true, {F(1), F(1)});
    EXPECT_EQ(menge->GibAnzahl(), 1u);
    EXPECT_EQ(liste->GibAnzahl(), 2u);
    // A list of one object twice, set as a set of references, is one element.
    Liste<PasIdentifizierer> const kennungen = liste->Gib<Liste<PasIdentifizierer>>();
    Menge<PasIdentifizierer> kennungsmenge;
    for (auto it = kennungen.begin(); it != kennungen.end(); ++it)
        kennungsmenge.insert(*it);
    EXPECT_EQ(kennungsmenge.size(), 1u);
}

TEST_F(AnyTypeReferenz, NullIsStoredAsIdentifierZero)
{
    WertPtr liste(AnyType::Erzeuge(true));
    liste->FuegeHinzu<Fachobjekt*>(nullptr);
    ASSERT_EQ(liste->GibAnzahl(), 1u);
    EXPECT_TRUE(liste->Gib<Liste<PasIdentifizierer>>().front() == PasIdentifizierer());
    EXPECT_EQ(liste->GibAnfangswert<Fachobjekt*>(), nullptr);

    WertPtr menge = Container(false, {nullptr, nullptr});
    EXPECT_EQ(menge->GibAnzahl(), 1u);

    WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(nullptr));
    EXPECT_TRUE(einzeln->Gib<PasIdentifizierer>() == PasIdentifizierer());
    EXPECT_EQ(einzeln->Gib<Fachobjekt*>(), nullptr);
    EXPECT_EQ(Txt(einzeln->GibText()), "");
}

TEST_F(AnyTypeReferenz, RemovalMatchesHandlesWithObjects)
{
    Fachobjekt* weg = Neu("weg");
    WertPtr liste = Container(true, {F(0), weg, F(0)});
    WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(weg));
    weg->Vernichte();

    // A handle that resolves to nothing matches null.
    liste->Loesche<Fachobjekt*>(nullptr);
    EXPECT_EQ(Inhalt(liste->Gib<Liste<Fachobjekt*>>()), (std::vector<Fachobjekt*>{F(0), F(0)}));
    liste->Loesche<Fachobjekt*>(F(0));
    EXPECT_EQ(liste->GibAnzahl(), 1u);
    einzeln->Loesche<Fachobjekt*>(F(1));
    EXPECT_EQ(einzeln->GibAnzahl(), 1u);
    einzeln->Loesche<Fachobjekt*>(nullptr);
    EXPECT_EQ(einzeln->GibTyp(), typ_leer);

    WertPtr menge = Container(false, {F(0), F(1)});
    menge->Loesche<Fachobjekt*>(F(2));
    menge->Loesche<Fachobjekt*>(F(1));
    EXPECT_EQ(Inhalt(menge->Gib<Menge<Fachobjekt*>>()), (std::vector<Fachobjekt*>{F(0)}));
}

// A copy resolves a single reference and stores it again (identifier 0 for a
// gone object); sets and lists copy their identifiers unresolved.
TEST_F(AnyTypeReferenz, CopiesResolveSingleReferencesAndKeepContainerIdentifiers)
{
    Fachobjekt* weg = Neu("weg");
    PasIdentifizierer const kennung(weg);
    WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(weg));
    WertPtr liste = Container(true, {weg, F(0)});
    WertPtr lebend(AnyType::Erzeuge<Fachobjekt*>(F(2)));
    weg->Vernichte();

    WertPtr kopie(einzeln->Kopiere());
    EXPECT_EQ(kopie->GibTyp(), typ_fachobjekt);
    EXPECT_TRUE(kopie->Gib<PasIdentifizierer>() == PasIdentifizierer());
    EXPECT_TRUE(einzeln->Gib<PasIdentifizierer>() == kennung);

    WertPtr listenkopie(liste->Kopiere());
    EXPECT_TRUE(listenkopie->Gib<Liste<PasIdentifizierer>>().front() == kennung);
    EXPECT_TRUE(AnyTypeZugriff::Gleich(*listenkopie, *liste));

    WertPtr lebendkopie(lebend->Kopiere());
    EXPECT_EQ(lebendkopie->Gib<Fachobjekt*>(), F(2));
}

// Single values compare by the objects they resolve to, set and list elements
// by identifier.
TEST_F(AnyTypeReferenz, ComparisonResolvesSingleValuesAndMatchesElementsByIdentifier)
{
    Fachobjekt* a = Neu("a");
    Fachobjekt* b = Neu("b");
    WertPtr einzelnA(AnyType::Erzeuge<Fachobjekt*>(a));
    WertPtr einzelnB(AnyType::Erzeuge<Fachobjekt*>(b));
    WertPtr listeA = Container(true, {a});
    WertPtr listeB = Container(true, {b});
    WertPtr mengeA = Container(false, {a});
    WertPtr mengeB = Container(false, {b});
    EXPECT_FALSE(einzelnA->IstGleich(einzelnB.get()));
    a->Vernichte();
    b->Vernichte();
    EXPECT_TRUE(einzelnA->IstGleich(einzelnB.get())); // both resolve to nothing
    EXPECT_FALSE(listeA->IstGleich(listeB.get()));
    EXPECT_FALSE(mengeA->IstGleich(mengeB.get()));
    EXPECT_TRUE(listeA->IstGleich(listeA.get()));

    WertPtr x = Container(true, {F(0), F(1)});
    WertPtr y = Container(true, {F(1), F(0)});
    EXPECT_TRUE(x->IstGleich(y.get()));
    EXPECT_EQ(x->Vergleiche<Fachobjekt*>(F(0), F(0)), 0);
}

TEST_F(AnyTypeReferenz, IdentifierReadersRefuseOtherShapesAndTypes)
{
    WertPtr liste = Container(true, {F(0)});
    ErwarteAusnahme<TypUngueltig>([&] { liste->Gib<PasIdentifizierer>(); }, Verdil::at_TypUnpassend,
                                  "Datentyp unpassend, vorhanden ist Liste von Zeiger auf Fachobjekt "
                                  "verlangt wird Zeiger auf Fachobjekt");
    ErwarteAusnahme<TypUngueltig>([&] { liste->Gib<Menge<PasIdentifizierer>>(); }, Verdil::at_TypUnpassend,
                                  "Datentyp unpassend, vorhanden ist Liste von Zeiger auf Fachobjekt "
                                  "verlangt wird Menge von Zeiger auf "
                                  "Fachobjekt");
    WertPtr text(AnyType::Erzeuge<Text>(Text("x")));
    ErwarteAusnahme<TypUngueltig>(
        [&] { text->Gib<Liste<Fachobjekt*>>(); }, Verdil::at_TypUnpassend,
        "Datentyp unpassend, vorhanden ist String verlangt wird Liste von Zeiger auf "
        "Fachobjekt");
    EXPECT_EQ(AnyType::TypVon<PasIdentifizierer>(), typ_fachobjekt);
    EXPECT_EQ(AnyType::AggregationVon<Menge<PasIdentifizierer>>(), agg_menge);
    EXPECT_TRUE(liste->IstTypPassend<PasIdentifizierer>());
}

// The kernel's own setters take identifiers as they are, without resolving.
TEST_F(AnyTypeReferenz, IdentifierSettersStoreUnresolvedIdentifiers)
{
    Fachobjekt* weg = Neu("weg");
    PasIdentifizierer const kennung(weg);
    weg->Vernichte();

    WertPtr v(AnyType::Erzeuge<int>(3));
    AnyTypeZugriff::SetzeId(*v, kennung);
    EXPECT_EQ(v->GibTyp(), typ_fachobjekt);
    EXPECT_FALSE(v->IstMehrwertig());
    EXPECT_TRUE(v->Gib<PasIdentifizierer>() == kennung);
    EXPECT_EQ(v->Gib<Fachobjekt*>(), nullptr);

    Liste<PasIdentifizierer> kennungen;
    kennungen.push_back(kennung);
    kennungen.push_back(PasIdentifizierer(F(1)));
    kennungen.push_back(kennung);
    AnyTypeZugriff::SetzeKennungen(*v, kennungen);
    EXPECT_TRUE(v->IstGeordnet());
    EXPECT_EQ(Inhalt(v->Gib<Liste<Fachobjekt*>>()), (std::vector<Fachobjekt*>{nullptr, F(1), nullptr}));

    Menge<PasIdentifizierer> menge;
    menge.insert(kennung);
    menge.insert(PasIdentifizierer(F(1)));
    AnyTypeZugriff::SetzeKennungen(*v, menge);
    EXPECT_EQ(AnyTypeZugriff::Aggregation(*v), agg_menge);
    EXPECT_EQ(v->GibAnzahl(), 2u);
    EXPECT_EQ(AnyTypeZugriff::Sekundaer(*v), 4u);

    // The set and list setters of objects convert each object to its handle.
    Menge<Fachobjekt*> objekte;
    objekte.insert(F(2));
    objekte.insert(F(0));
    v->Setze<Menge<Fachobjekt*>>(objekte);
    EXPECT_EQ(Txt(v->GibText()), "FachobjektMenge[F1,F3]");
    v->Setze<Fachobjekt*>(F(1));
    EXPECT_EQ(AnyTypeZugriff::Sekundaer(*v), 0u);
    EXPECT_EQ(Txt(v->GibText()), "F2");
}

// Clearing an owning value destroys the objects its references resolve to,
// unless the value belongs to an object under destruction.
TEST_F(AnyTypeReferenz, ClearingAnOwningValueDestroysTheReferencedObjects)
{
    struct Fall {
        char const* name;
        int aggregation; // -1 single, 0 set, 1 list
        bool besitzt;
        bool markiert;  // the value is marked deleting
        bool loeschend; // the argument of clear: its domain object goes
        bool vernichtet;
    };
    Fall const faelle[] = {
        {"einzeln, besitzend", -1, true, false, false, true},
        {"Menge, besitzend", 0, true, false, false, true},
        {"Liste, besitzend", 1, true, false, false, true},
        {"Liste, besitzend, Halter geht", 1, true, false, true, true},
        {"einzeln, geteilt", -1, false, false, false, false},
        {"Liste, geteilt", 1, false, false, true, false},
        {"einzeln, im Löschen", -1, true, true, true, false},
        {"Liste, im Löschen", 1, true, true, true, false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Fachobjekt* ziel = Neu("ziel");
        Fachobjekt* weg = Neu("weg");
        WertPtr v(f.aggregation < 0 ? AnyType::Erzeuge<Fachobjekt*>(ziel)
                                    : Container(f.aggregation == 1, {ziel, weg}).release());
        weg->Vernichte(); // an element that resolves to nothing is passed over
        AnyTypeZugriff::UebernimmInhalt(*v, f.besitzt);
        AnyTypeZugriff::SetzeLoeschend(*v, f.markiert);
        AnyTypeZugriff::Leere(*v, f.loeschend);
        EXPECT_EQ(VerdilObjekt::IstLebend(ziel), !f.vernichtet);
        EXPECT_EQ(v->GibTyp(), typ_leer);
        EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*v));
        if (VerdilObjekt::IstLebend(ziel))
            ziel->Vernichte();
    }
}

// A setter that clears an owning value spares the objects it is handed.
TEST_F(AnyTypeReferenz, SettersSpareTheObjectsTheyAreHanded)
{
    Fachobjekt* bleibt = Neu("bleibt");
    Fachobjekt* geht = Neu("geht");
    WertPtr liste = Container(true, {bleibt, geht});
    AnyTypeZugriff::UebernimmInhalt(*liste, true);
    liste->Setze<Fachobjekt*>(bleibt);
    EXPECT_TRUE(VerdilObjekt::IstLebend(bleibt));
    EXPECT_FALSE(VerdilObjekt::IstLebend(geht));
    EXPECT_EQ(liste->Gib<Fachobjekt*>(), bleibt);
    EXPECT_FALSE(AnyTypeZugriff::BesitztInhalt(*liste));
    liste.reset();
    EXPECT_TRUE(VerdilObjekt::IstLebend(bleibt));
    bleibt->Vernichte();

    // The array setter always clears first.
    Fachobjekt* a = Neu("a");
    Fachobjekt* b = Neu("b");
    WertPtr menge = Container(false, {a, b});
    AnyTypeZugriff::UebernimmInhalt(*menge, true);
    Fachobjekt* const neu[] = {a};
    menge->Setze<Fachobjekt*>(neu, 1);
    EXPECT_TRUE(VerdilObjekt::IstLebend(a));
    EXPECT_FALSE(VerdilObjekt::IstLebend(b));
    EXPECT_EQ(menge->GibAnfangswert<Fachobjekt*>(), a);

    // The element taken out of an owning single value is handed back.
    WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(a));
    AnyTypeZugriff::UebernimmInhalt(*einzeln, true);
    einzeln->Loesche<Fachobjekt*>(a);
    EXPECT_EQ(einzeln->GibTyp(), typ_leer);
    EXPECT_TRUE(VerdilObjekt::IstLebend(a));
    a->Vernichte();
}

TEST_F(AnyTypeReferenz, EnumeratorsReadReferencesOnlyAsTheirOwnType)
{
    WertPtr liste = Container(true, {F(0), F(1)});
    Enumerator* e = liste->GibEnumerator();
    ErwarteAusnahme<TypUngueltig>(
        [&] { e->GibObjekt<Fachobjekt const*>(); }, 0xA0493000,
        "Enumerator hat nicht unterstützten Typ: AnyEnumerator<Fachobjekt*>. Bitte prüfen Sie, ob sich die "
        "Dereferenzierung in einer const-Deklaration von der Definition des Enumerators unterscheidet.");
    e->Vernichte();

    // A read-only reference iterator walks the same handles.
    auto* nurLesen = new AnyType::AnyIterator<Fachobjekt const*, Liste<PasIdentifizierer>>();
    AnyEnumeratorZugriff::Fuelle(*nurLesen, *liste);
    std::vector<Fachobjekt const*> gelesen;
    for (; !nurLesen->IstBeendet(); nurLesen->Weiter())
        gelesen.push_back(static_cast<Enumerator&>(*nurLesen).GibObjekt<Fachobjekt const*>());
    EXPECT_EQ(gelesen, (std::vector<Fachobjekt const*>{F(0), F(1)}));
    nurLesen->Vernichte();

    Enumerator* text = TextEnumerator::Erzeuge(nullptr);
    ErwarteAusnahme<TypUngueltig>([&] { text->GibObjekt<Fachobjekt*>(); }, 0xA0493000,
                                  "TextEnumerator: Datentyp wird nicht unterstützt.");
    ErwarteAusnahme<TypUngueltig>([&] { text->GibObjekt<Fachobjekt const*>(); }, 0xA0493000,
                                  "TextEnumerator: Datentyp wird nicht unterstützt.");
    text->Vernichte();

    GeoPunkt* punkt = GeoPunkt::Erzeuge(1.0, 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
    Enumerator* geo = new GeometrieEnumerator(*punkt);
    ErwarteAusnahme<TypUngueltig>([&] { geo->GibObjekt<Fachobjekt*>(); }, 0xA0493000,
                                  "GeometrieEnumerator: Datentyp wird nicht unterstützt.");
    ErwarteAusnahme<TypUngueltig>([&] { geo->GibObjekt<Fachobjekt const*>(); }, 0xA0493000,
                                  "GeometrieEnumerator: Datentyp wird nicht unterstützt.");
    geo->Vernichte();
    punkt->Vernichte();
}

// A single reference kept by an enumerator is resolved on each read: the object
// removed between two reads gives null on the second.
TEST_F(AnyTypeReferenz, AnEnumeratorResolvesItsSingleReferenceOnEveryRead)
{
    Fachobjekt* weg = Neu("weg");
    WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(weg));
    EnumPtr<Fachobjekt*> e(einzeln->GibEnumerator<Fachobjekt*>());
    EXPECT_EQ(**e, weg);
    weg->Vernichte();
    EXPECT_EQ(**e, nullptr);
    e->ZumAnfang();
    EXPECT_EQ(e->GibWert(), nullptr);
    EXPECT_FALSE(e->IstBeendet());
}

} // namespace

namespace {

// An owning relation value whose objects, as they go, take themselves out of
// the partner's relation: the value being cleared. It must be empty by then, not
// half walked.
TEST(AnyTypeReferenzRelation, ClearingAnOwningRelationSurvivesPartnersLeavingIt)
{
    for (eAggreg aggregation : {agg_menge, agg_liste}) {
        SCOPED_TRACE(aggregation);
        KatalogPruefer katalog;
        Objektart* strasse = katalog.ErzeugeArt(Text("Strasse"));
        Objektart* abschnitt = katalog.ErzeugeArt(Text("Abschnitt"));
        KatalogPruefer::FuegeHinzu(
            strasse,
            {Text("hat_Abschnitt"), typ_fachobjekt, aggregation, imp_schema, Text("gehoert_zu"), abschnitt});
        KatalogPruefer::FuegeHinzu(
            abschnitt,
            {Text("gehoert_zu"), typ_fachobjekt, agg_ohne, imp_schema, Text("hat_Abschnitt"), strasse});
        Fachobjekt* s = FachobjektZugriff::Erzeuge(strasse);
        Fachobjekt* a1 = FachobjektZugriff::Erzeuge(abschnitt);
        Fachobjekt* a2 = FachobjektZugriff::Erzeuge(abschnitt);
        for (Fachobjekt* a : {a1, a2})
            FachobjektZugriff::GibSatz(a, Text("gehoert_zu")).m_Wert.Setze<Fachobjekt*>(s);
        WertPtr abschnitte(AnyType::Erzeuge(aggregation == agg_liste));
        abschnitte->FuegeHinzu<Fachobjekt*>(a1);
        abschnitte->FuegeHinzu<Fachobjekt*>(a2);
        AnyType& relation = FachobjektZugriff::GibSatz(s, Text("hat_Abschnitt")).m_Wert;
        AnyTypeZugriff::Zuweisen(relation, *abschnitte);
        ASSERT_EQ(relation.GibAnzahl(), 2u);
        AnyTypeZugriff::UebernimmInhalt(relation, true);

        AnyTypeZugriff::Leere(relation, false);
        EXPECT_FALSE(VerdilObjekt::IstLebend(a1));
        EXPECT_FALSE(VerdilObjekt::IstLebend(a2));
        EXPECT_EQ(relation.GibTyp(), typ_leer);
        s->Vernichte();
    }
}

} // namespace

namespace {

// The text form names a referenced object by its key, not by its object
// identifier, in single values and in containers alike.
TEST(AnyTypeReferenzText, NamesObjectsByTheirKey)
{
    KatalogPruefer katalog;
    Objektart* art = katalog.ErzeugeArt(Text("Knoten"), {{Text("Kennung"), typ_string}});
    Fachobjekt* a = FachobjektZugriff::Erzeuge(art);
    Fachobjekt* b = FachobjektZugriff::Erzeuge(art);
    a->SetzeObjektId(Text("Knoten:1"));
    b->SetzeObjektId(Text("Knoten:2"));
    FachobjektZugriff::GibSatz(a, Text("Kennung")).m_Wert.Setze<Text>(Text("K-A"));
    {
        WertPtr einzeln(AnyType::Erzeuge<Fachobjekt*>(a));
        EXPECT_EQ(Txt(einzeln->GibText()), "K-A");
        WertPtr liste(AnyType::Erzeuge(true));
        liste->FuegeHinzu<Fachobjekt*>(a);
        liste->FuegeHinzu<Fachobjekt*>(b);
        EXPECT_EQ(Txt(liste->GibText()), "FachobjektListe[K-A,Knoten:2]");
    }
    a->Vernichte();
    b->Vernichte();
}

} // namespace
