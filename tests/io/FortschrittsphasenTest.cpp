// Every long operation names its phase: whenever it reports a step of its
// progress, the status line says what runs, so that a host's progress line
// always has its label (the CTE writer and the emptying of a dataset reported
// steps under no status).

#include "CTEAusgabeKonverter.h"
#include "CTEEingabeKonverter.h"
#include "DateiAusgabe.h"
#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Fortschrittswaechter.h"
#include "Protokollant.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// The status line as it stands.
class Statusmerker : public Protokollant {
public:
    void Melde(int, Text const& text, eMeldTyp) override { status = text.AlsString(); }
    Text GibKlassenname() const override { return Text("Statusmerker"); }
    std::string status;
};

// The phases of the steps reported, and the steps reported under no status.
class Phasenmerker : public Fortschrittswaechter {
public:
    explicit Phasenmerker(Statusmerker const& s) : m_Status(s) {}
    void Melde(int, eFortTyp typ) override
    {
        if (typ != ft_schritt)
            return;
        if (m_Status.status.empty())
            ++ohne;
        else
            phasen.insert(m_Status.status);
    }
    std::set<std::string> phasen;
    int ohne = 0;

private:
    Statusmerker const& m_Status;
};

} // namespace

TEST(Fortschrittsphasen, EveryProgressStepOfALongOperationHasItsPhase)
{
    Testhilfe::Ordner ordner;
    Halter<Statusmerker> status(new Statusmerker);
    Halter<Phasenmerker> phasen(new Phasenmerker(*status));
    Protokollant* statusVorher = Umgebung::Registriere(status.get(), pt_statuszeilen);
    Fortschrittswaechter* fortschrittVorher = Umgebung::Registriere(phasen.get());
    std::string const cte = ordner.Unter("netz.cte"), xml = ordner.Unter("netz.xml");
    {
        Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml")));
        Halter<XMLEingabeKonverter> leser(XMLEingabeKonverter::Erzeuge(eingabe.get()));
        leser->ValidiereSchema(false);
        Halter<Datenbestand> bestand(leser->Lade(nullptr, nullptr));
        ASSERT_NE(bestand, nullptr);
        for (std::string const& pfad : {xml, cte}) {
            Halter<DateiAusgabe> ausgabe(DateiAusgabe::Erzeuge(Text(pfad)));
            if (pfad == cte) {
                Halter<CTEAusgabeKonverter> schreiber(CTEAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Entlade(bestand.get());
            } else {
                Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
                schreiber->Entlade(bestand.get());
            }
        }
        Halter<DateiEingabe> wieder(DateiEingabe::Erzeuge(Text(cte)));
        Halter<CTEEingabeKonverter> cteLeser(CTEEingabeKonverter::Erzeuge(wieder.get()));
        Halter<Datenbestand> zurueck(cteLeser->Lade(nullptr, nullptr));
        ASSERT_NE(zurueck, nullptr);
        // Both datasets are emptied as they go, each with its progress.
    }
    Umgebung::Registriere(fortschrittVorher);
    Umgebung::Registriere(statusVorher, pt_statuszeilen);
    EXPECT_EQ(phasen->ohne, 0);
    for (char const* phase : {"Entlade Fachobjekte in die CTE-Datei...", "Leere Datenbestand..."})
        EXPECT_EQ(phasen->phasen.count(phase), 1u) << phase;
}
