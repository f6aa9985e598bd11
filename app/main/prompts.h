#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The questions, messages and file choices of the commands, behind one interface so that the
// commands can be driven without modal dialogs (tests answer them from a script).
namespace korvel::app {

class TPrompts {
  public:
    enum class TAnswer { Yes, No, Cancel };

    virtual ~TPrompts() = default;
    virtual TAnswer AskYesNoCancel(const QString& text) = 0;
    virtual bool AskYesNo(const QString& text) = 0;
    // An information box with OK.
    virtual void Inform(const QString& text) = 0;
    // A warning box with OK.
    virtual void Warn(const QString& text) = 0;
    // A box with OK under a title of its own (the outcome of a run): a warning box when
    // `warning`, else an information box.
    virtual void Notify(const QString& title, const QString& text, bool warning) = 0;
    // An existing file to open; the chosen filter's index (1-based) in `filter`. Empty when
    // cancelled.
    virtual QString OpenFileName(const QString& title, const QStringList& filters, int& filter) = 0;
    // A file to save to: asks before overwriting, refuses read-only files. Empty when
    // cancelled.
    virtual QString SaveFileName(const QString& title, const QString& proposed,
                                 const QStringList& filters, const QString& defaultSuffix) = 0;
};

// The program's own dialogs and message boxes, parented to `parent`.
class TDialogPrompts : public TPrompts {
  public:
    explicit TDialogPrompts(QWidget* parent) : parent_(parent) {}
    TAnswer AskYesNoCancel(const QString& text) override;
    bool AskYesNo(const QString& text) override;
    void Inform(const QString& text) override;
    void Warn(const QString& text) override;
    void Notify(const QString& title, const QString& text, bool warning) override;
    QString OpenFileName(const QString& title, const QStringList& filters, int& filter) override;
    QString SaveFileName(const QString& title, const QString& proposed, const QStringList& filters,
                         const QString& defaultSuffix) override;

  private:
    QWidget* parent_;
};

} // namespace korvel::app
