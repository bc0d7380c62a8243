#pragma once
// The reader of the XML/GML exchange encoding: a VIAKATObjektmenge document, a
// WFS FeatureCollection of the standard's objects, or an OGC exception report a
// server sent instead of data. It reads over one input (file, text buffer or any
// other input), detects the schema version and the code-list version from the
// header, and loads the document in three passes (count, create one object per
// document-local identifier, fill) into a new dataset; afterwards it repairs
// geometry and reports a load diagnosis.
//
// The reader owns its adapter, its SAX reader and the header nodes; the input
// stays the host's. Datasets it creates are handed to the caller. A reader is
// used by one thread at a time; its passes may hand work to worker threads.

#include "EingabeKonverter.h"
#include "XMLAdapter.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace XercesXML {
class Aufzeichnung;
class DOMNode;
class SAXReader;
class AbstractInputSource;
class Vorabscanner;
} // namespace XercesXML

namespace Verdil {

class Eigenschaft;
struct Vorabfunde;
class Fachmodell;
class Geometrie;
class TaskControl;
class XercesXMLErrorHandler;
enum eElementtyp : int;
enum eMetadaten : int;
enum eAusnTyp : uint32_t;

// The comparisons of XMLEingabeKonverter::Vergleiche.
enum ComparisonOperator : int {
    co_kleiner = 0,
    co_kleinergleich = 1,
    co_gleich = 2,
    co_groesser = 3,
    co_groessergleich = 4,
};

class XMLEingabeKonverter : public EingabeKonverter {
    friend class XMLAdapter; // constructs the reader; reads its switches
    friend class Metadaten;  // takes the header over
    friend class XMLCreateRequest;
    friend class XMLInitRequest;
    friend struct XMLEingabeKonverterZugriff; // the tests' access (tests/support)

public:
    // A new reader with a new adapter over the input (null accepted: the header
    // then holds nothing). Owned by the caller, freed with Vernichte, which also
    // destroys the adapter; the input stays the caller's.
    static XMLEingabeKonverter* Erzeuge(Eingabe* eingabe);

    // "XMLEingabeKonverter".
    Text GibKlassenname() const override;

    // A new dataset of the document's version, owned by the caller. Throws
    // VersionUngueltig (0xA0492010) for a document without a usable version,
    // naming the version its header gives, ServiceException for an exception
    // report, FehlerLesen (0xA0490009) for a profile the data fail or a schema
    // validation failure that is not allowed; GibLadefehler then holds the
    // exception's message. Other failures inside the passes are reported and
    // the dataset holds what could be read: GibLadefehler then says why. A
    // header whose version none of the document's namespaces names is warned
    // about.
    Datenbestand* Lade(Objektartfilter const* auslassen, Objektartfilter const* symbolisch) override;
    void TransportiereErweiterungen(bool an) override;
    void VerschmelzeSymbolischeObjekte(bool an) override;
    // A new copy of the document's version, owned by the caller. With melden an
    // exception report throws ServiceException.
    Version* GibVersion(bool melden) override;
    // A new copy, owned by the caller.
    FblVersion* GibFblVersion() override;
    Liste<Text> GibMetadaten(eMetadaten art) override;
    // The types with members in the document (counted on first use).
    Liste<Text> GibObjektarten() override;
    unsigned int GibAnzahlObjekte(Text const& objektart) override;
    void SetzeProfilerkennung(bool an) override;
    void Transformiere(eKoordRefSys ziel) override;
    Eingabe* GibEingabe() override;
    bool E_FSSchemaIdentifiers(Liste<Text>& kennungen) override;
    void Identitaetswechsel(Fachobjekt* alt, Fachobjekt* neu, Text const& id) override;
    // Reads the document's header once per input; true when the document has a
    // metadata element or is a WFS response. zeigen: status lines.
    virtual bool HeaderLaden(bool zeigen);

    void ErzeugeReferenzierteObjekte(bool an) { m_bErzeugeReferenzierte = an; }
    void SetzeSchemaLocation(Text const& ort) { m_strSchemaLocation = ort; }
    void ValidiereSchema(bool an) { m_bValidierung = an; }
    bool GibValidierung() const { return m_bValidierung; }
    bool IstWfsResponse();

    // The configurable element names, through the adapter.
    void SetzeElementname(eElementtyp art, Text const& name);
    Text GibElementname(eElementtyp art) const;
    void InitialisiereElementnamen();

    // GibLadefehler (EingabeKonverter) says why the last load did not read the
    // whole document: a toolkit error, an error inside the passes, a missing
    // profile, a cancel.
    bool IstAbgebrochen() const { return m_bAbgebrochen; }

protected:
    explicit XMLEingabeKonverter(XMLAdapter* adapter);
    ~XMLEingabeKonverter() override;
    XMLEingabeKonverter(XMLEingabeKonverter const&) = delete;
    XMLEingabeKonverter& operator=(XMLEingabeKonverter const&) = delete;

    // Points the reader at another input; the header is read anew. The reader
    // hears when the input goes (Austragen) and forgets it: a load then fails
    // as one without input.
    void EingabedateiSetzen(Eingabe* eingabe);
    void Austragen(VerdilObjekt* objekt) override;
    void LokaleIdAlsObjektId(bool an) { m_bLokaleIdAlsObjektId = an; }
    void ParseMethode(bool sax) { m_bSAX = sax; }
    void setzeKlassenauswahlIgnorieren(Objektartfilter const* filter) { m_pFilterIgnorieren = filter; }
    void setzeKlassenauswahlOhneID(Objektartfilter const* filter) { m_pFilterOhneID = filter; }
    void setzeKlassenauswahlSymbol(Objektartfilter const* filter) { m_pFilterSymbol = filter; }

    // Counts the members per type into the statistics (passes 1 and 2 only).
    void Zaehle();

    // ------------------------------------------------------- load driver
    // Lade without keeping the reason of its failure.
    Datenbestand* LadeDokument(Objektartfilter const* auslassen, Objektartfilter const* symbolisch);
    // Warns when the header names a version that none of the document's
    // namespaces names.
    void PruefeKopfversion();
    // The passes with what follows them over a given dataset (may be null).
    void Lade(Datenbestand* bestand, Objektartfilter const* auslassen, Objektartfilter const* symbolisch);
    // The version named in the header's schema identifiers; the empty version
    // when none is.
    // Takes the dataset out of the datasets by prefix (its owner is the caller).
    void Vergiss(Datenbestand* bestand);
    // Destroys the further datasets nobody took that still live (a caller may
    // have freed one it reached through its objects) and empties the table.
    void VernichteWeitereBestaende();
    // Destroys the objects the passes entered under an identifier that no
    // dataset took (a member no member element fills, or the rest of a load
    // that failed or was cancelled), unless an object of the load refers to
    // them. Leaves the table without them.
    void VerwaisteVernichten(Datenbestand* bestand);
    // The handler of a failed load: reports it, keeps it as the load's failure
    // and turns an exception report into ServiceException.
    void Fehlerausgang(eMeldTyp schwere, Text const& debug, Text const& meldung, eAusnTyp code,
                       VerdilObjekt* objekt);
    // ServiceException with the message and code of the exception report the
    // document is; nothing for any other document.
    void WirfAusnahmebericht();
    Version ErfrageVIAKATVersion();
    Text ErfrageVIAKATVersionString();
    // The numbers of the version a schema identifier names after a model's
    // name or the standard's word ("VIAKAT 2.077"), whether the catalogue
    // holds it or not; false for an identifier that names none.
    static bool Versionsnummern(Text const& kennung, int& haupt, int& unter, int& entwicklung);

    // ------------------------------------------------------- header
    bool E_FDDescription(Liste<Text>& aus);
    bool E_FDImplementationLevel(Text& aus);
    bool E_FNName(Text& aus);
    bool E_FNTimeStamp(Text& aus);
    bool E_FNAuthor(Liste<Text>& aus);
    bool E_FNOrganization(Liste<Text>& aus);
    bool E_FNPreprocessorVersion(Text& aus);
    bool E_FNOriginatingSystem(Text& aus);
    bool E_FNAuthorization(Text& aus);
    bool E_RelRep(Text& aus);
    // The entry or the run of entries of that name in the metadata element.
    bool Kopfeintraege(char const* name, Liste<Text>* liste, Text* text);
    // The header is read and the document is a WFS response.
    bool IstWfsResponseGelesen();
    // Enters the version a namespace declaration of the root names.
    void VersionAusNamespace(std::vector<Fachmodell const*> const& modelle, Text const& praefix, Text const& uri);
    // The models of the catalogue, in the order of their first version.
    static std::vector<Fachmodell const*> Modelle();
    // Points a file input at the unpacked copy of a compressed or archived file
    // (kept in the metadata's temporary directory). Failures are reported and
    // thrown as FehlerLesen 0xA0490009.
    void Entpacke();

    // ------------------------------------------------------- namespaces
    void NamespaceReinit();
    // Classifies the document's declarations (both emptied) and registers them
    // with the adapter.
    void NamespaceLaden(std::vector<std::string>& praefixe, std::vector<std::string>& uris);
    Liste<Text> GibNamespaces();
    Text GibNamespace(Version const* version);
    // Lent: owned by the reader. (A vector: the kernel keeps no list of
    // version pointers.)
    std::vector<Version*> GibVersionen();
    Version* GibVersion(Text const& praefix);
    // Lent: the version a member element with this prefix belongs to; a prefix
    // that names no version of the document belongs to the first version.
    Version const* GibMitgliedsversion(Text const& praefix);
    // False when an earlier prefix of the document names the same version: a
    // namespace bound to two prefixes is one version, whose members the passes
    // read once.
    bool IstErsterPraefix(Text const& praefix, Version const& version) const;
    // The member's object under the identifier in the reader's current
    // version: the given one, or a new one that replaces it under the
    // identifier when the scan made it in another version.
    Fachobjekt* InEigenerVersion(Fachobjekt* objekt, Text const& id);
    // The dataset of the prefix's version, made when erzeugen is set. Handed on
    // by the load; the reader does not destroy it.
    Datenbestand* GibDatenbestand(Text const& praefix, bool erzeugen);
    bool Vergleiche(Version const& version, ComparisonOperator op);

    // ------------------------------------------------------- SAX reader
    bool createSAXReader(bool stumm);
    void finalizeSAXReader();
    void resetSAXObjects();
    // Restarts the document; with both texts positions the reader on the
    // element with that local id under an element of that name.
    void resetSAXReader(Text const& umschliessend, Text const& id);
    void cleanup();

    // ------------------------------------------------------- passes
    void LadenSD(Datenbestand* bestand);
    // Pass 3: false when the user cancelled.
    bool Befuellen(Datenbestand*& aktuell, std::string const& elementname, unsigned int mitglieder,
                   XercesXML::DOMNode const* wurzel);
    // Makes the version the reader's and the adapter's.
    void WechsleVersion(Version const& version);
    // Validates the document against its schema in the SAX mode (the failure
    // passes on unless schema errors are allowed).
    void Validiere();
    // The profile the header names: checked against the dataset when profile
    // detection is on; FehlerLesen when it is missing or the data fail it.
    void Profilschritt(Datenbestand* aktuell);
    // The load diagnosis; b: the objects the target held before.
    void Diagnose(Datenbestand* aktuell, unsigned int b);
    // The member's document-local id under the adapter's GML id attributes.
    Text LokaleIdVon(XercesXML::DOMNode const& objekt) const;
    // The same for the element at that index of a recording.
    Text LokaleIdVon(XercesXML::Aufzeichnung const& aufzeichnung, std::size_t element) const;
    // The attribute names that carry a member's local id.
    std::set<std::string> IdAttributnamen() const;
    // The same by namespace URI and local name, whatever prefix the document
    // binds them to (the fill reads them so as well).
    static std::map<std::string, std::string> const& IdAttributpaare();
    // The member element name of the version's modelling.
    static std::string Mitgliedsname(Version const& version);

    // Fills the object on a worker thread (the adapter's filling is private).
    static void Initialisiere(XMLAdapter* adapter, Fachobjekt* objekt, XercesXML::DOMNode const& element,
                              Datenbestand* bestand, XMLAdapter::Statistik* statistik, Objektartfilter const* filter);
    // Pass 2 and the key-table values of older documents.
    void LokaleIdsRegistrierenDOM(XercesXML::DOMNode const& wurzel, Datenbestand* bestand, double schritt);
    void LokaleIdsRecRegistrierenDOM(XercesXML::DOMNode const& element, Datenbestand* bestand);
    bool LokaleIdsRegistrierenSAX(Datenbestand* bestand, double schritt);
    bool erzeugeGmlViakatNameSAX(Text const& element, Text& objektart);
    // The object type of a GML geometry or topology element that becomes an
    // object of its own; false for any other name. knoten: the element, searched
    // for a "container" when it is a node (may be null).
    static bool GmlObjektart(Text const& element, XercesXML::DOMNode const& knoten, Text& objektart);
    // Enters the object under the identifier and, with alsObjektId, makes the
    // identifier its own; a collision is reported ("MultipleLocalXmlId") and
    // gives false.
    bool TrageLokaleIdEin(Fachobjekt* objekt, Text const& id, bool alsObjektId);
    // The user's cancel: reported with the severity, input closed, progress
    // ended, the aborted flag set.
    void AbbruchDurchBenutzer(eMeldTyp schwere);
    // Adds the step to the accumulator and reports each whole step of progress.
    void SchreiteFort(double& akku, double schritt);
    // An identified element of the base namespace below a member: kept as an
    // object of its own when it is a key-table entry, filled at once.
    void RegistriereSchluesseltabelle(XercesXML::DOMNode const& element, Text const& objektart, Text const& id,
                                      Datenbestand* bestand);
    // One hit of the SAX scan: without a pool the object is made here; true
    // when the hit is for the pool's next run. vormerken: a geometry element
    // that the fill may read in place; its object is only noted
    // (XMLAdapter::LokaleXmlIdVormerken).
    bool ScanTreffer(Text const& objektart, Text const& id, Datenbestand* ziel, bool schluesseltabellen,
                     TaskControl* pool, bool vormerken);
    // The key-table object of a key-value element, its identifier (the "id" of
    // eintrag) registered; failures reported. Null when none was made.
    Fachobjekt* SchluesselwertRegistrieren(XercesXML::DOMNode const& element, XercesXML::DOMNode const& eintrag,
                                           Datenbestand* bestand);
    Fachobjekt* ViakatKeyValRegistrierenSAX(Datenbestand* bestand, XercesXML::DOMNode& knoten, bool mitglied);
    // The pre-scanner over the bytes of the input, where they are at hand (a
    // plain file, a text buffer); null where the SAX scan must read it, or
    // while pre-scans are switched off.
    std::unique_ptr<XercesXML::Vorabscanner> GibVorabscanner() const;
    // The member count of pass 1 for the version of that prefix by the
    // pre-scanner: false when the SAX scan must count (the scanner gave up, or
    // the version's key-value elements need their nodes). The same walk keeps
    // the hits of pass 2 for the version (m_pVorabfunde).
    bool MitgliederVorab(Text const& praefix, Version const& version, bool schluessel, unsigned int& anzahl);
    // Pass 1 and 2 read the bytes with the pre-scanner where they can, and
    // pass 3 records the members from them once it has walked the whole
    // document; off, they always parse with the SAX reader (for tests that
    // compare both).
    static bool s_bVorabscannen;
    // The pre-scanner has walked the whole input of this load.
    bool m_bVorabGanz = false;
    // Pass 2 replays the hits pass 1's walk kept; off, it walks again (for
    // tests that compare both).
    static bool s_bVorabfundeNutzen;

    // ------------------------------------------------------- geometry repair
    // Records a geometry property that names a domain object instead of a
    // geometry, when the correction mode is on.
    void SammleGeoFehler(unsigned int modus, unsigned int& anzahl, Text const& id, Eigenschaft const* eigenschaft,
                         Text const& partner);
    void KorrigiereGeoFehler(unsigned int modus, Datenbestand* bestand);
    void BereinigeGeometrie(Datenbestand* bestand);
    // The repair takes the geometry of objects of this type from their
    // references (the geometry objects themselves go instead).
    static bool RepariertGeometrie(Objektart const* art);
    // The geometry a reference value of a geometry property of the unit
    // derives for the object; owned by the caller, null when none.
    static Geometrie* LeiteGeometrieAb(Fachobjekt const* objekt, int einheit, AnyWert const* wert,
                                       Datum const& heute);
    // The repair after the load will run on what the adapter reads now, and
    // nothing between the passes and the repair looks at geometry objects.
    bool RepariertNachDemLaden() const;
    // The geometry mode the end of the load repairs in: the open mode 2 is
    // decided by what the adapter read (in place: 1, unless the EXPRESS form
    // is on).
    int32_t GibGeometriemodusNachDemLaden() const;
    // An object the repair destroys when its type's geometry is not repaired:
    // made while a value was read in place, no member of the document, and no
    // key-table entry that names one.
    bool IstLesehilfe(Fachobjekt const* objekt) const;
    // How many objects of the dataset, besides those of geometry-model types,
    // the repair after the load will destroy; 0 when no repair runs. The load
    // diagnosis does not count them as made.
    unsigned int ZaehleLesehilfen(Datenbestand const* bestand) const;

    class Befuellungsauftrag; // the request of the filling pass on a worker thread
    struct Befuellungslauf;   // one run of the filling pass (XMLEingabeKonverterBefuellung.cpp)
    struct Versionsfuellung;  // the members of one version in it

    XMLAdapter* m_pAdapter;                                 // owned
    Eingabe* m_pEingabe;                                    // not owned
    XercesXML::AbstractInputSource* m_pInputSourceConnector; // owned
    bool m_bSAX;
    XercesXML::SAXReader* m_pSAXReader;       // owned
    XercesXMLErrorHandler* m_pFehlerHandler;  // owned, lives as long as the SAX reader
    bool m_bValidierung;
    bool m_bAusnahmebericht;
    Text m_strAusnahmeCode;
    Text m_strAusnahmeText;
    Text m_strOwsAusnahmeCode;
    Text m_strOwsAusnahmeText;
    bool m_bWfsResponse;
    Text m_strWfsZeitstempel;
    bool m_bErweiterungen;
    bool m_bLokaleIdAlsObjektId;
    Text m_strLetzteId;
    int32_t m_nBlockgroesse;
    Text m_strSchemaLocation;
    Text m_strVersionstext;
    bool m_bRelationenEinseitig;
    int32_t m_nGeometriemodus;
    std::map<Text, XmlNamespace> m_mapNamespaceUris;
    std::map<Text, Version*> m_mapVersionen; // values owned
    // The prefix under which the header's version joined them, named by no
    // namespace of the document; empty when it did not.
    Text m_strKopfeintrag;
    // The datasets of the document's versions; the one a load returns is the
    // caller's, the others are the reader's until a taker empties the entry.
    std::map<Text, Datenbestand*> m_mapDatenbestaende;
    XMLAdapter::Statistik m_mapStatistik;
    std::map<Text, std::pair<Eigenschaft const*, Text>> m_mapGeoFehler;
    // The objects the document gives as members of their own, in this load:
    // the geometry repair takes only what the reader built on the way. By
    // object number: after a swap-out, an address may serve another object.
    // The fill meets them in ascending order (numbers are given as objects
    // are made, and the scan makes them in document order): they stand in a
    // sorted vector, found by halving, the few out of that order in a set
    // beside it. A tree node per member cost 48 bytes and a walk of the tree
    // on the loading thread; a vector's entry costs 8.
    std::vector<uint64_t> m_vecMitglieder;
    std::set<uint64_t> m_setMitgliederAusserReihe;
    // Enters the number; false when it is there already.
    bool MerkeMitglied(uint64_t nummer);
    bool IstMitglied(uint64_t nummer) const;
    // Forgets them all, with their memory.
    void VergissMitglieder();
    // Of those, the ones the fill took from the table while they lay in no
    // dataset: when every object entered so is among them, none was left over.
    std::size_t m_nOhneBestandGefuellt = 0;
    // The types the scan of the current version has made, by element name: a
    // document names a few types many times.
    std::map<Text, Objektart const*> m_mapScanarten;
    bool m_bMultithreading;
    bool m_bAbgebrochen;
    bool m_bOhneSchema = false; // this load's validation found its schema missing
    XercesXML::DOMNode* m_pMetadatenKnoten; // owned
    XercesXML::DOMNode* m_pBoundingKnoten;  // owned
    // The root the last header read found (empty when it found another first
    // element), in that encoding of names, and its namespace declarations.
    struct Wurzelnamespaces {
        std::string name;
        int32_t kodierung = 0;
        std::vector<std::string> praefixe, uris;
        // The root's namespace and the schemas it names (xsi:schemaLocation,
        // xsi:noNamespaceSchemaLocation), for the validation.
        std::string uri, schemaorte, schemaOhneNamensraum;
    } m_Wurzelnamespaces;
    int32_t m_nNamenskodierung;
    Objektartfilter const* m_pFilterIgnorieren;
    Objektartfilter const* m_pFilterOhneID;
    Objektartfilter const* m_pFilterSymbol;
    // The first toolkit failure of the passes; why the last load failed.
    Text m_strFehlergrund;
    double m_dFortschritt; // the progress accumulator of the passes
    // The hits pass 1's walks found for pass 2 (reader/Idsammler.h); only
    // during one load.
    std::shared_ptr<Vorabfunde> m_pVorabfunde;
    // The pre-scanner's walks of the passes of the last load.
    unsigned int m_nVorabdurchlaeufe = 0;
};

} // namespace Verdil
