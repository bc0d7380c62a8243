// The value model of AnyWert and AnyType: life cycle, count, clearing, copying, equality,
// the text form and the memory accounting. The typed members are in
// AnyTypeLesen.cpp and AnyTypeSetzen.cpp, the enumerators in AnyEnumerator.cpp.

#include "AnyType.h"

#include "AnyEnumerator.h"
#include "aggregate/AggregatKern.h"
#include "base/Blockvorrat.h"
#include "values/Anteilsabgleich.h"
#include "variant/AnyTypeIntern.h"
#include "variant/AnyTypeVorrat.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Verdil {

namespace M = Wertmeldung;

// Every content the slot can hold must fit it.
static_assert(sizeof(Text) <= AnyWert::kSlotGroesse);
static_assert(sizeof(Datum::DateVal) <= AnyWert::kSlotGroesse);
static_assert(sizeof(Koordinate::KoordType*) <= AnyWert::kSlotGroesse);
static_assert(sizeof(Liste<Text>) <= AnyWert::kSlotGroesse && sizeof(Menge<Text>) <= AnyWert::kSlotGroesse);
static_assert(sizeof(unsigned long long) <= AnyWert::kSlotGroesse);
// The lending object's entry lies in the content's padding.
static_assert(sizeof(AnyType) == sizeof(VerdilObjekt) + sizeof(AnyWert));

// ------------------------------------------------------------ storage

namespace {
using Wertvorrat = Blockvorrat<sizeof(AnyType)>;
}

void* AnyType::operator new(std::size_t groesse)
{
    return groesse == sizeof(AnyType) ? Wertvorrat::Hole() : VerdilRoot::operator new(groesse);
}

void AnyType::operator delete(void* adresse, std::size_t groesse) noexcept
{
    if (adresse == nullptr)
        return;
    if (groesse != sizeof(AnyType)) {
        VerdilRoot::operator delete(adresse);
        return;
    }
    ZaehleFreigabe();
    Wertvorrat::Gib(adresse);
}

std::size_t GibWertvorratReserviert()
{
    return Wertvorrat::GibReserviert();
}

std::size_t GibWertvorratBelegt()
{
    return Wertvorrat::GibBelegt();
}

// ------------------------------------------------------------ life cycle

AnyWert::AnyWert(AnyWert const& andere) : AnyWert()
{
    *this = andere;
}

AnyType* AnyWert::GibTraeger() const
{
    return (m_nFlags & kTraeger) != 0 ? static_cast<AnyType*>(const_cast<AnyWert*>(this)) : nullptr;
}

AnyType::AnyType()
{
    m_nFlags = kTraeger;
}

AnyType::AnyType(Verlagert, AnyWert& inhalt)
{
    m_nFlags = kTraeger;
    Verlagere(inhalt);
}

AnyType::AnyType(AnyType const& andere) : AnyType()
{
    AnyWert::operator=(andere);
}

AnyType::AnyType(AnyWert const& inhalt) : AnyType()
{
    AnyWert::operator=(inhalt);
}

AnyType::~AnyType() = default;

Fachobjekt* AnyType::SucheEigner() const
{
    // Resident while its value lives: found without reading anything back.
    return Fachobjekt::AusPlatz(m_nEigner, false);
}

AnyType& AnyType::operator=(AnyType const& andere)
{
    AnyWert::operator=(andere);
    return *this;
}

AnyType& AnyType::operator=(AnyWert const& andere)
{
    AnyWert::operator=(andere);
    return *this;
}

AnyType* AnyType::Erzeuge()
{
    return new AnyType();
}

AnyType* AnyType::Erzeuge(bool liste)
{
    AnyType* wert = new AnyType();
    wert->m_nAggregation = liste ? agg_liste : agg_menge;
    return wert;
}

void AnyWert::HalteGeometrien(bool an) const
{
    if (IstLeer())
        return;
    Intern::FuerJedeGeometrie(*this, [an](Geometrie* g) {
        if (g != nullptr)
            g->SetzeGehalten(an);
    });
}

AnyType* AnyWert::Kopiere() const
{
    AnyType* kopie = new AnyType(*this);
    try {
        if (kopie->SetzeGeometriekopien(true, nullptr))
            kopie->UebernimmInhalt(true);
    } catch (...) {
        delete kopie;
        throw;
    }
    // The copy holds a share of its own of each binary value, as every value
    // object does, so that it outlives its source's.
    Anteilsabgleich const anteile(*kopie, kopie->m_nTyp == typ_binaerdaten);
    return kopie;
}

bool AnyWert::SetzeGeometriekopien(bool alle, AnyWert const* ausser)
{
    if (IstLeer() || (m_nTyp != typ_geometrie && !Intern::IstGeoUntertyp(m_nTyp)))
        return false;
    // What ausser holds: its own geometries stay where they are.
    std::vector<Geometrie const*> eigene;
    if (ausser != nullptr && !ausser->IstLeer() &&
        (ausser->m_nTyp == typ_geometrie || Intern::IstGeoUntertyp(ausser->m_nTyp)))
        Intern::FuerJedeGeometrie(*ausser, [&](Geometrie* g) { eigene.push_back(g); });
    auto const zuKopieren = [&](Geometrie const* g) {
        return g != nullptr && (alle || (g->IstGehalten() && std::find(eigene.begin(), eigene.end(), g) ==
                                                                 eigene.end()));
    };
    // Which elements, in the container's order: a geometry a list holds a
    // second time is copied too, so that the owner does not destroy it twice.
    // A single value (nearly every write) needs no list of them.
    std::vector<bool> kopieren;
    if (m_nAggregation == agg_ohne) {
        if (!zuKopieren(Fach<Geometrie*>()))
            return false;
    } else {
        std::vector<Geometrie const*> gesehen;
        Intern::FuerJedeGeometrie(*this, [&](Geometrie* g) {
            bool const doppelt =
                g != nullptr && std::find(gesehen.begin(), gesehen.end(), g) != gesehen.end();
            gesehen.push_back(g);
            kopieren.push_back(doppelt || zuKopieren(g));
        });
        if (std::find(kopieren.begin(), kopieren.end(), true) == kopieren.end())
            return false;
    }
    // The copies are made aside: a failing one takes the others with it and
    // leaves the value's elements.
    std::vector<Geometrie*> kopien;
    std::size_t stelle = 0;
    auto kopiere = [&](Geometrie* g) {
        if (m_nAggregation != agg_ohne && !kopieren[stelle++])
            return g;
        kopien.push_back(nullptr);
        kopien.back() = g->Kopiere();
        return kopien.back();
    };
    try {
        if (m_nAggregation == agg_ohne) {
            Fach<Geometrie*>() = kopiere(Fach<Geometrie*>());
        } else if (m_nAggregation == agg_menge) {
            Menge<Geometrie*> neu;
            Menge<Geometrie*> const& alt = Fach<Menge<Geometrie*>>();
            for (auto it = alt.begin(); it != alt.end(); ++it)
                neu.FuegeHinzu(kopiere(*it));
            Fach<Menge<Geometrie*>>().swap(neu);
        } else if (m_nAggregation == agg_liste) {
            Liste<Geometrie*> neu;
            Liste<Geometrie*> const& alt = Fach<Liste<Geometrie*>>();
            for (auto it = alt.begin(); it != alt.end(); ++it)
                neu.push_back(kopiere(*it));
            Fach<Liste<Geometrie*>>().swap(neu);
        }
    } catch (...) {
        for (Geometrie* kopie : kopien)
            if (kopie != nullptr)
                kopie->Vernichte();
        throw;
    }
    return true;
}

Text AnyType::GibKlassenname() const
{
    return Text("AnyType");
}

bool AnyType::KannVernichten() const
{
    return (GibZustand() & kGeschuetzt) == 0;
}

void AnyWert::clear(bool loeschend)
{
    Intern::Leere(*this, loeschend, NichtsSchonen());
}

unsigned int AnyWert::size() const
{
    if (m_nTyp == typ_leer)
        return 0;
    if (m_nAggregation == agg_ohne)
        return 1;
    unsigned int anzahl = 0;
    if (IstLeer())
        return anzahl;
    // Counted on the container itself: the set's and list's own count goes
    // through their table, and readers ask for it twice per value.
    Intern::MitArt(m_nTyp, [&](auto art) {
        using E = typename decltype(art)::Element;
        if (m_nAggregation == agg_menge)
            anzahl = static_cast<unsigned int>(AggregatKern::Von(Fach<Menge<E>>()).size());
        else if (m_nAggregation == agg_liste)
            anzahl = static_cast<unsigned int>(AggregatKern::Von(Fach<Liste<E>>()).size());
    });
    return anzahl;
}

unsigned int AnyWert::GibSekundaerSpeicherplatz() const
{
    // The figures of the stored accounting, whatever the slot holds here.
    if (IstLeer() || m_nTyp == typ_leer)
        return 0;
    if (m_nAggregation != agg_ohne)
        return 4;
    if (m_nTyp == typ_string)
        return 8;
    if (m_nTyp == typ_binaerdaten)
        return Fach<Binaerdaten*>() != nullptr ? 64 : 0;
    if (m_nTyp == typ_geometrie || Intern::IstGeoUntertyp(m_nTyp)) {
        Geometrie const* g = Fach<Geometrie*>();
        return g != nullptr ? g->GibSekundaerSpeicherplatz() : 0;
    }
    return 0;
}

// ------------------------------------------------------------ copying

AnyWert& AnyWert::operator=(AnyWert const& quelle)
{
    if (this == &quelle)
        return *this;
    // A single number over nothing or over a single number, as the typed
    // setter writes it, without the setter's round of checks and clearing.
    if (quelle.m_nAggregation == agg_ohne && Intern::IstZahlcode(quelle.m_nTyp) &&
        (m_nTyp == typ_leer || IstLeer() || (m_nAggregation == agg_ohne && Intern::IstZahlcode(m_nTyp)))) {
        if (m_nTyp != quelle.m_nTyp || m_nAggregation != agg_ohne)
            Intern::SetzeUnbelegt(*this);
        if (IstLeer()) {
            SetzeTypUndAggregation(quelle.GibTyp(), agg_ohne);
            SetzeLeer(false);
        }
        Intern::MitArt(quelle.m_nTyp, [&](auto art) {
            using A = decltype(art);
            if constexpr (Intern::kZahl<A>)
                A::Schreibe(*this, A::Lies(quelle));
        });
        return *this;
    }
    bool const gesetzt = Intern::MitArt(quelle.m_nTyp, [&](auto art) {
        using A = decltype(art);
        using E = typename A::Element;
        switch (quelle.m_nAggregation) {
        case agg_ohne:
            // A text lies in the slot as it is: it is copied from there once,
            // not read out into a copy first.
            if constexpr (std::is_same_v<typename A::Wert, Text>)
                Setze<Text>(quelle.Fach<Text>());
            else
                Setze<typename A::Wert>(A::Lies(quelle));
            break;
        // Containers are copied as the slot holds them: references keep their
        // identifiers unresolved.
        case agg_menge:
            Intern::SetzeContainer<A, agg_menge>(*this,
                                                 quelle.IstLeer() ? Menge<E>() : quelle.Fach<Menge<E>>());
            break;
        case agg_liste:
            Intern::SetzeContainer<A, agg_liste>(*this,
                                                 quelle.IstLeer() ? Liste<E>() : quelle.Fach<Liste<E>>());
            break;
        default:
            clear(false);
            break;
        }
    });
    if (!gesetzt)
        clear(false);
    return *this;
}

// ------------------------------------------------------------ equality

bool AnyWert::operator==(AnyWert const& b) const
{
    AnyWert const& a = *this;
    if (a.m_nTyp != b.m_nTyp || a.m_nAggregation != b.m_nAggregation)
        return false;
    if (a.m_nTyp == typ_leer)
        return true;
    bool gleich = false;
    Intern::MitArt(a.m_nTyp, [&](auto art) {
        using A = decltype(art);
        using E = typename A::Element;
        if (a.m_nAggregation == agg_ohne) {
            gleich = Intern::GleichEinzeln<A>(A::Lies(a), A::Lies(b));
            return;
        }
        if (a.size() != b.size())
            return;
        if (a.size() == 0) {
            gleich = true;
            return;
        }
        if (a.m_nAggregation == agg_menge) {
            Menge<E> const& ma = a.Fach<Menge<E>>();
            Menge<E> const& mb = b.Fach<Menge<E>>();
            auto const ende = ma.end();
            for (auto it = mb.begin(); it != mb.end(); ++it)
                if (ma.find(*it) == ende)
                    return;
            gleich = true;
        } else if (a.m_nAggregation == agg_liste) {
            // Every element of b must occur in a; positions and multiplicities
            // are not compared.
            Liste<E> const& la = a.Fach<Liste<E>>();
            Liste<E> const& lb = b.Fach<Liste<E>>();
            auto const ende = la.end();
            for (auto it = lb.begin(); it != lb.end(); ++it) {
                E const e = *it;
                bool gefunden = false;
                for (auto jt = la.begin(); jt != ende && !gefunden; ++jt)
                    gefunden = Intern::GleichElement<A>(*jt, e);
                if (!gefunden)
                    return;
            }
            gleich = true;
        }
    });
    return gleich;
}

bool AnyWert::IstGleich(AnyWert const* anderer) const
{
    return anderer != nullptr && *this == *anderer;
}

// ------------------------------------------------------------ text form

Text AnyWert::ZustandAlsText() const
{
    return AlsText(GibTyp(), GibAggregation());
}

void AnyType::Beschreibe(Liste<Text>& zeilen) const
{
    zeilen.push_front(GibKlassenname() + " " + ZustandAlsText());
}

Text AnyWert::GibText() const
{
    FixMe eigner(Intern::Eigner(*this));
    Text text("");
    Intern::MitArt(m_nTyp, [&](auto art) {
        using A = decltype(art);
        using E = typename A::Element;
        if (m_nAggregation == agg_ohne) {
            text = A::Textform(A::Lies(*this));
            return;
        }
        if (m_nAggregation != agg_menge && m_nAggregation != agg_liste)
            return;
        text = Text(m_nAggregation == agg_menge ? A::kMenge : A::kListe);
        auto schreibe = [&](auto const& container) {
            bool erstes = true;
            for (auto it = container.begin(); it != container.end(); ++it) {
                if (!erstes)
                    text += Text(",");
                erstes = false;
                text += Intern::Elementtext<A>(*it);
            }
        };
        if (!IstLeer()) {
            if (m_nAggregation == agg_menge)
                schreibe(Fach<Menge<E>>());
            else
                schreibe(Fach<Liste<E>>());
        }
        text += Text("]");
    });
    return text;
}

// ------------------------------------------------------------ enumerators

Enumerator* AnyWert::GibEnumerator() const
{
    switch (m_nTyp) {
    case typ_integer:
        return GibEnumerator<int>();
    case typ_double:
        return GibEnumerator<double>();
    case typ_float:
        return GibEnumerator<float>();
    case typ_boolean:
        return GibEnumerator<bool>();
    case typ_datum:
        return GibEnumerator<Datum>();
    case typ_koordinate:
        return GibEnumerator<Koordinate>();
    case typ_string:
        return GibEnumerator<Text>();
    case typ_fachobjekt:
        return GibEnumerator<Fachobjekt*>();
    case typ_binaerdaten:
        return GibEnumerator<Binaerdaten*>();
    case typ_longinteger:
        return GibEnumerator<unsigned long long>();
    default:
        // The Geometrie* enumerator takes code 19 only and refuses the subtype codes.
        if (m_nTyp == typ_geometrie || Intern::IstGeoUntertyp(m_nTyp))
            return GibEnumerator<Geometrie*>();
        Intern::WirfNichtUnterstuetzt(*this, M::kGibEnumeratorNichtUnterstuetzt);
    }
}

} // namespace Verdil
