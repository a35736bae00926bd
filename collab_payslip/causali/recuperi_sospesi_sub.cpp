#include "collab_payslip/causali/recuperi_sospesi_sub.hpp"

#include <vector>

#include "collab_payslip/causali/buste_precedenti_sub.hpp"
#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/righe_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/dipd.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sdd = pds::sub_dipd;
namespace ns = pds::sub_numerica;
namespace rcb = pds::riga_causale_busta;

constexpr int LETTURA = 1, SCRITTURA = 3;

// One item's plan in the other data: the plan's start and length, and the item's figures (each
// field with the index of the item in its run).
struct PianoSospeso {
    std::string_view voce;
    const pds::Campo &anno, &mese, &rate;
    const pds::Campo& totale;
    const pds::Campo& rata;
    const pds::Campo& recuperato;
    int indice;
    const pds::Campo& rettificato;
    int indiceRettificato;
};

const PianoSospeso piani[] = {
    {"IRPSOS", sdd::SDD_SOSPESI_ANNO_INIZIO, sdd::SDD_SOSPESI_MESE_INIZIO, sdd::SDD_SOSPESI_RATE,
     sdd::SDD_TOTALE_SOSPESO, sdd::SDD_RATA_SOSPESO, sdd::SDD_RECUPERATO_SOSPESO, 0,
     sdd::SDD_RETTIFICATO_IRPEF_SOSPESO, 0},
    {"REGSOS", sdd::SDD_SOSPESI_ANNO_INIZIO, sdd::SDD_SOSPESI_MESE_INIZIO, sdd::SDD_SOSPESI_RATE,
     sdd::SDD_TOTALE_SOSPESO, sdd::SDD_RATA_SOSPESO, sdd::SDD_RECUPERATO_SOSPESO, 1,
     sdd::SDD_RETTIFICATO_SOSPESO, 0},
    {"COMSOS", sdd::SDD_SOSPESI_ANNO_INIZIO, sdd::SDD_SOSPESI_MESE_INIZIO, sdd::SDD_SOSPESI_RATE,
     sdd::SDD_TOTALE_SOSPESO, sdd::SDD_RATA_SOSPESO, sdd::SDD_RECUPERATO_SOSPESO, 2,
     sdd::SDD_RETTIFICATO_SOSPESO, 1},
    {"ACCSOS", sdd::SDD_SOSPESI_ANNO_INIZIO, sdd::SDD_SOSPESI_MESE_INIZIO, sdd::SDD_SOSPESI_RATE,
     sdd::SDD_TOTALE_SOSPESO, sdd::SDD_RATA_SOSPESO, sdd::SDD_RECUPERATO_SOSPESO, 3,
     sdd::SDD_RETTIFICATO_SOSPESO, 2},
    {"INPSOS", sdd::SDD_INPS_SOSPESO_ANNO_INIZIO, sdd::SDD_INPS_SOSPESO_MESE_INIZIO,
     sdd::SDD_INPS_SOSPESO_RATE, sdd::SDD_INPS_TOTALE_SOSPESO, sdd::SDD_INPS_RATA_SOSPESO,
     sdd::SDD_INPS_RECUPERATO_SOSPESO, 0, sdd::SDD_RETTIFICATO_SOSPESO, 3},
    {"ALTSOS", sdd::SDD_ALTRI_SOSPESI_ANNO_INIZIO, sdd::SDD_ALTRI_SOSPESI_MESE_INIZIO,
     sdd::SDD_ALTRI_SOSPESI_RATE, sdd::SDD_ALTRI_TOTALE_SOSPESO, sdd::SDD_ALTRI_RATA_SOSPESO,
     sdd::SDD_ALTRI_RECUPERATO_SOSPESO, 0, sdd::SDD_RETTIFICATO_SOSPESO, 4},
};

// The other withholdings take the adjusted total only when the master asks for both the
// suspension and its adjustment; every other item always may.
bool fnUsaTotaleRettificatoSospesoSub(const PianoSospeso& p, const char* anagrafica) {
    return p.voce != "ALTSOS" || (pds::lettera(anagrafica, sd::SD_IRPEF_SOSPESA) == 'S' &&
                                  pds::lettera(anagrafica, sd::SD_SOSPENSIONE_DA_POSIZIONE) == 'S');
}

// The months counted from year 0, so that a plan runs across December.
int mesiAssoluti(int anno, int mese) {
    return anno * 12 + mese - 1;
}

// The instalment of the month of one item into `importo` (zero outside the plan): true when its
// row is to be set, false when nothing was suspended (the row keeps what it has). `modificati`
// becomes true when the instalment was worked out now into the other data.
bool sbRataRitenutaSospesaSub(const PianoSospeso& p, char* altri, const char* anagrafica,
                              int mesePagato, Dec& importo, bool& modificati) {
    const Dec sospeso = pds::dec(altri, p.totale, p.indice);
    if (sospeso.zero()) return false;
    importo = Dec{};
    const int rate = pds::intero(altri, p.rate);
    const int inizio = mesiAssoluti(pds::intero(altri, p.anno), pds::intero(altri, p.mese));
    if (rate <= 0 || mesePagato < inizio || mesePagato > inizio + rate - 1) return true;
    Dec rata = pds::dec(altri, p.rata, p.indice);
    if (rata.zero()) {
        const Dec percentuale = pds::dec(altri, sdd::SDD_PERCENTUALE_RETTIFICA_SOSPESI);
        Dec rettificato;
        if (!percentuale.zero() && fnUsaTotaleRettificatoSospesoSub(p, anagrafica))
            rettificato = fnPercentualeSub(sospeso, percentuale);
        pds::setDec(altri, p.rettificato, rettificato, p.indiceRettificato);
        rata = fnArrotondatoSub(
            Dec::dividi(rettificato.zero() ? sospeso : rettificato, Dec::daIntero(rate)), 0);
        pds::setDec(altri, p.rata, rata, p.indice);
        modificati = true;
    }
    const Dec rettificato = pds::dec(altri, p.rettificato, p.indiceRettificato);
    const Dec totale = rettificato.zero() ? sospeso : rettificato;
    const Dec recuperato = pds::dec(altri, p.recuperato, p.indice);
    importo = recuperato + rata > totale ? totale - recuperato : rata;
    if (importo.segno() < 0) importo = Dec{};
    return true;
}

// One flat-rate tax of the numeric sheet's plan.
struct ImpostaForfetaria {
    std::string_view voce;
    const pds::Campo &rata, &totale, &recuperato;
};

const ImpostaForfetaria forfetarie[] = {
    {"IRPFOR", ns::NS_IRPEF_FORFETARIA_RATA, ns::NS_IRPEF_FORFETARIA_TOTALE,
     ns::NS_IRPEF_FORFETARIA_RECUPERATA},
    {"REGFOR", ns::NS_REGIONALE_FORFETARIA_RATA, ns::NS_REGIONALE_FORFETARIA_TOTALE,
     ns::NS_REGIONALE_FORFETARIA_RECUPERATA},
    {"COMFOR", ns::NS_COMUNALE_FORFETARIA_RATA, ns::NS_COMUNALE_FORFETARIA_TOTALE,
     ns::NS_COMUNALE_FORFETARIA_RECUPERATA},
    {"ACCFOR", ns::NS_ACCONTO_FORFETARIO_RATA, ns::NS_ACCONTO_FORFETARIO_TOTALE,
     ns::NS_ACCONTO_FORFETARIO_RECUPERATO},
    {"IALFOR", ns::NS_ALTRA_FORFETARIA_RATA, ns::NS_ALTRA_FORFETARIA_TOTALE,
     ns::NS_ALTRA_FORFETARIA_RECUPERATA},
};

// The instalment of the month of one flat-rate tax into `importo` (zero outside the plan): true
// when its row is to be set, false when there is nothing to recover (the row keeps what it has).
bool sbRataImpostaForfetariaSub(const ImpostaForfetaria& f, const char* scheda, const char* busta,
                                Dec& importo) {
    const Dec totale = pds::dec(scheda, f.totale);
    const Dec recuperato = pds::dec(scheda, f.recuperato);
    if (totale.zero() || recuperato.parteIntera() >= totale.parteIntera()) return false;
    importo = Dec{};
    if (pds::lettera(busta, sb::SB_FINE_COLLABORAZIONE) == 'S') {
        importo = totale - recuperato;
        return true;
    }
    const int inizio = pds::intero(scheda, ns::NS_FORFETARIE_MESE_INIZIO);
    const int rate = pds::intero(scheda, ns::NS_FORFETARIE_RATE);
    if (inizio <= 0 || rate <= 0) return true;
    const int anno = pds::intero(busta, sb::SB_ANNO), mese = pds::intero(busta, sb::SB_MESE);
    const int primo = mesiAssoluti(anno, inizio), ultimo = primo + rate - 1;
    const int pagato = mesiAssoluti(anno, mese);
    if (pagato < primo || pagato > ultimo) return true;
    // The plan's last month (by the month alone) takes what remains.
    if (mese == ultimo % 12 + 1) {
        Dec precedenti;
        if (!fnTotaleVoceBustePrecedenti(busta, precedenti, f.voce)) return false;
        importo = totale - recuperato - precedenti;
    } else {
        importo = pds::dec(scheda, f.rata);
    }
    if (importo.segno() < 0) importo = Dec{};
    return true;
}

}  // namespace

bool fnTotaleVoceBustePrecedenti(const char* busta, Dec& totale, std::string_view voce) {
    const std::string_view classi[] = {voce};
    bool letti = true;
    const bool aperto = sbScorriBustePrecedentiSub(busta, [&](const char* x) {
        if (pds::lettera(x, sb::SB_GENERE) != 'B' || pds::lettera(x, sb::SB_AGGIORNATA) == 'S')
            return true;
        letti = fnImportoCausaliBustaRegistrataSub(x, classi, true, totale);
        return letti;
    });
    return aperto && letti;
}

void sbImpostaRigaRimborsoForfetarioSub(CalcoloBustaSubContext* ctx, std::string_view voce,
                                        Dec importo) {
    int n = -1;
    for (int k = 0; k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0 && n < 0; ++k)
        if (personalizzazioneE(ctx->righe[k], voce) &&
            pds::lettera(ctx->righe[k], rcb::RCB_SEGNO) != '+')
            n = k;
    if (n < 0) n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    fnEliminaRigaCausaleSub(ctx, n);
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (!importo.zero() &&
        fnLeggiCausalePersonalizzazioneTipoSub(voce, '-', definizione.data()) == 1) {
        sbIntestaRigaCausaleSub(ctx, n, definizione.data());
        char* riga = ctx->righe[n];
        const Dec arrotondato = fnArrotondatoSub(importo, 0);
        pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, arrotondato);
        pds::setDec(riga, rcb::RCB_IMPORTO, arrotondato);
        *pds::posto(riga, rcb::RCB_BLOCCATA) = 1;
    }
    sbCompattaRigheCausaliSub(ctx);
}

void sbRecuperoRitenuteSospeseSub(CalcoloBustaSubContext* ctx, const char* busta) {
    if (pds::lettera(busta, sb::SB_GENERE) != 'B' || pds::intero(busta, sb::SB_NUMERO) != 0) return;
    const int anno = pds::intero(busta, sb::SB_ANNO);
    const int collaboratore = pds::intero(busta, sb::SB_COLLABORATORE);
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, collaboratore,
                                                         LETTURA, 1) != 0)
        return;
    const int mesePagato = mesiAssoluti(anno, pds::intero(busta, sb::SB_MESE));
    bool modificati = false;
    for (const PianoSospeso& p : piani) {
        Dec importo;
        if (sbRataRitenutaSospesaSub(p, altri.data(), ctx->anagrafica, mesePagato, importo,
                                     modificati))
            sbImpostaRigaRimborsoForfetarioSub(ctx, p.voce, importo);
    }
    if (modificati)
        labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri.data(), anno, collaboratore,
                                                         SCRITTURA, 1);
}

void sbRecuperoImposteForfetarieSub(CalcoloBustaSubContext* ctx, const char* busta) {
    if (pds::lettera(busta, sb::SB_GENERE) != 'B' || pds::intero(busta, sb::SB_NUMERO) != 0) return;
    std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(busta, sb::SB_ANNO),
            pds::intero(busta, sb::SB_COLLABORATORE), LETTURA, 1) != 0)
        return;
    for (const ImpostaForfetaria& f : forfetarie) {
        Dec importo;
        if (sbRataImpostaForfetariaSub(f, scheda.data(), busta, importo))
            sbImpostaRigaRimborsoForfetarioSub(ctx, f.voce, importo);
    }
}

}  // namespace kal::collab
