// The life cycle of the reader's progressive SAX reader: made on demand over
// the input, released and made anew between passes, optionally fast-forwarded
// to the member at which work stopped, and the final clean-up.
#include "XMLEingabeKonverter.h"

#include "DateiEingabe.h"
#include "Datenbestand.h"
#include "Eingabe.h"
#include "TextpufferEingabe.h"
#include "Zeichenketten.h"
#include "reader/Adaptermeldungen.h"
#include "reader/InputSourceConnector.h"
#include "reader/Lesermeldungen.h"
#include "reader/XercesXMLErrorHandler.h"
#include "xml/AbstractInputSource.h"
#include "xml/DOMNode.h"
#include "xml/Exception.h"
#include "xml/SAXReader.h"
#include "xml/Vorabscanner.h"
#include "xml/XercesXML.h"

namespace Verdil {

namespace M = Lesermeldung;

bool XMLEingabeKonverter::createSAXReader(bool stumm)
{
    if (m_pEingabe == nullptr)
        return false;
    // A reader made before (by the header) is replaced, not lost.
    finalizeSAXReader();
    if (auto* datei = dynamic_cast<DateiEingabe*>(m_pEingabe)) {
        std::string const pfad = basic_to_platform_encoding(datei->GibBeschreibung().AlsString(), false);
        m_pSAXReader = new XercesXML::SAXReader(pfad, true);
    } else if (auto* puffer = dynamic_cast<TextpufferEingabe*>(m_pEingabe)) {
        m_pSAXReader = new XercesXML::SAXReader(puffer->GibPuffer().AlsString(), std::string(M::kTextpuffer));
    } else {
        // Any other input (a web request, a channel's answer) is streamed
        // through a connector, never held whole in memory. The reader that used
        // the previous connector is gone by now.
        delete m_pInputSourceConnector;
        m_pInputSourceConnector = nullptr;
        m_pInputSourceConnector = new InputSourceConnector(m_pEingabe);
        m_pSAXReader = new XercesXML::SAXReader(m_pInputSourceConnector);
    }
    m_pFehlerHandler = new XercesXMLErrorHandler(stumm);
    m_pSAXReader->setErrorHandler(m_pFehlerHandler);
    return true;
}

bool XMLEingabeKonverter::s_bVorabscannen = true;

std::unique_ptr<XercesXML::Vorabscanner> XMLEingabeKonverter::GibVorabscanner() const
{
    // Names of the search in another encoding match nothing: the SAX scan
    // answers that.
    if (!s_bVorabscannen || m_pEingabe == nullptr ||
        (m_nNamenskodierung != XercesXML::kLocalCodePage && m_nNamenskodierung != XercesXML::kUtf8))
        return nullptr;
    // The same bytes createSAXReader hands the SAX reader.
    if (auto* datei = dynamic_cast<DateiEingabe*>(m_pEingabe))
        return XercesXML::Vorabscanner::AusDatei(
            basic_to_platform_encoding(datei->GibBeschreibung().AlsString(), false));
    if (auto* puffer = dynamic_cast<TextpufferEingabe*>(m_pEingabe))
        return XercesXML::Vorabscanner::AusText(puffer->GibPuffer().AlsString());
    return nullptr;
}

void XMLEingabeKonverter::finalizeSAXReader()
{
    if (m_pSAXReader == nullptr)
        return;
    delete m_pSAXReader;
    m_pSAXReader = nullptr;
    delete m_pFehlerHandler;
    m_pFehlerHandler = nullptr;
}

void XMLEingabeKonverter::resetSAXObjects()
{
    delete m_pMetadatenKnoten;
    m_pMetadatenKnoten = nullptr;
    delete m_pBoundingKnoten;
    m_pBoundingKnoten = nullptr;
    finalizeSAXReader();
}

std::set<std::string> XMLEingabeKonverter::IdAttributnamen() const
{
    std::set<std::string> namen;
    Text const& gml = m_pAdapter->GibGmlIdAttribut();
    Text const& gml32 = m_pAdapter->GibGml32IdAttribut();
    namen.insert(gml.AlsString());
    Text const qualifiziert = m_pAdapter->NameMitPrefix(ns_gml, gml);
    if (qualifiziert.size() != 0 && qualifiziert != gml)
        namen.insert(qualifiziert.AlsString());
    if (gml32 != gml) {
        namen.insert(gml32.AlsString());
        Text const qualifiziert32 = m_pAdapter->NameMitPrefix(ns_gml, gml32);
        if (qualifiziert32.size() != 0 && qualifiziert32 != gml32)
            namen.insert(qualifiziert32.AlsString());
    }
    namen.erase(std::string());
    return namen;
}

std::map<std::string, std::string> const& XMLEingabeKonverter::IdAttributpaare()
{
    static std::map<std::string, std::string> const paare = {{Adaptername::kGml, XMLAdapter::m_stl_id},
                                                             {Adaptername::kGml32, XMLAdapter::m_stl_id}};
    return paare;
}

void XMLEingabeKonverter::resetSAXReader(Text const& umschliessend, Text const& id)
{
    // A file or a buffer reads the same again: with its header read, its
    // reader only goes back to the start. Reading the header anew would make
    // the toolkit's reader twice more, with its large buffers, and find the
    // same. A stream needs the fresh connector createSAXReader makes.
    bool const wiederholbar =
        dynamic_cast<DateiEingabe*>(m_pEingabe) != nullptr || dynamic_cast<TextpufferEingabe*>(m_pEingabe) != nullptr;
    bool const ohneZiel = umschliessend.size() == 0 || id.size() == 0;
    if (ohneZiel && wiederholbar && m_pSAXReader != nullptr && m_pMetadatenKnoten != nullptr &&
        m_pEingabe->IstGueltig()) {
        m_pSAXReader->reset();
        return;
    }
    if (m_pSAXReader != nullptr)
        resetSAXObjects();
    bool const kopf = HeaderLaden(false);
    if (kopf && umschliessend.size() != 0 && id.size() != 0) {
        std::set<std::string> const namen = IdAttributnamen();
        std::string const gesucht = id.AlsString();
        std::string const huelle = umschliessend.AlsString();
        std::string oben, element, attribut, wert;
        while (true) {
            if (!m_pSAXReader->getTopElementNameToAttribute(oben, element, attribut, wert, namen, IdAttributpaare(),
                                                            m_nNamenskodierung, std::set<int>()))
                throw XercesXML::ParsingError(std::string(M::kGmlIdVorn) + gesucht + M::kNichtGefunden);
            if (wert == gesucht && oben == huelle)
                return;
            m_pSAXReader->rejectCurrentNode();
        }
    }
    if (m_pSAXReader == nullptr)
        throw XercesXML::ParsingError(M::kRuecksetzenFehlgeschlagen);
}

void XMLEingabeKonverter::cleanup()
{
    resetSAXObjects();
    if (XercesXML::isSystemInitialized())
        XercesXML::terminateSystem();
    if (m_pAdapter != nullptr) {
        m_pAdapter->m_pEingabeKonverter = nullptr;
        m_pAdapter->Vernichte();
        m_pAdapter = nullptr;
    }
    delete m_pInputSourceConnector;
    m_pInputSourceConnector = nullptr;
    for (auto& [praefix, version] : m_mapVersionen) {
        if (version != nullptr)
            version->Vernichte();
        version = nullptr;
    }
    // The datasets of further versions of a document that nobody took.
    VernichteWeitereBestaende();
}

} // namespace Verdil
