/*
 * Turns names and values into SQL text for the code that assembles statements. GibSqlBezeichner
 * leaves a plain name that is no keyword bare and has the others quoted by Verdopple, which
 * GibSqlLiteral uses too, with the single quote. GibQualifiziertenNamen applies it to schema and
 * table. The functions share no state; each result depends on the arguments alone.
 */
#include "sql/SqlDialekt.h"

#include "sql/DbMetadaten.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace Verdil {

namespace {

constexpr char kMinus[] = "_minus_";

// Letters of the kernel's code page (Windows-1252) besides the ASCII ones:
// Š Œ Ž š œ ž Ÿ and the Latin-1 letters from À to ÿ without × and ÷.
bool IstBuchstabe(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
        return true;
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
        return true;
    default:
        return c >= 0xC0 && c != 0xD7 && c != 0xF7;
    }
}

bool IstSchlichterName(std::string_view name)
{
    if (name.empty())
        return false;
    unsigned char const erstes = static_cast<unsigned char>(name.front());
    // A digit counts only after the first character: a1 is plain, while 1a has to be quoted.
    if (!IstBuchstabe(erstes) && erstes != '_')
        return false;
    for (char c : name) {
        unsigned char const u = static_cast<unsigned char>(c);
        if (!IstBuchstabe(u) && u != '_' && !(u >= '0' && u <= '9'))
            return false;
    }
    return true;
}

// Enclosed in double quotes, and every double quote inside is doubled: the text
// is one complete quoted name.
bool IstQuotiert(std::string_view name)
{
    if (name.size() < 2 || name.front() != '"' || name.back() != '"')
        return false;
    std::string_view const innen = name.substr(1, name.size() - 2);
    for (std::size_t i = 0; i < innen.size(); ++i) {
        if (innen[i] != '"')
            continue;
        // Inside the enclosing quotes a quote must be followed at once by its twin; a lone one
        // would end the name early, so such a text is not taken as quoted.
        if (i + 1 >= innen.size() || innen[i + 1] != '"')
            return false;
        ++i;
    }
    return true;
}

std::string Verdopple(std::string_view text, char zeichen)
{
    std::string ergebnis;
    ergebnis.reserve(text.size() + 2);
    ergebnis += zeichen;
    for (char c : text) {
        ergebnis += c;
        if (c == zeichen)
            ergebnis += zeichen;
    }
    ergebnis += zeichen;
    return ergebnis;
}

} // namespace

bool IstSqlSchluesselwort(Text const& wort)
{
    std::string const s = wort.AlsString();
    return !s.empty() && sqlite3_keyword_check(s.data(), static_cast<int>(s.size())) != 0;
}

Text GibSqlBezeichnerQuotiert(Text const& name)
{
    return Text(Verdopple(name.AlsString(), '"'));
}

Text GibSqlBezeichner(Text const& name, bool quoten)
{
    std::string const s = name.AlsString();
    if (!quoten) {
        if (s.find(kMinus) != std::string::npos)
            return name.replace(Text(kMinus), Text("-"));
        if (!IstQuotiert(s))
            return name;
        std::string innen;
        // Walks the text between the outer quotes and skips the second quote of each pair, so
        // "a""b" becomes a"b.
        for (std::size_t i = 1; i + 1 < s.size(); ++i) {
            innen += s[i];
            if (s[i] == '"')
                ++i;
        }
        return Text(innen);
    }
    if (IstSchlichterName(s) && !IstSqlSchluesselwort(name))
        return name;
    // Keeps a second pass harmless: order becomes "order" as a keyword, and "order" comes back as
    // it is instead of gaining more quotes.
    if (IstQuotiert(s))
        return name;
    return Text(Verdopple(s, '"'));
}

Text GibSqlLiteral(Text const& wert)
{
    return Text(Verdopple(wert.AlsString(), '\''));
}

Text GibLikeMuster(Text const& text)
{
    std::string muster;
    for (char c : text.AlsString()) {
        // The escape character is escaped as well, or it would swallow the character after it:
        // 50%_a becomes 50\%\_a. A caller's own wildcards have to be added after this call.
        if (c == '\\' || c == '%' || c == '_')
            muster += '\\';
        muster += c;
    }
    return Text(muster);
}

Text GibQualifiziertenNamen(DbMetadaten const* metadaten, Text const& tabelle)
{
    if (metadaten != nullptr) {
        Text const schema = metadaten->getDbSchema();
        // Each part is quoted by itself; quoting the joined text would make the dot part of a
        // single name. Schema geo and table a-b give geo."a-b".
        if (schema.size() != 0)
            return GibSqlBezeichner(schema, true) + Text(".") + GibSqlBezeichner(tabelle, true);
    }
    return GibSqlBezeichner(tabelle, true);
}

} // namespace Verdil
