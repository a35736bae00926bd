/*
 * Describes thirty 7-byte decimal amounts in the part of a payslip's host slot that lies past the
 * 2,048 stored bytes, and gathers them into one layout that is checked at compile time. Offsets
 * count from the start of the slot, not from the end of the stored record, so they continue those
 * of the sub_buste layout: 2398 is byte 350 of the other data. The amounts fill bytes 2398 to 2607
 * with no gap or overlap, though they are declared by meaning and not by position. Nothing here
 * computes them; the constants only fix where each amount is read and written.
 */
#pragma once
// sub_abuste_lavoro: the work fields of the other data of a collaborators' payslip, the 952 bytes
// that follow the stored record in the 3,000-byte slot of the host record; never stored. They hold
// the totals of an adjustment at the end of a collaboration made with the previous year's in
// January or February: the previous year's surtaxes and balance as the payslip carries them, and
// the same with the current year's (kept in the stored record's deferred area) added.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::sub_abuste_lavoro {

// The length of the other data's slot of the host record.
inline constexpr int LUNGHEZZA_SLOT = 3000;

// The current year's surtax balances with the opposite sign.
inline constexpr Campo SAL_DIFFERITO_SALDO_REGIONALE_OPPOSTO{
    "SAL_DIFFERITO_SALDO_REGIONALE_OPPOSTO", 2398, 7, TipoCampo::Decimale, 5};
// Starts where the regional one ends (2398 + 7 = 2405) and ends where the two-year adjustment
// balance begins (2412), so neither field can be widened or moved alone.
inline constexpr Campo SAL_DIFFERITO_SALDO_COMUNALE_OPPOSTO{"SAL_DIFFERITO_SALDO_COMUNALE_OPPOSTO",
                                                            2405, 7, TipoCampo::Decimale, 5};
// The previous year's figures: the surtaxes due, withheld before, withheld now, their balances
// and the balances with the opposite sign; the adjustment's balance, its unsettled part and the
// refunds carried and kept.
inline constexpr Campo SAL_PRECEDENTE_REGIONALE_DOVUTA{"SAL_PRECEDENTE_REGIONALE_DOVUTA", 2524, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_REGIONALE_TRATTENUTA{"SAL_PRECEDENTE_REGIONALE_TRATTENUTA",
                                                           2531, 7, TipoCampo::Decimale, 5};
// The stored record keeps its matching figures far apart, the regional at 176 and the municipal at
// 2001. Here they are 21 bytes apart (2538 and 2559), so an offset cannot be carried over from one
// layout to the other.
inline constexpr Campo SAL_PRECEDENTE_SALDO_REGIONALE_TRATTENUTO{
    "SAL_PRECEDENTE_SALDO_REGIONALE_TRATTENUTO", 2538, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_COMUNALE_DOVUTA{"SAL_PRECEDENTE_COMUNALE_DOVUTA", 2545, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_COMUNALE_TRATTENUTA{"SAL_PRECEDENTE_COMUNALE_TRATTENUTA",
                                                          2552, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_SALDO_COMUNALE_TRATTENUTO{
    "SAL_PRECEDENTE_SALDO_COMUNALE_TRATTENUTO", 2559, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_SALDO_REGIONALE{"SAL_PRECEDENTE_SALDO_REGIONALE", 2566, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_SALDO_COMUNALE{"SAL_PRECEDENTE_SALDO_COMUNALE", 2573, 7,
                                                     TipoCampo::Decimale, 5};
// A surtax balance is what is due less what was withheld, so a positive one is still to withhold.
// With 120 due and 90 withheld the balance is 30 and this field holds -30, which has the same
// sense as the adjustment balance, where a negative amount is to withhold.
inline constexpr Campo SAL_PRECEDENTE_SALDO_REGIONALE_OPPOSTO{
    "SAL_PRECEDENTE_SALDO_REGIONALE_OPPOSTO", 2580, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_SALDO_COMUNALE_OPPOSTO{
    "SAL_PRECEDENTE_SALDO_COMUNALE_OPPOSTO", 2587, 7, TipoCampo::Decimale, 5};
// The position steps back here: this field and the next two fill 2503 to 2523, just before the
// surtaxes that start at 2524. The stored record's counterpart is SB_SALDO_CONGUAGLIO, positive to
// give back and negative to withhold.
inline constexpr Campo SAL_PRECEDENTE_SALDO_CONGUAGLIO{"SAL_PRECEDENTE_SALDO_CONGUAGLIO", 2503, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_SALDO_NON_REGOLATO{"SAL_PRECEDENTE_SALDO_NON_REGOLATO", 2510,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_PRECEDENTE_RIMBORSO_RIPORTATO{"SAL_PRECEDENTE_RIMBORSO_RIPORTATO", 2517,
                                                         7, TipoCampo::Decimale, 5};
// Lies after the surtaxes (2587 + 7 = 2594), away from the other three adjustment figures.
inline constexpr Campo SAL_PRECEDENTE_RIMBORSO_SUCCESSIVE{"SAL_PRECEDENTE_RIMBORSO_SUCCESSIVE",
                                                          2594, 7, TipoCampo::Decimale, 5};
// The two years together.
inline constexpr Campo SAL_TOTALE_REGIONALE_DOVUTA{"SAL_TOTALE_REGIONALE_DOVUTA", 2433, 7,
                                                   TipoCampo::Decimale, 5};
// Each two-year field but the last lies 91 bytes before its previous-year counterpart, here 2531 -
// 91 = 2440. Moving a field of one group breaks that step for the pair.
inline constexpr Campo SAL_TOTALE_REGIONALE_TRATTENUTA{"SAL_TOTALE_REGIONALE_TRATTENUTA", 2440, 7,
                                                       TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_REGIONALE_TRATTENUTO{
    "SAL_TOTALE_SALDO_REGIONALE_TRATTENUTO", 2447, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_COMUNALE_DOVUTA{"SAL_TOTALE_COMUNALE_DOVUTA", 2454, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_COMUNALE_TRATTENUTA{"SAL_TOTALE_COMUNALE_TRATTENUTA", 2461, 7,
                                                      TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_COMUNALE_TRATTENUTO{"SAL_TOTALE_SALDO_COMUNALE_TRATTENUTO",
                                                            2468, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_REGIONALE{"SAL_TOTALE_SALDO_REGIONALE", 2475, 7,
                                                  TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_COMUNALE{"SAL_TOTALE_SALDO_COMUNALE", 2482, 7,
                                                 TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_REGIONALE_OPPOSTO{"SAL_TOTALE_SALDO_REGIONALE_OPPOSTO",
                                                          2489, 7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_COMUNALE_OPPOSTO{"SAL_TOTALE_SALDO_COMUNALE_OPPOSTO", 2496,
                                                         7, TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_CONGUAGLIO{"SAL_TOTALE_SALDO_CONGUAGLIO", 2412, 7,
                                                   TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_SALDO_NON_REGOLATO{"SAL_TOTALE_SALDO_NON_REGOLATO", 2419, 7,
                                                     TipoCampo::Decimale, 5};
inline constexpr Campo SAL_TOTALE_RIMBORSO_RIPORTATO{"SAL_TOTALE_RIMBORSO_RIPORTATO", 2426, 7,
                                                     TipoCampo::Decimale, 5};
// The exception to the 91-byte step: 2594 - 91 would give 2503, which
// SAL_PRECEDENTE_SALDO_CONGUAGLIO occupies. This field follows its counterpart instead, at 2594 +
// 7 = 2601.
inline constexpr Campo SAL_TOTALE_RIMBORSO_SUCCESSIVE{"SAL_TOTALE_RIMBORSO_SUCCESSIVE", 2601, 7,
                                                      TipoCampo::Decimale, 5};

// The layout knows only the fields listed here, so a constant added above must be added to this
// list too. The entries follow the order of declaration, not of offset: 2405 is followed by 2524.
inline constexpr Campo campi[] = {SAL_DIFFERITO_SALDO_REGIONALE_OPPOSTO,
                                  SAL_DIFFERITO_SALDO_COMUNALE_OPPOSTO,
                                  SAL_PRECEDENTE_REGIONALE_DOVUTA,
                                  SAL_PRECEDENTE_REGIONALE_TRATTENUTA,
                                  SAL_PRECEDENTE_SALDO_REGIONALE_TRATTENUTO,
                                  SAL_PRECEDENTE_COMUNALE_DOVUTA,
                                  SAL_PRECEDENTE_COMUNALE_TRATTENUTA,
                                  SAL_PRECEDENTE_SALDO_COMUNALE_TRATTENUTO,
                                  SAL_PRECEDENTE_SALDO_REGIONALE,
                                  SAL_PRECEDENTE_SALDO_COMUNALE,
                                  SAL_PRECEDENTE_SALDO_REGIONALE_OPPOSTO,
                                  SAL_PRECEDENTE_SALDO_COMUNALE_OPPOSTO,
                                  SAL_PRECEDENTE_SALDO_CONGUAGLIO,
                                  SAL_PRECEDENTE_SALDO_NON_REGOLATO,
                                  SAL_PRECEDENTE_RIMBORSO_RIPORTATO,
                                  SAL_PRECEDENTE_RIMBORSO_SUCCESSIVE,
                                  SAL_TOTALE_REGIONALE_DOVUTA,
                                  SAL_TOTALE_REGIONALE_TRATTENUTA,
                                  SAL_TOTALE_SALDO_REGIONALE_TRATTENUTO,
                                  SAL_TOTALE_COMUNALE_DOVUTA,
                                  SAL_TOTALE_COMUNALE_TRATTENUTA,
                                  SAL_TOTALE_SALDO_COMUNALE_TRATTENUTO,
                                  SAL_TOTALE_SALDO_REGIONALE,
                                  SAL_TOTALE_SALDO_COMUNALE,
                                  SAL_TOTALE_SALDO_REGIONALE_OPPOSTO,
                                  SAL_TOTALE_SALDO_COMUNALE_OPPOSTO,
                                  SAL_TOTALE_SALDO_CONGUAGLIO,
                                  SAL_TOTALE_SALDO_NON_REGOLATO,
                                  SAL_TOTALE_RIMBORSO_RIPORTATO,
                                  SAL_TOTALE_RIMBORSO_SUCCESSIVE};

// The length is that of the whole slot because the offsets start at its beginning; with 952, the
// length of the other data alone, every field would fall outside. The last one ends at 2608,
// within the 3,000. The key list is empty, unlike that of sub_buste, since these bytes are never
// stored or looked up.
inline constexpr Tracciato tracciato{"sub_abuste_lavoro", LUNGHEZZA_SLOT, campi, {}, 0, ""};
// Evaluated by the compiler, so a layout the check rejects stops the build of whatever includes
// this header, before any payslip is read with it.
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::sub_abuste_lavoro
