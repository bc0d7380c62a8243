#pragma once
// Two datasets compared object by object, for round trips through a store that
// gives every object a new identifier (a storage database, an exchange file):
// the objects are matched by what they are, not by their identifiers, then
// every value is compared, relations by the partners they name, in list order
// for lists; numbers and coordinates within a tolerance.
//
// An object is known by its type and the texts of its plain values (its
// VIAKAT_ID and the keys of key tables among them) and, round by round, by the
// objects its relations name and that name it, until the matching settles.
// Within what stays alike, and among what differs only through its neighbours,
// the object whose own values differ least pairs.
//
//   VerdilTest::Vergleichsregeln regeln;
//   regeln.ohneHoehe = true;                 // a 2D source stored in 3D
//   EXPECT_EQ(VerdilTest::Bestandsunterschiede(geladen, gelesen, regeln),
//             std::vector<std::string>{});
//
// Each difference is one line: "<object>: <property>: <what differs>", or
// "<object>: fehlt" / "<object>: zusaetzlich" for an object only on one side,
// an object named by its type and plain values ("Wertetest|Ganz=5|...").

#include "AnyEnumerator.h"
#include "AnyType.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Objektart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace VerdilTest {

struct Vergleichsregeln {
    // Numbers and coordinates that differ by no more than this count as equal.
    double toleranz = 1e-6;
    // Geometry compared in its first two dimensions only.
    bool ohneHoehe = false;
    // Properties left out on both sides.
    std::set<std::string> ohne;
};

namespace BestandsvergleichIntern {

using namespace Verdil;

struct Objekt {
    Fachobjekt* o;
    // Type and the texts of the plain values: what a class is named by.
    std::string grund;
    // The explicit properties with a value, by name.
    std::map<std::string, AnyType const*> werte;
};

inline std::string Text8(Verdil::Text const& t) { return t.AlsString(); }

inline bool IstSchluessel(Objektart const* art) { return art->IstSchluesseltabelle() || art->IstAufzaehlung(); }

inline std::vector<Fachobjekt*> Partner(AnyType const* wert)
{
    std::vector<Fachobjekt*> partner;
    AnyType::AnyEnumerator<Fachobjekt*>* e = wert->GibEnumerator<Fachobjekt*>();
    for (; !e->IstBeendet(); ++*e)
        partner.push_back(e->GibWert());
    e->Vernichte();
    return partner;
}

inline bool IstGeometrie(eTyp typ) { return typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen); }

// The object's explicit values and the key of those that are neither numbers
// with a fraction, nor geometry, nor relations.
inline Objekt Lies(Fachobjekt* o, Vergleichsregeln const& regeln)
{
    Objekt ergebnis{o, "", {}};
    Objektart const* art = o->GibObjektart();
    std::string grund = Text8(o->GibObjektartname());
    for (Verdil::Text const& name : o->GibEigenschaftsnamen()) {
        std::string const n = Text8(name);
        if (regeln.ohne.count(n) != 0)
            continue;
        unsigned int index = 0;
        Eigenschaft const* e = art->FindeEigenschaft(name, index);
        if (e == nullptr || e->IstImplizit())
            continue;
        AnyType const* wert = o->Gib(name);
        if (wert == nullptr || wert->IstUnbelegt())
            continue;
        ergebnis.werte[n] = wert;
        eTyp const typ = wert->GibTyp();
        if (typ == typ_fachobjekt || typ == typ_double || typ == typ_float || typ == typ_koordinate ||
            IstGeometrie(typ))
            continue;
        grund += "|" + n + "=" + Text8(wert->GibText());
    }
    ergebnis.grund = grund;
    return ergebnis;
}

// The classes of a relation's partners: in list order, sorted for a set.
inline std::string Partnerklassen(AnyType const* wert, std::map<Fachobjekt const*, int> const& klasse)
{
    std::vector<int> teile;
    for (Fachobjekt* p : Partner(wert)) {
        auto const k = p != nullptr ? klasse.find(p) : klasse.end();
        teile.push_back(k != klasse.end() ? k->second : -1);
    }
    if (!wert->IstGeordnet())
        std::sort(teile.begin(), teile.end());
    std::string text = "(";
    for (int t : teile)
        text += std::to_string(t) + ";";
    return text + ")";
}

// The numbers of a well-known text and the rest of it.
inline void Zerlege(std::string const& wkt, std::string& gerippe, std::vector<double>& zahlen)
{
    for (std::size_t i = 0; i < wkt.size();) {
        char const c = wkt[i];
        if ((c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.') {
            char* ende = nullptr;
            double const zahl = std::strtod(wkt.c_str() + i, &ende);
            std::size_t const weiter = static_cast<std::size_t>(ende - wkt.c_str());
            if (weiter > i) {
                zahlen.push_back(zahl);
                gerippe += '#';
                i = weiter;
                continue;
            }
        }
        if (c != ' ')
            gerippe += c;
        ++i;
    }
}

inline std::string GeometrieText(Geometrie const* g, Vergleichsregeln const& regeln)
{
    if (g == nullptr)
        return "null";
    if (!regeln.ohneHoehe)
        return Text8(g->GibWKT());
    Geometrie* flach = g->Wandle2D();
    std::string const text = flach != nullptr ? Text8(flach->GibWKT()) : std::string();
    if (flach != nullptr)
        flach->Vernichte();
    return text;
}

template <class T>
std::vector<T> Elemente(AnyType const* wert)
{
    std::vector<T> elemente;
    typename AnyType::AnyEnumerator<T>* e = wert->GibEnumerator<T>();
    for (; !e->IstBeendet(); ++*e)
        elemente.push_back(e->GibWert());
    e->Vernichte();
    return elemente;
}

// What differs between two values of one property, empty when nothing.
// References are compared through the pairing of the objects (null: not at
// all), partners named by their own values.
inline std::string Unterschied(AnyType const* a, AnyType const* b,
                               std::map<Fachobjekt const*, Fachobjekt const*> const* paare,
                               std::map<Fachobjekt const*, std::string> const& namen, Vergleichsregeln const& regeln)
{
    if (a == nullptr || b == nullptr)
        return a == nullptr ? "fehlt erwartet" : "fehlt";
    bool const geometrie = IstGeometrie(a->GibTyp()) && IstGeometrie(b->GibTyp());
    if ((a->GibTyp() != b->GibTyp() && !geometrie) || a->IstMehrwertig() != b->IstMehrwertig() ||
        a->IstGeordnet() != b->IstGeordnet() || a->GibAnzahl() != b->GibAnzahl())
        return Text8(a->GibText()) + " statt " + Text8(b->GibText()) + " (Art)";
    auto const nahe = [&](double x, double y) { return std::fabs(x - y) <= regeln.toleranz; };
    if (a->GibTyp() == typ_fachobjekt) {
        if (paare == nullptr)
            return std::string();
        std::vector<Fachobjekt const*> pa, pb;
        for (Fachobjekt* p : Partner(a)) {
            auto const paar = p != nullptr ? paare->find(p) : paare->end();
            pa.push_back(paar != paare->end() ? paar->second : nullptr);
        }
        for (Fachobjekt* p : Partner(b))
            pb.push_back(p);
        if (!a->IstGeordnet()) {
            std::sort(pa.begin(), pa.end());
            std::sort(pb.begin(), pb.end());
        }
        if (pa == pb)
            return std::string();
        auto const benenne = [&](std::vector<Fachobjekt const*> const& partner) {
            std::string text = "(";
            for (Fachobjekt const* p : partner) {
                auto const n = p != nullptr ? namen.find(p) : namen.end();
                text += (n != namen.end() ? n->second : std::string("?")) + ";";
            }
            return text + ")";
        };
        return benenne(pb) + " statt " + benenne(pa);
    }
    if (a->GibTyp() == typ_double || a->GibTyp() == typ_float) {
        std::vector<double> xa, xb;
        if (a->GibTyp() == typ_double) {
            xa = Elemente<double>(a);
            xb = Elemente<double>(b);
        } else {
            for (float f : Elemente<float>(a))
                xa.push_back(f);
            for (float f : Elemente<float>(b))
                xb.push_back(f);
        }
        for (std::size_t i = 0; i < xa.size(); ++i)
            if (!nahe(xa[i], xb[i]))
                return Text8(b->GibText()) + " statt " + Text8(a->GibText());
        return std::string();
    }
    if (geometrie) {
        std::vector<Geometrie*> const ga = Elemente<Geometrie*>(a);
        std::vector<Geometrie*> const gb = Elemente<Geometrie*>(b);
        for (std::size_t i = 0; i < ga.size(); ++i) {
            std::string const ta = GeometrieText(ga[i], regeln);
            std::string const tb = GeometrieText(gb[i], regeln);
            std::string ra, rb;
            std::vector<double> za, zb;
            Zerlege(ta, ra, za);
            Zerlege(tb, rb, zb);
            bool gleich = ra == rb && za.size() == zb.size();
            for (std::size_t k = 0; gleich && k < za.size(); ++k)
                gleich = nahe(za[k], zb[k]);
            if (ga[i] != nullptr && gb[i] != nullptr && ga[i]->GibKoordRefSys() != gb[i]->GibKoordRefSys())
                gleich = false;
            if (!gleich)
                return tb + " statt " + ta;
        }
        return std::string();
    }
    std::string const ta = Text8(a->GibText());
    std::string const tb = Text8(b->GibText());
    return ta == tb ? std::string() : tb + " statt " + ta;
}

// The objects of a dataset.
inline std::vector<Objekt> Objekte(Datenbestand const* bestand, Vergleichsregeln const& regeln)
{
    std::vector<Objekt> objekte;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter())
        objekte.push_back(Lies(e->GibObjekt<Fachobjekt*>(), regeln));
    e->Vernichte();
    return objekte;
}

// Numbers the classes of alike objects of both datasets together: first by
// their own values, then, round by round, by the classes of their partners and
// of the objects that name them (a relation without inverse tells its target
// apart only from the referrer's side), until the classes split no further.
// Key tables, enumerations and objects with a VIAKAT_ID are known by their own
// values alone.
inline void Klassifiziere(std::vector<Objekt*> const& objekte, std::map<Fachobjekt const*, int>& klasse)
{
    auto const eigenstaendig = [](Objekt const* o) {
        return IstSchluessel(o->o->GibObjektart()) || o->werte.count("VIAKAT_ID") != 0;
    };
    // Who names an object, by which property.
    std::map<Fachobjekt const*, std::vector<std::pair<std::string, Fachobjekt const*>>> eingehend;
    for (Objekt const* o : objekte)
        for (auto const& [name, wert] : o->werte)
            if (wert->GibTyp() == typ_fachobjekt)
                for (Fachobjekt* p : Partner(wert))
                    if (p != nullptr)
                        eingehend[p].emplace_back(name, o->o);
    auto const nummeriere = [&](std::vector<std::string> const& zeichen) {
        std::map<std::string, int> nummern;
        for (std::string const& z : zeichen)
            nummern.emplace(z, static_cast<int>(nummern.size()));
        for (std::size_t i = 0; i < objekte.size(); ++i)
            klasse[objekte[i]->o] = nummern[zeichen[i]];
        return nummern.size();
    };
    std::vector<std::string> zeichen;
    for (Objekt const* o : objekte)
        zeichen.push_back(o->grund);
    std::size_t klassen = nummeriere(zeichen);
    for (std::size_t runde = 0; runde < objekte.size() + 1; ++runde) {
        zeichen.clear();
        for (Objekt const* o : objekte) {
            std::string z = o->grund;
            if (!eigenstaendig(o)) {
                for (auto const& [name, wert] : o->werte)
                    if (wert->GibTyp() == typ_fachobjekt)
                        z += "|" + name + "=" + Partnerklassen(wert, klasse);
                auto const namen = eingehend.find(o->o);
                if (namen != eingehend.end()) {
                    std::vector<std::string> teile;
                    for (auto const& [name, von] : namen->second)
                        teile.push_back(name + ":" + std::to_string(klasse[von]));
                    std::sort(teile.begin(), teile.end());
                    for (std::string const& t : teile)
                        z += "|<" + t;
                }
            }
            zeichen.push_back(z);
        }
        std::size_t const jetzt = nummeriere(zeichen);
        if (jetzt == klassen)
            break;
        klassen = jetzt;
    }
}

} // namespace BestandsvergleichIntern

// The differences between the expected dataset and the one read back; empty
// when they hold the same objects with the same values and relations.
inline std::vector<std::string> Bestandsunterschiede(Verdil::Datenbestand const* erwartet,
                                                     Verdil::Datenbestand const* gelesen,
                                                     Vergleichsregeln const& regeln = Vergleichsregeln())
{
    using namespace BestandsvergleichIntern;
    std::vector<Objekt> a = Objekte(erwartet, regeln);
    std::vector<Objekt> b = Objekte(gelesen, regeln);
    std::vector<Objekt*> alle;
    for (Objekt& o : a)
        alle.push_back(&o);
    for (Objekt& o : b)
        alle.push_back(&o);
    std::map<Verdil::Fachobjekt const*, int> klasse;
    Klassifiziere(alle, klasse);
    std::map<Verdil::Fachobjekt const*, std::string> namen;
    for (Objekt const* o : alle)
        namen.emplace(o->o, o->grund);
    std::multimap<int, Objekt const*> nachKlasse;
    for (Objekt const& o : b)
        nachKlasse.emplace(klasse[o.o], &o);
    // The differences of a pair; with paare those of their relations too.
    auto const abweichungen = [&](Objekt const& o, Objekt const* p,
                                  std::map<Verdil::Fachobjekt const*, Verdil::Fachobjekt const*> const* paare) {
        std::vector<std::string> liste;
        std::set<std::string> eigenschaften;
        for (auto const& [n, w] : o.werte)
            eigenschaften.insert(n);
        for (auto const& [n, w] : p->werte)
            eigenschaften.insert(n);
        for (std::string const& n : eigenschaften) {
            auto const wa = o.werte.find(n);
            auto const wb = p->werte.find(n);
            std::string const u = Unterschied(wa != o.werte.end() ? wa->second : nullptr,
                                              wb != p->werte.end() ? wb->second : nullptr, paare, namen, regeln);
            if (!u.empty())
                liste.push_back(o.grund + ": " + n + ": " + u);
        }
        return liste;
    };
    // Among candidates, the one whose own values differ least.
    auto const naechster = [&](Objekt const& o, auto anfang, auto ende) {
        auto bester = anfang;
        std::size_t wenigste = abweichungen(o, anfang->second, nullptr).size();
        for (auto k = std::next(anfang); k != ende && wenigste != 0; ++k) {
            std::size_t const n = abweichungen(o, k->second, nullptr).size();
            if (n < wenigste) {
                wenigste = n;
                bester = k;
            }
        }
        return bester;
    };
    std::vector<std::pair<Objekt const*, Objekt const*>> gepaart;
    std::vector<Objekt const*> uebrig;
    for (Objekt const& o : a) {
        auto const [anfang, ende] = nachKlasse.equal_range(klasse[o.o]);
        if (anfang == ende) {
            uebrig.push_back(&o);
            continue;
        }
        auto const bester = naechster(o, anfang, ende);
        gepaart.emplace_back(&o, bester->second);
        nachKlasse.erase(bester);
    }
    // What is left differs in its relations or in those of its neighbours: an
    // object of the same own values on the other side tells in which.
    std::multimap<std::string, Objekt const*> nachGrund;
    for (auto const& [k, o] : nachKlasse)
        nachGrund.emplace(o->grund, o);
    std::vector<std::string> unterschiede;
    for (Objekt const* o : uebrig) {
        auto const [anfang, ende] = nachGrund.equal_range(o->grund);
        if (anfang == ende) {
            unterschiede.push_back(o->grund + ": fehlt");
            continue;
        }
        auto const bester = naechster(*o, anfang, ende);
        gepaart.emplace_back(o, bester->second);
        nachGrund.erase(bester);
    }
    for (auto const& [g, o] : nachGrund)
        unterschiede.push_back(g + ": zusaetzlich");
    std::map<Verdil::Fachobjekt const*, Verdil::Fachobjekt const*> paare;
    for (auto const& [o, p] : gepaart)
        paare[o->o] = p->o;
    for (auto const& [o, p] : gepaart)
        for (std::string& u : abweichungen(*o, p, &paare))
            unterschiede.push_back(std::move(u));
    std::sort(unterschiede.begin(), unterschiede.end());
    return unterschiede;
}

} // namespace VerdilTest
