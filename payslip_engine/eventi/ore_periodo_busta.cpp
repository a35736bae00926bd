#include "payslip_engine/eventi/ore_periodo_busta.hpp"

#include <fmt/format.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/calendario/ore_periodo_busta.hpp"
#include "payslip_engine/contesto/part_time.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/pres.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace di = pds::dip;
namespace rcb = pds::riga_causale_busta;

}  // namespace

int fnInserisciCausaleOREPER(CalcoloBustaContext* ctx, char* busta) {
    const char* a = ctx->anagraficaDipendente;
    if (ctx->gestionePresenze != 0 || ctx->recordRBuste == nullptr ||
        pds::intero(ctx->recordRBuste, pds::rbuste::RB_TABELLA_FONDO) == 0 ||
        pds::data(a, di::DIP_DECORRENZA_ORE_ULTERIORI) > pds::data(busta, bu::BU_DATA))
        return -1;
    // The part-timer's item by his part-time mode; a mode other than 'I' and 'R' takes the
    // ordinary variant, as the full-timer's.
    const bool partTime = fnDipendentePartTime(ctx) != 0;
    const std::string nome = partTime ? "OREPPT" : "OREPER";
    char variante = '0';
    if (partTime && pds::lettera(a, di::DIP_TIPO_PART_TIME) == 'R') variante = '7';
    if (!partTime && pds::lettera(a, di::DIP_CLASSE_ORARIO) == '1' &&
        pds::lettera(a, di::DIP_MODO_RIPROPORZIONE) == 'N')
        variante = '7';
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneCampo(nome.c_str(), ' ', ca::CA_CATEGORIA.offset, variante,
                                             definizione.data()) != 1)
        return -1;

    int n = -1;
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && n < 0; ++i) {
        const char* r = riga(ctx, i);
        if (codiceRiga(ctx, i) > 0 && pds::testo(r, rcb::RCB_PERSONALIZZAZIONE) == nome &&
            pds::lettera(r, rcb::RCB_CATEGORIA) == variante)
            n = i;
    }
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return -1;
    if (codiceRiga(ctx, n) > 0 && pds::lettera(riga(ctx, n), rcb::RCB_BLOCCATA) == 1) return 0;

    fnEliminaRigaCausale(ctx, n);
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(definizione.data(), ca::CA_CODICE)) != 0)
        return 0;
    sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C');
    int lavorativi = 0, altri = 0;
    fnContaGiorniLavorativiPeriodo(ctx, &lavorativi, &altri, 1);
    char* r = riga(ctx, n);
    const Dec ore = pds::dec(a, di::DIP_ORE_ULTERIORI) * Dec::daIntero(lavorativi);
    const Dec oraria = pds::dec(busta, bu::BU_PAGA_ORARIA);
    pds::setDec(r, rcb::RCB_ORE, ore);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, oraria);
    pds::setDec(r, rcb::RCB_IMPORTO, ore * oraria);
    sbCompattaRigheCausali(ctx);
    return 0;
}

}  // namespace kal::payslip
