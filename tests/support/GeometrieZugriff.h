/*
 * Forwards static calls to members of Geometrie that are closed to other code, so that tests can
 * build component lists by hand and look at the resulting state. Binde and Uebergib append to the
 * same list, which the first entry creates; only Binde also calls BindeEin.
 */
#pragma once
// The tests' access to the protected helpers of Geometrie (its one test friend).

#include "AufzaehlungenGeometrie.h"
#include "Geometrie.h"
#include "Liste.h"
#include "Text.h"

namespace Verdil {

struct GeometrieZugriff {
    // Binds b into a and enters it as a component, as the appenders do.
    static void Binde(Geometrie& a, Geometrie const& b)
    {
        a.BindeEin(b);
        if (a.m_pKomponenten == nullptr)
            a.m_pKomponenten = new Liste<Geometrie*>();
        // The list stores b's address, not a copy; its elements are pointers to non-const, hence
        // the cast.
        a.m_pKomponenten->push_back(const_cast<Geometrie*>(&b));
    }
    // Enters g as an owned component of a.
    static void Uebergib(Geometrie& a, Geometrie* g)
    {
        if (a.m_pKomponenten == nullptr)
            a.m_pKomponenten = new Liste<Geometrie*>();
        a.m_pKomponenten->push_back(g);
    }
    // A list not yet created and an empty one both count as 0.
    static unsigned int AnzahlKomponenten(Geometrie const& g)
    {
        return g.m_pKomponenten != nullptr ? g.m_pKomponenten->size() : 0;
    }
    // Needs an existing component list, which a count above 0 from AnzahlKomponenten assures. The
    // index starts at 0: with three components, 2 gives the last and 3 gives null.
    static Geometrie* Komponente(Geometrie const& g, unsigned int index)
    {
        unsigned int i = 0;
        for (auto it = g.m_pKomponenten->begin(); it != g.m_pKomponenten->end(); ++it, ++i)
            if (i == index)
                return *it;
        return nullptr;
    }
    static unsigned int AnzahlHalter(Geometrie const& g)
    {
        return g.m_pHalter != nullptr ? g.m_pHalter->size() : 0;
    }
    static bool IstGebunden(Geometrie const& g) { return g.IstGebunden(); }
    static Geometrie* Referenz(Geometrie const& g) { return g.GibReferenz(); }
    // Reads the pointer as it stands, with no call that could build the object first.
    static OGRGeometry* Ogr(Geometrie const& g) { return g.m_pGeometrie; }
    static void Reduziere(Geometrie const& g, OGRLineString* linie) { g.Reduziere(linie); }
    static Text GmlId(Geometrie const& g, char const* praefix) { return g.GibGMLId(praefix); }
    static Text Wkt(Geometrie const& g) { return g.WandleWKT(); }
    static Text Gml(Geometrie const& g, Text const& id) { return g.WandleGML(id); }
    static OGRGeometry* Komponentenziel(Geometrie& g, eGeoTyp typ, eLinientyp linientyp, bool letzte,
                                        bool anlegen, bool neu)
    {
        return g.GibKomponente(typ, linientyp, letzte, anlegen, neu);
    }
};

} // namespace Verdil
