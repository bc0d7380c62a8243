// Property descriptions for the names of a document.

#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "reader/Adapterfixture.h"
#include "support/Ausnahmeprobe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

using namespace Verdil;
using VerdilTest::Fange;

namespace {

// Tests start with version 1.15 and its prefixes in place. Descriptions are compared by address,
// because sharing one description object is part of what is tested.
class XMLBeschreibungenTest : public VerdilTest::Adapterfixture {
protected:
    // The base fixture comes first, then the version, then the prefixes. Tests that change the
    // version repeat the last two steps in this order.
    void SetUp() override
    {
        Adapterfixture::SetUp();
        Oeffne(1, 15);
        Namensraeume();
    }
    // Three outcomes are possible: a description, null for a name that describes nothing, or
    // EigenschaftFehlt for a base name the type lacks.
    Eigenschaft const* Info(char const* art, char const* name) { return P::Info(*m_Adapter, Art(art), name); }
    // Copies the names in their given order, since some tests check where a name stands and not
    // just that it is there.
    std::vector<std::string> Namen(char const* art)
    {
        Liste<Text> namen;
        P::Namen(*m_Adapter, Art(art), namen);
        std::vector<std::string> aus;
        for (auto it = namen.begin(); it != namen.end(); ++it)
            aus.push_back((*it).AlsString());
        return aus;
    }
    // Gives the index from 0, or -1 for a name that is not in the list, so "missing" and "first"
    // stay distinct.
    static long Stelle(std::vector<std::string> const& namen, char const* name)
    {
        auto it = std::find(namen.begin(), namen.end(), name);
        return it == namen.end() ? -1 : it - namen.begin();
    }
};

} // namespace

// The names that identify an object (gml:id, gml32:id, fid, kid) are mandatory; the others are
// optional.
TEST_F(XMLBeschreibungenTest, NamesTheCatalogueDoesNotDescribeGetOneDescriptionPerAdapter)
{
    struct Fall {
        char const* name;
        eTyp typ;
        bool optional;
    } const faelle[] = {
        {"gml:id", typ_string, false}, {"gml32:id", typ_string, false}, {"fid", typ_string, false},
        {"kid", typ_string, false},    {"Langtext", typ_string, true},  {"Objektklasse", typ_string, true},
        {"gml:name", typ_string, true}, {"gml:boundedBy", typ_string, true}, {"xlink:href", typ_string, true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Eigenschaft const* e = Info("Strasse", f.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->GibTyp(), f.typ);
        EXPECT_EQ(e->IstOptional(), f.optional);
        EXPECT_FALSE(e->IstMehrwertig());
        // The second request, for another type too, gives the same description.
        EXPECT_EQ(Info("Abschnitt", f.name), e);
    }
}

// The prefix being known is not enough: xlink:href has a description, xlink:title has none. The
// answer is null and not an exception, so callers must check it.
TEST_F(XMLBeschreibungenTest, OtherNamespacesDescribeNothing)
{
    for (char const* name : {"xlink:title", "unbekannt:Bezeichnung", "xsi:type"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Info("Strasse", name), nullptr);
    }
}

TEST_F(XMLBeschreibungenTest, AnElementNamedAfterAKeyTableIsAReferenceToIt)
{
    // Strasse has no property Kreisart: a reference description to the table.
    Eigenschaft const* e = Info("Strasse", "Kreisart");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GibTyp(), typ_fachobjekt);
    EXPECT_EQ(e->GibFachdatentyp(), Art("Kreisart"));
    // A relation of that name is the answer itself.
    Eigenschaft const* klasse = Info("Strassenbezeichnung", "Strassenklasse");
    // The type's own property takes precedence over the key table of the same name, so the result
    // is the catalogue's object and not a new reference description.
    EXPECT_EQ(klasse, Eigenschaft::Gib(Text("Strassenklasse"), Art("Strassenbezeichnung")));
}

TEST_F(XMLBeschreibungenTest, NetworkNamesAreDescribedByTheOlderModelInEveryVersion)
{
    // The two versions lie on either side of 1.12, where the old network classes end, and the
    // answers must not differ.
    for (int unter : {11, 15}) {
        SCOPED_TRACE(unter);
        Oeffne(1, unter);
        Namensraeume();
        EXPECT_EQ(Info("Schicht", "hat_Teilabschnitt"), Eigenschaft::Gib(Text("hat_Strecke"), Art("Schicht")));
        EXPECT_EQ(Info("Netzbereich", "enthaelt_Strecke")->GibName().AlsString(), "enthaelt_Netzbereichskomp");
        // The section itself has no station. The name leads on to the road point at its end, so
        // the description found belongs to Strassenpunkt and not to Teilabschnitt.
        Eigenschaft const* station = Info("Teilabschnitt", "endet_bei_Station");
        ASSERT_NE(station, nullptr);
        EXPECT_EQ(station->GibName().AlsString(), "Station");
        EXPECT_EQ(station->GibObjektart()->GibName().AlsString(), "Strassenpunkt");
    }
    // Strecke_SO is one of the old network classes, so this part needs a version before 1.12.
    Oeffne(1, 11);
    Namensraeume();
    Eigenschaft const* leer = Info("Strecke_SO", "zu_Streckenobjekt");
    ASSERT_NE(leer, nullptr);
    // The name is known but carries no value: an empty type tells it apart from null, which would
    // mean an undescribed name.
    EXPECT_EQ(leer->GibTyp(), typ_leer);
}

// Unlike a name from a foreign namespace, an unknown base name is an error, and the exception
// reaches the caller.
TEST_F(XMLBeschreibungenTest, ABaseNameTheTypeLacksIsRefusedByTheCatalogue)
{
    EXPECT_EQ(Fange<EigenschaftFehlt>([&] { Info("Strasse", "Gibtsnicht"); }).code, 0xA0492003u);
    // A topology name is described by its property.
    EXPECT_EQ(Info("Flaechenobjekt_Modell", "directedFace"),
              Eigenschaft::Gib(Text("dargestellt_von_Masche"), Art("Flaechenobjekt_Modell")));
}

TEST_F(XMLBeschreibungenTest, DocumentNamesOfNetworkTypes)
{
    std::vector<std::string> const abschnitt = Namen("Teilabschnitt");
    EXPECT_EQ(abschnitt.front(), "gml:name");
    EXPECT_EQ(Stelle(abschnitt, "beginnt_bei_SP"), -1);
    EXPECT_EQ(Stelle(abschnitt, "endet_bei_SP"), -1);
    long const station = Stelle(abschnitt, "beginnt_bei_Station");
    ASSERT_GE(station, 0);
    // Six names run without a gap from the station at the start to this last distance at the end;
    // with the first at index 7 this one is at 12. They take the place of the two links to road
    // points, which are absent above.
    EXPECT_EQ(Stelle(abschnitt, "endet_mit_Abstand_zur_Fahrbahnoberkante"), station + 5);
    EXPECT_GE(Stelle(abschnitt, "Teilabschnitt"), 0);

    std::vector<std::string> const bereich = Namen("Netzbereich");
    // The general component link is not offered; a name for the class of component, such as
    // enthaelt_Strecke, takes its place.
    EXPECT_EQ(Stelle(bereich, "enthaelt_Netzbereichskomp"), -1);
    EXPECT_GE(Stelle(bereich, "enthaelt_Strecke"), 0);

    std::vector<std::string> const schicht = Namen("Schicht");
    // Here the newer name does not replace the older one: both are listed, the newer directly
    // after.
    EXPECT_EQ(Stelle(schicht, "hat_Teilabschnitt"), Stelle(schicht, "hat_Strecke") + 1);
    for (char const* geometrie : {"Geometrie", "GeoPunkt", "GeoLinie", "BoundingBox"})
        EXPECT_EQ(Stelle(schicht, geometrie), -1) << geometrie;
}

// The threads ask for the same 200 names in the same order, so that they meet at the moment a
// description is first made. Two threads each making their own would show up as different
// addresses.
TEST_F(XMLBeschreibungenTest, ThreadsAskingAtOnceShareOneDescriptionPerName)
{
    constexpr int kNamen = 200;
    constexpr int kFaeden = 6;
    Objektart const* art = Art("Strasse");
    Art("Strassenklasse")->IstKonfiguriert();
    // Sized before the threads start, so each thread writes only to its own row and nothing is
    // reallocated; the results need no lock.
    std::vector<std::vector<Eigenschaft const*>> gesehen(kFaeden, std::vector<Eigenschaft const*>(kNamen));
    std::vector<std::string> langtexte(kFaeden);
    std::vector<std::thread> faeden;
    for (int f = 0; f < kFaeden; ++f)
        faeden.emplace_back([&, f] {
            for (int i = 0; i < kNamen; ++i)
                gesehen[f][i] = P::Info(*m_Adapter, art, ("gml:n" + std::to_string(i)).c_str());
            // The cache of long-text properties is reached from several threads as well, not only
            // the descriptions.
            langtexte[f] = P::Langtext(*m_Adapter, Art("Strassenklasse")).AlsString();
        });
    // The rows may be read only once the threads have ended.
    for (std::thread& t : faeden)
        t.join();
    for (int f = 1; f < kFaeden; ++f) {
        // Compares all 200 addresses of a thread with those of the first one.
        EXPECT_EQ(gesehen[f], gesehen[0]);
        EXPECT_EQ(langtexte[f], langtexte[0]);
    }
    EXPECT_EQ(langtexte[0], "Langtext");
}
