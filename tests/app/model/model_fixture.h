#pragma once

#include "app/model/data_file.h"
#include "app/model/input_tables.h"
#include "app/model/program_data.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <clocale>
#include <string>

namespace korvel::app::test {

// A model on its own set of input tables.
struct ModelFixture {
    TInputTables tables;
    TProgramData model{tables};
};

inline void SetRow(TGridTable& table, int row, std::initializer_list<double> values) {
    if (table.RowCount() <= row) table.SetRowCount(row + 1);
    int column = 0;
    for (double value : values) {
        TColumn& c = table.Column(column++);
        if (c.ClassId() == ColumnClass::Float)
            c.SetFloat(row, value);
        else
            c.SetInteger(row, static_cast<int>(value));
    }
}

// The cell values of a row (integers as doubles).
inline std::vector<double> RowValues(const TGridTable& table, int row) {
    std::vector<double> values;
    for (int c = 0; c < table.ColumnCount(); ++c) {
        const TColumn& column = table.Column(c);
        if (column.ClassId() == ColumnClass::Float)
            values.push_back(column.GetFloat(row));
        else if (column.ClassId() != ColumnClass::Table)
            values.push_back(column.GetInteger(row));
    }
    return values;
}

inline QString Text(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Switches the C library and Qt's default locale to German (comma separator) while alive.
class GermanLocale {
  public:
    GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    ~GermanLocale() {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, previous_.c_str());
    }
    bool Active() const { return std::string(std::localeconv()->decimal_point) == ","; }

  private:
    std::string previous_;
};

} // namespace korvel::app::test
