/*
 * Builds the kernel's message catalogue: a table of definitions that join a number, a severity, a
 * language, a domain and a key to a German text with numbered placeholders. The table lives in a
 * function-local static, so its entries come into being with the first call of
 * RegistriereKernkatalog, which then turns to the Xerces catalogue. Nothing here reads the table
 * afterwards; constructing the entries is the purpose. Callers elsewhere name a message by its
 * key, as Genauigkeit.cpp does with "PrecisionUsed", so keys and placeholder numbers are an
 * agreement with them.
 */
#include "Katalog.h"

#include "MessageDefinition.h"

namespace Verdil {

// The domain under which the kernel's messages are filed. It is defined in Verdil, while the table
// that uses it sits in msg. A const array at namespace scope has internal linkage unless an
// earlier declaration makes it extern, so access from other source files depends on such a
// declaration. Its content is a constant, present before dynamic initialisation starts, and can
// therefore be used by a catalogue that is registered while the library is loading.
char const g_szVerdilDomaene[] = "Verdil";

} // namespace Verdil

namespace msg {

namespace {

// Every kernel entry is German (language 2). The domain "Verdil" is checked for
// duplicates; the two system entries of "msg" replace silently.
short const c_nDeutsch = 2;
// Short form for the domain column of the table. It holds the address of the array above, not a
// copy, so the kernel entries refer to one and the same string. As an address constant it is set
// before dynamic initialisation begins, which an early call of RegistriereKernkatalog relies on.
// The two system entries at the end of the table don't use it but write "msg" themselves.
char const* const V = Verdil::g_szVerdilDomaene;

// Wraps the array so that the whole table is one object that can be initialised with a single list
// and returned by reference. That is why the table below opens with two braces: the outer one
// belongs to this struct, the inner one to the array. The elements are constructed in place and in
// the order written, so the generic entries come first and the two "msg" entries last.
struct Katalog {
    // The size must be kept in step with the table by hand: 7 generic entries, 7 for system and
    // configuration, 25 for conversion and XML, 41 for validation, 53 for geometry and 2 system
    // entries make 135. One entry more without raising the number doesn't compile. With one entry
    // fewer, the remaining element would be initialised from an empty list, which is an error or
    // an entry without content, depending on what MessageDefinition permits.
    MessageDefinition eintraege[135];
};

// The function-local static registers exactly once, also when several threads or
// the load initialiser and a test ask at the same time.
Katalog const& ErzeugeKatalog()
{
    // The columns are number, severity (3 for "Abbruch" down to 0 for "Info"), language, domain,
    // key and text. Placeholders count by their digit, not by their place in the sentence:
    // "AttValueRange" shows the range &3 before the value &2. In the validation texts &0 is the
    // class and &9, where present, the ID. So "PropCard" with class K, property P, bounds 1 and 2,
    // count 3 and ID 7 reads "Validieren: Klasse K, Eigenschaft P - Kardinalitaet (1...2) nicht
    // eingehalten. Die vorhandene Anzahl ist 3. ID: 7". Renumbering a placeholder means changing
    // its callers too.
    static Katalog const katalog{{
        // Generic entries, one per severity word: the caller's text is the message.
        {300001, 3, c_nDeutsch, V, "Abbruch", "&1"},
        {300002, 2, c_nDeutsch, V, "Fehler", "&1"},
        {300003, 1, c_nDeutsch, V, "Meldung", "&1"},
        {300003, 1, c_nDeutsch, V, "Warnung", "&1"},
        {300004, 0, c_nDeutsch, V, "Info", "&1"},
        {300005, 0, c_nDeutsch, V, "Debug", "&1"},
        {300006, 1, c_nDeutsch, V, "Formatfehler", "&1"},

        // System and configuration.
        {400001, 2, c_nDeutsch, V, "VIAKATnotSupported",
         "Die angegebene Fachdatenmodell-Version &1 wird von dieser Verdil-Version nicht unterstützt."},
        {400002, 2, c_nDeutsch, V, "VIAKATnotStandard",
         "Die angegebene Fachdatenmodell-Version &1 entspricht nicht dem Standard."},
        {400003, 0, c_nDeutsch, V, "PrecisionInvalid", "&1"},
        {400004, 0, c_nDeutsch, V, "PrecisionUsed", "&1"},
        {400005, 0, c_nDeutsch, V, "SQLConnectionTypeInvalid",
         "Die gewünschte Art der SQL-Anbindung wird von der vorliegenden Verdil-Version nicht unterstützt."},
        {400006, 0, c_nDeutsch, V, "SQLModelTypeInvalid",
         "Die gewünschte Art der SQL-Modellierung wird von der vorliegenden Verdil-Version nicht "
         "unterstützt."},
        {400007, 0, c_nDeutsch, V, "SQLNotSupported",
         "Klasse &0: Der SQL-Zugriff auf die Eigenschaft &1 wird von der vorliegenden Verdil-Version nicht "
         "unterstützt."},

        // Conversion of values, merging of objects, relations, XML.
        {410001, 0, c_nDeutsch, V, "InvalidType",
         "Klasse &0: Fehler beim &1 eines Attributwertes, der Datentyp &2 passt nicht zur "
         "Fachdatenmodell-Version. Verlangt wird &3"},
        {410002, 0, c_nDeutsch, V, "ConversionError",
         "Klasse &0: Der Wert des Attributs &1 kann nicht in den Datentyp &2 umgewandelt werden.&3"},
        {410003, 0, c_nDeutsch, V, "ObjNoKeyTableSet",
         "Klasse &0: Fehler beim Setzen von Kennung/Langtext, Objekt hat keine "
         "Schlüsseltabellen-Eigenschaft. Der zu setzende Wert ist: &1"},
        {410004, 0, c_nDeutsch, V, "ObjNoKeyTableInq",
         "Klasse &0: Fehler beim Erfragen von Kennung/Langtext, Objekt hat keine "
         "Schlüsseltabellen-Eigenschaft.&1"},
        {410005, 0, c_nDeutsch, V, "ObjKeyTableIdType",
         "Klasse &0: Objekt hat ungültigen Datentyp [&2] für Schlüsseltabellen-Kennung.&1"},
        {410006, 0, c_nDeutsch, V, "CTEFileOpenError",
         "CTE-Import: Die Eingabe-Datei [&1] kann nicht geöffnet werden."},
        {410007, 0, c_nDeutsch, V, "AttVerschieden",
         "Klasse &0: Beim Zusammenführen besitzt das Attribut &1 verschiedene Werte [&2] und [&3]."},
        {410008, 0, c_nDeutsch, V, "AttMehrdeutig",
         "Klasse &0: Beim Zusammenführen ist der Wert des Attributs &1 nicht eindeutig&2."},
        {410009, 0, c_nDeutsch, V, "AttLoop",
         "Klasse &0: Bei der Bearbeitung des Attributs &1 wurde eine Endlosschleife aufgebrochen&2."},
        {410010, 0, c_nDeutsch, V, "ValidierungFehler",
         "Klasse &0: Bei der Validierung des Attributs &1 ist ein Fehler aufgetreten&2."},
        {410011, 0, c_nDeutsch, V, "WandlungFehler",
         "Klasse &0: Bei der Umwandlung des Attributs &1 ist ein Fehler aufgetreten&2."},
        {410012, 0, c_nDeutsch, V, "RelNichtImplementiert",
         "Klasse &0: ID: &3 Relation &1 ist nicht definiert.&2"},
        {410013, 0, c_nDeutsch, V, "RelLoop",
         "Klasse &0: Bei der Bearbeitung der Relation &1 wurde eine Endlosschleife aufgebrochen&2."},
        {410014, 0, c_nDeutsch, V, "RelLoeschung",
         "Klasse &0: Bei der Löschung der Relation &1 ist ein Fehler aufgetreten&2."},
        {410015, 0, c_nDeutsch, V, "XMLOutputConv",
         "Klasse &0: Der Wert für das verlangte Attribut &1 kann nicht korrekt für die XML-Ausgabe "
         "formatiert werden&2."},
        {410016, 0, c_nDeutsch, V, "XMLInputConv",
         "Klasse &0: Der Wert für das verlangte Attribut &1 hat ein ungültiges Format in der XML-Quelle&2."},
        {410017, 2, c_nDeutsch, V, "InitializationError", "&1"},
        {410018, 2, c_nDeutsch, V, "MultipleLocalXmlId", "&1"},
        {410019, 2, c_nDeutsch, V, "XMLExport", "&1"},
        {410020, 2, c_nDeutsch, V, "XMLExportCard", "&1"},
        {410021, 3, c_nDeutsch, V, "XMLValidateAbort", "&1"},
        {410022, 2, c_nDeutsch, V, "XMLValidateError", "&1"},
        {410023, 1, c_nDeutsch, V, "XMLValidateWarn", "&1"},
        {410024, 0, c_nDeutsch, V, "XMLValidateInfo", "&1"},
        {410025, 0, c_nDeutsch, V, "XmlIdCollision",
         "Klasse &0, die XML-ID [&1] unterscheidet sich nur durch Groß/Kleinschreibung von [&2]."},

        // Validation against the catalogue, the code lists and the profiles.
        {500001, 0, c_nDeutsch, V, "PropMissing",
         "Validieren: Klasse &0, zur Eigenschaft [&1] konnten keine Eigenschaftsinformationen gefunden "
         "werden. ID: &9"},
        {500002, 0, c_nDeutsch, V, "PropEmpty", "Validieren: Klasse &0, Eigenschaft [&1] ist leer. ID: &9"},
        {500003, 0, c_nDeutsch, V, "PropEmptyWarning",
         "Validieren: Klasse &0, Pflichteigenschaft [&1] hat leeren Wert. ID: &9"},
        {500004, 0, c_nDeutsch, V, "PropUnion",
         "Validieren: Klasse &0, Union-Objektart [&1] muss genau einen belegten Wert besitzen. Vorhanden "
         "sind &2 Werte. ID: &9"},
        {500005, 0, c_nDeutsch, V, "PropCard",
         "Validieren: Klasse &0, Eigenschaft &1 - Kardinalitaet (&2...&3) nicht eingehalten. Die vorhandene "
         "Anzahl ist &4. ID: &9"},
        {500006, 0, c_nDeutsch, V, "ProfileCard",
         "Validieren: Klasse &0, Profil [&1], Eigenschaft &2 - Kardinalitaet (&3...&4) nicht eingehalten. "
         "Die vorhandene Anzahl ist &5. ID: &9"},
        {500007, 0, c_nDeutsch, V, "ProfileObjectType",
         "Validieren: Klasse &0, Profil [&1] - die Objektart ist im verwendeten Profil nicht erlaubt. ID: "
         "&9"},
        {500008, 0, c_nDeutsch, V, "ProfileObjectCard",
         "Validieren: Klasse &0, Profil [&1] - die Objektart ist aufgrund der maximalen Kardinalität 0 im "
         "verwendeten Profil nicht erlaubt. ID: &9"},
        {500009, 0, c_nDeutsch, V, "ProfileDomainCard",
         "Validieren: Klasse &0, Profil [&1] - die Kardinalität (&2...&3) ist im Datenbestand nicht "
         "eingehalten. Die vorhandene Anzahl ist &4"},
        {500010, 0, c_nDeutsch, V, "ProfileSrsType",
         "Validieren: Klasse &0, Profil [&1] - das Koordinatenreferenzsystem [&2] ist im verwendeten Profil "
         "nicht erlaubt. ID: &9"},
        {500011, 0, c_nDeutsch, V, "ProfileObjectOnly",
         "Validieren: Klasse &0, Profil [&1], Eigenschaft &2 - Relationen zu symbolischen Objekten sind "
         "nicht erlaubt. ID: &9"},
        {500012, 0, c_nDeutsch, V, "ProfileIdOnly",
         "Validieren: Klasse &0, Profil [&1], Eigenschaft &2 - es sind ausschließlich Relationen zu "
         "symbolischen Objekten erlaubt. ID: &9"},
        {500013, 0, c_nDeutsch, V, "FbAccessError",
         "Validieren: Klasse &0, die fachliche Bedeutung konnte nicht bestimmt werden. Die Meldung lautet: "
         "&2. ID: &9"},
        {500014, 0, c_nDeutsch, V, "FbKeyValueMissing",
         "Validieren: Klasse &0, die fachliche Bedeutung [&1] wurde in der Liste [&2] nicht gefunden. ID: "
         "&9"},
        {500015, 0, c_nDeutsch, V, "FbKeyValueMissingAlle",
         "Validieren: Klasse &0, die fachliche Bedeutung [&1] wurde für kein Bundesland in der Liste [&2] "
         "gefunden. ID: &9"},
        {500016, 0, c_nDeutsch, V, "KeyValueMissing",
         "Validieren: Klasse &0, Kennung bzw. Langtext sind unvollständig. ID: &9"},
        {500017, 0, c_nDeutsch, V, "KeyMissing",
         "Validieren: Klasse &0, der Schlüssel [&1] ist in der gesetzten Fachdatenmodell-Version nicht "
         "gültig. ID: &9"},
        {500018, 0, c_nDeutsch, V, "KeyIs",
         "Validieren: Klasse &0, der Wert [&2] zum Schlüssel [&1] ist in der gesetzten "
         "Fachdatenmodell-Version nicht gültig. Der richtige Schlüssel ist [&3]. ID: &9"},
        {500019, 0, c_nDeutsch, V, "ValueMissing",
         "Validieren: Klasse &0, der Wert [&2] zum Schlüssel [&1] ist in der gesetzten "
         "Fachdatenmodell-Version nicht gültig. ID: &9"},
        {500020, 0, c_nDeutsch, V, "MultipleValue",
         "Validieren: Klasse &0, zum Schlüssel [&1] ist mindestens einer der Werte in der gesetzten "
         "Fachdatenmodell-Version nicht gültig. ID: &9"},
        {500021, 0, c_nDeutsch, V, "ValueIs",
         "Validieren: Klasse &0, der Wert [&2] zum Schlüssel [&1] ist in der gesetzten "
         "Fachdatenmodell-Version nicht gültig. Der richtige Wert ist [&3]. ID: &9"},
        {500022, 0, c_nDeutsch, V, "DataTypeForbidden",
         "Validieren: Klasse &0, der Wert zum Datentyp [&1] in der Eigenschaft [&2] ist im verwendeten "
         "Profil nicht erlaubt. ID: &9"},
        {500023, 0, c_nDeutsch, V, "EnumMissing",
         "Validieren: Klasse &0, der Aufzählungswert [&1] ist nicht gültig. ID: &9"},
        {500024, 0, c_nDeutsch, V, "EnumNotInProfile",
         "Validieren: Klasse &0, Profil [&1] - der Schlüssel [&2] ist im verwendeten Profil nicht erlaubt."},
        {500025, 0, c_nDeutsch, V, "AttFixed",
         "Validieren: Klasse &0, Attribut [&1] - Verlangte Stringlaenge &2 ist ungleich der vorhandenen "
         "Länge &3. ID: &9"},
        {500026, 0, c_nDeutsch, V, "ProfileAttFixed",
         "Validieren (Profil): Klasse &0, Attribut [&1] - Verlangte Stringlaenge im Profil &2 ist ungleich "
         "der vorhandenen Länge &3. ID: &9"},
        {500027, 0, c_nDeutsch, V, "AttTooLong",
         "Validieren: Klasse &0, Attribut [&1] - Maximale Stringlaenge &2 wird überschritten durch "
         "vorhandene Länge &3. ID: &9"},
        {500028, 0, c_nDeutsch, V, "ProfileAttTooLong",
         "Validieren (Profil): Klasse &0, Attribut [&1] - Maximale Stringlaenge im Profil &2 wird "
         "überschritten durch vorhandene Länge &3. ID: &9"},
        {500029, 0, c_nDeutsch, V, "AttTooShort",
         "Validieren: Klasse &0, Attribut [&1] - Minimale Stringlaenge &2 wird unterschritten durch "
         "vorhandene Länge &3. ID: &9"},
        {500030, 0, c_nDeutsch, V, "ProfileAttTooShort",
         "Validieren (Profil): Klasse &0, Attribut [&1] - Minimale Stringlaenge im Profil &2 wird "
         "unterschritten durch vorhandene Länge &3. ID: &9"},
        {500031, 0, c_nDeutsch, V, "AttValueRange",
         "Validieren: Klasse &0, Attribut [&1] - Der zulässige Wertebereich &3 wird verletzt durch "
         "vorhandenen Wert &2. ID: &9"},
        {500032, 0, c_nDeutsch, V, "ProfileAttValueRange",
         "Validieren (Profil): Klasse &0, Attribut [&1] - Der zulässige Wertebereich im Profil &3 wird "
         "verletzt durch vorhandenen Wert &2. ID: &9"},
        {500033, 0, c_nDeutsch, V, "AttPattern",
         "Validieren: Klasse &0, Attribut [&1] - Wert &2 entspricht nicht dem Muster &3. ID: &9"},
        {500034, 0, c_nDeutsch, V, "ProfileAttPattern",
         "Validieren (Profil): Klasse &0, Attribut [&1] - Wert &2 entspricht nicht dem Muster im Profil &3. "
         "ID: &9"},
        {500035, 0, c_nDeutsch, V, "AttOrderedType",
         "Validieren: Klasse &0, Eigenschaft [&1] - Datentyp [&2] ist nicht erlaubt für die Anordnung von "
         "Listenrelationen. ID: &9"},
        {500036, 0, c_nDeutsch, V, "AttOrderedName",
         "Validieren: Klasse &0, Eigenschaft [&1] - Eigenschaft [&2] beim Partnerobjekt vom Typ [&3] ist "
         "ungültig für die Anordnung von Listenrelationen. ID: &9"},
        {500037, 0, c_nDeutsch, V, "AttOrderedEmpty",
         "Validieren: Klasse &0, Eigenschaft [&1] - Wert der Eigenschaft [&2] ist leer beim Partnerobjekt. "
         "Die Anordnung kann nicht geprüft werden. ID: &9"},
        {500038, 0, c_nDeutsch, V, "AttOrderedValue",
         "Validieren: Klasse &0, Eigenschaft [&1] - Wert der Eigenschaft [&2] hat den Typ [&3] beim "
         "Partnerobjekt. Die Anordnung kann nicht geprüft werden. ID: &9"},
        {500039, 0, c_nDeutsch, V, "AttNotOrdered",
         "Validieren: Klasse &0, Eigenschaft [&1] - Wert der Eigenschaft [&2] verletzt das "
         "Anordnungskriterium (&3) <= (&4). ID: &9"},
        {500040, 0, c_nDeutsch, V, "AttConditionType",
         "Validieren: Klasse &0, Eigenschaft [&1] - Bedingung [&2] besitzt den nicht unterstützten "
         "Bedingungstyp [&3]. Die Bedingung kann nicht geprüft werden. ID: &9"},
        {500041, 0, c_nDeutsch, V, "AttConditionHurt",
         "Validieren: Klasse &0, Eigenschaft [&1] - Bedingung [&2] vom Typ [&3] ist verletzt. ID: &9"},

        // Geometry derived by the object-type rules.
        {550001, 0, c_nDeutsch, V, "GeoUngueltig", "&1: Klasse &0, Objekt ist am Stichtag nicht gültig."},
        {550002, 0, c_nDeutsch, V, "GeoPunktMehrdeutig",
         "&1: Klasse &0, Objekt besitzt keine eindeutige Punktgeometrie (&2 Punkte). ID: &9"},
        {550003, 0, c_nDeutsch, V, "GeoLinieMehrdeutig",
         "&1: Klasse &0, Objekt besitzt keine (eindeutige) Liniengeometrie (&2 Linien). ID: &9"},
        {550004, 0, c_nDeutsch, V, "GeoVolumenMehrdeutig",
         "&1: Klasse &0, Objekt besitzt keine (eindeutige) Volumengeometrie (&2 Linien). ID: &9"},
        {550005, 0, c_nDeutsch, V, "GeoNichtVorhanden",
         "&1: Klasse &0, Objekt besitzt keine gültige Geometrie. ID: &9"},
        {550006, 0, c_nDeutsch, V, "GeoPunktNichtVorhanden",
         "&1: Klasse &0, Objekt besitzt keine gültige Punktgeometrie. ID: &9"},
        {550007, 0, c_nDeutsch, V, "GeoLinieNichtVorhanden",
         "&1: Klasse &0, Objekt besitzt keine gültige Liniengeometrie. ID: &9"},
        {550008, 0, c_nDeutsch, V, "GeoVolumenNichtVorhanden",
         "&1: Klasse &0, Objekt besitzt keine gültige Volumengeometrie. ID: &9"},
        {550009, 0, c_nDeutsch, V, "GeoFehlerhaft",
         "&1: Klasse &0, Objekt besitzt fehlerhafte Geometrie.&2 ID: &9"},
        {550010, 0, c_nDeutsch, V, "GeoWarnung", "&1: Klasse &0, Objekt-Geometrie.&2 ID: &9"},
        {550011, 0, c_nDeutsch, V, "GeoKeinStartachspunkt",
         "&1: Klasse &0, Objekt besitzt keinen (eindeutigen) Start-Achshauptpunkt&2. ID: &9"},
        {550012, 0, c_nDeutsch, V, "GeoKeinEndachspunkt",
         "&1: Klasse &0, Objekt besitzt keinen (eindeutigen) End-Achshauptpunkt&2. ID: &9"},
        {550013, 0, c_nDeutsch, V, "GeoKeinKreisRadius",
         "&1: Klasse &0, Objekt besitzt keinen Radius für einen Kreisbogen. ID: &9"},
        {550014, 0, c_nDeutsch, V, "GeoVerschKreisRadius",
         "&1: Klasse &0, Objekt besitzt verschiedene Radien für einen Kreisbogen. ID: &9"},
        {550015, 0, c_nDeutsch, V, "GeoKeineLaengeKlothoide",
         "&1: Klasse &0, Objekt besitzt keine Länge für Klothoide. ID: &9"},
        {550016, 0, c_nDeutsch, V, "GeoKeineRichtungKlothoide",
         "&1: Klasse &0, Objekt besitzt keine Richtung für Klothoide. ID: &9"},
        {550017, 0, c_nDeutsch, V, "GeoKeinRadiusKlothoide",
         "&1: Klasse &0, Objekt besitzt keinen Radius für Klothoide. ID: &9"},
        {550018, 0, c_nDeutsch, V, "GeoRadiusNull",
         "&1: Klasse &0, Objekt besitzt am &2 einer Klothoide den Radius Null. Die Krümmung wird auf Null "
         "gesetzt. ID: &9"},
        {550019, 0, c_nDeutsch, V, "GeoAchselementTypUngueltig",
         "&1: Klasse &0, Objekt besitzt keinen gültigen Achselementtyp. ID: &9"},
        {550020, 0, c_nDeutsch, V, "GeoKeinAchselementTyp",
         "&1: Klasse &0, Objekt besitzt keinen Achselementtyp. ID: &9"},
        {550021, 0, c_nDeutsch, V, "GeoNetzbereichNichtVorhanden",
         "&1: Klasse &0, Objekt besitzt keine Netzbereich-Geometrie. ID: &9"},
        {550022, 0, c_nDeutsch, V, "GeoNetzbereichNichtEindeutig",
         "&1: Klasse &0, Objekt besitzt keinen eindeutigen Netzbereich. ID: &9"},
        {550023, 0, c_nDeutsch, V, "GeoKeinStartpunkt",
         "&1: Klasse &0, Objekt besitzt keinen (eindeutigen) Startpunkt. ID: &9"},
        {550024, 0, c_nDeutsch, V, "GeoKeinStartpunktGeo",
         "&1: Klasse &0, Objekt besitzt keine Startpunktgeometrie. ID: &9"},
        {550025, 0, c_nDeutsch, V, "GeoKeineStuetzpunkteGeo",
         "&1: Klasse &0, Objekt besitzt zu wenige Stützpunkte für einen &2 Spline (&3 Stück). ID: &9"},
        {550026, 0, c_nDeutsch, V, "GeoKeinEndpunkt",
         "&1: Klasse &0, Objekt besitzt keinen (eindeutigen) Endpunkt. ID: &9"},
        {550027, 0, c_nDeutsch, V, "GeoKeinEndpunktGeo",
         "&1: Klasse &0, Objekt besitzt keine Endpunktgeometrie. ID: &9"},
        {550028, 0, c_nDeutsch, V, "GeoLaengsschnittBeides",
         "&1: Klasse &0, Objekt besitzt sowohl Geländehorizonte als auch Gradienten. ID: &9"},
        {550029, 0, c_nDeutsch, V, "GeoLaengsschnittKeines",
         "&1: Klasse &0, Objekt besitzt weder Geländehorizonte noch Gradienten. ID: &9"},
        {550030, 0, c_nDeutsch, V, "GeoKeineLSKoord",
         "&1: Klasse &0, Objekt besitzt keine LS-Koordinaten. ID: &9"},
        {550031, 0, c_nDeutsch, V, "GeoLSKoordGeo",
         "&1: Klasse &0, Objekt besitzt &2 LS-Koordinate mit Geometrie. ID: &9"},
        {550032, 0, c_nDeutsch, V, "GeoEGmehrdeutig",
         "&1: Klasse &0, Erfassung_Gesamtverkehr ist nicht eindeutig. ID: &9"},
        {550033, 0, c_nDeutsch, V, "GeorGbmehrdeutig",
         "&1: Klasse &0, räumlichen Gültigkeitsbereich ist nicht eindeutig. ID: &9"},
        {550034, 0, c_nDeutsch, V, "GeoKeineLinieBeiTangente",
         "&1: Klasse &0, Objekt besitzt keine Linie bei tangentialem Anschluss. ID: &9"},
        {550035, 0, c_nDeutsch, V, "GeoKeinStartVorg",
         "&1: Klasse &0, Objekt besitzt keinen (eindeutigen) Anfangspunkt des Vorgängers. ID: &9"},
        {550036, 0, c_nDeutsch, V, "GeoKeinEndVorg",
         "&1: Klasse &0, Objekt besitzt keinen (eindeutigen) Endpunkt des Vorgängers. ID: &9"},
        {550037, 0, c_nDeutsch, V, "GeoKeineLinienElmte",
         "&1: Klasse &0, Objekt besitzt keine Linienelemente in der zugehörigen Linie. ID: &9"},
        {550038, 0, c_nDeutsch, V, "GeoKeineLinFlaechElmte",
         "&1: Klasse &0, Objekt besitzt keine (eindeutigen) Linie-Flaechenelemente (&2 Stück). ID: &9"},
        {550039, 0, c_nDeutsch, V, "GeoKeinAbschnittAst",
         "&1: Klasse &0, Objekt besitzt keinen (eindeutigen) Abschnitt oder Ast. ID: &9"},
        {550040, 0, c_nDeutsch, V, "GeoKeinStrassenelement",
         "&1: Klasse &0, Objekt besitzt kein (eindeutiges) Strassenelement. ID: &9"},
        {550041, 0, c_nDeutsch, V, "GeoKeineObjekte", "&1: Klasse &0, Objekt besitzt keine &2. ID: &9"},
        {550042, 0, c_nDeutsch, V, "GeoStationFehler",
         "&1: Klasse &0, Objekt hat fehlerhafte Stationsangaben: &2&3 ID: &9"},
        {550043, 0, c_nDeutsch, V, "GeoStationFalsch",
         "&1: Klasse &0, Stationsangabe &2 auf Linie ist ungeeignet für die vorhandene Geometrie. "
         "Buchhalterische Länge: &6 Korrigierte Station: &3 Geometrische Länge: &4 Differenz: &5 ID: &9"},
        {550044, 0, c_nDeutsch, V, "GeoStationKorrigiert",
         "&1: Klasse &0, Stationsangabe &2 auf Linie ist zu groß für die vorhandene Geometrie und wurde "
         "korrigiert. Buchhalterische Länge: &6 Korrigierte Station: &3 Geometrische Länge: &4 Differenz: &5 "
         "ID: &9"},
        {550045, 0, c_nDeutsch, V, "GeoKeineGeometrie",
         "&1: Klasse &0, Objekt besitzt keine Geometrie &2. ID: &9"},
        {550046, 0, c_nDeutsch, V, "GeoKeineFlaeche",
         "&1: Klasse &0, Objekt besitzt keine (eindeutige) &2 Fläche. ID: &9"},
        {550047, 0, c_nDeutsch, V, "GeoKeineLaengsschnitte",
         "&1: Klasse &0, Objekt besitzt keine Längsschnitte. ID: &9"},
        {550048, 0, c_nDeutsch, V, "GeoKeinWinkel",
         "&1: Klasse &0, Winkel konnte nicht ermittelt werden. ID: &9"},
        {550049, 0, c_nDeutsch, V, "GeoKeineKruemmung",
         "&1: Klasse &0, Krümmung konnte nicht ermittelt werden. ID: &9"},
        {550050, 0, c_nDeutsch, V, "GeoKeineStation",
         "&1: Klasse &0, Objekt besitzt keine Stationsangaben. ID: &9"},
        {550051, 0, c_nDeutsch, V, "GeoKeineHoehe",
         "&1: Klasse &0, Objekt besitzt keine Höhenangaben. ID: &9"},
        {550052, 0, c_nDeutsch, V, "GeoDreieckPunkte",
         "&1: Klasse &0, Objekt besitzt die ungültige Anzahl von &2 Punkten. ID: &9"},
        {550053, 0, c_nDeutsch, V, "GeoRekursion",
         "&1: Klasse &0, Objekt besitzt rekursiv aufgebaute Geometrie. ID: &9"},

        // System entries of the facility itself, registered without the check.
        {-129, 2, c_nDeutsch, "msg", "langunknown",
         "Systemfehler: Die angegebene Sprache mit der Kennung &0 ist nicht bekannt.", nullptr, false},
        {-128, 2, c_nDeutsch, "msg", "notfound",
         "Systemfehler: Eine auszugebende Meldung mit Schlüssel &0:&1 wurde nicht gefunden.&2", nullptr,
         false},
    }};
    // The reference stays valid until static objects are destroyed at the end of the program.
    // Whatever runs while the entries are being constructed must not come back into this function:
    // entering the declaration again from the same thread during its initialisation is undefined
    // behaviour. Other threads wait until the table is complete.
    return katalog;
}

} // namespace

// Entry point for registering the messages: first the kernel's own table, then the Xerces
// catalogue. It may be called repeatedly as far as the kernel table goes, since the static in
// ErzeugeKatalog is built once. A message sent before the first call can't rely on the entries of
// this table.
void RegistriereKernkatalog()
{
    // The returned reference is dropped because the call matters for its effect, the construction
    // of the entries. If a constructor throws, the entries built so far are destroyed, the
    // exception leaves this function before the Xerces step, and the next call starts the table
    // from the beginning.
    ErzeugeKatalog();
    // Runs on each call of this function, since the once-only protection of the static covers the
    // kernel table alone. It comes second, so the kernel's entries and the two "msg" system
    // entries already exist when the Xerces catalogue is registered.
    RegistriereXercesKatalog();
}

} // namespace msg
