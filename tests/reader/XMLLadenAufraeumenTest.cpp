// Every object a load makes ends in a dataset or is destroyed before the load
// returns: when a member element fills no object the identifier scan made,
// when the load fails or is cancelled halfway, on the loading thread or with
// workers, with or without the pre-scan, and with a page pool so small that
// the objects go out of memory while the load runs.

#include "Abbruchsignal.h"
#include "AnyType.h"
#include "Ausnahme.h"
#include "Fachobjekt.h"
#include "Menge.h"
#include "PasIdentifizierer.h"
#include "Umgebung.h"
#include "platform/LebendeObjekte.h"
#include "reader/Lesermeldungen.h"
#include "reader/XMLEingabeKonverterPruefer.h"
#include "support/PasPruefer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace Verdil;
using VerdilTest::kKennung2019;
using VerdilTest::Mitglied;

namespace {

std::string Werte(int anzahl)
{
    std::string text;
    for (int i = 0; i < anzahl; ++i)
        text += Mitglied("<Wertetest gml:id=\"w" + std::to_string(i) + "\"><Pflicht>p</Pflicht></Wertetest>");
    return text;
}

// A member wrapped in a second member element: the scan makes its object, the
// fill reads no member there.
std::string Verpackt(std::string const& id)
{
    return Mitglied(Mitglied("<Wertetest_Ziel gml:id=\"" + id + "\"><t>innen</t></Wertetest_Ziel>"));
}

// Cancels at the n-th question after the log has announced the pass.
class AbbruchImDurchgang : public Abbruchsignal {
public:
    AbbruchImDurchgang(Mithoerer const& hoerer, char const* durchgang, int n)
        : m_Hoerer(hoerer), m_pDurchgang(durchgang), m_nRest(n)
    {
    }
    bool Empfange() override
    {
        for (; !m_bBegonnen && m_nGelesen < m_Hoerer.meldungen.size(); ++m_nGelesen)
            m_bBegonnen = m_Hoerer.meldungen[m_nGelesen].text.find(m_pDurchgang) != std::string::npos;
        return m_bBegonnen && --m_nRest <= 0;
    }

private:
    Mithoerer const& m_Hoerer;
    char const* m_pDurchgang;
    int m_nRest;
    std::size_t m_nGelesen = 0;
    bool m_bBegonnen = false;
};

struct Art {
    unsigned threads;
    bool vorab;
    bool sax;
};

struct Abbruch {
    char const* durchgang = nullptr;
    int n = 0;
};

Art const kArten[] = {{0, false, true}, {0, true, true}, {4, false, true}, {4, true, true}, {0, false, false}};

class XMLLadenAufraeumenTest : public VerdilTest::Leserfixture {
protected:
    void TearDown() override
    {
        P::Vorabscannen(true);
        VerdilTest::Leserfixture::TearDown();
    }
    void LadeGanz(std::string const& mitglieder, Art const& art, Abbruch abbruch = {})
    {
        P::Vorabscannen(art.vorab);
        Umgebung::m_nNumThreads = art.threads;
        Leser(VerdilTest::UmlDokument(19, kKennung2019, mitglieder));
        P::Parsemethode(*m_Leser, art.sax);
        P::Fadenweise(*m_Leser, art.threads != 0);
        AbbruchImDurchgang* signal =
            abbruch.durchgang != nullptr ? new AbbruchImDurchgang(*hoerer, abbruch.durchgang, abbruch.n) : nullptr;
        Abbruchsignal* vorher = signal != nullptr ? Umgebung::Registriere(signal) : nullptr;
        try {
            Lade();
        } catch (Ausnahme const&) {
        }
        if (signal != nullptr) {
            EXPECT_TRUE(m_Leser->IstAbgebrochen());
            Umgebung::Registriere(vorher);
            signal->Vernichte();
        }
    }
    // Kernel objects one load leaves alive once its dataset, reader and input
    // are gone.
    long Rest(std::string const& mitglieder, Art const& art, Abbruch abbruch = {})
    {
        auto einmal = [&]() {
            LadeGanz(mitglieder, art, abbruch);
            m_Bestand.reset();
            m_Leser.reset();
            m_Eingabe.reset();
        };
        // The catalogue configures its types on first use.
        einmal();
        long const vorher = static_cast<long>(Plattform::LebendeObjekte::GibAnzahl());
        einmal();
        return static_cast<long>(Plattform::LebendeObjekte::GibAnzahl()) - vorher;
    }
};

} // namespace

TEST_F(XMLLadenAufraeumenTest, NoObjectOfALoadOutlivesItsDatasetAndReader)
{
    struct Fall {
        char const* was;
        std::string mitglieder;
    } const faelle[] = {
        {"members wrapped twice", Werte(3) + Verpackt("z1") + Werte(2) + Verpackt("z2")},
        // The identifier pass refuses the unknown type and the load ends.
        {"a failing member", Werte(5) + Mitglied("<Keine_Objektart gml:id=\"k1\"/>") + Werte(3)},
        {"plain members", Werte(5)},
    };
    for (Fall const& f : faelle)
        for (Art const& art : kArten) {
            SCOPED_TRACE(std::string(f.was) + " threads " + std::to_string(art.threads) + " pre-scan " +
                         std::to_string(art.vorab) + " SAX " + std::to_string(art.sax));
            EXPECT_EQ(Rest(f.mitglieder, art), 0);
        }
}

TEST_F(XMLLadenAufraeumenTest, ACancelledLoadLeavesNoObjectBehind)
{
    // Cancelled in the identifier pass or the fill, at different members.
    std::string const mitglieder = Werte(60);
    Abbruch const abbrueche[] = {{Lesermeldung::kStarteErzeugung, 10},
                                 {Lesermeldung::kStarteBefuellung, 1},
                                 {Lesermeldung::kStarteBefuellung, 30}};
    for (Art const& art : kArten)
        for (Abbruch const& abbruch : abbrueche) {
            SCOPED_TRACE("threads " + std::to_string(art.threads) + " pre-scan " + std::to_string(art.vorab) +
                         " SAX " + std::to_string(art.sax) + " cancel after " + abbruch.durchgang + " at " +
                         std::to_string(abbruch.n));
            EXPECT_EQ(Rest(mitglieder, art, abbruch), 0);
        }
}

TEST_F(XMLLadenAufraeumenTest, ASmallPagePoolLeavesNoObjectBehind)
{
    // The scan's objects go out of memory before the fill takes them.
    struct Seitenpool {
        unsigned const vorher = Umgebung::m_nPagePoolSize;
        ~Seitenpool() { PasIdentifiziererZugriff::Neustart(vorher); }
    } pool;
    PasIdentifiziererZugriff::Neustart(8);
    std::string const mitglieder = Werte(1500) + Verpackt("z1") + Werte(1500) + Verpackt("z2");
    for (Art const& art : {kArten[0], kArten[3]}) {
        SCOPED_TRACE("threads " + std::to_string(art.threads) + " pre-scan " + std::to_string(art.vorab));
        EXPECT_EQ(Rest(mitglieder, art), 0);
    }
}

TEST_F(XMLLadenAufraeumenTest, AnObjectNoMemberFillsStaysWhileAMemberRefersToIt)
{
    // The reference holds it, as before; only objects nothing names go.
    std::string const mitglieder =
        Mitglied("<Wertetest gml:id=\"w1\"><Pflicht>p</Pflicht><r xlink:href=\"#z1\"/></Wertetest>") +
        Verpackt("z1") + Verpackt("z2");
    // The DOM way makes no object for a member wrapped twice.
    for (Art const& art : {kArten[0], kArten[1], kArten[2], kArten[3]}) {
        SCOPED_TRACE("threads " + std::to_string(art.threads) + " pre-scan " + std::to_string(art.vorab));
        LadeGanz(mitglieder, art);
        ASSERT_NE(m_Bestand, nullptr);
        Fachobjekt* w1 = m_Bestand->Suche(Text("w1"));
        ASSERT_NE(w1, nullptr);
        AnyType const* r = w1->Gib(Text("r"));
        EXPECT_EQ(r->GibText().AlsString(), "FachobjektMenge[z1]");
        // It lies in no dataset, so the dataset does not free it.
        ASSERT_EQ(r->GibAnzahl(), 1u);
        Fachobjekt* z1 = *r->Gib<Menge<PasIdentifizierer>>().begin();
        ASSERT_NE(z1, nullptr);
        EXPECT_EQ(z1->GibDatenbestand(), nullptr);
        z1->Vernichte();
    }
}
