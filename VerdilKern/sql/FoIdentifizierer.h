#pragma once
// The object identifier: settles, when it is made, under which object number a
// domain object is stored. It takes the object's GUID, finds the rows stored
// under it and decides whether the stored object is the same one, by loading
// it back and comparing its explicit values; the same object keeps its stored
// number and the targets of its relations to conceptual types are collected,
// every other case draws a new number from the sequence. References must be
// stored already. The identifier does not change the object: a GUID it had to
// make is kept here for the writer (IstGuidErzeugt, GibGuid).
//
// Made by a connection's ErzeugeIdentifizierer, owned by the caller (delete
// through this base). The database queries are the kind's (SpatialiteIdentifizierer).

#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"
#include "VerdilRoot.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Verdil {
class DbMetadaten;
class Fachobjekt;
class SQLVerbindung;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// One row found for a GUID.
class VERDIL_EXPORT OidEintrag : public VerdilRoot {
public:
    OidEintrag(int64_t oid, Text const& tabelle) : m_nOid(oid), m_strTabelle(tabelle) {}
    int64_t GibOid() const { return m_nOid; }
    Text GibTabelle() const { return m_strTabelle; }

private:
    int64_t m_nOid;
    Text m_strTabelle;
};

class VERDIL_EXPORT FoIdentifizierer : public VerdilRoot {
public:
    // No number: the smallest signed 64-bit value.
    static constexpr int64_t kKeineOid = INT64_MIN;

    virtual ~FoIdentifizierer();

    // Adds the related numbers of the relation table to the targets of the
    // type; false when the query failed.
    virtual bool GibRelationsziele(SQLVerbindung* verbindung, Text const& kodierung, Text const& id,
                                   Text const& rolle, Text const& quellart, Text const& zielart);
    // The numbers stored in the table under the GUID; none without a query
    // when suchen is false.
    virtual std::vector<OidEintrag> GibOid(SQLVerbindung* verbindung, Text const& tabelle, Text const& guid,
                                           bool suchen);
    // The next number of the sequence; throws when none can be had.
    virtual int64_t GibNeueOid(SQLVerbindung* verbindung, DbMetadaten* metadaten) = 0;

    Fachobjekt* GibFachobjekt() const { return m_pObjekt; }
    bool IstBekannt() const { return m_bBekannt; }
    bool IstGeprueft() const { return m_bMitGuid; }
    bool IstNeueOid() const { return m_bNeueOid; }
    bool IstGuidErzeugt() const { return m_bGuidErzeugt; }
    // With formatiert and a GUID of 32 characters: its groups of 8, 4, 4, 4
    // and 12 joined by "-"; otherwise as stored (upper case).
    Text GibGuid(bool formatiert) const;
    int64_t GibGespeicherteOid() const { return m_nGespeicherteOid; }
    int64_t GibZugeordneteOid() const { return m_nZugeordneteOid; }
    Text GibInternId() const { return m_strInternId; }
    // A copy of the collected targets: per target type the numbers, each once.
    std::map<Text, Liste<Text>> GibZieleNachObjektart() const { return m_Ziele; }

protected:
    FoIdentifizierer(Fachobjekt* objekt, bool mitGuid);
    FoIdentifizierer(FoIdentifizierer const&) = delete;
    FoIdentifizierer& operator=(FoIdentifizierer const&) = delete;

    // Settles the number (the constructor of the kind calls it). NurLesen for a
    // missing object, a reference without identifier or not in the database, an
    // object whose GUID cannot be had; FehlerLesen when no new number can be had.
    void BestimmeOid(SQLVerbindung* verbindung, DbMetadaten* metadaten, Fachobjekt* objekt,
                     Text const& tabelle, bool suchen, bool mitGuid, Text const& kodierung);
    void LadeRelationsziele(SQLVerbindung* verbindung, Text const& kodierung);
    void ZieheNeueOid(SQLVerbindung* verbindung, DbMetadaten* metadaten);
    // The comparison with the stored object; true when it is the same.
    bool VergleicheGespeichertes(SQLVerbindung* verbindung, DbMetadaten* metadaten, Text const& kodierung);

    Fachobjekt* m_pObjekt;
    bool m_bBekannt = false;
    bool m_bMitGuid;
    bool m_bNeueOid = false;
    bool m_bGuidErzeugt = false;
    Text m_strGuid;
    int64_t m_nGespeicherteOid = kKeineOid;
    int64_t m_nZugeordneteOid = kKeineOid;
    std::vector<OidEintrag> m_Zeilen;
    Text m_strInternId;
    std::map<Text, Liste<Text>> m_Ziele;
};

// The GUID of a reference's identifier: what follows its last ".", else the
// identifier without a leading "#"; in upper case.
VERDIL_EXPORT Text GuidAusInternId(Text const& internId);
// Whether a holds a value and every explicit value of a equals b's (references
// and geometry by count, type and aggregation only).
VERDIL_EXPORT bool IstInhaltsgleich(Fachobjekt const* a, Fachobjekt const* b);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
