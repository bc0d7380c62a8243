#pragma once
// The connection to one SQLite database file with the SpatiaLite extension,
// the only connection of the storage area: it keeps the connection parameters,
// takes its database handle from the pool (SpatialiteVerbindungspool), runs
// every statement of the area, writes them to an optional SQL protocol, runs
// one transaction at a time and keeps the text of its last failure. Nothing
// outside the connection touches SQLite's handle or statements.
//
// One current statement per connection: every statement operation, the
// transactions and Trenne end it first. A caller that needs a second statement
// while it still reads rows takes a copy (Kopiere, ErzeugeSLVerbindung), runs
// it there, then calls Trenne and Vernichte on the copy. A copy of a connection
// whose handle is inside a transaction shares that handle: it sees what the
// transaction changed and its statements belong to it (a handle of its own
// could neither see those changes nor write before the transaction ends). Such
// a copy must not outlive the transaction; Trenne only lets go of the handle.
//
// A write into a database runs inside a frame (BeginneRahmen, BeendeRahmen): a
// transaction around everything the write does, in which the connection's own
// transactions become savepoints, so that a write that fails leaves the
// database as it was.
//
// Failures of statements are reported (Umgebung::Melde, message channel) and
// answered with null or -1; the last error text tells them afterwards. Not
// locked: one thread at a time (connecting itself goes through the pool's lock).

#include "Text.h"
#include "VerdilExport.h"
#include "sql/SQLVerbindung.h"

#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Verdil {
class Ausgabe;
class SQLAbfrage;
class SpatialiteVerbindungspool;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class Anweisungsspeicher;
class SpatialiteAbfrage;

class VERDIL_EXPORT SpatialiteVerbindung : public SQLVerbindung {
    friend class SpatialiteVerbindungspool;
    friend class SpatialiteAbfrage;

public:
    class VERDIL_EXPORT Transaction final : public SQLVerbindung::Transaction {
        friend class SpatialiteVerbindung;

    public:
        // Run BEGIN, COMMIT or ROLLBACK directly on the handle (no protocol line
        // of their own); without a handle nothing happens. A failure is reported
        // as a warning and changes no state.
        void Beginne() override;
        void Commit() override;
        void Rollback() override;

    private:
        explicit Transaction(SpatialiteVerbindung* verbindung);
        ~Transaction() = default;
        bool Fuehre(char const* anweisung, char const* meldung);

        // Begun inside a frame or another transaction of the handle: a savepoint.
        bool m_bSicherungspunkt = false;
    };

    // ----------------------------------------------------------- factories
    // Each new connection is not opened and belongs to the caller (Vernichte).
    // With the database name set, made under the factory's lock.
    static SQLVerbindung* Erzeuge(Text const& datenbank);
    static SpatialiteVerbindung* GibSLVerbindung();
    // Copies metadata, parameters, timeout, connection number, protocol and
    // query logging of the template and opens the copy when the template holds
    // a handle. An empty connection for null.
    static SpatialiteVerbindung* ErzeugeSLVerbindung(SpatialiteVerbindung const* vorlage);
    // A connection opened with the connection keys of the metadata's control
    // file ("server", "datenbank", "port", "user", "password", "verbose"); null
    // for null metadata, incomplete keys or a failed open.
    static SpatialiteVerbindung* ErzeugeSLVerbindung(DbMetadaten* metadaten);

    // Removes a database file: every waiting handle of the file is closed
    // first, and the journal files of the database go with it. FehlerEntfernen
    // 0xA0490008 while a connection holds a handle of the file, or when the file
    // cannot be removed; nothing is removed then. A missing file is no failure.
    static void EntferneDatenbank(Text const& datei);
    // A new empty file in the directory of the database file (of the file a
    // link names), named after it with a full stop and six more characters, of
    // the mode the umask gives, for a database to be written and put in its
    // place afterwards (ErsetzeDatenbank); it takes the owner and group of a
    // file there. Where a new file in its place would not keep what the file
    // is (one with further names, one whose owner or group the process may not
    // give it, one the system does not let look at), anOrt is set: the new
    // database is written into that file (UebertrageDatenbank) instead.
    // FehlerSchreiben 0xA0490008 when none can be made (a directory that does
    // not exist, one not writable), and for a target that is no regular file
    // or that the process may not write, which a new database must not replace.
    static Text ErzeugeNachbardatei(Text const& datei, bool& anOrt);
    // Puts the database file quelle in the place of ziel in one step: a file at
    // ziel is replaced, keeps its mode, and its journal, write-ahead log and
    // log index go with it. Every waiting handle of both files is closed
    // first, and the old database's write lock is taken as every connection
    // takes it (waiting the busy time-out). FehlerEntfernen 0xA0490008 while a
    // connection of this process holds a handle of either file, while another
    // connection (of any process) holds the old one in a transaction, or when
    // the rename fails; nothing changes then.
    static void ErsetzeDatenbank(Text const& quelle, Text const& ziel);
    // Writes the database file quelle into the database file ziel, page by
    // page in one transaction of ziel under its write lock (waiting the busy
    // time-out), and removes quelle: ziel keeps its names, owner and mode and
    // holds what quelle held. Every waiting handle of both files is closed
    // first. FehlerEntfernen 0xA0490008 while a connection of this process
    // holds a handle of either file; FehlerSchreiben 0xA0490008 with SQLite's
    // reason when the write fails (ziel is no database, another connection
    // holds it, its journal cannot be made); ziel is as it was then.
    static void UebertrageDatenbank(Text const& quelle, Text const& ziel);

    // "SpatialiteVerbindung".
    Text GibKlassenname() const override;

    // ----------------------------------------------------------- opening
    // Connects with the parameters (which become the stored ones when the
    // connection holds no handle); true with a handle. A failed open is
    // reported; a database that cannot be prepared throws FehlerLesen
    // 0xA0499011 and leaves no handle open.
    bool SLOeffne(Text const& server, Text const& datenbank, int port, Text const& benutzer,
                  Text const& kennwort);
    bool SLOeffne();
    // Opens the file with the placeholder parameters (Speichernamen.h) and the
    // environment's database password.
    bool SLOeffneDatei(Text const& datei);
    // The same for reading only: the file is opened read-only and nothing is
    // written to it, SpatiaLite's metadata tables included; a missing file
    // stays missing (the last error says it was not found). Copies of the
    // connection read only too.
    bool SLOeffneDateiLesend(Text const& datei);
    bool IstNurLesend() const { return m_bNurLesen; }
    // Ends the current statement and hands the handle back to the pool.
    void Schliesse();
    void Trenne() override;
    // With a handle: Trenne and SLOeffne with the stored parameters.
    void VerbindeNeu();
    // Whether a handle can be had with these parameters; the handle goes back
    // at once.
    bool TesteVerbindung(Text const& server, Text const& datenbank, int port, Text const& benutzer,
                         Text const& kennwort);
    // Closes every pooled handle of the connection number, its own among them,
    // and its SpatiaLite cache; the converters call it before they destroy the
    // connection they own.
    void SchliesseEndgueltig();
    // With no handle open: the next opening prepares the file it opens, as a
    // connection's first opening does; for a connection that moves on to a
    // new file.
    void VergissVorbereitung()
    {
        if (m_pHandle == nullptr)
            m_bInitialisiert = false;
    }
    bool HatHandle() const { return m_pHandle != nullptr; }

    // ----------------------------------------------------------- statements
    // A query, prepared for reading row by row; null after a failure. Only its
    // first statement is prepared. The query belongs to the connection. The
    // encoding names a server's client encoding and is not used: SQLite texts
    // are UTF-8 and the query converts them.
    SQLAbfrage* DatenLesen(Text const& anweisung);
    SQLAbfrage* DatenLesen(Text const& anweisung, Text const& kodierung);
    // The same with bound values; prepared once per handle and kept.
    SQLAbfrage* DatenLesen(SqlAnweisung const& anweisung, Text const& kodierung);
    int DatenAendern(Text const& anweisung) override;
    int DatenLoeschen(Text const& anweisung) override;
    int DatenAendern(SqlAnweisung const& anweisung) override;
    // Ends the current statement, if any.
    void BeendeAbfrage();

    // ----------------------------------------------------------- frame of a write
    // Opens a frame on the handle (opening the connection first when it has
    // none); false without a handle. Frames nest.
    bool BeginneRahmen();
    // Ends the innermost frame of this connection: behalten keeps what it
    // changed, else it is undone. A transaction of the connection still open in
    // it ends the same way first. False when keeping failed: the changes are then
    // undone and the last error says why.
    bool BeendeRahmen(bool behalten);
    int GibRahmentiefe() const { return static_cast<int>(m_Rahmen.size()); }
    // Whether the handle is inside a transaction or frame (of any connection
    // that shares it).
    bool IstInTransaktion() const;

    // ----------------------------------------------------------- time stamps of geometry columns
    // SpatiaLite keeps the time of the last insert, update and delete of each
    // geometry column in geometry_columns_time, through three triggers of the
    // column's table (tmi_, tmu_, tmd_) that update it for every row written.
    // While a bulk write runs in a transaction they rest: LegeZeitstempelStill
    // drops those of the database in SpatiaLite's form (of tables with rowids;
    // those dropped before stay dropped, those of tables made since are
    // dropped too) and from then on notes which tables the handle inserts
    // rows into, changes and deletes rows in. BelebeZeitstempel makes them
    // again, in their order, and sets each time stamp whose trigger would have
    // fired, once, to now, as the trigger sets it; the noting ends. False
    // (reported) when a statement failed; the transaction must then not be
    // kept. VergissZeitstempel ends the noting and forgets the dropped
    // triggers, for a transaction that was rolled back with them.
    bool LegeZeitstempelStill();
    bool BelebeZeitstempel();
    void VergissZeitstempel();

    // ----------------------------------------------------------- transactions
    Transaction* getTransaktion() override { return m_pTransaktion; }
    void BeginneTransaktion() override;
    void CommitTransaktion() override;
    void RollbackTransaktion() override;

    // ----------------------------------------------------------- engines, metadata
    Db2Viakat* ErzeugeDb2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool schalter) override;
    DbMetadaten* getDbMetadaten(bool erzeugen) override;
    void setDbMetadaten(DbMetadaten* metadaten) override { m_pMetadaten = metadaten; }
    FoIdentifizierer* ErzeugeIdentifizierer(DbMetadaten* metadaten, Fachobjekt* objekt, Text const& tabelle,
                                            bool suchen, bool mitGuid, Text const& kodierung) override;
    SQLVerbindung* Kopiere() override;

    // ----------------------------------------------------------- accessors
    Text getServer() const { return m_strServer; }
    Text getDatenbank() const { return m_strDatenbank; }
    int getPort() const { return m_nPort; }
    Text getBenutzername() const { return m_strBenutzer; }
    Text getSchema() const { return m_strSchema; }
    void setSchema(Text const& schema) { m_strSchema = schema; }
    bool getVerbose() const { return m_bVerbose; }
    void setVerbose(bool an) { m_bVerbose = an; }
    int getTimeout() const override { return m_nTimeout; }
    void setTimeout(int timeout) override { m_nTimeout = timeout; }
    Ausgabe* getProtokoll() const { return m_pProtokoll; }
    // Closes the previous protocol output when another one is set; the
    // connection never destroys one, and forgets one that goes (so does a
    // copy, which takes the template's).
    void setProtokoll(Ausgabe* protokoll);
    // Whether queries are written to the protocol too.
    bool getAbfragenProtokollieren() const { return m_bAbfragenProtokollieren; }
    void setAbfragenProtokollieren(bool an) { m_bAbfragenProtokollieren = an; }
    Text getLetzteSLFehlermeldung() const { return m_strLetzterFehler; }
    Text getLetzteFehlermeldung() const override { return m_strLetzterFehler; }
    // "SpatialiteVerbindung".
    Text GibBeschreibung() const;
    // "Datenbank " and the database name, or "<unbekannt>" when it is empty.
    Text getBeschreibung() const;

    // The statement text without a leading "SET client_encoding ...;", which
    // only a server database understands.
    static Text EntferneClientEncoding(Text const& anweisung);

protected:
    bool KannVernichten() const override { return true; }
    // The protocol channel goes: it is forgotten.
    void Austragen(VerdilObjekt* objekt) override;

private:
    SpatialiteVerbindung();
    explicit SpatialiteVerbindung(Text const& datenbank);
    // Ends the current statement and gives a handle still held back to the pool.
    ~SpatialiteVerbindung() override;

    // Prepares a newly opened handle for the storage layout: foreign keys on,
    // SpatiaLite's metadata tables present. Run by the pool under its lock.
    void InitialisiereSpatialite();
    // Reopens a connection without a handle, or throws FehlerLesen 0xA0499001.
    void SichereVerbindung();
    void Protokolliere(Text const& text);
    // Makes the statement of the text the current one, with speichern from the
    // handle's store; false when it cannot be prepared.
    bool Bereite(std::string const& text, bool speichern, sqlite3_stmt*& anweisung);
    bool Binde(sqlite3_stmt* anweisung, SqlAnweisung const& werte);
    SQLAbfrage* Lies(Text const& anweisung, SqlAnweisung const* werte);
    int Aendere(Text const& anweisung, char const* meldung);
    Text Fehlertext() const;
    // Takes the rows noted while the time stamps rest as written (gelungen)
    // or drops those of a statement that failed.
    void MerkeZeitstempel(bool gelungen);
    // The cause of a failed write: the failed system call's text (a full disk)
    // when there is one, else SQLite's.
    Text ErsterFehler() const;

    sqlite3* m_pHandle = nullptr;
    void* m_pSpatialiteCache = nullptr;
    // The prepared statements of the handle; the pool's, null for a handle it
    // does not hold.
    Anweisungsspeicher* m_pAnweisungen = nullptr;
    Text m_strServer;
    Text m_strDatenbank;
    Text m_strSchema;
    int m_nPort = 0;
    Text m_strBenutzer;
    Text m_strKennwort;
    // The current query (made once, reused) and whether its statement is kept
    // in the handle's store, which then owns it.
    SpatialiteAbfrage* m_pAbfrage = nullptr;
    Transaction* m_pTransaktion = nullptr;
    bool m_bTransaktionOffen = false;
    bool m_bInitialisiert = false;
    // The handle is lent by the connection this one was copied from.
    bool m_bGeliehen = false;
    // Opened read-only; its handles are read-only ones.
    bool m_bNurLesen = false;
    // Frames this connection opened and has not ended, innermost last: true for
    // one that began SQLite's transaction, which undoing it ends unwritten.
    std::vector<bool> m_Rahmen;
    Text m_strLetzterFehler;
    bool m_bVerbose = false;
    bool m_bAbfragenProtokollieren = false;
    int m_nTimeout = 300;
    Ausgabe* m_pProtokoll = nullptr;
    DbMetadaten* m_pMetadaten = nullptr;
    // The resting time-stamp triggers and the tables written meanwhile.
    struct Zeitstempelruhe;
    Zeitstempelruhe* m_pZeitstempelruhe = nullptr;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
