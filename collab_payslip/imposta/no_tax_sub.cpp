#include "collab_payslip/imposta/no_tax_sub.hpp"

#include <string>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/imposta/no_tax_area_sub.hpp"
#include "collab_payslip/imposta/no_tax_family_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/testata/anno_conguaglio_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"

namespace kal::collab {

namespace {

using core::Dec;
namespace sb = pds::sub_buste;
namespace sc = pds::sub_dati_conguaglio;
namespace rcb = pds::riga_causale_busta;

constexpr int ULTIMO_ANNO_NO_TAX = 2006;
constexpr int SEZIONE_FISCALE = 0;

std::string descrizione(const char* riga) {
    std::string d(pds::testo(riga, rcb::RCB_DESCRIZIONE));
    const auto fine = d.find_last_not_of(std::string_view(" \0", 2));
    d.erase(fine == std::string::npos ? 0 : fine + 1);
    return d;
}

}  // namespace

bool fnNoTaxFamilyAmmessaSub(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    return pds::lettera(b, sb::SB_CONGUAGLIO) != 'C' && ctx->codiceElaborazione == 0 &&
           pds::intero(b, sb::SB_ANNO) <= ULTIMO_ANNO_NO_TAX;
}

int fnAnnoDetrazioniNoTaxSub(const char* busta) {
    const int anno = pds::intero(busta, sb::SB_ANNO_DETRAZIONI);
    return anno != 0 ? anno : pds::intero(busta, sb::SB_ANNO);
}

void sbVociNoTaxSub(CalcoloBustaSubContext* ctx) {
    if (sbValorizzaCausaleNoTaxAreaSub(ctx, ctx->busta) != 0) {
        sbRifiutaCalcoloSub(ctx,
                            "La deduzione No Tax Area della busta del collaboratore non puo' "
                            "essere calcolata: manca la sua scheda numerica dell'anno");
        return;
    }
    if (ctx->motivoRifiuto[0] != '\0') return;
    if (pds::lettera(ctx->busta, sb::SB_MARCA_NO_TAX_FAMILY) == 'C') return;
    if (sbRigaNoTaxFamilySub(ctx) != 0)
        sbRifiutaCalcoloSub(ctx,
                            "La deduzione No Tax Family della busta del collaboratore non puo' "
                            "essere calcolata: mancano la sua scheda numerica dell'anno o le "
                            "sue buste dell'anno");
}

int fnRigaNoTaxSub(const CalcoloBustaSubContext* ctx, std::string_view codice) {
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k)
        if (personalizzazioneInizia(ctx->righe[k], codice)) return k;
    return -1;
}

Dec fnImportoFirmatoNoTaxSub(char segno, Dec importo) {
    return segno == '-' ? -importo : importo;
}

Dec fnImpostaRigaNoTaxSub(CalcoloBustaSubContext* ctx, int n, const char* definizione,
                          Dec importo) {
    fnEliminaRigaCausaleSub(ctx, n);
    sbIntestaRigaCausaleSub(ctx, n, definizione);
    char* riga = ctx->righe[n];
    const Dec firmato = fnImportoFirmatoNoTaxSub(pds::lettera(riga, rcb::RCB_SEGNO), importo);
    pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, importo);
    pds::setDec(riga, rcb::RCB_IMPORTO, firmato);
    *pds::posto(riga, rcb::RCB_BLOCCATA) = 1;
    return firmato;
}

void sbApplicaRigaNoTaxSub(CalcoloBustaSubContext* ctx, const char* riga, Dec firmato) {
    sbSommaLog(ctx, SEZIONE_FISCALE, "&", ctx->busta, sb::SB_IMPONIBILE_FISCALE, firmato,
               descrizione(riga));
}

int fnAnnoConguaglioNoTaxSub(const CalcoloBustaSubContext* ctx) {
    const char* b = ctx->busta;
    const bool precedente = fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0 &&
                            pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S';
    return pds::intero(b, sb::SB_ANNO) - (precedente ? 1 : 0);
}

bool fnImportiNoTaxBustaSub(const char* busta, Dec& area, Dec& family) {
    constexpr std::string_view noTaxArea[] = {"NOTAX"}, noTaxFamily[] = {"FNOTAX"};
    return fnImportoCausaliBustaRegistrataSub(busta, noTaxArea, true, area) &&
           fnImportoCausaliBustaRegistrataSub(busta, noTaxFamily, true, family);
}

void sbDeduciImponibileConguaglioNoTaxSub(CalcoloBustaSubContext* ctx, char* e, Dec deduzione,
                                          const char* testo) {
    const int sezione = fnSezioneConguaglioSub(ctx, SEZIONE_IMPONIBILE_CONGUAGLIO);
    sbSottraiLog(ctx, sezione, "", e, sc::SC_IMPONIBILE_FISCALE, deduzione, testo);
    sbArrotondaLog(ctx, sezione, "", e, sc::SC_IMPONIBILE_FISCALE, 0);
    if (pds::dec(e, sc::SC_IMPONIBILE_FISCALE).segno() < 0)
        sbImpostaLog(ctx, sezione, "", e, sc::SC_IMPONIBILE_FISCALE, Dec{},
                     "Azzerato perch\xe8 negativo");
}

}  // namespace kal::collab
