#include "payslip_engine/testata/elementi_contratto.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/familiari_dipendente.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace tc = pds::tabco;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr int GIORNI_MASSIMI_MESE = 26;

// The whole number of a quantity, as the integer fields of the payslip hold days.
long parteIntera(const Dec& valore) {
    return static_cast<long>(valore.parteIntera());
}

Dec arrotondaGiorni(Dec valore) {
    char campo[7];
    valore.salva(campo, 7);
    base::KalArrot(campo, 1, 0, 7, 3, base::ARROTONDA_ECCESSO);
    return Dec::carica(campo, 7);
}

bool bustaAggiuntivaN(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' &&
           pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
}

}  // namespace

int fnGiorniSettimanaSeiGiorniDomicilio(CalcoloBustaContext* ctx, char* altriDati) {
    if (pds::lettera(ctx->anagraficaDipendente, dip::DIP_LAVORO_DOMICILIO) != 'S') return 0;
    char* busta = ctx->recordBusta;
    const int giorni =
        pds::data(busta, bu::BU_PERIODO_FINE) - pds::data(busta, bu::BU_PERIODO_INIZIO) + 1;
    const Dec settimane = Dec::dividi(Dec::daIntero(giorni), Dec::daIntero(7));
    Dec lavorati = arrotondaGiorni(settimane * Dec::daIntero(6));
    const Dec intere = arrotondaGiorni(settimane);
    if (lavorati > Dec::daIntero(GIORNI_MASSIMI_MESE))
        lavorati = Dec::daIntero(GIORNI_MASSIMI_MESE);
    const bool conMinimi = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_MINIMI) != 0;
    const Dec oreGiorno = pds::dec(busta, bu::BU_ORE_GIORNALIERE);
    if (fnDipendentePartTime(ctx) != 0) {
        const Dec ore = lavorati * oreGiorno;
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, ore);
        if (conMinimi) pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, ore);
        pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE, ore);
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, parteIntera(lavorati));
    } else {
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, lavorati);
        if (conMinimi) pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, lavorati);
        pds::setIntero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE, parteIntera(lavorati));
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, 0);
    }
    pds::setIntero(busta, bu::BU_GIORNI, parteIntera(lavorati));
    pds::setDec(busta, bu::BU_ORE_LAVORATE, lavorati * oreGiorno);
    if (fnAssegniFamiliariAttivi(ctx) == 1)
        pds::setIntero(busta, bu::BU_GIORNI_ASSEGNI_FAMILIARI, parteIntera(lavorati));
    pds::setIntero(busta, bu::BU_SETTIMANE, parteIntera(intere));
    return 1;
}

void sbElementiPagaDaContratto(CalcoloBustaContext* ctx, char* altriDati) {
    if (ctx == nullptr || altriDati == nullptr || ctx->gestionePresenze != 0) return;
    char* busta = ctx->recordBusta;
    if (pds::lettera(busta, bu::BU_GENERE) == 'A' && !bustaAggiuntivaN(busta)) return;
    const char* anagrafica = ctx->anagraficaDipendente;
    char* conguaglio = ctx->datiNuovoConguaglio;
    const bool oreContratto = pds::lettera(anagrafica, dip::DIP_ORE_DICHIARATE) == 'S';
    std::vector<char> record(DIMENSIONE_RECORD, ' ');

    // 1. The contract's monthly figure for an employee paid on it.
    if (oreContratto) {
        std::memcpy(pds::posto(record.data(), tc::TC_CONTRATTO),
                    pds::posto(busta, bu::BU_CONTRATTO), tc::TC_CONTRATTO.lunghezza);
        pds::setLettera(record.data(), tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
        if (fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, record.data(), 1) == 1)
            pds::setDec(altriDati, ab::AB_ORE_MESE, pds::dec(record.data(), tc::TC_IMPORTO));
    }

    // 2. The month's quantity.
    const int tabellaMinimi = pds::intero(anagrafica, dip::DIP_TABELLA_MINIMI);
    const bool partTime = fnDipendentePartTime(ctx) != 0;
    if (partTime || oreContratto) {
        pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE,
                    pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE));
        pds::setDec(conguaglio, ab::AB_NC_ORE_MESE, Dec{});
        if (tabellaMinimi != 0 && !Dec::carica(ctx->datiBusta.oreLavorate, 7).zero() &&
            !bustaAggiuntivaN(busta))
            pds::setDec(conguaglio, ab::AB_NC_ORE_MESE,
                        pds::dec(anagrafica, dip::DIP_ORE_TEMPO_PIENO));
    } else {
        pds::setIntero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE,
                       parteIntera(pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE)));
    }

    // 3. Home workers on a six-day week.
    fnGiorniSettimanaSeiGiorniDomicilio(ctx, altriDati);

    // 4. A minimum table that fixes the month's quantity.
    if (pds::lettera(ctx->recordDitta, pds::ditte::DT_MINIMI_QUANTITA_MESE) != 'S' ||
        tabellaMinimi == 0)
        return;
    std::fill(record.begin(), record.end(), ' ');
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, tabellaMinimi);
    pds::setLettera(record.data(), tc::TC_LIVELLO, 'M');
    if (fnLeggiTabellaBusta(0, 0, '4', ARCHIVIO_TABCO, record.data(), 0) != 1 ||
        pds::dec(record.data(), tc::TC_MINIMO_IMPORTO_MESE).zero())
        return;
    const Dec quantita = pds::dec(record.data(), tc::TC_MINIMO_QUANTITA_MESE);
    if (partTime) {
        const Dec ore = quantita * pds::dec(busta, bu::BU_ORE_GIORNALIERE);
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, ore);
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, parteIntera(ore));
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, ore);
        pds::setDec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE, ore);
    } else {
        pds::setDec(busta, bu::BU_GG_ORE_RETRIBUITE, quantita);
        pds::setDec(busta, bu::BU_GG_ORE_MINIMALE, quantita);
        pds::setIntero(busta, bu::BU_GIORNI_PART_TIME, 0);
        pds::setIntero(altriDati, ab::AB_GIORNI_CONTRATTO_MESE, parteIntera(quantita));
    }
}

}  // namespace kal::payslip
