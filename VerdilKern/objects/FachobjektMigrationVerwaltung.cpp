// Districts and road offices: six types each in the older versions, one type
// in the newer ones whose attribute tells the level ("Verwaltungsebene") or
// the kind ("Art_Baudienststelle"). A merge fills the attribute with a key
// object of the target dataset; a split lets the attribute choose the type.

#include "AnyWert.h"
#include "Datenbestand.h"
#include "Eigenschaft.h"
#include "Objektart.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationssonderfall.h"

#include <iterator>

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;

namespace {

struct Stufe {
    char const* kennung;
    char const* langtext;
    char const* art; // the type of a split object; null: none
};

// District levels: one-digit codes, a label each.
constexpr Stufe kEbenen[] = {
    {"1", "Staat", "Staat"},
    {"2", "Bundesland", "Bundesland"},
    {"3", "Regierungsbezirk", "Regierungsbezirk"},
    {"4", "Landkreis", "Kreis_kreisfreie_Stadt"},
    {"5", "kreisfreie Stadt", "Kreis_kreisfreie_Stadt"},
    {"6", "Gemeinde", "Gemeindebezirk"},
    {"7", "Ortsteil", "Ortsteil"},
};

// Road office kinds: two-digit codes. "03" is merged from no type; "99" takes
// every other type merged into the office and splits into none.
constexpr Stufe kArten[] = {
    {"01", "Ministerium", "Land_Ministerium"},
    {"02", "Regierungspräsidium", "Regierungspraesidium_Landesamt"},
    {"03", "Landesamt", "Regierungspraesidium_Landesamt"},
    {"04", "Amt", "Amt"},
    {"05", "Meisterei", "Meisterei"},
    {"06", "Kreisverwaltung", "Kreisverwaltung"},
    {"07", "Gemeindeverwaltung", "Gemeindeverwaltung"},
    {"99", "Sonstiges", nullptr},
};

template <std::size_t N_>
Stufe const* NachKennung(Stufe const (&stufen)[N_], Text const& kennung)
{
    for (Stufe const& s : stufen)
        if (s.kennung == kennung)
            return &s;
    return nullptr;
}

// The kind an office of that type is merged with: the first kind that splits
// into the type ("02" before "03"), else the last, "99".
Stufe const& ArtDerDienststelle(Text const& artname)
{
    for (Stufe const& s : kArten)
        if (s.art && s.art == artname)
            return s;
    return kArten[std::size(kArten) - 1];
}

} // namespace

// ------------------------------------------------------------------ the split

bool Fachobjekt::Migrationsschritt::WaehleObjektartNachAttribut(Text& name)
{
    Text const& art = Name(&m_Quellart);
    Version const& quelle = *m_Quellart.GibVersion();
    bool const bezirk = N::kVerwaltungsbezirk == art && Migrationsdienste::IstVersion(quelle, 2, 16) &&
        Migrationsdienste::IstVersion(m_Version, 1, 15);
    bool const dienststelle = N::kBaudienststelle == art && Migrationsdienste::IstVersion(quelle, 2, 17) &&
        Migrationsdienste::IstVersion(m_Version, 2, 16);
    if (!bezirk && !dienststelle)
        return false;
    // The code of the key object the attribute refers to, compared exactly.
    Text kennung;
    if (Fachobjekt* schluessel = Sonderfall::Erstes(
            Sonderfall::Feld(&m_Quelle, bezirk ? N::kVerwaltungsebene : N::kArtBaudienststelle))) {
        FixMe halt(schluessel);
        Sonderfall::Lies(schluessel, Text(N::kKennung), kennung);
    }
    Stufe const* stufe = bezirk ? NachKennung(kEbenen, kennung) : NachKennung(kArten, kennung);
    if (!stufe || !stufe->art) {
        Melde(M::kDasFachobjektVomTyp + art +
              (bezirk ? M::kOhneVerwaltungsebene : M::kOhneArtBaudienststelle) + m_Quelle.ObjektIdErfragen());
        return false;
    }
    name = Text(stufe->art);
    return true;
}

// ------------------------------------------------------------------ the merge

void Fachobjekt::Migrationsschritt::BelegeZusammenfuehrung()
{
    bool const bezirk = m_eZusammenfuehrung == zf_bezirk;
    Text const& art = Name(&m_Quellart);
    Text zweiter = art;
    if (bezirk && N::kKreisKreisfreieStadt == art) {
        // A city district is told by the long text of its kind.
        zweiter = Text(M::kLandkreis);
        if (Fachobjekt* kreisart = Sonderfall::Erstes(Sonderfall::Feld(&m_Quelle, N::kKreisart))) {
            FixMe halt(kreisart);
            Text langtext;
            if (Sonderfall::Lies(kreisart, Text(N::kLangtext), langtext) && M::kStadtkreis == langtext)
                zweiter = Text(M::kKreisfreieStadt);
        }
    } else if (bezirk && N::kGemeindebezirk == art) {
        zweiter = Text(M::kGemeinde);
    }
    Text const attribut(bezirk ? N::kVerwaltungsebene : N::kArtBaudienststelle);
    Wert wert;
    bool uebernehmen = true;
    Eigenschaft const* eigenschaft = Sonderbehandlung(attribut, zweiter, wert.w, uebernehmen);
    if (!eigenschaft)
        return;
    Melde((bezirk ? M::kVerwaltungsebeneDefaultiert : M::kArtBaudienststelleDefaultiert) + V());
    if (uebernehmen && eigenschaft->GibObjektart()->GibName() == m_pZielobjekt->GibObjektartname())
        Schreibe(attribut, wert.w);
}

// ------------------------------------------------------------------ the key objects (cases 4 and 5)

// The level's key object carries its label in its identifier.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::Verwaltungsebene()
{
    Text const& langtext = m_Name2;
    Fachobjekt* ebene = Schluesseleintrag(Text(N::kVerwaltungsebene), langtext, [&](Fachobjekt* neu) {
        for (Stufe const& s : kEbenen)
            if (s.langtext == langtext)
                Belege(neu, N::kKennung, Text(s.kennung));
        Belege(neu, N::kLangtext, langtext);
    });
    return ebene ? Bezug(ebene) : nullptr;
}

// The kind's key object carries its code; a new one gets its long text first.
Eigenschaft const* Fachobjekt::Migrationsschritt::Sonderfall::ArtBaudienststelle()
{
    Stufe const& stufe = ArtDerDienststelle(m_Name2);
    Fachobjekt* art =
        Schluesseleintrag(Text(N::kArtBaudienststelle), Text(stufe.kennung), [&](Fachobjekt* neu) {
            Belege(neu, N::kLangtext, Text(stufe.langtext));
            Belege(neu, N::kKennung, Text(stufe.kennung));
        });
    return art ? Bezug(art) : nullptr;
}

} // namespace Verdil
