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

void CTELeser::LadenIntern(Datenbestand* bestand)
{
    Eingabe* eingabe = m_Tok.GibEingabe();
    if (eingabe == nullptr) {
        Fehler(Text(M::kKeineEingabe), mt_warnung);
        return;
    }
    bool const zaehlen = m_K.m_bZaehlen;
    LeereArten();
    m_Artnamen.clear();
    m_Plaene.clear();
    std::fill(std::begin(m_LetztePlaene), std::end(m_LetztePlaene), std::pair<Objektart const*, Satzplan*>());
    m_bGeometrieAlsBezug = Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat);
    // No entry of an earlier load is ever used again.
    if (!zaehlen)
        LeereEntitaeten();
    eingabe->Oeffne();
    m_pBestand = bestand;
    unsigned const vorher = bestand != nullptr ? bestand->GibAnzahl() : 0;
    m_bKompakt = Umgebung::GibKompakteGeometrie();
    m_nEntity = -1;
    m_bEntityGeschrieben = false;
    m_K.m_strEntity.clear();
    m_pKlasse = nullptr;
    m_bKlasseGeschrieben = false;
    m_K.m_strKlasse.clear();
    Lograhmen(true);
    m_K.m_nFortschritt = 0;
    Umgebung::Fortschrittsmeldung(0, ft_start);
    long long hoechste = 0;
    m_nIdBasis = m_nIdOffset;

    Wiederoeffne();
    Status(Text(M::kUntersucheHeader));
    // A header that cannot be read ends the load as a failure: an empty
    // dataset would pass for the file's content.
    auto kopfFehler = [&] {
        Fehler(Text(M::kHeaderFehlerhaft), mt_warnung);
        eingabe->Schliesse();
        m_bSchwererFehler = true;
        m_strAbbruchgrund = Text(M::kHeaderFehlerhaft);
    };
    if (!ReadHeader(true)) {
        kopfFehler();
        return;
    }
    // The version is known once the header is read.
    bool const v1015 = IstVersion(m_K.m_Version, 1, 15);
    int const durchgaenge = zaehlen ? 1 : (m_bKompakt && v1015 ? 3 : 2);
    unsigned const zeilen = std::max(1u, eingabe->GibZeilen());
    float schritt = 100.0f / (static_cast<float>(zeilen) * static_cast<float>(durchgaenge));
    float akku = 0.0f;

    valCTEType halter;
    Angelegte& angelegt = m_Angelegt;
    angelegt.Leere();
    // Records mostly take a line each: the table is made that large at once
    // instead of growing through the pass.
    if (!zaehlen)
        angelegt.Reserviere(zeilen);
    Liste<Objektart const*> anpassung;
    unsigned anpassungsSaetze = 0;
    Wiederoeffne();
    m_Statistik.clear();
    for (auto& eintrag : m_Arten)
        eintrag.second.zeile = nullptr;
    if (!ReadHeader(false)) {
        kopfFehler();
        return;
    }
    if (zaehlen)
        Status(Text(M::kZaehlen));
    bool endeGemeldet = false;
    Fachmodell const* modell = m_K.m_Version.GibFachdatenmodell();
    m_bExpressGeometrie = m_K.m_Version.GibModellierung() == 1 && modell != nullptr &&
        modell->GibName() == Text(M::kViakat) && Umgebung::GibEinstellung<bool>(es_ExpressGeometrieformat);
    bool const praefixDurchgang = !zaehlen && (v1015 || m_bExpressGeometrie);

    // The skeleton every pass walks: "#" n "=" type "(" ... ";". behandle reads
    // the rest of the record through its ";" and gets the type name as its
    // entry keeps it: a name written anew per record costs a copy. False:
    // leave the load.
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
    } entitaetsschluss{*this};
    auto durchlaufe = [&](auto&& behandle) -> bool {
        // The missing end marker, reported once a pass (the filling pass only
        // while no other pass did).
        bool ohneEnde = false;
        auto meldeEnde = [&] {
            if (!ohneEnde && (m_nDurchgang != 2 || !endeGemeldet))
                Fehler(Text(M::kDateiende), mt_fehler);
            ohneEnde = true;
            endeGemeldet = true;
            m_K.m_strLadefehler = Text(M::kDateiende);
        };
        for (;;) {
            char const c = m_Tok.Read();
            if (c == 0) {
                SchreibeEntity();
                // The end marker returns before the input is read up: a file
                // that ends without it was cut off, and its rest is missing.
                meldeEnde();
                return true;
            }
            akku += schritt;
            while (akku >= 1.0f) {
                ++m_K.m_nFortschritt;
                Umgebung::Fortschrittsmeldung(m_K.m_nFortschritt, ft_schritt);
                akku -= 1.0f;
            }
            LeereEntity();
            LeereKlasse();
            m_Tok.SetzeInString(false);
            if (abgebrochen()) {
                m_bAbgebrochen = true;
                return false;
            }
            m_Tok.UnRead(c);
            // Most records begin as writers write them: that skeleton is taken
            // from the block in one step, anything else the long way.
            int n = 0;
            unsigned laenge = 0;
            char const* name = m_Tok.LiesSatzkopf(n, laenge);
            if (name == nullptr) {
                if (!m_Tok.Extract('#')) {
                    if (m_Tok.IstBeendet()) {
                        Fehler(Text(M::kDateiFehlerhaft), mt_warnung);
                        m_K.m_strLadefehler = Text(M::kDateiFehlerhaft);
                        eingabe->Schliesse();
                        return false;
                    }
                    m_Tok.UnRead(c);
                    if (m_Tok.ReadNext(CTEMeldung::kZeileEndsec)) {
                        if (m_Tok.ReadNext(CTEMeldung::kZeileEnde) || m_Tok.Trim() != 0)
                            return true;
                        meldeEnde();
                    } else {
                        Fehler(Text(M::kKeineRaute), mt_fehler);
                    }
                    m_Tok.ReadUpTo(";");
                    continue;
                }
                n = m_Tok.ExtractEntityInstanceName();
                if (n < 0) {
                    m_Tok.ReadUpTo(";");
                    continue;
                }
                if (m_nDurchgang != 2)
                    SetzeEntity(n);
                if (!m_Tok.Extract('=')) {
                    Fehler(Text(M::kKeinGleich), mt_fehler);
                    m_Tok.ReadUpTo(";");
                    continue;
                }
                name = m_Tok.ExtractUpTo('(', &laenge);
            } else if (m_nDurchgang != 2) {
                SetzeEntity(n);
            }
            if (laenge == 0) {
                Fehler(Text(M::kKeinName), mt_fehler);
                m_Tok.ReadUpTo(";");
                continue;
            }
            Artstand& stand = Stand(name, laenge, nullptr);
            behandle(n, static_cast<Text const&>(stand.name), stand);
        }
    };
    // Reads the record's attribute text into the target, its domain object
    // given (null for a coordinate).
    Text eigenschaft;
    auto lies = [&](VerdilObjekt* ziel, Fachobjekt* objekt) {
        unsigned laenge = 0;
        char const* text = m_Tok.ExtractUpTo(';', &laenge);
        if (laenge == 0) {
            // The ";" is read already; skipping to the next one would lose a record.
            Fehler(Text(M::kLeer), mt_fehler);
            return;
        }
        if (ziel == nullptr)
            return;
        unsigned start = 0, ende = laenge - 1, attributStart = 0, attributEnde = 0xFFFFFFFFu;
        if (!CTEInitObj(ziel, objekt, text, start, ende, attributStart, attributEnde, eigenschaft, halter))
            Fehler(Text(M::kInitialisierung), mt_fehler);
    };
    // A new object of the type in the dataset with its identifier, or null.
    // A record whose identifier another record of the type holds already is a
    // duplicate: it is reported and dropped (doppelt), since its values would
    // otherwise go into the first record's object.
    bool doppelt = false;
    // The types that passed the dataset's checks last, with their names: the
    // types of a load stay as they are while it runs (the record types hold
    // them throughout), and records of a few types alternate.
    struct Zulassung {
        Objektart const* art = nullptr;
        Text const* name = nullptr;
    };
    Zulassung zugelassen[4];
    unsigned naechsteZulassung = 0;
    // The dataset's identifier index is sized at the first object, for half
    // the lines: for records of one or two lines that is no more than it would
    // grow to, and leaves it one step of growth at most.
    bool kennungenReserviert = false;
    // A record whose number came before, reported with its line.
    auto mehrfach = [&](char const* meldung) {
        Fehler(Text(meldung) + Text(M::kZeile) + AlsText(m_Tok.GibZeile()), mt_warnung);
    };
    auto neu = [&](Objektart const* art, int n) -> Fachobjekt* {
        doppelt = false;
        if (bestand == nullptr || art == nullptr)
            return nullptr;
        if (!kennungenReserviert) {
            kennungenReserviert = true;
            bestand->ReserviereKennungen(zeilen / 2);
        }
        // Made without the default identifier, which the record's would replace
        // at once: the dataset's identifier index then changes once per object.
        // The dataset's own checks come first (type of its version, one that can
        // be made). Made and named under one dataset section; a failing
        // identifier entry leaves the object made and is no failure of the making.
        Fachobjekt* objekt = nullptr;
        bool eingetragen = false;
        try {
            Zulassung* zulassung = std::find_if(std::begin(zugelassen), std::end(zugelassen),
                                                [art](Zulassung const& z) { return z.art == art; });
            if (zulassung == std::end(zugelassen)) {
                if (*art->GibVersion() != bestand->GibVersion() || !art->IstInstanzierbar())
                    return nullptr;
                zulassung = &zugelassen[naechsteZulassung++ % std::size(zugelassen)];
                *zulassung = {art, &Artname(art)};
            }
            eingetragen = Fachobjekt::ErzeugeBenannt(art, bestand, Kennung(*zulassung->name, n), objekt);
        } catch (Ausnahme const&) {
            if (objekt != nullptr)
                throw;
            return nullptr;
        }
        if (objekt != nullptr && !eingetragen) {
            mehrfach(M::kMehrfach);
            objekt->Vernichte();
            objekt = nullptr;
            doppelt = true;
        }
        return objekt;
    };
    auto merke = [&](int n) {
        if (m_bIdGen)
            hoechste = std::max(hoechste, static_cast<long long>(n) + m_nIdOffset);
    };
    auto istBezugssystem = [&](Text const& name) {
        return IstName(name, M::kGeodaetischesDatum) || IstName(name, M::kKoordinatensystem);
    };
    auto istExpressGeometrie = [&](Objektart const* art) {
        return m_bExpressGeometrie && art->IstGeometriemodell() && !IstName(Artname(art), M::kDirectPosition);
    };

    // ------------------------------------------------------------- prefix pass
    if (praefixDurchgang) {
        m_nDurchgang = 0;
        Status(Text(M::kPraefixDurchgang));
        m_bKompaktPunkt = false;
        // The numbers of the other records so far: a record of this pass
        // whose number an earlier one of them has makes nothing here; the
        // creation pass reports it.
        Nummernbuch andere;
        bool const weiter = durchlaufe([&](int n, Text const& typname, Artstand& stand) {
            Objektart const* art = stand.art;
            m_bKompaktPunkt = false;
            if (art == nullptr || !(istBezugssystem(art->GibName()) || istExpressGeometrie(art))) {
                andere.Neu(n);
                m_Tok.ReadUpTo(";");
                return;
            }
            if (andere.Enthaelt(n)) {
                m_Tok.ReadUpTo(";");
                return;
            }
            SetzeKlasse(typname);
            Fachobjekt* objekt = neu(art, n);
            if (objekt == nullptr) {
                m_Tok.ReadUpTo(";");
                return;
            }
            if (m_Entitaeten.count(n) != 0) {
                mehrfach(M::kMehrfach);
                objekt->Vernichte();
                m_Tok.ReadUpTo(";");
                return;
            }
            m_Entitaeten[n].objekt = objekt;
            if (m_bExpressGeometrie) {
                m_Tok.ReadUpTo(";");
                return;
            }
            merke(n);
            lies(objekt, objekt);
        });
        if (!weiter)
            return;
        Wiederoeffne();
        if (!ReadHeader(false)) {
            kopfFehler();
            return;
        }
    }

    // ------------------------------------------------------------- creation pass
    m_nDurchgang = 1;
    // The numbers of the records that made an object or a coordinate, and
    // which records in their order did: the filling pass reads those alone.
    Nummernbuch nummern;
    std::vector<bool> behalten;
    if (!zaehlen)
        Status(Text(durchgaenge == 3 ? M::kZweiter : M::kErster) + Text(M::kAnlegen));
    bool const weiter = durchlaufe([&](int n, Text const& typname, Artstand& stand) {
        behalten.push_back(false);
        Objektart const* art = stand.art;
        if (Zaehle(stand, typname, art, true) || zaehlen) {
            m_Tok.ReadUpTo(";");
            return;
        }
        if (!stand.gefragt)
            Frage(stand);
        Text const& artname = *stand.artname;
        if (!m_bIdMitKlasse || stand.anpassen) {
            bool bekannt = false;
            for (Objektart const* a : anpassung)
                bekannt = bekannt || a == art;
            if (!bekannt)
                anpassung.push_back(art);
            ++anpassungsSaetze;
        }
        bool registrieren = true;
        m_bKompaktPunkt = false;
        SetzeKlasse(typname);
        Koordinate* koordinate = nullptr;
        Fachobjekt* objekt = nullptr;
        // The object was made by the prefix pass, for this record or an
        // earlier one of its number.
        bool gefunden = false;
        if (m_bKompakt && stand.lage) {
            koordinate =
                Koordinate::Erzeuge(0.0, 0.0, Koordinate::kOhneHoehe, krs_undefiniert, krs_undefiniert);
        } else {
            if (stand.bezugssystem || (m_bExpressGeometrie && stand.geometrie && !stand.lage)) {
                objekt = dynamic_cast<Fachobjekt*>(FindeObjekt(n, artname, false));
                gefunden = objekt != nullptr;
                if (objekt != nullptr)
                    registrieren = false;
                else
                    objekt = neu(art, n);
            } else {
                objekt = neu(art, n);
                registrieren = stand.registrieren;
            }
            m_bKompaktPunkt = m_bKompakt && stand.punkt;
        }
        if (koordinate == nullptr && objekt == nullptr) {
            if (!doppelt)
                Fehler(Text(M::kNichtUnterstuetzt) + typname + Text(M::kNichtUnterstuetztEnde), mt_fehler);
            m_Tok.ReadUpTo(";");
            return;
        }
        SetzeKlasse(typname);
        if (registrieren && m_Entitaeten.count(n) != 0) {
            mehrfach(M::kMehrfach);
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
        if (!nummern.Neu(n)) {
            mehrfach(M::kNummerMehrfach);
            if (koordinate != nullptr)
                koordinate->Vernichte();
            else if (!gefunden)
                objekt->Vernichte();
            m_Tok.ReadUpTo(";");
            return;
        }
        behalten.back() = true;
        if (registrieren) {
            if (koordinate != nullptr)
                m_Entitaeten[n].koordinate = koordinate;
            else
                m_Entitaeten[n].objekt = objekt;
        } else if (objekt != nullptr) {
            angelegt.Merke(n, objekt);
        }
        merke(n);
        if (koordinate == nullptr && !m_bKompaktPunkt) {
            m_Tok.ReadUpTo(";");
            return;
        }
        LeereKlasse();
        if (koordinate != nullptr)
            lies(koordinate, nullptr);
        else
            lies(objekt, objekt);
    });
    if (!weiter)
        return;

    if (!zaehlen) {
        // ------------------------------------------------------- filling pass
        m_nIdOffset = static_cast<int>(std::min<long long>(hoechste, 0x7FFFFFFF));
        m_nDurchgang = 2;
        Status(Text(durchgaenge == 3 ? M::kDritter : M::kZweiter) + Text(M::kBefuellen));
        Info(Text(M::kBeginne) + Text(durchgaenge == 3 ? M::kDritten : M::kZweiten) + Text(M::kDurchgang));
        Wiederoeffne();
        if (!ReadHeader(false)) {
            kopfFehler();
            return;
        }
        // The records the creation pass kept, each number's first: a later
        // record of a number was reported and must not fill the first's object.
        std::size_t satz = 0;
        angelegt.Ordne();
        bool const gefuellt = durchlaufe([&](int n, Text const& typname, Artstand& stand) {
            bool const behalte = satz < behalten.size() && behalten[satz];
            ++satz;
            if (!behalte) {
                m_Tok.ReadUpTo(";");
                return;
            }
            Objektart const* art = stand.art;
            // The object the creation pass made for the record, when nothing in
            // the entity table stands before it; otherwise the full lookup.
            Fachobjekt* objekt = m_Entitaeten.count(n) == 0 ? angelegt.Gib(n, art) : nullptr;
            if (objekt == nullptr) {
                VerdilObjekt* gefunden = FindeObjekt(n, art != nullptr ? Artname(art) : typname, false);
                if (gefunden == nullptr) {
                    m_Tok.ReadUpTo(";");
                    return;
                }
                objekt = dynamic_cast<Fachobjekt*>(gefunden);
            }
            SetzeEntity(n);
            bool eigenerTyp = false;
            {
                // Pinned while the record is read; the symbolic treatment below
                // may replace and destroy the object.
                FixMe fixiert(objekt);
                if (objekt != nullptr) {
                    if (objekt->GibObjektart() == art || objekt->GibObjektart()->IstGleich(art)) {
                        SetzeKlasse(stand.gefragt ? *stand.artname : Artname(art));
                        eigenerTyp = true;
                    } else {
                        // A record whose number now names a point object: its
                        // position is all the record adds.
                        SetzeKlasse(typname);
                        AnyType const* lage = nullptr;
                        try {
                            lage = objekt->Gib(Text(M::kHatLage));
                        } catch (Ausnahme const&) {
                            lage = nullptr;
                        }
                        if (lage == nullptr || lage->GibTyp() != typ_koordinate) {
                            Fehler(Text(M::kFehlerInEntity) + AlsText(n), mt_fehler);
                            m_Tok.ReadUpTo(";");
                            return;
                        }
                        halter.m_Koordinate = lage->Gib<Koordinate>();
                    }
                }
                lies(eigenerTyp ? objekt : nullptr, eigenerTyp ? objekt : nullptr);
            }
            if (!eigenerTyp)
                return;
            // Without a symbol filter the treatment has nothing to do.
            if (m_pSymbol == nullptr)
                return;
            bool erledigt = false;
            SchreibeEntity();
            Text const ergebnis = m_K.NachbehandlungLaden(objekt, bestand, m_pSymbol, erledigt, false);
            if (ergebnis.size() != 0)
                Fehler(ergebnis, mt_fehler);
        });
        if (!gefuellt)
            return;
        angelegt.Leere();

        // ------------------------------------------------------- post-processing
        m_nDurchgang = 3;
        if (m_pSymbol != nullptr)
            Status(Text(M::kSymbolisch));
        if (!m_K.Aufraeumen(bestand, m_pSymbol))
            Info(Text(M::kSymbolischUnvollstaendig));
        Statistikmeldung(bestand, vorher);
    }

    eingabe->Schliesse();
    if (!zaehlen) {
        m_nIdOffset = static_cast<int>(std::min<long long>(hoechste, 0x7FFFFFFF));
        if (m_bKompakt)
            LeereEntitaeten();
        Umgebung::Fortschrittsmeldung(m_K.m_nFortschritt, ft_start);
        Identitaetsanpassung(bestand, anpassung, anpassungsSaetze);
    }
    Lograhmen(false);
    Umgebung::Fortschrittsmeldung(0, ft_ende);
    if (!zaehlen)
        Profilpruefung(bestand);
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
    if (bestand == nullptr || arten.size() == 0)
        return;
    Text const praefix = IdPraefixBestimmen();
    Objektartfilter* filter = Objektartfilter::Erzeuge(&arten);
    ObjektFreigabe filterFreigabe(filter);
    Datenbestand::FachobjektEnumerator* lauf = bestand->GibEnumerator(filter);
    ObjektFreigabe laufFreigabe(lauf);
    for (; !lauf->IstBeendet(); lauf->Weiter()) {
        akku += schritt;
        while (akku >= 1.0f) {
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
