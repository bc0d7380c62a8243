#pragma once
// The XML toolkit's fuzz targets start it once for the whole run; it is never
// stopped, the process ends with it.

#include "xml/XercesXML.h"

inline void StarteToolkit()
{
    static bool const gestartet = [] {
        XercesXML::initializeSystem(XercesXML::kLocalCodePage);
        return true;
    }();
    (void)gestartet;
}
