#pragma once
// Helpers of the GML readers: short-lived owners, and walking the child
// elements of GML geometry, where text between elements (the indentation of a
// document) never counts as a member.

#include "AnyType.h"
#include "xml/DOMNode.h"

#include <memory>
#include <string>
#include <vector>

namespace Verdil::Gml {

// Owners of what the readers make for a moment: released with Vernichte.
struct Vernichter {
    void operator()(VerdilObjekt* objekt) const
    {
        if (objekt != nullptr)
            objekt->Vernichte();
    }
};
template <class T>
using Halter = std::unique_ptr<T, Vernichter>;

// The objects a relation of the object refers to, in the value's order; none
// when the type lacks the relation or the value holds no references.
std::vector<Fachobjekt*> Bezogene(Fachobjekt const* objekt, Text const& relation);

// A single reference to the object, as the readers hand it to a relation.
inline Halter<AnyType> Bezug(Fachobjekt* objekt)
{
    return Halter<AnyType>(AnyType::Erzeuge<Fachobjekt*>(objekt));
}

// The node itself when it is an element, else its next element sibling.
inline XercesXML::DOMNode AbElement(XercesXML::DOMNode knoten)
{
    while (knoten.isValid() && !knoten.isElement())
        knoten = knoten.getNextSibling();
    return knoten;
}

// The first child element of that local name; a null handle when there is none.
inline XercesXML::DOMNode ErstesKind(XercesXML::DOMNode const& element, std::string const& name)
{
    for (XercesXML::DOMNode k = element.getFirstElementChild(); k.isValid(); k = k.getNextElementSibling())
        if (k.getNodeName() == name)
            return k;
    return XercesXML::DOMNode();
}

} // namespace Verdil::Gml
