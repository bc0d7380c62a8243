#pragma once
// The texts of the CTE exchange format in one place: the fixed lines and header
// keywords of a file, and the findings of the tokenizer and of the element
// conversion. Texts that take a value are built by the reporting code from these
// pieces ("Anfang" + name + "Ende").

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::CTEMeldung {

// ------------------------------------------------------------ lines of a file
inline constexpr char kZeileAnfang[] = "ISO-10303-21;";
inline constexpr char kZeileHeader[] = "HEADER;";
inline constexpr char kZeileEndsec[] = "ENDSEC;";
inline constexpr char kZeileData[] = "DATA;";
inline constexpr char kZeileEnde[] = "END-ISO-10303-21;";
inline constexpr char kFileDescription[] = "FILE_DESCRIPTION(";
inline constexpr char kFileDescriptionEnde[] = ",'1');";
inline constexpr char kFileName[] = "FILE_NAME(";
inline constexpr char kFileSchema[] = "FILE_SCHEMA(";
inline constexpr char kHeaderEnde[] = ");";
// "'VERDIL " + release text + "'": the preprocessor version of FILE_NAME.
inline constexpr char kPraeprozessor[] = "VERDIL ";
// "VIAKAT " + schema version: always the last schema identifier.
inline constexpr char kSchemakennung[] = "VIAKAT ";
// "$/*" + property name + " fehlt*/": a mandatory value that is missing.
inline constexpr char kFehltAnfang[] = "$/*";
inline constexpr char kFehltEnde[] = " fehlt*/";

// ------------------------------------------------------------------ tokenizer
inline constexpr char kEntityNichtGefunden[] = "Entity-Nummer nicht gefunden";
inline constexpr char kEntityNegativ[] = "Entity-Nummer muss >= 0 sein";
inline constexpr char kEntityZuGross[] = "Entity-Nummer ist zu groß";
inline constexpr char kHeaderSyntax[] = "syntaktisch fehlerhafter Header in CTE-Datei";
inline constexpr char kNachKlammer[] = "CTE-String ist nach schließender Klammer nicht beendet.";
// + the whole attribute text.
inline constexpr char kZuVieleKlammern[] = "Zu viele öffnende Klammern in CTE-String ";
// + the byte count; the rest of the record up to its end is skipped.
inline constexpr char kSatzZuLang[] = "CTE-Satz ist zu lang und wird abgeschnitten. Zeichen: ";

// ---------------------------------------------------------- element conversion
inline constexpr char kZahl[] = "Die CTE-Darstellung einer numerischen Größe zur Eigenschaft ";
inline constexpr char kIstFehlerhaft[] = " ist fehlerhaft.";
inline constexpr char kFliesskomma[] = "In der CTE-Darstellung einer Fließkommazahl zur Eigenschaft ";
inline constexpr char kFehltDezimalpunkt[] = " fehlt der Dezimalpunkt.";
inline constexpr char kFehltExponent[] = " fehlt die Angabe eines Exponenten oder ist fehlerhaft.";
inline constexpr char kExponent[] = "In der CTE-Darstellung einer numerischen Größe zur Eigenschaft ";
inline constexpr char kExponentZuGross[] = " ist der Exponent zu gross.";

inline constexpr char kString[] = "Die CTE-Darstellung eines Strings zur Eigenschaft ";
inline constexpr char kBeginntNichtHochkomma[] = " beginnt nicht mit einem Hochkomma.";
inline constexpr char kEndetNichtHochkomma[] = " endet nicht mit einem Hochkomma.";
inline constexpr char kIsoliertesHochkomma[] = " enthält ein isoliertes Hochkomma. Dies ist nicht zulässig.";
inline constexpr char kIsolierteHochkommata[] = " enthält isolierte Hochkommata. Dies ist nicht zulässig.";
inline constexpr char kXOhneBackslash[] =
    "Der zweite Backslash fehlt in der \\X\\-Kontrollsequenz in einem String. Eigenschaft: ";
inline constexpr char kXZeichen[] =
    "Es wurde ein unzulässiges Zeichen in einer \\X\\-Kontrollsequenz gefunden. Eigenschaft: ";
// + code as two lower-case hexadecimal digits + kKeinIsoZeichenEnde + name.
inline constexpr char kKeinIsoZeichen[] = "Das Zeichen mit der Kodierung 0x";
inline constexpr char kKeinIsoZeichenEnde[] = " ist kein gültiges Zeichen nach ISO-8859-1. Eigenschaft: ";
inline constexpr char kSOhneBackslash[] =
    "Der zweite Backslash fehlt in der \\S\\-Kontrollsequenz in einem String. Eigenschaft: ";
inline constexpr char kSZeichen[] =
    "Es wurde ein unzulässiges Zeichen in einer \\S\\-Kontrollsequenz gefunden. Eigenschaft: ";
inline constexpr char kUnbekannteSequenz[] = "Es wurde ein unbekanntes Steuerzeichen in einer "
                                             "\\-Kontrollsequenz in einem String gefunden. Eigenschaft: ";

inline constexpr char kBool[] = "Die CTE-Darstellung eines booleschen Wertes zur Eigenschaft ";
inline constexpr char kBeginntNichtPunkt[] = " beginnt nicht mit '.'.";
inline constexpr char kFalscherSchluessel[] = " enthält einen falschen Schlüssel.";
inline constexpr char kEndetNichtPunkt[] = " endet nicht mit '.'.";

inline constexpr char kDatum[] = "Die CTE-Darstellung eines Datums (String) zur Eigenschaft ";

inline constexpr char kBinaer[] = "Die CTE-Darstellung eines Binarys zur Eigenschaft ";
inline constexpr char kBeginntNichtAnfuehrung[] = " beginnt nicht mit einem doppelten Anführungszeichen.";
inline constexpr char kEndetNichtAnfuehrung[] = " endet nicht mit einem doppelten Anführungszeichen.";
inline constexpr char kBinaerDarstellung[] = "Die Darstellung eines Binarys zur Eigenschaft ";
inline constexpr char kBinaerNichtNull[] = " beginnt nicht mit dem Zeichen '0'.";
inline constexpr char kBinaerZeichen[] = " enthält unzulässige Zeichen.";

} // namespace Verdil::CTEMeldung

VERDIL_PRIVAT_ENDE
