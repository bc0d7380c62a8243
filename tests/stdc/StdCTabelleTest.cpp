// The table-driven test over every exported function of the interface table (the
// generated manifest): every handle parameter refuses null, a freed object and an
// object of another class with AbbruchFehler 0xA0490001, leaving the result as it
// was; a call with fitting arguments clears pExc when it succeeds and reports its
// code through pExc when it fails. And the library exports exactly the table's
// built names.

#include "Ausnahme.h"
#include "Fachobjekt.h"
#include "Fehlercodes.h"
#include "Manifest.h"
#include "support/Ordner.h"
#include "support/StdCFassadenprobe.h"
#include "support/Tabellenaufruf.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Verdil;

namespace {

void* const kAltesExc = reinterpret_cast<void*>(0x5a5a5a50);

using Parameter = VerdilTest::Tabellenparameter;

using Probe = VerdilTest::StdCFassadenprobe;

// A call with the C interface's samples: a text result goes to a variable that
// holds no buffer.
struct Aufruf : VerdilTest::Tabellenaufruf<void*, StdCManifest::Argumente> {
    Aufruf(StdCManifest::Eintrag const& e, Probe& probe, int handle = -1,
           std::function<void*(Parameter const&)> const& ersatz = {})
        : Tabellenaufruf(e.parameter, kAltesExc, probe, handle, ersatz, true)
    {
    }

    bool ErgebnisUnveraendert() const
    {
        if (ausgabe < 0)
            return true;
        if (parameter[ausgabe].art == "text")
            return Ergebniszeiger() == nullptr;
        return MusterUnveraendert();
    }

    // Frees what a successful call handed out.
    void GibErgebnisFrei()
    {
        if (ausgabe < 0)
            return;
        std::string const& art = parameter[ausgabe].art;
        void* p = Ergebniszeiger();
        if (art == "neu" || art == "datum" || art == "koord")
            VerdilObjekt_Vernichte(p, nullptr);
        else if (art == "text") {
            auto* t = static_cast<CText*>(p);
            VerdilCBefreieText(&t);
        } else if (art.rfind("coll", 0) == 0 || art.rfind("paar", 0) == 0 || art.rfind("schema", 0) == 0)
            VerdilTest::VernichteBlock(static_cast<Collection*>(p));
    }

    void GibFeldFrei(std::string const& art)
    {
        // The sample values hold one element.
        if (art == "feld.text") {
            auto* t = reinterpret_cast<CText*>(feld[0]);
            VerdilCBefreieText(&t);
        } else if (art == "feld.datum" || art == "feld.koord") {
            VerdilObjekt_Vernichte(reinterpret_cast<void*>(feld[0]), nullptr);
        }
    }
};

uint32_t CodeVon(void* exc)
{
    int32_t code = 0;
    void* inneres = nullptr;
    EXPECT_EQ(Ausnahme_GibCode(exc, &code, &inneres), 0);
    return static_cast<uint32_t>(code);
}

std::vector<StdCManifest::Eintrag const*> Operationen()
{
    std::vector<StdCManifest::Eintrag const*> alle;
    for (auto const& e : StdCManifest::kEintraege)
        if (e.rufe != nullptr)
            alle.push_back(&e);
    return alle;
}

// Null, a freed object and one of another class, for every handle parameter; for
// domain objects in the form the interface hands them out too.
TEST(StdCTabelle, EveryHandleParameterRefusesNullFreedAndForeignHandles)
{
    int geprueft = 0;
    for (auto const* e : Operationen()) {
        auto const parameter = VerdilTest::LiesTabellenparameter(e->parameter);
        for (std::size_t h = 0; h < parameter.size(); ++h) {
            Parameter const& p = parameter[h];
            if (!p.IstHandle())
                continue;
            std::vector<std::pair<char const*, std::function<void*(Probe&, Parameter const&)>>> arten;
            if (!p.Nullbar())
                arten.emplace_back("null", [](Probe&, Parameter const&) { return nullptr; });
            arten.emplace_back("freed", [](Probe& pr, Parameter const& q) { return pr.Freigegeben(q.Klasse()); });
            if (p.Klasse() != "Objekt")
                arten.emplace_back("foreign", [](Probe& pr, Parameter const& q) { return pr.Fremdes(q.Klasse()); });
            // A domain object's handle, which is no address: of one destroyed, and
            // where another class is wanted.
            if (p.Klasse() == "Fachobjekt" || p.Klasse() == "Objekt")
                arten.emplace_back("freed domain object", [](Probe& pr, Parameter const&) { return pr.FreigegebenesFachobjekt(); });
            else
                arten.emplace_back("domain object", [](Probe& pr, Parameter const&) { return pr.Fachobjekthandle(); });
            for (auto const& [was, mache] : arten) {
                Probe probe(e->name);
                Aufruf a(*e, probe, static_cast<int>(h),
                         [&, mache = mache](Parameter const& q) { return mache(probe, q); });
                int32_t const rc = e->rufe(a.argumente);
                EXPECT_EQ(static_cast<uint32_t>(rc), kAbbruch) << e->name << " " << p.name << " " << was;
                ASSERT_NE(a.exc, kAltesExc) << e->name;
                ASSERT_NE(a.exc, nullptr) << e->name << " " << p.name << " " << was;
                EXPECT_EQ(CodeVon(a.exc), kAbbruch) << e->name;
                EXPECT_TRUE(a.ErgebnisUnveraendert()) << e->name << " " << p.name << " " << was;
                VerdilObjekt_Vernichte(a.exc, nullptr);
                ++geprueft;
            }
        }
    }
    EXPECT_GT(geprueft, 400);
}

// The functions whose sample arguments are outside what the kernel takes; they
// must still report their failure through pExc.
std::set<std::string> const kErwarteteFehler = {
    "VerdilObjekt_Dereferenziere", // the sample object holds no reference
    "Koordinate_Transformiere",    // system 0 is no target
    "Geometrie_SetzeWKT",          // the sample text "1" is no geometry
};

TEST(StdCTabelle, ASuccessfulCallClearsPExcAndAFailedOneLeavesTheResult)
{
    // The sample text "1" names a file for the functions that write one (the
    // storage writer's database): it goes to a folder of the test's own.
    Verdil::Testhilfe::Arbeitsordner arbeit;
    std::vector<std::string> gescheitert;
    for (auto const* e : Operationen()) {
        if (VerdilTest::WirdMitProbenNichtGerufen(e->name))
            continue;
        Probe probe(e->name);
        Aufruf a(*e, probe);
        int32_t const rc = e->rufe(a.argumente);
        if (rc == 0) {
            EXPECT_EQ(a.exc, nullptr) << e->name;
            a.GibErgebnisFrei();
            for (auto const& p : a.parameter)
                if (p.art.rfind("feld.", 0) == 0)
                    a.GibFeldFrei(p.art);
            continue;
        }
        ASSERT_NE(a.exc, nullptr) << e->name;
        ASSERT_NE(a.exc, kAltesExc) << e->name;
        EXPECT_EQ(CodeVon(a.exc), static_cast<uint32_t>(rc)) << e->name;
        EXPECT_TRUE(a.ErgebnisUnveraendert()) << e->name;
        VerdilObjekt_Vernichte(a.exc, nullptr);
        gescheitert.push_back(e->name);

    }
    for (std::string const& name : gescheitert)
        EXPECT_TRUE(kErwarteteFehler.count(name) || VerdilTest::IstErwarteterKatalogfehler(name) ||
                    VerdilTest::IstErwarteterHauptwegfehler(name))
            << name << " failed with its sample arguments";
}

// The pins of a domain object, counted by taking them off one by one and putting
// them back.
unsigned int Pins(Fachobjekt const* objekt)
{
    unsigned int n = 0;
    try {
        for (;; ++n)
            objekt->Fixiere(false);
    } catch (Ausnahme const&) {
    }
    for (unsigned int i = 0; i < n; ++i)
        objekt->Fixiere(true);
    return n;
}

// Every function that takes a domain object pins it for its call alone: the
// object has as many pins afterwards as before, whether the call succeeds or
// fails. The test holds a pin of its own, so that one taken off too many shows.
TEST(StdCTabelle, ACallReleasesThePinsItTookOnEveryPath)
{
    int geprueft = 0;
    for (auto const* e : Operationen()) {
        auto const parameter = VerdilTest::LiesTabellenparameter(e->parameter);
        Probe probe(e->name);
        Aufruf a(*e, probe);
        std::vector<Fachobjekt*> objekte;
        for (std::size_t i = 0; i < parameter.size(); ++i)
            if (parameter[i].IstHandle() && parameter[i].art.find('!') != std::string::npos)
                if (auto* o = dynamic_cast<Fachobjekt*>(static_cast<VerdilObjekt*>(a.argumente.werte[i].p)))
                    objekte.push_back(o);
        if (objekte.empty())
            continue;
        std::vector<std::unique_ptr<FixMe>> eigene;
        std::vector<unsigned int> vorher;
        for (Fachobjekt* o : objekte) {
            eigene.push_back(std::make_unique<FixMe>(o));
            vorher.push_back(Pins(o));
        }
        int32_t const rc = e->rufe(a.argumente);
        for (std::size_t i = 0; i < objekte.size(); ++i)
            EXPECT_EQ(Pins(objekte[i]), vorher[i]) << e->name << (rc == 0 ? "" : " (failed)");
        if (rc == 0)
            a.GibErgebnisFrei();
        else
            VerdilObjekt_Vernichte(a.exc, nullptr);
        ++geprueft;
    }
    EXPECT_GT(geprueft, 40);
}

// The header's line of every function that hands out a handle ends in whose it
// is, as its row's kind says: "(new)" for a new object, date or coordinate,
// "(lent)" for a lent handle or address; no other line claims either.
TEST(StdCTabelle, TheHeaderSaysOfEveryHandleHandedOutWhetherItIsNewOrLent)
{
    std::ifstream kopf(VERDIL_STDC_KOPF);
    ASSERT_TRUE(kopf) << VERDIL_STDC_KOPF;
    std::map<std::string, std::string> kommentare; // function: the line above it
    std::string vorige;
    for (std::string zeile; std::getline(kopf, zeile);) {
        std::size_t const name = zeile.find(' ');
        std::size_t const klammer = zeile.find('(');
        if (zeile.rfind("int32_t ", 0) == 0 && klammer != std::string::npos)
            kommentare[zeile.substr(name + 1, klammer - name - 1)] = vorige;
        vorige = zeile;
    }
    int geprueft = 0;
    for (auto const& e : StdCManifest::kEintraege) {
        if (e.slot < 0)
            continue;
        std::string erwartet;
        for (auto const& p : VerdilTest::LiesTabellenparameter(e.parameter)) {
            if (p.richtung != '>' && !p.IstFeld())
                continue;
            std::string const art = p.IstFeld() ? p.art.substr(5) : p.art;
            if (art == "neu" || art == "datum" || art == "koord")
                erwartet = "(new) */";
            else if (art == "geliehen" || art == "fachobjekt" || art == "adresse")
                erwartet = "(lent) */";
        }
        auto const kommentar = kommentare.find(e.name);
        ASSERT_NE(kommentar, kommentare.end()) << e.name;
        std::string const& k = kommentar->second;
        bool const neu = k.size() >= 8 && k.compare(k.size() - 8, 8, "(new) */") == 0;
        bool const geliehen = k.size() >= 9 && k.compare(k.size() - 9, 9, "(lent) */") == 0;
        if (erwartet.empty()) {
            EXPECT_FALSE(neu || geliehen) << e.name << ": " << k;
        } else {
            EXPECT_TRUE(k.size() >= erwartet.size() && k.compare(k.size() - erwartet.size(), erwartet.size(), erwartet) == 0)
                << e.name << ": " << k;
            ++geprueft;
        }
    }
    EXPECT_GE(geprueft, 243);
}

TEST(StdCTabelle, TheLibraryExportsExactlyTheBuiltRows)
{
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&VerdilCErzeugeText), &info), 0);
    std::string const befehl = std::string("nm -D --defined-only ") + info.dli_fname;
    std::unique_ptr<FILE, int (*)(FILE*)> aus(popen(befehl.c_str(), "r"), &pclose);
    ASSERT_TRUE(aus);
    std::set<std::string> exportiert;
    char zeile[512];
    while (std::fgets(zeile, sizeof zeile, aus.get())) {
        std::istringstream z(zeile);
        std::string adresse, typ, name;
        if (z >> adresse >> typ >> name && typ != "A")
            exportiert.insert(name);
    }
    std::set<std::string> tabelle;
    for (auto const& e : StdCManifest::kEintraege)
        tabelle.insert(e.name);
    EXPECT_EQ(exportiert, tabelle);
    EXPECT_EQ(StdCManifest::kZeilenInDerTabelle, 1006);
}

} // namespace
