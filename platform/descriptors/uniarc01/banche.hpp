#pragma once
// "banche", layout 9: the bank table of the data root's "Base" folder, one record per bank
// branch. It is the table the payroll reads as "base/banche" (its kind byte and 2-byte code make
// key 0, ABI at 139 and CAB at 147): the two layouts keep those bytes where they are, so that one
// table serves both.

#include "platform/descriptors/base/banche.hpp"
#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::banche {

// The record kind, a blank on every bank.
inline constexpr Campo TBTIPO{"TBTIPO", pds::banche::BA_TIPO.offset, 1, TipoCampo::Testo, 0};
inline constexpr Campo TBCODE{"TBCODE", pds::banche::BA_CODICE.offset, 2, TipoCampo::Intero, 0};
inline constexpr Campo TBNOME{"TBNOME", 3, 40, TipoCampo::Testo, 0};
inline constexpr Campo TBDIPE{"TBDIPE", 43, 40, TipoCampo::Testo, 0};
inline constexpr Campo TBPROV{"TBPROV", 83, 2, TipoCampo::Testo, 0};
inline constexpr Campo TBLUOG{"TBLUOG", 85, 30, TipoCampo::Testo, 0};
inline constexpr Campo TBCOAZ{"TBCOAZ", pds::banche::BA_ABI.offset, 5, TipoCampo::Testo, 0};
inline constexpr Campo TBCODIPE{"TBCODIPE", pds::banche::BA_CAB.offset, 5, TipoCampo::Testo, 0};
inline constexpr Campo TBCAPBANCA{"TBCAPBANCA", 152, 5, TipoCampo::Testo, 0};
inline constexpr Campo TBCODICEBIC{"TBCODICEBIC", 157, 11, TipoCampo::Testo, 0};
inline constexpr Campo TBCODICEPAESE{"TBCODICEPAESE", 168, 2, TipoCampo::Testo, 0};
inline constexpr Campo TBCHECKDIGIT{"TBCHECKDIGIT", 170, 2, TipoCampo::Testo, 0};
inline constexpr Campo TBCODICECIN{"TBCODICECIN", 172, 1, TipoCampo::Testo, 0};
// Up to 19 characters: the account number of a foreign IBAN too.
inline constexpr Campo TBCONTOCORRENTE{"TBCONTOCORRENTE", 173, 19, TipoCampo::Testo, 0};
inline constexpr Campo TBINDBANCA{"TBINDBANCA", 192, 40, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {TBTIPO,      TBCODE,          TBNOME,        TBDIPE,
                                  TBPROV,      TBLUOG,          TBCOAZ,        TBCODIPE,
                                  TBCAPBANCA,  TBCODICEBIC,     TBCODICEPAESE, TBCHECKDIGIT,
                                  TBCODICECIN, TBCONTOCORRENTE, TBINDBANCA};

inline constexpr ParteChiave chiave0[] = {parteTesto(TBTIPO.offset, TBTIPO.lunghezza),
                                          parteIntero(TBCODE.offset)};
inline constexpr ParteChiave chiave1[] = {parteTesto(TBCOAZ.offset, TBCOAZ.lunghezza),
                                          parteTesto(TBCODIPE.offset, TBCODIPE.lunghezza)};
inline constexpr ParteChiave chiave2[] = {parteTesto(TBNOME.offset, TBNOME.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {true, chiave2}};

inline constexpr int LAYOUT = 9;
inline constexpr Tracciato tracciato{
    "banche", pds::banche::tracciato.lunghezza, campi, chiavi, LAYOUT, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::banche
