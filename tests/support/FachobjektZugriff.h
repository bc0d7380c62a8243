#pragma once
// The tests' and benchmarks' access to what a domain object keeps to the kernel
// (its one test friend): free domain objects (no dataset) and their private
// members. An object it makes is freed with Vernichte.

#include "AnyType.h"
#include "Datum.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "Text.h"
#include "support/ObjektartZugriff.h"

#include <cstdint>

namespace Verdil {

class Datenbestand;
class Version;

struct FachobjektZugriff {
    // A free object of the type, made by the private factory; kraft skips the
    // instantiability test. Freed with Vernichte.
    static Fachobjekt* Erzeuge(Objektart const* art, bool kraft = false)
    {
        return Fachobjekt::Erzeuge(art, nullptr, kraft);
    }
    // The same with kraft into the dataset (null: free), as the readers make
    // their objects, and the readers' one-step form with the identifier.
    static Fachobjekt* ErzeugeIn(Objektart const* art, Datenbestand* bestand)
    {
        return Fachobjekt::Erzeuge(art, bestand, true);
    }
    static bool ErzeugeBenannt(Objektart const* art, Datenbestand* bestand, Text const& kennung,
                               Fachobjekt*& objekt)
    {
        return Fachobjekt::ErzeugeBenannt(art, bestand, kennung, objekt);
    }

    // An object as the page store rebuilds it from its file; freed with Loesche.
    static Fachobjekt* Lade(uint64_t nummer, uint64_t pasNummer, Objektart const* art, unsigned int internId,
                            uint64_t zustand, Text const& id)
    {
        return new Fachobjekt(nummer, pasNummer, art, nullptr, internId, zustand, id);
    }
    // Deletes without the store or the partners taking part.
    static void Loesche(Fachobjekt* objekt) { delete objekt; }

    static Liste<Text> Beschreibe(Fachobjekt const* objekt)
    {
        Liste<Text> zeilen;
        objekt->Beschreibe(zeilen);
        return zeilen;
    }
    static unsigned int GibSpeicherplatz(Fachobjekt const* objekt) { return objekt->GibSpeicherplatz(); }
    // The value by definition (private form of Gib).
    static AnyType const* Gib(Fachobjekt const* objekt, Eigenschaft const* definition)
    {
        return objekt->Gib(definition);
    }

    // The base's protection against destruction.
    static void Schuetze(Fachobjekt const* objekt, bool an) { objekt->Schuetze(an); }

    static uint16_t GibFlaggen(Fachobjekt const* objekt) { return objekt->m_nFlaggen; }
    static void SetzeFlaggen(Fachobjekt const* objekt, uint16_t flaggen) { objekt->m_nFlaggen = flaggen; }
    static bool SetzeFlagge(Fachobjekt const* objekt, uint16_t maske, bool an)
    {
        return objekt->SetzeFlagge(maske, an);
    }
    static uint32_t GibPins(Fachobjekt const* objekt) { return objekt->m_nPins; }
    static void SetzePins(Fachobjekt const* objekt, uint32_t pins) { objekt->m_nPins = pins; }
    static uint64_t GibPasNummer(Fachobjekt const* objekt) { return objekt->m_nPasNummer; }

    static WertType* GibWerte(Fachobjekt const* objekt) { return objekt->m_pWerte; }
    static unsigned int GibAnzahlWerte(Fachobjekt const* objekt) { return objekt->m_nWerte; }
    static unsigned int NaechsteWertanzahl(unsigned int alt, unsigned int schreibbar, unsigned int alle)
    {
        return Fachobjekt::NaechsteWertanzahl(alt, schreibbar, alle);
    }
    static unsigned int GibWert(Fachobjekt* objekt, Eigenschaft const* definition, unsigned int index,
                                bool anlegen, bool& angelegt)
    {
        return objekt->GibWert(definition, index, anlegen, angelegt);
    }
    static AnyType const* Suche(Fachobjekt const* objekt, unsigned int index) { return objekt->Suche(index); }
    // The reader's lean write; false where it leaves the write to the worker.
    static bool SetzeGelesen(Fachobjekt* objekt, Eigenschaft const* definition, unsigned int index, AnyType& wert,
                             Fachobjekt* partner = nullptr)
    {
        return objekt->SetzeGelesen(definition, index, wert, partner);
    }
    static void LegeWerteAn(Fachobjekt* objekt, unsigned int anzahl) { objekt->LegeWerteAn(anzahl); }
    static void ReserviereWerte(Fachobjekt* objekt, unsigned int anzahl) { objekt->ReserviereWerte(anzahl); }

    // Identifiers, validity and the value splits of the rules.
    static Text NormIdErfragen(Fachobjekt const* objekt, Datum const& datum)
    {
        return objekt->NormIdErfragen(datum);
    }
    static Text Gueltigkeitsintervall(Fachobjekt const* objekt) { return objekt->Gueltigkeitsintervall(); }
    static bool Zeitfilter(Datum const& a, Datum const& b, Datum const& c, Datum const& d)
    {
        return Fachobjekt::Zeitfilter(a, b, c, d);
    }
    static void E_Eigenschaft(Fachobjekt const* objekt, Text const& name, AnyType const*& wert, bool& gesetzt,
                              Datum const& von, Datum const& bis)
    {
        Fachobjekt::E_Eigenschaft(objekt, name, wert, gesetzt, von, bis);
    }
    static void P_Eigenschaft(Fachobjekt const* objekt, Text const& name, AnyType const* wert, bool& gesetzt,
                              Datum const& von, Datum const& bis)
    {
        Fachobjekt::P_Eigenschaft(objekt, name, wert, gesetzt, von, bis);
    }
    static bool PruefeTyp(Fachobjekt const* objekt, Text const& name)
    {
        return Fachobjekt::PruefeTyp(objekt, name);
    }
    static bool PruefeTyp(Fachobjekt const* objekt, Objektart const* art)
    {
        return Fachobjekt::PruefeTyp(objekt, art);
    }
    template <class C, class E>
    static void GibMenge(AnyType const* wert, C const*& menge, E& einzeln)
    {
        Fachobjekt::GibMenge(wert, menge, einzeln);
    }
    template <class C, class E>
    static void GibListe(AnyType const* wert, C const*& liste, E& einzeln)
    {
        Fachobjekt::GibListe(wert, liste, einzeln);
    }
    static Text GibGUID(bool ohneBindestriche) { return Fachobjekt::GibGUID(ohneBindestriche); }
    static void FachobjektEinsetzen(Fachobjekt* objekt, Fachobjekt* anderes)
    {
        objekt->FachobjektEinsetzen(anderes);
    }
    static Text GibDatendatei(Fachobjekt const* objekt) { return objekt->GibDatendatei(); }
    static Text GibLokaleDatei(Text const& url, Text const& datendatei)
    {
        return Fachobjekt::GibLokaleDatei(url, datendatei);
    }
    template <class T>
    static void MeldeWertebereich(Fachobjekt const* objekt, Eigenschaft const* eigenschaft, T const& wert)
    {
        objekt->MeldeWertebereich<T>(eigenschaft, wert);
    }
    // The shared empty value as it stands.
    static AnyType const* Nullwert() { return Fachobjekt::m_pNullValue; }

    // One link of the migration with the phase bits as given (the drivers
    // call it with 1 and then 2 for a dataset, with 3 for one object).
    static Fachobjekt* Migriere(Fachobjekt const* objekt, Datenbestand* ziel, Version const* version, int richtung,
                                Menge<Text>& gemeldet, int durchgang)
    {
        return objekt->Migriere(ziel, version, richtung, gemeldet, durchgang);
    }

    // The special treatment of the migration, called as the worker calls it.
    static Eigenschaft const* Sonderbehandlung(Fachobjekt const* quelle, Fachobjekt* ziel, Text const& name1,
                                               Text const& name2, AnyType& wert, bool& uebernehmen)
    {
        return quelle->SonderbehandlungMigration(ziel, name1, name2, wert, uebernehmen);
    }

    // The record of the named property, made when missing, marked as holding a
    // value; the caller fills m_Wert. Throws EigenschaftFehlt for an unknown name.
    static WertType& GibSatz(Fachobjekt* objekt, Text const& name)
    {
        unsigned int index = 0;
        Eigenschaft const* definition = ObjektartZugriff::Finde(objekt->m_pObjektart, name, index);
        if (!definition)
            objekt->Gib(name); // throws the lookup's own failure
        bool angelegt = false;
        unsigned int position = objekt->GibWert(definition, index, true, angelegt);
        WertType& satz = objekt->m_pWerte[position];
        satz.m_nIndex = static_cast<uint16_t>(index);
        satz.m_cZustand = WertType::kMitWert;
        return satz;
    }
};

} // namespace Verdil
