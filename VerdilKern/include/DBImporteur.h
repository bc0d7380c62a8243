#pragma once
// The database import bridge: a reader that walks the tables of a database
// hands it each column value of each row (Uebernimm) and each relation between
// two rows (Verknuepfe), and at the end asks it to tie up the relations that
// could not be made at once (Verflechte). Objects are made on first mention and
// named by a prefix, a full stop and the row's key; an object known only as a
// relation end is a reference placeholder until its own row arrives. Imported
// objects are neither new nor changed for the export.
//
// Keys are unique per object type: a key that already names an object of an
// unrelated type (a second table numbered from 1 too) names this type's object
// as prefix, type name and key instead, so that two rows never share one object.

#include "Text.h"
#include "VerdilObjekt.h"

#include <cstddef>

namespace Verdil {

class AnyType;
class Datenbestand;
class Eigenschaft;
class Fachobjekt;
class Objektart;

class DBImporteur : public VerdilObjekt {
public:
    // A new importer for the dataset (not owned). Owned by the caller (Vernichte).
    static DBImporteur* Erzeuge(Datenbestand* bestand);

    // "DBImporteur".
    Text GibKlassenname() const override;

    // Takes one value of one row. schluesseltabelle: the value is the key of a
    // key-table entry the property refers to; erzeugen: a missing object is
    // made. FehlerEintragen 0xA0499005 for a missing object (or key-table
    // entry) that may not be made; EigenschaftFehlt 0xA0492003 for a property
    // the type lacks (an object made by the call stays).
    void Uebernimm(Text const& praefix, AnyType const* schluessel, Text const& objektart,
                   Text const& eigenschaft, AnyType const* wert, bool schluesseltabelle, bool erzeugen);
    // One value of a row for UebernimmZeile: the property's name, its
    // definition and index as the row's type finds them by that name
    // (Objektart::FindeEigenschaft; null for none), and the value, whose
    // content the call may take over (it is left to the caller to destroy; a
    // geometry written stays with the object).
    struct Zeilenwert {
        Text const* name;
        Eigenschaft const* eigenschaft;
        unsigned int index;
        AnyType* wert;
    };
    // Takes values of one row at once, as Uebernimm takes each of them in
    // order with the key-table flag off and creating the object: the object
    // is found or made once, and a value goes straight into a property of the
    // row's type that holds none yet, through the reader's write of the
    // object (Fachobjekt::SetzeGelesen) where it applies. Whatever that write
    // does not take (a property that holds a value, an object of another
    // type, a link waiting for the object) is written as Uebernimm writes it,
    // with its checks. Throws what Uebernimm throws.
    void UebernimmZeile(Text const& praefix, AnyType const* schluessel, Objektart const* art, Zeilenwert* werte,
                        std::size_t anzahl);
    // Takes one relation from the source row to the target row; a missing end
    // is made as a placeholder, or, for a type without instances, the link
    // waits for Verflechte. FehlerEintragen as Uebernimm.
    void Verknuepfe(Text const& praefix, AnyType const* schluessel, Text const& objektart,
                    Text const& eigenschaft, Text const& zielpraefix, AnyType const* zielschluessel,
                    Text const& zielart, bool erzeugen);
    // Makes every waiting link whose two ends now exist; each one that cannot be
    // made is reported. The number of failures.
    unsigned int Verflechte();
    // Destroys the placeholder made for a link target that the database turned
    // out not to hold, with every link to it, so that no writer takes it for
    // an object of its own; the sources keep their flags. False, and nothing
    // changed, for any other object (one a row gave values, one the dataset
    // held before).
    bool Verwirf(Text const& praefix, AnyType const* schluessel, Text const& objektart);

protected:
    explicit DBImporteur(Datenbestand* bestand);
    ~DBImporteur() override;
    bool KannVernichten() const override { return true; }

private:
    DBImporteur(DBImporteur const&) = delete;
    DBImporteur& operator=(DBImporteur const&) = delete;

    struct Verknuepfungen;
    struct Platzhalter;
    // The object of the row, considering its type: the plain identifier
    // (prefix.key) unless that names an object of an unrelated type, then the
    // typed one (prefix.type.key). kennung receives the identifier the object
    // has or a new one is to get.
    Fachobjekt* Finde(Text const& praefix, Text const& schluessel, Text const& art, Text& kennung) const;
    // A new object of the type with that identifier, neither new for the export
    // nor numbered, unless the key is an integer (its internal number).
    Fachobjekt* Neu(Text const& kennung, Objektart const* art, AnyType const* schluessel);
    // Adds the partner to the relation; both keep their changed flags.
    static void Hinzu(Fachobjekt* objekt, Text const& eigenschaft, Fachobjekt* partner);
    // Enters a waiting link under both of its ends.
    void Vormerken(Text const& quelle, Text const& ziel, Text const& eigenschaft, Objektart const* zielart);
    // Makes the open links entered under andere that name kennung with the
    // property; offen tells whether any entry there was open. True when one
    // was made.
    bool SchliesseGegenseite(Text const& andere, Text const& kennung, Text const& eigenschaft,
                             Fachobjekt* gegenueber, Fachobjekt* objekt, bool& offen);
    Datenbestand* m_pBestand;
    // The waiting links, by the identifier of the object they are entered under.
    Verknuepfungen* m_pVerknuepfungen;
    // The placeholders made for link targets that no row has given values
    // yet, with the links to them they hold no side of.
    Platzhalter* m_pPlatzhalter;
    // The object leaves the placeholders: a row gave it values.
    void Erfuellt(Text const& kennung);
};

} // namespace Verdil
