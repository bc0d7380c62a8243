#pragma once
// The channels' registrations with the hooks of the areas below them; called by
// the load initialiser.

namespace Verdil {

// The channels of the text buffer and the exception report (base/Kanaldienste.h),
// the default transcoder of the environment (environment/Transkodierdienste.h)
// and the metadata of the datasets (objects/Metadatendienste.h).
void RegistriereKanaldienste();

} // namespace Verdil
