#pragma once
// Fixtures of the container tests: a small kernel class whose pointers stand for
// the object element types, the values each element type is tested with, and
// matchers for the exceptions the containers throw.
//
// The object pointer types are built here through the kernel's own table
// templates and registry getters, exactly as the kernel builds each of its element
// types; that is the path every pointer element type takes.

#include "Aggregat.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Genauigkeit.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Text.h"
#include "VerdilObjekt.h"
#include "aggregate/AggregatContainer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace AggregatTest {

class Probeobjekt : public Verdil::VerdilObjekt {
public:
    Probeobjekt() = default;
    Verdil::Text GibKlassenname() const override { return Verdil::Text("Probeobjekt"); }

protected:
    bool KannVernichten() const override { return true; }
};

// Objects made once, in ascending object number, and kept for the whole run.
inline Probeobjekt* GibProbeobjekt(int i)
{
    static Probeobjekt* s_Objekte[32] = {};
    static bool s_bGemacht = false;
    if (!s_bGemacht) {
        for (auto& objekt : s_Objekte)
            objekt = new Probeobjekt;
        s_bGemacht = true;
    }
    return s_Objekte[i];
}

// Value i of each element type, ascending with i in the type's set order.
template <class T>
struct Werte;
template <>
struct Werte<int> {
    static int Gib(int i) { return i * 10 - 30; }
};
template <>
struct Werte<double> {
    static double Gib(int i) { return i * 0.25 - 1.0; }
};
template <>
struct Werte<Verdil::Text> {
    static Verdil::Text Gib(int i)
    {
        char puffer[16];
        std::snprintf(puffer, sizeof puffer, "Wert %03d", i);
        return Verdil::Text(puffer);
    }
};
template <>
struct Werte<Verdil::Datum> {
    static Verdil::Datum Gib(int i) { return Verdil::Datum::Gib(1990 + i, 1 + i % 12, 1 + i % 28); }
};
template <>
struct Werte<Verdil::Koordinate> {
    static Verdil::Koordinate Gib(int i)
    {
        return Verdil::Koordinate::Gib(i * 100.5, 7.0, 1.5f, Verdil::krs_ETRS89_UTM32, Verdil::krs_DHHN92_NH);
    }
};
template <>
struct Werte<Probeobjekt*> {
    static Probeobjekt* Gib(int i) { return GibProbeobjekt(i); }
};
template <>
struct Werte<Probeobjekt const*> {
    static Probeobjekt const* Gib(int i) { return GibProbeobjekt(i); }
};

template <class T>
T W(int i)
{
    return Werte<T>::Gib(i);
}

// The elements of a list or set walked forward with an iterator, and walked
// backward from the end with a const iterator.
template <class C, class T = decltype(*std::declval<typename C::iterator>())>
std::vector<T> Vorwaerts(C& behaelter)
{
    std::vector<T> inhalt;
    for (typename C::iterator it = behaelter.begin(), ende = behaelter.end(); it != ende; ++it)
        inhalt.push_back(*it);
    return inhalt;
}
template <class C, class T = decltype(*std::declval<typename C::const_iterator>())>
std::vector<T> Rueckwaerts(C const& behaelter)
{
    std::vector<T> inhalt;
    typename C::const_iterator anfang = behaelter.begin();
    typename C::const_iterator it = behaelter.end();
    while (it != anfang)
        inhalt.push_back(*--it);
    return inhalt;
}
// The values with the given indices.
template <class T>
std::vector<T> Erwartet(std::vector<int> const& indizes)
{
    std::vector<T> inhalt;
    for (int i : indizes)
        inhalt.push_back(W<T>(i));
    return inhalt;
}

// Puts the precision bound back after each test that changes it.
class MitGenauigkeit : public ::testing::Test {
protected:
    void TearDown() override { Verdil::g_dGenauigkeitsschranke = 1e-8; }
};

// Runs the call and returns the code of the kernel exception (or carrier) it
// threw, with its class name; fails the test when it throws none.
struct Gefangen {
    bool geworfen = false;
    bool behaelter = false;
    Verdil::eAusnTyp code = Verdil::at_AusnUnbekannt;
    std::string klasse;
    std::string meldung;
};

inline Gefangen Fange(std::function<void()> const& aufruf)
{
    Gefangen g;
    try {
        aufruf();
    } catch (Verdil::AusnahmeBehaelter const& b) {
        g.geworfen = g.behaelter = true;
        g.code = b.GibCode();
        g.klasse = b.GibKlassenname().AlsString();
        g.meldung = b.GibMeldungstext().AlsString();
    } catch (Verdil::Ausnahme const& a) {
        g.geworfen = true;
        g.code = a.GibCode();
        g.klasse = a.GibKlassenname().AlsString();
        g.meldung = a.GibMeldungstext().AlsString();
    }
    return g;
}

// The unset-iterator check: a carrier holding AbbruchFehler "Iterator ist unbelegt."
inline void ErwarteUnbelegt(std::function<void()> const& aufruf)
{
    Gefangen g = Fange(aufruf);
    EXPECT_TRUE(g.behaelter);
    EXPECT_EQ(g.klasse, "AbbruchFehler");
    EXPECT_EQ(g.meldung, "Iterator ist unbelegt.");
    EXPECT_EQ(g.code, Verdil::at_ObjektFehlt);
}

inline void ErwarteAusnahme(std::function<void()> const& aufruf, char const* klasse, Verdil::eAusnTyp code)
{
    Gefangen g = Fange(aufruf);
    EXPECT_TRUE(g.geworfen);
    EXPECT_FALSE(g.behaelter);
    EXPECT_EQ(g.klasse, klasse);
    EXPECT_EQ(g.code, code);
}

// The element kinds the list and set tables run over, in two parts that compile
// in files of their own: numbers and texts; value classes and object pointers.
using ZahlUndTexttypen = ::testing::Types<int, double, Verdil::Text>;
using Objekttypen = ::testing::Types<Verdil::Datum, Verdil::Koordinate, Probeobjekt*, Probeobjekt const*>;

} // namespace AggregatTest
