#include "filing_engine/tfr_funds/scansioni_pf30_tfr.hpp"

#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/reconciliation/aggiorna_ril_sal.hpp"
#include "filing_engine/tfr_funds/scansioni_accantonamento_tfr.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace at = pds::acctfr;
namespace dp = pds::dip;
namespace tp = pds::tele_p;

constexpr int LUNGHEZZA_SCHEDA = 2048;
// Numeric card: the treasury-fund severance pay of the advance and of the balance.
constexpr int NU_TFR_ACCONTO = 2016;
constexpr int NU_TFR_SALDO = 2029;
// tele_p: the negative balance, sign reversed.
constexpr int TP_TFR_NEGATIVO = 728;

core::Dec dec(const char* r, int offset) {
    return core::Dec::carica(r + offset, 7);
}

void aggiungi(char* r, int offset, core::Dec v) {
    (dec(r, offset) + v).salva(r + offset, 7);
}

void posta(const char* parametri, core::Dec importo, const char* teleP) {
    char campo[7];
    importo.salva(campo, 7);
    fnAggiornaRilSal(parametri, "PF30", campo, teleP);
}

// The final accrual record of the year whose month is the run's month.
bool accantonamentoDefinitivo(const char* parametri, int anno, const pds::Campo& marca,
                              const pds::Campo& mese) {
    std::vector<char> r(at::tracciato.lunghezza, 0);
    if (fnLeggiAccantonamentoTFR(anno, r.data(), aziendaParametri(parametri)) != 0) return false;
    return r[marca.offset] == 'X' &&
           core::caricaInt16(r.data() + mese.offset) == meseParametri(parametri);
}

bool leggiScheda(const char* dipendente, int anno, std::vector<char>& scheda) {
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
               scheda.data(), anno, core::caricaInt16(dipendente + dp::DIP_NUMERO.offset),
               labor::files::MODO_LEGGI, 1) == 0;
}

}  // namespace

void sbPostaPF30AccantonamentoTFR(char* teleP, const char* parametri, const char* dipendente) {
    if (!accantonamentoDefinitivo(parametri, annoParametri(parametri), at::AT_ACCONTO_DEFINITIVO,
                                  at::AT_MESE_ACCONTO))
        return;
    std::vector<char> scheda(LUNGHEZZA_SCHEDA, 0);
    if (!leggiScheda(dipendente, core::caricaInt16(dipendente + dp::DIP_ANNO.offset), scheda))
        return;
    const core::Dec importo = dec(scheda.data(), NU_TFR_ACCONTO);
    if (importo.segno() <= 0) return;
    aggiungi(teleP, tp::TP_PF30.offset, importo);
    posta(parametri, importo, teleP);
}

void sbPostaPF30NumericaTFR(char* teleP, const char* parametri, const char* dipendente,
                            const char*) {
    const int annoPrecedente = annoParametri(parametri) - 1;
    if (!accantonamentoDefinitivo(parametri, annoPrecedente, at::AT_SALDO_DEFINITIVO,
                                  at::AT_MESE_SALDO))
        return;
    std::vector<char> scheda(LUNGHEZZA_SCHEDA, 0);
    if (!leggiScheda(dipendente, annoPrecedente, scheda)) return;
    const core::Dec importo = dec(scheda.data(), NU_TFR_SALDO);
    if (importo.segno() > 0) {
        aggiungi(teleP, tp::TP_PF30.offset, importo);
        posta(parametri, importo, teleP);
    } else if (importo.segno() < 0) {
        aggiungi(teleP, TP_TFR_NEGATIVO, -importo);
    }
}

}  // namespace kal::filing
