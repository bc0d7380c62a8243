/*
 * Loads a dataset from a SpatiaLite database, over a connection lent by the caller or over one
 * that the reader opens on a file and owns. Lade connects the metadata, insists on a known
 * version, then runs a Spatialite2Viakat engine and hands on its dataset. What went wrong is kept
 * in m_strLadefehler beside the reported messages. GibVersion asks the metadata of the same
 * connection, while GibMetadaten and the E_ functions answer from fields of the reader.
 */
#include "SpatialiteEingabeKonverter.h"

#include "AufzaehlungenDienste.h"
#include "Ausnahme.h"
#include "Datenbestand.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/Lesemeldungen.h"
#include "sql/Spatialite2Viakat.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/Wirtshalt.h"
#include "structured_exception.h"

namespace Verdil {

namespace M = Lesemeldung;
namespace N = Speichername;

namespace {

// Overwrites ziel even when quelle is empty, so nothing of an earlier answer stays in it; the
// result tells whether there was anything to copy.
bool Kopiere(Liste<Text> const& quelle, Liste<Text>& ziel)
{
    ziel = quelle;
    return ziel.size() != 0;
}

bool Kopiere(Text const& quelle, Text& ziel)
{
    ziel = quelle;
    return ziel.size() != 0;
}

} // namespace

SpatialiteEingabeKonverter::SpatialiteEingabeKonverter() = default;

SpatialiteEingabeKonverter::SpatialiteEingabeKonverter(SpatialiteEingabeKonverter const& andere) = default;

SpatialiteEingabeKonverter& SpatialiteEingabeKonverter::operator=(SpatialiteEingabeKonverter const& andere) = default;

// A lent connection is left untouched, along with its metadata. For an owned one the order
// matters: the metadata are detached before they are destroyed, so that the connection holds no
// pointer to them while it closes, and the connection itself goes last.
SpatialiteEingabeKonverter::~SpatialiteEingabeKonverter()
{
    if (!m_bEigeneVerbindung || m_pVerbindung == nullptr)
        return;
    if (DbMetadaten* metadaten = m_pVerbindung->getDbMetadaten(false)) {
        m_pVerbindung->setDbMetadaten(nullptr);
        metadaten->Vernichte();
    }
    if (auto* sl = dynamic_cast<SpatialiteVerbindung*>(m_pVerbindung))
        sl->SchliesseEndgueltig();
    m_pVerbindung->Vernichte();
    m_pVerbindung = nullptr;
}

// The ownership flag is not set here: the connection remains the caller's and has to outlive the
// reader's use of it.
SpatialiteEingabeKonverter* SpatialiteEingabeKonverter::Erzeuge(SQLVerbindung* verbindung)
{
    auto* leser = new SpatialiteEingabeKonverter();
    leser->m_pVerbindung = verbindung;
    return leser;
}

// Returns a reader even when the file did not open; the connection then has no handle, which Lade
// checks for. Only an open connection gets its metadata here.
SpatialiteEingabeKonverter* SpatialiteEingabeKonverter::Erzeuge(Text const& datei)
{
    SpatialiteVerbindung* verbindung = SpatialiteVerbindung::GibSLVerbindung();
    try {
        // SQLite uses only the file; the other parameters must not be empty. A
        // reader never writes: the file is opened read-only, and a missing one
        // is not made. A file that cannot be opened (missing, no database)
        // leaves the connection unopened, as the connection has reported;
        // loading then says why.
        bool offen = false;
        try {
            offen = verbindung->SLOeffneDateiLesend(datei);
        } catch (Ausnahme const&) {
        }
        if (offen) {
            DbMetadaten* metadaten = verbindung->getDbMetadaten(true);
            metadaten->setDbSchema(Text());
            verbindung->setSchema(Text());
            verbindung->setAbfragenProtokollieren(true);
        }
    } catch (...) {
        // No reader holds the connection yet, so nothing else would destroy it when the setup
        // throws.
        verbindung->Vernichte();
        throw;
    }
    auto* leser = new SpatialiteEingabeKonverter();
    leser->m_pVerbindung = verbindung;
    leser->m_bEigeneVerbindung = true;
    return leser;
}

Text SpatialiteEingabeKonverter::GibKlassenname() const
{
    return Text(M::kKlassenname);
}

// Returns null when loading stops before the engine runs, with the reason in m_strLadefehler. A
// dataset that is returned belongs to the caller, as the reader keeps no pointer to it. Exceptions
// from the engine pass through to the caller.
Datenbestand* SpatialiteEingabeKonverter::Lade(Objektartfilter const*, Objektartfilter const*)
{
    // A reason left by an earlier load must not be taken for one of this load.
    m_strLadefehler = Text();
    auto const scheitere = [this](Text const& grund, eMeldTyp typ) {
        MeldeSpeicher(grund, typ);
        m_strLadefehler = grund;
    };
    auto* verbindung = dynamic_cast<SpatialiteVerbindung*>(m_pVerbindung);
    // Reached for a null connection and for one of another kind, since the cast gives null for
    // both. The reason is only stored here, not reported.
    if (verbindung == nullptr) {
        m_strLadefehler = Text(M::kKeineVerbindung);
        return nullptr;
    }
    // A file the reader could not open (missing, no database) is not tried
    // again behind the host's back: the reason the opening gave is the answer.
    if (m_bEigeneVerbindung && !verbindung->HatHandle()) {
        Text grund = verbindung->getLetzteFehlermeldung();
        if (grund.size() == 0)
            grund = Text(M::kNichtGeoeffnet1) + verbindung->getDatenbank() + Text(M::kNichtGeoeffnet2);
        scheitere(grund, mt_fehler);
        return nullptr;
    }
    // The engine gets bare pointers to the watcher and the signal, so halt has to live until the
    // load is over; it is declared before the engine and therefore destroyed after it.
    Wirtshalt const halt([this] { return GibFortschrittswaechter(); }, [this] { return GibAbbruchsignal(); },
                         [this] { return GibProtokoll(); }, true);
    if (halt.protokoll)
        verbindung->setProtokoll(halt.protokoll.get());
    DbMetadaten* metadaten = verbindung->getDbMetadaten(true);
    Text kodierung;
    // A reader reports what goes wrong: a database it cannot connect to gives
    // the reason and no dataset.
    try {
        // Has to come before the version is asked for and before the engine is made, which takes
        // both the metadata and kodierung.
        metadaten->Verbinde(verbindung, kodierung);
    } catch (Ausnahme const& e) {
        scheitere(e.GibMeldungstext(), mt_fehler);
        return nullptr;
    }
    Version const* version = metadaten->getViakatVersion();
    // A "?" anywhere in the version text counts the same as no version at all.
    if (version == nullptr || version->GibText(false).find("?") != Text::npos) {
        // A database without the storage's service tables (made by another
        // program) says so first.
        if (!metadaten->getZwischentabelleVorhanden() && !metadaten->getAltesFormat())
            scheitere(Text(M::kKeineStruktur), mt_warnung);
        Text const gelesen = metadaten->getGelesenerVersionstext();
        Text const grund =
            Text(M::kVersionUnbestimmt) + (gelesen.size() != 0 ? Text(M::kGelesen) + gelesen : Text());
        // Reported directly and not through scheitere, which would overwrite the reason just
        // stored. When the service tables are missing both messages go out, but m_strLadefehler
        // keeps the first.
        MeldeSpeicher(grund, mt_warnung);
        if (m_strLadefehler.size() == 0)
            m_strLadefehler = grund;
        return nullptr;
    }

    Spatialite2Viakat maschine(metadaten, kodierung, false);
    try {
        maschine.Lade(nullptr, Liste<Text>(), halt.waechter.get(), halt.signal.get());
    } catch (structured_exception const& e) {
        // A processor fault: the dataset made so far goes with it.
        m_strLadefehler = GibMeldung(&e);
        // The unfinished dataset is reachable only through the engine's results, so it is
        // destroyed before the exception leaves and the engine goes out of scope.
        if (!maschine.GibErgebnisse().empty())
            static_cast<Datenbestand*>(maschine.GibErgebnisse()[0])->Vernichte();
        throw;
    } catch (...) {
        if (!maschine.GibErgebnisse().empty())
            static_cast<Datenbestand*>(maschine.GibErgebnisse()[0])->Vernichte();
        throw;
    }
    // Taken over whether or not there is a result, so a returned dataset can come with a load
    // error; callers should look at both.
    m_strLadefehler = maschine.GibLadefehler();
    if (!maschine.GibErgebnisse().empty()) {
        auto* bestand = static_cast<Datenbestand*>(maschine.GibErgebnisse()[0]);
        SchreibeStatistik(bestand);
        return bestand;
    }
    // An engine run without a result still gives a dataset, made for the version that was read,
    // which keeps null for loads that never reached the engine.
    return Datenbestand::Erzeuge(version);
}

// Works without a preceding Lade: if the metadata know no version yet, they are connected first.
// Unlike in Lade, an exception from connecting goes to the caller, and a version whose text holds
// a "?" is returned like any other.
Version* SpatialiteEingabeKonverter::GibVersion(bool)
{
    if (m_pVerbindung == nullptr)
        return nullptr;
    DbMetadaten* metadaten = m_pVerbindung->getDbMetadaten(false);
    if (metadaten == nullptr)
        return nullptr;
    if (metadaten->getViakatVersion() == nullptr) {
        Text kodierung;
        metadaten->Verbinde(m_pVerbindung, kodierung);
    }
    Version const* version = metadaten->getViakatVersion();
    // The caller gets what Kopiere makes and not the pointer that the metadata hold.
    return version != nullptr ? version->Kopiere() : nullptr;
}

// Lists are filled directly, and an empty one is the answer for a missing value, so their bool
// results are not needed. A kind without a case gives an empty list too.
Liste<Text> SpatialiteEingabeKonverter::GibMetadaten(eMetadaten art)
{
    Liste<Text> liste;
    Text text;
    switch (art) {
    case md_description:
        E_FDDescription(liste);
        break;
    case md_author:
        E_FNAuthor(liste);
        break;
    case md_organization:
        E_FNOrganization(liste);
        break;
    case md_originating_system:
        if (E_FNOriginatingSystem(text))
            liste.push_back(text);
        break;
    case md_authorization:
        if (E_FNAuthorization(text))
            liste.push_back(text);
        break;
    case md_schema_identifiers:
        E_FSSchemaIdentifiers(liste);
        break;
    case md_preprocessor_version:
        if (E_FNPreprocessorVersion(text))
            liste.push_back(text);
        break;
    case md_time_stamp:
        if (E_FNTimeStamp(text))
            liste.push_back(text);
        break;
    default:
        break;
    }
    return liste;
}

// Like the getters after it, this reads a field and does not touch the connection, so it can be
// called without an open database.
bool SpatialiteEingabeKonverter::E_FSSchemaIdentifiers(Liste<Text>& kennungen)
{
    return Kopiere(m_Schemakennungen, kennungen);
}

bool SpatialiteEingabeKonverter::E_FDDescription(Liste<Text>& beschreibung)
{
    return Kopiere(m_Beschreibung, beschreibung);
}

bool SpatialiteEingabeKonverter::E_FNAuthor(Liste<Text>& autoren)
{
    return Kopiere(m_Autoren, autoren);
}

bool SpatialiteEingabeKonverter::E_FNOrganization(Liste<Text>& organisationen)
{
    return Kopiere(m_Organisationen, organisationen);
}

// Neither this value nor the name below has a case in GibMetadaten; they are to be had only by
// calling these functions.
bool SpatialiteEingabeKonverter::E_FDImplementationLevel(Text& wert)
{
    return Kopiere(m_strStufe, wert);
}

bool SpatialiteEingabeKonverter::E_FNName(Text& wert)
{
    return Kopiere(m_strName, wert);
}

bool SpatialiteEingabeKonverter::E_FNTimeStamp(Text& wert)
{
    return Kopiere(m_strZeitstempel, wert);
}

bool SpatialiteEingabeKonverter::E_FNPreprocessorVersion(Text& wert)
{
    return Kopiere(m_strPraeprozessor, wert);
}

// GibMetadaten relies on false for an empty value here: it keeps a list with one empty text from
// being returned.
bool SpatialiteEingabeKonverter::E_FNOriginatingSystem(Text& wert)
{
    return Kopiere(m_strHerkunft, wert);
}

bool SpatialiteEingabeKonverter::E_FNAuthorization(Text& wert)
{
    return Kopiere(m_strFreigabe, wert);
}

} // namespace Verdil
