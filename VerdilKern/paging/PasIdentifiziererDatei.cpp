// The object file of the page store: one record per swap-out, appended, read
// back by position. Numbers are little-endian.
//
// Record: "@@@@", object number (8), type number (8), dataset number or 0 (8),
// internal id (4), state field (8), id length n (4), n id bytes, value count k
// (4), k value records. Value record: property index (2), state byte (1),
// element type (1), aggregation (1), element count c (4), c element encodings.

#include "PasIdentifizierer.h"

#include "AnyType.h"
#include "Ausgabe.h"
#include "Ausnahmen.h"
#include "Binaerdaten.h"
#include "Datenbestand.h"
#include "Datum.h"
#include "Dateihilfen.h"
#include "Eigenschaft.h"
#include "Fachobjekt.h"
#include "Geometrie.h"
#include "Koordinate.h"
#include "Liste.h"
#include "Menge.h"
#include "Objektart.h"
#include "Sync.h"

#include "platform/TempDatei.h"
#include "paging/PasVerzeichnis.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Verdil {

namespace {

constexpr unsigned int kTypAttempts = 50;
constexpr unsigned int kWarteschritte = 1000;
// Keeps the busy countdown between two look-ups of a type from being dropped.
volatile unsigned int s_nWarten = 0;

// ------------------------------------------------------------ streams over the file

// Each stream keeps its own position and reads and writes with pread and pwrite,
// so that seeking the read stream never moves where the next record is appended
// (descriptors duplicated from one file would share one position).
struct Strom {
    int deskriptor;
    off64_t position;
};

ssize_t StromLies(void* cookie, char* puffer, size_t anzahl)
{
    Strom* s = static_cast<Strom*>(cookie);
    ssize_t r;
    do {
        r = ::pread(s->deskriptor, puffer, anzahl, s->position);
    } while (r < 0 && errno == EINTR);
    if (r > 0)
        s->position += r;
    return r;
}

ssize_t StromSchreibe(void* cookie, char const* puffer, size_t anzahl)
{
    Strom* s = static_cast<Strom*>(cookie);
    size_t geschrieben = 0;
    while (geschrieben < anzahl) {
        ssize_t r = ::pwrite(s->deskriptor, puffer + geschrieben, anzahl - geschrieben, s->position);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return geschrieben > 0 ? static_cast<ssize_t>(geschrieben) : -1;
        geschrieben += static_cast<size_t>(r);
        s->position += r;
    }
    return static_cast<ssize_t>(geschrieben);
}

int StromSuche(void* cookie, off64_t* versatz, int woher)
{
    Strom* s = static_cast<Strom*>(cookie);
    off64_t basis = 0;
    if (woher == SEEK_CUR) {
        basis = s->position;
    } else if (woher == SEEK_END) {
        struct stat info;
        if (::fstat(s->deskriptor, &info) != 0)
            return -1;
        basis = info.st_size;
    } else if (woher != SEEK_SET) {
        return -1;
    }
    off64_t const neu = basis + *versatz;
    if (neu < 0)
        return -1;
    s->position = neu;
    *versatz = neu;
    return 0;
}

int StromSchliesse(void* cookie)
{
    delete static_cast<Strom*>(cookie);
    return 0;
}

// ------------------------------------------------------------ little-endian bytes

void SchreibeBytes(std::FILE* datei, void const* bytes, std::size_t anzahl)
{
    if (anzahl != 0)
        std::fwrite(bytes, 1, anzahl, datei);
}

template <class T>
void SchreibeZahl(std::FILE* datei, T wert)
{
    static_assert(std::is_integral_v<T>);
    unsigned char bytes[sizeof(T)];
    auto u = static_cast<std::make_unsigned_t<T>>(wert);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(u >> (8 * i));
    SchreibeBytes(datei, bytes, sizeof bytes);
}

void SchreibeDouble(std::FILE* datei, double wert)
{
    uint64_t bits;
    std::memcpy(&bits, &wert, sizeof bits);
    SchreibeZahl(datei, bits);
}

void SchreibeFloat(std::FILE* datei, float wert)
{
    uint32_t bits;
    std::memcpy(&bits, &wert, sizeof bits);
    SchreibeZahl(datei, bits);
}

// A text's 8-bit form, its length first.
void SchreibeText(std::FILE* datei, Text const& text)
{
    char const* zeichen = text.c_str();
    uint32_t const laenge = text.size();
    SchreibeZahl(datei, laenge);
    SchreibeBytes(datei, zeichen, laenge);
}

// Exact reads: a record that ends early is an error, never a shorter value.
void LiesBytes(std::FILE* datei, void* ziel, std::size_t anzahl)
{
    if (anzahl != 0 && std::fread(ziel, 1, anzahl, datei) != anzahl)
        WirfPasAbbruch(PasText::kLadenUnvollstaendig);
}

template <class T>
T LiesZahl(std::FILE* datei)
{
    unsigned char bytes[sizeof(T)];
    LiesBytes(datei, bytes, sizeof bytes);
    std::make_unsigned_t<T> u = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
        u = static_cast<std::make_unsigned_t<T>>((u << 8) | bytes[i]);
    return static_cast<T>(u);
}

double LiesDouble(std::FILE* datei)
{
    uint64_t const bits = LiesZahl<uint64_t>(datei);
    double wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

float LiesFloat(std::FILE* datei)
{
    uint32_t const bits = LiesZahl<uint32_t>(datei);
    float wert;
    std::memcpy(&wert, &bits, sizeof wert);
    return wert;
}

std::string LiesRoh(std::FILE* datei, uint32_t laenge)
{
    std::string bytes(laenge, '\0');
    LiesBytes(datei, bytes.data(), laenge);
    return bytes;
}

// Bytes of the fixed part of one element of the type; 0 for types that store
// no elements. Text, geometry and binary data end their fixed part with the
// length of the bytes that follow.
uint32_t Elementgroesse(unsigned int typ)
{
    switch (typ) {
    case typ_integer: return 4;
    case typ_double: return 8;
    case typ_float: return 4;
    case typ_boolean: return 1;
    case typ_datum: return 8;
    case typ_koordinate: return 24;
    case typ_string: return 4;
    case typ_fachobjekt: return 8;
    case typ_geometrie: return 9;
    case typ_binaerdaten: return 4;
    case typ_longinteger: return 8;
    default: return 0;
    }
}

bool HatLaenge(unsigned int typ)
{
    return typ == typ_string || typ == typ_geometrie || typ == typ_binaerdaten;
}

// Reads one record from the read stream into memory, checking every length
// against what the file still holds, so that only a complete record is built.
class Satzleser {
public:
    Satzleser(std::FILE* datei, uint64_t verfuegbar) : m_pDatei(datei), m_nVerfuegbar(verfuegbar) {}

    void Nimm(std::size_t anzahl)
    {
        if (anzahl > m_nVerfuegbar)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        std::size_t const alt = m_strSatz.size();
        m_strSatz.resize(alt + anzahl);
        LiesBytes(m_pDatei, m_strSatz.data() + alt, anzahl);
        m_nVerfuegbar -= anzahl;
    }
    // The little-endian number of the last `anzahl` bytes taken, at `von` from the end.
    uint64_t Zahl(std::size_t von, std::size_t anzahl) const
    {
        uint64_t wert = 0;
        std::size_t const start = m_strSatz.size() - von;
        for (std::size_t i = anzahl; i-- > 0;)
            wert = (wert << 8) | static_cast<unsigned char>(m_strSatz[start + i]);
        return wert;
    }
    // Takes k value records.
    void NimmWerte(uint32_t anzahl)
    {
        for (uint32_t i = 0; i < anzahl; ++i) {
            Nimm(9);
            unsigned int const typ = static_cast<unsigned char>(m_strSatz[m_strSatz.size() - 6]);
            unsigned int const aggregation = static_cast<unsigned char>(m_strSatz[m_strSatz.size() - 5]);
            uint64_t const elemente = Zahl(4, 4);
            if (aggregation > agg_liste)
                WirfPasAbbruch(PasText::kLadenUnvollstaendig);
            uint32_t const groesse = Elementgroesse(typ);
            if (groesse == 0)
                continue;
            if (!HatLaenge(typ)) {
                if (elemente * groesse > m_nVerfuegbar)
                    WirfPasAbbruch(PasText::kLadenUnvollstaendig);
                Nimm(static_cast<std::size_t>(elemente * groesse));
                continue;
            }
            for (uint64_t e = 0; e < elemente; ++e) {
                Nimm(groesse);
                Nimm(static_cast<std::size_t>(Zahl(4, 4)));
            }
        }
    }

    std::string const& Satz() const { return m_strSatz; }

private:
    std::FILE* m_pDatei;
    uint64_t m_nVerfuegbar;
    std::string m_strSatz;
};

eKoordRefSys LesbaresSystem(Geometrie const* g, bool hoehe)
{
    try {
        return hoehe ? g->GibHoehensystem() : g->GibKoordRefSys();
    } catch (KoordinatensystemUngueltig const&) {
        return static_cast<eKoordRefSys>(0);
    }
}

// The reference-pin rule: an object that holds many references stays resident.
void PinneBeiVielenReferenzen(Fachobjekt* objekt, uint32_t referenzen)
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    auto& pins = v.m_mapReferenzpins;
    if (referenzen <= 8)
        return;
    if (referenzen <= 100 && pins.size() >= 20 && pins.begin()->first >= referenzen)
        return;
    if (v.m_setReferenzpins.count(objekt))
        return;
    if (pins.size() > 20 && pins.begin()->first < 100) {
        v.m_setReferenzpins.erase(static_cast<Fachobjekt const*>(pins.begin()->second));
        pins.erase(pins.begin());
    }
    pins.emplace(referenzen, FixMe(objekt));
    v.m_setReferenzpins.insert(objekt);
}

} // namespace

// ------------------------------------------------------------ file handles

std::FILE* OeffneObjektdatei(Plattform::TempDatei const& datei, bool schreiben)
{
    if (schreiben && ::ftruncate(datei.GibDeskriptor(), 0) != 0)
        return nullptr;
    Strom* strom = new Strom{datei.GibDeskriptor(), 0};
    cookie_io_functions_t funktionen{&StromLies, &StromSchreibe, &StromSuche, &StromSchliesse};
    std::FILE* ergebnis = ::fopencookie(strom, schreiben ? "w+b" : "r+b", funktionen);
    if (!ergebnis)
        delete strom;
    return ergebnis;
}

uint64_t GibObjektdateilaenge(Plattform::TempDatei const& datei)
{
    struct stat info;
    if (::fstat(datei.GibDeskriptor(), &info) != 0)
        return 0;
    return static_cast<uint64_t>(info.st_size);
}

Text PasIdentifizierer::GibDateiname()
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (!v.m_pTempDatei)
        v.m_strFileName = getTempFileName(Text(PasText::kDateiPraefix), v.m_pTempDatei);
    return v.m_strFileName;
}

// ------------------------------------------------------------ writing

uint64_t PasIdentifizierer::Entlade(Fachobjekt* objekt, uint16_t, PasEntry*)
{
    if (objekt == nullptr)
        return PasEntry::kNieGeschrieben;
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (!v.m_pFileOut) {
        GibDateiname();
        if (v.m_pTempDatei)
            v.m_pFileOut = OeffneObjektdatei(*v.m_pTempDatei, true);
        if (!v.m_pFileOut)
            WirfPasAbbruch(PasText::kOeffnen);
        v.m_bDateiGeoeffnet = true;
    } else {
        std::fflush(v.m_pFileOut);
    }
    std::FILE* datei = v.m_pFileOut;
    off64_t const position = ftello64(datei);
    if (position < 0)
        WirfPasAbbruch(PasText::kEntladenPosition);

    // A record that cannot be written completely is overwritten by the next one;
    // the object stays in memory.
    auto zurueck = [&] {
        std::clearerr(datei);
        fseeko64(datei, position, SEEK_SET);
    };
    try {
        Objektart const* art = objekt->GibObjektart();
        Datenbestand* bestand = objekt->GibDatenbestand();
        // The type and the dataset must outlive the swap-out, or the object could
        // not be read back.
        if (art && VerdilObjekt::SucheIdentifizierer(art->GibIdentifizierer()) == nullptr) {
            art->Referenziere();
            art->Schuetze(true);
        }
        if (bestand && VerdilObjekt::SucheIdentifizierer(bestand->GibIdentifizierer()) == nullptr)
            bestand->Referenziere();

        SchreibeBytes(datei, PasText::kMarke, 4);
        SchreibeZahl<uint64_t>(datei, objekt->GibIdentifizierer());
        SchreibeZahl<uint64_t>(datei, art ? art->GibIdentifizierer() : 0);
        SchreibeZahl<uint64_t>(datei, bestand ? bestand->GibIdentifizierer() : 0);
        SchreibeZahl<uint32_t>(datei, objekt->GibInternId());
        SchreibeZahl<uint64_t>(datei, objekt->GibZustandsfeld());
        SchreibeText(datei, objekt->GibObjektId());

        // Empty values and values of implicit properties are derived again and
        // not kept.
        std::vector<WertType const*> werte;
        for (unsigned int i = 0; i < objekt->m_nWerte; ++i) {
            WertType const* wert = &objekt->m_pWerte[i];
            if (wert->m_Wert.IstUnbelegt() || !art)
                continue;
            Eigenschaft const* eigenschaft = art->GibEigenschaft(wert->m_nIndex);
            if (eigenschaft && !eigenschaft->IstImplizit())
                werte.push_back(wert);
        }
        SchreibeZahl<uint32_t>(datei, static_cast<uint32_t>(werte.size()));
        for (WertType const* wert : werte)
            SchreibeWert(objekt, wert, datei);
        if (std::fflush(datei) != 0 || std::ferror(datei))
            WirfPasAbbruch(PasText::kEntladenSchreiben);
    } catch (...) {
        zurueck();
        throw;
    }
    return static_cast<uint64_t>(position);
}

void PasIdentifizierer::SchreibeWert(Fachobjekt const*, WertType const* satz, std::FILE* datei)
{
    AnyType const& wert = satz->m_Wert;
    unsigned int const typ = wert.GibTyp();
    eAggreg const aggregation = wert.GibAggregation();
    uint32_t const anzahl = wert.GibAnzahl();
    SchreibeZahl<uint16_t>(datei, satz->m_nIndex);
    SchreibeBytes(datei, &satz->m_cZustand, 1);
    SchreibeZahl<uint8_t>(datei, static_cast<uint8_t>(typ));
    SchreibeZahl<uint8_t>(datei, static_cast<uint8_t>(aggregation));
    SchreibeZahl<uint32_t>(datei, anzahl);
    if (anzahl == 0)
        return;

    // The elements in the order of the value: set order or list order.
    auto fuerAlle = [&](auto muster, auto&& schreibe) {
        using T = decltype(muster);
        std::unique_ptr<T[]> elemente(new T[anzahl]);
        wert.GibAlle<T>(elemente.get());
        for (uint32_t i = 0; i < anzahl; ++i)
            schreibe(elemente[i]);
    };

    switch (typ) {
    case typ_integer:
        fuerAlle(int(), [&](int e) { SchreibeZahl<int32_t>(datei, e); });
        break;
    case typ_double:
        fuerAlle(double(), [&](double e) { SchreibeDouble(datei, e); });
        break;
    case typ_float:
        fuerAlle(float(), [&](float e) { SchreibeFloat(datei, e); });
        break;
    case typ_boolean:
        fuerAlle(bool(), [&](bool e) { SchreibeZahl<uint8_t>(datei, e ? '1' : '0'); });
        break;
    case typ_datum:
        fuerAlle(Datum(), [&](Datum const& e) {
            Datum::DateVal const worte(e);
            SchreibeZahl<int32_t>(datei, worte.m_nDatum);
            SchreibeZahl<int32_t>(datei, worte.m_nZeit);
        });
        break;
    case typ_koordinate:
        fuerAlle(Koordinate(), [&](Koordinate const& e) {
            SchreibeDouble(datei, e.X());
            SchreibeDouble(datei, e.Y());
            SchreibeFloat(datei, e.Z());
            SchreibeZahl<uint16_t>(datei, static_cast<uint16_t>(e.GibKoordRefSys()));
            SchreibeZahl<uint16_t>(datei, static_cast<uint16_t>(e.GibHoehensystem()));
        });
        break;
    case typ_string:
        fuerAlle(Text(), [&](Text const& e) { SchreibeText(datei, e); });
        break;
    case typ_fachobjekt:
        // The stored identifiers as they are; the referenced objects stay where they are.
        if (aggregation == agg_ohne) {
            SchreibeZahl<uint64_t>(datei, wert.Fach<uint64_t>());
        } else if (aggregation == agg_menge) {
            for (PasIdentifizierer const& id : wert.Fach<Menge<PasIdentifizierer>>())
                SchreibeZahl<uint64_t>(datei, id.GibWert());
        } else {
            for (PasIdentifizierer const& id : wert.Fach<Liste<PasIdentifizierer>>())
                SchreibeZahl<uint64_t>(datei, id.GibWert());
        }
        break;
    case typ_geometrie:
        fuerAlle(static_cast<Geometrie*>(nullptr), [&](Geometrie* g) {
            SchreibeZahl<uint16_t>(datei, g ? static_cast<uint16_t>(LesbaresSystem(g, false)) : 0);
            SchreibeZahl<uint16_t>(datei, g ? static_cast<uint16_t>(LesbaresSystem(g, true)) : 0);
            SchreibeZahl<uint8_t>(datei, g ? static_cast<uint8_t>(g->GibGeometrietyp()) : 0);
            SchreibeText(datei, g ? g->GibWKT() : Text(""));
        });
        break;
    case typ_binaerdaten:
        fuerAlle(static_cast<Binaerdaten*>(nullptr), [&](Binaerdaten* b) {
            uint32_t const laenge = b ? b->GibAnzahl() : 0;
            SchreibeZahl<uint32_t>(datei, laenge);
            if (laenge)
                SchreibeBytes(datei, b->GibPuffer(), laenge);
        });
        break;
    case typ_longinteger:
        fuerAlle(static_cast<unsigned long long>(0),
                 [&](unsigned long long e) { SchreibeZahl<uint64_t>(datei, e); });
        break;
    default:
        break;
    }
}

// ------------------------------------------------------------ reading

Fachobjekt* PasIdentifizierer::Lade(uint64_t position) const
{
    PasVerzeichnis& v = PasVerzeichnis::Gib();
    Sync::RegionLock sperre(&PasVerzeichnis::Region());
    if (!v.m_pFileIn) {
        if (!v.m_pFileOut || !v.m_pTempDatei)
            return nullptr;
        v.m_pFileIn = OeffneObjektdatei(*v.m_pTempDatei, false);
        if (!v.m_pFileIn)
            WirfPasAbbruch(PasText::kOeffnen);
        v.m_bDateiGeoeffnet = true;
    }
    // Checked on every load: a position beyond the end names no record.
    uint64_t const laenge = GibObjektdateilaenge(*v.m_pTempDatei);
    if (position >= laenge)
        return nullptr;
    std::FILE* datei = v.m_pFileIn;
    if (fseeko64(datei, static_cast<off64_t>(position), SEEK_SET) != 0)
        WirfPasAbbruch(PasText::kLadenPosition);

    bool const loeschend = IstLoeschend();
    Satzleser leser(datei, laenge - position);
    leser.Nimm(4);
    if (std::memcmp(leser.Satz().data(), PasText::kMarke, 4) != 0)
        WirfPasAbbruch(PasText::kLadenMarkierung);
    leser.Nimm(8 + 8 + 8 + 4 + 8 + 4);
    std::size_t const kopf = leser.Satz().size();
    leser.Nimm(static_cast<std::size_t>(leser.Zahl(4, 4)));
    std::size_t werteBeginn = leser.Satz().size();
    uint32_t werte = 0;
    if (!loeschend) {
        leser.Nimm(4);
        werte = static_cast<uint32_t>(leser.Zahl(4, 4));
        werteBeginn = leser.Satz().size();
        leser.NimmWerte(werte);
    }

    std::string const& satz = leser.Satz();
    auto zahl = [&](std::size_t von, std::size_t anzahl) {
        uint64_t w = 0;
        for (std::size_t i = anzahl; i-- > 0;)
            w = (w << 8) | static_cast<unsigned char>(satz[von + i]);
        return w;
    };
    uint64_t const nummer = zahl(4, 8);
    uint64_t const artnummer = zahl(12, 8);
    uint64_t const bestandnummer = zahl(20, 8);
    unsigned int const internId = static_cast<unsigned int>(zahl(28, 4));
    uint64_t const zustand = zahl(32, 8);
    Text const objektId(satz.substr(kopf, static_cast<std::size_t>(zahl(40, 4))));

    // The type may be on its way into the object table on another thread.
    Objektart const* art = nullptr;
    for (unsigned int versuch = 0; versuch <= kTypAttempts; ++versuch) {
        art = dynamic_cast<Objektart const*>(VerdilObjekt::SucheIdentifizierer(artnummer));
        if (art || versuch == kTypAttempts)
            break;
        for (unsigned int schritt = 0; schritt < kWarteschritte; ++schritt)
            s_nWarten = schritt;
    }
    if (!art)
        WirfPasAbbruch(PasText::kLadenObjektart);
    Datenbestand* bestand = nullptr;
    if (!loeschend && bestandnummer != 0) {
        bestand = dynamic_cast<Datenbestand*>(VerdilObjekt::SucheIdentifizierer(bestandnummer));
        if (!bestand)
            WirfPasAbbruch(PasText::kLadenDatenbestand);
    }

    Fachobjekt* objekt = new Fachobjekt(nummer, GibWert(), art, bestand, internId, zustand, objektId);
    if (werte != 0) {
        try {
            objekt->LegeWerteAn(werte);
            std::FILE* speicher = ::fmemopen(const_cast<char*>(satz.data() + werteBeginn), satz.size() - werteBeginn, "rb");
            if (!speicher)
                WirfPasAbbruch(PasText::kOeffnen);
            struct Schliesser {
                std::FILE* f;
                ~Schliesser() { std::fclose(f); }
            } schliesser{speicher};
            LiesWerte(objekt, werte, speicher);
        } catch (...) {
            // No half object stays behind: it goes as if it were swapped out again.
            v.EntferneReferenzpin(objekt);
            AuslagernBeenden(objekt);
            throw;
        }
    }
    objekt->SetzeFlagge(Fachobjekt::kVeraendert, false);
    return objekt;
}

void PasIdentifizierer::LiesWerte(Fachobjekt* objekt, unsigned int anzahl, std::FILE* datei) const
{
    for (unsigned int i = 0; i < anzahl; ++i) {
        WertType& satz = objekt->m_pWerte[i];
        satz.m_nIndex = LiesZahl<uint16_t>(datei);
        LiesBytes(datei, &satz.m_cZustand, 1);
        unsigned int const typ = LiesZahl<uint8_t>(datei);
        unsigned int const aggregation = LiesZahl<uint8_t>(datei);
        uint32_t const elemente = LiesZahl<uint32_t>(datei);
        if (aggregation > agg_liste)
            WirfPasAbbruch(PasText::kLadenUnvollstaendig);
        AnyType& wert = satz.m_Wert;
        wert.clear(false);
        wert.SetzeTypUndAggregation(typ_leer, static_cast<eAggreg>(aggregation));

        if (Elementgroesse(typ) == 0)
            continue;

        // Geometry and binary data come back as new objects the value owns.
        auto fuegeObjektHinzu = [&](auto* neu) {
            unsigned int const vorher = wert.GibAnzahl();
            try {
                wert.FuegeHinzu(neu);
            } catch (...) {
                neu->Vernichte();
                throw;
            }
            if (aggregation == agg_menge && wert.GibAnzahl() == vorher)
                neu->Vernichte();
        };

        std::vector<uint64_t> referenzen;
        for (uint32_t e = 0; e < elemente; ++e) {
            switch (typ) {
            case typ_integer: wert.FuegeHinzu<int>(LiesZahl<int32_t>(datei)); break;
            case typ_double: wert.FuegeHinzu<double>(LiesDouble(datei)); break;
            case typ_float: wert.FuegeHinzu<float>(LiesFloat(datei)); break;
            case typ_boolean: wert.FuegeHinzu<bool>(LiesZahl<uint8_t>(datei) == '1'); break;
            case typ_datum: {
                int32_t const datum = LiesZahl<int32_t>(datei);
                int32_t const zeit = LiesZahl<int32_t>(datei);
                // The date's own constructor from the two words is closed; a
                // value keeps a date as exactly these words.
                AnyType traeger;
                traeger.Setze<Datum>(Datum());
                traeger.Fach<Datum::DateVal>() = Datum::DateVal(datum, zeit);
                wert.FuegeHinzu<Datum>(traeger.Gib<Datum>());
                break;
            }
            case typ_koordinate: {
                double const x = LiesDouble(datei);
                double const y = LiesDouble(datei);
                float const z = LiesFloat(datei);
                auto const krs = static_cast<eKoordRefSys>(LiesZahl<uint16_t>(datei));
                auto const hoehe = static_cast<eKoordRefSys>(LiesZahl<uint16_t>(datei));
                wert.FuegeHinzu<Koordinate>(Koordinate::Gib(x, y, z, krs, hoehe));
                break;
            }
            case typ_string: wert.FuegeHinzu<Text>(Text(LiesRoh(datei, LiesZahl<uint32_t>(datei)))); break;
            case typ_fachobjekt: referenzen.push_back(LiesZahl<uint64_t>(datei)); break;
            case typ_geometrie: {
                auto const krs = static_cast<eKoordRefSys>(LiesZahl<uint16_t>(datei));
                auto const hoehe = static_cast<eKoordRefSys>(LiesZahl<uint16_t>(datei));
                auto const art = static_cast<eGeoTyp>(LiesZahl<uint8_t>(datei));
                Text const wkt(LiesRoh(datei, LiesZahl<uint32_t>(datei)));
                if (Geometrie* g = Geometrie::Erzeuge(art, krs, hoehe, wkt))
                    fuegeObjektHinzu(g);
                break;
            }
            case typ_binaerdaten: {
                std::string const bytes = LiesRoh(datei, LiesZahl<uint32_t>(datei));
                Binaerdaten* b = Binaerdaten::Erzeuge();
                try {
                    Ausgabe* kanal = b->GibAusgabe();
                    for (char c : bytes)
                        kanal->SchreibeZeichen(static_cast<unsigned char>(c));
                    kanal->Schliesse();
                    kanal->Vernichte();
                } catch (...) {
                    b->Vernichte();
                    throw;
                }
                fuegeObjektHinzu(b);
                break;
            }
            case typ_longinteger:
                wert.FuegeHinzu<unsigned long long>(LiesZahl<uint64_t>(datei));
                break;
            default:
                break;
            }
        }
        if ((typ == typ_geometrie || typ == typ_binaerdaten) && !wert.IstUnbelegt())
            wert.UebernimmInhalt(true);

        if (typ == typ_fachobjekt) {
            uint32_t anzahlReferenzen = 1;
            if (aggregation == agg_ohne) {
                uint64_t letzte = 0;
                for (uint64_t id : referenzen)
                    if (id != 0)
                        letzte = id;
                if (letzte != 0)
                    wert.SetzeId(PasIdentifizierer(letzte));
            } else if (aggregation == agg_menge) {
                Menge<PasIdentifizierer> menge;
                for (uint64_t id : referenzen)
                    menge.insert(PasIdentifizierer(id));
                anzahlReferenzen = menge.size();
                wert.Setze(menge);
            } else {
                Liste<PasIdentifizierer> liste;
                for (uint64_t id : referenzen)
                    liste.push_back(PasIdentifizierer(id));
                anzahlReferenzen = liste.size();
                wert.Setze(liste);
            }
            PinneBeiVielenReferenzen(objekt, anzahlReferenzen);
        }
    }
}

} // namespace Verdil
