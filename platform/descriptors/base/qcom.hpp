#pragma once
// qcom: the payee names of the suite's tax archives ("/usr/cin/qcom", the same record in
// "/usr/red7/qd"), read only on key 1: "0", the payee, the company, the year and the payment's
// 16 characters at 0. The readers hold it in a buffer of at least 376 bytes.

#include "platform/descriptors/tracciato.hpp"

namespace kal::pds::qcom {

inline constexpr Campo QC_TIPO{"QC_TIPO", 0, 1, TipoCampo::Testo, 0};
inline constexpr Campo QC_PERCIPIENTE{"QC_PERCIPIENTE", 20, 16, TipoCampo::Testo, 0};
// The payee's surname or denomination, and first name.
inline constexpr Campo QC_COGNOME{"QC_COGNOME", 36, 40, TipoCampo::Testo, 0};
inline constexpr Campo QC_NOME{"QC_NOME", 77, 20, TipoCampo::Testo, 0};
inline constexpr Campo QC_AZIENDA{"QC_AZIENDA", 282, 2, TipoCampo::Intero, 0};
inline constexpr Campo QC_ANNO{"QC_ANNO", 284, 2, TipoCampo::Intero, 0};
inline constexpr Campo QC_CHIAVE_PAGAMENTO{"QC_CHIAVE_PAGAMENTO", 360, 16, TipoCampo::Testo, 0};

inline constexpr Campo campi[] = {QC_TIPO,    QC_PERCIPIENTE, QC_COGNOME,         QC_NOME,
                                  QC_AZIENDA, QC_ANNO,        QC_CHIAVE_PAGAMENTO};

inline constexpr Tracciato tracciato{"qcom", 376, campi, {}, 0, ""};
static_assert(tracciatoValido(tracciato));

}  // namespace kal::pds::qcom
