/*
 * Turns a numeric cell's text into a value by evaluating it, replacing any evaluation error with
 * one that names the text.
 */
#include "app/table/cell_entry.h"

#include "app/table/expression.h"
#include "app/table/user_error.h"

namespace korvel::app {

double cellEntryValue(const QString& text) {
    if (text.trimmed().isEmpty()) throw UserError(QStringLiteral("Entry cannot be blank."));
    try {
        return evaluateExpression(text);
    } catch (const UserError&) {
        throw UserError(text + QStringLiteral(" is not a valid number."));
    }
}

} // namespace korvel::app
