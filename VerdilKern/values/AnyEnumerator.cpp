#include "AnyEnumerator.h"

#include "values/AnyTypeIntern.h"

namespace Verdil {

namespace {

namespace M = Wertmeldung;

// The position storage seen as what it holds.
template <class X>
X& Sicht(unsigned char* speicher)
{
    return *std::launder(reinterpret_cast<X*>(speicher));
}

template <class X>
X const& Sicht(unsigned char const* speicher)
{
    return *std::launder(reinterpret_cast<X const*>(speicher));
}

} // namespace

template <class T>
AnyType::AnyEnumerator<T>::AnyEnumerator()
    : m_nRest(0), m_eTyp(typ_leer), m_eAggregation(agg_ohne), m_pWert(new AnyType()), m_bPosition(false)
{
}

template <class T>
AnyType::AnyEnumerator<T>::~AnyEnumerator()
{
    GibPositionFrei();
    delete m_pWert;
}

template <class T>
void AnyType::AnyEnumerator<T>::GibPositionFrei()
{
    using E = typename Art<T>::Element;
    if (!m_bPosition)
        return;
    m_bPosition = false;
    switch (m_eAggregation) {
    case agg_menge:
        Sicht<typename Menge<E>::const_iterator>(m_aPosition).~const_iterator();
        break;
    case agg_liste:
        Sicht<typename Liste<E>::const_iterator>(m_aPosition).~const_iterator();
        break;
    default:
        Sicht<E>(m_aPosition).~E();
        break;
    }
}

template <class T>
T AnyType::AnyEnumerator<T>::GibObjekt() const
{
    return AnyType::Dereferenziere<T>(*this);
}

template <class T>
AnyType::AnyEnumerator<T>& AnyType::AnyEnumerator<T>::operator++()
{
    using E = typename Art<T>::Element;
    if (m_nRest == 0)
        return *this;
    if (m_eAggregation == agg_menge)
        ++Sicht<typename Menge<E>::const_iterator>(m_aPosition);
    else if (m_eAggregation == agg_liste)
        ++Sicht<typename Liste<E>::const_iterator>(m_aPosition);
    --m_nRest;
    return *this;
}

template <class T>
Text AnyType::AnyEnumerator<T>::GibZustand() const
{
    return AlsText(m_eTyp, m_eAggregation);
}

template <class T>
T AnyType::Dereferenziere(AnyEnumerator<T> const& e)
{
    using E = typename Art<T>::Element;
    auto* objekt = const_cast<AnyEnumerator<T>*>(&e);
    if (e.m_eTyp == typ_leer)
        throw TypUngueltig(M::kEnumeratorNichtBelegt, at_TypIstLeer, mt_fehler, objekt);
    if (e.IstBeendet() || !e.m_bPosition)
        throw EndeErreicht(M::kAuslesenBeendet, at_AmEnde, mt_fehler, objekt);
    switch (e.m_eAggregation) {
    case agg_menge:
        return *Sicht<typename Menge<E>::const_iterator>(e.m_aPosition);
    case agg_liste:
        return *Sicht<typename Liste<E>::const_iterator>(e.m_aPosition);
    default:
        return Sicht<E>(e.m_aPosition);
    }
}

#define VERDIL_ANYENUMERATOR(T)                  \
    template class AnyType::AnyEnumerator<T>;    \
    template T AnyType::Dereferenziere<T>(AnyEnumerator<T> const&);
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYENUMERATOR)
#undef VERDIL_ANYENUMERATOR

} // namespace Verdil
