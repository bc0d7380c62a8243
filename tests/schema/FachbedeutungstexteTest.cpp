// The environment's code-list lookup: which tables each code-list kind
// searches, and how a domain object's type qualifies its code.

#include "AufzaehlungenDienste.h"
#include "Fachbedeutungsliste.h"
#include "FblVersion.h"
#include "Liste.h"
#include "Objekthalter.h"
#include "support/FachbedeutungProbe.h"
#include "support/KatalogPruefer.h"
#include "support/Txt.h"
#include "support/UmgebungTestbasis.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Verdil {
namespace {

using VerdilTest::Txt;

std::vector<std::string> Inhalt(Liste<Text> const& liste)
{
    std::vector<std::string> texte;
    for (Text const& t : liste)
        texte.push_back(Txt(t));
    return texte;
}

struct Fall {
    char const* kennung;
    eFbVersion art;
    bool ergebnis;
    std::vector<std::string> texte;
};

TEST(Fachbedeutungstexte, EachKindSearchesItsBuiltInLists)
{
    Fall const faelle[] = {
        // Kind 0: the newest list that knows the code answers.
        {"#000.1000", fbv_ohne, true, {"Festpunkt (Lage)"}},
        {"#120.1400", fbv_ohne, true, {"Schachtdeckel"}},
        {"gibt.es.nicht", fbv_ohne, false, {}},
        // Kind 1: all four lists, each adds what it finds.
        {"#000.1000", fbv_alle, true, {"Festpunkt (Lage)", "Festpunkt"}},
        {"gibt.es.nicht", fbv_alle, true, {}},
        {"#000.1000", fbv_13, true, {"Festpunkt"}},
        {"#120.1400", fbv_14, true, {"Schachtdeckel"}},
        {"#120.1400", fbv_15, true, {}},
        {"#000.8000", fbv_16, true, {"Geländepunkt"}},
        // File-based kinds need a list.
        {"#000.1000", fbv_2, false, {}},
        {"#000.1000", static_cast<eFbVersion>(10), false, {}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(std::string(f.kennung) + " art " + std::to_string(f.art));
        Liste<Text> texte;
        texte.push_back(Text("alt"));
        EXPECT_EQ(UmgebungZugriff::Gib_Langtexte_FbListe(nullptr, nullptr, f.kennung, f.art, fbg_punkt,
                                                         bl_alle, &texte),
                  f.ergebnis);
        EXPECT_EQ(Inhalt(texte), f.texte);
    }
}

TEST(Fachbedeutungstexte, NullCodeFindsNothingAndEmptiesTheList)
{
    Liste<Text> texte;
    texte.push_back(Text("alt"));
    EXPECT_FALSE(
        UmgebungZugriff::Gib_Langtexte_FbListe(nullptr, nullptr, nullptr, fbv_16, fbg_alle, bl_alle, &texte));
    EXPECT_TRUE(texte.empty());
    // Without a text list kind 0 cannot tell a find.
    EXPECT_FALSE(UmgebungZugriff::Gib_Langtexte_FbListe(nullptr, nullptr, "#000.1000", fbv_ohne, fbg_punkt,
                                                        bl_alle, nullptr));
}

TEST(Fachbedeutungstexte, FileBasedKindsSearchTheListsOwnRows)
{
    Testhilfe::FbVerzeichnis verzeichnis(Testhilfe::AusgelieferteFblisten());
    std::unique_ptr<FblVersion, Vernichter> version(FblVersion::Erzeuge(2, 1, Text("Bayern")));
    std::unique_ptr<Fachbedeutungsliste, Vernichter> liste(Fachbedeutungsliste::Erzeuge(version.get()));
    Liste<Text> texte;
    EXPECT_TRUE(UmgebungZugriff::Gib_Langtexte_FbListe(nullptr, liste.get(), "1234.5678", fbv_2, fbg_punkt,
                                                       bl_bayern, &texte));
    EXPECT_EQ(Inhalt(texte), std::vector<std::string>{"Mast"});
    // A built-in list has no rows of its own.
    std::unique_ptr<FblVersion, Vernichter> v16(FblVersion::Erzeuge(1, 6, Text()));
    std::unique_ptr<Fachbedeutungsliste, Vernichter> eingebaut(Fachbedeutungsliste::Erzeuge(v16.get()));
    EXPECT_TRUE(UmgebungZugriff::Gib_Langtexte_FbListe(nullptr, eingebaut.get(), "#000.8000", fbv_3,
                                                       fbg_punkt, bl_alle, &texte));
    EXPECT_TRUE(texte.empty());
    // "*" lists every fitting row with its code, duplicates and all.
    EXPECT_TRUE(UmgebungZugriff::Gib_Langtexte_FbListe(nullptr, liste.get(), "*", fbv_2, fbg_punkt, bl_bayern,
                                                       &texte));
    EXPECT_EQ(Inhalt(texte),
              (std::vector<std::string>{"#000.8000@Geländepunkt", "1234.5678@Mast", "99999.9999@Sonstiges"}));
}

TEST(Fachbedeutungstexte, DomainObjectsQualifyTheirCodesByType)
{
    struct Artfall {
        char const* art;
        char const* text; // of code "1" in the built-in list 1.6
    };
    Artfall const faelle[] = {
        {"Achse", "Hauptachse"},           {"Laengsschnittlinie", "Gradiente"},
        {"Gradiente", "Gradiente"},        {"Gelaendehorizonte", "Gradiente"},
        {"Profillinien", "Geländeprofil"}, {"Strasse", ""},
    };
    KatalogPruefer katalog;
    for (Artfall const& f : faelle) {
        SCOPED_TRACE(f.art);
        Objektart* art = katalog.ErzeugeArt(Text(f.art));
        std::unique_ptr<Fachobjekt, Vernichter> objekt(FachobjektZugriff::Erzeuge(art));
        Liste<Text> texte;
        UmgebungZugriff::Gib_Langtexte_FbListe(objekt.get(), nullptr, "1", fbv_16, fbg_ohne, bl_alle, &texte);
        std::vector<std::string> const erwartet =
            *f.text ? std::vector<std::string>{f.text} : std::vector<std::string>{};
        EXPECT_EQ(Inhalt(texte), erwartet);
    }
}

} // namespace
} // namespace Verdil
