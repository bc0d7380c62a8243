// The environment's texts of enumeration values: each selector reaches its
// enumeration's texts, with that enumeration's fallback for a value outside it.

#include "AufzaehlungenBasis.h"
#include "AufzaehlungenKoordRefSys.h"
#include "AufzaehlungenTypen.h"
#include "AufzaehlungenUmgebung.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahme.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <string>

using namespace Verdil;

TEST(Textzuwert, EachSelectorGivesItsEnumerationsTextAndItsFallback)
{
    struct Fall {
        eAufzaehlungen aufzaehlung;
        int wert;
        std::string text;
    };
    Fall const faelle[] = {
        {auf_eTyp, typ_koordinate, AlsText(typ_koordinate).AlsString()},
        {auf_eKoordRefSys, krs_ETRS89_UTM32, AlsText(krs_ETRS89_UTM32).AlsString()},
        {auf_eKoordRefSys, 99999, "<unbekannt>"},
        {auf_eMeldTyp, mt_warnung, AlsText(mt_warnung).AlsString()},
        {auf_eEinstellung, es_TimeoutFaktor, AlsText(es_TimeoutFaktor).AlsString()},
        {auf_eAufzaehlungen, auf_eTyp, "eTyp"},
        {static_cast<eAufzaehlungen>(29), 0, "<unbekannt>"},
        {static_cast<eAufzaehlungen>(-1), 0, "<unbekannt>"},
    };
    for (Fall const& f : faelle)
        EXPECT_EQ(Umgebung::GibTextZuWert(f.aufzaehlung, f.wert).AlsString(), f.text)
            << f.aufzaehlung << " " << f.wert;
    // An exception code the kernel does not name is given as its number.
    EXPECT_EQ(Umgebung::GibTextZuWert(auf_eAusnTyp, 0x12345).AlsString(),
              AlsText(static_cast<eAusnTyp>(0x12345)).AlsString());
    EXPECT_NE(Umgebung::GibTextZuWert(auf_eAusnTyp, 0x12345).AlsString(), "<unbekannt>");
}
