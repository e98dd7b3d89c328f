/*
 * Ends a run by throwing a Failure, with the system's reason added on request.
 */
#include "platform/failure.h"

#include <cerrno>
#include <cstring>

void fail(const std::string& line) {
    throw Failure(line);
}

void fail_with_reason(const std::string& action) {
    // Saved first, because building the message may change errno.
    const int reason = errno;
    fail(action + ": " + std::strerror(reason));
}
