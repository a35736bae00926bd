#include "filing_engine/tfr_funds/scansioni_pf30_tfr.hpp"

#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/tfr_funds/scansioni_accantonamento_tfr.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/acctfr.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {

namespace at = pds::acctfr;
namespace dp = pds::dip;
namespace tp = pds::tele_p;

void aggiungi(char* r, const pds::Campo& campo, core::Dec v) {
    pds::setDec(r, campo, pds::dec(r, campo) + v);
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
    return *pds::posto(r.data(), marca) == 'X' &&
           pds::intero(r.data(), mese) == meseParametri(parametri);
}

bool leggiScheda(const char* dipendente, int anno, std::vector<char>& scheda) {
    return labor::files::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno,
                                                           pds::intero(dipendente, dp::DIP_NUMERO),
                                                           labor::files::MODO_LEGGI, 1) == 0;
}

}  // namespace

void sbPostaPF30AccantonamentoTFR(char* teleP, const char* parametri, const char* dipendente) {
    if (!accantonamentoDefinitivo(parametri, annoParametri(parametri), at::AT_ACCONTO_DEFINITIVO,
                                  at::AT_MESE_ACCONTO))
        return;
    std::vector<char> scheda(dp::tracciato.lunghezza, 0);
    if (!leggiScheda(dipendente, pds::intero(dipendente, dp::DIP_ANNO), scheda)) return;
    const core::Dec importo = pds::dec(scheda.data(), dp::DIP_SCHEDA_ACCONTO_TFR);
    if (importo.segno() <= 0) return;
    aggiungi(teleP, tp::TP_PF30, importo);
    posta(parametri, importo, teleP);
}

void sbPostaPF30NumericaTFR(char* teleP, const char* parametri, const char* dipendente,
                            const char*) {
    const int annoPrecedente = annoParametri(parametri) - 1;
    if (!accantonamentoDefinitivo(parametri, annoPrecedente, at::AT_SALDO_DEFINITIVO,
                                  at::AT_MESE_SALDO))
        return;
    std::vector<char> scheda(dp::tracciato.lunghezza, 0);
    if (!leggiScheda(dipendente, annoPrecedente, scheda)) return;
    const core::Dec importo = pds::dec(scheda.data(), dp::DIP_SCHEDA_SALDO_TFR);
    if (importo.segno() > 0) {
        aggiungi(teleP, tp::TP_PF30, importo);
        posta(parametri, importo, teleP);
    } else if (importo.segno() < 0) {
        // The negative balance, sign reversed.
        aggiungi(teleP, tp::TP_IMPORTO_CF30, -importo);
    }
}

}  // namespace kal::filing
