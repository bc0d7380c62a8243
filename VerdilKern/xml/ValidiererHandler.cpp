#include "xml/ValidiererHandler.h"

namespace XercesXML {

// Namespaces, schema validation and validation on; installed as error handler only.
ValidiererHandler::ValidiererHandler() : SAXCommonHandler(HandlerSettings{true, true, true, true, false})
{
}

} // namespace XercesXML
