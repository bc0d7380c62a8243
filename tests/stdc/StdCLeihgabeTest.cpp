// Every function whose row lends its result, that result freed by a host through
// VerdilObjekt_Vernichte (support/Leihgaben.h): what another owns refuses and
// stays, and its owner lends it again; a domain object leaves its dataset; the
// host's own goes, and its lender never hands it out again. Nothing aborts and
// nothing else is freed.

#include "Manifest.h"
#include "support/Leihgaben.h"
#include "support/Ordner.h"
#include "support/StdCFassadenprobe.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Verdil;
using VerdilTest::Leihfolge;

// A call of the row with the samples, and the owners the row lends from.
struct Leihaufruf : VerdilTest::Tabellenaufruf<void*, StdCManifest::Argumente> {
    Leihaufruf(StdCManifest::Eintrag const& e, VerdilTest::StdCFassadenprobe& probe, VerdilTest::Leihvorrat& vorrat)
        : Tabellenaufruf(e.parameter, nullptr, probe, -1, {}, true)
    {
        vorrat.Richte(e.name, {parameter, argumente, [this](std::string const& t) { return Text(t); }});
    }
    ~Leihaufruf()
    {
        for (CText* t : texte)
            VerdilCBefreieText(&t);
    }
    void* Text(std::string const& inhalt)
    {
        texte.push_back(VerdilTest::NeuerCText(inhalt));
        return texte.back();
    }
    // The lent handle: the result, or the first element of the array.
    void* Geliehen() const { return Feld() != nullptr ? reinterpret_cast<void*>(feld[0]) : Ergebniszeiger(); }
    // The same call of the same owners once more: what it lends now.
    void* Erneut(StdCManifest::Eintrag const& e)
    {
        ergebnis.fill(VerdilTest::kTabellenmuster);
        feld.fill(0);
        exc = nullptr;
        EXPECT_EQ(e.rufe(argumente), 0);
        return Geliehen();
    }

    std::vector<CText*> texte;
};

uint32_t Code(void* exc)
{
    int32_t code = 0;
    void* inneres = nullptr;
    EXPECT_EQ(Ausnahme_GibCode(exc, &code, &inneres), 0);
    return static_cast<uint32_t>(code);
}

TEST(StdCLeihgabe, AHostsFreeOfALentHandleFreesOnlyWhatIsItsOwn)
{
    Verdil::Testhilfe::Arbeitsordner arbeit;
    int geprueft = 0;
    for (auto const& e : StdCManifest::kEintraege) {
        if (e.rufe == nullptr || !VerdilTest::LeihtErgebnis(e.parameter))
            continue;
        SCOPED_TRACE(e.name);
        Leihfolge const folge = VerdilTest::GibLeihfolge(e.name);
        VerdilTest::StdCFassadenprobe probe(e.name);
        VerdilTest::Leihvorrat vorrat;
        Leihaufruf a(e, probe, vorrat);
        if (e.rufe(a.argumente) != 0) {
            ADD_FAILURE() << "the call fails: " << std::hex << Code(a.exc);
            VerdilObjekt_Vernichte(a.exc, nullptr);
            continue;
        }
        void* const h = a.Geliehen();
        if (folge == Leihfolge::Nie) {
            EXPECT_EQ(h, nullptr);
            continue;
        }
        if (h == nullptr || !VerdilTest::IstLebend(h)) {
            ADD_FAILURE() << "the row lends nothing alive with its samples";
            continue;
        }
        VerdilTest::PruefeFreigabe(
            folge, h,
            [](void* handle) {
                void* exc = nullptr;
                int32_t const rc = VerdilObjekt_Vernichte(handle, &exc);
                uint32_t const code = exc != nullptr ? Code(exc) : 0;
                VerdilObjekt_Vernichte(exc, nullptr);
                EXPECT_EQ(static_cast<uint32_t>(rc), code);
                return code;
            },
            [&] { return a.Erneut(e); });
        ++geprueft;
    }
    EXPECT_GE(geprueft, 70);
}

} // namespace
