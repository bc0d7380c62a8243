// The SpatiaLite reader engine: loading a whole database and loading chosen
// objects of one type.

#include "sql/Spatialite2Viakat.h"

#include "AlsText.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Fachobjekt.h"
#include "Fortschrittswaechter.h"
#include "Objektart.h"
#include "Umgebung.h"
#include "Version.h"
#include "sql/DbMetadaten.h"
#include "sql/Leseanweisungen.h"
#include "sql/Lesemeldungen.h"
#include "sql/SQLAbfrage.h"
#include "sql/SpatialiteMetadaten.h"
#include "sql/SpatialiteVerbindung.h"
#include "sql/Speicherbericht.h"
#include "sql/Speichernamen.h"
#include "sql/Steuerparameter.h"
#include "sql/SqlDialekt.h"

#include <algorithm>
#include <unordered_set>

namespace Verdil {

namespace M = Lesemeldung;
namespace N = Speichername;

namespace {

// The service tables a reader leaves out of the object-type tables.
constexpr char const* kDiensttabellen[] = {N::kZwischentabelle, N::kOidgen, N::kMetadaten, N::kKopfdaten,
                                           N::kVonNach};

void Melde(char const* text, eProtokollTyp kanal = pt_meldungen)
{
    MeldeSpeicher(Text(text), mt_info, kanal);
}

// A connection of the engine's own: handed back and destroyed.
void Entlasse(SpatialiteVerbindung* verbindung)
{
    if (verbindung == nullptr)
        return;
    verbindung->BeendeAbfrage();
    verbindung->Trenne();
    verbindung->Vernichte();
}

} // namespace

Spatialite2Viakat::Spatialite2Viakat() = default;

Spatialite2Viakat::Spatialite2Viakat(DbMetadaten* metadaten, Text const& kodierung, bool mitViakatId)
    : Db2Viakat(metadaten, kodierung, mitViakatId)
{
}

Spatialite2Viakat::~Spatialite2Viakat()
{
    GibRelationsverbindungFrei();
    if (m_bEigeneMetadaten && m_pMetadaten != nullptr)
        m_pMetadaten->Vernichte();
}

Text Spatialite2Viakat::FindeTabelle(Text const& name, Text const& kodierung) const
{
    if (m_pMetadaten->getTabellennamen().size() == 0)
        m_pMetadaten->LiesTabellennamen(kodierung);
    for (Text const& tabelle : m_pMetadaten->getTabellennamen())
        if (tabelle.stricmp(name) == 0)
            return tabelle;
    return Text();
}

void Spatialite2Viakat::VerwirfGeladenes(Datenbestand* bestand, bool eigener, std::vector<void const*> const& vorher)
{
    m_Ergebnisse.clear();
    if (eigener) {
        bestand->Vernichte();
        return;
    }
    // Objects of a dataset given: those that were not there before the load.
    std::unordered_set<void const*> const alt(vorher.begin(), vorher.end());
    std::vector<Fachobjekt*> neue;
    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
    for (; !e->IstBeendet(); e->Weiter()) {
        Fachobjekt* o = e->GibObjekt<Fachobjekt*>();
        if (alt.find(o) == alt.end())
            neue.push_back(o);
    }
    e->Vernichte();
    for (Fachobjekt* o : neue)
        o->Vernichte();
}

void Spatialite2Viakat::MerkeEigeneSchluessel(SpatialiteVerbindung* verbindung, Text const& tabelle,
                                              Text const& objektart)
{
    SQLAbfrage* abfrage =
        verbindung->DatenLesen(Leseanweisung::EigeneSchluessel(QualifizierterTabellenname(tabelle)), m_strKodierung);
    // A table without the column (of another layout) holds no entries of its own.
    while (IstFehlerfrei(abfrage) && abfrage->Schritt()) {
        bool istNull = false;
        Text const oid = abfrage->LiesText(0, istNull);
        if (!istNull && oid.size() != 0)
            MerkeSchluessel(objektart, oid);
    }
    verbindung->BeendeAbfrage();
}

std::vector<void*> Spatialite2Viakat::Lade(Datenbestand*, Liste<Text> const&, Fortschrittswaechter* waechter,
                                           Abbruchsignal* signal)
{
    m_Ergebnisse.clear();
    m_strLadefehler = Text();
    // Reports a reason the load fails and keeps it.
    auto const scheitere = [this](Text const& grund) {
        MeldeSpeicher(grund, mt_info);
        m_strLadefehler = grund;
    };
    Datenbestand* bestand = m_Argumente.size() > 1 ? static_cast<Datenbestand*>(m_Argumente[1]) : nullptr;
    auto* verbindung = m_Argumente.size() > 5 ? static_cast<SpatialiteVerbindung*>(m_Argumente[5]) : nullptr;
    if (m_pMetadaten == nullptr) {
        m_pMetadaten = SpatialiteMetadaten::Erzeuge();
        m_bEigeneMetadaten = true;
    }
    if (verbindung == nullptr)
        verbindung = dynamic_cast<SpatialiteVerbindung*>(m_pMetadaten->getVerbindung());
    Melde(M::kBereiteVor, pt_statuszeilen);
    SpatialiteVerbindung* eigene = nullptr;
    if (verbindung == nullptr) {
        eigene = SpatialiteVerbindung::GibSLVerbindung();
        eigene->setVerbose(m_bVerbose);
        bool offen = false;
        try {
            offen = eigene->SLOeffne();
        } catch (Ausnahme const&) {
        }
        if (!offen) {
            scheitere(Text(M::kVerbindungFehler));
            Entlasse(eigene);
            return {};
        }
        verbindung = eigene;
    }

    bool eigenerBestand = false;
    std::vector<void const*> vorher;
    int const timeout = verbindung->getTimeout();
    try {
        Text kodierung;
        m_pMetadaten->Verbinde(verbindung, kodierung);
        m_strKodierung = kodierung;
        Version const* version = nullptr;
        Version* steuerversion = nullptr;
        m_strBeschreibung = verbindung->getBeschreibung();
        if (m_pMetadaten->getAltesFormat()) {
            DbMetadaten::Versionen const versionen =
                m_pMetadaten->gibVersionen(Text(N::kZwischentabelle), m_strKodierung);
            if (!versionen.empty()) {
                // The older layout is read as the settings' version, whatever
                // versions it holds.
                Steuerparameter steuerung(m_strBeschreibung, 0);
                steuerversion = steuerung.GibVersion();
                m_nKoordRefSys = steuerung.GibKoordRefSys();
                m_strKodierung = steuerung.GibKodierung();
                version = steuerversion;
                if (version == nullptr)
                    scheitere(Text(M::kKeineVersionAusgewaehlt));
            }
            for (Version const* v : versionen)
                v->Vernichte();
        } else {
            version = m_pMetadaten->getViakatVersion();
            if (version == nullptr)
                scheitere(Text(M::kKeineVersionIdentifiziert));
        }
        if (version != nullptr) {
            if (bestand == nullptr) {
                try {
                    bestand = Datenbestand::Erzeuge(version);
                } catch (...) {
                    if (steuerversion != nullptr)
                        steuerversion->Vernichte();
                    throw;
                }
                eigenerBestand = true;
            }
            m_Ergebnisse = {bestand, &m_strBeschreibung};
        }
        if (steuerversion != nullptr)
            steuerversion->Vernichte();

        if (bestand != nullptr) {
            DbMetadaten::Tabellen tabellen = m_pMetadaten->getAltesFormat()
                ? m_pMetadaten->gibObjektarten(&bestand->GibVersion(), Text(N::kZwischentabelle), false,
                                               m_strKodierung)
                : m_pMetadaten->gibTabellen(m_strKodierung, false);
            bool relationen = false;
            for (auto t = tabellen.begin(); t != tabellen.end();) {
                bool const dienst = std::any_of(std::begin(kDiensttabellen), std::end(kDiensttabellen),
                                                [&](char const* name) { return t->first.stricmp(Text(name)) == 0; });
                if (dienst && t->first.stricmp(Text(N::kZwischentabelle)) == 0)
                    relationen = true;
                t = dienst ? tabellen.erase(t) : std::next(t);
            }
            if (!relationen) {
                scheitere(Text(M::kKeineStruktur));
            } else {
                int const faktor = Umgebung::GibEinstellung<int>(es_TimeoutFaktor);
                MeldeSpeicher(Text(M::kBeginneLaden) + Datum::Zeitstempel(), mt_info);
                MeldeSpeicher(m_strBeschreibung + Text(M::kTimeoutfaktor) + AlsText(faktor), mt_info);
                // Key tables, conceptual objects and enumeration values are read
                // when a row names them; other service tables have no type.
                Liste<Text> namen;
                for (auto const& [name, art] : tabellen)
                    if (art != nullptr && !art->IstSchluesseltabelle() && !art->IstKonzeptionell() &&
                        !art->IstAufzaehlung())
                        namen.push_back(name);
                for (auto const& [name, art] : tabellen)
                    if (art != nullptr && art->IstSchluesseltabelle())
                        MerkeEigeneSchluessel(verbindung, name, art->GibName());
                if (!eigenerBestand) {
                    Datenbestand::FachobjektEnumerator* e = bestand->GibEnumerator(nullptr);
                    for (; !e->IstBeendet(); e->Weiter())
                        vorher.push_back(e->GibObjekt<Fachobjekt*>());
                    e->Vernichte();
                }
                if (waechter != nullptr)
                    waechter->Melde(0, ft_start);
                verbindung->setTimeout(timeout * faktor);
                m_bAbgebrochen = false;
                bool const geladen = BearbeiteObjektarten(true, verbindung, bestand, namen, Text(), waechter, signal);
                VergissRelationen();
                if (!geladen) {
                    if (m_bAbgebrochen) {
                        scheitere(Text(M::kAbgebrochen));
                        VerwirfGeladenes(bestand, eigenerBestand, vorher);
                    } else {
                        scheitere(Text(M::kProbleme));
                    }
                }
            }
        }
    } catch (Ausnahme const& e) {
        scheitere(Text(M::kFehlerBeimLaden) + Umgebung::GibZeilenumbruch() + e.GibMeldungstext());
    } catch (...) {
        // A processor fault reaches the caller; what the engine opened does not
        // outlive it.
        verbindung->setTimeout(timeout);
        Entlasse(eigene);
        throw;
    }
    verbindung->setTimeout(timeout);
    MeldeSpeicher(Text(M::kLadenBeendet) + Datum::Zeitstempel(), mt_info);
    if (m_bEigeneMetadaten && verbindung->getDbMetadaten(false) == m_pMetadaten)
        verbindung->setDbMetadaten(nullptr);
    if (m_bEigeneMetadaten && m_pMetadaten->getVerbindung() == verbindung)
        m_pMetadaten->setVerbindung(nullptr);
    Entlasse(eigene);
    if (waechter != nullptr)
        waechter->Melde(0, ft_ende);
    MeldeSpeicher(Text(), mt_info, pt_statuszeilen);
    return {};
}

Text Spatialite2Viakat::LadeObjekte(SQLVerbindung* verbindung, Datenbestand* bestand, Text const& objektart,
                                    Liste<Text> const& kennungen, unsigned int grenze)
{
    auto const verweigere = [](char const* meldung) {
        throw FehlerLesen(Text(meldung), at_FehlerInhalt, mt_warnung, nullptr);
    };
    auto* sl = dynamic_cast<SpatialiteVerbindung*>(verbindung);
    if (sl == nullptr)
        verweigere(M::kKeineVerbindung);
    if (bestand == nullptr)
        verweigere(M::kBestandUnbelegt);
    if (objektart.size() == 0)
        verweigere(M::kObjektartnameUnbelegt);
    Objektart const* art = nullptr;
    try {
        art = Objektart::Suche(objektart, &bestand->GibVersion());
        if (art != nullptr && !art->IstKonfiguriert())
            art = nullptr;
    } catch (Ausnahme const&) {
        art = nullptr;
    }
    if (art == nullptr)
        verweigere(M::kObjektartnameUngueltig);
    Text const name = art->GibName();
    if (m_pMetadaten == nullptr) {
        m_pMetadaten = SpatialiteMetadaten::Erzeuge();
        m_bEigeneMetadaten = true;
    }

    Text ergebnis;
    // The metadata goes back to its connection afterwards: the second one does
    // not outlive the call.
    SQLVerbindung* const frueher = m_pMetadaten->getVerbindung();
    SpatialiteVerbindung* zweite = nullptr;
    try {
        zweite = SpatialiteVerbindung::ErzeugeSLVerbindung(sl);
        Text kodierung;
        m_pMetadaten->Verbinde(zweite, kodierung);
        if (bestand->GibVersion().GibText(true) != m_pMetadaten->getVersionsText())
            throw FehlerLesen(Text(M::kVersionPasstNicht), at_FehlerInhalt, mt_warnung, nullptr);
        m_strKodierung = kodierung;
        // Table names are compared without regard to case: the writer names a
        // table as the catalogue spells its type.
        Text const tabelle = FindeTabelle(name.lower(), m_strKodierung);
        if (tabelle.size() == 0) {
            ergebnis = Text(M::kObjektart) + name + Text(M::kNichtGespeichert);
        } else {
            // The identifiers go in as literals; a limit counts the objects the
            // dataset holds already.
            long long begrenzt = -1;
            if (grenze != 0 && grenze != 0xFFFFFFFFu) {
                unsigned int const vorhanden = bestand->GibAnzahlObjekte(name);
                begrenzt = vorhanden >= grenze ? 0 : static_cast<long long>(grenze - vorhanden);
            }
            Text const bedingung = Leseanweisung::OidsZuKennungen(
                QualifizierterTabellenname(tabelle), Leseanweisung::Literalliste(kennungen), begrenzt);
            Liste<Text> namen;
            namen.push_back(name);
            if (!BearbeiteObjektarten(zweite, bestand, namen, bedingung))
                ergebnis = Text(M::kBefuellen);
            VergissRelationen();
        }
    } catch (Ausnahme const&) {
        ergebnis = Text(M::kFehler);
    }
    if (zweite != nullptr && m_pMetadaten->getVerbindung() == zweite)
        m_pMetadaten->setVerbindung(frueher);
    Entlasse(zweite);
    return ergebnis;
}

} // namespace Verdil
