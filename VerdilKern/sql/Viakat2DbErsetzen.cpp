// Deleting the stored state of objects that a write replaces: the relation
// rows of replaced objects, the rows of the objects that stored objects'
// relations pointed to, and objects of one type by their identifiers.

#include "sql/Viakat2Spatialite.h"

#include "Ausnahmen.h"
#include "sql/SQLAbfrage.h"
#include "sql/Schreibmeldungen.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Suchanweisungen.h"
#include "sql/Zeilenanweisungen.h"

#include <memory>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

// A copy of the connection for the deletions; inside the write's frame it
// shares the frame's handle, so that the deletions stand or fall with the write.
struct Kopie {
    // Owns the copied connection: the destructor releases it on every way out, also when an
    // exception leaves the deletion. Copying is forbidden because two owners would destroy the
    // same connection twice.
    explicit Kopie(SQLVerbindung* verbindung) : v(verbindung->Kopiere()) {}
    ~Kopie()
    {
        v->Trenne();
        v->Vernichte();
    }
    Kopie(Kopie const&) = delete;
    Kopie& operator=(Kopie const&) = delete;
    SQLVerbindung* v;
};

// Turns a failure during the deletions into a FehlerSchreiben of warning severity that keeps the
// original message text.
FehlerSchreiben Loeschfehler(Ausnahme const& e)
{
    return FehlerSchreiben(Text(M::kLoeschFehler) + e.GibMeldungstext(), at_FehlerInhalt, mt_warnung,
                           nullptr);
}

} // namespace

// Removes the relations of the replaced objects in both directions, as source (id) and as target
// (rid). Does nothing unless the run replaces objects and numbers have been collected.
bool Viakat2Db::LoescheErsetzteRelationen(SQLVerbindung* verbindung)
{
    if (verbindung == nullptr || !m_bErsetzen || m_LoeschIds.empty())
        return true;
    Kopie kopie(verbindung);
    try {
        Text const tabelle = GibQualifiziertenNamen(m_pDbMetadaten, Text(N::kZwischentabelle));
        // The numbers are the run's own, written as literals in batches of a
        // little more than 2000 characters.
        Text stapel;
        for (Text const& nummer : m_LoeschIds) {
            Text const literal = GibSqlLiteral(nummer);
            stapel += Text("DELETE FROM ") + tabelle + Text(" WHERE id=") + literal + Text(" OR rid=") +
                literal + Text(";\n");
            // The check follows the append, so no statement is ever split. With statements of 80
            // characters, 25 of them make exactly 2000 and stay; the 26th brings 2080 and sends
            // the batch.
            if (stapel.size() > 2000) {
                kopie.v->DatenLoeschen(stapel);
                stapel = Text();
            }
        }
        // The remainder below the limit; empty when the last number has just triggered a batch.
        if (stapel.size() != 0)
            kopie.v->DatenLoeschen(stapel);
        // Reached only when no deletion threw; after an exception the numbers stay in the set.
        m_LoeschIds.clear();
    } catch (Ausnahme const& e) {
        throw Loeschfehler(e);
    }
    return true;
}

// Goes through the collected numbers type by type and deletes the object row, the head-data row
// and the relations of each. Unlike the relation deletion above it does not depend on m_bErsetzen,
// and it leaves its map filled.
bool Viakat2Db::LoescheAbhaengigeObjekte(SQLVerbindung* verbindung)
{
    if (verbindung == nullptr || m_AbhaengigeObjekte.empty())
        return true;
    Text const kopfdaten = GibQualifiziertenNamen(m_pDbMetadaten, Text(N::kKopfdaten));
    Text const relationen = GibQualifiziertenNamen(m_pDbMetadaten, Text(N::kZwischentabelle));
    Kopie kopie(verbindung);
    try {
        for (auto const& [art, nummern] : m_AbhaengigeObjekte) {
            Text const name = art.lower();
            // A type without a table is passed over entirely, so the head data and relations of
            // its numbers are not touched either.
            if (!m_pDbMetadaten->ExistiertTabelle(name, m_strKodierung))
                continue;
            Text const tabelle = GibQualifiziertenNamen(m_pDbMetadaten, name);
            // The numbers were read from the database: they are bound, never
            // written into a statement.
            for (Text const& nummer : nummern) {
                kopie.v->DatenAendern(Speicheranweisung::ObjektzeileLoeschen(tabelle, nummer));
                kopie.v->DatenAendern(Speicheranweisung::KopfdatenLoeschen(kopfdaten, nummer));
                // An empty number identifies no object, so no relation is deleted for it.
                if (nummer.size() != 0)
                    kopie.v->DatenAendern(Speicheranweisung::RelationenLoeschen(relationen, nummer));
            }
        }
    } catch (Ausnahme const& e) {
        throw Loeschfehler(e);
    }
    return true;
}

bool Viakat2Spatialite::LoescheObjekte(SQLVerbindung* verbindung, Text const& art,
                                       Liste<Text> const& kennungen)
{
    // An engine made without metadata takes those of the connection and keeps them for later
    // calls.
    if (m_pDbMetadaten == nullptr)
        m_pDbMetadaten = verbindung->getDbMetadaten(true);
    std::unique_ptr<SQLVerbindung, void (*)(SQLVerbindung*)> kopie(verbindung->Kopiere(),
                                                                   [](SQLVerbindung* v) { v->Vernichte(); });
    Text kodierung;
    // Must come before the table lookup, which uses the encoding settled here; the engine's former
    // encoding is replaced.
    m_pDbMetadaten->Verbinde(kopie.get(), kodierung);
    m_strKodierung = kodierung;
    Text const name = art.lower();
    // Thrown before the first deletion, so an unknown type changes nothing.
    if (!m_pDbMetadaten->ExistiertTabelle(name, m_strKodierung))
        throw FehlerSchreiben(Text(M::kDatenZurObjektart) + art + Text(M::kNichtVorhanden), at_FehlerInhalt,
                              mt_warnung, nullptr);
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(kopie.get());
    Text const tabelle = GibQualifiziertenNamen(m_pDbMetadaten, name);
    Text const kopfdaten = GibQualifiziertenNamen(m_pDbMetadaten, Text(N::kKopfdaten));
    Text const relationen = GibQualifiziertenNamen(m_pDbMetadaten, Text(N::kZwischentabelle));
    for (Text const& kennung : kennungen) {
        // Declared inside the loop so that the number of one object is never used for the next
        // identifier.
        Text oid;
        if (sl != nullptr) {
            // Relations are stored under the object number, not the identifier, so the number has
            // to be read while the object row still exists. On another kind of connection it stays
            // empty and the relation deletion is skipped.
            SQLAbfrage* abfrage = sl->DatenLesen(Speicheranweisung::OidsDerGuid(tabelle, kennung), Text());
            if (abfrage != nullptr && IstFehlerfrei(abfrage)) {
                while (abfrage->Schritt()) {
                    bool istNull = false;
                    oid = LiesSpalte(abfrage, 0, 0, istNull);
                }
            } else if (abfrage != nullptr) {
                // A failed lookup is only reported: the object and head-data rows are found by the
                // identifier and are still deleted.
                MeldeSpeicher(Text(M::kTabelleneintraege) + GibSQLiteMeldung(abfrage), mt_warnung);
            }
            // Ends the query in every case, also after a failed one, before the same connection
            // runs the deletions.
            sl->BeendeAbfrage();
        }
        kopie->DatenAendern(Speicheranweisung::ObjektzeileNachGuidLoeschen(tabelle, kennung));
        kopie->DatenAendern(Speicheranweisung::KopfdatenNachGuidLoeschen(kopfdaten, kennung));
        if (oid.size() != 0)
            kopie->DatenAendern(Speicheranweisung::RelationenLoeschen(relationen, oid));
    }
    return false;
}

} // namespace Verdil
