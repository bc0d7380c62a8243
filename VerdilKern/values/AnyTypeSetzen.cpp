// The writing side of AnyType: setters, typed factories, adding and removing.

#include "AnyType.h"

#include "values/AnyTypeIntern.h"

namespace Verdil {

namespace M = Wertmeldung;

// A single value.
template <class T>
struct AnyType::Schreiber {
    using A = Art<T>;

    static void Setze(AnyType& v, T const& wert)
    {
        // The same shape keeps its storage: the text, the date record, the
        // coordinate record.
        if (v.m_nTyp != A::kTyp || v.m_nAggregation != agg_ohne) {
            if constexpr (A::kObjekt)
                Intern::Leere(v, false, Schonliste(wert));
            else
                Intern::Leere(v, false, NichtsSchonen());
        }
        if (v.IstLeer()) {
            A::Baue(v);
            v.SetzeTypUndAggregation(A::kTyp, agg_ohne);
            v.SetzeLeer(false);
        }
        A::Schreibe(v, wert);
    }
};

template <class E>
struct AnyType::Schreiber<Menge<E>> {
    static void Setze(AnyType& v, Menge<E> const& quelle)
    {
        Intern::SetzeContainer<Art<E>, agg_menge>(v, quelle);
    }
};

template <class E>
struct AnyType::Schreiber<Liste<E>> {
    static void Setze(AnyType& v, Liste<E> const& quelle)
    {
        Intern::SetzeContainer<Art<E>, agg_liste>(v, quelle);
    }
};

template <class T>
void AnyType::Setze(T const& wert)
{
    Schreiber<T>::Setze(*this, wert);
}

template <class T>
void AnyType::Setze(T const* werte, unsigned int anzahl)
{
    using A = Art<T>;
    eAggreg const aggregation = GibAggregation();
    if (aggregation == agg_ohne || (m_nTyp != typ_leer && m_nTyp != A::kTyp))
        Intern::WirfUnpassend(*this, AlsText(A::kTyp, agg_liste) + M::kOder + AlsText(A::kTyp, agg_menge));
    if constexpr (A::kObjekt)
        Intern::Leere(*this, false, Schonliste(werte, werte + anzahl));
    else
        Intern::Leere(*this, false, NichtsSchonen());
    m_nAggregation = static_cast<uint8_t>(aggregation);
    for (unsigned int i = 0; i < anzahl; ++i)
        FuegeHinzu<T>(werte[i]);
}

template <class T>
AnyType* AnyType::Erzeuge(T const& wert)
{
    AnyType* v = new AnyType();
    try {
        v->Setze<T>(wert);
    } catch (...) {
        delete v;
        throw;
    }
    return v;
}

template <class T>
AnyType* AnyType::Erzeuge(T const& wert, bool liste)
{
    AnyType* v = new AnyType();
    v->m_nAggregation = liste ? agg_liste : agg_menge;
    try {
        v->FuegeHinzu<T>(wert);
    } catch (...) {
        delete v;
        throw;
    }
    return v;
}

template <class T>
void AnyType::FuegeHinzu(T const& wert)
{
    using A = Art<T>;
    using E = typename A::Element;
    uint8_t const aggregation = m_nAggregation;
    if (m_nTyp != A::kTyp)
        clear(false);
    switch (aggregation) {
    case agg_menge:
    case agg_liste:
        if (IstLeer()) {
            if (aggregation == agg_menge)
                ::new (static_cast<void*>(m_aSlot)) Menge<E>();
            else
                ::new (static_cast<void*>(m_aSlot)) Liste<E>();
            SetzeTypUndAggregation(A::kTyp, static_cast<eAggreg>(aggregation));
            SetzeLeer(false);
        }
        if (aggregation == agg_menge)
            Fach<Menge<E>>().insert(wert);
        else
            Fach<Liste<E>>().push_back(wert);
        break;
    default:
        if (IstLeer()) {
            A::Baue(*this);
            SetzeTypUndAggregation(A::kTyp, agg_ohne);
            SetzeLeer(false);
        }
        if constexpr (A::kObjekt) {
            // An owning single value gives up the object it replaces, and the new
            // one stays the caller's: it must neither leak the old object nor take
            // over one that is not its own.
            if (BesitztInhalt()) {
                typename A::Wert const alt = A::Lies(*this);
                if (alt != wert) {
                    Intern::Vernichte(alt, NichtsSchonen());
                    UebernimmInhalt(false);
                }
            }
        }
        A::Schreibe(*this, wert);
        break;
    }
}

template <class T>
void AnyType::FuegeHinzuBei(T const& wert, unsigned int index)
{
    using A = Art<T>;
    using E = typename A::Element;
    if (m_nAggregation != agg_liste || !IstTypPassend<T>())
        Intern::WirfUnpassend(*this, AlsText(A::kTyp, agg_liste));
    unsigned int const n = size();
    if (index > n)
        Intern::WirfIndex(*this);
    if (IstLeer()) {
        ::new (static_cast<void*>(m_aSlot)) Liste<E>();
        SetzeLeer(false);
    }
    Liste<E>& liste = Fach<Liste<E>>();
    if (index == 0) {
        liste.push_front(wert);
    } else if (index == n) {
        liste.push_back(wert);
    } else {
        auto position = liste.begin();
        for (unsigned int k = 0; k < index; ++k)
            ++position;
        liste.insert(position, wert);
    }
    SetzeTypUndAggregation(A::kTyp, agg_liste);
}

template <class T>
void AnyType::Loesche(T const& wert)
{
    using A = Art<T>;
    using E = typename A::Element;
    if (!IstTypPassend<T>())
        Intern::WirfUnpassend(*this, AlsText(A::kTyp, GibAggregation()));
    switch (m_nAggregation) {
    case agg_ohne:
        if (Intern::GleichExakt<A>(A::Lies(*this), wert)) {
            // The element taken out is handed back, never destroyed.
            if constexpr (A::kObjekt)
                Intern::Leere(*this, false, Schonliste(wert));
            else
                clear(false);
        }
        break;
    case agg_menge:
        if (!IstLeer())
            Fach<Menge<E>>().erase(wert);
        break;
    case agg_liste:
        if (!IstLeer()) {
            Liste<E>& liste = Fach<Liste<E>>();
            for (auto it = liste.begin(); it != liste.end(); ++it) {
                if (Intern::GleichExakt<A>(*it, wert)) {
                    liste.erase(it);
                    break;
                }
            }
        }
        break;
    default:
        break;
    }
}

void AnyType::LoescheBei(unsigned int index)
{
    if (m_nAggregation != agg_liste)
        Intern::WirfUnpassend(*this, AlsText(GibTyp(), agg_liste));
    if (index >= size())
        Intern::WirfIndex(*this);
    bool const bekannt = Intern::MitArt(m_nTyp, [&](auto art) {
        using E = typename decltype(art)::Element;
        Liste<E>& liste = Fach<Liste<E>>();
        auto position = liste.begin();
        for (unsigned int k = 0; k < index; ++k)
            ++position;
        liste.erase(position);
    });
    if (!bekannt)
        Intern::WirfNichtUnterstuetzt(*this, M::kAnyTypeNichtUnterstuetzt);
}

#define VERDIL_ANYTYPE_SETZEN(T)                                        \
    template void AnyType::Setze<T>(T const&);                          \
    template void AnyType::Setze<Menge<T>>(Menge<T> const&);            \
    template void AnyType::Setze<Liste<T>>(Liste<T> const&);            \
    template void AnyType::Setze<T>(T const*, unsigned int);            \
    template AnyType* AnyType::Erzeuge<T>(T const&);                    \
    template AnyType* AnyType::Erzeuge<T>(T const&, bool);              \
    template void AnyType::FuegeHinzu<T>(T const&);                     \
    template void AnyType::FuegeHinzuBei<T>(T const&, unsigned int);    \
    template void AnyType::Loesche<T>(T const&);
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYTYPE_SETZEN)
#undef VERDIL_ANYTYPE_SETZEN

} // namespace Verdil
