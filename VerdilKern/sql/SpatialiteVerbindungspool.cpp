#include "sql/SpatialiteVerbindungspool.h"

#include "AlsText.h"
#include "Ausnahmen.h"
#include "Sync.h"
#include "Umgebung.h"
#include "VerdilObjekt.h"
#include "base/Transkription.h"
#include "sql/Anweisungsspeicher.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speicherbericht.h"
#include "platform/Nachbardatei.h"
#include "sql/Speichermeldungen.h"

#include <sqlite3.h>
// SpatiaLite's header needs SQLite's first.
#include <spatialite.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Verdil {

namespace M = Speichermeldung;

namespace {

constexpr std::size_t kZuwachs = 10;

struct Platz {
    sqlite3* handle = nullptr;
    void* cache = nullptr;
    // The connection number; negated while the handle waits (SpatiaLite's
    // numbering, for the tests), and the state itself, since 0 is a number too.
    int nummer = 0;
    bool wartend = false;
    // A read-only handle goes only to a connection that reads only, and the
    // other way round.
    bool nurLesen = false;
    // The file the handle was opened on, as an absolute path: a handle goes only
    // to a connection of the same file, and a file is removed only once no
    // handle holds it.
    std::string datei;
    std::unique_ptr<Anweisungsspeicher> anweisungen;
};

// Closes a handle: its statements first, since SQLite keeps a handle with open
// statements open, then the handle, then the SpatiaLite cache that belonged to
// it.
void SchliesseHandle(sqlite3* handle, void* cache, Anweisungsspeicher* anweisungen)
{
    if (anweisungen != nullptr)
        anweisungen->Leere();
    if (handle != nullptr) {
        while (sqlite3_stmt* offen = sqlite3_next_stmt(handle, nullptr))
            sqlite3_finalize(offen);
        if (sqlite3_close(handle) != SQLITE_OK)
            sqlite3_close_v2(handle);
    }
    if (cache != nullptr)
        spatialite_cleanup_ex(cache);
}

void Leere(Platz& platz)
{
    SchliesseHandle(platz.handle, platz.cache, platz.anweisungen.get());
    platz = Platz();
}

// Set when the pool has gone at unload: a connection destroyed later must not
// reach it.
std::atomic<bool> g_bPoolBeendet{false};

struct Pool {
    Sync::CriticalRegion sperre;
    std::vector<Platz> plaetze;
    // The guard of the library's lifetime: SpatiaLite has been started (once,
    // with the first handle) and is shut down once at unload, after every handle
    // is closed.
    bool spatialiteGestartet = false;

    Pool() : plaetze(kZuwachs) {}
    ~Pool()
    {
        g_bPoolBeendet = true;
        for (Platz& platz : plaetze)
            Leere(platz);
        if (spatialiteGestartet)
            spatialite_shutdown();
    }
};

Pool& GibPool()
{
    static Pool pool;
    return pool;
}

// The two byte forms of a database name: the UTF-8 form, which new files get,
// and the name's own bytes. An existing file of the own bytes is preferred when
// none of the UTF-8 form exists.
std::pair<std::string, std::string> Pfadformen(Text const& datenbank)
{
    std::string const roh = datenbank.AlsString();
    std::string utf8;
    HaengeUtf8An(utf8, roh);
    std::error_code fehler;
    if (utf8 != roh && !std::filesystem::exists(utf8, fehler) && std::filesystem::exists(roh, fehler))
        return {roh, utf8};
    return {utf8, roh};
}

std::string Dateischluessel(std::string const& pfad)
{
    std::error_code fehler;
    std::filesystem::path const absolut = std::filesystem::weakly_canonical(pfad, fehler);
    return fehler ? pfad : absolut.string();
}

// Before one database file takes the place of another or is written into it:
// no connection of the process may use either, and their waiting handles go.
// Under the pool's lock.
void RaeumeDateien(Pool& pool, std::string const& von, std::string const& nach, Text const& ziel)
{
    std::string const schluessel[] = {Dateischluessel(von), Dateischluessel(nach)};
    auto const betroffen = [&](Platz const& platz) {
        return platz.handle != nullptr && (platz.datei == schluessel[0] || platz.datei == schluessel[1]);
    };
    for (Platz const& platz : pool.plaetze)
        if (betroffen(platz) && !platz.wartend)
            throw FehlerEntfernen(Text(M::kDieDatenbank) + ziel + Text(M::kNochBenutzt), at_SchreibenVerboten,
                                  mt_fehler, nullptr);
    for (Platz& platz : pool.plaetze)
        if (betroffen(platz))
            Leere(platz);
}

} // namespace

int BerechneVerbindungsnummer(Text const& server, Text const& datenbank, Text const& port,
                              Text const& benutzer, Text const& kennwort)
{
    static unsigned int const primzahl = GroesstePrimzahl(100000);
    std::string bytes;
    for (Text const* teil : {&server, &datenbank, &port, &benutzer, &kennwort})
        bytes += teil->AlsString();
    uint32_t summe = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        uint32_t wort = 0;
        for (std::size_t k = 0; k < 4 && i + k < bytes.size(); ++k)
            wort |= uint32_t(static_cast<unsigned char>(bytes[i + k])) << (8 * k);
        summe += wort;
    }
    return static_cast<int>(summe % primzahl);
}

sqlite3* SpatialiteVerbindungspool::Oeffne(Text const& server, Text const& datenbank, int,
                                           Text const& benutzer, Text const& kennwort, int, bool nurLesen,
                                           Text& fehler, std::string& datei)
{
    if (server.size() == 0 || datenbank.size() == 0 || benutzer.size() == 0 || kennwort.size() == 0)
        return nullptr;
    auto const [erste, zweite] = Pfadformen(datenbank);
    if (nurLesen) {
        std::error_code fehlt;
        if (!std::filesystem::exists(erste, fehlt) && !std::filesystem::exists(zweite, fehlt)) {
            fehler = Text(M::kDieDatenbank) + datenbank + Text(M::kNichtGefunden);
            return nullptr;
        }
    }
    int const art = nurLesen ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int code = SQLITE_OK;
    Text meldung;
    for (std::string const* pfad : {&erste, &zweite}) {
        if (pfad == &zweite && zweite == erste)
            break;
        sqlite3* handle = nullptr;
        code = sqlite3_open_v2(pfad->c_str(), &handle, art, nullptr);
        if (code == SQLITE_OK) {
            // No extension is loaded through SQL.
            sqlite3_db_config(handle, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
            datei = *pfad;
            return handle;
        }
        char const* text = sqlite3_errmsg(handle);
        meldung = Text(text != nullptr ? text : "");
        sqlite3_close(handle);
    }
    Text const umbruch = Umgebung::GibZeilenumbruch();
    fehler = Text(M::kOeffnenFehlgeschlagen) + umbruch + Text(M::kDatenbank) + datenbank + umbruch +
        Text(M::kFehlercode) + AlsText(code) + Text(M::kKommaSQLiteMeldung) + meldung;
    return nullptr;
}

void SpatialiteVerbindungspool::Verbinde(SpatialiteVerbindung* v)
{
    if (v == nullptr)
        return;
    Pool& pool = GibPool();
    Sync::RegionLock sperre(&pool.sperre);
    if (v->GibVerbindungsnummer() < 0)
        v->SetzeVerbindungsnummer(BerechneVerbindungsnummer(
            v->m_strServer, v->m_strDatenbank, AlsText(v->m_nPort), v->m_strBenutzer, v->m_strKennwort));
    int const nummer = v->GibVerbindungsnummer();
    // Different parameters may share a number; a handle goes only to the file
    // it was opened on.
    std::string const datei = Dateischluessel(Pfadformen(v->m_strDatenbank).first);
    std::size_t frei = pool.plaetze.size();
    for (std::size_t i = 0; i < pool.plaetze.size(); ++i) {
        Platz& platz = pool.plaetze[i];
        if (platz.handle == nullptr) {
            frei = std::min(frei, i);
            continue;
        }
        if (platz.wartend && std::abs(platz.nummer) == nummer && platz.datei == datei &&
            platz.nurLesen == v->m_bNurLesen) {
            platz.wartend = false;
            platz.nummer = nummer;
            v->m_pHandle = platz.handle;
            v->m_pSpatialiteCache = platz.cache;
            v->m_pAnweisungen = platz.anweisungen.get();
            v->m_bInitialisiert = true;
            return;
        }
    }
    if (frei == pool.plaetze.size())
        pool.plaetze.resize(pool.plaetze.size() + kZuwachs);

    MeldeSpeicher(Text(M::kVerbindeMit) + v->m_strDatenbank, mt_debug);
    std::string geoeffnet;
    sqlite3* handle = Oeffne(v->m_strServer, v->m_strDatenbank, v->m_nPort, v->m_strBenutzer,
                             v->m_strKennwort, v->m_nTimeout, v->m_bNurLesen, v->m_strLetzterFehler, geoeffnet);
    v->m_pHandle = handle;
    if (handle == nullptr)
        return;
    if (!pool.spatialiteGestartet) {
        spatialite_initialize();
        pool.spatialiteGestartet = true;
    }
    void* cache = spatialite_alloc_connection();
    spatialite_set_silent_mode(cache);
    v->m_pSpatialiteCache = cache;
    spatialite_init_ex(handle, cache, 0);
    // SpatiaLite sets a busy time-out of its own when it starts on a handle;
    // the environment's setting comes after it.
    sqlite3_busy_timeout(handle, static_cast<int>(Umgebung::m_nDatenbankTimeout));
    sqlite3_exec(handle, Speicheranweisung::kTemporaerImSpeicher, nullptr, nullptr, nullptr);
    try {
        // A connection prepares only its first handle; foreign keys are on for
        // every one.
        if (v->m_bInitialisiert)
            sqlite3_exec(handle, Speicheranweisung::kFremdschluessel, nullptr, nullptr, nullptr);
        v->InitialisiereSpatialite();
    } catch (...) {
        // A file that cannot be prepared keeps no handle open.
        v->BeendeAbfrage();
        SchliesseHandle(handle, cache, nullptr);
        v->m_pHandle = nullptr;
        v->m_pSpatialiteCache = nullptr;
        throw;
    }
    // The reports of the preparation may have reached a logger that connected
    // itself meanwhile and took the slot.
    if (frei >= pool.plaetze.size() || pool.plaetze[frei].handle != nullptr) {
        frei = 0;
        while (frei < pool.plaetze.size() && pool.plaetze[frei].handle != nullptr)
            ++frei;
        if (frei == pool.plaetze.size())
            pool.plaetze.resize(pool.plaetze.size() + kZuwachs);
    }
    Platz& platz = pool.plaetze[frei];
    platz.handle = handle;
    platz.cache = cache;
    platz.nummer = nummer;
    platz.wartend = false;
    platz.nurLesen = v->m_bNurLesen;
    platz.datei = Dateischluessel(geoeffnet);
    platz.anweisungen = std::make_unique<Anweisungsspeicher>();
    v->m_pAnweisungen = platz.anweisungen.get();
}

void SpatialiteVerbindungspool::Freigeben(SpatialiteVerbindung* v)
{
    if (v == nullptr || v->m_pHandle == nullptr)
        return;
    // A statement left open would reach the next user of the handle.
    v->BeendeAbfrage();
    if (v->m_bGeliehen) {
        // The handle goes on with the connection that lent it; the copy's own
        // statements go before it.
        delete v->m_pAnweisungen;
        v->m_pHandle = nullptr;
        v->m_pSpatialiteCache = nullptr;
        v->m_pAnweisungen = nullptr;
        v->m_bGeliehen = false;
        return;
    }
    Pool& pool = GibPool();
    Sync::RegionLock sperre(&pool.sperre);
    for (Platz& platz : pool.plaetze) {
        if (platz.handle != v->m_pHandle)
            continue;
        platz.nummer = -v->GibVerbindungsnummer();
        platz.wartend = true;
        v->m_pHandle = nullptr;
        v->m_pSpatialiteCache = nullptr;
        v->m_pAnweisungen = nullptr;
        return;
    }
    MeldeSpeicher(Text(M::kVerbindungMit) + v->m_strDatenbank + Text(M::kKlammerAuf) +
                      AlsText(static_cast<void*>(v->m_pHandle)) + Text(M::kKlammerZu) +
                      Text(M::kVorsorglichSchliessen),
                  mt_debug);
    SchliesseHandle(v->m_pHandle, v->m_pSpatialiteCache, nullptr);
    v->m_pHandle = nullptr;
    v->m_pSpatialiteCache = nullptr;
    v->m_pAnweisungen = nullptr;
}

void SpatialiteVerbindungspool::SchliesseAlle(SpatialiteVerbindung* v)
{
    // A lent handle is the lender's to close.
    if (v != nullptr && v->m_bGeliehen)
        Freigeben(v);
    Pool& pool = GibPool();
    Sync::RegionLock sperre(&pool.sperre);
    for (Platz& platz : pool.plaetze) {
        if (platz.handle == nullptr)
            continue;
        if (v != nullptr) {
            bool const eigener = platz.handle == v->m_pHandle;
            // A handle that another connection still uses would be closed under
            // its feet: it stays until it comes back.
            if (std::abs(platz.nummer) != v->GibVerbindungsnummer() || (!platz.wartend && !eigener))
                continue;
            if (eigener) {
                v->BeendeAbfrage();
                v->m_pHandle = nullptr;
                v->m_pAnweisungen = nullptr;
            }
            if (platz.cache == v->m_pSpatialiteCache)
                v->m_pSpatialiteCache = nullptr;
        }
        Leere(platz);
    }
}

void SpatialiteVerbindungspool::EntferneDatei(Text const& datei)
{
    Pool& pool = GibPool();
    Sync::RegionLock sperre(&pool.sperre);
    auto const formen = Pfadformen(datei);
    std::string const schluessel[] = {Dateischluessel(formen.first), Dateischluessel(formen.second)};
    auto const betroffen = [&](Platz const& platz) {
        return platz.handle != nullptr && (platz.datei == schluessel[0] || platz.datei == schluessel[1]);
    };
    for (Platz const& platz : pool.plaetze)
        if (betroffen(platz) && !platz.wartend)
            throw FehlerEntfernen(Text(M::kDieDatenbank) + datei + Text(M::kNochBenutzt),
                                  at_SchreibenVerboten, mt_fehler, nullptr);
    for (Platz& platz : pool.plaetze)
        if (betroffen(platz))
            Leere(platz);
    for (std::string const* pfad : {&formen.first, &formen.second}) {
        std::error_code fehler;
        if (!std::filesystem::exists(*pfad, fehler))
            continue;
        // A journal left behind would be played into the next file of the name,
        // so it goes too; but only once the database itself is gone.
        if (!std::filesystem::remove(*pfad, fehler))
            throw FehlerEntfernen(Text(M::kDieDatenbank) + datei + Text(M::kNichtEntfernt) +
                                      Text(fehler.message()),
                                  at_SchreibenVerboten, mt_fehler, nullptr);
        for (char const* endung : {"-journal", "-wal", "-shm"})
            std::filesystem::remove(*pfad + endung, fehler);
    }
}

Text SpatialiteVerbindungspool::ErzeugeNachbardatei(Text const& datei, bool& anOrt)
{
    std::string const form = Pfadformen(datei).first;
    // Writing beside the target must not do what writing into it would refuse,
    // and keeps to the target itself where a new file in its place would change
    // what it is, as the file writers do.
    Plattform::Zielart const art = Plattform::PruefeZiel(form);
    int const grund = errno;
    if (art == Plattform::Zielart::kKeineDatei)
        throw FehlerSchreiben(Text(M::kDieDatenbank) + datei + Text(M::kKeineDatei), at_SchreibenVerboten, mt_fehler,
                              nullptr);
    if (art == Plattform::Zielart::kGesperrt || art == Plattform::Zielart::kUnerreichbar)
        throw FehlerSchreiben(Text(M::kDieDatenbank) + datei +
                                  Text(art == Plattform::Zielart::kGesperrt ? M::kNichtBeschreibbar
                                                                            : M::kUnerreichbar) +
                                  Text(std::error_code(grund, std::generic_category()).message()),
                              at_SchreibenVerboten, mt_fehler, nullptr);
    anOrt = art == Plattform::Zielart::kAnOrt;
    std::string pfad;
    int deskriptor = Plattform::ErzeugeNachbardatei(form, pfad, !anOrt);
    if (deskriptor < 0 && errno == EPERM && !anOrt) {
        // The new file cannot take the target's owner and group: the target is
        // written into, and the file beside it holds the new database until then.
        anOrt = true;
        deskriptor = Plattform::ErzeugeNachbardatei(form, pfad, false);
    }
    if (deskriptor < 0) {
        std::error_code const fehler(errno, std::generic_category());
        throw FehlerSchreiben(Text(M::kNachbardatei) + datei + Text(M::kNichtAngelegt) +
                                  Text(fehler.message()),
                              at_SchreibenVerboten, mt_fehler, nullptr);
    }
    ::close(deskriptor);
    // The characters appended are ASCII; the rest keeps the name's own form,
    // which the connection converts as it converts every file name. Beside the
    // file a link leads to, the name is that file's, which exists in its form.
    if (pfad.compare(0, form.size(), form) == 0)
        return datei + Text(pfad.substr(form.size()));
    return Text(pfad);
}

namespace {

// The write lock of a database file that is to be replaced, taken as every
// connection takes it (an exclusive transaction, waiting the busy time-out),
// so that no other process is in a transaction on the file when it goes;
// released when the object goes.
class Ersetzungssperre {
public:
    explicit Ersetzungssperre(std::string const& pfad)
    {
        if (sqlite3_open_v2(pfad.c_str(), &m_pHandle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // A file SQLite cannot open is no database another one holds.
            sqlite3_close(m_pHandle);
            m_pHandle = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_pHandle, static_cast<int>(Umgebung::m_nDatenbankTimeout));
        // The handle closes after the file has been replaced: it must not
        // remove the write-ahead log of the name, which is the new file's then.
        int behalten = 1;
        sqlite3_file_control(m_pHandle, "main", SQLITE_FCNTL_PERSIST_WAL, &behalten);
        int const code = sqlite3_exec(m_pHandle, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
        int const grund = code & 0xff;
        if (code == SQLITE_OK) {
            m_bGesperrt = true;
        } else if (grund == SQLITE_BUSY || grund == SQLITE_LOCKED) {
            char const* text = sqlite3_errmsg(m_pHandle);
            m_strBesetzt = text != nullptr ? text : "";
            m_bBesetzt = true;
        }
        // Any other failure: a file that is no database, or one this process
        // may not write; nobody holds it in a transaction.
    }
    ~Ersetzungssperre()
    {
        if (m_pHandle == nullptr)
            return;
        if (m_bGesperrt)
            sqlite3_exec(m_pHandle, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(m_pHandle);
    }
    Ersetzungssperre(Ersetzungssperre const&) = delete;
    Ersetzungssperre& operator=(Ersetzungssperre const&) = delete;

    // Another connection holds the file in a transaction; its text says so.
    bool IstBesetzt() const { return m_bBesetzt; }
    std::string const& GibGrund() const { return m_strBesetzt; }

private:
    sqlite3* m_pHandle = nullptr;
    bool m_bGesperrt = false;
    bool m_bBesetzt = false;
    std::string m_strBesetzt;
};

} // namespace

void SpatialiteVerbindungspool::ErsetzeDatei(Text const& quelle, Text const& ziel)
{
    Pool& pool = GibPool();
    std::string const von = Pfadformen(quelle).first;
    std::string const nach = Pfadformen(ziel).first;
    // No connection of the process may use either file, and the waiting
    // handles go; twice, since the wait for the lock runs outside the pool's
    // lock, which every other connection of the process needs meanwhile.
    auto const raeume = [&] { RaeumeDateien(pool, von, nach, ziel); };
    {
        Sync::RegionLock sperre(&pool.sperre);
        raeume();
    }
    std::error_code fehler;
    bool const vorhanden = std::filesystem::exists(nach, fehler);
    std::unique_ptr<Ersetzungssperre> schreibsperre(vorhanden ? new Ersetzungssperre(nach) : nullptr);
    if (schreibsperre != nullptr && schreibsperre->IstBesetzt())
        throw FehlerEntfernen(Text(M::kDieDatenbank) + ziel + Text(M::kAnderswoBenutzt) +
                                  Text(schreibsperre->GibGrund().c_str()) + Text(M::kKlammerZu),
                              at_SchreibenVerboten, mt_fehler, nullptr);
    Sync::RegionLock sperre(&pool.sperre);
    raeume();
    // The files that belong to the old database would be played into the new
    // one at its next opening: a journal, a write-ahead log and its index,
    // which lie beside the file a link leads to.
    std::string const datei = Plattform::GibZieldatei(nach);
    for (char const* endung : {"-journal", "-wal", "-shm"})
        std::filesystem::remove(datei + endung, fehler);
    fehler.clear();
    // A replaced database keeps its mode (the new file has the umask's).
    Plattform::ErsetzeZiel(von, nach, fehler);
    if (fehler)
        throw FehlerEntfernen(Text(M::kDieDatenbank) + ziel + Text(M::kNichtEntfernt) +
                                  Text(fehler.message()),
                              at_SchreibenVerboten, mt_fehler, nullptr);
    std::filesystem::remove(von + "-journal", fehler);
}

void SpatialiteVerbindungspool::UebertrageDatei(Text const& quelle, Text const& ziel)
{
    Pool& pool = GibPool();
    std::string const von = Pfadformen(quelle).first;
    std::string const nach = Pfadformen(ziel).first;
    {
        Sync::RegionLock sperre(&pool.sperre);
        RaeumeDateien(pool, von, nach, ziel);
    }
    // SQLite's copy of a whole database writes every page of the target in one
    // transaction of the target's connection, under its write lock (waiting
    // the busy time-out) and with its journal: it is all or nothing, and the
    // file stays the file it was, with its names, owner and mode.
    sqlite3* alt = nullptr;
    sqlite3* neu = nullptr;
    int code = sqlite3_open_v2(von.c_str(), &neu, SQLITE_OPEN_READONLY, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_open_v2(nach.c_str(), &alt, SQLITE_OPEN_READWRITE, nullptr);
    std::string grund;
    if (code == SQLITE_OK) {
        sqlite3_busy_timeout(alt, static_cast<int>(Umgebung::m_nDatenbankTimeout));
        sqlite3_backup* kopie = sqlite3_backup_init(alt, "main", neu, "main");
        if (kopie != nullptr) {
            code = sqlite3_backup_step(kopie, -1);
            int const ende = sqlite3_backup_finish(kopie);
            code = code == SQLITE_DONE ? ende : code;
        } else {
            code = sqlite3_errcode(alt);
        }
    }
    if (code != SQLITE_OK) {
        sqlite3* mit = alt != nullptr ? alt : neu;
        grund = mit != nullptr && sqlite3_errcode(mit) != SQLITE_OK ? sqlite3_errmsg(mit) : sqlite3_errstr(code);
    }
    sqlite3_close(alt);
    sqlite3_close(neu);
    if (code != SQLITE_OK)
        throw FehlerSchreiben(Text(M::kDieDatenbank) + ziel + Text(M::kAnOrtFehlgeschlagen) + Text(grund.c_str()),
                              at_SchreibenVerboten, mt_fehler, nullptr);
    // The target holds the new database: what is left beside it is only said.
    try {
        EntferneDatei(quelle);
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_warnung);
    }
}

unsigned int SpatialiteVerbindungspool::GibAnzahlPlaetze()
{
    Pool& pool = GibPool();
    Sync::RegionLock sperre(&pool.sperre);
    return static_cast<unsigned int>(pool.plaetze.size());
}

bool SpatialiteVerbindungspool::GibPlatz(unsigned int index, int& nummer)
{
    Pool& pool = GibPool();
    Sync::RegionLock sperre(&pool.sperre);
    nummer = 0;
    if (index >= pool.plaetze.size())
        return false;
    nummer = pool.plaetze[index].nummer;
    return pool.plaetze[index].handle != nullptr;
}

bool SpatialiteVerbindungspool::IstBeendet()
{
    return g_bPoolBeendet.load();
}

} // namespace Verdil
