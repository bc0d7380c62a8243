#pragma once
// An HTTP GET request of the XML toolkit (see HttpAccess).

#include "xml/HttpAccess.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT HttpGet : public HttpAccess {
public:
    // NotInitialized while the toolkit is not started.
    HttpGet();
    explicit HttpGet(char const* url);

    // The body, or with an output file name the empty text and the body in the
    // file; maxBytes 0 reads any size. Failures as HttpAccess::getFile.
    std::string execute(unsigned int maxBytes, std::string const& outputFile);
    // The body into an open stream, which the call closes; the name is shown in
    // messages.
    std::string execute(unsigned int maxBytes, std::FILE* datei, std::string const& name);
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
