// What the SpatiaLite writer asks the database before it writes: whether an
// object's row exists, which row holds a key-table entry, how many rows a
// table has and whether a relation row exists; and the dialect's answers.

#include "sql/Viakat2Spatialite.h"

#include "AlsText.h"
#include "AnyType.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Objektart.h"
#include "Textwerkzeuge.h"
#include "sql/SQLAbfrage.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/SpatialiteDialekt.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Suchanweisungen.h"
#include "sql/Tabellenanweisungen.h"

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

// Every function here that needs the SpatiaLite side goes through this cast, so callers may use
// the result without a null test. A null connection and a connection of another class end the same
// way, in FehlerLesen, because dynamic_cast gives null for both.
SpatialiteVerbindung* SL(SQLVerbindung* verbindung)
{
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (sl == nullptr)
        throw FehlerLesen(Text(M::kVerbindungFehler), at_FehlerInhalt, mt_warnung, nullptr);
    return sl;
}

// Runs the query and hands the first column of each row to je; a failing query
// is reported with the message and counts as no row.
template <class F>
void Durchlaufe(SQLVerbindung* verbindung, SqlAnweisung const& anweisung, Text const& kodierung,
                char const* meldung, F&& je)
{
    SpatialiteVerbindung* sl = SL(verbindung);
    SQLAbfrage* abfrage = sl->DatenLesen(anweisung, kodierung);
    if (abfrage != nullptr) {
        // Tested before the first step, so that a statement which could not be prepared is
        // reported once and je is not called at all.
        if (!IstFehlerfrei(abfrage)) {
            MeldeSpeicher(Text(meldung) + GibSQLiteMeldung(abfrage), mt_warnung);
        } else {
            while (abfrage->Schritt()) {
                bool istNull = false;
                je(LiesSpalte(abfrage, 0, 0, istNull));
            }
            // Schritt gives false at the end of the rows and also when it fails, so the state is
            // asked again after the loop. Rows handed to je before such a failure stay with the
            // caller; only the remaining ones are lost.
            if (!IstFehlerfrei(abfrage))
                MeldeSpeicher(Text(meldung) + GibSQLiteMeldung(abfrage), mt_warnung);
        }
    }
    sl->BeendeAbfrage();
}

// The counts of each row.
std::vector<int64_t> Zaehle(SQLVerbindung* verbindung, SqlAnweisung const& anweisung, Text const& kodierung,
                            char const* meldung)
{
    // An empty result means that no row came back or that the query failed; the callers below
    // can't tell the two apart and take both as "nothing there". More than one number means the
    // counting query gave several rows, which they treat as an error.
    std::vector<int64_t> zahlen;
    Durchlaufe(verbindung, anweisung, kodierung, meldung,
               [&](Text const& wert) { zahlen.push_back(_atoNum<long long>(wert.c_str())); });
    return zahlen;
}

} // namespace

// Reads a single integer from the first row. On false zahl keeps its old value, so the caller must
// set it beforehand or look at the return value first. Unlike Durchlaufe it writes no message when
// the query fails.
bool LiesZahl(SQLVerbindung* verbindung, SqlAnweisung const& anweisung, Text const& kodierung, int64_t& zahl)
{
    SpatialiteVerbindung* sl = SL(verbindung);
    SQLAbfrage* abfrage = sl->DatenLesen(anweisung, kodierung);
    bool gelesen = false;
    // The order matters: the column may be looked at only after a step has delivered a row. Null,
    // text or a floating-point number in the column counts as not read, so the text "1" is no
    // answer.
    if (IstFehlerfrei(abfrage) && abfrage->Schritt() &&
        abfrage->GibSpeicherklasse(0) == SQLAbfrage::sk_ganzzahl) {
        zahl = abfrage->LiesGanzzahl64(0);
        gelesen = true;
    }

    sl->BeendeAbfrage();
    return gelesen;
}

bool LoescheTabelle(SQLVerbindung* verbindung, DbMetadaten const* metadaten, Text const& roherName,
                    Text const& qualifiziert, Text const& kodierung)
{
    // Only known metadata of the server type lead to a plain drop, which uses the qualified name;
    // null metadata take the SpatiaLite way, which uses the raw name. A drop changes no rows, so a
    // count of 0 is success and only a negative result is failure.
    if (metadaten != nullptr && metadaten->GibDatenbankTyp() == db_server)
        return verbindung->DatenAendern(
                   Speicheranweisung::Tabellenloeschung(qualifiziert, Text(" CASCADE;"))) >= 0;
    // DROP TABLE would leave SpatiaLite's registration of the geometry columns
    // behind, and a table made again under the name would lose it.
    int64_t antwort = 0;
    // Success needs both a readable integer and the value 1. An answer of 0, a null or a failing
    // query gives false.
    return LiesZahl(verbindung, Speicheranweisung::SpatialiteTabellenloeschung(roherName), kodierung,
                    antwort) &&
        antwort == 1;
}

// Builds a comma-separated list of SQL literals: the key itself, then each OID of the table that
// extends it by an underscore. For the key 40 and the rows 40_1, 40_2 and 401_1 the list names 40,
// 40_1 and 40_2. A type that is no key type gives an empty text.
Text Viakat2Spatialite::SucheSchluessel(SQLVerbindung* verbindung, Objektart const* art,
                                        Text const& schluessel)
{
    if (!IstSchluesselart(art))
        return Text();
    // The metadata are fetched once and kept in the member. The encoding, though, is taken anew
    // from the connection of each call and replaces m_strKodierung, which the other searches use
    // too.
    if (m_pDbMetadaten == nullptr)
        m_pDbMetadaten = verbindung->getDbMetadaten(true);
    Text kodierung;
    m_pDbMetadaten->Verbinde(verbindung, kodierung);
    m_strKodierung = kodierung;
    Text ergebnis = GibSqlLiteral(schluessel);
    // Without the table there is nothing to extend the key, and the query would only produce a
    // failure message; the list then holds the key alone.
    if (m_pDbMetadaten->ExistiertTabelle(GibRohenTabellennamen(m_pDbMetadaten, art), m_strKodierung)) {
        Text const anfang = schluessel + Text("_");
        Durchlaufe(verbindung, Speicheranweisung::OidsDerTabelle(GibTabellenname(m_pDbMetadaten, art)),
                   m_strKodierung, M::kSucheSchluessel, [&](Text const& oid) {
                       if (oid.starts_with(anfang))
                           ergebnis += Text(",") + GibSqlLiteral(oid);
                   });
    }
    return ergebnis;
}

bool Viakat2Spatialite::ExistiertObjekt(SQLVerbindung* verbindung, Fachobjekt const* objekt,
                                        Objektart const* art, Text const& oid)
{
    // When overwriting, an object outside the key tables counts as absent without a query. Entries
    // of key tables are still looked up, as is a null type.
    if (m_bUeberschreiben && art != nullptr && !IstSchluesselart(art))
        return false;
    std::vector<int64_t> const zahlen =
        Zaehle(verbindung, Speicheranweisung::ObjektZaehlung(GibTabellenname(m_pDbMetadaten, art), oid),
               m_strKodierung, M::kSucheRelationen);
    // A query that failed has already been reported by Durchlaufe; here it means "not there".
    if (zahlen.empty())
        return false;
    if (zahlen.size() > 1)
        throw FehlerLesen(Text(M::kObjektart) + (objekt != nullptr ? objekt->GibObjektartname() : Text()) +
                              Text(M::kObjektMitId) + oid + Text(M::kDatenbankzugriff),
                          at_FehlerInhalt, mt_warnung, nullptr);
    return zahlen.front() != 0;
}

// Looks for the row whose columns equal the entry's own values and returns its OID, or an empty
// text if none matches. schluessel receives the key under which m_Schluesseleintraege knows the
// entry; it stays untouched when an argument is missing or there are no properties.
Text Viakat2Spatialite::SucheSchluesseltabelleneintrag(SQLVerbindung* verbindung, Fachobjekt const* eintrag,
                                                       Objektart const* art, Text const& kennung,
                                                       Eigenschaften const* eigenschaften, Text& schluessel)
{
    if (eigenschaften == nullptr || eigenschaften->empty() || eintrag == nullptr || art == nullptr)
        return Text();
    // An extensible key table is searched more loosely: blank texts don't narrow the search, and
    // several matching rows are no error.
    bool const erweiterbar = art->IstSchluesseltabelle() && art->IstErweiterbar();
    Text suchschluessel = art->GibName();
    Text bedingung;
    std::vector<SqlAnweisung::Wert> werte;
    for (Eigenschaft const* p : *eigenschaften) {
        Text const name = p->GibName();
        if (!eintrag->HatEigenschaft(name))
            continue;
        AnyWert const* wert = eintrag->GibInhalt(name);
        // Unset and multi-valued properties are left out of the condition and of the search key,
        // as are types other than integer and text below. They are not compared with null, so a
        // row matches whatever it holds in those columns.
        if (wert->IstMehrwertig() || wert->IstUnbelegt())
            continue;
        Text literal;
        SqlAnweisung::Wert gebunden;
        if (wert->GibTyp() == typ_integer) {
            int const zahl = wert->Gib<int>();
            literal = AlsText(zahl);
            gebunden.art = SqlAnweisung::wa_zahl;
            gebunden.zahl = zahl;
        } else if (wert->GibTyp() == typ_string) {
            Text const text = wert->Gib<Text>();
            if (erweiterbar && trim(text, 0).size() == 0)
                continue;
            literal = GibSqlLiteral(text);
            gebunden.art = SqlAnweisung::wa_text;
            gebunden.text = text;
        } else {
            continue;
        }
        // The first usable property opens the WHERE and the later ones add to it: columns a and b
        // give WHERE (a=?) AND (b=?). The values are collected in the same order, as the
        // placeholders are filled by position.
        bedingung +=
            Text(bedingung.size() == 0 ? " WHERE (" : " AND (") + GibSqlBezeichner(name, true) + Text("=?)");
        werte.push_back(gebunden);
        suchschluessel += Text("|") + literal;
    }
    schluessel = suchschluessel;
    // A key seen for the first time is entered with an empty text. An empty entry does not end the
    // search, so the database is asked again until an OID has been stored under the key; the OID
    // found below is returned but not stored here.
    auto const bekannt = m_Schluesseleintraege.find(suchschluessel);
    if (bekannt == m_Schluesseleintraege.end())
        m_Schluesseleintraege.emplace(suchschluessel, Text());
    else if (bekannt->second.size() != 0)
        return bekannt->second;
    // Without a condition the query would match every row of the table, and any of them would pass
    // for the entry.
    if (bedingung.size() == 0)
        return Text();
    SqlAnweisung anweisung(Speicheranweisung::EintragSuche(GibTabellenname(m_pDbMetadaten, art), bedingung));
    for (SqlAnweisung::Wert const& wert : werte) {
        if (wert.art == SqlAnweisung::wa_zahl)
            anweisung.BindeZahl(wert.zahl);
        else
            anweisung.BindeText(wert.text);
    }
    Text kandidat;
    unsigned int zeilen = 0;
    // Each row overwrites the one before, so with several matches in an extensible table the last
    // row delivered wins.
    Durchlaufe(verbindung, anweisung, m_strKodierung, M::kSucheEintraege, [&](Text const& oid) {
        kandidat = oid;
        ++zeilen;
    });
    // The message names the last OID found and falls back on kennung only if that OID is empty.
    if (!erweiterbar && zeilen > 1)
        throw FehlerLesen(Text(M::kObjektart) + art->GibName() + Text(M::kObjektMitId) +
                              (kandidat.size() != 0 ? kandidat : kennung) + Text(M::kMehrfach),
                          at_FehlerInhalt, mt_warnung, nullptr);
    return kandidat;
}

int64_t Viakat2Spatialite::GibObjektanzahl(SQLVerbindung* verbindung, Objektart const* art)
{
    std::vector<int64_t> const zahlen =
        Zaehle(verbindung, Speicheranweisung::Zeilenzahl(GibTabellenname(m_pDbMetadaten, art)),
               m_strKodierung, M::kObjektanzahl);
    if (zahlen.size() > 1)
        throw FehlerLesen(Text(M::kObjektart) + (art != nullptr ? art->GibName() : Text()) +
                              Text(M::kTabellenzugriff),
                          at_FehlerInhalt, mt_warnung, nullptr);
    // A failing query also gives 0, so 0 does not prove that the table is empty.
    return zahlen.empty() ? 0 : zahlen.front();
}

// Returns the number of matching relation rows, not just yes or no. When overwriting, the answer
// is 0 without a query; otherwise quelle, ziel and rolle are dereferenced and must not be null.
// The type names are compared in lower case.
int64_t Viakat2Spatialite::ExistiertRelation(SQLVerbindung* verbindung, Text const& tabelle, Text const& id,
                                             Text const& rid, Fachobjekt const* quelle,
                                             Eigenschaft const* rolle, Fachobjekt const* ziel)
{
    if (m_bUeberschreiben)
        return 0;
    std::vector<int64_t> const zahlen =
        Zaehle(verbindung,
               Speicheranweisung::RelationsZaehlung(
                   GibQualifiziertenNamen(m_pDbMetadaten, tabelle), quelle->GibObjektartname().lower(),
                   ziel->GibObjektartname().lower(), rolle->GibName(), id, rid),
               m_strKodierung, M::kSucheRelationen);
    if (zahlen.size() > 1)
        throw FehlerLesen(Text(M::kRelationZwischen) + id + Text(M::kUnd) + rid + Text(M::kDatenbankzugriff),
                          at_FehlerInhalt, mt_warnung, nullptr);
    return zahlen.empty() ? 0 : zahlen.front();
}

// ------------------------------------------------------------ the dialect

Text Viakat2Spatialite::GeometriespalteSQL(Text const& schema, Text const& tabelle, Text const& spalte,
                                           int epsg, Text const& geometrietyp, int dimension) const
{
    // This and the following members pass their arguments on unchanged; the SQL itself is made in
    // SpatialiteDialekt, so a change to the dialect belongs there.
    return SpatialiteDialekt::GeometriespalteSQL(schema, tabelle, spalte, epsg, geometrietyp, dimension);
}

Text Viakat2Spatialite::RaeumlicherIndexSQL(Text const& index, Text const& tabelle, Text const& spalte) const
{
    return SpatialiteDialekt::RaeumlicherIndexSQL(index, tabelle, spalte);
}

Text Viakat2Spatialite::Spaltentyp(int typ, bool mehrwertig, bool geordnet) const
{
    return SpatialiteDialekt::Spaltentyp(typ, mehrwertig, geordnet);
}

Text Viakat2Spatialite::ArrayAnfang() const
{
    return SpatialiteDialekt::ArrayAnfang();
}

Text Viakat2Spatialite::ArrayEnde() const
{
    return SpatialiteDialekt::ArrayEnde();
}

Text Viakat2Spatialite::BoolWert(bool wert) const
{
    return SpatialiteDialekt::BoolWert(wert);
}

Text Viakat2Spatialite::KonvertiereWert(int typ, Text const& wert) const
{
    return SpatialiteDialekt::KonvertiereWert(typ, wert);
}

} // namespace Verdil
