#include "AnyEnumerator.h"

#include "variant/AnyTypeIntern.h"

namespace Verdil {

namespace M = Wertmeldung;

template <class T>
AnyWert::AnyEnumerator<T>::AnyEnumerator()
    : m_nRest(0), m_eTyp(typ_leer), m_eAggreg(agg_ohne), m_pWert(nullptr), m_bPosition(false)
{
    m_pWert = new AnyType();
}

template <class T>
AnyWert::AnyEnumerator<T>::~AnyEnumerator()
{
    delete m_pWert;
}

template <class T>
T AnyWert::AnyEnumerator<T>::GibObjekt() const
{
    return AnyWert::Dereferenziere<T>(*this);
}

template <class T>
T AnyWert::AnyEnumerator<T>::operator*() const
{
    return AnyWert::Dereferenziere<T>(*this);
}

template <class T>
T AnyWert::AnyEnumerator<T>::GibWert() const
{
    return AnyWert::Dereferenziere<T>(*this);
}

template <class T>
typename Menge<typename AnyWert::AnyEnumerator<T>::Element>::const_iterator& AnyWert::AnyEnumerator<
    T>::MengenPosition()
{
    return Sicht<AnyPosition<Menge<Element>>>().GibIterator();
}

template <class T>
typename Menge<typename AnyWert::AnyEnumerator<T>::Element>::const_iterator const& AnyWert::AnyEnumerator<
    T>::MengenPosition() const
{
    return Sicht<AnyPosition<Menge<Element>>>().GibIterator();
}

template <class T>
typename Liste<typename AnyWert::AnyEnumerator<T>::Element>::const_iterator& AnyWert::AnyEnumerator<
    T>::ListenPosition()
{
    return Sicht<AnyPosition<Liste<Element>>>().GibIterator();
}

template <class T>
typename Liste<typename AnyWert::AnyEnumerator<T>::Element>::const_iterator const& AnyWert::AnyEnumerator<
    T>::ListenPosition() const
{
    return Sicht<AnyPosition<Liste<Element>>>().GibIterator();
}

// The count drops only after the position has moved, so a failed step leaves it.
template <class T>
AnyWert::AnyEnumerator<T>& AnyWert::AnyEnumerator<T>::operator++()
{
    if (m_nRest == 0)
        return *this;
    if (m_eAggreg == agg_menge)
        ++MengenPosition();
    else if (m_eAggreg == agg_liste)
        ++ListenPosition();
    --m_nRest;
    return *this;
}

template <class T>
AnyWert::AnyEnumerator<T>& AnyWert::AnyEnumerator<T>::operator++(int)
{
    return ++*this;
}

template <class T>
Text AnyWert::AnyEnumerator<T>::ZustandAlsText() const
{
    return AlsText(m_eTyp, m_eAggreg);
}

namespace {

// Whether T is one of the seven geometry subtype pointers.
template <class T>
constexpr bool kGeoUntertyp = std::is_pointer_v<T>&& std::is_base_of_v<Geometrie, std::remove_pointer_t<T>> &&
    !std::is_same_v<T, Geometrie*>;

} // namespace

template <class T>
T AnyWert::Dereferenziere(AnyEnumerator<T> const& e)
{
    using E = typename AnyEnumerator<T>::Element;
    auto* objekt = const_cast<AnyEnumerator<T>*>(&e);
    if (e.m_eTyp == typ_leer)
        throw TypUngueltig(M::kEnumeratorNichtBelegt, at_TypIstLeer, mt_fehler, objekt);
    // A subtype names its own code, and its multi code where it has one. Made
    // only for a failure: a text per element read costs every walk of a value.
    // Generic, so that only the subtypes' branches instantiate it.
    [[maybe_unused]] auto erwartet = [](auto* art) {
        using A = std::remove_pointer_t<decltype(art)>;
        Text text = AlsText(A::kTyp, agg_ohne);
        if (A::kMulti != typ_leer)
            text += M::kOder + AlsText(A::kMulti, agg_ohne);
        return text;
    };
    if constexpr (kGeoUntertyp<T>) {
        using A = Art<T>;
        if (e.m_eTyp != typ_geometrie && e.m_eTyp != A::kTyp &&
            (A::kMulti == typ_leer || e.m_eTyp != A::kMulti))
            throw TypUngueltig(M::kEnthalteneTyp + AlsText(e.m_eTyp, agg_ohne) + M::kErwartetWird +
                                   erwartet(static_cast<Art<T>*>(nullptr)),
                               at_TypUnpassend, mt_fehler, objekt);
    }
    // Without a live position (a failed restart) there is nothing to read either.
    if (e.IstBeendet() || !e.m_bPosition)
        throw EndeErreicht(M::kAuslesenBeendet, at_AmEnde, mt_fehler, objekt);
    E element = e.m_eAggreg == agg_menge ? *e.MengenPosition()
        : e.m_eAggreg == agg_liste       ? *e.ListenPosition()
                                         : e.template Sicht<E>();
    if constexpr (kGeoUntertyp<T>) {
        T const g = Art<T>::Wandle(element);
        if (g == nullptr)
            throw TypUngueltig(M::kNichtWandelbar + erwartet(static_cast<Art<T>*>(nullptr)) + M::kWandeln, at_TypUnpassend,
                               mt_fehler, objekt);
        return g;
    } else if constexpr (std::is_same_v<E, PasIdentifizierer>) {
        // Resolved on every read: an object swapped out in between is read back,
        // one that is gone gives null.
        return static_cast<Fachobjekt*>(element);
    } else {
        return element;
    }
}

#define VERDIL_ANYENUMERATOR(T)                                                                              \
    template class AnyWert::AnyEnumerator<T>;                                                                \
    template T AnyWert::Dereferenziere<T>(AnyEnumerator<T> const&);
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYENUMERATOR)
VERDIL_ANYTYPE_GEOUNTERTYPEN(VERDIL_ANYENUMERATOR)
// Read-only references walk the same handles as Fachobjekt*.
VERDIL_ANYENUMERATOR(Fachobjekt const*)
#undef VERDIL_ANYENUMERATOR

} // namespace Verdil
