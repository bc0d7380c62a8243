// The check of a written file against the digest in its trailer line.

#include "Eingabe.h"

#include "Text.h"
#include "io/Kanalmeldungen.h"
#include "sha256.h"

#include <cstring>
#include <string>

namespace Verdil {

namespace {

// Both openers of a trailer line have this length and differ only in their first
// two characters.
constexpr std::size_t kOeffnerLaenge = sizeof(Kanalmeldung::kPruefsummeCTEAnfang) - 1;
static_assert(sizeof(Kanalmeldung::kPruefsummeXMLAnfang) - 1 == kOeffnerLaenge);
// Longer than any digest: a longer text cannot match, and the input cannot make
// the check hold an unbounded text.
constexpr std::size_t kSummeHoechstens = 128;

bool IstLeerraum(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The start of a line could still become the opener of a trailer line.
bool KannOeffnerSein(std::string const& kopf)
{
    return std::strncmp(kopf.c_str(), Kanalmeldung::kPruefsummeCTEAnfang, kopf.size()) == 0 ||
        std::strncmp(kopf.c_str(), Kanalmeldung::kPruefsummeXMLAnfang, kopf.size()) == 0;
}

// A digest fed in chunks: sha256::Hash takes C strings only.
class Summe {
public:
    void Nimm(char c)
    {
        m_puffer[m_nFuellung++] = c;
        if (m_nFuellung == kGroesse)
            Leere();
    }
    void Leere()
    {
        m_puffer[m_nFuellung] = '\0';
        m_hash.accumulate(m_puffer);
        m_nFuellung = 0;
    }
    // The state with everything taken so far.
    sha256::Hash const& Stand()
    {
        Leere();
        return m_hash;
    }

private:
    static constexpr std::size_t kGroesse = 1024;
    sha256::Hash m_hash;
    char m_puffer[kGroesse + 1];
    std::size_t m_nFuellung = 0;
};

// Reads an input byte by byte and keeps two digests of what precedes the last
// trailer line: over the bytes as read, and with one CR dropped before each LF,
// which undoes the CR LF line ends of a file written on another system.
class Pruefsummenleser {
public:
    void Nimm(char c)
    {
        // Anything but blank space after the trailer line: it was not the last line.
        if (m_bKandidat && m_bNachTrailer && !IstLeerraum(c)) {
            m_bKandidat = false;
            m_gefunden.clear();
        }
        switch (m_ort) {
        case Ort::Kopf:
            NimmKopf(c);
            return;
        case Ort::Zeile:
            Hashe(c);
            if (c == '\n')
                m_ort = Ort::Kopf;
            return;
        case Ort::Summe:
            Hashe(c);
            if (c == '\n')
                BeendeTrailerzeile();
            else if (IstLeerraum(c))
                m_ort = Ort::Trailerrest;
            else if (m_gefunden.size() < kSummeHoechstens)
                m_gefunden += c;
            return;
        case Ort::Trailerrest:
            Hashe(c);
            if (c == '\n')
                BeendeTrailerzeile();
            return;
        }
    }

    // Ends the input; true when a trailer was found and its digest matches.
    bool Ergebnis(std::string& gefunden, std::string& berechnet)
    {
        GibKopfAb();
        if (m_bCrOffen)
            m_ohneCR.Nimm('\r');
        m_bCrOffen = false;
        if (!m_bKandidat) {
            gefunden.clear();
            berechnet = m_ohneCR.Stand().asHexString();
            return false;
        }
        gefunden = m_gefunden;
        berechnet = m_vorRoh.asHexString();
        if (berechnet != gefunden)
            berechnet = m_vorOhneCR.asHexString();
        return berechnet == gefunden;
    }

private:
    enum class Ort { Kopf, Zeile, Summe, Trailerrest };

    void NimmKopf(char c)
    {
        if (c == '\n') {
            GibKopfAb();
            Hashe(c);
            return;
        }
        m_kopf += c;
        if (!KannOeffnerSein(m_kopf)) {
            GibKopfAb();
            m_ort = Ort::Zeile;
            return;
        }
        if (m_kopf.size() < kOeffnerLaenge)
            return;
        // A trailer line: what precedes it is what its digest covers. At the start
        // of a line no CR is pending.
        m_vorRoh = m_roh.Stand();
        m_vorOhneCR = m_ohneCR.Stand();
        GibKopfAb();
        m_bKandidat = true;
        m_bNachTrailer = false;
        m_gefunden.clear();
        m_ort = Ort::Summe;
    }

    void BeendeTrailerzeile()
    {
        m_bNachTrailer = true;
        m_ort = Ort::Kopf;
    }

    void GibKopfAb()
    {
        for (char c : m_kopf)
            Hashe(c);
        m_kopf.clear();
    }

    void Hashe(char c)
    {
        m_roh.Nimm(c);
        if (m_bCrOffen && c != '\n')
            m_ohneCR.Nimm('\r');
        m_bCrOffen = c == '\r';
        if (!m_bCrOffen)
            m_ohneCR.Nimm(c);
    }

    Summe m_roh;
    Summe m_ohneCR;
    bool m_bCrOffen = false; // a CR that the drop-CR digest has not taken yet
    Ort m_ort = Ort::Kopf;
    std::string m_kopf;          // the start of the line, not yet hashed
    bool m_bKandidat = false;    // a trailer line, and nothing but blank space since
    bool m_bNachTrailer = false; // that line has ended
    std::string m_gefunden;
    sha256::Hash m_vorRoh;
    sha256::Hash m_vorOhneCR;
};

} // namespace

bool Eingabe::VergleichePruefsumme(Text& gefunden, Text& berechnet)
{
    gefunden.clear();
    berechnet.clear();
    Pruefsummenleser leser;
    ZumAnfang();
    while (!IstBeendet()) {
        // A zero byte is not hashed; the writers feed none into their digest.
        int const c = LiesZeichen();
        if (c != 0)
            leser.Nimm(static_cast<char>(c));
    }
    std::string summe;
    std::string rechnung;
    bool const gleich = leser.Ergebnis(summe, rechnung);
    gefunden = Text(summe.c_str());
    berechnet = Text(rechnung.c_str());
    return gleich;
}

} // namespace Verdil
