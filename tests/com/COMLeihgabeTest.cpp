// Every method whose row lends its result, that result freed by a client through
// CVerdilObjekt_Vernichte (support/Leihgaben.h), as through the C interface:
// what another owns refuses and stays, and its owner lends it again; a domain
// object leaves its dataset; the client's own goes, and its lender never hands
// it out again. Nothing aborts and nothing else is freed.

#include "COMProbe.h"
#include "Manifeste.h"
#include "support/Leihgaben.h"
#include "support/Ordner.h"

#include <VerdilObjekt.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Verdil;
using VerdilTest::Leihfolge;

// A call of the method with the samples, and the owners the row lends from.
struct COMLeihaufruf : VerdilTest::Tabellenaufruf<intptr_t, COMManifest::Argumente> {
    COMLeihaufruf(COMManifest::Eintrag const& e, COMTest::COMProbe& probe, VerdilTest::Leihvorrat& vorrat)
        : Tabellenaufruf(e.parameter, 0, probe, -1, {}, false)
    {
        vorrat.Richte(std::string(e.name).substr(1),
                      {parameter, argumente, [this](std::string const& t) { return Text(t); }});
    }
    ~COMLeihaufruf()
    {
        for (BSTR t : texte)
            SysFreeString(t);
    }
    void* Text(std::string const& inhalt)
    {
        texte.push_back(COMTest::NeuerBSTR(inhalt));
        return texte.back();
    }
    // The lent handle: the result, or the first element of the array.
    void* Geliehen() const { return Feld() != nullptr ? reinterpret_cast<void*>(feld[0]) : Ergebniszeiger(); }
    void* Erneut(COMManifest::Eintrag const& e, IVerdilCOM* com)
    {
        ergebnis.fill(VerdilTest::kTabellenmuster);
        feld.fill(0);
        exc = 0;
        EXPECT_EQ(e.rufe(com, argumente), S_OK);
        return Geliehen();
    }

    std::vector<BSTR> texte;
};

class COMLeihgabe : public COMTest::VerdilCOMTest {};

TEST_F(COMLeihgabe, AClientsFreeOfALentHandleFreesOnlyWhatIsItsOwn)
{
    Verdil::Testhilfe::Arbeitsordner arbeit;
    int geprueft = 0;
    for (auto const& e : COMManifest::kEintraege) {
        if (!e.gebaut || !VerdilTest::LeihtErgebnis(e.parameter))
            continue;
        SCOPED_TRACE(e.name);
        Leihfolge const folge = VerdilTest::GibLeihfolge(std::string(e.name).substr(1));
        COMTest::COMProbe probe(e.name);
        VerdilTest::Leihvorrat vorrat;
        COMLeihaufruf a(e, probe, vorrat);
        if (e.rufe(m_pCom, a.argumente) != S_OK) {
            ADD_FAILURE() << "the call fails: " << std::hex << Code(a.exc);
            Vernichte(a.exc);
            continue;
        }
        void* const h = a.Geliehen();
        if (folge == Leihfolge::Nie) {
            EXPECT_EQ(h, nullptr);
            continue;
        }
        if (h == nullptr || !VerdilTest::IstLebend(h)) {
            ADD_FAILURE() << "the method lends nothing alive with its samples";
            continue;
        }
        VerdilTest::PruefeFreigabe(
            folge, h,
            [this](void* handle) {
                intptr_t exc = 0;
                HRESULT const hr = m_pCom->CVerdilObjekt_Vernichte(reinterpret_cast<intptr_t>(handle), &exc);
                uint32_t const code = exc != 0 ? Code(exc) : 0;
                Vernichte(exc);
                EXPECT_EQ(static_cast<uint32_t>(hr), code);
                return code;
            },
            [&] { return a.Erneut(e, m_pCom); });
        ++geprueft;
    }
    EXPECT_GE(geprueft, 70);
}

} // namespace
