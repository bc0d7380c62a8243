#pragma once
// An element of a recorded member, read as the DOM that the node factory
// builds from the recording (NodeFactory::buildRecorded) answers the GML
// readers: the same local names, namespace URIs, attribute values and content
// texts, as the same byte strings. A reader written over both
// (XMLAdapter::Gmlzugriff) so reads a recorded member without building it.
//
// The walk's top element is the property element, built alone in a container
// of its own: it has neither parent nor siblings here either.
//
// What the recording cannot answer as the DOM would for certain (a name asked
// for outside ASCII, an attribute a namespaced lookup finds twice) throws
// Umweg: the caller then reads the element from its DOM.

#include "xml/Aufzeichnung.h"
#include "xml/DOMNode.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Verdil::Gml {

// The element must be read from its DOM.
struct Umweg {};

class Aufzeichnungsknoten {
public:
    static constexpr std::size_t npos = XercesXML::Aufzeichnung::npos;

    // A null handle.
    Aufzeichnungsknoten() = default;
    // The element of a regular recording, at or inside the walk's top element
    // wurzel.
    Aufzeichnungsknoten(XercesXML::Aufzeichnung const& aufzeichnung, std::size_t element, std::size_t wurzel)
        : m_pAufzeichnung(&aufzeichnung), m_nElement(element), m_nWurzel(wurzel)
    {
    }

    // The read operations of XercesXML::DOMNode the GML readers use, with
    // their answers; a null handle answers only isValid.
    bool isValid() const { return m_nElement != npos; }
    bool isElement() const { return isValid(); }
    Aufzeichnungsknoten getFirstElementChild() const;
    Aufzeichnungsknoten getNextElementSibling() const;
    Aufzeichnungsknoten getParentNode() const;
    std::string getNodeName() const;
    std::string getNamespaceUri() const;
    std::string getAttributeByName(std::string const& name, std::string const& namespaceUri = {}) const;
    // The recorded attribute events: one given twice counts twice, so only
    // whether there are any answers as the DOM does.
    unsigned getAttributeCount() const;
    std::string getContentText() const;

    // getNodeName() == lokal, without making the name.
    bool HatNamen(std::string const& lokal) const;
    // The content text as getContentText gives it, where its characters are
    // ASCII and so need no transcoding: a single text is viewed where it lies,
    // several are joined in puffer. False for any other content.
    bool AsciiInhalt(std::u16string_view& text, std::u16string& puffer) const;
    // The elements in document order from this one through its content
    // (MitBezuegen): in a recording that is the order of the events.
    template <class Tu>
    void FuerJedesElement(Tu tu) const
    {
        XercesXML::Aufzeichnung const& a = *m_pAufzeichnung;
        for (std::size_t i = m_nElement, ende = a.Hinter(m_nElement); i < ende; ++i)
            if (a.GibArt(i) == XercesXML::Aufzeichnung::Art::Element && !tu(Bei(i)))
                return;
    }

private:
    Aufzeichnungsknoten Bei(std::size_t element) const
    {
        return Aufzeichnungsknoten(*m_pAufzeichnung, element, m_nWurzel);
    }

    XercesXML::Aufzeichnung const* m_pAufzeichnung = nullptr;
    std::size_t m_nElement = npos;
    std::size_t m_nWurzel = npos;
};

inline bool HatNamen(Aufzeichnungsknoten const& knoten, std::string const& lokal)
{
    return knoten.HatNamen(lokal);
}

inline bool HatNamen(XercesXML::DOMNode const& knoten, std::string const& lokal)
{
    return knoten.getNodeName() == lokal;
}

// The node factory builds the element with its content without a DOM
// exception: every element and attribute name is an ASCII name of at most one
// colon, and every prefix but none of "xml" and "xmlns" is bound to a
// namespace. Others may or may not be refused, as the recorded member is
// built; false for them.
bool AlsDomBaubar(XercesXML::Aufzeichnung const& aufzeichnung, std::size_t element);

} // namespace Verdil::Gml
