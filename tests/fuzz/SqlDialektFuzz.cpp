// Fuzz target of the names, literals and arrays of the SQL dialect: the first
// byte chooses an element type, the other bytes are at once a name, a value
// and a stored array text. SQLite itself (in memory) judges the SQL forms.
//
// Findings: a name in database form that SQLite reads as more than one token
// or as another name; a literal that SQLite reads back as another value; an
// array literal without its braces; a split array whose count differs from its
// elements; a list of numbers that does not come back from its array literal.

#include "Text.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/SqlDialekt.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Verdil;

sqlite3* Datenbank()
{
    static sqlite3* db = [] {
        sqlite3* d = nullptr;
        if (sqlite3_open(":memory:", &d) != SQLITE_OK)
            std::abort();
        return d;
    }();
    return db;
}

// The one column of "SELECT <ausdruck>": its name, or its value with wert set.
// False when SQLite does not take the text as exactly that one statement.
bool Ausgewertet(std::string const& sql, bool wert, std::string& ergebnis)
{
    sqlite3_stmt* s = nullptr;
    char const* rest = nullptr;
    if (sqlite3_prepare_v2(Datenbank(), sql.c_str(), static_cast<int>(sql.size()), &s, &rest) != SQLITE_OK ||
        s == nullptr)
        return false;
    bool ganz = rest != nullptr && *rest == '\0' && sqlite3_column_count(s) == 1;
    if (ganz && wert) {
        ganz = sqlite3_step(s) == SQLITE_ROW;
        if (ganz) {
            auto const* t = reinterpret_cast<char const*>(sqlite3_column_text(s, 0));
            ergebnis.assign(t != nullptr ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        }
    } else if (ganz) {
        ergebnis = sqlite3_column_name(s, 0);
    }
    sqlite3_finalize(s);
    return ganz;
}

// The name a correctly quoted name stands for; every other name stands for
// itself.
std::string Gemeint(std::string const& name)
{
    if (name.size() < 2 || name.front() != '"' || name.back() != '"')
        return name;
    std::string innen;
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
        if (name[i] == '"') {
            if (i + 2 >= name.size() || name[i + 1] != '"')
                return name;
            ++i;
        }
        innen += name[i];
    }
    return innen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    if (groesse == 0)
        return 0;
    int const typ = 10 + daten[0] % 13;
    std::string text(reinterpret_cast<char const*>(daten) + 1, groesse - 1);

    // The stored array text, bytes and all.
    std::vector<Text> elemente;
    if (SpatialiteDialekt::ZerlegeArray(elemente, text.data(), static_cast<uint32_t>(text.size())) !=
        elemente.size())
        std::abort();

    // A kernel text ends at its first zero byte.
    text.resize(std::strlen(text.c_str()));
    Text const t(text.c_str());

    std::string const array = SpatialiteDialekt::KonvertiereWert(typ, t).AlsString();
    if (array.size() < 2 || array.front() != '{' || array.back() != '}')
        std::abort();
    SpatialiteDialekt::Spaltentyp(typ, daten[0] & 1, daten[0] & 2);

    std::string ergebnis;
    if (!Ausgewertet("SELECT " + GibSqlLiteral(t).AlsString(), true, ergebnis) || ergebnis != text)
        std::abort();
    if (!Ausgewertet("SELECT 1 AS " + GibSqlBezeichner(t, true).AlsString(), false, ergebnis) ||
        ergebnis != Gemeint(text))
        std::abort();
    if (GibSqlBezeichner(GibSqlBezeichner(t, true), true).AlsString() !=
        GibSqlBezeichner(t, true).AlsString())
        std::abort();
    std::string const kommentar = SpatialiteDialekt::RaeumlicherIndexSQL(Text(), t, t).AlsString();
    if (kommentar.rfind("--", 0) != 0 || kommentar.find('\n') != kommentar.size() - 1)
        std::abort();

    // A list of numbers, one per input byte, through its array literal and back.
    std::string liste = "IntListe[";
    std::vector<std::string> zahlen;
    for (unsigned char c : text) {
        zahlen.push_back(std::to_string(int(c) - 128));
        liste += (zahlen.size() > 1 ? "," : "") + zahlen.back();
    }
    liste += "]";
    std::string const literal = SpatialiteDialekt::KonvertiereWert(11, Text(liste.c_str())).AlsString();
    SpatialiteDialekt::ZerlegeArray(elemente, literal.data(), static_cast<uint32_t>(literal.size()));
    if (zahlen.empty() ? elemente.size() != 1 || elemente[0].size() != 0 : elemente.size() != zahlen.size())
        std::abort();
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        if (elemente[i].AlsString() != zahlen[i])
            std::abort();
    return 0;
}
