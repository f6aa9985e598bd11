/*
 * Turns one set of records into the text lines of a data set. The lines run in a fixed order: the
 * title, the header, the control record, then each group of rows. Each row is one TAB-joined line.
 * A given number of leading values are cut to whole numbers, and the rest go through FileNumber.
 * Loads, springs, distributed pressures, surcharges and soil layers get a count line of their own.
 * The other row groups are sized only by the counts in the header. So a count and the rows written
 * after it must come from the same vector.
 */
#include "app/model/data_set_writer.h"

#include "app/table/general_format.h"

namespace korvel::app {
namespace {

const QString kTab = QStringLiteral("\t");
const QString kPlaceholder = QStringLiteral("0.0  ");

// The cast cuts toward zero, so 2.9 is written as "2" and -1.5 as "-1"; a fractional value in an
// integer position loses its fraction.
QString Int(double value) {
    return QString::number(static_cast<long long>(value));
}

// A row whose first `integers` values are integers, TAB separated.
QString RowLine(const TRecordRow& row, int integers) {
    QStringList items;
    for (std::size_t i = 0; i < row.size(); ++i)
        items << (static_cast<int>(i) < integers ? Int(row[i]) : FileNumber(row[i]));
    return items.join(kTab);
}

void AddRows(QStringList& lines, const TRecordRows& rows, int integers) {
    for (const auto& row : rows)
        lines << RowLine(row, integers);
}

// Every count here is the size of the vector written further down. Restraints, stiffness, p-y
// modifications, curves, moment-EI sections and tiebacks have no count line of their own, so these
// header fields are the only record of how many of their rows follow.
QString HeaderLine(const TDataSetRecords& r) {
    return QStringLiteral("%1 %2\t%3\t%4\t%5\t%6 %7 %8 %9 %10")
        .arg(r.units)
        .arg(r.restraints.size())
        .arg(r.stiffness.size())
        .arg(r.pyMods.size())
        .arg(r.earthPressureCode)
        .arg(r.pyCurveCode)
        .arg(r.curves.size())
        .arg(r.stageCount)
        .arg(r.momentEI.size())
        .arg(r.tiebacks.size());
}

// The increment count is joined to the reals with a space; the five reals are joined with TABs.
QString ControlLine(const TDataSetRecords& r) {
    return QString::number(r.increments) + ' ' +
           QStringList{FileNumber(r.incrementLength), FileNumber(r.maxDeflection),
                       FileNumber(r.closureTolerance), FileNumber(r.freeHeight),
                       FileNumber(r.widthActive)}
               .join(kTab);
}

// Position 6 of the first configuration line is written as an integer (ApplyConfiguration casts it
// back to an int code); the loop reads eight positions, so configuration1 must hold at least eight
// values.
void AddConfiguration(QStringList& lines, const TDataSetRecords& r) {
    QStringList first;
    for (int i = 0; i < 8; ++i)
        first << (i == 6 ? Int(r.configuration1[i]) : FileNumber(r.configuration1[i]));
    lines << first.join(kTab);
    QStringList second;
    for (double value : r.configuration2)
        second << FileNumber(value);
    lines << second.join(kTab);
}

// Each layer gives a line with its type and bottom depth, then one line per parameter row. Each
// line has six fields; a slot that IsPlaceholderSlot marks is written as "0.0  " whatever value it
// holds.
void AddSoilLayers(QStringList& lines, const TDataSetRecords& r) {
    lines << QString::number(r.layers.size());
    for (const auto& layer : r.layers) {
        lines << QString::number(layer.type) + ' ' + FileNumber(layer.bottom) + ' ';
        for (const auto& params : layer.params) {
            QString line;
            for (int slot = 0; slot < 6; ++slot)
                line += IsPlaceholderSlot(layer.type, slot, r.longTerm)
                            ? kPlaceholder
                            : FileNumber(params[slot]) + ' ';
            lines << line;
        }
    }
}

// Each curve gets a header line followed by its points. The count written is points.size(), so it
// always matches the rows that follow. All point values are reals, because integers is 0.
void AddCurves(QStringList& lines, const TDataSetRecords& r) {
    for (const auto& curve : r.curves) {
        lines << QStringList{QString::number(curve.node), QString::number(curve.points.size()),
                             FileNumber(curve.pMultiplier), FileNumber(curve.yMultiplier)}
                     .join(kTab);
        AddRows(lines, curve.points, 0);
    }
}

void AddMomentEI(QStringList& lines, const TDataSetRecords& r) {
    for (const auto& section : r.momentEI) {
        lines << QStringList{QString::number(section.from), QString::number(section.to),
                             QString::number(section.points.size())}
                     .join(kTab);
        AddRows(lines, section.points, 0);
    }
}

} // namespace

QString FileNumber(double value) {
    return formatGeneralText(value, kCellDigits);
}

// Example: sand (type 4) in a long-term set has placeholders at slots 1, 3 and 5, so values are
// written only for slots 0, 2 and 4. A type outside 1..7 has no placeholders, and all six stored
// values are written.
bool IsPlaceholderSlot(int soilType, int slot, bool longTerm) {
    switch (soilType) {
    case 1:
    case 2:
    case 3:
        return slot == 2 || (longTerm && slot == 5);
    case 4:
        return slot == 1 || slot == 3 || (longTerm && slot == 5);
    case 5:
        return longTerm && slot == 5;
    case 6:
        return slot >= 2;
    case 7:
        return slot == 2;
    default:
        return false;
    }
}

// Moving a group, or the test that guards it, changes the position of every line after it.
QStringList DataSetLines(const TDataSetRecords& r) {
    QStringList lines;
    // A line break in the title would shift every record after it.
    QString title = r.title;
    title.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    lines << title << HeaderLine(r) << ControlLine(r);
    AddRows(lines, r.restraints, 2);
    AddRows(lines, r.stiffness, 3);
    lines << QString::number(r.loads.size());
    AddRows(lines, r.loads, 3);
    lines << QString::number(r.springs.size());
    AddRows(lines, r.springs, 3);
    // Tiebacks and p-y modifications have no count line; their row count is only the one in the
    // header.
    AddRows(lines, r.tiebacks, 0);
    AddRows(lines, r.pyMods, 0);
    // The test uses the same code that HeaderLine writes. A header with code 1 is always followed
    // by this count line, and no other code is.
    if (r.earthPressureCode == 1) {
        lines << QString::number(r.distributed.size());
        AddRows(lines, r.distributed, 0);
    }
    if (r.HasSiteRecords()) {
        AddConfiguration(lines, r);
        lines << QString::number(r.surcharges.size());
        AddRows(lines, r.surcharges, 1);
        AddSoilLayers(lines, r);
    }
    AddCurves(lines, r);
    AddMomentEI(lines, r);
    // The end key closes the set; when a stage file is read, ApplyDataSet takes a key of 9 as the
    // long-term mark.
    lines << QString::number(r.endKey);
    return lines;
}

} // namespace korvel::app
