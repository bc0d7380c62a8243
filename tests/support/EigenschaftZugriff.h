#pragma once
// The tests' access to what a property definition keeps to the kernel (its one
// test friend): definitions built by hand into a type, and what the schema
// database reader stored in a definition, as plain copies.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Eigenschaft.h"
#include "Liste.h"
#include "Objektart.h"
#include "Text.h"
#include "support/ObjektartZugriff.h"

#include <cstdint>
#include <string>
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

struct EigenschaftZugriff {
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
        e->m_nIndex = static_cast<int>(ObjektartZugriff::Tabelle(art).size());
        ObjektartZugriff::Tabelle(art).push_back(e);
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
    // Sets the related type afterwards (for two types that point at each other).
    static void SetzeBezug(Eigenschaft* eigenschaft, Objektart const* bezug)
    {
        eigenschaft->m_pDatentyp = bezug;
    }
    static void SetzeEinheit(Eigenschaft* eigenschaft, eEinheitTyp einheit) { eigenschaft->m_eEinheit = einheit; }
    // The length (decimal places of a number) and the minimum length.
    static void SetzeLaenge(Eigenschaft* eigenschaft, unsigned int laenge, unsigned int minLaenge)
    {
        eigenschaft->m_nLaenge = laenge;
        eigenschaft->m_nMinLaenge = minLaenge;
    }
    // The value-format rules by their code (1 day, 2 month, 3 year, 4 date, 5 time).
    static void SetzeWertformat(Eigenschaft* e, int art)
    {
        e->m_eWertformat = static_cast<Eigenschaft::eWertformat>(art);
    }

    static int GibIndex(Eigenschaft const* eigenschaft) { return eigenschaft->GibIndex(); }
    static eAggreg GibAggregation(Eigenschaft const* eigenschaft) { return eigenschaft->GibAggregation(); }
    // A new definition (the constructor is private), and a copy as the type
    // makes it for a subtype; both freed with Loesche.
    static Eigenschaft* NeueEigenschaft() { return new Eigenschaft(); }
    static Eigenschaft* Kopiere(Eigenschaft const* eigenschaft) { return new Eigenschaft(*eigenschaft); }
    static void Loesche(Eigenschaft* eigenschaft) { delete eigenschaft; }
    // The description lines of a definition, after those given.
    static Liste<Text> Beschreibe(Eigenschaft const* eigenschaft, Liste<Text> zeilen = Liste<Text>())
    {
        eigenschaft->Beschreibe(zeilen);
        return zeilen;
    }

    // What the reader stores in a property definition.
    struct Eigenschaftsdaten {
        int oid;
        std::string name, inverse, muster, bedingungsname;
        Objektart const* objektart;
        Objektart const* herkunft;
        Objektart const* datentyp;
        eTyp typ;
        eAggreg aggregation;
        unsigned int laenge, minLaenge, minKard, maxKard;
        int langtextIndex;
        eEinheitTyp einheit;
        eImplizit implizit;
        bool festeLaenge, nurLesbar, optional, invers, eindeutig, fachbedeutung, konfiguriert;
        uint32_t grenzflaggen;
        // 0 none, 1 Tag, 2 Monat, 3 Jahr, 4 Datum, 5 Uhrzeit.
        int wertformat;
        std::vector<std::string> schluessel;
        int schluesselart;
        eBedingungsTyp bedingungsTyp;
        std::vector<Eigenschaft const*> verbundene;
        Eigenschaft const* sortierung;
    };

    static Eigenschaftsdaten Daten(Eigenschaft const* e)
    {
        Eigenschaftsdaten d{};
        d.oid = e->m_nOID;
        d.name = e->m_strName.AlsString();
        d.inverse = e->m_strInverse.AlsString();
        d.muster = e->m_strMuster.AlsString();
        d.bedingungsname = e->m_strBedingungsName.AlsString();
        d.objektart = e->m_pObjektart;
        d.herkunft = e->m_pHerkunft;
        d.datentyp = e->m_pDatentyp;
        d.typ = e->m_eTyp;
        d.aggregation = e->m_eAggregation;
        d.laenge = e->m_nLaenge;
        d.minLaenge = e->m_nMinLaenge;
        d.minKard = e->m_nMinKard;
        d.maxKard = e->m_nMaxKard;
        d.langtextIndex = e->m_nLangtextIndex;
        d.einheit = e->m_eEinheit;
        d.implizit = e->m_eImplizit;
        d.festeLaenge = e->m_bFesteLaenge;
        d.nurLesbar = e->m_bNurLesbar;
        d.optional = e->m_bOptional;
        d.invers = e->m_bInvers;
        d.eindeutig = e->m_bEindeutig;
        d.fachbedeutung = e->m_bFachbedeutung;
        d.konfiguriert = e->m_bKonfiguriert;
        d.grenzflaggen = e->m_nGrenzflaggen;
        d.wertformat = e->m_eWertformat;
        d.schluessel = ObjektartZugriff::Texte(e->m_lSchluesselwerte);
        d.schluesselart = e->m_nSchluesselart;
        d.bedingungsTyp = e->m_eBedingungsTyp;
        if (e->m_pVerbundene != nullptr)
            for (Eigenschaft const* v : *e->m_pVerbundene)
                d.verbundene.push_back(v);
        d.sortierung = e->m_pSortierbedingung;
        return d;
    }

    // The bounds as the element type holds them.
    static int32_t MinimumGanz(Eigenschaft const* e) { return e->m_Minimum.nGanz; }
    static int32_t MaximumGanz(Eigenschaft const* e) { return e->m_Maximum.nGanz; }
    static double MinimumReell(Eigenschaft const* e) { return e->m_Minimum.dReell; }
    static double MaximumReell(Eigenschaft const* e) { return e->m_Maximum.dReell; }
    static float MinimumEinfach(Eigenschaft const* e) { return e->m_Minimum.fEinfach; }
    static float MaximumEinfach(Eigenschaft const* e) { return e->m_Maximum.fEinfach; }
    static uint64_t MinimumLang(Eigenschaft const* e) { return e->m_Minimum.nLang; }
    static uint64_t MaximumLang(Eigenschaft const* e) { return e->m_Maximum.nLang; }
};

} // namespace Verdil
