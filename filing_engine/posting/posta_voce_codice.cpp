/*
 * Builds one posting record for a contribution item and hands it to fnPostaVoceDM10. Both paths
 * start from nuovaVoce, which initialises the record from the run's parameters and the worker's
 * key. The payslip path then adds the amounts, the days and hours and the worker count, and drops
 * the engine's result; the temporary-reduction path works out its amount first, stops when
 * rounding leaves nothing of it, and passes a failure on to its caller.
 */
#include "filing_engine/posting/posta_voce_codice.hpp"

#include <cstring>
#include <memory>

#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

// Temporary reduction items of the run (HOME telrvtmp).
constexpr int SEZIONE_RIDUZIONI_TEMPORANEE = 10124;
// Amount already taken off the reductions of the worker in work.
// Secondary code of the reduction in the employee data.

void imposta(char* campo, const char* importo) {
    if (importo != nullptr) std::memcpy(campo, importo, LUNGHEZZA_DECIMALE_VOCE);
}

std::unique_ptr<VoceDM10> nuovaVoce(const char* parametri, const char* mtele, const char* qualifica,
                                    const char* codice) {
    auto voce = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(voce.get(), parametri, mtele);
    voce->RecordQualifica = qualifica;
    // Exactly four bytes are copied, without looking for a terminator, so a three-character code
    // comes with its trailing blank, as "998 " does.
    std::memcpy(voce->Codice, codice, 4);
    return voce;
}

void postaDaBusta(const char* parametri, const char* mtele, const char* busta,
                  const char* qualifica, const char* codice, const char* imponibile,
                  const char* importo, const char* importoAggiuntivo) {
    auto voce = nuovaVoce(parametri, mtele, qualifica, codice);
    imposta(voce->Imponibile, imponibile);
    imposta(voce->Importo, importo);
    imposta(voce->ImportoAggiuntivo, importoAggiuntivo);
    sbImpostaGiorniImportoVoce(voce.get(), busta);
    // The code is registered before the item is posted. Only a 0 from the registration sets the
    // worker count to 1; otherwise the item keeps the initialised count, so a worker with two
    // items of one code is counted once.
    if (fnRegistraCodicePostato(voce->Codice) == 0) voce->NumeroLavoratori = 1;
    fnPostaVoceDM10(voce.get());
}

}  // namespace

void sbPostaVoceCodiceImporti(const char* parametri, const char* mtele, const char* busta,
                              const char* qualifica, const char* codice, const char* imponibile,
                              const char* importo, const char* importoAggiuntivo) {
    postaDaBusta(parametri, mtele, busta, qualifica, codice, imponibile, importo,
                 importoAggiuntivo);
}

void sbPostaVoce998(const char* parametri, const char* mtele, const char* busta,
                    const char* qualifica, const char* imponibile, const char* importo) {
    postaDaBusta(parametri, mtele, busta, qualifica, "998 ", imponibile, importo, nullptr);
}

int fnPostaVoceRiduzioneTemporanea(const char* parametri, const char* mtele,
                                   const char* datiDipendente, const char* qualifica,
                                   const char* importo, const char* aliquota, const char* codice) {
    using core::Dec;
    const Dec base = Dec::carica(importo, LUNGHEZZA_DECIMALE_VOCE);
    const Dec percentuale = Dec::carica(aliquota, LUNGHEZZA_DECIMALE_VOCE);
    // With 1000.00 at 10 and 30.00 already accumulated, 1000 x 10 / 100 - 30 leaves 70.00. The
    // zero test comes after the rounding, so a remainder that rounds away posts nothing.
    Dec riduzione = Dec::dividi(base * percentuale, Dec::daIntero(100)) -
                    pds::dec(parametri, pds::parametri::PAR_ACCUMULO_RIDUZIONE);
    char valore[LUNGHEZZA_DECIMALE_VOCE];
    riduzione.salva(valore, LUNGHEZZA_DECIMALE_VOCE);
    labor::svc4::fnArrotondLire_EuroW32(valore, 0, statoCalcolo().gestioneEuro);
    if (Dec::carica(valore, LUNGHEZZA_DECIMALE_VOCE).zero()) return 0;

    auto voce = nuovaVoce(parametri, mtele, qualifica, codice);
    voce->Sezione = SEZIONE_RIDUZIONI_TEMPORANEE;
    std::memcpy(voce->Importo, valore, LUNGHEZZA_DECIMALE_VOCE);
    std::memcpy(voce->Testo, pds::posto(datiDipendente, pds::dipa::DA_CODICE_ESONERO), 4);
    // An engine result of 0, such as while posting is suspended, also gives 1 here: 1 says that
    // the amount was not zero.
    return fnPostaVoceDM10(voce.get()) < 0 ? -1 : 1;
}

}  // namespace kal::filing
