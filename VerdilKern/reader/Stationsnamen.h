#pragma once
// The station names of a section in documents of the newer network model, in
// the order a document writes them, each with the property of the road point
// that holds the value in the older model.

#include "XMLAdapter.h"

namespace Verdil {

struct Stationsname {
    Text const* name;
    Text const* punkteigenschaft;
};

inline Stationsname const kStationsnamen[] = {
    {&XMLAdapter::m_str_beginnt_bei_Station, &XMLAdapter::m_str_Station},
    {&XMLAdapter::m_str_beginnt_mit_Abstand_zur_Bestandsachse, &XMLAdapter::m_str_Abstand_zur_Bestandsachse},
    {&XMLAdapter::m_str_beginnt_mit_Abstand_zur_Fahrbahnoberkante,
     &XMLAdapter::m_str_Abstand_zur_Fahrbahnoberkante},
    {&XMLAdapter::m_str_endet_bei_Station, &XMLAdapter::m_str_Station},
    {&XMLAdapter::m_str_endet_mit_Abstand_zur_Bestandsachse, &XMLAdapter::m_str_Abstand_zur_Bestandsachse},
    {&XMLAdapter::m_str_endet_mit_Abstand_zur_Fahrbahnoberkante, &XMLAdapter::m_str_Abstand_zur_Fahrbahnoberkante},
};

// The road-point property the station name stands for, or null.
inline Text const* Punkteigenschaft(Text const& lokal)
{
    for (Stationsname const& s : kStationsnamen)
        if (*s.name == lokal)
            return s.punkteigenschaft;
    return nullptr;
}

} // namespace Verdil
