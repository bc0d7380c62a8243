#pragma once
// The writer of the XML/GML exchange encoding: one dataset of one schema version
// becomes one document (declaration, root element with its namespaces, metadata,
// bounding box, one member per domain object with its properties in schema
// order, references, key tables, GML geometry and topology, the root end tag and
// a last comment with the SHA-256 digest of every line before it), written line
// by line through an output channel.
//
// Findings on single objects and values are reported, leave a comment at their
// place and do not stop the document. A failure of the write as a whole (no
// channel, a failing channel or catalogue, a cancel by the user, a profile the
// dataset does not meet) is reported, the channel is closed and the failure is
// thrown to the caller: a truncated file is never taken for a written dataset.
// The dataset is changed (generated identifiers, released geometry) only when
// the document was written completely.
//
// The writer owns its XML adapter; the dataset and the channels stay the
// caller's.

#include "AufzaehlungenBasis.h"
#include "AusgabeKonverter.h"
#include "Datum.h"
#include "Liste.h"
#include "Text.h"

#include <memory>

namespace XmlGen {
class XmlTag;
}

namespace Verdil {

class BoundingBox;
class Datenbestand;
class Eigenschaft;
class Fachobjekt;
class Koordinate;
class Objektart;
class PasIdentifizierer;
class XMLAdapter;
class EingabeKonverter;
enum XmlNamespace : int;
template <class T>
class Menge;

class XMLAusgabeKonverter : public AusgabeKonverter {
    friend class XMLAdapter;             // makes the writer over itself
    friend class XMLAusgabeGenerator;    // drives head, members and end piece by piece
    friend struct XMLAusgabeKonverterZugriff; // the tests' access (tests/support)

public:
    // A new writer onto the channel (not owned; null is accepted and makes
    // every Entlade fail). Owned by the caller: Vernichte.
    static XMLAusgabeKonverter* Erzeuge(Ausgabe* ausgabe);

    // "XMLAusgabeKonverter".
    Text GibKlassenname() const override;

    // Writes the dataset over its whole validity. Throws FehlerSchreiben
    // (0xA0490008) when the profile does not admit the dataset, FehlerOeffnen
    // (0xA0490007) without channel, FehlerSchreiben on a cancel by the user, and
    // every failure of the write after reporting it.
    void Entlade(Datenbestand* bestand) override;
    // The same for the values valid between the two dates.
    void Entlade(Datenbestand* bestand, Datum von, Datum bis);

    // 1, 4 and 5 write the members in the order of a sort index; others in the
    // dataset's order.
    void SetzeSortierung(eSort sortierung) override;
    void TransportiereErweiterungen(bool an) override;
    using AusgabeKonverter::SetzeMetadaten;
    // description, author and organization append; originating system and
    // authorization replace; other kinds change nothing.
    void SetzeMetadaten(eMetadaten art, Text const& text) override;
    void SetzeFblVersion(FblVersion const* version) override;
    void Komprimiere(bool an) override;
    void SetzeProfilerkennung(bool an) override;

    // The root element; the version's modelling decides at each document head.
    void SetzeRootTag(eRootTag art, Text const& name);
    // Replaced at each document head by the catalogue's public location.
    void SetzeSchemaLocation(Text const& ort);
    // The encoding named in the declaration ("ISO-8859-15", "ISO-8859-1",
    // "Windows-1252", "ASCII", "UTF-8", in any letter case, also "UTF8" and
    // "WINDOWS1252"); the channel writes in it during a run. False for any
    // other name, which changes nothing.
    bool SetzeZeichensatz(Text const& name);
    Text GibZeichensatz() const { return m_strZeichensatz; }
    // Key-table values as bare keys where the catalogue lists them.
    void BetteSchluesseltabellenEin(bool an) { m_bSchluesseltabellenEinbetten = an; }
    // Takes the header texts the reader read (description, authors,
    // organizations, originating system, authorization, schema identifiers).
    void Uebernehmen(EingabeKonverter* leser);

protected:
    ~XMLAusgabeKonverter() override;
    void KonkordanzSetzen(Ausgabe* ausgabe, char const* trenner, char const* quote,
                          char const* praefix) override;

public:
    struct Lauf; // the state of one document (writer/XMLAusgabeLauf.h)

private:
    friend struct Lauf;

    explicit XMLAusgabeKonverter(XMLAdapter* adapter);
    // The adapter has exactly one owner.
    XMLAusgabeKonverter(XMLAusgabeKonverter const&) = delete;
    XMLAusgabeKonverter& operator=(XMLAusgabeKonverter const&) = delete;

    // -------------------------------------------------------------- options
    void AusgabedateiSetzen(Ausgabe* ausgabe) { SetzeAusgabekanal(ausgabe); }
    void RootElementSetzen(Text const& name, XmlNamespace ns);
    void RootAttributeErgaenzen(Text const& name, Text const& wert, XmlNamespace ns);
    void RootAttributesLoeschen();
    void UrnExtern(bool an) { m_bUrnExtern = an; }
    void LokaleXMLIdVerwenden(bool an) { m_bLokaleXMLIdVerwenden = an; }
    void ObjektMengeIsolieren(bool an) { m_bObjektMengeIsolieren = an; }
    void RelationenEinseitig(bool an) { m_bRelationenEinseitig = an; }
    void GeometrieReferenzieren(bool an) { m_bGeometrieReferenzieren = an; }
    void GeometrieEinbettenFirstLevel(bool an) { m_bGeometrieEinbettenFirstLevel = an; }
    void KoordinatenVertauschen(bool an) { m_bKoordinatenVertauschen = an; }
    void S_BBoxSRSName(Text const& name) { m_strBBoxSRSName = name; }

    // -------------------------------------------------------------- header
    void H_FDDescription(Text const& text) { m_lstDescription.push_back(text); }
    void S_FNName(Text const& text) { m_strName = text; }
    void H_FNAuthor(Text const& text) { m_lstAuthor.push_back(text); }
    void H_FNOrganization(Text const& text) { m_lstOrganization.push_back(text); }
    void S_FNOriginatingSystem(Text const& text) { m_strOriginatingSystem = text; }
    void S_FNAuthorization(Text const& text) { m_strAuthorization = text; }
    void H_FSSchemaIdentifiers(Text const& text) { m_lstSchemaIdentifiers.push_back(text); }
    void HeaderLoeschen();

    // -------------------------------------------------------------- the run
    // Dataset, window, version, profile check, schema identifiers, extensions
    // switch and compression of a run.
    void BeginneEntladen(Datenbestand* bestand, Datum const& von, Datum const& bis);
    // Packs the written file with the dataset's foreign-data files when the
    // setting asks for it and the channel is a file.
    void Verpacke(Datenbestand* bestand);
    // Reports without key on the message channel, else the catalogue entry.
    void Fehler(Text const& text, eMeldTyp typ, char const* schluessel = nullptr);
    void Fehler(Text const& text, Fachobjekt* objekt, eMeldTyp typ, char const* schluessel);
    // One line of the document.
    void put(Text const& zeile);
    void put(char const* zeile);

    XMLAdapter* m_pAdapter; // owned
    std::unique_ptr<Lauf> m_pLauf;
    Datenbestand* m_pDatenbestand;
    Datum m_datVon;
    Datum m_datBis;

    bool m_bUrnExtern;
    bool m_bObjektMengeIsolieren;
    bool m_bRelationenEinseitig;
    bool m_bLokaleXMLIdVerwenden;
    bool m_bSchluesseltabellenEinbetten;
    bool m_bGeometrieReferenzieren;
    bool m_bGeometrieEinbettenFirstLevel;
    bool m_bKoordinatenVertauschen;
    bool m_bRefGeo;
    bool m_bGenerator;
    unsigned int m_nAusgabeBegonnen;
    Text m_strBBoxSRSName;
    Text m_strZeichensatz;
    Text m_strSchemaLocation;
    Text m_strRootElement;
    int m_eRootNamespace; // XmlNamespace
    BoundingBox* m_pBBox; // the extent a generator presets; owned
    // "<&>" only, or the umlaut spellings of the ASCII table.
    bool m_bAsciiErsatz;

    Liste<Text> m_lstDescription;
    Text m_strName;
    Liste<Text> m_lstAuthor;
    Liste<Text> m_lstOrganization;
    Text m_strOriginatingSystem;
    Text m_strAuthorization;
    Liste<Text> m_lstSchemaIdentifiers;
};

} // namespace Verdil
