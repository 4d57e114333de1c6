// The gas-dynamics capabilities against published gas tables for air (gamma = 1.4), each
// value compared at the precision the table prints it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gas_dynamics_expectations.h"

namespace aero {
namespace {

using testing::expect_agrees_with_printed;
using testing::solved_value;

// One printed row: the inputs of the request and the printed value of each output.
struct TableRow {
    std::string inputs;
    std::vector<std::pair<std::string, std::string>> printed;
};

void expect_rows(const std::string& key, const std::vector<TableRow>& rows) {
    for (const TableRow& row : rows) {
        for (const auto& [output, printed] : row.printed) {
            SCOPED_TRACE(key + " " + row.inputs + " " + output);
            expect_agrees_with_printed(solved_value(key, row.inputs, output), printed);
        }
    }
}

// NACA Report 1135 (Ames Research Staff, 1953), Table I, subsonic and supersonic isentropic
// flow: p/pt, rho/rhot, T/Tt and A/A*. The capability gives the inverse ratios.
TEST(PublishedGasTables, IsentropicFlowAgreesWithNacaReport1135) {
    struct Row {
        const char* M;
        const char* p_pt;
        const char* rho_rhot;
        const char* T_Tt;
        const char* A_Astar;
    };
    for (const Row& row :
         {Row{"0.5", "0.84302", "0.88517", "0.95238", "1.3398"}, Row{"2", "0.12780", "0.23005", "0.55556", "1.6875"},
          Row{"3", "0.02722", "0.07623", "0.35714", "4.2346"}}) {
        SCOPED_TRACE(row.M);
        const std::string inputs = std::string(R"("M":)") + row.M;
        expect_agrees_with_printed(1.0 / solved_value("aero_isentropic_flow", inputs, "p0_p"), row.p_pt);
        expect_agrees_with_printed(1.0 / solved_value("aero_isentropic_flow", inputs, "rho0_rho"), row.rho_rhot);
        expect_agrees_with_printed(1.0 / solved_value("aero_isentropic_flow", inputs, "T0_T"), row.T_Tt);
        expect_agrees_with_printed(solved_value("aero_isentropic_flow", inputs, "A_Astar"), row.A_Astar);
    }
}

// The same rows read backwards: the Mach number (printed with two decimals) from the
// printed pressure ratio and from the printed area ratio on either branch.
TEST(PublishedGasTables, MachNumbersFromNacaReport1135Ratios) {
    expect_rows("aero_mach_from_pressure_ratio", {
                                                     {R"("pr":1.1862119)", {{"M", "0.50"}}},  // 1/0.84302
                                                     {R"("pr":7.8247261)", {{"M", "2.00"}}},  // 1/0.12780
                                                     {R"("pr":36.737693)", {{"M", "3.00"}}},  // 1/0.02722
                                                 });
    expect_rows("aero_mach_from_area_ratio",
                {
                    {R"("ar":1.3398,"regime":"subsonic")", {{"M", "0.50"}}},
                    {R"("ar":1.6875,"regime":"supersonic")", {{"M", "2.00"}, {"T_T0", "0.55556"}}},
                    {R"("ar":4.2346,"regime":"supersonic")", {{"M", "3.00"}}},
                });
}

// NACA Report 1135, Table I at M = 1: the critical ratios p*/p0 and T*/T0 of a choked throat,
// for any reservoir.
TEST(PublishedGasTables, ChokedThroatAgreesWithNacaReport1135) {
    for (const auto& [p0, T0] : {std::pair{100000.0, 300.0}, std::pair{7e6, 3200.0}, std::pair{101325.0, 288.15}}) {
        const std::string inputs = R"("p0":)" + std::to_string(p0) + R"(,"T0":)" + std::to_string(T0) + R"(,"A":1)";
        SCOPED_TRACE(inputs);
        expect_agrees_with_printed(solved_value("aero_choked_mass_flow", inputs, "p_star") / p0, "0.52828");
        expect_agrees_with_printed(solved_value("aero_choked_mass_flow", inputs, "T_star") / T0, "0.83333");
    }
}

// NACA Report 1135, Table II, normal shock waves: M2, p2/p1, rho2/rho1, T2/T1, pt2/pt1 and
// the pitot ratio pt2/p1 (pt2/pt1 at M1 = 1.5 as the four-digit tables print it).
TEST(PublishedGasTables, NormalShockAgreesWithNacaReport1135) {
    expect_rows("aero_normal_shock", {
                                         {R"("M1":1.5)",
                                          {{"M2", "0.70109"},
                                           {"p2_p1", "2.4583"},
                                           {"rho2_rho1", "1.8621"},
                                           {"T2_T1", "1.3202"},
                                           {"p02_p01", "0.9298"},
                                           {"p02_p1", "3.4133"}}},
                                         {R"("M1":2)",
                                          {{"M2", "0.57735"},
                                           {"p2_p1", "4.5000"},
                                           {"rho2_rho1", "2.6667"},
                                           {"T2_T1", "1.6875"},
                                           {"p02_p01", "0.72087"},
                                           {"p02_p1", "5.6404"}}},
                                         {R"("M1":3)",
                                          {{"M2", "0.47519"},
                                           {"p2_p1", "10.333"},
                                           {"rho2_rho1", "3.8571"},
                                           {"T2_T1", "2.6790"},
                                           {"p02_p01", "0.32834"},
                                           {"p02_p1", "12.061"}}},
                                     });
    expect_rows("aero_normal_shock_from_pressure_ratio",
                {
                    {R"("p21":2.4583333333333335)", {{"M1", "1.50"}, {"M2", "0.70109"}, {"p02_p01", "0.9298"}}},
                    {R"("p21":4.5)", {{"M1", "2.00"}, {"M2", "0.57735"}, {"p02_p01", "0.72087"}}},
                    {R"("p21":10.333333333333334)", {{"M1", "3.00"}, {"M2", "0.47519"}, {"p02_p01", "0.32834"}}},
                });
}

// A shock placed at M1 = 1.5, 2 and 3 in a nozzle of area ratio 5 (the back pressures that
// put it there): the area ratio there is A/A* of Table I, the jump that of Table II.
TEST(PublishedGasTables, NozzleShockAgreesWithNacaReport1135) {
    expect_rows("aero_nozzle_normal_shock",
                {
                    {R"("pc":1000000,"pb":919581.2341236598,"eps":5)",
                     {{"M1", "1.50"}, {"As_At", "1.1762"}, {"M2", "0.70109"}, {"p02_p01", "0.9298"}}},
                    {R"("pc":1000000,"pb":707604.1253534878,"eps":5)",
                     {{"M1", "2.00"}, {"As_At", "1.6875"}, {"M2", "0.57735"}, {"p02_p01", "0.72087"}}},
                    {R"("pc":1000000,"pb":296470.35223159456,"eps":5)",
                     {{"M1", "3.00"}, {"As_At", "4.2346"}, {"M2", "0.47519"}, {"p02_p01", "0.32834"}}},
                });
}

// The standard Fanno-flow table for gamma = 1.4 (as printed in J. D. Anderson, Modern
// Compressible Flow, Table A.3): p/p*, T/T*, rho/rho*, p0/p0* and 4 f L*/D with the Fanning
// factor, which is f L*/D with the Darcy factor.
TEST(PublishedGasTables, FannoFlowAgreesWithTheStandardTable) {
    expect_rows("aero_fanno_flow", {
                                       {R"("M":0.5)",
                                        {{"p_pstar", "2.138"},
                                         {"T_Tstar", "1.143"},
                                         {"rho_rhostar", "1.871"},
                                         {"p0_p0star", "1.340"},
                                         {"fLD", "1.069"}}},
                                       {R"("M":2)",
                                        {{"p_pstar", "0.4082"},
                                         {"T_Tstar", "0.6667"},
                                         {"rho_rhostar", "0.6124"},
                                         {"p0_p0star", "1.688"},
                                         {"fLD", "0.3050"}}},
                                       {R"("M":3)",
                                        {{"p_pstar", "0.2182"},
                                         {"T_Tstar", "0.4286"},
                                         {"rho_rhostar", "0.5092"},
                                         {"p0_p0star", "4.235"},
                                         {"fLD", "0.5222"}}},
                                   });
}

// The standard Rayleigh-flow table for gamma = 1.4 (Anderson, Table A.4): p/p*, T/T*, T0/T0*,
// p0/p0* and V/V* = rho*/rho.
TEST(PublishedGasTables, RayleighFlowAgreesWithTheStandardTable) {
    expect_rows("aero_rayleigh_flow",
                {
                    {R"("M":0.5)",
                     {{"p_pstar", "1.778"}, {"T_Tstar", "0.7901"}, {"T0_T0star", "0.6914"}, {"p0_p0star", "1.114"}}},
                    {R"("M":2)",
                     {{"p_pstar", "0.3636"}, {"T_Tstar", "0.5289"}, {"T0_T0star", "0.7934"}, {"p0_p0star", "1.503"}}},
                    {R"("M":3)",
                     {{"p_pstar", "0.1765"}, {"T_Tstar", "0.2803"}, {"T0_T0star", "0.6540"}, {"p0_p0star", "3.424"}}},
                });
    for (const auto& [M, V_Vstar] : {std::pair{"0.5", "0.4444"}, std::pair{"2", "1.455"}, std::pair{"3", "1.588"}}) {
        SCOPED_TRACE(M);
        expect_agrees_with_printed(1.0 / solved_value("aero_rayleigh_flow", std::string(R"("M":)") + M, "rho_rhostar"),
                                   V_Vstar);
    }
}

// NACA Report 1135, Chart 2 (shock wave angle against deflection for a range of upstream
// Mach numbers): the weak and the strong wave angle of an attached shock, as the chart gives
// them to a tenth of a degree.
TEST(PublishedGasTables, ObliqueShockAgreesWithNacaReport1135Charts) {
    expect_rows("aero_oblique_shock", {
                                          {R"("M1":1.5,"theta":"10 deg")", {{"beta_deg", "56.7"}}},
                                          {R"("M1":1.5,"theta":"10 deg","branch":"strong")", {{"beta_deg", "76.0"}}},
                                          {R"("M1":2,"theta":"10 deg")", {{"beta_deg", "39.3"}}},
                                          {R"("M1":2,"theta":"10 deg","branch":"strong")", {{"beta_deg", "83.7"}}},
                                          {R"("M1":3,"theta":"20 deg")", {{"beta_deg", "37.8"}}},
                                          {R"("M1":3,"theta":"20 deg","branch":"strong")", {{"beta_deg", "82.1"}}},
                                      });
    // The same shocks read from their wave angles give the deflections back.
    expect_rows("aero_oblique_shock_from_wave_angle",
                {
                    {R"("M1":2,"beta":"39.3139318448 deg")", {{"theta_deg", "10.0"}}},
                    {R"("M1":3,"beta":"82.1466710237 deg")", {{"theta_deg", "20.0"}}},
                });
}

// NACA Report 1135, Chart 2: the maximum deflection of an attached shock and its wave angle.
TEST(PublishedGasTables, DetachmentLimitAgreesWithNacaReport1135Charts) {
    expect_rows("aero_max_deflection_angle", {
                                                 {R"("M1":1.5)", {{"theta_max_deg", "12.1"}, {"beta_deg", "66.6"}}},
                                                 {R"("M1":2)", {{"theta_max_deg", "23.0"}, {"beta_deg", "64.7"}}},
                                                 {R"("M1":3)", {{"theta_max_deg", "34.1"}, {"beta_deg", "65.2"}}},
                                                 {R"("M1":5)", {{"theta_max_deg", "41.1"}, {"beta_deg", "66.6"}}},
                                             });
}

// NACA Report 1135, Table I, the Prandtl-Meyer angle nu in degrees; read backwards for the
// Mach number (two decimals) and for an expansion from one row to another.
TEST(PublishedGasTables, PrandtlMeyerAgreesWithNacaReport1135) {
    expect_rows("aero_prandtl_meyer", {
                                          {R"("M":1.5)", {{"nu_deg", "11.91"}}},
                                          {R"("M":2)", {{"nu_deg", "26.38"}}},
                                          {R"("M":3)", {{"nu_deg", "49.76"}}},
                                          {R"("M":5)", {{"nu_deg", "76.92"}}},
                                      });
    expect_rows("aero_mach_from_prandtl_meyer", {
                                                    {R"("nu":"11.91 deg")", {{"M", "1.50"}}},
                                                    {R"("nu":"26.38 deg")", {{"M", "2.00"}}},
                                                    {R"("nu":"49.76 deg")", {{"M", "3.00"}}},
                                                });
    expect_rows("aero_expansion_fan", {
                                          {R"("M1":1.5,"theta":"14.47 deg")", {{"M2", "2.00"}}},  // 26.38 - 11.91
                                          {R"("M1":2,"theta":"23.38 deg")", {{"M2", "3.00"}}},    // 49.76 - 26.38
                                          {R"("M1":3,"theta":"27.16 deg")", {{"M2", "5.00"}}},    // 76.92 - 49.76
                                      });
}

}  // namespace
}  // namespace aero
