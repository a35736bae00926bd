#pragma once
// "tabpagam", layout 14: the payment terms shared by every company under the data root's "Base"
// folder, one record per term (kind "P") with its payment type, instalments, the parameters of
// its deadlines, the tax charge and the payment type and modality of the e-invoices.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::pagamenti {

inline constexpr Campo PGTIPREC{"PGTIPREC", 0, 1, TipoCampo::Testo, 0};
// A 2-byte code: the highest key bound is 32767.
inline constexpr Campo PGCOD{"PGCOD", 1, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGDES{"PGDES", 3, 40, TipoCampo::Testo, 0};
inline constexpr Campo PGTIP{"PGTIP", 43, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGNRORAT{"PGNRORAT", 45, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGFLAGPERSON{"PGFLAGPERSON", 47, 1, TipoCampo::Testo, 0};
inline constexpr Campo PGANTICIPATA{"PGANTICIPATA", 48, 1, TipoCampo::Testo, 0};
inline constexpr Campo PGTIPSCANEW{"PGTIPSCANEW", 49, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGDECSCADENZE{"PGDECSCADENZE", 51, 1, TipoCampo::Testo, 0};
inline constexpr Campo PGGIORNOFISSO{"PGGIORNOFISSO", 52, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGADDIMP{"PGADDIMP", 54, 1, TipoCampo::Testo, 0};
inline constexpr Campo PGMM1SALT{"PGMM1SALT", 55, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGMM2SALT{"PGMM2SALT", 57, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGGIORNOSALT{"PGGIORNOSALT", 59, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGGG1INT{"PGGG1INT", 61, 2, TipoCampo::Intero, 0};
inline constexpr Campo PGGGTRA{"PGGGTRA", 63, 2, TipoCampo::Intero, 0};
// The e-invoice's payment conditions ("TP01") and modality ("MP05").
inline constexpr Campo PGXMLTIPO{"PGXMLTIPO", 65, 4, TipoCampo::Testo, 0};
inline constexpr Campo PGXMLMOD{"PGXMLMOD", 69, 4, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {
    PGTIPREC,     PGCOD,        PGDES,         PGTIP,         PGNRORAT,  PGFLAGPERSON,
    PGANTICIPATA, PGTIPSCANEW,  PGDECSCADENZE, PGGIORNOFISSO, PGADDIMP,  PGMM1SALT,
    PGMM2SALT,    PGGIORNOSALT, PGGG1INT,      PGGGTRA,       PGXMLTIPO, PGXMLMOD};

inline constexpr ParteChiave chiave0[] = {parteTesto(PGTIPREC.offset, PGTIPREC.lunghezza),
                                          parteIntero(PGCOD.offset)};
inline constexpr ParteChiave chiave1[] = {parteTesto(PGTIPREC.offset, PGTIPREC.lunghezza),
                                          parteTesto(PGDES.offset, PGDES.lunghezza)};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}};

inline constexpr int LAYOUT = 14;
inline constexpr Tracciato tracciato{"tabpagam", 128, campi, chiavi, LAYOUT, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::uniarc01::pagamenti
