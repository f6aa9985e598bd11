#pragma once

#include "engine/common/unit_labels.h"
#include "engine/springs/earth_pressure_springs.h"

#include <string>
#include <vector>

// The report section of the earth-pressure springs.
namespace korvel::engine::springs {

class SpringSoil;

// Pressure and modulus unit captions: "LBS/IN**2", "LBS/IN**3".
std::string pressureUnit(const UnitLabels& labels);
std::string modulusUnit(const UnitLabels& labels);

// "EARTH-PRESSURE SPRINGS": the model in words, the coefficients and the source of kh of every
// layer on each side, and the laws at the curve depths.
void writeSpringSection(OutputChannel& out, const UnitLabels& labels, const SpringSoil& soil,
                        const std::vector<SpringDepth>& depths);

// A warning line after an empty line, to the report and the run notes alike.
void writeSpringWarning(const RunOutputs& outputs, const std::string& text);

// "ACTIVE", "PASSIVE" or "ELASTIC" for a pressure on a side's law; "NO SOIL" without soil.
std::string pressureState(const SideLaw& law, double pressure);

} // namespace korvel::engine::springs
