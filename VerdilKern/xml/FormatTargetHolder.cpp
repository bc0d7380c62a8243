#include "xml/FormatTargetHolder.h"

#include <xercesc/framework/MemBufFormatTarget.hpp>

namespace XercesXML {

FormatTargetHolder::FormatTargetHolder() : m_pZiel(nullptr)
{
}

FormatTargetHolder::~FormatTargetHolder()
{
    delete m_pZiel;
}

std::string FormatTargetHolder::getContent() const
{
    return m_pZiel == nullptr ? std::string() : std::string(getData(), getSize());
}

char const* FormatTargetHolder::getData() const
{
    return m_pZiel == nullptr ? nullptr : reinterpret_cast<char const*>(m_pZiel->getRawBuffer());
}

std::size_t FormatTargetHolder::getSize() const
{
    return m_pZiel == nullptr ? 0 : m_pZiel->getLen();
}

void FormatTargetHolder::setTarget(XERCES_CPP_NAMESPACE::MemBufFormatTarget* target)
{
    if (target == m_pZiel)
        return;
    delete m_pZiel;
    m_pZiel = target;
}

} // namespace XercesXML
