/*
 * Defines the common base of the toolkit's exceptions and generates the concrete classes from one
 * macro, so that they all construct, copy, clone and rethrow alike. The class name serves as the
 * catalogue key, so renaming a class changes the entry it looks up. Through a pointer to the base,
 * clone makes a copy that can outlive the catch block, and raise throws it later with its exact
 * type.
 */
#include "xml/Exception.h"

namespace XercesXML {

namespace {
char const kDomaene[] = "Xerces";
}

// The message is also kept in a string of its own, from which getMessage and clone take it.
Exception::Exception(std::string const& message, char const* name, int parameterCount,
                     char const* const* parameters)
    : structured_exception(message.c_str(), false, kDomaene, name, parameterCount, parameters),
      m_strMessage(message)
{
}

Exception::Exception(Exception const& other) = default;

Exception::~Exception() = default;

std::string Exception::getMessage() const
{
    return m_strMessage;
}

// #Klasse turns the name into text: ParsingError gets the key "ParsingError". clone hands on both
// texts, an empty German line included. raise has to be defined in each class, because a throw
// expression uses the static type: here *this is the concrete class, so handlers for that class
// match.
#define XERCESXML_EXCEPTION(Klasse)                                                                          \
    Klasse::Klasse(std::string const& message) : Exception(message, #Klasse)                                 \
    {                                                                                                        \
    }                                                                                                        \
    Klasse::Klasse(std::string const& message, std::string meldung) : Exception(message, #Klasse)            \
    {                                                                                                        \
        setzeMeldung(std::move(meldung));                                                                    \
    }                                                                                                        \
    Klasse::Klasse(Klasse const& other) = default;                                                           \
    Klasse::~Klasse() = default;                                                                             \
    Klasse* Klasse::clone() const                                                                            \
    {                                                                                                        \
        return new Klasse(getMessage(), getMeldung());                                                       \
    }                                                                                                        \
    void Klasse::raise() const                                                                               \
    {                                                                                                        \
        throw Klasse(*this);                                                                                 \
    }

// This list must match the one in the header, which declares the classes with a macro of the same
// name and then undefines it; a class missing here would have no definitions for its members.
XERCESXML_EXCEPTION(ParsingError)
XERCESXML_EXCEPTION(NotInitialized)
XERCESXML_EXCEPTION(InitializationFailure)
XERCESXML_EXCEPTION(NullPointer)
XERCESXML_EXCEPTION(NavigationError)
XERCESXML_EXCEPTION(ConversionError)
XERCESXML_EXCEPTION(FormatError)
XERCESXML_EXCEPTION(GetError)
XERCESXML_EXCEPTION(MalformedUrl)
XERCESXML_EXCEPTION(SafetyException)

#undef XERCESXML_EXCEPTION

} // namespace XercesXML
