// A host thread that changes settings while another thread loads: the settings
// a host may change are atomic (texts under a lock), so that the load reads
// each one whole and nothing races (the thread build runs it under
// ThreadSanitizer). Each setting is set to the value it holds, so that the load
// gives what it gives without the changes.

#include "Ausnahme.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/Beispielvervielfachung.h"
#include "support/Bestandsabzug.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;

namespace {

class EinstellungenWaehrendLaden : public VerdilTest::Leserfixture {
protected:
    // Every numbered setting of a number or a switch, and some texts, each set
    // to what it holds; those refused at run time are passed over.
    static void SetzeAlleWieSie()
    {
        for (int n = 0; n <= es_MaxAntwort; ++n) {
            auto const e = static_cast<eEinstellung>(n);
            eAufzaehlungen art;
            try {
                switch (Umgebung::GibTyp(e, art)) {
                case typ_boolean:
                    Umgebung::SetzeEinstellung<bool>(e, Umgebung::GibEinstellung<bool>(e));
                    break;
                case typ_integer:
                    Umgebung::SetzeEinstellung<int>(e, Umgebung::GibEinstellung<int>(e));
                    break;
                case typ_double:
                    Umgebung::SetzeEinstellung<double>(e, Umgebung::GibEinstellung<double>(e));
                    break;
                default:
                    break;
                }
            } catch (Ausnahme const&) {
            }
        }
        // Texts the load or the geometry reads, besides those only kept.
        for (eEinstellung e : {es_SRSPraefix, es_Referenzpraefix, es_XMLSchema, es_ProfilNamensraum,
                               es_Dokumentation, es_Geometrieformat, es_FbFehlerbehandlung})
            Umgebung::SetzeEinstellung<Text>(e, Umgebung::GibEinstellung<Text>(e));
    }
    Datenbestand* LadeMit(std::string const& dokument, unsigned threads)
    {
        Umgebung::m_nNumThreads = threads;
        Leser(dokument);
        P::Fadenweise(*m_Leser, threads != 0);
        return Lade();
    }
};

} // namespace

TEST_F(EinstellungenWaehrendLaden, SettingsChangedOnAnotherThreadLeaveTheLoadAsItIs)
{
    std::string const dokument = VerdilTest::VervielfachtesBeispiel(40);
    Datenbestand* ruhig = LadeMit(dokument, 2);
    ASSERT_NE(ruhig, nullptr);
    std::vector<std::string> const soll = VerdilTest::BestandsabzugOhneNummern(ruhig);

    std::atomic<bool> fertig{false};
    std::atomic<int> runden{0};
    std::thread wirt([&] {
        while (!fertig.load()) {
            SetzeAlleWieSie();
            ++runden;
        }
    });
    for (int lauf = 0; lauf < 3; ++lauf) {
        Datenbestand* bestand = LadeMit(dokument, 2);
        ASSERT_NE(bestand, nullptr);
        EXPECT_TRUE(VerdilTest::BestandsabzugOhneNummern(bestand) == soll) << "load " << lauf + 1;
    }
    fertig = true;
    wirt.join();
    EXPECT_GT(runden.load(), 0);
}
