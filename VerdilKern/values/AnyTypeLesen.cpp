// The typed readers of AnyType, its type traits and its element comparisons.

#include "AnyType.h"

#include "AnyEnumerator.h"
#include "values/AnyTypeIntern.h"

#include <functional>

namespace Verdil {

namespace M = Wertmeldung;

namespace {

// Destroys a value enumerator when the reader leaves, also by an exception.
template <class T>
struct Enumeratorhalter {
    AnyType::AnyEnumerator<T>* enumerator;
    ~Enumeratorhalter() { enumerator->Vernichte(); }
};

} // namespace

// A single value.
template <class T>
struct AnyType::Leser {
    static constexpr eTyp kTyp = Art<T>::kTyp;
    static constexpr eAggreg kAggregation = agg_ohne;

    static T Gib(AnyType const& v)
    {
        if (v.m_nTyp != kTyp || v.m_nAggregation != agg_ohne)
            Intern::WirfUnpassend(v, AlsText(kTyp, agg_ohne));
        return Art<T>::Lies(v);
    }
};

// The whole set or list, as a container of its own.
template <class E>
struct AnyType::Leser<Menge<E>> {
    static constexpr eTyp kTyp = Art<E>::kTyp;
    static constexpr eAggreg kAggregation = agg_menge;
    static Menge<E> Gib(AnyType const& v) { return Intern::GibContainer<Menge<E>, kTyp, kAggregation>(v); }
};

template <class E>
struct AnyType::Leser<Liste<E>> {
    static constexpr eTyp kTyp = Art<E>::kTyp;
    static constexpr eAggreg kAggregation = agg_liste;
    static Liste<E> Gib(AnyType const& v) { return Intern::GibContainer<Liste<E>, kTyp, kAggregation>(v); }
};

template <class T>
eTyp AnyType::TypVon()
{
    return Leser<T>::kTyp;
}

template <class T>
eAggreg AnyType::AggregationVon()
{
    return Leser<T>::kAggregation;
}

template <class T>
bool AnyType::IstTypPassend() const
{
    return m_nTyp == TypVon<T>();
}

template <class T>
T AnyType::Gib() const
{
    return Leser<T>::Gib(*this);
}

template <class T>
T AnyType::GibAnfangswert() const
{
    using A = Art<T>;
    using E = typename A::Element;
    // Emptiness is reported before the type.
    if (size() == 0)
        throw UnerlaubterBereich(M::kLeerKeinStart, at_LesenVerboten, mt_warnung, const_cast<AnyType*>(this));
    if (m_nTyp != A::kTyp)
        Intern::WirfUnpassend(*this, AlsText(A::kTyp, GibAggregation()));
    switch (m_nAggregation) {
    case agg_menge:
        return *Fach<Menge<E>>().begin();
    case agg_liste:
        return *Fach<Liste<E>>().begin();
    default:
        return A::Lies(*this);
    }
}

template <class T>
T AnyType::GibBei(unsigned int index) const
{
    if (index >= size())
        Intern::WirfIndex(*this);
    if (m_nAggregation == agg_menge)
        throw UnerlaubterBereich(M::kMengeUngeordnet, at_IndexFalsch, mt_fehler, const_cast<AnyType*>(this));
    Enumeratorhalter<T> halter{GibEnumerator<T>()};
    AnyEnumerator<T>& e = *halter.enumerator;
    for (unsigned int k = 0; !e.IstBeendet(); ++k, e.Weiter())
        if (k == index)
            return *e;
    throw AbbruchFehler(M::kIndexNichtGefunden, at_FatalerFehler, mt_fehler, const_cast<AnyType*>(this));
}

template <class T>
void AnyType::GibAlle(T* const ziel) const
{
    Enumeratorhalter<T> halter{GibEnumerator<T>()};
    AnyEnumerator<T>& e = *halter.enumerator;
    for (unsigned int k = 0; !e.IstBeendet(); ++k, e.Weiter())
        ziel[k] = *e;
}

template <class T>
int AnyType::Vergleiche(T const& a, T const& b) const
{
    if constexpr (std::is_floating_point_v<T>)
        return Intern::Vergleiche(a, b);
    else if constexpr (std::is_pointer_v<T>)
        return std::less<T>()(a, b) ? -1 : (a == b ? 0 : 1);
    else
        return a < b ? -1 : (a == b ? 0 : 1);
}

template <class T>
bool AnyType::IstEnthalten(T const& wert) const
{
    eTyp const k = TypVon<T>();
    if (m_nTyp != k)
        Intern::WirfUnpassend(*this, AlsText(k, agg_ohne) + M::kOder + AlsText(k, agg_liste) + M::kOder +
                                         AlsText(k, agg_menge));
    Enumeratorhalter<T> halter{GibEnumerator<T>()};
    AnyEnumerator<T>& e = *halter.enumerator;
    for (; !e.IstBeendet(); e.Weiter())
        if (Vergleiche<T>(wert, *e) == 0)
            return true;
    return false;
}

#define VERDIL_ANYTYPE_LESEN(T)                                      \
    template eTyp AnyType::TypVon<T>();                              \
    template eTyp AnyType::TypVon<Menge<T>>();                       \
    template eTyp AnyType::TypVon<Liste<T>>();                       \
    template eAggreg AnyType::AggregationVon<T>();                   \
    template eAggreg AnyType::AggregationVon<Menge<T>>();            \
    template eAggreg AnyType::AggregationVon<Liste<T>>();            \
    template bool AnyType::IstTypPassend<T>() const;                 \
    template T AnyType::Gib<T>() const;                              \
    template Menge<T> AnyType::Gib<Menge<T>>() const;                \
    template Liste<T> AnyType::Gib<Liste<T>>() const;                \
    template T AnyType::GibAnfangswert<T>() const;                   \
    template T AnyType::GibBei<T>(unsigned int) const;               \
    template void AnyType::GibAlle<T>(T* const) const;               \
    template int AnyType::Vergleiche<T>(T const&, T const&) const;   \
    template bool AnyType::IstEnthalten<T>(T const&) const;
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYTYPE_LESEN)
#undef VERDIL_ANYTYPE_LESEN

} // namespace Verdil
