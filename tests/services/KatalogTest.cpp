// The kernel's message catalogue: every entry of domain "Verdil" with its number
// and severity, the exact texts, and the entries of the domains "msg" and "Xerces".
#include "Katalog.h"
#include "Message.h"
#include "MessageHandler.h"
#include "MessageTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace msg;

namespace {

// Short name for the domain in the tables and lookups below. It has to stand above c_aTexte, whose
// rows copy this pointer when they are initialised.
char const* const V = Verdil::g_szVerdilDomaene;

class Katalog : public ::testing::Test {
protected:
    // Runs before each test, so a single test can also be run on its own. It therefore registers
    // the same entries many times in one process, which relies on the repeat having no effect;
    // RegistrationIsIdempotent checks that.
    void SetUp() override { RegistriereKernkatalog(); }

    // Looks up one entry by domain and key and takes ownership of the message returned. The result
    // is null if there is no such entry, so tests that go on to use it in several steps assert on
    // it first. Parameters set on it belong to this message and go away with it.
    static std::unique_ptr<Message> Finde(char const* domain, char const* key)
    {
        return std::unique_ptr<Message>(MessageHandler::Instance()->Find(domain, key));
    }
};

// One row of the complete list. Number and severity are both plain integers on either side of the
// key, so the order of the values in a row matters.
struct Eintrag {
    // Not unique: 300003 stands for both "Meldung" and "Warnung". Only domain and key together
    // identify an entry.
    int nummer;
    char const* key;
    // The rows use 0 to 3, rising with gravity: 0 for "Info" and "Debug", 1 for "Warnung", 2 for
    // "Fehler" and 3 for "Abbruch".
    int schwere;
};

// Domain "Verdil": number, key and severity of all 133 entries.
Eintrag const c_aVerdil[] = {
    {300001, "Abbruch", 3},
    {300002, "Fehler", 2},
    {300003, "Meldung", 1},
    {300003, "Warnung", 1},
    {300004, "Info", 0},
    {300005, "Debug", 0},
    {300006, "Formatfehler", 1},
    {400001, "VIAKATnotSupported", 2},
    {400002, "VIAKATnotStandard", 2},
    {400003, "PrecisionInvalid", 0},
    {400004, "PrecisionUsed", 0},
    {400005, "SQLConnectionTypeInvalid", 0},
    {400006, "SQLModelTypeInvalid", 0},
    {400007, "SQLNotSupported", 0},
    {410001, "InvalidType", 0},
    {410002, "ConversionError", 0},
    {410003, "ObjNoKeyTableSet", 0},
    {410004, "ObjNoKeyTableInq", 0},
    {410005, "ObjKeyTableIdType", 0},
    {410006, "CTEFileOpenError", 0},
    {410007, "AttVerschieden", 0},
    {410008, "AttMehrdeutig", 0},
    {410009, "AttLoop", 0},
    {410010, "ValidierungFehler", 0},
    {410011, "WandlungFehler", 0},
    {410012, "RelNichtImplementiert", 0},
    {410013, "RelLoop", 0},
    {410014, "RelLoeschung", 0},
    {410015, "XMLOutputConv", 0},
    {410016, "XMLInputConv", 0},
    {410017, "InitializationError", 2},
    {410018, "MultipleLocalXmlId", 2},
    {410019, "XMLExport", 2},
    {410020, "XMLExportCard", 2},
    {410021, "XMLValidateAbort", 3},
    {410022, "XMLValidateError", 2},
    {410023, "XMLValidateWarn", 1},
    {410024, "XMLValidateInfo", 0},
    {410025, "XmlIdCollision", 0},
    {500001, "PropMissing", 0},
    {500002, "PropEmpty", 0},
    {500003, "PropEmptyWarning", 0},
    {500004, "PropUnion", 0},
    {500005, "PropCard", 0},
    {500006, "ProfileCard", 0},
    {500007, "ProfileObjectType", 0},
    {500008, "ProfileObjectCard", 0},
    {500009, "ProfileDomainCard", 0},
    {500010, "ProfileSrsType", 0},
    {500011, "ProfileObjectOnly", 0},
    {500012, "ProfileIdOnly", 0},
    {500013, "FbAccessError", 0},
    {500014, "FbKeyValueMissing", 0},
    {500015, "FbKeyValueMissingAlle", 0},
    {500016, "KeyValueMissing", 0},
    {500017, "KeyMissing", 0},
    {500018, "KeyIs", 0},
    {500019, "ValueMissing", 0},
    {500020, "MultipleValue", 0},
    {500021, "ValueIs", 0},
    {500022, "DataTypeForbidden", 0},
    {500023, "EnumMissing", 0},
    {500024, "EnumNotInProfile", 0},
    {500025, "AttFixed", 0},
    {500026, "ProfileAttFixed", 0},
    {500027, "AttTooLong", 0},
    {500028, "ProfileAttTooLong", 0},
    {500029, "AttTooShort", 0},
    {500030, "ProfileAttTooShort", 0},
    {500031, "AttValueRange", 0},
    {500032, "ProfileAttValueRange", 0},
    {500033, "AttPattern", 0},
    {500034, "ProfileAttPattern", 0},
    {500035, "AttOrderedType", 0},
    {500036, "AttOrderedName", 0},
    {500037, "AttOrderedEmpty", 0},
    {500038, "AttOrderedValue", 0},
    {500039, "AttNotOrdered", 0},
    {500040, "AttConditionType", 0},
    {500041, "AttConditionHurt", 0},
    {550001, "GeoUngueltig", 0},
    {550002, "GeoPunktMehrdeutig", 0},
    {550003, "GeoLinieMehrdeutig", 0},
    {550004, "GeoVolumenMehrdeutig", 0},
    {550005, "GeoNichtVorhanden", 0},
    {550006, "GeoPunktNichtVorhanden", 0},
    {550007, "GeoLinieNichtVorhanden", 0},
    {550008, "GeoVolumenNichtVorhanden", 0},
    {550009, "GeoFehlerhaft", 0},
    {550010, "GeoWarnung", 0},
    {550011, "GeoKeinStartachspunkt", 0},
    {550012, "GeoKeinEndachspunkt", 0},
    {550013, "GeoKeinKreisRadius", 0},
    {550014, "GeoVerschKreisRadius", 0},
    {550015, "GeoKeineLaengeKlothoide", 0},
    {550016, "GeoKeineRichtungKlothoide", 0},
    {550017, "GeoKeinRadiusKlothoide", 0},
    {550018, "GeoRadiusNull", 0},
    {550019, "GeoAchselementTypUngueltig", 0},
    {550020, "GeoKeinAchselementTyp", 0},
    {550021, "GeoNetzbereichNichtVorhanden", 0},
    {550022, "GeoNetzbereichNichtEindeutig", 0},
    {550023, "GeoKeinStartpunkt", 0},
    {550024, "GeoKeinStartpunktGeo", 0},
    {550025, "GeoKeineStuetzpunkteGeo", 0},
    {550026, "GeoKeinEndpunkt", 0},
    {550027, "GeoKeinEndpunktGeo", 0},
    {550028, "GeoLaengsschnittBeides", 0},
    {550029, "GeoLaengsschnittKeines", 0},
    {550030, "GeoKeineLSKoord", 0},
    {550031, "GeoLSKoordGeo", 0},
    {550032, "GeoEGmehrdeutig", 0},
    {550033, "GeorGbmehrdeutig", 0},
    {550034, "GeoKeineLinieBeiTangente", 0},
    {550035, "GeoKeinStartVorg", 0},
    {550036, "GeoKeinEndVorg", 0},
    {550037, "GeoKeineLinienElmte", 0},
    {550038, "GeoKeineLinFlaechElmte", 0},
    {550039, "GeoKeinAbschnittAst", 0},
    {550040, "GeoKeinStrassenelement", 0},
    {550041, "GeoKeineObjekte", 0},
    {550042, "GeoStationFehler", 0},
    {550043, "GeoStationFalsch", 0},
    {550044, "GeoStationKorrigiert", 0},
    {550045, "GeoKeineGeometrie", 0},
    {550046, "GeoKeineFlaeche", 0},
    {550047, "GeoKeineLaengsschnitte", 0},
    {550048, "GeoKeinWinkel", 0},
    {550049, "GeoKeineKruemmung", 0},
    {550050, "GeoKeineStation", 0},
    {550051, "GeoKeineHoehe", 0},
    {550052, "GeoDreieckPunkte", 0},
    {550053, "GeoRekursion", 0},
};

// A row that also fixes the wording. Unlike in Eintrag, number and severity stand next to each
// other here; swapping them would still compile and show up only as a failed comparison.
struct Wortlaut {
    // Needed per row because the table spans three domains, and "ConversionError" exists in two of
    // them with different numbers.
    char const* domain;
    char const* key;
    int nummer;
    int schwere;
    // The template as stored, with its placeholders &0 to &9 still unfilled. It is compared byte
    // by byte, so umlauts must be encoded the same way here and in the catalogue. Where a
    // placeholder follows a word or full stop directly, as in "aufgebrochen&2", the blank has to
    // come with the parameter.
    char const* text;
};

// A selection for the domain "Verdil", with rows for "msg" and "Xerces" as well. Adjacent string
// literals are joined by the compiler, so a long text may be split anywhere, but the blank at the
// break has to be kept in one of the two halves.
Wortlaut const c_aTexte[] = {
    {V, "VIAKATnotSupported", 400001, 2,
     "Die angegebene Fachdatenmodell-Version &1 wird von dieser Verdil-Version nicht unterstützt."},
    {V, "VIAKATnotStandard", 400002, 2,
     "Die angegebene Fachdatenmodell-Version &1 entspricht nicht dem Standard."},
    {V, "SQLConnectionTypeInvalid", 400005, 0,
     "Die gewünschte Art der SQL-Anbindung wird von der vorliegenden Verdil-Version nicht unterstützt."},
    {V, "SQLModelTypeInvalid", 400006, 0,
     "Die gewünschte Art der SQL-Modellierung wird von der vorliegenden Verdil-Version nicht unterstützt."},
    {V, "SQLNotSupported", 400007, 0,
     "Klasse &0: Der SQL-Zugriff auf die Eigenschaft &1 wird von der vorliegenden Verdil-Version nicht "
     "unterstützt."},
    {V, "InvalidType", 410001, 0,
     "Klasse &0: Fehler beim &1 eines Attributwertes, der Datentyp &2 passt nicht zur "
     "Fachdatenmodell-Version. Verlangt wird &3"},
    {V, "ObjNoKeyTableSet", 410003, 0,
     "Klasse &0: Fehler beim Setzen von Kennung/Langtext, Objekt hat keine Schlüsseltabellen-Eigenschaft. "
     "Der zu setzende Wert ist: &1"},
    {V, "ObjKeyTableIdType", 410005, 0,
     "Klasse &0: Objekt hat ungültigen Datentyp [&2] für Schlüsseltabellen-Kennung.&1"},
    {V, "CTEFileOpenError", 410006, 0, "CTE-Import: Die Eingabe-Datei [&1] kann nicht geöffnet werden."},
    {V, "AttLoop", 410009, 0,
     "Klasse &0: Bei der Bearbeitung des Attributs &1 wurde eine Endlosschleife aufgebrochen&2."},
    {V, "RelNichtImplementiert", 410012, 0, "Klasse &0: ID: &3 Relation &1 ist nicht definiert.&2"},
    {V, "RelLoeschung", 410014, 0,
     "Klasse &0: Bei der Löschung der Relation &1 ist ein Fehler aufgetreten&2."},
    {V, "XMLOutputConv", 410015, 0,
     "Klasse &0: Der Wert für das verlangte Attribut &1 kann nicht korrekt für die XML-Ausgabe formatiert "
     "werden&2."},
    {V, "XMLInputConv", 410016, 0,
     "Klasse &0: Der Wert für das verlangte Attribut &1 hat ein ungültiges Format in der XML-Quelle&2."},
    {V, "XmlIdCollision", 410025, 0,
     "Klasse &0, die XML-ID [&1] unterscheidet sich nur durch Groß/Kleinschreibung von [&2]."},
    {V, "PropMissing", 500001, 0,
     "Validieren: Klasse &0, zur Eigenschaft [&1] konnten keine Eigenschaftsinformationen gefunden werden. "
     "ID: &9"},
    {V, "PropEmpty", 500002, 0, "Validieren: Klasse &0, Eigenschaft [&1] ist leer. ID: &9"},
    {V, "PropUnion", 500004, 0,
     "Validieren: Klasse &0, Union-Objektart [&1] muss genau einen belegten Wert besitzen. Vorhanden sind &2 "
     "Werte. ID: &9"},
    {V, "PropCard", 500005, 0,
     "Validieren: Klasse &0, Eigenschaft &1 - Kardinalitaet (&2...&3) nicht eingehalten. Die vorhandene "
     "Anzahl ist &4. ID: &9"},
    {V, "ProfileCard", 500006, 0,
     "Validieren: Klasse &0, Profil [&1], Eigenschaft &2 - Kardinalitaet (&3...&4) nicht eingehalten. Die "
     "vorhandene Anzahl ist &5. ID: &9"},
    {V, "ProfileDomainCard", 500009, 0,
     "Validieren: Klasse &0, Profil [&1] - die Kardinalität (&2...&3) ist im Datenbestand nicht eingehalten. "
     "Die vorhandene Anzahl ist &4"},
    {V, "FbAccessError", 500013, 0,
     "Validieren: Klasse &0, die fachliche Bedeutung konnte nicht bestimmt werden. Die Meldung lautet: &2. "
     "ID: &9"},
    {V, "FbKeyValueMissing", 500014, 0,
     "Validieren: Klasse &0, die fachliche Bedeutung [&1] wurde in der Liste [&2] nicht gefunden. ID: &9"},
    {V, "KeyIs", 500018, 0,
     "Validieren: Klasse &0, der Wert [&2] zum Schlüssel [&1] ist in der gesetzten Fachdatenmodell-Version "
     "nicht gültig. Der richtige Schlüssel ist [&3]. ID: &9"},
    {V, "EnumNotInProfile", 500024, 0,
     "Validieren: Klasse &0, Profil [&1] - der Schlüssel [&2] ist im verwendeten Profil nicht erlaubt."},
    {V, "AttFixed", 500025, 0,
     "Validieren: Klasse &0, Attribut [&1] - Verlangte Stringlaenge &2 ist ungleich der vorhandenen Länge "
     "&3. ID: &9"},
    {V, "ProfileAttFixed", 500026, 0,
     "Validieren (Profil): Klasse &0, Attribut [&1] - Verlangte Stringlaenge im Profil &2 ist ungleich der "
     "vorhandenen Länge &3. ID: &9"},
    {V, "AttValueRange", 500031, 0,
     "Validieren: Klasse &0, Attribut [&1] - Der zulässige Wertebereich &3 wird verletzt durch vorhandenen "
     "Wert &2. ID: &9"},
    {V, "AttNotOrdered", 500039, 0,
     "Validieren: Klasse &0, Eigenschaft [&1] - Wert der Eigenschaft [&2] verletzt das Anordnungskriterium "
     "(&3) <= (&4). ID: &9"},
    {V, "AttConditionType", 500040, 0,
     "Validieren: Klasse &0, Eigenschaft [&1] - Bedingung [&2] besitzt den nicht unterstützten Bedingungstyp "
     "[&3]. Die Bedingung kann nicht geprüft werden. ID: &9"},
    {V, "AttConditionHurt", 500041, 0,
     "Validieren: Klasse &0, Eigenschaft [&1] - Bedingung [&2] vom Typ [&3] ist verletzt. ID: &9"},
    {V, "GeoUngueltig", 550001, 0, "&1: Klasse &0, Objekt ist am Stichtag nicht gültig."},
    {V, "GeoPunktMehrdeutig", 550002, 0,
     "&1: Klasse &0, Objekt besitzt keine eindeutige Punktgeometrie (&2 Punkte). ID: &9"},
    {V, "GeoFehlerhaft", 550009, 0, "&1: Klasse &0, Objekt besitzt fehlerhafte Geometrie.&2 ID: &9"},
    {V, "GeoWarnung", 550010, 0, "&1: Klasse &0, Objekt-Geometrie.&2 ID: &9"},
    {V, "GeoRadiusNull", 550018, 0,
     "&1: Klasse &0, Objekt besitzt am &2 einer Klothoide den Radius Null. Die Krümmung wird auf Null "
     "gesetzt. ID: &9"},
    {V, "GeoKeineStuetzpunkteGeo", 550025, 0,
     "&1: Klasse &0, Objekt besitzt zu wenige Stützpunkte für einen &2 Spline (&3 Stück). ID: &9"},
    {V, "GeoKeineObjekte", 550041, 0, "&1: Klasse &0, Objekt besitzt keine &2. ID: &9"},
    {V, "GeoStationFehler", 550042, 0, "&1: Klasse &0, Objekt hat fehlerhafte Stationsangaben: &2&3 ID: &9"},
    {V, "GeoStationFalsch", 550043, 0,
     "&1: Klasse &0, Stationsangabe &2 auf Linie ist ungeeignet für die vorhandene Geometrie. "
     "Buchhalterische Länge: &6 Korrigierte Station: &3 Geometrische Länge: &4 Differenz: &5 ID: &9"},
    {V, "GeoStationKorrigiert", 550044, 0,
     "&1: Klasse &0, Stationsangabe &2 auf Linie ist zu groß für die vorhandene Geometrie und wurde "
     "korrigiert. Buchhalterische Länge: &6 Korrigierte Station: &3 Geometrische Länge: &4 Differenz: &5 ID: "
     "&9"},
    {V, "GeoKeineGeometrie", 550045, 0, "&1: Klasse &0, Objekt besitzt keine Geometrie &2. ID: &9"},
    {V, "GeoRekursion", 550053, 0, "&1: Klasse &0, Objekt besitzt rekursiv aufgebaute Geometrie. ID: &9"},
    {"msg", "notfound", -128, 2,
     "Systemfehler: Eine auszugebende Meldung mit Schlüssel &0:&1 wurde nicht gefunden.&2"},
    {"msg", "langunknown", -129, 2,
     "Systemfehler: Die angegebene Sprache mit der Kennung &0 ist nicht bekannt."},
    {"Xerces", "NotInitialized", 1000001, 0, "Das Xerces-Subsystem wurde nicht initialisiert."},
    {"Xerces", "InitializationFailure", 1000002, 1, "Fehler bei der Initialisierung des Xerces-Subsystems."},
    {"Xerces", "ParsingError", 1000003, 0, "Fehler bei der Analyse einer XML-Datei."},
    {"Xerces", "NullPointer", 1000004, 1, "Abbruch der Aktion aufgrund eines ungültigen Null-Zeigers."},
    {"Xerces", "NavigationError", 1000005, 0, "Fehler bei der Navigation in einem XML-Dokument."},
    {"Xerces", "ConversionError", 1000006, 0, "Es ist ein Umwandlungsfehler aufgetreten."},
    {"Xerces", "FormatError", 1000007, 0, "Es ist ein Formatfehler aufgetreten."},
    {"Xerces", "GetError", 1000008, 0, "Fehler beim Abruf einer Datei aus dem Internet."},
    {"Xerces", "MalformedUrl", 1000009, 0, "Eine URL ist syntaktisch falsch angegeben worden."},
    {"Xerces", "ParsingErrorAt", 1000010, 0, "Fehler bei der Analyse der XML-Datei &0 in Zeile &1, Spalte &2: &3"},
    {"Xerces", "ParsingErrorLine", 1000011, 0, "Fehler bei der Analyse einer XML-Datei in Zeile &1, Spalte &2: &3"},
    {"Xerces", "GetErrorStatus", 1000012, 0,
     "Fehler beim Abruf der Datei &0 aus dem Internet: Der Server antwortete mit dem HTTP-Status &1."},
    {"Xerces", "GetErrorReason", 1000013, 0, "Fehler beim Abruf der Datei &0 aus dem Internet: &1"},
    {"Xerces", "GzipError", 1000014, 0, "Fehler beim Entpacken der gzip-Datei &0: &1"},
};

} // namespace

// Goes from the table to the catalogue, so a new catalogue entry is covered only once it has a row
// in c_aVerdil.
TEST_F(Katalog, EveryVerdilKeyIsFoundWithItsNumberAndSeverity)
{
    // Stops the build if a row is lost or added without changing the count. The 133 are made up of
    // 7 entries from 300001, 7 from 400001, 25 from 410001, 41 from 500001 and 53 from 550001.
    static_assert(sizeof(c_aVerdil) / sizeof(c_aVerdil[0]) == 133);
    for (auto const& e : c_aVerdil) {
        auto m = Finde(V, e.key);
        // Ends the test at the first missing key, because the lines below dereference the message.
        // The other checks let the loop go on, so one run lists all wrong numbers and severities,
        // each with its key.
        ASSERT_NE(m, nullptr) << e.key;
        EXPECT_EQ(m->GetNumber(), e.nummer) << e.key;
        EXPECT_EQ(m->GetSeverity(), e.schwere) << e.key;
        // Compared with the literal and not with V; a changed domain constant would otherwise
        // agree with itself and pass.
        EXPECT_STREQ(m->GetDomain(), "Verdil");
    }
}

// Checks the wording before any parameter is set, so GetText has to return the template with its
// placeholders intact.
TEST_F(Katalog, EntriesCarryTheirExactTexts)
{
    for (auto const& w : c_aTexte) {
        auto m = Finde(w.domain, w.key);
        // Domain and key are both printed, since the key alone would not tell the two
        // "ConversionError" rows apart.
        ASSERT_NE(m, nullptr) << w.domain << ":" << w.key;
        EXPECT_EQ(m->GetNumber(), w.nummer) << w.key;
        EXPECT_EQ(m->GetSeverity(), w.schwere) << w.key;
        // Compares the characters, not the pointers, so the message may hold its own copy of the
        // text.
        EXPECT_STREQ(m->GetText(), w.text) << w.key;
    }
}

// These entries have no wording of their own: the caller passes the finished sentence as parameter
// 1. The precision reports are an example, where 400003 and 400004 arrive with a complete German
// sentence.
TEST_F(Katalog, GenericEntriesMakeTheCallersTextTheMessage)
{
    for (char const* key :
         {"Abbruch", "Fehler", "Meldung", "Warnung", "Info", "Debug", "Formatfehler", "PrecisionInvalid",
          "PrecisionUsed", "InitializationError", "MultipleLocalXmlId", "XMLExport", "XMLExportCard",
          "XMLValidateAbort", "XMLValidateError", "XMLValidateWarn", "XMLValidateInfo"}) {
        auto m = Finde(V, key);
        ASSERT_NE(m, nullptr) << key;
        // The template must be the placeholder and nothing else; even one extra blank or full stop
        // would be added to every message sent through it.
        EXPECT_STREQ(m->GetText(), "&1") << key;
        // The text has already been read once at this point, so the second GetText must reflect a
        // parameter set after the first call.
        EXPECT_TRUE(m->SetParameter(1, "Der ganze Text"));
        EXPECT_STREQ(m->GetText(), "Der ganze Text");
    }
}

// Two keys may share a number, so a receiver that sees only 300003 cannot tell which of them was
// used. Both have severity 1.
TEST_F(Katalog, WarnungAndMeldungShareNumber300003)
{
    // The temporary pointer lives until the end of the full expression, so the number is read
    // before the message is deleted.
    EXPECT_EQ(Finde(V, "Warnung")->GetNumber(), 300003);
    EXPECT_EQ(Finde(V, "Meldung")->GetNumber(), 300003);
    EXPECT_EQ(Finde(V, "Meldung")->GetSeverity(), 1);
}

// Covers the entry that reports a failed lookup, and the rule that Find itself does not substitute
// it.
TEST_F(Katalog, SystemEntryNotFoundLivesInDomainMsgOnly)
{
    // NotFound supplies the "notfound" entry of domain "msg" without a key being passed. As with
    // Find, the caller owns the result.
    auto m = std::unique_ptr<Message>(MessageHandler::Instance()->NotFound());
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->GetNumber(), -128);
    EXPECT_EQ(m->GetSeverity(), 2);
    // Parameters 0 and 1 name the domain and key that were looked for; the template joins them
    // with a colon, so "&0:&1" becomes "Verdil:Unbekannt".
    m->SetParameter(0, "Verdil");
    m->SetParameter(1, "Unbekannt");
    // Starts with a blank because the template ends in "gefunden.&2" without one; otherwise the
    // two sentences would run together.
    m->SetParameter(2, " Meldungstext: Hallo");
    EXPECT_STREQ(m->GetText(),
                 "Systemfehler: Eine auszugebende Meldung mit Schlüssel Verdil:Unbekannt "
                 "wurde nicht gefunden. Meldungstext: Hallo");
    // The key exists, but only in "msg". A lookup in one domain does not fall back to another.
    EXPECT_EQ(Finde(V, "notfound"), nullptr);
    // An unknown key gives null and not the system entry, so a caller who wants that message has
    // to ask for it through NotFound.
    EXPECT_EQ(Finde(V, "GibtEsNicht"), nullptr);
}

// The same key leads to 410002 in one domain and to 1000006 in the other, so a lookup by key alone
// would be ambiguous.
TEST_F(Katalog, DomainDecidesBetweenEqualKeys)
{
    EXPECT_EQ(Finde(V, "ConversionError")->GetNumber(), 410002);
    EXPECT_EQ(Finde("Xerces", "ConversionError")->GetNumber(), 1000006);
    // Domain names are case sensitive: "verdil" with a small letter finds nothing, although the
    // key exists under "Verdil".
    EXPECT_EQ(Finde("verdil", "ConversionError"), nullptr);
}

TEST_F(Katalog, RegistrationIsIdempotent)
{
    // The same table is asked before and after, so the two counts can be compared directly.
    MessageTable const* tabelle = MessageHandler::Instance()->GetTable(2);
    // SetUp has already registered the catalogue, so this is the full count and both calls below
    // are repeats.
    unsigned vorher = tabelle->GetEntryCount();
    // A second registration must neither throw because of the existing keys nor add them again.
    EXPECT_NO_THROW(RegistriereKernkatalog());
    // Can also be called by itself. The count must not move here either, so the Xerces entries
    // have to be in the table already through the kernel registration in SetUp.
    EXPECT_NO_THROW(RegistriereXercesKatalog());
    EXPECT_EQ(tabelle->GetEntryCount(), vorher);
    // 133 + 2 + 13 of this catalogue, plus whatever other units registered.
    EXPECT_GE(vorher, 148u);
}

// Follows one validation message from template to finished text: "Klasse &0, Eigenschaft [&1] ist
// leer. ID: &9" with "Achse", "Name" and "DEBY0001".
TEST_F(Katalog, ValidationTextEndsInIdentifierPlaceholder)
{
    auto m = Finde(V, "PropEmpty");
    // The index is the digit after the ampersand, not the position in the text. Gaps are allowed,
    // as here from 1 to 9, and a text may name &2 before &1, as "KeyIs" does.
    m->SetParameter(0, "Achse");
    m->SetParameter(1, "Name");
    // Validation texts that name an object's identifier take it from &9. That leaves the digits
    // between for values of the single entry: "ProfileCard" needs them up to &5 and still has its
    // identifier in the same place.
    m->SetParameter(9, "DEBY0001");
    EXPECT_STREQ(m->GetText(), "Validieren: Klasse Achse, Eigenschaft [Name] ist leer. ID: DEBY0001");
}
