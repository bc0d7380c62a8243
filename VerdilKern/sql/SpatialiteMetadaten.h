#pragma once
// The database metadata of a SQLite database with the SpatiaLite extension:
// connecting a connection (the service tables found or made, the metadata
// table read once per connection), writing the metadata table, and listing the
// database's tables, versions and object types from sqlite_master. SQLite has
// no database schemas; SpatiaLite's own tables are never listed as the user's.
// The connection must be a SpatialiteVerbindung.

#include "VerdilExport.h"
#include "sql/DbMetadaten.h"

namespace Verdil {
class SpatialiteVerbindung;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT SpatialiteMetadaten final : public DbMetadaten {
public:
    // A new object with the defaults, owned by the caller (Vernichte).
    static DbMetadaten* Erzeuge();

    SpatialiteMetadaten(SpatialiteMetadaten const& andere) = default;
    SpatialiteMetadaten& operator=(SpatialiteMetadaten const& andere) = default;

    bool SucheOidSequenz() override;
    // Always empty: SQLite has no database schemas.
    Liste<Text>& LiesSchemanamen(Text const& kodierung) override;
    void LiesTabellennamen(Text const& kodierung) override;
    eDatenbank GibDatenbankTyp() const override { return db_spatialite; }
    Versionen gibVersionen(Text const& praefix, Text const& kodierung) override;
    Tabellen gibObjektarten(Version const* version, Text const& praefix, bool mitSchluesseltabellen,
                            Text const& kodierung) override;
    // A reserved or malformed schema of the connection throws NurLesen; a
    // metadata or job table that cannot be made throws FehlerSchreiben
    // 0xA0499001. Everything that goes wrong while the metadata table is read
    // stays inside: the reading ends at the failing row.
    bool Verbinde(SQLVerbindung* verbindung, Text& kodierung) override;
    // The rows are replaced as a whole or not at all; a failing statement throws
    // FehlerSchreiben 0xA0499001, a malformed entry NurLesen.
    bool Schreibe(Text const& kodierung) override;
    bool ErzeugeSchemaDefinition(SQLVerbindung* verbindung, Text const& kodierung) override;
    Text ErzeugeSequenzdefinition(Text const& kodierung) override;

    // Whether a table name belongs to SQLite or SpatiaLite themselves.
    static bool IstSystemtabelle(Text const& name);

private:
    SpatialiteMetadaten() = default;
    ~SpatialiteMetadaten() override = default;

    SpatialiteVerbindung* GibSLVerbindung() const;
    // The rows of the metadata table; true when it named a known version.
    bool LiesMetadaten(SpatialiteVerbindung* verbindung, Text const& kodierung);
    // LiesMetadaten on the first connecting only; later ones answer false.
    bool LiesMetadatenEinmal(SpatialiteVerbindung* verbindung, Text const& kodierung);
    // A separate connection to the database of the own one, for the listings
    // that may run while the own one reads; null when none opens.
    SpatialiteVerbindung* OeffneZweiteVerbindung() const;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
