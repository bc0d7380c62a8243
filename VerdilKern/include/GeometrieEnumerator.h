#pragma once
// GeometrieEnumerator: walks the members of one geometry: the points of a point
// or a line, the boundary rings of an area, the surfaces of a volume. It walks a
// copy made at construction, so later changes to the geometry are not seen. Every
// member is made for its reading: GibObjekt hands it out as a new geometry owned
// by the caller (Vernichte), LeiheObjekt keeps it in the enumerator and lends it.

#include "Enumerator.h"

#include "AufzaehlungenTypen.h"
#include "AufzaehlungenWerte.h"

namespace Verdil {

class Geometrie;
class GeoPunkt;
class GeoPfad;
class GeoLinie;
class GeoSpline;
class GeoKreisbogen;
class GeoFlaeche;
class GeoVolumen;

class GeometrieEnumerator : public Enumerator {
    // They copy rings and collect points through Punkt, Linie and Flaeche.
    friend class GeoFlaeche;
    friend class GeoVolumen;
    friend class GeoSpline;

public:
    GeometrieEnumerator();
    // Accepts points, lines (arcs and splines too), areas and volumes; throws
    // NichtImplementiert for any other geometry.
    explicit GeometrieEnumerator(Geometrie const& g);
    GeometrieEnumerator(GeometrieEnumerator const& andere);
    GeometrieEnumerator& operator=(GeometrieEnumerator const& andere);
    ~GeometrieEnumerator() override;

    Text GibKlassenname() const override;
    bool IstBeendet() const override;
    void Weiter() override;
    void ZumAnfang() override;

    // The current member, new and owned by the caller. Geometry pointer types
    // (Geometrie*, GeoPunkt*, GeoPfad*, GeoLinie*, GeoSpline*, GeoKreisbogen*,
    // GeoFlaeche*, GeoVolumen*) convert the member, and throw TypUngueltig when it
    // is of another class; every other element type throws TypUngueltig.
    template <class T>
    T GibObjekt() const;
    // The current member as GibObjekt<Geometrie*> makes it, but lent: made once
    // for the position and owned by the enumerator, which frees it at its next
    // Weiter, at ZumAnfang and at its own end. Its Vernichte does nothing, so a
    // holder that frees what it was handed frees nothing twice; whoever keeps it
    // longer, or hands it to an owner (a domain object's value), takes a copy.
    // Null at the end.
    Geometrie* LeiheObjekt() const;

protected:
    bool KannVernichten() const override;
    eEnumeratorTyp GibEnumeratorTyp() const override;

private:
    // The current member by the kind of the walked geometry; null when the member
    // is empty.
    Geometrie* GibMitglied() const;
    GeoPunkt* Punkt() const;
    GeoLinie* Linie() const;
    GeoFlaeche* Flaeche() const;
    // The member as G; TypUngueltig naming the element types when it is none.
    template <class G>
    G* Wandle(eTyp typ, eTyp multi) const;

    // Members of an area or volume walk; point sources of a point or line walk.
    unsigned int GibAnzahlTeile() const;
    unsigned int GibAnzahlQuellen() const;
    unsigned int GibPunkteDerQuelle(unsigned int quelle) const;
    unsigned int GibPunkteDesTeils(unsigned int teil) const;
    // Frees the lent member, if any.
    void GibGeliehenesFrei() const;
    // Moves the point cursor past sources that have no point left.
    void UeberspringeLeere() const;
    // Points of g at the leaves (own point or line string, then components), and
    // point j of them.
    static unsigned int ZaehlePunkte(Geometrie const* g);
    static void GibPunkt(Geometrie const* g, unsigned int j, double& x, double& y, double& z);

    Geometrie* m_pGeometrie;
    // Index of the next ring or component handed out as a line or area.
    mutable unsigned int m_nTeil;
    // Index of the component that supplies points.
    mutable unsigned int m_nKomponente;
    // Points consumed so far.
    mutable unsigned int m_nPosition;
    // Index of the next point within the current component.
    mutable unsigned int m_nPunkt;
    unsigned int m_nAnzahl;
    mutable bool m_bVorAnfang;
    // The member LeiheObjekt lent for the current position; owned.
    mutable Geometrie* m_pGeliehen = nullptr;
};

template <>
Geometrie* GeometrieEnumerator::GibObjekt<Geometrie*>() const;
template <>
GeoPunkt* GeometrieEnumerator::GibObjekt<GeoPunkt*>() const;
template <>
GeoPfad* GeometrieEnumerator::GibObjekt<GeoPfad*>() const;
template <>
GeoLinie* GeometrieEnumerator::GibObjekt<GeoLinie*>() const;
template <>
GeoSpline* GeometrieEnumerator::GibObjekt<GeoSpline*>() const;
template <>
GeoKreisbogen* GeometrieEnumerator::GibObjekt<GeoKreisbogen*>() const;
template <>
GeoFlaeche* GeometrieEnumerator::GibObjekt<GeoFlaeche*>() const;
template <>
GeoVolumen* GeometrieEnumerator::GibObjekt<GeoVolumen*>() const;

} // namespace Verdil
