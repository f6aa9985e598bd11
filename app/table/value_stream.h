#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

// A sequence of typed values, the form in which table definitions (the column stream) are
// stored. Reading a value of another type, or past the end, throws UserError.
namespace korvel::app {

class TValueStream {
  public:
    using Value = std::variant<qint64, bool, double, QString, QStringList, QList<int>>;

    void WriteInteger(qint64 value) { values_.emplace_back(value); }
    void WriteBoolean(bool value) { values_.emplace_back(value); }
    void WriteReal(double value) { values_.emplace_back(value); }
    void WriteText(const QString& value) { values_.emplace_back(value); }
    void WriteTextList(const QStringList& value) { values_.emplace_back(value); }
    void WriteIntegerList(const QList<int>& value) { values_.emplace_back(value); }

    qint64 ReadInteger();
    int ReadInt32(); // an integer that must fit 32 bits
    bool ReadBoolean();
    double ReadReal(); // an integer value is accepted too
    QString ReadText();
    QStringList ReadTextList();
    QList<int> ReadIntegerList();

    bool AtEnd() const { return position_ >= values_.size(); }
    bool NextIsText() const;
    bool NextIsInteger() const;
    // The next value when it is a text, without consuming it; empty otherwise.
    QString PeekText() const;

    // Byte encoding of the whole sequence (for storing a definition in a file or resource).
    QByteArray ToBytes() const;
    // Throws UserError("Stream read error") when the bytes are not a value sequence.
    static TValueStream FromBytes(const QByteArray& bytes);

    void Rewind() { position_ = 0; }

  private:
    const Value& next(const char* expected);
    std::vector<Value> values_;
    std::size_t position_ = 0;
};

} // namespace korvel::app
