#pragma once
// What the GML readers read of an element, written once over its DOM
// (XercesXML::DOMNode) and over its member's recording
// (Gml::Aufzeichnungsknoten), which answers as that DOM would: so a recorded
// member read without its DOM gives what its DOM gives. Each member is
// defined, and instantiated for both, in the reader source its DOM form has
// always lived in.

#include "XMLAdapter.h"
#include "reader/Aufzeichnungsknoten.h"
#include "xml/DOMNode.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Verdil {

template <class Knoten>
struct XMLAdapter::Gmlzugriff {
    // GmlIdVon, HrefVon, SrsVon, GmlMitBezuegen, LageVon, LiesPosZahlen,
    // TupelformVon, LiesTupel and GeometrieDirektAbleiten of the adapter.
    static Text GmlIdVon(XMLAdapter const& a, Knoten const& element);
    static Text HrefVon(XMLAdapter const& a, Knoten const& element);
    // The same as bytes, before they are made a text.
    static std::string GmlIdBytes(XMLAdapter const& a, Knoten const& element);
    static std::string HrefBytes(XMLAdapter const& a, Knoten const& element);
    static Text SrsVon(Knoten const& element, Text const& srsMulti, char const* standardSrs);
    // eigene, when given, takes the element's own identifier (GmlIdVon).
    static bool MitBezuegen(XMLAdapter const& a, Knoten const& element, std::vector<Text>& ids,
                            Text* eigene = nullptr);
    static Knoten LageVon(Knoten const& point);
    static int LiesPosZahlen(XMLAdapter& a, Knoten const& element, double (&werte)[3]);
    static Tupelform TupelformVon(XMLAdapter& a, Knoten const& element, Text const& srsName, bool posList);
    static std::size_t LiesTupel(XMLAdapter& a, Knoten const& element, Tupelform const& form, Tupelziel& ziel);
    static bool Ableiten(XMLAdapter& a, Fachobjekt* objekt, Eigenschaft const* eigenschaft, Statistik* statistik,
                         Objektartfilter const* filter, Knoten const& geometrie, Text const& gmlname);
};

} // namespace Verdil
