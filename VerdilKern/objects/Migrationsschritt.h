#pragma once
// One call of the migration worker: carries one domain object across one link
// of the version chain (or copies it within its version) into the target
// dataset. The stages run in a fixed order (Fuehre): the object type in the
// target version, the target object (made in phase 1, found again by its
// identifier in phase 2), the key of the road offices, the geometry model, the
// property loop, the geometry hand-over and the defaults of mandatory
// properties. Every decision is reported once per run through the run's set
// of reported texts.
//
// Phase bit 1 makes the target object and carries attribute values; bit 2
// carries relations (partners found by identifier), the geometry hand-over and
// the defaults. Direction 0 copies within one version: every property is its
// own target property.
//
// The rules of the special cases plug in at the members of the last group
// below and at Fachobjekt::SonderbehandlungMigration: districts and road
// offices split and merged (FachobjektMigrationVerwaltung.cpp), the geometry
// model (FachobjektMigrationGeometrie.cpp), and the cases of the special
// treatment (objects/Migrationssonderfall.h).
//
// Lives on the worker's stack for one call; owns nothing but the pins of the
// objects it works on.

#include "AnyWert.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Text.h"
#include "objects/Migrationstabellen.h"

#include <optional>

// Declared outside the private region: a first declaration there would hide
// the kernel's public class.
namespace Verdil {
class Geometrie;
}

VERDIL_PRIVAT_BEGINN

namespace Verdil {

struct Fachobjekt::Migrationsschritt {
    // What the type resolution merged the source type into.
    enum Zusammenfuehrung : int { zf_keine = 0, zf_bezirk = 1, zf_dienststelle = 2 };

    Migrationsschritt(Fachobjekt const& quelle, Datenbestand* ziel, Version const& version, int richtung,
                      Menge<Text>& gemeldet, int durchgang);

    // The stages in their order; the target object, or null when the type has
    // no counterpart or (without phase 1) the target dataset lacks the object.
    Fachobjekt* Fuehre();

    // A value of the call's own.
    struct Wert {
        Wert() {}
        explicit Wert(AnyWert const& quelle) : w(quelle) {}
        AnyWert w;
    };

    // ------------------------------------------------------------ the call's inputs
    Fachobjekt const& m_Quelle;
    Objektart const& m_Quellart;
    Datenbestand* m_pZiel;
    Version const& m_Version;
    int m_nRichtung;
    Menge<Text>& m_Gemeldet;
    bool m_bPhase1;
    bool m_bPhase2;

    // ------------------------------------------------------------ the call's state
    Fachobjekt* m_pZielobjekt = nullptr;
    std::optional<FixMe> m_Zielhalt;
    Objektart const* m_pZielart = nullptr;
    // The source type's name, or the one the type resolution moved it to; the
    // reports quote it.
    Text m_strArtname;
    Zusammenfuehrung m_eZusammenfuehrung = zf_keine;
    // The source object's identifier text.
    Text m_strKennung;
    // The target version's text, once made.
    std::optional<Text> m_Versionstext;

    // No value, or one without content.
    static bool Leer(AnyWert const* wert) { return !wert || wert->IstUnbelegt() || wert->IstLeer(); }
    // The names as the catalogue holds them, without a copy.
    static Text const& Name(Eigenschaft const* eigenschaft) { return eigenschaft->m_strName; }
    static Text const& Name(Objektart const* art) { return art->m_strName; }

    // ------------------------------------------------------------ reporting
    // The target version's text (made on first use).
    Text const& V();
    // Reports the text once per run, as information.
    void Melde(Text const& text);

    // ------------------------------------------------------------ object types and names
    // The target type, working name and merge marker; false (reported) when
    // the type has no instantiable counterpart in the target version.
    bool LoeseObjektartAuf();
    // The target version has the type of that name as an instantiable type:
    // its stored spelling in kennung.
    bool IstInstanzierbar(Text const& name, Text& kennung) const;
    // The partner type of the relation is known to the target version (or
    // renamed into it); false (reported) when the relation is not carried.
    bool PruefePartnerart(Eigenschaft const* relation);
    // The target property under another name (reported), or null.
    Eigenschaft const* BenenneUm(Eigenschaft const* quelle, unsigned int& index);
    // The first property the special treatment returns for the table's entries
    // under the key, with the entry in eintrag; null when none. The pair of
    // names handed on: (key, entry) for the special-case table, (the fixed
    // first name, entry) for the code-meaning table, (entry, key) for the
    // defaults table.
    Eigenschaft const* Durchlaufe(Migrationstabellen::Tabelle tabelle, Text const& schluessel, AnyWert& wert,
                                  bool& uebernehmen, Text& eintrag);
    // The special treatment on the source object for the target object.
    Eigenschaft const* Sonderbehandlung(Text const& name1, Text const& name2, AnyWert& wert, bool& uebernehmen);
    // One call of the special treatment (objects/Migrationssonderfall.h).
    struct Sonderfall;

    // ------------------------------------------------------------ the target object
    // Phase 1: makes it, marks a reference, fills the merged kind, sets the
    // identifier. Without phase 1: finds it by the identifier. False when
    // there is none (reported).
    bool FindeOderErzeugeZielobjekt();
    // "Fachobjekt" "." and the object's number: the identifier of an object
    // that has none, set on it.
    static Text VergibKennung(Fachobjekt const* objekt);

    // ------------------------------------------------------------ properties
    // The road offices' "Schluessel" from "Fachkennung" on the step 1.14 -> 1.15.
    void SchluesselDerDienststellen();
    // Every property of the source type, in index order.
    void UebertrageEigenschaften();
    void UebertrageEigenschaft(Eigenschaft const* quelle);
    // The gate of the relations that certain steps hand to the special
    // treatment first; true when it settled the property.
    bool PasseRelationAn(Eigenschaft const* quelle, Eigenschaft const* ziel, AnyWert const& wert);
    // No target property: special tables, then the undefined report.
    void OhneZiel(Eigenschaft const* quelle, AnyWert const& wert);
    // An unset source value with a target property.
    void OhneWert(Eigenschaft const* quelle);
    void RelationZuRelation(Eigenschaft const* quelle, Eigenschaft const* ziel, unsigned int index,
                            AnyWert const& wert);
    // A relation turned attribute, or the reverse, through the special-case
    // table: "<anfang>P für Objektart D<wohin>E umgestellt in Version V";
    // false when no entry takes it.
    bool StelleUm(Eigenschaft const* quelle, AnyWert const& wert, char const* anfang, char const* wohin);
    void RelationZuAttribut(Eigenschaft const* quelle, Eigenschaft const* ziel, AnyWert const& wert);
    void AttributZuRelation(Eigenschaft const* quelle, Eigenschaft const* ziel, AnyWert const& wert);
    // Phase 2: the defaults of mandatory target properties left unset.
    void Pflichtvorbelegungen();

    // The partners of a relation value, each found by its identifier in the
    // target dataset, added to the target property; missing ones reported
    // (melden) unless found.
    void UebertragePartner(Eigenschaft const* quelle, Eigenschaft const* ziel, unsigned int index,
                           AnyWert const& wert, bool melden);
    // The value on the target object: the whole value, or added (hinzu).
    void Schreibe(Eigenschaft const* ziel, unsigned int index, AnyWert const& wert, bool hinzu = false);
    // The same by name, for a property the special treatment returned.
    void Schreibe(Text const& name, AnyWert const& wert);

    // ------------------------------------------------------------ values
    // Both attributes (phase 1): copied, scaled or converted, or refused.
    void WandleWert(Eigenschaft const* quelle, Eigenschaft const* ziel, unsigned int index, AnyWert const& wert);
    void WandleGleichenTyp(Eigenschaft const* quelle, Eigenschaft const* ziel, unsigned int index,
                           AnyWert const& wert);
    void WandleAnderenTyp(Eigenschaft const* quelle, Eigenschaft const* ziel, unsigned int index,
                          AnyWert const& wert);
    // "Die Eigenschaft H:P wird zu einem Attribut des Typs ..." and its forms.
    Text Kopf(Eigenschaft const* quelle, Eigenschaft const* ziel) const;

    // ------------------------------------------------------------ dates
    // An "ASB_Datum" object read into a date or a year (phase 2).
    void LiesDatumsobjekt(Eigenschaft const* quelle, Eigenschaft const* ziel, AnyWert const& wert);
    // A date or a year made into an "ASB_Datum" object (phase 1).
    void ErzeugeDatumsobjekt(Eigenschaft const* quelle, Eigenschaft const* ziel, AnyWert const& wert);

    // ------------------------------------------------------------ where the special cases plug in
    // "*" of the type table: the type an attribute of the source object
    // chooses; false when the step has no such rule or the attribute none.
    bool WaehleObjektartNachAttribut(Text& name);
    // After a merge (phase 1): the attribute that tells the merged type's
    // objects apart, on the new target object.
    void BelegeZusammenfuehrung();
    // Before the property loop when the modelling kinds differ.
    void WechsleGeometriemodell();
    // An implicit source property (geometry that a version holds elsewhere).
    void UebertrageImpliziteEigenschaft(Eigenschaft const* quelle);
    // Without phase 1 and without a target property: a "Multigeometrie"
    // component may take the value; true with ziel and ersatz set.
    bool ErsetzeMultigeometrie(Eigenschaft const* quelle, AnyWert const& wert, Eigenschaft const*& ziel,
                               unsigned int& index, AnyWert& ersatz);
    // Without phase 1: geometry held as references, resolved in the target.
    void LoeseGeometriebezuegeAuf(Eigenschaft const* quelle, Eigenschaft const* ziel, unsigned int index,
                                  AnyWert const& wert, bool ersetzt);
    // Phase 2, after the property loop: geometry objects of the compatibility format.
    void UebergibGeometrieobjekte();
    // The source's EXPRESS geometry of the kind (0 point to 3 volume) held by
    // its implicit property, or (bezuege) the geometry objects its relation
    // refers to; null when there is none.
    AnyWert const* LiesExpressGeometrie(Eigenschaft const* eigenschaft, int art, bool bezuege) const;
    // A geometry for the target dataset: a copy of the copy its table
    // recorded for the source geometry, or a new copy, then recorded.
    Geometrie* KopiereGeometrie(Geometrie const* quelle) const;
    // The target objects found under the identifiers of the objects the value
    // refers to (an object without one gets one); the value keeps its
    // aggregation when it holds several. False when none is found.
    bool FindeGeometrieobjekte(AnyWert const& bezuege, AnyWert& gefunden) const;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
