#pragma once
// The prepared statements of one database handle, kept for reuse: a statement
// that a connection runs again and again (a lookup per object) is prepared once
// per handle. It belongs to the pool's slot of the handle and goes with it; a
// statement handed out is in use until the connection resets it, which it does
// before it asks for the next one.

#include "VerdilExport.h"

#include <cstddef>
#include <string>
#include <vector>

struct sqlite3_stmt;

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class Anweisungsspeicher {
public:
    // Statements kept at most; the oldest goes first.
    static constexpr std::size_t kGroesse = 64;

    Anweisungsspeicher() = default;
    // Finalises every statement kept.
    ~Anweisungsspeicher();
    Anweisungsspeicher(Anweisungsspeicher const&) = delete;
    Anweisungsspeicher& operator=(Anweisungsspeicher const&) = delete;

    // The statement prepared from the text (UTF-8), or null.
    sqlite3_stmt* Gib(std::string const& text) const;
    // Keeps the statement, which the store owns from now on.
    void Lege(std::string text, sqlite3_stmt* anweisung);
    // Finalises every statement kept.
    void Leere();
    std::size_t GibAnzahl() const { return m_Eintraege.size(); }

private:
    struct Eintrag {
        std::string text;
        sqlite3_stmt* anweisung;
    };
    std::vector<Eintrag> m_Eintraege;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
