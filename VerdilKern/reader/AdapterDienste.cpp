/*
 * Registers a start-up step that fills the XML adapter's constants through the environment.
 */
#include "reader/AdapterDienste.h"

#include "Umgebung.h"
#include "XMLAdapter.h"

namespace Verdil {

void RegistriereAdapterdienste()
{
    Umgebung::Initialisierer([] {
        XMLAdapter::InitialisiereKonstanten(true);
        return true;
    });
}

} // namespace Verdil
