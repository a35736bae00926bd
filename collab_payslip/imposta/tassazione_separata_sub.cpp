#include "collab_payslip/imposta/tassazione_separata_sub.hpp"

#include <cstring>
#include <memory>
#include <vector>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/chiamata_host_sub.hpp"
#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/impostazione_contesto_sub.hpp"
#include "collab_payslip/contesto/log_calcoli_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "collab_payslip/imposta/imposta_conguaglio_sub.hpp"
#include "collab_payslip/testata/caricamento_dati_sub.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/busta_host.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/numerica.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace ns = pds::sub_numerica;
namespace dz = pds::detraz;
namespace bh = pds::busta_host;
namespace host = pds::host_busta::host;

constexpr int SEZIONE_FISCALE = 0;
constexpr int CODICE_DETRAZ_I = 'I';
constexpr int MESI_ANNO = 12;
// The host's windows on the tax reduction used and on the separate taxation's data.
constexpr int AZIONE_RIDUZIONE = 9;
constexpr int AZIONE_TASSAZIONE_SEPARATA = 15;

Dec val(const char* r, const pds::Campo& c) {
    return pds::dec(r, c);
}

// The income-band record of the tax table of a year, read converted unless the payslip is
// already on the numeric sheet.
bool tabellaAnno(const char* busta, int anno, std::vector<char>& tabella) {
    tabella.assign(dz::tracciato.lunghezza, '\0');
    return anno != 0 && labor::svc4::LeggiArchivioLire_Euro(
                            anno, 0, CODICE_DETRAZ_I, "/usr/base/detraz", tabella.data(),
                            pds::lettera(busta, sb::SB_AGGIORNATA) == 'S' ? 0 : 1) > 0;
}

// Half the master's incomes of the two years before: the average taxable of separate taxation.
Dec redditoMedio(const char* anagrafica) {
    return Dec::dividi(val(anagrafica, sd::SD_REDDITO_ANNO_PRECEDENTE_1) +
                           val(anagrafica, sd::SD_REDDITO_ANNO_PRECEDENTE_2),
                       Dec::daIntero(2));
}

// The average rate of an income: its tax on twelve times the monthly brackets, per cent of it.
Dec aliquotaMedia(const char* tabella, Dec reddito) {
    const Dec imposta = fnImpostaScaglioniSub(tabella, reddito, dz::DZ_AMPIEZZA, MESI_ANNO);
    return Dec::dividi(imposta * Dec::daIntero(100), reddito);
}

}  // namespace

void sbContributiTassazioneSeparataSub(CalcoloBustaSubContext* ctx, char* /*altriDati*/) {
    char* b = ctx->busta;
    pds::setDec(b, sb::SB_CONTRIBUTI_TASSAZIONE_SEPARATA, Dec{});
    pds::setDec(b, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA, Dec{});
    // The items without contributions and those under contribution code '5' (whose part is
    // their own) stay out of the base.
    const Dec base = fnArrotondatoSub(val(b, sb::SB_REDDITO_TASSAZIONE_SEPARATA) -
                                          ctx->tassSeparataSenzaContributi - ctx->tassSeparataPrev5,
                                      1);
    const Dec contributi = fnPercentualeSub(base, val(b, sb::SB_ALIQUOTA_COLLABORATORE));
    pds::setDec(b, sb::SB_CONTRIBUTI_TASSAZIONE_SEPARATA, contributi);
    // The contributions withheld came off the ordinary taxable whole: this part goes back.
    if (!val(b, sb::SB_IMPONIBILE_FISCALE).zero())
        sbSommaLog(ctx, SEZIONE_FISCALE, "&", b, sb::SB_IMPONIBILE_FISCALE, contributi,
                   "Contributi Previdenziali Tass.Separ");
    ctx->imponibileFiscaleNoTax += contributi;
    pds::setDec(b, sb::SB_CONTRIBUTI_TASSAZIONE_SEPARATA,
                fnArrotondatoSub(contributi, 0) + ctx->quotaPrev5TassSeparata);
}

void sbImpostaTassazioneSeparataSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    std::vector<char> tabella;
    if (!tabellaAnno(b, pds::intero(b, sb::SB_ANNO_TASSAZIONE_SEPARATA), tabella)) return;
    pds::setDec(b, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA, Dec{});
    const Dec base =
        val(b, sb::SB_REDDITO_TASSAZIONE_SEPARATA) - val(b, sb::SB_CONTRIBUTI_TASSAZIONE_SEPARATA);
    const Dec fissata = ctx->aliquotaMediaTassazioneSeparata;
    const Dec media = redditoMedio(ctx->anagrafica);
    Dec aliquota;
    if (media.zero()) {
        aliquota = fissata.zero() ? pds::dec(tabella.data(), dz::DZ_ALIQUOTA, 0) : fissata;
    } else {
        pds::setDec(b, sb::SB_REDDITO_MEDIO_TASSAZIONE_SEPARATA, media);
        aliquota = fissata.zero() ? aliquotaMedia(tabella.data(), media) : fissata;
    }
    pds::setDec(b, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA,
                fnArrotondatoSub(fnPercentualeSub(base, aliquota), 0));
}

Dec fnAliquotaTassazioneSeparataSub(const CalcoloBustaSubContext* ctx, const char* b,
                                    const char* anagrafica) {
    std::vector<char> tabella;
    if (!tabellaAnno(b, pds::intero(b, sb::SB_ANNO_TASSAZIONE_SEPARATA), tabella)) return Dec{};
    const Dec fissata = ctx->aliquotaMediaTassazioneSeparata;
    if (!fissata.zero()) return fissata;
    if ((val(anagrafica, sd::SD_REDDITO_ANNO_PRECEDENTE_1) +
         val(anagrafica, sd::SD_REDDITO_ANNO_PRECEDENTE_2))
            .zero())
        return pds::dec(tabella.data(), dz::DZ_ALIQUOTA, 0);
    // The rate the payslip's taxes bore on the income less its contributions.
    const Dec base =
        val(b, sb::SB_REDDITO_TASSAZIONE_SEPARATA) - val(b, sb::SB_CONTRIBUTI_TASSAZIONE_SEPARATA);
    if (base.zero()) return Dec{};
    return Dec::dividi((val(b, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA) +
                        val(b, sb::SB_SECONDA_IMPOSTA_TASSAZIONE_SEPARATA)) *
                           Dec::daIntero(100),
                       base);
}

int fnCalcolaAliquotaTassazioneSeparataSub(const char* busta, int ditta, int valuta,
                                           char* aliquota) {
    if (aliquota == nullptr) return 0;
    Dec{}.salva(aliquota, 7);
    if (busta == nullptr) return 0;
    auto ctx = std::make_unique<CalcoloBustaSubContext>();
    std::vector<char> record(host::DIMENSIONE, '\0');
    std::memcpy(pds::posto(record.data(), bh::BH_SLOT_BUSTA), busta, LUNGHEZZA_RECORD);
    pds::host_busta::scriviParola(record.data(), bh::BH_AZIENDA, ditta);
    pds::host_busta::scriviParola(record.data(), bh::BH_VALUTA, valuta);
    // A query: the year's data are loaded without the defaults a new payslip writes.
    pds::host_busta::scriviParola(record.data(), bh::BH_FLAG_VARIAZIONE, 1);
    if (fnInizializzaContestoSub(ctx.get(), record.data(), 1) == 0) return 0;
    if (fnCaricaDatiCalcoloSub(ctx.get(), pds::intero(ctx->busta, sb::SB_ANNO), ctx->altriDati) !=
        0)
        return 0;
    fnAliquotaTassazioneSeparataSub(ctx.get(), ctx->busta, ctx->anagrafica).salva(aliquota, 7);
    return 0;
}

void sbRiduzioneSub(CalcoloBustaSubContext* ctx) {
    // Third parties' items subject to contributions first lose the part the collaborator's own
    // contributions took of them (his rate of the payslip): that part is already out of his
    // taxable income.
    if (ctx->flagAltriContributi == 'S') {
        char* b = ctx->busta;
        const Dec contributi = fnArrotondatoSub(
            fnPercentualeSub(val(b, sb::SB_RIDUZIONE), val(b, sb::SB_ALIQUOTA_COLLABORATORE)), 0);
        pds::setDec(b, sb::SB_RIDUZIONE, val(b, sb::SB_RIDUZIONE) - contributi);
    }
    sbRiduzioneDaTabellaSub(ctx);
}

void sbRiduzioneDaTabellaSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    std::vector<char> tabella;
    if (!tabellaAnno(b, pds::intero(b, sb::SB_ANNO_DETRAZIONI), tabella)) return;
    const char* t = tabella.data();
    pds::setDec(b, sb::SB_RIDUZIONE_DA_TABELLA, Dec{});
    const Dec imponibile = val(b, sb::SB_IMPONIBILE_FISCALE);
    Dec aliquota;
    for (int i = 0; i < dz::DZ_AMPIEZZA.ripetizioni; ++i) {
        if (pds::dec(t, dz::DZ_AMPIEZZA, i).zero()) break;
        if (pds::dec(t, dz::DZ_LIMITE_INFERIORE, i) <= imponibile &&
            imponibile <= pds::dec(t, dz::DZ_LIMITE_MENSILE, i)) {
            aliquota = pds::dec(t, dz::DZ_ALIQUOTA, i);
            break;
        }
    }
    const Dec riduzione =
        fnArrotondatoSub(fnPercentualeSub(val(b, sb::SB_RIDUZIONE), aliquota), 0) -
        val(b, sb::SB_RIDUZIONE_USATA);
    pds::setDec(b, sb::SB_RIDUZIONE_DA_TABELLA, riduzione);
    for (const pds::Campo* c : {&sb::SB_RIDUZIONE_DA_TABELLA, &sb::SB_RIDUZIONE})
        if (val(b, *c).segno() < 0) {
            pds::setDec(b, *c, Dec{});
            pds::setDec(b, sb::SB_RIDUZIONE_USATA, Dec{});
        }
}

int sbAggiornaRiduzioneHostSub(CalcoloBustaSubContext* ctx) {
    char* s = ctx->recordScambio;
    pds::setDec(s, sb::SB_RIDUZIONE_USATA, val(ctx->busta, sb::SB_RIDUZIONE_USATA));
    ArgomentiHostSub argomenti;
    argomenti.buffer1 = s;
    fnChiamaHostSub(ctx, AZIONE_RIDUZIONE, argomenti);
    pds::setDec(ctx->busta, sb::SB_RIDUZIONE_USATA,
                val(ctx->recordScambio, sb::SB_RIDUZIONE_USATA));
    sbRiduzioneDaTabellaSub(ctx);
    return 0;
}

void sbAggiornaTassazioneSeparataHostSub(CalcoloBustaSubContext* ctx) {
    char* b = ctx->busta;
    if (pds::lettera(b, sb::SB_TIPO_TASSAZIONE_SEPARATA) == ' ' ||
        pds::lettera(b, sb::SB_TIPO_TASSAZIONE_SEPARATA) == '\0') {
        std::vector<char> scheda(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(
                scheda.data(), pds::intero(ctx->anagrafica, sd::SD_ANNO),
                pds::intero(b, sb::SB_COLLABORATORE), 1, 1) != 0)
            return;
        if (!val(scheda.data(), ns::NS_TASSAZIONE_SEPARATA_251).zero() ||
            !val(scheda.data(), ns::NS_TASSAZIONE_SEPARATA_733).zero())
            pds::setLettera(b, sb::SB_TIPO_TASSAZIONE_SEPARATA, '6');
    }
    // The host's window works on the payslip's own places of the exchange record.
    const pds::Campo* const dati[] = {
        &sb::SB_TASSAZIONE_SEPARATA, &sb::SB_SECONDA_IMPOSTA_TASSAZIONE_SEPARATA,
        &sb::SB_DATI_HOST_TASSAZIONE_SEPARATA, &sb::SB_ANNO_TASSAZIONE_SEPARATA,
        &sb::SB_TIPO_TASSAZIONE_SEPARATA};
    char* s = ctx->recordScambio;
    for (const pds::Campo* c : dati)
        std::memcpy(pds::posto(s, *c), pds::posto(b, *c), c->lunghezza);
    if (const char m = pds::lettera(s, sb::SB_TASSAZIONE_SEPARATA); m == ' ' || m == '\0')
        pds::setLettera(s, sb::SB_TASSAZIONE_SEPARATA, 'S');
    std::memcpy(pds::posto(s, sb::SB_ANNO), pds::posto(b, sb::SB_ANNO),
                static_cast<std::size_t>(sb::SB_NUMERO.offset - sb::SB_ANNO.offset));
    std::memcpy(pds::posto(s, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA),
                pds::posto(b, sb::SB_IMPOSTA_TASSAZIONE_SEPARATA),
                sb::SB_IMPOSTA_TASSAZIONE_SEPARATA.lunghezza);
    ArgomentiHostSub argomenti;
    argomenti.buffer1 = s;
    fnChiamaHostSub(ctx, AZIONE_TASSAZIONE_SEPARATA, argomenti);
    s = ctx->recordScambio;
    for (const pds::Campo* c : dati)
        std::memcpy(pds::posto(b, *c), pds::posto(s, *c), c->lunghezza);
    sbImpostaTassazioneSeparataSub(ctx);
}

}  // namespace kal::collab
