// Every exported name of the fluid library resolves in the shared library as
// the program loads it: by absolute path from the application folder.

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

//! The main exports (folder, texts, properties, equation kind), then the
//! compatibility and the fixed-R744 functions.
const char* const kExportedNames[] = {
    // folder and fluid list
    "set_fluid_path",
    "get_fluid_list",
    // texts
    "fluid_file_author",
    "fluid_file_date",
    "fluid_file_gui_version",
    "fluid_file_fluid_name",
    "fluid_file_data_source_eos",
    "fluid_file_data_version_eos",
    "fluid_file_data_source_trs",
    "fluid_file_data_version_trs",
    "fluid_file_description",
    "library_version",
    "library_info",
    // constants and limits
    "T_crit",
    "p_crit",
    "v_crit",
    "m_mass",
    "Tmax",
    "Tmin",
    "pmax",
    "pmin",
    "vmax",
    "vmin",
    "Tmin_dew",
    "Tmin_liq",
    // lines
    "p_B_T",
    "p_D_T",
    "p_C_T",
    "v_B_T",
    "v_D_T",
    "h_B_T",
    "h_D_T",
    "h_C_T",
    "s_B_T",
    "s_D_T",
    "s_C_T",
    "visc_B_T",
    "visc_D_T",
    "visc_C_T",
    "cond_B_T",
    "cond_D_T",
    "cond_C_T",
    "surf_B_T",
    "surf_D_T",
    "surf_C_T",
    "cp_B_T",
    "cp_D_T",
    "cp_C_T",
    "cv_B_T",
    "cv_D_T",
    "cv_C_T",
    "ka_B_T",
    "ka_D_T",
    "ka_C_T",
    "sn_B_T",
    "sn_D_T",
    "sn_C_T",
    // (T, v)
    "p_L_Tv",
    "h_L_Tv",
    "s_L_Tv",
    "visc_L_Tv",
    "cond_L_Tv",
    "surf_L_Tv",
    "cp_L_Tv",
    "cv_L_Tv",
    "ka_L_Tv",
    "sn_L_Tv",
    "p_V_Tv",
    "h_V_Tv",
    "s_V_Tv",
    "visc_V_Tv",
    "cond_V_Tv",
    "surf_V_Tv",
    "cp_V_Tv",
    "cv_V_Tv",
    "ka_V_Tv",
    "sn_V_Tv",
    "p_TP_Tv",
    "h_TP_Tv",
    "s_TP_Tv",
    "x_TP_Tv",
    "p_Tv",
    "h_Tv",
    "s_Tv",
    "cp_Tv",
    "cv_Tv",
    "ka_Tv",
    "sn_Tv",
    "visc_Tv",
    "cond_Tv",
    "surf_Tv",
    // volumes
    "v_L_Tp",
    "v_V_Tp",
    "v_TP_Tp",
    "v_Tp",
    "v_TP_Tx",
    // phases
    "phase_Tp",
    "phase_Tv",
    "phase_hp",
    "phase_hs",
    "phase_ps",
    "phase_pv",
    // temperatures
    "T_B_h",
    "T_B_p",
    "T_B_s",
    "T_B_v",
    "T_C_h",
    "T_C_p",
    "T_C_s",
    "T_D_h",
    "T_D_p",
    "T_D_s",
    "T_D_v",
    "T_L_pv",
    "T_TP_pv",
    "T_TP_vx",
    "T_V_pv",
    "T_pv",
    // states
    "Tv_L_hp",
    "Tv_L_hs",
    "Tv_L_ps",
    "Tv_TP_hp",
    "Tv_TP_hs",
    "Tv_TP_hx",
    "Tv_TP_ps",
    "Tv_TP_px",
    "Tv_TP_sx",
    "Tv_V_hp",
    "Tv_V_hs",
    "Tv_V_ps",
    "Tv_hp",
    "Tv_hs",
    "Tv_ps",
    // equation kind
    "fluid_equation_type",
    // compatibility
    "DREL_Set_Fluids",
    "DREL_Molmas",
    "DREL_pc",
    "DREL_tc",
    "DREL_vc",
    "DREL_p_B",
    "DREL_p_D",
    "DREL_t_B",
    "DREL_t_D",
    "DREL_V_L",
    "DREL_h_L",
    "DREL_s_L",
    "DREL_cp_L",
    "DREL_Visc_L",
    "DREL_lambda_L",
    "DREL_sigma_L",
    "DREL_V_V",
    "DREL_T_V_v",
    "DREL_Kappa_v",
    "DREL_VS_V_v",
    "DREL_Visc_V_v",
    "DREL_lambda_V_v",
    "DREL_cp_v",
    "DREL_cv_v",
    "DREL_Tvps",
    "DREL_Tvph",
    "DREL_F_Entro",
    "DREL_F_Entha",
    "DREL_p_V_v",
    "DREL_h_V_v",
    "DREL_s_V_v",
    "DREL_Kappa",
    "DREL_VS",
    "DREL_cp",
    "DREL_cv",
    "DREL_Visc_V",
    "DREL_lambda_V",
    "DREL_h_V",
    "DREL_s_V",
    "DREL_RefVersion",
    "DREL_Revision",
    "DREL_Get_Mixture",
    "DREL_Mixture",
    "DREL_tfreez",
    // fixed R744
    "CPCO2",
    "CVCO2",
    "ETACO2",
    "HTVCO2",
    "KAPCO2",
    "LAMCO2",
    "PTVCO2",
    "STVCO2",
    "WTVCO2",
    "SIGCO2",
    "TPVCO2",
    "TVPHCO2",
    "TVPSCO2",
    "VLPTCO2",
    "VPTCO2",
    "KRITCO2",
};

// Counts the entries from set_fluid_path to fluid_equation_type. A name added to that part of the
// table needs this number and the literal in the first test raised with it.
constexpr std::size_t kMainExports = 134;
// Counts the rest of the table: 44 names that begin with DREL_ and 16 for fixed R744.
constexpr std::size_t kCompatibilityExports = 60;

// Guards the table itself, without loading the library: first against repeated names, then against
// names added or dropped without a change of the counts.
TEST(ExportedNames, TableHoldsEveryExportOnce)
{
    // The set holds std::string so that names are compared by their text; a set of const char*
    // would compare addresses, and two equal literals may have different ones. A repeated name
    // makes the set smaller than the table.
    const std::set<std::string> unique(std::begin(kExportedNames), std::end(kExportedNames));
    EXPECT_EQ(unique.size(), std::size(kExportedNames));
    EXPECT_EQ(std::size(kExportedNames), kMainExports + kCompatibilityExports);
    // The sum above would also accept 133 + 61. Pinning both numbers makes a shift between the
    // groups fail.
    EXPECT_EQ(kMainExports, 134u);
    EXPECT_EQ(kCompatibilityExports, 60u);
}

// Looks up the whole table through one handle, then calls a function through it, since a non-null
// address alone does not show that the right code is behind it.
TEST(ExportedNames, EveryNameResolvesInTheLoadedLibrary)
{
    const std::string path = glacimo::platform::inApplicationFolder("libVAPRIX64.so");
    glacimo::platform::DynamicLibrary library(path);
    // Stops here on failure, because the lookups below need a loaded library and would only repeat
    // the same error for the whole table.
    ASSERT_TRUE(library.isLoaded()) << path << ": " << library.errorText();
    // EXPECT lets the loop finish, so one run reports all names that do not resolve. The lookup is
    // by plain text: a function exported under a C++-mangled name counts as absent.
    for (const char* name : kExportedNames) {
        EXPECT_NE(library.symbol(name), nullptr) << name << ": " << library.errorText();
    }
    // The names are the library's own functions: one answers through the handle.
    using VersionText = unsigned short (*)(char*);
    // A looked-up symbol carries no type, so VersionText has to match the signature of
    // library_version exactly; the compiler cannot check it.
    const auto version = library.function<VersionText>("library_version");
    ASSERT_NE(version, nullptr);
    // The export receives no buffer length, so the caller has to provide enough room for the text.
    char buffer[1000] = {};
    EXPECT_EQ(version(buffer), 8);
    EXPECT_STREQ(buffer, "5.2.3.0");
}

} // namespace
