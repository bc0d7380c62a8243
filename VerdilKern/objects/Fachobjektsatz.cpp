#include "objects/Fachobjektsatz.h"

#include "AnyWert.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"

#include "geometry/GeometrieSatz.h"
#include "paging/PasSatz.h"
#include "paging/PasTexte.h"
#include "values/Elementsatz.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Verdil {

namespace {

constexpr bool Lueckenlos(std::initializer_list<PasFeld> felder)
{
    std::size_t ende = 0;
    for (PasFeld const& f : felder) {
        if (f.versatz != ende)
            return false;
        ende = f.Ende();
    }
    return true;
}

// The fixed head of an object record; offsets from the start of the record.
namespace Objektkopf {
constexpr char kMarke[] = {'@', '@', '@', '@'};
constexpr PasFeld kMarkierung{0, sizeof kMarke};
constexpr PasFeld kNummer{4, 8};   // the object number
constexpr PasFeld kArt{12, 8};     // the object number of its type
constexpr PasFeld kBestand{20, 8}; // that of its dataset, 0 for none
constexpr PasFeld kInternId{28, 4};
constexpr PasFeld kZustand{32, 8};  // flag word in bits 0-15, pin count in bits 32-63
constexpr PasFeld kIdLaenge{40, 4}; // n: the object id text follows the head in n bytes
constexpr std::size_t kLaenge = kIdLaenge.Ende();
static_assert(Lueckenlos({kMarkierung, kNummer, kArt, kBestand, kInternId, kZustand, kIdLaenge}));
} // namespace Objektkopf

// After the object id text: the number of value records, then the records.
using Werteanzahl = uint32_t;

// The fixed head of a value record; offsets from the start of the value record.
namespace Wertkopf {
constexpr PasFeld kIndex{0, 2};       // index of the property
constexpr PasFeld kZustand{2, 1};     // the record's state byte, kept as it is
constexpr PasFeld kTyp{3, 1};         // element type
constexpr PasFeld kAggregation{4, 1}; // 0 single, 1 set, 2 list
constexpr PasFeld kAnzahl{5, 4};      // number of elements, whose encodings follow
constexpr std::size_t kLaenge = kAnzahl.Ende();
static_assert(Lueckenlos({kIndex, kZustand, kTyp, kAggregation, kAnzahl}));
} // namespace Wertkopf

// A type that is on its way into the object table on another thread is
// looked up again after a busy wait, this often.
constexpr unsigned int kTypversuche = 50;
constexpr unsigned int kWarteschritte = 1000;
// Keeps the busy countdown from being dropped.
volatile unsigned int s_nWarten = 0;

// The one table of the element types a value record encodes, each with its
// traits entry. Any other type (the empty type, the geometry subtype codes)
// keeps head and count only, and its value comes back empty.
template <class F>
bool MitElementsatz(unsigned int typ, F&& f)
{
    switch (typ) {
    case typ_integer:
        f(Elementsatz::Art<int>{});
        return true;
    case typ_double:
        f(Elementsatz::Art<double>{});
        return true;
    case typ_float:
        f(Elementsatz::Art<float>{});
        return true;
    case typ_boolean:
        f(Elementsatz::Art<bool>{});
        return true;
    case typ_datum:
        f(Elementsatz::Art<Datum>{});
        return true;
    case typ_koordinate:
        f(Elementsatz::Art<Koordinate>{});
        return true;
    case typ_string:
        f(Elementsatz::Art<Text>{});
        return true;
    case typ_fachobjekt:
        f(Elementsatz::Art<PasIdentifizierer>{});
        return true;
    case typ_geometrie:
        f(Elementsatz::Art<Geometrie*>{});
        return true;
    case typ_binaerdaten:
        f(Elementsatz::Art<Binaerdaten*>{});
        return true;
    case typ_longinteger:
        f(Elementsatz::Art<unsigned long long>{});
        return true;
    default:
        return false;
    }
}

// Takes the elements of one value record, checking that the file holds them.
// Elements of a fixed size are taken in one step, so that a damaged count is
// refused before memory is held for it.
template <class A>
void NimmElemente(uint32_t anzahl, PasSatzLeser& leser)
{
    static PasSatzMass const mass = [] {
        PasSatzMass m;
        typename A::Roh roh{};
        A::Felder(m, roh);
        return m;
    }();
    if (!mass.variabel) {
        leser.Ueberspringe(uint64_t{anzahl} * mass.fest);
        return;
    }
    for (uint32_t i = 0; i < anzahl; ++i) {
        typename A::Roh roh{};
        A::Felder(leser, roh);
    }
}

// Takes value records, checking only that each is whole.
void NimmWerte(Werteanzahl anzahl, PasSatzLeser& leser)
{
    for (Werteanzahl i = 0; i < anzahl; ++i) {
        unsigned char const* kopf = leser.Nimm(Wertkopf::kLaenge);
        unsigned int const typ = GibFeld<Wertkopf::kTyp, uint8_t>(kopf);
        unsigned int const aggregation = GibFeld<Wertkopf::kAggregation, uint8_t>(kopf);
        uint32_t const elemente = GibFeld<Wertkopf::kAnzahl, uint32_t>(kopf);
        if (aggregation > agg_liste)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        MitElementsatz(typ, [&](auto art) { NimmElemente<decltype(art)>(elemente, leser); });
    }
}

// Looks up an object the record names by its number.
template <class T>
T* Suche(uint64_t nummer)
{
    return dynamic_cast<T*>(VerdilObjekt::SucheIdentifizierer(nummer));
}

} // namespace

// ------------------------------------------------------------ what the store asks

uint64_t Fachobjektsatz::GibKennung(Fachobjekt const* objekt) const
{
    return objekt->m_nPasNummer;
}

void Fachobjektsatz::SetzeKennung(Fachobjekt const* objekt, uint64_t kennung) const
{
    objekt->m_nPasNummer = kennung;
}

void Fachobjektsatz::SetzeVerwaltet(Fachobjekt const* objekt, bool an) const
{
    objekt->SetzeVerwaltet(an);
}

uint64_t Fachobjektsatz::GibNummer(Fachobjekt const* objekt) const
{
    return objekt->GibIdentifizierer();
}

bool Fachobjektsatz::IstVeraendert(Fachobjekt const* objekt) const
{
    return objekt->PruefeFlagge(Fachobjekt::kVeraendert);
}

bool Fachobjektsatz::IstAuslagerbar(Fachobjekt const* objekt) const
{
    // One that its owner protected or made indestructible would not end when
    // destroyed, and a second copy would come back on the next load.
    // The count, not the flag, and with acquire: the last pin's step to 0 is
    // its holder's last touch of the object, which must come before the free.
    return objekt->m_nPins.load(std::memory_order_acquire) == 0 && !objekt->IstGeschuetzt(objekt) &&
           objekt->IstVernichtbar(objekt);
}

bool Fachobjektsatz::IstVertreten(Fachobjekt const* objekt) const
{
    return VerdilObjekt::SucheIdentifizierer(objekt->GibIdentifizierer()) != nullptr;
}

void Fachobjektsatz::Fixiere(Fachobjekt const* objekt, bool an) const
{
    objekt->Fixiere(an);
}

void Fachobjektsatz::Auslagern(Fachobjekt* objekt) const
{
    // One that a transaction or a storage database only marked deleted goes
    // out as any other: the base would refuse to let it go. Its record keeps
    // the mark in the flags (the export mark), and it comes back with it.
    objekt->SetzeGeloescht(false);
    // Its proxy keeps standing for it in the object table while it is out.
    objekt->SetzeEntfernt(true);
    objekt->SetzeFlagge(Fachobjekt::kAusgelagert, true);
    objekt->Vernichte();
}

// ------------------------------------------------------------ writing

void Fachobjektsatz::SchreibeSatz(Fachobjekt* objekt, PasSatzSchreiber& schreiber) const
{
    Objektart const* art = objekt->GibObjektart();
    Datenbestand* bestand = objekt->GibDatenbestand();
    // The type and the dataset must outlive the swap-out, or the object could
    // not be read back.
    if (art && VerdilObjekt::SucheIdentifizierer(art->GibIdentifizierer()) == nullptr) {
        art->Referenziere();
        art->Schuetze(true);
    }
    if (bestand && VerdilObjekt::SucheIdentifizierer(bestand->GibIdentifizierer()) == nullptr)
        bestand->Referenziere();

    // The id text in the 8-bit form of a text element.
    std::string const id = Elementsatz::Art<Text>::Zerlege(objekt->GibObjektId());
    unsigned char kopf[Objektkopf::kLaenge];
    std::memcpy(kopf + Objektkopf::kMarkierung.versatz, Objektkopf::kMarke, Objektkopf::kMarkierung.groesse);
    SetzeFeld<Objektkopf::kNummer>(kopf, objekt->GibIdentifizierer());
    SetzeFeld<Objektkopf::kArt>(kopf, art ? art->GibIdentifizierer() : uint64_t{0});
    SetzeFeld<Objektkopf::kBestand>(kopf, bestand ? bestand->GibIdentifizierer() : uint64_t{0});
    SetzeFeld<Objektkopf::kInternId>(kopf, static_cast<uint32_t>(objekt->GibInternId()));
    SetzeFeld<Objektkopf::kZustand>(kopf, objekt->GibZustandsfeld());
    SetzeFeld<Objektkopf::kIdLaenge>(kopf, static_cast<uint32_t>(id.size()));
    schreiber.Bytes(kopf, sizeof kopf);
    schreiber.Bytes(id.data(), id.size());

    // Empty values are not kept. Derived values are: an object read back
    // answers as it did before it went, without deriving and reporting again.
    // The pseudo-properties hold what nothing derives (the user attribute, the
    // foreign links).
    std::vector<WertType const*> werte;
    for (unsigned int i = 0; i < objekt->m_nWerte; ++i) {
        WertType const* wert = &objekt->m_pWerte[i];
        if (wert->Inhalt().IstUnbelegt() || !art)
            continue;
        if (Fachobjekt::IstPseudoindex(wert->m_nIndex)) {
            werte.push_back(wert);
            continue;
        }
        if (art->GibEigenschaft(wert->m_nIndex) != nullptr)
            werte.push_back(wert);
    }
    schreiber.Zahl(static_cast<Werteanzahl>(werte.size()));
    for (WertType const* wert : werte)
        SchreibeWert(*wert, schreiber);
}

void Fachobjektsatz::SchreibeWert(WertType const& satz, PasSatzSchreiber& schreiber) const
{
    AnyWert const& wert = satz.Inhalt();
    unsigned int const typ = wert.GibTyp();
    uint32_t const anzahl = wert.GibAnzahl();
    unsigned char kopf[Wertkopf::kLaenge];
    SetzeFeld<Wertkopf::kIndex>(kopf, satz.m_nIndex);
    SetzeFeld<Wertkopf::kZustand>(kopf, static_cast<uint8_t>(satz.m_cZustand));
    SetzeFeld<Wertkopf::kTyp>(kopf, static_cast<uint8_t>(typ));
    SetzeFeld<Wertkopf::kAggregation>(kopf, static_cast<uint8_t>(wert.GibAggregation()));
    SetzeFeld<Wertkopf::kAnzahl>(kopf, anzahl);
    schreiber.Bytes(kopf, sizeof kopf);
    if (anzahl != 0)
        MitElementsatz(typ, [&](auto art) { SchreibeElemente<decltype(art)>(wert, anzahl, schreiber); });
}

template <class A>
void Fachobjektsatz::SchreibeElemente(AnyWert const& wert, uint32_t anzahl, PasSatzSchreiber& schreiber)
{
    using E = typename A::Element;
    auto schreibe = [&](E const& element) {
        typename A::Roh roh = A::Zerlege(element);
        A::Felder(schreiber, roh);
    };
    if constexpr (std::is_same_v<E, PasIdentifizierer>) {
        // The stored identifiers as they are; the referenced objects stay where they are.
        if (wert.GibAggregation() == agg_ohne) {
            typename A::Roh roh = wert.Fach<uint64_t>();
            A::Felder(schreiber, roh);
        } else if (wert.GibAggregation() == agg_menge) {
            for (PasIdentifizierer const& id : wert.Fach<Menge<PasIdentifizierer>>())
                schreibe(id);
        } else {
            for (PasIdentifizierer const& id : wert.Fach<Liste<PasIdentifizierer>>())
                schreibe(id);
        }
    } else {
        // In the order of the value: set order or list order.
        std::unique_ptr<E[]> elemente(new E[anzahl]);
        wert.GibAlle<E>(elemente.get());
        for (uint32_t i = 0; i < anzahl; ++i)
            schreibe(elemente[i]);
    }
}

// ------------------------------------------------------------ reading

Fachobjekt* Fachobjektsatz::LiesSatz(PasSatzLeser& leser, uint64_t kennung, bool loeschend) const
{
    // The whole record is taken and checked before anything is built from it.
    if (std::memcmp(leser.Nimm(Objektkopf::kMarkierung.groesse), Objektkopf::kMarke,
                    Objektkopf::kMarkierung.groesse) != 0)
        WirfPasAbbruch(PasText::kLadenMarkierung);
    leser.Nimm(Objektkopf::kLaenge - Objektkopf::kMarkierung.Ende());
    unsigned char const* kopf = leser.Bei(0);
    uint64_t const nummer = GibFeld<Objektkopf::kNummer, uint64_t>(kopf);
    uint64_t const artnummer = GibFeld<Objektkopf::kArt, uint64_t>(kopf);
    uint64_t const bestandnummer = GibFeld<Objektkopf::kBestand, uint64_t>(kopf);
    unsigned int const internId = GibFeld<Objektkopf::kInternId, uint32_t>(kopf);
    uint64_t const zustand = GibFeld<Objektkopf::kZustand, uint64_t>(kopf);
    uint32_t const idLaenge = GibFeld<Objektkopf::kIdLaenge, uint32_t>(kopf);
    std::string const id(reinterpret_cast<char const*>(leser.Nimm(idLaenge)), idLaenge);
    std::size_t werteBeginn = leser.GibPosition();
    Werteanzahl werte = 0;
    if (!loeschend) {
        werte = leser.Zahl<Werteanzahl>();
        werteBeginn = leser.GibPosition();
        NimmWerte(werte, leser);
    }

    // The type may be on its way into the object table on another thread.
    Objektart const* art = nullptr;
    for (unsigned int versuch = 0; versuch <= kTypversuche; ++versuch) {
        art = Suche<Objektart const>(artnummer);
        if (art || versuch == kTypversuche)
            break;
        for (unsigned int schritt = 0; schritt < kWarteschritte; ++schritt)
            s_nWarten = schritt;
    }
    if (!art)
        WirfPasAbbruch(PasText::kLadenObjektart);
    Datenbestand* bestand = nullptr;
    if (!loeschend && bestandnummer != 0) {
        bestand = Suche<Datenbestand>(bestandnummer);
        if (!bestand)
            WirfPasAbbruch(PasText::kLadenDatenbestand);
    }

    Fachobjekt* objekt =
        new Fachobjekt(nummer, kennung, art, bestand, internId, zustand, Elementsatz::Art<Text>::Baue(id));
    // Marked deleted when it went (Auslagern): it is again, so that the dataset
    // passes over it and only its transaction or its dataset's end destroys it.
    if (objekt->PruefeFlagge(Fachobjekt::kGeloescht))
        objekt->SetzeGeloescht(true);
    if (werte != 0) {
        try {
            objekt->LegeWerteAn(werte);
            leser.SetzePosition(werteBeginn);
            LiesWerte(objekt, werte, leser);
        } catch (...) {
            // No half object stays behind: it goes as if it were swapped out again.
            PasObjekte::EntferneReferenzpin(objekt);
            Auslagern(objekt);
            throw;
        }
    }
    objekt->SetzeFlagge(Fachobjekt::kVeraendert, false);
    return objekt;
}

void Fachobjektsatz::LiesWerte(Fachobjekt* objekt, unsigned int anzahl, PasSatzLeser& leser) const
{
    for (unsigned int i = 0; i < anzahl; ++i) {
        WertType& satz = objekt->m_pWerte[i];
        unsigned char const* kopf = leser.Nimm(Wertkopf::kLaenge);
        satz.m_nIndex = GibFeld<Wertkopf::kIndex, uint16_t>(kopf);
        satz.m_cZustand = static_cast<char>(GibFeld<Wertkopf::kZustand, uint8_t>(kopf));
        unsigned int const typ = GibFeld<Wertkopf::kTyp, uint8_t>(kopf);
        unsigned int const aggregation = GibFeld<Wertkopf::kAggregation, uint8_t>(kopf);
        uint32_t const elemente = GibFeld<Wertkopf::kAnzahl, uint32_t>(kopf);
        if (aggregation > agg_liste)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        AnyWert& wert = satz.Inhalt();
        wert.clear(false);
        wert.SetzeTypUndAggregation(typ_leer, static_cast<eAggreg>(aggregation));
        MitElementsatz(typ, [&](auto art) {
            LiesElemente<decltype(art)>(objekt, wert, static_cast<eAggreg>(aggregation), elemente, leser);
        });
    }
}

template <class A>
void Fachobjektsatz::LiesElemente(Fachobjekt* objekt, AnyWert& wert, eAggreg aggregation, uint32_t anzahl,
                                  PasSatzLeser& leser)
{
    using E = typename A::Element;
    if constexpr (std::is_same_v<E, PasIdentifizierer>) {
        // References are collected and set as the value's identifiers at once;
        // of single ones the last that is not 0 counts.
        std::vector<uint64_t> referenzen;
        for (uint32_t i = 0; i < anzahl; ++i) {
            typename A::Roh roh{};
            A::Felder(leser, roh);
            referenzen.push_back(roh);
        }
        uint32_t anzahlReferenzen = 1;
        if (aggregation == agg_ohne) {
            uint64_t letzte = 0;
            for (uint64_t id : referenzen)
                if (id != 0)
                    letzte = id;
            if (letzte != 0)
                wert.SetzeId(A::Baue(letzte));
        } else if (aggregation == agg_menge) {
            Menge<PasIdentifizierer> menge;
            for (uint64_t id : referenzen)
                menge.insert(A::Baue(id));
            anzahlReferenzen = menge.size();
            wert.Setze(menge);
        } else {
            Liste<PasIdentifizierer> liste;
            for (uint64_t id : referenzen)
                liste.push_back(A::Baue(id));
            anzahlReferenzen = liste.size();
            wert.Setze(liste);
        }
        PasObjekte::PinneBeiVielenReferenzen(objekt, anzahlReferenzen);
    } else {
        for (uint32_t i = 0; i < anzahl; ++i) {
            typename A::Roh roh{};
            A::Felder(leser, roh);
            if constexpr (A::kEigentum) {
                if (E neu = A::Baue(roh))
                    FuegeObjektHinzu(wert, aggregation, neu);
            } else {
                wert.FuegeHinzu<E>(A::Baue(roh));
            }
        }
        if constexpr (A::kEigentum) {
            if (!wert.IstUnbelegt())
                wert.UebernimmInhalt(true);
        }
    }
}

template <class E>
void Fachobjektsatz::FuegeObjektHinzu(AnyWert& wert, eAggreg aggregation, E neu)
{
    unsigned int const vorher = wert.GibAnzahl();
    try {
        wert.FuegeHinzu<E>(neu);
    } catch (...) {
        neu->Vernichte();
        throw;
    }
    if (aggregation == agg_menge && wert.GibAnzahl() == vorher)
        neu->Vernichte();
}

// ------------------------------------------------------------ registration

void RegistriereSeitenspeicher()
{
    // Never destroyed: objects reach the store until the process has ended.
    static constinit Fachobjektsatz const satz;
    PasObjekte::Registriere(&satz);
}

} // namespace Verdil
