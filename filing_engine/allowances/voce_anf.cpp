/*
 * Builds the 512-byte family-allowance item in a buffer owned by the caller, files it, and posts
 * the matching contribution line. An item is prepared first, because preparing clears the whole
 * record; identifier and amount are then set or changed in place, and the registration comes last.
 * Registration files the item and then, if the chosen rule accepts its code, passes the amount on
 * to the reconciliation. The contribution posting is independent: it builds a record of its own
 * and does not touch the item.
 */
#include "filing_engine/allowances/voce_anf.hpp"

#include <cstring>
#include <memory>

#include "filing_engine/allowances/identificativo_anf.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/aggiorna_ril_sal.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/esposizione_anf.hpp"
#include "filing_engine/posting/famiglie_codici_dm10.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_informative_tele_rv.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_rv_voce.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
constexpr int LD = 7;
constexpr int RIEMPITIVO_VOCE = 36;
namespace vv = pds::tele_rv_voce;
}  // namespace

int fnPreparaVoceANF(char* voce, const char* codice, int mese, int anno, core::Dec importo) {
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(voce, LUNGHEZZA_VOCE_INFORMATIVA,
                                                   RIEMPITIVO_VOCE) != 0)
        return 0;
    // Copies the fixed length of the field, so `codice` needs no terminator but must have that
    // many readable characters; short codes come padded with blanks.
    std::memcpy(pds::posto(voce, vv::RVV_CODICE), codice, vv::RVV_CODICE.lunghezza);
    pds::setTesto(voce, vv::RVV_TESTO, "");
    pds::setIntero(voce, vv::RVV_MESE_RIFERIMENTO, mese);
    pds::setIntero(voce, vv::RVV_ANNO_RIFERIMENTO, anno);
    pds::setDec(voce, vv::RVV_IMPORTO, importo);
    return 1;
}

core::Dec fnImportoVoceANF(const char* voce) {
    return pds::dec(voce, vv::RVV_IMPORTO);
}

void sbImpostaImportoVoceANF(char* voce, core::Dec importo) {
    pds::setDec(voce, vv::RVV_IMPORTO, importo);
}

void sbImpostaIdentificativoVoceANF(char* voce, const char* identificativo) {
    // The identifier takes the first characters of the text field that preparation blanks, so it
    // has to be written after fnPreparaVoceANF or it would be lost.
    std::memcpy(pds::posto(voce, vv::RVV_TESTO), identificativo, LUNGHEZZA_IDENTIFICATIVO_ANF);
}

int fnRegistraVoceANF(const char* parametri, const char* voce, const char* mtele,
                      RiconciliazioneANF regola) {
    const int esito = fnAggiornaVoceTeleRV(parametri, voce, mtele);
    // An item that was not filed must not reach the reconciliation; 0 and -1 go back to the caller
    // unchanged.
    if (esito != 1) return esito;
    const char* codice = pds::posto(voce, vv::RVV_CODICE);
    // The DL79 rule looks at the code alone, while the other also depends on the year and month of
    // the declaration.
    const bool riconcilia =
        regola == RiconciliazioneANF::DL79
            ? fnIsCodiceANF_DL79(codice) == 1
            : fnNuovaEsposizioneANF_DaLuglio2020(annoParametri(parametri), meseParametri(parametri),
                                                 codice) == 1;
    // The amount is handed over in its stored form, straight from the record. The result of this
    // step is not reported: the caller sees the result of the filing.
    if (riconcilia) fnAggiornaRilSal(parametri, codice, pds::posto(voce, vv::RVV_IMPORTO), mtele);
    return esito;
}

void sbPostaContributoANF(const char* parametri, const char* mtele, const char* busta,
                          const char* codice, core::Dec importo) {
    auto v = std::make_unique<VoceDM10>();
    sbInizializzaVoceDM10(v.get(), parametri, mtele);
    std::memcpy(v->Codice, codice, 4);
    importo.salva(v->Importo, LD);
    sbImpostaGiorniImportoVoce(v.get(), busta);
    // The worker is counted on the line only when the code registry answers 0 for this code;
    // otherwise the count stays as the initialisation left it.
    if (fnRegistraCodicePostato(v->Codice) == 0) v->NumeroLavoratori = 1;
    fnPostaVoceDM10(v.get());
}

}  // namespace kal::filing
