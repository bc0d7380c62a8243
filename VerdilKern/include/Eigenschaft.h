#pragma once
// The definition of one property (an attribute or a relation) of one object
// type: name, element type and aggregation, cardinality, flags, and for a
// relation its related type and the name of its inverse. Definitions belong to
// the catalogue: the schema reader and the object type make them.
//
// Built so far: the data and the unguarded queries the domain objects and the
// page store need; the catalogue reflection that configures a definition is not
// in yet, so a definition answers what it was given.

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

class Eigenschaft : public VerdilObjekt {
    friend class Objektart;
    friend class Fachobjekt;
    friend struct KatalogPruefer;   // builds definitions for the tests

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
};

} // namespace Verdil
