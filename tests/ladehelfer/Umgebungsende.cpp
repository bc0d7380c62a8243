// A host that links the kernel, starts its environment and ends: what the
// process's exit does with the kernel (its exit handler Finalize and the
// destructors of its statics) is what the environment's tests look at. Answers
// 0; whatever the exit does wrong shows as a crash, a hang or a report of the
// memory checker the test runs it under.

#include "Text.h"
#include "Umgebung.h"

int main()
{
    Verdil::Text const text("Ende");
    Verdil::Umgebung::Starte();
    return text.size() == 4 ? 0 : 1;
}
