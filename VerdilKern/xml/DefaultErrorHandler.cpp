/*
 * The three severities are written alike, with no prefix, line break or flush added, so the output
 * does not tell them apart.
 */
#include "xml/DefaultErrorHandler.h"

#include <ostream>

namespace XercesXML {

DefaultErrorHandler::DefaultErrorHandler(std::ostream& stream) : m_strom(stream)
{
}

void DefaultErrorHandler::warning(std::string const& text)
{
    m_strom << text;
}

void DefaultErrorHandler::error(std::string const& text)
{
    m_strom << text;
}

void DefaultErrorHandler::fatalError(std::string const& text)
{
    m_strom << text;
}

} // namespace XercesXML
