// The environment's code-list lookup: qualifies a code by the domain object's
// type and chooses the tables to search. The tables and their search belong to
// the code lists, the type names to the domain objects; both are reached
// through the hooks of environment/Fachbedeutungsdienste.h.

#include "Umgebung.h"

#include "AufzaehlungenDienste.h"
#include "Liste.h"
#include "environment/Fachbedeutungsdienste.h"

#include <string>

namespace Verdil {

namespace {

// Types whose codes stand in the lists under the type's own name and a point.
constexpr char const* kEigenerName[] = {
    "Achse",
    "Achselement",
    "Boeschungsschraffen",
    "Breite",
    "DGM",
    "Geschwindigkeitsband",
    "kreuzende_Bauwerke_o_baul_Anl",
    "Kreuzungs_o_Einmuendungsplang",
    "Laengsschnitt",
    "Laengsschnittlinie",
    "Sichtweiten",
    "Spur_aus_Ausgangsdaten",
    "Trasse",
};
// Types whose codes stand under another type's name.
struct Vertretung {
    char const* art;
    char const* praefix;
};
constexpr Vertretung kVertretungen[] = {
    {"Gelaendehorizonte", "Laengsschnittlinie."},
    {"Gradiente", "Laengsschnittlinie."},
    {"Profillinien", "Profillinie."},
};

// The code as the lists hold it for a domain object of the type.
std::string Qualifiziere(Fachobjekt const* objekt, char const* kennung)
{
    if (objekt == nullptr)
        return kennung;
    std::string const art = GibFachbedeutungsobjekte()->GibObjektartname(objekt).AlsString();
    for (char const* name : kEigenerName)
        if (art == name)
            return art + "." + kennung;
    for (Vertretung const& v : kVertretungen)
        if (art == v.art)
            return std::string(v.praefix) + kennung;
    return kennung;
}

bool HatTexte(Liste<Text> const* a, Liste<Text> const* b, Liste<Text> const* c)
{
    return (a != nullptr && !a->empty()) || (b != nullptr && !b->empty()) || (c != nullptr && !c->empty());
}

} // namespace

bool Umgebung::Gib_Langtexte_FbListe(Fachobjekt const* objekt, Fachbedeutungsliste const* liste,
                                     char const* kennung, eFbVersion version, eFbGeoTyp symbolart,
                                     eBundesland const& land, Liste<Text>* texte, Liste<Text>* proLand,
                                     Liste<Text>* zweite)
{
    if (texte != nullptr)
        texte->clear();
    if (kennung == nullptr)
        return false;
    std::string const schluessel = Qualifiziere(objekt, kennung);
    Fachbedeutungsdienste const& dienste = *GibFachbedeutungsdienste();
    auto eingebaut = [&](eFbVersion art) {
        return dienste.SucheEingebaut(art, schluessel.c_str(), symbolart, land, texte, proLand, zweite);
    };

    switch (version) {
    case fbv_ohne:
        for (eFbVersion art : {fbv_16, fbv_15, fbv_14, fbv_13})
            if (eingebaut(art) && HatTexte(texte, proLand, zweite))
                return true;
        return false;
    case fbv_alle: {
        bool alle = true;
        for (eFbVersion art : {fbv_16, fbv_15, fbv_14, fbv_13})
            alle = eingebaut(art) && alle;
        return alle;
    }
    case fbv_13:
    case fbv_14:
    case fbv_15:
    case fbv_16:
        return eingebaut(version);
    case fbv_2:
    case fbv_3:
    case fbv_4:
    case fbv_5:
        if (liste == nullptr)
            return false;
        return dienste.SucheInListe(liste, schluessel.c_str(), symbolart, land, texte, proLand, zweite);
    default:
        return false;
    }
}

} // namespace Verdil
