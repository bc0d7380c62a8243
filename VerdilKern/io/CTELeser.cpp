// The load passes of the CTE reader: a prefix pass for the key tables of
// reference systems (1.015 files, EXPRESS geometry), the creation pass that
// makes one object per record, the filling pass that reads the records into
// them, the statistics, the identifier adjustment and the profile check, with
// the log frame, progress and cancel handling around them.
#include "AlsText.h"
#include "AnyType.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahme.h"
#include "AusnahmeBehaelter.h"
#include "Ausnahmen.h"
#include "CTEEingabeKonverter.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "Fachbedeutungsliste.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "ObjektFreigabe.h"
#include "Objektart.h"
#include "Objektartfilter.h"
#include "Profil.h"
#include "Umgebung.h"
#include "io/Ausgabeschalter.h"
#include "io/CTELeser.h"
#include "io/CTELesermeldungen.h"
#include "io/CTEMeldungen.h"
#include "profile/ProfilIntern.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

namespace Verdil {

namespace M = CTELesermeldung;

namespace {

void Info(Text const& text)
{
    Umgebung::Melde(-1, text, mt_info, pt_meldungen);
}

void Status(Text const& text, eMeldTyp typ = mt_info)
{
    Umgebung::Melde(-1, text, typ, pt_statuszeilen);
}

// Whether the first and the last word of n bytes (n from sizeof(W) to twice
// that) agree: they overlap, and together cover all.
template <class W>
bool GleicheWorte(char const* a, char const* b, std::size_t n)
{
    W a1, a2, b1, b2;
    std::memcpy(&a1, a, sizeof(W));
    std::memcpy(&b1, b, sizeof(W));
    std::memcpy(&a2, a + n - sizeof(W), sizeof(W));
    std::memcpy(&b2, b + n - sizeof(W), sizeof(W));
    return ((a1 ^ b1) | (a2 ^ b2)) == 0;
}

// Whether n bytes agree: type names of four to sixteen letters take two
// words each, with no call.
bool Gleich(char const* a, char const* b, std::size_t n)
{
    if (n >= 8 && n <= 16)
        return GleicheWorte<uint64_t>(a, b, n);
    if (n >= 4 && n < 8)
        return GleicheWorte<uint32_t>(a, b, n);
    return std::memcmp(a, b, n) == 0;
}

bool IstKonfiguriert(Objektart const* art)
{
    try {
        return art->IstKonfiguriert();
    } catch (Ausnahme const&) {
        return false;
    }
}

bool IstVersion(Version const& version, int haupt, int unter)
{
    Version* v = nullptr;
    try {
        v = Version::Erzeuge(haupt, unter, 0);
    } catch (Ausnahme const&) {
        return false;
    }
    bool const gleich = v != nullptr && version == *v;
    if (v != nullptr)
        v->Vernichte();
    return gleich;
}

// Pads with blanks to the width (bytes of the 8-bit text); longer texts stay.
std::string Links(Text const& text, std::size_t breite)
{
    std::string s = text.AlsString();
    if (s.size() < breite)
        s.append(breite - s.size(), ' ');
    return s;
}

std::string Rechts(std::string s, std::size_t breite)
{
    if (s.size() < breite)
        s.insert(0, breite - s.size(), ' ');
    return s;
}

// The record numbers read so far: one bit a number, a word of them for each
// number read (files number their records nearly densely), the numbers beyond
// in a set. A number kept in the set stays there when the bits grow past it.
class Nummernbuch {
public:
    bool Neu(int n)
    {
        ++m_nGelesen;
        auto const wort = static_cast<std::size_t>(static_cast<unsigned int>(n)) / 64;
        std::size_t const grenze = m_nGelesen + kSpielraum;
        if (n >= 0 && wort >= m_Bits.size() && wort < grenze)
            m_Bits.resize(std::min(std::max(wort + 1, 2 * m_Bits.size()), grenze));
        if (n < 0 || wort >= m_Bits.size())
            return m_Menge.insert(n).second;
        uint64_t const bit = uint64_t{1} << (static_cast<unsigned int>(n) % 64);
        if ((m_Bits[wort] & bit) != 0 || (!m_Menge.empty() && m_Menge.count(n) != 0))
            return false;
        m_Bits[wort] |= bit;
        return true;
    }
    bool Enthaelt(int n) const
    {
        auto const wort = static_cast<std::size_t>(static_cast<unsigned int>(n)) / 64;
        if (n >= 0 && wort < m_Bits.size() && (m_Bits[wort] & (uint64_t{1} << (static_cast<unsigned int>(n) % 64))))
            return true;
        return !m_Menge.empty() && m_Menge.count(n) != 0;
    }

private:
    // Words beyond one a number read, so that a file's first numbers need no set.
    static constexpr std::size_t kSpielraum = 4096;
    std::vector<uint64_t> m_Bits;
    std::size_t m_nGelesen = 0;
    std::unordered_set<int> m_Menge;
};

} // namespace

void CTELeser::Angelegte::Merke(int n, Fachobjekt* objekt)
{
    m_bGeordnet = m_bGeordnet && (m_Eintraege.empty() || m_Eintraege.back().n < n);
    PruefeStand();
    m_Eintraege.emplace_back(objekt, n);
}

void CTELeser::Angelegte::PruefeStand() const
{
    // Entries made before an object left memory no longer trust their address.
    uint64_t const stand = GibPasAbgaenge();
    if (stand != m_nStand) {
        m_nStand = stand;
        m_nGueltigAb = m_Eintraege.size();
    }
}

Fachobjekt* CTELeser::Angelegte::Objekt(std::size_t i) const
{
    PruefeStand();
    if (i >= m_nGueltigAb)
        return m_Eintraege[i].adresse;
    return m_Eintraege[i].kennung;
}

void CTELeser::Angelegte::Reserviere(unsigned int saetze)
{
    m_Eintraege.reserve(saetze);
}

void CTELeser::Angelegte::Ordne()
{
    // Sorting moves entries across the line of trusted addresses.
    if (!m_bGeordnet && m_nGueltigAb != 0)
        m_nGueltigAb = m_Eintraege.size();
    if (!m_bGeordnet)
        std::stable_sort(m_Eintraege.begin(), m_Eintraege.end(),
                         [](Eintrag const& a, Eintrag const& b) { return a.n < b.n; });
    m_bGeordnet = true;
    m_nZeiger = 0;
}

void CTELeser::Angelegte::Leere()
{
    m_Eintraege = std::vector<Eintrag>();
    m_nZeiger = 0;
    m_nGueltigAb = 0;
    m_bGeordnet = true;
}

std::size_t CTELeser::Angelegte::Stelle(int n) const
{
    // Files number their records densely: the entry sits where the first
    // number puts it, or is found by halving.
    if (!m_Eintraege.empty() && n >= m_Eintraege.front().n) {
        std::size_t const geraten = static_cast<std::size_t>(static_cast<long long>(n) - m_Eintraege.front().n);
        if (geraten < m_Eintraege.size() && m_Eintraege[geraten].n == n &&
            (geraten == 0 || m_Eintraege[geraten - 1].n != n))
            return geraten;
    }
    auto const stelle = std::lower_bound(m_Eintraege.begin(), m_Eintraege.end(), n,
                                         [](Eintrag const& e, int zahl) { return e.n < zahl; });
    return static_cast<std::size_t>(stelle - m_Eintraege.begin());
}

Fachobjekt* CTELeser::Angelegte::Gib(int n, Objektart const* art)
{
    if (art == nullptr)
        return nullptr;
    std::size_t i = m_nZeiger;
    if (i >= m_Eintraege.size() || m_Eintraege[i].n != n)
        i = Stelle(n);
    // Records of one number in creation order: the one of the type.
    for (; i < m_Eintraege.size() && m_Eintraege[i].n == n; ++i) {
        Fachobjekt* objekt = Objekt(i);
        if (objekt != nullptr && objekt->GibObjektart() == art) {
            m_nZeiger = i + 1;
            return objekt;
        }
    }
    return nullptr;
}

Fachobjekt* CTELeser::Angelegte::Finde(int n, Objektart const* art) const
{
    if (art == nullptr || !m_bGeordnet)
        return nullptr;
    for (std::size_t i = Stelle(n); i < m_Eintraege.size() && m_Eintraege[i].n == n; ++i) {
        Fachobjekt* objekt = Objekt(i);
        if (objekt != nullptr && objekt->GibObjektart() == art)
            return objekt;
    }
    return nullptr;
}

CTELeser::CTELeser(CTEEingabeKonverter& konverter)
    : m_K(konverter), m_Tok(this), m_bErweiterungen(Umgebung::GibErweiterungen())
{
    Datum* heute = Datum::Heute();
    m_Stichtag = *heute;
    heute->Vernichte();
}

CTELeser::~CTELeser()
{
    if (m_pWert != nullptr)
        m_pWert->Vernichte();
    LeereEntitaeten();
}

void CTELeser::Fehler(Text const& meldung, eMeldTyp typ)
{
    SchreibeEntity();
    m_K.Fehler(meldung, typ);
}

CTELeser::Artstand& CTELeser::Stand(char const* zeichen, std::size_t laenge, Text const* name)
{
    for (auto const& [bekannt, stand] : m_LetzteArten)
        if (bekannt != nullptr && bekannt->size() == laenge && Gleich(bekannt->data(), zeichen, laenge))
            return *stand;
    return NeuerStand(zeichen, laenge, name);
}

CTELeser::Artstand& CTELeser::NeuerStand(char const* zeichen, std::size_t laenge, Text const* name)
{
    std::string const schluessel(zeichen, laenge);
    auto gefunden = m_Arten.find(schluessel);
    if (gefunden == m_Arten.end()) {
        // A name the version does not know gets no type: the catalogue keeps
        // every type it makes until shut-down, and a file may name any number.
        // Its text is written as the record walk wrote the name of each record.
        Artstand stand;
        stand.name->assign(zeichen, laenge);
        try {
            stand.art = Objektart::Suche(name != nullptr ? *name : stand.name, &m_K.m_Version);
        } catch (Ausnahme const&) {
            stand.art = nullptr;
            m_Fehlarten.insert(schluessel);
        }
        gefunden = m_Arten.emplace(schluessel, std::move(stand)).first;
    }
    // The map's elements stay where they are while it grows.
    std::copy_backward(m_LetzteArten, m_LetzteArten + kLetzteArten - 1, m_LetzteArten + kLetzteArten);
    m_LetzteArten[0] = {&gefunden->first, &gefunden->second};
    return gefunden->second;
}

void CTELeser::Frage(Artstand& stand)
{
    Objektart const* art = stand.art;
    Text const& artname = Artname(art);
    stand.artname = &artname;
    stand.anpassen = art->IstSymbol() || art->IstSchluesseltabelle() || IstName(artname, M::kStreckeSO);
    stand.registrieren = art->IstSchluesseltabelle() || art->IstAufzaehlung();
    stand.geometrie = art->IstGeometriemodell();
    stand.lage = IstName(artname, M::kDirectPosition);
    stand.punkt = IstName(artname, M::kPunkt);
    stand.bezugssystem = IstName(artname, M::kGeodaetischesDatum) || IstName(artname, M::kKoordinatensystem);
    stand.gefragt = true;
}

void CTELeser::LeereArten()
{
    m_Arten.clear();
    m_Fehlarten.clear();
    m_Unterarten.clear();
    std::fill(std::begin(m_LetzteArten), std::end(m_LetzteArten), std::pair<std::string const*, Artstand*>());
}

Text const& CTELeser::Artname(Objektart const* art)
{
    auto gefunden = m_Artnamen.find(art);
    if (gefunden == m_Artnamen.end())
        gefunden = m_Artnamen.emplace(art, art->GibName()).first;
    return gefunden->second;
}

void CTELeser::LeereEntitaeten()
{
    for (auto& eintrag : m_Entitaeten)
        if (eintrag.second.koordinate != nullptr)
            eintrag.second.koordinate->Vernichte();
    m_Entitaeten.clear();
}

void CTELeser::Wiederoeffne()
{
    Eingabe* eingabe = m_Tok.GibEingabe();
    eingabe->Schliesse();
    eingabe->Oeffne();
    m_Tok.Zuruecksetzen();
}

// ------------------------------------------------------------------ inner load

void CTELeser::Lade(Datenbestand* bestand, Objektartfilter const* ignorieren, Objektartfilter const* symbol)
{
    m_pIgnorieren = ignorieren;
    m_pSymbol = symbol;
    bool const verschmelzen = m_K.m_bVerschmelzen;
    if (verschmelzen && symbol != nullptr)
        m_K.m_bVerschmelzen = false;
    DomainState vorher = ds_normal;
    if (bestand != nullptr)
        vorher = bestand->SetzeStatus(ds_cte);
    Erweiterungsschalter const erweiterungen(m_bErweiterungen);
    m_bAbgebrochen = false;
    m_bSchwererFehler = false;
    m_strAbbruchgrund.clear();

    // A failure reported as the load's end; the channel is closed so that the
    // caller can reuse or release it.
    auto beende = [&](Text const& grund) {
        m_bSchwererFehler = true;
        m_strAbbruchgrund = grund;
        try {
            if (Eingabe* eingabe = m_Tok.GibEingabe())
                eingabe->Schliesse();
        } catch (Ausnahme const&) {
        }
    };
    auto berichte = [&](Text const& text, eMeldTyp schwere, eAusnTyp code, char const* stapel) {
        Status(Text(M::kLadefehler), mt_warnung);
        m_K.m_strLadefehler = text;
        if (schwere >= mt_info)
            return;
        Fehler(Text(M::kAbbruchSchwer), mt_fehler);
        Text bericht = text + Text(M::kCode) + AlsText(static_cast<unsigned>(code), true);
        if (stapel != nullptr && (schwere == mt_abbruch || schwere == mt_fehler))
            bericht += Umgebung::GibZeilenumbruch() + Text(stapel);
        Fehler(bericht, mt_fehler);
        Fehler(Text(M::kLadenBeendet), mt_abbruch);
        beende(text);
    };
    try {
        LadenIntern(bestand);
        m_K.VerschmelzeFachobjekte(bestand);
        if (bestand != nullptr && m_K.m_bTransformieren && m_K.m_eZielsystem != 0)
            bestand->Transformiere(m_K.m_eZielsystem);
    } catch (AusnahmeBehaelter const& a) {
        Ausnahme const* innen = a.GibAusnahme();
        berichte(a.GibMeldungstext(), a.GibSchwere(), a.GibCode(), innen ? innen->trace() : nullptr);
    } catch (Ausnahme const& a) {
        berichte(a.GibMeldungstext(), a.GibSchwere(), a.GibCode(), a.trace());
    } catch (structured_exception const& s) {
        Status(Text(M::kLadefehler), mt_warnung);
        Fehler(Umgebung::GibFehlermeldung(s, "", M::kAbbruchSchwer, M::kOrt), mt_fehler);
        Fehler(Text(M::kLadenBeendet), mt_abbruch);
        beende(Text(s.what()));
    }

    m_K.m_bVerschmelzen = verschmelzen;
    if (bestand != nullptr) {
        bestand->SetzeStatus(vorher);
        Info(Text(M::kDatenbestandMit) + AlsText(bestand->GibAnzahl()) + Text(M::kFachobjekten));
    }
    Status(Text());
}

// ------------------------------------------------------------------ one run

// One load or counting run of LadenIntern: the passes in their order
// (Fuehre), the skeleton every pass walks (Durchlaufe) with the work of one
// record per pass, and what the passes keep from one record to the next.
// Lives on the stack of LadenIntern; owns the holder of converted values and
// its own tables of record numbers, nothing of the dataset.
struct CTELeser::Ladelauf {
    Ladelauf(CTELeser& leser, Datenbestand* bestand, Eingabe& eingabe);

    // The stages in their order.
    void Fuehre();

    // ------------------------------------------------------------ stages
    // Empties what an earlier load left, opens the log frame and reads the
    // header twice: for the version, then up to the records. False when it
    // cannot be read (reported).
    bool Beginne();
    // 1.015 files and EXPRESS geometry: the key tables of reference systems
    // and the geometry objects are made first. False: leave the load.
    bool Praefixdurchgang();
    // One object (or coordinate) per record, or the counts of a counting run.
    bool Anlegedurchgang();
    // The records the creation pass kept, read into their objects.
    bool Fuelldurchgang();
    // The symbolic treatment's clean-up and the statistics.
    void Nachbearbeitung();
    // Closes the channel; the identifier adjustment, the log frame's end and
    // the profile check.
    void Schliesse();

    // ------------------------------------------------------------ one record of a pass
    // Each reads the rest of the record through its ";", given the number and
    // the type name as its entry keeps it.
    void Praefixsatz(int n, Text const& typname, Artstand& stand);
    void Anlegesatz(int n, Text const& typname, Artstand& stand);
    void Fuellsatz(int n, Text const& typname, Artstand& stand);

    // ------------------------------------------------------------ the skeleton
    // "#" n "=" type "(" ... ";" of every record to the end marker, with
    // progress and cancel; Satz reads the rest. False: leave the load.
    template <void (Ladelauf::*Satz)(int, Text const&, Artstand&)>
    bool Durchlaufe();
    // The missing end marker, reported once a pass (the filling pass only
    // while no other pass did).
    void MeldeEnde(bool& ohneEnde);
    // A pass that walked all records: its progress stands at its share.
    void Durchgangsende(int grenze);
    // Reopens the channel and reads the header again; false (reported) when
    // it cannot be read.
    bool Wiederbeginne();
    // A header that cannot be read ends the load as a failure: an empty
    // dataset would pass for the file's content.
    void Kopffehler();

    // ------------------------------------------------------------ helpers of the passes
    // Reads the record's attribute text into the target, its domain object
    // given (null for a coordinate).
    void Lies(VerdilObjekt* ziel, Fachobjekt* objekt);
    // A new object of the type in the dataset with its identifier, or null.
    // A record whose identifier another record of the type holds already is a
    // duplicate: it is reported and dropped (m_bDoppelt), since its values
    // would otherwise go into the first record's object.
    Fachobjekt* Neu(Objektart const* art, int n);
    // A record whose number came before, reported with its line.
    void Mehrfach(char const* meldung);
    // The highest identifier a record of the load took.
    void Merke(int n);
    static bool IstBezugssystem(Text const& name);
    bool IstExpressGeometrie(Objektart const* art);

    // ------------------------------------------------------------ the run's inputs
    CTELeser& m_L;
    CTEEingabeKonverter& m_K;
    CTETokenizer& m_Tok;
    Eingabe& m_Eingabe;
    Datenbestand* const m_pBestand; // null: a counting run
    bool const m_bZaehlen;

    // ------------------------------------------------------------ the run's state
    unsigned m_nVorher = 0; // the dataset's objects before the load
    long long m_nHoechste = 0;
    // Known once the header is read.
    bool m_bV1015 = false;
    int m_nDurchgaenge = 2;
    unsigned m_nZeilen = 1;
    bool m_bPraefixDurchgang = false;
    // Progress: a step per record, carried over from pass to pass. The record
    // passes share the hundred: each ends at its share, which the count of
    // its records, taken from the lines, may fall short of or pass.
    float m_fSchritt = 0.0f;
    float m_fAkku = 0.0f;
    int m_nLaeufe = 1;
    int m_nLaeufeFertig = 0;
    bool m_bEndeGemeldet = false;
    valCTEType m_Halter;
    // The property name the record walk writes into.
    Text m_strEigenschaft;
    // The types whose identifiers are adjusted after the load, and their records.
    Liste<Objektart const*> m_Anpassung;
    unsigned m_nAnpassungsSaetze = 0;
    bool m_bDoppelt = false;
    // The types that passed the dataset's checks last, with their names: the
    // types of a load stay as they are while it runs (the record types hold
    // them throughout), and records of a few types alternate.
    struct Zulassung {
        Objektart const* art = nullptr;
        Text const* name = nullptr;
    };
    Zulassung m_Zugelassen[4];
    unsigned m_nNaechsteZulassung = 0;
    // The dataset's identifier index is sized at the first object, for half
    // the lines: for records of one or two lines that is no more than it would
    // grow to, and leaves it one step of growth at most.
    bool m_bKennungenReserviert = false;
    // Prefix pass: the numbers of the other records so far. A record of this
    // pass whose number an earlier one of them has makes nothing here; the
    // creation pass reports it.
    Nummernbuch m_Andere;
    // The numbers of the records that made an object or a coordinate, and
    // which records in their order did: the filling pass reads those alone.
    Nummernbuch m_Nummern;
    std::vector<bool> m_Behalten;
    // Filling pass: the record's place among those of the creation pass.
    std::size_t m_nSatz = 0;
};

void CTELeser::LadenIntern(Datenbestand* bestand)
{
    Eingabe* eingabe = m_Tok.GibEingabe();
    if (eingabe == nullptr) {
        Fehler(Text(M::kKeineEingabe), mt_warnung);
        return;
    }
    Ladelauf lauf(*this, bestand, *eingabe);
    lauf.Fuehre();
}

CTELeser::Ladelauf::Ladelauf(CTELeser& leser, Datenbestand* bestand, Eingabe& eingabe)
    : m_L(leser),
      m_K(leser.m_K),
      m_Tok(leser.m_Tok),
      m_Eingabe(eingabe),
      m_pBestand(bestand),
      m_bZaehlen(leser.m_K.m_bZaehlen)
{
}

void CTELeser::Ladelauf::Fuehre()
{
    if (!Beginne())
        return;
    // Whatever ends the load, the converter's texts then name the last record
    // read, as the code after the passes expects. A class not yet written
    // names an entry's text, which lives as long as the reader.
    struct Entitaetsschluss {
        CTELeser& leser;
        ~Entitaetsschluss()
        {
            try {
                leser.SchreibeEntity();
            } catch (AusnahmeBehaelter const&) {
            } catch (Ausnahme const&) {
            } catch (structured_exception const& s) {
                leser.Fehler(Umgebung::GibFehlermeldung(s, "", M::kAbbruchSchwer, M::kOrt), mt_fehler);
            }
        }
    } entitaetsschluss{m_L};
    if (m_bPraefixDurchgang && !Praefixdurchgang())
        return;
    if (!Anlegedurchgang())
        return;
    if (!m_bZaehlen) {
        if (!Fuelldurchgang())
            return;
        Nachbearbeitung();
    }
    Schliesse();
}

// ------------------------------------------------------------------ stages

bool CTELeser::Ladelauf::Beginne()
{
    m_L.LeereArten();
    m_L.m_Artnamen.clear();
    m_L.m_Plaene.clear();
    std::fill(std::begin(m_L.m_LetztePlaene), std::end(m_L.m_LetztePlaene),
              std::pair<Objektart const*, Satzplan*>());
    m_L.m_bGeometrieAlsBezug = Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat);
    // No entry of an earlier load is ever used again.
    if (!m_bZaehlen)
        m_L.LeereEntitaeten();
    m_L.m_Lagebezuege.clear();
    m_L.m_Lagesysteme.clear();
    m_Eingabe.Oeffne();
    m_L.m_pBestand = m_pBestand;
    m_nVorher = m_pBestand != nullptr ? m_pBestand->GibAnzahl() : 0;
    m_L.m_bKompakt = Umgebung::GibKompakteGeometrie();
    m_L.m_nEntity = -1;
    m_L.m_bEntityGeschrieben = false;
    m_K.m_strEntity.clear();
    m_L.m_pKlasse = nullptr;
    m_L.m_bKlasseGeschrieben = false;
    m_K.m_strKlasse.clear();
    m_L.Lograhmen(true);
    m_K.m_nFortschritt = 0;
    Umgebung::Fortschrittsmeldung(0, ft_start);
    m_L.m_nIdBasis = m_L.m_nIdOffset;

    m_L.Wiederoeffne();
    Status(Text(M::kUntersucheHeader));
    if (!m_L.ReadHeader(true)) {
        Kopffehler();
        return false;
    }
    m_bV1015 = IstVersion(m_K.m_Version, 1, 15);
    m_nDurchgaenge = m_bZaehlen ? 1 : (m_L.m_bKompakt && m_bV1015 ? 3 : 2);
    m_nZeilen = std::max(1u, m_Eingabe.GibZeilen());

    m_L.m_Angelegt.Leere();
    // Records mostly take a line each: the table is made that large at once
    // instead of growing through the pass.
    if (!m_bZaehlen)
        m_L.m_Angelegt.Reserviere(m_nZeilen);
    m_L.Wiederoeffne();
    m_L.m_Statistik.clear();
    for (auto& eintrag : m_L.m_Arten)
        eintrag.second.zeile = nullptr;
    if (!m_L.ReadHeader(false)) {
        Kopffehler();
        return false;
    }
    if (m_bZaehlen)
        Status(Text(M::kZaehlen));
    Fachmodell const* modell = m_K.m_Version.GibFachdatenmodell();
    m_L.m_bExpressGeometrie = m_K.m_Version.GibModellierung() == 1 && modell != nullptr &&
        modell->GibName() == Text(M::kViakat) && Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat);
    m_bPraefixDurchgang = !m_bZaehlen && (m_bV1015 || m_L.m_bExpressGeometrie);
    // The passes that walk the records, which the prefix pass may be one of
    // also where the pass count of the texts leaves it out.
    m_nLaeufe = (m_bPraefixDurchgang ? 1 : 0) + 1 + (m_bZaehlen ? 0 : 1);
    m_fSchritt = 100.0f / (static_cast<float>(m_nZeilen) * static_cast<float>(m_nLaeufe));
    return true;
}

bool CTELeser::Ladelauf::Praefixdurchgang()
{
    m_L.m_nDurchgang = 0;
    Status(Text(M::kPraefixDurchgang));
    m_L.m_bKompaktPunkt = false;
    if (!Durchlaufe<&Ladelauf::Praefixsatz>())
        return false;
    m_Andere = Nummernbuch();
    return Wiederbeginne();
}

bool CTELeser::Ladelauf::Anlegedurchgang()
{
    m_L.m_nDurchgang = 1;
    if (!m_bZaehlen)
        Status(Text(m_nDurchgaenge == 3 ? M::kZweiter : M::kErster) + Text(M::kAnlegen));
    return Durchlaufe<&Ladelauf::Anlegesatz>();
}

bool CTELeser::Ladelauf::Fuelldurchgang()
{
    m_L.m_nIdOffset = static_cast<int>(std::min<long long>(m_nHoechste, 0x7FFFFFFF));
    m_L.m_nDurchgang = 2;
    Status(Text(m_nDurchgaenge == 3 ? M::kDritter : M::kZweiter) + Text(M::kBefuellen));
    Info(Text(M::kBeginne) + Text(m_nDurchgaenge == 3 ? M::kDritten : M::kZweiten) + Text(M::kDurchgang));
    if (!Wiederbeginne())
        return false;
    // The records the creation pass kept, each number's first: a later
    // record of a number was reported and must not fill the first's object.
    m_nSatz = 0;
    m_L.m_Angelegt.Ordne();
    if (!Durchlaufe<&Ladelauf::Fuellsatz>())
        return false;
    m_L.m_Angelegt.Leere();
    m_L.LoeseLagen();
    return true;
}

void CTELeser::Ladelauf::Nachbearbeitung()
{
    m_L.m_nDurchgang = 3;
    if (m_L.m_pSymbol != nullptr)
        Status(Text(M::kSymbolisch));
    if (!m_K.Aufraeumen(m_pBestand, m_L.m_pSymbol))
        Info(Text(M::kSymbolischUnvollstaendig));
    m_L.Statistikmeldung(m_pBestand, m_nVorher);
}

void CTELeser::Ladelauf::Schliesse()
{
    m_Eingabe.Schliesse();
    if (!m_bZaehlen) {
        m_L.m_nIdOffset = static_cast<int>(std::min<long long>(m_nHoechste, 0x7FFFFFFF));
        if (m_L.m_bKompakt)
            m_L.LeereEntitaeten();
        Umgebung::Fortschrittsmeldung(0, ft_start);
        m_L.Identitaetsanpassung(m_pBestand, m_Anpassung, m_nAnpassungsSaetze);
    }
    m_L.Lograhmen(false);
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    if (!m_bZaehlen)
        m_L.Profilpruefung(m_pBestand);
}

// ------------------------------------------------------------------ one record of a pass

void CTELeser::Ladelauf::Praefixsatz(int n, Text const& typname, Artstand& stand)
{
    Objektart const* art = stand.art;
    m_L.m_bKompaktPunkt = false;
    if (art == nullptr || !(IstBezugssystem(art->GibName()) || IstExpressGeometrie(art))) {
        m_Andere.Neu(n);
        m_Tok.ReadUpTo(";");
        return;
    }
    if (m_Andere.Enthaelt(n)) {
        m_Tok.ReadUpTo(";");
        return;
    }
    m_L.SetzeKlasse(typname);
    Fachobjekt* objekt = Neu(art, n);
    if (objekt == nullptr) {
        m_Tok.ReadUpTo(";");
        return;
    }
    if (m_L.m_Entitaeten.count(n) != 0) {
        Mehrfach(M::kMehrfach);
        objekt->Vernichte();
        m_Tok.ReadUpTo(";");
        return;
    }
    m_L.m_Entitaeten[n].objekt = objekt;
    if (m_L.m_bExpressGeometrie) {
        m_Tok.ReadUpTo(";");
        return;
    }
    Merke(n);
    Lies(objekt, objekt);
}

void CTELeser::Ladelauf::Anlegesatz(int n, Text const& typname, Artstand& stand)
{
    m_Behalten.push_back(false);
    Objektart const* art = stand.art;
    if (m_L.Zaehle(stand, typname, art, true) || m_bZaehlen) {
        m_Tok.ReadUpTo(";");
        return;
    }
    if (!stand.gefragt)
        m_L.Frage(stand);
    Text const& artname = *stand.artname;
    if (!m_L.m_bIdMitKlasse || stand.anpassen) {
        bool bekannt = false;
        for (Objektart const* a : m_Anpassung)
            bekannt = bekannt || a == art;
        if (!bekannt)
            m_Anpassung.push_back(art);
        ++m_nAnpassungsSaetze;
    }
    bool registrieren = true;
    m_L.m_bKompaktPunkt = false;
    m_L.SetzeKlasse(typname);
    Koordinate* koordinate = nullptr;
    Fachobjekt* objekt = nullptr;
    // The object was made by the prefix pass, for this record or an
    // earlier one of its number.
    bool gefunden = false;
    if (m_L.m_bKompakt && stand.lage) {
        koordinate = Koordinate::Erzeuge(0.0, 0.0, Koordinate::kOhneHoehe, krs_undefiniert, krs_undefiniert);
    } else {
        if (stand.bezugssystem || (m_L.m_bExpressGeometrie && stand.geometrie && !stand.lage)) {
            objekt = dynamic_cast<Fachobjekt*>(m_L.FindeObjekt(n, artname, false));
            gefunden = objekt != nullptr;
            if (objekt != nullptr)
                registrieren = false;
            else
                objekt = Neu(art, n);
        } else {
            objekt = Neu(art, n);
            registrieren = stand.registrieren;
        }
        m_L.m_bKompaktPunkt = m_L.m_bKompakt && stand.punkt;
    }
    if (koordinate == nullptr && objekt == nullptr) {
        if (!m_bDoppelt)
            m_L.Fehler(Text(M::kNichtUnterstuetzt) + typname + Text(M::kNichtUnterstuetztEnde), mt_fehler);
        m_Tok.ReadUpTo(";");
        return;
    }
    m_L.SetzeKlasse(typname);
    if (registrieren && m_L.m_Entitaeten.count(n) != 0) {
        Mehrfach(M::kMehrfach);
        if (koordinate != nullptr)
            koordinate->Vernichte();
        else
            objekt->Vernichte();
        m_Tok.ReadUpTo(";");
        return;
    }
    // Only the first record of a number is read: a later one is left out
    // with what it made, so that a reference to the number finds one
    // object.
    if (!m_Nummern.Neu(n)) {
        Mehrfach(M::kNummerMehrfach);
        if (koordinate != nullptr)
            koordinate->Vernichte();
        else if (!gefunden)
            objekt->Vernichte();
        m_Tok.ReadUpTo(";");
        return;
    }
    m_Behalten.back() = true;
    if (registrieren) {
        if (koordinate != nullptr)
            m_L.m_Entitaeten[n].koordinate = koordinate;
        else
            m_L.m_Entitaeten[n].objekt = objekt;
    } else if (objekt != nullptr) {
        m_L.m_Angelegt.Merke(n, objekt);
    }
    Merke(n);
    if (koordinate == nullptr && !m_L.m_bKompaktPunkt) {
        m_Tok.ReadUpTo(";");
        return;
    }
    m_L.LeereKlasse();
    if (koordinate != nullptr)
        Lies(koordinate, nullptr);
    else
        Lies(objekt, objekt);
}

void CTELeser::Ladelauf::Fuellsatz(int n, Text const& typname, Artstand& stand)
{
    bool const behalte = m_nSatz < m_Behalten.size() && m_Behalten[m_nSatz];
    ++m_nSatz;
    if (!behalte) {
        m_Tok.ReadUpTo(";");
        return;
    }
    Objektart const* art = stand.art;
    // The object the creation pass made for the record, when nothing in
    // the entity table stands before it; otherwise the full lookup.
    Fachobjekt* objekt = m_L.m_Entitaeten.count(n) == 0 ? m_L.m_Angelegt.Gib(n, art) : nullptr;
    if (objekt == nullptr) {
        VerdilObjekt* gefunden = m_L.FindeObjekt(n, art != nullptr ? m_L.Artname(art) : typname, false);
        if (gefunden == nullptr) {
            m_Tok.ReadUpTo(";");
            return;
        }
        objekt = dynamic_cast<Fachobjekt*>(gefunden);
    }
    m_L.SetzeEntity(n);
    bool eigenerTyp = false;
    {
        // Pinned while the record is read; the symbolic treatment below
        // may replace and destroy the object.
        FixMe fixiert(objekt);
        if (objekt != nullptr) {
            if (objekt->GibObjektart() == art || objekt->GibObjektart()->IstGleich(art)) {
                m_L.SetzeKlasse(stand.gefragt ? *stand.artname : m_L.Artname(art));
                eigenerTyp = true;
            } else {
                // A record whose number now names a point object: its
                // position is all the record adds.
                m_L.SetzeKlasse(typname);
                AnyWert const* lage = nullptr;
                try {
                    lage = objekt->GibInhalt(Text(M::kHatLage));
                } catch (Ausnahme const&) {
                    lage = nullptr;
                }
                if (lage == nullptr || lage->GibTyp() != typ_koordinate) {
                    m_L.Fehler(Text(M::kFehlerInEntity) + AlsText(n), mt_fehler);
                    m_Tok.ReadUpTo(";");
                    return;
                }
                m_Halter.m_Koordinate = lage->Gib<Koordinate>();
            }
        }
        Lies(eigenerTyp ? objekt : nullptr, eigenerTyp ? objekt : nullptr);
    }
    if (!eigenerTyp)
        return;
    // Without a symbol filter the treatment has nothing to do.
    if (m_L.m_pSymbol == nullptr)
        return;
    bool erledigt = false;
    m_L.SchreibeEntity();
    Text const ergebnis = m_K.NachbehandlungLaden(objekt, m_pBestand, m_L.m_pSymbol, erledigt, false);
    if (ergebnis.size() != 0)
        m_L.Fehler(ergebnis, mt_fehler);
}

// ------------------------------------------------------------------ the skeleton

template <void (CTELeser::Ladelauf::*Satz)(int, Text const&, CTELeser::Artstand&)>
bool CTELeser::Ladelauf::Durchlaufe()
{
    // The tokenizer and the progress stay at hand through the records: each
    // call out of the loop would have them read from the run again.
    CTELeser& leser = m_L;
    CTETokenizer& tok = m_Tok;
    float const schritt = m_fSchritt;
    float akku = m_fAkku;
    int const grenze = 100 * (m_nLaeufeFertig + 1) / m_nLaeufe;
    bool ohneEnde = false;
    for (;;) {
        char const c = tok.Read();
        if (c == 0) {
            leser.SchreibeEntity();
            // The end marker returns before the input is read up: a file
            // that ends without it was cut off, and its rest is missing.
            MeldeEnde(ohneEnde);
            Durchgangsende(grenze);
            return true;
        }
        akku += schritt;
        while (akku >= 1.0f && m_K.m_nFortschritt < grenze) {
            ++m_K.m_nFortschritt;
            Umgebung::Fortschrittsmeldung(m_K.m_nFortschritt, ft_schritt);
            akku -= 1.0f;
        }
        leser.LeereEntity();
        leser.LeereKlasse();
        tok.SetzeInString(false);
        if (leser.abgebrochen()) {
            m_fAkku = akku;
            leser.m_bAbgebrochen = true;
            return false;
        }
        tok.UnRead(c);
        // Most records begin as writers write them: that skeleton is taken
        // from the block in one step, anything else the long way.
        int n = 0;
        unsigned laenge = 0;
        char const* name = tok.LiesSatzkopf(n, laenge);
        if (name == nullptr) {
            if (!tok.Extract('#')) {
                if (tok.IstBeendet()) {
                    // The input ends where a record should begin: cut off
                    // there as anywhere else, it ends the pass at the end of
                    // input, and the records before it are filled.
                    if (leser.m_nDurchgang != 2 || !m_bEndeGemeldet)
                        leser.Fehler(Text(M::kDateiFehlerhaft), mt_warnung);
                    continue;
                }
                tok.UnRead(c);
                if (tok.ReadNext(CTEMeldung::kZeileEndsec)) {
                    if (tok.ReadNext(CTEMeldung::kZeileEnde) || tok.Trim() != 0) {
                        Durchgangsende(grenze);
                        return true;
                    }
                    MeldeEnde(ohneEnde);
                } else {
                    leser.Fehler(Text(M::kKeineRaute), mt_fehler);
                }
                tok.ReadUpTo(";");
                continue;
            }
            n = tok.ExtractEntityInstanceName();
            if (n < 0) {
                tok.ReadUpTo(";");
                continue;
            }
            if (leser.m_nDurchgang != 2)
                leser.SetzeEntity(n);
            if (!tok.Extract('=')) {
                leser.Fehler(Text(M::kKeinGleich), mt_fehler);
                tok.ReadUpTo(";");
                continue;
            }
            name = tok.ExtractUpTo('(', &laenge);
        } else if (leser.m_nDurchgang != 2) {
            leser.SetzeEntity(n);
        }
        if (laenge == 0) {
            leser.Fehler(Text(M::kKeinName), mt_fehler);
            tok.ReadUpTo(";");
            continue;
        }
        Artstand& stand = leser.Stand(name, laenge, nullptr);
        (this->*Satz)(n, static_cast<Text const&>(stand.name), stand);
    }
}

void CTELeser::Ladelauf::Durchgangsende(int grenze)
{
    m_fAkku = 0.0f;
    ++m_nLaeufeFertig;
    m_L.Vollende(grenze);
}

void CTELeser::Ladelauf::MeldeEnde(bool& ohneEnde)
{
    if (!ohneEnde && (m_L.m_nDurchgang != 2 || !m_bEndeGemeldet))
        m_L.Fehler(Text(M::kDateiende), mt_fehler);
    ohneEnde = true;
    m_bEndeGemeldet = true;
    m_K.m_strLadefehler = Text(M::kDateiende);
}

bool CTELeser::Ladelauf::Wiederbeginne()
{
    m_L.Wiederoeffne();
    if (m_L.ReadHeader(false))
        return true;
    Kopffehler();
    return false;
}

void CTELeser::Ladelauf::Kopffehler()
{
    m_L.Fehler(Text(M::kHeaderFehlerhaft), mt_warnung);
    m_Eingabe.Schliesse();
    m_L.m_bSchwererFehler = true;
    m_L.m_strAbbruchgrund = Text(M::kHeaderFehlerhaft);
}

// ------------------------------------------------------------------ helpers of the passes

void CTELeser::Ladelauf::Lies(VerdilObjekt* ziel, Fachobjekt* objekt)
{
    unsigned laenge = 0;
    char const* text = m_Tok.ExtractUpTo(';', &laenge);
    if (laenge == 0) {
        // The ";" is read already; skipping to the next one would lose a record.
        m_L.Fehler(Text(M::kLeer), mt_fehler);
        return;
    }
    if (ziel == nullptr)
        return;
    unsigned start = 0, ende = laenge - 1, attributStart = 0, attributEnde = 0xFFFFFFFFu;
    if (!m_L.CTEInitObj(ziel, objekt, text, start, ende, attributStart, attributEnde, m_strEigenschaft,
                        m_Halter))
        m_L.Fehler(Text(M::kInitialisierung), mt_fehler);
}

Fachobjekt* CTELeser::Ladelauf::Neu(Objektart const* art, int n)
{
    m_bDoppelt = false;
    if (m_pBestand == nullptr || art == nullptr)
        return nullptr;
    if (!m_bKennungenReserviert) {
        m_bKennungenReserviert = true;
        m_pBestand->ReserviereKennungen(m_nZeilen / 2);
    }
    // Made without the default identifier, which the record's would replace
    // at once: the dataset's identifier index then changes once per object.
    // The dataset's own checks come first (type of its version, one that can
    // be made). Made and named under one dataset section; a failing
    // identifier entry leaves the object made and is no failure of the making.
    Fachobjekt* objekt = nullptr;
    bool eingetragen = false;
    try {
        Zulassung* zulassung = std::find_if(std::begin(m_Zugelassen), std::end(m_Zugelassen),
                                            [art](Zulassung const& z) { return z.art == art; });
        if (zulassung == std::end(m_Zugelassen)) {
            if (*art->GibVersion() != m_pBestand->GibVersion() || !art->IstInstanzierbar())
                return nullptr;
            zulassung = &m_Zugelassen[m_nNaechsteZulassung++ % std::size(m_Zugelassen)];
            *zulassung = {art, &m_L.Artname(art)};
        }
        eingetragen = Fachobjekt::ErzeugeBenannt(art, m_pBestand, m_L.Kennung(*zulassung->name, n), objekt);
    } catch (Ausnahme const&) {
        if (objekt != nullptr)
            throw;
        return nullptr;
    }
    if (objekt != nullptr && !eingetragen) {
        Mehrfach(M::kMehrfach);
        objekt->Vernichte();
        objekt = nullptr;
        m_bDoppelt = true;
    }
    return objekt;
}

void CTELeser::Ladelauf::Mehrfach(char const* meldung)
{
    m_L.Fehler(Text(meldung) + Text(M::kZeile) + AlsText(m_Tok.GibZeile()), mt_warnung);
}

void CTELeser::Ladelauf::Merke(int n)
{
    if (m_L.m_bIdGen)
        m_nHoechste = std::max(m_nHoechste, static_cast<long long>(n) + m_L.m_nIdOffset);
}

bool CTELeser::Ladelauf::IstBezugssystem(Text const& name)
{
    return IstName(name, M::kGeodaetischesDatum) || IstName(name, M::kKoordinatensystem);
}

bool CTELeser::Ladelauf::IstExpressGeometrie(Objektart const* art)
{
    return m_L.m_bExpressGeometrie && art->IstGeometriemodell() &&
        !IstName(m_L.Artname(art), M::kDirectPosition);
}

void CTELeser::Statistikmeldung(Datenbestand* bestand, unsigned vorher)
{
    Info(Text());
    Info(Text(std::string(90, '-')));
    Info(Text(M::kInsgesamt) + AlsText(static_cast<unsigned>(m_Statistik.size())) + Text(M::kVerschiedene));
    Info(Text(M::kKopfzeile));
    unsigned erzeugt = 0, ignoriert = 0, unbekannt = 0, undefiniert = 0;
    for (auto const& [name, eintrag] : m_Statistik) {
        int const anzahl = eintrag.anzahl;
        if (anzahl == 0)
            continue;
        char const* diagnose = M::kErzeugt;
        if (anzahl < 0 && eintrag.bekannt) {
            diagnose = M::kNichtDefiniert;
            ++undefiniert;
        } else if (anzahl < 0) {
            diagnose = M::kUnbekannt;
            ++unbekannt;
        } else if (m_pIgnorieren != nullptr && m_pIgnorieren->IstEnthalten(eintrag.art)) {
            diagnose = M::kIgnoriert;
            ++ignoriert;
        } else {
            ++erzeugt;
        }
        Info(Text(Links(name, 39) + Links(Text(diagnose), 19) + Rechts(std::to_string(std::abs(anzahl)), 9)));
    }
    Info(Text(M::kVersion) + m_K.m_Version.GibText(true));
    unsigned const jetzt = bestand != nullptr ? bestand->GibAnzahl() : 0;
    Info(Text(M::kErzeugteObjekte) + AlsText(jetzt >= vorher ? jetzt - vorher : 0u));
    Info(Text(M::kBekannte) + AlsText(erzeugt + ignoriert));
    Info(Text(M::kUnbekannte) + AlsText(unbekannt));
    Info(Text(M::kIgnorierte) + AlsText(ignoriert));
    Info(Text(M::kNichtDefinierte) + AlsText(undefiniert));
    Info(Text(M::kEinmalig));
    Info(Text(std::string(90, '-')));
    Info(Text());
}

void CTELeser::Identitaetsanpassung(Datenbestand* bestand, Liste<Objektart const*> const& arten,
                                    unsigned saetze)
{
    float const schritt = 100.0f / static_cast<float>(std::max(1u, saetze));
    float akku = 0.0f;
    m_K.m_nFortschritt = 0;
    m_nDurchgang = 4;
    Status(Text(M::kAnpassung));
    if (bestand == nullptr || arten.size() == 0) {
        Vollende(100);
        return;
    }
    Text const praefix = IdPraefixBestimmen();
    Objektartfilter* filter = Objektartfilter::Erzeuge(&arten);
    ObjektFreigabe filterFreigabe(filter);
    Datenbestand::FachobjektEnumerator* lauf = bestand->GibEnumerator(filter);
    ObjektFreigabe laufFreigabe(lauf);
    // The records counted the objects; objects of the types that the
    // dataset held before come on top.
    for (; !lauf->IstBeendet(); lauf->Weiter()) {
        akku += schritt;
        while (akku >= 1.0f && m_K.m_nFortschritt < 100) {
            ++m_K.m_nFortschritt;
            Umgebung::Fortschrittsmeldung(m_K.m_nFortschritt, ft_schritt);
            akku -= 1.0f;
        }
        Fachobjekt* objekt = lauf->GibObjekt<Fachobjekt*>();
        if (objekt == nullptr)
            continue;
        FixMe fixiert(objekt);
        Text const id = GibObjektId(objekt->GibObjektart(), objekt, praefix, objekt->GibObjektId(), 1);
        if (id.size() != 0)
            objekt->SetzeObjektId(id);
    }
    Vollende(100);
}

void CTELeser::Vollende(int bis)
{
    if (m_K.m_nFortschritt >= bis)
        return;
    m_K.m_nFortschritt = bis;
    Umgebung::Fortschrittsmeldung(bis, ft_schritt);
}

void CTELeser::Profilpruefung(Datenbestand* bestand)
{
    if (bestand == nullptr || !m_K.SetProfil(m_K.m_nProfilSetups == 0))
        return;
    Text const name = m_K.m_strProfilname;
    Profil const* vorher = bestand->GibProfil();
    Profil* profil = nullptr;
    Text zusatz;
    try {
        profil = Profil::Erzeuge(name, &bestand->GibVersion());
        if (profil != nullptr && !profil->IstGueltig()) {
            profil->Vernichte();
            profil = nullptr;
        }
    } catch (Ausnahme const& a) {
        profil = nullptr;
        zusatz = Text(M::kProfilMeldung) + a.GibMeldungstext();
    }
    if (profil == nullptr) {
        Text const text = Text(M::kProfil) + name + Text(M::kProfilFehlt) + zusatz;
        Fehler(text, mt_warnung);
        if (m_K.m_bProfilPruefen) {
            Fehler(Text(M::kEntsprichtNicht), mt_warnung);
            Status(Text(M::kProfilLesefehler), mt_warnung);
            throw FehlerLesen(text, at_LesenVerboten, mt_warnung, &m_K);
        }
        return;
    }
    if (!m_K.m_bProfilPruefen) {
        profil->Vernichte();
        return;
    }
    bestand->SetzeProfil(profil);
    bool passt = false;
    try {
        passt = m_K.PruefeProfil(bestand);
    } catch (...) {
        // The dataset never keeps a profile that is destroyed.
        bestand->SetzeProfil(vorher);
        profil->Vernichte();
        throw;
    }
    if (!passt || vorher != nullptr) {
        bestand->SetzeProfil(vorher);
        profil->Vernichte();
    } else {
        ProfilIntern::UeberlasseBenutzern(*profil);
    }
    if (!passt) {
        Status(Text(M::kProfilPruefungsfehler), mt_warnung);
        Fehler(Text(M::kEntsprichtNicht), mt_warnung);
        throw FehlerLesen(Text(M::kEntsprichtNicht), at_LesenVerboten, mt_warnung, &m_K);
    }
}

void CTELeser::Lograhmen(bool anfang)
{
    Eingabe* eingabe = m_Tok.GibEingabe();
    char const* text = anfang ? (m_K.m_bZaehlen ? M::kLogAnfangZaehlen : M::kLogAnfang)
                              : (m_K.m_bZaehlen ? M::kLogEndeZaehlen : M::kLogEnde);
    Info(Text());
    Info(Text(text) + (eingabe != nullptr ? eingabe->GibBeschreibung() : Text()));
    Info(Datum::Zeitstempel());
}

// With the record walk, which asks for every record.
void CTELeser::LeereEntity()
{
    m_nEntity = -1;
    if (m_bEntityGeschrieben)
        m_K.m_strEntity.clear();
    m_bEntityGeschrieben = false;
}

void CTELeser::LeereKlasse()
{
    m_pKlasse = nullptr;
    if (m_bKlasseGeschrieben)
        m_K.m_strKlasse.clear();
    m_bKlasseGeschrieben = false;
}

bool CTELeser::abgebrochen()
{
    return Umgebung::AbbruchstatusErfragen() && Abbrechen();
}

bool CTELeser::Abbrechen()
{
    if (Eingabe* eingabe = m_Tok.GibEingabe())
        eingabe->Schliesse();
    Fehler(Text(M::kAbgebrochen), mt_fehler);
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    return true;
}

// ------------------------------------------------------------- statistics

void CTELeser::Zaehle()
{
    m_K.m_bZaehlen = true;
    try {
        Lade(nullptr, nullptr, nullptr);
    } catch (...) {
        m_K.m_bZaehlen = false;
        throw;
    }
    m_K.m_bZaehlen = false;
}

bool CTELeser::Zaehle(Text const& name, Objektart const* art, int n, bool zaehlen)
{
    (void)n;
    return Zaehle(Stand(name), name, art, zaehlen);
}

bool CTELeser::Zaehle(Artstand& stand, Text const& name, Objektart const* art, bool zaehlen)
{
    if (stand.zeile != nullptr && stand.art == art) {
        if (zaehlen)
            stand.zeile->anzahl += stand.richtung;
        return stand.auslassen;
    }
    return ZaehleNeu(stand, name, art, zaehlen);
}

bool CTELeser::ZaehleNeu(Artstand& stand, Text const& name, Objektart const* art, bool zaehlen)
{
    auto eintrag = m_Statistik.find(name);
    bool const neu = eintrag == m_Statistik.end();
    auto melde = [&](char const* ende, eMeldTyp typ) {
        Fehler(Text(M::kObjektart) + name + Text(ende), typ);
    };
    // New names are entered with their sign: negative for types the version
    // does not know.
    bool const bekannt = art != nullptr || m_Fehlarten.count(*name) == 0;
    auto zaehle = [&](int richtung, char const* ende, eMeldTyp typ, bool auslassen) {
        if (neu) {
            eintrag = m_Statistik.emplace(name, Statistikzeile{art, zaehlen ? richtung : 0, bekannt}).first;
            if (ende != nullptr)
                melde(ende, typ);
        } else if (zaehlen) {
            eintrag->second.anzahl += richtung;
        }
        stand.zeile = &eintrag->second;
        stand.richtung = richtung;
        stand.auslassen = auslassen;
        return auslassen;
    };
    if (!bekannt)
        return zaehle(-1, M::kIstUnbekannt, mt_fehler, true);
    // A name the version does not know is reported as one it does not define.
    if (art == nullptr || !IstKonfiguriert(art))
        return zaehle(-1, M::kNichtInVersion, mt_fehler, true);
    if (m_pIgnorieren != nullptr && m_pIgnorieren->IstEnthalten(art))
        return zaehle(1, M::kWegenFilter, mt_info, true);
    return zaehle(1, nullptr, mt_info, false);
}

Text CTELeser::IdPraefixBestimmen()
{
    if (m_strIdPraefix.size() != 0 || m_bPraefixErzwungen)
        return m_strIdPraefix;
    Eingabe* eingabe = m_Tok.GibEingabe();
    std::string pfad = eingabe != nullptr ? eingabe->GibBeschreibung().AlsString() : std::string();
    // Only the file name's extension is cut: a point in a folder name stays.
    std::size_t const trenner = pfad.find_last_of("/\\");
    if (trenner != std::string::npos && trenner + 1 < pfad.size())
        pfad.erase(0, trenner + 1);
    std::size_t const punkt = pfad.find('.');
    if (punkt != std::string::npos)
        pfad.erase(punkt);
    return pfad.empty() ? Text("#") : Text(pfad + "-");
}

void CTELeser::Identitaetswechsel(Fachobjekt* alt, Fachobjekt* neu, Text const& id)
{
    auto ersetze = [&](Eintrag& eintrag) {
        if (eintrag.koordinate != nullptr || !(eintrag.objekt == alt))
            return false;
        eintrag.objekt = neu;
        return true;
    };
    std::string const kennung = id.AlsString();
    std::size_t trenner = kennung.find('#');
    if (trenner == std::string::npos)
        trenner = kennung.find('.');
    if (trenner != std::string::npos && trenner + 1 < kennung.size()) {
        int n = 0;
        char const* anfang = kennung.data() + trenner + 1;
        auto const [ende, fehler] = std::from_chars(anfang, kennung.data() + kennung.size(), n);
        auto const eintrag =
            fehler == std::errc() && ende != anfang ? m_Entitaeten.find(n) : m_Entitaeten.end();
        if (eintrag != m_Entitaeten.end()) {
            ersetze(eintrag->second);
            return;
        }
    }
    for (auto& eintrag : m_Entitaeten)
        if (ersetze(eintrag.second))
            return;
}

} // namespace Verdil
