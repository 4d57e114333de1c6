// The dispatcher: its table against the pack's declarations, exact key selection, inputs
// and defaults, and the one-time load of the model.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <numbers>
#include <set>
#include <thread>
#include <vector>

#include "base/lib/fatal.h"
#include "engine/pack/load_pack.h"
#include "model/dispatch/capability_table.h"
#include "model/dispatch/dispatch_native.h"
#include "model/dispatch/embedded_pack.h"
#include "model/dispatch/model_entry.h"
#include "runtime/py/work_budget.h"
#include "runtime/pyfmt/text_form.h"

namespace aero {
namespace {

const ov::TypedInputs HOVER{{"T", 6.283185307179586}, {"D", 2.0}, {"rho", 1.0}};

// Table and pack are walked side by side, so the order of procedures and of their inputs is part
// of the contract. The address check that closes each round holds only when capability_table gives
// a view of the very storage find_capability searches; a table of copied entries would fail it.
TEST(CapabilityTable, MatchesTheDeclaredInputsOfEveryProcedure) {
    const ov::ModelPack& pack = domain_model();
    const auto table = capability_table();
    // Fatal on purpose: the loop indexes pack.procedures with the table's own index.
    ASSERT_EQ(table.size(), pack.procedures.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Capability& capability = table[i];
        const ov::ProcedureSpec& procedure = pack.procedures[i];
        EXPECT_EQ(capability.key, procedure.key);
        ASSERT_EQ(capability.params.size(), procedure.inputs.size()) << procedure.key;
        for (std::size_t j = 0; j < capability.params.size(); ++j) {
            EXPECT_EQ(capability.params[j].name, procedure.inputs[j].symbol) << procedure.key;
            EXPECT_EQ(capability.params[j].required(), procedure.inputs[j].required) << procedure.key;
        }
        // A null compute marks a capability that is not built; its arity is left unchecked.
        if (capability.compute != nullptr) {
            EXPECT_EQ(capability.arity, capability.params.size()) << procedure.key;
        }
        EXPECT_EQ(find_capability(capability.key), &capability);
    }
}

// Every optional input of the model has its default, made fresh on every call.
TEST(CapabilityTable, DefaultsOfOptionalInputs) {
    // Keyed as capability.input, with the default in its repr form, so 'weak' keeps its quotes and
    // 1.0 stays distinct from an integer 1. Sixteen defaults are spelled out below; the final
    // count of forty covers the rest. Looking up an absent key with [] inserts an empty text,
    // which fails that key's own line.
    std::map<std::string, std::string> seen;
    for (const Capability& capability : capability_table()) {
        for (const Param& param : capability.params) {
            if (param.required()) continue;
            // A default is computed and can fail, for instance on a spent work budget, so the
            // result is tested before it is read.
            const ov::PyResult value = param.fallback();
            ASSERT_TRUE(value) << capability.key;
            seen[std::string(capability.key) + "." + std::string(param.name)] = ov::repr_value(*value);
        }
    }
    EXPECT_EQ(seen["aero_fanno_flow.gamma"], "1.4");
    EXPECT_EQ(seen["aero_oblique_shock.branch"], "'weak'");
    EXPECT_EQ(seen["aero_oblique_shock.gamma"], "1.4");
    EXPECT_EQ(seen["aero_rocket_thrust.pe"], "None");
    EXPECT_EQ(seen["aero_rocket_thrust.Ae"], "None");
    EXPECT_EQ(seen["aero_elliptic_wing_lifting_line.a0"], "6.283185307179586");
    EXPECT_EQ(seen["aero_level_turn_bank.g"], "9.80665");
    EXPECT_EQ(seen["aero_choked_mass_flow.R"], "287.05307204706463");
    EXPECT_EQ(seen["aero_neutral_point.eta_t"], "1.0");
    EXPECT_EQ(seen["aero_service_ceiling_jet.RCs"], "0.508");
    EXPECT_EQ(seen["aero_landing_ground_roll.Tr"], "0.0");
    EXPECT_EQ(seen["aero_satellite_coverage.eps_min"], "0.0");
    EXPECT_EQ(seen["aero_ballistic_entry_velocity.H"], "7200.0");
    EXPECT_EQ(seen["aero_ballistic_entry_velocity.rho0"], "1.225");
    EXPECT_EQ(seen["aero_lambert_problem.direction"], "'prograde'");
    EXPECT_EQ(seen["aero_calibrated_airspeed.T"], "None");
    EXPECT_EQ(seen.size(), 40u);
}

// Setting the limit to the steps already counted leaves nothing to spend, so making the default
// must fail with Unsupported. The limit is restored and the exceeded flag cleared before the first
// assertion, because ASSERT_FALSE leaves the test at once and both are globals. The input is taken
// by position: params[2] has to stay a0.
TEST(CapabilityTable, TwoPiDefaultCountsAgainstTheWorkBudget) {
    const Param a0 = find_capability("aero_elliptic_wing_lifting_line")->params[2];
    const std::uint64_t limit = ov::WORK_LIMIT;
    ov::WORK_LIMIT = ov::WORK_STEPS;
    const ov::PyResult spent = a0.fallback();
    ov::WORK_LIMIT = limit;
    ov::WORK_EXCEEDED = false;
    ASSERT_FALSE(spent);
    EXPECT_EQ(spent.error().kind, ov::PyErrKind::Unsupported);
}

TEST(DispatchNative, SelectsByTheExactKey) {
    EXPECT_TRUE(std::holds_alternative<ov::NativeOk>(dispatch_native("aero_actuator_disk_hover", HOVER)));
    // Another case, outer spaces, a mere prefix, the empty key and an unknown one: keys are
    // neither normalised nor matched in part.
    for (const char* key : {"Aero_actuator_disk_hover", "aero_actuator_disk_hover ", " aero_actuator_disk_hover",
                            "aero_actuator_disk", "", "aero_nothing_like_this"}) {
        EXPECT_TRUE(std::holds_alternative<ov::NativeNotHandled>(dispatch_native(key, HOVER))) << key;
    }
}

TEST(DispatchNative, InputsAndDefaults) {
    // A missing required input declines before anything runs; an undeclared entry is ignored.
    EXPECT_TRUE(std::holds_alternative<ov::NativeNotHandled>(
        dispatch_native("aero_actuator_disk_hover", {{"T", 1.0}, {"rho", 1.0}})));
    ov::TypedInputs extra = HOVER;
    extra["surplus"] = std::string("ignored");
    EXPECT_TRUE(std::holds_alternative<ov::NativeOk>(dispatch_native("aero_actuator_disk_hover", extra)));

    // eta_t absent is 1.0; given as 1.0 it is the same answer; 0.9 differs.
    ov::TypedInputs neutral{{"h_ac", 0.25}, {"a_w", 5.0},  {"a_t", 5.0}, {"St_S", 0.2},
                            {"lt_c", 4.0},  {"deps", 0.5}, {"h_cg", 0.3}};
    const ov::NativeOutcome absent = dispatch_native("aero_neutral_point", neutral);
    neutral["eta_t"] = 1.0;
    const ov::NativeOutcome given = dispatch_native("aero_neutral_point", neutral);
    ASSERT_TRUE(std::holds_alternative<ov::NativeOk>(absent));
    EXPECT_EQ(std::get<ov::NativeOk>(absent).outputs, std::get<ov::NativeOk>(given).outputs);
    // A different value has to change the outputs, which shows that eta_t reaches the computation
    // and that the equality above is not trivial.
    neutral["eta_t"] = 0.9;
    EXPECT_NE(std::get<ov::NativeOk>(dispatch_native("aero_neutral_point", neutral)).outputs,
              std::get<ov::NativeOk>(given).outputs);
}

TEST(DispatchNative, CapabilitiesNotBuiltDecline) {
    for (const Capability& capability : capability_table()) {
        if (capability.compute != nullptr) continue;
        EXPECT_TRUE(std::holds_alternative<ov::NativeNotHandled>(dispatch_native(capability.key, {})));
    }
}

TEST(DomainModel, TwoThreadsGetTheOnePackWithItsDispatcher) {
    // Each thread writes its own slot and both are joined before the slots are read, so no lock is
    // needed. Addresses are compared, since two equal packs would still be two loads.
    const ov::ModelPack* seen[2] = {nullptr, nullptr};
    std::thread first([&] { seen[0] = &domain_model(); });
    std::thread second([&] { seen[1] = &MODEL_ENTRY.model(); });
    first.join();
    second.join();
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], &domain_model());
    EXPECT_TRUE(static_cast<bool>(seen[0]->native));
    EXPECT_EQ(MODEL_ENTRY.id, "aerospace_engineering");
    EXPECT_EQ(seen[0]->model, MODEL_ENTRY.id);
}

// Counts loader runs for both OnceModel tests, each of which sets it to 0 first. Atomic because
// the loader runs on a worker thread in the concurrent test.
std::atomic<int> loads{0};

ov::Expected<ov::ModelPack, std::string> counted_load() {
    ++loads;
    // Holds the load open for 20 ms so that the other callers can arrive while it is still
    // running.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ov::load_pack(embedded_model_pack());
}

ov::Expected<ov::ModelPack, std::string> fails_first_time() {
    // The post-increment tells the calls apart: the first sees 0 and fails, the second sees 1 and
    // loads, leaving the counter at 2.
    if (loads++ == 0) return ov::Unexpected<std::string>{"broken"};
    return ov::load_pack(embedded_model_pack());
}

TEST(OnceModel, LoadsOnceForConcurrentCallers) {
    loads = 0;
    OnceModel model(counted_load);
    std::vector<std::thread> threads;
    std::vector<const ov::ModelPack*> seen(4);
    // The index is captured by value because the loop changes it; seen has its full size before
    // the first thread starts, so its slots do not move.
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &model.get(); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(loads, 1);
    for (const ov::ModelPack* pack : seen) EXPECT_EQ(pack, seen[0]);
}

TEST(OnceModel, AFailedLoadStopsAndIsTriedAgain) {
    loads = 0;
    OnceModel model(fails_first_time);
    try {
        model.get();
        FAIL() << "no fatal stop";
    } catch (const ov::FatalStop& stop) {
        EXPECT_STREQ(stop.what(), "the bundled model data is valid: broken");
    }
    // The failure must not be remembered: this get runs the loader again. The get after it reuses
    // the kept pack, hence two loads in total.
    EXPECT_EQ(model.get().procedures.size(), 80u);
    EXPECT_TRUE(static_cast<bool>(model.get().native));
    EXPECT_EQ(loads, 2);
}

}  // namespace
}  // namespace aero
