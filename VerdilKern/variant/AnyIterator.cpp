#include "AnyIterator.h"

#include "variant/AnyTypeIntern.h"

#include <memory>

namespace Verdil {

namespace M = Wertmeldung;

template <class T, class C>
AnyWert::AnyIterator<T, C>::AnyIterator(AnyIterator const& andere) : AnyWert::AnyEnumerator<T>()
{
    *this->m_pWert = *andere.m_pWert;
    UebernimmZustand(andere);
}

template <class T, class C>
AnyWert::AnyIterator<T, C>& AnyWert::AnyIterator<T, C>::operator=(AnyIterator const& andere)
{
    if (this == &andere)
        return *this;
    // The new value copy comes first: when it fails, nothing has changed yet.
    AnyType* neu = new AnyType(*andere.m_pWert);
    GibPositionFrei();
    delete this->m_pWert;
    this->m_pWert = neu;
    UebernimmZustand(andere);
    return *this;
}

template <class T, class C>
void AnyWert::AnyIterator<T, C>::UebernimmZustand(AnyIterator const& andere)
{
    this->m_eTyp = andere.m_eTyp;
    this->m_eAggreg = andere.m_eAggreg;
    this->m_nRest = andere.m_nRest;
    try {
        KopierePosition(andere);
    } catch (...) {
        // A half-built position is given back here (a failing copy constructor
        // runs no destructor of this class), and the iterator walks nothing.
        GibPositionFrei();
        this->m_eTyp = typ_leer;
        this->m_nRest = 0;
        throw;
    }
}

template <class T, class C>
AnyWert::AnyIterator<T, C>::~AnyIterator()
{
    GibPositionFrei();
}

template <class T, class C>
void AnyWert::AnyIterator<T, C>::GibPositionFrei()
{
    using E = typename AnyEnumerator<T>::Element;
    if (!this->m_bPosition)
        return;
    this->m_bPosition = false;
    if (this->m_eAggreg == agg_menge || this->m_eAggreg == agg_liste) {
        Position& position = this->template Sicht<Position>();
        position.Freigeben();
        position.~Position();
    } else {
        std::destroy_at(&this->template Sicht<E>());
    }
}

template <class T, class C>
void AnyWert::AnyIterator<T, C>::KopierePosition(AnyIterator const& quelle)
{
    using E = typename AnyEnumerator<T>::Element;
    if (this->m_eTyp == typ_leer || !quelle.m_bPosition)
        return;
    void* speicher = this->m_Position;
    if (this->m_eAggreg == agg_menge || this->m_eAggreg == agg_liste) {
        // The source's position would walk the source's container, which goes
        // with the source; the copy walks its own value copy instead.
        AnyWert const& wert = *this->m_pWert;
        unsigned int const anzahl = wert.size();
        unsigned int schritte = anzahl > this->m_nRest ? anzahl - this->m_nRest : 0;
        Position* position =
            wert.IstLeer() ? ::new (speicher) Position() : ::new (speicher) Position(wert.Fach<C>());
        this->m_bPosition = true;
        for (; schritte > 0; --schritte)
            ++position->GibIterator();
    } else {
        ::new (speicher) E(quelle.template Sicht<E>());
        this->m_bPosition = true;
    }
}

template <class T, class C>
bool AnyWert::AnyIterator<T, C>::IstBeendet() const
{
    return this->m_nRest == 0;
}

template <class T, class C>
AnyWert::AnyIterator<T, C>& AnyWert::AnyIterator<T, C>::operator++()
{
    if (this->m_nRest == 0)
        return *this;
    if (this->m_eAggreg == agg_menge || this->m_eAggreg == agg_liste)
        ++this->template Sicht<Position>().GibIterator();
    --this->m_nRest;
    return *this;
}

template <class T, class C>
AnyWert::AnyIterator<T, C>& AnyWert::AnyIterator<T, C>::operator++(int)
{
    return ++*this;
}

template <class T, class C>
void AnyWert::AnyIterator<T, C>::Weiter()
{
    ++*this;
}

template <class T, class C>
void AnyWert::AnyIterator<T, C>::ZumAnfang()
{
    if (this->m_eTyp == typ_leer) {
        this->m_nRest = 0;
        return;
    }
    GibPositionFrei();
    try {
        this->m_pWert->template SetzeAufAnfang<T, C>(this);
    } catch (...) {
        // An unbound position in its place: a later step or read throws
        // "Iterator ist unbelegt." instead of reading raw storage.
        if (this->m_eAggreg == agg_menge || this->m_eAggreg == agg_liste) {
            ::new (static_cast<void*>(this->m_Position)) Position();
            this->m_bPosition = true;
        }
        throw;
    }
    this->m_nRest = this->m_pWert->size();
}

template <class T, class C>
eEnumeratorTyp AnyWert::AnyIterator<T, C>::GibEnumeratorTyp() const
{
    return this->m_eTyp >= typ_punkt && this->m_eTyp <= typ_multivolumen ? et_anygeometrie : et_any;
}

template <class T, class C>
Text AnyWert::AnyIterator<T, C>::GibKlassenname() const
{
    switch (this->m_eTyp) {
    case typ_integer:
        return Text("AnyEnumerator<int>");
    case typ_double:
        return Text("AnyEnumerator<double>");
    case typ_float:
        return Text("AnyEnumerator<float>");
    case typ_boolean:
        return Text("AnyEnumerator<bool>");
    case typ_datum:
        return Text("AnyEnumerator<Datum>");
    case typ_koordinate:
        return Text("AnyEnumerator<Koordinate>");
    case typ_string:
        return Text("AnyEnumerator<Text>");
    case typ_fachobjekt:
        return Text("AnyEnumerator<Fachobjekt*>");
    case typ_binaerdaten:
        return Text("AnyEnumerator<Binaerdaten*>");
    // The name of the untyped factory's choice for code 21.
    case typ_longinteger:
        return Text("AnyEnumerator<long long>");
    default:
        if (this->m_eTyp == typ_geometrie || (this->m_eTyp >= typ_punkt && this->m_eTyp <= typ_multivolumen))
            return Text("AnyEnumerator<Geometrie*>");
        throw TypUngueltig(M::kWirtsdatentyp, at_TypUnbekannt, mt_fehler, const_cast<AnyIterator*>(this));
    }
}

template <class T, class C>
void AnyWert::SetzeAufAnfang(AnyIterator<T, C>* iterator) const
{
    using E = typename AnyEnumerator<T>::Element;
    using A = Art<E>;
    if (m_nTyp != iterator->m_eTyp)
        throw TypUngueltig(M::kUnpassend + iterator->ZustandAlsText() + M::kVerlangt + ZustandAlsText(),
                           at_TypUnpassend, mt_fehler, GibTraeger());
    void* speicher = iterator->m_Position;
    switch (m_nAggregation) {
    case agg_ohne:
        ::new (speicher) E(A::Lies(*this));
        break;
    case agg_menge:
    case agg_liste: {
        // The class's container kind; the factory chose it by this aggregation.
        using Position = AnyPosition<C>;
        constexpr eAggreg kArt = std::is_same_v<C, Liste<E>> ? agg_liste : agg_menge;
        if (m_nAggregation != kArt)
            Intern::WirfUnpassend(*this, iterator->ZustandAlsText());
        if (IstLeer())
            ::new (speicher) Position();
        else
            ::new (speicher) Position(Fach<C>());
        break;
    }
    default:
        return;
    }
    iterator->m_bPosition = true;
}

// A list gets an iterator of the list kind; a set or single value one of the
// set kind. The iterator is positioned on its own copy, never on this value:
// the caller may change or free this value in the middle of the first walk.
template <class T>
AnyWert::AnyEnumerator<T>* AnyWert::GibEnumerator() const
{
    using E = typename AnyEnumerator<T>::Element;
    if (m_nTyp != Art<T>::kTyp)
        Intern::WirfUnpassend(*this, AlsText(Art<T>::kTyp, GibAggregation()));
    auto fuelle = [this](auto* iterator) -> AnyEnumerator<T>* {
        try {
            *iterator->m_pWert = *this;
            iterator->m_eTyp = GibTyp();
            iterator->m_eAggreg = GibAggregation();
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

#define VERDIL_ANYITERATOR_KLASSEN(T)                                                                        \
    template class AnyWert::AnyIterator<T, Liste<AnyElement<T>::Typ>>;                                       \
    template class AnyWert::AnyIterator<T, Menge<AnyElement<T>::Typ>>;                                       \
    template void AnyWert::SetzeAufAnfang<T, Liste<AnyElement<T>::Typ>>(                                     \
        AnyIterator<T, Liste<AnyElement<T>::Typ>>*) const;                                                   \
    template void AnyWert::SetzeAufAnfang<T, Menge<AnyElement<T>::Typ>>(                                     \
        AnyIterator<T, Menge<AnyElement<T>::Typ>>*) const;
#define VERDIL_ANYITERATOR(T)                                                                                \
    VERDIL_ANYITERATOR_KLASSEN(T) template AnyWert::AnyEnumerator<T>* AnyWert::GibEnumerator<T>() const;
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYITERATOR)
// The subtype and read-only reference classes exist beside the others; the
// factory makes none of them.
VERDIL_ANYTYPE_GEOUNTERTYPEN(VERDIL_ANYITERATOR_KLASSEN)
VERDIL_ANYITERATOR_KLASSEN(Fachobjekt const*)
#undef VERDIL_ANYITERATOR
#undef VERDIL_ANYITERATOR_KLASSEN

} // namespace Verdil
