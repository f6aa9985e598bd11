#pragma once

namespace korvel::test {

// Keeps the OpenGL drivers loaded so far mapped until the process ends. Mesa unloads its
// driver when the X connection closes at exit; LeakSanitizer reports after that and can no
// longer name the library of what the driver allocated, so no suppression by library could
// match. With the driver kept, reports name it (and what its globals still hold is not
// reported at all). Call it after a context has been made.
void KeepOpenGLDriversLoaded();

} // namespace korvel::test
