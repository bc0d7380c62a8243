/*
 * Fixes the method to GET: both execute overloads call getFile with get true and an empty body,
 * leaving transfer and failures to HttpAccess.
 */
#include "xml/HttpGet.h"

namespace XercesXML {

HttpGet::HttpGet() = default;

HttpGet::HttpGet(char const* url) : HttpAccess(url)
{
}

std::string HttpGet::execute(unsigned int maxBytes, std::string const& outputFile)
{
    return getFile(maxBytes, outputFile, true, std::string());
}

std::string HttpGet::execute(unsigned int maxBytes, std::FILE* datei, std::string const& name)
{
    return getFile(maxBytes, datei, name, true, std::string());
}

} // namespace XercesXML
