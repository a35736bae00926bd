#pragma once
// The company records the archive environment reads to learn whether a company exists in a
// product: the invoicing product's companies ("/usr/mag/base/pers", descriptor "BasPer01") and
// the accounting products' companies ("/usr/cont/base/azie", record 2 of descriptor "ConMain1").
// Only their keys are read here: the record kind "A" and the company code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01 {

namespace basper01 {
inline constexpr Campo PTIPORECORD{"PTIPORECORD", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo PCODI{"PCODI", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo PRAGSOC{"PRAGSOC", 5, 60, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {PTIPORECORD, PCODI, PRAGSOC};
inline constexpr ParteChiave chiave0[] = {parteTesto(PTIPORECORD.offset, PTIPORECORD.lunghezza),
                                          parteLong(PCODI.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"pers", 256, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace basper01

namespace conmain1 {
inline constexpr int RECORD_AZIENDA = 2;
inline constexpr Campo DITIRECAZI{"DITIRECAZI", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo DICODNOM{"DICODNOM", 1, 4, TipoCampo::Long, 0};
inline constexpr Campo DIRAGSOC{"DIRAGSOC", 5, 60, TipoCampo::Testo, 0};
// The kind of accounting module the company keeps: 1 the module limited to 32,767 subjects.
// Place chosen here.
inline constexpr Campo DITIPOMODCONT{"DITIPOMODCONT", 65, 2, TipoCampo::Intero, 0};
// "S" when the company keeps its customers' and suppliers' accounts and master data in step,
// creating in one the subject new to it. Place chosen here.
inline constexpr Campo DISINCRCLIFOR{"DISINCRCLIFOR", 67, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {DITIRECAZI, DICODNOM, DIRAGSOC, DITIPOMODCONT, DISINCRCLIFOR};
inline constexpr ParteChiave chiave0[] = {parteTesto(DITIRECAZI.offset, DITIRECAZI.lunghezza),
                                          parteLong(DICODNOM.offset)};
inline constexpr Chiave chiavi[] = {{false, chiave0}};
inline constexpr Tracciato tracciato{"azie", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));
}  // namespace conmain1

}  // namespace kal::pds::uniarc01
