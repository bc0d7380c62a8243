// How the SpatiaLite connection runs a statement, writes it to the SQL protocol
// and reports its failure, and its transactions.

#include "sql/SpatialiteVerbindung.h"

#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "sql/Anweisungsspeicher.h"
#include "sql/SpatialiteAbfrage.h"
#include "sql/Speicheranweisungen.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichermeldungen.h"
#include "sql/SqlAnweisung.h"
#include "structured_exception.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

namespace Verdil {

namespace M = Speichermeldung;

namespace {

// The statement as it runs, its values written in: what the protocol shows of a
// statement with bound values.
Text MitWerten(sqlite3_stmt* anweisung, Text const& text)
{
    // Null comes back for a null statement, and from SQLite when memory runs out or the expanded
    // text would exceed its length limit; the text as given then stands in. The buffer is
    // SQLite's: it is converted into a Text first and then released with sqlite3_free, not with
    // free or delete.
    char* erweitert = anweisung != nullptr ? sqlite3_expanded_sql(anweisung) : nullptr;
    if (erweitert == nullptr)
        return text;
    Text ergebnis = TextAusSQLite(erweitert, std::string_view(erweitert).size());
    sqlite3_free(erweitert);
    return ergebnis;
}

} // namespace

// The query object stays for the next statement; only its statement ends. Without a query made so
// far nothing happens.
void SpatialiteVerbindung::BeendeAbfrage()
{
    if (m_pAbfrage != nullptr)
        m_pAbfrage->Beende();
}

// Returns with a handle or throws, so callers run it inside their try block and may use m_pHandle
// after it without a check. The reopening uses the stored parameters.
void SpatialiteVerbindung::SichereVerbindung()
{
    if (m_pHandle != nullptr)
        return;
    MeldeSpeicher(Text(M::kNichtGeoeffnet), mt_warnung);
    if (SLOeffne())
        return;
    Text meldung(M::kSQLiteVerbindung);
    // The failed opening may have left its reason in the last error; it is added here, so callers
    // must not clear that text before this method has returned.
    if (m_strLetzterFehler.size() != 0)
        meldung += Text(" ") + m_strLetzterFehler;
    throw FehlerLesen(meldung, at_FehlerInit, mt_warnung, nullptr);
}

void SpatialiteVerbindung::Protokolliere(Text const& text)
{
    if (m_pProtokoll == nullptr)
        return;
    // A protocol that cannot be written gives a warning and no more: the statement it describes
    // still runs, and its result does not depend on the protocol.
    try {
        m_pProtokoll->SchreibeZeile(text);
    } catch (Ausnahme const& e) {
        MeldeSpeicher(Text(M::kProtokoll) + e.GibMeldungstext(), mt_warnung);
    }
}

// Callers end the current statement first. Without speichern, or without a store, the statement is
// prepared anew and handed over as not kept. True with a null anweisung is possible, so callers
// check both before they bind or step.
bool SpatialiteVerbindung::Bereite(std::string const& text, bool speichern, sqlite3_stmt*& anweisung)
{
    // One query object serves every statement of the connection. A pointer returned by an earlier
    // DatenLesen is therefore the same object and shows the new statement from here on.
    if (m_pAbfrage == nullptr)
        m_pAbfrage = new SpatialiteAbfrage();
    Anweisungsspeicher* speicher = speichern ? m_pAnweisungen : nullptr;
    // The text is the key: the same statement with other values finds the prepared one again,
    // provided the values are bound and not written into the text.
    anweisung = speicher != nullptr ? speicher->Gib(text) : nullptr;
    if (anweisung != nullptr) {
        m_pAbfrage->Setze(anweisung, true);
        return true;
    }
    // The length is given in bytes of the UTF-8 text. The persistent flag tells SQLite that the
    // statement will live long; it is set only for one that goes into the store.
    int const code =
        sqlite3_prepare_v3(m_pHandle, text.data(), static_cast<int>(text.size()),
                           speicher != nullptr ? SQLITE_PREPARE_PERSISTENT : 0, &anweisung, nullptr);
    if (code != SQLITE_OK) {
        // Finalizing null does nothing. Setting the pointer to null matters to the callers, who
        // pass it on to MitWerten and then get the plain text.
        sqlite3_finalize(anweisung);
        anweisung = nullptr;
        return false;
    }
    // A text of blanks or comments prepares to no statement.
    if (speicher != nullptr && anweisung != nullptr)
        speicher->Lege(text, anweisung);
    // A null statement is handed over too, so that the query does not go on with an earlier one;
    // it is never marked as kept, since the store did not receive it.
    m_pAbfrage->Setze(anweisung, speicher != nullptr && anweisung != nullptr);
    return true;
}

// Values go to the placeholders by position. With two values for a statement with one placeholder,
// number 2 is out of range and the result is false; SQLite reports nothing for a placeholder that
// gets no value.
bool SpatialiteVerbindung::Binde(sqlite3_stmt* anweisung, SqlAnweisung const& werte)
{
    // SQLite counts placeholders from 1, not from 0.
    int nummer = 1;
    for (SqlAnweisung::Wert const& wert : werte.GibWerte()) {
        int code = SQLITE_OK;
        switch (wert.art) {
        case SqlAnweisung::wa_text: {
            std::string const utf8 = TextFuerSQLite(wert.text);
            // SQLite must copy the bytes, because utf8 ends with this case while the statement is
            // stepped later. An empty string still has a non-null data pointer, so it is bound as
            // empty text and not as NULL.
            code = sqlite3_bind_text(anweisung, nummer, utf8.data(), static_cast<int>(utf8.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        case SqlAnweisung::wa_zahl:
            code = sqlite3_bind_int64(anweisung, nummer, wert.zahl);
            break;
        case SqlAnweisung::wa_dezimal:
            code = sqlite3_bind_double(anweisung, nummer, wert.dezimal);
            break;
        case SqlAnweisung::wa_null:
            code = sqlite3_bind_null(anweisung, nummer);
            break;
        case SqlAnweisung::wa_blob:
            // Copied as well: a query reads its rows after this call, when the caller's values may
            // be gone.
            code = sqlite3_bind_blob(anweisung, nummer, wert.blob.data(), static_cast<int>(wert.blob.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        if (code != SQLITE_OK)
            return false;
        ++nummer;
    }
    return true;
}

// Shared by the reading calls: werte is null for plain text, which is prepared for this one use,
// and set for bound values, which use the store. The statement is prepared but not stepped here,
// so a failure while rows are fetched shows only later, in the query.
SQLAbfrage* SpatialiteVerbindung::Lies(Text const& text, SqlAnweisung const* werte)
{
    BeendeAbfrage();
    Text const anweisung = EntferneClientEncoding(text);
    // Three places below may write the protocol line; the flag lets only the first of them do so.
    bool protokolliert = false;
    auto const protokolliere = [&](sqlite3_stmt* vorbereitet) {
        // The statement's text with its values is made only for a protocol.
        if (m_bAbfragenProtokollieren && m_pProtokoll != nullptr && !protokolliert)
            Protokolliere(MitWerten(vorbereitet, anweisung));
        protokolliert = true;
    };
    // Plain text has no values to wait for and is written before the connection is even checked.
    // With bound values the line waits until after Binde, so that it can show them.
    if (werte == nullptr)
        protokolliere(nullptr);
    try {
        SichereVerbindung();
        // Cleared only once the connection stands, since SichereVerbindung may need the reason of
        // a failed opening.
        m_strLetzterFehler = Text();
        sqlite3_stmt* vorbereitet = nullptr;
        bool gebunden = Bereite(anweisung.AlsString(), werte != nullptr, vorbereitet);
        if (gebunden && vorbereitet != nullptr && werte != nullptr)
            gebunden = Binde(vorbereitet, *werte);
        protokolliere(vorbereitet);
        if (!gebunden) {
            // SQLite keeps one message per handle, and later calls may replace it; it is fetched
            // before BeendeAbfrage.
            m_strLetzterFehler = Text(M::kSQLiteMeldung) + Fehlertext();
            MeldeSpeicher(Text(M::kDatenLesen) + m_strLetzterFehler + Text("\n") + anweisung, mt_fehler);
            BeendeAbfrage();
            return nullptr;
        }
        // A text of blanks or comments gives null without a report and leaves the last error
        // empty, which tells it from a failure.
        return vorbereitet != nullptr ? m_pAbfrage : nullptr;
    } catch (structured_exception const& e) {
        // Writes the plain text if the failure came before the line was written, as when the
        // connection could not be opened.
        protokolliere(nullptr);
        m_strLetzterFehler = GibMeldung(&e);
        MeldeSpeicher(Text(M::kDatenLesen) + m_strLetzterFehler, mt_fehler);
        BeendeAbfrage();
        return nullptr;
    }
}

SQLAbfrage* SpatialiteVerbindung::DatenLesen(Text const& anweisung)
{
    return Lies(anweisung, nullptr);
}

SQLAbfrage* SpatialiteVerbindung::DatenLesen(Text const& anweisung, Text const&)
{
    return Lies(anweisung, nullptr);
}

SQLAbfrage* SpatialiteVerbindung::DatenLesen(SqlAnweisung const& anweisung, Text const&)
{
    return Lies(anweisung.GibText(), &anweisung);
}

// sqlite3_exec runs every statement of the text and stops at the first that fails. For "a; b; c"
// with a failing b, c does not run and the result is -1, while outside a transaction the change of
// a stays. The result 0 means success and is no row count.
int SpatialiteVerbindung::Aendere(Text const& text, char const* meldung)
{
    BeendeAbfrage();
    Text const anweisung = EntferneClientEncoding(text);
    Protokolliere(anweisung);
    // Settles the rows noted before this statement, so that a failure below drops only what this
    // one noted.
    MerkeZeitstempel(true);
    try {
        SichereVerbindung();
        char* fehler = nullptr;
        int const code = sqlite3_exec(m_pHandle, anweisung.c_str(), nullptr, nullptr, &fehler);
        MerkeZeitstempel(code == SQLITE_OK);
        if (code == SQLITE_OK) {
            m_strLetzterFehler = Text();
            return 0;
        }
        m_strLetzterFehler = Text(M::kSQLiteMeldung) + Fehlertext();
        if (fehler != nullptr) {
            m_strLetzterFehler += Text(" ") + TextAusSQLite(fehler, std::string_view(fehler).size());
            sqlite3_free(fehler);
        }
    } catch (structured_exception const& e) {
        m_strLetzterFehler = GibMeldung(&e);
    }
    MeldeSpeicher(Text(meldung) + m_strLetzterFehler + Text("\n") + anweisung, mt_fehler);
    return -1;
}

int SpatialiteVerbindung::DatenAendern(Text const& anweisung)
{
    return Aendere(anweisung, M::kDatenAendern);
}

int SpatialiteVerbindung::DatenLoeschen(Text const& anweisung)
{
    return Aendere(anweisung, M::kDatenLoeschen);
}

// Unlike the text form, this one runs only the first statement of its text, prepared through the
// handle's store. A text that holds no statement counts as success and gives 0.
int SpatialiteVerbindung::DatenAendern(SqlAnweisung const& werte)
{
    BeendeAbfrage();
    Text const anweisung = EntferneClientEncoding(werte.GibText());
    bool protokolliert = false;
    try {
        SichereVerbindung();
        sqlite3_stmt* vorbereitet = nullptr;
        bool erfolg = Bereite(anweisung.AlsString(), true, vorbereitet);
        if (erfolg && vorbereitet != nullptr)
            erfolg = Binde(vorbereitet, werte);
        // The statement's text with its values is made only for a protocol.
        if (m_pProtokoll != nullptr)
            Protokolliere(MitWerten(vorbereitet, anweisung));
        // From here on the catch block must not write a second line for the same statement.
        protokolliert = true;
        if (erfolg && vorbereitet != nullptr) {
            // Rows noted earlier are settled before the first step, so that the outcome below
            // concerns this statement alone.
            MerkeZeitstempel(true);
            int code = SQLITE_ROW;
            // A writing statement can return rows too, for example with RETURNING; they are passed
            // over until SQLite reports the end or an error.
            while (code == SQLITE_ROW)
                code = sqlite3_step(vorbereitet);
            erfolg = code == SQLITE_DONE;
            MerkeZeitstempel(erfolg);
        }
        if (erfolg) {
            BeendeAbfrage();
            m_strLetzterFehler = Text();
            return 0;
        }
        m_strLetzterFehler = Text(M::kSQLiteMeldung) + Fehlertext();
    } catch (structured_exception const& e) {
        if (!protokolliert)
            Protokolliere(anweisung);
        m_strLetzterFehler = GibMeldung(&e);
    }
    BeendeAbfrage();
    MeldeSpeicher(Text(M::kDatenAendern) + m_strLetzterFehler + Text("\n") + anweisung, mt_fehler);
    return -1;
}

// ------------------------------------------------------------ transactions

SpatialiteVerbindung::Transaction::Transaction(SpatialiteVerbindung* verbindung)
{
    m_pVerbindung = verbindung;
}

// Takes the handle afresh from the connection at each call. The message goes out as a warning; the
// connection's last error is not touched here.
bool SpatialiteVerbindung::Transaction::Fuehre(char const* anweisung, char const* meldung)
{
    sqlite3* handle = static_cast<SpatialiteVerbindung*>(m_pVerbindung)->m_pHandle;
    if (handle == nullptr)
        return false;
    char* fehler = nullptr;
    if (sqlite3_exec(handle, anweisung, nullptr, nullptr, &fehler) == SQLITE_OK)
        return true;
    Text const text = fehler != nullptr ? TextAusSQLite(fehler, std::string_view(fehler).size()) : Text();
    sqlite3_free(fehler);
    MeldeSpeicher(Text(meldung) + text, mt_warnung);
    return false;
}

void SpatialiteVerbindung::Transaction::Beginne()
{
    auto* verbindung = static_cast<SpatialiteVerbindung*>(m_pVerbindung);
    // Inside a frame (or a transaction of a connection sharing the handle) a
    // transaction nests as a savepoint: BEGIN would be refused there.
    m_bSicherungspunkt = verbindung->IstInTransaktion();
    // The choice is kept in the member because it cannot be made again at the end: by then the
    // handle is inside a transaction in both cases.
    Fuehre(m_bSicherungspunkt ? Speicheranweisung::kStapel : Speicheranweisung::kBegin, M::kBeginFehler);
}

void SpatialiteVerbindung::Transaction::Commit()
{
    // A savepoint returns before the check below. The surrounding transaction is still open then,
    // as it should be, and the check would take it for a failed commit and roll it back.
    if (m_bSicherungspunkt) {
        Fuehre(Speicheranweisung::kStapelFrei, M::kCommitFehler);
        return;
    }
    Fuehre(Speicheranweisung::kCommit, M::kCommitFehler);
    auto* verbindung = static_cast<SpatialiteVerbindung*>(m_pVerbindung);
    // A commit that failed (a lock held too long) leaves SQLite's transaction
    // open, and everything that followed would be lost with it at the end: it is
    // rolled back now, and the connection's last error says so.
    if (verbindung->m_pHandle != nullptr && sqlite3_get_autocommit(verbindung->m_pHandle) == 0) {
        // The message is read before the ROLLBACK, whose own outcome would replace it on the
        // handle.
        verbindung->m_strLetzterFehler = Text(M::kCommitFehler) + verbindung->Fehlertext();
        sqlite3_exec(verbindung->m_pHandle, Speicheranweisung::kRollback, nullptr, nullptr, nullptr);
    }
}

void SpatialiteVerbindung::Transaction::Rollback()
{
    // A failure that SQLite answered by rolling back the whole transaction (a
    // full disk, an I/O error) has left nothing to roll back: the rollback's
    // own complaint would only hide that failure.
    sqlite3* handle = static_cast<SpatialiteVerbindung*>(m_pVerbindung)->m_pHandle;
    // Autocommit is on only when no transaction is open. This holds for a savepoint as well, which
    // goes with the transaction around it.
    if (handle != nullptr && sqlite3_get_autocommit(handle) != 0)
        return;
    Fuehre(m_bSicherungspunkt ? Speicheranweisung::kStapelZurueck : Speicheranweisung::kRollback,
           M::kRollbackFehler);
}

void SpatialiteVerbindung::BeginneTransaktion()
{
    BeendeAbfrage();
    // Transactions of one connection do not nest among themselves: a second begin gives a warning
    // and the first goes on, so a single commit or rollback ends it.
    if (m_bTransaktionOffen) {
        MeldeSpeicher(Text(M::kTransaktionOffen), mt_warnung);
        return;
    }
    try {
        Protokolliere(Text(M::kProtokollBegin));
        delete m_pTransaktion;
        m_pTransaktion = new Transaction(this);
        m_pTransaktion->Beginne();
        m_bTransaktionOffen = true;
        m_strLetzterFehler = Text();
    } catch (Ausnahme const& e) {
        m_strLetzterFehler = e.GibMeldungstext();
        MeldeSpeicher(Text(M::kBeginneTransaktion) + m_strLetzterFehler, mt_fehler);
    }
}

// The transaction object is destroyed whatever the outcome, so a pointer from getTransaktion must
// not be used afterwards. Without an open transaction only the protocol line is written.
void SpatialiteVerbindung::CommitTransaktion()
{
    BeendeAbfrage();
    Protokolliere(Text(M::kProtokollCommit));
    if (m_bTransaktionOffen && m_pTransaktion != nullptr)
        m_pTransaktion->Commit();
    delete m_pTransaktion;
    m_pTransaktion = nullptr;
    m_bTransaktionOffen = false;
}

bool SpatialiteVerbindung::IstInTransaktion() const
{
    // SQLite turns autocommit off at BEGIN and also at a SAVEPOINT outside a transaction. The flag
    // belongs to the handle, which is why the work of a connection sharing it shows here too.
    return m_pHandle != nullptr && sqlite3_get_autocommit(m_pHandle) == 0;
}

bool SpatialiteVerbindung::BeginneRahmen()
{
    BeendeAbfrage();
    if (m_pHandle == nullptr && !SLOeffne())
        return false;
    Protokolliere(Text(Speicheranweisung::kRahmen));
    // Must be read before the savepoint is set, which itself turns autocommit off. Two nested
    // frames on an idle handle note true and then false: only the outer one began the transaction.
    bool const aussen = sqlite3_get_autocommit(m_pHandle) != 0;
    char* fehler = nullptr;
    if (sqlite3_exec(m_pHandle, Speicheranweisung::kRahmen, nullptr, nullptr, &fehler) != SQLITE_OK) {
        m_strLetzterFehler = Text(M::kBeginFehler) +
            (fehler != nullptr ? TextAusSQLite(fehler, std::string_view(fehler).size()) : Fehlertext());
        sqlite3_free(fehler);
        MeldeSpeicher(m_strLetzterFehler, mt_warnung);
        return false;
    }
    // Noted only after the savepoint stands, so that a refused frame needs no BeendeRahmen.
    m_Rahmen.push_back(aussen);
    return true;
}

bool SpatialiteVerbindung::BeendeRahmen(bool behalten)
{
    BeendeAbfrage();
    // With no frame open there is nothing to undo, which counts as done, but also nothing that
    // could be kept, which counts as failed.
    if (m_Rahmen.empty())
        return !behalten;
    // The connection's transaction is a savepoint within the frame and has to end before the
    // savepoint around it.
    if (m_bTransaktionOffen) {
        if (behalten)
            CommitTransaktion();
        else
            RollbackTransaktion();
    }
    bool const aussen = m_Rahmen.back();
    // Removed before the handle is checked, so the depth goes down even when the handle is gone.
    m_Rahmen.pop_back();
    if (m_pHandle == nullptr)
        return false;
    if (behalten) {
        Protokolliere(Text(Speicheranweisung::kRahmenFrei));
        char* fehler = nullptr;
        // Releasing the outermost savepoint commits; when that fails (a full disk,
        // a lock held too long) nothing of the frame may stay half done.
        if (sqlite3_exec(m_pHandle, Speicheranweisung::kRahmenFrei, nullptr, nullptr, &fehler) == SQLITE_OK)
            return true;
        m_strLetzterFehler = Text(M::kCommitFehler) +
            (fehler != nullptr ? TextAusSQLite(fehler, std::string_view(fehler).size()) : Fehlertext());
        sqlite3_free(fehler);
        MeldeSpeicher(m_strLetzterFehler, mt_fehler);
    }
    // The frame that began SQLite's transaction ends it with a rollback: a
    // release after undoing would commit, and the file's change counter would
    // move although nothing changed.
    if (aussen) {
        Protokolliere(Text(Speicheranweisung::kRollback));
        sqlite3_exec(m_pHandle, Speicheranweisung::kRollback, nullptr, nullptr, nullptr);
        // Reached with behalten only after the release failed, hence false; an undoing that was
        // asked for gives true.
        return !behalten;
    }
    Protokolliere(Text(Speicheranweisung::kRahmenZurueck));
    sqlite3_exec(m_pHandle, Speicheranweisung::kRahmenZurueck, nullptr, nullptr, nullptr);
    // A commit that failed can leave SQLite's own transaction open.
    if (m_Rahmen.empty() && !m_bGeliehen && sqlite3_get_autocommit(m_pHandle) == 0)
        sqlite3_exec(m_pHandle, Speicheranweisung::kRollback, nullptr, nullptr, nullptr);
    return !behalten;
}

// Like the commit, it destroys the transaction object and closes the state in every case, so the
// next BeginneTransaktion starts afresh.
void SpatialiteVerbindung::RollbackTransaktion()
{
    BeendeAbfrage();
    Protokolliere(Text(M::kProtokollRollback));
    if (m_bTransaktionOffen && m_pTransaktion != nullptr)
        m_pTransaktion->Rollback();
    delete m_pTransaktion;
    m_pTransaktion = nullptr;
    m_bTransaktionOffen = false;
}

} // namespace Verdil
