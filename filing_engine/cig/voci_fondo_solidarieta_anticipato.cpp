#include "filing_engine/cig/voci_fondo_solidarieta_anticipato.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = 7;
// The payslip's pay-item record: quantity and unit value of item i.
constexpr int VB_QUANTITA = 130;
constexpr int VB_VALORE = 690;
// Employee record: the worker's own fund contribution.
constexpr int DIP_CODICE_FONDO = 2034;
constexpr int DIP_ALIQUOTA_FONDO = 2038;

bool pieno(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}

}  // namespace

void sbPostaContributoFondoDipendente(const VociEventoCig& voci, const char* azienda,
                                      const char* dipendente, const char* busta) {
    if (!pieno(dipendente + DIP_CODICE_FONDO, 4)) return;
    char autotr[LD];
    Dec{}.salva(autotr, LD);
    fnTotaleCausaliAUTOTR(busta, autotr);
    const Dec base = Dec::carica(busta + pds::buste::BU_IMPONIBILE_CONTRIBUTI.offset, LD) +
                     Dec::carica(autotr, LD);
    const Dec contributo = arrotondatoValuta(
        Dec::dividi(base * Dec::carica(dipendente + DIP_ALIQUOTA_FONDO, LD), Dec::daIntero(100)));
    fnPostaVoceEventoCig(voci, dipendente + DIP_CODICE_FONDO, contributo, false, false);
    sbPostaSospensioneEventoCig(voci, azienda, busta, contributo, '-');
}

int fnVociFondoSolidarietaAnticipato(const char* parametri, const char* mtele, const char* azienda,
                                     const char* dipendente, const char* busta,
                                     const char* nuovoConguaglio, const char* vociBusta, int riga) {
    if (fnIsBustaSenzaVociEventoCig(busta,
                                    core::caricaInt16(azienda + pds::ditte::DT_DITTA.offset)) == 1)
        return 1;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;

    if (vociBusta != nullptr) {
        const Dec quantita = Dec::carica(vociBusta + VB_QUANTITA + LD * riga, LD);
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        sbInizializzaVoceDM10(&voce, parametri, mtele);
        voce.RecordQualifica = qualifica.data();
        std::memcpy(voce.Codice, "GF00", 4);
        quantita.salva(voce.Imponibile, LD);
        (quantita * Dec::carica(vociBusta + VB_VALORE + LD * riga, LD)).salva(voce.Importo, LD);
        fnPostaVoceDM10(&voce);
    }
    const VociEventoCig voci{parametri, mtele, qualifica.data(), nullptr, ' ', 0};
    sbPostaContributoFondoDipendente(voci, azienda, dipendente, busta);
    return 1;
}

}  // namespace kal::filing
