#pragma once
// Fields of the payslip and its statements, the employee master, the supplementary data, the event
// table and the company record that the pay-item rows set by the payroll engine itself read (the
// refund of a tax-return credit, the hiring test, the header items of a base, the month-accrual
// quantity, the 2019 supplementary deductions, the attendance days of a domestic worker's board).
// Each belongs to its archive's layout and lives in its namespace; they stay out of the layouts'
// field lists (the empty records keep their zeros), and those that share bytes with fields of
// other payslip kinds name them.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::buste {

// The net of the payslip in euro and in lire: a positive net carried to a tax-return refund row.
inline constexpr Campo BU_419{"BU_419", 419, 7, TipoCampo::Decimale, 5};
inline constexpr Campo BU_887{"BU_887", 887, 7, TipoCampo::Decimale, 5, "BU_CARATTERE_VOCE_CIL"};
// A credit to pay back (the debit a negative net leaves).
inline constexpr Campo BU_1069{"BU_1069", 1069, 7, TipoCampo::Decimale, 5, "BU_SOTTOTIPO_ASSENZA"};
// Sickness ('M') and maternity ('N') statements: the first and the last day of each of their four
// periods.
inline constexpr Campo BU_INIZIO_PERIODO_PROSPETTO{
    "BU_INIZIO_PERIODO_PROSPETTO", 73, 4, TipoCampo::Data, 0, "BU_GG_ORE_MINIMALE", 4, 4};
inline constexpr Campo BU_FINE_PERIODO_PROSPETTO{
    "BU_FINE_PERIODO_PROSPETTO", 89, 4, TipoCampo::Data, 0, "BU_TFR_ACCANTONATO", 4, 4};

}  // namespace kal::pds::buste

namespace kal::pds::infor {

// The first and the last day of each of the injury statement's four periods.
inline constexpr Campo IF_INIZIO_PERIODO{"IF_INIZIO_PERIODO", 73, 4, TipoCampo::Data, 0, "", 4, 4};
inline constexpr Campo IF_FINE_PERIODO{"IF_FINE_PERIODO", 89, 4, TipoCampo::Data, 0, "", 4, 4};

}  // namespace kal::pds::infor

namespace kal::pds::eventi {

// 'S': a day with the event counts as a day of attendance for the board of a domestic worker.
inline constexpr Campo EV_PRESENZA_VITTO{"EV_PRESENZA_VITTO", 124, 1, TipoCampo::Testo, 0};

}  // namespace kal::pds::eventi

namespace kal::pds::dip {

// 'S': the employee's withholdings are suspended.
inline constexpr Campo DIP_RITENUTE_SOSPESE{"DIP_RITENUTE_SOSPESE", 469, 1, TipoCampo::Testo, 0};

}  // namespace kal::pds::dip

namespace kal::pds::dipa {

// The 2019 supplementary deductions: the single amount of DEINTA (when the master does not split
// it over six amounts) and the amount of DEINTC.
inline constexpr Campo DA_DEINTA{"DA_DEINTA", 1215, 7, TipoCampo::Decimale, 5};
inline constexpr Campo DA_DEINTC{"DA_DEINTC", 1229, 7, TipoCampo::Decimale, 5};
// 'S': the seniority increments stay out of the severance-pay base (the 2018-2021 relief).
inline constexpr Campo DA_AGEVOLAZIONE_2018_2021{"DA_AGEVOLAZIONE_2018_2021", 1765, 1,
                                                 TipoCampo::Testo, 0};

}  // namespace kal::pds::dipa

namespace kal::pds::ditte {

// Month-accrual option of the month of hiring or termination: 'S' the paid quantity, 'N' or 'C'
// at least 15 days.
inline constexpr Campo DT_RATEO_MESE{"DT_RATEO_MESE", 396, 1, TipoCampo::Testo, 0};

}  // namespace kal::pds::ditte
