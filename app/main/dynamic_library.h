#pragma once

#include "app/table/user_error.h"

#include <QString>

// The wrapper through which the program loads the engine module for one run.
namespace korvel::app {

class EDLLError : public UserError {
  public:
    using UserError::UserError;
};
class EDLLNotOpenError : public EDLLError {
  public:
    EDLLNotOpenError() : EDLLError(QStringLiteral("Library is not open")) {}
};
class EInitError : public EDLLError {
  public:
    EInitError() : EDLLError(QStringLiteral("Library failed to properly initialize")) {}
};
class EFileNotFoundError : public EDLLError {
  public:
    EFileNotFoundError() : EDLLError(QStringLiteral("Library could not be located")) {}
};

class TDynamicLibrary {
  public:
    TDynamicLibrary() = default;
    explicit TDynamicLibrary(const QString& name) : name_(name) {}
    ~TDynamicLibrary() { Close(); }
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const QString& LibraryName() const { return name_; }
    // Closes the library if it is open, then takes the name.
    void SetLibraryName(const QString& name);

    // Loads the library unless it is open. A missing file raises EFileNotFoundError; a file
    // that the loader cannot initialise (not a module, missing dependencies or symbols) raises
    // EInitError. The loader's own text is kept in LastError().
    void Open();
    bool IsOpen() const { return handle_ != nullptr; }
    // The address of the named export, or null when there is none; EDLLNotOpenError when the
    // library is not open.
    void* GetEntry(const QString& entryName) const;
    void Close();

    const QString& LastError() const { return lastError_; }

  private:
    QString name_;
    void* handle_ = nullptr;
    QString lastError_;
};

} // namespace korvel::app
