/*
 * Reads a sequence of typed values one at a time and converts the whole sequence to and from
 * bytes. Each Read call checks the type of the next value through next and take, and it advances
 * position_ only after the check passes. A failed read therefore throws UserError and leaves the
 * position on the offending value. ToBytes writes a count, then each value's variant index and
 * payload. FromBytes rebuilds the values through the Write calls and rejects unknown kinds,
 * truncated data and trailing bytes.
 */
#include "app/table/value_stream.h"

#include "app/table/user_error.h"

#include <QDataStream>
#include <QIODevice>

#include <limits>

namespace korvel::app {
namespace {

// The phrases shown to the user in read errors.
template <class T> const char* typeName();
template <> const char* typeName<qint64>() {
    return "an integer";
}
template <> const char* typeName<bool>() {
    return "a boolean";
}
template <> const char* typeName<double>() {
    return "a real number";
}
template <> const char* typeName<QString>() {
    return "a text";
}
template <> const char* typeName<QStringList>() {
    return "a list of texts";
}
template <> const char* typeName<QList<int>>() {
    return "a list of integers";
}

[[noreturn]] void failRead(const char* expected) {
    throw UserError(QStringLiteral("Stream read error: expected %1").arg(QLatin1String(expected)));
}

template <class T> T take(const TValueStream::Value& value) {
    if (const T* v = std::get_if<T>(&value)) return *v;
    // failRead never returns, so no value is needed here.
    failRead(typeName<T>());
}

} // namespace

const TValueStream::Value& TValueStream::next(const char* expected) {
    // Running out of values is reported with the type the caller wanted.
    if (AtEnd()) failRead(expected);
    return values_[position_];
}

qint64 TValueStream::ReadInteger() {
    const qint64 v = take<qint64>(next(typeName<qint64>()));
    ++position_;
    return v;
}

int TValueStream::ReadInt32() {
    const Value& value = next("a 32-bit integer");
    const qint64* v = std::get_if<qint64>(&value);
    // Values out of range fail: 3000000000 is an integer but not a 32-bit one.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) {
        failRead("a 32-bit integer");
    }
    ++position_;
    return static_cast<int>(*v);
}

bool TValueStream::ReadBoolean() {
    const bool v = take<bool>(next(typeName<bool>()));
    ++position_;
    return v;
}

double TValueStream::ReadReal() {
    const Value& value = next(typeName<double>());
    double v = 0.0;
    // An integer is accepted where a real is expected, so 5 reads as 5.0.
    if (const qint64* i = std::get_if<qint64>(&value)) {
        v = static_cast<double>(*i);
    } else {
        v = take<double>(value);
    }
    ++position_;
    return v;
}

QString TValueStream::ReadText() {
    QString v = take<QString>(next(typeName<QString>()));
    ++position_;
    return v;
}

QStringList TValueStream::ReadTextList() {
    QStringList v = take<QStringList>(next(typeName<QStringList>()));
    ++position_;
    return v;
}

QList<int> TValueStream::ReadIntegerList() {
    QList<int> v = take<QList<int>>(next(typeName<QList<int>>()));
    ++position_;
    return v;
}

bool TValueStream::NextIsText() const {
    return !AtEnd() && std::holds_alternative<QString>(values_[position_]);
}

bool TValueStream::NextIsInteger() const {
    return !AtEnd() && std::holds_alternative<qint64>(values_[position_]);
}

QString TValueStream::PeekText() const {
    // Does not advance; returns a null QString when the next value is missing or is not text.
    return NextIsText() ? std::get<QString>(values_[position_]) : QString();
}

QByteArray TValueStream::ToBytes() const {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version is fixed, so the encoding of each payload does not vary with the Qt version in
    // use.
    out.setVersion(QDataStream::Qt_6_0);
    out << static_cast<quint32>(values_.size());
    for (const Value& value : values_) {
        out << static_cast<quint8>(value.index());
        std::visit([&out](const auto& v) { out << v; }, value);
    }
    return bytes;
}

TValueStream TValueStream::FromBytes(const QByteArray& bytes) {
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 count = 0;
    in >> count;
    TValueStream stream;
    // A failed read stops the loop, and the status check after it turns that into an error.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        quint8 kind = 0;
        in >> kind;
        switch (kind) {
        // Kind numbers must follow the alternative order of Value, because ToBytes writes
        // value.index().
        case 0: {
            qint64 v = 0;
            in >> v;
            stream.WriteInteger(v);
            break;
        }
        case 1: {
            bool v = false;
            in >> v;
            stream.WriteBoolean(v);
            break;
        }
        case 2: {
            double v = 0.0;
            in >> v;
            stream.WriteReal(v);
            break;
        }
        case 3: {
            QString v;
            in >> v;
            stream.WriteText(v);
            break;
        }
        case 4: {
            QStringList v;
            in >> v;
            stream.WriteTextList(v);
            break;
        }
        case 5: {
            QList<int> v;
            in >> v;
            stream.WriteIntegerList(v);
            break;
        }
        default:
            throw UserError(QStringLiteral("Stream read error"));
        }
    }
    if (in.status() != QDataStream::Ok || !in.atEnd()) {
        throw UserError(QStringLiteral("Stream read error"));
    }
    return stream;
}

} // namespace korvel::app
