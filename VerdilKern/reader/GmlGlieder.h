#pragma once
// Helpers of the GML readers: short-lived owners, and walking the child
// elements of GML geometry, where text between elements (the indentation of a
// document) never counts as a member.

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Objekthalter.h"
#include "PasIdentifizierer.h"
#include "xml/DOMNode.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Verdil::Gml {

// Owners of what the readers make for a moment: released with Vernichte.
template <class T>
using Halter = std::unique_ptr<T, Vernichter>;

// Objects held by their addresses while others are made after them: each
// pinned, since the page store may swap out any unpinned object to make room
// and the address would then name freed memory. The pins go when the holder
// ends. Points of a long list are the usual case.
class Fixierte {
public:
    Fixierte() = default;
    Fixierte(Fixierte const&) = delete;
    Fixierte& operator=(Fixierte const&) = delete;
    ~Fixierte()
    {
        for (Fachobjekt* objekt : m_Objekte)
            if (objekt != nullptr)
                objekt->Fixiere(false);
    }
    // Pins the object; a null keeps its place.
    void Halte(Fachobjekt* objekt)
    {
        if (objekt != nullptr)
            objekt->Fixiere(true);
        try {
            m_Objekte.push_back(objekt);
        } catch (...) {
            if (objekt != nullptr)
                objekt->Fixiere(false);
            throw;
        }
    }
    // Takes over objects that already carry one pin each for the holder.
    void Uebernimm(std::vector<Fachobjekt*>&& gehaltene)
    {
        try {
            m_Objekte.insert(m_Objekte.end(), gehaltene.begin(), gehaltene.end());
        } catch (...) {
            for (Fachobjekt* objekt : gehaltene)
                if (objekt != nullptr)
                    objekt->Fixiere(false);
            throw;
        }
        gehaltene.clear();
    }
    // The objects with their pins, for a caller who releases them.
    std::vector<Fachobjekt*> Gib()
    {
        std::vector<Fachobjekt*> objekte;
        objekte.swap(m_Objekte);
        return objekte;
    }

    std::size_t size() const { return m_Objekte.size(); }
    bool empty() const { return m_Objekte.empty(); }
    Fachobjekt* operator[](std::size_t i) const { return m_Objekte[i]; }
    Fachobjekt* front() const { return m_Objekte.front(); }
    Fachobjekt* back() const { return m_Objekte.back(); }

private:
    std::vector<Fachobjekt*> m_Objekte;
};

// The objects a relation of the object refers to, in the value's order; none
// when the type lacks the relation or the value holds no references.
std::vector<Fachobjekt*> Bezogene(Fachobjekt const* objekt, Text const& relation);
// The same as handles, none of them resolved: for walking many objects, any of
// which reading another back may swap out.
std::vector<PasIdentifizierer> BezogeneHandles(Fachobjekt const* objekt, Text const& relation);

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
