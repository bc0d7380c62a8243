#pragma once
// The calls of the facades' table-driven tests: a row's parameters as the
// interface table writes them (the manifests carry that text), the arguments of
// one call as the manifests' callers read them, and a call filled with sample
// arguments for every parameter (support/Fassadenprobe.h) and a result slot
// filled with a pattern. The C interface's tests and the COM server's fill their
// calls alike; each hands in how its facade makes a text and a collection.

#include <array>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace VerdilTest {

struct Tabellenparameter {
    std::string name;
    char richtung; // ':' in, '>' out, 'e' pExc
    std::string art;

    std::string Klasse() const
    {
        std::string k = art;
        while (!k.empty() && (k.back() == '?' || k.back() == '!'))
            k.pop_back();
        return k;
    }
    bool Nullbar() const { return !art.empty() && art.back() == '?'; }
    bool IstHandle() const
    {
        return richtung == ':' && !art.empty() && std::isupper(static_cast<unsigned char>(art[0]));
    }
    bool IstFeld() const { return art.rfind("feld.", 0) == 0; }
    bool IstCollection() const
    {
        return art.rfind("coll", 0) == 0 || art.rfind("paar", 0) == 0 || art.rfind("schema", 0) == 0;
    }
};

inline std::vector<Tabellenparameter> LiesTabellenparameter(std::string const& text)
{
    std::vector<Tabellenparameter> ps;
    std::istringstream ein(text);
    std::string t;
    while (ein >> t) {
        if (t == "pExc") {
            ps.push_back({t, 'e', ""});
            continue;
        }
        auto const pos = t.find_first_of(":>");
        ps.push_back({t.substr(0, pos), t[pos], t.substr(pos + 1)});
    }
    return ps;
}

// One argument slot of a call, read as the C or COM type of its parameter.
union Tabellenwert {
    void* p;
    intptr_t h;
    int32_t i;
    uint32_t u;
    uint64_t l;
    double d;
    float f;
};

struct Tabellenargumente {
    std::array<Tabellenwert, 16> werte{};

    template <class T>
    T An(int position) const
    {
        Tabellenwert const& w = werte[position];
        if constexpr (std::is_pointer_v<T>)
            return static_cast<T>(w.p);
        else if constexpr (std::is_same_v<T, intptr_t>)
            return w.h;
        else if constexpr (std::is_same_v<T, int32_t>)
            return w.i;
        else if constexpr (std::is_same_v<T, uint32_t>)
            return w.u;
        else if constexpr (std::is_same_v<T, uint64_t>)
            return w.l;
        else if constexpr (std::is_same_v<T, double>)
            return w.d;
        else
            return w.f;
    }
};

inline constexpr unsigned char kTabellenmuster = 0xA5;

// The arguments of one call: samples for every parameter, the result slot filled
// with the pattern, room for a caller's array, and the exception variable E (void*
// in C, intptr_t in COM) holding an old value that a call must overwrite. A is
// the manifest's Argumente, a Tabellenargumente.
template <class E, class A>
struct Tabellenaufruf {
    std::vector<Tabellenparameter> parameter;
    A argumente;
    std::array<unsigned char, 16> ergebnis{};
    std::array<uint64_t, 16> feld{};
    E exc;
    int ausgabe = -1;

    // Probe gives Beispiel(klasse), Textargument() and Leerer(code, art) as
    // addresses. The parameter at index handle gets ersatz's handle instead, made
    // last, so that no later sample takes the address of a freed one (null
    // without ersatz). textLeer: a text result goes to a variable that holds no
    // buffer (C), else it holds the pattern like any other (COM).
    template <class Probe>
    Tabellenaufruf(char const* text, E altesExc, Probe& probe, int handle = -1,
                   std::function<void*(Tabellenparameter const&)> const& ersatz = {}, bool textLeer = false)
        : parameter(LiesTabellenparameter(text)), exc(altesExc)
    {
        ergebnis.fill(kTabellenmuster);
        for (std::size_t i = 0; i < parameter.size(); ++i) {
            Tabellenparameter const& p = parameter[i];
            Tabellenwert& w = argumente.werte[i];
            if (p.richtung == 'e') {
                w.p = &exc;
            } else if (p.richtung == '>') {
                ausgabe = static_cast<int>(i);
                if (p.art == "text" && textLeer)
                    std::memset(ergebnis.data(), 0, sizeof(void*));
                w.p = ergebnis.data();
            } else if (p.IstHandle()) {
                w.p = static_cast<int>(i) == handle ? nullptr : probe.Beispiel(p.Klasse());
            } else if (p.art == "text") {
                w.p = probe.Textargument();
            } else if (p.art.rfind("liste", 0) == 0 || p.art.rfind("menge", 0) == 0) {
                w.p = probe.Leerer(std::stoi(p.art.substr(5)), p.art[0] == 'l' ? 2 : 1);
            } else if (p.IstFeld()) {
                w.p = feld.data();
            } else if (p.art == "int" || p.art == "uint") {
                w.i = p.name == "pos" ? 0 : 1;
            } else if (p.art == "bool") {
                w.i = 1;
            } else if (p.art == "u64") {
                w.l = 1;
            } else if (p.art == "double") {
                w.d = 1.5;
            } else if (p.art == "float") {
                w.f = 2.5f;
            } else {
                w.i = 0; // an enumeration
            }
        }
        if (handle >= 0 && ersatz)
            argumente.werte[handle].p = ersatz(parameter[handle]);
    }

    Tabellenparameter const* Ausgabe() const { return ausgabe < 0 ? nullptr : &parameter[ausgabe]; }
    Tabellenparameter const* Feld() const
    {
        for (auto const& p : parameter)
            if (p.IstFeld())
                return &p;
        return nullptr;
    }
    // The first eight bytes of the result slot, as an address or a handle.
    void* Ergebniszeiger() const
    {
        void* p = nullptr;
        std::memcpy(&p, ergebnis.data(), sizeof p);
        return p;
    }
    bool MusterUnveraendert() const
    {
        for (std::size_t i = 0; i < 8; ++i)
            if (ergebnis[i] != kTabellenmuster)
                return false;
        return true;
    }
};

} // namespace VerdilTest
