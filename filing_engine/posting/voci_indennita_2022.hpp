#pragma once
// The one-off indemnities of 2022 paid with the payslip: each pay item of personalisation
// "INDENN" (class, 6 characters at 133 of its definition in "/usr/pag/base/causa") is declared as
// an item "L031", each of personalisation "INDEN2" as an item "L033" of November 2022.
//
// Records: the run's parameters, the payslip (2,048 bytes), its pay-item record (codes at
// 10 + 2i, amounts at 970 + 7i, 40 items, a code 0 ends them), the worker's mtele record and the
// payslip's further data (SBuste, 4,096 bytes).

namespace kal::filing {

// In the declarations of 2022: for each "INDENN" item with an amount, an item "L031" with the
// identifier "N", the item's amount and the payslip's year and month. The result of the last
// posting; 0 when nothing was posted; a posting below 1 stops.
int fnPostaVociINDENN(const char* parametri, const char* busta, const char* causali,
                      const char* mtele);

// For each "INDEN2" item with an amount, an item "L033" with the identifier "N", the item's
// amount, reference November 2022 and as base the further data's amount at 1120. Result as
// fnPostaVociINDENN.
int fnPostaVociINDEN2(const char* parametri, const char* causali, const char* mtele,
                      const char* sbuste);

}  // namespace kal::filing
