/*
 * Keeps the German wording of the CTE reader's reports, and the names it shares with them, as
 * plain character arrays without types, methods or changing state. A report is made by joining
 * pieces around a value, so the blanks, quotes and "#" at the edges of a piece belong to its
 * meaning: trim one and two words run together. As inline constexpr arrays they are one object
 * across all translation units and need no initialisation order. Verdil::CTEMeldung reuses some of
 * the names, partly with other text, so qualify them where both headers are included.
 */
#pragma once
// The texts of the CTE reader's findings: header reading, record walk,
// references, load passes and queries. Texts that take a value are built by the
// reporting code from these pieces ("Anfang" + value + "Ende").

namespace Verdil::CTELesermeldung {

// ------------------------------------------------------------------ header
inline constexpr char kKeinEinfuehrung[] =
    "Das einführende ''ISO-10303-21;''- oder ''HEADER;''-Statement fehlen im Header der CTE-Datei.";
// The bare keyword, to be put inside a sentence. CTEMeldung::kFileDescription is the same word
// with "(" behind it, made for writing a file; exchanging the two would put a stray parenthesis
// into the report.
inline constexpr char kFileDescription[] = "FILE_DESCRIPTION";
inline constexpr char kFileName[] = "FILE_NAME";
inline constexpr char kFileSchema[] = "FILE_SCHEMA";
// kOeffnend + entity + kImHeaderEntity, and so on.
inline constexpr char kOeffnend[] = "Öffnende Klammer fehlt in ";
// With FILE_NAME this gives "Schließende Klammer fehlt in FILE_NAME-Entity im Header der
// CTE-Datei."
inline constexpr char kSchliessend[] = "Schließende Klammer fehlt in ";
inline constexpr char kSemikolon[] = "Abschließendes Semikolon fehlt in ";
// Starts with a hyphen and no blank, because it forms one compound word with the entity name
// before it.
inline constexpr char kEntityImHeader[] = "-Entity im Header der CTE-Datei.";
// "Fehler in " + entity + "." + field + kImHeader.
inline constexpr char kFehlerIn[] = "Fehler in ";
inline constexpr char kKomma[] = "Trennendes Komma fehlt nach ";
// Unlike kEntityImHeader this begins with a blank, as it follows a complete field name.
inline constexpr char kImHeader[] = " im Header der CTE-Datei.";
inline constexpr char kKeineVersion[] = "Im Header der CTE-Datei fehlt eine Versionsangabe.";
inline constexpr char kHeaderFehlerhaft[] = "Der Header der CTE-Datei ist syntaktisch fehlerhaft.";
// One text for two faults: a missing ENDSEC and a missing DATA; after it are not told apart.
inline constexpr char kKeinDataTeil[] =
    "Der Header der CTE-Datei endet nicht mit ENDSEC, oder es fehlt das folgende DATA;";
// No blank at the end, unlike CTEMeldung::kSchemakennung, which expects the schema version right
// behind it. A comparison over the full length of one does not match the other.
inline constexpr char kSchemakennung[] = "VIAKAT";
// Spelt as callers of the version text compare it.
inline constexpr char kKennungFehlt[] = "Schema-Indentifier fehlt";
inline constexpr char kVersionUnbekannt[] = "Version unbekannt";
inline constexpr char kKeineZulaessigeVersion[] =
    "In den Header-Daten der VIAKAT-CTE-Datei fehlt eine zulässige Versionsangabe.";
inline constexpr char kXtra[] = "XTRA";
// CTETokenizer::ExtractString spells the same word out itself as the property name for CTEToStr,
// so a change here does not reach the reports made there.
inline constexpr char kHeaderName[] = "Header";

// ------------------------------------------------------------- record walk
// + the name in double quotes + kKeineInformationEnde.
inline constexpr char kKeineInformation[] = "Zur Eigenschaft ";
// The quotes around the name are in neither half, so the caller has to supply them: Zur
// Eigenschaft "hat_Lage" konnten keine ... This differs from the "Objektart" texts below, which
// bring their own.
inline constexpr char kKeineInformationEnde[] = " konnten keine Eigenschaftsinformationen gefunden werden.";
// Nothing closes this sentence: the property name is its last word.
inline constexpr char kEndetVorzeitig[] = "Der CTE-String endet vorzeitig bei der Eigenschaft ";
inline constexpr char kVerlangt[] = "Die verlangte Eigenschaft ";
// This ending and kFehlt both complete kVerlangt; this one also says where the property was looked
// for.
inline constexpr char kFehltImString[] = " fehlt im CTE-String.";
inline constexpr char kFehlt[] = " fehlt.";
inline constexpr char kAnalyse[] = "Ausnahme bei der Analyse der Eigenschaft: ";
inline constexpr char kMeldung[] = "Meldung: ";
inline constexpr char kDarstellung[] = "Die CTE-Darstellung der Eigenschaft ";
inline constexpr char kZuWenige[] = " enthält zu wenige Elemente.";
inline constexpr char kZuViele[] = " enthält zu viele Elemente.";
inline constexpr char kSetzung[] = "Setzung fehlgeschlagen ";
inline constexpr char kUeberzaehlig[] = "Der CTE-String enthält überzählige Zeichen bei ";
inline constexpr char kTeilbauwerk[] = "Teilbauwerk";
inline constexpr char kBeiStrassenpunkt[] = "bei_Strassenpunkt";
inline constexpr char kKoordinate[] = "Koordinate";

// ------------------------------------------------------- value conversion
inline constexpr char kMenge[] = "Die CTE-Darstellung der Mengen-Eigenschaft ";
// Differs from kMenge in one word only and ends in a blank as well, so the same endings fit both:
// "... der Listen-Eigenschaft hat_Lage beginnt nicht mit '('."
inline constexpr char kListe[] = "Die CTE-Darstellung der Listen-Eigenschaft ";
inline constexpr char kBeginntNichtKlammer[] = " beginnt nicht mit '('.";
inline constexpr char kEndetNichtKlammer[] = " endet nicht mit ')'.";
inline constexpr char kEinfach[] = "Die CTE-Darstellung der einfachen Eigenschaft ";
inline constexpr char kEndetFalsch[] = " endet syntaktisch falsch.";
inline constexpr char kTrennzeichen[] = " enthält ein fehlerhaftes Trennzeichen.";
inline constexpr char kKlasse[] = "Die Klasse eines Relationspartners zur Eigenschaft ";
// Stands between two values, the property name before it and the class found after it. With
// kErwartet the whole reads "... zur Eigenschaft hat_Lage ist fehlerhaft. Vorliegende Klasse:
// Punkt Erwartete Klasse: Strecke".
inline constexpr char kVorliegend[] = " ist fehlerhaft. Vorliegende Klasse: ";
inline constexpr char kErwartet[] = " Erwartete Klasse: ";
// Fills the place of a class name in a sentence, hence the angle brackets and the missing full
// stop.
inline constexpr char kKlasseUnbestimmt[] = "<Klassenname konnte nicht bestimmt werden>";
inline constexpr char kAttrappe[] = "  Dummy";

// --------------------------------------------------------------- references
inline constexpr char kPartner[] = "Die CTE-Darstellung eines Relationspartners zur Eigenschaft ";
// "$" is the notation for an absent value in ISO 10303-21. It can stand for a whole attribute, but
// an element inside parentheses has to be a reference "#n".
inline constexpr char kLeeresElement[] =
    " darf nicht als leeres Element '$' innerhalb von Klammern notiert werden.";
inline constexpr char kNichtRaute[] = " beginnt nicht mit '#'.";
inline constexpr char kPartnerNummer[] = "Die Entity-Nummer eines Relationspartners zur Eigenschaft ";
inline constexpr char kIstFehlerhaft[] = " ist fehlerhaft.";
// kPartnerNichtGefunden + number + kZurEigenschaft + name + kNichtGefunden.
inline constexpr char kPartnerNichtGefunden[] = "Der Relationspartner #";
// Has a blank on both sides because it stands between number and name: "Der Relationspartner #17
// zur Eigenschaft hat_Lage wurde nicht gefunden." The "#" is already in the first piece, so the
// number goes in bare.
inline constexpr char kZurEigenschaft[] = " zur Eigenschaft ";
inline constexpr char kNichtGefunden[] = " wurde nicht gefunden.";
// kPartnerNichtGefunden + number + kZurEigenschaft + name + kOhneKoordinate: a
// position record that holds no coordinate.
inline constexpr char kOhneKoordinate[] = " enthält keine Koordinate.";

// ------------------------------------------------------------- load passes
inline constexpr char kKeineEingabe[] = "Eingabe-Datei für CTE-Import kann nicht geöffnet werden.";
inline constexpr char kUntersucheHeader[] = "Untersuche Header der CTE-Datei...";
inline constexpr char kZaehlen[] = "Durchgang durch die CTE-Datei, Zählen der Fachobjekte...";
inline constexpr char kPraefixDurchgang[] =
    "Präfix-Durchgang durch die CTE-Datei, Anlegen von Schlüsseltabellen...";
// The capitalised ordinals open a line and are followed by kAnlegen or kBefuellen, which bring the
// blank: "Erster Durchgang durch die CTE-Datei, Anlegen der Fachobjekte..."
inline constexpr char kErster[] = "Erster";
inline constexpr char kZweiter[] = "Zweiter";
inline constexpr char kDritter[] = "Dritter";
inline constexpr char kAnlegen[] = " Durchgang durch die CTE-Datei, Anlegen der Fachobjekte...";
inline constexpr char kBefuellen[] = " Durchgang durch die CTE-Datei, Befüllen der Fachobjekte...";
inline constexpr char kBeginne[] = "Beginne ";
// Lower case and in the accusative, for the middle of a sentence: "Beginne zweiten Durchgang".
// kZweiter cannot take its place.
inline constexpr char kZweiten[] = "zweiten";
inline constexpr char kDritten[] = "dritten";
inline constexpr char kDurchgang[] = " Durchgang";
inline constexpr char kDateiFehlerhaft[] = "Die Datei ist syntaktisch fehlerhaft.";
// The marker is spelt out within the sentence and not taken from CTEMeldung::kZeileEnde, so the
// two have to be kept alike by hand.
inline constexpr char kDateiende[] =
    "Das Dateiende ist syntaktisch fehlerhaft. Es wird die Markierung \"END-ISO-10303-21;\" erwartet.";
// This text and the next two name the parts of a record's beginning, as in "#12=PUNKT(".
// CTETokenizer::LiesSatzkopf answers nullptr whichever part is missing and reports nothing, so its
// result alone cannot choose between them.
inline constexpr char kKeineRaute[] = "Einführendes # nicht gefunden";
inline constexpr char kKeinGleich[] = "'='-Zeichen nicht gefunden";
inline constexpr char kKeinName[] = "Es wurde kein Entity-Name gefunden.";
inline constexpr char kMehrfach[] = "Entity kommt mehrfach vor.";
// A record whose number an earlier record of another type has: the later one
// makes nothing and is not read.
inline constexpr char kNummerMehrfach[] =
    "Die Entity-Nummer kommt mehrfach vor; gelesen wird nur der erste Satz mit dieser Nummer.";
// After a report of a record: + the line it stands in.
inline constexpr char kZeile[] = " Zeile: ";
// The opening quote is here and the closing one begins kNichtUnterstuetztEnde; a name that is
// already quoted would show doubled quotes.
inline constexpr char kNichtUnterstuetzt[] = "Die Objektart \"";
inline constexpr char kNichtUnterstuetztEnde[] =
    "\" wird in der gewählten Fachdatenmodell-Version nicht unterstützt.";
inline constexpr char kLeer[] = "CTE-Definition des Objekts ist leer.";
inline constexpr char kInitialisierung[] = "Es gab Fehler bei der Initialisierung des Objekts.";
// Ends in "#", so the bare entity number follows at once: "Fehler in Entity #12".
inline constexpr char kFehlerInEntity[] = "Fehler in Entity #";
inline constexpr char kSymbolisch[] = "Nachbearbeitung für symbolisches Laden...";
inline constexpr char kSymbolischUnvollstaendig[] =
    "Symbolisches Laden: Es konnten nicht alle Fachobjekte bearbeitet werden.";
inline constexpr char kAbgebrochen[] = "Der CTE-Import wurde durch den Benutzer abgebrochen.";
inline constexpr char kAnpassung[] = "Anpassung der Fachobjektkennungen...";
inline constexpr char kDatenbestandMit[] = "Datenbestand mit ";
inline constexpr char kFachobjekten[] = " Fachobjekten.";
inline constexpr char kLadefehler[] = "Es gab Fehler beim Laden der Daten";
inline constexpr char kAbbruchSchwer[] = "Abbruch des Ladens aufgrund eines schweren Fehlers.";
// The blank in front sets it off from a finished sentence before it, the one behind it from the
// value.
inline constexpr char kCode[] = " Code: ";
inline constexpr char kLadenBeendet[] = "Der Ladevorgang wird beendet.";
inline constexpr char kOrt[] = "CTEEingabeKonverter";
// The log lines write "fuer" and "Zaehlung" without umlauts, so their bytes are the same in ASCII,
// ISO-8859-1 and UTF-8. Each ends in a blank for the file name.
inline constexpr char kLogAnfangZaehlen[] = "Beginn des Logs fuer Zaehlung der Objekte aus der CTE-Datei ";
inline constexpr char kLogAnfang[] = "Beginn des Logs fuer Import aus der CTE-Datei ";
inline constexpr char kLogEndeZaehlen[] = "Ende des Logs fuer Zaehlung der Objekte aus der CTE-Datei ";
inline constexpr char kLogEnde[] = "Ende des Logs fuer Import aus der CTE-Datei ";

// ---------------------------------------------------------------- statistics
inline constexpr char kInsgesamt[] = "Es gab insgesamt ";
inline constexpr char kVerschiedene[] = " verschiedene Objektarten in der Importdatei.";
// The runs of blanks set where the columns start, so rows printed below must be padded to match.
// The only umlaut is in the last heading, where its byte length cannot shift a column.
inline constexpr char kKopfzeile[] = "Objektart                               Diagnose            Häufigkeit";
// The four diagnoses differ in length, from 17 characters here to 9 in kErzeugt; they do not fill
// the column by themselves.
inline constexpr char kNichtDefiniert[] = " nicht definiert ";
inline constexpr char kUnbekannt[] = " unbekannt ";
inline constexpr char kIgnoriert[] = " ignoriert ";
inline constexpr char kErzeugt[] = " erzeugt ";
// The six labels from here to kNichtDefinierte are padded to 30 characters, so that the values
// stand below each other. The longest has 29 and one blank; a longer label means padding all of
// them anew.
inline constexpr char kVersion[] = "Version:                      ";
inline constexpr char kErzeugteObjekte[] = "Erzeugte Objekte:             ";
inline constexpr char kBekannte[] = "Bekannte Objektarten:         ";
inline constexpr char kUnbekannte[] = "Unbekannte Objektarten:       ";
inline constexpr char kIgnorierte[] = "Ignorierte Objektarten:       ";
inline constexpr char kNichtDefinierte[] = "Nicht definierte Objektarten: ";
inline constexpr char kEinmalig[] =
    "Zu jeder nicht erzeugten Objektart gibt es nur eine einmalige Meldung während des Imports.";

// ------------------------------------------------------- types and queries
// "Objektart \"" + name + one of the three endings.
inline constexpr char kObjektart[] = "Objektart \"";
inline constexpr char kIstUnbekannt[] = "\" ist unbekannt.";
inline constexpr char kNichtInVersion[] =
    "\" ist in der verwendeten Fachdatenmodell-Version nicht definiert.";
inline constexpr char kWegenFilter[] = "\" wird wegen einer Filterangabe ignoriert.";
inline constexpr char kDatei[] = "Datei ";
// Same wording as kNichtGefunden but a constant of its own, so the file report can change without
// the one on relation partners.
inline constexpr char kDateiNichtGefunden[] = " wurde nicht gefunden.";
inline constexpr char kLogHeader[] = "Log fuer Lesen des Headers aus der Datei ";
inline constexpr char kFblStatus[] = "Status Fachbedeutungslistenversion: ";
inline constexpr char kFblTransient[] = "transient";
inline constexpr char kFblKeineAngabe[] = "keine Angabe";
inline constexpr char kLadeFbl[] = "Lade Fachbedeutungsliste ";
inline constexpr char kPunkte[] = " ...";

// ------------------------------------------------------------ profile check
inline constexpr char kProfil[] = "Profil \"";
inline constexpr char kProfilFehlt[] = "\" ist ungültig oder wurde nicht gefunden.";
// Has a blank in front, unlike kMeldung, because it continues a line: "... wurde nicht gefunden.
// Meldung: ".
inline constexpr char kProfilMeldung[] = " Meldung: ";
inline constexpr char kEntsprichtNicht[] =
    "Datenbestand entspricht nicht dem zugeordneten Profil in den Daten.";
inline constexpr char kProfilLesefehler[] = "Es gab Fehler beim Lesen des Profils";
inline constexpr char kProfilPruefungsfehler[] = "Es gab Fehler bei der Prüfung gegen das Profil";

// --------------------------------------------------------- catalogue names
inline constexpr char kDirectPosition[] = "direct_position";
// The constants of this group are identifiers, not prose: no blanks at the edges, and "ae" in
// place of an umlaut. Compare them by content, as == between an array and a char pointer compares
// addresses.
inline constexpr char kPunkt[] = "Punkt";
inline constexpr char kGeodaetischesDatum[] = "geodaetisches_Datum";
inline constexpr char kKoordinatensystem[] = "Koordinatensystem";
// Begins with the whole of kStrecke, so a comparison by prefix would take one type for the other;
// compare the full length.
inline constexpr char kStreckeSO[] = "Strecke_SO";
inline constexpr char kStrecke[] = "Strecke";
inline constexpr char kHatLage[] = "hat_Lage";
inline constexpr char kInPosRefSystem[] = "in_pos_ref_system";
inline constexpr char kInCoordinateSystem[] = "in_coordinate_system";
inline constexpr char kInCoordRefSystem[] = "in_coord_ref_system";
inline constexpr char kKoordinatenreferenzsystem[] = "Koordinatenreferenzsystem";
inline constexpr char kViakat[] = "VIAKAT";

} // namespace Verdil::CTELesermeldung
