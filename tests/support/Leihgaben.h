#pragma once
// What the facades' tests of lent handles share: for every row of the interface
// table that lends its result, how its arguments are made so that it lends
// something (owners made through the kernel itself, so that the C interface's
// tests and the COM server's call alike), and what a host's free of that handle
// may do. A handle another owns refuses and stays, and its owner lends it again;
// a domain object leaves its dataset; a handle that is the host's own goes, and
// its lender never hands it out again.

#include "support/Tabellenaufruf.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Verdil {
class Datenbestand;
} // namespace Verdil

namespace VerdilTest {

enum class Leihfolge {
    Bleibt,  // owned by the kernel or by another object: the free refuses
    Geht,    // a domain object: the free takes it out of its dataset
    Eigenes, // the host's own, lent back: the free ends it
    Gegeben, // the host's own, which the lender keeps by address: the free ends it,
             // and the lender must not be used after it
    Nie,     // the row lends nothing (its result is always null)
};

// The arguments of one call by their parameters' names, as a facade's test
// fills them; text makes a text argument of that facade.
struct Leihargumente {
    std::vector<Tabellenparameter> const& parameter;
    Tabellenargumente& argumente;
    std::function<void*(std::string const&)> text;

    Tabellenwert& Wert(std::string const& name) const
    {
        for (std::size_t i = 0; i < parameter.size(); ++i)
            if (parameter[i].name == name)
                return argumente.werte[i];
        throw std::invalid_argument("no parameter " + name);
    }
    void Handle(std::string const& name, void const* handle) const { Wert(name).p = const_cast<void*>(handle); }
    void Text(std::string const& name, std::string const& inhalt) const { Wert(name).p = text(inhalt); }
};

// The owners the rows lend from: the sample document loaded with its objects,
// their values of geometry and references (singles and lists),
// a transaction and a profile on the dataset, foreign data with geometry and a
// reference to an object. Made anew for each row, released with the Vorrat.
class Leihvorrat {
public:
    Leihvorrat();
    ~Leihvorrat();
    Leihvorrat(Leihvorrat const&) = delete;
    Leihvorrat& operator=(Leihvorrat const&) = delete;

    // Fills the row's arguments where the table's samples would lend nothing or
    // only what the host made itself; a second call of the row lends from the
    // same owners.
    void Richte(std::string const& zeile, Leihargumente const& a);
    // How many domain objects the loaded dataset holds.
    unsigned int GibAnzahlObjekte() const;

private:
    struct Inhalt;
    std::unique_ptr<Inhalt> m_pInhalt;
};

// What a host's free of the row's lent handle may do (C name of the row).
Leihfolge GibLeihfolge(std::string const& zeile);

// Frees the lent handle h as a host does (frei gives the code of the free, 0 for
// success) and checks what the row's folge says of it; erneut makes the same
// call of the same owners again and gives what it lends then. Nothing else may
// be freed, and a handle that stays must be lent again.
void PruefeFreigabe(Leihfolge folge, void* h, std::function<uint32_t(void*)> const& frei,
                    std::function<void*()> const& erneut);

// Whether the row lends its result (a handle or an array of handles).
bool LeihtErgebnis(std::string const& parameter);

} // namespace VerdilTest
