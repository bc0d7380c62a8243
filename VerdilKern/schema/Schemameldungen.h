/*
 * Holds German message texts as constant character arrays, some complete and some cut where a
 * value belongs. A message grows from left to right: an opening piece, the value, then a piece
 * that goes on with the sentence or a tail naming type, property or version. Blanks, commas,
 * colons and quotation marks at the cut edges belong to the pieces, so an edit there changes each
 * message joined from them. The arrays are plain char, so two of them cannot be added with +; one
 * operand has to be a string object.
 */
#pragma once
// The message texts of the schema catalogue in one place: the schema database
// adapter, versions, data models and the version enumerators. Texts that take a
// value are built by the throwing code from these pieces; kTeilObjektart and
// kTeilVersion make the common tail ", Objektart: <name>, Version: <version>".

#include "VerdilExport.h"

// Has to stay paired with VERDIL_PRIVAT_ENDE at the foot, with the whole namespace between the
// two.
VERDIL_PRIVAT_BEGINN

namespace Verdil::Schemameldung {

// Common pieces.
inline constexpr char kTeilObjektart[] = ", Objektart: ";
// Brings its own comma and blank, so it follows a value directly: after "Objektart: A" it gives
// "Objektart: A, Version: 7".
inline constexpr char kTeilVersion[] = ", Version: ";
inline constexpr char kTeilEigenschaft[] = ", Eigenschaft: ";
// The angle brackets set this text and kUnbelegt off from a real name or value in a message.
inline constexpr char kUndefiniert[] = "<undefiniert>";
inline constexpr char kUnbelegt[] = "<unbelegt>";

// Opening the schema database.
inline constexpr char kOeffnenFehlgeschlagen[] = "Das Öffnen der Schemadatenbank ist fehlgeschlagen.";
inline constexpr char kDatenbank[] = "Datenbank: ";
// This piece, kGroesseNull and kKeineDatei start without a blank, unlike kWurdeNichtGefunden
// further down. The joining code has to put one between the file name and the verb.
inline constexpr char kNichtGefunden[] = "wurde nicht gefunden.";
inline constexpr char kGroesseNull[] = "hat die Grösse Null.";
inline constexpr char kKeineDatei[] =
    "ist keine gewöhnliche Datei (ein Verzeichnis, ein Gerät, eine Pipe oder ein Socket).";
// kKeinKatalog, kFehltTabelle or kFehlenTabellen, the table names (kUnd
// between them), kPunkt: an SQLite database without the tables every
// catalogue reading starts from.
inline constexpr char kKeinKatalog[] = "Die Datei ist keine Schemadatenbank: ihr ";
// Singular for one missing table, kFehlenTabellen for several: "ihr fehlt die Tabelle A." against
// "ihr fehlen die Tabellen A und B."
inline constexpr char kFehltTabelle[] = "fehlt die Tabelle ";
inline constexpr char kFehlenTabellen[] = "fehlen die Tabellen ";
inline constexpr char kPunkt[] = ".";
// Ends in a blank after the colon, so the code follows directly: "Fehlercode: 14".
inline constexpr char kFehlercode[] = "Fehlercode: ";
inline constexpr char kSQLiteMeldung[] = "SQLite-Meldung: ";
// The one wide text here; it cannot be joined with the char pieces without conversion.
inline constexpr wchar_t kTitelOeffnen[] = L"Database Open Failure";

// Statements.
// kAbfrageInitialisierung, then kAbfrageDatenbank file kAbfrageSQLite SQLite's
// text: a statement the database cannot run (a table or column it lacks).
inline constexpr char kAbfrageInitialisierung[] = "SQL-Abfrage kann nicht initialisiert werden.";
// The leading blank separates it from the full stop that ends kAbfrageInitialisierung.
inline constexpr char kAbfrageDatenbank[] = " Schemadatenbank: ";
inline constexpr char kAbfrageSQLite[] = ", SQLite-Meldung: ";
inline constexpr char kLesefehler[] = "Fehler beim Lesen der Schemadatenbank: ";

// The database's own version record.
inline constexpr char kHauptversionNull[] = "Hauptversion darf nicht NULL sein";
// The three number texts speak of NULL, the description texts below of a wrong type. None has room
// for a value, so they stand as they are.
inline constexpr char kUnterversionNull[] = "Unterversion darf nicht NULL sein";
inline constexpr char kEntwicklungsversionNull[] = "Entwicklungsversion darf nicht NULL sein";
inline constexpr char kBeschreibungVersion[] = "Beschreibung für Version muss vom Typ Text sein";
inline constexpr char kBeschreibungModell[] = "Beschreibung für Modell muss vom Typ Text sein";
inline constexpr char kBeschreibungXmlNs[] = "Beschreibung für XML namespace muss vom Typ Text sein";
inline constexpr char kBeschreibungXmlUri[] = "Beschreibung für XML URI muss vom Typ Text sein";
inline constexpr char kBeschreibungMetadaten[] =
    "Beschreibung für XML Metadatenknoten muss vom Typ Text sein";

// Models and versions of the database.
inline constexpr char kModellnummerMehrfach[] = "Modellnummer ist mehrfach angegeben.";
// Goes round the value with kModellart2: 12 gives "Modellart 12 wurde nicht gefunden."
inline constexpr char kModellart1[] = "Modellart ";
inline constexpr char kModellart2[] = " wurde nicht gefunden.";
inline constexpr char kVersionsspalte1[] = "Spalte ";
// The column name stands before this piece and the row after it, so the message needs both:
// "Spalte A der Tabelle Version muss vom Typ Integer sein, Zeile: 3".
inline constexpr char kVersionsspalte2[] = " der Tabelle Version muss vom Typ Integer sein, Zeile: ";
inline constexpr char kZuvieleVersionen1[] = "Die Schemadatenbank enthält ";
// The limit 255 is written into the text. If the limit changes, this literal has to change with
// it, as nothing here derives it. A count of 300 reads "Die Schemadatenbank enthält 300 Versionen,
// höchstens 255 sind möglich."
inline constexpr char kZuvieleVersionen2[] = " Versionen, höchstens 255 sind möglich.";

// Name queries.
inline constexpr char kNameObjektart[] = "Name einer Objektart hat ungültigen Typ, Version: ";
inline constexpr char kNameSchema[] = "Name eines Schemas hat ungültigen Typ, Version: ";
// Ends in the schema, where the two texts above end in the version; the value appended has to
// match.
inline constexpr char kNameObjektartSchema[] = "Name einer Objektart hat ungültigen Typ, Schema: ";

// Property lookup and key tables.
inline constexpr char kEigenschaft[] = "Eigenschaft ";
// Has no colon, unlike kTeilObjektart. This form continues a sentence: "Eigenschaft A, Objektart
// B, Version 7 nicht gefunden."
inline constexpr char kKommaObjektart[] = ", Objektart ";
inline constexpr char kKommaVersion[] = ", Version ";
inline constexpr char kNichtGefundenPunkt[] = " nicht gefunden.";
// No blank after the equals sign: with the key "x7" and kNichtGanzzahlig it reads "Wert=x7 (nicht
// ganzzahlig interpretierbar), Eigenschaft: A".
inline constexpr char kWertZugriff[] = "Fehler beim Zugriff auf Wert=";
inline constexpr char kNichtGanzzahlig[] = " (nicht ganzzahlig interpretierbar), Eigenschaft: ";
// The plural at the end calls for more than one property name; kUnd can join them.
inline constexpr char kSchluesselLangtexte[] =
    "Liste der Schlüssel und Langtexte passen nicht zueinander, Eigenschaften: ";
inline constexpr char kUnd[] = " und ";

// Object-type tables.
inline constexpr char kObjektartOid[] = "Objektart-OID darf nicht NULL sein, Version: ";
inline constexpr char kObjektartname[] = "Objektartname darf nicht NULL sein, Version: ";
inline constexpr char kSchemaname[] = "Schemaname darf nicht NULL sein, Objektart: ";
inline constexpr char kObjektartkategorie[] = "Objektartkategorie darf nicht NULL sein, Objektart: ";
inline constexpr char kObjektartkategorieWert[] = "Objektartkategorie hat ungültigen Wert: ";
inline constexpr char kFachbedeutung[] = "Fachbedeutungseigenschaft darf nicht NULL sein, Objektart: ";
// The wording carries the rule for the column: here an empty value is allowed beside an integer,
// whereas the texts with "darf nicht NULL sein" demand a value. Keep text and check in step.
inline constexpr char kNetzOid[] = "XML-Netzbezug muss vom Typ Integer oder unbelegt sein, Objektart: ";
inline constexpr char kInstanzierbarkeit[] = "Instanzierbarkeit darf nicht NULL sein, Objektart: ";
inline constexpr char kTypKategorie[] = "TypKategorie muss vom Typ Integer sein, Objektart: ";
// Two values are needed: 3 and 5 give "Typkategorie mit Wert: 3 passt nicht zur Objektartkategorie
// mit Wert: 5".
inline constexpr char kTypkategoriePasst1[] = "Typkategorie mit Wert: ";
inline constexpr char kTypkategoriePasst2[] = " passt nicht zur Objektartkategorie mit Wert: ";
inline constexpr char kTypkategorieWert[] = "Typkategorie hat falschen Wert: ";
inline constexpr char kGenauigkeit[] = "Genauigkeit muss vom Typ Integer sein, Objektart: ";
inline constexpr char kBedingung[] = "Bedingung muss vom Typ Text sein, Objektart: ";
inline constexpr char kSuperklassenListe[] = "SuperklassenOID-Liste muss vom Typ Text sein, Objektart: ";
inline constexpr char kSuperklassenanzahl[] = "Superklassenanzahl ist zu gross, Objektart: ";
inline constexpr char kUom[] = "Uom muss vom Typ Text sein, Objektart: ";
inline constexpr char kObjektartZuOid1[] = "Objektart zu OID: ";
// Starts after a value and ends before the version: "Objektart zu OID: 12 nicht gefunden, Version:
// 7". It also fits behind the name that follows kNetzbezug1 or kSuperklasse1, which have no second
// half of their own.
inline constexpr char kObjektartZuOid2[] = " nicht gefunden, Version: ";
inline constexpr char kNetzbezug1[] = "XML-Netzbezug für Objektart: ";
inline constexpr char kSuperklasse1[] = "Superklasse für Objektart: ";
// Takes the repeated name, the next text the repeated OID; the two kinds of duplicate stay
// distinguishable.
inline constexpr char kObjektartMehrfach[] = "Objektart ist mehrfach angegeben: ";
inline constexpr char kObjektartOidMehrfach[] = "Objektart-OID ist mehrfach angegeben: ";
inline constexpr char kVererbungszyklus[] = "Vererbung enthält einen Zyklus, Objektart: ";

// Property tables.
inline constexpr char kEigenschaftOid[] = "Eigenschaft-OID muss vom Typ Integer sein, Version: ";
inline constexpr char kBesitzerOid[] = "Objektart-OID muss vom Typ Integer sein, Eigenschaft: ";
// The same words as kTabObjektartFehlt, but a separate constant: changing one leaves the other as
// it is.
inline constexpr char kBesitzerFehlt[] = "Objektart nicht gefunden, OID=";
inline constexpr char kEigenschaftname[] = "Eigenschaftname muss vom Typ Text sein, Eigenschaft-OID: ";
inline constexpr char kInverse[] = "Fehler beim Zugriff auf Inverse, Eigenschaft: ";
inline constexpr char kEigenschaftkategorie[] =
    "Eigenschaftkategorie muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kEigenschaftkategorieWert[] = "Eigenschaftkategorie hat ungültigen Wert: ";
inline constexpr char kKmin[] = "Minimale Kardinalität muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kKmax[] = "Maximale Kardinalität muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kLaenge[] = "Länge muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kIstVar[] = "Indikator für variable Länge muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kIstRO[] = "Indikator für Schreibschutz muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kIstOpt[] = "Indikator für Optional muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kIstInv[] = "Indikator für inverse Relation muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kIstEin[] =
    "Indikator für konzeptionelle Eindeutigkeit muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kHatFB[] = "Indikator für Fachbedeutung muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kAssoOid[] =
    "Fehler beim Zugriff auf assozierte Objektart oder Datentyp, Eigenschaft: ";
inline constexpr char kAssoFehlt[] = "Assozierte Objektart nicht gefunden, OID=";
// Shares its ending with kObertyp: either one, the data type, kNichtGefundenFuerVersion and the
// version make one sentence.
inline constexpr char kFinalerObertyp[] = "Finaler Obertyp zu Datentyp ";
inline constexpr char kObertyp[] = "Obertyp zu Datentyp ";
inline constexpr char kNichtGefundenFuerVersion[] = " konnte nicht gefunden werden für die Version ";
// Opens a chain of three values: "Kategorie 4 zu Datentyp A konnte nicht interpretiert werden für
// die Version 7".
inline constexpr char kKategorie[] = "Kategorie ";
inline constexpr char kZuDatentyp[] = " zu Datentyp ";
inline constexpr char kNichtInterpretiert[] = " konnte nicht interpretiert werden für die Version ";
inline constexpr char kEinheitTyp[] = "Ungültiger Einheit-Typ ";
inline constexpr char kEinheit[] = "Fehler beim Zugriff auf Einheit, Eigenschaft: ";
inline constexpr char kNachkommastellen[] =
    "Nachkommastellenzahl ist größer als beim verwendeten Datentyp, Eigenschaft: ";
inline constexpr char kFlagge[] = "Eigenschaftsflagge muss vom Typ Integer sein, Eigenschaft: ";
inline constexpr char kMinLaengeNegativ[] =
    "Längenangaben nicht plausibel, minimale Länge kleiner als Null, Eigenschaft: ";
// A minimum of 5 with a maximum of 3 fits this text and kMaxLaengeKleiner alike. They differ in
// the bound they blame, here the minimum. Equal lengths fit neither.
inline constexpr char kMinLaengeGroesser[] =
    "Längenangaben nicht plausibel, minimale Länge größer als maximale Länge, Eigenschaft: ";
// A minimum has four separate complaints: not allowed, given without its mark, marked without a
// value, of the wrong type. Maximum and pattern repeat the same four, so a change of wording
// concerns three groups.
inline constexpr char kMinimumVerboten[] = "Angabe von Minimum ist nicht erlaubt, Eigenschaft: ";
inline constexpr char kMinimumUngekennzeichnet[] =
    "Angabe von Minimum ist nicht gekennzeichnet, Eigenschaft: ";
inline constexpr char kMinimumFehlt[] = "Angabe von Minimum ist gekennzeichnet, Wert fehlt, Eigenschaft: ";
inline constexpr char kMinimumTyp[] = "Minimum muss vom Typ Text oder unbelegt sein, Eigenschaft: ";
inline constexpr char kMaxLaengeNegativ[] =
    "Längenangaben nicht plausibel, maximale Länge kleiner als Null, Eigenschaft: ";
inline constexpr char kMaxLaengeKleiner[] =
    "Längenangaben nicht plausibel, maximale Länge kleiner als minimale Länge, Eigenschaft: ";
inline constexpr char kMaximumVerboten[] = "Angabe von Maximum ist nicht erlaubt, Eigenschaft: ";
// The wording covers a lower bound above the upper one, such as 10 and 5; equal bounds are not
// named as an error.
inline constexpr char kIntervall[] =
    "Intervallgrenzen nicht plausibel, untere Grenze größer als obere Grenze, Eigenschaft: ";
inline constexpr char kMaximumUngekennzeichnet[] =
    "Angabe von Maximum ist nicht gekennzeichnet, Eigenschaft: ";
inline constexpr char kMaximumFehlt[] = "Angabe von Maximum ist gekennzeichnet, Wert fehlt, Eigenschaft: ";
inline constexpr char kMaximumTyp[] = "Maximum muss vom Typ Text oder unbelegt sein, Eigenschaft: ";
inline constexpr char kMusterVerboten[] = "Angabe von Muster ist nicht erlaubt, Eigenschaft: ";
inline constexpr char kMusterUngekennzeichnet[] = "Angabe von Muster ist nicht gekennzeichnet, Eigenschaft: ";
inline constexpr char kMusterFehlt[] = "Angabe von Muster ist gekennzeichnet, Wert fehlt, Eigenschaft: ";
inline constexpr char kMusterTyp[] = "Muster muss vom Typ Text oder unbelegt sein, Eigenschaft: ";

// Key-table values.
inline constexpr char kTabObjektartOid[] = "Objektart-OID muss vom Typ Integer sein, Version: ";
inline constexpr char kTabObjektartFehlt[] = "Objektart nicht gefunden, OID=";
inline constexpr char kTabEigenschaftOid[] = "Eigenschaft-OID muss vom Typ Integer sein, Objektart: ";
// Continues with the OID and kTabNichtGefundenObjektart: "Eigenschaft zu OID=12 nicht gefunden,
// Objektart: A".
inline constexpr char kTabEigenschaftFehlt[] = "Eigenschaft zu OID=";
inline constexpr char kTabNichtGefundenObjektart[] = " nicht gefunden, Objektart: ";
inline constexpr char kTabKategorie[] = "Kategorie muss vom Typ Integer sein, Objektart: ";
inline constexpr char kTabKategorieWechsel[] = "Kategorie wechselt Typ, Objektart: ";
inline constexpr char kTabWert[] = "Wert muss vom Typ Text sein, Objektart: ";
// A tail for a place where the property is known by number: it adds ", Eigenschaft-OID=12" after a
// preceding value.
inline constexpr char kTeilEigenschaftOid[] = ", Eigenschaft-OID=";

// Conditions: errors and warnings.
inline constexpr char kBedingungstyp[] = "Bedingungstyp muss vom Typ Text sein, Objektart: ";
inline constexpr char kBedingungsname[] = "Bedingungsname muss vom Typ Text sein, Objektart: ";
inline constexpr char kBedingungEigenschaft[] =
    "Eigenschaftsname in Bedingung muss vom Typ Text sein, Objektart: ";
// The verdict comes first here, so the property name follows directly and kKommaObjektart can go
// on from there.
inline constexpr char kNichtGefundenEigenschaft[] = "Nicht gefunden: Eigenschaft ";
inline constexpr char kKeineListenRelation[] = "Anordnung, keine Listen-Relation: Eigenschaft ";
inline constexpr char kDatentypAnordnung[] = "Ungültiger Datentyp für Anordnung: ";
inline constexpr char kKommaEigenschaft[] = ", Eigenschaft ";
inline constexpr char kSortierungMehrfach[] = "Eigenschaft für Sortierung mehrfach angegeben: ";
// Has blanks on both sides, so names joined with it read "A + B".
inline constexpr char kPlus[] = " + ";
inline constexpr char kBedingungstypUnbekannt[] = "Bedingungstyp nicht erkannt: ";
// Speaks of a type given differently, whereas the text before it speaks of a type that is not
// recognised.
inline constexpr char kBedingungstypVerschieden[] = "Bedingungstyp verschieden angegeben: ";
inline constexpr char kKombinationMehrfach[] = "Bedingungskombination mehrfach angegeben: ";

// Versions.
inline constexpr char kVersionsnummer[] = "Ungültige Versionsnummerangaben";
inline constexpr char kFachmodell[] = "Ungültiges Fachmodell";
inline constexpr char kObjektkennung[] = "Ungültige Objektkennung für Version";

// Data models.
inline constexpr char kModellname[] = "Name für Fachdatenmodell darf nicht verändert werden.";

// Object types.
inline constexpr char kObjektart[] = "Objektart ";
// Starts with a colon and no blank, so it has to follow the name directly: "Objektart A: Keine
// gültige Version angegeben."
inline constexpr char kKeineVersion[] = ": Keine gültige Version angegeben.";
inline constexpr char kNichtKonfiguriertVersion[] = " ist nicht konfiguriert für die Version ";
inline constexpr char kNichtInitialisiertVersion[] = " konnte nicht initialisiert werden für die Version ";
inline constexpr char kKeinFachdatentyp[] = " ist kein Fachdatentyp in der Version ";
// Two versions meet in this message, and their order matters: the one the type has comes first,
// the one it fails to match follows kUnpassendZurVersion.
inline constexpr char kHatDieVersion[] = " hat die Version ";
// The same text as kKommaObjektart; the two are independent constants and have to be edited
// separately.
inline constexpr char kKommaObjektartLeer[] = ", Objektart ";
inline constexpr char kUnpassendZurVersion[] = ", unpassend zur Version ";
inline constexpr char kKeinFachschema[] = " Fachschema konnte nicht ermittelt werden für die Version ";
inline constexpr char kDatentyp[] = "Datentyp ";
// The middle of "Datentyp A in Version 7 kann nicht korrekt interpretiert werden."
inline constexpr char kInVersion[] = " in Version ";
inline constexpr char kNichtKorrektInterpretiert[] = " kann nicht korrekt interpretiert werden.";
inline constexpr char kKeineSchluesseltabelleIn[] = " ist keine Schlüsseltabelle in der Version ";
inline constexpr char kKeineSchluesseltabelleFuer[] = " ist keine Schlüsseltabelle für die Version ";
inline constexpr char kKeinGanzSchluessel[] = " ist besitzt keinen ganzahligen Schlüssel für die Version ";
inline constexpr char kKeinTextSchluessel[] = " ist besitzt keinen Text-Schlüssel für die Version ";
// Opens a quotation mark that kSchluesselFuerDieVersion closes after the key. Using one without
// the other leaves the quotation unbalanced.
inline constexpr char kNichtDenSchluessel[] = " ist besitzt nicht den Schlüssel \"";
inline constexpr char kSchluesselFuerDieVersion[] = "\" für die Version ";
inline constexpr char kKeineSchluesselwerte[] = " besitzt keine Schlüsselwerte für die Version ";
// This and the two profile texts are bare noun phrases without a verb or a place for a value.
inline constexpr char kEintraege[] = "Fachobjekte der Schlüsseltabellen";
inline constexpr char kProfile[] = "Profile der Objektartenaufzählung";
inline constexpr char kProfileEigenschaften[] = "Profile der Eigenschaftsaufzählung";

// Properties.
inline constexpr char kEigenschaftOhneObjektart[] = "Eigenschaft ohne Objektartbezug: ";
inline constexpr char kKannNichtInitialisiert[] = " kann nicht initialisiert werden.";
// Full chain for a property: "Eigenschaft A für die Objektart B in der Version 7 ist nicht
// konfiguriert." The last piece may be exchanged for another ending that starts with a blank.
inline constexpr char kFuerDieObjektart[] = " für die Objektart ";
inline constexpr char kInDerVersion[] = " in der Version ";
inline constexpr char kIstNichtKonfiguriert[] = " ist nicht konfiguriert.";
inline constexpr char kWurdeNichtGefunden[] = " wurde nicht gefunden.";
inline constexpr char kUngueltigeVersionsangabe[] = ": ungültige Versionsangabe ";
inline constexpr char kKeineEindeutigePartner[] = " hat keine eindeutige Partnereigenschaft.";
// Puts the data type in the middle: "Eigenschaft A: Einschränkung vom Datentyp B ist nicht
// möglich."
inline constexpr char kEinschraenkung[] = ": Einschränkung vom Datentyp ";
inline constexpr char kNichtMoeglich[] = " ist nicht möglich.";
inline constexpr char kMusterUnvertraeglich[] = ": Muster ist mit Datentyp nicht verträglich.";
inline constexpr char kKeineGanzTabelle[] =
    " ist keine Schlüsseltabelle mit ganzzahligen Schlüsseln in der Version ";
inline constexpr char kKeineTextTabelle[] = " ist keine Schlüsseltabelle mit Textschlüsseln in der Version ";
// With the two pieces below, key 31 reads ": zum Schlüssel 31 wurde in der Version 7 keine
// Übersetzung gefunden." The verb sits in the middle piece, so dropping the version breaks the
// sentence.
inline constexpr char kZumSchluessel[] = ": zum Schlüssel ";
inline constexpr char kWurdeInDerVersion[] = " wurde in der Version ";
inline constexpr char kKeineUebersetzung[] = " keine Übersetzung gefunden.";

// Object converters.
inline constexpr char kDieObjektart[] = "Die Objektart ";
// Begins a sentence with the article and takes one of the two endings below, for a key table or
// for a data type.
inline constexpr char kSchluesseltabelleNichtZugelassen[] =
    " ist eine Schlüsseltabelle und nicht zugelassen.";
inline constexpr char kDatentypNichtZugelassen[] = " ist ein Datentyp und nicht zugelassen.";

// The object-type filter.
inline constexpr char kFilterVersionen[] = "Versionen dürfen sich nicht unterscheiden in Objektartfilter.";

// Enumerators.
inline constexpr char kDatentypNichtUnterstuetzt[] = ": Datentyp wird nicht unterstützt.";
// Complete without a value, and it names no enumerator, so the text alone does not tell which one
// ran past its end.
inline constexpr char kHinterDemLetzten[] = "Enumerator steht hinter dem letzten Element";

} // namespace Verdil::Schemameldung

// Closes what VERDIL_PRIVAT_BEGINN opened; new texts belong above it, inside the namespace.
VERDIL_PRIVAT_ENDE
