// Datenbestand::ObjekteVerschmelzen: a group of objects that stand for the same
// real thing (found by the merge) becomes one object per validity period.
// Historised objects are first cut at the boundaries of all the others, so that
// pieces valid over the same period can be fused; the pieces left are chained
// as predecessor and successor.

#include "Datenbestand.h"

#include "AnyType.h"
#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "PasIdentifizierer.h"
#include "SyncContainer.h"
#include "Umgebung.h"
#include "objects/Bestandsmeldungen.h"
#include "objects/Ersatztabelle.h"
#include "objects/Wertelemente.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace Verdil {

namespace M = Bestandsmeldung;

namespace {

// The date that many days away; none (false) where that leaves the calendar.
bool Tagesschritt(Datum const& datum, int tage, Datum& ergebnis)
{
    try {
        std::unique_ptr<Datum, Vernichter> d(datum.Plus(tage));
        ergebnis = *d;
        return true;
    } catch (DatumUngueltig const&) {
        return false;
    }
}

// The single date of the property, else the fallback.
Datum Einzeldatum(Fachobjekt const* objekt, char const* name, Datum const& sonst)
{
    Text const eigenschaft(name);
    if (!objekt->HatEigenschaft(eigenschaft))
        return sonst;
    AnyWert const* wert = objekt->GibInhalt(eigenschaft);
    if (wert->GibTyp() != typ_datum || wert->IstMehrwertig() || wert->GibAnzahl() != 1)
        return sonst;
    return wert->Gib<Datum>();
}

Datum Beginn(Fachobjekt const* objekt)
{
    return Einzeldatum(objekt, M::kGueltigVon, Datum());
}

Datum Ende(Fachobjekt const* objekt)
{
    return Einzeldatum(objekt, M::kGueltigBis, Datum::Gib(9999, 0, 0));
}

void SetzeDatum(Fachobjekt* objekt, char const* name, Datum const& datum)
{
    std::unique_ptr<AnyType, Vernichter> wert(AnyType::Erzeuge<Datum>(datum));
    objekt->Setze(Text(name), wert.get());
}

void Melde(Text const& text)
{
    Umgebung::Melde(-1, text, mt_fehler, pt_meldungen);
}

// Objects by start date; entries under one date keep the order they came in.
using Startindex = std::multimap<Datum, PasIdentifizierer>;


// The relations of a type that the walk turns: stored object references, the
// implicit, virtual and artificial ones left out. Asked once per type.
std::vector<Text> const& Bezugsnamen(Objektart const* art,
                                     std::unordered_map<Objektart const*, std::vector<Text>>& namen)
{
    auto [stelle, neu] = namen.try_emplace(art);
    if (neu)
        for (Eigenschaft const* eigenschaft : art->GibEigenschaften(true))
            if (eigenschaft != nullptr && eigenschaft->GibTyp() == typ_fachobjekt && !eigenschaft->IstImplizit() &&
                !eigenschaft->IstVirtuell() && !eigenschaft->IstKuenstlich())
                stelle->second.push_back(eigenschaft->GibName());
    return stelle->second;
}

// Every relation that names a duplicate about to go is turned to the object
// that stays: the assimilation moves only those reached through an inverse,
// and the others would read as null once the duplicate is destroyed.
// Handles, not the collection: the walk writes values. The relations are read
// as identifiers, so that no partner is read back only to be compared. A
// set or list is written once, whole: the duplicates out, their survivors in
// behind the rest (each once). Taking the duplicates out one by one would
// write the value back each time, and with it every partner it names: a
// survivor that took over the relations of many duplicates would cost with
// their square.
void BezuegeUmlenken(std::vector<PasIdentifizierer> const& handles, Ersatzabbildung const& ersatz)
{
    std::unordered_map<Objektart const*, std::vector<Text>> namen;
    std::vector<PasIdentifizierer> ueberlebende;
    for (PasIdentifizierer const& handle : handles) {
        if (ersatz.count(handle) != 0)
            continue;
        Fachobjekt* objekt = handle;
        if (objekt == nullptr || objekt->IstReferenz())
            continue;
        FixMe halt(objekt);
        for (Text const& name : Bezugsnamen(objekt->GibObjektart(), namen)) {
            AnyWert const* wert = objekt->GibInhalt(name);
            if (wert->IstUnbelegt())
                continue;
            Liste<PasIdentifizierer> const enthalten =
                Wertelemente::Elemente<PasIdentifizierer>(*wert, typ_fachobjekt);
            ueberlebende.clear();
            Liste<PasIdentifizierer> neu;
            for (PasIdentifizierer const& ziel : enthalten) {
                auto const gefunden = ersatz.find(ziel);
                if (gefunden == ersatz.end())
                    neu.push_back(ziel);
                else
                    ueberlebende.push_back(gefunden->second);
            }
            if (ueberlebende.empty())
                continue;
            try {
                if (!wert->IstMehrwertig()) {
                    FixMe neuHalt(static_cast<Fachobjekt*>(ueberlebende.front()));
                    std::unique_ptr<AnyType, Vernichter> neuer(AnyType::Erzeuge<Fachobjekt*>(neuHalt));
                    objekt->Setze(name, neuer.get());
                    continue;
                }
                // The survivor may be named already (through an inverse): once is enough.
                std::set<PasIdentifizierer> genannt(enthalten.begin(), enthalten.end());
                for (PasIdentifizierer const& bleibt : ueberlebende)
                    if (genannt.insert(bleibt).second)
                        neu.push_back(bleibt);
                std::unique_ptr<AnyType, Vernichter> neuer(AnyType::Erzeuge(wert->IstGeordnet()));
                if (wert->IstGeordnet()) {
                    neuer->Uebernimm(neu);
                } else {
                    Menge<PasIdentifizierer> menge;
                    for (PasIdentifizierer const& ziel : neu)
                        menge.insert(ziel);
                    neuer->Uebernimm(menge);
                }
                objekt->Setze(name, neuer.get());
            } catch (Ausnahme const& fehler) {
                Melde(name + ": " + fehler.GibMeldungstext());
            }
        }
    }
}

} // namespace

void Datenbestand::Ersatztabelle::Trage(Fachobjekt* weg, Fachobjekt* bleibt)
{
    m_mapErsatz[PasIdentifizierer(weg)] = PasIdentifizierer(bleibt);
    Datenbestand* bestand = weg->GibDatenbestand();
    if (std::find(m_vecBestaende.begin(), m_vecBestaende.end(), bestand) == m_vecBestaende.end())
        m_vecBestaende.push_back(bestand);
}

bool Datenbestand::Ersatztabelle::IstEnthalten(Fachobjekt const* objekt) const
{
    return m_mapErsatz.count(PasIdentifizierer(objekt)) != 0;
}

void Datenbestand::Ersatztabelle::Vollziehe()
{
    if (m_mapErsatz.empty())
        return;
    // A survivor fused away in a later group hands on to its own survivor.
    for (auto& [weg, bleibt] : m_mapErsatz) {
        std::size_t schritte = 0;
        for (auto weiter = m_mapErsatz.find(bleibt);
             weiter != m_mapErsatz.end() && weiter->second != bleibt && schritte < m_mapErsatz.size();
             weiter = m_mapErsatz.find(bleibt), ++schritte)
            bleibt = weiter->second;
    }
    std::vector<PasIdentifizierer> handles;
    for (Datenbestand* bestand : m_vecBestaende)
        for (auto it = bestand->cbegin(); it != bestand->cend(); ++it)
            handles.push_back(*it);
    BezuegeUmlenken(handles, m_mapErsatz);
    Ersatzabbildung weg;
    weg.swap(m_mapErsatz);
    for (auto const& paar : weg)
        if (Fachobjekt* objekt = paar.first)
            objekt->Vernichte();
}

void Datenbestand::ObjekteVerschmelzen(Menge<PasIdentifizierer>& gruppe)
{
    Ersatztabelle ersatz(this);
    ObjekteVerschmelzen(gruppe, ersatz);
    ersatz.Vollziehe();
}

void Datenbestand::ObjekteVerschmelzen(Menge<PasIdentifizierer>& gruppe, Ersatztabelle& ersatz)
{
    LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Datenbestand");
    if (gruppe.empty())
        return;
    {
        Fachobjekt const* erstes = *gruppe.begin();
        if (erstes != nullptr && erstes->GibObjektart()->IstSchluesseltabelle())
            return;
    }

    // One class only; the boundaries where some object begins or after which
    // it ends.
    Text klasse;
    bool erstes = true;
    std::set<Datum> grenzen;
    for (PasIdentifizierer const& handle : gruppe) {
        Fachobjekt* objekt = handle;
        if (objekt == nullptr)
            continue;
        FixMe halt(objekt);
        Text const eigene = objekt->KlassennamenErfragen(false);
        if (erstes) {
            klasse = eigene;
            erstes = false;
        } else if (!(eigene == klasse)) {
            Melde(Text(M::kVerschiedeneKlassen));
            return;
        }
        if (!objekt->GibObjektart()->IstHistorisierend())
            continue;
        Datum const von = Beginn(objekt);
        if (!von.IstUnbekannt())
            grenzen.insert(von);
        Datum const bis = Ende(objekt);
        Datum danach;
        if (!bis.IstOffen() && Tagesschritt(bis, 1, danach))
            grenzen.insert(danach);
    }

    // Cutting: each historised object is cut at every boundary inside its
    // interval; the pieces are new objects of this dataset.
    Startindex index;
    bool historisiert = false;
    Menge<PasIdentifizierer> arbeit = gruppe;
    while (!arbeit.empty()) {
        PasIdentifizierer const handle = *arbeit.begin();
        arbeit.erase(handle);
        Fachobjekt* objekt = handle;
        if (objekt == nullptr)
            continue;
        FixMe halt(objekt);
        historisiert = objekt->GibObjektart()->IstHistorisierend();
        if (!historisiert) {
            index.emplace(Datum(), handle);
            continue;
        }
        Datum u = Beginn(objekt);
        Datum const t = Ende(objekt);
        index.emplace(u, handle);
        Text const basis = objekt->ObjektIdErfragen();
        unsigned int zaehler = 1;
        Fachobjekt* stueck = objekt;
        // The first piece is the object, which halt holds; each later one is
        // the copy made last, held from its making.
        FixMe stueckHalt(nullptr);
        for (Datum const& b : grenzen) {
            if (!(u < b) || t < b)
                continue;
            Fachobjekt* kopie = stueck->Kopiere(this);
            FixMe kopieHalt(kopie);
            Datum vorher;
            Tagesschritt(b, -1, vorher);
            SetzeDatum(stueck, M::kGueltigBis, vorher);
            SetzeDatum(kopie, M::kGueltigVon, b);
            u = b;
            PasIdentifizierer const neu(kopie);
            index.emplace(b, neu);
            gruppe.insert(neu);
            stueck = kopie;
            stueckHalt = kopieHalt;
            if (basis.size() != 0) {
                ++zaehler;
                kopie->ObjektIdSetzen(basis + "-" + AlsText(zaehler));
            }
        }
    }

    // Fusion of equal starts: the first object of this dataset survives (else
    // the last one) and takes over the others' values; the others of the
    // dataset merged in go, those of this dataset stay beside the survivor.
    // They go after the walk that turns references to them to their survivor.
    for (auto von = index.begin(); von != index.end();) {
        auto const bis = index.upper_bound(von->first);
        Menge<PasIdentifizierer> gleiche;
        for (auto it = von; it != bis; ++it)
            gleiche.insert(it->second);
        von = bis;
        if (gleiche.size() < 2)
            continue;
        PasIdentifizierer ueberlebend;
        bool eigener = false;
        for (PasIdentifizierer const& handle : gleiche) {
            Fachobjekt const* objekt = handle;
            if (!eigener)
                ueberlebend = handle;
            if (!eigener && objekt != nullptr && objekt->GibDatenbestand() == this)
                eigener = true;
        }
        gleiche.erase(ueberlebend);
        Fachobjekt* s = ueberlebend;
        if (s == nullptr)
            continue;
        FixMe halt(s);
        if (s->IstReferenz())
            s->SetzeReferenz(false);
        while (!gleiche.empty()) {
            PasIdentifizierer const handle = *gleiche.begin();
            gleiche.erase(handle);
            gruppe.erase(handle);
            // Assimiliere pins x before it reaches the store, and what follows
            // reads it without reaching the store.
            Fachobjekt* x = handle;
            if (x == nullptr)
                continue;
            s->Assimiliere(x);
            if (x->GibDatenbestand() != this)
                ersatz.Trage(x, s);
        }
    }
    if (!historisiert)
        return;

    // Chaining: by start date, each object gets the one before as predecessor.
    index.clear();
    for (PasIdentifizierer const& handle : gruppe)
        if (Fachobjekt const* objekt = handle)
            index.emplace(Beginn(objekt), handle);
    PasIdentifizierer vorgaenger;
    bool mitVorgaenger = false;
    std::unique_ptr<Datum, Vernichter> heute(Datum::Heute());
    for (auto von = index.begin(); von != index.end();) {
        auto const bis = index.upper_bound(von->first);
        if (std::next(von) != bis) {
            FixMe erster(static_cast<Fachobjekt*>(von->second));
            Melde(M::kVerkettungMehrdeutig + erster->KlassennamenErfragen(false) + M::kKennungText +
                  erster->KennungErfragen(*heute, 0));
        }
        for (; von != bis; ++von) {
            if (mitVorgaenger) {
                FixMe objekt(static_cast<Fachobjekt*>(von->second));
                FixMe davor(static_cast<Fachobjekt*>(vorgaenger));
                if (objekt->IstReferenz())
                    objekt->SetzeReferenz(false);
                std::unique_ptr<AnyType, Vernichter> bezug(AnyType::Erzeuge<Fachobjekt*>(davor));
                objekt->FuegeHinzu(Text(M::kHatVorgaengerHistObjekt), bezug.get());
            }
            vorgaenger = von->second;
            mitVorgaenger = true;
        }
    }
}

} // namespace Verdil
