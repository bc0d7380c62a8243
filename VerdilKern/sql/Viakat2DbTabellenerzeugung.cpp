// Creating the tables of a profile without writing objects, and the table of
// one object type with the key tables, enumerations and conceptual types its
// columns refer to, which the object writers use as well.

#include "sql/Viakat2Db.h"

#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datum.h"
#include "Dateihilfen.h"
#include "Eigenschaft.h"
#include "Enumerator.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objekthalter.h"
#include "Profil.h"
#include "Version.h"
#include "sql/Schreibhilfen.h"
#include "sql/Schreibmeldungen.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speichernamen.h"
#include "sql/Steuerparameter.h"
#include "sql/Tabellenanweisungen.h"
#include "structured_exception.h"

#include <algorithm>

namespace Verdil {

namespace M = Schreibmeldung;
namespace N = Speichername;

// Makes the tables of a profile on a working connection of its own, inside one frame that is kept
// or undone as a whole. The returned vector stays empty on every path; the outcome shows in
// m_bFehlgeschlagen, m_bAbgebrochen and the messages. Old tables go first through
// BereiteTabellenVor, then LegeTabelleAn makes one table after another.
std::vector<void*> Viakat2Db::ErzeugeTabellen(Profil* profil, Text const&, Fortschrittswaechter* waechter,
                                              Abbruchsignal* abbruch)
{
    std::vector<void*> const ergebnis;
    m_bAbgebrochen = false;
    m_bFehlgeschlagen = false;
    SQLVerbindung* verbindung = m_pDbMetadaten != nullptr ? m_pDbMetadaten->getVerbindung() : nullptr;
    // Slot 3 stands in for the profile only when the argument is null, while a filled slot 5
    // replaces the connection of the metadata. Both are void pointers cast back without a check,
    // so the caller must have stored exactly a Profil* and an SQLVerbindung*.
    if (m_Parameter.size() > 3 && profil == nullptr && m_Parameter[3] != nullptr)
        profil = static_cast<Profil*>(m_Parameter[3]);
    if (m_Parameter.size() > 5 && m_Parameter[5] != nullptr)
        verbindung = static_cast<SQLVerbindung*>(m_Parameter[5]);
    // Without a new profile the one from an earlier call stays in use; only when there is none
    // either does the run end below.
    if (profil != nullptr)
        m_pProfil = profil;
    if (m_pProfil == nullptr) {
        MeldeSpeicher(Text(M::kKeinProfilGewaehlt), mt_warnung);
        Scheitere();
        return ergebnis;
    }
    Version const* version = m_pProfil->GibVersion();
    // The cast gives null both for a missing connection and for one of another database kind, so
    // one test covers both.
    auto* vorlage = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (vorlage == nullptr) {
        MeldeSpeicher(Text(M::kVerbindungFehler), mt_info);
        Scheitere();
        return ergebnis;
    }
    // The statements run on this second connection, made after the given one. From here on each
    // path has to reach the end of the method, where it is disconnected and destroyed.
    SpatialiteVerbindung* arbeit = SpatialiteVerbindung::ErzeugeSLVerbindung(vorlage);
    // Remembers whether the frame was opened, because only an opened one may be ended below.
    bool rahmen = false;
    Objekthalter<Enumerator> arten;
    // Everything the run changes stands or falls together.
    auto const scheitere = [this]() { Scheitere(); };
    try {
        MeldeStatus(Text(M::kBereiteTabellenVor));
        MeldeSpeicher(Text(M::kBeginneTabellen) + Datum::Zeitstempel(), mt_info);
        MeldeFortschritt(waechter, 0, ft_start);
        rahmen = arbeit->BeginneRahmen();
        if (!rahmen) {
            MeldeSpeicher(Text(M::kVerbindungFehler), mt_info);
            scheitere();
        } else {
            Text kodierung;
            m_pDbMetadaten->Verbinde(arbeit, kodierung);
            m_strKodierung = kodierung;
            Liste<Text> const kodierungen = m_pDbMetadaten->getSteuerwerte(Text(N::kStEncoding));
            if (kodierungen.size() != 0)
                m_strKodierung = kodierungen.back().lower();
            // The dimension and m_nEpsg go in as starting values, the metadata is read over them,
            // and the result goes back to the metadata and to the members. Table definitions made
            // later depend on these members, so this has to come before the first table.
            Steuerparameter steuer(arbeit->getBeschreibung(), 0);
            steuer.SetzeExpress(version != nullptr && version->GibModellierung() == mod_express);
            steuer.SetzeDimension(m_pDbMetadaten->getDimension());
            steuer.LiesAusMetadaten(m_pDbMetadaten, m_nEpsg);
            m_pDbMetadaten->setDimension(steuer.GibDimension());
            m_nEpsg = steuer.GibKoordRefSys();
            m_strKodierung = steuer.GibKodierung();
            m_bGenerischeGeometrie = steuer.GibGenerischeGeometrie();
            m_bExpress = steuer.GibExpress();
            // The order matters: the caller's overwrite setting is kept in m_bSammeltransaktionen
            // before m_bUeberschreiben is forced to true. Swapped, the setting would be lost and
            // both would be true.
            m_bSammeltransaktionen = m_bUeberschreiben;
            m_bUeberschreiben = true;
            m_bAbgebrochen = false;

            bool weiter = true;
            // The relation table is made only if it is missing, with its indexes in the same
            // batch. A negative result means failure and skips everything up to the end of the
            // frame.
            if (!m_pDbMetadaten->getZwischentabelleVorhanden()) {
                Text indizes, entfernungen;
                Text const text = ErzeugeZwischentabellendefinition(m_pDbMetadaten, version, m_strKodierung,
                                                                    indizes, entfernungen);
                if (arbeit->DatenAendern(text + Text("\n") + indizes) < 0) {
                    MeldeSpeicher(Text(M::kZwischentabelleAnlegen), mt_warnung);
                    weiter = false;
                }
            }
            Text profilname, profildatei;
            if (weiter) {
                MeldeStatus(Text(M::kSucheVorhandene));
                if (m_pDbMetadaten->getViakatVersion() == nullptr)
                    m_pDbMetadaten->setViakatVersion(version);
                profilname = m_pProfil->GibName();
                if (m_pProfil->IstStandardprofil() && version != nullptr)
                    profilname += Text(" ") + version->GibText(true);
                m_pDbMetadaten->setProfilname(profilname);
                m_pDbMetadaten->LiesTabellennamen(m_strKodierung);
                // Both branches fill the map of existing tables that the preparation below is to
                // drop; the old format has to find them by way of the object types.
                m_Tabellen = m_pDbMetadaten->getAltesFormat()
                    ? m_pDbMetadaten->gibObjektarten(m_pDbMetadaten->getViakatVersion(),
                                                     Text(N::kZwischentabelle), true, m_strKodierung)
                    : m_pDbMetadaten->gibTabellen(m_strKodierung, false);
                MeldeStatus(Text(M::kSucheImProfil));
                unsigned int const anzahl = m_pProfil->GibAnzahlObjektarten(nullptr);
                // Each type counts for an equal share of 100, so 40 types give 2.5 each. A profile
                // without types divides by 1 instead of 0.
                double const schritt = 100.0 / (anzahl == 0 ? 1.0 : static_cast<double>(anzahl));
                double fortschritt = 0.0;
                MeldeFortschritt(waechter, 0, ft_start);
                MeldeStatus(Text(M::kAufraeumen));
                // On success this also empties m_Tabellen. That is needed, since
                // LegeTabelleRekursivAn takes a name in the map for a table that exists and would
                // not make it again.
                weiter =
                    BereiteTabellenVor(arbeit, m_pDbMetadaten, version, m_Tabellen, waechter, m_strKodierung);
                if (weiter) {
                    // Comes after the preparation, which empties the service tables unless they
                    // are to be kept; rows put there earlier would be gone.
                    m_pDbMetadaten->Schreibe(m_strKodierung);
                    profildatei = Text(M::kOhneDatei);
                    if (!m_pProfil->IstStandardprofil()) {
                        profildatei = m_pProfil->GibDateiname();
                        if (!file_exists(profildatei))
                            profildatei = Text(M::kDateiFehlt);
                    }
                    MeldeSpeicher(Text(M::kBeginneErzeugung) + Text("\"") + profilname + Text("\"") +
                                      Text(M::kDatei) + profildatei + Text(M::kKlammerZu),
                                  mt_info);
                    MeldeStatus(Text(M::kErzeugeTabellen));
                    arten.reset(m_pProfil->GibObjektarten(nullptr));
                    for (; weiter && arten && !arten->IstBeendet(); arten->Weiter()) {
                        Objektart const* art = arten->GibObjekt<Objektart const*>();
                        // Counted before the types are skipped below, so that the progress reaches
                        // 100 even if many of them get no table.
                        fortschritt += schritt;
                        // A cancel leaves weiter true, so the run goes on to the closing messages
                        // and is not treated as a failure here.
                        if (SchrittAbgebrochen(waechter, fortschritt, abbruch))
                            break;
                        // Key types and conceptual types are passed over because
                        // LegeTabelleRekursivAn makes their tables when a column of another type
                        // refers to them.
                        if (art == nullptr || IstSchluesselart(art) || art->IstKonzeptionell())
                            continue;
                        bool const geometrie =
                            art->GibSchemaname().find(Text(N::kGeometrieschema)) != Text::npos ||
                            art->GibName() == Text(N::kDirektePosition);
                        // Types of the geometry schema and the direct position get a table of
                        // their own only under the Express modelling.
                        if (geometrie && !m_bExpress)
                            continue;
                        // The first table that fails ends the loop and, through weiter, fails the
                        // whole run, so the tables made before it are undone with the frame.
                        if (!LegeTabelleAn(arbeit, art)) {
                            MeldeSpeicher(Text(M::kTabelleAnlegen) + art->GibName() + Text(" ") +
                                              Datum::Zeitstempel(),
                                          mt_warnung);
                            weiter = false;
                        }
                    }
                }
            }
            if (!weiter) {
                scheitere();
            } else {
                if (m_bAbgebrochen)
                    MeldeSpeicher(Text(M::kAnlegenAbgebrochen) + Datum::Zeitstempel(), mt_warnung);
                MeldeSpeicher(Text(M::kBeendeErzeugung) + Text("\"") + profilname + Text("\"") +
                                  Text(M::kDatei) + profildatei + Text(M::kKlammerZuBlank) +
                                  Datum::Zeitstempel(),
                              mt_info);
            }
        }
    } catch (Ausnahme const& e) {
        MeldeSpeicher(Text(M::kZugriffsfehler) + Text("\n") + e.GibMeldungstext(), mt_warnung);
        scheitere();
    } catch (structured_exception const& e) {
        MeldeSpeicher(GibMeldung(&e), mt_warnung);
        scheitere();
    }
    arten.reset();
    // The argument decides between keeping and undoing the work. A failure to end the frame is
    // reported only if the run had gone well so far, as otherwise a message is already out, but it
    // marks the run as failed in any case.
    if (rahmen && !arbeit->BeendeRahmen(!m_bFehlgeschlagen)) {
        if (!m_bFehlgeschlagen)
            MeldeSpeicher(Text(M::kUebernahmeFehler) + arbeit->getLetzteFehlermeldung(), mt_warnung);
        m_bFehlgeschlagen = true;
    }
    // The metadata stays with the connection it came with.
    m_pDbMetadaten->setVerbindung(verbindung);
    arbeit->Trenne();
    arbeit->Vernichte();
    MeldeFortschritt(waechter, 0, ft_ende);
    MeldeStatus(Text());
    return ergebnis;
}

// Makes the table of a type in two passes: first the type with what it refers to, then the names
// that were met a second time on the way. False if any of them failed or the type is null.
bool Viakat2Db::LegeTabelleAn(SQLVerbindung* verbindung, Objektart const* art)
{
    std::set<Text> eingetragen;
    std::vector<Text> zurueckgestellt;
    bool ergebnis = LegeTabelleRekursivAn(verbindung, art, eingetragen, zurueckgestellt);
    if (art == nullptr)
        return ergebnis;
    // Most of these names are in m_Tabellen by now and return at once. The set is emptied for
    // each, so that marks of the first pass don't hold back its references; what is postponed
    // again is not followed further.
    for (Text const& name : zurueckgestellt) {
        eingetragen.clear();
        std::vector<Text> nochmals;
        if (!LegeTabelleRekursivAn(verbindung, Objektart::Gib(name, art->GibVersion()), eingetragen,
                                   nochmals))
            ergebnis = false;
    }
    return ergebnis;
}

// Works depth first: the key and conceptual types that the columns refer to get their tables
// before the type itself. True also means that no table was needed, because it exists or the
// profile excludes the type.
bool Viakat2Db::LegeTabelleRekursivAn(SQLVerbindung* verbindung, Objektart const* art,
                                      std::set<Text>& eingetragen, std::vector<Text>& zurueckgestellt)
{
    if (art == nullptr)
        return false;
    if (m_Tabellen.count(art->GibName()) != 0)
        return true;
    if (m_pProfil != nullptr && !m_pProfil->IstZugelassen<Objektart const*>(art)) {
        // The null entry marks an excluded type as dealt with, so later calls stop at the map
        // lookup. BereiteTabellenVor knows such entries as typeless and does not drop a type's
        // table for them.
        m_Tabellen.emplace(art->GibName(), nullptr);
        return true;
    }
    for (Eigenschaft const* p : GibSpalteneigenschaften(art, art->GibEigenschaften(true))) {
        if (p->GibTyp() != typ_fachobjekt || p->IstInvers())
            continue;
        Objektart const* ziel = p->GibAssoziation();
        if (ziel == nullptr || !ziel->IstInstanzierbar() ||
            !(ziel->IstKonzeptionell() || IstSchluesselart(ziel)))
            continue;
        // The set ends the recursion when types refer to each other. If A refers to K, K to L and
        // L back to K, then K is already in the set at L and is only noted; the tables are made in
        // the order L, K, A.
        if (eingetragen.insert(ziel->GibName()).second) {
            if (!LegeTabelleRekursivAn(verbindung, ziel, eingetragen, zurueckgestellt))
                return false;
        } else if (std::find(zurueckgestellt.begin(), zurueckgestellt.end(), ziel->GibName()) ==
                   zurueckgestellt.end()) {
            zurueckgestellt.push_back(ziel->GibName());
        }
    }
    Tabellendefinition teile;
    // Fails before a transaction is open, so there is nothing to roll back here.
    if (!ErzeugeTabellenteile(art, teile))
        return false;
    // Asked once and kept, so that the begin is matched by exactly one commit or rollback.
    bool const jeTabelle = TransaktionJeTabelle();
    if (jeTabelle)
        verbindung->BeginneTransaktion();
    if (!FuehreTabellendefinitionAus(verbindung, teile)) {
        MeldeSpeicher(Text(M::kTabelleAnlegen) + art->GibName(), mt_warnung);
        if (jeTabelle)
            verbindung->RollbackTransaktion();
        return false;
    }
    if (jeTabelle)
        verbindung->CommitTransaktion();
    // Entered only after success, so a type whose table failed can be tried again by a later call.
    m_Tabellen.emplace(art->GibName(), art);
    // The callback, if one is set, runs once per table made and after its commit, not for tables
    // that were already there.
    if (m_NachTabelle)
        m_NachTabelle(verbindung);
    return true;
}

// Makes tables by type name on the caller's connection, without a frame of its own. Nothing is
// returned: a bad name or a failed table is reported and the next name is taken, so tables made
// before stay.
void Viakat2Db::LegeTabellenAn(SQLVerbindung* verbindung, Liste<Text> const& namen, Version const* version)
{
    if (verbindung == nullptr || namen.size() == 0)
        return;
    if (m_pDbMetadaten == nullptr)
        m_pDbMetadaten = verbindung->getDbMetadaten(true);
    Text kodierung;
    m_pDbMetadaten->Verbinde(verbindung, kodierung);
    m_strKodierung = kodierung;
    for (Text const& name : namen) {
        Objektart const* art = Objektart::Gib(name, version);
        if (art == nullptr || !art->IstKonfiguriert()) {
            MeldeSpeicher(Text(M::kObjektartnameUngueltig) + name, mt_warnung);
            continue;
        }
        // Only a warning; the table is attempted all the same, unlike for an unknown or
        // unconfigured name above.
        if (!art->IstInstanzierbar())
            MeldeSpeicher(Text(M::kNichtInstanzierbar) + name, mt_warnung);
        if (!LegeTabelleAn(verbindung, art))
            MeldeSpeicher(Text(M::kProblemTabelle) + name, mt_warnung);
    }
}

} // namespace Verdil
