#pragma once
// The writer of the clear-text exchange encoding (CTE, ISO 10303-21): one
// dataset becomes one file of header, one record per object and the digest
// trailer, written line by line through an output channel. Findings on single
// objects and properties are reported (with entity number and class) and the
// write goes on; a failure of the write as a whole is reported and thrown to the
// caller.
//
// A writer serves one write: afterwards the channel is detached, and a further
// Entlade only reports that no output is set. The channels (output and
// concordance list) stay the host's.

#include "AufzaehlungenBasis.h"
#include "AusgabeKonverter.h"
#include "Liste.h"
#include "Text.h"

#include <cstdint>

namespace Verdil {

class Fachobjekt;
class Eigenschaft;
class PasIdentifizierer;

class CTEAusgabeKonverter : public AusgabeKonverter {
public:
    // A new writer onto the channel (not owned). Owned by the caller: Vernichte.
    static CTEAusgabeKonverter* Erzeuge(Ausgabe* ausgabe);

    // "CTEAusgabeKonverter".
    Text GibKlassenname() const override;

    // Writes the dataset. The process-wide extensions switch holds the writer's
    // flag for the write and gets its previous value back afterwards. An
    // exception of the write (a channel that fails, a profile the dataset does
    // not meet) is reported, the output is closed, and the exception goes on to
    // the caller; a cancel by the user is thrown as FehlerSchreiben.
    void Entlade(Datenbestand* bestand) override;
    // 2 ("numerisch") also takes the entity numbers from the identifiers from now on.
    void SetzeSortierung(eSort sortierung) override;
    void TransportiereErweiterungen(bool an) override;
    using AusgabeKonverter::SetzeMetadaten;
    // description, author and organization append, originating system and
    // authorization replace; other kinds are ignored.
    void SetzeMetadaten(eMetadaten art, Text const& text) override;
    void SetzeFblVersion(FblVersion const* version) override;
    void Komprimiere(bool an) override;
    void SetzeProfilerkennung(bool an) override;

    // The header texts the next write puts into FILE_DESCRIPTION and FILE_NAME,
    // and the schema identifiers before the version identifier.
    Liste<Text> GibBeschreibungen() const { return m_Beschreibungen; }
    Liste<Text> GibSchemakennungen() const { return m_Schemakennungen; }

protected:
    ~CTEAusgabeKonverter() override;
    void KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                          char const* praefix) override;

private:
    struct Lauf; // the state of one write (io/CTEAusgabeLauf.h)
    friend struct Lauf;
    friend struct CTEAusgabeKonverterZugriff; // the tests' access (tests/support)

    CTEAusgabeKonverter();
    // A copy would share the auxiliary datasets of a write.
    CTEAusgabeKonverter(CTEAusgabeKonverter const&) = delete;
    CTEAusgabeKonverter& operator=(CTEAusgabeKonverter const&) = delete;

    void AusgabedateiSetzen(Ausgabe* ausgabe) { SetzeAusgabekanal(ausgabe); }
    // The key of an object's handle (page and slot), by which a write knows its
    // objects without loading them; the handle's raw value and back.
    static uint64_t Schluessel(PasIdentifizierer const& handle);
    static uint64_t Rohwert(PasIdentifizierer const& handle);
    // Puts the raw value into a handle that exists: a walk of a million
    // handles makes no handle object per step.
    static void SetzeRohwert(PasIdentifizierer& handle, uint64_t wert);
    // The write; false when the user cancelled it.
    bool EntladenIntern(Datenbestand* bestand);
    // The header lines up to "DATA;".
    void Startmeldung();
    // Reports with the entity number and class of the record being written.
    void Fehler(Text const& meldung, eMeldTyp typ);
    // The record that reports name from now on (the class text is lent by the
    // write and must outlive the context); none.
    void SetzeKontext(int nummer, Text const* klasse)
    {
        m_nNummer = nummer;
        m_pKlasse = klasse;
    }
    void LoescheKontext() { SetzeKontext(-1, nullptr); }

    // Header setters, kept for a host that copies a header over.
    void H_FDDescription(Text const& text) { m_Beschreibungen.push_back(text); }
    void H_FNAuthor(Text const& text) { m_Autoren.push_back(text); }
    void H_FNOrganization(Text const& text) { m_Organisationen.push_back(text); }
    void H_FSSchemaIdentifiers(Text const& text) { m_Schemakennungen.push_back(text); }
    void S_FNName(Text const& text) { m_strDateiname = text; }
    void S_FNOriginatingSystem(Text const& text) { m_strSystem = text; }
    void S_FNAuthorization(Text const& text) { m_strAutorisierung = text; }
    void HeaderLoeschen();

    bool m_bNummernAusKennung;       // entity numbers from the identifiers
    int m_nNummer = -1;              // entity number of the record being written, -1: none
    Text const* m_pKlasse = nullptr; // its class name
    Liste<Text> m_Beschreibungen;
    Text m_strDateiname;
    Liste<Text> m_Autoren;
    Liste<Text> m_Organisationen;
    Text m_strSystem;
    Text m_strAutorisierung;
    Liste<Text> m_Schemakennungen;
};

} // namespace Verdil
