/*
 * Turns a geometry into the bytes a property value stores and back again. Zerlege first asks
 * GibText for a plain WKT text and falls back to the exact form of Gib, marking the kind with
 * kExakt; Baue reads that mark to choose between the factory and the exact reader. Schreiber and
 * Leser walk the parts recursively in one shared field order without field names, so a change to
 * one needs the same change in the other. Bytes that do not fit the form end in WirfBeschaedigt,
 * and the holders free whatever had been built by then.
 */
#include "geometry/GeometrieSatz.h"

#include "Aufzaehlungstexte.h"
#include "Ausnahmen.h"
#include "GeoFlaeche.h"
#include "GeoKreisbogen.h"
#include "GeoLinie.h"
#include "GeoPunkt.h"
#include "GeoRechteck.h"
#include "GeoSpline.h"
#include "GeoVolumen.h"
#include "Geometrie.h"
#include "Liste.h"
#include "Objekthalter.h"
#include "Text.h"
#include "geometry/ExakterWkt.h"
#include "paging/PasTexte.h"

#include <cpl_error.h>
#include <ogr_geometry.h>

#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace Verdil {

namespace {

// The class of a part of the exact form; kLeer stands for a null entry of a
// component list.
enum class Teilklasse : uint8_t {
    // These numbers are written into the stored form, so existing ones must keep their meaning.
    // kVolumen has to stay the highest, because Leser::Teil refuses codes above it; a new class
    // needs that limit moved as well.
    kLeer = 0,
    kPunkt = 1,
    kLinie = 2,
    kKreisbogen = 3,
    kSpline = 4,
    kFlaeche = 5,
    kRechteck = 6,
    kVolumen = 7,
};

// The flag byte of a part.
constexpr uint8_t kVerbunden = 0x01;
constexpr uint8_t kAussenrand = 0x02;
constexpr uint8_t kGeschlossen = 0x04;
constexpr uint8_t kEigeneForm = 0x08;  // the own OGR geometry follows
constexpr uint8_t kKomponenten = 0x10; // a component list follows (it may be empty)
// All five bits above together: 0x01 + 0x02 + 0x04 + 0x08 + 0x10 = 0x1F. The reader refuses a part
// with a bit outside this mask, so a new flag must be added here too.
constexpr uint8_t kMerkmale = 0x1F;

// The rectangle's flag byte.
constexpr uint8_t kKrsVerschieden = 0x01;
constexpr uint8_t kHoeheVerschieden = 0x02;

// Nesting deeper than this is refused as damage: the geometry's own
// operations (destruction included) walk their parts by recursion.
constexpr unsigned int kTiefe = 256;

using GeoHalter = Objekthalter<Geometrie>;

[[noreturn]] void WirfBeschaedigt()
{
    WirfPasAbbruch(PasText::kLadenUnvollstaendig);
}

Teilklasse KlasseVon(Geometrie const& g)
{
    // The first matching cast wins, so a derived class must be asked before its base. Arc and
    // spline therefore come before the line; asked later, a curve that is also a line would be
    // stored without its radius or boundary conditions.
    if (dynamic_cast<GeoKreisbogen const*>(&g))
        return Teilklasse::kKreisbogen;
    if (dynamic_cast<GeoSpline const*>(&g))
        return Teilklasse::kSpline;
    if (dynamic_cast<GeoLinie const*>(&g))
        return Teilklasse::kLinie;
    if (dynamic_cast<GeoPunkt const*>(&g))
        return Teilklasse::kPunkt;
    if (dynamic_cast<GeoFlaeche const*>(&g))
        return Teilklasse::kFlaeche;
    if (dynamic_cast<GeoRechteck const*>(&g))
        return Teilklasse::kRechteck;
    if (dynamic_cast<GeoVolumen const*>(&g))
        return Teilklasse::kVolumen;
    return Teilklasse::kLeer;
}

// The OGR geometry a part of the class may own; null for one that owns none.
OGRGeometry* NeueEigeneForm(Teilklasse k)
{
    // Rectangle and volume fall through to null, and LiesEigeneForm then treats an own form
    // announced for them as damage. Arc and spline share the line string, since their extra values
    // travel outside the WKB.
    switch (k) {
    case Teilklasse::kPunkt:
        return new OGRPoint();
    case Teilklasse::kLinie:
    case Teilklasse::kKreisbogen:
    case Teilklasse::kSpline:
        return new OGRLineString();
    case Teilklasse::kFlaeche:
        return new OGRPolygon();
    default:
        return nullptr;
    }
}

// The result belongs to the caller, which puts it into a holder at once. Leser::Teil has already
// sorted out kLeer and unknown codes, so the default branch is reached only if the two fall out of
// step.
Geometrie* NeuerTeil(Teilklasse k)
{
    switch (k) {
    case Teilklasse::kPunkt:
        return GeoPunkt::Erzeuge();
    case Teilklasse::kLinie:
        return GeoLinie::Erzeuge();
    case Teilklasse::kKreisbogen:
        return GeoKreisbogen::Erzeuge();
    case Teilklasse::kSpline:
        return GeoSpline::Erzeuge();
    case Teilklasse::kFlaeche:
        return GeoFlaeche::Erzeuge();
    case Teilklasse::kRechteck:
        return GeoRechteck::Erzeuge();
    case Teilklasse::kVolumen:
        return GeoVolumen::Erzeuge();
    default:
        WirfBeschaedigt();
    }
}

// A system that cannot be read is kept as 0.
eKoordRefSys LesbaresSystem(Geometrie const* g, bool hoehe)
{
    // Only KoordinatensystemUngueltig is turned into 0; any other exception passes on to the
    // caller of Zerlege.
    try {
        return hoehe ? g->GibHoehensystem() : g->GibKoordRefSys();
    } catch (KoordinatensystemUngueltig const&) {
        return static_cast<eKoordRefSys>(0);
    }
}

bool PasstIn16Bit(eKoordRefSys s)
{
    // The plain form has nothing but the 16-bit fields of Roh for its systems. A value of 70000
    // would come back as 4464 (70000 - 65536), so such a geometry must take the exact form, which
    // holds 32 bits.
    return s >= 0 && s <= std::numeric_limits<uint16_t>::max();
}

} // namespace

// ------------------------------------------------------------ writing

namespace {

// Appends a number with its lowest byte first, whatever the byte order of the machine: the
// uint32_t 0x01020304 becomes 04 03 02 01. The width follows from T, which is why callers cast to
// a fixed-size type first. Floating-point values go through their bit pattern, so that negative
// zero and NaN survive unchanged.
template <class T>
void Haenge(std::string& aus, T wert)
{
    if constexpr (std::is_floating_point_v<T>) {
        using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
        Bits bits;
        std::memcpy(&bits, &wert, sizeof bits);
        Haenge(aus, bits);
    } else {
        auto u = static_cast<std::make_unsigned_t<T>>(wert);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            aus += static_cast<char>(static_cast<unsigned char>(u >> (8 * i)));
    }
}

} // namespace

struct GeometrieSatzform::Schreiber {
    std::string& aus;

    void Teil(Geometrie const& g)
    {
        Teilklasse const klasse = KlasseVon(g);
        Haenge(aus, static_cast<uint8_t>(klasse));
        if (klasse == Teilklasse::kLeer)
            return;
        // Whether OGR can write the own form is known only after the attempt, yet the flag byte
        // lies before it. Its place is kept as an index, not a pointer, because the string may
        // move while it grows.
        std::size_t const merkmalstelle = aus.size();
        auto const* pfad = dynamic_cast<GeoPfad const*>(&g);
        uint8_t merkmale = (g.m_bVerbunden ? kVerbunden : 0) | (g.m_bAussenrand ? kAussenrand : 0) |
            (pfad && pfad->IstGeschlossen() ? kGeschlossen : 0) | (g.m_pKomponenten ? kKomponenten : 0);
        Haenge(aus, merkmale);
        Haenge(aus, static_cast<int32_t>(g.m_eKoordRefSys));
        Haenge(aus, static_cast<int32_t>(g.m_eHoehensystem));
        // EigeneForm appends its bytes first and the flag is set afterwards. On failure nothing
        // was appended and the flag stays clear, so the reader does not look for a length here.
        if (g.m_pGeometrie && EigeneForm(*g.m_pGeometrie))
            aus[merkmalstelle] = static_cast<char>(merkmale | kEigeneForm);

        // The values that are copied rather than shared: arc centres and spline
        // vectors, as the copies of their holders take them.
        if (auto const* bogen = dynamic_cast<GeoKreisbogen const*>(&g)) {
            Haenge(aus, bogen->GibRadius());
            Haenge(aus, static_cast<uint8_t>(bogen->GibRichtung()));
            Haenge(aus, static_cast<int32_t>(bogen->GibTyp()));
            // The centre is a complete part with its own class byte, flags and systems.
            // Leser::Punkt expects exactly that and refuses any class but a point.
            Teil(bogen->GibZentrum());
        } else if (auto const* spline = dynamic_cast<GeoSpline const*>(&g)) {
            // Kind and parameter of both ends come first, then both vectors. The reader collects
            // the four numbers before it reads the first vector, so the two loops must not be
            // merged on one side alone.
            RandbedingungSpline const raender[] = {spline->GibStartbedingung(), spline->GibEndebedingung()};
            for (RandbedingungSpline const& rand : raender) {
                Haenge(aus, static_cast<int32_t>(rand.GibTyp()));
                Haenge(aus, rand.GibParameter());
            }
            for (RandbedingungSpline const& rand : raender)
                Teil(rand.GibVektor());
        } else if (auto const* rechteck = dynamic_cast<GeoRechteck const*>(&g)) {
            Haenge(aus, rechteck->m_dMinX);
            Haenge(aus, rechteck->m_dMaxX);
            Haenge(aus, rechteck->m_dMinY);
            Haenge(aus, rechteck->m_dMaxY);
            Haenge(aus,
                   static_cast<uint8_t>((rechteck->m_bKrsVerschieden ? kKrsVerschieden : 0) |
                                        (rechteck->m_bHoeheVerschieden ? kHoeheVerschieden : 0)));
        }

        // A missing list and an empty one differ: the missing one has no kKomponenten flag and
        // ends here, the empty one has the flag and a count of 0.
        if (!g.m_pKomponenten)
            return;
        Haenge(aus, static_cast<uint32_t>(g.m_pKomponenten->size()));
        // A component bound in twice comes back as two copies, as Kopiere makes them.
        for (Geometrie const* k : *g.m_pKomponenten) {
            if (k)
                Teil(*k);
            else
                Haenge(aus, static_cast<uint8_t>(Teilklasse::kLeer));
        }
    }

    // The own OGR geometry as ISO WKB after its length; false (nothing
    // written) when OGR cannot write it.
    bool EigeneForm(OGRGeometry const& form)
    {
        // The length goes in front as 32 bits, so a larger form cannot be described and is turned
        // down before anything is written. A 2D point has 21 bytes of WKB (1 for byte order, 4 for
        // the type, 16 for x and y) and so takes 25 here.
        std::size_t const laenge = form.WkbSize();
        if (laenge > std::numeric_limits<uint32_t>::max())
            return false;
        std::size_t const anfang = aus.size();
        Haenge(aus, static_cast<uint32_t>(laenge));
        aus.resize(anfang + sizeof(uint32_t) + laenge);
        // The pointer is taken after the resize, since growing the string may move its buffer.
        auto* ziel = reinterpret_cast<unsigned char*>(aus.data() + anfang + sizeof(uint32_t));
        if (form.exportToWkb(wkbNDR, ziel, wkbVariantIso) == OGRERR_NONE)
            return true;
        // Cuts off the length and the half-written bytes, which keeps the promise that false
        // leaves the output as it was.
        aus.resize(anfang);
        return false;
    }
};

bool GeometrieSatzform::GibText(Geometrie const& g, std::string& wkt)
{
    if (!g.m_pGeometrie || g.m_pKomponenten)
        return false;
    // Plain: Geometrie::Erzeuge makes of kind, systems and text exactly this
    // geometry, flags included.
    std::type_info const& klasse = typeid(g);
    // typeid compares the exact class, unlike the casts in KlasseVon, so an arc or spline does not
    // pass as a line. The flags must match what the factory sets, because the text cannot carry
    // them: a line with m_bAussenrand cleared, for instance, goes to the exact form.
    bool passend = false;
    if (klasse == typeid(GeoPunkt))
        passend = !g.m_bVerbunden && !g.m_bAussenrand;
    else if (klasse == typeid(GeoLinie))
        passend = g.m_bVerbunden && g.m_bAussenrand && !static_cast<GeoLinie const&>(g).IstGeschlossen();
    else if (klasse == typeid(GeoFlaeche))
        passend = g.m_bVerbunden && g.m_bAussenrand;
    return passend && PasstIn16Bit(g.m_eKoordRefSys) && PasstIn16Bit(g.m_eHoehensystem) &&
        IstHoehensystem(g.m_eHoehensystem) && GeoHilfe::SchreibeExakt(*g.m_pGeometrie, wkt);
}

std::string GeometrieSatzform::Gib(Geometrie const& g)
{
    std::string form;
    Schreiber{form}.Teil(g);
    return form;
}

// ------------------------------------------------------------ reading

// Takes the bytes of a form in order; running past their end is damage.
struct GeometrieSatzform::Leser {
    std::string const& form;
    std::size_t position = 0;

    unsigned char const* Nimm(std::size_t anzahl)
    {
        // Compares with what is left instead of adding to the position, as a huge count could
        // overflow the sum. With 10 bytes and position 8, a request for 4 fails against the
        // remaining 2. The position cannot pass the end, so the subtraction does not wrap.
        if (anzahl > form.size() - position)
            WirfBeschaedigt();
        auto const* bytes = reinterpret_cast<unsigned char const*>(form.data()) + position;
        position += anzahl;
        return bytes;
    }
    // The inverse of Haenge: it starts at the last byte, which is the highest, and shifts
    // downwards, so 04 03 02 01 gives 0x01020304 again. T must have the width the writer used, or
    // all later fields are read from the wrong place.
    template <class T>
    T Zahl()
    {
        if constexpr (std::is_floating_point_v<T>) {
            using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
            Bits const bits = Zahl<Bits>();
            T wert;
            std::memcpy(&wert, &bits, sizeof wert);
            return wert;
        } else {
            unsigned char const* bytes = Nimm(sizeof(T));
            std::make_unsigned_t<T> u = 0;
            for (std::size_t i = sizeof(T); i-- > 0;)
                u = static_cast<std::make_unsigned_t<T>>((u << 8) | bytes[i]);
            return static_cast<T>(u);
        }
    }
    // A kind of an enumeration; the kernel makes no other.
    int32_t Art(int32_t erste, int32_t letzte)
    {
        // Both limits belong to the range. The check comes before the caller's cast, so no number
        // outside the enumeration reaches a setter.
        int32_t const art = Zahl<int32_t>();
        if (art < erste || art > letzte)
            WirfBeschaedigt();
        return art;
    }
    bool Schalter()
    {
        uint8_t const b = Zahl<uint8_t>();
        if (b > 1)
            WirfBeschaedigt();
        return b == 1;
    }

    // The next part, or null for a null entry where a component may be one;
    // owned by the caller (Vernichte).
    Geometrie* Teil(unsigned int tiefe, bool leerErlaubt)
    {
        // The root counts as 0, so a part at depth 256 is still read and one at 257 is refused.
        // Components, arc centres and spline vectors each go one level down.
        if (tiefe > kTiefe)
            WirfBeschaedigt();
        uint8_t const code = Zahl<uint8_t>();
        if (code == static_cast<uint8_t>(Teilklasse::kLeer) && leerErlaubt)
            return nullptr;
        if (code == static_cast<uint8_t>(Teilklasse::kLeer) ||
            code > static_cast<uint8_t>(Teilklasse::kVolumen))
            WirfBeschaedigt();
        Teilklasse const klasse = static_cast<Teilklasse>(code);
        uint8_t const merkmale = Zahl<uint8_t>();
        if ((merkmale & ~kMerkmale) != 0)
            WirfBeschaedigt();
        // From here on the holder owns the part, so damage found in any later field frees it
        // together with the components already attached.
        GeoHalter teil(NeuerTeil(klasse));
        Geometrie& g = *teil;
        g.m_bVerbunden = (merkmale & kVerbunden) != 0;
        g.m_bAussenrand = (merkmale & kAussenrand) != 0;
        if ((merkmale & kGeschlossen) != 0) {
            auto* pfad = dynamic_cast<GeoPfad*>(&g);
            if (!pfad)
                WirfBeschaedigt();
            // Closing happens before the own geometry and the components are read, so Schliesse
            // works on the part as the factory made it.
            pfad->Schliesse();
        }
        // Set directly and unchecked, as the writer took them from the members. A system that the
        // getters refuse thus survives the round trip.
        g.m_eKoordRefSys = static_cast<eKoordRefSys>(Zahl<int32_t>());
        g.m_eHoehensystem = static_cast<eKoordRefSys>(Zahl<int32_t>());
        if ((merkmale & kEigeneForm) != 0)
            LiesEigeneForm(g, klasse);

        if (auto* bogen = dynamic_cast<GeoKreisbogen*>(&g)) {
            bogen->SetzeRadius(Zahl<double>());
            bogen->SetzeRichtung(Schalter());
            bogen->SetzeTyp(static_cast<eKreisTyp>(Art(kt_dreiPunkte, kt_radius)));
            bogen->SetzeZentrum(Punkt(tiefe));
        } else if (auto* spline = dynamic_cast<GeoSpline*>(&g)) {
            // Read in statements of their own, because C++ leaves the order of evaluation of
            // function arguments open. The two constructor calls below contain one read each,
            // which keeps the order fixed.
            auto const startTyp = static_cast<eRandbedingung>(Art(rb_keine, rb_zusatzpunkt));
            double const startParameter = Zahl<double>();
            auto const endeTyp = static_cast<eRandbedingung>(Art(rb_keine, rb_zusatzpunkt));
            double const endeParameter = Zahl<double>();
            spline->SetzeStartbedingung(RandbedingungSpline(startTyp, Punkt(tiefe), startParameter));
            spline->SetzeEndebedingung(RandbedingungSpline(endeTyp, Punkt(tiefe), endeParameter));
        } else if (auto* rechteck = dynamic_cast<GeoRechteck*>(&g)) {
            rechteck->m_dMinX = Zahl<double>();
            rechteck->m_dMaxX = Zahl<double>();
            rechteck->m_dMinY = Zahl<double>();
            rechteck->m_dMaxY = Zahl<double>();
            uint8_t const flaggen = Zahl<uint8_t>();
            if ((flaggen & ~(kKrsVerschieden | kHoeheVerschieden)) != 0)
                WirfBeschaedigt();
            rechteck->m_bKrsVerschieden = (flaggen & kKrsVerschieden) != 0;
            rechteck->m_bHoeheVerschieden = (flaggen & kHoeheVerschieden) != 0;
        }

        if ((merkmale & kKomponenten) != 0) {
            uint32_t const anzahl = Zahl<uint32_t>();
            // Taken by the part at once, so that it frees what was read when a
            // later component is damaged.
            g.m_pKomponenten = new Liste<Geometrie*>();
            // The count is not used to reserve memory. A component takes at least one byte, so a
            // count that is too large ends in Nimm as soon as the bytes run out.
            for (uint32_t i = 0; i < anzahl; ++i) {
                GeoHalter komponente(Teil(tiefe + 1, true));
                g.m_pKomponenten->push_back(komponente.get());
                // Released only after push_back has succeeded; if that throws, the holder still
                // frees the component.
                komponente.release();
            }
        }
        return teil.release();
    }

    // An arc centre or spline vector: a point part, taken as a value.
    GeoPunkt Punkt(unsigned int tiefe)
    {
        // A null entry is not accepted here, unlike in a component list. The point is returned as
        // a copy, and the holder frees the part that was read.
        GeoHalter teil(Teil(tiefe + 1, false));
        auto const* punkt = dynamic_cast<GeoPunkt const*>(teil.get());
        if (!punkt)
            WirfBeschaedigt();
        return *punkt;
    }

    void LiesEigeneForm(Geometrie& g, Teilklasse klasse)
    {
        uint32_t const laenge = Zahl<uint32_t>();
        unsigned char const* wkb = Nimm(laenge);
        std::unique_ptr<OGRGeometry> eigen(NeueEigeneForm(klasse));
        std::size_t gelesen = 0;
        // The whole announced length must be used up. Bytes left over inside it count as damage,
        // even when the geometry itself could be read.
        if (!eigen || eigen->importFromWkb(wkb, laenge, wkbVariantIso, gelesen) != OGRERR_NONE ||
            gelesen != laenge)
            WirfBeschaedigt();
        // The factory may already have given the part an own geometry, which is freed here. The
        // import ran on a separate object, so a failure leaves the part untouched.
        delete g.m_pGeometrie;
        g.m_pGeometrie = eigen.release();
    }
};

Geometrie* GeometrieSatzform::Baue(std::string const& form)
{
    // Damage is said by the store's error, not by OGR's lines on standard error.
    CPLErrorHandlerPusher still(CPLQuietErrorHandler);
    Leser leser{form};
    GeoHalter g(leser.Teil(0, false));
    // Bytes after the root part mean that the form is not whole. The finished geometry is still in
    // its holder and is freed by the throw.
    if (leser.position != form.size())
        WirfBeschaedigt();
    return g.release();
}

// ------------------------------------------------------------ the traits entry

Elementsatz::Art<Geometrie*>::Roh Elementsatz::Art<Geometrie*>::Zerlege(Geometrie const* e)
{
    // The untouched Roh, with kind 0 and an empty form, is the sign by which Baue recognises the
    // element of none.
    if (e == nullptr)
        return Roh();
    Roh r;
    // In the exact form these two are only a summary: Baue hands on r.form alone, where the
    // systems stand in full. A value of 0 or a shortened one therefore loses nothing there.
    r.system = static_cast<uint16_t>(LesbaresSystem(e, false));
    r.hoehensystem = static_cast<uint16_t>(LesbaresSystem(e, true));
    r.art = static_cast<uint8_t>(e->GibGeometrietyp());
    if (!GeometrieSatzform::GibText(*e, r.form)) {
        // kExakt is the top bit, which leaves the lower seven for the kind. The form is assigned
        // anew, so whatever a failed GibText left in it is dropped.
        r.art |= kExakt;
        r.form = GeometrieSatzform::Gib(*e);
    }
    return r;
}

Geometrie* Elementsatz::Art<Geometrie*>::Baue(Roh const& r)
{
    auto const art = static_cast<eGeoTyp>(r.art & ~kExakt);
    if (r.art == 0 && r.form.empty())
        return nullptr;
    bool const exakt = (r.art & kExakt) != 0;
    // Only points, lines and areas have a plain form.
    if (art < geo_punkt || art > (exakt ? geo_volumen : geo_flaeche))
        WirfBeschaedigt();
    if (!exakt) {
        // The writer keeps in the plain form only height systems that pass
        // the factory's check.
        try {
            return Geometrie::Erzeuge(art, static_cast<eKoordRefSys>(r.system),
                                      static_cast<eKoordRefSys>(r.hoehensystem), Text(r.form));
        } catch (KoordinatensystemUngueltig const&) {
            WirfBeschaedigt();
        }
    }
    GeoHalter g(GeometrieSatzform::Baue(r.form));
    // The kind is stored twice, in the element and through the class of the root part.
    // Disagreement means damage.
    if (g->GibGeometrietyp() != art)
        WirfBeschaedigt();
    return g.release();
}

} // namespace Verdil
