#pragma once
// Collects the warnings and errors of a validating parse of a whole document
// against XML Schema; it receives no content.

#include "xml/SAXCommonHandler.h"

VERDIL_PRIVAT_BEGINN

namespace XercesXML {

class VERDIL_EXPORT ValidiererHandler : public SAXCommonHandler {
public:
    ValidiererHandler();
};

} // namespace XercesXML

VERDIL_PRIVAT_ENDE
