// The driver of one whole transfer of a dataset into a SpatiaLite database: the
// order of connection, metadata, control settings, preparation, identification,
// deletion of replaced rows, the objects and indexes, all inside one frame on
// the working connection, so that a transfer that fails leaves the database as
// it was; then the follow-up scripts, once the data are committed.

#include "sql/Viakat2Spatialite.h"

#include "AufzaehlungenUmgebung.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "DateiAusgabe.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speichernamen.h"
#include "sql/Steuerparameter.h"
#include "structured_exception.h"

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

namespace {

// Gives the process-wide geometry-message setting its old value back on every
// way out of a transfer.
class Geometriemeldungen {
public:
    Geometriemeldungen() : m_bVorher(Umgebung::GibEinstellung<bool>(es_Geometriemeldungen)) {}
    ~Geometriemeldungen() { Umgebung::SetzeEinstellung<bool>(es_Geometriemeldungen, m_bVorher); }
    Geometriemeldungen(Geometriemeldungen const&) = delete;
    Geometriemeldungen& operator=(Geometriemeldungen const&) = delete;

private:
    bool m_bVorher;
};

} // namespace

std::vector<void*> Viakat2Spatialite::Uebertrage(Datenbestand* bestand, Liste<Text> const* optionen,
                                                 Fortschrittswaechter* waechter, Abbruchsignal* abbruch)
{
    std::vector<void*> const ergebnis;
    m_bAbgebrochen = false;
    m_bFehlgeschlagen = false;
    m_bSkripteAusstehend = false;
    Text const option = optionen != nullptr && optionen->size() != 0 ? *optionen->begin() : Text();
    bool profilNoetig = option.lower().find(Text(N::kOptionProfil)) != Text::npos;
    bool const steuerdatei = option.lower().find(Text(N::kOptionSteuerdatei)) != Text::npos;
    Profil* profil = nullptr;
    SQLVerbindung* verbindung = nullptr;
    if (m_Parameter.size() > 1 && m_Parameter[1] != nullptr)
        bestand = static_cast<Datenbestand*>(m_Parameter[1]);
    if (m_Parameter.size() > 3)
        profil = static_cast<Profil*>(m_Parameter[3]);
    if (m_Parameter.size() > 5)
        verbindung = static_cast<SQLVerbindung*>(m_Parameter[5]);
    if (bestand == nullptr) {
        MeldeSpeicher(Text(M::kKeinBestand), mt_info);
        Scheitere();
        return ergebnis;
    }
    if (m_pDbMetadaten == nullptr && verbindung != nullptr)
        m_pDbMetadaten = verbindung->getDbMetadaten(true);
    if (verbindung == nullptr && m_pDbMetadaten != nullptr)
        verbindung = m_pDbMetadaten->getVerbindung();
    Geometriemeldungen geometriemeldungen;
    if (steuerdatei) {
        // Nothing names a control file to a transfer: the path stays empty.
        MeldeSpeicher(Text(M::kKeineSteuerdatei), mt_info);
        Scheitere();
        return ergebnis;
    }
    if (profilNoetig && profil == nullptr) {
        MeldeSpeicher(Text(M::kKeinProfilAusgewaehlt), mt_info);
        Scheitere();
        return ergebnis;
    }
    auto* vorlage = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (vorlage == nullptr || m_pDbMetadaten == nullptr) {
        MeldeSpeicher(Text(M::kVerbindungFehler), mt_info);
        Scheitere();
        return ergebnis;
    }

    SpatialiteVerbindung* arbeit = SpatialiteVerbindung::ErzeugeSLVerbindung(vorlage);
    Ausgabe* protokoll = nullptr;
    bool rahmen = false;
    // The closing work: the frame keeps what the transfer wrote only when it
    // did not fail; the connection goes back and the metadata to the connection
    // it came with.
    auto const schliesse = [&](bool vollstaendig) {
        // A transfer that did not wake its time stamps again is undone, and
        // its dropped triggers with it.
        m_NachTabelle = nullptr;
        arbeit->VergissZeitstempel();
        if (rahmen && !arbeit->BeendeRahmen(!m_bFehlgeschlagen)) {
            if (!m_bFehlgeschlagen)
                MeldeSpeicher(Text(M::kUebernahmeFehler) + arbeit->getLetzteFehlermeldung(), mt_warnung);
            m_bFehlgeschlagen = true;
        }
        if (m_bFehlgeschlagen && rahmen)
            MeldeSpeicher(Text(M::kUnveraendert), mt_warnung);
        // The data are committed unless the frame lay in a transaction of the
        // caller's, who runs the scripts once it has committed.
        if (m_bSkripteAusstehend && (m_bFehlgeschlagen || !vollstaendig))
            m_bSkripteAusstehend = false;
        if (m_bSkripteAusstehend && !arbeit->IstInTransaktion()) {
            m_bSkripteAusstehend = false;
            FuehreSkripteAus(arbeit);
        }
        m_pDbMetadaten->setVerbindung(verbindung);
        if (protokoll != nullptr) {
            arbeit->setProtokoll(nullptr);
            protokoll->Vernichte();
        }
        arbeit->Trenne();
        arbeit->Vernichte();
        if (!vollstaendig)
            return;
        MeldeFortschritt(waechter, 0, ft_ende);
        MeldeStatus(Text());
        if (m_bAbgebrochen)
            MeldeSpeicher(Text(M::kEntladenAbgebrochen), mt_warnung);
        MeldeSpeicher(Text(M::kUebertragungBeendet) + Datum::Zeitstempel(), mt_info);
    };
    try {
        rahmen = arbeit->BeginneRahmen();
        if (!rahmen) {
            MeldeSpeicher(Text(M::kVerbindungFehler), mt_info);
            Scheitere();
        } else {
            Umgebung::SetzeEinstellung<bool>(es_Geometriemeldungen, false);
            MeldeStatus(Text(M::kBereiteUebertragungVor));
            MeldeSpeicher(Text(M::kBeginneUebertragung) + Datum::Zeitstempel(), mt_info);
            MeldeFortschritt(waechter, 0, ft_start);
            Steuerparameter steuer(arbeit->getBeschreibung(), 0);
            if (!UebertrageImRahmen(arbeit, bestand, waechter, abbruch, steuer, protokoll))
                Scheitere();
        }
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_warnung);
        Scheitere();
    } catch (structured_exception const& e) {
        MeldeSpeicher(GibMeldung(&e), mt_warnung);
        Scheitere();
    } catch (AusnahmeBehaelter const&) {
        // Reported by the converter; what the transfer wrote goes all the same.
        Scheitere();
        schliesse(false);
        throw;
    }
    schliesse(true);
    return ergebnis;
}

bool Viakat2Spatialite::UebertrageImRahmen(SQLVerbindung* arbeit, Datenbestand* bestand,
                                           Fortschrittswaechter* waechter, Abbruchsignal* abbruch,
                                           Steuerparameter& steuer, Ausgabe*& protokoll)
{
    Text kodierung;
    bool const verbunden = m_pDbMetadaten->Verbinde(arbeit, kodierung);
    m_strKodierung = kodierung;
    Liste<Text> const kodierungen = m_pDbMetadaten->getSteuerwerte(Text(N::kStEncoding));
    if (kodierungen.size() != 0)
        m_strKodierung = kodierungen.back().lower();

    Version const* datenbankversion = verbunden ? m_pDbMetadaten->getViakatVersion() : nullptr;
    Version const* version = &bestand->GibVersion();
    Text const versionstext = version->GibText(false);
    bool versionBekannt = m_pDbMetadaten->getZwischentabelleVorhanden();
    if (m_pDbMetadaten->getAltesFormat()) {
        for (Version const* gespeichert :
             m_pDbMetadaten->gibVersionen(Text(N::kZwischentabelle), m_strKodierung)) {
            versionBekannt = versionBekannt || gespeichert->GibText(false) == versionstext;
            gespeichert->Vernichte();
        }
    }

    steuer.SetzeExpress(version->GibModellierung() == mod_express);
    steuer.SetzeDimension(m_pDbMetadaten->getDimension());
    steuer.LiesAusMetadaten(m_pDbMetadaten, m_nEpsg);
    if (steuer.IstAbgebrochen()) {
        MeldeSpeicher(Text(M::kUebertragungAbgebrochenBenutzer), mt_info);
        return false;
    }
    m_pDbMetadaten->setDimension(steuer.GibDimension());
    m_nEpsg = steuer.GibKoordRefSys();
    m_strKodierung = steuer.GibKodierung();
    m_bGenerischeGeometrie = steuer.GibGenerischeGeometrie();
    m_bExpress = steuer.GibExpress();
    m_bUeberschreiben = steuer.GibUeberschreiben();
    m_bSammeltransaktionen = m_bUeberschreiben;
    if (steuer.IstProtokollAktiv()) {
        protokoll = DateiAusgabe::Erzeuge(steuer.GibProtokoll());
        static_cast<SpatialiteVerbindung*>(arbeit)->setProtokoll(protokoll);
    }

    if (!LegeZwischentabelleAn(arbeit, versionBekannt, version))
        return false;
    m_pDbMetadaten->setViakatVersion(datenbankversion != nullptr ? datenbankversion : version);
    if (m_pDbMetadaten->getAltesFormat())
        m_Tabellen = m_pDbMetadaten->gibObjektarten(m_pDbMetadaten->getViakatVersion(),
                                                    Text(N::kZwischentabelle), true, m_strKodierung);
    if (!LegeDiensttabellenAn(arbeit) || !BereiteDatenbankVor(arbeit, waechter))
        return false;

    m_pDbMetadaten->setViakatVersion(version);
    m_pDbMetadaten->setAltesFormat(false);
    m_pDbMetadaten->Schreibe(m_strKodierung);
    // SpatiaLite's per-row time stamps rest while the rows are written, and
    // those of tables made on the way too; they are set once at the end.
    auto* sl = static_cast<SpatialiteVerbindung*>(arbeit);
    if (!sl->LegeZeitstempelStill())
        return false;
    // On the working connection, which notes the rows (a table made through
    // another one shares its handle).
    m_NachTabelle = [sl](SQLVerbindung*) { sl->LegeZeitstempelStill(); };
    if (arbeit->getTransaktion() != nullptr)
        arbeit->CommitTransaktion();
    arbeit->BeginneTransaktion();
    if (!IdentifiziereObjekte(arbeit, bestand))
        return false;
    arbeit->CommitTransaktion();
    if (!LoescheErsetzteRelationen(arbeit))
        return false;
    if (!UebertrageObjekte(arbeit, &steuer, bestand, version, waechter, abbruch) ||
        !LoescheAbhaengigeObjekte(arbeit))
        return false;
    if (arbeit->getTransaktion() != nullptr)
        arbeit->CommitTransaktion();
    arbeit->BeginneTransaktion();
    ErzeugeIndizes(arbeit, waechter, abbruch);
    arbeit->CommitTransaktion();
    m_NachTabelle = nullptr;
    if (!sl->BelebeZeitstempel())
        return false;
    // A failing script must not undo the data: the scripts run after the
    // frame has been committed.
    m_bSkripteAusstehend = true;
    return true;
}

bool Viakat2Spatialite::FuehreAusstehendeSkripteAus(SQLVerbindung* verbindung)
{
    if (!m_bSkripteAusstehend || verbindung == nullptr)
        return true;
    m_bSkripteAusstehend = false;
    return FuehreSkripteAus(verbindung);
}

} // namespace Verdil
