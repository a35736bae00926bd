#pragma once
// sub_buste: the collaborators' payslips, in the company's folder "/usr/sub/<company>/buste"
// (2,048 bytes): the letter 'B', the year, the collaborator, the month, the kind and the number
// key each payslip.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_buste {

inline constexpr Campo SB_TIPO{"SB_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_ANNO{"SB_ANNO", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_COLLABORATORE{"SB_COLLABORATORE", 3, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_MESE{"SB_MESE", 5, 2, TipoCampo::Intero, 0};
// 'B' base payslip, 'A' additional.
inline constexpr Campo SB_GENERE{"SB_GENERE", 7, 1, TipoCampo::Testo, 0};
inline constexpr Campo SB_NUMERO{"SB_NUMERO", 8, 2, TipoCampo::Intero, 0};
// The number of the collaboration contract the payslip pays.
inline constexpr Campo SB_NUMERO_CONTRATTO{"SB_NUMERO_CONTRATTO", 46, 2, TipoCampo::Intero, 0};
// 'S': the payslip carries no adjustment of the supplementary amounts.
inline constexpr Campo SB_108{"SB_108", 108, 1, TipoCampo::Testo, 0};
// The code of the contribution table ("/usr/sub/base/contrib") of the payslip.
inline constexpr Campo SB_CODICE_CONTRIBUTO{"SB_CODICE_CONTRIBUTO", 116, 2, TipoCampo::Intero, 0};
// The days the entertainment declaration counts for a base payslip.
inline constexpr Campo SB_GIORNI{"SB_GIORNI", 152, 2, TipoCampo::Intero, 0};
inline constexpr Campo SB_GIORNI_CONTRIBUTIVI{"SB_GIORNI_CONTRIBUTIVI", 158, 2, TipoCampo::Intero,
                                              0};
// The year of the collaboration contract the payslip pays.
inline constexpr Campo SB_ANNO_CONTRATTO{"SB_ANNO_CONTRATTO", 154, 2, TipoCampo::Intero, 0};
// The collaborators' INPS position of the payslip.
inline constexpr Campo SB_NUMERO_POSIZIONE{"SB_NUMERO_POSIZIONE", 162, 2, TipoCampo::Intero, 0};
// Two amounts of each of the two contributions, the base of the first and of the second and the
// rate of each.
inline constexpr Campo SB_IMPORTO_B{"SB_IMPORTO_B", 363, 7, TipoCampo::Decimale, 5, "", 2, 7};
inline constexpr Campo SB_IMPORTO_A{"SB_IMPORTO_A", 454, 7, TipoCampo::Decimale, 5, "", 2, 7};
inline constexpr Campo SB_IMPORTO_517{"SB_IMPORTO_517", 517, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_IMPONIBILE{"SB_IMPONIBILE", 649, 7, TipoCampo::Decimale, 5};
// The payslip's pay and its second amount, the bases of the collaborators' payroll declaration.
inline constexpr Campo SB_IMPONIBILE_INPS{"SB_IMPONIBILE_INPS", 698, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SB_ALIQUOTA{"SB_ALIQUOTA", 726, 7, TipoCampo::Decimale, 5, "", 2, 7};
inline constexpr Campo SB_IMPONIBILE_SECONDO{"SB_IMPONIBILE_SECONDO", 803, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo SB_SECONDA_BASE_CONTRIBUTIVA{"SB_SECONDA_BASE_CONTRIBUTIVA", 859, 7,
                                                    TipoCampo::Decimale, 5};
inline constexpr Campo SB_CODICE_ELABORAZIONE{"SB_CODICE_ELABORAZIONE", 1457, 2, TipoCampo::Intero,
                                              0};
// The payment date, which decides the month of the payslip.
inline constexpr Campo SB_DATA_PAGAMENTO{"SB_DATA_PAGAMENTO", 1526, 4, TipoCampo::Data, 0};
// The period the payslip pays and the end of the collaboration.
inline constexpr Campo SB_DATA_INIZIO{"SB_DATA_INIZIO", 1540, 4, TipoCampo::Data, 0};
inline constexpr Campo SB_DATA_FINE{"SB_DATA_FINE", 1554, 4, TipoCampo::Data, 0};
// The rate and the base of the collaborator's second record, and the base forced on the payslip.
inline constexpr Campo SB_ALIQUOTA_SECONDO_RECORD{"SB_ALIQUOTA_SECONDO_RECORD", 1740, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SB_DATA_CESSAZIONE{"SB_DATA_CESSAZIONE", 1765, 4, TipoCampo::Data, 0};
inline constexpr Campo SB_IMPONIBILE_FORZATO{"SB_IMPONIBILE_FORZATO", 1847, 7, TipoCampo::Decimale,
                                             5};
inline constexpr Campo SB_FINE_COLLABORAZIONE{"SB_FINE_COLLABORAZIONE", 1920, 1, TipoCampo::Testo,
                                              0};
inline constexpr Campo SB_IMPONIBILE_SECONDO_RECORD{"SB_IMPONIBILE_SECONDO_RECORD", 1854, 7,
                                                    TipoCampo::Decimale, 5};

inline constexpr Campo campi[] = {SB_TIPO,
                                  SB_ANNO,
                                  SB_COLLABORATORE,
                                  SB_MESE,
                                  SB_GENERE,
                                  SB_NUMERO,
                                  SB_NUMERO_CONTRATTO,
                                  SB_108,
                                  SB_CODICE_CONTRIBUTO,
                                  SB_GIORNI,
                                  SB_ANNO_CONTRATTO,
                                  SB_GIORNI_CONTRIBUTIVI,
                                  SB_NUMERO_POSIZIONE,
                                  SB_IMPORTO_B,
                                  SB_IMPORTO_A,
                                  SB_IMPORTO_517,
                                  SB_IMPONIBILE,
                                  SB_IMPONIBILE_INPS,
                                  SB_ALIQUOTA,
                                  SB_IMPONIBILE_SECONDO,
                                  SB_SECONDA_BASE_CONTRIBUTIVA,
                                  SB_CODICE_ELABORAZIONE,
                                  SB_DATA_PAGAMENTO,
                                  SB_DATA_INIZIO,
                                  SB_DATA_FINE,
                                  SB_ALIQUOTA_SECONDO_RECORD,
                                  SB_DATA_CESSAZIONE,
                                  SB_FINE_COLLABORAZIONE};

inline constexpr ParteChiave chiave0[] = {parteTesto(0, 1), parteIntero(1),   parteIntero(3),
                                          parteIntero(5),   parteTesto(7, 1), parteIntero(8)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};

inline constexpr Tracciato tracciato{"sub_buste", 2048, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_buste
