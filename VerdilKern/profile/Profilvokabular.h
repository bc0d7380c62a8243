#pragma once
// The vocabulary of profile files: element and attribute names and the attribute
// values the reader recognises, compared exactly and case-sensitively, and the
// internal constants of the profile unit. Constant data, written once by the
// compiler, so readers need no lock.

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace Verdil::Profilvokabular {

// Elements.
inline constexpr char kProfile[] = "profile";
inline constexpr char kProfil[] = "profil";
inline constexpr char kPaket[] = "paket";
inline constexpr char kTabelle[] = "tabelle";
inline constexpr char kKoordrefsys[] = "koordrefsys";
inline constexpr char kFbliste[] = "fbliste";
inline constexpr char kObjektarten[] = "objektarten";
inline constexpr char kObjektart[] = "objektart";
inline constexpr char kEigenschaft[] = "eigenschaft";
inline constexpr char kWerte[] = "werte";
inline constexpr char kWert[] = "wert";
inline constexpr char kText[] = "text";
inline constexpr char kBereichZahl[] = "bereichZahl";
inline constexpr char kMinimum[] = "minimum";
inline constexpr char kMaximum[] = "maximum";
inline constexpr char kBereichText[] = "bereichText";

// Attributes.
inline constexpr char kName[] = "name";
inline constexpr char kModellversion[] = "modellversion";
inline constexpr char kModell[] = "modell";
inline constexpr char kAuswahl[] = "auswahl";
inline constexpr char kWeg[] = "weg";
inline constexpr char kMin[] = "min";
inline constexpr char kMax[] = "max";
inline constexpr char kFachid[] = "fachid";
inline constexpr char kKennung[] = "kennung";
inline constexpr char kDezimal[] = "dezimal";
inline constexpr char kExklusiv[] = "exklusiv";
inline constexpr char kMinlang[] = "minlang";
inline constexpr char kMaxlang[] = "maxlang";
inline constexpr char kSchemaLocation[] = "schemaLocation";
inline constexpr char kXsiSchemaLocation[] = "xsi:schemaLocation";

// Attribute values. "auswahl": only "einige" selects the listed entries; "weg"
// and "exklusiv": only "1" counts.
inline constexpr char kAlle[] = "alle";
inline constexpr char kEinige[] = "einige";
inline constexpr char kJa[] = "1";
// "fachid", in the order of the numbers stored for them (0, 1, 2).
inline constexpr char kNurFachkennungen[] = "nur Fachkennungen";
inline constexpr char kNurObjektinstanzen[] = "nur Objektinstanzen";
inline constexpr char kBeides[] = "beides";
// The model a profile without "modell" restricts.
inline constexpr char kStandardmodell[] = "VIAKAT";

// Internal constants of the profile unit.
// The name under which every profile file of the path is scanned; no profile
// bears it (a blank before and after each smiley).
inline constexpr char kSuchname[] = " :-} ;-) ";
// Separates name, version text and model of a scan key.
inline constexpr char kTrenner[] = "@@@";
// A version text containing it names no version of the catalogue.
inline constexpr char kUnbekannt[] = "?";
// What a maximum cardinality of -1 is stored as.
inline constexpr unsigned int kUnbegrenzt = 2147483647u;

// The profile schema: its file name, the folder below the XML schema directory,
// the format versions known, in the order in which they are tried, and the
// default base of their namespaces (a setting; the version follows it).
inline constexpr char kSchemadatei[] = "profil.xsd";
inline constexpr char kSchemaordner[] = "profile";
inline constexpr char const* kFormatversionen[] = {"1.3", "1.2", "1.1", "1.0"};
inline constexpr char kNamensraumBasis[] = "http://schema.example.org/profile/";
// The path segment before the format version in a namespace URI.
inline constexpr char kNamensraumSegment[] = "/profile/";
// The file pattern of the profile directories, without regard to case.
inline constexpr char kDateiendung[] = ".xml";

} // namespace Verdil::Profilvokabular

VERDIL_PRIVAT_ENDE
