#pragma once
// Sample elements of every element type of AnyType, for the tests that run one
// table over all of them: three values in ascending set order (bool has two),
// their type name and their texts.

#include "support/Halter.h"
#include "support/KatalogPruefer.h"

#include "AnyType.h"
#include "Ausgabe.h"
#include "Binaerdaten.h"
#include "Fachobjekt.h"
#include "GeoPunkt.h"
#include "PasIdentifizierer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

namespace VerdilTest {

using namespace Verdil;

template <class T>
struct Probe;

template <class T, int N = 3>
struct ProbeBasis {
    static constexpr int kAnzahl = N; // distinct values
    static bool Gleich(T const& a, T const& b) { return a == b; }
    // The element text inside a set or list; for most types the single text.
    static std::string Elementtext(int i) { return Probe<T>::Text(i); }
};

template <>
struct Probe<int> : ProbeBasis<int> {
    static constexpr char const* kName = "Integer";
    static constexpr char const* kMenge = "IntMenge[";
    static constexpr char const* kListe = "IntListe[";
    static int Wert(int i) { return i + 1; }
    static std::string Text(int i) { return std::to_string(i + 1); }
};

template <>
struct Probe<double> : ProbeBasis<double> {
    static constexpr char const* kName = "Double";
    static constexpr char const* kMenge = "DoubleMenge[";
    static constexpr char const* kListe = "DoubleListe[";
    static double Wert(int i) { return i + 1.5; }
    static std::string Text(int i) { return std::to_string(i + 1) + ".500000"; }
};

template <>
struct Probe<float> : ProbeBasis<float> {
    static constexpr char const* kName = "Float";
    static constexpr char const* kMenge = "FloatMenge[";
    static constexpr char const* kListe = "FloatListe[";
    static float Wert(int i) { return i + 1.5f; }
    static std::string Text(int i) { return std::to_string(i + 1) + ".5"; }
};

template <>
struct Probe<bool> : ProbeBasis<bool, 2> {
    static constexpr char const* kName = "Boolean";
    static constexpr char const* kMenge = "BoolMenge[";
    static constexpr char const* kListe = "BoolListe[";
    static bool Wert(int i) { return i > 0; }
    static std::string Text(int i) { return i > 0 ? "Ja" : "Nein"; }
};

template <>
struct Probe<unsigned long long> : ProbeBasis<unsigned long long> {
    static constexpr char const* kName = "Long Integer";
    static constexpr char const* kMenge = "LongIntMenge[";
    static constexpr char const* kListe = "LongIntListe[";
    static unsigned long long Wert(int i) { return 10000000000ULL + i; }
    static std::string Text(int i) { return std::to_string(10000000000ULL + i); }
};

template <>
struct Probe<Verdil::Text> : ProbeBasis<Verdil::Text> {
    static constexpr char const* kName = "String";
    static constexpr char const* kMenge = "TextMenge[";
    static constexpr char const* kListe = "TextListe[";
    static Verdil::Text Wert(int i) { return Verdil::Text(std::string(1, static_cast<char>('a' + i))); }
    static std::string Text(int i) { return "\"" + std::string(1, static_cast<char>('a' + i)) + "\""; }
};

template <>
struct Probe<Datum> : ProbeBasis<Datum> {
    static constexpr char const* kName = "Datum";
    static constexpr char const* kMenge = "DatumMenge[";
    static constexpr char const* kListe = "DatumListe[";
    static Datum Wert(int i) { return Datum::Gib(2000, 1, i + 1); }
    static std::string Text(int i) { return "0" + std::to_string(i + 1) + ".01.2000"; }
};

template <>
struct Probe<Koordinate> : ProbeBasis<Koordinate> {
    static constexpr char const* kName = "Koordinate";
    static constexpr char const* kMenge = "KoordinatenMenge[";
    static constexpr char const* kListe = "KoordinatenListe[";
    static Koordinate Wert(int i)
    {
        return Koordinate::Gib(2 * i + 1, 2 * i + 2, Koordinate::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
    }
    static std::string Text(int i)
    {
        return "(" + std::to_string(2 * i + 1) + ".0," + std::to_string(2 * i + 2) + ".0)";
    }
};

// Three binary values of 1, 2 and 3 bytes, made in this order so that their
// object numbers ascend; BinaerProben makes and frees them around each test.
template <>
struct Probe<Binaerdaten*> : ProbeBasis<Binaerdaten*> {
    static constexpr char const* kName = "Binaerdaten";
    static constexpr char const* kMenge = "BinaerMenge[";
    static constexpr char const* kListe = "BinaerListe[";
    static inline Binaerdaten* s_aWerte[3] = {};
    static Binaerdaten* Wert(int i) { return s_aWerte[i]; }
    static std::string Text(int i) { return "Binaerdaten:" + std::to_string(i + 1); }
    static std::string Elementtext(int i) { return std::to_string(i + 1); }
};

struct BinaerProben {
    BinaerProben()
    {
        for (int i = 0; i < 3; ++i) {
            Binaerdaten* b = Binaerdaten::Erzeuge();
            Ausgabe* aus = b->GibAusgabe();
            for (int k = 0; k <= i; ++k)
                aus->SchreibeZeichen(k);
            aus->Vernichte();
            Probe<Binaerdaten*>::s_aWerte[i] = b;
        }
    }
    ~BinaerProben()
    {
        for (Binaerdaten*& b : Probe<Binaerdaten*>::s_aWerte) {
            b->Vernichte();
            b = nullptr;
        }
    }
};

// Three points, made in this order so that their object numbers ascend;
// GeoProben makes and frees them around each test. The element text is the
// geometry's own.
template <>
struct Probe<Geometrie*> : ProbeBasis<Geometrie*> {
    static constexpr char const* kName = "Geometrie";
    static constexpr char const* kMenge = "GeometrieMenge[";
    static constexpr char const* kListe = "GeometrieListe[";
    static inline Geometrie* s_aWerte[3] = {};
    static Geometrie* Wert(int i) { return s_aWerte[i]; }
    static std::string Text(int i) { return s_aWerte[i]->GibText().AlsString(); }
};

struct GeoProben {
    GeoProben()
    {
        for (int i = 0; i < 3; ++i)
            Probe<Geometrie*>::s_aWerte[i] =
                GeoPunkt::Erzeuge(i + 1.0, i + 2.0, GeoPunkt::kOhneHoehe, krs_DHDN_3GK3, krs_undefiniert);
    }
    ~GeoProben()
    {
        for (Geometrie*& g : Probe<Geometrie*>::s_aWerte) {
            g->Vernichte();
            g = nullptr;
        }
    }
};

// Three free domain objects of one test type, numbered in the order of their
// page-store identifiers (the order of a set of references; the store reuses
// freed slots, so it need not be the order of making); FachobjektProben makes
// and frees them around each test. A reference prints as the object's
// identifier text.
template <>
struct Probe<Fachobjekt*> : ProbeBasis<Fachobjekt*> {
    static constexpr char const* kName = "Zeiger auf Fachobjekt";
    static constexpr char const* kMenge = "FachobjektMenge[";
    static constexpr char const* kListe = "FachobjektListe[";
    static inline Fachobjekt* s_aWerte[3] = {};
    static Fachobjekt* Wert(int i) { return s_aWerte[i]; }
    static std::string Text(int i) { return "F" + std::to_string(i + 1); }
};

struct FachobjektProben {
    FachobjektProben()
    {
        art = katalog.ErzeugeArt(Verdil::Text("Probeobjekt"));
        Fachobjekt** werte = Probe<Fachobjekt*>::s_aWerte;
        for (int i = 0; i < 3; ++i)
            werte[i] = FachobjektZugriff::Erzeuge(art);
        std::sort(werte, werte + 3,
                  [](Fachobjekt* a, Fachobjekt* b) { return PasIdentifizierer(a) < PasIdentifizierer(b); });
        for (int i = 0; i < 3; ++i)
            werte[i]->SetzeObjektId(Verdil::Text(Probe<Fachobjekt*>::Text(i)));
    }
    ~FachobjektProben()
    {
        for (Fachobjekt*& f : Probe<Fachobjekt*>::s_aWerte) {
            if (f != nullptr && VerdilObjekt::IstLebend(f))
                f->Vernichte();
            f = nullptr;
        }
    }
    // A further free object of the type with that identifier; freed with Vernichte.
    Fachobjekt* Neu(std::string const& id) const
    {
        Fachobjekt* f = FachobjektZugriff::Erzeuge(art);
        f->SetzeObjektId(Verdil::Text(id));
        return f;
    }

    KatalogPruefer katalog; // first made, last freed: the objects go before their type
    Objektart* art = nullptr;
};

// The shared objects of every pointer element type.
struct ObjektProben {
    BinaerProben binaer;
    GeoProben geo;
    FachobjektProben fach;
};

// Frees a value when the test leaves.
using WertPtr = Halter<AnyType>;

// The tables and the typed tests of geometry hand one sample geometry to many
// values: they write geometry into a value's content, through AnyWert's writers,
// which own nothing, where a value object's own would take the sample over or
// copy it (AnyType.h, AnyTypeEigentumTest). Every other element type goes
// through the value object.
template <class T>
inline constexpr bool kAlsInhalt =
    std::is_pointer_v<T> && std::is_base_of_v<Geometrie, std::remove_pointer_t<T>>;

// The content of a value (a WertPtr or an AnyType*), for writing geometry.
template <class V>
AnyWert& InhaltVon(V const& v)
{
    return *v;
}

// The writer of a value (a WertPtr or an AnyType*) for elements of T.
template <class T, class V>
decltype(auto) Schreiber(V const& v)
{
    if constexpr (kAlsInhalt<T>)
        return static_cast<AnyWert&>(*v);
    else
        return static_cast<AnyType&>(*v);
}

// A new value holding the element, as AnyType::Erzeuge makes it: single, or a
// list (true) or set of it; owned by the caller (Vernichte).
template <class T>
AnyType* ErzeugeWert(T const& wert)
{
    if constexpr (kAlsInhalt<T>) {
        if constexpr (std::is_same_v<T, Geometrie*>) {
            AnyType* v = AnyType::Erzeuge();
            v->AnyWert::Setze<T>(wert);
            return v;
        } else {
            return AnyType::Erzeuge<T>(wert); // a single subtype is refused
        }
    } else {
        return AnyType::Erzeuge<T>(wert);
    }
}
template <class T>
AnyType* ErzeugeWert(T const& wert, bool liste)
{
    if constexpr (kAlsInhalt<T>) {
        AnyType* v = AnyType::Erzeuge(liste);
        v->AnyWert::FuegeHinzu<T>(wert);
        return v;
    } else {
        return AnyType::Erzeuge<T>(wert, liste);
    }
}

using Elementtypen = ::testing::Types<int, double, float, bool, unsigned long long, Verdil::Text, Datum,
                                      Koordinate, Binaerdaten*>;
// Every element type, with geometry and domain objects (whose samples need
// ObjektProben), in two parts: the tables over all of them run each part from a
// file of its own, so that the parts compile in parallel.
using Werttypen = ::testing::Types<int, double, float, bool, unsigned long long, Verdil::Text>;
using Objekttypen = ::testing::Types<Datum, Koordinate, Binaerdaten*, Geometrie*, Fachobjekt*>;

} // namespace VerdilTest
