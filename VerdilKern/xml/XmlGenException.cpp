/*
 * Carries the message given at construction through to a printable text, which the concrete class
 * builds on request in toString.
 */
#include "xml/XmlGenException.h"

#include <utility>

namespace XmlGen {

Exception::Exception(std::string message) : m_strMessage(std::move(message))
{
}

Exception::~Exception() = default;

Unexpected::Unexpected(std::string message) : Exception(std::move(message))
{
}

std::string Unexpected::toString() const
{
    return "UnexpectedException: " + m_strMessage;
}

} // namespace XmlGen
