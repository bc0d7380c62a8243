#pragma once
// An HTTP POST request of the XML toolkit with an XML body (see HttpAccess).
// An empty body is sent as "Content-Length: 0" and nothing else.

#include "xml/HttpAccess.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT HttpPost : public HttpAccess {
public:
    // NotInitialized while the toolkit is not started.
    HttpPost();
    explicit HttpPost(char const* url);

    using HttpAccess::composeUrl;
    // The request is appended to the base URL as it stands.
    void composeUrl(char const* agentName, char const* baseUrl, char const* user, char const* password,
                    char const* request);
    // Null is the empty body.
    void setPayload(char const* body);
    std::string const& getPayload() const { return m_strPayload; }

    // Sent as "text/xml". Result and failures as HttpGet::execute.
    std::string execute(unsigned int maxBytes, std::string const& outputFile);
    // The body into an open stream, which the call closes; the name is shown in
    // messages.
    std::string execute(unsigned int maxBytes, std::FILE* datei, std::string const& name);

private:
    std::string m_strPayload;
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
