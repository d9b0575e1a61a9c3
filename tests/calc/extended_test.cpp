// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/extended.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <iomanip>
#include <random>
#include <string>
#include <utility>

#include "calc/errors.h"

namespace {

// Checks the extended-precision operations: which arguments raise which error, what comes back
// otherwise, and when storing a result as a double overflows. Each table case holds its operation
// as a callable, and FaultOf runs it and turns the class thrown into a Fault, so one test body
// serves both outcomes. A last test compares sine and cosine with the standard library over random
// arguments.
enum class Fault { None, InvalidOp, ZeroDivide, Overflow };

struct FaultCase {
    const char* name;
    // Held as a callable so that it runs inside FaultOf's try block; run while the table is being
    // built, it would throw outside any test.
    std::function<Extended()> operation;
    Fault fault;
    Extended value;  // when no fault
};

// Without it GoogleTest prints the case's bytes, padding included, which valgrind reports as a
// read of uninitialised memory.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// On a fault the caller's value stays as it was, because the assignment is never reached.
Fault FaultOf(const std::function<Extended()>& operation, Extended& value) {
    try {
        value = operation();
        return Fault::None;
    } catch (const EInvalidOp&) {
        return Fault::InvalidOp;
    } catch (const EZeroDivide&) {
        return Fault::ZeroDivide;
    } catch (const EOverflow&) {
        return Fault::Overflow;
    }
}

class CheckedOperation : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CheckedOperation, RaisesTheProgramsFaults) {
    const FaultCase& c = GetParam();
    Extended value = 0;
    // ASSERT ends the test on a wrong outcome, so the value is compared only after an operation
    // that did return one.
    ASSERT_EQ(FaultOf(c.operation, value), c.fault);
    if (c.fault == Fault::None) {
        EXPECT_EQ(value, c.value);
    }
}

// SinHuge and CosHuge expect a plain 0 at this size, for either sign, rather than a fault.
const Extended kTwo63 = std::ldexp(1.0L, 63);

// Too large and too small are treated differently: exp(20000), about 10^8686, overflows, while
// exp(-20000) quietly becomes 0. The logarithm of zero counts as a division by zero, that of a
// negative number as an invalid operation. A negative base needs an integral exponent: (-2)^3 is
// -8, but (-2)^0.5 is invalid.
INSTANTIATE_TEST_SUITE_P(
    Faults, CheckedOperation,
    ::testing::Values(
        FaultCase{"ZeroOverZero", [] { return CheckedDiv(0, 0); }, Fault::InvalidOp, 0},
        FaultCase{"OneOverZero", [] { return CheckedDiv(1, 0); }, Fault::ZeroDivide, 0},
        FaultCase{"MinusOneOverMinusZero", [] { return CheckedDiv(-1, -0.0L); }, Fault::ZeroDivide,
                  0},
        FaultCase{"Quotient", [] { return CheckedDiv(1, 8); }, Fault::None, 0.125L},
        FaultCase{"SqrtNegative", [] { return CheckedSqrt(-4); }, Fault::InvalidOp, 0},
        FaultCase{"Sqrt", [] { return CheckedSqrt(16); }, Fault::None, 4},
        FaultCase{"LnNegative", [] { return CheckedLn(-1); }, Fault::InvalidOp, 0},
        FaultCase{"LnZero", [] { return CheckedLn(0); }, Fault::ZeroDivide, 0},
        FaultCase{"ExpTooLarge", [] { return CheckedExp(20000); }, Fault::Overflow, 0},
        FaultCase{"ExpTooSmall", [] { return CheckedExp(-20000); }, Fault::None, 0},
        FaultCase{"ProductTooLarge", [] { return CheckedMul(LDBL_MAX, 2); }, Fault::Overflow, 0},
        FaultCase{"SumTooLarge", [] { return CheckedAdd(LDBL_MAX, LDBL_MAX); }, Fault::Overflow, 0},
        FaultCase{"ZeroToZero", [] { return CheckedPower(0, 0); }, Fault::None, 1},
        FaultCase{"ZeroToPositive", [] { return CheckedPower(0, 2.5L); }, Fault::None, 0},
        FaultCase{"ZeroToNegative", [] { return CheckedPower(0, -1); }, Fault::ZeroDivide, 0},
        FaultCase{"NegativeToFraction", [] { return CheckedPower(-2, 0.5L); }, Fault::InvalidOp, 0},
        FaultCase{"NegativeToInteger", [] { return CheckedPower(-2, 3); }, Fault::None, -8},
        FaultCase{"ReciprocalPower", [] { return CheckedPower(2, -1); }, Fault::None, 0.5L},
        FaultCase{"LargestIntegralExponent", [] { return CheckedPower(1, 2147483647.0L); },
                  Fault::None, 1},
        FaultCase{"PowerBeyondExtended", [] { return CheckedPower(10, 5000); }, Fault::Overflow, 0},
        // Exact in extended, far beyond the double range: no fault until it is stored.
        FaultCase{"PowerBeyondDoubleOnly", [] { return CheckedPower(2, 1100); }, Fault::None,
                  std::ldexp(1.0L, 1100)},
        FaultCase{"SinHuge", [] { return CheckedSin(kTwo63); }, Fault::None, 0},
        FaultCase{"CosHuge", [] { return CheckedCos(-kTwo63); }, Fault::None, 0},
        FaultCase{"CosZero", [] { return CheckedCos(0); }, Fault::None, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// 2^1024 is the first power of two above DBL_MAX. 2^-1100 lies below the smallest double, 2^-1074,
// and is stored as 0 without an error.
TEST(StoreDouble, OverflowsOnlyBeyondTheDoubleRange) {
    EXPECT_THROW(StoreDouble(std::ldexp(1.0L, 1024)), EOverflow);
    EXPECT_THROW(StoreDouble(-std::ldexp(1.0L, 1024)), EOverflow);
    EXPECT_EQ(StoreDouble(DBL_MAX), DBL_MAX);
    EXPECT_EQ(StoreDouble(std::ldexp(1.0L, -1100)), 0.0);
}

}  // namespace

namespace {

// The reduced-argument sine and cosine agree with the extended library routines to the last bits
// of a double, over arguments from tiny to beyond the fast reduction's range.
TEST(SineCosine, AgreeWithTheExtendedRoutines) {
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> exponent(-30, 18.9);  // below 2^63
    for (int n = 0; n < 100000; ++n) {
        // Drawing the decimal exponent evenly gives tiny and huge arguments the same weight. The
        // largest, 10^18.9, is about 7.9e18, still under 2^63 at about 9.2e18.
        const Extended a = std::pow(10.0L, Extended(exponent(random))) * ((random() & 1) ? 1 : -1);
        for (auto [ours, library] :
             {std::pair{CheckedSin(a), std::sin(a)}, std::pair{CheckedCos(a), std::cos(a)}}) {
            // The limit is just above 2^-52, about 2.2e-16, and is relative to the library's
            // result, so it stays as strict near a zero of the function, where a poorly reduced
            // argument would show most.
            ASSERT_LE(std::fabs(double(ours) - double(library)), 2.3e-16 * std::fabs(library))
                << double(a);
        }
    }
}

}  // namespace
