#pragma once
// The texts of the storage writer's messages and exceptions: the converters, the
// transfer, the creation and preparation of tables, the lookups, the object and
// relation rows and the object identifiers. A message is put together from the
// pieces in the order of their names; what comes between two pieces (a name, a
// number, a time stamp) is said beside them.

namespace Verdil::Schreibmeldung {

// ------------------------------------------------------------ writer converters
inline constexpr char kKlassenname[] = "SpatialiteAusgabeKonverter";
inline constexpr char kVersionUnbestimmt[] =
    "Die Version konnte nicht bestimmt werden, Abbruch des Entladens.";
inline constexpr char kEntladenFehler[] = "Abbruch des Entladens aufgrund eines schweren Fehlers.";
inline constexpr char kEntladenAbbruch[] = "Der Entladevorgang wird abgebrochen.";
inline constexpr char kTabellenFehler[] = "Abbruch der Tabellenerzeugung aufgrund eines schweren Fehlers.";
inline constexpr char kTabellenAbbruch[] = "Der Vorgang wird abgebrochen.";
// message kCode hexadecimal code [line break trace].
inline constexpr char kCode[] = " Code: ";
// kNeueDatenbank target kNichtAnIhrenPlatz reason; kNeueDatenbank target
// Speichermeldung::kNichtAngelegt reason, a writer whose new file did not open.
inline constexpr char kNeueDatenbank[] = "Die neue Datenbank ";
inline constexpr char kNichtAnIhrenPlatz[] = " konnte nicht an ihren Platz gebracht werden: ";
// kNeueDatenbank target kVerworfen: a cancelled write of a new database.
inline constexpr char kVerworfen[] =
    " wird nach dem Abbruch verworfen; eine Datei dieses Namens bleibt unverändert.";
inline constexpr char kUnveraendert[] =
    "Die Datenübertragung ist fehlgeschlagen, die Datenbank bleibt unverändert.";
inline constexpr char kUebernahmeFehler[] =
    "Die Änderungen konnten nicht in die Datenbank übernommen werden: ";

// ------------------------------------------------------------ transfer
inline constexpr char kKeinBestand[] =
    "Kein Datenbestand zur Übertragung vorhanden. Der Vorgang wird abgebrochen.";
inline constexpr char kKeineSteuerdatei[] = "Keine Steuerdatei ausgewählt. Der Vorgang wird abgebrochen.";
inline constexpr char kSteuerdateiProbleme[] =
    "Probleme bei Interpretation der Steuerdatei. Bitte prüfen Sie das Protokoll.";
inline constexpr char kKeinProfilAusgewaehlt[] = "Kein Profil ausgewählt. Der Vorgang wird abgebrochen.";
inline constexpr char kBereiteUebertragungVor[] = "Bereite Datenübertragung vor...";
// kBeginneUebertragung time stamp.
inline constexpr char kBeginneUebertragung[] = "Beginne Vorbereitung der Datenübertragung ";
inline constexpr char kUebertragungAbgebrochenBenutzer[] =
    "Die Datenübertragung wird auf Wunsch des Benutzers abgebrochen.";
inline constexpr char kEntladenAbgebrochen[] = "Das Entladen von Daten in die Datenbank wurde abgebrochen.";
// kUebertragungBeendet time stamp.
inline constexpr char kUebertragungBeendet[] = "Datenübertragung beendet ";
// kIdentifizierungFehler message.
inline constexpr char kIdentifizierungFehler[] = "Fehler bei der Identifizierung der Fachobjekte: ";

// ------------------------------------------------------------ replacing objects
// kDatenZurObjektart name kNichtVorhanden.
inline constexpr char kDatenZurObjektart[] = "Daten zur Objektart ";
inline constexpr char kNichtVorhanden[] = " sind nicht vorhanden.";
inline constexpr char kTabelleneintraege[] = "Fehler bei Suche nach Tabelleneinträgen: ";
inline constexpr char kLoeschFehler[] = "Fehler beim Löschen von Daten: ";

// ------------------------------------------------------------ writing the objects
inline constexpr char kUebertrageSchluessel[] = "Übertrage Schlüsseltabellen... ";
inline constexpr char kUebertrageDaten[] = "Übertrage Daten... ";
// kEinzug time stamp kStarteObjektart name kMit total kFachobjekt [kEn].
inline constexpr char kEinzug[] = "   ";
inline constexpr char kStarteObjektart[] = ": Starte Objektart ";
inline constexpr char kMit[] = " mit ";
inline constexpr char kFachobjekt[] = " Fachobjekt";
inline constexpr char kEn[] = "en";
inline constexpr char kVon[] = " von ";
inline constexpr char kUebergehe[] = "übergehe ";
inline constexpr char kIdFehlerhaft[] =
    "Fehler bei Übertragung eines Fachobjekts, ID ist fehlerhaft. Die Übertragung des Bestandes wird "
    "abgebrochen.";
// kObjektFehler id kBestandAbgebrochen.
inline constexpr char kObjektFehler[] = "Fehler bei Übertragung des Fachobjekts ";
inline constexpr char kBestandAbgebrochen[] = ". Die Übertragung des Bestandes wird abgebrochen.";

// ------------------------------------------------------------ table creation
inline constexpr char kKeinProfilGewaehlt[] = "Kein Profil gewählt. Der Vorgang wird abgebrochen.";
inline constexpr char kBereiteTabellenVor[] = "Bereite Tabellenerzeugung vor...";
// kBeginneTabellen time stamp.
inline constexpr char kBeginneTabellen[] = "Beginne Vorbereitung der Tabellenerzeugung ";
inline constexpr char kZwischentabelleAnlegen[] =
    "Fehler beim Anlegen der Zwischentabelle für die Relationen.";
inline constexpr char kSucheVorhandene[] = "Suche vorhandene Objektarten...";
inline constexpr char kSucheImProfil[] = "Suche Objektarten im Profil...";
inline constexpr char kAufraeumen[] = "Datenbank aufräumen...";
inline constexpr char kOhneDatei[] = "<ohne>";
inline constexpr char kDateiFehlt[] = "<Datei fehlt>";
// kBeginneErzeugung quote profile quote kDatei file kKlammerZu.
inline constexpr char kBeginneErzeugung[] = "Beginne Erzeugung der Datenbanktabellen für Profil ";
inline constexpr char kBeendeErzeugung[] = "Beende Erzeugung der Datenbanktabellen für Profil ";
inline constexpr char kDatei[] = " (Datei ";
inline constexpr char kKlammerZu[] = ")";
inline constexpr char kKlammerZuBlank[] = ") ";
inline constexpr char kErzeugeTabellen[] = "Erzeuge Tabellen... ";
// kTabelleAnlegen type name [" " time stamp].
inline constexpr char kTabelleAnlegen[] = "Fehler beim Anlegen der Tabelle für die Objektart ";
// kAnlegenAbgebrochen time stamp.
inline constexpr char kAnlegenAbgebrochen[] = "Das Anlegen der Datenbanktabellen wurde abgebrochen. ";
inline constexpr char kVerbindungFehler[] = "Fehler bei Verbindung mit der Datenbank.";
// kZugriffsfehler line feed message.
inline constexpr char kZugriffsfehler[] = "Fehler beim Zugriff auf die Datenbank. Die Meldung lautet:";
inline constexpr char kObjektartnameUngueltig[] = "Objektartname ist nicht gültig: ";
inline constexpr char kNichtInstanzierbar[] = "Objektart ist nicht instanzierbar: ";
inline constexpr char kProblemTabelle[] = "Problem beim Anlegen der Tabelle für Objektart: ";
// kGeometriespalte column kDerTabelle table kNichtRegistriert.
inline constexpr char kGeometriespalte[] = "Die Geometriespalte ";
inline constexpr char kDerTabelle[] = " der Tabelle ";
inline constexpr char kNichtRegistriert[] = " konnte nicht angelegt werden.";

// ------------------------------------------------------------ service tables
inline constexpr char kKeineDaten[] = ". Es werden keine Daten übertragen";
inline constexpr char kSequenzAnlegen[] =
    "Fehler beim Anlegen der Sequenz für die OID-Vergabe. Es werden keine Daten übertragen";
inline constexpr char kKopfdatenAnlegen[] =
    "Fehler beim Anlegen der Kopfdatentabelle für die Fachobjekte. Es werden keine Daten übertragen";
inline constexpr char kVonNachAnlegen[] =
    "Fehler beim Anlegen der Zwischentabelle für die Historisierung der "
    "Fachobjekte. Es werden keine Daten übertragen";
inline constexpr char kRelationenLoeschen[] =
    "Fehler beim Löschen der Tabelle für die Relationen. Es werden keine Daten übertragen";
inline constexpr char kRelationenAnlegen[] =
    "Fehler beim Anlegen der Zwischentabelle für die Relationen. Es werden keine Daten übertragen";

// ------------------------------------------------------------ preparing a database
inline constexpr char kDatenbankVorbereiten[] = "Datenbank vorbereiten...";
// kLeeren table kKeineDaten.
inline constexpr char kLeeren[] = "Fehler beim Leeren der Tabelle ";
// kObjektartLoeschen name kKeineDaten.
inline constexpr char kObjektartLoeschen[] = "Fehler beim Löschen der Tabelle für die Objektart ";
inline constexpr char kSchluesseltabellenLoeschen[] =
    "Fehler beim Löschen der Tabellen für die Schlüsseltabellen. Es werden keine Daten übertragen";

// ------------------------------------------------------------ indexes and scripts
inline constexpr char kErzeugeIndizes[] = "Erzeuge Indizes... ";
// kFuehre n kNachgelagerteSkripte time stamp.
inline constexpr char kFuehre[] = "Führe ";
inline constexpr char kNachgelagerteSkripte[] = " nachgelagerte Skripte aus ";
// kSkriptStatus i kVon n kKlammerZu.
inline constexpr char kSkriptStatus[] = "Führe nachgelagerte Skripte aus: (Skript ";
// kSkriptFehler i.
inline constexpr char kSkriptFehler[] =
    "Fehler bei Ausführung des nachgelagerten Skriptes mit der laufenden Nummer ";

// ------------------------------------------------------------ table definitions
// kName name kAlsSpaltenname database form.
inline constexpr char kName[] = "Name ";
inline constexpr char kAlsSpaltenname[] =
    " kann als Spaltenname nicht benutzt werden und wird angegeben als ";
// kSchluesseltabelle name kMehrdeutig oid kStrich value kKlammerZu.
inline constexpr char kSchluesseltabelle[] = "Schlüsseltabelle ";
inline constexpr char kMehrdeutig[] = " Eintrag mehrdeutig: (";
inline constexpr char kStrich[] = " | ";
// What the column type of a property without one is.
inline constexpr char kFehlermarke[] = " ...FEHLER... ";

// ------------------------------------------------------------ lookups
inline constexpr char kSucheSchluessel[] = "Fehler bei Suche nach Schlüsseln: ";
inline constexpr char kSucheRelationen[] = "Fehler bei Suche nach Relationen: ";
inline constexpr char kSucheEintraege[] = "Fehler bei Suche nach Schlüsseltabelleneinträgen: ";
inline constexpr char kObjektanzahl[] = "Fehler bei Bestimmung der Objektanzahl: ";
// kObjektart name kObjektMitId id and one of the endings.
inline constexpr char kObjektart[] = "Objektart ";
inline constexpr char kObjektMitId[] = ": Objekt mit ID ";
inline constexpr char kDatenbankzugriff[] = ": Fehler bei Datenbankzugriff.";
inline constexpr char kMehrfach[] = " ist mehrfach vorhanden.";
inline constexpr char kTabellenzugriff[] = ": Fehler bei Tabellenzugriff.";
// kRelationZwischen id kUnd rid kDatenbankzugriff.
inline constexpr char kRelationZwischen[] = "Relation zwischen ";
inline constexpr char kUnd[] = " und ";
inline constexpr char kDatumUngueltig[] = "Datum ungültig: ";

// ------------------------------------------------------------ identifying and writing objects
// kMitGuid guid kKommaObjektart name kNochNicht.
inline constexpr char kMitGuid[] = "Das Fachobjekt mit der GUID ";
inline constexpr char kKommaObjektart[] = ", Objektart ";
inline constexpr char kNochNicht[] = " liegt noch nicht in der Datenbank vor.";
inline constexpr char kKopftabelle[] = "Fehler bei Übernahme eines Objektes in die Kopftabelle. Meldung: ";
inline constexpr char kAusnahmeBeiUebertragung[] = "Ausnahme bei Übertragung: ";

// ------------------------------------------------------------ relation rows
inline constexpr char kQuellId[] = "Ungültige ID für Quellobjekt in Relation ";
inline constexpr char kZielId[] = "Ungültige ID für Zielobjekt in Relation ";
// kFachobjektNr number kKommaObjektart name kTypfehler property.
inline constexpr char kFachobjektNr[] = "Fachobjekt ";
inline constexpr char kTypfehler[] = ": Typfehler bei Relation ";
inline constexpr char kUnbekannt[] = "<unbekannt>";
inline constexpr char kDirektePosition[] =
    "Objektart direct_position konnte nicht erzeugt werden: Fehler bei Relation ";

// ------------------------------------------------------------ object rows
// kObjektart name kNichtImProfil.
inline constexpr char kNichtImProfil[] =
    " ist im Profil nicht unterstützt, Fachobjekte dieses Typs werden nicht geladen.";
inline constexpr char kFehlendeKennung[] = ": fehlende Kennung.";
inline constexpr char kUngueltigerDatentyp[] = ": ungültiger Datentyp.";
// kEintragFehlt id kBeiTyp type kEigenschaft property.
inline constexpr char kEintragFehlt[] = "Schlüsseltabelleneintrag fehlt. ID: ";
inline constexpr char kEinwertigMehrfach[] =
    "Konzeptionell einwertiger Schlüsseltabelleneintrag kommt mehrfach vor. ID: ";
inline constexpr char kBeiTyp[] = ", bei Fachobjekt vom Typ ";
inline constexpr char kEigenschaft[] = ", Eigenschaft: ";
inline constexpr char kUebernahme[] = "Fehler bei Übernahme eines Fachobjekte mit der Kennung ";
// kBinaerdaten1 property kBinaerdaten2 type kBinaerdaten3: binary values are
// not stored; said once per property and run.
inline constexpr char kBinaerdaten1[] = "Die Binärdaten der Eigenschaft ";
inline constexpr char kBinaerdaten2[] = " der Objektart ";
inline constexpr char kBinaerdaten3[] = " werden nicht gespeichert.";
// kKeineZahl1 property kBinaerdaten2 type kKeineZahl2 id kKeineZahl3: a NaN,
// which SQLite stores as NULL.
inline constexpr char kKeineZahl1[] = "Der Wert NaN der Eigenschaft ";
inline constexpr char kKeineZahl2[] = " im Objekt ";
inline constexpr char kKeineZahl3[] = " ist keine Zahl und wird nicht gespeichert, die Spalte bleibt leer.";
// kKoordinateNichtEndlich1 property kBinaerdaten2 type kKeineZahl2 id
// kKoordinateNichtEndlich2: a coordinate with a number that is not finite,
// which no point holds.
inline constexpr char kKoordinateNichtEndlich1[] = "Die Koordinate der Eigenschaft ";
inline constexpr char kKoordinateNichtEndlich2[] =
    " ist nicht endlich und wird nicht gespeichert, die Spalte bleibt leer.";
// kGeometrie1 property kBinaerdaten2 type kKeineZahl2 id and one of the
// endings: what the store keeps of a geometry other than it was.
inline constexpr char kGeometrie1[] = "Die Geometrie der Eigenschaft ";
inline constexpr char kMitKreisbogen[] =
    " enthält einen Kreisbogen und wird als angenäherter Linienzug gespeichert.";
inline constexpr char kRechteck[] = " ist ein Rechteck und wird als Fläche seiner Ecken gespeichert.";
inline constexpr char kLinieOhneLaenge[] =
    " ist eine Linie ohne Länge (aus weniger als zwei verschiedenen Punkten) und wird nicht gespeichert, die "
    "Spalte bleibt leer.";
inline constexpr char kKoordinateZuGross[] =
    " hat eine Koordinate von 1e15 oder mehr, die SpatiaLite nicht getreu wiedergibt, und wird nicht "
    "gespeichert, die Spalte bleibt leer.";
// kHoehensystem1 system kHoehensystem2 property kBinaerdaten2 type kKeineZahl2
// id kHoehensystem3: the store keeps no height system; said once per property
// and run.
inline constexpr char kHoehensystem1[] = "Das Höhensystem ";
inline constexpr char kHoehensystem2[] = " der Geometrie der Eigenschaft ";
inline constexpr char kHoehensystem3[] =
    " wird nicht gespeichert (die Datenbank hält keine Höhensysteme); weitere Geometrien dieser Eigenschaft "
    "werden dazu nicht gemeldet.";
// kUhrzeit1 date kUhrzeit2 time kUhrzeit3 property kBinaerdaten2 type
// kKeineZahl2 id kUhrzeit4: a property of days keeps no time of day.
inline constexpr char kUhrzeit1[] = "Das Datum ";
inline constexpr char kUhrzeit2[] = " mit der Uhrzeit ";
inline constexpr char kUhrzeit3[] = " der Eigenschaft ";
inline constexpr char kUhrzeit4[] =
    " wird ohne Uhrzeit gespeichert: eine Eigenschaft vom Typ Datum hält keine Uhrzeit.";

// ------------------------------------------------------------ object identifiers
inline constexpr char kKeinObjekt[] = "Fachobjekt darf nicht NULL sein.";
inline constexpr char kReferenzOhneId[] =
    "Fehler bei Bestimmung der GUID eines Fachobjektes, gmlId bei Referenz ist unbelegt.";
inline constexpr char kGuidFehlt[] = "Fehler bei Bestimmung der GUID eines Fachobjektes mit id ";
// kReferenziert id kNichtInDatenbank.
inline constexpr char kReferenziert[] = "Referenziertes Fachobjekt mit id ";
inline constexpr char kNichtInDatenbank[] = " existiert nicht in der Datenbank.";
// kSucheZurOid id kNeueOid number kVergeben.
inline constexpr char kSucheZurOid[] = "Fehler bei der Suche nach Fachobjekt zur OID ";
inline constexpr char kNeueOid[] = ". Es wird die neue OID ";
inline constexpr char kVergeben[] = " vergeben.";
// kZurOid id kNichtGefunden kNeueOid number kVergeben.
inline constexpr char kZurOid[] = "Fachobjekt zur OID ";
inline constexpr char kNichtGefunden[] = " im Datenbestand nicht gefunden";
inline constexpr char kObjektzustaende[] = "Fehler bei Suche nach Objektzuständen: ";
inline constexpr char kInkrement[] = "Fehler beim Inkrement einer Objekt-ID: ";
inline constexpr char kObjektId[] = "Fehler bei Bestimmung einer Objekt-ID: ";
inline constexpr char kNeueObjektId[] = "Fehler bei Beschaffung einer neuen Objekt-ID.";

} // namespace Verdil::Schreibmeldung
