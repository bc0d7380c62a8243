// The service tables of a storage database that the writer makes: the
// object-number sequence, the head-data and from/to tables, and the relation
// table with its indexes.

#include "sql/Viakat2Db.h"

#include "Version.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speichernamen.h"
#include "sql/SqlDialekt.h"
#include "sql/Tabellenanweisungen.h"

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

// Works down the three definitions in a fixed order and stops at the first one that fails, after
// its message; what was made before stays. A table the metadata already reports as present is
// skipped, because the && never reaches DatenAendern. The relation table is not among them:
// LegeZwischentabelleAn makes it.
bool Viakat2Db::LegeDiensttabellenAn(SQLVerbindung* verbindung)
{
    if (!m_pDbMetadaten->getOidSequenzVorhanden() &&
        verbindung->DatenAendern(ErzeugeOidSequenzdefinition(m_pDbMetadaten, m_strKodierung)) < 0) {
        MeldeSpeicher(Text(M::kSequenzAnlegen), mt_info);
        return false;
    }
    if (!m_pDbMetadaten->getKopfdatentabelleVorhanden() &&
        verbindung->DatenAendern(ErzeugeKopfdatendefinition(m_pDbMetadaten, m_strKodierung)) < 0) {
        MeldeSpeicher(Text(M::kKopfdatenAnlegen), mt_info);
        return false;
    }
    if (!m_pDbMetadaten->getVonNachTabelleVorhanden() &&
        verbindung->DatenAendern(ErzeugeVonNachDefinition(m_pDbMetadaten, m_strKodierung)) < 0) {
        MeldeSpeicher(Text(M::kVonNachAnlegen), mt_info);
        return false;
    }
    return true;
}

bool Viakat2Db::LegeZwischentabelleAn(SQLVerbindung* verbindung, bool vorhanden, Version const* version)
{
    m_Indexanweisungen.clear();
    // The table made is always the one without suffix.
    bool const altesFormat = m_pDbMetadaten->getAltesFormat();
    // The old format would put the version suffix into the generated name, so it is switched off
    // just for this call. It must be back before GibVersionssuffix runs below, since the table to
    // be dropped may still carry the suffix.
    m_pDbMetadaten->setAltesFormat(false);
    Text indizes, entfernungen;
    Text const tabelle =
        ErzeugeZwischentabellendefinition(m_pDbMetadaten, version, m_strKodierung, indizes, entfernungen);
    m_pDbMetadaten->setAltesFormat(altesFormat);
    Text const klausel(m_pDbMetadaten->GibDatenbankTyp() == db_server ? " CASCADE;" : ";");

    if (vorhanden && m_bUeberschreiben) {
        // From here on the table counts as missing, so the creation below runs even when the name
        // lookup finds nothing to drop.
        vorhanden = false;
        Text const alt = Text(N::kZwischentabelle) + GibVersionssuffix(m_pDbMetadaten, version);
        m_pDbMetadaten->LiesTabellennamen(m_strKodierung);
        if (m_pDbMetadaten->ExistiertTabelle(alt, m_strKodierung)) {
            Zeitzugabe zugabe(verbindung);
            if (verbindung->DatenAendern(Speicheranweisung::Tabellenloeschung(
                    GibQualifiziertenNamen(m_pDbMetadaten, alt), klausel)) < 0) {
                MeldeSpeicher(Text(M::kRelationenLoeschen), mt_info);
                return false;
            }
        }
    }
    // Without overwriting, an existing table is kept as it is, and no index statement is left for
    // ErzeugeIndizes.
    if (vorhanden)
        return true;
    Text text = tabelle;
    if (m_bUeberschreiben) {
        // The indexes are made once the table is filled.
        m_Indexanweisungen.clear();
        m_Indexanweisungen.push_back(indizes);
    } else {
        // Here the indexes run with the table in one call, so a failure that call returns ends the
        // method with false.
        text += Text("\n") + indizes;
    }
    if (verbindung->DatenAendern(text) < 0) {
        MeldeSpeicher(Text(M::kRelationenAnlegen), mt_info);
        return false;
    }
    return true;
}

} // namespace Verdil
