#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <vector>

// Free-format reading of the input data file and of the scratch files, as record groups: a
// group starts on a new line, takes its values across line ends (separated by blanks, TABs or
// commas) and discards the rest of its last line. A line ends at LF, CR LF or a lone CR. Every
// failure ends the run as an error stop that names the file, the line and the value that was
// expected.
namespace korvel::engine {

// Values that a record group left unread at the end of its last line: the reading rule skips
// them, but they are almost always a sign of a misread (a deleted line, a decimal comma).
struct LeftoverValues {
    int line = 0; // line of the file that holds them (1-based)
    // "INPUT DATA FILE LINE 5: 3 VALUES LEFT UNREAD AFTER <item> (<record>): 10000 60 0"
    std::string message;
};

// One value that the reader took: where it stood, what the record calls it, and the value.
struct InputValue {
    int line = 0;
    std::string record; // the record group, e.g. "WALL STIFFNESS RECORD 2"; empty for a count
    std::string item;   // e.g. "EI"
    std::string text;   // the token as written (a title: the text taken)
    double number = 0;  // its value (0 for a title)
    bool isText = false;
};

class InputReader {
  public:
    // fileLabel names the file in messages, e.g. "INPUT DATA FILE" or "SCRATCH FILE SOILDATA".
    InputReader(std::istream& in, std::string fileLabel);

    // The first `width` characters of the next line (CR removed); the rest of the line is
    // skipped. Fails at the end of the file.
    std::string readLine(int width, std::string_view what);

    // Starts a new record group at the beginning of the next line; `context` names the group in
    // messages (e.g. "WALL STIFFNESS RECORD 2"), empty for a group of one named value.
    void beginGroup(std::string context = {});
    // The same with the context "<prefix><number><suffix>", e.g. "RECORD 3 OF CURVE 2", built in
    // a reused buffer: scratch files have a group per record.
    void beginGroup(std::string_view prefix, int number, std::string_view suffix);
    // An integer token (optional sign and digits only) of the current group.
    int readInt(std::string_view item);
    // A finite real number of the current group (integer, fixed or exponent form; D or E).
    double readReal(std::string_view item);
    // An integer count that must lie in 0..max; above max is the storage error stop.
    int readCount(std::string_view item, int max);

    // Ends the current record group: the rest of its last line is skipped (the next group
    // would skip it too; ending now reports its values at once).
    void endGroup() { skipRestOfLine(); }

    // Where skipped values are reported (none when null: the scratch files).
    void reportLeftovers(std::vector<LeftoverValues>* sink) { leftovers_ = sink; }
    // Where every value read is recorded (none when null).
    void recordValues(std::vector<InputValue>* sink) { values_ = sink; }

    // Line of the last value read (1-based).
    int line() const { return tokenLine_; }
    // Ends the run with "ERROR STOP -- <FILE> LINE <n>: <problem>" for the last value read.
    [[noreturn]] void fail(const std::string& problem) const { failAt(tokenLine_, problem); }
    // The same for a given line. A scratch file's failure is a ScratchDataError.
    [[noreturn]] void failAt(int line, const std::string& problem) const;
    // The storage error stop with the line that names `what` (e.g. "THE NUMBER OF ..."), its
    // value and the limit.
    [[noreturn]] void tooMuchData(int line, const std::string& what, long long value,
                                  long long limit) const;

  private:
    static constexpr size_t kMaxTokenLength = 256; // far beyond any number
    static constexpr size_t kChunkSize = 1 << 16;

    bool nextToken(); // false at the end of the file
    // The next token when it and the separator after it lie in the current chunk, as nearly
    // all do; false (nothing consumed) otherwise.
    bool tokenInChunk();
    // Next character or EOF, counting lines; every line end (LF, CR LF, CR) comes as one LF.
    // Inline: it runs once per character of the file.
    int get() {
        if (next_ == chunk_.size() && !refill()) return EOF;
        int c = static_cast<unsigned char>(chunk_[next_++]);
        if (c == '\r') {
            c = '\n';
            if ((next_ < chunk_.size() || refill()) && chunk_[next_] == '\n') ++next_;
        }
        atLineStart_ = c == '\n';
        if (atLineStart_) ++line_;
        return c;
    }
    bool refill(); // false at the end of the stream
    void skipRestOfLine();
    // The rest of the current line, reported as leftover values when it holds any.
    void collectRestOfLine();
    void noteItem(std::string_view item);
    // The current token as a number in a form other than the plain one (D exponents, long
    // mantissas); an error stop when it is none.
    double readOtherNumber(std::string_view item) const;
    void recordValue(std::string_view item, double number);
    std::string_view token() const { return {token_, tokenSize_}; }
    std::string describe(std::string_view kind, std::string_view item) const;
    [[noreturn]] void expected(const std::string& what) const;

    std::istream& in_;
    std::string label_;
    std::string context_;
    std::string chunk_; // the stream is read in large chunks, not character by character
    size_t next_ = 0;   // next character in chunk_
    char token_[kMaxTokenLength];
    size_t tokenSize_ = 0;
    bool tokenTooLong_ = false;
    bool atEnd_ = false;      // the last token read hit the end of the file
    bool atLineStart_ = true; // the last character consumed ended a line (or nothing read)
    int line_ = 1;            // line of the next character
    int tokenLine_ = 1;
    static constexpr size_t kMaxItemLength = 64;
    char item_[kMaxItemLength]; // the last item read in the current group
    size_t itemSize_ = 0;
    std::vector<LeftoverValues>* leftovers_ = nullptr;
    std::vector<InputValue>* values_ = nullptr;
};

} // namespace korvel::engine
