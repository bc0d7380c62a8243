/*
 * Stands in for a query, a cancel signal, a progress watcher and a status listener, all in memory.
 * A test builds columns with the static makers, hands them to the row's constructor and reads them
 * back through the query interface, where an index outside the row gives null, zero or empty. The
 * other classes keep what they were asked or told in public members for a test to compare. The
 * status listener collects lines between its registration and its removal.
 */
#pragma once
// Shared helpers of the reader's tests: one result row made by hand behind the
// query interface, so that a column's value is read without a database.

#include "Abbruchsignal.h"
#include "Fortschrittswaechter.h"
#include "Protokollant.h"
#include "Text.h"
#include "Umgebung.h"
#include "sql/SQLAbfrage.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace LeseTest {

using namespace Verdil;

// One row of columns; texts in the kernel's form, as a query hands them out.
class Zeilenprobe : public SQLAbfrage {
public:
    // The readers convert nothing: each returns its own member, so a text column "12" made by
    // Zeichen still reads as 0 through LiesGanzzahl.
    struct Spalte {
        std::string name;
        eSpeicherklasse klasse;
        std::string text;
        int64_t zahl = 0;
        double dezimal = 0.0;
    };

    static Spalte Null(std::string name = "x") { return {std::move(name), sk_null, ""}; }
    static Spalte Zahl(int64_t zahl, std::string name = "x")
    {
        return {std::move(name), sk_ganzzahl, std::to_string(zahl), zahl};
    }
    static Spalte Dezimal(double zahl, std::string name = "x")
    {
        // std::to_string writes six decimals, so 0.1234567 has the text "0.123457" while
        // LiesDezimal returns the full value; the integer member stays 0.
        return {std::move(name), sk_dezimal, std::to_string(zahl), 0, zahl};
    }
    static Spalte Zeichen(std::string text, std::string name = "x") { return {std::move(name), sk_text, std::move(text)}; }

    explicit Zeilenprobe(std::vector<Spalte> spalten) : m_Spalten(std::move(spalten)) {}

    // The row is readable from construction on, so there is no step to a further one.
    bool Schritt() override { return false; }
    bool IstFehlerfrei() const override { return true; }
    Text GibFehlertext() const override { return Text(); }
    int GibSpaltenanzahl() const override { return static_cast<int>(m_Spalten.size()); }
    Text GibSpaltenname(int spalte) const override { return Gueltig(spalte) ? Text(m_Spalten[spalte].name) : Text(); }
    eSpeicherklasse GibSpeicherklasse(int spalte) const override
    {
        return Gueltig(spalte) ? m_Spalten[spalte].klasse : sk_null;
    }
    Text LiesText(int spalte, bool& istNull) const override
    {
        // An index outside the row also counts as sk_null here, which keeps the next line from
        // indexing past the vector.
        istNull = GibSpeicherklasse(spalte) == sk_null;
        return istNull ? Text() : Text(m_Spalten[spalte].text);
    }
    int LiesGanzzahl(int spalte) const override
    {
        return Gueltig(spalte) ? static_cast<int>(m_Spalten[spalte].zahl) : 0;
    }
    int64_t LiesGanzzahl64(int spalte) const override { return Gueltig(spalte) ? m_Spalten[spalte].zahl : 0; }
    double LiesDezimal(int spalte) const override { return Gueltig(spalte) ? m_Spalten[spalte].dezimal : 0.0; }
    unsigned char const* LiesBytes(int spalte, uint32_t& laenge) const override
    {
        laenge = Gueltig(spalte) ? static_cast<uint32_t>(m_Spalten[spalte].text.size()) : 0;
        // The pointer refers to the column's own string and lasts no longer than this object. A
        // null column gives length 0 but a non-null pointer, an invalid index gives nullptr.
        return Gueltig(spalte) ? reinterpret_cast<unsigned char const*>(m_Spalten[spalte].text.data()) : nullptr;
    }

private:
    bool Gueltig(int spalte) const { return spalte >= 0 && spalte < static_cast<int>(m_Spalten.size()); }
    std::vector<Spalte> m_Spalten;
};

// Answers yes from the n-th poll on (never for 0).
class Abbruchnach : public Abbruchsignal {
public:
    explicit Abbruchnach(int nach) : m_nNach(nach) {}
    // The count goes up before the comparison, even when the limit is 0: with 3, polls one and two
    // answer false, the third true.
    bool Empfange() override { return ++gefragt >= m_nNach && m_nNach > 0; }
    int gefragt = 0;

private:
    int m_nNach;
};

// Keeps every report: (value, kind).
class Fortschrittsliste : public Fortschrittswaechter {
public:
    void Melde(int wert, eFortTyp typ) override { meldungen.emplace_back(wert, typ); }
    std::vector<std::pair<int, eFortTyp>> meldungen;
};

// Keeps the status lines while it is registered.
class Statuszeilen : public Protokollant {
public:
    static Statuszeilen* Registriere()
    {
        auto* s = new Statuszeilen;
        s->m_pVorher = Umgebung::Registriere(s, pt_statuszeilen);
        return s;
    }
    void Abmelden()
    {
        // The listener that was registered before goes back in first, so that the environment no
        // longer refers to this one when Vernichte runs.
        Umgebung::Registriere(m_pVorher, pt_statuszeilen);
        Vernichte();
    }
    void Melde(int, Text const& text, eMeldTyp) override { zeilen.push_back(text.AlsString()); }
    Text GibKlassenname() const override { return Text("Statuszeilen"); }
    std::vector<std::string> zeilen;

private:
    Protokollant* m_pVorher = nullptr;
};

} // namespace LeseTest
