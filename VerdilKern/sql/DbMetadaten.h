#pragma once
// What the storage code knows of one database: the connection it is reached
// through, the catalogue's schema version its tables follow, its database
// schema, client encoding and coordinate dimension, the format flags and
// entries of its metadata table, which service tables it has, its user tables,
// and the entries of the control file of a transfer. Writers, readers and
// identifiers ask it instead of the database; what depends on the database kind
// is abstract here and SpatiaLite's in SpatialiteMetadaten.
//
// Each connection carries at most one metadata object and the object points
// back to it; neither frees the other. Made by SpatialiteMetadaten::Erzeuge or
// by a connection's getDbMetadaten(true), owned by whoever made it and freed
// with Vernichte. Not locked: one thread at a time.

#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"
#include "VerdilRoot.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Verdil {
class Objektart;
class SQLVerbindung;
class Version;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

// Kind of database: 2 SpatiaLite, the only one built; 1 the server dialect,
// for which the statement texts carry their own branches.
enum eDatenbank : int { db_server = 1, db_spatialite = 2 };

class VERDIL_EXPORT DbMetadaten : public VerdilRoot {
public:
    using Eintraege = std::map<Text, Liste<Text>>;
    using Tabellen = std::map<Text, Objektart const*>;
    // New versions, owned by the caller (Vernichte each).
    using Versionen = std::vector<Version const*>;

    DbMetadaten(DbMetadaten const& andere) = default;
    DbMetadaten& operator=(DbMetadaten const& andere) = default;
    // Releases its own lists and maps; neither the connection nor the version.
    virtual ~DbMetadaten();
    virtual void Vernichte();

    virtual SQLVerbindung* getVerbindung() const { return m_pVerbindung; }
    // Another connection than the stored one is stored and makes the next
    // Verbinde read the metadata table again.
    virtual void setVerbindung(SQLVerbindung* verbindung);
    virtual Version const* getViakatVersion() const { return m_pVersion; }
    // The version is not owned (null allowed).
    virtual void setViakatVersion(Version const* version) { m_pVersion = version; }
    // The metadata table's version entry as the database holds it, also when
    // it names no version the catalogue knows; empty when there is none.
    Text getGelesenerVersionstext() const { return m_strVersionGelesen; }
    // "VIAKAT-2.019" style, or "VIAKAT-2.019" when no version is set.
    virtual Text getVersionsText() const;
    // The schema without its double quotes; "public" for the default schema.
    virtual Text getDbSchemaname() const;
    // As stored: empty for the default schema, in double quotes when it holds
    // upper-case letters.
    virtual Text getDbSchema() const { return m_strDbSchema; }
    // "public" and the empty name store the default schema. A reserved name
    // ("pg_...", "information_schema") or one that is not letters, digits and
    // "_" starting with a letter throws NurLesen 0xA0499009; the stored schema
    // stays then.
    virtual void setDbSchema(Text const& name);
    virtual Text getProfilname() const { return m_strProfilname; }
    virtual void setProfilname(Text const& name) { m_strProfilname = name; }

    // --------------------------------------------- database-kind operations
    // Whether the object-number sequence table exists.
    virtual bool SucheOidSequenz() = 0;
    // Fills the schema-name list with the database's schemas and returns it.
    virtual Liste<Text>& LiesSchemanamen(Text const& kodierung) = 0;
    // Refills the table-name list with the database's user tables.
    virtual void LiesTabellennamen(Text const& kodierung) = 0;
    virtual eDatenbank GibDatenbankTyp() const = 0;
    // Versions for which a table named praefix "_" version exists.
    virtual Versionen gibVersionen(Text const& praefix, Text const& kodierung) = 0;
    // Object types of the version that have a table with its version suffix.
    virtual Tabellen gibObjektarten(Version const* version, Text const& praefix, bool mitSchluesseltabellen,
                                    Text const& kodierung) = 0;
    // Attaches the connection, prepares the service tables and reads the
    // metadata table (once per connection); kodierung receives the encoding in
    // force when the call began. True when it read a known version.
    virtual bool Verbinde(SQLVerbindung* verbindung, Text& kodierung) = 0;
    // Replaces the rows of the metadata table by the current entries; false
    // without a connection.
    virtual bool Schreibe(Text const& kodierung) = 0;
    // Creates the stored database schema when it does not exist.
    virtual bool ErzeugeSchemaDefinition(SQLVerbindung* verbindung, Text const& kodierung) = 0;
    // The statements that create the sequence table and its first row.
    virtual Text ErzeugeSequenzdefinition(Text const& kodierung) = 0;

    // --------------------------------------------- fields
    Text getKodierung() const { return m_strKodierung; }
    void setKodierung(Text const& kodierung) { m_strKodierung = kodierung; }
    int getDimension() const { return m_nDimension; }
    // 2 or 3; any other throws NurLesen 0xA0499009 "Dimension n wird nicht
    // unterstützt." and the dimension stays.
    void setDimension(int dimension);
    bool getMitGuid() const { return m_bMitGuid; }
    void setMitGuid(bool an) { m_bMitGuid = an; }
    bool getAltesFormat() const { return m_bAltesFormat; }
    void setAltesFormat(bool an) { m_bAltesFormat = an; }
    bool getZwischentabelleVorhanden() const { return m_bZwischentabelleVorhanden; }
    // Asks the database until it answers true; a failing search (a kernel
    // exception, a processor fault) is reported as a warning and answers false.
    bool getOidSequenzVorhanden();
    bool getKopfdatentabelleVorhanden() const { return m_bKopfdatentabelleVorhanden; }
    bool getVonNachTabelleVorhanden() const { return m_bVonNachTabelleVorhanden; }
    bool getFblisteVorhanden() const { return m_bFblisteVorhanden; }
    bool getAuftragstabelleAnlegen() const { return m_bAuftragstabelleAnlegen; }
    bool getMetadatentabelleAnlegen() const { return m_bMetadatentabelleAnlegen; }
    bool getMetadatenLesen() const { return m_bMetadatenLesen; }
    bool getMitAuftragstabelle() const { return m_bMitAuftragstabelle; }
    void setMitAuftragstabelle(bool an) { m_bMitAuftragstabelle = an; }
    bool getMitMetadatentabelle() const { return m_bMitMetadatentabelle; }
    void setMitMetadatentabelle(bool an) { m_bMitMetadatentabelle = an; }
    Liste<Text> const& getSchemanamen() const { return m_Schemanamen; }
    Liste<Text> const& getTabellennamen() const { return m_Tabellennamen; }
    Eintraege const& getFreieEintraege() const { return m_FreieEintraege; }
    std::map<Text, Text> const& getReservierteEintraege() const { return m_ReservierteEintraege; }

    // The values of the control-file key (exact), an empty list when none.
    Liste<Text> getSteuerwerte(Text const& schluessel) const;
    // Reads the control file into the control-file entries; true when it exists
    // and no line was refused (each refusal is reported as a warning).
    bool LiesSteuerdatei(Text const& pfad);

    // Ends a use: writes the metadata table (Schreibe), then forgets connection,
    // version, flags, entries and table names; schema names, control-file
    // entries, profile name, database schema and encoding stay.
    void Abschliessen(Text const& kodierung);

    // --------------------------------------------- tables of the database
    // The name is among the database's user tables (without regard to letter
    // case, as SQLite compares names); reads them first when the list is empty.
    bool ExistiertTabelle(Text const& name, Text const& kodierung);
    // The service tables (to null) and object-type tables of the database: with
    // mitSuffix the tables named type "_" version, else the tables of the
    // metadata's own version.
    Tabellen gibTabellen(Text const& kodierung, bool mitSuffix);
    // Refreshes the table-name list and the service-table flags; a kernel
    // exception becomes NurLesen 0xA0492003.
    void SucheDiensttabellen(Text const& kodierung);

    // --------------------------------------------- metadata entries
    // Set the value of one of the five reserved keys, or add a value to any
    // other key. Empty keys and values, a wrong kind of key and a repeated
    // value throw NurLesen 0xA0492003.
    void SetzeReserviertenEintrag(Text const& schluessel, Text const& wert);
    void FuegeEintragHinzu(Text const& schluessel, Text const& wert);
    // The statements that create the metadata and the job table.
    Text ErzeugeMetadatendefinition(Text const& kodierung) const;
    Text ErzeugeAuftragsdefinition(Text const& kodierung) const;

    // --------------------------------------------- names of the service tables
    Text GibZwischentabelle() const;
    Text GibMetadatentabelle() const;
    Text GibKopfdatentabelle() const;
    Text GibVonNachTabelle() const;
    Text GibAuftragstabelle() const;
    Text GibOidTabelle() const;
    Text GibFblistentabelle() const;

    // A block of object numbers drawn from the sequence at once and handed out
    // one by one: it stands for the sequence only inside the transaction that
    // drew it, and its drawer empties it before that transaction ends.
    void SetzeNummernvorrat(int64_t erste, int64_t letzte)
    {
        m_nVorratNaechste = erste;
        m_nVorratLetzte = letzte;
    }
    // The next number of the block; false when it is used up.
    bool GibVorratsnummer(int64_t& nummer)
    {
        if (m_nVorratNaechste > m_nVorratLetzte)
            return false;
        nummer = m_nVorratNaechste++;
        return true;
    }
    // The number the block would hand out next.
    int64_t GibNaechsteVorratsnummer() const { return m_nVorratNaechste; }
    void LeereNummernvorrat() { m_nVorratNaechste = 1, m_nVorratLetzte = 0; }

    // Process-wide, true from the start: emptying a database before a transfer
    // keeps the head-data, from/to and job tables, and an identifier compares a
    // stored object before it takes over its number.
    static bool getDiensttabellenErhalten();
    static void setDiensttabellenErhalten(bool an);

protected:
    DbMetadaten();

    SQLVerbindung* m_pVerbindung = nullptr;
    Version const* m_pVersion = nullptr;
    Text m_strVersionGelesen;
    int m_nDimension = 3;
    Text m_strKodierung;
    bool m_bMitGuid = false;
    bool m_bAltesFormat = false;
    bool m_bMetadatenLesen = true;
    bool m_bMetadatentabelleAnlegen = true;
    bool m_bZwischentabelleVorhanden = false;
    bool m_bOidSequenzVorhanden = false;
    bool m_bKopfdatentabelleVorhanden = false;
    bool m_bVonNachTabelleVorhanden = false;
    bool m_bFblisteVorhanden = false;
    bool m_bAuftragstabelleAnlegen = false;
    bool m_bMitAuftragstabelle = false;
    bool m_bMitMetadatentabelle = true;
    Liste<Text> m_Schemanamen;
    Liste<Text> m_Tabellennamen;
    Eintraege m_FreieEintraege;
    std::map<Text, Text> m_ReservierteEintraege;
    Eintraege m_Steuerwerte;
    Text m_strProfilname;
    Text m_strDbSchema;
    // The versions that the metadata made itself (read from its table): shared
    // by the copies and freed with the last of them.
    std::vector<std::shared_ptr<Version const>> m_EigeneVersionen;
    int64_t m_nVorratNaechste = 1;
    int64_t m_nVorratLetzte = 0;
};

// The catalogue version a text names ("VIAKAT-2.019", "2.019", "2019",
// "VIAKAT-2.019.1"): new, owned by the caller; null for an empty text or a
// version the catalogue does not know.
VERDIL_EXPORT Version* VersionAusText(Text const& text);

// Whether the value is one of the truth words "1", "t", "j", "ja", "true", in any
// letter case.
VERDIL_EXPORT bool IstWahrwort(Text const& wert);

} // namespace Verdil

VERDIL_PRIVAT_ENDE
