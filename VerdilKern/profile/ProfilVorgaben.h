#pragma once
// The records of a profile: what the file reader fills and the queries, checks
// and enumerators read. Kept out of the public header, which names them only.

#include "Profil.h"

#include "AufzaehlungenKoordRefSys.h"
#include "Liste.h"
#include "Text.h"

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace Verdil {

class Objektartfilter;

// One key table within a value map.
struct Profil::Wertevorgabe {
    // Every value of the table is allowed unless excluded.
    bool alle = true;
    // Identifier text to the entry object, which the profile owns (Vorgaben::werte).
    std::map<Text, Fachobjekt*> eintraege;
};

// Key-table type to its values, selected or excluded.
using Wertemap = std::map<Objektart const*, Profil::Wertevorgabe>;

// The restrictions of one package (schema).
struct Profil::Paketvorgabe {
    Paketvorgabe() = default;
    // Copies the filters (Objektartfilter::Kopiere).
    Paketvorgabe(Paketvorgabe const& andere);
    Paketvorgabe& operator=(Paketvorgabe const&) = delete;
    ~Paketvorgabe();

    // Owned; null until the first type is listed.
    Objektartfilter* eingeschlossen = nullptr;
    Objektartfilter* ausgeschlossen = nullptr;
    Wertemap werteEin;
    Wertemap werteAus;
    // How many objects of the type a dataset may hold.
    std::map<Objektart const*, std::pair<unsigned int, unsigned int>> kardinalitaeten;
    // Every type of the package is allowed unless excluded.
    bool alle = true;
};

// The restrictions of one property. The bounds are read by the property's element
// type (11 int, 21 unsigned 64-bit, 13 float, 12 double).
struct Profil::Eigenschaftsvorgabe {
    union Grenze {
        int32_t nGanz;
        uint64_t nLang;
        float fEinfach;
        double dReell;
    };

    // Bits of flags, as the catalogue's property definitions use them.
    static constexpr uint32_t kUntenInklusiv = 0x1;
    static constexpr uint32_t kUntenExklusiv = 0x2;
    static constexpr uint32_t kObenInklusiv = 0x4;
    static constexpr uint32_t kObenExklusiv = 0x8;
    static constexpr uint32_t kMuster = 0x20;

    Eigenschaftsvorgabe(Eigenschaft const* e, unsigned int minimum, unsigned int maximum, int id, bool alle);
    Eigenschaftsvorgabe(Eigenschaftsvorgabe const& andere);
    Eigenschaftsvorgabe& operator=(Eigenschaftsvorgabe const&) = delete;
    ~Eigenschaftsvorgabe();

    Eigenschaft const* eigenschaft;
    // The member records of a data-type property in document order; made on
    // first use. A list, so that records handed down stay where they are.
    std::unique_ptr<std::list<Eigenschaftsvorgabe>> unter;
    std::vector<Objektart const*> zieleEin;
    std::vector<Objektart const*> zieleAus;
    Wertemap werteEin;
    Wertemap werteAus;
    Grenze untergrenze;
    Grenze obergrenze;
    Text muster;
    // Texts: maximum length; numbers: decimal places.
    unsigned int laenge = 0;
    // Texts: minimum length; numbers: 1 when the decimal places were given as 0.
    unsigned int laengeMin = 0;
    uint32_t flags = 0;
    unsigned int kardMin;
    unsigned int kardMax;
    // 0 only references by domain identifier, 1 only object instances, 2 both.
    int fachid;
    bool alleZiele;
};

// Everything a profile holds besides its identity.
struct Profil::Vorgaben {
    Vorgaben() = default;
    Vorgaben(Vorgaben const&) = delete;
    Vorgaben& operator=(Vorgaben const&) = delete;
    // Unpins and destroys the entry objects and the code-list versions.
    ~Vorgaben();

    // The entry objects named by the profile's values, pinned while the profile
    // lives, and their object identifier texts ("<table>.<identifier>").
    std::vector<Fachobjekt*> werte;
    std::map<Text, Fachobjekt*> werteNachId;
    // Catalogue entries lent out by the queries (GibEintrag), by object
    // identifier text; made on first request, under the lock, since queries run
    // on any thread.
    std::map<Text, Fachobjekt*> katalogeintraege;
    std::mutex katalogsperre;
    // Owned copies; empty means all.
    Liste<FblVersion*> fblVersionen;
    Liste<eKoordRefSys> koordRefSys;
    std::map<Text, Paketvorgabe> pakete;
    std::map<Eigenschaft const*, Eigenschaftsvorgabe> eigenschaften;
    // Memo of GibAnzahlObjektarten, the null relation included.
    std::map<Eigenschaft const*, unsigned int> anzahlZiele;
    std::set<Datenbestand*> benutzer;
    // A profile a reader made and left on its dataset belongs to no caller: it
    // goes when its last dataset leaves it.
    bool mitLetztemBenutzer = false;
    // Extensible key tables (by type) or properties: whether the values were
    // restricted ("einige"). The first entry for a key stays.
    std::map<void const*, bool> erweiterbar;
};

} // namespace Verdil
