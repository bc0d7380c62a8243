#pragma once
// What the tests of several host threads share: the drivers in
// tests/ladehelfer (Wirtsfaeden.cpp, COMWirtsfaeden.cpp) run the main road on
// several threads at once in fresh processes, so that the catalogue's first use
// and the first loads are concurrent; each piece of work leaves a folder. A
// round compares every thread's folder with the folder of the same document
// worked on one after another: the same objects, the same bytes written, modulo
// time stamps, digests, file names and the numbers the kernel hands out.

#include "support/Bestandsabzug.h"
#include "support/Goldvergleich.h"
#include "support/Katalogpfade.h"
#include "support/Kindprozess.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace VerdilTest::Wirtsfaeden {

// The shipped sample documents of different schema versions; thread i works on
// document i modulo their number. The first two are the shipped example and
// its gzip form: two threads load the same types of one version at once.
inline std::vector<std::string> Dokumente()
{
    std::string const d = std::string(Verdil::Testhilfe::kBeispieldokumente) + "/";
    std::string const e = std::string(Verdil::Testhilfe::kBeispieldaten) + "/";
    return {e + "netz-2019.xml", e + "netz-2019.xml.gz", d + "netz-1015.xml", d + "netz-1009.xml",
            d + "netz-2016.xml"};
}

// A driver beside the test's own program.
inline std::string Programm(char const* name)
{
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// The lines of a text, sorted.
inline std::string Sortiert(std::string const& text)
{
    std::vector<std::string> zeilen;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t const e = std::min(text.find('\n', p), text.size());
        zeilen.push_back(text.substr(p, e - p));
        p = e + 1;
    }
    std::sort(zeilen.begin(), zeilen.end());
    std::string aus;
    for (std::string const& z : zeilen)
        aus += z + "\n";
    return aus;
}

// A CTE file's records with their entity numbers taken out, sorted: the order
// of objects with equal sort keys follows the numbers the load handed out. The
// header's file name and time stamp and the digest are left out.
inline std::string CTEOhneNummern(std::string const& text)
{
    std::string aus;
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t const e = std::min(text.find('\n', p), text.size());
        std::string const zeile = text.substr(p, e - p);
        p = e + 1;
        if (zeile.rfind("FILE_NAME(", 0) == 0 || zeile.find("Hash-Summe") != std::string::npos)
            continue;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            aus += zeile[i];
            if (zeile[i] == '#')
                while (i + 1 < zeile.size() && zeile[i + 1] >= '0' && zeile[i + 1] <= '9')
                    ++i;
        }
        aus += '\n';
    }
    return Sortiert(aus);
}

// The identifiers the XML writer makes from object numbers for objects without
// one of their own ("Strassenpunkt_PO_7542", as gml:id and as "#" reference),
// renumbered in the order they first appear.
inline std::string NummeriereObjektIds(std::string const& text)
{
    std::map<std::string, std::size_t> neu;
    std::string aus;
    std::size_t p = 0;
    for (;;) {
        std::size_t const id = text.find("gml:id=\"", p), verweis = text.find("xlink:href=\"#", p);
        std::size_t const q = std::min(id, verweis);
        if (q == std::string::npos)
            break;
        std::size_t const anfang = q + (q == id ? 8 : 13);
        std::size_t const ende = text.find('"', anfang);
        if (ende == std::string::npos)
            break;
        aus.append(text, p, anfang - p);
        std::string const name = text.substr(anfang, ende - anfang);
        std::size_t ziffern = name.size();
        while (ziffern > 0 && name[ziffern - 1] >= '0' && name[ziffern - 1] <= '9')
            --ziffern;
        if (ziffern > 0 && ziffern < name.size() && name[ziffern - 1] == '_')
            aus += name.substr(0, ziffern) + "n" + std::to_string(neu.emplace(name, neu.size()).first->second);
        else
            aus += name;
        p = ende;
    }
    return aus + text.substr(p);
}

// What a piece of work left, in the form that compares: each file of the
// folder by its name, the written documents masked.
inline std::vector<std::pair<std::string, std::string>> Ergebnis(std::string const& ordner)
{
    std::vector<std::pair<std::string, std::string>> teile;
    for (char const* name : {"fehler.txt", "geladen.txt", "zurueck.txt", "abzug.txt", "bestand.xml", "bestand.cte"}) {
        std::string const pfad = ordner + "/" + name;
        if (!std::filesystem::exists(pfad))
            continue;
        std::string text = Gold::Lies(pfad);
        std::string const n = name;
        if (n == "bestand.xml")
            text = NummeriereObjektIds(NummeriereGeometrieIds(Maskiere(text)));
        else if (n == "bestand.cte")
            text = CTEOhneNummern(text);
        else if (n == "abzug.txt")
            text = Sortiert(OhneNummern(text));
        teile.emplace_back(n, text);
    }
    return teile;
}

// The name of the first part that differs, empty when none does.
inline std::string ErsterUnterschied(std::vector<std::pair<std::string, std::string>> const& soll,
                                     std::vector<std::pair<std::string, std::string>> const& ist)
{
    for (std::size_t i = 0; i < std::max(soll.size(), ist.size()); ++i) {
        if (i >= soll.size())
            return ist[i].first + " (more)";
        if (i >= ist.size())
            return soll[i].first + " (missing)";
        if (soll[i] != ist[i])
            return soll[i].first + ": " + (ist[i].first == "fehler.txt" ? ist[i].second.substr(0, 300) : "differs");
    }
    return {};
}

// The installation a driver runs in: the built sample catalogue and a
// configuration with the reader's two worker threads (as shipped) and without
// schema validation (the sample catalogue ships no XML schemas of its versions).
class Installation {
public:
    Installation()
    {
        std::filesystem::create_directories(m_heim.Unter("res"));
        std::filesystem::create_symlink(Verdil::Testhilfe::kKatalogDatenbank, m_heim.Unter("res/Viakat.db"));
        m_heim.Schreibe("res/config.cfg", "Textformat=string\nXMLSchemavalidierung=nein\nAnzahlThreads=2\n");
    }

    // Runs a driver with its arguments (the folder is its output); what it
    // reported when it did not end well, else empty.
    std::string Starte(std::vector<std::string> aufruf,
                       std::vector<std::pair<std::string, std::string>> umgebung = {}) const
    {
        for (std::string const& d : Dokumente())
            aufruf.push_back(d);
        umgebung.emplace_back("VERDIL_HOME", m_heim.Pfad());
        umgebung.emplace_back("USERPROFILE", m_benutzer.Pfad());
        umgebung.emplace_back("ALLUSERSPROFILE", m_alle.Pfad());
        unsigned const sekunden = Verdil::Testhilfe::UnterSanitizer() ? 600 : 120;
        Verdil::Testhilfe::Kindergebnis const k = Verdil::Testhilfe::StarteProgramm(aufruf, umgebung, sekunden);
        // A report of a sanitizer fails the round even when the driver ended well.
        if (k.Gelungen() && k.bericht.find("Sanitizer") == std::string::npos)
            return {};
        return k.Beschreibung();
    }

private:
    Verdil::Testhilfe::Ordner m_heim, m_benutzer, m_alle;
};

// How often each round runs, each time in a fresh process: once, unless
// VERDIL_WIRTSFAEDEN_RUNDEN asks for more (to count how often a fault shows).
inline int Wiederholungen()
{
    char const* wert = std::getenv("VERDIL_WIRTSFAEDEN_RUNDEN");
    return wert != nullptr && std::atoi(wert) > 0 ? std::atoi(wert) : 1;
}

// The rounds of one road: the work done one after another, then on 2, 4 and 8
// threads at once, each in a fresh process, with the threading setting off and
// on. aufruf(threads, threading, folder) gives the driver's command line. Each
// round's figure (pieces of work that gave what the serial work gives, of all)
// goes to standard output.
template <class Aufruf>
void PruefeRunden(Installation const& installation, Aufruf aufruf,
                  std::vector<std::pair<std::string, std::string>> const& umgebung = {})
{
    Verdil::Testhilfe::Ordner ordner;
    std::string const seriell = ordner.Unter("seriell");
    ASSERT_EQ(installation.Starte(aufruf(0, false, seriell), umgebung), "");
    std::size_t const dokumente = Dokumente().size();
    std::vector<std::vector<std::pair<std::string, std::string>>> soll;
    for (std::size_t j = 0; j < dokumente; ++j) {
        soll.push_back(Ergebnis(seriell + "/" + std::to_string(j)));
        // The serial work must itself be sound: nothing failed, something loaded.
        ASSERT_FALSE(soll.back().empty());
        EXPECT_EQ(soll.back().front().second, "") << Dokumente()[j];
    }
    for (bool nebenlaeufig : {false, true}) {
        for (int faeden : {2, 4, 8}) {
            std::string const name = std::to_string(faeden) + " threads, threading " + (nebenlaeufig ? "on" : "off");
            SCOPED_TRACE(name);
            int richtig = 0, abgebrochen = 0;
            for (int runde = 0; runde < Wiederholungen(); ++runde) {
                std::string const lauf = ordner.Unter(std::to_string(faeden) + (nebenlaeufig ? "-an-" : "-aus-") +
                                                      std::to_string(runde));
                std::string const bericht = installation.Starte(aufruf(faeden, nebenlaeufig, lauf), umgebung);
                EXPECT_EQ(bericht, "");
                abgebrochen += bericht.empty() ? 0 : 1;
                std::string unterschiede;
                for (int i = 0; i < faeden; ++i) {
                    std::string const u = ErsterUnterschied(soll[static_cast<std::size_t>(i) % dokumente],
                                                            Ergebnis(lauf + "/" + std::to_string(i)));
                    if (u.empty())
                        ++richtig;
                    else
                        unterschiede += "\n  thread " + std::to_string(i) + ": " + u;
                }
                EXPECT_EQ(unterschiede, "");
                std::error_code fehler;
                std::filesystem::remove_all(lauf, fehler);
            }
            std::cout << name << ": " << richtig << "/" << faeden * Wiederholungen() << " right, "
                      << abgebrochen << " of " << Wiederholungen() << " processes did not end well\n";
        }
    }
}

// The rounds of the kernel's classes (weg "kern") or the C interface ("stdc").
inline void PruefeWeg(char const* weg)
{
    Installation const installation;
    PruefeRunden(installation, [weg](int faeden, bool nebenlaeufig, std::string const& ordner) {
        return std::vector<std::string>{Programm("verdil_wirtsfaeden"), weg, std::to_string(faeden),
                                        nebenlaeufig ? "1" : "0", ordner};
    });
}

} // namespace VerdilTest::Wirtsfaeden
