// The SpatiaLite connection: its factories, opening and closing through the
// pool, the preparation of a new database file, and its accessors. The
// statements and transactions are in SpatialiteVerbindungAnweisungen.cpp.

#include "sql/SpatialiteVerbindung.h"

#include "AlsText.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Liste.h"
#include "Sync.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "sql/Anweisungsspeicher.h"
#include "sql/DbMetadaten.h"
#include "sql/SpatialiteAbfrage.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpatialiteVerbindungspool.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichermeldungen.h"
#include "sql/Speichernamen.h"
#include "structured_exception.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace Verdil {

namespace M = Speichermeldung;
namespace N = Speichername;

namespace {

Sync::CriticalRegion& Fabriksperre()
{
    static Sync::CriticalRegion sperre;
    return sperre;
}

} // namespace

SpatialiteVerbindung::SpatialiteVerbindung() = default;

SpatialiteVerbindung::SpatialiteVerbindung(Text const& datenbank) : m_strDatenbank(datenbank)
{
}

SpatialiteVerbindung::~SpatialiteVerbindung()
{
    // An abandoned transaction would otherwise go on in the next user of the
    // handle; closing the handle would roll it back all the same.
    if (m_bTransaktionOffen && m_pTransaktion != nullptr)
        m_pTransaktion->Rollback();
    VergissZeitstempel();
    Benutzerkreis::Wechsle<Ausgabe>(m_pProtokoll, nullptr, this);
    delete m_pTransaktion;
    delete m_pAbfrage;
    m_pAbfrage = nullptr;
    if (m_pHandle != nullptr && !SpatialiteVerbindungspool::IstBeendet())
        SpatialiteVerbindungspool::Freigeben(this);
}

Text SpatialiteVerbindung::GibKlassenname() const
{
    return Text(M::kKlassenname);
}

SQLVerbindung* SpatialiteVerbindung::Erzeuge(Text const& datenbank)
{
    Sync::RegionLock sperre(&Fabriksperre());
    return new SpatialiteVerbindung(datenbank);
}

SpatialiteVerbindung* SpatialiteVerbindung::GibSLVerbindung()
{
    return new SpatialiteVerbindung();
}

SpatialiteVerbindung* SpatialiteVerbindung::ErzeugeSLVerbindung(SpatialiteVerbindung const* vorlage)
{
    auto* kopie = new SpatialiteVerbindung();
    if (vorlage == nullptr)
        return kopie;
    kopie->m_pMetadaten = vorlage->m_pMetadaten;
    kopie->m_strServer = vorlage->m_strServer;
    kopie->m_strDatenbank = vorlage->m_strDatenbank;
    kopie->m_strSchema = vorlage->m_strSchema;
    kopie->m_nPort = vorlage->m_nPort;
    kopie->m_strBenutzer = vorlage->m_strBenutzer;
    kopie->m_strKennwort = vorlage->m_strKennwort;
    kopie->m_bVerbose = vorlage->m_bVerbose;
    kopie->m_bNurLesen = vorlage->m_bNurLesen;
    kopie->m_nTimeout = vorlage->m_nTimeout;
    kopie->SetzeVerbindungsnummer(vorlage->GibVerbindungsnummer());
    kopie->setProtokoll(vorlage->m_pProtokoll);
    kopie->m_bAbfragenProtokollieren = vorlage->m_bAbfragenProtokollieren;
    if (vorlage->IstInTransaktion()) {
        // The copy works inside the template's transaction. It keeps its
        // statements in a store of its own, not in the handle's: the template
        // may be reading one of those.
        kopie->m_pHandle = vorlage->m_pHandle;
        kopie->m_pSpatialiteCache = vorlage->m_pSpatialiteCache;
        kopie->m_pAnweisungen = new Anweisungsspeicher();
        kopie->m_bGeliehen = true;
        kopie->m_bInitialisiert = true;
        return kopie;
    }
    if (vorlage->m_pHandle != nullptr) {
        try {
            kopie->SLOeffne(kopie->m_strServer, kopie->m_strDatenbank, kopie->m_nPort, kopie->m_strBenutzer,
                            kopie->m_strKennwort);
        } catch (...) {
            kopie->Vernichte();
            throw;
        }
    }
    return kopie;
}

SpatialiteVerbindung* SpatialiteVerbindung::ErzeugeSLVerbindung(DbMetadaten* metadaten)
{
    if (metadaten == nullptr)
        return nullptr;
    auto* verbindung = new SpatialiteVerbindung();
    verbindung->m_pMetadaten = metadaten;
    verbindung->m_strSchema = metadaten->getDbSchema();
    char const* const schluessel[] = {N::kStServer,   N::kStDatenbank, N::kStPort,
                                      N::kStBenutzer, N::kStKennwort,  N::kStVerbose};
    Text werte[6];
    bool vollstaendig = true;
    for (int i = 0; i < 6 && vollstaendig; ++i) {
        Liste<Text> const liste = metadaten->getSteuerwerte(Text(schluessel[i]));
        vollstaendig = liste.size() != 0;
        if (vollstaendig)
            werte[i] = liste.back();
    }
    try {
        if (vollstaendig) {
            verbindung->m_bVerbose = IstWahrwort(werte[5]);
            if (verbindung->SLOeffne(werte[0], werte[1], std::atoi(werte[2].c_str()), werte[3], werte[4]))
                return verbindung;
        }
    } catch (...) {
        verbindung->Vernichte();
        throw;
    }
    verbindung->Vernichte();
    return nullptr;
}

void SpatialiteVerbindung::EntferneDatenbank(Text const& datei)
{
    SpatialiteVerbindungspool::EntferneDatei(datei);
}

Text SpatialiteVerbindung::ErzeugeNachbardatei(Text const& datei, bool& anOrt)
{
    return SpatialiteVerbindungspool::ErzeugeNachbardatei(datei, anOrt);
}

void SpatialiteVerbindung::ErsetzeDatenbank(Text const& quelle, Text const& ziel)
{
    SpatialiteVerbindungspool::ErsetzeDatei(quelle, ziel);
}

void SpatialiteVerbindung::UebertrageDatenbank(Text const& quelle, Text const& ziel)
{
    SpatialiteVerbindungspool::UebertrageDatei(quelle, ziel);
}

bool SpatialiteVerbindung::SLOeffne(Text const& server, Text const& datenbank, int port, Text const& benutzer,
                                    Text const& kennwort)
{
    auto const merke = [&] {
        m_strServer = server;
        m_strDatenbank = datenbank;
        m_nPort = port;
        m_strBenutzer = benutzer;
        m_strKennwort = kennwort;
    };
    if (!m_bInitialisiert) {
        if (m_pHandle == nullptr) {
            merke();
            SpatialiteVerbindungspool::Verbinde(this);
        }
        m_bInitialisiert = true;
    }
    if (m_pHandle == nullptr) {
        merke();
        SpatialiteVerbindungspool::Verbinde(this);
    }
    if (m_pHandle != nullptr) {
        if (m_bVerbose)
            MeldeSpeicher(Text(M::kVerbundenMit) + m_strDatenbank, mt_info);
        m_strLetzterFehler = Text();
        return true;
    }
    MeldeSpeicher(Text(M::kVerbindungMitDatenbank) + m_strDatenbank + Text(M::kVerbindungAbgebrochen) +
                      Text("\n") + m_strLetzterFehler,
                  mt_fehler);
    return false;
}

bool SpatialiteVerbindung::SLOeffne()
{
    Text const server = m_strServer, datenbank = m_strDatenbank, benutzer = m_strBenutzer,
               kennwort = m_strKennwort;
    return SLOeffne(server, datenbank, m_nPort, benutzer, kennwort);
}

bool SpatialiteVerbindung::SLOeffneDatei(Text const& datei)
{
    return SLOeffne(Text(N::kStandardServer), datei, N::kStandardPort, Text(N::kStandardBenutzer),
                    Umgebung::GibDatenbankKennwort());
}

bool SpatialiteVerbindung::SLOeffneDateiLesend(Text const& datei)
{
    // Only an unopened connection changes its kind: a handle it holds stays
    // what it is.
    if (m_pHandle == nullptr)
        m_bNurLesen = true;
    return SLOeffneDatei(datei);
}

void SpatialiteVerbindung::Schliesse()
{
    // Also ends the current statement: left open, it would belong to whoever
    // takes the handle next.
    VergissZeitstempel();
    SpatialiteVerbindungspool::Freigeben(this);
}

void SpatialiteVerbindung::Trenne()
{
    if (m_pHandle == nullptr)
        return;
    // The handle's next user hears nothing of this connection's noting.
    VergissZeitstempel();
    BeendeAbfrage();
    SpatialiteVerbindungspool::Freigeben(this);
}

void SpatialiteVerbindung::VerbindeNeu()
{
    if (m_pHandle == nullptr)
        return;
    Trenne();
    SLOeffne();
}

bool SpatialiteVerbindung::TesteVerbindung(Text const& server, Text const& datenbank, int port,
                                           Text const& benutzer, Text const& kennwort)
{
    if (m_pHandle != nullptr)
        return true;
    if (datenbank.size() != 0) {
        m_strServer = server;
        m_strDatenbank = datenbank;
        m_nPort = port;
        m_strBenutzer = benutzer;
        m_strKennwort = kennwort;
        SpatialiteVerbindungspool::Verbinde(this);
        if (m_pHandle != nullptr) {
            SpatialiteVerbindungspool::Freigeben(this);
            m_strLetzterFehler = Text();
            return true;
        }
    }
    MeldeSpeicher(Text(M::kTestDerVerbindung) + datenbank + Text(M::kTestFehlgeschlagen), mt_debug);
    return false;
}

void SpatialiteVerbindung::SchliesseEndgueltig()
{
    BeendeAbfrage();
    if (GibVerbindungsnummer() >= 0)
        SpatialiteVerbindungspool::SchliesseAlle(this);
    // A handle the pool does not hold is closed on its way back; the cache went
    // with the handle.
    if (m_pHandle != nullptr)
        SpatialiteVerbindungspool::Freigeben(this);
    m_pSpatialiteCache = nullptr;
}

void SpatialiteVerbindung::InitialisiereSpatialite()
{
    if (m_bInitialisiert || m_pHandle == nullptr)
        return;
    auto const fehlschlag = [this](char const* ausnahme, Text grund = Text()) {
        if (grund.size() == 0)
            grund = Fehlertext();
        Text const fehler = Text(M::kSQLiteMeldung) + grund;
        BeendeAbfrage();
        MeldeSpeicher(Text(M::kInitVerwaltung) + fehler, mt_warnung);
        throw FehlerLesen(Text(ausnahme) + fehler, at_FehlerAufbau, mt_fehler, nullptr);
    };
    DatenAendern(Text(Speicheranweisung::kFremdschluessel));
    SQLAbfrage* abfrage = DatenLesen(Speicheranweisung::Tabellenzaehlung(Text(N::kSpatialRefSys)), Text());
    if (IstFehlerhaft(abfrage))
        fehlschlag(M::kInitErweiterung);
    // A reader finds the metadata tables or goes without them: it never
    // writes. The query has shown that the file is a database.
    if (m_bNurLesen) {
        BeendeAbfrage();
        m_bInitialisiert = true;
        return;
    }
    while (abfrage->Schritt()) {
        SQLAbfrage::eSpeicherklasse const klasse = abfrage->GibSpeicherklasse(0);
        int64_t const anzahl = klasse == SQLAbfrage::sk_null ? 0
            : klasse == SQLAbfrage::sk_ganzzahl              ? abfrage->LiesGanzzahl64(0)
                                                             : -1;
        if (anzahl == 1) {
            MeldeSpeicher(Text(M::kWiedergefunden), mt_debug);
            continue;
        }
        if (anzahl != 0) {
            MeldeSpeicher(Text(M::kNichtWiedergefunden), mt_debug);
            continue;
        }
        BeendeAbfrage();
        // The first failure is the one to tell (a full disk, not the rollback
        // that follows it); a transaction SQLite rolled back itself is not
        // rolled back again.
        auto const scheitere = [&, this] {
            Text const grund = ErsterFehler();
            BeendeAbfrage();
            if (sqlite3_get_autocommit(m_pHandle) == 0)
                sqlite3_exec(m_pHandle, Speicheranweisung::kRollback, nullptr, nullptr, nullptr);
            fehlschlag(M::kInitVerwaltung, grund);
        };
        if (sqlite3_exec(m_pHandle, Speicheranweisung::kBegin, nullptr, nullptr, nullptr) != SQLITE_OK)
            fehlschlag(M::kInitVerwaltung);
        SQLAbfrage* init = DatenLesen(Text(Speicheranweisung::kInitSpatialMetaData), Text());
        if (IstFehlerhaft(init))
            scheitere();
        MeldeSpeicher(Text(M::kInitialisiere), mt_debug, pt_statuszeilen);
        MeldeSpeicher(Text(M::kInitialisiere), mt_debug);
        // SpatiaLite answers 1 when the tables were made and 0 when not (a file
        // that cannot be written): a 0 is a failure, not a success.
        bool erfolg = false;
        while (init->Schritt()) {
            if (init->GibSpeicherklasse(0) == SQLAbfrage::sk_ganzzahl) {
                int64_t const status = init->LiesGanzzahl64(0);
                erfolg = status == 1;
                MeldeSpeicher(Text(M::kAusgefuehrtMitStatus) + AlsText(static_cast<long long>(status)),
                              mt_debug);
            } else {
                bool istNull = false;
                MeldeSpeicher(Text(M::kTextzeile) + init->LiesText(0, istNull), mt_debug);
            }
        }
        // A transaction that is gone was rolled back by SQLite after a failure
        // SpatiaLite did not see; the statements after it ran on their own.
        if (!init->IstFehlerfrei() || !erfolg || sqlite3_get_autocommit(m_pHandle) != 0)
            scheitere();
        BeendeAbfrage();
        if (sqlite3_exec(m_pHandle, Speicheranweisung::kCommit, nullptr, nullptr, nullptr) != SQLITE_OK)
            scheitere();
        MeldeSpeicher(Text(M::kInitialisiert), mt_debug);
        MeldeSpeicher(Text(), mt_debug, pt_statuszeilen);
        break;
    }
    if (m_pAbfrage != nullptr && m_pAbfrage->GibAnweisung() != nullptr && !m_pAbfrage->IstFehlerfrei())
        fehlschlag(M::kInitErweiterung);
    BeendeAbfrage();
    m_bInitialisiert = true;
}

DbMetadaten* SpatialiteVerbindung::getDbMetadaten(bool erzeugen)
{
    if (m_pMetadaten == nullptr && erzeugen) {
        m_pMetadaten = SpatialiteMetadaten::Erzeuge();
        m_pMetadaten->setVerbindung(this);
    }
    return m_pMetadaten;
}

SQLVerbindung* SpatialiteVerbindung::Kopiere()
{
    return ErzeugeSLVerbindung(this);
}

void SpatialiteVerbindung::setProtokoll(Ausgabe* protokoll)
{
    // The connection hears when the channel goes (Austragen).
    if (Ausgabe* alt = Benutzerkreis::Wechsle(m_pProtokoll, protokoll, this))
        alt->Schliesse();
}

void SpatialiteVerbindung::Austragen(VerdilObjekt* objekt)
{
    Benutzerkreis::Vergiss(objekt, m_pProtokoll);
    SQLVerbindung::Austragen(objekt);
}

Text SpatialiteVerbindung::GibBeschreibung() const
{
    return Text(M::kKlassenname);
}

Text SpatialiteVerbindung::getBeschreibung() const
{
    bool const leer = trim(m_strDatenbank, 0).size() == 0;
    return Text(M::kBeschreibung) + (leer ? Text(M::kUnbekannt) : m_strDatenbank);
}

Text SpatialiteVerbindung::Fehlertext() const
{
    char const* meldung = m_pHandle != nullptr ? sqlite3_errmsg(m_pHandle) : nullptr;
    return TextAusSQLite(meldung, meldung != nullptr ? std::string_view(meldung).size() : 0);
}

Text SpatialiteVerbindung::ErsterFehler() const
{
    // SQLite's text is that of the last statement, which after a failed write
    // is often a rollback's; the failed system call says what happened.
    int const system = m_pHandle != nullptr ? sqlite3_system_errno(m_pHandle) : 0;
    if (system == 0)
        return Fehlertext();
    return Text(std::error_code(system, std::generic_category()).message().c_str());
}

Text SpatialiteVerbindung::EntferneClientEncoding(Text const& anweisung)
{
    std::string const s = anweisung.AlsString();
    static constexpr std::string_view kPraefix = "set client_encoding";
    if (s.size() < kPraefix.size())
        return anweisung;
    for (std::size_t i = 0; i < kPraefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != kPraefix[i])
            return anweisung;
    // The prefix ends at the first ";" outside a literal; a doubled quote inside
    // a literal does not end it.
    bool literal = false;
    for (std::size_t i = kPraefix.size(); i < s.size(); ++i) {
        if (s[i] == '\'')
            literal = !literal;
        else if (s[i] == ';' && !literal)
            return Text(s.substr(i + 1));
    }
    return anweisung;
}

} // namespace Verdil
