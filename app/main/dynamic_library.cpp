#include "app/main/dynamic_library.h"

#include <QFileInfo>

#include <dlfcn.h>

namespace korvel::app {

void TDynamicLibrary::SetLibraryName(const QString& name) {
    Close();
    name_ = name;
}

void TDynamicLibrary::Open() {
    if (IsOpen()) return;
    dlerror();
    handle_ = dlopen(QFile::encodeName(name_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) return;
    const char* text = dlerror();
    lastError_ = text ? QString::fromLocal8Bit(text) : QString();
    // The loader says "No such file or directory" both for the module and for a library it
    // depends on; only the module's own absence means it could not be located.
    if (!QFileInfo::exists(name_)) throw EFileNotFoundError();
    throw EInitError();
}

void* TDynamicLibrary::GetEntry(const QString& entryName) const {
    if (!IsOpen()) throw EDLLNotOpenError();
    return dlsym(handle_, entryName.toLatin1().constData());
}

void TDynamicLibrary::Close() {
    if (!handle_) return;
    dlclose(handle_);
    handle_ = nullptr;
}

} // namespace korvel::app
