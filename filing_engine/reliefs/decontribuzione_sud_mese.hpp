#pragma once
// The South-decontribution amounts of a worker's month, worked out while the worker's payslips
// are built: the employer contributions of the month (tele_r2 288) and the parts of them that
// the relief does not cover (295, 302, 309, 316, 337), the base and rate of the relief (435,
// 344), the thirteenth-month parts (442, 449 ... 498) and the room for the relief (330). A "DS"
// marker of the worker record is left for the declaration after all workers.

#include <cstdint>

namespace kal::filing {

// What the payslip walk of the month gathers for the reference payslip (7-byte decimals).
struct DecontribuzioneSudBuste {
    const char* parametri = nullptr;
    const char* recordAzienda = nullptr;     // payroll company record (569, 1189)
    const char* dipendente = nullptr;        // payroll employee record
    const char* supplementari = nullptr;     // supplementary data of the year (439)
    const char* recordLavoratore = nullptr;  // the worker's mtele "DC" record
    const char* busta = nullptr;             // the reference payslip, or null
    int32_t inizioPeriodo = 0;               // the worker's relief period (day numbers)
    int32_t finePeriodo = 0;
    int interrompi = 0;       // set when another payslip of the same record takes the month
    char altriDati[7] = {};   // A: other-data amounts
    char conguaglio[7] = {};  // B: new-adjustment and fund shares
    char qualifica[7] = {};   // Q: qualification-rate amounts
    char tassato[7] = {};     // I: "ITMTDT" items
};

// The payslip walk's visitor (`dati` is a DecontribuzioneSudBuste): 1 go on, 2 stop (`interrompi`
// set: a payslip 'B' of the same worker record, read while the reference is an 'A' payslip or a
// 'B' payslip of a higher number, takes the month), 3 the payslip does not count (no INPS
// position; another worker record's 'B' payslip before the reference; an 'A' payslip or a later
// 'B' payslip of another worker record when the reference is a 'B' payslip).
int fnDecontribuzioneSud_Busta(char* busta, void* dati);

// Works out the month's amounts into `teleR2` for the payslip `busta` of the worker record
// `recordLavoratore` (its tele_r record `teleR` holds the month's taxable base at 82) and leaves
// its "DS" marker in "mtele700" of the "HOME" folder. With `ricalcolo` (a recomputation of an
// earlier month) the company's starting month is not looked at, the thirteenth-month rule
// applies to any month, and `teleR2` is written to the recomputation's tele_r2 and the marker to
// "mtel7002". `qualifica` is the payslip's qualification work record (null when it cannot be
// prepared); `altriDati`, `causali` and `nuovoConguaglio` may be null.
void sbDecontribuzioneSudMese(char* parametri, const char* recordAzienda, const char* dipendente,
                              const char* supplementari, const char* busta, const char* altriDati,
                              const char* causali, const char* nuovoConguaglio,
                              const char* qualifica, const char* recordLavoratore,
                              const char* teleR, char* teleR2, int ricalcolo);

}  // namespace kal::filing
