// The report of objects not freed, written through the message logger.

#include "support/ObjektbasisProbe.h"

#include "Protokollant.h"
#include "Umgebung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::ProbeObjekt;

namespace {

class Sammler : public Protokollant {
public:
    void Melde(int nummer, Text const& text, eMeldTyp typ) override
    {
        EXPECT_EQ(nummer, -1);
        EXPECT_EQ(typ, mt_info);
        zeilen.push_back(text.AlsString());
    }
    Text GibKlassenname() const override { return Text("Sammler"); }
    std::vector<std::string> zeilen;
};

std::string Zeile(std::string name, uint64_t nummer)
{
    std::string n = std::to_string(nummer);
    name.resize(32 > name.size() ? 32 : name.size(), ' ');
    return name + std::string(n.size() < 12 ? 12 - n.size() : 0, ' ') + n;
}

constexpr char kTitel[] = "Statistik nicht befreiter Objekte:";
std::string const kKopf = "\n" + Zeile("Klassenname", 0).substr(0, 32) + std::string(9, ' ') + "OID";

class ObjektReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_pVorher = Umgebung::Registriere(&m_sammler, pt_meldungen);
        m_bVorher = Umgebung::m_bMemHole;
        Umgebung::m_bMemHole = true;
        VerdilObjekt::Report(0, true); // start from an empty tracking table
        m_sammler.zeilen.clear();
    }
    void TearDown() override
    {
        for (ProbeObjekt* o : m_vObjekte) {
            o->Schuetze(false);
            o->Vernichte();
        }
        Umgebung::m_bMemHole = m_bVorher;
        Umgebung::Registriere(m_pVorher, pt_meldungen);
    }
    ProbeObjekt* Neu(std::string name = "ProbeObjekt")
    {
        m_vObjekte.push_back(ProbeObjekt::Erzeuge(true, std::move(name)));
        return m_vObjekte.back();
    }
    Sammler m_sammler;
    Protokollant* m_pVorher = nullptr;
    bool m_bVorher = false;
    std::vector<ProbeObjekt*> m_vObjekte;
};

} // namespace

TEST_F(ObjektReport, WritesHeaderLinesAndTheLimit)
{
    for (int i = 0; i < 5; ++i)
        Neu();
    VerdilObjekt::Report(2, false);
    std::vector<std::string> const erwartet = {
        kTitel, kKopf, Zeile("ProbeObjekt", m_vObjekte[0]->GibIdentifizierer()),
        Zeile("ProbeObjekt", m_vObjekte[1]->GibIdentifizierer()), "Beschränke Ausgabe auf 2 Objekte."};
    EXPECT_EQ(m_sammler.zeilen, erwartet);
}

TEST_F(ObjektReport, LimitZeroWritesOnlyTitleAndLimit)
{
    Neu();
    VerdilObjekt::Report(0, false);
    std::vector<std::string> const erwartet = {kTitel, "Beschränke Ausgabe auf 0 Objekte."};
    EXPECT_EQ(m_sammler.zeilen, erwartet);
}

TEST_F(ObjektReport, EmptyingComesLastAndLeavesAnEmptyTable)
{
    Neu();
    VerdilObjekt::Report(10, true);
    ASSERT_FALSE(m_sammler.zeilen.empty());
    EXPECT_EQ(m_sammler.zeilen.back(), "Entleere Objekttabelle...");
    m_sammler.zeilen.clear();
    VerdilObjekt::Report(10, false);
    EXPECT_EQ(m_sammler.zeilen, std::vector<std::string>{kTitel});
}

TEST_F(ObjektReport, LeavesOutProtectedCatalogueObjectsAndLongNamesGrowTheField)
{
    Neu("Version")->Schuetze(true);
    Neu("Objektart"); // not protected: listed
    std::string const lang(40, 'X');
    Neu(lang);
    VerdilObjekt::Report(10, false);
    std::vector<std::string> const erwartet = {
        kTitel, kKopf, Zeile("Objektart", m_vObjekte[1]->GibIdentifizierer()),
        lang + Zeile("", m_vObjekte[2]->GibIdentifizierer()).substr(32)};
    EXPECT_EQ(m_sammler.zeilen, erwartet);
}

TEST_F(ObjektReport, ObjectsLeaveTheTableEvenWhenTrackingWasSwitchedOff)
{
    ProbeObjekt* a = Neu();
    Umgebung::m_bMemHole = false;
    a->Vernichte();
    m_vObjekte.clear();
    Umgebung::m_bMemHole = true;
    VerdilObjekt::Report(10, false);
    EXPECT_EQ(m_sammler.zeilen, std::vector<std::string>{kTitel});
}

TEST_F(ObjektReport, TrackingOffWritesOneLine)
{
    Umgebung::m_bMemHole = false;
    VerdilObjekt::Report(10, true);
    EXPECT_EQ(m_sammler.zeilen,
              std::vector<std::string>{"Protokollierung der VerdilObjekte ist deaktiviert..."});
}

TEST_F(ObjektReport, WithoutTrackingTableSaysItIsEmpty)
{
    if (ProbeObjekt::GibEintragsanzahl() != 0)
        GTEST_SKIP() << "Objekttabelle nicht leer";
    VerdilObjekt::LeereObjekttabelle();
    VerdilObjekt::Report(10, true);
    std::vector<std::string> const erwartet = {kTitel, "Objekttabelle ist leer."};
    EXPECT_EQ(m_sammler.zeilen, erwartet);
}
