#pragma once

namespace Cellblock {

/// An amount of money, always to the cent.
struct Money {
    double Value = 0;

    Money() = default;
    /// Rounds to 2 decimal places, a half away from zero, as the amount is written: 2.675 gives 2.68.
    Money(double i_Value); // NOLINT(google-explicit-constructor): an amount converts to money
    operator double() const { return Value; } // NOLINT(google-explicit-constructor)
};

} // namespace Cellblock
