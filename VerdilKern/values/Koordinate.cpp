#include "Koordinate.h"

#include "AlsText.h"
#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "Sync.h"
#include "Transformierer.h"
#include "base/Umgebungsdienste.h"
#include "services/Koordinatenstellen.h"
#include "values/Systembereich.h"
#include "values/Wertmeldungen.h"
#include "values/Zonenpraefix.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <new>
#include <string>

namespace Verdil {

namespace {

namespace M = Wertmeldung;

// ------------------------------------------------------------ height systems

struct Hoehenbuchstabe {
    int system;
    char buchstabe;
};

constexpr Hoehenbuchstabe kHoehensysteme[] = {
    {100, 'A'}, {101, 'B'}, {140, 'C'}, {150, 'D'}, {156, 'E'}, {160, 'F'}, {800, 'G'},
    {801, 'H'}, {820, 'I'}, {830, 'J'}, {900, 'K'}, {901, 'L'}, {170, 'M'},
};

// ------------------------------------------------------------ catalogue attributes

// Provisional codes as the signed values -1 to -16 of the stored 16 bits.
constexpr int kVorlaeufigAb = 0xFFF0;

int AlsVorzeichen(uint16_t code)
{
    return code >= kVorlaeufigAb ? static_cast<int>(code) - 0x10000 : code;
}
bool IstVorlaeufig(int code)
{
    return code >= -16 && code <= -1;
}

struct Paar {
    int anderer; // provisional code of the other attribute
    int endgueltig;
};

// One known text of an attribute: the final codes it fits, its own provisional
// code, and what each provisional code of the other attribute settles into.
struct Attributwert {
    std::initializer_list<char const*> texte;
    std::initializer_list<int> passend;
    int vorlaeufig;
    std::initializer_list<Paar> paare;
};

Attributwert const kPosRefSystem[] = {
    {{"DHDN"}, {31466, 31467, 31468, 31469}, -1, {{-7, 31466}, {-8, 31467}, {-9, 31468}, {-10, 31469}}},
    {{"40-83"}, {31468, 31469}, -2, {{-9, 31468}, {-10, 31469}}},
    {{"42-83"},
     {2397, 2398, 2399, 28462, 28463},
     -3,
     {{-8, 2397}, {-9, 2398}, {-10, 2399}, {-11, 28462}, {-12, 28463}}},
    {{"WGS84"}, {4326}, -4, {{-13, 4326}}},
    {{"ETRS89"}, {25832, 25833}, -5, {{-14, 25832}, {-15, 25833}}},
    {{"RD"}, {28992}, -6, {{-16, 28992}}},
};

Attributwert const kCoordinateSystem[] = {
    {{"3GK2"}, {31466}, -7, {{-1, 31466}}},
    {{"3GK3"}, {31467, 2397}, -8, {{-1, 31467}, {-3, 2397}}},
    {{"3GK4"}, {31468, 2398}, -9, {{-1, 31468}, {-2, 31468}, {-3, 2398}}},
    {{"3GK5"}, {31469, 2399}, -10, {{-1, 31469}, {-2, 31469}, {-3, 2399}}},
    {{"6GK2"}, {28462}, -11, {{-3, 28462}}},
    {{"6GK3"}, {28463}, -12, {{-3, 28463}}},
    {{"X-Y-Z", "LatLon", "LatLonH"}, {4326}, -13, {{-4, 4326}}},
    {{"UTM32"}, {25832}, -14, {{-5, 25832}}},
    {{"UTM33"}, {25833}, -15, {{-5, 25833}}},
    {{"Amersfoort"}, {28992}, -16, {{-6, 28992}}},
};

template <std::size_t N>
Attributwert const* Suche(Attributwert const (&tabelle)[N], std::string const& text)
{
    for (Attributwert const& w : tabelle)
        for (char const* t : w.texte)
            if (text == t)
                return &w;
    return nullptr;
}

bool Enthaelt(std::initializer_list<int> liste, int code)
{
    for (int c : liste)
        if (c == code)
            return true;
    return false;
}

// The first text of the row that names the code (finally or provisionally).
template <std::size_t N>
Text AttributText(Attributwert const (&tabelle)[N], int code)
{
    for (Attributwert const& w : tabelle)
        if (w.vorlaeufig == code || Enthaelt(w.passend, code))
            return Text(*w.texte.begin());
    return Text("");
}

// Tests the text against the attribute's table and, with setzen, folds it into
// the code.
template <std::size_t N>
bool Pruefe(Attributwert const (&tabelle)[N], Text const& text, bool setzen, Koordinate::KoordType& wert,
            char const* meldung, Koordinate const* koordinate)
{
    Attributwert const* w = Suche(tabelle, text.AlsString());
    if (w == nullptr) {
        if (!setzen)
            return false;
        throw KoordinatensystemUngueltig(M::kWertNicht1 + text + meldung, at_SRSUnbekannt, mt_warnung,
                                         const_cast<Koordinate*>(koordinate));
    }
    if (!setzen)
        return true;
    int const code = AlsVorzeichen(wert.m_nKoordRefSys);
    if (code == w->vorlaeufig || Enthaelt(w->passend, code))
        return true;
    int neu = w->vorlaeufig;
    if (IstVorlaeufig(code))
        for (Paar const& p : w->paare)
            if (p.anderer == code)
                neu = p.endgueltig;
    wert.m_nKoordRefSys = static_cast<uint16_t>(neu & 0xFFFF);
    return true;
}

bool Kleiner(double a, double b)
{
    // A NaN orders after every number and is equivalent only to a NaN.
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

// ------------------------------------------------------------ pool

// A block is aligned to its own size rounded up to a power of two, so that a
// record finds its block by masking its address. The header sits in cell 0.
constexpr std::size_t kBlockAusrichtung = std::size_t{1} << 18;
constexpr std::size_t kBlockGroesse = KoordTypeSpeicher::kZellenJeBlock * sizeof(Koordinate::KoordType);
static_assert(kBlockGroesse <= kBlockAusrichtung);

struct Block {
    Block* m_pVorher;
    uint32_t m_nBelegt;   // records of this block lent out
    bool m_bAusgemustert; // left over from a destroyed pool
};
static_assert(sizeof(Block) <= sizeof(Koordinate::KoordType));

struct Pool {
    Block* m_pBloecke = nullptr;
    Koordinate::KoordType* m_pFrei = nullptr;
};

Pool* g_pPool = nullptr;
unsigned int g_nAusgemustert = 0;
unsigned int g_nBelegt = 0;

Sync::CriticalRegion* PoolSperre()
{
    // Never destroyed: values that live in statics may return records at exit.
    static Sync::CriticalRegion* sperre = new Sync::CriticalRegion;
    return sperre;
}

Block* BlockVon(Koordinate::KoordType* zelle)
{
    return reinterpret_cast<Block*>(reinterpret_cast<std::uintptr_t>(zelle) & ~(kBlockAusrichtung - 1));
}

Koordinate::KoordType* Zelle(Block* block, unsigned int i)
{
    return reinterpret_cast<Koordinate::KoordType*>(reinterpret_cast<unsigned char*>(block) +
                                                    i * sizeof(Koordinate::KoordType));
}

// A free record's first word links to the next free one.
Koordinate::KoordType* Naechste(Koordinate::KoordType* zelle)
{
    Koordinate::KoordType* naechste;
    std::memcpy(&naechste, zelle, sizeof naechste);
    return naechste;
}

void SetzeNaechste(Koordinate::KoordType* zelle, Koordinate::KoordType* naechste)
{
    std::memcpy(static_cast<void*>(zelle), &naechste, sizeof naechste);
}

void FuegeBlockHinzu(Pool& pool)
{
    void* speicher = ::operator new(kBlockAusrichtung, std::align_val_t(kBlockAusrichtung));
    Block* block = ::new (speicher) Block{pool.m_pBloecke, 0, false};
    for (unsigned int i = 1; i < KoordTypeSpeicher::kZellenJeBlock; ++i) {
        Koordinate::KoordType* zelle = ::new (Zelle(block, i)) Koordinate::KoordType();
        SetzeNaechste(zelle, pool.m_pFrei);
        pool.m_pFrei = zelle;
    }
    pool.m_pBloecke = block;
}

void GibBlockFrei(Block* block)
{
    ::operator delete(block, std::align_val_t(kBlockAusrichtung));
}

} // namespace

// ------------------------------------------------------------ KoordType

bool Koordinate::KoordType::operator==(Koordinate const& k) const
{
    KoordType const& w = k.m_Wert;
    return m_dX == w.m_dX && m_dY == w.m_dY && m_fZ == w.m_fZ && m_cHoehensystem == w.m_cHoehensystem &&
        m_nKoordRefSys == w.m_nKoordRefSys;
}

eKoordRefSys Koordinate::KoordType::GibKoordRefSys(bool pruefe) const
{
    if (m_nKoordRefSys < kVorlaeufigAb)
        return static_cast<eKoordRefSys>(m_nKoordRefSys);
    if (pruefe)
        throw KoordinatensystemUngueltig(M::kUnvollstaendig +
                                             AlsText(static_cast<eKoordRefSys>(m_nKoordRefSys)),
                                         at_SRSUnbekannt, mt_warnung, nullptr);
    return krs_undefiniert;
}

eKoordRefSys Koordinate::KoordType::GibHoehensystem(bool) const
{
    // Every decoded letter names a height system, so the check always passes.
    for (Hoehenbuchstabe const& h : kHoehensysteme)
        if (h.buchstabe == m_cHoehensystem)
            return static_cast<eKoordRefSys>(h.system);
    return krs_undefiniert;
}

char Koordinate::KoordType::SetzeHoehensystem(eKoordRefSys hoehensystem)
{
    m_cHoehensystem = 0;
    for (Hoehenbuchstabe const& h : kHoehensysteme)
        if (h.system == hoehensystem)
            m_cHoehensystem = h.buchstabe;
    return m_cHoehensystem;
}

// ------------------------------------------------------------ Koordinate

Koordinate::Koordinate() = default;

// A new kernel object that keeps the source's destroyable flag.
Koordinate::Koordinate(Koordinate const& andere) : VerdilObjekt(), m_Wert(andere.m_Wert)
{
    SetzeVernichtbar(IstVernichtbar(&andere));
}

Koordinate::~Koordinate() = default;

Koordinate& Koordinate::operator=(Koordinate const& andere)
{
    m_Wert = andere.m_Wert;
    return *this;
}

Koordinate::Koordinate(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehensystem)
{
    m_Wert.m_dX = x;
    m_Wert.m_dY = y;
    m_Wert.m_fZ = z;
    m_Wert.SetzeKoordRefSys(krs);
    m_Wert.SetzeHoehensystem(hoehensystem);
}

Koordinate::Koordinate(KoordType const& wert) : m_Wert(wert)
{
}

Koordinate& Koordinate::operator=(KoordType const& wert)
{
    m_Wert = wert;
    return *this;
}

Koordinate* Koordinate::Erzeuge(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehensystem)
{
    return new Koordinate(x, y, z, krs, hoehensystem);
}

Koordinate Koordinate::Gib(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehensystem)
{
    Koordinate k(x, y, z, krs, hoehensystem);
    k.SetzeVernichtbar(false);
    return k;
}

Koordinate* Koordinate::Kopiere() const
{
    return new Koordinate(*this);
}

Text Koordinate::GibKlassenname() const
{
    return Text("Koordinate");
}

bool Koordinate::KannVernichten() const
{
    return !IstGeschuetzt(this);
}

Text AlsText(Koordinate const& k)
{
    return k.GibText();
}

Text Koordinate::GibText() const
{
    auto zahl = [](double wert, unsigned stellen) { return AlsText(wert, 0, stellen, true, true); };
    unsigned const stellen = GibKoordinatenstellen(GibKoordRefSys());
    Text text = "(" + zahl(m_Wert.m_dX, stellen) + "," + zahl(m_Wert.m_dY, stellen);
    if (GibDimension() == 3)
        text += "," + zahl(static_cast<double>(m_Wert.m_fZ), GibHoehenstellen());
    text += Text(")");
    return text;
}

bool Koordinate::operator==(Koordinate const& andere) const
{
    return m_Wert == andere;
}

bool Koordinate::operator<(Koordinate const& andere) const
{
    KoordType const& a = m_Wert;
    KoordType const& b = andere.m_Wert;
    if (Kleiner(a.m_dX, b.m_dX))
        return true;
    if (Kleiner(b.m_dX, a.m_dX))
        return false;
    if (Kleiner(a.m_dY, b.m_dY))
        return true;
    if (Kleiner(b.m_dY, a.m_dY))
        return false;
    return Kleiner(a.m_fZ, b.m_fZ);
}

bool Koordinate::IstGleich(Koordinate const* andere) const
{
    return andere != nullptr && *this == *andere;
}

double Koordinate::GibDistanz(Koordinate const& andere) const
{
    double const dx = m_Wert.m_dX - andere.m_Wert.m_dX;
    double const dy = m_Wert.m_dY - andere.m_Wert.m_dY;
    return std::sqrt(dx * dx + dy * dy);
}

void Koordinate::Transformiere(eKoordRefSys ziel)
{
    Transformierer* transformierer = GibUmgebungsdienste()->GibTransformierer();
    if (transformierer == nullptr)
        throw AbbruchFehler(M::kTransformiererFehlt, at_FatalerFehler, mt_fehler, this);
    if (!transformierer->IstUnterstuetzt(ziel))
        throw KoordinatensystemUngueltig(M::kNichtTransformierbar1 + AlsText(ziel) +
                                             M::kNichtTransformierbar2,
                                         at_SRSUnbekannt, mt_warnung, this);
    // The transformers expect plain UTM eastings; a coordinate the transformer
    // leaves in its system keeps its easting as it was.
    double const x = m_Wert.m_dX;
    double const ohne = OhneZone(GibKoordRefSys(), x);
    if (ohne == x) {
        transformierer->Transformiere(*this, ziel, false);
        return;
    }
    eKoordRefSys const quelle = GibKoordRefSys();
    m_Wert.m_dX = ohne;
    try {
        transformierer->Transformiere(*this, ziel, false);
    } catch (...) {
        if (GibKoordRefSys() == quelle)
            m_Wert.m_dX = x;
        throw;
    }
    if (GibKoordRefSys() == quelle)
        m_Wert.m_dX = x;
}

double OhneZone(eKoordRefSys krs, double x)
{
    if (krs == krs_ETRS89_UTM32 && x > 3.2e7)
        return x - 32000000.0;
    if (krs == krs_ETRS89_UTM33 && x > 3.3e7)
        return x - 33000000.0;
    return x;
}

namespace {

// A projected system's false origin and its half extent on each axis: the
// meridian quadrant of its ellipsoid times its scale factor.
struct Systemrahmen {
    eKoordRefSys krs;
    double ostwert, nordwert, halbweite;
};

// To a tenth of a millimetre, not rounded down: the northing of the pole itself
// lies within its system.
constexpr double kQuadrantGrs80 = 10001965.7292305;
constexpr double kQuadrantBessel = 10000855.7644325;
constexpr double kQuadrantKrassowski = 10002137.4975429;
// What PROJ and the formulas may give for the pole beyond the exact quadrant.
constexpr double kPolrand = 1e-3;

constexpr Systemrahmen kSystemrahmen[] = {
    {krs_ETRS89_UTM32, 500000.0, 0.0, kQuadrantGrs80 * 0.9996},
    {krs_ETRS89_UTM33, 500000.0, 0.0, kQuadrantGrs80 * 0.9996},
    {krs_DHDN_3GK2, 2500000.0, 0.0, kQuadrantBessel},
    {krs_DHDN_3GK3, 3500000.0, 0.0, kQuadrantBessel},
    {krs_DHDN_3GK4, 4500000.0, 0.0, kQuadrantBessel},
    {krs_DHDN_3GK5, 5500000.0, 0.0, kQuadrantBessel},
    {krs_42_83_3GK3, 3500000.0, 0.0, kQuadrantKrassowski},
    {krs_42_83_3GK4, 4500000.0, 0.0, kQuadrantKrassowski},
    {krs_42_83_3GK5, 5500000.0, 0.0, kQuadrantKrassowski},
    {krs_42_83_6GK2, 2500000.0, 0.0, kQuadrantKrassowski},
    {krs_42_83_6GK3, 3500000.0, 0.0, kQuadrantKrassowski},
    {krs_RD_Amersfoort, 155000.0, 463000.0, kQuadrantBessel * 0.9999079},
};

} // namespace

bool IstImSystembereich(eKoordRefSys krs, double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    if (IstGeographisch(krs))
        return std::fabs(x) <= 90.0 && std::fabs(y) <= 180.0;
    for (Systemrahmen const& r : kSystemrahmen)
        if (r.krs == krs)
            return std::fabs(x - r.ostwert) <= r.halbweite + kPolrand &&
                std::fabs(y - r.nordwert) <= r.halbweite + kPolrand;
    return true;
}

Text Koordinate::E_in_pos_ref_system() const
{
    return AttributText(kPosRefSystem, AlsVorzeichen(m_Wert.m_nKoordRefSys));
}

Text Koordinate::E_in_coordinate_system() const
{
    return AttributText(kCoordinateSystem, AlsVorzeichen(m_Wert.m_nKoordRefSys));
}

bool Koordinate::Pruefe_pos_ref_system(Text const& text, bool setzen) const
{
    return Pruefe(kPosRefSystem, text, setzen, m_Wert, M::kWertNichtPos, this);
}

bool Koordinate::Pruefe_coordinate_system(Text const& text, bool setzen) const
{
    return Pruefe(kCoordinateSystem, text, setzen, m_Wert, M::kWertNichtKoord, this);
}

void Koordinate::S_in_pos_ref_system(Text const& text) const
{
    Pruefe_pos_ref_system(text, true);
}

void Koordinate::S_in_coordinate_system(Text const& text) const
{
    Pruefe_coordinate_system(text, true);
}

// ------------------------------------------------------------ KoordTypeSpeicher

Koordinate::KoordType* KoordTypeSpeicher::Belege()
{
    Sync::RegionLock halte(PoolSperre());
    if (g_pPool == nullptr)
        g_pPool = new Pool;
    if (g_pPool->m_pFrei == nullptr)
        FuegeBlockHinzu(*g_pPool);
    Koordinate::KoordType* zelle = g_pPool->m_pFrei;
    g_pPool->m_pFrei = Naechste(zelle);
    ++BlockVon(zelle)->m_nBelegt;
    ++g_nBelegt;
    *zelle = Koordinate::KoordType();
    return zelle;
}

void KoordTypeSpeicher::GibFrei(Koordinate::KoordType* zelle)
{
    if (zelle == nullptr)
        return;
    Sync::RegionLock halte(PoolSperre());
    Block* block = BlockVon(zelle);
    --block->m_nBelegt;
    --g_nBelegt;
    if (block->m_bAusgemustert) {
        if (block->m_nBelegt == 0) {
            GibBlockFrei(block);
            --g_nAusgemustert;
        }
        return;
    }
    SetzeNaechste(zelle, g_pPool->m_pFrei);
    g_pPool->m_pFrei = zelle;
}

void KoordTypeSpeicher::Vernichte()
{
    Sync::RegionLock halte(PoolSperre());
    if (g_pPool == nullptr)
        return;
    // Blocks that still lend records stay behind on their own and go with their
    // last record; their free records are not handed out again.
    for (Block* block = g_pPool->m_pBloecke; block != nullptr;) {
        Block* vorher = block->m_pVorher;
        if (block->m_nBelegt == 0) {
            GibBlockFrei(block);
        } else {
            block->m_bAusgemustert = true;
            block->m_pVorher = nullptr;
            ++g_nAusgemustert;
        }
        block = vorher;
    }
    delete g_pPool;
    g_pPool = nullptr;
}

unsigned int KoordTypeSpeicher::GibAnzahlBloecke()
{
    Sync::RegionLock halte(PoolSperre());
    unsigned int n = g_nAusgemustert;
    if (g_pPool != nullptr)
        for (Block* block = g_pPool->m_pBloecke; block != nullptr; block = block->m_pVorher)
            ++n;
    return n;
}

unsigned int KoordTypeSpeicher::GibAnzahlBelegt()
{
    Sync::RegionLock halte(PoolSperre());
    return g_nBelegt;
}

template std::list<Koordinate>::iterator find(std::list<Koordinate>&, Koordinate const&);

} // namespace Verdil
