#include "payslip_engine/imposta/tassazione_produttivita.hpp"

#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_voci_legge.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/ritenute_inps_importo.hpp"
#include "payslip_engine/imposta/fonti_detassazione.hpp"
#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/aliquota_detassazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {
// The calculation-log section of the payslip's detaxable amount.
constexpr int SEZIONE_LOG_DETASSABILE = 13;
}  // namespace

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace di = pds::dip;

constexpr const char* ARCHIVIO_CAUSA = "/usr/pag/base/causa";
constexpr int DIMENSIONE_CAUSA = 32;

// The detaxed amounts of the employee's earlier payslips of the year not yet carried onto the
// numeric sheet (what each one took off its base, other data 1700): the carried ones are in the
// sheet's figure.
struct DetassatoAnno {
    Dec totale;
};
int sommaDetassato(char* letta, void* dati) {
    if (pds::lettera(letta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 1;
    auto* s = static_cast<DetassatoAnno*>(dati);
    char altri[2048] = {};
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(letta, altri, 1, 0) != 0) return 3;
    s->totale += pds::dec(altri, ab::AB_IMPONIBILE_IRPEF_L208);
    return 1;
}

// 1 when the archive of the payslips cannot be read (told).
int detassatoBustePrecedenti(const char* busta, Dec& totale) {
    DetassatoAnno s{};
    const int esito = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, sommaDetassato, &s);
    if (esito < 0) {
        sbErroreAperturaArchivio("buste", isam::get_iserrno());
        return 1;
    }
    totale = s.totale;
    return 0;
}

// The adjustment payslip's search among the year's payslips: an additional payslip of the month
// not taken as base ends it; a payslip of the same employment (the same hiring date) is found.
struct BustaConguaglioAnno {
    const char* busta;
    bool conguaglio;
    bool trovata = false;
};
int fnCercaBustaConguaglioAnno(char* letta, void* dati) {
    auto* r = static_cast<BustaConguaglioAnno*>(dati);
    if (pds::lettera(letta, bu::BU_GENERE) == 'A' && pds::lettera(letta, bu::BU_BASE_N) != 'N' &&
        pds::intero(letta, bu::BU_MESE) == pds::intero(r->busta, bu::BU_MESE))
        return 2;
    if (r->conguaglio &&
        pds::data(letta, bu::BU_DATA_ASSUNZIONE) == pds::data(r->busta, bu::BU_DATA_ASSUNZIONE)) {
        r->trovata = true;
    }
    return 1;
}

// A payslip whose year's detaxed amount starts from the numeric sheet: one that does not carry the
// adjustment, or whose adjustment takes the month's tax as the company's option says, a 13th-month
// payslip, or the deferred adjustment of January or February.
bool partiDallaScheda(const CalcoloBustaContext* ctx, const char* busta) {
    const char opzione = pds::lettera(ctx->recordDitta, pds::ditte::DT_CONGUAGLIO_AGGIUNTIVE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    return pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C' || opzione == 'N' ||
           (opzione == 'S' && pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2) == '3') ||
           (pds::lettera(busta, bu::BU_GENERE) == 'A' &&
            pds::lettera(busta, bu::BU_BASE_N) == 'T') ||
           ((mese == 1 || mese == 2) &&
            mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO));
}

}  // namespace

int fnProporzionaGiorniLavorati(int /*sezioneLog*/, CalcoloBustaContext* ctx, const char* busta,
                                char* importo, int modo) {
    Dec a = leggi(importo);
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> letta;
    if (modo == 1) {
        // A fixed-amount payslip only follows the part-time percentage.
        if (pds::lettera(busta, bu::BU_PART_TIME) == 'P') {
            scrivi(importo, Dec::dividi(a * pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME),
                                        Dec::daIntero(100)));
            return 0;
        }
        letta.assign(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoAnagraficaDipendentiW32(
                letta.data(), pds::intero(busta, bu::BU_ANNO),
                pds::intero(busta, bu::BU_DIPENDENTE), 1, 0) != 0)
            return 0;
        anagrafica = letta.data();
    }
    const char tipoPaga = pds::lettera(anagrafica, di::DIP_CLASSE_ORARIO);
    const Dec orario = pds::dec(anagrafica, di::DIP_ORE_TEMPO_PIENO);
    const Dec giornaliero = pds::dec(anagrafica, di::DIP_ORE_MENSILI);
    // The amount over a divisor times the time worked; a master without the divisor leaves the
    // amount as it is rather than bringing it to zero.
    const auto proporziona = [&](Dec divisore, Dec tempo) {
        if (!divisore.zero()) scrivi(importo, Dec::dividi(a, divisore) * tempo);
    };
    if (modo == 0 && tipoPaga != '1' && tipoPaga != '2') {
        const Dec fissa = pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE);
        const bool fisso =
            !fissa.zero() && (ctx->tabelle.codiceRetribuzioneQualifica[1] == '2' ||
                              pds::lettera(anagrafica, di::DIP_FLAG_PART_TIME) == 'S');
        if (fisso) {
            const int anno = pds::intero(busta, bu::BU_ANNO);
            const int mese = pds::intero(busta, bu::BU_MESE);
            const bool meseParziale =
                fnDataInAnnoMese(pds::posto(busta, bu::BU_DATA_CESSAZIONE), anno, mese) == 1 ||
                fnDataInAnnoMese(pds::posto(anagrafica, di::DIP_DATA_ASSUNZIONE), anno, mese) == 1;
            proporziona(orario, meseParziale ? pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) : fissa);
            return 0;
        }
    }
    const Dec giorni = Dec::daIntero(pds::intero(busta, bu::BU_GIORNI));
    switch (tipoPaga) {
        case '1':
            proporziona(orario, pds::dec(busta, bu::BU_ORE_LAVORATE));
            break;
        case '2':
            proporziona(giornaliero, giorni);
            break;
        case '3':
            switch (pds::lettera(anagrafica, di::DIP_MODO_RIPROPORZIONE)) {
                case ' ':
                case '\0':
                case 'N':
                    proporziona(giornaliero, giorni);
                    break;
                case 'R':
                    proporziona(giornaliero, pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE));
                    break;
                case 'S':
                    if (pds::dec(busta, bu::BU_GG_ORE_RETRIBUITE) < giornaliero)
                        proporziona(giornaliero, giorni);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    return 0;
}

Dec fnLimiteDetassabileAnno(int anno, bool aumentato, bool annullaAumento) {
    if (anno < 2008) return Dec{};
    if (anno == 2008) return Dec::daIntero(3000);
    if (anno <= 2011) return Dec::daIntero(6000);
    if (anno <= 2013) return Dec::daIntero(2500);
    if (anno == 2014) return Dec::daIntero(3000);
    if (anno == 2015) return Dec::daIntero(2000);
    if (anno == 2016) return Dec::daIntero(aumentato ? 2500 : 2000);
    return Dec::daIntero(aumentato && !annullaAumento ? 4000 : 3000);
}

int sbRevisioneDetassazioneConguaglio(CalcoloBustaContext* ctx, const char* limite,
                                      const char* rapporti, char* usato) {
    const char* busta = ctx->recordBusta;
    // The adjustment of the year before settles that year: this payslip's pay is of its own year.
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (((mese == 1 || mese == 2) &&
         mese == pds::intero(ctx->recordDitta, pds::ditte::DT_MESE_CONGUAGLIO)) ||
        ctx->tipoConguaglio == 5)
        return 0;
    // What the earlier employments and the month's payslips joining the adjustment detaxed, and
    // what the year's payslips detaxed, counted again item by item within the rest of the ceiling.
    char at[7], ax[7];
    sbImponibileDetassazioneBusteAggiuntiveMese(busta, at, ax);
    const Dec altrove = leggi(rapporti) + leggi(at);
    char spazio[7], anno[7];
    scrivi(spazio, leggi(limite) - altrove);
    if (fnImponibileDetassazioneBusteAnno(ctx, busta, anno, nullptr, spazio) != 0) return 1;
    scrivi(usato, altrove + leggi(anno));
    return 0;
}

int sbTassazioneAgevolataProduttivita(CalcoloBustaContext* ctx, char* altriDati) {
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    pds::setDec(altriDati, ab::AB_PRODUTTIVITA_ORDINARIA, Dec{});
    pds::setDec(altriDati, ab::AB_IMPONIBILE_IRPEF_L208, Dec{});
    pds::setDec(altriDati, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA, Dec{});
    if (pds::lettera(anagrafica, di::DIP_RECUPERI_L) != 'S') return 0;

    // The payslip's detaxable amount.
    Dec z;
    bool trovata = false;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        if (personalizzazione(r, "STRSOS") || personalizzazione(r, "SUPSOS")) continue;
        if (lettera(r, rcb::RCB_CODICE_FISCALE) != '1') continue;
        char definizione[DIMENSIONE_RECORD] = {};
        if (labor::svc4::LeggiArchivioLire_Euro(codiceRiga(ctx, n), 0, DIMENSIONE_CAUSA,
                                                ARCHIVIO_CAUSA, definizione, 1) != 1)
            continue;
        const char tipo = lettera(r, rcb::RCB_TIPO);
        if (fnCausaleDetassazione(busta, definizione, tipo) == 0) continue;
        trovata = true;
        Dec a;
        if (personalizzazione(r, "DETASS")) {
            if (unita(r) == 'H') a = quantita(r) * pds::dec(busta, bu::BU_PAGA_ORARIA);
            else if (unita(r) == 'G') a = quantita(r) * pds::dec(busta, bu::BU_PAGA_GIORNALIERA);
        } else if (personalizzazione(r, "MAGDET") && lettera(r, rcb::RCB_MAGGIORAZIONE) != 'S') {
            const Dec base = unitario(r) * quantita(r);
            a = base + perc(base, percentualeRiga(r));
        } else {
            a = importo(r);
        }
        char valore[7];
        scrivi(valore, a);
        if (tipo == 'T')
            fnProporzionaGiorniLavorati(SEZIONE_LOG_DETASSABILE, ctx, ctx->recordBusta, valore, 0);
        // The row's amount net of the employee's INPS on it, at the payslip's employee rate, with
        // the entity rates of the payslip's other data.
        sbRitenuteINPSImporto(SEZIONE_LOG_DETASSABILE, lettera(r, rcb::RCB_CODICE_PREVIDENZIALE),
                              valore, nullptr, pds::posto(busta, bu::BU_ALIQUOTA), ctx,
                              ctx->altriDatiBusta);
        Dec netto = leggi(valore);
        if (pds::lettera(anagrafica, di::DIP_RIDUZIONE_28_PRODUTTIVITA) == 'S' &&
            lettera(r, rcb::RCB_BYTE_213) == 'D')
            netto -= perc(netto, Dec::daIntero(28));
        z += netto;
    }
    if (!trovata) return 0;

    if (pds::lettera(altriDati, ab::AB_TASSAZIONE_ORDINARIA) == 'S') {
        pds::setDec(altriDati, ab::AB_PRODUTTIVITA_ORDINARIA, z);
        return 0;
    }

    // The employee's records of the year: without them nothing is detaxed.
    const int annoAnagrafica = pds::intero(anagrafica, di::DIP_ANNO);
    const int dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    char scheda[DIMENSIONE_RECORD] = {};
    std::vector<char> supplementari(DIMENSIONE_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, annoAnagrafica, dipendente, 1, 0) !=
            0 ||
        labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(
            supplementari.data(), annoAnagrafica, dipendente, 1, 0) != 0)
        return 0;

    // What the year has already detaxed: the numeric sheet's figure with the previous December's
    // (unless the adjustment found its payslip of the employment), the earlier payslips not yet
    // carried onto the sheet, the previous employments.
    BustaConguaglioAnno ricerca{busta, pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C',
                                false};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        pds::intero(busta, bu::BU_MESE), pds::lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, fnCercaBustaConguaglioAnno, &ricerca);
    Dec x;
    if (!ricerca.trovata && partiDallaScheda(ctx, busta))
        x = pds::dec(supplementari.data(), pds::dipa::DA_IMPONIBILE_SOSTITUTIVA) +
            pds::dec(supplementari.data(), pds::dipa::DA_IMPONIBILE_SOSTITUTIVA_DIC_PREC);
    Dec bustePrecedenti;
    if (detassatoBustePrecedenti(busta, bustePrecedenti) != 0) return 0;
    x += bustePrecedenti;
    // For an employee whose productivity items count 28 % less, the year's items of that kind
    // (from July, paid without the substitute tax, net of the employee's INPS) count so.
    if (pds::lettera(anagrafica, di::DIP_RIDUZIONE_28_PRODUTTIVITA) == 'S') {
        char ridotte[7];
        sbTotaleCausaliDetassabili(ctx, ridotte, -1);
        x -= perc(leggi(ridotte), Dec::daIntero(28));
    }
    char rapporti[7];
    scrivi(rapporti, Dec{});
    labor::svc5::StrutturaArchDipPrec precedenti;
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(
            &precedenti, "pag", pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA), scheda) == 0 &&
        labor::svc5::fnSommaCampiArchivioDipPREC_W32(&precedenti) > 0)
        std::memcpy(rapporti, precedenti.ImponibileDetassato, 7);
    x += leggi(rapporti);

    const int anno = pds::intero(busta, bu::BU_ANNO);
    char limite[7], usato[7];
    scrivi(limite, fnLimiteDetassabileAnno(
                       anno, pds::lettera(anagrafica, di::DIP_LIMITE_PRODUTTIVITA_AUMENTATO) == 'S',
                       pds::lettera(anagrafica, di::DIP_FLAG_1617) == 'S'));
    scrivi(usato, x);
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C' &&
        pds::lettera(altriDati, ab::AB_RECUPERO_L) != 'X') {
        if (sbRevisioneDetassazioneConguaglio(ctx, limite, rapporti, usato) != 0) return 1;
    }
    const Dec c = leggi(limite);
    x = leggi(usato);
    if (x >= c) return 0;
    const Dec residuo = c - x;
    const Dec detassato = z < residuo ? z : residuo;
    pds::setDec(altriDati, ab::AB_IMPONIBILE_IRPEF_L208, detassato);

    char aliquota[7];
    if (labor::svc5::fnGetAliquotaDetassazioneW32(anno, aliquota) == 1)
        pds::setDec(altriDati, ab::AB_IMPOSTA_SOSTITUTIVA_PRODUTTIVITA,
                    arrotonda(perc(detassato, leggi(aliquota)), 0));

    sbMenoImponibileIRPEF(ctx, altriDati, ab::AB_IMPONIBILE_IRPEF_L208);

    const Dec decimo = Dec::daScalato(Dec::SCALA / 10);
    const Dec base = pds::dec(busta, bu::BU_IMPONIBILE_IRPEF);
    if (base < decimo) {
        if (base < Dec{}) scrivi(ctx->imposta.imponibileIRPEFNegativo, -base);
        pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF, Dec{});
    }
    if (leggi(ctx->imposta.imponibileIRPEFCalcolo) < decimo)
        scrivi(ctx->imposta.imponibileIRPEFCalcolo, Dec{});
    return 0;
}

}  // namespace kal::payslip
