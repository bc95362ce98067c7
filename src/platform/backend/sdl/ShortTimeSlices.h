#pragma once

namespace backend {

// Asks the system to run the calling thread in short time slices. On a busy machine a
// thread that wakes at its frame's deadline otherwise waits behind the long slice of
// whatever program holds the core (several milliseconds: a late frame); with a short slice
// of its own it is run soon after it wakes. Its share of the processor stays the same.
// Logs what it got; false where the system offers no such request.
bool AskForShortTimeSlices();

}  // namespace backend
