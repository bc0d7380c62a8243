#include "xml/HandlerFactory.h"

#include "xml/AttributeContentHandler.h"
#include "xml/AttributeFilterHandler.h"
#include "xml/NextElementFilterHandler.h"
#include "xml/NodeHandlerAttributeSearch.h"
#include "xml/NodeHandlerElementSearch.h"
#include "xml/SAXMeldungen.h"
#include "xml/Exception.h"
#include "xml/XercesXML.h"
#include "xml/ValidiererHandler.h"

namespace XercesXML {

namespace {

// Kinds of handler.
enum : int {
    kKeiner = 0,
    kValidierer = 1,
    kElementsuche = 2,
    kAttributsuche = 3,
    kAttributinhalt = 4,
    kKindfilter = 5,
    kAttributfilter = 6,
    kNaechstesfilter = 7
};

PrefixMappings const& KeineDeklarationen()
{
    static PrefixMappings const leer;
    return leer;
}

} // namespace

HandlerFactory::HandlerFactory() = default;

HandlerFactory::~HandlerFactory() = default;

ValidiererHandler* HandlerFactory::getValidiererHandler()
{
    if (!m_pValidierer)
        m_pValidierer = std::make_unique<ValidiererHandler>();
    else
        m_pValidierer->reset();
    m_nAktuell = kValidierer;
    return m_pValidierer.get();
}

HandlerFactory::Stand HandlerFactory::GibStand() const
{
    auto von = [](auto const& handler) { return Stand{handler->getEbene(), &handler->getPrefixMappings()}; };
    switch (m_nAktuell) {
    case kKeiner:
    case kValidierer:
        return Stand{0, &KeineDeklarationen()};
    case kElementsuche:
        return von(m_pElementsuche);
    case kAttributsuche:
        return von(m_pAttributsuche);
    case kAttributinhalt:
        return von(m_pAttributinhalt);
    case kKindfilter:
        return von(m_pKindfilter);
    case kAttributfilter:
        return von(m_pAttributfilter);
    case kNaechstesfilter:
        return von(m_pNaechstesfilter);
    default:
        throw ParsingError(SAXMeldung::kFalscherHandler);
    }
}

template <class H>
void HandlerFactory::Uebergib(H& ziel) const
{
    Stand const stand = GibStand();
    if (stand.deklarationen != &ziel.getPrefixMappings())
        ziel.setPrefixMappings(*stand.deklarationen);
    ziel.setEbene(stand.ebene);
}

template <class H>
H* HandlerFactory::GibSuchhandler(std::unique_ptr<H>& slot, int kind, SAXReader* reader, NodeFactory* factory,
                                  SearchParameters* search)
{
    if (!slot)
        slot = std::make_unique<H>(reader, factory, search);
    Uebergib(*slot);
    m_nAktuell = kind;
    return slot.get();
}

NodeHandlerElementSearch* HandlerFactory::getNodeHandlerElementSearch(SAXReader* reader, NodeFactory* factory,
                                                                      SearchParameters* search)
{
    return GibSuchhandler(m_pElementsuche, kElementsuche, reader, factory, search);
}

NodeHandlerAttributeSearch* HandlerFactory::getNodeHandlerAttributeSearch(SAXReader* reader,
                                                                          NodeFactory* factory,
                                                                          SearchParameters* search)
{
    return GibSuchhandler(m_pAttributsuche, kAttributsuche, reader, factory, search);
}

ElementChildFilterHandler* HandlerFactory::getElementChildFilterHandler(SAXReader* reader,
                                                                        NodeFactory* factory,
                                                                        SearchParameters* search)
{
    return GibSuchhandler(m_pKindfilter, kKindfilter, reader, factory, search);
}

AttributeFilterHandler* HandlerFactory::getAttributeFilterHandler(SAXReader* reader, NodeFactory* factory,
                                                                  SearchParameters* search)
{
    return GibSuchhandler(m_pAttributfilter, kAttributfilter, reader, factory, search);
}

NextElementFilterHandler* HandlerFactory::getNextElementFilterHandler(SAXReader* reader, NodeFactory* factory,
                                                                      SearchParameters* search)
{
    return GibSuchhandler(m_pNaechstesfilter, kNaechstesfilter, reader, factory, search);
}

AttributeContentHandler* HandlerFactory::getAttributeContentHandler(SAXReader* reader,
                                                                    SearchParameters* search)
{
    if (!m_pAttributinhalt)
        m_pAttributinhalt = std::make_unique<AttributeContentHandler>(reader, search);
    Uebergib(*m_pAttributinhalt);
    m_nAktuell = kAttributinhalt;
    return m_pAttributinhalt.get();
}

int HandlerFactory::getHandlerEbene() const
{
    return GibStand().ebene;
}

void HandlerFactory::resetHandlers()
{
    if (m_pElementsuche)
        m_pElementsuche->resetScan();
    if (m_pAttributsuche)
        m_pAttributsuche->resetScan();
    if (m_pAttributinhalt)
        m_pAttributinhalt->resetScan();
    if (m_pKindfilter)
        m_pKindfilter->resetScan();
    if (m_pAttributfilter)
        m_pAttributfilter->resetScan();
    if (m_pNaechstesfilter)
        m_pNaechstesfilter->resetScan();
}

} // namespace XercesXML
