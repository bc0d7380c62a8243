// Plain values and key-table entries turned into each other between two
// versions: months, zero-point kinds, directions, node numbers, side
// branches, code meanings and namespaces, in both directions where the
// catalogue has both.

#include "objects/Migrationsprobe.h"

using namespace Verdil;
using namespace VerdilTest::Migration;
using VerdilTest::Halter;

namespace {

// An entry of a key table with an integer or a text key and its long text.
template <class K>
Fachobjekt* Schluessel(Datenbestand* b, char const* tabelle, char const* id, K const& kennung,
                       char const* langtext)
{
    // Id and key are set independently. Many calls let them differ, such as id "N1" with key 1 or
    // "S7" with "7", so that a conversion reading the id instead of Kennung would be noticed.
    Fachobjekt* e = Neu(b, tabelle, id);
    // The key's type is part of the table's definition and must match it: Monat and Art_DGM take
    // int, Seitenarm and Art_Achse take Text. The calls therefore name K explicitly, which also
    // lets a literal be converted.
    Setze<K>(e, "Kennung", kennung);
    // Null leaves the long text unset, for cases where the key alone has to be enough.
    if (langtext)
        Setze<Text>(e, "Langtext", Text(langtext));
    return e;
}

// One object of the type with the values set by fuelle.
std::function<void(Datenbestand*)> Einer(char const* art,
                                         std::function<void(Datenbestand*, Fachobjekt*)> fuelle)
{
    // The object always has the id "X", which the expectations use. It is complete as an object
    // before fuelle runs, so fuelle can link it to further objects of the same dataset.
    return [art, fuelle](Datenbestand* b) { fuelle(b, Neu(b, art, "X")); };
}

TEST(MigrationSchluesselwerte, MonthsBecomeEntriesAndBack)
{
    // Going up, an entry's id is made of the table and the key, as in Monat.3. A property without
    // a value, here Berichtsmonat, gets neither an entry nor a message.
    Schrittfall const faelle[] = {
        // Case 9: the month's name, "???" for a number that names none.
        {"month to entry",
         112,
         113,
         Einer("Messung",
               [](Datenbestand*, Fachobjekt* x) {
                   // This and the next property name the same month. One entry Monat.3 is expected
                   // in the target and both relations lead to it, so equal keys must not make a
                   // second entry.
                   Setze<int>(x, "Einbaumonat", 3);
                   Setze<int>(x, "Bezugsmonat", 3);
                   // A number outside 1 to 12 is not dropped: it keeps its key, giving Monat.13,
                   // and only the long text shows that no month has that number.
                   Setze<int>(x, "Monat_im_Jahr", 13);
               }),
         {"Messung X", "Monat Monat.3", "Monat Monat.13"},
         {{{"X", "Einbaumonat", "->Monat.3;"}},
          {{"X", "Bezugsmonat", "->Monat.3;"}},
          {{"X", "Berichtsmonat", "-"}},
          {{"X/Einbaumonat", "Kennung", "3"}},
          {{"X/Einbaumonat", "Langtext", "\"März\""}},
          {{"X/Monat_im_Jahr", "Langtext", "\"???\""}}},
         {ZurRelation("Einbaumonat", "Messung", "1.013"), ZurRelation("Bezugsmonat", "Messung", "1.013"),
          ZurRelation("Monat_im_Jahr", "Messung", "1.013")}},
        // Case 10: the entry's integer key.
        {"entry to month",
         113,
         112,
         Einer("Messung",
               [](Datenbestand* b, Fachobjekt* x) {
                   // The number 11 is read from the entry's key. Unlike the key tables in the
                   // later tests, Monat still exists as a type in the older version, so the entry
                   // remains and its two properties are reported as undefined.
                   Verbinde(x, "Berichtsmonat", {Schluessel<int>(b, "Monat", "Monat.11", 11, "November")});
               }),
         // The entry goes on as an object of the month's data type of 1.012.
         {"Messung X", "Monat Monat.11"},
         {{{"X", "Berichtsmonat", "11"}}},
         {ZumAttribut("Berichtsmonat", "Messung", "1.012"),
          "Die Eigenschaft Monat:Kennung ist undefiniert in Version 1.012 für Objektart Monat",
          "Die Eigenschaft Monat:Langtext ist undefiniert in Version 1.012 für Objektart Monat"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

TEST(MigrationSchluesselwerte, FlagsBecomeEntriesAndBack)
{
    // Used for the set and the unset flag alike: the conversion is reported even when the source
    // had no value, because an entry is made in both cases.
    std::string const nullpunkt = Umgestellt("zentraler_Nullpunkt", "Nullpunktort", "Nullpunktart", "1.009");
    Schrittfall const faelle[] = {
        // Case 11: the kind 1 for a central zero point, 2 for any other; an
        // unset flag is no central one.
        {"central zero point",
         108,
         109,
         Einer("Nullpunktort",
               [](Datenbestand*, Fachobjekt* x) { Setze<bool>(x, "zentraler_Nullpunkt", true); }),
         {"Nullpunktort X", "Nullpunktart Nullpunktart.1"},
         {{{"X", "Nullpunktart", "->Nullpunktart.1;"}},
          {{"X/Nullpunktart", "Kennung", "1"}},
          {{"X/Nullpunktart", "Langtext", "\"zentraler Nullpunkt\""}}},
         {nullpunkt}},
        {"no flag",
         108,
         109,
         Einer("Nullpunktort", [](Datenbestand*, Fachobjekt*) {}),
         {"Nullpunktort X", "Nullpunktart Nullpunktart.2"},
         {{{"X/Nullpunktart", "Kennung", "2"}}, {{"X/Nullpunktart", "Langtext", "\"Nullpunkt\""}}},
         {nullpunkt}},
        // Case 12.
        {"kind 1 to the flag",
         109,
         108,
         Einer("Nullpunktort",
               [](Datenbestand* b, Fachobjekt* x) {
                   // The entry has the id "N1", so the flag must come from the key 1. The entry
                   // itself is not carried, as its type cannot be instantiated in 1.008; the case
                   // without a kind has no such entry and expects no message about the type.
                   Verbinde(x, "Nullpunktart",
                            {Schluessel<int>(b, "Nullpunktart", "N1", 1, "zentraler Nullpunkt")});
               }),
         {"Nullpunktort X"},
         {{{"X", "zentraler_Nullpunkt", "Ja"}}},
         {Umgestellt("Nullpunktart", "Nullpunktort", "zentraler_Nullpunkt", "1.008"),
          "Die Objektart Nullpunktart ist nicht instanzierbar in Version 1.008"}},
        {"no kind",
         109,
         108,
         Einer("Nullpunktort", [](Datenbestand*, Fachobjekt*) {}),
         {"Nullpunktort X"},
         {{{"X", "zentraler_Nullpunkt", "Nein"}}},
         {Umgestellt("Nullpunktart", "Nullpunktort", "zentraler_Nullpunkt", "1.008")}},
        // Cases 24 and 25: the side branch "1", anything else none.
        {"side branch",
         113,
         114,
         [](Datenbestand* b) {
             // One section with the flag and one without, so both entries of the table are made in
             // one run. The long list comes from other conversions of this step: each section gets
             // a function, a stretch and two points, which is 2 x 4 = 8 objects, while the entries
             // Zweig_der_Trennung.0 and Tab_Funktion_des_Astes.00 are shared.
             Setze<bool>(Neu(b, "Abschnitt", "A1"), "Seitenarm", true);
             Setze<bool>(Neu(b, "Abschnitt", "A0"), "Seitenarm", false);
         },
         {"Abschnitt A1", "Abschnitt A0", "Seitenarm Seitenarm.1", "Seitenarm Seitenarm.0",
          "Zweig_der_Trennung Zweig_der_Trennung.0", "Tab_Funktion_des_Astes Tab_Funktion_des_Astes.00",
          "Funktion_des_Astes Funktion_des_Astes:*", "Funktion_des_Astes Funktion_des_Astes:*",
          "Teilabschnitt Teilabschnitt:*", "Teilabschnitt Teilabschnitt:*", "Strassenpunkt Strassenpunkt:*",
          "Strassenpunkt Strassenpunkt:*", "Strassenpunkt Strassenpunkt:*", "Strassenpunkt Strassenpunkt:*"},
         {{{"A1", "Seitenarm", "->Seitenarm.1;"}},
          {{"A1/Seitenarm", "Langtext", "\"Seitenarm\""}},
          {{"A0", "Seitenarm", "->Seitenarm.0;"}},
          {{"A0/Seitenarm", "Langtext", "\"kein Seitenarm\""}}},
         {ZurRelation("Seitenarm", "Abschnitt", "1.014"),
          Umgestellt("Funktion", "Abschnitt", "Funktion", "1.014"),
          "Die Eigenschaft getrennt_verlaufende_Fahrbahn für Objektart Abschnitt wird defaultiert in Version "
          "1.014"}},
        {"side branch back",
         114,
         113,
         [](Datenbestand* b) {
             // The key "1" decides. The long text "ja" is not the one the table uses, and the flag
             // must come out as true all the same.
             Verbinde(Neu(b, "Abschnitt", "A1"), "Seitenarm",
                      {Schluessel<Text>(b, "Seitenarm", "S1", Text("1"), "ja")});
             // A key other than "1" gives false and not an empty value, even one like "7" for
             // which no meaning is given here.
             Verbinde(Neu(b, "Abschnitt", "A0"), "Seitenarm",
                      {Schluessel<Text>(b, "Seitenarm", "S7", Text("7"), "?")});
         },
         {"Abschnitt A1", "Abschnitt A0"},
         {{{"A1", "Seitenarm", "Ja"}}, {{"A0", "Seitenarm", "Nein"}}},
         {ZumAttribut("Seitenarm", "Abschnitt", "1.013"),
          "Die Objektart Seitenarm ist nicht instanzierbar in Version 1.013"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

TEST(MigrationSchluesselwerte, DirectionsAndNodeNumbers)
{
    // In both directions one Messung has a direction and one has none, so carrying an entry over
    // and falling back to the default are checked side by side.
    Schrittfall const faelle[] = {
        // Case 15: the entry's key and long text go over; without one, the
        // default entry.
        {"direction",
         113,
         114,
         [](Datenbestand* b) {
             // The new id is formed from the key, so B with the key "G" becomes Km_Richtung.G, and
             // the long text is taken from the source entry.
             Verbinde(Neu(b, "Messung", "M"), "Bezugsrichtung",
                      {Schluessel<Text>(b, "Bezugsrichtung", "B", Text("G"), "gegen die Stationierung")});
             // Without a direction the relation is not left empty but leads to the entry with the
             // key "0" and the text "unbekannt".
             Neu(b, "Messung", "O");
         },
         {"Messung M", "Messung O", "Km_Richtung Km_Richtung.G", "Km_Richtung Km_Richtung.0"},
         {{{"M", "Km_Richtung", "->Km_Richtung.G;"}},
          {{"M/Km_Richtung", "Langtext", "\"gegen die Stationierung\""}},
          {{"O", "Km_Richtung", "->Km_Richtung.0;"}},
          {{"O/Km_Richtung", "Langtext", "\"unbekannt\""}}},
         {Umgestellt("Bezugsrichtung", "Messung", "Km_Richtung", "1.014"),
          "Die Objektart Bezugsrichtung ist nicht instanzierbar in Version 1.014"}},
        // Case 16.
        {"direction back",
         114,
         113,
         [](Datenbestand* b) {
             // The key "0" is carried unchanged to Bezugsrichtung.0. It is not treated like a
             // missing direction.
             Verbinde(Neu(b, "Messung", "M"), "Km_Richtung",
                      {Schluessel<Text>(b, "Km_Richtung", "K", Text("0"), "unbekannt")});
             // The default differs from the one going up: a missing direction becomes "R" here and
             // "0" there. A Messung without a direction that goes up and back therefore ends with
             // "0", as its default entry from the way up is then carried like any other.
             Neu(b, "Messung", "O");
         },
         {"Messung M", "Messung O", "Bezugsrichtung Bezugsrichtung.0", "Bezugsrichtung Bezugsrichtung.R"},
         {{{"M/Bezugsrichtung", "Langtext", "\"unbekannt\""}},
          {{"O", "Bezugsrichtung", "->Bezugsrichtung.R;"}},
          {{"O/Bezugsrichtung", "Langtext", "\"in Stationierungsrichtung\""}}},
         {Umgestellt("Km_Richtung", "Messung", "Bezugsrichtung", "1.013"),
          "Die Objektart Km_Richtung ist nicht instanzierbar in Version 1.013"}},
        // Case 23: the number and the letter in one text.
        {"node number",
         113,
         114,
         [](Datenbestand* b) {
             // The number 17 and the letter "a" are joined to "17a" without a separator. The
             // letter is still reported as undefined, because it has no property of its own in
             // 1.014.
             Fachobjekt* k = Neu(b, "Testknoten", "K");
             Setze<int>(k, "Knotennummer", 17);
             Setze<Text>(k, "Buchstabe", Text("a"));
             // With neither number nor letter the result is "0" and not an empty text.
             Neu(b, "Testknoten", "L");
         },
         {"Testknoten K", "Testknoten L"},
         {{{"K", "Knotenpunkt_Nummer", "\"17a\""}}, {{"L", "Knotenpunkt_Nummer", "\"0\""}}},
         {Umgestellt("Knotennummer", "Testknoten", "Knotenpunkt_Nummer", "1.014"),
          "Die Eigenschaft Testknoten:Buchstabe ist undefiniert in Version 1.014 für Objektart Testknoten"}},
        // The text has no way back: reported.
        {"node number back",
         114,
         113,
         [](Datenbestand* b) { Setze<Text>(Neu(b, "Testknoten", "K"), "Knotenpunkt_Nummer", Text("17a")); },
         {"Testknoten K"},
         {{{"K", "Knotennummer", "-"}}},
         {"Die Eigenschaft Testknoten:Knotenpunkt_Nummer ist undefiniert in Version 1.013 für Objektart "
          "Testknoten"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

TEST(MigrationSchluesselwerte, CodeMeaningsBecomeEntriesAndBack)
{
    // Makes the function that fills the dataset for one code text. It keeps the three pointers and
    // not copies of the texts, so it must be given literals or strings that live as long as the
    // case.
    auto Bedeutung = [](char const* art, char const* id, char const* text) {
        return [art, id, text](Datenbestand* b) {
            Setze<Text>(Neu(b, art, id), "fachliche_Bedeutung", Text(text));
        };
    };
    // Shared by the cases where an entry is found. Where the text leads to no entry, the property
    // is reported as undefined instead, since nothing was converted.
    std::string const dgm = Umgestellt("fachliche_Bedeutung", "DGM", "Art_DGM", "1.013");
    // For integer keys the leading digits count: "12" and "12xy" both give 12, and "999" and
    // "9999" both give 99. Text keys are taken as they are, so "01" keeps its zero, with "999"
    // again becoming "99".
    Schrittfall const faelle[] = {
        // Case 34 with integer keys: the leading number, the catch-all 9999
        // as 99; the long text is the catalogue's.
        {"integer key",
         112,
         113,
         Bedeutung("DGM", "D", "12"),
         {"DGM D", "Art_DGM Art_DGM.12"},
         {{{"D/Art_DGM", "Kennung", "12"}}, {{"D/Art_DGM", "Langtext", "\"Geländemodell aus Laserscan\""}}},
         {dgm}},
        {"catch-all",
         112,
         113,
         Bedeutung("DGM", "D", "9999"),
         {"DGM D", "Art_DGM Art_DGM.99"},
         {{{"D/Art_DGM", "Langtext", "\"sonstiges Geländemodell\""}}},
         {dgm}},
        {"short catch-all",
         112,
         113,
         Bedeutung("DGM", "D", "999"),
         {"DGM D", "Art_DGM Art_DGM.99"},
         {{{"D/Art_DGM", "Kennung", "99"}}, {{"D/Art_DGM", "Langtext", "\"sonstiges Geländemodell\""}}},
         {dgm}},
        {"digits and letters",
         112,
         113,
         Bedeutung("DGM", "D", "12xy"),
         {"DGM D", "Art_DGM Art_DGM.12"},
         {},
         {dgm}},
        // No leading digits: the key 0, which the table does not know.
        {"no number",
         112,
         113,
         Bedeutung("DGM", "D", "xy"),
         {"DGM D"},
         {{{"D", "Art_DGM", "-"}}},
         {"Die Eigenschaft DGM:fachliche_Bedeutung ist undefiniert in Version 1.013 für Objektart DGM"}},
        // Text keys.
        {"text key",
         112,
         113,
         Bedeutung("Achse", "A", "01"),
         {"Achse A", "Art_Achse Art_Achse.01"},
         {{{"A/Art_Achse", "Langtext", "\"Hauptachse\""}}},
         {Umgestellt("fachliche_Bedeutung", "Achse", "Art_Achse", "1.013")}},
        {"text catch-all",
         112,
         113,
         Bedeutung("Achse", "A", "999"),
         {"Achse A", "Art_Achse Art_Achse.99"},
         {},
         {Umgestellt("fachliche_Bedeutung", "Achse", "Art_Achse", "1.013")}},
        // Case 35: the key as text, 99 as the catch-all 9999.
        {"back, integer key",
         113,
         112,
         [](Datenbestand* b) {
             // The key 99 is written as "9999", although "999" leads to 99 as well. A source text
             // "999" that goes up and back therefore returns as "9999".
             Verbinde(Neu(b, "DGM", "D"), "Art_DGM",
                      {Schluessel<int>(b, "Art_DGM", "E", 99, "sonstiges Geländemodell")});
             // An entry without a long text. The key 5 alone is enough for the result "5", so the
             // way back must not depend on the text.
             Verbinde(Neu(b, "DGM", "F"), "Art_DGM", {Schluessel<int>(b, "Art_DGM", "G", 5, nullptr)});
         },
         {"DGM D", "DGM F"},
         {{{"D", "fachliche_Bedeutung", "\"9999\""}}, {{"F", "fachliche_Bedeutung", "\"5\""}}},
         {Umgestellt("Art_DGM", "DGM", "fachliche_Bedeutung", "1.012"),
          "Die Objektart Art_DGM ist nicht instanzierbar in Version 1.012"}},
        {"back, text key",
         113,
         112,
         [](Datenbestand* b) {
             // As a text key "01" has to come back with its leading zero; passing it through a
             // number would turn it into "1".
             Verbinde(Neu(b, "Achse", "A"), "Art_Achse",
                      {Schluessel<Text>(b, "Art_Achse", "E", Text("01"), "Hauptachse")});
         },
         {"Achse A"},
         {{{"A", "fachliche_Bedeutung", "\"01\""}}},
         {Umgestellt("Art_Achse", "Achse", "fachliche_Bedeutung", "1.012"),
          "Die Objektart Art_Achse ist nicht instanzierbar in Version 1.012"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

TEST(MigrationSchluesselwerte, NamespacesOfProcedures)
{
    // The underscore keeps the name apart from the type Text, which the body needs twice. A
    // variable called Text would hide that type inside its own initialiser.
    auto Text_ = [](char const* text) {
        return [text](Datenbestand* b) {
            Setze<Text>(Neu(b, "Verfahren", "P"), "Namensraum_Verfahren", Text(text));
        };
    };
    // Is itself the function that fills the dataset, whereas Text_ returns one for a given text.
    // The cases therefore pass Eintrag_ without calling it.
    auto Eintrag_ = [](Datenbestand* b) {
        // Key and long text are equal, the same shape of entry that the conversion from a text
        // makes. The id "N" differs from both, so the expected "urn:v" cannot have come from the
        // id.
        Verbinde(Neu(b, "Verfahren", "P"), "Namensraum_Verfahren",
                 {Schluessel<Text>(b, "Tab_Namensraum_Verfahren", "N", Text("urn:v"), "urn:v")});
    };
    // The property is an entry in 2.019 but a plain text in 2.017 and in 2.020. Each conversion is
    // thus needed both upwards and downwards, which gives four cases, and the expected messages
    // name the target version: 2.019 twice, then 2.020 and 2.017.
    Schrittfall const faelle[] = {
        // Case 38: the text is key and long text of its entry.
        {"text to entry, up",
         217,
         219,
         Text_("urn:v"),
         {"Verfahren P", "Tab_Namensraum_Verfahren Tab_Namensraum_Verfahren.urn:v"},
         {{{"P/Namensraum_Verfahren", "Kennung", "\"urn:v\""}},
          {{"P/Namensraum_Verfahren", "Langtext", "\"urn:v\""}}},
         {ZurRelation("Namensraum_Verfahren", "Verfahren", "2.019")}},
        {"text to entry, down",
         220,
         219,
         Text_("urn:w"),
         {"Verfahren P", "Tab_Namensraum_Verfahren Tab_Namensraum_Verfahren.urn:w"},
         {},
         {ZurRelation("Namensraum_Verfahren", "Verfahren", "2.019")}},
        // Case 39, both ways out of 2.019.
        {"entry to text, up",
         219,
         220,
         Eintrag_,
         {"Verfahren P"},
         {{{"P", "Namensraum_Verfahren", "\"urn:v\""}}},
         {ZumAttribut("Namensraum_Verfahren", "Verfahren", "2.020"),
          "Die Objektart Tab_Namensraum_Verfahren ist nicht instanzierbar in Version 2.020"}},
        {"entry to text, down",
         219,
         217,
         Eintrag_,
         {"Verfahren P"},
         {{{"P", "Namensraum_Verfahren", "\"urn:v\""}}},
         {ZumAttribut("Namensraum_Verfahren", "Verfahren", "2.017"),
          "Die Objektart Tab_Namensraum_Verfahren ist nicht instanzierbar in Version 2.017"}},
    };
    for (Schrittfall const& fall : faelle)
        Pruefe(fall);
}

} // namespace
