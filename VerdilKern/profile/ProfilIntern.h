#pragma once
// The profile unit's own operations: the process-wide registry of profile files,
// the file reader, and the helpers of queries and checks. Members of a friend of
// Profil, so that the public header stays free of containers and the toolkit.

#include "profile/ProfilVorgaben.h"

#include "Sync.h"

#include <atomic>
#include <string>

namespace XercesXML {
class DOMNode;
}

namespace Verdil {

class Eigenschaft;
class Objektart;

struct ProfilIntern {
    // ------------------------------------------------------------ registry
    // One scanned file: the keys of its profiles ("name@@@version@@@model") and
    // whether the next search reads it again.
    struct Dateieintrag {
        Text pfad;
        std::vector<Text> schluessel;
        bool erneutLesen = false;
    };
    struct Register {
        Sync::CriticalRegion sperre;
        // The scan cache, by path.
        std::map<Text, Dateieintrag> dateien;
        // Single files added with SetzeProfildatei, in order, without duplicates.
        std::vector<Text> profildateien;
        std::atomic<unsigned int> generation{0};
    };
    // Made on first use, kept to the end of the process.
    static Register& Registry();

    // What a profile lends (its version, its code-list versions, its entries)
    // is protected, so that a host's Vernichte on a lent handle is refused
    // instead of freeing it under the profile; Gib takes the protection off
    // again and destroys it, as only the profile may.
    template <class T>
    static T* Leihe(T* objekt)
    {
        if (objekt)
            objekt->Schuetze(true);
        return objekt;
    }
    template <class T>
    static void Gib(T const* objekt)
    {
        objekt->Schuetze(false);
        objekt->Vernichte();
    }

    // A new empty profile of that name (a copy of the version, when given).
    static Profil* Neu(Text const& name, Version const* version);
    // Profil::Lade: a new profile filled from the first file that defines it.
    static Profil* Lade(Text const& name, Version const* version);
    // Searches one file for the profile and reads it; true when found.
    static bool LadeAusDatei(Profil& profil, Text const& name, Text const& datei, Version const* version);
    // Destroys the profile's reader and stops the toolkit it started.
    static void GibLeserFrei(Profil& profil);
    // For readers that leave a profile of their own making on a dataset: the
    // profile goes with the last dataset that uses it.
    static void UeberlasseBenutzern(Profil const& profil);

    // ------------------------------------------------------------ file (validation, search)
    // Mode 2 finds the wanted profile (with the search name: scans the whole file),
    // mode 0 reads its body.
    static bool LiesProfildatei(Profil& profil, int modus, Text const& name, Text const& datei,
                                Version const* version);
    // The format version the document announces in its schema location, and the
    // namespace of its document element.
    static Text ErmittleProfilversion(Profil& profil, std::string& namensraum);
    static bool SucheProfil(Profil& profil, int modus, Text const& name, Text const& datei,
                            Version const* version);
    // The local schema file of a format version.
    static Text LokalesSchema(Text const& formatversion);
    // The namespace of a format version (the base from the setting).
    static Text Namensraum(Text const& formatversion);

    // ------------------------------------------------------------ body
    static bool LiesProfilinhalt(Profil& profil, XercesXML::DOMNode const& knoten, Text const& name);

    // ------------------------------------------------------------ queries and checks
    // The record of a property; null when none (or a standard profile).
    static Profil::Eigenschaftsvorgabe const* Vorgabe(Profil const& profil, Eigenschaft const* eigenschaft);
    // The package record of the type's schema; null when none.
    static Profil::Paketvorgabe const* Paket(Profil const& profil, Objektart const* art);
    // The member record at the enumerator's position (Profil::SucheVorgabe).
    static Profil::Eigenschaftsvorgabe const* SucheVorgabe(Profil const& profil, Enumerator* enumerator,
                                                           Eigenschaft const* eigenschaft);
    // The member record of the property within the walk, wherever the walk
    // stands: a data-type object's check needs the record of each member.
    static Profil::Eigenschaftsvorgabe const* SucheMitglied(Profil const& profil, Enumerator* enumerator,
                                                            Eigenschaft const* eigenschaft);
    static bool IstKennungZugelassen(Objektart const* art, Text const& kennung, Wertemap const* ein,
                                     Wertemap const* aus);
    // The allowed identifiers from the pair of maps (null maps: the catalogue's).
    static AnyType* SammleKennungen(Profil const& profil, Objektart const* art, bool erweiterbar,
                                    Wertemap const* ein, Wertemap const* aus);
    static AnyType* GibEintraegeZuKennungen(Profil const& profil, Objektart const* art, AnyType* kennungen);
    static bool PruefeSchluesselobjekt(Profil const& profil, Fachobjekt const* eintrag,
                                       Profil::Eigenschaftsvorgabe const* vorgabe,
                                       Eigenschaft const* eigenschaft);
    static bool PruefeZielobjektart(Profil const& profil, Objektart const* art,
                                    Profil::Eigenschaftsvorgabe const* vorgabe,
                                    Eigenschaft const* eigenschaft);
    static bool PruefeFachobjekt(Profil const& profil, Fachobjekt const* objekt, Enumerator* enumerator);
    // The identifier text of a key-table entry (its identifier property), or empty.
    static Text KennungVon(Fachobjekt const* eintrag, bool& gesetzt);
    // The targets a relation may point to, in collection order (the relation's
    // target type and all its subtypes, filtered by the relation's record).
    static std::vector<Objektart const*> SammleZiele(Profil const& profil, Eigenschaft const* relation,
                                                     bool nurInstanzierbar);
    static eKoordRefSys Referenzsystem(Text const& name);
    // The type is the target or derives from it (through every supertype).
    static bool IstUntertyp(Objektart const* art, Objektart const* ziel);
    // Whether the whole text matches the pattern; false for a pattern the engine
    // refuses or a text too complex to decide.
    static bool PasstMuster(Text const& text, Text const& muster);
    // Whether the pattern is one the engine accepts.
    static bool IstMusterGueltig(Text const& muster);
};

} // namespace Verdil
