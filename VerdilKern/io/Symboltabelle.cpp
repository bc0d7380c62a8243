/*
 * Turns fixed rows of type names into a map of Objektart pointers for one schema version.
 * FuelleSymboltabelle empties the caller's map, stops there if the version lacks the matching
 * model, and otherwise resolves each row's names through Objektart::Gib with that version.
 */
#include "io/Symboltabelle.h"

#include "AufzaehlungenUmgebung.h"
#include "Fachmodell.h"
#include "Objektart.h"
#include "Version.h"
#include "schema/Schemanamen.h"

namespace Verdil {

namespace {

// The symbol of the building authorities was renamed in 1.015; this row takes
// the name the version uses.
constexpr char kDienststelle[] = "";

struct Symbolzeile {
    char const* symbol;
    // The longest row, Teilbauwerk_Symbol, has eight names, and initialization leaves the ninth
    // element null. A ninth name would still compile but leave no null for the loop in
    // FuelleSymboltabelle to stop at, so the array must grow first.
    char const* arten[9]; // null-terminated
};

Symbolzeile const kZeilen[] = {
    {"Strasse_Symbol", {"Strasse", "Strasse_abstrakt"}},
    {"Netzknoten_Symbol", {"Netzknoten", "Netzknoten_abstrakt"}},
    {"Nullpunkt_Symbol", {"Nullpunkt", "Nullpunkt_abstrakt"}},
    {"Abschnitt_oder_Ast_Symbol", {"Abschnitt", "Ast", "Abschnitt_oder_Ast_abstrakt"}},
    {"Verwaltungsbezirk_Symbol",
     {"Bundesland", "Regierungsbezirk", "Kreis_kreisfreie_Stadt", "Gemeindebezirk", "Ortsteil",
      "Verwaltungsbezirk_abstrakt"}},
    {kDienststelle,
     {"Land_Ministerium", "Regierungspraesidium_Landesamt", "Amt", "Meisterei", "Kreisverwaltung",
      "Gemeindeverwaltung", "Strassenbaudienststelle_abstrakt"}},
    {"Bauwerk_Symbol", {"Bauwerk", "Bauwerk_abstrakt"}},
    {"Teilbauwerk_Symbol",
     {"Teilbauwerk", "Teilbauwerk_abstrakt", "Bruecke", "Verkehrszeichenbruecke", "Tunnel_Trogbauwerk",
      "Laermschutzbauwerk", "Stuetzbauwerk", "sonstiges_Bauwerk"}},
    {"autom_Dauerzaehlst_Symbol", {"automatische_Dauerzaehlstelle", "autom_Dauerzaehlst_abstrakt"}},
    {"manuelle_Zaehlstelle_Symbol",
     {"manuelle_Zaehlstelle", "manuelle_Zaehlstelle_SVZ", "manuelle_Zaehlstelle_abstrakt"}},
    {"Zaehlstelle_Symbol",
     {"abgeleitete_Dauerzaehlstelle", "Telematik_Zaehlstelle", "manuelle_Zaehlstelle_AVZ",
      "sonstige_Zaehlstelle", "Zaehlstelle", "Zaehlstelle_abstrakt"}},
};

// The comparison is strict: ToInt 10149 selects Strassenbaudienststelle_Symbol, 10150 already
// Baudienststelle_Symbol.
constexpr int kUmbenennung = 10150; // 1.015

} // namespace

void FuelleSymboltabelle(Symboltabelle& tabelle, Version const& version)
{
    // Emptying comes before the check, so the early return leaves no entries of a previously
    // filled version.
    tabelle.clear();
    Fachmodell const* modell = version.GibFachdatenmodell();
    if (version.GibModellierung() != mod_express || modell == nullptr ||
        modell->GibName() != Text(Schemaname::kViakat))
        return;
    for (Symbolzeile const& zeile : kZeilen) {
        char const* name = zeile.symbol;
        if (*name == '\0')
            name =
                version.ToInt() < kUmbenennung ? "Strassenbaudienststelle_Symbol" : "Baudienststelle_Symbol";
        // Looked up once per row; all types of the row then share this one pointer as their value.
        Objektart const* symbol = Objektart::Gib(Text(name), &version);
        for (char const* const* art = zeile.arten; *art != nullptr; ++art)
            tabelle[Objektart::Gib(Text(*art), &version)] = symbol;
    }
}

} // namespace Verdil
