#include "collab_payslip/imposta/addizionale_regionale_sub.hpp"

#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/familiari_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/addizionale_regionale_familiari.hpp"
#include "platform/labor/familiari_carico.hpp"
#include "platform/labor/regione_provincia.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ar = pds::addreg;
namespace fa = pds::familiari_carico;

constexpr const char* ARCHIVIO_ADDREG = "/usr/base/addreg";
constexpr int FASCE = 10;
constexpr int TIPO_DISABILI = 2;
// The region whose type 6 shifts its bands by the children beyond the third.
constexpr int REGIONE_FASCE_PER_FIGLI = 21;
constexpr int FIGLI_SENZA_SPOSTAMENTO = 3;
// The region whose reliefs depend on the family members and the age of the collaborator.
constexpr int REGIONE_AGEVOLAZIONI_FAMILIARI = 9;
constexpr int MESI = 12;

Dec val(const char* r, const pds::Campo& c, int k = 0) {
    return pds::dec(r, c, k);
}

Dec perc(Dec base, Dec aliquota) { return fnPercentualeSub(base, aliquota); }

// Rounded to four decimals, as the quotients of the reductions are.
Dec quattroDecimali(Dec v) {
    return v.arrotondato(4);
}

Dec perFascia(const char* r, Dec reddito, int tipo) {
    for (int i = 0; i < FASCE && !val(r, ar::AR_FASCIA_A, i).zero(); ++i) {
        const Dec a = val(r, ar::AR_FASCIA_A, i);
        if (reddito > a) continue;
        Dec imposta = perc(reddito, val(r, ar::AR_ALIQUOTA, i));
        const Dec coefficiente = val(r, ar::AR_COEFFICIENTE, i);
        if (!coefficiente.zero()) imposta -= (a - reddito) * coefficiente;
        if (tipo == 5 && reddito >= val(r, ar::AR_CORREZIONE_DA) &&
            reddito <= val(r, ar::AR_CORREZIONE_A)) {
            if (!val(r, ar::AR_CORREZIONE_COEFFICIENTE).zero())
                imposta -= (val(r, ar::AR_CORREZIONE_A) - reddito) *
                           val(r, ar::AR_CORREZIONE_COEFFICIENTE);
            else if (!val(r, ar::AR_CORREZIONE_DIVISORE).zero())
                imposta = reddito *
                          quattroDecimali(Dec::daIntero(1) -
                                          Dec::dividi(val(r, ar::AR_CORREZIONE_DIVISORE), reddito));
        }
        return imposta;
    }
    return Dec{};
}

Dec perAmpiezze(const char* r, Dec reddito) {
    Dec imposta, resto = reddito;
    for (int i = 0; i < FASCE && !val(r, ar::AR_AMPIEZZA, i).zero(); ++i) {
        const Dec ampiezza = val(r, ar::AR_AMPIEZZA, i);
        if (resto <= ampiezza) return imposta + perc(resto, val(r, ar::AR_ALIQUOTA, i));
        const bool saltata = val(r, ar::AR_FASCIA_DA, i).zero() &&
                             (i + 1 >= FASCE || val(r, ar::AR_FASCIA_DA, i + 1).zero());
        if (saltata) continue;
        imposta += perc(ampiezza, val(r, ar::AR_ALIQUOTA, i));
        resto -= ampiezza;
    }
    return imposta;
}

Dec perScaglioni(const char* r, Dec reddito) {
    Dec imposta, resto = reddito;
    for (int i = 0; i < FASCE && !val(r, ar::AR_AMPIEZZA, i).zero(); ++i) {
        const Dec ampiezza = val(r, ar::AR_AMPIEZZA, i);
        const Dec aliquota = val(r, ar::AR_ALIQUOTA, i);
        const Dec coefficiente = val(r, ar::AR_COEFFICIENTE, i);
        if (resto > ampiezza) {
            imposta += perc(ampiezza, aliquota);
            if (!coefficiente.zero()) imposta -= ampiezza * coefficiente;
            resto -= ampiezza;
            continue;
        }
        imposta += perc(resto, aliquota);
        if (!coefficiente.zero()) imposta -= (ampiezza - resto) * coefficiente;
        break;
    }
    return imposta;
}

Dec conFasceSpostate(const char* r, Dec reddito, int figli) {
    const Dec extra =
        figli > FIGLI_SENZA_SPOSTAMENTO
            ? Dec::daIntero(figli - FIGLI_SENZA_SPOSTAMENTO) * val(r, ar::AR_AUMENTO_FASCE)
            : Dec{};
    for (int i = 0; i < FASCE && !val(r, ar::AR_FASCIA_A, i).zero(); ++i)
        if (val(r, ar::AR_FASCIA_A, i) + extra >= reddito)
            return perc(reddito, val(r, ar::AR_ALIQUOTA, i));
    return Dec{};
}

// The whole income at the first band's rate, less its coefficient on what the income falls
// short of the band's width.
Dec primaFascia(const char* r, Dec reddito) {
    Dec imposta = perc(reddito, val(r, ar::AR_ALIQUOTA, 0));
    const Dec coefficiente = val(r, ar::AR_COEFFICIENTE, 0);
    if (!coefficiente.zero()) imposta -= (val(r, ar::AR_AMPIEZZA, 0) - reddito) * coefficiente;
    return imposta;
}

bool segnato(char c) {
    return c != ' ' && c != '\0';
}

// The surtax less the family reduction of the year (`annua` per child), not below zero.
Dec ridottaPerFamiliari(CalcoloBustaSubContext* ctx, Dec imposta, Dec annua) {
    imposta -= sbDetrazioneFamiliariAddRegionaleSub(ctx, annua);
    return imposta.segno() < 0 ? Dec{} : imposta;
}

}  // namespace

int fnSottoQuarantacinqueAnniSub(const char* anagrafica, int anno) {
    return labor::fnSottoQuarantacinqueAnni(pds::intero(anagrafica, sd::SD_CODICE_1393),
                                            pds::intero(anagrafica, sd::SD_CODICE_235),
                                            pds::data(anagrafica, sd::SD_DATA_NASCITA), anno);
}

Dec sbDetrazioneFamiliariAddRegionaleSub(CalcoloBustaSubContext* ctx, Dec annua) {
    const Dec mensile = Dec::dividi(annua, Dec::daIntero(MESI));
    std::vector<char> anagrafica(ctx->anagrafica, ctx->anagrafica + LUNGHEZZA_RECORD);
    char* a = anagrafica.data();
    if (mensile.zero() || pds::lettera(a, sd::SD_DETRAZIONI_FAMILIARI) == 'N') return {};
    std::vector<char> familiari(static_cast<std::size_t>(fa::tracciato.lunghezza), ' ');
    const int modo = pds::lettera(ctx->busta, sb::SB_CONGUAGLIO) == 'C' ? 3 : 1;
    if (fnLeggiFamiliariACaricoSub(a, ctx->busta, pds::intero(a, sd::SD_CODICE),
                                   pds::intero(a, sd::SD_ANNO_FAMILIARI), familiari.data(),
                                   modo) != 0)
        return {};
    const char* f = familiari.data();
    Dec riduzione;
    if (pds::lettera(a, sd::SD_FIGLIO_IN_LUOGO_CONIUGE) == 'S')
        for (int m = 0; m < MESI; ++m)
            if (segnato(pds::lettera(f, fa::FA_MESI_FIGLIO_CONIUGE, m))) riduzione += mensile;
    for (int k = 0; k < fnNumeroFamiliariSub(a); ++k) {
        if (labor::fnParentelaFamiliare(a, f, k) != 'F') continue;
        for (int m = 0; m < MESI; ++m)
            if (segnato(pds::lettera(f, fa::FA_MESI_FAMILIARE, k * MESI + m)))
                riduzione += perc(mensile, pds::dec(f, fa::FA_PERCENTUALE, k * MESI + m));
    }
    return riduzione;
}

void sbCalcolaAddizionaleRegionaleSub(CalcoloBustaSubContext* ctx, int annoImposta) {
    char* b = ctx->busta;
    const char* a = ctx->anagrafica;
    pds::setDec(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA, Dec{});
    const Dec reddito = val(b, sb::SB_REDDITO_ADDIZIONALI);
    Dec imposta;
    [&] {
        isam::ArchivioAperto addreg(ARCHIVIO_ADDREG, 'r', 'm');
        if (!addreg) {
            sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", addreg.errore(),
                                    ARCHIVIO_ADDREG));
            return;
        }
        const bool anagraficaAnno = fnConguaglioAnnoPrecedente(b, ctx->ditta) != 0 &&
                                    pds::lettera(b, sb::SB_FINE_COLLABORAZIONE) != 'S';
        int regione = pds::intero(b, sb::SB_CODICE_168), tipo = pds::intero(b, sb::SB_CODICE_1481);
        if (anagraficaAnno) {
            regione = pds::intero(a, sd::SD_CODICE_235) != 0 ? pds::intero(a, sd::SD_CODICE_235)
                                                             : pds::intero(a, sd::SD_CODICE_1393);
            tipo = pds::intero(a, sd::SD_CODICE_260);
        }
        std::vector<char> r(static_cast<std::size_t>(addreg.lunghezzaRecord()), '\0');
        pds::setLettera(r.data(), ar::AR_VALUTA, valoriModuloSub().flagValuta != 0 ? 'E' : 'A');
        pds::setIntero(r.data(), ar::AR_REGIONE, regione);
        pds::setIntero(r.data(), ar::AR_ANNO, annoImposta);
        pds::setIntero(r.data(), ar::AR_TIPO, tipo);
        if (addreg.leggiEsatto(r) != 0) {
            if (!valoriModuloSub().avvisoTabellaRegionale) return;
            valoriModuloSub().avvisoTabellaRegionale = false;
            fnMessaggioSub(0, 0, 0, 12,
                           tipo != 0 ? fmt::format("Per la regione: {:04d} non \xe8 presente la "
                                                   "Tabella Addiz. Regionale {}/{}.",
                                                   regione, annoImposta, tipo)
                                     : std::string("Non \xe8 stata specificata la Tipologia di "
                                                   "Calcolo per l'addizionale regionale."));
            return;
        }
        const int figli = pds::intero(b, sb::SB_NUMERO_FIGLI);
        if (annoImposta >= 2017) {
            if (pds::intero(a, sd::SD_INDICATORE_DISABILITA) != 0 && tipo != TIPO_DISABILI) {
                labor::sbTabellaAddRegDisabili(r.data(), &ctx->statoRiportoB, base::KalMessaggio);
                tipo = pds::intero(r.data(), ar::AR_TIPO);
                pds::setIntero(b, sb::SB_CODICE_1481, tipo);
            }
            labor::sbSpostaScaglioniAddReg(annoImposta, r.data(), figli);
        }
        const char* t = r.data();
        const bool regione9 = regione == REGIONE_AGEVOLAZIONI_FAMILIARI && (tipo == 1 || tipo == 2);
        // From 2018 to 2020 region 9 taxed the whole income of a young collaborator who moved
        // there at the first band's rate.
        const bool giovane = regione9 && annoImposta >= 2018 && annoImposta <= 2020 &&
                             fnSottoQuarantacinqueAnniSub(a, annoImposta) != 0;
        if (tipo == 3 || tipo == 5)
            imposta = perFascia(t, reddito, tipo);
        else if (tipo == 4)
            imposta = perAmpiezze(t, reddito);
        else if (tipo == 6 && regione == REGIONE_FASCE_PER_FIGLI)
            imposta = conFasceSpostate(t, reddito, figli);
        else if (giovane)
            imposta = primaFascia(t, reddito);
        else
            imposta = perScaglioni(t, reddito);
        bool conAliquota = false;
        for (int i = 0; i < FASCE; ++i)
            conAliquota = conAliquota || !val(t, ar::AR_ALIQUOTA, i).zero();
        char* altri = ctx->altriDati;
        if (altri != nullptr)
            pds::setIntero(altri, pds::sub_abuste::SA_ANNO_SENZA_ALIQUOTA_REGIONALE,
                           conAliquota ? 0 : annoImposta);
        if (annoImposta >= 2017) {
            const labor::FamigliaAddReg famiglia = fnFamigliaAddRegSub(a);
            // In region 9, from 2018, a child born in the year gives the table's other limit of
            // the reduced rate to an income within it.
            Dec soglia = val(t, ar::AR_LIMITE_ALIQUOTA_RIDOTTA);
            bool sogliaNati = false;
            const Dec alternativa = val(t, ar::AR_LIMITE_ALTERNATIVO);
            if (regione9 && annoImposta >= 2018 && !alternativa.zero() && reddito <= alternativa &&
                labor::fnFigliNatiNellAnno(famiglia, t, annoImposta) != 0) {
                soglia = alternativa;
                sogliaNati = true;
            }
            const bool ridotta = !val(t, ar::AR_ALIQUOTA_RIDOTTA).zero() &&
                                 !val(t, ar::AR_LIMITE_ALIQUOTA_RIDOTTA).zero();
            if ((tipo == 2 || sogliaNati) && ridotta && altri != nullptr)
                pds::setIntero(altri, pds::sub_abuste::SA_ANNO_SENZA_ALIQUOTA_REGIONALE, 0);
            labor::sbDetrazioniAddReg(
                annoImposta, famiglia, t, reddito, imposta, figli,
                pds::intero(b, sb::SB_FAMILIARI_580) + pds::intero(b, sb::SB_FAMILIARI_584),
                soglia);
            if (annoImposta >= 2022 && (tipo == 1 || tipo == 2) &&
                reddito > val(t, ar::AR_RIDUZIONE_DA) && reddito <= val(t, ar::AR_RIDUZIONE_A) &&
                !val(t, ar::AR_RIDUZIONE).zero()) {
                imposta -= val(t, ar::AR_RIDUZIONE);
                if (imposta.segno() < 0) imposta = Dec{};
            }
            if (annoImposta >= 2022 && tipo == 1 && reddito > val(t, ar::AR_DECALAGE_DA) &&
                reddito <= val(t, ar::AR_DECALAGE_A) && !val(t, ar::AR_DECALAGE_MASSIMO).zero()) {
                const Dec divisore = val(t, ar::AR_DECALAGE_DIVISORE);
                Dec quota = divisore.segno() > 0
                                ? quattroDecimali(
                                      Dec::dividi(reddito - val(t, ar::AR_DECALAGE_DA), divisore))
                                : Dec{};
                quota = quota * val(t, ar::AR_DECALAGE_MASSIMO);
                if (quota > val(t, ar::AR_DECALAGE_MASSIMO))
                    quota = val(t, ar::AR_DECALAGE_MASSIMO);
                imposta -= quota;
                if (imposta.segno() < 0) imposta = Dec{};
            }
        } else if (reddito <= val(t, ar::AR_LIMITE_DETRAZIONE_FIGLI)) {
            imposta = ridottaPerFamiliari(ctx, imposta, val(t, ar::AR_DETRAZIONE_FIGLI));
        }
    }();
    char testo[7];
    imposta.salva(testo, 7);
    labor::svc4::fnArrotondLire_EuroW32(testo, 0, valoriModuloSub().flagValuta);
    pds::setDec(b, sb::SB_ADDIZIONALE_REGIONALE_DOVUTA, Dec::carica(testo, 7));
}

void sbRegioneDaSedeSub(CalcoloBustaSubContext* ctx, const char* record,
                        const pds::Campo& provincia) {
    pds::setIntero(ctx->anagrafica, sd::SD_CODICE_1393, 0);
    pds::setIntero(ctx->anagrafica, sd::SD_CODICE_1393,
                   labor::svc5::fnRiportaCodiceRegioneW32(pds::posto(record, provincia)));
}

}  // namespace kal::collab
