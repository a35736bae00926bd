#include "payslip_engine/fondi/tfr_fondo_anno.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/conversioni_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contributi/imponibili_dicembre_2023.hpp"
#include "payslip_engine/contributi/letture_esoneri.hpp"
#include "payslip_engine/contributi/scatti_esclusi_tfr.hpp"
#include "payslip_engine/contributi/tempo_lavorato.hpp"
#include "payslip_engine/contributi/tfr_busta.hpp"
#include "payslip_engine/mensilita_tfr/aiuti_tfr_anno.hpp"
#include "payslip_engine/mensilita_tfr/scatti_esclusi_tfr.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace dip = pds::dip;
namespace nu = pds::numerica;
namespace sb = pds::sbuste;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
namespace lf = labor::files;
using core::Dec;
using fondo_log::Sezione;

constexpr int DIMENSIONE = 2048;

// The numeric card's progressive TFR base and TFR of the year.
const pds::Campo& progressivo(std::string_view nome) {
    for (const pds::Campo& c : nu::NU_PROGRESSIVI)
        if (c.nome == nome) return c;
    return nu::NU_PROGRESSIVI[0];
}
const pds::Campo& NU_IMPONIBILE_TFR = progressivo("NU_PROGRESSIVO_0090");
const pds::Campo& NU_TFR = progressivo("NU_PROGRESSIVO_1162");
constexpr int ANNO_SCATTI_ESCLUSI = 2018;

Dec cento() {
    return Dec::daIntero(100);
}

bool contribuzioneConElementi(const char* busta) {
    const int tipo = pds::intero(busta, bu::BU_METODO_ORARIO);
    return tipo == 1 || tipo == 3 || tipo == 4;
}

// The TFR coefficient of the payslip's contract and level; 13.5 when the contract sets none.
Dec coefficienteContratto(const char* busta) {
    std::vector<char> r(DIMENSIONE, ' ');
    std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                tc::TC_CONTRATTO.lunghezza);
    pds::setLettera(r.data(), tc::TC_LIVELLO, pds::lettera(busta, bu::BU_LIVELLO));
    if (labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', "/usr/pag/base/tabco", r.data(), 0) == 1) {
        const Dec c = pds::dec(r.data(), tc::TC_COEFFICIENTE_TFR);
        if (!c.zero()) return c;
    }
    return Dec::dividi(Dec::daIntero(135), Dec::daIntero(10));
}

// The qualification of the employee in force at the payslip's date.
bool leggiQualifica(const CalcoloBustaContext* ctx, char* record) {
    const char* busta = ctx->recordBusta;
    pds::setData(record, tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (ctx->datiNuovoConguaglio != nullptr) {
        pds::setIntero(record, tq::TQ_NC_SETTORE,
                       pds::intero(ctx->datiNuovoConguaglio, ab::AB_NC_SETTORE));
        pds::setIntero(record, tq::TQ_NC_FASCIA,
                       pds::intero(ctx->datiNuovoConguaglio, ab::AB_NC_FASCIA));
    }
    return fnLeggiTabellaBusta(pds::intero(ctx->anagraficaDipendente, dip::DIP_QUALIFICA), 1, '2',
                               "/usr/pag/base/tabqu", record, 0) == 1;
}

Dec arrotondato(Dec v) {
    char x[7];
    v.salva(x, 7);
    labor::svc4::fnArrotondLire_EuroW32(x, 0, valoriModulo().flagValuta);
    return Dec::carica(x, 7);
}

// The share of the fund on one amount: its part at the benefit's share and its part in full.
struct Ripartizione {
    const char* qualifica;
    const char* tabe;
    Dec quota;     // the benefit's share percentage (zero: none)
    int risposta;  // the benefit's answer: 1 all at the share, 2 up to the limit
    Dec limite;    // what the limit still covers
};

// The fund of `importo` at the exempt share `esente`: up to two parts; `parti` counts the parts
// added and stops them at `massimo` (negative: no bound).
Dec fondoImporto(Ripartizione& r, Dec importo, Dec esente, int& parti, int massimo) {
    Dec quotaParte, intera = importo;
    if (!r.quota.zero()) {
        if (r.risposta == 1) {
            quotaParte = importo;
            intera = Dec{};
        } else {
            quotaParte = std::min(importo, std::max(r.limite, Dec{}));
            r.limite -= quotaParte;
            intera = importo - quotaParte;
        }
    }
    char esenteV[7], aliquota[7];
    esente.salva(esenteV, 7);
    if (fnQuotaNonCopertaPercentuale(r.qualifica, esenteV, r.tabe, aliquota) == 1) return {};
    const Dec a = Dec::carica(aliquota, 7);
    Dec fondo;
    for (const bool conQuota : {true, false}) {
        const Dec parte = conQuota ? quotaParte : intera;
        if (parte.zero()) continue;
        if (massimo >= 0 && parti >= massimo) break;
        Dec f = Dec::dividi(parte * a, cento());
        if (conQuota) f = Dec::dividi(f * r.quota, cento());
        fondo += arrotondato(f);
        ++parti;
    }
    return fondo;
}

struct CampoMese {
    const char* busta;
    const pds::Campo* campo;
    char* scheda;
    Dec totale;
};

int visitaCampoMese(char* letta, void* dati) {
    auto* c = static_cast<CampoMese*>(dati);
    const char g = pds::lettera(letta, bu::BU_GENERE);
    if (g != 'A' && g != 'B') return 3;
    if (pds::lettera(letta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    if (pds::intero(letta, bu::BU_MESE) == pds::intero(c->busta, bu::BU_MESE) &&
        g == pds::lettera(c->busta, bu::BU_GENERE) &&
        pds::intero(letta, bu::BU_NUMERO) >= pds::intero(c->busta, bu::BU_NUMERO))
        return 3;
    c->totale += pds::dec(letta, *c->campo);
    if (c->campo->offset == bu::BU_IMPONIBILE_PREVIDENZIALE.offset &&
        contribuzioneConElementi(letta)) {
        char somma[7];
        c->totale.salva(somma, 7);
        sbAggiungiRigaImponibileEsente(letta, letta, c->scheda, somma);
    }
    return 1;
}

// The same step in both sections of the log.
template <typename F>
Dec inEntrambe(CalcoloBustaContext* ctx, F passo) {
    passo(Sezione{ctx, SEZIONE_LOG_TFR_ANNO});
    return passo(Sezione{ctx, SEZIONE_LOG_TFR_ANNO_NETTO});
}

}  // namespace

int fnSommaCampoBusteMese(CalcoloBustaContext*, const char* busta, char* scheda, char* somma,
                          const pds::Campo& campo) {
    const int mese = pds::intero(busta, bu::BU_MESE);
    CampoMese c{busta, &campo, scheda, Dec::carica(somma, 7)};
    lf::fnLAVFunzioneStandardLetturaBusteW32(pds::intero(busta, bu::BU_ANNO), mese,
                                             pds::intero(busta, bu::BU_DIPENDENTE), nullptr, 0,
                                             mese, ' ', 0, 0, visitaCampoMese, &c);
    c.totale.salva(somma, 7);
    return 1;
}

int sbCalcolaBeneficioFondoPensione(CalcoloBustaContext* ctx, const char* scheda,
                                    const char* imponibile, char* fondo) {
    const char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    // 1.
    std::vector<char> tabe(DIMENSIONE, '\0'), qualifica(DIMENSIONE, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, '1', "/usr/pag/base/tabe", tabe.data(), 1) != 1 ||
        !leggiQualifica(ctx, qualifica.data()))
        return 1;
    // 2. The D.L. 76/2013 share.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> supplementari(DIMENSIONE, '\0');
    const bool conSupplementari =
        lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
            supplementari.data(), anno, pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) == 0;
    char limite[7] = {}, quota[7] = {};
    Dec::daIntero(0).salva(limite, 7);
    Dec::daIntero(0).salva(quota, 7);
    // Without the supplementary master there is no share: its record is read as an empty one.
    if (!conSupplementari) std::fill(supplementari.begin(), supplementari.end(), '\0');
    const int risposta = fnBeneficioFondoPensione(std::atoi(ctx->codiceDittaTesto), anagrafica,
                                                  supplementari.data(), anno, limite, quota);
    Ripartizione r{qualifica.data(), tabe.data(), Dec::carica(quota, 7), risposta,
                   Dec::carica(limite, 7)};
    // 3. The card's element rows: at most three parts over all of them.
    Dec resto = Dec::carica(imponibile, 7);
    Dec f;
    int parti = 0;
    for (int i = 0; i < nu::NU_IMPORTO_ELEMENTO.ripetizioni; ++i) {
        const Dec importo = pds::dec(scheda, nu::NU_IMPORTO_ELEMENTO, i);
        if (importo.zero()) continue;
        f += fondoImporto(r, importo, pds::dec(scheda, nu::NU_QUOTA_ESENTE_ELEMENTO, i), parti, 3);
        resto -= importo;
    }
    // 4. The rest at the qualification's own exempt share.
    int senzaLimite = 0;
    f += fondoImporto(r, resto, pds::dec(qualifica.data(), tq::TQ_PERCENTUALE_RIDUZIONE),
                      senzaLimite, -1);
    // 5. The benefit of the year.
    char beneficio[7];
    Dec::daIntero(0).salva(beneficio, 7);
    if (conSupplementari &&
        fnFlagAttivoDaMarzo2019(supplementari.data(), pds::intero(busta, bu::BU_MESE), anno) != 0) {
        fnSommaBeneficioFondoBuste(busta, -1, beneficio);
        if (ctx->datiSBuste != nullptr)
            (Dec::carica(beneficio, 7) + pds::dec(ctx->datiSBuste, sb::SB_IMPORTO_2))
                .salva(beneficio, 7);
    }
    // 6.
    const Dec b = Dec::carica(beneficio, 7);
    const Dec risultato = inEntrambe(ctx, [&](Sezione s) {
        const Dec v = fondo_log::copia(s, f, "Fondo pensioni");
        return fondo_log::meno(s, v, "Fondo pensioni", b, "Beneficio su fondo pensione");
    });
    risultato.salva(fondo, 7);
    return 1;
}

int sbCalcolaNettoTFRFondoPensione(CalcoloBustaContext* ctx, char* altriDati,
                                   const char* fondoEsonerato, const char* fondoEsoneratoAnno) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    const LogCalcoliBinding log = fnLogCalcoliContesto(ctx);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    // 1.
    calclog::cancella_campo_log(log, SEZIONE_LOG_TFR_ANNO);
    calclog::cancella_campo_log(log, SEZIONE_LOG_TFR_ANNO_NETTO);
    pds::setDec(altriDati, ab::AB_TFR_NETTO_FONDO, Dec{});
    // 2. The year's bases so far: the numeric card's and the month's payslips not yet on it.
    std::vector<char> scheda(DIMENSIONE, '\0');
    const bool conScheda =
        lf::fnLAVAccessoNumericaDipendentiW32(scheda.data(), anno, dipendente, 1, 1) == 0;
    if (!conScheda) std::fill(scheda.begin(), scheda.end(), '\0');
    auto somma = [&](const pds::Campo& campo, Dec iniziale) {
        char s[7];
        iniziale.salva(s, 7);
        fnSommaCampoBusteMese(ctx, busta, scheda.data(), s, campo);
        return Dec::carica(s, 7);
    };
    auto daScheda = [&](const pds::Campo& campo) {
        return conScheda ? pds::dec(scheda.data(), campo) : Dec{};
    };
    Dec imponibileTfr =
        somma(bu::BU_IMPONIBILE_TFR_MESE,
              daScheda(NU_IMPONIBILE_TFR) + pds::dec(busta, bu::BU_IMPONIBILE_TFR_MESE));
    const Dec imponibileInps =
        somma(bu::BU_IMPONIBILE_PREVIDENZIALE,
              daScheda(nu::NU_IMPONIBILE_INPS) + pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) -
                  Dec::carica(ctx->contributiInps.recuperoFringeBenefit, 7));
    const Dec progressivoTfr = somma(bu::BU_DIVISORE_QUOTE, daScheda(NU_TFR));
    char inps[7];
    imponibileInps.salva(inps, 7);
    if (contribuzioneConElementi(busta))
        sbAggiungiRigaImponibileEsente(busta, busta, scheda.data(), inps);
    // 3. The December 2023 supplement of the INPS base.
    if (fnIsDicembre2023(mese, anno) == 1 &&
        fnHaVoce10624Novembre(std::atoi(ctx->codiceDittaTesto), dipendente, anno) == 1) {
        char codice[4] = {}, aggiunta[7];
        if (fnCodiceDatiDipF(anagrafica, codice) == 1 && std::memcmp(codice, "M050", 4) == 0)
            fnSommaImponibiliMesi(dipendente, anno, aggiunta, 1, 10, 1);
        else
            fnSommaImponibiliLuglioOttobre(dipendente, anno, aggiunta);
        (Dec::carica(inps, 7) + Dec::carica(aggiunta, 7)).salva(inps, 7);
    }
    // 4.
    const Dec coefficiente = coefficienteContratto(busta);
    // 5. The seniority increments taken out of the TFR base are a 2018 measure.
    calclog::begin_trans_log(log, SEZIONE_LOG_TFR_ANNO);
    Dec scatti;
    if (anno == ANNO_SCATTI_ESCLUSI) {
        char v[7];
        Dec::daIntero(0).salva(v, 7);
        fnStornoTFRScattiAnzianita(ctx, v);
        scatti = Dec::carica(v, 7);
    }
    if (ctx->datiSBuste != nullptr) pds::setDec(ctx->datiSBuste, sb::SB_STORNO_SCATTI, scatti);
    // 6. The gross TFR of the year.
    const Dec lordo = inEntrambe(ctx, [&](Sezione s) {
        Dec base = imponibileTfr;
        if (scatti > Dec{})
            base = fondo_log::meno(s, base, "Imponibile T.F.R.", scatti, "Storno scatti");
        const Dec t = fondo_log::dividi(s, base, "Imponibile T.F.R.", coefficiente,
                                        "Coefficiente di calcolo TFR");
        return fondo_log::copia(s, fondo_log::arrotonda(s, t), "TFR lordo");
    });
    // 7. The fund's share of the year.
    char fondoAnno[7];
    Dec::daIntero(0).salva(fondoAnno, 7);
    sbCalcolaBeneficioFondoPensione(ctx, scheda.data(), inps, fondoAnno);
    Dec fondo = Dec::carica(fondoAnno, 7);
    // 8. Hirings of the D.L. 76/2013 incentive, up to its end month.
    std::vector<char> supplementari(DIMENSIONE, '\0');
    const bool conSupplementari = lf::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                                      supplementari.data(), anno, dipendente, 1, 0) == 0;
    if (conSupplementari) {
        const char* sup = supplementari.data();
        const int meseFine = pds::intero(sup, da::DA_MESE_FINE_LUGLIO_2013);
        const int annoFine = pds::intero(sup, da::DA_ANNO_FINE_LUGLIO_2013);
        const bool dal2013 = anno > 2013 || (anno == 2013 && mese >= 7);
        const bool entroFine = (meseFine == 0 && annoFine == 0) || anno < annoFine ||
                               (anno == annoFine && mese <= meseFine);
        if (dal2013 && pds::lettera(sup, da::DA_RECUPERO_FONDO) == 'S' && entroFine)
            fondo = inEntrambe(ctx, [&](Sezione s) {
                return fondo_log::dividi(s, fondo, "Fondo pensione", Dec::daIntero(2),
                                         "per Incentivo assunzioni art.1 D.L.76/2013");
            });
    }
    // 9. The productivity-bonus shares paid into the fund.
    std::vector<char> datiAnno(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipendentiW32(datiAnno.data(), anno, dipendente, 1, 1) ==
        0) {
        char altre[7];
        Dec::daIntero(0).salva(altre, 7);
        const int32_t assunzione = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
        fnSommaQuotaFondoPremiBuste(anno, mese, mese, dipendente, genere, numero, 0, &assunzione,
                                    altre);
        const Dec sCorrente = ctx->datiSBuste != nullptr
                                  ? pds::dec(ctx->datiSBuste, sb::SB_FONDO_PENSIONE_SGRAVATO)
                                  : Dec{};
        fondo = inEntrambe(ctx, [&](Sezione s) {
            Dec q = fondo_log::copia(s, pds::dec(datiAnno.data(), da::DA_QUOTA_FONDO_PREMI),
                                     "Numerica");
            q = fondo_log::piu(s, q, "Numerica", Dec::carica(altre, 7), "Buste non aggiornate");
            q = fondo_log::piu(s, q, "Quota premi", sCorrente, "Busta in elaborazione");
            return fondo_log::meno(s, fondo, "Fondo pensione", q,
                                   "Quota su fondo pens. premi di risultato");
        });
    }
    // 10. The fund the exemptions took off.
    const Dec esonerato =
        (fondoEsonerato != nullptr ? Dec::carica(fondoEsonerato, 7) : Dec{}) +
        (fondoEsoneratoAnno != nullptr ? Dec::carica(fondoEsoneratoAnno, 7) : Dec{});
    if (!fondo.zero() && !esonerato.zero()) {
        const std::string etichetta = fnEtichettaFondoEsonerato(
            ctx, conSupplementari ? supplementari.data() : nullptr, false);
        fondo = inEntrambe(ctx, [&](Sezione s) {
            return fondo_log::meno(s, fondo, "Fondo pensione", esonerato, etichetta.c_str());
        });
    }
    fondo = fondo_log::nonNegativo(fondo);
    // 11. The net TFR: less the fund, the TFR paid to the INPS treasury fund and what the year's
    // earlier payslips accrued.
    char tesoreria[7];
    fnSommaFondoAltriDatiBuste(anno, 1, mese, dipendente, genere, numero, -1,
                               pds::data(busta, bu::BU_DATA_ASSUNZIONE), tesoreria);
    const Dec tfrInps =
        Dec::carica(tesoreria, 7) + pds::dec(altriDati, ab::AB_IMPORTO_CIG_STRAORDINARIA);
    auto netto = [&](Sezione s) {
        Dec n = fondo_log::meno(s, lordo, "TFR lordo", fondo, "Fondo pensione annuo");
        if (!tfrInps.zero()) n = fondo_log::meno(s, n, "TFR", tfrInps, "TFR c/INPS annuo");
        return fondo_log::meno(s, n, "TFR", progressivoTfr, "TFR progressivo");
    };
    Dec n = netto(Sezione{ctx, SEZIONE_LOG_TFR_ANNO});
    const Sezione s96{ctx, SEZIONE_LOG_TFR_ANNO_NETTO};
    fondo_log::copia(s96, netto(s96), "TFR Netto");
    if (n > Dec{}) {
        // 12.
        pds::setDec(busta, bu::BU_DIVISORE_QUOTE, n);
        calclog::rollback_trans_log(log, SEZIONE_LOG_TFR_ANNO);
    } else {
        // 13. The fund contributions on the TFR the year cannot pay.
        calclog::commit_trans_log(log, SEZIONE_LOG_TFR_ANNO);
        pds::setDec(busta, bu::BU_DIVISORE_QUOTE, Dec{});
        const Sezione s{ctx, SEZIONE_LOG_TFR_ANNO};
        n = fondo_log::copia(s, -n, "TFR netto");
        const FondiPensioneContesto& t = ctx->fondiPensione;
        const Dec azienda = Dec::carica(t.aziendaFondo[2], 7);
        const Dec personale = pds::dec(anagrafica, dip::DIP_ALIQUOTA_FONDO);
        const Dec dipendenteT = Dec::carica(t.dipendenteFondo[2], 7);
        if (t.modoFondo3 == 'F') {
            n = fondo_log::meno(s, n, "TFR netto", azienda,
                                "Contributo fondo pensione azienda su TFR netto");
            n = fondo_log::meno(s, n, "TFR netto", personale.zero() ? dipendenteT : personale,
                                "Contributo fondo pensione dipendente su TFR netto");
        } else {
            const Dec prima = n;
            if (!azienda.zero())
                n = fondo_log::meno(
                    s, n, "TFR netto",
                    fondo_log::perc(s, prima, "TFR netto", azienda,
                                    "% importo azienda da tabella sviluppo fondo pensioni"),
                    "Contributo fondo pensione azienda su TFR netto");
            const Dec p = personale.zero() ? dipendenteT : personale;
            if (!p.zero())
                n = fondo_log::meno(
                    s, n, "TFR netto",
                    fondo_log::perc(s, prima, "TFR netto", p,
                                    personale.zero()
                                        ? "% importo dipendente da tabella sviluppo fondo pensioni"
                                        : "% TFR maturato"),
                    "Contributo fondo pensione dipendente su TFR netto");
        }
        // 14.
        pds::setDec(altriDati, ab::AB_TFR_NETTO_FONDO, fondo_log::nonNegativo(n));
    }
    // 15. A negative figure left on the month's previous payslip is cleared.
    if (numero > 0) {
        std::vector<char> precedente(DIMENSIONE, '\0');
        std::memcpy(precedente.data(), busta, static_cast<std::size_t>(bu::BU_NUMERO.fine()));
        pds::setIntero(precedente.data(), bu::BU_NUMERO, numero - 1);
        std::vector<char> altri(DIMENSIONE, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(precedente.data(), altri.data(), lf::MODO_LEGGI, 1) ==
                0 &&
            pds::dec(altri.data(), ab::AB_TFR_NETTO_FONDO) < Dec{}) {
            pds::setDec(altri.data(), ab::AB_TFR_NETTO_FONDO, Dec{});
            lf::fnLAVAccessoAltriDatiBustaW32(precedente.data(), altri.data(), lf::MODO_SCRIVI, 1);
        }
    }
    return 0;
}

}  // namespace kal::payslip
