// The XML writer's GML topology: nodes, edges, faces and solids, which name
// each other; the write-or-reference rule ends the walk at cycles.

#include "XMLAusgabeKonverter.h"

#include "AnyType.h"
#include "Fachobjekt.h"
#include "Text.h"
#include "XMLAdapter.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "xml/XmlTag.h"

namespace Verdil {

namespace M = XMLAusgabemeldung;

namespace {

// Yields null when the object's class lacks the property, so GibInhalt is asked only for
// properties that exist. Callers hand the null on to Ziele.
AnyWert const* Wert(Fachobjekt* objekt, char const* name)
{
    Text const n(name);
    return objekt->HatEigenschaft(n) ? objekt->GibInhalt(n) : nullptr;
}

// The objects of a usable relation value (not a list); false when unusable.
bool Nutzbar(Fachobjekt* objekt, char const* name, std::vector<PasIdentifizierer>& ziele)
{
    // An empty list counts as unusable too, so after true the callers may take ziele.front()
    // without a check of their own.
    return XMLAusgabeKonverter::Lauf::Ziele(Wert(objekt, name), ziele) && !ziele.empty();
}

// One child element per object of a usable relation, each filled by the
// writer; false when the relation is not usable.
template <class Schreibe>
bool JedesZiel(Fachobjekt* objekt, char const* relation, XmlGen::XmlTag* in, std::string const& element,
               char const* richtung, Schreibe schreibe)
{
    std::vector<PasIdentifizierer> z;
    // Leaves before anything is added to the parent, so a caller that gets false can put its own
    // placeholder there.
    if (!Nutzbar(objekt, relation, z))
        return false;
    for (PasIdentifizierer const& h : z) {
        XmlGen::XmlTag* t = new XmlGen::XmlTag(element);
        in->adoptChild(t);
        // A null direction leaves the attribute out altogether, as for container, isolated and
        // directedFace.
        if (richtung != nullptr)
            t->addAttribute("orientation", richtung);
        schreibe(h, t);
    }
    // True says that at least one child element was added, not that its target was written in
    // full: schreibe may have left just a reference or a comment in it.
    return true;
}

} // namespace

// Shared walk for all four topology kinds; kinder fills in what is specific to one. An empty ziele
// writes nothing. With eigenschaft given, the first target goes into that element and later ones
// get new relation elements under parent.
template <class Kinder>
void XMLAusgabeKonverter::Lauf::Topologie(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                                          bool ersteEbene, int sonderart, char const* relation, char const* element,
                                          char const* falsch, Kinder kinder)
{
    Objektart const* art = w.m_pAdapter->GibSonderart(static_cast<XMLAdapter::Sonderart>(sonderart));
    // The property element still waiting for content; null means the next target must create one.
    // Example with targets A, B, C, where B has the wrong class and eigenschaft is set: A fills
    // eigenschaft, B gets a new element holding only a comment, and C then goes into that same
    // element.
    Tag* offen = eigenschaft;
    for (PasIdentifizierer const& h : ziele) {
        if (offen == nullptr) {
            offen = new Tag(P + relation);
            parent->adoptChild(offen);
        }
        Fachobjekt* o = h;
        // If the adapter has no class for this sonderart, every target ends here as a comment. The
        // element stays open, since a comment does not use it up.
        if (o == nullptr || art == nullptr || !Fachobjekt::PruefeTyp(o, art)) {
            Kommentar(offen, falsch, o, true);
            continue;
        }
        if (!Vollstaendig(o, ersteEbene)) {
            // The '#' form points at the gml:id set below from the same getXMLId. Without
            // referencing, the property element stays without href.
            if (w.m_bGeometrieReferenzieren)
                offen->addAttribute(href, getXMLId(o, '#').AlsString());
            offen = nullptr;
            continue;
        }
        Tag* e = new Tag(G + element);
        offen->adoptChild(e);
        if (w.m_bGeometrieReferenzieren)
            e->addAttribute(gmlId, getXMLId(o, 0).AlsString());
        // Must come before kinder: a node writes its edge, and that edge asks for the same node
        // again while the node is still being filled. The mark has to be there by then, or the two
        // would keep calling each other.
        setGeoWritten(o, true);
        kinder(o, e);
        offen = nullptr;
        // Without references the mark lasts only while the children are written, so the object can
        // be written out again under another parent.
        if (!w.m_bGeometrieReferenzieren)
            setGeoWritten(o, false);
    }
}

void XMLAusgabeKonverter::Lauf::putKnoten(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                                          bool ersteEbene)
{
    XMLAdapter const& a = *w.m_pAdapter;
    Topologie(ziele, parent, eigenschaft, ersteEbene, XMLAdapter::sa_Knoten, "dargestellt_von_Knoten", "Node",
              M::kKeinKnoten, [&](Fachobjekt* knoten, Tag* node) {
                  std::vector<PasIdentifizierer> z;
                  Objektart const* nicht = a.GibSonderart(XMLAdapter::sa_nicht_isolierter_Knoten);
                  Objektart const* isoliert = a.GibSonderart(XMLAdapter::sa_isolierter_Knoten);
                  // Passing d as the open property puts the edge straight into directedEdge, with
                  // no relation element in between.
                  auto kante = [&](PasIdentifizierer const& k, Tag* d) { putKante({k}, parent, d, false); };
                  if (nicht != nullptr && Fachobjekt::PruefeTyp(knoten, nicht)) {
                      // The signs match those in putKante: an edge from A to B appears as "-" in A
                      // and "+" in B, and its own directedNode elements carry "-" for A and "+"
                      // for B.
                      JedesZiel(knoten, "Beginn_von", node, G + "directedEdge", "-", kante);
                      JedesZiel(knoten, "Ende_von", node, G + "directedEdge", "+", kante);
                  } else if (isoliert != nullptr && Fachobjekt::PruefeTyp(knoten, isoliert)) {
                      JedesZiel(knoten, "liegt_in_Masche", node, G + "container", nullptr,
                                [&](PasIdentifizierer const& m, Tag* c) { putMasche({m}, node, c, false); });
                  } else {
                      // A node of neither kind keeps its Node element but gets only this comment;
                      // the return also skips its point.
                      Kommentar(node, M::kKeinIsolierterKnoten, knoten, true);
                      return;
                  }
                  if (Nutzbar(knoten, "hat_Punkt", z)) {
                      Tag* p = new Tag(G + "pointProperty");
                      node->adoptChild(p);
                      // Only the first point is written. With three points there is still one
                      // pointProperty, plus a comment on the node.
                      putPunkt({z.front()}, parent, p, Text(), true);
                      if (z.size() > 1)
                          Kommentar(node, M::kKnotenPunkte, knoten, false);
                  }
              });
}

void XMLAusgabeKonverter::Lauf::putKante(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                                         bool ersteEbene)
{
    Topologie(ziele, parent, eigenschaft, ersteEbene, XMLAdapter::sa_Kante, "dargestellt_von_Kante", "Edge",
              M::kKeineKante, [&](Fachobjekt* kante, Tag* edge) {
                  std::vector<PasIdentifizierer> z;
                  struct Ende {
                      char const* name;
                      char const* ersatz; // the name the reader sets
                      char const* richtung;
                      char const* mehr;
                      char const* keiner;
                  };
                  for (Ende const& e : {Ende{"beginnt_bei_Knoten", "beginnt_bei", "-", M::kKanteMehrAnfang,
                                             M::kKanteKeinAnfang},
                                        Ende{"endet_bei_Knoten", "endet_bei", "+", M::kKanteMehrEnde,
                                             M::kKanteKeinEnde}}) {
                      // Added before the relation is looked up, so an edge always has two
                      // directedNode elements, start first, even if an end is missing.
                      Tag* d = new Tag(G + "directedNode");
                      edge->adoptChild(d);
                      d->addAttribute("orientation", e.richtung);
                      // The substitute name is tried only if the first yields nothing usable; when
                      // both are set, e.name wins.
                      if (Nutzbar(kante, e.name, z) || Nutzbar(kante, e.ersatz, z)) {
                          putKnoten({z.front()}, parent, d, false);
                          if (z.size() > 1)
                              Kommentar(edge, e.mehr, kante, true);
                      } else {
                          Kommentar(edge, e.keiner, kante, true);
                      }
                  }
                  // The result is ignored: an edge that bounds no face is accepted without a
                  // comment.
                  JedesZiel(kante, "begrenzt_Masche", edge, G + "directedFace", nullptr,
                            [&](PasIdentifizierer const& m, Tag* f) { putMasche({m}, edge, f, false); });
                  if (Nutzbar(kante, "hat_Linie", z)) {
                      Tag* c = new Tag(G + "curveProperty");
                      edge->adoptChild(c);
                      putLinie({z.front()}, edge, c, Text(), true);
                      if (z.size() > 1)
                          Kommentar(edge, M::kKanteLinien, kante, false);
                  }
              });
}

void XMLAusgabeKonverter::Lauf::putMasche(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                                          bool ersteEbene)
{
    Topologie(ziele, parent, eigenschaft, ersteEbene, XMLAdapter::sa_Masche, "dargestellt_von_Masche", "Face",
              M::kKeineMasche, [&](Fachobjekt* masche, Tag* face) {
                  JedesZiel(masche, "enthaelt_Knoten", face, G + "isolated", nullptr,
                            [&](PasIdentifizierer const& k, Tag* i) { putKnoten({k}, face, i, false); });
                  // Unlike the other relations of a face, this one is expected: without a usable
                  // edge, an empty directedEdge and a comment take its place.
                  if (!JedesZiel(masche, "hat_Kante", face, G + "directedEdge", nullptr,
                                 [&](PasIdentifizierer const& k, Tag* d) { putKante({k}, face, d, false); })) {
                      face->adoptChild(new Tag(G + "directedEdge"));
                      Kommentar(face, M::kMascheOhneKanten, masche, true);
                  }
                  // Every surface is written, each in its own surfaceProperty, whereas nodes and
                  // edges write just their first point or line.
                  JedesZiel(masche, "hat_Flaeche", face, G + "surfaceProperty", nullptr,
                            [&](PasIdentifizierer const& f, Tag* t) { putFlaeche({f}, face, t, Text(), true); });
              });
}

// One call per solid with a null eigenschaft makes Topologie start a new element each time; in a
// single call, a solid after an unusable one would share that one's element.
void XMLAusgabeKonverter::Lauf::putKoerper(std::vector<PasIdentifizierer> const& ziele, Tag* parent, bool ersteEbene)
{
    // Every solid gets a property element of its own.
    for (PasIdentifizierer const& h : ziele)
        Topologie({h}, parent, nullptr, ersteEbene, XMLAdapter::sa_Koerper, "dargestellt_von_Koerper", "TopoSolid",
                  M::kKeinKoerper, [&](Fachobjekt* koerper, Tag* solid) {
                      if (!JedesZiel(koerper, "hat_Masche", solid, G + "directedFace", nullptr,
                                     [&](PasIdentifizierer const& m, Tag* d) { putMasche({m}, solid, d, false); })) {
                          solid->adoptChild(new Tag(G + "directedFace"));
                          Kommentar(solid, M::kKoerperOhneMaschen, koerper, true);
                      }
                  });
}

} // namespace Verdil
