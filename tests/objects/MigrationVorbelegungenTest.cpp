// Defaults for properties that the source cannot fill: a key-table entry
// found or made in the target dataset (fixed or the table's own key and
// long-text names), a plain value for a mandatory name or count, and nothing
// for an optional property.

#include "objects/Migrationsprobe.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using Testhilfe::Mitschrift;
using VerdilTest::Halter;

namespace {

std::function<void(Datenbestand*)> Objekte(std::vector<std::pair<char const*, char const*>> objekte)
{
    return [objekte](Datenbestand* b) {
        for (auto const& [art, id] : objekte)
            Neu(b, art, id);
    };
}

TEST(MigrationVorbelegungen, KeyTableDefaultsReferToOneEntryPerDataset)
{
    Schrittfall const faelle[] = {
        // Case 1: two protected areas share each entry; the second finds it.
        {"protected areas",
         216,
         217,
         Objekte({{"Schutzgebiet", "S1"}, {"Schutzgebiet", "S2"}}),
         {"Schutzgebiet S1", "Schutzgebiet S2", "Art_Schutzgebiet Art_Schutzgebiet.00",
          "Schutzstatus_Schutzgebiet Schutzstatus_Schutzgebiet.00"},
         {{{"S1", "Art", "->Art_Schutzgebiet.00;"}},
          {{"S2", "Art", "->Art_Schutzgebiet.00;"}},
          {{"S2", "Schutzstatus_Schutzgebiet", "->Schutzstatus_Schutzgebiet.00;"}},
          {{"S1/Art", "Kennung", "\"00\""}},
          {{"S1/Art", "Langtext", "\"unbekannt\""}},
          {{"S1/Schutzstatus_Schutzgebiet", "Langtext", "\"unbekannt\""}}},
         {Defaultiert("Art", "Schutzgebiet", "2.017"),
          Defaultiert("Schutzstatus_Schutzgebiet", "Schutzgebiet", "2.017")}},
        // Cases 2 and 3: the tree genus has two names and no long text.
        {"trees",
         216,
         217,
         Objekte({{"Strassenbaeume", "B"}}),
         {"Strassenbaeume B", "Art_Strassenbaeume Art_Strassenbaeume.1", "Baumgattung Baumgattung.000"},
         {{{"B/Art", "Kennung", "\"1\""}},
          {{"B/Art", "Langtext", "\"Allee\""}},
          {{"B/Baumgattung", "Kennung", "\"000\""}},
          {{"B/Baumgattung", "deutscher_Name", "\"Baum (allgemein)\""}},
          {{"B/Baumgattung", "botanischer_Name", "\"\""}}},
         {Defaultiert("Art", "Strassenbaeume", "2.017"),
          Defaultiert("Baumgattung", "Strassenbaeume", "2.017")}},
        // Cases 6 and 22: an empty source value asks for the default at once.
        {"section",
         114,
         115,
         Objekte({{"Abschnitt", "A"}}),
         {"Abschnitt A", "Seitenarm Seitenarm.0", "Zweig_der_Trennung Zweig_der_Trennung.0"},
         {{{"A/Seitenarm", "Langtext", "\"kein Seitenarm\""}},
          {{"A/getrennt_verlaufende_Fahrbahn", "Kennung", "\"0\""}},
          {{"A/getrennt_verlaufende_Fahrbahn", "Langtext", "\"keine getrennt verlaufende Fahrbahn\""}}},
         {Defaultiert("Seitenarm", "Abschnitt", "1.015"),
          Defaultiert("getrennt_verlaufende_Fahrbahn", "Abschnitt", "1.015")}},
        // Case 7, for an optional property too.
        {"branch function",
         114,
         115,
         Objekte({{"Funktion_des_Astes", "F"}}),
         {"Funktion_des_Astes F", "Tab_Funktion_des_Astes Tab_Funktion_des_Astes.00"},
         {{{"F/Funktion", "Kennung", "\"00\""}}, {{"F/Funktion", "Langtext", "\"unbekannt\""}}},
         {Defaultiert("Funktion", "Funktion_des_Astes", "1.015")}},
        // Case 8: an integer key before 1.015, a text key from then on, one
        // identifier for both.
        {"state, integer key",
         113,
         114,
         Objekte({{"Status_Eigenschaft", "Z"}}),
         {"Status_Eigenschaft Z", "Bestandsstatus Bestandsstatus.6"},
         {{{"Z/Bestandsstatus", "Kennung", "6"}}, {{"Z/Bestandsstatus", "Langtext", "\"unbekannt\""}}},
         {Defaultiert("Bestandsstatus", "Status_Eigenschaft", "1.014")}},
        {"state, text key",
         114,
         115,
         Objekte({{"Status_Eigenschaft", "Z"}}),
         {"Status_Eigenschaft Z", "Bestandsstatus Bestandsstatus.6"},
         {{{"Z/Bestandsstatus", "Kennung", "\"6\""}}},
         {Defaultiert("Bestandsstatus", "Status_Eigenschaft", "1.015")}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

TEST(MigrationVorbelegungen, MandatoryPropertiesGetTheirDefaultOptionalOnesNothing)
{
    Schrittfall const faelle[] = {
        // Cases 18 to 20: the table's own key and long-text names; the
        // optional "Gemeinde_Funktion" stays empty without a word, and the
        // level no default fills is reported.
        {"district",
         216,
         217,
         Objekte({{"Verwaltungsbezirk", "V"}}),
         {"Verwaltungsbezirk V", "Baulast_Strassenklasse Baulast_Strassenklasse.0", "Kreisart Kreisart.L"},
         {{{"V", "Name", "\"<fehlt>\""}},
          {{"V", "Gemeinde_Funktion", "-"}},
          {{"V/Baulast_Strassenklasse", "Schluessel_BSK", "\"0\""}},
          {{"V/Baulast_Strassenklasse", "Bezeichnung_BSK", "\"unbekannt\""}},
          {{"V/Kreisart", "Kennung", "\"L\""}},
          {{"V/Kreisart", "Langtext", "\"Landkreis\""}}},
         {Defaultiert("Baulast_Strassenklasse", "Verwaltungsbezirk", "2.017"),
          Defaultiert("Kreisart", "Verwaltungsbezirk", "2.017"),
          Defaultiert("Name", "Verwaltungsbezirk", "2.017"),
          "Die Pflichteigenschaft Verwaltungsebene für Objektart Verwaltungsbezirk kann nicht defaultiert "
          "werden in "
          "Version 2.017"}},
        // Case 19 before 1.015: "Gemeinde_Funktion" takes the integer key, the
        // other table its text key.
        {"municipality, integer key",
         113,
         114,
         Objekte({{"Gemeindebezirk", "G"}}),
         {"Gemeindebezirk G", "Gemeinde_Funktion Gemeinde_Funktion.0"},
         {{{"G/Gemeinde_Funktion", "Kennung", "0"}}, {{"G/Gemeinde_Funktion", "Langtext", "\"unbekannt\""}}},
         {Defaultiert("Gemeinde_Funktion", "Gemeindebezirk", "1.014")}},
        {"district of 1.014",
         115,
         114,
         Objekte({{"Verwaltungsbezirk", "V"}}),
         {"Verwaltungsbezirk V", "Baulast_Strassenklasse Baulast_Strassenklasse.0", "Kreisart Kreisart.L"},
         {{{"V/Baulast_Strassenklasse", "Schluessel_BSK", "\"0\""}}},
         {Defaultiert("Baulast_Strassenklasse", "Verwaltungsbezirk", "1.014"),
          Defaultiert("Kreisart", "Verwaltungsbezirk", "1.014"),
          Defaultiert("Name", "Verwaltungsbezirk", "1.014")}},
        // Case 17: the optional count stays empty.
        {"lanes",
         216,
         217,
         Objekte({{"Anzahl_Fahrstreifen", "F"}}),
         {"Anzahl_Fahrstreifen F"},
         {{{"F", "Fahrstreifen_Gegenrichtung", "0"}},
          {{"F", "Fahrstreifen_Richtung", "0"}},
          {{"F", "Fahrstreifen_beide_Richtungen", "-"}}},
         {Defaultiert("Fahrstreifen_Gegenrichtung", "Anzahl_Fahrstreifen", "2.017"),
          Defaultiert("Fahrstreifen_Richtung", "Anzahl_Fahrstreifen", "2.017")}},
        // Cases 21, 6 and 22 on the step that adds the section number.
        {"section number",
         216,
         217,
         Objekte({{"Abschnitt", "A"}}),
         {"Abschnitt A", "Seitenarm Seitenarm.0", "Zweig_der_Trennung Zweig_der_Trennung.0"},
         {{{"A", "Abschnitts_Astnummer", "\"<fehlt>\""}}},
         {Defaultiert("Abschnitts_Astnummer", "Abschnitt", "2.017"),
          Defaultiert("Seitenarm", "Abschnitt", "2.017"),
          Defaultiert("getrennt_verlaufende_Fahrbahn", "Abschnitt", "2.017")}},
        // Case 18: the merged office's name is optional in 2.017.
        {"office name optional",
         216,
         217,
         [](Datenbestand* b) { Neu(b, "Amt", "A"); },
         {"Baudienststelle A", "Art_Baudienststelle Art_Baudienststelle.04"},
         {{{"A", "Name", "-"}}},
         {"Die Objektart Amt wird auf die Objektart Baudienststelle umgestellt in Version 2.017",
          "Die Eigenschaft untersteht_Regierungspr_Landesamt für Objektart Amt wird auf die Eigenschaft "
          "untersteht "
          "umgestellt in Version 2.017",
          "Die Eigenschaft Art_Baudienststelle für Objektart Baudienststelle wird defaultiert in Version "
          "2.017"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

// A default entry the target holds already, with other texts, is taken as it is.
TEST(MigrationVorbelegungen, AnEntryTheTargetHoldsIsTakenUnchanged)
{
    Halter<Version> v14 = V(1, 14), v15 = V(1, 15);
    Halter<Datenbestand> quelle(Datenbestand::Erzeuge(v14.get()));
    Halter<Datenbestand> ziel(Datenbestand::Erzeuge(v15.get()));
    Neu(quelle.get(), "Abschnitt", "A");
    Fachobjekt* eintrag = Neu(ziel.get(), "Seitenarm", "Seitenarm.0");
    Setze<Text>(eintrag, "Kennung", Text("0"));
    Setze<Text>(eintrag, "Langtext", Text("schon da"));
    Datenbestand::Migriere(quelle.get(), v15.get(), ziel.get());
    EXPECT_EQ(Partner(ziel->Suche(Text("A")), "Seitenarm"), std::vector<std::string>{"Seitenarm.0"});
    EXPECT_EQ(Wert(eintrag, "Langtext"), "\"schon da\"");
    EXPECT_EQ(ziel->GibAnzahlObjekte(Text("Seitenarm")), 1u);
}

} // namespace
