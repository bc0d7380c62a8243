#pragma once
// The working state of the XML writer: the prepared names of the document,
// the special object types of its version, the member order, the local and the
// newly made identifiers, the key-table entries the members referenced, the
// geometry written, and the changes to the dataset that wait for the document's
// success. It lives as long as the writer; the head of each document empties
// what belongs to one document.

#include "XMLAusgabeKonverter.h"

#include "PasIdentifizierer.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace XmlGen {
class XmlTag;
}
class OGRLineString;

namespace Verdil {

class AnyType;
class Eigenschaft;
class Fachobjekt;
class GeoFlaeche;
class GeoLinie;
class GeoPunkt;
class GeoVolumen;
class GeoSpline;
class Geometrie;
class Koordinate;
class Objektart;
class Enumerator;
class Profil;
class Version;

struct XMLAusgabeKonverter::Lauf {
    using Auswahl = std::vector<Eigenschaft const*>;
    using Tag = XmlGen::XmlTag;

    explicit Lauf(XMLAusgabeKonverter& schreiber);

    // The version against major and minor number: negative before, 0 equal, positive
    // after; a development number orders after the version without one.
    static int Vergleiche(Version const& v, int haupt, int unter);
    static Datum Heute();
    // The channel encoding that writes the kernel's Windows-1252 texts in the
    // declared encoding.
    static eKodierung KodierungZu(Text const& zeichensatz);
    Lauf(Lauf const&) = delete;
    Lauf& operator=(Lauf const&) = delete;

    XMLAusgabeKonverter& w;

    // ---------------------------------------------- order (XMLAusgabeKonverter.cpp)
    void AusgabeInitialisieren();
    // The objects of the document in the writer's order.
    std::vector<PasIdentifizierer> Reihenfolge() const;
    // The member walks; false after a cancel by the user.
    bool putXML();
    // The member element of the document's modelling.
    std::string Mitgliedname() const;
    // One member, rendered and written when it has content; with the
    // concordance line when asked.
    void Mitglied(Fachobjekt* objekt, std::string const& name, bool konkordanz);
    // The identifiers made for objects without one become theirs.
    void IdsUebernehmen();
    // Neither a reference placeholder nor a key-table or enumeration entry,
    // and of a configured type: what the member walk hands to putXML.
    static bool IstMitgliedsart(Fachobjekt const* objekt);
    // A section of the older network model that its route or area object
    // holds in place, or a road point of such a section: no member of its own.
    bool ImBesitzer(Fachobjekt* objekt);
    // Whether putXML leaves the object out as geometry or as a symbol, which a
    // member's geometry holds in place or a reference names by its key.
    bool GeometrieOderSymbol(Objektart const* art);
    // Objects left out so that no member holds them, written as members of
    // their own after the others, so that they are not lost. The converter's
    // run asks the cancel signal after each; false on a cancel.
    bool FreieMitglieder(std::vector<PasIdentifizierer> const& objekte, std::string const& name);
    bool contained(Fachobjekt const* objekt) const;
    // Cancel check and progress step after one object; false on a cancel.
    bool Schritt(float schritt, float& summe);
    // The cancel check of the converter's run: a cancel is reported; true then.
    bool Abgebrochen();

    // ---------------------------------------------- head and end (XMLAusgabeKopf.cpp)
    void BeginneAusgabe();
    void putIntro();
    Text getRootElement() const;
    void putMeta();
    void putBBox();
    void putOutro();
    // Renders the tag with its subtree and writes it as one line.
    void Schreibe(Tag const& tag);
    // Umlauts and signs the ASCII table spells out; markup is escaped by the
    // tag builder.
    void Transscript(Text& text) const;
    std::string Transscribiert(Text const& text) const;

    // ---------------------------------------------- members (XMLAusgabeMitglieder.cpp)
    // One domain object as one element under the parent (nested: inside a
    // property element of another), through an Objektausgabe.
    void putXML(Fachobjekt* objekt, Tag* parent, bool eingebettet, Auswahl const* auswahl);
    // One call of putXML and one property of it: their state and stages.
    struct Objektausgabe;
    struct Eigenschaftsausgabe;
    // The section type that a relation of an object of the older network
    // model holds in place ("hat_Strecke" of a route object,
    // "enthaelt_Netzbereichskomp" of an area before 1.012); null for others.
    Text const* AlteAbschnittsart(Fachobjekt const* objekt, Text const& eigenschaft);
    // One component of such a relation: the section nested in the element of
    // its kind, any other as a reference.
    void putAlteKomponente(Fachobjekt* ziel, Text const& eigenschaft, Text const& abschnittsart, Tag* element,
                           Auswahl const* auswahl);
    // Notes the geometry objects a member's geometry holds in place, with the
    // geometry objects they name (positions, line elements, their points): the
    // reader makes them again from the geometry.
    void ImOrt(std::vector<PasIdentifizierer> const& ziele);
    // One of the standard's geometry classes (by its name), kept per type.
    bool IstGeoKlasse(Objektart const* art);
    void redKonz(Objektart const* art, std::vector<Eigenschaft const*>& eigenschaften) const;
    // The type's properties in index order, reduced by redKonz; kept per type.
    std::vector<Eigenschaft const*> const& Eigenschaften(Objektart const* art);
    bool isInher(Fachobjekt const* objekt);
    // The profile's enumerator over the entries of the selection's outermost
    // property (which erste becomes), for one lookup; owned by the caller
    // (Vernichte). Null without selection, profile or outermost property.
    static Enumerator* getPropertyEnumerator(Auswahl const* auswahl, Profil const* profil,
                                             Eigenschaft const*& erste);
    // Whether the enumerator holds the entry of the property along the
    // selection; on true it stands on that entry.
    static bool isInEnumerator(Enumerator* enumerator, Eigenschaft const* eigenschaft, Auswahl const* auswahl);
    void Konkordanz(Fachobjekt* objekt, Text const& klasse, Text const& schluessel);
    static Text transformKey(Fachobjekt const* objekt, Text const& schluessel, bool flagge);
    Text getXMLId(Fachobjekt* objekt, char marker);
    void putXMLRef(Fachobjekt* ziel, Text const& eigenschaft, Tag* parent, Auswahl const* auswahl);
    // The key value of a symbol object (lent by it; null when it has none).
    static AnyWert const* Symbolkennung(Fachobjekt* symbol);
    void putXMLK(Fachobjekt* eintrag);
    // The long-text property of a key table.
    Text Langtextname(Objektart const* art);
    // A section of an EXPRESS-modelled version before 1.012: the stations and
    // distances of its road points and its Abschnitt or Ast, in place of its
    // properties (XMLAusgabeStrassennetz.cpp).
    void putTA(Fachobjekt* objekt, Tag* parent);
    // The written text of one value element; false when nothing is written.
    void Wertelement(Tag* element, std::string const& name, std::string const& text, std::string const& uom);

    // ---------------------------------------------- geometry (XMLAusgabeGeometrie.cpp)
    bool putGeo(Fachobjekt* objekt, std::vector<PasIdentifizierer> const& ziele, Text const& eigenschaft,
                Tag* element);
    bool istGeo(Fachobjekt const* objekt);
    bool repGeo(Fachobjekt const* objekt);
    bool isRepresented(Objektart const* art, Eigenschaft const* eigenschaft) const;
    void setGeoWritten(Fachobjekt const* objekt, bool an);
    bool isGeoWritten(Fachobjekt const* objekt) const;
    // Full write (true) or reference under the write-or-reference rule.
    bool Vollstaendig(Fachobjekt const* objekt, bool ersteEbene);
    // The identifier of a geometry object: its document identifier, or the
    // prefix and its object number; with the marker its reference form.
    Text GeoId(Fachobjekt* objekt, Text const& idPraefix, char marker);
    // The property element to fill (opened under the parent when none is
    // given) when the object is written in full, else null after the reference.
    Tag* Eroeffne(Fachobjekt* objekt, Tag* parent, Tag* eigenschaft, char const* relation, Text const& idPraefix,
                  bool ersteEbene);
    // The property element of the next object of a set: a member of a given
    // multiple element, the given element for the first object, a new one of
    // its name for each later one; null when none is given.
    Tag* Halter(Tag* parent, Tag* eigenschaft, Tag*& naechstes, char const* multi, char const* glied);
    // The GML element of a geometry object written in full, with its identifier.
    Tag* Element(Fachobjekt* objekt, Tag* offen, char const* name, Text const& idPraefix);
    Text getXMLKoo(Koordinate const& k, char trenner, int stellen) const;
    // The srsName of a pair of systems, the last pair's kept.
    Text const& SrsName(eKoordRefSys krs, eKoordRefSys hoehe) const;
    // The same text appended to text, without a copy of its own.
    void HaengeKooAn(std::string& text, Koordinate const& k, char trenner, int stellen) const;
    Text Srs(Koordinate const& k) const;
    // The position of a point (its "hat_Lage"); false when it has none.
    bool Lage(Fachobjekt* punkt, Koordinate& k, Fachobjekt*& position, bool& gelesen);
    void putPunkt(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                  Text const& idPraefix, bool ersteEbene);
    void putLinie(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                  Text const& idPraefix, bool ersteEbene);
    void putFlaeche(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft,
                    Text const& idPraefix, bool ersteEbene);
    void putVolumen(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Text const& idPraefix,
                    bool ersteEbene);
    // The elementary areas of an area, complex areas resolved; every area is
    // met once (besucht), so a cycle of complex areas ends.
    void addFlaechenelemente(std::vector<PasIdentifizierer>& ergebnis, Fachobjekt* flaeche,
                             std::set<PasIdentifizierer>& besucht);
    // A line element that bounds a hole.
    bool Ausschliessend(Fachobjekt* linienelement);
    // Topology: nodes, edges, faces and solids with their directed and
    // containment children, each object written in full or referenced.
    void putKnoten(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft, bool ersteEbene);
    void putKante(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft, bool ersteEbene);
    void putMasche(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft, bool ersteEbene);
    void putKoerper(std::vector<PasIdentifizierer> const& ziele, Tag* parent, bool ersteEbene);
    // The frame the node, edge and face writers share; kinder writes the
    // element's children.
    template <class Kinder>
    void Topologie(std::vector<PasIdentifizierer> const& ziele, Tag* parent, Tag* eigenschaft, bool ersteEbene,
                   int sonderart, char const* relation, char const* element, char const* falsch, Kinder kinder);
    // The tangent of a spline at its start or end as "x y": from its angle
    // property, else from its line geometry; false when it has neither.
    bool SplineVektor(Fachobjekt* spline, bool amEnde, std::string& text);
    // The line elements of a line object: one reference or a list; false for
    // anything else or none.
    bool Linienelemente(Fachobjekt* linie, std::vector<PasIdentifizierer>& elemente);
    // The segments of a line object's curve into the tag; ring: a straight
    // element may run against the chain. Faults leave their comments in
    // kommentare.
    void Kurve(Fachobjekt* linie, Tag* curve, bool ring, Tag* kommentare);

    // ---------------------------------------------- geometry values (XMLAusgabeUmlGeometrie.cpp)
    // A geometry value of a property (UML-modelled versions, and the own
    // geometry of EXPRESS-modelled objects) in a new property element; false
    // when the value has no element (none, a rectangle). With the
    // reference-geometry flag on, the objects of quellWert (the property's
    // references the value was taken from, quellObjekt the first) are written
    // in its place.
    bool putUmlGeo(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert, Geometrie const* geometrie,
                   Eigenschaft const* eigenschaft, Tag* element);
    // A geometry property's value taken from the objects it names (with the
    // environment's EXPRESS geometry format on): the first of them and the
    // references; a geometry built of several, owned; the geometry property
    // released from the one source after success.
    struct UmlQuellwert {
        struct Freigabe {
            void operator()(Geometrie* g) const;
        };
        Fachobjekt* quellObjekt = nullptr;
        AnyWert const* quellWert = nullptr;
        std::unique_ptr<Geometrie, Freigabe> gebaut;
        Text freigabe;
    };
    // Replaces wert by the geometry of the objects it names where that
    // applies; else leaves both as they are.
    void UmlQuelle(Fachobjekt* objekt, Eigenschaft const* eigenschaft, AnyWert const*& wert, UmlQuellwert& q);
    struct UmlArt;
    struct UmlSegmente;
    // Where the writer of a kind puts the value: its element (when asked for),
    // the element holding it, the multiple element, the identifier.
    struct UmlZiel {
        Tag* e = nullptr;
        Tag* halter = nullptr;
        Tag* mehrfach = nullptr;
        Text id;
        bool multi = false;
    };
    // The steps the kind writers share: the source objects or a reference to
    // shared geometry in place of the value, the element, an empty value;
    // false when nothing more is to be written.
    bool UmlRahmen(UmlArt const& art, Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert,
                   Geometrie const* g, Eigenschaft const* eigenschaft, Tag* element, Tag* eigenschaftsElement,
                   bool mitElement, UmlZiel& ziel);
    void putUmlPunkt(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert, GeoPunkt const* punkt,
                     Eigenschaft const* eigenschaft, Tag* element, Tag* eigenschaftsElement);
    void putUmlLinie(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert, GeoLinie const* linie,
                     Eigenschaft const* eigenschaft, Tag* element, Tag* eigenschaftsElement);
    // One simple piece of a curve: continues the open straight piece when it
    // is straight and joined, else opens its own.
    void putUmlSegment(Fachobjekt* objekt, GeoLinie const* segment, bool verbunden, Eigenschaft const* eigenschaft,
                       UmlSegmente& zustand);
    void SchliesseUmlSegment(UmlSegmente& zustand);
    // The own line string of a line, or null (the writer is its friend).
    static OGRLineString const* Linienzug(GeoLinie const& linie);
    // The direction at a spline's start or end as "x y": its tangent condition,
    // else its tangent; false when it has neither.
    bool SplineRichtung(GeoSpline const* spline, bool amEnde, std::string& text);
    // The segments of a line into the curve element; with the multiple
    // element each piece after a break is a curve of its own there, without
    // it the pieces after the first break are left out, once reported.
    void UmlKurve(Fachobjekt* objekt, GeoLinie const* linie, Eigenschaft const* eigenschaft, Tag* element, Tag* kurve,
                  Tag* mehrfach);
    void putUmlFlaeche(Fachobjekt* objekt, Fachobjekt* quellObjekt, AnyWert const* quellWert,
                       GeoFlaeche const* flaeche, Eigenschaft const* eigenschaft, Tag* element,
                       Tag* eigenschaftsElement);
    void putUmlVolumen(Fachobjekt* objekt, GeoVolumen const* volumen, Eigenschaft const* eigenschaft, Tag* element,
                       Tag* eigenschaftsElement);
    // The rings of an area into the polygon element; a further outer ring
    // opens a polygon in the multiple element, or without one is left out,
    // once reported. False (nothing written) when the area's parts are no rings.
    // The polygons of an area value, each as its rings (owned copies).
    void UmlPolygon(Fachobjekt* objekt, std::vector<std::vector<std::unique_ptr<Geometrie, UmlQuellwert::Freigabe>>> const& polygone,
                    Eigenschaft const* eigenschaft, Tag* element, Tag* polygon, Tag* mehrfach);
    void UmlRing(Fachobjekt* objekt, GeoLinie const& ring, bool aussen, Eigenschaft const* eigenschaft, Tag* element,
                 Tag* polygon);
    void GeometrieElement(Geometrie const* geometrie, Tag* ziel, Text const& id);
    // The objects of a relation value that is not a list.
    static bool Ziele(AnyWert const* wert, std::vector<PasIdentifizierer>& ziele);
    // The objects of a relation value, lists included.
    static void AlleZiele(AnyWert const* wert, std::vector<PasIdentifizierer>& ziele);
    // The objects of a set in ascending object number.
    static void NachNummer(std::vector<PasIdentifizierer>& ziele);
    Text Kommentar(Tag* tag, char const* text, Fachobjekt* objekt, bool melden);

    // ---------------------------------------------- state
    bool uml = false;
    std::string P, B, T, G, X, M;
    std::string gmlId, gmlName, href, langtext, kennung, schluesselMitglied, metaElement;
    Objektart const* historisch = nullptr;
    Objektart const* punktobjekt = nullptr;
    Objektart const* streckenobjekt = nullptr;
    Objektart const* bereichsobjekt = nullptr;
    Objektart const* teilabschnitt = nullptr;
    Objektart const* strecke = nullptr;

    // sort index: key and object, stable in dataset order
    std::vector<std::pair<Text, PasIdentifizierer>> sortindex;
    std::set<Text> normIds; // sort order 4: the normalised identifiers of the document
    bool sortiert = false;
    // The objects of the dataset being written, in the writer's order, during putXML.
    std::vector<PasIdentifizierer> reihenfolge;

    std::map<PasIdentifizierer, Text> lokaleIds;
    // Identifiers made for objects without one: stored in the objects only
    // when the document is complete.
    std::map<PasIdentifizierer, Text> neueIds;
    std::set<Text> neueIdTexte;
    std::map<Text, int> idZaehler; // lives with the writer
    std::set<PasIdentifizierer> schluesselwerte;
    // Per document: geometry objects held in place by a member's geometry,
    // symbols written by their key in a reference.
    std::set<PasIdentifizierer> imOrt, perKennung;
    // The object of the current top-level call is written although it is
    // geometry or a symbol (FreieMitglieder).
    bool freiesMitglied = false;
    // Geometry and symbols handed to the streaming generator one by one,
    // written at its end where no member held them (FreieMitglieder).
    std::vector<PasIdentifizierer> aufgeschoben;
    std::set<PasIdentifizierer> geoGeschrieben;
    // The geometry values written in full with an identifier in this
    // document, by the geometry's object number: written once, referenced after.
    std::set<unsigned long long> umlGeschrieben;
    mutable bool srsGemerkt = false;
    mutable eKoordRefSys srsKrs{}, srsHoehe{};
    mutable Text srsName;
    std::map<Objektart const*, bool> istGeoCache, repGeoCache, inherCache, geoKlasseCache;
    std::map<Objektart const*, std::vector<Eigenschaft const*>> eigenschaftenCache;
    // Geometry properties to release from their objects after success (setting 34).
    std::vector<std::pair<PasIdentifizierer, Text>> freigaben;
    // Key-table entries whose derived identifier waits for success.
    std::vector<std::pair<PasIdentifizierer, Text>> schluesselIds;
    std::vector<std::pair<Text, Text>> rootAttribute; // name and value
    int fortschritt = 0;
};

} // namespace Verdil
