#pragma once
// Owners of kernel objects in tests: they release the object with Vernichte, as
// the kernel's factories require, when the test leaves.

#include <memory>

namespace VerdilTest {

struct Vernichter {
    template <class T>
    void operator()(T* objekt) const
    {
        if (objekt != nullptr)
            objekt->Vernichte();
    }
};

template <class T>
using Halter = std::unique_ptr<T, Vernichter>;

} // namespace VerdilTest
