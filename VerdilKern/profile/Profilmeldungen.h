/*
 * Holds the German wording used for profile errors, progress and findings as constant character
 * arrays, plus a few strings that serve as names or keys. There are no functions and no changeable
 * state, so nothing has to be initialised before use. A text with a gap is split where the value
 * goes in, and a numbered suffix gives the order of the pieces. Spaces, quotes and brackets at the
 * edges of a piece belong to the finished sentence: trimming one, or closing a quote twice, spoils
 * each message that uses it. Some pieces fit several sentences, so check the possible neighbours
 * before rewording one.
 */
#pragma once
// The message texts of profiles in one place. Texts that take a value are built by
// the reporting code from these pieces.

#include "VerdilExport.h"

// Opened after the include and closed by VERDIL_PRIVAT_ENDE at the end of the header. The pair
// must stay balanced, and further includes belong above it so that the macro does not enclose
// foreign declarations.
VERDIL_PRIVAT_BEGINN

namespace Verdil::Profilmeldung {

// Being inline, each constant is one object for the whole program, even though many source files
// may include the header. The array type keeps its length: sizeof gives 8 here, seven characters
// and the terminating null.
inline constexpr char kFehlt[] = "<fehlt>";
// The angle brackets set this apart from a real name. Text written into XML needs them escaped.
inline constexpr char kUnbekanntWert[] = "<unbekannt>";

// Profile objects and the profile path.
inline constexpr char kPfadLesen[] = "Fehler beim Lesen des Profilpfades.";
// Umlauts in a plain char literal are stored in the compiler's execution character set, so code
// converting these texts must assume the same encoding. In UTF-8 an umlaut takes two bytes, which
// makes sizeof larger than the number of visible characters.
inline constexpr char kPfadVeraendert[] =
    "Profilpfad wurde verändert, das Profil ist nicht mehr benutzbar. Bitte legen Sie das Profil neu an.";
// Vorgaben::benutzer is the set of datasets that belongs to a profile, and a profile marked
// mitLetztemBenutzer goes when the last of them leaves.
inline constexpr char kInBenutzung[] = "Profil darf nicht vernichtet werden solange es in Benutzung ist.";
// Leaves a quote open that the next piece closes. With a file a.xml the two give: Datei "a.xml"
// enthält keine gültige Profildefinition.
inline constexpr char kDatei[] = "Datei \"";
inline constexpr char kKeineDefinition[] = "\" enthält keine gültige Profildefinition";
inline constexpr char kStandardprofil[] = "Standardprofil ";
inline constexpr char kMitNamen[] = "Profil mit Namen ";
// Goes behind a profile name; the leading space keeps the two apart.
inline constexpr char kStandardZusatz[] = " (Standardprofil)";

// Reading the profile body.
inline constexpr char kElementUngueltig1[] = "Das Element \"";
inline constexpr char kElementUngueltig2[] = "\" ist nicht gültig innerhalb eines Profil-Elementes.";
inline constexpr char kFehlerBeimLesen[] = "Es gab Fehler beim Lesen des Profils ";
// Same words as kPfadLesen but without the full stop, so that more text can follow. A change of
// wording has to be made in both.
inline constexpr char kPfadLesenKurz[] = "Fehler beim Lesen des Profilpfades";
inline constexpr char kProfilLesen1[] = "Fehler beim Lesen des Profils [";
inline constexpr char kPaketUnbekannt[] = "Paket ungültig angegeben, Schemaname unbekannt: ";
inline constexpr char kPaketMehrfach[] = "Paket mehrfach angegeben: ";
inline constexpr char kObjektartenEigenschaft[] = "Eigenschaft in Objektarten fehlt, Paket: ";
inline constexpr char kObjektartFehlt[] = "Objektart fehlt, Paket: ";
// The type name follows inside the open quote, and either kInSchema or kInProfil closes it,
// depending on which place is to be named. kNichtInstanzierbar is built the same way.
inline constexpr char kNichtKonfiguriert[] = "Objektart nicht konfiguriert: \"";
inline constexpr char kInSchema[] = "\" in Schema ";
inline constexpr char kInProfil[] = "\" in Profil ";
inline constexpr char kNichtInstanzierbar[] = "Objektart nicht instanzierbar: \"";
// Ends inside a parenthesis that kKardinalitaetIgnoriert2 closes after the inserted text.
inline constexpr char kKardinalitaetIgnoriert1[] =
    "Kardinalität für Objektart soll bei Eigenschaft nicht angegeben werden (bei ";
inline constexpr char kKardinalitaetIgnoriert2[] = "), Angabe wird ignoriert";
// Negative input has to be caught while the number is still signed. The records keep cardinalities
// as unsigned int, where a stored -1 would turn into 4294967295 with 32 bits and read as a huge
// count.
inline constexpr char kMinNegativObjektart[] =
    "Minimale Kardinalität darf nicht kleiner als Null angegeben werden, Objektart: ";
inline constexpr char kMaxNegativObjektart[] =
    "Maximale Kardinalität darf nicht kleiner als Null angegeben werden, Objektart: ";
// Equal bounds are not covered by this wording: 2 to 2 asks for exactly two objects, while 2 to 1
// can never be met.
inline constexpr char kMaxUnterMinObjektart[] =
    "Maximale Kardinalität darf nicht kleiner sein als minimale Kardinalität, Objektart: ";
// Takes the schema the type really belongs to; kAngegeben then adds the one written in the
// profile.
inline constexpr char kGehoertZuSchema[] = "Objektart gehört zu Schema: ";
inline constexpr char kAngegeben[] = ", angegeben ist: ";
inline constexpr char kPaketDoppelpunkt[] = "Paket: ";
inline constexpr char kObjektartZuEigenschaft[] = " Objektart zu Eigenschaft: ";
inline constexpr char kWeitereIgnoriert[] =
    " enthält weitere Eigenschaft-Element(e), diese werden ignoriert.";
inline constexpr char kEigenschaftFehlt[] = "Element für Eigenschaft fehlt, Paket: ";
inline constexpr char kEigenschaftNichtKonfiguriert[] = "Eigenschaft nicht konfiguriert: \"";
inline constexpr char kZuObjektart[] = "\" zu Objektart ";
inline constexpr char kMinNegativ[] =
    "Minimale Kardinalität darf nicht kleiner als Null angegeben werden, Eigenschaft: ";
// A profile may narrow a property's cardinality but not widen it. Starting from 1 to 3, a range of
// 2 to 3 is a restriction, 0 to 3 lowers the minimum and gets this text, and 1 to 4 raises the
// maximum and gets kMaxVergroessert. The texts for types have no such pair.
inline constexpr char kMinVerkleinert[] =
    "Minimale Kardinalität darf nicht verkleinert werden, Eigenschaft: ";
inline constexpr char kMaxNegativ[] =
    "Maximale Kardinalität darf nicht kleiner als Null angegeben werden, Eigenschaft: ";
inline constexpr char kMaxVergroessert[] =
    "Maximale Kardinalität darf nicht vergrößert werden, Eigenschaft: ";
inline constexpr char kMaxUnterMin[] =
    "Maximale Kardinalität darf nicht kleiner sein als minimale Kardinalität, Eigenschaft: ";
// Eigenschaftsvorgabe::fachid knows the values 0, 1 and 2.
inline constexpr char kFachidFalsch[] = "Element \"fachid\" falsch bei Eigenschaft: ";
inline constexpr char kKeineRelation[] = "Eigenschaft ist keine Relation: ";
inline constexpr char kKeinDatentyp[] = "Eigenschaft ist kein Datentyp: ";
inline constexpr char kRekursiv[] = "Element \"eigenschaft\" wird rekursiv bei Eigenschaft: ";
inline constexpr char kKeinZieltyp[] = "Element \"werte\" bei Eigenschaft ohne Schlüsseltabelle: ";
inline constexpr char kTabelleUngueltig[] = "Tabelle ungültig angegeben, Profil: ";
inline constexpr char kTabelleNichtErlaubt[] = "Objektart im Element \"tabelle\" nicht erlaubt: \"";
inline constexpr char kWerteFehlt[] = "Element \"werte\" fehlt in Profil: ";
inline constexpr char kWertFehlt[] = "Element \"wert\" fehlt in Profil: ";
inline constexpr char kKennungNichtErlaubt[] = "Kennung im Element \"wert\" nicht erlaubt: \"";
inline constexpr char kWertObjektartNichtErlaubt[] = "Objektart im Element \"wert\" nicht erlaubt: \"";
inline constexpr char kKennungNichtSetzbar[] = "Kennung im Element \"wert\" kann nicht gesetzt werden: \"";
inline constexpr char kKonflikt1[] = "Konflikt in Attributwert zu ";
inline constexpr char kKonflikt2[] = " an Schlüsseltabelle ";
inline constexpr char kKonflikt3[] = " statt ";
// Closes a parenthesis that none of the three pieces before it opens, so the opening one has to
// come with the inserted text.
inline constexpr char kKonflikt4[] = ") in Profil ";
inline constexpr char kTextEigenschaft[] = "Eigenschaft im Element \"text\" nicht erlaubt, Name: \"";
inline constexpr char kTextEigenschaftTyp[] = "Eigenschaft im Element \"text\" nicht erlaubt: \"";
inline constexpr char kTextWertNichtErlaubt[] = "Wert im Element \"text\" nicht erlaubt: \"";
inline constexpr char kTextWertIgnoriert[] = "Wert im Element \"text\" wird ignoriert: \"";
inline constexpr char kBereichZahlLeer[] = "BereichZahl ungültig angegeben, Element ist leer. Eigenschaft: ";
// Of the element types listed at Eigenschaftsvorgabe, 11 and 21 are whole numbers and have no
// decimal places; 13 and 12 do.
inline constexpr char kDezimalGanz[] =
    "Dezimalstellen bei ganzzahliger Eigenschaft nicht erlaubt, Eigenschaft: ";
// Zero itself is a valid number of places. As laenge is also 0 when nothing was given, the record
// sets laengeMin to 1 to tell an explicit 0 from a missing one.
inline constexpr char kDezimalNegativ[] =
    "Dezimalstellenanzahl kleiner als Null ist nicht erlaubt, Eigenschaft: ";
// The limit is spelled out in the text, so it must be changed together with the check that reports
// it. By this wording 15 places are accepted and 16 are not.
inline constexpr char kDezimalZuGross[] =
    "Dezimalstellenanzahl größer als 15 wird nicht unterstützt, Eigenschaft: ";
inline constexpr char kDezimalNichtNumerisch[] =
    "Dezimalstellen werden nicht unterstützt, nichtnumerische Eigenschaft: ";
// Four texts separate the ways a bound can fail: the element is empty, it contains an element that
// does not belong there, it names no limit, or its content is not a number.
inline constexpr char kGrenzeLeer[] =
    "Minimum oder Maximum ungültig angegeben, Element ist leer. Eigenschaft: ";
inline constexpr char kGrenzeUngueltig1[] = "Minimum oder Maximum ungültig angegeben, Element ist ungültig: ";
inline constexpr char kGrenzeUngueltig2[] = " Eigenschaft: ";
inline constexpr char kGrenzeOhneWert[] =
    "Minimum oder Maximum ungültig angegeben, keine Begrenzung angegeben. Eigenschaft: ";
inline constexpr char kGrenzeUnlesbar[] = "Minimum oder Maximum ungültig angegeben, keine Zahl: \"";
inline constexpr char kBereichTextLeer[] = "BereichText ungültig angegeben, Element ist leer. Eigenschaft: ";
// Numbers cannot take length bounds because their records use the same fields, laenge and
// laengeMin, for decimal places. A maximum length of 5 stored there would be read as five places.
inline constexpr char kLaengeNurText[] =
    "Längenschranken werden nur für textförmige Eigenschaften unterstützt, Eigenschaft: ";
inline constexpr char kLaengeNegativ[] =
    "Längenschranke darf nicht kleiner als Null angegeben werden, Eigenschaft: ";
inline constexpr char kLaengeMaxUnterMin[] =
    "Maximale Länge darf nicht kleiner sein als minimale Länge, Eigenschaft: ";
inline constexpr char kMusterUngueltig[] = "Muster ungültig angegeben, Eigenschaft: ";
inline constexpr char kKoordrefsysUngueltig[] = "Koordinatenreferenzsystem ungültig angegeben: ";
inline constexpr char kFblisteUngueltig[] = "Fachbedeutungsliste ungültig angegeben: ";
inline constexpr char kFachbedeutungen[] = "Fachbedeutungen ";

// Validating and searching a profile file.
inline constexpr char kEingabeLeer1[] = "Eingabequelle zum Lesen des Profils \"";
inline constexpr char kEingabeLeer2[] = "\" ist leer.";
inline constexpr char kVersionFehlt[] = "Version fehlt.";
// Shared head of two sentences: kVersionFehlt2 or kVersionUngueltig2 completes it after the
// profile name. kVersionFehlt and kVersionUngueltig say the same without a name.
inline constexpr char kVersionZumProfil[] = "Version zum Profil \"";
inline constexpr char kVersionFehlt2[] = "\" fehlt.";
inline constexpr char kVersionUngueltig[] = "Version ist ungültig angegeben.";
inline constexpr char kVersionUngueltig2[] = "\" ist ungültig angegeben.";
inline constexpr char kKeinSaxReader[] = "SAX-Reader nicht verfügbar, Profil kann nicht gelesen werden.";
inline constexpr char kFormatUnbekannt1[] = "Version für Profile \"";
inline constexpr char kFormatUnbekannt2[] = "\" ist unbekannt. Die Profildatei wird nicht gelesen.";
inline constexpr char kNamensraumUnbekannt1[] = "Namensraum der Profildatei \"";
inline constexpr char kNamensraumUnbekannt2[] = "\" gehört zu keiner bekannten Profil-Version.";
inline constexpr char kLokalesSchemaFehlt[] = "Lokales XML-Schema für Profile der Version ";
inline constexpr char kNichtGefunden[] = " nicht gefunden";
inline constexpr char kValidiere[] = "Validiere Profil-Datei...";
inline constexpr char kKeineLokalenSchemata[] = "Keine lokalen XML-Schemadefinitionen für Profile gefunden";
inline constexpr char kValidierungsfehler1[] = "Es gab Fehler bei der Validierung des Profils ";
inline constexpr char kValidierungsfehler2[] = " aus der Quelle: ";
inline constexpr char kValidierungsfehler3[] = ", Diagnose: ";
inline constexpr char kAbbruchValidierung[] =
    "Abbruch der Profil-Validierung aufgrund eines schweren Fehlers.";
inline constexpr char kAbbruchLesen[] = "Abbruch des Profil-Lesens aufgrund eines schweren Fehlers.";
inline constexpr char kOrtProfil[] = "Profil";
inline constexpr char kLadeProfil[] = "Lade Profil ";
inline constexpr char kLadeProfilEnde[] = " ...";
// Bracketed variant of kLadeProfil, closed by kFuerVersion. It yields, for example: Lade Profil
// [A] für Version 7.
inline constexpr char kLadeProfilKlammer[] = "Lade Profil [";
inline constexpr char kFuerVersion[] = "] für Version ";
inline constexpr char kLesenFehlgeschlagen1[] = "Das Lesen des Profils ";
inline constexpr char kLesenFehlgeschlagen2[] = " ist fehlgeschlagen.";
inline constexpr char kLesenAbgebrochen[] = "Der Lesevorgang wird abgebrochen.";
inline constexpr char kCode[] = " Code: ";
inline constexpr char kLesefehler[] = "Lesefehler in Profil ";
inline constexpr char kModellversionUngueltig1[] = "Fachdatenmodell-Version in Profil [";
inline constexpr char kModellversionUngueltig2[] = "] ist ungültig angegeben.";

// Queries and checks.
inline constexpr char kEigenschaftTeil[] = "Eigenschaft ";
inline constexpr char kEinschraenkung1[] = ": Einschränkung vom Datentyp ";
inline constexpr char kEinschraenkung2[] = " ist nicht möglich.";
inline constexpr char kEnumIntervall1[] = "Eigenschaft-Enumerator: Intervallgrenze (";
inline constexpr char kEnumIntervall2[] = ") kann nicht bestimmt werden.";
// Ends where the data type is inserted, and kEinschraenkung2 can finish this sentence as well as
// the one begun by kEinschraenkung1.
inline constexpr char kEnumEinschraenkung[] = "Eigenschaft-Enumerator: Einschränkung vom Datentyp ";
inline constexpr char kNichtImProfil[] = "Eigenschaft nicht im Profil vorhanden";
inline constexpr char kEnumNichtImProfil[] = "Eigenschaft aus Enumerator nicht im Profil vorhanden";
inline constexpr char kLaengeUnvertraeglich[] = ": Länge ist mit Datentyp nicht verträglich.";
inline constexpr char kMusterUnvertraeglich[] = ": Muster ist mit Datentyp nicht verträglich.";
inline constexpr char kEnumLaenge[] = "Eigenschaft-Enumerator: Länge kann nicht bestimmt werden.";
inline constexpr char kEnumLaengeMin[] = "Eigenschaft-Enumerator: Minimale Länge kann nicht bestimmt werden.";
inline constexpr char kEnumMuster[] = "Eigenschaft-Enumerator: Muster kann nicht bestimmt werden.";
// The trailing space expects a type after it, whereas kEnumFremd is complete as it stands.
inline constexpr char kEnumFalscherTyp[] =
    "Profil, Methode IstZugelassen: Enumerator besitzt den falschen Typ ";
inline constexpr char kEnumFremd[] =
    "Profil, Methode IstZugelassen: Enumerator ist nicht für das befragte Profil definiert";
inline constexpr char kEnumHinterEnde[] = "Enumerator steht hinter dem letzten Element";
inline constexpr char kEnumNullEigenschaft[] = "Enumerator liefert Null-Eigenschaft";
inline constexpr char kEnumOhneWurzel[] = "Enumerator besitzt keine Wurzel-Eigenschaft";
inline constexpr char kWurzelNichtGefunden[] =
    "Profil: Wurzel-Eigenschaft zu Enumerator im Profil nicht gefunden";
inline constexpr char kKennungNichtZugelassen1[] = "Kennung nicht zugelassen: ";
inline constexpr char kKennungNichtZugelassen2[] = " für Objektart ";
inline constexpr char kKeinSchluesselobjekt[] =
    "Profil, Methode IstZugelassen: Fachobjekt ist kein Schlüsseltabellenobjekt.";
inline constexpr char kObjektartNichtAngegeben[] =
    "Profil, Methode IstZugelassen: Objektart ist nicht angegeben.";
inline constexpr char kEigenschaftNichtAngegeben[] =
    "Profil, Methode IstZugelassen: Eigenschaft ist nicht angegeben.";
inline constexpr char kEigenschaftKeineRelation[] =
    "Profil, Methode IstZugelassen: Eigenschaft ist keine Relation.";
inline constexpr char kAnzahlKeineRelation[] =
    "Profil, Methode GibAnzahlObjektarten: Eigenschaft ist keine Relation.";
inline constexpr char kFachobjektUngueltig1[] = "Fachobjekt ungültig, Objektart: ";
inline constexpr char kFachobjektUngueltig2[] = ", Kennung: ";

// The type whose objects carry a position with its reference system.
inline constexpr char kDirectPosition[] = "direct_position";

// The catalogue keys of the findings on objects.
inline constexpr char kPropUnion[] = "PropUnion";
inline constexpr char kProfileCard[] = "ProfileCard";
inline constexpr char kProfileObjectType[] = "ProfileObjectType";
inline constexpr char kProfileObjectCard[] = "ProfileObjectCard";
inline constexpr char kProfileDomainCard[] = "ProfileDomainCard";
inline constexpr char kProfileSrsType[] = "ProfileSrsType";
// This key and kProfileIdOnly mirror the two strict settings of Eigenschaftsvorgabe::fachid: 1
// admits only object instances, 0 only references by identifier.
inline constexpr char kProfileObjectOnly[] = "ProfileObjectOnly";
inline constexpr char kProfileIdOnly[] = "ProfileIdOnly";
inline constexpr char kDataTypeForbidden[] = "DataTypeForbidden";
inline constexpr char kEnumNotInProfile[] = "EnumNotInProfile";
inline constexpr char kProfileAttFixed[] = "ProfileAttFixed";
inline constexpr char kProfileAttTooLong[] = "ProfileAttTooLong";
inline constexpr char kProfileAttTooShort[] = "ProfileAttTooShort";
inline constexpr char kProfileAttValueRange[] = "ProfileAttValueRange";
inline constexpr char kProfileAttPattern[] = "ProfileAttPattern";
// Shown in place of a number where an upper bound has no limit, as in 1..*.
inline constexpr char kUnbegrenzt[] = "*";

// The enumerators.
inline constexpr char kObjektartEnumerator[] = "Profil::ObjektartEnumerator";
inline constexpr char kProfilEnumerator[] = "Profil::ProfilEnumerator";
// Starts with a colon so that it can directly follow an enumerator name, giving for instance:
// Profil::ProfilEnumerator: Datentyp wird nicht unterstützt.
inline constexpr char kDatentypNichtUnterstuetzt[] = ": Datentyp wird nicht unterstützt.";
inline constexpr char kEnumeratorPfadVeraendert[] =
    "Profilpfad wurde verändert, der Enumerator ist nicht mehr benutzbar.";
// Quotes the profile name, while kModellversionUngueltig1 and its second half put it in square
// brackets. The halves of the two pairs cannot be mixed.
inline constexpr char kEnumModellversion1[] = "Fachdatenmodell-Version in Profil \"";
inline constexpr char kEnumModellversion2[] = "\" ist ungültig angegeben.";

} // namespace Verdil::Profilmeldung

VERDIL_PRIVAT_ENDE
