#include "payslip_engine/contributi/tfr_busta.hpp"

#include <cstring>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace sb = pds::sbuste;
namespace tc = pds::tabco;
namespace te = pds::tabe;
namespace lf = labor::files;
using core::Dec;
using fondo_log::Sezione;

constexpr int DIMENSIONE = 2048;

// The TFR coefficient of the employee's contract and level, 13.5 when the contract table does
// not set one.
Dec coefficienteTFR(const char* anagrafica) {
    std::vector<char> r(DIMENSIONE, ' ');
    std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO), pds::posto(anagrafica, dip::DIP_CONTRATTO),
                2);
    pds::setLettera(r.data(), tc::TC_LIVELLO, pds::lettera(anagrafica, dip::DIP_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", r.data(), 0) == 1) {
        const Dec c = pds::dec(r.data(), tc::TC_COEFFICIENTE_TFR);
        if (!c.zero()) return c;
    }
    return Dec::dividi(Dec::daIntero(135), Dec::daIntero(10));
}

}  // namespace

std::string fnEtichettaFondoEsonerato(const CalcoloBustaContext* ctx, const char* supplementari,
                                      bool perTfrBusta) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const int anno = pds::intero(anagrafica, dip::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    std::string etichetta;
    int tipo = 0;
    const int32_t dal = pds::data(busta, bu::BU_PERIODO_INIZIO);
    if (supplementari != nullptr &&
        fnEsoneroAttivoNelPeriodo(supplementari, dal, pds::data(busta, bu::BU_PERIODO_FINE)) == 1) {
        std::vector<char> dipc(2 * DIMENSIONE, '\0');
        const bool conDipc = lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                                 dipc.data(), anno, dipendente, 1, 0) == 0;
        tipo = fnTipoEsoneroCompleto(anagrafica, supplementari, conDipc ? dipc.data() : nullptr);
        const bool condizionato = tipo == 29 || tipo == 30 || (tipo >= 37 && tipo <= 39);
        if (!condizionato ||
            fnEsoneroAmmessoNelPeriodo(anagrafica, tipo, dal, pds::intero(busta, bu::BU_MESE),
                                       pds::intero(busta, bu::BU_ANNO), 0) == 1) {
            if (perTfrBusta && (tipo == 11 || tipo == 15))
                etichetta = "Esonero L.205/2017 e D.dir.n.2/2018";
            else if (perTfrBusta && tipo == 13)
                etichetta = "Esonero L.205/2017 e D.dir.n.3/2018";
            else
                etichetta = fnDescrizioneTipoEsonero(tipo);
        }
    }
    const bool escluso = (tipo >= 28 && tipo <= 32) || (tipo >= 37 && tipo <= 41);
    if (fnDecontribuzioneSudAttiva(ctx->recordDitta, nullptr, anno, dipendente) == 1 && !escluso)
        etichetta = etichetta.empty() ? "30% Decontribuzione SUD"
                                      : etichetta + " + 30% Decontribuzione SUD";
    if (etichetta.empty() && !perTfrBusta) etichetta = "Fondo pensione esonerato";
    return etichetta;
}

int sbCalcolaTFRBusta(CalcoloBustaContext* ctx, char* altriDati, const char* fondoEsonerato) {
    const Sezione s{ctx, SEZIONE_LOG_TFR_BUSTA};
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    // 1.
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_LOG_TFR_BUSTA);
    std::vector<char> tabe(DIMENSIONE, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 1) != 1)
        return 1;
    // 2.
    const Dec imponibileTfr = pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE);
    if (imponibileTfr.zero()) {
        pds::setDec(busta, bu::BU_DIVISORE_QUOTE, Dec{});
        return 0;
    }
    // 3-4. The TFR of the month.
    Dec tfr = fondo_log::arrotonda(
        s, fondo_log::dividi(s, imponibileTfr, "Imponibile T.F.R.", coefficienteTFR(anagrafica),
                             "Coefficiente calcolo TFR"));
    pds::setDec(busta, bu::BU_DIVISORE_QUOTE, tfr);
    // 5. Apprentices and the qualifications exempt from the fund keep the whole TFR.
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    const Dec cento = Dec::daIntero(100);
    const Dec quota = Dec::carica(ctx->tabelle.percentualeQualifica, 7);
    if (codice[0] == 'A' || codice[1] == '4' || quota == cento) return 0;
    // 6. The fund share of the INPS base.
    const Dec aliquota = codice == "D2"
                             ? pds::dec(tabe.data(), te::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI)
                             : pds::dec(tabe.data(), te::TE_ALIQUOTA_FONDO_PENSIONE);
    const Dec percentuale = Dec::dividi(aliquota * (cento - quota), cento);
    Dec fondo = fondo_log::perc(s, pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE),
                                "Imponibile previdenziale", percentuale, "% Fondo pensione");
    // 7. Hirings of the D.L. 76/2013 incentive, up to its end month.
    std::vector<char> supplementari(DIMENSIONE, '\0');
    const bool conSupplementari = lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                                      supplementari.data(), pds::intero(busta, bu::BU_ANNO),
                                      pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) == 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (conSupplementari) {
        const char* sup = supplementari.data();
        const int meseFine = pds::intero(sup, da::DA_MESE_FINE_LUGLIO_2013);
        const int annoFine = pds::intero(sup, da::DA_ANNO_FINE_LUGLIO_2013);
        const bool dal2013 = anno > 2013 || (anno == 2013 && mese >= 7);
        const bool entroFine = (meseFine == 0 && annoFine == 0) || anno < annoFine ||
                               (anno == annoFine && mese <= meseFine);
        if (dal2013 && pds::lettera(sup, da::DA_RECUPERO_FONDO) == 'S' && entroFine)
            fondo = fondo_log::dividi(s, fondo, "Fondo pensione", Dec::daIntero(2),
                                      "per Incentivo assunzioni art.1 D.L.76/2013");
    }
    // 8. The fund the exemptions took off this payslip.
    const Dec esonerato = fondoEsonerato != nullptr ? Dec::carica(fondoEsonerato, 7) : Dec{};
    if (!fondo.zero() && !esonerato.zero()) {
        const std::string etichetta =
            fnEtichettaFondoEsonerato(ctx, conSupplementari ? supplementari.data() : nullptr, true);
        fondo = fondo_log::nonNegativo(
            fondo_log::meno(s, fondo, "Fondo pensione", esonerato, etichetta.c_str()));
    }
    // 9. The benefit and the productivity-bonus share.
    fondo = fondo_log::arrotonda(s, fondo);
    if (ctx->datiSBuste != nullptr) {
        fondo = fondo_log::nonNegativo(fondo_log::meno(s, fondo, "Fondo pensione",
                                                       pds::dec(ctx->datiSBuste, sb::SB_IMPORTO_2),
                                                       "Beneficio su fondo pensione"));
        fondo = fondo_log::nonNegativo(fondo_log::meno(
            s, fondo, "Fondo pensione", pds::dec(ctx->datiSBuste, sb::SB_FONDO_PENSIONE_SGRAVATO),
            "Quota su fondo pens. premi di risultato"));
    }
    // 10. The TFR net of the fund and of the treasury fund; it may turn negative.
    tfr = fondo_log::meno(s, tfr, "TFR", fondo, "Fondo pensione");
    const Dec tesoreria = pds::dec(altriDati, pds::abuste::AB_IMPORTO_CIG_STRAORDINARIA);
    if (!tesoreria.zero()) tfr = fondo_log::meno(s, tfr, "TFR", tesoreria, "TFR c/INPS");
    pds::setDec(busta, bu::BU_DIVISORE_QUOTE, fondo_log::arrotonda(s, tfr));
    return 0;
}

}  // namespace kal::payslip
