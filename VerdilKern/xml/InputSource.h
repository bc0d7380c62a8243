#pragma once
// The parser's input over an application byte source (AbstractInputSource), and
// the stream it makes for each parse.

#include "VerdilExport.h"

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinInputStream.hpp>

// Exported classes declared ahead of the private region, so that they keep
// their visibility.
namespace XercesXML {
class AbstractInputSource;
} // namespace XercesXML

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

// Reads the application source; counts the bytes it delivered.
class VERDIL_EXPORT InputStream : public XERCES_CPP_NAMESPACE::BinInputStream {
public:
    // The source stays with its creator; null gives an empty stream.
    explicit InputStream(AbstractInputSource* source);

    XMLFilePos curPos() const override;
    XMLSize_t readBytes(XMLByte* toFill, XMLSize_t maxToRead) override;
    // None.
    XMLCh const* getContentType() const override;

private:
    AbstractInputSource* m_pQuelle;
    XMLFilePos m_nGeliefert = 0;
};

class VERDIL_EXPORT InputSource : public XERCES_CPP_NAMESPACE::InputSource {
public:
    // Rewinds the source, so that every parse begins at its first byte. The source
    // stays with its creator and must outlive every parse through this input.
    explicit InputSource(AbstractInputSource* source);

    // A new stream, owned by the parser that asked for it; null when there is no
    // source or it is not valid (the parser then reports the document as missing).
    XERCES_CPP_NAMESPACE::BinInputStream* makeStream() const override;

private:
    AbstractInputSource* m_pQuelle;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
