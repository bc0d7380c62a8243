#pragma once
// The texts of the converter bases' messages.

namespace Verdil::Konvertermeldung {

// kSchemaversionFehlerhaft kGelesen identifier: the version as the header gives it.
inline constexpr char kSchemaversionFehlerhaft[] =
    "Die in der CTE-Datei angegebene Schema-Version ist fehlerhaft.";
inline constexpr char kGelesen[] = " Gelesen: ";
inline constexpr char kEntity[] = " - Entity #";
inline constexpr char kKlasse[] = " - Klasse ";
inline constexpr char kProfil[] = "Das Profil \"";
inline constexpr char kProfilUngueltig[] = "\" ist ungültig angegeben.";
// The header identifier that names a profile, compared in lower case.
inline constexpr char kProfilKennung[] = "profil ";
// The code list of a loaded dataset.
inline constexpr char kFblStatus[] = "Status Fachbedeutungslistenversion: ";
inline constexpr char kFblTransient[] = "transient";
inline constexpr char kFblKeineAngabe[] = "keine Angabe";
inline constexpr char kLadeFbl[] = "Lade Fachbedeutungsliste ";
inline constexpr char kPunkte[] = " ...";
// A reader without input (none given, or the one given has gone since).
inline constexpr char kKeineEingabe[] = "Die Eingabe für den Import ist nicht gesetzt oder wurde vernichtet.";
// A file input that cannot be opened.
inline constexpr char kDatei[] = "Datei ";
inline constexpr char kNichtGefunden[] = " wurde nicht gefunden.";
inline constexpr char kNichtLesbar[] = " kann nicht gelesen werden.";

// The symbolic treatment: a key text that is not yet complete, and the key
// properties of a symbolic object.
inline constexpr char kUnvollstaendig[] = "??";
inline constexpr char kKennung[] = "Kennung";
inline constexpr char kDokument[] = "Dokument";
inline constexpr char kKennzeichenAktenzeichen[] = "Kennzeichen_Aktenzeichen";
inline constexpr char kKennungAktenzeichen[] = "Kennung_Aktenzeichen";
inline constexpr char kUri[] = "URI";
inline constexpr char kKennungUri[] = "Kennung_URI";
// A relation refuses a target of another type: kVerweiszielVorn + relation +
// kVerweiszielArt + the target's type + kVerweiszielErwartet + the relation's
// type + kVerweiszielUnterart. The readers say it too.
inline constexpr char kVerweiszielVorn[] = "Das Verweisziel zur Relation ";
inline constexpr char kVerweiszielArt[] = " besitzt die ungültige Objektart ";
inline constexpr char kVerweiszielErwartet[] = ". Erwartet wird die Objektart ";
inline constexpr char kVerweiszielUnterart[] = " oder eine Unterobjektart davon";

} // namespace Verdil::Konvertermeldung
