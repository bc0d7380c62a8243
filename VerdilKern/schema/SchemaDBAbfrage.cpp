#include "schema/SchemaDBAbfrage.h"

#include "Ausnahmen.h"
#include "Umgebung.h"
#include "Zeichenketten.h"
#include "schema/Schemameldungen.h"

namespace Verdil {

namespace {

// Names the database and what SQLite says it lacks: a statement fails to
// prepare when a table or column of the catalogue is missing.
[[noreturn]] void WirfInitialisierung(sqlite3* verbindung)
{
    throw AbbruchFehler(Text(Schemameldung::kAbfrageInitialisierung) + Text(Schemameldung::kAbfrageDatenbank) +
                            Umgebung::GibSchemaDBName() + Text(Schemameldung::kAbfrageSQLite) +
                            Text(sqlite3_errmsg(verbindung)),
                        at_FatalerFehler, mt_fehler, nullptr);
}

} // namespace

SchemaDBAbfrage::SchemaDBAbfrage(sqlite3* verbindung) : m_pVerbindung(verbindung), m_pAbfrage(nullptr)
{
}

SchemaDBAbfrage::SchemaDBAbfrage(sqlite3* verbindung, std::string const& sql)
    : m_pVerbindung(verbindung), m_pAbfrage(nullptr)
{
    if (sqlite3_prepare_v2(verbindung, sql.c_str(), static_cast<int>(sql.size()), &m_pAbfrage, nullptr) !=
            SQLITE_OK ||
        m_pAbfrage == nullptr) {
        sqlite3_finalize(m_pAbfrage);
        m_pAbfrage = nullptr;
        WirfInitialisierung(verbindung);
    }
}

SchemaDBAbfrage::~SchemaDBAbfrage()
{
    sqlite3_finalize(m_pAbfrage);
}

bool SchemaDBAbfrage::Versuche(sqlite3* verbindung, std::string const& sql, SchemaDBAbfrage*& abfrage)
{
    abfrage = nullptr;
    sqlite3_stmt* roh = nullptr;
    if (sqlite3_prepare_v2(verbindung, sql.c_str(), static_cast<int>(sql.size()), &roh, nullptr) !=
            SQLITE_OK ||
        roh == nullptr) {
        sqlite3_finalize(roh);
        return false;
    }
    abfrage = new SchemaDBAbfrage(verbindung);
    abfrage->m_pAbfrage = roh;
    return true;
}

void SchemaDBAbfrage::BindeText(int nummer, Text const& text)
{
    std::string const utf8 = basic_transscript(text.AlsString(), false);
    if (sqlite3_bind_text(m_pAbfrage, nummer, utf8.c_str(), static_cast<int>(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK)
        WirfInitialisierung(m_pVerbindung);
}

bool SchemaDBAbfrage::Zeile()
{
    int const ergebnis = sqlite3_step(m_pAbfrage);
    if (ergebnis == SQLITE_ROW)
        return true;
    if (ergebnis == SQLITE_DONE)
        return false;
    throw AbbruchFehler(Text(Schemameldung::kLesefehler) + Text(sqlite3_errmsg(m_pVerbindung)),
                        at_FatalerFehler, mt_fehler, nullptr);
}

int SchemaDBAbfrage::Spaltenzahl() const
{
    return sqlite3_data_count(m_pAbfrage);
}

bool SchemaDBAbfrage::IstGanz(int spalte) const
{
    return sqlite3_column_type(m_pAbfrage, spalte) == SQLITE_INTEGER;
}

bool SchemaDBAbfrage::IstText(int spalte) const
{
    return sqlite3_column_type(m_pAbfrage, spalte) == SQLITE_TEXT &&
        sqlite3_column_text(m_pAbfrage, spalte) != nullptr;
}

bool SchemaDBAbfrage::IstNull(int spalte) const
{
    int const typ = sqlite3_column_type(m_pAbfrage, spalte);
    return typ == SQLITE_NULL || (typ == SQLITE_TEXT && sqlite3_column_text(m_pAbfrage, spalte) == nullptr);
}

int SchemaDBAbfrage::Ganz(int spalte) const
{
    return sqlite3_column_int(m_pAbfrage, spalte);
}

Text SchemaDBAbfrage::GibText(int spalte) const
{
    unsigned char const* roh = sqlite3_column_text(m_pAbfrage, spalte);
    if (roh == nullptr)
        return Text();
    std::string const utf8(reinterpret_cast<char const*>(roh),
                           static_cast<std::size_t>(sqlite3_column_bytes(m_pAbfrage, spalte)));
    return Text(basic_transscript(utf8, true).c_str());
}

} // namespace Verdil
