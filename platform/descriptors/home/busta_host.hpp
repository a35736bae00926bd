#pragma once
// The payslip record a caller hands to a payslip operation and the engine hands to the host at
// every host call (`BustaHostRecord`, 23,616 bytes, the caller's). It crosses the library
// boundary, so its offsets are fixed. Longer than a catalogued record may be, it is described as
// four parts laid end to end, each starting where the one before ends:
//   busta_host             the words of the head, the payslip slot and the other-data slot;
//   busta_host_operazione  the new-adjustment slot, the operation kind, the two operation buffers,
//                          the carried amounts and the adjustment marks;
//   busta_host_archivi     the payslip's RBuste record and its SBuste data;
//   busta_host_bustece     the payslip's BusteCE data and the unused end.
// Its 32-bit words are little-endian (read and written with the payslip engine's word routines,
// never as catalogue integers); the records in its slots and blocks are archive records with their
// own layouts. The words that held addresses (window, callback) hold handles of the process-wide
// handle table.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::busta_host {

inline constexpr Campo BH_AZIENDA{"BH_AZIENDA", 0, 4, TipoCampo::Long, 0};
// The currency-display setting.
inline constexpr Campo BH_VALUTA{"BH_VALUTA", 4, 4, TipoCampo::Long, 0};
// 0 new payslip, 1 open payslip, 2 and 3 run over employees.
inline constexpr Campo BH_MODO{"BH_MODO", 8, 4, TipoCampo::Long, 0};
// The window of a run over employees, or the first argument of an operation or host action.
inline constexpr Campo BH_ARGOMENTO_1{"BH_ARGOMENTO_1", 12, 4, TipoCampo::Long, 0};
inline constexpr Campo BH_ARGOMENTO_2{"BH_ARGOMENTO_2", 16, 4, TipoCampo::Long, 0};
// The four work counters of the calculation.
inline constexpr Campo BH_CONTATORI{"BH_CONTATORI", 20, 4, TipoCampo::Long, 0, "", 4, 4};
// 1 when the employee was hired inside the payslip's period.
inline constexpr Campo BH_ASSUNTO_NEL_PERIODO{"BH_ASSUNTO_NEL_PERIODO", 36, 4, TipoCampo::Long, 0};
// The switch the calculation sets.
inline constexpr Campo BH_INTERRUTTORE{"BH_INTERRUTTORE", 40, 4, TipoCampo::Long, 0};
// Not zero while an existing payslip is being varied.
inline constexpr Campo BH_FLAG_VARIAZIONE{"BH_FLAG_VARIAZIONE", 44, 4, TipoCampo::Long, 0};
// The flag the calculation raises and hands back.
inline constexpr Campo BH_FLAG_HOST{"BH_FLAG_HOST", 48, 4, TipoCampo::Long, 0};
// The handle of the host callback (0: no host).
inline constexpr Campo BH_CALLBACK{"BH_CALLBACK", 56, 4, TipoCampo::Long, 0};
// The 3,000-byte slots of the payslip record (2,048 bytes, then further payslip bytes) and of its
// other data.
inline constexpr Campo BH_SLOT_BUSTA{"BH_SLOT_BUSTA", 60, 3000, TipoCampo::Testo, 0};
inline constexpr Campo BH_SLOT_ALTRI_DATI{"BH_SLOT_ALTRI_DATI", 3060, 3000, TipoCampo::Testo, 0};
// Byte 2354 of the payslip slot, past the payslip record: blanked by the new-payslip check.
inline constexpr Campo BH_AVVISO_FORZA_AZIENDALE{
    "BH_AVVISO_FORZA_AZIENDALE", 2414, 1, TipoCampo::Testo, 0, "BH_SLOT_BUSTA"};
// Amounts the calculation keeps in the payslip slot past the payslip record (at 2141, 2177 and 2345
// of the slot): the recomputed employment deduction, its spouse share of the no-tax area and the
// recomputed deduction of decree-law 3/2020.
inline constexpr Campo BH_DETRAZIONE_LAVORO_RICALCOLATA{
    "BH_DETRAZIONE_LAVORO_RICALCOLATA", 2201, 7, TipoCampo::Decimale, 5, "BH_SLOT_BUSTA"};
inline constexpr Campo BH_NTF_DEDUZIONE_CONIUGE{"BH_NTF_DEDUZIONE_CONIUGE", 2237, 7,
                                                TipoCampo::Decimale,        5,    "BH_SLOT_BUSTA"};
inline constexpr Campo BH_DETRAZIONE_DL_3_2020{"BH_DETRAZIONE_DL_3_2020", 2405, 7,
                                               TipoCampo::Decimale,       5,    "BH_SLOT_BUSTA"};

inline constexpr Campo campi[] = {BH_AZIENDA,
                                  BH_VALUTA,
                                  BH_MODO,
                                  BH_ARGOMENTO_1,
                                  BH_ARGOMENTO_2,
                                  BH_CONTATORI,
                                  BH_ASSUNTO_NEL_PERIODO,
                                  BH_INTERRUTTORE,
                                  BH_FLAG_VARIAZIONE,
                                  BH_FLAG_HOST,
                                  BH_CALLBACK,
                                  BH_SLOT_BUSTA,
                                  BH_SLOT_ALTRI_DATI,
                                  BH_AVVISO_FORZA_AZIENDALE,
                                  BH_DETRAZIONE_LAVORO_RICALCOLATA,
                                  BH_NTF_DEDUZIONE_CONIUGE,
                                  BH_DETRAZIONE_DL_3_2020};

inline constexpr Tracciato tracciato{"busta_host", 6060, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busta_host

namespace kal::pds::busta_host_operazione {

// The 3,000-byte slot of the payslip's new-adjustment data.
inline constexpr Campo BHO_SLOT_NUOVO_CONGUAGLIO{"BHO_SLOT_NUOVO_CONGUAGLIO", 0, 3000,
                                                 TipoCampo::Testo, 0};
// "IMM", "BIM", "DIP1", ... as the operation needs.
inline constexpr Campo BHO_TIPO_OPERAZIONE{"BHO_TIPO_OPERAZIONE", 3000, 8, TipoCampo::Testo, 0};
// The first operation buffer (in mode 0 a pay-item record of the payslip, cbuste) and the second.
inline constexpr Campo BHO_BUFFER_1{"BHO_BUFFER_1", 3008, 2100, TipoCampo::Testo, 0};
inline constexpr Campo BHO_BUFFER_2{"BHO_BUFFER_2", 5108, 2048, TipoCampo::Testo, 0};
// The check of a collaboration's end date: the end date the payslip had before the entry, at the
// start of the first buffer.
inline constexpr Campo BHO_DATA_FINE_PRECEDENTE{"BHO_DATA_FINE_PRECEDENTE", 3008, 4,
                                                TipoCampo::Data, 0, "BHO_BUFFER_1"};
// The 19 carried amounts, handed in and back as a group.
inline constexpr Campo BHO_IMPORTI_RIPORTATI{
    "BHO_IMPORTI_RIPORTATI", 7156, 7, TipoCampo::Decimale, 5, "", 19, 7};
// The host's tax-adjustment and contribution-adjustment marks, the third mark ('S' or blank) and
// the adjustment amount that goes with it.
inline constexpr Campo BHO_SEGNO_CONGUAGLIO_FISCALE{"BHO_SEGNO_CONGUAGLIO_FISCALE", 7289, 1,
                                                    TipoCampo::Testo, 0};
inline constexpr Campo BHO_SEGNO_CONGUAGLIO_PREVIDENZIALE{"BHO_SEGNO_CONGUAGLIO_PREVIDENZIALE",
                                                          7290, 1, TipoCampo::Testo, 0};
inline constexpr Campo BHO_TERZO_SEGNO_CONGUAGLIO{"BHO_TERZO_SEGNO_CONGUAGLIO", 7291, 1,
                                                  TipoCampo::Testo, 0};
inline constexpr Campo BHO_IMPORTO_CONGUAGLIO{"BHO_IMPORTO_CONGUAGLIO", 7292, 7,
                                              TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {BHO_SLOT_NUOVO_CONGUAGLIO,
                                  BHO_TIPO_OPERAZIONE,
                                  BHO_BUFFER_1,
                                  BHO_DATA_FINE_PRECEDENTE,
                                  BHO_BUFFER_2,
                                  BHO_IMPORTI_RIPORTATI,
                                  BHO_SEGNO_CONGUAGLIO_FISCALE,
                                  BHO_SEGNO_CONGUAGLIO_PREVIDENZIALE,
                                  BHO_TERZO_SEGNO_CONGUAGLIO,
                                  BHO_IMPORTO_CONGUAGLIO};

inline constexpr Tracciato tracciato{"busta_host_operazione", 7299, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busta_host_operazione

namespace kal::pds::busta_host_archivi {

// The payslip's RBuste record and its SBuste data.
inline constexpr Campo BHA_RBUSTE{"BHA_RBUSTE", 0, 2048, TipoCampo::Testo, 0};
inline constexpr Campo BHA_SBUSTE{"BHA_SBUSTE", 2048, 4096, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BHA_RBUSTE, BHA_SBUSTE};

inline constexpr Tracciato tracciato{"busta_host_archivi", 6144, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busta_host_archivi

namespace kal::pds::busta_host_bustece {

// The payslip's BusteCE data; the 17 bytes after it are not used.
inline constexpr Campo BHC_BUSTECE{"BHC_BUSTECE", 0, 4096, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {BHC_BUSTECE};

inline constexpr Tracciato tracciato{"busta_host_bustece", 4113, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::busta_host_bustece
