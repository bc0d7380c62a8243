#pragma once
// How one element of a property value lies in the object file of the page
// store, per element type: one traits entry Elementsatz::Art<T> each.
//
// An entry names the element's raw form (Roh) and lays its bytes out once, in
// Felder, which takes the writing stream, the reading stream or the measuring
// one alike; so the writer, the reader and the length check of a record cannot
// drift apart. Zerlege gives the raw form of an element, Baue the element of a
// raw form; kEigentum says whether the value owns what Baue makes. The layouts
// are a compatibility constraint: files written once must read back byte for
// byte.
//
// The entry of Geometrie* is the geometry area's (geometry/GeometrieSatz.h).

#include "AufzaehlungenTypen.h"
#include "Datum.h"
#include "Koordinate.h"
#include "PasIdentifizierer.h"
#include "Text.h"

#include <cstdint>
#include <string>

// Not hidden: the public headers of Datum, Binaerdaten and PasIdentifizierer
// name Elementsatz a friend, which declares it with their visibility.

namespace Verdil {

class Binaerdaten;

struct Elementsatz {
    template <class T>
    struct Art;
};

// The two layouts several entries share: one number, and a run of bytes after
// its 32-bit length.
template <class R>
struct Einzelzahl {
    using Roh = R;
    template <class S>
    static void Felder(S& s, Roh& r)
    {
        s.Zahl(r);
    }
};

struct Bytefolge {
    using Roh = std::string;
    template <class S>
    static void Felder(S& s, Roh& r)
    {
        s.MitLaenge(r);
    }
};

// Numbers as they are: int as 4 bytes, unsigned 64-bit as 8, double and float
// as their IEEE bits.
template <class T, class R>
struct Zahlensatz : Einzelzahl<R> {
    using Element = T;
    static constexpr bool kEigentum = false;
    static R Zerlege(T e) { return static_cast<R>(e); }
    static T Baue(R r) { return static_cast<T>(r); }
};

template <>
struct Elementsatz::Art<int> : Zahlensatz<int, int32_t> {
};
template <>
struct Elementsatz::Art<double> : Zahlensatz<double, double> {
};
template <>
struct Elementsatz::Art<float> : Zahlensatz<float, float> {
};
template <>
struct Elementsatz::Art<unsigned long long> : Zahlensatz<unsigned long long, uint64_t> {
};

// One byte: '1' true, '0' false; only '1' reads as true.
template <>
struct Elementsatz::Art<bool> : Einzelzahl<uint8_t> {
    using Element = bool;
    static constexpr bool kEigentum = false;
    static constexpr Roh kWahr = '1';
    static constexpr Roh kFalsch = '0';

    static Roh Zerlege(bool e) { return e ? kWahr : kFalsch; }
    static bool Baue(Roh r) { return r == kWahr; }
};

// The date word, then the time word.
template <>
struct Elementsatz::Art<Datum> {
    using Element = Datum;
    struct Roh {
        int32_t datum = 0;
        int32_t zeit = 0;
    };
    static constexpr bool kEigentum = false;

    template <class S>
    static void Felder(S& s, Roh& r)
    {
        s.Zahl(r.datum);
        s.Zahl(r.zeit);
    }
    static Roh Zerlege(Datum const& e);
    static Datum Baue(Roh const& r);
};

// x and y (double), height (float), reference system and height system
// (16 bits each).
template <>
struct Elementsatz::Art<Koordinate> {
    using Element = Koordinate;
    struct Roh {
        double x = 0;
        double y = 0;
        float z = 0;
        uint16_t system = 0;
        uint16_t hoehensystem = 0;
    };
    static constexpr bool kEigentum = false;

    template <class S>
    static void Felder(S& s, Roh& r)
    {
        s.Zahl(r.x);
        s.Zahl(r.y);
        s.Zahl(r.z);
        s.Zahl(r.system);
        s.Zahl(r.hoehensystem);
    }
    static Roh Zerlege(Koordinate const& e);
    static Koordinate Baue(Roh const& r);
};

// The text's 8-bit form after its length.
template <>
struct Elementsatz::Art<Text> : Bytefolge {
    using Element = Text;
    static constexpr bool kEigentum = false;

    static Roh Zerlege(Text const& e);
    static Text Baue(Roh const& r);
};

// The bytes after their length; a null element has none. Read back, the value
// owns the new binary value.
template <>
struct Elementsatz::Art<Binaerdaten*> : Bytefolge {
    using Element = Binaerdaten*;
    static constexpr bool kEigentum = true;

    static Roh Zerlege(Binaerdaten const* e);
    // A new value with exactly these bytes; owned by the caller (Vernichte).
    static Binaerdaten* Baue(Roh const& r);
};

// A reference: the 64-bit identifier as the value stores it, flag byte and
// all; the referenced object is neither resolved nor loaded.
template <>
struct Elementsatz::Art<PasIdentifizierer> : Einzelzahl<uint64_t> {
    using Element = PasIdentifizierer;
    static constexpr bool kEigentum = false;

    static Roh Zerlege(PasIdentifizierer const& e) { return e.GibWert(); }
    static PasIdentifizierer Baue(Roh r) { return PasIdentifizierer(r); }
};

} // namespace Verdil
