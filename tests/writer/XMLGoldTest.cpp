// The written documents line by line against golden files, one per kind of
// document content: head, metadata, a member, a key table, and each kind of
// geometry and topology. Times, versions, digests and identifiers made from
// object numbers are masked.

#include "support/Goldvergleich.h"
#include "support/Katalogpfade.h"
#include "writer/XMLAusgabeProbe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Verdil;
using VerdilTest::Halter;

namespace {

// Every test first calls Oeffne with a version, then fills the dataset bestand through helpers
// such as Neu, Setze, Punkt and Element where it needs members, and at last hands the string from
// Schreibe to Vergleiche with the name of its golden file. Identifiers and coordinates are fixed
// in the tests, so that a changed line in the result comes from the writer or the helpers. Quadrat
// builds the areas that the polygon, multi-surface and solid tests share, and keeps one line
// function entry between its calls.
class XMLGoldTest : public VerdilTest::XMLAusgabeProbe {
protected:
    // The document with its members sorted by identifier: the dataset's own
    // order is not the same from run to run.
    std::string Schreibe(void (*einstellen)(XMLAusgabeKonverter&) = nullptr)
    {
        // The buffer outlives the inner block: the writer goes first, then the output, and the
        // text is taken only when both are gone.
        Halter<Textpuffer> puffer(Textpuffer::Erzeuge(Text()));
        {
            Halter<Ausgabe> ausgabe(puffer->GibAusgabe());
            Halter<XMLAusgabeKonverter> schreiber(XMLAusgabeKonverter::Erzeuge(ausgabe.get()));
            schreiber->SetzeSortierung(sort_alphanumerisch);
            // Runs after the sorting is set and before anything is written, so a test can add
            // settings or override the order. It is a plain function pointer: a lambda passed here
            // cannot capture.
            if (einstellen != nullptr)
                einstellen(*schreiber);
            schreiber->Entlade(bestand.get());
        }
        return puffer->GibPuffer().AlsString();
    }
    static void Vergleiche(char const* name, std::string const& text)
    {
        // The name carries neither folder nor extension: "kopf" stands for golden/kopf.xml under
        // the writer's data.
        VerdilTest::VergleicheGold(std::string(Testhilfe::kSchreiberDaten) + "/golden/" + name + ".xml", text);
    }
    // An elementary area of an EXPRESS-modelled version: a square of side 10
    // from (x, 0), bounded by one enclosing line of straight elements.
    Fachobjekt* Quadrat(std::string const& id, double x)
    {
        // Counter-clockwise and without repeating the first corner; for x = 0: (0,0), (10,0),
        // (10,10), (0,10).
        double const ecken[][2] = {{x, 0.0}, {x + 10.0, 0.0}, {x + 10.0, 10.0}, {x, 10.0}};
        std::vector<Fachobjekt*> punkte;
        // The size before the insertion numbers the point, so "F1" gives F1P0 to F1P3.
        for (auto const& e : ecken)
            punkte.push_back(Punkt((id + "P" + std::to_string(punkte.size())).c_str(), e[0], e[1]));
        Fachobjekt* linie = Neu("Linie", (id + "L").c_str());
        AnyType* elemente = AnyType::Erzeuge(true);
        // The modulo closes the ring: with four points, element F1G3 runs from F1P3 to (3 + 1) % 4
        // = 0, which is F1P0. Neighbouring elements share the point object itself, not an equal
        // copy.
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            elemente->FuegeHinzu<Fachobjekt*>(Element("gerades_Linienelement", (id + "G" + std::to_string(i)).c_str(),
                                                      {{"beginnt_bei_Punkt", punkte[i]},
                                                       {"endet_bei_Punkt", punkte[(i + 1) % punkte.size()]}}));
        }
        Setze(linie, "besteht_aus_Linienelementen", elemente);
        // Made on the first call and reused, so that two squares in one dataset refer to the same
        // entry instead of two entries with the key 0.
        if (umschliessend == nullptr) {
            umschliessend = Neu("Linienfunktion");
            Setze(umschliessend, "Kennung", AnyType::Erzeuge<int>(0));
            Setze(umschliessend, "Langtext", AnyType::Erzeuge<Text>(Text("umschliessende Linie")));
        }
        // The area does not refer to its line directly: this object joins the line to its
        // function, and the area holds this object.
        Fachobjekt* rand = Neu("Linie_Flaechenelement", (id + "R").c_str());
        Setze(rand, "Linie", AnyType::Erzeuge<Fachobjekt*>(linie));
        Setze(rand, "bei_Linienfunktion", AnyType::Erzeuge<Fachobjekt*>(umschliessend));
        Fachobjekt* flaeche = Neu("Flaechenelement", id.c_str());
        Setze(flaeche, "beschrieben_durch_Linien", AnyType::Erzeuge<Fachobjekt*>(rand));
        return flaeche;
    }

    // Null at the start of each test, since GoogleTest builds a new fixture object for every one.
    Fachobjekt* umschliessend = nullptr;
};

} // namespace

TEST_F(XMLGoldTest, Head)
{
    // No member is added, so the golden file holds what the writer produces for an empty dataset.
    Oeffne(2, 19);
    Vergleiche("kopf", Schreibe());
}

TEST_F(XMLGoldTest, Metadata)
{
    Oeffne(1, 15);
    Neu("Wertetest_Ziel", "Z1");
    // The ampersand in the description has to be escaped in XML, so this text also covers escaping
    // in the metadata.
    Vergleiche("metadaten", Schreibe([](XMLAusgabeKonverter& schreiber) {
                   schreiber.SetzeMetadaten(md_description, Text("Bestand der Meisterei & Umgebung"));
                   schreiber.SetzeMetadaten(md_author, Text("Dienststelle 04"));
                   schreiber.SetzeMetadaten(md_organization, Text("Landesamt"));
                   schreiber.SetzeMetadaten(md_originating_system, Text("Erfassung"));
               }));
}

TEST_F(XMLGoldTest, Member)
{
    Oeffne(2, 19);
    FuelleWertetest();
    Vergleiche("mitglied", Schreibe());
}

TEST_F(XMLGoldTest, KeyTable)
{
    // A version before 1.013, where the entries of a key table stand as key values after the
    // members.
    Oeffne(1, 7);
    Fachobjekt* k = Neu("Strassenklasse");
    Setze(k, "Kennung", AnyType::Erzeuge<int>(1));
    Setze(k, "Langtext", AnyType::Erzeuge<Text>(Text("Bundesautobahn")));
    Fachobjekt* b = Neu("Strassenbezeichnung", "SB1");
    Setze(b, "Strassenklasse", AnyType::Erzeuge<Fachobjekt*>(k));
    Setze(b, "Strassennummer", AnyType::Erzeuge<Text>(Text("7")));
    Vergleiche("schluesseltabelle", Schreibe());
}

TEST_F(XMLGoldTest, Point)
{
    Oeffne(1, 15);
    Fachobjekt* o = Neu("allgemeines_Punktobjekt", "O1");
    // One whole coordinate and one with a fraction, so the golden file shows how both are written.
    Setze(o, "dargestellt_von_Punkt", AnyType::Erzeuge<Fachobjekt*>(Punkt("P1", 3500000.0, 5800000.25)));
    Vergleiche("punkt", Schreibe());
}

TEST_F(XMLGoldTest, Line)
{
    Oeffne(1, 15);
    Linienobjekt({Element("gerades_Linienelement", "G1",
                          {{"beginnt_bei_Punkt", Punkt("P1", 0.0, 0.0)}, {"endet_bei_Punkt", Punkt("P2", 10.0, 0.5)}})});
    Vergleiche("linie", Schreibe());
}

TEST_F(XMLGoldTest, Arc)
{
    Oeffne(1, 15);
    // A half circle: all three points lie 5 away from (5, 0).
    Linienobjekt({Element("Kreisbogen", "K1",
                          {{"beginnt_bei_Punkt", Punkt("P1", 0.0, 0.0)},
                           {"hat_Zwischenpunkt", Punkt("P2", 5.0, 5.0)},
                           {"endet_bei_Punkt", Punkt("P3", 10.0, 0.0)}})});
    Vergleiche("bogen", Schreibe());
}

TEST_F(XMLGoldTest, Spline)
{
    Oeffne(1, 15);
    Fachobjekt* spline = Element("Linienelement_Spline", "S1", {{"beginnt_bei_Punkt", Punkt("P1", 0.0, 0.0)}});
    // The support points are a list of their own, here with one point; the start and end points
    // stay outside it.
    AnyType* stuetz = AnyType::Erzeuge(true);
    stuetz->FuegeHinzu<Fachobjekt*>(Punkt("P2", 5.0, 5.0));
    Setze(spline, "hat_Stuetzpunkte", stuetz);
    Setze(spline, "endet_bei_Punkt", AnyType::Erzeuge<Fachobjekt*>(Punkt("P3", 10.0, 0.0)));
    Setze(spline, "Tangente_am_Anfang", AnyType::Erzeuge<double>(0.0));
    // Pi/2 as a double, against 0.0 at the start: the golden file fixes how a long fraction is
    // written.
    Setze(spline, "Tangente_am_Ende", AnyType::Erzeuge<double>(1.5707963267948966));
    Linienobjekt({spline});
    Vergleiche("spline", Schreibe());
}

TEST_F(XMLGoldTest, Polygon)
{
    Oeffne(1, 15);
    Fachobjekt* o = Neu("allgemeines_Flaechenobjekt", "O1");
    Setze(o, "dargestellt_von_Flaeche", AnyType::Erzeuge<Fachobjekt*>(Quadrat("F1", 0.0)));
    Vergleiche("polygon", Schreibe());
}

TEST_F(XMLGoldTest, MultiSurface)
{
    // A set of areas goes in the order of its handles, which changes from run
    // to run: two equal squares keep the document the same.
    Oeffne(1, 15);
    Fachobjekt* o = Neu("allgemeines_Flaechenobjekt", "O1");
    AnyType* flaechen = AnyType::Erzeuge(false);
    // Only the coordinates are alike; the identifiers still differ, as in F1P0 and F2P0. A second
    // square at another x could swap places with the first between runs.
    flaechen->FuegeHinzu<Fachobjekt*>(Quadrat("F1", 0.0));
    flaechen->FuegeHinzu<Fachobjekt*>(Quadrat("F2", 0.0));
    Setze(o, "dargestellt_von_Flaeche", flaechen);
    Vergleiche("multiflaeche", Schreibe());
}

TEST_F(XMLGoldTest, Solid)
{
    Oeffne(1, 15);
    // The volume has a single flat face, so the golden file shows the form of a solid, not a
    // closed body.
    Fachobjekt* v = Neu("Volumen", "V1");
    Setze(v, "hat_Flaeche", AnyType::Erzeuge<Fachobjekt*>(Quadrat("F1", 0.0)));
    Fachobjekt* o = Neu("allgemeines_Volumenobjekt", "O1");
    Setze(o, "dargestellt_von_Volumen", AnyType::Erzeuge<Fachobjekt*>(v));
    Vergleiche("koerper", Schreibe());
}

TEST_F(XMLGoldTest, Topology)
{
    Oeffne(1, 15);
    // The only source of members here, so a change to this helper changes the golden file too.
    Topologie();
    Vergleiche("topologie", Schreibe());
}
