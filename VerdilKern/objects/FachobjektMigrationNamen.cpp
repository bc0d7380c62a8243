// Object types and properties under other names: the target type of a
// migrating object, the partner type of a relation, the property rename, and
// the walk of a special-case table. A table entry is only a candidate; the
// target version's catalogue decides (names found there in any letter case).

#include "Eigenschaft.h"
#include "Objektart.h"
#include "Version.h"
#include "objects/Migrationsdienste.h"
#include "objects/Migrationsmeldungen.h"
#include "objects/Migrationsschritt.h"
#include "schema/Schema.h"

namespace Verdil {

namespace M = Migrationsmeldung;
namespace N = Migrationsname;
using T = Migrationstabellen;

// Returns true only if the target version has the type and can instantiate it. The second lookup
// uses kennung, the catalogue's own spelling, because name may differ from it in letter case.
// Callers read kennung only after true.
bool Fachobjekt::Migrationsschritt::IstInstanzierbar(Text const& name, Text& kennung) const
{
    if (!Schema::GibObjektartname(name, &m_Version, kennung))
        return false;
    Objektart const* art = Objektart::Gib(kennung, &m_Version);
    return art && art->IstInstanzierbar();
}

// Tries the unchanged name first, then the table's candidates in order; the first one accepted
// wins. On true m_pZielart is set; on false it is untouched and a message has been reported.
bool Fachobjekt::Migrationsschritt::LoeseObjektartAuf()
{
    Text const& name = Name(&m_Quellart);
    // Direction 0 consults neither the target catalogue nor the table: the source type itself
    // becomes the target type.
    if (m_nRichtung == 0) {
        // A copy keeps the type.
        if (m_Quellart.IstInstanzierbar()) {
            m_pZielart = &m_Quellart;
            return true;
        }
        Melde(M::kDieObjektart + name + M::kNichtInstanzierbar + V());
        return false;
    }
    Version const& quelle = *m_Quellart.GibVersion();
    // These two steps split the merged type by its attribute even though the
    // target version knows the merged type too.
    bool const teilen =
        (N::kVerwaltungsbezirk == name && Migrationsdienste::IstVersion(quelle, 2, 16) &&
         Migrationsdienste::IstVersion(m_Version, 1, 15)) ||
        (N::kBaudienststelle == name && Migrationsdienste::IstVersion(quelle, 2, 17) &&
         Migrationsdienste::IstVersion(m_Version, 2, 16));
    Text kennung;
    // With teilen set, a direct hit must not end the search, or the merged type would be kept
    // instead of split. A direct hit leaves m_strArtname and m_eZusammenfuehrung as they were.
    if (!teilen && IstInstanzierbar(name, kennung)) {
        m_pZielart = Objektart::Gib(kennung, &m_Version);
        return true;
    }
    for (T::Eintrag const& eintrag : T::Gib(T::UmbenennungenObjektart, name)) {
        Text const kandidat(eintrag.wert);
        // This entry is a marker, not a type name. If the attribute yields no usable type, the
        // later entries still get their turn.
        if (N::kNachAttribut == kandidat) {
            Text gewaehlt;
            if (!WaehleObjektartNachAttribut(gewaehlt) || !IstInstanzierbar(gewaehlt, kennung))
                continue;
            Melde(M::kDieObjektart + name + M::kWirdAufObjektart + gewaehlt + M::kUmgestelltInVersion + V());
            m_strArtname = gewaehlt;
        } else {
            if (!IstInstanzierbar(kandidat, kennung))
                continue;
            // An entry equal to name is accepted without a message. It can succeed only when
            // teilen skipped the direct lookup, which would otherwise have returned already.
            if (kandidat != name)
                Melde(M::kDieObjektart + name + M::kWirdAufObjektart + kennung + M::kUmgestelltInVersion + V());
            m_strArtname = kennung;
            // Compares the table's spelling, since kennung may come back from the catalogue in
            // another letter case.
            if (N::kVerwaltungsbezirk == kandidat)
                m_eZusammenfuehrung = zf_bezirk;
            else if (N::kBaudienststelle == kandidat)
                m_eZusammenfuehrung = zf_dienststelle;
        }
        m_pZielart = Objektart::Gib(kennung, &m_Version);
        return true;
    }
    Melde(M::kDieObjektart + name + M::kNichtInstanzierbar + V());
    return false;
}

// Only answers whether the partner type can be carried; the new name goes into the message and is
// not stored.
bool Fachobjekt::Migrationsschritt::PruefePartnerart(Eigenschaft const* relation)
{
    Objektart const* partner = relation->GibAssoziation();
    // A relation to a data type names no type to check.
    if (!partner)
        return true;
    Text const& name = Name(partner);
    Text kennung;
    // The configured flag is read from the relation's own partner type, not from the type found in
    // the target. If it is unset, the renames below are still tried.
    if (Schema::GibObjektartname(name, &m_Version, kennung) && partner->IstKonfiguriert())
        return true;
    for (T::Eintrag const& eintrag : T::Gib(T::UmbenennungenObjektart, name)) {
        Text const kandidat(eintrag.wert);
        // The marker is skipped because the choice by attribute takes no partner type.
        if (N::kNachAttribut == kandidat || !IstInstanzierbar(kandidat, kennung))
            continue;
        Melde(M::kDieObjektart + name + M::kWirdAufObjektart + kennung + M::kUmgestelltInVersion + V());
        return true;
    }
    Melde(M::kDieObjektart + name + M::kNichtKonfiguriert + V());
    return false;
}

// Needs m_pZielart, so the target type must be resolved first. Null means no candidate exists
// there, and nothing is reported.
Eigenschaft const* Fachobjekt::Migrationsschritt::BenenneUm(Eigenschaft const* quelle, unsigned int& index)
{
    Text const& name = Name(quelle);
    for (T::Eintrag const& eintrag : T::Gib(T::UmbenennungenEigenschaft, name)) {
        Text const kandidat(eintrag.wert);
        if (Eigenschaft const* ziel = m_pZielart->FindeEigenschaft(kandidat, index)) {
            Melde(M::kDieEigenschaft + name + M::kFuerObjektart + m_Quelle.GibObjektartname() +
                  M::kWirdAufEigenschaft + kandidat + M::kUmgestelltInVersion + V());
            return ziel;
        }
    }
    return nullptr;
}

// Stops at the first entry whose special handling returns a property. Without one, eintrag stays
// unchanged.
Eigenschaft const* Fachobjekt::Migrationsschritt::Durchlaufe(Migrationstabellen::Tabelle tabelle,
                                                            Text const& schluessel, AnyWert& wert,
                                                            bool& uebernehmen, Text& eintrag)
{
    for (T::Eintrag const& e : T::Gib(tabelle, schluessel)) {
        Text const zweiter(e.wert);
        Eigenschaft const* ergebnis = nullptr;
        // The table decides the order of the two names: key A with entry B is passed as (B, A) for
        // VorbelegungenEigenschaft, but as (A, B) by default.
        switch (tabelle) {
        case T::UmbenennungenFachlicheBedeutung:
            // The key only selects the entries here; the first name passed is fixed.
            ergebnis = Sonderbehandlung(Text(N::kFachlicheBedeutung), zweiter, wert, uebernehmen);
            break;
        case T::VorbelegungenEigenschaft:
            // The type's name first, the property's second.
            ergebnis = Sonderbehandlung(zweiter, schluessel, wert, uebernehmen);
            break;
        default:
            ergebnis = Sonderbehandlung(schluessel, zweiter, wert, uebernehmen);
            break;
        }
        if (ergebnis) {
            eintrag = zweiter;
            return ergebnis;
        }
    }
    return nullptr;
}

} // namespace Verdil
