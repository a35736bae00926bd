#pragma once
// Layout 5 of "UniArc01": the accounting causals, archive "<data root>/Cont/Base/CausaB" (locked
// management) or "Causa" (ordinary management): one record per causal with its code, description,
// VAT register, movement type, takings-register kind, deadline handling, the flags of the
// invoice's treatment (deferred, suspended, cash-basis VAT, split payment, one-stop shops) and the
// linked causals of the other modules with their descriptions. Keys: 0 code; 1 description
// (duplicates); 2 VAT register, code.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::uniarc01::causali {

inline constexpr int LAYOUT = 5;
inline constexpr Campo CACOD{"CACOD", 0, 2, TipoCampo::Intero, 0};
inline constexpr Campo CADESC{"CADESC", 2, 40, TipoCampo::Testo, 0};
inline constexpr Campo CATREG{"CATREG", 42, 1, TipoCampo::Testo, 0};
inline constexpr Campo CATREGIV{"CATREGIV", 43, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFTAUTOS{"CAFTAUTOS", 44, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAMOVBNS{"CAMOVBNS", 45, 2, TipoCampo::Intero, 0};
inline constexpr Campo CATREGCO{"CATREGCO", 47, 1, TipoCampo::Testo, 0};
inline constexpr Campo CARATRIS{"CARATRIS", 48, 1, TipoCampo::Testo, 0};
inline constexpr Campo CARITACC{"CARITACC", 49, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAINFASO{"CAINFASO", 50, 1, TipoCampo::Testo, 0};
inline constexpr Campo CASCAPAG{"CASCAPAG", 51, 2, TipoCampo::Testo, 0};
inline constexpr Campo CAMOVBEU{"CAMOVBEU", 53, 2, TipoCampo::Intero, 0};
inline constexpr Campo CAUSALEMOVADV{"CAUSALEMOVADV", 55, 2, TipoCampo::Intero, 0};
inline constexpr Campo CAMOVMAG{"CAMOVMAG", 57, 2, TipoCampo::Intero, 0};
inline constexpr Campo CAMOVCCR{"CAMOVCCR", 59, 2, TipoCampo::Intero, 0};
inline constexpr Campo CAFATTDIFF{"CAFATTDIFF", 61, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFTSOSP{"CAFTSOSP", 62, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAMOVSSP{"CAMOVSSP", 63, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFTCASSA{"CAFTCASSA", 64, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAINFACASSA{"CAINFACASSA", 65, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAINFACASSA12{"CAINFACASSA12", 66, 1, TipoCampo::Testo, 0};
inline constexpr Campo CANOTEVAR{"CANOTEVAR", 67, 1, TipoCampo::Testo, 0};
inline constexpr Campo CABLINDATA{"CABLINDATA", 68, 1, TipoCampo::Testo, 0};
inline constexpr Campo CADESCBENIUSATI{"CADESCBENIUSATI", 69, 40, TipoCampo::Testo, 0};
inline constexpr Campo CADESCBENISTRU{"CADESCBENISTRU", 109, 40, TipoCampo::Testo, 0};
inline constexpr Campo CADESCMOVADV{"CADESCMOVADV", 149, 40, TipoCampo::Testo, 0};
inline constexpr Campo CADESCMOVMAG{"CADESCMOVMAG", 189, 40, TipoCampo::Testo, 0};
inline constexpr Campo CADESCMOVCCR{"CADESCMOVCCR", 229, 40, TipoCampo::Testo, 0};
inline constexpr Campo CACONCATIMP{"CACONCATIMP", 269, 2, TipoCampo::Intero, 0};
inline constexpr Campo CACONCATPRO{"CACONCATPRO", 271, 2, TipoCampo::Intero, 0};
inline constexpr Campo CADESCCONCATIMP{"CADESCCONCATIMP", 273, 40, TipoCampo::Testo, 0};
inline constexpr Campo CADESCCONCATPRO{"CADESCCONCATPRO", 313, 40, TipoCampo::Testo, 0};
inline constexpr Campo CADIAPPIVACASSA{"CADIAPPIVACASSA", 353, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAAUTOFATTURA{"CAAUTOFATTURA", 354, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAVERSIONE{"CAVERSIONE", 355, 10, TipoCampo::Testo, 0};
inline constexpr Campo CAFLAGPERSONAL{"CAFLAGPERSONAL", 365, 1, TipoCampo::Testo, 0};
inline constexpr Campo CASPLITPAY{"CASPLITPAY", 366, 1, TipoCampo::Testo, 0};
inline constexpr Campo CASPLITPAYSOSP{"CASPLITPAYSOSP", 367, 1, TipoCampo::Testo, 0};
inline constexpr Campo CASPLITPAYPAGSO{"CASPLITPAYPAGSO", 368, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAIVAMOSS{"CAIVAMOSS", 369, 1, TipoCampo::Testo, 0};
inline constexpr Campo CASPLITCOMMLE{"CASPLITCOMMLE", 370, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFLAGMOVBEU{"CAFLAGMOVBEU", 371, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFLAGMOVBNS{"CAFLAGMOVBNS", 372, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFLAGMOVADV{"CAFLAGMOVADV", 373, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFLAGMOVMAG{"CAFLAGMOVMAG", 374, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAFLAGMOVCCR{"CAFLAGMOVCCR", 375, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAAPPBANCA{"CAAPPBANCA", 376, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAINSOLUTO{"CAINSOLUTO", 377, 1, TipoCampo::Testo, 0};
inline constexpr Campo CAIVAIOSS{"CAIVAIOSS", 378, 1, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {
    CACOD,           CADESC,          CATREG,          CATREGIV,        CAFTAUTOS,
    CAMOVBNS,        CATREGCO,        CARATRIS,        CARITACC,        CAINFASO,
    CASCAPAG,        CAMOVBEU,        CAUSALEMOVADV,   CAMOVMAG,        CAMOVCCR,
    CAFATTDIFF,      CAFTSOSP,        CAMOVSSP,        CAFTCASSA,       CAINFACASSA,
    CAINFACASSA12,   CANOTEVAR,       CABLINDATA,      CADESCBENIUSATI, CADESCBENISTRU,
    CADESCMOVADV,    CADESCMOVMAG,    CADESCMOVCCR,    CACONCATIMP,     CACONCATPRO,
    CADESCCONCATIMP, CADESCCONCATPRO, CADIAPPIVACASSA, CAAUTOFATTURA,   CAVERSIONE,
    CAFLAGPERSONAL,  CASPLITPAY,      CASPLITPAYSOSP,  CASPLITPAYPAGSO, CAIVAMOSS,
    CASPLITCOMMLE,   CAFLAGMOVBEU,    CAFLAGMOVBNS,    CAFLAGMOVADV,    CAFLAGMOVMAG,
    CAFLAGMOVCCR,    CAAPPBANCA,      CAINSOLUTO,      CAIVAIOSS};
inline constexpr ParteChiave codice = parteIntero(CACOD.offset);
inline constexpr ParteChiave chiave0[] = {codice};
inline constexpr ParteChiave chiave1[] = {parteTesto(CADESC.offset, CADESC.lunghezza)};
inline constexpr ParteChiave chiave2[] = {parteTesto(CATREGIV.offset, CATREGIV.lunghezza), codice};
inline constexpr Chiave chiavi[] = {{false, chiave0}, {true, chiave1}, {false, chiave2}};
inline constexpr Tracciato tracciato{"CausaB", 512, campi, chiavi, 0, ""};
static_assert(tracciatoValido(tracciato));

// The descriptions the locked-causal selector computes for its view of the causals, in five text
// fields appended to its own record past the bytes of the archive's record: the VAT register, the
// takings-register kind, the movement type, and the suspended-VAT and cash-VAT treatments.
namespace descrizioni_vista {
inline constexpr Campo CATREGIVDES{"CATREGIVDES", 2048, 40, TipoCampo::Testo, 0};
inline constexpr Campo CATREGCODES{"CATREGCODES", 2088, 40, TipoCampo::Testo, 0};
inline constexpr Campo CATREGDES{"CATREGDES", 2128, 40, TipoCampo::Testo, 0};
inline constexpr Campo CAIVASOSPDES{"CAIVASOSPDES", 2168, 30, TipoCampo::Testo, 0};
inline constexpr Campo CAIVACASSDES{"CAIVACASSDES", 2198, 30, TipoCampo::Testo, 0};
inline constexpr Campo campi[] = {CATREGIVDES, CATREGCODES, CATREGDES, CAIVASOSPDES, CAIVACASSDES};
static_assert(CATREGIVDES.offset >= tracciato.lunghezza);
}  // namespace descrizioni_vista

}  // namespace kal::pds::uniarc01::causali
