// The schema database adapter: its lifetime, the database's version record, the
// model and version tables, the name queries, the services per type and the key
// tables. The catalogue of a version is read in SchemaDBAdapterObjektarten.cpp,
// SchemaDBAdapterEigenschaften.cpp and SchemaDBAdapterTabellenwerte.cpp.

#include "schema/SchemaDBAdapter.h"

#include "AufzaehlungenSchema.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eigenschaft.h"
#include "Fachmodell.h"
#include "Objektart.h"
#include "Sync.h"
#include "SyncContainer.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "Version.h"
#include "schema/SchemaDBAbfrage.h"
#include "schema/Schemameldungen.h"
#include "schema/Schemanamen.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace Verdil {

namespace {

// Guards making and ending the instance. Never destroyed: the clean-up may run
// from the exit handlers.
Sync::CriticalRegion& Adaptersperre()
{
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return *sperre;
}

Text Dezimal(long long zahl)
{
    return Text(std::to_string(zahl).c_str());
}

template <class T>
bool Enthaelt(Liste<T> const& liste, T const& wert)
{
    for (T const& element : liste)
        if (element == wert)
            return true;
    return false;
}

[[noreturn]] void Wirf(Text const& meldung)
{
    throw AbbruchFehler(meldung, at_FatalerFehler, mt_fehler, nullptr);
}

// Whether the database holds a table of that name (as SQLite compares names,
// without regard to letter case).
bool HatTabelle(sqlite3* verbindung, char const* name)
{
    sqlite3_stmt* abfrage = nullptr;
    bool gefunden = false;
    if (sqlite3_prepare_v2(verbindung, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                           -1, &abfrage, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(abfrage, 1, name, -1, SQLITE_STATIC) == SQLITE_OK)
        gefunden = sqlite3_step(abfrage) == SQLITE_ROW;
    sqlite3_finalize(abfrage);
    return gefunden;
}

// The implicit kind of a virtual geometry property (1 to 6), 0 for other names.
int VirtuelleArt(Text const& name)
{
    int art = 1;
    for (char const* virtuell : Schemaname::kVirtuelleGeometrie) {
        if (name == Text(virtuell))
            return art;
        ++art;
    }
    return 0;
}

} // namespace

// ------------------------------------------------------------ lifetime

// Plain pointers, constant-initialised: valid before any constructor runs.
sqlite3* SchemaDBAdapter::s_pVerbindung = nullptr;
SchemaDBAdapter* SchemaDBAdapter::s_pInstanz = nullptr;
std::map<int, Objektart*>* SchemaDBAdapter::s_pObjektarten = nullptr;
std::vector<unsigned char>* SchemaDBAdapter::s_pLesemarken = nullptr;
std::map<Text, Eigenschaft*>* SchemaDBAdapter::s_pVorbereitet = nullptr;

SchemaDBAdapter::SchemaDBAdapter()
{
    Text const name = Umgebung::GibSchemaDBName();
    std::string const datei = name.AlsString();
    Text const umbruch = Umgebung::GibZeilenumbruch();
    Text const kopf =
        Text(Schemameldung::kOeffnenFehlgeschlagen) + umbruch + Text(Schemameldung::kDatenbank) + name;

    // The environment checked the name already; the file may have gone since.
    // A folder or a pipe is no file for SQLite (which says "disk I/O error"),
    // and a pipe would hold the opening until someone writes into it.
    char const* mangel = nullptr;
    struct stat status {};
    if (::stat(datei.c_str(), &status) != 0)
        mangel = Schemameldung::kNichtGefunden;
    else if (!S_ISREG(status.st_mode))
        mangel = Schemameldung::kKeineDatei;
    else if (std::FILE* f = std::fopen(datei.c_str(), "rb")) {
        if (::fstat(::fileno(f), &status) != 0)
            mangel = Schemameldung::kNichtGefunden;
        else if (status.st_size == 0)
            mangel = Schemameldung::kGroesseNull;
        std::fclose(f);
    } else {
        mangel = Schemameldung::kNichtGefunden;
    }
    if (mangel != nullptr) {
        Umgebung::Warnung(nullptr, kopf, Schemameldung::kTitelOeffnen, 0);
        Wirf(kopf + umbruch + Text("\n") + Text(mangel));
    }

    // Read-only: the catalogue is never written, and a missing file must not be
    // created as an empty database.
    int const modus = SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX;
    sqlite3* verbindung = nullptr;
    int ergebnis = sqlite3_open_v2(datei.c_str(), &verbindung, modus, nullptr);
    if (ergebnis != SQLITE_OK && Umgebung::GibEinstellung<Text>(es_PlattformKodierung) != Text("UTF-8")) {
        sqlite3_close(verbindung);
        verbindung = nullptr;
        ergebnis = sqlite3_open_v2(transscript(name, false).AlsString().c_str(), &verbindung, modus, nullptr);
    }
    // SQLite opens lazily: a file that is no database fails only at its first
    // read, which here still counts as a failed opening.
    if (ergebnis == SQLITE_OK)
        ergebnis = sqlite3_exec(verbindung, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (ergebnis != SQLITE_OK) {
        Text const text = kopf + umbruch + Text(Schemameldung::kFehlercode) + Dezimal(ergebnis) + umbruch +
            Text(Schemameldung::kSQLiteMeldung) + Text(sqlite3_errmsg(verbindung));
        Umgebung::Warnung(nullptr, text, Schemameldung::kTitelOeffnen, 0);
        sqlite3_close(verbindung);
        Wirf(text);
    }
    // Another program's database opens as well: without the tables of the
    // models and versions no part of the catalogue can be read.
    Text fehlend;
    int fehlen = 0;
    char const* const kernTabellen[] = {Schemaname::kTabelleModellart, Schemaname::kTabelleVersion};
    for (std::size_t i = 0; i < std::size(kernTabellen); ++i) {
        if (HatTabelle(verbindung, kernTabellen[i]))
            continue;
        if (fehlen++ != 0)
            fehlend += Text(Schemameldung::kUnd);
        fehlend += Text(kernTabellen[i]);
    }
    if (fehlen != 0) {
        Text const text = kopf + umbruch + Text(Schemameldung::kKeinKatalog) +
            Text(fehlen == 1 ? Schemameldung::kFehltTabelle : Schemameldung::kFehlenTabellen) + fehlend +
            Text(Schemameldung::kPunkt);
        Umgebung::Warnung(nullptr, text, Schemameldung::kTitelOeffnen, 0);
        sqlite3_close(verbindung);
        Wirf(text);
    }
    s_pVerbindung = verbindung;
}

SchemaDBAdapter::~SchemaDBAdapter()
{
    if (s_pVerbindung != nullptr) {
        sqlite3_close(s_pVerbindung);
        s_pVerbindung = nullptr;
    }
}

SchemaDBAdapter* SchemaDBAdapter::GibInstanz()
{
    Sync::RegionLock sperre(&Adaptersperre());
    if (s_pInstanz == nullptr)
        s_pInstanz = new SchemaDBAdapter();
    return s_pInstanz;
}

void SchemaDBAdapter::VergissKatalog()
{
    Sync::RegionLock sperre(&Adaptersperre());
    delete s_pObjektarten;
    s_pObjektarten = nullptr;
    delete s_pLesemarken;
    s_pLesemarken = nullptr;
    delete s_pVorbereitet;
    s_pVorbereitet = nullptr;
}

void SchemaDBAdapter::VergissVorbereitete(Objektart const* objektart)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (s_pVorbereitet == nullptr || objektart == nullptr)
        return;
    Text const praefix =
        objektart->GibVersion()->GibText(false) + Text(":") + objektart->GibName() + Text(":");
    for (auto it = s_pVorbereitet->begin(); it != s_pVorbereitet->end();)
        it = starts_with(it->first, praefix) ? s_pVorbereitet->erase(it) : std::next(it);
}

void SchemaDBAdapter::Bereinige()
{
    // In the catalogue's lock order (SchemaDBAdapter.h): no reader may use the
    // connection while it closes. The versions go first: their finalising waits
    // for a build of the version table that is still reading.
    Sync::RegionLock schema(SyncContainer::Objekt()->GibSchemaSperre());
    Sync::RegionLock sperre(&Adaptersperre());
    Version::Finalisiere();
    delete s_pInstanz;
    s_pInstanz = nullptr;
    VergissKatalog();
}

bool SchemaDBAdapter::IstSchemaGelesen()
{
    return s_pInstanz != nullptr || s_pObjektarten != nullptr || s_pLesemarken != nullptr ||
        s_pVorbereitet != nullptr;
}

// ------------------------------------------------------------ version record, models, versions

bool SchemaDBAdapter::LiesDatenbankversion(int& haupt, int& unter, int& entwicklung, Text& text, Text& modell,
                                           Text& xmlNs, Text& xmlUri, Text& metadaten)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    haupt = 1;
    unter = 0;
    entwicklung = 0;
    text = Text(Schemaname::kNichtVorhanden);
    modell = Text(Schemaname::kViakat);
    xmlNs = Text(Schemaname::kViakatPraefix);
    xmlUri = Text(Schemaname::kViakatUri);
    metadaten = Text(Schemaname::kViakatMetadaten);

    SchemaDBAbfrage* roh = nullptr;
    // An older database has no model column or table: its record has four columns.
    if (!SchemaDBAbfrage::Versuche(
            s_pVerbindung,
            "SELECT Haupt, Unter, Entw, Text, m.Name AS Modell, XmlNs, XmlUri, Metadata "
            "FROM DBVersion v, Modellart m WHERE v.Aktuell = 1 AND m.Nummer = v.ModArt",
            roh) &&
        !SchemaDBAbfrage::Versuche(s_pVerbindung,
                                   "SELECT Haupt, Unter, Entw, Text FROM DBVersion WHERE Aktuell = 1", roh))
        Wirf(Text(Schemameldung::kAbfrageInitialisierung));
    std::unique_ptr<SchemaDBAbfrage> abfrage(roh);

    // A text column: text sets the value, NULL leaves it, anything else is refused.
    auto lies = [&](int spalte, Text& ziel, char const* meldung) {
        if (abfrage->IstText(spalte))
            ziel = abfrage->GibText(spalte);
        else if (!abfrage->IstNull(spalte))
            Wirf(Text(meldung));
    };

    int zeilen = 0;
    while (abfrage->Zeile()) {
        ++zeilen;
        if (!abfrage->IstGanz(0))
            Wirf(Text(Schemameldung::kHauptversionNull));
        haupt = abfrage->Ganz(0);
        if (!abfrage->IstGanz(1))
            Wirf(Text(Schemameldung::kUnterversionNull));
        unter = abfrage->Ganz(1);
        if (!abfrage->IstGanz(2))
            Wirf(Text(Schemameldung::kEntwicklungsversionNull));
        entwicklung = abfrage->Ganz(2);
        lies(3, text, Schemameldung::kBeschreibungVersion);
        if (abfrage->Spaltenzahl() < 5)
            continue;
        if (abfrage->IstNull(4))
            modell = Text(Schemaname::kUndefiniert);
        else
            lies(4, modell, Schemameldung::kBeschreibungModell);
        lies(5, xmlNs, Schemameldung::kBeschreibungXmlNs);
        lies(6, xmlUri, Schemameldung::kBeschreibungXmlUri);
        lies(7, metadaten, Schemameldung::kBeschreibungMetadaten);
    }
    return zeilen == 1;
}

void SchemaDBAdapter::LadeModellarten(std::map<int, Text>& namen, std::map<int, Text>& praefixe,
                                      std::map<int, Text>& uris, std::map<int, Text>& metadaten)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    namen.clear();
    praefixe.clear();
    uris.clear();
    metadaten.clear();
    SchemaDBAbfrage abfrage(s_pVerbindung, "select Nummer, Name, XmlNs, XmlUri, Metadata from Modellart");
    std::map<int, Text>* spalten[] = {&namen, &praefixe, &uris, &metadaten};
    while (abfrage.Zeile()) {
        int const nummer = abfrage.Ganz(0);
        for (int spalte = 1; spalte <= 4; ++spalte) {
            if (!abfrage.IstText(spalte))
                continue;
            std::map<int, Text>& ziel = *spalten[spalte - 1];
            if (ziel.count(nummer) != 0)
                Wirf(Text(Schemameldung::kModellnummerMehrfach));
            ziel.emplace(nummer, abfrage.GibText(spalte));
        }
    }
}

std::vector<Version*> SchemaDBAdapter::LadeVersionen(std::map<int, Text> const& namen, std::vector<int>& oids,
                                                     std::vector<int>& vorgaenger)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    oids.clear();
    vorgaenger.clear();
    std::vector<Version*> versionen;
    try {
        SchemaDBAbfrage abfrage(s_pVerbindung, "select * from Version");
        int zeile = 0;
        while (abfrage.Zeile()) {
            ++zeile;
            // Read by position: OID, major, minor, development, model number.
            int werte[5];
            for (int spalte = 0; spalte < 5; ++spalte) {
                if (!abfrage.IstGanz(spalte))
                    Wirf(Text(Schemameldung::kVersionsspalte1) + Dezimal(spalte) +
                         Text(Schemameldung::kVersionsspalte2) + Dezimal(zeile));
                werte[spalte] = abfrage.Ganz(spalte);
            }
            int const vorher = abfrage.IstGanz(5) ? abfrage.Ganz(5) : -1;
            int const nummer = werte[4];
            if (namen.count(nummer) == 0)
                Wirf(Text(Schemameldung::kModellart1) + Dezimal(nummer) + Text(Schemameldung::kModellart2));
            Fachmodell* modell = Fachmodell::Gib(nummer);
            modell->Schuetze(true);
            Version* version = Version::Erzeuge(werte[1], werte[2], werte[3], modell);
            version->m_eModellierung = nummer == 0 ? mod_express : mod_uml;
            versionen.push_back(version);
            oids.push_back(werte[0]);
            vorgaenger.push_back(vorher);
        }
    } catch (...) {
        for (Version* version : versionen)
            delete version;
        throw;
    }
    return versionen;
}

// ------------------------------------------------------------ names of a version

void SchemaDBAdapter::LadeObjektartnamen(Version const* version, Namenstabelle* kleinZuName,
                                         Namenstabelle* nameZuKlein)
{
    if (kleinZuName == nullptr || nameZuKlein == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    kleinZuName->clear();
    nameZuKlein->clear();
    SchemaDBAbfrage abfrage(s_pVerbindung,
                            "SELECT Name FROM Objektart WHERE VersOID=" + std::to_string(version->GibOID()));
    while (abfrage.Zeile()) {
        if (abfrage.IstNull(0))
            continue;
        if (!abfrage.IstText(0))
            Wirf(Text(Schemameldung::kNameObjektart) + version->GibText(true));
        Text const name = abfrage.GibText(0);
        Text const klein = lower(name);
        // The first row's spelling wins among names that differ only in case.
        kleinZuName->emplace(klein, name);
        nameZuKlein->emplace(name, klein);
    }
}

void SchemaDBAdapter::LadeSchemanamen(Version const* version, Liste<Text>* namen)
{
    if (namen == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    namen->clear();
    SchemaDBAbfrage abfrage(s_pVerbindung,
                            "SELECT Name FROM Schemata WHERE VersOID=" + std::to_string(version->GibOID()));
    while (abfrage.Zeile()) {
        if (abfrage.IstNull(0))
            continue;
        if (!abfrage.IstText(0))
            Wirf(Text(Schemameldung::kNameSchema) + version->GibText(true));
        namen->push_back(abfrage.GibText(0));
    }
}

void SchemaDBAdapter::LadeObjektartnamenZuSchema(Text const& schema, Version const* version,
                                                 Liste<Text>* namen)
{
    if (namen == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    namen->clear();
    std::string const oid = std::to_string(version->GibOID());
    SchemaDBAbfrage abfrage(s_pVerbindung,
                            "SELECT o.Name FROM Objektart AS o WHERE o.VersOID=" + oid +
                                " AND o.SchemaOID IN (SELECT s.OID FROM Schemata AS s WHERE s.VersOID=" +
                                oid + " AND s.Name=?1)");
    abfrage.BindeText(1, schema);
    while (abfrage.Zeile()) {
        if (abfrage.IstNull(0))
            continue;
        if (!abfrage.IstText(0))
            Wirf(Text(Schemameldung::kNameObjektartSchema) + schema + Text(Schemameldung::kTeilVersion) +
                 version->GibText(true));
        namen->push_back(abfrage.GibText(0));
    }
}

// ------------------------------------------------------------ the catalogue's state

Objektart* SchemaDBAdapter::GibIndexiert(int oid)
{
    if (s_pObjektarten == nullptr)
        return nullptr;
    auto it = s_pObjektarten->find(oid);
    return it != s_pObjektarten->end() ? it->second : nullptr;
}

unsigned char& SchemaDBAdapter::Lesemarke(Version const* version)
{
    if (s_pLesemarken == nullptr)
        s_pLesemarken = new std::vector<unsigned char>(Version::GibAnzahl(nullptr) + 1, 0);
    unsigned int const index = version->GibIndex();
    if (index >= s_pLesemarken->size())
        s_pLesemarken->resize(index + 1, 0);
    return (*s_pLesemarken)[index];
}

void SchemaDBAdapter::SichereKatalog(Version const* version)
{
    // A version outside the known-version table has no catalogue to read: its
    // types stay not present.
    if (version == nullptr || version->GibIndex() == 0)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (Lesemarke(version) == 0)
        LadeObjektarten(version);
}

Objektart* SchemaDBAdapter::GibGelesen(Text const& objektart, Version const* version)
{
    SichereKatalog(version);
    return Objektart::Instanz(objektart, version);
}

// ------------------------------------------------------------ services per type

void SchemaDBAdapter::LiesObjektart(Text const& objektart, Objektart& ziel, Version const* version)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    Objektart* gelesen = GibGelesen(objektart, version);
    bool const vorhanden = gelesen->m_nOID > 0;
    if (vorhanden && gelesen != &ziel)
        ziel = *gelesen;
    // The catalogue's own instance may be configured already, and other threads
    // read its flags without the lock: it is written only when the flag changes.
    if (ziel.m_bVorhanden != vorhanden)
        ziel.m_bVorhanden = vorhanden;
}

bool SchemaDBAdapter::LiesEigenschaft(Text const& objektart, Text const& name, Eigenschaft& ziel,
                                      Version const* version, bool ohneVirtuelle)
{
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    int const virtuell = ohneVirtuelle ? 0 : VirtuelleArt(name);
    Objektart* typ = GibGelesen(objektart, version);
    if (virtuell != 0) {
        ziel.m_bKonfiguriert = true;
        ziel.m_strName = name;
        ziel.m_eTyp = typ_geometrie;
        ziel.m_pDatentyp = nullptr;
        ziel.m_pObjektart = typ;
        ziel.m_pHerkunft = typ;
        ziel.m_bInvers = false;
        ziel.m_eAggregation = agg_ohne;
        ziel.m_bOptional = true;
        ziel.m_nMinKard = 0;
        ziel.m_nMaxKard = 1;
        ziel.m_eImplizit = static_cast<eImplizit>(virtuell);
        ziel.m_bNurLesbar = true;
        return true;
    }

    Eigenschaft const* gefunden = nullptr;
    Text const schluessel = version->GibText(false) + Text(":") + typ->m_strName + Text(":") + name;
    if (s_pVorbereitet != nullptr) {
        auto it = s_pVorbereitet->find(schluessel);
        if (it != s_pVorbereitet->end()) {
            gefunden = it->second;
            s_pVorbereitet->erase(it);
        }
    }
    if (gefunden == nullptr) {
        for (Eigenschaft const* eigenschaft : typ->m_vecEigenschaften.Lies())
            if (eigenschaft != nullptr && eigenschaft->m_strName == name) {
                gefunden = eigenschaft;
                break;
            }
    }
    if (gefunden == nullptr)
        Wirf(Text(Schemameldung::kEigenschaft) + name + Text(Schemameldung::kKommaObjektart) + objektart +
             Text(Schemameldung::kKommaVersion) + version->GibText(true) +
             Text(Schemameldung::kNichtGefundenPunkt));
    ziel = *gefunden;
    ziel.m_bKonfiguriert = true;
    return false;
}

void SchemaDBAdapter::SammleEigenschaftsnamen(Text const& objektart, Liste<Text>* ziel,
                                              Version const* version, bool leeren)
{
    if (ziel == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (leeren)
        ziel->clear();
    Objektart const* typ = GibGelesen(objektart, version);
    for (Eigenschaft const* eigenschaft : typ->m_vecEigenschaften.Lies())
        if (eigenschaft != nullptr && !eigenschaft->m_bKuenstlich && !Enthaelt(*ziel, eigenschaft->m_strName))
            ziel->push_back(eigenschaft->m_strName);
}

void SchemaDBAdapter::SammleNamen(Text const& objektart, Liste<Text>* ziel, Version const* version,
                                  bool rekursiv, bool ober, std::vector<Objektart const*>& weg)
{
    Objektart const* typ = GibGelesen(objektart, version);
    // The types on the way down guard against a cycle that did not come from
    // the reader (which refuses cyclic inheritance).
    for (Objektart const* besucht : weg)
        if (besucht == typ)
            return;
    weg.push_back(typ);
    std::vector<Text> kandidaten;
    if (ober) {
        for (Objektart const* basis : typ->m_aBasisarten) {
            if (basis == nullptr)
                break;
            kandidaten.push_back(basis->m_strName);
        }
    } else {
        for (Objektart const* unterart : typ->m_lUnterarten)
            kandidaten.push_back(unterart->m_strName);
    }
    for (Text const& kandidat : kandidaten) {
        if (Enthaelt(*ziel, kandidat))
            continue;
        if (rekursiv)
            SammleNamen(kandidat, ziel, version, true, ober, weg);
        if (!Enthaelt(*ziel, kandidat))
            ziel->push_back(kandidat);
    }
    weg.pop_back();
}

void SchemaDBAdapter::SammleOberobjektartnamen(Text const& objektart, Liste<Text>* ziel,
                                               Version const* version, bool leeren, bool rekursiv)
{
    if (ziel == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (leeren)
        ziel->clear();
    std::vector<Objektart const*> weg;
    SammleNamen(objektart, ziel, version, rekursiv, true, weg);
}

void SchemaDBAdapter::SammleUnterobjektartnamen(Text const& objektart, Liste<Text>* ziel,
                                                Version const* version, bool leeren, bool rekursiv)
{
    if (ziel == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    if (leeren)
        ziel->clear();
    std::vector<Objektart const*> weg;
    SammleNamen(objektart, ziel, version, rekursiv, false, weg);
}

void SchemaDBAdapter::SammleOberobjektarten(Objektart const* objektart, Menge<Objektart const*>* ziel)
{
    if (objektart == nullptr || ziel == nullptr || !ziel->insert(objektart).second)
        return;
    for (Objektart const* basis : objektart->m_aBasisarten) {
        if (basis == nullptr)
            break;
        SammleOberobjektarten(basis, ziel);
    }
}

void SchemaDBAdapter::SammleUnterobjektarten(Objektart const* objektart, Menge<Objektart const*>* ziel)
{
    if (objektart == nullptr || ziel == nullptr || !ziel->insert(objektart).second)
        return;
    Liste<Objektart const*> const unterarten = objektart->m_lUnterarten;
    for (Objektart const* unterart : unterarten)
        SammleUnterobjektarten(unterart, ziel);
}

void SchemaDBAdapter::GibNamensliste(Text const& objektart, Liste<Text>* ziel, Version const* version,
                                     int nummer)
{
    if (ziel == nullptr)
        return;
    Sync::RegionLock sperre(SyncContainer::Objekt()->GibSchemaSperre());
    Objektart const* typ = GibGelesen(objektart, version);
    *ziel = nummer == 1 ? typ->m_lNamensliste1 : nummer == 2 ? typ->m_lNamensliste2 : typ->m_lNamensliste3;
}

// The list is replaced whole, so the clear flag changes nothing.
void SchemaDBAdapter::GibNamensliste1(Text const& objektart, Liste<Text>* ziel, Version const* version, bool)
{
    GibNamensliste(objektart, ziel, version, 1);
}

void SchemaDBAdapter::GibNamensliste2(Text const& objektart, Liste<Text>* ziel, Version const* version, bool)
{
    GibNamensliste(objektart, ziel, version, 2);
}

void SchemaDBAdapter::GibNamensliste3(Text const& objektart, Liste<Text>* ziel, Version const* version, bool)
{
    GibNamensliste(objektart, ziel, version, 3);
}

// ------------------------------------------------------------ key tables

Liste<Text> const* SchemaDBAdapter::Schluessel(Objektart const* objektart, Eigenschaft const* eigenschaft,
                                               int& art)
{
    art = -1;
    if (eigenschaft != nullptr) {
        art = eigenschaft->m_nSchluesselart;
        return &eigenschaft->m_lSchluesselwerte;
    }
    if (objektart != nullptr) {
        art = objektart->m_nSchluesselart;
        return &objektart->m_lSchluesselwerte;
    }
    return nullptr;
}

bool SchemaDBAdapter::HatTextkennung(Objektart const* objektart, Eigenschaft const* eigenschaft, int& anzahl)
{
    int art = -1;
    Liste<Text> const* werte = Schluessel(objektart, eigenschaft, art);
    anzahl = werte != nullptr ? static_cast<int>(werte->size()) : 0;
    return art == 1;
}

bool SchemaDBAdapter::HatGanzzahlkennung(Objektart const* objektart, Eigenschaft const* eigenschaft,
                                         int& anzahl)
{
    int art = -1;
    Liste<Text> const* werte = Schluessel(objektart, eigenschaft, art);
    anzahl = werte != nullptr ? static_cast<int>(werte->size()) : 0;
    return art == 2;
}

void SchemaDBAdapter::GibSchluesselwerte(Objektart const* objektart, Eigenschaft const* eigenschaft,
                                         Liste<int>* ganz, Liste<Text>* texte)
{
    if (ganz == nullptr && texte == nullptr)
        return;
    if (ganz != nullptr)
        ganz->clear();
    if (texte != nullptr)
        texte->clear();
    int art = -1;
    Liste<Text> const* werte = Schluessel(objektart, eigenschaft, art);
    if (werte == nullptr)
        return;
    if (art == 1) {
        if (texte != nullptr)
            *texte = *werte;
        return;
    }
    if (art != 2 || ganz == nullptr)
        return;

    // The names in the message: the property's owner and version when a property is given.
    Objektart const* besitzer = eigenschaft != nullptr ? eigenschaft->m_pObjektart : objektart;
    for (Text const& wert : *werte) {
        std::string const zahl = trim(wert, ' ').AlsString();
        if (zahl.find_first_not_of("0123456789+-") != std::string::npos) {
            Text const undefiniert(Schemameldung::kUndefiniert);
            throw SchluesseltabelleGanzErforderlich(
                Text(Schemameldung::kWertZugriff) + Text("\"") + wert + Text("\"") +
                    Text(Schemameldung::kNichtGanzzahlig) +
                    (eigenschaft != nullptr ? eigenschaft->m_strName : undefiniert) +
                    Text(Schemameldung::kTeilObjektart) +
                    (besitzer != nullptr ? besitzer->m_strName : undefiniert) +
                    Text(Schemameldung::kTeilVersion) +
                    (besitzer != nullptr ? besitzer->GibVersionstext(true) : undefiniert),
                at_SchluesselGanz, mt_fehler, nullptr);
        }
        ganz->push_back(std::atoi(zahl.c_str()));
    }
}

void SchemaDBAdapter::LiesLangtexte(Eigenschaft const* eigenschaft, Liste<Text>* texte)
{
    if (texte == nullptr)
        return;
    texte->clear();
    if (eigenschaft != nullptr)
        *texte = eigenschaft->m_lSchluesselwerte;
}

bool SchemaDBAdapter::Uebersetze(Eigenschaft const* schluessel, Eigenschaft const* text, Text const& wert,
                                 Text& ergebnis)
{
    ergebnis = Text();
    if (schluessel == nullptr || text == nullptr)
        return false;
    Liste<Text> const& schluesselwerte = schluessel->m_lSchluesselwerte;
    Liste<Text> const& textwerte = text->m_lSchluesselwerte;
    if (schluesselwerte.size() != textwerte.size()) {
        auto beschreibe = [](Eigenschaft const* e) {
            Objektart const* art = e->m_pObjektart;
            Text const undefiniert(Schemameldung::kUndefiniert);
            return e->m_strName + Text(Schemameldung::kTeilObjektart) + (art ? art->m_strName : undefiniert) +
                Text(Schemameldung::kTeilVersion) + (art ? art->GibVersionstext(true) : undefiniert);
        };
        Wirf(Text(Schemameldung::kSchluesselLangtexte) + beschreibe(schluessel) + Text(Schemameldung::kUnd) +
             beschreibe(text));
    }
    auto t = textwerte.begin();
    for (auto s = schluesselwerte.begin(); s != schluesselwerte.end(); ++s, ++t) {
        if (*s == wert) {
            ergebnis = *t;
            return true;
        }
    }
    return false;
}

} // namespace Verdil
