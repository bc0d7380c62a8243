/*
 * Wraps one prepared SQLite statement: it steps through the rows, hands out column values and
 * converts text between SQLite's UTF-8 and the code page held in Text. A statement arrives through
 * Setze, Schritt moves to the next row, and the readers yield values only while the last step
 * returned a row. That last result code is the shared state which also decides whether stepping
 * may go on and whether the query counts as free of errors. Beende gives the statement up, either
 * resetting it for reuse or finalizing it.
 */
#include "sql/SpatialiteAbfrage.h"

#include "Ausnahme.h"
#include "base/Transkription.h"

#include <sqlite3.h>

#include <string_view>
#include <utility>

namespace Verdil {

Text TextAusSQLite(char const* zeichen, std::size_t laenge)
{
    if (zeichen == nullptr)
        return Text();
    std::string text(zeichen, laenge);
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    // Pure ASCII is the same in both encodings, and bytes that are not valid UTF-8 can't be
    // decoded, so both pass unchanged. Otherwise the two bytes C3 A4 become the single byte E4.
    if (ascii || !IstGueltigesUtf8(text))
        return Text(std::move(text));
    // The whole code page, as the store writes it; a character it lacks
    // (another program's text) goes through the transcription, which says so.
    std::string zeichensatz;
    if (HaengeCp1252An(zeichensatz, text))
        return Text(std::move(zeichensatz));
    try {
        // Works on a copy, so that the handler still has the untouched UTF-8 to return if the
        // transcription throws.
        return Text(text).transscript(true);
    } catch (Ausnahme const&) {
        return Text(std::move(text));
    }
}

std::string TextFuerSQLite(Text const& text)
{
    // Every character of the code page as its UTF-8: the transcription's
    // table alone left the others as their bytes, so that a text of both
    // was no UTF-8 and came back in the bytes of the table's characters.
    std::string utf8;
    HaengeUtf8An(utf8, text.AlsString());
    return utf8;
}

SpatialiteAbfrage::~SpatialiteAbfrage()
{
    Beende();
}

void SpatialiteAbfrage::Setze(sqlite3_stmt* anweisung, bool gespeichert)
{
    // The previous statement must be released before its pointer and its ownership flag are
    // overwritten.
    Beende();
    m_pAnweisung = anweisung;
    m_bGespeichert = gespeichert;
    m_nSchritt = SQLITE_OK;
}

void SpatialiteAbfrage::Beende()
{
    if (m_pAnweisung == nullptr)
        return;
    if (m_bGespeichert) {
        sqlite3_reset(m_pAnweisung);
        // A reset alone keeps the bound values, which would carry over into the statement's next
        // use.
        sqlite3_clear_bindings(m_pAnweisung);
    } else {
        sqlite3_finalize(m_pAnweisung);
    }
    m_pAnweisung = nullptr;
    m_bGespeichert = false;
    m_nSchritt = SQLITE_OK;
}

bool SpatialiteAbfrage::Schritt()
{
    // After the end or a failure SQLite would start the statement anew.
    if (m_pAnweisung == nullptr || (m_nSchritt != SQLITE_OK && m_nSchritt != SQLITE_ROW))
        return false;
    // SQLITE_OK stands for "not stepped yet", since sqlite3_step itself reports a row, the end or
    // an error.
    m_nSchritt = sqlite3_step(m_pAnweisung);
    return m_nSchritt == SQLITE_ROW;
}

bool SpatialiteAbfrage::IstFehlerfrei() const
{
    return m_pAnweisung != nullptr &&
        (m_nSchritt == SQLITE_OK || m_nSchritt == SQLITE_ROW || m_nSchritt == SQLITE_DONE);
}

Text SpatialiteAbfrage::GibFehlertext() const
{
    if (m_pAnweisung == nullptr)
        return Text();
    // SQLite keeps this message per connection, so a later call on the same connection can replace
    // it.
    char const* meldung = sqlite3_errmsg(sqlite3_db_handle(m_pAnweisung));
    return TextAusSQLite(meldung, meldung != nullptr ? std::string_view(meldung).size() : 0);
}

int SpatialiteAbfrage::GibSpaltenanzahl() const
{
    return m_pAnweisung != nullptr ? sqlite3_column_count(m_pAnweisung) : 0;
}

bool SpatialiteAbfrage::IstSpalte(int spalte) const
{
    return m_pAnweisung != nullptr && spalte >= 0 && spalte < sqlite3_column_count(m_pAnweisung);
}

Text SpatialiteAbfrage::GibSpaltenname(int spalte) const
{
    if (!IstSpalte(spalte))
        return Text();
    char const* name = sqlite3_column_name(m_pAnweisung, spalte);
    return TextAusSQLite(name, name != nullptr ? std::string_view(name).size() : 0);
}

SQLAbfrage::eSpeicherklasse SpatialiteAbfrage::GibSpeicherklasse(int spalte) const
{
    // Column names are available before the first step, but values exist only on a current row;
    // without one, every column reads as null.
    if (m_nSchritt != SQLITE_ROW || !IstSpalte(spalte))
        return sk_null;
    // The cast relies on the enumerators having the same values as SQLite's type codes.
    return static_cast<eSpeicherklasse>(sqlite3_column_type(m_pAnweisung, spalte));
}

Text SpatialiteAbfrage::LiesText(int spalte, bool& istNull) const
{
    istNull = GibSpeicherklasse(spalte) == sk_null;
    if (istNull)
        return Text();
    // Fetch the text before its length: the call may convert the value to UTF-8, and the byte
    // count must describe the converted form.
    auto const* zeichen = reinterpret_cast<char const*>(sqlite3_column_text(m_pAnweisung, spalte));
    return TextAusSQLite(zeichen, static_cast<std::size_t>(sqlite3_column_bytes(m_pAnweisung, spalte)));
}

int SpatialiteAbfrage::LiesGanzzahl(int spalte) const
{
    // Null gives 0, like a stored zero. Larger integers keep just their low 32 bits: 4294967297
    // reads as 1.
    return GibSpeicherklasse(spalte) == sk_null ? 0 : sqlite3_column_int(m_pAnweisung, spalte);
}

int64_t SpatialiteAbfrage::LiesGanzzahl64(int spalte) const
{
    return GibSpeicherklasse(spalte) == sk_null ? 0 : sqlite3_column_int64(m_pAnweisung, spalte);
}

double SpatialiteAbfrage::LiesDezimal(int spalte) const
{
    return GibSpeicherklasse(spalte) == sk_null ? 0.0 : sqlite3_column_double(m_pAnweisung, spalte);
}

unsigned char const* SpatialiteAbfrage::LiesBytes(int spalte, uint32_t& laenge) const
{
    laenge = 0;
    if (GibSpeicherklasse(spalte) == sk_null)
        return nullptr;
    // The memory belongs to SQLite and lasts at most until the next step, reset or finalize, so
    // callers must copy what they keep. An empty blob also gives a null pointer with length 0.
    auto const* bytes = static_cast<unsigned char const*>(sqlite3_column_blob(m_pAnweisung, spalte));
    laenge = static_cast<uint32_t>(sqlite3_column_bytes(m_pAnweisung, spalte));
    return bytes;
}

Text SpatialiteAbfrage::LiesGeometrietext(int spalte, bool& istNull) const
{
    // Stays true on each early exit, so a failed conversion looks the same to the caller as a null
    // column.
    istNull = true;
    if (GibSpeicherklasse(spalte) == sk_null)
        return Text();
    sqlite3_stmt* text = nullptr;
    // A second statement on the same connection lets SpatiaLite turn the geometry into text;
    // preparing it fails if that function isn't registered there.
    if (sqlite3_prepare_v2(sqlite3_db_handle(m_pAnweisung), "SELECT AsEWKT(?);", -1, &text, nullptr) != SQLITE_OK) {
        sqlite3_finalize(text);
        return Text();
    }
    Text ergebnis;
    sqlite3_bind_value(text, 1, sqlite3_column_value(m_pAnweisung, spalte));
    if (sqlite3_step(text) == SQLITE_ROW && sqlite3_column_type(text, 0) != SQLITE_NULL) {
        istNull = false;
        ergebnis = TextAusSQLite(reinterpret_cast<char const*>(sqlite3_column_text(text, 0)),
                                 static_cast<std::size_t>(sqlite3_column_bytes(text, 0)));
    }
    // The result has to be copied out first, because finalizing frees the text that SQLite
    // returned.
    sqlite3_finalize(text);
    return ergebnis;
}

} // namespace Verdil
