#include "io/CTEFormat.h"

#include "Datum.h"
#include "Genauigkeit.h"
#include "io/CTEMeldungen.h"
#include "io/Kanalmeldungen.h"
#include "services/Koordinatenstellen.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Verdil {

namespace {

constexpr char kHex[] = "0123456789ABCDEF";

// The bytes of a text up to its first NUL, as the string form takes them.
std::string_view Bytes(Text const& text)
{
    char const* s = text.c_str();
    return std::string_view(s);
}

} // namespace

// ------------------------------------------------------------------ values

namespace {

// The bytes a string takes as they are: 0x20..0x7E but apostrophe and backslash.
constexpr auto kSchlicht = [] {
    struct Tafel {
        bool schlicht[256];
    } t{};
    for (int c = 0x20; c <= 0x7E; ++c)
        t.schlicht[c] = c != '\'' && c != '\\';
    return t;
}();

} // namespace

void CTEFormat::addStringL(std::string& ziel, std::string_view text)
{
    char const* anfang = text.data();
    char const* const ende = anfang + text.size();
    // A short text is encoded in place (at most five bytes per byte) and goes
    // in with its apostrophes in one append.
    if (text.size() <= 48) {
        char puffer[2 + 5 * 48];
        char* p = puffer;
        *p++ = '\'';
        for (char const* z = anfang; z != ende; ++z) {
            auto const c = static_cast<unsigned char>(*z);
            if (kSchlicht.schlicht[c]) {
                *p++ = *z;
            } else if (c == 0) {
                break;
            } else if (c == '\'' || c == '\\') {
                *p++ = *z;
                *p++ = *z;
            } else {
                p[0] = '\\';
                p[1] = 'X';
                p[2] = '\\';
                p[3] = kHex[c >> 4];
                p[4] = kHex[c & 0xF];
                p += 5;
            }
        }
        *p++ = '\'';
        ziel.append(puffer, static_cast<std::size_t>(p - puffer));
        return;
    }
    // Runs of bytes that stay as they are go in at once.
    char const* lauf = anfang;
    while (lauf != ende && kSchlicht.schlicht[static_cast<unsigned char>(*lauf)])
        ++lauf;
    ziel += '\'';
    while (true) {
        ziel.append(anfang, static_cast<std::size_t>(lauf - anfang));
        if (lauf == ende)
            break;
        auto const c = static_cast<unsigned char>(*lauf);
        if (c == 0)
            break;
        if (c == '\'' || c == '\\') {
            char const doppelt[2] = {*lauf, *lauf};
            ziel.append(doppelt, sizeof doppelt);
        } else {
            char const escape[5] = {'\\', 'X', '\\', kHex[c >> 4], kHex[c & 0xF]};
            ziel.append(escape, sizeof escape);
        }
        anfang = lauf + 1;
        for (lauf = anfang; lauf != ende && kSchlicht.schlicht[static_cast<unsigned char>(*lauf)];)
            ++lauf;
    }
    ziel += '\'';
}

void CTEFormat::addStringL(std::string& ziel, Text const& text)
{
    addStringL(ziel, Bytes(text));
}

Text CTEFormat::StrToCTE(Text const& text)
{
    std::string ziel;
    addStringL(ziel, text);
    return Text(std::move(ziel));
}

void CTEFormat::addStringListL(std::string& ziel, Liste<Text> const& liste)
{
    ziel += '(';
    bool erstes = true;
    for (Text const& text : liste) {
        if (!erstes)
            ziel += ',';
        erstes = false;
        addStringL(ziel, text);
    }
    ziel += ')';
}

Text CTEFormat::StrListToCTE(Liste<Text> const& liste)
{
    std::string ziel;
    addStringListL(ziel, liste);
    return Text(std::move(ziel));
}

void CTEFormat::addInteger(std::string& ziel, long long wert)
{
    char puffer[24];
    auto const ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    ziel.append(puffer, static_cast<std::size_t>(ergebnis.ptr - puffer));
}

namespace {

// Powers of ten up to 10^19, the largest below 2^64.
constexpr uint64_t kZehnHoch[20] = {1ull,
                                    10ull,
                                    100ull,
                                    1000ull,
                                    10000ull,
                                    100000ull,
                                    1000000ull,
                                    10000000ull,
                                    100000000ull,
                                    1000000000ull,
                                    10000000000ull,
                                    100000000000ull,
                                    1000000000000ull,
                                    10000000000000ull,
                                    100000000000000ull,
                                    1000000000000000ull,
                                    10000000000000000ull,
                                    100000000000000000ull,
                                    1000000000000000000ull,
                                    10000000000000000000ull};

// The value rounded to `stellen` decimal places, as an integer count of
// 10^-stellen, computed exactly from the binary form: mantissa times 10^stellen
// in 128 bits, shifted by the exponent, the exact half rounded to even (as the
// standard library's fixed form rounds). False where the count would not fit
// 63 bits (or stellen passes 19): the caller then takes the general way.
bool Festkomma(double betrag, int stellen, uint64_t& anzahl)
{
    if (stellen > 19 || !(betrag < 9.2e18 / static_cast<double>(kZehnHoch[stellen])))
        return false;
    uint64_t bits;
    std::memcpy(&bits, &betrag, sizeof bits);
    int const exponent = static_cast<int>(bits >> 52 & 0x7FF);
    uint64_t mantisse = bits & ((uint64_t{1} << 52) - 1);
    int verschiebung; // the value is mantisse * 2^-verschiebung
    if (exponent == 0) {
        verschiebung = 1074;
    } else {
        mantisse |= uint64_t{1} << 52;
        verschiebung = 1075 - exponent;
    }
    unsigned __int128 const produkt = static_cast<unsigned __int128>(mantisse) * kZehnHoch[stellen];
    if (verschiebung <= 0) {
        // An integer; the bound keeps the count within 63 bits.
        anzahl = static_cast<uint64_t>(produkt << -verschiebung);
        return true;
    }
    if (verschiebung >= 118) {
        // Below half a unit: the product has fewer than 118 bits.
        anzahl = 0;
        return true;
    }
    unsigned __int128 const eins = static_cast<unsigned __int128>(1) << verschiebung;
    unsigned __int128 const rest = produkt & (eins - 1);
    unsigned __int128 const haelfte = eins >> 1;
    anzahl = static_cast<uint64_t>(produkt >> verschiebung);
    if (rest > haelfte || (rest == haelfte && (anzahl & 1) != 0))
        ++anzahl;
    return true;
}

} // namespace

bool CTEFormat::addReal(std::string& ziel, double wert, int stellen)
{
    if (!std::isfinite(wert))
        return false;
    stellen = std::clamp(stellen, 1, 30);
    uint64_t anzahl = 0;
    if (Festkomma(std::fabs(wert), stellen, anzahl)) {
        // A value that rounds to zero is written 0.0 whatever its sign.
        if (anzahl == 0) {
            ziel += "0.0";
            return true;
        }
        // Built in place and appended at once.
        char puffer[48];
        char* p = puffer;
        if (wert < 0)
            *p++ = '-';
        uint64_t const einheit = kZehnHoch[stellen];
        p = std::to_chars(p, puffer + 24, anzahl / einheit).ptr;
        *p++ = '.';
        uint64_t bruch = anzahl % einheit;
        // The digits after the point without trailing zeros, at least one.
        int ziffern = stellen;
        if (bruch == 0) {
            ziffern = 1;
        } else {
            for (; bruch % 10000 == 0; ziffern -= 4)
                bruch /= 10000;
            for (; bruch % 10 == 0; --ziffern)
                bruch /= 10;
        }
        for (int i = ziffern - 1; i >= 0; --i) {
            p[i] = static_cast<char>('0' + bruch % 10);
            bruch /= 10;
        }
        p += ziffern;
        ziel.append(puffer, static_cast<std::size_t>(p - puffer));
        return true;
    }
    // The largest double has 309 digits before the point.
    char puffer[360];
    auto const ergebnis =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, stellen);
    char const* ende = ergebnis.ptr;
    while (ende[-1] == '0' && ende[-2] != '.')
        --ende;
    char const* anfang = puffer;
    // A negative value that rounds to zero reads back as zero all the same.
    if (anfang[0] == '-' && ende - anfang == 4 && anfang[1] == '0' && anfang[3] == '0')
        ++anfang;
    ziel.append(anfang, ende);
    return true;
}

int CTEFormat::GibWertstellen()
{
    return g_nNachkommastellen;
}

int CTEFormat::GibKoordinatenstellen(eKoordRefSys krs)
{
    return static_cast<int>(Verdil::GibKoordinatenstellen(krs));
}

void CTEFormat::addBool(std::string& ziel, bool wert)
{
    ziel += wert ? ".T." : ".F.";
}

void CTEFormat::addDate(std::string& ziel, Datum const& datum)
{
    if (datum.IstUnbekannt() || datum.IstOffen()) {
        ziel += '$';
        return;
    }
    if (static_cast<int>(datum) == Datum::kUnbekannt) {
        // A time of day alone, as the date texts of the format spell it.
        char zeit[64];
        int const millisekunde = datum.Millisekunde();
        int const laenge = millisekunde != 0
            ? std::snprintf(zeit, sizeof zeit, "'%02d:%02d:%02d.%03d'", datum.Stunde(), datum.Minute(),
                            datum.Sekunde(), millisekunde)
            : std::snprintf(zeit, sizeof zeit, "'%02d:%02d:%02d'", datum.Stunde(), datum.Minute(),
                            datum.Sekunde());
        ziel.append(zeit, static_cast<std::size_t>(laenge));
        return;
    }
    char puffer[16];
    int const tag = datum.Tag(), monat = datum.Monat(), jahr = datum.Jahr();
    puffer[0] = '\'';
    puffer[1] = static_cast<char>('0' + tag / 10);
    puffer[2] = static_cast<char>('0' + tag % 10);
    puffer[3] = '.';
    puffer[4] = static_cast<char>('0' + monat / 10);
    puffer[5] = static_cast<char>('0' + monat % 10);
    puffer[6] = '.';
    puffer[7] = static_cast<char>('0' + jahr / 1000 % 10);
    puffer[8] = static_cast<char>('0' + jahr / 100 % 10);
    puffer[9] = static_cast<char>('0' + jahr / 10 % 10);
    puffer[10] = static_cast<char>('0' + jahr % 10);
    puffer[11] = '\'';
    ziel.append(puffer, 12);
}

void CTEFormat::addBinary(std::string& ziel, unsigned char const* bytes, unsigned anzahl)
{
    ziel.reserve(ziel.size() + 2 * std::size_t{anzahl} + 3);
    ziel += "\"0";
    for (unsigned i = 0; i < anzahl; ++i) {
        ziel += kHex[bytes[i] >> 4];
        ziel += kHex[bytes[i] & 0xF];
    }
    ziel += '"';
}

bool CTEFormat::Enkodiere(Text const&, unsigned char const* bytes, unsigned anzahl, Text& ziel)
{
    std::string text;
    addBinary(text, bytes, anzahl);
    ziel += Text(std::move(text));
    return true;
}

char const* CTEFormat::DekodiereBytes(char const* zeichen, unsigned anzahl, std::string& ziel)
{
    if (anzahl == 0 || zeichen[0] != '0')
        return CTEMeldung::kBinaerNichtNull;
    // The bytes go over a block at a time: one append per block, not per byte.
    char block[64];
    unsigned n = 0;
    char const* fehler = nullptr;
    for (unsigned i = 1; i < anzahl; i += 2) {
        int const hoch = Hexziffer(zeichen[i], false);
        int const tief = i + 1 < anzahl ? Hexziffer(zeichen[i + 1], false) : 0;
        if (hoch < 0 || tief < 0) {
            fehler = CTEMeldung::kBinaerZeichen;
            break;
        }
        block[n++] = static_cast<char>(hoch << 4 | tief);
        if (n == sizeof block) {
            ziel.append(block, n);
            n = 0;
        }
    }
    // The bytes may hold NUL, which a text built from a C string would cut.
    ziel.append(block, n);
    return fehler;
}

bool CTEFormat::Dekodiere(Text const& name, char const* zeichen, unsigned anzahl, Text& ziel, Text& fehler)
{
    fehler.clear();
    // A text that does not begin with '0' leaves ziel alone.
    char const* const ende = anzahl != 0 && zeichen[0] == '0' ? DekodiereBytes(zeichen, anzahl, *ziel)
                                                              : CTEMeldung::kBinaerNichtNull;
    if (ende == nullptr)
        return true;
    fehler = Text(CTEMeldung::kBinaerDarstellung) + name + Text(ende);
    return false;
}

Text CTEFormat::Fehlt(Text const& name)
{
    return Text(CTEMeldung::kFehltAnfang) + name + Text(CTEMeldung::kFehltEnde);
}

// ------------------------------------------------------------------ header

Text CTEFormat::FileDescription(Liste<Text> const& beschreibungen)
{
    std::string zeile = CTEMeldung::kFileDescription;
    addStringListL(zeile, beschreibungen);
    zeile += CTEMeldung::kFileDescriptionEnde;
    return Text(std::move(zeile));
}

Text CTEFormat::FileName(Text const& name, Text const& zeitstempel, Liste<Text> const& autoren,
                         Liste<Text> const& organisationen, Text const& release, Text const& system,
                         Text const& autorisierung)
{
    std::string zeile = CTEMeldung::kFileName;
    addStringL(zeile, name);
    zeile += ",'";
    zeile += Bytes(zeitstempel);
    zeile += "',";
    addStringListL(zeile, autoren);
    zeile += ',';
    addStringListL(zeile, organisationen);
    zeile += ",'";
    zeile += CTEMeldung::kPraeprozessor;
    zeile += Bytes(release);
    zeile += "',";
    addStringL(zeile, system);
    zeile += ',';
    addStringL(zeile, autorisierung);
    zeile += CTEMeldung::kHeaderEnde;
    return Text(std::move(zeile));
}

Text CTEFormat::FileSchema(Liste<Text> const& kennungen, Text const& version)
{
    Text const versionskennung = Text(CTEMeldung::kSchemakennung) + version;
    std::string zeile = CTEMeldung::kFileSchema;
    zeile += '(';
    for (Text const& kennung : kennungen) {
        if (kennung == versionskennung)
            continue;
        addStringL(zeile, kennung);
        zeile += ',';
    }
    addStringL(zeile, versionskennung);
    zeile += ')';
    zeile += CTEMeldung::kHeaderEnde;
    return Text(std::move(zeile));
}

Text CTEFormat::Pruefsummenzeile(Text const& hash)
{
    return Text(Kanalmeldung::kPruefsummeCTEAnfang) + hash + Text(Kanalmeldung::kPruefsummeCTEEnde);
}

Text CTEFormat::KonkordanzZeile(Text const& id, unsigned nummer, Text const& normId, Text const& trenner,
                                Text const& quote, Text const& praefix)
{
    std::string zeile(Bytes(id));
    zeile += Bytes(trenner);
    zeile += Bytes(praefix);
    addInteger(zeile, nummer);
    zeile += Bytes(trenner);
    zeile += Bytes(trenner);
    zeile += Bytes(quote);
    zeile += Bytes(normId);
    zeile += Bytes(quote);
    return Text(std::move(zeile));
}

// ------------------------------------------------------------------ records

CTEFormat::Satz::Satz(unsigned grenze, Text const& umbruch) : m_Umbruch(Bytes(umbruch)), m_nGrenze(grenze)
{
    m_Umbruch += "  ";
}

void CTEFormat::Satz::Beginne(unsigned nummer, Text const& klasse)
{
    // "#", the number and " = " built in place: one append for them.
    char puffer[32];
    puffer[0] = '#';
    char* p = std::to_chars(puffer + 1, puffer + 20, nummer).ptr;
    std::memcpy(p, " = ", 3);
    p += 3;
    m_Satz.assign(puffer, static_cast<std::size_t>(p - puffer));
    m_Satz += Bytes(klasse);
    m_Satz += '(';
    m_nZeilenanfang = 0;
    m_nVersatz = 0;
    m_nAttribute = 0;
}

void CTEFormat::Satz::BeginneAttribut(bool aggregat)
{
    m_bAggregat = aggregat;
    m_nElemente = 0;
    m_nVersatz = 0;
    if (m_nAttribute++ > 0) {
        m_Satz += ',';
        m_nVersatz = 1;
    }
}

void CTEFormat::Satz::Umbrich()
{
    std::size_t const laenge = m_Satz.size() - m_nVersatz;
    if (laenge - m_nZeilenanfang > m_nGrenze) {
        m_Satz += m_Umbruch;
        m_nZeilenanfang = m_Satz.size() - m_nVersatz;
    }
}

std::string& CTEFormat::Satz::BeginneElement()
{
    m_nElementanfang = m_Satz.size();
    m_nZeilenanfangVorher = m_nZeilenanfang;
    m_nVersatzVorher = m_nVersatz;
    if (m_nElemente == 0 && m_bAggregat) {
        m_Satz += '(';
        ++m_nVersatz;
    }
    Umbrich();
    if (m_nElemente > 0)
        m_Satz += ',';
    return m_Satz;
}

void CTEFormat::Satz::SchliesseElement(bool gut)
{
    if (gut) {
        ++m_nElemente;
        return;
    }
    m_Satz.resize(m_nElementanfang);
    m_nZeilenanfang = m_nZeilenanfangVorher;
    m_nVersatz = m_nVersatzVorher;
}

void CTEFormat::Satz::Wert(std::string_view wert)
{
    BeginneElement() += wert;
    SchliesseElement(true);
}

void CTEFormat::Satz::WertAusPuffer()
{
    Wert(m_Wert);
    m_Wert.clear();
}

void CTEFormat::Satz::Leer(std::string_view platzhalter)
{
    Umbrich();
    m_Satz += platzhalter;
    m_bAggregat = false;
}

void CTEFormat::Satz::LeerAttribut(std::string_view platzhalter)
{
    m_bAggregat = false;
    m_nElemente = 0;
    m_nVersatz = 0;
    if (m_nAttribute++ == 0) {
        Umbrich();
        m_Satz += platzhalter;
        return;
    }
    // The separator is left out of the line length: the break, when the line
    // has passed the limit, comes after it, else both go in at once.
    if (m_Satz.size() - m_nZeilenanfang > m_nGrenze) {
        m_Satz += ',';
        m_Satz += m_Umbruch;
        m_nZeilenanfang = m_Satz.size() - 1;
        m_Satz += platzhalter;
        return;
    }
    if (platzhalter.size() == 1) {
        char const paar[2] = {',', platzhalter[0]};
        m_Satz.append(paar, sizeof paar);
        return;
    }
    m_Satz += ',';
    m_Satz += platzhalter;
}

void CTEFormat::Satz::SchliesseAttribut()
{
    if (m_bAggregat && m_nElemente > 0)
        m_Satz += ')';
    m_nVersatz = 0;
}

Text const& CTEFormat::Satz::Ende()
{
    m_Satz += ");";
    // Handed over without a copy; both strings keep their room for the next records.
    m_Zeile->swap(m_Satz);
    return m_Zeile;
}

} // namespace Verdil
