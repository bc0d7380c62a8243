#pragma once
// The XML vocabulary and element reader of one schema version, shared by the XML
// reader, the multi-file reader and the XML writer: each converter owns one
// adapter and destroys it with Vernichte; nobody copies it. It holds the
// namespaces and their prefixes, the qualified property names, the object types
// the XML encoding treats specially (cached per version) and the table of
// symbolic object types.
//
// The fixed vocabulary (m_str_… texts, m_stl_… 8-bit strings) is process-wide
// and filled once by InitialisiereKonstanten; see XMLAdapterVokabular.h.

#include "Liste.h"
#include "PasIdentifizierer.h"
#include "Sync.h"
#include "Text.h"
#include "VerdilExport.h"
#include "VerdilObjekt.h"
#include "Version.h"
#include "XMLAdapterVokabular.h"
#include "AufzaehlungenKoordRefSys.h"

#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace XercesXML {
class Aufzeichnung;
class DOMNode;
class NodeFactory;
}

namespace Verdil {

class Datenbestand;
class Datum;
class Eigenschaft;
class EingabeKonverter;
class Fachobjekt;
class Kennungstabelle;
struct Kennungseintrag;
class Koordinate;
class Objektart;
class Objektartfilter;
class XMLAusgabeKonverter;
class XMLMultiEingabeKonverter;
class AnyType;
class AnyWert;
class Umgebung;
class XMLEingabeKonverter;
template <class T>
class Menge;
enum eElementtyp : int;
enum eTyp : int;

// The namespaces the adapter tells apart.
enum XmlNamespace : int {
    ns_viakat = 0, // the standard's base namespace
    ns_basis = 1,  // its "-basis" namespace
    ns_typen = 2,  // its "-typen" namespace
    ns_verdil = 3, // the system's own extension namespace
    ns_gml = 4,
    ns_wfs = 5,
    ns_xlink = 6,
    ns_xsi = 7,
    ns_kein = 8,
};

class XMLAdapter : public VerdilObjekt {
    // The converters that own an adapter, and the classes that reach into it.
    friend class XMLEingabeKonverter;
    friend class XMLMultiEingabeKonverter;
    friend class XMLAusgabeKonverter;
    friend class XMLAusgabeGenerator;
    friend class EingabeKonverter;
    friend class Transaktion;
    friend class CTEEingabeKonverter;
    friend class CTEAusgabeKonverter;
    friend class Datenbestand;
    friend class Fachobjekt;
    friend class Umgebung;
    friend class XMLCreateRequest;           // the reader's worker tasks
    friend class XMLInitRequest;
    friend struct XMLAdapterZugriff;         // the tests' access (tests/support)
    friend void RegistriereAdapterdienste(); // the environment fills the vocabulary

public:
    using Symboltabelle = std::map<Objektart const*, Objektart const*>;
    // The objects made while reading, counted per class name: positive the
    // objects made, negative the members a filter skipped.
    using Statistik = std::map<Text, std::pair<Objektart const*, int>>;

    // The qualified property names, in the order of the adapter's table.
    enum QName : int {
        q_Kennung,
#define VERDIL_XML_QNAME(n) q_##n,
        VERDIL_XML_QUALIFIZIERTE(VERDIL_XML_QNAME)
#undef VERDIL_XML_QNAME
            q_Anzahl
    };

    // "XMLAdapter".
    Text GibKlassenname() const override;

    // ----------------------------------------------------------- vocabulary
#define VERDIL_XML_TEXT(n) static Text m_str_##n;
    VERDIL_XML_TEXTE(VERDIL_XML_TEXT)
#undef VERDIL_XML_TEXT
#define VERDIL_XML_ZEICHENKETTE(n) static std::string m_stl_##n;
    VERDIL_XML_ZEICHENKETTEN(VERDIL_XML_ZEICHENKETTE)
#undef VERDIL_XML_ZEICHENKETTE
    // Constants whose text is not their name.
    static Text m_strUrn;                    // "urn:"
    static Text m_str_gml_id;                // "gml:id"
    static Text m_str_x_viakat_object;       // "x-viakat:object"
    static Text m_str_viakat_object;         // "viakat:object"
    static Text m_str_whitespace;            // blank, tab, line feed, carriage return
    static Text m_str_einschliessende_Linie; // "einschließende Linie"
    static Text m_str_ausschliessende_Linie; // "ausschließende Linie"

    // The configurable element names of the exchange document (kinds 1 to 9) and
    // the four names of web-service exception reports.
    static Text m_strElmtName, m_strKeyValue, m_strObjectSet, m_strMetaData, m_strExcReport, m_strException,
        m_strExcCode, m_strWfsFeatColl, m_strGmlFeatMem;
    static Text m_strOwsExcReport, m_strOwsException, m_strOwsExcept, m_strOwsExcCode;

    // Sets every element name to its default. The defaults are set once, by the
    // first adapter (SichereElementnamen); later adapters leave the names as the
    // host set them.
    static void InitialisiereElementnamen();
    static void SichereElementnamen();
    // Kinds 1 to 9; others are ignored or give "<undefined>".
    static void SetzeElementname(eElementtyp art, Text const& name);
    static Text GibElementname(eElementtyp art);

    // ----------------------------------------------------------- namespaces
    // Registers the prefixes of a namespace (a prefix another namespace held
    // moves to this one) and, when given, its representative name.
    void NamespaceSetzen(XmlNamespace ns, bool standard, Liste<Text> const& praefixe, Text const* name);
    void NamespaceSetzen(XmlNamespace ns, bool standard, Liste<Text> const& praefixe, char const* name);
    // Sets or replaces the namespace's representative name (its URI, or the
    // document's first prefix for it).
    void NamespaceRepSetzen(XmlNamespace ns, char const* name);
    // Forgets every registration; the default namespace becomes ns_kein. The
    // derived prefix texts stay until the next registration.
    void NamespaceReinit();
    XmlNamespace DefaultNamespace() const
    {
        return m_eDefaultNamespace;
    }
    // Empty: the default namespace; unknown: ns_kein.
    XmlNamespace NamespaceZuPrefix(Text const& praefix) const;
    // The first prefix, without colon; empty for the default namespace.
    Text PrefixZuNamespace(XmlNamespace ns) const;
    Text NameZuNamespace(XmlNamespace ns) const;
    // A name with a colon unchanged, else the representative name, ":" and the name.
    Text NameMitPrefix(XmlNamespace ns, Text const& name) const;
    // Rebuilds every prefix text and qualified name from the registrations.
    void InitPrefix();
    // The qualified name of the table (base prefix and name).
    Text const& GibQualifiziert(QName n) const
    {
        return m_QNamen[n];
    }
    // The prefix texts ("prefix:" or empty) and qualified attribute names.
    Text const& GibPrefix0() const
    {
        return m_strPrefix0;
    }
    Text const& GibPrefix1() const
    {
        return m_strPrefix1;
    }
    Text const& GibPrefix2() const
    {
        return m_strPrefix2;
    }
    Text const& GibPrefixGml() const
    {
        return m_strPrefixGml;
    }
    Text const& GibPrefixGml32() const
    {
        return m_strPrefixGml32;
    }
    Text const& GibGmlIdAttribut() const
    {
        return m_strGmlIdAttribut;
    }
    Text const& GibGml32IdAttribut() const
    {
        return m_strGml32IdAttribut;
    }
    // The same two attribute names as 8-bit strings, for the toolkit's
    // comparisons.
    std::string const& GibGmlId() const
    {
        return m_stl_GmlId;
    }
    std::string const& GibGml32Id() const
    {
        return m_stl_Gml32Id;
    }
    std::string const& GibGmlName() const
    {
        return m_stlGmlName;
    }
    std::string const& GibGml32Name() const
    {
        return m_stlGml32Name;
    }
    Text const& GibPrefixXlink() const
    {
        return m_strPrefixXlink;
    }
    std::string const& GibXlinkHref() const
    {
        return m_stlXlinkHref;
    }

    // The prefix (before the last colon) of a qualified name, leaving the local
    // name in the argument; both without surrounding blanks.
    static Text Split(Text& name);

    void ResourceIdentifierSetzen(Text const& id)
    {
        m_strResourceIdentifier = id;
    }
    Text ResourceIdentifierErfragen() const
    {
        return m_strResourceIdentifier;
    }
    // The URN namespace of references to objects of a type; null is every type.
    void UrnNamespaceSetzen(Objektart const* art, Text const& urn);
    // The type's entry, else the default entry, followed by ":"; empty without.
    Text UrnNamespace(Objektart const* art) const;
    bool UrnNamespaceVorhanden(Text const& urn) const;
    void UrnNamespacesLoeschen()
    {
        m_UrnNamespaces.clear();
    }

    // -------------------------------------- local identifiers and references
    // Enters the object under its document-local identifier. The identifier of
    // another object is taken over only with ersetzen; otherwise
    // MultipleLocalXmlId (0xA0499020) and the table stays. With the setting
    // XmlIdCaseInsensitive, identifiers that differ only in letter case share
    // one entry, and a request in other letter case is reported
    // ("XmlIdCollision").
    void LokaleXmlIdSetzen(Fachobjekt* objekt, Text const& id, bool ersetzen);
    // The object entered under the identifier (read back from the page store
    // when it was swapped out), or null. Lent, not owned.
    Fachobjekt* ObjektNachLokalerIdSuchen(Text const& id) const;
    // The object of that object identifier in the adapter's dataset, or null.
    Fachobjekt* ObjektNachIdSuchen(Text const& id) const;
    // Empties the table and the reference targets; only while no task of this
    // adapter runs.
    void LokaleXmlIdsLoeschen();
    // Makes room in the table for that many more identifiers at once, so that
    // it does not grow while a scan enters them.
    void ReserviereLokaleIds(std::size_t anzahl);
    // Enters every identifier the references (xlink:href) of the document can
    // name: each as it stands and trimmed, its fragment, and what follows each
    // colon (the forms UriAufloesen and the lookups by the whole reference
    // take).
    void VerweiszieleEintragen(std::vector<std::string> const& verweise);
    // The scan met the identifier again: its object (the one entered for it)
    // is more than one element's, as if a reference named it, and given more
    // than once, as for BeanspruchePerId.
    void KennungMehrfach(Text const& id, Fachobjekt const* objekt);
    // Set once every reference of the document is entered (by the SAX scan of
    // the identifiers); emptied with the table.
    void SetzeVerweiszieleVollstaendig();
    // The identifier is entered for that object alone, the document gives it
    // once, and no reference can name it: only its own element reaches the
    // object. False while the references are not all known.
    bool NurSelbstErreichbar(Text const& id, Fachobjekt const* objekt) const;
    // Removes the identifier's entry when it names that object.
    void LokaleXmlIdEntfernen(Text const& id, Fachobjekt const* objekt);
    // How many objects were entered under an identifier while they lay in no
    // dataset, since the table was last emptied.
    std::size_t GibOhneBestandEingetragen() const;
    // The objects of the table that lie in no dataset, each once, with one of
    // its identifiers. Reads swapped-out objects back.
    std::vector<std::pair<Text, PasIdentifizierer>> GibObjekteOhneBestand() const;
    // Notes an identified geometry element of the scan whose object is made
    // only when the identifier is asked for (as above, or when the fill ends,
    // VorgemerkteErzeugen): the geometry read in place needs none. Counted in
    // the statistics now, as making it would count it. False, noting nothing,
    // when the identifier has an entry already or the object would not be
    // made (the filter, only counting, a type without instances).
    bool LokaleXmlIdVormerken(Text const& id, Objektart const* art, Datenbestand* ziel, Statistik* statistik,
                              Objektartfilter const* filter, bool alsObjektId);
    // The identifier names a noted object of that type and dataset that only
    // its own element reaches (as NurSelbstErreichbar): its entry, else null.
    // The entry stays valid for VorgemerktNehmen, which needs no search then.
    Kennungseintrag const* VorgemerktNurSelbstErreichbar(Text const& id, Objektart const* art, Datenbestand* bestand);
    // The noted object's entry goes, and the object is never made, if the
    // identifier still names it so (entry is what the above answered).
    void VorgemerktNehmen(Text const& id, Objektart const* art, Datenbestand* bestand, Kennungseintrag const* eintrag);
    // Makes the noted objects that nothing asked for, as the scan would have.
    void VorgemerkteErzeugen();
    // A worker's run of members (the loader's batch), open on the calling
    // thread while the object lives: what deriving their geometry reads of the
    // adapter's caches is kept for the run, and the noted entries it takes go
    // at the run's end in one hold of their lock. The workers then meet on the
    // adapter's locks once per run instead of several times per member.
    class Fuelllauf {
    public:
        explicit Fuelllauf(XMLAdapter& adapter);
        ~Fuelllauf();
        Fuelllauf(Fuelllauf const&) = delete;
        Fuelllauf& operator=(Fuelllauf const&) = delete;

        struct Stand;
        // The calling thread's open run of that adapter, or null.
        static Stand* Offen(XMLAdapter const* adapter);

    private:
        bool m_bAktiv;
    };
    // The statistics a load counts into, just emptied: made objects of a type
    // are then counted into its line without a search by name, until the
    // next call. Null forgets it.
    void StatistikMerken(Statistik* statistik);
    // The object a reference names: "#id" (of this resource), or a URN of a
    // registered URN namespace. Strict: UriNotResolved for a fragment of another
    // resource, ObjectToUriNotAvailable for a reference that names no object;
    // otherwise null.
    Fachobjekt* UriAufloesen(Text const& verweis, bool streng) const;
    // Checks the target of a relation against the relation's type and the
    // reference's declared class (klasse, else the element's "Objektklasse");
    // returns that class name. A target of the wrong type gives FehlerLesen
    // (0xA0492001); a doubtful declared class a warning.
    Text PruefeRelation(Fachobjekt* quelle, Fachobjekt* ziel, Eigenschaft const* relation,
                        XercesXML::DOMNode const& element, Text const& verweis, Text const& klasse) const;
    // The same with the declared class given (empty: none), for a reference
    // read without its element.
    Text PruefeRelation(Fachobjekt* quelle, Fachobjekt* ziel, Eigenschaft const* relation, Text const& verweis,
                        Text const& klasse) const;
    // "urn:", the URN namespace and the object's identifier.
    Text UrnErfragen(Fachobjekt const* objekt) const;

    // ------------------------------------------------------------ version
    Version const& GibVersion() const
    {
        return m_Version;
    }
    bool IsGeoAdapter() const
    {
        return m_bGeoAdapter;
    }
    // Whether a property of a foreign data type is read as the XML text of its
    // element: never, such properties are read like any text.
    static bool ForeignTypeAsString(Eigenschaft const* eigenschaft);
    // Set a message switch and answer its previous value.
    bool MessageOptionalRelationMissing(bool an);
    bool MessageRelationMissing(bool an);

    // The cached special types of the held version (null where the version does
    // not use the type).
    enum Sonderart : int {
        sa_Strecke,
        sa_Strecke_SO,
        sa_Punkt,
        sa_Punktobjekt,
        sa_direct_position,
        sa_Linie,
        sa_Flaeche,
        sa_gerades_Linienelement,
        sa_Streckenobjekt,
        sa_Netzbereich,
        sa_Teilabschnitt,
        sa_Strassenpunkt,
        sa_Strassenbezeichnung,
        sa_identisches_Netzteil,
        sa_Punktvermarkung,
        sa_Koerper,
        sa_Volumen,
        sa_Linienfunktion,
        sa_Linie_Flaechenelement,
        sa_Flaechenelement,
        sa_Linienelement_Spline,
        sa_Kreisbogen,
        sa_Knoten,
        sa_Kante,
        sa_Masche,
        sa_Objekt_ID,
        sa_Strassenpunkt_PO,
        sa_Strassenpunkt_PoB,
        sa_Strassenpunkt_TA,
        sa_Teilabschnitt_SO,
        sa_Teilabschnitt_Str,
        sa_Teilabschnitt_NB,
        sa_Teilabschnitt_IdNT,
        sa_isolierter_Knoten,
        sa_nicht_isolierter_Knoten,
        sa_Punktobjekt_Modell,
        sa_Linienobjekt_Modell,
        sa_Flaechenobjekt_Modell,
        sa_Volumenobjekt_Modell,
        sa_komplexe_Flaeche,
        sa_Abschnitt_oder_Ast,
        sa_Anzahl
    };
    Objektart const* GibSonderart(Sonderart art) const
    {
        return m_Sonderarten[art];
    }
    // The name of the key property of a key table: its own, else "Kennung".
    static Text KennungPropZuKeytable(Objektart const* art);

protected:
    bool KannVernichten() const override
    {
        return true;
    }

private:
    // A new adapter (ordinary: geoAdapter false). Owned by the caller, freed
    // with Vernichte.
    static XMLAdapter* Erzeuge();
    explicit XMLAdapter(bool geoAdapter);
    // A new reader with this adapter, which it then owns; null when no memory
    // could be had. Freed with XMLInputCvLoeschen (null is ignored).
    XMLEingabeKonverter* XMLInputCvErzeugen();
    void XMLInputCvLoeschen(XMLEingabeKonverter* leser);
    // The same for the multi-file reader and for the writer (the writer's pair
    // is defined with the writer, writer/XMLAdapterAusgabe.cpp).
    XMLMultiEingabeKonverter* XMLMultiInputCvErzeugen();
    void XMLMultiInputCvLoeschen(XMLMultiEingabeKonverter* leser);
    XMLAusgabeKonverter* XMLOutputCvErzeugen();
    void XMLOutputCvLoeschen(XMLAusgabeKonverter* schreiber);
    ~XMLAdapter() override;
    XMLAdapter(XMLAdapter const&) = delete;
    XMLAdapter& operator=(XMLAdapter const&) = delete;

    // ------------------------------------- property access in document terms
    // Set, add and remove a value under a document name: the GML identifier
    // attributes, "fid" and "kid" set the object identifier (set only); a base
    // name is mapped onto the older network model below 1.012 and through the
    // topology names; a GML name through the GML property names; every other
    // namespace is ignored. What the object refuses passes through.
    void S_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert);
    void H_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert);
    void L_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert);
    // The value as a document shows it under the name, and whether one is
    // given in the interval. EigenschaftFehlt for a base name the type lacks
    // (from 1.012 on).
    void E_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert, bool& gefunden, Datum const& von,
                       Datum const& bis) const;
    // Whether the property holds the value under the name.
    void P_Eigenschaft(Fachobjekt* objekt, Text const& name, AnyType& wert, bool& ergebnis, Datum const& von,
                       Datum const& bis) const;
    // The key and the long text of a key-table entry; nothing for other objects.
    void S_Kennung(Fachobjekt* objekt, Text const& kennung);
    void S_Langtext(Fachobjekt* objekt, Text const& text);

    enum Schreibart : int { sw_setzen, sw_hinzufuegen, sw_loeschen };
    void Schreibe(Schreibart art, Fachobjekt* objekt, Text const& name, AnyType& wert);
    // Renames the newer relation names of stretch objects and network areas
    // to the one relation of the older model; false for any other name.
    bool AlteNetzrelation(Objektart const* art, Text& lokal) const;
    // The GML identifier attributes, "fid" and "kid": names of the object identifier.
    bool IstKennungsname(Text const& name) const;
    // The property a topology element name stands for; other names unchanged.
    Text Topologiename(Text const& lokal) const;
    // The text of a derived name ("fid", "kid", "Kennung", "Objektklasse", the
    // GML identifier attributes); abgeleitet false for any other name.
    Text AbgeleiteterText(Fachobjekt* objekt, Text const& name, bool& abgeleitet) const;
    // The object's type has a property of that name.
    static bool KenntEigenschaft(Fachobjekt const* objekt, Text const& name);
    // The objects of a relation value that is not a list (a single value gives
    // its one object, when it resolves); false for any other value.
    static bool Mitglieder(AnyWert const* wert, Menge<PasIdentifizierer>& mitglieder);
    // The object is of the cached type or one of its subtypes.
    bool IstSonderart(Fachobjekt const* objekt, Sonderart art) const;
    // The held version is older than the network model of 1.012.
    bool VorNeuenNetzklassen() const;
    // The station name of a section ("beginnt_…", "endet_…") as the name of the
    // property of the road point its begin or end relation names, with that
    // point; false when the name is none or the relation names no point.
    bool Stationspunkt(Fachobjekt* abschnitt, Text const& lokal, Fachobjekt*& punkt, Text& eigenschaft) const;

    // -------------------------------------------------- property descriptions
    // The description of the property a document name stands for: the type's
    // own, or one the adapter makes once per name for the derived, GML and
    // XLink names and for elements named after key tables; null for a name of
    // another namespace. EigenschaftFehlt for a base name the type lacks. The
    // adapter's descriptions live as long as it does.
    void E_Eigenschaftsinfo(Objektart const* art, Text const& name, Text const& praefix, Text const& lokal,
                            Eigenschaft const*& eigenschaft);
    // Appends the names under which the type's properties appear in a document.
    void E_Eigenschaftsnamen(Objektart const* art, Liste<Text>& namen) const;

    // The kinds of description the adapter makes.
    enum Beschreibungsart : int { ba_kennung, ba_text, ba_verweis, ba_leer };
    // The description made for the name, made on first request.
    Eigenschaft const* Beschreibung(Text const& name, Beschreibungsart art, Objektart const* typ,
                                    Objektart const* ziel);
    bool IstSonderart(Objektart const* art, Sonderart sonderart) const;

    // ------------------------------------------------- objects from members
    // A new object of the type (Strecke_SO for Strecke below 1.012), moved into
    // ziel when given, counted in the statistics; null for a type the filter
    // excludes and while only counting. Owned by its dataset, or by the caller
    // when it is in none (Vernichte). What the type refuses passes through.
    // kennungFolgt: the caller gives the object its identifier at once, so
    // none is generated for it.
    Fachobjekt* ObjektErzeugen(Objektart const* art, Datenbestand* ziel, Statistik* statistik,
                               Objektartfilter const* filter, bool kennungFolgt = false) const;
    // The same by type name (without the namespace prefix when praefixWeg);
    // art, when given, is taken instead of the name. A name the version does
    // not know makes no catalogue type: it is counted while only counting and
    // otherwise refused with NichtInVIAKATVersion.
    Fachobjekt* ObjektErzeugen(Text const& name, Objektart const* art, Datenbestand* ziel, Statistik* statistik,
                               Objektartfilter const* filter, bool praefixWeg, bool kennungFolgt = false) const;
    // The object of a member element, made and filled, or the object its
    // wrapped child names by identifier; null when the element makes none.
    // umhuellt: the element is a member wrapper whose first child is the
    // object. A member that fails to fill is destroyed and its
    // InitializationError thrown on.
    Fachobjekt* ObjektErzeugen(XercesXML::DOMNode const& element, Datenbestand* ziel, Statistik* statistik,
                               Objektartfilter const* filter, bool umhuellt);
    // Counts one creation (or one member the filter skipped) of the type;
    // anzahl creations at once for a made object.
    void _Statistik(Objektart const* art, Text const& name, Fachobjekt* objekt, Statistik* statistik,
                    Objektartfilter const* filter, int anzahl = 1) const;
    // Fills the object from the child elements of its member element, each one
    // property; a failing property is reported and collected, and the walk goes
    // on. InitializationError (0xA0499001) when any failed. sperre, when given,
    // guards the step from one child to the next.
    bool ObjektInitialisieren(Fachobjekt* objekt, XercesXML::DOMNode const& element, Datenbestand* ziel,
                              Statistik* statistik, Objektartfilter const* filter, Sync::CriticalRegion* sperre);
    // The same from the member element at index element of a regular
    // recording: a property element of text alone is read from the recording,
    // any other is built by fabrik (alone, in a container of its own) and
    // read as above, so that both ways fill alike.
    bool ObjektInitialisieren(Fachobjekt* objekt, XercesXML::Aufzeichnung const& aufzeichnung, std::size_t element,
                              XercesXML::NodeFactory& fabrik, Datenbestand* ziel, Statistik* statistik,
                              Objektartfilter const* filter);
    // The end of filling: the post-load treatment, and InitializationError
    // when it or a property (fehler, the texts collected) failed.
    bool Abschliessen(Fachobjekt* objekt, Datenbestand* ziel, Text fehler);
    // The reader's post-load treatment of one object; a text names a problem.
    Text Nachbehandeln(Fachobjekt* objekt, Datenbestand* ziel);

    // ------------------------------------------------- property values
    // Reads one property element of a member into a value of the object: finds
    // the property the element names, converts its content by the property's
    // element type and stores it through the document-name setters.
    // References and geometry go to their readers. PropertyNotAvailable
    // (0xA0499001) for a name that describes no property; what the catalogue,
    // the value parsers and the setters refuse passes through.
    void EigenschaftswertHinzufuegen(Fachobjekt* objekt, Text const& name, XercesXML::DOMNode const& element,
                                     Statistik* statistik, Objektartfilter const* filter);
    // The property a property element names, as its readers need it.
    struct Eigenschaftsfund {
        Eigenschaft const* eigenschaft = nullptr;
        eTyp typ;
        Objektart const* ziel = nullptr;
        Text lokal;       // the name without its prefix
        Text arbeitsname; // the long-text property a key table's "Langtext" stands for
        bool uebergehen = false; // an element the type takes nothing from
    };
    // leer: the element has no content (only key tables ask).
    // PropertyNotAvailable as EigenschaftswertHinzufuegen.
    Eigenschaftsfund FindeEigenschaft(Fachobjekt* objekt, Text const& name, bool leer);
    Eigenschaftsfund FindeEigenschaftNeu(Fachobjekt* objekt, Text const& name, bool leer);
    // EigenschaftswertHinzufuegen for an element of text alone, given as its
    // content: false, and nothing done but the lookup (into f), for a
    // reference or a geometry, which read the element itself.
    bool EigenschaftswertAusText(Fachobjekt* objekt, Text const& name, std::string const& inhalt,
                                 Eigenschaftsfund& f);
    // EigenschaftswertHinzufuegen with the property found.
    void EigenschaftswertLesen(Fachobjekt* objekt, Text const& name, XercesXML::DOMNode const& element,
                               Eigenschaftsfund const& f, Statistik* statistik, Objektartfilter const* filter);
    void EinfachenWertSetzen(Fachobjekt* objekt, Text const& name, Eigenschaftsfund const& f,
                             std::string const& inhalt);

    // One property element while it is read, as its readers share it.
    struct Eigenschaftselement {
        Fachobjekt* objekt;
        Text const& name;
        XercesXML::DOMNode const& element;
        Statistik* statistik;
        Objektartfilter const* filter;
        Eigenschaft const* eigenschaft; // null for an entry element of the object itself
        Objektart const* ziel;          // the related type of a relation
        Text lokal;                     // the name without its prefix
    };
    // The readers of relation values (element type 18): references to domain
    // objects, and to entries of key tables and enumerations.
    void VerweisLesen(Eigenschaftselement const& e);
    void SchluesselverweisLesen(Eigenschaftselement const& e);
    // A related type whose entries SchluesselverweisLesen reads: a key table
    // or an enumeration.
    static bool IstSchluesselziel(Objektart const* ziel);
    // The three forms of a reference to a domain object.
    // klasse: the class the element declares ("Objektklasse"), or empty.
    void VerweisPerAttribut(Eigenschaftselement const& e, Text const& verweis, Text const& klasse);
    // A property element of a recorded member, without elements inside, of
    // the relation f: read from the recording as VerweisLesen reads it from
    // its element when it is a reference by xlink:href with no attribute but
    // its declared class. False, and nothing read, for any other.
    bool VerweisAusAufzeichnung(Fachobjekt* objekt, Text const& name, XercesXML::Aufzeichnung const& aufzeichnung,
                                std::size_t element, Eigenschaftsfund const& f, Statistik* statistik,
                                Objektartfilter const* filter);
    void VerweisEingebettet(Eigenschaftselement const& e, XercesXML::DOMNode const& kind);
    void VerweisPerInhalt(Eigenschaftselement const& e);
    // Attaches the referenced object, one-sided or both-sided.
    void HaengeVerweisAn(Eigenschaftselement const& e, Fachobjekt* ziel);
    // The symbol object a URN names ("Klasse.Kennung" behind its namespace),
    // found or made; false when the URN names none.
    bool SymbolPerUrn(Eigenschaftselement const& e, Text const& verweis);
    // Begins with "urn:" (in any letter case) and has more behind it.
    static bool IstUrn(Text const& verweis);
    // The entry of a key table named by a URN, an embedded entry element, or
    // (UML-modelled versions) the bare key; found or made, or null.
    Fachobjekt* EintragPerUrn(Eigenschaftselement const& e, Text const& verweis);
    Fachobjekt* EintragEingebettet(Eigenschaftselement const& e);
    Fachobjekt* EintragPerSchluessel(Eigenschaftselement const& e);
    // Held around the readers that change objects other than the one being
    // filled, and around the key-table references; process-wide.
    static Sync::CriticalRegion& Referenzsperre();
    // The reader of geometry values (element type 19). direktGeprueft: the
    // element's recording has shown that GeometrieDirektAbleiten declines it.
    void GeometrieLesen(Eigenschaftselement const& e, bool direktGeprueft = false);
    // GeometrieDirektAbleiten for a property element of a recorded member
    // (the property f, a geometry), read from the recording: abgeleitet, or
    // abgelehnt where the DOM's way declines as well, or umweg where only its
    // DOM can tell (or the way is switched off); nothing changed unless
    // abgeleitet.
    enum class Aufzeichnungsweg { abgeleitet, abgelehnt, umweg };
    Aufzeichnungsweg GeometrieAusAufzeichnung(Fachobjekt* objekt, Eigenschaftsfund const& f,
                                              XercesXML::Aufzeichnung const& aufzeichnung, std::size_t element,
                                              Statistik* statistik, Objektartfilter const* filter);
    // What the GML readers read of an element, over its DOM or its member's
    // recording alike (reader/Gmlzugriff.h).
    template <class Knoten>
    struct Gmlzugriff;
    // The geometry mode of the adapter, decided at the first embedded geometry
    // (0 read into the attribute, 1 through the geometry adapter, which is
    // then made).
    int Geometriemodus();
    // The geometry of the object's attribute the property's unit names (for
    // a unit that names no kind, the attribute that holds one), copied,
    // reduced and set as the property's value.
    void UebernimmGeometrie(Eigenschaftselement const& e, Fachobjekt* quelle);
    // The unit whose rule derives the geometry of a value read in place: the
    // property's own, or, where it names no kind of geometry, the kind of the
    // GML the value was read from, by the objects it names (a multiple unit
    // for several).
    int Geometrieeinheit(Eigenschaft const* eigenschaft, AnyWert const* wert) const;
    // After a geometry value was read in place during a load: when nothing
    // else can refer to its objects, its geometry is derived and they are
    // destroyed.
    void RaeumeGeometrieAuf(Eigenschaftselement const& e, XercesXML::DOMNode const& geometrie);
    // A point, a curve of straight segments, a line string or a multi-curve of
    // one of them whose objects RaeumeGeometrieAuf would free at once: its geometry straight from the elements, counted as
    // the objects would be; false, and nothing changed, where it takes the
    // objects to know the value.
    bool GeometrieDirektAbleiten(Eigenschaftselement const& e, XercesXML::DOMNode const& geometrie,
                                 Text const& gmlname);
    // Whether a geometry element of that name in the property of an object
    // of that type may be derived straight from its elements; its content
    // decides the rest (GeometrieDirektAbleiten). Cheap: asks the element
    // nothing.
    bool GeometrieDirektMoeglich(Eigenschaft const* eigenschaft, Objektart const* art, Text const& gmlname) const;
    // XMLEingabeKonverter::RepariertGeometrie, worked out once per type.
    bool RepariertGeometrieGemerkt(Objektart const* art) const;
    // Whether storing a copy of the geometry the object's property holds
    // (Fachobjekt::Setze, as the geometry repair does) would leave the object
    // as it is: the copy equals the geometry, and the write would refuse
    // nothing, record nothing and change no flag. What the property decides
    // is found once per type: the slot index of a property whose writes may
    // be so, else Fachobjekt::kKeinePosition.
    static unsigned int GeometriekopieIndex(Objektart const* art, Eigenschaft const* eigenschaft);
    static bool GeometriekopieLaesstGleich(Fachobjekt const* objekt, unsigned int index);
    // The first pos, coordinates or posList element of a Point; invalid without one.
    static XercesXML::DOMNode LageVon(XercesXML::DOMNode const& point);
    // The two or three numbers of a pos element, read as getPos reads them.
    int LiesPosZahlen(XercesXML::DOMNode const& element, double (&werte)[3]);
    // Counts the objects of several special types in the statistics as made,
    // as making them through ObjektErzeugen would, under one lock; a count of
    // 0 counts nothing.
    struct Erzeugte {
        Sonderart art;
        std::size_t anzahl;
    };
    void ZaehleErzeugte(Statistik* statistik, Erzeugte const* erzeugte, std::size_t n) const;
    // Off only for tests that compare the direct way with the objects' way.
    static bool s_bDirektAbleiten;
    // Off only for tests that compare filling from recorded members with
    // filling from their DOM.
    static bool s_bAufgezeichnetFuellen;
    // The values derived so since the process began; for the tests, which
    // check which forms take the direct way.
    static std::atomic<unsigned> s_nDirektAbgeleitet;
    // The same for the recording's way: off only for the tests that compare
    // it with the DOM's; the values it derived.
    static bool s_bGeometrieAusAufzeichnung;
    static std::atomic<unsigned> s_nAusAufzeichnungAbgeleitet;
    // The element or one inside it refers elsewhere (xlink:href); the gml:id
    // each of them carries is appended to ids.
    bool GmlMitBezuegen(XercesXML::DOMNode const& element, std::vector<Text>& ids) const;
    // A load that repairs its geometry at the end reads positions in place:
    // they can then be compact positions from the start, as the repair
    // derives the same geometry from them. allein: for a value that no other
    // member can reach (the direct derivation), which workers may read too.
    bool KompaktBisZurReparatur(bool allein = false) const;
    // Makes the position object, its systems set, the new point's compact
    // position and destroys it; false, and nothing changed, when the point
    // has a position already or positions stay objects.
    bool PositionKompakt(Fachobjekt* punkt, Fachobjekt* position);
    // The content text of an element in the kernel's text form.
    static Text Inhalt(XercesXML::DOMNode const& element);

    // The switches of the reader that owns the adapter: objects that are only
    // referenced are made; the document writes each relation on one side.
    // Both false without a reader.
    bool LeserErzeugtReferenzierte() const;
    bool LeserRelationenEinseitig() const;

    // Fills the fixed vocabulary once per process; force fills it again.
    static void InitialisiereKonstanten(bool force);
    // The 36 qualified property names from the base prefix.
    void BelegeNamen();
    void LeiteGmlAb();
    void LeiteXlinkAb();
    // The prefix text of a namespace: its prefix and ":", or empty.
    Text PraefixText(XmlNamespace ns) const;

    // Makes the adapter hold the vocabulary of the version. VersionUngueltig
    // (0xA0492010) for a version without schema model; nothing changes then.
    void SetzeVIAKATVersion(Version const& version);
    // The table of symbolic object types of the version: a type of the network
    // and inventory classes to the symbol type that stands for it.
    static void InitialisiereSymbolischeTabelle(Symboltabelle& tabelle, Version const& version);
    // The name of the property that holds the long text of a key-table entry of
    // the object's type; worked out once per type.
    Text LangtextPropZuKeytable(Fachobjekt const* objekt);
    Text LangtextPropZuKeytable(Objektart const* art);
    void FuelleSonderarten();

    // ------------------------------------------------- GML coordinates
    // The reference systems an srsName names: the catalogue codes of the datum
    // and the coordinate system, and the horizontal and height systems.
    struct Bezugssysteme {
        Text datum;
        Text system;
        eKoordRefSys horizontal;
        eKoordRefSys hoehe;
    };
    static Bezugssysteme LeiteBezugssystemeAb(Text const& srsName);
    // Enters the systems into a compact position; codes it refuses are ignored.
    static void TrageSystemeEin(Koordinate& position, Bezugssysteme const& systeme);

    // One position from the text of a position: two or three numbers separated
    // by cs with dezimal as decimal mark; erwartet is the number count the
    // element announces (-1: any). A compact position (Koordinate) owned by
    // the caller (Vernichte). InitializationError 0xA0499010 for a text without
    // numbers, a wrong count or a number that is none.
    VerdilObjekt* initCoo(Text text, Statistik& statistik, Objektartfilter const* filter, Text const& cs,
                          Text const& dezimal, int erwartet);
    // The same over a text in place, with the separators as characters.
    // A position object is made in ziel when given.
    VerdilObjekt* LiesPosition(std::string_view text, char trenner, char komma, int erwartet,
                               Statistik& statistik, Objektartfilter const* filter, Datenbestand* ziel = nullptr);
    // The position of these numbers as LiesPosition makes it.
    VerdilObjekt* NeuePosition(double const (&werte)[3], int anzahl, Statistik& statistik,
                               Objektartfilter const* filter, Datenbestand* ziel);
    // Sets the numbers of a new position object; destroys it when that fails.
    static void SetzeZahlen(Fachobjekt* position, double const (&werte)[3], int anzahl);
    // The two or three numbers of such a text into werte; their count.
    int LiesZahlen(std::string_view text, char trenner, char komma, int erwartet, double (&werte)[3]);
    // A list whose points get compact positions at once (see
    // KompaktBisZurReparatur) reads its positions as compact ones: the
    // position objects would be made only to be read back and destroyed.
    bool PositionenDirektKompakt(Datenbestand* ziel, Objektartfilter const* filter, bool allein = false) const;
    // The compact position that a position object of these numbers and
    // systems in ziel would give its point; owned by the caller (Vernichte).
    VerdilObjekt* KompaktePosition(double const (&werte)[3], int anzahl, Bezugssysteme const& systeme,
                                   Datenbestand* ziel);
    // The same as values: the numbers and the stored systems of that position.
    struct Kompaktwert {
        double x, y;
        float z;
        char hoehensystem;
        uint16_t koordRefSys;
    };
    Kompaktwert KompaktePositionswerte(double const (&werte)[3], int anzahl, Bezugssysteme const& systeme,
                                       Datenbestand* ziel);
    // The position of a pos element; its srsName attribute replaces srsName.
    VerdilObjekt* getPos(XercesXML::DOMNode const& element, Statistik& statistik,
                         Objektartfilter const* filter, Text& srsName);
    // The whole content of a posList (posList true) or coordinates element as
    // one position.
    VerdilObjekt* getCoo(XercesXML::DOMNode const& element, Statistik& statistik,
                         Objektartfilter const* filter, bool posList);
    // One position per tuple of a posList or coordinates element, in document
    // order, appended to aus with the systems of the srsName (or the element's
    // own). The positions are the caller's; a position object carries one pin
    // for the caller, who holds it by its address among those made after it.
    // direkt: compact positions as PositionenDirektKompakt allows.
    void getCoordinates(std::vector<VerdilObjekt*>& aus, XercesXML::DOMNode const& element,
                        Statistik& statistik, Objektartfilter const* filter, Text& srsName,
                        Datenbestand* ziel, bool posList, bool direkt = false);
    // How the tuples of a posList (posList true) or coordinates element are
    // written: its srsName (the element's own, else srsName), the numbers per
    // tuple (-1 any), the announced count (-1 none) and the separators.
    // InitializationError 0xA0499010 for an invalid dimension or count.
    struct Tupelform {
        Text srs;
        int tupel;
        int angekuendigt;
        char cs, ts, komma;
    };
    Tupelform TupelformVon(XercesXML::DOMNode const& element, Text const& srsName, bool posList);
    // Takes the numbers of one tuple after the other.
    struct Tupelziel {
        virtual void Nimm(double const (&werte)[3], int anzahl) = 0;

    protected:
        ~Tupelziel() = default;
    };
    // Reads the element's tuples in one pass over its text, each as LiesZahlen
    // reads it, into ziel; their count. Throws as LiesZahlen does, with the
    // tuples before the faulty one taken.
    std::size_t LiesTupel(XercesXML::DOMNode const& element, Tupelform const& form, Tupelziel& ziel);
    // The tuple walk over a text in any form; the text's white space is
    // turned into blanks where it separates tuples.
    std::size_t LiesTupeltext(std::string& inhalt, Tupelform const& form, Tupelziel& ziel);
    // The same for a text of numbers separated by white space, tupel of them
    // in each tuple.
    std::size_t LiesZahlenfolge(std::string_view text, int tupel, Tupelziel& ziel);
    // LeiteBezugssystemeAb, worked out once per srsName of the adapter; lent
    // by the adapter for its lifetime.
    Bezugssysteme const& BezugssystemeVon(Text const& srsName);
    [[noreturn]] void WirfInhaltsfehler(Text const& meldung);

    // ------------------------------------------------- GML geometry
    // The readers of embedded GML geometry and topology. Every object they make
    // goes into the dataset of the object it belongs to; what they read is
    // attached to the owner by the readers themselves. Failures are
    // InitializationError: 0xA0499009 an element the dispatch does not take,
    // 0xA0499010 faulty GML, 0xA0499001 a reference of the wrong type or an
    // object that cannot be made. Objects made before a failure stay.

    // Chooses the reader by the element's local name. A geometry adapter
    // without owner makes a carrier object in its scratch dataset and hands it
    // back through eigner. statistik may be null.
    void EigenschaftswertGMLHinzufuegen(Fachobjekt*& eigner, Text const& eigenschaft, Text const& name,
                                        XercesXML::DOMNode const& element, Statistik* statistik,
                                        Objektartfilter const* filter, char const* standardSrs,
                                        char const* ersatzname);
    // Point or MultiPoint; the Punkt of a single Point (lent by its dataset),
    // null in value mode or when the filter holds Punkt.
    Fachobjekt* EigenschaftswertPointHinzufuegen(bool multi, Fachobjekt* eigner, Text const& eigenschaft,
                                                 XercesXML::DOMNode const& element, Statistik& statistik,
                                                 Objektartfilter const* filter, Datenbestand* ziel,
                                                 bool anhaengen);
    // One Point element; srsMulti is the srsName of its MultiPoint.
    Fachobjekt* LiesPoint(Fachobjekt* eigner, Text const& eigenschaft, XercesXML::DOMNode const& element,
                          Statistik& statistik, Objektartfilter const* filter, Datenbestand* ziel,
                          bool anhaengen, Text const& srsMulti);
    Fachobjekt* EigenschaftswertNodeHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                XercesXML::DOMNode const& element, Statistik& statistik,
                                                Objektartfilter const* filter, bool isoliert);
    // Curve or MultiCurve; the Linie of a single Curve, or null.
    Fachobjekt* EigenschaftswertCurveHinzufuegen(bool multi, Fachobjekt* eigner, Text const& eigenschaft,
                                                 XercesXML::DOMNode const& element, Statistik& statistik,
                                                 Objektartfilter const* filter, char const* standardSrs,
                                                 char const* ersatzname, bool anhaengen);
    Fachobjekt* EigenschaftswertLineStringHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                      XercesXML::DOMNode const& element, Statistik& statistik,
                                                      Objektartfilter const* filter, char const* standardSrs,
                                                      char const* ersatzname, bool anhaengen);
    // The three segment readers read one segment into the Linie linie.
    void EigenschaftswertLineStringSegmentHinzufuegen(Fachobjekt* linie, Text const& eigenschaft,
                                                      XercesXML::DOMNode const& element, Statistik& statistik,
                                                      Objektartfilter const* filter, Text const& srsName);
    void EigenschaftswertArcHinzufuegen(Fachobjekt* linie, Text const& eigenschaft,
                                        XercesXML::DOMNode const& element, Statistik& statistik,
                                        Objektartfilter const* filter, Text const& srsName);
    void EigenschaftswertCubicSplineHinzufuegen(Fachobjekt* linie, Text const& eigenschaft,
                                                XercesXML::DOMNode const& element, Statistik& statistik,
                                                Objektartfilter const* filter, Text const& srsName);
    Fachobjekt* EigenschaftswertEdgeHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                XercesXML::DOMNode const& element, Statistik& statistik,
                                                Objektartfilter const* filter);
    // Polygon or MultiSurface; the last Flaechenelement of a single Polygon.
    Fachobjekt* EigenschaftswertPolygonHinzufuegen(bool multi, Fachobjekt* eigner, Text const& eigenschaft,
                                                   XercesXML::DOMNode const& element, Statistik& statistik,
                                                   Objektartfilter const* filter, char const* standardSrs,
                                                   char const* ersatzname, bool anhaengen);
    Fachobjekt* EigenschaftswertFaceHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                XercesXML::DOMNode const& element, Statistik& statistik,
                                                Objektartfilter const* filter);
    Fachobjekt* EigenschaftswertSolidHinzufuegen(bool multi, Fachobjekt* eigner, Text const& eigenschaft,
                                                 XercesXML::DOMNode const& element, Statistik& statistik,
                                                 Objektartfilter const* filter, char const* standardSrs);
    Fachobjekt* EigenschaftswertTopoSolidHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                     XercesXML::DOMNode const& element, Statistik& statistik,
                                                     Objektartfilter const* filter);
    // A point from a pointProperty or pointRep (reference or inline Point) or a
    // bare pos; lent by its dataset.
    Fachobjekt* getPoint(Text const& eigenschaft, XercesXML::DOMNode const& element, Statistik& statistik,
                         Objektartfilter const* filter, Text& srsName, Datenbestand* ziel);
    // A straight element from a to b, appended to the Linie linie.
    void appLineStringSegment(Fachobjekt* linie, Fachobjekt* a, Fachobjekt* b, Statistik& statistik,
                              Objektartfilter const* filter);
    // Enters the two catalogue codes into every position of the object's points.
    void SrsEintragen(Fachobjekt* objekt, Text const& datum, Text const& system);
    // The catalogue codes of the systems into every compact position the
    // relation of the object holds (written back in place).
    static void TrageCodesEin(Fachobjekt* objekt, Text const& relation, Bezugssysteme const& codes);

    // The six properties whose element holds the object it points to.
    void EigenschaftswertObjekt_IDHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                              XercesXML::DOMNode const& kind, Statistik& statistik,
                                              Objektartfilter const* filter);
    void EigenschaftswertStrassenbezeichnungHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                        XercesXML::DOMNode const& kind, Statistik& statistik,
                                                        Objektartfilter const* filter);
    void EigenschaftswertStrassenpunktHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                  XercesXML::DOMNode const& kind, Statistik& statistik,
                                                  Objektartfilter const* filter);
    void EigenschaftswertTeilabschnittHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                  XercesXML::DOMNode const& kind, Statistik& statistik,
                                                  Objektartfilter const* filter);
    void EigenschaftswertIdentischesNetzteilHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                        XercesXML::DOMNode const& kind, Statistik& statistik,
                                                        Objektartfilter const* filter);
    void EigenschaftswertPunktvermarkungHinzufuegen(Fachobjekt* eigner, Text const& eigenschaft,
                                                    XercesXML::DOMNode const& kind, Statistik& statistik,
                                                    Objektartfilter const* filter);

    // Shared rules of the GML readers (XMLAdapterGeometrie.cpp).
    [[noreturn]] void WirfGmlFehler(Text const& meldung, unsigned int code);
    // Value mode: the version is UML-modelled and the geometry mode is not 0.
    bool IstWertmodus() const;
    // The element's GML id (either form); empty for a geometry adapter.
    Text GmlIdVon(XercesXML::DOMNode const& element) const;
    Text HrefVon(XercesXML::DOMNode const& element) const;
    // The element's own srsName, else its multi element's, else the default.
    Text SrsVon(XercesXML::DOMNode const& element, Text const& srsMulti, char const* standardSrs) const;
    // The object a reference names, which must be of the cached type (else the
    // wrong-type failure with the phrase); null when nothing was found and
    // streng is false.
    Fachobjekt* GmlVerweis(Text const& verweis, Sonderart art, char const* phrase);
    // The object the element's GML id names, or null without id. Null as well
    // when an earlier element with the same id has read that object already: a
    // document that gives one id twice gets a new object for the later element
    // instead of filling the first one twice (on two worker threads at once).
    Fachobjekt* GmlIdentitaet(XercesXML::DOMNode const& element, Sonderart art, char const* phrase);
    // True for the first element that reads the object by its id.
    bool BeanspruchePerId(Fachobjekt const* objekt);
    // A new object of the cached type, moved into ziel when given; null when
    // the filter or the counting mode suppresses it.
    Fachobjekt* GmlNeu(Sonderart art, Datenbestand* ziel, Statistik& statistik,
                       Objektartfilter const* filter);
    // Adds ergebnis to the owner: under the override, else under dargestellt
    // when the geometry mode is not 0, else under the property read; marked as
    // a geometry component in mode 0 when markieren is set.
    void GmlAnhaengen(Fachobjekt* eigner, Fachobjekt* ergebnis, Text const& eigenschaft,
                      char const* ersatzname, QName dargestellt, bool markieren);
    // One Curve element; alsGlied: a member of a MultiCurve, whose missing
    // segments are only reported.
    Fachobjekt* LiesCurve(Fachobjekt* eigner, Text const& eigenschaft, XercesXML::DOMNode const& element,
                          Statistik& statistik, Objektartfilter const* filter, char const* standardSrs,
                          char const* ersatzname, bool anhaengen, Text const& srsMulti, bool alsGlied);
    // The Linie of a curve or line string, found by id or made in the owner's
    // dataset; null with unterdrueckt set when the filter holds Linie.
    Fachobjekt* GmlLinie(Fachobjekt* eigner, XercesXML::DOMNode const& element, Statistik& statistik,
                         Objektartfilter const* filter, bool& unterdrueckt);
    // One new Punkt per position of a posList or coordinates element, between
    // mindestens and hoechstens of them (else the message). Each point carries
    // one pin for the caller (Gml::Fixierte takes them over).
    std::vector<Fachobjekt*> LiesPunktliste(Fachobjekt* linie, Text const& eigenschaft,
                                            XercesXML::DOMNode const& liste, Statistik& statistik,
                                            Objektartfilter const* filter, Text const& srsName,
                                            std::size_t mindestens, std::size_t hoechstens,
                                            char const* meldung);
    // A new segment object of the type, appended to the Linie.
    Fachobjekt* GmlSegment(Fachobjekt* linie, Sonderart art, char const* klasse, Statistik& statistik,
                           Objektartfilter const* filter);
    void GmlSetzeBezug(Fachobjekt* objekt, QName name, Fachobjekt* ziel);
    Fachobjekt* LiesPolygon(Fachobjekt* eigner, Text const& eigenschaft, XercesXML::DOMNode const& element,
                            Statistik& statistik, Objektartfilter const* filter, char const* standardSrs,
                            char const* ersatzname, bool anhaengen, Text const& srsMulti);
    // One exterior (index 0) or interior (1) ring into the surface element.
    void LiesRing(Fachobjekt* flaeche, Text const& eigenschaft, XercesXML::DOMNode const& rand, int index,
                  Datenbestand* bestand, Statistik& statistik, Objektartfilter const* filter,
                  Text const& srsName);
    Fachobjekt* LiesSolid(Fachobjekt* eigner, Text const& eigenschaft, XercesXML::DOMNode const& element,
                          Statistik& statistik, Objektartfilter const* filter, char const* standardSrs,
                          Text const& srsMulti);
    // A new part object (ring lines, line function); the class message when
    // none can be made.
    Fachobjekt* GmlTeil(Sonderart art, char const* klasse, Datenbestand* bestand, Statistik& statistik,
                        Objektartfilter const* filter);
    void GmlSetzeBezugHinzu(Fachobjekt* objekt, QName name, Fachobjekt* ziel);
    // Topology: the object found by id or made, the links of one kind (the
    // first element of that name in the subtree and its like-named siblings),
    // and the attachment to the owner.
    Fachobjekt* TopologieObjekt(Fachobjekt* eigner, XercesXML::DOMNode const& element, Sonderart art,
                                char const* phrase, char const* meldung, Statistik& statistik,
                                Objektartfilter const* filter);
    template <class Lies>
    void GmlVerknuepfe(Fachobjekt* objekt, XercesXML::DOMNode const& element, std::string const& link,
                       Sonderart zielart, char const* phrase, std::string const& eingebettet, Lies lies,
                       QName relation, QName alternativ);
    void TopologieAnhaengen(Fachobjekt* eigner, Fachobjekt* objekt, QName dargestellt);
    // A nested object of the cached type; PropertyNotAvailable 0xA0499005 with
    // the class message when none can be made.
    Fachobjekt* NeuesTeilobjekt(Sonderart art, char const* klasse, Statistik& statistik,
                                Objektartfilter const* filter);
    // Bounds the nesting of GML readers on one thread: nested topology could
    // otherwise exhaust the stack.
    class Verschachtelung {
    public:
        explicit Verschachtelung(XMLAdapter& adapter);
        ~Verschachtelung();
        Verschachtelung(Verschachtelung const&) = delete;
        Verschachtelung& operator=(Verschachtelung const&) = delete;
    };
    // Reference systems of a position object (non-compact positions).
    void SrsAnPosition(Fachobjekt* position, Bezugssysteme const& systeme);
    // The value of in_coord_ref_system for a pair of systems, from the
    // adapter's key dataset; the lock of the reference systems held.
    void GeteiltesReferenzsystem(eKoordRefSys horizontal, eKoordRefSys hoehe, AnyType& wert);
    // The key object of that pair that serves again; null when a new one is
    // due. The lock of the reference systems held.
    Fachobjekt* GeteiltesBezugsobjekt(eKoordRefSys horizontal, eKoordRefSys hoehe);
    // A new Punkt for a position read from a list, in the Linie's dataset; a
    // position object comes with the pin getCoordinates gave it, which goes.
    // direkt: the position is a compact one read in place of a position
    // object, which the statistics count as made.
    Fachobjekt* PunktAusPosition(VerdilObjekt* position, Datenbestand* ziel, Statistik& statistik,
                                 Objektartfilter const* filter, bool direkt = false);

    // The services of the property reader the GML readers use
    // (XMLAdapterGmlDienste.cpp).
    Fachobjekt* GmlErzeuge(Objektart const* art, Datenbestand* ziel, Statistik& statistik,
                           Objektartfilter const* filter);
    Fachobjekt* GmlLokal(Text const& id);
    // The object of a noted identifier, made now (outside the lock of the
    // local identifiers); null when the identifier is not noted.
    Fachobjekt* Verwirkliche(Text const& id) const;
    // Counts one object of the type as made.
    void ZaehleGemacht(Objektart const* art, Text const& name, Statistik* statistik, int anzahl = 1) const;
    // The same under the type's own name.
    void ZaehleGemacht(Objektart const* art, Statistik* statistik) const;
    // The same with the statistics' region held.
    void ZaehleGemachtGesperrt(Objektart const* art, Text const& name, Statistik& statistik, int anzahl) const;
    void ZaehleGemachtGesperrt(Objektart const* art, Statistik& statistik, int anzahl) const;
    void GmlLokalSetzen(Fachobjekt* objekt, Text const& id);
    Fachobjekt* GmlUri(Text const& verweis);
    void GmlSetze(Fachobjekt* objekt, Text const& name, AnyType& wert);
    void GmlHinzu(Fachobjekt* objekt, Text const& name, AnyType& wert);
    void GmlKennung(Fachobjekt* objekt, Text const& kennung);
    void GmlLangtext(Fachobjekt* objekt, Text const& text);
    void GmlInitialisiere(Fachobjekt* objekt, XercesXML::DOMNode const& element, Datenbestand* ziel,
                          Statistik& statistik, Objektartfilter const* filter);
    void GmlSetzeKoordinate(Fachobjekt* punkt, Koordinate const& position);
    void GmlDatum(Datenbestand* bestand, Text const& datum, AnyType& wert);
    void GmlSystem(Datenbestand* bestand, Text const& system, AnyType& wert);
    void GmlReferenzsystem(Datenbestand* bestand, eKoordRefSys horizontal, eKoordRefSys hoehe, AnyType& wert);

    XmlNamespace m_eDefaultNamespace;
    std::map<XmlNamespace, Liste<Text>> m_NamespacePrefixe;
    std::map<Text, XmlNamespace> m_PrefixNamespaces;
    std::map<XmlNamespace, Text> m_NamespaceNamen;
    std::map<std::string, Text> m_GeometrieEigenschaften;
    std::map<std::string, Text> m_TopologieEigenschaften;
    std::map<Objektart const*, Text> m_UrnNamespaces;
    std::map<Objektart const*, Text> m_LangtextEigenschaften;
    mutable std::map<Objektart const*, bool> m_RepariertGeometrie; // under m_Cachesperre
    std::unordered_map<std::string, Bezugssysteme> m_BezugssystemeNachSrs; // under m_Cachesperre
    Symboltabelle m_SymbolischeTabelle;
    // Made for derived property names; owned unless protected.
    std::map<Text, Eigenschaft*> m_AbgeleiteteEigenschaften;
    // Names the state of everything a property lookup reads (namespaces,
    // prefixes, version): a new number, never used before by any adapter,
    // whenever that changes, so that lookups remembered under another number
    // are not taken.
    std::uint64_t m_nNamensstand = 0;
    void NeuerNamensstand();
    XMLEingabeKonverter* m_pEingabeKonverter; // the reader that owns this adapter, or null

    // The document-local identifiers (reader/Kennungstabelle.h), made with the
    // first entry; under the lock of the local identifiers.
    std::unique_ptr<Kennungstabelle> m_pLokaleIds;
    // Entered while in no dataset (under the same lock; emptied with it).
    mutable std::size_t m_nOhneBestandEingetragen = 0;
    void ZaehleOhneBestand(Fachobjekt const* objekt) const;
    // The objects whose id the document gives more than once, and those of
    // them a geometry element has read by its id (both under the lock of the
    // local identifiers; emptied with them). The flag spares documents without
    // such ids the lock. By handle: between the scan and the fill an object may
    // leave memory and come back at another address.
    std::set<PasIdentifizierer> m_setMehrfachVergeben;
    std::set<PasIdentifizierer> m_setPerIdGelesen;
    std::atomic<bool> m_bMehrfachVergeben{false};
    // What the references of the document and repeated identifiers can name,
    // as keys of their text without regard to letter case (under the lock of
    // the local identifiers while the scan enters them; sorted when complete).
    // Two texts that share a key only keep an object for the repair.
    std::vector<uint64_t> m_vVerweisziele;
    bool m_bVerweiszieleVollstaendig = false;

    // Guards the caches that the reader's worker threads fill: the adapter's
    // descriptions and the long-text properties of key tables.
    mutable Sync::CriticalRegion m_Cachesperre;
    // Guards the decision of the geometry mode, the making of the geometry
    // adapter and each read through it: the geometry adapter holds one scratch
    // dataset at a time, made and destroyed for each value it reads.
    Sync::CriticalRegion m_Geometriesperre;

    Text m_strResourceIdentifier;
    Text m_strPrefix0, m_strPrefix1, m_strPrefix2, m_strPrefixGml, m_strPrefixGml32;
    Text m_strGmlIdAttribut, m_strGml32IdAttribut;
    // Per adapter, so that two documents read at once on two threads each see
    // the identifier attributes of their own GML prefix.
    std::string m_stl_GmlId, m_stl_Gml32Id;
    std::string m_stlGmlName, m_stlGml32Name;
    Text m_strPrefixXlink;
    std::string m_stlXlinkHref;
    std::u16string m_xmlXlinkHref; // the same as Xerces-C string, for recorded members

    Version m_Version;
    Umgebung* m_pUmgebung;
    Datenbestand* m_pDatenbestand;           // not owned
    XMLAdapter* m_pGeoAdapter;               // owned
    XMLAdapter* m_pElternAdapter;            // not owned
    Datenbestand* m_pGeoDatenbestand;        // owned
    Datenbestand* m_pSchluesselDatenbestand; // owned
    // The reference-system objects of the key dataset, one per pair of
    // horizontal and height system: the key dataset is the adapter's own, and
    // its objects are equal for equal pairs, so positions share them.
    std::map<std::pair<eKoordRefSys, eKoordRefSys>, PasIdentifizierer> m_Bezugsobjekte;
    // The systems a point's compact position gets from a position object of
    // the pair, read back once through that key object (null without one).
    struct KompakteSysteme {
        PasIdentifizierer bezug;
        char hoehensystem;
        uint16_t koordRefSys;
    };
    std::map<std::pair<eKoordRefSys, eKoordRefSys>, KompakteSysteme> m_KompakteSysteme;
    bool m_bGeoAdapter;
    // 2 undecided, 1 through the geometry adapter, 0 itself. Decided once,
    // under the geometry region; a decided 0 is read without it.
    std::atomic<int32_t> m_nGeometrieModus;
    bool m_bMeldungOptionaleRelation;
    bool m_bMeldungRelation;
    bool m_bNurZaehlen;
    // The lines ZaehleGemacht found in the remembered statistics, by type;
    // under the statistics' region.
    struct Statistikplatz {
        Objektart const* art;
        Statistik::value_type* zeile;
        bool eigenerName; // the line is the type's own name's
    };
    Statistik* m_pGemerkteStatistik = nullptr;
    mutable Statistikplatz m_Statistikplaetze[64] = {};
    Text m_QNamen[q_Anzahl];
    Objektart const* m_Sonderarten[sa_Anzahl];
};

} // namespace Verdil
