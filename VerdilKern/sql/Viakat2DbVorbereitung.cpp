// Preparing a database before a write in overwrite mode: the relation table is
// emptied and the tables of object types, key tables, enumerations and old
// relation tables are dropped, so that the write makes them anew.

#include "sql/Viakat2Db.h"

#include "Ausnahmen.h"
#include "Objektart.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Tabellenanweisungen.h"

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

bool BereiteTabellenVor(SQLVerbindung* verbindung, DbMetadaten* metadaten, Version const* version,
                        DbMetadaten::Tabellen& tabellen, Fortschrittswaechter* waechter,
                        Text const& kodierung)
{
    double const schritt = 100.0 / (tabellen.empty() ? 1.0 : static_cast<double>(tabellen.size()));
    double fortschritt = 0.0;
    MeldeStatus(Text(M::kDatenbankVorbereiten));

    std::vector<Text> leeren{Text(N::kZwischentabelle) + GibVersionssuffix(metadaten, version)};
    if (!DbMetadaten::getDiensttabellenErhalten())
        for (char const* name : {N::kKopfdaten, N::kVonNach, N::kWarteschlange})
            leeren.emplace_back(name);
    metadaten->LiesTabellennamen(kodierung);
    // A failing statement is no longer passed by: the write would go on over a
    // database that still holds what it was to replace.
    auto const scheitere = [](Text const& meldung) {
        MeldeSpeicher(meldung, mt_warnung);
        return false;
    };
    for (Text const& tabelle : leeren) {
        if (!metadaten->ExistiertTabelle(tabelle, kodierung))
            continue;
        try {
            Zeitzugabe zugabe(verbindung);
            if (verbindung->DatenAendern(
                    Speicheranweisung::Tabellenleerung(GibQualifiziertenNamen(metadaten, tabelle))) < 0)
                return scheitere(Text(M::kLeeren) + tabelle + Text(M::kKeineDaten));
        } catch (Ausnahme const& e) {
            return scheitere(Text(M::kLeeren) + tabelle + Text(": ") + e.GibMeldungstext());
        }
    }

    MeldeFortschritt(waechter, 0, ft_start);
    Text const klausel(metadaten->GibDatenbankTyp() == db_server ? " CASCADE;" : ";");
    Text const kopf = Speicheranweisung::ClientEncoding(kodierung) + Text("\n");
    Text stapel;
    std::vector<Text> schluesseltabellen;
    for (auto const& [name, art] : tabellen) {
        fortschritt += schritt;
        MeldeFortschritt(waechter, static_cast<int>(fortschritt), ft_schritt);
        Text const zwischentabelle(N::kZwischentabelle);
        if (art == nullptr) {
            // Of the typeless entries only an old per-version relation table goes.
            if (name.size() <= zwischentabelle.size() || !name.starts_with(zwischentabelle))
                continue;
            stapel += Speicheranweisung::Tabellenloeschung(GibQualifiziertenNamen(metadaten, name), klausel) +
                Text("\n");
            continue;
        }
        // The map names types by their type name or by their table's: the
        // table is the one the type has in the layout of the moment.
        Text const tabelle = GibRohenTabellennamen(metadaten, art);
        if (art->IstAufzaehlung() || art->IstSchluesseltabelle()) {
            schluesseltabellen.push_back(tabelle);
            continue;
        }
        try {
            Zeitzugabe zugabe(verbindung);
            if (!LoescheTabelle(verbindung, metadaten, tabelle, GibTabellenname(metadaten, art), kodierung))
                return scheitere(Text(M::kObjektartLoeschen) + name + Text(M::kKeineDaten));
        } catch (Ausnahme const& e) {
            return scheitere(Text(M::kObjektartLoeschen) + name + Text(": ") + e.GibMeldungstext());
        }
    }
    // Key tables and enumerations go after the tables that refer to them.
    try {
        Zeitzugabe zugabe(verbindung);
        for (Text const& name : schluesseltabellen)
            if (!LoescheTabelle(verbindung, metadaten, name, GibQualifiziertenNamen(metadaten, name),
                                kodierung))
                return scheitere(Text(M::kSchluesseltabellenLoeschen));
        if (stapel.size() != 0 && verbindung->DatenAendern(kopf + stapel) < 0)
            return scheitere(Text(M::kSchluesseltabellenLoeschen));
    } catch (Ausnahme const& e) {
        return scheitere(Text(M::kSchluesseltabellenLoeschen) + Text(": ") + e.GibMeldungstext());
    }
    tabellen.clear();
    MeldeFortschritt(waechter, 0, ft_ende);
    return true;
}

bool Viakat2Db::BereiteDatenbankVor(SQLVerbindung* verbindung, Fortschrittswaechter* waechter)
{
    if (!m_bUeberschreiben) {
        m_pDbMetadaten->LiesTabellennamen(m_strKodierung);
        m_Tabellen = m_pDbMetadaten->gibTabellen(m_strKodierung, false);
        return true;
    }
    Version const* version = m_pDbMetadaten->getViakatVersion();
    if (m_pDbMetadaten->getAltesFormat() &&
        !BereiteTabellenVor(verbindung, m_pDbMetadaten, version, m_Tabellen, waechter, m_strKodierung))
        return false;
    m_pDbMetadaten->LiesTabellennamen(m_strKodierung);
    m_Tabellen = m_pDbMetadaten->gibTabellen(m_strKodierung, true);
    if (!BereiteTabellenVor(verbindung, m_pDbMetadaten, version, m_Tabellen, waechter, m_strKodierung))
        return false;
    m_pDbMetadaten->LiesTabellennamen(m_strKodierung);
    m_pDbMetadaten->setAltesFormat(false);
    m_Tabellen = m_pDbMetadaten->gibTabellen(m_strKodierung, false);
    return BereiteTabellenVor(verbindung, m_pDbMetadaten, version, m_Tabellen, waechter, m_strKodierung);
}

void Viakat2Db::BereiteUeberschreibenVor(SQLVerbindung* verbindung, Fortschrittswaechter* waechter)
{
    if (m_pDbMetadaten == nullptr)
        m_pDbMetadaten = verbindung->getDbMetadaten(true);
    Text kodierung;
    m_pDbMetadaten->Verbinde(verbindung, kodierung);
    m_strKodierung = kodierung;
    m_bUeberschreiben = true;
    BereiteDatenbankVor(verbindung, waechter);
}

void Viakat2Db::VerbindeMetadaten(SQLVerbindung* verbindung)
{
    if (m_pDbMetadaten == nullptr)
        m_pDbMetadaten = verbindung->getDbMetadaten(true);
    Text kodierung;
    m_pDbMetadaten->Verbinde(verbindung, kodierung);
}

} // namespace Verdil
