#pragma once
// The XML toolkit's exceptions. Each carries two texts: the English detail its
// thrower gives (what, getMessage) and the German text of its class from the
// message catalogue (message: domain "Xerces", key = the class name).
//
// A handler that holds one through a pointer to Exception throws the exact class
// again with raise().
//
// For a log line or a caller's message, Meldungszeile gives the failure in one
// German line of the catalogue (domain "Xerces").

#include "VerdilExport.h"
#include "structured_exception.h"

#include <initializer_list>
#include <string>
#include <utility>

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
    // The German line its thrower made from a catalogue entry that tells the
    // failure in full (a server's answer and the address it came from), or empty.
    std::string const& getMeldung() const { return m_strMeldung; }

protected:
    void setzeMeldung(std::string meldung) { m_strMeldung = std::move(meldung); }

private:
    std::string m_strMessage;
    std::string m_strMeldung;
};

#define XERCESXML_EXCEPTION(Klasse)                                                                          \
    class VERDIL_EXPORT Klasse : public Exception {                                                          \
    public:                                                                                                  \
        explicit Klasse(std::string const& message);                                                         \
        /* With the German line of the failure (getMeldung). */                                              \
        Klasse(std::string const& message, std::string meldung);                                             \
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

// The text of an entry of the toolkit's catalogue with its parameters &0, &1, ...
// set in order; the catalogue's not-found text for an unknown key.
VERDIL_EXPORT std::string Katalogtext(char const* key, std::initializer_list<std::string> parameters);

// The failure in one German line, without line breaks: the thrower's German
// line if it made one; a parser's report of a place in a document (which the
// detail of every wrapping exception keeps) as "ParsingErrorAt" with file, line,
// column and the parser's reason; otherwise the German text of the class and the
// detail on the same line.
VERDIL_EXPORT std::string Meldungszeile(Exception const& e);
// A parser's report (the text an error handler receives) in one German line as
// above; any other text with its line breaks turned into blanks.
VERDIL_EXPORT std::string Berichtszeile(std::string const& bericht);

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
