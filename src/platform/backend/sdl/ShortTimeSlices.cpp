#include "platform/backend/sdl/ShortTimeSlices.h"

#include <string>

#include "platform/engine/Log.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace backend {

namespace {
// The kernel's sched_attr (its first version; the kernel accepts any size it knows), spelt
// out here because C libraries differ on whether they declare it.
struct SchedulingAttributes {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;
    std::uint64_t deadline;
    std::uint64_t period;
};

bool Refused(const char* what) {
    engine::Log::Info(std::string("Scheduler: no short time slices (") + what + ": " +
                      std::strerror(errno) + ")");
    return false;
}
}  // namespace

bool AskForShortTimeSlices() {
    // Linux's fair scheduler takes a thread's wished slice from the runtime field (kernels
    // before 6.12 accept and ignore it). The thread keeps its policy and nice value.
    constexpr std::uint64_t kSliceNanoseconds = 500'000;
    SchedulingAttributes attributes{};
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0)
        return Refused("sched_getattr");
    if (attributes.policy != SCHED_OTHER) return false;  // a real-time policy is set already
    attributes.size = sizeof attributes;
    attributes.flags = 0;
    attributes.runtime = kSliceNanoseconds;
    if (syscall(SYS_sched_setattr, 0, &attributes, 0) != 0) return Refused("sched_setattr");
    engine::Log::Info("Scheduler: the frame loop runs in 0.5 ms time slices");
    return true;
}

}  // namespace backend
#else
namespace backend {

bool AskForShortTimeSlices() {
    return false;
}

}  // namespace backend
#endif
