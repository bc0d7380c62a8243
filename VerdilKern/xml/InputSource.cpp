/*
 * Lets Xerces read from an application byte source: the constructor rewinds it, makeStream hands
 * the parser a stream, and readBytes pulls from that same source, which neither class deletes.
 */
#include "xml/InputSource.h"

#include "xml/AbstractInputSource.h"

#include <xercesc/util/PlatformUtils.hpp>

XERCES_CPP_NAMESPACE_USE

namespace XercesXML {

InputStream::InputStream(AbstractInputSource* source) : m_pQuelle(source)
{
}

XMLFilePos InputStream::curPos() const
{
    return m_nGeliefert;
}

XMLSize_t InputStream::readBytes(XMLByte* toFill, XMLSize_t maxToRead)
{
    // Zero bytes is how Xerces recognises the end of the input.
    if (m_pQuelle == nullptr || m_pQuelle->isFinished())
        return 0;
    std::size_t const n = m_pQuelle->readChars(reinterpret_cast<char*>(toFill), maxToRead);
    // Counts bytes received, not requested: 100 bytes for a request of 4096 move curPos by 100.
    m_nGeliefert += n;
    return n;
}

XMLCh const* InputStream::getContentType() const
{
    return nullptr;
}

InputSource::InputSource(AbstractInputSource* source)
    : XERCES_CPP_NAMESPACE::InputSource(XMLPlatformUtils::fgMemoryManager), m_pQuelle(source)
{
    if (m_pQuelle != nullptr)
        m_pQuelle->rewind();
}

BinInputStream* InputSource::makeStream() const
{
    if (m_pQuelle == nullptr || !m_pQuelle->isValid())
        return nullptr;
    // The parser deletes the stream, so it comes from this source's memory manager.
    return new (getMemoryManager()) InputStream(m_pQuelle);
}

} // namespace XercesXML
