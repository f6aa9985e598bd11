/*
 * Loads a whole text into lines already split into words, then hands out words, integers, reals
 * and whole lines as the caller asks. The constructor reads a file as Latin-1, and FromText takes
 * text in memory with an offset for line numbers. Two positions are kept for messages: the word
 * last handed out, used by Fail, and the spot just after what was read, used by EndOfDataMessage.
 * NextWord moves to the next line when the current one is used up, while ReadLine drops whatever
 * words of the current line remain.
 */
#include "app/table/word_reader.h"

#include <QFile>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace korvel::app {

const QString TWordReader::IncompleteMessage =
    QStringLiteral("This file either invalid or incomplete.");

namespace {

bool IsSpaceOrControl(QChar c) {
    // Everything up to the blank (code 32) counts, so TAB, CR and other control characters trim
    // like blanks.
    return c.unicode() <= ' ';
}

// A real number in "." notation filling the whole word; empty when the word is anything else
// (including the non-finite forms that from_chars would accept).
std::optional<double> ParseReal(const QString& word) {
    std::string text = word.toStdString();
    // from_chars refuses a leading '+', so one is dropped here; a second one, as in "++1", is
    // refused on the next line.
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty() || text[0] == '+') return std::nullopt;
    const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
    // The first character after an optional '-' must be a digit or '.', so "-" alone, "inf" and
    // "nan" fail here.
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.')) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole word must be used: "1.5x" parses 1.5 but stops before x, so it is refused; an
    // out-of-range value also fails through ec.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QStringList SplitWords(const QString& line) {
    // One pass over the line: a line of many words costs no more than their length.
    QStringList words;
    qsizetype end = line.size();
    while (end > 0 && IsSpaceOrControl(line[end - 1]))
        --end;
    qsizetype at = 0;
    while (at < end && IsSpaceOrControl(line[at]))
        ++at;
    while (at < end) {
        qsizetype cut = at;
        // Words are cut only at blank and TAB, so another control character inside a word stays
        // part of it: "a\x01b" is one word.
        while (cut < end && line[cut] != ' ' && line[cut] != '\t')
            ++cut;
        words.append(line.mid(at, cut - at));
        at = cut;
        while (at < end && IsSpaceOrControl(line[at]))
            ++at;
    }
    return words;
}

TWordReader::TWordReader(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(
            QStringLiteral("Cannot open file %1:\n%2").arg(fileName, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(
            QStringLiteral("Cannot read file %1:\n%2").arg(fileName, file.errorString()));
    // Latin-1 maps each byte to one character, so any byte sequence loads without a decoding
    // error.
    Load(QString::fromLatin1(bytes));
}

TWordReader TWordReader::FromText(const QString& text, int firstLineNumber) {
    TWordReader reader;
    reader.firstLine_ = firstLineNumber;
    reader.Load(text);
    return reader;
}

void TWordReader::Load(const QString& text) {
    const QStringList raw = SplitTextLines(text);
    lines_.reserve(raw.size());
    for (const QString& line : raw)
        lines_.append(Line{line, SplitWords(line)});
    // An empty text still gives one line.
    if (lines_.isEmpty()) lines_.append(Line{});
}

int TWordReader::WordCount() const {
    return AtEnd() ? 0 : static_cast<int>(lines_[line_].words.size());
}

QString TWordReader::ReadLine() {
    if (AtEnd()) throw EInOutError(IncompleteMessage);
    const QString text = lines_[line_].text;
    ++line_;
    word_ = 0;
    // The end position becomes item 1 of the next line, which EndOfDataMessage reports after a
    // line read whole.
    endLine_ = line_;
    endWord_ = 0;
    return text;
}

QString TWordReader::NextWord() {
    // Only the used-up line is left here; if the next line is blank, it is not skipped but
    // reported below as line n, item 1.
    if (!AtEnd() && word_ >= lines_[line_].words.size()) {
        ++line_;
        word_ = 0;
    }
    if (AtEnd()) throw EInOutError(IncompleteMessage);
    const Line& line = lines_[line_];
    if (line.words.isEmpty()) {
        // A blank line inside numeric data: nothing to hand out, and moving on silently would
        // misread every value that follows.
        lastLine_ = line_;
        lastWord_ = 0;
        Fail(QStringLiteral("A value was expected but the line is empty."));
    }
    lastLine_ = line_;
    lastWord_ = word_;
    endLine_ = line_;
    endWord_ = word_ + 1;
    // word_ moves on after the word is taken, so the next call returns the following word.
    return line.words[word_++];
}

int TWordReader::ReadInteger() {
    const auto value = ParseReal(NextWord());
    // The word is read as a real first, so "3", "3.0" and "3E0" all give 3 while "3.5" fails; the
    // bounds are those of a 32-bit int, which keeps the cast exact.
    if (!value || *value != std::trunc(*value) || *value < -2147483648.0 || *value > 2147483647.0)
        Fail(QStringLiteral("An integer was expected but not found."));
    return static_cast<int>(*value);
}

double TWordReader::ReadReal() {
    const auto value = ParseReal(NextWord());
    if (!value) Fail(QStringLiteral("A floating point number was expected but not found."));
    return *value;
}

void TWordReader::Fail(const QString& reason) const {
    throw EInOutError(QStringLiteral("Error on Line %1 Item %2\n%3")
                          .arg(lastLine_ + firstLine_)
                          .arg(lastWord_ + 1)
                          .arg(reason));
}

QString TWordReader::EndOfDataMessage() const {
    return QStringLiteral("Error on Line %1 Item %2\n%3")
        .arg(endLine_ + firstLine_)
        .arg(endWord_ + 1)
        .arg(IncompleteMessage);
}

QStringList SplitTextLines(const QString& text) {
    // LF, CR LF and a lone CR each end a line; a final line end opens no further line.
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype k = 0; k < size; ++k) {
        const QChar c = text[k];
        if (c != QLatin1Char('\n') && c != QLatin1Char('\r')) continue;
        lines.append(text.mid(start, k - start));
        // A CR directly followed by LF is one line end: "a\r\n\nb" gives "a", "", "b", because the
        // LF after the CR is skipped.
        if (c == QLatin1Char('\r') && k + 1 < size && text[k + 1] == QLatin1Char('\n')) ++k;
        start = k + 1;
    }
    // Text after the last line end becomes a final line; "a\n" gives only "a", and an empty text
    // gives no line at all.
    if (start < size) lines.append(text.mid(start));
    return lines;
}

} // namespace korvel::app
