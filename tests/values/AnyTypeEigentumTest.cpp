// What a value object owns: every geometry and a share of every binary value
// that any of its writers puts into it. A free geometry it takes over (its
// maker's free then refuses), one another value holds it copies, and so does a
// list for a geometry it would hold twice; each binary value gets a held share
// of the value's own. Either holder may go first: the other keeps what it
// holds, and each frees its own.

#include "AnyType.h"

#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "support/AnyTypeProbe.h"
#include "support/Txt.h"
#include "support/WertProbe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Verdil;
using namespace VerdilTest;

namespace {

constexpr uint32_t kGesichert = 0xA0490003u;

bool Vorhanden(VerdilObjekt const* objekt)
{
    return VerdilObjekt::IstLebend(objekt);
}

GeoPunkt* NeuerPunkt(double x)
{
    return GeoPunkt::Erzeuge(x, 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
}

// The geometries of a value, in its order.
std::vector<Geometrie*> Elementgeometrien(AnyWert const& v)
{
    std::vector<Geometrie*> g;
    if (v.IstUnbelegt())
        return g;
    if (!v.IstMehrwertig()) {
        g.push_back(v.Gib<Geometrie*>());
    } else if (v.IstGeordnet()) {
        for (Geometrie* e : v.Gib<Liste<Geometrie*>>())
            g.push_back(e);
    } else {
        for (Geometrie* e : v.Gib<Menge<Geometrie*>>())
            g.push_back(e);
    }
    return g;
}

// One way a geometry goes into a value: the value it goes into (a new one),
// and the write.
struct Geometrieweg {
    char const* name;
    std::function<WertPtr(Geometrie*)> schreibe;
};

// A value that already owns a geometry of its own, as each way needs it.
WertPtr MitEigenem(bool liste)
{
    WertPtr v(liste ? AnyType::Erzeuge(true) : AnyType::Erzeuge());
    v->FuegeHinzu<Geometrie*>(NeuerPunkt(99));
    return v;
}

std::vector<Geometrieweg> const& Geometriewege()
{
    static std::vector<Geometrieweg> const wege = {
        {"Setze",
         [](Geometrie* g) {
             WertPtr v(AnyType::Erzeuge());
             v->Setze<Geometrie*>(g);
             return v;
         }},
        {"Setze over an owned one",
         [](Geometrie* g) {
             WertPtr v = MitEigenem(false);
             v->Setze<Geometrie*>(g);
             return v;
         }},
        {"FuegeHinzu to a single value owning another",
         [](Geometrie* g) {
             WertPtr v = MitEigenem(false);
             v->FuegeHinzu<Geometrie*>(g);
             return v;
         }},
        {"FuegeHinzu of a subtype",
         [](Geometrie* g) {
             WertPtr v(AnyType::Erzeuge());
             v->FuegeHinzu<GeoPunkt*>(static_cast<GeoPunkt*>(g));
             return v;
         }},
        {"FuegeHinzu to a set",
         [](Geometrie* g) {
             WertPtr v(AnyType::Erzeuge(false));
             v->FuegeHinzu<Geometrie*>(g);
             return v;
         }},
        {"FuegeHinzu to a list",
         [](Geometrie* g) {
             WertPtr v = MitEigenem(true);
             v->FuegeHinzu<Geometrie*>(g);
             return v;
         }},
        {"FuegeHinzuBei",
         [](Geometrie* g) {
             WertPtr v = MitEigenem(true);
             v->FuegeHinzuBei<Geometrie*>(g, 0);
             return v;
         }},
        {"Setze of a set",
         [](Geometrie* g) {
             WertPtr v = MitEigenem(false);
             Menge<Geometrie*> m;
             m.insert(g);
             v->Setze<Menge<Geometrie*>>(m);
             return v;
         }},
        {"Setze of a list",
         [](Geometrie* g) {
             WertPtr v(AnyType::Erzeuge());
             Liste<Geometrie*> l;
             l.push_back(g);
             v->Setze<Liste<Geometrie*>>(l);
             return v;
         }},
        {"Uebernimm of a list",
         [](Geometrie* g) {
             WertPtr v = MitEigenem(true);
             Liste<Geometrie*> l;
             l.push_back(g);
             v->Uebernimm<Liste<Geometrie*>>(l);
             return v;
         }},
        {"Setze of an array",
         [](Geometrie* g) {
             WertPtr v(AnyType::Erzeuge(true));
             Geometrie* const feld[] = {g};
             v->Setze<Geometrie*>(feld, 1);
             return v;
         }},
        {"Erzeuge", [](Geometrie* g) { return WertPtr(AnyType::Erzeuge<Geometrie*>(g)); }},
        {"Erzeuge of a list", [](Geometrie* g) { return WertPtr(AnyType::Erzeuge<Geometrie*>(g, true)); }},
        {"Kopiere",
         [](Geometrie* g) {
             // A content holding g, as a record's holds its own, copied.
             WertPtr quelle(AnyType::Erzeuge());
             quelle->AnyWert::Setze<Geometrie*>(g);
             return WertPtr(quelle->Kopiere());
         }},
    };
    return wege;
}

// The element of the value that came for g: the one of g's text.
Geometrie* Gekommen(AnyType const& v, Geometrie const* g)
{
    for (Geometrie* e : Elementgeometrien(v))
        if (e != nullptr && Txt(e->GibText()) == Txt(g->GibText()))
            return e;
    return nullptr;
}

} // namespace

// Every way in, with a geometry nobody holds and one another value holds, and
// either of the two holders going first.
TEST(AnyTypeEigentum, EveryWriterOwnsWhatItPutsInAndEitherHolderMayGoFirst)
{
    for (Geometrieweg const& weg : Geometriewege()) {
        for (bool gehalten : {false, true}) {
            for (bool wertZuerst : {false, true}) {
                SCOPED_TRACE(std::string(weg.name) + (gehalten ? ", held by another value" : ", free") +
                             (wertZuerst ? ", the value first" : ", the other holder first"));
                GeoPunkt* g = NeuerPunkt(1);
                std::string const text = Txt(g->GibText());
                WertPtr anderer;
                if (gehalten)
                    anderer.reset(AnyType::Erzeuge<Geometrie*>(g));
                WertPtr wert = weg.schreibe(g);
                Geometrie* const e = Gekommen(*wert, g);
                ASSERT_NE(e, nullptr) << Txt(wert->GibText());
                EXPECT_TRUE(AnyTypeZugriff::BesitztInhalt(*wert));
                for (Geometrie* jede : Elementgeometrien(*wert))
                    EXPECT_TRUE(jede->IstGehalten()) << Txt(jede->GibText());
                // A copy (which copies whatever it is given) takes nothing over.
                bool const kopiert = gehalten || std::string(weg.name) == "Kopiere";
                EXPECT_EQ(e != g, kopiert);
                if (!kopiert) {
                    // The maker's free of what the value took over refuses.
                    ErwarteAusnahme<ObjektGesichert>([&] { g->Vernichte(); }, kGesichert,
                                                     "Objekt ist geschuetzt");
                    ASSERT_TRUE(Vorhanden(g));
                }

                if (wertZuerst) {
                    wert.reset();
                    EXPECT_EQ(Vorhanden(g), kopiert) << "the value frees what it took over, and only that";
                    if (anderer) {
                        EXPECT_TRUE(g->IstGehalten());
                        EXPECT_EQ(Txt(g->GibText()), text);
                        anderer.reset();
                    } else if (kopiert) {
                        g->Vernichte();
                    }
                    EXPECT_FALSE(Vorhanden(g));
                } else {
                    if (anderer)
                        anderer.reset();
                    else if (kopiert)
                        g->Vernichte();
                    ASSERT_TRUE(Vorhanden(e)) << "the value's own outlives the other holder";
                    EXPECT_EQ(Txt(e->GibText()), text);
                    wert.reset();
                    EXPECT_FALSE(Vorhanden(e));
                }
            }
        }
    }
}

// A list never holds one geometry twice: what it holds already comes in as a
// copy of its own, whether it is added or set, and so does a second place in
// what is set. A set holds its own once; a single value set to its own keeps it.
TEST(AnyTypeEigentum, AListTakesAGeometryItHoldsAlreadyAsACopy)
{
    WertPtr liste(AnyType::Erzeuge(true));
    GeoPunkt* g = NeuerPunkt(1);
    liste->FuegeHinzu<Geometrie*>(g);
    liste->FuegeHinzu<Geometrie*>(g);
    liste->FuegeHinzuBei<Geometrie*>(g, 0);
    std::vector<Geometrie*> elemente = Elementgeometrien(*liste);
    ASSERT_EQ(elemente.size(), 3u);
    EXPECT_EQ(elemente[1], g);
    EXPECT_NE(elemente[0], g);
    EXPECT_NE(elemente[2], g);
    EXPECT_NE(elemente[0], elemente[2]);

    Liste<Geometrie*> zweimal;
    zweimal.push_back(g);
    zweimal.push_back(g);
    liste->Setze<Liste<Geometrie*>>(zweimal);
    elemente = Elementgeometrien(*liste);
    ASSERT_EQ(elemente.size(), 2u);
    EXPECT_EQ(elemente[0], g) << "its own stays";
    EXPECT_NE(elemente[1], g);
    Geometrie* const feld[] = {elemente[1], elemente[1]};
    liste->Setze<Geometrie*>(feld, 2);
    elemente = Elementgeometrien(*liste);
    ASSERT_EQ(elemente.size(), 2u);
    EXPECT_NE(elemente[0], elemente[1]);
    EXPECT_FALSE(Vorhanden(g)) << "what it gave up went";

    WertPtr menge(AnyType::Erzeuge(false));
    GeoPunkt* h = NeuerPunkt(2);
    menge->FuegeHinzu<Geometrie*>(h);
    menge->FuegeHinzu<Geometrie*>(h);
    EXPECT_EQ(menge->GibAnzahl(), 1u);
    WertPtr einzeln(AnyType::Erzeuge<Geometrie*>(NeuerPunkt(3)));
    Geometrie* const eigen = einzeln->Gib<Geometrie*>();
    einzeln->Setze<Geometrie*>(eigen);
    einzeln->FuegeHinzu<Geometrie*>(eigen);
    EXPECT_EQ(einzeln->Gib<Geometrie*>(), eigen);
    EXPECT_TRUE(eigen->IstGehalten());
}

// A geometry taken out is handed back, its maker's again; a refused write
// leaves the value as it was and no copy behind.
TEST(AnyTypeEigentum, WhatIsTakenOutIsTheCallersAndARefusedWriteLeavesNothing)
{
    WertPtr liste(AnyType::Erzeuge(true));
    GeoPunkt* g = NeuerPunkt(1);
    liste->FuegeHinzu<Geometrie*>(g);
    liste->Loesche<Geometrie*>(g);
    EXPECT_FALSE(g->IstGehalten());
    liste->FuegeHinzu<Geometrie*>(g);
    liste->LoescheBei(0);
    EXPECT_FALSE(g->IstGehalten());

    WertPtr anderer(AnyType::Erzeuge<Geometrie*>(g));
    liste->FuegeHinzu<Geometrie*>(NeuerPunkt(5));
    WertPtr zahl(AnyType::Erzeuge<int>(3));
    std::size_t const lebend = Plattform::LebendeObjekte::GibAnzahl();
    ErwarteAusnahme<UnerlaubterBereich>([&] { liste->FuegeHinzuBei<Geometrie*>(g, 7); }, 0xA0494002,
                                        "Index ist zu gross.");
    EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), lebend) << "a copy was left behind";
    ErwarteAusnahme<TypUngueltig>(
        [&] { zahl->FuegeHinzuBei<Geometrie*>(g, 0); }, 0xA0493003,
        "Datentyp unpassend, vorhanden ist Integer verlangt wird Liste von Geometrie");
    EXPECT_EQ(Plattform::LebendeObjekte::GibAnzahl(), lebend) << "a copy was left behind";
    EXPECT_EQ(liste->GibAnzahl(), 1u);
    EXPECT_EQ(zahl->Gib<int>(), 3);
}

// Each binary value a writer puts in gets a held share of the value's own: the
// maker gives back its own, and a value the values alone keep refuses the free
// of whom it is lent to. A value lets its share go with what it gives up.
TEST(AnyTypeEigentum, EveryWriterHoldsAShareOfEachBinaryValue)
{
    using Schreiben = std::function<WertPtr(Binaerdaten*)>;
    std::vector<std::pair<char const*, Schreiben>> const wege = {
        {"Setze",
         [](Binaerdaten* b) {
             WertPtr v(AnyType::Erzeuge());
             v->Setze<Binaerdaten*>(b);
             return v;
         }},
        {"FuegeHinzu",
         [](Binaerdaten* b) {
             WertPtr v(AnyType::Erzeuge(true));
             v->FuegeHinzu<Binaerdaten*>(b);
             return v;
         }},
        {"FuegeHinzuBei",
         [](Binaerdaten* b) {
             WertPtr v(AnyType::Erzeuge(true));
             v->FuegeHinzu<Binaerdaten*>(nullptr);
             v->FuegeHinzuBei<Binaerdaten*>(b, 0);
             return v;
         }},
        {"Setze of a set",
         [](Binaerdaten* b) {
             WertPtr v(AnyType::Erzeuge());
             Menge<Binaerdaten*> m;
             m.insert(b);
             v->Setze<Menge<Binaerdaten*>>(m);
             return v;
         }},
        {"Uebernimm of a list",
         [](Binaerdaten* b) {
             WertPtr v(AnyType::Erzeuge());
             Liste<Binaerdaten*> l;
             l.push_back(b);
             v->Uebernimm<Liste<Binaerdaten*>>(l);
             return v;
         }},
        {"Setze of an array",
         [](Binaerdaten* b) {
             WertPtr v(AnyType::Erzeuge(false));
             Binaerdaten* const feld[] = {b};
             v->Setze<Binaerdaten*>(feld, 1);
             return v;
         }},
        {"Erzeuge", [](Binaerdaten* b) { return WertPtr(AnyType::Erzeuge<Binaerdaten*>(b)); }},
        {"Erzeuge of a set",
         [](Binaerdaten* b) { return WertPtr(AnyType::Erzeuge<Binaerdaten*>(b, false)); }},
        {"Kopiere",
         [](Binaerdaten* b) {
             WertPtr quelle(AnyType::Erzeuge<Binaerdaten*>(b));
             return WertPtr(quelle->Kopiere());
         }},
    };
    for (auto const& [name, schreibe] : wege) {
        for (bool wertZuerst : {false, true}) {
            SCOPED_TRACE(std::string(name) + (wertZuerst ? ", the value first" : ", the maker first"));
            Binaerdaten* b = Binaerdaten::Erzeuge();
            WertPtr wert = schreibe(b);
            EXPECT_EQ(b->GibAnteile(), 2u) << "the maker's and the value's";
            EXPECT_EQ(b->GibGehalteneAnteile(), 1u);
            if (wertZuerst) {
                wert.reset();
                ASSERT_TRUE(Vorhanden(b));
                b->Vernichte();
            } else {
                b->Vernichte();
                ASSERT_TRUE(Vorhanden(b)) << "the value's share keeps it";
                ErwarteAusnahme<ObjektGesichert>(
                    [&] { b->Vernichte(); }, kGesichert,
                    "Objekt ist geschuetzt: die Binaerdaten gehören einem Fachobjekt oder Wert");
                wert.reset();
            }
            EXPECT_FALSE(Vorhanden(b));
        }
    }

    // Replaced, removed, taken out by position or by another type: the share goes.
    Binaerdaten* a = Binaerdaten::Erzeuge();
    Binaerdaten* c = Binaerdaten::Erzeuge();
    WertPtr liste(AnyType::Erzeuge(true));
    liste->FuegeHinzu<Binaerdaten*>(a);
    liste->FuegeHinzu<Binaerdaten*>(a);
    liste->FuegeHinzu<Binaerdaten*>(c);
    EXPECT_EQ(a->GibAnteile(), 3u) << "a share for each place";
    liste->Loesche<Binaerdaten*>(a);
    liste->LoescheBei(0);
    EXPECT_EQ(a->GibAnteile(), 1u);
    liste->Setze<int>(4);
    EXPECT_EQ(c->GibAnteile(), 1u);
    a->Vernichte();
    c->Vernichte();
}
