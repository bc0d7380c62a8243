#pragma once
// Test builders for the catalogue and the domain objects.
//
// KatalogPruefer makes present, instantiable object types with the properties
// a test names, and frees them (with their property definitions) when it goes
// out of scope or on GibFrei. Domain objects of its types must be gone first.
//
// FachobjektPruefer makes free domain objects (no dataset) and reaches their
// private members. An object it makes is freed with Vernichte.
//
//   KatalogPruefer katalog;
//   Objektart* strasse = katalog.ErzeugeArt("Strasse", {{"Name", typ_string}});
//   Objektart* abschnitt = katalog.ErzeugeArt("Abschnitt");
//   katalog.FuegeHinzu(strasse, {"hat_Abschnitt", typ_fachobjekt, agg_menge, imp_schema,
//                                "gehoert_zu", abschnitt});
//   katalog.FuegeHinzu(abschnitt, {"gehoert_zu", typ_fachobjekt, agg_ohne, imp_schema,
//                                  "hat_Abschnitt", strasse});
//   Fachobjekt* s = FachobjektPruefer::Erzeuge(strasse);
//   ...
//   s->Vernichte();

#include "AnyType.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "schema/Regelsatz.h"

#include <initializer_list>
#include <vector>

namespace Verdil {

// One property of a test type.
struct EigenschaftsVorgabe {
    Text name;
    eTyp typ = typ_string;
    eAggreg aggreg = agg_ohne;
    eImplizit implizit = imp_schema;
    // Name of the inverse relation in the related type (relations only).
    Text inverse = Text();
    // The related type of a relation, or the data type of an attribute.
    Objektart const* bezug = nullptr;
    bool kuenstlich = false;
};

struct KatalogPruefer {
    KatalogPruefer() = default;
    KatalogPruefer(KatalogPruefer const&) = delete;
    KatalogPruefer& operator=(KatalogPruefer const&) = delete;
    ~KatalogPruefer() { GibFrei(); }

    // A present, instantiable type (category 0, OID > 0) with the given
    // properties in index order and an optional supertype. Owned by this builder.
    Objektart* ErzeugeArt(Text const& name, std::initializer_list<EigenschaftsVorgabe> eigenschaften = {},
                          Objektart const* basis = nullptr)
    {
        Objektart* art = new Objektart();
        art->m_strName = name;
        art->m_strKatalogname = name;
        art->m_nOID = static_cast<int>(m_vecArten.size()) + 1;
        art->m_eKategorie = tkat_objektart;
        art->m_eDatentyp = typ_fachobjekt;
        art->m_bVorhanden = true;
        art->m_bInstanzierbar = true;
        // Built by hand: counts as configured, so no query reads the catalogue.
        art->m_bGestartet = true;
        art->m_bFertig = true;
        art->m_vecEigenschaften.Veroeffentliche();
        m_vecArten.push_back(art);
        for (EigenschaftsVorgabe const& vorgabe : eigenschaften)
            FuegeHinzu(art, vorgabe);
        if (basis)
            SetzeBasis(art, basis);
        return art;
    }

    // Appends a configured property definition to the type's table; its slot
    // index is its position. Owned by the type.
    static Eigenschaft* FuegeHinzu(Objektart* art, EigenschaftsVorgabe const& vorgabe)
    {
        Eigenschaft* e = new Eigenschaft();
        e->m_pObjektart = art;
        e->m_pHerkunft = art;
        e->m_pDatentyp = vorgabe.bezug;
        e->m_strName = vorgabe.name;
        e->m_strInverse = vorgabe.inverse;
        e->m_eTyp = vorgabe.typ;
        e->m_eAggregation = vorgabe.aggreg;
        e->m_eImplizit = vorgabe.implizit;
        e->m_bKuenstlich = vorgabe.kuenstlich;
        e->m_bKonfiguriert = true;
        e->m_bOptional = true;
        e->m_nIndex = static_cast<int>(art->m_vecEigenschaften.size());
        art->m_vecEigenschaften.push_back(e);
        return e;
    }

    // The number of values a property takes (an unbounded maximum is
    // 2147483647) and whether it may stay without value.
    static void SetzeKardinalitaet(Eigenschaft* eigenschaft, unsigned int minimum, unsigned int maximum,
                                   bool optional)
    {
        eigenschaft->m_nMinKard = minimum;
        eigenschaft->m_nMaxKard = maximum;
        eigenschaft->m_bOptional = optional;
    }
    // An empty slot at the end of the type's table.
    static void FuegeLueckeHinzu(Objektart* art) { art->m_vecEigenschaften.push_back(nullptr); }

    // Sets the related type afterwards (for two types that point at each other).
    static void SetzeBezug(Eigenschaft* eigenschaft, Objektart const* bezug)
    {
        eigenschaft->m_pDatentyp = bezug;
    }

    // Enters the supertype into the first free of the eight slots.
    static void SetzeBasis(Objektart* art, Objektart const* basis)
    {
        for (Objektart const*& slot : art->m_aBasisarten)
            if (!slot) {
                slot = basis;
                return;
            }
    }

    // The rule record the type's derived values come from; the caller keeps it
    // and takes it back (null) before the type goes.
    static void SetzeRegelsatz(Objektart* art, Regelsatz* regeln) { art->m_pRegelsatz = regeln; }
    // The record of a type, configured first.
    static Regelsatz const* GibRegelsatz(Objektart const* art) { return art->GibRegelsatz(); }
    static void SetzeInstanzierbar(Objektart* art, bool an) { art->m_bInstanzierbar = an; }
    static void SetzeVorhanden(Objektart* art, bool an) { art->m_bVorhanden = an; }
    // The abstract flag together with the name-derived class bit it needs.
    static void SetzeAbstrakt(Objektart* art, bool an)
    {
        art->m_bAbstrakt = an;
        art->m_nKlassenbits = an ? (art->m_nKlassenbits | Objektart::kAbstraktKlasse)
                                 : (art->m_nKlassenbits & ~Objektart::kAbstraktKlasse);
    }
    // The schema version a hand-built type claims to belong to.
    static void SetzeVersion(Objektart* art, Version const& version) { art->m_Version = version; }
    static void SetzeEinheit(Eigenschaft* eigenschaft, eEinheitTyp einheit) { eigenschaft->m_eEinheit = einheit; }
    static void SetzeGeometriemodell(Objektart* art, bool an) { art->m_bGeometriemodell = an; }

    // The raw property table, slots and empty slots alike.
    static std::vector<Eigenschaft*> const& GibTabelle(Objektart const* art)
    {
        return art->m_vecEigenschaften.Lies();
    }
    // The private lookup of the type (own, then inherited).
    static Eigenschaft const* Finde(Objektart const* art, Text const& name, unsigned int& index)
    {
        return art->FindeEigenschaft(name, index);
    }
    static int GibIndex(Eigenschaft const* eigenschaft) { return eigenschaft->GibIndex(); }
    static eAggreg GibAggregation(Eigenschaft const* eigenschaft) { return eigenschaft->GibAggregation(); }
    // A copy as the type makes it for a subtype; freed with Loesche.
    static Eigenschaft* Kopiere(Eigenschaft const* eigenschaft) { return new Eigenschaft(*eigenschaft); }
    static void Loesche(Eigenschaft* eigenschaft) { delete eigenschaft; }
    // The description lines of a type or a definition.
    static Liste<Text> Beschreibe(Objektart const* art)
    {
        Liste<Text> zeilen;
        art->Beschreibe(zeilen);
        return zeilen;
    }
    static Liste<Text> Beschreibe(Eigenschaft const* eigenschaft, Liste<Text> zeilen = Liste<Text>())
    {
        eigenschaft->Beschreibe(zeilen);
        return zeilen;
    }

    // Frees every type made here, newest first, with its property definitions.
    void GibFrei()
    {
        for (auto it = m_vecArten.rbegin(); it != m_vecArten.rend(); ++it) {
            (*it)->GibEigenschaftenFrei();
            delete *it;
        }
        m_vecArten.clear();
    }

    std::vector<Objektart*> m_vecArten;
};

struct FachobjektPruefer {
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
        Eigenschaft const* definition = KatalogPruefer::Finde(objekt->m_pObjektart, name, index);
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
