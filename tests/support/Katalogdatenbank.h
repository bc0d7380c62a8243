#pragma once
// Schema databases for the catalogue's tests, made from the sample catalogue.
//
// Katalogdatenbank makes a database file in a temporary folder (removed with
// the object):
//   Katalogdatenbank::AusBeispiel(sql)  a copy of the built sample database, the
//                                       SQL applied to it (UPDATE, DELETE,
//                                       ALTER TABLE ... DROP COLUMN, ...);
//   Katalogdatenbank::AusTabellen(sql)  the sample catalogue's empty tables
//                                       (data/catalogue/00_ddl.sql), then the SQL:
//                                       a tiny catalogue of the test's own rows;
//   Katalogdatenbank::AusQuellen(...)   the whole sample catalogue built anew
//                                       from its SQL files with text replacements
//                                       (slow: a second or two).
// Katalogwechsel points the environment at such a file for a scope and makes
// the kernel read its catalogue anew, before and after.
//
//   auto db = Katalogdatenbank::AusBeispiel("UPDATE Objektart SET Typ = 17 WHERE OID = 160001;");
//   Katalogwechsel wechsel(db.Pfad());
//   ... Version::Erzeuge(2, 19, 0) ... Objektart::Gib(...) ...

#include "Umgebung.h"
#include "environment/UmgebungIntern.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"
#include "support/SchemaPruefer.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Verdil::Testhilfe {

class Katalogdatenbank {
public:
    using Ersetzungen = std::vector<std::pair<std::string, std::string>>;

    static Katalogdatenbank AusBeispiel(std::string const& sql = "")
    {
        Katalogdatenbank db;
        std::filesystem::copy_file(kKatalogDatenbank, db.m_strPfad);
        db.Fuehre(sql);
        return db;
    }

    static Katalogdatenbank AusTabellen(std::string const& sql)
    {
        Katalogdatenbank db;
        db.Fuehre(Lies("00_ddl.sql") + sql);
        return db;
    }

    // Each replacement is made in every SQL file before it is run; a replacement
    // that finds nothing is a fault of the test.
    static Katalogdatenbank AusQuellen(Ersetzungen const& ersetzungen, std::string const& danach = "")
    {
        std::string sql;
        for (char const* datei :
             {"00_ddl.sql", "10_versions.sql", "20_types.sql", "30_keyvalues.sql", "40_conditions.sql"})
            sql += Lies(datei);
        for (auto const& [alt, neu] : ersetzungen) {
            std::size_t position = sql.find(alt);
            if (position == std::string::npos)
                throw std::runtime_error("Katalogdatenbank: nicht gefunden: " + alt);
            for (; position != std::string::npos; position = sql.find(alt, position + neu.size()))
                sql.replace(position, alt.size(), neu);
        }
        Katalogdatenbank db;
        db.Fuehre(sql + danach);
        return db;
    }

    // An empty file, or one with the given bytes: no database at all.
    static Katalogdatenbank AusBytes(std::string const& inhalt)
    {
        Katalogdatenbank db;
        std::ofstream(db.m_strPfad, std::ios::binary) << inhalt;
        return db;
    }

    std::string const& Pfad() const { return m_strPfad; }

    // Runs more SQL on the file.
    void Fuehre(std::string const& sql) const
    {
        if (sql.empty())
            return;
        sqlite3* verbindung = nullptr;
        if (sqlite3_open(m_strPfad.c_str(), &verbindung) != SQLITE_OK) {
            std::string meldung = sqlite3_errmsg(verbindung);
            sqlite3_close(verbindung);
            throw std::runtime_error("Katalogdatenbank: " + meldung);
        }
        // One transaction without a journal: the files are scratch, and a test
        // database of some hundred rows is made in milliseconds.
        std::string const alles =
            "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;\n" + sql + "\nCOMMIT;";
        char* fehler = nullptr;
        if (sqlite3_exec(verbindung, alles.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) {
            std::string meldung = fehler != nullptr ? fehler : "?";
            sqlite3_free(fehler);
            sqlite3_close(verbindung);
            throw std::runtime_error("Katalogdatenbank: " + meldung);
        }
        sqlite3_close(verbindung);
    }

    // A file of the sample catalogue's SQL.
    static std::string Lies(char const* datei)
    {
        std::ifstream ein(std::string(kKatalogQuellen) + "/" + datei, std::ios::binary);
        if (!ein)
            throw std::runtime_error(std::string("Katalogdatenbank: fehlt: ") + datei);
        std::ostringstream inhalt;
        inhalt << ein.rdbuf();
        return inhalt.str() + "\n";
    }

private:
    Katalogdatenbank() : m_pOrdner(std::make_unique<Ordner>()), m_strPfad(m_pOrdner->Unter("Katalog.db")) {}

    std::unique_ptr<Ordner> m_pOrdner;
    std::string m_strPfad;
};

// Points the environment's schema database at the file for a scope. The
// catalogue read so far is discarded on entry and on exit, so the kernel reads
// the file on its next need and the previous database afterwards.
class Katalogwechsel {
public:
    explicit Katalogwechsel(std::string const& pfad) : m_alt(Name())
    {
        SchemaPruefer::VerwirfKatalog();
        Name() = Text(pfad.c_str());
    }
    ~Katalogwechsel()
    {
        SchemaPruefer::VerwirfKatalog();
        Name() = m_alt;
    }
    Katalogwechsel(Katalogwechsel const&) = delete;
    Katalogwechsel& operator=(Katalogwechsel const&) = delete;

private:
    static Text& Name() { return Umgebung::Texte().m_strSchemaDBName; }

    Text m_alt;
};

} // namespace Verdil::Testhilfe
