#pragma once

// Dialog values in display units. In English units the model holds depths and heights in
// inches and pressures in lb/in^2, while the dialogs show feet and lb/ft^2; SI and other units
// are shown as held.
namespace korvel::app {

inline double FeetShown(double inches, int units) {
    return units == 1 ? inches / 12.0 : inches;
}
inline double InchesStored(double feet, int units) {
    return units == 1 ? feet * 12.0 : feet;
}
inline double PerSquareFootShown(double perSquareInch, int units) {
    return units == 1 ? perSquareInch * 144.0 : perSquareInch;
}
inline double PerSquareInchStored(double perSquareFoot, int units) {
    return units == 1 ? perSquareFoot / 144.0 : perSquareFoot;
}

} // namespace korvel::app
