// The XML writer's document head (declaration, root element, namespaces,
// schema location, metadata, bounding box) and its end (root end tag and the
// digest comment), with the prepared names of one document.

#include "XMLAusgabeKonverter.h"

#include "AlsText.h"
#include "Ausgabe.h"
#include "BoundingBox.h"
#include "Datenbestand.h"
#include "Fachmodell.h"
#include "Fachobjekt.h"
#include "Metadaten.h"
#include "Objektart.h"
#include "Textwerkzeuge.h"
#include "AufzaehlungenUmgebung.h"
#include "Umgebung.h"
#include "XMLAdapter.h"
#include "environment/ServiceContainer.h"
#include "services/Koordinatenstellen.h"
#include "writer/XMLAusgabeLauf.h"
#include "writer/XMLAusgabemeldungen.h"
#include "xml/XmlTag.h"

namespace Verdil {

namespace M = XMLAusgabemeldung;

namespace {

// putIntro declares this URI for documents that are not uml and the 3.2 URI for uml ones; both go
// under the same prefix G, so element names are built alike in either case.
constexpr char kGml31[] = "http://www.opengis.net/gml";
constexpr char kGml32[] = "http://www.opengis.net/gml/3.2";
constexpr char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";
constexpr char kXlink[] = "http://www.w3.org/1999/xlink";
constexpr char kWfs[] = "http://www.opengis.net/wfs";

Liste<Text> Eins(Text const& praefix)
{
    Liste<Text> l;
    l.push_back(praefix);
    return l;
}

// Adds the quotes and escapes nothing, so it suits URIs and fixed texts; the root attributes,
// whose values come from data, go through a Tag in putIntro instead.
Text Wert(Text const& t)
{
    return Text("\"") + t + Text("\"");
}

// An empty prefix stays empty, so a name can be appended without a test: "gml" gives "gml:" and
// then "gml:id", while "" gives just "id".
Text MitDoppelpunkt(Text const& praefix)
{
    return praefix.size() != 0 ? praefix + Text(":") : praefix;
}

} // namespace

// Runs in a fixed order: register the namespaces, read back their prefixes, build the element
// names from them, then write the head. putIntro, putMeta and putBBox use these names and must not
// run earlier.
void XMLAusgabeKonverter::Lauf::BeginneAusgabe()
{
    // In generator mode a further begin only raises the count, so the head is written once however
    // often a document is begun.
    if (w.m_nAusgabeBegonnen != 0 && w.m_bGenerator) {
        ++w.m_nAusgabeBegonnen;
        return;
    }
    XMLAdapter& a = *w.m_pAdapter;
    Version const& v = w.m_Version;
    uml = v.GibModellierung() != 0;

    // The document takes its file's name only once its closing digest is
    // written: a stopped write leaves the earlier file.
    w.m_pAusgabe->ErsetzeErstVollstaendig(true);
    w.m_pAusgabe->Oeffne();
    Umgebung::Melde(-1, Text(M::kVorbereitung), mt_info, pt_statuszeilen);
    schluesselwerte.clear();
    imOrt.clear();
    perKennung.clear();
    aufgeschoben.clear();

    Fachmodell const* modell = v.GibFachdatenmodell();
    // Without a model the URI and the schema location stay empty and the prefix falls back to
    // "viakat"; each later use of modell repeats the null test.
    Text const uri = modell != nullptr ? modell->GibEigenschaft(me_xmlnamespace, &v) : Text();
    w.m_strSchemaLocation = modell != nullptr ? modell->GibEigenschaft(me_xmlpublicschemalocation, &v) : Text();
    Text const f = modell != nullptr ? modell->GibEigenschaft(me_xmlnamespaceprefix, &v) : Text("viakat");
    a.NamespaceSetzen(ns_viakat, false, Eins(f), &uri);
    if (uml) {
        // The two sub-namespaces are derived from the main URI. With a URI U, the model VIAKAT
        // from 2.17 on gets "U/viakat-basis" and "U/viakat-typen"; an earlier version or another
        // model gets "U-basis" and "U-typen".
        bool const neu = modell != nullptr && modell->GibName() == Text("VIAKAT") && Vergleiche(v, 2, 17) >= 0;
        Text const basis = uri + Text(neu ? "/viakat-basis" : "-basis");
        Text const typen = uri + Text(neu ? "/viakat-typen" : "-typen");
        a.NamespaceSetzen(ns_basis, false, Eins(f + Text("-basis")), &basis);
        a.NamespaceSetzen(ns_typen, false, Eins(f + Text("-typen")), &typen);
        w.RelationenEinseitig(false);
    }
    // These four are registered with a prefix but a null URI; putIntro writes the URIs of gml,
    // xlink and xsi from the constants above.
    Text const* ohne = nullptr;
    a.NamespaceSetzen(ns_gml, false, Eins(Text("gml")), ohne);
    a.NamespaceSetzen(ns_xlink, false, Eins(Text("xlink")), ohne);
    a.NamespaceSetzen(ns_verdil, false, Eins(Text("verdil")), ohne);
    a.NamespaceSetzen(ns_xsi, false, Eins(Text("xsi")), ohne);
    a.InitPrefix();

    w.Fehler(Text(M::kLogBeginn) + w.m_pAusgabe->GibBeschreibung(), mt_info);
    w.Fehler(Datum::Zeitstempel(), mt_info);

    // Prefixes are kept with their colon, so each name below is a plain concatenation. deklariere
    // in putIntro relies on that colon and cuts it off again.
    P = MitDoppelpunkt(a.PrefixZuNamespace(ns_viakat)).AlsString();
    if (uml) {
        B = MitDoppelpunkt(a.PrefixZuNamespace(ns_basis)).AlsString();
        T = MitDoppelpunkt(a.PrefixZuNamespace(ns_typen)).AlsString();
    }
    // This M is the member string, the prefix of the metadata elements. It hides the namespace
    // alias only as a plain name: before "::" the language looks up namespaces and types alone, so
    // M::k... still reaches the message texts.
    M = uml ? B : P;
    metaElement = M + (modell != nullptr ? modell->GibEigenschaft(me_xmlmetadataelementname, &v).AlsString()
                                         : std::string("metadata"));
    // A model whose property is empty leaves the bare prefix here, which is no element name;
    // "metadata" is then used, as it is without a model.
    if (metaElement == M)
        metaElement = M + "metadata";
    langtext = P + "Langtext";
    kennung = P + "Kennung";
    G = MitDoppelpunkt(a.PrefixZuNamespace(ns_gml)).AlsString();
    X = MitDoppelpunkt(a.PrefixZuNamespace(ns_xlink)).AlsString();
    gmlId = G + "id";
    gmlName = G + "name";
    href = X + "href";
    schluesselMitglied =
        uml ? G + XMLAdapter::m_strGmlFeatMem.AlsString() : P + XMLAdapter::m_strKeyValue.AlsString();

    // Types are looked up against this document's version, so the pointers must be fetched again
    // for each document. A null result is kept as null, and users of these members have to expect
    // it.
    auto art = [&v](char const* name) -> Objektart const* {
        Objektart const* o = Objektart::Gib(Text(name), &v);
        if (o != nullptr)
            o->IstKonfiguriert();
        return o;
    };
    historisch = art("historisches_Objekt");
    punktobjekt = art("Punktobjekt");
    streckenobjekt = art("Streckenobjekt");
    bereichsobjekt = art("Bereichsobjekt");
    teilabschnitt = art("Teilabschnitt");
    strecke = art("Strecke");

    lokaleIds.clear();
    putIntro();
    putMeta();
    putBBox();

    geoGeschrieben.clear();
    umlGeschrieben.clear();
    a.LokaleXmlIdsLoeschen();
    fortschritt = 0;
    Umgebung::Fortschrittsmeldung(0, ft_start);
    // Raised only after the head is out: if a step above throws, the count is unchanged and the
    // next call starts the head afresh.
    ++w.m_nAusgabeBegonnen;
}

// putIntro and putOutro both build their tag from this, so the root name and its namespace must
// not change between the two or the end tag no longer matches.
Text XMLAusgabeKonverter::Lauf::getRootElement() const
{
    if (w.m_eRootNamespace == ns_kein)
        return w.m_strRootElement;
    return MitDoppelpunkt(w.m_pAdapter->PrefixZuNamespace(static_cast<XmlNamespace>(w.m_eRootNamespace))) +
           w.m_strRootElement;
}

void XMLAusgabeKonverter::Lauf::putIntro()
{
    XMLAdapter& a = *w.m_pAdapter;
    w.put(Text("<?xml version=\"1.0\" encoding=") + Wert(w.m_strZeichensatz) + Text("?>"));
    w.put(M::kKommentar);
    rootAttribute.clear();
    // The root tag has to be set before getRootElement is called below. In the uml case the root
    // also gets an id; an XML id may not start with a digit, hence the text put before the
    // dataset's number.
    if (uml) {
        w.SetzeRootTag(rt_feature, Text());
        rootAttribute.emplace_back(XMLAdapter::m_str_gml_id,
                                   Text(M::kFcPraefix) +
                                       AlsText(static_cast<unsigned long long>(w.m_pDatenbestand->GibIdentifizierer())));
    } else {
        w.SetzeRootTag(rt_viakat, Text());
    }
    w.put(Text("<") + getRootElement());
    Text const standard = a.NameZuNamespace(a.DefaultNamespace());
    if (a.DefaultNamespace() != ns_kein && standard.size() != 0)
        w.put(Text(" xmlns=") + Wert(standard) + Text(" "));
    // Takes a prefix with its colon and drops the last character: "viakat:" is declared as
    // "viakat". The test for empty also keeps size() - 1 from wrapping around.
    auto deklariere = [&](std::string const& praefix, Text const& uri) {
        if (!praefix.empty())
            w.put(Text(" xmlns:") + Text(praefix.substr(0, praefix.size() - 1)) + Text("=") + Wert(uri));
    };
    deklariere(P, a.NameZuNamespace(ns_viakat));
    deklariere(B, a.NameZuNamespace(ns_basis));
    deklariere(T, a.NameZuNamespace(ns_typen));
    deklariere(G, Text(uml ? kGml32 : kGml31));
    // Unlike the members P to X, prefixes fetched directly from the adapter have no colon. The wfs
    // declaration appears only if the adapter knows a prefix for it; xsi and xlink are written in
    // any case.
    Text const wfs = a.PrefixZuNamespace(ns_wfs);
    if (wfs.size() != 0)
        w.put(Text(" xmlns:") + wfs + Text("=") + Wert(Text(kWfs)));
    Text const xsi = a.PrefixZuNamespace(ns_xsi);
    w.put(Text(" xmlns:") + xsi + Text("=") + Wert(Text(kXsi)));
    w.put(Text(" xmlns:") + a.PrefixZuNamespace(ns_xlink) + Text("=") + Wert(Text(kXlink)));
    // By the XML Schema rule the value is a pair: the namespace URI, a space, then the place of
    // its schema.
    w.put(Text(" ") + xsi + Text(":schemaLocation=") +
          Wert(a.NameZuNamespace(ns_viakat) + Text(" ") + w.m_strSchemaLocation));
    for (auto const& [name, wert] : rootAttribute) {
        // Values come from data: escaped as every attribute value.
        Tag probe("a");
        probe.addAttribute("v", wert.AlsString());
        std::string s = probe.toString(0, ' ', 0);
        // The probe's only attribute is v, so the text between the first and the last quote is
        // exactly the escaped value; an ampersand in the data comes out as its entity.
        std::size_t const anf = s.find('"'), ende = s.rfind('"');
        w.put(Text(" ") + name + Text("=\"") + Text(s.substr(anf + 1, ende - anf - 1)) + Text("\""));
    }
    w.put(">");
}

void XMLAusgabeKonverter::Lauf::Schreibe(Tag const& tag)
{
    std::string text;
    text.reserve(1000);
    // The rendered text may begin with a line break; just that one is removed, those inside the
    // subtree stay.
    tag.render(text, 4, ' ', 4, 0);
    if (!text.empty() && text[0] == '\n')
        text.erase(0, 1);
    w.put(Text(std::move(text)));
}

// Works in place, byte by byte, and therefore expects the single-byte Windows-1252 text of the
// kernel. Without m_bAsciiErsatz the text is left as it is.
void XMLAusgabeKonverter::Lauf::Transscript(Text& text) const
{
    if (!w.m_bAsciiErsatz)
        return;
    std::string const& s = *text;
    bool hoch = false;
    // A first pass spares pure ASCII text the rebuild. The cast matters because char may be
    // signed: byte E4 would then be negative and never reach 80.
    for (char c : s)
        hoch = hoch || static_cast<unsigned char>(c) >= 0x80;
    if (!hoch)
        return;
    std::string neu;
    neu.reserve(s.size() + 8);
    // One byte can become several characters: "Br", FC, "cke" is six bytes and becomes "Bruecke"
    // with seven, which is why a new string is built.
    for (char c : s) {
        switch (static_cast<unsigned char>(c)) {
        case 0xE4: neu += "ae"; break;
        case 0xF6: neu += "oe"; break;
        case 0xFC: neu += "ue"; break;
        case 0xC4: neu += "Ae"; break;
        case 0xD6: neu += "Oe"; break;
        case 0xDC: neu += "Ue"; break;
        case 0xDF: neu += "ss"; break;
        case 0x80: neu += "EURO"; break;
        case 0x89: neu += "Promille"; break;
        default:
            // An ASCII document cannot hold any other byte above 7F.
            neu += static_cast<unsigned char>(c) >= 0x80 ? '?' : c;
        }
    }
    text = Text(neu);
}

std::string XMLAusgabeKonverter::Lauf::Transscribiert(Text const& text) const
{
    Text t(text);
    Transscript(t);
    return t.AlsString();
}

// Builds the whole metadata tree first and writes it in one go at the end. Tags made with new are
// handed to their parent by adoptChild and are not deleted here; only the root tag lives on the
// stack.
void XMLAusgabeKonverter::Lauf::putMeta()
{
    Datenbestand const* bestand = w.m_pDatenbestand;
    Metadaten const& daten = bestand->GibMetadaten();
    Tag wurzel(G + "metaDataProperty");
    Tag* meta = new Tag(metaElement);
    wurzel.adoptChild(meta);
    auto kind = [&](char const* name, std::string const& text) { meta->adoptChild(new Tag(M + name, text)); };
    // The writer's own list replaces the dataset's, the two are never merged: own "A" against "B"
    // and "C" in the dataset writes only "A". Entries made of spaces are skipped, others are
    // written untrimmed.
    auto liste = [&](Liste<Text> const& eigene, eMetadaten art, char const* name) {
        Liste<Text> const werte = eigene.empty() ? daten.Gib(art) : eigene;
        for (Text const& t : werte) {
            std::string const s = Transscribiert(t);
            if (trim(Text(s), ' ').size() != 0)
                kind(name, s);
        }
    };
    // The single-valued counterpart: the writer's own text wins, else the first entry of the
    // dataset's list counts and later ones are ignored. With neither, no element is written.
    auto einzeln = [&](Text const& eigen, eMetadaten art, char const* name) {
        Text t = eigen;
        if (t.size() == 0) {
            Liste<Text> const werte = daten.Gib(art);
            if (!werte.empty())
                t = *werte.begin();
        }
        if (t.size() != 0)
            kind(name, Transscribiert(t));
    };

    liste(w.m_lstDescription, md_description, "description");
    kind("implementation_level", "1");
    if (w.m_strName.size() != 0) {
        kind("name", Transscribiert(w.m_strName));
    } else {
        // Without a given name the last part of the output's description serves: "daten/netz.xml"
        // gives "netz.xml". Both kinds of slash are searched, and a text without one is taken
        // whole.
        std::string s = w.m_pAusgabe->GibBeschreibung().AlsString();
        std::size_t const p = s.find_last_of("/\\");
        if (p != std::string::npos)
            s = s.substr(p + 1);
        kind("name", Transscribiert(Text(s)));
    }
    kind("time_stamp", Datum::Zeitstempel().AlsString());
    liste(w.m_lstAuthor, md_author, "author");
    liste(w.m_lstOrganization, md_organization, "organization");
    Text const version = Umgebung::GibEinstellung<bool>(es_KurzVersion)
                             ? Umgebung::GibEinstellung<Text>(es_BibliotheksVersion)
                             : Umgebung::GibEinstellung<Text>(es_ReleaseVersion);
    kind("preprocessor_version", M::kPraeprozessor + version.AlsString());
    einzeln(w.m_strOriginatingSystem, md_originating_system, "originating_system");
    einzeln(w.m_strAuthorization, md_authorization, "authorization");

    Version const& v = bestand->GibVersion();
    Fachmodell const* modell = v.GibFachdatenmodell();
    Text const eigene = (modell != nullptr ? modell->GibName() : Text("VIAKAT")) + Text(" ") + v.GibText(false);
    // The document's own identifier is held back and written after the loop, so it appears once
    // and last even if the caller's list already names it. The comparison uses the transcribed
    // text.
    for (Text const& t : w.m_lstSchemaIdentifiers) {
        Text s = t;
        Transscript(s);
        if (s != eigene && trim(s, ' ').size() != 0)
            kind("schema_identifiers", s.AlsString());
    }
    kind("schema_identifiers", eigene.AlsString());
    kind("relRep", w.m_bRelationenEinseitig ? M::kRelEinseitig : M::kRelBeidseitig);
    Schreibe(wurzel);
}

void XMLAusgabeKonverter::Lauf::putBBox()
{
    BoundingBox box;
    // A generator receives its objects later, so its box must be supplied; without one the box
    // stays as constructed. Otherwise the box grows over all objects in reihenfolge, which must be
    // filled before the head is written.
    if (w.m_bGenerator && w.m_pBBox != nullptr) {
        box = *w.m_pBBox;
    } else if (!w.m_bGenerator) {
        Menge<PasIdentifizierer> besucht;
        for (PasIdentifizierer const& handle : reihenfolge) {
            Fachobjekt* objekt = handle;
            if (objekt == nullptr)
                continue;
            // Emptied before each object, so that none starts with the marks left by the one
            // before.
            besucht.clear();
            objekt->BoundingBoxErfragen(box, w.m_datVon, &besucht);
        }
    }
    // The element is written even without a valid box; it then holds a Null element with the
    // reason instead of an Envelope.
    Tag wurzel(G + "boundedBy");
    if (box.IstGueltig()) {
        unsigned const d = GibKoordinatenstellen(box.GibKoordRefSys());
        auto zahl = [d](double x) { return AlsText(x, 0, d, true, true).AlsString(); };
        std::string unten = zahl(box.GibMinX()) + " " + zahl(box.GibMinY());
        std::string oben = zahl(box.GibMaxX()) + " " + zahl(box.GibMaxY());
        // Swaps the axes within each corner, not the corners: minimum (1, 2) and maximum (3, 4)
        // become "2 1" and "4 3".
        if (w.m_bKoordinatenVertauschen) {
            unten = zahl(box.GibMinY()) + " " + zahl(box.GibMinX());
            oben = zahl(box.GibMaxY()) + " " + zahl(box.GibMaxX());
        }
        Tag* umschlag = new Tag(G + "Envelope");
        wurzel.adoptChild(umschlag);
        // A name set on the writer goes first, else it is looked up from the box's coordinate and
        // height systems. If both are empty the attribute is left out.
        Text srs = w.m_strBBoxSRSName;
        if (srs.size() == 0)
            srs = Umgebung::getServiceContainer().GibSrsName(box.GibKoordRefSys(), box.GibHoehensystem());
        if (srs.size() != 0)
            umschlag->addAttribute("srsName", srs.AlsString());
        // The corners carry x and y only; the height system affects just the name looked up above.
        umschlag->addAttribute("srsDimension", "2");
        umschlag->adoptChild(new Tag(G + "lowerCorner", unten));
        umschlag->adoptChild(new Tag(G + "upperCorner", oben));
    } else {
        wurzel.adoptChild(new Tag(G + "Null", M::kInapplicable));
    }
    Schreibe(wurzel);
}

void XMLAusgabeKonverter::Lauf::putOutro()
{
    w.put(Text("</") + getRootElement() + Text(">"));
    if (w.m_pAusgabe != nullptr) {
        // GibHash is evaluated before this put runs, so the digest cannot include the comment that
        // carries it. Vollende has to come last, as nothing may follow once the document is
        // complete.
        w.put(Text(M::kHashSumme) + w.m_pAusgabe->GibHash() + Text(M::kKommentarEnde));
        w.m_pAusgabe->Vollende();
    }
}

} // namespace Verdil
