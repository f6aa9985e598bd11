#pragma once

#ifdef KORVEL_WITH_STUDY

#include "app/study/embedment_study.h"

#include <QByteArray>

#include <ostream>
#include <string>

// The results of `korvel sweep`: a table per problem, a CSV file and a JSON document. Wall
// lengths and embedments in the unit the study was given in (ft, m), the other figures in the
// units of `korvel run` (in, lb, lb-in or m, kN, kN-m).
namespace korvel::cli {

// One table per problem: a row per wall length, then the required embedments.
void writeSweepTables(std::ostream& out, const app::TStudyResult& study);

// The CSV text: a header line, then a row per problem and wall length.
QByteArray sweepCsv(const app::TStudyResult& study);

// The JSON document.
QByteArray sweepJson(const app::TStudyResult& study, const std::string& version, int exitStatus);

} // namespace korvel::cli

#endif
