#include "filing_engine/declarants/incentivo_sud_dmag.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/declarants/supporto_dmag.hpp"
#include "filing_engine/employees/esoneri_gruppi.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/run/stato_calcolo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/exdmag.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/busta_dmag.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace ab = pds::abuste;
namespace ba = pds::busta_dmag;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace tb = pds::tabae;
namespace ex = pds::exdmag;
namespace lf = labor::files;
using core::Dec;

constexpr int CODICE_TABELLA_QUALIFICHE = 50;
constexpr int LUNGHEZZA_DATI = lf::LUNGHEZZA_RECORD_DIPC;

// The state of the month's reading.
struct Lettura {
    char* elemento;
    const char* busta;  // the payslip declared
    const char* dipendente;
    const char* supplementare;
    const char* azienda;
    char* parametri;
    const char* posizione;
    Dec contributi, addizionale;
    int32_t primaData = 0, ultimaData = 0;
    long long giorni = 0;
    bool fermata = false;
};

Dec percentuale(Dec importo, Dec aliquota) {
    return Dec::dividi(importo * aliquota, Dec::daIntero(100));
}

// The additional contribution on `importo` at the qualification row's rate (`riga`, or none when
// the row could not be read).
Dec addizionale(const Lettura& l, const char* riga, Dec importo) {
    if (pds::lettera(l.supplementare, da::DA_OPZIONE_ESONERO_2) != 'S' || importo.zero() ||
        riga == nullptr)
        return Dec();
    const Dec aliquota = pds::dec(riga, pds::tabqu::TQ_ALIQUOTA_ADDIZIONALE);
    return aliquota.zero() ? Dec() : percentuale(importo, aliquota);
}

// The months and days over which the yearly incentive is spread, by the exemption kind.
int mesiIncentivo(int tipo, const char* supplementare) {
    const int mesi = pds::intero(supplementare, da::DA_MESI_INCENTIVO);
    if (pds::intero(supplementare, da::DA_TIPO_ESONERO) == 0 || mesi == 0) return 12;
    if (tipo == 7 && pds::intero(supplementare, da::DA_SECONDI_MESI) != 0)
        return pds::intero(supplementare, da::DA_SECONDI_MESI);
    return mesi;
}
long long giorniIncentivo(int tipo, const char* supplementare) {
    if (tipo == 5) return 1095;
    if (tipo == 19) return 1064;
    if (tipo == 4) {
        const int32_t dal = pds::data(supplementare, da::DA_DATA_ASSUNZIONE);
        const int32_t al = pds::data(supplementare, da::DA_FINE_ESONERO);
        if (dal == 0 || al == 0) return 365;
        const long long giorni = static_cast<long long>(al) - dal -
                                 pds::intero(supplementare, da::DA_GIORNI_512) -
                                 pds::intero(supplementare, da::DA_GIORNI_518) + 1;
        return giorni > 0 ? giorni : 365;
    }
    return 365;
}

// The contribution of the payslip's sector body: the other data's second contribution of the
// first of the sector's twelve bodies that has a code (the sector table keeps them remapped);
// zero when the payslip names no sector or the sector cannot be read.
Dec contributoEnteSettore(const char* busta, const char* altri) {
    const int settore = pds::intero(busta, bu::BU_SETTORE);
    if (settore == 0) return Dec();
    std::vector<char> tabae;
    if (!fnLeggiTabellaSettore(settore, tabae)) return Dec();
    for (int k = 0; k < tb::TB_CODICE_ENTE_MAPPATO.ripetizioni; ++k) {
        const std::string_view ente = pds::testo(tabae.data(), tb::TB_CODICE_ENTE_MAPPATO, k);
        if (ente.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos)
            return pds::dec(altri, ab::AB_CONTRIBUTI_ENTI_2, k);
    }
    return Dec();
}

Dec troncato(Dec v) {
    char c[7];
    v.salva(c, 7);
    labor::svc4::sbNewTroncaDecimaliW32(c, 2);
    return Dec::carica(c, 7);
}

}  // namespace

int fnIncentivoBustaLetta(char* bustaLetta, void* dati) {
    Lettura& l = *static_cast<Lettura*>(dati);
    std::vector<char> copia(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
    std::memcpy(copia.data(), bustaLetta, static_cast<std::size_t>(bu::tracciato.lunghezza));
    char* b = copia.data();
    const char genere = pds::lettera(b, bu::BU_GENERE);
    const int numeroPosizione = pds::intero(l.posizione, pds::posagr::PA_POSIZIONE);
    std::vector<char> conguaglio(LUNGHEZZA_DATI, '\0'), altri(LUNGHEZZA_DATI, '\0');
    bool conConguaglio = false;
    if (genere == 'A' || genere == 'B') {
        if (pds::data(b, bu::BU_DATA_ASSUNZIONE) !=
            pds::data(l.dipendente, pds::dip::DIP_DATA_ASSUNZIONE))
            return 3;
        sbDatiAgricoliBusta(b);
        const std::string_view zona = pds::testo(b, ba::BA_ZONA_TARIFFARIA);
        if (zona.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return 3;
        if (fnIsAziendaCongiuntaAltroReferente(l.parametri, b) != 0) return 3;
        if (pds::intero(b, ba::BA_NUMERO_POSIZIONE) != numeroPosizione) return 3;
        std::vector<char> causali(LUNGHEZZA_DATI, '\0');
        if (lf::fnLAVLeggiRecordCausaleW32(b, causali.data(), lf::MODO_LEGGI, 0) != 0 ||
            lf::fnLAVAccessoAltriDatiBustaW32(b, altri.data(), lf::MODO_LEGGI, 0) != 0)
            return 3;
        conConguaglio = lf::fnLAVAccessoDatiNuovoConguaglioW32(b, conguaglio.data(),
                                                               lf::MODO_LEGGI, 0) == 0;
        if (!conConguaglio) return 3;
    } else if (genere == 'C' || genere == 'I' || genere == 'L') {
        if (pds::data(b, bu::BU_DATA_ASSUNZIONE_CIL) !=
                pds::data(l.dipendente, pds::dip::DIP_DATA_ASSUNZIONE) ||
            pds::intero(b, bu::BU_CODICE_CIL) == 0 ||
            pds::intero(b, bu::BU_NUMERO_POSIZIONE_CIL) != numeroPosizione)
            return 3;
        std::vector<char> riferimento(LUNGHEZZA_BUSTA_AGRICOLA, '\0');
        if (fnBustaRiferimentoCessazione(b, riferimento.data(), l.parametri, l.dipendente,
                                         l.azienda, l.posizione) != 1)
            return 3;
    } else {
        return 3;
    }
    // A later additional payslip ends the reading for the payslip declared.
    if (genere == 'B') {
        const char dichiarata = pds::lettera(l.busta, bu::BU_GENERE);
        if (dichiarata == 'A' || (dichiarata == 'B' && pds::intero(l.busta, bu::BU_NUMERO) <
                                                           pds::intero(b, bu::BU_NUMERO))) {
            l.fermata = true;
            return 2;
        }
    }
    if (genere == 'C' || genere == 'I' || genere == 'L') {
        std::vector<char> riga(LUNGHEZZA_DATI, '\0');
        const bool letta = labor::svc4::LeggiArchivioLire_Euro(
                               pds::intero(b, bu::BU_QUALIFICA_CIL), 1, CODICE_TABELLA_QUALIFICHE,
                               "/usr/pag/base/tabqu", riga.data(), 1) == 1;
        l.addizionale +=
            addizionale(l, letta ? riga.data() : nullptr, pds::dec(b, bu::BU_IMPORTO_CESSAZIONE));
        return 1;
    }
    const int32_t finestraDal = pds::data(l.supplementare, da::DA_DATA_ASSUNZIONE);
    const int32_t finestraAl = pds::data(l.supplementare, da::DA_FINE_ESONERO);
    const int32_t dal = pds::data(b, bu::BU_PERIODO_INIZIO);
    const int32_t al = pds::data(b, bu::BU_PERIODO_FINE);
    const auto dentro = [&](int32_t g) { return g >= finestraDal && g <= finestraAl; };
    if (!dentro(dal) && !dentro(al)) return 1;
    const bool conta =
        genere == 'B'
            ? (pds::intero(b, bu::BU_NUMERO) == 0 ||
               pds::testo(b, bu::BU_MOTIVO_CESSAZIONE).substr(0, 1) != "4")
            : (pds::lettera(b, bu::BU_BASE_N) == 'N' &&
               fnEsisteBustaBaseAzienda(b, pds::intero(l.azienda, pds::ditte::DT_DITTA)) == 0);
    if (conta) {
        const int32_t inizio = std::max(dal, finestraDal), fine = std::min(al, finestraAl);
        if (fine >= inizio) {
            if (l.primaData == 0 || inizio < l.primaData) l.primaData = inizio;
            l.ultimaData = std::max(l.ultimaData, fine);
            l.giorni += fine - inizio + 1;
        }
    }
    Dec base = pds::dec(b, bu::BU_ALIQUOTA_2) - pds::dec(b, bu::BU_ALIQUOTA);
    if (pds::lettera(l.supplementare, da::DA_OPZIONE_ESONERO_1) == 'S')
        base = base - pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA) +
               pds::dec(conguaglio.data(), ab::AB_NC_ALIQUOTA_LAVORATORE);
    if (!(base < Dec()))
        l.contributi += percentuale(base, pds::dec(b, bu::BU_IMPONIBILE_PREVIDENZIALE));
    const std::string_view codice = pds::testo(l.elemento, ex::DMAGR_CODAGIO);
    if (codice == "G1" || codice == "G2")
        l.contributi += pds::dec(conguaglio.data(), ab::AB_NC_IMPORTO_1);
    l.contributi += contributoEnteSettore(b, altri.data());
    std::vector<char> riga(LUNGHEZZA_DATI, ' ');
    const bool letta =
        fnLeggiQualificaPeriodo(b, conConguaglio ? conguaglio.data() : nullptr, riga.data()) > 0;
    l.addizionale += addizionale(l, letta ? riga.data() : nullptr,
                                 pds::dec(b, bu::BU_IMPONIBILE_CONTRIBUTI));
    return 1;
}

int fnIncentivoAssunzioniSud(char* elemento, char* incentivo, const char* busta,
                             const char* dipendente, const char* supplementare,
                             const char* azienda, char* parametri, const char* posizione) {
    Dec().salva(incentivo, 7);
    Lettura l{elemento, busta, dipendente, supplementare, azienda, parametri, posizione,
              Dec(),    Dec(), 0,          0,             0,       false};
    lf::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
        pds::intero(busta, bu::BU_DIPENDENTE), "ABCIL", 0, pds::intero(busta, bu::BU_MESE), ' ',
        0, 0, &fnIncentivoBustaLetta, &l);
    if (l.fermata || l.giorni == 0) return 0;
    const int tipo = fnTipoEsoneroDipendente(supplementare);
    const core::DataCivile primo = core::dataDaNumero(l.primaData);
    const core::DataCivile ultimo = core::dataDaNumero(l.ultimaData);
    const bool fineMese = ultimo.giorno == core::giorniNelMese(ultimo.anno, ultimo.mese);
    const bool intero =
        (primo.giorno == 1 && fineMese) ||
        (pds::intero(busta, bu::BU_NUMERO) != 0 && fineMese &&
         l.primaData != pds::data(supplementare, da::DA_DATA_ASSUNZIONE));
    const Dec annuo = pds::dec(supplementare, da::DA_IMPORTO_INCENTIVO);
    const Dec teorico =
        intero ? troncato(Dec::dividi(annuo, Dec::daIntero(mesiIncentivo(tipo, supplementare))))
               : troncato(Dec::dividi(annuo, Dec::daIntero(giorniIncentivo(tipo, supplementare)))) *
                     Dec::daIntero(l.giorni);
    pds::setDec(elemento, ex::DMAGR_SUDIMPTE, teorico);
    pds::setDec(elemento, ex::DMAGR_SUDCOAZI, l.contributi);
    pds::setDec(elemento, ex::DMAGR_SUDCOADD, l.addizionale);
    pds::setLettera(elemento, ex::DMAGR_SUDESO50, 'N');
    Dec esonerabili = l.contributi - l.addizionale;
    if (pds::lettera(supplementare, da::DA_PERCENTUALE_RIDOTTA) == 'S') {
        char c[7];
        Dec::dividi(esonerabili, Dec::daIntero(2)).salva(c, 7);
        labor::svc4::fnArrotondLire_EuroW32(c, 0, statoCalcolo().gestioneEuro);
        esonerabili = Dec::carica(c, 7);
        pds::setLettera(elemento, ex::DMAGR_SUDESO50, 'S');
    }
    pds::setDec(elemento, ex::DMAGR_SUDCOESO, esonerabili);
    const Dec usato = teorico > esonerabili ? esonerabili : teorico;
    pds::setDec(elemento, ex::DMAGR_SUDIMPIN, usato);
    pds::setDec(elemento, ex::DMAGR_SUDECCED,
                teorico > esonerabili ? teorico - esonerabili : Dec());
    usato.salva(incentivo, 7);
    return 1;
}

}  // namespace kal::filing
