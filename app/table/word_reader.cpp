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
    return c.unicode() <= ' ';
}

QString TrimLeft(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && IsSpaceOrControl(s[i]))
        ++i;
    return s.mid(i);
}

QString Trim(const QString& s) {
    qsizetype end = s.size();
    while (end > 0 && IsSpaceOrControl(s[end - 1]))
        --end;
    return TrimLeft(s.left(end));
}

// A real number in "." notation filling the whole word; empty when the word is anything else
// (including the non-finite forms that from_chars would accept).
std::optional<double> ParseReal(const QString& word) {
    std::string text = word.toStdString();
    if (!text.empty() && text[0] == '+') text.erase(0, 1);
    if (text.empty() || text[0] == '+') return std::nullopt;
    const char first = text[0] == '-' && text.size() > 1 ? text[1] : text[0];
    if (!(std::isdigit(static_cast<unsigned char>(first)) || first == '.')) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QStringList SplitWords(const QString& line) {
    QStringList words;
    QString rest = Trim(line);
    while (!rest.isEmpty()) {
        qsizetype cut = 0;
        while (cut < rest.size() && rest[cut] != ' ' && rest[cut] != '\t')
            ++cut;
        words.append(rest.left(cut));
        rest = TrimLeft(rest.mid(cut));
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
    Load(QString::fromLatin1(bytes));
}

TWordReader TWordReader::FromText(const QString& text) {
    TWordReader reader;
    reader.Load(text);
    return reader;
}

void TWordReader::Load(const QString& text) {
    QStringList raw = text.split(QLatin1Char('\n'));
    // A final line end does not open another line; an empty text still gives one line.
    if (raw.size() > 1 && raw.last().isEmpty()) raw.removeLast();
    for (QString& line : raw) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        lines_.append(Line{line, SplitWords(line)});
    }
}

int TWordReader::WordCount() const {
    return AtEnd() ? 0 : static_cast<int>(lines_[line_].words.size());
}

QString TWordReader::ReadLine() {
    if (AtEnd()) throw EInOutError(IncompleteMessage);
    const QString text = lines_[line_].text;
    ++line_;
    word_ = 0;
    return text;
}

QString TWordReader::NextWord() {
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
    return line.words[word_++];
}

int TWordReader::ReadInteger() {
    const auto value = ParseReal(NextWord());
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
                          .arg(lastLine_ + 1)
                          .arg(lastWord_ + 1)
                          .arg(reason));
}

} // namespace korvel::app
