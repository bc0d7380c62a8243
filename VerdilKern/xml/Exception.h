#pragma once
// The XML toolkit's exceptions. Each carries two texts: the English detail its
// thrower gives (what, getMessage) and the German text of its class from the
// message catalogue (message: domain "Xerces", key = the class name).
//
// A handler that holds one through a pointer to Exception throws the exact class
// again with raise().

#include "VerdilExport.h"
#include "structured_exception.h"

#include <string>

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT Exception : public structured_exception {
public:
    // No stack trace; name is the catalogue key.
    Exception(std::string const& message, char const* name, int parameterCount = 0,
              char const* const* parameters = nullptr);
    Exception(Exception const& other);
    ~Exception() override;

    // A new heap object of the same class made from the stored message; the
    // caller owns it (delete).
    virtual Exception* clone() const = 0;
    [[noreturn]] virtual void raise() const = 0;

    std::string getMessage() const;

private:
    std::string m_strMessage;
};

#define XERCESXML_EXCEPTION(Klasse)                                                                          \
    class VERDIL_EXPORT Klasse : public Exception {                                                          \
    public:                                                                                                  \
        explicit Klasse(std::string const& message);                                                         \
        Klasse(Klasse const& other);                                                                         \
        ~Klasse() override;                                                                                  \
        Klasse* clone() const override;                                                                      \
        [[noreturn]] void raise() const override;                                                            \
    };

XERCESXML_EXCEPTION(ParsingError)
XERCESXML_EXCEPTION(NotInitialized)
XERCESXML_EXCEPTION(InitializationFailure)
XERCESXML_EXCEPTION(NullPointer)
XERCESXML_EXCEPTION(NavigationError)
XERCESXML_EXCEPTION(ConversionError)
XERCESXML_EXCEPTION(FormatError)
XERCESXML_EXCEPTION(GetError)
XERCESXML_EXCEPTION(MalformedUrl)
// Has no catalogue entry: its message() is the catalogue's not-found text.
XERCESXML_EXCEPTION(SafetyException)

#undef XERCESXML_EXCEPTION

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
