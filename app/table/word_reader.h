#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "app/table/user_error.h"

namespace korvel::app {

// Reads a whole text file into memory and hands it out as words and whole lines, with
// positioned messages. Knows nothing of the file's structure: the caller decides when to take
// an integer, a real or the rest of a line. Numbers are always read with "." as separator.

// An input/output failure of reading or writing a file, shown to the user as it stands.
class EInOutError : public UserError {
  public:
    using UserError::UserError;
};

class TWordReader {
  public:
    // Reads every line of the file (Latin-1, CR LF or LF). Throws EInOutError when the file
    // cannot be opened.
    explicit TWordReader(const QString& fileName);
    // The same for text already in memory whose first line is line `firstLineNumber` of its
    // file (a stage of a staged data file), so that messages name the line of the file.
    static TWordReader FromText(const QString& text, int firstLineNumber = 1);

    // True when the position has moved past the last line.
    bool AtEnd() const { return line_ >= lines_.size(); }
    // Number of words in the current line (0 at the end).
    int WordCount() const;
    // Raw text of the current line; moves to the start of the next line, whatever words of
    // the current one were taken. Throws at the end of the file.
    QString ReadLine();
    // The next word, moving on to the next line when the current one is used up.
    QString NextWord();
    // A whole number in the 32-bit range ("3" and "3E0" alike).
    int ReadInteger();
    // A finite real number with "." as separator.
    double ReadReal();

    // True while words of the current line remain to be taken.
    bool MoreWordsOnLine() const { return !AtEnd() && word_ < lines_[line_].words.size(); }
    // True when words of the current line were taken already.
    bool InsideLine() const { return !AtEnd() && word_ > 0; }
    // 1-based line number of the current position (for messages of callers).
    int LineNumber() const { return static_cast<int>(line_) + firstLine_; }
    // Fails with "Error on Line <n> Item <m>" and the reason, for the word last handed out.
    [[noreturn]] void Fail(const QString& reason) const;
    // IncompleteMessage with the place where the file ended its data: "Error on Line <n>
    // Item <m>" of the item after the last one read (the first item of the line after a line
    // read whole).
    QString EndOfDataMessage() const;

    static const QString IncompleteMessage;

  private:
    struct Line {
        QString text;
        QStringList words;
    };
    TWordReader() = default;
    void Load(const QString& text);

    QVector<Line> lines_;
    qsizetype line_ = 0;
    qsizetype word_ = 0;
    // Position of the word last handed out, for messages.
    qsizetype lastLine_ = 0;
    qsizetype lastWord_ = 0;
    // Position (0-based) just after what was read last.
    qsizetype endLine_ = 0;
    qsizetype endWord_ = 0;
    int firstLine_ = 1; // number of the first line in its file
};

// The words of one line: trimmed of blanks and control characters, cut at blanks and TABs.
QStringList SplitWords(const QString& line);
// The lines of a text: LF, CR LF and a lone CR each end a line; a final line end opens no
// further line.
QStringList SplitTextLines(const QString& text);

} // namespace korvel::app
