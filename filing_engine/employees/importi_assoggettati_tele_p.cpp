/*
 * Brings one payslip's liable amounts into the worker's tele_p image and, when the S-archive base
 * is positive, posts one DM10 item for it. Outside the November 2011 run the order is fixed: the
 * amounts are summed in memory, the image is written, the item is posted and the image is read
 * back. Two flags outlive the call: one keeps the worker from being counted twice, the other
 * records that a payslip left amounts or posted an item.
 */
#include "filing_engine/employees/importi_assoggettati_tele_p.hpp"

#include <cstring>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/employees/sezioni_l_2011.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_p.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DEC = 7;
namespace tp = pds::tele_p;
namespace sb = pds::sbuste;
namespace ab = pds::abuste;

int postaVoceE07(int teleHandle, char* teleP, const char* parametri, const char* busta,
                 const char* nuovoConguaglio, const char* sbuste, const char* recordLavoratore) {
    // The image goes to the archive first because the read at the end replaces it: sums held only
    // in memory would be lost there. When the write fails nothing is posted.
    if (fnScriviRecord(teleHandle, teleP, "tele_p") != 0) return 0;
    const Dec base = pds::dec(sbuste, sb::SB_IMPONIBILE_SGRAVATO);
    Dec importo = pds::dec(sbuste, sb::SB_CONTRIBUTO_SGRAVATO);
    const Dec aliquota =
        nuovoConguaglio != nullptr ? pds::dec(nuovoConguaglio, ab::AB_NC_ALIQUOTA) : Dec();
    // Base 1000.00, rate 1.50 and contribution 98.00 give 98.00 + 15.00 = 113.00; only the added
    // part is rounded.
    if (!aliquota.zero())
        importo += Dec::dividi(base * aliquota, Dec::daIntero(100)).arrotondato(2);
    VoceDM10 voce;
    sbInizializzaVoceDM10(&voce, parametri, recordLavoratore);
    std::memcpy(voce.Codice, "*E07", 4);
    base.salva(voce.Imponibile, LUNGHEZZA_DEC);
    importo.salva(voce.Importo, LUNGHEZZA_DEC);
    sbImpostaGiorniImportoVoce(&voce, busta);
    if (!VoceE07Postata) voce.NumeroLavoratori = 1;
    const int esito = fnPostaVoceDM10(&voce);
    // Raised only by a successful posting, so a failed first item leaves the count of 1 to the
    // next one.
    if (esito > 0) VoceE07Postata = true;
    // The posting may have written into the worker's tele_p record: its image is read again.
    isam::isamrk(teleHandle, teleP, 0);
    return esito;
}

}  // namespace

int sbAggiornaImportiTeleP(int teleHandle, char* teleP, const char* parametri,
                           const char* dipendente, const char* busta, const char* nuovoConguaglio,
                           const char* sbuste, const char* causali, const char* recordLavoratore,
                           int novembre2011) {
    int esito = 0;
    if (novembre2011 != 0) {
        esito = fnSezioniL2011(parametri, recordLavoratore, dipendente);
    } else {
        if (causali != nullptr)
            sbSommaCausaliAssoggettateAT(causali, pds::posto(teleP, tp::TP_VOCI_SOGGETTE_A),
                                         pds::posto(teleP, tp::TP_VOCI_SOGGETTE_T));
        if (sbuste != nullptr && pds::dec(sbuste, sb::SB_IMPONIBILE_SGRAVATO).segno() > 0)
            esito = postaVoceE07(teleHandle, teleP, parametri, busta, nuovoConguaglio, sbuste,
                                 recordLavoratore);
    }
    // Even without a posting, one non-zero amount among the six fields sets the marker, including
    // an amount that was already in the image.
    bool importi = esito > 0;
    // The tele_p amounts that tell the items of the payslip reached the record.
    for (const pds::Campo& c : {tp::TP_VOCI_SOGGETTE_A, tp::TP_VOCI_SOGGETTE_T, tp::TP_961,
                                tp::TP_968, tp::TP_919, tp::TP_926})
        importi = importi || !pds::dec(teleP, c).zero();
    if (importi) MarcatoreVociAssoggettate = 'S';
    return esito;
}

}  // namespace kal::filing
