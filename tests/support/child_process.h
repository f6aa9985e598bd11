#pragma once

#include <functional>

namespace korvel::test {

// Runs `body` in a forked child process and returns its exit status (-1 when it did not end
// normally). With fileSizeLimit >= 0 no file of the child may grow beyond that many bytes and
// SIGXFSZ is ignored: a write beyond the limit fails with EFBIG, as on a full disk.
int runInChild(const std::function<int()>& body, long long fileSizeLimit = -1);

} // namespace korvel::test
