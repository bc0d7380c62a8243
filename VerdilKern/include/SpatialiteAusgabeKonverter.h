#pragma once
// The writer of datasets into SQLite/SpatiaLite storage databases as an output
// converter: a host makes it for a database file (or on a connection of its
// own), may register a progress watcher, a cancel signal and an SQL protocol,
// calls Entlade or SchreibeTabellen any number of times and destroys it. No
// failure leaves Entlade or SchreibeTabellen: every one is reported, and a
// write that fails leaves the database as it was.
//
// A writer made for a file writes a new database: into a new file beside the
// target, which takes the target's place (replacing a file there) only once a
// write has succeeded; until then the target is not touched. A write that
// fails or is cancelled removes its new file (and its journal) before it
// returns, and the next write begins another; a writer destroyed before a
// write succeeded removes its new file too. A target that is no regular file,
// or that the process may not write, is not replaced. A target that a new file
// in its place would not keep as it is (one with further names, another
// user's file whose owner the process may not give a new one) keeps its file:
// the new database, written beside it first, is written into it in one
// transaction, which a failure leaves as it was; where no file can be made
// beside it, the write is refused with the reason. Later writes of the same
// writer go into the target, each inside its own transaction, and a cancel
// there keeps what was written, as on a caller's connection.
//
// Made by Erzeuge and released with Vernichte. A writer made for a file owns its
// connection and the connection's metadata and frees both with itself; one made
// on a caller's connection owns neither.

#include "Liste.h"
#include "SQLAusgabeKonverter.h"
#include "Text.h"

namespace Verdil {

class Datenbestand;
class SQLVerbindung;

class SpatialiteAusgabeKonverter final : public SQLAusgabeKonverter {
public:
    // A writer on the caller's connection, which it never closes or destroys.
    static SpatialiteAusgabeKonverter* Erzeuge(SQLVerbindung* verbindung);
    // A writer of a new database at the path (see above); profilAnwenden makes
    // columns follow the profile's cardinalities. A file that cannot be made
    // beside the target, or opened, is reported and shows again when the
    // writer writes, which then writes nothing.
    static SpatialiteAusgabeKonverter* Erzeuge(Text const& pfad, bool profilAnwenden);

    // "SpatialiteAusgabeKonverter".
    Text GibKlassenname() const override;

    void Entlade(Datenbestand* bestand) override;
    // Stored; the database writer does not use them.
    void SetzeSortierung(eSort sortierung) override { m_eSortierung = sortierung; }
    void Komprimiere(bool an) override { m_bKomprimieren = an; }
    void SetzeFblVersion(FblVersion const* version) override;
    // Read at the start of Entlade and SchreibeTabellen.
    void TransportiereErweiterungen(bool an) override { m_bErweiterungen = an; }
    void SetzeProfilerkennung(bool an) override { m_bProfilPruefen = an; }
    // Description, author, organisation, originating system and authorisation
    // are kept with the writer; nothing of them reaches the database.
    void SetzeMetadaten(eMetadaten art, Text const& text) override;
    using AusgabeKonverter::SetzeMetadaten;
    void SchreibeTabellen(Profil* profil) override;

    // The connection the writer works on (lent).
    SQLVerbindung* GibVerbindung() const { return m_pVerbindung; }
    // The header entries kept.
    Liste<Text> const& GibBeschreibung() const { return m_Beschreibung; }
    Liste<Text> const& GibAutoren() const { return m_Autoren; }
    Liste<Text> const& GibOrganisationen() const { return m_Organisationen; }
    Text GibUrsprungssystem() const { return m_strUrsprungssystem; }
    Text GibAutorisierung() const { return m_strAutorisierung; }

protected:
    ~SpatialiteAusgabeKonverter() override;
    void KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                          char const* praefix) override;

private:
    SpatialiteAusgabeKonverter() = default;
    SpatialiteAusgabeKonverter(SpatialiteAusgabeKonverter const&) = delete;
    SpatialiteAusgabeKonverter& operator=(SpatialiteAusgabeKonverter const&) = delete;

    void H_FDDescription(Text const& text) { m_Beschreibung.push_back(text); }
    void S_FNName(Text const& text) { m_strDateiname = text; }
    void H_FNAuthor(Text const& text) { m_Autoren.push_back(text); }
    void H_FNOrganization(Text const& text) { m_Organisationen.push_back(text); }
    void S_FNOriginatingSystem(Text const& text) { m_strUrsprungssystem = text; }
    void S_FNAuthorization(Text const& text) { m_strAutorisierung = text; }
    void H_FSSchemaIdentifiers(Text const& text) { m_Schemakennungen.push_back(text); }

    // After a write: the new database takes the target's place when the write
    // succeeded; false (after its report) when that failed. A new database
    // whose write failed, or which could not take its place, is removed.
    bool Abschliessen(bool erfolg);
    // Whether a write that the engine ended stands: not when it failed, and
    // not when a write of a new database was cancelled (which is reported).
    bool IstVollstaendig(bool fehlgeschlagen, bool abgebrochen);
    // Makes the new file beside the target and opens the connection on it;
    // a failure is kept for MeldeOeffnungsfehler (and reported, when melden).
    void OeffneNeueDatei(bool melden);
    // Closes the connection and removes the new file.
    void VerwirfNeueDatei();
    // Before a write: a new file for one whose earlier write removed its own;
    // false (after MeldeOeffnungsfehler's report) when there is none to write.
    bool BereiteVor(char const* schluss);
    // A writer of a file name whose database could not be made or opened: the
    // reason is reported again, with the closing text; true then. The file is
    // not tried again, which would hide the first failure behind that of a
    // half-made file.
    bool MeldeOeffnungsfehler(char const* schluss);

    Liste<Text> m_Beschreibung;
    Text m_strDateiname;
    Liste<Text> m_Autoren;
    Liste<Text> m_Organisationen;
    Text m_strUrsprungssystem;
    Text m_strAutorisierung;
    Liste<Text> m_Schemakennungen;
    SQLVerbindung* m_pVerbindung = nullptr;
    bool m_bEigeneVerbindung = false;
    bool m_bProfilAnwenden = false;
    // The target of a new database and the file it is written into until it
    // takes the target's place (empty once it has).
    Text m_strZiel;
    Text m_strNeueDatei;
    // The new database is written into the target instead of taking its place.
    bool m_bAnOrt = false;
    // Why the file-name factory's database did not open; empty when it did.
    Text m_strOeffnungsfehler;
    // A failed write removed the new file: the next write makes another.
    bool m_bNeuAnlegen = false;
};

} // namespace Verdil
