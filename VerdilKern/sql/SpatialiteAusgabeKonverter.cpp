// The SpatiaLite writer converter: it wires the connection, its metadata and
// the host's watcher, cancel signal and SQL protocol to a writer engine for
// each Entlade and SchreibeTabellen, runs the engine inside a frame of its
// connection, puts a new database in its target's place once a write has
// succeeded, and turns every failure into messages.

#include "SpatialiteAusgabeKonverter.h"

#include "AlsText.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Profil.h"
#include "Umgebung.h"
#include "Version.h"
#include "io/Ausgabeschalter.h"
#include "sql/DbMetadaten.h"
#include "sql/Schreibmeldungen.h"
#include "sql/Speichermeldungen.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Viakat2Spatialite.h"
#include "sql/Wirtshalt.h"
#include "structured_exception.h"

#include <optional>
#include <utility>

namespace Verdil {

namespace M = Schreibmeldung;

namespace {

bool IstBestimmt(Version const* version)
{
    return version != nullptr && version->GibText(false).find(Text("?")) == Text::npos;
}

// The report of a failure that reached the converter: the lead text, the
// exception with its code and trace, the closing text.
template <class E>
void MeldeAbbruch(E const& e, char const* fuehrung, char const* schluss)
{
    MeldeSpeicher(Text(fuehrung), mt_fehler);
    Text text = e.GibMeldungstext() + Text(M::kCode) + AlsText(static_cast<unsigned int>(e.GibCode()), true);
    char const* spur = e.trace();
    if (spur != nullptr && *spur != '\0')
        text += Umgebung::GibZeilenumbruch() + Text(spur);
    MeldeSpeicher(text, mt_fehler);
    MeldeSpeicher(Text(schluss), mt_abbruch);
}

// Detaches the connection's metadata and destroys them.
void LoeseMetadaten(SpatialiteVerbindung* verbindung)
{
    DbMetadaten* metadaten = verbindung->getDbMetadaten(false);
    verbindung->setDbMetadaten(nullptr);
    if (metadaten != nullptr)
        metadaten->Vernichte();
}

// Runs the write inside a frame of the converter's connection, then (when the
// frame has been kept) what comes after it, and reports what escapes either;
// true when the write stands.
template <class F, class G>
bool Schreibe(SpatialiteVerbindung* verbindung, char const* fuehrung, char const* schluss, F&& lauf, G&& danach)
{
    bool rahmen = false;
    bool erfolg = false;
    bool gerahmt = true;
    try {
        rahmen = verbindung != nullptr && verbindung->BeginneRahmen();
        erfolg = lauf();
        gerahmt = false;
        if (rahmen && !verbindung->BeendeRahmen(erfolg) && erfolg) {
            MeldeSpeicher(Text(M::kUebernahmeFehler) + verbindung->getLetzteFehlermeldung(), mt_warnung);
            erfolg = false;
        }
        if (erfolg)
            danach();
    } catch (AusnahmeBehaelter const& e) {
        MeldeAbbruch(e, fuehrung, schluss);
    } catch (FehlerSchreiben const& e) {
        if (e.GibCode() == at_SchreibenVerboten) {
            MeldeSpeicher(e.GibMeldungstext(), mt_fehler);
            MeldeSpeicher(Text(schluss), mt_warnung);
        } else {
            MeldeAbbruch(e, fuehrung, schluss);
        }
    } catch (Ausnahme const& e) {
        MeldeAbbruch(e, fuehrung, schluss);
    } catch (structured_exception const& e) {
        MeldeSpeicher(Umgebung::GibFehlermeldung(e, "", fuehrung, M::kKlassenname), mt_fehler);
        MeldeSpeicher(Text(schluss), mt_abbruch);
    }
    // What failed inside the frame is undone with it.
    if (gerahmt) {
        if (rahmen)
            verbindung->BeendeRahmen(false);
        erfolg = false;
    }
    return erfolg;
}

} // namespace

SpatialiteAusgabeKonverter* SpatialiteAusgabeKonverter::Erzeuge(SQLVerbindung* verbindung)
{
    auto* schreiber = new SpatialiteAusgabeKonverter();
    schreiber->m_pVerbindung = verbindung;
    return schreiber;
}

SpatialiteAusgabeKonverter* SpatialiteAusgabeKonverter::Erzeuge(Text const& pfad, bool profilAnwenden)
{
    auto* schreiber = new SpatialiteAusgabeKonverter();
    // Until the new file opens, the connection knows the target's name, which
    // every message of it then names.
    auto* verbindung = static_cast<SpatialiteVerbindung*>(SpatialiteVerbindung::Erzeuge(pfad));
    schreiber->m_pVerbindung = verbindung;
    schreiber->m_bEigeneVerbindung = true;
    schreiber->m_bProfilAnwenden = profilAnwenden;
    schreiber->m_strZiel = pfad;
    schreiber->OeffneNeueDatei(true);
    return schreiber;
}

void SpatialiteAusgabeKonverter::OeffneNeueDatei(bool melden)
{
    auto* verbindung = static_cast<SpatialiteVerbindung*>(m_pVerbindung);
    m_strOeffnungsfehler = Text();
    try {
        // A file at the path stays as it is until a write has succeeded.
        m_strNeueDatei = SpatialiteVerbindung::ErzeugeNachbardatei(m_strZiel, m_bAnOrt);
    } catch (Ausnahme const& e) {
        m_strOeffnungsfehler = e.GibMeldungstext();
        if (melden)
            MeldeSpeicher(m_strOeffnungsfehler, mt_fehler);
        return;
    }
    try {
        if (verbindung->SLOeffneDatei(m_strNeueDatei)) {
            DbMetadaten* metadaten = verbindung->getDbMetadaten(true);
            metadaten->setDbSchema(Text());
            verbindung->setSchema(Text());
            verbindung->setAbfragenProtokollieren(false);
        } else {
            m_strOeffnungsfehler = verbindung->getLetzteFehlermeldung();
        }
    } catch (Ausnahme const& e) {
        // The connection has reported it; the writer shows it again when it writes.
        m_strOeffnungsfehler = e.GibMeldungstext();
        if (melden)
            MeldeSpeicher(m_strOeffnungsfehler, mt_fehler);
    }
}

void SpatialiteAusgabeKonverter::VerwirfNeueDatei()
{
    auto* verbindung = static_cast<SpatialiteVerbindung*>(m_pVerbindung);
    // What the metadata know of the file goes with it.
    LoeseMetadaten(verbindung);
    verbindung->SchliesseEndgueltig();
    verbindung->VergissVorbereitung();
    Text const neu = std::exchange(m_strNeueDatei, Text());
    m_bNeuAnlegen = true;
    try {
        SpatialiteVerbindung::EntferneDatenbank(neu);
    } catch (Ausnahme const& e) {
        MeldeSpeicher(e.GibMeldungstext(), mt_warnung);
    }
}

bool SpatialiteAusgabeKonverter::BereiteVor(char const* schluss)
{
    if (m_bNeuAnlegen) {
        m_bNeuAnlegen = false;
        OeffneNeueDatei(false);
    }
    return !MeldeOeffnungsfehler(schluss);
}

bool SpatialiteAusgabeKonverter::MeldeOeffnungsfehler(char const* schluss)
{
    if (!m_bEigeneVerbindung || static_cast<SpatialiteVerbindung*>(m_pVerbindung)->HatHandle())
        return false;
    Text grund = m_strOeffnungsfehler;
    if (grund.size() == 0)
        grund = m_pVerbindung->getLetzteFehlermeldung();
    MeldeSpeicher(Text(M::kNeueDatenbank) + m_strZiel + Text(Speichermeldung::kNichtAngelegt) + grund, mt_fehler);
    MeldeSpeicher(Text(schluss), mt_abbruch);
    return true;
}

SpatialiteAusgabeKonverter::~SpatialiteAusgabeKonverter()
{
    if (!m_bEigeneVerbindung)
        return;
    auto* verbindung = static_cast<SpatialiteVerbindung*>(m_pVerbindung);
    LoeseMetadaten(verbindung);
    verbindung->SchliesseEndgueltig();
    verbindung->Vernichte();
    // A new database that never took its target's place goes.
    if (m_strNeueDatei.size() != 0) {
        try {
            SpatialiteVerbindung::EntferneDatenbank(m_strNeueDatei);
        } catch (Ausnahme const& e) {
            MeldeSpeicher(e.GibMeldungstext(), mt_warnung);
        }
    }
}

Text SpatialiteAusgabeKonverter::GibKlassenname() const
{
    return Text(M::kKlassenname);
}

void SpatialiteAusgabeKonverter::SetzeFblVersion(FblVersion const* version)
{
    if (version != nullptr)
        m_FblVersion = *version;
}

void SpatialiteAusgabeKonverter::SetzeMetadaten(eMetadaten art, Text const& text)
{
    switch (art) {
    case md_description:
        H_FDDescription(text);
        break;
    case md_author:
        H_FNAuthor(text);
        break;
    case md_organization:
        H_FNOrganization(text);
        break;
    case md_originating_system:
        S_FNOriginatingSystem(text);
        break;
    case md_authorization:
        S_FNAuthorization(text);
        break;
    default:
        break;
    }
}

void SpatialiteAusgabeKonverter::KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                                                  char const* praefix)
{
    SetzeKonkordanzkanal(ausgabe);
    m_strKonkordanzTrenner = Text(trenner);
    m_strKonkordanzQuote = Text(quote);
    m_strKonkordanzPraefix = Text(praefix);
}

bool SpatialiteAusgabeKonverter::Abschliessen(bool erfolg)
{
    if (m_strNeueDatei.size() == 0 || !m_bEigeneVerbindung)
        return erfolg;
    // A write that failed or was cancelled takes its new file with it; the
    // next write makes another.
    if (!erfolg) {
        VerwirfNeueDatei();
        return false;
    }
    auto* verbindung = static_cast<SpatialiteVerbindung*>(m_pVerbindung);
    try {
        // The new database takes the target's place in one step, or is written
        // into it in one transaction; the handles of both files are closed first.
        verbindung->SchliesseEndgueltig();
        if (m_bAnOrt)
            SpatialiteVerbindung::UebertrageDatenbank(m_strNeueDatei, m_strZiel);
        else
            SpatialiteVerbindung::ErsetzeDatenbank(m_strNeueDatei, m_strZiel);
    } catch (Ausnahme const& e) {
        MeldeSpeicher(Text(M::kNeueDatenbank) + m_strZiel + Text(M::kNichtAnIhrenPlatz) + e.GibMeldungstext(),
                      mt_fehler);
        VerwirfNeueDatei();
        return false;
    }
    m_strNeueDatei = Text();
    verbindung->SLOeffneDatei(m_strZiel);
    return true;
}

bool SpatialiteAusgabeKonverter::IstVollstaendig(bool fehlgeschlagen, bool abgebrochen)
{
    if (fehlgeschlagen)
        return false;
    // The engine ends a cancelled run as one that succeeded, and so it is for a
    // database written into; a new one is not whole and does not replace its
    // target.
    if (!abgebrochen || m_strNeueDatei.size() == 0 || !m_bEigeneVerbindung)
        return true;
    MeldeSpeicher(Text(M::kNeueDatenbank) + m_strZiel + Text(M::kVerworfen), mt_warnung);
    return false;
}

void SpatialiteAusgabeKonverter::Entlade(Datenbestand* bestand)
{
    Erweiterungsschalter const erweiterungen(m_bErweiterungen);
    if (bestand == nullptr || m_pVerbindung == nullptr || !BereiteVor(M::kEntladenAbbruch))
        return;
    Wirtshalt const halt([this] { return m_pFortschritt; }, [this] { return m_pAbbruch; },
                         [this] { return m_pProtokoll; }, true);
    auto* verbindung = dynamic_cast<SpatialiteVerbindung*>(m_pVerbindung);
    std::optional<Viakat2Spatialite> maschine;
    auto const lauf = [&] {
        if (halt.protokoll && verbindung != nullptr)
            verbindung->setProtokoll(halt.protokoll.get());
        DbMetadaten* metadaten = m_pVerbindung->getDbMetadaten(true);
        Text kodierung;
        metadaten->Verbinde(m_pVerbindung, kodierung);
        Version const* version = &bestand->GibVersion();
        if (!IstBestimmt(version)) {
            MeldeSpeicher(Text(M::kVersionUnbestimmt), mt_warnung);
            return false;
        }
        metadaten->setViakatVersion(version);
        Profil* profil = nullptr;
        bool anwenden = m_bProfilAnwenden;
        if (m_bProfilPruefen) {
            profil = const_cast<Profil*>(bestand->GibProfil());
            if (profil == nullptr)
                anwenden = false;
        }
        maschine.emplace(metadaten, kodierung, profil, anwenden, false);
        Liste<Text> const optionen;
        maschine->Uebertrage(bestand, &optionen, halt.waechter.get(), halt.signal.get());
        Nachbehandlung();
        return IstVollstaendig(maschine->IstFehlgeschlagen(), maschine->IstAbgebrochen());
    };
    // The follow-up scripts of the transfer run once its data are committed:
    // a failing one is reported and takes nothing with it.
    bool const erfolg = Schreibe(verbindung, M::kEntladenFehler, M::kEntladenAbbruch, lauf,
                                 [&] { maschine->FuehreAusstehendeSkripteAus(m_pVerbindung); });
    Abschliessen(erfolg);
}

void SpatialiteAusgabeKonverter::SchreibeTabellen(Profil* profil)
{
    Erweiterungsschalter const erweiterungen(m_bErweiterungen);
    if (profil == nullptr || m_pVerbindung == nullptr || !BereiteVor(M::kTabellenAbbruch))
        return;
    Wirtshalt const halt([this] { return m_pFortschritt; }, [this] { return m_pAbbruch; },
                         [this] { return m_pProtokoll; }, false);
    auto* verbindung = dynamic_cast<SpatialiteVerbindung*>(m_pVerbindung);
    bool const erfolg = Schreibe(verbindung, M::kTabellenFehler, M::kTabellenAbbruch, [&] {
        if (halt.protokoll && verbindung != nullptr)
            verbindung->setProtokoll(halt.protokoll.get());
        DbMetadaten* metadaten = m_pVerbindung->getDbMetadaten(true);
        Text kodierung;
        metadaten->Verbinde(m_pVerbindung, kodierung);
        Version const* version = profil->GibVersion();
        if (!IstBestimmt(version))
            return false;
        metadaten->setViakatVersion(version);
        Viakat2Spatialite maschine(metadaten, kodierung, profil, m_bProfilAnwenden, false);
        maschine.ErzeugeTabellen(profil, Text(), halt.waechter.get(), halt.signal.get());
        return IstVollstaendig(maschine.IstFehlgeschlagen(), maschine.IstAbgebrochen());
    }, [] {});
    Abschliessen(erfolg);
}

} // namespace Verdil
