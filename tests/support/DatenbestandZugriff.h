/*
 * Static forwarders pass a test's call on to one dataset's non-public members and keep no state of
 * their own. Most go to the dataset itself, while the handle pair and the iterator count reach
 * into its collection m_Sammlung, where object numbers are grouped by type name. VergissHandle
 * takes a number out of its group and StelleHandleWiederHer puts it back. Both derive group and
 * number from the object passed in, so it must still exist at either call.
 */
#pragma once
// The tests' access to what a dataset keeps to the kernel (its one test
// friend): its protected registry, walks and reader values.

#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "support/FachobjektZugriff.h"

namespace Verdil {

struct DatenbestandZugriff {
    using iterator = Datenbestand::ObjectCollection::iterator;
    using const_iterator = Datenbestand::ObjectCollection::const_iterator;

    static iterator Anfang(Datenbestand* b) { return b->begin(); }
    static iterator Ende(Datenbestand* b) { return b->end(); }
    static iterator Finde(Datenbestand* b, PasIdentifizierer const& h) { return b->find(h); }
    static const_iterator KAnfang(Datenbestand const* b) { return b->cbegin(); }
    static bool Eintragen(Datenbestand* b, Text const& kennung, Fachobjekt const* o)
    {
        return b->ObjektEintragen(kennung, o);
    }
    static Fachobjekt* Finden(Datenbestand const* b, Text const& kennung) { return b->ObjektFinden(kennung); }
    static void ReserviereKennungen(Datenbestand* b, std::size_t anzahl) { b->ReserviereKennungen(anzahl); }
    static bool Austragen(Datenbestand* b, Text const& kennung, Fachobjekt const* o)
    {
        return b->ObjektAustragen(kennung, o);
    }
    static void Entfernen(Datenbestand* b, Fachobjekt* o) { b->ObjektEntfernen(o); }
    // The cast makes overload resolution see a pointer to const, so an overload for a non-const
    // pointer cannot be chosen.
    static void Hinzu(Datenbestand* b, Fachobjekt* o) { b->FuegeHinzu(static_cast<Fachobjekt const*>(o)); }
    static Liste<Text> FindeHref(Datenbestand const* b, Fachobjekt const* o, Text const& k)
    {
        return b->Finde_XlinkHref(o, k);
    }
    static bool TrageHrefEin(Datenbestand* b, Fachobjekt const* o, Text const& k, Text const& h)
    {
        return b->Trage_XlinkHrefEin(o, k, h);
    }
    static bool LoescheHref(Datenbestand* b, Fachobjekt const* o, Text const& k, Text const& h)
    {
        return b->Loesche_XlinkHref(o, k, h);
    }
    static void VergissHandle(Datenbestand* b, Fachobjekt const* o)
    {
        // Yields the type's existing group or adds an empty one, so typ can be dereferenced even
        // for a type that had no entry.
        auto typ = b->m_Sammlung.m_mapTypen.try_emplace(o->GibObjektartname()).first;
        b->m_Sammlung.VergissZuletzt(typ);
        typ->second.erase(FachobjektZugriff::GibPasNummer(o));
    }
    static void StelleHandleWiederHer(Datenbestand* b, Fachobjekt const* o)
    {
        // Creates the type's group if it is missing, so an earlier VergissHandle is not required.
        b->m_Sammlung.m_mapTypen[o->GibObjektartname()].insert(FachobjektZugriff::GibPasNummer(o));
    }
    // Entries of the register of reader stand-ins that the symbol merge walks.
    static std::size_t Symbole(Datenbestand const* b) { return b->m_mapSymbole.size(); }
    static DomainState SetzeStatus(Datenbestand* b, DomainState s) { return b->SetzeStatus(s); }
    static void ObjekteVerschmelzen(Datenbestand* b, Menge<PasIdentifizierer>& gruppe)
    {
        b->ObjekteVerschmelzen(gruppe);
    }
    // The reader that is filling the dataset (null: none).
    static void SetzeCteLeser(Datenbestand* b, void* leser) { b->m_pCteLeser = leser; }
    static std::size_t Iteratoren(Datenbestand const* b)
    {
        // Mutable and const iterators are registered in separate containers: two of one and one of
        // the other give 3.
        return b->m_Sammlung.m_setIteratoren.size() + b->m_Sammlung.m_setKonstIteratoren.size();
    }
};

} // namespace Verdil
