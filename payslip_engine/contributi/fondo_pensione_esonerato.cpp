#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"

#include <vector>

#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "payslip_engine/contributi/esoneri_fondo_pensione.hpp"
#include "payslip_engine/contributi/letture_esoneri.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace sb = pds::sbuste;
namespace te = pds::tabe;
namespace tq = pds::tabqu;
namespace lf = labor::files;
using core::Dec;
using fondo_log::Sezione;

constexpr int DIMENSIONE = 2048;

bool leggiTabellaGenerale(std::vector<char>& tabe) {
    tabe.assign(DIMENSIONE, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 1) ==
           1;
}

// The qualification record of `codice` in force at the payslip's date.
bool leggiQualifica(int codice, const char* busta, std::vector<char>& qualifica) {
    qualifica.assign(DIMENSIONE, '\0');
    pds::setData(qualifica.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    return labor::svc4::LeggiArchivioLire_Euro(codice, 1, '2', "/usr/pag/base/tabqu",
                                               qualifica.data(), 0) == 1;
}

Dec aliquotaTabella(const char* tabe, const char* qualifica) {
    return pds::testo(qualifica, tq::TQ_70) == "D2"
               ? pds::dec(tabe, te::TE_ALIQUOTA_FONDO_PENSIONE_DIRIGENTI)
               : pds::dec(tabe, te::TE_ALIQUOTA_FONDO_PENSIONE);
}

}  // namespace

void fnPercentualeFondoPensione(const char* anagrafica, const char* /*supplementari*/,
                                const char* busta, char* percentuale) {
    std::vector<char> qualifica, tabe;
    if (!leggiQualifica(pds::intero(anagrafica, dip::DIP_QUALIFICA), busta, qualifica) ||
        !leggiTabellaGenerale(tabe))
        return;
    Dec quota = pds::dec(qualifica.data(), tq::TQ_PERCENTUALE_RIDUZIONE);
    if (quota.zero()) quota = pds::dec(busta, bu::BU_PERCENTUALE_QUALIFICA);
    const Dec cento = Dec::daIntero(100);
    if (quota == cento) {
        Dec{}.salva(percentuale, 7);
        return;
    }
    const Dec base = aliquotaTabella(tabe.data(), qualifica.data());
    const Dec p = quota.zero() ? base : Dec::dividi(base * (cento - quota), cento);
    p.salva(percentuale, 7);
}

int fnDecontribuzioneSudAttiva(const char* ditta, const char* dipc, int anno, int dipendente) {
    if (pds::lettera(ditta, pds::ditte::DT_DECONTRIBUZIONE) != 'S') return 0;
    std::vector<char> letto;
    if (dipc == nullptr) {
        letto.assign(2 * DIMENSIONE, '\0');
        if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(letto.data(), anno, dipendente, 1,
                                                               0) != 0)
            return 0;
        dipc = letto.data();
    }
    return pds::lettera(dipc, pds::dipc::DC_ESCLUSO_DECONTRIBUZIONE) == 'S' ? 0 : 1;
}

void fnCalcolaFondoPensioneEsonerato(char* busta, const char* altriDati, const char* anagrafica,
                                     const char* elementi, char* imponibile, char* fondo,
                                     char* fondoEsonerato, char* contributiEsonerati,
                                     char* contributiEsonerati2, char* copiaFondoEsonerato,
                                     char* fondoEsoneratoAnno, int ditta, int applica, int modo,
                                     CalcoloBustaContext* log, const char* nuovoConguaglio,
                                     char* sBuste, int modoAnnuo) {
    const Sezione s{log, SEZIONE_LOG_FONDO_PENSIONE};
    // 1. The supplementary master of the employee's year.
    std::vector<char> supplementari(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementari.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), 1, 0) != 0)
        return;
    const char* sup = supplementari.data();
    // 2. The percentage of the qualification.
    char p[7] = {};
    fnPercentualeFondoPensione(anagrafica, sup, busta, p);
    const Dec percentuale = Dec::carica(p, 7);
    // 3. The element amounts leave the base with a fund of their own.
    Dec totaleElementi;
    Dec base = Dec::carica(imponibile, 7);
    if (elementi != nullptr) {
        std::vector<char> tabe, qualifica;
        if (!leggiTabellaGenerale(tabe) ||
            !leggiQualifica(pds::intero(busta, bu::BU_QUALIFICA), busta, qualifica))
            return;
        const Dec cento = Dec::daIntero(100);
        for (int i = 0; i < 3; ++i) {
            const Dec importo = pds::dec(elementi, pds::numerica::NU_IMPORTO_ELEMENTO, i);
            Dec aliquota = aliquotaTabella(tabe.data(), qualifica.data());
            if (!importo.zero()) {
                const Dec quota = pds::dec(elementi, pds::numerica::NU_QUOTA_ESENTE_ELEMENTO, i);
                if (quota == cento)
                    aliquota = Dec{};
                else if (!quota.zero())
                    aliquota = Dec::dividi(aliquota * (cento - quota), cento);
            }
            totaleElementi =
                totaleElementi + fondo_log::arrotonda(s, Dec::dividi(importo * aliquota, cento));
            base = base - importo;
        }
        base.salva(imponibile, 7);
    }
    // 4. The share of the base.
    Dec f = fondo_log::perc(s, base, "Imponibile INPS", percentuale, "% Fondo pensione");
    // 5. The benefit already on the payslip.
    if (sBuste != nullptr)
        f = fondo_log::nonNegativo(fondo_log::meno(s, f, "Fondo pensione",
                                                   pds::dec(sBuste, sb::SB_IMPORTO_2),
                                                   "Beneficio su fondo pensione"));
    // 6.
    if (elementi != nullptr)
        f = fondo_log::piu(s, f, "Fondo pensione", totaleElementi, "Totale Fondo");
    // 7. Hirings of the D.L. 76/2013 incentive, up to its end month.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int meseFine = pds::intero(sup, da::DA_MESE_FINE_LUGLIO_2013);
    const int annoFine = pds::intero(sup, da::DA_ANNO_FINE_LUGLIO_2013);
    const bool dal2013 = anno > 2013 || (anno == 2013 && mese >= 7);
    const bool entroFine = (meseFine == 0 && annoFine == 0) || anno < annoFine ||
                           (anno == annoFine && mese <= meseFine);
    if (dal2013 && pds::lettera(sup, da::DA_RECUPERO_FONDO) == 'S' && entroFine)
        f = fondo_log::dividi(s, f, "Fondo pensione", Dec::daIntero(2),
                              "per Incentivo assunzioni art.1 D.L.76/2013");
    // 8. The productivity-bonus share on the fund.
    if (sBuste != nullptr)
        f = fondo_log::nonNegativo(fondo_log::meno(s, f, "Fondo pensione",
                                                   pds::dec(sBuste, sb::SB_FONDO_PENSIONE_SGRAVATO),
                                                   "Quota su fondo pens. premi di risultato"));
    // 9. The exemptions.
    if (modoAnnuo == 1) {
        std::vector<char> dipc(2 * DIMENSIONE, '\0');
        const bool conDipc = lf::fnLAVAccessoDatiSupplementariDipcDipendentiW32(
                                 dipc.data(), pds::intero(anagrafica, dip::DIP_ANNO),
                                 pds::intero(anagrafica, dip::DIP_NUMERO), 1, 0) == 0;
        const int tipo = fnTipoEsoneroCompleto(anagrafica, sup, conDipc ? dipc.data() : nullptr);
        char anno7[7] = {};
        fnSommaEsoneriBusteAnno(
            anno, 1, mese, pds::intero(busta, bu::BU_DIPENDENTE),
            pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), -1,
            pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE),
            pds::data(anagrafica, dip::DIP_DATA_INIZIO_RAPPORTO), anno7, nullptr, nullptr, tipo);
        // No floor here: the year's exempted fund may exceed the share of this element.
        const Dec registrato = nuovoConguaglio != nullptr
                                   ? pds::dec(nuovoConguaglio, ab::AB_NC_FONDO_ESONERATO)
                                   : Dec{};
        f = f - (registrato + Dec::carica(anno7, 7));
    } else {
        char v[7] = {};
        f.salva(v, 7);
        sbApplicaEsoneriFondoPensione(
            v,
            {fondoEsonerato, contributiEsonerati, contributiEsonerati2, copiaFondoEsonerato,
             fondoEsoneratoAnno},
            {busta, altriDati, nuovoConguaglio, sBuste, anagrafica, sup, ditta}, applica, modo,
            log);
        f = Dec::carica(v, 7);
    }
    // 10.
    fondo_log::arrotonda(s, f).salva(fondo, 7);
}

}  // namespace kal::payslip
