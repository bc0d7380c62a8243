// The readers make an object and give it its identifier in one step; it must
// end as the factory followed by SetzeObjektId leaves it: the answer, the
// identifier, the flags and pins, the dataset's entry under the identifier
// and whose own the object is in a worker's scope.

#include "AnyType.h"
#include "Datenbestand.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "SyncContainer.h"
#include "objects/Eigenbereich.h"
#include "support/Katalogobjekte.h"
#include "support/Txt.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

using namespace Verdil;
using VerdilTest::Txt;

namespace {

enum class Bereich { keiner, desBestands, einesAnderen };

struct BenanntFall {
    char const* name;
    bool imBestand;      // else a free object
    char const* kennung; // given to the new object
    char const* vergeben; // held by another object of the dataset beforehand, or null
    Bereich bereich;
    bool eingetragen; // the answer either way
};

void PrintTo(BenanntFall const& f, std::ostream* os)
{
    *os << f.name;
}

// What can be seen of a new object and its dataset.
struct Befund {
    bool antwort = false;
    std::string kennung;
    uint16_t flaggen = 0;
    uint32_t pins = 0;
    bool imBestand = false;
    bool gefunden = false;    // the dataset finds the object under its identifier
    bool eigenes = false;     // the worker's scope owns it (writes skip the section)
    bool fremdDrueben = false; // another thread takes it for another thread's own
    unsigned int anzahl = 0;
};

class FachobjektBenanntTest : public VerdilTest::Katalogobjekte,
                              public ::testing::WithParamInterface<BenanntFall> {
protected:
    // One run in a dataset of its own, made either way.
    Befund Mache(bool inEinemSchritt)
    {
        BenanntFall const& fall = GetParam();
        Objektart const* art = Objektart::Gib(Text("Wertetest"), m_Version.get());
        Objekthalter<Datenbestand> bestand(Datenbestand::Erzeuge(m_Version.get()));
        Objekthalter<Datenbestand> anderer(Datenbestand::Erzeuge(m_Version.get()));
        if (fall.vergeben != nullptr)
            bestand->FuegeHinzu(art)->SetzeObjektId(Text(fall.vergeben));
        Datenbestand* ziel = fall.imBestand ? bestand.get() : nullptr;
        std::optional<Eigenbereich> bereich;
        if (fall.bereich == Bereich::desBestands)
            bereich.emplace(bestand.get());
        else if (fall.bereich == Bereich::einesAnderen)
            bereich.emplace(anderer.get());

        Befund befund;
        Fachobjekt* objekt = nullptr;
        Text const kennung(fall.kennung);
        if (inEinemSchritt) {
            befund.antwort = FachobjektZugriff::ErzeugeBenannt(art, ziel, kennung, objekt);
        } else {
            objekt = FachobjektZugriff::ErzeugeIn(art, ziel);
            befund.antwort = objekt->SetzeObjektId(kennung);
        }
        EXPECT_NE(objekt, nullptr);
        if (objekt == nullptr)
            return befund;
        befund.kennung = Txt(objekt->GibObjektId());
        befund.flaggen = FachobjektZugriff::GibFlaggen(objekt);
        befund.pins = FachobjektZugriff::GibPins(objekt);
        befund.imBestand = objekt->GibDatenbestand() == bestand.get();
        befund.gefunden = kennung.size() != 0 && bestand->Suche(kennung) == objekt;
        WertPtr const zahl(AnyType::Erzeuge<int>(3));
        befund.eigenes = Eigenbereich::Wertsperre(objekt, *zahl) == nullptr;
        befund.fremdDrueben =
            std::async(std::launch::async, [objekt] { return Eigenbereich::IstFremdes(objekt); }).get();
        befund.anzahl = bestand->GibAnzahl();
        bereich.reset();
        if (!fall.imBestand)
            objekt->Vernichte();
        return befund;
    }
};

TEST_P(FachobjektBenanntTest, EndsAsTheFactoryFollowedBySettingTheIdentifier)
{
    Befund const getrennt = Mache(false);
    Befund const zusammen = Mache(true);
    auto felder = [](Befund const& b) {
        return std::tie(b.antwort, b.kennung, b.flaggen, b.pins, b.imBestand, b.gefunden, b.eigenes,
                        b.fremdDrueben, b.anzahl);
    };
    EXPECT_EQ(felder(zusammen), felder(getrennt));
    // The cases are meant to reach the outcomes they are named after.
    EXPECT_EQ(getrennt.antwort, GetParam().eingetragen);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, FachobjektBenanntTest,
    ::testing::Values(BenanntFall{"Neu", true, "WERTETEST.1", nullptr, Bereich::keiner, true},
                      BenanntFall{"Vergeben", true, "WERTETEST.1", "WERTETEST.1", Bereich::keiner, false},
                      BenanntFall{"AndereSchreibweise", true, "wertetest.1", "WERTETEST.1", Bereich::keiner, true},
                      BenanntFall{"Umlaut", true, "WERTETEST.\xE4", nullptr, Bereich::keiner, true},
                      BenanntFall{"Leer", true, "", nullptr, Bereich::keiner, false},
                      BenanntFall{"Frei", false, "WERTETEST.1", nullptr, Bereich::keiner, false},
                      BenanntFall{"ImEigenenBereich", true, "WERTETEST.1", nullptr, Bereich::desBestands, true},
                      BenanntFall{"LeerImEigenenBereich", true, "", nullptr, Bereich::desBestands, false},
                      BenanntFall{"VergebenImEigenenBereich", true, "WERTETEST.1", "WERTETEST.1",
                                  Bereich::desBestands, false},
                      BenanntFall{"ImFremdenBereich", true, "WERTETEST.1", nullptr, Bereich::einesAnderen, true},
                      BenanntFall{"FreiImEigenenBereich", false, "WERTETEST.1", nullptr,
                                  Bereich::desBestands, false}),
    [](::testing::TestParamInfo<BenanntFall> const& info) { return std::string(info.param.name); });

} // namespace
