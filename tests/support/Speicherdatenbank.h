#pragma once
// Storage databases made by hand for the reader's tests, benchmark and fuzz
// target: plain SQL in the storage layout, run through a kernel connection
// (SpatiaLite's functions and metadata included), so that a test needs no
// writer. The service tables, the metadata rows, object-type tables with their
// geometry columns, key-table rows and relation rows; in the older layout the
// object-type tables and the relation table carry the version suffix.
//
//   Speicherdatenbank db(ordner.Unter("a.db"));          // VIAKAT-2.019, current layout
//   db.Tabelle("Wertetest", "Ganz int, Pflicht text");
//   db.Sql("INSERT INTO Wertetest (OID, Ganz, Pflicht) VALUES ('1', 5, 'p');");
//   db.Relation("1", "r", "7", 0, "wertetest", "wertetest_ziel");
//   db.Schliesse();                                      // before a reader opens it
//
// SQL text goes to SQLite as it is: write values in UTF-8 ("\xc3\xa4" for ä).
// A statement that fails throws std::runtime_error with SQLite's text.

#include "Text.h"
#include "sql/SpatialiteVerbindung.h"

#include <stdexcept>
#include <string>

namespace VerdilTest {

class Speicherdatenbank {
public:
    struct Aufbau {
        std::string version = "VIAKAT-2.019";
        // The older layout: tables named with the version suffix.
        bool altesFormat = false;
        // The metadata row of GUIDs.
        bool mitGuid = false;
        // The metadata table itself; without it the database has no version.
        bool metadaten = true;
        // The relation table and the other service tables.
        bool diensttabellen = true;
    };

    explicit Speicherdatenbank(std::string pfad) : Speicherdatenbank(std::move(pfad), Aufbau()) {}
    Speicherdatenbank(std::string pfad, Aufbau aufbau) : m_Pfad(std::move(pfad)), m_Aufbau(std::move(aufbau))
    {
        if (m_Aufbau.altesFormat) {
            std::string ziffern;
            for (char c : m_Aufbau.version.substr(m_Aufbau.version.find('-') + 1))
                if (c != '.')
                    ziffern += c;
            m_Suffix = "_" + ziffern;
        }
        m_pVerbindung = Verdil::SpatialiteVerbindung::GibSLVerbindung();
        if (!m_pVerbindung->SLOeffneDatei(Verdil::Text(m_Pfad.c_str())))
            throw std::runtime_error("cannot open " + m_Pfad);
        if (m_Aufbau.metadaten) {
            Sql("CREATE TABLE metadaten (KEY text NOT NULL, VALUE text NOT NULL);");
            Metadatum("version", m_Aufbau.version);
            Metadatum("kodierung", "UTF8");
            Metadatum("dimension", "3");
            Metadatum("altesformat", m_Aufbau.altesFormat ? "ja" : "nein");
            Metadatum("mitguid", m_Aufbau.mitGuid ? "ja" : "nein");
        }
        if (m_Aufbau.diensttabellen) {
            Sql("CREATE TABLE _oidgen_ (value bigint DEFAULT 1, minvalue bigint DEFAULT 0, maxvalue bigint "
                "DEFAULT 9223372036854775807, start bigint DEFAULT 0, cache bigint DEFAULT 1);"
                "INSERT INTO _oidgen_ (value) VALUES (1);");
            Sql("CREATE TABLE _kopfdaten_ (foid bigint NOT NULL, gueltigvon date NOT NULL, gueltigbis date NULL, "
                "guid text NOT NULL, klassenname text NOT NULL, fbversion text NOT NULL, origcrs text NOT NULL, "
                "kategorie text NOT NULL, gesperrtdurch text NOT NULL, auftrag int NULL, "
                "CONSTRAINT _kopfdaten_unique UNIQUE (foid));");
            Sql("CREATE TABLE _vonnach_ (von bigint NOT NULL, nach bigint NOT NULL);");
            std::string const r = "zwischentab" + m_Suffix;
            Sql("CREATE TABLE " + r +
                " (OID text NOT NULL, ROLE text NOT NULL, ID text NOT NULL, RID text NOT NULL, SEQNR int NOT "
                "NULL, SOURCE text NOT NULL, TARGET text NOT NULL, CONSTRAINT " +
                r + "_pk PRIMARY KEY (oid, role));" + "CREATE INDEX " + r + "_id_source ON " + r +
                " (ID,SOURCE);");
        }
    }
    ~Speicherdatenbank() { Schliesse(); }
    Speicherdatenbank(Speicherdatenbank const&) = delete;
    Speicherdatenbank& operator=(Speicherdatenbank const&) = delete;

    std::string const& Pfad() const { return m_Pfad; }
    std::string const& Suffix() const { return m_Suffix; }
    // The table name of an object type in this layout.
    std::string Name(std::string const& objektart) const { return objektart + m_Suffix; }

    void Sql(std::string const& sql)
    {
        if (m_pVerbindung == nullptr)
            throw std::runtime_error("database closed: " + sql);
        if (m_pVerbindung->DatenAendern(Verdil::Text(sql)) != 0)
            throw std::runtime_error(m_pVerbindung->getLetzteFehlermeldung().AlsString() + ": " + sql);
    }
    void Metadatum(std::string const& schluessel, std::string const& wert)
    {
        Sql("INSERT INTO metadaten (KEY, VALUE) VALUES ('" + schluessel + "', '" + wert + "');");
    }
    // An object-type table: its OID column, the SCHEMA column of key tables,
    // then the given column definitions.
    void Tabelle(std::string const& objektart, std::string const& spalten, bool schluesseltabelle = false)
    {
        std::string sql = "CREATE TABLE \"" + Name(objektart) + "\" (OID text NOT NULL";
        if (schluesseltabelle)
            sql += ", SCHEMA bool NOT NULL DEFAULT true";
        if (!spalten.empty())
            sql += ", " + spalten;
        Sql(sql + ", PRIMARY KEY (oid));");
    }
    // A SpatiaLite geometry column of the table (dimension "XY" or "XYZ").
    void Geometriespalte(std::string const& objektart, std::string const& spalte, std::string const& typ,
                         std::string const& dimension = "XYZ", int epsg = 25832)
    {
        Sql("SELECT AddGeometryColumn('" + Name(objektart) + "', '" + spalte + "', " + std::to_string(epsg) +
            ", '" + typ + "', '" + dimension + "');");
    }
    // A key-table row as the table definition writes it: OID type "." key.
    void Schluesselzeile(std::string const& objektart, std::string const& kennung, std::string const& langtext)
    {
        Sql("INSERT INTO \"" + Name(objektart) + "\" (OID, SCHEMA, Kennung, Langtext) VALUES ('" + objektart + "." +
            kennung + "', 1, '" + kennung + "', '" + langtext + "');");
    }
    // A relation row: from the object id of type quelle to rid of type ziel
    // (lower-case names, as the writer stores them), at position seqnr.
    void Relation(std::string const& id, std::string const& rolle, std::string const& rid, int seqnr,
                  std::string const& quelle, std::string const& ziel)
    {
        Sql("INSERT INTO zwischentab" + m_Suffix + " (OID, ROLE, ID, RID, SEQNR, SOURCE, TARGET) VALUES ('" + id +
            "-" + rid + "-" + std::to_string(seqnr) + "', '" + rolle + "', '" + id + "', '" + rid + "', " +
            std::to_string(seqnr) + ", '" + quelle + "', '" + ziel + "');");
    }
    // Hands the handle back and closes it for good, so that readers open the
    // file afresh.
    void Schliesse()
    {
        if (m_pVerbindung == nullptr)
            return;
        m_pVerbindung->Trenne();
        m_pVerbindung->SchliesseEndgueltig();
        m_pVerbindung->Vernichte();
        m_pVerbindung = nullptr;
    }

private:
    std::string m_Pfad;
    Aufbau m_Aufbau;
    std::string m_Suffix;
    Verdil::SpatialiteVerbindung* m_pVerbindung = nullptr;
};

} // namespace VerdilTest
