#pragma once

// Storage limits of the engine. Data beyond them are rejected as an error stop.
namespace korvel::engine {

inline constexpr int kMaxIncrements = 407;
inline constexpr int kFirstStation = -3;                 // tables reach two stations past
inline constexpr int kStationSlots = kMaxIncrements + 7; // each end: -3 .. NI+3
inline constexpr int kMaxSpecifiedPoints = 20;           // specified deflections and slopes
inline constexpr int kMaxCurvesChecked = 400;            // curve count accepted before storing
inline constexpr int kMaxCurves = 63;                    // curves that fit the curve table
inline constexpr int kMaxCurvePoints = 34;               // points of a user curve
inline constexpr int kGeneratedCurvePoints = 33;         // points of a generated curve
inline constexpr int kMaxStiffnessSections = 20;         // nonlinear bending-stiffness sections
inline constexpr int kMaxStiffnessSectionPoints = 100;   // points of one section
inline constexpr int kMaxIterations = 100;               // passes of the soil iteration
inline constexpr int kMaxSoilLayers = 10;                // input soil layers
inline constexpr int kMaxSurcharges = 20;                // surcharge loads

} // namespace korvel::engine
