// One geometry never has two owners, through COM as through C: an object that
// takes a geometry another value holds (another object's lent value, a copy of
// it, a host's value given to two objects) holds a copy of its own, single, in
// a list or in a set; written and read back the dataset holds both objects'
// lines, and the two go in either order, or with their dataset, leaving the
// other whole, which is then written and read back alone.

#include "Ablauf.h"
#include "COMProbe.h"
#include "support/Katalogpfade.h"
#include "support/Ordner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using COMTest::Schritt;

enum class Besitzzugang { GeliehenerWert, KopierterWert, EinWirtswertZweimal };
enum class Besitzform { einzeln, liste, menge };
enum class Besitzfolge { ErstesZuerst, ZweitesZuerst, Datenbestand };

char const* const kBesitzLinie = "LINESTRING (580000 5400000 -99999,580200 5400300 -99999)";
char const* const kBesitzZweiteLinie = "LINESTRING (580300 5400000 -99999,580400 5400100 -99999)";

// The steps of one case; xml names the files it writes and reads back.
std::vector<Schritt> Besitzlauf(Besitzzugang zugang, Besitzform form, Besitzfolge folge, std::string const& xml)
{
    std::string const dokument = std::string(Verdil::Testhilfe::kBeispieldaten) + "/netz-2019.xml";
    std::vector<Schritt> schritte;
    // Appends a step and names its handle.
    auto schritt = [&](Schritt s) {
        schritte.push_back(std::move(s));
        return "$" + std::to_string(schritte.size() - 1);
    };
    std::string const linie = std::string("GeoLinie[") + kBesitzLinie + "]";
    std::string const wert = form == Besitzform::einzeln ? linie
                             : form == Besitzform::liste
                                 ? "GeometrieListe[" + linie + "]"
                                 : "GeometrieMenge[" + linie + ",GeoLinie[" + kBesitzZweiteLinie + "]]";

    std::string const leser = schritt({"XMLEingabeKonverter_Erzeuge",
                                       {schritt({"DateiEingabe_Erzeuge", {dokument}, "DateiEingabe"})},
                                       "XMLEingabeKonverter"});
    std::string const bestand = schritt({"XMLEingabeKonverter_Lade_0", {leser}, "Datenbestand"});
    std::string const erstes = schritt({"Datenbestand_Suche", {bestand, "a1"}, "*"});
    // The second object is of another type with the property, so that each is
    // found by its type when read back.
    std::string const version = schritt({"Datenbestand_GibVersion", {bestand}, "*"});
    std::string const art = schritt({"Objektart_Gib", {"Abschnitt", version}, "*"});
    std::string const zweiteArt = schritt({"Objektart_Gib", {"Strassenelement", version}, "*"});
    std::string const zweites = schritt({"Datenbestand_FuegeHinzu", {bestand, zweiteArt}, "*"});
    std::string const g = schritt({"Geometrie_Erzeuge_0", {"2", "25832", kBesitzLinie}, "GeoLinie"});
    std::string const wirt =
        form == Besitzform::einzeln
            ? schritt({"AnyType_Erzeuge_Geometrie", {g}, "*"})
            : schritt({"AnyType_Erzeuge_Geometrie_1", {g, form == Besitzform::liste ? "1" : "0"}, "*"});
    if (form == Besitzform::menge)
        schritt({"AnyType_FuegeHinzu_Geometrie",
                 {wirt, schritt({"Geometrie_Erzeuge_0", {"2", "25832", kBesitzZweiteLinie}, "GeoLinie"})},
                 "ok"});
    schritt({"Fachobjekt_Setze", {erstes, "Liniengeometrie", wirt}, "ok"});
    if (zugang == Besitzzugang::EinWirtswertZweimal) {
        schritt({"Fachobjekt_Setze", {zweites, "Liniengeometrie", wirt}, "ok"});
    } else {
        std::string const geliehen = schritt({"Fachobjekt_Gib", {erstes, "Liniengeometrie"}, "*"});
        if (zugang == Besitzzugang::GeliehenerWert) {
            schritt({"Fachobjekt_Setze", {zweites, "Liniengeometrie", geliehen}, "ok"});
        } else {
            std::string const kopie = schritt({"AnyType_Kopiere", {geliehen}, "*"});
            schritt({"Fachobjekt_Setze", {zweites, "Liniengeometrie", kopie}, "ok"});
            schritt({"VerdilObjekt_Vernichte", {kopie}, "ok"});
        }
    }
    schritt({"VerdilObjekt_Vernichte", {wirt}, "ok"});
    auto liesWert = [&](std::string const& objekt, std::string const& erwartet) {
        schritt({"AnyType_GibText", {schritt({"Fachobjekt_Gib", {objekt, "Liniengeometrie"}, "*"})}, erwartet});
    };
    liesWert(erstes, wert);
    liesWert(zweites, wert);

    // Written as xml and read back: each object, found by its type, holds the
    // line it is expected to (of a set in this single-valued property the
    // writer writes the first).
    std::string const erstesFilter = schritt({"Objektartfilter_Erzeuge_0", {}, "Objektartfilter"});
    schritt({"Objektartfilter_FuegeHinzu", {erstesFilter, art}, "ok"});
    std::string const zweitesFilter = schritt({"Objektartfilter_Erzeuge_0", {}, "Objektartfilter"});
    schritt({"Objektartfilter_FuegeHinzu", {zweitesFilter, zweiteArt}, "ok"});
    auto schreibeUndLies = [&](std::string const& xml, std::string const& erste, std::string const& zweite) {
        std::string const ausgabe = schritt({"DateiAusgabe_Erzeuge", {xml}, "DateiAusgabe"});
        std::string const schreiber = schritt({"XMLAusgabeKonverter_Erzeuge", {ausgabe}, "XMLAusgabeKonverter"});
        schritt({"XMLAusgabeKonverter_Entlade", {schreiber, bestand}, "ok"});
        schritt({"VerdilObjekt_Vernichte", {schreiber}, "ok"});
        schritt({"VerdilObjekt_Vernichte", {ausgabe}, "ok"});
        std::string const wieder = schritt(
            {"XMLEingabeKonverter_Lade_0",
             {schritt({"XMLEingabeKonverter_Erzeuge", {schritt({"DateiEingabe_Erzeuge", {xml}, "DateiEingabe"})},
                       "XMLEingabeKonverter"})},
             "Datenbestand"});
        for (auto const& [filter, erwartet] : {std::pair{erstesFilter, erste}, std::pair{zweitesFilter, zweite}})
            liesWert(schritt({"DatenbestandEnumerator_GibObjekt_Fachobjekt",
                              {schritt({"Datenbestand_GibEnumerator_1", {wieder, filter}, "*"})},
                              "*"}),
                     erwartet);
    };
    schreibeUndLies(xml + "-beide.xml", linie, linie);

    if (folge == Besitzfolge::Datenbestand) {
        schritt({"VerdilObjekt_Vernichte", {bestand}, "ok"});
        return schritte;
    }
    std::string const zuerst = folge == Besitzfolge::ErstesZuerst ? erstes : zweites;
    std::string const danach = folge == Besitzfolge::ErstesZuerst ? zweites : erstes;
    schritt({"Fachobjekt_Loesche_0", {zuerst, "Liniengeometrie"}, "ok"});
    liesWert(zuerst, "");
    liesWert(danach, wert);
    if (folge == Besitzfolge::ErstesZuerst)
        schreibeUndLies(xml + "-zweites.xml", "", linie);
    else
        schreibeUndLies(xml + "-erstes.xml", linie, "");
    schritt({"Fachobjekt_Loesche_0", {danach, "Liniengeometrie"}, "ok"});
    liesWert(danach, "");
    return schritte;
}

class COMGeometriebesitz : public COMTest::VerdilCOMTest {
protected:
    Verdil::Testhilfe::Ordner m_Ordner;
};

TEST_F(COMGeometriebesitz, AnObjectThatTakesAGeometryAnotherValueHoldsTakesACopyOfItsOwn)
{
    char const* const zugaenge[] = {"another object's lent value", "a copy of that value",
                                    "one host value given to both"};
    char const* const formen[] = {"single", "list", "set"};
    char const* const folgen[] = {"first object's value first", "second object's value first", "with the dataset"};
    int fall = 0;
    for (int z = 0; z < 3; ++z)
        for (int f = 0; f < 3; ++f)
            for (int r = 0; r < 3; ++r)
                COMTest::PruefeAblauf(
                    m_pCom, {std::string(zugaenge[z]) + ", " + formen[f] + ", " + folgen[r],
                             Besitzlauf(static_cast<Besitzzugang>(z), static_cast<Besitzform>(f),
                                        static_cast<Besitzfolge>(r),
                                        m_Ordner.Unter("besitz-" + std::to_string(fall++)))});
}

} // namespace
