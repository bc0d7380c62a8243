/*
 * Splits the system's wall-clock time into whole seconds and the microseconds within that second.
 */
#include "Sync.h"

#include <sys/time.h>

namespace Sync {

int CurrentTime(int* zeit, void*)
{
    timeval jetzt{};
    ::gettimeofday(&jetzt, nullptr);
    if (zeit != nullptr) {
        zeit[0] = static_cast<int>(jetzt.tv_sec);
        zeit[1] = static_cast<int>(jetzt.tv_usec);
    }
    return 0;
}

} // namespace Sync
