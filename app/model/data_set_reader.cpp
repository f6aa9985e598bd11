/*
 * Parses one data set of an input data file into TDataSetRecords, word by word through a
 * TWordReader, in the file's fixed record order. The TFileLayout decides which optional items a
 * generation's file carries, and the header's counts and codes decide how many rows follow and
 * whether the site records do. The reached marker is advanced before each record, so when the
 * reader throws, the partly filled records show how far the reading came. Rows, layers, curves and
 * sections are added only once their first value has been read. TFileLayout's two factories map a
 * generation, or a pair of version flags, onto those options.
 */
#include "app/model/data_set_reader.h"

namespace korvel::app {
namespace {

// The title line as text: bytes that are not text (control codes, as a file that is not a data
// file has them) become "?", so that none reaches the title field or a later save.
QString TitleText(QString line) {
    for (QChar& c : line) {
        const char16_t u = c.unicode();
        // Tabs become spaces; C0 controls, DEL and the C1 range become "?".
        if (u == u'\t') {
            c = u' ';
        } else if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            c = u'?';
        }
    }
    return line;
}

// Reads `integers` integers and then `reals` reals into one row, value by value. A row is
// added only once its first value was read.
void ReadRow(TWordReader& reader, int integers, int reals, TRecordRows& rows) {
    // The first value is read before the row is added, so a failure there adds no row, while a
    // later failure leaves a partial row. Example: 2 integers and 2 reals are read as int, int,
    // real, real.
    const double first = integers > 0 ? reader.ReadInteger() : reader.ReadReal();
    auto& row = rows.emplace_back(TRecordRow{first});
    for (int i = 1; i < integers + reals; ++i)
        row.push_back(i < integers ? reader.ReadInteger() : reader.ReadReal());
}

void ReadRows(TWordReader& reader, int count, int integers, int reals, TRecordRows& rows) {
    for (int i = 0; i < count; ++i)
        ReadRow(reader, integers, reals, rows);
}

void ReadHeader(TWordReader& reader, const TFileLayout& layout, TDataSetRecords& r) {
    r.reached = TRecord::Header;
    r.units = reader.ReadInteger();
    r.restraintRows = reader.ReadInteger();
    r.stiffnessRows = reader.ReadInteger();
    r.pyModRows = reader.ReadInteger();
    r.earthPressureCode = reader.ReadInteger();
    r.pyCurveCode = reader.ReadInteger();
    r.curveRows = reader.ReadInteger();
    if (layout.stageCount) {
        r.stageCount = reader.ReadInteger();
        // A model holds at most five stages: reading fewer would drop the others silently.
        if (r.stageCount < 0 || r.stageCount > 5)
            reader.Fail(
                QStringLiteral("The number of stages must be 1 to 5, but the file gives %1.")
                    .arg(r.stageCount));
    }
    // Items that older layouts lack keep their default of zero.
    if (layout.surchargeTable) r.momentEIRows = reader.ReadInteger();
    if (layout.tiebackCount) r.tiebackRows = reader.ReadInteger();
}

void ReadControl(TWordReader& reader, const TFileLayout& layout, TDataSetRecords& r) {
    r.reached = TRecord::Control;
    r.increments = reader.ReadInteger();
    r.incrementLength = reader.ReadReal();
    r.maxDeflection = reader.ReadReal();
    r.closureTolerance = reader.ReadReal();
    r.freeHeight = reader.ReadReal();
    if (layout.tiebackCount) r.widthActive = reader.ReadReal();
}

void ReadTiebacks(TWordReader& reader, TDataSetRecords& r) {
    r.reached = TRecord::Tiebacks;
    for (int i = 0; i < r.tiebackRows; ++i) {
        ReadRow(reader, 0, 6, r.tiebacks);
        // Files of an earlier release end the line after the spacing: the prestressing force
        // keeps its default.
        if (reader.MoreWordsOnLine()) r.tiebacks.back().push_back(reader.ReadReal());
    }
}

void ReadConfiguration(TWordReader& reader, TDataSetRecords& r) {
    r.reached = TRecord::Configuration;
    for (int i = 0; i < 8; ++i)
        r.configuration1[i] = i == 6 ? reader.ReadInteger() : reader.ReadReal();
    for (auto& value : r.configuration2)
        value = reader.ReadReal();
}

void ReadSoilLayers(TWordReader& reader, const TFileLayout& layout, TDataSetRecords& r) {
    r.reached = TRecord::SoilLayers;
    r.layerCount = reader.ReadInteger();
    double depth = 0;
    for (int i = 0; i < r.layerCount; ++i) {
        // The type is read before the layer is added, so a failure at the type adds no layer;
        // valuesRead then counts the parameter slots filled.
        const int type = reader.ReadInteger();
        auto& layer = r.layers.emplace_back();
        layer.valuesRead = 0;
        layer.type = type;
        const double given = reader.ReadReal();
        // Thickness layouts sum the values into depths: thicknesses 2 and 3 give bottoms 2 and 5.
        depth = layout.layerThickness ? depth + given : given;
        layer.bottom = depth;
        for (auto& line : layer.params)
            for (auto& value : line) {
                value = reader.ReadReal();
                ++layer.valuesRead;
            }
    }
}

void ReadCurves(TWordReader& reader, const TFileLayout& layout, TDataSetRecords& r) {
    r.reached = TRecord::Curves;
    for (int i = 0; i < r.curveRows; ++i) {
        const int node = reader.ReadInteger();
        auto& curve = r.curves.emplace_back();
        curve.node = node;
        curve.pointCount = reader.ReadInteger();
        // Layouts without the surcharge table lack the multipliers, which keep their default of 1.
        if (layout.surchargeTable) {
            curve.pMultiplier = reader.ReadReal();
            curve.yMultiplier = reader.ReadReal();
        }
        ReadRows(reader, curve.pointCount, 0, 2, curve.points);
    }
}

void ReadMomentEI(TWordReader& reader, TDataSetRecords& r) {
    r.reached = TRecord::MomentEI;
    for (int i = 0; i < r.momentEIRows; ++i) {
        const int from = reader.ReadInteger();
        auto& section = r.momentEI.emplace_back();
        section.from = from;
        section.to = reader.ReadInteger();
        section.pointCount = reader.ReadInteger();
        ReadRows(reader, section.pointCount, 0, 2, section.points);
    }
}

} // namespace

void ReadDataSet(TWordReader& reader, const TFileLayout& layout, TDataSetRecords& r) {
    r.reached = TRecord::Title;
    // If the previous set ended in the middle of a line, for example after its end key, the rest
    // of that line is skipped so that the title is a whole line.
    if (reader.InsideLine()) reader.ReadLine();
    r.title = TitleText(reader.ReadLine());
    ReadHeader(reader, layout, r);
    ReadControl(reader, layout, r);

    r.reached = TRecord::Restraints;
    ReadRows(reader, r.restraintRows, 2, 2, r.restraints);
    r.reached = TRecord::Stiffness;
    ReadRows(reader, r.stiffnessRows, 3, 1, r.stiffness);
    r.reached = TRecord::Loads;
    r.loadRows = reader.ReadInteger();
    ReadRows(reader, r.loadRows, 3, 3, r.loads);
    r.reached = TRecord::Springs;
    r.springRows = reader.ReadInteger();
    ReadRows(reader, r.springRows, 3, 2, r.springs);
    ReadTiebacks(reader, r);
    r.reached = TRecord::PYModification;
    ReadRows(reader, r.pyModRows, 0, 3, r.pyMods);
    // Distributed pressure is read only for earth-pressure code 1; a code of 2 or above, in either
    // code, brings the site records instead.
    if (r.earthPressureCode == 1) {
        r.reached = TRecord::DistributedPressure;
        r.distributedRows = reader.ReadInteger();
        ReadRows(reader, r.distributedRows, 0, 2, r.distributed);
    }
    if (r.HasSiteRecords()) {
        ReadConfiguration(reader, r);
        if (layout.surchargeTable) {
            r.reached = TRecord::Surcharges;
            r.surchargeRows = reader.ReadInteger();
            ReadRows(reader, r.surchargeRows, 1, 3, r.surcharges);
        }
        ReadSoilLayers(reader, layout, r);
    }
    ReadCurves(reader, layout, r);
    // Moment-EI sections are read only when the header gave a count, and layouts without the
    // surcharge table leave that count at zero.
    if (r.momentEIRows > 0) ReadMomentEI(reader, r);
    if (layout.stageCount) {
        r.reached = TRecord::End;
        r.endKey = reader.ReadInteger();
    }
}

} // namespace korvel::app

namespace korvel::app {

TFileLayout TFileLayout::ForGeneration(int generation) {
    TFileLayout layout;
    // Each later generation lacks one more item: 1 has all of them, 2 lacks the tieback count, 3
    // also lacks the surcharge table, and 4 also lacks the stage count and gives layer
    // thicknesses.
    layout.tiebackCount = generation <= 1;
    layout.surchargeTable = generation <= 2;
    layout.stageCount = generation <= 3;
    layout.layerThickness = generation >= 4;
    return layout;
}

TFileLayout TFileLayout::ForVersionFlags(bool hasSurchargeTable, bool hasTiebackCount) {
    TFileLayout layout;
    // stageCount stays on and layerThickness off, so stage files are read with an end key and with
    // bottom depths.
    layout.surchargeTable = hasSurchargeTable;
    layout.tiebackCount = hasTiebackCount;
    return layout;
}

} // namespace korvel::app
