// The writing side of AnyWert: setters, typed factories, adding and removing.

#include "AnyType.h"

#include "values/Anteilsabgleich.h"
#include "variant/AnyTypeIntern.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <vector>

namespace Verdil {

namespace M = Wertmeldung;

// A single value.
template <class T>
struct AnyWert::Schreiber {
    using A = Art<T>;

    static void Setze(AnyWert& v, T const& wert)
    {
        // A single geometry goes in as Geometrie* (code 19); only the adders keep a
        // subtype code.
        if constexpr (Intern::kUntertyp<A>) {
            Intern::WirfNichtUnterstuetzt(v, M::kAnyTypeNichtUnterstuetzt);
        } else {
            // A value that holds nothing (a reader's, between its writes) is
            // filled here, without the frame the other cases need.
            if (Intern::NimmtLeerAuf<A>(v)) {
                Intern::SetzeUnbelegt(v);
                Baue(v, wert);
                return;
            }
            SetzeBelegt(v, wert);
        }
    }
    // As Setze, with the source's content moved into the value instead of
    // copied (a text's string goes over, the source is left empty): for a
    // reader whose value is taken over anyway. Made for texts only.
    static void Uebernimm(AnyWert& v, T& wert)
    {
        static_assert(std::is_same_v<T, Text>);
        if (Intern::NimmtLeerAuf<A>(v)) {
            Intern::SetzeUnbelegt(v);
            BaueAus(v, wert);
            return;
        }
        UebernimmBelegt(v, wert);
    }

private:
    // The value of type 10 gets the content.
    static void Baue(AnyWert& v, T const& wert)
    {
        if constexpr (requires { A::BaueAls(v, wert); }) {
            A::BaueAls(v, wert);
            v.SetzeTypUndAggregation(A::kTyp, agg_ohne);
            v.SetzeLeer(false);
        } else {
            A::Baue(v);
            v.SetzeTypUndAggregation(A::kTyp, agg_ohne);
            v.SetzeLeer(false);
            A::Schreibe(v, wert);
        }
    }
    static void BaueAus(AnyWert& v, T& wert)
    {
        ::new (static_cast<void*>(v.m_aSlot)) T(std::move(wert));
        v.SetzeTypUndAggregation(A::kTyp, agg_ohne);
        v.SetzeLeer(false);
    }
    // The same shape keeps its storage: the text, the date record, the
    // coordinate record.
    [[gnu::noinline]] static void SetzeBelegt(AnyWert& v, T const& wert)
    {
        if (!Intern::Trifft<A>(v, agg_ohne))
            Intern::Leere(v, false, Intern::Schonung<A>(v, wert));
        if (v.IstLeer())
            Baue(v, wert);
        else
            A::Schreibe(v, wert);
    }
    [[gnu::noinline]] static void UebernimmBelegt(AnyWert& v, T& wert)
    {
        if (!Intern::Trifft<A>(v, agg_ohne))
            Intern::Leere(v, false, Intern::Schonung<A>(v, wert));
        if (v.IstLeer())
            BaueAus(v, wert);
        else
            v.Fach<T>() = std::move(wert);
    }
};

template <class E>
struct AnyWert::Schreiber<Menge<E>> {
    static void Setze(AnyWert& v, Menge<E> const& quelle)
    {
        Intern::SetzeContainer<Art<E>, agg_menge>(v, quelle);
    }
    static void Uebernimm(AnyWert& v, Menge<E>& quelle)
    {
        Intern::UebernimmContainer<Art<E>, agg_menge>(v, quelle);
    }
};

template <class E>
struct AnyWert::Schreiber<Liste<E>> {
    static void Setze(AnyWert& v, Liste<E> const& quelle)
    {
        Intern::SetzeContainer<Art<E>, agg_liste>(v, quelle);
    }
    static void Uebernimm(AnyWert& v, Liste<E>& quelle)
    {
        Intern::UebernimmContainer<Art<E>, agg_liste>(v, quelle);
    }
};

void AnyWert::SetzeId(PasIdentifizierer const& kennung)
{
    Schreiber<PasIdentifizierer>::Setze(*this, kennung);
}

void AnyWert::Setze(Menge<PasIdentifizierer> const& kennungen)
{
    Schreiber<Menge<PasIdentifizierer>>::Setze(*this, kennungen);
}

void AnyWert::Setze(Liste<PasIdentifizierer> const& kennungen)
{
    Schreiber<Liste<PasIdentifizierer>>::Setze(*this, kennungen);
}

void AnyWert::Uebernimm(Menge<PasIdentifizierer>& kennungen)
{
    Schreiber<Menge<PasIdentifizierer>>::Uebernimm(*this, kennungen);
}

void AnyWert::Uebernimm(Liste<PasIdentifizierer>& kennungen)
{
    Schreiber<Liste<PasIdentifizierer>>::Uebernimm(*this, kennungen);
}

template <class T>
void AnyWert::Setze(T const& wert)
{
    Schreiber<T>::Setze(*this, wert);
}

template <class T>
void AnyWert::Uebernimm(T& quelle)
{
    Schreiber<T>::Uebernimm(*this, quelle);
}

template <class T>
void AnyWert::Setze(T const* werte, unsigned int anzahl)
{
    using A = Art<T>;
    eAggreg const aggregation = GibAggregation();
    if (aggregation == agg_ohne || (m_nTyp != typ_leer && m_nTyp != A::kTyp))
        Intern::WirfUnpassend(*this, AlsText(A::kTyp, agg_liste) + M::kOder + AlsText(A::kTyp, agg_menge));
    Intern::Leere(*this, false, Intern::Schonung<A>(*this, werte, werte + anzahl));
    m_nAggregation = static_cast<uint8_t>(aggregation);
    for (unsigned int i = 0; i < anzahl; ++i)
        FuegeHinzu<T>(werte[i]);
}

template <class T>
AnyType* AnyType::Erzeuge(T const& wert)
{
    // Refused before a value exists, so the exception names no freed object.
    if constexpr (Intern::kUntertyp<Art<T>>)
        throw TypUngueltig(M::kAnyTypeNichtUnterstuetzt, at_TypUnbekannt, mt_fehler, nullptr);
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
void AnyWert::FuegeHinzu(T const& wert)
{
    if constexpr (Intern::kGeometrie<Art<T>>)
        FuegeHinzu(static_cast<Geometrie*>(wert), Art<T>::kTyp);
    else
        Intern::FuegeHinzu<Art<T>>(*this, wert, Art<T>::kTyp);
}

void AnyWert::FuegeHinzu(Geometrie* const& geometrie, eTyp typ)
{
    Intern::FuegeHinzu<Art<Geometrie*>>(*this, geometrie, typ);
}

template <class A>
void AnyWert::Intern::FuegeHinzu(AnyWert& v, typename A::Wert const& wert, eTyp c)
{
    using E = typename A::Element;
    uint8_t const aggregation = v.m_nAggregation;
    bool const behalten = v.m_nTyp == c || (c == typ_geometrie && IstGeoUntertyp(v.m_nTyp));
    if (!behalten)
        Leere(v, false, Schonung<A>(v, wert));
    switch (aggregation) {
    case agg_menge:
    case agg_liste:
        if (v.IstLeer()) {
            if (aggregation == agg_menge)
                ::new (static_cast<void*>(v.m_aSlot)) Menge<E>();
            else
                ::new (static_cast<void*>(v.m_aSlot)) Liste<E>();
            v.SetzeTypUndAggregation(c, static_cast<eAggreg>(aggregation));
            v.SetzeLeer(false);
        }
        if (aggregation == agg_menge)
            v.Fach<Menge<E>>().FuegeHinzu(Zu<A>(wert));
        else
            v.Fach<Liste<E>>().push_back(Zu<A>(wert));
        MarkiereElement<A>(v, wert, true);
        break;
    default:
        if (v.IstLeer()) {
            A::Baue(v);
            v.SetzeTypUndAggregation(c, agg_ohne);
            v.SetzeLeer(false);
        }
        if constexpr (A::kObjekt) {
            // An owning single value gives up the object it replaces, and the new
            // one stays the caller's: it must neither leak the old object nor take
            // over one that is not its own.
            if (v.BesitztInhalt()) {
                typename A::Wert const alt = A::Lies(v);
                if (alt != wert) {
                    // Released first: giving up the content unmarks a held
                    // geometry, which must still be alive then.
                    v.UebernimmInhalt(false);
                    Vernichte(alt, NichtsSchonen());
                }
            }
        }
        A::Schreibe(v, wert);
        break;
    }
    // Adding a Geometrie* to subtype content makes it code 19.
    v.SetzeTypUndAggregation(c, v.GibAggregation());
}

template <class T>
void AnyWert::FuegeHinzuBei(T const& wert, unsigned int index)
{
    using A = Art<T>;
    using E = typename A::Element;
    if (m_nAggregation != agg_liste || !IstTypPassend<T>())
        Intern::WirfUnpassend(*this, Intern::Verlangt<A>(agg_liste));
    // A subtype inserts as Geometrie*, which leaves the list of code 19.
    if constexpr (Intern::kUntertyp<A>) {
        FuegeHinzuBei<Geometrie*>(wert, index);
    } else {
        unsigned int const n = size();
        if (index > n)
            Intern::WirfIndex(*this);
        if (IstLeer()) {
            ::new (static_cast<void*>(m_aSlot)) Liste<E>();
            SetzeLeer(false);
        }
        Liste<E>& liste = Fach<Liste<E>>();
        E const element = Intern::Zu<A>(wert);
        if (index == 0) {
            liste.push_front(element);
        } else if (index == n) {
            liste.push_back(element);
        } else {
            auto position = liste.begin();
            for (unsigned int k = 0; k < index; ++k)
                ++position;
            liste.insert(position, element);
        }
        Intern::MarkiereElement<A>(*this, element, true);
        SetzeTypUndAggregation(A::kTyp, agg_liste);
    }
}

template <class T>
void AnyWert::Loesche(T const& wert)
{
    // A subtype removes as Geometrie*, with that type test.
    if constexpr (Intern::kUntertyp<Art<T>>) {
        Loesche<Geometrie*>(wert);
    } else {
        using A = Art<T>;
        using E = typename A::Element;
        if (!IstTypPassend<T>())
            Intern::WirfUnpassend(*this, AlsText(A::kTyp, GibAggregation()));
        switch (m_nAggregation) {
        case agg_ohne:
            if (Intern::GleichExakt<A>(Intern::Einzelelement<A>(*this), wert)) {
                // The element taken out is handed back, never destroyed.
                if constexpr (A::kObjekt)
                    Intern::Leere(*this, false, Intern::Schonung<A>(*this, wert));
                else
                    clear(false);
            }
            break;
        case agg_menge:
            if (!IstLeer()) {
                Menge<E>& menge = Fach<Menge<E>>();
                auto const position = menge.find(Intern::Zu<A>(wert));
                if (position != menge.end()) {
                    Intern::MarkiereElement<A>(*this, *position, false);
                    menge.erase(position);
                }
            }
            break;
        case agg_liste:
            if (!IstLeer()) {
                Liste<E>& liste = Fach<Liste<E>>();
                for (auto it = liste.begin(); it != liste.end(); ++it) {
                    if (Intern::GleichExakt<A>(*it, wert)) {
                        Intern::MarkiereElement<A>(*this, *it, false);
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
}

void AnyWert::LoescheBei(unsigned int index)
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
        // A list of a subtype code gives up only elements of its class.
        if constexpr (std::is_same_v<E, Geometrie*>) {
            if (!Intern::PasstZumTyp(*position, m_nTyp))
                Intern::WirfUnpassend(*this, AlsText(GibTyp(), agg_liste));
            Intern::MarkiereElement<Art<Geometrie*>>(*this, *position, false);
        }
        liste.erase(position);
    });
    if (!bekannt)
        Intern::WirfNichtUnterstuetzt(*this, M::kAnyTypeNichtUnterstuetzt);
}

// ------------------------------------------------------------ a value object's writers

namespace {

// The element type of a writer's argument: T, or the element of a set or list.
template <class T>
struct Elementart {
    using E = T;
};
template <class E_>
struct Elementart<Menge<E_>> {
    using E = E_;
};
template <class E_>
struct Elementart<Liste<E_>> {
    using E = E_;
};
template <class T>
using ElementVon = typename Elementart<T>::E;

// Whether the writer brings binary values (else, among what a value object
// owns, geometry).
template <class T>
constexpr bool kBinaer = std::is_same_v<ElementVon<T>, Binaerdaten*>;

bool IstGeometriecode(int typ)
{
    return typ == typ_geometrie || (typ >= typ_punkt && typ <= typ_multivolumen);
}

} // namespace

struct AnyType::Eigentum {
    Eigentum(AnyType& wert, bool geometrisch, bool binaer) : m_Wert(wert), m_bGeometrie(geometrisch)
    {
        // Content that the kernel left to another owner is settled first: from
        // here on the value owns every geometry it holds, and each is held.
        if (geometrisch && IstGeometriecode(wert.m_nTyp) && !wert.IstLeer() && !wert.BesitztInhalt()) {
            wert.SetzeGeometriekopien(false, nullptr);
            wert.UebernimmInhalt(true);
        }
        if (binaer)
            m_Anteile.emplace(wert, true);
    }
    Eigentum(Eigentum const&) = delete;
    Eigentum& operator=(Eigentum const&) = delete;

    // The geometry as the value takes it, before the write: g itself, or a
    // copy of the value's own where another owner holds g, where the write
    // brings g a second time (doppelt), or where a list that keeps what it
    // holds takes g once more (hinzu). A geometry no one holds is in no value.
    template <class G>
    G* Nimm(G* g, bool doppelt, bool hinzu = false)
    {
        if (g == nullptr || (!doppelt && !g->IstGehalten()))
            return g;
        if (!doppelt && !hinzu && Haelt(g))
            return g;
        m_Kopien.push_back(nullptr);
        m_Kopien.back() = g->Kopiere();
        return static_cast<G*>(m_Kopien.back());
    }
    // The container as the value takes it: the same, or (only where Nimm
    // changes an element) one with the copies in their places.
    template <class C>
    C const* Nimm(C const& quelle, C& ersatz, bool geordnet)
    {
        std::vector<Geometrie*> gesehen;
        bool geaendert = false;
        for (auto it = quelle.begin(); it != quelle.end(); ++it) {
            Geometrie* const g = *it;
            bool const doppelt =
                geordnet && g != nullptr && std::find(gesehen.begin(), gesehen.end(), g) != gesehen.end();
            Geometrie* const genommen = Nimm(g, doppelt);
            geaendert = geaendert || genommen != g;
            gesehen.push_back(g);
            Intern::Nimm(ersatz, genommen);
        }
        return geaendert ? &ersatz : &quelle;
    }

    // After the write, whether it succeeded or not: the value has settled its
    // binary shares and owns each geometry it holds (a value that stayed an
    // owner marked what it took as it took it); a copy it did not take is
    // destroyed.
    void Schliesse()
    {
        // The shares first: settling them sets the owning flag by the binary
        // values alone.
        m_Anteile.reset();
        if (!m_bGeometrie)
            return;
        if (IstGeometriecode(m_Wert.m_nTyp) && !m_Wert.IstLeer() && !m_Wert.BesitztInhalt())
            m_Wert.UebernimmInhalt(true);
        for (Geometrie* kopie : m_Kopien)
            if (kopie != nullptr && !kopie->IstGehalten())
                kopie->Vernichte();
    }

private:
    // Whether the value holds g already (only a held geometry can be one of its own).
    bool Haelt(Geometrie const* g) const
    {
        bool gefunden = false;
        if (IstGeometriecode(m_Wert.m_nTyp) && !m_Wert.IstLeer())
            Intern::FuerJedeGeometrie(m_Wert, [&](Geometrie* e) { gefunden = gefunden || e == g; });
        return gefunden;
    }

    AnyType& m_Wert;
    bool const m_bGeometrie;
    std::vector<Geometrie*> m_Kopien;
    std::optional<Anteilsabgleich> m_Anteile;
};

template <class F>
void AnyType::Schreibe(bool geometrisch, bool binaer, F&& schreibe)
{
    Eigentum eigentum(*this, geometrisch, binaer);
    try {
        schreibe(eigentum);
    } catch (...) {
        eigentum.Schliesse();
        throw;
    }
    eigentum.Schliesse();
}

template <class T>
void AnyType::SetzeEigen(T const& wert)
{
    if constexpr (kBinaer<T>) {
        Schreibe(false, true, [&](Eigentum&) { AnyWert::Setze(wert); });
    } else if constexpr (!std::is_same_v<T, ElementVon<T>>) {
        Schreibe(true, false, [&](Eigentum& e) {
            T ersatz;
            AnyWert::Setze(*e.Nimm(wert, ersatz, AggregationVon<T>() == agg_liste));
        });
    } else if constexpr (std::is_same_v<T, Geometrie*>) {
        Schreibe(true, false, [&](Eigentum& e) { AnyWert::Setze<T>(e.Nimm(wert, false)); });
    } else {
        // A single subtype, which AnyWert refuses.
        AnyWert::Setze(wert);
    }
}

template <class T>
void AnyType::UebernimmEigen(T& quelle)
{
    if constexpr (kBinaer<T>) {
        Schreibe(false, true, [&](Eigentum&) { AnyWert::Uebernimm(quelle); });
    } else {
        Schreibe(true, false, [&](Eigentum& e) {
            T ersatz;
            if (e.Nimm(quelle, ersatz, AggregationVon<T>() == agg_liste) == &quelle) {
                AnyWert::Uebernimm(quelle);
            } else {
                AnyWert::Uebernimm(ersatz);
                quelle.clear();
            }
        });
    }
}

template <class T>
void AnyType::SetzeEigen(T const* werte, unsigned int anzahl)
{
    if constexpr (kBinaer<T>) {
        Schreibe(false, true, [&](Eigentum&) { AnyWert::Setze<T>(werte, anzahl); });
    } else {
        Schreibe(true, false, [&](Eigentum& e) {
            bool const geordnet = m_nAggregation == agg_liste;
            std::vector<T> genommen;
            for (unsigned int i = 0; i < anzahl; ++i) {
                bool const doppelt =
                    geordnet && werte[i] != nullptr && std::find(werte, werte + i, werte[i]) != werte + i;
                genommen.push_back(e.Nimm(werte[i], doppelt));
            }
            AnyWert::Setze<T>(genommen.data(), anzahl);
        });
    }
}

template <class T>
void AnyType::FuegeHinzuEigen(T const& wert)
{
    if constexpr (kBinaer<T>) {
        Schreibe(false, true, [&](Eigentum&) { AnyWert::FuegeHinzu<T>(wert); });
    } else {
        Schreibe(true, false, [&](Eigentum& e) {
            AnyWert::FuegeHinzu<T>(e.Nimm(wert, false, m_nAggregation == agg_liste));
        });
    }
}

template <class T>
void AnyType::FuegeHinzuBeiEigen(T const& wert, unsigned int index)
{
    if constexpr (kBinaer<T>) {
        Schreibe(false, true, [&](Eigentum&) { AnyWert::FuegeHinzuBei<T>(wert, index); });
    } else {
        // Refused before a copy is made: only a list of a fitting code takes it.
        if (m_nAggregation != agg_liste || !IstTypPassend<T>())
            Intern::WirfUnpassend(*this, Intern::Verlangt<Art<T>>(agg_liste));
        Schreibe(true, false,
                 [&](Eigentum& e) { AnyWert::FuegeHinzuBei<T>(e.Nimm(wert, false, true), index); });
    }
}

template <class T>
void AnyType::LoescheEigen(T const& wert)
{
    // A geometry taken out is the caller's again (AnyWert unmarks it); a
    // binary value loses the value's share.
    if constexpr (kBinaer<T>)
        Schreibe(false, true, [&](Eigentum&) { AnyWert::Loesche<T>(wert); });
    else
        AnyWert::Loesche<T>(wert);
}

void AnyType::LoescheBei(unsigned int index)
{
    if (m_nTyp == typ_binaerdaten)
        Schreibe(false, true, [&](Eigentum&) { AnyWert::LoescheBei(index); });
    else
        AnyWert::LoescheBei(index);
}

#define VERDIL_ANYTYPE_SETZEN(T)                                                                             \
    template void AnyWert::Setze<T>(T const&);                                                               \
    template void AnyWert::Setze<Menge<T>>(Menge<T> const&);                                                 \
    template void AnyWert::Setze<Liste<T>>(Liste<T> const&);                                                 \
    template void AnyWert::Uebernimm<Menge<T>>(Menge<T>&);                                                   \
    template void AnyWert::Uebernimm<Liste<T>>(Liste<T>&);                                                   \
    template void AnyWert::Setze<T>(T const*, unsigned int);                                                 \
    template AnyType* AnyType::Erzeuge<T>(T const&);                                                         \
    template AnyType* AnyType::Erzeuge<T>(T const&, bool);                                                   \
    template void AnyWert::FuegeHinzu<T>(T const&);                                                          \
    template void AnyWert::FuegeHinzuBei<T>(T const&, unsigned int);                                         \
    template void AnyWert::Loesche<T>(T const&);
VERDIL_ANYTYPE_ELEMENTTYPEN(VERDIL_ANYTYPE_SETZEN)
#undef VERDIL_ANYTYPE_SETZEN
template void AnyWert::Uebernimm<Text>(Text&);

#define VERDIL_ANYTYPE_SETZEN_GEO(T)                                                                         \
    template void AnyWert::Setze<T>(T const&);                                                               \
    template void AnyWert::Setze<T>(T const*, unsigned int);                                                 \
    template AnyType* AnyType::Erzeuge<T>(T const&);                                                         \
    template AnyType* AnyType::Erzeuge<T>(T const&, bool);                                                   \
    template void AnyWert::FuegeHinzu<T>(T const&);                                                          \
    template void AnyWert::FuegeHinzuBei<T>(T const&, unsigned int);                                         \
    template void AnyWert::Loesche<T>(T const&);
VERDIL_ANYTYPE_GEOUNTERTYPEN(VERDIL_ANYTYPE_SETZEN_GEO)
#undef VERDIL_ANYTYPE_SETZEN_GEO

#define VERDIL_ANYTYPE_EIGEN(T)                                                                              \
    template void AnyType::SetzeEigen<T>(T const&);                                                          \
    template void AnyType::SetzeEigen<T>(T const*, unsigned int);                                            \
    template void AnyType::FuegeHinzuEigen<T>(T const&);                                                     \
    template void AnyType::FuegeHinzuBeiEigen<T>(T const&, unsigned int);                                    \
    template void AnyType::LoescheEigen<T>(T const&);
#define VERDIL_ANYTYPE_EIGEN_BEHAELTER(T)                                                                    \
    template void AnyType::SetzeEigen<Menge<T>>(Menge<T> const&);                                            \
    template void AnyType::SetzeEigen<Liste<T>>(Liste<T> const&);                                            \
    template void AnyType::UebernimmEigen<Menge<T>>(Menge<T>&);                                              \
    template void AnyType::UebernimmEigen<Liste<T>>(Liste<T>&);
VERDIL_ANYTYPE_EIGEN(Geometrie*)
VERDIL_ANYTYPE_EIGEN(Binaerdaten*)
VERDIL_ANYTYPE_GEOUNTERTYPEN(VERDIL_ANYTYPE_EIGEN)
VERDIL_ANYTYPE_EIGEN_BEHAELTER(Geometrie*)
VERDIL_ANYTYPE_EIGEN_BEHAELTER(Binaerdaten*)
#undef VERDIL_ANYTYPE_EIGEN_BEHAELTER
#undef VERDIL_ANYTYPE_EIGEN

} // namespace Verdil
