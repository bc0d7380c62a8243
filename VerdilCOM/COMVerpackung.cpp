#include "COMVerpackung.h"

#include "VerdilCOMTexte.h"

#include <Ausnahmen.h>
#include "Fassadenhilfen.h"
#include "Fassadenvorlagen.h"
#include "VerdilStdC.h"

#include <string>

namespace Verdil::COM {

namespace {

intptr_t Gepackt(Collection* block)
{
    if (block == nullptr)
        throw AbbruchFehler(Text(Texte::kPackenFehlgeschlagen), at_FatalerFehler, mt_abbruch, nullptr);
    return reinterpret_cast<intptr_t>(block);
}

} // namespace

intptr_t PackeBehaelter(int code, int art, void const* behaelter)
{
    return Gepackt(Verpacke(code, art, const_cast<void*>(behaelter)));
}

intptr_t PackeSchemaliste(int code, void const* liste)
{
    return Gepackt(Verpacke_Liste(code, 2, const_cast<void*>(liste)));
}

template <class A, class B>
intptr_t VerpackePaar(int code, std::pair<A, B> const& paar)
{
    return Fassade::MitPaarliste(code, paar, [code](auto const& liste) { return PackeBehaelter(code, 2, &liste); });
}

template intptr_t VerpackePaar<unsigned int, unsigned int>(int, std::pair<unsigned int, unsigned int> const&);
template intptr_t VerpackePaar<int, bool>(int, std::pair<int, bool> const&);
template intptr_t VerpackePaar<double, bool>(int, std::pair<double, bool> const&);
template intptr_t VerpackePaar<float, bool>(int, std::pair<float, bool> const&);
template intptr_t VerpackePaar<unsigned long long, bool>(int, std::pair<unsigned long long, bool> const&);

void* EntpackeBlock(intptr_t handle, int code, int art)
{
    if (handle == 0)
        return nullptr;
    auto* block = reinterpret_cast<Collection*>(handle);
    // The C interface looks the block up among its own before it reads it.
    void* behaelter = EntpackeCollection(block);
    if (behaelter == nullptr)
        throw AbbruchFehler(Text(Texte::kCollectionUngueltig), at_FatalerFehler, mt_abbruch, nullptr);
    if (Fassade::GibHauptcode(block->nTyp) != Fassade::GibHauptcode(code))
        throw TypUngueltig(Text(Texte::kCollectionTyp1) + Text(std::to_string(block->nTyp).c_str()) +
                               Text(Texte::kCollectionTyp2) + Text(std::to_string(code).c_str()),
                           at_TypUnpassend, mt_fehler, nullptr);
    return block->nArt == art ? behaelter : nullptr;
}

} // namespace Verdil::COM
