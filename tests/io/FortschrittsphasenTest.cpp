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
#include "Textpuffer.h"
#include "Umgebung.h"
#include "XMLAusgabeKonverter.h"
#include "XMLEingabeKonverter.h"
#include "support/Halter.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// Every report of progress, in order.
class Fortschrittsschreiber : public Fortschrittswaechter {
public:
    void Melde(int wert, eFortTyp typ) override { meldungen.emplace_back(typ, wert); }
    std::vector<std::pair<eFortTyp, int>> meldungen;
};

// The reports of a load, up to its end.
template <class Leser>
std::vector<std::pair<eFortTyp, int>> Fortschritt(Eingabe* eingabe)
{
    Halter<Fortschrittsschreiber> schreiber(new Fortschrittsschreiber);
    Fortschrittswaechter* vorher = Umgebung::Registriere(schreiber.get());
    Halter<Leser> leser(Leser::Erzeuge(eingabe));
    Halter<Datenbestand> bestand;
    try {
        bestand.reset(leser->Lade(nullptr, nullptr));
    } catch (...) {
        Umgebung::Registriere(vorher);
        throw;
    }
    Umgebung::Registriere(vorher);
    EXPECT_NE(bestand, nullptr);
    return schreiber->meldungen;
}

// No value above a hundred, and the load's last report its end.
void PruefeRahmen(std::vector<std::pair<eFortTyp, int>> const& m)
{
    ASSERT_GE(m.size(), 3u);
    EXPECT_EQ(m.front(), std::make_pair(ft_start, 0));
    EXPECT_EQ(m.back(), std::make_pair(ft_ende, 0));
    for (auto const& [typ, wert] : m) {
        EXPECT_GE(wert, 0);
        EXPECT_LE(wert, 100);
    }
}

} // namespace

// A CTE load runs two sweeps, the records' passes and the identifiers'
// adjustment, each from its start up to a hundred per cent step by step;
// however many records its lines hold, whether the types of its records
// take identifiers from their keys or not, whether a prefix pass runs before
// the others (1.015) and whether a record number comes twice, so that the
// adjustment finds fewer objects than records.
TEST(Fortschrittsphasen, EachSweepOfACTELoadRisesToAHundredAndNoFurther)
{
    std::string const kopf = "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('T'),'1');\n"
                             "FILE_NAME('t.cte','2026-12-17T10:00:00',('Ute'),('Tevo'),'VERDIL 1','Verdil','');\n"
                             "FILE_SCHEMA(('VIAKAT 2.019'));\nENDSEC;\nDATA;\n";
    std::string eineZeile;
    for (int n = 1; n <= 40; ++n)
        eineZeile += "#" + std::to_string(n) + "=WERTETEST_ZIEL('z');";
    struct Fall {
        char const* name;
        std::string text; // empty: the sample file of the name
        char const* datei = "netz-2019.cte";
    } const faelle[] = {
        {"the sample file", ""},
        {"many records on one line", kopf + eineZeile + "\nENDSEC;\nEND-ISO-10303-21;\n"},
        {"one key table entry", kopf + "#1 = STRASSENKLASSE('A','Bundesautobahn');\nENDSEC;\nEND-ISO-10303-21;\n"},
        {"a record number twice",
         kopf + "#1 = STRASSENKLASSE('A','Bundesautobahn');\n#1 = STRASSENKLASSE('B','Bundesstrasse');\n" +
             "ENDSEC;\nEND-ISO-10303-21;\n"},
        {"the 1.015 sample, with its prefix pass", "", "beispiel-1015.cte"},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Halter<Textpuffer> puffer;
        Halter<Eingabe> eingabe;
        if (f.text.empty()) {
            eingabe.reset(DateiEingabe::Erzeuge(Text(std::string(Testhilfe::kCTEDaten) + "/" + f.datei)));
        } else {
            puffer.reset(Textpuffer::Erzeuge(Text(f.text)));
            eingabe.reset(puffer->GibEingabe());
        }
        std::vector<std::pair<eFortTyp, int>> const m = Fortschritt<CTEEingabeKonverter>(eingabe.get());
        PruefeRahmen(m);
        std::vector<int> enden; // the last value of each sweep
        for (std::size_t i = 0; i < m.size(); ++i) {
            if (m[i].first == ft_schritt) {
                int const davor = m[i - 1].first == ft_start ? 0 : m[i - 1].second;
                EXPECT_GT(m[i].second, davor) << "report " << i;
            } else if (i > 0) {
                enden.push_back(m[i - 1].first == ft_schritt ? m[i - 1].second : 0);
            }
            if (m[i].first == ft_start) {
                EXPECT_EQ(m[i].second, 0) << "report " << i;
            }
        }
        EXPECT_EQ(enden, (std::vector<int>{100, 100}));
        if (!f.text.empty() || std::string(f.datei) != "netz-2019.cte")
            continue;
        // The sample's 15 lines hold 4 records: each of the 2 passes takes
        // 100 / 30 per record and the end marker, and comes up to its half
        // in one step at its end.
        std::vector<int> erwartet;
        for (int v = 1; v <= 16; ++v)
            erwartet.push_back(v);
        erwartet.push_back(50);
        for (int v = 51; v <= 66; ++v)
            erwartet.push_back(v);
        erwartet.push_back(100);
        std::vector<int> saetze;
        for (std::size_t i = 1; i < m.size() && m[i].first == ft_schritt; ++i)
            saetze.push_back(m[i].second);
        EXPECT_EQ(saetze, erwartet);
    }
}

// The XML load's passes share its progress as they go, and may fall back
// from one to the next: the last of them rises from the second's 30 by 68.5
// less what its accumulator keeps, and ends the passes' progress. The
// geometry's sweeps follow, each from its start.
TEST(Fortschrittsphasen, AnXMLLoadEndsItsPassesBelowAHundred)
{
    Halter<DateiEingabe> eingabe(DateiEingabe::Erzeuge(Text(std::string(Testhilfe::kBeispieldaten) + "/netz-2019.xml")));
    std::vector<std::pair<eFortTyp, int>> const m = Fortschritt<XMLEingabeKonverter>(eingabe.get());
    PruefeRahmen(m);
    auto const ende = std::find_if(m.begin(), m.end(), [](auto const& r) { return r.first == ft_ende; });
    ASSERT_TRUE(ende != m.begin() && ende != m.end());
    ASSERT_EQ((ende - 1)->first, ft_schritt);
    EXPECT_GE((ende - 1)->second, 97);
    EXPECT_LE((ende - 1)->second, 98);
}
