/*
 * Keeps statements in the order they were added and finds them by exact text in a linear scan.
 */
#include "sql/Anweisungsspeicher.h"

#include <sqlite3.h>

#include <utility>

namespace Verdil {

Anweisungsspeicher::~Anweisungsspeicher()
{
    Leere();
}

sqlite3_stmt* Anweisungsspeicher::Gib(std::string const& text) const
{
    for (Eintrag const& eintrag : m_Eintraege)
        if (eintrag.text == text)
            return eintrag.anweisung;
    return nullptr;
}

void Anweisungsspeicher::Lege(std::string text, sqlite3_stmt* anweisung)
{
    // The oldest entry by insertion, not by use, makes room. It is finalised first, since erasing
    // the entry alone would leak the statement.
    if (m_Eintraege.size() >= kGroesse) {
        sqlite3_finalize(m_Eintraege.front().anweisung);
        m_Eintraege.erase(m_Eintraege.begin());
    }
    m_Eintraege.push_back({std::move(text), anweisung});
}

void Anweisungsspeicher::Leere()
{
    for (Eintrag const& eintrag : m_Eintraege)
        sqlite3_finalize(eintrag.anweisung);
    m_Eintraege.clear();
}

} // namespace Verdil
