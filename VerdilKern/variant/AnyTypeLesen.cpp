// The typed readers of AnyWert, its type traits and its element comparisons.

#include "AnyType.h"

#include "AnyEnumerator.h"
#include "variant/AnyTypeIntern.h"

#include <functional>

namespace Verdil {

namespace M = Wertmeldung;

namespace {

// Destroys a value enumerator when the reader leaves, also by an exception.
template <class T>
struct Enumeratorhalter {
    // Owned by the holder and never tested for null. The holder stays where it is built: a copy
    // would call Vernichte a second time on the same enumerator.
    AnyWert::AnyEnumerator<T>* enumerator;
    ~Enumeratorhalter() { enumerator->Vernichte(); }
};

} // namespace

// A single value. A geometry subtype reads the stored geometry as its class and
// refuses a null or another class.
template <class T>
struct AnyWert::Leser {
    using A = Art<T>;
    static constexpr eTyp kTyp = A::kTyp;
    static constexpr eAggreg kAggregation = agg_ohne;

    // Tests type code and aggregation before A::Lies touches the storage, because single values,
    // sets and lists are all built in the same slot.
    static T Gib(AnyWert const& v)
    {
        if (!Intern::Passt(v.m_nTyp, kTyp) || v.m_nAggregation != agg_ohne)
            Intern::WirfUnpassend(v, Intern::Verlangt<A>(agg_ohne));
        if constexpr (Intern::kUntertyp<A>) {
            T const g = A::Wandle(A::Lies(v));
            // Null here means either a stored null or a geometry of another class; Wandle does not
            // tell them apart. A plain Geometrie* takes the other branch, so its null is returned
            // without an error.
            if (g == nullptr)
                Intern::WirfNullzeiger(v, Intern::Verlangt<A>(agg_ohne));
            return g;
        } else {
            return A::Lies(v);
        }
    }
};

// The whole set or list, as a container of its own (references resolved for
// Fachobjekt*, unresolved for PasIdentifizierer).
template <class E>
struct AnyWert::Leser<Menge<E>> {
    // The code is that of the element; that it is a set shows in kAggregation alone.
    static constexpr eTyp kTyp = Art<E>::kTyp;
    static constexpr eAggreg kAggregation = agg_menge;
    static Menge<E> Gib(AnyWert const& v) { return Intern::GibContainer<Art<E>, kAggregation, Menge<E>>(v); }
};

template <class E>
struct AnyWert::Leser<Liste<E>> {
    static constexpr eTyp kTyp = Art<E>::kTyp;
    static constexpr eAggreg kAggregation = agg_liste;
    static Liste<E> Gib(AnyWert const& v) { return Intern::GibContainer<Art<E>, kAggregation, Liste<E>>(v); }
};

// Hands out a pointer into the value's own slot instead of a copy, so it is good only until the
// value is next written, cleared or destroyed. Any other type or aggregation gives null rather
// than an exception.
Text const* AnyWert::GibEinzeltext() const
{
    if (m_nTyp != typ_string || m_nAggregation != agg_ohne)
        return nullptr;
    return &Fach<Text>();
}

// T, Menge<T> and Liste<T> give the same code here, so this alone does not tell a single text from
// a list of texts; AggregationVon supplies the other half.
template <class T>
eTyp AnyWert::TypVon()
{
    return Leser<T>::kTyp;
}

template <class T>
eAggreg AnyWert::AggregationVon()
{
    return Leser<T>::kAggregation;
}

// Looks at the type code only. A list of texts passes for a single Text, yet Gib<Text> still
// refuses it, so callers that need a certain shape test m_nAggregation themselves, as
// FuegeHinzuBei does.
template <class T>
bool AnyWert::IstTypPassend() const
{
    return Intern::Passt(m_nTyp, TypVon<T>());
}

template <class T>
T AnyWert::Gib() const
{
    return Leser<T>::Gib(*this);
}

// Accepts a single value, a set or a list. Unlike Gib it compares codes exactly, so a subtype
// asked of a value of code 19 is refused even if the first element is of that class.
template <class T>
T AnyWert::GibAnfangswert() const
{
    using A = Art<T>;
    using E = typename A::Element;
    // Emptiness is reported before the type.
    if (size() == 0)
        throw UnerlaubterBereich(M::kLeerKeinStart, at_LesenVerboten, mt_warnung, GibTraeger());
    // Exact, except that a subtype also takes its multi code (which only some
    // of them name in the refusal).
    bool passt = m_nTyp == A::kTyp;
    bool nenntMulti = false;
    if constexpr (Intern::kUntertyp<A>) {
        // typ_leer in kMulti means that the subtype has no multi code, so it must not count as a
        // match.
        passt = passt || (A::kMulti != typ_leer && m_nTyp == A::kMulti);
        nenntMulti = A::kAnfangNenntMulti;
    }
    if (!passt)
        Intern::WirfUnpassend(*this, Intern::Verlangt<A>(GibAggregation(), nenntMulti));
    // The element as a single value reads (a reference resolved).
    auto erstes = [&]() -> decltype(A::Lies(*this)) {
        // The size test above guarantees an element, so begin() may be dereferenced without
        // another check.
        switch (m_nAggregation) {
        case agg_menge:
            return Intern::Aus<A>(*Fach<Menge<E>>().begin());
        case agg_liste:
            return Intern::Aus<A>(*Fach<Liste<E>>().begin());
        default:
            return A::Lies(*this);
        }
    };
    // A subtype read of another class gives null, no error.
    if constexpr (Intern::kUntertyp<A>)
        return A::Wandle(erstes());
    else
        return erstes();
}

template <class T>
T AnyWert::GibBei(unsigned int index) const
{
    // A subtype reads through Geometrie* and gives null for another class.
    if constexpr (Intern::kUntertyp<Art<T>>) {
        // The index and set checks happen in the Geometrie* call, which takes the other branch and
        // so does not recurse again.
        return Art<T>::Wandle(GibBei<Geometrie*>(index));
    } else {
        // Tested before the aggregation, so an index past the end of a set reports the index, not
        // the missing order. With three elements, 0 to 2 pass.
        if (index >= size())
            Intern::WirfIndex(*this);
        if (m_nAggregation == agg_menge)
            throw UnerlaubterBereich(M::kMengeUngeordnet, at_IndexFalsch, mt_fehler,
                                     GibTraeger());
        // The result is copied out before the holder's destructor runs, so returning from inside
        // the loop is fine.
        Enumeratorhalter<T> halter{GibEnumerator<T>()};
        AnyEnumerator<T>& e = *halter.enumerator;
        // Walks from the start on every call: index 2 takes two steps. For all elements GibAlle
        // needs just one walk.
        for (unsigned int k = 0; !e.IstBeendet(); ++k, e.Weiter())
            if (k == index)
                return *e;
        // Reached only if the enumerator ends before the count that size() gave.
        throw AbbruchFehler(M::kIndexNichtGefunden, at_FatalerFehler, mt_fehler, GibTraeger());
    }
}

// Writes one entry per element in enumerator order and knows no capacity: ziel must have room for
// all of them. An empty walk leaves it untouched.
template <class T>
void AnyWert::GibAlle(T* const ziel) const
{
    // A subtype walks the Geometrie* enumerator and gives null for another class.
    using A = Art<T>;
    using L = std::conditional_t<Intern::kUntertyp<A>, Geometrie*, T>;
    // Declared before the enumerator's holder and therefore destroyed after it.
    FixMe eigner(Intern::Eigner(*this));
    Enumeratorhalter<L> halter{GibEnumerator<L>()};
    AnyEnumerator<L>& e = *halter.enumerator;
    for (unsigned int k = 0; !e.IstBeendet(); ++k, e.Weiter()) {
        if constexpr (Intern::kUntertyp<A>)
            ziel[k] = A::Wandle(*e);
        else
            ziel[k] = *e;
    }
}

template <class T>
int AnyWert::Vergleiche(T const& a, T const& b) const
{
    // Floating point does not use the plain tests below, under which a NaN on either side would
    // give 1 whichever way round the arguments stand.
    if constexpr (std::is_floating_point_v<T>)
        return Intern::Vergleiche(a, b);
    else if constexpr (std::is_pointer_v<T>)
        return std::less<T>()(a, b) ? -1 : (a == b ? 0 : 1);
    else
        return a < b ? -1 : (a == b ? 0 : 1);
}

// A linear search, for sets as well, that stops at the first match. Pointer types match by
// address, so an equal but separate object is not found.
template <class T>
bool AnyWert::IstEnthalten(T const& wert) const
{
    // A subtype searches as Geometrie*: only values of code 19 pass.
    if constexpr (Intern::kUntertyp<Art<T>>) {
        return IstEnthalten<Geometrie*>(wert);
    } else {
        eTyp const k = TypVon<T>();
        // An exact test, not Passt: a value still without a type throws here instead of giving
        // false. The aggregation is not tested, hence the three shapes in the message.
        if (m_nTyp != k)
            Intern::WirfUnpassend(*this,
                                  AlsText(k, agg_ohne) + M::kOder + AlsText(k, agg_liste) + M::kOder +
                                      AlsText(k, agg_menge));
        FixMe eigner(Intern::Eigner(*this));
        Enumeratorhalter<T> halter{GibEnumerator<T>()};
        AnyEnumerator<T>& e = *halter.enumerator;
        for (; !e.IstBeendet(); e.Weiter())
            if (Vergleiche<T>(wert, *e) == 0)
                return true;
        return false;
    }
}

// The template bodies live in this source file, so other sources can link only what is
// instantiated here. A new typed reader needs its line in this list.
#define VERDIL_ANYTYPE_LESEN(T)                                                                              \
    template eTyp AnyWert::TypVon<T>();                                                                      \
    template eTyp AnyWert::TypVon<Menge<T>>();                                                               \
    template eTyp AnyWert::TypVon<Liste<T>>();                                                               \
    template eAggreg AnyWert::AggregationVon<T>();                                                           \
    template eAggreg AnyWert::AggregationVon<Menge<T>>();                                                    \
    template eAggreg AnyWert::AggregationVon<Liste<T>>();                                                    \
    template bool AnyWert::IstTypPassend<T>() const;                                                         \
    template T AnyWert::Gib<T>() const;                                                                      \
    template Menge<T> AnyWert::Gib<Menge<T>>() const;                                                        \
    template Liste<T> AnyWert::Gib<Liste<T>>() const;                                                        \
    template T AnyWert::GibAnfangswert<T>() const;                                                           \
    template T AnyWert::GibBei<T>(unsigned int) const;                                                       \
    template void AnyWert::GibAlle<T>(T* const) const;                                                       \
    template int AnyWert::Vergleiche<T>(T const&, T const&) const;                                           \
    template bool AnyWert::IstEnthalten<T>(T const&) const;
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYTYPE_LESEN)
#undef VERDIL_ANYTYPE_LESEN

// The identifiers of references, unresolved; no first value, position or
// array reader.
template eTyp AnyWert::TypVon<PasIdentifizierer>();
template eTyp AnyWert::TypVon<Menge<PasIdentifizierer>>();
template eTyp AnyWert::TypVon<Liste<PasIdentifizierer>>();
template eAggreg AnyWert::AggregationVon<PasIdentifizierer>();
template eAggreg AnyWert::AggregationVon<Menge<PasIdentifizierer>>();
template eAggreg AnyWert::AggregationVon<Liste<PasIdentifizierer>>();
template bool AnyWert::IstTypPassend<PasIdentifizierer>() const;
template PasIdentifizierer AnyWert::Gib<PasIdentifizierer>() const;
template Menge<PasIdentifizierer> AnyWert::Gib<Menge<PasIdentifizierer>>() const;
template Liste<PasIdentifizierer> AnyWert::Gib<Liste<PasIdentifizierer>>() const;

// Subtypes get no set or list forms, and no Vergleiche, since their search compares as Geometrie*.
#define VERDIL_ANYTYPE_LESEN_GEO(T)                                                                          \
    template eTyp AnyWert::TypVon<T>();                                                                      \
    template eAggreg AnyWert::AggregationVon<T>();                                                           \
    template bool AnyWert::IstTypPassend<T>() const;                                                         \
    template T AnyWert::Gib<T>() const;                                                                      \
    template T AnyWert::GibAnfangswert<T>() const;                                                           \
    template T AnyWert::GibBei<T>(unsigned int) const;                                                       \
    template void AnyWert::GibAlle<T>(T* const) const;                                                       \
    template bool AnyWert::IstEnthalten<T>(T const&) const;
VERDIL_ANYTYPE_GEOUNTERTYPEN(VERDIL_ANYTYPE_LESEN_GEO)
#undef VERDIL_ANYTYPE_LESEN_GEO

} // namespace Verdil
