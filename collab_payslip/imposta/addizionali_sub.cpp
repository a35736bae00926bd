#include "collab_payslip/imposta/addizionali_sub.hpp"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "collab_payslip/contesto/tabelle_anno_sub.hpp"
#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"
#include "collab_payslip/imposta/conguaglio_sub.hpp"
#include "collab_payslip/testata/addizionale_comunale_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/buste_lavoro.hpp"
#include "platform/descriptors/sub/dati_conguaglio.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sbl = pds::sub_buste_lavoro;
namespace sc = pds::sub_dati_conguaglio;
namespace sd = pds::sub_dip;
namespace sdi = pds::sub_ditte;
namespace ns = pds::sub_numerica;
namespace dz = pds::detraz;
namespace rcb = pds::riga_causale_busta;
namespace dd = pds::dipd;

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

// The first year whose tax table gives a regional surtax rate for each region.
constexpr int ANNO_ALIQUOTE_REGIONALI = 1999;

bool vuoto(std::string_view t) {
    return t.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// The adjustment computed again: the surtaxes of the year less what other employers withheld
// (the numeric sheet of the payslip year), kept on the payslip beside them.
void addizionaliAltriDatori(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    char* s = ctx->recordScambio;
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(s, pds::intero(b, sb::SB_ANNO),
                                                        pds::intero(b, sb::SB_COLLABORATORE), 1,
                                                        1) != 0)
        return;
    const Dec regionale = val(s, ns::NS_REGIONALE_ALTRI_DATORI);
    const Dec comunale = val(s, ns::NS_COMUNALE_ALTRI_DATORI);
    if (!regionale.zero())
        pds::setDec(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA,
                    val(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA) - regionale);
    if (!comunale.zero())
        pds::setDec(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA,
                    val(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA) - comunale);
    pds::setDec(b, sb::SB_ADDIZIONALE_REGIONALE_ALTRI, regionale);
    pds::setDec(b, sb::SB_ADDIZIONALE_COMUNALE_ALTRI, comunale);
}

// The regional surtax of the years before 2002: the income at the tax table's rate, a single
// rate up to 1998 and one for each region (that at 1 January, else that of residence) from 1999.
void addizionaleRegionaleLire(CalcoloBustaSubContext* ctx, const char* tabella) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    int regione = 0;
    if (pds::intero(b, sb::SB_ANNO) >= ANNO_ALIQUOTE_REGIONALI)
        regione = pds::intero(a, sd::SD_CODICE_235) != 0 ? pds::intero(a, sd::SD_CODICE_235)
                                                         : pds::intero(a, sd::SD_CODICE_1393);
    if (regione < 0 || regione >= dz::DZ_ALIQUOTA_ADDIZIONALE_REGIONALE.ripetizioni) regione = 0;
    pds::setDec(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA,
                fnArrotondatoSub(fnPercentualeSub(val(b, sb::SB_REDDITO_ADDIZIONALI),
                                                  pds::dec(tabella,
                                                           dz::DZ_ALIQUOTA_ADDIZIONALE_REGIONALE,
                                                           regione)),
                                 0));
}

}  // namespace

void sbAccontoComunaleCessazioneSub(CalcoloBustaSubContext* ctx, bool dovute) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    Dec acconto;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    const bool letti =
        dovute && labor::files::fnLAVAccessoAltriDatiDipendentiW32(
                      altri.data(), pds::intero(a, sd::SD_ANNO), pds::intero(a, sd::SD_CODICE), 1,
                      1) == 0;
    bool dovuto = false;
    if (letti) {
        // The year's municipal surtax against the other data's limits: from the whole-advance
        // limit on the advance still due is withheld; between the two limits only the part of
        // the surtax above the lower one, less what is left to withhold.
        const Dec intero = val(altri.data(), dd::DD_ACCONTO_RIFERIMENTO_INTERO);
        const Dec minimo = val(altri.data(), dd::DD_ACCONTO_RIFERIMENTO_MINIMO);
        const Dec residuo = val(altri.data(), dd::DD_ACCONTO_RESIDUO);
        const Dec comunale = val(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA);
        if (comunale >= intero) {
            acconto = ctx->rateAccCom.residuo;
            pds::setDec(b, sb::SB_ACCONTO_COMUNALE_TRATTENUTO,
                        val(b, sb::SB_ACCONTO_COMUNALE_TRATTENUTO) + residuo);
            dovuto = true;
        } else if (comunale >= minimo) {
            const Dec d = comunale - minimo;
            pds::setDec(b, sb::SB_ACCONTO_COMUNALE_TRATTENUTO,
                        val(b, sb::SB_ACCONTO_COMUNALE_TRATTENUTO) + d);
            acconto = d + ctx->rateAccCom.residuo - residuo;
            if (acconto.segno() < 0) acconto = Dec{};
            dovuto = true;
        }
        acconto = fnArrotondatoSub(acconto, 0);
    }
    if (!dovuto || acconto.zero()) {
        sbEliminaRighePersonalizzazioneTipoSub(ctx, "ACCSOS", '+');
        sbEliminaRighePersonalizzazioneSub(ctx, "COMACC");
        return;
    }
    bool presente = false;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k)
        presente = presente || personalizzazioneE(ctx->righe[k], "COMACC");
    if (!presente) {
        isam::ArchivioAperto causali("/usr/sub/base/causa", 'r', 'm');
        if (!causali) {
            sbErroreSub(fmt::format("Errore <{}> in apertura archivio: /usr/sub/base/causa",
                                    causali.errore()));
            return;
        }
        fnImpostaRigaCausaleSub(ctx, acconto, "COMACC");
    }
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k) {
        char* r = ctx->righe[k];
        const bool piu = pds::lettera(r, rcb::RCB_SEGNO) == '+';
        const bool comacc = personalizzazioneE(r, "COMACC");
        if (!comacc && !(personalizzazioneE(r, "ACCSOS") && piu)) continue;
        pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, acconto);
        pds::setDec(r, rcb::RCB_IMPORTO,
                    comacc && pds::lettera(r, rcb::RCB_SEGNO) == '-' ? -acconto : acconto);
        if (pds::lettera(r, rcb::RCB_CATEGORIA) == '1' && pds::lettera(r, rcb::RCB_TIPO) == 'C')
            pds::setDec(b, sb::SB_NETTO, val(b, sb::SB_NETTO) + pds::dec(r, rcb::RCB_IMPORTO));
    }
}

int sbCalcolaAddizionaliSub(CalcoloBustaSubContext* ctx, char* e, char* altriDati) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    const bool sede = pds::lettera(a, sd::SD_RITENUTE_DAL_LORDO) == 'X';
    const bool senza =
        (ctx->aliquotaFissa.zero() && sede) || (pds::lettera(a, sd::SD_SENZA_ONERI) == 'S' &&
                                                pds::lettera(a, sd::SD_ADDIZIONALI_1883) == 'N');
    const bool conguaglio = pds::lettera(b, sb::SB_CONGUAGLIO) == 'C';
    if (!senza) {
        // A collaborator taxed at a fixed rate pays the surtaxes of the company's seat: its
        // region and town take the place of his own in the master.
        if (sede &&
            labor::files::fnLAVAccessoNumericaDipendentiW32(
                ctx->recordScambio, pds::intero(a, sd::SD_ANNO), pds::intero(a, sd::SD_CODICE), 1,
                1) == 0 &&
            !val(ctx->recordScambio, pds::sub_numerica::NS_ALIQUOTA_FISSA).zero()) {
            std::vector<char> unica;
            if (fnLeggiSedeAziendaSub(ctx, unica) != 0) return 0;
            sbRegioneDaSedeSub(ctx, unica.data(), pds::unica::AU_SEDE_1184);
            fnComuneDaSedeSub(ctx, unica.data(), pds::unica::AU_COMUNE_SEDE);
        }
        if (val(e, sc::SC_TOTALE_DETRAZIONI_CREDITI) < val(e, sc::SC_IMPOSTA_LORDA) && conguaglio) {
            std::vector<char> tabella(dz::tracciato.lunghezza, '\0');
            // The previous year's adjustment takes the surtaxes of that year's table.
            if (fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0 &&
                pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S') {
                if (labor::svc4::LeggiArchivioLire_Euro(
                        pds::intero(b, sb::SB_ANNO_DETRAZIONI) - 1, 0, 'I', "/usr/base/detraz",
                        tabella.data(),
                        pds::lettera(b, sb::SB_AGGIORNATA) != 'S' && ctx->solaLettura == 0 ? 1
                                                                                          : 0) != 1)
                    return 0;
            } else if (fnLeggiTabellaDetrazioniSub(ctx, tabella.data(), altriDati, 1) == 1) {
                return 0;
            }
            if (!val(e, sc::SC_IMPOSTA_NETTA).zero() ||
                val(e, sc::SC_IMPOSTA_NETTA_NON_DOVUTA) > ctx->importoTabe938) {
                Dec comunale;
                if (!vuoto(pds::testo(a, sd::SD_NOME_COMUNE))) {
                    const bool residenza = !vuoto(pds::testo(a, sd::SD_COMUNE_ADDIZIONALE));
                    const int regola = pds::intero(
                        a, residenza ? sd::SD_NUMERO_COMUNE : sd::SD_NUMERO_COMUNE_DOMICILIO);
                    bool esente = false;
                    const std::string codice(codiceComuneSub(a));
                    if (fnAddizionaleComunaleDelComuneSub(
                            ctx, altriDati, codice.c_str(), regola, comunale, esente,
                            val(b, sb::SB_REDDITO_ADDIZIONALI), false) != 1)
                        comunale = Dec{};
                    if (ctx->motivoRifiuto[0] != '\0') return 0;
                }
                pds::setDec(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA, comunale);
                if (pds::intero(b, sb::SB_ANNO) >= 2002) {
                    sbCalcolaAddizionaleRegionaleSub(ctx, pds::intero(tabella.data(), dz::DZ_ANNO));
                    if (ctx->motivoRifiuto[0] != '\0') return 0;
                } else {
                    addizionaleRegionaleLire(ctx, tabella.data());
                }
                const bool ricalcolo = ctx->codiceElaborazione == 1;
                pds::setDec(
                    b, sb::SB_SALDO_ADDIZIONALE_REGIONALE,
                    val(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA) -
                        (ricalcolo ? Dec{} : val(b, sb::SB_ADDIZIONALE_REGIONALE_TRATTENUTA)));
                pds::setDec(
                    b, sb::SB_SALDO_ADDIZIONALE_COMUNALE,
                    val(b, sb::SB_ADDIZIONALE_COMUNALE_DOVUTA) -
                        (ricalcolo ? Dec{} : val(b, sb::SB_ADDIZIONALE_COMUNALE_TRATTENUTA)));
            } else {
                sbAzzeraCampiConguaglioSub(
                    b, {&sb::SB_ADDIZIONALE_REGIONALE_DOVUTA, &sb::SB_SALDO_ADDIZIONALE_REGIONALE,
                        &sbl::SBL_SALDO_REGIONALE_OPPOSTO, &sb::SB_ADDIZIONALE_COMUNALE_DOVUTA,
                        &sb::SB_SALDO_ADDIZIONALE_COMUNALE, &sbl::SBL_SALDO_COMUNALE_OPPOSTO});
            }
            if (ctx->codiceElaborazione == 1) addizionaliAltriDatori(ctx);
        } else {
            sbAzzeraCampiConguaglioSub(
                b, {&sb::SB_ADDIZIONALE_REGIONALE_DOVUTA, &sb::SB_SALDO_ADDIZIONALE_REGIONALE,
                    &sb::SB_ADDIZIONALE_COMUNALE_DOVUTA, &sb::SB_SALDO_ADDIZIONALE_COMUNALE,
                    &sbl::SBL_SALDO_REGIONALE_OPPOSTO, &sbl::SBL_SALDO_COMUNALE_OPPOSTO,
                    &sb::SB_SALDO_REGIONALE_TRATTENUTO, &sb::SB_SALDO_COMUNALE_TRATTENUTO});
        }
        for (const pds::Campo* c :
             {&sb::SB_SALDO_ADDIZIONALE_REGIONALE, &sb::SB_SALDO_ADDIZIONALE_COMUNALE})
            if (val(b, *c).segno() < 0) pds::setDec(b, *c, Dec{});
    }
    const bool cessazione = pds::data(b, sb::SB_DATA_CESSAZIONE) != 0;
    if (cessazione && pds::intero(b, sb::SB_MESE) != 12 && conguaglio) {
        const bool dovute =
            !senza && val(e, sc::SC_TOTALE_DETRAZIONI_CREDITI) < val(e, sc::SC_IMPOSTA_LORDA);
        sbAccontoComunaleCessazioneSub(ctx, dovute);
        return 0;
    }
    if (pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S' &&
        pds::intero(b, sb::SB_MESE) != pds::intero(ctx->ditta, sdi::DS_MESE_CONGUAGLIO) &&
        pds::lettera(b, sb::SB_CONGUAGLIO_RICHIESTO) == 'S') {
        for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) != 0; ++k)
            if (personalizzazioneE(ctx->righe[k], "COMACC"))
                pds::setDec(b, sb::SB_ACCONTO_COMUNALE_TRATTENUTO,
                            val(b, sb::SB_ACCONTO_COMUNALE_TRATTENUTO) +
                                val(ctx->righe[k], rcb::RCB_IMPORTO_UNITARIO));
    }
    return 0;
}

}  // namespace kal::collab
