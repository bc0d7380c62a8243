#pragma once
// The definition of one property (an attribute or a relation) of one object
// type: name, element type and aggregation, cardinality, flags, and for a
// relation its related type and the name of its inverse. Definitions belong to
// the catalogue: the schema reader and the object type make them.
//
// The guarded accessors first configure the owning type (Pruefe) and throw
// EigenschaftNichtKonfiguriert for a definition that is not complete; name,
// OID and owning type answer without it.

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenTypen.h"
#include "Liste.h"
#include "Text.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <utility>

namespace Verdil {

class AnyType;
class AnyWert;
class Objektart;
class Version;
struct EigenschaftZugriff;
struct SchemaKonfigurator;
enum eBedingungsTyp : int;

class Eigenschaft : public VerdilObjekt {
    friend class Objektart;
    friend class Fachobjekt;
    friend class SchemaDBAdapter;     // makes the definitions of a version
    friend struct EigenschaftZugriff; // the tests' access (tests/support)
    friend struct SchemaKonfigurator; // completes the definitions of a type
    friend class XMLAdapter;          // describes the names of documents
    friend class XMLAusgabeKonverter; // writes the unit of measure of values

public:
    class EigenschaftEnumerator;

    // "Eigenschaft".
    Text GibKlassenname() const override;
    Text GibDokumentation() const override;

    // The configured definition of that exact name in the type's property
    // table. Version: the given one, else the type's. Throws VersionUngueltig
    // (neither given), FehlerInitialisierung, VersionVerschieden,
    // EigenschaftNichtKonfiguriert or EigenschaftFehlt. Owned by the type.
    static Eigenschaft const* Gib(Text const& name, Objektart const* objektart,
                                  Version const* version = nullptr);

    Text GibName() const { return m_strName; }
    int GibOID() const { return m_nOID; }
    // The owning object type.
    Objektart const* GibObjektart() const { return m_pObjektart; }

    Text GibInverse() const;
    eTyp GibTyp() const;
    bool IstMehrwertig() const;
    bool IstGeordnet() const;
    eEinheitTyp GibEinheit() const;
    // (minimum, maximum); 2147483647 stands for an unbounded maximum.
    std::pair<unsigned int, unsigned int> GibKardinalitaet() const;
    unsigned int GibLaenge() const;
    unsigned int GibLaengeMin() const;
    bool HatVariableLaenge() const;
    bool IstOptional() const;
    bool IstNurLesbar() const;
    bool IstVirtuell() const;
    bool IstKuenstlich() const;
    bool IstInvers() const;
    bool IstEindeutig() const;
    bool HatFachbedeutung() const;
    bool HatKompakteGeometrie() const;
    bool IstImplizit() const;
    eImplizit GibImplizit() const;
    bool IstErweiterung() const;
    // The key column (the type's identifier property) of a key table.
    bool IstKennung() const;
    // The long-text column of a key table.
    bool IstLangtext() const;
    // The declaring type; the owning type when none is set.
    Objektart const* GibHerkunft() const;
    // The related type of a relation, or the data type of an attribute.
    Objektart const* GibFachdatentyp() const;
    // The related object type of a relation; null for attributes.
    Objektart const* GibAssoziation() const;
    Version const* GibVersion() const;
    eBedingungsTyp GibBedingungsTyp() const;
    Text GibBedingungsName() const;
    Eigenschaft const* GibSortierbedingung() const;
    Liste<Eigenschaft const*> GibVerbundeneEigenschaften() const;
    // The partner relation in the related type, or null; decided once. Throws
    // FehlerInitialisierung (0xA0499001, warning) once when the partner is
    // ambiguous.
    Eigenschaft const* GibPartner() const;
    // The property of the partner's type named as this relation's inverse,
    // and its slot index there; null when that type has none. The answer for
    // the first ready type asked is kept: a relation's partners are mostly of
    // one type.
    Eigenschaft const* FindeInverse(Objektart const* art, unsigned int& index) const;

    // The value rules. A bound is (value, exclusive); a missing bound is the
    // type's extreme with true. TypUngueltig when T is not the element type.
    template <class T>
    std::pair<T, bool> GibUntergrenze() const;
    template <class T>
    std::pair<T, bool> GibObergrenze() const;
    // Whether a single value meets type, bounds, decimals and pattern.
    template <class T>
    bool IstZugelassen(T const& wert) const;
    // The pattern of a text property; TypUngueltig for other element types.
    Text GibMuster() const;
    // The value of this column of the key table for the key; new, the caller
    // owns it (Vernichte).
    AnyType* GibTabellenwert(int const& schluessel) const;
    AnyType* GibTabellenwert(Text const& schluessel) const;
    // This long-text column as a list of texts; new, the caller owns it.
    AnyType* GibTabellenwerte() const;

    // The value-format rules of a property of a date-part data type (day, month
    // and year of EXPRESS versions, date, time of day), which the XML reader and
    // writer apply to element texts: Lies normalises an input text, Schreibe
    // gives the text of a stored value, Pruefe checks a stored value. None
    // throws; a missing input gives the empty text with ok false.
    struct Wertformat {
        Text (*Lies)(char const* eingabe, bool& ok);
        Text (*Schreibe)(AnyWert const* wert, bool& ok);
        bool (*Pruefe)(AnyWert const* wert);
    };
    // The rules the schema reader chose for the property; null for a property
    // without them. Answers without configuring.
    Wertformat const* GibWertformat() const;

protected:
    bool KannVernichten() const override;
    // "Eigenschaft  <name>" at the front.
    void Beschreibe(Liste<Text>& zeilen) const override;

private:
    // Which value-format rules a date-part property follows: the reader picks
    // them by its data type, the reflection supplies the parse, format and check
    // functions of each kind.
    enum eWertformat : int {
        wf_ohne = 0,
        wf_tag = 1,
        wf_monat = 2,
        wf_jahr = 3,
        wf_datum = 4,
        wf_uhrzeit = 5,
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

    eAggreg GibAggregation() const;
    Text GibRuecksynonym() const;
    bool IstPseudoinverse() const;
    Text GibUom() const;
    // "Menge von <typ>" and the like.
    Text AlsText() const;
    // Configures the owning type; throws when it or this definition is not
    // configured.
    void Pruefe() const;
    bool HatGanzzahlschluessel() const;
    bool HatTextschluessel() const;
    // The value of this column for the key; throws when the key has none.
    Text Uebersetze(int schluessel) const;
    Text Uebersetze(Text const& schluessel) const;
    Liste<int> GibSchluesselwerte(int) const;
    Liste<Text> GibSchluesselwerte() const;
    Liste<Text> LiesLangtexte() const;
    template <class T>
    std::pair<T, bool> GibGrenze(bool oben) const;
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

private:
    struct Inversziel;
    // Owned; set once by whichever thread first finds it, read without a lock
    // (every access goes through std::atomic_ref).
    mutable Inversziel const* m_pInversziel = nullptr;
    void VergissInverse();
};

extern template std::pair<int, bool> Eigenschaft::GibUntergrenze<int>() const;
extern template std::pair<float, bool> Eigenschaft::GibUntergrenze<float>() const;
extern template std::pair<double, bool> Eigenschaft::GibUntergrenze<double>() const;
extern template std::pair<unsigned long long, bool> Eigenschaft::GibUntergrenze<unsigned long long>() const;
extern template std::pair<int, bool> Eigenschaft::GibObergrenze<int>() const;
extern template std::pair<float, bool> Eigenschaft::GibObergrenze<float>() const;
extern template std::pair<double, bool> Eigenschaft::GibObergrenze<double>() const;
extern template std::pair<unsigned long long, bool> Eigenschaft::GibObergrenze<unsigned long long>() const;
extern template bool Eigenschaft::IstZugelassen<int>(int const&) const;
extern template bool Eigenschaft::IstZugelassen<unsigned long long>(unsigned long long const&) const;
extern template bool Eigenschaft::IstZugelassen<double>(double const&) const;
extern template bool Eigenschaft::IstZugelassen<float>(float const&) const;
extern template bool Eigenschaft::IstZugelassen<Text>(Text const&) const;

} // namespace Verdil
