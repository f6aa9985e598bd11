#pragma once

#include "app/model/program_data.h"
#include "app/report/document.h"

#include <QList>
#include <QString>

// The input of one model (a stage, or the whole model) as parts of the calculation report:
// the wall, the earth pressure and site, the soil layers with their parameters, the loads,
// supports and specified conditions, each a list of blocks under its title.
namespace korvel::app {

// One part of the input of a model ("Wall", "Soil layers"): its blocks, compared between
// stages by their text.
struct TPart {
    explicit TPart(const QString& heading) : title(heading) {}
    QString title;
    QList<TDocBlock> blocks;

    void Text(const QString& text) { blocks.append(TDocBlock::Of(TDocBlock::Kind::Text, text)); }
    void Table(const QString& caption, const TDocTable& table) {
        TDocBlock block = TDocBlock::Of(TDocBlock::Kind::Table, caption);
        block.table = table;
        blocks.append(block);
    }
    QString Signature() const {
        QString s = title;
        for (const TDocBlock& b : blocks)
            s += QLatin1Char('\n') + b.text + QLatin1Char('\n') + b.table.Signature();
        return s;
    }
};

// The parts of a model's input, in the order of the Data menu, in the model's units.
QList<TPart> InputParts(const TProgramData& model);

} // namespace korvel::app
