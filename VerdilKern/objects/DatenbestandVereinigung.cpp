// Datenbestand::Vereinige: joins another dataset into this one in five phases:
// fusion of objects with equal catalogue object id, fusion of key objects with
// equal key text, the move of everything left, the replacement of symbol
// objects by the key objects they stand for, and the resolution of reference
// objects.

#include "Datenbestand.h"

#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "LockingConditional.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "PasIdentifizierer.h"
#include "SyncContainer.h"
#include "objects/Bestandsmeldungen.h"
#include "objects/Bezugshalt.h"
#include "objects/Ersatztabelle.h"

#include <map>
#include <memory>
#include <vector>

namespace Verdil {

namespace M = Bestandsmeldung;

namespace {

using Schluesselindex = std::map<Text, std::multimap<Text, PasIdentifizierer>>;

struct Schluesselart {
    char const* name;
    bool nurPhase2; // indexed for the fusion of key objects, not for symbols
};

constexpr Schluesselart kSchluesselarten[] = {
    {"Abschnitt", false},
    {"Ast", false},
    {"Netzknoten", false},
    {"Nullpunkt", false},
    {"Strasse", false},
    {"Strassenbezeichnung", true},
    {"Staat", true},
    {"Bundesland", false},
    {"Regierungsbezirk", false},
    {"Kreis_kreisfreie_Stadt", false},
    {"Gemeindebezirk", false},
    {"Ortsteil", false},
    {"Land_Ministerium", false},
    {"Regierungspraesidium_Landesamt", false},
    {"Amt", false},
    {"Meisterei", false},
    {"Kreisverwaltung", false},
    {"Gemeindeverwaltung", false},
    {"Bauwerk", false},
    {"Teilbauwerk", false},
    {"automatische_Dauerzaehlstelle", false},
    {"manuelle_Zaehlstelle", false},
    {"manuelle_Zaehlstelle_SVZ", false},
};

// A symbol class and the key classes it may stand for, tried in this order.
struct Symbolart {
    char const* symbol;
    char const* schluessel;
};

constexpr Symbolart kSymbolarten[] = {
    {"Abschnitt_oder_Ast_Symbol", "Abschnitt"},
    {"Abschnitt_oder_Ast_Symbol", "Ast"},
    {"Netzknoten_Symbol", "Netzknoten"},
    {"Nullpunkt_Symbol", "Nullpunkt"},
    {"Strasse_Symbol", "Strasse"},
    {"Verwaltungsbezirk_Symbol", "Bundesland"},
    {"Verwaltungsbezirk_Symbol", "Regierungsbezirk"},
    {"Verwaltungsbezirk_Symbol", "Kreis_kreisfreie_Stadt"},
    {"Verwaltungsbezirk_Symbol", "Gemeindebezirk"},
    {"Verwaltungsbezirk_Symbol", "Ortsteil"},
    {"Strassenbaudienststelle_Symbol", "Land_Ministerium"},
    {"Strassenbaudienststelle_Symbol", "Regierungspraesidium_Landesamt"},
    {"Strassenbaudienststelle_Symbol", "Amt"},
    {"Strassenbaudienststelle_Symbol", "Meisterei"},
    {"Strassenbaudienststelle_Symbol", "Kreisverwaltung"},
    {"Strassenbaudienststelle_Symbol", "Gemeindeverwaltung"},
    {"Bauwerk_Symbol", "Bauwerk"},
    {"Teilbauwerk_Symbol", "Teilbauwerk"},
    {"autom_Dauerzaehlst_Symbol", "automatische_Dauerzaehlstelle"},
    {"manuelle_Zaehlstelle_Symbol", "manuelle_Zaehlstelle"},
    {"manuelle_Zaehlstelle_Symbol", "manuelle_Zaehlstelle_SVZ"},
};

Menge<Text> Schluesselklassen(bool phase2)
{
    Menge<Text> klassen;
    for (Schluesselart const& art : kSchluesselarten)
        if (phase2 || !art.nurPhase2)
            klassen.insert(Text(art.name));
    return klassen;
}

// The objects of the dataset in the order of its collection, as handles: the
// walks below destroy objects and must not stand on them.
template <class Sammlung>
std::vector<PasIdentifizierer> Handles(Sammlung anfang, Sammlung ende)
{
    std::vector<PasIdentifizierer> handles;
    for (; anfang != ende; ++anfang)
        handles.push_back(*anfang);
    return handles;
}

void VernichteAlle(Menge<PasIdentifizierer> const& marken)
{
    std::vector<PasIdentifizierer> handles;
    for (PasIdentifizierer const& handle : marken)
        handles.push_back(handle);
    for (PasIdentifizierer const& handle : handles)
        if (Fachobjekt* objekt = handle)
            objekt->Vernichte();
}

} // namespace

void Datenbestand::Vereinige(Datenbestand const* anderer)
{
    // The merge empties the other dataset: it must be another one, and of
    // this version, since objects cannot change their version on the way
    // (refused before anything changed).
    if (anderer == nullptr || anderer == this)
        throw FehlerBewegen(Text(M::kVereinigenOhneBestand), at_ObjektFehlt, mt_warnung, this);
    if (!(anderer->m_Version == m_Version))
        throw VersionVerschieden(M::kBestandVersion + m_Version.GibText(true) + M::kZurBestandVersion +
                                     anderer->m_Version.GibText(true),
                                 at_VersionFalsch, mt_warnung, this);
    Datenbestand* quelle = const_cast<Datenbestand*>(anderer);
    LockingConditional sperre(SyncContainer::Objekt()->GibDatenbestandSperre(), 1, __LINE__, "Datenbestand");

    Schluesselindex index;
    // The objects fused away in a phase go after it, in one walk that turns
    // the relations naming them: the next phase reads key texts through
    // relations, which then name the survivors.
    Ersatztabelle ersatz(this);
    auto dubletten = [&]() {
        Menge<PasIdentifizierer> gruppe;
        for (auto& [klasse, schluessel] : index)
            for (auto von = schluessel.begin(); von != schluessel.end();) {
                auto const bis = schluessel.upper_bound(von->first);
                if (std::next(von) != bis) {
                    gruppe.clear();
                    for (auto it = von; it != bis; ++it)
                        gruppe.insert(it->second);
                    if (gruppe.size() > 1)
                        ObjekteVerschmelzen(gruppe, ersatz);
                }
                von = bis;
            }
        index.clear();
        ersatz.Vollziehe();
    };

    // Phase 1: equal catalogue object id, for the types of this dataset that have one.
    {
        Menge<Text> klassen;
        Text const viakatId(M::kVIAKATID);
        for (Text const& name : GibObjektarten()) {
            Objektart const* art = Objektart::Gib(name, &m_Version);
            unsigned int stelle = 0;
            if (art != nullptr && art->FindeEigenschaft(viakatId, stelle) != nullptr)
                klassen.insert(name);
        }
        IndexAufbauen(viakatId, index, &klassen);
        quelle->IndexAufbauen(viakatId, index, &klassen);
        dubletten();
    }

    // Phase 2: key objects with equal key text.
    {
        Menge<Text> const klassen = Schluesselklassen(true);
        IndexAufbauen(Text(), index, &klassen);
        quelle->IndexAufbauen(Text(), index, &klassen);
        dubletten();
    }

    // Phase 3: everything left moves over, under an identifier not yet taken.
    PasIdentifizierer voriges;
    while (!quelle->IstLeer()) {
        PasIdentifizierer const handle = *quelle->cbegin();
        Fachobjekt* objekt = handle;
        if (handle == voriges || objekt == nullptr)
            throw FehlerBewegen(Text(M::kVereinigenFehlgeschlagen), at_ObjektFehlt, mt_warnung, objekt);
        voriges = handle;
        Bezugshalt halt(objekt);
        Text const kennung = objekt->ObjektIdErfragen();
        Text neu = kennung;
        // Every candidate is tested: an identifier that is taken would leave
        // the moved object out of the identifier map.
        for (unsigned int n = 0; Suche(neu) != nullptr; ++n)
            neu = kennung + "." + AlsText(n);
        if (!(neu == kennung))
            objekt->ObjektIdSetzen(neu);
        Verschiebe(objekt);
    }

    // Phase 4: symbol objects give their references to the key objects they
    // stand for and go.
    Menge<PasIdentifizierer> marken;
    {
        Menge<Text> const klassen = Schluesselklassen(false);
        IndexAufbauen(Text(), index, &klassen);
        std::unique_ptr<Datum, Vernichter> heute(Datum::Heute());
        for (PasIdentifizierer const& handle : Handles(cbegin(), cend())) {
            Fachobjekt* symbol = handle;
            if (symbol == nullptr)
                continue;
            Bezugshalt halt(symbol);
            Text const klasse = symbol->KlassennamenErfragen(false);
            Text kennung;
            bool gelesen = false;
            for (Symbolart const& art : kSymbolarten) {
                if (!(klasse == Text(art.symbol)))
                    continue;
                if (!gelesen) {
                    kennung = symbol->KennungErfragen(*heute, 0);
                    gelesen = true;
                }
                auto const schluessel = index.find(Text(art.schluessel));
                if (schluessel == index.end())
                    continue;
                auto const [von, bis] = schluessel->second.equal_range(kennung);
                if (von == bis)
                    continue;
                for (auto it = von; it != bis; ++it)
                    if (Fachobjekt* ziel = it->second)
                        symbol->FachobjektEinsetzen(ziel);
                marken.insert(handle);
            }
        }
        index.clear();
        VernichteAlle(marken);
    }

    // Phase 5: reference objects give their references to the object they
    // stand for and go. One that finds itself stays: handing its references
    // to itself and destroying it would cut the links others hold to it.
    marken.clear();
    for (PasIdentifizierer const& handle : Handles(cbegin(), cend())) {
        Fachobjekt* referenz = handle;
        if (referenz == nullptr || !referenz->IstReferenz())
            continue;
        Bezugshalt halt(referenz);
        std::string kennung = referenz->ObjektIdErfragen().AlsString();
        std::size_t const doppelpunkt = kennung.rfind(':');
        if (doppelpunkt != std::string::npos)
            kennung = kennung.substr(doppelpunkt + 1);
        Fachobjekt* objekt = ObjektFinden(Text(kennung.c_str()));
        if (objekt == nullptr || objekt == referenz)
            continue;
        FixMe objektHalt(objekt);
        if (objekt->ReferenzEinsetzen(referenz))
            marken.insert(handle);
    }
    VernichteAlle(marken);
}

} // namespace Verdil
