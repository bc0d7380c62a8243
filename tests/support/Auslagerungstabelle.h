#pragma once
// The facades' table-driven test of domain-object handles across swaps (the
// generated manifests), in a page pool of 8 frames whose releases are poisoned,
// so that a stale address fails at once:
// - every row that takes a domain-object handle (a Fachobjekt or any object) is
//   called with the handle of an object the host made, kept across a walk that
//   swapped the object out, and answers as it answers for an object that stayed
//   in memory; the handle then still names its object, unless the row destroyed
//   it, and then the dataset lost that object alone;
// - every row that hands out a domain object hands out a handle that, kept across
//   such a walk, still names its object, and the same handle when it hands out
//   the same object again.
// The C interface's test and the COM server's run it alike, each with its Seite:
//   Eintrag, Probe (a Fassadenprobe with the facade's texts and blocks) and
//   Aufruf (a Tabellenaufruf constructible from an Eintrag, a Probe, the index
//   of a handle parameter and its replacement); Zeilen() (the built rows) and
//   Name(e) (the row's C name); Rufe(e, a); Nummer(h) (the object number through
//   the facade, 0 when it refuses); FuegeHinzu(bestand, art) (a new object
//   through the facade); Fehler(a) (the failure's code and message, the
//   exception freed); GibFrei(a) (what a successful call made for the caller);
//   Text(s) (a text argument for the lenders' samples, kept by the Seite).

#include "support/Auslagerungswelt.h"
#include "support/Fassadenprobe.h"
#include "support/Leihgaben.h"
#include "support/Tabellenaufruf.h"

#include "VerdilStdC.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace VerdilTest {

// The text without its digits, for messages that name numbers drawn anew.
inline std::string OhneZiffern(std::string text)
{
    std::string ohne;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            ohne += c;
    return ohne;
}

// The rows whose lenders' samples (support/Leihgaben.h) hand out a domain object
// where the plain samples give none, and whose owners no walk takes apart.
inline bool LeihtFachobjektAusVorrat(std::string const& zeile)
{
    static std::set<std::string> const kZeilen = {
        "Datenbestand_Suche", "DatenbestandEnumerator_GibObjekt_Fachobjekt", "ExportEnumerator_GibObjekt_Fachobjekt",
        "VerdilObjekt_SucheIdentifizierer"};
    return kZeilen.count(zeile) != 0;
}

template <class Seite>
void PruefeGenommeneHandles(Seite& seite)
{
    Auslagerungswelt welt;
    int geprueft = 0;
    for (auto const* e : seite.Zeilen()) {
        std::string const name = seite.Name(*e);
        if (WirdMitProbenNichtGerufen(name))
            continue;
        auto const parameter = LiesTabellenparameter(e->parameter);
        for (std::size_t h = 0; h < parameter.size(); ++h) {
            Tabellenparameter const& p = parameter[h];
            if (!p.IstHandle() || (p.Klasse() != "Fachobjekt" && p.Klasse() != "Objekt"))
                continue;
            SCOPED_TRACE(name + " " + p.name);
            // The row as it answers for an object that stays in memory.
            typename Seite::Probe probe(name);
            void* frisch = seite.FuegeHinzu(welt.Bestand(), welt.Art());
            typename Seite::Aufruf vergleich(*e, probe, static_cast<int>(h), [&](Tabellenparameter const&) { return frisch; });
            int32_t const rcVergleich = seite.Rufe(*e, vergleich);
            std::string const fehlerVergleich = rcVergleich != 0 ? OhneZiffern(seite.Fehler(vergleich)) : "";
            if (rcVergleich == 0)
                seite.GibFrei(vergleich);

            // The same for the handle of an object swapped out since it came.
            typename Seite::Probe zweite(name);
            void* gehalten = seite.FuegeHinzu(welt.Bestand(), welt.Art());
            uint64_t const nummer = seite.Nummer(gehalten);
            uint64_t const kennung = Auslagerungswelt::Kennung(gehalten);
            welt.Durchlaufe();
            EXPECT_FALSE(Auslagerungswelt::IstResident(kennung)) << "the walk swapped the object out";
            unsigned int const vorher = welt.GibAnzahl();
            typename Seite::Aufruf a(*e, zweite, static_cast<int>(h), [&](Tabellenparameter const&) { return gehalten; });
            int32_t const rc = seite.Rufe(*e, a);
            EXPECT_EQ(static_cast<uint32_t>(rc), static_cast<uint32_t>(rcVergleich));
            if (rc != 0) {
                EXPECT_EQ(OhneZiffern(seite.Fehler(a)), fehlerVergleich);
            } else {
                seite.GibFrei(a);
            }
            // Its own object: still named by the handle, or destroyed alone.
            uint64_t const danach = seite.Nummer(gehalten);
            if (danach != nummer) {
                EXPECT_EQ(danach, 0u) << "the handle names another object";
                EXPECT_TRUE(Auslagerungswelt::IstWeg(kennung, nummer)) << "the handle lost an object that lives";
                EXPECT_EQ(vorher - welt.GibAnzahl(), 1u) << "the dataset lost more than that object";
            }
            ++geprueft;
        }
    }
    EXPECT_GE(geprueft, 60);
}

// The domain objects a successful call handed out: its result, the elements of
// the array it filled or of the block it gave.
template <class Aufruf>
std::vector<void*> GegebeneFachobjekte(Aufruf const& a)
{
    std::vector<void*> handles;
    auto aufnehmen = [&](void* h) {
        if (h != nullptr && Auslagerungswelt::Kennung(h) != 0)
            handles.push_back(h);
    };
    if (Tabellenparameter const* aus = a.Ausgabe()) {
        if (aus->art.rfind("coll18", 0) == 0) {
            if (auto* block = static_cast<Collection*>(a.Ergebniszeiger()))
                for (int i = 0; i < block->nAnzahl; ++i)
                    aufnehmen(static_cast<void**>(VerdilC_Elemente(block))[i]);
        } else if (aus->art == "fachobjekt" || aus->art == "geliehen" || aus->art == "neu") {
            aufnehmen(a.Ergebniszeiger());
        }
    }
    if (Tabellenparameter const* f = a.Feld(); f != nullptr && f->art == "feld.fachobjekt")
        aufnehmen(reinterpret_cast<void*>(a.feld[0]));
    return handles;
}

template <class Seite>
void PruefeGegebeneHandles(Seite& seite)
{
    Auslagerungswelt welt;
    std::set<std::string> geprueft;
    for (auto const* e : seite.Zeilen()) {
        std::string const name = seite.Name(*e);
        if (WirdMitProbenNichtGerufen(name))
            continue;
        auto const parameter = LiesTabellenparameter(e->parameter);
        bool gibt = false;
        for (Tabellenparameter const& p : parameter)
            gibt = gibt || p.IstFeld() || (p.richtung == '>' && (p.art == "fachobjekt" || p.art == "geliehen" ||
                                                                  p.art == "neu" || p.art.rfind("coll18", 0) == 0));
        if (!gibt)
            continue;
        SCOPED_TRACE(name);
        typename Seite::Probe probe(name);
        std::unique_ptr<Leihvorrat> vorrat;
        typename Seite::Aufruf a(*e, probe);
        if (LeihtFachobjektAusVorrat(name)) {
            vorrat = std::make_unique<Leihvorrat>();
            vorrat->Richte(name, {a.parameter, a.argumente, [&](std::string const& t) { return seite.Text(t); }});
        }
        if (seite.Rufe(*e, a) != 0) {
            seite.Fehler(a);
            continue;
        }
        std::vector<void*> const handles = GegebeneFachobjekte(a);
        std::vector<std::pair<uint64_t, uint64_t>> objekte; // number, store identifier
        for (void* h : handles)
            objekte.emplace_back(seite.Nummer(h), Auslagerungswelt::Kennung(h));
        if (!handles.empty()) {
            welt.Durchlaufe();
            for (std::size_t i = 0; i < handles.size(); ++i) {
                if (Auslagerungswelt::IstAuslagerbar(objekte[i].second)) {
                    EXPECT_FALSE(Auslagerungswelt::IstResident(objekte[i].second)) << "the walk swapped it out";
                }
                EXPECT_EQ(seite.Nummer(handles[i]), objekte[i].first) << "kept, the handle names its object";
            }
            // Asked again, the same object comes under the same handle.
            typename Seite::Aufruf erneut(*e, probe);
            erneut.argumente = a.argumente;
            erneut.ergebnis.fill(kTabellenmuster);
            erneut.feld.fill(0);
            for (std::size_t i = 0; i < erneut.parameter.size(); ++i) {
                if (erneut.parameter[i].richtung == 'e')
                    erneut.argumente.werte[i].p = &erneut.exc;
                else if (erneut.parameter[i].richtung == '>')
                    erneut.argumente.werte[i].p = erneut.ergebnis.data();
                else if (erneut.parameter[i].IstFeld())
                    erneut.argumente.werte[i].p = erneut.feld.data();
            }
            if (seite.Rufe(*e, erneut) == 0) {
                std::vector<void*> const wieder = GegebeneFachobjekte(erneut);
                // A row that makes its objects makes others the second time;
                // every other hands out the same ones again.
                bool const macht = a.Ausgabe() != nullptr && a.Ausgabe()->art == "neu";
                bool const gleiche = !macht && name.find("_Erzeuge") == std::string::npos &&
                                     name.find("_Kopiere") == std::string::npos &&
                                     name.find("_FuegeHinzu") == std::string::npos &&
                                     name.find("_Migriere") == std::string::npos;
                if (gleiche) {
                    EXPECT_EQ(wieder.size(), handles.size()) << "asked again, it hands out the same objects";
                }
                for (std::size_t i = 0; i < wieder.size() && i < handles.size(); ++i) {
                    uint64_t const nummer = seite.Nummer(wieder[i]);
                    if (gleiche) {
                        EXPECT_EQ(nummer, objekte[i].first) << "asked again, it hands out the same object";
                    }
                    if (nummer == objekte[i].first) {
                        EXPECT_EQ(wieder[i], handles[i]) << "the same object under another handle";
                    }
                }
                for (void* h : wieder)
                    Auslagerungswelt::RaeumeAuf(h);
                seite.GibFrei(erneut);
            } else {
                seite.Fehler(erneut);
            }
            geprueft.insert(name);
        }
        for (void* h : handles)
            Auslagerungswelt::RaeumeAuf(h);
        seite.GibFrei(a);
    }
    // Every row whose kind hands out domain objects was seen to hand one out.
    for (auto const* e : seite.Zeilen()) {
        std::string const text = e->parameter;
        if (text.find(">fachobjekt") != std::string::npos || text.find(":feld.fachobjekt") != std::string::npos) {
            EXPECT_TRUE(geprueft.count(seite.Name(*e))) << seite.Name(*e) << " handed out no domain object";
        }
    }
    EXPECT_GE(geprueft.size(), 20u);
}

} // namespace VerdilTest
