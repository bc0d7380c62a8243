#pragma once
// The abstract connection of the storage area. Everything above the connection
// (database metadata, writer and reader engines, object identifiers, the
// converters) reaches a database only through it: statements that change data,
// one transaction at a time, the engines of the database kind, the metadata
// object and a timeout. Reading rows is the concrete connection's own
// (SpatialiteVerbindung::DatenLesen); SpatiaLite is the only kind built.
//
// Objects of a concrete class are made by its factories and released with
// Vernichte. Destroying a connection ends no transaction: callers end theirs
// first.

#include "Text.h"
#include "VerdilExport.h"
#include "VerdilObjekt.h"
#include "VerdilRoot.h"

namespace Verdil {
class Db2Viakat;
class DbMetadaten;
class Fachobjekt;
class FoIdentifizierer;
class SqlAnweisung;
} // namespace Verdil

VERDIL_PRIVAT_BEGINN

namespace Verdil {

class VERDIL_EXPORT SQLVerbindung : public VerdilObjekt {
public:
    // The open transaction of a connection: made by BeginneTransaktion and
    // destroyed by the connection, through its concrete type, when it ends.
    class VERDIL_EXPORT Transaction : public VerdilRoot {
    public:
        virtual void Beginne() = 0;
        virtual void Commit() = 0;
        virtual void Rollback() = 0;

    protected:
        Transaction() = default;
        ~Transaction() = default;
        Transaction(Transaction const&) = delete;
        Transaction& operator=(Transaction const&) = delete;

        // The connection that made the transaction; set by the concrete class.
        SQLVerbindung* m_pVerbindung = nullptr;
    };

    // The open transaction, null when none is open.
    virtual Transaction* getTransaktion() = 0;
    // A new reader engine of this database kind with the three arguments, owned
    // by the caller.
    virtual Db2Viakat* ErzeugeDb2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool schalter) = 0;
    // The attached metadata; with erzeugen and none attached, a new one of this
    // kind is made, attached and given this connection. The connection never
    // frees it: its creator does.
    virtual DbMetadaten* getDbMetadaten(bool erzeugen) = 0;
    virtual void setDbMetadaten(DbMetadaten* metadaten) = 0;
    // A batch of statements that change data or structure, run in order: 0 on
    // success, -1 on failure (getLetzteFehlermeldung says why). Every value in
    // the text must have gone through GibSqlLiteral, every name through
    // GibSqlBezeichner.
    virtual int DatenAendern(Text const& anweisung) = 0;
    virtual int DatenLoeschen(Text const& anweisung) = 0;
    // One statement with bound values; 0 or -1 as above.
    virtual int DatenAendern(SqlAnweisung const& anweisung) = 0;
    // Kept with the connection's parameters and copied; 300 at first.
    virtual int getTimeout() const = 0;
    virtual void setTimeout(int timeout) = 0;
    // A new connection with the same parameters, metadata, protocol and
    // connection number, open when this one is. Owned by the caller, who
    // releases it with Trenne and then Vernichte.
    virtual SQLVerbindung* Kopiere() = 0;
    // Ends the current statement and hands the database handle back; the
    // connection reopens itself on its next statement.
    virtual void Trenne() = 0;
    virtual void CommitTransaktion() = 0;
    virtual void RollbackTransaktion() = 0;
    // Refused with a warning while a transaction is open.
    virtual void BeginneTransaktion() = 0;
    // A new object identifier of this kind for the object, owned by the caller;
    // its constructor settles the object's number in the database.
    virtual FoIdentifizierer* ErzeugeIdentifizierer(DbMetadaten* metadaten, Fachobjekt* objekt,
                                                    Text const& tabelle, bool suchen, bool mitGuid,
                                                    Text const& kodierung) = 0;
    // The text of the last failure; empty after a successful operation.
    virtual Text getLetzteFehlermeldung() const = 0;

    // Identifies the set of connection parameters (0 to 99990); -1 until the
    // first connect. Copies take the number of their source.
    int GibVerbindungsnummer() const { return m_nVerbindungsnummer; }
    void SetzeVerbindungsnummer(int nummer) { m_nVerbindungsnummer = nummer; }

protected:
    SQLVerbindung() = default;
    ~SQLVerbindung() override;

private:
    int m_nVerbindungsnummer = -1;
};

} // namespace Verdil

VERDIL_PRIVAT_ENDE
