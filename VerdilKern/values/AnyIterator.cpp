#include "AnyIterator.h"

#include "values/AnyTypeIntern.h"

namespace Verdil {

namespace M = Wertmeldung;

template <class T, class C>
bool AnyType::AnyIterator<T, C>::IstBeendet() const
{
    return this->m_nRest == 0;
}

template <class T, class C>
void AnyType::AnyIterator<T, C>::Weiter()
{
    ++*this;
}

template <class T, class C>
void AnyType::AnyIterator<T, C>::ZumAnfang()
{
    if (this->m_eTyp == typ_leer) {
        this->m_nRest = 0;
        return;
    }
    this->GibPositionFrei();
    this->m_pWert->template SetzeAufAnfang<T, C>(this);
    this->m_nRest = this->m_eAggregation == agg_ohne ? 1 : this->m_pWert->size();
}

template <class T, class C>
eEnumeratorTyp AnyType::AnyIterator<T, C>::GibEnumeratorTyp() const
{
    return this->m_eTyp >= typ_punkt && this->m_eTyp <= typ_multivolumen ? et_anygeometrie : et_any;
}

template <class T, class C>
Text AnyType::AnyIterator<T, C>::GibKlassenname() const
{
    switch (this->m_eTyp) {
    case typ_integer: return Text("AnyEnumerator<int>");
    case typ_double: return Text("AnyEnumerator<double>");
    case typ_float: return Text("AnyEnumerator<float>");
    case typ_boolean: return Text("AnyEnumerator<bool>");
    case typ_datum: return Text("AnyEnumerator<Datum>");
    case typ_koordinate: return Text("AnyEnumerator<Koordinate>");
    case typ_string: return Text("AnyEnumerator<Text>");
    case typ_fachobjekt: return Text("AnyEnumerator<Fachobjekt*>");
    case typ_binaerdaten: return Text("AnyEnumerator<Binaerdaten*>");
    case typ_longinteger: return Text("AnyEnumerator<long long>");
    default:
        if (this->m_eTyp == typ_geometrie || (this->m_eTyp >= typ_punkt && this->m_eTyp <= typ_multivolumen))
            return Text("AnyEnumerator<Geometrie*>");
        throw TypUngueltig(M::kWirtsdatentyp, at_TypUnbekannt, mt_fehler, const_cast<AnyIterator*>(this));
    }
}

template <class T, class C>
void AnyType::SetzeAufAnfang(AnyIterator<T, C>* iterator) const
{
    using E = typename Art<T>::Element;
    if (m_nTyp != iterator->m_eTyp)
        throw TypUngueltig(M::kUnpassend + AlsText(iterator->m_eTyp, iterator->m_eAggregation) + M::kVerlangt +
                               ZustandAlsText(),
                           at_TypUnpassend, mt_fehler, const_cast<AnyType*>(this));
    void* speicher = iterator->m_aPosition;
    switch (m_nAggregation) {
    case agg_ohne:
        ::new (speicher) E(Art<T>::Lies(*this));
        break;
    case agg_menge:
        if (IstLeer())
            return;
        ::new (speicher) typename Menge<E>::const_iterator(Fach<Menge<E>>().begin());
        break;
    case agg_liste:
        if (IstLeer())
            return;
        ::new (speicher) typename Liste<E>::const_iterator(Fach<Liste<E>>().begin());
        break;
    default:
        return;
    }
    iterator->m_bPosition = true;
}

// A list gets an iterator of the list kind; a set or single value one of the
// set kind.
template <class T>
AnyType::AnyEnumerator<T>* AnyType::GibEnumerator() const
{
    using E = typename Art<T>::Element;
    if (m_nTyp != Art<T>::kTyp)
        Intern::WirfUnpassend(*this, AlsText(Art<T>::kTyp, GibAggregation()));
    auto fuelle = [this](auto* iterator) -> AnyEnumerator<T>* {
        try {
            *iterator->m_pWert = *this;
            iterator->m_eTyp = GibTyp();
            iterator->m_eAggregation = GibAggregation();
            iterator->ZumAnfang();
        } catch (...) {
            delete iterator;
            throw;
        }
        return iterator;
    };
    if (m_nAggregation == agg_liste)
        return fuelle(new AnyIterator<T, Liste<E>>());
    return fuelle(new AnyIterator<T, Menge<E>>());
}

#define VERDIL_ANYITERATOR(T)                                                               \
    template class AnyType::AnyIterator<T, Liste<T>>;                                       \
    template class AnyType::AnyIterator<T, Menge<T>>;                                       \
    template void AnyType::SetzeAufAnfang<T, Liste<T>>(AnyIterator<T, Liste<T>>*) const;    \
    template void AnyType::SetzeAufAnfang<T, Menge<T>>(AnyIterator<T, Menge<T>>*) const;    \
    template AnyType::AnyEnumerator<T>* AnyType::GibEnumerator<T>() const;
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYITERATOR)
#undef VERDIL_ANYITERATOR

} // namespace Verdil
