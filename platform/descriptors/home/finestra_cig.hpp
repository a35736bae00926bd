#pragma once
// finestra_cig: the 2,048-byte work record of a payslip operation as the engine hands it to the
// host's window of a wage-supplement (CIG) item: the kind of the item, the payslip's key, the
// reference payslip of the hourly pay, and the event the user picks or enters, with its
// authorisation, period, amounts and flags. The event's fields come from and go to the company's
// event archive "evcig"; the event number's place is this engine's choice.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::finestra_cig {

inline constexpr Campo FC_DIPENDENTE{"FC_DIPENDENTE", 2, 2, TipoCampo::Intero, 0};
// 1-8 the item's kind of supplement, 0 the absence for a supplement not advanced.
inline constexpr Campo FC_TIPO_CIG{"FC_TIPO_CIG", 4, 2, TipoCampo::Intero, 0};
// The reference payslip of the hourly pay: month, kind and number (its year at 146).
inline constexpr Campo FC_MESE_RIFERIMENTO{"FC_MESE_RIFERIMENTO", 6, 2, TipoCampo::Intero, 0};
// The reference payslip's kind; 'S' on the host's answer: the event is to be written.
inline constexpr Campo FC_GENERE_RIFERIMENTO{"FC_GENERE_RIFERIMENTO", 8, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_NUMERO_RIFERIMENTO{"FC_NUMERO_RIFERIMENTO", 9, 2, TipoCampo::Intero, 0};
// The payslip's key: year, employee, month, kind.
inline constexpr Campo FC_ANNO{"FC_ANNO", 111, 2, TipoCampo::Intero, 0};
inline constexpr Campo FC_DIPENDENTE_BUSTA{"FC_DIPENDENTE_BUSTA", 113, 2, TipoCampo::Intero, 0};
inline constexpr Campo FC_MESE{"FC_MESE", 115, 2, TipoCampo::Intero, 0};
inline constexpr Campo FC_GENERE{"FC_GENERE", 117, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_ANNO_RIFERIMENTO{"FC_ANNO_RIFERIMENTO", 146, 2, TipoCampo::Intero, 0};
// The event: closed mark, authorisation number and date, period.
inline constexpr Campo FC_CHIUSO{"FC_CHIUSO", 182, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_AUTORIZZAZIONE{"FC_AUTORIZZAZIONE", 183, 15, TipoCampo::Testo, 0};
inline constexpr Campo FC_DATA_AUTORIZZAZIONE{"FC_DATA_AUTORIZZAZIONE", 198, 4, TipoCampo::Data, 0};
inline constexpr Campo FC_PERIODO_INIZIO{"FC_PERIODO_INIZIO", 202, 4, TipoCampo::Data, 0};
inline constexpr Campo FC_PERIODO_FINE{"FC_PERIODO_FINE", 206, 4, TipoCampo::Data, 0};
// The hourly pay to use, the current payslip's hourly pay and month.
inline constexpr Campo FC_PAGA_ORARIA{"FC_PAGA_ORARIA", 214, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FC_PAGA_ORARIA_BUSTA{"FC_PAGA_ORARIA_BUSTA", 221, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FC_MESE_BUSTA{"FC_MESE_BUSTA", 228, 2, TipoCampo::Intero, 0};
inline constexpr Campo FC_IMPORTO{"FC_IMPORTO", 230, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FC_EVENTO{"FC_EVENTO", 237, 2, TipoCampo::Intero, 0};
inline constexpr Campo FC_IMPORTO_2{"FC_IMPORTO_2", 434, 7, TipoCampo::Decimale, 5};
inline constexpr Campo FC_VALORE{"FC_VALORE", 441, 2, TipoCampo::Intero, 0};
// 'S' under the rules of the supplement since March 2017 (November 2019 for derogation).
inline constexpr Campo FC_SISTEMA_2017{"FC_SISTEMA_2017", 443, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_444{"FC_444", 444, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_TICKET{"FC_TICKET", 445, 16, TipoCampo::Testo, 0};
inline constexpr Campo FC_SOSPENSIONE{"FC_SOSPENSIONE", 461, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_MESE_CONGUAGLIO{"FC_MESE_CONGUAGLIO", 462, 2, TipoCampo::Intero, 0};
inline constexpr Campo FC_ANNO_CONGUAGLIO{"FC_ANNO_CONGUAGLIO", 464, 2, TipoCampo::Intero, 0};
// 'S' for the absence of a supplement not advanced (the event's own type and counts).
inline constexpr Campo FC_TIPO_PROPRIO{"FC_TIPO_PROPRIO", 466, 1, TipoCampo::Testo, 0};
// 'X': the event refers to another month (at 468 and 470).
inline constexpr Campo FC_CON_RIFERIMENTO{"FC_CON_RIFERIMENTO", 467, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_MESE_EVENTO{"FC_MESE_EVENTO", 468, 2, TipoCampo::Intero, 0};
inline constexpr Campo FC_ANNO_EVENTO{"FC_ANNO_EVENTO", 470, 2, TipoCampo::Intero, 0};
// 'X': the hourly pay of the current payslip, no reference payslip asked.
inline constexpr Campo FC_PAGA_CORRENTE{"FC_PAGA_CORRENTE", 472, 1, TipoCampo::Testo, 0};
// 'S' or 'T': an ordinary allowance of a solidarity fund, by the attendance of the period.
inline constexpr Campo FC_ASSEGNO_ORDINARIO{"FC_ASSEGNO_ORDINARIO", 473, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_CLASSE{"FC_CLASSE", 474, 1, TipoCampo::Testo, 0};
// The event's byte 438, carried with the event.
inline constexpr Campo FC_475{"FC_475", 475, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_TESTO{"FC_TESTO", 478, 40, TipoCampo::Testo, 0};
inline constexpr Campo FC_TESTO_2{"FC_TESTO_2", 518, 10, TipoCampo::Testo, 0};
inline constexpr Campo FC_528{"FC_528", 528, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_529{"FC_529", 529, 1, TipoCampo::Testo, 0};
// INPS's two-character event code.
inline constexpr Campo FC_TIPO_CONTRIBUZIONE{"FC_TIPO_CONTRIBUZIONE", 530, 2, TipoCampo::Testo, 0};
inline constexpr Campo FC_532{"FC_532", 532, 1, TipoCampo::Testo, 0};
inline constexpr Campo FC_TESTO_3{"FC_TESTO_3", 533, 30, TipoCampo::Testo, 0};
// Five entry flags: the first two "3" and the last "S" by default.
inline constexpr Campo FC_FLAG_EVENTO{"FC_FLAG_EVENTO", 563, 1, TipoCampo::Testo, 0, "", 5, 1};

inline constexpr Campo campi[] = {FC_DIPENDENTE,
                                  FC_TIPO_CIG,
                                  FC_MESE_RIFERIMENTO,
                                  FC_GENERE_RIFERIMENTO,
                                  FC_NUMERO_RIFERIMENTO,
                                  FC_ANNO,
                                  FC_DIPENDENTE_BUSTA,
                                  FC_MESE,
                                  FC_GENERE,
                                  FC_ANNO_RIFERIMENTO,
                                  FC_CHIUSO,
                                  FC_AUTORIZZAZIONE,
                                  FC_DATA_AUTORIZZAZIONE,
                                  FC_PERIODO_INIZIO,
                                  FC_PERIODO_FINE,
                                  FC_PAGA_ORARIA,
                                  FC_PAGA_ORARIA_BUSTA,
                                  FC_MESE_BUSTA,
                                  FC_IMPORTO,
                                  FC_EVENTO,
                                  FC_IMPORTO_2,
                                  FC_VALORE,
                                  FC_SISTEMA_2017,
                                  FC_444,
                                  FC_TICKET,
                                  FC_SOSPENSIONE,
                                  FC_MESE_CONGUAGLIO,
                                  FC_ANNO_CONGUAGLIO,
                                  FC_TIPO_PROPRIO,
                                  FC_CON_RIFERIMENTO,
                                  FC_MESE_EVENTO,
                                  FC_ANNO_EVENTO,
                                  FC_PAGA_CORRENTE,
                                  FC_ASSEGNO_ORDINARIO,
                                  FC_CLASSE,
                                  FC_475,
                                  FC_TESTO,
                                  FC_TESTO_2,
                                  FC_528,
                                  FC_529,
                                  FC_TIPO_CONTRIBUZIONE,
                                  FC_532,
                                  FC_TESTO_3,
                                  FC_FLAG_EVENTO};

inline constexpr Tracciato tracciato{"finestra_cig", 2048, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::finestra_cig
