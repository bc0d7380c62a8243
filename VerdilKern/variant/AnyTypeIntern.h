#pragma once
// Shared by the sources of AnyWert: the traits of the element types (what the
// slot holds, how a single value is stored, read and released, the container
// element, the element texts), the dispatch on a stored type code, and the
// messages of the type errors.

#include "AlsText.h"
#include "AnyType.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Fachobjekt.h"
#include "Genauigkeit.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPfad.h"
#include "GeoPunkt.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "Geometrie.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "values/Wertmeldungen.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

// The element types AnyWert is built for, with their container element types.
#define VERDIL_ANYTYPE_ELEMENTTYPEN(X)                                                                       \
    X(int)                                                                                                   \
    X(double)                                                                                                \
    X(float)                                                                                                 \
    X(bool)                                                                                                  \
    X(unsigned long long)                                                                                    \
    X(Verdil::Text)                                                                                          \
    X(Verdil::Datum)                                                                                         \
    X(Verdil::Koordinate)                                                                                    \
    X(Verdil::Fachobjekt*)                                                                                   \
    X(Verdil::Geometrie*)                                                                                    \
    X(Verdil::Binaerdaten*)

// The geometry subtypes: single-element members only, their sets and lists are
// those of Geometrie*.
#define VERDIL_ANYTYPE_GEOUNTERTYPEN(X)                                                                      \
    X(Verdil::GeoPunkt*)                                                                                     \
    X(Verdil::GeoPfad*)                                                                                      \
    X(Verdil::GeoLinie*)                                                                                     \
    X(Verdil::GeoSpline*)                                                                                    \
    X(Verdil::GeoKreisbogen*)                                                                                \
    X(Verdil::GeoFlaeche*)                                                                                   \
    X(Verdil::GeoVolumen*)

namespace Verdil {

// ------------------------------------------------------------ traits

// Numbers and bool lie in the slot as they are.
template <class T, eTyp Code>
struct Zahlart {
    using Wert = T;
    using Element = T;
    static constexpr eTyp kTyp = Code;
    static constexpr bool kObjekt = false;
    static constexpr bool kZahl = true;

    static void Baue(AnyWert&) {}
    static void Raeume(AnyWert&) {}
};

template <>
struct AnyWert::Art<int> : Zahlart<int, typ_integer> {
    static constexpr char const* kMenge = "IntMenge[";
    static constexpr char const* kListe = "IntListe[";
    static void Schreibe(AnyWert& v, int const& w) { v.Fach<int>() = w; }
    static int Lies(AnyWert const& v) { return v.Fach<int>(); }
    static Text Textform(int const& w) { return AlsText(w); }
};

template <>
struct AnyWert::Art<unsigned long long> : Zahlart<unsigned long long, typ_longinteger> {
    static constexpr char const* kMenge = "LongIntMenge[";
    static constexpr char const* kListe = "LongIntListe[";
    static void Schreibe(AnyWert& v, unsigned long long const& w) { v.Fach<unsigned long long>() = w; }
    static unsigned long long Lies(AnyWert const& v) { return v.Fach<unsigned long long>(); }
    static Text Textform(unsigned long long const& w) { return AlsText(w); }
};

template <>
struct AnyWert::Art<double> : Zahlart<double, typ_double> {
    static constexpr char const* kMenge = "DoubleMenge[";
    static constexpr char const* kListe = "DoubleListe[";
    static void Schreibe(AnyWert& v, double const& w) { v.Fach<double>() = w; }
    static double Lies(AnyWert const& v) { return v.Fach<double>(); }
    static Text Textform(double const& w) { return AlsText(w, 0, 0xFFFFFFFFu, true, false); }
};

template <>
struct AnyWert::Art<float> : Zahlart<float, typ_float> {
    static constexpr char const* kMenge = "FloatMenge[";
    static constexpr char const* kListe = "FloatListe[";
    static void Schreibe(AnyWert& v, float const& w) { v.Fach<float>() = w; }
    static float Lies(AnyWert const& v) { return v.Fach<float>(); }
    static Text Textform(float const& w) { return AlsText(w); }
};

template <>
struct AnyWert::Art<bool> : Zahlart<bool, typ_boolean> {
    static constexpr char const* kMenge = "BoolMenge[";
    static constexpr char const* kListe = "BoolListe[";
    static void Schreibe(AnyWert& v, bool const& w) { v.Fach<bool>() = w; }
    static bool Lies(AnyWert const& v) { return v.Fach<bool>(); }
    static Text Textform(bool const& w) { return Text(w ? "Ja" : "Nein"); }
};

template <>
struct AnyWert::Art<Text> {
    using Wert = Text;
    using Element = Text;
    static constexpr eTyp kTyp = typ_string;
    static constexpr bool kObjekt = false;
    static constexpr char const* kMenge = "TextMenge[";
    static constexpr char const* kListe = "TextListe[";

    static void Baue(AnyWert& v) { ::new (static_cast<void*>(v.m_aSlot)) Text(); }
    // Built as a copy at once: an empty text assigned to allocates twice.
    static void BaueAls(AnyWert& v, Text const& w) { ::new (static_cast<void*>(v.m_aSlot)) Text(w); }
    static void Raeume(AnyWert& v) { v.Fach<Text>().~Text(); }
    static void Schreibe(AnyWert& v, Text const& w) { v.Fach<Text>() = w; }
    static Text Lies(AnyWert const& v) { return v.Fach<Text>(); }
    static Text Textform(Text const& w) { return "\"" + w + "\""; }
};

template <>
struct AnyWert::Art<Datum> {
    using Wert = Datum;
    using Element = Datum;
    static constexpr eTyp kTyp = typ_datum;
    static constexpr bool kObjekt = false;
    static constexpr char const* kMenge = "DatumMenge[";
    static constexpr char const* kListe = "DatumListe[";

    // A new date record starts as the unknown date without a time of day.
    static void Baue(AnyWert& v) { ::new (static_cast<void*>(v.m_aSlot)) Datum::DateVal(0, -1); }
    static void Raeume(AnyWert&) {}
    static void Schreibe(AnyWert& v, Datum const& w) { v.Fach<Datum::DateVal>() = Datum::DateVal(w); }
    static Datum Lies(AnyWert const& v) { return Datum(v.Fach<Datum::DateVal>()); }
    static Text Textform(Datum const& w) { return w.GibText(); }
};

template <>
struct AnyWert::Art<Koordinate> {
    using Wert = Koordinate;
    using Element = Koordinate;
    static constexpr eTyp kTyp = typ_koordinate;
    static constexpr bool kObjekt = false;
    static constexpr char const* kMenge = "KoordinatenMenge[";
    static constexpr char const* kListe = "KoordinatenListe[";

    // A single coordinate takes a record of the process-wide pool.
    static void Baue(AnyWert& v) { v.Fach<Koordinate::KoordType*>() = KoordTypeSpeicher::Belege(); }
    static void Raeume(AnyWert& v) { KoordTypeSpeicher::GibFrei(v.Fach<Koordinate::KoordType*>()); }
    static void Schreibe(AnyWert& v, Koordinate const& w)
    {
        *v.Fach<Koordinate::KoordType*>() = Koordinate::KoordType(w);
    }
    static Koordinate Lies(AnyWert const& v) { return Koordinate(*v.Fach<Koordinate::KoordType*>()); }
    static Text Textform(Koordinate const& w) { return w.GibText(); }
};

template <>
struct AnyWert::Art<Binaerdaten*> {
    using Wert = Binaerdaten*;
    using Element = Binaerdaten*;
    static constexpr eTyp kTyp = typ_binaerdaten;
    static constexpr bool kObjekt = true; // shared by pointer; destroyed only when owned
    static constexpr char const* kMenge = "BinaerMenge[";
    static constexpr char const* kListe = "BinaerListe[";

    static void Baue(AnyWert& v) { v.Fach<Binaerdaten*>() = nullptr; }
    static void Raeume(AnyWert&) {}
    static void Schreibe(AnyWert& v, Binaerdaten* const& w) { v.Fach<Binaerdaten*>() = w; }
    static Binaerdaten* Lies(AnyWert const& v) { return v.Fach<Binaerdaten*>(); }
    // A null reference counts as no bytes.
    static Text Textform(Binaerdaten* const& w) { return "Binaerdaten:" + Elementtext(w); }
    static Text Elementtext(Binaerdaten* const& w) { return AlsText(w != nullptr ? w->GibAnzahl() : 0u); }
};

// A reference to a domain object (18) lies in the slot as the 64-bit identifier
// of its page-store handle and in sets and lists as the handle itself. What the
// two views below share.
struct AnyWert::Referenzart {
    using Element = PasIdentifizierer;
    static constexpr eTyp kTyp = typ_fachobjekt;
    static constexpr bool kObjekt = true;   // destroyed only when owned
    static constexpr bool kReferenz = true; // held by identifier, resolved on reading

    static void Baue(AnyWert& v) { v.Fach<uint64_t>() = 0; }
    static void Raeume(AnyWert&) {}
    // The stored identifier as a handle, unresolved.
    static PasIdentifizierer Kennung(AnyWert const& v) { return PasIdentifizierer(v.Fach<uint64_t>()); }
    // Null for identifier 0 and for an object that is gone.
    static Fachobjekt* AusElement(PasIdentifizierer const& e) { return static_cast<Fachobjekt*>(e); }
};

// References as the hosts see them: reads resolve, so an object that is gone
// reads as null. Making a handle from an object registers it with the page store.
template <>
struct AnyWert::Art<Fachobjekt*> : Referenzart {
    using Wert = Fachobjekt*;
    static constexpr char const* kMenge = "FachobjektMenge[";
    static constexpr char const* kListe = "FachobjektListe[";

    static void Schreibe(AnyWert& v, Fachobjekt* const& w) { v.Fach<uint64_t>() = ZuElement(w).GibWert(); }
    static Fachobjekt* Lies(AnyWert const& v) { return AusElement(Kennung(v)); }
    // Null gives identifier 0.
    static PasIdentifizierer ZuElement(Fachobjekt* const& w) { return PasIdentifizierer(w); }
    // The object's identifier text as of today; empty for a reference that
    // resolves to none.
    static Text Textform(Fachobjekt* const& w) { return Umgebung::Fachobjektkennung(w); }
    static Text Elementtext(PasIdentifizierer const& e) { return Textform(AusElement(e)); }
};

// The identifiers unresolved: the kernel's own readers and setters of type 18
// (Gib<PasIdentifizierer>, SetzeId, the copies of sets and lists) and the single
// value an enumerator keeps.
template <>
struct AnyWert::Art<PasIdentifizierer> : Referenzart {
    using Wert = PasIdentifizierer;

    static void Schreibe(AnyWert& v, PasIdentifizierer const& w) { v.Fach<uint64_t>() = w.GibWert(); }
    static PasIdentifizierer Lies(AnyWert const& v) { return Kennung(v); }
    static PasIdentifizierer const& ZuElement(PasIdentifizierer const& w) { return w; }
};

// Geometry of every code lies in the slot and in containers as Geometrie*.
template <>
struct AnyWert::Art<Geometrie*> {
    using Wert = Geometrie*;
    using Element = Geometrie*;
    static constexpr eTyp kTyp = typ_geometrie;
    static constexpr eTyp kMulti = typ_leer; // no multi code of its own
    static constexpr bool kObjekt = true;    // shared by pointer; destroyed only when owned
    static constexpr bool kGeometrie = true;
    static constexpr bool kUntertyp = false;
    static constexpr char const* kMenge = "GeometrieMenge[";
    static constexpr char const* kListe = "GeometrieListe[";

    static void Baue(AnyWert& v) { v.Fach<Geometrie*>() = nullptr; }
    static void Raeume(AnyWert&) {}
    static void Schreibe(AnyWert& v, Geometrie* const& w) { v.Fach<Geometrie*>() = w; }
    static Geometrie* Lies(AnyWert const& v) { return v.Fach<Geometrie*>(); }
    // A null reference prints as nothing.
    static Text Textform(Geometrie* const& w) { return w != nullptr ? w->GibText() : Text(""); }
    static Geometrie* Wandle(Geometrie* g) { return g; }
};

// A subtype G*: its own code, the multi code its class also stands for (10 for
// none), and whether the first-value reader names that multi code in its
// refusal. Reads give the stored Geometrie* as G*, or null for another class.
template <class G, eTyp Typ, eTyp Multi, bool AnfangNenntMulti>
struct AnyWert::Geoart : AnyWert::Art<Geometrie*> {
    using Wert = G*;
    static constexpr eTyp kTyp = Typ;
    static constexpr eTyp kMulti = Multi;
    static constexpr bool kUntertyp = true;
    static constexpr bool kAnfangNenntMulti = AnfangNenntMulti;
    static G* Wandle(Geometrie* g) { return dynamic_cast<G*>(g); }
};

template <>
struct AnyWert::Art<GeoPunkt*> : Geoart<GeoPunkt, typ_punkt, typ_multipunkt, true> {
};
template <>
struct AnyWert::Art<GeoPfad*> : Geoart<GeoPfad, typ_pfad, typ_leer, false> {
};
template <>
struct AnyWert::Art<GeoLinie*> : Geoart<GeoLinie, typ_linie, typ_multilinie, false> {
};
template <>
struct AnyWert::Art<GeoSpline*> : Geoart<GeoSpline, typ_spline, typ_leer, false> {
};
template <>
struct AnyWert::Art<GeoKreisbogen*> : Geoart<GeoKreisbogen, typ_kreisbogen, typ_leer, false> {
};
template <>
struct AnyWert::Art<GeoFlaeche*> : Geoart<GeoFlaeche, typ_flaeche, typ_multiflaeche, true> {
};
template <>
struct AnyWert::Art<GeoVolumen*> : Geoart<GeoVolumen, typ_volumen, typ_multivolumen, false> {
};

// ------------------------------------------------------------ helpers

// Spares nothing.
struct NichtsSchonen {
    bool operator()(VerdilObjekt const*) const { return false; }
};

// The object behind an element: the pointer itself, or what a reference
// resolves to (null for none).
inline VerdilObjekt const* AlsObjekt(VerdilObjekt const* objekt)
{
    return objekt;
}
inline VerdilObjekt const* AlsObjekt(PasIdentifizierer const& kennung)
{
    return static_cast<Fachobjekt*>(kennung);
}

// The objects a setter hands in: clearing an owning value must not destroy
// them, or the value would store what it has just destroyed.
class Schonliste {
public:
    Schonliste() = default;
    template <class It>
    Schonliste(It anfang, It ende)
    {
        for (; anfang != ende; ++anfang)
            m_vecObjekte.push_back(AlsObjekt(*anfang));
        std::sort(m_vecObjekte.begin(), m_vecObjekte.end());
    }
    explicit Schonliste(VerdilObjekt const* objekt) : m_vecObjekte{objekt} {}

    bool operator()(VerdilObjekt const* objekt) const
    {
        return std::binary_search(m_vecObjekte.begin(), m_vecObjekte.end(), objekt);
    }

private:
    std::vector<VerdilObjekt const*> m_vecObjekte;
};

struct AnyWert::Intern {
    // Traits of the geometry family, and of its subtypes only.
    template <class A>
    static constexpr bool kGeometrie = requires
    {
        requires A::kGeometrie;
    };
    template <class A>
    static constexpr bool kUntertyp = requires
    {
        requires A::kUntertyp;
    };
    // Traits of references to domain objects (18).
    template <class A>
    static constexpr bool kReferenz = requires
    {
        requires A::kReferenz;
    };
    // The domain object that lends a value of references (AnyType::GibEigner),
    // or null. A read that resolves the references one by one pins it
    // meanwhile: each may read an object back and swap out others, the lending
    // object among them, and with it the value being read.
    static Fachobjekt const* Eigner(AnyWert const& v)
    {
        AnyType const* traeger = v.m_nTyp == typ_fachobjekt ? v.GibTraeger() : nullptr;
        return traeger != nullptr ? traeger->GibEigner() : nullptr;
    }
    // Traits of the numbers, whose single value lies in the slot as it is.
    template <class A>
    static constexpr bool kZahl = requires
    {
        requires A::kZahl;
    };

    // An element as the caller gives it, and as the container holds it: the same
    // but for references, whose containers hold handles.
    template <class A>
    static decltype(auto) Zu(typename A::Wert const& w)
    {
        if constexpr (kReferenz<A>)
            return A::ZuElement(w);
        else
            return (w);
    }
    template <class A>
    static decltype(auto) Aus(typename A::Element const& e)
    {
        if constexpr (kReferenz<A>)
            return A::AusElement(e);
        else
            return (e);
    }
    // The single value as a container element (a reference unresolved).
    template <class A>
    static auto Einzelelement(AnyWert const& v)
    {
        if constexpr (kReferenz<A>)
            return A::Kennung(v);
        else
            return A::Lies(v);
    }

    // The spare list of a setter that is about to clear the value: only an owning
    // value destroys anything, so the handed-in objects (references resolved)
    // are looked at only then.
    template <class A>
    static Schonliste Schonung(AnyWert const& v, typename A::Wert const& w)
    {
        if constexpr (A::kObjekt)
            if (v.BesitztInhalt())
                return Schonliste(AlsObjekt(w));
        return Schonliste();
    }
    template <class A, class It>
    static Schonliste Schonung(AnyWert const& v, It anfang, It ende)
    {
        if constexpr (A::kObjekt)
            if (v.BesitztInhalt())
                return Schonliste(anfang, ende);
        return Schonliste();
    }
    // The container's positions are taken only when objects are to be spared:
    // each position of a kernel container costs an allocation.
    template <class A, class C>
    static Schonliste SchonungAus(AnyWert const& v, C& quelle)
    {
        if constexpr (A::kObjekt)
            if (v.BesitztInhalt())
                return Schonliste(quelle.begin(), quelle.end());
        return Schonliste();
    }

    // Hands f every geometry element of a value of a geometry code that holds
    // content (null elements too), in the container's order.
    template <class F>
    static void FuerJedeGeometrie(AnyWert const& v, F&& f)
    {
        if (v.m_nAggregation == agg_ohne) {
            f(v.Fach<Geometrie*>());
        } else if (v.m_nAggregation == agg_menge) {
            Menge<Geometrie*> const& menge = v.Fach<Menge<Geometrie*>>();
            for (auto it = menge.begin(); it != menge.end(); ++it)
                f(*it);
        } else if (v.m_nAggregation == agg_liste) {
            Liste<Geometrie*> const& liste = v.Fach<Liste<Geometrie*>>();
            for (auto it = liste.begin(); it != liste.end(); ++it)
                f(*it);
        }
    }

    // The held mark of a geometry that an owning set or list takes or gives up
    // (an owning value marks all it holds as it takes its content); nothing for
    // other elements and values that own nothing.
    template <class A, class E>
    static void MarkiereElement(AnyWert const& v, E const& e, bool gehalten)
    {
        if constexpr (kGeometrie<A>)
            if (v.BesitztInhalt() && e != nullptr)
                e->SetzeGehalten(gehalten);
    }

    // Appends to a list, offers to a set.
    template <class X>
    static void Nimm(Liste<X>& c, X const& x)
    {
        c.push_back(x);
    }
    template <class X>
    static void Nimm(Menge<X>& c, X const& x)
    {
        c.FuegeHinzu(x);
    }

    static bool IstGeoUntertyp(int typ) { return typ >= typ_punkt && typ <= typ_multivolumen; }

    // The type-fit rule: the same code, or 19 against a subtype code.
    static bool Passt(int gespeichert, int verlangt)
    {
        return gespeichert == verlangt || (gespeichert == typ_geometrie && IstGeoUntertyp(verlangt)) ||
            (verlangt == typ_geometrie && IstGeoUntertyp(gespeichert));
    }

    // The wanted type of a refusal: T's code, and for a subtype with a multi code
    // " oder " and that code, in the aggregation given.
    template <class A>
    static Text Verlangt(eAggreg aggregation, bool mitMulti = true)
    {
        Text text = AlsText(A::kTyp, aggregation);
        if constexpr (kGeometrie<A>)
            if (mitMulti && A::kMulti != typ_leer)
                text += Wertmeldung::kOder + AlsText(A::kMulti, aggregation);
        return text;
    }

    // Whether a list element may stand in a list of the subtype code: it must be
    // of the code's class or derive from it; 19 takes any geometry.
    static bool PasstZumTyp(Geometrie const* g, int typ)
    {
        switch (typ) {
        case typ_punkt:
        case typ_multipunkt:
            return dynamic_cast<GeoPunkt const*>(g) != nullptr;
        case typ_pfad:
            return dynamic_cast<GeoPfad const*>(g) != nullptr;
        case typ_linie:
        case typ_multilinie:
            return dynamic_cast<GeoLinie const*>(g) != nullptr;
        case typ_spline:
            return dynamic_cast<GeoSpline const*>(g) != nullptr;
        case typ_kreisbogen:
            return dynamic_cast<GeoKreisbogen const*>(g) != nullptr;
        case typ_flaeche:
        case typ_multiflaeche:
            return dynamic_cast<GeoFlaeche const*>(g) != nullptr;
        case typ_volumen:
        case typ_multivolumen:
            return dynamic_cast<GeoVolumen const*>(g) != nullptr;
        default:
            return true;
        }
    }

    // Runs f with the traits of the stored type code (f(Art<T>{})); false for a
    // code that has no traits here: 10, or a type not built yet.
    template <class F>
    static bool MitArt(int typ, F&& f)
    {
        switch (typ) {
        case typ_integer:
            f(Art<int>{});
            return true;
        case typ_double:
            f(Art<double>{});
            return true;
        case typ_float:
            f(Art<float>{});
            return true;
        case typ_boolean:
            f(Art<bool>{});
            return true;
        case typ_datum:
            f(Art<Datum>{});
            return true;
        case typ_koordinate:
            f(Art<Koordinate>{});
            return true;
        case typ_string:
            f(Art<Text>{});
            return true;
        case typ_fachobjekt:
            f(Art<Fachobjekt*>{});
            return true;
        case typ_binaerdaten:
            f(Art<Binaerdaten*>{});
            return true;
        case typ_longinteger:
            f(Art<unsigned long long>{});
            return true;
        default:
            // Every geometry code holds Geometrie*.
            if (typ == typ_geometrie || IstGeoUntertyp(typ)) {
                f(Art<Geometrie*>{});
                return true;
            }
            return false;
        }
    }

    // The element text inside a set or list.
    template <class A>
    static Text Elementtext(typename A::Element const& e)
    {
        if constexpr (requires { A::Elementtext(e); })
            return A::Elementtext(e);
        else
            return A::Textform(e);
    }

    // Equality of single values and list elements: floating point within the
    // bound (a NaN equals nothing); binary values of single values by content,
    // of list elements by identity.
    template <class A>
    static bool GleichEinzeln(typename A::Wert const& a, typename A::Wert const& b)
    {
        using W = typename A::Wert;
        if constexpr (std::is_floating_point_v<W>)
            return Vergleiche(a, b) == 0;
        else if constexpr (std::is_same_v<W, Binaerdaten*>)
            return a == b || (a != nullptr && b != nullptr && *a == *b);
        else
            return a == b;
    }
    // References in lists compare by identifier.
    template <class A>
    static bool GleichElement(typename A::Element const& a, typename A::Element const& b)
    {
        using W = typename A::Element;
        if constexpr (std::is_floating_point_v<W>)
            return Vergleiche(a, b) == 0;
        else
            return a == b;
    }
    // Exact equality of removal: no tolerance. A reference matches an object by
    // the handle's own test: both resolve to nothing and the object is null, or
    // both carry the same identifier.
    template <class A>
    static bool GleichExakt(typename A::Element const& e, typename A::Wert const& w)
    {
        if constexpr (kReferenz<A>)
            return e.operator==(static_cast<Fachobjekt const*>(w));
        else
            return e == w;
    }

    // The three-way comparison of floating-point values within the bound.
    template <class W>
    static int Vergleiche(W const& x, W const& y)
    {
        W const d = x > y ? x - y : y - x;
        if (ErfrageGenauigkeitsschranke() > static_cast<double>(d))
            return 0;
        return x > y ? 1 : -1;
    }

    // "Datentyp unpassend, vorhanden ist <present> verlangt wird <wanted>".
    [[noreturn]] static void WirfUnpassend(AnyWert const& v, Text const& verlangt)
    {
        throw TypUngueltig(Wertmeldung::kUnpassend + v.ZustandAlsText() + Wertmeldung::kVerlangt + verlangt,
                           at_TypUnpassend, mt_fehler, v.GibTraeger());
    }
    // "Nullzeiger gefunden, vorhanden ist <present> verlangt wird <wanted>": a
    // subtype read whose geometry is null or of another class.
    [[noreturn]] static void WirfNullzeiger(AnyWert const& v, Text const& verlangt)
    {
        throw TypUngueltig(Wertmeldung::kNullzeiger + v.ZustandAlsText() + Wertmeldung::kVerlangt + verlangt,
                           at_TypUnpassend, mt_fehler, v.GibTraeger());
    }
    [[noreturn]] static void WirfNichtUnterstuetzt(AnyWert const& v, char const* meldung)
    {
        throw TypUngueltig(meldung, at_TypUnbekannt, mt_fehler, v.GibTraeger());
    }
    [[noreturn]] static void WirfIndex(AnyWert const& v)
    {
        throw UnerlaubterBereich(Wertmeldung::kIndexZuGross, at_IndexFalsch, mt_fehler,
                                 v.GibTraeger());
    }

    // Destroys an object the value owns, unless the caller hands it in again.
    // A destroyed or protected object refuses, and stays as it is: clearing
    // never fails on that.
    template <class Schone>
    static void Vernichte(VerdilObjekt const* objekt, Schone const& schone)
    {
        if (objekt == nullptr || schone(objekt))
            return;
        try {
            objekt->Vernichte();
        } catch (Ausnahme const&) {
        }
    }
    // An owning value is a record, whose share of a binary value is held.
    template <class Schone>
    static void Vernichte(Binaerdaten const* daten, Schone const& schone)
    {
        if (daten == nullptr || schone(static_cast<VerdilObjekt const*>(daten)))
            return;
        try {
            daten->Lasse();
        } catch (Ausnahme const&) {
        }
    }

    // clear with the objects to spare. An empty value and a single number or
    // date, which hold nothing to release, only take the empty state, without
    // the walk; so does a single reference or binary value the value does not
    // own (it neither destroys nor notes it).
    template <class Schone>
    static void Leere(AnyWert& v, bool loeschend, Schone const& schone)
    {
        if (v.m_nTyp == typ_leer || v.IstLeer() ||
            (v.m_nAggregation == agg_ohne &&
             (IstZahlcode(v.m_nTyp) || v.m_nTyp == typ_datum ||
              (!v.BesitztInhalt() && (v.m_nTyp == typ_fachobjekt || v.m_nTyp == typ_binaerdaten)))))
            SetzeUnbelegt(v);
        else
            LeereInhalt(v, loeschend, schone);
    }
    template <class Schone>
    static void LeereInhalt(AnyWert& v, bool loeschend, Schone const& schone);

    // The empty state: type 10, single, not owning, the empty flag set.
    static void SetzeUnbelegt(AnyWert& v)
    {
        v.m_nTyp = typ_leer;
        v.m_nAggregation = agg_ohne;
        v.UebernimmInhalt(false);
        v.SetzeLeer(true);
    }
    // Whether the code is that of a number.
    static constexpr bool IstZahlcode(int typ)
    {
#define VERDIL_ANYTYPE_ZAHLCODE(T)                                                                           \
    if (kZahl<Art<T>> && typ == Art<T>::kTyp)                                                                \
        return true;
        VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYTYPE_ZAHLCODE)
#undef VERDIL_ANYTYPE_ZAHLCODE
        return false;
    }

    // FuegeHinzu under the code c (AnyTypeSetzen.cpp). Content of another code is
    // discarded first, sparing the object handed in; Geometrie* (c = 19) keeps
    // the content of a subtype code.
    template <class A>
    static void FuegeHinzu(AnyWert& v, typename A::Wert const& wert, eTyp c);

    // The container class that a set or list of A holds in the slot.
    template <class A, eAggreg Aggregation>
    using Slotcontainer =
        std::conditional_t<Aggregation == agg_menge, Menge<typename A::Element>, Liste<typename A::Element>>;

    // A copy of the value's set or list as C (Menge<X> or Liste<X>): the stored
    // container itself, or (references read as Fachobjekt*) one with every
    // handle resolved, a null pointer where it resolves to none. A set of
    // pointers orders them by object number, so all unresolvable handles become
    // one null element, as do handles of one object.
    template <class A, eAggreg Aggregation, class C>
    static C GibContainer(AnyWert const& v)
    {
        using S = Slotcontainer<A, Aggregation>;
        if (!Passt(v.m_nTyp, A::kTyp) || v.m_nAggregation != Aggregation)
            WirfUnpassend(v, AlsText(A::kTyp, Aggregation));
        if constexpr (std::is_same_v<C, S>) {
            return v.IstLeer() ? C() : v.Fach<C>();
        } else {
            C ergebnis;
            if (!v.IstLeer()) {
                S const& gespeichert = v.Fach<S>();
                for (auto it = gespeichert.begin(); it != gespeichert.end(); ++it)
                    Nimm(ergebnis, A::AusElement(*it));
            }
            return ergebnis;
        }
    }

    // Makes the value a set or list (C = Menge<E> or Liste<E>) holding copies
    // of the elements.
    // Whether a setter may keep the value's storage: the same code and
    // aggregation, and for geometry a value that owns nothing, so that the old
    // geometry is destroyed before the new pointer is stored without ownership.
    template <class A>
    static bool Trifft(AnyWert const& v, eAggreg aggregation)
    {
        if (v.m_nTyp != A::kTyp || v.m_nAggregation != aggregation)
            return false;
        if constexpr (kGeometrie<A>)
            return !v.BesitztInhalt();
        return true;
    }

    // A value that holds nothing (a reader's value at each of its attributes)
    // and spares nothing when cleared: a setter only gives it the empty state
    // the clearing would, without the spare list and the clearing's tests.
    template <class A>
    static bool NimmtLeerAuf(AnyWert const& v)
    {
        return v.m_nTyp == typ_leer && (!A::kObjekt || !v.BesitztInhalt());
    }

    // C is the container the slot holds, or (references given as Fachobjekt*)
    // one whose elements become handles.
    template <class A, eAggreg Aggregation, class C>
    static void SetzeContainer(AnyWert& v, C const& quelle)
    {
        using S = Slotcontainer<A, Aggregation>;
        if (!Trifft<A>(v, Aggregation))
            Leere(v, false, SchonungAus<A>(v, quelle));
        if constexpr (std::is_same_v<C, S>) {
            if (v.IstLeer()) {
                ::new (static_cast<void*>(v.m_aSlot)) C(quelle);
            } else {
                // A matching container is refilled; objects behind pointer
                // elements are left alone.
                v.template Fach<C>() = quelle;
            }
        } else {
            // Built aside first, so that a failing conversion leaves the value;
            // then it changes places with the slot's container.
            S neu;
            for (auto it = quelle.begin(); it != quelle.end(); ++it)
                Nimm(neu, A::ZuElement(*it));
            Tausche<S>(v, neu);
        }
        v.SetzeTypUndAggregation(A::kTyp, Aggregation);
        v.SetzeLeer(false);
    }

    // As SetzeContainer, the container handed in giving up its elements to the
    // slot instead of being copied; it is left empty. A container that needs
    // converting (references given as Fachobjekt*) is copied as by Setze.
    template <class A, eAggreg Aggregation, class C>
    static void UebernimmContainer(AnyWert& v, C& quelle)
    {
        using S = Slotcontainer<A, Aggregation>;
        if constexpr (std::is_same_v<C, S>) {
            // A value that holds nothing (a reader's, between its writes)
            // takes the container here, without the frame the clearing needs.
            if (NimmtLeerAuf<A>(v)) {
                SetzeUnbelegt(v);
                NimmContainer<A, Aggregation>(v, quelle);
                return;
            }
            UebernimmInBelegten<A, Aggregation>(v, quelle);
        } else {
            SetzeContainer<A, Aggregation>(v, quelle);
            quelle.clear();
        }
    }
    template <class A, eAggreg Aggregation, class S>
    [[gnu::noinline]] static void UebernimmInBelegten(AnyWert& v, S& quelle)
    {
        if (!Trifft<A>(v, Aggregation))
            Leere(v, false, SchonungAus<A>(v, quelle));
        NimmContainer<A, Aggregation>(v, quelle);
    }
    // What the slot held goes with quelle's old container; objects behind
    // pointer elements are left alone, as a refill leaves them. A slot that
    // held none gives quelle a new, empty one.
    template <class A, eAggreg Aggregation, class S>
    static void NimmContainer(AnyWert& v, S& quelle)
    {
        bool const neu = v.IstLeer();
        Tausche<S>(v, quelle);
        if (!neu)
            quelle.clear();
        v.SetzeTypUndAggregation(A::kTyp, Aggregation);
        v.SetzeLeer(false);
    }

    // The slot's container (an empty one made first where the slot holds none)
    // and the one handed in change places.
    template <class S>
    static void Tausche(AnyWert& v, S& anderer)
    {
        if (v.IstLeer())
            ::new (static_cast<void*>(v.m_aSlot)) S();
        v.template Fach<S>().swap(anderer);
    }
};

template <class Schone>
void AnyWert::Intern::LeereInhalt(AnyWert& v, bool loeschend, Schone const& schone)
{
    // The references an owning value destroys. They are resolved and destroyed
    // only once the value is empty again: a domain object that goes may take
    // itself out of its partners' values, this one among them, and must not find
    // a container half walked.
    std::vector<PasIdentifizierer> referenzen;
    if (v.m_nTyp != typ_leer && !v.IstLeer()) {
        bool const besitzt = v.BesitztInhalt();
        // Held geometry is let go first: the owned is then the value's to
        // destroy, the spared the caller's again.
        if (besitzt && (v.m_nTyp == typ_geometrie || IstGeoUntertyp(v.m_nTyp)))
            v.HalteGeometrien(false);
        // A value of a domain object under destruction leaves its references alone.
        bool const referenzenVernichten = besitzt && !v.IstLoeschend();
        MitArt(v.m_nTyp, [&](auto art) {
            using A = decltype(art);
            using E = typename A::Element;
            // Takes note of a reference, or destroys an owned object.
            auto entsorge = [&](auto const& element) {
                if constexpr (kReferenz<A>)
                    referenzen.push_back(element);
                else if constexpr (A::kObjekt)
                    Vernichte(element, schone);
            };
            bool const entsorgen = kReferenz<A> ? referenzenVernichten : (A::kObjekt && besitzt);
            switch (v.m_nAggregation) {
            case agg_ohne:
                if (entsorgen)
                    entsorge(Einzelelement<A>(v));
                A::Raeume(v);
                break;
            case agg_menge: {
                Menge<E>& menge = v.Fach<Menge<E>>();
                if (entsorgen)
                    for (auto it = menge.begin(); it != menge.end(); ++it)
                        entsorge(*it);
                menge.~Menge<E>();
                break;
            }
            case agg_liste: {
                Liste<E>& liste = v.Fach<Liste<E>>();
                if (entsorgen)
                    for (auto it = liste.begin(); it != liste.end(); ++it)
                        entsorge(*it);
                liste.~Liste<E>();
                break;
            }
            default:
                break;
            }
        });
    }
    SetzeUnbelegt(v);
    // Each handle is a copy of its own, marked when its object's holder is being
    // destroyed; handles that resolve to nothing are passed over.
    for (PasIdentifizierer& kennung : referenzen) {
        if (loeschend)
            kennung.SetzeLoeschend(true);
        Vernichte(static_cast<Fachobjekt*>(kennung), schone);
    }
}

} // namespace Verdil
