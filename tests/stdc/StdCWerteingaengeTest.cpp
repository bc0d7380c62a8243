// Every way into a value of the C interface, from its rows (support/Werteingaenge.h):
// what a value or an object takes, it owns as a copy or a share of its own.

#include "Manifest.h"
#include "VerdilStdC.h"
#include "support/Werteingaenge.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(StdCWerteingaenge, WhatAValueOrAnObjectTakesItOwnsWhoeverGoesFirst)
{
    std::vector<CText*> texte;
    VerdilTest::Werteingangsfassade fassade;
    for (auto const& e : StdCManifest::kEintraege)
        if (e.rufe != nullptr)
            fassade.zeilen.push_back(
                {e.name, e.parameter, [rufe = e.rufe](VerdilTest::Tabellenargumente const& t) {
                     StdCManifest::Argumente a;
                     a.werte = t.werte;
                     return rufe(a);
                 }});
    fassade.text = [&](std::string const& inhalt) {
        CText* t = VerdilCErzeugeText(static_cast<uint32_t>(inhalt.size() + 1));
        std::memcpy(static_cast<char*>(t->zeichen), inhalt.c_str(), inhalt.size() + 1);
        t->nLaenge = static_cast<uint32_t>(inhalt.size());
        texte.push_back(t);
        return static_cast<void*>(t);
    };
    EXPECT_GE(VerdilTest::PruefeWerteingaenge(fassade), 150);
    for (CText* t : texte)
        VerdilCBefreieText(&t);
}

} // namespace
