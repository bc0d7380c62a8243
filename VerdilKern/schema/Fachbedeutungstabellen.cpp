/*
 * Finds the texts of a code in a built-in list or in a table read from a file, and derives the
 * state number and path of a file-based list. Both searches first narrow the rows to those of the
 * code, then pass each one to the same filter, Suche::Pruefe, with the state test that suits their
 * kind of table. Nothing is kept between calls.
 */
#include "schema/Fachbedeutungstabellen.h"

#include "AufzaehlungenDienste.h"
#include "Aufzaehlungstexte.h"
#include "Liste.h"
#include "schema/Fachbedeutungsmeldungen.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace Verdil::Fachbedeutungstabellen {

namespace {

constexpr int kLaender = 16;

// The symbol kind of a row against the kind a lookup asks for.
bool PasstSymbolart(char const* art, eFbGeoTyp gesucht)
{
    // The comparison is exact, so a row whose kind is neither empty nor one of the five spellings
    // is found only with fbg_alle.
    switch (gesucht) {
    case fbg_ohne:
        return art[0] == '\0';
    case fbg_alle:
        return true;
    case fbg_punkt:
        return std::strcmp(art, "Punkt") == 0;
    case fbg_linie:
        return std::strcmp(art, "Linie") == 0;
    case fbg_flaeche:
        return std::strcmp(art, "Flaeche") == 0;
    case fbg_volumen:
        return std::strcmp(art, "Volumen") == 0;
    case fbg_text:
        return std::strcmp(art, "Text") == 0;
    default:
        return false;
    }
}

// A built-in row holds an entry per state; "ohne" asks for a row with all
// sixteen, the motorway for none of these rows.
bool PasstLandEingebaut(char const* const* zeile, eBundesland land)
{
    if (land == bl_alle)
        return true;
    // The range test keeps the index inside the row: state 1 reads column 6 and state 16 column 36
    // of the 38.
    if (land >= bl_schleswig_holstein && land <= bl_thueringen)
        return zeile[2 * land + 4] != nullptr;
    if (land == bl_ohne) {
        for (int l = 1; l <= kLaender; ++l)
            if (zeile[2 * l + 4] == nullptr)
                return false;
        return true;
    }
    return false;
}

// A file holds the list of one state: every state value fits.
bool PasstLandDatei(char const* const*, eBundesland land)
{
    // The row goes unread; the parameter is there so that Pruefe can call both state tests alike.
    return land >= bl_alle && land <= bl_autobahn;
}

struct Suche {
    bool alle;
    eFbGeoTyp symbolart;
    eBundesland land;
    Liste<Text>* texte;

    template <class PasstLand>
    void Pruefe(char const* const* zeile, PasstLand passtLand) const
    {
        if (!PasstSymbolart(zeile[sp_symbolart], symbolart) || !passtLand(zeile, land) || texte == nullptr)
            return;
        // If two rows of code "1234" both mean "Mast", a "*" search yields "1234@Mast" twice,
        // while a search for "1234" yields "Mast" once. That check covers the whole of texte,
        // including entries from before the call.
        if (alle) {
            texte->push_back(Text(zeile[sp_kennung]) + "@" + Text(zeile[sp_bezeichnung]));
            return;
        }
        Text const bezeichnung(zeile[sp_bezeichnung]);
        if (texte->find(texte->begin(), texte->end(), bezeichnung) == texte->end())
            texte->push_back(bezeichnung);
    }
};

// Two comparisons are needed because lower_bound passes the row first and upper_bound passes the
// code first.
bool VorKennung(EingebauteZeile const& zeile, char const* kennung)
{
    return std::strcmp(zeile.spalten[sp_kennung], kennung) < 0;
}

bool NachKennung(char const* kennung, EingebauteZeile const& zeile)
{
    return std::strcmp(kennung, zeile.spalten[sp_kennung]) < 0;
}

} // namespace

bool SucheEingebaut(eFbVersion art, char const* kennung, eFbGeoTyp symbolart, eBundesland land,
                    Liste<Text>* texte, Liste<Text>*, Liste<Text>*)
{
    if (kennung == nullptr)
        return false;
    EingebauteListe const liste = GibEingebauteListe(art);
    EingebauteZeile const* von = liste.zeilen;
    EingebauteZeile const* bis = liste.zeilen + liste.anzahl;
    Suche const suche{kennung[0] == '*', symbolart, land, texte};
    // An unknown code leaves von equal to bis, so the loop does not run and the result is still
    // true. Callers have to look at texte to see whether something was found.
    if (!suche.alle) {
        von = std::lower_bound(von, bis, kennung, &VorKennung);
        bis = std::upper_bound(von, bis, kennung, &NachKennung);
    }
    for (EingebauteZeile const* zeile = von; zeile != bis; ++zeile)
        suche.Pruefe(zeile->spalten, &PasstLandEingebaut);
    return true;
}

bool SucheInDatei(Dateitabelle const& tabelle, char const* kennung, eFbGeoTyp symbolart, eBundesland land,
                  Liste<Text>* texte, Liste<Text>*, Liste<Text>*)
{
    if (kennung == nullptr)
        return false;
    Suche const suche{kennung[0] == '*', symbolart, land, texte};
    auto von = tabelle.begin();
    auto bis = tabelle.end();
    if (!suche.alle)
        std::tie(von, bis) = tabelle.equal_range(kennung);
    for (auto it = von; it != bis; ++it)
        suche.Pruefe(it->second, &PasstLandDatei);
    return true;
}

int GibLandfolge(Text const& bundesland)
{
    using namespace Fachbedeutungsmeldung;
    // Tested before the loop so that "ohne" gives 0 here, whatever text AlsText has for bl_ohne.
    if (bundesland == Text(kAlle) || bundesland == Text(kOhne))
        return bl_alle;
    for (int i = bl_alle; i <= bl_autobahn; ++i)
        if (bundesland == AlsText(static_cast<eBundesland>(i)))
            return i;
    return bl_ohne;
}

Text GibPfadImVerzeichnis(Text const& dateiname)
{
    Text const verzeichnis = Umgebung::GibFbVerzeichnis();
    if (verzeichnis.size() == 0)
        return dateiname;
    Text const trenner = Umgebung::GibPfadTrenner();
    unsigned int position = 0;
    // Both slashes are tested besides the environment's separator, so "daten/" gets no second one;
    // "daten" with the separator "/" becomes "daten/fb-alle-21.csv".
    if (verzeichnis.ends_with(trenner, position) || verzeichnis.ends_with(Text("/"), position) ||
        verzeichnis.ends_with(Text("\\"), position))
        return verzeichnis + dateiname;
    return verzeichnis + trenner + dateiname;
}

} // namespace Verdil::Fachbedeutungstabellen
