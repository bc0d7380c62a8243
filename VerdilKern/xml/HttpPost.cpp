/*
 * Keeps the payload in the object and passes it to getFile with get false, so setPayload must come
 * before execute; the same payload goes out again on a repeated execute.
 */
#include "xml/HttpPost.h"

namespace XercesXML {

HttpPost::HttpPost() = default;

HttpPost::HttpPost(char const* url) : HttpAccess(url)
{
}

void HttpPost::composeUrl(char const* agentName, char const* baseUrl, char const* user, char const* password,
                          char const* request)
{
    // No slash is added: base "host/wfs" with request "x" gives "host/wfsx".
    HttpAccess::composeUrl(agentName, baseUrl, user, password, request, false);
}

void HttpPost::setPayload(char const* body)
{
    m_strPayload = body ? body : "";
}

std::string HttpPost::execute(unsigned int maxBytes, std::string const& outputFile)
{
    return getFile(maxBytes, outputFile, false, m_strPayload);
}

std::string HttpPost::execute(unsigned int maxBytes, std::FILE* datei, std::string const& name)
{
    return getFile(maxBytes, datei, name, false, m_strPayload);
}

} // namespace XercesXML
