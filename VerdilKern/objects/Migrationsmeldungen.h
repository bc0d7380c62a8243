/*
 * Supplies the wording and the lookup names for the migration code as string constants in two
 * namespaces. Migrationsmeldung holds sentence pieces that become a message once names, counts or
 * versions are put between them, together with texts for entries the migration fills in.
 * Migrationsname holds the type, property and relation names the rules compare with or look up.
 * Pieces carry their own blanks, quotes and full stops, so the order of joining matters. A run
 * reports a text once by comparing it whole, so changing a shared piece changes every message
 * built from it. The constants are literals with static lifetime, so nobody frees them.
 */
#pragma once
// The fixed texts of the dataset copy, the conversion, the migration and the
// per-object migration steps, in one place. Texts that take a name or a number
// are built by the reporting code from these pieces.

#include "VerdilExport.h"

// Opens the private region that the macro at the end of the file closes; the include above has to
// come first. No kernel class is declared in here, so none can be hidden by a first declaration
// inside the region.
VERDIL_PRIVAT_BEGINN

namespace Verdil::Migrationsmeldung {

// Dataset copy.
inline constexpr char const* kKopiereBestand = "Kopiere Datenbestand mit ";
// Leading blank and no full stop, because a count goes in front: 120 objects give "Kopiere
// Datenbestand mit 120 Objekten".
inline constexpr char const* kObjekten = " Objekten";
// Takes two numbers, the objects done and the pass: with 120 and 2, this piece,
// kObjektenImDurchgang and kAbgebrochen give "... nach der Übertragung von 120 Objekten im
// Durchgang 2 abgebrochen."
inline constexpr char const* kKopieAbgebrochen =
    "Das Kopieren des Datenbestandes wurde nach der Übertragung von ";
inline constexpr char const* kObjektenImDurchgang = " Objekten im Durchgang ";
inline constexpr char const* kAbgebrochen = " abgebrochen.";
// Already holds a full stop in the middle, so the count follows directly and kObjekteUebertragen
// ends the second sentence.
inline constexpr char const* kKopieFertig = "Kopie des Datenbestandes abgeschlossen. Es wurden ";
inline constexpr char const* kObjekteUebertragen = " Objekte übertragen.";

// Conversion.
inline constexpr char const* kWandlungOhneZiel = "Ziel-Datenbestand bei Wandlung darf nicht leer sein";
inline constexpr char const* kWandlungInSich = "Datenbestand kann nicht in sich selbst gewandelt werden";

// The migration driver.
inline constexpr char const* kMigrationOhneQuelle = "Quell-Datenbestand bei Migration darf nicht leer sein";
inline constexpr char const* kVersionNull = "Ungültige Version (=null)";
// Two versions are needed, the dataset's own and the one it was compared with:
// "Datenbestand-Version 1.14, unpassend zur Version 1.15".
inline constexpr char const* kBestandVersion = "Datenbestand-Version ";
inline constexpr char const* kUnpassendZurVersion = ", unpassend zur Version ";
inline constexpr char const* kMigriereBestand = "Migriere Datenbestand mit ";
// Not interchangeable with kObjekten: this one runs on to the source version, and kNachVersion
// then leads to the target version.
inline constexpr char const* kObjektenVonVersion = " Objekten von Version ";
inline constexpr char const* kNachVersion = " nach Version ";
// Breaks off at the same point as kKopieAbgebrochen, so the same count, pass and closing pieces
// complete it.
inline constexpr char const* kMigrationAbgebrochen = "Die Migration wurde nach der Übertragung von ";
inline constexpr char const* kMigrationNach = "Migration nach Version ";
// Follows the version and starts a second sentence that needs a count: "Migration nach Version
// 1.15 abgeschlossen. Es wurden 120 Objekte übertragen."
inline constexpr char const* kAbgeschlossen = " abgeschlossen. Es wurden ";
inline constexpr char const* kAbbruchFehler = "Abbruch der Migration aufgrund eines Fehlers.";
// Opens a double quote that it doesn't close; the code that appends the value has to add the
// closing one.
inline constexpr char const* kCode = " Code: \"";
inline constexpr char const* kMigrationEnde = "Die Migration wird beendet.";
inline constexpr char const* kAusnahmeVomTyp = "Ausnahme vom Typ ";
inline constexpr char const* kMitMeldung = " mit Meldung: ";
inline constexpr char const* kOrt = "Datenbestand";
// With kZuVersion this yields the sentence described at Migrationsdienste::KeineKette. Neither
// piece holds the final full stop, so it has to be added after the second version.
inline constexpr char const* kVersionskette = "Die Versionskette führt nicht von Version ";
inline constexpr char const* kZuVersion = " zu Version ";

// The database export walk.
inline constexpr char const* kExportEnumeratorTyp = "ExportEnumerator: Datentyp wird nicht unterstützt.";

// The database import bridge.
inline constexpr char const* kImportOhneBestand = "DBImporteur: Der Datenbestand darf nicht leer sein.";
inline constexpr char const* kSchluesselFehlt =
    "DBImporteur: Der Schlüssel einer Zeile darf nicht leer sein.";
inline constexpr char const* kFachobjekt = "Fachobjekt ";
inline constexpr char const* kExistiertNicht = " existiert nicht.";
inline constexpr char const* kSchluesseltabellenobjekt = "Schlüsseltabellenobjekt ";
inline constexpr char const* kNichtGefundenFuer = " wurde nicht gefunden für Objektart ";
inline constexpr char const* kInVersion = " in Version ";
// The quote opened here is closed by the first character of kScheitert, so the name of the link
// goes between them without quotes of its own.
inline constexpr char const* kVerflechte = "Verflechte: Verknüpfung \"";
inline constexpr char const* kScheitert = "\" scheitert";

// The object step and the chain.
inline constexpr char const* kDieObjektart = "Die Objektart ";
// Fits the case in which LoeseObjektartAuf returns false: type D and version 1.15 give "Die
// Objektart D ist nicht instanzierbar in Version 1.15". The version comes last, so the text has no
// full stop.
inline constexpr char const* kNichtInstanzierbar = " ist nicht instanzierbar in Version ";
// The identifier follows, then one of the three endings below. They separate an object absent from
// the target dataset from an identifier that matches several, which matters because phase 2 finds
// its objects by identifier alone.
inline constexpr char const* kFachobjektMitId = "Das Fachobjekt mit Id ";
inline constexpr char const* kNichtImZiel = " wurde nicht im Zieldatenbestand gefunden.";
inline constexpr char const* kNichtEindeutig = " ist im Zieldatenbestand nicht eindeutig.";
// Repeats the wording of kNichtEindeutig and adds the consequence. Use one or the other, as
// joining both would state the ambiguity twice.
inline constexpr char const* kRelationenNichtUebertragen =
    " ist im Zieldatenbestand nicht eindeutig, seine Relationen werden nicht übertragen.";
inline constexpr char const* kVersionUnbekannt = "Unbekannte Version ";

// Object types and properties under other names.
inline constexpr char const* kWirdAufObjektart = " wird auf die Objektart ";
// Shared ending for types, properties and the changes between relation and attribute: the new name
// stands before it and the version after it, as in "... wird auf die Objektart E umgestellt in
// Version 1.15".
inline constexpr char const* kUmgestelltInVersion = " umgestellt in Version ";
inline constexpr char const* kNichtKonfiguriert = " ist nicht konfiguriert in Version ";
inline constexpr char const* kDieEigenschaft = "Die Eigenschaft ";
inline constexpr char const* kFuerObjektart = " für Objektart ";
inline constexpr char const* kWirdAufEigenschaft = " wird auf die Eigenschaft ";

// The property loop.
inline constexpr char const* kAngepasstInVersion = " angepasst in Version ";
// Split in three so that kInverse can be put in or left out. Without it, kDie and kEigenschaft
// give exactly the text of kDieEigenschaft, so both ways of building count as the same report.
inline constexpr char const* kDie = "Die ";
inline constexpr char const* kInverse = "inverse ";
inline constexpr char const* kEigenschaft = "Eigenschaft ";
inline constexpr char const* kDoppelpunkt = ":";
inline constexpr char const* kUndefiniertInVersion = " ist undefiniert in Version ";
// Needs the replacing property between itself and kBelegtInVersion: "... wird durch die
// Eigenschaft E belegt in Version 1.15".
inline constexpr char const* kWirdDurchEigenschaft = " wird durch die Eigenschaft ";
inline constexpr char const* kBelegtInVersion = " belegt in Version ";
inline constexpr char const* kDefaultiertInVersion = " wird defaultiert in Version ";
inline constexpr char const* kRelationspartner = "Der Relationspartner mit Kennung ";
inline constexpr char const* kZurEigenschaft = " zur Eigenschaft ";
inline constexpr char const* kPartnerNichtGefunden = " wurde im Zieldatenbestand nicht gefunden";
// This piece and kWirdAufAttribut have the form of the two text arguments of
// Migrationsschritt::StelleUm; kDasAttribut and kWirdAufRelation are the pair for the opposite
// direction. Mixing the pairs would report the wrong direction.
inline constexpr char const* kDieRelation = "Die Relation ";
inline constexpr char const* kWirdAufAttribut = " wird auf das Attribut ";
inline constexpr char const* kZuAttributInVersion = " wird zu einem Attribut in Version ";
inline constexpr char const* kDasAttribut = "Das Attribut ";
inline constexpr char const* kWirdAufRelation = " wird auf die Relation ";
inline constexpr char const* kZuRelationInVersion = " wird zu einer Relation in Version ";
// Begins with the full stop that ends the sentence before it, so it goes straight after the
// version: "... in Version 1.15. Der vorliegende Wert 7 kann nicht übernommen werden."
inline constexpr char const* kVorliegenderWert = ". Der vorliegende Wert ";
inline constexpr char const* kNichtUebernehmbar = " kann nicht übernommen werden.";
inline constexpr char const* kBinaerdaten = "<Binärdaten>";
// The property names are written into these texts and not taken from kSchluessel and kFachkennung,
// so a renamed property has to be changed in both places.
inline constexpr char const* kSchluesselFuer = "Die Eigenschaft Schluessel für Objektart ";
inline constexpr char const* kSchluesselBelegt =
    " wird belegt durch die implizite Eigenschaft Fachkennung in Version ";
inline constexpr char const* kSchluesselNichtBelegt = " kann nicht belegt werden in Version ";
inline constexpr char const* kFuerObjektMitId = " für Objekt mit Id ";
inline constexpr char const* kPflichteigenschaft = "Die Pflichteigenschaft ";
inline constexpr char const* kNichtDefaultiert = " kann nicht defaultiert werden in Version ";

// Values converted between element types and units; Q is one double quote.
inline constexpr char const* kZuAttributDesTyps = " wird zu einem Attribut des Typs \"";
inline constexpr char const* kQInVersion = "\" in Version ";
inline constexpr char const* kQEinheitQ = "\", Einheit \"";
inline constexpr char const* kUndKannNichtVomTyp = " und kann nicht vom Typ \"";
// Pairs with kQGewandelt, while kUndKannNichtVomTyp needs an ending with "werden", either
// kQGewandeltWerden or kQUebernommenWerden. Crossing them breaks the German sentence.
inline constexpr char const* kUndWirdVomTyp = " und wird vom Typ \"";
inline constexpr char const* kQGewandeltWerden = "\" gewandelt werden.";
inline constexpr char const* kQUebernommenWerden = "\" übernommen werden.";
inline constexpr char const* kQGewandelt = "\" gewandelt.";
// The factor's word as the messages have always spelled it.
inline constexpr char const* kUmrechnungfaktor = " Umrechnungfaktor: ";

// Dates and months.
inline constexpr char const* kZuDatentyp = " wird zu einem Datentyp  in Version ";
inline constexpr char const* kJahresangabe = "Ungültige Jahresangabe in ASB_Datum: ";
inline constexpr char const* kMonatsangabe = "Ungültige Monatsangabe in ASB_Datum: ";
inline constexpr char const* kTagesangabe = "Ungültige Tagesangabe in ASB_Datum: ";
inline constexpr char const* kFalscherMonat = "<falsch>";
// Indexed from 0, so month n is at n - 1: 3 gives index 2, "März". Months 0 and 13 have no
// element, so the range has to be checked before the access.
inline constexpr char const* kMonatsnamen[12] = {"Januar", "Februar", "März",     "April",   "Mai",      "Juni",
                                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Districts and road offices split by their attribute and merged into one type.
inline constexpr char const* kDasFachobjektVomTyp = "Das Fachobjekt vom Typ ";
inline constexpr char const* kOhneVerwaltungsebene = " besitzt kein Attribut Verwaltungsebene: ";
inline constexpr char const* kOhneArtBaudienststelle = " besitzt kein Attribut Art_Baudienststelle: ";
// Names property and type itself, so just the version is appended, unlike the general default
// report, which takes both names as parts.
inline constexpr char const* kVerwaltungsebeneDefaultiert =
    "Die Eigenschaft Verwaltungsebene für Objektart Verwaltungsbezirk wird defaultiert in Version ";
inline constexpr char const* kArtBaudienststelleDefaultiert =
    "Die Eigenschaft Art_Baudienststelle für Objektart Baudienststelle wird defaultiert in Version ";

// The geometry model. Each kind's word, in the order point, line, surface, volume.
inline constexpr char const* kGeometrieworte[4] = {"Punkt", "Linien", "Flächen", "Volumen"};
inline constexpr char const* kDieGeometrieFuer = "Die Geometrie für Objektart ";
inline constexpr char const* kImModellBelassen = " wird im VIAKAT-Geometriemodell belassen beim Übergang in Version ";
inline constexpr char const* kNichtUmgestellt = " wird nicht umgestellt beim Übergang in Version ";
inline constexpr char const* kGeometrieFuer = "-Geometrie für Objektart ";
inline constexpr char const* kKannBeimUebergang = " kann beim Übergang nach Version ";
inline constexpr char const* kNichtBelegtAttribut = " nicht belegt werden. Attribut: ";
inline constexpr char const* kWirdBeimUebergang = " wird beim Übergang nach Version ";
inline constexpr char const* kUebernommenInAttribut = " übernommen in Attribut ";
inline constexpr char const* kKlammerAuf = " (";
inline constexpr char const* kKlammerZu = ")";

// The entries that defaults and merged types fill in; the texts of new key-table entries.
inline constexpr char const* kFehlt = "<fehlt>";
// From here on the texts are content for entries and not parts of reports, so another spelling
// means another entry text in the target data.
inline constexpr char const* kUnbekannt = "unbekannt";
inline constexpr char const* kUnbekannterMonat = "???";
inline constexpr char const* kAllee = "Allee";
inline constexpr char const* kKeinSeitenarm = "kein Seitenarm";
inline constexpr char const* kSeitenarm = "Seitenarm";
inline constexpr char const* kBaumAllgemein = "Baum (allgemein)";
inline constexpr char const* kLandkreis = "Landkreis";
inline constexpr char const* kKreisfreieStadt = "kreisfreie Stadt";
inline constexpr char const* kStadtkreis = "Stadtkreis";
inline constexpr char const* kGemeinde = "Gemeinde";
inline constexpr char const* kSonstiges = "Sonstiges";
inline constexpr char const* kKeineGetrennteFahrbahn = "keine getrennt verlaufende Fahrbahn";
// Written with a blank as an entry text; the constant of the same name in Migrationsname has an
// underscore and is a catalogue name. Qualify the namespace, since an unqualified use with both
// namespaces opened is ambiguous.
inline constexpr char const* kZentralerNullpunkt = "zentraler Nullpunkt";
inline constexpr char const* kNullpunkt = "Nullpunkt";
inline constexpr char const* kInStationierungsrichtung = "in Stationierungsrichtung";

// Logged as a warning, once per process, outside the run's set.
inline constexpr char const* kNullpunktsortMehrdeutig = "Relation zwischen Nullpunktsort und AoA mehrdeutig definiert.";

} // namespace Verdil::Migrationsmeldung

// The catalogue names the migration's rules are written for.
namespace Verdil::Migrationsname {

// No trailing blank, unlike the message piece of the same name. VergibKennung builds identifiers
// from this word, a dot and the object's number, so number 17 gives "Fachobjekt.17"; a blank would
// become part of the identifier.
inline constexpr char const* kFachobjekt = "Fachobjekt";
// Marks an entry of the type table whose target type isn't fixed: WaehleObjektartNachAttribut then
// picks it by an attribute of the source object.
inline constexpr char const* kNachAttribut = "*";
inline constexpr char const* kVerwaltungsbezirk = "Verwaltungsbezirk";
inline constexpr char const* kBaudienststelle = "Baudienststelle";
inline constexpr char const* kKreisverwaltung = "Kreisverwaltung";
inline constexpr char const* kGemeindeverwaltung = "Gemeindeverwaltung";
inline constexpr char const* kFachkennung = "Fachkennung";
inline constexpr char const* kSchluessel = "Schluessel";
inline constexpr char const* kNullpunktsort = "Nullpunktsort";
inline constexpr char const* kStrassenpunkt = "Strassenpunkt";
inline constexpr char const* kFachlicheBedeutung = "fachliche_Bedeutung";
inline constexpr char const* kHatZeitraum = "hat_Zeitraum";
inline constexpr char const* kInCoordRefSystem = "in_coord_ref_system";
inline constexpr char const* kAufAbschnittOderAst = "auf_Abschnitt_oder_Ast";
inline constexpr char const* kTeilabschnitt = "Teilabschnitt";
inline constexpr char const* kAufStrassenelement = "auf_Strassenelement";
inline constexpr char const* kTeilelement = "Teilelement";
// Object type behind LiesDatumsobjekt and ErzeugeDatumsobjekt. Such objects are made in phase 1
// and read in phase 2.
inline constexpr char const* kASBDatum = "ASB_Datum";
inline constexpr char const* kJahr = "Jahr";
inline constexpr char const* kMonat = "Monat";
inline constexpr char const* kTag = "Tag";
inline constexpr char const* kKennung = "Kennung";
inline constexpr char const* kLangtext = "Langtext";
inline constexpr char const* kPunkt = ".";

// The special cases. Districts and road offices, their level and kind.
inline constexpr char const* kVerwaltungsebene = "Verwaltungsebene";
inline constexpr char const* kArtBaudienststelle = "Art_Baudienststelle";
inline constexpr char const* kStrassenbaudienststelle = "Strassenbaudienststelle";
inline constexpr char const* kKreisKreisfreieStadt = "Kreis_kreisfreie_Stadt";
inline constexpr char const* kGemeindebezirk = "Gemeindebezirk";
inline constexpr char const* kKreisart = "Kreisart";
inline constexpr char const* kName = "Name";
inline constexpr char const* kBaulastStrassenklasse = "Baulast_Strassenklasse";
inline constexpr char const* kGemeindeFunktion = "Gemeinde_Funktion";
// Defaults.
inline constexpr char const* kSchutzgebiet = "Schutzgebiet";
inline constexpr char const* kArt = "Art";
inline constexpr char const* kArtSchutzgebiet = "Art_Schutzgebiet";
inline constexpr char const* kSchutzstatusSchutzgebiet = "Schutzstatus_Schutzgebiet";
inline constexpr char const* kStrassenbaeume = "Strassenbaeume";
inline constexpr char const* kArtStrassenbaeume = "Art_Strassenbaeume";
inline constexpr char const* kBaumgattung = "Baumgattung";
inline constexpr char const* kDeutscherName = "deutscher_Name";
inline constexpr char const* kBotanischerName = "botanischer_Name";
inline constexpr char const* kAbschnitt = "Abschnitt";
inline constexpr char const* kSeitenarm = "Seitenarm";
inline constexpr char const* kFunktionDesAstes = "Funktion_des_Astes";
inline constexpr char const* kFunktion = "Funktion";
// Differs from kFunktionDesAstes by the prefix "Tab_"; they are separate catalogue names and can't
// stand in for each other.
inline constexpr char const* kTabFunktionDesAstes = "Tab_Funktion_des_Astes";
inline constexpr char const* kStatusEigenschaft = "Status_Eigenschaft";
inline constexpr char const* kBestandsstatus = "Bestandsstatus";
inline constexpr char const* kAnzahlFahrstreifen = "Anzahl_Fahrstreifen";
inline constexpr char const* kFahrstreifen[3] = {"Fahrstreifen_Gegenrichtung", "Fahrstreifen_Richtung",
                                                 "Fahrstreifen_beide_Richtungen"};
inline constexpr char const* kAbschnittOderAst = "Abschnitt_oder_Ast";
inline constexpr char const* kAbschnittsAstnummer = "Abschnitts_Astnummer";
inline constexpr char const* kGetrenntVerlaufendeFahrbahn = "getrennt_verlaufende_Fahrbahn";
inline constexpr char const* kZweigDerTrennung = "Zweig_der_Trennung";
// Plain values and entries.
inline constexpr char const* kMonatsfelder[4] = {"Einbaumonat", "Bezugsmonat", "Berichtsmonat", "Monat_im_Jahr"};
inline constexpr char const* kZentralerNullpunkt = "zentraler_Nullpunkt";
inline constexpr char const* kNullpunktart = "Nullpunktart";
inline constexpr char const* kBezugsrichtung = "Bezugsrichtung";
inline constexpr char const* kKmRichtung = "Km_Richtung";
inline constexpr char const* kKnotennummer = "Knotennummer";
inline constexpr char const* kKnotenpunktNummer = "Knotenpunkt_Nummer";
inline constexpr char const* kBuchstabe = "Buchstabe";
inline constexpr char const* kNamensraumVerfahren = "Namensraum_Verfahren";
// Points, stretches and periods.
inline constexpr char const* kBeiStrassenpunkt = "bei_Strassenpunkt";
inline constexpr char const* kStation = "Station";
inline constexpr char const* kKilometrierung = "Kilometrierung";
inline constexpr char const* kBlocknummer = "Blocknummer";
inline constexpr char const* kAbstaende[2] = {"Abstand_zur_Bestandsachse", "Abstand_zur_Fahrbahnoberkante"};
inline constexpr char const* kLaenge = "Laenge";
inline constexpr char const* kHatStrecke = "hat_Strecke";
inline constexpr char const* kBeginntBeiSP = "beginnt_bei_SP";
inline constexpr char const* kEndetBeiSP = "endet_bei_SP";
inline constexpr char const* kStationVon = "Station_von";
inline constexpr char const* kStationBis = "Station_bis";
// Suffixes with their own underscore, appended directly to a base name: kStation plus "_von" gives
// the same text as kStationVon.
inline constexpr char const* kVon = "_von";
inline constexpr char const* kBis = "_bis";
inline constexpr char const* kStrassenelementpunkt = "Strassenelementpunkt";
// The value shortens the word to "Strassenelempkt", though kStrassenelementpunkt spells it out.
// Lookups go by the exact text, so keep the short form.
inline constexpr char const* kBeginntBeiElementpunkt = "beginnt_bei_Strassenelempkt";
inline constexpr char const* kEndetBeiElementpunkt = "endet_bei_Strassenelempkt";
inline constexpr char const* kZeitraum = "Zeitraum";
inline constexpr char const* kEinfacherZeitraum = "einfacher_Zeitraum";
inline constexpr char const* kIstEinfacherZeitraum = "ist_einfacher_Zeitraum";
inline constexpr char const* kIstKomplexerZeitraum = "ist_komplexer_Zeitraum";
// Geometry: per kind (point, line, surface, volume) the EXPRESS property and relation.
inline constexpr char const* kGeoEigenschaften[4] = {"GeoPunkt", "GeoLinie", "GeoFlaeche", "GeoVolumen"};
inline constexpr char const* kGeoRelationen[4] = {"dargestellt_von_Punkt", "dargestellt_von_Linie",
                                                  "dargestellt_von_Flaeche", "dargestellt_von_Volumen"};
// Component that ErsetzeMultigeometrie may choose for a value without a target property, outside
// phase 1.
inline constexpr char const* kMultigeometrie = "Multigeometrie";
inline constexpr char const* kPunktgeometrie = "Punktgeometrie";
inline constexpr char const* kLiniengeometrie = "Liniengeometrie";
inline constexpr char const* kPunktobjekt = "Punktobjekt";
inline constexpr char const* kStreckenobjekt = "Streckenobjekt";
inline constexpr char const* kGeometriePunktobjekt = "Geometrie_Punktobjekt";
inline constexpr char const* kGeometrieStreckenobjekt = "Geometrie_Streckenobjekt";

} // namespace Verdil::Migrationsname

// Closes the region opened above both namespaces; without it, whatever is included after this
// header would fall into the private region.
VERDIL_PRIVAT_ENDE
