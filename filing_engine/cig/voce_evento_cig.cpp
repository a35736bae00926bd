#include "filing_engine/cig/voce_evento_cig.hpp"

#include <cstring>

#include "filing_engine/cig/sezioni_tele_cig.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/covid_sospensione.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;

}  // namespace

int fnPostaVoceEventoCig(const VociEventoCig& voci, const char* codice, const core::Dec& importo,
                         bool conRiferimento, bool legato, int* collegamento) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, voci.parametri, voci.mtele);
    voce.RecordQualifica = voci.qualifica;
    std::memcpy(voce.Codice, codice, 4);
    voce.Qualificatore = voci.famiglia;
    importo.salva(voce.Importo, LUNGHEZZA_DECIMALE_VOCE);
    if (conRiferimento) {
        std::memcpy(voce.Testo, pds::posto(voci.evento, pds::evcig::EC_DESCRIZIONE),
                    sizeof voce.Testo);
        std::memcpy(voce.ValoreRiferimento,
                    pds::posto(voci.evento, pds::evcig::EC_DATA_AUTORIZZAZIONE),
                    sizeof voce.ValoreRiferimento);
        std::memcpy(voce.Riferimento, pds::posto(voci.evento, pds::evcig::EC_AUTORIZZAZIONE),
                    sizeof voce.Riferimento);
    }
    if (legato && voci.collegamento != 0 && fnIsSezioneTeleCig(codice) == 1)
        voce.NumeroRecord = voci.collegamento;
    const int esito = fnPostaVoceDM10(&voce);
    if (collegamento != nullptr) *collegamento = voce.NumeroRecord;
    return esito;
}

void sbPostaSospensioneEventoCig(const VociEventoCig& voci, const char* azienda, const char* busta,
                                 const core::Dec& importo, char segno) {
    if (fnTestSospensioneCovidDipendente(FLAG_SOSPENSIONE_COVID, pds::intero(busta, bu::BU_ANNO),
                                         pds::intero(busta, bu::BU_MESE),
                                         pds::intero(busta, bu::BU_DIPENDENTE),
                                         pds::intero(azienda, pds::ditte::DT_DITTA),
                                         pds::posto(voci.mtele, pds::mtele::MT_POSIZIONE)) != 1)
        return;
    char campo[LUNGHEZZA_DECIMALE_VOCE];
    importo.salva(campo, LUNGHEZZA_DECIMALE_VOCE);
    fnPostaVoceCodicePosizione(voci.parametri, voci.mtele, voci.qualifica, campo,
                               pds::intero(busta, bu::BU_POSIZIONE_INPS), segno);
}

int fnIsBustaSenzaVociEventoCig(const char* busta, int azienda) {
    if (*pds::posto(busta, bu::BU_GENERE) != 'A') return 0;
    if (pds::intero(busta, bu::BU_NUMERO) > 0) return 1;
    return fnEsisteBustaBaseAzienda(busta, azienda) == 1 ? 1 : 0;
}

core::Dec fnQuotaPercentualePositiva(const core::Dec& importo, const core::Dec& aliquota) {
    const core::Dec valore =
        arrotondatoValuta(core::Dec::dividi(importo * aliquota, core::Dec::daIntero(100)));
    return valore.segno() < 0 ? -valore : valore;
}

}  // namespace kal::filing
