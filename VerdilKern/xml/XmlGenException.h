#pragma once
// The tag-tree writer's own small exception family. It reports misuse of the
// tree only (adopting a tag that already has a parent, spooling a tag that has
// none) and stands apart from the kernel's and the toolkit's exceptions. Bad
// data (a character XML cannot hold, a file that cannot be written) is reported
// with the kernel's coded exceptions instead.

#include <string>

#include "VerdilExport.h"

VERDIL_PRIVAT_BEGINN

namespace XmlGen {

class VERDIL_EXPORT Exception {
public:
    explicit Exception(std::string message = std::string());
    Exception(Exception const&) = default;
    Exception& operator=(Exception const&) = default;
    virtual ~Exception();

    virtual std::string toString() const = 0;

protected:
    std::string m_strMessage;
};

class VERDIL_EXPORT Unexpected : public Exception {
public:
    explicit Unexpected(std::string message = std::string());
    // "UnexpectedException: " followed by the message.
    std::string toString() const override;
};

} // namespace XmlGen

VERDIL_PRIVAT_ENDE
