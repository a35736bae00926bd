#include "collab_payslip/causali/aliquote_2017_sub.hpp"

#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace co = pds::contratt;
using core::Dec;

constexpr int ANNO_RECUPERO = 2017, LUGLIO = 7, SETTEMBRE = 9;
const Dec ALIQUOTA_NUOVA = Dec::daScalato(3'323'000);       // 33.23 %
const Dec ALIQUOTA_PRECEDENTE = Dec::daScalato(3'272'000);  // 32.72 %
const Dec DIFFERENZA = Dec::daScalato(51'000);              // 0.51 points
const Dec QUOTA_COLLABORATORE = Dec::daScalato(17'000);     // his third, 0.17 points

constexpr const char* DOMANDA =
    "Per il collaboratore risultano presenti compensi, erogati nel mese di luglio, per i quali "
    "non risulta applicato l'incremento della misura dell'aliquota contributiva previsto con "
    "circolare 122/2017 dall'INPS.\nIl versamento della quota residuale del contributo, pari "
    "allo 0,51%, deve essere effettuato entro il 16 ottobre per non incorrere in "
    "sanzioni.\n\nRispondendo SI la procedura calcoler\xe0, nella busta in elaborazione, la "
    "percentuale residuale del contributo sugli imponibili di tutte le buste pagate nel mese di "
    "luglio alle quali risulta applicata la precedente aliquota.\n\nSi vuole procedere con il "
    "calcolo?";

// The contribution taxable of a base payslip paid in July 2017 at the old rate.
int sommaLuglio(char* busta, void* dati) {
    const core::DataCivile pagata = core::dataDaNumero(pds::data(busta, sb::SB_DATA_PAGAMENTO));
    if (pagata.anno == ANNO_RECUPERO && pagata.mese == LUGLIO &&
        pds::dec(busta, sb::SB_ALIQUOTA_TOTALE) == ALIQUOTA_PRECEDENTE)
        *static_cast<Dec*>(dati) += pds::dec(busta, sb::SB_IMPONIBILE_ARROTONDATO);
    return 1;
}

Dec quota(Dec imponibile, Dec punti) {
    return fnArrotondatoSub(Dec::dividi(imponibile * punti, Dec::daIntero(100)), 0);
}

// Whether the payslip's contract has the collaborator bear his share of the contributions.
bool conQuotaCollaboratore(const char* busta) {
    const int contratto = pds::intero(busta, sb::SB_NUMERO_CONTRATTO);
    if (contratto == 0) return false;
    isam::ArchivioAperto contratti("contratt", 'r', 'm');
    if (!contratti) return false;
    std::vector<char> c(static_cast<std::size_t>(contratti.lunghezzaRecord()), '\0');
    pds::setLettera(c.data(), co::CO_TIPO, 'A');
    pds::setIntero(c.data(), co::CO_ANNO, pds::intero(busta, sb::SB_ANNO_CONTRATTO));
    pds::setIntero(c.data(), co::CO_COLLABORATORE, pds::intero(busta, sb::SB_COLLABORATORE));
    pds::setIntero(c.data(), co::CO_NUMERO, contratto);
    return contratti.leggiEsatto(c) == 0 && pds::lettera(c.data(), co::CO_FLAG_228) == 'S';
}

}  // namespace

void sbCatchUpAliquota2017Sub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (pds::intero(b, sb::SB_ANNO) != ANNO_RECUPERO || pds::intero(b, sb::SB_MESE) != SETTEMBRE ||
        pds::lettera(b, sb::SB_GENERE) != 'B' || pds::intero(b, sb::SB_NUMERO) != 0 ||
        pds::dec(b, sb::SB_ALIQUOTA_TOTALE) != ALIQUOTA_NUOVA)
        return;
    Dec luglio;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        ANNO_RECUPERO, 1, pds::intero(b, sb::SB_COLLABORATORE), "B", -1, SETTEMBRE, 'B', 0, 0,
        sommaLuglio, &luglio);
    if (luglio.zero()) return;
    char& risposta = *pds::posto(b, sb::SB_RECUPERO_ALIQUOTA_2017);
    if (risposta == ' ' || risposta == '\0')
        risposta = fnMessaggioSub(0, 0, 0, 76, DOMANDA) == 0 ? 'S' : 'N';
    if (risposta != 'S') return;
    Dec differenza = quota(luglio, DIFFERENZA);
    fnImpostaImportoCausaleSub(ctx, "DIFCOD", '-', differenza);
    if (conQuotaCollaboratore(b)) {
        Dec collaboratore = quota(luglio, QUOTA_COLLABORATORE);
        fnImpostaImportoCausaleSub(ctx, "DIFCOC", '-', collaboratore);
    }
}

}  // namespace kal::collab
