// The standard atmosphere: the layer model and its inverses against values computed the
// same way elsewhere and against the published 1976 table, and NaN inputs of the five
// capabilities (their answers through the JSON entry are in cases/topics).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "model/dispatch/dispatch_native.h"
#include "model/physics/atmosphere/atmosphere_constants.h"
#include "model/physics/atmosphere/standard_atmosphere.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime_test/py_test_values.h"

namespace aero {
namespace {

using ov::PyResult;
using ov::PyValue;
using ov::test::f;

std::vector<double> floats_of(const PyResult& tuple) {
    std::vector<double> out;
    if (!tuple) {
        ADD_FAILURE() << tuple.error().message;
        return out;
    }
    const auto items = ov::iterate_value(*tuple);
    for (const PyValue& v : *items) out.push_back(v.as_float());
    return out;
}

double number_of(const PyResult& r) {
    if (!r) ADD_FAILURE() << r.error().message;
    return r ? r->as_float() : std::numeric_limits<double>::quiet_NaN();
}

TEST(StandardAtmosphere, EndsOfTheModelAreItsStoredConstants) {
    EXPECT_EQ(floats_of(isa_at_altitude(f(0.0))), (std::vector<double>{288.15, 101325.0, ISA_RHO0().as_float()}));
    EXPECT_EQ(floats_of(isa_at_altitude(f(47000.0))),
              (std::vector<double>{269.6841308536258, ISA_P_TOP().as_float(), ISA_RHO_TOP().as_float()}));
    EXPECT_EQ(floats_of(isa_at_altitude(f(-1000.0))),
              (std::vector<double>{294.6510226934094, ISA_P_BOTTOM().as_float(), ISA_RHO_BOTTOM().as_float()}));
    EXPECT_EQ(floats_of(isa_at_altitude(PyValue::from_int(0))).at(1), 101325.0);
}

TEST(StandardAtmosphere, AltitudesOutsideTheModelAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const PyValue& h : {f(47000.001), f(-1000.001), f(nan), f(inf), ov::new_str_value("0"), PyValue()}) {
        const PyResult r = isa_at_altitude(h);
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().kind, ov::PyErrKind::Value);
        EXPECT_EQ(r.error().message,
                  "the altitude must lie between -1 km and 47 km (standard atmosphere layers to 47 km)");
    }
}

TEST(StandardAtmosphere, LayerSearch) {
    // A base belongs to the layer below it: the gradient of row 0 reaches 11 km.
    EXPECT_EQ(floats_of(isa_layer_eval(f(11000.0))), (std::vector<double>{216.64999999999998, 22632.06397346291}));
    EXPECT_EQ(floats_of(isa_layer_eval(f(0.0))), (std::vector<double>{288.15, 101325.0}));
    EXPECT_EQ(floats_of(isa_layer_eval(f(-0.0))), (std::vector<double>{288.15, 101325.0}));
    EXPECT_EQ(floats_of(isa_layer_eval(f(-1000.0))), (std::vector<double>{294.65, 113929.08307409445}));
    EXPECT_EQ(floats_of(isa_layer_eval(f(50000.0))), (std::vector<double>{270.65, 75.94476758456238}));
}

TEST(StandardAtmosphere, Inverses) {
    EXPECT_EQ(number_of(geopotential_from_pressure(f(101325.0))), 0.0);
    EXPECT_EQ(number_of(geopotential_from_density(ISA_RHO0())), 0.0);
    // Row 1's base pressure inverts in row 0; one ulp below it, in the isothermal row 1.
    EXPECT_EQ(number_of(geopotential_from_pressure(f(22632.06397346291))), 11000.000000000005);
    EXPECT_EQ(number_of(geopotential_from_pressure(f(std::nextafter(22632.06397346291, 0.0)))), 11000.000000000002);
    const double top = number_of(geopotential_from_pressure(ISA_P_TOP()));
    EXPECT_EQ(top, 46655.046733437775);
    EXPECT_EQ(number_of(geometric_from_geopotential(f(top))), 46999.999999999985);
    // A base density inverts in the row below it.
    EXPECT_EQ(number_of(geopotential_from_density(f(0.08803480364710484))), 20000.0);
    EXPECT_EQ(number_of(geopotential_from_geometric(f(0.0))), 0.0);
    const double h = 12345.678;
    EXPECT_NEAR(number_of(geometric_from_geopotential(geopotential_from_geometric(f(h)).value())), h, 1e-11);
    EXPECT_EQ(number_of(sutherland_viscosity(f(288.15))), 1.789380278077583e-05);
    // Outside the range callers keep to: the runtime's own errors.
    EXPECT_EQ(geopotential_from_pressure(f(0.0)).error().kind, ov::PyErrKind::ZeroDivision);
    EXPECT_EQ(geopotential_from_density(f(-1.0)).error().message, "math domain error");
}

// The U.S. Standard Atmosphere 1976 as published, to 4 significant digits.
TEST(StandardAtmosphere, AgreesWithThePublished1976Table) {
    const struct {
        double h, T, p, rho;
    } published[] = {
        {0.0, 288.15, 101325.0, 1.2250},     {1000.0, 281.65, 89876.0, 1.1117},   {2000.0, 275.15, 79501.0, 1.0066},
        {5000.0, 255.68, 54048.0, 0.73643},  {10000.0, 223.25, 26500.0, 0.41351}, {15000.0, 216.65, 12111.0, 0.19476},
        {20000.0, 216.65, 5529.3, 0.088910}, {30000.0, 226.51, 1197.0, 0.018410}, {40000.0, 250.35, 287.14, 0.0039957},
        {-1000.0, 294.65, 113930.0, 1.3470},
    };
    for (const auto& row : published) {
        const std::vector<double> state = floats_of(isa_at_altitude(f(row.h)));
        ASSERT_EQ(state.size(), 3u);
        EXPECT_NEAR(state[0], row.T, 5e-4 * row.T) << row.h;
        EXPECT_NEAR(state[1], row.p, 5e-4 * row.p) << row.h;
        EXPECT_NEAR(state[2], row.rho, 5e-4 * row.rho) << row.h;
    }
}

// A NaN input fails the first check that reads it.
TEST(StandardAtmosphereCapabilities, NaNInputs) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* key;
        ov::TypedInputs inputs;
        std::string message;
    } cases[] = {
        {"aero_isa_properties",
         {{"h", nan}},
         "the altitude must lie between -1 km and 47 km (standard atmosphere layers to 47 km)"},
        {"aero_pressure_altitude", {{"p", nan}}, "the static pressure must be a positive number"},
        {"aero_geopotential_altitude", {{"h", nan}}, "the altitude must lie between 0 and 1000 km"},
        {"aero_flight_condition",
         {{"V", 100.0}, {"h", 0.0}, {"L", nan}},
         "the reference length must be a positive number"},
        {"aero_density_altitude",
         {{"hp", nan}, {"T", 300.0}},
         "the altitude must lie between -1 km and 47 km (standard atmosphere layers to 47 km)"},
    };
    for (const auto& c : cases) {
        const ov::NativeOutcome outcome = dispatch_native(c.key, c.inputs);
        ASSERT_TRUE(std::holds_alternative<ov::NativeInvalid>(outcome)) << c.key;
        EXPECT_EQ(std::get<ov::NativeInvalid>(outcome).message, c.message);
    }
}

}  // namespace
}  // namespace aero
