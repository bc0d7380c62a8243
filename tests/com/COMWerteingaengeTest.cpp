// Every way into a value of the COM server, from its rows (support/Werteingaenge.h),
// as through the C interface: what a value or an object takes, it owns as a copy
// or a share of its own.

#include "COMProbe.h"
#include "Manifeste.h"
#include "support/Werteingaenge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class COMWerteingaenge : public COMTest::VerdilCOMTest {};

TEST_F(COMWerteingaenge, WhatAValueOrAnObjectTakesItOwnsWhoeverGoesFirst)
{
    std::vector<BSTR> texte;
    VerdilTest::Werteingangsfassade fassade;
    for (auto const& e : COMManifest::kEintraege)
        if (e.gebaut)
            fassade.zeilen.push_back({std::string(e.name).substr(1), e.parameter,
                                      [this, rufe = e.rufe](VerdilTest::Tabellenargumente const& t) {
                                          COMManifest::Argumente a;
                                          a.werte = t.werte;
                                          return static_cast<int32_t>(rufe(m_pCom, a));
                                      }});
    fassade.text = [&](std::string const& inhalt) {
        std::u16string einheiten;
        for (char c : inhalt)
            einheiten.push_back(static_cast<unsigned char>(c));
        texte.push_back(SysAllocStringLen(einheiten.data(), static_cast<uint32_t>(einheiten.size())));
        return static_cast<void*>(texte.back());
    };
    EXPECT_GE(VerdilTest::PruefeWerteingaenge(fassade), 150);
    for (BSTR t : texte)
        SysFreeString(t);
}

} // namespace
