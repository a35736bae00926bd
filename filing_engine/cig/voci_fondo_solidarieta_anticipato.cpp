#include "filing_engine/cig/voci_fondo_solidarieta_anticipato.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/cig/voce_evento_cig.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LD = campi::LUNGHEZZA_DECIMALE_CAMPO;
namespace cb = pds::cbuste;
namespace dp = pds::dip;

bool pieno(const char* testo, int n) {
    for (int i = 0; i < n; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}

}  // namespace

void sbPostaContributoFondoDipendente(const VociEventoCig& voci, const char* azienda,
                                      const char* dipendente, const char* busta) {
    if (!pieno(pds::posto(dipendente, dp::DIP_CODICE_FONDO_SOLIDARIETA),
               dp::DIP_CODICE_FONDO_SOLIDARIETA.lunghezza))
        return;
    char autotr[LD];
    Dec{}.salva(autotr, LD);
    fnTotaleCausaliAUTOTR(busta, autotr);
    const Dec base =
        pds::dec(busta, pds::buste::BU_IMPONIBILE_CONTRIBUTI) + Dec::carica(autotr, LD);
    const Dec contributo = arrotondatoValuta(Dec::dividi(
        base * pds::dec(dipendente, dp::DIP_ALIQUOTA_FONDO_SOLIDARIETA), Dec::daIntero(100)));
    fnPostaVoceEventoCig(voci, pds::posto(dipendente, dp::DIP_CODICE_FONDO_SOLIDARIETA), contributo,
                         false, false);
    sbPostaSospensioneEventoCig(voci, azienda, busta, contributo, '-');
}

int fnVociFondoSolidarietaAnticipato(const char* parametri, const char* mtele, const char* azienda,
                                     const char* dipendente, const char* busta,
                                     const char* nuovoConguaglio, const char* vociBusta, int riga) {
    if (fnIsBustaSenzaVociEventoCig(busta, pds::intero(azienda, pds::ditte::DT_DITTA)) == 1)
        return 1;
    std::vector<char> qualifica(LUNGHEZZA_RECORD_QUALIFICA, 0);
    if (fnPreparaDatiQualifica(busta, nuovoConguaglio, qualifica.data()) != 1) return 0;

    if (vociBusta != nullptr) {
        const Dec quantita = pds::dec(vociBusta, cb::CB_QUANTITA, riga);
        VoceDM10 voce;
        std::memset(&voce, 0, sizeof voce);
        sbInizializzaVoceDM10(&voce, parametri, mtele);
        voce.RecordQualifica = qualifica.data();
        std::memcpy(voce.Codice, "GF00", 4);
        quantita.salva(voce.Imponibile, LD);
        (quantita * pds::dec(vociBusta, cb::CB_TARIFFA, riga)).salva(voce.Importo, LD);
        fnPostaVoceDM10(&voce);
    }
    const VociEventoCig voci{parametri, mtele, qualifica.data(), nullptr, ' ', 0};
    sbPostaContributoFondoDipendente(voci, azienda, dipendente, busta);
    return 1;
}

}  // namespace kal::filing
