#pragma once
// The texts of the storage reader's messages: the reader converters, the reader
// engines and their reading of tables, values and relations. A message is put
// together from the pieces in the order of their names; what comes between two
// pieces (a name, a number, an error text) is said beside them.

namespace Verdil::Lesemeldung {

// ------------------------------------------------------------ statistics
inline constexpr char kStatistikKopf[] = "Objektart";
inline constexpr char kStatistikDiagnose[] = "Diagnose";
inline constexpr char kStatistikHaeufigkeit[] = "Häufigkeit";
// kInsgesamt number kVerschiedene.
inline constexpr char kInsgesamt[] = "Es gab insgesamt ";
inline constexpr char kVerschiedene[] = " verschiedene Objektarten in der Importquelle.";
inline constexpr char kErzeugt[] = " erzeugt ";
inline constexpr char kDatenmodellversion[] = "Datenmodellversion:";
inline constexpr char kErzeugteObjekte[] = "Erzeugte Objekte:";
inline constexpr char kBekannteObjektarten[] = "Bekannte Objektarten:";
inline constexpr char kUnbekannteObjektarten[] = "Unbekannte Objektarten:";
inline constexpr char kIgnorierteObjektarten[] = "Ignorierte Objektarten:";
inline constexpr char kNichtDefinierteObjektarten[] = "Nicht definierte Objektarten:";
// kDazu number kGeometrieobjekte, or kDazu number kGeometrieObjektarten.
inline constexpr char kDazu[] = " dazu ";
inline constexpr char kGeometrieobjekte[] = " Geometrieobjekte";
inline constexpr char kGeometrieObjektarten[] = " Geometrie-Objektarten";
inline constexpr char kEinmaligeMeldung[] =
    "Zu jeder nicht erzeugten Objektart gibt es nur eine einmalige Meldung während des Imports.";

// ------------------------------------------------------------ converter
inline constexpr char kKlassenname[] = "SpatialiteEingabeKonverter";
// kVersionUnbestimmt, with kGelesen and the metadata table's version entry
// when the database has one.
inline constexpr char kVersionUnbestimmt[] = "Die Version konnte nicht bestimmt werden, Abbruch des Ladens.";
inline constexpr char kGelesen[] = " Gelesen: ";
// kNichtGeoeffnet1 file kNichtGeoeffnet2: a reader whose file did not open.
inline constexpr char kNichtGeoeffnet1[] = "Die Datenbank ";
inline constexpr char kNichtGeoeffnet2[] = " konnte nicht geöffnet werden.";

// ------------------------------------------------------------ engine: object types and work lists
// kBearbeiteObjektart name, also with kKlammerAuf row kVon count kKlammerZu.
inline constexpr char kBearbeiteObjektart[] = "Bearbeite Objektart ";
inline constexpr char kKlammerAuf[] = " (";
inline constexpr char kVon[] = " von ";
inline constexpr char kKlammerZu[] = ")";
inline constexpr char kBearbeiteKomplexenDatentyp[] = "Bearbeite komplexen Datentyp ";
inline constexpr char kBearbeiteSchluesseltabelle[] = "Bearbeite Schlüsseltabelle ";
// kAnzahl... name kAnzahlSchluss number.
inline constexpr char kAnzahlObjekte[] = "Anzahl Objekte '";
inline constexpr char kAnzahlKomplexerDatentyp[] = "Anzahl komplexer Datentyp '";
inline constexpr char kAnzahlSchluesseltabellenObjekte[] = "Anzahl Schlüsseltabellen-Objekte '";
inline constexpr char kAnzahlSchluss[] = "': ";
// kGeometrieUnvollstaendig1 name kGeometrieUnvollstaendig2.
inline constexpr char kGeometrieUnvollstaendig1[] = "Export von Geometrie für ";
inline constexpr char kGeometrieUnvollstaendig2[] = " ist unvollständig";
// kExportBei... name kIstFehlerhaft.
inline constexpr char kExportBeiObjektart[] = "Export bei Objektart ";
inline constexpr char kExportBeiKomplexemDatentyp[] = "Export bei komplexem Datentyp ";
inline constexpr char kExportBeiSchluesseltabelle[] = "Export bei Schlüsseltabelle ";
inline constexpr char kIstFehlerhaft[] = " ist fehlerhaft.";
inline constexpr char kNachbehandlung[] = "Nachbehandlung Datenbestand... ";
// kSchonInListe... name kEnthalten.
inline constexpr char kSchonInListeObjektart[] = "ID schon in Liste für Objektart ";
inline constexpr char kSchonInListeKonzeptionell[] = "ID schon in Liste für konzeptionelles Objekt ";
inline constexpr char kSchonInListeGeometrie[] = "ID schon in Liste für Geometrie-Objekte ";
inline constexpr char kSchonInListeSchluessel[] = "Schlüssel schon in Liste für Schlüsseltabelle ";
inline constexpr char kEnthalten[] = " enthalten.";
// kZielFehlt1 identifier kZielFehlt2 name kZielFehlt3: a row named an object
// that no row of its table holds.
inline constexpr char kZielFehlt1[] = "Das Objekt ";
inline constexpr char kZielFehlt2[] = " der Objektart ";
inline constexpr char kZielFehlt3[] = ", auf das verwiesen wird, ist in der Datenbank nicht vorhanden.";
// kEintragFehlt1 key kEintragFehlt2 name kEintragFehlt3.
inline constexpr char kEintragFehlt1[] = "Der Eintrag ";
inline constexpr char kEintragFehlt2[] = " der Schlüsseltabelle ";
inline constexpr char kEintragFehlt3[] = ", auf den verwiesen wird, ist in der Datenbank nicht vorhanden.";
// Then each reference to it: kKeineGeometrie1 column kKeineGeometrie2 row
// kKeineGeometrie3 table, and kVerweistAufObjekt identifier kZielFehlt2 name
// kVerweisObjektFehlt, or kVerweistAufEintrag key kEintragFehlt2 name
// kVerweisEintragFehlt; the reference is taken out.
inline constexpr char kVerweistAufObjekt[] = " verweist auf das Objekt ";
inline constexpr char kVerweisObjektFehlt[] =
    ", das in der Datenbank nicht vorhanden ist; der Verweis wird übergangen.";
inline constexpr char kVerweistAufEintrag[] = " verweist auf den Eintrag ";
inline constexpr char kVerweisEintragFehlt[] =
    ", der in der Datenbank nicht vorhanden ist; der Verweis wird übergangen.";

// ------------------------------------------------------------ engine: loading a database
inline constexpr char kBereiteVor[] = "Bereite Datenabzug vor...";
inline constexpr char kVerbindungFehler[] = "Fehler bei Verbindung mit der Datenbank.";
inline constexpr char kKeineVersionAusgewaehlt[] =
    "Es ist keine Version ausgewählt. Es können keine Daten geladen werden.";
inline constexpr char kKeineVersionIdentifiziert[] =
    "Es wurde keine Version identifiziert. Es können keine Daten geladen werden.";
inline constexpr char kKeineStruktur[] =
    "Die Datenbank hat keine gültige Struktur. Es können keine Daten geladen werden.";
// kBeginneLaden time stamp; description kTimeoutfaktor factor.
inline constexpr char kBeginneLaden[] = "Beginne Laden der Daten ";
inline constexpr char kTimeoutfaktor[] = ", Datenbank-Timeoutfaktor: ";
inline constexpr char kAbgebrochen[] = "Das Laden von Daten aus der Datenbank wurde abgebrochen.";
inline constexpr char kProbleme[] =
    "Es gab Probleme beim Laden von Daten aus der Datenbank. Bitte überprüfen Sie das Protokoll.";
// kFehlerBeimLaden line break message.
inline constexpr char kFehlerBeimLaden[] = "Fehler beim Laden von Daten aus der Datenbank. Die Meldung lautet:";
inline constexpr char kLadenBeendet[] = "Laden der Daten beendet ";

// ------------------------------------------------------------ engine: loading chosen objects
inline constexpr char kKeineVerbindung[] = "Keine Datenbankverbindung angegeben.";
inline constexpr char kBestandUnbelegt[] = "Bestand ist unbelegt.";
inline constexpr char kObjektartnameUnbelegt[] = "Objektartname ist unbelegt.";
inline constexpr char kObjektartnameUngueltig[] = "Objektartname ist ungültig.";
inline constexpr char kVersionPasstNicht[] = "Version der Daten passt nicht zur Datenbank.";
// kObjektart name kNichtGespeichert.
inline constexpr char kObjektart[] = "Objektart ";
inline constexpr char kNichtGespeichert[] = " ist in der Datenbank nicht gespeichert.";
inline constexpr char kBefuellen[] = "Fehler beim Befüllen des Datenbestandes aus der Datenbank.";
inline constexpr char kFehler[] = "Fehler!";

// ------------------------------------------------------------ reading a table
// Each followed by the connection's last error text.
inline constexpr char kObjektanzahl[] = "Fehler bei Lesen der Objektanzahl: ";
inline constexpr char kMetadaten[] = "Fehler bei Lesen der Metadaten: ";
inline constexpr char kDaten[] = "Fehler bei Lesen der Daten: ";
// kSpaltenname name kGeaendertIn decoded name.
inline constexpr char kSpaltenname[] = "Spaltenname in Datenbank ";
inline constexpr char kGeaendertIn[] = " wurde geändert in ";
inline constexpr char kUnbekannt[] = "<unbekannt>";
// kKeineGeometrie1 column kKeineGeometrie2 oid kKeineGeometrie3 table
// kKeineGeometrie4: a geometry cell that holds no geometry; the value is
// passed over, the row is read.
inline constexpr char kKeineGeometrie1[] = "Die Spalte ";
inline constexpr char kKeineGeometrie2[] = " der Zeile ";
inline constexpr char kKeineGeometrie3[] = " der Tabelle ";
inline constexpr char kKeineGeometrie4[] = " enthält keine Geometrie, der Wert wird übergangen.";
// kKeineGeometrie1 column kKeineGeometrie2 oid kKeineGeometrie3 table
// kUnlesbar reason: a cell whose value cannot be taken; the value is passed
// over, the row and the table are read. The reasons: kInhalt cell
// kKeinWertDesTyps type (a cell of another storage class), kElement element
// kKeinWertDesTyps type (an element of an array text), kZahl number
// kAusserhalb type, kKoordinateAusserhalb and kAndereGeometrieart (a
// geometry blob), kFeldliste text (a malformed array text), or an
// exception's text.
inline constexpr char kUnlesbar[] = " enthält keinen lesbaren Wert, der Wert wird übergangen: ";
inline constexpr char kInhalt[] = "der Inhalt ";
inline constexpr char kElement[] = "das Element ";
inline constexpr char kFeldliste[] = "die Feldliste ist fehlerhaft: ";
inline constexpr char kZahl[] = "die Zahl ";
inline constexpr char kKeinWertDesTyps[] = " ist kein Wert des Typs ";
inline constexpr char kAusserhalb[] = " liegt außerhalb des Wertebereichs des Typs ";
inline constexpr char kKoordinateAusserhalb[] =
    "eine Koordinate der Geometrie ist keine endliche Zahl oder nicht kleiner als 1e15";
inline constexpr char kAndereGeometrieart[] = "die Geometrie ist von anderer Art als die Eigenschaft";
// kZeileOhneKennung1 oid kKeineGeometrie3 table kZeileOhneKennung2 column
// kZeileOhneKennung3, and kZeileOhneKennung4 reason when the cell gave one: a
// key-table row whose key cannot be read makes no entry.
inline constexpr char kZeileOhneKennung1[] = "Die Zeile ";
inline constexpr char kZeileOhneKennung2[] = " wird übergangen: die Spalte ";
inline constexpr char kZeileOhneKennung3[] = " enthält keine lesbare Kennung";
inline constexpr char kZeileOhneKennung4[] = ", ";
// kOidKeinText1 cell kOidKeinText2 table kOidKeinText3: a row whose oid is no
// text (a number, a blob, NULL) makes no object.
inline constexpr char kOidKeinText1[] = "Die Objektnummer ";
inline constexpr char kOidKeinText2[] = " einer Zeile der Tabelle ";
inline constexpr char kOidKeinText3[] = " ist kein Text, die Zeile wird übergangen.";
// The thrown form: kFeldlisteFehlerhaft column ": " text.
inline constexpr char kFeldlisteFehlerhaft[] = "Fehlerhafte Feldliste in Spalte ";
// What stands for the rest of a long text in a message.
inline constexpr char kAuslassung[] = "...";

// ------------------------------------------------------------ reading values and relations
// kSchluesseltabelle key table kZu property kOid number.
inline constexpr char kSchluesseltabelle[] = "Schlüsseltabelle ";
inline constexpr char kZu[] = "   zu ";
inline constexpr char kOid[] = "   OID: ";
inline constexpr char kKoordRefSysNichtErkannt[] = "Koordinatenreferenzsystem nicht erkannt: ";
inline constexpr char kSonstigeGeometrie[] = "sonstige, nicht implementierte Geomtrie: ";
// property kMitTyp type kNichtImplementiert.
inline constexpr char kMitTyp[] = " mit Typ ";
inline constexpr char kNichtImplementiert[] = " nicht implementiert.";
inline constexpr char kRelationen[] = "Fehler bei Export der Relationen: ";
// kRelationszeile1 the row's oid kRelationszeile2 table and then either
// kKeinText1 column kKeinText2, or kRelationszeile3 role kUnbekannteZielart3
// id kDerObjektart type kRelationszeile4 reason: a relation row that gives no
// relation; it is passed over, the object and the other rows are read.
inline constexpr char kRelationszeile1[] = "Die Relationszeile ";
inline constexpr char kRelationszeile2[] = " der Tabelle ";
inline constexpr char kKeinText1[] = " wird übergangen: die Spalte ";
inline constexpr char kKeinText2[] = " enthält keinen Text.";
inline constexpr char kRelationszeile3[] = " (Relation ";
inline constexpr char kRelationszeile4[] = ") wird übergangen: ";
inline constexpr char kDerObjektart[] = " der Objektart ";
// kUnbekannteZielart1 type kUnbekannteZielart2 role kUnbekannteZielart3
// identifier: a relation row whose target type the version does not know.
inline constexpr char kUnbekannteZielart1[] = "Unbekannte Zielobjektart ";
inline constexpr char kUnbekannteZielart2[] = " in der Relation ";
inline constexpr char kUnbekannteZielart3[] = " des Objekts ";

} // namespace Verdil::Lesemeldung
