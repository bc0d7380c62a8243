// The start of the document: exception reports a server sent instead of data,
// WFS responses, the schema versions the root's namespaces name, the metadata
// element and the boundedBy envelope; the readers of single header entries; and
// the version named by the header's schema identifiers.
#include "XMLEingabeKonverter.h"

#include "AufzaehlungenDienste.h"
#include "AufzaehlungenUmgebung.h"
#include "Ausnahmen.h"
#include "Eingabe.h"
#include "DateiEingabe.h"
#include "Dateihilfen.h"
#include "Fachmodell.h"
#include "LockingConditional.h"
#include "Textwerkzeuge.h"
#include "Umgebung.h"
#include "VersionEnumerator.h"
#include "Zeichenketten.h"
#include "reader/Adaptermeldungen.h"
#include "reader/Lesermeldungen.h"
#include "schema/Schemanamen.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/SAXReader.h"
#include "structured_exception.h"

#include <exception>
#include <memory>

namespace Verdil {

namespace M = Lesermeldung;
namespace N = Adaptername;

namespace {

// Does nothing unless zeigen is set. HeaderLaden passes its own flag through, and sends an empty
// text once a step is over.
void Status(bool zeigen, Text const& text)
{
    if (zeigen)
        Umgebung::Melde(-1, text, mt_info, pt_statuszeilen);
}

// One leading and one trailing line feed fewer.
Text OhneZeilenumbruch(Text text)
{
    if (text.size() != 0 && text.c_str()[0] == '\n')
        text = text.substr(1);
    // The size is tested afresh because the first step may have emptied the text: "\n" is already
    // "" here and stays so. No more than one line feed goes at either end, so "\nabc\n\n" becomes
    // "abc\n".
    if (text.size() != 0 && text.c_str()[text.size() - 1] == '\n')
        text = text.substr(0, text.size() - 1);
    return text;
}

// A code "...Verdil:<name>" keeps the name; any other code goes into the message.
void CodeRegel(Text& code, Text& meldung)
{
    // The prefix may stand anywhere in the code; everything up to and including it is dropped. The
    // "- 1" leaves out the terminating zero that sizeof counts. Without the prefix the code itself
    // stays as it is and is also appended to the message, so the message has to be filled before
    // this call.
    uint32_t const stelle = code.find(M::kVerdilPraefix);
    if (stelle != Text::npos)
        code = code.substr(stelle + static_cast<uint32_t>(sizeof M::kVerdilPraefix - 1));
    else
        meldung += Text(M::kCodeVorn) + code + Text(M::kCodeHinten);
}

// The value of the last attribute of that qualified name; empty without.
Text LetztesAttribut(XercesXML::DOMNode const& element, std::string const& name)
{
    // Counts down so that the last of several equal names is found first. The index is i - 1
    // because an unsigned counter cannot pass below zero: three attributes are visited as 2, 1, 0,
    // and with none the loop does not start.
    for (unsigned i = element.getAttributeCount(); i > 0; --i) {
        std::string n, wert;
        if (element.getAttributeByIndex(i - 1, n, wert) && n == name)
            return Text(wert);
    }
    return Text();
}

std::set<std::string> Namen(std::initializer_list<Text> texte)
{
    // Empty texts are left out, so the element search is not given an empty name; equal names fall
    // together in the set.
    std::set<std::string> namen;
    for (Text const& t : texte)
        if (t.size() != 0)
            namen.insert(t.AlsString());
    return namen;
}

} // namespace

// The models of the catalogue, in the order of their first version.
std::vector<Fachmodell const*> XMLEingabeKonverter::Modelle()
{
    std::vector<Fachmodell const*> modelle;
    // The enumerator is given back through Vernichte by the deleter, also when an exception leaves
    // the loop.
    std::unique_ptr<Version::VersionEnumerator, void (*)(Version::VersionEnumerator*)> e(
        Version::GibEnumerator(nullptr), [](Version::VersionEnumerator* x) { x->Vernichte(); });
    for (; !e->IstBeendet(); e->Weiter()) {
        // The version is given up at once, while the model pointer taken from it stays in the
        // list. The method therefore relies on the models outliving the version objects.
        Version* v = e->GibObjekt<Version*>();
        Fachmodell const* modell = v->GibFachdatenmodell();
        v->Vernichte();
        bool neu = modell != nullptr;
        // A linear search keeps the order of first appearance, which a set of pointers would lose:
        // versions of the models A, A, B, A give the list A, B. A version without a model adds
        // nothing.
        for (Fachmodell const* m : modelle)
            neu = neu && m != modell;
        if (neu)
            modelle.push_back(modell);
    }
    return modelle;
}

// An archived file (also a compressed one) is read from its unpacked copy in the
// metadata's temporary directory, which goes when the reader goes (the metadata
// keeps the original name for writing it back packed); a compressed document is
// read through the decompression, without a copy. An unpacking that fails
// leaves nothing behind.
void XMLEingabeKonverter::Entpacke()
{
    // Does not return. Both handlers below end here, so a caller sees a FehlerLesen whichever of
    // the two kinds of exception was caught, and the temporary directories are gone before it is
    // thrown.
    auto abbruch = [this](Text const& text) {
        m_Metadaten.EntferneTempVerzeichnisse();
        Text const meldung = Text(M::kAusnahmeDatei) + text;
        Umgebung::Melde(-1, meldung, mt_fehler, pt_meldungen);
        throw FehlerLesen(meldung, at_LesenVerboten, mt_fehler, this);
    };
    // The metadata are emptied and the header read again while a load takes
    // them over: an input that already reads an unpacked copy stays on it.
    std::string const gelesen = m_pEingabe->GibBeschreibung().AlsString();
    // The slash is part of the comparison, so that a directory does not match a longer name beside
    // it: for "/tmp/a1" the first 8 characters must be "/tmp/a1/", which "/tmp/a12/x.xml" does not
    // fulfil.
    for (Text const& verzeichnis : m_Metadaten.m_EigeneVerzeichnisse)
        if (gelesen.compare(0, verzeichnis.size() + 1, verzeichnis.AlsString() + "/") == 0)
            return;
    try {
        Text const name = m_Metadaten.GibDateiname();
        Text pfad;
        if (m_Metadaten.IstKomprimiert())
            Umgebung::Melde(-1, Text(M::kDekomprimiere), mt_info, pt_statuszeilen);
        if (m_Metadaten.IstArchiv()) {
            Umgebung::Melde(-1, Text(M::kEntpacke), mt_info, pt_statuszeilen);
            // An empty result leaves pfad empty, so the method returns normally and the input
            // stays on the file it already had. Exceptions take the way through abbruch instead.
            Text const datei = m_Metadaten.Entpacke(name);
            if (datei.size() != 0)
                pfad = datei;
            else
                m_Metadaten.EntferneTempVerzeichnisse(); // the failure is reported
        }
        if (pfad.size() != 0) {
            // The cast relies on the caller: HeaderLaden comes here only after the input's class
            // name has matched kDateiEingabe.
            static_cast<DateiEingabe*>(m_pEingabe)->SetzePfadname(pfad);
            // A reader made before over the packed file must not be reused.
            finalizeSAXReader();
        }
    } catch (Ausnahme const& a) {
        abbruch(a.GibMeldungstext());
    } catch (structured_exception const& e) {
        abbruch(Umgebung::GibFehlermeldung(e, nullptr, M::kSchwererFehler, M::kKlassenname));
    }
}

// True means there is a metadata element or the document counts as a WFS response; an input that
// is missing or invalid gives false, as does a document with neither. Input that cannot be parsed
// ends in a FehlerLesen instead. The entry readers call this method each time, so it must stay
// repeatable.
bool XMLEingabeKonverter::HeaderLaden(bool zeigen)
{
    if (m_pEingabe == nullptr)
        return false;
    if (!m_pEingabe->IstGueltig()) {
        // Only a file input is named by its path; any other (a download that
        // failed) has told why itself.
        Text const beschreibung = m_pEingabe->GibBeschreibung();
        if (m_pEingabe->GibKlassenname() == Text(M::kDateiEingabe) && !file_exists(beschreibung))
            Umgebung::Melde(-1, Text(M::kDateiVorn) + beschreibung + Text(M::kNichtGefunden), mt_warnung,
                            pt_meldungen);
        return false;
    }
    // The name has to be set before Entpacke, which takes it from the metadata. A name already
    // present skips the unpacking as well, so this block runs again only after the metadata have
    // been emptied.
    if (m_Metadaten.GibDateiname().size() == 0) {
        m_Metadaten.SetzeDateiname(
            Text(basic_to_platform_encoding(m_pEingabe->GibBeschreibung().AlsString(), false)));
        if (Umgebung::GibEinstellung<bool>(es_FremddatenVerpacken) &&
            m_pEingabe->GibKlassenname() == Text(M::kDateiEingabe))
            Entpacke();
    }

    LockingConditional sperre(1, true, __LINE__, __FILE__);
    // The metadata node doubles as the mark that the header has been read. A WFS response has no
    // such node, so a further call reads the start of the document once more.
    if (m_pMetadatenKnoten != nullptr)
        return true;
    // A document the toolkit cannot read: one line, reported where a host that
    // prints its error lines sees it, and carried by the exception alike.
    auto xmlAbbruch = [this](std::string const& text) {
        Text const meldung = Text(M::kAusnahmeXml) + (text.empty() ? Text(M::kKeine) : Text(text));
        Umgebung::Melde(-1, meldung, mt_fehler, pt_meldungen);
        throw FehlerLesen(meldung, at_LesenVerboten, mt_fehler, this);
    };
    // Results of an earlier pass go first. The envelope below is taken only while
    // m_pBoundingKnoten is null, so a node left over would keep the old one.
    delete m_pBoundingKnoten;
    m_pBoundingKnoten = nullptr;
    m_Wurzelnamespaces = Wurzelnamespaces();

    try {
        bool bereit = true;
        // An existing reader is set back to the start of the document. If a new one cannot be
        // created, the whole reading is skipped and the return value rests on what is already
        // known.
        if (m_pSAXReader != nullptr)
            m_pSAXReader->reset();
        else
            bereit = createSAXReader(false);
        if (bereit) {
            // The last three names are there to end the search: a hit on one of them is neither a
            // report nor a root, and the branches on erstes are then passed over.
            std::set<std::string> const wurzeln =
                Namen({XMLAdapter::m_strExcReport, XMLAdapter::m_strOwsExcReport,
                       XMLAdapter::m_strWfsFeatColl, XMLAdapter::m_strObjectSet, XMLAdapter::m_strGmlFeatMem,
                       XMLAdapter::m_strElmtName, XMLAdapter::m_strKeyValue});
            // The searches consume the document as they go. Without this reset, the next one would
            // begin behind the element found last.
            auto weiter = [&]() {
                m_pSAXReader->reset();
                Status(zeigen, Text());
            };
            // The first element of a root name: a report is read as a node, a
            // root of an object set only by its name, namespace, attributes and
            // declarations (building it as a node would read the whole document).
            std::string uri;
            std::string const erstes =
                m_pSAXReader->getNextElementName(wurzeln, m_nNamenskodierung, std::set<int>(), uri);
            bool const bericht = erstes == XMLAdapter::m_strExcReport.AlsString() ||
                erstes == XMLAdapter::m_strOwsExcReport.AlsString();
            XercesXML::DOMNode berichtsknoten;
            if (bericht) {
                // A report is small: read again, whole.
                m_pSAXReader->reset();
                berichtsknoten = m_pSAXReader->getOneNode(erstes, m_nNamenskodierung);
            }
            bool dienst = false;
            // OGC service exception.
            if (m_strAusnahmeCode == Text(M::kNichtGeprueft)) {
                Status(zeigen, Text(M::kPruefeServiceException));
                m_bAusnahmebericht = false;
                m_strAusnahmeCode.clear();
                XercesXML::DOMNode const ausnahme = berichtsknoten.isValid()
                    ? berichtsknoten.findFirstNodeByName(XMLAdapter::m_strException.AlsString())
                    : XercesXML::DOMNode();
                if (ausnahme.isValid()) {
                    // A service exception settles the matter: dienst keeps the OWS check below
                    // from running.
                    m_bAusnahmebericht = dienst = true;
                    m_strAusnahmeText = OhneZeilenumbruch(Text(ausnahme.getContentText()));
                    m_strAusnahmeCode =
                        Text(ausnahme.getAttributeByName(XMLAdapter::m_strExcCode.AlsString()));
                    CodeRegel(m_strAusnahmeCode, m_strAusnahmeText);
                }
                Status(zeigen, Text());
            }
            // OWS exception report.
            if (!dienst && !m_bAusnahmebericht && m_strOwsAusnahmeCode == Text(M::kNichtGeprueft)) {
                Status(zeigen, Text(M::kPruefeExceptionReport));
                m_strOwsAusnahmeCode.clear();
                // Text and code come from two separate elements. Finding the text element is what
                // marks the document as a report; a code without it is stored, but the reading
                // goes on as for an ordinary document.
                if (berichtsknoten.isValid()) {
                    XercesXML::DOMNode const text =
                        berichtsknoten.findFirstNodeByName(XMLAdapter::m_strOwsException.AlsString());
                    if (text.isValid()) {
                        m_bAusnahmebericht = true;
                        m_strOwsAusnahmeText = OhneZeilenumbruch(Text(text.getContentText()));
                    }
                    XercesXML::DOMNode const ausnahme =
                        berichtsknoten.findFirstNodeByName(XMLAdapter::m_strOwsExcept.AlsString());
                    if (ausnahme.isValid()) {
                        m_strOwsAusnahmeCode =
                            Text(ausnahme.getAttributeByName(XMLAdapter::m_strOwsExcCode.AlsString()));
                        CodeRegel(m_strOwsAusnahmeCode, m_strOwsAusnahmeText);
                    }
                }
                Status(zeigen, Text());
            }
            // For a report neither versions nor metadata are read, so no metadata node comes
            // about.
            if (!m_bAusnahmebericht) {
                // The root, its namespaces and the versions they name.
                Status(zeigen, Text(M::kLiesSchema));
                if (erstes == XMLAdapter::m_strWfsFeatColl.AlsString() ||
                    erstes == XMLAdapter::m_strObjectSet.AlsString()) {
                    // The beginning of the namespace decides, so whatever follows kWfs, such as a
                    // version, does not matter. The flag is provisional: a metadata element found
                    // further down takes it back.
                    if (starts_with(Text(uri), Text(N::kWfs)))
                        m_bWfsResponse = true;
                    std::vector<XercesXML::SAXAttribute> attribute;
                    // Attributes and namespaces belong to the element the reader stands on, so
                    // they must be fetched before weiter() resets it.
                    m_pSAXReader->getCurrentAttributes(attribute);
                    // Read from the back, so the last attribute of that name wins, as in
                    // LetztesAttribut.
                    for (auto it = attribute.rbegin(); it != attribute.rend(); ++it) {
                        if (it->qname == M::kTimeStamp) {
                            m_strWfsZeitstempel = Text(it->value);
                            break;
                        }
                    }
                    std::vector<std::string> praefixe, uris;
                    m_pSAXReader->getNamespaces(praefixe, uris);
                    std::vector<Fachmodell const*> const modelle = Modelle();
                    // The two lists are parallel, prefix i belonging to URI i; the shorter one
                    // sets the limit. Their order matters, because the first version recognised
                    // becomes m_Version.
                    for (std::size_t i = 0; i < praefixe.size() && i < uris.size(); ++i)
                        VersionAusNamespace(modelle, Text(praefixe[i]), Text(uris[i]));
                    // The lists are moved away here, so the loop over the namespaces has to come
                    // first. The schema locations are added from the attributes afterwards.
                    m_Wurzelnamespaces = Wurzelnamespaces{erstes, m_nNamenskodierung, std::move(praefixe),
                                                          std::move(uris), uri, {}, {}};
                    for (XercesXML::SAXAttribute const& a : attribute) {
                        // The attribute is recognised by its namespace, not by the prefix, which a
                        // document may choose freely.
                        if (a.uri != N::kXsi)
                            continue;
                        // "xsi:schemaLocation" has its colon at 3 and is cut from 4, giving
                        // "schemaLocation". Without a colon find gives npos, and npos + 1 is 0, so
                        // the whole name stays.
                        std::string const lokal = a.qname.substr(a.qname.find(':') + 1);
                        if (lokal == M::kSchemaLocation)
                            m_Wurzelnamespaces.schemaorte = a.value;
                        else if (lokal == M::kOhneNamensraum)
                            m_Wurzelnamespaces.schemaOhneNamensraum = a.value;
                    }
                }
                weiter();

                // The metadata element and the envelope.
                Status(zeigen, Text(M::kSucheMetadaten));
                std::set<std::string> metadaten;
                for (Fachmodell const* modell : Modelle()) {
                    // The name of the metadata element depends on the model; a model that names
                    // none adds nothing to the search.
                    Text const name = modell->GibEigenschaft(me_xmlmetadataelementname, nullptr);
                    if (name.size() != 0)
                        metadaten.insert(name.AlsString());
                }
                std::set<std::string> gesucht = metadaten;
                gesucht.insert(M::kBoundedBy);
                // These names bound the search. The loop below stops at the first of them, or at
                // the end of the document, so a large document is not read through for its header;
                // metadata behind that point are not found.
                std::set<std::string> const ende = Namen(
                    {XMLAdapter::m_strGmlFeatMem, XMLAdapter::m_strElmtName, XMLAdapter::m_strKeyValue});
                gesucht.insert(ende.begin(), ende.end());
                std::string name =
                    m_pSAXReader->getNextElementName(gesucht, m_nNamenskodierung, std::set<int>());
                while (!name.empty() && ende.count(name) == 0) {
                    if (name == M::kBoundedBy) {
                        if (m_pBoundingKnoten == nullptr) {
                            // The first boundedBy counts and later ones are passed over. The node
                            // belongs to the converter and is deleted at the start of the next
                            // full pass.
                            m_pBoundingKnoten = new XercesXML::DOMNode(m_pSAXReader->getCurrentNode());
                            XercesXML::DOMNode huelle = m_pBoundingKnoten->getFirstElementChild();
                            // The first child may itself be a boundedBy; the envelope then lies
                            // one level deeper.
                            if (huelle.isValid() && huelle.getNodeName() == M::kBoundedBy)
                                huelle = huelle.getFirstElementChild();
                            if (huelle.isValid()) {
                                Text const srs = LetztesAttribut(huelle, M::kSrsName);
                                if (srs.size() != 0) {
                                    // Both start as undefined, so a part of the name that the
                                    // conversion leaves unset is entered in the metadata as
                                    // undefined, replacing what stood there.
                                    eKoordRefSys krs = krs_undefiniert, hoehe = krs_undefiniert;
                                    Umgebung::WandleSrsName(srs, krs, hoehe);
                                    m_Metadaten.SetzeKoordRefSys(krs);
                                    m_Metadaten.SetzeHoehensystem(hoehe);
                                }
                            }
                        }
                    } else if (m_pMetadatenKnoten == nullptr) {
                        m_pMetadatenKnoten = new XercesXML::DOMNode(m_pSAXReader->getCurrentNode());
                        // A document with a metadata element of its own is no longer treated as a
                        // WFS response, whatever its root says: the entry readers then read from
                        // the node instead of supplying substitutes. The loop goes on, so the
                        // envelope may come before or after the metadata.
                        m_bWfsResponse = false;
                    }
                    name = m_pSAXReader->getNextElementName();
                }
            }
            weiter();
        }
    } catch (XercesXML::Exception const& e) {
        xmlAbbruch(XercesXML::Meldungszeile(e));
    } catch (Ausnahme const&) {
        // An Ausnahme keeps its own type and text. This clause must stand ahead of the one for
        // std::exception, which could otherwise wrap it a second time.
        throw;
    } catch (std::exception const& e) {
        xmlAbbruch(XercesXML::Berichtszeile(e.what()));
    }
    return m_pMetadatenKnoten != nullptr || m_bWfsResponse;
}

// Looks at one namespace declaration. The first model whose base the URI begins with decides, even
// if no version comes of it; a URI that fits no model is ignored.
void XMLEingabeKonverter::VersionAusNamespace(std::vector<Fachmodell const*> const& modelle,
                                              Text const& praefix, Text const& uri)
{
    for (Fachmodell const* modell : modelle) {
        Text basis = modell->GibEigenschaft(me_xmluri, nullptr);
        unsigned int position = 0;
        // The closing slash keeps a base ending in "/viakat" from matching a URI that continues
        // with "/viakat2/".
        if (!ends_with(basis, Text("/"), position))
            basis += Text("/");
        if (!starts_with(uri, basis))
            continue;
        Text mitte = uri.substr(basis.size());
        Text const wort = Text("/") + modell->GibEigenschaft(me_xmlnamespaceprefix, nullptr);
        // The older names end with the prefix word ("…/1015/viakat"); the newer
        // ones are the version alone ("…/2.019"), their basis and type
        // namespaces ("…/2.019/viakat-basis") name no version of their own.
        bool const mitWort = ends_with(mitte, wort, position);
        // What follows the base is "1015/viakat" in the older form and is cut at position 4 to
        // "1015". "2.019" holds no slash and is taken whole. "2.019/viakat-basis" neither ends
        // with the word nor is free of slashes, so it is passed over.
        if (mitWort || mitte.find(Text("/")) == Text::npos) {
            if (mitWort)
                mitte = mitte.substr(0, position);
            int haupt = 0, unter = 0, entwicklung = 0, code = 0;
            if (GetVersion(haupt, unter, entwicklung, code, mitte)) {
                Version* v = nullptr;
                try {
                    v = Version::Erzeuge(haupt, unter, entwicklung, modell);
                } catch (Ausnahme const&) {
                    v = nullptr;
                }
                // A version is dropped if it could not be created, and likewise if its text
                // contains a question mark.
                if (v != nullptr && v->GibText(false).find("?") == Text::npos) {
                    // The empty map shows that this is the first version accepted, so the copy
                    // must be made before the entry below.
                    if (m_mapVersionen.empty())
                        m_Version = *v;
                    if (m_mapVersionen.find(praefix) == m_mapVersionen.end()) {
                        // The map takes over the object, and setting v to null keeps it from being
                        // released below. If the prefix is already there, as when the header is
                        // read a second time, the earlier version stays and the new object is
                        // released.
                        m_mapVersionen.emplace(praefix, v);
                        v = nullptr;
                    }
                }
                if (v != nullptr)
                    v->Vernichte();
            }
        }
        return;
    }
}

// ---------------------------------------------------------------- header entries

bool XMLEingabeKonverter::Kopfeintraege(char const* name, Liste<Text>* liste, Text* text)
{
    // The outputs are emptied before anything can fail, so false goes with an empty result. The
    // caller passes either a list or a text: if both came, the text would be served, and without a
    // text the list must not be null.
    if (liste != nullptr)
        liste->clear();
    if (text != nullptr)
        text->clear();
    if (!HeaderLaden(true) || m_pMetadatenKnoten == nullptr)
        return false;
    XercesXML::DOMNode knoten = m_pMetadatenKnoten->findFirstNodeByName(name);
    if (!knoten.isValid())
        return false;
    if (text != nullptr) {
        *text = Text(knoten.getContentText());
        return text->size() != 0;
    }
    // Collects the unbroken run of siblings with that name: for A, A, B, A the list gets two
    // entries. An entry without content still counts here, whereas the text form above reports
    // false for it.
    while (knoten.isValid() && knoten.getNodeName() == name) {
        liste->push_back(Text(knoten.getContentText()));
        knoten = knoten.getNextElementSibling();
    }
    return liste->size() != 0;
}

bool XMLEingabeKonverter::E_FDDescription(Liste<Text>& aus)
{
    // The list is emptied here because this way out does not reach Kopfeintraege, which would
    // otherwise do it.
    if (!HeaderLaden(true) || m_bWfsResponse) {
        aus.clear();
        return false;
    }
    return Kopfeintraege(M::kDescription, &aus, nullptr);
}

bool XMLEingabeKonverter::E_FDImplementationLevel(Text& aus)
{
    // Emptied first, because for a WFS response the && stops before Kopfeintraege. The other
    // readers of this form follow the same pattern.
    aus.clear();
    return !IstWfsResponseGelesen() && Kopfeintraege(M::kImplementationLevel, nullptr, &aus);
}

bool XMLEingabeKonverter::E_FNName(Text& aus)
{
    aus.clear();
    return !IstWfsResponseGelesen() && Kopfeintraege(M::kName, nullptr, &aus);
}

bool XMLEingabeKonverter::E_FNTimeStamp(Text& aus)
{
    aus.clear();
    // A response has no time stamp element, so the attribute that HeaderLaden kept from the root
    // stands in; without one the result is false.
    if (IstWfsResponseGelesen()) {
        aus = m_strWfsZeitstempel;
        return aus.size() != 0;
    }
    return Kopfeintraege(M::kTimeStampElement, nullptr, &aus);
}

bool XMLEingabeKonverter::E_FNAuthor(Liste<Text>& aus)
{
    aus.clear();
    return !IstWfsResponseGelesen() && Kopfeintraege(M::kAuthor, &aus, nullptr);
}

bool XMLEingabeKonverter::E_FNOrganization(Liste<Text>& aus)
{
    aus.clear();
    return !IstWfsResponseGelesen() && Kopfeintraege(M::kOrganization, &aus, nullptr);
}

bool XMLEingabeKonverter::E_FNPreprocessorVersion(Text& aus)
{
    aus.clear();
    // For a response the entry is the fixed word kWfs and counts as present; E_FNOriginatingSystem
    // does the same.
    if (IstWfsResponseGelesen()) {
        aus = Text(M::kWfs);
        return true;
    }
    return Kopfeintraege(M::kPreprocessorVersion, nullptr, &aus);
}

bool XMLEingabeKonverter::E_FNOriginatingSystem(Text& aus)
{
    aus.clear();
    if (IstWfsResponseGelesen()) {
        aus = Text(M::kWfs);
        return true;
    }
    return Kopfeintraege(M::kOriginatingSystem, nullptr, &aus);
}

bool XMLEingabeKonverter::E_FNAuthorization(Text& aus)
{
    aus.clear();
    return !IstWfsResponseGelesen() && Kopfeintraege(M::kAuthorization, nullptr, &aus);
}

bool XMLEingabeKonverter::E_RelRep(Text& aus)
{
    aus.clear();
    return !IstWfsResponseGelesen() && Kopfeintraege(M::kRelRep, nullptr, &aus);
}

bool XMLEingabeKonverter::E_FSSchemaIdentifiers(Liste<Text>& aus)
{
    aus.clear();
    if (!IstWfsResponseGelesen())
        return Kopfeintraege(M::kSchemaIdentifiers, &aus, nullptr);
    // Builds identifiers in the form "<model name> <version>", which ErfrageVIAKATVersion can take
    // apart like those of a header. There is one for each prefix, so two prefixes with the same
    // version give the same text twice. If no namespace named a version, m_Version supplies the
    // single entry.
    if (!m_mapVersionen.empty()) {
        for (auto const& [praefix, v] : m_mapVersionen) {
            if (v == nullptr)
                continue;
            Fachmodell const* modell = v->GibFachdatenmodell();
            aus.push_back((modell != nullptr ? modell->GibName() : Text(Schemaname::kViakat)) + Text(" ") +
                          v->GibText(false));
        }
    } else {
        Fachmodell const* modell = m_Version.GibFachdatenmodell();
        aus.push_back((modell != nullptr ? modell->GibName() : Text(Schemaname::kViakat)) + Text(" ") +
                      m_Version.GibText(false));
    }
    return aus.size() != 0;
}

// False also covers a header that could not be loaded. Readers then go on to Kopfeintraege, which
// asks HeaderLaden again and reports the failure.
bool XMLEingabeKonverter::IstWfsResponseGelesen()
{
    // Every entry reader reads the header first; a WFS response has no
    // metadata element to read from.
    return HeaderLaden(true) && m_bWfsResponse;
}

// ---------------------------------------------------------------- version

Version XMLEingabeKonverter::ErfrageVIAKATVersion()
{
    Liste<Text> kennungen;
    // The identifiers are tried in their order, and the first that yields a known version wins. In
    // the other cases the empty version is returned and m_strVersionstext says why.
    if (!E_FSSchemaIdentifiers(kennungen)) {
        m_strVersionstext = Text(M::kKennungFehlt);
        return GibLeereVersion();
    }
    SetFblVersion(m_nFblSetups == 0);
    SetProfil(m_nProfilSetups == 0);
    std::vector<Fachmodell const*> const modelle = Modelle();
    // Changes ergebnis on success and not otherwise. Numbers that can be read but belong to no
    // known version make Erzeuge throw, which counts here as a failed attempt, so the search goes
    // on.
    auto versuche = [&](Text rest, Fachmodell const* modell, Version& ergebnis) {
        int haupt = 0, unter = 0, entwicklung = 0, code = 0;
        if (!GetVersion(haupt, unter, entwicklung, code, rest))
            return false;
        try {
            Version* v = Version::Erzeuge(haupt, unter, entwicklung, modell);
            ergebnis = *v;
            v->Vernichte();
            return true;
        } catch (Ausnahme const&) {
            return false;
        }
    };
    // The identifier that names a version, which a failure names.
    Text benannt;
    for (Text const& kennung : kennungen) {
        // Noted before the attempts, so that on success the text is the identifier the version
        // came from.
        m_strVersionstext = kennung;
        // Identifier and model names are compared in capitals, so their spelling does not matter.
        // kViakat is used unconverted below and therefore has to be in capitals itself.
        Text const text = trim_left(upper(kennung));
        Version ergebnis = GibLeereVersion();
        for (Fachmodell const* modell : modelle) {
            Text const name = upper(modell->GibName());
            if (starts_with(text, name) && versuche(text.substr(name.size()), modell, ergebnis))
                return ergebnis;
        }
        // The general word comes after the models' own names, since it gives Erzeuge no model to
        // go by.
        Text const wort(Schemaname::kViakat);
        if (starts_with(text, wort) && versuche(text.substr(wort.size()), nullptr, ergebnis))
            return ergebnis;
        int haupt = 0, unter = 0, entwicklung = 0;
        // Keeps the first identifier whose numbers can be read although the version is unknown;
        // later ones do not replace it.
        if (benannt.size() == 0 && Versionsnummern(kennung, haupt, unter, entwicklung))
            benannt = kennung;
    }
    // A version that is read but unknown is no missing one: the load names it
    // when it fails, and the namespaces' version stands in otherwise.
    if (benannt.size() == 0)
        Fehler(Text(M::kKeineVersionsangabe), mt_fehler);
    else
        m_strVersionstext = benannt;
    // The text must not stay empty: ErfrageVIAKATVersionString takes an empty one to mean that the
    // version has not been asked for yet.
    if (m_strVersionstext.size() == 0)
        m_strVersionstext = Text(M::kVersionUnbekannt);
    return GibLeereVersion();
}

// Unlike versuche above, this takes the numbers apart without creating a version, so it also
// succeeds for versions the catalogue does not know. The general word is tried before the model
// names.
bool XMLEingabeKonverter::Versionsnummern(Text const& kennung, int& haupt, int& unter, int& entwicklung)
{
    Text const text = trim_left(upper(kennung));
    std::vector<Text> namen{Text(Schemaname::kViakat)};
    for (Fachmodell const* modell : Modelle())
        namen.push_back(upper(modell->GibName()));
    for (Text const& name : namen) {
        int code = 0;
        Text rest = text.substr(name.size());
        if (starts_with(text, name) && Version::Zerlege(rest, haupt, unter, entwicklung, code))
            return true;
    }
    return false;
}

Text XMLEingabeKonverter::ErfrageVIAKATVersionString()
{
    // The call is made for its side effect on m_strVersionstext; the version it returns is
    // dropped. Once the text is set, it is returned without reading again.
    if (m_strVersionstext.size() == 0)
        ErfrageVIAKATVersion();
    return m_strVersionstext;
}

} // namespace Verdil
