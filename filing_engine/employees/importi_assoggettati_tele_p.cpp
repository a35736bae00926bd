#include "filing_engine/employees/importi_assoggettati_tele_p.hpp"

#include <cstring>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/employees/sezioni_l_2011.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "platform/core/decimale.hpp"
#include "platform/isam/isam.hpp"

namespace kal::filing {

namespace {

using core::Dec;

constexpr int LUNGHEZZA_DEC = 7;
constexpr int TP_ASSOGGETTATE_A = 905, TP_ASSOGGETTATE_T = 912;
// tele_p amounts that tell the items of the payslip reached the record.
constexpr int importiSegnalati[] = {905, 912, 961, 968, 919, 926};
constexpr int SB_IMPONIBILE_E07 = 196, SB_CONTRIBUTO_E07 = 210;
constexpr int NC_ALIQUOTA = 1626;

Dec decimale(const char* campo) {
    return Dec::carica(campo, LUNGHEZZA_DEC);
}

int postaVoceE07(int teleHandle, char* teleP, const char* parametri, const char* busta,
                 const char* nuovoConguaglio, const char* sbuste, const char* recordLavoratore) {
    if (fnScriviRecord(teleHandle, teleP, "tele_p") != 0) return 0;
    const Dec base = decimale(sbuste + SB_IMPONIBILE_E07);
    Dec importo = decimale(sbuste + SB_CONTRIBUTO_E07);
    const Dec aliquota =
        nuovoConguaglio != nullptr ? decimale(nuovoConguaglio + NC_ALIQUOTA) : Dec();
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
            sbSommaCausaliAssoggettateAT(causali, teleP + TP_ASSOGGETTATE_A,
                                         teleP + TP_ASSOGGETTATE_T);
        if (sbuste != nullptr && decimale(sbuste + SB_IMPONIBILE_E07).segno() > 0)
            esito = postaVoceE07(teleHandle, teleP, parametri, busta, nuovoConguaglio, sbuste,
                                 recordLavoratore);
    }
    bool importi = esito > 0;
    for (int o : importiSegnalati)
        importi = importi || !decimale(teleP + o).zero();
    if (importi) MarcatoreVociAssoggettate = 'S';
    return esito;
}

}  // namespace kal::filing
