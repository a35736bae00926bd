#pragma once
// sub_buste_lavoro: the work fields of a collaborators' payslip, the 952 bytes that follow the
// stored record in the 3,000-byte slot of the host record; they are never stored.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_buste_lavoro {

// The length of a payslip slot of the host record: the stored record and its work fields.
inline constexpr int LUNGHEZZA_SLOT = 3000;

// The state of the payslip as its header shows it: "PAGATA    " or "ELABORATA ".
inline constexpr Campo SBL_STATO{"SBL_STATO", 2388, 10, TipoCampo::Testo, 0};
// The description of the collaboration contract the payslip pays.
inline constexpr Campo SBL_DESCRIZIONE_CONTRATTO{"SBL_DESCRIZIONE_CONTRATTO", 2108, 37,
                                                 TipoCampo::Testo, 0};
// The amounts withheld for other bodies, recomputed at the opening of a payslip.
inline constexpr Campo SBL_RITENUTE_ALTRI_ENTI{"SBL_RITENUTE_ALTRI_ENTI", 2436, 7,
                                               TipoCampo::Decimale, 5};
// The part of the income for the deductions that is not collaboration income proper.
inline constexpr Campo SBL_REDDITO_DETRAZIONI_3{"SBL_REDDITO_DETRAZIONI_3", 2513, 7,
                                                TipoCampo::Decimale, 5};
// The deductions worked out again for the year by the deductions window: work, spouse, children,
// child in the spouse's place, other members, the annual bonus of D.L. 66/2014, the integrative
// treatment and the further deduction of D.L. 3/2020.
inline constexpr Campo SBL_LAVORO_RICALCOLATA{"SBL_LAVORO_RICALCOLATA", 2429, 7,
                                              TipoCampo::Decimale, 5};
inline constexpr Campo SBL_CONIUGE_RICALCOLATA{"SBL_CONIUGE_RICALCOLATA", 2464, 7,
                                               TipoCampo::Decimale, 5};
inline constexpr Campo SBL_FIGLI_RICALCOLATA{"SBL_FIGLI_RICALCOLATA", 2471, 7,
                                             TipoCampo::Decimale, 5};
inline constexpr Campo SBL_FIGLIO_IN_LUOGO_RICALCOLATA{"SBL_FIGLIO_IN_LUOGO_RICALCOLATA", 2485, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SBL_ALTRI_RICALCOLATA{"SBL_ALTRI_RICALCOLATA", 2499, 7,
                                             TipoCampo::Decimale, 5};
inline constexpr Campo SBL_BONUS_RICALCOLATO{"SBL_BONUS_RICALCOLATO", 2506, 7,
                                             TipoCampo::Decimale, 5};
inline constexpr Campo SBL_TRATTAMENTO_RICALCOLATO{"SBL_TRATTAMENTO_RICALCOLATO", 2601, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SBL_ULTERIORE_RICALCOLATA{"SBL_ULTERIORE_RICALCOLATA", 2608, 7,
                                                 TipoCampo::Decimale, 5};
// The No Tax windows of the years up to 2006. The No Tax Area's: the percentage and the
// deduction worked out (the deduction in the bytes of the work deduction that took its place
// from 2007). The No Tax Family's set worked out again for the window: coefficient, total, and
// the amounts of the children under the age threshold and of the disabled children; the spouse,
// the children, the child in the spouse's place and the other members take the bytes of their
// deductions from 2007 (2464, 2471, 2485, 2499).
inline constexpr Campo SBL_NO_TAX_AREA_PERCENTUALE_FINESTRA{"SBL_NO_TAX_AREA_PERCENTUALE_FINESTRA",
                                                            2048, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SBL_NO_TAX_AREA_DEDUZIONE_FINESTRA{"SBL_NO_TAX_AREA_DEDUZIONE_FINESTRA",
                                                          2429,
                                                          7,
                                                          TipoCampo::Decimale,
                                                          5,
                                                          "SBL_LAVORO_RICALCOLATA"};
inline constexpr Campo SBL_NO_TAX_FAMILY_PERCENTUALE_FINESTRA{
    "SBL_NO_TAX_FAMILY_PERCENTUALE_FINESTRA", 2450, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SBL_NO_TAX_FAMILY_TOTALE_FINESTRA{"SBL_NO_TAX_FAMILY_TOTALE_FINESTRA", 2457,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo SBL_NO_TAX_FAMILY_FIGLI_SOGLIA_FINESTRA{
    "SBL_NO_TAX_FAMILY_FIGLI_SOGLIA_FINESTRA", 2478, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SBL_NO_TAX_FAMILY_FIGLI_DISABILI_FINESTRA{
    "SBL_NO_TAX_FAMILY_FIGLI_DISABILI_FINESTRA", 2492, 7, TipoCampo::Decimale, 5};
// 'X': the host asked to switch the collaborator's deductions on.
inline constexpr Campo SBL_ATTIVA_DETRAZIONI{"SBL_ATTIVA_DETRAZIONI", 2617, 1, TipoCampo::Testo, 0};

// The regional and municipal balances with the opposite sign.
inline constexpr Campo SBL_SALDO_REGIONALE_OPPOSTO{"SBL_SALDO_REGIONALE_OPPOSTO", 2418, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SBL_SALDO_COMUNALE_OPPOSTO{"SBL_SALDO_COMUNALE_OPPOSTO", 2443, 7,
                                                  TipoCampo::Decimale, 5};
// 'S' while the deferred adjustment runs, 'N' from the year-end adjustment's start.
inline constexpr Campo SBL_CONGUAGLIO_IN_CORSO{"SBL_CONGUAGLIO_IN_CORSO", 2615, 1, TipoCampo::Testo,
                                               0};

inline constexpr Campo campi[] = {SBL_DESCRIZIONE_CONTRATTO, SBL_STATO, SBL_RITENUTE_ALTRI_ENTI,
                                  SBL_REDDITO_DETRAZIONI_3, SBL_ATTIVA_DETRAZIONI,
                                  SBL_SALDO_REGIONALE_OPPOSTO, SBL_SALDO_COMUNALE_OPPOSTO,
                                  SBL_CONGUAGLIO_IN_CORSO, SBL_LAVORO_RICALCOLATA,
                                  SBL_CONIUGE_RICALCOLATA, SBL_FIGLI_RICALCOLATA,
                                  SBL_FIGLIO_IN_LUOGO_RICALCOLATA, SBL_ALTRI_RICALCOLATA,
                                  SBL_BONUS_RICALCOLATO, SBL_TRATTAMENTO_RICALCOLATO,
                                  SBL_ULTERIORE_RICALCOLATA,
                                  SBL_NO_TAX_AREA_PERCENTUALE_FINESTRA,
                                  SBL_NO_TAX_AREA_DEDUZIONE_FINESTRA,
                                  SBL_NO_TAX_FAMILY_PERCENTUALE_FINESTRA,
                                  SBL_NO_TAX_FAMILY_TOTALE_FINESTRA,
                                  SBL_NO_TAX_FAMILY_FIGLI_SOGLIA_FINESTRA,
                                  SBL_NO_TAX_FAMILY_FIGLI_DISABILI_FINESTRA};

inline constexpr Tracciato tracciato{"sub_buste_lavoro", LUNGHEZZA_SLOT, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_buste_lavoro
