#pragma once
// Geometrie: the abstract base of every geometry value of the kernel. A simple
// geometry owns one OGR geometry (point, line string or polygon); a composite owns
// a list of component geometries instead. Components may be shared: a bound
// component (BindeEin) records its holders and is never destroyed on behalf of a
// holder. Every geometry carries a coordinate reference system and a height
// system (eKoordRefSys codes; 0 = none or mixed).
//
// Geometries are made by the static Erzeuge factories of their classes and
// released with Vernichte; they are not safe for use by several threads at once.

#include "AufzaehlungenGeometrie.h"
#include "AufzaehlungenKoordRefSys.h"
#include "VerdilObjekt.h"

#include <map>
#include <vector>

class OGRGeometry;
class OGRLineString;

namespace Verdil {

class Text;
class GeoPunkt;
class GeometrieEnumerator;
template <class T>
class Liste;
template <class T>
class Menge;

class Geometrie : public VerdilObjekt {
    // The subclasses and the enumerator work on the members of other geometries
    // (components, holders, own OGR geometry), which protected access alone forbids.
    friend class GeoPunkt;
    friend class GeoPfad;
    friend class GeoLinie;
    friend class GeoKreisbogen;
    friend class GeoSpline;
    friend class GeoFlaeche;
    friend class GeoRechteck;
    friend class GeoVolumen;
    friend class GeometrieEnumerator;
    // Calls Initialisiere for the environment, once while it reads its configuration.
    friend struct GeometrieAnschluss;
    // The tests' door to the protected helpers (tests/support).
    friend struct GeometrieZugriff;
    // Hands stores the own OGR form as binary.
    friend struct GeometrieBinaerform;
    // Keeps geometries part by part in the page store's records.
    friend struct GeometrieSatzform;
    // Writes the parts of lines as the curves of WKT.
    friend struct Wktform;

public:
    // The requests of Verteile.
    enum eOperation : int {
        opInterpoliere = 0,
        opLaenge = 1,
        opPunktPerBogenlaenge = 2,
        opLotvektorPerBogenlaenge = 3,
        opBogenlaengePerPunkt = 4,
        opSegmentiere = 5,
        opParallele = 6,
        opTangentePerBogenlaenge = 7,
    };

    // One curve segment. Koeffizienten: row 0 x values, row 1 y values; column 0
    // start, 1 end, 2 third point (zero for a straight segment); [0][4] the chord
    // length; [0][3], [1][3], [1][4] the shape values of the curve kind.
    struct Segment {
        double Koeffizienten[2][5];
        eLinientyp Linientyp;
    };
    // A segment list, owned by the caller.
    using Segmentliste = std::vector<Segment>;

    // Source geometry to its copy, filled by Kopiere during one copying run, so
    // that components shared by the sources are shared by the copies.
    using Kopiertabelle = std::map<Geometrie const*, Geometrie*>;

    // A new geometry of the type (2: GeoKreisbogen for line type 2, GeoSpline for
    // 4, else GeoLinie), with both systems set and, when wkt is not empty, filled
    // from it. Null for a type outside 1 to 5. Owned by the caller (Vernichte).
    // Throws KoordinatensystemUngueltig for an invalid height system.
    static Geometrie* Erzeuge(eGeoTyp typ, eKoordRefSys crs, eKoordRefSys hoehe, Text const& wkt,
                              eLinientyp linientyp = lt_keine);

    // With false the own field; with true the other one (the facades hand the
    // host's flag through).
    eKoordRefSys GibKoordRefSys(bool vertauscht = false) const;
    eKoordRefSys GibHoehensystem(bool vertauscht = false) const;

    // A new enumerator over the parts of this geometry; owned by the caller.
    GeometrieEnumerator* GibEnumerator() const;

    // ---- virtual operations, in slot order ----

    // While another geometry holds this one, it is destroyed only when its last
    // holder lets it go.
    void Vernichte() const override;
    Text GibKlassenname() const override = 0;
    // Points and lines are also handed around by value, so the destructor is public.
    ~Geometrie() override;

protected:
    bool KannVernichten() const override;

public:
    // A deep copy of the same class, owned by the caller; with a table, the pair
    // (this, copy) is entered and shared components stay shared.
    virtual Geometrie* Kopiere(Kopiertabelle* tabelle = nullptr) const = 0;
    // Densified polyline of a curve, owned by the caller. Only lines densify; the
    // base throws NichtImplementiert.
    virtual Geometrie* Interpoliere(double toleranz) const;
    // A new geometry in the target system, owned by the caller. The base throws
    // KoordinatensystemUngueltig.
    virtual Geometrie* Transformiere(eKoordRefSys ziel) const;
    // A copy without heights, owned by the caller.
    virtual Geometrie* Wandle2D() const = 0;
    virtual eGeoTyp GibGeometrietyp() const = 0;
    // The WKT that the kernel's WKT readers take back as it was: arcs as
    // circular strings and compound curves, areas with arcs as curve polygons,
    // a volume as a polyhedral surface, measures kept. A geometry WKT cannot
    // hold (a spline) is refused with NichtImplementiert.
    virtual Text GibWKT() const = 0;
    virtual Text GibGML(Text const& id) const = 0;
    virtual void SetzeWKT(Text const& wkt) = 0;
    virtual Text GibText() const = 0;
    virtual bool IstLeer() const;
    virtual bool IstVerbunden() const;
    virtual eLinientyp GibLinientyp() const;
    // The corners of the axis-parallel extent. Throws FehlerLesen for an empty
    // geometry.
    virtual void BoundingBox(GeoPunkt& linksUnten, GeoPunkt& rechtsOben) const;
    // The extent of a simple geometry of straight pieces as numbers, without
    // corner points; false for any other (composite, arc, spline, rectangle,
    // empty), whose corners BoundingBox gives.
    bool GibHuelle(double& minX, double& minY, double& maxX, double& maxY) const;
    // Empties the geometry; systems, flags and holders stay.
    virtual void Loesche();
    // The number of simple geometries at the leaves.
    virtual unsigned int GibAnzahlKomponenten() const;
    // Copies of the simple geometries at the leaves, depth first, into ziel (room
    // for anzahl); gefunden counts them (the caller passes 0) and owns the copies.
    virtual void GibKomponenten(Geometrie** const ziel, unsigned int anzahl, unsigned int& gefunden) const;
    virtual unsigned int GibAnzahlPunkte() const = 0;
    virtual double GibLaenge() const = 0;
    virtual bool operator==(Geometrie const& andere) const;
    virtual GeoPunkt GibAnfangsPunkt() const = 0;
    virtual GeoPunkt GibEndPunkt() const = 0;
    // Estimated size in bytes: the object size plus GibSekundaerSpeicherplatz.
    virtual unsigned int GibSpeicherplatz() const = 0;
    // Appends another geometry: binden enters g itself (shared) instead of a copy,
    // neu begins a new part instead of extending the last.
    virtual void HaengeAn(Geometrie const& g, bool binden, bool neu) = 0;
    // Sets the system and passes it on to every component that differs.
    virtual void SetzeKoordRefSys(eKoordRefSys krs);
    // As SetzeKoordRefSys after checking the value (IstHoehensystem; 0 passes).
    virtual void SetzeHoehensystem(eKoordRefSys hoehe);
    // The one entry through which the line operations ask a single part. The base
    // throws NichtImplementiert.
    virtual void Verteile(eKoordRefSys crs, eKoordRefSys hoehe, eOperation op, GeoPunkt const* suchpunkt,
                          double& wert, Geometrie*& ergebnis, Segmentliste* segmente) const;
    // Appends the curve segments of the whole geometry. The base throws
    // NichtImplementiert.
    virtual void Segmentiere(Segmentliste& segmente) const;
    // Estimated size of the OGR objects of this geometry and its components.
    virtual unsigned int GibSekundaerSpeicherplatz() const;

    bool operator!=(Geometrie const& andere) const { return !(*this == andere); }

protected:
    Geometrie();
    Geometrie(Geometrie const& quelle);
    Geometrie(Geometrie const& quelle, Kopiertabelle* tabelle);
    Geometrie& operator=(Geometrie const& quelle);

public:
    // The WKT of simple features: every arc and spline as its densified line,
    // no measures. The form the store and the geometry libraries take.
    Text GibLinearesWKT() const;

    // True when a geometry other than this one holds this one.
    bool IstGebunden() const;
    // Whether Kopiere gives a geometry that differs from this one in nothing
    // but being another object: a point or a plain line of its own OGR
    // geometry, without components and holders (a copy takes no holders,
    // leaves out empty components, and a copied point is neither connected
    // nor an outer boundary).
    bool KopieGleicht() const;

    // The first holder other than this one, or null: the shared geometry this
    // one is bound into.
    Geometrie* GibReferenz() const;

    // Whether an owner in the kernel holds this geometry: a value that owns its
    // content (a domain object's) or a foreign object. The kernel destroys it
    // with that owner; until then it is protected (base/Besitzschutz.h), and a
    // Vernichte of it refuses with ObjektGesichert, since a host only ever has
    // it lent. Set and cleared by the owner alone, as it takes the geometry or
    // lets it go (cleared before it destroys it); a copy starts unheld.
    bool IstGehalten() const { return IstGeschuetzt(this); }
    void SetzeGehalten(bool an) const { Schuetze(an); }

protected:
    // Records this geometry as a holder of g; the caller enters g into the
    // component list. Throws FehlerSchreiben when g already contains this one.
    void BindeEin(Geometrie const& g);
    // Whether binding this geometry into x would close a cycle.
    bool IstEnthalten(Geometrie const& x, Menge<Geometrie const*>& besucht) const;

    // The shared conversions behind GibWKT and GibGML and the writers' GML ids.
    Text WandleWKT() const;
    Text WandleGML(Text const& id) const;
    Text GibGMLId(char const* praefix) const;

    // The OGR geometry to which an appender adds coordinates, created when asked
    // (anlegen, or neu for a new part); null when there is none. Owned by the
    // geometry (or the new component).
    OGRGeometry* GibKomponente(eGeoTyp typ, eLinientyp linientyp, bool letzte, bool anlegen, bool neu);

    // Removes repeated points (within the length tolerance) of a line string; the
    // line never shrinks below 2 points.
    void Reduziere(OGRLineString* linie) const;

    unsigned int GibGeometrieSpeicherplatz(OGRGeometry* g) const;
    // Gives `ziel` a flattened clone of the own geometry and the 2D form of every
    // component (components without one are left out); the Wandle2D of each class
    // adds its own fields around it.
    void WandleFlachNach(Geometrie& ziel) const;
    // Appends the transformed form of every component to `ziel` (components
    // without one are left out).
    void TransformiereKomponentenNach(Geometrie& ziel, eKoordRefSys krs) const;
    // Appends `teil` as a new unconnected component holding `g`, with this
    // geometry's systems and outer-boundary flag (a member of a multi-geometry).
    void HaengeTeilAn(Geometrie* teil, OGRGeometry* g);
    // Enters a fresh copy into the copy map when one is given; returns the copy.
    static Geometrie* TrageKopieEin(Geometrie const* quelle, Geometrie* kopie, Kopiertabelle* tabelle)
    {
        if (tabelle)
            (*tabelle)[quelle] = kopie;
        return kopie;
    }

    // Densifies one curve segment (coefficient table K) into points, appended to
    // ziel or to a new line. Subclasses that override Interpoliere(double) call it
    // as Geometrie::Interpoliere.
    static Geometrie* Interpoliere(eKoordRefSys crs, eKoordRefSys hoehe, eLinientyp typ, double (*const K)[5],
                                   double toleranz, Geometrie* ziel);

    // Start-up: builds the lookup tables of the curve mathematics once.
    static void Initialisiere();

    OGRGeometry* m_pGeometrie;
    Liste<Geometrie*>* m_pKomponenten;
    Liste<Geometrie*>* m_pHalter;
    eKoordRefSys m_eKoordRefSys;
    eKoordRefSys m_eHoehensystem;
    bool m_bVerbunden;
    bool m_bAussenrand;

private:
    // Vernichte was called while the geometry was held.
    mutable bool m_bVernichtenAngefragt = false;

    void copyOrAssign(bool zuweisen, Geometrie const& quelle, Kopiertabelle* tabelle);
    // Releases the components as the destructor does.
    void GibKomponentenFrei();
};

} // namespace Verdil
