#include "collab_payslip/contributi/inail_sub.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/mesi_detrazione_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/inail.hpp"
#include "platform/descriptors/sub/abuste.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/contratt.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/contratti_collaborazione.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"
#include "platform/labor/tassi_inail.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace co = pds::contratt;
namespace ns = pds::sub_numerica;
namespace in = pds::inail;

constexpr int SEZIONE_PREMIO = 4;
constexpr int SEZIONE_IMPONIBILE = 5;
constexpr const char* TABELLA_INAIL = "/usr/sub/base/inail";

using Mesi = std::array<Dec, 12>;

// The 1 % surcharge every INAIL premium carries.
Dec conAddizionale(Dec premio) {
    return premio + fnPercentualeSub(premio, Dec::daIntero(1));
}

// The payslip's share of the INAIL taxable of month k (0 January).
struct CampoMese {
    const pds::Campo& campo;
    int indice;
};
CampoMese quotaMese(int k) {
    static const pds::Campo* const ultimi[] = {
        &sb::SB_QUOTA_INAIL_SETTEMBRE, &sb::SB_QUOTA_INAIL_OTTOBRE, &sb::SB_QUOTA_INAIL_NOVEMBRE,
        &sb::SB_QUOTA_INAIL_DICEMBRE};
    if (k < 8) return {sb::SB_QUOTA_INAIL_GENNAIO_AGOSTO, k};
    return {*ultimi[k - 8], 0};
}
Dec quota(const char* b, int k) {
    const CampoMese c = quotaMese(k);
    return pds::dec(b, c.campo, c.indice);
}
void impostaQuota(char* b, int k, Dec v) {
    const CampoMese c = quotaMese(k);
    pds::setDec(b, c.campo, v, c.indice);
}

// The month shares and the four month columns of the payslip cleared.
void azzeraMesi(char* b) {
    for (int k = 0; k < 12; ++k) {
        impostaQuota(b, k, Dec{});
        pds::setDec(b, sb::SB_TOTALE_INAIL_MESE, Dec{}, k);
        pds::setDec(b, sb::SB_TOTALE_INAIL_MESE_LIMITATO, Dec{}, k);
        pds::setDec(b, sb::SB_PERCENTUALE_INAIL_MESE, Dec{}, k);
        pds::setDec(b, sb::SB_IMPONIBILE_INAIL_MESE, Dec{}, k);
    }
}

// The month shares of the month's earlier payslips (a lower number, not on the numeric sheet)
// in the months this payslip also covers. An archive that cannot be opened is told and adds
// nothing.
void quoteBustePrecedenti(const CalcoloBustaSubContext* ctx, Mesi& precedenti) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: buste", buste.errore()));
        return;
    }
    const char* b = ctx->busta;
    char mesi[12], altri[12];
    sbMesiDetrazioneBustaSub(mesi, b);
    std::vector<char> r(static_cast<std::size_t>(buste.lunghezzaRecord()), '\0');
    const int anno = pds::intero(b, sb::SB_ANNO),
              collaboratore = pds::intero(b, sb::SB_COLLABORATORE);
    const int mese = pds::intero(b, sb::SB_MESE), numero = pds::intero(b, sb::SB_NUMERO);
    pds::setLettera(r.data(), sb::SB_TIPO, pds::lettera(b, sb::SB_TIPO));
    pds::setIntero(r.data(), sb::SB_ANNO, anno);
    pds::setIntero(r.data(), sb::SB_COLLABORATORE, collaboratore);
    pds::setIntero(r.data(), sb::SB_MESE, mese);
    pds::setLettera(r.data(), sb::SB_GENERE, pds::lettera(b, sb::SB_GENERE));
    pds::setIntero(r.data(), sb::SB_NUMERO, 0);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        const char* p = r.data();
        if (pds::lettera(p, sb::SB_TIPO) != 'B' || pds::intero(p, sb::SB_ANNO) != anno ||
            pds::intero(p, sb::SB_COLLABORATORE) != collaboratore ||
            pds::intero(p, sb::SB_MESE) != mese)
            break;
        if (pds::lettera(p, sb::SB_GENERE) != 'B' || pds::intero(p, sb::SB_NUMERO) >= numero ||
            pds::lettera(p, sb::SB_AGGIORNATA) == 'S')
            continue;
        sbMesiDetrazioneBustaSub(altri, p);
        for (int k = 0; k < 12; ++k)
            if (mesi[k] == 'X' && altri[k] == 'X') precedenti[k] += quota(p, k);
    }
}

// The collaborator's numeric sheet of the master's year into `numerica`; false when it cannot
// be read.
bool leggiNumerica(const CalcoloBustaSubContext* ctx, std::vector<char>& numerica) {
    numerica.assign(LUNGHEZZA_RECORD, '\0');
    return labor::files::fnLAVAccessoNumericaDipendentiW32(
               numerica.data(), pds::intero(ctx->anagrafica, pds::sub_dip::SD_ANNO),
               pds::intero(ctx->busta, sb::SB_COLLABORATORE), 1, 1) == 0;
}

// The earlier employments of the year: the INAIL taxable they had in each month, which counts in
// the month's total held within its bounds. All zero without any.
std::array<Dec, 12> inailRapportiPrecedenti(const CalcoloBustaSubContext* ctx,
                                            const char* numerica) {
    std::array<Dec, 12> mesi{};
    labor::svc5::StrutturaArchDipPrec s;
    labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&s);
    if (labor::svc5::fnImpostaStruttura_ArchDipPrecW32(&s, "sub", std::atoi(ctx->dittaTesto),
                                                       numerica) != 0)
        return mesi;
    s.OpzioneCollaboratori = 1;
    if (labor::svc5::fnSommaCampiArchivioDipPREC_W32(&s) <= 0) return mesi;
    for (int k = 0; k < 12; ++k)
        mesi[k] = Dec::carica(s.ImponibileInailMese[k], 7);
    return mesi;
}

void azzeraPremio(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    pds::setDec(b, sb::SB_BASE_PREMIO_INAIL, Dec{});
    pds::setDec(b, sb::SB_PREMIO_INAIL, Dec{});
    pds::setDec(b, sb::SB_RITENUTE_INAIL, Dec{});
    sbCancellaSezioneLog(ctx, SEZIONE_PREMIO);
    pds::setDec(b, sb::SB_ALIQUOTA_INAIL, Dec{});
}

// The premium of the payslip's INAIL taxable at the contract's or the tariff's rate, and the
// collaborator's share: the contract's own rate for him, or a third of the premium.
void premio(CalcoloBustaSubContext* ctx, const char* altriDati, const char* contratto) {
    char* b = ctx->busta;
    const int ditta = std::atoi(ctx->dittaTesto);
    const int tabella = pds::intero(b, sb::SB_CODICE_INAIL);
    pds::setDec(b, sb::SB_BASE_PREMIO_INAIL, pds::dec(b, sb::SB_IMPONIBILE_INAIL));
    std::vector<char> posizione;
    if (!fnLeggiPosizioneINAILSub(ditta, tabella, posizione)) return;
    const bool aliquoteProprie = pds::lettera(contratto, co::CO_ALIQUOTE_INAIL_PROPRIE) == 'S';
    if (aliquoteProprie) {
        pds::setDec(b, sb::SB_ALIQUOTA_INAIL, pds::dec(contratto, co::CO_ALIQUOTA_INAIL));
    } else {
        const int codice =
            altriDati == nullptr ? 0 : pds::intero(altriDati, pds::sub_abuste::SA_TARIFFA_INAIL);
        sbLeggiTassoINAIL(b, pds::intero(b, sb::SB_ANNO), codice, ditta, tabella,
                          pds::posto(b, sb::SB_ALIQUOTA_INAIL), nullptr, nullptr, nullptr,
                          labor::RIFERIMENTO_INAIL_MESE_BUSTA);
    }
    const Dec base = pds::dec(b, sb::SB_BASE_PREMIO_INAIL);
    const Dec mille = Dec::daIntero(1000);
    pds::setDec(b, sb::SB_PREMIO_INAIL,
                conAddizionale(Dec::dividi(base * pds::dec(b, sb::SB_ALIQUOTA_INAIL), mille)));
    sbCancellaSezioneLog(ctx, SEZIONE_PREMIO);
    if (aliquoteProprie) {
        const Dec quota =
            Dec::dividi(base * pds::dec(contratto, co::CO_ALIQUOTA_INAIL_COLLABORATORE), mille);
        sbImpostaLog(ctx, SEZIONE_PREMIO, "", b, sb::SB_RITENUTE_INAIL, quota,
                     "% INAIL c/collaboratore");
        sbSommaLog(ctx, SEZIONE_PREMIO, "", b, sb::SB_RITENUTE_INAIL,
                   fnPercentualeSub(quota, Dec::daIntero(1)), "Addizionale 1%");
    } else {
        sbImpostaLog(ctx, SEZIONE_PREMIO, "", b, sb::SB_RITENUTE_INAIL,
                     Dec::dividi(pds::dec(b, sb::SB_PREMIO_INAIL), Dec::daIntero(3)),
                     "Premio Infortuni INAIL / 3");
    }
    sbArrotondaLog(ctx, SEZIONE_PREMIO, "@", b, sb::SB_RITENUTE_INAIL, 0);
}

}  // namespace

bool fnLeggiPosizioneINAILSub(int ditta, int tabella, std::vector<char>& record) {
    isam::ArchivioAperto archivio(TABELLA_INAIL, 'r', 'm');
    if (!archivio) return false;
    record.assign(
        static_cast<std::size_t>(std::max(archivio.lunghezzaRecord(), in::tracciato.lunghezza)),
        '\0');
    pds::setLettera(record.data(), in::IN_TIPO, 'E');
    pds::setIntero(record.data(), in::IN_DITTA, ditta);
    pds::setIntero(record.data(), in::IN_TABELLA, tabella);
    pds::setIntero(record.data(), in::IN_NUMERO, 0);
    return archivio.leggiEsatto(record) == 0;
}

void sbLeggiTassoINAIL(const char* busta, int anno, int codice, int ditta, int tabella, char* tasso,
                       char* secondo, char* terzo, char* premio, int riferimento) {
    if (terzo != nullptr) Dec{}.salva(terzo, 7);
    labor::BustaInail b;
    if (busta != nullptr) {
        b.anno = pds::intero(busta, sb::SB_ANNO);
        b.mese = pds::intero(busta, sb::SB_MESE);
        b.imponibile = pds::dec(busta, sb::SB_IMPONIBILE_INAIL);
    }
    labor::sbTassiInailPosizione(busta == nullptr ? nullptr : TABELLA_INAIL, b, anno, codice, ditta,
                                 tabella, tasso, secondo, premio, riferimento);
}

bool sbImponibileINAILAziendaMeseSub(CalcoloBustaSubContext* ctx, const char* numerica,
                                     const Mesi& precedenti) {
    char* b = ctx->busta;
    azzeraMesi(b);
    ctx->tabellaINAILMesi = {};
    auto& t = ctx->tabellaINAILMesi;
    char mesi[12];
    sbMesiDetrazioneBustaSub(mesi, b);
    const int n = fnContaMesiSub(mesi);
    pds::setIntero(b, sb::SB_MESI_INAIL, n);
    const Dec parte =
        n == 0 ? Dec{} : Dec::dividi(pds::dec(b, sb::SB_IMPONIBILE_INAIL), Dec::daIntero(n));
    int ultimo = -1;
    for (int k = 0; k < 12; ++k) {
        if (mesi[k] != 'X') continue;
        t[k].quota = parte;
        t[k].totale = parte + precedenti[k];
        impostaQuota(b, k, parte);
        ultimo = k;
    }
    if (pds::lettera(b, sb::SB_CAUSALI_INAIL_ULTIMO_MESE) == 'S' && ultimo >= 0) {
        const Dec causali = ctx->totaleCausaliImponibilePrev;
        impostaQuota(b, ultimo, quota(b, ultimo) + causali);
        t[ultimo].quota += causali;
        t[ultimo].totale += causali;
    }
    const bool conPremio = pds::lettera(b, sb::SB_PRESENZA_219) == 'S';
    if (pds::lettera(b, sb::SB_PREVIDENZE_PRECEDENTI) == 'S') {
        const std::array<Dec, 12> altri = inailRapportiPrecedenti(ctx, numerica);
        for (int k = 0; k < 12; ++k)
            t[k].totale += altri[k];
    } else {
        const int mesiScheda = pds::intero(numerica, ns::NS_MESI_INAIL);
        const Dec scheda = mesiScheda == 0
                               ? Dec{}
                               : Dec::dividi(pds::dec(numerica, ns::NS_IMPONIBILE_INAIL),
                                             Dec::daIntero(mesiScheda));
        for (int k = 0; k < 12; ++k)
            if (pds::lettera(numerica, ns::NS_MESE_INAIL, k) == 'X' &&
                (conPremio || mesi[k] == 'X')) {
                t[k].quota += scheda;
                t[k].totale += scheda;
            }
    }
    // Each month's total held within the month's minimum and maximum: a twelfth of the yearly
    // ones, the first pair before the month of change, the second from it.
    const auto& tab = ctx->datiTabellaINAIL;
    const int anno = pds::intero(b, sb::SB_ANNO);
    const Dec dodici = Dec::daIntero(12), cento = Dec::daIntero(100);
    for (int k = 0; k < 12; ++k) {
        if (t[k].quota.zero()) continue;
        const bool primaCoppia =
            (ctx->indiceTabellaINAIL2 == -1 || anno <= ctx->indiceTabellaINAIL2) &&
            k < tab.meseCambio;
        const Dec massimo = Dec::dividi(primaCoppia ? tab.massimale1 : tab.massimale2, dodici);
        const Dec minimo = Dec::dividi(primaCoppia ? tab.minimale1 : tab.minimale2, dodici);
        // Without the year's bounds every month would be held at nothing and the payslip would
        // carry no INAIL at all: it is refused instead.
        if (massimo.segno() <= 0) {
            sbRifiutaCalcoloSub(ctx, fmt::format("Il minimale e il massimale INAIL dei "
                                                 "collaboratori dell'anno {} non sono presenti",
                                                 anno));
            return false;
        }
        t[k].limitato = t[k].totale <= minimo    ? minimo
                        : t[k].totale >= massimo ? massimo
                                                 : t[k].totale;
        t[k].percentuale = Dec::dividi(t[k].quota * cento, t[k].totale)
                               .arrotondatoA(Dec::daTesto("0.01").value_or(Dec{}),
                                             core::ModoArrotondamento::Difetto);
        t[k].azienda = fnPercentualeSub(t[k].limitato, t[k].percentuale);
        pds::setDec(b, sb::SB_TOTALE_INAIL_MESE, t[k].totale, k);
        pds::setDec(b, sb::SB_TOTALE_INAIL_MESE_LIMITATO, t[k].limitato, k);
        pds::setDec(b, sb::SB_PERCENTUALE_INAIL_MESE, t[k].percentuale, k);
        pds::setDec(b, sb::SB_IMPONIBILE_INAIL_MESE, t[k].azienda, k);
    }
    pds::setDec(b, sb::SB_IMPONIBILE_INAIL, Dec{});
    sbCancellaSezioneLog(ctx, SEZIONE_IMPONIBILE);
    Dec totaleMesi;
    for (int k = 0; k < 12; ++k) {
        totaleMesi += t[k].totale;
        if (!t[k].azienda.zero())
            sbSommaLog(ctx, SEZIONE_IMPONIBILE, "&", b, sb::SB_IMPONIBILE_INAIL, t[k].azienda,
                       fmt::format("Imponibile INAIL c/azienda mese {}", k + 1));
    }
    pds::setDec(b, sb::SB_TOTALE_MESI_INAIL, totaleMesi);
    sbArrotondaLog(ctx, SEZIONE_IMPONIBILE, "@", b, sb::SB_IMPONIBILE_INAIL, 1);
    return true;
}

void sbCalcolaINAILSub(CalcoloBustaSubContext* ctx, char* altriDati) {
    char* b = ctx->busta;
    pds::setDec(b, sb::SB_IMPONIBILE_INAIL, Dec{});
    sbCancellaSezioneLog(ctx, SEZIONE_IMPONIBILE);
    pds::setDec(b, sb::SB_BASE_PREMIO_INAIL, Dec{});
    pds::setDec(b, sb::SB_TOTALE_MESI_INAIL, Dec{});
    pds::setDec(b, sb::SB_RITENUTE_INAIL, Dec{});
    sbCancellaSezioneLog(ctx, SEZIONE_PREMIO);
    pds::setDec(b, sb::SB_ALIQUOTA_INAIL, Dec{});
    pds::setDec(b, sb::SB_PREMIO_INAIL, Dec{});
    Mesi precedenti{};
    std::vector<char> c(labor::stores::LUNGHEZZA_CONTRATTO, '\0');
    const int numero = pds::intero(b, sb::SB_NUMERO_CONTRATTO);
    if (numero == 0 ||
        labor::stores::fnLeggiContrattoCollaborazioneW32(pds::intero(b, sb::SB_ANNO_CONTRATTO),
                                                         pds::intero(b, sb::SB_COLLABORATORE),
                                                         numero, c.data(), 1) == 0 ||
        pds::lettera(c.data(), co::CO_INAIL) != 'S')
        return;
    const bool conPremio = pds::lettera(b, sb::SB_PRESENZA_219) == 'S';
    if (pds::intero(b, sb::SB_NUMERO) != 0 && !conPremio) quoteBustePrecedenti(ctx, precedenti);
    if (!pds::dec(b, sb::SB_IMPORTO_517).zero())
        sbCopiaLog(ctx, SEZIONE_IMPONIBILE, "&", b, sb::SB_IMPONIBILE_INAIL, b, sb::SB_IMPORTO_517);
    if (pds::lettera(b, sb::SB_CAUSALI_INAIL_ULTIMO_MESE) != 'S') {
        sbSommaLog(ctx, SEZIONE_IMPONIBILE, "&", b, sb::SB_IMPONIBILE_INAIL,
                   ctx->totaleCausaliImponibilePrev, "ImportoCausalePrev");
        if (pds::dec(b, sb::SB_IMPONIBILE_INAIL).segno() < 0) {
            pds::setDec(b, sb::SB_IMPONIBILE_INAIL, Dec{});
            sbCancellaSezioneLog(ctx, SEZIONE_IMPONIBILE);
        }
    }
    std::vector<char> numerica;
    if (pds::lettera(b, sb::SB_PREVIDENZE_PRECEDENTI) != 'S' && !conPremio) {
        // The months are spread, but this payslip carries no premium.
        azzeraMesi(b);
        if (leggiNumerica(ctx, numerica))
            sbImponibileINAILAziendaMeseSub(ctx, numerica.data(), precedenti);
        return;
    }
    pds::setDec(b, sb::SB_TOTALE_MESI_INAIL, pds::dec(b, sb::SB_IMPONIBILE_INAIL));
    if (leggiNumerica(ctx, numerica) &&
        !sbImponibileINAILAziendaMeseSub(ctx, numerica.data(), precedenti))
        return;
    pds::setDec(b, sb::SB_IMPONIBILE_INAIL,
                fnArrotondatoSub(pds::dec(b, sb::SB_IMPONIBILE_INAIL), 1));
    if (pds::dec(b, sb::SB_IMPONIBILE_INAIL).segno() > 0 &&
        pds::intero(b, sb::SB_CODICE_INAIL) != 0)
        premio(ctx, altriDati, c.data());
    else
        azzeraPremio(ctx);
}

}  // namespace kal::collab
