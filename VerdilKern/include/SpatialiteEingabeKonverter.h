#pragma once
// The reader of SQLite/SpatiaLite storage databases as an input converter:
// a host makes it for a database file, may register a progress watcher, a
// cancel signal and an SQL protocol, calls Lade and destroys it. It checks the
// database's schema version, lets a reader engine (Spatialite2Viakat) read the
// database and hands out the dataset. The header fields of an exchange file
// stay empty: a database has none.
//
// Made by Erzeuge and released with Vernichte. A reader made for a file owns
// its connection and the connection's metadata and frees both with itself; one
// made on a caller's connection owns neither. The dataset of Lade belongs to
// the caller.

#include "Liste.h"
#include "Text.h"
#include "VerdilExport.h"
#include "SQLEingabeKonverter.h"

namespace Verdil {
class SQLVerbindung;
} // namespace Verdil

namespace Verdil {

class VERDIL_EXPORT SpatialiteEingabeKonverter final : public SQLEingabeKonverter {
public:
    // A reader on the caller's connection, which it does not own.
    static SpatialiteEingabeKonverter* Erzeuge(SQLVerbindung* verbindung);
    // A reader on a new connection to the database file, which it owns; the
    // connection is stored whether or not it opened (a missing file, or one
    // that is no database, leaves it unopened). The file is opened read-only:
    // reading changes nothing in it.
    static SpatialiteEingabeKonverter* Erzeuge(Text const& datei);

    // Every member is copied, the connection and its ownership mark with them:
    // which copy frees a shared connection is not settled, so nothing copies a
    // reader it does not keep apart.
    SpatialiteEingabeKonverter(SpatialiteEingabeKonverter const& andere);
    SpatialiteEingabeKonverter& operator=(SpatialiteEingabeKonverter const& andere);

    // "SpatialiteEingabeKonverter".
    Text GibKlassenname() const override;

    // The dataset of the database (the filters are not consulted), or null
    // without a connection, for a file it could not open (missing, no
    // database), a database it cannot connect to or of unknown version, and
    // after a processor fault; a new empty dataset of the version when nothing
    // could be read or the load was cancelled. Kernel exceptions are reported,
    // not thrown; GibLadefehler says why a load failed.
    Datenbestand* Lade(Objektartfilter const* auslassen, Objektartfilter const* symbolisch) override;
    // The settings are stored for the caller; loading does not consult them.
    void TransportiereErweiterungen(bool an) override { m_bErweiterungen = an; }
    void VerschmelzeSymbolischeObjekte(bool an) override { m_bVerschmelzen = an; }
    void SetzeProfilerkennung(bool an) override { m_bProfilPruefen = an; }
    void Transformiere(eKoordRefSys ziel) override { m_eZielsystem = ziel; }
    void ErlaubeFormatfehler(bool erlaubt) { m_bFormatfehlerAblehnen = !erlaubt; }
    bool GibFormatfehlerAblehnen() const { return m_bFormatfehlerAblehnen; }
    bool GibErweiterungen() const { return m_bErweiterungen; }
    // A copy of the database's schema version, owned by the caller; null
    // without a connection, metadata or version.
    Version* GibVersion(bool melden) override;
    FblVersion* GibFblVersion() override { return nullptr; }
    Liste<Text> GibMetadaten(eMetadaten art) override;
    Liste<Text> GibObjektarten() override { return Liste<Text>(); }
    unsigned int GibAnzahlObjekte(Text const&) override { return 0; }
    Eingabe* GibEingabe() override { return nullptr; }
    void Identitaetswechsel(Fachobjekt*, Fachobjekt*, Text const&) override {}

    SQLVerbindung* GibVerbindung() const { return m_pVerbindung; }
    bool BesitztVerbindung() const { return m_bEigeneVerbindung; }

private:
    SpatialiteEingabeKonverter();
    // Releases an owned connection with its metadata.
    ~SpatialiteEingabeKonverter() override;

    bool E_FSSchemaIdentifiers(Liste<Text>& kennungen) override;
    bool E_FDDescription(Liste<Text>& beschreibung);
    bool E_FNAuthor(Liste<Text>& autoren);
    bool E_FNOrganization(Liste<Text>& organisationen);
    bool E_FDImplementationLevel(Text& wert);
    bool E_FNName(Text& wert);
    bool E_FNTimeStamp(Text& wert);
    bool E_FNPreprocessorVersion(Text& wert);
    bool E_FNOriginatingSystem(Text& wert);
    bool E_FNAuthorization(Text& wert);

    Liste<Text> m_Beschreibung;
    Text m_strStufe;
    Text m_strName;
    Text m_strZeitstempel;
    Liste<Text> m_Autoren;
    Liste<Text> m_Organisationen;
    Text m_strPraeprozessor;
    Text m_strHerkunft;
    Text m_strFreigabe;
    Liste<Text> m_Schemakennungen;
    bool m_bErweiterungen = true;
    bool m_bFormatfehlerAblehnen = false;
    bool m_bEigeneVerbindung = false;
    SQLVerbindung* m_pVerbindung = nullptr;
};

} // namespace Verdil
