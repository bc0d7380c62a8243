#pragma once
// The definition of one property (an attribute or a relation) of one object
// type: name, element type and aggregation, cardinality, flags, and for a
// relation its related type and the name of its inverse. Definitions belong to
// the catalogue: the schema reader and the object type make them.
//
// Built so far: the data the schema database reader fills and the unguarded
// queries the domain objects and the page store need; the catalogue reflection
// that configures a definition is not in yet, so a definition answers what it
// was given.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <utility>

namespace Verdil {

class Objektart;
struct KatalogPruefer;
struct SchemaPruefer;
enum eBedingungsTyp : int;

class Eigenschaft : public VerdilObjekt {
    friend class Objektart;
    friend class Fachobjekt;
    friend class SchemaDBAdapter;   // makes the definitions of a version
    friend struct KatalogPruefer;   // builds definitions for the tests
    friend struct SchemaPruefer;    // white-box access of the catalogue's tests

public:
    // "Eigenschaft".
    Text GibKlassenname() const override;
    Text GibDokumentation() const override;

    Text GibName() const { return m_strName; }
    Text GibInverse() const { return m_strInverse; }
    eTyp GibTyp() const { return m_eTyp; }
    bool IstMehrwertig() const { return m_eAggregation != agg_ohne; }
    bool IstGeordnet() const { return m_eAggregation == agg_liste; }
    std::pair<unsigned int, unsigned int> GibKardinalitaet() const { return {m_nMinKard, m_nMaxKard}; }
    bool IstOptional() const { return m_bOptional; }
    bool IstKuenstlich() const { return m_bKuenstlich; }
    bool IstInvers() const { return m_bInvers; }
    bool IstImplizit() const { return m_eImplizit != imp_schema; }
    eImplizit GibImplizit() const { return m_eImplizit; }
    // The owning object type.
    Objektart const* GibObjektart() const { return m_pObjektart; }
    // The related type of a relation, or the data type of an attribute.
    Objektart const* GibFachdatentyp() const { return m_pDatentyp; }
    // The partner relation: the property named by the inverse name in the
    // related type, or null.
    Eigenschaft const* GibPartner() const;
    int GibOID() const { return m_nOID; }

protected:
    bool KannVernichten() const override;
    // "Eigenschaft  <name>" at the front.
    void Beschreibe(Liste<Text>& zeilen) const override;

private:
    // Which value-format rules a date-part property follows: the reader picks
    // them by its data type, the reflection supplies the parse, format and check
    // functions of each kind.
    enum eWertformat : int {
        wf_ohne = 0, wf_tag = 1, wf_monat = 2, wf_jahr = 3, wf_datum = 4, wf_uhrzeit = 5,
    };

    // A lower or upper bound: a value of the element type in the cell's first
    // bytes (int for 11, float for 13, double for 12, unsigned 64-bit for 21).
    union Grenzwert {
        int32_t nGanz;
        float fEinfach;
        double dReell;
        uint64_t nLang;
    };

    // Bits of the bound flags: a minimum inclusive or exclusive, a maximum
    // inclusive or exclusive, a pattern, the length counts decimal places.
    static constexpr uint32_t kMinimumInklusiv = 0x01;
    static constexpr uint32_t kMinimumExklusiv = 0x02;
    static constexpr uint32_t kMaximumInklusiv = 0x04;
    static constexpr uint32_t kMaximumExklusiv = 0x08;
    static constexpr uint32_t kMuster = 0x20;
    static constexpr uint32_t kNachkommastellen = 0x40;

    Eigenschaft();
    Eigenschaft(Eigenschaft const& andere);
    Eigenschaft& operator=(Eigenschaft const& andere);
    ~Eigenschaft() override;

    eAggreg GibAggregation() const { return m_eAggregation; }
    // The position in the owning type's property table; -1 while unknown.
    int GibIndex() const { return m_nIndex; }
    void clear();

    Objektart const* m_pObjektart;
    Objektart const* m_pDatentyp;
    Objektart const* m_pHerkunft;
    // Null: not looked up yet; kKeinPartner: looked up, none.
    mutable Eigenschaft const* m_pPartner;
    Text m_strName;
    Text m_strInverse;
    Text m_strRuecksynonym;
    unsigned int m_nLaenge;
    unsigned int m_nMinKard;
    unsigned int m_nMaxKard;
    int m_nLangtextIndex;
    eTyp m_eTyp;
    eAggreg m_eAggregation;
    eEinheitTyp m_eEinheit;
    eImplizit m_eImplizit;
    int m_nErweiterung;
    // The values of this column of a key table, in table order, and their kind
    // (1 text keys, 2 integer keys, 3 and 4 other columns, -1 none).
    Liste<Text> m_lSchluesselwerte;
    int m_nSchluesselart;
    int m_nOID;
    bool m_bKuenstlich;
    bool m_bKonfiguriert;
    bool m_bOptional;
    bool m_bFesteLaenge;
    bool m_bNurLesbar;
    bool m_bVirtuell;
    bool m_bPseudoinvers;
    bool m_bInvers;
    bool m_bFachbedeutung;
    bool m_bEindeutig;
    bool m_bKompakteGeometrie;
    int m_nIndex;
    unsigned int m_nMinLaenge;
    uint32_t m_nGrenzflaggen;
    Grenzwert m_Minimum;
    Grenzwert m_Maximum;
    Text m_strMuster;
    eBedingungsTyp m_eBedingungsTyp;
    // The properties named together with this one in its type's conditions;
    // owned, null when none.
    Liste<Eigenschaft const*>* m_pVerbundene;
    Text m_strBedingungsName;
    Eigenschaft const* m_pSortierbedingung;
    eWertformat m_eWertformat;
};

} // namespace Verdil
