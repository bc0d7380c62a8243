#pragma once
// Coordinate value: x and y in double precision, a height z in single precision
// (-99999.0 for none), the coordinate reference system and the height system.
//
// Exchange files name a system by two catalogue attributes, in_pos_ref_system
// (the datum: "DHDN", "WGS84", ...) and in_coordinate_system (the projection or
// zone: "3GK3", "UTM32", ...), which a reader meets in any order. Until both are
// known the coordinate holds a provisional code (0xFFF0 to 0xFFFF, read as the
// undefined system 0); the second attribute settles it into the final code.
//
// Property values keep single coordinates in records of a process-wide pool
// (KoordTypeSpeicher) instead of a heap object each.

#include "Text.h"
#include "Textwerkzeuge.h"
#include "VerdilObjekt.h"

#include <cstdint>
#include <list>

namespace Verdil {

// Declared only: callers that name a system include AufzaehlungenKoordRefSys.h.
enum eKoordRefSys : int;

class AnyWert;
class CustomTransformer;
class KoordTypeSpeicher;
class OGRTransformierer;
struct KoordinateZugriff;

class Koordinate : public VerdilObjekt {
    friend class AnyWert;
    friend class KoordTypeSpeicher;
    // The transformers set the reference system of the coordinates they transform.
    friend class OGRTransformierer;
    friend class CustomTransformer;
    friend struct KoordinateZugriff; // the tests' access (tests/support)
    friend class XMLAdapter;         // reads positions with their systems
    friend class Fachobjekt;         // reads and writes the positions of point objects
    friend class CTELeser;           // reads positions with their systems
    friend class CTEAusgabeKonverter; // writes positions with their systems

public:
    static constexpr float kOhneHoehe = -99999.0f;

    // The compact record; also a cell of the pool.
    struct KoordType {
        double m_dX;
        double m_dY;
        float m_fZ;
        char m_cHoehensystem;    // letter 'A' to 'M', 0 for none
        uint16_t m_nKoordRefSys; // low 16 bits of the eKoordRefSys, or a provisional code

        // x 0, y 0, no height, no systems.
        KoordType() : m_dX(0.0), m_dY(0.0), m_fZ(kOhneHoehe), m_cHoehensystem(0), m_nKoordRefSys(0) {}
        KoordType(Koordinate const& k) : KoordType(k.m_Wert) {}
        KoordType(KoordType const&) = default;
        KoordType& operator=(KoordType const&) = default;
        bool operator==(Koordinate const& k) const;

        double X() const { return m_dX; }
        double Y() const { return m_dY; }
        float Z() const { return m_fZ; }
        // A provisional code gives 0, or with pruefe KoordinatensystemUngueltig
        // 0xA0490102 "Das Koordinatensystem ist unvollständig angegeben: ...".
        eKoordRefSys GibKoordRefSys(bool pruefe) const;
        // The height system of the stored letter, 0 for none.
        eKoordRefSys GibHoehensystem(bool pruefe) const;
        void SetzeKoordRefSys(eKoordRefSys krs) { m_nKoordRefSys = static_cast<uint16_t>(krs & 0xFFFF); }
        // A system without a letter stores none. Returns the letter stored.
        char SetzeHoehensystem(eKoordRefSys hoehensystem);
    };

    // (0, 0), no height, no systems.
    Koordinate();
    // Copies the record and the destroyable flag.
    Koordinate(Koordinate const& andere);
    ~Koordinate() override;
    // Copies the record only.
    Koordinate& operator=(Koordinate const& andere);

    // Erzeuge: a heap coordinate owned by the caller (Vernichte); Gib: by value,
    // not destroyable.
    static Koordinate* Erzeuge(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehensystem);
    static Koordinate Gib(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehensystem);
    // Owned by the caller.
    Koordinate* Kopiere() const;

    Text GibKlassenname() const override;

    double X() const { return m_Wert.m_dX; }
    double Y() const { return m_Wert.m_dY; }
    float Z() const { return m_Wert.m_fZ; }
    void X(double const& x) { m_Wert.m_dX = x; }
    void Y(double const& y) { m_Wert.m_dY = y; }
    void Z(float const& z) { m_Wert.m_fZ = z; }
    // The reference system; a provisional code gives 0.
    eKoordRefSys GibKoordRefSys() const { return m_Wert.GibKoordRefSys(false); }
    eKoordRefSys GibHoehensystem() const { return m_Wert.GibHoehensystem(false); }
    // 3 with a height, else 2.
    int GibDimension() const { return m_Wert.m_fZ != kOhneHoehe ? 3 : 2; }

    // "(x,y)" or "(x,y,z)", each number with the coordinate decimal count,
    // trailing zeros dropped down to one decimal.
    Text GibText() const;
    // The WKT of the point geometry at this place, with its systems (GeoPunkt);
    // a coordinate that is not finite has none (UnerlaubterBereich).
    Text GibWKT() const;
    // The GML of that point geometry; a non-empty identifier becomes its gml:id.
    Text GibGML(Text const& id) const;

    // Exact equality of the three numbers and both systems.
    bool operator==(Koordinate const& andere) const;
    // A strict weak order over x, then y, then z (a NaN after every number); the
    // systems do not take part.
    bool operator<(Koordinate const& andere) const;
    // False for null.
    bool IstGleich(Koordinate const* andere) const;

    // Transforms this coordinate in place through the environment's transformer.
    // AbbruchFehler 0xA0490001 "Transformierer fehlt" without one;
    // KoordinatensystemUngueltig 0xA0490102 when it does not support the target.
    void Transformiere(eKoordRefSys ziel);

protected:
    bool KannVernichten() const override;

private:
    Koordinate(double x, double y, float z, eKoordRefSys krs, eKoordRefSys hoehensystem);
    explicit Koordinate(KoordType const& wert);
    Koordinate& operator=(KoordType const& wert);
    bool operator!=(Koordinate const& andere) const { return !(*this == andere); }

    void SetzeKoordRefSys(eKoordRefSys krs) { m_Wert.SetzeKoordRefSys(krs); }
    void SetzeHoehensystem(eKoordRefSys hoehensystem) { m_Wert.SetzeHoehensystem(hoehensystem); }
    // Planar distance; heights and systems are not considered.
    double GibDistanz(Koordinate const& andere) const;

    // The catalogue attribute texts of the current code; empty when it has none.
    Text E_in_pos_ref_system() const;
    Text E_in_coordinate_system() const;
    // Fold an attribute text into the code; KoordinatensystemUngueltig 0xA0490102
    // for a text the attribute does not know. const: they change only the code,
    // which readers set on coordinates they hold as const.
    void S_in_pos_ref_system(Text const& text) const;
    void S_in_coordinate_system(Text const& text) const;
    // Whether the attribute knows the text; with setzen it is folded into the code
    // and an unknown text throws instead of giving false.
    bool Pruefe_pos_ref_system(Text const& text, bool setzen) const;
    bool Pruefe_coordinate_system(Text const& text, bool setzen) const;
    void cleanup() {}

    mutable KoordType m_Wert;
};

// The process-wide pool of coordinate records. Blocks of 10000 records are made
// at once (the first of each block links the blocks, 9999 are handed out); a
// returned record is the next one handed out. One lock of its own guards it.
class KoordTypeSpeicher {
public:
    // A record reset to the default; makes the pool on the first call.
    static Koordinate::KoordType* Belege();
    // Gives a record back (null is ignored).
    static void GibFrei(Koordinate::KoordType* zelle);
    // Ends the pool at the environment's clean-up. Blocks whose records are all
    // free are freed at once; a block that still lends records to live values
    // stays until its last record comes back, and is then freed. The next Belege
    // builds a new pool.
    static void Vernichte();

    // Blocks alive (pool and left-over blocks) and records lent out.
    static unsigned int GibAnzahlBloecke();
    static unsigned int GibAnzahlBelegt();

    static constexpr unsigned int kZellenJeBlock = 10000;

private:
    KoordTypeSpeicher() = delete;
};

// The text utilities' list search, built once with the class (Koordinate.cpp).
extern template std::list<Koordinate>::iterator find(std::list<Koordinate>&, Koordinate const&);

} // namespace Verdil
