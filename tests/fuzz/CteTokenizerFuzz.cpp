// Fuzz target over the CTE tokenizer: the bytes are read as a CTE file the way
// the reader's passes walk it (header entities, then records), every record's
// attribute text is cut with nibble, one level of parentheses deep as well, and
// every element goes through every element converter. Nothing may read outside
// its text, loop without end or throw; a string or binary value that converts
// must convert again to the same bytes after being written back.

#include "Datum.h"
#include "Eingabe.h"
#include "Liste.h"
#include "Text.h"
#include "io/CTEFormat.h"
#include "io/CTETokenizer.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Verdil;

namespace {

// The bytes of one input as a channel; NUL bytes pass through as 0 characters.
class Speichereingabe : public Eingabe {
public:
    static Speichereingabe* Erzeuge(uint8_t const* daten, std::size_t groesse)
    {
        auto* e = new Speichereingabe;
        e->m_pDaten = daten;
        e->m_nGroesse = groesse;
        return e;
    }
    Text GibKlassenname() const override { return Text("Speichereingabe"); }
    void Oeffne() override { m_nPos = 0; }
    void Schliesse() override {}
    int LiesZeichen() override
    {
        return m_nPos < m_nGroesse ? static_cast<signed char>(m_pDaten[m_nPos++]) : 0;
    }
    // Blocks of the given size (0: as the channel base gives them), so that
    // block ends fall anywhere in the input.
    void SetzeBlock(std::size_t block) { m_nBlock = block; }
    unsigned int LiesBlock(char* ziel, unsigned int anzahl) override
    {
        if (m_nBlock == 0)
            return Eingabe::LiesBlock(ziel, anzahl);
        std::size_t const n = std::min<std::size_t>({anzahl, m_nBlock, m_nGroesse - m_nPos});
        std::memcpy(ziel, m_pDaten + m_nPos, n);
        m_nPos += n;
        return static_cast<unsigned int>(n);
    }
    unsigned int GibAnzahl() override { return static_cast<unsigned>(m_nGroesse); }
    unsigned int GibZeilen() override { return 0; }
    bool IstBeendet() override { return m_nPos >= m_nGroesse; }
    Text GibBeschreibung() override { return Text("fuzz"); }
    bool IstGueltig() override { return true; }
    void ZumAnfang() override { m_nPos = 0; }
    bool IstArchiv() const override { return false; }

private:
    uint8_t const* m_pDaten = nullptr;
    std::size_t m_nGroesse = 0;
    std::size_t m_nPos = 0;
    std::size_t m_nBlock = 0;
};

struct Zaehler : CTEMeldeziel {
    void Fehler(Text const&, eMeldTyp) override { ++anzahl; }
    unsigned long anzahl = 0;
};

void Pruefe(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

// Every converter over one element; strings and binaries must survive a
// second round through the writer's form.
void Elemente(CTETokenizer& tok, char const* text, unsigned ef, unsigned el, std::size_t laenge)
{
    if (el == 0xFFFFFFFFu || el < ef)
        return;
    Pruefe(el < laenge);
    Text const name("Fuzz");
    unsigned s, e;
    int n;
    double d;
    float f;
    bool b;
    Datum datum;
    Text t, bytes;
    bool leer;
    // A number read must be the full conversion of the digits it took.
    unsigned const ziffern = ef + (text[ef] == '+' ? 1u : 0u);
    s = ef, e = el;
    if (tok.CTEToNumber(name, text, s, e, n)) {
        int voll = 0;
        Pruefe(std::from_chars(text + ziffern, text + s, voll).ec == std::errc() && voll == n);
    }
    s = ef, e = el;
    if (tok.CTEToNumber(name, text, s, e, d)) {
        double voll = 0;
        std::from_chars(text + ziffern, text + s, voll);
        Pruefe(std::memcmp(&voll, &d, sizeof d) == 0);
    }
    s = ef, e = el;
    tok.CTEToNumber(name, text, s, e, f);
    s = ef, e = el;
    tok.CTEToBool(name, text, s, e, b);
    s = ef, e = el;
    tok.CTEToDate(name, text, s, e, datum);
    s = ef, e = el;
    tok.CTEToStr(1, name, text, s, e, t, true);
    s = ef, e = el;
    if (tok.CTEToStr(0, name, text, s, e, t, false)) {
        std::string const geschrieben = CTEFormat::StrToCTE(t).AlsString();
        Text wieder;
        unsigned s2 = 0, e2 = static_cast<unsigned>(geschrieben.size()) - 1;
        Pruefe(tok.CTEToStr(0, name, geschrieben.c_str(), s2, e2, wieder, false));
        // The writer's form ends at the first NUL, as the text does.
        Pruefe(wieder.AlsString() == t.AlsString());
    }
    s = ef, e = el;
    if (tok.CTEToBinary(name, text, s, e, bytes, leer) && !leer) {
        std::string geschrieben;
        CTEFormat::addBinary(geschrieben, reinterpret_cast<unsigned char const*>((*bytes).data()),
                             static_cast<unsigned>((*bytes).size()));
        Text wieder, fehler;
        Pruefe(CTEFormat::Dekodiere(name, geschrieben.c_str() + 1,
                                    static_cast<unsigned>(geschrieben.size() - 2), wieder, fehler));
        Pruefe(*wieder == *bytes);
    }
}

// Cuts the range into elements; each cut must move forward.
void Schneide(CTETokenizer& tok, char const* text, unsigned first, unsigned last, std::size_t laenge,
              int tiefe)
{
    unsigned ef = 0, el = 0;
    for (std::size_t runden = 0;; ++runden) {
        Pruefe(runden <= laenge + 1);
        unsigned const vorher = first;
        bool const getrennt = tok.nibble(text, first, last, ef, el);
        if (first == vorher && !getrennt)
            break;
        Pruefe(first > vorher);
        Elemente(tok, text, ef, el, laenge);
        if (tiefe == 0 && CTETokenizer::prefixWas(text, ef, el, '(') &&
            CTETokenizer::suffixWas(text, ef, el, ')'))
            Schneide(tok, text, ef, el, laenge, 1);
        if (!getrennt)
            break;
    }
}

// ExtractUpTo and ReadUpTo as the plain character layer gives them: one
// character at a time through Read and Trim.
std::string ExtractUpToEinzeln(CTETokenizer& tok, char ch)
{
    std::string text;
    for (;;) {
        char const a = tok.Read();
        if (a == 0 || (a == ch && !tok.IstInString()))
            return text;
        text += a;
    }
}

bool ReadUpToEinzeln(CTETokenizer& tok, char const* s)
{
    std::size_t const n = std::strlen(s);
    std::size_t i = 0;
    bool aussen = true;
    while (i < n) {
        char const c = tok.Trim();
        if (c == 0)
            break;
        i = aussen && c == s[i] ? i + 1 : 0;
        if (c == '\'')
            aussen = !aussen;
    }
    return i == n;
}

// The record skeleton walked twice in step, once with the block-wise
// extractors over small channel blocks and once character by character:
// every result and the in-string flag must agree.
void Vergleiche(uint8_t const* daten, std::size_t groesse)
{
    Zaehler za, zb;
    CTETokenizer a(&za), b(&zb);
    Speichereingabe* ea = Speichereingabe::Erzeuge(daten, groesse);
    Speichereingabe* eb = Speichereingabe::Erzeuge(daten, groesse);
    // Both through the same block reading (the channel base's drops a NUL
    // at the very end), a in blocks of a few bytes or of a few dozen (whole
    // records then stand in one block, and runs of sixteen bytes), b in one.
    ea->SetzeBlock(groesse == 0 ? 1 : daten[0] < 128 ? 1 + daten[0] % 7 : 16 + daten[0] % 61);
    eb->SetzeBlock(groesse > 0 ? groesse : 1);
    a.SetzeEingabe(ea);
    b.SetzeEingabe(eb);
    Pruefe(a.ReadUpTo("DATA;") == ReadUpToEinzeln(b, "DATA;"));
    for (std::size_t runden = 0; !b.IstBeendet(); ++runden) {
        Pruefe(runden <= groesse + 1);
        a.SetzeInString(false);
        b.SetzeInString(false);
        Pruefe(a.Extract('#') == b.Extract('#'));
        Pruefe(std::string(a.ExtractUpTo('(')) == ExtractUpToEinzeln(b, '('));
        Pruefe(a.IstInString() == b.IstInString());
        if (runden % 2 == 0)
            Pruefe(std::string(a.ExtractUpTo(';')) == ExtractUpToEinzeln(b, ';'));
        else
            Pruefe(a.ReadUpTo(";") == ReadUpToEinzeln(b, ";"));
        Pruefe(a.IstInString() == b.IstInString());
    }
    Pruefe(a.IstBeendet());
    ea->Vernichte();
    eb->Vernichte();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, std::size_t groesse)
{
    Zaehler zaehler;
    CTETokenizer tok(&zaehler);
    Speichereingabe* eingabe = Speichereingabe::Erzeuge(daten, groesse);
    tok.SetzeEingabe(eingabe);

    if (tok.ReadUpTo("HEADER;")) {
        Liste<Text> liste;
        Text t;
        for (int i = 0; i < 3; ++i) {
            tok.SetzeInString(false);
            tok.ExtractUpTo('(');
            tok.ExtractStringList(liste);
            tok.Extract(',');
            tok.ExtractString(t, true, true);
            tok.ExtractUpTo(';');
        }
        tok.ReadUpTo("DATA;");
    }
    // Every round consumes at least one character, so the input bounds the rounds.
    for (std::size_t runden = 0; !tok.IstBeendet(); ++runden) {
        Pruefe(runden <= groesse + 1);
        tok.SetzeInString(false);
        if (!tok.Extract('#'))
            continue;
        tok.ExtractEntityInstanceName();
        tok.Extract('=');
        tok.ExtractUpTo('(');
        unsigned laenge = 0;
        std::string const text = tok.ExtractUpTo(';', &laenge);
        Pruefe(laenge == text.size());
        if (laenge > 0)
            Schneide(tok, text.c_str(), 0, laenge - 1, laenge, 0);
    }
    eingabe->Vernichte();
    Vergleiche(daten, groesse);
    return 0;
}
